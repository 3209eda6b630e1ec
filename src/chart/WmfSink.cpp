/*
 * Turns a scene into metafile records in two stages. toWmf derives a scale and a logical rectangle
 * from the scene's bounds, then PaintItem hands each item to the Writer adapter, which converts
 * chart units to integers and calls WmfWriter. Pen, brush, font and text colour stay current
 * between calls, so the methods that draw lines, frames, shapes and texts set theirs first.
 */
#include "chart/WmfSink.h"

#include "chart/ChartScene.h"
#include "chart/ScenePainting.h"
#include "chart/WmfWriter.h"

#include "foundation/PictureHelpers.h"

#include <QPainter>

#include <cmath>

namespace {

// Averages channel by channel with integer division, so reds of 255 and 100 give 177. A colour of
// -1 counts as white here, because the mean needs a real colour on both sides.
int meanColour(int a, int b)
{
    const QColor ca = ColorFromValue(a == -1 ? 0xFFFFFF : a);
    const QColor cb = ColorFromValue(b == -1 ? 0xFFFFFF : b);
    return ((ca.red() + cb.red()) / 2) | (((ca.green() + cb.green()) / 2) << 8) | (((ca.blue() + cb.blue()) / 2) << 16);
}

// Passes -1 through untouched, since WmfWriter reads it as the null pen or brush; other colours
// are repacked with red in the lowest byte.
int plainColour(int colour)
{
    if (colour == -1)
        return -1;
    const QColor c = ColorFromValue(colour);
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

struct Writer
{
    WmfWriter& wmf;
    QPointF origin;
    double k; // logical units per chart unit

    // Moves the scene's top left corner to zero before scaling: with origin 20 and k 10, an x of
    // 25.34 becomes 53.
    QPoint map(const QPointF& p) const
    {
        return QPoint(int(std::lround((p.x() - origin.x()) * k)), int(std::lround((p.y() - origin.y()) * k)));
    }
    // QRect counts both corner points as inside, so without the subtraction corners at 0 and 100
    // would give a width of 101 instead of 100.
    QRect map(const QRectF& r) const { return QRect(map(r.topLeft()), map(r.bottomRight()) - QPoint(1, 1)); }
    int len(double v) const { return int(std::lround(v * k)); }

    QList<QPoint> polygonOf(const QPainterPath& path) const
    {
        QList<QPoint> out;
        for (const QPolygonF& poly : path.toSubpathPolygons())
            for (const QPointF& p : poly)
                out.append(map(p));
        return out;
    }

    void line(const SceneLine& l)
    {
        if (l.points.size() < 2)
            return;
        wmf.setPen(plainColour(l.colour), std::max(1, len(l.width)), l.dashed);
        QList<QPoint> pts;
        // Four points of a curve are start, two control points and end; the cubic is flattened
        // here because only polylines are written.
        if (l.curve && l.points.size() == 4) {
            QPainterPath path(l.points[0]);
            path.cubicTo(l.points[1], l.points[2], l.points[3]);
            for (const QPointF& p : path.toSubpathPolygons().value(0))
                pts.append(map(p));
        } else {
            for (const QPointF& p : l.points)
                pts.append(map(p));
        }
        wmf.polyline(pts);
    }

    void frame(const PaintedFrame& pf)
    {
        const SceneFrame& f = pf.frame;
        wmf.setPen(plainColour(pf.outline), std::max(1, len(f.lineWidth)));
        wmf.setBrush(f.fill == -1 ? -1 : f.gradient ? meanColour(f.fill, f.secondColour) : plainColour(f.fill));
        const QRect r = map(f.rect);
        // The round rectangle record takes the full width and height of the corner ellipse, hence
        // twice the radius.
        if (f.radius > 0)
            wmf.roundRect(r, len(2 * f.radius), len(2 * f.radius));
        else
            wmf.rectangle(r);
    }

    void shape(const PaintedShape& s)
    {
        wmf.setPen(plainColour(s.outline), std::max(1, len(s.lineWidth)));
        wmf.setBrush(plainColour(s.fill));
        wmf.polygon(polygonOf(s.path));
    }

    void text(const PaintedText& pt)
    {
        const SceneText& t = pt.text;
        wmf.setFont(t.font, std::max(1, len(pt.size)), t.style == 1 || t.style == 3, t.style == 2 || t.style == 3);
        wmf.setTextColour(plainColour(pt.colour));
        for (const SceneTextLine& line : pt.lines)
            wmf.text(map(line.origin), line.text);
    }

    void picture(const PaintedPicture& pp)
    {
        const ScenePicture& p = pp.picture;
        if (!p.image)
            return;
        const QRect target = map(pp.rect);
        if (pp.clipShape == 2 || pp.clipShape == 3) {
            // A metafile has no clip paths: the corners outside the shape are
            // painted white into the picture itself.
            QImage cut(p.image->size(), QImage::Format_RGB888);
            cut.fill(Qt::white);
            QPainter painter(&cut);
            painter.setRenderHint(QPainter::Antialiasing);
            QPainterPath clip;
            const QRectF all(QPointF(0, 0), QSizeF(p.image->size()));
            if (pp.clipShape == 2)
                clip.addEllipse(all);
            else
                clip = OctagonPath(all);
            painter.setClipPath(clip);
            painter.drawImage(0, 0, *p.image);
            painter.end();
            wmf.picture(target, cut);
        } else {
            wmf.picture(target, *p.image);
        }
    }
};

} // namespace

QByteArray WmfSink::toWmf(const ChartScene& scene)
{
    QRectF bounds = scene.bounds(m_target);
    if (bounds.isNull())
        bounds = QRectF(0, 0, 1, 1);
    // Sixteen-bit coordinates: large charts are written in coarser units.
    const double extent = std::max(bounds.width(), bounds.height());
    // Halves the scale until the longer side fits: an extent of 5000 gives 50000 at k 10, then
    // 25000 at k 5, which is kept.
    double k = 10.0;
    while (k > 0.01 && extent * k > 30000)
        k /= 2;
    const QRect logical(0, 0, std::max(1, int(std::ceil(bounds.width() * k))),
                        std::max(1, int(std::ceil(bounds.height() * k))));
    // Scaling the units per inch along with k keeps the printed size constant: one chart unit
    // remains 1/72 inch.
    WmfWriter wmf(logical, std::max(1, int(std::lround(72 * k))));
    Writer writer{wmf, bounds.topLeft(), k};
    for (const SceneItem& item : scene.items)
        PaintItem(item, m_target, writer);
    return wmf.finish();
}
