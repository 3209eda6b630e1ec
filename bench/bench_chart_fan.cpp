// The ancestor fan of a deep pedigree, built, laid out and drawn together as
// the tree window does when it opens one: Queen Victoria of royal92.ged (an
// ancestry deeper than the fan's 30 rings, most of each far ring missing),
// and a generated pedigree of 30 generations, full for its first twelve and
// cut past them to one line of fathers above every ancestor of the twelfth
// (about 41,000 ancestors). A screen refresh of a window of the drawn fan is
// timed on its own, as a zoom or a scroll redraws it. The counters give the
// chart's size and how far the drawing reaches past it (0 when everything
// lies inside the chart).

#include <benchmark/benchmark.h>

#include <QRectF>
#include <QString>

#include <memory>

#include "BenchChartFamily.h"
#include "BenchGedcom.h"
#include "chart/BudujWidok.h"
#include "chart/ChartScene.h"
#include "chart/RysujWidok.h"
#include "chart/TWidokChart.h"
#include "chart/TrybWyjscia.h"
#include "chart/UkladWidoku.h"
#include "foundation/Globals.h"
#include "gedcom/GedcomImport.h"
#include "gedcom/_Gedcom.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"

namespace {

constexpr int TrybWachlarz = 4;
constexpr int PelnePokolenia = 12;
constexpr int Pokolenia = 30;

struct Pedigree
{
    KVBaza baza;
    int korzen = -1;
};

std::unique_ptr<Pedigree> royal()
{
    auto p = std::make_unique<Pedigree>();
    _Gedcom gedcom;
    if (!importGedcomFile(gedcom, p->baza, orma::bench::gedcomPath(orma::bench::GedcomFile::Royal92), false, {}).Ok)
        return nullptr;
    for (const auto& o : p->baza.Osoby) {
        if (o->ImiePierwsze == QStringLiteral("Victoria") && o->Nazwisko == QStringLiteral("Hanover") &&
            o->Dataur.ToDisplayText().contains(QStringLiteral("1819"))) {
            p->korzen = o->Id;
            break;
        }
    }
    return p->korzen == -1 ? nullptr : std::move(p);
}

// Ancestor number n (1 the root, 2n the father and 2n + 1 the mother of n)
// gets id n while the pedigree is full; past it each line goes on by fathers.
std::unique_ptr<Pedigree> generated()
{
    auto p = std::make_unique<Pedigree>();
    KVBaza& baza = p->baza;
    int idZwiazku = 1;
    const auto person = [&baza](int id, int plec, int rok) { orma::bench::addPerson(baza, id, plec, rok); };
    const auto parents = [&](int dziecko, int ojciec, int matka) {
        auto* z = new TRodzina;
        z->ID = idZwiazku++;
        z->Maz = ojciec;
        z->Zona = matka;
        auto* d = new TDziecko;
        d->IdOsoby = dziecko;
        z->AddDziecko(d);
        baza.AddZwiazek(z);
        baza.FindOsoba(ojciec)->Zwiazki.append(z->ID);
        if (matka != -1)
            baza.FindOsoba(matka)->Zwiazki.append(z->ID);
    };
    const int pelne = (1 << PelnePokolenia) - 1;
    for (int n = 1; n <= pelne; ++n) {
        const int g = 32 - __builtin_clz(static_cast<unsigned>(n));
        person(n, n == 1 ? 1 : (n % 2 == 0 ? 1 : 0), 2000 - 25 * g);
    }
    for (int n = 1; 2 * n + 1 <= pelne; ++n)
        parents(n, 2 * n, 2 * n + 1);
    int id = pelne + 1;
    for (int n = 1 << (PelnePokolenia - 1); n <= pelne; ++n) {
        int dziecko = n;
        for (int g = PelnePokolenia + 1; g <= Pokolenia; ++g) {
            person(id, 1, 2000 - 25 * g);
            parents(dziecko, id, -1);
            dziecko = id++;
        }
    }
    for (const auto& z : baza.Zwiazki)
        z->ResolveSpouses(&baza);
    p->korzen = 1;
    return p;
}

Pedigree* pedigree(bool royal92)
{
    static std::unique_ptr<Pedigree> r = royal();
    static std::unique_ptr<Pedigree> g = generated();
    return royal92 ? r.get() : g.get();
}

// The pedigree made the program's database, or the run skipped.
Pedigree* ready(benchmark::State& state, bool royal92)
{
    Pedigree* p = pedigree(royal92);
    if (!p) {
        state.SkipWithError("royal92.ged could not be read or has no Queen Victoria");
        return nullptr;
    }
    gBaza = &p->baza;
    return p;
}

std::unique_ptr<TWidokChart> fanView(Pedigree& p)
{
    TWidok v;
    v.cIdOsoby = p.korzen;
    v.Ustawienia.Tryb = TrybWachlarz;
    v.Ustawienia.Skala = 100;
    return std::make_unique<TWidokChart>(v, &p.baza);
}

void buildAndLayOut(ChartBuildContext& dialog, TWidokChart& w)
{
    BudujWidok(dialog, w);
    w.UstawStylElementow();
    w.BuildOpisy();
    UlozWidok(w);
}

double overreach(const ChartScene& s, const TWidokChart& w)
{
    const QRectF b = s.bounds();
    return std::max({0.0, -b.left(), -b.top(), b.right() - w.SzerokoscWykresu, b.bottom() - w.WysokoscWykresu});
}

void BM_WachlarzBudowaUkladRysowanie(benchmark::State& state, bool royal92)
{
    Pedigree* p = ready(state, royal92);
    if (!p)
        return;
    ChartBuildContext dialog;
    std::unique_ptr<TWidokChart> w = fanView(*p);
    ChartScene scene;
    for (auto _ : state) {
        buildAndLayOut(dialog, *w);
        w->Widok.Ustawienia.RysujWszystko = true;
        ChartOutput plain;
        scene = RysujWidok(*w, plain, 0, 0, 1.0, true);
        benchmark::DoNotOptimize(scene.items.size());
    }
    state.counters["generations"] = w->NajglebszePokolenieP + 1; // the fan draws at most 30 rings
    state.counters["items"] = static_cast<double>(scene.items.size());
    state.counters["width"] = w->SzerokoscWykresu;
    state.counters["height"] = w->WysokoscWykresu;
    state.counters["past_the_chart"] = overreach(scene, *w);
}
BENCHMARK_CAPTURE(BM_WachlarzBudowaUkladRysowanie, royal92_victoria, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WachlarzBudowaUkladRysowanie, generated_30, false)->Unit(benchmark::kMillisecond);

// A window of 1,600 x 1,000 at the fan's centre, as after "centre".
void BM_WachlarzOdswiezenieOkna(benchmark::State& state, bool royal92)
{
    Pedigree* p = ready(state, royal92);
    if (!p)
        return;
    ChartBuildContext dialog;
    std::unique_ptr<TWidokChart> w = fanView(*p);
    buildAndLayOut(dialog, *w);
    w->SetBitmapSize(1600, 1000);
    w->ScrollX = std::max(0, w->SzerokoscWykresu / 2 - 800);
    w->ScrollY = std::max(0, w->WysokoscWykresu / 2 - 500);
    w->Widok.Ustawienia.RysujWszystko = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(OdswiezBitmape(*w).items.size());
}
BENCHMARK_CAPTURE(BM_WachlarzOdswiezenieOkna, royal92_victoria, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WachlarzOdswiezenieOkna, generated_30, false)->Unit(benchmark::kMillisecond);

} // namespace
