// Starting Ormadesk with a family file of 100,000 persons: the main window is
// made (settings, column sets, sort settings), shown, and its deferred start
// opens the file given on the command line (with the loading window and the
// derived data), until the window is visible with the file in its caption.
// And the fixed cost of one process of the program, as a job run from a
// script pays it: the bare start and exit, and the start, the open of
// royal92's family file, the person list's CSV file and the exit.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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
// process timed from its spawn to its end (spawned as the shell spawns it,
// without copying this process's pages first), its output into a file;
// reports the median besides the mean, which one slow start on a shared
// machine moves, and the median of the processor time the process used
// (user and system), which other work on the same processors stretches
// less than the wall time.
void wholeProcess(benchmark::State& state, const QStringList& arguments)
{
    const QTemporaryDir work;
    const QByteArray output = QFile::encodeName(work.filePath(QStringLiteral("output")));
    std::vector<QByteArray> strings{QFile::encodeName(helper())};
    for (const QString& a : arguments)
        strings.push_back(QFile::encodeName(a));
    std::vector<char*> argv;
    for (QByteArray& a : strings)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::vector<double> ms;
    std::vector<double> cpu;
    for (auto _ : state) {
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, output.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&files, 1, 2);
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = -1;
        const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
        int status = 0;
        rusage usage{};
        const bool ended = spawned == 0 && wait4(pid, &status, 0, &usage) == pid;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        posix_spawn_file_actions_destroy(&files);
        state.SetIterationTime(seconds);
        if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            QFile f(QFile::decodeName(output));
            const QByteArray text = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
            state.SkipWithError(("the process failed: " + text.toStdString()).c_str());
            return;
        }
        ms.push_back(seconds * 1000);
        const auto millis = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1000 + t.tv_usec / 1000.0; };
        cpu.push_back(millis(usage.ru_utime) + millis(usage.ru_stime));
    }
    std::sort(ms.begin(), ms.end());
    std::sort(cpu.begin(), cpu.end());
    if (!ms.empty()) {
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["median_cpu_ms"] = cpu[cpu.size() / 2];
    }
}

// The process's libraries loaded and relocated, the application made, the
// end: what every run of the program pays before it does anything.
void BM_ProcessStartAndExit(benchmark::State& state)
{
    wholeProcess(state, {QStringLiteral("start-exit"), QStringLiteral("-")});
}

// A job as a script runs it, with no window: start, royal92's family file
// opened with its derived data, the person list's CSV file of ten columns,
// exit. The family file is written once,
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
