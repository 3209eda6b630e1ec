// The refresh of the person counts of the shared database's 200 stored tree
// views (each a one-person chart of descendants, ancestors or both among
// 100,000 persons): every view copied, built, laid out on a 100 x 100
// bitmap and counted. Reported per view.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "BenchDatabase.h"
#include "commands/CommandHost.h"
#include "commands/TreeViewCommands.h"
#include "foundation/Globals.h"

namespace {

KVBaza& baza()
{
    return orma::bench::SharedDatabase();
}

void BM_ViewCountRefresh(benchmark::State& state)
{
    KVBaza& b = baza();
    CommandHost host;
    orma::commands::OdswiezanieWidokow stan;
    for (int i = 0; i < b.Widoki.Count(); ++i)
        stan.IdWidokowDoOdswiezenia.append(b.Widoki.At(i)->ID);
    const auto n = static_cast<double>(stan.IdWidokowDoOdswiezenia.size());
    double najdluzszy = 0;
    double razem = 0;
    for (auto _ : state) {
        // Every view counts as changed once, so the list is refreshed too.
        for (int i = 0; i < b.Widoki.Count(); ++i)
            b.Widoki.At(i)->LiczbaOsob = -1;
        const auto start = std::chrono::steady_clock::now();
        auto poprzedni = start;
        orma::commands::RegenerujWidoki(
            b, host, stan,
            [&](int) {
                const auto teraz = std::chrono::steady_clock::now();
                najdluzszy = std::max(najdluzszy, std::chrono::duration<double, std::milli>(teraz - poprzedni).count());
                poprzedni = teraz;
            },
            [] { return false; });
        razem += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["views"] = n;
    state.counters["ms_per_view"] = razem / (n * static_cast<double>(state.iterations()));
    state.counters["slowest_view_ms"] = najdluzszy;
}
BENCHMARK(BM_ViewCountRefresh)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
