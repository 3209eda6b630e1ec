/*
 * Lays out a chart view as scene items: boxes with their texts, pictures and badges, and the lines
 * between the generations. RysujElementyWidoku walks the element tree twice through
 * DrawElementSubtree, first for connectors and then for boxes, so the boxes lie over the lines.
 * RysujElement splits an element into parts, and drawPart draws each of them through the steps of
 * PartDraw. The two RysujLinieDoRodzicow functions first gather connection points in
 * widok.LinieDoRodzicow and then draw one bus for each group of two or more points. Elements hold
 * chart coordinates; ox and oy are subtracted to get scene coordinates. The walk also keeps the
 * Narysowany flags, which mark the elements as shown.
 */
#include "chart/RysujElementy.h"

#include "chart/ChartScene.h"
#include "chart/DrawingPrimitives.h"
#include "chart/RysujWidok.h"
#include "chart/TWidokChart.h"
#include "chart/TrybWyjscia.h"
#include "chart/UkladWidoku.h"
#include "foundation/TextHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/PersonTexts.h"
#include "model/TDaneOsoby.h"
#include "model/TUstawiniaWidoku.h"
#include "platform/Folders.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

constexpr int TrybObu = 3;
constexpr int StylOpisuZwiazku = 5;

// Truncates towards zero, so 7.9 gives 7 and -7.9 gives -7.
int toInt(double v)
{
    return static_cast<int>(v);
}

// True when the generations stand one above another and the parts of an element side by side;
// false when the generations run sideways and the parts are stacked. Most geometry below has one
// branch for each case.
bool rowLayout(const TUstawiniaWidoku& u)
{
    return u.OrientacjaGrafuDrzewa > 3;
}

// Boxes show only the short name at a small scale of their output, nothing
// below 10 %.
bool simplified(const ChartOutput& out)
{
    return !UstawieniaGlobalne::ZawszeWyswietlajZdjecia && out.SkalaTresci <= 40;
}

// The room for the union texts, for example 2 lines of 15 give 30. It is 0 for simplified boxes,
// so their frames take over that room.
int unionBandHeight(const TUstawiniaWidoku& u, const ChartOutput& out)
{
    return simplified(out) ? 0 : u.WysWierszOpisZ * u.OpisZwLiczbaLinii;
}

// The height of one union entry of a person box.
int entryHeight(const TUstawiniaWidoku& u)
{
    return u.GetWysokoscRamki();
}

// Person is the first part of an element, Entry a visible union listed with a single person,
// Second the other half of a couple's element.
enum class Part { Person, Entry, Second };

struct PartColours
{
    int fill = 0;
    int fillEnd = 0;
    int gradient = 1;
    int frame = 0;
    int shape = 0;
};

// The values are matched to the fields of PartColours by position, so a change of the field order
// there must be repeated here.
PartColours coloursOf(const TUstawieniaElementu& s)
{
    return {s.OpisKolor, s.OpisKolorTo, s.OpisKolorGradientTyp, s.OpisKolorCien, s.KsztaltRamkiElementu};
}

// A null node is not highlighted, even while WezelTrafiony is null as well.
bool partHighlighted(const TElement& e, const void* wezel)
{
    return wezel && e.WezelTrafiony == wezel;
}

// Items for the outputs that draw curves, and the straight form for HTML and
// SVG, which draw none.
template <class Draw>
void byForm(ChartScene& scene, bool curves, Draw draw)
{
    // Without curves a single straight drawing serves all the outputs the scene keeps.
    if (!curves) {
        draw(false);
        return;
    }
    // With curves draw can run twice for one call, so whatever it counts or changes outside the
    // scene would be applied twice.
    if (scene.keeps(SceneTarget::Painted)) {
        const ChartScene::TargetScope painted(scene, SceneTarget::Painted);
        draw(true);
    }
    const ChartScene::TargetScope flat(scene, SceneTarget::Flat);
    draw(false);
}

// Labels take the Element font of the style, the one the description uses, not the Tytul font of
// the title.
void drawLabelText(ChartScene& scene, const TUstawiniaWidoku& u, const TUstawieniaElementu& s, int x, int y, int w,
                   int hAlign, const QString& text, double size)
{
    RysujTekst(scene, x, y, 1, hAlign, 1, s.ElementCzcionkaStyl, s.ElementCzcionkaKolor, size, text, s.ElementCzcionka,
               true, w, u.WysWierszRob);
}

// One part of a box being drawn (the person, the second of a couple, or a
// union's entry): what its steps share. The box step moves the part's top
// where the union band stands above it; the later steps see the moved top.
struct PartDraw
{
    ChartScene& scene;
    TWidokChart& widok;
    ChartOutput& out;
    TElement& e;
    ObiektGraficzny& czesc;
    Part rodzaj;
    ChartRect r;
    int wysokosc;
    // The members from here on are worked out from those above in order of declaration: z needs u,
    // and J needs u and out. drawPart fills just the first eight, so a new member without a
    // default belongs before this line.
    TUstawiniaWidoku& u = widok.Widok.Ustawienia;
    const ZestawParametrow& z = u.Zestaw;
    const bool wiersze = rowLayout(u);
    const bool para = e.IsZwiazek();
    const int J = unionBandHeight(u, out);
    const int E = entryHeight(u);
    const int hOpis = u.WysWierszRob;
    const int hTytul = u.WysNagRob;

    struct Labels
    {
        QString numer;         // the number of the chart's numbering
        QString dziecka;       // a child of a parent with several unions: union.child
        QString wspolmalzonek; // which union an entry is, when there are several
    };

    // Gathers the texts of the marks round the box. A label that does not apply stays empty, and
    // labelsRound skips empty ones.
    Labels labels() const
    {
        Labels l;
        // Mode 2 shows the person's id and needs a person; mode 1 shows the number kept with the
        // part, unless it is blank.
        if (z.ShowNumeracja == 2 && czesc.Osoba)
            l.numer = GetOsobaIdText(*czesc.Osoba, true);
        else if (z.ShowNumeracja == 1 && !IsBlankText(czesc.Numer))
            l.numer = QStringLiteral("NG: ") + czesc.Numer;
        // The mark counts from 1 on both sides of the dot: union index 1 and child index 2 give
        // "2.3". A child whose union is not known (-1) gets "?.3". The root and couples carry no
        // such mark.
        if (rodzaj == Part::Person && !para && e.Rola != TElement::RolaKorzen && e.Rodzic &&
            e.Rodzic->CountZwiazki(false) >= 2 && z.TypWyrDzieci > 0) {
            const QString zwiazek = e.IndeksZwiazku == -1 ? QStringLiteral("?") : QString::number(e.IndeksZwiazku + 1);
            l.dziecka = zwiazek + QLatin1Char('.') + QString::number(e.IndeksDziecka + 1);
        }
        // With a single union there is nothing to tell apart, so the entry gets no mark.
        if (rodzaj == Part::Entry && e.CountZwiazki(false) >= 2)
            l.wspolmalzonek = OznaczenieZwiazku(e, czesc.IdZwiazku, z.TypWyrWsp);
        return l;
    }

    // The frame's rectangle inside the part, the union band's room left out.
    ChartRect box()
    {
        // The bottom comes from wysokosc, not from r.bottom: RysujElement passes rectangles that
        // can reach down to the end of the whole element.
        ChartRect b{r.left, r.top, r.right, r.top + wysokosc};
        if (wiersze)
            b.bottom -= J;
        // A couple in columns takes the band's room from both halves: with J = 20 the first half
        // gives up 10 at its bottom and the second 10 at its top.
        if (para && !wiersze && rodzaj == Part::Person)
            b.bottom -= J / 2;
        if (para && !wiersze && rodzaj == Part::Second) {
            b.top += J / 2;
            // The part's top moves with the frame, so the texts, labels and badge placed from
            // r.top stay beside it. A second call of box() would move it again.
            r.top = b.top;
        }
        if (!para && !wiersze && rodzaj == Part::Entry) {
            b.top += J;
            r.top = b.top;
        }
        // The inset comes after r.top is set, so the frame starts 1 below r.top. With a top of
        // 100, a height of 60 and J = 20, the second half of a couple in columns gets r.top = 110
        // and a frame from 111 to 159.
        b.left += 1;
        b.top += 1;
        b.right -= 1;
        b.bottom -= 1;
        return b;
    }

    // Where the union description band stands, if this part has one.
    bool band(const ChartRect& b, ChartRect& pasek) const
    {
        // Works from the frame that box() returned and from the r.top it may have moved, so box()
        // has to run first. pasek holds a usable rectangle only when the result is true.
        bool maPasek = false;
        if (!simplified(out) && u.OpisZwLiczbaLinii > 0) {
            pasek = {b.left + 1, 0, b.right, 0};
            // In rows the second half draws the band for the whole couple. With a top of 100, a
            // height of 60 and J = 20 the frame ends at 139 and the band runs from 141 to 159; the
            // first half leaves the same room free.
            if (para && wiersze && rodzaj == Part::Second) {
                pasek.top = r.top + wysokosc - J + 1;
                pasek.bottom = r.top + wysokosc - 1;
                maPasek = true;
            } else if (para && !wiersze && rodzaj == Part::Person) {
                // In columns the band lies across the seam of the couple. With a top of 100, a
                // height of 60 and J = 20 the first frame ends at 149 and the band runs from 151
                // to 169. When the second half starts at 160, its frame begins at 171.
                pasek.top = b.bottom + 2;
                pasek.bottom = b.bottom + J;
                maPasek = true;
            } else if (!para && wiersze && rodzaj == Part::Entry) {
                pasek.top = b.bottom + 2;
                pasek.bottom = b.bottom + J;
                maPasek = true;
            } else if (!para && !wiersze && rodzaj == Part::Entry) {
                // An entry in columns has its band above the frame, in the room box() cleared:
                // with a top of 100 and J = 20 the frame starts at 121 and the band runs from 101
                // to 119.
                pasek.top = b.top - J;
                pasek.bottom = b.top - 2;
                maPasek = true;
            }
            // A couple's band in rows, and the first entry's, run under the person part too.
            if ((para && wiersze && rodzaj == Part::Second) ||
                (!para && wiersze && rodzaj == Part::Entry && czesc.PierwszyZwiazek))
                pasek.left = r.left - e.Osoba.GetWidth(&u) + 1;
        }
        return maPasek;
    }

    // The band's one or two lines.
    void bandTexts(const ChartRect& pasek)
    {
        QString l1 = czesc.OpisZwiazku1;
        QString l2 = czesc.OpisZwiazku2;
        // When the half that draws the band has no person, the texts kept with the other half are
        // used instead.
        if (para && wiersze && rodzaj == Part::Second && !czesc.Osoba) {
            l1 = e.Osoba.OpisZwiazku1;
            l2 = e.Osoba.OpisZwiazku2;
        }
        if (para && !wiersze && rodzaj == Part::Person && !czesc.Osoba) {
            l1 = e.Para.Obiekt.OpisZwiazku1;
            l2 = e.Para.Obiekt.OpisZwiazku2;
        }
        const TUstawieniaElementu& s5 = z.GetUstawieniaElementu(StylOpisuZwiazku);
        const int h = pasek.bottom - pasek.top;
        const int w = pasek.right - pasek.left;
        // The painted outputs size the text by the band; HTML and SVG write
        // it at 12, the HTML paragraph as high as its line.
        const auto bandText = [&](const QString& t, int top, int lineHeight, double size) {
            if (scene.keeps(SceneTarget::Painted)) {
                const ChartScene::TargetScope painted(scene, SceneTarget::Painted);
                RysujTekst(scene, pasek.left, top, 1, 1, 1, s5.TytulCzcionkaStyl, s5.TytulCzcionkaKolor, size, t,
                           s5.TytulCzcionka, true, w, lineHeight);
            }
            const ChartScene::TargetScope flat(scene, SceneTarget::Flat);
            RysujTekst(scene, pasek.left, top, 1, 1, 1, s5.TytulCzcionkaStyl, s5.TytulCzcionkaKolor, 12, t,
                       s5.TytulCzcionka, true, w, lineHeight, false, true, false, false, lineHeight);
        };
        // A single line takes its size from the band's height: h = 20 gives 16, but 18.4 for a
        // couple in columns, where 3 is added first.
        if (u.OpisZwLiczbaLinii == 1) {
            bandText(l1, pasek.top, h, para && !wiersze ? (h + 3) * 0.8 : h * 0.8);
        } else if (u.OpisZwLiczbaLinii == 2 && !(para && !wiersze && rodzaj == Part::Second) &&
                   !(para && wiersze && rodzaj == Part::Person)) {
            // For J = 30 the band is 28 high: a couple's lines are sized 11.2 and placed in halves
            // of 14, while an entry's are sized 10 because 3 is taken off first.
            const double size = !para ? (h - 3) * 0.5 * 0.8 : h * 0.5 * 0.8;
            const int half = toInt(h * 0.5);
            const auto line = [&](const QString& t, int top) { bandText(t, top, half, size); };
            // At least one line is empty here, so both can be drawn at the same top without
            // covering each other. The offset of a quarter centres the remaining one: in a band 28
            // high it starts 7 down and is 14 high.
            if (l1.isEmpty() || l2.isEmpty()) {
                const int top = pasek.top + toInt(h * 0.25);
                line(l1, top);
                line(l2, top);
            } else {
                line(l1, pasek.top);
                line(l2, pasek.top + half);
            }
        }
    }

    // The title and the description: one HTML block, and the texts of the
    // other outputs.
    void texts(int textLeft, int wciecie)
    {
        // In this view the picture stands above the texts, so they start at the left margin and
        // below SzerokoscPicture instead of beside the picture.
        const bool nadDanymi = u.WidokZdjec;
        if (nadDanymi)
            textLeft = r.left + wciecie;
        const int szerokoscCzesci = rodzaj == Part::Person ? e.Osoba.GetWidth(&u) : r.Width();
        // Leaves the margin free on the right too: a part 200 wide with its texts starting 60 in
        // and a margin of 5 has 135 left for them.
        const int textWidth = szerokoscCzesci - (textLeft - r.left) - wciecie;
        const int top = nadDanymi ? r.top + u.SzerokoscPicture : r.top + 2;
        const bool centruj = nadDanymi && u.CentrujOpisy;
        const int hAlign = centruj ? 1 : 0;

        // 10. HTML: one positioned block; its record texts are escaped and, on a
        // website, the title links the person's page.
        {
            SceneHtmlBlock blok;
            // The HTML block starts 2 higher than the texts of the other outputs, except when the
            // descriptions are centred.
            blok.rect = QRect(textLeft, centruj ? top : top - 2, textWidth, wysokosc);
            blok.hAlign = hAlign;
            blok.title = czesc.Tytul;
            blok.titleFont = czesc.Styl.TytulCzcionka;
            blok.titleSize = toInt(hTytul * 0.95);
            blok.titleStyle = czesc.Styl.TytulCzcionkaStyl;
            blok.titleColour = czesc.Styl.TytulCzcionkaKolor;
            blok.description = czesc.Opis.trimmed();
            blok.descriptionFont = czesc.Styl.ElementCzcionka;
            blok.descriptionSize = toInt(hOpis * 0.95);
            blok.descriptionStyle = czesc.Styl.ElementCzcionkaStyl;
            blok.descriptionColour = czesc.Styl.ElementCzcionkaKolor;
            // -1 tells the output that no person stands behind the block.
            blok.personId = czesc.Osoba ? czesc.Osoba->Id : -1;
            scene.add(std::move(blok));
        }
        // 11. The other outputs: the title, then the description under it. A PDF
        // page stands both 4 lower; SVG places the description by the title's
        // size rather than its lines. A drawing for HTML alone lays out neither.
        if (scene.keeps(SceneTarget::Painted | SceneTarget::Svg)) {
            const ChartScene::TargetScope bezHtml(scene, SceneTarget::Painted | SceneTarget::Svg);
            const double rozmiarTytulu = hTytul * 0.95;
            // The size of the scene before the call shows afterwards whether RysujTekst added
            // anything. Without that check a blank title would make the code below adjust an item
            // that belongs to an earlier step.
            const size_t przed = scene.items.size();
            const double th = RysujTekst(scene, textLeft, top, 1, hAlign, 0, czesc.Styl.TytulCzcionkaStyl,
                                         czesc.Styl.TytulCzcionkaKolor, rozmiarTytulu, czesc.Tytul,
                                         czesc.Styl.TytulCzcionka, true, textWidth, r.Height(), false, true, true);
            const bool tytul = scene.items.size() > przed; // a blank title takes no room
            if (tytul)
                std::get<SceneText>(scene.items.back()).pdfDy = 4;
            // The height returned for the title places the description, so the title must be laid
            // out first even though it may take several lines.
            const int y = toInt(top + th + 2);
            const size_t przedOpisem = scene.items.size();
            RysujTekst(scene, textLeft, y, 1, hAlign, 0, czesc.Styl.ElementCzcionkaStyl,
                       czesc.Styl.ElementCzcionkaKolor, hOpis * 0.95, czesc.Opis.trimmed(), czesc.Styl.ElementCzcionka,
                       true, textWidth, r.Height(), false, true, true);
            // std::get throws when the last item is not a SceneText, so RysujTekst has to leave
            // its text at the end of the list.
            if (scene.items.size() > przedOpisem) {
                SceneText& opis = std::get<SceneText>(scene.items.back());
                // Both offsets are relative to y, and the full sum is truncated before y is taken
                // off. With top = 100, th = 17.5 and a title size of 13.3, y is 119; the PDF
                // position 123.5 becomes 123 and gives 4, the SVG position 115.3 becomes 115 and
                // gives -4.
                opis.pdfDy = toInt(top + 4 + th + 2) - y;
                opis.svgDy = toInt(top + (tytul ? rozmiarTytulu : 0) + 2) - y;
            }
        }
    }

    void labelsRound(const Labels& l, const TUstawieniaElementu& styl, const PartColours& k, int wyroznienie)
    {
        // The distance of the labels from the box grows with the frame: a border of 1 gives the
        // minimum of 3, a border of 4 gives 5.
        const int g = std::max(styl.OpisGruboscRamka + 1, 3);
        const int x0 = r.left;
        // A single person's number and the child mark further down share one row above the box;
        // they use different alignments within the same width, so both can be present.
        if (!para && rodzaj == Part::Person && !l.numer.isEmpty())
            drawLabelText(scene, u, czesc.Styl, x0, r.top - (g + hOpis + 2), r.Width(), 0, l.numer, hOpis * 0.95);
        if (!l.wspolmalzonek.isEmpty()) {
            // In columns the union mark stands in the margin to the left: with hOpis = 12 and g =
            // 3 it is 24 wide, starts 27 left of the box and leaves a gap of 3. In rows another
            // part may stand there, so it goes above the entry.
            const int lw = 2 * hOpis;
            const int lx = wiersze ? x0 - 5 : x0 - (g + lw);
            const int ly = wiersze ? r.top - (g + hOpis + 2) : r.top + 4;
            RysujRamke(scene, lx, ly, lx + lw, ly + hOpis, 1, k.frame, k.fill, 1, &u, false, 0, k.fillEnd, k.gradient,
                       true, wyroznienie);
            RysujTekst(scene, lx, ly, 1, 1, 1, czesc.Styl.ElementCzcionkaStyl, czesc.Styl.ElementCzcionkaKolor,
                       hOpis * 0.8, l.wspolmalzonek, czesc.Styl.ElementCzcionka, true, lw, hOpis);
        }
        if (!l.dziecka.isEmpty())
            drawLabelText(scene, u, czesc.Styl, x0, r.top - (g + hOpis + 2), e.Osoba.GetWidth(&u), 2, l.dziecka,
                          hOpis * 0.95);
        if (para && !l.numer.isEmpty()) {
            // A stacked couple has the first number above it and the second below it. Side by
            // side, both stand above: the first ends 10 before its half's right edge and the
            // second starts 10 after its half's left edge.
            if (!wiersze) {
                const int ly = rodzaj == Part::Person ? r.top - g - hOpis : r.top + wysokosc + g;
                drawLabelText(scene, u, czesc.Styl, x0, ly, 100, 0, l.numer, hOpis * 0.95);
            } else if (rodzaj == Part::Person) {
                drawLabelText(scene, u, czesc.Styl, r.right - 10 - 100, r.top - g - hOpis, 100, 2, l.numer,
                              hOpis * 0.95);
            } else {
                drawLabelText(scene, u, czesc.Styl, x0 + 10, r.top - g - hOpis, 100, 0, l.numer, hOpis * 0.95);
            }
        }
    }

    // The badge of a union shown more than once.
    void repeatBadge()
    {
        // -1 means no union on the part, and from the search it means that the union is not among
        // the repeated ones; either way there is no badge.
        if (czesc.IdZwiazku != -1) {
            const int n = u.FindPowtorzonyZwiazek(czesc.IdZwiazku);
            if (n != -1) {
                const int bh = hTytul + 2;
                const int bx = r.right + 5;
                // Centres the badge on the height of an entry, not on that of the part: E = 40 and
                // bh = 16 put it 12 below the top.
                const int by = r.top + E / 2 - bh / 2;
                RysujRamke(scene, bx, by, bx + 22, by + bh, 1, 0, 0xFFFFFF, 0, &u, false, 0, -1, 1, true);
                RysujTekst(scene, bx, by, 1, 1, 1, czesc.Styl.ElementCzcionkaStyl, 0, hOpis * 0.95,
                           QStringLiteral(" %1 ").arg(n), czesc.Styl.ElementCzcionka, true, 22, bh);
            }
        }
    }
};

// Draws one part in layers: band, frame, then texts and marks, since later items cover earlier
// ones. box() has to come before band(), texts(), labelsRound() and repeatBadge(), which read the
// top it may move. r is a copy, so the caller's rectangle stays as it was.
void drawPart(ChartScene& scene, TWidokChart& widok, ChartOutput& out, TElement& e, ObiektGraficzny& czesc, Part rodzaj,
              bool wyrozniony, ChartRect r, int textLeft, int wciecie, int wysokosc)
{
    PartDraw d{scene, widok, out, e, czesc, rodzaj, r, wysokosc};
    const TUstawiniaWidoku& u = d.u;
    const ZestawParametrow& z = d.z;

    // 1. Labels.
    const PartDraw::Labels etykiety = d.labels();

    // 2. Colours.
    const TUstawieniaElementu* styl = &czesc.Styl;
    // The style picked here changes the colours and the border width behind the label distance;
    // the fonts still come from czesc.Styl. An index outside the list keeps the part's own style.
    if (d.para && z.POKKOL == 0) {
        const int kind = e.GetStylCzesci(u, false, czesc);
        if (kind >= 0 && kind < static_cast<int>(z.Ustawienia.size()))
            styl = &z.GetUstawieniaElementu(kind);
    }
    const PartColours k = coloursOf(*styl);
    // A selected box is outlined in red on screen.
    const int wyroznienie = wyrozniony ? 255 : -1;

    // 3. The box.
    const ChartRect b = d.box();

    // 4. The union description band.
    ChartRect pasek;
    const bool maPasek = d.band(b, pasek);
    if (maPasek) {
        const PartColours s5 = coloursOf(z.GetUstawieniaElementu(StylOpisuZwiazku));
        // The counter is raised once for the band and once more for the box, so the two frames
        // carry different numbers.
        RysujRamke(scene, pasek.left, pasek.top, pasek.right, pasek.bottom, 1, s5.frame, s5.fill, s5.shape, &u, true,
                   ++out.LicznikRamek, s5.fillEnd, s5.gradient, true);
    }

    // 5. The frame.
    RysujRamke(scene, b.left, b.top, b.right, b.bottom, 1, k.frame, k.fill, k.shape, &u, true, ++out.LicznikRamek,
               k.fillEnd, k.gradient, true, wyroznienie);

    // 6. Small zoom: the short name only.
    if (simplified(out)) {
        // From 10 to 40 % the short name is written at a fifth of the frame's height, so a frame
        // 60 high gives a size of 12. The return below leaves out the texts, marks, labels and
        // badge.
        if (out.SkalaTresci >= 10)
            RysujTekst(scene, b.left, b.top, 1, 1, 1, 0, 0, b.Height() * 0.2, czesc.GetNazwaSkrocona(),
                       QStringLiteral("Tahoma"), true, b.Width(), b.Height());
        return;
    }

    // 7. The deceased mark.
    RysujZnakZgonu(scene, widok, czesc, b);

    // 8. Union description texts.
    if (maPasek)
        d.bandTexts(pasek);

    // 9.-11. The title and the description.
    d.texts(textLeft, wciecie);

    // 12. Labels round the box.
    d.labelsRound(etykiety, *styl, k, wyroznienie);

    // 13. The badge of a union shown more than once.
    d.repeatBadge();
}
} // namespace

// ---- element boxes ------------------------------------------------------------------------

void RysujZnakZgonu(ChartScene& scene, const TWidokChart& widok, const ObiektGraficzny& czesc, const ChartRect& b)
{
    const TUstawiniaWidoku& u = widok.Widok.Ustawienia;
    const ZestawParametrow& z = u.Zestaw;
    // Mode 0 switches the mark off; a part without a person, or with a person not marked as
    // deceased, gets none either.
    if (z.TypWZ == 0 || !czesc.Osoba || !czesc.Zmarly)
        return;
    const int h = u.WysWierszRob;
    // The mark takes a strip one and a half text lines wide at the frame's right edge: with right
    // = 200 and h = 14 it starts at 179.
    const int x = toInt(b.right - 1.5 * h);
    if (z.TypWZ >= 3 && z.TypWZ <= 5) {
        // The two crosses are the Latin cross and its shadowed form, drawn
        // from a font that has them (the symbol font of the letters "U" and
        // "V" is not at hand); HTML and SVG write the shadowed cross for
        // both, as "&#10014;" (the output escaping turns the character into it).
        const auto znak = [&](char16_t c, const QString& font) {
            // The sign is written at 1.4 times the text line in a cell two lines high: h = 14
            // gives a size of 19.6 in a cell 21 by 28.
            RysujTekst(scene, x, b.top, 1, 1, 1, 0, z.KolorZ, 2 * h * 0.7, QString(QChar(c)), font, true,
                       toInt(1.5 * h), 2 * h);
        };
        if (z.TypWZ == 5) {
            znak(0x2020, QStringLiteral("Tahoma"));
        } else if (z.TypWZ == 4) {
            znak(0x271E, QStringLiteral("DejaVu Sans"));
        } else {
            if (scene.keeps(SceneTarget::Painted)) {
                const ChartScene::TargetScope painted(scene, SceneTarget::Painted);
                znak(0x271D, QStringLiteral("DejaVu Sans"));
            }
            const ChartScene::TargetScope flat(scene, SceneTarget::Flat);
            znak(0x271E, QStringLiteral("DejaVu Sans"));
        }
        return;
    }
    // Both modes draw one slanting line from the strip's upper left corner to the frame's right
    // edge, two text lines lower. A mode outside 1 to 5 draws nothing.
    if (z.TypWZ == 1 || z.TypWZ == 2)
        RysujLinie(scene, &u, x, b.top, b.right, b.top + 2 * h, z.KolorZ, 2, 11, false, false, false);
}

// Returns what RysujObraz reports, or 0 when no picture is drawn.
double RysujZdjecieElementu(ChartScene& scene, const TWidokChart& widok, const ChartOutput& out,
                            const ObiektGraficzny& czesc, const ChartRect& p)
{
    const TUstawiniaWidoku& u = widok.Widok.Ustawienia;
    if (simplified(out))
        return 0;
    QString sciezka = czesc.SciezkaZdjecia;
    bool awatar = false;
    // Type 2 puts the avatar in place of a picture the person may have; type 1 uses it just to
    // fill a gap. The avatar depends on Plec: 1, 0, or anything else.
    if (u.ZdjeciaType == 2 || (u.ZdjeciaType == 1 && sciezka.isEmpty())) {
        const char* plik = czesc.Plec == 1 ? "m2.png" : czesc.Plec == 0 ? "k2.png" : "n2.png";
        sciezka = ProgramFolder() + QStringLiteral("RaportySzablony/") + QLatin1String(plik);
        awatar = true;
    }
    // Type 3 shows no pictures even when a path is present.
    if (sciezka.isEmpty() || u.ZdjeciaType == 3)
        return 0;
    return RysujObraz(scene, sciezka, p.left, p.top, p.right, p.bottom, 1.0, -1, -1, u.Zestaw.ZdjecieRamka,
                      u.Zestaw.ZdjecieObwodka, 0x808080, 0xFFFFFF, awatar, true);
}

// Builds the mark of a union within its person. Mode 0 and an id that is not found give an empty
// string, which labelsRound takes as no mark.
QString OznaczenieZwiazku(TElement& e, int idZwiazku, int tryb)
{
    if (tryb == 0)
        return QString();
    const TElementZwiazek* z = e.FindZwiazekById(idZwiazku);
    if (!z)
        return QString();
    const QString numer = QString::number(z->Indeks + 1);
    if (tryb != 2)
        return numer;
    // Mode 2 adds the number of visible children: the union at index 1 with three of them is built
    // from 2, a dot and 3. Hidden children are not counted, so the mark follows what the chart
    // shows.
    int dzieci = 0;
    for (const TElement& d : e.Dzieci) {
        if (d.Widoczny && d.IdZwiazkuRodzicow == idZwiazku)
            ++dzieci;
    }
    return JoinTextTrim(numer, QStringLiteral("."), QString::number(dzieci));
}

// Splits an element into its person and either the listed unions or the other half of a couple.
// For each part it works out the rectangle, the picture's place and the start of the texts, then
// calls drawPart and draws the picture over the frame.
void RysujElement(ChartScene& scene, TWidokChart& widok, ChartOutput& out, TElement& e, int ox, int oy)
{
    TUstawiniaWidoku& u = widok.Widok.Ustawienia;
    const bool wiersze = rowLayout(u);
    const int J = unionBandHeight(u, out);
    const int E = entryHeight(u);
    // The rectangle of the whole element in scene coordinates: a box at 500 with ox = 300 starts
    // at 200.
    const ChartRect A{e.Osoba.GetLeft() - ox, e.Osoba.GetTop() - oy, e.Osoba.GetLeft() - ox + e.GetFullWidth(u),
                      e.Osoba.GetTop() - oy + e.GetFullHeight(&u)};
    const int szerOsoby = e.Osoba.GetWidth(&u);
    const ChartRect P{A.left, A.top, A.left + szerOsoby, A.bottom};
    const int wciecie = u.MarginesTekstu;
    const int podstawa = u.GetWysokoscOpisu();

    // The edges of the picture measured from the part's upper left corner, not widths: normally
    // the picture fills the left side, 8 in from the edges.
    int iL = 8, iT = 8, iR = u.GetSzerokoscZdjecia(false), iB = podstawa - 8;
    // With the picture above the texts it spans the width of the box instead.
    if (u.WidokZdjec) {
        iR = szerOsoby - 8;
        iB = u.SzerokoscPicture - 3;
    }
    // Without pictures the rectangle gets no width, and the texts start at the plain margin.
    if (u.ZdjeciaType == 3) {
        iL = 0;
        iR = 0;
    }

    // The person part.
    ChartRect zdj{P.left + iL, P.top + iT, P.left + iR, P.top + iB};
    // The rectangle is stored even when no picture gets drawn, and it is relative to the ox and oy
    // of this drawing.
    e.Osoba.ProstokatZdjecia = zdj;
    int textLeft = zdj.left - iL + wciecie;
    // Space for the picture is kept when the person has one or when avatars may fill in. With the
    // part at 100, iR = 60 and a margin of 5 the texts start at 165, otherwise at 105.
    if (e.Osoba.IdZdjecia != -1 || u.ZdjeciaType == 1 || u.ZdjeciaType == 2)
        textLeft = zdj.right + wciecie;
    if (u.WidokZdjec || u.ZdjeciaType == 3)
        textLeft = P.left + wciecie;
    drawPart(scene, widok, out, e, e.Osoba, Part::Person, partHighlighted(e, e.Wezel), P, textLeft, wciecie,
             e.Osoba.GetHeight());
    RysujZdjecieElementu(scene, widok, out, e.Osoba, zdj);

    if (!e.IsZwiazek()) {
        int i = 0;
        int x = A.left + szerOsoby;
        for (TElementZwiazek& z : e.Zwiazki) {
            // A hidden union takes no slot: i and x move on for visible ones alone, so the
            // remaining entries close up.
            if (!z.Widoczny)
                continue;
            ChartRect R = A;
            const int szer = z.Obiekt.GetWidth(&u);
            // In rows the entries follow the person to the right, each by its own width. In
            // columns they are stacked below: with a person 60 high and E = 40 the second entry
            // starts 100 below the element's top.
            if (wiersze) {
                R.left = x;
                R.right = x + szer;
                x += szer;
            } else {
                R.top += i * E + e.Osoba.GetHeight();
            }
            R.bottom = R.top + E;
            const int bottomInset = wiersze ? podstawa - 8 : E - 8;
            // In columns the band stands above the entry's frame, so the picture starts J lower
            // there.
            ChartRect zp{R.left + 8, R.top + (wiersze ? 0 : J) + 8,
                         R.left + (u.WidokZdjec ? szer - 8 : u.GetSzerokoscZdjecia(false)), R.top + bottomInset};
            if (u.ZdjeciaType == 3)
                zp.right = zp.left = R.left;
            z.Obiekt.ProstokatZdjecia = zp;
            // Has to be set before drawPart: band() reads it to decide whether the band also runs
            // under the person.
            z.Obiekt.PierwszyZwiazek = i == 0;
            int tl = zp.right + wciecie;
            // The texts start at the margin when there is no picture to clear, when it stands
            // above them, or when pictures are off.
            if (!(z.Obiekt.IdZdjecia != -1 || u.ZdjeciaType == 1 || u.ZdjeciaType == 2) || u.WidokZdjec ||
                u.ZdjeciaType == 3)
                tl = R.left + wciecie;
            drawPart(scene, widok, out, e, z.Obiekt, Part::Entry, partHighlighted(e, z.Wezel), R, tl, wciecie, E);
            RysujZdjecieElementu(scene, widok, out, z.Obiekt, zp);
            ++i;
        }
        return;
    }

    ChartRect R = A;
    const int szer2 = e.Para.Obiekt.GetWidth(&u);
    if (wiersze) {
        R.left += szerOsoby;
        R.right = R.left + szer2;
    } else {
        R.top += e.Osoba.GetHeight();
    }
    // The same shift that box() gives the frame of the second half; without it the picture would
    // reach into the union band.
    const int half = wiersze ? 0 : J / 2;
    ChartRect zp{R.left + 8, R.top + 8 + half, R.left + (u.WidokZdjec ? szer2 - 8 : iR), R.top + iB + half};
    e.Para.Obiekt.ProstokatZdjecia = zp;
    int tl = zp.right + wciecie;
    if (!(e.Para.Obiekt.IdZdjecia != -1 || u.ZdjeciaType == 1 || u.ZdjeciaType == 2) || u.WidokZdjec ||
        u.ZdjeciaType == 3)
        tl = R.left + wciecie;
    drawPart(scene, widok, out, e, e.Para.Obiekt, Part::Second, partHighlighted(e, e.Para.Wezel), R, tl, wciecie,
             e.Para.Obiekt.GetHeight());
    RysujZdjecieElementu(scene, widok, out, e.Para.Obiekt, zp);
}

// ---- connectors ----------------------------------------------------------------------------

namespace {

// What the connector functions below share. It holds references, so it must not outlive the call
// that built it.
struct Frame
{
    ChartScene& scene;
    TWidokChart& widok;
    const TUstawiniaWidoku& u;
    int ox;
    int oy;
};

void line(Frame& f, double x1, double y1, double x2, double y2, int colour, int width, int type, bool dashed = false)
{
    RysujLinie(f.scene, &f.u, x1, y1, x2, y2, colour, width, type, false, dashed, false);
}

// The children's buses of a person's unions run side by side between the
// generations: their pitch shrinks when the gap cannot hold them all, and the
// group is centred in the gap.
struct BusSpacing
{
    int pitch;
    int offset;
};

// With 3 unions, a gap of 60 and a pitch of 12, 60 is less than 12 * 2 + 40, so the pitch becomes
// 20 / 3 = 6 and the offset 6 + 30 = 36. The buses then lie at 36, 30 and 24, centred on 30.
BusSpacing childBusSpacing(int unions, int gap, int pitch)
{
    if (unions > 1 && gap < pitch * (unions - 1) + 40)
        pitch = (gap - 40) / unions;
    // A gap below 40 makes the shrunken pitch negative; the lower limit keeps the buses apart and
    // in order.
    pitch = std::max(pitch, 5);
    const int offset = unions > 1 ? (unions - 1) * pitch / 2 + gap / 2 : gap / 2;
    return {pitch, offset};
}

// Draws the lines to the children when the generations stand one above another: for each union a
// stem from the parent, a level bus and a drop to each child. In the mirrored view the children
// are above, so the vertical directions turn round.
void childrenRows(Frame& f, TElement& e, bool curved)
{
    const TUstawiniaWidoku& u = f.u;
    const ZestawParametrow& z = u.Zestaw;
    const bool lustro = u.WidokLustrzany != 0;
    const int X = e.Osoba.GetLeft() - f.ox;
    const int Y = e.Osoba.GetTop() - f.oy;
    const int W = e.Osoba.GetWidth(&u);
    const int H = e.Osoba.GetHeight();
    const int l = e.CountZwiazki(false);
    const int c = u.PrzesuniecieLinii;
    const int gap = u.OdstepPokolenia;
    const int w = z.GruboscDzieci;
    const auto [s, a] = childBusSpacing(l, gap, w + z.Z_GruboscDzieciOdstep);
    const int y0 = lustro ? Y - c : Y + H + c;

    int przedWpisem = 0; // widths of the visible entries before the current one
    // The pass with G = -1 serves the children whose union is not known; they hang from the middle
    // of the person and get a bus of their own, one pitch before that of the first union.
    for (int G = -1; G < static_cast<int>(e.Zwiazki.size()); ++G) {
        const int kolor = GetKolorLiniiDzieci(f.widok, G);
        int startX = X + W / 2;
        if (G >= 0 && e.Zwiazki[static_cast<size_t>(G)].Widoczny) {
            const int ew = e.Zwiazki[static_cast<size_t>(G)].Obiekt.GetWidth(&u);
            // A lone union starts at the seam between person and partner, several start at the
            // middle of their entries. With X = 0, W = 100 and entries 80 and 90 wide, the second
            // stem starts at 100 + 80 + 45 = 225.
            startX = l == 1 ? X + W : X + W + przedWpisem + ew / 2;
            przedWpisem += ew;
        }
        const int busY = lustro ? Y + G * s - a : Y + H + a - G * s;
        int drawn = 0;
        int lo = INT_MAX, hi = INT_MIN;
        int prevEndX = INT_MIN;
        for (TElement& d : e.Dzieci) {
            if (!d.Widoczny || d.IndeksZwiazku != G)
                continue;
            // Doubt colours the child's own line; the stem and bus shared with the siblings keep
            // the union's colour.
            const int kol = d.Watpliwe ? z.DzieciKolorWatpliwe : kolor;
            const int dx = d.Osoba.GetLeft() - f.ox;
            const int dy = d.Osoba.GetTop() - f.oy;
            const int endX = dx + d.Osoba.GetWidth(&u) / 2;
            const int endY = lustro ? dy + d.GetFullHeight(&u) + c : dy - c;
            // Just the previous child is compared, so children of one column have to follow one
            // another in Dzieci. The first child cannot match, as prevEndX starts at INT_MIN.
            if (endX == prevEndX) {
                // Children stacked in one column: reached along their right side.
                const int xp = dx + d.Osoba.GetWidth(&u) + c;
                const int przed = lustro ? endY + c : endY - c;
                // Runs along the side of the stack to a point short of the child, then slants in
                // to the middle line. The bus is widened to xp as well, or this line would start
                // in the air.
                line(f, xp, busY, xp, przed, kol, w, 11, d.Adopcja);
                line(f, xp, przed, xp - c, endY, kol, w, 13, d.Adopcja);
                lo = std::min(lo, xp);
                hi = std::max(hi, xp);
            } else if (curved) {
                // The curved form draws no stem or bus further down, so the stem's start and bend
                // are handed to the scene. They change with the union and have to be set before
                // the line they belong to.
                f.scene.PunktStartuLacznika = QPointF(startX, y0);
                f.scene.PunktZalamaniaLacznika = QPointF(startX, busY);
                RysujLinie(f.scene, &u, endX, busY, endX, endY, kol, w, 23, true, d.Adopcja, false);
            } else {
                line(f, endX, busY, endX, endY, kol, w, 13, d.Adopcja);
            }
            lo = std::min(lo, endX);
            hi = std::max(hi, endX);
            prevEndX = endX;
            ++drawn;
        }
        // A union without visible children gets no stem and no bus.
        if (!curved && drawn > 0) {
            line(f, startX, y0, startX, busY, kolor, w, 21);
            // The bus reaches the stem also when the children stand to one side of it.
            lo = std::min(lo, startX);
            hi = std::max(hi, startX);
            // A single child straight in line with the stem leaves a bus of no length, so none is
            // drawn. Otherwise half the line width is added at both ends to fill the corners: a
            // bus from 50 to 150 with w = 4 is drawn from 48 to 152.
            if (lo != hi)
                line(f, lo - w / 2.0, busY, hi + w / 2.0, busY, kolor, w, 11);
        }
    }
}

// The counterpart of childrenRows with the axes swapped: buses stand upright and children are
// reached at the middle of their side. A change to the grouping or the colours in one usually
// belongs in the other.
void childrenColumns(Frame& f, TElement& e, bool curved)
{
    const TUstawiniaWidoku& u = f.u;
    const ZestawParametrow& z = u.Zestaw;
    const bool lustro = u.WidokLustrzany != 0;
    const int X = e.Osoba.GetLeft() - f.ox;
    const int Y = e.Osoba.GetTop() - f.oy;
    const int W = e.Osoba.GetWidth(&u);
    const int H = e.Osoba.GetHeight();
    const int l = e.CountZwiazki(false);
    const int c = u.PrzesuniecieLinii;
    const int gap = u.OdstepPokolenia;
    const int w = z.GruboscDzieci;
    const int E = entryHeight(u);
    // Unlike unionBandHeight this does not fall to 0 for simplified boxes, so the lines start at
    // the same height at any scale.
    const int unionHeight = u.WysWierszOpisZ * u.OpisZwLiczbaLinii;
    const auto [s, a] = childBusSpacing(l, gap, w + z.Z_GruboscDzieciOdstep);
    const int startX = lustro ? X - c : X + W + c;

    int k = 0;
    for (int G = -1; G < static_cast<int>(e.Zwiazki.size()); ++G) {
        const int kolor = GetKolorLiniiDzieci(f.widok, G);
        int startY = Y + H / 2;
        if (G >= 0 && e.Zwiazki[static_cast<size_t>(G)].Widoczny) {
            // The stem leaves at the middle of the union's band. With Y + H = 100, E = 40 and a
            // band of 20 the second visible union starts at 150. k skips hidden unions, as the
            // stacking in RysujElement does.
            startY = l == 1 ? Y + H + unionHeight / 2 : Y + H + k * E + unionHeight / 2;
            ++k;
        }
        const int busX = lustro ? X + G * s - a : X + W + a - G * s;
        int drawn = 0;
        int lo = INT_MAX, hi = INT_MIN;
        int lastEndY = 0;
        for (TElement& d : e.Dzieci) {
            if (!d.Widoczny || d.IndeksZwiazku != G)
                continue;
            const int kol = d.Watpliwe ? z.DzieciKolorWatpliwe : kolor;
            const int dx = d.Osoba.GetLeft() - f.ox;
            const int dy = d.Osoba.GetTop() - f.oy;
            const int endX = lustro ? dx + d.Osoba.GetWidth(&u) + c : dx - c;
            const int endY = dy + d.Osoba.GetHeight() / 2;
            if (curved) {
                f.scene.PunktStartuLacznika = QPointF(startX, startY);
                f.scene.PunktZalamaniaLacznika = QPointF(busX, startY);
                RysujLinie(f.scene, &u, busX, endY, endX, endY, kol, w, 23, true, d.Adopcja, false);
            } else {
                line(f, busX, endY, endX, endY, kol, w, 13, d.Adopcja);
            }
            lo = std::min(lo, endY);
            hi = std::max(hi, endY);
            lastEndY = endY;
            ++drawn;
        }
        if (curved || drawn == 0)
            continue;
        // One child less than 10 off the stem's height is reached by a single slanting line, which
        // avoids a tiny step in the bus: a start at 100 and a child at 106 give one line from 100
        // to 106.
        if (drawn == 1 && std::abs(lastEndY - startY) < 10) {
            line(f, startX, startY, busX, lastEndY, kolor, w, 21);
        } else {
            // The stem keeps the parent's height and the bus is stretched to meet it, so they join
            // even when all the children lie above or below.
            line(f, startX, startY, busX, startY, kolor, w, 21);
            lo = std::min(lo, startY);
            hi = std::max(hi, startY);
            if (lo != hi)
                line(f, busX, lo - w / 2.0, busX, hi + w / 2.0, kolor, w, 11);
        }
    }
}

// The joint of a parents' couple: where its two halves meet.
QPointF couplesJoint(const Frame& f, const TElement& p, int czescWysokosc)
{
    const TUstawiniaWidoku& u = f.u;
    const bool lustro = u.WidokLustrzany != 0;
    const int c = u.PrzesuniecieLinii;
    const int px = p.Osoba.GetLeft() - f.ox;
    const int py = p.Osoba.GetTop() - f.oy;
    // In rows the seam is the right edge of the first half, and the point lies just outside the
    // box on the side facing the children. In columns the seam lies czescWysokosc below the top.
    if (rowLayout(u))
        return {double(px + p.Osoba.GetWidth(&u)), double(lustro ? py - c : py + czescWysokosc + c)};
    return {double(lustro ? px - c : px + p.Osoba.GetWidth(&u) + c), double(py + czescWysokosc)};
}

// Joins a single root with its visible parents. The root's own parents get one direct line; the
// parents of a partner get a bent line of three pieces that starts at the partner's entry.
void rootsParents(Frame& f, TElement& e)
{
    const TUstawiniaWidoku& u = f.u;
    const ZestawParametrow& z = u.Zestaw;
    const bool lustro = u.WidokLustrzany != 0;
    const bool wiersze = rowLayout(u);
    const int X = e.Osoba.GetLeft() - f.ox;
    const int Y = e.Osoba.GetTop() - f.oy;
    const int W = e.Osoba.GetWidth(&u);
    const int H = e.Osoba.GetHeight();
    const int c = u.PrzesuniecieLinii;
    const int gap = u.OdstepPokolenia;
    const int E = entryHeight(u);
    const int n = e.CountZwiazki(false);
    const int step = n > 3 ? 6 : 7;
    const int kolor = z.KolorPrzodki;
    const int w = z.GruboscPrzodki;
    int k = 0;
    for (TElement& p : e.Rodzice) {
        if (!p.Widoczny)
            continue;
        const int px = p.Osoba.GetLeft() - f.ox;
        const int py = p.Osoba.GetTop() - f.oy;
        if (wiersze) {
            const double y0 = lustro ? Y + H + 1.5 * c : Y - c;
            const double endX = px + p.Osoba.GetWidth(&u);
            const double endY = lustro ? py - c : py + p.GetWysokosc(u) + c;
            if (p.IdDziecka == e.Id) {
                line(f, X + W / 2, y0, endX, endY, kolor, w, 32);
                continue;
            }
            // Positions count from 1 here, and 0 means that the parents belong to none of the
            // root's unions, so no line is drawn.
            const int g = e.FindZwiazekIndex(p.IdDziecka);
            if (g == 0)
                continue;
            const double sx = X + W * (g + 0.5);
            // Each bent line turns at its own level so that they do not run over one another: with
            // n = 3 and a step of 7 the turns lie 21, 14 and 7 beyond the middle of the gap. k
            // rises for these lines alone, not for the root's own parents.
            const double h = lustro ? Y + H + 0.5 * c + gap / 2 + (n - k) * step : Y - gap / 2 - (n - k) * step;
            line(f, sx, y0, sx, h, kolor, w, 31);
            line(f, sx, h, endX, h, kolor, w, 11);
            line(f, endX, h, endX, endY, kolor, w, 12);
            ++k;
        } else {
            const double x0 = lustro ? X + W + c : X - c;
            const double endX = lustro ? px - c : px + p.Osoba.GetWidth(&u) + c;
            const double endY = py + p.GetFullHeight(&u) / 2;
            if (p.IdDziecka == e.Id) {
                line(f, x0, Y + H / 2, endX, endY, kolor, w, 32);
                continue;
            }
            const int g = e.FindZwiazekIndex(p.IdDziecka);
            if (g == 0)
                continue;
            // The middle of the entry at position g: with Y + H = 100 and E = 40 the first one
            // gives 120 and the second 160.
            const double sy = Y + H + (g - 0.5) * E;
            const double h = lustro ? X + W + gap / 2 + (n - k) * step : X - gap / 2 - (n - k) * step;
            line(f, x0, sy, h, sy, kolor, w, 31);
            line(f, h, sy, h, endY, kolor, w, 11);
            line(f, h, endY, endX, endY, kolor, w, 12);
            ++k;
        }
    }
}

// Joins both halves of a couple with their parents. Parents in the branch get a solid line,
// straight or curved by the settings; parents shown elsewhere in the chart get a dashed one.
void couplesParents(Frame& f, TElement& e, bool krzywa)
{
    const TUstawiniaWidoku& u = f.u;
    const ZestawParametrow& z = u.Zestaw;
    const bool lustro = u.WidokLustrzany != 0;
    const bool wiersze = rowLayout(u);
    const int X = e.Osoba.GetLeft() - f.ox;
    const int Y = e.Osoba.GetTop() - f.oy;
    const int W = e.Osoba.GetWidth(&u);
    const int W2 = e.Para.Obiekt.GetWidth(&u);
    const int H = e.Osoba.GetHeight();
    const int c = u.PrzesuniecieLinii;
    const int gap = u.OdstepPokolenia;
    const bool prosta = z.PrzodkiStylLinii == 1;

    // Where a half's connector leaves it: the top (bottom) centre in rows,
    // the left (right) middle in columns.
    const auto start = [&](bool zona) -> QPointF {
        if (wiersze)
            return {zona ? X + W + W2 / 2.0 : X + W / 2.0, lustro ? double(Y + H + c) : double(Y - c)};
        // Both halves are taken as H high, so the middle of the second lies at one and a half
        // times H.
        return {lustro ? double(X + W + c) : double(X - c), zona ? Y + 1.5 * H : Y + H / 2.0};
    };
    const auto connect = [&](QPointF a, QPointF b, bool dashed, bool straight) {
        RysujLacznik(f.scene, straight, wiersze, &u, a.x(), a.y(), b.x(), b.y(), z.KolorPrzodki, z.GruboscPrzodki, 32,
                     !straight && krzywa, dashed);
    };
    for (const TElement& p : e.Rodzice) {
        if (!p.Widoczny)
            continue;
        // The test against -1 stops a missing partner from matching a parent that also carries -1;
        // such parents belong to the first half.
        const bool zona = p.IdDziecka == e.Para.IdDrugi && e.Para.IdDrugi != -1;
        QPointF b = couplesJoint(f, p, H);
        // Keeps the end of the line from lying lower than c below the top of the gap: with Y =
        // 300, a gap of 60 and c = 4 it is at most 244, whatever the height of the parents' box.
        if (wiersze && !lustro)
            b.setY(std::min(b.y(), double(Y - gap + c)));
        connect(start(zona), b, false, prosta);
    }
    // Parents drawn elsewhere in the chart: a dashed line to them.
    for (const auto& [idRodzicow, zona] :
         {std::pair{e.PowtorzeniRodziceMeza, false}, std::pair{e.PowtorzeniRodziceZony, true}}) {
        if (idRodzicow == -1)
            continue;
        const TElement* inny = f.widok.FindZwiazekElement(nullptr, idRodzicow, true, true);
        // Parents hidden or not found in the chart leave no target, so the dashed line is dropped.
        if (!inny || !inny->Widoczny)
            continue;
        connect(start(zona), couplesJoint(f, *inny, H), true, true);
    }
}

// The area a connector pass may touch: the element and its neighbours on
// that side, widened by the generation gap. Used to skip the connectors of
// elements far outside the visible area.
ChartRect connectorReach(const TWidokChart& w, const TElement& e, bool wDol)
{
    const TUstawiniaWidoku& u = w.Widok.Ustawienia;
    ChartRect r = e.GetBoxRect(u);
    // Hidden relatives have no line drawn to them, so they do not widen the area.
    const auto add = [&r, &u](const TElement& n) {
        if (!n.Widoczny)
            return;
        const ChartRect b = n.GetBoxRect(u);
        r.left = std::min(r.left, b.left);
        r.top = std::min(r.top, b.top);
        r.right = std::max(r.right, b.right);
        r.bottom = std::max(r.bottom, b.bottom);
    };
    const ElementList& lista = wDol ? e.Dzieci : e.Rodzice;
    for (const TElement& n : lista)
        add(n);
    // The margin covers the buses and bends that run outside the boxes: a generation gap of 60, a
    // person gap of 20 and c = 4 give 88 on each side.
    const int m = u.OdstepPokolenia + u.OdstepOsoby + 2 * u.PrzesuniecieLinii;
    return {r.left - m, r.top - m, r.right + m, r.bottom + m};
}

// Compares a rectangle in chart coordinates with the visible area that starts at ox, oy, with 10
// to spare on all sides. For an area from 0 to 800, a box starting at 809 still counts and one
// starting at 810 does not.
bool onScreen(const ChartRect& r, int ox, int oy, QSizeF widoczne)
{
    return r.right + 10 > ox && ox + widoczne.width() > r.left - 10 && r.bottom + 10 > oy &&
           oy + widoczne.height() > r.top - 10;
}

} // namespace

int GetKolorLiniiDzieci(const TWidokChart& widok, int indeks)
{
    const ZestawParametrow& z = widok.Widok.Ustawienia.Zestaw;
    // The children of an unknown union have a colour of their own. The others go round three
    // colours, so index 3 has the same one as index 0.
    if (indeks == -1)
        return z.KolorDzieciNN;
    switch (indeks % 3) {
    case 0:
        return z.KolorDzieci;
    case 1:
        return z.KolorDzieci2;
    default:
        return z.KolorDzieci3;
    }
}

// Clears the flag in both directions from the element. Dzieci and Rodzice must form a tree, as a
// cycle would never end the recursion.
void ClearShown(TElement& e)
{
    e.Narysowany = false;
    for (TElement& c : e.Dzieci)
        ClearShown(c);
    for (TElement& p : e.Rodzice)
        ClearShown(p);
}

void RysujPolaczenia(ChartScene& scene, TWidokChart& widok, const ChartOutput& out, TElement& e, int ox, int oy,
                     bool wDol)
{
    const TUstawiniaWidoku& u = widok.Widok.Ustawienia;
    // The test takes in the relatives, not just this box: a line can cross the visible area while
    // the box it starts from lies outside.
    if (!u.RysujWszystko && !onScreen(connectorReach(widok, e, wDol), ox, oy, out.WidocznyObszar(widok)))
        return;
    Frame f{scene, widok, u, ox, oy};
    if (wDol) {
        // Couples have no lines downwards.
        if (e.IsZwiazek() || e.Dzieci.empty())
            return;
        byForm(scene, u.Zestaw.Linie == 1, [&](bool curved) {
            if (rowLayout(u))
                childrenRows(f, e, curved);
            else
                childrenColumns(f, e, curved);
        });
        return;
    }
    // Ancestor lines are drawn here for couples, and for a single root unless the mode is TrybObu.
    // Other single persons get none.
    if (e.Rola == TElement::RolaKorzen && u.Tryb != TrybObu && !e.Rodzice.empty() && !e.IsZwiazek())
        rootsParents(f, e);
    else if (e.IsZwiazek())
        byForm(scene, u.Zestaw.PrzodkiStylLinii == 2, [&](bool curved) { couplesParents(f, e, curved); });
}

namespace {

// The shown flags of a branch the drawing skipped: what drawing it would set.
void markShown(TElement& e)
{
    e.Narysowany = e.Widoczny;
    if (!e.Widoczny) {
        // Below a hidden element the drawing does not go on, so the rest of the branch loses its
        // flags as well.
        ClearShown(e);
        return;
    }
    for (TElement& c : e.Dzieci)
        markShown(c);
    for (TElement& p : e.Rodzice)
        markShown(p);
}

} // namespace

// Handles one branch in one of the two passes: polaczenia picks connectors, otherwise boxes are
// drawn. False means that the user asked to stop, and it goes straight up through the recursion;
// true also covers branches that were skipped or hidden.
bool DrawElementSubtree(ChartScene& scene, TWidokChart& widok, ChartOutput& out, TElement& e, int ox, int oy,
                        bool polaczenia)
{
    const TUstawiniaWidoku& u = widok.Widok.Ustawienia;
    if (out.ZatrzymanieMozliwe()) {
        if (out.Druk->StopRequested)
            return false;
        // Lets waiting events run once for each element. A stop asked for in them takes effect at
        // the next element visited.
        out.Druk->ZdarzeniaWydruku();
    }
    const QSizeF widoczne = out.WidocznyObszar(widok);
    // A branch wholly away from the window draws nothing: a refresh costs
    // what it shows.
    if (widok.ZasiegiAktualne && !u.RysujWszystko && !onScreen(e.ZasiegGalezi, ox, oy, widoczne)) {
        // The flags are set in the pass for boxes alone, as it comes second and walking the branch
        // once is enough.
        if (!polaczenia)
            markShown(e);
        return true;
    }
    // The flag follows visibility in the chart, not in the window: an element scrolled out of
    // sight is still marked.
    e.Narysowany = e.Widoczny;
    if (!e.Widoczny) {
        ClearShown(e);
        return true;
    }
    if (polaczenia)
        RysujPolaczenia(scene, widok, out, e, ox, oy, true);
    for (TElement& c : e.Dzieci) {
        if (!DrawElementSubtree(scene, widok, out, c, ox, oy, polaczenia))
            return false;
    }
    if (polaczenia)
        RysujPolaczenia(scene, widok, out, e, ox, oy, false);
    for (TElement& p : e.Rodzice) {
        if (!DrawElementSubtree(scene, widok, out, p, ox, oy, polaczenia))
            return false;
    }
    if (polaczenia)
        return true;
    // An element's own box follows those of its children and parents, so it lies over them
    // wherever they meet.
    if (u.RysujWszystko || onScreen(e.GetBoxRect(u), ox, oy, widoczne))
        RysujElement(scene, widok, out, e, ox, oy);
    return true;
}

void RysujElementyWidoku(ChartScene& scene, TWidokChart& widok, ChartOutput& out, TElement& korzen, int ox, int oy)
{
    // All connectors go into the scene before the first box, so that lines do not cross the boxes.
    // When the first pass is stopped the second is not started.
    if (DrawElementSubtree(scene, widok, out, korzen, ox, oy, true))
        DrawElementSubtree(scene, widok, out, korzen, ox, oy, false);
}

// ---- the two-sided chart's buses ------------------------------------------------------------

namespace {

int visibleGroups(const TWidokLinesToParents& g)
{
    return static_cast<int>(g.size());
}

// The fourth group gets the first colour again.
int busColour(const ZestawParametrow& z, int k)
{
    switch (k % 3) {
    case 0:
        return z.ZwiazkiKolor1;
    case 1:
        return z.ZwiazkiKolor2;
    default:
        return z.ZwiazkiKolor3;
    }
}

} // namespace

// Draws upright buses between the root's column and its parents' column. Points are gathered under
// the id of the parents' union, so a parents' box, the root or partner descending from it and the
// root's siblings end up on one bus. The drawing starts once the groups are complete, because
// their number sets the spacing.
void RysujLinieDoRodzicowPionowo(ChartScene& scene, TWidokChart& widok, ChartOutput& out, int ox, int oy)
{
    const TUstawiniaWidoku& u = widok.Widok.Ustawienia;
    const ZestawParametrow& z = u.Zestaw;
    const bool lustro = u.WidokLustrzany != 0;
    TElement& k = widok.Korzen;
    TWidokLinesToParents& grupy = widok.LinieDoRodzicow;
    // The list belongs to the view and outlives the call; points left from an earlier drawing
    // would be joined again.
    grupy.clear();
    const int w = z.GruboscPrzodki;
    const int s = u.PrzesuniecieLinii;
    const int X = k.Osoba.GetLeft() - ox;
    const int Y = k.Osoba.GetTop() - oy;
    const int RW = k.Osoba.GetWidth(&u);
    const int RH = k.Osoba.GetHeight();
    // The edge on the parents' side. The value here holds when no parent is visible; otherwise the
    // last visible parent sets it.
    int e = lustro ? X + RW + u.OdstepPokolenia : X - u.OdstepPokolenia;
    for (const TElement& p : k.Rodzice) {
        if (!p.Widoczny)
            continue;
        const QPoint pt = PunktPolaczeniaElementu(p, u, 0);
        DodajPunktGrupy(grupy, pt.y() - oy, p.Id, false, true);
        e = lustro ? p.Osoba.GetLeft() - ox : p.Osoba.GetLeft() - ox + p.Osoba.GetWidth(&u);
    }
    const int krawedz = e;
    // Looks just at the first parents in the list, which are the root's own when they carry the
    // root's id.
    if (!k.Rodzice.empty() && k.Rodzice[0].Widoczny && k.Rodzice[0].IdDziecka == k.Id)
        DodajPunktGrupy(grupy, Y + RH / 2, k.Rodzice[0].Id, false, false);
    int i = 0;
    for (const TElementZwiazek& zw : k.Zwiazki) {
        if (!zw.Widoczny)
            continue;
        ++i;
        // i counts visible unions from 1: with frames 40 high and RH = 40 the second partner's
        // point lies 100 below the top of the root.
        DodajPunktGrupy(grupy, Y + i * u.GetWysokoscRamki() + RH / 2, zw.IdRodzicowPartnera, false, false);
    }
    for (TElement& r : widok.Rodzenstwo) {
        if (!r.Widoczny)
            continue;
        // Siblings are not reached by the root's tree, so their branches are drawn here,
        // connectors and boxes both.
        RysujElementyWidoku(scene, widok, out, r, ox, oy);
        DodajPunktGrupy(grupy, r.Osoba.GetTop() - oy + r.Osoba.GetHeight() / 2, r.IdZwiazkuRodzicow, false, false);
    }
    const int n = visibleGroups(grupy);
    const int gap = n < 3 ? 10 : 20;
    int step = 0;
    if (!lustro) {
        e = krawedz + gap;
        // The buses divide the space between two margins evenly: a parents' edge at 200, X = 300
        // and three groups give a margin of 20, a step of 60 / 4 = 15 and buses at 235, 250 and
        // 265. Dividing by n + 1 also holds for no groups.
        step = (X - e - gap) / (n + 1);
    } else {
        e = krawedz - gap;
        step = (e - (X + RW) - gap) / (n + 1);
    }
    for (int g = 0; g < n; ++g) {
        const TWidokLineToParents& grupa = grupy[static_cast<size_t>(g)];
        // A lone point has nothing to be joined to. Its group still keeps its place and colour
        // among the buses.
        if (grupa.points.size() < 2)
            continue;
        const int kolor = busColour(z, g);
        const int busX = lustro ? e - (g + 1) * step : e + (g + 1) * step;
        RysujLinie(scene, &u, busX, grupa.smallest - w / 2.0, busX, grupa.largest + w / 2.0, kolor, w, 11, false, false,
                   false);
        for (const TWidokPoint& p : grupa.points) {
            // side marks the points of the parents: their piece runs from the parents' edge to the
            // bus, the others from the bus to the root's column.
            if (p.side)
                RysujLinie(scene, &u, lustro ? krawedz - s : krawedz + s, p.coordinate, busX, p.coordinate, kolor, w,
                           21, false, false, false);
            else
                RysujLinie(scene, &u, busX, p.coordinate, lustro ? X + RW + s : X - s, p.coordinate, kolor, w, 13,
                           false, false, false);
        }
    }
}

// The counterpart of RysujLinieDoRodzicowPionowo for generations one above another: the buses are
// level, and the points are gathered by their x.
void RysujLinieDoRodzicowPoziomo(ChartScene& scene, TWidokChart& widok, ChartOutput& out, int ox, int oy)
{
    const TUstawiniaWidoku& u = widok.Widok.Ustawienia;
    const ZestawParametrow& z = u.Zestaw;
    const bool lustro = u.WidokLustrzany != 0;
    TElement& k = widok.Korzen;
    TWidokLinesToParents& grupy = widok.LinieDoRodzicow;
    grupy.clear();
    const int w = z.GruboscPrzodki;
    const int s = u.PrzesuniecieLinii;
    const int X = k.Osoba.GetLeft() - ox;
    const int Y = k.Osoba.GetTop() - oy;
    const int RW = k.Osoba.GetWidth(&u);
    // The lower edge of the root's box, from which the mirrored view measures, because the parents
    // stand below it there.
    const int RB = Y + k.GetWysokosc(u);
    int e = lustro ? RB + u.OdstepPokolenia : Y - u.OdstepPokolenia;
    for (const TElement& p : k.Rodzice) {
        if (!p.Widoczny)
            continue;
        const QPoint pt = PunktPolaczeniaElementu(p, u, 0);
        DodajPunktGrupy(grupy, pt.x() - ox, p.Id, false, true);
        e = lustro ? p.Osoba.GetTop() - oy : p.Osoba.GetTop() - oy + p.GetWysokosc(u);
    }
    const int krawedz = e;
    if (!k.Rodzice.empty() && k.Rodzice[0].Widoczny && k.Rodzice[0].IdDziecka == k.Id)
        DodajPunktGrupy(grupy, X + RW / 2, k.Rodzice[0].Id, false, false);
    int przed = 0;
    for (const TElementZwiazek& zw : k.Zwiazki) {
        if (!zw.Widoczny)
            continue;
        const int ew = zw.Obiekt.GetWidth(&u);
        // Partners stand to the right of the root with widths of their own: with X = 0, RW = 100
        // and partners 80 and 90 wide the points lie at 140 and 225.
        DodajPunktGrupy(grupy, X + RW + przed + ew / 2, zw.IdRodzicowPartnera, false, false);
        przed += ew;
    }
    for (TElement& r : widok.Rodzenstwo) {
        if (!r.Widoczny)
            continue;
        RysujElementyWidoku(scene, widok, out, r, ox, oy);
        DodajPunktGrupy(grupy, r.Osoba.GetLeft() - ox + r.Osoba.GetWidth(&u) / 2, r.IdZwiazkuRodzicow, false, false);
    }
    const int n = visibleGroups(grupy);
    const int gap = n < 3 ? 10 : 20;
    e = lustro ? krawedz - gap : krawedz + gap;
    // In the mirrored view, with RB = 200, the parents' edge at 300 and one group, the margin is
    // 10, e is 290 and d is 80 / 2 = 40, which puts the bus at 250, midway between the two.
    const int d = lustro ? (e - RB - gap) / (n + 1) : (Y - e - gap) / (n + 1);
    for (int g = 0; g < n; ++g) {
        const TWidokLineToParents& grupa = grupy[static_cast<size_t>(g)];
        if (grupa.points.size() < 2)
            continue;
        const int kolor = busColour(z, g);
        const int busY = lustro ? e - (g + 1) * d : e + (g + 1) * d;
        RysujLinie(scene, &u, grupa.smallest - w / 2.0, busY, grupa.largest + w / 2.0, busY, kolor, w, 11, false, false,
                   false);
        for (const TWidokPoint& p : grupa.points) {
            // The parents' piece ends at the middle of the bus. The other starts half a line width
            // beyond it on the root's side: with the bus at 250 and w = 4, at 248, or at 252 when
            // mirrored.
            if (p.side)
                RysujLinie(scene, &u, p.coordinate, lustro ? krawedz - s : krawedz + s, p.coordinate, busY, kolor, w,
                           21, false, false, false);
            else
                RysujLinie(scene, &u, p.coordinate, lustro ? busY + w / 2.0 : busY - w / 2.0, p.coordinate,
                           lustro ? RB + s : Y - s, kolor, w, 13, false, false, false);
        }
    }
}
