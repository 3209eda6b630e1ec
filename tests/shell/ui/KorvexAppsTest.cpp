/*
 * Checks how KORVEX_APPS reads a table of companion programs from settings files, builds a menu
 * from it and starts the chosen program. The fixture lays out a temporary base folder, has
 * BuildList read it, and puts a recorder in place of the Start callback. A table row, a menu
 * position, the action's data and the argument of OnMenuClick are all the same index, so the tests
 * compare rows by number.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include "TestSupport.h"
#include "shell/KorvexApps.h"

namespace {

// ASSERT_TRUE returns from this function alone: a failed open is recorded as a fatal failure, but
// the caller still runs its next statement.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Base folder with the book program installed, the poster program's settings
// naming an executable that is gone, and nothing for the others.
class KorvexAppsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        base = dir.filePath(QStringLiteral("korvex/"));
        bookExe = dir.filePath(QStringLiteral("bin/ksiega"));
        // One byte is enough: the row counts as installed because the file exists, whatever it
        // holds.
        writeFile(bookExe, "x");
        writeFile(base + QStringLiteral("ksiegarodu/ksiegarodu.ini"),
                  "[Ogolne]\nExe=" + bookExe.toUtf8() + "\nWersja=2.5\n");
        writeFile(base + QStringLiteral("plakatdrzewa/plakatdrzewa.ini"),
                  "[Ogolne]\nExe=" + dir.filePath(QStringLiteral("bin/brak")).toUtf8() + "\n");
        // The settings files must be written before this call, which takes the paths and versions
        // from them into Items.
        apps.BuildList(base);
        // The recorder reports success. It collects the programs of several starts, but keeps the
        // arguments of the last one only.
        apps.Start = [this](const QString& program, const QStringList& args) {
            started.append(program);
            startedArgs = args;
            return true;
        };
    }

    QTemporaryDir dir;
    QString base;
    QString bookExe;
    KORVEX_APPS apps;
    QStringList started;
    QStringList startedArgs;
};

TEST_F(KorvexAppsTest, TableReadsWhichProgramsAreInstalled)
{
    ASSERT_EQ(apps.Items.size(), 7);
    EXPECT_EQ(apps.BaseFolder, base);
    int installed = 0;
    for (const KORVEX_APP_Item& item : apps.Items) {
        EXPECT_EQ(item.Code.size(), 2);
        EXPECT_TRUE(item.Flag);
        // A bool adds 0 or 1 here, so the sum is the number of installed rows.
        installed += item.IsInstalled();
    }
    EXPECT_EQ(installed, 3); // the three modes of the book program
    EXPECT_EQ(apps.Items[0].InstalledVersion, QStringLiteral("2.5"));
    // The path stays readable although no such file exists; row 4, which has no settings, has an
    // empty path instead.
    EXPECT_EQ(apps.Items[3].ExePath, dir.filePath(QStringLiteral("bin/brak")));
    EXPECT_FALSE(apps.Items[3].IsInstalled()); // settings name a vanished executable
    EXPECT_TRUE(apps.Items[4].ExePath.isEmpty());
}

TEST_F(KorvexAppsTest, MenuEnablesInstalledProgramsOnlyForAChosenPerson)
{
    // One menu serves both passes, and each must end with 9 actions (7 programs, a separator, the
    // hub entry), so BuildMenu has to replace the earlier entries rather than append to them.
    QMenu menu;
    int hubShown = 0;
    for (int person : {-1, 10234}) {
        SCOPED_TRACE(person);
        apps.BuildMenu(QStringLiteral("/home/jan/rodzina.kv"), &menu, person, [&] { ++hubShown; });
        const QList<QAction*> actions = menu.actions();
        ASSERT_EQ(actions.size(), 9);
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(actions[i]->text(), apps.Items[i].Caption());
            EXPECT_EQ(actions[i]->data().toInt(), i);
            // With -1 no row is enabled; with 10234 rows 0 to 2 are, since only they have an
            // existing executable.
            EXPECT_EQ(actions[i]->isEnabled(), person != -1 && i < 3) << i;
        }
        EXPECT_TRUE(actions[7]->isSeparator());
        EXPECT_EQ(actions[8]->text(), QStringLiteral("Wykaz aplikacji"));
        EXPECT_TRUE(actions[8]->isEnabled());
        actions[8]->trigger();
    }
    EXPECT_EQ(hubShown, 2);
    EXPECT_TRUE(started.isEmpty());
    // Captions of the three modes of one program, and of a plain one.
    EXPECT_EQ(menu.actions()[1]->text(), QStringLiteral("Kreator Księgi Rodu - Księga przodków"));
    EXPECT_EQ(menu.actions()[4]->text(), apps.Items[4].Name);
}

TEST_F(KorvexAppsTest, ChoiceStartsTheProgramWithTheFileAsOneArgument)
{
    QMenu menu;
    // The spaces and quotation marks show that the path arrives as one list element, neither split
    // nor escaped.
    const QString file = QStringLiteral("/home/jan/Moje dane/rodzina \"stara\".kv");
    apps.BuildMenu(file, &menu, 10234, {});
    // Row 0 passes four arguments; rows 1 and 2 add a fifth that tells the modes of the same
    // executable apart.
    const struct
    {
        int row;
        QStringList args;
    } cases[] = {
        {0, {QStringLiteral("NEWPROJECT"), QStringLiteral("KV"), file, QStringLiteral("10234")}},
        {1,
         {QStringLiteral("NEWPROJECT"), QStringLiteral("KV"), file, QStringLiteral("10234"),
          QStringLiteral("PRZODKOWIE")}},
        {2,
         {QStringLiteral("NEWPROJECT"), QStringLiteral("KV"), file, QStringLiteral("10234"),
          QStringLiteral("POTOMKOWIE")}},
    };
    for (const auto& c : cases) {
        started.clear();
        menu.actions()[c.row]->trigger();
        ASSERT_EQ(started, QStringList{bookExe});
        EXPECT_EQ(startedArgs, c.args);
    }
    // A program that is not installed never starts.
    started.clear();
    EXPECT_FALSE(apps.OnMenuClick(3));
    // Row 99 lies outside the 7 rows and must be refused in the same way as a row whose program is
    // gone.
    EXPECT_FALSE(apps.OnMenuClick(99));
    EXPECT_TRUE(started.isEmpty());
}

} // namespace
