#include "reports/ReportOutput.h"

#include "platform/AtomicFile.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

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

bool WriteReportPdf(const ReportLayout& layout, const ReportPageTexts& texts, const QString& path,
                    const QString& title, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setCreator(QCoreApplication::applicationName());
        writer.setTitle(title);
        writer.setResolution(288);
        const ReportPageSetup& s = layout.setup();
        writer.setPageLayout(QPageLayout(QPageSize(QSizeF(s.width, s.height), QPageSize::Point),
                                         QPageLayout::Portrait, QMarginsF()));
        QPainter painter;
        if (!painter.begin(&writer)) {
            if (error)
                *error = QCoreApplication::translate("ReportOutput", "nie można rozpocząć dokumentu PDF");
            file.cancelWriting();
            return false;
        }
        PaintReportPages(painter, writer, layout, texts);
        painter.end();
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool WriteReportFile(const QString& path, const QByteArray& bytes, QString* error)
{
    return WriteFileAtomically(path, bytes, error);
}
