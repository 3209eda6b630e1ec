// GEDCOM exchange: importing real files (royal92.ged, pres2020.ged) and a
// generated file of 100,000 persons into an empty database (the logic alone:
// bench_shell_import imports through the program's windows, with the pass
// after the import), and exporting the same databases again. Each reports
// persons per second.

#include <benchmark/benchmark.h>

#include <QString>
#include <QTemporaryDir>

#include <memory>

#include "BenchGedcom.h"
#include "gedcom/GedcomExport.h"
#include "gedcom/GedcomImport.h"
#include "gedcom/_Gedcom.h"
#include "model/KVBaza.h"

namespace {

using orma::bench::GedcomFile;
using orma::bench::gedcomPath;

// Reads, parses and converts one file into a fresh database.
std::unique_ptr<KVBaza> importFile(const QString& path)
{
    auto baza = std::make_unique<KVBaza>();
    _Gedcom gedcom;
    const GedcomImportRun run = importGedcomFile(gedcom, *baza, path, false, {});
    if (!run.Ok)
        return nullptr;
    return baza;
}

// The database is freed inside the clock, as an import into a new file
// replaces the open one.
void BM_Import(benchmark::State& state, GedcomFile which)
{
    const QString path = gedcomPath(which);
    int persons = 0;
    for (auto _ : state) {
        auto baza = importFile(path);
        if (!baza) {
            state.SkipWithError("the GEDCOM file could not be imported");
            return;
        }
        persons = baza->GetOsobaCount(false);
    }
    state.counters["persons"] = persons;
    state.counters["persons_per_second"] =
        benchmark::Counter(double(persons), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Export(benchmark::State& state, GedcomFile which)
{
    auto baza = importFile(gedcomPath(which));
    if (!baza) {
        state.SkipWithError("the GEDCOM file could not be imported");
        return;
    }
    QTemporaryDir dir;
    GedcomExportOptions opt;
    opt.KopiowaniePlikow = 0;
    opt.FiltrMultimediow = 0;
    opt.PlikGedcom = dir.filePath(QStringLiteral("export.ged"));
    for (auto _ : state) {
        GedcomExport ex(*baza, opt);
        ex.WriteAll();
        if (!ex.Save(opt.PlikGedcom)) {
            state.SkipWithError("the GEDCOM file could not be written");
            return;
        }
    }
    const int persons = baza->GetOsobaCount(false);
    state.counters["persons"] = persons;
    state.counters["persons_per_second"] =
        benchmark::Counter(double(persons), benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

BENCHMARK_CAPTURE(BM_Import, royal92, GedcomFile::Royal92)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Import, pres2020, GedcomFile::Pres2020)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Import, generated, GedcomFile::Generated)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Export, royal92, GedcomFile::Royal92)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Export, pres2020, GedcomFile::Pres2020)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Export, generated, GedcomFile::Generated)->Unit(benchmark::kMillisecond);
