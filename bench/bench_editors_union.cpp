// The union editor on the generated 100,000-person database: showing a
// union with 12 children (target under 30 ms), and adding one child chosen in
// the picker, the picker's list of every person built as its window builds
// it when it opens (the sorted order kept from the last use when no row
// moved), with every check the choice runs (under 50 ms); the reference is
// the same with a picker's first use, which sorts.

#include <benchmark/benchmark.h>

#include "BenchDatabase.h"
#include "datafile/FamilyLinks.h"
#include "editors/PersonPicker.h"
#include "editors/UnionEditor.h"
#include "foundation/Messages.h"
#include "model/TRodzina.h"

namespace {

KVBaza& database()
{
    return orma::bench::GeneratedProgramDatabase();
}

// A union of the middle of the list with exactly 12 children.
TRodzina& union12()
{
    static TRodzina* z = [] {
        KVBaza& b = database();
        TRodzina* r = b.GetZwiazekItem(orma::bench::ZwiazkiCount / 2, false);
        r->Dzieci.clear();
        for (int i = 0; i < 12; ++i) {
            auto* d = new TDziecko;
            d->IdOsoby = orma::bench::OsobyCount / 2 + 1 + i;
            r->AddDziecko(d);
        }
        return r;
    }();
    return *z;
}

void BM_ShowZwiazek(benchmark::State& state)
{
    TRodzina& z = union12();
    UnionEditor editor;
    for (auto _ : state)
        editor.ShowZwiazek(z.ID, false);
    if (editor.Dzieci.size() != 12)
        state.SkipWithError("not 12 children shown");
}
BENCHMARK(BM_ShowZwiazek)->Unit(benchmark::kMillisecond);

// A person the checks let in as a child of the union without a question.
int candidate(const TRodzina& z)
{
    KVBaza& b = database();
    for (int id = orma::bench::OsobyCount; id > 0; --id) {
        TDaneOsoby* o = b.FindOsoba(id);
        QString komunikat;
        if (o && !b.FindRodzinaByDziecko(id, true) && CanBeRodzice(b, &z, o, komunikat) &&
            CheckDzieckoZwiazku(b, &z, id, komunikat))
            return id;
    }
    return -1;
}

// The user's wait from "Wybierz z listy" to the child in the union: the
// picker opens and builds its list of every person in its order, the user's
// choice is taken as the window takes a row, and the choice is checked and
// added. With `kept` the window's one picker serves every use (its order
// kept between uses); without, each use is a picker's first.
void addChild(benchmark::State& state, bool kept)
{
    orma::MessageScriptScope script;
    TRodzina& z = union12();
    const int id = candidate(z);
    static PersonPicker wspolny;
    OknaOsob okna;
    okna.wybierzOsoby = [id, kept](bool kobiety, bool mezczyzni, bool jedna) {
        PersonPicker pierwszy;
        PersonPicker& picker = kept ? wspolny : pierwszy;
        picker.SetPlecFilter(kobiety, mezczyzni);
        picker.SetupMode(PersonPicker::TrybOsoby, jedna);
        picker.FillOsoby(database());
        picker.Wybierz({picker.RowOfId(id)});
        return picker.WybraneId;
    };
    for (auto _ : state) {
        if (WybierzDzieci(database(), z, okna) != id) {
            state.SkipWithError("the child was not added");
            break;
        }
        state.PauseTiming();
        z.RemoveDziecko(z.FindDziecko(id));
        state.ResumeTiming();
    }
    if (kept)
        state.counters["rows"] = wspolny.RowCount();
}

void BM_AddChildFromPicker(benchmark::State& state)
{
    addChild(state, true);
}
BENCHMARK(BM_AddChildFromPicker)->Unit(benchmark::kMillisecond);

// The reference: a picker's first use each time, which sorts.
void BM_AddChildFromPickerFirstUse(benchmark::State& state)
{
    addChild(state, false);
}
BENCHMARK(BM_AddChildFromPickerFirstUse)->Unit(benchmark::kMillisecond);

} // namespace
