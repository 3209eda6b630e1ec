#include "chart/ChartScene.h"
#include "chart/DrawingPrimitives.h"
#include "chart/TextMeasurer.h"
#include "chart/ScenePainting.h"

#include "foundation/TextHelpers.h"

#include <cmath>

namespace {

bool isBlank(const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() > ' ')
            return false;
    }
    return true;
}

// Lays a text out by the rules of the paged outputs: one line at an anchor,
// or wrapped lines in a rectangle. Fills the item's lines and gives the
// primitive's result.
struct Layout
{
    double ascent = 0;
    double descent = 0;
    double lineHeight = 0;
    double widest = 0;
    double result = 0;
};

double alignedX(double x, int hAlign, double width)
{
    if (hAlign == 1)
        return x - width / 2;
    if (hAlign == 2)
        return x - width;
    return x;
}

Layout layOut(SceneText& item, double x, double y, int width, int height, bool fontLineHeight, bool wrap)
{
    TextMeasurer& m = TextMeasurer::instance();
    const TextMeasurer::LineMetrics lm = m.metrics(item.font, item.style, item.size);
    Layout out;
    out.ascent = lm.ascent;
    out.descent = lm.descent;
    out.lineHeight = fontLineHeight ? lm.ascent - lm.descent + lm.leading : lm.lineHeight();
    const double a = out.ascent;
    const double d = out.descent;
    const double L = out.lineHeight;

    if (!item.inRect) {
        double baseline = 0;
        bool drawn = true;
        switch (item.vAlign) {
        case 0:
            baseline = y + a;
            break;
        case 1:
            baseline = y + a * 0.5;
            break;
        case 2:
            baseline = y + d;
            break;
        default:
            drawn = false;
        }
        const double w = m.width(item.text, item.font, item.style, item.size);
        out.widest = w;
        if (drawn)
            item.lines.append({item.text, QPointF(alignedX(x, item.hAlign, w), baseline), w});
        out.result = L;
        return out;
    }

    int anchorX = static_cast<int>(x);
    if (item.hAlign == 1)
        anchorX += width / 2;
    else if (item.hAlign == 2)
        anchorX += width;
    QString text = item.text;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines;
    if (wrap) {
        lines = m.wrap(text, item.font, item.style, item.size, width);
    } else {
        lines = text.split(QLatin1Char('\n'));
        while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
            lines.removeLast();
    }
    const int n = static_cast<int>(lines.size());
    double Y = y;
    if (item.vAlign == 10)
        Y = y + (height - n * L) * 0.5;
    else if (item.vAlign == 2)
        Y = y + height - n * L; // the block ends at the rectangle's bottom
    for (QString line : lines) {
        line.replace(QChar(0x2009), QLatin1Char(' '));
        const double w = m.width(line, item.font, item.style, item.size);
        if (!line.isEmpty()) {
            double baseline = 0;
            bool drawn = true;
            switch (item.vAlign) {
            case 0:
            case 2:
            case 10:
                baseline = Y + a;
                break;
            case 1:
                baseline = Y + height / 2 + a * 0.5;
                break;
            default:
                drawn = false;
            }
            if (drawn)
                item.lines.append({line, QPointF(alignedX(anchorX, item.hAlign, w), baseline), w});
        }
        Y += L;
        out.widest = std::max(out.widest, w);
    }
    out.result = n * L;
    // The running origin starts at y also for bottom alignment.
    if (item.vAlign == 10)
        out.result = Y - y;
    return out;
}

// The size paper sets a text in: a negative size asks for a text height.
double paperSize(const QString& font, int style, double asked)
{
    double s = std::fabs(asked);
    if (asked < 0) {
        const TextMeasurer::LineMetrics lm = TextMeasurer::instance().metrics(font, style, s);
        const double h = lm.ascent - lm.descent;
        if (h > 0)
            s = s * s / h;
    }
    return s;
}

// What the primitive gives back for the outputs the text is drawn for. Each
// output has its own rule: HTML and SVG give the size as given; paper the
// height of one line, or of its laid-out lines in a rectangle, as paper lays
// them out; the screen the size, or in a rectangle the laid-out height when
// measured, else the rectangle's height. A text drawn for several outputs at
// once (a chart's boxes) gives, in a rectangle, the height of its lines as
// the screen lays them out, which paper shares at the factor 1, and without
// one the size. A caller that stacks texts by the result for outputs whose
// rules differ draws each form in a scope of its own.
double wynikTekstu(SceneTargets cele, const SceneText& item, const Layout& ekran, double size, int x, int y, int width,
                   int height, bool fontLineHeight, bool measure)
{
    if ((cele & SceneTarget::Flat) == cele)
        return size;
    if (cele == SceneTarget::Pdf) {
        SceneText t;
        t.text = item.text;
        t.font = item.font;
        t.style = item.style;
        t.hAlign = item.hAlign;
        t.vAlign = item.requestedVAlign;
        t.inRect = item.inRect;
        t.size = paperSize(item.font, item.style, size);
        const Layout l = layOut(t, x, y, width, height, fontLineHeight, true);
        return item.inRect ? l.result : l.lineHeight;
    }
    if (cele == SceneTarget::Screen && item.inRect)
        return measure ? ekran.result : height;
    return item.inRect ? ekran.result : std::fabs(size);
}

} // namespace

QList<SceneTextLine> PagedTextLines(const SceneText& text, int dy, bool textHeightSizes, double& size)
{
    SceneText t;
    t.text = text.text;
    t.font = text.font;
    t.style = text.style;
    t.hAlign = text.hAlign;
    t.vAlign = text.requestedVAlign;
    t.inRect = text.inRect;
    const double asked = text.requestedSize;
    const double s = textHeightSizes ? paperSize(t.font, t.style, asked) : std::fabs(asked);
    t.size = s;
    size = s;
    const QRect& r = text.request;
    layOut(t, r.x(), r.y() + dy, r.width(), r.height(), text.fontLineHeight, true);
    return t.lines;
}

double RysujTekst(ChartScene& scene, int x, int y, double scale, int hAlign, int vAlign, int style, int colour,
                  double size, const QString& text, const QString& fontName, bool inRect, int width, int height,
                  bool fontLineHeight, bool draw, bool measure, bool noWrap, int htmlLineHeight)
{
    if (isBlank(text))
        return 0;

    SceneText item;
    item.text = text;
    item.font = fontName;
    item.style = (style >= 0 && style <= 3) ? style : 0;
    item.colour = colour;
    item.hAlign = hAlign;
    item.vAlign = vAlign;
    item.inRect = inRect;
    item.request = QRect(x, y, inRect ? width : 0, inRect ? height : 0);
    item.requestedSize = size;
    item.requestedVAlign = vAlign;
    item.fontLineHeight = fontLineHeight;
    item.htmlLineHeight = htmlLineHeight;

    // The screen's lines: positions and the font scale with the caller's
    // factor, a rectangle's size is taken as given, lines are placed as on
    // paper. Where the screen's rules differ from those of paper (a factor,
    // no wrapping, an alignment paper does not know, a text height asked
    // for, the font's own line gap), the paged outputs lay the text out anew.
    const double s = std::fabs(size);
    item.size = s * scale;
    if (item.vAlign != 0 && item.vAlign != 1 && item.vAlign != 2 && !(inRect && item.vAlign == 10))
        item.vAlign = 1;
    item.pagedLines = scale == 1.0 && size >= 0 && !fontLineHeight && item.vAlign == vAlign && !(inRect && noWrap);
    const double px = x * scale;
    const double py = y * scale;
    item.rect = inRect ? QRectF(px, py, width, height) : QRectF(px, py, 0, 0);
    // The screen's lines are laid out where an output the scene is written
    // to places the text by them, or where the result is their height: HTML
    // places its block by the request alone.
    const SceneTargets cele = scene.currentTargets();
    const bool wynikZLinii = inRect && (cele & SceneTarget::Flat) != cele && cele != SceneTarget::Pdf &&
                             (cele != SceneTarget::Screen || measure);
    Layout l;
    if (wynikZLinii || scene.keeps(SceneTarget::Painted | SceneTarget::Svg))
        l = layOut(item, px, py, width, height, false, !noWrap);
    const double wynik = wynikTekstu(cele, item, l, size, x, y, width, height, fontLineHeight, measure);
    if (draw)
        scene.add(std::move(item));
    return wynik;
}

TextExtent MeasureText(int style, double size, const QString& text, const QString& fontName, int width, int height,
                       bool fontLineHeight)
{
    TextExtent e;
    if (isBlank(text))
        return e;
    SceneText item;
    item.text = text;
    item.font = fontName;
    item.style = (style >= 0 && style <= 3) ? style : 0;
    item.inRect = true;
    item.size = std::fabs(size);
    const Layout l = layOut(item, 0, 0, width, height, fontLineHeight, true);
    e.width = l.widest;
    e.height = l.result;
    return e;
}

void MeasureTextInches(int style, double size, const QString& text, const QString& fontName, double& width,
                       double& height)
{
    const TextExtent e = MeasureText(style, size, text, fontName, 10000, 10000, false);
    width = e.width / 72.0;
    height = e.height / 72.0;
}
