// The bulk edits over the shared generated database of 100,000 persons and
// 40,000 unions: one press of "Zamień" over every person (one read, match
// and write each), all batch corrections at once, and the identifier and
// status fills.

#include <benchmark/benchmark.h>

#include "BenchDatabase.h"
#include "commands/BulkEdits.h"
#include "commands/DataCorrections.h"
#include "commands/FindReplace.h"
#include "foundation/Messages.h"

using namespace orma::commands;

namespace {

KVBaza& database()
{
    return orma::bench::SharedDatabase();
}

void BM_ZamienOsoby(benchmark::State& state)
{
    KVBaza& baza = database();
    orma::MessageScriptScope script;
    ZamianaWAtrybucie zamiana(baza);
    zamiana.SetRodzaj(ZamianaOsoby);
    UstawieniaZamiany u;
    u.pole = 2; // the surname: every person has one
    u.zakres = ZakresWszystkie;
    bool tam = true;
    int zmiany = 0;
    for (auto _ : state) {
        // Back and forth, so that every press writes changed values.
        u.szukaj = QStringLiteral("a");
        u.zamienNa = tam ? QStringLiteral("A") : QStringLiteral("a");
        tam = !tam;
        zmiany = zamiana.Zamien(u);
        orma::MessageScript::reset();
    }
    state.counters["changed"] = zmiany;
}
BENCHMARK(BM_ZamienOsoby)->Unit(benchmark::kMillisecond);

void BM_KorektaWszystko(benchmark::State& state)
{
    KVBaza& baza = database();
    UstawieniaKorekty u;
    u.sortujDzieci = u.sortujZwiazki = u.zmienNazwisko = u.zmienImiona = u.grupa = true;
    u.nazUpper = u.imieUpper = u.nazwiskoMale = u.imionaMale = u.dataAkt = u.dataWpr = true;
    u.dzienAkt = 45000;
    u.dzienWpr = 44000;
    int zmiany = 0;
    for (auto _ : state) {
        u.zwiazkiRosnaco = !u.zwiazkiRosnaco;
        zmiany = WykonajKorekte(baza, u);
    }
    state.counters["changed"] = zmiany;
}
BENCHMARK(BM_KorektaWszystko)->Unit(benchmark::kMillisecond);

void BM_IdentyfikatorOsob(benchmark::State& state)
{
    KVBaza& baza = database();
    int tag = 3;
    for (auto _ : state) {
        // Soundex of surname and name, then the list numbers: both write.
        benchmark::DoNotOptimize(WypelnijIdentyfikatorOsob(baza, tag));
        tag = tag == 3 ? 5 : 3;
    }
}
BENCHMARK(BM_IdentyfikatorOsob)->Unit(benchmark::kMillisecond);

void BM_IdentyfikatorZwiazkow(benchmark::State& state)
{
    KVBaza& baza = database();
    int tag = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(WypelnijIdentyfikatorZwiazkow(baza, tag));
        tag = tag == 1 ? 2 : 1;
    }
}
BENCHMARK(BM_IdentyfikatorZwiazkow)->Unit(benchmark::kMillisecond);

void BM_Status(benchmark::State& state)
{
    KVBaza& baza = database();
    for (auto _ : state) {
        // Emptied first so that the fill writes every person again.
        state.PauseTiming();
        for (int i = 0; i < baza.GetOsobaCount(false); ++i)
            baza.GetOsobaItem(i, false)->SetRareText(TDaneOsoby::PoleObecnystatus, QString());
        state.ResumeTiming();
        benchmark::DoNotOptimize(WypelnijStatus(baza, true));
    }
}
BENCHMARK(BM_Status)->Unit(benchmark::kMillisecond);

} // namespace
