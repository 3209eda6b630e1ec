#include "chart/ChartScene.h"
#include "chart/DrawingPrimitives.h"
#include "chart/TextMeasurer.h"
#include "chart/TrybWyjscia.h"

#include "foundation/TextHelpers.h"

#include <cmath>

QString ChartHtmlText(const QString& text)
{
    QString out = HtmlEscape(text);
    out.replace(QChar(0x271D), QLatin1String("&#10013;"));
    out.replace(QChar(0x271E), QLatin1String("&#10014;"));
    return out;
}

namespace {

QString paragraphStyle(const QString& fontFamily, int size, int style, int colour, int lineHeight)
{
    QString css = QStringLiteral("font-size: %1px;font-family:").arg(size) + fontFamily;
    if (style == 1 || style == 3)
        css += QLatin1String(";font-weight: Bold");
    if (style == 2 || style == 3)
        css += QLatin1String(";font-style: italic");
    if (lineHeight != -1)
        css += QStringLiteral(";line-height: %1px").arg(lineHeight);
    css += QLatin1String(";margin:0px;color:") + KolorHtml(colour);
    return css;
}

} // namespace

QString AkapitHTMLWithLineHeight(const QString& text, const QString& fontFamily, int size, int style, int colour,
                                 int lineHeight)
{
    // Escaped first, so the only markup is the line breaks added here.
    QString body = ChartHtmlText(text);
    body.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    body.replace(QLatin1Char('\r'), QLatin1String("<br>"));
    body.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return AkapitHTMLMarkup(body, fontFamily, size, style, colour, lineHeight);
}

QString AkapitHTMLMarkup(const QString& markup, const QString& fontFamily, int size, int style, int colour,
                         int lineHeight)
{
    return QLatin1String("<p style=\"") + paragraphStyle(fontFamily, size, style, colour, lineHeight)
           + QLatin1String("\">") + markup + QLatin1String("</p>");
}

QString AkapitHTML(const QString& text, const QString& fontFamily, int size, int style, int colour)
{
    const int lineHeight = WysokoscLiniiHTML;
    WysokoscLiniiHTML = -1;
    return AkapitHTMLWithLineHeight(text, fontFamily, size, style, colour, lineHeight);
}

void BlokTekstuHTML(const QString& id, int x, int y, int hAlign, int vAlign, const QString& first,
                    const QString& second, bool inRect, int width, int height)
{
    QString css = QStringLiteral("position:absolute;z-index:900;");
    int w = static_cast<int>(OutputPageWidth - x);
    const int h = height;
    if (inRect) {
        css += QStringLiteral(";width:%1px;height:%2px;left:%3px;top:%4px").arg(width).arg(height).arg(x).arg(y);
        if (hAlign == 0)
            css += QLatin1String(";text-align:left");
        else if (hAlign == 1)
            css += QLatin1String(";text-align:center");
        else if (hAlign == 2)
            css += QLatin1String(";text-align:right");
    } else {
        if (hAlign == 0) {
            css += QStringLiteral(";text-align:left;left:%1px").arg(x);
        } else if (hAlign == 1) {
            w = 2 * w;
            css += QStringLiteral(";text-align:center;left:%1px").arg(x - w / 2);
        } else if (hAlign == 2) {
            w = static_cast<int>(OutputPageWidth);
            css += QStringLiteral(";text-align:right;left:%1px").arg(x - w);
        }
        css += QStringLiteral(";width:%1px;line-height:%2px").arg(w).arg(h);
        if (vAlign == 0)
            css += QStringLiteral(";top:%1px").arg(y);
        else if (vAlign == 1)
            css += QStringLiteral(";top:%1px").arg(y - h / 2);
        else if (vAlign == 2)
            css += QStringLiteral(";top:%1px").arg(y - h);
    }
    const QString idAttr = id.isEmpty() ? QString() : QStringLiteral(" id=\"%1\"").arg(HtmlEscape(id));
    ListaHTML.append(QLatin1String("<div ") + idAttr + QLatin1String(" style=\"") + css + QLatin1String("\">")
                     + first + second + QLatin1String("</div>"));
}

namespace {

QString pdfFontKey(const QString& font, int style)
{
    switch (style) {
    case 1: return font + QLatin1String(" [Bold]");
    case 2: return font + QLatin1String(" [Italic]");
    case 3: return font + QLatin1String(" [BoldItalic]");
    default: return font;
    }
}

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
struct Layout {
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
        case 0: baseline = y + a; break;
        case 1: baseline = y + a * 0.5; break;
        case 2: baseline = y + d; break;
        default: drawn = false;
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
            case 10: baseline = Y + a; break;
            case 1: baseline = Y + height / 2 + a * 0.5; break;
            default: drawn = false;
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

} // namespace

double RysujTekst(ChartScene& scene, int x, int y, double scale, int hAlign, int vAlign, int style, int colour,
                  double size, const QString& text, const QString& fontName, bool inRect, int width, int height,
                  bool fontLineHeight, bool draw, bool measure, bool noWrap)
{
    OstatniaSzerokoscTekstu = 0;
    OstatniaWysokoscTekstu = 0;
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

    if (IsPdfMode()) {
        if (IsPdfCollectPass()) {
            AddPdfUsedChars(text);
            return 1.0;
        }
        const QString key = pdfFontKey(fontName, style);
        if (!RejestrCzcionekPDF.contains(key))
            RejestrCzcionekPDF.append(key);
        double s = std::fabs(size);
        if (size < 0) {
            const TextMeasurer::LineMetrics lm = TextMeasurer::instance().metrics(fontName, item.style, s);
            const double h = lm.ascent - lm.descent;
            if (h > 0)
                s = s * s / h;
        }
        item.size = s;
        item.rect = inRect ? QRectF(x, y, width, height) : QRectF(x, y, 0, 0);
        const Layout l = layOut(item, x, y, width, height, fontLineHeight, true);
        if (MierzSzerokosci)
            OstatniaSzerokoscTekstu = l.widest;
        OstatniaWysokoscTekstu = inRect ? l.result : l.lineHeight;
        if (draw && !item.lines.isEmpty())
            scene.add(std::move(item));
        return inRect ? l.result : l.lineHeight;
    }

    if (IsHtmlMode()) {
        item.size = static_cast<int>(size);
        item.rect = inRect ? QRectF(x, y, width, height) : QRectF(x, y, 0, 0);
        item.htmlLineHeight = WysokoscLiniiHTML;
        WysokoscLiniiHTML = -1;
        scene.add(std::move(item));
        return size;
    }

    if (IsSvgMode()) {
        item.size = std::fabs(size);
        item.rect = inRect ? QRectF(x, y, width, height) : QRectF(x, y, 0, 0);
        layOut(item, x, y, width, height, fontLineHeight, true);
        if (!item.lines.isEmpty())
            scene.add(std::move(item));
        return size;
    }

    // Plain painting: positions and the font scale with the caller's factor;
    // a rectangle's size is taken as given. Lines are placed as on paper.
    const double s = std::fabs(size);
    item.size = s * scale;
    if (item.vAlign != 0 && item.vAlign != 1 && item.vAlign != 2 && !(inRect && item.vAlign == 10))
        item.vAlign = 1;
    const double px = x * scale;
    const double py = y * scale;
    item.rect = inRect ? QRectF(px, py, width, height) : QRectF(px, py, 0, 0);
    const Layout l = layOut(item, px, py, width, height, false, !noWrap);
    const bool paint = inRect ? draw : true;
    if (paint && !item.lines.isEmpty())
        scene.add(std::move(item));
    if (!inRect)
        return s;
    return measure ? l.result : height;
}

void MeasureTextInches(int style, double size, const QString& text, const QString& fontName, double& width,
                       double& height)
{
    ChartScene none;
    RysujTekst(none, 0, 0, 1.0, 0, 0, style, 0, size, text, fontName, true, 10000, 10000, false, false, false,
               false);
    width = OstatniaSzerokoscTekstu / 72.0;
    height = OstatniaWysokoscTekstu / 72.0;
}
