/*
 * Moves the settings of a tree view into plain dialog values and back. ZWidoku or NowyWidok fills
 * the values, Sprawdz tests the typed texts and Zapisz stores them; Zapisz parses without
 * checking, so Sprawdz has to pass first. One table of member pointers drives both directions for
 * the plain settings, which keeps reading and writing in step. Box sizes can also go to the
 * program-wide defaults, from which NowyWidok starts the next view. The free functions towards the
 * end correct single edits, propose a name and build title-page field texts.
 */
#include "treewindow/GenWidokDane.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>

#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"
#include "model/TDaneOsoby.h"
#include "model/TUstawiniaWidoku.h"
#include "model/TWidok.h"

using namespace UstawieniaGlobalne;

namespace {

// Blanks around the number are accepted, but the rest must be a whole integer: " 12 " gives 12,
// while "12,5", "12px" and an empty text give false. A failure overwrites wartosc with 0, so
// callers test the result before they look at the value.
bool liczba(const QString& t, int& wartosc)
{
    bool ok = false;
    wartosc = t.trimmed().toInt(&ok);
    return ok;
}

// A value of the dialog and the setting of the view it stands for, stored as
// it stands.
template <class D, class V>
struct Jak
{
    // Pointers to members, not to objects: a row holds no value and works with whichever dialog
    // data and view are passed along with it.
    D GenWidokDane::*dane;
    V TUstawiniaWidoku::*widok;
};
// A number typed into an edit.
struct Liczba
{
    QString GenWidokDane::*dane;
    int TUstawiniaWidoku::*widok;
};
// The same, stored into the setting's working copy too.
struct LiczbaZKopia
{
    QString GenWidokDane::*dane;
    int TUstawiniaWidoku::*widok;
    // Written together with widok but not read here; filling the dialog takes the number from
    // widok alone.
    int TUstawiniaWidoku::*kopia;
};
// A check box stored as 1 or 0, shown on when the setting is 1.
struct FlagaJeden
{
    // A stored 2 shows as off, and storing it back then writes 0.
    bool GenWidokDane::*dane;
    int TUstawiniaWidoku::*widok;
};
// The same, shown on when the setting is not 0.
struct FlagaNieZero
{
    // A stored 2 shows as on and comes back as 1, so the exact non-zero value does not survive a
    // round trip.
    bool GenWidokDane::*dane;
    int TUstawiniaWidoku::*widok;
};
// A check box stored as 1 or 0 that is never taken from the view.
struct TylkoZapis
{
    bool GenWidokDane::*dane;
    int TUstawiniaWidoku::*widok;
};
using UstawienieWidoku = std::variant<Jak<QString, QString>, Jak<int, int>, Jak<bool, bool>, Liczba, LiczbaZKopia,
                                      FlagaJeden, FlagaNieZero, TylkoZapis>;

// The view's settings the dialog shows, one row each: filling the values
// from a view and storing them back both walk it. The name, person, type,
// box width, orientation and title page have code of their own.
const std::vector<UstawienieWidoku>& UstawieniaWidoku()
{
    using D = GenWidokDane;
    using U = TUstawiniaWidoku;
    // Built on the first call and shared by later ones. The row type picks the conversion, so a
    // new plain setting needs one row here and no code in zWidoku or doWidoku. The rows touch
    // different members, so their order does not matter.
    static const std::vector<UstawienieWidoku> tabela{
        Jak<int, int>{&D::IdZestawu, &U::IDZestaw},
        LiczbaZKopia{&D::OdstepOsoby, &U::OdstepOsobyOrg, &U::OdstepOsoby},
        LiczbaZKopia{&D::OdstepPokolenia, &U::OdstepPokoleniaOrg, &U::OdstepPokolenia},
        LiczbaZKopia{&D::MarginesX, &U::MarginesDrzewaXOrg, &U::MarginesDrzewaX},
        LiczbaZKopia{&D::MarginesGora, &U::MarginesDrzewaYOrgTop, &U::MarginesDrzewaYTop},
        LiczbaZKopia{&D::MarginesDol, &U::MarginesDrzewaYOrgBot, &U::MarginesDrzewaYBot},
        Liczba{&D::SzerokoscZdjecia, &U::SzerokoscOrgPicture},
        Liczba{&D::WysNag, &U::WysNag},
        Liczba{&D::WysWiersz, &U::WysWiersz},
        Liczba{&D::WysWierszZw, &U::WysWierszOpisZ},
        Jak<int, int>{&D::ZdjeciaType, &U::ZdjeciaType},
        Jak<bool, bool>{&D::WidokZdjec, &U::WidokZdjec},
        Jak<bool, bool>{&D::CentrujOpisy, &U::CentrujOpisy},
        FlagaNieZero{&D::ZdjecieZwiazku, &U::ZdjeciaZwiazkuJakoOsoby},
        Jak<int, int>{&D::OpisZwLiczbaLinii, &U::OpisZwLiczbaLinii},
        FlagaJeden{&D::TrybDolaczWspl, &U::TrybDolaczWspl},
        FlagaNieZero{&D::PokazRodzenstwo, &U::PokazRodzenstwo},
        FlagaNieZero{&D::RodzOsoby, &U::RodzOsoby},
        FlagaNieZero{&D::PokazPotomkow, &U::PokazPotomkiNaWidoku},
        FlagaNieZero{&D::PokazWsp, &U::PokazWspOsoby},
        FlagaJeden{&D::RodzWsp, &U::RodzWsp},
        FlagaJeden{&D::RozwijajAdopcje, &U::RozwijajAdopcje},
        FlagaJeden{&D::UkryjNN, &U::UkryjNN},
        FlagaJeden{&D::PowielajZw, &U::PowielajZw},
        FlagaJeden{&D::LinieZycia, &U::PokazLinieZycia},
        FlagaNieZero{&D::Lustro, &U::WidokLustrzany},
        TylkoZapis{&D::UkladPionowoPoziomy, &U::UkladPionowoPoziomy},
        TylkoZapis{&D::UkladPionowoPoziomySingle, &U::UkladPionowoPoziomySingle},
        Jak<bool, bool>{&D::NaglowekR, &U::NaglowekR},
        Jak<QString, QString>{&D::NaglowekT, &U::NaglowekT},
        Jak<int, int>{&D::NaglowekWY, &U::NaglowekWY},
        Jak<QString, QString>{&D::NaglowekFN, &U::NaglowekFN},
        Jak<int, int>{&D::NaglowekFS, &U::NaglowekFS},
        Jak<int, int>{&D::NaglowekFK, &U::NaglowekFK},
        Jak<int, int>{&D::NagSize, &U::NagSize},
        Jak<bool, bool>{&D::StopkaR, &U::StopkaR},
        Jak<QString, QString>{&D::StopkaT, &U::StopkaT},
        Jak<bool, bool>{&D::StopkaDa, &U::StopkaDa},
        Jak<int, int>{&D::StopkaWY, &U::StopkaWY},
        Jak<QString, QString>{&D::StopkaFN, &U::StopkaFN},
        Jak<int, int>{&D::StopkaFS, &U::StopkaFS},
        Jak<int, int>{&D::StopkaFK, &U::StopkaFK},
        Jak<int, int>{&D::StopkaSize, &U::StopkaSize},
    };
    return tabela;
}

// Joins several lambdas into one visitor by inheriting from them; the using line brings their call
// operators into one overload set, without which the calls would be ambiguous.
template <class... F>
struct Kazdy : F...
{
    using F::operator()...;
};
// Lets the compiler work out the lambda types from the braces, since they cannot be written by
// name.
template <class... F>
Kazdy(F...) -> Kazdy<F...>;

void zWidoku(const UstawienieWidoku& w, GenWidokDane& d, const TUstawiniaWidoku& u)
{
    // The generic lambda serves the Jak rows. For the other rows it matches as well, but a
    // non-template overload wins over a template of equal fit, so the order of the lambdas is
    // free. A new row type needs an overload of its own, or it falls into the generic one.
    std::visit(Kazdy{[&](const auto& j) { d.*j.dane = u.*j.widok; },
                     [&](const Liczba& l) { d.*l.dane = QString::number(u.*l.widok); },
                     [&](const LiczbaZKopia& l) { d.*l.dane = QString::number(u.*l.widok); },
                     [&](const FlagaJeden& f) { d.*f.dane = u.*f.widok == 1; },
                     [&](const FlagaNieZero& f) { d.*f.dane = u.*f.widok != 0; }, [](const TylkoZapis&) {}},
               w);
}

void doWidoku(const UstawienieWidoku& w, const GenWidokDane& d, TUstawiniaWidoku& u)
{
    // Text that is no number becomes 0 here without any message. The double assignment of
    // LiczbaZKopia parses once and gives the setting and its working copy the same number.
    std::visit(Kazdy{[&](const auto& j) { u.*j.widok = d.*j.dane; },
                     [&](const Liczba& l) { u.*l.widok = (d.*l.dane).trimmed().toInt(); },
                     [&](const LiczbaZKopia& l) { u.*l.widok = u.*l.kopia = (d.*l.dane).trimmed().toInt(); },
                     [&](const FlagaJeden& f) { u.*f.widok = d.*f.dane ? 1 : 0; },
                     [&](const FlagaNieZero& f) { u.*f.widok = d.*f.dane ? 1 : 0; },
                     [&](const TylkoZapis& f) { u.*f.widok = d.*f.dane ? 1 : 0; }},
               w);
}

} // namespace

// With default 2 and range 0 to 10, "3,5" gives 3.5, "-4" gives 4, "12" gives 10 and "abc" gives
// 2. The default passes through the same sign and range steps as a typed number.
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
    // The default locale decides the separator: 2.5 becomes "2,50" under Polish settings.
    // ParsujLiczbeZakres accepts the comma, so the text can be read back.
    return QLocale().toString(wartosc, 'f', 2);
}

// Drawing kind 2 turns modes 1 and 2 into indexes 5 and 6; Zapisz undoes this with Typ - 4.
// Otherwise the mode itself is the index.
int IndeksTypu(int tryb, int typZob)
{
    if (typZob == 2 && tryb == 1)
        return 5;
    if (typZob == 2 && tryb == 2)
        return 6;
    // Keeps an unexpected mode inside the list: 9 gives 6 and -1 gives 0. Index 0 is the one that
    // Sprawdz refuses.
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
    // The numbers become texts with two decimals, so filling and storing rounds them: an offset of
    // 1.234 comes back from Metryka as 1.23.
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

// Does not rely on Sprawdz: the typed numbers are bounded here, so an unreadable one turns into
// its default instead of an error message.
TMetrykaSettings GenWidokDane::Metryka(const TMetrykaSettings& poprzednia) const
{
    // Starting from the previous settings keeps what the dialog has no value for; starting from an
    // empty object would reset it on each store.
    TMetrykaSettings m = poprzednia;
    // The third argument is the new offset. An empty or unreadable text gives 0 for ParamT, 1 for
    // ParamTS and 2 for the other three, within 0 to 10.
    m.ParamT.Set(FontT, KolorT, ParsujLiczbeZakres(PrzesT, 0, 0, 10), m.ParamT.alignment);
    m.ParamTS.Set(FontTS, KolorTS, ParsujLiczbeZakres(PrzesTS, 1, 0, 10), m.ParamTS.alignment);
    m.ParamS.Set(FontS, KolorS, ParsujLiczbeZakres(PrzesS, 2, 0, 10), WyrS);
    m.ParamM.Set(FontM, KolorM, ParsujLiczbeZakres(PrzesM, 2, 0, 10), WyrM);
    // Read out first and handed back as they are, so the offset is the only new value in this
    // call.
    const int wyrP = m.ParamP.alignment;
    const QString fontP = m.ParamP.font;
    const int kolorP = m.ParamP.colour;
    m.ParamP.Set(fontP, kolorP, ParsujLiczbeZakres(PrzesP, 2, 0, 10), wyrP);
    // Set takes no size, so it is assigned separately, and after the call. The range is 4 to 20:
    // "25" gives 20 and an empty text gives 6.
    m.ParamP.size = ParsujLiczbeZakres(WysP, 6, 4, 20);
    m.PW = ParsujLiczbeZakres(SzerStrony, 30, 20, 50);
    m.LS = LiniaRozdz ? 1 : 0;
    m.LC = KolorLinii;
    return m;
}

// Loads the formatting too, through UstawMetryke. ZapiszTekstyMetryki is not its full counterpart:
// it stores the texts and the show flag, and Zapisz adds the formatting.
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
    // The limits equal those in Sprawdz, so a view with a person spacing of 5 opens showing 10 and
    // passes without an edit. This must come before the table is walked, which copies these values
    // into the texts.
    u.OdstepPokoleniaOrg = std::max(u.OdstepPokoleniaOrg, 40);
    u.OdstepOsobyOrg = std::max(u.OdstepOsobyOrg, 10);
    u.MarginesDrzewaXOrg = std::max(u.MarginesDrzewaXOrg, 30);
    u.MarginesDrzewaYOrgTop = std::max(u.MarginesDrzewaYOrgTop, 30);
    u.MarginesDrzewaYOrgBot = std::max(u.MarginesDrzewaYOrgBot, 30);
    GenWidokDane d;
    for (const UstawienieWidoku& w : UstawieniaWidoku())
        zWidoku(w, d, u);
    d.Nazwa = widok.Nazwa;
    d.Rodzina = widok.Rodzina;
    d.Oznaczenie = widok.Oznaczenie;
    d.IdOsoby = widok.cIdOsoby;
    d.Typ = IndeksTypu(u.Tryb, widok.TypZob);
    // The sign of SzerokoscOrg carries the check box: 250 means on with width 250, -250 means off
    // with the same width. A stored 0 shows as off.
    d.MaksSzerokosc = u.SzerokoscOrg > 0;
    d.Szerokosc = QString::number(std::abs(u.SzerokoscOrg));
    d.Orientacja = u.OrientacjaGrafuDrzewa == 1 ? 1 : u.OrientacjaGrafuDrzewa <= 3 ? 2 : 5;
    d.UstawTekstyMetryki(widok);
    return d;
}

GenWidokDane GenWidokDane::NowyWidok(const KVBaza* baza)
{
    // Members not assigned below keep the initial values of the struct, such as CentrujOpisy on
    // and StopkaWY 0.
    GenWidokDane d;
    // The database may be null and may lack this view; a freshly constructed view then supplies
    // the title-page settings.
    const TWidok* domyslny = baza ? baza->FindWidok(TWidok::IdDomyslny) : nullptr;
    const TWidok swiezy;
    // Only the formatting taken here lasts, meaning fonts, colours, alignments and numbers: the
    // show flag and the title-page texts are cleared further down.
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
    // The program setting uses the same sign rule as SzerokoscOrg, so -250 gives the text "250"
    // with the check box off.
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

// Tests the box sizes alone, so it can guard ZapiszRozmiaryDomyslne without demanding a name or a
// tree type. In each test liczba runs before the comparison, since v still holds the previous
// field's number until then.
GenWidokDane::Blad GenWidokDane::SprawdzRozmiary() const
{
    int v = 0;
    // The width counts only while the check box is on; with it off, this test is skipped.
    if (MaksSzerokosc && (!liczba(Szerokosc, v) || v < 100))
        return {QCoreApplication::translate("TFormGenWidok", "Szerokość ramki musi być większa niż 100!"),
                QStringLiteral("Szerokosc")};
    if (!liczba(SzerokoscZdjecia, v) || v < 40)
        return {QCoreApplication::translate("TFormGenWidok",
                                            "Szerokość/Wysokość ramki na zdjęcie musi być większa niż 40!"),
                QStringLiteral("SzerokoscZdjecia")};
    // Both ends belong to the range: 10 and 40 pass, 9 and 41 fail. The two other line heights use
    // the same limits.
    if (!liczba(WysNag, v) || v < 10 || v > 40)
        return {QCoreApplication::translate("TFormGenWidok", "Wysokość linii z tytułem musi być z zakresu 10-40!"),
                QStringLiteral("WysNag")};
    if (!liczba(WysWiersz, v) || v < 10 || v > 40)
        return {QCoreApplication::translate("TFormGenWidok", "Wysokość linii z opisem musi być z zakresu 10-40!"),
                QStringLiteral("WysWiersz")};
    if (!liczba(WysWierszZw, v) || v < 10 || v > 40)
        return {
            QCoreApplication::translate("TFormGenWidok", "Wysokość linii z opisem związku musi być z zakresu 10-40!"),
            QStringLiteral("WysWierszZw")};
    return {};
}

// Stops at the first failure, so one message and one control name come back even when several
// fields are wrong.
GenWidokDane::Blad GenWidokDane::Sprawdz() const
{
    int v = 0;
    if (Nazwa.trimmed().isEmpty())
        return {QCoreApplication::translate("TFormGenWidok", "Podaj nazwę drzewa!"), QStringLiteral("Nazwa")};
    if (!liczba(OdstepOsoby, v) || v < 10)
        return {QCoreApplication::translate("TFormGenWidok", "Odstęp musi być większy lub równy 10!"),
                QStringLiteral("OdstepOsoby")};
    if (!liczba(OdstepPokolenia, v) || v < 40)
        return {QCoreApplication::translate("TFormGenWidok", "Odstęp musi być większy lub równy 40!"),
                QStringLiteral("OdstepPokolenia")};
    // Pairs each margin text with its control name, so one test and one message serve the three
    // edits while the result still tells which one failed.
    for (const auto& [tekst, pole] : {std::pair{MarginesX, "MarginesX"}, std::pair{MarginesGora, "MarginesGora"},
                                      std::pair{MarginesDol, "MarginesDol"}}) {
        if (!liczba(tekst, v) || v < 30)
            return {QCoreApplication::translate("TFormGenWidok", "Margines musi być większy lub równy 30!"),
                    QString::fromLatin1(pole)};
    }
    // An empty message means success, so the message is what decides here and not the control
    // name.
    Blad b = SprawdzRozmiary();
    if (!b.komunikat.isEmpty())
        return b;
    // Zapisz leaves the mode and drawing kind of the view untouched for index 0, so a choice is
    // demanded before storing.
    if (Typ == 0)
        return {QCoreApplication::translate("TFormGenWidok", "Wybierz typ drzewa [potomków i przodków]!"),
                QStringLiteral("Typ")};
    return {};
}

void GenWidokDane::Zapisz(TWidok& w) const
{
    TUstawiniaWidoku& u = w.Ustawienia;
    w.Nazwa = Nazwa;
    w.Rodzina = Rodzina;
    w.Oznaczenie = Oznaczenie;
    w.cIdOsoby = IdOsoby;
    // Reverse of IndeksTypu: index 3 gives mode 3 with kind 1, index 6 gives mode 2 with kind 2.
    // Another index changes neither.
    if (Typ >= 1 && Typ <= 4) {
        u.Tryb = Typ;
        w.TypZob = 1;
    } else if (Typ == 5 || Typ == 6) {
        u.Tryb = Typ - 4;
        w.TypZob = 2;
    }
    for (const UstawienieWidoku& z : UstawieniaWidoku())
        doWidoku(z, *this, u);
    const int s = Szerokosc.trimmed().toInt();
    // Puts the check box back into the sign: "250" with the box off is stored as -250, which
    // ZWidoku splits again into 250 and off.
    u.SzerokoscOrg = MaksSzerokosc ? s : -s;
    u.OrientacjaGrafuDrzewa = Orientacja == 1 ? 1 : Orientacja == 2 ? 2 : Orientacja == 3 ? 3 : 5;
    ZapiszTekstyMetryki(w);
    // The view's current formatting goes in as the base, so parts that the dialog does not edit
    // survive the store. Nothing in this method marks the database as changed.
    u.Metryka = Metryka(u.Metryka);
}

// Parses without checking, like Zapisz, so SprawdzRozmiary has to pass first.
void GenWidokDane::ZapiszRozmiaryDomyslne(KVBaza* baza) const
{
    const int s = Szerokosc.trimmed().toInt();
    DomyslnaSzerokoscRamekOsob = MaksSzerokosc ? s : -s;
    DomyslnaSzerokoscRamekOsobZdjecia = SzerokoscZdjecia.trimmed().toInt();
    gDomyslnaSzerokoscRamekOsobNag = WysNag.trimmed().toInt();
    gDomyslnaSzerokoscRamekOsobWiersz = WysWiersz.trimmed().toInt();
    gDomyslnaSzerokoscRamekOpisZwiazkuWiersz = WysWierszZw.trimmed().toInt();
    // Without a database or this view, the program settings above still change and the rest is
    // skipped.
    if (TWidok* w = baza ? baza->FindWidok(TWidok::IdDomyslny) : nullptr) {
        // Copied from the settings just written, so both places agree, including the sign of the
        // width.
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
    // Gives the text back exactly as typed when it is good, blanks included, and otherwise the
    // minimum. With limit 10, "15" stays, while "7" and "abc" both become "10".
    const auto min = [&](int m) { return ok && v >= m ? tekst : QString::number(m); };
    if (pole == QLatin1String("OdstepOsoby"))
        return min(10);
    if (pole == QLatin1String("OdstepPokolenia"))
        return min(40);
    if (pole == QLatin1String("MarginesX") || pole == QLatin1String("MarginesGora") ||
        pole == QLatin1String("MarginesDol"))
        return min(30);
    if (pole == QLatin1String("Szerokosc"))
        return min(100);
    if (pole == QLatin1String("SzerokoscZdjecia"))
        return min(40);
    // A field without a rule above is returned as typed. WysNag is one: its range is tested when
    // the values are checked, not on leaving the edit.
    return tekst;
}

QString PropozycjaNazwy(const KVBaza* baza, int idOsoby, int typ)
{
    // A null database, the id -1 and an unknown id all end in an empty proposal.
    TDaneOsoby* o = baza && idOsoby != -1 ? baza->FindOsoba(idOsoby) : nullptr;
    if (!o)
        return {};
    KV_OpisOsoby opis;
    opis.InitByType(1);
    QString t = o->DisplayName(opis) + QStringLiteral(": ");
    const QString potomkow = QCoreApplication::translate("TFormGenWidok", "Drzewo potomków");
    const QString przodkow = QCoreApplication::translate("TFormGenWidok", "Drzewo przodków");
    // Indexes 1 to 6 match those of IndeksTypu, which does not give 7. For example, 4 yields the
    // person's name, a colon and "Drzewo przodków [Wachlarz]" when no translation is loaded.
    switch (typ) {
    case 1:
        t += potomkow;
        break;
    case 2:
        t += przodkow;
        break;
    case 3:
        t += QCoreApplication::translate("TFormGenWidok", "Drzewo przodków i potomków");
        break;
    case 4:
        t += przodkow + QStringLiteral(" [") + QCoreApplication::translate("TFormGenWidok", "Wachlarz") +
             QLatin1Char(']');
        break;
    case 5:
        t += potomkow + QStringLiteral(" [") + QCoreApplication::translate("TFormGenWidok", "Struktura liniowa") +
             QLatin1Char(']');
        break;
    case 6:
        t += przodkow + QStringLiteral(" [") + QCoreApplication::translate("TFormGenWidok", "Struktura liniowa") +
             QLatin1Char(']');
        break;
    case 7:
        t += QStringLiteral("All - In - One");
        break;
    default:
        break;
    }
    return t;
}

QString DomyslnaMetrykaTekst()
{
    // The empty entries make blank lines. The markers between # signs sit inside translatable
    // texts, so a translation has to keep them letter for letter as in PolaMetryki.
    const QStringList linie = {
        QCoreApplication::translate("TFormGenWidok", "Metryka wydruku:"),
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
    // CR LF goes between the lines but not after the last one, unlike in TekstPolaMetryki.
    return linie.join(QStringLiteral("\r\n"));
}

namespace {

// The order of the rows is the order of the output for tag 100, which is why 400 stands right
// after 4. A new field must not take 100, which means all fields, or 200, which empties the title
// box.
const std::pair<int, const char*> PolaMetryki[] = {{1, "#IMIE_NAZWISKO_PROBANTA#"},
                                                   {2, "#DANE_PROBANTA#"},
                                                   {3, "#TYP_DRZEWA#"},
                                                   {4, "#LICZBA_POKOLEN_PRZODKOW#"},
                                                   {400, "#LICZBA_POKOLEN_POTOMKOW#"},
                                                   {5, "#LICZBA_OSOB#"},
                                                   {6, "#LICZBA_KOBIET#"},
                                                   {7, "#LICZBA_MEZCZYZN#"},
                                                   {8, "#LICZBA_ZYJACYCH#"},
                                                   {9, "#LICZBA_ZMARLYCH#"},
                                                   {13, "#SZEROKOSC#"},
                                                   {14, "#WYSOKOSC#"},
                                                   {15, "#AUTOR#"},
                                                   {16, "#DATA#"}};

} // namespace

// An unknown tag matches no row and gives an empty text, which WstawPoleDoTytulu relies on.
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
    // Trimming drops the line break that follows a single field, so it can stand inside a title.
    // With tag 100 the breaks between the fields remain.
    const QString pole = TekstPolaMetryki(tag).trimmed();
    if (pole.isEmpty())
        return obecny;
    // "Drzewo" with tag 16 becomes "Drzewo #DATA#"; an empty box gets the field without a leading
    // blank.
    return obecny.isEmpty() ? pole : obecny + QLatin1Char(' ') + pole;
}
