/*
 * Checks the user's external tools from storage to launch. The list lives under the registry key
 * Tools as a count, Liczba, and numbered pairs TN_n for the name and TP_n for the path, counted
 * from 1. The read list fills a menu that reports a zero-based index, and a path is sorted into a
 * kind of launch before something is started.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include "TestSupport.h"
#include "platform/Registry.h"
#include "shell/ExternalTools.h"

namespace {

// Deletes the Tools key before and after a test, so neither values left in the registry nor those
// of the previous test can change a result.
class ExternalToolsTest : public ::testing::Test
{
protected:
    void SetUp() override { Registry().DeleteKey(QStringLiteral("Tools")); }
    void TearDown() override { Registry().DeleteKey(QStringLiteral("Tools")); }
};

TEST_F(ExternalToolsTest, EmptyRegistryGivesNoToolsAndTheEndOfTheRunWritesLiczba)
{
    EXPECT_TRUE(WczytajNarzedzia().isEmpty());
    ZapiszNarzedzia({});
    Registry reg;
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("Tools"), false));
    bool ok = false;
    // The default of -1 and the ok flag tell a stored 0 from a value that was never written.
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("Liczba"), -1, &ok), 0);
    EXPECT_TRUE(ok);
}

TEST_F(ExternalToolsTest, MissingNameReadsEmptyAndReadingStopsAtLiczba)
{
    {
        Registry reg;
        ASSERT_TRUE(reg.OpenKey(QStringLiteral("Tools"), true));
        // The count alone decides how far reading goes: entry 4 is ignored, and the gaps in
        // entries 2 and 3 become empty strings instead of shortening the list.
        reg.WriteInteger(QStringLiteral("Liczba"), 3);
        reg.WriteString(QStringLiteral("TN_1"), QStringLiteral("Edytor"));
        reg.WriteString(QStringLiteral("TP_1"), QStringLiteral("/usr/bin/edytor"));
        reg.WriteString(QStringLiteral("TP_2"), QStringLiteral("https://example.org/"));
        reg.WriteString(QStringLiteral("TN_3"), QStringLiteral("Trzeci"));
        reg.WriteString(QStringLiteral("TN_4"), QStringLiteral("Za daleko"));
        reg.CloseKey();
    }
    const QList<Narzedzie> tools = WczytajNarzedzia();
    ASSERT_EQ(tools.size(), 3);
    EXPECT_EQ(tools[0].Nazwa, QStringLiteral("Edytor"));
    EXPECT_EQ(tools[1].Nazwa, QString());
    EXPECT_EQ(tools[1].Sciezka, QStringLiteral("https://example.org/"));
    EXPECT_EQ(tools[2].Sciezka, QString());
}

TEST_F(ExternalToolsTest, ShorterListKeepsOldValuesThatAreNoLongerRead)
{
    QList<Narzedzie> five;
    for (int i = 1; i <= 5; ++i)
        five.append({QStringLiteral("N%1").arg(i), QStringLiteral("/p/%1").arg(i)});
    ZapiszNarzedzia(five);
    // Writes a count of 2 and entries 1 and 2; nothing clears entries 3 to 5, so TP_5 is still
    // there below.
    ZapiszNarzedzia(five.mid(0, 2));

    const QList<Narzedzie> read = WczytajNarzedzia();
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[1].Nazwa, QStringLiteral("N2"));
    EXPECT_EQ(read[1].Sciezka, QStringLiteral("/p/2"));
    Registry reg;
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("Tools"), false));
    EXPECT_EQ(reg.ReadString(QStringLiteral("TP_5")), QStringLiteral("/p/5"));
}

TEST_F(ExternalToolsTest, MenuListsToolsInOrderAndReportsTheChosenIndex)
{
    QMenu menu;
    menu.addAction(QStringLiteral("stare"));
    const QList<Narzedzie> tools = {{QStringLiteral("Pierwsze"), QStringLiteral("/a")},
                                    {QString(), QStringLiteral("/b")},
                                    {QStringLiteral("Trzecie"), QStringLiteral("/c")}};
    int chosen = -1;
    BuildToolsMenu(&menu, tools, [&](int i) { chosen = i; });
    const QList<QAction*> actions = menu.actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("Pierwsze"));
    EXPECT_EQ(actions[1]->text(), QString());
    // The index counts from 0 and includes the nameless tool, which keeps its menu entry; skipping
    // it would make the third tool report 1.
    EXPECT_EQ(actions[2]->data().toInt(), 2);
    actions[2]->trigger();
    EXPECT_EQ(chosen, 2);

    BuildToolsMenu(&menu, {});
    EXPECT_TRUE(menu.actions().isEmpty());
}

TEST_F(ExternalToolsTest, LaunchPlanNeverHandsUnknownThingsToTheSystem)
{
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("narzedzie"));
    const QString script = dir.filePath(QStringLiteral("skrypt.sh"));
    const QString document = dir.filePath(QStringLiteral("opis dokumentu.pdf"));
    for (const QString& p : {program, script, document}) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // The three files hold the same byte, so this permission is what makes one a program, and the
    // name is what makes another a document.
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const struct
    {
        QString path;
        ToolLaunch::Kind kind;
    } cases[] = {
        {QStringLiteral("https://example.org/strona"), ToolLaunch::Url},
        {QStringLiteral("HTTP://example.org/"), ToolLaunch::Url},
        {QStringLiteral("mailto:jan@example.org"), ToolLaunch::Url},
        {program, ToolLaunch::Program},
        {QStringLiteral("  ") + program + QStringLiteral(" "), ToolLaunch::Program},
        {document, ToolLaunch::Document},
        {script, ToolLaunch::None}, // not executable, not a document
        {dir.filePath(QStringLiteral("brak")), ToolLaunch::None},
        {dir.path(), ToolLaunch::None},
        {QStringLiteral("javascript:alert(1)"), ToolLaunch::None},
        {QStringLiteral("file:///etc/passwd"), ToolLaunch::None},
        {QStringLiteral("C:\\Program Files\\x.exe"), ToolLaunch::None},
        {QString(), ToolLaunch::None},
    };
    // The scheme is matched in either letter case and spaces around a path are ignored. A folder
    // gives None, like a missing file.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(PlanToolLaunch(c.path).kind, c.kind);
    }
    EXPECT_FALSE(UruchomNarzedzie(script));
}

} // namespace
