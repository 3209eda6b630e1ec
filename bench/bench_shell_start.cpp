// Starting Ormadesk with a family file of 100,000 persons: the main window is
// made (settings, column sets, sort settings), shown, and its deferred start
// opens the file given on the command line (with the loading window and the
// derived data), until the window is visible with the file in its caption.
// And the fixed cost of one process of the program, as a job run from a
// script pays it: the bare start and exit, and the start with royal92's
// family file, the person list's CSV file and the exit.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <vector>

#include "BenchFamilyFile.h"
#include "ProgramStart.h"
#include "model/KVBaza.h"

namespace {

void BM_StartAndOpen(benchmark::State& state)
{
    const QString& file = orma::bench::FamilyFile();
    if (file.isEmpty()) {
        state.SkipWithError("the family file could not be written");
        return;
    }
    const orma::bench::ProgramStart program(file);
    int persons = 0;
    for (auto _ : state) {
        auto window = program.Start();
        if (!window) {
            state.SkipWithError("the file was not opened");
            return;
        }
        persons = ProgramDatabase().GetOsobaCount(false);
        // Closing the program is the user's next step, not part of this one.
        state.PauseTiming();
        orma::bench::ProgramStart::Close(std::move(window));
        state.ResumeTiming();
    }
    state.counters["persons"] = persons;
}

const QString& helper()
{
    static const QString tool = QCoreApplication::applicationDirPath() + QStringLiteral("/orma_bench_tool");
    return tool;
}

// Runs the helper with these arguments once per iteration, each a whole
// process timed from its start to its end; reports the median besides the
// mean, which one slow start on a shared machine would move.
void wholeProcess(benchmark::State& state, const QStringList& arguments)
{
    std::vector<double> ms;
    for (auto _ : state) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        const auto start = std::chrono::steady_clock::now();
        p.start(helper(), arguments);
        const bool finished = p.waitForFinished(60000);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        if (!finished || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            state.SkipWithError(("the process failed: " + p.readAllStandardError().toStdString()).c_str());
            return;
        }
        ms.push_back(seconds * 1000);
    }
    std::sort(ms.begin(), ms.end());
    if (!ms.empty())
        state.counters["median_ms"] = ms[ms.size() / 2];
}

// The process's libraries loaded and relocated, the application made, the
// end: what every run of the program pays before it does anything.
void BM_ProcessStartAndExit(benchmark::State& state)
{
    wholeProcess(state, {QStringLiteral("start-exit"), QStringLiteral("-")});
}

// A job as a script runs it: start with royal92's family file, the person
// list's CSV file of ten columns, exit. The family file is written once,
// before the first run.
void BM_PersonListCsvWholeProcess(benchmark::State& state)
{
    static QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("royal92.kv"));
    if (!QFileInfo::exists(file)) {
        QProcess write;
        write.start(helper(), {QStringLiteral("write-royal92-file"), file});
        if (!write.waitForFinished(120000) || write.exitCode() != 0 || !QFileInfo::exists(file)) {
            state.SkipWithError("royal92's family file could not be written");
            return;
        }
    }
    wholeProcess(state, {QStringLiteral("person-list-csv"), file});
}

} // namespace

BENCHMARK(BM_StartAndOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ProcessStartAndExit)->Unit(benchmark::kMillisecond)->Iterations(21)->UseManualTime();
BENCHMARK(BM_PersonListCsvWholeProcess)->Unit(benchmark::kMillisecond)->Iterations(21)->UseManualTime();
