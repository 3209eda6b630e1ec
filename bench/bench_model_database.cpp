// The family database in memory: filling a database of 100,000 persons and
// 40,000 unions the way the data-file reader does (stored texts through the
// catalogues), the memory a person takes, and the display texts of whole
// list columns, which the person and union lists compute for every row.

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

#include <malloc.h>

#include <memory>
#include <random>

#include "BenchNames.h"
#include "model/KVBaza.h"

namespace {

using namespace orma::bench;

constexpr int OsobyCount = 100000;
constexpr int ZwiazkiCount = 40000;

QString placeName(int i)
{
    return QStringLiteral("Miejscowość %1").arg(i % 400);
}

// Fills the database as the data-file reader does: every attribute through
// the catalogue's stored-text setter, then the id maps and spouse links.
void fill(KVBaza& baza)
{
    std::mt19937 rng(4242);
    for (int i = 0; i < OsobyCount; ++i) {
        auto* p = new TDaneOsoby;
        p->Id = 10001 + i;
        const bool kobieta = i % 2 == 1;
        p->SetAttributeText(6, kobieta ? QStringLiteral("0") : QStringLiteral("1"));
        p->SetAttributeText(4, (kobieta ? kImionaK : kImionaM)[i % 6]);
        if (i % 3 == 0)
            p->SetAttributeText(5, (kobieta ? kImionaK : kImionaM)[(i / 3) % 6]);
        p->SetAttributeText(2, kNazwiska[(i / 2) % kNazwiska.size()]);
        if (kobieta && i % 4 == 1)
            p->SetAttributeText(3, kNazwiska[(i / 5) % kNazwiska.size()]);
        p->SetAttributeText(7, storedDate(rng, 1750, 2020));
        p->SetAttributeText(12, placeName(i));
        if (i % 5 < 3) {
            p->SetAttributeText(9, QStringLiteral("1"));
            p->SetAttributeText(10, storedDate(rng, 1800, 2023));
            p->SetAttributeText(13, placeName(i + 7));
        }
        p->SetAttributeText(101, QString::number(i + 1));
        p->SetAttributeText(37, QStringLiteral("05-03-2021"));
        p->SetAttributeText(38, QStringLiteral("11-11-2023"));
        if (i % 10 == 0)
            p->SetAttributeText(80, QStringLiteral("Notatka o osobie numer %1").arg(i));
        baza.AddOsoba(p);
    }
    for (int i = 0; i < ZwiazkiCount; ++i) {
        auto* z = new TRodzina;
        z->ID = 10001 + OsobyCount + i;
        const int maz = 10001 + 2 * i;
        const int zona = maz + 1;
        z->SetAttributeText(1, QString::number(maz));
        z->SetAttributeText(2, QString::number(zona));
        z->SetAttributeText(21, storedDate(rng, 1770, 2020));
        z->SetAttributeText(22, placeName(i + 3));
        for (int c = 0; c < 2; ++c) {
            auto* d = new TDziecko;
            d->IdOsoby = 10001 + 2 * ZwiazkiCount + (2 * i + c) % (OsobyCount - 2 * ZwiazkiCount);
            d->Pozycja = c + 1;
            z->Dzieci.emplace_back(d);
        }
        baza.AddZwiazek(z);
        if (TDaneOsoby* m = baza.FindOsoba(maz))
            m->Zwiazki.append(z->ID);
        if (TDaneOsoby* k = baza.FindOsoba(zona))
            k->Zwiazki.append(z->ID);
    }
    for (const auto& z : baza.Zwiazki)
        z->ResolveSpouses(&baza);
    baza.ID = 10001 + OsobyCount + ZwiazkiCount;
}

size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void BM_FillDatabase(benchmark::State& state)
{
    double bytesPerPerson = 0;
    for (auto _ : state) {
        const size_t before = heapInUse();
        auto baza = std::make_unique<KVBaza>();
        KVBaza* const previous = gBaza;
        gBaza = baza.get();
        fill(*baza);
        state.PauseTiming();
        // The heap taken by the filled database, shared by its persons (the
        // unions' share included, as a file of this shape brings them along).
        bytesPerPerson = double(heapInUse() - before) / OsobyCount;
        gBaza = previous;
        baza.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * (OsobyCount + ZwiazkiCount));
    state.counters["bytes_per_person"] = bytesPerPerson;
    state.counters["sizeof_TDaneOsoby"] = double(sizeof(TDaneOsoby));
    state.counters["sizeof_TRodzina"] = double(sizeof(TRodzina));
}
BENCHMARK(BM_FillDatabase)->Unit(benchmark::kMillisecond);

// One database for the column benchmarks, built once.
KVBaza& filledDatabase()
{
    static KVBaza* baza = [] {
        auto* b = new KVBaza;
        gBaza = b;
        fill(*b);
        for (const auto& z : b->Zwiazki)
            z->ComputeDurationAndAges();
        return b;
    }();
    gBaza = baza;
    return *baza;
}

// Every display text of one person column (the field id is the argument).
void BM_PersonColumnTexts(benchmark::State& state)
{
    KVBaza& baza = filledDatabase();
    const int fieldId = static_cast<int>(state.range(0));
    for (auto _ : state) {
        qsizetype chars = 0;
        for (int i = 0; i < baza.GetOsobaCount(false); ++i)
            chars += TDaneOsoby::GetFieldText(baza.GetOsobaItem(i, false), fieldId, true, false).size();
        benchmark::DoNotOptimize(chars);
    }
    state.SetItemsProcessed(state.iterations() * baza.GetOsobaCount(false));
}
// 2 surname, 7 birth date, 8 age, 420 the one-line description, 460 the spouse.
BENCHMARK(BM_PersonColumnTexts)->Arg(2)->Arg(7)->Arg(8)->Arg(420)->Arg(460)->Unit(benchmark::kMillisecond);

// Every display text of one union column.
void BM_UnionColumnTexts(benchmark::State& state)
{
    KVBaza& baza = filledDatabase();
    const int fieldId = static_cast<int>(state.range(0));
    for (auto _ : state) {
        qsizetype chars = 0;
        for (int i = 0; i < baza.GetZwiazekCount(false); ++i)
            chars += baza.GetZwiazekItem(i, false)->GetFieldText(fieldId, true).size();
        benchmark::DoNotOptimize(chars);
    }
    state.SetItemsProcessed(state.iterations() * baza.GetZwiazekCount(false));
}
// 1 the husband's name, 21 the wedding date, 110 the duration.
BENCHMARK(BM_UnionColumnTexts)->Arg(1)->Arg(21)->Arg(110)->Unit(benchmark::kMillisecond);

} // namespace
