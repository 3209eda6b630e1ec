#include "editors/SymbolTable.h"

const std::vector<unicode_element>& UnicodeBlocks()
{
    static const std::vector<unicode_element> blocks = {
        {0x0020, 0xFFFF, QStringLiteral("All")},
        {0x0020, 0x007F, QStringLiteral("Basic Latin")},
        {0x0080, 0x00FF, QStringLiteral("Latin-1 Supplement")},
        {0x0100, 0x017F, QStringLiteral("Latin Extended-A")},
        {0x0180, 0x024F, QStringLiteral("Latin Extended-B")},
        {0x0250, 0x02AF, QStringLiteral("IPA Extensions")},
        {0x02B0, 0x02FF, QStringLiteral("Spacing Modifier Letters")},
        {0x0300, 0x036F, QStringLiteral("Combining Diacritical Marks")},
        {0x0370, 0x03FF, QStringLiteral("Greek and Coptic")},
        {0x0400, 0x04FF, QStringLiteral("Cyrillic")},
        {0x0500, 0x052F, QStringLiteral("Cyrillic Supplement")},
        {0x0530, 0x058F, QStringLiteral("Armenian")},
        {0x0590, 0x05FF, QStringLiteral("Hebrew")},
        {0x0600, 0x06FF, QStringLiteral("Arabic")},
        {0x0700, 0x074F, QStringLiteral("Syriac")},
        {0x0750, 0x077F, QStringLiteral("Arabic Supplement")},
        {0x0780, 0x07BF, QStringLiteral("Thaana")},
        {0x0900, 0x097F, QStringLiteral("Devanagari")},
        {0x0980, 0x09FF, QStringLiteral("Bengali")},
        {0x0A00, 0x0A7F, QStringLiteral("Gurmukhi")},
        {0x0A80, 0x0AFF, QStringLiteral("Gujarati")},
        {0x0B00, 0x0B7F, QStringLiteral("Oriya")},
        {0x0B80, 0x0BFF, QStringLiteral("Tamil")},
        {0x0C00, 0x0C7F, QStringLiteral("Telugu")},
        {0x0C80, 0x0CFF, QStringLiteral("Kannada")},
        {0x0D00, 0x0D7F, QStringLiteral("Malayalam")},
        {0x0D80, 0x0DFF, QStringLiteral("Sinhala")},
        {0x0E00, 0x0E7F, QStringLiteral("Thai")},
        {0x0E80, 0x0EFF, QStringLiteral("Lao")},
        {0x0F00, 0x0FFF, QStringLiteral("Tibetan")},
        {0x1000, 0x109F, QStringLiteral("Myanmar")},
        {0x10A0, 0x10FF, QStringLiteral("Georgian")},
        {0x1100, 0x11FF, QStringLiteral("Hangul Jamo")},
        {0x1200, 0x137F, QStringLiteral("Ethiopic")},
        {0x1380, 0x139F, QStringLiteral("Ethiopic Supplement")},
        {0x13A0, 0x13FF, QStringLiteral("Cherokee")},
        {0x1400, 0x167F, QStringLiteral("Unified Canadian Aboriginal Syllabics")},
        {0x1680, 0x169F, QStringLiteral("Ogham")},
        {0x16A0, 0x16FF, QStringLiteral("Runic")},
        {0x1700, 0x171F, QStringLiteral("Tagalog")},
        {0x1720, 0x173F, QStringLiteral("Hanunoo")},
        {0x1740, 0x175F, QStringLiteral("Buhid")},
        {0x1760, 0x177F, QStringLiteral("Tagbanwa")},
        {0x1780, 0x17FF, QStringLiteral("Khmer")},
        {0x1800, 0x18AF, QStringLiteral("Mongolian")},
        {0x1900, 0x194F, QStringLiteral("Limbu")},
        {0x1950, 0x197F, QStringLiteral("Tai Le")},
        {0x1980, 0x19DF, QStringLiteral("New Tai Lue")},
        {0x19E0, 0x19FF, QStringLiteral("Khmer Symbols")},
        {0x1A00, 0x1A1F, QStringLiteral("Buginese")},
        {0x1D00, 0x1D7F, QStringLiteral("Phonetic Extensions")},
        {0x1D80, 0x1DBF, QStringLiteral("Phonetic Extensions Supplement")},
        {0x1DC0, 0x1DFF, QStringLiteral("Combining Diacritical Marks Supplement")},
        {0x1E00, 0x1EFF, QStringLiteral("Latin Extended Additional")},
        {0x1F00, 0x1FFF, QStringLiteral("Greek Extended")},
        {0x2000, 0x206F, QStringLiteral("General Punctuation")},
        {0x2070, 0x209F, QStringLiteral("Superscripts and Subscripts")},
        {0x20A0, 0x20CF, QStringLiteral("Currency Symbols")},
        {0x20D0, 0x20FF, QStringLiteral("Combining Diacritical Marks for Symbols")},
        {0x2100, 0x214F, QStringLiteral("Letterlike Symbols")},
        {0x2150, 0x218F, QStringLiteral("Number Forms")},
        {0x2190, 0x21FF, QStringLiteral("Arrows")},
        {0x2200, 0x22FF, QStringLiteral("Mathematical Operators")},
        {0x2300, 0x23FF, QStringLiteral("Miscellaneous Technical")},
        {0x2400, 0x243F, QStringLiteral("Control Pictures")},
        {0x2440, 0x245F, QStringLiteral("Optical Character Recognition")},
        {0x2460, 0x24FF, QStringLiteral("Enclosed Alphanumerics")},
        {0x2500, 0x257F, QStringLiteral("Box Drawing")},
        {0x2580, 0x259F, QStringLiteral("Block Elements")},
        {0x25A0, 0x25FF, QStringLiteral("Geometric Shapes")},
        {0x2600, 0x26FF, QStringLiteral("Miscellaneous Symbols")},
        {0x2700, 0x27BF, QStringLiteral("Dingbats")},
        {0x27C0, 0x27EF, QStringLiteral("Miscellaneous Mathematical Symbols-A")},
        {0x27F0, 0x27FF, QStringLiteral("Supplemental Arrows-A")},
        {0x2800, 0x28FF, QStringLiteral("Braille Patterns")},
        {0x2900, 0x297F, QStringLiteral("Supplemental Arrows-B")},
        {0x2980, 0x29FF, QStringLiteral("Miscellaneous Mathematical Symbols-B")},
        {0x2A00, 0x2AFF, QStringLiteral("Supplemental Mathematical Operators")},
        {0x2B00, 0x2BFF, QStringLiteral("Miscellaneous Symbols and Arrows")},
        {0x2C00, 0x2C5F, QStringLiteral("Glagolitic")},
        {0x2C80, 0x2CFF, QStringLiteral("Coptic")},
        {0x2D00, 0x2D2F, QStringLiteral("Georgian Supplement")},
        {0x2D30, 0x2D7F, QStringLiteral("Tifinagh")},
        {0x2D80, 0x2DDF, QStringLiteral("Ethiopic Extended")},
        {0x2E00, 0x2E7F, QStringLiteral("Supplemental Punctuation")},
        {0x2E80, 0x2EFF, QStringLiteral("CJK Radicals Supplement")},
        {0x2F00, 0x2FDF, QStringLiteral("Kangxi Radicals")},
        {0x2FF0, 0x2FFF, QStringLiteral("Ideographic Description Characters")},
        {0x3000, 0x303F, QStringLiteral("CJK Symbols and Punctuation")},
        {0x3040, 0x309F, QStringLiteral("Hiragana")},
        {0x30A0, 0x30FF, QStringLiteral("Katakana")},
        {0x3100, 0x312F, QStringLiteral("Bopomofo")},
        {0x3130, 0x318F, QStringLiteral("Hangul Compatibility Jamo")},
        {0x3190, 0x319F, QStringLiteral("Kanbun")},
        {0x31A0, 0x31BF, QStringLiteral("Bopomofo Extended")},
        {0x31C0, 0x31EF, QStringLiteral("CJK Strokes")},
        {0x31F0, 0x31FF, QStringLiteral("Katakana Phonetic Extensions")},
        {0x3200, 0x32FF, QStringLiteral("Enclosed CJK Letters and Months")},
        {0x3300, 0x33FF, QStringLiteral("CJK Compatibility")},
        {0x3400, 0x4DBF, QStringLiteral("CJK Unified Ideographs Extension A")},
        {0x4DC0, 0x4DFF, QStringLiteral("Yijing Hexagram Symbols")},
        {0x4E00, 0x9FFF, QStringLiteral("CJK Unified Ideographs")},
        {0xA000, 0xA48F, QStringLiteral("Yi Syllables")},
        {0xA490, 0xA4CF, QStringLiteral("Yi Radicals")},
        {0xA700, 0xA71F, QStringLiteral("Modifier Tone Letters")},
        {0xA800, 0xA82F, QStringLiteral("Syloti Nagri")},
        {0xAC00, 0xD7AF, QStringLiteral("Hangul Syllables")},
        {0xD800, 0xDB7F, QStringLiteral("High Surrogates")},
        {0xDB80, 0xDBFF, QStringLiteral("High Private Use Surrogates")},
        {0xDC00, 0xDFFF, QStringLiteral("Low Surrogates")},
        {0xE000, 0xF8FF, QStringLiteral("Private Use Area")},
        {0xF900, 0xFAFF, QStringLiteral("CJK Compatibility Ideographs")},
        {0xFB00, 0xFB4F, QStringLiteral("Alphabetic Presentation Forms")},
        {0xFB50, 0xFDFF, QStringLiteral("Arabic Presentation Forms-A")},
        {0xFE00, 0xFE0F, QStringLiteral("Variation Selectors")},
        {0xFE10, 0xFE1F, QStringLiteral("Vertical Forms")},
        {0xFE20, 0xFE2F, QStringLiteral("Combining Half Marks")},
        {0xFE30, 0xFE4F, QStringLiteral("CJK Compatibility Forms")},
        {0xFE50, 0xFE6F, QStringLiteral("Small Form Variants")},
        {0xFE70, 0xFEFF, QStringLiteral("Arabic Presentation Forms-B")},
        {0xFF00, 0xFFEF, QStringLiteral("Halfwidth and Fullwidth Forms")},
        {0xFFF0, 0xFFFF, QStringLiteral("Specials")},
    };
    return blocks;
}

QString InsertableCharacter(int code)
{
    if (code < 0 || code > 0xFFFF)
        return {};
    // A lone surrogate or a noncharacter makes a text that XML and GEDCOM
    // readers reject.
    if ((code >= 0xD800 && code <= 0xDFFF) || code == 0xFFFE || code == 0xFFFF)
        return {};
    return QString(QChar(char16_t(code)));
}

SymbolTableModel::SymbolTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void SymbolTableModel::setBlock(int poczatek, int koniec)
{
    beginResetModel();
    m_poczatek = poczatek;
    m_koniec = koniec;
    endResetModel();
}

int SymbolTableModel::codeAt(int row, int column) const
{
    if (row < 0 || column < 0 || column >= kSymbolColumns)
        return -1;
    const int code = m_poczatek + row * kSymbolColumns + column;
    return code <= m_koniec ? code : -1;
}

QString SymbolTableModel::characterAt(int row, int column) const
{
    return InsertableCharacter(codeAt(row, column));
}

int SymbolTableModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return (m_koniec - m_poczatek + 1 + kSymbolColumns - 1) / kSymbolColumns;
}

int SymbolTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kSymbolColumns;
}

QVariant SymbolTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int code = codeAt(index.row(), index.column());
    if (role == Qt::DisplayRole)
        return code < 0 ? QString() : QString(QChar(char16_t(code)));
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}
