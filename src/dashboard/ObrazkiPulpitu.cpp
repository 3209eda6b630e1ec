/*
 * Draws four small pictures with QPainter and hands them out as Base64 text of PNG files. The
 * public functions differ just in canvas size and in the drawing lambda they pass to base64Png,
 * which owns the canvas and does the encoding. Each keeps its text in a function-local static, so
 * the drawing runs at the first call and later calls return the stored string.
 */
#include "dashboard/ObrazkiPulpitu.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace orma::pulpit {

namespace {

// rysuj paints in pixel units of a canvas szerokosc by wysokosc, with antialiasing already on. The
// result is bare Base64; the caller adds the "data:" prefix.
QString base64Png(int szerokosc, int wysokosc, const std::function<void(QPainter&)>& rysuj)
{
    QImage obraz(szerokosc, wysokosc, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels, so without this fill the background would be garbage
    // instead of transparent.
    obraz.fill(Qt::transparent);
    {
        // The block ends the painter before the image is saved.
        QPainter p(&obraz);
        p.setRenderHint(QPainter::Antialiasing);
        rysuj(p);
    }
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    obraz.save(&bufor, "PNG");
    return QString::fromLatin1(bajty.toBase64());
}

} // namespace

QString ObrazTrzyPaski()
{
    static const QString obraz = base64Png(16, 16, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x4a, 0x6f, 0x9c));
        // Bars 2.2 high at a step of 4 leave gaps of 1.8.
        for (int y : {3, 7, 11})
            p.drawRoundedRect(QRectF(2, y, 12, 2.2), 1, 1);
    });
    return obraz;
}

QString ObrazTort()
{
    static const QString obraz = base64Png(24, 24, [](QPainter& p) {
        // The plate, two layers of cake with cream between, one candle.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xb0, 0xb0, 0xb8));
        p.drawRoundedRect(QRectF(1, 21, 22, 2), 1, 1);
        p.setBrush(QColor(0xc9, 0x84, 0x4e));
        p.drawRect(QRectF(3, 15, 18, 6));
        p.setBrush(QColor(0xf6, 0xe7, 0xd7));
        // The cream reaches down to 15.5, half a unit over the lower layer, so no seam shows; it
        // has to be painted after that layer.
        p.drawRect(QRectF(3, 13, 18, 2.5));
        p.setBrush(QColor(0xd9, 0x5f, 0x8e));
        p.drawRect(QRectF(3, 10, 18, 3));
        p.setBrush(QColor(0x5d, 0x9c, 0xd8));
        p.drawRect(QRectF(11, 4, 2, 6));
        p.setBrush(QColor(0xff, 0xb3, 0x1a));
        QPainterPath plomien;
        plomien.moveTo(12, 0.5);
        plomien.cubicTo(14.5, 3, 13.5, 4.2, 12, 4.2);
        plomien.cubicTo(10.5, 4.2, 9.5, 3, 12, 0.5);
        p.drawPath(plomien);
    });
    return obraz;
}

QString ObrazNagrobek()
{
    static const QString obraz = base64Png(18, 26, [](QPainter& p) {
        // A stone with a rounded top on its base, a cross cut into it.
        p.setPen(QPen(QColor(0x55, 0x55, 0x5a), 1));
        p.setBrush(QColor(0x9a, 0x9a, 0xa2));
        QPainterPath kamien;
        kamien.moveTo(3, 22);
        kamien.lineTo(3, 8);
        // Starts at the left end (180 degrees) and sweeps clockwise over the top, from (3, 8) to
        // (15, 8), joining both sides.
        kamien.arcTo(QRectF(3, 2, 12, 12), 180, -180);
        kamien.lineTo(15, 22);
        kamien.closeSubpath();
        p.drawPath(kamien);
        p.setBrush(QColor(0x6f, 0x6f, 0x76));
        p.drawRect(QRectF(1, 22, 16, 3));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xf2, 0xf2, 0xf2));
        p.drawRect(QRectF(8.2, 6, 1.6, 11));
        p.drawRect(QRectF(5.5, 9, 7, 1.6));
    });
    return obraz;
}

QString ObrazTrojkat()
{
    static const QString obraz = base64Png(15, 15, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x5a, 0x5a, 0x60));
        // Two corners at the top and one below: the triangle points down.
        const QPointF rogi[] = {{2.5, 5}, {12.5, 5}, {7.5, 11}};
        p.drawPolygon(rogi, 3);
    });
    return obraz;
}

} // namespace orma::pulpit
