/*
 * Checks how a font description such as "Face, 10pt, Pogrubienie" is turned into a FontInfo, and
 * how its bold and italic flags combine into a style number. The parser falls back to the given
 * default for a face that is not installed and for a missing size, so the expected values depend
 * on the fonts of the machine running the test.
 */
#include <gtest/gtest.h>

#include "foundation/FontInfo.h"

#include <QFontDatabase>
#include <QStringList>

#include <climits>

TEST(FontInfo, ParseFontInfo)
{
    const QStringList families = QFontDatabase::families();
    ASSERT_FALSE(families.isEmpty()) << "the tests need one installed font";
    // The face is taken from the system because no fixed name is sure to be installed everywhere.
    const QString installed = families.first();
    const QString notInstalled = QStringLiteral("No Such Face 123");
    ASSERT_FALSE(families.contains(notInstalled, Qt::CaseInsensitive));

    struct Case
    {
        QString text;
        QString face; // expected face
        int size;
        bool bold;
        bool italic;
    };
    const QString def = QStringLiteral("DefaultFace");
    constexpr int defSize = 12;
    // The parts are split at commas outside quotes and trimmed. A sign before the size is dropped,
    // "pt" without digits gives 0, and a number too large for an int ends at INT_MAX. The style
    // words work in any letter case and do not need a size before them.
    const Case cases[] = {
        {installed + ", 10pt", installed, 10, false, false},
        {installed.toUpper() + ", 10pt", installed.toUpper(), 10, false, false}, // installed, any letter case
        {installed + ",10pt", installed, 10, false, false},
        {"  " + installed + "  ,  14 pt  ", installed, 14, false, false},
        {installed + ", 9pt, Pogrubienie", installed, 9, true, false},
        {installed + ", 9pt, Pochylenie", installed, 9, false, true},
        {installed + ", 9pt, POGRUBIENIE, pochylenie", installed, 9, true, true},
        {installed + ", +11pt", installed, 11, false, false},
        {installed + ", -11pt", installed, 11, false, false},
        {installed + ", pt", installed, 0, false, false},
        {installed + ", 10", installed, defSize, false, false}, // no "pt": the default size stays
        {installed + ", Pogrubienie", installed, defSize, true, false},
        {installed + ", 99999999999999pt", installed, INT_MAX, false, false},
        {"\"" + installed + "\", 8pt, Pogrubienie", installed, 8, true, false},
        {"\"" + installed + ", x\", 8pt", def, 8, false, false}, // the quoted comma is part of the face
        {notInstalled + ", 10pt", def, 10, false, false},
        {"Tahoma 12pt", def, defSize, false, false},              // one part: no size
        {installed + " Pogrubienie", def, defSize, false, false}, // one part: no style either
        {"", def, defSize, false, false},
        {",", def, defSize, false, false},
    };
    for (const Case& c : cases) {
        FontInfo font;
        // Starting from true exposes a parser that sets the flags just when it meets a style word.
        font.Bold = true; // every field is set by the parser
        font.Italic = true;
        ParseFontInfo(font, c.text, 0x123456, def, defSize);
        EXPECT_EQ(font.Name, c.face) << c.text.toStdString();
        EXPECT_EQ(font.Size, c.size) << c.text.toStdString();
        EXPECT_EQ(font.Bold, c.bold) << c.text.toStdString();
        EXPECT_EQ(font.Italic, c.italic) << c.text.toStdString();
        EXPECT_EQ(font.Color, 0x123456);
    }
}

TEST(FontInfo, GetStyle)
{
    struct Case
    {
        bool bold;
        bool italic;
        int style;
    };
    // Bold adds 1 and italic adds 2, so both together give 3.
    for (const Case& c : {Case{false, false, 0}, Case{true, false, 1}, Case{false, true, 2}, Case{true, true, 3}}) {
        FontInfo f;
        f.Bold = c.bold;
        f.Italic = c.italic;
        EXPECT_EQ(f.GetStyle(), c.style);
    }
}
