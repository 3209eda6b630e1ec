// Field access of the grave-card record by numeric field id (one table of
// stored texts, display texts and comparisons), its short descriptions and
// its field lists.

#include "model/TKartaGrobu.h"

#include "foundation/TextHelpers.h"
#include "model/FieldTable.h"
#include "model/KVBaza.h"
#include "model/TextOrder.h"

namespace {

using R = TKartaGrobu;

// Empty because no display text of a card depends on an outside choice; the field rules still
// expect an options type, and the display functions receive one.
struct Opcje
{
};

using F = FieldRules<R, Opcje>;
using Table = F::Table;

// "/" between the parts that are not empty.
QString joinNonEmpty(const QString& a, const QString& b, const QString& c)
{
    // Parts "a", "" and "c" give "a/c", with no doubled or trailing slash; three empty parts give
    // an empty text. A part made only of blanks is not empty and keeps its place.
    QString out;
    for (const QString* s : {&a, &b, &c}) {
        if (s->isEmpty())
            continue;
        if (!out.isEmpty())
            out += QLatin1Char('/');
        out += *s;
    }
    return out;
}

QString personCount(const R& r)
{
    return CountText(r.Osoby.size());
}

// One table for all cards, built on the first call. Each row holds the field id, the attribute
// name and the functions that read, store, show and compare it; a null pointer marks what a field
// lacks. The order of the named rows is also the position used by GetAttributeTextAt and
// SetAttributeTextAt, so moving or inserting one shifts the positions after it.
const Table& table()
{
    static const Table t{
        // The catalogue, in the attribute order of the data file.
        F::text<&R::Nazwa>(1, "Nazwa"),
        F::text<&R::Rodzina>(3, "Rodzina"),
        F::number<&R::IdDomyslne, -1>(4, "IdDomyslne"),
        F::text<&R::Chara1>(11, "Chara1"),
        F::text<&R::Chara2>(12, "Chara2"),
        F::text<&R::Chara3>(13, "Chara3"),
        F::text<&R::CmNazwa>(20, "CmNazwa"),
        F::text<&R::CmAdres>(21, "CmAdres"),
        F::text<&R::CmKwatera>(22, "CmKwatera"),
        F::text<&R::CmKartaNr>(23, "CmKartaNr"),
        F::text<&R::CmTyp1>(31, "CmTyp1"),
        F::text<&R::CmTyp2>(32, "CmTyp2"),
        F::text<&R::CmTyp3>(33, "CmTyp3"),
        F::text<&R::Inskrypcja>(40, "Inskrypcja"),
        F::text<&R::Opiekun>(50, "Opiekun"),
        F::text<&R::DataOplacenia>(60, "DataOplacenia"),
        F::text<&R::Uwagi>(70, "Uwagi"),
        F::text<&R::Opis>(72, "Opis"),
        F::coordinate<&R::Fi>(80, "Fi"),
        F::coordinate<&R::La>(90, "La"),

        // Values without an attribute; their stored text is their display text.
        {2, nullptr, &personCount, nullptr, &F::showCount<&R::Osoby>, &F::cmpCount<&R::Osoby>},
        {10, nullptr, [](const R& r) { return r.GetCharakterystyka(); }, nullptr,
         [](R& r, const Opcje&) { return r.GetCharakterystyka(); },
         [](R& a, R& b) { return CompareText(a.GetCharakterystyka(), b.GetCharakterystyka()); }},
        {30, nullptr, [](const R& r) { return r.GetTypCmentarza(); }, nullptr,
         [](R& r, const Opcje&) { return r.GetTypCmentarza(); },
         [](R& a, R& b) { return CompareText(a.GetTypCmentarza(), b.GetTypCmentarza()); }},
        {99999, nullptr, &F::getNumber<&R::ID>, nullptr, &F::showNumber<&R::ID>, &F::cmpNumber<&R::ID>},
    };
    return t;
}

} // namespace

void TKartaGrobu::FillAttributeCatalog(AttributeCatalog& lista, bool wyczysc)
{
    table().FillCatalog(lista, wyczysc);
}

QString TKartaGrobu::GetFieldName(int fieldId)
{
    return FieldCaption(7200, fieldId);
}

// Offers the joined texts 10 and 30 but not their parts 11 to 13 and 31 to 33. The list is emptied
// first, and the ids stand in display order, which is why 72 comes before 70.
void TKartaGrobu::FillColumnList(FieldList& lista)
{
    lista.clear();
    AppendFields(lista, &GetFieldName, {1, 2, 3, 10, 20, 21, 22, 23, 30, 40, 50, 60, 72, 70, 80, 90, 99999});
}

// The reverse choice to FillColumnList: the single parts can be replaced, while 2, 10, 30 and
// 99999 have no setter in the table and are left out.
void TKartaGrobu::FillReplaceFieldList(FieldList& lista, bool bezWierszaWyboru)
{
    lista.clear();
    if (!bezWierszaWyboru)
        lista.append({GetFieldName(-2), -2});
    AppendFields(lista, &GetFieldName, {1, 3, 11, 12, 13, 20, 21, 22, 23, 31, 32, 33, 40, 50, 60, 72, 70, 80, 90});
}

void TKartaGrobu::FillDefaultColumns(QList<RaportItem>& kolumny)
{
    AppendColumns(
        kolumny, &GetFieldName,
        {{1, 250}, {2, 100}, {3, 100}, {10, 150}, {20, 150}, {22, 100}, {30, 150}, {50, 150}, {80, 100}, {90, 100}});
}

// The const_cast is needed because the table's display functions take a non-const card. A new
// display rule must not write to it, or this const method would change the card.
QString TKartaGrobu::GetFieldText(int fieldId) const
{
    // The display rules only read the card.
    return table().Display(const_cast<TKartaGrobu&>(*this), fieldId, Opcje{});
}

QString TKartaGrobu::GetAttributeText(int fieldId) const
{
    return table().Stored(*this, fieldId);
}

// Goes by field id and counts the change in gBaza, whereas SetAttributeTextAt uses the database
// its caller hands over. The callback lets the table read the field's stored text.
void TKartaGrobu::SetAttributeText(int fieldId, const QString& text)
{
    table().StoreCounted(gBaza, *this, fieldId, text, [&] { return GetAttributeText(fieldId); });
}

// The returned reference may point into `scratch`, so that must outlive its use, and a second call
// with the same `scratch` can overwrite the first result.
const QString& TKartaGrobu::GetAttributeTextAt(int position, QString& scratch) const
{
    return table().StoredAt(*this, position, scratch);
}

void TKartaGrobu::SetAttributeTextAt(int position, const QString& text, KVBaza* licznikZmian)
{
    table().StoreCountedAt(licznikZmian, *this, position, text);
}

// Joined anew on each call, so a change to one part shows at once in field 10, in its stored text
// and in its sort order.
QString TKartaGrobu::GetCharakterystyka() const
{
    return joinNonEmpty(Chara1, Chara2, Chara3);
}

QString TKartaGrobu::GetTypCmentarza() const
{
    return joinNonEmpty(CmTyp1, CmTyp2, CmTyp3);
}

QString TKartaGrobu::GetOpis(int which) const
{
    // Shared by cases 1 and 3, so the longer text begins exactly as the shorter one does.
    const auto withAddress = [this] {
        return JoinTextPrefixTrim(CmNazwa, QStringLiteral(", "), QStringLiteral("Adres: "), CmAdres);
    };
    switch (which) {
    case 0:
        // The id keeps cards of the same name apart: name "Nowak" with id 12 gives "Nowak_12", and
        // an empty name gives "_12".
        return TrimBlanksAndControls(Nazwa + QLatin1Char('_') + QString::number(ID));
    case 1:
        return withAddress();
    case 2:
        return TrimBlanksAndControls(CmNazwa);
    case 3:
        return JoinTextPrefixTrim(withAddress(), QStringLiteral(", "), QStringLiteral("Lokalizacja: "), CmKwatera);
    case 4:
        return TrimBlanksAndControls(Rodzina);
    default:
        return QString();
    }
}

// Sorts by the rule in the field's table row: 10 and 30 compare their joined texts, field 2 the
// number of persons.
int TKartaGrobu::Compare(const TKartaGrobu& inna, int fieldId, bool malejaco) const
{
    // The comparisons only read the cards.
    return table().Compare(const_cast<TKartaGrobu&>(*this), const_cast<TKartaGrobu&>(inna), fieldId, malejaco);
}
