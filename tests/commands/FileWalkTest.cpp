// The walk over a folder tree that finds the data files, and the finder's
// row texts and order.

#include <gtest/gtest.h>

#include "commands/DataFileFinder.h"
#include "commands/FileWalk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <sys/stat.h>

using namespace orma::commands;

namespace {

class FileWalkTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString top;
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        top = dir.path() + QStringLiteral("/top/");
        QDir().mkpath(top + QStringLiteral("sub/deep"));
        for (const char* f : {"a.kv", "a.kv.bak", "B.KV8", "sub/c.rvf", "sub/d.txt", "sub/deep/e.kv"})
            plik(QString::fromUtf8(f));
        // A link back up the tree, a link to a data file and a pipe named
        // like one: none of them is walked or listed.
        ASSERT_TRUE(QFile::link(top, top + QStringLiteral("sub/up")));
        ASSERT_TRUE(QFile::link(top + QStringLiteral("a.kv"), top + QStringLiteral("link.kv")));
        ASSERT_EQ(::mkfifo(QFile::encodeName(top + QStringLiteral("pipe.kv")).constData(), 0600), 0);
    }
    void plik(const QString& nazwa)
    {
        QFile f(top + nazwa);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    QStringList walk(FileWalk& w, const QString& mask, bool recursive)
    {
        QStringList found;
        w.fileFound = [&](const QFileInfo& f) { found << f.absoluteFilePath().mid(top.size()); };
        w.Walk(top, mask, recursive);
        return found;
    }
};

} // namespace

TEST_F(FileWalkTest, ListsDataFilesOfAnyCaseFolderFirstAndFollowsNoLinks)
{
    FileWalk w;
    QStringList folders;
    w.folderEntered = [&](const QString& f) { folders << f; };
    const QStringList found = walk(w, QStringLiteral("*.kv*"), true);
    // The top folder's own files come before those below it.
    ASSERT_EQ(found.size(), 3);
    EXPECT_EQ(QSet<QString>(found.begin(), found.begin() + 2),
              (QSet<QString>{QStringLiteral("a.kv"), QStringLiteral("B.KV8")}));
    EXPECT_EQ(found[2], QStringLiteral("sub/deep/e.kv"));
    EXPECT_EQ(folders, (QStringList{top, top + QStringLiteral("sub/"), top + QStringLiteral("sub/deep/")}));

    // Without recursion, the folder alone; another mask, other files.
    EXPECT_EQ(walk(w, QStringLiteral("*.rvf"), true), QStringList{QStringLiteral("sub/c.rvf")});
    EXPECT_EQ(walk(w, QStringLiteral("*.rvf"), false), QStringList());
}

TEST_F(FileWalkTest, AStopRequestEndsTheWalkAtTheNextEntry)
{
    FileWalk w;
    int found = 0;
    w.fileFound = [&](const QFileInfo&) {
        // "Stop" pressed while the first file is listed.
        if (++found == 1)
            w.RequestStop();
    };
    w.Walk(top, QStringLiteral("*.kv*"), true);
    EXPECT_EQ(found, 1);
    // A stop still requested ends a new walk at once; cleared, it walks anew.
    w.Walk(top, QStringLiteral("*.kv*"), true);
    EXPECT_EQ(found, 1);
    w.ClearStop();
    w.fileFound = [&](const QFileInfo&) { ++found; };
    w.Walk(top, QStringLiteral("*.kv*"), true);
    EXPECT_EQ(found, 4);
}

TEST(DataFileFinderRows, SizesInKibibytesRoundedUp)
{
    const struct {
        qint64 bytes;
        const char* text;
    } cases[] = {{0, "0 K"},
                 {1, "1 K"},
                 {1024, "1 K"},
                 {1025, "2 K"},
                 {qint64(4) * 1024 * 1024 * 1024 - 1, "4194304 K"},
                 {qint64(4) * 1024 * 1024 * 1024 + 512, "4194304.5 K"}};
    for (const auto& c : cases)
        EXPECT_EQ(FileSizeText(c.bytes), QString::fromUtf8(c.text)) << c.bytes;
}

TEST(DataFileFinderRows, TimesInUtcAndTheColumnsSortAsTheyShould)
{
    const QDateTime t(QDate(2024, 3, 5), QTime(7, 9), Qt::UTC);
    EXPECT_EQ(FileTimeText(t), QStringLiteral("05-03-2024 07:09"));
    EXPECT_EQ(FileTimeKey(t), QStringLiteral("202403050709"));
    // The same moment seen from another zone reads the same.
    EXPECT_EQ(FileTimeText(t.toTimeZone(QTimeZone(QByteArrayLiteral("Europe/Warsaw")))), QStringLiteral("05-03-2024 07:09"));

    FoundDataFile a{QStringLiteral("/x/B.kv"), 9, t, t.addDays(2)};
    FoundDataFile b{QStringLiteral("/x/a.kv"), 10, t.addDays(1), t};
    EXPECT_GT(CompareFoundFiles(a, b, 0), 0); // letter case does not count
    EXPECT_LT(CompareFoundFiles(a, b, 1), 0); // 9 bytes before 10, as numbers
    EXPECT_LT(CompareFoundFiles(a, b, 2), 0);
    EXPECT_GT(CompareFoundFiles(a, b, 3), 0);
}
