// The source record: its field table (catalogue, texts and comparisons by
// field id), captions and the field lists of the source list.

#include "model/TZrodlo.h"

#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/ValueParsers.h"
#include "model/FieldTable.h"
#include "model/KVBaza.h"
#include "model/TZrodloOdwolanie.h"
#include "model/TextOrder.h"

namespace {

using Z = TZrodlo;

struct Opcje
{
};

using Rule = FieldRule<Z, Opcje>;
using Table = FieldTable<Z, Opcje>;

template <QString Z::*M>
QString getText(const Z& z)
{
    return z.*M;
}
template <QString Z::*M>
void setText(Z& z, const QString& t)
{
    z.*M = t;
}
template <QString Z::*M>
QString showText(Z& z, const Opcje&)
{
    return z.*M;
}
template <QString Z::*M>
int cmpText(Z& a, Z& b)
{
    return CompareText(a.*M, b.*M);
}
template <QString Z::*M>
constexpr Rule text(int id, const char* attribute)
{
    return {id, attribute, &getText<M>, &setText<M>, &showText<M>, &cmpText<M>};
}

QString citationCount(const Z& z)
{
    return IntToStrAbove(static_cast<int>(z.Odwolania.size()), 0, QStringLiteral("-"));
}

const Table& table()
{
    static const Table t{
        // The catalogue, in the attribute order of the data file.
        text<&Z::Nazwa>(1, "Nazwa"),
        text<&Z::Tytul>(2, "Tytul"),
        text<&Z::Autor>(8, "Autor"),
        text<&Z::Typ>(3, "Typ"),
        text<&Z::Publikacja>(4, "Publikacja"),
        text<&Z::Numer>(5, "Numer"),
        text<&Z::Tekst>(6, "Tekst"),
        text<&Z::Uwagi>(7, "Uwagi"),
        {20, "IdDomyslne", [](const Z& z) { return QString::number(z.IdDomyslne); },
         [](Z& z, const QString& t) { z.IdDomyslne = parseIntBounded(t, -1); },
         [](Z& z, const Opcje&) { return QString::number(z.IdDomyslne); }, nullptr},
        text<&Z::ZespolKod>(40, "ZespolKod"),
        text<&Z::ZespolNazwa>(42, "ZespolNazwa"),
        text<&Z::Miejsce>(44, "Miejsce"),
        text<&Z::MiejsceAdres>(46, "MiejsceAdres"),

        // Values without an attribute.
        {TZrodlo::PoleLiczbaOdwolan, nullptr, nullptr, nullptr, [](Z& z, const Opcje&) { return citationCount(z); },
         [](Z& a, Z& b) { return CompareNumbers(a.Odwolania.size(), b.Odwolania.size()); }},
        {TZrodlo::PoleId, nullptr, nullptr, nullptr, [](Z& z, const Opcje&) { return QString::number(z.ID); },
         [](Z& a, Z& b) { return CompareNumbers(a.ID, b.ID); }},
    };
    return t;
}

} // namespace

void TZrodlo::FillAttributeCatalog(AttributeCatalog& lista)
{
    lista.Clear();
    for (const Rule& r : table().Rules()) {
        if (r.attribute)
            lista.Add(QString::fromLatin1(r.attribute), r.id);
    }
}

QString TZrodlo::GetFieldText(int fieldId) const
{
    // Display rules only read the record.
    return table().Display(const_cast<TZrodlo&>(*this), fieldId, Opcje{});
}

void TZrodlo::SetAttributeText(int fieldId, const QString& text)
{
    KVBaza* baza = gBaza;
    const bool counting = baza && baza->LiczenieZmian;
    const QString before = counting ? GetAttributeText(fieldId) : QString();
    if (!table().Store(*this, fieldId, text))
        return;
    if (counting)
        baza->CountChange(before, text);
}

QString TZrodlo::GetFieldName(int fieldId)
{
    if (fieldId == PoleId)
        return QStringLiteral("ID");
    return GetTekst(7000 + fieldId);
}

void TZrodlo::FillColumnList(FieldList& lista, bool bezWierszaWyboru, bool zrodla, bool odwolania)
{
    lista.clear();
    if (!bezWierszaWyboru)
        lista.append({GetTekst(6998), PoleWybierz});
    if (zrodla) {
        for (int id : {PoleId, 1, 2, 8, 3, 9, 4, 5, 6, 7, 40, 42, 44, 46})
            lista.append({GetFieldName(id), id});
    }
    if (odwolania) {
        const QString prefix = zrodla ? GetTekst(604) + QStringLiteral(": ") : QString();
        for (int id : TZrodloOdwolanie::FieldIds())
            lista.append({prefix + TZrodloOdwolanie::GetFieldName(id), id});
    }
}

void TZrodlo::FillEditableFieldList(FieldList& lista, bool bezWierszaWyboru)
{
    lista.clear();
    if (!bezWierszaWyboru)
        lista.append({GetFieldName(PoleWybierz), PoleWybierz});
    for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 40, 42, 44, 46})
        lista.append({GetFieldName(id), id});
}

void TZrodlo::FillDefaultColumns(QList<RaportItem>& kolumny)
{
    static constexpr std::pair<int, int> columns[] = {
        {1, 300}, {2, 200}, {3, 100}, {9, 100}, {4, 120}, {5, 150}, {40, 100}, {42, 100}, {44, 150}, {46, 150},
    };
    for (const auto& [id, width] : columns)
        AddRaportItem(kolumny, GetFieldName(id), id, width, QString());
}

int TZrodlo::Compare(const TZrodlo* a, const TZrodlo* b, int fieldId, bool malejaco)
{
    if (!a || !b)
        return 0;
    // Comparisons only read the records.
    return table().Compare(const_cast<TZrodlo&>(*a), const_cast<TZrodlo&>(*b), fieldId, malejaco);
}
