// Starting Ormadesk with a family file of 100,000 persons: the main window is
// made (settings, column sets, sort settings), shown, and its deferred start
// opens the file given on the command line (with the loading window and the
// derived data), until the window is visible with the file in its caption.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <memory>

#include "BenchDatabase.h"
#include "foundation/Globals.h"
#include "model/KVBaza.h"
#include "shell/ui/TFormSlownikDrzew.h"

namespace {

struct Fixture
{
    Fixture() { file = orma::bench::WriteFamilyFile(dir.filePath(QStringLiteral("rodzina.kv"))); }
    QTemporaryDir dir;
    QString file;
};

const Fixture& fixture()
{
    static const Fixture f;
    return f;
}

void BM_StartAndOpen(benchmark::State& state)
{
    const Fixture& f = fixture();
    if (f.file.isEmpty()) {
        state.SkipWithError("the family file could not be written");
        return;
    }
    QTemporaryDir programDir;
    ShellStartOptions options;
    options.programPath = programDir.filePath(QStringLiteral("bin/ormadesk"));
    options.editionName = QStringLiteral("ORMADESK");
    options.arguments = {f.file};
    options.useArguments = true;
    int persons = 0;
    for (auto _ : state) {
        auto window = std::make_unique<TFormSlownikDrzew>(nullptr, options);
        window->show();
        window->FormActivate();
        window->TimerActivateTimer(); // the deferred start, without its wait
        QApplication::processEvents();
        if (!window->isVisible() || gDataFilePath != f.file) {
            state.SkipWithError("the file was not opened");
            return;
        }
        persons = ProgramDatabase().GetOsobaCount(false);
        state.PauseTiming();
        window->UstawZamknijBezPytan(true);
        window->close();
        window.reset();
        ProgramDatabase().Clear();
        ProgramDatabase().SetModified(false);
        gDataFilePath.clear();
        state.ResumeTiming();
    }
    state.counters["persons"] = persons;
}

} // namespace

BENCHMARK(BM_StartAndOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
