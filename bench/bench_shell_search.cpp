// The quick search of the persons' and unions' tabs as the window starts it
// after the typing delay (orma::lists::WyszukajOsoby, WyszukajZwiazki): the
// field box's search, then the words of the "Dane" box, on the data module's
// threads, on the generated database of 100,000 persons and 40,000 unions
// (BenchDatabase.h). The field box is on the surname and empty, as when the
// user types into "Dane" first; its first run in a fresh process is the
// first search the user waits for after opening the file.

#include <benchmark/benchmark.h>

#include <QString>

#include "BenchDatabase.h"
#include "model/KVBaza.h"
#include "shell/RecordLists.h"

namespace {

template <class List, class Flag>
void countRecords(benchmark::State& state, const List& list, Flag flag)
{
    state.counters["records"] = list.Count();
    state.counters["visible"] = orma::bench::CountVisible(list, flag);
}

void BM_TabSearchPersons(benchmark::State& state)
{
    KVBaza& baza = orma::bench::SharedDatabase();
    for (auto _ : state)
        orma::lists::WyszukajOsoby(baza, 2, QString(), QStringLiteral("now jan"), false);
    countRecords(state, baza.Osoby, &TDaneOsoby::Widoczna);
}
BENCHMARK(BM_TabSearchPersons)->Unit(benchmark::kMillisecond);

void BM_TabSearchUnions(benchmark::State& state)
{
    KVBaza& baza = orma::bench::SharedDatabase();
    for (auto _ : state)
        orma::lists::WyszukajZwiazki(baza, 1, QString(), QStringLiteral("kow anna"), false);
    countRecords(state, baza.Zwiazki, &TRodzina::Widoczny);
}
BENCHMARK(BM_TabSearchUnions)->Unit(benchmark::kMillisecond);

} // namespace
