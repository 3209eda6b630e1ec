#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>
#include <numeric>
#include <vector>

#include "model/KVSortSettings.h"
#include "model/OwnedList.h"
#include "model/SortKey.h"

// Puts the list in the given order of its present positions (new position k
// holds the record that was at order[k]) by swapping records into place.
template <class T>
void ApplyListOrder(OwnedList<T>& list, const std::vector<int>& order)
{
    const int n = static_cast<int>(order.size());
    std::vector<int> where(static_cast<size_t>(n)); // record -> its present position
    std::vector<int> held(static_cast<size_t>(n));  // position -> the record there
    std::iota(where.begin(), where.end(), 0);
    std::iota(held.begin(), held.end(), 0);
    for (int k = 0; k < n; ++k) {
        const int wanted = order[static_cast<size_t>(k)];
        const int from = where[static_cast<size_t>(wanted)];
        if (from == k)
            continue;
        const int displaced = held[static_cast<size_t>(k)];
        list.Swap(k, from);
        held[static_cast<size_t>(k)] = wanted;
        held[static_cast<size_t>(from)] = displaced;
        where[static_cast<size_t>(wanted)] = k;
        where[static_cast<size_t>(displaced)] = from;
    }
}

// Runs work(part) once for every part from 0 to parts - 1, possibly on
// several threads at once, and returns when all are done (a part's failure
// is thrown from it). A caller that sorts or searches many records installs
// one on its own thread for the time of its sorts and quick searches
// (ListSortThreads); without one the sorts and searches of this thread work
// alone. The model has no threads of its own: the program lends it those of
// a higher module.
using ListSortRunner = std::function<void(size_t parts, const std::function<void(size_t)>& work)>;

inline const ListSortRunner*& CurrentListSortRunner()
{
    thread_local const ListSortRunner* runner = nullptr;
    return runner;
}

// Installs a runner for the sorts of the calling thread while it lives.
class ListSortThreads
{
public:
    explicit ListSortThreads(const ListSortRunner& runner)
        : m_previous(CurrentListSortRunner())
    {
        CurrentListSortRunner() = &runner;
    }
    ~ListSortThreads() { CurrentListSortRunner() = m_previous; }
    ListSortThreads(const ListSortThreads&) = delete;
    ListSortThreads& operator=(const ListSortThreads&) = delete;

private:
    const ListSortRunner* m_previous;
};

namespace listsort_detail {

// The records split into at most `parts` consecutive ranges of nearly equal size.
inline size_t PartBegin(size_t count, size_t parts, size_t part)
{
    return count * part / parts;
}

// The ranges [bounds[p], bounds[p + 1]) of `order`, each already in order,
// merged into one: neighbours, left before right, level by level, the
// merges of a level at once on the runner's threads (the last one on the
// calling thread). Equal elements keep their order throughout, so the result
// is that of one stable_sort of the whole.
template <class Less>
void MergeParts(std::vector<int>& order, const std::vector<size_t>& bounds, const ListSortRunner& runner, Less less)
{
    const size_t parts = bounds.size() - 1;
    for (size_t width = 1; width < parts; width *= 2) {
        const size_t merges = (parts - width + 2 * width - 1) / (2 * width); // pairs with a right side
        const auto merge = [&](size_t m) {
            const size_t left = 2 * width * m;
            const size_t middle = left + width;
            const size_t right = std::min(parts, left + 2 * width);
            std::inplace_merge(order.begin() + static_cast<std::ptrdiff_t>(bounds[left]),
                               order.begin() + static_cast<std::ptrdiff_t>(bounds[middle]),
                               order.begin() + static_cast<std::ptrdiff_t>(bounds[right]), less);
        };
        if (merges > 1)
            runner(merges, merge);
        else
            merge(0);
    }
}

} // namespace listsort_detail

namespace listsort_detail {

// One field of a sort, with its keys when the record kind has keys for it.
struct SortColumn
{
    int fieldId;
    bool descending;
    std::vector<SortKey> keys; // empty: compared pair by pair
};

// The order of the records by the column's keys.
inline auto FieldOrder(const SortColumn& c)
{
    return [&c](int i, int j) {
        const int r = SortKey::Compare(c.keys[static_cast<size_t>(i)], c.keys[static_cast<size_t>(j)]);
        return c.descending ? r > 0 : r < 0;
    };
}

// The runs of `order` inside the runs `within` ([within[2m], within[2m + 1]))
// whose records, two or more, tie on the column: [found[2m], found[2m + 1]).
inline std::vector<size_t> FindTies(const SortColumn& c, const std::vector<int>& order,
                                    const std::vector<size_t>& within)
{
    const auto sameInField = [&c](int i, int j) {
        return SortKey::Compare(c.keys[static_cast<size_t>(i)], c.keys[static_cast<size_t>(j)]) == 0;
    };
    std::vector<size_t> found;
    for (size_t m = 0; m < within.size(); m += 2) {
        size_t begin = within[m];
        for (size_t pos = begin + 1; pos <= within[m + 1]; ++pos) {
            if (pos == within[m + 1] || !sameInField(order[pos - 1], order[pos])) {
                if (pos - begin >= 2) {
                    found.push_back(begin);
                    found.push_back(pos);
                }
                begin = pos;
            }
        }
    }
    return found;
}

// The sort of a long list whose every field has keys, on a runner's threads.
// The first field's keys are made for every record, each part collating
// with a collator and cache of its own (a text's collation key is the same
// whichever made it) and putting its records in order by them; the parts
// are merged. A later field's keys are made only for the records that tie on
// every field before it, and each run of such records put in order by it:
// the same order as one stable sort by all the fields, without the keys that
// decide nothing (a union's wife's description is needed only where two
// unions have the same husband's).
template <class T, class KeyOf>
class PartSort
{
public:
    PartSort(std::vector<SortColumn>& columns, const std::vector<T*>& records, std::vector<int>& order,
             const std::vector<SortKey>& firstKeys, KeyOf& keyOf, const ListSortRunner& runner, size_t parts,
             size_t recordsPerPart)
        : m_columns(columns),
          m_records(records),
          m_order(order),
          m_firstKeys(firstKeys),
          m_keyOf(keyOf),
          m_runner(runner),
          m_parts(parts),
          m_recordsPerPart(recordsPerPart),
          m_bounds(parts + 1)
    {
        for (size_t p = 0; p <= parts; ++p)
            m_bounds[p] = PartBegin(order.size(), parts, p);
    }

    // Puts the list in order; false (the list untouched, `order` and the
    // keys made so far left as they are) when some record lacks a key.
    bool Sort(OwnedList<T>& list)
    {
        SortByFirstField();
        // The runs of `order` that tie on every field so far.
        std::vector<size_t> ties;
        if (m_keyed && m_columns.size() > 1)
            ties = FindTies(m_columns[0], m_order, {0, m_order.size()});
        for (size_t k = 1; m_keyed && k < m_columns.size() && !ties.empty(); ++k) {
            SortTiesByField(k, ties);
            if (m_keyed && k + 1 < m_columns.size())
                ties = FindTies(m_columns[k], m_order, ties);
        }
        if (!m_keyed)
            return false;
        ApplyListOrder(list, m_order);
        ReleaseKeys();
        return true;
    }

private:
    // Makes field k's keys of the records order[from..to).
    void MakeKeys(size_t k, SortKeyCollation& collation, size_t from, size_t to)
    {
        for (size_t w = from; w < to && m_keyed.load(std::memory_order_relaxed); ++w) {
            const int i = m_order[w];
            SortKey& key = m_columns[k].keys[static_cast<size_t>(i)];
            if (i == 0)
                key = m_firstKeys[k];
            else if (!m_keyOf(*m_records[static_cast<size_t>(i)], m_columns[k].fieldId, key)) {
                m_keyed = false;
                return;
            }
            key.Collate(collation);
        }
    }

    void SortByFirstField()
    {
        m_columns[0].keys.resize(m_order.size());
        m_runner(m_parts, [&](size_t p) {
            SortKeyCollation collation;
            MakeKeys(0, collation, m_bounds[p], m_bounds[p + 1]);
            if (m_keyed)
                std::stable_sort(m_order.begin() + static_cast<std::ptrdiff_t>(m_bounds[p]),
                                 m_order.begin() + static_cast<std::ptrdiff_t>(m_bounds[p + 1]),
                                 FieldOrder(m_columns[0]));
        });
        if (m_keyed)
            MergeParts(m_order, m_bounds, m_runner, FieldOrder(m_columns[0]));
    }

    // Field k's keys of the tied runs, and each run put in order by them:
    // the runs in parts of nearly as many records, each part whole runs.
    void SortTiesByField(size_t k, const std::vector<size_t>& ties)
    {
        const size_t runs = ties.size() / 2;
        size_t tied = 0;
        for (size_t m = 0; m < runs; ++m)
            tied += ties[2 * m + 1] - ties[2 * m];
        const size_t tiedParts = std::max<size_t>(1, std::min(m_parts, tied / m_recordsPerPart));
        std::vector<size_t> runBounds(tiedParts + 1, runs); // the first run of each part
        runBounds[0] = 0;
        for (size_t m = 0, seen = 0, part = 1; m < runs && part < tiedParts; ++m) {
            seen += ties[2 * m + 1] - ties[2 * m];
            if (seen >= PartBegin(tied, tiedParts, part))
                runBounds[part++] = m + 1;
        }
        m_columns[k].keys.resize(m_order.size());
        const auto work = [&](size_t part) {
            SortKeyCollation collation;
            for (size_t m = runBounds[part]; m < runBounds[part + 1]; ++m)
                MakeKeys(k, collation, ties[2 * m], ties[2 * m + 1]);
            for (size_t m = runBounds[part]; m_keyed && m < runBounds[part + 1]; ++m)
                std::stable_sort(m_order.begin() + static_cast<std::ptrdiff_t>(ties[2 * m]),
                                 m_order.begin() + static_cast<std::ptrdiff_t>(ties[2 * m + 1]),
                                 FieldOrder(m_columns[k]));
        };
        if (tiedParts > 1)
            m_runner(tiedParts, work);
        else
            work(0);
    }

    // The keys are let go in parts too: many small blocks.
    void ReleaseKeys()
    {
        m_runner(m_parts, [&](size_t p) {
            for (SortColumn& c : m_columns) {
                for (size_t i = m_bounds[p]; i < m_bounds[p + 1] && i < c.keys.size(); ++i)
                    c.keys[i] = SortKey();
            }
        });
    }

    std::vector<SortColumn>& m_columns;
    const std::vector<T*>& m_records;
    std::vector<int>& m_order;
    const std::vector<SortKey>& m_firstKeys;
    KeyOf& m_keyOf;
    const ListSortRunner& m_runner;
    const size_t m_parts;
    const size_t m_recordsPerPart;
    std::vector<size_t> m_bounds;
    std::atomic<bool> m_keyed{true};
};

} // namespace listsort_detail

// Sorts the list by the keys of the settings: the first key, on a tie the
// second when one is set, then the third when one is set; each ascending or
// descending. Records that compare equal keep their order.
//
// `keyOf(record, fieldId, key)` fills the record's sort key of the field and
// answers true when the record kind has keys for that field (the answer
// depends on the field alone); the keys of such a field are then computed
// once per record. Otherwise the field is compared pair by pair with
// `compare(a, b, fieldId, descending)`. With a runner installed on this
// thread the keys are made in parts on its threads, and, when every field has
// keys, the records ordered so too: keyOf then must write nothing but the
// record it is given and read nothing another record's keyOf writes (each
// part collates with a collator of its own); compare always runs on the
// calling thread.
template <class T, class Compare, class KeyOf>
void SortListByColumns(OwnedList<T>& list, const KVSortSettings& settings, Compare compare, KeyOf keyOf)
{
    using listsort_detail::SortColumn;
    std::vector<SortColumn> columns;
    columns.push_back({settings.Kol1, settings.Kol1K != 0, {}});
    if (settings.Kol2 != -1) {
        columns.push_back({settings.Kol2, settings.Kol2K != 0, {}});
        if (settings.Kol3 != -1)
            columns.push_back({settings.Kol3, settings.Kol3K != 0, {}});
    }

    std::vector<T*> records;
    records.reserve(static_cast<size_t>(list.Count()));
    for (const auto& r : list)
        records.push_back(r.get());
    if (records.size() < 2)
        return;

    const size_t n = records.size();
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    const auto less = [&](int i, int j) {
        for (const SortColumn& c : columns) {
            int r = 0;
            if (!c.keys.empty()) {
                r = SortKey::Compare(c.keys[static_cast<size_t>(i)], c.keys[static_cast<size_t>(j)]);
                if (c.descending)
                    r = r > 0 ? -1 : (r < 0 ? 1 : 0);
            } else {
                r = compare(*records[static_cast<size_t>(i)], *records[static_cast<size_t>(j)], c.fieldId,
                            c.descending);
            }
            if (r != 0)
                return r < 0;
        }
        return false;
    };

    // The first record tells whether each field has keys.
    std::vector<SortKey> firstKeys(columns.size());
    std::vector<char> fieldKeyed(columns.size());
    bool everyFieldKeyed = true;
    for (size_t k = 0; k < columns.size(); ++k) {
        fieldKeyed[k] = keyOf(*records[0], columns[k].fieldId, firstKeys[k]) ? 1 : 0;
        everyFieldKeyed = everyFieldKeyed && fieldKeyed[k];
    }

    // A runner is worth its threads only for a long list; and a field
    // compared pair by pair goes through the shared collator and the
    // record's field texts, which are not made for several threads: such a
    // list is sorted on this thread.
    constexpr size_t kRecordsPerPart = 2048;
    constexpr size_t kMostParts = 8;
    const ListSortRunner* runner = everyFieldKeyed ? CurrentListSortRunner() : nullptr;
    const size_t parts = runner ? std::min<size_t>(kMostParts, n / kRecordsPerPart) : 0;
    if (parts >= 2) {
        listsort_detail::PartSort<T, KeyOf> inParts(columns, records, order, firstKeys, keyOf, *runner, parts,
                                                    kRecordsPerPart);
        if (inParts.Sort(list))
            return;
        // A field whose keys some record lacks: sorted afresh below.
        for (SortColumn& c : columns)
            c.keys.clear();
        std::iota(order.begin(), order.end(), 0);
    }

    for (size_t k = 0; k < columns.size(); ++k) {
        SortColumn& c = columns[k];
        if (!fieldKeyed[k])
            continue;
        std::vector<SortKey> keys(n);
        keys[0] = std::move(firstKeys[k]);
        SortKeyCollation collation;
        keys[0].Collate(collation);
        bool keyed = true;
        for (size_t i = 1; keyed && i < n; ++i) {
            keyed = keyOf(*records[i], c.fieldId, keys[i]);
            if (keyed)
                keys[i].Collate(collation);
        }
        if (keyed)
            c.keys = std::move(keys);
    }
    std::stable_sort(order.begin(), order.end(), less);
    ApplyListOrder(list, order);
}
