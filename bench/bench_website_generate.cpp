// The website of the generated database: every person page, union page and
// picture page of N persons (the persons of the first N ids and their
// unions and media, chosen as one published family), written through the
// batch writer into a fresh folder and moved into place. Each run reports
// the pages, the time per page (10,000 and 100,000 persons should cost about
// the same per page), the whole time and the peak resident size of the
// process. The brief run (CI) takes 2,000 persons; ORMA_BENCH_FULL=1 adds
// 10,000 and 100,000 (the bound: under 45 s and 1.2 GiB for all 100,000).

#include <benchmark/benchmark.h>

#include <QDirIterator>
#include <QTemporaryDir>

#include <chrono>
#include <sys/resource.h>

#include "BenchDatabase.h"
#include "foundation/Globals.h"
#include "model/KVBaza.h"
#include "platform/Folders.h"
#include "reports/ReportCanvas.h"
#include "website/SerwisWWW.h"

namespace {

double peakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

struct Data {
    QTemporaryDir dir;
    KVBaza baza;
    Data()
    {
        orma::bench::generate(baza);
        baza.PlikDanych = dir.filePath(QStringLiteral("dane/rodzina.kv"));
    }
};

Data& data()
{
    static Data d;
    return d;
}

// The first n persons and the unions among them make the published family.
void choose(int n)
{
    KVBaza& baza = data().baza;
    for (int i = 0; i < baza.GetOsobaCount(false); ++i) {
        TDaneOsoby* o = baza.GetOsobaItem(i, false);
        o->SetRareText(TDaneOsoby::PoleGrupa, o->Id <= n ? QStringLiteral("Wybrani") : QString());
    }
    for (int i = 0; i < baza.GetZwiazekCount(false); ++i) {
        TRodzina* z = baza.GetZwiazekItem(i, false);
        z->GRUPA = z->Maz <= n && z->Zona <= n ? QStringLiteral("Wybrani") : QString();
    }
}

int countFiles(const QString& folder)
{
    int n = 0;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++n;
    }
    return n;
}

void BM_GenerateWebsite(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Data& d = data();
    gBaza = &d.baza;
    choose(n);
    gConfigFolder = d.dir.filePath(QStringLiteral("config")) + QLatin1Char('/');
    SrodowiskoSerwisu sr = SrodowiskoSerwisu::Programu();
    // The templates lie beside the programs in bin/, the benchmarks in bench/.
    if (!QFileInfo::exists(sr.folderProgramu + QStringLiteral("HTMLSzablony")))
        sr.folderProgramu = QDir(sr.folderProgramu + QStringLiteral("../bin")).absolutePath() + QLatin1Char('/');
    sr.folderKonfiguracji = gConfigFolder;
    sr.plikDanych = d.baza.PlikDanych;
    sr.folderDomowy = d.dir.filePath(QStringLiteral("home"));
    UstawieniaSerwisuWWW u;
    u.CheckBoxDaneWybranychRodzin = true;
    u.ZaznaczoneRodziny = {QStringLiteral("Wybrani")};
    u.LUComboProfil = 0;
    ReportCanvas canvas;
    int pages = 0;
    double seconds = 0;
    int run = 0;
    for (auto _ : state) {
        u.WWWKat = d.dir.filePath(QStringLiteral("www%1").arg(++run));
        SerwisWWW website(d.baza, canvas, u, sr);
        if (website.Sprawdz().stan != PrzygotowanieSerwisu::Gotowe) {
            state.SkipWithError("the folder or the templates were refused");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        if (!website.GenerujStrony({}, {}))
            state.SkipWithError(website.Blad.toStdString().c_str());
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        pages = static_cast<int>(website.Pliki().size());
        state.PauseTiming();
        if (countFiles(u.WWWKat) < pages)
            state.SkipWithError("files are missing");
        QDir(u.WWWKat).removeRecursively();
        state.ResumeTiming();
    }
    state.counters["files"] = pages;
    state.counters["ms_per_file"] = pages > 0 ? seconds * 1000 / pages : 0;
    state.counters["seconds"] = seconds;
    state.counters["peak_MiB"] = peakMiB();
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(2000);
    if (qEnvironmentVariableIntValue("ORMA_BENCH_FULL") == 1) {
        b->Arg(10000);
        b->Arg(100000);
    }
}

} // namespace

BENCHMARK(BM_GenerateWebsite)->Apply(sizes)->Unit(benchmark::kMillisecond)->Iterations(1);
