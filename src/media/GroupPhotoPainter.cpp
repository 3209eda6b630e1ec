/*
 * Turns a group photo and its markers into one repaint of the picture area. Paint lays out the
 * view, has drawPicture put the visible part of the picture down, then calls DrawMarker for each
 * marker in list order, so later markers lie over earlier ones. Two caches make repaints cheap:
 * the scaled picture, keyed by scale and shown part, and the laid-out texts, keyed by their string
 * for one font. A new picture has to go through SetPicture, because the picture itself is not part
 * of the cache key.
 */
#include "media/GroupPhotoPainter.h"

#include <QFontMetrics>

#include <algorithm>
#include <QPainter>

namespace orma::media {

namespace {

// A colour value 0x00BBGGRR as a colour.
QColor bgr(int v)
{
    // The low byte is red: 0xDFFFFF gives red 255, green 255, blue 223, a pale yellow.
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

const QColor kRed = bgr(0x0000FF);
const QColor kGrey = bgr(0x808080);
const QColor kLightYellow = bgr(0xDFFFFF);
const QColor kYellow = bgr(0x00FFFF);

// A zoom whose whole scaled picture would hold more pixels than this is
// scaled part by part (the part shown); 16 M pixels are 64 MB.
constexpr qint64 kWholeScaledLimit = 16LL * 1024 * 1024;

// A box drawn from (left, top) to (right, bottom), the right and bottom edge
// excluded, as the outputs place them.
QRect box(int left, int top, int right, int bottom)
{
    // The two-point QRect constructor takes inclusive corners, hence the minus one: box(10, 10,
    // 16, 16) is 6 wide and 6 high.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

} // namespace

void CanvasPainter::SetPicture(const QImage& picture)
{
    m_picture = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
    // Without this a new picture shown at the old scale would still be painted from the old scaled
    // copy.
    Invalidate();
}

void CanvasPainter::Invalidate()
{
    m_scaled = QImage();
    m_scaledFor = 0;
    m_scaledPart = QRectF();
}

void CanvasPainter::drawPicture(QPainter& p, const CanvasView& view)
{
    if (m_picture.isNull())
        return;
    const double scale = view.Scale();
    const qint64 whole =
        static_cast<qint64>(m_picture.width() * scale) * static_cast<qint64>(m_picture.height() * scale);
    if (whole <= kWholeScaledLimit) {
        // A non-empty m_scaledPart means the copy holds just a part from a larger zoom, so it
        // cannot serve here. Otherwise scrolling at one scale reuses the whole copy. A 4000 x 3000
        // picture takes this branch at scale 1 (12 M pixels) and the one below at scale 2 (48 M).
        if (m_scaled.isNull() || m_scaledFor != scale || !m_scaledPart.isEmpty()) {
            m_scaled = m_picture.scaled(std::max(1, static_cast<int>(m_picture.width() * scale)),
                                        std::max(1, static_cast<int>(m_picture.height() * scale)),
                                        Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            m_scaledFor = scale;
            m_scaledPart = QRectF();
        }
        // The source has the size of view.dest, so the copy is drawn pixel for pixel, with no
        // second scaling.
        const QRectF part(view.source.x() * scale, view.source.y() * scale, view.dest.width(), view.dest.height());
        p.drawImage(view.dest, m_scaled, part);
        return;
    }
    // Here the shown part belongs to the key too: scrolling at the same scale makes a new copy.
    if (m_scaled.isNull() || m_scaledFor != scale || m_scaledPart != view.source) {
        // copy() takes whole pixels, so the part is widened to them and then kept inside the
        // picture.
        const QRect part = view.source.toAlignedRect().intersected(m_picture.rect());
        m_scaled = m_picture.copy(part).scaled(std::max(1, static_cast<int>(part.width() * scale)),
                                               std::max(1, static_cast<int>(part.height() * scale)),
                                               Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_scaledFor = scale;
        m_scaledPart = view.source;
    }
    // The copy starts at the widened whole pixel, not at the exact source position. With source x
    // 10.4 and scale 5 the copy starts at 10, so drawing begins 2 pixels into it.
    const QRect aligned = view.source.toAlignedRect();
    const QRectF part((view.source.x() - aligned.x()) * scale, (view.source.y() - aligned.y()) * scale,
                      view.dest.width(), view.dest.height());
    p.drawImage(view.dest, m_scaled, part);
}

// The reference points into m_texts and holds only until the next call, which may clear or grow
// the table. DrawMarker therefore finishes with the number before it asks for the caption.
const QStaticText& CanvasPainter::text(const QString& s, const QFont& font)
{
    if (font != m_textFont) {
        m_texts.clear();
        m_textFont = font;
    }
    // Captions change as markers are edited; a list grown past any photo's
    // markers starts again.
    if (m_texts.size() > 4096)
        m_texts.clear();
    auto it = m_texts.find(s);
    if (it == m_texts.end()) {
        QStaticText t(s);
        // Plain text, so that a caption with "<" in it is not read as markup.
        t.setTextFormat(Qt::PlainText);
        t.setPerformanceHint(QStaticText::AggressiveCaching);
        t.prepare(QTransform(), font);
        it = m_texts.insert(s, t);
    }
    return *it;
}

void CanvasPainter::Paint(QPainter& p, CanvasView& view, ZG_Zdjecie& zdjecie, const CanvasOptions& options)
{
    if (!view.hasBitmap)
        return;
    renumberMarkers(zdjecie);
    const QRect area(0, 0, view.areaW, view.areaH);
    p.fillRect(area, Qt::white);
    p.setPen(kGrey);
    p.setBrush(Qt::NoBrush);
    p.drawRect(area.adjusted(0, 0, -1, -1));
    if (!view.Layout())
        return;
    drawPicture(p, view);
    const double scale = view.Scale();
    for (ZG_Element& e : zdjecie.Znaczniki) {
        // DrawMarker takes its colour from the marker, so the photo's line colour is copied in
        // before each draw.
        e.Kolor = zdjecie.KolorLinii;
        DrawMarker(p, e, scale, options, view.originX, view.originY, view.picW, view.picH);
    }
}

void CanvasPainter::DrawMarker(QPainter& p, ZG_Element& e, double scale, const CanvasOptions& o, int originX,
                               int originY, int picW, int picH)
{
    const QRect m = MarkerScreenRect(e, scale, originX, originY);
    const int sx = m.x(), sy = m.y(), sw = m.width(), sh = m.height();
    const bool sel = e.Zaznaczony;
    const QFontMetrics fm(p.font());
    p.setBrush(Qt::NoBrush);
    // Selection overrides the options: a selected marker is red and gets its frame, line and
    // caption even when these are switched off.
    p.setPen(QPen(sel ? kRed : bgr(e.Kolor), sel ? 2 : 1));
    if (o.framesForAll || sel)
        p.drawRect(box(sx, sy, sx + sw, sy + sh));
    if (sel && !o.viewer) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        const QPoint handles[] = {{sx, sy + sh / 2}, {sx + sw, sy + sh / 2}, {sx + sw / 2, sy}, {sx + sw / 2, sy + sh}};
        for (const QPoint& c : handles)
            p.drawRect(box(c.x() - 3, c.y() - 3, c.x() + 3, c.y() + 3));
        p.setBrush(Qt::NoBrush);
    }
    if (o.lines || sel) {
        const QStaticText& kod = text(e.Kod, p.font());
        // The 8 and 4 extra pixels are the padding of 4 at each side and 2 above and below,
        // matching the offset at which the text is drawn.
        const int lw = static_cast<int>(kod.size().width()) + 8;
        const int lh = fm.height() + 4;
        e.CalcLabelGeometry(false, scale, lw, lh, originX, originY, picW, picH);
        p.setPen(QPen(sel ? kRed : bgr(e.Kolor), sel ? 2 : 1));
        // The line is drawn before the box is filled, so the box covers the end that reaches into
        // it.
        p.drawLine(e.PunktZdjecia, e.PunktZnacznika);
        const QRect r = e.RamkaEtykiety;
        p.fillRect(r, sel ? kYellow : kLightYellow);
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        // The box is made to the text's size: the text never leaves it, so
        // no clip is needed (a clip per label was most of a repaint).
        p.drawStaticText(QPoint(r.left() + 4, r.top() + 2), kod);
    }
    if (o.title || o.number || sel) {
        const QString caption = CaptionText(e, o.title, o.number);
        const QStaticText& t = text(caption, p.font());
        // An empty caption counts as width 0: its box gets no fill and no text, but still the grey
        // outline.
        const int tw = caption.isEmpty() ? 0 : static_cast<int>(t.size().width());
        const int th = fm.height();
        const QRect c = CaptionBox(e, m, tw, th, o.labelsMode);
        if (!caption.isEmpty()) {
            p.fillRect(c, sel ? kYellow : kLightYellow);
            p.setPen(Qt::black);
            p.drawStaticText(QPoint(c.left() + 4, c.top() + 2), t);
        }
        p.setPen(QPen(kGrey, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(c.adjusted(0, 0, -1, -1));
    }
}

} // namespace orma::media
