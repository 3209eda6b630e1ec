/*
 * Keeps a chart as a list of drawing items with a cache of their pictures, and can describe the
 * items as text or measure their extent. Items enter through add, which narrows their targets to
 * the scopes in force and drops those that no written output would draw. The text dump and the
 * bounds both send the items through PaintItem to a small receiver, so they report what a painted
 * output draws and not the raw items. The picture cache is held by a shared pointer, and several
 * scenes may use the same one.
 */
#include "chart/ChartScene.h"
#include "chart/ScenePainting.h"

#include "foundation/PictureHelpers.h"

#include <QRegularExpression>

#include <cmath>

namespace {

QString num(double v)
{
    // Two decimals at most, no trailing zeros, "-0" as "0": stable in dumps.
    double r = std::round(v * 100.0) / 100.0;
    // Negative zero compares equal to 0, so -0.004, rounded to -0, is replaced here and comes out
    // as "0".
    if (r == 0)
        r = 0;
    static const QRegularExpression trailing(QStringLiteral("\\.?0+$"));
    QString s = QString::number(r, 'f', 2);
    // The pattern would also strip the zeros of a whole number such as 100, so it is used only on
    // text with a point: "12.50" becomes "12.5" and "100.00" becomes "100".
    if (s.contains(QLatin1Char('.')))
        s.remove(trailing);
    return s;
}

QString pt(const QPointF& p)
{
    return QStringLiteral("(%1,%2)").arg(num(p.x()), num(p.y()));
}

QString rc(const QRectF& r)
{
    return QStringLiteral("[%1,%2 %3x%4]").arg(num(r.x()), num(r.y()), num(r.width()), num(r.height()));
}

QString colour(int c)
{
    // Six hexadecimal digits padded with zeros: 255 gives "0000ff".
    return c == -1 ? QStringLiteral("none") : QStringLiteral("%1").arg(c, 6, 16, QLatin1Char('0'));
}

QString pathText(const QPainterPath& path)
{
    QString out;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (!out.isEmpty())
            out += QLatin1Char(' ');
        // Qt stores a cubic curve as three elements, two control points and the end, so each curve
        // shows as three "C" points in a row.
        out += e.isMoveTo() ? QStringLiteral("M") : e.isLineTo() ? QStringLiteral("L") : QStringLiteral("C");
        out += pt(QPointF(e.x, e.y));
    }
    return out;
}

} // namespace

SceneTargets TargetsOf(const SceneItem& item)
{
    return std::visit([](const auto& i) -> SceneTargets { return i.targets; }, item);
}

void ChartScene::add(SceneItem item)
{
    if (m_targets != SceneTarget::All) {
        std::visit([this](auto& i) { i.targets &= m_targets; }, item);
        // An item no output writes (a form narrowed twice) is left out.
        if (TargetsOf(item) == 0)
            return;
    }
    // The written outputs are only tested, not masked in: an item that is kept still names its
    // other targets too.
    if ((TargetsOf(item) & m_written) == 0)
        return;
    items.push_back(std::move(item));
}

ChartScene::TargetScope::TargetScope(ChartScene& scene, SceneTargets targets)
    : m_scene(scene),
      m_before(scene.m_targets)
{
    // Masking instead of assigning means that a nested scope can only narrow the outer one; two
    // scopes with no target in common let no item in.
    m_scene.m_targets &= targets;
}

ChartScene::TargetScope::~TargetScope()
{
    // Each scope restores the mask it found, so scopes must end in the reverse order of their
    // making, as local objects do.
    m_scene.m_targets = m_before;
}

void ChartScene::clear()
{
    items.clear();
    // A new cache is made instead of emptying the old one, because other scenes may still share
    // it.
    m_pictures = std::make_shared<Pictures>();
}

void ChartScene::restartSharingPictures(const ChartScene& other)
{
    items.clear();
    m_pictures = other.m_pictures;
    // Not to be called inside a TargetScope of this scene, whose end would bring back the mask
    // saved earlier. The set of written outputs stays as it was.
    m_targets = SceneTarget::All;
    PunktStartuLacznika = QPointF();
    PunktZalamaniaLacznika = QPointF();
    ZdjeciaBezOzdob = false;
}

qint64 ChartScene::pictureBytes() const
{
    qint64 n = 0;
    // A shared cache is counted in full by every scene that holds it, so the sums of sharing
    // scenes must not be added together.
    if (m_pictures)
        for (const std::shared_ptr<const QImage>& image : std::as_const(*m_pictures))
            n += image ? image->sizeInBytes() : 0;
    return n;
}

ChartScene ChartScene::sharingPictures() const
{
    ChartScene scene;
    // Both scenes use the one map from here on: a picture loaded through either is found by the
    // other, until one of them is cleared.
    scene.m_pictures = m_pictures;
    return scene;
}

std::shared_ptr<const QImage> ChartScene::picture(const QString& path)
{
    // The path is the key, so a file changed on disk is not read again while its entry stays in
    // the cache.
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
    // A failed picture is stored as a null pointer, so it is not tried again for each item that
    // uses it. Made pictures and file paths share these keys, so a made picture's key must not
    // equal a path.
    m_pictures->insert(key, image);
    return image;
}

namespace {

// The lines of the dump of what a painted output draws for one item.
struct Dump
{
    QString& out;

    void line(const SceneLine& l)
    {
        out += l.curve ? QStringLiteral("curve") : QStringLiteral("line");
        for (const QPointF& p : l.points)
            out += QLatin1Char(' ') + pt(p);
        out += QStringLiteral(" colour=%1 width=%2").arg(colour(l.colour), num(l.width));
        if (l.dashed)
            out += QStringLiteral(" dashed");
        out += QLatin1Char('\n');
    }
    void frame(const PaintedFrame& p)
    {
        const SceneFrame& f = p.frame;
        out += QStringLiteral("frame %1 outline=%2 fill=%3 width=%4 radius=%5")
                   .arg(rc(f.rect), colour(p.outline), colour(f.fill), num(f.lineWidth), num(f.radius));
        // The gradient runs from the second colour at its start point to the fill colour at its
        // end.
        if (f.gradient)
            out += QStringLiteral(" gradient %1%2-%3%4")
                       .arg(colour(f.secondColour), pt(p.gradientFrom), colour(f.fill), pt(p.gradientTo));
        out += QLatin1Char('\n');
    }
    void shape(const PaintedShape& sh)
    {
        out += QStringLiteral("shape %1 fill=%2 outline=%3 width=%4\n")
                   .arg(pathText(sh.path), colour(sh.fill), colour(sh.outline), num(sh.lineWidth));
    }
    void text(const PaintedText& p)
    {
        const SceneText& t = p.text;
        out += QStringLiteral("text font=\"%1\" style=%2 size=%3 colour=%4")
                   .arg(t.font)
                   .arg(t.style)
                   .arg(num(p.size), colour(p.colour));
        if (t.angle != 0)
            out += QStringLiteral(" angle=%1 around %2").arg(num(t.angle), pt(t.pivot));
        // The three values go in through one arg call, which replaces in a single pass, so a text
        // that contains "%3" is written as it stands.
        for (const SceneTextLine& line : p.lines)
            out += QStringLiteral(" | %1 \"%2\" w=%3").arg(pt(line.origin), line.text, num(line.width));
        out += QLatin1Char('\n');
    }
    void picture(const PaintedPicture& p)
    {
        const ScenePicture& pic = p.picture;
        out += QStringLiteral("picture %1 %2x%3 clip=%4")
                   .arg(rc(p.rect))
                   .arg(pic.image ? pic.image->width() : 0)
                   .arg(pic.image ? pic.image->height() : 0)
                   .arg(p.clipShape);
        out += QLatin1Char('\n');
    }
};

// The rectangle of what a painted output draws for the items.
struct Bounds
{
    QRectF all;

    // QRectF takes a rectangle with zero width and height as null and leaves it out of a union,
    // which is why line points are given a size of 0.01. Line and outline widths are not counted.
    void unite(const QRectF& r) { all = all.isNull() ? r : all.united(r); }
    void line(const SceneLine& l)
    {
        for (const QPointF& p : l.points)
            unite(QRectF(p, QSizeF(0.01, 0.01)));
    }
    void frame(const PaintedFrame& p) { unite(p.frame.rect); }
    void shape(const PaintedShape& s) { unite(s.path.boundingRect()); }
    void text(const PaintedText& p)
    {
        if (p.text.inRect)
            unite(p.text.rect);
        // The origin is on the baseline, so the box reaches one text size above it and 0.3 below:
        // size 10 at y 100 covers 90 to 103.
        for (const SceneTextLine& line : p.lines)
            unite(QRectF(line.origin.x(), line.origin.y() - p.size, line.width, p.size * 1.3));
    }
    void picture(const PaintedPicture& p) { unite(p.rect); }
};

} // namespace

QString ChartScene::dumpItem(const SceneItem& item)
{
    QString out;
    Dump d{out};
    PaintItem(item, SceneTarget::Screen, d);
    // Takes off the last line's newline; an item that draws nothing on the screen gives an empty
    // string.
    out.chop(1);
    return out;
}

QString ChartScene::dump(SceneTargets target) const
{
    QString out;
    Dump d{out};
    for (const SceneItem& item : items)
        PaintItem(item, target, d);
    return out;
}

QRectF ChartScene::bounds(SceneTargets target) const
{
    Bounds b;
    for (const SceneItem& item : items)
        PaintItem(item, target, b);
    return b.all;
}

QPainterPath OctagonPath(const QRectF& r)
{
    // The corners are cut by a fifth of the width in both directions: a 100 by 60 rectangle loses
    // 20 at each corner. The height must be at least 0.4 of the width, or the cuts on the left and
    // right sides overlap.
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
