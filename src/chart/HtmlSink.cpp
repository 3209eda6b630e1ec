#include "chart/HtmlSink.h"

#include "chart/ChartScene.h"
#include "chart/DrawingPrimitives.h"
#include "chart/TrybWyjscia.h"

#include "foundation/PictureHelpers.h"
#include "foundation/TextHelpers.h"

#include <QBuffer>
#include <QHash>

QString EmbeddedPictureBase64(const ScenePicture& picture)
{
    if (!picture.image)
        return {};
    const QImage shaped = PictureInShape(picture.rect.width(), picture.rect.height(), picture.clipShape,
                                         picture.frame, *picture.image);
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

QString quoted(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

QString htmlFill(int fill) { return quoted(fill == -1 ? QStringLiteral("#FFFFFF") : KolorHtml(fill)); }
QString htmlOutline(int outline) { return quoted(KolorHtml(outline == -1 ? 0 : outline)); }

struct HtmlWriter {
    PictureCache& pictures;
    void operator()(const SceneLine& l) const
    {
        for (qsizetype i = 1; i < l.points.size(); ++i) {
            const QPointF a = l.points[i - 1];
            const QPointF b = l.points[i];
            ListaRysowania.append(QLatin1String("DrawLineView(") + LiczbaJS(a.x()) + QLatin1Char(',')
                                  + LiczbaJS(a.y()) + QLatin1Char(',') + LiczbaJS(b.x()) + QLatin1Char(',')
                                  + LiczbaJS(b.y()) + QLatin1Char(',') + quoted(KolorHtml(l.colour))
                                  + QLatin1Char(',') + QString::number(int(l.width)) + QLatin1String(");"));
        }
    }
    void operator()(const SceneFrame& f) const
    {
        ListaRysowania.append(QStringLiteral("DrawRectangleView(%1,%2,%3,%4,")
                                  .arg(int(f.rect.x()))
                                  .arg(int(f.rect.y()))
                                  .arg(int(f.rect.width()))
                                  .arg(int(f.rect.height()))
                              + (f.rounded ? QLatin1String("\"5\",") : QLatin1String("\"0\",")) + htmlFill(f.fill)
                              + QLatin1Char(',') + htmlOutline(f.outline) + QLatin1String(",1);"));
    }
    void operator()(const SceneShape&) const {}
    void operator()(const SceneText& t) const
    {
        const QString paragraph =
            AkapitHTMLWithLineHeight(t.text, t.font, int(t.size), t.style, t.colour, t.htmlLineHeight);
        if (t.inRect)
            BlokTekstuHTML({}, int(t.rect.x()), int(t.rect.y()), t.hAlign, t.vAlign, paragraph, {}, true,
                           int(t.rect.width()), int(t.rect.height()));
        else
            BlokTekstuHTML({}, int(t.rect.x()), int(t.rect.y()), t.hAlign, t.vAlign, paragraph, {}, false, 0,
                           int(t.size));
    }
    void operator()(const ScenePicture& p) const
    {
        const QString data = pictures.base64(p);
        if (data.isEmpty())
            return;
        const QString style = (p.belowAll ? QStringLiteral("z-index: 0;position:absolute;width:")
                                          : QStringLiteral("z-index: 990;position:absolute;width:"))
                              + QStringLiteral("%1px;height:%2px;left:%3px;top:%4px;")
                                    .arg(int(p.rect.width()))
                                    .arg(int(p.rect.height()))
                                    .arg(int(p.rect.x()))
                                    .arg(int(p.rect.y()));
        const QString head = (p.plain || p.belowAll) ? QStringLiteral("<img border=\"0\" style=\"")
                                                     : QStringLiteral("<img class=\"img_tree\" border=\"0\" style=\"");
        ListaHTML.append(head + style + QLatin1String("\" src=\"data:image/png;base64,") + data
                         + QLatin1String("\">"));
    }
};

QString two(double v) { return QString::asprintf("%4.2f", v); }

struct SvgWriter {
    PictureCache& pictures;
    void operator()(const SceneLine& l) const
    {
        for (qsizetype i = 1; i < l.points.size(); ++i) {
            const QPointF a = l.points[i - 1];
            const QPointF b = l.points[i];
            ListaRysowania.append(QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=%5 stroke-width=\"%6\" />")
                                      .arg(two(a.x()), two(a.y()), two(b.x()), two(b.y()), quoted(KolorHtml(l.colour)))
                                      .arg(int(l.width)));
        }
    }
    void operator()(const SceneFrame& f) const
    {
        ListaRysowania.append(QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=%5 stroke=%6/>")
                                  .arg(int(f.rect.x()))
                                  .arg(int(f.rect.y()))
                                  .arg(int(f.rect.width()))
                                  .arg(int(f.rect.height()))
                                  .arg(htmlFill(f.fill), htmlOutline(f.outline)));
    }
    void operator()(const SceneShape&) const {}
    void operator()(const SceneText& t) const
    {
        QString attributes = QStringLiteral(" font-family=\"%1\" font-size=\"%2\"").arg(HtmlEscape(t.font), two(t.size));
        if (t.style == 1 || t.style == 3)
            attributes += QLatin1String(" font-weight=\"bold\"");
        if (t.style == 2 || t.style == 3)
            attributes += QLatin1String(" font-style=\"italic\"");
        attributes += QStringLiteral(" fill=%1").arg(quoted(KolorHtml(t.colour)));
        for (const SceneTextLine& line : t.lines)
            ListaRysowania.append(QStringLiteral("<text x=\"%1\" y=\"%2\"").arg(two(line.origin.x()), two(line.origin.y()))
                                  + attributes + QLatin1Char('>') + ChartHtmlText(line.text) + QLatin1String("</text>"));
    }
    void operator()(const ScenePicture& p) const
    {
        const QString data = pictures.base64(p);
        if (data.isEmpty())
            return;
        ListaRysowania.append(QStringLiteral("<image href=\"data:image/png;base64,%1\" x=\"%2\" y=\"%3\" width=\"%4\" height=\"%5\" />")
                                  .arg(data, two(p.rect.x()), two(p.rect.y()), two(p.rect.width()), two(p.rect.height())));
    }
};

} // namespace

void HtmlSink::write(const ChartScene& scene)
{
    PictureCache cache;
    HtmlWriter w{cache};
    for (const SceneItem& item : scene.items)
        std::visit(w, item);
}

void SvgSink::write(const ChartScene& scene)
{
    PictureCache cache;
    SvgWriter w{cache};
    for (const SceneItem& item : scene.items)
        std::visit(w, item);
}
