// The union list report: the rows of the report and of the CSV file, the
// report on the canvas and the CSV export.

#include "reports/RaportListaZwiazkow.h"

#include <QCoreApplication>
#include <QDir>

#include "datafile/KV_ListaOpisowOsoby.h"
#include "datafile/RaportWydruk.h"
#include "foundation/FileHelpers.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/KVData.h"
#include "foundation/Messages.h"
#include "foundation/TextHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/IdLists.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"

#include <cstdlib>

bool GetDodajKoncowke()
{
    return KVData::AddYearEnding;
}

void SetDodajKoncowke(bool on)
{
    KVData::AddYearEnding = on;
}

QString LiczbaTekst(int value)
{
    return value == -999 ? QStringLiteral("-") : QString::number(value);
}

namespace {

const QString kBr = QStringLiteral("<BR>");
const QString kNN = QStringLiteral("N.N.");

// Sum, count, minimum and maximum of whole years; -999 while not set.
struct Akumulator
{
    int suma = 0;
    int liczba = 0;
    int min = -999;
    int max = -999;
    void dodaj(int v)
    {
        suma += v;
        ++liczba;
        if (min == -999 || v < min)
            min = v;
        if (max == -999 || v > max)
            max = v;
    }
    QString srednia() const { return liczba ? QString::number(suma / liczba) : QStringLiteral("-"); }
};

bool wZakresie(const KVBaza& baza, const OpcjeListyZwiazkow& o, TRodzina* z)
{
    return o.zakresWidoku ? baza.IsInZakres(z->ID) : z->Widoczny;
}

QString wiek(int v)
{
    return v == TRodzina::Nieznany ? QStringLiteral("?") : YearsToText(v, false);
}

QString wiekCsv(int v)
{
    return v == TRodzina::Nieznany ? QString() : YearsToText(v, false);
}

QString idOsoby(TDaneOsoby* o)
{
    return o ? TDaneOsoby::GetFieldText(o, 10100, false, false) : QString();
}

// Restores the ending setting and the report mode of dates whatever way the
// export ends.
class TrybEksportu
{
public:
    TrybEksportu()
        : m_koncowka(GetDodajKoncowke()),
          m_znaki(KVData::PlainSigns)
    {
        SetDodajKoncowke(false);
        KVData::PlainSigns = true;
    }
    ~TrybEksportu()
    {
        KVData::PlainSigns = false;
        SetDodajKoncowke(m_koncowka);
        (void)m_znaki;
    }

private:
    bool m_koncowka;
    bool m_znaki;
};

} // namespace

KV_OpisOsoby RaportListaZwiazkowLogika::FormatOpisu(const OpcjeListyZwiazkow& o)
{
    KV_OpisOsoby f = ListaOpisowOsoby().GetOpis(o.opis);
    f.showId = UstawieniaGlobalne::IDwOpisieOsoby;
    f.birthDateLiving = o.dataUrZyjacych;
    f.birthDateDeceased = o.dataUrZmarlych;
    f.deathDateStyle = o.dataZg;
    if (o.idOsob)
        f.showId = false;
    return f;
}

ListaZwiazkowWidok RaportListaZwiazkowLogika::BudujWiersze(KVBaza& baza, const OpcjeListyZwiazkow& o)
{
    ListaZwiazkowWidok w;
    const KV_OpisOsoby f = FormatOpisu(o);
    w.kolumny = {{GetTekst(206), 30}, {GetTekst(108), 300}, {GetTekst(68), 150}, {GetTekst(112), 40},
                 {GetTekst(113), 40}, {GetTekst(114), 50},  {GetTekst(115), 50}, {GetTekst(116), 150}};
    int poszerzenie = 0;
    if (o.idZwiazku)
        w.kolumny.append({GetEtykietaId(false), 40});
    else
        poszerzenie += 20;
    if (o.idOsob)
        w.kolumny.append({GetEtykietaId(false) + QLatin1Char('\n') + GetTekst(625), 40});
    else
        poszerzenie += 20;
    w.kolumny[1].second += poszerzenie;
    w.kolumny[2].second += poszerzenie;

    Akumulator czas, mezowie, zony, roznice;
    int n = 0;
    {
        const int count = baza.GetZwiazekCount(false);
        for (int i = 0; i < count; ++i) {
            TRodzina* z = baza.GetZwiazekItem(i, false);
            if (!z || !wZakresie(baza, o, z))
                continue;
            ++n;
            TDaneOsoby* maz = baza.FindOsoba(z->Maz);
            TDaneOsoby* zona = baza.FindOsoba(z->Zona);
            QStringList row;
            row << QString::number(n);
            row << (maz ? maz->GetDisplayName(f) : kNN) + kBr + (zona ? zona->GetDisplayName(f) : kNN);
            row << z->GetSlubText(0, o.datyZwiazku, true, false, false);
            row << QString::number(z->GetDzieckoCount());
            z->ComputeDurationAndAges();
            row << wiek(z->WiekMeza) + kBr + wiek(z->WiekZony);
            row << (z->RoznicaWieku == TRodzina::Nieznany ? QStringLiteral("?")
                                                          : YearsToText(std::abs(z->RoznicaWieku), false));
            row << wiek(z->CzasTrwania);
            row << z->GetZakonczenieText(0, o.datyZwiazku, true, false, false);
            if (o.idZwiazku)
                row << z->GetIdText(false);
            if (o.idOsob)
                row << idOsoby(maz) + kBr + idOsoby(zona);
            if (z->WiekMeza != TRodzina::Nieznany)
                mezowie.dodaj(z->WiekMeza);
            if (z->WiekZony != TRodzina::Nieznany)
                zony.dodaj(z->WiekZony);
            if (z->RoznicaWieku != TRodzina::Nieznany)
                roznice.dodaj(std::abs(z->RoznicaWieku));
            if (z->CzasTrwania != TRodzina::Nieznany)
                czas.dodaj(z->CzasTrwania);
            if (!o.listaZw)
                continue; // only the summary is wanted
            w.wiersze.append(row);
            if (z->GetDzieckoCount() > 0 && o.dzieci) {
                QStringList dzieci, ids;
                int k = 0;
                for (int d = 0; d < z->GetDzieckoCount(); ++d) {
                    const TDziecko* dz = z->GetDzieckoItem(d);
                    TDaneOsoby* c = dz ? baza.FindOsoba(dz->IdOsoby) : nullptr;
                    if (!c)
                        continue;
                    ++k;
                    dzieci << QStringLiteral("\t%1.  ").arg(k) + c->GetDisplayName(f) +
                                  ReportCanvas::ZnacznikiDziecka(*dz);
                    ids << idOsoby(c);
                }
                w.wiersze.append({QStringLiteral("-2"), dzieci.join(QLatin1Char('\n')), ids.join(QLatin1Char('\n'))});
            }
        }
    }
    if (o.podsumowanie) {
        const auto dodaj = [&w](const char* label, const QString& v) {
            w.wiersze.append({QStringLiteral("-5"), QCoreApplication::translate("RaportListaZwiazkow", label), v});
        };
        dodaj(QT_TRANSLATE_NOOP("RaportListaZwiazkow", "Średni czas trwania związku"), czas.srednia());
        dodaj(QT_TRANSLATE_NOOP("RaportListaZwiazkow", "Minimalny czas trwania związku"), LiczbaTekst(czas.min));
        dodaj(QT_TRANSLATE_NOOP("RaportListaZwiazkow", "Maksymalny czas trwania związku"), LiczbaTekst(czas.max));
        dodaj(QT_TRANSLATE_NOOP("RaportListaZwiazkow", "Średni wiek mężczyzny"), mezowie.srednia());
        dodaj(QT_TRANSLATE_NOOP("RaportListaZwiazkow", "Minimalny wiek mężczyzny"), LiczbaTekst(mezowie.min));
        dodaj(QT_TRANSLATE_NOOP("RaportListaZwiazkow", "Maksymalny wiek mężczyzny"), LiczbaTekst(mezowie.max));
        dodaj(QT_TRANSLATE_NOOP("RaportListaZwiazkow", "Średni wiek kobiety"), zony.srednia());
        dodaj(QT_TRANSLATE_NOOP("RaportListaZwiazkow", "Minimalny wiek kobiety"), LiczbaTekst(zony.min));
        dodaj(QT_TRANSLATE_NOOP("RaportListaZwiazkow", "Maksymalny wiek kobiety"), LiczbaTekst(zony.max));
        dodaj(QT_TRANSLATE_NOOP("RaportListaZwiazkow", "Średnia różnica wieku"), roznice.srednia());
        dodaj(QT_TRANSLATE_NOOP("RaportListaZwiazkow", "Minimalna różnica wieku"), LiczbaTekst(roznice.min));
        dodaj(QT_TRANSLATE_NOOP("RaportListaZwiazkow", "Maksymalna różnica wieku"), LiczbaTekst(roznice.max));
    }
    return w;
}

bool RaportListaZwiazkowLogika::GenerujRaport(const PrzebiegRaportu& run, OpcjeListyZwiazkow& o, bool toPdf)
{
    if (o.tytulAutomatyczny)
        o.tytul = GetTekst(189);
    const ListaZwiazkowWidok widok = BudujWiersze(run.baza, o);
    RaportWydruk opis;
    opis.SetTytul(o.tytul);
    opis.KolorWiersza = o.kolorujWiersze ? o.kolorParzystych : -1;
    opis.PokazListeZwiazkow = o.listaZw;
    opis.PokazDzieci = o.dzieci;
    opis.DodajInfoOZwiazku = o.podsumowanie;
    ReportCanvas& c = run.canvas;
    c.RozpocznijRaport(&run.baza, o.listaZw);
    c.TytulRaportu = o.tytul;
    c.RaportListaZwiazkow(opis, widok, o.idOsob);
    c.ZakonczRaport();
    const QString path =
        toPdf ? ReportCanvas::outputFolder() + TextToFileName(o.tytul) + QStringLiteral(".pdf") : QString();
    return c.PokazPodglad(toPdf, path, true);
}

ListaZwiazkowWidok RaportListaZwiazkowLogika::BudujCsv(KVBaza& baza, const OpcjeListyZwiazkow& o)
{
    ListaZwiazkowWidok w;
    // Husband and wife by name alone; the children in the run's format.
    const KV_OpisOsoby a = FormatOpisu(o);
    KV_OpisOsoby b = a;
    b.InitByType(0);
    if (o.idOsob)
        b.showId = false;

    const QString pz = GetTekst(190) + QStringLiteral(": ");
    const QString pm = GetTekst(5001) + QStringLiteral(": ");
    const QString pzona = GetTekst(5002) + QStringLiteral(": ");
    const QString c1 = TRodzina::GetFieldName(1);
    const QString c2 = TRodzina::GetFieldName(2);
    const QString data = GetTekst(118);
    const QString miejsce = GetTekst(210);
    const QString zareczyny = GetTekst(5030);
    QStringList osobaKolumny = {GetTekst(4002), GetTekst(4003), GetTekst(4004), GetTekst(4005), GetTekst(109),
                                GetTekst(4012), GetTekst(315),  GetTekst(110),  GetTekst(4013), GetTekst(4014)};
    QStringList cap;
    cap << GetTekst(206) << pz + QStringLiteral("ID") << pz + QStringLiteral("Id") << pm + QStringLiteral("ID")
        << pm + QStringLiteral("Id") << GetTekst(5001);
    for (const QString& s : osobaKolumny)
        cap << pm + s;
    cap << pzona + QStringLiteral("ID") << pzona + QStringLiteral("Id") << GetTekst(5002);
    for (const QString& s : osobaKolumny)
        cap << pzona + s;
    cap << pz + GetTekst(265) << pz + c1 << pz + c1 + QStringLiteral(" - ") + data
        << pz + c1 + QStringLiteral(" - ") + miejsce << pz + c2 << pz + c2 + QStringLiteral(" - ") + data
        << pz + c2 + QStringLiteral(" - ") + miejsce << pz + zareczyny << pz + zareczyny + QStringLiteral(" - ") + data
        << pz + zareczyny + QStringLiteral(" - ") + miejsce << pz + GetTekst(112) << pz + GetTekst(7960)
        << pz + GetTekst(5142) << pz + GetTekst(5143) << pz + GetTekst(414) << pz + GetTekst(5011) << pz + GetTekst(603)
        << pz + GetTekst(5010) << pz + GetTekst(5120) << pz + GetTekst(608) + QStringLiteral(" #1")
        << pz + GetTekst(608) + QStringLiteral(" #2") << pm + GetTekst(211) << pzona + GetTekst(211) << GetTekst(114)
        << pz + GetTekst(115) << pz + GetTekst(116) << GetTekst(116) + QLatin1Char(' ') + data
        << GetTekst(116) + QLatin1Char(' ') + miejsce;
    if (o.dzieci)
        cap << GetTekst(212);
    cap << GetTekst(117) << GetTekst(257);
    for (const QString& s : std::as_const(cap))
        w.kolumny.append({s, 0});

    const bool rok = o.datyZwiazku == 2;
    const auto osoba = [&](QStringList& row, TDaneOsoby* p) {
        if (!p) {
            row << QStringLiteral("-") << QStringLiteral("-") << kNN;
            for (int i = 0; i < 10; ++i)
                row << QString();
            return;
        }
        row << QString::number(p->Id) << p->Identyfikator() << p->GetDisplayName(b);
        for (int f = 2; f <= 5; ++f)
            row << TDaneOsoby::GetFieldText(p, f, false, false);
        row << p->GetUrodzenieText(o.dataUrZyjacych, o.dataUrZmarlych, false, false, QString(), QString());
        row << TDaneOsoby::GetFieldText(p, 12, false, false);
        row << (p->Zmarla ? QStringLiteral("+") : QString());
        if (p->Zmarla) {
            row << p->GetZgonText(o.dataZg, false, false, false, QString(), QString());
            row << TDaneOsoby::GetFieldText(p, 13, false, false);
            row << TDaneOsoby::GetFieldText(p, 14, false, false);
        } else {
            row << QString() << QString() << QString();
        }
    };

    int n = 0;
    const int count = baza.GetZwiazekCount(false);
    for (int i = 0; i < count; ++i) {
        TRodzina* z = baza.GetZwiazekItem(i, false);
        if (!z || !wZakresie(baza, o, z))
            continue;
        ++n;
        TDaneOsoby* maz = baza.FindOsoba(z->Maz);
        TDaneOsoby* zona = baza.FindOsoba(z->Zona);
        z->ComputeDurationAndAges();
        QStringList row;
        row << QString::number(n) << QString::number(z->ID) << z->USERID;
        osoba(row, maz);
        osoba(row, zona);
        row << z->GetTypText();
        for (const TCeremonial* c : {&z->Ceremonia1, &z->Ceremonia2})
            row << c->GetName(false) << c->DataCeremonii.ToDisplayText(rok) << c->MiejsceCeremonii;
        row << z->GetFieldText(30, false) << z->GetFieldText(31, false) << z->GetFieldText(32, false);
        row << QString::number(z->GetDzieckoCount()) << z->GRUPA << z->GetFieldText(142, false)
            << z->GetFieldText(143, false);
        row << QString::number(z->Zdjecia.size() + baza.CountZdjeciaGrupoweForOsoba(z->Maz, z->Zona));
        row << z->GetFieldText(11, false) << z->GetFieldText(12, false) << z->GetFieldText(10, false)
            << z->GetFieldText(120, false) << z->GetFieldText(181, true) << z->GetFieldText(183, true);
        row << wiekCsv(z->WiekMeza) << wiekCsv(z->WiekZony)
            << (z->RoznicaWieku == TRodzina::Nieznany ? QString() : YearsToText(std::abs(z->RoznicaWieku), false))
            << wiekCsv(z->CzasTrwania) << z->GetStatusText(2);
        const bool koniec = z->END != 0;
        row << (koniec && o.datyZwiazku != 0 ? z->END_D.ToDisplayText(rok) : QString());
        row << (koniec ? z->END_P : QString());
        if (o.dzieci) {
            QStringList dzieci;
            for (int d = 0; d < z->GetDzieckoCount(); ++d) {
                const TDziecko* dz = z->GetDzieckoItem(d);
                if (TDaneOsoby* c = dz ? baza.FindOsoba(dz->IdOsoby) : nullptr)
                    dzieci << c->GetDisplayName(a);
            }
            row << dzieci.join(o.csvJednaLinia ? QStringLiteral(", ") : QStringLiteral("\r\n"));
        }
        row << z->Opis << z->Notatki;
        w.wiersze.append(row);
    }
    return w;
}

QString RaportListaZwiazkowLogika::TekstCsv(const ListaZwiazkowWidok& widok, const QString& separator)
{
    const QChar sep = separator.isEmpty() ? QLatin1Char(';') : separator.at(0);
    const auto quoted = [](const QString& s) -> QString {
        return QLatin1Char('"') + QString(s).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    };
    const auto value = [&](const QString& s) {
        for (const QChar ch : s)
            if ((ch.unicode() >= 1 && ch.unicode() <= 32) || ch == QLatin1Char('"') || ch == sep)
                return quoted(s);
        return s;
    };
    QString out;
    QString line;
    for (const auto& k : widok.kolumny)
        line += quoted(k.first) + separator;
    line.chop(1);
    out += line + QStringLiteral("\r\n");
    for (const QStringList& row : widok.wiersze) {
        line = quoted(row.value(0)) + separator;
        QStringList rest;
        for (int i = 1; i < row.size(); ++i)
            rest << value(row[i]);
        line += rest.join(sep);
        out += line + QStringLiteral("\r\n");
    }
    return out;
}

QString RaportListaZwiazkowLogika::DomyslnaSciezkaCsv(const OpcjeListyZwiazkow& o)
{
    return ReportCanvas::outputFolder() + TextToFileName(o.tytul) + QStringLiteral(".csv");
}

bool RaportListaZwiazkowLogika::EksportujCSV(KVBaza& baza, const OpcjeListyZwiazkow& o, const QString& path)
{
    QString tekst;
    {
        TrybEksportu tryb;
        tekst = TekstCsv(BudujCsv(baza, o), UstawieniaGlobalne::SeparatorCSV);
    }
    // The old file stays as it was until the new one is complete.
    if (!WriteTextFile(tekst, path, UstawieniaGlobalne::KodowanieCSV == QLatin1String("Ansi"))) {
        orma::showError(QCoreApplication::translate("RaportListaZwiazkow", "Nie można zapisać pliku: %1")
                            .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    orma::showMessage(GetTekst(238));
    return true;
}
