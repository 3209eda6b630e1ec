// The order of the record lists, the quick searches of the main window's
// tabs and the application of the list filters. All of it writes nothing but
// the order of a list and the records' visible flags.

#include "model/KVBaza.h"

#include "foundation/Clock.h"
#include "foundation/GenTeksty.h"
#include "foundation/KVData.h"
#include "foundation/UstawieniaGlobalne.h"
#include "foundation/ValueParsers.h"
#include "foundation/Wildcard.h"
#include "model/FilterLookups.h"
#include "model/ListSort.h"
#include "model/SearchTexts.h"
#include "model/SortCompare.h"

#include <QHash>
#include <QHashFunctions>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <variant>
#include <vector>

int gNameStatisticsSortMode = 3;

namespace {

// ---- sorting --------------------------------------------------------------------------

// The record comparison of each list: (a, b, field id, descending).
constexpr auto compareOsoby = [](TDaneOsoby& a, TDaneOsoby& b, int pole, bool malejaco) {
    return TDaneOsoby::Compare(&a, &b, pole, malejaco);
};
constexpr auto compareZwiazki = [](TRodzina& a, TRodzina& b, int pole, bool malejaco) {
    return a.Compare(b, pole, malejaco);
};
constexpr auto compareZdjecia = [](TZdjecie& a, TZdjecie& b, int pole, bool malejaco) {
    return TZdjecie::Compare(a, b, pole, malejaco);
};
constexpr auto compareZG = [](ZG_Zdjecie& a, ZG_Zdjecie& b, int pole, bool malejaco) {
    return ZG_Zdjecie::Compare(a, b, pole, malejaco);
};
constexpr auto compareWidoki = [](TWidok& a, TWidok& b, int pole, bool malejaco) {
    return a.Compare(b, pole, malejaco);
};
constexpr auto compareZrodla = [](TZrodlo& a, TZrodlo& b, int pole, bool malejaco) {
    return TZrodlo::Compare(&a, &b, pole, malejaco);
};
constexpr auto compareKG = [](TKartaGrobu& a, TKartaGrobu& b, int pole, bool malejaco) {
    return a.Compare(b, pole, malejaco);
};
constexpr auto compareMiejsca = [](TMiejsce& a, TMiejsce& b, int pole, bool malejaco) {
    return a.Compare(b, pole, malejaco);
};

// The first key decides; on a tie the second, when there is one; then the third.
template <class T, class Compare>
int compareBySettings(const KVSortSettings& s, T& a, T& b, Compare compare)
{
    int r = compare(a, b, s.Kol1, s.Kol1K != 0);
    if (r != 0 || s.Kol2 == -1)
        return r;
    r = compare(a, b, s.Kol2, s.Kol2K != 0);
    if (r != 0 || s.Kol3 == -1)
        return r;
    return compare(a, b, s.Kol3, s.Kol3K != 0);
}

// The database whose settings the sorts without one read: the database in
// use, so that a temporary database is ordered as the open file is.
const KVBaza& wUzyciu(const KVBaza& own)
{
    return gBaza ? *gBaza : own;
}

template <class T, class Compare>
int compareInUse(KVSortSettings KVBaza::*settings, T* a, T* b, Compare compare)
{
    if (!gBaza || !a || !b)
        return 0;
    return compareBySettings(gBaza->*settings, *a, *b, compare);
}

// The sort keys of the record kinds whose field tables give them, computed
// once per record and sort; the other kinds compare pair by pair.
constexpr auto keysOsoby = [](TDaneOsoby& o, int pole, SortKey& k) { return TDaneOsoby::GetSortKey(&o, pole, k); };
constexpr auto keysZwiazki = [](TRodzina& z, int pole, SortKey& k) { return z.GetSortKey(pole, k); };
constexpr auto keysZdjecia = [](TZdjecie& z, int pole, SortKey& k) { return TZdjecie::GetSortKey(z, pole, k); };
constexpr auto noKeys = [](auto&, int, SortKey&) { return false; };

// Sorts the list while its own settings are active, by the keys of the
// settings in use.
template <class T, class Compare, class KeyOf>
void sortList(OwnedList<T>& list, const KVSortSettings& own, const KVSortSettings& inUse, Compare compare, KeyOf keyOf)
{
    if (!own.Aktywne)
        return;
    const KVSortSettings s = inUse;
    SortListByColumns(list, s, compare, keyOf);
}

// ---- quick searches ---------------------------------------------------------------------

// Date texts write "before" and "after" as "<" and ">" while a search builds
// its texts, so that a typed sign can match them.
class PlainSignsScope
{
public:
    PlainSignsScope()
        : m_previous(KVData::PlainSigns)
    {
        KVData::PlainSigns = true;
    }
    ~PlainSignsScope() { KVData::PlainSigns = m_previous; }
    PlainSignsScope(const PlainSignsScope&) = delete;
    PlainSignsScope& operator=(const PlainSignsScope&) = delete;

private:
    bool m_previous;
};

// The words of a search text as the list controls split delimited text: runs
// of blanks (and control characters) separate words; a word that begins with
// a double quote runs to the closing quote, blanks included, a doubled quote
// inside standing for one quote (a missing closing quote takes the rest; ""
// is an empty word).
QStringList splitWords(const QString& text)
{
    QStringList words;
    const qsizetype n = text.size();
    qsizetype i = 0;
    const auto isSeparator = [&](qsizetype at) { return text.at(at).unicode() <= u' '; };
    while (i < n && isSeparator(i))
        ++i;
    while (i < n) {
        QString word;
        if (text.at(i) == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (text.at(i) == QLatin1Char('"')) {
                    if (i + 1 < n && text.at(i + 1) == QLatin1Char('"')) {
                        word += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                word += text.at(i++);
            }
        } else {
            const qsizetype start = i;
            while (i < n && !isSeparator(i))
                ++i;
            word = text.mid(start, i - start);
        }
        words.append(word);
        while (i < n && isSeparator(i))
            ++i;
    }
    return words;
}

// A leading "+" is dropped; a leading "-" is dropped and makes the word one
// that must not match.
void takeSign(QString& word, bool& negative)
{
    if (word.startsWith(QLatin1Char('+'))) {
        word.remove(0, 1);
    } else if (word.startsWith(QLatin1Char('-'))) {
        word.remove(0, 1);
        negative = true;
    }
}

// One word of a words-mode search made into its pattern against the tagged
// text of field 10000 ("#i.#JAN#n.#KOWALSKI#WARSZAWA..."): "r.", "i.", "n."
// in front limit the word to the maiden name, the first given name or the
// surname (the last of them wins); "+" or "-" before or after the tag is the
// word's sign. The pattern finds the word at the beginning of a part of the
// text, or anywhere with contains set. False for a word that asks nothing
// (empty or "*").
bool wordPattern(QString word, bool zawiera, QString& pattern, bool& negative)
{
    negative = false;
    // "-n.kow" is how users write "no surname beginning with kow".
    const bool signFirst = word.startsWith(QLatin1Char('+')) || word.startsWith(QLatin1Char('-'));
    takeSign(word, negative);
    QString prefix;
    for (const char* tag : {"r.", "i.", "n."}) {
        if (word.startsWith(QLatin1String(tag))) {
            prefix = QLatin1String(tag) + QLatin1Char('#');
            word.remove(0, 2);
        }
    }
    if (!signFirst)
        takeSign(word, negative);
    if (word.isEmpty() || word == QLatin1String("*"))
        return false;
    if (zawiera && !word.startsWith(QLatin1Char('*')))
        word.prepend(QLatin1Char('*'));
    pattern = QStringLiteral("*#") + prefix + word + QLatin1Char('*');
    return true;
}

// An age comparison word (">=30", "<5", "=0"): whether it has one of the signs
// and, when its number is a whole number, whether the age passes it. The sign
// first found in the order ">=", "<=", "<", ">", "=" decides; its number is
// what follows the first one or two characters of the word.
struct AgeTest
{
    bool isComparison = false;
    bool valid = false;
    bool passes = false;
};

AgeTest ageTest(const QString& word, int wiek)
{
    struct Sign
    {
        const char* text;
        int (*test)(int, int);
    };
    static const Sign signs[] = {
        {">=", [](int v, int n) { return int(v >= n); }}, {"<=", [](int v, int n) { return int(v <= n); }},
        {"<", [](int v, int n) { return int(v < n); }},   {">", [](int v, int n) { return int(v > n); }},
        {"=", [](int v, int n) { return int(v == n); }},
    };
    AgeTest result;
    for (const Sign& s : signs) {
        const QLatin1String sign(s.text);
        if (!word.contains(sign))
            continue;
        result.isComparison = true;
        int n = 0;
        result.valid = tryParseInt32(word.mid(sign.size()), &n);
        result.passes = result.valid && s.test(wiek, n) != 0;
        return result;
    }
    return result;
}

constexpr int PoleWiek = 8;

// One word of a search, made ready once for every record: its pattern
// compiled, its sign, and whether it asks nothing.
struct SearchWord
{
    QString word;
    FoldedPattern pattern;
    bool negative = false;
    bool asksNothing = false;
};

std::vector<SearchWord> searchWordsOf(const QString& tekst, bool trybSlow, bool zawiera)
{
    std::vector<SearchWord> words;
    // Blanks at the ends of the text make no words (whether trimmed first or not).
    for (const QString& word : trybSlow ? splitWords(tekst) : QStringList{tekst}) {
        QString pattern = word;
        bool negative = false;
        const bool asksNothing = trybSlow && !wordPattern(word, zawiera, pattern, negative);
        words.push_back(SearchWord{word, FoldedPattern(pattern), negative, asksNothing});
    }
    return words;
}

// Whether the words leave every record as a reset leaves it, whatever its
// text: each word asks nothing (as "*" or a sign alone in the words mode) or
// matches every text (as "" or "*" on one column). No such word compares
// ages: an age comparison holds a sign other than a star.
bool asksNothingOfTexts(const std::vector<SearchWord>& words)
{
    return std::all_of(words.begin(), words.end(), [](const SearchWord& w) {
        return w.asksNothing || (!w.negative && w.pattern.MatchesEverything());
    });
}

// No records asked of memory ahead: what prepared() does unless told.
struct NoPrefetch
{
    template <class T>
    void operator()(const OwnedList<T>&, int) const
    {
    }
};

// The list's prepared texts, made afresh from `fieldText` unless they were
// made under the same key; in parts on the threads of the runner installed
// on this thread when `onThreads` says the field's text allows it. A
// fieldText taking (record, UnitBuffer&) appends the record's text, any
// other returns it; prefetch(list, row) is called before each row's text is
// made. When they are made, rowMade(record, text) is called with each row's
// text as it is made and *made is set.
template <class T, class FieldText, class Prefetch = NoPrefetch, class RowMade = PreparedTexts::NothingPerRow>
const PreparedTexts& prepared(PreparedTexts& texts, const OwnedList<T>& list, const SearchKey& key, bool fold,
                              bool onThreads, FieldText fieldText, Prefetch prefetch = {}, RowMade rowMade = {},
                              bool* made = nullptr)
{
    if (texts.Holds(key))
        return texts;
    const ListSortRunner* runner = onThreads ? CurrentListSortRunner() : nullptr;
    const auto recordOf = [&list](int row) -> void* { return list.At(row); };
    const auto textOf = [&list, &fieldText, &prefetch](int row, UnitBuffer& out) {
        prefetch(list, row);
        if constexpr (std::is_invocable_v<FieldText&, T&, UnitBuffer&>)
            fieldText(*list.At(row), out);
        else
            out.Put(fieldText(*list.At(row)));
    };
    texts.Make(key, list.Count(), fold, runner, recordOf, textOf, rowMade);
    if (made)
        *made = true;
    return texts;
}

// The same on this thread, for the short lists.
template <class T, class FieldText>
const PreparedTexts& prepared(PreparedTexts& texts, const OwnedList<T>& list, const SearchKey& key, bool fold,
                              FieldText fieldText)
{
    return prepared(texts, list, key, fold, false, fieldText);
}

// The records of a long list lie apart in memory, and a person's texts read
// several lines of the record and the texts they point to: asking for a
// record's lines some rows ahead, and for its texts half as far ahead (when
// its lines have come), hides most of the wait. A union's texts are mostly
// its spouses', reached through the union one step further ahead.
constexpr int TextsPrefetchAhead = 8;

void prefetchPerson(const OwnedList<TDaneOsoby>& list, int row)
{
    if (const TDaneOsoby* o = list.At(row + 2 * TextsPrefetchAhead))
        o->PrefetchLines();
    if (const TDaneOsoby* o = list.At(row + TextsPrefetchAhead))
        o->PrefetchTexts();
}

void prefetchSpouses(const OwnedList<TRodzina>& list, int row)
{
    const auto spouses = [&list](int at, auto ask) {
        if (const TRodzina* z = list.At(at)) {
            for (const TDaneOsoby* o : {z->MazOsoba, z->ZonaOsoba}) {
                if (o)
                    ask(*o);
            }
        }
    };
    if (const TRodzina* z = list.At(row + 3 * TextsPrefetchAhead))
        __builtin_prefetch(&z->MazOsoba);
    spouses(row + 2 * TextsPrefetchAhead, [](const TDaneOsoby& o) { o.PrefetchLines(); });
    spouses(row + TextsPrefetchAhead, [](const TDaneOsoby& o) { o.PrefetchTexts(); });
}

// Calls work(from, to) for consecutive ranges of rows covering 0 to rows - 1,
// in parts on the threads of the runner installed on this thread, else at
// once on this thread.
template <class Work>
void inParts(int rows, Work work)
{
    const ListSortRunner* runner = CurrentListSortRunner();
    const size_t parts = SearchParts(rows, runner);
    if (!runner || parts < 2) {
        work(0, rows);
        return;
    }
    (*runner)(parts, [&](size_t p) { work(SearchPartBegin(rows, parts, p), SearchPartBegin(rows, parts, p + 1)); });
}

// The records lie apart in memory and a search reads and writes one flag of
// each: asking for the flag of a record some rows ahead hides most of the
// wait for it.
constexpr int PrefetchAhead = 16;

template <class T>
void prefetchFlag(const PreparedTexts& texts, int row, bool T::*widoczny)
{
    if (row < texts.Count())
        __builtin_prefetch(&(static_cast<T*>(texts.Record(row))->*widoczny), 1);
}

// The words search of persons and unions on the list's prepared texts,
// which textsOf(rowMade, made) gives (made when they do not hold, as
// prepared() makes them); `ageField` says whether the age comparisons apply
// (the age texts are kept as they are, not folded: their numbers are read).
// A row's answer reads its text alone and writes its record's flag alone, so
// the rows are searched in parts at once.
template <class T, class TextsOf>
void searchWords(const OwnedList<T>& list, TextsOf textsOf, bool T::*widoczny, bool trybSlow, bool ageField,
                 const QString& tekst, bool reset, bool zawiera)
{
    const std::vector<SearchWord> words = searchWordsOf(tekst, trybSlow, zawiera);
    // The lists' own search asks nothing of the texts when its box is empty
    // while the "Dane" box holds words, and clearing a search asks nothing:
    // making a whole list's texts for that would double the first search.
    if (asksNothingOfTexts(words)) {
        if (reset) {
            for (const auto& record : list)
                (*record).*widoczny = true;
        }
        return;
    }
    // One row's answer from its text; found(i) says whether word i's pattern
    // matches the text.
    const auto decide = [&](T& record, QStringView text, const auto& found) {
        if (reset)
            record.*widoczny = true;
        else if (!(record.*widoczny))
            return;
        bool visible = true;
        for (size_t i = 0; i < words.size(); ++i) {
            const SearchWord& w = words[i];
            if (ageField && text != QLatin1String("-")) {
                // An age word decides by number; the next words decide anew,
                // and a word without a sign changes nothing.
                const AgeTest t = ageTest(w.word, parseIntBounded(text.toString(), 0));
                if (t.isComparison) {
                    if (t.valid)
                        visible = t.passes;
                    continue;
                }
            } else {
                if (w.asksNothing)
                    continue;
                visible = found(i) != w.negative;
            }
            if (!visible)
                break;
        }
        record.*widoczny = visible;
    };
    // Texts made for this search are searched row by row as they are made,
    // while the record and its text are still in the cache: the first search
    // after a change reads the list's records once, not twice.
    bool made = false;
    const PreparedTexts& texts = textsOf(
        [&](void* record, QStringView text) {
            decide(*static_cast<T*>(record), text, [&](size_t i) { return words[i].pattern.Matches(text); });
        },
        made);
    if (made)
        return;
    const int n = texts.Count();
    // Each word's matches found for all rows of a part at once, where the age does not decide.
    std::vector<std::vector<char>> matched(words.size());
    if (!ageField) {
        for (size_t i = 0; i < words.size(); ++i) {
            if (!words[i].asksNothing)
                matched[i].resize(static_cast<size_t>(n));
        }
    }
    inParts(n, [&](int from, int to) {
        if (!ageField) {
            for (size_t i = 0; i < words.size(); ++i) {
                if (!words[i].asksNothing)
                    words[i].pattern.MatchRows(texts, from, to, matched[i]);
            }
        }
        for (int row = from; row < to; ++row) {
            prefetchFlag(texts, row + PrefetchAhead, widoczny);
            const QStringView text = texts.Text(row);
            decide(*static_cast<T*>(texts.Record(row)), text, [&](size_t i) {
                return ageField ? words[i].pattern.Matches(text) : matched[i][static_cast<size_t>(row)] != 0;
            });
        }
    });
}

// The one-pattern search of the other lists on their prepared texts.
template <class T>
void searchPattern(const PreparedTexts& texts, bool T::*widoczny, const QString& tekst, bool reset)
{
    const FoldedPattern pattern(tekst);
    for (int row = 0, n = texts.Count(); row < n; ++row) {
        prefetchFlag(texts, row + PrefetchAhead, widoczny);
        T& record = *static_cast<T*>(texts.Record(row));
        if (reset)
            record.*widoczny = true;
        if (record.*widoczny)
            record.*widoczny = pattern.Matches(texts.Text(row));
    }
}

// The group-photo search's own field texts: the date without options, and
// nothing for the fields the search does not offer.
QString zdjecieGrupoweText(const ZG_Zdjecie& z, int fieldId)
{
    switch (fieldId) {
    case ZG_Zdjecie::PoleNazwa:
    case ZG_Zdjecie::PolePrywatne:
    case ZG_Zdjecie::PolePlik:
    case ZG_Zdjecie::PoleRodzina:
    case ZG_Zdjecie::PoleKategoria:
    case ZG_Zdjecie::PoleOpis:
    case ZG_Zdjecie::PoleId:
        return z.GetFieldText(fieldId);
    case ZG_Zdjecie::PoleData:
        return z.Data.ToDisplayText();
    default:
        return QString();
    }
}

// The type mask of the multimedia search: eight positions, "1" on.
bool passesTypeMask(const TZdjecie& z, const QString& maska)
{
    const auto on = [&maska](int position) {
        return maska.size() >= position && maska.at(position - 1) == QLatin1Char('1');
    };
    bool kind = false;
    switch (z.Typ) {
    case TZdjecie::TypZdjecie:
        kind = on(1);
        break;
    // Items made by the multimedia commands carry type 3, items read from a
    // data file type 2; both are audio or video.
    case TZdjecie::TypAudioWideo:
    case TZdjecie::TypAudioWideoNowe:
        kind = on(2);
        break;
    case TZdjecie::TypDokument:
        kind = on(3);
        break;
    case TZdjecie::TypStronaWWW:
        kind = on(4);
        break;
    default:
        kind = false;
        break;
    }
    const bool mark = z.Domyslne ? on(5) : on(6);
    const bool privacy = z.IsPrywatne() ? on(7) : on(8);
    return kind && mark && privacy;
}

constexpr int PierwszePoleOdwolania = 1000;

} // namespace

// ---- the list comparisons ---------------------------------------------------------------

int SortCompareOsoby(TDaneOsoby* a, TDaneOsoby* b)
{
    return compareInUse(&KVBaza::SortSettingsOsoby, a, b, compareOsoby);
}

int SortCompareZwiazki(TRodzina* a, TRodzina* b)
{
    return compareInUse(&KVBaza::SortSettingsZwiazki, a, b, compareZwiazki);
}

int SortCompareZdjecia(TZdjecie* a, TZdjecie* b)
{
    return compareInUse(&KVBaza::SortSettingsZdjecia, a, b, compareZdjecia);
}

int SortCompareZG(ZG_Zdjecie* a, ZG_Zdjecie* b)
{
    return compareInUse(&KVBaza::SortSettingsZG, a, b, compareZG);
}

int SortCompareWidoki(TWidok* a, TWidok* b)
{
    return compareInUse(&KVBaza::SortSettingsWidoki, a, b, compareWidoki);
}

int SortCompareZrodla(TZrodlo* a, TZrodlo* b)
{
    return compareInUse(&KVBaza::SortSettingsZrodla, a, b, compareZrodla);
}

int SortCompareKG(TKartaGrobu* a, TKartaGrobu* b)
{
    return compareInUse(&KVBaza::SortSettingsKG, a, b, compareKG);
}

int SortCompareMiejsca(TMiejsce* a, TMiejsce* b)
{
    return compareInUse(&KVBaza::SortSettingsMiejsca, a, b, compareMiejsca);
}

bool CompareStatystykaPozycji(const NameStatisticsEntry& a, const NameStatisticsEntry& b)
{
    if (gNameStatisticsSortMode == 2 && a.count != b.count)
        return a.count > b.count;
    return a.text < b.text;
}

// ---- sorting the lists ------------------------------------------------------------------

void KVBaza::SortOsoby(const KVBaza& ustawienia)
{
    sortList(Osoby, SortSettingsOsoby, ustawienia.SortSettingsOsoby, compareOsoby, keysOsoby);
}

void KVBaza::SortZwiazki(const KVBaza& ustawienia)
{
    sortList(Zwiazki, SortSettingsZwiazki, ustawienia.SortSettingsZwiazki, compareZwiazki, keysZwiazki);
}

void KVBaza::SortZdjecia(const KVBaza& ustawienia)
{
    sortList(Zdjecia, SortSettingsZdjecia, ustawienia.SortSettingsZdjecia, compareZdjecia, keysZdjecia);
}

void KVBaza::SortZdjeciaGrupowe(const KVBaza& ustawienia)
{
    sortList(ZdjeciaGrupowe, SortSettingsZG, ustawienia.SortSettingsZG, compareZG, noKeys);
}

void KVBaza::SortWidoki(const KVBaza& ustawienia)
{
    sortList(Widoki, SortSettingsWidoki, ustawienia.SortSettingsWidoki, compareWidoki, noKeys);
}

void KVBaza::SortZrodla(const KVBaza& ustawienia)
{
    sortList(Zrodla, SortSettingsZrodla, ustawienia.SortSettingsZrodla, compareZrodla, noKeys);
}

void KVBaza::SortKartyGrobow(const KVBaza& ustawienia)
{
    sortList(KartyGrobow, SortSettingsKG, ustawienia.SortSettingsKG, compareKG, noKeys);
}

void KVBaza::SortMiejsca(const KVBaza& ustawienia)
{
    // Places with as many uses of the chosen kind follow one another by name.
    if (SortSettingsMiejsca.Kol1 == TMiejsce::PoleLiczbaOdwolan)
        SortSettingsMiejsca.Kol2 = 5;
    sortList(Miejsca, SortSettingsMiejsca, ustawienia.SortSettingsMiejsca, compareMiejsca, noKeys);
}

void KVBaza::SortOsoby()
{
    SortOsoby(wUzyciu(*this));
}

void KVBaza::SortZwiazki()
{
    SortZwiazki(wUzyciu(*this));
}

void KVBaza::SortZdjecia()
{
    SortZdjecia(wUzyciu(*this));
}

void KVBaza::SortZdjeciaGrupowe()
{
    SortZdjeciaGrupowe(wUzyciu(*this));
}

void KVBaza::SortWidoki()
{
    SortWidoki(wUzyciu(*this));
}

void KVBaza::SortZrodla()
{
    SortZrodla(wUzyciu(*this));
}

void KVBaza::SortKartyGrobow()
{
    SortKartyGrobow(wUzyciu(*this));
}

void KVBaza::SortMiejsca()
{
    SortMiejsca(wUzyciu(*this));
}

// ---- quick searches -----------------------------------------------------------------------

SearchTexts& KVBaza::searchTexts()
{
    if (!m_searchTexts)
        m_searchTexts = std::make_unique<SearchTexts>();
    return *m_searchTexts;
}

namespace {

// What the display texts read besides the records: the program's settings,
// the date display and the text table in force. A change of any of them
// makes the lists' texts anew, as a change of the data does.
size_t displaySettingsFingerprint()
{
    size_t h = qHashMulti(0, KVData::FormatNumber, KVData::FormatText, KVData::Language, KVData::UseSigns,
                          KVData::PlainSigns, KVData::AddYearEnding, KVData::AboutWord);
    if (gTeksty)
        h = qHashMulti(h, gTeksty->KodJezyka, gTeksty->IsLanguageModuleLoaded());
    for (const SettingBinding& b : SettingsTable())
        std::visit([&h](const auto* holder) { h = qHashMulti(h, *holder); }, b.holder);
    return h;
}

} // namespace

SearchKey KVBaza::searchKey(quint64 listChanges, int fieldId, quint64 otherChanges) const
{
    SearchKey key;
    key.stamp = DataStamp();
    key.listChanges = listChanges;
    key.otherChanges = otherChanges;
    key.fieldId = fieldId;
    key.day = Clock::Today().toJulianDay();
    key.plainSigns = KVData::PlainSigns;
    key.settings = displaySettingsFingerprint();
    // Texts of this database's records may read the program's database in use.
    if (gBaza && gBaza != this) {
        key.inUse = gBaza;
        key.inUseStamp = gBaza->DataStamp();
    }
    return key;
}

void KVBaza::FilterOsoby(bool trybSlow, int fieldId, const QString& tekst, bool reset, bool zawiera)
{
    const PlainSignsScope plainSigns;
    const bool ageField = fieldId == PoleWiek;
    const auto texts = [&](const auto& rowMade, bool& made) -> const PreparedTexts& {
        return prepared(
            searchTexts().osoby, Osoby, searchKey(Osoby.Changes(), fieldId), !ageField,
            SearchFieldTexts::PersonFieldOnThreads(fieldId),
            [fieldId](TDaneOsoby& o, UnitBuffer& out) { o.AppendSearchText(fieldId, out); }, prefetchPerson, rowMade,
            &made);
    };
    searchWords(Osoby, texts, &TDaneOsoby::Widoczna, trybSlow, ageField, tekst, reset, zawiera);
}

void KVBaza::FilterZwiazki(bool trybSlow, int fieldId, const QString& tekst, bool reset, bool zawiera)
{
    const PlainSignsScope plainSigns;
    const auto texts = [&](const auto& rowMade, bool& made) -> const PreparedTexts& {
        return prepared(
            searchTexts().zwiazki, Zwiazki, searchKey(Zwiazki.Changes(), fieldId), true,
            SearchFieldTexts::UnionFieldOnThreads(fieldId),
            [fieldId](TRodzina& z, UnitBuffer& out) { z.AppendSearchText(fieldId, out); }, prefetchSpouses, rowMade,
            &made);
    };
    searchWords(Zwiazki, texts, &TRodzina::Widoczny, trybSlow, false, tekst, reset, zawiera);
}

void KVBaza::FilterZdjecia(int fieldId, const QString& tekst, bool reset)
{
    if (reset) {
        for (const auto& z : Zdjecia)
            z->Widoczne = true;
    }
    if (fieldId == -1)
        return;
    if (fieldId == MaskaTypow) {
        for (const auto& z : Zdjecia) {
            if (z->Widoczne)
                z->Widoczne = passesTypeMask(*z, tekst);
        }
        return;
    }
    const PlainSignsScope plainSigns;
    const PreparedTexts& texts = prepared(searchTexts().zdjecia, Zdjecia, searchKey(Zdjecia.Changes(), fieldId), true,
                                          [fieldId](const TZdjecie& z) { return z.GetFieldText(fieldId); });
    searchPattern(texts, &TZdjecie::Widoczne, tekst, false);
}

void KVBaza::FilterZdjeciaGrupowe(int fieldId, const QString& tekst, bool reset)
{
    const PlainSignsScope plainSigns;
    const PreparedTexts& texts =
        prepared(searchTexts().zdjeciaGrupowe, ZdjeciaGrupowe, searchKey(ZdjeciaGrupowe.Changes(), fieldId), true,
                 [fieldId](const ZG_Zdjecie& z) { return zdjecieGrupoweText(z, fieldId); });
    searchPattern(texts, &ZG_Zdjecie::Widoczne, tekst, reset);
}

void KVBaza::FilterWidoki(int fieldId, const QString& tekst, bool reset)
{
    const PreparedTexts& texts = prepared(searchTexts().widoki, Widoki, searchKey(Widoki.Changes(), fieldId), true,
                                          [fieldId](TWidok& w) { return w.GetFieldText(fieldId); });
    searchPattern(texts, &TWidok::Widoczny, tekst, reset);
}

void KVBaza::FilterKartyGrobow(int fieldId, const QString& tekst, bool reset)
{
    const PreparedTexts& texts =
        prepared(searchTexts().kartyGrobow, KartyGrobow, searchKey(KartyGrobow.Changes(), fieldId), true,
                 [fieldId](const TKartaGrobu& k) { return k.GetFieldText(fieldId); });
    searchPattern(texts, &TKartaGrobu::Widoczne, tekst, reset);
}

namespace {

// The citations by id, for a search that looks up every citation its sources
// list. Ids are given one after another, so they mostly fill a range a few
// times the count at most: looked up there by position, else by hash. An id
// given twice finds the later citation, as a hash filled in list order does.
class CitationsById
{
public:
    explicit CitationsById(const OwnedList<TZrodloOdwolanie>& list)
    {
        if (list.Count() == 0)
            return;
        int lowest = list.At(0)->ID;
        int highest = lowest;
        for (const auto& o : list) {
            lowest = std::min<int>(lowest, o->ID);
            highest = std::max<int>(highest, o->ID);
        }
        const qint64 span = qint64(highest) - lowest + 1;
        if (span <= 4 * qint64(list.Count()) + 1024) {
            m_first = lowest;
            m_byPosition.assign(static_cast<size_t>(span), nullptr);
            for (const auto& o : list)
                m_byPosition[static_cast<size_t>(o->ID - lowest)] = o.get();
        } else {
            m_byHash.reserve(list.Count());
            for (const auto& o : list)
                m_byHash.insert(o->ID, o.get());
        }
    }

    TZrodloOdwolanie* Find(int id) const
    {
        if (m_byPosition.empty())
            return m_byHash.value(id);
        const qint64 at = qint64(id) - m_first;
        return at >= 0 && at < qint64(m_byPosition.size()) ? m_byPosition[static_cast<size_t>(at)] : nullptr;
    }

private:
    int m_first = 0;
    std::vector<TZrodloOdwolanie*> m_byPosition;
    QHash<int, TZrodloOdwolanie*> m_byHash;
};

} // namespace

void KVBaza::FilterZrodla(int fieldId, const QString& tekst, bool reset)
{
    SearchTexts& st = searchTexts();
    // Each source's citations that exist, in the order it lists them, looked
    // up once for the searches until the data change.
    const SearchKey grupyKey = searchKey(Zrodla.Changes(), 0, Odwolania.Changes());
    if (!st.grupyMade || !(st.grupyKey == grupyKey)) {
        const CitationsById odwolania(Odwolania);
        st.grupy.clear();
        st.cytowane.clear();
        for (const auto& z : Zrodla) {
            SearchTexts::Group g{z.get(), static_cast<int>(st.cytowane.size()), 0};
            for (int id : z->Odwolania) {
                if (TZrodloOdwolanie* o = odwolania.Find(id))
                    st.cytowane.push_back(o);
            }
            g.to = static_cast<int>(st.cytowane.size());
            st.grupy.push_back(g);
        }
        st.grupyKey = grupyKey;
        st.grupyMade = true;
        st.odwolania.Drop();
    }
    const auto cytowane = [&st](int i) { return static_cast<TZrodloOdwolanie*>(st.cytowane[static_cast<size_t>(i)]); };

    if (reset) {
        for (const SearchTexts::Group& g : st.grupy) {
            auto* z = static_cast<TZrodlo*>(g.zrodlo);
            z->Widoczne = true;
            z->PokazWszystkieOdwolania = true;
            for (int i = g.from; i < g.to; ++i)
                cytowane(i)->Widoczne = true;
        }
    }
    if (tekst.isEmpty())
        return;
    const FoldedPattern pattern(tekst);
    const bool wlasnePole = fieldId < PierwszePoleOdwolania || fieldId == TZrodlo::PoleId;
    if (wlasnePole) {
        const PreparedTexts& texts = prepared(st.zrodla, Zrodla, searchKey(Zrodla.Changes(), fieldId), true,
                                              [fieldId](const TZrodlo& z) { return z.GetFieldText(fieldId); });
        for (int row = 0, n = texts.Count(); row < n; ++row) {
            auto* z = static_cast<TZrodlo*>(texts.Record(row));
            if (!z->Widoczne)
                continue;
            z->Widoczne = pattern.Matches(texts.Text(row));
            z->PokazWszystkieOdwolania = true;
        }
        return;
    }
    const SearchKey textsKey = searchKey(Zrodla.Changes(), fieldId, Odwolania.Changes());
    if (!st.odwolania.Holds(textsKey)) {
        // Every citation field is a stored text, read and nothing written: made
        // in parts (a citation listed twice is read twice at once).
        st.odwolania.Make(
            textsKey, static_cast<int>(st.cytowane.size()), true, CurrentListSortRunner(),
            [&cytowane](int row) -> void* { return cytowane(row); },
            [&cytowane, &st, fieldId](int row) {
                // The citations are taken source by source, apart in memory:
                // a citation's record is asked for some rows ahead.
                const int ahead = row + 2 * TextsPrefetchAhead;
                if (ahead < static_cast<int>(st.cytowane.size())) {
                    const auto* record = reinterpret_cast<const char*>(cytowane(ahead));
                    for (size_t at = 0; at < sizeof(TZrodloOdwolanie); at += 64)
                        __builtin_prefetch(record + at);
                }
                return GetOdwolanieFieldText(*cytowane(row), fieldId);
            });
    }
    for (const SearchTexts::Group& g : st.grupy) {
        auto* z = static_cast<TZrodlo*>(g.zrodlo);
        if (!z->Widoczne)
            continue;
        z->Widoczne = false;
        z->PokazWszystkieOdwolania = false;
        for (int i = g.from; i < g.to; ++i) {
            TZrodloOdwolanie* o = cytowane(i);
            o->Widoczne = pattern.Matches(st.odwolania.Text(i));
            if (o->Widoczne)
                z->Widoczne = true;
        }
    }
}

void KVBaza::FilterMiejsca(int fieldId, const QString& tekst, bool reset, int rodzaj, bool zawiera)
{
    RodzajMiejsc = rodzaj;
    if (reset) {
        for (const auto& m : Miejsca)
            m->Widoczne = true;
    }
    for (const auto& m : Miejsca) {
        if (!m->Widoczne)
            continue;
        bool visible = true;
        if (!tekst.isEmpty()) {
            const QString t = m->GetFieldText(fieldId);
            visible = !t.isEmpty() &&
                      (zawiera ? t.contains(tekst, Qt::CaseInsensitive) : t.startsWith(tekst, Qt::CaseInsensitive));
        }
        if (visible && rodzaj > 0)
            visible = m->GetReferenceCount(rodzaj) > 0;
        m->Widoczne = visible;
    }
}

// ---- list filters -----------------------------------------------------------------------

void KVBaza::ApplyFiltr()
{
    const KVFiltr filtr = FiltrOsob;
    // Godparents and union members are gathered once for the whole list.
    QSet<int> chrzestni;
    if (filtr.RodzicChrzestny > 0) {
        for (const auto& o : Osoby) {
            if (o->IdMatkaCh != -1)
                chrzestni.insert(o->IdMatkaCh);
            if (o->IdOjciecCh != -1)
                chrzestni.insert(o->IdOjciecCh);
        }
    }
    QSet<int> wZwiazkach;
    if (filtr.Single > 0) {
        for (const auto& z : Zwiazki) {
            wZwiazkach.insert(z->Maz);
            wZwiazkach.insert(z->Zona);
            for (const auto& d : z->Dzieci)
                wZwiazkach.insert(d->IdOsoby);
        }
    }
    FilterLookups lookups(this, true);
    for (const auto& o : Osoby) {
        o->Widoczna = true;
        bool visible = KVFiltr::Matches(*o, filtr, &lookups);
        if (visible && filtr.Single == 1)
            visible = !wZwiazkach.contains(o->Id);
        else if (visible && filtr.Single == 2)
            visible = wZwiazkach.contains(o->Id);
        if (visible && filtr.RodzicChrzestny == 1)
            visible = chrzestni.contains(o->Id);
        else if (visible && filtr.RodzicChrzestny == 2)
            visible = !chrzestni.contains(o->Id);
        o->Widoczna = visible;
    }
}

void KVBaza::ApplyFiltrZwiazkow()
{
    const KVFiltr filtr = FiltrZwiazkow;
    FilterLookups lookups(this, true);
    for (const auto& z : Zwiazki) {
        z->Widoczny = true;
        z->Widoczny = z->MatchesFiltr(filtr, &lookups);
    }
}

void KVBaza::ApplyFiltrZdjec()
{
    const KVFiltr filtr = FiltrZdjec;
    for (const auto& z : Zdjecia) {
        z->Widoczne = true;
        z->Widoczne = z->MatchesFiltr(filtr);
    }
}
