#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

// An ordered list that owns its records: appending hands a record over, and
// removing or clearing frees it. Positions are 0-based; an index outside the
// list gives nullptr rather than an error, so a stale index from a view can
// never bring the program down.
template <class T>
class OwnedList
{
public:
    using Storage = std::vector<std::unique_ptr<T>>;

    int Count() const { return static_cast<int>(m_items.size()); }
    // How many times records came into or left the list (not moves within
    // it): what is kept about the records of a list holds while this stays.
    unsigned long long Changes() const { return m_changes; }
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
        return p;
    }

    // Hands every record back to the caller, in list order, and leaves the
    // list empty.
    Storage TakeAll()
    {
        ++m_changes;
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
                  [&less](const std::unique_ptr<T>& a, const std::unique_ptr<T>& b) {
                      return less(a.get(), b.get());
                  });
    }

    void Clear()
    {
        ++m_changes;
        m_items.clear();
    }

    typename Storage::const_iterator begin() const { return m_items.begin(); }
    typename Storage::const_iterator end() const { return m_items.end(); }

private:
    Storage m_items;
    unsigned long long m_changes = 0;
};
