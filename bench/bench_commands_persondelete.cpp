// Deleting 1,000 selected persons spread over the list of the generated
// database (100,000 persons) by the persons tab's delete command, TAK
// answered by script: the question, the record to select, one pass of
// deletes over the database, then the persons list taken anew and the
// unions, tree-views and multimedia lists refreshed on their records.

#include <benchmark/benchmark.h>

#include <memory>

#include "BenchDatabase.h"
#include "commands/CommandHost.h"
#include "commands/PersonCommands.h"
#include "datafile/KV_ColumnsSettings.h"
#include "foundation/Messages.h"
#include "shell/RecordLists.h"

namespace {

// The main window's part the command reaches: the selected ids and the
// record lists, each a model taken anew on its refresh.
struct ListHost : CommandHost
{
    KVBaza& baza;
    QList<int> selected;
    std::unique_ptr<orma::lists::RecordListModel> lists[4];
    int refreshes = 0;
    explicit ListHost(KVBaza& b)
        : baza(b)
    {
        const int kinds[] = {ListaRodzaj::Osoby, ListaRodzaj::Zwiazki, ListaRodzaj::Widoki, ListaRodzaj::Zdjecia};
        for (int i = 0; i < 4; ++i) {
            lists[i] = std::make_unique<orma::lists::RecordListModel>(kinds[i]);
            lists[i]->SetBaza(&baza);
            lists[i]->Refresh();
        }
    }
    QList<int> ZaznaczoneId(int) const override { return selected; }
    void OdswiezListe(int lista, int, bool) override
    {
        for (auto& l : lists)
            if (l->Lista() == lista) {
                l->Refresh();
                ++refreshes;
            }
    }
};

void BM_DeleteSelectedPersons(benchmark::State& state)
{
    orma::MessageScriptScope script;
    for (auto _ : state) {
        state.PauseTiming();
        auto baza = std::make_unique<KVBaza>();
        orma::bench::generate(*baza);
        ListHost host(*baza);
        for (int i = 0; i < 1000; ++i)
            host.selected << 1 + i * (orma::bench::OsobyCount / 1000) + (i % 7);
        orma::MessageScript::push(orma::Button::Yes);
        state.ResumeTiming();

        const auto r = orma::commands::BitBtnUsunOsobeClick(*baza, host);

        state.PauseTiming();
        if (r.deleted != 1000 || host.lists[0]->rowCount() != orma::bench::OsobyCount - 1000)
            state.SkipWithError("not every selected person was deleted");
        state.counters["refreshes"] = host.refreshes;
        baza.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeleteSelectedPersons)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
