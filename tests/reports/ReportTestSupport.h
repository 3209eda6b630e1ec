/*
 * Supplies the report tests with external tool runs, readers of PDF text and page sizes, and
 * sample content. The PDF readers go through runTool and drop its status, so a tool that cannot
 * start shows up as an empty list, and callers should check the list size before indexing.
 * fixtureDocument builds the same report on each call apart from the orientation, and tests search
 * for its exact words, so a changed text has to be changed there too.
 */
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include "reports/ReportDocument.h"

namespace reports_test {

// Runs a tool and returns its standard output; exitCode gets its status.
inline QByteArray runTool(const QString& program, const QStringList& args, int* exitCode = nullptr,
                          int timeoutMs = 120000)
{
    QProcess p;
    // Keeps the tool's warnings out of the returned bytes, which callers parse as page text or
    // page sizes.
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(program, args);
    if (!p.waitForStarted(20000)) {
        // -1 means the tool did not start, for instance because it is not installed; -2 below
        // means it crashed. Other values are the tool's own status.
        if (exitCode)
            *exitCode = -1;
        return {};
    }
    p.waitForFinished(timeoutMs);
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    return p.readAllStandardOutput();
}

// pdftotext of a whole file, pages split at form feeds.
inline QStringList pdfPages(const QString& pdf)
{
    QString text =
        QString::fromUtf8(runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
    QStringList pages = text.split(QChar(0x0C));
    // pdftotext ends each page with a form feed, so two pages split into three pieces, the last
    // one empty. A single piece is removed, so a blank last page still counts as a page.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// "W x H" of every page as pdfinfo reports it, in points.
inline QStringList pdfPageSizes(const QString& pdf)
{
    // Given a page range, pdfinfo prints a size line for each page in it; the high upper limit
    // takes in the whole report.
    const QString info =
        QString::fromUtf8(runTool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                              QStringLiteral("-l"), QStringLiteral("100000"), pdf}));
    QStringList sizes;
    for (const QString& line : info.split(QLatin1Char('\n'))) {
        // The second condition drops lines such as "Pages: 3" and the rotation lines, which also
        // start with "Page".
        if (!line.startsWith(QLatin1String("Page")) || !line.contains(QLatin1String(" size: ")))
            continue;
        // From "Page 1 size: 595.28 x 841.89 pts (A4)" this keeps "595.28 x 841.89", which becomes
        // "595 x 842" below.
        const QString rest = line.section(QStringLiteral(" size: "), 1).section(QStringLiteral(" pts"), 0, 0);
        const QStringList wh = rest.split(QStringLiteral(" x "));
        sizes << QStringLiteral("%1 x %2").arg(qRound(wh.value(0).toDouble())).arg(qRound(wh.value(1).toDouble()));
    }
    return sizes;
}

inline QByteArray jpegOf(int w, int h, QColor colour = Qt::darkCyan)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPEG");
    return bytes;
}

// The fixture report: a title, a page break, a picture, a nested table with
// merged cells, and a long table whose heading row repeats across pages.
inline ReportDocument fixtureDocument(bool landscape)
{
    ReportDocument d;
    d.landscape = landscape;
    d.AddNL(QStringLiteral("Raport próbny Żółć"), 10, 7);
    // Holds the characters that HTML must escape, so the output tests can see whether they survive
    // as text.
    d.AddNL(QStringLiteral("Akapit pierwszy & <znaczniki> \"cudzysłów\" 'apostrof'"), 11, 9);
    d.PageBreak();
    d.AddNL(QStringLiteral("Po podziale strony"), 12, 13);
    d.AddPicture(jpegOf(200, 100), 200, 100, 1);
    ReportTable& outer = d.AddTable(3, 3);
    outer.headingRows = 1;
    ReportDocument::addParagraph(outer.cell(0, 0).blocks, QStringLiteral("Nagłówek A"), 15, 1);
    ReportDocument::addParagraph(outer.cell(0, 1).blocks, QStringLiteral("Nagłówek B"), 15, 1);
    ReportDocument::addParagraph(outer.cell(0, 2).blocks, QStringLiteral("Nagłówek C"), 15, 1);
    // Arguments are row, column, rows and columns: this joins rows 1 and 2 of column 0, the next
    // merge columns 1 and 2 of row 1. The covered cells (2,0) and (1,2) are given no text.
    outer.merge(1, 0, 2, 1);
    ReportDocument::addParagraph(outer.cell(1, 0).blocks, QStringLiteral("Scalone pionowo"), 11, 0);
    outer.merge(1, 1, 1, 2);
    ReportDocument::addParagraph(outer.cell(1, 1).blocks, QStringLiteral("Scalone poziomo"), 11, 0);
    ReportCell& holder = outer.cell(2, 1);
    ReportBlock inner;
    inner.kind = ReportBlock::Table;
    // table is a container, so it needs an element before asTable() can be used.
    inner.table.emplace_back();
    ReportDocument::addParagraph(inner.asTable().cell(0, 0).blocks, QStringLiteral("Wewnętrzna 1"), 11, 0);
    ReportDocument::addParagraph(inner.asTable().cell(0, 1).blocks, QStringLiteral("Wewnętrzna 2"), 11, 0);
    // push_back stores a copy, so inner has to be complete by now.
    holder.blocks.push_back(inner);
    ReportDocument::addParagraph(outer.cell(2, 2).blocks, QStringLiteral("Zwykła komórka"), 11, 0);
    outer.cell(2, 2).background = 0xFFEECC;

    ReportTable& longTable = d.AddTable(1, 2);
    longTable.headingRows = 1;
    ReportDocument::addParagraph(longTable.cell(0, 0).blocks, QStringLiteral("Kolumna Lp"), 15, 1);
    ReportDocument::addParagraph(longTable.cell(0, 1).blocks, QStringLiteral("Kolumna Opis"), 15, 1);
    // The table starts with its heading as row 0 and grows as cell() is asked for further rows,
    // ending with 121. That length makes it run over several pages.
    for (int r = 1; r <= 120; ++r) {
        ReportDocument::addParagraph(longTable.cell(r, 0).blocks, QString::number(r), 11, 3);
        ReportDocument::addParagraph(longTable.cell(r, 1).blocks,
                                     QStringLiteral("Wiersz numer %1 tabeli długiej").arg(r), 11, 0);
    }
    d.AddNL(QStringLiteral("Koniec raportu"), 13, 7);
    return d;
}

} // namespace reports_test
