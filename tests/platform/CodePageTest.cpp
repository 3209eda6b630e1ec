/*
 * Checks the conversions between QString and the windows-1250 and ISO 8859-2 code pages, and the
 * detection of a text's encoding from its bytes. Expected bytes are spelled out for the Polish
 * letters, so encoder and decoder are each held to a fixed table and not just to each other.
 * Characters without a form must become one question mark each, and DecodeTextBytes must report
 * the encoding it chose along with the text.
 */
#include <gtest/gtest.h>

#include "platform/CodePage.h"

namespace {

QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

TEST(CodePage, PolishLettersMapToTheirCodePageBytes)
{
    const QString letters = u("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
    const QByteArray cp1250("\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF");
    // Differs from the windows-1250 row only in ą, ś and ź and their capitals: ą is B1 here and B9
    // there. Mixing up the two code pages would therefore spoil just these letters.
    const QByteArray iso88592("\xB1\xE6\xEA\xB3\xF1\xF3\xB6\xBC\xBF\xA1\xC6\xCA\xA3\xD1\xD3\xA6\xAC\xAF");
    EXPECT_EQ(EncodeWindows1250(letters), cp1250);
    EXPECT_EQ(DecodeWindows1250(cp1250), letters);
    EXPECT_EQ(EncodeIso88592(letters), iso88592);
    EXPECT_EQ(DecodeIso88592(iso88592), letters);
    EXPECT_EQ(ToAnsi(letters), cp1250);
    EXPECT_EQ(FromAnsi(cp1250), letters);
    EXPECT_EQ(AnsiCodePageName(), QStringLiteral("windows-1250"));
}

TEST(CodePage, CharacterWithoutAFormBecomesQuestionMark)
{
    struct Case
    {
        QString text;
        QByteArray cp1250;
        QByteArray iso88592;
    };
    // Built by hand, because half a surrogate pair has no valid UTF-8 form and so cannot come from
    // u().
    QString loneSurrogate = QStringLiteral("a");
    loneSurrogate.append(QChar(0xD800));
    loneSurrogate.append(QLatin1Char('b'));
    // The euro sign is 80 in windows-1250 and has no place in ISO 8859-2. Its literal is split
    // before the "5" because a hex escape takes all the hex digits that follow.
    const Case cases[] = {
        {u("Nuñez"), "Nu?ez", "Nu?ez"},
        {u("€5"),
         "\x80"
         "5",
         "?5"},
        {u("x😀y"), "x?y", "x?y"}, // a surrogate pair is one character
        {u("日本"), "??", "??"},
        {QString(QChar(0x1A)) + u("ł"), "\x1A\xB3", "\x1A\xB3"}, // a real SUB stays SUB
        {loneSurrogate, "a?b", "a?b"},
        {u("a?b"), "a?b", "a?b"},
        {QString(), QByteArray(), QByteArray()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeWindows1250(c.text), c.cp1250) << c.text.toStdString();
        EXPECT_EQ(EncodeIso88592(c.text), c.iso88592) << c.text.toStdString();
    }
}

TEST(CodePage, DecodeTextBytesByBomValidityAndFallback)
{
    const QString text = u("Zażółć gęślą jaźń");
    QByteArray utf16le("\xFF\xFE", 2);
    QByteArray utf16be("\xFE\xFF", 2);
    // Writes the two bytes of each UTF-16 unit in both orders: ż is 017C, so it becomes 7C 01 and
    // 01 7C.
    for (const QChar c : text) {
        utf16le.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        utf16be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    }
    struct Case
    {
        const char* name;
        QByteArray bytes;
        QString expected;
        TextEncoding encoding;
    };
    // In the last row C5 opens a two-byte UTF-8 sequence that never ends, so the whole text falls
    // back to windows-1250, where C5 is Ĺ.
    const Case cases[] = {
        {"utf8", text.toUtf8(), text, TextEncoding::Utf8},
        {"utf8 bom", QByteArray("\xEF\xBB\xBF") + text.toUtf8(), text, TextEncoding::Utf8Bom},
        {"utf16le bom", utf16le, text, TextEncoding::Utf16LE},
        {"utf16be bom", utf16be, text, TextEncoding::Utf16BE},
        {"windows-1250", EncodeWindows1250(text), text, TextEncoding::Windows1250},
        {"ascii", "plain=1\r\n", u("plain=1\r\n"), TextEncoding::Utf8},
        {"empty", QByteArray(), QString(), TextEncoding::Utf8},
        // A UTF-8 sequence cut short is not UTF-8.
        {"truncated utf8", QByteArray("ab\xC5"), u("abĹ"), TextEncoding::Windows1250},
    };
    for (const Case& c : cases) {
        TextEncoding detected = TextEncoding::Utf8;
        EXPECT_EQ(DecodeTextBytes(c.bytes, &detected), c.expected) << c.name;
        EXPECT_EQ(detected, c.encoding) << c.name;
        // A UTF-8 byte order mark is itself valid UTF-8, and so is empty input. The UTF-16 marks
        // are not, since FF and FE never occur in UTF-8.
        EXPECT_EQ(IsValidUtf8(c.bytes), c.encoding == TextEncoding::Utf8 || c.encoding == TextEncoding::Utf8Bom)
            << c.name;
    }
}

} // namespace
