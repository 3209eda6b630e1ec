// The website of the generated database: every person page, union page and
// picture page of N persons (the persons of the first N ids and their
// unions and media, chosen as one published family, with the tree pages of
// their views, the family history, group photos, sources and the indexes), written through the
// batch writer into a fresh folder and moved into place. Each run reports
// the pages, the time per page (10,000 and 100,000 persons should cost about
// the same per page), the whole time, the resident size when the run starts
// (the database and the program) and the peak resident size during the run
// (the peak is reset after the database is made). The brief run (CI) takes 2,000 persons; ORMA_BENCH_FULL=1 adds
// 10,000 and 100,000 (the bound: under 45 s and 1.0 GiB for all 100,000; the largest HTML file is reported, at most 10 MB).
//
// BM_WriteSameFiles is the reference, measured on the same disk in the same
// run: files of the same names and sizes as the site just generated, through
// the run's own file writer into a staging folder and moved into place, with
// no page composed. The website's time less the reference's is what composing
// the pages costs.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QProcess>
#include <QHash>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <atomic>
#include <cstdio>
#include <thread>
#include <malloc.h>
#include <unistd.h>

#include "BenchDatabase.h"
#include "BenchGedcom.h"
#include "BenchRoyal92.h"
#include "ProcessStatus.h"
#include "gedcom/GedcomImport.h"
#include "gedcom/_Gedcom.h"
#include "foundation/Globals.h"
#include "model/IndeksPoId.h"
#include "model/KVBaza.h"
#include "model/TWidok.h"
#include "model/TZdarzenie.h"
#include "model/ZG_Zdjecie.h"
#include "platform/Folders.h"
#include "reports/ReportCanvas.h"
#include "website/PlikiSerwisu.h"
#include "website/SerwisWWW.h"

namespace {

// A line of /proc/self/status in MiB ("VmRSS", "VmHWM").
double statusMiB(const char* key)
{
    return std::max(0L, orma::bench::statusKb(key)) / 1024.0;
}

// The peak resident size from now on: the generator's own peak (it builds
// the database with working lists of its own) would otherwise hide the run's.
void resetPeak()
{
    malloc_trim(0);
    orma::bench::resetPeakResident();
}

struct Data
{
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

// The first n persons and the unions among them make the published family,
// with the tree views of those persons, the family history and the share of
// the group photos that the persons are of all.
void choose(int n)
{
    KVBaza& baza = data().baza;
    const QString wybrani = QStringLiteral("Wybrani");
    for (int i = 0; i < baza.GetOsobaCount(false); ++i) {
        TDaneOsoby* o = baza.GetOsobaItem(i, false);
        o->SetRareText(TDaneOsoby::PoleGrupa, o->Id <= n ? wybrani : QString());
    }
    for (int i = 0; i < baza.GetZwiazekCount(false); ++i) {
        TRodzina* z = baza.GetZwiazekItem(i, false);
        z->GRUPA = z->Maz <= n && z->Zona <= n ? wybrani : QString();
    }
    for (const auto& w : baza.Widoki)
        w->Rodzina = w->cIdOsoby <= n ? wybrani : QString();
    // The history's events by id, found once: a search of the list for each
    // was half of this benchmark program's time at 100,000 persons.
    const auto zdarzenia = IndeksPoId<TZdarzenie*>::Rekordow(baza.Zdarzenia, [](const TZdarzenie& e) { return e.ID; });
    for (int id : baza.Historia)
        if (TZdarzenie* e = zdarzenia.Pierwszy(id))
            e->Rodzina = wybrani;
    const qsizetype zdjecia = (baza.ZdjeciaGrupowe.Count() * n + orma::bench::OsobyCount - 1) / orma::bench::OsobyCount;
    for (qsizetype i = 0; i < baza.ZdjeciaGrupowe.Count(); ++i)
        baza.ZdjeciaGrupowe.At(i)->Rodzina = i < zdjecia ? wybrani : QString();
}

// The site's files (name inside the folder, size), kept by persons for the
// reference run of the same size.
struct SiteFile
{
    QString name;
    qint64 size;
};

QHash<int, std::vector<SiteFile>>& sites()
{
    static QHash<int, std::vector<SiteFile>> s;
    return s;
}

std::vector<SiteFile> listFiles(const QString& folder)
{
    std::vector<SiteFile> files;
    const QDir root(folder);
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        files.push_back({root.relativeFilePath(it.filePath()), it.fileInfo().size()});
    }
    return files;
}

// The generated family's run environment: the templates lie beside the
// programs in bin/, the benchmarks in bench/.
SrodowiskoSerwisu environment()
{
    Data& d = data();
    gBaza = &d.baza;
    gConfigFolder = d.dir.filePath(QStringLiteral("config")) + QLatin1Char('/');
    SrodowiskoSerwisu sr = SrodowiskoSerwisu::Programu();
    if (!QFileInfo::exists(sr.folderProgramu + QStringLiteral("HTMLSzablony")))
        sr.folderProgramu = QDir(sr.folderProgramu + QStringLiteral("../bin")).absolutePath() + QLatin1Char('/');
    sr.folderKonfiguracji = gConfigFolder;
    sr.plikDanych = d.baza.PlikDanych;
    sr.folderDomowy = d.dir.filePath(QStringLiteral("home"));
    return sr;
}

// Every option on, the published family only, the default public profile.
UstawieniaSerwisuWWW familySettings()
{
    UstawieniaSerwisuWWW u;
    u.TylkoWybraneRodziny = true;
    u.ZaznaczoneRodziny = {QStringLiteral("Wybrani")};
    u.ProfilDanych = 0;
    return u;
}

void BM_GenerateWebsite(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Data& d = data();
    choose(n);
    // What the process holds before the run (the database and the program),
    // and the peak of the run itself on top of it.
    resetPeak();
    const double startMiB = statusMiB("VmRSS");
    const SrodowiskoSerwisu sr = environment();
    UstawieniaSerwisuWWW u = familySettings();
    ReportCanvas canvas;
    int pages = 0;
    double seconds = 0;
    qint64 largest = 0;
    int run = 0;
    for (auto _ : state) {
        u.FolderSerwisu = d.dir.filePath(QStringLiteral("www%1").arg(++run));
        SerwisWWW website(d.baza, canvas, u, sr);
        if (website.Sprawdz().stan != PrzygotowanieSerwisu::Gotowe) {
            state.SkipWithError("the folder or the templates were refused");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        // ORMA_BENCH_STAGES=1: every 100 ms the step of the bar, the
        // resident size and the heap in use, to see which step makes the peak.
        const bool etapy = qEnvironmentVariableIntValue("ORMA_BENCH_STAGES") != 0;
        std::atomic<int> etap{-1};
        std::atomic<bool> koniec{false};
        std::thread probki;
        if (etapy)
            probki = std::thread([&] {
                while (!koniec) {
                    const struct mallinfo2 m = mallinfo2();
                    std::fprintf(stderr, "stage %4d %7.2f s rss %7.1f MiB heap %7.1f MiB\n", etap.load(),
                                 std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                                 statusMiB("VmRSS"), double(m.uordblks + m.hblkhd) / 1048576.0);
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                }
            });
        const auto postep = [&](int pozycja) { etap = pozycja; };
        if (!website.GenerujStrony(etapy ? std::function<void(int)>(postep) : std::function<void(int)>(), {}))
            state.SkipWithError(website.Blad.toStdString().c_str());
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (etapy) {
            koniec = true;
            probki.join();
            std::fprintf(stderr, "stage done %7.2f s rss %7.1f MiB peak %7.1f MiB\n", seconds, statusMiB("VmRSS"),
                         statusMiB("VmHWM"));
        }
        pages = static_cast<int>(website.Pliki().size());
        state.PauseTiming();
        std::vector<SiteFile> files = listFiles(u.FolderSerwisu);
        if (static_cast<int>(files.size()) < pages)
            state.SkipWithError("files are missing");
        largest = 0;
        for (const SiteFile& f : files)
            if (f.name.endsWith(QLatin1String(".html")))
                largest = std::max(largest, f.size);
        sites()[n] = std::move(files);
        // ORMA_BENCH_KEEP=<folder>: the site is kept there (to compare two builds' sites).
        const QString zachowaj = qEnvironmentVariable("ORMA_BENCH_KEEP");
        if (zachowaj.isEmpty() || !QDir().rename(u.FolderSerwisu, zachowaj))
            QDir(u.FolderSerwisu).removeRecursively();
        state.ResumeTiming();
    }
    state.counters["files"] = pages;
    state.counters["ms_per_file"] = pages > 0 ? seconds * 1000 / pages : 0;
    state.counters["seconds"] = seconds;
    state.counters["start_MiB"] = startMiB;
    state.counters["peak_MiB"] = statusMiB("VmHWM");
    state.counters["largest_html_MB"] = static_cast<double>(largest) / 1e6;
}

// The rows of the index pages in a site: the person, first-name,
// chronological and multimedia indexes (indeksy/) and the union index.
qint64 indexEntries(const QString& folder)
{
    qint64 rows = 0;
    const QDir root(folder);
    QDirIterator it(folder, {QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString name = root.relativeFilePath(it.next());
        if (!name.startsWith(QLatin1String("indeksy/")) && !name.startsWith(QLatin1String("indeks_zw")))
            continue;
        QFile f(it.filePath());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray page = f.readAll();
        rows += page.count("class=\"WierszParzysty\"") + page.count("class=\"WierszNieParzysty\"");
    }
    return rows;
}

// The index step alone: the person, union, chronological and multimedia
// indexes of the same family, in a run whose other pages are off. The step is
// timed from the progress the generator reports: it starts at 50 and the
// pages after the indexes start at 500. Its time per entry (a row of an
// index page) should not grow with the family (10,000 within 1.3 times
// 100,000); per person the union index alone would seem to grow, since the
// unions whose both spouses are among the first n persons grow faster than n.
void BM_GenerateIndexes(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Data& d = data();
    choose(n);
    const SrodowiskoSerwisu sr = environment();
    UstawieniaSerwisuWWW u = familySettings();
    u.Kontakt = false;
    u.Drzewa = false;
    u.KartyGrobow = false;
    u.HistoriaRodziny = false;
    u.ZdjeciaGrupowe = false;
    u.Zrodla = false;
    u.Monografie = false;
    u.IndeksMiejsc = false;
    u.Rocznice = false;
    u.Statystyka = false;
    ReportCanvas canvas;
    double seconds = 0;
    qint64 entries = 0;
    int run = 0;
    for (auto _ : state) {
        u.FolderSerwisu = d.dir.filePath(QStringLiteral("idx%1").arg(++run));
        SerwisWWW website(d.baza, canvas, u, sr);
        if (website.Sprawdz().stan != PrzygotowanieSerwisu::Gotowe) {
            state.SkipWithError("the folder or the templates were refused");
            return;
        }
        std::chrono::steady_clock::time_point start;
        std::chrono::steady_clock::time_point end;
        bool started = false;
        bool ended = false;
        const auto progress = [&](int position) {
            if (!started && position >= 50) {
                start = std::chrono::steady_clock::now();
                started = true;
            }
            if (!ended && position >= 500) {
                end = std::chrono::steady_clock::now();
                ended = true;
            }
        };
        if (!website.GenerujStrony(progress, {}))
            state.SkipWithError(website.Blad.toStdString().c_str());
        if (!started || !ended)
            state.SkipWithError("the index step was not reported");
        seconds = std::chrono::duration<double>(end - start).count();
        state.PauseTiming();
        entries = indexEntries(u.FolderSerwisu);
        QDir(u.FolderSerwisu).removeRecursively();
        state.ResumeTiming();
    }
    state.counters["index_seconds"] = seconds;
    state.counters["entries"] = static_cast<double>(entries);
    state.counters["us_per_entry"] = entries > 0 ? seconds * 1e6 / static_cast<double>(entries) : 0;
    state.counters["us_per_person"] = seconds * 1e6 / n;
}

// The same names and sizes, written as the generator writes its files:
// through the run's file writer (its writing threads, batches into a staging
// folder, then the move into place), with no page composed.
void BM_WriteSameFiles(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const std::vector<SiteFile>& files = sites().value(n);
    if (files.empty()) {
        state.SkipWithError("the website of this size was not generated first");
        return;
    }
    QTemporaryDir dir;
    double seconds = 0;
    int run = 0;
    for (auto _ : state) {
        const QString site = dir.filePath(QStringLiteral("www%1").arg(++run));
        const auto start = std::chrono::steady_clock::now();
        PlikiSerwisu pliki(site);
        bool ok = pliki.Rozpocznij();
        for (size_t i = 0; ok && i < files.size(); ++i) {
            if (files[i].name == PlikiSerwisu::NazwaListy())
                continue; // the writer makes its list itself
            ok = pliki.Zapisz(files[i].name, QByteArray(files[i].size, 'x'));
        }
        ok = ok && pliki.Zatwierdz();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!ok)
            state.SkipWithError(pliki.Blad().toStdString().c_str());
        state.PauseTiming();
        QDir(site).removeRecursively();
        state.ResumeTiming();
    }
    state.counters["files"] = static_cast<double>(files.size());
    state.counters["ms_per_file"] = seconds * 1000 / static_cast<double>(files.size());
    state.counters["seconds"] = seconds;
}

// royal92.ged's whole site (every option, the default public profile), with
// one saved view of Queen Victoria's descendants for the tree pages.
void BM_GenerateWebsiteRoyal92(benchmark::State& state)
{
    static QTemporaryDir dir;
    static KVBaza baza;
    static bool gotowa = false;
    if (!gotowa) {
        if (!orma::bench::LoadRoyal92WithVictoriasView(baza)) {
            state.SkipWithError("royal92.ged could not be read");
            return;
        }
        baza.PlikDanych = dir.filePath(QStringLiteral("dane/royal92.kv"));
        gotowa = true;
    }
    gBaza = &baza;
    gConfigFolder = dir.filePath(QStringLiteral("config")) + QLatin1Char('/');
    SrodowiskoSerwisu sr = SrodowiskoSerwisu::Programu();
    if (!QFileInfo::exists(sr.folderProgramu + QStringLiteral("HTMLSzablony")))
        sr.folderProgramu = QDir(sr.folderProgramu + QStringLiteral("../bin")).absolutePath() + QLatin1Char('/');
    sr.folderKonfiguracji = gConfigFolder;
    sr.plikDanych = baza.PlikDanych;
    sr.folderDomowy = dir.filePath(QStringLiteral("home"));
    UstawieniaSerwisuWWW u;
    u.ProfilDanych = 0;
    ReportCanvas canvas;
    int pages = 0;
    qint64 bytes = 0;
    double seconds = 0;
    int run = 0;
    for (auto _ : state) {
        u.FolderSerwisu = dir.filePath(QStringLiteral("www%1").arg(++run));
        SerwisWWW website(baza, canvas, u, sr);
        const auto start = std::chrono::steady_clock::now();
        if (!website.GenerujStrony({}, {}))
            state.SkipWithError(website.Blad.toStdString().c_str());
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        pages = 0;
        bytes = 0;
        for (const SiteFile& f : listFiles(u.FolderSerwisu)) {
            pages += f.name.endsWith(QLatin1String(".html")) ? 1 : 0;
            bytes += f.size;
        }
        QDir(u.FolderSerwisu).removeRecursively();
        state.ResumeTiming();
    }
    state.counters["pages"] = pages;
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["seconds"] = seconds;
}

// royal92's site as a user waits for it: a whole process (orma_bench_tool
// website) that starts Ormadesk with royal92's family file, writes the site
// of every option and ends. The file is written once, before the first run.
// Besides the wall time of the process, the steps the process reports: what
// passes before its main reaches the start, the start with the open, the
// run and the close; the rest of the wall time is the process's loading and
// its exit after main.
void BM_WebsiteRoyal92WholeProcess(benchmark::State& state)
{
    static QTemporaryDir dir;
    const QString tool = QCoreApplication::applicationDirPath() + QStringLiteral("/orma_bench_tool");
    const QString file = dir.filePath(QStringLiteral("royal92.kv"));
    if (!QFileInfo::exists(file)) {
        QProcess write;
        write.start(tool, {QStringLiteral("write-royal92-file"), file});
        if (!write.waitForFinished(120000) || write.exitCode() != 0 || !QFileInfo::exists(file)) {
            state.SkipWithError("royal92's family file could not be written");
            return;
        }
    }
    QHash<QString, double> steps;
    double seconds = 0;
    for (auto _ : state) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        // The site goes into a folder of the benchmark's, removed once the
        // time is taken: the tool would otherwise remove it before it ends,
        // which is no part of what the user waits for.
        const QTemporaryDir site;
        const auto start = std::chrono::steady_clock::now();
        p.start(tool, {QStringLiteral("website"), file, site.filePath(QStringLiteral("www"))});
        const bool finished = p.waitForFinished(120000);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        if (!finished || p.exitCode() != 0) {
            state.SkipWithError(("the website process failed: " + p.readAllStandardError().toStdString()).c_str());
            return;
        }
        steps.clear();
        for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> parts = line.trimmed().split(' ');
            if (parts.size() == 2)
                steps.insert(QString::fromLatin1(parts[0]), parts[1].toDouble());
        }
    }
    state.counters["seconds"] = seconds;
    double inside = 0;
    for (auto it = steps.cbegin(); it != steps.cend(); ++it) {
        state.counters[it.key().toStdString()] = it.value();
        if (it.key().endsWith(QLatin1String("_ms")))
            inside += it.value();
    }
    state.counters["after_main_ms"] = seconds * 1000 - inside;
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
BENCHMARK(BM_GenerateIndexes)->Apply(sizes)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_WriteSameFiles)->Apply(sizes)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_GenerateWebsiteRoyal92)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_WebsiteRoyal92WholeProcess)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
