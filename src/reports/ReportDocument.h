#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// The report canvas as a document tree. Report bodies append paragraphs,
// tables, pictures and page breaks naming the canvas's text and paragraph
// styles by index; the paginator (ReportLayout), the RTF writer and the HTML
// writer walk the same tree, so a report looks alike on screen, on paper, in
// PDF and in RTF. No Qt GUI type appears here: the tree is plain data.

// Colours are 0xRRGGBB; kNoColour leaves the default (window text, no fill).
constexpr int kNoColour = -1;

// One text style of the canvas style sheet.
struct ReportTextStyle
{
    const char* name;
    const char* font;
    int size; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool superscript = false;
    int colour = kNoColour;
};

// One paragraph style. Indents and spacing are in the canvas's pixels
// (1/96 inch), as the styles were designed.
struct ReportParaStyle
{
    enum Align { Left, Center, Right, Justify };
    const char* name;
    Align align = Left;
    int spaceBefore = 0;
    int spaceAfter = 0;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;
    bool keepTogether = false;
    bool keepWithNext = false;
    int bottomBorderColour = kNoColour; // a single bottom rule in this colour
};

namespace ReportStyles {
constexpr int kTextStyleCount = 19;
constexpr int kParaStyleCount = 20;
// The style at an index; an index outside the sheet gives style 0.
const ReportTextStyle& text(int index);
const ReportParaStyle& para(int index);
} // namespace ReportStyles

// A run of text in one text style. A run may carry its own font, size and
// colour (rich text brought in from a file); otherwise the style decides.
struct ReportRun
{
    QString text;
    int style = 0;
    QString font;    // empty: the style's
    double size = 0; // 0: the style's
    int colour = kNoColour;
    int bold = -1; // -1 the style's, 0 off, 1 on
    int italic = -1;
    int underline = -1;
    QString link; // hypertext target, kept as the item's tag
};

struct ReportBlock;

// One table cell: a small document of its own.
struct ReportCell
{
    std::vector<ReportBlock> blocks;
    int colSpan = 1;      // merged to the right
    int rowSpan = 1;      // merged downwards
    bool covered = false; // hidden under a merged neighbour
    int background = kNoColour;
    enum VAlign { Top, Middle, Bottom } valign = Top;
    int bestWidth = 0; // pixels; 0: none
    // A rule along the cell's top edge in the table's border colour, drawn
    // also where the table's cells show no borders (a rule between rows).
    bool topRule = false;
};

struct ReportRow
{
    std::vector<ReportCell> cells;
};

struct ReportTable
{
    std::vector<ReportRow> rows;
    int headingRows = 0;     // the first rows, repeated at the top of every page
    int borderWidth = 1;     // pixels of the outer border; 0 none
    int cellBorderWidth = 1; // pixels of the cell borders; 0 none
    int borderColour = 0x000000;
    int cellPadding = 2; // pixels
    int cellSpacing = 0; // pixels
    int background = kNoColour;
    int widthPercent = 100; // of the width it sits in

    int columnCount() const;
    // The cell at a row and column, added when missing.
    ReportCell& cell(int row, int column);
    // Merges the rectangle starting at (row, column) into that cell.
    void merge(int row, int column, int rowSpan, int colSpan);
};

struct ReportPicture
{
    QByteArray jpeg; // the picture's bytes (JPEG, or any format Qt reads)
    int width = 0;   // display size in pixels (1/96 inch)
    int height = 0;
};

struct ReportBlock
{
    enum Kind { Paragraph, Table, Picture };
    Kind kind = Paragraph;
    bool pageBreakBefore = false;
    // Paragraph
    int paraStyle = 0;
    std::vector<ReportRun> runs;
    // Table
    std::vector<ReportTable> table; // one element when kind is Table (keeps the type complete)
    // Picture (shown in a paragraph of its own, in the paragraph style)
    ReportPicture picture;

    ReportTable& asTable() { return table.front(); }
    const ReportTable& asTable() const { return table.front(); }
    QString plainText() const;
};

// The canvas document, and the list of blocks a table cell holds.
class ReportDocument
{
public:
    bool landscape = false;
    std::vector<ReportBlock> blocks;

    void clear() { blocks.clear(); }
    bool isEmpty() const { return blocks.empty(); }

    // The rich-text component's operations that bodies use.
    ReportBlock& AddNL(const QString& text, int textStyle, int paraStyle);
    // Text with one paragraph style for the first line and another for the
    // lines that follow (lines split at line breaks).
    void AddTextNL(const QString& text, int textStyle, int firstParaStyle, int otherParaStyle);
    // Appends a run to the last paragraph (a new one in style 0 when none).
    void Add(const QString& text, int textStyle);
    ReportTable& AddTable(int rows, int columns);
    void AddPicture(const QByteArray& bytes, int width, int height, int paraStyle = 0);
    // Appends a block built apart (a table filled before it is known to be
    // wanted); a pending page break goes before it.
    ReportBlock& AddBlock(ReportBlock block);
    // The next block starts on a new page.
    void PageBreak();
    // A rich-text piece (UTF-8 HTML of the rich-text component), taken into
    // the tree block by block.
    void InsertRichText(const QString& html);
    int LineCount() const;

    // Appends to a cell the way a body appends to the document.
    static ReportBlock& addParagraph(std::vector<ReportBlock>& into, const QString& text, int textStyle, int paraStyle);

private:
    bool m_pendingBreak = false;
};
