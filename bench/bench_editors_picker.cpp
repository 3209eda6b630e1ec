// The person picker on the generated 100,000-person database: the first
// build of a use with its sort (name, descending), a keystroke's rebuild
// with a two-word name filter (both sex boxes on, deceased undecided), and a
// header click's sort. Targets: the keystroke under 100 ms, the first build
// under 300 ms, the rows under 16 bytes each ("bytes_per_row").

#include <benchmark/benchmark.h>

#include "BenchDatabase.h"
#include "editors/PersonPicker.h"
#include "model/KVBaza.h"

namespace {

KVBaza& database()
{
    return orma::bench::SharedDatabase();
}

void BM_PickerFirstBuild(benchmark::State& state)
{
    KVBaza& baza = database();
    PersonPicker picker;
    for (auto _ : state) {
        picker.SetupMode(PersonPicker::TrybOsoby, true);
        picker.KluczSortowaniaOsob = 2000;
        picker.RosnacoOsoby = false;
        picker.FillOsoby(baza);
        benchmark::DoNotOptimize(picker.RowCount());
    }
    state.counters["rows"] = picker.RowCount();
    state.counters["bytes_per_row"] = double(picker.RowMemory()) / std::max(1, picker.RowCount());
}
BENCHMARK(BM_PickerFirstBuild)->Unit(benchmark::kMillisecond);

void BM_PickerKeystroke(benchmark::State& state)
{
    KVBaza& baza = database();
    PersonPicker picker;
    picker.SetupMode(PersonPicker::TrybOsoby, false);
    picker.Osoby.kobiety = picker.Osoby.mezczyzni = true;
    picker.Osoby.zmarle = PersonPicker::Zmarle::Nieokreslone;
    // Typing the second letter of the second word: "ko an" after "ko a".
    const QString teksty[2] = {QStringLiteral("ko a"), QStringLiteral("ko an")};
    int i = 0;
    for (auto _ : state) {
        picker.Osoby.nazwisko = teksty[i++ & 1];
        picker.FillOsoby(baza);
        benchmark::DoNotOptimize(picker.RowCount());
    }
    state.counters["rows"] = picker.RowCount();
}
BENCHMARK(BM_PickerKeystroke)->Unit(benchmark::kMillisecond);

void BM_PickerHeaderClick(benchmark::State& state)
{
    KVBaza& baza = database();
    PersonPicker picker;
    picker.SetupMode(PersonPicker::TrybOsoby, false);
    picker.FillOsoby(baza);
    for (auto _ : state)
        picker.ColumnClick(7); // birth date, each click turning the direction
    state.counters["rows"] = picker.RowCount();
}
BENCHMARK(BM_PickerHeaderClick)->Unit(benchmark::kMillisecond);

} // namespace
