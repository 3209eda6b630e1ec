/*
 * Draws an ancestor fan: each generation is a ring of segments, and segment numbers double from
 * ring to ring, so the parents of n sit at 2n and 2n+1. Numbers are matched to chart elements
 * through a hash built afresh from the tree on each pass. The bounds pass and the scene drawing
 * share one walker, so measured and drawn outlines agree; the printout walks the rings itself and
 * must keep the same radii and angles. Both drawing routines need the stored bounds to place the
 * centre and compute them first if the leading entry is zero.
 */
#include "chart/Wachlarz.h"

#include "chart/ChartScene.h"
#include "chart/DrawingPrimitives.h"
#include "chart/HotPdf.h"
#include "chart/TWidokChart.h"
#include "chart/UkladWidoku.h"
#include "model/TDaneOsoby.h"
#include "model/TUstawiniaWidoku.h"

#include <QHash>

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

namespace {

// The fan covers 300 degrees from 120 degrees clockwise, leaving an opening
// of 60 degrees at the bottom.
constexpr double KatWachlarza = 240;
constexpr double KatPoczatkowy = 120;
// Generations drawn past 30 would need more segments than any chart holds.
constexpr int MaxPierscieni = 30;

// Truncates towards zero. Radii and centres go through it, so neighbouring rings meet on whole
// units.
int toInt(double v)
{
    return static_cast<int>(v);
}

// Unscaled ring thickness: generations 1 to 4 use the first setting, 5 to 7 the second, the rest
// the third. The radius steps in RysujWachlarzHotPdf repeat these limits, so change both together.
int ringWidth(const TUstawiniaWidoku& u, int g)
{
    const auto& p = u.PierscienieWachlarza;
    return g <= 4 ? p[0] : g <= 7 ? p[1] : p[2];
}

// Who holds a segment number. A null element means nobody in the chart does; otherwise it points
// into the view's own tree and must not outlive it.
struct Found
{
    TElement* element = nullptr;
    // True when the number belongs to Para.Obiekt of the element, false when it belongs to Osoba.
    bool second = false;
};

// Visits an element before its parents, and the first holder of a number keeps it, so a number
// repeated deeper in the tree does not replace the earlier entry.
void indexNumbers(TElement& e, QHash<QString, Found>& out)
{
    if (!e.Osoba.Numer.isEmpty() && !out.contains(e.Osoba.Numer))
        out.insert(e.Osoba.Numer, {&e, false});
    if (e.IsZwiazek() && !e.Para.Obiekt.Numer.isEmpty() && !out.contains(e.Para.Obiekt.Numer))
        out.insert(e.Para.Obiekt.Numer, {&e, true});
    for (TElement& p : e.Rodzice)
        indexNumbers(p, out);
}

// The outline of segment k of a generation: the outer arc and the inner one
// back, angles clockwise from the x axis as on screen.
QPainterPath segmentPath(QPointF c, double inner, double outer, double start, double sweep)
{
    QPainterPath p;
    const QRectF zew(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer);
    // Qt counts arc angles counterclockwise, hence the negated start and sweep for angles kept
    // clockwise.
    p.arcMoveTo(zew, -start);
    p.arcTo(zew, -start, -sweep);
    if (inner > 0) {
        const QRectF wew(c.x() - inner, c.y() - inner, 2 * inner, 2 * inner);
        // Running the inner arc backwards makes arcTo add the straight edge between the two arcs,
        // and closeSubpath adds the other one. With no inner radius the shape closes through the
        // centre instead.
        p.arcTo(wew, -(start + sweep), sweep);
    } else {
        p.lineTo(c);
    }
    p.closeSubpath();
    return p;
}

// The segment numbers of the ancestors in the chart by generation (number n
// stands in generation bit_width(n)), each list ascending. Past the fourth
// generation only these segments are drawn: walking every number of a
// generation instead would take 2^29 steps in the thirtieth and hold the
// window for minutes on a deep ancestry.
std::vector<std::vector<qint64>> numbersByGeneration(const QHash<QString, Found>& numery, int pokolenia)
{
    // One list more than there are generations, so that g indexes directly; list 0 stays empty.
    std::vector<std::vector<qint64>> out(static_cast<size_t>(pokolenia) + 1);
    for (auto it = numery.cbegin(); it != numery.cend(); ++it) {
        bool ok = false;
        const qint64 n = it.key().toLongLong(&ok);
        // Only a number's own text names a segment.
        if (!ok || n < 1 || QString::number(n) != it.key())
            continue;
        // Number 5 is binary 101, three bits wide, so it goes to generation 3, which holds 4 to 7.
        const int g = static_cast<int>(std::bit_width(static_cast<quint64>(n)));
        if (g <= pokolenia)
            out[static_cast<size_t>(g)].push_back(n);
    }
    // A QHash has no defined order. The printout reads these lists backwards and relies on them
    // being sorted.
    for (auto& numbers : out)
        std::sort(numbers.begin(), numbers.end());
    return out;
}

// Walks every segment that is drawn: generation, index, number, its path
// and what carries its number.
template <class F>
void forSegments(TWidokChart& w, QPointF c, double f, F fn)
{
    const TUstawiniaWidoku& u = w.Widok.Ustawienia;
    QHash<QString, Found> numery;
    indexNumbers(w.Korzen, numery);
    // The root is generation 1, hence the added one. RysujWachlarzHotPdf uses the same limit.
    const int pokolenia = std::min(w.NajglebszePokolenieP + 1, MaxPierscieni);
    const std::vector<std::vector<qint64>> obecne = numbersByGeneration(numery, pokolenia);
    // Starts at 600 because the loop halves it before use: 300 degrees for the root, then 150, 75
    // and 37.5.
    double sweep = KatWachlarza + 360;
    double inner = 0;
    for (int g = 1; g <= pokolenia; ++g) {
        sweep /= 2;
        const double outer = inner + toInt(ringWidth(u, g) * f);
        const qint64 count = qint64(1) << (g - 1);
        // For g = 3 and k = 1 the count is 4, so the number is 5 and the segment runs from 195 to
        // 270 degrees. A number nobody holds still reaches fn, with a null element.
        const auto segment = [&](qint64 k) {
            const QString numer = QString::number(count + k);
            const Found found = numery.value(numer);
            const double start = KatPoczatkowy + k * sweep;
            fn(g, k, count, numer, segmentPath(c, inner, outer, start, sweep), start, sweep, found);
        };
        // The first four rings are walked whole, so their vacant segments are outlined too.
        if (g <= 4) {
            for (qint64 k = 0; k < count; ++k)
                segment(k);
        } else {
            for (const qint64 n : obecne[static_cast<size_t>(g)])
                segment(n - count);
        }
        inner = outer;
    }
}

// Gives three entries in every case, because the callers index l[0] to l[2] unchecked. All are
// empty for a vacant segment; an element without a person gets only the middle one.
QStringList segmentLines(const Found& found)
{
    QStringList l{QString(), QString(), QString()};
    if (!found.element)
        return l;
    const ObiektGraficzny& czesc = found.second ? found.element->Para.Obiekt : found.element->Osoba;
    const TDaneOsoby* o = czesc.Osoba;
    if (!o) {
        l[1] = QStringLiteral("N.N.");
        return l;
    }
    l[0] = o->ImiePierwsze;
    // The surname line prefers Rodowe and falls back to Nazwisko when that is empty.
    l[1] = o->Rodowe.isEmpty() ? o->Nazwisko : o->Rodowe;
    const auto date = [](const KVData& d) {
        const QString t = d.ToDisplayText();
        return t.isEmpty() ? QStringLiteral("?") : t;
    };
    QString daty = QStringLiteral("*") + date(o->Dataur);
    if (o->Zmarla)
        daty += QStringLiteral(" +") + date(o->Datazg);
    l[2] = QLatin1Char('(') + daty + QLatin1Char(')');
    return l;
}

} // namespace

// Full size up to generation 8, then 1.5 less per ring: 7 in the tenth, and the floor of 3 from
// the thirteenth. The scale is applied after the floor.
double RozmiarCzcionkiWachlarza(int g, double f)
{
    const double s = g > 8 ? 10 - (g - 8) * 1.5 : 10;
    return std::max(s, 3.0) * f;
}

// Shrinks one generation later than on screen and stops at 6: generation 11 gets 7, generation 12
// would get 5.5 and is raised to 6. No scale is applied here.
double RozmiarCzcionkiWachlarzaPdf(int g)
{
    const double s = g > 9 ? 10 - (g - 9) * 1.5 : 10;
    return std::max(s, 6.0);
}

// Searches depth first from e, or from the root when e is null, and gives null when nothing
// matches. The match may be either person of a couple, so the caller has to compare the numbers to
// know which.
TElement* ZnajdzElementWgNumeru(TWidokChart& w, TElement* e, const QString& numer)
{
    TElement& el = e ? *e : w.Korzen;
    if (el.Osoba.Numer == numer || (el.IsZwiazek() && el.Para.Obiekt.Numer == numer))
        return &el;
    for (TElement& p : el.Rodzice) {
        if (TElement* t = ZnajdzElementWgNumeru(w, &p, numer))
            return t;
    }
    return nullptr;
}

void ObliczWachlarz(TWidokChart& w)
{
    const double s = w.SrodekWachlarza;
    // Starting from the centre keeps it inside the bounds whatever the segments cover.
    double maxX = s, maxY = s, minX = s, minY = s;
    forSegments(w, QPointF(s, s), 1.0,
                [&](int, qint64, qint64, const QString&, const QPainterPath& path, double, double, const Found&) {
                    // Half a unit on each side makes room for the outline, which is one unit wide.
                    const QRectF b = path.boundingRect().adjusted(-0.5, -0.5, 0.5, 0.5);
                    maxX = std::max(maxX, b.right());
                    maxY = std::max(maxY, b.bottom());
                    minX = std::min(minX, b.left());
                    minY = std::min(minY, b.top());
                });
    // The order is right, bottom, left, top; the drawing routines read entries 2 and 3 to move the
    // fan to the margins.
    w.GraniceWachlarza = {toInt(maxX), toInt(maxY), toInt(minX), toInt(minY)};
}

void RysujWachlarz(ChartScene& scene, TWidokChart& w, int x0, int y0, const QRectF* okno)
{
    TUstawiniaWidoku& u = w.Widok.Ustawienia;
    if (w.GraniceWachlarza[0] == 0)
        ObliczWachlarz(w);
    // The window and the page draw the fan at full size; the printout hands
    // its own scale to RysujWachlarzHotPdf.
    const double f = 1.0;
    // With the centre at 500, a left bound of 200, a margin of 20 and x0 = 0, cx is 320, so the
    // leftmost point lands on the margin.
    double cx = toInt(u.MarginesDrzewaX * f + f * (w.SrodekWachlarza - w.GraniceWachlarza[2]) - f * x0);
    const double cy = toInt(u.GetGornyOdstep() * f + f * (w.SrodekWachlarza - w.GraniceWachlarza[3]) - f * y0);
    if (u.MetrykaPokaz)
        cx += toInt(CmToPoints(u.Metryka.PW));
    forSegments(w, QPointF(cx, cy), f,
                [&](int g, qint64 k, qint64 count, const QString& numer, const QPainterPath& path, double start,
                    double sweep, const Found& found) {
                    QStringList l = segmentLines(found);
                    int fill = -1;
                    int wyroznienie = -1;
                    if (found.element) {
                        TElement& e = *found.element;
                        ObiektGraficzny& czesc = found.second ? e.Para.Obiekt : e.Osoba;
                        // The mark and the position are stored before the window test below, so
                        // elements outside the window get them as well.
                        e.Narysowany = true;
                        const QRectF b = path.boundingRect();
                        // The path is already shifted by x0 and y0; adding them back stores a
                        // position that does not depend on the part being shown.
                        double px = x0 + b.center().x() - 20 * f;
                        double py = y0 + b.center().y() - 20 * f;
                        if (g == 2) {
                            px += (k == 0 ? -10 : 14) * f;
                            py += (k == 0 ? -10 : -14) * f;
                        }
                        czesc.SetX(px);
                        czesc.SetY(py);
                        fill = czesc.Styl.OpisKolor;
                        // A selected segment is outlined in red on screen.
                        if (e.Zaznaczony && czesc.Styl.OpisKolorCien != -1)
                            wyroznienie = 255;
                    }
                    // A segment's texts may run past its outline by about
                    // half a line of the widest ring's text.
                    if (okno && !okno->adjusted(-150 * f, -150 * f, 150 * f, 150 * f).intersects(path.boundingRect()))
                        return;
                    SceneShape s;
                    s.path = path;
                    s.fill = fill;
                    s.outline = 0x808080;
                    s.lineWidth = 1;
                    s.highlightOutline = wyroznienie;
                    s.highlightWidth = 2;
                    scene.add(std::move(s));
                    Q_UNUSED(numer);
                    // The order of the two merges matters: this one moves the dates to the second
                    // line, and the next joins that line on, so from generation 8 name and dates
                    // share one line.
                    if (g == 2 || g >= 6) {
                        l[0] = l[0] + QLatin1Char(' ') + l[1];
                        l[1] = l[2];
                        l[2].clear();
                    }
                    if (g >= 8) {
                        l[0] = QString(l[0] + QLatin1Char(' ') + l[1]).trimmed();
                        l[1].clear();
                    }
                    // Trimmed, because merging the empty lines of a vacant segment leaves a single
                    // blank. Only trailing lines go; an empty first line above "N.N." keeps its
                    // place.
                    while (!l.isEmpty() && l.back().trimmed().isEmpty())
                        l.removeLast();
                    if (l.isEmpty())
                        return;
                    QPointF a = path.boundingRect().center();
                    // The centre of a wide arc's bounding box lies off the middle of its band, so
                    // rings 2 and 3 are nudged. The tables have one entry per segment, 2 and 4,
                    // and are indexed by k.
                    static const QPointF przes2[] = {{-10, -10}, {14, -14}};
                    static const QPointF przes3[] = {{-10, -10}, {1, -14}, {10, -10}, {14, -1}};
                    if (g == 2)
                        a += przes2[k] * f;
                    else if (g == 3)
                        a += przes3[k] * f;
                    // Up to generation 4 the text runs along the ring, a quarter turn from the
                    // radius: 120 + 75 + 90 = 285 for number 2. From generation 5 it follows the
                    // radius, and the first half is turned by 180 degrees so that it does not
                    // stand upside down.
                    double obrot = start + sweep / 2 + 90;
                    if (g >= 5)
                        obrot = k < count / 2 ? start + sweep / 2 + 180 : start + sweep / 2;
                    const double size = RozmiarCzcionkiWachlarza(g, f);
                    static const double dy1[] = {0};
                    static const double dy2[] = {-7, 7};
                    static const double dy3[] = {-13, 0, 13};
                    const double* dy = l.size() == 1 ? dy1 : l.size() == 2 ? dy2 : dy3;
                    for (int i = 0; i < l.size(); ++i) {
                        // Remembered so that a line which adds no item does not turn the one added
                        // before it.
                        const size_t before = scene.items.size();
                        RysujTekst(scene, toInt(a.x()), toInt(a.y() + dy[i] * f), 1.0, 1, 1, 0, 0, size, l[i],
                                   QStringLiteral("Tahoma"), false, 0, 0, false, true, false, true);
                        if (scene.items.size() > before) {
                            if (auto* t = std::get_if<SceneText>(&scene.items.back())) {
                                t->angle = -obrot;
                                // All lines share this pivot, so they turn as one block and their
                                // vertical offsets turn with them.
                                t->pivot = a;
                            }
                        }
                    }
                });
}

void RysujWachlarzHotPdf(PagedScene& doc, TWidokChart& w, int x0, int y0, double f)
{
    TUstawiniaWidoku& u = w.Widok.Ustawienia;
    if (w.GraniceWachlarza[0] == 0)
        ObliczWachlarz(w);
    double cx = toInt(u.MarginesDrzewaX * f + f * (w.SrodekWachlarza - w.GraniceWachlarza[2]) - f * x0);
    const double cy = toInt(u.GetGornyOdstep() * f + f * (w.SrodekWachlarza - w.GraniceWachlarza[3]) - f * y0);
    if (u.MetrykaPokaz)
        cx += toInt(CmToPoints(u.Metryka.PW));
    QHash<QString, Found> numery;
    indexNumbers(w.Korzen, numery);
    const auto& p = u.PierscienieWachlarza;
    const int pokolenia = std::min(w.NajglebszePokolenieP + 1, MaxPierscieni);
    // Text angles for generations 2 to 4, where the text runs along the ring. Each is a quarter
    // turn from what the formula below gives: for number 2 that is -15, and 75 stands here.
    static const QHash<int, double> stale{{2, 75},      {4, 112.5},   {5, 37.5},    {8, 131.25},  {9, 93.75},
                                          {10, 56.25},  {11, 18.75},  {3, -75},     {6, -37.5},   {7, -112.5},
                                          {12, -18.75}, {13, -56.25}, {14, -93.75}, {15, -131.25}};
    const std::vector<std::vector<qint64>> obecne = numbersByGeneration(numery, pokolenia);
    for (int g = pokolenia; g >= 1; --g) {
        // The outer radius, summed from the settings of all rings up to g; for generation 9 that
        // is four of the first width, three of the second and two of the third.
        int promien = 0;
        if (g <= 4)
            promien = toInt(g * p[0] * f);
        else if (g <= 7)
            promien = toInt(4 * p[0] * f + toInt(p[1] * f * (g - 4)));
        else
            promien = toInt(4 * p[0] * f + 3 * p[1] * f + toInt(p[2] * f * (g - 7)));
        const int szer = toInt(ringWidth(u, g) * f);
        const qint64 count = qint64(1) << (g - 1);
        const double krok = 300.0 / count;
        // The segments run from the highest number down; past the fourth
        // generation only those of the ancestors in the chart.
        std::vector<qint64> numeryPokolenia;
        if (g <= 4) {
            for (qint64 k = 0; k < count; ++k)
                numeryPokolenia.push_back(2 * count - k - 1);
        } else {
            numeryPokolenia.assign(obecne[static_cast<size_t>(g)].rbegin(), obecne[static_cast<size_t>(g)].rend());
        }
        for (const qint64 nr : numeryPokolenia) {
            // Counts from the highest number down. In generation 3 number 7 gets k = 0 and the
            // span from 420 to 345 degrees, the same place forSegments gives it.
            const qint64 k = 2 * count - nr - 1;
            const Found found = numery.value(QString::number(nr));
            QStringList l = segmentLines(found);
            if (g == 2 || g >= 6) {
                // Trimmed here, unlike on screen, since the line count and the drawing loop below
                // test for empty strings without trimming.
                l[0] = QString(l[0] + QLatin1Char(' ') + l[1]).trimmed();
                l[1] = l[2].trimmed();
                l[2].clear();
            }
            if (g >= 8) {
                l[0] = QString(l[0] + QLatin1Char(' ') + l[1]).trimmed();
                l[1].clear();
            }
            int fill = -1, frame = -1;
            if (found.element) {
                const ObiektGraficzny& czesc = found.second ? found.element->Para.Obiekt : found.element->Osoba;
                // An occupied segment without a colour is filled white; a vacant one keeps -1 for
                // both fill and frame.
                fill = czesc.Styl.OpisKolor == -1 ? 0xFFFFFF : czesc.Styl.OpisKolor;
                frame = 0x808080;
            }
            int ax = 0, ay = 0;
            double kat = 0;
            // Must come before the text, which is placed at ax and ay.
            HotPdfDrawRingSegment(doc, cx, cy, promien, 420 - k * krok, 420 - (k + 1) * krok, fill, frame, g == 1, ax,
                                  ay, szer / 2.0, g, kat);
            double tekstKat = 1;
            if (g > 1) {
                const double H = count / 2.0;
                const double J = 150 / H;
                // Text along the radius, mirrored between the halves. In generation 5, H is 8 and
                // J is 18.75: number 31 (k = 0) gets -50.625 and number 16 (k = 15) gets 50.625.
                tekstKat = k < H ? 90 - ((H - k - 1) * J + J / 2) : J * (k - H) - 90 + J / 2;
                // The cast loses nothing: with at most 30 generations the highest number is 2^30 -
                // 1.
                if (stale.contains(int(nr)))
                    tekstKat = stale.value(int(nr));
            }
            const double size = RozmiarCzcionkiWachlarzaPdf(g);
            int n = 0;
            for (const QString& t : l)
                n += t.isEmpty() ? 0 : 1;
            // For size 10 this is 5, 10 or 20 for one, two or three lines.
            const int odstep = n <= 1 ? toInt(size / 2) : n == 2 ? toInt(size) : toInt(2 * size);
            // The index passed on is the line's place among the three, not a count of those drawn,
            // so skipped lines do not renumber the rest.
            for (int i = 0; i < 3; ++i) {
                if (!l[i].isEmpty())
                    HotPdfDrawRotatedText(doc, ax, ay, 0, size, l[i], 1, QStringLiteral("Tahoma"), false, false,
                                          tekstKat, i, odstep);
            }
        }
    }
}
