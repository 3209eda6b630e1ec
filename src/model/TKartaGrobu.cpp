// Field access of the grave-card record by numeric field id (one table of
// stored texts, display texts and comparisons), its short descriptions and
// its field lists.

#include "model/TKartaGrobu.h"

#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/TextHelpers.h"
#include "foundation/ValueParsers.h"
#include "model/FieldTable.h"
#include "model/IdLists.h"
#include "model/KVBaza.h"
#include "model/TextOrder.h"

namespace {

using R = TKartaGrobu;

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
int cmpText(R& a, R& b)
{
    return CompareText(a.*M, b.*M);
}
template <QString R::*M>
constexpr Rule text(int id, const char* attribute)
{
    return {id, attribute, &getText<M>, &setText<M>, &showText<M>, &cmpText<M>};
}

// "/" between the parts that are not empty.
QString joinNonEmpty(const QString& a, const QString& b, const QString& c)
{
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

// A coordinate as entered, "." or "," as the decimal mark; -999 when it is
// empty or cannot be read, so such cards sort first.
double coordinate(const QString& text)
{
    double v = 0;
    if (tryParseDecimal(text, QLatin1Char('.'), &v) || tryParseDecimal(text, QLatin1Char(','), &v))
        return v;
    return -999;
}

template <QString R::*M>
constexpr Rule coordinateText(int id, const char* attribute)
{
    return {id, attribute, &getText<M>, &setText<M>, &showText<M>,
            [](R& a, R& b) { return CompareNumbers(coordinate(a.*M), coordinate(b.*M)); }};
}

QString personCount(const R& r)
{
    return IntToStrAbove(static_cast<int>(r.Osoby.size()), 0, QStringLiteral("-"));
}

const Table& table()
{
    static const Table t{
        // The catalogue, in the attribute order of the data file.
        text<&R::Nazwa>(1, "Nazwa"),
        text<&R::Rodzina>(3, "Rodzina"),
        {4, "IdDomyslne", [](const R& r) { return QString::number(r.IdDomyslne); },
         [](R& r, const QString& t) { r.IdDomyslne = parseIntBounded(t, -1); },
         [](R& r, const Opcje&) { return QString::number(r.IdDomyslne); }, nullptr},
        text<&R::Chara1>(11, "Chara1"),
        text<&R::Chara2>(12, "Chara2"),
        text<&R::Chara3>(13, "Chara3"),
        text<&R::CmNazwa>(20, "CmNazwa"),
        text<&R::CmAdres>(21, "CmAdres"),
        text<&R::CmKwatera>(22, "CmKwatera"),
        text<&R::CmKartaNr>(23, "CmKartaNr"),
        text<&R::CmTyp1>(31, "CmTyp1"),
        text<&R::CmTyp2>(32, "CmTyp2"),
        text<&R::CmTyp3>(33, "CmTyp3"),
        text<&R::Inskrypcja>(40, "Inskrypcja"),
        text<&R::Opiekun>(50, "Opiekun"),
        text<&R::DataOplacenia>(60, "DataOplacenia"),
        text<&R::Uwagi>(70, "Uwagi"),
        text<&R::Opis>(72, "Opis"),
        coordinateText<&R::Fi>(80, "Fi"),
        coordinateText<&R::La>(90, "La"),

        // Values without an attribute; their stored text is their display text.
        {2, nullptr, &personCount, nullptr, [](R& r, const Opcje&) { return personCount(r); },
         [](R& a, R& b) { return CompareNumbers(a.Osoby.size(), b.Osoby.size()); }},
        {10, nullptr, [](const R& r) { return r.GetCharakterystyka(); }, nullptr,
         [](R& r, const Opcje&) { return r.GetCharakterystyka(); },
         [](R& a, R& b) { return CompareText(a.GetCharakterystyka(), b.GetCharakterystyka()); }},
        {30, nullptr, [](const R& r) { return r.GetTypCmentarza(); }, nullptr,
         [](R& r, const Opcje&) { return r.GetTypCmentarza(); },
         [](R& a, R& b) { return CompareText(a.GetTypCmentarza(), b.GetTypCmentarza()); }},
        {99999, nullptr, [](const R& r) { return QString::number(r.ID); }, nullptr,
         [](R& r, const Opcje&) { return QString::number(r.ID); },
         [](R& a, R& b) { return CompareNumbers(a.ID, b.ID); }},
    };
    return t;
}

void fillFieldList(FieldList& lista, std::initializer_list<int> ids)
{
    lista.clear();
    for (int id : ids)
        lista.append({TKartaGrobu::GetFieldName(id), id});
}

} // namespace

void TKartaGrobu::FillAttributeCatalog(AttributeCatalog& lista, bool wyczysc)
{
    if (wyczysc)
        lista.Clear();
    for (const Rule& r : table().Rules()) {
        if (r.attribute)
            lista.Add(QString::fromLatin1(r.attribute), r.id);
    }
}

QString TKartaGrobu::GetFieldName(int fieldId)
{
    return fieldId == 99999 ? QStringLiteral("ID") : GetTekst(7200 + fieldId);
}

void TKartaGrobu::FillColumnList(FieldList& lista)
{
    fillFieldList(lista, {1, 2, 3, 10, 20, 21, 22, 23, 30, 40, 50, 60, 72, 70, 80, 90, 99999});
}

void TKartaGrobu::FillEditableFieldList(FieldList& lista)
{
    fillFieldList(lista, {1, 3, 11, 12, 13, 20, 21, 22, 23, 31, 32, 33, 40, 50, 60, 72, 70, 80, 90});
}

void TKartaGrobu::FillDefaultColumns(QList<RaportItem>& kolumny)
{
    static constexpr std::pair<int, int> columns[] = {
        {1, 250}, {2, 100}, {3, 100}, {10, 150}, {20, 150}, {22, 100}, {30, 150}, {50, 150}, {80, 100}, {90, 100},
    };
    for (const auto& [id, width] : columns)
        AddRaportItem(kolumny, GetFieldName(id), id, width, QString());
}

QString TKartaGrobu::GetFieldText(int fieldId) const
{
    // The display rules only read the card.
    return table().Display(const_cast<TKartaGrobu&>(*this), fieldId, Opcje{});
}

QString TKartaGrobu::GetAttributeText(int fieldId) const
{
    return table().Stored(*this, fieldId);
}

void TKartaGrobu::SetAttributeText(int fieldId, const QString& text)
{
    KVBaza* baza = gBaza;
    const bool counting = baza && baza->LiczenieZmian;
    const QString before = counting ? GetAttributeText(fieldId) : QString();
    if (!table().Store(*this, fieldId, text))
        return;
    if (counting)
        baza->CountChange(before, text);
}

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
    const auto withAddress = [this] {
        return JoinTextPrefixTrim(CmNazwa, QStringLiteral(", "), QStringLiteral("Adres: "), CmAdres);
    };
    switch (which) {
    case 0:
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

int TKartaGrobu::Compare(const TKartaGrobu& inna, int fieldId, bool malejaco) const
{
    // The comparisons only read the cards.
    return table().Compare(const_cast<TKartaGrobu&>(*this), const_cast<TKartaGrobu&>(inna), fieldId, malejaco);
}
