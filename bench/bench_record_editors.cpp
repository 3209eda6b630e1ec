// The record editors on the generated 100,000-person database with 10,000
// tasks: opening the citation editor (its 500 source rows and its "Dotyczy"
// list over every citation; target under 100 ms), removing a family's
// references from every family field and building the family list from the
// records (each under 200 ms), filling and sorting the task list (under
// 100 ms) and one search keystroke (under 50 ms).

#include <benchmark/benchmark.h>

#include "BenchDatabase.h"
#include "editors/FamilyNames.h"
#include "editors/TaskList.h"
#include "editors/ui/TFormOdwolanie.h"
#include "foundation/Messages.h"
#include "model/KVTodoItem.h"
#include "model/TZrodloOdwolanie.h"

namespace {

constexpr int ZadaniaCount = 10000;

// Family names on every third person and every second union.
void nameFamilies(KVBaza& b)
{
    const QStringList rodziny = {QStringLiteral("Kowalscy"), QStringLiteral("Nowakowie"),
                                 QStringLiteral("Wiśniewscy;Kowalscy"), QStringLiteral("Zielińscy")};
    for (int i = 0; i < b.Osoby.Count(); i += 3)
        b.Osoby.At(i)->SetRareText(TDaneOsoby::PoleGrupa, rodziny.at(i % rodziny.size()));
    for (int i = 0; i < b.Zwiazki.Count(); i += 2)
        b.Zwiazki.At(i)->GRUPA = rodziny.at(i % rodziny.size());
}

KVBaza& database()
{
    static KVBaza* baza = [] {
        KVBaza& b = ProgramDatabase();
        orma::bench::generate(b);
        gBaza = &b;
        // The family names, and the tasks, some of them tied to persons.
        nameFamilies(b);
        for (int i = 0; i < ZadaniaCount; ++i) {
            KVTodoItem z;
            z.ID = b.NextId();
            z.Temat = QStringLiteral("Sprawdzić akt nr %1").arg(i);
            z.Uwagi = QStringLiteral("Archiwum parafii, księga %1").arg(i % 97);
            z.Data = QStringLiteral("%1-%2-%3")
                         .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                         .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                         .arg(2000 + i % 25);
            z.Status = i % 5;
            z.Priorytet = i % 3;
            if (i % 4 == 0) {
                z.DotyczyTyp = 1;
                z.DotyczyID = 1 + i;
            }
            AppendTodoItem(b, z);
        }
        return &b;
    }();
    return *baza;
}

void BM_OpenCitationEditor(benchmark::State& state)
{
    KVBaza& b = database();
    TZrodloOdwolanie* o = b.Odwolania.At(b.Odwolania.Count() / 2);
    TFormOdwolanie* okno = TFormOdwolanie::instance();
    for (auto _ : state)
        okno->EdytujOdwolanie(o, false);
    state.counters["citations"] = b.Odwolania.Count();
}
BENCHMARK(BM_OpenCitationEditor)->Unit(benchmark::kMillisecond);

// Removing "Kowalscy" from every family field that names it, as the user
// waits for it when deleting the family: each run finds the names as the
// first did (put back outside the clock), so every run removes it from
// about 17,000 persons and 20,000 unions ("removed"); a run after the first
// would otherwise find nothing left to remove.
void BM_RemoveFamilyReferences(benchmark::State& state)
{
    KVBaza& b = database();
    int removed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        nameFamilies(b);
        state.ResumeTiming();
        removed = FamilyNames::UsunOdwolania(b, QStringLiteral("Kowalscy"));
    }
    if (removed == 0)
        state.SkipWithError("nothing was removed");
    state.counters["removed"] = removed;
}
BENCHMARK(BM_RemoveFamilyReferences)->Unit(benchmark::kMillisecond);

void BM_BuildFamilyList(benchmark::State& state)
{
    KVBaza& b = database();
    for (int i = 0; i < b.Osoby.Count(); i += 3)
        b.Osoby.At(i)->SetRareText(TDaneOsoby::PoleGrupa, QStringLiteral("Rodzina %1;Kowalscy").arg(i % 300));
    for (auto _ : state) {
        b.Rodziny.Clear();
        benchmark::DoNotOptimize(FamilyNames::UtworzListe(b));
    }
}
BENCHMARK(BM_BuildFamilyList)->Unit(benchmark::kMillisecond);

void BM_FillAndSortTasks(benchmark::State& state)
{
    KVBaza& b = database();
    TaskList lista;
    lista.StatusFiltr = 0;
    for (auto _ : state) {
        lista.Wypelnij(b);
        lista.KliknietoKolumne(2);
    }
    state.counters["rows"] = lista.Wiersze.size();
}
BENCHMARK(BM_FillAndSortTasks)->Unit(benchmark::kMillisecond);

void BM_TaskSearchKeystroke(benchmark::State& state)
{
    KVBaza& b = database();
    TaskList lista;
    lista.StatusFiltr = 1;
    lista.Szukaj = QStringLiteral("księga 4");
    for (auto _ : state)
        lista.Wypelnij(b);
    state.counters["rows"] = lista.Wiersze.size();
}
BENCHMARK(BM_TaskSearchKeystroke)->Unit(benchmark::kMillisecond);

} // namespace
