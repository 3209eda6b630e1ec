/*
 * Turns the connectors between chart boxes into line and shape records added to a scene.
 * RysujLacznik picks the route, one straight line, a curve or three runs at right angles, and
 * passes each piece to RysujLinie. A straight piece is added once for every output, while a curve
 * or polyline is added once for the painted outputs and again as flat segments. These two forms
 * take their first two points from the scene's PunktStartuLacznika and PunktZalamaniaLacznika, so
 * both must be set before RysujLinie is called. Dots and arrow heads are added after the line they
 * belong to.
 */
#include "chart/ChartScene.h"
#include "chart/DrawingPrimitives.h"

#include "model/TUstawiniaWidoku.h"

#include <algorithm>
#include <cmath>

// Works on the doubled value, so that a half becomes a whole number: 2.5 gives 5, then 5 / 2 = 2
// and the odd remainder adds ".5". The sign is written apart because -0.5 has a whole part of 0,
// which could not carry it.
QString LiczbaJS(double value)
{
    // Whole and half numbers, nearly every point of a chart, are written
    // directly: the general form takes a long way through its digits.
    const double dwa = std::fabs(value) * 2;
    // The bound keeps the cast to qint64 in range. NaN and infinity fail the first comparison and
    // take the general form below.
    if (dwa < 1e14 && dwa == std::floor(dwa)) {
        const qint64 polowki = static_cast<qint64>(dwa);
        if (polowki == 0)
            return QStringLiteral("0");
        QString s = value < 0 ? QStringLiteral("-") : QString();
        s += QString::number(polowki / 2);
        if (polowki % 2)
            s += QLatin1String(".5");
        return s;
    }
    // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 is written as 0.3.
    QString s = QString::number(value, 'g', 15);
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

namespace {

// A line type is a two-digit code, tens for the start and units for the end: 1 is bare, 2 a dot, 3
// an arrow head. Type 31 thus has a head at its start only. Codes with another digit, such as 20
// or -1, count as bare.
int startDecoration(int type)
{
    return (type >= 11 && type <= 33 && type % 10 >= 1 && type % 10 <= 3) ? type / 10 : 1;
}
int endDecoration(int type)
{
    return (type >= 11 && type <= 33 && type % 10 >= 1 && type % 10 <= 3) ? type % 10 : 1;
}

// A null view counts as horizontal.
bool horizontalView(const TUstawiniaWidoku* view)
{
    return !view || view->OrientacjaGrafuDrzewa > 3;
}

// The straight stubs by which a curve with arrow heads leaves and reaches its boxes.
void curveOffsets(const QPointF& p0, const TUstawiniaWidoku* view, int type, double x2, double y2, QPointF& startOffset,
                  QPointF& endOffset)
{
    const bool horizontal = horizontalView(view);
    // The signs make both stubs lie between the two ends. With type 33, a horizontal view and y
    // running from 0 to 100, the offsets are 8 and -8, so the curve itself spans 8 to 92.
    const bool greater = horizontal ? y2 > p0.y() : x2 > p0.x();
    double so = 0;
    double eo = 0;
    if (type == 31 || type == 32 || type == 33)
        so = greater ? 8 : -8;
    if (type == 13 || type == 23 || type == 33)
        eo = greater ? -8 : 8;
    startOffset = horizontal ? QPointF(0, so) : QPointF(so, 0);
    endOffset = horizontal ? QPointF(0, eo) : QPointF(eo, 0);
}

void addDot(ChartScene& scene, const QPointF& centre, int colour, double width)
{
    SceneShape dot;
    dot.path.addEllipse(centre, 2, 2);
    dot.fill = colour;
    dot.outline = colour;
    dot.lineWidth = width;
    scene.add(std::move(dot));
}

// Declared ahead because linePainted calls it before its definition.
void addEnds(ChartScene& scene, const TUstawiniaWidoku* view, QPointF p0, QPointF so, QPointF eo, double x1, double y1,
             double x2, double y2, int colour, int width, int type, bool curve, bool polyline);

// A broken line or curve as the painted outputs draw it, with its ends; the screen leaves
// the ends out when a view is zoomed out to 40 % or less.
void linePainted(ChartScene& scene, const TUstawiniaWidoku* view, double x1, double y1, double x2, double y2,
                 int colour, int width, int type, bool curve, bool dashed, bool polyline)
{
    const QPointF p0 = scene.PunktStartuLacznika;
    const QPointF p1 = scene.PunktZalamaniaLacznika;
    QPointF so, eo;
    // Without a curve both offsets stay null, and p0 + so is then simply p0.
    if (curve)
        curveOffsets(p0, view, type, x2, y2, so, eo);
    SceneLine base;
    base.colour = colour;
    base.width = width;
    base.dashed = dashed;
    // Dashes of 6 and gaps of 6 units, given in line widths.
    base.dashOn = base.dashOff = 6.0 / std::max(width, 1);
    if (curve) {
        if (!so.isNull()) {
            SceneLine stub = base;
            stub.points = {p0, p0 + so};
            scene.add(std::move(stub));
        }
        SceneLine c = base;
        c.curve = true;
        // Start, two control points and end; the curve begins and stops where the stubs do, so the
        // three pieces join.
        c.points = {p0 + so, p1, QPointF(x1, y1), QPointF(x2, y2) + eo};
        scene.add(std::move(c));
        if (!eo.isNull()) {
            SceneLine stub = base;
            stub.points = {QPointF(x2, y2) + eo, QPointF(x2, y2)};
            scene.add(std::move(stub));
        }
    } else if (polyline) {
        SceneLine l = base;
        l.points = {p0, p1, QPointF(x1, y1), QPointF(x2, y2 - width)};
        scene.add(std::move(l));
    }
    addEnds(scene, view, p0, so, eo, x1, y1, x2, y2, colour, width, type, curve, polyline);
}

// The dot or arrow head at each end, for the painted outputs.
void addEnds(ChartScene& scene, const TUstawiniaWidoku* view, QPointF p0, QPointF so, QPointF eo, double x1, double y1,
             double x2, double y2, int colour, int width, int type, bool curve, bool polyline)
{
    const bool ends = !view || view->Skala > 40;
    // At a Skala of 40 the ends go to the Pdf target alone, at 41 to all painted outputs; a null
    // view counts as above 40.
    const ChartScene::TargetScope decorations(scene, ends ? SceneTarget::Painted : SceneTarget::Pdf);
    if (!scene.keeps(SceneTarget::All))
        return;
    // In a curve or polyline (x1, y1) is the third point of the path, so the start has to be taken
    // from p0.
    const bool path = curve || polyline;
    const int sd = startDecoration(type);
    const int ed = endDecoration(type);
    if (sd == 2)
        addDot(scene, path ? p0 : QPointF(x1, y1), colour, width);
    if (sd == 3) {
        if (path)
            StrzalkaPDF(scene, p0.x(), p0.y(), (p0 + so).x(), (p0 + so).y(), true, colour, width);
        else
            StrzalkaPDF(scene, x1, y1, x2, y2, true, colour, width);
    }
    if (ed == 2)
        addDot(scene, QPointF(x2, y2), colour, width);
    if (ed == 3) {
        // The head follows the end stub, not the chord from the control point, so it meets the box
        // squarely.
        if (curve)
            StrzalkaPDF(scene, (QPointF(x2, y2) + eo).x(), (QPointF(x2, y2) + eo).y(), x2, y2, false, colour, width);
        else
            StrzalkaPDF(scene, x1, y1, x2, y2, false, colour, width);
    }
}

} // namespace

// The angle points from b to a, and the sign turns it so that the barbs always trail back along
// the line from the tip. For a line from (0, 0) to (100, 0) with the head at its end, the tip is
// (100, 0) and the barbs are (95, -2) and (95, 2).
void StrzalkaPDF(ChartScene& scene, double xa, double ya, double xb, double yb, bool atStart, int colour, double width)
{
    const double theta = std::atan2(ya - yb, xa - xb);
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    const QPointF tip = atStart ? QPointF(xa, ya) : QPointF(xb, yb);
    const double sign = atStart ? -1.0 : 1.0;
    // Offsets from the tip, cut toward zero.
    double ax = std::trunc(sign * 5 * c + 2.5 * -s);
    double ay = std::trunc(sign * 5 * s + 2.5 * c);
    double bx = std::trunc(sign * 5 * c - 2.5 * -s);
    double by = std::trunc(sign * 5 * s - 2.5 * c);
    // On a level or upright line both barbs must sit equally far from the tip. Rounding noise just
    // below 5 would be cut to 4 on one side and skew the head.
    if (ya == yb)
        bx = ax;
    if (xa == xb)
        ay = by;
    SceneShape head;
    head.path.moveTo(tip);
    head.path.lineTo(tip + QPointF(ax, ay));
    head.path.lineTo(tip + QPointF(bx, by));
    head.path.lineTo(tip);
    head.path.closeSubpath();
    head.fill = colour;
    head.outline = colour;
    head.lineWidth = width;
    scene.add(std::move(head));
}

void RysujLinie(ChartScene& scene, const TUstawiniaWidoku* view, double x1, double y1, double x2, double y2, int colour,
                int width, int lineType, bool curve, bool dashed, bool polyline)
{
    if (!curve && !polyline) {
        // One straight line serves every output; HTML and SVG leave out its
        // dashes and ends.
        SceneLine l;
        l.colour = colour;
        l.width = width;
        l.dashed = dashed;
        // A width of 3 gives dashes of 2 line widths; the lower limit of 1 prevents division by
        // zero.
        l.dashOn = l.dashOff = 6.0 / std::max(width, 1);
        l.points = {QPointF(x1, y1), QPointF(x2, y2)};
        scene.add(std::move(l));
        // The empty points are not read, since a straight line takes its ends from the
        // coordinates.
        addEnds(scene, view, {}, {}, {}, x1, y1, x2, y2, colour, width, lineType, false, false);
        return;
    }
    if (scene.keeps(SceneTarget::Painted)) {
        // The inner block ends this scope before the Flat one opens.
        const ChartScene::TargetScope painted(scene, SceneTarget::Painted);
        linePainted(scene, view, x1, y1, x2, y2, colour, width, lineType, curve, dashed, polyline);
    }
    // HTML and SVG draw straight segments only: every run of the path (the
    // curve by its control polygon).
    const ChartScene::TargetScope flat(scene, SceneTarget::Flat);
    SceneLine l;
    l.colour = colour;
    l.width = width;
    l.points = {scene.PunktStartuLacznika, scene.PunktZalamaniaLacznika, QPointF(x1, y1), QPointF(x2, y2)};
    scene.add(std::move(l));
}

// The bend lies halfway between the ends. With verticalFirst, (0, 0) to (100, 40) runs through (0,
// 20) and (100, 20).
void RysujLacznik(ChartScene& scene, bool straight, bool verticalFirst, const TUstawiniaWidoku* view, double x1,
                  double y1, double x2, double y2, int colour, int width, int lineType, bool curve, bool dashed)
{
    if (straight) {
        RysujLinie(scene, view, x1, y1, x2, y2, colour, width, lineType, false, dashed, false);
        return;
    }
    // Signed halves, so the same formulas serve a target on either side.
    const double hx = (x2 - x1) / 2;
    const double hy = (y2 - y1) / 2;
    scene.PunktStartuLacznika = QPointF(x1, y1);
    scene.PunktZalamaniaLacznika = verticalFirst ? QPointF(x1, y1 + hy) : QPointF(x1 + hx, y1);
    if (curve) {
        // Mirrors the first bend, so the curve leaves and arrives along the same axis.
        const QPointF c2 = verticalFirst ? QPointF(x2, y1 + hy) : QPointF(x1 + hx, y2);
        // Type 1 has neither ends nor stubs; 32 puts a head at the start and a dot at the end.
        RysujLinie(scene, view, c2.x(), c2.y(), x2, y2, colour, width, lineType == -1 ? 1 : 32, true, false, false);
        return;
    }
    // The middle run is lengthened by half the width at both ends to fill the corners. The
    // direction test keeps this outward: at width 4 a run from 0 to 100 becomes -2 to 102, and
    // from 100 to 0 becomes 102 to -2.
    const int h = width / 2;
    if (verticalFirst) {
        RysujLinie(scene, view, x1, y1, x1, y1 + hy, colour, width, 31, false, dashed, false);
        if (x2 > x1)
            RysujLinie(scene, view, x1 - h, y1 + hy, x2 + h, y1 + hy, colour, width, 11, false, dashed, false);
        else
            RysujLinie(scene, view, x1 + h, y1 + hy, x2 - h, y1 + hy, colour, width, 11, false, dashed, false);
        RysujLinie(scene, view, x2, y1 + hy, x2, y2, colour, width, 12, false, dashed, false);
    } else {
        // The three runs share one set of ends: the head on the first, none on the middle, the dot
        // on the last.
        RysujLinie(scene, view, x1, y1, x1 + hx, y1, colour, width, 31, false, dashed, false);
        if (y2 > y1)
            RysujLinie(scene, view, x1 + hx, y1 - h, x1 + hx, y2 + h, colour, width, 11, false, dashed, false);
        else
            RysujLinie(scene, view, x1 + hx, y1 + h, x1 + hx, y2 - h, colour, width, 11, false, dashed, false);
        RysujLinie(scene, view, x1 + hx, y2, x2, y2, colour, width, 12, false, dashed, false);
    }
}
