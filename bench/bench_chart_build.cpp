// Building a chart from a large database: the descendant view of the root
// of a generated 12-generation family (every descendant but the last
// generation married, two or three children per union) in a database of
// 100,000 persons, and the box texts of that view; and the first descendant
// view after opening the generated family file.

#include <benchmark/benchmark.h>

#include <QString>

#include <vector>

#include "BenchChartFamily.h"
#include "BenchFamilyFile.h"
#include "chart/BudujWidok.h"
#include "chart/TWidokChart.h"
#include "datafile/TDM.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"

namespace {

using namespace orma::bench;

void BM_BudujWidokPotomkow(benchmark::State& state)
{
    ChartFamily& f = chartFamily();
    TWidokChart widok = descendantView(f);
    ChartBuildContext dialog;
    for (auto _ : state) {
        BudujWidok(dialog, widok);
        benchmark::DoNotOptimize(widok.Korzen.Dzieci.size());
    }
    state.counters["persons"] = static_cast<double>(f.baza.GetOsobaCount(false));
    state.counters["descendants"] = f.potomkowie;
    state.counters["generations"] = widok.NajglebszePokolenieD;
}
BENCHMARK(BM_BudujWidokPotomkow)->Unit(benchmark::kMillisecond);

// The steps of a rebuild after the tree: box texts, hidden branches and the
// statistics of the summary.
void BM_OpisyIStatystykaPotomkow(benchmark::State& state)
{
    ChartFamily& f = chartFamily();
    TWidokChart widok = descendantView(f);
    ChartBuildContext dialog;
    BudujWidok(dialog, widok);
    for (auto _ : state) {
        widok.BuildOpisy();
        widok.ApplyUkryte(nullptr, true);
        widok.ComputeStatystyka();
        benchmark::DoNotOptimize(widok.Widok.LiczbaOsob);
    }
    state.counters["boxes"] = widok.Widok.LiczbaOsob;
}
BENCHMARK(BM_OpisyIStatystykaPotomkow)->Unit(benchmark::kMillisecond);

// The generated family file as the open leaves it (derived data in place),
// and the person with the most descendants, whose view is the largest.
struct Opened
{
    KVBaza baza;
    int korzen = -1;
    int potomkowie = 0;
};

Opened* opened()
{
    static Opened* o = [] {
        UstawieniaGlobalne::UkryjOknoWczytywania = true;
        auto* r = new Opened;
        gBaza = &r->baza;
        if (orma::bench::FamilyFile().isEmpty() || !DataModule().WczytajBaze(r->baza, orma::bench::FamilyFile(), true))
            return static_cast<Opened*>(nullptr);
        for (const auto& osoba : r->baza.Osoby) {
            if (osoba->LiczbaPotomkow > r->potomkowie) {
                r->potomkowie = osoba->LiczbaPotomkow;
                r->korzen = osoba->Id;
            }
        }
        return r;
    }();
    if (o)
        gBaza = &o->baza;
    return o;
}

// The descendant view as the user first asks for it after the open: the
// element tree, box texts, hidden branches and statistics, made anew.
void BM_PierwszyWidokPotomkow(benchmark::State& state)
{
    Opened* o = opened();
    if (!o) {
        state.SkipWithError("the family file could not be opened");
        return;
    }
    int boxes = 0;
    for (auto _ : state) {
        TWidokChart widok = descendantView(o->baza, o->korzen);
        ChartBuildContext dialog;
        BudujWidok(dialog, widok);
        widok.BuildOpisy();
        widok.ApplyUkryte(nullptr, true);
        widok.ComputeStatystyka();
        boxes = widok.Widok.LiczbaOsob;
    }
    state.counters["persons"] = static_cast<double>(o->baza.GetOsobaCount(false));
    state.counters["descendants"] = o->potomkowie;
    state.counters["boxes"] = boxes;
}
BENCHMARK(BM_PierwszyWidokPotomkow)->Unit(benchmark::kMillisecond);

} // namespace
