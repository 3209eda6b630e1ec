// The union list and the duplicate search on the generated database: the
// union list's rows and report tree, the report as PDF and the CSV file;
// the duplicate search over every person. The brief run (CI) takes 4,000
// unions; ORMA_BENCH_FULL=1 takes all 40,000.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <chrono>
#include <sys/resource.h>

#include "BenchDatabase.h"
#include "datafile/FiltrDanych.h"
#include "datafile/RaportWydruk.h"
#include "foundation/DuplicatItem.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "reports/RaportListaZwiazkow.h"
#include "reports/RaportyDanych.h"
#include "reports/ReportCanvas.h"
#include "reports/ReportLayout.h"
#include "reports/ReportOutput.h"

namespace {

// Linux gives ru_maxrss in KiB, so 512000 becomes 500 MiB. It is the high-water mark of the whole
// process and never falls: a benchmark's figure includes the database and whatever earlier
// benchmarks needed.
double peakMiB()
{
    // Zeroed first, so a failed call would report 0 rather than garbage.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

struct Data
{
    QTemporaryDir dir;
    KVBaza baza;
    // Leaves gBaza alone; visible() and the duplicate search set it themselves.
    Data() { orma::bench::generate(baza); }
};

Data& data()
{
    static Data d;
    return d;
}

// The first n unions pass the unions tab's filter.
void visible(int n)
{
    KVBaza& baza = data().baza;
    gBaza = &baza;
    // Writes the flag on both sides of the limit, so a run does not inherit the selection of an
    // earlier one. With n = 4000, indexes 0 to 3999 are shown and those from 4000 on hidden; an n
    // above the count shows all.
    for (int i = 0; i < baza.GetZwiazekCount(false); ++i)
        baza.GetZwiazekItem(i, false)->Widoczny = i < n;
}

// Builds the rows from the database, then puts them on the canvas between the opening and closing
// calls. Call visible() first: it chooses the unions and sets the gBaza used here.
void compose(ReportCanvas& canvas, const OpcjeListyZwiazkow& o)
{
    const ListaZwiazkowWidok widok = RaportListaZwiazkowLogika::BudujWiersze(data().baza, o);
    RaportWydruk opis;
    opis.SetTytul(QStringLiteral("Lista związków"));
    opis.KolorWiersza = 0xF2F2F2;
    opis.PokazListeZwiazkow = opis.PokazDzieci = opis.DodajInfoOZwiazku = true;
    canvas.RozpocznijRaport(gBaza, true);
    canvas.RaportListaZwiazkow(opis, widok, true);
    canvas.ZakonczRaport();
}

void BM_UnionListRows(benchmark::State& state)
{
    visible(static_cast<int>(state.range(0)));
    // One canvas serves the whole run and is created outside the timing.
    ReportCanvas canvas;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        compose(canvas, OpcjeListyZwiazkow());
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["s"] = seconds;
    state.counters["peak_MiB"] = peakMiB();
}

void BM_UnionListPdf(benchmark::State& state)
{
    visible(static_cast<int>(state.range(0)));
    ReportCanvas canvas;
    int pages = 0;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        compose(canvas, OpcjeListyZwiazkow());
        // The argument true means landscape. The layout reads the document that compose() has just
        // finished on the canvas, so it has to come after it.
        const ReportLayout layout(canvas.RVR, ReportPageSetup::a4(true));
        if (!WriteReportPdf(layout, ReportCanvas::pageTexts(), data().dir.filePath(QStringLiteral("zwiazki.pdf"))))
            state.SkipWithError("the PDF was not written");
        // The page count is read before the clock stops, so it falls within the measured time.
        pages = layout.pageCount();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["pages"] = pages;
    state.counters["s"] = seconds;
    state.counters["peak_MiB"] = peakMiB();
}

void BM_UnionListCsv(benchmark::State& state)
{
    visible(static_cast<int>(state.range(0)));
    // Lives until the function returns, so it spans every export in the loop.
    orma::MessageScriptScope script;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // SkipWithError marks the run as failed but does not leave the loop body, so the time is
        // still taken.
        if (!RaportListaZwiazkowLogika::EksportujCSV(data().baza, OpcjeListyZwiazkow(),
                                                     data().dir.filePath(QStringLiteral("zwiazki.csv"))))
            state.SkipWithError("the CSV file was not written");
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["s"] = seconds;
    state.counters["peak_MiB"] = peakMiB();
}

void BM_DuplicateSearch(benchmark::State& state)
{
    // Also builds the database if this benchmark runs alone, keeping the generation out of the
    // timing.
    gBaza = &data().baza;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        SzukajDuplikatow(data().baza, OpcjeDuplikatow());
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["s"] = seconds;
    // The search leaves its result in the global DuplicatItems, which is read once the loop is
    // over.
    state.counters["entries"] = static_cast<double>(DuplicatItems.size());
}

// Runs while the benchmarks are being registered, before main, so the variable must be set when
// the process starts. Unset or non-numeric text reads as 0 and gives 4000.
void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(qEnvironmentVariableIntValue("ORMA_BENCH_FULL") == 1 ? orma::bench::ZwiazkiCount : 4000);
}

} // namespace

BENCHMARK(BM_UnionListRows)->Apply(sizes)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_UnionListPdf)->Apply(sizes)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_UnionListCsv)->Apply(sizes)->Unit(benchmark::kMillisecond)->Iterations(1);
// Takes no size, since the search is given the whole database and no union limit.
BENCHMARK(BM_DuplicateSearch)->Unit(benchmark::kMillisecond)->Iterations(1);
