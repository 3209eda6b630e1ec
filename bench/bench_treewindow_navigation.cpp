// The tree window's costs on the chart family: a refresh (OdswiezWidok) of
// the 9-generation descendant chart in a 1920 x 1080 paint box at 100, 50
// and 25 % and at the fit-to-window scale, in the layout a new view has
// (generations as rows, each couple side by side), scrolled to where the
// chart fills the window most (the last generations' crowd: the frame the
// user waits longest for), with the boxes on screen as a counter; the
// paint of the
// paint box, which only copies the bitmap; and binding the 12-generation
// chart (the structure tree filled).

#include <benchmark/benchmark.h>

#include <QImage>

#include <algorithm>
#include <QPainter>

#include <map>
#include <memory>

#include "BenchChartFamily.h"
#include "chart/BudujWidok.h"
#include "chart/RysujWidok.h"
#include "chart/TWidokChart.h"
#include "chart/UkladWidoku.h"
#include "foundation/Globals.h"
#include "treewindow/NawigacjaWidoku.h"

namespace {

using namespace orma::bench;

constexpr int Szerokosc = 1920;
constexpr int Wysokosc = 1080;

// The descendant chart of the family's root opened as the tree window opens
// it (limited to `pokolenia` generations when given).
TWidokChart& chart(int pokolenia)
{
    static std::map<int, std::unique_ptr<TWidokChart>> charts;
    std::unique_ptr<TWidokChart>& w = charts[pokolenia];
    if (!w) {
        ChartFamily& f = chartFamily();
        w = std::make_unique<TWidokChart>(descendantView(f));
        w->Widok.Ustawienia.Skala = 100;
        if (pokolenia > 0)
            w->Widok.MaxPotomkow = pokolenia;
        ChartBuildContext kontekst;
        BudujWidok(kontekst, *w);
        w->ApplyZestawParametrow(w->Widok.Ustawienia.IDZestaw);
        w->BuildOpisy();
        w->ApplyUkryte(nullptr, true);
        UlozWidok(*w);
    }
    return *w;
}

int boxesOnScreen(const TElement& e, const TUstawiniaWidoku& u, const ChartRect& okno)
{
    int n = 0;
    if (e.Widoczny) {
        const ChartRect r = e.GetBoxRect(u);
        if (r.right >= okno.left && r.left <= okno.right && r.bottom >= okno.top && r.top <= okno.bottom)
            ++n;
    }
    for (const TElement& c : e.Dzieci)
        n += boxesOnScreen(c, u, okno);
    return n;
}

// Arg: the scale, 0 the fit-to-window scale.
void BM_OdswiezWidok9Pokolen(benchmark::State& state)
{
    TWidokChart& w = chart(9);
    NawigacjaWidoku nav(ListaZestawowParametrow);
    nav.SzerokoscPola = Szerokosc;
    nav.WysokoscPola = Wysokosc;
    nav.BlokadaPaskow = true;
    nav.UstawWidok(&w);
    nav.PrzywrocWymiary();
    nav.PierwszaAktywacja = true;
    nav.Aktywacja();
    nav.OdswiezWidok(QStringLiteral("Resize"), true);
    const int skala = static_cast<int>(state.range(0));
    nav.ZmienSkale(skala == 0 ? 1 : skala, false);
    // Where the window shows the most boxes, looked for in steps of a
    // quarter of the window over the whole chart.
    TUstawiniaWidoku& u = w.Widok.Ustawienia;
    const double s = u.Skala / 100.0;
    const int szerokoscOkna = static_cast<int>(Szerokosc / s);
    const int wysokoscOkna = static_cast<int>(Wysokosc / s);
    const auto okno = [&](int x, int y) { return ChartRect{x, y, x + szerokoscOkna, y + wysokoscOkna}; };
    int najwiecej = -1;
    int najlepszeX = 0;
    int najlepszeY = 0;
    for (int y = 0; y == 0 || y + wysokoscOkna <= w.WysokoscWykresu + wysokoscOkna / 4;
         y += std::max(1, wysokoscOkna / 4)) {
        for (int x = 0; x == 0 || x + szerokoscOkna <= w.SzerokoscWykresu + szerokoscOkna / 4;
             x += std::max(1, szerokoscOkna / 4)) {
            const int n = boxesOnScreen(w.Korzen, u, okno(x, y));
            if (n > najwiecej) {
                najwiecej = n;
                najlepszeX = x;
                najlepszeY = y;
            }
        }
    }
    w.ScrollX = najlepszeX;
    w.ScrollY = najlepszeY;
    nav.OgraniczPrzesuniecie();
    for (auto _ : state) {
        nav.OdswiezWidok(QStringLiteral("bench"), false);
        benchmark::DoNotOptimize(w.Bitmapa.constBits());
    }
    state.counters["scale"] = u.Skala;
    state.counters["boxes_drawn"] = boxesOnScreen(w.Korzen, u, okno(w.ScrollX, w.ScrollY));
    state.counters["chart_persons"] = w.Widok.LiczbaOsob;
    nav.Release();
}
BENCHMARK(BM_OdswiezWidok9Pokolen)->Arg(100)->Arg(50)->Arg(25)->Arg(0)->Unit(benchmark::kMillisecond);

// The paint box's paint event: the bitmap copied, nothing rendered.
void BM_PaintBoxPaint(benchmark::State& state)
{
    TWidokChart& w = chart(9);
    w.SetBitmapSize(Szerokosc, Wysokosc);
    w.Widok.Ustawienia.SzerokoscOkna = Szerokosc;
    w.Widok.Ustawienia.WysokoscOkna = Wysokosc;
    OdswiezBitmape(w);
    QImage ekran(Szerokosc, Wysokosc, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&ekran);
        DrawBitmap(w, p, 0, 0);
        p.end();
        benchmark::DoNotOptimize(ekran.constBits());
    }
}
BENCHMARK(BM_PaintBoxPaint)->Unit(benchmark::kMillisecond);

// Binding the 12-generation chart: working sizes and the structure tree.
void BM_UstawWidok12Pokolen(benchmark::State& state)
{
    TWidokChart& w = chart(0);
    NawigacjaWidoku nav(ListaZestawowParametrow);
    for (auto _ : state) {
        nav.UstawWidok(&w);
        benchmark::DoNotOptimize(nav.Struktura.WezelPotomkow());
    }
    int wezly = 0;
    for (StructureTreeNode* n : nav.Struktura.Wszystkie())
        wezly += n ? 1 : 0;
    state.counters["nodes"] = wezly;
    state.counters["descendants"] = chartFamily().potomkowie;
    nav.Release();
}
BENCHMARK(BM_UstawWidok12Pokolen)->Unit(benchmark::kMillisecond);

} // namespace
