// Starting Ormadesk with a family file of 100,000 persons: the main window is
// made (settings, column sets, sort settings), shown, and its deferred start
// opens the file given on the command line (with the loading window and the
// derived data), until the window is visible with the file in its caption.

#include <benchmark/benchmark.h>

#include "BenchFamilyFile.h"
#include "ProgramStart.h"
#include "model/KVBaza.h"

namespace {

void BM_StartAndOpen(benchmark::State& state)
{
    const QString& file = orma::bench::FamilyFile();
    if (file.isEmpty()) {
        state.SkipWithError("the family file could not be written");
        return;
    }
    const orma::bench::ProgramStart program(file);
    int persons = 0;
    for (auto _ : state) {
        auto window = program.Start();
        if (!window) {
            state.SkipWithError("the file was not opened");
            return;
        }
        persons = ProgramDatabase().GetOsobaCount(false);
        // Closing the program is the user's next step, not part of this one.
        state.PauseTiming();
        orma::bench::ProgramStart::Close(std::move(window));
        state.ResumeTiming();
    }
    state.counters["persons"] = persons;
}

} // namespace

BENCHMARK(BM_StartAndOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
