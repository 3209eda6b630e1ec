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
        : m_wpisy(poNumerach(std::move(wpisy)))
    {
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
    // The entries in the order of their numbers, those of one number in the
    // order given (a stable sort's order). Numbers that lie close together
    // (ids of a database's records) are put in place by counting them, a
    // few passes instead of a sort of a hundred thousand entries.
    static std::vector<Wpis> poNumerach(std::vector<Wpis> wpisy)
    {
        const auto mniejszy = [](const Wpis& a, const Wpis& b) { return a.first < b.first; };
        if (std::is_sorted(wpisy.begin(), wpisy.end(), mniejszy))
            return wpisy;
        const auto [najmniejszy, najwiekszy] = std::minmax_element(wpisy.begin(), wpisy.end(), mniejszy);
        const long long od = najmniejszy->first;
        const long long zakres = static_cast<long long>(najwiekszy->first) - od + 1;
        if (zakres > 4 * static_cast<long long>(wpisy.size()) + 1024) {
            std::stable_sort(wpisy.begin(), wpisy.end(), mniejszy);
            return wpisy;
        }
        std::vector<size_t> poczatek(static_cast<size_t>(zakres) + 1, 0);
        for (const Wpis& w : wpisy)
            ++poczatek[static_cast<size_t>(w.first - od) + 1];
        for (size_t i = 1; i < poczatek.size(); ++i)
            poczatek[i] += poczatek[i - 1];
        std::vector<Wpis> wynik(wpisy.size());
        for (Wpis& w : wpisy)
            wynik[poczatek[static_cast<size_t>(w.first - od)]++] = std::move(w);
        return wynik;
    }

    std::vector<Wpis> m_wpisy;
};
