#pragma once

#include <QRectF>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "reports/ReportDocument.h"

class QPainter;

// Page size and margins in points (1/72 inch).
struct ReportPageSetup
{
    double width = 595;
    double height = 842;
    double left = 20 * 72 / 25.4;
    double top = 20 * 72 / 25.4;
    double right = 20 * 72 / 25.4;
    double bottom = 20 * 72 / 25.4;

    static ReportPageSetup a4(bool landscape);
    QRectF contentRect() const { return QRectF(left, top, width - left - right, height - top - bottom); }
};

// The texts every page carries: the header above a rule, the footer and the
// page label below one.
struct ReportPageTexts
{
    QString header;
    QString footer;
    bool polishLabel = true; // "-- Strona %d z %d --", else "-- Page %d of %d --"

    QString label(int page, int count) const;
};

// One placed piece of a page (positions in points on the page).
struct ReportPageItem
{
    enum Kind { Lines, Box, Picture, Rule };
    Kind kind = Lines;
    // Lines: lines [firstLine, lastLine) of a paragraph shaped at `width`,
    // drawn with the paragraph's top-left at origin (the lines keep their
    // own offsets within the paragraph).
    const ReportBlock* block = nullptr;
    double width = 0;
    int firstLine = 0;
    int lastLine = 0;
    double originX = 0, originY = 0;
    // Lines: whether the paragraph is one run on one line, drawn as plain
    // text singleLineX from the origin; else it is shaped again to paint it.
    // Either way painting follows the layout's measure and does not repeat it.
    bool singleLine = false;
    double singleLineX = 0;
    // Box, Picture, Rule
    QRectF rect;
    int fill = kNoColour;
    int colour = 0;
    double pen = 0; // border or rule width; 0: none
    QRectF clip;    // not empty: drawn clipped to it
};

// The paginator: lays the document tree out into pages of placed lines,
// cells and pictures. Paragraph text is shaped with the toolkit's text
// layout, tables are measured row by row (a row never splits; the heading
// rows repeat on every page the table continues on; a row taller than a page
// gets a page of its own, clipped), keep-with-next paragraphs stay with what
// follows. Pages are painted on demand: nothing of a page is drawn or held
// as a picture until it is painted.
//
// A page break starts a page whatever came before it, so the document is
// laid out in pieces between page breaks on the processor's threads at once,
// and the pieces' pages are joined in order. A layout made in the background
// returns at once: its pages become ready piece by piece from the first, and
// anything that needs a page waits for it (pageCount() for all of them).
class ReportLayout
{
public:
    enum class Start { Wait, Background };

    ReportLayout(std::shared_ptr<const ReportDocument> document, const ReportPageSetup& setup,
                 Start start = Start::Wait);
    ~ReportLayout();
    ReportLayout(const ReportLayout&) = delete;
    ReportLayout& operator=(const ReportLayout&) = delete;

    // All pages: waits until the layout is complete.
    int pageCount() const;
    // The pages laid out so far, and whether that is all of them (no waiting).
    int readyPageCount() const;
    bool isComplete() const;
    // Waits until page `index` is laid out or the layout is complete; true
    // when the page exists.
    bool waitForPage(int index) const;

    const ReportPageSetup& setup() const { return m_setup; }
    // Waits for the page.
    const std::vector<ReportPageItem>& pageItems(int index) const;

    // Paints the content of page `index` (0-based) onto a painter whose units
    // are points with the page's top-left corner at the origin.
    void paintPage(QPainter& painter, int index) const;
    // The header, footer, rules and page label of page `index`.
    void paintDecoration(QPainter& painter, int index, const ReportPageTexts& texts) const;
    // The same with the page count given; a count below 1 (not known yet)
    // shows the label with an ellipsis for it.
    void paintDecoration(QPainter& painter, int index, const ReportPageTexts& texts, int count) const;

    // The text of a page's lines in order (tests, searches).
    QString pageText(int index) const;

private:
    struct Flow;
    struct Work;
    std::shared_ptr<const ReportDocument> m_document;
    ReportPageSetup m_setup;
    std::unique_ptr<Work> m_work;
};

// Points per canvas pixel (the styles' and pictures' unit, 1/96 inch).
constexpr double kPointsPerPixel = 0.75;

// The column widths in points of a table set `width` points wide: the cells'
// best widths where given, shrunk to fit, and the rest shared by the other
// columns. The RTF and HTML writers size their cells alike.
std::vector<double> ReportColumnWidths(const ReportTable& table, double width);

// The threads that lay reports out, and the calling thread with them, run
// task(0) … task(count - 1), each index once; the call returns when all have
// finished. Each of these threads keeps fonts of its own, so a task may
// measure and paint report pages (each onto a device of its own).
void RunOnReportThreads(int count, const std::function<void(int)>& task);
// How many layout threads there are (the processor's threads).
int ReportThreadCount();
