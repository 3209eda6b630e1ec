// The one delete of the record tabs: the question with the count, the
// record selected afterwards, the links the deleted records leave behind.

#include <gtest/gtest.h>

#include "FamilyBuilder.h"
#include "commands/CommandHost.h"
#include "commands/RecordDeletion.h"
#include "datafile/KV_ColumnsSettings.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "model/TMiejsce.h"
#include "model/TRodzina.h"

using orma::Button;
using orma::MessageScript;
using namespace orma::test;
using orma::commands::DeleteRecordsAsked;
using orma::commands::DeleteSelected;

namespace {

// Checks deletion on a KVBaza with five people and two unions. DeleteSelected takes the ids from
// Host, asks through the scripted message box, deletes and then has the list refreshed, while
// DeleteRecordsAsked receives its ids directly. The answer has to be pushed to MessageScript
// before the call that asks.
struct Host : CommandHost
{
    QList<int> zaznaczone;
    QList<std::pair<int, int>> odswiezone;
    int tytuly = 0;
    QList<int> ZaznaczoneId(int) const override { return zaznaczone; }
    void OdswiezListe(int lista, int id, bool) override { odswiezone.append({lista, id}); }
    void UstawTytulOkna() override { ++tytuly; }
};

class RecordDeletion : public ::testing::Test
{
protected:
    // gtest builds a new fixture for every test, so this scope spans exactly one test.
    orma::MessageScriptScope script;
    KVBaza b;
    void SetUp() override
    {
        // Odd ids get 1 and even ids 0, which lets 1 and 3 stand as husbands and 2 as a wife
        // below.
        for (int i = 1; i <= 5; ++i)
            Osoba(b, i, "Nowak", "Jan", i % 2);
        Zwiazek(b, 10, 1, 2);  // a couple
        Zwiazek(b, 11, 3, -1); // the husband alone
        // Cleared after the setup so that IsModified() later speaks only of the deletion.
        b.SetModified(false);
    }
};

} // namespace

TEST_F(RecordDeletion, AsksWithTheCountAndSelectsTheRecordBeforeTheFirst)
{
    Host host;
    // No person 99 exists: the question counts all three selected ids, but only two are deleted.
    host.zaznaczone = {2, 3, 99};
    MessageScript::push(Button::Yes);
    const auto r = DeleteSelected(b, host, ListaRodzaj::Osoby, QStringLiteral("Usunąć?"));
    ASSERT_EQ(MessageScript::texts().size(), 1);
    EXPECT_EQ(MessageScript::texts()[0], QStringLiteral("Usunąć? (3)"));
    EXPECT_EQ(r.deleted, 2);
    EXPECT_EQ(r.select, 1);
    EXPECT_EQ(b.FindOsoba(3), nullptr);
    EXPECT_EQ(b.FindOsoba(2), nullptr);
    // The husband alone took his union with him; the couple's union keeps
    // the husband with no wife.
    EXPECT_EQ(b.FindZwiazek(11), nullptr);
    ASSERT_NE(b.FindZwiazek(10), nullptr);
    EXPECT_EQ(b.FindZwiazek(10)->Maz, 1);
    EXPECT_EQ(b.FindZwiazek(10)->Zona, -1);
    EXPECT_TRUE(b.IsModified());
    ASSERT_EQ(host.odswiezone.size(), 1);
    // The refresh receives the same id that the result names in select.
    EXPECT_EQ(host.odswiezone[0], std::make_pair(int(ListaRodzaj::Osoby), 1));
    EXPECT_EQ(host.tytuly, 1);
}

TEST_F(RecordDeletion, NieOrNoSelectionChangesNothing)
{
    Host host;
    host.zaznaczone = {1};
    MessageScript::push(Button::No);
    auto r = DeleteSelected(b, host, ListaRodzaj::Osoby, QStringLiteral("Usunąć?"));
    // asked and confirmed are separate: a refusal still counts as asked.
    EXPECT_TRUE(r.asked);
    EXPECT_FALSE(r.confirmed);
    EXPECT_NE(b.FindOsoba(1), nullptr);
    EXPECT_FALSE(b.IsModified());
    EXPECT_TRUE(host.odswiezone.isEmpty());

    host.zaznaczone.clear();
    r = DeleteSelected(b, host, ListaRodzaj::Osoby, QStringLiteral("Usunąć?"));
    EXPECT_FALSE(r.asked);
    // Still the one text from the first call, so an empty selection returns before any question
    // and needs no scripted answer.
    EXPECT_EQ(MessageScript::texts().size(), 1);
}

TEST_F(RecordDeletion, PlacesStillNamedStay)
{
    auto* nazwane = new TMiejsce;
    nazwane->ID = 50;
    nazwane->Nazwa = QStringLiteral("Kraków");
    // This entry is what keeps place 50; place 51 has none and can go.
    nazwane->AddOdw(1, 1, -1);
    b.Miejsca.Append(nazwane);
    auto* wolne = new TMiejsce;
    wolne->ID = 51;
    wolne->Nazwa = QStringLiteral("Gdańsk");
    b.Miejsca.Append(wolne);
    MessageScript::push(Button::Yes);
    const auto r = DeleteRecordsAsked(b, ListaRodzaj::Miejsca, {50, 51}, QStringLiteral("Usunąć?"));
    EXPECT_EQ(r.deleted, 1);
    // A kept place is reported by its name, not its id, and does not stop the others from being
    // deleted.
    EXPECT_EQ(r.kept, QStringList{QStringLiteral("Kraków")});
    EXPECT_NE(b.FindMiejsce(50), nullptr);
    EXPECT_EQ(b.FindMiejsce(51), nullptr);
}
