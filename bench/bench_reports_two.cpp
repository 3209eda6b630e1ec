// The second share of the reports: the relationship calculator's "Oblicz"
// on the 12-generation family (worst of 1,000 seeded pairs of last-generation
// cousins, parents and children, unrelated persons) and the root's full
// kinship report; the import of the whole generated family file against its
// bare load; the chronicle's person index of 100,000 persons with its sort;
// 5,000 genealogical sheets. The brief run (CI) takes 100 of the pairs;
// ORMA_BENCH_FULL=1 all 1,000.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <random>
#include <vector>

#include "BenchChartFamily.h"
#include "BenchDatabase.h"
#include "BenchFamilyFile.h"
#include "datafile/TDM.h"
#include "foundation/Globals.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"
#include "reports/ArkuszeGenealogiczne.h"
#include "reports/ImportDanych.h"
#include "reports/KalkulatorPokrewienstwa.h"
#include "reports/KronikaIndeks.h"
#include "reports/ReportCanvas.h"

namespace {

using namespace orma::bench;

// The persons of each generation of the family's tree, root first.
std::vector<std::vector<int>> pokolenia(ChartFamily& f)
{
    std::vector<std::vector<int>> out{{f.korzen}};
    while (true) {
        std::vector<int> nastepne;
        for (const int id : out.back()) {
            const TDaneOsoby* o = f.baza.FindOsoba(id);
            for (const int idZw : o->Zwiazki)
                if (const TRodzina* z = f.baza.FindZwiazek(idZw))
                    for (const auto& d : z->Dzieci)
                        nastepne.push_back(d->IdOsoby);
        }
        if (nastepne.empty())
            return out;
        out.push_back(std::move(nastepne));
    }
}

void BM_ObliczPokrewienstwo(benchmark::State& state)
{
    ChartFamily& f = chartFamily();
    const auto g = pokolenia(f);
    const std::vector<int>& ostatnie = g.back();
    std::mt19937 rng(38);
    std::vector<std::pair<int, int>> pary;
    const int ile = qEnvironmentVariableIntValue("ORMA_BENCH_FULL") == 1 ? 1000 : 100;
    for (int i = 0; i < ile; ++i) {
        switch (i % 3) {
        case 0: { // two of the last generation: cousins of every degree
            std::uniform_int_distribution<size_t> los(0, ostatnie.size() - 1);
            pary.emplace_back(ostatnie[los(rng)], ostatnie[los(rng)]);
            break;
        }
        case 1: { // a parent and a child, anywhere down the tree
            std::uniform_int_distribution<size_t> poziom(1, g.size() - 1);
            const std::vector<int>& p = g[poziom(rng)];
            std::uniform_int_distribution<size_t> los(0, p.size() - 1);
            const int dziecko = p[los(rng)];
            const TRodzina* r = f.baza.FindRodzinaByDziecko(dziecko, false);
            pary.emplace_back(dziecko, r ? r->Maz : f.korzen);
            break;
        }
        default: { // one of the tree and someone from outside it
            std::uniform_int_distribution<int> obcy(ChartPierwszeId + 70000, ChartPierwszeId + 89000);
            pary.emplace_back(ostatnie[i % ostatnie.size()], obcy(rng));
            break;
        }
        }
    }
    double najgorszy = 0;
    double suma = 0;
    long long n = 0;
    for (auto _ : state) {
        for (const auto& [a, b] : pary) {
            const auto t0 = std::chrono::steady_clock::now();
            const WynikPokrewienstwa w =
                ObliczPokrewienstwo(f.baza, a, b, QStringLiteral("A"), QStringLiteral("B"), 1, 0, nullptr, false);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            benchmark::DoNotOptimize(w.g1);
            najgorszy = std::max(najgorszy, ms);
            suma += ms;
            ++n;
        }
    }
    state.counters["worst_ms"] = najgorszy;
    state.counters["mean_ms"] = suma / static_cast<double>(n);
    state.counters["pairs"] = static_cast<double>(pary.size());
}
BENCHMARK(BM_ObliczPokrewienstwo)->Unit(benchmark::kMillisecond)->Iterations(1);

// The root's full kinship report composed on the canvas: only reported.
void BM_RaportPokrewienstwaKorzenia(benchmark::State& state)
{
    ChartFamily& f = chartFamily();
    const auto g = pokolenia(f);
    const int a = g.back().front();
    const int b = g.back().back();
    ReportCanvas canvas;
    for (auto _ : state) {
        const WynikPokrewienstwa w =
            ObliczPokrewienstwo(f.baza, a, b, QStringLiteral("A"), QStringLiteral("B"), 1, 0, &canvas, false);
        benchmark::DoNotOptimize(w.g1);
    }
    state.counters["blocks"] = static_cast<double>(canvas.RVR->blocks.size());
}
BENCHMARK(BM_RaportPokrewienstwaKorzenia)->Unit(benchmark::kMillisecond)->Iterations(1);

// The bare load of the generated file, and its whole import into an empty
// database (the load included): the import should stay under three loads.
void BM_WczytanieCalegoPliku(benchmark::State& state)
{
    const QString plik = FamilyFile();
    UstawieniaGlobalne::UkryjOknoWczytywania = true;
    for (auto _ : state) {
        KVBaza b;
        TDM dm;
        benchmark::DoNotOptimize(dm.WczytajBaze(b, plik, true));
    }
}
BENCHMARK(BM_WczytanieCalegoPliku)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_ImportCalegoPliku(benchmark::State& state)
{
    const QString plik = FamilyFile();
    UstawieniaGlobalne::UkryjOknoWczytywania = true;
    int osoby = 0;
    for (auto _ : state) {
        KVBaza otwarta;
        KVBaza zrodlo;
        TDM dm;
        dm.WczytajBaze(zrodlo, plik, true);
        OpcjeImportu o;
        o.zakres = OpcjeImportu::Wszystko;
        FolderyImportu f;
        f.plikZrodla = plik;
        osoby = ImportujDane(zrodlo, otwarta, o, f).osoby;
    }
    state.counters["persons"] = osoby;
}
BENCHMARK(BM_ImportCalegoPliku)->Unit(benchmark::kMillisecond)->Iterations(2);

// The alphabetical person index of 100,000 persons: filed and sorted.
void BM_IndeksOsob(benchmark::State& state)
{
    KVBaza b;
    generate(b);
    for (auto _ : state) {
        KR_Indeks x;
        for (int i = 0; i < b.GetOsobaCount(false); ++i) {
            const TDaneOsoby* o = b.GetOsobaItem(i, false);
            KRIndexAddEntry(x, o->Nazwisko, o->ImiePierwsze, QStringLiteral("II.%1").arg(i + 1), QString());
        }
        KRIndexSort(x);
        benchmark::DoNotOptimize(x.Items.size());
    }
}
BENCHMARK(BM_IndeksOsob)->Unit(benchmark::kMillisecond);

// 5,000 person sheets from the Polish template.
void BM_Arkusze5000(benchmark::State& state)
{
    KVBaza b;
    generate(b);
    KVBaza* poprzednia = gBaza;
    gBaza = &b;
    for (int i = 0; i < b.GetOsobaCount(false); ++i)
        b.GetOsobaItem(i, false)->Widoczna = i < 5000;
    const QString szablony = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/korvex/");
    OpcjeArkuszy o;
    o.zakres = OpcjeArkuszy::WszystkieOsoby;
    int pliki = 0;
    for (auto _ : state) {
        QTemporaryDir dir;
        pliki = static_cast<int>(GenerujArkusze(b, o, dir.path(), szablony, QStringLiteral("pl")).pliki.size());
    }
    gBaza = poprzednia;
    state.counters["sheets"] = pliki;
}
BENCHMARK(BM_Arkusze5000)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
