// The family form on the generated 100,000-person database: filling the form
// for a couple with 12 children, both parents' unions and all four
// grandparents' unions (target under 30 ms).

#include <benchmark/benchmark.h>

#include "BenchDatabase.h"
#include "editors/FamilyForm.h"
#include "foundation/Messages.h"
#include "model/TRodzina.h"

namespace {

KVBaza& database()
{
    return orma::bench::GeneratedProgramDatabase();
}

// The person becomes a child of that union only.
void makeChild(KVBaza& b, TRodzina& z, int idOsoby)
{
    for (int i = 0; i < b.GetZwiazekCount(false); ++i) {
        TRodzina* r = b.GetZwiazekItem(i, false);
        while (TDziecko* d = r->FindDziecko(idOsoby))
            r->RemoveDziecko(d);
    }
    auto* d = new TDziecko;
    d->IdOsoby = idOsoby;
    z.AddDziecko(d);
}

bool complete(TRodzina* z)
{
    return z && z->Maz != -1 && z->Zona != -1;
}

// A couple of the middle of the list with 12 children, its parents' unions
// and the four grandparents' unions; the id of its husband.
int family()
{
    static int maz = [] {
        KVBaza& b = database();
        int k = orma::bench::ZwiazkiCount / 2;
        while (true) {
            bool ok = true;
            for (int i = 0; i < 7; ++i)
                ok = ok && complete(b.GetZwiazekItem(k + i, false));
            if (ok)
                break;
            ++k;
        }
        TRodzina* u = b.GetZwiazekItem(k, false);
        TRodzina* r = b.GetZwiazekItem(k + 1, false);
        TRodzina* t = b.GetZwiazekItem(k + 2, false);
        makeChild(b, *r, u->Maz);
        makeChild(b, *t, u->Zona);
        makeChild(b, *b.GetZwiazekItem(k + 3, false), r->Maz);
        makeChild(b, *b.GetZwiazekItem(k + 4, false), r->Zona);
        makeChild(b, *b.GetZwiazekItem(k + 5, false), t->Maz);
        makeChild(b, *b.GetZwiazekItem(k + 6, false), t->Zona);
        u->Dzieci.clear();
        for (int i = 0; i < 12; ++i) {
            auto* d = new TDziecko;
            d->IdOsoby = orma::bench::OsobyCount / 2 + 1 + i;
            u->AddDziecko(d);
        }
        // The husband's first union is the couple's.
        TDaneOsoby* o = b.FindOsoba(u->Maz);
        o->Zwiazki.removeAll(u->ID);
        o->Zwiazki.prepend(u->ID);
        return u->Maz.value();
    }();
    return maz;
}

void BM_FillFormularz(benchmark::State& state)
{
    orma::MessageScriptScope script;
    const int id = family();
    FamilyForm form(database());
    for (auto _ : state)
        form.FillFormularz(false, id, -1, true);
    if (form.dzieci.size() != 12 || !form.ZwiazekD[0] || !form.ZwiazekD[1] || !form.ZwiazekD[2] || !form.ZwiazekD[3])
        state.SkipWithError("not the whole family shown");
}
BENCHMARK(BM_FillFormularz)->Unit(benchmark::kMillisecond);

} // namespace
