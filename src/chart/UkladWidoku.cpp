/*
 * Lays out a chart view: measures its texts, places its boxes and derives the chart's size, the
 * branch extents and the zoom limits. UlozWidok runs the steps in order: measuring fills the
 * generation widths, the branch of the current mode places the boxes, and UstalRozmiar reads the
 * final positions. Trees are built by UlozGalaz, which places neighbours before the element itself
 * and keeps in Front the next free coordinate of each depth. Turning and moving share
 * PrzesuniecieX and PrzesuniecieY: one step sets them and PrzesunGalaz then subtracts them, so the
 * two must stay paired.
 */
#include "chart/UkladWidoku.h"
#include "chart/TrybWyjscia.h"

#include "chart/RysujWidok.h"
#include "chart/TextMeasurer.h"
#include "chart/Wachlarz.h"
#include "chart/WidokOperacje.h"
#include "model/TUstawiniaWidoku.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int TrybPotomkow = 1;
constexpr int TrybPrzodkow = 2;
constexpr int TrybObu = 3;
constexpr int TrybWachlarz = 4;
constexpr int TrybGraf = 5;
constexpr int TypZobRamki = 1;

// Cuts towards zero, so 2.7 gives 2 and -2.7 gives -2.
int toInt(double v)
{
    return static_cast<int>(v);
}

TUstawiniaWidoku& settings(TWidokChart& w)
{
    return w.Widok.Ustawienia;
}

// Orientations 4 to 6 stack generations as rows, with siblings spread along x; 1 to 3 make
// generations columns, with siblings spread along y. The sibling helpers below pick their axis by
// this.
bool rowLayout(const TUstawiniaWidoku& u)
{
    return u.OrientacjaGrafuDrzewa > 3;
}

// The elements a branch is placed against: the visible children (downward)
// or the visible parent couples (upward).
template <class F>
void forNeighbours(const TElement& e, bool wDol, F f)
{
    const ElementList& lista = wDol ? e.Dzieci : e.Rodzice;
    for (const TElement& n : lista) {
        if (n.Widoczny)
            f(n);
    }
}

int countNeighbours(const TElement& e, bool wDol)
{
    int n = 0;
    forNeighbours(e, wDol, [&n](const TElement&) { ++n; });
    return n;
}

// Compared with a parent couple's IdDziecka to tell which half of a couple that parent couple
// belongs to.
int husbandId(const TElement& e)
{
    return e.IsZwiazek() ? e.Para.IdPartnera : e.Id;
}

int siblingCoordinate(const TElement& e, bool wiersze)
{
    return wiersze ? e.Osoba.GetLeft() : e.Osoba.GetTop();
}

void setSiblingCoordinate(TElement& e, bool wiersze, int v)
{
    if (wiersze)
        e.Osoba.SetX(v);
    else
        e.Osoba.SetY(v);
}

int siblingExtent(const TElement& e, const TUstawiniaWidoku& u)
{
    return rowLayout(u) ? e.GetSzerokosc(u) : e.GetWysokosc(u);
}

// The shift is subtracted: dx = -50 moves the box 50 to the right. Callers therefore pass negative
// values to push a branch away from the origin.
void shiftElement(TElement& e, int dx, int dy)
{
    e.Osoba.SetX(e.Osoba.GetLeft() - dx);
    e.Osoba.SetY(e.Osoba.GetTop() - dy);
}

// Follows parents and children alike, hidden ones too, so a branch keeps its inner distances. The
// root's siblings hang on no element and must be moved separately.
void shiftBranch(TElement& e, int dx, int dy)
{
    shiftElement(e, dx, dy);
    for (TElement& p : e.Rodzice)
        shiftBranch(p, dx, dy);
    for (TElement& c : e.Dzieci)
        shiftBranch(c, dx, dy);
}

// Mirrors a branch across one axis and lowers the view's shift to the smallest coordinate met.
// With pionowy, a box at 100 that is 80 wide lands at -180 and covers -180 to -100; PrzesuniecieX
// then becomes -180, and subtracting it brings the box to 0. Without lustro only the parents are
// followed, and the starting element turns only if dany is set.
void turnOver(TWidokChart& w, TElement& e, bool dany, bool pionowy, bool lustro, bool gora, int c)
{
    const TUstawiniaWidoku& u = settings(w);
    if (dany || lustro) {
        if (pionowy)
            e.Osoba.SetX(-(e.Osoba.GetLeft() + e.Osoba.GetWidth(&u)));
        else
            e.Osoba.SetY(c - (e.Osoba.GetTop() + e.GetWysokosc(u)));
    }
    if (e.Widoczny) {
        w.PrzesuniecieX = std::min(w.PrzesuniecieX, e.Osoba.GetLeft());
        w.PrzesuniecieY = std::min(w.PrzesuniecieY, e.Osoba.GetTop());
    }
    for (TElement& p : e.Rodzice) {
        if (p.Widoczny)
            turnOver(w, p, true, pionowy, lustro, false, c);
    }
    if (!lustro)
        return;
    for (TElement& d : e.Dzieci) {
        if (d.Widoczny)
            turnOver(w, d, true, pionowy, lustro, false, c);
    }
    // Siblings of the root are reached from the topmost call alone; a deeper call that did this
    // would turn them a second time.
    if (gora) {
        for (TElement& r : w.Rodzenstwo) {
            if (r.Widoczny)
                turnOver(w, r, true, pionowy, lustro, false, c);
        }
    }
}

// Moves along the sibling axis only, so the generations keep their distance from the root.
void alignAncestors(TElement& e, bool pionowy, int offset)
{
    if (pionowy)
        e.Osoba.SetY(e.Osoba.GetTop() + offset);
    else
        e.Osoba.SetX(e.Osoba.GetLeft() + offset);
    for (TElement& p : e.Rodzice)
        alignAncestors(p, pionowy, offset);
}

// Widens the bounds it is given, so the caller must seed them with a real position. A hidden
// element adds nothing itself, yet its branches are still searched.
void extentX(const TWidokChart& w, const TElement& e, int& prawa, int& lewa)
{
    const TUstawiniaWidoku& u = w.Widok.Ustawienia;
    if (e.Widoczny) {
        prawa = std::max(prawa, e.Osoba.GetLeft() + e.GetSzerokosc(u));
        lewa = std::min(lewa, e.Osoba.GetLeft());
    }
    for (const TElement& c : e.Dzieci)
        extentX(w, c, prawa, lewa);
    for (const TElement& p : e.Rodzice)
        extentX(w, p, prawa, lewa);
}

void extentY(const TWidokChart& w, const TElement& e, int& dol, int& gora)
{
    const TUstawiniaWidoku& u = w.Widok.Ustawienia;
    if (e.Widoczny) {
        dol = std::max(dol, e.Osoba.GetTop() + e.GetWysokosc(u));
        gora = std::min(gora, e.Osoba.GetTop());
    }
    for (const TElement& c : e.Dzieci)
        extentY(w, c, dol, gora);
    for (const TElement& p : e.Rodzice)
        extentY(w, p, dol, gora);
}

// A text measured as the drawing wraps it in a box of that width: the
// widest line and the height of all lines.
struct Measured
{
    double width = 0;
    double height = 0;
};

Measured measure(const QString& text, const QString& font, int style, double size, double maxWidth)
{
    Measured m;
    // Empty text takes no room at all, not even the height of one line.
    if (text.isEmpty() || size <= 0)
        return m;
    TextMeasurer& tm = TextMeasurer::instance();
    const QStringList lines = tm.wrap(text, font, style, size, maxWidth);
    for (const QString& l : lines)
        m.width = std::max(m.width, tm.width(l, font, style, size));
    // Three wrapped lines with a line height of 12 give a height of 36.
    m.height = lines.size() * tm.metrics(font, style, size).lineHeight();
    return m;
}

int ceilInt(double v)
{
    return static_cast<int>(std::ceil(v));
}

QString rightTrimmed(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1).isSpace())
        --n;
    return s.left(n);
}

// The table holds two halves of LiczbaPokolen entries: couples first, then persons. A person of
// generation 2 thus raises entry LiczbaPokolen + 2. Generations outside the table are skipped,
// which keeps the index in range.
void raiseTable(TUstawiniaWidoku& u, const ObiektGraficzny& czesc)
{
    if (czesc.IndeksPokolenia < 0 || czesc.IndeksPokolenia >= TUstawiniaWidoku::LiczbaPokolen)
        return;
    const size_t i =
        (czesc.StronaPokolenia ? TUstawiniaWidoku::LiczbaPokolen : 0) + static_cast<size_t>(czesc.IndeksPokolenia);
    u.SzerokosciPokolen[i] = std::max(u.SzerokosciPokolen[i], czesc.SzerokoscTekstu + czesc.GetSzerokoscZdjecia(&u));
}

void measurePart(TWidokChart& w, ObiektGraficzny& czesc, int glebokosc, int pokolenie, bool osobowy)
{
    // Must come first: it sets SzerokoscTekstu, which raiseTable reads together with the two
    // generation fields set below.
    ZmierzTeksty(w, &czesc, glebokosc);
    czesc.IndeksPokolenia = pokolenie;
    czesc.StronaPokolenia = osobowy;
    raiseTable(settings(w), czesc);
}

void measureElement(TWidokChart& w, TElement& e, int glebokosc)
{
    const bool osobowy = !e.IsZwiazek();
    // A negative generation counts as column 0 in the table, while the depth is handed on
    // unchanged for the title's indent.
    measurePart(w, e.Osoba, glebokosc, e.Pokolenie < 0 ? 0 : e.Pokolenie, osobowy);
    if (osobowy) {
        for (TElementZwiazek& z : e.Zwiazki)
            measurePart(w, z.Obiekt, glebokosc, e.Pokolenie < 0 ? 0 : e.Pokolenie, true);
    } else if (e.Para.Zwiazek || e.Para.IdZwiazku != -1) {
        measurePart(w, e.Para.Obiekt, glebokosc, e.Pokolenie < 0 ? 0 : e.Pokolenie, false);
    }
    for (TElement& c : e.Dzieci)
        measureElement(w, c, c.Pokolenie);
    for (TElement& p : e.Rodzice)
        measureElement(w, p, p.Pokolenie);
}

// Rows of the linear structure: a person row and a row per union entry on
// the descendant side, a row per half of each ancestor couple.
int descendantRows(const TElement& e)
{
    // A hidden element ends the count for its whole branch, unlike the extent search, which goes
    // on below it.
    if (!e.Widoczny)
        return 0;
    // A person with two union entries and one visible child without unions takes 1 + 2 + 1 = 4
    // rows.
    int n = 1 + static_cast<int>(e.Zwiazki.size());
    for (const TElement& c : e.Dzieci)
        n += descendantRows(c);
    return n;
}

int ancestorRows(const TElement& e)
{
    int n = 0;
    for (const TElement& p : e.Rodzice) {
        // A couple is one element but two rows: a root with one visible couple, which has two
        // visible couples above it, gives 1 + 2 + 2 + 2 = 7 in linearRows.
        if (p.Widoczny)
            n += 2 + ancestorRows(p);
    }
    return n;
}

int linearRows(const TWidokChart& w)
{
    if (!w.Korzen.Widoczny)
        return 0;
    if (w.Widok.Ustawienia.Tryb == TrybPrzodkow)
        return 1 + ancestorRows(w.Korzen);
    return descendantRows(w.Korzen);
}

// The branch extents: each element's box, widened by what its labels,
// badges and connectors may reach, joined with its children's and parents'
// branches and with the couples its dashed links lead to.
ChartRect branchExtent(TWidokChart& w, TElement& e)
{
    const TUstawiniaWidoku& u = w.Widok.Ustawienia;
    // The margin is generous on purpose of coverage: both gaps, twice the line offset and twice
    // the row height, plus 40, are added on each side of a box.
    const int m = u.OdstepPokolenia + u.OdstepOsoby + 2 * u.PrzesuniecieLinii + 2 * u.WysWierszRob + 40;
    const ChartRect b = e.GetBoxRect(u);
    ChartRect r{b.left - m, b.top - m, b.right + m, b.bottom + m};
    const auto join = [&r](const ChartRect& c) {
        r.left = std::min(r.left, c.left);
        r.top = std::min(r.top, c.top);
        r.right = std::max(r.right, c.right);
        r.bottom = std::max(r.bottom, c.bottom);
    };
    for (TElement& c : e.Dzieci)
        join(branchExtent(w, c));
    for (TElement& p : e.Rodzice)
        join(branchExtent(w, p));
    // A link adds just the box of the couple it leads to, with the same margin, and not that
    // couple's branch. An id of -1 or a couple that isn't found adds nothing.
    for (int id : {e.PowtorzeniRodziceMeza, e.PowtorzeniRodziceZony}) {
        if (id == -1)
            continue;
        if (const TElement* inny = w.FindZwiazekElement(nullptr, id, true, true)) {
            const ChartRect c = inny->GetBoxRect(u);
            join({c.left - m, c.top - m, c.right + m, c.bottom + m});
        }
    }
    e.ZasiegGalezi = r;
    return r;
}

} // namespace

// 2.54 cm is 25.4 mm, one inch, and gives 72 points.
double CmToPoints(double cm)
{
    return cm * 10.0 / 25.4 * 72.0;
}

int GetWachlarzSzerokosc(TWidokChart& w)
{
    // A first bound of 0 marks the fan as not computed. The layout fills the bounds with zeros to
    // force this fresh computation.
    if (w.GraniceWachlarza[0] == 0)
        ObliczWachlarz(w);
    return w.GraniceWachlarza[0] - w.GraniceWachlarza[2];
}

int GetWachlarzWysokosc(TWidokChart& w)
{
    if (w.GraniceWachlarza[0] == 0)
        ObliczWachlarz(w);
    const int h = w.GraniceWachlarza[1] - w.GraniceWachlarza[3];
    // A fan without height takes its width instead, so it is treated as square.
    return h == 0 ? GetWachlarzSzerokosc(w) : h;
}

// ---- frontier ------------------------------------------------------------------------

int PodniesFront(TWidokChart& w, int indeks, bool tylkoWyzej, int wartosc)
{
    if (indeks < 0 || indeks >= static_cast<int>(w.Front.size()))
        return 0;
    // Front[i] is the next free coordinate along the sibling axis at depth i. With tylkoWyzej it
    // can only grow: at 150, a wish for 100 leaves it and returns 150, while a wish for 180 raises
    // it to 180.
    int& f = w.Front[static_cast<size_t>(indeks)];
    if (!tylkoWyzej || wartosc > f)
        f = wartosc;
    return f;
}

// Expects the frontier to stand at the element's own coordinate, as UlozGalaz leaves it. An
// element at 150 with extent 80 and a gap of 20 moves it to 250.
int PrzesunFront(TWidokChart& w, int indeks, const TElement& e)
{
    if (indeks < 0 || indeks >= static_cast<int>(w.Front.size()))
        return 0;
    const TUstawiniaWidoku& u = settings(w);
    int& f = w.Front[static_cast<size_t>(indeks)];
    f += siblingExtent(e, u) + u.OdstepOsoby;
    return f;
}

// Needed after a branch was pushed along: the deeper frontiers still point to where its boxes
// ended before. Each is raised to the new end plus the gap, or the next branch would be placed
// over the moved one.
void PodniesFrontGalezi(TWidokChart& w, const TElement& e, int indeks, int przesuniecie, bool wDol)
{
    const TUstawiniaWidoku& u = settings(w);
    const bool wiersze = rowLayout(u);
    forNeighbours(e, wDol, [&](const TElement& p) {
        const int koniec = siblingCoordinate(p, wiersze) + siblingExtent(p, u);
        PodniesFront(w, indeks + 1, true, koniec + u.OdstepOsoby);
        PodniesFrontGalezi(w, p, indeks + 1, przesuniecie, wDol);
    });
}

// ---- branches --------------------------------------------------------------------------

void PrzesunGalaz(TWidokChart& w, TElement* element)
{
    // Moved boxes make the stored branch extents stale; UstalRozmiar computes them again. The
    // shift fields are not cleared here, so a second call moves everything once more.
    w.ZasiegiAktualne = false;
    const int dx = w.PrzesuniecieX;
    const int dy = w.PrzesuniecieY;
    if (element) {
        shiftBranch(*element, dx, dy);
        return;
    }
    shiftBranch(w.Korzen, dx, dy);
    for (TElement& r : w.Rodzenstwo)
        shiftBranch(r, dx, dy);
}

// Gives the coordinate an element would like along the sibling axis, judged by its first and last
// visible neighbours, which must already be placed. Orientations 4 and 1 line up with the first, 6
// and 3 with the last, 5 and 2 with the middle. The caller may still push the element further if
// that place is taken.
int UlozRodzicaWgDzieci(const TElement& e, bool wDol, const TUstawiniaWidoku& u)
{
    const TElement* first = nullptr;
    const TElement* last = nullptr;
    int n = 0;
    forNeighbours(e, wDol, [&](const TElement& s) {
        if (!first)
            first = &s;
        last = &s;
        ++n;
    });
    if (!first)
        return 0;
    const int a = u.OrientacjaGrafuDrzewa;
    switch (a) {
    case 4:
        return first->Osoba.GetLeft();
    case 6:
        return last->Osoba.GetLeft();
    case 1:
        return first->Osoba.GetTop();
    case 3:
        return last->Osoba.GetTop();
    case 5: {
        const int x0 = first->Osoba.GetLeft();
        // Neighbours at 0 and 200, each 100 wide, have their middle at 150; an element 100 wide
        // then starts at 100.
        const int mid = x0 + (last->Osoba.GetLeft() + last->GetSzerokosc(u) - x0) / 2;
        if (wDol) {
            if (n > 1)
                return mid - e.GetSzerokosc(u) / 2;
            if (e.CountZwiazki(false) > 0)
                return toInt(x0 - first->Osoba.GetWidth(&u) * 0.5);
            return x0;
        }
        if (n > 1)
            return mid - e.GetSzerokosc(u) / 2;
        // The line between the two halves of the single parent couple. The half it belongs to is
        // centred on this line: with the couple at 0 and boxes 100 wide, j is 100. The first half
        // starts at 50 and covers 50 to 150; for the second half the element starts at -50, which
        // puts the partner's box at 50 to 150.
        const int j = x0 + first->Osoba.GetWidth(&u);
        const int w1 = e.Osoba.GetWidth(&u);
        if (first->IdDziecka == husbandId(e))
            return j - w1 / 2;
        const int w2 = e.IsZwiazek() ? e.Para.Obiekt.GetWidth(&u) : 0;
        return j - (w1 + w2 / 2);
    }
    case 2: {
        const int y0 = first->Osoba.GetTop();
        const int mid = y0 + (last->Osoba.GetTop() + last->GetWysokosc(u) - y0) / 2;
        if (wDol) {
            if (n > 1)
                return mid - e.GetWysokosc(u) / 2;
            if (e.CountZwiazki(false) > 0)
                return toInt(y0 - first->Osoba.GetHeight() * 0.5);
            return y0;
        }
        if (n > 1)
            return mid - e.GetWysokosc(u) / 2;
        // In columns the halves of a couple are stacked, so their middles lie at a quarter and
        // three quarters of its height. With mid at 100 and a height of 80 the couple starts at 80
        // for the first half or at 40 for the second.
        if (first->IdDziecka == husbandId(e))
            return toInt(mid - e.GetWysokosc(u) * 0.25);
        return toInt(mid - e.GetWysokosc(u) * 0.75);
    }
    default:
        return 0;
    }
}

// Places one branch, deepest elements first. With start the frontiers are cleared, the root
// replaces the given element and the whole view is shifted at the end; without it the branch is
// added beside what the frontiers already hold, which is how siblings share one drawing.
void UlozGalaz(TWidokChart& w, bool wDol, bool start, int glebokosc, TElement* element)
{
    TUstawiniaWidoku& u = settings(w);
    w.GraniceWachlarza.fill(0);
    if (start) {
        w.Front.fill(0);
        element = &w.Korzen;
    }
    if (!element || !element->Widoczny)
        return;
    TElement& e = *element;
    const int d = glebokosc + 1;
    // The frontier bounds the depth; the build never goes this deep.
    if (d >= static_cast<int>(w.Front.size()))
        return;

    ElementList& sasiedzi = wDol ? e.Dzieci : e.Rodzice;
    // Neighbours go first, because the element's own place is derived from theirs.
    for (TElement& s : sasiedzi) {
        if (s.Widoczny)
            UlozGalaz(w, wDol, false, d, &s);
    }

    // Sizes must be set before the element's extent is used below for its place and for the
    // frontier.
    e.Osoba.UstawRozmiar(u, e.IsZwiazek());
    if (e.IsZwiazek())
        e.Para.Obiekt.UstawRozmiar(u, true);
    for (TElementZwiazek& z : e.Zwiazki)
        z.Obiekt.UstawRozmiar(u, false);

    const bool wiersze = rowLayout(u);
    // Positions count generations from 0, while the frontier of the same element is at d, one
    // higher.
    const int g = d - 1;
    if (wiersze) {
        int y = g * (e.GetWysokosc(u) + u.OdstepPokolenia);
        if (e.IsZwiazek() && g != 0 && u.OpisZwLiczbaLinii == 2)
            y += u.WysWierszOpisZ;
        e.Osoba.SetY(y);
    } else {
        // The column offset is built from the generation widths, so measuring must have run
        // before. When both directions are shown, couples are moved back by the first person
        // column.
        int x = TUstawiniaWidoku::SumaSzerokosciPokolen(u.SzerokosciPokolen, e.IsZwiazek(), g, u.OdstepPokolenia);
        if (u.Tryb == TrybObu && e.IsZwiazek())
            x -= u.SzerokosciPokolen[TUstawiniaWidoku::LiczbaPokolen];
        e.Osoba.SetX(x);
    }

    const int sasiednie = wDol ? countNeighbours(e, true) : e.CountRodzice(false);
    if (sasiednie > 0) {
        const int chce = UlozRodzicaWgDzieci(e, wDol, u);
        // The element gets the wished place or the first free one, whichever is further. Wishing
        // for 100 with the frontier at 150 gives 150, so the branch behind it has to follow by 50.
        const int pos = PodniesFront(w, d, true, chce);
        setSiblingCoordinate(e, wiersze, pos);
        if (pos > chce) {
            w.PrzesuniecieX = wiersze ? -(pos - chce) : 0;
            w.PrzesuniecieY = wiersze ? 0 : -(pos - chce);
            PrzesunGalaz(w, &e);
            // PrzesunGalaz moved the element along with its branch, from 150 to 200 in that case,
            // so its own coordinate is put back to 150.
            setSiblingCoordinate(e, wiersze, pos);
            PodniesFrontGalezi(w, e, d, pos - chce, wDol);
        }
    } else {
        setSiblingCoordinate(e, wiersze, w.Front[static_cast<size_t>(d)]);
    }
    PrzesunFront(w, d, e);

    if (start) {
        w.PrzesuniecieY = -u.GetGornyOdstep();
        w.PrzesuniecieX = -u.MarginesDrzewaX;
        PrzesunGalaz(w, nullptr);
    }
}

void OdwrocPrzodkow(TWidokChart& w, TElement* element, bool pionowy, bool lustro)
{
    const TUstawiniaWidoku& u = settings(w);
    // Keeps the gap when only the ancestors turn in the view of both directions. A root 60 high at
    // 0 with parents at 100, also 60 high, sends them to 60 - 160 = -100, so they end at -40 and
    // the gap of 40 remains; without the root's height it would be 100.
    const int c = (!lustro && u.Tryb == TrybObu) ? w.Korzen.GetWysokosc(u) : 0;
    if (element) {
        turnOver(w, *element, true, pionowy, lustro, false, c);
        return;
    }
    // turnOver only lowers these, so they start from 0. They hold the shift for the PrzesunGalaz
    // call that must follow.
    w.PrzesuniecieX = 0;
    w.PrzesuniecieY = 0;
    turnOver(w, w.Korzen, false, pionowy, lustro, true, c);
}

void WyrownajPrzodkow(TWidokChart& w, TElement* element, bool pionowy)
{
    const TUstawiniaWidoku& u = settings(w);
    TElement& korzen = w.Korzen;
    if (korzen.Rodzice.empty())
        return;
    if (element)
        return; // only the whole view is aligned, from the root's first visible parents
    const TElement* p = nullptr;
    for (const TElement& r : korzen.Rodzice) {
        if (r.Widoczny) {
            p = &r;
            break;
        }
    }
    if (!p)
        return;
    // One offset serves every parent branch, so their mutual distances stay. In rows the root's
    // middle meets the line between the couple's halves: a root at 0, 100 wide, and a couple at
    // 200 whose first box is 100 wide give 50 - 300 = -250.
    int offset = 0;
    if (pionowy)
        offset = (korzen.Osoba.GetTop() + korzen.Osoba.GetHeight() / 2) - (p->Osoba.GetTop() + p->GetWysokosc(u) / 2);
    else
        offset =
            (korzen.Osoba.GetLeft() + korzen.Osoba.GetWidth(&u) / 2) - (p->Osoba.GetLeft() + p->Osoba.GetWidth(&u));
    for (TElement& r : korzen.Rodzice)
        alignAncestors(r, pionowy, offset);
}

// The point lies o outside the box, on the side facing the next generation down; a mirrored view
// swaps that side. In rows x is the right edge of the person's box, which for a couple is the line
// between its halves.
QPoint PunktPolaczeniaElementu(const TElement& e, const TUstawiniaWidoku& u, int o)
{
    const bool lustro = u.WidokLustrzany != 0;
    const int x = e.Osoba.GetLeft();
    const int y = e.Osoba.GetTop();
    if (rowLayout(u))
        return {x + e.Osoba.GetWidth(&u), lustro ? y - o : y + e.GetWysokosc(u) + o};
    return {lustro ? x - o : x + e.GetSzerokosc(u) + o, y + e.GetWysokosc(u) / 2};
}

void DodajPunktGrupy(TWidokLinesToParents& grupy, int wspolrzedna, int klucz, bool bezTworzenia, bool strona)
{
    // Key -1 means there is nothing to join. Otherwise a known key widens its group's range and
    // gets the point; a new group starts with both ends at that point, unless bezTworzenia forbids
    // it.
    if (klucz == -1)
        return;
    for (TWidokLineToParents& g : grupy) {
        if (g.key == klucz) {
            g.smallest = std::min(g.smallest, wspolrzedna);
            g.largest = std::max(g.largest, wspolrzedna);
            g.points.push_back({wspolrzedna, strona});
            return;
        }
    }
    if (bezTworzenia)
        return;
    grupy.push_back({klucz, wspolrzedna, wspolrzedna, {{wspolrzedna, strona}}});
}

// ---- the whole view ----------------------------------------------------------------------

void UlozWidok(TWidokChart& w)
{
    TUstawiniaWidoku& u = settings(w);
    BiezaceUstawieniaWidoku = &u;
    // The maxima only grow while measuring, so they are cleared first; otherwise a text that
    // became shorter would keep its old width.
    u.ClearPomiary();
    PoliczZwiazkiPokolen(w);
    ZmierzElementy(w, nullptr, 0);

    // Trees are placed and turned around the origin with these two margins at 0. They are
    // remembered here and put back by shiftToMargins, which then moves the finished tree once.
    const int marginesX = u.MarginesDrzewaX;
    const int marginesY = u.MarginesDrzewaYTop;
    if (u.Tryb != TrybWachlarz) {
        u.MarginesDrzewaX = 0;
        u.MarginesDrzewaYTop = 0;
    }
    // The working gaps and rings start again from their original values in each layout.
    u.OdstepPokolenia = u.OdstepPokoleniaOrg;
    u.OdstepOsoby = u.OdstepOsobyOrg;
    u.PierscienieWachlarza = u.PierscienieWachlarzaOrg;
    w.GraniceWachlarza.fill(0);
    const bool v = u.OrientacjaGrafuDrzewa <= 3;
    const bool lustro = u.WidokLustrzany != 0;

    const auto shiftToMargins = [&] {
        u.MarginesDrzewaX = marginesX;
        u.MarginesDrzewaYTop = marginesY;
        w.PrzesuniecieX = -u.MarginesDrzewaX;
        w.PrzesuniecieY = -u.GetGornyOdstep();
        PrzesunGalaz(w, nullptr);
    };

    switch (u.Tryb) {
    case TrybPotomkow:
        UlozGalaz(w, true, true, 0, &w.Korzen);
        if (lustro) {
            // Turning sends boxes to negative coordinates; the shift it recorded brings the tree
            // back before the margins are added.
            OdwrocPrzodkow(w, nullptr, v, true);
            PrzesunGalaz(w, nullptr);
        }
        shiftToMargins();
        break;
    case TrybPrzodkow: {
        UlozGalaz(w, false, true, 0, &w.Korzen);
        // UlozGalaz puts deeper generations at larger coordinates, so one turn sets the ancestors
        // before the root. A mirrored view turns again and gets the first order back.
        OdwrocPrzodkow(w, nullptr, v, true);
        PrzesunGalaz(w, nullptr);
        if (lustro) {
            OdwrocPrzodkow(w, nullptr, v, true);
            PrzesunGalaz(w, nullptr);
        }
        shiftToMargins();
        // Done after the last shift, since it reads the final place of the first couple. In rows
        // the root starts at the middle of the couple's first box: a couple at 0 with a box 100
        // wide puts it at 50.
        if (!w.Korzen.Rodzice.empty() && w.Korzen.Rodzice[0].Widoczny) {
            const TElement& p = w.Korzen.Rodzice[0];
            if (!v)
                w.Korzen.Osoba.SetX(p.Osoba.GetLeft() + p.Osoba.GetWidth(&u) / 2);
            else
                w.Korzen.Osoba.SetY(p.Osoba.GetTop() + p.GetWysokosc(u) / 2 - w.Korzen.Osoba.GetHeight() / 2);
        }
        break;
    }
    case TrybObu: {
        w.Front.fill(0);
        bool korzenUlozony = false;
        // -1 puts the root before its siblings; otherwise it follows the sibling with that id. The
        // frontiers are not cleared in between, so the branches stand side by side.
        if (w.PozycjaKorzenia == -1) {
            UlozGalaz(w, true, false, 0, &w.Korzen);
            korzenUlozony = true;
        }
        for (TElement& r : w.Rodzenstwo) {
            if (r.Widoczny)
                UlozGalaz(w, true, false, 0, &r);
            if (w.PozycjaKorzenia != -1 && r.Id == w.PozycjaKorzenia && !korzenUlozony) {
                UlozGalaz(w, true, false, 0, &w.Korzen);
                korzenUlozony = true;
            }
        }
        // No visible or hidden sibling had the wanted id, so the root is placed by a fresh start.
        if (!korzenUlozony)
            UlozGalaz(w, true, true, 0, &w.Korzen);
        // Placing the ancestors moves the root again, so its place among the siblings is kept and
        // restored. The frontiers are cleared because the ancestors take the other side and need
        // not avoid the descendants.
        const int kx = w.Korzen.Osoba.GetLeft();
        const int ky = w.Korzen.Osoba.GetTop();
        w.Front.fill(0);
        UlozGalaz(w, false, true, 0, &w.Korzen);
        w.Korzen.Osoba.SetX(kx);
        if (v)
            w.Korzen.Osoba.SetY(ky);
        WyrownajPrzodkow(w, nullptr, v);
        // Without lustro only the ancestors turn, which carries them across the root to the side
        // opposite the descendants.
        OdwrocPrzodkow(w, nullptr, v, false);
        PrzesunGalaz(w, nullptr);
        if (lustro) {
            OdwrocPrzodkow(w, nullptr, v, true);
            PrzesunGalaz(w, nullptr);
        }
        shiftToMargins();
        break;
    }
    case TrybWachlarz:
        // The fan is drawn around the root, so the root takes the centre of the fan's bounds. The
        // margins were not zeroed in this mode and are added directly.
        w.Korzen.Osoba.SetX(GetWachlarzSzerokosc(w) / 2 + u.MarginesDrzewaX);
        w.Korzen.Osoba.SetY(GetWachlarzWysokosc(w) / 2 + u.GetGornyOdstep());
        w.Korzen.Osoba.UstawRozmiar(u, false);
        w.Korzen.Narysowany = true;
        break;
    case TrybGraf:
        // These margins were zeroed above and this case never calls shiftToMargins, so it restores
        // them itself before placing the graph.
        u.MarginesDrzewaX = marginesX;
        u.MarginesDrzewaYTop = marginesY;
        UlozWszystkoWJednym(w);
        break;
    default:
        u.MarginesDrzewaX = marginesX;
        u.MarginesDrzewaYTop = marginesY;
        break;
    }
    UstalRozmiar(w);
}

// ---- measuring ------------------------------------------------------------------------------

void ZmierzTeksty(TWidokChart& w, ObiektGraficzny* czesc, int glebokosc)
{
    TUstawiniaWidoku& u = settings(w);
    const TUstawieniaElementu* styl = czesc ? &czesc->Styl : nullptr;
    const QString fontOpisu = styl ? styl->ElementCzcionka : QStringLiteral("Tahoma");
    const int stylOpisu = styl ? styl->ElementCzcionkaStyl : 0;
    const double rozmiarOpisu = u.WysWierszRob * 0.95;
    const QString fontTytulu = styl ? styl->TytulCzcionka : QStringLiteral("Tahoma");
    const int stylTytulu = styl ? styl->TytulCzcionkaStyl : 0;
    const double rozmiarTytulu = u.WysNagRob * 0.95;
    // A negative original width means no fixed box width, and 10000 leaves long lines practically
    // unwrapped. A fixed width of 150 with text margins of 5 leaves 140 for the text.
    double szer = u.SzerokoscOrg < 0 ? 10000 : u.Szerokosc - 2 * u.MarginesTekstu;
    if (w.Widok.TypZob == 2)
        szer = 99999;
    szer = std::max(szer, 1.0);

    const auto raise = [](int& v, double m) { v = std::max(v, ceilInt(m)); };

    // Without a part the column captions are measured, so a column is never narrower than its
    // heading.
    if (!czesc) {
        raise(u.MaxSzerokoscTytulu,
              measure(GetLinearColumnCaption(w, 0), fontOpisu, stylOpisu, rozmiarOpisu, szer).width + 20);
        for (int i = 0; i < 4; ++i)
            raise(u.MaxSzerokoscLinii[static_cast<size_t>(i)],
                  measure(GetLinearColumnCaption(w, i + 1), fontOpisu, stylOpisu, rozmiarOpisu, szer).width);
        if (u.OpisZwLiczbaLinii > 0)
            raise(u.MaxSzerokoscOpisuZwiazku[0],
                  measure(GetLinearColumnCaption(w, 5), fontOpisu, stylOpisu, rozmiarOpisu, szer).width);
        if (u.OpisZwLiczbaLinii == 2)
            raise(u.MaxSzerokoscOpisuZwiazku[1],
                  measure(GetLinearColumnCaption(w, 6), fontOpisu, stylOpisu, rozmiarOpisu, szer).width);
        return;
    }

    for (int i = 0; i < 4; ++i)
        raise(u.MaxSzerokoscLinii[static_cast<size_t>(i)],
              measure(czesc->Linie[static_cast<size_t>(i)], fontOpisu, stylOpisu, rozmiarOpisu, szer).width);
    if (u.OpisZwLiczbaLinii > 0)
        raise(u.MaxSzerokoscOpisuZwiazku[0],
              measure(czesc->OpisZwiazku1, fontOpisu, stylOpisu, rozmiarOpisu, szer).width);
    if (u.OpisZwLiczbaLinii == 2)
        raise(u.MaxSzerokoscOpisuZwiazku[1],
              measure(czesc->OpisZwiazku2, fontOpisu, stylOpisu, rozmiarOpisu, szer).width);

    double wdt = 100;
    const Measured opis = measure(rightTrimmed(czesc->Opis), fontOpisu, stylOpisu, rozmiarOpisu, szer);
    wdt = std::max(wdt, opis.width);
    const Measured tytul = measure(rightTrimmed(czesc->Tytul), fontTytulu, stylTytulu, rozmiarTytulu, szer);
    wdt = std::max(wdt, tytul.width);
    // When the title is the widest text and the part is marked Zmarly, 1.5 row heights are added
    // beside it: a title of 120 with rows of 12 needs 138. A wider description already leaves
    // room, so it adds nothing.
    if (tytul.width >= wdt && tytul.width > 0 && czesc->Zmarly && u.Zestaw.TypWZ != 0)
        wdt = tytul.width + 1.5 * u.WysWierszRob;
    czesc->SzerokoscTekstu = ceilInt(wdt) + 2 * u.MarginesTekstu;
    u.MaxWysokoscOpisu = std::max(u.MaxWysokoscOpisu, ceilInt(opis.height + tytul.height + 12));
    QString jednaLinia = czesc->Tytul;
    // The pair is replaced before the single break, or a carriage return would stay in the title.
    jednaLinia.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    jednaLinia.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const double t = TextMeasurer::instance().width(jednaLinia, fontTytulu, stylTytulu, rozmiarTytulu);
    // The title column includes the indent: depth 2 with an indent of 15 and a title of 80 needs 3
    // × 15 + 80 + 20 = 145.
    raise(u.MaxSzerokoscTytulu, (glebokosc + 1) * u.WciecieStruktury + t + 20);
}

void ZmierzElementy(TWidokChart& w, TElement* element, int glebokosc)
{
    TUstawiniaWidoku& u = settings(w);
    // Measuring one branch neither clears the generation widths nor adds the column padding; both
    // belong to the full pass.
    if (element) {
        measureElement(w, *element, glebokosc);
        return;
    }
    u.SzerokosciPokolen.fill(0);
    measureElement(w, w.Korzen, glebokosc);
    for (TElement& r : w.Rodzenstwo)
        measureElement(w, r, r.Pokolenie < 0 ? 0 : r.Pokolenie);
    ZmierzTeksty(w, nullptr, 0);
    // The padding is added once, after parts and captions have raised the maxima. Added earlier,
    // it would distort the comparisons; a second full pass over uncleared maxima adds it again.
    for (int& s : u.MaxSzerokoscLinii)
        s += 20;
    if (u.OpisZwLiczbaLinii > 0)
        u.MaxSzerokoscOpisuZwiazku[0] += 20;
    if (u.OpisZwLiczbaLinii == 2)
        u.MaxSzerokoscOpisuZwiazku[1] += 20;
}

// ---- chart size and zoom ---------------------------------------------------------------------

int GetSzerokoscKolumnyTytulu(const TWidokChart& w)
{
    const int s = w.Widok.Ustawienia.MaxSzerokoscTytulu;
    return s == 0 ? 100 : s;
}

int GetSzerokoscStrukturyLiniowej(const TWidokChart& w)
{
    const TUstawiniaWidoku& u = w.Widok.Ustawienia;
    int s = GetSzerokoscKolumnyTytulu(w);
    for (int l : u.MaxSzerokoscLinii)
        s += l;
    if (u.OpisZwLiczbaLinii > 0)
        s += u.MaxSzerokoscOpisuZwiazku[0];
    if (u.OpisZwLiczbaLinii == 2)
        s += u.MaxSzerokoscOpisuZwiazku[1];
    return std::max(s, 200);
}

// The linear view writes its width to both bounds, while the fan sets only prawa. For a given
// element the bounds are merely widened, so the caller supplies their start; for the whole view
// the root's box is the start.
void ObliczZasiegPoziomy(TWidokChart& w, const TElement* element, int& prawa, int& lewa)
{
    const TUstawiniaWidoku& u = w.Widok.Ustawienia;
    if (u.Tryb == TrybWachlarz && w.Widok.TypZob == TypZobRamki) {
        prawa = GetWachlarzSzerokosc(w) + u.MarginesDrzewaX;
        return;
    }
    if (w.Widok.TypZob != TypZobRamki) {
        prawa = GetSzerokoscStrukturyLiniowej(w) + u.MarginesDrzewaXOrg;
        if (u.RokPoczatkowy != -1)
            prawa += static_cast<int>(u.GetSzerokoscLiniiZycia());
        lewa = prawa;
        return;
    }
    if (element) {
        extentX(w, *element, prawa, lewa);
        return;
    }
    const TElement& k = w.Korzen;
    if (!k.Widoczny) {
        prawa = 1;
        lewa = 1;
        return;
    }
    prawa = k.Osoba.GetLeft() + k.GetSzerokosc(u);
    lewa = k.Osoba.GetLeft();
    extentX(w, k, prawa, lewa);
    for (const TElement& r : w.Rodzenstwo)
        extentX(w, r, prawa, lewa);
}

void ObliczZasiegPionowy(TWidokChart& w, const TElement* element, int& dol, int& gora)
{
    const TUstawiniaWidoku& u = w.Widok.Ustawienia;
    if (u.Tryb == TrybWachlarz && w.Widok.TypZob == TypZobRamki) {
        dol = GetWachlarzWysokosc(w) + u.GetGornyOdstep();
        gora = dol;
        return;
    }
    if (w.Widok.TypZob != TypZobRamki) {
        // The row count is stored in the view as well as used here: 10 rows give 10 × 24 + 30 =
        // 270 below the top gap.
        w.LiczbaWierszyLiniowych = linearRows(w);
        dol = u.GetGornyOdstep() + w.LiczbaWierszyLiniowych * 24 + 30;
        return;
    }
    if (element) {
        extentY(w, *element, dol, gora);
        return;
    }
    const TElement& k = w.Korzen;
    if (!k.Widoczny) {
        dol = 1;
        gora = 1;
        return;
    }
    dol = k.Osoba.GetTop() + k.GetWysokosc(u);
    gora = k.Osoba.GetTop();
    extentY(w, k, dol, gora);
    for (const TElement& r : w.Rodzenstwo)
        extentY(w, r, dol, gora);
}

void UstalRozmiar(TWidokChart& w)
{
    TUstawiniaWidoku& u = w.Widok.Ustawienia;
    if (u.Tryb == TrybGraf) {
        // The graph between its page margins (the left one holds the title
        // strip), in points.
        const KVDrzewoSettings& s = w.Graf.Ustawienia;
        w.SzerokoscWykresu = toInt((s.GetMarginLeft() + w.Graf.Szerokosc + s.GetMarginRight()) * 72);
        w.WysokoscWykresu = toInt((s.GetMarginTop() + w.Graf.Wysokosc + s.GetMarginBottom()) * 72);
        return;
    }
    int prawa = 0, lewa = 0, dol = 0, gora = 0;
    ObliczZasiegPoziomy(w, nullptr, prawa, lewa);
    ObliczZasiegPionowy(w, nullptr, dol, gora);
    // The left margin is already part of the right edge, since the boxes were shifted by it; this
    // adds the one on the right.
    w.SzerokoscWykresu = prawa + u.MarginesDrzewaX;
    w.WysokoscWykresu = dol + u.GetDolnyOdstep();
    if (u.MetrykaPokaz) {
        const int mw = toInt(CmToPoints(u.Metryka.PW));
        w.SzerokoscWykresu += mw;
        // The panel takes a strip on the left, so the chart grows by its width and the negative
        // shift moves the boxes right by the same amount.
        w.PrzesuniecieX = -mw;
        w.PrzesuniecieY = 0;
        PrzesunGalaz(w, nullptr);
        // A throwaway scene: the panel is drawn into it just to learn its height, and the chart is
        // made at least that tall.
        ChartScene pomiar;
        w.WysokoscWykresu = std::max(w.WysokoscWykresu, toInt(RysujMetryke(pomiar, w, ChartOutput(), false, 0, 0)));
    }
    // Extents are taken after the last shift, because PrzesunGalaz marks them stale.
    branchExtent(w, w.Korzen);
    for (TElement& r : w.Rodzenstwo)
        branchExtent(w, r);
    w.ZasiegiAktualne = true;
}

// The smallest zoom is the one that shows the whole chart. A window of 800 × 600 and a chart of
// 1600 × 1000 fit at 50 % and 60 %, so a request for 30 becomes 50. The result tells whether the
// stored scale changed.
bool SetSkala(TWidokChart& w, int skala)
{
    TUstawiniaWidoku& u = w.Widok.Ustawienia;
    // A chart without a size gives no limit in that direction; with neither size known the fit is
    // infinite and the cap below makes it 200.
    const double fitH = w.WysokoscWykresu > 0 ? double(u.WysokoscOkna) / w.WysokoscWykresu * 100.0
                                              : std::numeric_limits<double>::infinity();
    const double fitW = w.SzerokoscWykresu > 0 ? double(u.SzerokoscOkna) / w.SzerokoscWykresu * 100.0
                                               : std::numeric_limits<double>::infinity();
    const double fit = std::min(fitH, fitW);
    double v = skala;
    if (v < fit)
        v = fit;
    // Applied after the fit, so a small chart stops at 200 even if the window could hold it
    // larger.
    if (v > 200)
        v = 200;
    if (v < 1)
        v = 1;
    const int nowa = toInt(v);
    const bool zmiana = nowa != u.Skala;
    u.Skala = nowa;
    return zmiana;
}
