// The multimedia record: its file paths, field access by numeric field id
// (one table of stored texts, display texts and comparisons), its captions
// and field lists, and its evaluation against the multimedia list filter.

#include "model/TZdjecie.h"

#include "foundation/GenTeksty.h"
#include "foundation/MediaPaths.h"
#include "foundation/UstawieniaGlobalne.h"
#include "foundation/ValueParsers.h"
#include "model/FieldTable.h"
#include "model/KVBaza.h"
#include "model/KVFiltr.h"
#include "model/KVFiltrConditions.h"
#include "model/TextOrder.h"
#include "model/ViewerPaths.h"
#include "platform/Folders.h"

namespace {

using R = TZdjecie;

struct Opcje
{
};

// Items are sorted by sort keys: a sort computes each item's key once.
using F = FieldRules<R, Opcje, FieldOrdering::Key>;
using Rule = F::Rule;
using Table = F::Table;

// What the quick search looks for in field -140 to find items without a category.
const QString kBezKategorii = QStringLiteral("@!@!@!@@!@@@!@#@#");

QString plusMinus(bool set)
{
    return set ? QStringLiteral("+") : QStringLiteral("-");
}

constexpr Rule shown(int id, QString (*display)(R&, const Opcje&))
{
    return {id, nullptr, nullptr, nullptr, display, nullptr};
}

const Table& table()
{
    static const Table t{
        // The catalogue, in the attribute order of the data file.
        F::text<&R::Nazwa>(1, "Nazwa"),
        F::date<&R::Data>(2, "Data"),
        F::text<&R::Opis>(3, "Opis"),
        // Lists show the stored path; sorting orders the paths as used, so
        // "[#]" items sort by where their files really are.
        {4, "Plik", &F::getText<&R::Plik>, &F::setText<&R::Plik>, &F::showText<&R::Plik>,
         [](R& r) { return TextKey(r.GetFilePath(false)); }},
        {5, "Prywatne", &F::getNumber<&R::Prywatne>, &F::setNumber<&R::Prywatne, StatusPubliczny>,
         [](R& r, const Opcje&) { return MarkText(r.IsPrywatne()); }, &F::keyNumber<&R::Prywatne>},
        {10, "Typ", &F::getNumber<&R::Typ>, &F::setNumber<&R::Typ, R::TypZdjecie>,
         [](R& r, const Opcje&) { return R::GetTypName(r.Typ, false); },
         [](R& r) { return TextKey(R::GetTypName(r.Typ, false)); }},
        // Derived at load from the owners: neither written nor read.
        {11, "Domyslne", nullptr, nullptr, nullptr, nullptr},
        F::text<&R::Kategoria>(20, "Kategoria"),
        F::storedText<&R::Hash>(25, "Hash"),

        // Values without an attribute.
        {6, nullptr, nullptr, nullptr, [](R& r, const Opcje&) { return MarkText(r.Domyslne); },
         &F::keyNumber<&R::Domyslne>},
        F::derivedText<&R::Dotyczy>(50),
        F::derivedText<&R::DotyczyOpis>(60),
        F::derivedNumber<&R::DotyczyId>(70),
        F::derivedNumber<&R::ID>(99999),

        // Codes of the multimedia quick search.
        shown(-100, &F::showNumber<&R::WWWTYP>),
        shown(-101,
              [](R& r, const Opcje&) {
                  if (r.WWWTYP == 1 && gBaza) {
                      if (const TDaneOsoby* o = gBaza->FindOsoba(r.DotyczyId))
                          return o->Zmarla ? QStringLiteral("9") : QStringLiteral("8");
                  }
                  return QStringLiteral("-");
              }),
        shown(-110, &F::showNumber<&R::Typ>),
        shown(-120, [](R& r, const Opcje&) { return r.Domyslne ? QStringLiteral("1") : QStringLiteral("0"); }),
        shown(-130, [](R& r, const Opcje&) { return plusMinus(r.IsPrywatne()); }),
        shown(-140, [](R& r, const Opcje&) { return r.Kategoria.isEmpty() ? kBezKategorii : r.Kategoria; }),
    };
    return t;
}

// A field against a filter value, one rule per field id; ids without a rule
// compare equal.
struct TextComparison
{
    int id;
    int (*compare)(const R&, const QString&);
};

int compareNumberText(int value, const QString& text)
{
    return CompareNumbers(value, parseIntBounded(text, 0));
}

constexpr TextComparison textComparisons[] = {
    {1, [](const R& r, const QString& v) { return CompareText(r.Nazwa, v); }},
    {2, [](const R& r, const QString& v) { return r.Data.CompareWithText(v); }},
    {3, [](const R& r, const QString& v) { return CompareText(r.Opis, v); }},
    {4, [](const R& r, const QString& v) { return CompareText(r.Plik, v); }},
    {5, [](const R& r, const QString& v) { return CompareText(plusMinus(r.IsPrywatne()), v); }},
    {6, [](const R& r, const QString& v) { return CompareText(plusMinus(r.Domyslne), v); }},
    {10, [](const R& r, const QString& v) { return CompareText(R::GetTypName(r.Typ, false), v); }},
    {20, [](const R& r, const QString& v) { return CompareText(r.Kategoria, v); }},
    {50, [](const R& r, const QString& v) { return CompareText(r.Dotyczy, v); }},
    {60, [](const R& r, const QString& v) { return CompareText(r.DotyczyOpis, v); }},
    {70, [](const R& r, const QString& v) { return compareNumberText(r.DotyczyId, v); }},
    {99999, [](const R& r, const QString& v) { return compareNumberText(r.ID, v); }},
};

void fillFieldList(FieldList& lista, bool bezWierszaWyboru, std::initializer_list<int> ids)
{
    lista.clear();
    if (!bezWierszaWyboru)
        lista.append({TZdjecie::GetFieldName(-2), -2});
    AppendFields(lista, &TZdjecie::GetFieldName, ids);
}

} // namespace

TZdjecie::TZdjecie()
    : Prywatne(UstawieniaGlobalne::ZdjeciaPubliczne ? StatusPubliczny : 0)
{
}

// ---- file ------------------------------------------------------------------------------

QString TZdjecie::GetFilePath(bool stored) const
{
    return stored ? Plik : ResolveMediaPath(Plik);
}

void TZdjecie::ApplyViewerPath()
{
    ApplyViewerPath(EditionName() == QLatin1String("KVVIEW"), ProgramFolder());
}

void TZdjecie::ApplyViewerPath(bool viewerEdition, const QString& programFolder)
{
    // The viewer package keeps the media below its own folder and names them
    // relative to it; a web page keeps its address.
    if (viewerEdition && Typ != TypStronaWWW)
        Plik = ViewerEditionPath(Plik, programFolder);
}

void TZdjecie::SetPlik(const QString& plik)
{
    Plik = plik;
    if (gBaza)
        gBaza->ZmianyMultimediow = true;
}

void TZdjecie::SetNazwa(const QString& nazwa)
{
    Nazwa = nazwa;
    if (gBaza)
        gBaza->ZmianyMultimediow = true;
}

// ---- fields by id ------------------------------------------------------------------------

void TZdjecie::FillAttributeCatalog(AttributeCatalog& lista, bool wyczysc)
{
    table().FillCatalog(lista, wyczysc);
}

QString TZdjecie::GetAttributeText(int fieldId) const
{
    return table().Stored(*this, fieldId);
}

void TZdjecie::SetAttributeText(int fieldId, const QString& text)
{
    table().StoreCounted(gBaza, *this, fieldId, text, [&] { return GetAttributeText(fieldId); });
}

const QString& TZdjecie::GetAttributeTextAt(int position, QString& scratch) const
{
    return table().StoredAt(*this, position, scratch);
}

void TZdjecie::SetAttributeTextAt(int position, const QString& text, KVBaza* licznikZmian)
{
    table().StoreCountedAt(licznikZmian, *this, position, text);
}

QString TZdjecie::GetFieldName(int fieldId)
{
    return FieldCaption(6000, fieldId);
}

QString TZdjecie::GetTypName(int typ, bool mnoga)
{
    switch (typ) {
    case TypZdjecie:
        return GetTekst(mnoga ? 460 : 465);
    case TypAudioWideo:
    case TypAudioWideoNowe:
        return GetTekst(mnoga ? 462 : 467);
    case TypStronaWWW:
        return GetTekst(mnoga ? 463 : 468);
    case TypDokument:
        return GetTekst(mnoga ? 464 : 469);
    default:
        return QString();
    }
}

QString TZdjecie::GetFieldText(int fieldId) const
{
    // The display rules only read the item.
    return table().Display(const_cast<TZdjecie&>(*this), fieldId, Opcje{});
}

void TZdjecie::FillColumnList(FieldList& lista, bool bezWierszaWyboru)
{
    fillFieldList(lista, bezWierszaWyboru, {1, 2, 20, 3, 4, 5, 6, 10, 70, 50, 60, 99999});
}

void TZdjecie::FillReplaceFieldList(FieldList& lista, bool bezWierszaWyboru)
{
    fillFieldList(lista, bezWierszaWyboru, {1, 3, 4, 20});
}

void TZdjecie::FillDefaultColumns(QList<RaportItem>& kolumny)
{
    AppendColumns(kolumny, &GetFieldName,
                  {{1, 200}, {2, 100}, {20, 100}, {5, 100}, {6, 100}, {10, 100}, {50, 90}, {60, 250}, {4, 300}});
}

int TZdjecie::GetFieldAlignment(int fieldId)
{
    switch (fieldId) {
    case 2:
    case 99999:
    case -1:
        return 3;
    case 5:
    case 6:
        return 2;
    default:
        return 1;
    }
}

// ---- ordering and filters -------------------------------------------------------------------

int TZdjecie::Compare(const TZdjecie& a, const TZdjecie& b, int fieldId, bool malejaco)
{
    // The comparisons only read the items.
    return table().Compare(const_cast<TZdjecie&>(a), const_cast<TZdjecie&>(b), fieldId, malejaco);
}

bool TZdjecie::GetSortKey(const TZdjecie& z, int fieldId, SortKey& key)
{
    // The keys only read the item.
    return table().Key(const_cast<TZdjecie&>(z), fieldId, key);
}

int TZdjecie::CompareWithText(int fieldId, const QString& wartosc) const
{
    for (const TextComparison& c : textComparisons) {
        if (c.id == fieldId)
            return c.compare(*this, wartosc);
    }
    return 0;
}

bool TZdjecie::MatchesFiltr(const KVFiltr& filtr) const
{
    bool pass = true;
    if (filtr.Prywatne == 1)
        pass = IsPrywatne();
    else if (filtr.Prywatne == 2)
        pass = !IsPrywatne();

    if (filtr.BrakPowiazaniaZPlikiem > 0) {
        if (Typ == TypStronaWWW) {
            pass = false;
        } else {
            const bool exists = FileExistsEx(GetFilePath(false));
            if (filtr.BrakPowiazaniaZPlikiem == 1)
                pass = pass && !exists;
            else if (filtr.BrakPowiazaniaZPlikiem == 2)
                pass = pass && exists;
        }
    }

    return pass && MatchesFiltrConditions(
                       filtr, [this](int id, const QString& v) { return CompareWithText(id, v); },
                       [this](int id) { return GetFieldText(id); });
}
