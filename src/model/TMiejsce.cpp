// The place record: its field table (catalogue, texts and comparisons by
// field id), captions, column lists and the uses of the place name.

#include "model/TMiejsce.h"

#include "foundation/GenTeksty.h"
#include "foundation/TextHelpers.h"
#include "model/FieldTable.h"
#include "model/KVBaza.h"
#include "model/TextOrder.h"

namespace {

using M = TMiejsce;

// What a display rule needs beyond the record itself; GetFieldText fills it for each call.
struct Opcje
{
    int rodzaj = TMiejsceOdw::KodWszystkie; // kind counted by field 18
};

using F = FieldRules<M, Opcje>;
using Table = F::Table;

// The kind of uses the places list counts: the kind of its last search.
int rodzajMiejsc()
{
    // Read afresh on each call, so counts follow the latest search; without a database all kinds
    // count.
    return gBaza ? gBaza->RodzajMiejsc : TMiejsceOdw::KodWszystkie;
}

// Built once and shared by all places. The order of the named rows is the position
// SetAttributeTextAt uses, so a row moved or inserted shifts those after it. The count of uses and
// the id come last and have no attribute.
const Table& table()
{
    static const Table t{
        // The catalogue, in the attribute order of the data file.
        F::text<&M::Nazwa>(5, "NAZ"),
        F::text<&M::Kategoria>(10, "KAT"),
        F::text<&M::Opis>(15, "OPIS"),
        F::text<&M::Ulica>(20, "UL"),
        F::text<&M::Numer>(21, "NR"),
        F::text<&M::Miejscowosc>(25, "MSC"),
        F::text<&M::Kod>(30, "KOD"),
        F::text<&M::Poczta>(32, "POCZ"),
        F::text<&M::Wojewodztwo>(35, "WOJ"),
        F::text<&M::Panstwo>(40, "PN"),
        F::text<&M::Parafia>(42, "PARAFIA"),
        F::coordinate<&M::Szerokosc>(45, "SZ"),
        F::coordinate<&M::Dlugosc>(50, "DL"),
        {60, "ZDJ_DOM", &F::getNumber<&M::IdZdjecieDom>, &F::setNumber<&M::IdZdjecieDom, -1>,
         &F::showNumber<&M::IdZdjecieDom>,
         [](M& a, M& b) { return CompareText(QString::number(a.IdZdjecieDom), QString::number(b.IdZdjecieDom)); }},

        // Values without an attribute.
        {TMiejsce::PoleLiczbaOdwolan, nullptr, nullptr, nullptr,
         [](M& m, const Opcje& o) { return CountText(m.GetReferenceCount(o.rodzaj)); },
         [](M& a, M& b) {
             // A comparison gets no options, so it fetches the kind itself. It is the same source
             // GetFieldText uses, which keeps the sort order in step with the counts shown.
             const int kod = rodzajMiejsc();
             return CompareNumbers(a.GetReferenceCount(kod), b.GetReferenceCount(kod));
         }},
        F::derivedNumber<&M::ID>(TMiejsce::PoleId),
    };
    return t;
}

} // namespace

// ---- uses of a place name ------------------------------------------------------------

bool TMiejsceOdw::MatchesKind(int kod, int rodzaj)
{
    // A negative code matches all kinds. Codes 0, 10 and 20 each stand for a whole group as well
    // as for themselves: code 10 matches kind 12, but code 12 does not match kind 10.
    if (kod < 0 || kod == rodzaj)
        return true;
    switch (kod) {
    case 0:
        return rodzaj < 10;
    case 10:
        return rodzaj >= 10 && rodzaj <= 19;
    case 20:
        return rodzaj >= 20 && rodzaj <= 29;
    default:
        return false;
    }
}

// -1 asks for the caption of this use's own kind; any other code is captioned as given.
QString TMiejsceOdw::GetKindName(int kod) const
{
    return GetKindCaption(kod == -1 ? Rodzaj : kod);
}

// Two blocks of texts hold the captions: kind 12 is text 712 in English and 682 otherwise. With no
// texts loaded the language counts as not English.
QString TMiejsceOdw::GetKindCaption(int kod)
{
    const bool english = gTeksty && gTeksty->KodJezyka == QLatin1String("EN");
    return GetTekst((english ? 700 : 670) + kod);
}

// With wyczysc false the entries are added behind those already in the list. The codes 0, 10 and
// 20 listed here select their whole groups in MatchesKind.
void TMiejsceOdw::FillKindList(FieldList& lista, bool wyczysc, bool zWszystkimi)
{
    if (wyczysc)
        lista.clear();
    if (zWszystkimi)
        lista.append({GetTekst(559), KodWszystkie});
    for (int kod : {0, 1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 20, 21, 22, 23})
        lista.append({GetKindCaption(kod), kod});
}

// ---- place ----------------------------------------------------------------------------------

void TMiejsce::FillAttributeCatalog(AttributeCatalog& lista, bool wyczysc)
{
    table().FillCatalog(lista, wyczysc);
}

QString TMiejsce::GetFieldText(int fieldId) const
{
    // Display rules only read the record.
    return table().Display(const_cast<TMiejsce&>(*this), fieldId, Opcje{rodzajMiejsc()});
}

// Counts the change in gBaza; SetAttributeTextAt counts it in the database passed by the caller
// instead.
void TMiejsce::SetAttributeText(int fieldId, const QString& text)
{
    table().StoreCounted(gBaza, *this, fieldId, text, [&] { return GetAttributeText(fieldId); });
}

void TMiejsce::SetAttributeTextAt(int position, const QString& text, KVBaza* licznikZmian)
{
    table().StoreCountedAt(licznikZmian, *this, position, text);
}

QString TMiejsce::GetFieldName(int fieldId)
{
    return FieldCaption(8000, fieldId);
}

// Field 60, the picture id, is in the table but is not offered as a column.
void TMiejsce::FillColumnList(FieldList& lista)
{
    lista.clear();
    AppendFields(lista, &GetFieldName, {5, 10, 15, 18, 20, 21, 25, 30, 32, 35, 40, 42, 45, 50, PoleId});
}

void TMiejsce::FillDefaultColumns(QList<RaportItem>& kolumny)
{
    AppendColumns(kolumny, &GetFieldName,
                  {{5, 200},
                   {10, 100},
                   {15, 100},
                   {18, 80},
                   {20, 140},
                   {21, 50},
                   {25, 140},
                   {40, 110},
                   {42, 110},
                   {45, 100},
                   {50, 100}});
}

QString TMiejsce::GetAdresText(int ktory) const
{
    switch (ktory) {
    case 1:
        return Ulica;
    case 2:
        return Numer;
    default:
        // The trim removes the joining blank when one part is missing: no street and number "5"
        // gives "5".
        return TrimBlanksAndControls(Ulica + QLatin1Char(' ') + Numer);
    }
}

int TMiejsce::Compare(const TMiejsce& inny, int fieldId, bool malejaco) const
{
    // Comparisons only read the records.
    return table().Compare(const_cast<TMiejsce&>(*this), const_cast<TMiejsce&>(inny), fieldId, malejaco);
}

// Uses of kinds 10, 12 and 20 give 2 for code 10, which takes in its group, 1 for code 12 and 3
// for a negative code, which skips the matching.
int TMiejsce::GetReferenceCount(int kod) const
{
    if (kod < 0)
        return GetOdwCount();
    int n = 0;
    for (const TMiejsceOdw& odw : Odwolania)
        n += odw.MatchesKind(kod) ? 1 : 0;
    return n;
}

// Hands out a copy, so changes to it do not reach the list. An index outside the list gives a
// default-constructed use instead of failing.
TMiejsceOdw TMiejsce::GetOdw(int index) const
{
    return index >= 0 && index < GetOdwCount() ? Odwolania.at(index) : TMiejsceOdw();
}

// Does not look for an equal entry: adding the same use twice lists it twice, and
// GetReferenceCount counts both.
void TMiejsce::AddOdw(int rodzaj, int idObiektu, int idDrugie)
{
    // Made in its place in the list, so its ids are heard in this place.
    TMiejsceOdw& u = Odwolania.emplaceBack();
    // `u` refers into the list and is valid only until the list changes again, so the fields are
    // filled at once.
    u.Rodzaj = rodzaj;
    u.IdObiektu.SetInRecord(idObiektu, this);
    u.IdDrugie.SetInRecord(idDrugie, this);
}
