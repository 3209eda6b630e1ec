/*
 * Exercises a settings store in which values live under slash-separated keys and are read and
 * written through whichever key is open. The tests go through the public calls and, where it
 * matters what reached the disk, look at the settings file itself. That file is shared by the
 * tests, so each one works under keys of its own and opens a key before touching values. A fresh
 * object stands in for a later run of the program: what it reads can't come from the memory of the
 * object that wrote it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include "TestSupport.h"
#include "platform/Registry.h"

namespace {

// Decodes as UTF-8, so that a Polish letter of two bytes reaches the store as one character.
QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Writes through one object, checks the file on disk, then reads through another object with
// different letter case.
TEST(Registry, RoundTripLivesUnderTheTestHome)
{
    // Both this path and the file's are canonical, so the prefix check below holds even if the
    // home is reached through a symbolic link.
    const QString home = QDir(orma::test::testHome()).canonicalPath();
    {
        Registry reg;
        // A full path with backslashes is accepted: the leading program key is dropped and the
        // rest is kept with slashes, as CurrentPath shows.
        ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\Software\\Korvex\\Ormalin\\AppForm\\TFormOsoba"), true));
        EXPECT_EQ(reg.CurrentPath(), QStringLiteral("AppForm/TFormOsoba"));
        EXPECT_TRUE(reg.WriteInteger(QStringLiteral("Left"), -120));
        EXPECT_TRUE(reg.WriteInteger(QStringLiteral("Width"), 800));
        EXPECT_TRUE(reg.WriteBool(QStringLiteral("Max"), true));
        // Quotes, a semicolon, an equals sign and an at sign could be taken for syntax in a file
        // of name=value lines, so they have to come back unchanged.
        EXPECT_TRUE(reg.WriteString(QStringLiteral("Nazwa"), u("Łódź, ul. Długa 1; \"x\" = @y")));
        // Backslash and slash separate keys in a path, but in a value name they are plain
        // characters: the name is listed whole further down.
        EXPECT_TRUE(reg.WriteString(QStringLiteral("C:\\Program/ormadesk"), QStringLiteral("PLK")));
        reg.CloseKey();
        EXPECT_TRUE(reg.Flush());

        // The canonical path of a file that does not exist is empty, so the next check also fails
        // if nothing was written.
        const QString file = QFileInfo(reg.FileName()).canonicalFilePath();
        EXPECT_TRUE(file.startsWith(home + QStringLiteral("/.config/"))) << file.toStdString();
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().contains("Width=800"));
    }

    Registry reg; // a new object reads what the first one stored
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("appform/tformosoba"), false));
    // Starts false, so a true afterwards was set by the call.
    bool ok = false;
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("LEFT"), 0, &ok), -120);
    EXPECT_TRUE(ok);
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("Width")), 800);
    EXPECT_TRUE(reg.ReadBool(QStringLiteral("max")));
    EXPECT_EQ(reg.ReadString(QStringLiteral("Nazwa")), u("Łódź, ul. Długa 1; \"x\" = @y"));
    // A number can be read back as text.
    EXPECT_EQ(reg.ReadString(QStringLiteral("Width")), QStringLiteral("800"));
    EXPECT_EQ(reg.ReadString(QStringLiteral("c:\\program/ORMADESK")), QStringLiteral("PLK"));
    // Sorted to keep the check independent of the order returned. Names keep the spelling they
    // were written with, though the reads above used another case.
    QStringList names = reg.GetValueNames();
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("C:\\Program/ormadesk"), QStringLiteral("Left"), QStringLiteral("Max"),
                                  QStringLiteral("Nazwa"), QStringLiteral("Width")}));
}

TEST(Registry, MissingAndBadValuesAndKeys)
{
    Registry reg;
    // Without the create flag a missing key is refused, and the next line shows that asking did
    // not create it.
    EXPECT_FALSE(reg.OpenKey(QStringLiteral("SortBrak"), false));
    EXPECT_FALSE(reg.KeyExists(QStringLiteral("SortBrak")));
    // Empty, "." and ".." parts are refused even when creation is allowed.
    for (const char* bad : {"a//b", "a/../b", "./a"})
        EXPECT_FALSE(reg.OpenKey(QString::fromUtf8(bad), true)) << bad;

    ASSERT_TRUE(reg.OpenKey(QStringLiteral("SortOsoby"), true));
    EXPECT_TRUE(reg.WriteString(QStringLiteral("Kol1"), QStringLiteral("abc")));
    EXPECT_FALSE(reg.WriteString(QString(), QStringLiteral("x")));
    struct Case
    {
        const char* name;
        int def;
        int expected;
        bool ok;
    };
    // Kol1 holds "abc", which is no number, and Kol2 does not exist: both give the caller's
    // default, 5 and 7, with ok set to false.
    const Case cases[] = {{"Kol1", 5, 5, false}, {"Kol2", 7, 7, false}};
    for (const Case& c : cases) {
        bool ok = true;
        EXPECT_EQ(reg.ReadInteger(QString::fromUtf8(c.name), c.def, &ok), c.expected) << c.name;
        EXPECT_EQ(ok, c.ok) << c.name;
    }
    bool ok = true;
    EXPECT_TRUE(reg.ReadBool(QStringLiteral("Kol2"), true, &ok));
    EXPECT_FALSE(ok);
    // QString compares null and empty as equal, so this asks for no text, not for a null string.
    EXPECT_EQ(reg.ReadString(QStringLiteral("Kol2")), QString());
    EXPECT_FALSE(reg.ValueExists(QStringLiteral("Kol2")));
    // A key that cannot be opened leaves the open key as it was.
    EXPECT_FALSE(reg.OpenKey(QStringLiteral("SortBrak"), false));
    EXPECT_EQ(reg.CurrentPath(), QStringLiteral("SortOsoby"));
}

// Covers listing and deletion, including what happens to the open key when a key above it is
// deleted.
TEST(Registry, KeysValuesAndDeletion)
{
    Registry reg;
    // "Filtr/Profil B" gets no value of its own, just the subkey Sub, and must still be listed as
    // a key below.
    for (const char* key : {"Tools", "Filtr/Profil A", "Filtr/Profil B/Sub"}) {
        ASSERT_TRUE(reg.OpenKey(QString::fromUtf8(key), true)) << key;
        ASSERT_TRUE(reg.WriteInteger(QStringLiteral("Liczba"), 1));
    }
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("Tools"), false));
    ASSERT_TRUE(reg.WriteString(QStringLiteral("TN_1"), QStringLiteral("Notatnik")));
    // Deleting ignores case; a second attempt finds nothing and says so.
    EXPECT_TRUE(reg.DeleteValue(QStringLiteral("liczba")));
    EXPECT_FALSE(reg.DeleteValue(QStringLiteral("liczba")));
    EXPECT_EQ(reg.GetValueNames(), QStringList{QStringLiteral("TN_1")});

    // The program key is also recognised without a leading separator and with slashes. CurrentPath
    // gives the stored spelling, "Filtr", not the one asked for.
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("Software/Korvex/Ormalin/FILTR"), false));
    EXPECT_EQ(reg.CurrentPath(), QStringLiteral("Filtr"));
    // Direct children are listed, so Sub is not among them.
    EXPECT_EQ(reg.GetKeyNames(), (QStringList{QStringLiteral("Profil A"), QStringLiteral("Profil B")}));

    ASSERT_TRUE(reg.OpenKey(QStringLiteral("Filtr/Profil B/Sub"), false));
    EXPECT_TRUE(reg.DeleteKey(QStringLiteral("filtr/profil b")));
    EXPECT_EQ(reg.CurrentPath(), QString()); // the open key went with it
    EXPECT_FALSE(reg.KeyExists(QStringLiteral("Filtr/Profil B/Sub")));
    EXPECT_TRUE(reg.KeyExists(QStringLiteral("Filtr/Profil A")));
    EXPECT_FALSE(reg.DeleteKey(QStringLiteral("Filtr/Brak")));
    EXPECT_FALSE(reg.DeleteKey(QString())); // never the program key itself
    EXPECT_TRUE(reg.KeyExists(QStringLiteral("Tools")));
}

// Each write of the settings file waits for the disk, and the program writes
// its list orders and tools back at every exit: values written as they are
// stored leave the file as it is; a changed value is written.
TEST(Registry, ValuesWrittenAsTheyAreStoredLeaveTheFileAlone)
{
    const QString key = QStringLiteral("Test/Niezmienione");
    {
        Registry reg;
        ASSERT_TRUE(reg.OpenKey(key, true));
        reg.WriteInteger(QStringLiteral("Kol1"), 4);
        reg.WriteString(QStringLiteral("Nazwa"), u("Łódź, ul. Długa"));
        reg.WriteBool(QStringLiteral("Max"), true);
        // Reads as the number 4 but differs from it as text, which the last write below depends
        // on.
        reg.WriteString(QStringLiteral("Liczba"), QStringLiteral("04"));
        reg.CloseKey();
    }
    const QString file = Registry().FileName();
    // Tells whether the file was written anew: a save puts a new file in place of the old one,
    // which changes the inode. Zero means the file could not be examined.
    const auto inode = [&file] {
        struct stat st
        {
        };
        return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    const ino_t written = inode();
    ASSERT_NE(written, ino_t(0));
    {
        Registry reg;
        ASSERT_TRUE(reg.OpenKey(QStringLiteral("test/niezmienione"), false));
        // Other spellings of the same names with equal values must not count as a change.
        reg.WriteInteger(QStringLiteral("KOL1"), 4);
        reg.WriteString(QStringLiteral("nazwa"), u("Łódź, ul. Długa"));
        reg.WriteBool(QStringLiteral("max"), true);
        reg.CloseKey();
        EXPECT_TRUE(reg.Flush());
    }
    EXPECT_EQ(inode(), written);
    {
        Registry reg;
        ASSERT_TRUE(reg.OpenKey(key, false));
        reg.WriteInteger(QStringLiteral("Liczba"), 4); // "04" is another text
        // There is no Flush here; the change has to be on disk once the block ends.
        reg.CloseKey();
    }
    EXPECT_NE(inode(), written);
    Registry reg;
    ASSERT_TRUE(reg.OpenKey(key, false));
    EXPECT_EQ(reg.ReadString(QStringLiteral("Liczba")), QStringLiteral("4"));
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("Kol1")), 4);
    EXPECT_EQ(reg.ReadString(QStringLiteral("Nazwa")), u("Łódź, ul. Długa"));
    // The spelling of the first write stays: Kol1, although KOL1 was written later.
    EXPECT_EQ(reg.GetValueNames(), (QStringList{QStringLiteral("Kol1"), QStringLiteral("Liczba"), QStringLiteral("Max"),
                                                QStringLiteral("Nazwa")}));
    EXPECT_TRUE(reg.DeleteKey(QStringLiteral("Test")));
}

} // namespace
