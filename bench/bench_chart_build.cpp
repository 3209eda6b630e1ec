// Building a chart from a large database: the descendant view of the root
// of a generated 12-generation family (every descendant but the last
// generation married, two or three children per union) in a database of
// 100,000 persons, and the box texts of that view; and the first descendant
// view after opening the generated family file.

#include <benchmark/benchmark.h>

#include <QString>

#include <vector>

#include "BenchFamilyFile.h"
#include "chart/BudujWidok.h"
#include "chart/TWidokChart.h"
#include "datafile/TDM.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"

namespace {

constexpr int OsobyCount = 100000;
constexpr int Pokolenia = 12;
constexpr int PierwszeId = 10001;

struct Family
{
    KVBaza baza;
    int korzen = -1;
    int potomkowie = 0;
};

TDaneOsoby* addPerson(KVBaza& baza, int id, int plec, int rok)
{
    auto* o = new TDaneOsoby;
    o->Id = id;
    o->Plec = plec;
    o->ImiePierwsze = plec == 1 ? QStringLiteral("Jan") : QStringLiteral("Anna");
    o->Nazwisko = QStringLiteral("Kowalski %1").arg(id % 97);
    o->Dataur.FromStoredText(QString::number(rok));
    baza.AddOsoba(o);
    return o;
}

// The tree grows by generations: each descendant of generations 0 to 10
// marries a spouse from outside and has three children (the first 9 of
// every 20 in a generation) or two. Persons outside the tree (other
// branches of the file) fill the database up to its size.
Family& family()
{
    static Family f;
    static const bool gotowa = [] {
        Family& r = f;
        KVBaza& baza = r.baza;
        int id = PierwszeId;
        int idZwiazku = 500001;
        std::vector<int> pokolenie{id};
        r.korzen = id;
        addPerson(baza, id++, 1, 1700);
        for (int g = 0; g < Pokolenia - 1; ++g) {
            std::vector<int> nastepne;
            for (size_t i = 0; i < pokolenie.size(); ++i) {
                TDaneOsoby* osoba = baza.FindOsoba(pokolenie[i]);
                TDaneOsoby* malzonek = addPerson(baza, id++, 1 - (osoba->Plec == 1 ? 1 : 0), 1700 + 25 * g);
                auto* z = new TRodzina;
                z->ID = idZwiazku++;
                z->Maz = osoba->Plec == 1 ? osoba->Id : malzonek->Id;
                z->Zona = osoba->Plec == 1 ? malzonek->Id : osoba->Id;
                const int dzieci = (i % 20) < 9 ? 3 : 2;
                for (int k = 0; k < dzieci; ++k) {
                    addPerson(baza, id, k % 2, 1725 + 25 * g);
                    auto* d = new TDziecko;
                    d->IdOsoby = id++;
                    z->AddDziecko(d);
                    nastepne.push_back(d->IdOsoby);
                }
                baza.AddZwiazek(z);
                osoba->Zwiazki.append(z->ID);
                malzonek->Zwiazki.append(z->ID);
            }
            r.potomkowie += static_cast<int>(pokolenie.size());
            pokolenie = std::move(nastepne);
        }
        r.potomkowie += static_cast<int>(pokolenie.size());
        for (; baza.GetOsobaCount(false) < OsobyCount; ++id)
            addPerson(baza, id, id % 2, 1900);
        for (const auto& z : baza.Zwiazki)
            z->ResolveSpouses(&baza);
        return true;
    }();
    Q_UNUSED(gotowa);
    gBaza = &f.baza;
    return f;
}

TWidokChart descendantView(KVBaza& baza, int korzen)
{
    TWidok w;
    w.cIdOsoby = korzen;
    w.Ustawienia.Tryb = 1;
    return TWidokChart(w, &baza);
}

TWidokChart descendantView(Family& f)
{
    return descendantView(f.baza, f.korzen);
}

void BM_BudujWidokPotomkow(benchmark::State& state)
{
    Family& f = family();
    TWidokChart widok = descendantView(f);
    ChartBuildContext dialog;
    for (auto _ : state) {
        BudujWidok(dialog, widok);
        benchmark::DoNotOptimize(widok.Korzen.Dzieci.size());
    }
    state.counters["persons"] = static_cast<double>(f.baza.GetOsobaCount(false));
    state.counters["descendants"] = f.potomkowie;
    state.counters["generations"] = widok.NajglebszePokolenieD;
}
BENCHMARK(BM_BudujWidokPotomkow)->Unit(benchmark::kMillisecond);

// The steps of a rebuild after the tree: box texts, hidden branches and the
// statistics of the summary.
void BM_OpisyIStatystykaPotomkow(benchmark::State& state)
{
    Family& f = family();
    TWidokChart widok = descendantView(f);
    ChartBuildContext dialog;
    BudujWidok(dialog, widok);
    for (auto _ : state) {
        widok.BuildOpisy();
        widok.ApplyUkryte(nullptr, true);
        widok.ComputeStatystyka();
        benchmark::DoNotOptimize(widok.Widok.LiczbaOsob);
    }
    state.counters["boxes"] = widok.Widok.LiczbaOsob;
}
BENCHMARK(BM_OpisyIStatystykaPotomkow)->Unit(benchmark::kMillisecond);

// The generated family file as the open leaves it (derived data in place),
// and the person with the most descendants, whose view is the largest.
struct Opened
{
    KVBaza baza;
    int korzen = -1;
    int potomkowie = 0;
};

Opened* opened()
{
    static Opened* o = [] {
        UstawieniaGlobalne::UkryjOknoWczytywania = true;
        auto* r = new Opened;
        gBaza = &r->baza;
        if (orma::bench::FamilyFile().isEmpty() || !DataModule().WczytajBaze(r->baza, orma::bench::FamilyFile(), true))
            return static_cast<Opened*>(nullptr);
        for (const auto& osoba : r->baza.Osoby) {
            if (osoba->LiczbaPotomkow > r->potomkowie) {
                r->potomkowie = osoba->LiczbaPotomkow;
                r->korzen = osoba->Id;
            }
        }
        return r;
    }();
    if (o)
        gBaza = &o->baza;
    return o;
}

// The descendant view as the user first asks for it after the open: the
// element tree, box texts, hidden branches and statistics, made anew.
void BM_PierwszyWidokPotomkow(benchmark::State& state)
{
    Opened* o = opened();
    if (!o) {
        state.SkipWithError("the family file could not be opened");
        return;
    }
    int boxes = 0;
    for (auto _ : state) {
        TWidokChart widok = descendantView(o->baza, o->korzen);
        ChartBuildContext dialog;
        BudujWidok(dialog, widok);
        widok.BuildOpisy();
        widok.ApplyUkryte(nullptr, true);
        widok.ComputeStatystyka();
        boxes = widok.Widok.LiczbaOsob;
    }
    state.counters["persons"] = static_cast<double>(o->baza.GetOsobaCount(false));
    state.counters["descendants"] = o->potomkowie;
    state.counters["boxes"] = boxes;
}
BENCHMARK(BM_PierwszyWidokPotomkow)->Unit(benchmark::kMillisecond);

} // namespace
