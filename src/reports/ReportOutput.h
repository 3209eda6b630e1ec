#pragma once

#include <QString>

#include "reports/ReportLayout.h"

class QPagedPaintDevice;
class QPainter;

// Paints pages [from, to] (0-based, inclusive; -1 for the last) of a laid-out
// report onto a paged device that has begun on the painter: a PDF writer or a
// printer set to full-page mode. Each page is scaled from points to the
// device and carries its header, footer and label. False when the painter is
// not active.
bool PaintReportPages(QPainter& painter, QPagedPaintDevice& device, const ReportLayout& layout,
                      const ReportPageTexts& texts, int from = 0, int to = -1);

// Writes the report as a PDF file through a temporary file beside it; a
// failure leaves any old file and returns false with the reason in *error.
bool WriteReportPdf(const ReportLayout& layout, const ReportPageTexts& texts, const QString& path,
                    const QString& title = {}, QString* error = nullptr);

// Writes bytes (RTF, HTML) the same way.
bool WriteReportFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);
