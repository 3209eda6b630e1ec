/*
 * Turns a report document into XHTML text whose styles are all written inline, so the result needs
 * no style sheet. Both public writers run a Writer over the document's blocks; one returns the
 * bare fragment, the other wraps it in a full page. The Writer appends to a single string in
 * document order and calls itself for the blocks inside table cells, so tables may nest. Text,
 * links and font names pass through EscapeHtml before they are added. Pictures are embedded as
 * base64 data, which leaves no separate files to ship.
 */
#include "reports/HtmlWriter.h"

#include "reports/ReportLayout.h"

namespace {

// Keeps the low 24 bits and pads to six hex digits, so 255 gives "#0000ff". It knows nothing of
// kNoColour: any number comes out as a colour, -1 as "#ffffff", so an optional colour has to be
// tested before the call.
QString colourText(int rgb)
{
    return QStringLiteral("#%1").arg(rgb & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

class Writer
{
public:
    QString out;

    void blocks(const std::vector<ReportBlock>& list)
    {
        for (const ReportBlock& b : list) {
            // The break is an empty div of its own in front of the block, so it works alike for
            // paragraphs, pictures and tables.
            if (b.pageBreakBefore)
                out += QStringLiteral("<div style=\"page-break-before: always\"></div>\n");
            switch (b.kind) {
            case ReportBlock::Paragraph:
                paragraph(b);
                break;
            case ReportBlock::Picture:
                picture(b);
                break;
            case ReportBlock::Table:
                table(b.asTable());
                break;
            }
        }
    }

private:
    static QString paragraphStyle(int index)
    {
        const ReportParaStyle& ps = ReportStyles::para(index);
        // CSS reads four margins as top, right, bottom, left, which is why the right indent comes
        // second and the left one last.
        QString s = QStringLiteral("margin: %1px %2px %3px %4px;")
                        .arg(ps.spaceBefore)
                        .arg(ps.rightIndent)
                        .arg(ps.spaceAfter)
                        .arg(ps.leftIndent);
        switch (ps.align) {
        case ReportParaStyle::Center:
            s += QStringLiteral(" text-align: center;");
            break;
        case ReportParaStyle::Right:
            s += QStringLiteral(" text-align: right;");
            break;
        case ReportParaStyle::Justify:
            s += QStringLiteral(" text-align: justify;");
            break;
        default:
            break;
        }
        // Any value but zero is written, so a negative one gives a hanging first line.
        if (ps.firstIndent)
            s += QStringLiteral(" text-indent: %1px;").arg(ps.firstIndent);
        if (ps.bottomBorderColour != kNoColour)
            s += QStringLiteral(" border-bottom: 1px solid %1;").arg(colourText(ps.bottomBorderColour));
        if (ps.keepWithNext)
            s += QStringLiteral(" page-break-after: avoid;");
        return s;
    }

    void paragraph(const ReportBlock& b)
    {
        out += QStringLiteral("<p style=\"%1\">").arg(paragraphStyle(b.paraStyle));
        bool any = false;
        for (const ReportRun& r : b.runs) {
            if (r.text.isEmpty())
                continue;
            any = true;
            const ReportTextStyle& st = ReportStyles::text(r.style);
            const QString family = r.font.isEmpty() ? QString::fromLatin1(st.font) : r.font;
            QString style = QStringLiteral("font-family: '%1'; font-size: %2pt;")
                                .arg(EscapeHtml(family).remove(QLatin1Char('\'')))
                                .arg(r.size > 0 ? r.size : st.size);
            // Bold, italic and underline have three states in a run: negative takes the style's
            // setting, 1 turns it on and any other value turns it off, even if the style has it
            // on.
            if (r.bold < 0 ? st.bold : r.bold == 1)
                style += QStringLiteral(" font-weight: bold;");
            if (r.italic < 0 ? st.italic : r.italic == 1)
                style += QStringLiteral(" font-style: italic;");
            if (r.underline < 0 ? st.underline : r.underline == 1)
                style += QStringLiteral(" text-decoration: underline;");
            if (st.superscript)
                style += QStringLiteral(" vertical-align: super;");
            const int c = r.colour != kNoColour ? r.colour : st.colour;
            if (c != kNoColour)
                style += QStringLiteral(" color: %1;").arg(colourText(c));
            // Tabs line up a chapter's labels and values: kept as they are
            // when the page is read again, not folded into one blank.
            if (r.text.contains(QLatin1Char('\t')))
                style += QStringLiteral(" white-space: pre-wrap;");
            // Escaping must come before the line breaks are put in, or the new tags would be
            // escaped as well: "a<b", a newline and "c" become "a&lt;b<br/>c". The three-part arg
            // below fills its places in one pass, so a "%1" within the text stays as typed.
            QString text = EscapeHtml(r.text);
            text.replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
            if (!r.link.isEmpty())
                out += QStringLiteral("<a href=\"%1\" style=\"%2\">%3</a>").arg(EscapeHtml(r.link), style, text);
            else
                out += QStringLiteral("<span style=\"%1\">%2</span>").arg(style, text);
        }
        // A paragraph without text would collapse to no height; the hard blank keeps its line. It
        // is written as a number because XML does not know the name nbsp.
        if (!any)
            out += QStringLiteral("&#160;");
        out += QStringLiteral("</p>\n");
    }

    void picture(const ReportBlock& b)
    {
        const QByteArray& bytes = b.picture.jpeg;
        // The type is read from the first bytes, since the field named jpeg may also hold a PNG;
        // anything else is labelled JPEG.
        const QString mime = bytes.startsWith("\x89PNG") ? QStringLiteral("image/png") : QStringLiteral("image/jpeg");
        out +=
            QStringLiteral("<p style=\"%1\"><img src=\"data:%2;base64,%3\" width=\"%4\" height=\"%5\" alt=\"\"/></p>\n")
                .arg(paragraphStyle(b.paraStyle), mime, QString::fromLatin1(bytes.toBase64()))
                .arg(b.picture.width)
                .arg(b.picture.height);
    }

    void table(const ReportTable& t)
    {
        out += QStringLiteral("<table style=\"border-collapse: collapse; width: %1%;%2\">\n")
                   .arg(t.widthPercent)
                   .arg(t.background != kNoColour ? QStringLiteral(" background: %1;").arg(colourText(t.background))
                                                  : QString());
        // Only the number of widths is used here, as the limit on cells written per row; the
        // widths themselves are not, and a cell states its own bestWidth.
        const std::vector<double> widths = ReportColumnWidths(t, 1000);
        const int cols = static_cast<int>(widths.size());
        for (int r = 0; r < static_cast<int>(t.rows.size()); ++r) {
            const bool heading = r < t.headingRows;
            // With 1 heading row out of 3, row 0 opens thead and row 1 closes it and opens tbody.
            // With no heading rows, row 0 opens tbody directly and the second branch is never met.
            if (r == 0)
                out += heading ? QStringLiteral("<thead>\n") : QStringLiteral("<tbody>\n");
            else if (r == t.headingRows)
                out += QStringLiteral("</thead>\n<tbody>\n");
            out += QStringLiteral("<tr>");
            const auto& cells = t.rows[r].cells;
            for (int c = 0; c < static_cast<int>(cells.size()) && c < cols; ++c) {
                const ReportCell& cell = cells[c];
                // Its place is taken by the span of another cell; a td here would push the rest of
                // the row to the right.
                if (cell.covered)
                    continue;
                QString style = QStringLiteral("padding: %1px; vertical-align: %2;")
                                    .arg(t.cellPadding)
                                    .arg(cell.valign == ReportCell::Middle   ? QStringLiteral("middle")
                                         : cell.valign == ReportCell::Bottom ? QStringLiteral("bottom")
                                                                             : QStringLiteral("top"));
                // A full cell border wins over the single top rule, which is drawn only when the
                // table has no cell borders.
                if (t.cellBorderWidth > 0)
                    style += QStringLiteral(" border: %1px solid %2;")
                                 .arg(t.cellBorderWidth)
                                 .arg(colourText(t.borderColour));
                else if (cell.topRule)
                    style += QStringLiteral(" border-top: 1px solid %1;").arg(colourText(t.borderColour));
                if (cell.background != kNoColour)
                    style += QStringLiteral(" background: %1;").arg(colourText(cell.background));
                if (cell.bestWidth > 0)
                    style += QStringLiteral(" width: %1px;").arg(cell.bestWidth);
                out += QStringLiteral("<td style=\"%1\"").arg(style);
                if (cell.colSpan > 1)
                    out += QStringLiteral(" colspan=\"%1\"").arg(cell.colSpan);
                if (cell.rowSpan > 1)
                    out += QStringLiteral(" rowspan=\"%1\"").arg(cell.rowSpan);
                out += QLatin1Char('>');
                blocks(cell.blocks);
                out += QStringLiteral("</td>");
            }
            out += QStringLiteral("</tr>\n");
        }
        // Closes whichever section is open. If all rows are headings the switch to tbody never
        // happened, so thead is still open; a table without rows opened neither.
        if (!t.rows.empty())
            out += t.headingRows >= static_cast<int>(t.rows.size()) ? QStringLiteral("</thead>\n")
                                                                    : QStringLiteral("</tbody>\n");
        out += QStringLiteral("</table>\n");
    }
};

} // namespace

// Works character by character in one pass, so the ampersands it writes are not escaped again.
// Both quote marks are replaced too, which lets the result stand inside an attribute as well as in
// text.
QString EscapeHtml(const QString& text)
{
    QString out;
    out.reserve(text.size() + 16);
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case '&':
            out += QStringLiteral("&amp;");
            break;
        case '<':
            out += QStringLiteral("&lt;");
            break;
        case '>':
            out += QStringLiteral("&gt;");
            break;
        case '"':
            out += QStringLiteral("&quot;");
            break;
        case '\'':
            out += QStringLiteral("&#39;");
            break;
        // Newline and tab are kept because paragraph() handles them itself. A carriage return is
        // dropped, so a Windows line end leaves one newline and gives one break.
        default:
            // Characters XML does not allow are left out.
            if (ch.unicode() < 0x20 && ch != QLatin1Char('\n') && ch != QLatin1Char('\t'))
                break;
            out += ch;
        }
    }
    return out;
}

// Gives the blocks alone, without html or body tags, for placing in a page that already has them.
QString WriteReportHtmlBody(const ReportDocument& document)
{
    Writer w;
    w.blocks(document.blocks);
    return w.out;
}

QString WriteReportHtml(const ReportDocument& document, const QString& title)
{
    Writer w;
    w.blocks(document.blocks);
    // Title and body are filled in together in one pass, so a "%2" in the title is not taken for
    // the body's place. Only the title is escaped here, as the body is finished markup.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\">\n<head>\n"
                          "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"/>\n"
                          "<title>%1</title>\n</head>\n<body>\n%2</body>\n</html>\n")
        .arg(EscapeHtml(title), w.out);
}
