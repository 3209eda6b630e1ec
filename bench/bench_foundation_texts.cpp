#include <QFile>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "foundation/GenTeksty.h"

namespace {

// Ids of the built-in table in a fixed random order, so every run looks up the same sequence.
std::vector<int> shuffledIds()
{
    QFile f(QStringLiteral(":/texts/pl.txt"));
    std::vector<int> ids;
    if (f.open(QIODevice::ReadOnly)) {
        const TextTable table = ParseTextTable(f.readAll());
        ids.assign(table.ids.cbegin(), table.ids.cend());
    }
    std::mt19937 rng(12345);
    std::shuffle(ids.begin(), ids.end(), rng);
    return ids;
}

void BM_GetTekst(benchmark::State& state)
{
    const std::vector<int> ids = shuffledIds();
    if (ids.empty()) {
        state.SkipWithError("no text table");
        return;
    }
    GetTekst(1); // the table is parsed on first use; keep that out of the timing
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetTekst(ids[i]));
        if (++i == ids.size())
            i = 0;
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("lookups");
}
BENCHMARK(BM_GetTekst);

void BM_GetTekstFormat2(benchmark::State& state)
{
    const QString a = QStringLiteral("1990"), b = QStringLiteral("1985");
    for (auto _ : state)
        benchmark::DoNotOptimize(GetTekstFormat2(1027, a, b));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetTekstFormat2);

// The first lookup after a table change parses the whole built-in table.
void BM_ParseBuiltInTable(benchmark::State& state)
{
    for (auto _ : state) {
        UsePolishTexts();
        benchmark::DoNotOptimize(GetTekst(67));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParseBuiltInTable);

} // namespace
