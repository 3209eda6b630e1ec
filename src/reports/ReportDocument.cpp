/*
 * Builds a report as a list of blocks and looks up the fixed style sheets that blocks and runs
 * name by index. A page break is not a block but a flag, which the next block added to the
 * document takes over and clears. A table can be filled after it is appended, through the
 * reference AddTable returns. A cell's own list is filled with addParagraph, which leaves the flag
 * alone.
 */
#include "reports/ReportDocument.h"

#include "reports/RichTextImport.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kGreyRule = 0xE4E4E4; // 15000804 as the styles store it: grey 228,228,228

// A style's position is its index, and runs store that index, so reordering entries would restyle
// existing reports. The flags are positional: bold, italic, underline, superscript, then colour.
const ReportTextStyle kTextStyles[ReportStyles::kTextStyleCount] = {
    {"Normal text", "Tahoma", 8},
    {"Heading", "Arial", 10, true, false, false, false, 0x0000FF},
    {"Subheading", "Arial", 10, true, false, false, false, 0x000080},
    {"Keywords", "Arial", 10, false, true, false, false, 0x800000},
    {"Jump 1", "Arial", 10, false, false, true, false, 0x008000},
    {"Jump 2", "Arial", 10, false, false, true, false, 0x008000},
    {"Naglowek", "Tahoma", 10, true},
    {"Podtekst", "Tahoma", 8, true},
    {"Normal10", "Tahoma", 10},
    {"TutulNaglowek", "Book Antiqua", 18},
    {"RP_TYTUL", "Segoe UI", 12, true},
    {"RP_NORMAL", "Segoe UI", 10},
    {"RP_PODTYTUL", "Segoe UI", 10},
    {"RP_NORMAL_BOLD", "Segoe UI", 10, true},
    {"RP_NORMAL_8", "Segoe UI", 8},
    {"RP_NORMAL_8_BOLD", "Segoe UI", 8, true},
    {"RP_NORMAL_SUB", "Segoe UI", 10, false, false, false, true},
    {"RP_INDEX_WPIS", "Tahoma", 6},
    {"RP_NORMAL_8_ITALIC", "Segoe UI", 8, false, true},
};

using A = ReportParaStyle;
// After the alignment come space before, space after, left, right and first-line indent, then the
// two keep flags. RaportJustifyOfset thus has a left indent of 30 and a first-line indent of 30.
const ReportParaStyle kParaStyles[ReportStyles::kParaStyleCount] = {
    {"Paragraph Style"},
    {"Centered", A::Center},
    {"Left", A::Left, 3, 3},
    {"Right", A::Right},
    {"Wyjustowany", A::Justify, 2, 2},
    {"WierszeTabeli", A::Left, 0, 0, 0, 0, 0, true, true},
    {"wyjustowanyPrzesuniety", A::Left, 3, 3, 40},
    {"RaportLeft", A::Left, 3, 3},
    {"RaportRight", A::Right, 3, 3},
    {"RaportJustify", A::Justify, 3, 3},
    {"RaportCenter", A::Center, 3, 3},
    {"RaportLeftOfset", A::Left, 0, 0, 30},
    {"RaportJustifyOfset", A::Justify, 0, 0, 30, 0, 30},
    {"RaportLeft_Podtytul", A::Left, 15, 5, 0, 0, 0, false, false, kGreyRule},
    {"RaportLeftOfsetDouble", A::Left, 0, 0, 60},
    {"RaportTabelaLeftPadding", A::Left, 0, 0, 2, 2},
    {"QUIZ_LEFT_KEEP", A::Left, 10, 3, 0, 0, 0, false, true},
    {"WierszeTabeliJustify", A::Justify, 0, 0, 0, 0, 0, true, true},
    {"ParaDown", A::Left, 30},
    {"RaportLeft_Keep", A::Left, 10, 3, 0, 0, 0, false, true, kGreyRule},
};

} // namespace

const ReportTextStyle& ReportStyles::text(int index)
{
    return kTextStyles[(index >= 0 && index < kTextStyleCount) ? index : 0];
}

const ReportParaStyle& ReportStyles::para(int index)
{
    return kParaStyles[(index >= 0 && index < kParaStyleCount) ? index : 0];
}

// Rows may differ in length, so the widest one counts: rows of 2 and 5 cells give 5, and no rows
// give 0.
int ReportTable::columnCount() const
{
    int n = 0;
    for (const ReportRow& r : rows)
        n = std::max(n, static_cast<int>(r.cells.size()));
    return n;
}

// Widens only the row asked for: cell(2, 3) on an empty table makes three rows, the first two
// without cells and the last with four. Growing a row later can invalidate references to its
// cells.
ReportCell& ReportTable::cell(int row, int column)
{
    if (row >= static_cast<int>(rows.size()))
        rows.resize(row + 1);
    auto& cells = rows[row].cells;
    if (column >= static_cast<int>(cells.size()))
        cells.resize(column + 1);
    return cells[column];
}

// merge(1, 0, 2, 3) spans six cells: (1, 0) stays visible and the other five are marked covered,
// their contents left in place.
void ReportTable::merge(int row, int column, int rowSpan, int colSpan)
{
    rowSpan = std::max(1, rowSpan);
    colSpan = std::max(1, colSpan);
    for (int r = row; r < row + rowSpan; ++r)
        for (int c = column; c < column + colSpan; ++c)
            cell(r, c).covered = !(r == row && c == column);
    // Taken only after the loop, because cell() may have reallocated the row while the loop was
    // adding cells.
    ReportCell& first = cell(row, column);
    first.rowSpan = rowSpan;
    first.colSpan = colSpan;
}

QString ReportBlock::plainText() const
{
    QString s;
    for (const ReportRun& r : runs)
        s += r.text;
    return s;
}

ReportBlock& ReportDocument::addParagraph(std::vector<ReportBlock>& into, const QString& text, int textStyle,
                                          int paraStyle)
{
    ReportBlock b;
    b.kind = ReportBlock::Paragraph;
    b.paraStyle = paraStyle;
    ReportRun run;
    run.text = text;
    run.style = textStyle;
    b.runs.push_back(std::move(run));
    into.push_back(std::move(b));
    return into.back();
}

ReportBlock& ReportDocument::AddNL(const QString& text, int textStyle, int paraStyle)
{
    ReportBlock& b = addParagraph(blocks, text, textStyle, paraStyle);
    b.pageBreakBefore = std::exchange(m_pendingBreak, false);
    return b;
}

void ReportDocument::AddTextNL(const QString& text, int textStyle, int firstParaStyle, int otherParaStyle)
{
    QString t = text;
    // Done before the split, or lines would keep a trailing carriage return. A text of two lines
    // that ends in a line break gives three paragraphs, the last one empty.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = t.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i)
        AddNL(lines[i], textStyle, i == 0 ? firstParaStyle : otherParaStyle);
}

void ReportDocument::Add(const QString& text, int textStyle)
{
    // A pending break needs a block to carry it, so the run then starts a new paragraph instead of
    // joining the last one.
    if (blocks.empty() || blocks.back().kind != ReportBlock::Paragraph || m_pendingBreak) {
        AddNL(text, textStyle, 0);
        return;
    }
    ReportRun run;
    run.text = text;
    run.style = textStyle;
    blocks.back().runs.push_back(std::move(run));
}

ReportTable& ReportDocument::AddTable(int rows, int columns)
{
    ReportBlock b;
    b.kind = ReportBlock::Table;
    b.pageBreakBefore = std::exchange(m_pendingBreak, false);
    b.table.emplace_back();
    ReportTable& t = b.table.front();
    t.rows.resize(std::max(0, rows));
    for (ReportRow& r : t.rows)
        r.cells.resize(std::max(0, columns));
    blocks.push_back(std::move(b));
    return blocks.back().asTable();
}

void ReportDocument::AddPicture(const QByteArray& bytes, int width, int height, int paraStyle)
{
    ReportBlock b;
    b.kind = ReportBlock::Picture;
    b.pageBreakBefore = std::exchange(m_pendingBreak, false);
    b.paraStyle = paraStyle;
    b.picture = ReportPicture{bytes, width, height};
    blocks.push_back(std::move(b));
}

ReportBlock& ReportDocument::AddBlock(ReportBlock block)
{
    // The exchange stands on the left of the "or" so that the flag is cleared even when the block
    // has its own break; otherwise the following block would start a new page too.
    block.pageBreakBefore = std::exchange(m_pendingBreak, false) || block.pageBreakBefore;
    blocks.push_back(std::move(block));
    return blocks.back();
}

void ReportDocument::PageBreak()
{
    m_pendingBreak = true;
}

void ReportDocument::InsertRichText(const QString& html)
{
    std::vector<ReportBlock> imported = ImportRichText(html);
    // An empty import leaves a pending break waiting for the next block.
    if (imported.empty())
        return;
    imported.front().pageBreakBefore = std::exchange(m_pendingBreak, false) || imported.front().pageBreakBefore;
    for (ReportBlock& b : imported)
        blocks.push_back(std::move(b));
}

int ReportDocument::LineCount() const
{
    return static_cast<int>(blocks.size());
}
