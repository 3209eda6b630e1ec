// Applying the list filters to a database of 100,000 persons and 40,000
// unions (every record's visible flag set), for filters of different weight:
// checks of the record alone, checks that ask about the rest of the database
// (parents' unions, grave cards, tasks), and field conditions (text with a
// wildcard, date, several joined by OR).

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <random>
#include <vector>

#include "BenchNames.h"
#include "foundation/KVData.h"
#include "model/KVBaza.h"
#include "model/KVFiltr.h"

namespace {

using orma::bench::kNazwiska;
using orma::bench::storedDate;

constexpr int OsobyCount = 100000;
constexpr int ZwiazkiCount = 40000;

const QStringList kImiona = {QStringLiteral("Jan"),  QStringLiteral("Piotr"), QStringLiteral("Józef"),
                             QStringLiteral("Anna"), QStringLiteral("Maria"), QStringLiteral("Zofia")};

// Persons 10001 on, the first 80,000 paired into 40,000 unions, each union
// with two children from the other 20,000; every 50th person on a grave card,
// every 20th the subject of a task.
KVBaza& database()
{
    static KVBaza* baza = [] {
        auto* b = new KVBaza;
        gBaza = b;
        std::mt19937 rng(77);
        for (int i = 0; i < OsobyCount; ++i) {
            auto* p = new TDaneOsoby;
            p->Id = 10001 + i;
            p->Plec = i % 2 == 0 ? 1 : 0;
            p->ImiePierwsze = kImiona[int(rng() % 6)];
            p->Nazwisko = kNazwiska[int(rng() % 8)];
            p->Dataur.FromStoredText(storedDate(rng, 1750, 2020));
            p->Miejsceur = QStringLiteral("Miejscowość %1").arg(i % 400);
            if (i % 5 < 3) {
                p->Zmarla = true;
                p->Datazg.FromStoredText(storedDate(rng, 1800, 2023));
            }
            if (i % 10 == 0)
                p->Notatki = QStringLiteral("Notatka %1").arg(i);
            b->AddOsoba(p);
        }
        for (int i = 0; i < ZwiazkiCount; ++i) {
            auto* z = new TRodzina;
            z->ID = 10001 + OsobyCount + i;
            z->Maz = 10001 + 2 * i;
            z->Zona = z->Maz + 1;
            z->Ceremonia1.DataCeremonii.FromStoredText(storedDate(rng, 1770, 2020));
            for (int c = 0; c < 2; ++c) {
                auto* d = new TDziecko;
                d->IdOsoby = 10001 + 2 * ZwiazkiCount + (2 * i + c) % (OsobyCount - 2 * ZwiazkiCount);
                d->Adopcja = (i % 17 == 0 && c == 1) ? 1 : 0;
                z->Dzieci.emplace_back(d);
            }
            b->AddZwiazek(z);
            b->FindOsoba(z->Maz)->Zwiazki.append(z->ID);
            b->FindOsoba(z->Zona)->Zwiazki.append(z->ID);
            z->ResolveSpouses(b);
        }
        for (int i = 0; i < OsobyCount; i += 50) {
            auto* karta = new TKartaGrobu;
            karta->Osoby.append(10001 + i);
            b->AddKartaGrobu(karta);
        }
        for (int i = 0; i < OsobyCount; i += 20) {
            KVTodoItem zadanie;
            zadanie.DotyczyTyp = KVTodoItem::DotyczyOsoba;
            zadanie.DotyczyID = 10001 + i;
            AppendTodoItem(*b, zadanie);
        }
        return b;
    }();
    gBaza = baza;
    return *baza;
}

const std::vector<std::function<void(KVFiltr&)>>& personFilters()
{
    static const std::vector<std::function<void(KVFiltr&)>> filters{
        // 0: checks of the person alone.
        [](KVFiltr& f) {
            f.Kobiety = false;
            f.Zmarla = 1;
            f.Notatki = 2;
        },
        // 1: checks that ask about the rest of the database.
        [](KVFiltr& f) {
            f.BrakRodzicow = 1;
            f.KartaGrobu = 2;
            f.Zadania = 2;
        },
        // 2: a "contains" condition and a date condition joined by AND.
        [](KVFiltr& f) {
            f.Kol1 = 2;
            f.Oper1 = 5;
            f.War1 = QStringLiteral("ski");
            f.Kol2 = 7;
            f.Oper2 = 0;
            f.War2 = QStringLiteral("1900");
        },
        // 3: the "contains" condition alone.
        [](KVFiltr& f) {
            f.Kol1 = 2;
            f.Oper1 = 5;
            f.War1 = QStringLiteral("ski");
        },
        // 4: the date condition alone.
        [](KVFiltr& f) {
            f.Kol1 = 7;
            f.Oper1 = 0;
            f.War1 = QStringLiteral("1900");
        },
        // 5: four conditions joined by OR.
        [](KVFiltr& f) {
            f.OperatorAnd = false;
            f.Kol1 = 4;
            f.Oper1 = 2;
            f.War1 = QStringLiteral("Zofia");
            f.Kol2 = 12;
            f.Oper2 = 5;
            f.War2 = QStringLiteral("*ść 1?");
            f.Kol3 = 9;
            f.Oper3 = 2;
            f.War3 = QStringLiteral("-");
            f.Kol4 = 8;
            f.Oper4 = 0;
            f.War4 = QStringLiteral("90");
        },
    };
    return filters;
}

// Applying the person filter: every person's visible flag set.
void BM_PersonFilter(benchmark::State& state)
{
    KVBaza& baza = database();
    baza.FiltrOsob = KVFiltr();
    personFilters()[size_t(state.range(0))](baza.FiltrOsob);
    const bool savedPlainSigns = KVData::PlainSigns;
    KVData::PlainSigns = true; // as the main window applies a filter
    for (auto _ : state)
        baza.ApplyFiltr();
    KVData::PlainSigns = savedPlainSigns;
    state.SetItemsProcessed(state.iterations() * baza.GetOsobaCount(false));
    state.counters["visible"] = baza.GetOsobaCount(true);
}
BENCHMARK(BM_PersonFilter)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// Applying the union filter with checks about the spouses, their parents and
// other unions (with the spouse check as the argument says), and a date
// condition.
void BM_UnionFilter(benchmark::State& state)
{
    KVBaza& baza = database();
    KVFiltr& filtr = baza.FiltrZwiazkow;
    filtr = KVFiltr();
    filtr.PierwszaZyje = 1;
    filtr.BrakRodziciowZona = true;
    filtr.BrakInnychZwiazkowMaz = true;
    filtr.BledneZwiazki = state.range(0) != 0;
    filtr.Kol1 = 21;
    filtr.Oper1 = 3;
    filtr.War1 = QStringLiteral("1850");
    for (auto _ : state)
        baza.ApplyFiltrZwiazkow();
    state.SetItemsProcessed(state.iterations() * baza.GetZwiazekCount(false));
    state.counters["visible"] = baza.GetZwiazekCount(true);
}
BENCHMARK(BM_UnionFilter)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
