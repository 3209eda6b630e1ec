/*
 * Tests the fixed list of Unicode blocks and the SymbolTableModel that lays a range of codes out
 * in rows of 28 cells. A block's bounds go to setBlock(), after which the cells can be read as
 * codes, as text to insert and as displayed text. The last two may differ: a lone surrogate is
 * displayed but gives no text to insert.
 */
#include <gtest/gtest.h>

#include "editors/SymbolTable.h"

namespace {

// Gives -1 for an unknown name, which is also how the tests prove that a block is absent from the
// list.
int blockIndex(const QString& name)
{
    const auto& blocks = UnicodeBlocks();
    for (size_t i = 0; i < blocks.size(); ++i)
        if (blocks[i].Nazwa == name)
            return int(i);
    return -1;
}

// codeAt() is negative for cells past the end of the block, so the count shows how full the last
// row is.
int filledInLastRow(const SymbolTableModel& m)
{
    int n = 0;
    for (int c = 0; c < kSymbolColumns; ++c)
        n += m.codeAt(m.rowCount() - 1, c) >= 0 ? 1 : 0;
    return n;
}

} // namespace

// The block list of Unicode 4.1.0, BMP only, "Basic Latin" from U+0020.
TEST(SymbolTable, BlockTableIsTheFixedList)
{
    const auto& blocks = UnicodeBlocks();
    ASSERT_EQ(blocks.size(), 122u);
    EXPECT_EQ(blocks.front().Nazwa, QStringLiteral("All"));
    EXPECT_EQ(blocks.back().Nazwa, QStringLiteral("Specials"));
    // Starts at 2 because entry 0, "All", spans the other blocks, so entry 1 does not begin after
    // its end.
    for (size_t i = 2; i < blocks.size(); ++i)
        EXPECT_GT(blocks[i].Poczatek, blocks[i - 1].Koniec) << blocks[i].Nazwa.toStdString();
    struct Expected
    {
        const char* name;
        int first, last;
        const char* next;
    };
    const Expected cases[] = {
        {"Basic Latin", 0x20, 0x7F, "Latin-1 Supplement"},
        {"Thaana", 0x780, 0x7BF, "Devanagari"},
        {"Buginese", 0x1A00, 0x1A1F, "Phonetic Extensions"},
        {"Glagolitic", 0x2C00, 0x2C5F, "Coptic"},
        {"Modifier Tone Letters", 0xA700, 0xA71F, "Syloti Nagri"},
        {"High Surrogates", 0xD800, 0xDB7F, "High Private Use Surrogates"},
        {"Vertical Forms", 0xFE10, 0xFE1F, "Combining Half Marks"},
    };
    // Checking the following name too shows that no block stands between the two: Thaana, for
    // example, is followed directly by Devanagari.
    for (const Expected& e : cases) {
        const int i = blockIndex(QString::fromLatin1(e.name));
        ASSERT_GE(i, 0) << e.name;
        EXPECT_EQ(blocks[i].Poczatek, e.first) << e.name;
        EXPECT_EQ(blocks[i].Koniec, e.last) << e.name;
        EXPECT_EQ(blocks[i + 1].Nazwa, QString::fromLatin1(e.next)) << e.name;
    }
    for (const char* later : {"NKo", "Latin Extended-C", "Cyrillic Extended-A"})
        EXPECT_EQ(blockIndex(QString::fromLatin1(later)), -1) << later;
}

TEST(SymbolTable, RowsOfBlocks)
{
    struct Case
    {
        const char* block;
        int rows;
        int lastRow;
    };
    // The row count is the block's size divided by 28, rounded up. Basic Latin has 0x7F - 0x20 + 1
    // = 96 codes: 3 * 28 = 84 plus 12 gives 4 rows with 12 cells filled in the last. "All" has
    // 2339 * 28 + 12 = 65504 codes, the size of 0x20 to 0xFFFF.
    const Case cases[] = {{"All", 2340, 12}, {"Basic Latin", 4, 12}, {"Thaana", 3, 8}, {"Specials", 1, 16}};
    SymbolTableModel m;
    for (const Case& c : cases) {
        const auto& b = UnicodeBlocks()[blockIndex(QString::fromLatin1(c.block))];
        m.setBlock(b.Poczatek, b.Koniec);
        EXPECT_EQ(m.rowCount(), c.rows) << c.block;
        EXPECT_EQ(m.columnCount(), 28);
        EXPECT_EQ(filledInLastRow(m), c.lastRow) << c.block;
    }
    // Basic Latin's last row: from "t" to the delete character.
    m.setBlock(0x20, 0x7F);
    // Row 3 starts at 0x20 + 3 * 28 = 0x74, which is "t"; column 11 then holds 0x7F and column 12
    // lies past the block.
    EXPECT_EQ(m.characterAt(3, 0), QStringLiteral("t"));
    EXPECT_EQ(m.characterAt(3, 11), QString(QChar(0x7F)));
    EXPECT_EQ(m.characterAt(3, 12), QString());
    EXPECT_EQ(m.data(m.index(3, 12)).toString(), QString());
}

// Lone surrogates and the two noncharacters are shown but give nothing to
// insert, like an empty cell.
TEST(SymbolTable, RefusedCodesAreShownButNotInserted)
{
    for (int code : {0xD800, 0xDB7F, 0xDC00, 0xDFFF, 0xFFFE, 0xFFFF, 0x10000, -1})
        EXPECT_EQ(InsertableCharacter(code), QString()) << std::hex << code;
    // 0xD7FF and 0xE000 are the direct neighbours of the surrogate range, and 0xFFFD lies just
    // below the noncharacters, so a limit that is off by one shows up here.
    for (int code : {0x20, 0x104, 0xD7FF, 0xE000, 0xFFFD})
        EXPECT_EQ(InsertableCharacter(code), QString(QChar(char16_t(code)))) << std::hex << code;
    SymbolTableModel m;
    m.setBlock(0xDC00, 0xDFFF);
    EXPECT_EQ(m.characterAt(0, 0), QString());
    EXPECT_EQ(m.data(m.index(0, 0)).toString().size(), 1);
}
