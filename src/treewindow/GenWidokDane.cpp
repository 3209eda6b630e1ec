#include "treewindow/GenWidokDane.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"
#include "model/TDaneOsoby.h"
#include "model/TWidok.h"

using namespace UstawieniaGlobalne;

namespace {

bool liczba(const QString& t, int& wartosc)
{
    bool ok = false;
    wartosc = t.trimmed().toInt(&ok);
    return ok;
}

} // namespace

double ParsujLiczbeZakres(const QString& tekst, double domyslna, double minimum, double maksimum)
{
    QString t = tekst.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    double v = t.toDouble(&ok);
    if (t.isEmpty() || !ok || !std::isfinite(v))
        v = domyslna;
    v = std::fabs(v);
    return std::clamp(v, minimum, maksimum);
}

QString TekstDwaMiejsca(double wartosc)
{
    return QLocale().toString(wartosc, 'f', 2);
}

int IndeksTypu(int tryb, int typZob)
{
    if (typZob == 2 && tryb == 1)
        return 5;
    if (typZob == 2 && tryb == 2)
        return 6;
    return std::clamp(tryb, 0, 6);
}

void GenWidokDane::UstawMetryke(const TMetrykaSettings& m)
{
    FontT = m.ParamT.font;
    FontTS = m.ParamTS.font;
    FontS = m.ParamS.font;
    FontM = m.ParamM.font;
    KolorT = m.ParamT.colour;
    KolorTS = m.ParamTS.colour;
    KolorS = m.ParamS.colour;
    KolorM = m.ParamM.colour;
    WyrS = m.ParamS.alignment;
    WyrM = m.ParamM.alignment;
    PrzesT = TekstDwaMiejsca(m.ParamT.offset);
    PrzesTS = TekstDwaMiejsca(m.ParamTS.offset);
    PrzesS = TekstDwaMiejsca(m.ParamS.offset);
    PrzesM = TekstDwaMiejsca(m.ParamM.offset);
    PrzesP = TekstDwaMiejsca(m.ParamP.offset);
    WysP = TekstDwaMiejsca(m.ParamP.size);
    SzerStrony = TekstDwaMiejsca(m.PW);
    LiniaRozdz = m.LS != 0;
    KolorLinii = m.LC;
}

TMetrykaSettings GenWidokDane::Metryka(const TMetrykaSettings& poprzednia) const
{
    TMetrykaSettings m = poprzednia;
    m.ParamT.Set(FontT, KolorT, ParsujLiczbeZakres(PrzesT, 0, 0, 10), m.ParamT.alignment);
    m.ParamTS.Set(FontTS, KolorTS, ParsujLiczbeZakres(PrzesTS, 1, 0, 10), m.ParamTS.alignment);
    m.ParamS.Set(FontS, KolorS, ParsujLiczbeZakres(PrzesS, 2, 0, 10), WyrS);
    m.ParamM.Set(FontM, KolorM, ParsujLiczbeZakres(PrzesM, 2, 0, 10), WyrM);
    const int wyrP = m.ParamP.alignment;
    const QString fontP = m.ParamP.font;
    const int kolorP = m.ParamP.colour;
    m.ParamP.Set(fontP, kolorP, ParsujLiczbeZakres(PrzesP, 2, 0, 10), wyrP);
    m.ParamP.size = ParsujLiczbeZakres(WysP, 6, 4, 20);
    m.PW = ParsujLiczbeZakres(SzerStrony, 30, 20, 50);
    m.LS = LiniaRozdz ? 1 : 0;
    m.LC = KolorLinii;
    return m;
}

void GenWidokDane::UstawTekstyMetryki(const TWidok& w)
{
    const TUstawiniaWidoku& u = w.Ustawienia;
    MetrykaPokaz = u.MetrykaPokaz;
    MetrykaTytul = u.MetrykaTytul;
    MetrykaTytulSub = u.MetrykaTytulSub;
    MetrykaZdjecie = u.MetrykaZdjecie;
    MetrykaSentencja = u.MetrykaSentencja;
    MetrykaText = u.MetrykaText;
    UstawMetryke(u.Metryka);
}

void GenWidokDane::ZapiszTekstyMetryki(TWidok& w) const
{
    TUstawiniaWidoku& u = w.Ustawienia;
    u.MetrykaPokaz = MetrykaPokaz;
    u.MetrykaTytul = MetrykaTytul;
    u.MetrykaTytulSub = MetrykaTytulSub;
    u.MetrykaZdjecie = MetrykaZdjecie;
    u.MetrykaSentencja = MetrykaSentencja;
    u.MetrykaText = MetrykaText;
}

GenWidokDane GenWidokDane::ZWidoku(TWidok& widok)
{
    TUstawiniaWidoku& u = widok.Ustawienia;
    u.OdstepPokoleniaOrg = std::max(u.OdstepPokoleniaOrg, 40);
    u.OdstepOsobyOrg = std::max(u.OdstepOsobyOrg, 10);
    u.MarginesDrzewaXOrg = std::max(u.MarginesDrzewaXOrg, 30);
    u.MarginesDrzewaYOrgTop = std::max(u.MarginesDrzewaYOrgTop, 30);
    u.MarginesDrzewaYOrgBot = std::max(u.MarginesDrzewaYOrgBot, 30);
    GenWidokDane d;
    d.Nazwa = widok.Nazwa;
    d.Rodzina = widok.Rodzina;
    d.Oznaczenie = widok.Oznaczenie;
    d.IdOsoby = widok.cIdOsoby;
    d.Typ = IndeksTypu(u.Tryb, widok.TypZob);
    d.IdZestawu = u.IDZestaw;
    d.OdstepOsoby = QString::number(u.OdstepOsobyOrg);
    d.OdstepPokolenia = QString::number(u.OdstepPokoleniaOrg);
    d.MarginesX = QString::number(u.MarginesDrzewaXOrg);
    d.MarginesGora = QString::number(u.MarginesDrzewaYOrgTop);
    d.MarginesDol = QString::number(u.MarginesDrzewaYOrgBot);
    d.MaksSzerokosc = u.SzerokoscOrg > 0;
    d.Szerokosc = QString::number(std::abs(u.SzerokoscOrg));
    d.SzerokoscZdjecia = QString::number(u.SzerokoscOrgPicture);
    d.WysNag = QString::number(u.WysNag);
    d.WysWiersz = QString::number(u.WysWiersz);
    d.WysWierszZw = QString::number(u.WysWierszOpisZ);
    d.ZdjeciaType = u.ZdjeciaType;
    d.WidokZdjec = u.WidokZdjec;
    d.CentrujOpisy = u.CentrujOpisy;
    d.ZdjecieZwiazku = u.ZdjeciaZwiazkuJakoOsoby != 0;
    d.OpisZwLiczbaLinii = u.OpisZwLiczbaLinii;
    d.TrybDolaczWspl = u.TrybDolaczWspl == 1;
    d.PokazRodzenstwo = u.PokazRodzenstwo != 0;
    d.RodzOsoby = u.RodzOsoby != 0;
    d.PokazPotomkow = u.PokazPotomkiNaWidoku != 0;
    d.PokazWsp = u.PokazWspOsoby != 0;
    d.RodzWsp = u.RodzWsp == 1;
    d.RozwijajAdopcje = u.RozwijajAdopcje == 1;
    d.UkryjNN = u.UkryjNN == 1;
    d.PowielajZw = u.PowielajZw == 1;
    d.LinieZycia = u.PokazLinieZycia == 1;
    d.Lustro = u.WidokLustrzany != 0;
    d.Orientacja = u.OrientacjaGrafuDrzewa == 1 ? 1 : u.OrientacjaGrafuDrzewa <= 3 ? 2 : 5;
    d.NaglowekR = u.NaglowekR;
    d.NaglowekT = u.NaglowekT;
    d.NaglowekWY = u.NaglowekWY;
    d.NaglowekFN = u.NaglowekFN;
    d.NaglowekFS = u.NaglowekFS;
    d.NaglowekFK = u.NaglowekFK;
    d.NagSize = u.NagSize;
    d.StopkaR = u.StopkaR;
    d.StopkaT = u.StopkaT;
    d.StopkaDa = u.StopkaDa;
    d.StopkaWY = u.StopkaWY;
    d.StopkaFN = u.StopkaFN;
    d.StopkaFS = u.StopkaFS;
    d.StopkaFK = u.StopkaFK;
    d.StopkaSize = u.StopkaSize;
    d.UstawTekstyMetryki(widok);
    return d;
}

GenWidokDane GenWidokDane::NowyWidok(const KVBaza* baza)
{
    GenWidokDane d;
    const TWidok* domyslny = baza ? baza->FindWidok(TWidok::IdDomyslny) : nullptr;
    const TWidok swiezy;
    d.UstawTekstyMetryki(domyslny ? *domyslny : swiezy);
    d.IdOsoby = -1;
    d.OdstepOsoby = QStringLiteral("40");
    d.OdstepPokolenia = QStringLiteral("80");
    d.MarginesX = d.MarginesGora = d.MarginesDol = QStringLiteral("60");
    d.MetrykaPokaz = false;
    d.MetrykaTytul.clear();
    d.MetrykaTytulSub.clear();
    d.MetrykaZdjecie.clear();
    d.MetrykaSentencja.clear();
    d.MetrykaText.clear();
    d.Nazwa.clear();
    d.Typ = 3;
    d.Orientacja = 2;
    d.StopkaT.clear();
    d.StopkaDa = true;
    d.StopkaR = false;
    d.StopkaFN = QStringLiteral("Tahoma");
    d.StopkaFS = 0;
    d.StopkaFK = 0;
    d.NaglowekT.clear();
    d.NaglowekWY = 0;
    d.NaglowekR = false;
    d.ZdjeciaType = 1;
    d.NaglowekFN = QStringLiteral("Tahoma");
    d.NaglowekFS = 0;
    d.NaglowekFK = 0;
    d.RodzOsoby = false;
    d.WidokZdjec = false;
    d.PokazPotomkow = true;
    d.PokazWsp = true;
    d.ZdjecieZwiazku = false;
    d.Szerokosc = QString::number(std::abs(DomyslnaSzerokoscRamekOsob));
    d.MaksSzerokosc = DomyslnaSzerokoscRamekOsob > 0;
    d.WysNag = QString::number(gDomyslnaSzerokoscRamekOsobNag);
    d.WysWiersz = QString::number(gDomyslnaSzerokoscRamekOsobWiersz);
    d.WysWierszZw = QString::number(gDomyslnaSzerokoscRamekOpisZwiazkuWiersz);
    d.SzerokoscZdjecia = QString::number(DomyslnaSzerokoscRamekOsobZdjecia);
    d.OpisZwLiczbaLinii = 1;
    d.NagSize = 24;
    d.StopkaSize = 12;
    d.Lustro = false;
    d.IdZestawu = -1;
    return d;
}

GenWidokDane::Blad GenWidokDane::SprawdzRozmiary() const
{
    int v = 0;
    if (MaksSzerokosc && (!liczba(Szerokosc, v) || v < 100))
        return {QCoreApplication::translate("TFormGenWidok", "Szerokość ramki musi być większa niż 100!"), QStringLiteral("Szerokosc")};
    if (!liczba(SzerokoscZdjecia, v) || v < 40)
        return {QCoreApplication::translate("TFormGenWidok", "Szerokość/Wysokość ramki na zdjęcie musi być większa niż 40!"), QStringLiteral("SzerokoscZdjecia")};
    if (!liczba(WysNag, v) || v < 10 || v > 40)
        return {QCoreApplication::translate("TFormGenWidok", "Wysokość linii z tytułem musi być z zakresu 10-40!"), QStringLiteral("WysNag")};
    if (!liczba(WysWiersz, v) || v < 10 || v > 40)
        return {QCoreApplication::translate("TFormGenWidok", "Wysokość linii z opisem musi być z zakresu 10-40!"), QStringLiteral("WysWiersz")};
    if (!liczba(WysWierszZw, v) || v < 10 || v > 40)
        return {QCoreApplication::translate("TFormGenWidok", "Wysokość linii z opisem związku musi być z zakresu 10-40!"), QStringLiteral("WysWierszZw")};
    return {};
}

GenWidokDane::Blad GenWidokDane::Sprawdz() const
{
    int v = 0;
    if (Nazwa.trimmed().isEmpty())
        return {QCoreApplication::translate("TFormGenWidok", "Podaj nazwę drzewa!"), QStringLiteral("Nazwa")};
    if (!liczba(OdstepOsoby, v) || v < 10)
        return {QCoreApplication::translate("TFormGenWidok", "Odstęp musi być większy lub równy 10!"), QStringLiteral("OdstepOsoby")};
    if (!liczba(OdstepPokolenia, v) || v < 40)
        return {QCoreApplication::translate("TFormGenWidok", "Odstęp musi być większy lub równy 40!"), QStringLiteral("OdstepPokolenia")};
    for (const auto& [tekst, pole] : {std::pair{MarginesX, "MarginesX"}, std::pair{MarginesGora, "MarginesGora"},
                                      std::pair{MarginesDol, "MarginesDol"}}) {
        if (!liczba(tekst, v) || v < 30)
            return {QCoreApplication::translate("TFormGenWidok", "Margines musi być większy lub równy 30!"), QString::fromLatin1(pole)};
    }
    Blad b = SprawdzRozmiary();
    if (!b.komunikat.isEmpty())
        return b;
    if (Typ == 0)
        return {QCoreApplication::translate("TFormGenWidok", "Wybierz typ drzewa [potomków i przodków]!"), QStringLiteral("Typ")};
    return {};
}

void GenWidokDane::Zapisz(TWidok& w) const
{
    TUstawiniaWidoku& u = w.Ustawienia;
    w.Nazwa = Nazwa;
    w.Rodzina = Rodzina;
    w.Oznaczenie = Oznaczenie;
    w.cIdOsoby = IdOsoby;
    if (Typ >= 1 && Typ <= 4) {
        u.Tryb = Typ;
        w.TypZob = 1;
    } else if (Typ == 5 || Typ == 6) {
        u.Tryb = Typ - 4;
        w.TypZob = 2;
    }
    u.IDZestaw = IdZestawu;
    u.OdstepOsobyOrg = u.OdstepOsoby = OdstepOsoby.trimmed().toInt();
    u.OdstepPokoleniaOrg = u.OdstepPokolenia = OdstepPokolenia.trimmed().toInt();
    u.MarginesDrzewaXOrg = u.MarginesDrzewaX = MarginesX.trimmed().toInt();
    u.MarginesDrzewaYOrgTop = u.MarginesDrzewaYTop = MarginesGora.trimmed().toInt();
    u.MarginesDrzewaYOrgBot = u.MarginesDrzewaYBot = MarginesDol.trimmed().toInt();
    const int s = Szerokosc.trimmed().toInt();
    u.SzerokoscOrg = MaksSzerokosc ? s : -s;
    u.SzerokoscOrgPicture = SzerokoscZdjecia.trimmed().toInt();
    u.WysNag = WysNag.trimmed().toInt();
    u.WysWiersz = WysWiersz.trimmed().toInt();
    u.WysWierszOpisZ = WysWierszZw.trimmed().toInt();
    u.ZdjeciaType = ZdjeciaType;
    u.WidokZdjec = WidokZdjec;
    u.CentrujOpisy = CentrujOpisy;
    u.ZdjeciaZwiazkuJakoOsoby = ZdjecieZwiazku ? 1 : 0;
    u.OpisZwLiczbaLinii = OpisZwLiczbaLinii;
    u.TrybDolaczWspl = TrybDolaczWspl ? 1 : 0;
    u.PokazRodzenstwo = PokazRodzenstwo ? 1 : 0;
    u.RodzOsoby = RodzOsoby ? 1 : 0;
    u.PokazPotomkiNaWidoku = PokazPotomkow ? 1 : 0;
    u.PokazWspOsoby = PokazWsp ? 1 : 0;
    u.RodzWsp = RodzWsp ? 1 : 0;
    u.RozwijajAdopcje = RozwijajAdopcje ? 1 : 0;
    u.UkryjNN = UkryjNN ? 1 : 0;
    u.PowielajZw = PowielajZw ? 1 : 0;
    u.PokazLinieZycia = LinieZycia ? 1 : 0;
    u.WidokLustrzany = Lustro ? 1 : 0;
    u.UkladPionowoPoziomy = UkladPionowoPoziomy ? 1 : 0;
    u.UkladPionowoPoziomySingle = UkladPionowoPoziomySingle ? 1 : 0;
    u.OrientacjaGrafuDrzewa = Orientacja == 1 ? 1 : Orientacja == 2 ? 2 : Orientacja == 3 ? 3 : 5;
    u.NaglowekR = NaglowekR;
    u.NaglowekT = NaglowekT;
    u.NaglowekWY = NaglowekWY;
    u.NaglowekFN = NaglowekFN;
    u.NaglowekFS = NaglowekFS;
    u.NaglowekFK = NaglowekFK;
    u.NagSize = NagSize;
    u.StopkaR = StopkaR;
    u.StopkaT = StopkaT;
    u.StopkaDa = StopkaDa;
    u.StopkaWY = StopkaWY;
    u.StopkaFN = StopkaFN;
    u.StopkaFS = StopkaFS;
    u.StopkaFK = StopkaFK;
    u.StopkaSize = StopkaSize;
    ZapiszTekstyMetryki(w);
    u.Metryka = Metryka(u.Metryka);
}

void GenWidokDane::ZapiszRozmiaryDomyslne(KVBaza* baza) const
{
    const int s = Szerokosc.trimmed().toInt();
    DomyslnaSzerokoscRamekOsob = MaksSzerokosc ? s : -s;
    DomyslnaSzerokoscRamekOsobZdjecia = SzerokoscZdjecia.trimmed().toInt();
    gDomyslnaSzerokoscRamekOsobNag = WysNag.trimmed().toInt();
    gDomyslnaSzerokoscRamekOsobWiersz = WysWiersz.trimmed().toInt();
    gDomyslnaSzerokoscRamekOpisZwiazkuWiersz = WysWierszZw.trimmed().toInt();
    if (TWidok* w = baza ? baza->FindWidok(TWidok::IdDomyslny) : nullptr) {
        w->Ustawienia.SzerokoscOrg = DomyslnaSzerokoscRamekOsob;
        w->Ustawienia.SzerokoscOrgPicture = DomyslnaSzerokoscRamekOsobZdjecia;
        w->Ustawienia.WysNag = gDomyslnaSzerokoscRamekOsobNag;
        w->Ustawienia.WysWiersz = gDomyslnaSzerokoscRamekOsobWiersz;
        w->Ustawienia.WysWierszOpisZ = gDomyslnaSzerokoscRamekOpisZwiazkuWiersz;
        // A stored view changed: the database has unsaved changes.
        baza->SetModified(true);
    }
}

QString PoprawPole(const QString& pole, const QString& tekst)
{
    int v = 0;
    const bool ok = liczba(tekst, v);
    const auto min = [&](int m) { return ok && v >= m ? tekst : QString::number(m); };
    if (pole == QLatin1String("OdstepOsoby"))
        return min(10);
    if (pole == QLatin1String("OdstepPokolenia"))
        return min(40);
    if (pole == QLatin1String("MarginesX") || pole == QLatin1String("MarginesGora") || pole == QLatin1String("MarginesDol"))
        return min(30);
    if (pole == QLatin1String("Szerokosc"))
        return min(100);
    if (pole == QLatin1String("SzerokoscZdjecia"))
        return min(40);
    return tekst;
}

QString PropozycjaNazwy(const KVBaza* baza, int idOsoby, int typ)
{
    TDaneOsoby* o = baza && idOsoby != -1 ? baza->FindOsoba(idOsoby) : nullptr;
    if (!o)
        return {};
    KV_OpisOsoby opis;
    opis.InitByType(1);
    QString t = o->DisplayName(opis) + QStringLiteral(": ");
    const QString potomkow = QCoreApplication::translate("TFormGenWidok", "Drzewo potomków");
    const QString przodkow = QCoreApplication::translate("TFormGenWidok", "Drzewo przodków");
    switch (typ) {
    case 1: t += potomkow; break;
    case 2: t += przodkow; break;
    case 3: t += QCoreApplication::translate("TFormGenWidok", "Drzewo przodków i potomków"); break;
    case 4: t += przodkow + QStringLiteral(" [") + QCoreApplication::translate("TFormGenWidok", "Wachlarz") + QLatin1Char(']'); break;
    case 5: t += potomkow + QStringLiteral(" [") + QCoreApplication::translate("TFormGenWidok", "Struktura liniowa") + QLatin1Char(']'); break;
    case 6: t += przodkow + QStringLiteral(" [") + QCoreApplication::translate("TFormGenWidok", "Struktura liniowa") + QLatin1Char(']'); break;
    case 7: t += QStringLiteral("All - In - One"); break;
    default: break;
    }
    return t;
}

QString DomyslnaMetrykaTekst()
{
    const QStringList linie = {QCoreApplication::translate("TFormGenWidok", "Metryka wydruku:"),
                               QString(),
                               QCoreApplication::translate("TFormGenWidok", "Probant: #DANE_PROBANTA#"),
                               QString(),
                               QCoreApplication::translate("TFormGenWidok", "Typ drzewa: #TYP_DRZEWA#"),
                               QString(),
                               QCoreApplication::translate("TFormGenWidok", "Liczba osób: #LICZBA_OSOB#"),
                               QCoreApplication::translate("TFormGenWidok", "Liczba kobiet: #LICZBA_KOBIET#"),
                               QCoreApplication::translate("TFormGenWidok", "Liczba mężczyzn: #LICZBA_MEZCZYZN#"),
                               QCoreApplication::translate("TFormGenWidok", "Liczba żyjących: #LICZBA_ZYJACYCH#"),
                               QCoreApplication::translate("TFormGenWidok", "Liczba zmarłych: #LICZBA_ZMARLYCH#"),
                               QString(),
                               QCoreApplication::translate("TFormGenWidok", "Liczba pokoleń: przodków: #LICZBA_POKOLEN_PRZODKOW#, potomków: "
                                  "#LICZBA_POKOLEN_POTOMKOW#"),
                               QString(),
                               QCoreApplication::translate("TFormGenWidok", "Data wydruku: #DATA#"),
                               QCoreApplication::translate("TFormGenWidok", "Rozmiar: #SZEROKOSC# x #WYSOKOSC#"),
                               QString(),
                               QCoreApplication::translate("TFormGenWidok", "Autor: #AUTOR#")};
    return linie.join(QStringLiteral("\r\n"));
}

namespace {

const std::pair<int, const char*> PolaMetryki[] = {
    {1, "#IMIE_NAZWISKO_PROBANTA#"}, {2, "#DANE_PROBANTA#"},    {3, "#TYP_DRZEWA#"},
    {4, "#LICZBA_POKOLEN_PRZODKOW#"}, {400, "#LICZBA_POKOLEN_POTOMKOW#"}, {5, "#LICZBA_OSOB#"},
    {6, "#LICZBA_KOBIET#"},           {7, "#LICZBA_MEZCZYZN#"},   {8, "#LICZBA_ZYJACYCH#"},
    {9, "#LICZBA_ZMARLYCH#"},         {13, "#SZEROKOSC#"},        {14, "#WYSOKOSC#"},
    {15, "#AUTOR#"},                  {16, "#DATA#"}};

} // namespace

QString TekstPolaMetryki(int tag)
{
    QString t;
    for (const auto& [n, pole] : PolaMetryki) {
        if (tag == 100 || tag == n)
            t += QString::fromLatin1(pole) + QStringLiteral("\r\n");
    }
    return t;
}

QString WstawPoleDoTytulu(const QString& obecny, int tag)
{
    if (tag == 200)
        return {};
    const QString pole = TekstPolaMetryki(tag).trimmed();
    if (pole.isEmpty())
        return obecny;
    return obecny.isEmpty() ? pole : obecny + QLatin1Char(' ') + pole;
}
