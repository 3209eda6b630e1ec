#pragma once

#include <QList>
#include <QRect>
#include <QSizeF>
#include <QString>

#include "chart/ChartScene.h"

// A document of pages drawn by the page helpers below (the fan chart, the
// tabular report pages and the group-photo pages). Coordinates are page
// points from the top-left corner, y downwards. Saved as PDF by SaveScenePdf
// page by page (SavePagedPdf).
struct PagedScene
{
    QSizeF pageSize{595, 842};
    int tag = 0; // 2: new pages keep the orientation of the page that was current
    QList<ChartScene> pages{ChartScene()};

    ChartScene& current() { return pages.last(); }
    // The pages share their pictures: each goes into the document once.
    void addPage() { pages.append(pages.first().sharingPictures()); }
};

void HotPdfDrawLine(PagedScene& doc, int x1, int y1, int x2, int y2, double width, int colour, bool dashed);
void HotPdfDrawText(PagedScene& doc, int x, int y, int colour, int size, const QString& text, int alignment,
                    const QString& fontName, bool italic, bool bold, double angle);
void HotPdfDrawImage(PagedScene& doc, const QRect& rect, const QString& pictureFile, bool framed,
                     const QString& maskFile);
void HotPdfDrawRect(PagedScene& doc, int fill, int frame, double frameWidth, double x, double y, double width,
                    double height);
// Word-wrapped text from the rectangle's top; the y below the last line.
// With `pageBreak`, a line reaching the page's bottom margin continues on a
// new page at `newPageTop`. Without `draw` it only measures (adding the pages
// it would add).
int HotPdfDrawTextBox(PagedScene& doc, const QRect& rect, int colour, int size, const QString& text, int alignment,
                      const QString& fontName, bool italic, bool bold, bool pageBreak, int newPageTop, int bottomMargin,
                      bool draw);
void HotPdfDrawRingSegment(PagedScene& doc, double cx, double cy, double radius, double startAngle, double endAngle,
                           int fill, int frame, bool disc, int& anchorX, int& anchorY, double inset, int generation,
                           double& anchorAngle);
// 1 when the text is empty (nothing drawn), else 0.
int HotPdfDrawRotatedText(PagedScene& doc, int x, int y, int colour, double size, const QString& text, int alignment,
                          const QString& fontName, bool italic, bool bold, double angle, int lineIndex,
                          int radialOffset);

// Every page of the document into one PDF file (see SceneOutputs.h).
bool SavePagedPdf(const PagedScene& doc, const QString& path);
