// Laying out and drawing the descendant chart of the 12-generation family
// (about 65,000 elements): measuring and layout; a 1920 x 1080 screen
// refresh at 100 % in the middle of the chart and at its deepest generation,
// whose scene grows with the window, not the chart; and the chart limited to
// 9 generations drawn into a one-page PDF.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <map>
#include <memory>

#include "BenchChartFamily.h"
#include "BenchChartScene.h"
#include "chart/BudujWidok.h"
#include "chart/RysujWidok.h"
#include "chart/SceneOutputs.h"
#include "chart/TWidokChart.h"
#include "chart/TrybWyjscia.h"
#include "chart/UkladWidoku.h"

namespace {

using namespace orma::bench;

int countBoxes(const TElement& e)
{
    int n = 1 + static_cast<int>(e.Zwiazki.size());
    for (const TElement& c : e.Dzieci)
        n += countBoxes(c);
    return n;
}

int countElements(const TElement& e)
{
    int n = 1;
    for (const TElement& c : e.Dzieci)
        n += countElements(c);
    return n;
}

// The descendant chart of the family's root, built with its texts (limited
// to `pokolenia` generations when given).
TWidokChart& builtChart(int pokolenia)
{
    static std::map<int, std::unique_ptr<TWidokChart>> charts;
    std::unique_ptr<TWidokChart>& w = charts[pokolenia];
    if (!w) {
        ChartFamily& f = chartFamily();
        w = std::make_unique<TWidokChart>(descendantView(f));
        w->Widok.Ustawienia.OrientacjaGrafuDrzewa = 5;
        w->Widok.Ustawienia.Skala = 100;
        if (pokolenia > 0)
            w->Widok.MaxPotomkow = pokolenia;
        ChartBuildContext dialog;
        BudujWidok(dialog, *w);
        w->UstawStylElementow();
        w->BuildOpisy();
        UlozWidok(*w);
    }
    return *w;
}

void BM_UlozWidokPotomkow(benchmark::State& state)
{
    TWidokChart& w = builtChart(0);
    for (auto _ : state) {
        UlozWidok(w);
        benchmark::DoNotOptimize(w.SzerokoscWykresu);
    }
    state.counters["elements"] = countElements(w.Korzen);
    state.counters["boxes"] = countBoxes(w.Korzen);
}
BENCHMARK(BM_UlozWidokPotomkow)->Unit(benchmark::kMillisecond);

// Arg 0: the middle of the chart at the root's generation; 1: the middle of
// its deepest generation.
void BM_OdswiezEkran(benchmark::State& state)
{
    TWidokChart& w = builtChart(0);
    w.SetBitmapSize(1920, 1080);
    w.ScrollX = w.SzerokoscWykresu / 2;
    w.ScrollY = state.range(0) == 0 ? 0 : std::max(0, w.WysokoscWykresu - 1080);
    for (auto _ : state) {
        const ChartScene& s = OdswiezBitmape(w);
        benchmark::DoNotOptimize(s.items.size());
    }
    state.counters["chart_boxes"] = countBoxes(w.Korzen);
    state.counters["scene_items"] = static_cast<double>(w.ScenaEkranu.items.size());
    state.counters["scene_bytes"] = static_cast<double>(sceneBytes(w.ScenaEkranu));
}
BENCHMARK(BM_OdswiezEkran)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PdfJednejStrony9Pokolen(benchmark::State& state)
{
    TWidokChart& w = builtChart(9);
    QTemporaryDir dir;
    const QString plik = dir.filePath(QStringLiteral("widok.pdf"));
    w.Widok.Ustawienia.RysujWszystko = true;
    ChartScene s;
    for (auto _ : state) {
        ChartOutput pdf;
        pdf.SetPdfMode();
        pdf.StronaEksportu = QSizeF(w.SzerokoscWykresu, w.WysokoscWykresu);
        s = RysujWidok(w, pdf, 0, 0, 1.0, true);
        benchmark::DoNotOptimize(SaveScenePdf(s, pdf.StronaEksportu, plik, pdf));
    }
    state.counters["elements"] = countElements(w.Korzen);
    state.counters["boxes"] = countBoxes(w.Korzen);
    state.counters["scene_items"] = static_cast<double>(s.items.size());
    state.counters["scene_bytes"] = static_cast<double>(sceneBytes(s));
}
BENCHMARK(BM_PdfJednejStrony9Pokolen)->Unit(benchmark::kMillisecond);

} // namespace
