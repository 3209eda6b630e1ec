#include "chart/ChartScene.h"

#include "foundation/PictureHelpers.h"

#include <QRegularExpression>

#include <cmath>

namespace {

QString num(double v)
{
    // Two decimals at most, no trailing zeros, "-0" as "0": stable in dumps.
    double r = std::round(v * 100.0) / 100.0;
    if (r == 0)
        r = 0;
    static const QRegularExpression trailing(QStringLiteral("\\.?0+$"));
    QString s = QString::number(r, 'f', 2);
    if (s.contains(QLatin1Char('.')))
        s.remove(trailing);
    return s;
}

QString pt(const QPointF& p) { return QStringLiteral("(%1,%2)").arg(num(p.x()), num(p.y())); }

QString rc(const QRectF& r)
{
    return QStringLiteral("[%1,%2 %3x%4]").arg(num(r.x()), num(r.y()), num(r.width()), num(r.height()));
}

QString colour(int c) { return c == -1 ? QStringLiteral("none") : QStringLiteral("%1").arg(c, 6, 16, QLatin1Char('0')); }

QString pathText(const QPainterPath& path)
{
    QString out;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (!out.isEmpty())
            out += QLatin1Char(' ');
        out += e.isMoveTo() ? QStringLiteral("M") : e.isLineTo() ? QStringLiteral("L") : QStringLiteral("C");
        out += pt(QPointF(e.x, e.y));
    }
    return out;
}

} // namespace

void ChartScene::clear()
{
    items.clear();
    m_pictures = std::make_shared<Pictures>();
}

ChartScene ChartScene::sharingPictures() const
{
    ChartScene scene;
    scene.m_pictures = m_pictures;
    return scene;
}

std::shared_ptr<const QImage> ChartScene::picture(const QString& path)
{
    return picture(path, [&path] { return LoadPicture(path); });
}

std::shared_ptr<const QImage> ChartScene::picture(const QString& key, const std::function<QImage()>& make)
{
    if (!m_pictures) // moved from
        m_pictures = std::make_shared<Pictures>();
    const auto found = m_pictures->constFind(key);
    if (found != m_pictures->constEnd())
        return *found;
    QImage made = make();
    std::shared_ptr<const QImage> image = made.isNull() ? nullptr : std::make_shared<const QImage>(std::move(made));
    m_pictures->insert(key, image);
    return image;
}

QString ChartScene::dumpItem(const SceneItem& item)
{
    struct Dump {
        QString operator()(const SceneLine& l) const
        {
            QString s = l.curve ? QStringLiteral("curve") : QStringLiteral("line");
            for (const QPointF& p : l.points)
                s += QLatin1Char(' ') + pt(p);
            s += QStringLiteral(" colour=%1 width=%2").arg(colour(l.colour), num(l.width));
            if (l.dashed)
                s += QStringLiteral(" dashed");
            return s;
        }
        QString operator()(const SceneFrame& f) const
        {
            QString s = QStringLiteral("frame %1 outline=%2 fill=%3 width=%4 radius=%5")
                            .arg(rc(f.rect), colour(f.outline), colour(f.fill), num(f.lineWidth), num(f.radius));
            if (f.gradient)
                s += QStringLiteral(" gradient %1%2-%3%4").arg(colour(f.secondColour), pt(f.gradientFrom),
                                                             colour(f.fill), pt(f.gradientTo));
            return s;
        }
        QString operator()(const SceneShape& sh) const
        {
            return QStringLiteral("shape %1 fill=%2 outline=%3 width=%4")
                .arg(pathText(sh.path), colour(sh.fill), colour(sh.outline), num(sh.lineWidth));
        }
        QString operator()(const SceneText& t) const
        {
            QString s = QStringLiteral("text font=\"%1\" style=%2 size=%3 colour=%4")
                            .arg(t.font).arg(t.style).arg(num(t.size), colour(t.colour));
            if (t.angle != 0)
                s += QStringLiteral(" angle=%1 around %2").arg(num(t.angle), pt(t.pivot));
            for (const SceneTextLine& line : t.lines)
                s += QStringLiteral(" | %1 \"%2\" w=%3").arg(pt(line.origin), line.text, num(line.width));
            return s;
        }
        QString operator()(const ScenePicture& p) const
        {
            QString s = QStringLiteral("picture %1 %2x%3 clip=%4")
                            .arg(rc(p.rect))
                            .arg(p.image ? p.image->width() : 0)
                            .arg(p.image ? p.image->height() : 0)
                            .arg(p.clipShape);
            if (p.frame)
                s += QStringLiteral(" frame");
            return s;
        }
    };
    return std::visit(Dump{}, item);
}

QString ChartScene::dump() const
{
    QString out;
    for (const SceneItem& item : items) {
        out += dumpItem(item);
        out += QLatin1Char('\n');
    }
    return out;
}

QRectF ChartScene::bounds() const
{
    QRectF all;
    auto unite = [&all](const QRectF& r) { all = all.isNull() ? r : all.united(r); };
    for (const SceneItem& item : items) {
        if (const auto* l = std::get_if<SceneLine>(&item)) {
            for (const QPointF& p : l->points)
                unite(QRectF(p, QSizeF(0.01, 0.01)));
        } else if (const auto* f = std::get_if<SceneFrame>(&item)) {
            unite(f->rect);
        } else if (const auto* s = std::get_if<SceneShape>(&item)) {
            unite(s->path.boundingRect());
        } else if (const auto* t = std::get_if<SceneText>(&item)) {
            if (t->inRect)
                unite(t->rect);
            for (const SceneTextLine& line : t->lines)
                unite(QRectF(line.origin.x(), line.origin.y() - t->size, line.width, t->size * 1.3));
        } else if (const auto* p = std::get_if<ScenePicture>(&item)) {
            unite(p->rect);
        }
    }
    return all;
}

QPainterPath OctagonPath(const QRectF& r)
{
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height(), c = 0.2 * w;
    QPainterPath path;
    path.moveTo(x + c, y);
    path.lineTo(x + w - c, y);
    path.lineTo(x + w, y + c);
    path.lineTo(x + w, y + h - c);
    path.lineTo(x + w - c, y + h);
    path.lineTo(x + c, y + h);
    path.lineTo(x, y + h - c);
    path.lineTo(x, y + c);
    path.closeSubpath();
    return path;
}
