// The tree window's persons list of the 12-generation descendant chart of
// the chart benchmarks (about 90,000 rows): the fill from the structure
// tree, and sorting by "Opis osoby" and by "Data urodzenia" (sort keys built
// once per sort, no collator call per comparison).

#include <benchmark/benchmark.h>

#include <memory>

#include "BenchChartFamily.h"
#include "chart/BudujWidok.h"
#include "chart/TWidokChart.h"
#include "chart/UkladWidoku.h"
#include "treewindow/ListaOsobWidoku.h"
#include "treewindow/StrukturaDrzewa.h"

namespace {

using namespace orma::bench;

struct Lista
{
    std::unique_ptr<TWidokChart> widok;
    StrukturaDrzewa struktura;
};

Lista& chart()
{
    static Lista l;
    if (!l.widok) {
        ChartFamily& f = chartFamily();
        l.widok = std::make_unique<TWidokChart>(descendantView(f));
        l.widok->Widok.Ustawienia.Skala = 100;
        ChartBuildContext dialog;
        BudujWidok(dialog, *l.widok);
        l.widok->UstawStylElementow();
        l.widok->BuildOpisy();
        l.struktura.Wypelnij(*l.widok, -1);
    }
    return l;
}

void BM_PersonsListFill(benchmark::State& state)
{
    Lista& l = chart();
    ListaOsobModel model;
    for (auto _ : state) {
        model.Wypelnij(*l.widok, l.struktura);
        benchmark::DoNotOptimize(model.rowCount());
    }
    state.counters["rows"] = model.rowCount();
}
BENCHMARK(BM_PersonsListFill)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PersonsListSort(benchmark::State& state)
{
    Lista& l = chart();
    ListaOsobModel model;
    model.Wypelnij(*l.widok, l.struktura);
    const int kolumna = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        model.Wypelnij(*l.widok, l.struktura);
        state.ResumeTiming();
        model.KliknietoKolumne(kolumna);
        benchmark::DoNotOptimize(model.rowCount());
    }
    state.counters["rows"] = model.rowCount();
}
// Column 4 "Opis osoby", column 6 "Data urodzenia".
BENCHMARK(BM_PersonsListSort)->Arg(4)->Arg(6)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
