// The derived data the loader computes after every load: parents' names,
// zodiac signs, media counts and union durations (ComputeDaneDynamiczne),
// then the numbers of ancestors and descendants, on a family of 100,000
// persons in many generations, listed in no particular order (as files that
// grew by hand are), so the counts need several passes.

#include <benchmark/benchmark.h>

#include <QString>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "datafile/DaneDynamiczne.h"
#include "foundation/KVData.h"
#include "model/KVBaza.h"

namespace {

constexpr int OsobyCount = 100000;
constexpr int Zalozyciele = 4000;

KVData fullDate(std::mt19937& rng, int year)
{
    std::uniform_int_distribution<int> month(1, 12);
    std::uniform_int_distribution<int> day(1, 28);
    KVData d;
    d.FromStoredText(QStringLiteral("#1%1%2%3")
                         .arg(day(rng), 2, 10, QLatin1Char('0'))
                         .arg(month(rng), 2, 10, QLatin1Char('0'))
                         .arg(year, 4, 10, QLatin1Char('0')));
    return d;
}

// Generations of couples and their children until the person count is
// reached; persons enter the list shuffled, unions in the order they were made.
std::unique_ptr<KVBaza> buildFamily()
{
    auto baza = std::make_unique<KVBaza>();
    std::mt19937 rng(2024);
    std::vector<std::unique_ptr<TDaneOsoby>> osoby;
    std::vector<std::unique_ptr<TRodzina>> zwiazki;
    int nextId = 10001;
    const auto newPerson = [&](int generation) {
        auto p = std::make_unique<TDaneOsoby>();
        p->Id = nextId++;
        p->Plec = static_cast<int>(osoby.size() % 2);
        p->ImiePierwsze = p->Plec ? QStringLiteral("Jan") : QStringLiteral("Anna");
        p->Nazwisko = QStringLiteral("Nowak");
        p->Rodowe = p->Plec ? QString() : QStringLiteral("Lis");
        p->Dataur = fullDate(rng, 1700 + 25 * generation);
        p->Zmarla = generation < 10;
        osoby.push_back(std::move(p));
        return osoby.back().get();
    };

    std::vector<TDaneOsoby*> current;
    for (int i = 0; i < Zalozyciele; ++i)
        current.push_back(newPerson(0));
    std::uniform_int_distribution<int> children(1, 4);
    for (int generation = 1; static_cast<int>(osoby.size()) < OsobyCount; ++generation) {
        std::vector<TDaneOsoby*> next;
        for (size_t i = 0; i + 1 < current.size() && static_cast<int>(osoby.size()) < OsobyCount; i += 2) {
            if (i % 10 == 8)
                continue; // some stay single
            auto z = std::make_unique<TRodzina>();
            z->ID = 900000 + static_cast<int>(zwiazki.size());
            z->Maz = current[i]->Plec == 1 ? current[i]->Id : current[i + 1]->Id;
            z->Zona = current[i]->Plec == 1 ? current[i + 1]->Id : current[i]->Id;
            z->Ceremonia1.DataCeremonii = fullDate(rng, 1720 + 25 * generation);
            current[i]->Zwiazki.append(z->ID);
            current[i + 1]->Zwiazki.append(z->ID);
            for (int c = children(rng); c > 0 && static_cast<int>(osoby.size()) < OsobyCount; --c) {
                TDaneOsoby* child = newPerson(generation);
                auto* d = new TDziecko;
                d->IdOsoby = child->Id;
                d->Adopcja = c == 4 ? 1 : 0;
                z->AddDziecko(d);
                next.push_back(child);
            }
            zwiazki.push_back(std::move(z));
        }
        // Partners from outside the family keep the generations going.
        std::shuffle(next.begin(), next.end(), rng);
        current = std::move(next);
        while (current.size() < Zalozyciele / 2 && static_cast<int>(osoby.size()) < OsobyCount)
            current.push_back(newPerson(generation));
    }

    std::shuffle(osoby.begin(), osoby.end(), rng);
    baza->Osoby.Reserve(static_cast<int>(osoby.size()));
    for (auto& p : osoby)
        baza->AddOsoba(p.release());
    for (auto& z : zwiazki)
        baza->AddZwiazek(z.release());
    for (const auto& z : baza->Zwiazki)
        z->ResolveSpouses(baza.get());
    return baza;
}

KVBaza& family()
{
    static std::unique_ptr<KVBaza> baza = buildFamily();
    gBaza = baza.get();
    return *baza;
}

// The one call after every load.
void BM_ComputeDaneDynamiczne(benchmark::State& state)
{
    KVBaza& baza = family();
    for (auto _ : state)
        ComputeDaneDynamiczne(baza, true, 1);
    state.SetItemsProcessed(state.iterations() * baza.Osoby.Count());
    state.counters["persons"] = baza.Osoby.Count();
    state.counters["unions"] = baza.Zwiazki.Count();
}
BENCHMARK(BM_ComputeDaneDynamiczne)->Unit(benchmark::kMillisecond);

void BM_ComputeLiczbaPrzodkow(benchmark::State& state)
{
    KVBaza& baza = family();
    int passes = 0;
    for (auto _ : state)
        passes = ComputeLiczbaPrzodkow(baza, false);
    state.counters["passes"] = passes;
}
BENCHMARK(BM_ComputeLiczbaPrzodkow)->Unit(benchmark::kMillisecond);

void BM_ComputeLiczbaPotomkow(benchmark::State& state)
{
    KVBaza& baza = family();
    int passes = 0;
    for (auto _ : state)
        passes = ComputeLiczbaPotomkow(baza, false);
    state.counters["passes"] = passes;
}
BENCHMARK(BM_ComputeLiczbaPotomkow)->Unit(benchmark::kMillisecond);

// Everything the loader runs in its rebuild, in its order.
void BM_DerivedDataAfterLoad(benchmark::State& state)
{
    KVBaza& baza = family();
    for (auto _ : state) {
        ComputeDaneDynamiczne(baza, true, 1);
        ComputeLiczbaPrzodkow(baza, false);
        ComputeLiczbaPotomkow(baza, false);
    }
    state.SetItemsProcessed(state.iterations() * baza.Osoby.Count());
}
BENCHMARK(BM_DerivedDataAfterLoad)->Unit(benchmark::kMillisecond);

} // namespace
