/*
 * Runs EventsList against a small in-memory KVBaza that the fixture installs as the global gBaza
 * for the length of one test. A test stores events, hands their ids to Start together with the id
 * of the person they concern, and then checks the id list, the changed flags and the records.
 * Answers to questions are queued with MessageScript::push before the call that asks, and the
 * shown messages are read back from its texts.
 */
#include <gtest/gtest.h>

#include "editors/EventsList.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"

namespace {

class EventsListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The global is put back in TearDown, because baza dies with the fixture and gBaza would
        // otherwise point at a destroyed object.
        m_previous = gBaza;
        gBaza = &baza;
        // The sort direction is static and outlives each EventsList, so without this reset the
        // order expected from the first sort would depend on which tests ran before.
        EventsList::SortujRosnaco = true;
    }
    void TearDown() override { gBaza = m_previous; }

    // Stores an event named Z plus its id. With empty text the date is never parsed and stays as
    // constructed, which is how the tests get an undated event.
    int zdarzenie(int id, const QString& data, const QString& miejsce = {})
    {
        auto* z = new TZdarzenie;
        z->ID = id;
        z->Nazwa = QStringLiteral("Z%1").arg(id);
        if (!data.isEmpty())
            z->Data.Parse(data);
        z->Miejsce = miejsce;
        baza.AddZdarzenie(z);
        // Keeps baza.ID at least as high as the largest id added, even when ids arrive out of
        // order: 3 followed by 1 leaves it at 3. The add test expects a new id above those in use.
        if (baza.ID < id)
            baza.ID = id;
        return id;
    }

    orma::MessageScriptScope m_script;
    KVBaza baza;
    KVBaza* m_previous = nullptr;
};

} // namespace

TEST_F(EventsListTest, RowsSkipMissingEventsAndKeepNumbers)
{
    zdarzenie(1, QStringLiteral("1900"));
    zdarzenie(3, {});
    EventsList l(baza);
    l.Start(1, 100, {1, 2, 3});
    const auto w = l.Wiersze();
    ASSERT_EQ(w.size(), 2);
    // Id 2 has no record, so two rows come out, but the second is numbered 3: a skipped entry
    // leaves a gap instead of renumbering the rest.
    EXPECT_EQ(w[0].lp, 1);
    EXPECT_EQ(w[1].lp, 3);
    EXPECT_TRUE(l.SortowanieDostepne());
    l.Start(1, 100, {1});
    EXPECT_FALSE(l.SortowanieDostepne());
    l.Start(1, 100, {});
    EXPECT_FALSE(l.SortowanieDostepne());
    EXPECT_TRUE(l.Wiersze().isEmpty());
}

// Ascending first (empty dates first), then descending; ids without a record
// follow once each.
TEST_F(EventsListTest, DateSortAlternates)
{
    zdarzenie(1, QStringLiteral("1950"));
    zdarzenie(2, {});
    zdarzenie(3, QStringLiteral("1900"));
    EventsList l(baza);
    l.Start(1, 100, {1, 99, 2, 3, 99});
    l.SortujWgDaty();
    // The undated event 2 leads, then 3 (1900) and 1 (1950). Id 99, listed twice without a record,
    // ends up last and only once.
    EXPECT_EQ(l.ZdarzeniaId, (IdList{2, 3, 1, 99}));
    EXPECT_TRUE(l.ZmienioneZdarzenia);
    EXPECT_TRUE(baza.IsModified());
    l.SortujWgDaty();
    // Only the events with a record are reversed; 99 stays at the end in both directions.
    EXPECT_EQ(l.ZdarzeniaId, (IdList{1, 3, 2, 99}));
    // The direction is the run's: a new use goes on with it.
    EventsList inna(baza);
    inna.Start(2, 5, {3, 1});
    // Two sorts have turned the direction round twice, so this third one is ascending again: 1900
    // before 1950.
    inna.SortujWgDaty();
    EXPECT_EQ(inna.ZdarzeniaId, (IdList{3, 1}));
}

TEST_F(EventsListTest, SavingRules)
{
    zdarzenie(1, QStringLiteral("1900"), QStringLiteral("Wola"));
    // The record keeps a number where the panel has a bool: 0 is read as private, and a panel
    // value of false is stored as 10 below.
    baza.FindZdarzenie(1)->Prywatne = 0;
    EventsList l(baza);
    l.Start(1, 100, {1});
    EventsList::Panel p = l.Wczytaj(1);
    EXPECT_TRUE(p.prywatne);
    // The helper never sets this field; the 100 is the id that was given to Start.
    EXPECT_EQ(baza.FindZdarzenie(1)->IDDotyczy, 100);

    // Only a place change touches the place flags.
    baza.MiejscaNieaktualne = baza.NoweMiejsca = false;
    p.nazwa = QStringLiteral("Chrzest");
    p.prywatne = false;
    ASSERT_EQ(l.ZapiszZdarzenie(p, true), EventsList::Zapis::Zapisano);
    EXPECT_EQ(baza.FindZdarzenie(1)->Prywatne, 10);
    EXPECT_EQ(baza.FindZdarzenie(1)->Nazwa, QStringLiteral("Chrzest"));
    EXPECT_FALSE(baza.MiejscaNieaktualne);
    EXPECT_FALSE(baza.NoweMiejsca);
    // A new name also has to produce a place record that can be found by that name, besides
    // raising both flags.
    p.miejsce = QStringLiteral("Kraków");
    ASSERT_EQ(l.ZapiszZdarzenie(p, true), EventsList::Zapis::Zapisano);
    EXPECT_TRUE(baza.MiejscaNieaktualne);
    EXPECT_TRUE(baza.NoweMiejsca);
    ASSERT_NE(baza.FindMiejsceByName(QStringLiteral("Kraków")), nullptr);

    // A bad date: the explicit save says text 1 and saves nothing; the other
    // says text 240 and saves the rest with the date as it was.
    p.data = QStringLiteral("xx-yy");
    p.nazwa = QStringLiteral("Inna");
    EXPECT_EQ(l.ZapiszZdarzenie(p, true), EventsList::Zapis::BlednaData);
    EXPECT_EQ(baza.FindZdarzenie(1)->Nazwa, QStringLiteral("Chrzest"));
    EXPECT_EQ(orma::MessageScript::texts().last(), GetTekst(1));
    EXPECT_EQ(l.ZapiszZdarzenie(p, false), EventsList::Zapis::Zapisano);
    EXPECT_EQ(baza.FindZdarzenie(1)->Nazwa, QStringLiteral("Inna"));
    EXPECT_EQ(baza.FindZdarzenie(1)->Data.GetYear(), 1900);
    EXPECT_EQ(orma::MessageScript::texts().last(), GetTekst(240));
}

// Adding while the date text is invalid: Yes to the question, text 1, nothing added.
TEST_F(EventsListTest, AddAfterRefusedSaveAddsNothing)
{
    zdarzenie(1, QStringLiteral("1900"));
    EventsList l(baza);
    l.Start(1, 100, {1});
    EventsList::Panel p = l.Wczytaj(1);
    p.data = QStringLiteral("32-13-1900x");
    l.Zmodyfikowane = true;
    orma::MessageScript::push(orma::Button::Yes);
    // Starts as true so that the false seen afterwards proves the call wrote its result.
    bool zapisano = true;
    // The return value is the user's answer and the out parameter is the outcome. Yes with
    // zapisano false tells the caller to stop before adding.
    EXPECT_EQ(l.PytajOZapis(p, true, &zapisano), EventsList::Odpowiedz::Tak);
    EXPECT_FALSE(zapisano);
    EXPECT_TRUE(orma::MessageScript::texts().contains(GetTekst(1)));
    EXPECT_EQ(l.ZdarzeniaId, (IdList{1}));

    // Saved, the add goes on: named text 220, appended, the list changed.
    l.Zmodyfikowane = false;
    const int id = l.Dodaj();
    ASSERT_GT(id, 1);
    EXPECT_EQ(l.ZdarzeniaId, (IdList{1, id}));
    EXPECT_EQ(baza.FindZdarzenie(id)->Nazwa, GetTekst(220));
    EXPECT_TRUE(l.ZmienioneZdarzenia);
}

TEST_F(EventsListTest, DeleteAndMove)
{
    zdarzenie(1, {});
    zdarzenie(2, {});
    zdarzenie(3, {});
    EventsList l(baza);
    l.Start(1, 100, {1, 2, 3});
    // The first argument is an event id, not a position: event 3 moves from third place to second.
    EXPECT_TRUE(l.Przesun(3, -1));
    EXPECT_EQ(l.ZdarzeniaId, (IdList{1, 3, 2}));
    EXPECT_FALSE(l.Przesun(1, -1));
    // After the move above event 2 is last, so it can't go further down, just as event 1 can't go
    // up.
    EXPECT_FALSE(l.Przesun(2, 1));

    orma::MessageScript::push(orma::Button::No);
    EXPECT_FALSE(l.Usun(3));
    EXPECT_NE(baza.FindZdarzenie(3), nullptr);
    // A confirmed delete removes both the record and its entry in the list; the refused one before
    // it left the record in place.
    orma::MessageScript::push(orma::Button::Yes);
    EXPECT_TRUE(l.Usun(3));
    EXPECT_EQ(baza.FindZdarzenie(3), nullptr);
    EXPECT_EQ(l.ZdarzeniaId, (IdList{1, 2}));
}
