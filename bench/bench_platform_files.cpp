// Writing many small files safely, as reports, the website and exports do:
// 1,000 files of 4 KB in ten folders, each written through a temporary file
// and renamed over its target, once with WriteFileAtomically (a sync per
// file) and once with the batch writer (one sync phase for the batch).
// state.range(0): 1 replaces files that exist (a site generated again),
// 0 writes new ones (a first generation, into a fresh folder each time).

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "platform/AtomicBatchWriter.h"
#include "platform/AtomicFile.h"

namespace {

constexpr int kFiles = 1000;
constexpr int kFolders = 10;
constexpr int kBytes = 4096;

// The targets of one run in their ten folders, made before the clock starts.
QStringList makeTargets(const QString& root)
{
    QStringList targets;
    for (int f = 0; f < kFolders; ++f)
        QDir().mkpath(QStringLiteral("%1/strony%2").arg(root).arg(f));
    for (int i = 0; i < kFiles; ++i)
        targets << QStringLiteral("%1/strony%2/strona%3.html").arg(root).arg(i % kFolders).arg(i);
    return targets;
}

QByteArray page(int i)
{
    QByteArray bytes = "<!-- " + QByteArray::number(i) + " -->";
    bytes.append(kBytes - bytes.size(), 'x');
    return bytes;
}

bool writeBatch(const QStringList& targets)
{
    AtomicBatchWriter batch;
    for (int i = 0; i < targets.size(); ++i) {
        if (!batch.Write(targets[i], page(i)))
            return false;
    }
    return batch.Commit();
}

template <class WriteAll>
void run(benchmark::State& state, WriteAll writeAll)
{
    QTemporaryDir dir;
    const bool replace = state.range(0) != 0;
    QStringList targets = makeTargets(dir.filePath(QStringLiteral("0")));
    // The files to replace, written the quick way before the clock starts.
    if (replace && !writeBatch(targets)) {
        state.SkipWithError("the files could not be written");
        return;
    }
    int runs = 0;
    for (auto _ : state) {
        if (!replace) {
            state.PauseTiming();
            targets = makeTargets(dir.filePath(QString::number(++runs)));
            state.ResumeTiming();
        }
        if (!writeAll(targets)) {
            state.SkipWithError("the files could not be written");
            return;
        }
    }
    state.counters["files_per_second"] =
        benchmark::Counter(double(kFiles), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_WriteFileAtomically(benchmark::State& state)
{
    run(state, [](const QStringList& targets) {
        for (int i = 0; i < targets.size(); ++i) {
            if (!WriteFileAtomically(targets[i], page(i)))
                return false;
        }
        return true;
    });
}

void BM_AtomicBatchWriter(benchmark::State& state)
{
    run(state, writeBatch);
}

} // namespace

BENCHMARK(BM_WriteFileAtomically)->ArgName("replace")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AtomicBatchWriter)->ArgName("replace")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
