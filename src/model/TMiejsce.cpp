// The place record: its field table (catalogue, texts and comparisons by
// field id), captions, column lists and the uses of the place name.

#include "model/TMiejsce.h"

#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/TextHelpers.h"
#include "foundation/ValueParsers.h"
#include "model/FieldTable.h"
#include "model/KVBaza.h"
#include "model/TextOrder.h"

namespace {

using M = TMiejsce;

struct Opcje
{
    int rodzaj = TMiejsceOdw::KodWszystkie; // kind counted by field 18
};

using Rule = FieldRule<M, Opcje>;
using Table = FieldTable<M, Opcje>;

// The kind of uses the places list counts: the kind of its last search.
int rodzajMiejsc()
{
    return gBaza ? gBaza->RodzajMiejsc : TMiejsceOdw::KodWszystkie;
}

// A coordinate as entered, with "." or "," as the decimal mark; -999 (before
// every real coordinate) when it is empty or no number.
double coordinate(const QString& text)
{
    constexpr double unreadable = -999;
    double v = 0;
    if (tryParseDecimal(text, QLatin1Char('.'), &v) || tryParseDecimal(text, QLatin1Char(','), &v))
        return v;
    return unreadable;
}

template <QString M::*F>
QString getText(const M& m)
{
    return m.*F;
}
template <QString M::*F>
void setText(M& m, const QString& t)
{
    m.*F = t;
}
template <QString M::*F>
QString showText(M& m, const Opcje&)
{
    return m.*F;
}
template <QString M::*F>
int cmpText(M& a, M& b)
{
    return CompareText(a.*F, b.*F);
}
template <QString M::*F>
int cmpCoordinate(M& a, M& b)
{
    return CompareNumbers(coordinate(a.*F), coordinate(b.*F));
}
template <QString M::*F>
constexpr Rule text(int id, const char* attribute)
{
    return {id, attribute, &getText<F>, &setText<F>, &showText<F>, &cmpText<F>};
}
template <QString M::*F>
constexpr Rule coordinateText(int id, const char* attribute)
{
    return {id, attribute, &getText<F>, &setText<F>, &showText<F>, &cmpCoordinate<F>};
}

const Table& table()
{
    static const Table t{
        // The catalogue, in the attribute order of the data file.
        text<&M::Nazwa>(5, "NAZ"),
        text<&M::Kategoria>(10, "KAT"),
        text<&M::Opis>(15, "OPIS"),
        text<&M::Ulica>(20, "UL"),
        text<&M::Numer>(21, "NR"),
        text<&M::Miejscowosc>(25, "MSC"),
        text<&M::Kod>(30, "KOD"),
        text<&M::Poczta>(32, "POCZ"),
        text<&M::Wojewodztwo>(35, "WOJ"),
        text<&M::Panstwo>(40, "PN"),
        text<&M::Parafia>(42, "PARAFIA"),
        coordinateText<&M::Szerokosc>(45, "SZ"),
        coordinateText<&M::Dlugosc>(50, "DL"),
        {60, "ZDJ_DOM", [](const M& m) { return QString::number(m.IdZdjecieDom); },
         [](M& m, const QString& t) { m.IdZdjecieDom = parseIntBounded(t, -1); },
         [](M& m, const Opcje&) { return QString::number(m.IdZdjecieDom); },
         [](M& a, M& b) { return CompareText(QString::number(a.IdZdjecieDom), QString::number(b.IdZdjecieDom)); }},

        // Values without an attribute.
        {TMiejsce::PoleLiczbaOdwolan, nullptr, nullptr, nullptr,
         [](M& m, const Opcje& o) { return IntToStrAbove(m.GetReferenceCount(o.rodzaj), 0, QStringLiteral("-")); },
         [](M& a, M& b) {
             const int kod = rodzajMiejsc();
             return CompareNumbers(a.GetReferenceCount(kod), b.GetReferenceCount(kod));
         }},
        {TMiejsce::PoleId, nullptr, nullptr, nullptr, [](M& m, const Opcje&) { return QString::number(m.ID); },
         [](M& a, M& b) { return CompareNumbers(a.ID, b.ID); }},
    };
    return t;
}

} // namespace

// ---- uses of a place name ------------------------------------------------------------

bool TMiejsceOdw::MatchesKind(int kod, int rodzaj)
{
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

QString TMiejsceOdw::GetKindName(int kod) const
{
    return GetKindCaption(kod == -1 ? Rodzaj : kod);
}

QString TMiejsceOdw::GetKindCaption(int kod)
{
    const bool english = gTeksty && gTeksty->KodJezyka == QLatin1String("EN");
    return GetTekst((english ? 700 : 670) + kod);
}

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
    if (wyczysc)
        lista.Clear();
    for (const Rule& r : table().Rules()) {
        if (r.attribute)
            lista.Add(QString::fromLatin1(r.attribute), r.id);
    }
}

QString TMiejsce::GetFieldText(int fieldId) const
{
    // Display rules only read the record.
    return table().Display(const_cast<TMiejsce&>(*this), fieldId, Opcje{rodzajMiejsc()});
}

void TMiejsce::SetAttributeText(int fieldId, const QString& text)
{
    KVBaza* baza = gBaza;
    const bool counting = baza && baza->LiczenieZmian;
    const QString before = counting ? GetAttributeText(fieldId) : QString();
    if (!table().Store(*this, fieldId, text))
        return;
    if (counting)
        baza->CountChange(before, text);
}

QString TMiejsce::GetFieldName(int fieldId)
{
    if (fieldId == PoleId)
        return QStringLiteral("ID");
    return GetTekst(8000 + fieldId);
}

void TMiejsce::FillColumnList(FieldList& lista)
{
    lista.clear();
    for (int id : {5, 10, 15, 18, 20, 21, 25, 30, 32, 35, 40, 42, 45, 50, PoleId})
        lista.append({GetFieldName(id), id});
}

void TMiejsce::FillDefaultColumns(QList<RaportItem>& kolumny)
{
    static constexpr std::pair<int, int> columns[] = {
        {5, 200}, {10, 100}, {15, 100}, {18, 80}, {20, 140}, {21, 50},
        {25, 140}, {40, 110}, {42, 110}, {45, 100}, {50, 100},
    };
    for (const auto& [id, width] : columns)
        AddRaportItem(kolumny, GetFieldName(id), id, width, QString());
}

QString TMiejsce::GetAdresText(int ktory) const
{
    switch (ktory) {
    case 1:
        return Ulica;
    case 2:
        return Numer;
    default:
        return TrimBlanksAndControls(Ulica + QLatin1Char(' ') + Numer);
    }
}

int TMiejsce::Compare(const TMiejsce& inny, int fieldId, bool malejaco) const
{
    // Comparisons only read the records.
    return table().Compare(const_cast<TMiejsce&>(*this), const_cast<TMiejsce&>(inny), fieldId, malejaco);
}

int TMiejsce::GetReferenceCount(int kod) const
{
    if (kod < 0)
        return GetOdwCount();
    int n = 0;
    for (const TMiejsceOdw& odw : Odwolania)
        n += odw.MatchesKind(kod) ? 1 : 0;
    return n;
}

TMiejsceOdw TMiejsce::GetOdw(int index) const
{
    return index >= 0 && index < GetOdwCount() ? Odwolania.at(index) : TMiejsceOdw();
}

void TMiejsce::AddOdw(int rodzaj, int idObiektu, int idDrugie)
{
    Odwolania.append({rodzaj, idObiektu, idDrugie});
}
