// The desktop page, the calendar and the reminder on the generated
// 100,000-person database: each statistics kind (collection and table;
// bound 0.2 s), the full page's text (recent persons, anniversaries and
// the general statistics; bound 0.5 s), a 365-day calendar fill (bound
// 1 s) and the reminder start mode's work after the data is open (the
// 30-day fill, the PDF of seven days and the details page; bound 2 s).
// The reference beside them, in the same run: one walk over every person
// reading what they all read (the one-line name and the birth date).
//
// Run with --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// for medians; each figure's "bound_s" counter is its bound.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>

#include "BenchDatabase.h"
#include "dashboard/MonitorRocznic.h"
#include "dashboard/PanelStatystyk.h"
#include "dashboard/PlanerKalendarza.h"
#include "dashboard/StatystykiOsob.h"
#include "dashboard/StronaPulpitu.h"
#include "foundation/Clock.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"
#include "reports/RaportRocznice.h"
#include "program/ProgramFolders.h"

namespace {

struct Data
{
    QTemporaryDir dir;
    KVBaza baza;
    Data()
    {
        orma::bench::generate(baza);
        gBaza = &baza;
        ProgramFolders& f = Foldery();
        // The programs and their shipped folders lie in bin/ beside bench/.
        f.ProgramFolder = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/");
        f.ConfigFolder = dir.filePath(QStringLiteral("cfg")) + QLatin1Char('/');
        f.AnniversaryFolder = f.ConfigFolder + QStringLiteral("rocznice/");
        gConfigFolder = f.ConfigFolder;
        QDir().mkpath(f.AnniversaryFolder);
        OpisOsobyRaportu.InitByType(1);
    }
};

Data& data()
{
    static Data d;
    return d;
}

template <typename F>
void measure(benchmark::State& state, double bound, F&& work)
{
    data();
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        work();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["s"] = seconds;
    state.counters["bound_s"] = bound;
}

void BM_ReferencePersonsWalk(benchmark::State& state)
{
    measure(state, 0, [] {
        KVBaza& b = data().baza;
        qsizetype dlugosc = 0;
        const int n = b.GetOsobaCount(false);
        for (int i = 0; i < n; ++i) {
            TDaneOsoby* o = b.GetOsobaItem(i, false);
            dlugosc += o->GetDisplayName(OpisOsobyRaportu).size() + o->Dataur.GetSortKey();
        }
        benchmark::DoNotOptimize(dlugosc);
    });
}

void BM_StatisticsKind(benchmark::State& state)
{
    const int panel = static_cast<int>(state.range(0));
    measure(state, 0.2, [panel] {
        KVStatystykiOsob s;
        benchmark::DoNotOptimize(orma::pulpit::TabelaPanelu(data().baza, panel, true, true, s));
    });
}

void BM_PageText(benchmark::State& state)
{
    data();
    QFile plik(Foldery().ProgramFolder + QStringLiteral("Pulpit/index.html"));
    if (!plik.open(QIODevice::ReadOnly)) {
        state.SkipWithError("the page template is not beside the programs");
        return;
    }
    const QString szablon = QString::fromUtf8(plik.readAll());
    measure(state, 0.5, [&szablon] {
        benchmark::DoNotOptimize(
            orma::pulpit::WypelnijStronePelna(data().baza, szablon, 0, true, true, Clock::Today()));
    });
}

void BM_CalendarFill365(benchmark::State& state)
{
    measure(state, 1.0, [] {
        orma::kalendarz::OpcjeKalendarza o;
        o.tylkoOkragle = false;
        o.dni = 365;
        PlanerRocznic planer;
        orma::kalendarz::OdswiezKalendarz(data().baza, o, Clock::Today(), planer);
        benchmark::DoNotOptimize(planer.items.size());
    });
}

void BM_StartModeWork(benchmark::State& state)
{
    orma::MessageScriptScope script;
    measure(state, 2.0, [] {
        orma::przypomnienia::StanPrzypomnien stan;
        stan.rodzaje = {true, true, true, true};
        stan.tylkoZFlaga = false;
        stan.dni = 7;
        const auto p = orma::przypomnienia::PrzygotujPrzypomnienie(data().baza, stan, Clock::Today());
        benchmark::DoNotOptimize(p.strona.html.size());
    });
}

} // namespace

BENCHMARK(BM_ReferencePersonsWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatisticsKind)->DenseRange(0, 13)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalendarFill365)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartModeWork)->Unit(benchmark::kMillisecond);
