#include <gtest/gtest.h>

#include <QStringEncoder>

#include "GedcomTestSupport.h"
#include "TestSupport.h"
#include "gedcom/Ansel.h"
#include "gedcom/GedcomText.h"

using gedtest::u;

namespace {

struct LinesCase
{
    const char* name;
    QByteArray bytes;
    QStringList lines;
};

} // namespace

TEST(GedcomText, BytesBecomeCleanLines)
{
    const QString longValue(5000, QLatin1Char('x'));
    const LinesCase cases[] = {
        {"no byte-order mark loses nothing", "0 HEAD\r\n1 CHAR UTF-8\r\n", {"0 HEAD", "1 CHAR UTF-8"}},
        {"byte-order mark",
         "\xEF\xBB\xBF"
         "0 HEAD\r\n",
         {"0 HEAD"}},
        {"TAB and NUL", QByteArray("1 NOTE a\tb\0c\r\n", 14), {"1 NOTE a b?c"}},
        {"CR alone", "0 HEAD\r1 SOUR x\r", {"0 HEAD", "1 SOUR x"}},
        // Every line break ends a line, whatever the next line's level.
        {"LF alone, two-digit level", "1 NOTE x\n10 CONC y\n2 CONT z", {"1 NOTE x", "10 CONC y", "2 CONT z"}},
        {"blank and empty lines", "  0 HEAD  \r\n\r\n   \r\n1 X", {"0 HEAD", "1 X"}},
        {"two-byte UTF-8", "2 PLAC \xC5\x81\xC3\xB3\x64\xC5\xBA", {u("2 PLAC Łódź")}},
        {"three- and four-byte UTF-8", "2 PLAC 5 \xE2\x82\xAC \xF0\x9F\x8C\xB3", {u("2 PLAC 5 € \U0001F333")}},
        // A Windows-1250 letter in a UTF-8 file is no character.
        {"stray single bytes",
         "2 PLAC \xB3\xF3"
         "d\x9F",
         {u("2 PLAC d")}},
        {"overlong form and surrogate",
         "1 X a\xC0\xAF"
         "b\xED\xA0\x80"
         "c",
         {u("1 X abc")}},
        {"character cut by the end of the file", "1 NAME A\xC5", {u("1 NAME A")}},
        // A writer split a character between a line and its CONC line.
        {"two-byte character split by CONC",
         "1 NOTE Wroc\xC5\r\n2 CONC \x82"
         "aw",
         {u("1 NOTE Wrocł"), u("2 CONC aw")}},
        {"three-byte character split after two bytes",
         "1 NOTE 5 \xE2\x82\n2 CONC \xAC dalej",
         {u("1 NOTE 5 €"), u("2 CONC  dalej")}},
        {"three-byte character split after one byte",
         "1 NOTE 5 \xE2\r\n12 CONC \x82\xAC!",
         {u("1 NOTE 5 €"), u("12 CONC !")}},
        // Without a line break between them the bytes are not joined.
        {"no line break, no repair",
         "1 X a\xC5 b\x82"
         "c",
         {u("1 X a bc")}},
        // A dropped DEL must not leave a blank at the end of a line.
        {"DEL in the ANSI code page", "0 HEAD\r\n1 CHAR ANSI\r\n \x7F 1 X \x7F\r\n", {"0 HEAD", "1 CHAR ANSI", "1 X"}},
        {"long line kept whole", QByteArray("1 NOTE ") + longValue.toLatin1(), {"1 NOTE " + longValue}},
    };
    for (const LinesCase& c : cases) {
        SCOPED_TRACE(c.name);
        const GedcomText t = ReadGedcomText(c.bytes);
        EXPECT_EQ(t.Lines, c.lines);
        EXPECT_EQ(t.LineNumbers.size(), t.Lines.size());
    }
}

TEST(GedcomText, LineNumbersCountFileLines)
{
    const GedcomText t = ReadGedcomText("0 HEAD\r\n\r\n1 CHAR UTF-8\n\n\r0 TRLR");
    EXPECT_EQ(t.Lines, (QStringList{"0 HEAD", "1 CHAR UTF-8", "0 TRLR"}));
    EXPECT_EQ(t.LineNumbers, (QList<int>{1, 3, 6}));
}

TEST(GedcomText, HeaderChoosesTheCharacterSet)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
        GedcomCharset charset;
        QString nameLine; // the third line as read
    };
    const QByteArray body = "0 @I1@ INDI\r\n";
    const Case cases[] = {
        {"no CHAR", "0 HEAD\r\n" + body + "1 NAME \xC5\x81ucja\r\n", GedcomCharset::Utf8, u("1 NAME Łucja")},
        {"CHAR UTF8 is UTF-8", "0 HEAD\r\n1 CHAR UTF8\r\n1 NAME \xC5\x81ucja\r\n", GedcomCharset::Utf8,
         u("1 NAME Łucja")},
        {"CHAR ANSI: Windows-1250",
         "0 HEAD\r\n1 CHAR ANSI\r\n1 NAME \xA3ukasz /\x8Cwi\xEA"
         "cki/\r\n",
         GedcomCharset::Ansi, u("1 NAME Łukasz /Święcki/")},
        {"CHAR ascii in any case: the ANSI code page", "0 HEAD\r\n1 CHAR ascii\r\n1 NAME \xB3\r\n", GedcomCharset::Ansi,
         u("1 NAME ł")},
        {"CHAR ANSEL",
         "0 HEAD\r\n1 CHAR ANSEL\r\n1 NAME Fran\xF0"
         "cois /M\xE8uller/ \xB1\xE2od\xE2z\r\n",
         GedcomCharset::Ansel, u("1 NAME François /Müller/ łódź")},
        {"byte-order mark beats CHAR",
         "\xEF\xBB\xBF"
         "0 HEAD\r\n1 CHAR ANSEL\r\n1 NAME \xC5\x81ucja\r\n",
         GedcomCharset::Utf8, u("1 NAME Łucja")},
        // The line after a PLAC line and the lines below a DATA line are no
        // header lines of their own.
        {"CHAR after PLAC is passed over", "0 HEAD\r\n1 PLAC\r\n1 CHAR ANSI\r\n", GedcomCharset::Utf8,
         u("1 CHAR ANSI")},
        {"CHAR below DATA is passed over", "0 HEAD\r\n2 DATA x\r\n3 CHAR ANSI\r\n", GedcomCharset::Utf8,
         u("3 CHAR ANSI")},
        // The scan ends at the first level-0 line from the sixth line on.
        {"CHAR after the header", "0 HEAD\r\n1 A\r\n1 B\r\n1 C\r\n1 D\r\n0 @I1@ INDI\r\n1 CHAR ANSI\r\n",
         GedcomCharset::Utf8, u("1 B")},
        {"level-0 line among the first five", "0 HEAD\r\n0 @S1@ SUBM\r\n1 CHAR ANSEL\r\n", GedcomCharset::Ansel,
         u("1 CHAR ANSEL")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GedcomText t = ReadGedcomText(c.bytes);
        EXPECT_EQ(t.Charset, c.charset);
        ASSERT_GE(t.Lines.size(), 3);
        EXPECT_EQ(t.Lines[2], c.nameLine);
    }
}

TEST(GedcomText, Utf16WithByteOrderMark)
{
    const QString text = u("0 HEAD\r\n1 CHAR UNICODE\r\n1 NAME Żaneta /Wąs/\r\n");
    for (const auto encoding : {QStringEncoder::Utf16LE, QStringEncoder::Utf16BE}) {
        QStringEncoder encoder(encoding, QStringEncoder::Flag::WriteBom);
        const GedcomText t = ReadGedcomText(encoder.encode(text));
        EXPECT_EQ(t.Charset, encoding == QStringEncoder::Utf16LE ? GedcomCharset::Utf16LE : GedcomCharset::Utf16BE);
        EXPECT_EQ(t.Lines, (QStringList{"0 HEAD", "1 CHAR UNICODE", u("1 NAME Żaneta /Wąs/")}));
    }
}

TEST(GedcomText, AnselDiacriticsFollowTheirLetter)
{
    struct Case
    {
        QByteArray ansel;
        QString text;
    };
    const Case cases[] = {
        {"\xE2"
         "e",
         u("é")},
        {"\xA1\xE2"
         "od\xE2z",
         u("Łódź")},
        {"\xF1"
         "a\xF1"
         "e",
         u("ąę")},
        {"\xE7"
         "Z",
         u("Ż")},
        // Two marks on one letter, and a letter Unicode has no single character for.
        {"\xE8\xE5"
         "u",
         u("ǖ")},
        {"\xE2"
         "q",
         u("q\u0301")},
        {"\xCF \xC3 \xB8", u("ß © ı")},
        // A mark at the end of a line stays in its line.
        {"a\xE2\r\n1 X", u("á\r\n1 X")},
        // Bytes without an ANSEL character are dropped.
        {"a\x7F\xAF\xFF"
         "b",
         u("ab")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeAnsel(c.ansel), c.text) << c.ansel.toHex().constData();
}
