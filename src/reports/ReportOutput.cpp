#include "reports/ReportOutput.h"

#include "platform/AtomicFile.h"
#include "platform/PdfJoin.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <vector>

bool PaintReportPages(QPainter& painter, QPagedPaintDevice& device, const ReportLayout& layout,
                      const ReportPageTexts& texts, int from, int to)
{
    if (!painter.isActive())
        return false;
    const int last = to < 0 ? layout.pageCount() - 1 : std::min(to, layout.pageCount() - 1);
    const double scale = device.width() / layout.setup().width * 1.0;
    const double scaleY = device.height() / layout.setup().height * 1.0;
    for (int i = std::max(0, from); i <= last; ++i) {
        if (i > std::max(0, from) && !device.newPage())
            return false;
        painter.save();
        painter.scale(scale, std::min(scale, scaleY));
        layout.paintPage(painter, i);
        layout.paintDecoration(painter, i, texts);
        painter.restore();
    }
    return true;
}

namespace {

// Paints pages [from, to] of the report into a PDF on `device`; false (with
// the reason) when the document cannot be begun or a page not added.
bool paintPdf(QIODevice& device, const ReportLayout& layout, const ReportPageTexts& texts, const QString& title,
              int from, int to, QString* error)
{
    QPdfWriter writer(&device);
    writer.setCreator(QCoreApplication::applicationName());
    writer.setTitle(title);
    writer.setResolution(288);
    const ReportPageSetup& s = layout.setup();
    writer.setPageLayout(
        QPageLayout(QPageSize(QSizeF(s.width, s.height), QPageSize::Point), QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&writer)) {
        if (error)
            *error = QCoreApplication::translate("ReportOutput", "nie można rozpocząć dokumentu PDF");
        return false;
    }
    const bool painted = PaintReportPages(painter, writer, layout, texts, from, to);
    painter.end();
    return painted;
}

bool writeSingle(const ReportLayout& layout, const ReportPageTexts& texts, const QString& path, const QString& title,
                 QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (!paintPdf(file, layout, texts, title, 0, -1, error)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace

int ReportPdfPartCount(int pages, int threads)
{
    // Below this many pages to a part the hand-over and the join cost more
    // than the threads win.
    constexpr int kMinPagesPerPart = 24;
    return std::clamp(pages / kMinPagesPerPart, 1, std::max(1, threads));
}

bool WriteReportPdf(const ReportLayout& layout, const ReportPageTexts& texts, const QString& path, const QString& title,
                    QString* error)
{
    const int pages = layout.pageCount();
    const int parts = ReportPdfPartCount(pages, ReportThreadCount());
    return WriteReportPdfInParts(layout, texts, path, parts, title, error);
}

bool WriteReportPdfInParts(const ReportLayout& layout, const ReportPageTexts& texts, const QString& path, int parts,
                           const QString& title, QString* error)
{
    const int pages = layout.pageCount();
    parts = std::clamp(parts, 1, std::max(1, pages));
    if (parts == 1)
        return writeSingle(layout, texts, path, title, error);

    // Qt's PDF writer is one thread's work (stream compression, the text's
    // glyphs), most of a long report's time: page ranges are painted on the
    // layout threads into PDFs of their own in memory and joined in order.
    // The pages are the same as one writer's: each range is painted with the
    // whole report's page count in its labels.
    std::vector<int> first(parts + 1);
    for (int k = 0; k <= parts; ++k)
        first[k] = static_cast<int>(static_cast<long long>(pages) * k / parts);
    QList<QByteArray> pdfs(parts);
    std::vector<QString> errors(parts);
    std::vector<char> ok(parts, 0);
    RunOnReportThreads(parts, [&](int k) {
        QBuffer buffer(&pdfs[k]);
        buffer.open(QIODevice::WriteOnly);
        ok[k] = paintPdf(buffer, layout, texts, title, first[k], first[k + 1] - 1, &errors[k]);
    });
    for (int k = 0; k < parts; ++k) {
        if (!ok[k]) {
            if (error)
                *error = errors[k];
            return false;
        }
    }
    return JoinPdfDocuments(pdfs, path, error);
}

bool WriteReportFile(const QString& path, const QByteArray& bytes, QString* error)
{
    return WriteFileAtomically(path, bytes, error);
}
