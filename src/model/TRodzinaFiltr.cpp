// The union list filter: one union against a filter, one union field against
// a condition value, and the plausibility check of the spouses.

#include "model/TRodzina.h"

#include "foundation/DayNumber.h"
#include "foundation/GenTeksty.h"
#include "foundation/UstawieniaGlobalne.h"
#include "foundation/ValueParsers.h"
#include "model/FieldTable.h"
#include "model/FilterLookups.h"
#include "model/KVBaza.h"
#include "model/KVFiltr.h"
#include "model/KVFiltrConditions.h"
#include "model/TDaneOsoby.h"
#include "model/TextOrder.h"

#include <QHash>

namespace {

using R = TRodzina;
using Comparison = int (*)(R&, const QString&);

// A value typed as a number: empty, blank or not a whole number counts 0.
int number(const QString& wartosc)
{
    return parseIntBounded(wartosc, 0);
}

// The field id is a template argument so that each instance is a plain function whose address fits
// the Comparison table; a lambda capturing the id would not convert to that pointer type.
template <int Id>
int stored(R& r, const QString& v)
{
    return FiltrCompareText(r.GetAttributeText(Id), v);
}

// Compares the text GetFieldText makes instead of the stored attribute. WithNames is handed on as
// its zNazwamiAtrybutow; in the table only the free attributes 181 and 183 set it.
template <int Id, bool WithNames>
int display(R& r, const QString& v)
{
    return FiltrCompareText(r.GetFieldText(Id, WithNames), v);
}

// A spouse's id text: as numbers when ids are numbers or system ids are shown.
template <bool Maz>
int spouseId(R& r, const QString& v)
{
    // Numbers put 9 before 10, where a character by character order would put "10" first. Texts
    // that are not whole numbers all count 0 in that mode and so compare equal to each other. The
    // text comparison remains for user ids that are shown but not declared numeric.
    const QString own = r.GetSpouseFieldText(Maz, 10100);
    if (UstawieniaGlobalne::IDJakoLiczba || !UstawieniaGlobalne::ShowUserIDZamiastSystemID)
        return CompareNumbers(number(own), number(v));
    return FiltrCompareText(own, v);
}

// Built once, on the first call, and shared by every later comparison. The lambdas must stay
// without captures, since only then do they convert to the function pointers stored here; whatever
// a comparison needs has to come from the union, the value or global settings.
const QHash<int, Comparison>& comparisons()
{
    static const QHash<int, Comparison> table{
        {1, &display<1, false>},
        {2, &display<2, false>},
        {3, [](R& r, const QString& v) { return FiltrCompareNumber(r.GetDzieckoCount(), v, 0); }},
        {7, &stored<7>},
        {22, &stored<22>},
        {32, &stored<32>},
        {42, &stored<42>},
        {52, &stored<52>},
        {80, &stored<80>},
        {102, &stored<102>},
        {142, &stored<142>},
        {143, &stored<143>},
        {10, [](R& r, const QString& v) { return FiltrCompareFlag(r.DaneKompletne != 0, v); }},
        {30, [](R& r, const QString& v) { return FiltrCompareFlag(r.ENGA == 1, v); }},
        {120, [](R& r, const QString& v) { return FiltrCompareFlag(r.IsDaneZastrzezone(), v); }},
        {130, [](R& r, const QString& v) { return FiltrCompareFlag(r.BezCh != 0, v); }},
        {11, [](R& r, const QString& v) { return FiltrCompareStamp(r.DataWstawienia, v); }},
        {12, [](R& r, const QString& v) { return FiltrCompareStamp(r.DataAktualizacji, v); }},
        {19, [](R& r, const QString& v) { return FiltrCompareText(r.GetTypText(), v); }},
        {20, [](R& r, const QString& v) { return FiltrCompareText(r.Ceremonia1.GetName(false), v); }},
        {50, [](R& r, const QString& v) { return FiltrCompareText(r.Ceremonia2.GetName(false), v); }},
        {21, [](R& r, const QString& v) { return r.Ceremonia1.DataCeremonii.CompareWithText(v); }},
        {31, [](R& r, const QString& v) { return r.ENGA_D.CompareWithText(v); }},
        {51, [](R& r, const QString& v) { return r.Ceremonia2.DataCeremonii.CompareWithText(v); }},
        {40, [](R& r, const QString& v) { return FiltrCompareText(r.GetStatusText(2), v); }},
        {41, [](R& r, const QString& v) { return r.GetDataZakonczenia().CompareWithText(v); }},
        {101,
         [](R& r, const QString& v) {
             // Unlike the spouse ids, this always compares USERID, so only the numeric setting
             // decides and the choice of the shown id plays no part. As numbers, "12" against "9"
             // is greater.
             if (UstawieniaGlobalne::IDJakoLiczba)
                 return CompareNumbers(number(r.USERID), number(v));
             return FiltrCompareText(r.USERID, v);
         }},
        {103, &display<103, false>},
        {104, &display<104, false>},
        {110, [](R& r, const QString& v) { return FiltrCompareNumber(r.CzasTrwania, v, 0); }},
        {111, [](R& r, const QString& v) { return FiltrCompareNumber(r.WiekMeza, v, 0); }},
        {112, [](R& r, const QString& v) { return FiltrCompareNumber(r.WiekZony, v, 0); }},
        {113, [](R& r, const QString& v) { return FiltrCompareNumber(r.RoznicaWieku, v, 0); }},
        {150, [](R& r, const QString& v) { return FiltrCompareNumber(static_cast<int>(r.Zdjecia.size()), v, 0); }},
        {160, &display<160, false>},
        {161, &display<161, false>},
        {170, &spouseId<true>},
        {171, &spouseId<false>},
        {181, &display<181, true>},
        {183, &display<183, true>},
        {99999, [](R& r, const QString& v) { return FiltrCompareNumber(r.ID, v, 0); }},
    };
    return table;
}

// Deceased (1) or living (2) spouse. A union without that spouse passes; an
// id that names nobody counts as living.
bool spouseChoice(int wybor, int id, const TDaneOsoby* osoba)
{
    // The id is tested and not the link, because the link is null both for an absent spouse and
    // for an id that names nobody, and the two are treated differently.
    if (id == -1)
        return true;
    return FiltrChoice(wybor, osoba && osoba->Zmarla);
}

// The children's status boxes: with one box set, a child with that mark; with
// both, one child with both marks.
bool childStatus(const R& r, bool adopcja, bool watpliwe)
{
    // With no box set even a childless union passes; with a box set it fails, as the loop finds no
    // entry.
    if (!adopcja && !watpliwe)
        return true;
    for (const auto& d : r.Dzieci) {
        // Both marks must sit on the same entry: with both boxes set, one adopted child and
        // another uncertain one do not match.
        if ((!adopcja || d->Adopcja != 0) && (!watpliwe || d->Watpliwe != 0))
            return true;
    }
    return false;
}

// The boxes about a spouse apply only to a linked spouse.
bool spouseHasNoParents(const TDaneOsoby* osoba, FilterLookups& l)
{
    // A null link gives true, so the box does not exclude a union whose spouse is absent or
    // unresolved. The lookup is asked only for a linked person.
    return !osoba || !l.IsDziecko(osoba->Id, false);
}

// The person's own list is counted, in which the union being filtered is one entry, so a size of 1
// means no other union and a size of 2 fails.
bool spouseHasOneUnion(const TDaneOsoby* osoba)
{
    return !osoba || osoba->Zwiazki.size() == 1;
}

} // namespace

// A field id that is not in the table gives 0, the same result as an equal value, so callers
// should pass only listed fields when the answer matters.
int TRodzina::CompareWithText(int fieldId, const QString& wartosc)
{
    const Comparison c = comparisons().value(fieldId, nullptr);
    return c ? c(*this, wartosc) : 0;
}

// Works in two stages: first the fixed choices of the filter, then its list of field conditions,
// which is evaluated only for a union that passed the first.
bool TRodzina::MatchesFiltr(const KVFiltr& filtr, FilterLookups* lookups)
{
    // Stands in when the caller supplies no lookups and lives only for this call. A caller
    // filtering a whole list can pass one object and use it for every union.
    FilterLookups bezposrednio(gBaza);
    FilterLookups& l = lookups ? *lookups : bezposrednio;

    // A stored data-complete flag other than 0 and 1 passes both choices.
    const bool daneKompletne =
        (DaneKompletne != 0 && DaneKompletne != 1) || FiltrChoice(filtr.DaneKompletne, DaneKompletne == 1);
    // Receives the reason from CheckMalzonkowie, which requires a target; the filter needs only
    // the verdict and drops the text.
    QString komunikat;
    // All parts must hold, and evaluation stops at the first that fails. The task and monograph
    // choices are tested for 0 first, so their lookups run only when the filter asks.
    // BledneZwiazki works in reverse: when set, it keeps only unions whose spouses fail the
    // plausibility check.
    const bool pass =
        daneKompletne && spouseChoice(filtr.PierwszaZyje, Maz, MazOsoba) &&
        spouseChoice(filtr.DrugaZyje, Zona, ZonaOsoba) && FiltrChoice(filtr.ZwiazkiNiepelne, IsNiepelny()) &&
        FiltrChoice(filtr.BrakDzieci, Dzieci.empty()) && FiltrChoice(filtr.ZdjecieDomyslne, IdZdjecieDom != -1) &&
        FiltrChoice(filtr.Multimdia, !Zdjecia.isEmpty()) && FiltrChoice(filtr.Zrodla, !Odwolania.isEmpty()) &&
        FiltrChoice(filtr.Zdarzenia, !Zdarzenia.isEmpty()) && FiltrChoice(filtr.Komentarze, Komentarze.Count() > 0) &&
        (filtr.Zadania == 0 || FiltrChoice(filtr.Zadania, l.CountTodoItems(KVTodoItem::DotyczyZwiazek, ID) > 0)) &&
        (filtr.Monografie == 0 || FiltrChoice(filtr.Monografie, l.HasMonografia(ID))) &&
        FiltrChoice(filtr.Notatki, !Notatki.isEmpty()) && FiltrChoice(filtr.Opis, !Opis.isEmpty()) &&
        (!filtr.BledneZwiazki || !CheckMalzonkowie(komunikat)) &&
        childStatus(*this, filtr.DzieciStatusAdopcja, filtr.DzieciStatusWatpliwe) &&
        (!filtr.BrakRodziciowMaz || spouseHasNoParents(MazOsoba, l)) &&
        (!filtr.BrakRodziciowZona || spouseHasNoParents(ZonaOsoba, l)) &&
        (!filtr.BrakInnychZwiazkowMaz || spouseHasOneUnion(MazOsoba)) &&
        (!filtr.BrakInnychZwiazkowZona || spouseHasOneUnion(ZonaOsoba));
    if (!pass)
        return false;

    // The first callback orders a field against a condition value, the second supplies the field's
    // display text without attribute names.
    return MatchesFiltrConditions(
        filtr, [this](int id, const QString& v) { return CompareWithText(id, v); },
        [this](int id) { return GetFieldText(id, false); });
}

// The order of the tests matters, as each relies on the earlier ones having returned. The message
// is written only together with false; on true it keeps whatever the caller had in it.
bool TRodzina::CheckMalzonkowie(QString& komunikat) const
{
    if (IsNiepelny())
        return true;
    // Compares ids, so it works even when the links are unresolved. The incomplete case has
    // already returned, so two absent spouses, both -1, are not taken for the same person.
    if (Maz == Zona) {
        komunikat = GetTekst(232);
        return false;
    }
    // Without both persons there are no sexes to compare, so the couple is accepted.
    if (!MazOsoba || !ZonaOsoba)
        return true;
    if (MazOsoba->Plec == ZonaOsoba->Plec) {
        komunikat = GetTekst(233);
        return false;
    }
    // The two codes differ from here on, and only husband 1 with wife 0 is accepted. Husband 1
    // with any other wife code, such as 2, gives text 235.
    if (MazOsoba->Plec == 1) {
        if (ZonaOsoba->Plec == 0)
            return true;
        komunikat = GetTekst(235);
        return false;
    }
    // Reached whenever the husband's code is not 1, whatever the wife's is: husband 0 with wife 1
    // ends here with text 234.
    komunikat = GetTekst(234);
    return false;
}
