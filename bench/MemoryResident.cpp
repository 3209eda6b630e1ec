// Run by hand: build/bench/orma_bench_memory (see bench/CMakeLists.txt).
// The memory a user sees: the resident size of a fresh process that opens the
// generated family file of 100,000 persons (BenchDatabase.h) through the data
// module, and of one that imports the same persons from a GEDCOM file the
// export wrote of that database. Each step runs in a child process of its own
// so that neither the generation nor an earlier step counts; the counters are
// the child's peak (VmHWM) and settled (VmRSS, with the database still open)
// resident sizes in MB. The time is the child's whole run.

#include "ProcessStatus.h"
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

#include "BenchDatabase.h"
#include "datafile/TDM.h"
#include "foundation/Globals.h"
#include "foundation/UstawieniaGlobalne.h"
#include "gedcom/GedcomExport.h"
#include "gedcom/GedcomImport.h"
#include "gedcom/_Gedcom.h"
#include "model/KVBaza.h"

namespace {

using orma::bench::statusKb;

struct ChildResult
{
    bool ok = false;
    long peakKb = 0;
    long residentKb = 0;
};

// Runs `work` in a forked child; its peak and resident sizes are taken right
// after `work` returns true, with what it built still alive.
ChildResult inChild(const std::function<bool()>& work)
{
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    const pid_t pid = fork();
    if (pid < 0)
        return {};
    if (pid == 0) {
        close(fds[0]);
        long out[3] = {0, 0, 0};
        if (work()) {
            out[0] = 1;
            out[1] = statusKb("VmHWM");
            out[2] = statusKb("VmRSS");
        }
        [[maybe_unused]] const ssize_t w = write(fds[1], out, sizeof out);
        _exit(0); // what the child built is left to the system, as a closing program would
    }
    close(fds[1]);
    long in[3] = {0, 0, 0};
    const bool read = ::read(fds[0], in, sizeof in) == static_cast<ssize_t>(sizeof in);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return {read && in[0] == 1, in[1], in[2]};
}

// The family file, written once by a child so that this process stays small,
// and the GEDCOM file of the same database, exported by another child from
// that file when first asked for.
struct Files
{
    Files()
    {
        UstawieniaGlobalne::UkryjOknoWczytywania = true;
        kv = dir.filePath(QStringLiteral("rodzina.kv"));
        ok = inChild([this] {
                 KVBaza baza;
                 gBaza = &baza;
                 orma::bench::generate(baza);
                 return DataModule().ZapiszBaze(baza, kv, false, false, false);
             }).ok;
    }
    bool ExportGedcom()
    {
        if (!ged.isEmpty())
            return true;
        const QString path = dir.filePath(QStringLiteral("rodzina.ged"));
        const bool exported = ok && inChild([this, &path] {
                                        KVBaza baza;
                                        gBaza = &baza;
                                        if (!DataModule().WczytajBaze(baza, kv, true))
                                            return false;
                                        GedcomExportOptions opt;
                                        opt.KopiowaniePlikow = 0;
                                        opt.FiltrMultimediow = 0;
                                        opt.PlikGedcom = path;
                                        GedcomExport ex(baza, opt);
                                        ex.WriteAll();
                                        return ex.Save(path);
                                    }).ok;
        if (exported)
            ged = path;
        return exported;
    }
    QTemporaryDir dir;
    QString kv;
    QString ged;
    bool ok = false;
};

Files& files()
{
    static Files f;
    return f;
}

void report(benchmark::State& state, const ChildResult& r)
{
    state.counters["peak_MB"] = double(r.peakKb) / 1024;
    state.counters["settled_MB"] = double(r.residentKb) / 1024;
}

void BM_OpenFileResident(benchmark::State& state)
{
    const Files& f = files();
    if (!f.ok) {
        state.SkipWithError("the family file could not be written");
        return;
    }
    ChildResult r;
    for (auto _ : state) {
        r = inChild([&f] {
            auto baza = std::make_unique<KVBaza>();
            gBaza = baza.get();
            const bool ok = DataModule().WczytajBaze(*baza, f.kv, true);
            baza.release(); // still open when measured; the child exits without freeing
            return ok;
        });
        if (!r.ok) {
            state.SkipWithError("the family file could not be opened");
            return;
        }
    }
    report(state, r);
}

void BM_ImportGedcomResident(benchmark::State& state)
{
    Files& f = files();
    if (!f.ExportGedcom()) {
        state.SkipWithError("the GEDCOM file could not be written");
        return;
    }
    ChildResult r;
    for (auto _ : state) {
        r = inChild([&f] {
            auto baza = std::make_unique<KVBaza>();
            gBaza = baza.get();
            _Gedcom gedcom;
            const bool ok = importGedcomFile(gedcom, *baza, f.ged, false, {}).Ok;
            baza.release();
            return ok;
        });
        if (!r.ok) {
            state.SkipWithError("the GEDCOM file could not be imported");
            return;
        }
    }
    report(state, r);
}

} // namespace

BENCHMARK(BM_OpenFileResident)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ImportGedcomResident)->Unit(benchmark::kMillisecond)->Iterations(1);
