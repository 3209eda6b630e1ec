/*
 * Draws a family tree as indented rows of text with connecting lines, columns and an optional
 * chart of lifelines. RysujStruktureLiniowa is the way in: it computes the geometry into a Linear
 * and hands over to ancestors() or descendants(). The ancestors are first gathered into a flat
 * list by CollectLinearRows and then drawn; the descendants are drawn while walking, going back
 * through RysujStruktureLiniowa for each child. All calls of one drawing share the row counter by
 * reference, and the caller starts it at -1.
 */
#include "chart/StrukturaLiniowa.h"

#include "chart/ChartScene.h"
#include "chart/DrawingPrimitives.h"
#include "chart/RysujElementy.h"
#include "chart/TWidokChart.h"
#include "chart/TrybWyjscia.h"
#include "chart/UkladWidoku.h"
#include "chart/WidokOperacje.h"
#include "model/PersonTexts.h"
#include "model/TDaneOsoby.h"
#include "model/TUstawiniaWidoku.h"

namespace {

// Height of a row. Row r begins at top + 24r and its text is centred 12 lower, so row 1 spans top
// + 24 to top + 48 with text at top + 36.
constexpr int Wiersz = 24;
constexpr int TrybPotomkow = 1;
constexpr int TrybPrzodkow = 2;
constexpr int TrybObu = 3;
const QString kFont = QStringLiteral("Tahoma");

// Geometry of one drawing call, passed to every helper. It holds references to the scene, view,
// output and settings, so it must not outlive them.
struct Linear
{
    ChartScene& scene;
    TWidokChart& widok;
    ChartOutput& out;
    const TUstawiniaWidoku& u;
    int left = 0;       // left edge of the rows, origin subtracted
    int top = 0;        // top of row 0, origin subtracted
    int leftMargin = 0; // the same before subtracting the origin (row rectangles)
    int topOffset = 0;
    int textWidth = 0;
    int lifeEnd = 0;
    int ox = 0;
    int oy = 0;
    bool cull = false; // rows away from the window are not drawn
    double visBottom = 0;

    // True when a vertical span (origin subtracted) touches the window.
    bool shows(double y1, double y2) const
    {
        // The 10 units of slack keep lines and text that only just cross the edge: in a window 600
        // high a span starting at 605 is drawn, one starting at 612 is not.
        return !cull || (std::max(y1, y2) >= -10 && std::min(y1, y2) <= visBottom + 10);
    }
    bool showsRow(int r) const { return shows(top + r * Wiersz, rowBottom(r)); }

    int textLine(int r) const { return top + r * Wiersz + 12; }
    int rowBottom(int r) const { return top + r * Wiersz + Wiersz; }
    // The years start where the text columns end: with a first year of 1900 and 2 pixels a year,
    // 1950 lies 100 to the right of the text.
    int yearX(int rok) const { return left + textWidth + (rok - u.RokPoczatkowy) * u.PikseliNaRok; }
};

void line(Linear& l, double x1, double y1, double x2, double y2, int colour, int width, bool dashed = false)
{
    RysujLinie(l.scene, &l.u, x1, y1, x2, y2, colour, width, 11, false, dashed, false);
}

// The colours of a row: black, and red on screen for a selected element.
struct RowColour
{
    int colour = 0;
    int highlight = -1;
};

// RysujTekstWiersza: left aligned, vertically centred on the point, unwrapped;
// the text added, none when blank.
SceneText* rowText(Linear& l, RowColour colour, double size, int x, int y, const QString& text, bool italic, bool bold)
{
    const int style = (bold ? 1 : 0) | (italic ? 2 : 0);
    // Comparing the item count before and after shows whether RysujTekst added anything. When it
    // did, its last item must be the text, since back() is read as a SceneText.
    const size_t before = l.scene.items.size();
    RysujTekst(l.scene, x, y, 1, 0, 1, style, colour.colour, size, text, kFont, false, 0, 0, false, true, false, true);
    if (l.scene.items.size() == before)
        return nullptr;
    SceneText& t = std::get<SceneText>(l.scene.items.back());
    t.highlightColour = colour.highlight;
    return &t;
}

QString oneLine(const QString& s)
{
    // The pair "\r\n" has to go first; replacing "\n" alone would leave a stray "\r" in the name.
    QString t = s;
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

// A row's name. On a website page the HTML output links the person's page
// from the name (a record text, escaped there); the other outputs show the
// plain text.
void nameText(Linear& l, const ObiektGraficzny& czesc, const QString& przed, const QString& tytul, const QString& po,
              RowColour colour, double size, int x, int y, bool italic)
{
    SceneText* t = rowText(l, colour, size, x, y, przed + tytul + po, italic, false);
    if (t && czesc.Osoba) {
        t->linkPersonId = czesc.Osoba->Id;
        // The link covers the name without prefix and suffix: "s. " + "Jan" + " (2)" gives a start
        // of 3 and a length of 3.
        t->linkFrom = static_cast<int>(przed.size());
        t->linkLength = static_cast<int>(tytul.size());
    }
}

// Fills the columns from the right edge `x` leftwards, each step first moving `x` by the column's
// width. An empty text still takes its width, so the columns stay aligned between rows.
void columns(Linear& l, int x, int y, const ObiektGraficzny& czesc, RowColour colour)
{
    const TUstawiniaWidoku& u = l.u;
    const auto column = [&](int szer, const QString& t) {
        x -= szer;
        rowText(l, colour, 12, x, y, t, false, false);
    };
    if (u.OpisZwLiczbaLinii == 2)
        column(u.MaxSzerokoscOpisuZwiazku[1], czesc.OpisZwiazku2);
    if (u.OpisZwLiczbaLinii > 0)
        column(u.MaxSzerokoscOpisuZwiazku[0], czesc.OpisZwiazku1);
    for (int i = 3; i >= 0; --i)
        column(u.MaxSzerokoscLinii[static_cast<size_t>(i)], czesc.Linie[static_cast<size_t>(i)]);
}

// Must step through the same widths in the same order as columns(), or the headings would no
// longer stand over their texts. The title's caption comes last, at the far left.
void captions(Linear& l, int x, int y)
{
    const TUstawiniaWidoku& u = l.u;
    const auto caption = [&](int szer, int k) {
        x -= szer;
        rowText(l, {}, 12, x, y, GetLinearColumnCaption(l.widok, k), false, true);
    };
    if (u.OpisZwLiczbaLinii == 2)
        caption(u.MaxSzerokoscOpisuZwiazku[1], 6);
    if (u.OpisZwLiczbaLinii > 0)
        caption(u.MaxSzerokoscOpisuZwiazku[0], 5);
    for (int i = 3; i >= 0; --i)
        caption(u.MaxSzerokoscLinii[static_cast<size_t>(i)], i + 1);
    caption(GetSzerokoscKolumnyTytulu(l.widok), 0);
}

// The dashed line under a row, the gridlines of the lifeline chart and the
// part's life bar.
void rowExtras(Linear& l, int r, int xStart, const ObiektGraficzny& czesc)
{
    const TUstawiniaWidoku& u = l.u;
    const int dol = l.rowBottom(r);
    line(l, xStart, dol, l.lifeEnd, dol, 0x808080, 1, true);
    line(l, l.lifeEnd, dol, l.lifeEnd + 2, dol, 0x808080, 1);
    // A first year of -1 means there is no lifeline chart, so only the line under the row is
    // drawn.
    if (u.RokPoczatkowy == -1)
        return;
    for (int rok = u.RokPoczatkowy; rok < u.RokBiezacy; rok += 10)
        line(l, l.yearX(rok), l.textLine(r), l.yearX(rok), dol, 0xC0C0C0, 1);
    // The bar needs both years; with either at -1 none is drawn. It lies 6 below the text line,
    // inside the row.
    if (czesc.RokUrodzenia != -1 && czesc.RokKonca != -1)
        line(l, l.yearX(czesc.RokUrodzenia), l.textLine(r) + 6, l.yearX(czesc.RokKonca), l.textLine(r) + 6, 255, 2);
}

// Uses the margins before the origin is subtracted, so the rectangle does not change when the view
// is scrolled.
void setRowRect(Linear& l, ObiektGraficzny& czesc, int r)
{
    const int y = l.topOffset + r * Wiersz;
    czesc.ProstokatWiersza = {l.leftMargin, y, l.leftMargin + GetSzerokoscKolumnyTytulu(l.widok), y + Wiersz};
}

RowColour rowColour(const TElement& e)
{
    return {0, e.Zaznaczony ? 255 : -1};
}

void header(Linear& l)
{
    const TUstawiniaWidoku& u = l.u;
    if (u.RokPoczatkowy != -1) {
        // The long ticks count from the first year, not from round decades: a start of 1903 labels
        // 1903, 1913 and so on. Short ticks for single years follow and include the last year.
        for (int rok = u.RokPoczatkowy; rok < u.RokBiezacy; rok += 10) {
            line(l, l.yearX(rok), l.top, l.yearX(rok), l.top + 20, 0, 1);
            rowText(l, {}, 12, l.yearX(rok) + 2, l.top + 9, QString::number(rok), false, false);
        }
        for (int rok = u.RokPoczatkowy; rok <= u.RokBiezacy; ++rok)
            line(l, l.yearX(rok), l.top + 15, l.yearX(rok), l.top + 20, 0, 1);
    }
    line(l, l.left, l.top + 20, l.left + l.textWidth, l.top + 20, 0, 1);
    captions(l, l.left + l.textWidth, l.top + 10);
}

// Works out the geometry for one call. The origin is taken off only for drawing: a margin of 40
// with an origin of 100 gives a left edge of -60, while leftMargin stays 40.
Linear frame(ChartScene& scene, TWidokChart& w, ChartOutput& out, int ox, int oy)
{
    const TUstawiniaWidoku& u = w.Widok.Ustawienia;
    Linear l{scene, w, out, u};
    l.leftMargin = u.MarginesDrzewaXOrg + (u.MetrykaPokaz ? static_cast<int>(CmToPoints(u.Metryka.PW)) : 0);
    l.topOffset = u.GetGornyOdstep();
    l.left = l.leftMargin - ox;
    l.top = l.topOffset - oy;
    l.textWidth = GetSzerokoscStrukturyLiniowej(w);
    l.lifeEnd = l.left + l.textWidth + static_cast<int>(u.GetSzerokoscLiniiZycia());
    l.ox = ox;
    l.oy = oy;
    // A refresh draws the rows in the window; every row keeps its rectangle.
    l.cull = !u.RysujWszystko;
    l.visBottom = out.WidocznyObszar(w).height();
    return l;
}

// Draws the collected list from top to bottom, one row for each person; a couple therefore takes
// two rows that need not be neighbours.
void ancestors(Linear& l, TElement& e, int& r)
{
    const TUstawiniaWidoku& u = l.u;
    std::vector<LinearRow> lista;
    CollectLinearRows(e, lista, e.Osoba, 0, QString(), 0, true, e.Id);
    for (size_t i = 0; i < lista.size(); ++i) {
        const LinearRow& row = lista[i];
        TElement& d = *row.element;
        d.Narysowany = d.Widoczny;
        // Both rows of a couple point to the same element, so the row's number tells which half is
        // meant.
        ObiektGraficzny& czesc = (row.numer == d.Osoba.Numer || !d.IsZwiazek()) ? d.Osoba : d.Para.Obiekt;
        QString przed;
        if (u.Zestaw.ShowNumeracja == 1)
            przed = row.numer + QLatin1Char(' ');
        else if (u.Zestaw.ShowNumeracja == 2 && czesc.Osoba)
            przed = GetOsobaIdText(*czesc.Osoba, true) + QLatin1Char(' ');
        const int x = l.left + row.glebokosc * u.WciecieStruktury;
        // Done before the visibility test, so that rows outside the window also have a current
        // rectangle.
        setRowRect(l, czesc, r);
        if (l.showsRow(r)) {
            nameText(l, czesc, przed, oneLine(czesc.Tytul), QString(), rowColour(d), 12, x, l.textLine(r), false);
            columns(l, l.left + l.textWidth, l.textLine(r), czesc, rowColour(d));
            rowExtras(l, r, x, czesc);
        }
        // Links a person to their child, whose number is half of their own: 7 leads to 3. The
        // root, number 1, has no child to link to.
        if (row.numer != QStringLiteral("1") && !row.numer.isEmpty()) {
            const QString dziecko = NumerDziecka(row.numer);
            int j = -1;
            int glebDziecka = 0;
            for (size_t k = 0; k < lista.size(); ++k) {
                if (lista[k].numer == dziecko) {
                    j = static_cast<int>(k);
                    glebDziecka = lista[k].glebokosc;
                    break;
                }
            }
            // A father's number is even and a mother's odd, and the last digit alone settles that.
            const bool ojciec = !row.numer.isEmpty() && (row.numer.back().digitValue() % 2 == 0);
            const int xk = l.left + glebDziecka * u.WciecieStruktury + 5;
            // List index j stands in row j + 1, as row 0 is the header. Fathers are above the
            // child and mothers below, so the line ends at the top of the child's row or 4 under
            // its bottom: for j = 1 that is top + 48 or top + 76.
            const int yk = l.top + j * Wiersz + (ojciec ? 24 : 52);
            if (l.shows(l.textLine(r), yk)) {
                line(l, x - 5, l.textLine(r), xk, l.textLine(r), 0, 1);
                line(l, xk, l.textLine(r), xk, yk, 0, 1);
            }
        }
        // A couple writes this twice, so the lower of its two rows remains.
        d.WierszLiniowy = r;
        ++r;
    }
}

// Draws the person's row, then one row for each partner, then the children one level deeper. `r`
// moves on with every row, drawn or not, so row numbers do not depend on the window.
void descendants(Linear& l, TElement& e, int glebokosc, int& r, int dolRodzica, bool pierwszy)
{
    const TUstawiniaWidoku& u = l.u;
    const int x = l.left + glebokosc * u.WciecieStruktury;
    const RowColour kolor = rowColour(e);
    QString przed;
    if (e.Osoba.Osoba) {
        QString m;
        // Names the union a child comes from, only when the parent has several; the index counts
        // from 0, so 1 gives "#2".
        if (!pierwszy && e.Rodzic && e.Rodzic->Zwiazki.size() > 1)
            m = QLatin1Char('#') + QString::number(e.IndeksZwiazku + 1) + QLatin1Char(' ');
        if (e.Osoba.Osoba->Plec == 1)
            przed = QStringLiteral("s. ") + m;
        else if (e.Osoba.Osoba->Plec == 0)
            przed = QStringLiteral("c. ") + m;
    }
    QString po;
    if (e.Adopcja)
        po += QStringLiteral(" (adop.)");
    if (const int n = e.CountDzieci(); n > 0)
        po += QStringLiteral(" (%1)").arg(n);
    // Kept because `r` moves past the partner rows, while the children's lines must reach the
    // bottom of this person's own row.
    const int r0 = r;
    setRowRect(l, e.Osoba, r);
    e.WierszLiniowy = r;
    if (l.showsRow(r)) {
        nameText(l, e.Osoba, przed, oneLine(e.Osoba.Tytul), po, kolor, 13, x, l.textLine(r), false);
        columns(l, l.left + l.textWidth, l.textLine(r), e.Osoba, kolor);
        rowExtras(l, r, x, e.Osoba);
    }
    // The parent's bottom arrives with the origin added back, so it is subtracted here; 0 means no
    // parent row. The line runs left from the text to the parent's indent, then up.
    if (dolRodzica > 0 && l.shows(l.textLine(r), dolRodzica - l.oy)) {
        const int xp = l.left + (glebokosc - 1) * u.WciecieStruktury;
        line(l, x - 3, l.textLine(r), xp, l.textLine(r), 0, 1);
        line(l, xp, l.textLine(r), xp, dolRodzica - l.oy, 0, 1);
    }
    ++r;

    const int wpisy = static_cast<int>(e.Zwiazki.size());
    int k = 0;
    for (TElementZwiazek& z : e.Zwiazki) {
        ++k;
        const QString znak = wpisy >= 2 ? QStringLiteral("\u221E #%1 ").arg(k) : QStringLiteral("\u221E ");
        setRowRect(l, z.Obiekt, r);
        // Each partner row overwrites the value, so the element ends with its last partner's row.
        e.WierszLiniowy = r;
        if (l.showsRow(r)) {
            nameText(l, z.Obiekt, znak, oneLine(z.Obiekt.Tytul), QString(), kolor, 13, x + 10, l.textLine(r), true);
            columns(l, l.left + l.textWidth, l.textLine(r), z.Obiekt, kolor);
            rowExtras(l, r, x + 10, z.Obiekt);
        }
        ++r;
    }

    // Going through RysujStruktureLiniowa gives every child the checks for a stop and for
    // visibility. The bottom is passed with the origin added, to match the subtraction at the
    // child.
    if (u.Tryb == TrybPotomkow || u.Tryb == TrybObu) {
        for (TElement& c : e.Dzieci)
            RysujStruktureLiniowa(l.scene, l.widok, l.out, c, l.ox, l.oy, glebokosc + 1, r, l.rowBottom(r0) + l.oy);
    }
}

} // namespace

// Halves a decimal number by long division on its digits, rounding down, so its length is not
// bound by an integer type. For "13": 1 gives 0 with remainder 1, then 13 gives 6, making "06" and
// finally "6".
QString NumerDziecka(const QString& numer)
{
    QString wynik;
    int reszta = 0;
    for (const QChar c : numer) {
        const int v = reszta * 10 + c.digitValue();
        wynik += QChar(u'0' + v / 2);
        reszta = v % 2;
    }
    // One digit is kept, so "1" becomes "0" and not an empty text.
    while (wynik.size() > 1 && wynik.front() == QLatin1Char('0'))
        wynik.remove(0, 1);
    return wynik;
}

// Builds the list with each father's branch above the child and each mother's below. For 1 with
// parents 2 and 3, and 4 and 5 as parents of 2, it grows from 1 to 2 1, then 4 2 1, then 4 2 5 1,
// and ends as 4 2 5 1 3. The rows hold pointers to the elements, so the tree must not change while
// the list is in use.
void CollectLinearRows(TElement& d, std::vector<LinearRow>& lista, ObiektGraficzny& czesc, int pozycja,
                       const QString& numerDziecka, int glebokosc, bool pierwszy, int idPowiazania)
{
    if (pierwszy)
        lista.clear();
    int indeks = -1;
    for (size_t i = 0; i < lista.size(); ++i) {
        if (lista[i].numer == numerDziecka) {
            indeks = static_cast<int>(i);
            break;
        }
    }
    // Collecting also writes to the part itself: its generation and its union, which is null for
    // the root.
    czesc.IndeksPokolenia = glebokosc;
    czesc.ZwiazekLiniowy = pierwszy ? nullptr : d.Para.Zwiazek;
    LinearRow row{czesc.Numer, &d, glebokosc};
    size_t gdzie = 0;
    // -1 inserts at the child's place and pushes it down, 1 inserts right behind it. If the
    // child's number is not in the list, the row goes to the front.
    if (!pierwszy && pozycja != 0)
        gdzie = static_cast<size_t>(std::max(0, pozycja == -1 ? indeks : indeks + 1));
    lista.insert(lista.begin() + static_cast<std::ptrdiff_t>(std::min(gdzie, lista.size())), row);
    for (TElement& c : d.Rodzice) {
        // Rodzice of a couple holds the parents of both halves, so IdDziecka picks those of the
        // person being followed; a hidden pair is left out together with its own ancestors.
        if (!c.Widoczny || c.IdDziecka != idPowiazania)
            continue;
        CollectLinearRows(c, lista, c.Osoba, -1, czesc.Numer, glebokosc + 1, false, c.Para.IdPartnera);
        CollectLinearRows(c, lista, c.Para.Obiekt, 1, czesc.Numer, glebokosc + 1, false, c.Para.IdDrugi);
    }
}

void RysujStruktureLiniowa(ChartScene& scene, TWidokChart& w, ChartOutput& out, TElement& e, int ox, int oy,
                           int glebokosc, int& wiersz, int dolWierszaRodzica)
{
    const TUstawiniaWidoku& u = w.Widok.Ustawienia;
    // Tested on every call, so a stop request ends the recursion at the next child.
    if (out.Zatrzymano())
        return;
    // -1 marks the outermost call. Rows then start at 1, because the header, 20 high, takes the
    // place of row 0.
    const bool pierwszy = wiersz == -1;
    if (pierwszy)
        wiersz = 1;
    e.Osoba.UstawRozmiar(u, e.IsZwiazek());
    e.Narysowany = e.Widoczny;
    // A hidden element takes no row and its children are not visited, so the next visible one
    // closes the gap.
    if (!e.Widoczny) {
        ClearShown(e);
        return;
    }
    Linear l = frame(scene, w, out, ox, oy);
    if (pierwszy && l.shows(l.top, l.top + 20))
        header(l);
    // Only the ancestor mode uses the collected list; the mode with both sides is drawn here as
    // descendants.
    if (u.Tryb == TrybPrzodkow)
        ancestors(l, e, wiersz);
    else
        descendants(l, e, glebokosc, wiersz, dolWierszaRodzica, pierwszy);
}
