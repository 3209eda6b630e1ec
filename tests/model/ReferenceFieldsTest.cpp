// The reference fields tell a listening index of every id that comes into
// them, and only of those: a value taken out or moved within a place's list
// of uses is no new reference.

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
        {"list assigned", [](TDaneOsoby& o) { o.Zwiazki = QList<int>{1, 12}; }, 12},
        {"braced list assigned", [](TDaneOsoby& o) { o.Zwiazki = {13}; }, 13},
        {"list edited", [](TDaneOsoby& o) { o.Zdjecia.Edit([](QList<int>& l) { l.append(14); }); }, 14},
        {"record copied", [](TDaneOsoby& o) {
             TDaneOsoby kopia;
             kopia.IdOjciecCh = 15;
             o = kopia;
         }, 15},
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
