#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "TestSupport.h"
#include "platform/Folders.h"

namespace {

TEST(Folders, SlashHelpers)
{
    struct Case
    {
        const char* in;
        const char* normalized;
        const char* included;
        const char* excluded;
    };
    const Case cases[] = {
        {"C:\\Dane\\foto.jpg", "C:/Dane/foto.jpg", "C:/Dane/foto.jpg/", "C:/Dane/foto.jpg"},
        {"dir\\", "dir/", "dir/", "dir"},
        {"/home/u/kv", "/home/u/kv", "/home/u/kv/", "/home/u/kv"},
        {"/home/u/kv//", "/home/u/kv//", "/home/u/kv//", "/home/u/kv"},
        {"/", "/", "/", "/"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        const QString in = QString::fromUtf8(c.in);
        EXPECT_EQ(NormalizePath(in), QString::fromUtf8(c.normalized)) << c.in;
        EXPECT_EQ(IncludeTrailingSlash(NormalizePath(in)), QString::fromUtf8(c.included)) << c.in;
        EXPECT_EQ(ExcludeTrailingSlash(NormalizePath(in)), QString::fromUtf8(c.excluded)) << c.in;
    }
}

TEST(Folders, EditionNameFromProgramPath)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/opt/orma/ormadesk", "ORMADESK"},
        {"/opt/orma/RudeZiro.exe", "RUDEZIRO"},
        {"./kvview", "KVVIEW"},
        {"KVVIEW.EXE", "KVVIEW"},
        {"C:\\Program Files\\Orma\\OrmawebMobile.exe", "ORMAWEBMOBILE"},
        {"/opt/orma/kvview.exe.bak", "KVVIEW.EXE.BAK"},
        {"/opt/orma/exe", "EXE"},
        {"", ""},
    };
    for (const auto& [path, edition] : cases)
        EXPECT_EQ(EditionNameFromProgramPath(QString::fromUtf8(path)), QString::fromUtf8(edition)) << path;
}

TEST(Folders, FoldersEndWithSlashAndLieInTheTestHome)
{
    EXPECT_EQ(ProgramFolder(), QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    EXPECT_EQ(TempFolder(), QDir::tempPath() + QLatin1Char('/'));
    const QString home = QDir(orma::test::testHome()).canonicalPath();
    for (const QString& folder : {AppDataFolder(), DocumentsFolder()}) {
        EXPECT_TRUE(folder.endsWith(QLatin1Char('/'))) << folder.toStdString();
        EXPECT_TRUE(folder.startsWith(home + QLatin1Char('/'))) << folder.toStdString();
    }
}

// Run only inside the child started by the next test, under the name of a link.
TEST(Folders, ChildReportsEditionName)
{
    const QString expected = qEnvironmentVariable("ORMA_EXPECTED_EDITION");
    if (expected.isEmpty())
        GTEST_SKIP() << "runs only as the child of EditionNameComesFromTheNameAsStarted";
    EXPECT_EQ(EditionName(), expected);
}

TEST(Folders, EditionNameComesFromTheNameAsStarted)
{
    EXPECT_EQ(EditionName(), QStringLiteral("TEST_PLATFORM"));

    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("KVView.exe"));
    ASSERT_TRUE(QFile::link(QCoreApplication::applicationFilePath(), link));
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ORMA_EXPECTED_EDITION"), QStringLiteral("KVVIEW"));
    child.setProcessEnvironment(env);
    child.start(link, {QStringLiteral("--gtest_filter=Folders.ChildReportsEditionName")});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QByteArray out = child.readAllStandardOutput();
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
}

} // namespace
