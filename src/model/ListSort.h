#pragma once

#include <algorithm>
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
// is thrown from it). A caller that sorts many records installs one on its
// own thread for the time of its sorts (ListSortThreads); without one the
// sorts of this thread work alone.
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

// std::stable_sort of [first, last) with the runner: the parts are sorted
// apart, then neighbours are merged, left before right, level by level. Equal
// elements keep their order throughout, so the result is that of one
// stable_sort.
template <class Less>
void StableSort(std::vector<int>& order, size_t parts, const ListSortRunner& runner, Less less)
{
    const size_t n = order.size();
    std::vector<size_t> bounds(parts + 1);
    for (size_t p = 0; p <= parts; ++p)
        bounds[p] = PartBegin(n, parts, p);
    runner(parts, [&](size_t p) {
        std::stable_sort(order.begin() + static_cast<std::ptrdiff_t>(bounds[p]),
                         order.begin() + static_cast<std::ptrdiff_t>(bounds[p + 1]), less);
    });
    for (size_t width = 1; width < parts; width *= 2) {
        const size_t merges = (parts + 2 * width - 1) / (2 * width);
        runner(merges, [&](size_t m) {
            const size_t left = 2 * width * m;
            const size_t middle = std::min(parts, left + width);
            const size_t right = std::min(parts, left + 2 * width);
            if (middle >= right)
                return;
            std::inplace_merge(order.begin() + static_cast<std::ptrdiff_t>(bounds[left]),
                               order.begin() + static_cast<std::ptrdiff_t>(bounds[middle]),
                               order.begin() + static_cast<std::ptrdiff_t>(bounds[right]), less);
        });
    }
}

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
// thread the keys are made and the records ordered in parts on its threads:
// keyOf and compare then must touch nothing shared but what stays unchanged.
template <class T, class Compare, class KeyOf>
void SortListByColumns(OwnedList<T>& list, const KVSortSettings& settings, Compare compare, KeyOf keyOf)
{
    struct Column
    {
        int fieldId;
        bool descending;
        std::vector<SortKey> keys; // empty: compared pair by pair
    };
    std::vector<Column> columns;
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

    // A runner is worth its threads only for a long list.
    constexpr size_t kRecordsPerPart = 2048;
    const ListSortRunner* runner = CurrentListSortRunner();
    const size_t parts = runner ? std::min<size_t>(64, records.size() / kRecordsPerPart) : 0;
    if (parts < 2)
        runner = nullptr;

    for (Column& c : columns) {
        std::vector<SortKey> keys(records.size());
        // The first record tells whether the field has keys.
        if (!keyOf(*records[0], c.fieldId, keys[0]))
            continue;
        if (!runner) {
            SortKeyCollation collation;
            keys[0].Collate(collation);
            bool keyed = true;
            for (size_t i = 1; keyed && i < records.size(); ++i) {
                keyed = keyOf(*records[i], c.fieldId, keys[i]);
                if (keyed)
                    keys[i].Collate(collation);
            }
            if (keyed)
                c.keys = std::move(keys);
            continue;
        }
        // Each part collates with a cache of its own: a text's collation key
        // is the same whichever cache made it.
        std::vector<char> keyed(parts, 1);
        (*runner)(parts, [&](size_t p) {
            SortKeyCollation collation;
            const size_t end = listsort_detail::PartBegin(records.size(), parts, p + 1);
            for (size_t i = listsort_detail::PartBegin(records.size(), parts, p); i < end; ++i) {
                if (i > 0 && !keyOf(*records[i], c.fieldId, keys[i])) {
                    keyed[p] = 0;
                    return;
                }
                keys[i].Collate(collation);
            }
        });
        if (std::find(keyed.begin(), keyed.end(), 0) == keyed.end())
            c.keys = std::move(keys);
    }

    std::vector<int> order(records.size());
    std::iota(order.begin(), order.end(), 0);
    const auto less = [&](int i, int j) {
        for (const Column& c : columns) {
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
    if (runner)
        listsort_detail::StableSort(order, parts, *runner, less);
    else
        std::stable_sort(order.begin(), order.end(), less);
    ApplyListOrder(list, order);
}
