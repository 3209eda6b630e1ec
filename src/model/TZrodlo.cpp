// The source record: its field table (catalogue, texts and comparisons by
// field id), captions and the field lists of the source list.

#include "model/TZrodlo.h"

#include "foundation/GenTeksty.h"
#include "model/FieldTable.h"
#include "model/KVBaza.h"
#include "model/TZrodloOdwolanie.h"
#include "model/TextOrder.h"

namespace {

using Z = TZrodlo;

// Reads, writes and compares a source record by numeric field id, and builds the lists that offer
// those ids. Access by id goes through one shared rule table, with an empty options type because
// no display setting is passed in. The list builders take their ids from literals instead, with
// captions from GetFieldName, so a field added to the table shows up in no list until its id is
// added there too.
struct Opcje
{
};

using F = FieldRules<Z, Opcje>;
using Table = F::Table;

const Table& table()
{
    // Row order matters: SetAttributeTextAt finds a field by position, not id. Autor has id 8 but
    // is the third row, so moving a row changes what a position means.
    static const Table t{
        // The catalogue, in the attribute order of the data file.
        F::text<&Z::Nazwa>(1, "Nazwa"),
        F::text<&Z::Tytul>(2, "Tytul"),
        F::text<&Z::Autor>(8, "Autor"),
        F::text<&Z::Typ>(3, "Typ"),
        F::text<&Z::Publikacja>(4, "Publikacja"),
        F::text<&Z::Numer>(5, "Numer"),
        F::text<&Z::Tekst>(6, "Tekst"),
        F::text<&Z::Uwagi>(7, "Uwagi"),
        F::number<&Z::IdDomyslne, -1>(20, "IdDomyslne"),
        F::text<&Z::ZespolKod>(40, "ZespolKod"),
        F::text<&Z::ZespolNazwa>(42, "ZespolNazwa"),
        F::text<&Z::Miejsce>(44, "Miejsce"),
        F::text<&Z::MiejsceAdres>(46, "MiejsceAdres"),

        // Values without an attribute.
        F::derivedCount<&Z::Odwolania>(TZrodlo::PoleLiczbaOdwolan),
        F::derivedNumber<&Z::ID>(TZrodlo::PoleId),
    };
    return t;
}

} // namespace

void TZrodlo::FillAttributeCatalog(AttributeCatalog& lista)
{
    table().FillCatalog(lista, true);
}

QString TZrodlo::GetFieldText(int fieldId) const
{
    // Display rules only read the record.
    return table().Display(const_cast<TZrodlo&>(*this), fieldId, Opcje{});
}

void TZrodlo::SetAttributeText(int fieldId, const QString& text)
{
    // The old text is passed as a lambda, read only if StoreCounted calls it.
    table().StoreCounted(gBaza, *this, fieldId, text, [&] { return GetAttributeText(fieldId); });
}

void TZrodlo::SetAttributeTextAt(int position, const QString& text, KVBaza* licznikZmian)
{
    table().StoreCountedAt(licznikZmian, *this, position, text);
}

QString TZrodlo::GetFieldName(int fieldId)
{
    // Ids 6 and 7 give texts 7006 and 7007, which also caption two citation fields.
    return FieldCaption(7000, fieldId);
}

void TZrodlo::FillColumnList(FieldList& lista, bool bezWierszaWyboru, bool zrodla, bool odwolania)
{
    lista.clear();
    if (!bezWierszaWyboru)
        lista.append({GetTekst(6998), PoleWybierz});
    if (zrodla)
        AppendFields(lista, &GetFieldName, {PoleId, 1, 2, 8, 3, 9, 4, 5, 6, 7, 40, 42, 44, 46});
    if (odwolania) {
        const QString prefix = zrodla ? GetTekst(604) + QStringLiteral(": ") : QString();
        for (int id : TZrodloOdwolanie::FieldIds())
            lista.append({prefix + TZrodloOdwolanie::GetFieldName(id), id});
    }
}

void TZrodlo::FillReplaceFieldList(FieldList& lista, bool bezWierszaWyboru)
{
    lista.clear();
    // The same caption as in FillColumnList: 7000 - 2 is 6998.
    if (!bezWierszaWyboru)
        lista.append({GetFieldName(PoleWybierz), PoleWybierz});
    AppendFields(lista, &GetFieldName, {1, 2, 3, 4, 5, 6, 7, 8, 40, 42, 44, 46});
}

void TZrodlo::FillDefaultColumns(QList<RaportItem>& kolumny)
{
    AppendColumns(
        kolumny, &GetFieldName,
        {{1, 300}, {2, 200}, {3, 100}, {9, 100}, {4, 120}, {5, 150}, {40, 100}, {42, 100}, {44, 150}, {46, 150}});
}

int TZrodlo::Compare(const TZrodlo* a, const TZrodlo* b, int fieldId, bool malejaco)
{
    // A null counts as equal to anything, so keep nulls out of a list being sorted.
    if (!a || !b)
        return 0;
    // Comparisons only read the records.
    return table().Compare(const_cast<TZrodlo&>(*a), const_cast<TZrodlo&>(*b), fieldId, malejaco);
}
