/*
 * Exercises IniFile on real files in a temporary folder: tests store exact bytes, open an IniFile
 * on them, read or change values, and check the object's answers or what the disk holds
 * afterwards. The byte helpers bypass IniFile, so encodings, line ends and blank lines are seen as
 * stored. Changes stay in memory until UpdateFile or the destructor writes them, so several tests
 * use inner blocks to fix the moment of the write. A second IniFile on the same path then shows
 * what a later run would read.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "FileSizeLimit.h"
#include "platform/CodePage.h"
#include "platform/IniFile.h"

namespace {

QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

class IniFileTest : public ::testing::Test
{
protected:
    // The default name makes repeated calls within a test give the same file, which is how a
    // second IniFile reopens what the first one wrote.
    QString path(const char* name = "kv8.ini") const { return m_dir.filePath(QString::fromUtf8(name)); }

    // The ASSERT needs a void function and leaves just this helper: if the file cannot be opened,
    // the test is marked as failed but its body carries on.
    void writeBytes(const QString& file, const QByteArray& bytes)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The bytes are flushed and the file closed when f is destroyed on return, before the
        // caller opens an IniFile on it.
        f.write(bytes);
    }

    // A file that cannot be opened gives the same empty array as an empty file, so callers compare
    // with contents that are not empty.
    static QByteArray readBytes(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // GoogleTest builds a new fixture for each test, so each has its own folder, removed with the
    // fixture, and no file carries over to the next.
    QTemporaryDir m_dir;
};

TEST_F(IniFileTest, NamesMatchWithoutLetterCaseAndDefaultsApply)
{
    writeBytes(path(), "[Ustawienia]\r\nJezyk=PL\r\nPusty=\r\n[Ścieżki]\r\nŻółw=tak\r\n");
    IniFile ini(path());
    EXPECT_EQ(ini.ReadString(QStringLiteral("USTAWIENIA"), QStringLiteral("jezyk"), QStringLiteral("x")),
              QStringLiteral("PL"));
    // Case folding has to reach beyond ASCII: Ś must match ś, and Ż, ó and ł their other forms. A
    // comparison that folds A to Z alone would return the empty default here.
    EXPECT_EQ(ini.ReadString(u("ścieżki"), u("żÓŁW"), QString()), u("tak"));
    // Spaces around the requested section and key are ignored too, together with the letter case.
    EXPECT_EQ(ini.ReadString(QStringLiteral(" ustawienia "), QStringLiteral(" JEZYK "), QString()),
              QStringLiteral("PL"));
    EXPECT_TRUE(ini.SectionExists(QStringLiteral("ustawienia")));
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("Ustawienia"), QStringLiteral("PUSTY")));

    // Missing section or key gives the default; a present empty value does not.
    EXPECT_EQ(ini.ReadString(QStringLiteral("Brak"), QStringLiteral("Jezyk"), QStringLiteral("def")),
              QStringLiteral("def"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Ustawienia"), QStringLiteral("Brak"), QStringLiteral("def")),
              QStringLiteral("def"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Ustawienia"), QStringLiteral("Pusty"), QStringLiteral("def")), QString());
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Brak"), QStringLiteral("x"), 42), 42);
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("Brak"), QStringLiteral("x"), true));
    EXPECT_DOUBLE_EQ(ini.ReadFloat(QStringLiteral("Brak"), QStringLiteral("x"), 2.5), 2.5);
    // Jezyk does exist, but under Ustawienia: a key is looked up within its own section.
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("Brak"), QStringLiteral("Jezyk")));

    // Writing under another letter case changes the existing key, keeping its spelling.
    ini.WriteString(QStringLiteral("USTAWIENIA"), QStringLiteral("JEZYK"), QStringLiteral("EN"));
    // Still two names with Jezyk first: the write replaced the value in place and did not append a
    // second key spelled JEZYK.
    EXPECT_EQ(ini.ReadSection(QStringLiteral("Ustawienia")),
              (QStringList{QStringLiteral("Jezyk"), QStringLiteral("Pusty")}));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Ustawienia"), QStringLiteral("Jezyk"), QString()), QStringLiteral("EN"));
    EXPECT_TRUE(ini.IsModified());
}

// Each row is read once as an integer and twice as a bool, with opposite defaults. Where the two
// bool columns agree, the text was parsed and a nonzero number means true; where they differ, the
// default came through. No row parses to 7, so a 7 in the integer column means the default as
// well. The word "true" is such a row: bools are stored as numbers.
TEST_F(IniFileTest, IntegerAndBoolParsing)
{
    struct Case
    {
        const char* text;
        int integer;      // ReadInteger with default 7
        bool boolDefTrue; // ReadBool with default true
        bool boolDefFalse;
    };
    // Hexadecimal text may fill all 32 bits, so 0xFFFFFFFF wraps to -1, while 0x100000000 needs 33
    // bits and gives the default. Decimal text must fit the signed range: 2147483647 is read,
    // 2147483648 is not. The lowest value is spelled -2147483647 - 1 because 2147483648 by itself
    // is too large for a 32-bit int.
    const Case cases[] = {
        {"0", 0, false, false},
        {"1", 1, true, true},
        {"-15", -15, true, true},
        {"+8", 8, true, true},
        {"  12  ", 12, true, true}, // whitespace around the value is not part of it
        {"0x1F", 31, true, true},
        {"0XfF", 255, true, true},
        {"-0x10", -16, true, true},
        {"0xFFFFFFFF", -1, true, true},
        {"0x100000000", 7, true, false},
        {"2147483647", 2147483647, true, true},
        {"-2147483648", -2147483647 - 1, true, true},
        {"2147483648", 7, true, false},
        {"12abc", 7, true, false},
        {"1.5", 7, true, false},
        {"true", 7, true, false},
        {"0x", 7, true, false},
        {"-", 7, true, false},
        {"", 7, true, false},
        {"1 2", 7, true, false},
    };
    // Row i becomes key "k" plus i, so k0 to k19 tie each line of the file to its expected results
    // in the loop below.
    QByteArray file("[T]\n");
    for (qsizetype i = 0; i < qsizetype(std::size(cases)); ++i)
        file += "k" + QByteArray::number(i) + "=" + cases[i].text + "\n";
    writeBytes(path(), file);
    const IniFile ini(path());
    for (qsizetype i = 0; i < qsizetype(std::size(cases)); ++i) {
        const QString key = QStringLiteral("k") + QString::number(i);
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("T"), key, 7), cases[i].integer) << cases[i].text;
        EXPECT_EQ(ini.ReadBool(QStringLiteral("T"), key, true), cases[i].boolDefTrue) << cases[i].text;
        EXPECT_EQ(ini.ReadBool(QStringLiteral("T"), key, false), cases[i].boolDefFalse) << cases[i].text;
    }
}

TEST_F(IniFileTest, FloatsReadWithPointOrComma)
{
    // One comma or one point is taken as the decimal mark, and an exponent is allowed, so 1e3 is
    // 1000. With both marks, as in 1.234,5, nothing is guessed about thousands and the default 9.0
    // is returned, as for letters and for an empty value.
    writeBytes(path(), "[F]\na=1,5\nb=-2.25\nc=1e3\nd=abc\ne=\nf=1.234,5\n");
    IniFile ini(path());
    const std::pair<const char*, double> cases[] = {{"a", 1.5}, {"b", -2.25}, {"c", 1000.0},
                                                    {"d", 9.0}, {"e", 9.0},   {"f", 9.0}};
    for (const auto& [key, expected] : cases)
        EXPECT_DOUBLE_EQ(ini.ReadFloat(QStringLiteral("F"), QString::fromUtf8(key), 9.0), expected) << key;
    ini.WriteFloat(QStringLiteral("F"), QStringLiteral("g"), 0.1);
    // Floats are written with a point and with short digits: 0.1 has no exact binary form, yet the
    // text is not a long expansion, and it still reads back as the same double.
    EXPECT_EQ(ini.ReadString(QStringLiteral("F"), QStringLiteral("g"), QString()), QStringLiteral("0.1"));
    EXPECT_DOUBLE_EQ(ini.ReadFloat(QStringLiteral("F"), QStringLiteral("g"), 9.0), 0.1);
}

TEST_F(IniFileTest, ValuesArePlainTextOnOneLine)
{
    // Spaces beside the name and at the ends of the value are dropped, while those inside "a, b
    // ,c" stay. Quotes belong to the value, and the line splits at its first equals sign, so Rowna
    // holds x=y.
    writeBytes(path(), "[V]\n  Lista  =  a, b ,c  \nCytat=\"w cudzysłowie\"\nRowna=x=y\n");
    IniFile ini(path());
    EXPECT_EQ(ini.ReadString(QStringLiteral("V"), QStringLiteral("Lista"), QString()), QStringLiteral("a, b ,c"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("V"), QStringLiteral("Cytat"), QString()), u("\"w cudzysłowie\""));
    EXPECT_EQ(ini.ReadString(QStringLiteral("V"), QStringLiteral("Rowna"), QString()), QStringLiteral("x=y"));

    // A value with line breaks stays one value and cannot add a section.
    ini.WriteString(QStringLiteral("V"), QStringLiteral("Wstrzykniety"), QStringLiteral("a\r\n[Dane]\nPlik=/etc/x"));
    ini.WriteString(QStringLiteral("V"), QStringLiteral("Przecinki"), QStringLiteral("1,2,3"));
    ASSERT_TRUE(ini.UpdateFile());
    const IniFile again(path());
    EXPECT_EQ(again.ReadSections(), QStringList{QStringLiteral("V")});
    // Each line break character has become one space: CR and LF after the a give two, the single
    // LF before Plik gives one. Left as they were, they would have made [Dane] a section of its
    // own.
    EXPECT_EQ(again.ReadString(QStringLiteral("V"), QStringLiteral("Wstrzykniety"), QString()),
              QStringLiteral("a  [Dane] Plik=/etc/x"));
    EXPECT_EQ(again.ReadString(QStringLiteral("V"), QStringLiteral("Przecinki"), QString()), QStringLiteral("1,2,3"));
}

TEST_F(IniFileTest, OrderEraseDeleteAndTheWrittenFile)
{
    // The input mixes what the writer has to settle: CRLF line ends, comments, section B again as
    // [b], and key z again as Z in that second part.
    writeBytes(path(), "; ustawienia programu\r\n[B]\r\nz=1\r\n; o kluczu "
                       "a\r\na=2\r\n\r\n[A]\r\nq=3\r\n[C]\r\nx=4\r\n[b]\r\nm=5\r\nZ=6\r\n");
    IniFile ini(path());
    // A section that comes twice is one; the first of two equal keys is read.
    EXPECT_EQ(ini.ReadSections(), (QStringList{QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("C")}));
    // The keys of both parts are listed in file order under one section; Z is left out because it
    // equals z.
    EXPECT_EQ(ini.ReadSection(QStringLiteral("B")),
              (QStringList{QStringLiteral("z"), QStringLiteral("a"), QStringLiteral("m")}));
    EXPECT_EQ(ini.ReadSectionValues(QStringLiteral("b")),
              (QStringList{QStringLiteral("z=1"), QStringLiteral("a=2"), QStringLiteral("m=5")}));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("B"), QStringLiteral("Z"), 0), 1);
    EXPECT_TRUE(ini.ReadSection(QStringLiteral("brak")).isEmpty());

    ini.EraseSection(QStringLiteral("a"));
    // One call removes one entry, the first match z=1, and leaves Z=6 in the section.
    ini.DeleteKey(QStringLiteral("B"), QStringLiteral("Z"));
    ini.DeleteKey(QStringLiteral("brak"), QStringLiteral("x")); // nothing to delete
    ini.WriteString(QStringLiteral("D"), QStringLiteral("nowy"), u("żółw"));
    ini.WriteInteger(QStringLiteral("C"), QStringLiteral("y"), -3);
    // True is stored as 1, the numeric form that ReadBool understands.
    ini.WriteBool(QStringLiteral("C"), QStringLiteral("t"), true);
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("A")));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("B"), QStringLiteral("z"), 0), 6); // the second "Z" comes into view
    // The write also joins the two parts of the section: m=5 and Z=6 come out under the single
    // heading [B], in its first spelling.
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_FALSE(ini.IsModified());

    // UTF-8 without BOM, LF, comments kept, one blank line between sections.
    EXPECT_EQ(readBytes(path()), u("; ustawienia programu\n"
                                   "\n[B]\n; o kluczu a\na=2\nm=5\nZ=6\n"
                                   "\n[C]\nx=4\ny=-3\nt=1\n"
                                   "\n[D]\nnowy=żółw\n")
                                     .toUtf8());
    const IniFile again(path());
    EXPECT_EQ(again.ReadSections(), (QStringList{QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}));
    EXPECT_EQ(again.ReadString(QStringLiteral("d"), QStringLiteral("NOWY"), QString()), u("żółw"));
}

TEST_F(IniFileTest, KeysAndSectionsAfterADeleteOrAnEraseAreStillFound)
{
    // Many keys and sections, so that a lookup that goes wrong after entries
    // move shows; the letter case of the names differs on purpose.
    QByteArray text;
    // Each value encodes its place as s * 1000 + k, and k stays below 1000, so no two entries
    // share a value: 3199 can come from section 3, key 199 alone. A lookup that lands on a
    // neighbour therefore shows at once.
    for (int s = 0; s < 50; ++s) {
        text += "[Sekcja" + QByteArray::number(s) + "]\n";
        for (int k = 0; k < 200; ++k)
            text += "Klucz" + QByteArray::number(k) + "=" + QByteArray::number(s * 1000 + k) + "\n";
    }
    writeBytes(path(), text);
    IniFile ini(path());
    // Removing the first key of a section and then the first section shifts everything behind
    // them, so positions remembered from loading would be off by one.
    ini.DeleteKey(QStringLiteral("sekcja3"), QStringLiteral("KLUCZ0"));
    ini.EraseSection(QStringLiteral("SEKCJA0"));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("Sekcja3"), QStringLiteral("Klucz0")));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Sekcja3"), QStringLiteral("klucz199"), 0), 3199);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("sekcja49"), QStringLiteral("Klucz5"), 0), 49005);
    // Changes an existing key, so the section stays at 199 keys, the 200 it had less the deleted
    // one; the next write adds a key and makes 201.
    ini.WriteInteger(QStringLiteral("Sekcja3"), QStringLiteral("Klucz150"), -1);
    ini.WriteInteger(QStringLiteral("SEKCJA49"), QStringLiteral("nowy"), 7);
    EXPECT_EQ(ini.ReadSection(QStringLiteral("Sekcja3")).size(), 199);
    EXPECT_EQ(ini.ReadSection(QStringLiteral("Sekcja49")).size(), 201);
    EXPECT_EQ(ini.ReadSections().size(), 49);
    ASSERT_TRUE(ini.UpdateFile());

    const IniFile again(path());
    EXPECT_EQ(again.ReadInteger(QStringLiteral("Sekcja3"), QStringLiteral("Klucz150"), 0), -1);
    EXPECT_EQ(again.ReadInteger(QStringLiteral("Sekcja49"), QStringLiteral("Nowy"), 0), 7);
    EXPECT_FALSE(again.SectionExists(QStringLiteral("Sekcja0")));
    EXPECT_EQ(again.ReadSection(QStringLiteral("Sekcja3")).first(), QStringLiteral("Klucz1"));
}

TEST_F(IniFileTest, ReadsEveryEncodingOfOlderFiles)
{
    const QString text = u("[Dane]\r\nAutor=Zażółć Gęślą\r\nPlik=C:\\Dokumenty\\rodzina.kv\r\n");
    QByteArray utf16le("\xFF\xFE", 2);
    // Low byte first, then high byte, to match the little-endian mark FF FE at the start.
    for (const QChar c : text)
        utf16le.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    // The same text in four byte forms. Windows-1250 carries no mark, but its ż is the byte BF,
    // here right after a plain a, which is not well-formed UTF-8; the content itself tells the two
    // unmarked forms apart.
    const std::pair<const char*, QByteArray> cases[] = {
        {"utf-8", text.toUtf8()},
        {"utf-8 bom", QByteArray("\xEF\xBB\xBF") + text.toUtf8()},
        {"utf-16le bom", utf16le},
        {"windows-1250", EncodeWindows1250(text)},
    };
    for (const auto& [name, bytes] : cases) {
        writeBytes(path(), bytes);
        IniFile ini(path());
        EXPECT_EQ(ini.ReadSections(), QStringList{QStringLiteral("Dane")}) << name;
        EXPECT_EQ(ini.ReadString(QStringLiteral("Dane"), QStringLiteral("Autor"), QString()), u("Zażółć Gęślą"))
            << name;
        // Backslashes are ordinary characters: a reader that decoded escapes would turn the \r of
        // \rodzina into a carriage return.
        EXPECT_EQ(ini.ReadString(QStringLiteral("Dane"), QStringLiteral("Plik"), QString()),
                  u("C:\\Dokumenty\\rodzina.kv"))
            << name;
        // Any rewrite is UTF-8 without BOM.
        ini.WriteString(QStringLiteral("Dane"), QStringLiteral("Nowy"), u("ą"));
        ASSERT_TRUE(ini.UpdateFile()) << name;
        const QByteArray written = readBytes(path());
        EXPECT_TRUE(written.startsWith("[Dane]\nAutor=")) << name;
        EXPECT_TRUE(written.contains(u("Autor=Zażółć Gęślą\n").toUtf8())) << name;
        // Unless the mark is asked for: then once, whatever the file had.
        writeBytes(path(), bytes);
        // The first object is still alive and is destroyed after this one. Its UpdateFile has
        // succeeded, so it has no pending change left to write over the result.
        IniFile marked(path());
        marked.SetUtf8Bom(true);
        marked.WriteString(QStringLiteral("Dane"), QStringLiteral("Nowy"), u("ą"));
        ASSERT_TRUE(marked.UpdateFile()) << name;
        const QByteArray withMark = readBytes(path());
        EXPECT_TRUE(withMark.startsWith("\xEF\xBB\xBF[Dane]\nAutor=")) << name;
        EXPECT_EQ(withMark.count("\xEF\xBB\xBF"), 1) << name;
        // Reads the marked file back: the mark must not stick to the first heading, or section
        // Dane would not be found.
        EXPECT_EQ(IniFile(path()).ReadString(QStringLiteral("Dane"), QStringLiteral("Autor"), QString()),
                  u("Zażółć Gęślą"))
            << name;
    }
}

TEST_F(IniFileTest, MissingFileReadsEmptyAndDestructorCreatesItWithItsFolders)
{
    const QString file = m_dir.filePath(QStringLiteral("nowy/folder/kv8.ini"));
    {
        // There is no UpdateFile in this block; the destructor at its end does the writing and
        // makes both missing folders.
        IniFile ini(file);
        EXPECT_TRUE(ini.ReadSections().isEmpty());
        EXPECT_FALSE(ini.IsModified());
        ini.WriteString(QStringLiteral("Widok"), QStringLiteral("Kolor"), QStringLiteral("5"));
    }
    EXPECT_EQ(readBytes(file), QByteArray("[Widok]\nKolor=5\n"));

    // Nothing changed: nothing written (the file is not even created).
    const QString untouched = path("nietkniety.ini");
    {
        IniFile ini(untouched);
    }
    EXPECT_FALSE(QFileInfo::exists(untouched));
}

TEST_F(IniFileTest, TwoObjectsOnOneFileKeepBothChanges)
{
    writeBytes(path(), "[Ogolne]\nStary=1\n[Kasuj]\nx=1\n");
    {
        IniFile outer(path());
        // This change is still pending in outer while inner, opened on the same file, makes and
        // saves its own.
        outer.WriteString(QStringLiteral("Ogolne"), QStringLiteral("Zewnetrzny"), QStringLiteral("A"));
        {
            IniFile inner(path());
            inner.WriteString(QStringLiteral("Ogolne"), QStringLiteral("Wewnetrzny"), QStringLiteral("B"));
            inner.WriteString(QStringLiteral("Inne"), QStringLiteral("k"), QStringLiteral("C"));
        }
        outer.EraseSection(QStringLiteral("Kasuj"));
    }
    const IniFile ini(path());
    // Zewnetrzny comes after Wewnetrzny although it was set first: outer saves last and adds its
    // changes to the file as inner left it. Writing back the contents it had at the start would
    // have lost Wewnetrzny and section Inne.
    EXPECT_EQ(ini.ReadSectionValues(QStringLiteral("Ogolne")),
              (QStringList{QStringLiteral("Stary=1"), QStringLiteral("Wewnetrzny=B"), QStringLiteral("Zewnetrzny=A")}));
    EXPECT_EQ(ini.ReadSections(), (QStringList{QStringLiteral("Ogolne"), QStringLiteral("Inne")}));
}

TEST_F(IniFileTest, FailedWriteReturnsFalseAndKeepsTheOldFile)
{
    // The name is that of a folder.
    const QString folder = path("folder.ini");
    ASSERT_TRUE(QDir().mkpath(folder));
    {
        IniFile ini(folder);
        ini.WriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"));
        EXPECT_FALSE(ini.UpdateFile());
        // A failed write keeps the changes pending, so the destructor tries once more; the folder
        // must survive that attempt too.
        EXPECT_TRUE(ini.IsModified());
    }
    EXPECT_TRUE(QFileInfo(folder).isDir());

    // The disk refuses the bytes part-way through.
    const QByteArray old("[S]\nk=stare\n");
    writeBytes(path(), old);
    {
        FileSizeLimit limit(4096); // outlives the IniFile, so its destructor fails too
        // Without a working limit the write would succeed and the checks below would say nothing
        // about failure.
        ASSERT_TRUE(limit.active());
        IniFile ini(path());
        // 65536 characters against a limit of 4096, so the write fails after it has begun and not
        // on opening.
        ini.WriteString(QStringLiteral("S"), QStringLiteral("k"), QString(64 * 1024, QLatin1Char('n')));
        EXPECT_FALSE(ini.UpdateFile());
        EXPECT_TRUE(ini.IsModified());
        // Checked here after the failed UpdateFile, and again after the block, when the destructor
        // has failed as well.
        EXPECT_EQ(readBytes(path()), old);
        ini.WriteString(QStringLiteral("S"), QStringLiteral("k2"),
                        QStringLiteral("v")); // the destructor cannot write either
    }
    EXPECT_EQ(readBytes(path()), old);
}

} // namespace
