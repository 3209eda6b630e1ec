/*
 * Gathers field texts from the database's records into lists, finds the nearest visible record
 * before a given one, and stores views. One template walks the records chosen by a kind code and
 * hands their texts to a callback; the two CollectFieldValues overloads differ in the list that
 * callback fills. PersonFieldValues gathers several person fields in a single pass and keeps the
 * results, also split by sex, for later questions. The database is taken as const except in
 * SaveWidok, which may append a view and marks the database modified.
 */
#include "datafile/EditorLookups.h"

#include "foundation/Clock.h"
#include "foundation/DayNumber.h"
#include "foundation/GenTeksty.h"
#include "foundation/TextHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/FieldLists.h"
#include "model/KVBaza.h"
#include "model/PrevVisible.h"
#include "model/TextOrder.h"

#include <QRandomGenerator>

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace {

// Texts put into surnames as placeholders for a missing name; an example
// surname is never one of them.
const QStringList& placeholderSurnames()
{
    static const QStringList names{QStringLiteral("N.N."), QStringLiteral("NN"), QStringLiteral("N.N"),
                                   QStringLiteral("?"),    QStringLiteral("-"),  QStringLiteral("XXX")};
    return names;
}

// Hands over texts in record order, repeats included; sorting or dropping duplicates is up to the
// receiver. `plec`, `filtr` and `filtrFieldId` count only for persons, while `tekst` is a name to
// leave out for KartyGrobow and a value to match for persons.
template <class Add>
void collect(const KVBaza& baza, int fieldId, int rodzaj, int plec, bool filtr, int filtrFieldId, const QString& tekst,
             Add add)
{
    const auto addText = [&add](const QString& text) {
        if (!text.isEmpty())
            add(text);
    };
    switch (rodzaj) {
    case ZbieranieRodzaj::Multimedia:
        for (const auto& z : baza.Zdjecia)
            addText(z->GetAttributeText(fieldId));
        // The same field id is asked of both lists, and texts of single pictures come before those
        // of group pictures.
        for (const auto& zg : baza.ZdjeciaGrupowe)
            addText(zg->GetFieldText(fieldId));
        break;
    case ZbieranieRodzaj::KartyGrobow:
        for (const auto& karta : baza.KartyGrobow) {
            // An empty `tekst` leaves out nothing, not even a card without a name.
            if (!tekst.isEmpty() && karta->Nazwa == tekst)
                continue;
            addText(karta->GetAttributeText(fieldId));
        }
        break;
    case ZbieranieRodzaj::Miejsca:
        for (const auto& miejsce : baza.Miejsca)
            addText(miejsce->GetAttributeText(fieldId));
        break;
    case ZbieranieRodzaj::Zwiazki:
        for (const auto& zwiazek : baza.Zwiazki)
            addText(zwiazek->GetFieldText(fieldId, false));
        break;
    case ZbieranieRodzaj::Zrodla:
        for (const auto& zrodlo : baza.Zrodla)
            addText(zrodlo->GetFieldText(fieldId));
        break;
    case ZbieranieRodzaj::Odwolania:
        for (const auto& odwolanie : baza.Odwolania)
            addText(GetOdwolanieFieldText(*odwolanie, fieldId));
        break;
    // Every kind without a case of its own reads the persons; OsobyPlci alone narrows them by sex.
    default:
        for (const auto& osoba : baza.Osoby) {
            if (rodzaj == ZbieranieRodzaj::OsobyPlci && osoba->Plec != plec)
                continue;
            // Only the record's side is upper-cased, so `tekst` must arrive in upper case: "NOWAK"
            // finds a stored "Nowak", "Nowak" finds nobody. An empty `tekst` picks the persons
            // whose filter field is empty.
            if (filtr && TDaneOsoby::GetFieldText(osoba.get(), filtrFieldId, false, false).toUpper() != tekst)
                continue;
            addText(osoba->GetAttributeText(fieldId));
        }
        break;
    }
}

void sortPlain(QStringList& lista)
{
    // Texts that differ only in case may compare equal; being stable, the sort keeps them in the
    // order the records gave.
    std::stable_sort(lista.begin(), lista.end(),
                     [](const QString& a, const QString& b) { return CompareTextNoCase(a, b) < 0; });
}

bool sortedAfterwards(int rodzaj)
{
    return rodzaj == ZbieranieRodzaj::Multimedia || rodzaj == ZbieranieRodzaj::Miejsca;
}

// A plain FNV-1a hash of the UTF-16 units: the library's own hash of a text
// costs several times as much, and a pass hashes a text per person and field.
struct HashTextUnits
{
    size_t operator()(QStringView text) const noexcept
    {
        quint64 h = 14695981039346656037ULL;
        for (QChar c : text) {
            h ^= c.unicode();
            // The product wraps modulo 2^64, as unsigned arithmetic does. A whole 16-bit unit is
            // mixed in at each step, so the values differ from a byte-wise FNV-1a; they serve only
            // the maps of one pass and are not stored.
            h *= 1099511628211ULL;
        }
        return static_cast<size_t>(h);
    }
};

double today()
{
    return DateToDayNumber(Clock::Today());
}

} // namespace

void CollectFieldValues(const KVBaza& baza, int fieldId, SortedStringList& lista, bool wyczysc, int rodzaj, int plec,
                        bool filtr, int filtrFieldId, const QString& tekst)
{
    if (wyczysc)
        lista.Clear();
    collect(baza, fieldId, rodzaj, plec, filtr, filtrFieldId, tekst, [&lista](const QString& t) { lista.Add(t); });
}

void CollectFieldValues(const KVBaza& baza, int fieldId, QStringList& lista, bool wyczysc, int rodzaj, int plec,
                        bool filtr, int filtrFieldId, const QString& tekst)
{
    if (wyczysc)
        lista.clear();
    collect(baza, fieldId, rodzaj, plec, filtr, filtrFieldId, tekst, [&lista](const QString& t) { lista.append(t); });
    // Repeats stay: two places with the same text give two entries. When the list was not cleared,
    // the sort also moves the entries the caller already had in it.
    if (sortedAfterwards(rodzaj))
        sortPlain(lista);
}

QStringList ListaKategorii(const KVBaza& baza)
{
    SortedStringList lista;
    CollectFieldValues(baza, 20, lista, true, ZbieranieRodzaj::Multimedia);
    // With the setting on, texts 401 to 407 join the values found in the records; with it off, the
    // list holds the records' values alone.
    if (UstawieniaGlobalne::DolaczKategorie)
        for (int id = 401; id <= 407; ++id)
            lista.Add(UpperFirstLetter(GetTekst(id)));
    return lista.Items();
}

// Example: a woman "Anna", a man "Anna" and a woman "Ewa" give `all` and `women` as Anna, Ewa and
// `men` as Anna. Texts are compared exactly, so "anna" would be an entry of its own.
PersonFieldValues::PersonFieldValues(const KVBaza& baza, const QList<int>& fieldIds)
{
    // Each field's distinct texts are numbered as first met; a text's number
    // tells whether the women's or the men's list already has it, so a
    // person costs one hash look-up per field.
    struct Pass
    {
        // Keyed by views of the texts kept in the field's list.
        std::unordered_map<QStringView, int, HashTextUnits> numbers;
        // Indexed by a text's number; both grow by one entry whenever `all` does, which keeps the
        // index in range.
        std::vector<char> inWomen, inMen;
    };
    m_fields.resize(static_cast<size_t>(fieldIds.size()));
    std::vector<Pass> passes(m_fields.size());
    // The fields are read by their place in the attribute catalogue: a text
    // the person holds as stored is then read without a copy or a look-up
    // of its field id.
    AttributeCatalog katalog;
    TDaneOsoby::FillAttributeCatalog(katalog, true);
    // -1 marks a field the catalogue does not list; its text is then fetched by field id instead.
    std::vector<int> positions(m_fields.size(), -1);
    for (size_t i = 0; i < m_fields.size(); ++i) {
        m_fields[i].id = fieldIds.at(static_cast<qsizetype>(i));
        for (int k = 0; k < katalog.Count(); ++k) {
            if (katalog.Id(k) == m_fields[i].id) {
                positions[i] = k;
                break;
            }
        }
    }
    QString scratch;
    // A person record is large and its fields lie far apart; a pass over a
    // big database waits on memory more than it works, so the records a few
    // places ahead are asked for early.
    constexpr int ahead = 4;
    const int count = baza.Osoby.Count();
    for (int o = 0; o < count; ++o) {
        // With 10 persons, records 4 to 9 are asked for while 0 to 5 are handled; the check keeps
        // the look-ahead inside the list.
        if (o + ahead < count) {
            const char* next = reinterpret_cast<const char*>(baza.Osoby.At(o + ahead));
            for (size_t line = 0; line < sizeof(TDaneOsoby); line += 64)
                __builtin_prefetch(next + line);
        }
        const TDaneOsoby* osoba = baza.Osoby.At(o);
        const int plec = osoba->Plec;
        for (size_t i = 0; i < m_fields.size(); ++i) {
            Field& f = m_fields[i];
            if (positions[i] < 0)
                scratch = osoba->GetAttributeText(f.id);
            // A reference, possibly to `scratch`, which the next field may overwrite; what must
            // last is appended to the lists as a copy.
            const QString& text = positions[i] < 0 ? scratch : osoba->GetAttributeTextAt(positions[i], scratch);
            if (text.isEmpty())
                continue;
            Pass& p = passes[i];
            const auto found = p.numbers.find(QStringView(text));
            int n;
            if (found == p.numbers.end()) {
                n = static_cast<int>(f.all.size());
                f.all.append(text);
                // The list's copy shares the text's units, which stay put
                // while the list holds it.
                p.numbers.emplace(QStringView(f.all.constLast()), n);
                p.inWomen.push_back(0);
                p.inMen.push_back(0);
            } else {
                n = found->second;
            }
            // A text first met on a man is still new to the women's list, hence a flag per sex. A
            // person whose Plec is neither 0 nor 1 adds to `all` alone.
            if (plec == 0 && !p.inWomen[static_cast<size_t>(n)]) {
                p.inWomen[static_cast<size_t>(n)] = 1;
                f.women.append(text);
            } else if (plec == 1 && !p.inMen[static_cast<size_t>(n)]) {
                p.inMen[static_cast<size_t>(n)] = 1;
                f.men.append(text);
            }
        }
    }
}

const QStringList& PersonFieldValues::Values(int fieldId, int plec) const
{
    // Gives the returned reference something lasting to point to when the field was not gathered.
    static const QStringList none;
    for (const Field& f : m_fields) {
        // Any `plec` other than 0 or 1 asks for the texts of all persons. The reference is valid
        // as long as this object lives.
        if (f.id == fieldId)
            return plec == 0 ? f.women : plec == 1 ? f.men : f.all;
    }
    return none;
}

void PersonFieldValues::AddTo(SortedStringList& lista, int fieldId, int plec) const
{
    // Nothing is cleared first, so calls for several fields can fill one list.
    for (const QString& text : Values(fieldId, plec))
        lista.Add(text);
}

void FillMiejscaList(const KVBaza& baza, SortedStringList& lista, bool /*wyczysc*/)
{
    // The list is emptied whatever the caller passes as the last argument.
    CollectFieldValues(baza, 5, lista, true, ZbieranieRodzaj::Miejsca);
}

void FillMiejscaList(const KVBaza& baza, QStringList& lista, bool /*wyczysc*/)
{
    // Comes back sorted, because Miejsca is among the kinds sorted after collecting.
    CollectFieldValues(baza, 5, lista, true, ZbieranieRodzaj::Miejsca);
}

void FillZdarzeniaTypy(const KVBaza& baza, SortedStringList& lista, bool wyczysc)
{
    if (wyczysc)
        lista.Clear();
    for (const auto& zdarzenie : baza.Zdarzenia) {
        if (!zdarzenie->Grupa.isEmpty())
            lista.Add(zdarzenie->Grupa);
    }
}

void FillZdarzeniaTypy(const KVBaza& baza, QStringList& lista, bool wyczysc)
{
    if (wyczysc)
        lista.clear();
    // Keeps record order and repeats: a group used by five events is listed five times.
    for (const auto& zdarzenie : baza.Zdarzenia) {
        if (!zdarzenie->Grupa.isEmpty())
            lista.append(zdarzenie->Grupa);
    }
}

QString GetPrzykladoweNazwisko(const KVBaza& baza, int fieldId, bool kobieta)
{
    SortedStringList wartosci;
    CollectFieldValues(baza, fieldId, wartosci, true, ZbieranieRodzaj::OsobyPlci, kobieta ? 0 : 1);
    QStringList lista = wartosci.Items();
    if (fieldId == 2) {
        // Case is ignored, so a stored "nn" goes as well as "NN". This runs before the size check,
        // so placeholders do not count towards the three values needed.
        lista.erase(
            std::remove_if(lista.begin(), lista.end(),
                           [](const QString& s) { return placeholderSurnames().contains(s, Qt::CaseInsensitive); }),
            lista.end());
    }
    if (lista.size() < 3)
        return QStringLiteral("XXX");
    // bounded(n) yields 0 to n - 1, so with three texts the index is 0, 1 or 2; the check above
    // rules out an empty list.
    return lista.at(static_cast<qsizetype>(QRandomGenerator::global()->bounded(static_cast<quint32>(lista.size()))));
}

int FindPrevVisibleOsoba(const KVBaza& baza, const TDaneOsoby* osoba)
{
    if (!osoba)
        return -1;
    int last = -1;
    for (const auto& o : baza.Osoby) {
        // Tested before the visibility, so a person is not its own predecessor. With 5 visible, 7
        // hidden and 9 asked for, the answer is 5; for the first person it is -1.
        if (o->Id == osoba->Id)
            return last;
        if (o->Widoczna)
            last = o->Id;
    }
    // Reached when the person is not in the list; a visible one met on the way is not reported.
    return -1;
}

int FindPrevVisibleZwiazek(const KVBaza& baza, const TRodzina* zwiazek)
{
    // The test is passed in because the record types spell their visibility flag differently.
    return FindPrevVisibleId(baza.Zwiazki, zwiazek, [](const TRodzina& z) { return z.Widoczny; });
}

int FindPrevVisibleZdjecie(const KVBaza& baza, const TZdjecie* zdjecie)
{
    return FindPrevVisibleId(baza.Zdjecia, zdjecie, [](const TZdjecie& z) { return z.Widoczne; });
}

int FindPrevVisibleMiejsce(const KVBaza& baza, const TMiejsce* miejsce)
{
    return FindPrevVisibleId(baza.Miejsca, miejsce, [](const TMiejsce& m) { return m.Widoczne; });
}

void SaveWidok(KVBaza& baza, int idWidoku, TWidok& widok)
{
    // A working view with the id -1 was never saved: it becomes a new entry.
    TWidok* zapisany = idWidoku == TWidok::IdNiezapisany ? nullptr : baza.FindWidok(idWidoku);
    // Also taken for an id that no stored view has: the new entry then gets a fresh id, not the
    // one asked for, unless that is IdDomyslny.
    if (!zapisany) {
        auto nowy = std::make_unique<TWidok>();
        // The defaults of new trees are looked up by their fixed id.
        nowy->ID = idWidoku == TWidok::IdDomyslny ? TWidok::IdDomyslny : baza.NextId();
        nowy->DataUtw = today();
        // Handed back so that a caller saving again under widok.ID updates this entry instead of
        // adding another.
        widok.ID = nowy->ID;
        widok.DataUtw = nowy->DataUtw;
        // `nowy` is empty after the move; from here on the entry is reached through `zapisany`.
        zapisany = baza.Widoki.Append(std::move(nowy));
    }

    // The assignment below overwrites the whole entry, so what belongs to the stored view is set
    // aside first. `widok` may carry another id, creation date or visibility, and none of these
    // reach the entry.
    const int id = zapisany->ID;
    const double utworzony = zapisany->DataUtw;
    const bool widoczny = zapisany->Widoczny;
    *zapisany = widok;
    zapisany->ID = id;
    zapisany->DataUtw = utworzony;
    zapisany->Widoczny = widoczny;
    // Changes with each save, unlike DataUtw, which stays at the day the entry was made.
    zapisany->DataAkt = today();

    baza.SetModified(true);
    baza.ZmianyWidokow = true;

    // Must follow the assignment, which would fill these texts again. Only the stored defaults
    // lose them; the caller's `widok` keeps its own.
    if (idWidoku == TWidok::IdDomyslny) {
        zapisany->Nazwa.clear();
        zapisany->Rodzina.clear();
        zapisany->Oznaczenie.clear();
        zapisany->Ukryte.clear();
        zapisany->Ustawienia.NaglowekT.clear();
    }
}
