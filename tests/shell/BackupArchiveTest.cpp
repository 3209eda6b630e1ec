/*
 * Checks that a backup archive is unpacked only when it holds exactly one plainly named file
 * within the size limit, and that a refusal leaves the target folder empty. MakeCab builds the
 * archives in memory, Write puts them on disk and RozpakujKopie unpacks them into a Temp folder
 * beside them. The last test starts this same program again as a child process to see when
 * libarchive gets loaded.
 */
#include "CabFixture.h"
#include "shell/BackupArchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// An existing file of that name is overwritten, which lets the refusal cases reuse one archive
// name.
QString Write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

// A folder that does not exist also lists as empty, so the refusal check holds whether Temp was
// never created or was emptied again.
QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
}

// Lists what the running process has mapped, as Linux reports it. An empty result means the list
// could not be read, and the child run below stops on that.
QByteArray MappedFiles()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}
} // namespace

TEST(BackupArchive, OnePlainFileIsExtractedIntoAFolderOfItsOwn)
{
    QTemporaryDir dir;
    // 70040 bytes in all, which MakeCab splits into blocks of 32768, 32768 and 4504, so the
    // contents must be joined from three blocks.
    const QByteArray kv = QByteArray("<BazaKVKorvex Wersja=\"2\">") + QByteArray(70000, 'x') + "</BazaKVKorvex>";
    const QString cab = Write(dir, QStringLiteral("kopia.CAB"), MakeCab({{"rodzina.kv", kv}}));
    const QString temp = dir.filePath(QStringLiteral("Temp"));
    const BackupExtraction r = RozpakujKopie(cab, temp);
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.file.endsWith(QLatin1String("/rodzina.kv")));
    EXPECT_TRUE(r.folder.startsWith(temp + QLatin1Char('/')));
    QFile f(r.file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), kv);
    f.close();
    EXPECT_EQ(Entries(temp).size(), 1);
}

// Archives that do not hold exactly one file with a plain name of sane size
// are refused, and nothing is left behind.
TEST(BackupArchive, RefusedArchivesLeaveNothing)
{
    QTemporaryDir dir;
    struct Case
    {
        const char* what;
        QByteArray bytes;
        // Only the "too large" case sets its own limit: 5000 bytes against 4096.
        qint64 limit = MaxRozmiarKopii;
    } cases[] = {
        {"no file", MakeCab({})},
        {"two files", MakeCab({{"a.kv", "a"}, {"b.kv", "b"}})},
        {"a folder in the name", MakeCab({{"sub/a.kv", "a"}})},
        {"a backslash folder", MakeCab({{"sub\\a.kv", "a"}})},
        {"parent folder", MakeCab({{"../a.kv", "a"}})},
        {"only dots", MakeCab({{"..", "a"}})},
        {"absolute path", MakeCab({{"/tmp/a.kv", "a"}})},
        {"drive letter", MakeCab({{"C:a.kv", "a"}})},
        {"too large", MakeCab({{"a.kv", QByteArray(5000, 'a')}}), 4096},
        {"not an archive", QByteArray("MSCF but not really")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString cab = Write(dir, QStringLiteral("kopia.cab"), c.bytes);
        const QString temp = dir.filePath(QStringLiteral("Temp"));
        const BackupExtraction r = RozpakujKopie(cab, temp, c.limit);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(Entries(temp).isEmpty());
        // "../a.kv" taken relative to Temp would land here, beside the archive, where listing Temp
        // cannot show it.
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("a.kv"))));
    }
}

TEST(BackupArchive, PlainFileNames)
{
    for (const char* ok : {"rodzina.kv", "kopia 2024-05-17.kv", "dane"})
        EXPECT_TRUE(JestProstaNazwaPliku(QString::fromUtf8(ok))) << ok;
    for (const char* bad : {"", ".", "..", "a/b", "a\\b", "C:x", "a\nb"})
        EXPECT_FALSE(JestProstaNazwaPliku(QString::fromUtf8(bad))) << bad;
}

// A process maps libarchive only when it first reads a backup archive: this
// test runs again in a process of its own (so no other test has read one
// first), which looks at what it maps before and after extracting one.
TEST(BackupArchive, LibarchiveIsMappedOnlyWhenAnArchiveIsFirstRead)
{
    // The variable marks the child process; without this branch and its return each child would
    // start another.
    if (qEnvironmentVariableIsSet("ORMA_TEST_ARCHIVE_CHILD")) {
        const QByteArray before = MappedFiles();
        ASSERT_FALSE(before.isEmpty());
        EXPECT_FALSE(before.contains("libarchive.so")) << "mapped at start";
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString cab = Write(dir, QStringLiteral("kopia.CAB"), MakeCab({{"rodzina.kv", "<BazaKVKorvex/>"}}));
        const BackupExtraction r = RozpakujKopie(cab, dir.filePath(QStringLiteral("Temp")));
        EXPECT_TRUE(r.ok);
        EXPECT_TRUE(MappedFiles().contains("libarchive.so")) << "not mapped after the first archive";
        return;
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ORMA_TEST_ARCHIVE_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The filter repeats this test's name and must change with it. A filter that matches nothing
    // still exits with 0, so the "1 test" check on the output is what notices it.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=BackupArchive.LibarchiveIsMappedOnlyWhenAnArchiveIsFirstRead")});
    ASSERT_TRUE(child.waitForStarted(30000));
    ASSERT_TRUE(child.waitForFinished(120000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}
