/*
 * Checks what Ormaweb derives from its program path at start: the edition, the window title and
 * the folders, and then the work done on disk with them. UstalFolderyOrmaweb computes a
 * FolderyOrmaweb from strings, so the first tests use paths that need not exist. The disk tests
 * pass such a result, based on a temporary folder, to the functions that create folders or remove
 * the old program.
 */
#include <gtest/gtest.h>

#include "publisher/StartOrmaweb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

struct EdycjaCase
{
    const char* plik;
    bool przenosna;
};

TEST(OrmawebStart, EditionFollowsTheProgramName)
{
    // The file name decides, whatever its case and with or without ".exe". It must match as a
    // whole, so "OrmawebMobile2" fails, and a folder called ormawebmobile does not count.
    const EdycjaCase cases[] = {
        {"/opt/orma/ormawebmobile", true},     {"/opt/orma/ORMAWEBMOBILE", true},
        {"/opt/orma/OrmawebMobile.exe", true}, {"/opt/orma/ormawebMobile.EXE", true},
        {"/opt/orma/OrmawebMobile2", false},   {"/opt/orma/OrmawebMobile2.exe", false},
        {"/opt/orma/ormaweb", false},          {"/opt/ormawebmobile/ormaweb", false},
    };
    for (const EdycjaCase& c : cases) {
        EXPECT_EQ(CzyOrmawebPrzenosny(QString::fromLatin1(c.plik)), c.przenosna) << c.plik;
        EXPECT_EQ(UstalFolderyOrmaweb(QString::fromLatin1(c.plik), "/dane/", "/dok/").przenosna, c.przenosna) << c.plik;
    }
    EXPECT_EQ(TytulOrmaweb(false), QStringLiteral("Ormaweb [v.u. 4.32.1.0]"));
    EXPECT_EQ(TytulOrmaweb(true), QStringLiteral("Ormaweb Mobile [v.u. 4.32.1.0]"));
}

TEST(OrmawebStart, FoldersOfEachEdition)
{
    const FolderyOrmaweb d =
        UstalFolderyOrmaweb("/Apps/Ormaweb/ormaweb", "/home/u/.local/share/", "/home/u/Documents/");
    EXPECT_EQ(d.folderProgramu, QStringLiteral("/Apps/Ormaweb/"));
    EXPECT_EQ(d.folderKonfiguracji, QStringLiteral("/home/u/.local/share/korvex/kv/"));
    EXPECT_EQ(d.folderMiniatur, QStringLiteral("/home/u/.local/share/korvex/kv/miniatury/"));
    // The work folder has no closing slash, unlike the other folders here; FolderDanychOrmaweb is
    // what adds one.
    EXPECT_EQ(d.folderRoboczy, QStringLiteral("/home/u/Documents/rodelia_publikacja"));
    EXPECT_EQ(d.plikUstawienOrmadesk, QStringLiteral("/home/u/.local/share/korvex/kv/kv8.ini"));
    EXPECT_TRUE(d.plikDanych.isEmpty());
    EXPECT_EQ(d.plikStary, QStringLiteral("/Apps/Ormaweb/ormaweb.old"));

    const FolderyOrmaweb p =
        UstalFolderyOrmaweb("/Apps/Ormaweb/ORMAWEBMOBILE", "/home/u/.local/share/", "/home/u/Documents/");
    // The portable root is the parent of the program's folder: /Apps/Ormaweb/ORMAWEBMOBILE gives
    // /Apps/. None of the expected portable paths use the two home folders passed in.
    EXPECT_EQ(p.folderPrzenosny, QStringLiteral("/Apps/"));
    EXPECT_EQ(p.folderKonfiguracji, QStringLiteral("/Apps/KV-CONFIG/"));
    EXPECT_EQ(p.folderMiniatur, QStringLiteral("/Apps/KV-CONFIG/Miniatury/"));
    EXPECT_EQ(p.folderRoboczy, QStringLiteral("/Apps/KV-CONFIG/rodelia_publikacja"));
    EXPECT_EQ(p.plikDanych, QStringLiteral("/Apps/KV-DANE/genealogia.kv"));
    EXPECT_EQ(p.plikStary, QStringLiteral("/Apps/Ormaweb/ORMAWEBMOBILE.old"));
}

TEST(OrmawebStart, DataFolderOfAWorkFolder)
{
    // Backslashes become slashes and one closing slash is ensured, not doubled. The empty path
    // stays empty, since a slash added to it would name the root.
    const std::pair<const char*, const char*> cases[] = {
        {"/", "/"},
        {"/home/u/pub", "/home/u/pub/"},
        {"/home/u/pub/", "/home/u/pub/"},
        {"C:\\Dane\\pub", "C:/Dane/pub/"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FolderDanychOrmaweb(QString::fromLatin1(c.first)), QString::fromLatin1(c.second)) << c.first;
}

TEST(OrmawebStart, LeftoverOldProgramGoesAndTheProgramStays)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* nazwa : {"ormaweb", "ORMAWEBMOBILE"}) {
        const QString program = dir.filePath(QString::fromLatin1(nazwa));
        const FolderyOrmaweb f = UstalFolderyOrmaweb(program, dir.path() + "/dane/", dir.path() + "/dok/");
        // Both files are created, so the test can tell removing the leftover from removing the
        // program beside it.
        for (const QString& plik : {program, f.plikStary}) {
            QFile out(plik);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write("x");
        }
        EXPECT_TRUE(UsunStaryProgram(f));
        EXPECT_FALSE(QFileInfo::exists(f.plikStary)) << nazwa;
        EXPECT_TRUE(QFileInfo::exists(program)) << nazwa;
        // Nothing left: nothing to do.
        EXPECT_TRUE(UsunStaryProgram(f));
    }
}

TEST(OrmawebStart, FoldersAreMadeAndFailuresIgnored)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The bin folder is not created; it just makes the temporary folder the portable root, where
    // KV-CONFIG is then expected.
    const FolderyOrmaweb f = UstalFolderyOrmaweb(dir.filePath("bin/ORMAWEBMOBILE"), dir.path() + "/", dir.path() + "/");
    UtworzFolderyOrmaweb(f);
    EXPECT_TRUE(QFileInfo(dir.filePath("KV-CONFIG/Miniatury")).isDir());
    EXPECT_TRUE(QFileInfo(dir.filePath("KV-CONFIG/rodelia_publikacja/temp")).isDir());
    // A work folder below a file cannot be made: nothing happens.
    QFile plik(dir.filePath("plik"));
    // A regular file now stands where the path needs a folder, so creating anything below it fails
    // on any platform.
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.close();
    UtworzFolderTemp(dir.filePath("plik/pub"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("plik/pub/temp")));
}

} // namespace
