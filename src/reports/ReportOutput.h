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

// The same written as `parts` page ranges at once on the layout threads and
// joined into the file (1: one writer). WriteReportPdf picks the parts by
// the page count and the threads at hand.
bool WriteReportPdfInParts(const ReportLayout& layout, const ReportPageTexts& texts, const QString& path, int parts,
                           const QString& title = {}, QString* error = nullptr);
// How many parts a report of `pages` pages is written in with `threads`
// threads: one for short reports, which one writer writes faster.
int ReportPdfPartCount(int pages, int threads);

// Writes bytes (RTF, HTML) the same way.
bool WriteReportFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);
