#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

#include "FileSizeLimit.h"
#include "platform/AtomicBatchWriter.h"

namespace {

constexpr int kFiles = 1000;
constexpr int kFolders = 10;
constexpr int kHalfWay = kFiles / 2;

using Step = AtomicBatchWriter::Step;

// A generated site of 1,000 pages in ten folders, each page with its old
// contents. A new page is longer than the old one and ends with its number,
// so a page cut short, or one holding another page's bytes, shows.
class AtomicBatchWriterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        for (int f = 0; f < kFolders; ++f)
            ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("strony%1").arg(f))));
        writeOldFiles();
    }

    void writeOldFiles()
    {
        for (int i = 0; i < kFiles; ++i) {
            QFile f(target(i));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(oldBytes(i));
        }
    }

    QString target(int i) const
    {
        return dir.filePath(QStringLiteral("strony%1/strona%2.html").arg(i % kFolders).arg(i));
    }
    static QByteArray oldBytes(int i) { return "<p>stara strona " + QByteArray::number(i) + "</p>\n"; }
    static QByteArray newBytes(int i)
    {
        return "<p>" + QByteArray(3000 + i % 97, 'n') + "</p><!-- " + QByteArray::number(i) + " -->\n";
    }

    enum State { Old, New, Other };
    State state(int i) const
    {
        QFile f(target(i));
        if (!f.open(QIODevice::ReadOnly))
            return Other;
        const QByteArray bytes = f.readAll();
        return bytes == oldBytes(i) ? Old : bytes == newBytes(i) ? New : Other;
    }
    // The pages new before `firstOld` and old from there on.
    void expectNewBefore(int firstOld, const char* what) const
    {
        for (int i = 0; i < kFiles; ++i) {
            const State s = state(i);
            ASSERT_NE(s, Other) << what << ": page " << i << " is neither old nor complete";
            ASSERT_EQ(s, i < firstOld ? New : Old) << what << ": page " << i;
        }
    }
    // Every file under the folder that is not one of the pages.
    QStringList strayFiles() const
    {
        QSet<QString> pages;
        for (int i = 0; i < kFiles; ++i)
            pages.insert(QFileInfo(target(i)).absoluteFilePath());
        QStringList stray;
        QDirIterator it(dir.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = QFileInfo(it.next()).absoluteFilePath();
            if (!pages.contains(path))
                stray << path;
        }
        return stray;
    }

    QTemporaryDir dir;
};

TEST_F(AtomicBatchWriterTest, CommitPutsEveryFileInPlaceWithNothingLeftBeside)
{
    // An existing page keeps its permissions, a new one gets those any new
    // file gets; a link to a page has the page it names replaced.
    ASSERT_TRUE(
        QFile::setPermissions(target(3), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    const QString link = dir.filePath(QStringLiteral("strony0/skrot.html"));
    ASSERT_TRUE(QFile::link(target(10), link));
    const QString added = dir.filePath(QStringLiteral("strony1/nowa.html"));
    const QString plain = dir.filePath(QStringLiteral("strony1/zwykla.html"));
    {
        QFile f(plain);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    AtomicBatchWriter batch;
    for (int i = 0; i < kFiles; ++i) {
        if (i == 10)
            continue; // through the link below
        ASSERT_TRUE(
            i % 2 ? batch.Write(target(i), newBytes(i))
                  : batch.Write(target(i), [i](QIODevice& file,
                                               QString*) { return file.write(newBytes(i)) == newBytes(i).size(); }))
            << batch.Error().toStdString();
    }
    ASSERT_TRUE(batch.Write(link, newBytes(10)));
    ASSERT_TRUE(batch.Write(added, "nowa"));
    EXPECT_EQ(batch.Pending(), kFiles + 1);
    // Nothing is in place before the commit.
    EXPECT_EQ(state(0), Old);
    EXPECT_FALSE(QFileInfo::exists(added));

    ASSERT_TRUE(batch.Commit()) << batch.Error().toStdString();
    EXPECT_TRUE(batch.Error().isEmpty());
    EXPECT_EQ(batch.Pending(), 0);
    expectNewBefore(kFiles, "committed");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QFileInfo(target(3)).permissions(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ReadUser | QFileDevice::WriteUser |
                                                      QFileDevice::ReadGroup);
    EXPECT_EQ(QFileInfo(added).permissions(), QFileInfo(plain).permissions());
    QStringList stray = strayFiles();
    stray.sort();
    QStringList expected{QFileInfo(link).absoluteFilePath(), QFileInfo(added).absoluteFilePath(),
                         QFileInfo(plain).absoluteFilePath()};
    expected.sort();
    EXPECT_EQ(stray, expected);

    // The batch takes the next files.
    ASSERT_TRUE(batch.Write(added, "druga"));
    ASSERT_TRUE(batch.Commit());
    QFile f(added);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("druga"));
}

// A batch stopped half-way by a failure, at each of its steps: every page is
// old or complete, the failing page is named, and no temporary file stays.
TEST_F(AtomicBatchWriterTest, FailureHalfWayLeavesEveryFileOldOrComplete)
{
    struct Case
    {
        const char* name;
        Step step;     // the failing step (Write also: the writer fails half-way through its file)
        bool byWriter; // the writer itself gives up after half of the bytes
        bool writesFail;
        int firstOld; // pages before it are new afterwards
    };
    const Case cases[] = {
        {"the writer fails half-way through a page", Step::Write, true, true, 0},
        {"writing a page fails", Step::Write, false, true, 0},
        {"syncing a page fails", Step::Sync, false, false, 0},
        {"renaming a page fails", Step::Rename, false, false, kHalfWay},
    };
    for (const Case& c : cases) {
        writeOldFiles();
        const QString failing = target(kHalfWay);
        AtomicBatchWriter batch;
        if (!c.byWriter) {
            batch.SetFaultHookForTests(
                [&](Step step, const QString& path) { return !(step == c.step && path == failing); });
        }
        int refused = 0;
        for (int i = 0; i < kFiles; ++i) {
            // A generator that does not stop at the first failure: the batch
            // takes nothing more all the same.
            const bool written = batch.Write(target(i), [&, i](QIODevice& file, QString* error) {
                const QByteArray bytes = newBytes(i);
                if (c.byWriter && i == kHalfWay) {
                    file.write(bytes.left(bytes.size() / 2));
                    *error = QStringLiteral("stopped");
                    return false;
                }
                return file.write(bytes) == bytes.size();
            });
            refused += written ? 0 : 1;
        }
        EXPECT_EQ(refused, c.writesFail ? kFiles - kHalfWay : 0) << c.name;
        EXPECT_FALSE(batch.Commit()) << c.name;
        EXPECT_TRUE(batch.Error().startsWith(QDir::toNativeSeparators(failing) + QStringLiteral(": ")))
            << c.name << ": " << batch.Error().toStdString();
        if (c.byWriter) {
            EXPECT_TRUE(batch.Error().endsWith(QStringLiteral("stopped"))) << c.name;
        }
        expectNewBefore(c.firstOld, c.name);
        EXPECT_EQ(strayFiles(), QStringList()) << c.name;
        EXPECT_EQ(batch.Pending(), 0) << c.name;

        // Discarding forgets the failure: the batch works again.
        batch.Discard();
        batch.SetFaultHookForTests(nullptr);
        ASSERT_TRUE(batch.Write(target(kFiles - 1), newBytes(kFiles - 1))) << c.name;
        ASSERT_TRUE(batch.Commit()) << c.name;
        EXPECT_EQ(state(kFiles - 1), New) << c.name;
    }
}

// The program dies half-way (a crash, a kill): no cleanup runs, yet every
// page is old or complete.
TEST_F(AtomicBatchWriterTest, CrashHalfWayLeavesEveryFileOldOrComplete)
{
    struct Case
    {
        const char* name;
        Step step; // Write: dies in the middle of writing a page's bytes
        int firstOld;
    };
    const Case cases[] = {
        {"dies while writing a page", Step::Write, 0},
        {"dies between renames", Step::Rename, kHalfWay},
    };
    for (const Case& c : cases) {
        writeOldFiles();
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            AtomicBatchWriter batch;
            const QString dying = target(kHalfWay);
            batch.SetFaultHookForTests([&](Step step, const QString& path) {
                if (step == c.step && path == dying)
                    _exit(0);
                return true;
            });
            for (int i = 0; i < kFiles; ++i) {
                batch.Write(target(i), [&, i](QIODevice& file, QString*) {
                    const QByteArray bytes = newBytes(i);
                    if (c.step == Step::Write && i == kHalfWay) {
                        file.write(bytes.left(bytes.size() / 2));
                        static_cast<QFileDevice&>(file).flush(); // the half page on disk
                        _exit(0);
                    }
                    return file.write(bytes) == bytes.size();
                });
            }
            batch.Commit();
            _exit(1); // never reached
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.name;
        expectNewBefore(c.firstOld, c.name);
        // What a crash leaves beside the pages are hidden temporary files.
        for (const QString& stray : strayFiles()) {
            EXPECT_TRUE(QFileInfo(stray).fileName().startsWith(QLatin1Char('.'))) << stray.toStdString();
            EXPECT_TRUE(stray.endsWith(QStringLiteral(".part"))) << stray.toStdString();
            QFile::remove(stray);
        }
    }
}

TEST_F(AtomicBatchWriterTest, FailuresNameTheFile)
{
    const QString folder = dir.filePath(QStringLiteral("strony2"));
    const QString missing = dir.filePath(QStringLiteral("brak/strona.html"));
    struct Case
    {
        const char* name;
        QString path;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"the name is a folder's", folder, "x"},
        {"the folder is missing", missing, "x"},
        {"no name", QString(), "x"},
        {"the disk refuses the bytes", target(7), QByteArray(64 * 1024, 'n')},
    };
    for (const Case& c : cases) {
        AtomicBatchWriter batch;
        ASSERT_TRUE(batch.Write(target(6), newBytes(6)));
        {
            FileSizeLimit limit(4096);
            ASSERT_TRUE(limit.active());
            EXPECT_FALSE(batch.Write(c.path, c.bytes)) << c.name;
        }
        EXPECT_TRUE(batch.Error().startsWith(QDir::toNativeSeparators(c.path) + QStringLiteral(": "))) << c.name;
        EXPECT_GT(batch.Error().size(), QDir::toNativeSeparators(c.path).size() + 2) << c.name;
        EXPECT_FALSE(batch.Commit()) << c.name;
        EXPECT_EQ(state(6), Old) << c.name;
        EXPECT_EQ(state(7), Old) << c.name;
        EXPECT_TRUE(QFileInfo(folder).isDir()) << c.name;
        EXPECT_FALSE(QFileInfo::exists(missing)) << c.name;
        EXPECT_EQ(strayFiles(), QStringList()) << c.name;
    }
}

// A copy takes the rest of the source from where it stands, after what the
// writer put in the file first, from a source on the same or another file
// system, small or larger than what one step copies; a copy the disk refuses part
// way fails and names the file, and its target stays as it was.
TEST_F(AtomicBatchWriterTest, CopiesTakeTheRestOfTheSource)
{
    QByteArray duzy(3 * 1024 * 1024 + 17, '\0');
    for (int i = 0; i < duzy.size(); ++i)
        duzy[i] = char((i * 131) ^ (i >> 9));
    QStringList folders{dir.path()};
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        folders << QStringLiteral("/dev/shm");
    struct Case
    {
        QByteArray source;
        qint64 skipped;  // read from the source before the copy
        QByteArray head; // written by the writer before the copy
    };
    const Case cases[] = {
        {"", 0, ""}, {"krotki", 0, ""}, {"krotki", 3, "<p>"}, {duzy, 0, ""}, {duzy, 70000, "naglowek\n"},
    };
    for (const QString& folder : folders) {
        QTemporaryDir zrodla(folder + QStringLiteral("/orma-zrodla-XXXXXX"));
        ASSERT_TRUE(zrodla.isValid());
        int n = 0;
        for (const Case& c : cases) {
            const QString opis = folder + QStringLiteral(" case %1").arg(n);
            const QString plik = zrodla.filePath(QStringLiteral("zrodlo%1").arg(n++));
            {
                QFile f(plik);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                ASSERT_EQ(f.write(c.source), c.source.size());
            }
            QFile in(plik);
            ASSERT_TRUE(in.open(QIODevice::ReadOnly));
            ASSERT_EQ(in.read(c.skipped).size(), c.skipped);
            AtomicBatchWriter batch;
            ASSERT_TRUE(batch.Write(target(3),
                                    [&](QIODevice& out, QString* error) {
                                        return out.write(c.head) == c.head.size() &&
                                               AtomicBatchWriter::CopyStream(in, out, error);
                                    }))
                << opis.toStdString() << ' ' << batch.Error().toStdString();
            ASSERT_TRUE(batch.Commit()) << opis.toStdString();
            QFile wynik(target(3));
            ASSERT_TRUE(wynik.open(QIODevice::ReadOnly));
            EXPECT_TRUE(wynik.readAll() == c.head + c.source.mid(c.skipped)) << opis.toStdString();
            EXPECT_TRUE(in.atEnd()) << opis.toStdString();
        }
        // The disk refuses the copy part way.
        QFile in(zrodla.filePath(QStringLiteral("zrodlo3")));
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        AtomicBatchWriter batch;
        {
            FileSizeLimit limit(1024 * 1024);
            ASSERT_TRUE(limit.active());
            EXPECT_FALSE(batch.Write(target(4), [&in](QIODevice& out, QString* error) {
                return AtomicBatchWriter::CopyStream(in, out, error);
            }));
        }
        EXPECT_TRUE(batch.Error().startsWith(QDir::toNativeSeparators(target(4)) + QStringLiteral(": ")))
            << batch.Error().toStdString();
        EXPECT_FALSE(batch.Commit());
        EXPECT_EQ(state(4), Old);
    }
    EXPECT_EQ(strayFiles(), QStringList());
}

TEST_F(AtomicBatchWriterTest, UncommittedBatchLeavesTheTargetsAlone)
{
    {
        AtomicBatchWriter batch;
        for (int i = 0; i < 20; ++i)
            ASSERT_TRUE(batch.Write(target(i), newBytes(i)));
    }
    expectNewBefore(0, "dropped");
    EXPECT_EQ(strayFiles(), QStringList());
}

// In a staging folder the files go straight under their own names: nothing
// else is made beside them, a name written twice holds its last bytes, a
// commit leaves them in place, and a failing write (which is named), a
// discard or a batch dropped removes every file not committed.
TEST_F(AtomicBatchWriterTest, StagingFolderTakesTheFilesUnderTheirOwnNames)
{
    const QString staging = dir.filePath(QStringLiteral("roboczy"));
    ASSERT_TRUE(QDir().mkpath(staging));
    const auto name = [&staging](int i) -> QString { return staging + QStringLiteral("/s%1.html").arg(i); };
    const auto files = [&staging] {
        QStringList l = QDir(staging).entryList(QDir::Files | QDir::Hidden);
        l.sort();
        return l;
    };
    enum End { Commit, Discard, Drop, FailAt3 };
    const struct
    {
        End end;
        QStringList left;
    } cases[] = {
        {Commit,
         {QStringLiteral("s0.html"), QStringLiteral("s1.html"), QStringLiteral("s2.html"), QStringLiteral("s3.html"),
          QStringLiteral("s4.html")}},
        {Discard, {}},
        {Drop, {}},
        {FailAt3, {}},
    };
    for (const auto& c : cases) {
        QDir(staging).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(staging));
        {
            AtomicBatchWriter batch;
            batch.SetStagingFolder(true);
            if (c.end == FailAt3)
                batch.SetFaultHookForTests(
                    [](Step step, const QString& path) { return !(step == Step::Write && path.endsWith("s3.html")); });
            bool ok = true;
            for (int i = 0; i < 5 && ok; ++i) {
                ok = batch.Write(name(i), oldBytes(i));
                if (ok && i % 2 == 0) // the same name again: the last bytes stay
                    ok = batch.Write(name(i), [i](QIODevice& f, QString*) { return f.write(newBytes(i)) > 0; });
            }
            if (c.end != FailAt3) {
                ASSERT_TRUE(ok) << batch.Error().toStdString();
                EXPECT_EQ(files().size(), 5) << c.end; // already there, under their names
            }
            if (c.end == Commit) {
                ASSERT_TRUE(batch.Commit()) << batch.Error().toStdString();
                EXPECT_EQ(batch.Pending(), 0);
            } else if (c.end == Discard) {
                batch.Discard();
            } else if (c.end == FailAt3) {
                EXPECT_FALSE(ok);
                EXPECT_TRUE(batch.Error().startsWith(QDir::toNativeSeparators(name(3)))) << batch.Error().toStdString();
                EXPECT_FALSE(batch.Commit());
            }
        }
        EXPECT_EQ(files(), c.left) << c.end;
        if (c.end == Commit) {
            for (int i = 0; i < 5; ++i) {
                QFile f(name(i));
                ASSERT_TRUE(f.open(QIODevice::ReadOnly));
                EXPECT_EQ(f.readAll(), i % 2 == 0 ? newBytes(i) : oldBytes(i)) << i;
            }
        }
    }
}

} // namespace
