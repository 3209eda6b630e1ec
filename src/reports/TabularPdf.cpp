/*
 * Lays a tabular report out as plain drawing operations, then paints them into a PDF.
 * LayoutTabularReport resolves the cells, measures their wrapped text and fills the pages;
 * WriteTabularPdf only replays the finished pages, so page breaks and the page count are settled
 * before the file is opened. Both passes use the same font slots and alignment flags, which keeps
 * measured heights equal to drawn ones. Sizes are in points throughout, with y growing downwards.
 * ZapiszListePDF runs the two in order, reports a failure to the user and otherwise offers the
 * file for opening.
 */
#include "reports/TabularPdf.h"

#include "platform/PdfLib.h"

#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "foundation/TextHelpers.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TZdjecie.h"
#include "reports/ColorRef.h"
#include "reports/ReportCanvas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <cmath>

namespace {

// Millimetres to points: 72 points to an inch of 25.4 mm, about 2.83 points per millimetre.
constexpr double kPtPerMm = 72.0 / 25.4;
constexpr int kMargin = static_cast<int>(20 * kPtPerMm); // 56
// Height given to each text box before its real height is known, and the most that measuring will
// report for it.
constexpr double kMaxBox = 500;

QFont pdfFont(const QString& family, int size, bool bold = false)
{
    QFont f(family);
    f.setPixelSize(size); // one pixel is one point on the 72-dpi page
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferNoShaping); // Latin text: no shaping needed, and it is costly
    return f;
}

// The slots match the font numbers of the layout's operations; slot 4 is used only for the footer
// and page header. The index isn't checked, so it must be 0 to 4. The fonts are built on the first
// call, not at program start, because a QFont needs the application object to exist.
const QFont& fontOf(int which)
{
    static const QFont fonts[] = {pdfFont(QStringLiteral("Tahoma"), 8), pdfFont(QStringLiteral("Tahoma"), 8),
                                  pdfFont(QStringLiteral("Tahoma"), 9, true), pdfFont(QStringLiteral("Tahoma"), 10),
                                  pdfFont(QStringLiteral("Verdana"), 7)};
    return fonts[which];
}

// Takes 2 as centre and 3 as right; any other number falls back to left. Measuring and painting
// both go through here, so a flag changed here changes the row heights along with the drawing.
int flagsOf(int align)
{
    const int h = align == 2 ? Qt::AlignHCenter : align == 3 ? Qt::AlignRight : Qt::AlignLeft;
    return h | Qt::AlignTop | Qt::TextWordWrap;
}

// The bottom of a text box from (x1, y1) to (x2, y1 + 500): the wrapped
// text's height, at most 500 points.
double textBoxBottom(const QRectF& box, const QString& text, int font, int align)
{
    const QFontMetricsF fm(fontOf(font));
    // A width below one point is raised to 1, as a very narrow column goes negative once its
    // insets are taken off. Empty text is measured as a space, so a row of blank cells still gets
    // the height of one line.
    const QRectF r = fm.boundingRect(QRectF(box.left(), box.top(), std::max(1.0, box.width()), kMaxBox), flagsOf(align),
                                     text.isEmpty() ? QStringLiteral(" ") : text);
    return box.top() + std::min(kMaxBox, r.height());
}

struct Cell
{
    QString text;
    int align = 1;
};

// Gives exactly one cell for each report column, in column order; the layout relies on this when
// it indexes the column widths by cell.
std::vector<Cell> rowCells(const KVBaza* baza, int mode, const RaportWydruk& report, const RaportItem& row,
                           int rowIndex)
{
    std::vector<Cell> cells;
    TDaneOsoby* osoba = nullptr;
    TZdjecie* zdjecie = nullptr;
    if (baza && mode == TabularPersons)
        osoba = baza->FindOsoba(row.Id);
    if (baza && mode == TabularMultimedia)
        zdjecie = baza->FindZdjecie(row.Id);
    const QStringList generic = row.Data1.toStringList();
    for (int c = 0; c < report.Kolumny.size(); ++c) {
        const RaportItem& col = report.Kolumny[c];
        // A column with Id -1 keeps this default: the running number, right-aligned. It counts
        // from 1 within the group, so the next group starts at 1 again.
        Cell cell{QString::number(rowIndex + 1), 3};
        if (col.Id != -1) {
            switch (mode) {
            case TabularPersons:
                // A row whose record is gone prints empty cells rather than stopping the list.
                cell.text = osoba ? TDaneOsoby::GetFieldText(osoba, col.Id, false, false) : QString();
                cell.align = TDaneOsoby::GetFieldAlignment(col.Id);
                break;
            case TabularMultimedia:
                cell.text = zdjecie ? zdjecie->GetFieldText(col.Id) : QString();
                cell.align = TZdjecie::GetFieldAlignment(col.Id);
                break;
            default:
                // The list is indexed by column position, numbering columns included: with column
                // Ids -1, 1, 3 the texts shown are entries 1 and 2, and entry 0 is passed over. A
                // list that is too short gives empty cells.
                cell.text = c < generic.size() ? generic[c] : QString();
                // Generic columns have no record field to name, so their Id carries the alignment
                // instead.
                cell.align = col.Id;
                break;
            }
        }
        cells.push_back(cell);
    }
    return cells;
}

} // namespace

double TabularColumnScale()
{
    const QString probe = QStringLiteral("wahplrtsff dffdd");
    const double w10 = QFontMetricsF(pdfFont(QStringLiteral("Tahoma"), 10)).horizontalAdvance(probe);
    const double w8 = QFontMetricsF(pdfFont(QStringLiteral("Tahoma"), 8)).horizontalAdvance(probe);
    // The fallback is the plain ratio of the sizes, 8 / 10, for a font that measures nothing.
    return w10 > 0 ? w8 / w10 : 0.8;
}

TabularLayout LayoutTabularReport(const KVBaza* baza, int mode, const RaportWydruk& report,
                                  const QList<TabularGroup>& groups, bool withHeadings, bool portrait)
{
    TabularLayout out;
    const double scale = TabularColumnScale();
    std::vector<int> widths;
    // Stays -1 when no paths are measured, and column 4 then keeps its configured width like the
    // others.
    int pathWidth = -1;
    if (mode == TabularMultimedia && baza) {
        const QFontMetricsF fm(fontOf(0));
        double widest = 0;
        for (const TabularGroup& g : groups)
            for (const RaportItem& row : g.rows.Kolumny)
                if (TZdjecie* z = baza->FindZdjecie(row.Id))
                    widest = std::max(widest, fm.horizontalAdvance(z->GetFilePath(false)));
        // Ten millimetres beyond the longest path cover the cell's insets and leave some air.
        pathWidth = static_cast<int>(widest + 10 * kPtPerMm);
    }
    for (const RaportItem& col : report.Kolumny)
        widths.push_back(mode == TabularMultimedia && col.Id == 4 && pathWidth >= 0
                             ? pathWidth
                             : static_cast<int>(col.Width * scale));
    int tableWidth = 0;
    for (int w : widths)
        tableWidth += w;
    // A wide table enlarges the page instead of being shrunk. A portrait table of 700 points gives
    // a width of 700 + 112 = 812 and a height of 812 × 842 / 595 = 1149; a narrow one stays at 595
    // × 842.
    out.width = std::max(tableWidth + 2 * kMargin, portrait ? 595 : 842);
    out.height = portrait ? static_cast<int>(out.width * 842.0 / 595) : static_cast<int>(out.width * 595.0 / 842);
    // Lowest y that a row may reach; the bottom margin below it holds the footer.
    const double limit = out.height - kMargin;

    out.pages.emplace_back();
    // Looks the last page up on each call: adding a page may move the vector's contents, so a
    // reference kept across newPage would dangle.
    auto page = [&]() -> std::vector<TabularLayout::Op>& { return out.pages.back(); };
    double y = kMargin;
    auto text = [&](const QRectF& r, const QString& t, int font, int align, int row = -1) {
        TabularLayout::Op op;
        op.kind = TabularLayout::Op::Text;
        op.rect = r;
        op.text = t;
        op.font = font;
        op.align = align;
        op.row = row;
        page().push_back(op);
    };
    auto line = [&](double x1, double y1, double x2, double y2, double pen) {
        TabularLayout::Op op;
        op.kind = TabularLayout::Op::Line;
        op.rect = QRectF(QPointF(x1, y1), QPointF(x2, y2));
        op.pen = pen;
        page().push_back(op);
    };
    // Draws the captions at the current y and moves y below the tallest one, so a wrapped caption
    // pushes the first row down.
    auto header = [&] {
        double x = kMargin;
        double bottom = y;
        for (int c = 0; c < report.Kolumny.size(); ++c) {
            const QRectF box(x, y, widths[c], kMaxBox);
            text(box, report.Kolumny[c].Caption, 1, 2);
            bottom = std::max(bottom, textBoxBottom(box, report.Kolumny[c].Caption, 1, 2));
            x += widths[c];
        }
        y = bottom;
        line(kMargin, y - 0.5 * kPtPerMm, kMargin + tableWidth, y - 0.5 * kPtPerMm, 0.2 * kPtPerMm);
    };
    // Moves y to the top margin but draws no column header; the caller does that where rows
    // follow.
    auto newPage = [&] {
        out.pages.emplace_back();
        y = kMargin;
    };

    if (report.DrukujTytul) {
        text(QRectF(kMargin, kMargin, out.width - 2 * kMargin, kMaxBox), report.Tytul, 3, 1);
        // The table starts a fixed 10 mm below the margin, at about 84 points, whatever height the
        // title takes.
        y = kMargin + 10 * kPtPerMm;
    }
    for (int g = 0; g < groups.size(); ++g) {
        if (withHeadings) {
            QString heading = groups[g].heading.trimmed();
            if (heading.isEmpty())
                heading = QStringLiteral("?");
            if (g > 0) {
                y += 4 * kPtPerMm;
                // Keeps a heading from starting in the last 10 mm of a page.
                if (y + 10 * kPtPerMm > limit)
                    newPage();
            }
            const QRectF box(kMargin, y, 2000 - kMargin, kMaxBox);
            text(box, heading, 2, 1);
            y = textBoxBottom(box, heading, 2, 1) + 2 * kPtPerMm;
        }
        header();
        bool rowsOnPage = false;
        const QList<RaportItem>& rows = groups[g].rows.Kolumny;
        for (int w = 0; w < rows.size(); ++w) {
            // Also reached on purpose: the code below sets y to limit + 1 to ask for a new page
            // before the next row.
            if (y > limit) {
                newPage();
                header();
                rowsOnPage = false;
            }
            const std::vector<Cell> cells = rowCells(baza, mode, report, rows[w], w);
            double bottom = y;
            {
                double x = kMargin;
                for (size_t c = 0; c < cells.size(); ++c) {
                    // These insets must equal those of the drawing pass below, or the text would
                    // wrap differently from its measured height.
                    const QRectF box(x + 1 * kPtPerMm, y, widths[c] - 1.5 * kPtPerMm, kMaxBox);
                    bottom = std::max(bottom, textBoxBottom(box, cells[c].text, 0, cells[c].align));
                    x += widths[c];
                }
            }
            QRectF clip;
            if (bottom > limit) {
                // The loop's increment brings the same row back. The flag prevents an endless
                // retry: after a page break it is false, so a row that still doesn't fit is drawn
                // clipped. It is true only after a row of this group, so w is at least 1 and can't
                // drop below 0.
                if (rowsOnPage) {
                    // The row goes to the next page with the header again.
                    --w;
                    y = limit + 1;
                    continue;
                }
                // Taller than a whole page: this page alone, cut at the margin.
                clip = QRectF(0, 0, out.width, limit);
            }
            const double top = y;
            // Shades the second, fourth and further even rows of a group; a colour of -1 turns
            // this off. The band is stored before the cell texts because operations are painted in
            // order and it would otherwise cover them.
            if (report.KolorWiersza != -1 && w % 2 == 1) {
                TabularLayout::Op band;
                band.kind = TabularLayout::Op::Band;
                band.rect = QRectF(kMargin, top - 0.5 * kPtPerMm, tableWidth, bottom - top);
                band.colour = ColorFromColorRef(report.KolorWiersza);
                band.pen = 0.1 * kPtPerMm;
                band.row = w;
                band.clip = clip;
                page().push_back(band);
            }
            double x = kMargin;
            for (size_t c = 0; c < cells.size(); ++c) {
                text(QRectF(x + 1 * kPtPerMm, top, widths[c] - 1.5 * kPtPerMm, kMaxBox), cells[c].text, 0,
                     cells[c].align, w);
                page().back().clip = clip;
                x += widths[c];
            }
            const double rowBottom = clip.isEmpty() ? bottom : limit;
            line(kMargin, rowBottom - 0.5 * kPtPerMm, kMargin + tableWidth, rowBottom - 0.5 * kPtPerMm, 0.1 * kPtPerMm);
            x = kMargin;
            // Separators stand only between columns, so three cells give two lines. Writing c + 1
            // on the left avoids size() - 1, which would wrap round for an empty row.
            for (size_t c = 0; c + 1 < cells.size(); ++c) {
                x += widths[c];
                line(x, top - 0.5 * kPtPerMm, x, rowBottom - 0.5 * kPtPerMm, 0.1 * kPtPerMm);
            }
            y = clip.isEmpty() ? bottom : limit + 1;
            rowsOnPage = true;
        }
    }
    return out;
}

bool WriteTabularPdf(const TabularLayout& layout, const ReportPageTexts& texts, const QString& path,
                     const QString& title, QString* error)
{
    // The target is replaced only by commit, so each early return leaves an existing file as it
    // was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    {
        QPdfWriter writer(&file);
        // At 72 dots per inch one painter unit is one point, so layout coordinates are used
        // unscaled.
        writer.setResolution(72);
        writer.setTitle(title);
        writer.setCreator(GetTekst(302));
        // Portrait also for wide pages: the size already has its width and height in place, and
        // Landscape would swap them.
        writer.setPageLayout(QPageLayout(QPageSize(QSizeF(layout.width, layout.height), QPageSize::Point),
                                         QPageLayout::Portrait, QMarginsF()));
        QPainter p;
        if (!p.begin(&writer)) {
            if (error)
                *error = QCoreApplication::translate("ReportOutput", "nie można rozpocząć dokumentu PDF");
            file.cancelWriting();
            return false;
        }
        const int count = static_cast<int>(layout.pages.size());
        for (int n = 0; n < count; ++n) {
            if (n > 0)
                writer.newPage();
            for (const TabularLayout::Op& op : layout.pages[n]) {
                // Undoes the clip, pen, brush and font of each operation; without it the clip of a
                // cut row would also hide what is painted after it.
                p.save();
                if (!op.clip.isEmpty())
                    p.setClipRect(op.clip);
                switch (op.kind) {
                case TabularLayout::Op::Text:
                    p.setFont(fontOf(op.font));
                    p.setPen(Qt::black);
                    p.drawText(op.rect, flagsOf(op.align), op.text);
                    break;
                case TabularLayout::Op::Line:
                    p.setPen(QPen(Qt::black, op.pen));
                    p.drawLine(op.rect.topLeft(), op.rect.bottomRight());
                    break;
                case TabularLayout::Op::Band:
                    p.setPen(QPen(Qt::black, op.pen));
                    p.setBrush(op.colour);
                    p.drawRect(op.rect);
                    break;
                }
                p.restore();
            }
            // An empty footer leaves out the page label and the header text too.
            if (texts.footer.isEmpty())
                continue;
            const double right = layout.width - kMargin;
            p.setFont(fontOf(4));
            p.setPen(QPen(Qt::black, 0.1 * kPtPerMm));
            const QFontMetricsF fm(fontOf(4));
            const double baseline = layout.height - 25;
            p.drawText(QPointF(kMargin, baseline), texts.footer);
            const QString label = texts.label(n + 1, count);
            p.drawText(QPointF(right - fm.horizontalAdvance(label), baseline), label);
            p.drawLine(QPointF(kMargin, layout.height - 33), QPointF(layout.width - kMargin, layout.height - 33));
            if (!texts.header.isEmpty()) {
                p.drawText(QPointF(right - fm.horizontalAdvance(texts.header), 27), texts.header);
                p.drawLine(QPointF(kMargin, 30), QPointF(layout.width - kMargin, 30));
            }
        }
        // Finishes the document into the file; this and the end of the writer's scope must come
        // before the commit.
        p.end();
    }
    // Write errors met while painting surface here as well, since QSaveFile then refuses to
    // commit.
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // The painter's writer names no author: the product is set as the
    // document's author once the file is written. Should that step fail, the
    // list written stays whole and usable, only without its author.
    PdfLib::SetDocumentInfo(path, {{QStringLiteral("Author"), GetTekst(302)}});
    return true;
}

QString ZapiszListePDF(const KVBaza* baza, int mode, const RaportWydruk& report, const QList<TabularGroup>& groups,
                       bool withHeadings, bool portrait)
{
    // The name comes from the title alone, so a second list whose title gives the same name
    // replaces the first.
    const QString path = ReportCanvas::outputFolder() + TextToFileName(report.Tytul) + QStringLiteral(".pdf");
    const TabularLayout layout = LayoutTabularReport(baza, mode, report, groups, withHeadings, portrait);
    QString error;
    if (!WriteTabularPdf(layout, ReportCanvas::pageTexts(), path, report.Tytul, &error)) {
        orma::showError(QCoreApplication::translate("ReportCanvas", "Błąd podczas generowania pliku PDF: ") +
                        QDir::toNativeSeparators(path) + QStringLiteral("\n") + error);
        return {};
    }
    if (ReportCanvas::instance().Uslugi.openFile)
        ReportCanvas::instance().Uslugi.openFile(path);
    return path;
}

bool ListaDoPdfJpeg(const RaportWydruk&, const QList<TabularGroup>&, bool, bool)
{
    orma::showMessage(QCoreApplication::translate(
        "ReportCanvas", "Zapis listy do plików PDF i JPEG przez moduł wykresów nie jest jeszcze dostępny."));
    return false;
}
