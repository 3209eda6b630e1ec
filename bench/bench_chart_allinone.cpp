// The All-In-One graph of the 12-generation family: the root's descendants
// (range kind 2) down to 6 generations, about 1,300 nodes. Our share (both
// build passes with kv.dot, reading the plain layout, the trim and the
// family lines), dot alone on the same file, the whole layout with the real
// dot, and the graph drawn into a one-page PDF.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

#include "BenchChartFamily.h"
#include "chart/KVDrzewo.h"
#include "chart/RysujWidok.h"
#include "chart/SceneOutputs.h"
#include "chart/TWidokChart.h"
#include "chart/TrybWyjscia.h"
#include "chart/UkladWidoku.h"

namespace {

using namespace orma::bench;

void settings(KVDrzewoSettings& s)
{
    s.RodzajZakresu = 2;
    s.LimitPotomkow = 6;
}

// The view laid out once with the real dot.
TWidokChart& laidOut()
{
    static std::unique_ptr<TWidokChart> w;
    if (!w) {
        ChartFamily& f = chartFamily();
        TWidok v;
        v.cIdOsoby = f.korzen;
        v.Ustawienia.Tryb = 5;
        v.Ustawienia.Skala = 100;
        w = std::make_unique<TWidokChart>(v, &f.baza);
        settings(w->Graf.Ustawienia);
        UlozWidok(*w);
    }
    return *w;
}

// The graph file and dot's plain layout of it, made once.
struct Files
{
    QTemporaryDir dir;
    QString dot;
    QString plain;
};

Files& files()
{
    static Files f;
    static const bool ready = [] {
        f.dot = f.dir.filePath(QStringLiteral("kv.dot"));
        f.plain = f.dot + QStringLiteral(".plain");
        KVDrzewo g;
        g.Baza = &chartFamily().baza;
        g.Ustawienia.IdOsoby = chartFamily().korzen;
        settings(g.Ustawienia);
        g.Ustawienia.SciezkaPliku = f.dot;
        WriteGraphFile(g);
        QProcess::execute(SciezkaGraphviz,
                          {QStringLiteral("-O"), QStringLiteral("-Tplain"), QStringLiteral("-y"), f.dot});
        return true;
    }();
    Q_UNUSED(ready);
    return f;
}

void BM_AllInOneNaszaCzesc(benchmark::State& state)
{
    Files& f = files();
    KVDrzewo g;
    g.Baza = &chartFamily().baza;
    g.Ustawienia.IdOsoby = chartFamily().korzen;
    settings(g.Ustawienia);
    g.Ustawienia.SciezkaPliku = f.dot + QStringLiteral(".bench");
    for (auto _ : state) {
        g.Wykluczone.clear();
        g.WykluczoneZbior.clear();
        WriteGraphFile(g);
        CzytajPlainGraphviz(g, f.plain, false);
        benchmark::DoNotOptimize(UlozLinieRodzin(g));
    }
    state.counters["persons"] = g.GetOsobaCount();
    state.counters["unions"] = g.GetRodzinaCount();
    state.counters["edges"] = g.GetRelacjaCount();
}
BENCHMARK(BM_AllInOneNaszaCzesc)->Unit(benchmark::kMillisecond);

void BM_AllInOneSamDot(benchmark::State& state)
{
    Files& f = files();
    for (auto _ : state)
        benchmark::DoNotOptimize(QProcess::execute(
            SciezkaGraphviz, {QStringLiteral("-O"), QStringLiteral("-Tplain"), QStringLiteral("-y"), f.dot}));
}
BENCHMARK(BM_AllInOneSamDot)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AllInOneUkladZDot(benchmark::State& state)
{
    TWidokChart& w = laidOut();
    for (auto _ : state) {
        UlozWidok(w);
        benchmark::DoNotOptimize(w.SzerokoscWykresu);
    }
    state.counters["nodes"] = w.Graf.GetOsobaCount() + w.Graf.GetRodzinaCount();
}
BENCHMARK(BM_AllInOneUkladZDot)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AllInOnePdfJednejStrony(benchmark::State& state)
{
    TWidokChart& w = laidOut();
    QTemporaryDir dir;
    const QString plik = dir.filePath(QStringLiteral("graf.pdf"));
    w.Widok.Ustawienia.RysujWszystko = true;
    ChartScene s;
    for (auto _ : state) {
        ChartOutput pdf;
        pdf.SetPdfMode();
        pdf.StronaEksportu = QSizeF(w.SzerokoscWykresu, w.WysokoscWykresu);
        s = RysujWidok(w, pdf, 0, 0, 1.0, true);
        benchmark::DoNotOptimize(SaveScenePdf(s, pdf.StronaEksportu, plik, pdf));
    }
    state.counters["scene_items"] = static_cast<double>(s.items.size());
    state.counters["pdf_bytes"] = static_cast<double>(QFile(plik).size());
}
BENCHMARK(BM_AllInOnePdfJednejStrony)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
