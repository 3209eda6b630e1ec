/*
 * Turns a report tree into one RTF byte string. WriteReportRtf first lets Writer walk the blocks
 * into its body, and that walk hands out font and colour numbers as runs, borders and cell
 * backgrounds ask for them. The font and colour tables stand before the body in the output but are
 * built after it, so the walk has to finish first. Tables call back into the block walk for the
 * content of their cells, one depth deeper, which is how nested tables arise. The header and
 * footer blocks are fixed templates with a placeholder and share no state with Writer.
 */
#include "reports/RtfWriter.h"

#include "reports/ReportLayout.h"

#include <QHash>
#include <QStringEncoder>

#include <cmath>

namespace {

// RTF measures in twips, 1440 to the inch, so a pixel at 96 per inch is 15 and a point is 20.
constexpr int kTwipsPerPixel = 15;
constexpr int kTwipsPerPoint = 20;

// ASCII control characters of RTF and everything outside ASCII.
void appendEscaped(QByteArray& out, const QString& text, const char* fallback)
{
    // The space after \line and \tab ends the control word, so the text behind it can't be read as
    // part of it. Carriage returns are dropped with the other control characters, so \r\n yields
    // one \line.
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += static_cast<char>(u);
        } else if (u == '\n' || u == QChar::LineSeparator) {
            out += "\\line ";
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u < 0x20) {
            continue;
        } else if (u < 0x80) {
            out += static_cast<char>(u);
        } else {
            // \u takes a signed 16-bit number.
            out += "\\u" + QByteArray::number(static_cast<int>(static_cast<int16_t>(u))) + fallback;
        }
    }
}

class Writer
{
public:
    // Tahoma takes font number 0, which \deff0 in the document header refers to, and black takes
    // colour 1.
    Writer()
    {
        font(QStringLiteral("Tahoma"));
        colour(0x000000);
    }

    QByteArray body;

    int font(const QString& name)
    {
        auto it = m_fonts.find(name);
        if (it != m_fonts.end())
            return *it;
        const int n = static_cast<int>(m_fontOrder.size());
        m_fontOrder.append(name);
        m_fonts.insert(name, n);
        return n;
    }

    int colour(int rgb)
    {
        auto it = m_colours.find(rgb);
        if (it != m_colours.end())
            return *it;
        m_colourOrder.append(rgb);
        // Taken after the append, so numbering starts at 1: black has 1 from the constructor and
        // the next new colour gets 2.
        const int n = static_cast<int>(m_colourOrder.size()); // index 0 is "auto"
        m_colours.insert(rgb, n);
        return n;
    }

    QByteArray tables() const
    {
        QByteArray out = "{\\fonttbl";
        for (int i = 0; i < m_fontOrder.size(); ++i) {
            out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset238 ";
            appendEscaped(out, m_fontOrder[i], "?");
            out += ";}";
        }
        // The lone semicolon is the empty entry 0, the automatic colour. Without it the colour
        // numbers in the body would point one entry too far.
        out += "}\r\n{\\colortbl;";
        // Colours are packed as 0xRRGGBB: 0xFF8000 gives \red255\green128\blue0.
        for (int rgb : m_colourOrder)
            out += "\\red" + QByteArray::number((rgb >> 16) & 0xFF) + "\\green" +
                   QByteArray::number((rgb >> 8) & 0xFF) + "\\blue" + QByteArray::number(rgb & 0xFF) + ";";
        out += "}\r\n";
        return out;
    }

    // width is the room in points at this level, and depth is the table nesting, 0 outside tables.
    // In a cell the last block closes with the cell mark instead of \par.
    void blocks(const std::vector<ReportBlock>& list, int depth, double width, bool inCell)
    {
        for (size_t i = 0; i < list.size(); ++i) {
            const ReportBlock& b = list[i];
            const bool last = inCell && i + 1 == list.size();
            if (b.pageBreakBefore && depth == 0)
                body += "\\page\r\n";
            switch (b.kind) {
            case ReportBlock::Paragraph:
                paragraph(b, depth, last);
                break;
            case ReportBlock::Picture:
                picture(b, depth, width, last);
                break;
            case ReportBlock::Table:
                table(b.asTable(), depth + 1, width);
                // A nested table can't carry the mark of the cell around it, so when it comes last
                // an empty paragraph of the outer depth closes that cell.
                if (last)
                    endCellParagraph(depth);
                break;
            }
        }
        // An empty cell still needs its mark, or the marks would no longer match the \cellx
        // entries of the row.
        if (inCell && list.empty())
            endCellParagraph(depth);
    }

private:
    void paragraphStart(int paraStyle, int depth)
    {
        const ReportParaStyle& ps = ReportStyles::para(paraStyle);
        body += "\\pard\\plain";
        if (depth > 0)
            body += "\\intbl\\itap" + QByteArray::number(depth);
        switch (ps.align) {
        case ReportParaStyle::Center:
            body += "\\qc";
            break;
        case ReportParaStyle::Right:
            body += "\\qr";
            break;
        case ReportParaStyle::Justify:
            body += "\\qj";
            break;
        default:
            body += "\\ql";
            break;
        }
        if (ps.leftIndent)
            body += "\\li" + QByteArray::number(ps.leftIndent * kTwipsPerPixel);
        if (ps.rightIndent)
            body += "\\ri" + QByteArray::number(ps.rightIndent * kTwipsPerPixel);
        if (ps.firstIndent)
            body += "\\fi" + QByteArray::number(ps.firstIndent * kTwipsPerPixel);
        if (ps.spaceBefore)
            body += "\\sb" + QByteArray::number(ps.spaceBefore * kTwipsPerPixel);
        if (ps.spaceAfter)
            body += "\\sa" + QByteArray::number(ps.spaceAfter * kTwipsPerPixel);
        if (ps.keepTogether)
            body += "\\keep";
        if (ps.keepWithNext)
            body += "\\keepn";
        if (ps.bottomBorderColour != kNoColour)
            body += "\\brdrb\\brdrs\\brdrw15\\brdrcf" + QByteArray::number(colour(ps.bottomBorderColour));
        body += ' ';
    }

    void paragraphEnd(int depth, bool lastInCell)
    {
        if (lastInCell)
            body += depth > 1 ? "\\nestcell\r\n" : "\\cell\r\n";
        else
            body += "\\par\r\n";
    }

    void endCellParagraph(int depth)
    {
        body += "\\pard\\plain\\intbl\\itap" + QByteArray::number(depth) + ' ';
        paragraphEnd(depth, true);
    }

    // A run overrides its style only where it sets something: an empty font, a size of 0 or less,
    // kNoColour and a negative flag fall back to the style. A flag of 0 switches off what the
    // style has on.
    void paragraph(const ReportBlock& b, int depth, bool lastInCell)
    {
        paragraphStart(b.paraStyle, depth);
        for (const ReportRun& r : b.runs) {
            const ReportTextStyle& st = ReportStyles::text(r.style);
            const QString family = r.font.isEmpty() ? QString::fromLatin1(st.font) : r.font;
            const double size = r.size > 0 ? r.size : st.size;
            const int c = r.colour != kNoColour ? r.colour : st.colour;
            // \fs counts half points, so 10.5 points becomes \fs21. The braces confine the
            // formatting to the run, so nothing is switched off afterwards.
            body += "{\\f" + QByteArray::number(font(family)) + "\\fs" + QByteArray::number(qRound(size * 2));
            if (r.bold < 0 ? st.bold : r.bold == 1)
                body += "\\b";
            if (r.italic < 0 ? st.italic : r.italic == 1)
                body += "\\i";
            if (r.underline < 0 ? st.underline : r.underline == 1)
                body += "\\ul";
            if (st.superscript)
                body += "\\super";
            if (c != kNoColour)
                body += "\\cf" + QByteArray::number(colour(c));
            body += ' ';
            appendEscaped(body, r.text, "?");
            body += '}';
        }
        paragraphEnd(depth, lastInCell);
    }

    void picture(const ReportBlock& b, int depth, double width, bool lastInCell)
    {
        paragraphStart(b.paraStyle, depth);
        const QByteArray& bytes = b.picture.jpeg;
        // The jpeg field may hold PNG data as well, so the signature decides which type is
        // written.
        const bool png = bytes.startsWith("\x89PNG");
        // Shrinks but never enlarges: a picture 600 points wide in a 450-point space gets 0.75 and
        // a \picwgoal of 9000 twips. The inner max keeps a width of zero from dividing by zero.
        const double scale = std::min(1.0, width / std::max(1.0, b.picture.width * kPointsPerPixel));
        const int w = qRound(b.picture.width * kPointsPerPixel * scale * kTwipsPerPoint);
        const int h = qRound(b.picture.height * kPointsPerPixel * scale * kTwipsPerPoint);
        body += "{\\pict";
        body += png ? "\\pngblip" : "\\jpegblip";
        body += "\\picw" + QByteArray::number(b.picture.width) + "\\pich" + QByteArray::number(b.picture.height) +
                "\\picwgoal" + QByteArray::number(w) + "\\pichgoal" + QByteArray::number(h) + "\r\n";
        const QByteArray hex = bytes.toHex();
        for (qsizetype i = 0; i < hex.size(); i += 128)
            body += hex.mid(i, 128) + "\r\n";
        body += '}';
        paragraphEnd(depth, lastInCell);
    }

    // colX holds the column edges in points, one more than there are columns. table() walks the
    // cells by the same rules, and the two must stay in step, because each \cellx written here
    // needs one cell mark there.
    QByteArray rowDefinition(const ReportTable& t, int row, const std::vector<double>& colX, bool heading)
    {
        QByteArray def = "\\trowd\\trgaph" + QByteArray::number(t.cellPadding * kTwipsPerPixel) + "\\trleft0";
        if (heading)
            def += "\\trhdr";
        const int cols = static_cast<int>(colX.size()) - 1;
        const auto& cells = t.rows[row].cells;
        const QByteArray side = t.cellBorderWidth > 0
                                    ? "\\brdrs\\brdrw" + QByteArray::number(t.cellBorderWidth * kTwipsPerPixel) +
                                          "\\brdrcf" + QByteArray::number(colour(t.borderColour))
                                    : QByteArray("\\brdrnone");
        for (int c = 0; c < cols;) {
            // A row may be shorter than the table; its missing cells are still defined, one column
            // wide.
            const ReportCell* cell = c < static_cast<int>(cells.size()) ? &cells[c] : nullptr;
            int span = 1;
            if (cell && cell->covered) {
                // Under a merge from above: a continuation cell; from the left: skipped.
                const ReportCell* owner = nullptr;
                // The owner is the nearest uncovered cell above whose span reaches this row. With
                // rowSpan 3 in row 1, row 3 passes since 3 > 2, while row 4 does not, as 3 > 3 is
                // false.
                for (int r = row - 1; r >= 0 && !owner; --r)
                    if (c < static_cast<int>(t.rows[r].cells.size()) && !t.rows[r].cells[c].covered &&
                        t.rows[r].cells[c].rowSpan > row - r)
                        owner = &t.rows[r].cells[c];
                if (!owner) {
                    ++c;
                    continue;
                }
                span = std::max(1, owner->colSpan);
                def += "\\clvmrg";
            } else if (cell) {
                span = std::max(1, cell->colSpan);
                if (cell->rowSpan > 1)
                    def += "\\clvmgf";
                if (cell->valign == ReportCell::Middle)
                    def += "\\clvertalc";
                else if (cell->valign == ReportCell::Bottom)
                    def += "\\clvertalb";
                const int bg = cell->background != kNoColour ? cell->background : t.background;
                if (bg != kNoColour)
                    def += "\\clcbpat" + QByteArray::number(colour(bg));
            }
            // Keeps c + span inside colX when a cell claims more columns than are left.
            span = std::min(span, cols - c);
            const QByteArray top = cell && cell->topRule && t.cellBorderWidth <= 0
                                       ? "\\brdrs\\brdrw" + QByteArray::number(kTwipsPerPixel) + "\\brdrcf" +
                                             QByteArray::number(colour(t.borderColour))
                                       : side;
            def += "\\clbrdrt" + top + "\\clbrdrl" + side + "\\clbrdrb" + side + "\\clbrdrr" + side;
            // The right edge counts from the start of the row, not of the cell: with colX 0, 100,
            // 250 a first cell spanning both columns gets \cellx5000.
            def += "\\cellx" + QByteArray::number(qRound(colX[c + span] * kTwipsPerPoint));
            c += span;
        }
        return def;
    }

    void table(const ReportTable& t, int depth, double width)
    {
        const std::vector<double> widths = ReportColumnWidths(t, width);
        std::vector<double> colX{0};
        for (double w : widths)
            colX.push_back(colX.back() + w);
        const int cols = static_cast<int>(widths.size());
        for (int r = 0; r < static_cast<int>(t.rows.size()); ++r) {
            const QByteArray def = rowDefinition(t, r, colX, r < t.headingRows);
            if (depth == 1)
                body += def + "\r\n";
            const auto& cells = t.rows[r].cells;
            for (int c = 0; c < cols;) {
                const ReportCell* cell = c < static_cast<int>(cells.size()) ? &cells[c] : nullptr;
                if (cell && cell->covered) {
                    bool fromAbove = false;
                    int span = 1;
                    for (int k = r - 1; k >= 0 && !fromAbove; --k)
                        if (c < static_cast<int>(t.rows[k].cells.size()) && !t.rows[k].cells[c].covered &&
                            t.rows[k].cells[c].rowSpan > r - k) {
                            fromAbove = true;
                            span = std::max(1, t.rows[k].cells[c].colSpan);
                        }
                    // A cell merged from above has no content here but still takes a mark for its
                    // \clvmrg entry.
                    if (fromAbove)
                        endCellParagraph(depth);
                    c += fromAbove ? span : 1;
                    continue;
                }
                const int span = cell ? std::min(std::max(1, cell->colSpan), cols - c) : 1;
                const double inner = std::max(1.0, colX[c + span] - colX[c] - 2 * t.cellPadding * kPointsPerPixel);
                if (cell)
                    blocks(cell->blocks, depth, inner, true);
                else
                    endCellParagraph(depth);
                c += span;
            }
            // The outermost table has written its definition before the cells and now ends the
            // row. A nested row carries the definition behind its cells, and readers that don't
            // know nested tables take the \nonesttables paragraph instead.
            if (depth == 1)
                body += "\\row\r\n";
            else
                body += "{\\*\\nesttableprops" + def + "\\nestrow}{\\nonesttables\\par}\r\n";
        }
        body += "\\pard\\plain\r\n";
    }

    // The hashes find the number of a known entry; the lists keep the numbering order that
    // tables() writes, so their entries must not move.
    QHash<QString, int> m_fonts;
    QStringList m_fontOrder;
    QHash<int, int> m_colours;
    QList<int> m_colourOrder;
};

} // namespace

QByteArray RtfEscapePolish(const QString& text)
{
    static const QString polish = QStringLiteral("ĄąĆćĘęŁłŃńÓóŚśŹźŻż");
    QByteArray out;
    QStringEncoder ansi("windows-1250");
    for (const QChar ch : text) {
        if (polish.contains(ch)) {
            out += "\\u" + QByteArray::number(ch.unicode()) + 'G';
        } else if (ch == QLatin1Char('\\') || ch == QLatin1Char('{') || ch == QLatin1Char('}')) {
            out += '\\';
            out += ch.toLatin1();
        } else if (ch.unicode() < 0x80) {
            out += ch.toLatin1();
        } else {
            const QByteArray enc = ansi.encode(QString(ch));
            // The encoder answers ? for a character that windows-1250 lacks. A real question mark
            // never gets here, as ASCII was handled above.
            if (enc.size() == 1 && enc != "?")
                out += "\\'" + enc.toHex();
            else
                out += "\\u" + QByteArray::number(static_cast<int>(static_cast<int16_t>(ch.unicode()))) + '?';
        }
    }
    return out;
}

QByteArray RtfHeaderBlock(const QString& text)
{
    const QByteArrayList lines = {
        "{\\headerr \\ltrpar \\pard\\plain \\ltrpar\\s15\\qr \\li0\\ri0",
        "\\brdrb\\brdrs\\brdrw10\\brsp20 \\tqc\\tx4536\\tqr\\tx9072\\wrapdefault\\aspalpha\\aspnum\\faauto\\adjustright"
        "\\rin0\\lin0\\itap0 \\rtlch\\fcs1 \\af0\\afs24\\alang1025 \\ltrch\\fcs0 \\fs24\\lang1045\\langfe1045",
        "{\\rtlch\\fcs1 \\af0 \\ltrch\\fcs0 #NAZWA#}{\\rtlch\\fcs1 \\af0 \\ltrch\\fcs0 \\par }}",
    };
    QByteArray block = lines.join("\r\n");
    // Escaped before it goes in, so a brace in the text can't close a group of the template.
    block.replace("#NAZWA#", RtfEscapePolish(text));
    return block;
}

// The row properties stand twice, before the cells and again in the group that ends with \row, and
// both copies must agree. The widths follow from the edges: 6570 + 108 is 6678, and 9438 - 6570 is
// 2868.
QByteArray RtfFooterBlock(const QString& text)
{
    const QByteArrayList lines = {
        "{\\footerr \\ltrpar \\pard\\plain \\ltrpar",
        "\\trowd \\irow0\\irowband0\\lastrow \\ltrrow\\ts11\\trgaph70\\trleft-108\\trftsWidth1\\trftsWidthB3"
        "\\trftsWidthA3\\trpaddl70\\trpaddr70\\trpaddfl3\\trpaddfr3",
        "\\clvertalt\\clbrdrt\\brdrs\\brdrw10 \\clbrdrl\\brdrnone \\clbrdrb\\brdrnone \\clbrdrr\\brdrnone "
        "\\cltxlrtb\\clftsWidth3\\clwWidth6678 \\cellx6570",
        "\\clvertalt\\clbrdrt\\brdrs\\brdrw10 \\clbrdrl\\brdrnone \\clbrdrb\\brdrnone \\clbrdrr\\brdrnone "
        "\\cltxlrtb\\clftsWidth3\\clwWidth2868 \\cellx9438",
        "\\pard\\plain \\ltrpar\\ql \\li0\\ri0\\widctlpar\\intbl\\wrapdefault\\aspalpha\\aspnum\\faauto\\adjustright"
        "\\rin0\\lin0 \\fs20\\lang1045\\langfe1045 {#STOPKA#}\\cell",
        "\\pard\\plain \\ltrpar\\qr \\li0\\ri0\\widctlpar\\intbl\\wrapdefault\\aspalpha\\aspnum\\faauto\\adjustright"
        "\\rin0\\lin0 \\fs20\\lang1045\\langfe1045 {Strona: }{\\field{\\*\\fldinst { PAGE }}{\\fldrslt {1}}}{/}"
        "{\\field{\\*\\fldinst { NUMPAGES }}{\\fldrslt {1}}}\\cell",
        "\\pard\\plain \\ltrpar\\intbl {\\trowd \\irow0\\irowband0\\lastrow \\ltrrow\\trgaph70\\trleft-108"
        "\\clvertalt\\clbrdrt\\brdrs\\brdrw10 \\clbrdrl\\brdrnone \\clbrdrb\\brdrnone \\clbrdrr\\brdrnone "
        "\\cltxlrtb\\clftsWidth3\\clwWidth6678 \\cellx6570\\clvertalt\\clbrdrt\\brdrs\\brdrw10 \\clbrdrl\\brdrnone "
        "\\clbrdrb\\brdrnone \\clbrdrr\\brdrnone \\cltxlrtb\\clftsWidth3\\clwWidth2868 \\cellx9438\\row }",
        "\\pard\\plain \\ltrpar\\ql \\li0\\ri0\\widctlpar\\wrapdefault\\aspalpha\\aspnum\\faauto\\adjustright"
        "\\rin0\\lin0\\itap0 \\fs20 {\\par }}",
    };
    QByteArray block = lines.join("\r\n");
    block.replace("#STOPKA#", RtfEscapePolish(text));
    return block;
}

QByteArray WriteReportRtf(const ReportDocument& document, const RtfPageBlocks& pageBlocks)
{
    const ReportPageSetup setup = ReportPageSetup::a4(document.landscape);
    Writer w;
    w.blocks(document.blocks, 0, setup.contentRect().width(), false);
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1\r\n";
    out += w.tables();
    // Points to twips, rounded: 595.28 points become 11906.
    const auto tw = [](double pt) { return QByteArray::number(qRound(pt * kTwipsPerPoint)); };
    out += "\\paperw" + tw(setup.width) + "\\paperh" + tw(setup.height) + "\\margl" + tw(setup.left) + "\\margr" +
           tw(setup.right) + "\\margt" + tw(setup.top) + "\\margb" + tw(setup.bottom);
    if (document.landscape)
        out += "\\landscape";
    out += "\r\n";
    // Only a null string leaves the block out; an empty one still writes the rule and the page
    // numbers.
    if (!pageBlocks.footer.isNull())
        out += RtfFooterBlock(pageBlocks.footer) + "\r\n";
    if (!pageBlocks.header.isNull())
        out += RtfHeaderBlock(pageBlocks.header) + "\r\n";
    out += w.body;
    out += "}\r\n";
    return out;
}
