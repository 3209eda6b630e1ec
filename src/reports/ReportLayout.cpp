/*
 * Turns a report document into pages of positioned items and paints those pages, measuring in
 * points. The document is cut at page breaks into pieces; the layout threads, and a thread waiting
 * for a page, take one piece after another, run it through a Flow of its own and join finished
 * pieces in document order. Flow measures paragraphs with shape() and tables with measureTable(),
 * which lays out cell contents through flowUnpaged(). The resulting items point back into the
 * document's blocks, so painting shapes the text again, with the painting thread's own fonts.
 * Finished pages are shared under Work's mutex, and the destructor waits for the helpers before
 * that state goes.
 */
#include "reports/ReportLayout.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <limits>
#include <mutex>
#include <numeric>
#include <stdexcept>
#include <thread>

namespace {

// ---- fonts ------------------------------------------------------------------

// Fonts are sized in pixels of the layout's unit (one point), so the same
// font measures alike whatever device paints it: the painter's transform
// alone maps points to the device.
struct FontEntry
{
    QFont font;
    QFontMetricsF metrics;
};

// Each thread keeps fonts of its own: a font measured or drawn in one thread
// must not be shared with another (its engines live in the thread's font
// cache). The entries are never freed: the threads that lay reports out are
// few and live as long as the program (LayoutThreads).
struct FontCache
{
    QHash<QString, FontEntry*> byKey;
    const FontEntry* byStyle[ReportStyles::kTextStyleCount] = {};
};

FontCache& fontCache()
{
    // A pointer rather than a thread_local object: no destructor runs at thread exit, so
    // references given out by fontFor() stay valid for as long as the program runs.
    thread_local FontCache* cache = new FontCache;
    return *cache;
}

// Finds or makes the calling thread's font for these properties. The hash holds pointers, so a
// rehash moves those and not the entries, and the returned reference stays good however many fonts
// are added later.
const FontEntry& fontFor(const QString& family, double size, bool bold, bool italic, bool underline)
{
    FontCache& cache = fontCache();
    const QString key = family + QLatin1Char('|') + QString::number(size) + QLatin1Char('|') +
                        QLatin1Char(bold ? 'b' : '-') + QLatin1Char(italic ? 'i' : '-') +
                        QLatin1Char(underline ? 'u' : '-');
    if (FontEntry* e = cache.byKey.value(key))
        return *e;
    QFont f(family);
    // Pixel sizes are whole numbers and must be above zero: a size of 8.4 becomes 8 and one of 0.3
    // becomes 1. The key keeps the unrounded size, so 8.4 and 8.0 are two entries with the same
    // pixel size.
    f.setPixelSize(std::max(1, qRound(size)));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setHintingPreference(QFont::PreferNoHinting);
    // Report text is Latin script: shaping adds nothing but kerning, and is
    // most of the cost of a long report.
    f.setStyleStrategy(QFont::PreferNoShaping);
    auto* e = new FontEntry{f, QFontMetricsF(f)};
    cache.byKey.insert(key, e);
    return *e;
}

// The font of a run: its style's font with the run's own overrides on top. An empty family, a size
// of 0 or less and a negative flag each mean "as the style has it"; a flag of 1 switches the
// property on, and 0 switches it off even where the style has it.
const FontEntry& runFont(const ReportRun& run)
{
    const bool plain = run.font.isEmpty() && run.size <= 0 && run.bold < 0 && run.italic < 0 && run.underline < 0;
    const FontEntry** slot = nullptr;
    if (plain && run.style >= 0 && run.style < ReportStyles::kTextStyleCount) {
        // Most runs take their style's font as it is: found by the index.
        slot = &fontCache().byStyle[run.style];
        if (*slot)
            return **slot;
    }
    const ReportTextStyle& st = ReportStyles::text(run.style);
    const QString family = run.font.isEmpty() ? QString::fromLatin1(st.font) : run.font;
    const double size = run.size > 0 ? run.size : st.size;
    const FontEntry& fe =
        fontFor(family, size, run.bold < 0 ? st.bold : run.bold == 1, run.italic < 0 ? st.italic : run.italic == 1,
                run.underline < 0 ? st.underline : run.underline == 1);
    // Remembered by style index, so the next plain run of this style skips building the string
    // key. Runs with an override must not get here, or their font would stand for the whole style;
    // slot is null for them.
    if (slot)
        *slot = &fe;
    return fe;
}

// The run's own colour comes first, then its style's, and black where neither sets one.
QColor runColour(const ReportRun& run)
{
    const int c = run.colour != kNoColour ? run.colour : ReportStyles::text(run.style).colour;
    return c == kNoColour ? QColor(Qt::black) : QColor::fromRgb(static_cast<QRgb>(c));
}

// ---- paragraphs -----------------------------------------------------------------

// A paragraph shaped at a width: its lines' offsets and heights from the top
// of its first line. A paragraph of one run that fits on one line is measured
// with the font's metrics alone (the common table cell); any other is shaped
// by the toolkit's text layout.
struct Shaped
{
    // Set when the toolkit shaped the paragraph, null in the single-line case. The font pointer
    // below is the reverse, so callers test either one to tell which case they hold. That pointer
    // belongs to the cache of the thread that called shape(), so a Shaped must stay in its thread.
    std::unique_ptr<QTextLayout> layout;
    // The single-line case
    const FontEntry* font = nullptr;
    QString text;
    double textX = 0;
    double lineHeight = 0;
    std::vector<double> tops;    // per line
    std::vector<double> heights; // per line
    double linesHeight() const { return tops.empty() ? 0 : tops.back() + heights.back(); }
};

// Joins the runs into the one string the text layout works on. A newline is replaced by a line
// separator, which breaks the line inside the same paragraph; it is one character for one, so the
// format offsets counted from the runs' own lengths still match.
QString paragraphText(const ReportBlock& b)
{
    QString text;
    for (const ReportRun& r : b.runs)
        text += r.text;
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

// oneLineFirst false: the paragraph is known not to be a one-line one (the
// layout measured it), so it is not measured for that again.
Shaped shape(const ReportBlock& b, double width, bool oneLineFirst = true)
{
    Shaped s;
    const ReportParaStyle& ps = ReportStyles::para(b.paraStyle);
    const double left = ps.leftIndent * kPointsPerPixel;
    const double right = ps.rightIndent * kPointsPerPixel;
    const double first = ps.firstIndent * kPointsPerPixel;
    // At least one point, so indents wider than the column cannot give a zero or negative line
    // width.
    const double avail = std::max(1.0, width - left - right);
    if (oneLineFirst && b.runs.size() <= 1) {
        const ReportRun empty;
        // A paragraph without runs is measured as an empty default run: its width is 0, yet it
        // gets one line of that font's height, so a blank paragraph still takes up space.
        const ReportRun& run = b.runs.empty() ? empty : b.runs.front();
        const ReportTextStyle& st = ReportStyles::text(run.style);
        // Superscript needs the vertical alignment that only the text layout applies here, and a
        // newline means more than one line, so both go the long way.
        if (!st.superscript && !run.text.contains(QLatin1Char('\n'))) {
            const FontEntry& fe = runFont(run);
            const double w = fe.metrics.horizontalAdvance(run.text);
            if (w <= avail - first) {
                s.font = &fe;
                s.text = run.text;
                double x = left + first;
                // With no indents, 200 points available and text 50 wide, centred text starts at
                // 75 and right-aligned text at 150. Justified text starts at the left, as a
                // paragraph's last line is not stretched.
                if (ps.align == ReportParaStyle::Center)
                    x = left + first + (avail - first - w) / 2;
                else if (ps.align == ReportParaStyle::Right)
                    x = left + avail - w;
                s.textX = x;
                s.tops.push_back(0);
                s.heights.push_back(fe.metrics.ascent() + fe.metrics.descent());
                return s;
            }
        }
    }
    const QString text = paragraphText(b);
    QList<QTextLayout::FormatRange> formats;
    int pos = 0;
    const FontEntry* baseFont = nullptr;
    for (const ReportRun& r : b.runs) {
        const FontEntry& fe = runFont(r);
        if (!baseFont)
            baseFont = &fe;
        QTextCharFormat cf;
        cf.setFont(fe.font);
        cf.setForeground(runColour(r));
        if (ReportStyles::text(r.style).superscript)
            cf.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        // One format range per run. pos counts characters from the start of the joined text, so it
        // has to advance by the full length of every run, in the same order as paragraphText()
        // joins them.
        formats.append(QTextLayout::FormatRange{pos, static_cast<int>(r.text.size()), cf});
        pos += static_cast<int>(r.text.size());
    }
    if (!baseFont)
        baseFont =
            &fontFor(QString::fromLatin1(ReportStyles::text(0).font), ReportStyles::text(0).size, false, false, false);
    s.layout = std::make_unique<QTextLayout>(text, baseFont->font);
    QTextOption opt;
    // Breaks between words where it can and inside a word where it must, so a word wider than a
    // narrow table cell still stays within the column.
    opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    switch (ps.align) {
    case ReportParaStyle::Center:
        opt.setAlignment(Qt::AlignHCenter);
        break;
    case ReportParaStyle::Right:
        opt.setAlignment(Qt::AlignRight);
        break;
    case ReportParaStyle::Justify:
        opt.setAlignment(Qt::AlignJustify);
        break;
    default:
        opt.setAlignment(Qt::AlignLeft);
        break;
    }
    s.layout->setTextOption(opt);
    s.layout->setFormats(formats);
    // Keeps the shaping results after endLayout(), so drawing the lines need not work them out
    // again.
    s.layout->setCacheEnabled(true);
    s.layout->beginLayout();
    double y = 0;
    bool isFirst = true;
    for (;;) {
        QTextLine line = s.layout->createLine();
        if (!line.isValid())
            break;
        const double indent = isFirst ? first : 0;
        // The width has to be set before the height is read: setting it is what fills the line
        // with text. The first-line indent narrows and shifts the first line alone.
        line.setLineWidth(std::max(1.0, avail - indent));
        line.setPosition(QPointF(left + indent, y));
        // Tops run on from 0 without gaps, so linesHeight() can take the last top plus the last
        // height, and a part of the paragraph can be placed by subtracting its first line's top.
        s.tops.push_back(y);
        s.heights.push_back(line.height());
        y += line.height();
        isFirst = false;
    }
    s.layout->endLayout();
    return s;
}

double spaceBefore(const ReportBlock& b)
{
    return ReportStyles::para(b.paraStyle).spaceBefore * kPointsPerPixel;
}

double spaceAfter(const ReportBlock& b)
{
    return ReportStyles::para(b.paraStyle).spaceAfter * kPointsPerPixel;
}

// The display size of a picture in points, made to fit the width and height.
QSizeF pictureSize(const ReportPicture& p, double maxWidth, double maxHeight)
{
    // Pictures are only ever shrunk, keeping their proportions. A picture of 400 by 200 points in
    // a space 300 wide and 100 high first becomes 300 by 150, then 200 by 100. In both steps the
    // other side is scaled first, while the old value is still there to divide by.
    double w = std::max(1, p.width) * kPointsPerPixel;
    double h = std::max(1, p.height) * kPointsPerPixel;
    if (w > maxWidth) {
        h = h * maxWidth / w;
        w = maxWidth;
    }
    if (h > maxHeight) {
        w = w * maxHeight / h;
        h = maxHeight;
    }
    return QSizeF(w, h);
}

// Moves items from their fragment's own coordinates, which start at (0, 0), to their place in the
// parent. An empty clip means "not clipped" and is left as it is; a real one must move with its
// item, or it would cut in the wrong place.
void translate(std::vector<ReportPageItem>& items, double dx, double dy)
{
    for (ReportPageItem& it : items) {
        it.originX += dx;
        it.originY += dy;
        it.rect.translate(dx, dy);
        if (!it.clip.isEmpty())
            it.clip.translate(dx, dy);
    }
}

// ---- tables -------------------------------------------------------------------------

struct Fragment
{
    std::vector<ReportPageItem> items;
    double height = 0;
};

// Declared ahead because the two call each other: measureTable() lays out cell contents with this,
// and this measures a table nested in a cell with measureTable().
Fragment flowUnpaged(const std::vector<ReportBlock>& blocks, double width, double maxPictureHeight);

struct PlacedCell
{
    int row = 0;
    int col = 0;
    // Points into the table's own cells, so the table must outlive the measured layout. The
    // content is laid out from (0, 0) and is moved into the cell by placeRows().
    const ReportCell* cell = nullptr;
    Fragment content;
};

struct TableLayout
{
    std::vector<double> colX;                        // left edge of each column, plus the right edge
    std::vector<double> rowH;                        // height per row
    std::vector<std::vector<PlacedCell>> cellsByRow; // cells starting in the row
    std::vector<int> groupEnd;                       // per row: the first row after its group of merged rows
    double padding = 0;
    double border = 0;
    double tableWidth = 0;
};

} // namespace

// Shares out the table's width, in points. A column's wish is the widest bestWidth among its
// unmerged cells, and columns without a wish split what is left. With 500 points and three columns
// wishing 100, none and none, the result is 100, 200 and 200. Where every column has a wish and
// the sum is below the total, the table stays narrower than asked.
std::vector<double> ReportColumnWidths(const ReportTable& t, double width)
{
    const int n = std::max(1, t.columnCount());
    std::vector<double> best(n, 0);
    for (const ReportRow& r : t.rows)
        for (int c = 0; c < static_cast<int>(r.cells.size()); ++c)
            if (!r.cells[c].covered && r.cells[c].colSpan == 1 && r.cells[c].bestWidth > 0)
                best[c] = std::max(best[c], r.cells[c].bestWidth * kPointsPerPixel);
    const double total = width * std::clamp(t.widthPercent, 1, 100) / 100.0;
    const int free = static_cast<int>(std::count(best.begin(), best.end(), 0.0));
    double fixed = std::accumulate(best.begin(), best.end(), 0.0);
    const double minFree = 20;
    // Wishes that would leave a free column under 20 points are scaled down together. With a total
    // of 500, one free column and wishes of 600, the scale is 480 / 600 = 0.8, so the free column
    // gets the remaining 20.
    if (fixed > 0 && fixed > total - free * minFree) {
        const double scale = std::max(0.0, total - free * minFree) / fixed;
        for (double& b : best)
            b *= scale;
        fixed *= scale;
    }
    const double each = free > 0 ? (total - fixed) / free : 0;
    for (double& b : best)
        if (b == 0)
            b = each;
    return best;
}

namespace {

// Measures a whole table without placing it: column edges first, since cell widths depend on them,
// then the content of each cell, then the row heights, and last the groups of rows that may not be
// split. Spans reaching past the table's edge are cut to it.
TableLayout measureTable(const ReportTable& t, double width, double maxPictureHeight)
{
    TableLayout tl;
    const std::vector<double> widths = ReportColumnWidths(t, width);
    tl.colX.push_back(0);
    for (double w : widths)
        tl.colX.push_back(tl.colX.back() + w);
    tl.tableWidth = tl.colX.back();
    tl.padding = t.cellPadding * kPointsPerPixel;
    tl.border = t.cellBorderWidth * kPointsPerPixel;
    const int rows = static_cast<int>(t.rows.size());
    const int cols = static_cast<int>(widths.size());
    tl.rowH.assign(rows, 0);
    tl.cellsByRow.resize(rows);
    tl.groupEnd.resize(rows);
    for (int r = 0; r < rows; ++r)
        tl.groupEnd[r] = r + 1;
    for (int r = 0; r < rows; ++r) {
        const auto& cells = t.rows[r].cells;
        for (int c = 0; c < static_cast<int>(cells.size()) && c < cols; ++c) {
            const ReportCell& cell = cells[c];
            if (cell.covered)
                continue;
            const int span = std::min(cell.colSpan, cols - c);
            const int rspan = std::min(cell.rowSpan, rows - r);
            const double inner = std::max(1.0, tl.colX[c + span] - tl.colX[c] - 2 * tl.padding);
            PlacedCell pc{r, c, &cell, flowUnpaged(cell.blocks, inner, maxPictureHeight)};
            // A cell merged over several rows does not set the height of its first row. It is
            // dealt with below, once the heights from the plain cells are known.
            if (rspan == 1)
                tl.rowH[r] = std::max(tl.rowH[r], pc.content.height + 2 * tl.padding);
            tl.cellsByRow[r].push_back(std::move(pc));
        }
    }
    // Merged rows: the last row of the span grows until the cell fits, and the
    // rows of the span stay on one page.
    for (int r = 0; r < rows; ++r) {
        for (const PlacedCell& pc : tl.cellsByRow[r]) {
            const int rspan = std::min(pc.cell->rowSpan, rows - r);
            if (rspan <= 1)
                continue;
            double sum = 0;
            for (int k = r; k < r + rspan; ++k)
                sum += tl.rowH[k];
            // Two rows of 10 points under a merged cell that needs 30 leave 10 missing, and the
            // second row grows to 20. Rows are taken from the top down, so a later span already
            // counts what an earlier one added.
            const double need = pc.content.height + 2 * tl.padding;
            if (need > sum)
                tl.rowH[r + rspan - 1] += need - sum;
            tl.groupEnd[r] = std::max(tl.groupEnd[r], r + rspan);
        }
    }
    // Overlapping spans are joined into one group. If row 0 spans to 2 and row 1 spans to 4, the
    // end for row 0 moves to 2, then to 4 as the loop reaches row 1, so a page break cannot cut
    // through the second span.
    for (int r = 0; r < rows; ++r) {
        int end = tl.groupEnd[r];
        for (int k = r + 1; k < end && k < rows; ++k)
            end = std::max(end, tl.groupEnd[k]);
        tl.groupEnd[r] = end;
    }
    // Even a row without content keeps its padding and one point, so no row has a height of zero.
    for (double& h : tl.rowH)
        h = std::max(h, 2 * tl.padding + 1);
    return tl;
}

// Places rows [from, to) of a measured table at (x, y); returns the height.
double placeRows(const ReportTable& t, TableLayout& tl, int from, int to, double x, double y,
                 std::vector<ReportPageItem>& out, const QRectF& clip, bool consume)
{
    // All row tops are worked out before any cell is placed, because a merged cell needs the top
    // of the row after its span to know its own height.
    double top = y;
    std::vector<double> rowTop(to - from + 1);
    for (int r = from; r < to; ++r) {
        rowTop[r - from] = top;
        top += tl.rowH[r];
    }
    rowTop[to - from] = top;
    for (int r = from; r < to; ++r) {
        for (PlacedCell& pc : tl.cellsByRow[r]) {
            const int rspan = std::min(pc.cell->rowSpan, to - r);
            const int cspan = std::min(pc.cell->colSpan, static_cast<int>(tl.colX.size()) - 1 - pc.col);
            const QRectF rect(x + tl.colX[pc.col], rowTop[r - from], tl.colX[pc.col + cspan] - tl.colX[pc.col],
                              rowTop[r - from + rspan] - rowTop[r - from]);
            ReportPageItem box;
            box.kind = ReportPageItem::Box;
            box.rect = rect;
            box.fill = pc.cell->background != kNoColour ? pc.cell->background : t.background;
            box.colour = t.borderColour;
            box.pen = tl.border;
            box.clip = clip;
            // The box goes in before the cell's content, as items are painted in order and a
            // background added later would cover the text.
            if (box.fill != kNoColour || box.pen > 0)
                out.push_back(box);
            // The rule above a cell is left out when cells have borders of their own, since the
            // border already draws that edge.
            if (pc.cell->topRule && box.pen <= 0) {
                ReportPageItem rule;
                rule.kind = ReportPageItem::Rule;
                rule.rect = QRectF(rect.topLeft(), QSizeF(rect.width(), 0));
                rule.colour = t.borderColour;
                rule.pen = kPointsPerPixel;
                rule.clip = clip;
                out.push_back(rule);
            }
            double dy = tl.padding;
            const double free = rect.height() - 2 * tl.padding - pc.content.height;
            if (pc.cell->valign == ReportCell::Middle)
                dy += free / 2;
            else if (pc.cell->valign == ReportCell::Bottom)
                dy += free;
            // With consume the items are moved out and the cell is left empty, which saves memory
            // in long tables but means these rows can be placed just once. Heading rows that may
            // appear again on the next page are placed with consume false, from a copy.
            if (consume) {
                translate(pc.content.items, rect.x() + tl.padding, rect.y() + dy);
                for (ReportPageItem& it : pc.content.items) {
                    // An item that already carries a clip, such as one from a nested table, gets
                    // the overlap of both, so it never shows outside either.
                    if (!clip.isEmpty())
                        it.clip = it.clip.isEmpty() ? clip : it.clip.intersected(clip);
                    out.push_back(std::move(it));
                }
                pc.content.items.clear();
                pc.content.items.shrink_to_fit();
            } else {
                std::vector<ReportPageItem> copy = pc.content.items;
                translate(copy, rect.x() + tl.padding, rect.y() + dy);
                for (ReportPageItem& it : copy) {
                    if (!clip.isEmpty())
                        it.clip = it.clip.isEmpty() ? clip : it.clip.intersected(clip);
                    out.push_back(std::move(it));
                }
            }
        }
    }
    if (t.cellBorderWidth == 0 && t.borderWidth > 0 && to > from) {
        ReportPageItem box;
        box.kind = ReportPageItem::Box;
        box.rect = QRectF(x, y, tl.tableWidth, top - y);
        box.colour = t.borderColour;
        box.pen = t.borderWidth * kPointsPerPixel;
        box.clip = clip;
        out.push_back(box);
    }
    return top - y;
}

// Adds lines [first, last) of a shaped paragraph as one item, with y as the top of the first of
// them. The font is not stored, only the fact that the single-line case applied and its x, because
// the page may be painted by another thread.
void addParagraphLines(const ReportBlock& b, const Shaped& s, int first, int last, double x, double y, double width,
                       std::vector<ReportPageItem>& out)
{
    ReportPageItem it;
    it.kind = ReportPageItem::Lines;
    it.block = &b;
    it.width = width;
    it.firstLine = first;
    it.lastLine = last;
    it.originX = x;
    it.originY = y - s.tops[first];
    if (s.font) {
        it.singleLine = true;
        it.singleLineX = s.textX;
    }
    out.push_back(it);
}

void addBottomRule(const ReportBlock& b, double x, double y, double width, std::vector<ReportPageItem>& out)
{
    const ReportParaStyle& ps = ReportStyles::para(b.paraStyle);
    if (ps.bottomBorderColour == kNoColour)
        return;
    ReportPageItem rule;
    rule.kind = ReportPageItem::Rule;
    rule.rect = QRectF(x, y, width, 0);
    rule.colour = ps.bottomBorderColour;
    rule.pen = 1 * kPointsPerPixel;
    out.push_back(rule);
}

// Lays blocks out one under another from (0, 0) at a given width, as high as they need, with page
// breaks ignored; it serves table cells. The spacing after the last block counts towards the
// height. maxPictureHeight is passed down through nested tables so a picture deep inside still
// fits on a page.
Fragment flowUnpaged(const std::vector<ReportBlock>& blocks, double width, double maxPictureHeight)
{
    Fragment f;
    double y = 0;
    for (const ReportBlock& b : blocks) {
        switch (b.kind) {
        case ReportBlock::Paragraph: {
            y += spaceBefore(b);
            const Shaped s = shape(b, width);
            addParagraphLines(b, s, 0, static_cast<int>(s.tops.size()), 0, y, width, f.items);
            y += s.linesHeight();
            addBottomRule(b, 0, y, width, f.items);
            y += spaceAfter(b);
            break;
        }
        case ReportBlock::Picture: {
            y += spaceBefore(b);
            const QSizeF size = pictureSize(b.picture, width, maxPictureHeight);
            double x = 0;
            const auto align = ReportStyles::para(b.paraStyle).align;
            if (align == ReportParaStyle::Center)
                x = (width - size.width()) / 2;
            else if (align == ReportParaStyle::Right)
                x = width - size.width();
            ReportPageItem it;
            it.kind = ReportPageItem::Picture;
            it.block = &b;
            it.rect = QRectF(QPointF(x, y), size);
            f.items.push_back(it);
            y += size.height() + spaceAfter(b);
            break;
        }
        case ReportBlock::Table: {
            TableLayout tl = measureTable(b.asTable(), width, maxPictureHeight);
            y += placeRows(b.asTable(), tl, 0, static_cast<int>(tl.rowH.size()), 0, y, f.items, QRectF(), true);
            break;
        }
        }
    }
    f.height = y;
    return f;
}

} // namespace

// ---- the paged flow ---------------------------------------------------------------

struct ReportLayout::Flow
{
    std::vector<std::vector<ReportPageItem>>& pages;
    QRectF content;
    const std::atomic<bool>* cancel = nullptr;
    // Where the next block goes. pageEmpty tells whether the current page holds something yet; it
    // stops needless page breaks and keeps the loops below from opening pages forever. The page
    // list must hold a page before run() is called, since items go to the last one.
    double y = 0;
    bool pageEmpty = true;

    std::vector<ReportPageItem>& page() { return pages.back(); }
    double bottom() const { return content.bottom(); }
    double room() const { return content.bottom() - y; }

    void newPage()
    {
        pages.emplace_back();
        y = content.top();
        pageEmpty = true;
    }

    // Height of what must stay on a page with a keep-with-next paragraph.
    double leadHeight(const ReportBlock& b)
    {
        switch (b.kind) {
        case ReportBlock::Paragraph: {
            const Shaped s = shape(b, content.width());
            return spaceBefore(b) + (s.heights.empty() ? 0 : s.heights.front());
        }
        case ReportBlock::Picture:
            return spaceBefore(b) + pictureSize(b.picture, content.width(), content.height()).height();
        case ReportBlock::Table: {
            const ReportTable& t = b.asTable();
            ReportTable head;
            // A small copy with the heading rows and the first body row: this much of the table
            // has to follow the paragraph. The measured cells point into this local copy, so
            // nothing but the heights may leave the function.
            head.rows.assign(t.rows.begin(), t.rows.begin() + std::min<size_t>(t.rows.size(), t.headingRows + 1));
            head.cellPadding = t.cellPadding;
            head.cellBorderWidth = t.cellBorderWidth;
            head.widthPercent = t.widthPercent;
            const TableLayout tl = measureTable(head, content.width(), content.height());
            return std::accumulate(tl.rowH.begin(), tl.rowH.end(), 0.0);
        }
        }
        return 0;
    }

    // Places a paragraph, over several pages if needed. It first decides whether to start on a new
    // page, then fills each page with as many lines as fit. `next` is null at the end of the
    // document, and keepWithNext then has no effect.
    void paragraph(const ReportBlock& b, const ReportBlock* next)
    {
        const ReportParaStyle& ps = ReportStyles::para(b.paraStyle);
        const Shaped s = shape(b, content.width());
        const double total = spaceBefore(b) + s.linesHeight();
        double need = ps.keepTogether ? total : spaceBefore(b) + (s.heights.empty() ? 0 : s.heights.front());
        if (ps.keepWithNext && next)
            need = total + leadHeight(*next);
        // Moves on only if the new page could hold what is kept together; otherwise the break
        // would waste space and the paragraph would be split all the same. A heading of 30 points
        // with a lead of 20 after it and 40 left needs 50, so both go to the next page.
        if (!pageEmpty && need > room() && need <= content.height())
            newPage();
        y += spaceBefore(b);
        const int n = static_cast<int>(s.tops.size());
        int first = 0;
        while (first < n) {
            int last = first;
            double used = 0;
            // The small tolerance keeps rounding in the summed heights from pushing out a line
            // that fits exactly.
            while (last < n && used + s.heights[last] <= room() + 1e-6) {
                used += s.heights[last];
                ++last;
            }
            if (last == first) {
                // No line fits: try again on a fresh page. There pageEmpty is true, so a second
                // failure takes the line below instead of coming back here, and the loop is sure
                // to end.
                if (!pageEmpty) {
                    newPage();
                    continue;
                }
                last = first + 1; // a line taller than a page: alone, clipped by the page
                used = s.heights[first];
            }
            addParagraphLines(b, s, first, last, content.left(), y, content.width(), page());
            y += used;
            pageEmpty = false;
            first = last;
            if (first < n)
                newPage();
        }
        addBottomRule(b, content.left(), y, content.width(), page());
        y += spaceAfter(b);
    }

    void picture(const ReportBlock& b)
    {
        const QSizeF size = pictureSize(b.picture, content.width(), content.height());
        if (!pageEmpty && spaceBefore(b) + size.height() > room())
            newPage();
        y += spaceBefore(b);
        double x = content.left();
        const auto align = ReportStyles::para(b.paraStyle).align;
        if (align == ReportParaStyle::Center)
            x += (content.width() - size.width()) / 2;
        else if (align == ReportParaStyle::Right)
            x += content.width() - size.width();
        ReportPageItem it;
        it.kind = ReportPageItem::Picture;
        it.block = &b;
        it.rect = QRectF(QPointF(x, y), size);
        page().push_back(it);
        y += size.height() + spaceAfter(b);
        pageEmpty = false;
    }

    // Places a table row group by row group. The heading starts on the same page as the first body
    // group where one page can hold both, and it is placed again on each page the table goes on
    // to, as long as `repeat` allows it.
    void table(const ReportBlock& b)
    {
        const ReportTable& t = b.asTable();
        TableLayout tl = measureTable(t, content.width(), content.height());
        const int rows = static_cast<int>(tl.rowH.size());
        const int heading = std::clamp(t.headingRows, 0, rows);
        double headingH = 0;
        for (int r = 0; r < heading; ++r)
            headingH += tl.rowH[r];
        auto groupHeight = [&](int r) {
            double h = 0;
            for (int k = r; k < tl.groupEnd[r]; ++k)
                h += tl.rowH[k];
            return h;
        };
        // The heading rows repeat only while they leave room for a body row.
        const bool repeat = heading > 0 && headingH < content.height() / 2;
        auto placeHeading = [&] {
            y += placeRows(t, tl, 0, heading, content.left(), y, page(), QRectF(), false);
            pageEmpty = false;
        };
        int r = heading;
        // Heading plus first body group, so that a heading is not left alone at the foot of a
        // page. A table made of heading rows alone asks for just their height.
        const double firstNeed = headingH + (r < rows ? groupHeight(r) : 0);
        if (!pageEmpty && firstNeed > room())
            newPage();
        // fresh: the page holds nothing but this table's heading rows.
        bool fresh = pageEmpty;
        if (heading > 0)
            placeHeading();
        while (r < rows) {
            const int end = tl.groupEnd[r];
            const double h = groupHeight(r);
            // On a fresh page another break would gain no room, so a group that still does not fit
            // is placed here and cut by the clip below.
            if (h > room() + 1e-6 && !fresh) {
                newPage();
                if (repeat)
                    placeHeading();
                fresh = true;
            }
            QRectF clip;
            if (h > room() + 1e-6) {
                // Taller than what a page holds: the rows get this page alone,
                // cut at its bottom margin.
                clip = QRectF(content.left(), y, content.width(), room());
            }
            y += placeRows(t, tl, r, end, content.left(), y, page(), clip, true);
            // The rest of the page counts as used after a clipped group, so the group after it
            // goes to a new page.
            if (!clip.isEmpty())
                y = content.bottom();
            pageEmpty = false;
            fresh = false;
            r = end;
        }
    }

    // Lays out blocks [begin, end) of `blocks` on from the current page (a
    // keep-with-next paragraph still looks at the block after `end`). False
    // when stopped.
    bool run(const std::vector<ReportBlock>& blocks, size_t begin, size_t end)
    {
        for (size_t i = begin; i < end; ++i) {
            // Asked between blocks, so a stop takes effect after the current block. The pages are
            // then unfinished and must not be joined, which is why layoutOnePiece() returns before
            // it marks the piece as done.
            if (cancel && cancel->load(std::memory_order_relaxed))
                return false;
            const ReportBlock& b = blocks[i];
            if (b.pageBreakBefore && !pageEmpty)
                newPage();
            const ReportBlock* next = i + 1 < blocks.size() ? &blocks[i + 1] : nullptr;
            switch (b.kind) {
            case ReportBlock::Paragraph:
                paragraph(b, next);
                break;
            case ReportBlock::Picture:
                picture(b);
                break;
            case ReportBlock::Table:
                table(b);
                break;
            }
        }
        return true;
    }
};

namespace {

// The threads that lay reports out: a few that live as long as the program,
// so the fonts each keeps (fontCache()) stay bounded. Plain standard threads
// and a standard queue: the hand-over of every task is visible to the
// thread checker.
class LayoutThreads
{
public:
    static LayoutThreads& instance()
    {
        // Never destroyed: its threads wait on it until the program ends.
        static LayoutThreads* threads = new LayoutThreads(std::max(1, QThread::idealThreadCount()));
        return *threads;
    }

    int size() const { return m_size; }

    // Queues a task for whichever thread is free first. A task must not let an exception out, as
    // one leaving a standard thread's function ends the program.
    void start(std::function<void()> task)
    {
        {
            std::lock_guard lock(m_mutex);
            m_queue.push_back(std::move(task));
        }
        m_wake.notify_one();
    }

private:
    explicit LayoutThreads(int size)
        : m_size(size)
    {
        for (int i = 0; i < size; ++i)
            std::thread([this] { serve(); }).detach();
    }

    void serve()
    {
        for (;;) {
            std::function<void()> task;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return !m_queue.empty(); });
                task = std::move(m_queue.front());
                m_queue.pop_front();
            }
            // Runs with the lock released, so other threads can take tasks meanwhile and a task
            // may itself call start().
            task();
        }
    }

    const int m_size;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_queue;
};

} // namespace

// The pieces of the document between page breaks, laid out by the layout
// threads (and by any thread waiting for a page) in document order, and
// joined in that order into the pages.
struct ReportLayout::Work
{
    struct Piece
    {
        // Blocks [begin, end) of the document. The thread that took the piece fills it without a
        // lock; the others read it only after `done` has been set under Work's mutex, which is
        // also what makes the pages visible to them.
        size_t begin = 0;
        size_t end = 0;
        std::vector<std::vector<ReportPageItem>> pages;
        double endY = 0;
        bool endsEmpty = false;
        bool done = false;
    };

    std::shared_ptr<const ReportDocument> document;
    QRectF content;
    std::vector<Piece> pieces;
    // The first piece not yet taken; it may run past the number of pieces.
    std::atomic<size_t> nextPiece{0};
    std::atomic<bool> cancel{false};

    std::mutex mutex;
    std::condition_variable changed;
    // Guarded by mutex. A deque: pages handed out stay where they are while
    // more are added.
    std::deque<std::vector<ReportPageItem>> pages;
    size_t joined = 0; // pieces joined into pages
    double lastY = 0;  // where the joined pages end
    bool lastEmpty = false;
    bool complete = false;
    int helpers = 0; // pool tasks not finished

    Work(std::shared_ptr<const ReportDocument> doc, const QRectF& rect)
        : document(std::move(doc)),
          content(rect)
    {
        // A piece is one or more runs of blocks, each run starting at a page
        // break; small runs go together so a piece is worth a thread's hand-over.
        constexpr int kPieceWeight = 32;
        const std::vector<ReportBlock>& blocks = document->blocks;
        Piece piece;
        int weight = 0;
        for (size_t i = 0; i < blocks.size(); ++i) {
            // A paragraph or picture weighs 1 and a table 1 plus its rows, so a table of 40 rows
            // weighs 41 and the next page break after it closes the piece. Below 32 the break
            // stays inside the piece, where Flow::run() handles it.
            if (i > 0 && blocks[i].pageBreakBefore && weight >= kPieceWeight) {
                piece.end = i;
                pieces.push_back(std::move(piece));
                piece = Piece();
                piece.begin = i;
                weight = 0;
            }
            weight +=
                1 + (blocks[i].kind == ReportBlock::Table ? static_cast<int>(blocks[i].asTable().rows.size()) : 0);
        }
        // The last piece is added even if it has no blocks, so an empty document still gives one
        // piece and, from that, one empty page.
        piece.end = blocks.size();
        pieces.push_back(std::move(piece));
    }

    // The pages nobody may change any more: all but a last page still empty,
    // which the next piece goes on filling.
    size_t readyLocked() const { return pages.size() - (!complete && lastEmpty && !pages.empty() ? 1 : 0); }

    // Lays out the next piece not taken; false when none is left or stopped.
    bool layoutOnePiece()
    {
        if (cancel.load(std::memory_order_relaxed))
            return false;
        // Each call takes a number of its own, so no two threads lay out the same piece. Numbers
        // are given out in document order, which gets the first pages ready early.
        const size_t k = nextPiece.fetch_add(1);
        if (k >= pieces.size())
            return false;
        Piece& p = pieces[k];
        Flow flow{p.pages, content, &cancel};
        flow.newPage();
        if (!flow.run(document->blocks, p.begin, p.end))
            return false;
        p.endY = flow.y;
        p.endsEmpty = flow.pageEmpty;
        std::lock_guard lock(mutex);
        p.done = true;
        joinLocked();
        return true;
    }

    // Called with the mutex held. Pieces may finish in any order, but only the unbroken run from
    // `joined` on is taken: if piece 2 is done before piece 1, it waits and is joined together
    // with it.
    void joinLocked()
    {
        const size_t before = joined;
        while (joined < pieces.size() && pieces[joined].done) {
            Piece& p = pieces[joined];
            if (joined > 0 && lastEmpty) {
                // The page before this piece's page break holds nothing, so
                // no new page starts there: the piece goes on on that page,
                // laid out again from where the pages end.
                std::vector<std::vector<ReportPageItem>> on;
                on.push_back(std::move(pages.back()));
                pages.pop_back();
                // No cancel flag here: the page taken off above has to come back complete. With
                // pageEmpty true, the piece's leading page break opens no new page.
                Flow flow{on, content, nullptr};
                flow.y = lastY;
                flow.pageEmpty = true;
                flow.run(document->blocks, p.begin, p.end);
                p.pages = std::move(on);
                p.endY = flow.y;
                p.endsEmpty = flow.pageEmpty;
            }
            for (std::vector<ReportPageItem>& page : p.pages)
                pages.push_back(std::move(page));
            p.pages = {};
            lastY = p.endY;
            lastEmpty = p.endsEmpty;
            ++joined;
        }
        if (joined == pieces.size())
            complete = true;
        if (joined != before)
            changed.notify_all();
    }

    void startHelpers(int count)
    {
        std::lock_guard lock(mutex);
        for (int i = 0; i < count; ++i) {
            // Counted before the task is queued, so stop() cannot see zero while a task holding
            // `this` still waits for a thread.
            ++helpers;
            LayoutThreads::instance().start([this] {
                while (layoutOnePiece()) {
                }
                // The lock is held while notifying, so stop() cannot return, and Work cannot be
                // destroyed, until this helper has done its last step with `changed`.
                std::lock_guard done(mutex);
                --helpers;
                changed.notify_all();
            });
        }
    }

    // Waits until page `index` is ready or the layout complete, laying
    // pieces out itself meanwhile rather than only waiting.
    bool waitFor(size_t index)
    {
        for (;;) {
            {
                std::lock_guard lock(mutex);
                // An index past the last page gives false once the layout is complete. Callers
                // that want the whole layout pass the largest size_t, which no page number
                // reaches, and ignore the result.
                if (readyLocked() > index || complete)
                    return readyLocked() > index;
            }
            if (layoutOnePiece())
                continue;
            // No piece is left to take, but other threads may still be working on theirs; each
            // joined piece wakes this wait.
            std::unique_lock lock(mutex);
            while (readyLocked() <= index && !complete && !cancel.load())
                changed.wait(lock);
            if (cancel.load() && !complete)
                return readyLocked() > index;
        }
    }

    // Sets the flag and waits until the last helper has gone. Helpers use Work through a plain
    // pointer, so it must not be freed before this returns.
    void stop()
    {
        cancel = true;
        std::unique_lock lock(mutex);
        while (helpers > 0)
            changed.wait(lock);
    }
};

int ReportThreadCount()
{
    return LayoutThreads::instance().size();
}

// Calls task(0) to task(count - 1), spread over the pool and the calling thread, and returns when
// all of them have finished. Calls run at the same time and in no fixed order, so the task has to
// cope with both.
void RunOnReportThreads(int count, const std::function<void(int)>& task)
{
    if (count <= 0)
        return;
    // Shared with the pool's tasks: one may start only after every index is
    // taken and this call has returned.
    struct Shared
    {
        std::function<void(int)> task;
        int count = 0;
        std::atomic<int> next{0};
        std::mutex mutex;
        std::condition_variable finished;
        int done = 0; // guarded by mutex
    };
    auto shared = std::make_shared<Shared>();
    shared->task = task;
    shared->count = count;
    auto work = [](Shared& sh) {
        for (;;) {
            const int k = sh.next.fetch_add(1);
            // A pool task that starts late gets a number past the end and leaves without calling
            // `task`, whose captured references may be gone by then. Shared itself is kept alive
            // by the pointer held in the lambda.
            if (k >= sh.count)
                return;
            sh.task(k);
            std::lock_guard lock(sh.mutex);
            if (++sh.done == sh.count)
                sh.finished.notify_all();
        }
    };
    // The calling thread is one of the workers: 5 indexes on a pool of 8 take 4 helpers, and a
    // single index takes none.
    const int helpers = std::min(count - 1, LayoutThreads::instance().size());
    for (int i = 0; i < helpers; ++i)
        LayoutThreads::instance().start([shared, work] { work(*shared); });
    // This thread takes indexes too, so the work goes on however busy the
    // pool is.
    work(*shared);
    std::unique_lock lock(shared->mutex);
    // Waits for finished calls, not for taken indexes: another thread may still be inside its last
    // one when this thread runs out of work.
    shared->finished.wait(lock, [&] { return shared->done == shared->count; });
}

ReportPageSetup ReportPageSetup::a4(bool landscape)
{
    ReportPageSetup s;
    if (landscape)
        std::swap(s.width, s.height);
    return s;
}

// page counts from 1, unlike the page indexes elsewhere here; page 3 of 12 gives "-- Page 3 of 12
// --", and an unknown count shows an ellipsis in place of the 12.
QString ReportPageTexts::label(int page, int count) const
{
    // A count below 1 is not known yet (a preview still laying pages out).
    const QString total = count > 0 ? QString::number(count) : QStringLiteral("\u2026");
    if (polishLabel)
        return QStringLiteral("-- Strona %1 z %2 --").arg(page).arg(total);
    return QStringLiteral("-- Page %1 of %2 --").arg(page).arg(total);
}

// Work is built from m_document and m_setup, so the class must declare these two before m_work:
// members are set up in the order of their declaration. With a background start this returns at
// once and pages become ready later; otherwise it returns with the layout complete.
ReportLayout::ReportLayout(std::shared_ptr<const ReportDocument> document, const ReportPageSetup& setup, Start start)
    : m_document(std::move(document)),
      m_setup(setup),
      m_work(std::make_unique<Work>(m_document, m_setup.contentRect()))
{
    const int pieces = static_cast<int>(m_work->pieces.size());
    const int threads = LayoutThreads::instance().size();
    if (start == Start::Background) {
        m_work->startHelpers(std::min(pieces, threads));
        return;
    }
    // This thread lays pieces out too.
    m_work->startHelpers(std::min(pieces - 1, threads - 1));
    m_work->waitFor(std::numeric_limits<size_t>::max());
}

ReportLayout::~ReportLayout()
{
    m_work->stop();
}

// The final number of pages, so it blocks, and helps with the layout, until the last piece is
// joined. readyPageCount() answers at once with the pages finished so far.
int ReportLayout::pageCount() const
{
    m_work->waitFor(std::numeric_limits<size_t>::max());
    std::lock_guard lock(m_work->mutex);
    return static_cast<int>(m_work->pages.size());
}

int ReportLayout::readyPageCount() const
{
    std::lock_guard lock(m_work->mutex);
    return static_cast<int>(m_work->readyLocked());
}

bool ReportLayout::isComplete() const
{
    std::lock_guard lock(m_work->mutex);
    return m_work->complete;
}

// False for a negative index and for one past the last page; the sign is tested before the cast,
// which would turn -1 into a huge index.
bool ReportLayout::waitForPage(int index) const
{
    return index >= 0 && m_work->waitFor(static_cast<size_t>(index));
}

const std::vector<ReportPageItem>& ReportLayout::pageItems(int index) const
{
    if (!waitForPage(index))
        throw std::out_of_range("ReportLayout::pageItems");
    std::lock_guard lock(m_work->mutex);
    // The reference outlives the lock. Adding to the end of a deque does not move its elements,
    // and the one page joinLocked() may take off again is an empty last page, which readyLocked()
    // does not count as ready. It is valid as long as the layout exists.
    return m_work->pages[static_cast<size_t>(index)];
}

// Paints the items in their stored order, in points; the caller's transform maps them to the
// device. It waits for the page if it is still being laid out, and paints nothing for an index
// that does not exist.
void ReportLayout::paintPage(QPainter& painter, int index) const
{
    if (!waitForPage(index))
        return;
    const ReportBlock* shapedFor = nullptr;
    double shapedWidth = -1;
    Shaped shaped;
    for (const ReportPageItem& it : pageItems(index)) {
        // Saved and restored around each item, so one item's clip, pen or font does not reach the
        // next.
        painter.save();
        if (!it.clip.isEmpty())
            painter.setClipRect(it.clip, Qt::IntersectClip);
        switch (it.kind) {
        case ReportPageItem::Lines: {
            if (it.singleLine) {
                // Placed and measured when the pages were laid out.
                if (!it.block->runs.empty()) {
                    const ReportRun& run = it.block->runs.front();
                    const FontEntry& fe = runFont(run);
                    painter.setFont(fe.font);
                    painter.setPen(runColour(run));
                    // Text is drawn from its baseline, while originY is the top of the line, hence
                    // the ascent added.
                    painter.drawText(QPointF(it.originX + it.singleLineX, it.originY + fe.metrics.ascent()), run.text);
                }
                break;
            }
            // The last shaped paragraph is kept, so following items with the same block and width
            // reuse it. The width matters as much as the block, because the line breaks depend on
            // it.
            if (it.block != shapedFor || it.width != shapedWidth) {
                // Shaped at the width used by the layout, so the line numbers stored in the item
                // mean the same lines. The one-line test is skipped, as singleLine already ruled
                // it out.
                shaped = shape(*it.block, it.width, false);
                shapedFor = it.block;
                shapedWidth = it.width;
            }
            if (shaped.layout) {
                for (int l = it.firstLine; l < it.lastLine && l < shaped.layout->lineCount(); ++l)
                    shaped.layout->lineAt(l).draw(&painter, QPointF(it.originX, it.originY));
            }
            break;
        }
        case ReportPageItem::Box: {
            if (it.fill != kNoColour)
                painter.fillRect(it.rect, QColor::fromRgb(static_cast<QRgb>(it.fill)));
            if (it.pen > 0) {
                painter.setPen(QPen(QColor::fromRgb(static_cast<QRgb>(it.colour)), it.pen));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(it.rect);
            }
            break;
        }
        case ReportPageItem::Rule:
            painter.setPen(QPen(QColor::fromRgb(static_cast<QRgb>(it.colour)), it.pen));
            painter.drawLine(QLineF(it.rect.topLeft(), it.rect.topRight()));
            break;
        case ReportPageItem::Picture: {
            // Decoded anew at each painting, so only the compressed bytes stay in memory. If they
            // cannot be decoded, the space is left blank.
            const QImage image = QImage::fromData(it.block->picture.jpeg);
            if (!image.isNull())
                painter.drawImage(it.rect, image);
            break;
        }
        }
        painter.restore();
    }
}

void ReportLayout::paintDecoration(QPainter& painter, int index, const ReportPageTexts& texts) const
{
    // Waits for the whole layout to learn the count. A caller that must not wait passes a count of
    // its own to the other overload, 0 while it is unknown.
    paintDecoration(painter, index, texts, pageCount());
}

void ReportLayout::paintDecoration(QPainter& painter, int index, const ReportPageTexts& texts, int count) const
{
    const QRectF c = m_setup.contentRect();
    const FontEntry& fe = fontFor(QString::fromLatin1(ReportStyles::text(0).font), 8, false, false, false);
    painter.save();
    painter.setFont(fe.font);
    painter.setPen(QPen(Qt::black, 0.75));
    painter.setBrush(Qt::NoBrush);
    // Footer: a rule under the print area, the footer text on the left and
    // the page label on the right below it.
    painter.drawLine(QLineF(c.left(), c.bottom() + 5, c.right(), c.bottom() + 5));
    // Everything here is drawn in the margins, outside the content rectangle. The footer text box
    // starts 7 points below the print area and is at least 10 high, even with a small bottom
    // margin.
    const QRectF foot(c.left(), c.bottom() + 7, c.width(), std::max(10.0, m_setup.bottom - 7));
    painter.drawText(foot, Qt::AlignRight | Qt::AlignTop | Qt::TextWordWrap, texts.label(index + 1, count));
    // The footer text wraps before it reaches the page label, with 8 points between them: on a
    // line of 500 with a label of 80 it gets 412.
    const double labelWidth = fe.metrics.horizontalAdvance(texts.label(index + 1, count)) + 8;
    painter.drawText(QRectF(foot.left(), foot.top(), std::max(10.0, foot.width() - labelWidth), foot.height()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, texts.footer);
    // Header: a rule over the print area with the header text right aligned above it.
    painter.drawLine(QLineF(c.left(), c.top() - 2, c.right(), c.top() - 2));
    if (!texts.header.isEmpty())
        painter.drawText(QRectF(c.left(), c.top() - 15, c.width(), 12), Qt::AlignRight | Qt::AlignBottom, texts.header);
    painter.restore();
}

// The text of a page, one line per laid-out line, in the order the items were placed; table cells
// thus come row by row. Pictures, boxes and rules add nothing, and a page that does not exist
// gives an empty string.
QString ReportLayout::pageText(int index) const
{
    QStringList lines;
    if (!waitForPage(index))
        return {};
    for (const ReportPageItem& it : pageItems(index)) {
        if (it.kind != ReportPageItem::Lines)
            continue;
        // Shaped at the item's stored width to get the same line breaks as on the page. A
        // paragraph split over two pages gives here only the lines that belong to this one.
        const Shaped s = shape(*it.block, it.width);
        if (s.font) {
            lines << s.text;
            continue;
        }
        for (int l = it.firstLine; l < it.lastLine && l < s.layout->lineCount(); ++l) {
            const QTextLine line = s.layout->lineAt(l);
            lines << s.layout->text().mid(line.textStart(), line.textLength());
        }
    }
    return lines.join(QLatin1Char('\n'));
}
