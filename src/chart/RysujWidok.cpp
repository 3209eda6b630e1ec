#include "chart/RysujWidok.h"

#include "chart/ChartScene.h"
#include "chart/DrawingPrimitives.h"
#include "chart/HtmlSink.h"
#include "chart/PainterSink.h"
#include "chart/RysujElementy.h"
#include "chart/TWidokChart.h"
#include "chart/TrybWyjscia.h"
#include "model/TUstawiniaWidoku.h"
#include "platform/Folders.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

QSizeF StronaEksportu{595, 842};

namespace {

constexpr int TrybObu = 3;
constexpr int TrybWachlarz = 4;
constexpr int TrybGraf = 5;
constexpr int TypZobRamki = 1;

int toInt(double v)
{
    return static_cast<int>(v);
}

int colourValue(const QColor& c)
{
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
        l.points = {QPointF(x1 - w.ScrollX, y1 - w.ScrollY), QPointF(x2 - w.ScrollX, y2 - w.ScrollY)};
        l.colour = kolor;
        l.width = 1;
        l.dashed = true;
        l.dashOn = 5;
        l.dashOff = 3;
        scene.add(std::move(l));
    };
    for (int i = 0; i <= u.LiczbaStronPoziomo; ++i)
        dashed(i * pw, 0, i * pw, u.LiczbaStronPionowo * ph);
    for (int j = 0; j <= u.LiczbaStronPionowo; ++j)
        dashed(0, j * ph, u.LiczbaStronPoziomo * pw, j * ph);
}

void drawBody(ChartScene& scene, TWidokChart& w, int ox, int oy)
{
    TUstawiniaWidoku& u = w.Widok.Ustawienia;
    if (u.Tryb == TrybGraf || w.Widok.cIdOsoby == -1)
        return;
    if (w.Widok.TypZob != TypZobRamki)
        return; // the linear structure is drawn by its own view
    if (u.Tryb == TrybWachlarz)
        return; // the fan is drawn by its own view
    w.LinieDoRodzicow.clear();
    RysujElementyWidoku(scene, w, w.Korzen, ox, oy);
    if (ChartPrintCancellable && ChartPrintStopRequested)
        return;
    if (u.Tryb == TrybObu) {
        if (u.OrientacjaGrafuDrzewa > 3)
            RysujLinieDoRodzicowPoziomo(scene, w, ox, oy);
        else
            RysujLinieDoRodzicowPionowo(scene, w, ox, oy);
    }
}

} // namespace

void LoadTlo(TWidokChart& w)
{
    if (!w.Tekstura.isNull())
        return;
    const QString nazwa = w.Widok.Ustawienia.Zestaw.NazwaTekstury;
    if (nazwa.isEmpty())
        return;
    const QString sciezka = ProgramFolder() + nazwa;
    if (QFileInfo(sciezka).isFile())
        w.Tekstura.load(sciezka);
}

void RysujTloStrony(ChartScene& scene, TWidokChart& w, int szerokosc, int wysokosc, double f, bool gora, bool lewa,
                    bool prawa, bool dol)
{
    const ZestawParametrow& z = w.Widok.Ustawienia.Zestaw;
    const double W = toInt(f * szerokosc);
    const double H = toInt(f * wysokosc);
    filledRect(scene, 0, 0, W, H, z.ObwodkaKolor, -1, 0);
    const int fw = toInt(f * z.ObwodkaGr);
    const double prawaX = toInt(f * (szerokosc - 1));
    const double dolY = toInt(f * (wysokosc - 1));
    if (gora)
        plainLine(scene, 0, 0, W, 0, z.RamkaKolor, std::max(1, toInt(f)));
    if (dol)
        plainLine(scene, 0, dolY, W, dolY, z.RamkaKolor, std::max(1, toInt(f)));
    if (lewa)
        plainLine(scene, 0, 0, 0, dolY, z.RamkaKolor, std::max(1, toInt(f)));
    if (prawa)
        plainLine(scene, prawaX, 0, prawaX, dolY, z.RamkaKolor, std::max(1, toInt(f)));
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
    const QString plik = ProgramFolder() + z.NazwaTekstury;
    const int tw = w.Tekstura.width();
    const int th = w.Tekstura.height();
    for (double y = t; y < b; y += th) {
        for (double x = l; x < r; x += tw) {
            ScenePicture p;
            p.image = scene.picture(plik);
            p.file = plik;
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
    const bool rozciagniety = u.TloSposob == 1;
    RysujObraz(scene, u.PlikTla, -ox, -oy, w.SzerokoscWykresu - ox, w.WysokoscWykresu - oy, 1.0,
               rozciagniety ? -1 : u.TloPolozeniePoz, rozciagniety ? -1 : u.TloPolozeniePion, 100, false, -1, -1,
               false, true);
}

const ChartScene& RysujWidok(TWidokChart& w, int offsetX, int offsetY, double wspolczynnik, bool eksport)
{
    TUstawiniaWidoku& u = w.Widok.Ustawienia;
    BiezaceUstawieniaWidoku = &u;
    u.SkalaRysowania = wspolczynnik;
    ChartScene& scene = w.Scena;
    scene.clear();
    const bool ekran = !eksport && !IsExportMode();
    if (ekran && w.Bitmapa.isNull())
        return scene;

    const double skala = u.Skala / 100.0;
    if (ekran) {
        const double bw = w.Bitmapa.width() / skala;
        const double bh = w.Bitmapa.height() / skala;
        filledRect(scene, 0, 0, bw, bh, infoBackground(), -1, 0);
        const bool gora = w.ScrollY == 0;
        const bool lewa = w.ScrollX == 0;
        const int doPrawej = toInt((w.SzerokoscWykresu - w.ScrollX) * skala);
        const int doDolu = toInt((w.WysokoscWykresu - w.ScrollY) * skala);
        const bool prawa = doPrawej > 0 && doPrawej < w.Bitmapa.width();
        const bool dol = doDolu > 0 && doDolu < w.Bitmapa.height();
        // The page covers the chart's part of the window.
        const int szer = prawa ? toInt(w.SzerokoscWykresu - w.ScrollX) : toInt(bw) + 1;
        const int wys = dol ? toInt(w.WysokoscWykresu - w.ScrollY) : toInt(bh) + 1;
        RysujTloStrony(scene, w, szer, wys, wspolczynnik, gora, lewa, prawa, dol);
    }

    const int ox = offsetX + w.ScrollX;
    const int oy = offsetY + w.ScrollY;
    if (u.Tryb != TrybGraf)
        RysujObrazTla(scene, w, ox, oy);
    drawBody(scene, w, ox, oy);

    if (ekran && u.RysujGraniceStron)
        pageGrid(scene, w);

    if (ekran) {
        QPainter p(&w.Bitmapa);
        p.scale(skala, skala);
        PainterSink(p).paint(scene);
    } else if (IsHtmlMode()) {
        HtmlSink().write(scene);
    } else if (IsSvgMode()) {
        SvgSink().write(scene);
    }
    return scene;
}

void DrawBitmap(const TWidokChart& w, QPainter& painter, int x, int y)
{
    painter.drawImage(x, y, w.Bitmapa);
    const TUstawiniaWidoku& u = w.Widok.Ustawienia;
    painter.save();
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(x, y), QPoint(u.SzerokoscOkna, u.WysokoscOkna)));
    painter.restore();
}

bool PaintSceneStoppable(QPainter& painter, const ChartScene& scene)
{
    if (!ChartPrintCancellable) {
        PainterSink(painter).paint(scene);
        return true;
    }
    // A printout paints in slices, so the stop button is heard between them.
    constexpr size_t Kawalek = 256;
    for (size_t i = 0; i < scene.items.size(); i += Kawalek) {
        QCoreApplication::processEvents();
        if (ChartPrintStopRequested)
            return false;
        ChartScene czesc;
        const size_t koniec = std::min(scene.items.size(), i + Kawalek);
        czesc.items.assign(scene.items.begin() + static_cast<std::ptrdiff_t>(i),
                           scene.items.begin() + static_cast<std::ptrdiff_t>(koniec));
        PainterSink(painter).paint(czesc);
    }
    return true;
}
