// The quantitative summary by a person field and the collective summary.

#include "reports/RaportOsobyZestawien.h"

#include "foundation/Clock.h"
#include "reports/RaportListaOsob.h"

#include <QCoreApplication>
#include <QHash>

#include "datafile/RaportWydruk.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "foundation/TextOrder.h"
#include "model/KVBaza.h"
#include "model/PersonTexts.h"
#include "model/TDaneOsoby.h"

#include <algorithm>
#include <limits>

QString RaportOsobyZestawienLogika::ScalNazwisko(const QString& value)
{
    if (value.size() < 4)
        return value;
    QString v = value;
    static const char* const trzy[][2] = {{"ska", "ski"}, {"SKA", "SKI"}, {"cka", "cki"}, {"CKA", "CKI"}};
    for (const auto& p : trzy)
        if (v.endsWith(QLatin1String(p[0])))
            v = v.left(v.size() - 3) + QLatin1String(p[1]);
    static const char* const cztery[][2] = {{"dzka", "dzki"}, {"DZKA", "DZKI"}};
    for (const auto& p : cztery)
        if (v.endsWith(QLatin1String(p[0])))
            v = v.left(v.size() - 4) + QLatin1String(p[1]);
    return v;
}

QString RaportOsobyZestawienLogika::WartoscRoku(int year, int groupSize)
{
    if (year < 2)
        return QStringLiteral("?");
    if (groupSize <= 0)
        return QString::number(year);
    const int n = year / groupSize;
    return QStringLiteral("%1 - %2").arg(n * groupSize).arg(n * groupSize + groupSize - 1);
}

bool RaportOsobyZestawienLogika::Grupy(KVBaza& baza, const OpcjeZestawien& o, QList<GrupaZestawienia>& grupy)
{
    grupy.clear();
    const bool daty = o.pole == 7 || o.pole == 10;
    int rozmiar = 0;
    if (daty && o.lataGrupuj) {
        bool ok = false;
        rozmiar = o.lataRozmiar.trimmed().toInt(&ok);
        if (!ok || rozmiar <= 0) {
            orma::showError(QCoreApplication::translate(
                "RaportOsobyZestawien", "Liczba lat w grupie musi być liczbą całkowitą większą od zera."));
            return false;
        }
    }
    QHash<QString, int> indeks;
    const int dzisiaj = Clock::Today().year();
    const int count = baza.GetOsobaCount(false);
    for (int i = 0; i < count; ++i) {
        TDaneOsoby* p = baza.GetOsobaItem(i, false);
        if (!p || !p->Widoczna)
            continue;
        if (o.pole == 10 && !p->Zmarla)
            continue;
        QString v;
        if (daty) {
            const int rok = o.pole == 7 ? p->GetDataUrodzenia().GetYear() : p->Datazg.GetYear();
            v = WartoscRoku(rok, rozmiar);
            // A single year may say how long ago it was (never a group of years).
            if (o.dolaczLata && rozmiar == 0 && rok >= 2)
                v += ListaOsob::LataTemu(dzisiaj - rok);
        } else if (o.pole == 40) {
            v = GetUlicaText(*p, 1);
        } else {
            v = TDaneOsoby::GetFieldText(p, o.pole, false, false);
            if (o.pole == 2 && o.scalajPola)
                v = ScalNazwisko(v);
        }
        auto it = indeks.constFind(v);
        if (it == indeks.constEnd()) {
            it = indeks.insert(v, static_cast<int>(grupy.size()));
            grupy.append({v, {}});
        }
        grupy[*it].osoby.append(p->Id);
    }
    std::stable_sort(grupy.begin(), grupy.end(), [&o](const GrupaZestawienia& a, const GrupaZestawienia& b) {
        return PorownajGrupy(o.kolejnosc, a, b) < 0;
    });
    return true;
}

int RaportOsobyZestawienLogika::PorownajGrupy(int kolejnosc, const GrupaZestawienia& a, const GrupaZestawienia& b)
{
    const int tekst = CompareText(a.wartosc, b.wartosc);
    const int na = static_cast<int>(a.osoby.size());
    const int nb = static_cast<int>(b.osoby.size());
    const int liczba = na < nb ? -1 : (na > nb ? 1 : 0);
    switch (kolejnosc) {
    case 1:
        return -tekst;
    case 2:
        return liczba != 0 ? liczba : tekst;
    case 3:
        return liczba != 0 ? -liczba : tekst;
    default:
        return tekst;
    }
}

QList<WierszZbiorczy> RaportOsobyZestawienLogika::WierszeZbiorcze(KVBaza& baza)
{
    int wszystkie = 0, kobiety = 0, mezczyzni = 0, nieokreslone = 0, zyjace = 0, zyjaceK = 0, zyjaceM = 0;
    long long suma = 0, sumaK = 0, sumaM = 0;
    int liczba = 0, liczbaK = 0, liczbaM = 0;
    int maks = -1, min = std::numeric_limits<int>::max(), maksZ = -1, minZ = std::numeric_limits<int>::max();
    {
        const int count = baza.GetOsobaCount(false);
        for (int i = 0; i < count; ++i) {
            TDaneOsoby* p = baza.GetOsobaItem(i, false);
            if (!p || !p->Widoczna)
                continue;
            ++wszystkie;
            const bool k = p->Plec == 0, m = p->Plec == 1;
            kobiety += k;
            mezczyzni += m;
            nieokreslone += !k && !m;
            if (!p->Zmarla) {
                ++zyjace;
                zyjaceK += k;
                zyjaceM += m;
            }
            const int w = p->GetWiek();
            if (w < 0)
                continue;
            suma += w;
            ++liczba;
            if (k) {
                sumaK += w;
                ++liczbaK;
            }
            if (m) {
                sumaM += w;
                ++liczbaM;
            }
            maks = std::max(maks, w);
            min = std::min(min, w);
            if (!p->Zmarla) {
                maksZ = std::max(maksZ, w);
                minZ = std::min(minZ, w);
            }
        }
    }
    const auto sr = [](long long s, int n) { return n ? QString::number(s / n) : QString(); };
    const auto val = [](int v, bool known) { return known ? QString::number(v) : QString(); };
    const QString wartosci[] = {QString::number(wszystkie),
                                QString::number(kobiety),
                                QString::number(mezczyzni),
                                QString::number(nieokreslone),
                                QString::number(zyjace),
                                QString::number(zyjaceK),
                                QString::number(zyjaceM),
                                QString::number(wszystkie - zyjace),
                                QString::number(kobiety - zyjaceK),
                                QString::number(mezczyzni - zyjaceM),
                                sr(suma, liczba),
                                sr(sumaK, liczbaK),
                                sr(sumaM, liczbaM),
                                val(maks, maks >= 0),
                                val(maksZ, maksZ >= 0),
                                val(min, maks >= 0),
                                val(minZ, maksZ >= 0)};
    QList<WierszZbiorczy> rows;
    for (int t = 69; t <= 85; ++t)
        rows.append({GetTekst(t), wartosci[t - 69]});
    return rows;
}

bool RaportOsobyZestawienLogika::Generuj(const PrzebiegRaportu& run, OpcjeZestawien& o)
{
    RaportWydruk opis;
    QList<WierszZestawienia> wiersze;
    if (o.ilosciowe) {
        if (o.tytulAutomatyczny)
            o.tytul = GetTekst(140) + GetTekst(141) + o.poleNazwa + QLatin1Char(']');
        QList<GrupaZestawienia> grupy;
        if (!Grupy(run.baza, o, grupy))
            return false;
        opis.SetTytul(o.tytul);
        opis.Kolumny = {RaportItem(), RaportItem(), RaportItem()};
        opis.Kolumny[0].Caption = QStringLiteral("LP");
        opis.Kolumny[0].Width = 40;
        opis.Kolumny[1].Caption = QStringLiteral("Nazwa");
        opis.Kolumny[1].Width = 400;
        opis.Kolumny[2].Caption = QStringLiteral("Wartość");
        opis.Kolumny[2].Width = 100;
        for (const GrupaZestawienia& g : std::as_const(grupy))
            wiersze.append({g.wartosc, static_cast<int>(g.osoby.size())});
    } else {
        if (o.tytulAutomatyczny)
            o.tytul = GetTekst(142);
        opis.SetTytul(o.tytul);
        opis.Kolumny = {RaportItem(), RaportItem(), RaportItem()};
        opis.Kolumny[0].Caption = GetTekst(206);
        opis.Kolumny[0].Width = 40;
        opis.Kolumny[1].Caption = GetTekst(86);
        opis.Kolumny[1].Width = 400;
        opis.Kolumny[2].Width = 100;
        for (const WierszZbiorczy& w : WierszeZbiorcze(run.baza)) {
            bool ok = false;
            const int v = w.wartosc.toInt(&ok);
            if (w.wartosc.isEmpty() || !ok)
                continue;
            wiersze.append({QString(w.caption).replace(QStringLiteral("&nbsp"), QStringLiteral("   ")), v});
        }
    }
    opis.KolorWiersza = o.kolorujWiersze ? o.kolorParzystych : -1;
    ReportCanvas& c = run.canvas;
    c.RozpocznijRaport(&run.baza, false);
    c.TytulRaportu = o.tytul;
    c.RaportZestawienie(opis, wiersze);
    c.ZakonczRaport();
    c.PokazPodglad(false, QString(), true);
    return true;
}
