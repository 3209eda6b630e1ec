#include "chart/HtmlSink.h"

#include "chart/ChartScene.h"
#include "chart/DrawingPrimitives.h"
#include "chart/ScenePainting.h"
#include "chart/TrybWyjscia.h"

#include "foundation/PictureHelpers.h"
#include "foundation/TextHelpers.h"

#include <QBuffer>
#include <QHash>

#include <cmath>

QString ChartHtmlText(const QString& text)
{
    QString out = HtmlEscape(text);
    out.replace(QChar(0x271D), QLatin1String("&#10013;"));
    out.replace(QChar(0x271E), QLatin1String("&#10014;"));
    return out;
}

namespace {

QString px(int value)
{
    return QString::number(value) + QLatin1String("px");
}

QString paragraphStyle(const QString& fontFamily, int size, int style, int colour, int lineHeight)
{
    // Concatenated rather than substituted: every text of every box of a tree page
    // passes here.
    QString css = QLatin1String("font-size: ") + px(size) + QLatin1String(";font-family:") + fontFamily;
    if (style == 1 || style == 3)
        css += QLatin1String(";font-weight: Bold");
    if (style == 2 || style == 3)
        css += QLatin1String(";font-style: italic");
    if (lineHeight != -1)
        css += QLatin1String(";line-height: ") + px(lineHeight);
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
    return QLatin1String("<p style=\"") + paragraphStyle(fontFamily, size, style, colour, lineHeight) +
           QLatin1String("\">") + markup + QLatin1String("</p>");
}

QString AkapitHTML(ChartOutput& output, const QString& text, const QString& fontFamily, int size, int style, int colour)
{
    const int lineHeight = output.WysokoscLiniiHTML;
    output.WysokoscLiniiHTML = -1;
    return AkapitHTMLWithLineHeight(text, fontFamily, size, style, colour, lineHeight);
}

void BlokTekstuHTML(ChartOutput& output, const QString& id, int x, int y, int hAlign, int vAlign, const QString& first,
                    const QString& second, bool inRect, int width, int height)
{
    QString css = QStringLiteral("position:absolute;z-index:900;");
    int w = static_cast<int>(output.OutputPageWidth - x);
    const int h = height;
    if (inRect) {
        css += QLatin1String(";width:") + px(width) + QLatin1String(";height:") + px(height) + QLatin1String(";left:") +
               px(x) + QLatin1String(";top:") + px(y);
        if (hAlign == 0)
            css += QLatin1String(";text-align:left");
        else if (hAlign == 1)
            css += QLatin1String(";text-align:center");
        else if (hAlign == 2)
            css += QLatin1String(";text-align:right");
    } else {
        if (hAlign == 0) {
            css += QLatin1String(";text-align:left;left:") + px(x);
        } else if (hAlign == 1) {
            w = 2 * w;
            css += QLatin1String(";text-align:center;left:") + px(x - w / 2);
        } else if (hAlign == 2) {
            w = static_cast<int>(output.OutputPageWidth);
            css += QLatin1String(";text-align:right;left:") + px(x - w);
        }
        css += QLatin1String(";width:") + px(w) + QLatin1String(";line-height:") + px(h);
        if (vAlign == 0)
            css += QLatin1String(";top:") + px(y);
        else if (vAlign == 1)
            css += QLatin1String(";top:") + px(y - h / 2);
        else if (vAlign == 2)
            css += QLatin1String(";top:") + px(y - h);
    }
    const QString idAttr =
        id.isEmpty() ? QString() : QString(QLatin1String(" id=\"") + HtmlEscape(id) + QLatin1Char('"'));
    output.ListaHTML.append(QLatin1String("<div ") + idAttr + QLatin1String(" style=\"") + css + QLatin1String("\">") +
                            first + second + QLatin1String("</div>"));
}

QString EmbeddedPictureBase64(const ScenePicture& picture)
{
    if (!picture.image)
        return {};
    const QImage shaped =
        PictureInShape(picture.rect.width(), picture.rect.height(), picture.clipShape, picture.frame, *picture.image);
    if (shaped.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!shaped.save(&buffer, "PNG") || bytes.isEmpty())
        return {};
    return QString::fromLatin1(bytes.toBase64());
}

namespace {

// Charts show the same picture many times (avatars, logos): within one
// write each picture is encoded once per size and shape.
class PictureCache
{
public:
    QString base64(const ScenePicture& p)
    {
        const QString key = QStringLiteral("%1/%2/%3/%4/%5")
                                .arg(quintptr(p.image.get()))
                                .arg(int(p.rect.width()))
                                .arg(int(p.rect.height()))
                                .arg(p.clipShape)
                                .arg(p.frame);
        auto it = m_encoded.constFind(key);
        if (it == m_encoded.constEnd())
            it = m_encoded.insert(key, EmbeddedPictureBase64(p));
        return *it;
    }

private:
    QHash<QString, QString> m_encoded;
};

QString quoted(const QString& s)
{
    return QLatin1Char('"') + s + QLatin1Char('"');
}

QString htmlFill(int fill)
{
    return quoted(fill == -1 ? QStringLiteral("#FFFFFF") : KolorHtml(fill));
}
QString htmlOutline(int outline)
{
    return quoted(KolorHtml(outline == -1 ? 0 : outline));
}

bool visible(const SceneFrame& f)
{
    return f.outline != -1 || f.fill != -1;
}

QString personAnchor(int id)
{
    return QStringLiteral("<a name=\"") + QString::number(id) + QStringLiteral("\"></a>");
}
QString personPage(int id)
{
    return QStringLiteral("../osoby/os") + QString::number(id) + QStringLiteral(".html");
}

// The texts HTML writes as blocks of their own ahead of the others: the
// boxes' blocks, and on a website the linked names.
bool writtenFirst(const ChartOutput& out, const SceneItem& item)
{
    if (std::holds_alternative<SceneHtmlBlock>(item))
        return true;
    const auto* t = std::get_if<SceneText>(&item);
    return t && out.Serwis && t->linkPersonId != -1;
}

struct HtmlWriter
{
    ChartOutput& out;
    PictureCache& pictures;
    void operator()(const SceneLine& l) const
    {
        for (qsizetype i = 1; i < l.points.size(); ++i) {
            const QPointF a = l.points[i - 1];
            const QPointF b = l.points[i];
            out.ListaRysowania.append(QLatin1String("DrawLineView(") + LiczbaJS(a.x()) + QLatin1Char(',') +
                                      LiczbaJS(a.y()) + QLatin1Char(',') + LiczbaJS(b.x()) + QLatin1Char(',') +
                                      LiczbaJS(b.y()) + QLatin1Char(',') + quoted(KolorHtml(l.colour)) +
                                      QLatin1Char(',') + QString::number(int(l.width)) + QLatin1String(");"));
        }
    }
    void operator()(const SceneFrame& f) const
    {
        if (!visible(f))
            return;
        out.ListaRysowania.append(QStringLiteral("DrawRectangleView(%1,%2,%3,%4,")
                                      .arg(int(f.rect.x()))
                                      .arg(int(f.rect.y()))
                                      .arg(int(f.rect.width()))
                                      .arg(int(f.rect.height())) +
                                  (f.rounded ? QLatin1String("\"5\",") : QLatin1String("\"0\",")) + htmlFill(f.fill) +
                                  QLatin1Char(',') + htmlOutline(f.outline) + QLatin1String(",1);"));
    }
    void operator()(const SceneShape&) const {}
    void operator()(const SceneText& t) const
    {
        const int size = int(t.requestedSize);
        const QRect& r = t.request;
        QString paragraph;
        if (out.Serwis && t.linkPersonId != -1) {
            const int id = t.linkPersonId;
            const QString markup = ChartHtmlText(t.text.left(t.linkFrom)) + personAnchor(id) +
                                   QStringLiteral("<a id = \"divos_") + QString::number(id) +
                                   QStringLiteral("\" href=\"") + personPage(id) + QStringLiteral("\">") +
                                   ChartHtmlText(t.text.mid(t.linkFrom, t.linkLength)) + QStringLiteral("</a>") +
                                   ChartHtmlText(t.text.mid(t.linkFrom + t.linkLength));
            paragraph = AkapitHTMLMarkup(markup, t.font, size, t.style, t.colour, t.htmlLineHeight);
        } else {
            paragraph = AkapitHTMLWithLineHeight(t.text, t.font, size, t.style, t.colour, t.htmlLineHeight);
        }
        if (t.inRect)
            BlokTekstuHTML(out, {}, r.x(), r.y(), t.hAlign, t.requestedVAlign, paragraph, {}, true, r.width(),
                           r.height());
        else
            BlokTekstuHTML(out, {}, r.x(), r.y(), t.hAlign, t.requestedVAlign, paragraph, {}, false, 0, size);
    }
    void operator()(const ScenePicture& p) const
    {
        const QString data = pictures.base64(p);
        if (data.isEmpty())
            return;
        const QString style = (p.belowAll ? QStringLiteral("z-index: 0;position:absolute;width:")
                                          : QStringLiteral("z-index: 990;position:absolute;width:")) +
                              QStringLiteral("%1px;height:%2px;left:%3px;top:%4px;")
                                  .arg(int(p.rect.width()))
                                  .arg(int(p.rect.height()))
                                  .arg(int(p.rect.x()))
                                  .arg(int(p.rect.y()));
        const QString head = (p.plain || p.belowAll) ? QStringLiteral("<img border=\"0\" style=\"")
                                                     : QStringLiteral("<img class=\"img_tree\" border=\"0\" style=\"");
        out.ListaHTML.append(head + style + QLatin1String("\" src=\"data:image/png;base64,") + data +
                             QLatin1String("\">"));
    }
    void operator()(const SceneHtmlBlock& b) const
    {
        const bool link = out.Serwis && b.personId != -1;
        QString title = ChartHtmlText(b.title).replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
        if (link)
            title = personAnchor(b.personId) + QStringLiteral("<a href=\"") + personPage(b.personId) +
                    QStringLiteral("\">") + title + QStringLiteral("</a>");
        const QString id = link ? QStringLiteral("divos_") + QString::number(b.personId) : QString();
        const QString first = AkapitHTMLMarkup(title, b.titleFont, b.titleSize, b.titleStyle, b.titleColour);
        const QString second = AkapitHTMLWithLineHeight(b.description, b.descriptionFont, b.descriptionSize,
                                                        b.descriptionStyle, b.descriptionColour, -1);
        BlokTekstuHTML(out, id, b.rect.x(), b.rect.y(), b.hAlign, 0, first, second, true, b.rect.width(),
                       b.rect.height());
    }
};

QString two(double v)
{
    return QString::asprintf("%4.2f", v);
}

struct SvgWriter
{
    ChartOutput& out;
    PictureCache& pictures;
    void operator()(const SceneLine& l) const
    {
        for (qsizetype i = 1; i < l.points.size(); ++i) {
            const QPointF a = l.points[i - 1];
            const QPointF b = l.points[i];
            out.ListaRysowania.append(
                QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=%5 stroke-width=\"%6\" />")
                    .arg(two(a.x()), two(a.y()), two(b.x()), two(b.y()), quoted(KolorHtml(l.colour)))
                    .arg(int(l.width)));
        }
    }
    void operator()(const SceneFrame& f) const
    {
        if (!visible(f))
            return;
        out.ListaRysowania.append(
            QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=%5 stroke=%6/>")
                .arg(int(f.rect.x()))
                .arg(int(f.rect.y()))
                .arg(int(f.rect.width()))
                .arg(int(f.rect.height()))
                .arg(htmlFill(f.fill), htmlOutline(f.outline)));
    }
    void operator()(const SceneShape&) const {}
    void operator()(const SceneText& t) const
    {
        // SVG places every text by the rules of paper, and takes a negative
        // size for its absolute value.
        double size = std::fabs(t.requestedSize);
        QList<SceneTextLine> laid;
        const bool own = t.pagedLines && t.svgDy == 0;
        if (!own)
            laid = PagedTextLines(t, t.svgDy, false, size);
        const QList<SceneTextLine>& lines = own ? t.lines : laid;
        if (lines.isEmpty())
            return;
        QString attributes = QStringLiteral(" font-family=\"%1\" font-size=\"%2\"").arg(HtmlEscape(t.font), two(size));
        if (t.style == 1 || t.style == 3)
            attributes += QLatin1String(" font-weight=\"bold\"");
        if (t.style == 2 || t.style == 3)
            attributes += QLatin1String(" font-style=\"italic\"");
        attributes += QStringLiteral(" fill=%1").arg(quoted(KolorHtml(t.colour)));
        for (const SceneTextLine& line : lines)
            out.ListaRysowania.append(
                QStringLiteral("<text x=\"%1\" y=\"%2\"").arg(two(line.origin.x()), two(line.origin.y())) + attributes +
                QLatin1Char('>') + ChartHtmlText(line.text) + QLatin1String("</text>"));
    }
    void operator()(const ScenePicture& p) const
    {
        const QString data = pictures.base64(p);
        if (data.isEmpty())
            return;
        out.ListaRysowania.append(
            QStringLiteral("<image href=\"data:image/png;base64,%1\" x=\"%2\" y=\"%3\" width=\"%4\" height=\"%5\" />")
                .arg(data, two(p.rect.x()), two(p.rect.y()), two(p.rect.width()), two(p.rect.height())));
    }
    void operator()(const SceneHtmlBlock&) const {}
};

} // namespace

void HtmlSink::write(const ChartScene& scene)
{
    PictureCache cache;
    HtmlWriter w{m_output, cache};
    for (const SceneItem& item : scene.items) {
        if ((TargetsOf(item) & SceneTarget::Html) && writtenFirst(m_output, item))
            std::visit(w, item);
    }
    for (const SceneItem& item : scene.items) {
        if ((TargetsOf(item) & SceneTarget::Html) && !writtenFirst(m_output, item))
            std::visit(w, item);
    }
}

void SvgSink::write(const ChartScene& scene)
{
    PictureCache cache;
    SvgWriter w{m_output, cache};
    for (const SceneItem& item : scene.items) {
        if (TargetsOf(item) & SceneTarget::Svg)
            std::visit(w, item);
    }
}
