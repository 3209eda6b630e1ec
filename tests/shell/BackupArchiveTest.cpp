#include "CabFixture.h"
#include "shell/BackupArchive.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QString Write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
}
} // namespace

TEST(BackupArchive, OnePlainFileIsExtractedIntoAFolderOfItsOwn)
{
    QTemporaryDir dir;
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
