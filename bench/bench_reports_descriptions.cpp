// The detailed person descriptions on the generated database: composing the
// descriptions of N persons on the report canvas, and writing them to PDF.
// One person in twenty has a real picture file as its default picture. Each
// run reports the time per person (1,000 and 10,000 should cost about the
// same per person), the pages and the peak resident size of the process.
// The brief run (CI) takes 1,000 persons; ORMA_BENCH_FULL=1 adds 10,000.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QTemporaryDir>

#include <chrono>
#include <sys/resource.h>

#include "BenchDatabase.h"
#include "foundation/Globals.h"
#include "model/KVBaza.h"
#include "reports/ReportCanvas.h"
#include "reports/ReportLayout.h"
#include "reports/ReportOutput.h"

namespace {

double peakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

struct Data
{
    QTemporaryDir dir;
    KVBaza baza;
    Data()
    {
        orma::bench::generate(baza);
        QImage photo(1200, 900, QImage::Format_RGB32);
        photo.fill(Qt::darkCyan);
        const QString path = dir.filePath(QStringLiteral("portret.jpg"));
        photo.save(path, "JPEG", 85);
        int nextId = 900001;
        for (int i = 0; i < baza.GetOsobaCount(false); i += 20) {
            TDaneOsoby* o = baza.GetOsobaItem(i, false);
            auto* z = new TZdjecie;
            z->ID = nextId++;
            z->Plik = path;
            z->Nazwa = QStringLiteral("Portret");
            z->Prywatne = 10;
            baza.AddZdjecie(z);
            o->Zdjecia.append(z->ID);
            o->IdZdjecieDomyslne = z->ID;
        }
    }
};

Data& data()
{
    static Data d;
    return d;
}

void compose(ReportCanvas& canvas, int n)
{
    KVBaza& baza = data().baza;
    canvas.RozpocznijRaport(gBaza, false);
    for (int i = 0; i < n; ++i)
        canvas.OpisSzczegolowyOsoby(baza.GetOsobaItem(i, false), i > 0);
    canvas.ZakonczRaport();
}

void BM_DescribePersons(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    gBaza = &data().baza;
    ReportCanvas canvas;
    FiltrDanych profil;
    applyFiltrPreset(profil, 0, false);
    canvas.UstawProfil(profil);
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        compose(canvas, n);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["ms_per_person"] = seconds * 1000 / n;
    state.counters["blocks"] = static_cast<double>(canvas.RVR->blocks.size());
    state.counters["peak_MiB"] = peakMiB();
}

void BM_DescribePersonsToPdf(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    gBaza = &data().baza;
    ReportCanvas canvas;
    FiltrDanych profil;
    applyFiltrPreset(profil, 0, false);
    canvas.UstawProfil(profil);
    int pages = 0;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        compose(canvas, n);
        const ReportLayout layout(canvas.RVR, ReportPageSetup::a4(false));
        if (!WriteReportPdf(layout, ReportCanvas::pageTexts(), data().dir.filePath(QStringLiteral("opisy.pdf"))))
            state.SkipWithError("the PDF was not written");
        pages = layout.pageCount();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["pages"] = pages;
    state.counters["ms_per_person"] = seconds * 1000 / n;
    state.counters["peak_MiB"] = peakMiB();
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(1000);
    if (qEnvironmentVariableIntValue("ORMA_BENCH_FULL") == 1)
        b->Arg(10000);
}

} // namespace

BENCHMARK(BM_DescribePersons)->Apply(sizes)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DescribePersonsToPdf)->Apply(sizes)->Unit(benchmark::kMillisecond)->Iterations(1);
