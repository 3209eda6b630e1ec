#pragma once

#include <algorithm>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

// Records looked up by a number (their id, or an id they name) through one
// sorted vector instead of a hash: made in one walk over the list, with no
// allocation per record, and sorted only when the list is not in that order
// already (a database's lists mostly hold their records in the order of
// their ids). Of the entries of one number the first of the list comes
// first, as the database's own walks find them.
template <class T>
class IndeksPoId
{
public:
    using Wpis = std::pair<int, T>;

    IndeksPoId() = default;
    // The entries in list order; sorted here.
    explicit IndeksPoId(std::vector<Wpis> wpisy)
        : m_wpisy(std::move(wpisy))
    {
        const auto mniejszy = [](const Wpis& a, const Wpis& b) { return a.first < b.first; };
        if (!std::is_sorted(m_wpisy.begin(), m_wpisy.end(), mniejszy))
            std::stable_sort(m_wpisy.begin(), m_wpisy.end(), mniejszy);
    }

    // Each record of the list (null ones skipped) under the number klucz(record).
    template <class Lista, class Klucz>
    static IndeksPoId Rekordow(const Lista& lista, const Klucz& klucz)
    {
        std::vector<Wpis> wpisy;
        wpisy.reserve(static_cast<size_t>(lista.Count()));
        for (const auto& r : lista)
            if (r)
                wpisy.emplace_back(klucz(*r), &*r);
        return IndeksPoId(std::move(wpisy));
    }

    // The entries of the number, in list order.
    std::span<const Wpis> Wszystkie(int numer) const
    {
        const auto od =
            std::lower_bound(m_wpisy.begin(), m_wpisy.end(), numer, [](const Wpis& w, int n) { return w.first < n; });
        auto doW = od;
        while (doW != m_wpisy.end() && doW->first == numer)
            ++doW;
        return {od, doW};
    }
    // The first entry's value of the number, or T() when there is none.
    T Pierwszy(int numer) const
    {
        const auto od =
            std::lower_bound(m_wpisy.begin(), m_wpisy.end(), numer, [](const Wpis& w, int n) { return w.first < n; });
        return od != m_wpisy.end() && od->first == numer ? od->second : T();
    }

    // The last entry's value of the number, or T() when there is none.
    T Ostatni(int numer) const
    {
        const auto po =
            std::upper_bound(m_wpisy.begin(), m_wpisy.end(), numer, [](int n, const Wpis& w) { return n < w.first; });
        return po != m_wpisy.begin() && std::prev(po)->first == numer ? std::prev(po)->second : T();
    }

private:
    std::vector<Wpis> m_wpisy;
};
