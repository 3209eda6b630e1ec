#pragma once

#include <algorithm>
#include <atomic>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

// Ticks of the lists' removals, one count for all lists, so a list's tick
// never comes back to a value it had.
inline std::atomic<unsigned long long> OwnedListRemovalTicks{0};

// An ordered list that owns its records: appending hands a record over, and
// removing or clearing frees it. Positions are 0-based; an index outside the
// list gives nullptr rather than an error, so a stale index from a view can
// never bring the program down.
template <class T>
class OwnedList
{
public:
    using Storage = std::vector<std::unique_ptr<T>>;

    OwnedList() = default;
    // A list moved into or out of gives up every record it had.
    OwnedList(OwnedList&& o) noexcept
        : m_items(std::move(o.m_items)),
          m_changes(o.m_changes)
    {
        o.m_items.clear();
        o.removed();
    }
    OwnedList& operator=(OwnedList&& o) noexcept
    {
        if (this == &o)
            return *this;
        m_items = std::move(o.m_items);
        m_changes = o.m_changes;
        o.m_items.clear();
        removed();
        o.removed();
        return *this;
    }

    int Count() const { return static_cast<int>(m_items.size()); }
    // How many times records came into or left the list (not moves within
    // it): what is kept about the records of a list holds while this stays.
    unsigned long long Changes() const { return m_changes; }
    // Moves on whenever records leave the list (or the list is moved), never
    // back to a value it had: what is kept about the records holds while it
    // stays.
    unsigned long long Removals() const { return m_removals; }
    // While on, the list remembers the records appended to it, for what is
    // kept about the records to learn of them when next asked.
    void LogAppends(bool on)
    {
        m_logAppends = on;
        m_appended.clear();
    }
    std::vector<T*> TakeAppended() { return std::exchange(m_appended, {}); }
    bool IsEmpty() const { return m_items.empty(); }
    void Reserve(int capacity) { m_items.reserve(static_cast<size_t>(capacity)); }

    T* At(int index) const
    {
        return index >= 0 && index < Count() ? m_items[static_cast<size_t>(index)].get() : nullptr;
    }
    T* operator[](int index) const { return At(index); }

    // Takes ownership; a null record is ignored.
    T* Append(std::unique_ptr<T> record)
    {
        if (!record)
            return nullptr;
        m_items.push_back(std::move(record));
        ++m_changes;
        if (m_logAppends)
            m_appended.push_back(m_items.back().get());
        return m_items.back().get();
    }
    T* Append(T* record) { return Append(std::unique_ptr<T>(record)); }

    int IndexOf(const T* record) const
    {
        const auto it = std::find_if(m_items.begin(), m_items.end(),
                                     [record](const std::unique_ptr<T>& p) { return p.get() == record; });
        return it == m_items.end() ? -1 : static_cast<int>(it - m_items.begin());
    }

    // Removes the first occurrence and hands the record back to the caller.
    std::unique_ptr<T> Take(const T* record)
    {
        const int i = IndexOf(record);
        if (i < 0)
            return nullptr;
        std::unique_ptr<T> p = std::move(m_items[static_cast<size_t>(i)]);
        m_items.erase(m_items.begin() + i);
        ++m_changes;
        removed();
        return p;
    }

    // Removes the records from the index on and hands them back in list
    // order: one removal of many, where taking them one by one would search
    // the list for each.
    Storage TakeTail(int index)
    {
        Storage out;
        if (index < 0 || index >= Count())
            return out;
        const auto from = m_items.begin() + index;
        out.reserve(static_cast<size_t>(m_items.end() - from));
        std::move(from, m_items.end(), std::back_inserter(out));
        m_items.erase(from, m_items.end());
        m_changes += out.size();
        removed();
        return out;
    }

    // Hands every record back to the caller, in list order, and leaves the
    // list empty.
    Storage TakeAll()
    {
        ++m_changes;
        removed();
        return std::exchange(m_items, Storage());
    }

    void Swap(int i, int j)
    {
        if (At(i) && At(j))
            std::swap(m_items[static_cast<size_t>(i)], m_items[static_cast<size_t>(j)]);
    }

    // Orders the records by a "less than" on record pointers (not stable).
    template <class Less>
    void Sort(Less less)
    {
        std::sort(m_items.begin(), m_items.end(),
                  [&less](const std::unique_ptr<T>& a, const std::unique_ptr<T>& b) { return less(a.get(), b.get()); });
    }

    void Clear()
    {
        ++m_changes;
        removed();
        m_items.clear();
    }

    typename Storage::const_iterator begin() const { return m_items.begin(); }
    typename Storage::const_iterator end() const { return m_items.end(); }

private:
    void removed()
    {
        m_removals = OwnedListRemovalTicks.fetch_add(1, std::memory_order_relaxed) + 1;
        m_appended.clear();
    }

    Storage m_items;
    unsigned long long m_changes = 0;
    unsigned long long m_removals = 0;
    bool m_logAppends = false;
    std::vector<T*> m_appended;
};
