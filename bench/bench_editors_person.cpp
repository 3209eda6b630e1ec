// The person editor on the generated 100,000-person database: opening a
// person with every suggestion list built (target under 150 ms), a click on
// a sex radio, which rebuilds the name lists of that sex (under 100 ms), and
// a save (under 20 ms). The lists come from one pass over the persons made
// at the opening; a click reuses it unless the database changed since.

#include <benchmark/benchmark.h>

#include "BenchDatabase.h"
#include "editors/PersonEditor.h"
#include "editors/ui/TFormDOsobowe.h"
#include "foundation/Messages.h"

namespace {

KVBaza& database()
{
    return orma::bench::GeneratedProgramDatabase();
}

TDaneOsoby& person()
{
    return *database().FindOsoba(orma::bench::OsobyCount / 2);
}

void BM_PokazOsobe(benchmark::State& state)
{
    TDaneOsoby& o = person();
    PersonEditor editor;
    for (auto _ : state)
        editor.PokazOsobe(o, 10, false, true);
    benchmark::DoNotOptimize(editor.Nazwiska.size());
}
BENCHMARK(BM_PokazOsobe)->Unit(benchmark::kMillisecond);

// The same opening in the window, which also fills its controls and the
// drop-down lists.
void BM_PokazOsobeOkno(benchmark::State& state)
{
    TDaneOsoby& o = person();
    TFormDOsobowe okno;
    for (auto _ : state)
        okno.PokazOsobe(o, 10, false, true);
}
BENCHMARK(BM_PokazOsobeOkno)->Unit(benchmark::kMillisecond);

void BM_SexClick(benchmark::State& state)
{
    TDaneOsoby& o = person();
    PersonEditor editor;
    editor.PokazOsobe(o, 10, false, true);
    int plec = 0;
    for (auto _ : state) {
        editor.ComboBoxPleclChange(plec);
        plec = 1 - plec;
    }
    benchmark::DoNotOptimize(editor.Imiona.size());
}
BENCHMARK(BM_SexClick)->Unit(benchmark::kMillisecond);

// The same click when the database changed since the opening: the persons'
// values are gathered anew.
void BM_SexClickAfterAChange(benchmark::State& state)
{
    TDaneOsoby& o = person();
    PersonEditor editor;
    editor.PokazOsobe(o, 10, false, true);
    int plec = 0;
    for (auto _ : state) {
        database().NoteDataChanged();
        editor.ComboBoxPleclChange(plec);
        plec = 1 - plec;
    }
    benchmark::DoNotOptimize(editor.Imiona.size());
}
BENCHMARK(BM_SexClickAfterAChange)->Unit(benchmark::kMillisecond);

void BM_ZapiszDane(benchmark::State& state)
{
    orma::MessageScriptScope script;
    TDaneOsoby& o = person();
    PersonEditor editor;
    editor.PokazOsobe(o, 10, false, true);
    editor.Pola.Plec = o.Plec == 2 ? 1 : o.Plec; // no sex question
    for (auto _ : state) {
        editor.ZmianaPola();
        editor.ZapiszDane();
    }
    if (editor.Szkielet.Zmieniono)
        state.SkipWithError("the save did not pass");
}
BENCHMARK(BM_ZapiszDane)->Unit(benchmark::kMillisecond);

} // namespace
