#pragma once

#include <algorithm>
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

// Sorts the list by the keys of the settings: the first key, on a tie the
// second when one is set, then the third when one is set; each ascending or
// descending. Records that compare equal keep their order.
//
// `keyOf(record, fieldId, key)` fills the record's sort key of the field and
// answers true when the record kind has keys for that field; the keys of such
// a field are then computed once per record. Otherwise the field is compared
// pair by pair with `compare(a, b, fieldId, descending)`.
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

    SortKeyCollation collation;
    for (Column& c : columns) {
        std::vector<SortKey> keys(records.size());
        bool keyed = true;
        for (size_t i = 0; keyed && i < records.size(); ++i) {
            keyed = keyOf(*records[i], c.fieldId, keys[i]);
            if (keyed)
                keys[i].Collate(collation);
        }
        if (keyed)
            c.keys = std::move(keys);
    }

    std::vector<int> order(records.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int i, int j) {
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
    });
    ApplyListOrder(list, order);
}
