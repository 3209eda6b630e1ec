// The reference fields tell a listening index of every id that comes into
// them, and where, and only of those: a value taken out or moved within a
// place's list of uses is no new reference.

#include "model/ReferenceFields.h"
#include "model/TDaneOsoby.h"
#include "model/TMiejsce.h"
#include "model/TRodzina.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using ReferenceWrites::AddressValue;
using ReferenceWrites::IdValue;

TEST(ReferenceFieldsTest, EveryWayAnIdComesInIsHeard)
{
    struct Case
    {
        const char* name;
        std::function<void(TDaneOsoby&)> write;
        int id;
    };
    const Case cases[] = {
        {"id assigned", [](TDaneOsoby& o) { o.IdMatkaCh = 7; }, 7},
        {"list append", [](TDaneOsoby& o) { o.Zwiazki.append(8); }, 8},
        {"list prepend", [](TDaneOsoby& o) { o.Zdjecia.prepend(9); }, 9},
        {"list insert", [](TDaneOsoby& o) { o.Zdarzenia.insert(0, 10); }, 10},
        {"list replace", [](TDaneOsoby& o) { o.Odwolania.replace(0, 11); }, 11},
        {"list assigned",
         [](TDaneOsoby& o) {
             o.Zwiazki = QList<int>{1, 12};
         },
         12},
        {"braced list assigned", [](TDaneOsoby& o) { o.Zwiazki = {13}; }, 13},
        {"list edited", [](TDaneOsoby& o) { o.Zdjecia.Edit([](QList<int>& l) { l.append(14); }); }, 14},
        {"record copied",
         [](TDaneOsoby& o) {
             TDaneOsoby kopia;
             kopia.IdOjciecCh = 15;
             o = kopia;
         },
         15},
    };
    for (const Case& c : cases) {
        TDaneOsoby o;
        o.Odwolania.append(1); // for the replace
        ReferenceWrites::Listener listener;
        EXPECT_FALSE(listener.Heard(IdValue(c.id))) << c.name;
        c.write(o);
        EXPECT_TRUE(listener.Heard(IdValue(c.id))) << c.name;
        EXPECT_FALSE(listener.Heard(IdValue(c.id + 100))) << c.name;
    }
}

TEST(ReferenceFieldsTest, LinksAndChildrenAreHeardAndWhatLeavesIsNot)
{
    TDaneOsoby matka;
    TDaneOsoby o;
    o.Zwiazki = QList<int>{20, 21, 22};
    TRodzina z;
    auto* dziecko = new TDziecko;
    dziecko->IdOsoby = 30; // before anything listens
    TMiejsce m;
    m.AddOdw(1, 40, -1);
    m.AddOdw(1, 41, -1);
    m.AddOdw(1, 42, -1);

    ReferenceWrites::Listener listener;
    o.MatkaChOsoba = &matka;
    z.AddDziecko(dziecko);
    EXPECT_TRUE(listener.Heard(AddressValue(&matka)));
    EXPECT_TRUE(listener.Heard(IdValue(30)));

    o.Zwiazki.removeAll(20);
    o.Zwiazki.removeAt(0);
    o.IdMatkaCh = -1;
    m.Odwolania.removeIf([](const TMiejsceOdw& u) { return u.IdObiektu == 40; });
    for (int id : {20, 21, 22, 41, 42})
        EXPECT_FALSE(listener.Heard(IdValue(id))) << id;
    EXPECT_EQ(m.Odwolania.size(), 2);
    EXPECT_EQ(m.Odwolania.at(0).IdObiektu, 41);

    // A listener made later hears nothing of what came before.
    ReferenceWrites::Listener later;
    EXPECT_FALSE(later.Heard(IdValue(30)));
    EXPECT_FALSE(later.HeardTooMuch());
}

// Each value is heard where it came in: the field in a record, or a part of
// a record the index cannot place (a child entry not yet in its union, a copy
// of a place's use); a child entry added to its union and a use made in its
// place are heard in the union and the place.
TEST(ReferenceFieldsTest, EachValueIsHeardWhereItCameIn)
{
    using ReferenceWrites::Sightings;
    TDaneOsoby matka;
    TDaneOsoby o;
    TRodzina z;
    TMiejsce m;
    ReferenceWrites::Listener listener;
    const auto where = [&listener](std::vector<quint64> values) { return listener.Where(values); };
    const auto at = [](std::initializer_list<const void*> places) { return std::vector<const void*>(places); };

    o.IdMatkaCh = 7;
    o.Zwiazki.append(8);
    o.WspOsoba = &matka;
    EXPECT_EQ(where({IdValue(7)}).records, at({&o.IdMatkaCh}));
    EXPECT_EQ(where({IdValue(8), IdValue(7), IdValue(8)}).records, at({&o.Zwiazki, &o.IdMatkaCh}));
    EXPECT_EQ(where({AddressValue(&matka)}).records, at({&o.WspOsoba}));
    EXPECT_TRUE(where({IdValue(99)}).records.empty());

    auto* d = new TDziecko;
    d->IdOsoby = 9;
    Sightings s = where({IdValue(9)});
    EXPECT_TRUE(s.inUnionParts);
    EXPECT_TRUE(s.records.empty());
    z.AddDziecko(d);
    s = where({IdValue(9)});
    EXPECT_FALSE(s.inUnionParts);
    EXPECT_EQ(s.records, at({&z}));

    m.AddOdw(1, 10, 11);
    for (int k = 0; k < 40; ++k)
        m.AddOdw(1, 500 + k, -1); // the list grows into new room
    s = where({IdValue(10), IdValue(11)});
    EXPECT_FALSE(s.inPlaceParts);
    EXPECT_EQ(s.records, at({&m}));
    const TMiejsceOdw copied = m.Odwolania.at(0);
    EXPECT_TRUE(where({IdValue(10)}).inPlaceParts);
    EXPECT_EQ(copied.IdObiektu, 10);

    std::vector<std::unique_ptr<TDaneOsoby>> many;
    for (int k = 0; k < 40; ++k) {
        many.push_back(std::make_unique<TDaneOsoby>());
        many.back()->IdOjciecCh = 12;
    }
    EXPECT_TRUE(where({IdValue(12)}).everywhere);
    EXPECT_FALSE(where({IdValue(7)}).everywhere);
}

TEST(ReferenceFieldsTest, TooMuchHeardStandsForEverythingUntilReset)
{
    ReferenceWrites::Listener listener;
    TDaneOsoby o;
    for (int id = 0; id <= (1 << 16); ++id)
        o.IdMatkaCh = id;
    EXPECT_TRUE(listener.HeardTooMuch());
    EXPECT_TRUE(listener.Heard(IdValue(-5)));
    listener.Reset();
    EXPECT_FALSE(listener.HeardTooMuch());
    EXPECT_FALSE(listener.Heard(IdValue(7)));
    o.IdMatkaCh = 7;
    EXPECT_TRUE(listener.Heard(IdValue(7)));
}

} // namespace
