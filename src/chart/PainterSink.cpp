#include "chart/PainterSink.h"

#include "chart/ChartScene.h"
#include "chart/TextMeasurer.h"

#include "foundation/PictureHelpers.h"

#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>


namespace {

QColor opaque(int colour)
{
    if (colour == -1)
        return Qt::white;
    return ColorFromValue(colour);
}

class Painter
{
public:
    explicit Painter(QPainter& p) : p(p) {}

    void operator()(const SceneLine& l)
    {
        if (l.points.size() < 2)
            return;
        const QColor c = opaque(l.colour);
        QPen pen(c, l.width, Qt::SolidLine, l.roundEnds ? Qt::RoundCap : Qt::FlatCap, Qt::MiterJoin);
        if (l.dashed)
            pen.setDashPattern({l.dashOn, l.dashOff});
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        if (l.curve && l.points.size() == 4) {
            QPainterPath path(l.points[0]);
            path.cubicTo(l.points[1], l.points[2], l.points[3]);
            p.drawPath(path);
        } else {
            p.drawPolyline(l.points.constData(), int(l.points.size()));
        }
    }

    void operator()(const SceneFrame& f)
    {
        QBrush brush = Qt::NoBrush;
        if (f.fill != -1) {
            if (f.gradient) {
                QLinearGradient g(f.gradientFrom, f.gradientTo);
                g.setColorAt(0, opaque(f.secondColour));
                g.setColorAt(1, opaque(f.fill));
                brush = QBrush(g);
            } else {
                brush = QBrush(opaque(f.fill));
            }
        }
        p.setBrush(brush);
        p.setPen(f.outline == -1 ? QPen(Qt::NoPen) : QPen(opaque(f.outline), f.lineWidth));
        if (f.radius > 0)
            p.drawRoundedRect(f.rect, f.radius, f.radius);
        else
            p.drawRect(f.rect);
    }

    void operator()(const SceneShape& s)
    {
        QColor fill = opaque(s.fill);
        fill.setAlpha(s.alpha);
        p.setBrush(s.fill == -1 ? QBrush(Qt::NoBrush) : QBrush(fill));
        p.setPen(s.outline == -1 ? QPen(Qt::NoPen) : QPen(opaque(s.outline), s.lineWidth));
        p.drawPath(s.path);
    }

    void operator()(const SceneText& t)
    {
        if (t.font != m_family || t.style != m_style || t.size != m_size) {
            const double dpi = p.device() ? p.device()->logicalDpiY() : 72;
            m_family = t.font;
            m_style = t.style;
            m_size = t.size;
            m_font = TextMeasurer::paintFont(t.font, t.style, t.size, dpi);
        }
        p.setFont(m_font);
        p.setPen(opaque(t.colour));
        if (t.angle != 0) {
            p.save();
            p.translate(t.pivot);
            p.rotate(-t.angle);
            p.translate(-t.pivot);
        }
        for (const SceneTextLine& line : t.lines)
            p.drawText(line.origin, line.text);
        if (t.angle != 0)
            p.restore();
    }

    void operator()(const ScenePicture& pic)
    {
        if (!pic.image)
            return;
        if (pic.clipShape == 0) {
            p.drawImage(pic.rect, *pic.image);
            return;
        }
        QPainterPath clip;
        if (pic.clipShape == 2)
            clip.addEllipse(pic.rect);
        else if (pic.clipShape == 3)
            clip = OctagonPath(pic.rect);
        else
            clip.addRect(pic.rect);
        p.save();
        p.setClipPath(clip, Qt::IntersectClip);
        p.drawImage(pic.rect, *pic.image);
        p.restore();
    }

private:
    QPainter& p;
    // Charts draw runs of texts in one font: it is resolved once per run.
    QString m_family;
    int m_style = -1;
    double m_size = -1;
    QFont m_font;
};

} // namespace

void PainterSink::paint(const ChartScene& scene)
{
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
    m_painter.setRenderHint(QPainter::TextAntialiasing);
    Painter painter(m_painter);
    for (const SceneItem& item : scene.items)
        std::visit(painter, item);
    m_painter.restore();
}
