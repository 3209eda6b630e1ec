/*
 * Fixes the exact results of the text helpers: surname forms, file names, HTML escaping, joining,
 * family lists, colours and trimming. Nearly all checks are independent calls compared with a
 * literal, so their order is free. The family list test is the exception, because
 * MatchesRodzinaList keeps its list between calls and each step there builds on the one before.
 */
#include <gtest/gtest.h>

#include "foundation/TextHelpers.h"

#include <QGuiApplication>
#include <QPalette>

// With 0 a feminine ending becomes masculine, with 1 the reverse, and with other numbers the
// surname passes through unchanged. For 0 the result is empty when the surname equals the
// comparison text in any letter case, Polish letters included: "ŁUKASIEWICZ" against "łukasiewicz"
// gives nothing, while "Kowalska" against "Nowak" still gives "Kowalski".
TEST(TextHelpers, ConvertNazwiskoForm)
{
    struct Case
    {
        int plec;
        QString nazwisko;
        QString porownawcze;
        QString expected;
    };
    const Case cases[] = {
        {0, QStringLiteral("Wiśniewska"), {}, QStringLiteral("Wiśniewski")},
        {0, QStringLiteral("Nowicka"), {}, QStringLiteral("Nowicki")},
        {0, QStringLiteral("Zawadzka"), {}, QStringLiteral("Zawadzki")},
        {0, QStringLiteral("ZAWADZKA"), {}, QStringLiteral("ZAWADZKI")},
        {0, QStringLiteral("WIŚNIEWSKA"), {}, QStringLiteral("WIŚNIEWSKI")},
        {0, QStringLiteral("WiśniewSka"), {}, QStringLiteral("WiśniewSka")}, // mixed-case ending stays
        {0, QStringLiteral("Wiśniewski"), {}, QStringLiteral("Wiśniewski")},
        {0, QStringLiteral("Ska"), {}, QStringLiteral("Ska")},
        {0, QStringLiteral("Cka"), {}, QStringLiteral("Cka")},
        {0, QStringLiteral("NOWAK"), QStringLiteral("nowak"), QString()},
        {0, QStringLiteral("ŁUKASIEWICZ"), QStringLiteral("łukasiewicz"), QString()},
        {0, QStringLiteral("Kowalska"), QStringLiteral("Nowak"), QStringLiteral("Kowalski")},
        {0, QString(), QString(), QString()},
        {1, QStringLiteral("NOWICKI"), {}, QStringLiteral("NOWICKA")},
        {1, QStringLiteral("Zawadzki"), {}, QStringLiteral("Zawadzka")},
        {1, QStringLiteral("Kowalski"), {}, QStringLiteral("Kowalska")},
        {1, QStringLiteral("Nowak"), QStringLiteral("Nowak"), QStringLiteral("Nowak")}, // no comparison for men
        {1, QStringLiteral("Ski"), {}, QStringLiteral("Ski")},
        {2, QStringLiteral("Wiśniewski"), {}, QStringLiteral("Wiśniewski")},
        {-1, QStringLiteral("Kowalska"), {}, QStringLiteral("Kowalska")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConvertNazwiskoForm(c.plec, c.nazwisko, c.porownawcze), c.expected)
            << c.plec << " " << c.nazwisko.toStdString();
}

TEST(TextHelpers, FoldPolishLetters)
{
    // Capital Ł folds to a small l, while the other Polish capitals stay capitals; hence "lodz"
    // but "Slask". A blank becomes an underscore.
    EXPECT_EQ(FoldPolishLetters(QStringLiteral("Łódź Śląsk"), true), QStringLiteral("lodz_Slask"));
    EXPECT_EQ(FoldPolishLetters(QStringLiteral("Łódź Śląsk"), false), QStringLiteral("Łódź Śląsk"));
    EXPECT_EQ(FoldPolishLetters(QStringLiteral("ĄąĆćĘęŁłŃńÓóŚśŹźŻż x"), true), QStringLiteral("AaCcEelln"
                                                                                              "nOoSsZzZz_x"));
    // Letters outside the Polish set and the tab are left alone, even with folding on.
    EXPECT_EQ(FoldPolishLetters(QStringLiteral("Ü\tä"), true), QStringLiteral("Ü\tä"));
}

TEST(TextHelpers, TextToFileName)
{
    struct Case
    {
        QString text;
        QString expected;
    };
    // A run of characters a file name may not hold becomes one " - ", so "a*?b" gives "a - b".
    // Only a last dot that lies after every separator is kept as the start of the extension; other
    // dots turn into underscores, as in "a.b.txt", which gives "a_b.txt". Blanks at the ends and
    // before the extension go.
    const Case cases[] = {
        {QStringLiteral("a:b"), QStringLiteral("a - b")},
        {QStringLiteral("a//b.txt"), QStringLiteral("a - b.txt")},
        {QStringLiteral("Kowalski/Nowak"), QStringLiteral("Kowalski - Nowak")},
        {QStringLiteral("Kto?"), QStringLiteral("Kto -")},
        {QStringLiteral("a.b.txt"), QStringLiteral("a_b.txt")},
        {QStringLiteral("drzewo .pdf "), QStringLiteral("drzewo.pdf")},
        {QStringLiteral("a*?b<>c|\"d"), QStringLiteral("a - b - c - d")},
        {QStringLiteral("C:\\x.y\\plik"), QStringLiteral("C - x_y - plik")}, // the dot lies before the separator
        {QStringLiteral("  "), QString()},
        // No part of the result can name another folder.
        {QStringLiteral("x./../etc"), QStringLiteral("x_ - __ - etc")},
        {QStringLiteral("../../a.txt"), QStringLiteral("__ - __ - a.txt")},
    };
    for (const Case& c : cases) {
        const QString got = TextToFileName(c.text);
        EXPECT_EQ(got, c.expected) << c.text.toStdString();
        // Both slashes are checked because either one can separate folders, depending on the
        // platform.
        EXPECT_FALSE(got.contains(QLatin1Char('/')) || got.contains(QLatin1Char('\\'))) << c.text.toStdString();
    }
}

TEST(TextHelpers, TextToHtml)
{
    EXPECT_EQ(TextToHtml(QStringLiteral("a<b>c")), QStringLiteral("a&lt;b&gt;c"));
    EXPECT_EQ(TextToHtml(QStringLiteral("a\r\nb")), QStringLiteral("a<BR>b"));
    EXPECT_EQ(TextToHtml(QStringLiteral("a\nb")), QStringLiteral("a<BR>b"));
    // A carriage return makes a break only together with the line feed after it; alone it passes
    // through.
    EXPECT_EQ(TextToHtml(QStringLiteral("a\rb")), QStringLiteral("a\rb"));
    EXPECT_EQ(TextToHtml(QStringLiteral("a&b \"c\" 'd'")), QStringLiteral("a&amp;b &quot;c&quot; &#39;d&#39;"));
    // Read from the left, the line feed gives one break, the following "\r\n" gives the second,
    // and the last "\r" has no line feed after it and stays.
    EXPECT_EQ(TextToHtml(QStringLiteral("\n\r\n\r")), QStringLiteral("<BR><BR>\r"));
}

// Escaping is not idempotent: "&amp;" becomes "&amp;amp;". A text must therefore be escaped
// exactly once on its way to a page.
TEST(TextHelpers, HtmlEscapeAtEveryPlace)
{
    const struct
    {
        const char* text;
        const char* html;
    } cases[] = {
        {"", ""},
        {"Zażółć gęślą jaźń", "Zażółć gęślą jaźń"},
        {"&", "&amp;"},
        {"<b>", "&lt;b&gt;"},
        {"Jan \"Kowal\"", "Jan &quot;Kowal&quot;"},
        {"O'Neil & syn>", "O&#39;Neil &amp; syn&gt;"},
        {"ą<", "ą&lt;"},
        {"&amp;", "&amp;amp;"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HtmlEscape(QString::fromUtf8(c.text)), QString::fromUtf8(c.html)) << c.text;
    // A null text comes back empty but not null, a difference that comparing with an empty QString
    // would not show, since QString treats both as equal.
    EXPECT_FALSE(HtmlEscape(QString()).isNull());
}

// A high surrogate is kept only when a low one follows directly. Of high, high, low the first unit
// is dropped and the pair stays; low followed by high leaves nothing.
TEST(TextHelpers, HtmlEscapeLeavesOutWhatAPageMayNotHold)
{
    const QChar nul(0);
    // Together these two units form the one character U+1F600; each alone is half a character and
    // not valid text.
    const QChar wysoki(0xD83D);
    const QChar niski(0xDE00);
    const QString usmiech = QString(wysoki) + niski;
    const struct
    {
        QString text;
        QString html;
    } cases[] = {
        // C0 controls but tab and line breaks, DEL and lone surrogates go,
        // before, among and after what is escaped.
        {QStringLiteral("a") + nul + QStringLiteral("b"), QStringLiteral("ab")},
        {QStringLiteral("\x1b[31mJan\x0b\x0c\x7f"), QStringLiteral("[31mJan")},
        {QStringLiteral("<\x01>"), QStringLiteral("&lt;&gt;")},
        {QStringLiteral("\x01&"), QStringLiteral("&amp;")},
        {QStringLiteral("x") + wysoki, QStringLiteral("x")},
        {QString(niski) + QStringLiteral("y&"), QStringLiteral("y&amp;")},
        {QString(wysoki) + wysoki + niski, usmiech},
        {QString(niski) + wysoki, QString()},
        // Kept: tab, line feed, carriage return, a pair, the direction marks.
        {QStringLiteral("a\tb\nc\rd"), QStringLiteral("a\tb\nc\rd")},
        {usmiech + QStringLiteral("&") + usmiech, usmiech + QStringLiteral("&amp;") + usmiech},
        {QString(QChar(0x202E)) + QStringLiteral("abc"), QString(QChar(0x202E)) + QStringLiteral("abc")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HtmlEscape(c.text), c.html) << c.text.toStdString();
    // The control character is dropped here as well, and the "\r\n" behind it still counts as one
    // break.
    EXPECT_EQ(TextToHtml(QStringLiteral("a\x02\r\nb")), QStringLiteral("a<BR>b"));
}

// The separator appears only when both texts count as present, and the prefix belongs to the
// second text, so it is written even when the first is empty: "" and "B" give "ur. B". The
// trimming forms only decide by the trimmed second text whether to leave it out; when it is kept
// its blanks stay, so " B" is joined with its leading blank.
TEST(TextHelpers, JoinFamily)
{
    const QString sep = QStringLiteral("\r\n");
    const QString pre = QStringLiteral("ur. ");
    struct Case
    {
        QString first;
        QString second;
        QString join;           // JoinText
        QString joinTrim;       // JoinTextTrim
        QString joinPrefix;     // JoinTextPrefix
        QString joinPrefixTrim; // JoinTextPrefixTrim
    };
    const Case cases[] = {
        {"A", "B", "A\r\nB", "A\r\nB", "A\r\nur. B", "A\r\nur. B"},
        {"", "B", "B", "B", "ur. B", "ur. B"},
        {"A", "", "A", "A", "A", "A"},
        {"", "", "", "", "", ""},
        {"A", "  ", "A\r\n  ", "A", "A\r\nur.   ", "A"},
        {"A", "\t\r\n", "A\r\n\t\r\n", "A", "A\r\nur. \t\r\n", "A"},
        {"A", " B", "A\r\n B", "A\r\n B", "A\r\nur.  B", "A\r\nur.  B"},
        {" ", "B", " \r\nB", " \r\nB", " \r\nur. B", " \r\nur. B"}, // a blank first text is not empty
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JoinText(c.first, sep, c.second), c.join);
        EXPECT_EQ(JoinTextTrim(c.first, sep, c.second), c.joinTrim);
        EXPECT_EQ(JoinTextPrefix(c.first, sep, pre, c.second), c.joinPrefix);
        EXPECT_EQ(JoinTextPrefixTrim(c.first, sep, pre, c.second), c.joinPrefixTrim);
    }
}

// The last argument tells the function to take the list over from the first argument; with false
// it uses the list kept from an earlier call. The calls below therefore depend on their order.
TEST(TextHelpers, MatchesRodzinaList)
{
    // An empty list sets no limit, so it accepts any family text, and the next call shows that
    // this includes an empty one.
    EXPECT_TRUE(MatchesRodzinaList(QString(), QStringLiteral("cokolwiek"), true));
    EXPECT_TRUE(MatchesRodzinaList(QString(), QString(), false));

    // Called only to load the list that the cases below are matched against; its result does not
    // matter.
    MatchesRodzinaList(QStringLiteral("Wilk;Nowak"), QString(), true);
    struct Case
    {
        QString rodziny;
        bool expected;
    };
    // The tested text may hold several names split by semicolons, and one whole name in common is
    // enough: "Kowal;nowak" matches through "nowak". Parts of names do not count, so "Wilko" and
    // "Wilk-Nowak" fail.
    const Case cases[] = {
        {QStringLiteral("wilk"), true},
        {QStringLiteral("NOWAK"), true},
        {QStringLiteral("Kowal;nowak"), true},
        {QStringLiteral("Wilk-Nowak"), false},
        {QStringLiteral("Kowal; Nowak"), false}, // the blank belongs to the name
        {QStringLiteral("Wilko"), false},
        {QStringLiteral("   "), false},
        {QString(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchesRodzinaList(QStringLiteral("Wilk;Nowak"), c.rodziny, false), c.expected)
            << c.rodziny.toStdString();

    // Without the reload flag the kept list stays in force.
    EXPECT_TRUE(MatchesRodzinaList(QStringLiteral("Inna"), QStringLiteral("Wilk"), false));
    // With the flag set, "Inna" replaces the kept list and "Wilk" no longer matches.
    EXPECT_FALSE(MatchesRodzinaList(QStringLiteral("Inna"), QStringLiteral("Wilk"), true));
    // Empty entries name no family.
    MatchesRodzinaList(QStringLiteral("Wilk;;"), QString(), true);
    // Both texts contain an empty entry, which would match if empty entries were compared like
    // names.
    EXPECT_FALSE(MatchesRodzinaList(QStringLiteral("Wilk;;"), QStringLiteral("a;;b"), false));
    // Only a to z are upper-cased: Polish letters compare exactly.
    MatchesRodzinaList(QStringLiteral("Łoś"), QString(), true);
    EXPECT_TRUE(MatchesRodzinaList(QStringLiteral("Łoś"), QStringLiteral("Łoś"), false));
    // The "o" is upper-cased on both sides, so only Ł against ł keeps these texts apart.
    EXPECT_FALSE(MatchesRodzinaList(QStringLiteral("Łoś"), QStringLiteral("łoś"), false));
}

// The argument is an extension with its dot, in any letter case. A whole path is refused even when
// it ends in ".jpg", and a trailing blank is not trimmed, so callers must cut the extension out
// first.
TEST(TextHelpers, IsPictureOrPdfFile)
{
    for (const char* yes : {".jpeg", ".JPG", ".Pdf", ".bmp", ".png", ".gif", ".jfif"})
        EXPECT_TRUE(IsPictureOrPdfFile(QString::fromLatin1(yes))) << yes;
    for (const char* no : {"jpg", ".tif", "", ".jpg ", "C:\\a\\b.jpg", "/x/b.jpg", ".jpgx"})
        EXPECT_FALSE(IsPictureOrPdfFile(QString::fromLatin1(no))) << no;
}

TEST(TextHelpers, KolorHtml)
{
    // Red sits in the lowest byte and blue in the third, the reverse of the HTML order: 0x563412
    // has red 0x12, green 0x34 and blue 0x56, which gives "#123456".
    EXPECT_EQ(KolorHtml(0x563412), QStringLiteral("#123456"));
    EXPECT_EQ(KolorHtml(0x0000FF), QStringLiteral("#FF0000"));
    EXPECT_EQ(KolorHtml(0xFF0000), QStringLiteral("#0000FF"));
    EXPECT_EQ(KolorHtml(0), QStringLiteral("#000000"));
    EXPECT_EQ(KolorHtml(0xFFFFFF), QStringLiteral("#FFFFFF"));
    EXPECT_EQ(KolorHtml(0x0AEBCD), QStringLiteral("#CDEB0A"));
    // A system colour (the window background) takes the palette's colour.
    const QColor base = QGuiApplication::palette().color(QPalette::Active, QPalette::Base);
    // The top byte marks a system colour and the low byte is its index, here 5. The literal is
    // unsigned because it does not fit an int, and the cast makes it negative. QColor::name gives
    // lower-case hex digits, hence toUpper.
    EXPECT_EQ(KolorHtml(int(0xFF000005u)), base.name().toUpper());
}

TEST(TextHelpers, SmallTextHelpers)
{
    EXPECT_EQ(UpperFirstLetter(QStringLiteral("łódź")), QStringLiteral("Łódź"));
    EXPECT_EQ(UpperFirstLetter(QStringLiteral("ąb")), QStringLiteral("Ąb"));
    EXPECT_EQ(UpperFirstLetter(QStringLiteral("1a")), QStringLiteral("1a"));
    EXPECT_EQ(UpperFirstLetter(QString()), QString());
    // This letter takes two UTF-16 units, so upper-casing the first unit alone would change
    // nothing; the whole pair must be converted.
    EXPECT_EQ(UpperFirstLetter(QStringLiteral("\U00010428x")), QStringLiteral("\U00010400x")); // outside the BMP

    EXPECT_EQ(SelectText(true, QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("a"));
    EXPECT_EQ(SelectText(false, QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("b"));

    // Trimming removes control characters as well as blanks at both ends, but keeps the blank
    // between the letters.
    EXPECT_EQ(TrimBlanksAndControls(QStringLiteral("\x01 a b \t\r\n")), QStringLiteral("a b"));
    // The view form (the date readers trim parts of a text with it) trims alike.
    EXPECT_EQ(TrimBlanksAndControls(QStringView(u"\x01 a b \t\r\n")).toString(), QStringLiteral("a b"));
    EXPECT_TRUE(TrimBlanksAndControls(QStringView(u" \t\x1f")).isEmpty());
    // Blank means that nothing would be left after such trimming, so control characters alone
    // count as blank too.
    EXPECT_TRUE(IsBlankText(QStringLiteral(" \t\x1f")));
    EXPECT_FALSE(IsBlankText(QStringLiteral(" x ")));
    EXPECT_EQ(UpperAsciiLetters(QStringLiteral("abc-ąz")), QStringLiteral("ABC-ąZ"));
}
