// Field access of the tree view by numeric id, as one table: the 79 stored
// parameters in catalogue order (their names, stored texts and the reading
// rules with defaults, limits and legacy mappings), then the display-only ids
// of the list of saved trees. Display texts and comparisons serve that list's
// columns, quick search and sort.

#include "model/TWidok.h"
#include "foundation/ProgramProfile.h"

#include "foundation/DateHelpers.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/UstawieniaGlobalne.h"
#include "foundation/ValueParsers.h"
#include "model/DecimalText.h"
#include "model/FieldTable.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"
#include "model/LineBreaks.h"
#include "model/PersonTexts.h"
#include "model/TDaneOsoby.h"
#include "model/TextOrder.h"

#include <algorithm>
#include <cmath>

namespace {

using W = TWidok;
using U = TUstawiniaWidoku;

struct Opcje
{
    // The format the root person is described in.
    const KV_OpisOsoby* opis = &OpisOsobyRaportu;
    const KVBaza* baza = nullptr; // where the root is looked up; none is the database in use
};

// A view's fields live in the view itself or in its settings.
struct ViewMember
{
    template <auto M, class V>
    static decltype(auto) Of(V& w)
    {
        if constexpr (std::is_invocable_v<decltype(M), V&>)
            return RecordMember::Of<M>(w);
        else
            return MemberOfMember<&W::Ustawienia>::Of<M>(w);
    }
};

using F = FieldRules<W, Opcje, FieldOrdering::Compare, ViewMember>;
using Rule = F::Rule;
using Table = F::Table;

// ---- reading ---------------------------------------------------------------------------

// Whole numbers: trimmed; blank, not a number or outside a range gives the default.
int readInt(const QString& t, int def, int lower = NoBound, int upper = NoBound)
{
    return parseIntBounded(t.trimmed(), def, lower, upper);
}

// Decimal numbers: the user's separator, then with "." made ","; else the default.
double readDecimal(const QString& t, double def)
{
    return parseFloat(t.trimmed(), def);
}

// ---- rule builders ---------------------------------------------------------------------

template <auto M, int Default>
void setNumber(W& w, const QString& t)
{
    F::at<M>(w) = readInt(t, Default);
}
template <auto M, int Default>
constexpr Rule integer(int id, const char* key)
{
    return {id, key, &F::getNumber<M>, &setNumber<M, Default>, nullptr, nullptr};
}

// Switches held as bool: written 0 or 1, any non-zero number reads as on.
template <auto M, int Default>
void setFlag(W& w, const QString& t)
{
    F::at<M>(w) = readInt(t, Default) != 0;
}
template <auto M, int Default>
constexpr Rule flag(int id, const char* key)
{
    return {id, key, &F::getFlag<M>, &setFlag<M, Default>, nullptr, nullptr};
}

// Title-page texts keep CR LF line breaks whatever the file brought.
template <auto M>
void setLines(W& w, const QString& t)
{
    F::at<M>(w) = WithCrLfLineBreaks(t);
}
template <auto M>
constexpr Rule lines(int id, const char* key)
{
    return {id, key, &F::getText<M>, &setLines<M>, nullptr, nullptr};
}

// A stored size with its working copy: read with a default, raised to a lower
// bound, and copied into the working value.
template <auto M, auto Work, int Default, int Lower>
void setWithWork(W& w, const QString& t)
{
    const int v = std::max(readInt(t, Default), Lower);
    F::at<M>(w) = v;
    F::at<Work>(w) = v;
}
template <auto M, auto Work, int Default, int Lower>
constexpr Rule withWork(int id, const char* key)
{
    return {id, key, &F::getNumber<M>, &setWithWork<M, Work, Default, Lower>, nullptr, nullptr};
}

// A line height whose default is a program setting: outside the range gives
// that default; the working copy follows when there is one.
template <auto M, int* Setting, int Lower, int Upper, auto... Work>
void setLineHeight(W& w, const QString& t)
{
    F::at<M>(w) = readInt(t, *Setting, Lower, Upper);
    ((F::at<Work>(w) = F::at<M>(w)), ...);
}
template <auto M, int* Setting, int Lower, int Upper, auto... Work>
constexpr Rule lineHeight(int id, const char* key)
{
    return {id, key, &F::getNumber<M>, &setLineHeight<M, Setting, Lower, Upper, Work...>, nullptr, nullptr};
}

template <TMetrykaItem TMetrykaSettings::*I>
QString getItem(const W& w)
{
    return (w.Ustawienia.Metryka.*I).ToText();
}
template <TMetrykaItem TMetrykaSettings::*I>
void setItem(W& w, const QString& t)
{
    (w.Ustawienia.Metryka.*I).FromText(t);
}
template <TMetrykaItem TMetrykaSettings::*I>
constexpr Rule item(int id, const char* key)
{
    return {id, key, &getItem<I>, &setItem<I>, nullptr, nullptr};
}

template <double W::*M>
void setDate(W& w, const QString& t)
{
    w.*M = ParseDateText(t.trimmed());
}

// ---- display texts and comparisons -----------------------------------------------------

template <int W::*M>
QString showCount(W& w, const Opcje&)
{
    return w.*M == -1 ? QStringLiteral("?") : QString::number(w.*M);
}
template <int Id>
int cmpByDisplay(W& a, W& b)
{
    return CompareText(a.GetFieldText(Id), b.GetFieldText(Id));
}

constexpr Rule shown(Rule r, QString (*display)(W&, const Opcje&), int (*compare)(W&, W&))
{
    r.display = display;
    r.compare = compare;
    return r;
}

TDaneOsoby* osobaWidoku(const W& w, const KVBaza* baza = nullptr)
{
    if (!baza)
        baza = gBaza;
    return baza ? baza->FindOsoba(w.cIdOsoby) : nullptr;
}

QString opisOsoby(const W& w, const KV_OpisOsoby& opis, const KVBaza* baza = nullptr)
{
    TDaneOsoby* o = osobaWidoku(w, baza);
    return o ? o->GetDisplayName(opis) : GetTekst(216);
}

QString idOsoby(const W& w, const KVBaza* baza = nullptr)
{
    const TDaneOsoby* o = osobaWidoku(w, baza);
    return o ? GetOsobaIdText(*o, false) : QStringLiteral("-");
}

// Id texts as numbers when the setting says so; a text that is no number counts 0.
int cmpIdTexts(W& a, W& b)
{
    const QString ta = idOsoby(a);
    const QString tb = idOsoby(b);
    if (UstawieniaGlobalne::IDJakoLiczba)
        return CompareNumbers(parseIntBounded(ta, 0), parseIntBounded(tb, 0));
    return CompareText(ta, tb);
}

// ---- the table --------------------------------------------------------------------------------

using namespace UstawieniaGlobalne;

// The parameters of a saved view, as the data file keeps them and the
// lists show them.
constexpr Rule rules[] = {
    // The catalogue, in the attribute order of the data file.
    F::text<&W::Nazwa>(1, "Nazwa"),
    F::text<&W::Rodzina>(160, "Rodzina"),
    // The scale is read as a decimal and cut to its whole part; an
    // unusable zoom gives 100.
    {6, "Skala", &F::getNumber<&U::Skala>,
     [](W& w, const QString& t) {
         const double v = std::trunc(readDecimal(t, 100.0));
         w.Ustawienia.Skala = v >= 25.0 && v <= 200.0 ? static_cast<int>(v) : 100;
     },
     &F::showNumber<&U::Skala>, &F::cmpNumber<&U::Skala>},
    shown(integer<&W::cIdOsoby, -1>(9, "cIdOsoby"), &F::showNumber<&W::cIdOsoby>, &F::cmpNumber<&W::cIdOsoby>),
    shown(integer<&U::IDZestaw, -1>(10, "IDZestaw"), &F::showNumber<&U::IDZestaw>, nullptr),
    F::text<&W::Oznaczenie>(162, "Oznaczenie"),
    withWork<&U::MarginesDrzewaXOrg, &U::MarginesDrzewaX, 30, 30>(11, "MarginesDrzewaXOrg"),
    withWork<&U::MarginesDrzewaYOrgTop, &U::MarginesDrzewaYTop, 30, 30>(12, "MarginesDrzewaYOrgTop"),
    withWork<&U::MarginesDrzewaYOrgBot, &U::MarginesDrzewaYBot, 30, 30>(12001, "MarginesDrzewaYOrgBot"),
    // The legacy orientations 3, 4 and 6 become the ones the dialog offers.
    {13, "OrientacjaGrafuDrzewa", &F::getNumber<&U::OrientacjaGrafuDrzewa>,
     [](W& w, const QString& t) {
         int v = readInt(t, 1);
         if (v == 3)
             v = 1;
         else if (v == 4 || v == 6)
             v = 5;
         w.Ustawienia.OrientacjaGrafuDrzewa = v;
     },
     nullptr, nullptr},
    shown(
        integer<&U::Tryb, 1>(14, "Tryb"), [](W& w, const Opcje&) { return w.GetTypText(); }, &cmpByDisplay<14>),
    integer<&U::TrybDolaczWspl, 0>(141, "TrybDolaczWspl"),
    withWork<&U::OdstepOsobyOrg, &U::OdstepOsoby, 40, 10>(15, "OdstepOsobyOrg"),
    withWork<&U::OdstepPokoleniaOrg, &U::OdstepPokolenia, 80, 40>(16, "OdstepPokoleniaOrg"),
    lineHeight<&U::WysNag, &gDomyslnaSzerokoscRamekOsobNag, 10, 50, &U::WysNagRob>(17, "WysNag"),
    lineHeight<&U::WysWiersz, &gDomyslnaSzerokoscRamekOsobWiersz, 10, 50, &U::WysWierszRob>(18, "WysWiersz"),
    lineHeight<&U::WysWierszOpisZ, &gDomyslnaSzerokoscRamekOpisZwiazkuWiersz, 10, 40>(1800, "WysWierszOpisZ"),
    // A fixed width is at least 100; a width that follows the text (negative)
    // is kept between -100 and 0.
    {19, "SzerokoscOrg", &F::getNumber<&U::SzerokoscOrg>,
     [](W& w, const QString& t) {
         int v = readInt(t, DomyslnaSzerokoscRamekOsob);
         if (v >= 1 && v <= 99)
             v = 100;
         else if (v < -100)
             v = -100;
         w.Ustawienia.SzerokoscOrg = v;
         w.Ustawienia.SetSzerokosc(v);
     },
     nullptr, nullptr},
    {1900, "SzerokoscOrgPicture", &F::getNumber<&U::SzerokoscOrgPicture>,
     [](W& w, const QString& t) {
         const int v = std::max(readInt(t, DomyslnaSzerokoscRamekOsobZdjecia), 40);
         w.Ustawienia.SzerokoscOrgPicture = v;
         w.Ustawienia.SzerokoscPicture = v;
     },
     nullptr, nullptr},
    flag<&U::RysujGraniceStron, 0>(20, "RysujGraniceStron"),
    integer<&U::SzerokoscLini, 1000>(21, "SzerokoscLini"),
    flag<&U::NaglowekR, 0>(30, "NaglowekR"),
    F::storedText<&U::NaglowekT>(31, "NaglowekT"),
    F::storedText<&U::NaglowekFN>(32, "NaglowekFN"),
    integer<&U::NaglowekFS, 1>(33, "NaglowekFS"),
    integer<&U::NaglowekFK, 0>(34, "NaglowekFK"),
    integer<&U::NaglowekWY, 0>(35, "NaglowekWY"),
    flag<&U::StopkaR, 0>(36, "StopkaR"),
    F::storedText<&U::StopkaT>(37, "StopkaT"),
    F::storedText<&U::StopkaFN>(38, "StopkaFN"),
    integer<&U::StopkaFS, 1>(39, "StopkaFS"),
    integer<&U::StopkaFK, 0>(40, "StopkaFK"),
    flag<&U::StopkaDa, 0>(41, "StopkaDa"),
    integer<&U::StopkaWY, 0>(42, "StopkaWY"),
    integer<&U::StopkaSize, 12>(43, "StopkaSize"),
    integer<&U::NagSize, 14>(44, "NagSize"),
    F::storedText<&W::Ukryte>(50, "Ukryte"),
    flag<&U::WidokZdjec, 0>(110, "WidokZdjec"),
    integer<&U::PokazRodzenstwo, 0>(120, "PokazRodzenstwo"),
    integer<&U::RozwijajAdopcje, 0>(130, "RozwijajAdopcje"),
    shown(integer<&W::LiczbaOsob, -1>(140, "LiczbaOsob"), &showCount<&W::LiczbaOsob>,
          &F::cmpNumber<&W::LiczbaOsob>),
    shown(integer<&W::LiczbaOsobV, -1>(145, "LiczbaOsobV"), &showCount<&W::LiczbaOsobV>,
          &F::cmpNumber<&W::LiczbaOsobV>),
    shown(integer<&W::LiczbaOsobZ, -1>(146, "LiczbaOsobZ"), &showCount<&W::LiczbaOsobZ>,
          &F::cmpNumber<&W::LiczbaOsobZ>),
    // A parameter of older files: never written, ignored when read.
    {150, "LiczbaLinii", nullptr, nullptr, nullptr, nullptr},
    // An empty text derives the count as if the parameter were missing.
    {151, "OpisZwLiczbaLinii", &F::getNumber<&U::OpisZwLiczbaLinii>,
     [](W& w, const QString& t) {
         w.Ustawienia.OpisZwLiczbaLinii = t.trimmed().isEmpty() ? w.DerivedOpisZwLiczbaLinii() : readInt(t, 1);
     },
     nullptr, nullptr},
    integer<&U::RodzOsoby, 0>(170, "RodzOsoby"),
    integer<&U::RodzWsp, 0>(171, "RodzWsp"),
    integer<&U::PokazWspOsoby, 1>(174, "PokazWspOsoby"),
    integer<&U::PokazPotomkiNaWidoku, 1>(175, "PokazPotomkiNaWidoku"),
    integer<&U::Zdjecia, 1>(180, "Zdjecia"),
    integer<&U::ZdjeciaType, -1>(181, "ZdjeciaType"),
    integer<&U::ZdjeciaZwiazkuJakoOsoby, -1>(182, "ZdjeciaZwiazkuJakoOsoby"),
    integer<&U::UkryjNN, 0>(190, "UkryjNN"),
    integer<&U::PowielajZw, 0>(191, "PowielajZw"),
    integer<&U::WidokLustrzany, 0>(200, "WidokLustrzany"),
    flag<&U::CentrujOpisy, 1>(210, "CentrujOpisy"),
    integer<&W::SkalaDruk, 0>(220, "SkalaDruk"),
    {240, "DataAkt", &F::getStamp<&W::DataAkt>, &setDate<&W::DataAkt>, &F::showStamp<&W::DataAkt>,
     &F::cmpNumber<&W::DataAkt>},
    {241, "DataUtw", &F::getStamp<&W::DataUtw>, &setDate<&W::DataUtw>, &F::showStamp<&W::DataUtw>,
     &F::cmpNumber<&W::DataUtw>},
    integer<&W::TypZob, 1>(250, "TypZob"),
    integer<&W::MaxPrzodkow, 10>(255, "MaxPrzodkow"),
    integer<&W::MaxPotomkow, 10>(256, "MaxPotomkow"),
    integer<&U::UkladPionowoPoziomy, 0>(260, "UkladPionowoPoziomy"),
    integer<&U::UkladPionowoPoziomySingle, 0>(261, "UkladPionowoPoziomySingle"),
    // 270 is also the display id of the parameter set's name.
    shown(
        integer<&U::PokazLinieZycia, 1>(270, "PokazLinieZycia"),
        [](W& w, const Opcje&) { return GetNazwaZestawu(ListaZestawowParametrow, w.Ustawienia.IDZestaw); },
        &cmpByDisplay<270>),
    flag<&U::MetrykaPokaz, 0>(280, "MetrykaPokaz"),
    lines<&U::MetrykaTytul>(281, "MetrykaTytul"),
    lines<&U::MetrykaTytulSub>(282, "MetrykaTytulSub"),
    lines<&U::MetrykaZdjecie>(283, "MetrykaZdjecie"),
    lines<&U::MetrykaSentencja>(284, "MetrykaSentencja"),
    lines<&U::MetrykaText>(285, "MetrykaText"),
    item<&TMetrykaSettings::ParamT>(291, "MetrykaParamT"),
    item<&TMetrykaSettings::ParamTS>(292, "MetrykaParamTS"),
    item<&TMetrykaSettings::ParamS>(293, "MetrykaParamS"),
    item<&TMetrykaSettings::ParamM>(294, "MetrykaParamM"),
    item<&TMetrykaSettings::ParamP>(295, "MetrykaParamP"),
    {300, "MetrykaPW", [](const W& w) { return FormatDecimalText(w.Ustawienia.Metryka.PW, 2); },
     [](W& w, const QString& t) { w.Ustawienia.Metryka.PW = readDecimal(t, 20.0); }, nullptr, nullptr},
    {301, "MetrykaLS", [](const W& w) { return QString::number(w.Ustawienia.Metryka.LS); },
     [](W& w, const QString& t) { w.Ustawienia.Metryka.LS = readInt(t, 1); }, nullptr, nullptr},
    {302, "MetrykaLC", [](const W& w) { return QString::number(w.Ustawienia.Metryka.LC); },
     [](W& w, const QString& t) { w.Ustawienia.Metryka.LC = readInt(t, 0); }, nullptr, nullptr},

    // Display-only ids of the list of saved trees.
    {100, nullptr, nullptr, nullptr, [](W& w, const Opcje& o) { return opisOsoby(w, *o.opis, o.baza); },
     &cmpByDisplay<100>},
    {101, nullptr, nullptr, nullptr, [](W& w, const Opcje& o) { return idOsoby(w, o.baza); }, &cmpIdTexts},
    {1001, nullptr, nullptr, nullptr,
     [](W& w, const Opcje& o) {
         KV_OpisOsoby opis;
         opis.InitByType(1);
         return opisOsoby(w, opis, o.baza);
     },
     nullptr},
    F::derivedNumber<&W::ID>(99999),
};

const Table& table()
{
    static const Table t(rules);
    return t;
}

} // namespace

void KatalogParametrowWidoku(AttributeCatalog& lista, bool wyczysc)
{
    table().FillCatalog(lista, wyczysc);
}

QString TWidok::GetParametrAsText(int id) const
{
    return table().Stored(*this, id);
}

void TWidok::SetParametrFromText(int id, const QString& text)
{
    table().Store(*this, id, text);
}

QString TWidok::GetFieldText(int fieldId, const KVBaza* baza)
{
    return table().Display(*this, fieldId, Opcje{&OpisOsobyRaportu, baza});
}

QString TWidok::GetFieldText(int fieldId, const KV_OpisOsoby& opis, const KVBaza* baza)
{
    return table().Display(*this, fieldId, Opcje{&opis, baza});
}

int TWidok::Compare(TWidok& inny, int fieldId, bool malejaco)
{
    return table().Compare(*this, inny, fieldId, malejaco);
}

QString ParametrWidokuTekst(TWidok& widok, int id, const KV_OpisOsoby* opisSerwisu, const KVBaza* baza)
{
    // Ormaweb's tree pages carry no texts about the view's root person: the
    // root may be a person the publication leaves out.
    if (IsOrmaweb() && (id == 100 || id == 101 || id == 1001))
        return QString();
    // Nor do the website's, while the profile of the run hides the root.
    if (opisSerwisu && opisSerwisu->hideRestricted && (id == 100 || id == 101 || id == 1001)) {
        const TDaneOsoby* korzen = osobaWidoku(widok, baza);
        if (korzen && IsOsobaHidden(*korzen, opisSerwisu->hideLiving))
            return QString();
    }
    return opisSerwisu ? widok.GetFieldText(id, *opisSerwisu, baza) : widok.GetFieldText(id, baza);
}

void TWidok::LoadStoredParametry(const QList<std::pair<QString, QString>>& atrybuty)
{
    static const AttributeCatalog katalog = [] {
        AttributeCatalog k;
        KatalogParametrowWidoku(k, true);
        return k;
    }();
    MarkMissingParametry();
    for (const auto& [nazwa, wartosc] : atrybuty) {
        const int id = katalog.FindId(nazwa, 0);
        if (id != 0)
            SetParametrFromText(id, wartosc);
    }
    FillMissingParametry();
}

QList<std::pair<QString, QString>> TWidok::StoredParametry() const
{
    QList<std::pair<QString, QString>> wynik;
    for (const Rule& r : table().Rules()) {
        if (!r.attribute || !r.stored)
            continue;
        const QString t = r.stored(*this);
        if (!t.isEmpty())
            wynik.append({QString::fromLatin1(r.attribute), t});
    }
    return wynik;
}
