/*
 * Builds the scene of a whole chart view for the screen or an export, and paints it into the
 * window's bitmap or onto a printer. RysujWidokDo sets the order: on screen the page background,
 * then the background picture, the body chosen by mode, the title block, header and footer, and
 * last the page grid. Positions are chart coordinates from which the drawing origin, scroll
 * included, is subtracted, and the zoom is applied only when the bitmap is painted. OdswiezBitmape
 * has to run before DrawBitmap shows a change, since the latter only copies the bitmap.
 */
#include "chart/RysujWidok.h"
#include "chart/TeksturyWbudowane.h"

#include "chart/ChartScene.h"
#include "chart/DrawingPrimitives.h"
#include "chart/PainterSink.h"
#include "chart/RysujElementy.h"
#include "chart/StatystykaWidoku.h"
#include "chart/StrukturaLiniowa.h"
#include "chart/TextMeasurer.h"
#include "chart/UkladWidoku.h"
#include "chart/Wachlarz.h"
#include "foundation/Clock.h"
#include "foundation/FontInfo.h"
#include "foundation/TextHelpers.h"
#include "chart/TWidokChart.h"
#include "chart/TrybWyjscia.h"
#include "model/TUstawiniaWidoku.h"
#include "platform/Folders.h"

#include <QCoreApplication>
#include <cmath>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

namespace {

constexpr int TrybObu = 3;
constexpr int TrybWachlarz = 4;
constexpr int TrybGraf = 5;
constexpr int TypZobRamki = 1;

int toInt(double v)
{
    // Truncates towards zero: 10.9 gives 10 and -0.5 gives 0.
    return static_cast<int>(v);
}

int colourValue(const QColor& c)
{
    // Scene colours carry red in the lowest byte, so pure red is 255 and pure blue 0xFF0000.
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

// The tool-tip background of the desktop: the colour around the page.
int infoBackground()
{
    return colourValue(QGuiApplication::palette().color(QPalette::ToolTipBase));
}

void plainLine(ChartScene& scene, double x1, double y1, double x2, double y2, int colour, double width)
{
    SceneLine l;
    l.points = {QPointF(x1, y1), QPointF(x2, y2)};
    l.colour = colour;
    l.width = width;
    scene.add(std::move(l));
}

void filledRect(ChartScene& scene, double left, double top, double right, double bottom, int fill, int outline,
                double width)
{
    SceneFrame f;
    f.rect = QRectF(left, top, right - left, bottom - top);
    f.fill = fill;
    f.outline = outline;
    f.lineWidth = width;
    scene.add(std::move(f));
}

// The page grid of the screen: page boundaries, dash 5, gap 3, dash 2, gap 3.
void pageGrid(ChartScene& scene, const TWidokChart& w)
{
    const TUstawiniaWidoku& u = w.Widok.Ustawienia;
    const int pw = u.StronaSzerokosc;
    const int ph = u.StronaWysokosc;
    const int kolor = 185 | (185 << 8) | (185 << 16);
    const auto dashed = [&](double x1, double y1, double x2, double y2) {
        SceneLine l;
        // Page boundaries are in chart coordinates; the scroll moves them into the window.
        l.points = {QPointF(x1 - w.ScrollX, y1 - w.ScrollY), QPointF(x2 - w.ScrollX, y2 - w.ScrollY)};
        l.colour = kolor;
        l.width = 1;
        l.dashed = true;
        l.dashOn = 5;
        l.dashOff = 3;
        scene.add(std::move(l));
    };
    // The bound is inclusive because n pages have n + 1 boundaries: three pages across give four
    // vertical lines.
    for (int i = 0; i <= u.LiczbaStronPoziomo; ++i)
        dashed(i * pw, 0, i * pw, u.LiczbaStronPionowo * ph);
    for (int j = 0; j <= u.LiczbaStronPionowo; ++j)
        dashed(0, j * ph, u.LiczbaStronPoziomo * pw, j * ph);
}

// eksport: the caller draws an export, whose page the sink cuts, not the
// screen's window (the fan then draws all its segments).
void drawBody(ChartScene& scene, TWidokChart& w, ChartOutput& out, int ox, int oy, bool eksport)
{
    TUstawiniaWidoku& u = w.Widok.Ustawienia;
    // Only the body is skipped here; the caller still draws the background, title block, header
    // and footer.
    if (w.Widok.cIdOsoby == -1)
        return;
    // The order of these tests matters: the graph mode wins over TypZob, and the fan is reached
    // only with the frame type.
    if (u.Tryb == TrybGraf) {
        RysujWszystkoWJednymPDF(w, scene, out, ox, oy);
        return;
    }
    if (w.Widok.TypZob != TypZobRamki) {
        w.UstalZakresLatLiniiZycia();
        int wiersz = -1;
        RysujStruktureLiniowa(scene, w, out, w.Korzen, ox, oy, 0, wiersz, 0);
        return;
    }
    if (u.Tryb == TrybWachlarz) {
        // The fan gets the visible window as a limit only for a screen drawing without
        // RysujWszystko.
        const QRectF okno(QPointF(0, 0), out.WidocznyObszar(w));
        RysujWachlarz(scene, w, ox, oy, u.RysujWszystko || eksport ? nullptr : &okno);
        return;
    }
    // The list belongs to the chart and outlives a drawing, so entries of the previous one would
    // otherwise stay in it.
    w.LinieDoRodzicow.clear();
    RysujElementyWidoku(scene, w, out, w.Korzen, ox, oy);
    // After a stop the connecting lines are not started.
    if (out.Zatrzymano())
        return;
    if (u.Tryb == TrybObu) {
        // Orientations above 3 take the horizontal connectors, the others the vertical ones.
        if (u.OrientacjaGrafuDrzewa > 3)
            RysujLinieDoRodzicowPoziomo(scene, w, out, ox, oy);
        else
            RysujLinieDoRodzicowPionowo(scene, w, out, ox, oy);
    }
}

} // namespace

void LoadTlo(TWidokChart& w)
{
    // A loaded texture is kept, so a new name in the settings takes effect only after w.Tekstura
    // has been cleared. A failed load leaves it null and is tried again at the next call.
    if (!w.Tekstura.isNull())
        return;
    const QString nazwa = w.Widok.Ustawienia.Zestaw.NazwaTekstury;
    if (nazwa.isEmpty())
        return;
    // The built-in pictures first, then a user's copy (SciezkaTekstury).
    const QString sciezka = SciezkaTekstury(nazwa);
    if (!sciezka.isEmpty())
        w.Tekstura.load(sciezka);
}

void RysujTloStrony(ChartScene& scene, TWidokChart& w, int szerokosc, int wysokosc, double f, bool gora, bool lewa,
                    bool prawa, bool dol)
{
    // Layers go from back to front: the whole area in the border colour, the outer edge lines, the
    // inner rectangle in the page colour, then the texture. The border is what the inner rectangle
    // leaves uncovered.
    const ZestawParametrow& z = w.Widok.Ustawienia.Zestaw;
    const double W = toInt(f * szerokosc);
    const double H = toInt(f * wysokosc);
    filledRect(scene, 0, 0, W, H, z.ObwodkaKolor, -1, 0);
    const int fw = toInt(f * z.ObwodkaGr);
    const double prawaX = toInt(f * (szerokosc - 1));
    const double dolY = toInt(f * (wysokosc - 1));
    // The line width is at least 1, also when f is below 1 and truncates to 0.
    if (gora)
        plainLine(scene, 0, 0, W, 0, z.RamkaKolor, std::max(1, toInt(f)));
    if (dol)
        plainLine(scene, 0, dolY, W, dolY, z.RamkaKolor, std::max(1, toInt(f)));
    if (lewa)
        plainLine(scene, 0, 0, 0, dolY, z.RamkaKolor, std::max(1, toInt(f)));
    if (prawa)
        plainLine(scene, prawaX, 0, prawaX, dolY, z.RamkaKolor, std::max(1, toInt(f)));
    // A side whose edge is out of view gets no border, and the page colour runs on to the end of
    // the area. With a width of 800, f = 1 and a border of 10, the inner part spans 10 to 790 with
    // both edges, but 10 to 800 without the right one.
    const double l = lewa ? fw : 0;
    const double t = gora ? fw : 0;
    const double r = prawa ? toInt(f * szerokosc - fw) : W;
    const double b = dol ? toInt(f * wysokosc - fw) : H;
    filledRect(scene, l, t, r, b, z.KolorTla, z.RamkaKolor, 1);
    if (!z.Tekstura)
        return;
    LoadTlo(w);
    if (w.Tekstura.isNull() || w.Tekstura.width() <= 0 || w.Tekstura.height() <= 0)
        return;
    // The texture tiles the inner rectangle.
    const QString plik = SciezkaTekstury(z.NazwaTekstury);
    const int tw = w.Tekstura.width();
    const int th = w.Tekstura.height();
    for (double y = t; y < b; y += th) {
        for (double x = l; x < r; x += tw) {
            ScenePicture p;
            p.image = scene.picture(plik);
            p.file = plik;
            // The last column and row are cut to the space left: between 10 and 790, tiles of 300
            // come out 300, 300 and 180 wide.
            p.rect = QRectF(x, y, std::min<double>(tw, r - x), std::min<double>(th, b - y));
            p.plain = true;
            scene.add(std::move(p));
        }
    }
}

void RysujObrazTla(ChartScene& scene, TWidokChart& w, int ox, int oy)
{
    const TUstawiniaWidoku& u = w.Widok.Ustawienia;
    if (!u.TloObrazu || u.PlikTla.isEmpty())
        return;
    // Placement -1 on both axes makes RysujObraz fill the whole chart area; shape 100 puts the
    // picture below everything else, without a frame.
    const bool rozciagniety = u.TloSposob == 1;
    RysujObraz(scene, u.PlikTla, -ox, -oy, w.SzerokoscWykresu - ox, w.WysokoscWykresu - oy, 1.0,
               rozciagniety ? -1 : u.TloPolozeniePoz, rozciagniety ? -1 : u.TloPolozeniePion, 100, false, -1, -1, false,
               true);
}

ChartScene RysujWidok(TWidokChart& w, ChartOutput& out, int offsetX, int offsetY, double wspolczynnik, bool eksport)
{
    ChartScene scene;
    RysujWidokDo(scene, w, out, offsetX, offsetY, wspolczynnik, eksport);
    return scene;
}

void RysujWidokDo(ChartScene& scene, TWidokChart& w, ChartOutput& out, int offsetX, int offsetY, double wspolczynnik,
                  bool eksport)
{
    const TUstawiniaWidoku& u = w.Widok.Ustawienia;
    // The pages of one printout show the same pictures: read once, and put
    // into the document once.
    scene.restartSharingPictures(out.Obrazy);
    // An export aimed at the screen target still counts as an export: it needs no bitmap and gets
    // neither the window background nor the page grid.
    const bool ekran = !eksport && out.Cel() == SceneTarget::Screen;
    if (ekran && w.Bitmapa.isNull())
        return;

    // Skala is a percentage. Dividing the bitmap's size by it gives the window in chart units:
    // 1000 pixels at 50% show 2000 units.
    const double skala = u.Skala / 100.0;
    if (ekran) {
        const double bw = w.Bitmapa.width() / skala;
        const double bh = w.Bitmapa.height() / skala;
        filledRect(scene, 0, 0, bw, bh, infoBackground(), -1, 0);
        const bool gora = w.ScrollY == 0;
        const bool lewa = w.ScrollX == 0;
        // Where the chart's right edge falls in the bitmap, in pixels. A chart 1500 wide, scrolled
        // by 300 at 50%, ends at 600; in a bitmap 800 wide that edge is visible and the page is
        // drawn 1200 units wide. An edge exactly on the bitmap's border counts as out of view.
        const int doPrawej = toInt((w.SzerokoscWykresu - w.ScrollX) * skala);
        const int doDolu = toInt((w.WysokoscWykresu - w.ScrollY) * skala);
        const bool prawa = doPrawej > 0 && doPrawej < w.Bitmapa.width();
        const bool dol = doDolu > 0 && doDolu < w.Bitmapa.height();
        // The page covers the chart's part of the window.
        const int szer = prawa ? toInt(w.SzerokoscWykresu - w.ScrollX) : toInt(bw) + 1;
        // Without a visible edge the page takes the window's size plus 1, which covers the
        // fraction lost by truncation: 1333.3 becomes 1334.
        const int wys = dol ? toInt(w.WysokoscWykresu - w.ScrollY) : toInt(bh) + 1;
        RysujTloStrony(scene, w, szer, wys, wspolczynnik, gora, lewa, prawa, dol);
    }

    const int ox = offsetX + w.ScrollX;
    const int oy = offsetY + w.ScrollY;
    // In graph mode the background picture, title block, header and footer are not added here;
    // drawBody hands the scene to RysujWszystkoWJednymPDF alone.
    if (u.Tryb != TrybGraf)
        RysujObrazTla(scene, w, ox, oy);
    drawBody(scene, w, out, ox, oy, eksport);
    if (u.Tryb != TrybGraf) {
        RysujMetryke(scene, w, out, true, ox, oy);
        RysujNaglowek(scene, w, out, ox, oy);
        RysujStopke(scene, w, out, ox, oy);
    }

    // Added last, so that the grid lies over the chart.
    if (ekran && u.RysujGraniceStron)
        pageGrid(scene, w);
}

const ChartScene& OdswiezBitmape(TWidokChart& w)
{
    ChartOutput ekran;
    ekran.SkalaTresci = w.Widok.Ustawienia.Skala;
    // The scene is kept in the chart and returned by reference, so the result lives as long as w
    // and is refilled by the next refresh.
    ChartScene& scene = w.ScenaEkranu;
    RysujWidokDo(scene, w, ekran);
    if (w.Bitmapa.isNull())
        return scene;
    QPainter p(&w.Bitmapa);
    const double skala = w.Widok.Ustawienia.Skala / 100.0;
    // The scene is in chart units; this zoom matches the division by the same factor in
    // RysujWidokDo, so the background fills the bitmap exactly.
    p.scale(skala, skala);
    PainterSink(p).paint(scene);
    return scene;
}

void DrawBitmap(const TWidokChart& w, QPainter& painter, int x, int y)
{
    painter.drawImage(x, y, w.Bitmapa);
    const TUstawiniaWidoku& u = w.Widok.Ustawienia;
    // Pen and brush are restored, so the caller's painter keeps its settings.
    painter.save();
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(x, y), QPoint(u.SzerokoscOkna, u.WysokoscOkna)));
    painter.restore();
}

bool PaintSceneStoppable(QPainter& painter, const ChartScene& scene, ChartOutput& out)
{
    // out.Druk is used only past this point, once the output has said that it can be stopped.
    if (!out.ZatrzymanieMozliwe()) {
        PainterSink(painter, out).paint(scene);
        return true;
    }
    // A printout paints in slices, so the stop button is heard between them.
    constexpr size_t Kawalek = 256;
    for (size_t i = 0; i < scene.items.size(); i += Kawalek) {
        // The stop flag is read right after the events are handled, before each slice. With 600
        // items the slices hold 256, 256 and 88; a stop returns false and leaves the slices
        // already painted in place.
        out.Druk->ZdarzeniaWydruku();
        if (out.Druk->StopRequested)
            return false;
        ChartScene czesc;
        const size_t koniec = std::min(scene.items.size(), i + Kawalek);
        czesc.items.assign(scene.items.begin() + static_cast<std::ptrdiff_t>(i),
                           scene.items.begin() + static_cast<std::ptrdiff_t>(koniec));
        PainterSink(painter, out).paint(czesc);
    }
    return true;
}

// ---- title block, header, footer --------------------------------------------------------------

namespace {

struct BlockFont
{
    QString name;
    int style = 0;
    double size = 10;
    int colour = 0;
};

BlockFont blockFont(const TMetrykaItem& item)
{
    FontInfo f;
    ParseFontInfo(f, item.font, item.colour, QStringLiteral("Tahoma"), 10);
    // The colour comes from the item itself, not from the parsed font, and an empty font name
    // falls back to Tahoma.
    return {f.Name.isEmpty() ? QStringLiteral("Tahoma") : f.Name, f.GetStyle(), double(f.Size), item.colour};
}

// A text of the block at y in the column: its height as every output wraps it.
double blockText(ChartScene& scene, bool rysuj, const QString& text, const TMetrykaItem& item, int left, int right,
                 double y)
{
    const BlockFont f = blockFont(item);
    const int szer = std::max(right - left, 1);
    // The height is worked out from the wrapped lines whether or not the text is drawn, so a
    // measuring pass and a drawing pass advance alike.
    const QStringList linie = TextMeasurer::instance().wrap(text, f.name, f.style, f.size, szer);
    const double h = linie.size() * TextMeasurer::instance().metrics(f.name, f.style, f.size).lineHeight();
    // The rectangle is rounded up so that the last line fits: 36.3 gives 37.
    if (rysuj)
        RysujTekst(scene, left, toInt(y), 1, item.alignment, 0, f.style, f.colour, f.size, text, f.name, true, szer,
                   toInt(h) + 1);
    return h;
}

// Where a header or footer line starts: by its alignment within the part of
// the width right of the title block.
int lineX(const TUstawiniaWidoku& u, int wyrownanie, double W)
{
    // With W = 800, a title block of 200 and a margin of 20, the anchors are 220 for left, 500 for
    // centre and 780 for right. RysujTekst gets the same alignment number, so the text starts at,
    // centres on or ends at its anchor.
    const double L = u.MetrykaPokaz ? toInt(CmToPoints(u.Metryka.PW)) : 0;
    switch (wyrownanie) {
    case 0:
        return toInt(u.MarginesDrzewaX + L);
    case 1:
        return toInt((W - L) * 0.5 + L);
    case 2:
        return toInt(W - u.MarginesDrzewaX);
    default:
        return 0;
    }
}

} // namespace

double RysujMetryke(ChartScene& scene, TWidokChart& w, const ChartOutput& out, bool rysuj, int x0, int y0)
{
    const TUstawiniaWidoku& u = w.Widok.Ustawienia;
    // With rysuj false the same steps run without adding text, picture or line, which gives the
    // height alone. A hidden block returns 0, without the bottom margin.
    if (!u.MetrykaPokaz)
        return 0;
    const TMetrykaSettings& m = u.Metryka;
    const double skalaPdf = out.SkalaWydruku();
    const int blok = toInt(CmToPoints(m.PW));
    const int left = u.MarginesDrzewaXOrg - x0;
    const int top = u.MarginesDrzewaYTop - y0;
    const int right = blok - u.MarginesDrzewaXOrg - x0;
    if (rysuj && m.LS > 0)
        RysujLinie(scene, &u, blok - x0, top, blok - x0, w.WysokoscWykresu - u.MarginesDrzewaYOrgBot - y0, m.LC, 0, 11,
                   false, false, false);
    // y is the running position down the column; each part adds its own offset and then its
    // height, so the order of the calls below is the order on the page.
    double y = top;
    bool cokolwiek = false;
    const auto tekst = [&](const QString& zrodlo, const TMetrykaItem& item) {
        // Fields are filled in before the test for blankness, so a text whose fields all come out
        // empty takes no space, not even its offset.
        const QString t = PodstawPolaMetryki(zrodlo, w, skalaPdf);
        if (IsBlankText(t))
            return;
        y += CmToPoints(item.offset);
        y += blockText(scene, rysuj, t, item, left, right, y);
        cokolwiek = true;
    };
    tekst(u.MetrykaTytul, m.ParamT);
    tekst(u.MetrykaTytulSub, m.ParamTS);
    if (!u.MetrykaZdjecie.isEmpty() && QFileInfo(u.MetrykaZdjecie).isFile()) {
        y += CmToPoints(m.ParamP.offset);
        // The next text follows the fitted height, not the full height of the box. A picture that
        // cannot be read adds 0, but its offset remains and the block counts as filled.
        double wysokosc = 0;
        RysujObraz(scene, u.MetrykaZdjecie, left, toInt(y), right, toInt(y + CmToPoints(m.ParamP.size)), 1.0,
                   m.ParamP.alignment, 0, 0, true, 0x808080, 0xFFFFFF, false, rysuj, &wysokosc);
        y += wysokosc;
        cokolwiek = true;
    }
    tekst(u.MetrykaSentencja, m.ParamS);
    tekst(u.MetrykaText, m.ParamM);
    // An empty block reaches only the bottom margin.
    return (cokolwiek ? y : 0) + u.MarginesDrzewaYOrgBot;
}

QString GetStopkaText(const TWidokChart& w)
{
    const TUstawiniaWidoku& u = w.Widok.Ustawienia;
    if (!u.StopkaDa)
        return u.StopkaT;
    // The time is read at each call, so every redraw shows the current minute.
    return u.StopkaT + QLatin1Char(' ') + Clock::Now().toString(QStringLiteral("dd-MM-yyyy hh:mm"));
}

void RysujNaglowek(ChartScene& scene, TWidokChart& w, const ChartOutput& out, int ox, int oy)
{
    const TUstawiniaWidoku& u = w.Widok.Ustawienia;
    if (!u.NaglowekR || u.NaglowekT.isEmpty())
        return;
    // When the header belongs to the page, the export page's width replaces the chart's and the
    // line is placed by the scroll alone, without the offset of the page within the chart.
    const bool pdf = out.NaglowekNaStronie();
    const double W = pdf ? out.StronaEksportu.width() : w.SzerokoscWykresu;
    const int x = lineX(u, u.NaglowekWY, W);
    // The text is centred vertically on y, so half its size is added to the top margin: size 20
    // puts y 10 below it.
    const int y = u.NagSize / 2 + u.MarginesDrzewaYTop;
    // On a PDF page the line stands on the page itself.
    const int px = pdf ? w.ScrollX : ox;
    const int py = pdf ? w.ScrollY : oy;
    RysujTekst(scene, x - px, toInt(y - py), 1, u.NaglowekWY, 1, u.NaglowekFS, u.NaglowekFK, u.NagSize, u.NaglowekT,
               u.NaglowekFN);
}

void RysujStopke(ChartScene& scene, TWidokChart& w, const ChartOutput& out, int ox, int oy)
{
    const TUstawiniaWidoku& u = w.Widok.Ustawienia;
    // An empty footer text is still drawn when the date is switched on.
    if (!u.StopkaR || (u.StopkaT.isEmpty() && !u.StopkaDa))
        return;
    const bool pdf = out.NaglowekNaStronie();
    const double W = pdf ? out.StronaEksportu.width() : w.SzerokoscWykresu;
    const double H = pdf ? out.StronaEksportu.height() : w.WysokoscWykresu;
    const int x = lineX(u, u.StopkaWY, W);
    // For H = 1000 and a bottom margin of 50 this gives 970, and 935 after the shift below.
    // Alignment 2 then stands the text on that height.
    int y = toInt(H - u.MarginesDrzewaYBot * 0.6);
    // Sets with a drawn page frame keep the footer clear of it.
    if (u.Zestaw.frameKind < 0)
        y -= 35;
    const int px = pdf ? w.ScrollX : ox;
    const int py = pdf ? w.ScrollY : oy;
    RysujTekst(scene, x - px, y - py, 1, u.StopkaWY, 2, u.StopkaFS, u.StopkaFK, u.StopkaSize, GetStopkaText(w),
               u.StopkaFN);
}

void DrawPdfPageFrame(ChartScene& scene, TWidokChart& w, ChartOutput& out, double szer, double wys, bool jednaStrona,
                      bool gora, bool lewa, bool prawa, bool dol)
{
    const TUstawiniaWidoku& u = w.Widok.Ustawienia;
    const ZestawParametrow& z = u.Zestaw;
    bool obraz = false;
    if (z.Tekstura) {
        LoadTlo(w);
        if (!w.Tekstura.isNull() && w.Tekstura.width() > 0 && w.Tekstura.height() > 0) {
            const QString plik = SciezkaTekstury(z.NazwaTekstury);
            const int tw = w.Tekstura.width();
            const int th = w.Tekstura.height();
            // Tiles keep their full size here and may run past the page; the border bands are
            // added afterwards and cover them at the edges.
            for (int i = 0; i <= toInt(std::ceil(szer / tw)); ++i) {
                for (int j = 0; j <= toInt(std::ceil(wys / th)); ++j) {
                    ScenePicture p;
                    p.image = scene.picture(plik);
                    p.file = plik;
                    p.rect = QRectF(tw * i, th * j, tw, th);
                    p.plain = true;
                    scene.add(std::move(p));
                }
            }
            obraz = true;
        }
    }
    // The plain background also serves when the texture could not be loaded. Only a single-page
    // chart gets the gradient towards white, and only then does the frame counter advance.
    if (!obraz)
        RysujRamke(scene, 0, 0, toInt(szer), toInt(wys), 1, -1, z.KolorTla, 0, &u, jednaStrona,
                   jednaStrona ? ++out.LicznikRamek : 0, 0xFFFFFF, 1, false);
    const int f = z.ObwodkaGr;
    // Without a border band there are no edge lines either.
    if (f == 0)
        return;
    // Bands are drawn only on the sides flagged as outer, so the inner sides of a chart split over
    // several pages meet without a border. Where two bands cross at a corner they share one
    // colour, so their order does not show.
    if (gora)
        filledRect(scene, 0, 0, szer, f, z.ObwodkaKolor, -1, 0);
    if (dol)
        filledRect(scene, 0, wys - f, szer, wys, z.ObwodkaKolor, -1, 0);
    if (lewa)
        filledRect(scene, 0, 0, f, wys, z.ObwodkaKolor, -1, 0);
    if (prawa)
        filledRect(scene, szer - f, 0, szer, wys, z.ObwodkaKolor, -1, 0);
    const auto edge = [&](double x1, double y1, double x2, double y2) {
        RysujLinie(scene, &u, x1, y1, x2, y2, z.RamkaKolor, 1, 11, false, false, false);
    };
    // The inner lines are 1 wide and centred on the band's edge. With f = 10 the vertical one
    // covers 9.5 to 10.5, so the horizontal one starts at 9.5 to close the corner. On a side
    // without a band it runs to the page's edge and continues on the next page.
    const double x0 = lewa ? f - 0.5 : 0;
    const double x1 = prawa ? szer - f + 0.5 : szer;
    const double y0 = gora ? f - 0.5 : 0;
    const double y1 = dol ? wys - f + 0.5 : wys;
    if (gora) {
        // Half a unit in, the outer line of width 1 covers 0 to 1 and stays wholly on the page.
        edge(0, 0.5, szer, 0.5);
        edge(x0, f, x1, f);
    }
    if (dol) {
        edge(0, wys - 0.5, szer, wys - 0.5);
        edge(x0, wys - f, x1, wys - f);
    }
    if (lewa) {
        edge(0.5, 0, 0.5, wys);
        edge(f, y0, f, y1);
    }
    if (prawa) {
        edge(szer - 0.5, 0, szer - 0.5, wys);
        edge(szer - f, y0, szer - f, y1);
    }
}
