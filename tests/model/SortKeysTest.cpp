// Sort keys and the list sort that uses them: keys order as the field
// comparisons do, are computed once per record and sort, and mix with
// fields compared pair by pair.

#include "ModelTestSupport.h"

#include "model/FieldTable.h"
#include "model/ListSort.h"
#include "model/SortKey.h"
#include "model/TextOrder.h"

#include <map>
#include <random>
#include <thread>

using namespace orma::test;

TEST(SortKeys, TextsOrderAsTheLists)
{
    // Beside the letters: texts alike in their first 16 units and apart
    // after them (by a letter, at once or later, by case alone, by length), texts the ranks
    // leave to the collator (Cyrillic, "l·" weighed as one) and a repeat.
    const QStringList texts = {"Łódź",
                               "Lodz",
                               "lódź",
                               "Żak",
                               "Zak",
                               "ŻAK",
                               "Ćma",
                               "Cma",
                               "Nowak",
                               "nowak",
                               "",
                               "Nowak ",
                               "Ąb",
                               "Ab",
                               "10",
                               "9",
                               "Kowalski Stanisław Andrzej",
                               "Kowalski Stanisław andrzej",
                               "Kowalski Stanisław Andrzejewski",
                               "Kowalski Stanisław Ą",
                               "Kowalski Stanisła",
                               "Kowalski Stanisław Andrzej",
                               "Kowalski Stanisłaz",
                               "Kowalski Stanisłba",
                               "Новак",
                               "Nowak Новак",
                               "Col·lecció",
                               "Collecció",
                               "Colzecció"};
    SortKeyCollation collation;
    for (const QString& a : texts) {
        for (const QString& b : texts) {
            SortKey ka;
            ka.Add(a);
            SortKey kb;
            kb.Add(b);
            const int plain = sign(SortKey::Compare(ka, kb));
            EXPECT_EQ(plain, sign(CompareText(a, b))) << a.toStdString() << " / " << b.toStdString();
            ka.Collate(collation);
            kb.Collate(collation);
            EXPECT_EQ(sign(SortKey::Compare(ka, kb)), plain)
                << a.toStdString() << " / " << b.toStdString() << " collated";
        }
    }
}

TEST(SortKeys, PartsAndNumbers)
{
    const auto key = [](double n, const char* t) {
        SortKey k;
        k.Add(n).Add(QString::fromUtf8(t));
        return k;
    };
    struct Case
    {
        SortKey a;
        SortKey b;
        int expected;
    };
    const Case cases[] = {
        {key(1900, "Warszawa"), key(1900, "Kraków"), 1}, // the first equal part passes the decision on
        {key(1890, "Warszawa"), key(1900, "Kraków"), -1},
        {key(-2, ""), key(-1, ""), -1},
        {key(45373.5, "a"), key(45373.25, "a"), 1},
        {key(7, "b"), key(7, "b"), 0},
        {SortKey().Add(7), key(7, "b"), -1}, // a shorter key first
        {SortKey(), SortKey(), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sign(SortKey::Compare(c.a, c.b)), c.expected);
}

namespace {

struct Rec
{
    int id;
    QString name;
    int year;
};

// Field 1 (name) and 2 (year) have keys; field 3 (id) is compared pair by pair.
struct Kind
{
    std::map<int, int> keyCalls;
    int pairCalls = 0;

    bool keyOf(Rec& r, int field, SortKey& key)
    {
        ++keyCalls[field];
        if (field == 1)
            key.Add(r.name);
        else if (field == 2)
            key.Add(r.year);
        return field == 1 || field == 2;
    }
    int compare(Rec& a, Rec& b, int field, bool descending)
    {
        ++pairCalls;
        const int c = field == 3 ? CompareNumbers(a.id, b.id) : 0;
        return descending ? -c : c;
    }
};

} // namespace

TEST(SortKeys, ListSortWithKeysAndPairs)
{
    const Rec rows[] = {{1, "Nowak", 1900},    {2, "Kowalski", 1950}, {3, "Nowak", 1890},
                        {4, "Kowalski", 1920}, {5, "Żak", 1920},      {6, "Kowalski", 1920}};
    struct Case
    {
        int k1, d1, k2, d2, k3, d3;
        QList<int> expected;
    };
    const Case cases[] = {
        {1, 0, -1, 0, -1, 0, {2, 4, 6, 1, 3, 5}}, {1, 1, -1, 0, -1, 0, {5, 1, 3, 2, 4, 6}},
        {1, 0, 2, 0, -1, 0, {4, 6, 2, 3, 1, 5}},  {1, 0, 2, 1, 3, 1, {2, 6, 4, 1, 3, 5}},
        {2, 0, 3, 1, -1, 0, {3, 1, 6, 5, 4, 2}},  {3, 1, -1, 0, -1, 0, {6, 5, 4, 3, 2, 1}},
        {2, 1, -1, 0, 3, 1, {2, 4, 5, 6, 1, 3}}, // no second key: the third is not used
    };
    for (const Case& c : cases) {
        OwnedList<Rec> list;
        for (const Rec& r : rows)
            list.Append(new Rec(r));
        KVSortSettings s;
        s.Set(c.k1, c.d1, c.k2, c.d2, c.k3, c.d3);
        Kind kind;
        SortListByColumns(
            list, s, [&kind](Rec& a, Rec& b, int f, bool d) { return kind.compare(a, b, f, d); },
            [&kind](Rec& r, int f, SortKey& k) { return kind.keyOf(r, f, k); });
        QList<int> ids;
        for (const auto& r : list)
            ids.append(r->id);
        EXPECT_EQ(ids, c.expected) << c.k1 << "/" << c.d1 << " " << c.k2 << "/" << c.d2 << " " << c.k3;
        // Keys once per record and keyed field; the pair comparison only for field 3.
        for (int f : {1, 2})
            EXPECT_LE(kind.keyCalls[f], 6);
        const bool pairs = c.k1 == 3 || (c.k2 == 3) || (c.k2 != -1 && c.k3 == 3);
        EXPECT_EQ(kind.pairCalls > 0, pairs);
    }
}

TEST(SortKeys, ApplyListOrder)
{
    OwnedList<Rec> list;
    for (int id = 0; id < 7; ++id)
        list.Append(new Rec{id, QString(), 0});
    const std::vector<int> order = {3, 6, 0, 1, 5, 2, 4};
    ApplyListOrder(list, order);
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(list.At(k)->id, order[static_cast<size_t>(k)]);
}

// Texts that repeat get collation keys; once the first texts show that few
// repeat, later texts get none (and are compared as texts).
TEST(SortKeys, CollationKeysOnlyForRepeatingTexts)
{
    SortKeyCollation surnames;
    for (int i = 0; i < 2000; ++i)
        ASSERT_NE(surnames.KeyOf(QStringLiteral("Nazwisko %1").arg(i % 40)), nullptr) << i;

    SortKeyCollation descriptions;
    int keyed = 0;
    for (int i = 0; i < 2000; ++i)
        keyed += descriptions.KeyOf(QStringLiteral("Jan Nowak (*%1)").arg(i)) != nullptr;
    EXPECT_LT(keyed, 400);
}

// A long list sorted in parts on several threads by a text that seldom
// repeats, one that repeats much (so that some keys are collated and some
// not, within one part and between the parts merged) and a number, in
// several orders and directions of the fields, is in the order of one stable
// sort by the fields one after another.
TEST(SortKeys, PartsOnThreadsOrderAsOneSortOfTheTexts)
{
    const QStringList names = {"Łukasz", "Lukasz", "żaneta", "Żaneta", "Ćwik", "Cwik", "anna", "Anna", "Ąb", "Ab"};
    std::mt19937 rng(7);
    std::vector<Rec> rows;
    for (int id = 0; id < 20000; ++id) {
        const QString& n = names[static_cast<qsizetype>(rng() % names.size())];
        // Field 1: mostly distinct (a number inside; about one in twelve
        // repeats another), field 2: one of ten, field 3: a number of three.
        rows.push_back(
            {id, n + QStringLiteral(" %1 ").arg(rng() % 3000) + names[id % names.size()], static_cast<int>(rng() % 3)});
    }
    const auto repeating = [&names](const Rec& r) { return names[r.id % names.size()]; };
    const ListSortRunner runner = [](size_t parts, const std::function<void(size_t)>& work) {
        std::vector<std::thread> threads;
        for (size_t p = 0; p < parts; ++p)
            threads.emplace_back(work, p);
        for (auto& t : threads)
            t.join();
    };
    struct Case
    {
        int k1, d1, k2, d2, k3, d3;
    };
    const Case cases[] = {
        {1, 0, 2, 0, -1, 0}, {2, 0, 1, 0, -1, 0}, {1, 0, 2, 1, -1, 0},  {2, 1, 3, 0, 1, 1},
        {3, 0, 2, 1, 1, 0},  {2, 0, 3, 1, -1, 0}, {3, 1, -1, 0, -1, 0},
    };
    for (const Case& c : cases) {
        OwnedList<Rec> list;
        for (const Rec& r : rows)
            list.Append(new Rec(r));
        KVSortSettings s;
        s.Set(c.k1, c.d1, c.k2, c.d2, c.k3, c.d3);
        {
            const ListSortThreads threads(runner);
            SortListByColumns(
                list, s, [](Rec&, Rec&, int, bool) { return 0; },
                [&](Rec& r, int f, SortKey& k) {
                    if (f == 3)
                        k.Add(r.year);
                    else
                        k.Add(f == 1 ? r.name : repeating(r));
                    return true;
                });
        }
        const auto field = [&](const Rec& a, const Rec& b, int f, int d) {
            int r = 0;
            if (f == 1)
                r = CompareText(a.name, b.name);
            else if (f == 2)
                r = CompareText(repeating(a), repeating(b));
            else if (f == 3)
                r = a.year < b.year ? -1 : (a.year > b.year ? 1 : 0);
            return d != 0 ? -r : r;
        };
        std::vector<Rec> expected = rows;
        std::stable_sort(expected.begin(), expected.end(), [&](const Rec& a, const Rec& b) {
            int r = field(a, b, c.k1, c.d1);
            if (r == 0 && c.k2 != -1)
                r = field(a, b, c.k2, c.d2);
            if (r == 0 && c.k2 != -1 && c.k3 != -1)
                r = field(a, b, c.k3, c.d3);
            return r < 0;
        });
        ASSERT_EQ(list.Count(), static_cast<int>(expected.size()));
        for (size_t i = 0; i < expected.size(); ++i)
            ASSERT_EQ(list.At(static_cast<int>(i))->id, expected[i].id)
                << i << " " << c.k1 << "/" << c.d1 << " " << c.k2 << "/" << c.d2 << " " << c.k3 << "/" << c.d3;
    }
}
