// The reminder flag of the persons the list shows, and the list of the
// persons with the flag on or off.

#include "DashboardFixtures.h"
#include "dashboard/PrzypomnieniaOsob.h"
#include "datafile/KV_ColumnsSettings.h"

using namespace dashboard_fixtures;
using namespace orma::przypomnienia;

namespace {

// Drives the reminder menu's commands over four persons and checks what each leaves behind. The
// setup gives only person 4 the flag. The tests then send commands through PrzypomieniaMenu and
// read the result back from the database with Widoczne and ZFlaga, and from the recording host,
// which keeps the refreshes asked for. Within a test each command starts from the state the last
// one left, so the order of steps matters.
class ReminderFlags : public DashboardTest
{
protected:
    void SetUp() override
    {
        DashboardTest::SetUp();
        for (int id = 1; id <= 4; ++id)
            Osoba(id, "Nowak");
        baza().FindOsoba(4)->Rocznice = 1;
        // Cleared last, so that a later IsModified() tells of the command alone, not of the setup.
        baza().SetModified(false);
    }
    QList<int> Widoczne() const
    {
        QList<int> ids;
        for (const auto& o : baza().Osoby)
            if (o->Widoczna)
                ids << o->Id;
        return ids;
    }
    QList<int> ZFlaga() const
    {
        QList<int> ids;
        for (const auto& o : baza().Osoby)
            if (o->Rocznice == 1)
                ids << o->Id;
        return ids;
    }
    NagrywajacyHost host;
};

} // namespace

TEST_F(ReminderFlags, SettingAndClearingChangeOnlyThePersonsShown)
{
    // A person filter leaves 2 and 3 shown.
    baza().FindOsoba(1)->Widoczna = false;
    baza().FindOsoba(4)->Widoczna = false;
    PrzypomieniaMenu(baza(), host, UstawDlaListy);
    // Commands gave 2 and 3 the flag; 4 is hidden and has it from SetUp.
    EXPECT_EQ(ZFlaga(), (QList<int>{2, 3, 4}));
    EXPECT_TRUE(baza().IsModified());
    EXPECT_TRUE(host.odswiezone.isEmpty()) << "no list is refreshed";
    PrzypomieniaMenu(baza(), host, UsunDlaListy);
    EXPECT_EQ(ZFlaga(), QList<int>{4});

    // Nobody shown: nothing changes, nothing is marked.
    baza().SetModified(false);
    for (const auto& o : baza().Osoby)
        o->Widoczna = false;
    PrzypomieniaMenu(baza(), host, UstawDlaListy);
    EXPECT_EQ(ZFlaga(), QList<int>{4});
    EXPECT_FALSE(baza().IsModified());

    // With everybody shown again, only the viewer setting can keep the flags as they are.
    host.przegladarka = true;
    for (const auto& o : baza().Osoby)
        o->Widoczna = true;
    PrzypomieniaMenu(baza(), host, UstawDlaListy);
    EXPECT_EQ(ZFlaga(), QList<int>{4}) << "the viewer edition changes nothing";
}

TEST_F(ReminderFlags, ShowingThePersonsWithTheFlagOnOrOff)
{
    baza().FindOsoba(2)->Widoczna = false;
    PrzypomieniaMenu(baza(), host, PokazZWlaczona);
    EXPECT_EQ(Widoczne(), QList<int>{4});
    EXPECT_EQ(host.odswiezone, (QList<std::pair<int, int>>{{ListaRodzaj::Osoby, -1}}));
    PrzypomieniaMenu(baza(), host, PokazZWylaczona);
    EXPECT_EQ(Widoczne(), (QList<int>{1, 2, 3})) << "every person first, then the flag";
    EXPECT_FALSE(baza().IsModified());
    PrzypomieniaMenu(baza(), host, 0);
    // The two show commands recorded one refresh each; command 0 adds none.
    EXPECT_EQ(host.odswiezone.size(), 2) << "the separator does nothing";
}
