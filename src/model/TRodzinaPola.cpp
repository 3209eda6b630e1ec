// Field access of the union record by numeric field id (one table of stored
// texts, display texts and comparisons), and what a union shows beyond its
// stored fields: duration, ages at the wedding, the wedding ceremony, the end
// date and the spouses' names.

#include "model/TRodzina.h"

#include "foundation/Clock.h"
#include "foundation/DateHelpers.h"
#include "foundation/DayNumber.h"
#include "foundation/GenTeksty.h"
#include "foundation/TextHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "foundation/ValueParsers.h"
#include "model/FieldTable.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TextOrder.h"
#include "model/UnitBuffer.h"

#include <QDateTime>

#include <algorithm>

namespace {

using R = TRodzina;

// Passed through the table to every display function. Only the rows of 181 and 183 read it; the
// others ignore it.
struct Opcje
{
    bool zNazwamiAtrybutow = false;
};

// Unions are sorted by sort keys: a sort computes each union's key once.
using F = FieldRules<R, Opcje, FieldOrdering::Key>;
using Rule = F::Rule;
using Table = F::Table;

QString dateText(const KVData& d)
{
    return d.ToDisplayText(false, false);
}

QString colourName(int colour)
{
    // Red is in the low byte: 255 is 0x0000FF, 65535 is 0x00FFFF (red and green, so yellow) and
    // 16711680 is 0xFF0000, blue. Only these exact values have a name; a slightly different shade
    // gives "INNY".
    switch (colour) {
    case 0:
        return QStringLiteral("BLACK");
    case 255:
        return QStringLiteral("RED");
    case 32768:
        return QStringLiteral("GREEN");
    case 65535:
        return QStringLiteral("YELLOW");
    case 16711680:
        return QStringLiteral("BLUE");
    default:
        return QStringLiteral("INNY");
    }
}

KV_OpisOsoby preset(int kind, bool surnameFirst)
{
    KV_OpisOsoby opis;
    // The preset is loaded first so that it cannot overwrite the flag set below. Passing false
    // keeps whatever order the preset itself chose.
    opis.InitByType(kind);
    if (surnameFirst)
        opis.surnameFirst = true;
    return opis;
}

// The words text (10000): the husband's and the wife's tagged forms with a
// blank between, each written straight in where it can be.
void appendSpousesWords(const TRodzina& r, UnitBuffer& out)
{
    const KV_OpisOsoby opis = preset(100, false);
    // A false result from AppendTaggedName, or no linked person, leads to the ordinary name text
    // instead. A missing spouse thus still adds a word, "N.N", and the blank between the two is
    // written in every case.
    if (!r.MazOsoba || !r.MazOsoba->AppendTaggedName(opis, false, out))
        out.Put(r.GetMazName(&opis));
    out.Put(u' ');
    if (!r.ZonaOsoba || !r.ZonaOsoba->AppendTaggedName(opis, false, out))
        out.Put(r.GetZonaName(&opis));
}

// Identifier texts order as numbers; a text that is no whole number counts 0.
int idNumber(const QString& text)
{
    return parseIntBounded(text, 0);
}

SortKey idTextKey(const QString& text, bool asNumber)
{
    // As numbers, 9 comes before 10, and texts that are no whole number share the key 0. Both
    // kinds of key must not mix within one sort, so the choice depends on a setting and not on the
    // text.
    return asNumber ? NumberKey(idNumber(text)) : TextKey(text);
}

// ---- rule builders ---------------------------------------------------------------

template <int R::*M>
QString showMarkIfOne(R& r, const Opcje&)
{
    // Only the exact value 1 gives a mark; any other stored number reads as not set.
    return MarkText(r.*M == 1);
}
template <int R::*M>
QString showYears(R& r, const Opcje&)
{
    return YearsToText(r.*M, false);
}

// An id that is only stored. Union numbers are read as far as they go, so a
// damaged id keeps its leading digits rather than becoming "none".
template <auto M, int Default>
constexpr Rule storedNumber(int id, const char* attribute)
{
    // The two null entries are the display and the sort key: such an id can be read and stored by
    // its attribute but has no display text or order of its own.
    return {id, attribute, &F::getNumber<M>, &F::setLeadingNumber<M, Default>, nullptr, nullptr};
}

// Ceremony fields: the name, date and place of ceremony #1 or #2.
template <TCeremonial R::*C>
using Ceremony = FieldRules<R, Opcje, FieldOrdering::Key, MemberOfMember<C>>;

// Sorts by what GetName returns, not by the stored NazwaCeremonii, which is why ceremonyName
// replaces the key that the general text rule sets up.
template <TCeremonial R::*C>
SortKey keyCeremonyName(R& r)
{
    return TextKey((r.*C).GetName(false));
}
template <TCeremonial R::*C>
QString showCeremonyDate(R& r, const Opcje&)
{
    return dateText((r.*C).DataCeremonii);
}
template <TCeremonial R::*C>
constexpr Rule ceremonyName(int id, const char* attribute)
{
    // The rule is built by the general text builder for a field inside the ceremony; only its
    // ordering is then changed, so reading and storing stay as for any other text.
    Rule rule = Ceremony<C>::template text<&TCeremonial::NazwaCeremonii>(id, attribute);
    rule.compare = &keyCeremonyName<C>;
    return rule;
}
template <TCeremonial R::*C>
constexpr Rule ceremonyDate(int id, const char* attribute)
{
    // Only the display is replaced, by the same dateText form that the other dates of the union
    // use. Ordering stays with the general date rule.
    Rule rule = Ceremony<C>::template date<&TCeremonial::DataCeremonii>(id, attribute);
    rule.display = &showCeremonyDate<C>;
    return rule;
}
template <TCeremonial R::*C>
constexpr Rule ceremonyPlace(int id, const char* attribute)
{
    return Ceremony<C>::template text<&TCeremonial::MiejsceCeremonii>(id, attribute);
}

// Goes back through GetFieldText, and so through table(), to sort by the text the user sees. That
// works only because the table stores a pointer to this function: calling it while the table is
// still being built would enter the static's initialisation again.
template <int Id>
SortKey keyByDisplay(R& r)
{
    return TextKey(r.GetFieldText(Id, true));
}

// The spouse and the person's field are template arguments because a rule holds a plain function
// pointer, which cannot carry captured values.
template <bool Maz, int PersonField>
QString showSpouseField(R& r, const Opcje&)
{
    return r.GetSpouseFieldText(Maz, PersonField);
}

// ---- the table ------------------------------------------------------------------------

const Table& table()
{
    // Built on the first call and shared by all unions afterwards. The rows hold functions and no
    // data of a union, so settings such as IDJakoLiczba are read when a key is computed, not when
    // the table is made.
    static const Table t{
        // The catalogue, in the attribute order of the data file.
        {1, "Maz", &F::getNumber<&R::Maz>, &F::setLeadingNumber<&R::Maz, -1>,
         [](R& r, const Opcje&) { return r.GetMazName(&OpisOsobyRaportu); }, &keyByDisplay<1>},
        {2, "Zona", &F::getNumber<&R::Zona>, &F::setLeadingNumber<&R::Zona, -1>,
         [](R& r, const Opcje&) { return r.GetZonaName(&OpisOsobyRaportu); }, &keyByDisplay<2>},
        F::text<&R::Opis>(7, "Opis"),
        {101, "USERID", &F::getText<&R::USERID>, &F::setText<&R::USERID>, &F::showText<&R::USERID>,
         [](R& r) { return idTextKey(r.USERID, UstawieniaGlobalne::IDJakoLiczba); }},
        F::text<&R::GRUPA>(102, "GRUPA"),
        {19, "TYPE_F", &F::getNumber<&R::TYPE_F>, &F::setLeadingNumber<&R::TYPE_F, 1>,
         [](R& r, const Opcje&) { return r.GetTypText(); }, &F::keyNumber<&R::TYPE_F>},
        ceremonyName<&R::Ceremonia1>(20, "SK_N"),
        ceremonyDate<&R::Ceremonia1>(21, "SK_D"),
        ceremonyPlace<&R::Ceremonia1>(22, "SK_P"),
        {30, "ENGA", &F::getNumber<&R::ENGA>, &F::setLeadingNumber<&R::ENGA, 0>, &showMarkIfOne<&R::ENGA>,
         &F::keyNumber<&R::ENGA>},
        {31, "ENGA_D", &F::getDate<&R::ENGA_D>, &F::setDate<&R::ENGA_D>,
         [](R& r, const Opcje&) { return r.ENGA == 1 ? dateText(r.ENGA_D) : QString(); }, &F::keyDate<&R::ENGA_D>},
        {32, "ENGA_P", &F::getText<&R::ENGA_P>, &F::setText<&R::ENGA_P>,
         [](R& r, const Opcje&) { return r.ENGA == 1 ? r.ENGA_P : QString(); }, &F::keyText<&R::ENGA_P>},
        {40, "END", &F::getNumber<&R::END>, &F::setLeadingNumber<&R::END, 0>,
         [](R& r, const Opcje&) { return r.GetStatusText(2); }, [](R& r) { return TextKey(r.GetStatusText(2)); }},
        {41, "END_D", &F::getDate<&R::END_D>, &F::setDate<&R::END_D>,
         [](R& r, const Opcje&) {
             // The date shown can differ from the stored END_D: without an end of its own, the
             // union shows a spouse's death date. The "?" tells an end with no known date from a
             // union that still lasts, which shows nothing.
             const QString t = dateText(r.GetDataZakonczenia());
             if (t.isEmpty() && (r.END != 0 || r.IsAnySpouseDeceased()))
                 return QStringLiteral("?");
             return t;
         },
         [](R& r) { return NumberKey(r.GetDataZakonczenia().GetSortKey()); }},
        {42, "END_P", &F::getText<&R::END_P>, &F::setText<&R::END_P>,
         [](R& r, const Opcje&) { return r.END != 0 ? r.END_P : QString(); }, &F::keyText<&R::END_P>},
        ceremonyName<&R::Ceremonia2>(50, "SC_N"),
        ceremonyDate<&R::Ceremonia2>(51, "SC_D"),
        ceremonyPlace<&R::Ceremonia2>(52, "SC_P"),
        {10, "DaneKompletne", &F::getNumber<&R::DaneKompletne>, &F::setLeadingYesFlag<&R::DaneKompletne>,
         &showMarkIfOne<&R::DaneKompletne>, &F::keyNumber<&R::DaneKompletne>},
        F::stamp<&R::DataWstawienia>(11, "DataWstawienia"),
        F::stamp<&R::DataAktualizacji>(12, "DataAktualizacji"),
        storedNumber<&R::IdZdjecieDom, -1>(14, "IdZdjecieDom"),
        F::text<&R::Notatki>(80, "Notatki"),
        {120, "DaneZa", &F::getNumber<&R::DaneZa>, &F::setLeadingYesFlag<&R::DaneZa>, &showMarkIfOne<&R::DaneZa>,
         &F::keyNumber<&R::DaneZa>},
        {130, "BezCh", &F::getNumber<&R::BezCh>, &F::setLeadingYesFlag<&R::BezCh>, &showMarkIfOne<&R::BezCh>,
         &F::keyNumber<&R::BezCh>},
        storedNumber<&R::SwMID, -1>(140, "SwMID"),
        storedNumber<&R::SwZID, -1>(141, "SwZID"),
        F::text<&R::SwMTXT>(142, "SwMTXT"),
        F::text<&R::SwZTXT>(143, "SwZTXT"),
        {160, "MName", &F::getText<&R::MName>, &F::setText<&R::MName>,
         [](R& r, const Opcje&) { return r.MName.isEmpty() ? r.GetSpouseFieldText(true, 2) : r.MName; },
         &keyByDisplay<160>},
        {161, "ZName", &F::getText<&R::ZName>, &F::setText<&R::ZName>,
         [](R& r, const Opcje&) { return r.ZName.isEmpty() ? r.GetSpouseFieldText(false, 2) : r.ZName; },
         &keyByDisplay<161>},
        F::unordered(F::text<&R::Atr1N>(180, "Atr1N")),
        {181, "Atr1V", &F::getText<&R::Atr1V>, &F::setText<&R::Atr1V>,
         [](R& r, const Opcje& o) { return AttributeValueText(r.Atr1N, r.Atr1V, o.zNazwamiAtrybutow); },
         &keyByDisplay<181>},
        F::unordered(F::text<&R::Atr2N>(182, "Atr2N")),
        {183, "Atr2V", &F::getText<&R::Atr2V>, &F::setText<&R::Atr2V>,
         [](R& r, const Opcje& o) { return AttributeValueText(r.Atr2N, r.Atr2V, o.zNazwamiAtrybutow); },
         &keyByDisplay<183>},
        {1000, "SelectColor", &F::getNumber<&R::SelectColor>, &F::setLeadingNumber<&R::SelectColor, 0>,
         [](R& r, const Opcje&) { return r.SelectColor != 0 ? QStringLiteral("SELECT") : QStringLiteral("BLACK"); },
         nullptr},

        // Values without an attribute.
        {3, nullptr, nullptr, nullptr, [](R& r, const Opcje&) { return CountText(r.GetDzieckoCount()); },
         [](R& r) { return NumberKey(r.GetDzieckoCount()); }},
        {103, nullptr, nullptr, nullptr, &showSpouseField<true, 102>,
         [](R& r) { return TextKey(r.GetSpouseFieldText(true, 102)); }},
        {104, nullptr, nullptr, nullptr, &showSpouseField<false, 102>,
         [](R& r) { return TextKey(r.GetSpouseFieldText(false, 102)); }},
        {110, nullptr, nullptr, nullptr, &showYears<&R::CzasTrwania>, &F::keyNumber<&R::CzasTrwania>},
        {111, nullptr, nullptr, nullptr, &showYears<&R::WiekMeza>, &F::keyNumber<&R::WiekMeza>},
        {112, nullptr, nullptr, nullptr, &showYears<&R::WiekZony>, &F::keyNumber<&R::WiekZony>},
        {113, nullptr, nullptr, nullptr, [](R& r, const Opcje&) { return YearsToText(r.RoznicaWieku, true); },
         &F::keyNumber<&R::RoznicaWieku>},
        F::derivedCount<&R::Zdjecia>(150),
        {170, nullptr, nullptr, nullptr, &showSpouseField<true, 10100>,
         [](R& r) {
             // Numeric order applies when IDJakoLiczba is on or ShowUserIDZamiastSystemID is off.
             // Text order is left for the one remaining case, user ids shown and not treated as
             // numbers. Field 171 must keep the same condition so both spouses' columns sort
             // alike.
             return idTextKey(r.GetSpouseFieldText(true, 10100),
                              UstawieniaGlobalne::IDJakoLiczba || !UstawieniaGlobalne::ShowUserIDZamiastSystemID);
         }},
        {171, nullptr, nullptr, nullptr, &showSpouseField<false, 10100>,
         [](R& r) {
             return idTextKey(r.GetSpouseFieldText(false, 10100),
                              UstawieniaGlobalne::IDJakoLiczba || !UstawieniaGlobalne::ShowUserIDZamiastSystemID);
         }},
        {1001, nullptr, nullptr, nullptr, [](R& r, const Opcje&) { return colourName(r.SelectColor); }, nullptr},
        {1002, nullptr, nullptr, nullptr, [](R& r, const Opcje&) { return QString::number(r.SelectColor); }, nullptr},
        {2151, nullptr, nullptr, nullptr, [](R& r, const Opcje&) { return dateText(r.GetDataSlubu()); },
         [](R& r) { return NumberKey(r.GetDataSlubu().GetSortKey()); }},
        {10000, nullptr, nullptr, nullptr,
         [](R& r, const Opcje&) {
             // toString copies the text out, since the view would point into a buffer that ends
             // with this function.
             UnitBuffer words;
             appendSpousesWords(r, words);
             return words.View().toString();
         },
         nullptr},
        {10100, nullptr, nullptr, nullptr, [](R& r, const Opcje&) { return r.GetIdText(false); },
         [](R& r) { return idTextKey(r.GetIdText(false), UstawieniaGlobalne::IDJakoLiczba); }},
        {19999, nullptr, nullptr, nullptr,
         [](R& r, const Opcje&) {
             // Surname first, so that ordering by the displayed text groups the husbands by
             // surname. Field 29999 does the same for the wives.
             const KV_OpisOsoby opis = preset(10, true);
             return r.GetMazName(&opis);
         },
         &keyByDisplay<19999>},
        {29999, nullptr, nullptr, nullptr,
         [](R& r, const Opcje&) {
             const KV_OpisOsoby opis = preset(10, true);
             return r.GetZonaName(&opis);
         },
         &keyByDisplay<29999>},
        F::derivedNumber<&R::ID>(99999),
    };
    return t;
}

// Midnight of the current day, so that the time of day cannot affect a duration that runs until
// now.
QDateTime today()
{
    return QDateTime(Clock::Today(), QTime(0, 0), Qt::UTC); // a wall-clock bound, as the dates' own
}

// Months and days are computed as well but dropped, so a started year does not count: from late
// 2000 to early 2020 gives 19.
int wholeYears(const QDateTime& from, const QDateTime& to)
{
    int y = 0;
    int m = 0;
    int d = 0;
    DateDifferenceYMD(DateTimeToDayNumber(from), DateTimeToDayNumber(to), y, m, d);
    return y;
}

} // namespace

// ---- fields by id ------------------------------------------------------------------------

void TRodzina::FillAttributeCatalog(AttributeCatalog& lista, bool wyczysc)
{
    table().FillCatalog(lista, wyczysc);
}

QString TRodzina::GetAttributeText(int fieldId) const
{
    // Gives the stored form of the field, not what is shown: for field 1 that is the husband's
    // number, while GetFieldText gives his name.
    return table().Stored(*this, fieldId);
}

void TRodzina::SetAttributeText(int fieldId, const QString& text)
{
    // Here the change is counted in gBaza, whereas SetAttributeTextAt lets its caller name the
    // base. The lambda lets the table read this field's stored text for itself.
    table().StoreCounted(gBaza, *this, fieldId, text, [&] { return GetAttributeText(fieldId); });
}

const QString& TRodzina::GetAttributeTextAt(int position, QString& scratch) const
{
    // The result may refer to the union's own text or to scratch, so use it only while both exist
    // and neither has been changed.
    return table().StoredAt(*this, position, scratch);
}

void TRodzina::SetAttributeTextAt(int position, const QString& text, KVBaza* licznikZmian)
{
    table().StoreCountedAt(licznikZmian, *this, position, text);
}

QString TRodzina::GetFieldText(int fieldId, bool zNazwamiAtrybutow)
{
    // Derived values such as the duration are shown as last computed: nothing here calls
    // ComputeDurationAndAges.
    return table().Display(*this, fieldId, Opcje{zNazwamiAtrybutow});
}

void TRodzina::AppendSearchText(int fieldId, UnitBuffer& out)
{
    // Same text as field 10000 gives through the table, but written straight into the caller's
    // buffer instead of through a temporary string. Both use appendSpousesWords, so search and
    // display cannot drift apart.
    if (fieldId == 10000)
        appendSpousesWords(*this, out);
    else
        out.Put(GetFieldText(fieldId, true));
}

int TRodzina::Compare(TRodzina& inny, int fieldId, bool malejaco)
{
    // Uses the same rules as GetSortKey, so changing a row's key function changes both the
    // pairwise comparison and sorting by keys.
    return table().Compare(*this, inny, fieldId, malejaco);
}

bool TRodzina::GetSortKey(int fieldId, SortKey& key)
{
    // The key is filled for fields that have an ordering. Rows with a null last entry, such as
    // 1000 or 10000, define none, so check the result before using the key.
    return table().Key(*this, fieldId, key);
}

// ---- wedding, end and names ---------------------------------------------------------------

const TCeremonial& TRodzina::GetSlubCeremonial(int numer, bool wgUstawienia) const
{
    // With the setting left out, 1 means the first ceremony and any other number the second. With
    // it, numer is ignored. Either way the result refers to a member and lives no longer than the
    // union.
    if (!wgUstawienia)
        return numer == 1 ? Ceremonia1 : Ceremonia2;
    switch (UstawieniaGlobalne::PokazOpisZwiazekSposob) {
    case 1:
        return Ceremonia2;
    case 2:
        // Prefers the first ceremony, yet returns the second when the first has neither date nor
        // place, even if the second is empty too. A caller must therefore expect an empty
        // ceremony.
        return Ceremonia1.HasDateOrPlace() ? Ceremonia1 : Ceremonia2;
    case 3:
        return Ceremonia2.HasDateOrPlace() ? Ceremonia2 : Ceremonia1;
    // Picks the earlier ceremony by date alone; a place without a date does not count. With 1950
    // for the first and 1948 for the second, the second is taken. Equal sort keys, or two missing
    // dates, give the first.
    case 4: {
        const bool empty1 = Ceremonia1.DataCeremonii.IsEmpty();
        const bool empty2 = Ceremonia2.DataCeremonii.IsEmpty();
        if (empty1 && empty2)
            return Ceremonia1;
        if (empty1)
            return Ceremonia2;
        if (empty2)
            return Ceremonia1;
        return Ceremonia2.DataCeremonii.GetSortKey() < Ceremonia1.DataCeremonii.GetSortKey() ? Ceremonia2 : Ceremonia1;
    }
    default:
        return Ceremonia1;
    }
}

KVData TRodzina::GetDataSlubu() const
{
    // The 0 has no effect, because the second argument leaves the choice to the setting.
    return GetSlubCeremonial(0, true).DataCeremonii;
}

QString TRodzina::GetMiejsceSlubu() const
{
    return GetSlubCeremonial(0, true).MiejsceCeremonii;
}

KVData TRodzina::GetDataZakonczenia() const
{
    // An end of its own outranks the deaths even when END_D is empty, so a later death never fills
    // in for a missing end date.
    if (END != 0)
        return END_D;
    // From here the date is that of the spouse who died first. With deaths in 1980 and 1975, the
    // one of 1975 is returned; on equal sort keys the husband's is. The person pointers are used
    // unchecked, so IsMazZmarly and IsZonaZmarla must be true only for a linked person.
    if (IsMazZmarly()) {
        if (IsZonaZmarla() && ZonaOsoba->Datazg.GetSortKey() < MazOsoba->Datazg.GetSortKey())
            return ZonaOsoba->Datazg;
        return MazOsoba->Datazg;
    }
    if (IsZonaZmarla())
        return ZonaOsoba->Datazg;
    // An empty date means that the union has not ended and neither spouse has died.
    return KVData();
}

QString TRodzina::GetMazName(const KV_OpisOsoby* opis) const
{
    // The missing person is tested first, so opis is looked at only when there is someone to name,
    // and it may be null.
    if (!MazOsoba)
        return QStringLiteral("N.N");
    return opis ? MazOsoba->DisplayName(*opis) : QStringLiteral("N.N.");
}

QString TRodzina::GetZonaName(const KV_OpisOsoby* opis) const
{
    if (!ZonaOsoba)
        return QStringLiteral("N.N");
    return opis ? ZonaOsoba->DisplayName(*opis) : QStringLiteral("N.N.");
}

QString TRodzina::GetSpouseName(int idOsoby, const KV_OpisOsoby* opis) const
{
    // -1 is also what Maz and Zona hold when there is no spouse. Without this test it would match
    // an empty side of the union and be taken for that spouse.
    if (idOsoby == -1)
        return QStringLiteral("N.N.");
    if (idOsoby == Maz)
        return GetMazName(opis);
    if (idOsoby == Zona)
        return GetZonaName(opis);
    return QStringLiteral("N.N.");
}

QString TRodzina::GetSpouseFieldText(bool maz, int fieldId) const
{
    // The person may be missing on either side; the empty text returned then is what the spouse
    // columns show and sort by.
    TDaneOsoby* osoba = maz ? MazOsoba : ZonaOsoba;
    return osoba ? TDaneOsoby::GetFieldText(osoba, fieldId, true, false) : QString();
}

QString TRodzina::GetTypText() const
{
    // Indexed by TYPE_F itself, 0 to 3. The range check guards the array, since TYPE_F comes from
    // stored text and can hold any number.
    static constexpr int texts[] = {637, 135, 421, 422};
    return TYPE_F >= 0 && TYPE_F <= 3 ? GetTekst(texts[TYPE_F]) : QString();
}

QString TRodzina::GetStatusText(int forma) const
{
    // Form 2 describes the present state and form 1 the kind of end. An ended union has the same
    // text in both, so form 2 hands over to form 1; END is not 0 then, and the call goes no
    // deeper.
    if (forma == 2) {
        if (END != 0)
            return GetStatusText(1);
        QString t = QStringLiteral("Trwa");
        if (IsMazZmarly())
            t = GetTekst(508);
        // Checked after the husband and overwrites his text, so when both have died the result is
        // text 296.
        if (IsZonaZmarla())
            t = GetTekst(296);
        return t;
    }
    // END counts from 1, hence the shift by one: END 1 takes 128 and END 5 takes 1512. Any other
    // value gives an empty text.
    static constexpr int texts[] = {128, 129, 1510, 1511, 1512};
    return END >= 1 && END <= 5 ? GetTekst(texts[END - 1]) : QString();
}

// ---- duration and ages ---------------------------------------------------------------------

bool TRodzina::ComputeDurationAndAges()
{
    // Reset first so that no early return leaves values from an earlier run. The display rows 110
    // to 113 read these four members directly, so run this again after a change to the spouses,
    // their dates or the union's dates.
    CzasTrwania = WiekMeza = WiekZony = RoznicaWieku = Nieznany;
    const KVData slub = GetDataSlubu();
    QDateTime start;
    // Everything is measured from the wedding day. Without a date that can be placed in time, even
    // the age difference stays unknown.
    if (slub.IsEmpty() || !slub.GetEarliestDateTime(start))
        return false;
    // Stays true only while each date used so far is complete. It later decides between whole
    // years and a plain difference of calendar years.
    bool exact = slub.IsFullDate();

    // The end of the union: its own end, today for a living couple, or the
    // (earlier) death of a spouse.
    QDateTime end;
    bool hasEnd = false;
    const bool both = MazOsoba && ZonaOsoba;
    // Overwrites hasEnd with the outcome of the latest call, so a date that cannot be placed in
    // time leaves the union without an end.
    const auto earliest = [&end, &hasEnd](const KVData& d) { hasEnd = d.GetEarliestDateTime(end); };
    if (END != 0) {
        // An ended union with no end date gets no duration: the deaths are looked at only in the
        // branches for END at 0.
        if (!END_D.IsEmpty()) {
            earliest(END_D);
            exact = exact && END_D.IsFullDate();
        }
    } else if (both && !MazOsoba->Zmarla && !ZonaOsoba->Zmarla) {
        // Needs both persons linked and neither deceased. With one spouse missing, none of the
        // branches below applies either, and the duration stays unknown.
        end = today();
        hasEnd = true;
    } else if (both && MazOsoba->Zmarla && ZonaOsoba->Zmarla && !MazOsoba->Datazg.IsEmpty() &&
               !ZonaOsoba->Datazg.IsEmpty()) {
        // Entered only when both death dates are given. If both have died and one date is missing,
        // it cannot be told which came first, so no branch sets an end.
        earliest(MazOsoba->Datazg);
        exact = exact && MazOsoba->Datazg.IsFullDate();
        QDateTime zona;
        // The wife's date takes over when it is earlier or when the husband's could not be used.
        // Her date affects exact only if it is chosen; a later one has no part in the duration.
        if (ZonaOsoba->Datazg.GetEarliestDateTime(zona) && (!hasEnd || zona < end)) {
            end = zona;
            hasEnd = true;
            exact = exact && ZonaOsoba->Datazg.IsFullDate();
        }
    } else if (both && MazOsoba->Zmarla && !MazOsoba->Datazg.IsEmpty() && !ZonaOsoba->Zmarla) {
        earliest(MazOsoba->Datazg);
        exact = exact && MazOsoba->Datazg.IsFullDate();
    } else if (both && ZonaOsoba->Zmarla && !ZonaOsoba->Datazg.IsEmpty() && !MazOsoba->Zmarla) {
        earliest(ZonaOsoba->Datazg);
        exact = exact && ZonaOsoba->Datazg.IsFullDate();
    }

    // Ages on the wedding day; year differences unless every date is exact.
    const double dzienSlubu = DateTimeToDayNumber(start);
    if (MazOsoba)
        WiekMeza = MazOsoba->GetWiekNaDzien(dzienSlubu, !exact);
    if (ZonaOsoba)
        WiekZony = ZonaOsoba->GetWiekNaDzien(dzienSlubu, !exact);

    if (both) {
        // The spouses' birth dates as a span: a scratch person born at the
        // earlier birth and "deceased" at the later one.
        const KVData urMaz = MazOsoba->GetDataUrodzenia();
        const KVData urZona = ZonaOsoba->GetDataUrodzenia();
        TDaneOsoby span;
        span.Zmarla = true;
        int sign = 1;
        // The earlier birth has to be the start of the span, or its length would be negative. The
        // sign keeps the direction: husband born 1920 and wife 1925 gives 5, the other way round
        // gives -5.
        if (urMaz.GetSortKey() <= urZona.GetSortKey()) {
            span.Dataur = MazOsoba->Dataur;
            span.DataChrztu = MazOsoba->DataChrztu;
            span.Datazg = urZona;
        } else {
            span.Dataur = urZona;
            span.Datazg = urMaz;
            sign = -1;
        }
        const int years = span.GetWiek();
        // A negative result from GetWiek means no usable age, and the difference then stays at
        // Nieznany.
        if (years >= 0)
            RoznicaWieku = years * sign;
        // When both ages are known, their difference replaces the span, so the three numbers shown
        // agree: ages 30 and 25 give 5.
        if (WiekMeza != Nieznany && WiekZony != Nieznany)
            RoznicaWieku = WiekMeza - WiekZony;
    }

    // From late 2000 to early 2020, complete dates give 19 and incomplete ones 20, because the
    // month and day cannot be relied on.
    if (hasEnd)
        CzasTrwania = exact ? wholeYears(start, end) : end.date().year() - start.date().year();

    // True when at least one of the four could be worked out. A false result means that all of
    // them hold Nieznany.
    return CzasTrwania != Nieznany || WiekMeza != Nieznany || WiekZony != Nieznany || RoznicaWieku != Nieznany;
}

// ---- field lists -------------------------------------------------------------------------

void TRodzina::FillColumnList(FieldList& lista, bool bezWierszaWyboru)
{
    FieldList sorted;
    // The order of these ids hardly matters, since the list is sorted by caption below. Field 150
    // takes its caption from text 414 instead of GetFieldName.
    for (int id : {102, 103, 104, 7,  150, 10,  11,  12,  110, 111, 112, 113, 30,  31,  32,
                   50,  51,  52,  80, 120, 130, 142, 143, 160, 161, 170, 171, 181, 183, 101})
        sorted.append({id == 150 ? GetTekst(414) : GetFieldName(id), id});
    // Captions are compared without regard to case. The stable sort keeps fields with equal
    // captions in the order of the list above, so the result is the same on every call.
    std::stable_sort(sorted.begin(), sorted.end(), [](const FieldListEntry& a, const FieldListEntry& b) {
        return CompareTextNoCase(a.caption, b.caption) < 0;
    });
    lista.clear();
    // The row with id -2 stands for no field of the table; a caller that keeps it must handle that
    // id when it is chosen.
    if (!bezWierszaWyboru)
        lista.append({GetFieldName(-2), -2});
    // These main fields stay in this fixed order at the top. An id must be in this list or in the
    // sorted one, not both, or it would appear twice.
    AppendFields(lista, [](int id) { return GetFieldName(id); }, {99999, 1, 2, 3, 19, 20, 21, 22, 40, 41, 42});
    lista.append(sorted);
}

void TRodzina::FillReplaceFieldList(FieldList& lista, bool bezWierszaWyboru)
{
    lista.clear();
    if (!bezWierszaWyboru)
        lista.append({GetFieldName(-2), -2});
    // Replacing writes through the stored text, so an id added here needs a row with an attribute
    // and a setter. Derived fields such as 110 have none. The order is kept as written.
    AppendFields(lista, [](int id) { return GetFieldName(id); },
                 {101, 102, 7, 20, 22, 32, 42, 50, 52, 80, 10, 130, 120, 180, 181, 182, 183});
}

void TRodzina::FillDefaultColumns(QList<RaportItem>& kolumny)
{
    // Each pair begins with a field id, and the pairs follow the order of the columns. The list is
    // not cleared here, so existing columns stay in front.
    AppendColumns(kolumny, [](int id) { return GetFieldName(id); },
                  {{101, 90},
                   {1, 250},
                   {2, 250},
                   {102, 70},
                   {19, 100},
                   {20, 100},
                   {3, 70},
                   {21, 100},
                   {22, 100},
                   {40, 120},
                   {41, 130},
                   {42, 130},
                   {7, 100}});
}
