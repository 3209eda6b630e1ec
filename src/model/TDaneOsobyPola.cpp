// Field access of the person record by numeric field id: one table holding,
// for every id, its data-file attribute and stored-text rules, its display
// text and its comparison.

#include "model/TDaneOsoby.h"

#include "foundation/GenTeksty.h"
#include "foundation/KVData.h"
#include "foundation/Soundex.h"
#include "foundation/TextHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "foundation/ValueParsers.h"
#include "model/FieldTable.h"
#include "model/KVBaza.h"
#include "model/PersonTexts.h"
#include "model/TextOrder.h"
#include "model/UnitBuffer.h"

#include <QDate>

namespace {

using P = TDaneOsoby;

// The choices of one display call, filled by position in GetFieldText, so the order of the members
// matters there. Sort keys get no Opcje: a key function works with choices fixed in this file, and
// the order of persons does not depend on how the caller shows them.
struct Opcje
{
    // Read by the AtrValue fields, which pass it to AttributeValueText together with the
    // attribute's name. Display callers choose it; keyByDisplay and AppendSearchText set it to
    // true.
    bool zNazwamiAtrybutow = false;
    // Acts through placeText on the place fields and on the place part of 500 to 530.
    bool miejsceJakoMiejscowosc = false;
    // The person-description format of the names and dates the fields show.
    const KV_OpisOsoby* opis = &OpisOsobyRaportu;
    // The pointers are borrowed for the length of one display call; a rule must not keep them.
    const KVBaza* baza = nullptr; // the records' database; none is the one in use
};

// Persons are sorted by sort keys: a sort computes each person's key once.
using F = FieldRules<P, Opcje, FieldOrdering::Key>;
using Rule = F::Rule;
using Table = F::Table;

// ---- value texts ----------------------------------------------------------------

QString dateText(const KVData& d)
{
    // The first flag false asks for the whole date, where true would give the year alone; the
    // second adds the year ending where the settings want one.
    return d.ToDisplayText(false, true);
}

// A place shown as its town is looked up in the records' database (none:
// the one in use).
QString placeText(const QString& stored, bool asTown, const KVBaza* baza)
{
    // The caller's database goes before the one in use, so records of a second open database are
    // not looked up in the wrong place list. With neither, the stored text is returned before the
    // pointer is used.
    const KVBaza* miejsca = baza ? baza : gBaza;
    if (!asTown || !miejsca)
        return stored;
    return miejsca->GetMiejscowoscMiejsca(true, stored);
}

// The name day is typed as "dd-mm" in a masked box; "  -  " is its empty form.
QString nameDayText(const QString& stored)
{
    // The empty mask has to be caught here: its parts trim to nothing and fail as numbers, so the
    // fallback below would show the bare "  -  ".
    if (stored == QLatin1String("  -  "))
        return QString();
    bool okDay = false;
    bool okMonth = false;
    // The day stands at units 0 and 1, the month at 3 and 4; "24-12" gives 24 and 12. Trimming
    // lets a half-filled part such as "5 " count as 5.
    const int day = TrimBlanksAndControls(stored.mid(0, 2)).toInt(&okDay);
    const int month = TrimBlanksAndControls(stored.mid(3, 2)).toInt(&okMonth);
    if (!okDay || !okMonth)
        return stored;
    // A pair that is no calendar day, such as "31-02", is shown as it was typed, like text that
    // does not parse.
    const QDate date(2000, month, day); // a leap year: 29 February is a name day too
    if (!date.isValid())
        return stored;
    // The setting changes only how a valid day looks: for "05-03" the first pattern gives "5-03",
    // the others the month's short or full name.
    switch (UstawieniaGlobalne::gFormatDatyImienin) {
    case 1:
        return FormatDateTimeText(date, QStringLiteral("d-MM"));
    case 2:
        return FormatDateTimeText(date, QStringLiteral("d MMM"));
    case 3:
        return FormatDateTimeText(date, QStringLiteral("d MMMM"));
    default:
        // Any other setting hides valid name days. Texts that are no date have already been
        // returned above, whatever the setting.
        return QString();
    }
}

// Red lies in the lowest byte, green in the next and blue in the third: 255 is 0x0000FF, 32768 is
// 0x008000 and 16711680 is 0xFF0000. This is the reverse of the common 0xRRGGBB order, so the
// numbers can't be exchanged with such values as they are.
QString colourName(int colour)
{
    switch (colour) {
    case 0:
        return QStringLiteral("BLACK");
    case 255:
        return QStringLiteral("RED");
    case 65535:
        return QStringLiteral("YELLOW");
    case 32768:
        return QStringLiteral("GREEN");
    case 16711680:
        return QStringLiteral("BLUE");
    // The match is exact: 254, one step from red, is already "INNY".
    default:
        return QStringLiteral("INNY");
    }
}

// Pairs each date with the place of the same event. GetDataMiejsceText trims the joined text, so a
// missing date or place leaves no stray blank; a style that shows no date leaves the place alone.
QString dateAndPlace(const P& p, int fieldId, bool asTown, const KV_OpisOsoby& opis, const KVBaza* baza)
{
    switch (fieldId) {
    case 500:
        // Birth is the one event whose date style depends on whether the person is alive, so a
        // format can show less of a living person's birth date.
        return P::GetDataMiejsceText(p.Zmarla ? opis.birthDateDeceased : opis.birthDateLiving, p.Dataur,
                                     placeText(p.Miejsceur, asTown, baza));
    case 510:
        return P::GetDataMiejsceText(opis.deathDateStyle, p.Datazg, placeText(p.Miejscezg, asTown, baza));
    case 520:
        // This event and the next take the style of a deceased person's birth date, not
        // deathDateStyle; changing birthDateDeceased in a format alters 500, 520 and 530 together.
        return P::GetDataMiejsceText(opis.birthDateDeceased, p.Datapoc, placeText(p.Miejscepochowku(), asTown, baza));
    // Reached for 530, the one remaining id for which the table instantiates showDateAndPlace. A
    // new id needs its own case, or it would show Datapog.
    default:
        return P::GetDataMiejsceText(opis.birthDateDeceased, p.Datapog, placeText(p.Miejscepog(), asTown, baza));
    }
}

// Builds a fresh format for each call, so fields 2000 and 10000 look the same whatever format the
// caller passes in Opcje.
KV_OpisOsoby preset(int kind)
{
    KV_OpisOsoby opis;
    opis.InitByType(kind);
    return opis;
}

// ---- comparisons ------------------------------------------------------------------

int dateKey(const KVData& d)
{
    return d.GetSortKey();
}

// Living persons come before deceased persons without a date.
int deathKey(const P& p, const KVData& d)
{
    // With equal date keys a living person's key is 10 lower: if both keys are 0, the living
    // person gets -10 and the deceased 0. The shift applies to every living person, with or
    // without a date.
    return d.GetSortKey() - (p.Zmarla ? 0 : 10);
}

int identifierNumber(const QString& text)
{
    return parseIntBounded(text, 0);
}

// Identifier texts order as numbers when the setting says so.
SortKey identifierKey(const QString& text)
{
    // As texts "10" comes before "9", as numbers after it. The setting is read anew for each key,
    // so it must stay the same during a sort; otherwise number keys and text keys would be
    // compared with each other.
    return UstawieniaGlobalne::IDJakoLiczba ? NumberKey(identifierNumber(text)) : TextKey(text);
}

// ---- rule builders ---------------------------------------------------------------

template <KVData P::*M>
SortKey keyDeath(P& p)
{
    return NumberKey(deathKey(p, p.*M));
}
// A date of death or after it: ordered with the living first.
template <KVData P::*M>
constexpr Rule deathDate(int id, const char* attribute)
{
    // Starts from the ordinary date rule and replaces its key alone, so reading, storing and
    // showing stay those of any other date field.
    Rule r = F::date<M>(id, attribute);
    r.compare = &keyDeath<M>;
    return r;
}

// The table holds plain function pointers, which can carry no data; the member is therefore a
// template argument. Rows 12 and 13 pair this with keyText, so they sort by the stored place even
// when the town is shown.
template <QString P::*M>
QString showPlace(P& p, const Opcje& o)
{
    return placeText(p.*M, o.miejsceJakoMiejscowosc, o.baza);
}

// The same for places kept among the rare texts, chosen by field id instead of by member.
template <int Id>
QString showRarePlace(P& p, const Opcje& o)
{
    return placeText(p.RareText(Id), o.miejsceJakoMiejscowosc, o.baza);
}

// Sorts by what the field shows, with attribute names and with places as stored, always in the
// report format. The call goes back through the table, so the row for Id must have a display
// function. Where that function calls GetDisplayName, as for 420 and 2000, making a key also
// updates the person's UkrytaWOpisie.
template <int Id>
SortKey keyByDisplay(P& p)
{
    return TextKey(P::GetFieldText(&p, Id, true, false));
}

// The date decides first and the place orders persons with equal dates; field 500 uses the keys of
// 7 and 12. The results of GetSortKey are not checked, so both ids must have a key function. For
// 510 to 530 the date key brings along the shift that puts the living first.
template <int DateId, int PlaceId>
SortKey keyDateThenPlace(P& p)
{
    SortKey k;
    P::GetSortKey(&p, DateId, k);
    SortKey place;
    P::GetSortKey(&p, PlaceId, place);
    return k.Append(place);
}

// Dereferences opis, which must therefore not be null; GetFieldText passes the address of a
// reference and the default points at the report format.
template <int Id>
QString showDateAndPlace(P& p, const Opcje& o)
{
    return dateAndPlace(p, Id, o.miejsceJakoMiejscowosc, *o.opis, o.baza);
}

// ---- the rarely filled texts, reached by field id (see TDaneOsoby::RareText)

template <int Id>
QString getRare(const P& p)
{
    return p.RareText(Id);
}
// Gives the text without a copy. This relies on RareText returning a reference: a returned value
// would be gone before the caller could read it. The reference is good only while the record lives
// and the text is not changed.
template <int Id>
const QString& refRare(const P& p)
{
    return p.RareText(Id);
}
// Goes through SetRareText rather than a member, because these texts are reached by id and have no
// member pointer to hand to F::setText.
template <int Id>
void setRare(P& p, const QString& t)
{
    p.SetRareText(Id, t);
}
// The options are unused, but the parameter must stay so that the function fits the display slot
// of a Rule.
template <int Id>
QString showRare(P& p, const Opcje&)
{
    return p.RareText(Id);
}
template <int Id>
SortKey keyRare(P& p)
{
    return TextKey(p.RareText(Id));
}
// A rare text field: stored, shown and ordered as it stands (F::text).
template <int Id>
constexpr Rule rareText(const char* attribute)
{
    // The slots of a Rule, in order: id, attribute, stored text out, stored text in, display text,
    // sort key, reference to the stored text. The rows written out by hand below follow the same
    // order, and many stop before the last slot.
    return {Id, attribute, &getRare<Id>, &setRare<Id>, &showRare<Id>, &keyRare<Id>, &refRare<Id>};
}
// A rare place field: stored and ordered as it stands, shown as a place.
template <int Id>
constexpr Rule rarePlace(const char* attribute)
{
    // Only the display slot differs from rareText, so the order follows the stored place and not
    // the town shown.
    return {Id, attribute, &getRare<Id>, &setRare<Id>, &showRarePlace<Id>, &keyRare<Id>, &refRare<Id>};
}
// A rare text field that is only stored (F::storedText).
template <int Id>
constexpr Rule rareStoredText(const char* attribute)
{
    // The null slots are display and key: the field travels to and from the data file but has
    // nothing to show or sort by.
    return {Id, attribute, &getRare<Id>, &setRare<Id>, nullptr, nullptr, &refRare<Id>};
}

// ---- the table ------------------------------------------------------------------------

constexpr Rule rules[] = {
    // The catalogue, in the attribute order of the data file.
    rareText<P::PolePole1>("Pole1"),
    {P::PoleIdentyfikator, "Identyfikator", &getRare<P::PoleIdentyfikator>, &setRare<P::PoleIdentyfikator>,
     &showRare<P::PoleIdentyfikator>, [](P& p) { return identifierKey(p.Identyfikator()); },
     &refRare<P::PoleIdentyfikator>},
    rareText<P::PoleGrupa>("Grupa"),
    {2, "Nazwisko", &F::getText<&P::Nazwisko>, [](P& p, const QString& t) { p.SetNazwisko(t); },
     [](P& p, const Opcje&) { return FormatNazwisko(p.Nazwisko, true); }, &F::keyText<&P::Nazwisko>},
    {3, "Rodowe", &F::getText<&P::Rodowe>, &F::setText<&P::Rodowe>, [](P& p, const Opcje&) { return GetRodoweText(p); },
     &F::keyText<&P::Rodowe>},
    F::text<&P::ImiePierwsze>(4, "ImiePierwsze"),
    F::text<&P::ImieDrugie>(5, "ImieDrugie"),
    {6, "Plec", &F::getNumber<&P::Plec>, &F::setNumber<&P::Plec, 2>,
     [](P& p, const Opcje&) { return p.GetPlecText(true); }, &F::keyNumber<&P::Plec>},
    {7, "Dataur", &F::getDate<&P::Dataur>, &F::setDate<&P::Dataur>,
     [](P& p, const Opcje&) { return dateText(p.GetDataUrodzenia()); },
     [](P& p) { return NumberKey(dateKey(p.GetDataUrodzenia())); }},
    rareText<P::PoleTytul>("Tytul"),
    rareText<P::PoleSufiks>("Sufiks"),
    {9, "Zmarla", &F::getFlag<&P::Zmarla>, [](P& p, const QString& t) { p.Zmarla = parseIntBounded(t, 0) != 0; },
     &F::showMark<&P::Zmarla>, &F::keyNumber<&P::Zmarla>},
    deathDate<&P::Datazg>(10, "Datazg"),
    deathDate<&P::Datapog>(321, "Datapog"),
    deathDate<&P::Datapoc>(320, "Datapoc"),
    {332, "FormaPoch", &F::getNumber<&P::FormaPoch>, &F::setNumber<&P::FormaPoch, 0>,
     [](P& p, const Opcje&) { return GetRodzajCeremoniiText(2, p.FormaPoch); },
     [](P& p) { return TextKey(GetRodzajCeremoniiText(2, p.FormaPoch)); }},
    {110, "Publikacja", [](const P& p) { return MarkText(!p.Publikacja.isEmpty()); },
     [](P& p, const QString& t) { p.Publikacja = MarkText(parseBool(t)); },
     [](P& p, const Opcje&) { return MarkText(IsOsobaHidden(p)); }, &F::keyText<&P::Publikacja>},
    rareText<P::PoleWoj>("Woj"),
    rareText<P::PolePanstwo>("Panstwo"),
    rareText<P::PoleMiejscowosc>("Miejscowosc"),
    rareText<P::PoleKod>("Kod"),
    rareText<P::PoleUlica>("Ulica"),
    rareText<P::PoleUlicaNumer>("UlicaNumer"),
    F::unordered(rareText<P::PolePoczta>("Poczta")),
    {12, "Miejsceur", &F::getText<&P::Miejsceur>, &F::setText<&P::Miejsceur>, &showPlace<&P::Miejsceur>,
     &F::keyText<&P::Miejsceur>},
    {13, "Miejscezg", &F::getText<&P::Miejscezg>, &F::setText<&P::Miejscezg>, &showPlace<&P::Miejscezg>,
     &F::keyText<&P::Miejscezg>},
    rarePlace<P::PoleMiejscepochowku>("Miejscepochowku"),
    rarePlace<P::PoleMiejscepog>("Miejscepog"),
    rareText<P::PoleTelefon>("Telefon"),
    {P::PoleDataimienin, "Dataimienin", &getRare<P::PoleDataimienin>, &setRare<P::PoleDataimienin>,
     [](P& p, const Opcje&) { return nameDayText(p.Dataimienin()); }, &keyRare<P::PoleDataimienin>,
     &refRare<P::PoleDataimienin>},
    rareText<P::PoleEmail>("Email"),
    rareText<P::PoleWWW>("WWW"),
    rareText<P::PoleZawodwyuczony>("Zawodwyuczony"),
    F::text<&P::Zawodwykonywany>(20, "Zawodwykonywany"),
    rareText<P::PoleObecnystatus>("Obecnystatus"),
    rareText<P::PoleWyksztalcenie>("Wyksztalcenie"),
    rareText<P::PoleGrupaKrwi>("GrupaKrwi"),
    rareText<P::PoleZainteresowania>("Zainteresowania"),
    rareText<P::PolePole2>("Pole2"),
    rareText<P::PolePole3>("Pole3"),
    rareText<P::PolePole4>("Pole4"),
    rareText<P::PoleOpiszgonu>("Opiszgonu"),
    {P::PolePrzyczynazgonu, "Przyczynazgonu", &getRare<P::PolePrzyczynazgonu>,
     [](P& p, const QString& t) {
         // The raw text must be in the record first, because GetPrzyczynaZgonuText takes no
         // argument and works on the record. Its result then replaces the raw text, so what is
         // read back later may differ from what was stored.
         p.SetRareText(P::PolePrzyczynazgonu, t);
         p.SetRareText(P::PolePrzyczynazgonu, p.GetPrzyczynaZgonuText());
     },
     [](P& p, const Opcje&) { return p.Zmarla ? p.Przyczynazgonu() : QString(); }, &keyRare<P::PolePrzyczynazgonu>,
     &refRare<P::PolePrzyczynazgonu>},
    rareText<P::PoleTelefon2>("Telefon2"),
    rareText<P::PoleEMail2>("EMail2"),
    rareText<P::PoleNick>("Nick"),
    {36, "Danekompletne", &F::getFlag<&P::Danekompletne>, &F::setYesFlag<&P::Danekompletne>,
     &F::showMark<&P::Danekompletne>, &F::keyNumber<&P::Danekompletne>},
    F::stamp<&P::Datawstawienia>(37, "Datawstawienia."),
    F::stamp<&P::Dataaktualizacji>(38, "Dataaktualizacji"),
    F::number<&P::IdZdjecieDomyslne, -1>(42, "IdZdjecieDomyslne"),
    rareStoredText<P::PoleO1>("O1"),
    rareStoredText<P::PoleO2>("O2"),
    rareStoredText<P::PoleO3>("O3"),
    rareStoredText<P::PoleO4>("O4"),
    rareStoredText<P::PoleO5>("O5"),
    rareStoredText<P::PoleO6>("O6"),
    rareStoredText<P::PoleO7>("O7"),
    rareStoredText<P::PoleO1P>("O1P"),
    rareStoredText<P::PoleO2P>("O2P"),
    rareStoredText<P::PoleO3P>("O3P"),
    rareStoredText<P::PoleO4P>("O4P"),
    rareStoredText<P::PoleO5P>("O5P"),
    rareStoredText<P::PoleO6P>("O6P"),
    rareStoredText<P::PoleO7P>("O7P"),
    rareStoredText<P::PoleO1Tekst>("O1Tekst"),
    rareStoredText<P::PoleO2Tekst>("O2Tekst"),
    rareStoredText<P::PoleO3Tekst>("O3Tekst"),
    rareStoredText<P::PoleO4Tekst>("O4Tekst"),
    rareStoredText<P::PoleO5Tekst>("O5Tekst"),
    rareStoredText<P::PoleO6Tekst>("O6Tekst"),
    rareStoredText<P::PoleO7Tekst>("O7Tekst"),
    F::text<&P::Notatki>(80, "Notatki"),
    F::unordered(rareText<P::PoleOpisWidok>("OpisWidok")),
    rareText<P::PoleNar>("Nar"),
    rareText<P::PoleRel>("Rel"),
    rareText<P::PoleRelC>("RelC"),
    F::date<&P::DataChrztu>(300, "DataChrztu"),
    rareText<P::PoleMiejsceChrztu>("MiejsceChrztu"),
    {302, "IdMatkaCh", &F::getNumber<&P::IdMatkaCh>,
     [](P& p, const QString& t) {
         // The id and the person pointer belong together: whoever changes one here must reset the
         // other.
         p.IdMatkaCh = parseIntBounded(t, -1);
         p.MatkaChOsoba = nullptr; // looked up again with the new id
     },
     [](P& p, const Opcje& o) { return p.GetMatkaChrzestnaLink(*o.opis, o.baza); },
     [](P& p) { return TextKey(p.GetMatkaChrzestnaLink(OpisOsobyRaportu)); }},
    {303, "IdOjciecCh", &F::getNumber<&P::IdOjciecCh>,
     [](P& p, const QString& t) {
         p.IdOjciecCh = parseIntBounded(t, -1);
         // Left in place, the pointer would go on standing for the godfather of the former id.
         p.OjciecChOsoba = nullptr;
     },
     [](P& p, const Opcje& o) { return p.GetOjciecChrzestnyLink(*o.opis, o.baza); },
     [](P& p) { return TextKey(p.GetOjciecChrzestnyLink(OpisOsobyRaportu)); }},
    rareStoredText<P::PoleMatkaCh>("MatkaCh"),
    rareStoredText<P::PoleOjciecCh>("OjciecCh"),
    {333, "Rocznice", &F::getNumber<&P::Rocznice>, &F::setYesFlag<&P::Rocznice>, &F::showMark<&P::Rocznice>,
     &F::keyNumber<&P::Rocznice>},
    {340, "BezCh", &F::getFlag<&P::BezCh>, &F::setYesFlag<&P::BezCh>, &F::showMark<&P::BezCh>,
     &F::keyNumber<&P::BezCh>},
    {341, "BezWsp", &F::getFlag<&P::BezWsp>, &F::setYesFlag<&P::BezWsp>, &F::showMark<&P::BezWsp>,
     &F::keyNumber<&P::BezWsp>},
    F::unordered(rareText<P::PoleAtrName1>("AtrName1")),
    {P::PoleAtrValue1, "AtrValue1", &getRare<P::PoleAtrValue1>, &setRare<P::PoleAtrValue1>,
     [](P& p, const Opcje& o) { return AttributeValueText(p.AtrName1(), p.AtrValue1(), o.zNazwamiAtrybutow); },
     &keyByDisplay<411>, &refRare<P::PoleAtrValue1>},
    F::unordered(rareText<P::PoleAtrName2>("AtrName2")),
    {P::PoleAtrValue2, "AtrValue2", &getRare<P::PoleAtrValue2>, &setRare<P::PoleAtrValue2>,
     [](P& p, const Opcje& o) { return AttributeValueText(p.AtrName2(), p.AtrValue2(), o.zNazwamiAtrybutow); },
     &keyByDisplay<413>, &refRare<P::PoleAtrValue2>},
    F::unordered(rareText<P::PoleAtrName3>("AtrName3")),
    {P::PoleAtrValue3, "AtrValue3", &getRare<P::PoleAtrValue3>, &setRare<P::PoleAtrValue3>,
     [](P& p, const Opcje& o) { return AttributeValueText(p.AtrName3(), p.AtrValue3(), o.zNazwamiAtrybutow); },
     &keyByDisplay<415>, &refRare<P::PoleAtrValue3>},
    F::unordered(rareText<P::PoleAtrName4>("AtrName4")),
    {P::PoleAtrValue4, "AtrValue4", &getRare<P::PoleAtrValue4>, &setRare<P::PoleAtrValue4>,
     [](P& p, const Opcje& o) { return AttributeValueText(p.AtrName4(), p.AtrValue4(), o.zNazwamiAtrybutow); },
     &keyByDisplay<417>, &refRare<P::PoleAtrValue4>},
    {1000, "SelectColor", &F::getNumber<&P::SelectColor>, &F::setNumber<&P::SelectColor, 0>,
     [](P& p, const Opcje&) { return p.SelectColor != 0 ? QStringLiteral("SELECT") : QStringLiteral("BLACK"); },
     nullptr},

    // Values without an attribute: derived, composed or looked up.
    {8, nullptr, [](const P& p) { return p.GetWiekLatText(); }, nullptr,
     [](P& p, const Opcje&) {
         // Nieznany marks an unknown age and must not be shown as a number. The key below uses the
         // age as it is, so persons of unknown age sort together at the place of that value.
         const int wiek = p.GetWiek();
         return wiek == P::Nieznany ? QString() : QString::number(wiek);
     },
     [](P& p) { return NumberKey(p.GetWiek()); }},
    {100, nullptr, nullptr, nullptr,
     [](P& p, const Opcje&) { return Soundex(TrimBlanksAndControls(FormatNazwisko(p.Nazwisko, true)), 4); },
     [](P& p) { return TextKey(Soundex(TrimBlanksAndControls(p.Nazwisko), 4)); }},
    F::derivedCount<&P::Zwiazki>(141),
    F::derivedText<&P::ImieOjca>(310),
    F::derivedText<&P::ImieMatki>(311),
    F::derivedText<&P::NazwiskoMatki>(312),
    F::derivedText<&P::ZnakZodiaku>(313),
    {315, nullptr, nullptr, nullptr, [](P& p, const Opcje&) { return CountText(p.LiczbaPrzodkow); },
     &F::keyNumber<&P::LiczbaPrzodkow>},
    {316, nullptr, nullptr, nullptr, [](P& p, const Opcje&) { return CountText(p.LiczbaPotomkow); },
     &F::keyNumber<&P::LiczbaPotomkow>},
    {420, nullptr, nullptr, nullptr, [](P& p, const Opcje& o) { return p.GetDisplayName(*o.opis); },
     &keyByDisplay<420>},
    {430, nullptr, nullptr, nullptr,
     [](P& p, const Opcje& o) { return CountText(p.GetMultimediaCount(false, o.baza)); },
     [](P& p) { return NumberKey(p.GetMultimediaCount(false)); }},
    {441, nullptr, nullptr, nullptr, [](P& p, const Opcje&) { return GetUlicaText(p, 3); },
     [](P& p) { return TextKey(GetUlicaText(p, 3)); }},
    {450, nullptr, nullptr, nullptr,
     [](P& p, const Opcje&) {
         // The comma is replaced after joining: "12,15" becomes "12 | 15". Sorting ignores all but
         // the first id and gives a person without unions -1.
         return IdListToCommaText(p.Zwiazki, true).replace(QLatin1Char(','), QStringLiteral(" | "));
     },
     [](P& p) { return NumberKey(p.Zwiazki.isEmpty() ? -1 : p.Zwiazki.first()); }},
    {460, nullptr, nullptr, nullptr, [](P& p, const Opcje& o) { return p.GetWspolmalzonekText(2, *o.opis, o.baza); },
     [](P& p) { return TextKey(p.GetWspolmalzonekText(2, OpisOsobyRaportu)); }},
    {461, nullptr, nullptr, nullptr, [](P& p, const Opcje& o) { return p.GetWspolmalzonekText(1, *o.opis, o.baza); },
     [](P& p) { return TextKey(p.GetWspolmalzonekText(1, OpisOsobyRaportu)); }},
    {462, nullptr, nullptr, nullptr, [](P& p, const Opcje& o) { return p.GetWspolmalzonekText(3, *o.opis, o.baza); },
     [](P& p) { return TextKey(p.GetWspolmalzonekText(3, OpisOsobyRaportu)); }},
    {470, nullptr, nullptr, nullptr, [](P& p, const Opcje&) { return GetGQIText(p, false, false); },
     [](P& p) { return NumberKey(ComputeGQI(p)); }},
    {480, nullptr, nullptr, nullptr, [](P& p, const Opcje&) { return CountText(p.NumerZnacznika); },
     &F::keyNumber<&P::NumerZnacznika>},
    {500, nullptr, nullptr, nullptr, &showDateAndPlace<500>, &keyDateThenPlace<7, 12>},
    {510, nullptr, nullptr, nullptr, &showDateAndPlace<510>, &keyDateThenPlace<10, 13>},
    {520, nullptr, nullptr, nullptr, &showDateAndPlace<520>, &keyDateThenPlace<320, 14>},
    {530, nullptr, nullptr, nullptr, &showDateAndPlace<530>, &keyDateThenPlace<321, 322>},
    {1001, nullptr, nullptr, nullptr, [](P& p, const Opcje&) { return colourName(p.SelectColor); }, nullptr},
    {1002, nullptr, nullptr, nullptr, [](P& p, const Opcje&) { return QString::number(p.SelectColor); }, nullptr},
    {2000, nullptr, nullptr, nullptr, [](P& p, const Opcje&) { return p.GetDisplayName(preset(2)); },
     &keyByDisplay<2000>},
    {10000, nullptr, nullptr, nullptr, [](P& p, const Opcje&) { return p.GetDisplayName(preset(100)); }, nullptr},
    {10100, nullptr, nullptr, nullptr, [](P& p, const Opcje&) { return GetOsobaIdText(p, false); },
     [](P& p) { return identifierKey(GetOsobaIdText(p, false)); }},
    F::derivedNumber<&P::Id>(99999),
    {310311, nullptr, nullptr, nullptr,
     [](P& p, const Opcje&) { return JoinTextTrim(p.ImieOjca, QStringLiteral(", "), p.ImieMatki); },
     &keyByDisplay<310311>},
};

// Built once, at the first call, which C++ makes safe between threads, and constant from then on.
// Being local to the function, it is also ready for callers that run during static initialisation.
const Table& table()
{
    static const Table t(rules);
    return t;
}

} // namespace

// The catalogue comes from the same rows that read and store the fields, so an attribute added to
// the table needs no second list.
void TDaneOsoby::FillAttributeCatalog(AttributeCatalog& lista, bool wyczysc)
{
    table().FillCatalog(lista, wyczysc);
}

// Gives the data-file form of a field, not the text shown to the user; for that see GetFieldText.
// Dataimienin, for example, is stored as "05-03" and may be shown as "5-03".
QString TDaneOsoby::GetAttributeText(int fieldId) const
{
    return table().Stored(*this, fieldId);
}

// The change is counted in the database in use, whichever one the person came from;
// SetAttributeTextAt lets the caller name it instead. The lambda holds references to this call's
// arguments, so it may be used only until StoreCounted returns.
void TDaneOsoby::SetAttributeText(int fieldId, const QString& text)
{
    table().StoreCounted(gBaza, *this, fieldId, text, [&] { return GetAttributeText(fieldId); });
}

// The position counts along the table and is not a field id. The result may refer to the record's
// own text or to scratch, so both must outlive it and stay unchanged while it is read.
const QString& TDaneOsoby::GetAttributeTextAt(int position, QString& scratch) const
{
    return table().StoredAt(*this, position, scratch);
}

// The position has the same meaning as in GetAttributeTextAt, so moving a row in the table moves
// the field for both.
void TDaneOsoby::SetAttributeTextAt(int position, const QString& text, KVBaza* licznikZmian)
{
    table().StoreCountedAt(licznikZmian, *this, position, text);
}

// The form for callers without a format of their own: names and dates follow the report format,
// the same one the sort keys use.
QString TDaneOsoby::GetFieldText(TDaneOsoby* osoba, int fieldId, bool zNazwamiAtrybutow, bool miejsceJakoMiejscowosc,
                                 const KVBaza* baza)
{
    return GetFieldText(osoba, fieldId, zNazwamiAtrybutow, miejsceJakoMiejscowosc, OpisOsobyRaportu, baza);
}

// The person is not const because showing a field can write to the record: the display names set
// UkrytaWOpisie.
QString TDaneOsoby::GetFieldText(TDaneOsoby* osoba, int fieldId, bool zNazwamiAtrybutow, bool miejsceJakoMiejscowosc,
                                 const KV_OpisOsoby& opis, const KVBaza* baza)
{
    // A null person gives an empty text, so callers may pass the result of a failed lookup.
    if (!osoba)
        return QString();
    return table().Display(*osoba, fieldId, Opcje{zNazwamiAtrybutow, miejsceJakoMiejscowosc, &opis, baza});
}

// Writes the person's searchable text straight into the buffer, behind whatever is there already.
void TDaneOsoby::AppendSearchText(int fieldId, UnitBuffer& out)
{
    // For field 10000 this avoids building a QString per person. AppendTaggedName refuses before
    // it writes anything, so after false the buffer is unchanged and the ordinary way below cannot
    // double the text. It refuses a hidden person, a format without fieldList and a separator that
    // is not one plain sign.
    if (fieldId == 10000 && AppendTaggedName(preset(100), false, out)) {
        // AppendTaggedName is const and can't set the flag itself; without this line a mark left
        // by an earlier hidden name would remain. On the ordinary way GetDisplayName sets it.
        UkrytaWOpisie = false; // as GetDisplayName marks a name shown
        return;
    }
    // Attribute names are included, so a search can match them as well as the values; places are
    // searched as stored, not as towns.
    out.Put(GetFieldText(this, fieldId, true, false));
}

// A null on either side counts as equal, in both directions of sorting.
int TDaneOsoby::Compare(TDaneOsoby* a, TDaneOsoby* b, int fieldId, bool malejaco)
{
    if (!a || !b)
        return 0;
    return table().Compare(*a, *b, fieldId, malejaco);
}

// Makes the key once per person for a sort, in place of a Compare call for each pair. A null
// person gives false and leaves key untouched.
bool TDaneOsoby::GetSortKey(TDaneOsoby* osoba, int fieldId, SortKey& key)
{
    return osoba && table().Key(*osoba, fieldId, key);
}
