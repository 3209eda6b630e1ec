// Ordering and searching the person list of a database of 100,000 persons:
// a sort by three keys (surname, first name, birth date) and the quick
// searches of the person tab (a pattern on the surname column, and the name
// box's words on the tagged name text).

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

#include <algorithm>
#include <random>

#include "model/KVBaza.h"

namespace {

constexpr int OsobyCount = 100000;

const QStringList kRdzenie = {
    QStringLiteral("Kowal"),   QStringLiteral("Nowak"),  QStringLiteral("Wiśniew"),  QStringLiteral("Wójcik"),
    QStringLiteral("Kamiń"),   QStringLiteral("Lewand"), QStringLiteral("Zieliń"),   QStringLiteral("Szymań"),
    QStringLiteral("Woźniak"), QStringLiteral("Dąbrow"), QStringLiteral("Kozł"),     QStringLiteral("Jank"),
    QStringLiteral("Mazur"),   QStringLiteral("Kwiatk"), QStringLiteral("Krawczyk"), QStringLiteral("Kaczmar"),
    QStringLiteral("Piotr"),   QStringLiteral("Grab"),   QStringLiteral("Zając"),    QStringLiteral("Pawlak"),
};
const QStringList kKoncowki = {QString(),
                               QStringLiteral("ski"),
                               QStringLiteral("ska"),
                               QStringLiteral("czyk"),
                               QStringLiteral("ek"),
                               QStringLiteral("iak"),
                               QStringLiteral("owicz"),
                               QStringLiteral("ewski"),
                               QStringLiteral("ecki"),
                               QStringLiteral("ka")};
const QStringList kImiona = {QStringLiteral("Jan"),       QStringLiteral("Piotr"),   QStringLiteral("Józef"),
                             QStringLiteral("Stanisław"), QStringLiteral("Andrzej"), QStringLiteral("Tadeusz"),
                             QStringLiteral("Anna"),      QStringLiteral("Maria"),   QStringLiteral("Zofia"),
                             QStringLiteral("Katarzyna"), QStringLiteral("Jadwiga"), QStringLiteral("Ewa")};

// 200 surnames, 12 first names, birth dates over three centuries (one in ten
// missing, one in ten a year alone).
KVBaza& database()
{
    static KVBaza* baza = [] {
        auto* b = new KVBaza;
        gBaza = b;
        std::mt19937 rng(2024);
        for (int i = 0; i < OsobyCount; ++i) {
            auto* p = new TDaneOsoby;
            p->Id = 10001 + i;
            p->SetAttributeText(2, kRdzenie[rng() % kRdzenie.size()] + kKoncowki[rng() % kKoncowki.size()]);
            p->SetAttributeText(4, kImiona[rng() % kImiona.size()]);
            p->SetAttributeText(12, QStringLiteral("Miejscowość %1").arg(rng() % 400));
            const int rodzaj = int(rng() % 10);
            const int rok = 1720 + int(rng() % 300);
            if (rodzaj == 1)
                p->SetAttributeText(7, QStringLiteral("#70000%1").arg(rok));
            else if (rodzaj != 0)
                p->SetAttributeText(7, QStringLiteral("#1%1%2%3")
                                           .arg(int(rng() % 28 + 1), 2, 10, QLatin1Char('0'))
                                           .arg(int(rng() % 12 + 1), 2, 10, QLatin1Char('0'))
                                           .arg(rok));
            b->AddOsoba(p);
        }
        return b;
    }();
    gBaza = baza;
    return *baza;
}

// The list back in its order by id, so that every sort starts from the same
// (unsorted by name) order.
void restoreIdOrder(KVBaza& baza)
{
    const KVSortSettings kept = baza.SortSettingsOsoby;
    baza.SortSettingsOsoby.Set(99999, 0, -1, 0, -1, 0);
    baza.SortOsoby();
    baza.SortSettingsOsoby = kept;
}

void BM_SortOsobyThreeKeys(benchmark::State& state)
{
    KVBaza& baza = database();
    baza.SortSettingsOsoby.Set(2, 0, 4, 0, 7, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        restoreIdOrder(baza);
        state.ResumeTiming();
        baza.SortOsoby();
    }
    state.SetItemsProcessed(state.iterations() * OsobyCount);
}
// The argument is the direction of the third key.
BENCHMARK(BM_SortOsobyThreeKeys)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The search box on the surname column ("Kow" with "Zawiera" ticked).
void BM_FilterOsobyPattern(benchmark::State& state)
{
    KVBaza& baza = database();
    int visible = 0;
    for (auto _ : state) {
        baza.FilterOsoby(false, 2, QStringLiteral("*kow*"), true, false);
        visible = baza.GetOsobaCount(true);
    }
    state.SetItemsProcessed(state.iterations() * OsobyCount);
    state.counters["visible"] = visible;
}
BENCHMARK(BM_FilterOsobyPattern)->Unit(benchmark::kMillisecond);

// The name box: two words on the tagged name text of every person.
void BM_FilterOsobyWords(benchmark::State& state)
{
    KVBaza& baza = database();
    int visible = 0;
    for (auto _ : state) {
        baza.FilterOsoby(true, 10000, QStringLiteral("jan n.kow"), true, false);
        visible = baza.GetOsobaCount(true);
    }
    state.SetItemsProcessed(state.iterations() * OsobyCount);
    state.counters["visible"] = visible;
}
BENCHMARK(BM_FilterOsobyWords)->Unit(benchmark::kMillisecond);

} // namespace
