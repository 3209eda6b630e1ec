#include "shell/AutoSave.h"

#include <gtest/gtest.h>

namespace {
const QDateTime T0(QDate(2024, 5, 17), QTime(10, 0, 0));

AutoSaveState State(bool modified, bool active = true, int minutes = 1)
{
    AutoSaveState s;
    s.autoSave = true;
    s.minutes = minutes;
    s.modified = modified;
    s.mainActive = active;
    s.hasFile = true;
    return s;
}
} // namespace

// One minute after the database last had no unsaved changes the data are
// saved; the next save needs new changes and another minute.
TEST(AutoSave, SavesAfterTheIntervalSinceTheLastUnchangedMoment)
{
    AutoSaveClock c;
    EXPECT_FALSE(c.Tick(T0, State(false)));
    EXPECT_FALSE(c.Tick(T0.addSecs(10), State(true)));
    EXPECT_FALSE(c.Tick(T0.addSecs(59), State(true)));
    EXPECT_TRUE(c.Tick(T0.addSecs(60), State(true)));
    // Saved: no changes until 100 s; the minute counts from then.
    EXPECT_FALSE(c.Tick(T0.addSecs(61), State(false)));
    EXPECT_FALSE(c.Tick(T0.addSecs(100), State(false)));
    EXPECT_FALSE(c.Tick(T0.addSecs(120), State(true)));
    EXPECT_FALSE(c.Tick(T0.addSecs(159), State(true)));
    EXPECT_TRUE(c.Tick(T0.addSecs(160), State(true)));
}

TEST(AutoSave, WaitsForTheMainWindowAndNeedsAFile)
{
    AutoSaveClock c;
    c.Tick(T0, State(false));
    // An editor is open: nothing, also long after the interval.
    EXPECT_FALSE(c.Tick(T0.addSecs(300), State(true, false)));
    EXPECT_TRUE(c.Tick(T0.addSecs(301), State(true, true)));

    AutoSaveClock never;
    never.Tick(T0, State(false));
    AutoSaveState noFile = State(true);
    noFile.hasFile = false;
    EXPECT_FALSE(never.Tick(T0.addSecs(3600), noFile));
    AutoSaveState busy = State(true);
    busy.busy = true;
    EXPECT_FALSE(never.Tick(T0.addSecs(3600), busy));
    AutoSaveState off = State(true);
    off.autoSave = false;
    EXPECT_FALSE(never.Tick(T0.addSecs(3600), off));
}

TEST(AutoSave, ZeroMinutesCountAsTen)
{
    AutoSaveClock c;
    c.Tick(T0, State(false, true, 0));
    EXPECT_FALSE(c.Tick(T0.addSecs(599), State(true, true, 0)));
    EXPECT_TRUE(c.Tick(T0.addSecs(600), State(true, true, 0)));
}
