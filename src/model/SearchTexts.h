#pragma once

#include <QString>
#include <QStringView>

#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "model/ListSort.h"
#include "model/UnitBuffer.h"

// The texts the quick searches compare, prepared once per list and kept
// between searches. Typing into a search box searches the same field again
// and again; working out 100,000 display texts for every keystroke is what
// made a search slow, not the matching.
//
// A list's prepared texts are the display text of one field of every record
// of the list, letter case folded, one after another in a buffer for each
// part of the rows, with the record each belongs to. A search is then a walk
// over the buffers with a pattern compiled once, with no text made per
// record.
//
// They hold while their key holds (SearchKey): the database's data stamp
// (KVBaza::DataStamp, moved by every change the database learns of), the
// list's count of records added and taken, the field, the day (the age
// field counts from today), the date-sign mode of the texts and the display
// settings.
//
// The first search after a change makes the texts of the whole list: with a
// runner installed on the calling thread (ListSortThreads) the rows are made
// in parts on its threads, and the rows matched so too.

// Each UTF-16 unit folded on its own, as the wildcard match folds the units
// it compares: a folded pattern against folded texts gives the same answers
// as the pattern against the texts themselves.
QString FoldForSearch(QString text);

// What the prepared texts of a list were made under.
struct SearchKey
{
    quint64 stamp = 0;
    quint64 listChanges = 0;
    quint64 otherChanges = 0; // of a second list the texts come from
    int fieldId = 0;
    qint64 day = 0;
    bool plainSigns = false;
    size_t settings = 0;         // the display settings' fingerprint
    const void* inUse = nullptr; // the program's database in use, when another
    quint64 inUseStamp = 0;      // and its data stamp

    bool operator==(const SearchKey&) const = default;
};

// The parts a search's work on `rows` rows is split into for the runner:
// none of fewer than SearchRowsPerPart rows, at most SearchMostParts (more
// than the runner has threads, so that a thread whose rows were quick takes
// another part while a slower one finishes). 1 without a runner: all of it
// on the calling thread.
constexpr int SearchRowsPerPart = 256;
constexpr size_t SearchMostParts = 256;
size_t SearchParts(int rows, const ListSortRunner* runner);
// The first row of a part; part `parts` gives `rows`.
inline int SearchPartBegin(int rows, size_t parts, size_t part)
{
    return static_cast<int>(static_cast<size_t>(rows) * part / parts);
}

// A wildcard pattern compiled once for many folded texts; it answers as
// MatchWildcard does (an empty pattern matches all, "?", "?*" and "*?*" only
// the text "?", "*" any run, "?" one unit, the whole text covered).
class FoldedPattern
{
public:
    explicit FoldedPattern(const QString& pattern);

    bool Matches(QStringView text) const;
    // Whether every text matches ("" and runs of stars alone).
    bool MatchesEverything() const;
    // For each row from `from` to `to` - 1 of the texts, whether its text
    // matches (1) or not (0), into rows[from] to rows[to - 1]. Writes nothing
    // else, so parts of the rows may be matched at once.
    void MatchRows(const class PreparedTexts& texts, int from, int to, std::vector<char>& rows) const;
    // The same for all rows.
    std::vector<char> MatchRows(const class PreparedTexts& texts) const;

private:
    struct Segment
    {
        qsizetype from = 0;
        qsizetype size = 0;
        bool anyUnit = false; // holds a "?"
    };

    bool segmentAt(const Segment& s, QStringView text, qsizetype at) const;
    qsizetype find(const Segment& s, QStringView text, qsizetype from) const;

    enum class Kind {
        All,
        UnknownOnly,
        Glob,
    };
    Kind m_kind = Kind::All;
    QString m_pattern;   // folded
    bool m_star = false; // any "*" at all
    bool m_anchoredStart = false;
    bool m_anchoredEnd = false;
    std::vector<Segment> m_segments; // the runs between the stars
};

// Whether a field's texts of persons and unions are made for several
// records at once (by PreparedTexts::Make on a runner's threads): the text
// writes nothing but the record's own members, reads nothing another
// record's text writes, and gains from the threads.
struct SearchFieldTexts
{
    static bool PersonFieldOnThreads(int fieldId);
    static bool UnionFieldOnThreads(int fieldId);
};

// The prepared texts of one list.
class PreparedTexts
{
public:
    // What Make does with each row's text unless told.
    struct NothingPerRow
    {
        void operator()(void*, QStringView) const {}
    };

    bool Holds(const SearchKey& key) const { return m_made && m_key == key; }
    // The texts made afresh under `key`: row r is the record recordOf(r) with
    // the text textOf(r) (folded when `fold`), for r from 0 to rows - 1; a
    // textOf taking (r, UnitBuffer&) appends row r's text to the buffer.
    // With a runner the texts are made in parts of consecutive rows on its
    // threads, each part's texts kept where its thread wrote them:
    // recordOf(r) and textOf(r) then run on any of them, for several rows at
    // once, and must write nothing but row r's record.
    // A failure of textOf leaves no texts (the next search makes them anew).
    // rowMade(record, text), when given, is called with each row's record
    // and its text as kept, right after the text is made (on the thread that
    // made it, while the record and the text are still in the cache).
    template <class RecordOf, class TextOf, class RowMade = NothingPerRow>
    void Make(const SearchKey& key, int rows, bool fold, const ListSortRunner* runner, RecordOf recordOf, TextOf textOf,
              RowMade rowMade = {})
    {
        m_made = false;
        const size_t parts = SearchParts(rows, runner);
        start(rows, parts);
        const auto make = [&](size_t p) {
            Chunk& chunk = m_chunks[p];
            const int from = SearchPartBegin(rows, parts, p);
            const int to = SearchPartBegin(rows, parts, p + 1);
            for (int r = from; r < to; ++r) {
                void* const record = recordOf(r);
                m_records[static_cast<size_t>(r)] = record;
                if constexpr (std::is_invocable_v<TextOf&, int, UnitBuffer&>) {
                    const qsizetype at = chunk.chars.Size();
                    textOf(r, chunk.chars);
                    chunk.Written(at, fold);
                } else {
                    chunk.Add(textOf(r), fold);
                }
                rowMade(record, chunk.Last());
                if (r - from == Chunk::SampleRows)
                    chunk.Room(static_cast<size_t>(to - from));
            }
        };
        if (!runner || parts < 2)
            make(0);
        else
            (*runner)(parts, make);
        m_key = key;
        m_made = true;
    }
    void Drop() { m_made = false; }

    int Count() const { return static_cast<int>(m_records.size()); }
    void* Record(int row) const { return m_records[static_cast<size_t>(row)]; }
    QStringView Text(int row) const
    {
        const size_t p = chunkOf(row);
        const Chunk& chunk = m_chunks[p];
        const size_t i = static_cast<size_t>(row - SearchPartBegin(Count(), m_chunks.size(), p));
        return QStringView(chunk.chars.Data() + chunk.starts[i], qsizetype(chunk.starts[i + 1] - chunk.starts[i]));
    }

    // The texts of consecutive rows that lie one after another: row r of
    // the run is [chars + starts[r - firstRow], chars + starts[r - firstRow + 1]).
    struct Run
    {
        const char16_t* chars = nullptr;
        const quint32* starts = nullptr;
        int firstRow = 0;
        int endRow = 0;
    };
    // Calls f(run) for each run of rows from `from` to `to` - 1, in order.
    template <class F>
    void ForEachRun(int from, int to, F f) const
    {
        while (from < to) {
            const size_t p = chunkOf(from);
            const Chunk& chunk = m_chunks[p];
            const int first = SearchPartBegin(Count(), m_chunks.size(), p);
            const int end = std::min(to, SearchPartBegin(Count(), m_chunks.size(), p + 1));
            f(Run{chunk.chars.Data(), chunk.starts.data() + (from - first), from, end});
            from = end;
        }
    }

private:
    // The texts of one part of the rows, written by one thread. The parts
    // are not joined into one buffer: the first search of a large list would
    // spend as long on the fresh memory of a copy as on making the texts. A
    // part keeps its room for the next time: the texts of a list are made
    // again and again at nearly the same size.
    struct Chunk
    {
        void Add(const QString& text, bool fold);
        // The units from `at` on are the next row's text: folded when
        // `fold`, and the row ended.
        void Written(qsizetype at, bool fold);
        // Room for `rows` texts as long as those made so far: the room of
        // the last time may be too small, and a buffer grown by doubling
        // copies its texts and touches fresh memory again each time.
        void Room(size_t rows);
        // The text of the last row written.
        QStringView Last() const
        {
            const quint32 from = starts[starts.size() - 2];
            return QStringView(chars.Data() + from, qsizetype(starts.back() - from));
        }
        static constexpr int SampleRows = 16;

        UnitBuffer chars;
        std::vector<quint32> starts{0}; // of each row's text in chars, and the end
    };

    void start(int rows, size_t parts);
    // The part that holds the row: the last whose first row is not after it.
    size_t chunkOf(int row) const
    {
        return static_cast<size_t>((quint64(row) + 1) * m_chunks.size() - 1) / static_cast<size_t>(Count());
    }

    SearchKey m_key;
    bool m_made = false;
    std::vector<void*> m_records;
    std::vector<Chunk> m_chunks{1};
};

// Every list's search state: what the database's quick searches keep.
struct SearchTexts
{
    PreparedTexts osoby;
    PreparedTexts zwiazki;
    PreparedTexts zdjecia;
    PreparedTexts zdjeciaGrupowe;
    PreparedTexts widoki;
    PreparedTexts kartyGrobow;
    PreparedTexts zrodla;
    // The citation search: citations source by source, and each source's
    // run of them (its citations that exist, in the order it lists them).
    PreparedTexts odwolania;
    struct Group
    {
        void* zrodlo = nullptr;
        int from = 0;
        int to = 0;
    };
    std::vector<Group> grupy;
    std::vector<void*> cytowane;
    SearchKey grupyKey;
    bool grupyMade = false;
};
