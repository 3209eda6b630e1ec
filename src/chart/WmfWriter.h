#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

// A writer of placeable Windows Metafiles: records for pens, brushes, fonts
// in the Central European code page, polylines, polygons, rectangles, round
// rectangles, ellipses, text and pictures (StretchDIB). Coordinates are
// 16-bit logical units; the header maps `unitsPerInch` of them to an inch.
class WmfWriter
{
public:
    WmfWriter(const QRect& bounds, int unitsPerInch);

    // Colours have red in the lowest byte; -1 selects the null pen or brush.
    void setPen(int colour, int width, bool dashed = false);
    void setBrush(int colour);
    // Height in logical units; weight 700 for bold.
    void setFont(const QString& face, int height, bool bold, bool italic);
    void setTextColour(int colour);

    void polyline(const QList<QPoint>& points);
    void polygon(const QList<QPoint>& points);
    void rectangle(const QRect& r);
    void roundRect(const QRect& r, int cornerWidth, int cornerHeight);
    void ellipse(const QRect& r);
    // The text's baseline starts at the point.
    void text(const QPoint& baselineStart, const QString& text);
    // The picture stretched into the rectangle (24-bit, opaque).
    void picture(const QRect& target, const QImage& image);
    void saveDC();
    void restoreDC();
    void clipRect(const QRect& r);

    // The complete file.
    QByteArray finish();

private:
    void record(quint16 function, const std::vector<quint16>& words, const QByteArray& tail = {});
    int createObject(quint16 function, const std::vector<quint16>& words, const QByteArray& tail = {});
    void selectReplacing(int& current, int created);

    QRect m_bounds;
    int m_unitsPerInch;
    QByteArray m_records;
    quint32 m_maxRecord = 0;
    std::vector<bool> m_slots;
    int m_pen = -1;
    int m_brush = -1;
    int m_font = -1;
};
