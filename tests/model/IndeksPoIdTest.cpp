// Lookups by number: whatever order and spread the numbers come in, the
// entries of a number are found in the order they were given, as a stable
// sort by number would leave them.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "model/IndeksPoId.h"

namespace {

using Indeks = IndeksPoId<int>;

TEST(IndeksPoId, FindsEachNumbersEntriesInTheOrderGiven)
{
    struct Case
    {
        const char* name;
        int count;
        int from;
        int spread; // numbers drawn from [from, from + spread)
        bool sorted;
    };
    const Case cases[] = {
        {"empty", 0, 0, 1, false},
        {"ids in order", 1000, 1, 1000, true},
        {"dense with repeats", 5000, 1, 800, false},
        {"dense below zero", 3000, -1500, 3000, false},
        {"one number", 200, 7, 1, false},
        {"sparse", 2000, -1000000000, 2000000000, false},
    };
    std::mt19937 los(83);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::uniform_int_distribution<int> liczba(c.from, c.from + c.spread - 1);
        std::vector<Indeks::Wpis> wpisy;
        for (int i = 0; i < c.count; ++i)
            wpisy.emplace_back(c.sorted ? c.from + i : liczba(los), i); // the value is the entry's place
        std::vector<Indeks::Wpis> oczekiwane = wpisy;
        std::stable_sort(oczekiwane.begin(), oczekiwane.end(),
                         [](const Indeks::Wpis& a, const Indeks::Wpis& b) { return a.first < b.first; });
        const Indeks indeks(wpisy);
        for (size_t i = 0; i < oczekiwane.size();) {
            const int numer = oczekiwane[i].first;
            size_t j = i;
            while (j < oczekiwane.size() && oczekiwane[j].first == numer)
                ++j;
            const std::span<const Indeks::Wpis> znalezione = indeks.Wszystkie(numer);
            ASSERT_EQ(znalezione.size(), j - i) << numer;
            EXPECT_TRUE(std::equal(znalezione.begin(), znalezione.end(), oczekiwane.begin() + long(i))) << numer;
            EXPECT_EQ(indeks.Pierwszy(numer), oczekiwane[i].second);
            EXPECT_EQ(indeks.Ostatni(numer), oczekiwane[j - 1].second);
            i = j;
        }
        // A number no entry has.
        EXPECT_TRUE(indeks.Wszystkie(c.from - 1).empty());
        EXPECT_EQ(indeks.Pierwszy(c.from - 1), 0);
    }
}

} // namespace
