/*
 * Turns the items of a scene into QPainter calls. paint() takes one of two ways: in the PDF
 * collecting pass it hands the characters of the texts to the output and returns, otherwise it
 * saves the painter's state, sets the render hints and passes the items in scene order through
 * PaintItem to a Painter. That object lives for one paint() call and keeps the last resolved font
 * between texts. Later items cover earlier ones, so the order of the scene is the order of the
 * layers.
 */
#include "chart/PainterSink.h"

#include "chart/ChartScene.h"
#include "chart/ScenePainting.h"
#include "chart/TextMeasurer.h"
#include "chart/TrybWyjscia.h"

#include "foundation/PictureHelpers.h"

#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>

namespace {

// Here -1 turns into white, so where -1 means "draw nothing" the caller has to test the raw value
// before calling.
QColor opaque(int colour)
{
    if (colour == -1)
        return Qt::white;
    return ColorFromValue(colour);
}

QString pdfFontKey(const QString& font, int style)
{
    switch (style) {
    case 1:
        return font + QLatin1String(" [Bold]");
    case 2:
        return font + QLatin1String(" [Italic]");
    case 3:
        return font + QLatin1String(" [BoldItalic]");
    default:
        return font;
    }
}

class Painter
{
public:
    Painter(QPainter& p, QStringList* fonts)
        : p(p),
          m_fonts(fonts)
    {
    }

    void line(const SceneLine& l)
    {
        // A line needs two points; the test also covers the access to points[0] below.
        if (l.points.size() < 2)
            return;
        const QColor c = opaque(l.colour);
        QPen pen(c, l.width, Qt::SolidLine, l.roundEnds ? Qt::RoundCap : Qt::FlatCap, Qt::MiterJoin);
        // Qt measures dash patterns in pen widths: a dashOn of 4 with a width of 2 gives dashes 8
        // units long.
        if (l.dashed)
            pen.setDashPattern({l.dashOn, l.dashOff});
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // A curve needs exactly four points: start, two control points, end. With another count
        // the points are joined by straight lines.
        if (l.curve && l.points.size() == 4) {
            QPainterPath path(l.points[0]);
            path.cubicTo(l.points[1], l.points[2], l.points[3]);
            p.drawPath(path);
        } else {
            p.drawPolyline(l.points.constData(), int(l.points.size()));
        }
    }

    void frame(const PaintedFrame& pf)
    {
        const SceneFrame& f = pf.frame;
        QBrush brush = Qt::NoBrush;
        // A fill of -1 leaves the frame hollow even when a gradient is asked for. The gradient
        // runs from secondColour at its start to fill at its end.
        if (f.fill != -1) {
            if (f.gradient) {
                QLinearGradient g(pf.gradientFrom, pf.gradientTo);
                g.setColorAt(0, opaque(f.secondColour));
                g.setColorAt(1, opaque(f.fill));
                brush = QBrush(g);
            } else {
                brush = QBrush(opaque(f.fill));
            }
        }
        p.setBrush(brush);
        p.setPen(pf.outline == -1 ? QPen(Qt::NoPen) : QPen(opaque(pf.outline), f.lineWidth));
        if (f.radius > 0)
            p.drawRoundedRect(f.rect, f.radius, f.radius);
        else
            p.drawRect(f.rect);
    }

    void shape(const PaintedShape& s)
    {
        QColor fill = opaque(s.fill);
        fill.setAlpha(s.alpha);
        // The raw s.fill is tested, since the converted colour is already white for -1. Alpha
        // applies to the fill alone; the outline stays opaque.
        p.setBrush(s.fill == -1 ? QBrush(Qt::NoBrush) : QBrush(fill));
        p.setPen(s.outline == -1 ? QPen(Qt::NoPen) : QPen(opaque(s.outline), s.lineWidth));
        p.drawPath(s.path);
    }

    void text(const PaintedText& pt)
    {
        const SceneText& t = pt.text;
        if (m_fonts) {
            const QString key = pdfFontKey(t.font, t.style);
            if (!m_fonts->contains(key))
                m_fonts->append(key);
        }
        // The resolution of the device is not part of this comparison: a Painter serves a single
        // QPainter, so it cannot change between two texts.
        if (t.font != m_family || t.style != m_style || pt.size != m_size) {
            const double dpi = p.device() ? p.device()->logicalDpiY() : 72;
            m_family = t.font;
            m_style = t.style;
            m_size = pt.size;
            m_font = TextMeasurer::paintFont(t.font, t.style, pt.size, dpi);
        }
        p.setFont(m_font);
        p.setPen(opaque(pt.colour));
        // Qt turns clockwise for positive angles, so the negated angle turns the text
        // anticlockwise round its pivot. Font and pen are set before save(), so restore() takes
        // back just the transform.
        if (t.angle != 0) {
            p.save();
            p.translate(t.pivot);
            p.rotate(-t.angle);
            p.translate(-t.pivot);
        }
        for (const SceneTextLine& line : pt.lines)
            p.drawText(line.origin, line.text);
        if (t.angle != 0)
            p.restore();
    }

    void picture(const PaintedPicture& pp)
    {
        const ScenePicture& pic = pp.picture;
        if (!pic.image)
            return;
        if (pp.clipShape == 0) {
            p.drawImage(pp.rect, *pic.image);
            return;
        }
        QPainterPath clip;
        if (pp.clipShape == 2)
            clip.addEllipse(pp.rect);
        else if (pp.clipShape == 3)
            clip = OctagonPath(pp.rect);
        else
            clip.addRect(pp.rect);
        // IntersectClip keeps a clip the caller has set, and restore() removes the picture's
        // outline before the next item.
        p.save();
        p.setClipPath(clip, Qt::IntersectClip);
        p.drawImage(pp.rect, *pic.image);
        p.restore();
    }

private:
    QPainter& p;
    QStringList* m_fonts;
    // Charts draw runs of texts in one font: it is resolved once per run.
    QString m_family;
    int m_style = -1;
    double m_size = -1;
    QFont m_font;
};

} // namespace

PainterSink::PainterSink(QPainter& painter, ChartOutput& output)
    : m_painter(painter),
      m_output(&output),
      m_target(output.IsPdfMode() ? SceneTarget::Pdf : SceneTarget::Screen)
{
}

void PainterSink::paint(const ChartScene& scene)
{
    // Returning before save() leaves the painter untouched in this pass.
    if (m_output && m_target == SceneTarget::Pdf && m_output->IsPdfCollectPass()) {
        for (const SceneItem& item : scene.items) {
            const auto* t = std::get_if<SceneText>(&item);
            if (t && (t->targets & SceneTarget::Pdf))
                m_output->AddPdfUsedChars(t->text);
        }
        return;
    }
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
    m_painter.setRenderHint(QPainter::TextAntialiasing);
    // A null list switches font registration off in Painter::text.
    Painter painter(m_painter, m_output && m_target == SceneTarget::Pdf ? &m_output->RejestrCzcionekPDF : nullptr);
    for (const SceneItem& item : scene.items)
        PaintItem(item, m_target, painter);
    m_painter.restore();
}
