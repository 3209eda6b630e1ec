#pragma once

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

// A read-only copy of one of the database's id maps (KVBaza::MapaOsob,
// KVBaza::MapaZwiazkow), or the same made from the records, for work that
// looks up many ids in a row: loading a
// file and computing the derived data look up every partner, child and union
// once or more, and each look-up in the map walks a tree through memory far
// apart. The ids of a family file are mostly one dense range, which becomes a
// plain table; scattered ids are searched in a sorted list. Find answers what
// the map answers, as long as the map does not change meanwhile.
template <class T>
class IdTable
{
public:
    template <class Map>
    explicit IdTable(const Map& map) requires requires
    {
        map.begin()->second;
    } : IdTable(std::vector<std::pair<int, T*>>(map.begin(), map.end())) {}

    // From the records with their ids in the order they were added to the
    // database, which is how its map takes them: the first record of an id
    // is the one found, and the id -1 (no id) is never found.
    explicit IdTable(std::vector<std::pair<int, T*>> records)
    {
        std::erase_if(records, [](const std::pair<int, T*>& r) { return r.first == -1; });
        if (records.empty())
            return;
        const auto [low, high] = std::minmax_element(records.begin(), records.end(),
                                                     [](const auto& a, const auto& b) { return a.first < b.first; });
        const long long first = low->first;
        const long long span = static_cast<long long>(high->first) - first + 1;
        if (span <= 4 * static_cast<long long>(records.size()) + 1024) {
            m_first = first;
            m_table.assign(static_cast<size_t>(span), nullptr);
            for (const auto& [id, record] : records) {
                T*& slot = m_table[static_cast<size_t>(id - first)];
                if (!slot)
                    slot = record;
            }
        } else {
            // Sorted by id; among records of one id the first added stays first.
            std::stable_sort(records.begin(), records.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            m_sorted = std::move(records);
        }
    }

    // The record of the id, or null.
    T* Find(int id) const
    {
        if (!m_table.empty()) {
            const long long i = static_cast<long long>(id) - m_first;
            return i >= 0 && i < static_cast<long long>(m_table.size()) ? m_table[static_cast<size_t>(i)] : nullptr;
        }
        const auto it = std::lower_bound(m_sorted.begin(), m_sorted.end(), id,
                                         [](const std::pair<int, T*>& entry, int key) { return entry.first < key; });
        return it != m_sorted.end() && it->first == id ? it->second : nullptr;
    }

private:
    long long m_first = 0;
    std::vector<T*> m_table;                  // dense ids
    std::vector<std::pair<int, T*>> m_sorted; // scattered ids
};
