// Field access of the event record by numeric field id: one table of stored
// and display texts.

#include "model/TZdarzenie.h"

#include "foundation/GenTeksty.h"
#include "foundation/ValueParsers.h"
#include "model/FieldTable.h"

namespace {

using R = TZdarzenie;

struct Opcje
{
};

using Rule = FieldRule<R, Opcje>;
using Table = FieldTable<R, Opcje>;

template <QString R::*M>
QString getText(const R& r)
{
    return r.*M;
}
template <QString R::*M>
void setText(R& r, const QString& t)
{
    r.*M = t;
}
template <QString R::*M>
QString showText(R& r, const Opcje&)
{
    return r.*M;
}
template <QString R::*M>
constexpr Rule text(int id, const char* attribute)
{
    return {id, attribute, &getText<M>, &setText<M>, &showText<M>, nullptr};
}

template <int R::*M>
QString getNumber(const R& r)
{
    return QString::number(r.*M);
}
template <int R::*M>
QString showNumber(R& r, const Opcje&)
{
    return QString::number(r.*M);
}
// A blank text, or one that is no whole number, gives the field's default.
template <int R::*M, int Default>
void setNumber(R& r, const QString& t)
{
    r.*M = parseIntBounded(t, Default);
}
template <int R::*M, int Default>
constexpr Rule number(int id, const char* attribute)
{
    return {id, attribute, &getNumber<M>, &setNumber<M, Default>, &showNumber<M>, nullptr};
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
        {5, "Data", [](const R& r) { return r.Data.ToStoredText(); },
         [](R& r, const QString& t) { r.Data.FromStoredText(t); },
         [](R& r, const Opcje&) { return r.Data.ToDisplayText(false, true); }, nullptr},
        dropped(6, "Wynik"),
        text<&R::Opis>(7, "Opis"),
        number<&R::Prywatne, 0>(8, "Prywatne"),
        number<&R::Dotyczy, -1>(100, "Dotyczy"),
        number<&R::IDDotyczy, -1>(101, "IDDotyczy"),
        text<&R::Rodzina>(110, "Rodzina"),
        number<&R::ZdjDom, -1>(200, "ZdjDom"),

        // Values without an attribute.
        {99999, nullptr, &getNumber<&R::ID>, nullptr, &showNumber<&R::ID>, nullptr},
    };
    return t;
}

} // namespace

void TZdarzenie::FillAttributeCatalog(AttributeCatalog& lista, bool wyczysc)
{
    if (wyczysc)
        lista.Clear();
    for (const Rule& r : table().Rules()) {
        if (r.attribute)
            lista.Add(QString::fromLatin1(r.attribute), r.id);
    }
}

QString TZdarzenie::GetFieldName(int fieldId)
{
    return fieldId == 99999 ? QStringLiteral("ID") : GetTekst(7400 + fieldId);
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
