// Field access of the event record by numeric field id: one table of stored
// and display texts.

#include "model/TZdarzenie.h"

#include "model/FieldTable.h"

namespace {

using R = TZdarzenie;

struct Opcje
{
};

using F = FieldRules<R, Opcje>;
using Rule = F::Rule;
using Table = F::Table;

// Events are not sorted by field: no rule has an order.
template <QString R::*M>
constexpr Rule text(int id, const char* attribute)
{
    return F::unordered(F::text<M>(id, attribute));
}

// Recognised on reading so the reader does not report them, then dropped.
constexpr Rule dropped(int id, const char* attribute)
{
    return {id, attribute, nullptr, nullptr, nullptr, nullptr};
}

const Table& table()
{
    static const Table t{
        // The catalogue, in the attribute order of the data file.
        text<&R::Nazwa>(1, "Nazwa"),
        text<&R::Miejsce>(2, "Miejsce"),
        text<&R::Grupa>(3, "Grupa"),
        dropped(4, "Kategoria"),
        F::unordered(F::date<&R::Data>(5, "Data")),
        dropped(6, "Wynik"),
        text<&R::Opis>(7, "Opis"),
        F::number<&R::Prywatne, 0>(8, "Prywatne"),
        F::number<&R::Dotyczy, -1>(100, "Dotyczy"),
        F::number<&R::IDDotyczy, -1>(101, "IDDotyczy"),
        text<&R::Rodzina>(110, "Rodzina"),
        F::number<&R::ZdjDom, -1>(200, "ZdjDom"),

        // Values without an attribute.
        {99999, nullptr, &F::getNumber<&R::ID>, nullptr, &F::showNumber<&R::ID>, nullptr},
    };
    return t;
}

} // namespace

void TZdarzenie::FillAttributeCatalog(AttributeCatalog& lista, bool wyczysc)
{
    table().FillCatalog(lista, wyczysc);
}

QString TZdarzenie::GetFieldName(int fieldId)
{
    return FieldCaption(7400, fieldId);
}

QString TZdarzenie::GetFieldText(int fieldId) const
{
    // The display rules only read the record.
    return table().Display(const_cast<TZdarzenie&>(*this), fieldId, Opcje{});
}

QString TZdarzenie::GetAttributeText(int fieldId) const
{
    return table().Stored(*this, fieldId);
}

void TZdarzenie::SetAttributeText(int fieldId, const QString& text)
{
    table().Store(*this, fieldId, text);
}

const QString& TZdarzenie::GetAttributeTextAt(int position, QString& scratch) const
{
    return table().StoredAt(*this, position, scratch);
}

void TZdarzenie::SetAttributeTextAt(int position, const QString& text)
{
    table().StoreAt(*this, position, text);
}
