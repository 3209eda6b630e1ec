// The report canvas on generated trees: one-page sections written to PDF, a
// bordered landscape table of many rows written to PDF, and the print
// preview opening a long report and showing its middle page. Each run reports
// the pages, the time per page (a tenth of the size should cost the same per
// page: the layout is linear) and the peak resident size of the process.
// Long reports are written in page ranges on several threads and joined; the
// one-writer run shows what that wins.
// The brief run (CI) takes the small sizes; ORMA_BENCH_FULL=1 adds the full
// ones (10,000 sections, 60,000 rows, 10,000 preview pages).

#include <benchmark/benchmark.h>

#include <QImage>
#include <QTemporaryDir>

#include <chrono>
#include <memory>
#include <sys/resource.h>

#include "reports/ReportDocument.h"
#include "reports/ReportLayout.h"
#include "reports/ReportOutput.h"
#include "reports/ui/PreviewPages.h"
#include "reports/ui/TfrmPreview.h"

namespace {

double peakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

ReportPageTexts texts()
{
    return ReportPageTexts{QStringLiteral("Genealogia rodziny Kowalskich"), QStringLiteral("Autor: Jan Kowalski"),
                           true};
}

// n sections that each fill about one page: a heading, a table of facts and
// justified paragraphs, each section starting on a new page.
std::shared_ptr<ReportDocument> sections(int n)
{
    auto doc = std::make_shared<ReportDocument>();
    const QString text =
        QStringLiteral("Urodził się w Krakowie w rodzinie rzemieślniczej, ukończył szkołę ludową i gimnazjum, po czym "
                       "podjął pracę w warsztacie ojca. W roku 1921 zawarł związek małżeński, z którego urodziło się "
                       "pięcioro dzieci; dwoje z nich zmarło w dzieciństwie. ");
    for (int s = 0; s < n; ++s) {
        if (s > 0)
            doc->PageBreak();
        doc->AddNL(QStringLiteral("Jan Kowalski (%1)").arg(s + 1), 10, 19);
        ReportTable& t = doc->AddTable(4, 2);
        for (int r = 0; r < 4; ++r) {
            ReportDocument::addParagraph(t.cell(r, 0).blocks, QStringLiteral("Pole %1").arg(r), 15, 15);
            ReportDocument::addParagraph(t.cell(r, 1).blocks, QStringLiteral("Wartość %1 osoby %2").arg(r).arg(s), 14,
                                         15);
            t.cell(r, 0).bestWidth = 120;
        }
        for (int p = 0; p < 6; ++p)
            doc->AddNL(text + text + text, 11, 9);
    }
    return doc;
}

std::shared_ptr<ReportDocument> borderedTable(int rows)
{
    auto doc = std::make_shared<ReportDocument>();
    doc->landscape = true;
    ReportTable& t = doc->AddTable(1, 6);
    t.headingRows = 1;
    const char* heads[] = {"Lp.", "Nazwisko", "Imiona", "Urodzenie", "Zgon", "Miejsce"};
    for (int c = 0; c < 6; ++c)
        ReportDocument::addParagraph(t.cell(0, c).blocks, QString::fromUtf8(heads[c]), 15, 1);
    t.rows.reserve(rows + 1);
    for (int r = 1; r <= rows; ++r) {
        ReportDocument::addParagraph(t.cell(r, 0).blocks, QString::number(r), 14, 3);
        ReportDocument::addParagraph(t.cell(r, 1).blocks, QStringLiteral("Kowalski %1").arg(r % 97), 14, 0);
        ReportDocument::addParagraph(t.cell(r, 2).blocks, QStringLiteral("Jan Józef"), 14, 0);
        ReportDocument::addParagraph(t.cell(r, 3).blocks, QStringLiteral("12-03-19%1").arg(r % 90 + 10), 14, 1);
        ReportDocument::addParagraph(t.cell(r, 4).blocks, QStringLiteral("< 1980"), 14, 1);
        ReportDocument::addParagraph(t.cell(r, 5).blocks, QStringLiteral("Kraków, małopolskie"), 14, 0);
    }
    return doc;
}

// parts 0: as the program writes it (one writer for a short report, page
// ranges on the layout threads joined for a long one); else that many parts.
void writePdf(benchmark::State& state, const std::shared_ptr<ReportDocument>& doc, int parts = 0)
{
    QTemporaryDir dir;
    int pages = 0;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const ReportLayout layout(doc, ReportPageSetup::a4(doc->landscape));
        pages = layout.pageCount();
        if (parts == 0)
            parts = ReportPdfPartCount(pages, ReportThreadCount());
        if (!WriteReportPdfInParts(layout, texts(), dir.filePath(QStringLiteral("r.pdf")), parts))
            state.SkipWithError("the PDF was not written");
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["pages"] = pages;
    state.counters["parts"] = parts;
    state.counters["ms_per_page"] = pages ? seconds * 1000 / pages : 0;
    state.counters["peak_MiB"] = peakMiB();
}

void BM_SectionsToPdf(benchmark::State& state)
{
    writePdf(state, sections(static_cast<int>(state.range(0))));
}

// The same through one PDF writer: what the threads win.
void BM_SectionsToPdfOneWriter(benchmark::State& state)
{
    writePdf(state, sections(static_cast<int>(state.range(0))), 1);
}

// The pagination alone, without painting: the share of the layout in the
// figures above.
void BM_SectionsLayoutOnly(benchmark::State& state)
{
    const auto doc = sections(static_cast<int>(state.range(0)));
    int pages = 0;
    for (auto _ : state) {
        const ReportLayout layout(doc, ReportPageSetup::a4(false));
        pages = layout.pageCount();
    }
    state.counters["pages"] = pages;
}

void BM_BorderedTableToPdf(benchmark::State& state)
{
    writePdf(state, borderedTable(static_cast<int>(state.range(0))));
}

// Opening the preview of a long report and showing its middle page.
void BM_PreviewShowsMiddlePage(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const auto doc = sections(n);
    for (auto _ : state) {
        TfrmPreview preview;
        preview.resize(1000, 800);
        preview.UstawDokument(doc);
        preview.show();
        // A section fills one page: the middle section's page, asked for
        // while the rest of the report may still be laid out.
        preview.rvpp->setCurrentPage(n / 2);
        if (preview.rvpp->currentPage() != n / 2)
            state.SkipWithError("the middle page was not shown");
        QImage shot(preview.rvpp->viewport()->size(), QImage::Format_RGB32);
        preview.rvpp->viewport()->render(&shot);
        benchmark::DoNotOptimize(shot.bits());
    }
    state.counters["peak_MiB"] = peakMiB();
}

bool full()
{
    return qEnvironmentVariableIntValue("ORMA_BENCH_FULL") == 1;
}

void sectionSizes(benchmark::internal::Benchmark* b)
{
    b->Arg(1000);
    if (full())
        b->Arg(10000);
}

void rowSizes(benchmark::internal::Benchmark* b)
{
    b->Arg(6000);
    if (full())
        b->Arg(60000);
}

} // namespace

BENCHMARK(BM_SectionsToPdf)->Apply(sectionSizes)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SectionsToPdfOneWriter)->Apply(sectionSizes)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SectionsLayoutOnly)->Apply(sectionSizes)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BorderedTableToPdf)->Apply(rowSizes)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PreviewShowsMiddlePage)->Apply(sectionSizes)->Unit(benchmark::kMillisecond)->Iterations(1);
