// The walk over a folder tree: regular files in the order the folders are
// entered, no links followed, an optional extension filter and a stop.

#include <gtest/gtest.h>

#include "platform/FileWalk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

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
    w.extensions = {QStringLiteral("kv"), QStringLiteral("kv8"), QStringLiteral("rvf")};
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
    w.extensions = {QStringLiteral("kv"), QStringLiteral("kv8"), QStringLiteral("rvf")};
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

TEST_F(FileWalkTest, WithoutAnExtensionFilterEveryRegularFileIsListedAndNoFolder)
{
    FileWalk w;
    QStringList found = walk(w, QStringLiteral("*"), true);
    found.sort();
    // The pipe, the two links and the folders are no files of the walk.
    EXPECT_EQ(found,
              (QStringList{QStringLiteral("B.KV8"), QStringLiteral("a.kv"), QStringLiteral("a.kv.bak"),
                           QStringLiteral("sub/c.rvf"), QStringLiteral("sub/d.txt"), QStringLiteral("sub/deep/e.kv")}));
}
