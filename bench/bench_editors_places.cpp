// The place editor on the generated 100,000-person database with its 1,000
// places: renaming a place that thousands of persons, unions and events name
// (the town of a large parish: "uses"), the place index rebuilt afterwards
// (under 300 ms); loading the editor with
// its seven address lists over all places (under 20 ms); reading 100,000
// clipboard texts in the two coordinate formats (under 100 ms).

#include <benchmark/benchmark.h>

#include "BenchDatabase.h"
#include "editors/Coordinates.h"
#include "editors/PlaceEditor.h"
#include "editors/ui/TFormMiejsceEdycja.h"
#include "foundation/Messages.h"
#include "model/TMiejsce.h"

namespace {

// The place the rename renames.
constexpr int RenamedPlace = 7;

KVBaza& database()
{
    static KVBaza* baza = [] {
        KVBaza& b = orma::bench::GeneratedProgramDatabase();
        b.RebuildMiejscaIndex();
        // The renamed place is the birth place of every 25th person, the
        // ceremony place of every 10th union and the place of every 50th
        // event, besides its own share.
        const QString nazwa = b.GetMiejsceItem(RenamedPlace, false)->Nazwa;
        for (int i = 0; i < b.Osoby.Count(); i += 25)
            b.Osoby.At(i)->Miejsceur = nazwa;
        for (int i = 0; i < b.Zwiazki.Count(); i += 10)
            b.Zwiazki.At(i)->Ceremonia1.MiejsceCeremonii = nazwa;
        for (int i = 0; i < b.Zdarzenia.Count(); i += 50)
            b.Zdarzenia.At(i)->Miejsce = nazwa;
        b.RebuildMiejscaIndex();
        return &b;
    }();
    return *baza;
}

void BM_RenamePlace(benchmark::State& state)
{
    KVBaza& b = database();
    orma::MessageScriptScope skrypt;
    TMiejsce* m = b.GetMiejsceItem(RenamedPlace, false);
    if (!m) {
        state.SkipWithError("no places");
        return;
    }
    const QString nazwa = m->Nazwa;
    const int uzycia = m->GetOdwCount();
    PlaceEditor e;
    bool tam = true;
    for (auto _ : state) {
        e.EdytujMiejsce(b, m, -1, true);
        PlaceEditor::Pola pola = PlaceEditor::PolaMiejsca(*m);
        pola[PlaceEditor::Nazwa] = tam ? nazwa + QStringLiteral("a") : nazwa;
        tam = !tam;
        e.Szkielet.Zmieniono = true;
        orma::MessageScript::push(orma::Button::Yes);
        benchmark::DoNotOptimize(e.Zapisz(b, pola));
        b.RebuildMiejscaIndex();
    }
    state.counters["uses"] = uzycia;
}
BENCHMARK(BM_RenamePlace)->Unit(benchmark::kMillisecond);

void BM_LoadPlaceEditor(benchmark::State& state)
{
    KVBaza& b = database();
    TFormMiejsceEdycja* okno = TFormMiejsceEdycja::instance();
    TMiejsce* m = b.GetMiejsceItem(500, true);
    for (auto _ : state)
        okno->EdytujMiejsce(m, 500, true);
    state.counters["places"] = b.GetMiejsceCount(false);
}
BENCHMARK(BM_LoadPlaceEditor)->Unit(benchmark::kMillisecond);

void BM_ParseClipboardTexts(benchmark::State& state)
{
    QStringList teksty;
    for (int i = 0; i < 100000; ++i)
        teksty << (i % 2 ? QStringLiteral("N %1° %2' %3'' E 21° 0' 5''").arg(i % 90).arg(i % 60).arg(i % 60)
                         : QStringLiteral("%1,%2; 23,%3").arg(i % 90).arg(i % 1000).arg(i % 100));
    for (auto _ : state)
        for (int i = 0; i < teksty.size(); ++i)
            benchmark::DoNotOptimize(i % 2 ? ParsujWspolrzedneDMS(teksty[i]) : ParsujWspolrzedneDziesietne(teksty[i]));
    state.counters["texts"] = teksty.size();
}
BENCHMARK(BM_ParseClipboardTexts)->Unit(benchmark::kMillisecond);

} // namespace
