// Opening and saving the family file: the generated database of 100,000
// persons and 40,000 unions with events, multimedia, sources and citations,
// 1,000 places, 200 tree views, 100 group photos and 2,000 grave cards
// (BenchDatabase.h), opened and saved by the data module, next to what the
// XML library alone takes for the same work: parsing the file from its bytes,
// and writing the document to the file with the same sync and rename as the
// save. Every benchmark reports the file's size (MB); the load and save report
// how many threads worked on the large record collections.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <pugixml.hpp>

#include <memory>
#include <string>

#include "BenchFamilyFile.h"
#include "datafile/DaneDynamiczne.h"
#include "datafile/DataFileIo.h"
#include "datafile/DataFileRecords.h"
#include "datafile/SortFilterStorage.h"
#include "datafile/TDM.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "platform/AtomicFile.h"

namespace {

struct Fixture
{
    Fixture()
    {
        UstawieniaGlobalne::UkryjOknoWczytywania = true;
        file = orma::bench::FamilyFile();
        if (file.isEmpty())
            std::abort();
        megabytes = static_cast<double>(QFileInfo(file).size()) / 1e6;
    }
    QTemporaryDir out; // where the saves go
    QString file;
    double megabytes = 0;
};

const Fixture& fixture()
{
    static const Fixture f;
    return f;
}

void reportFileSize(benchmark::State& state, const Fixture& f)
{
    state.counters["MB"] = f.megabytes;
}

// The threads of the data module for one benchmark: `threads` 0 leaves the
// module's own choice (one per processor), 1 makes it work on one thread.
class Threads
{
public:
    Threads(benchmark::State& state, int threads)
        : m_state(state),
          m_previous(datafile::RecordThreads())
    {
        if (threads > 0)
            datafile::RecordThreads() = threads;
    }
    ~Threads()
    {
        m_state.counters["threads"] = datafile::RecordThreads();
        datafile::RecordThreads() = m_previous;
    }

private:
    benchmark::State& m_state;
    int m_previous;
};

// The library's own reading of a file: its bytes read into one buffer and
// parsed in place, as the open does, and the document freed; the reference
// the open is weighed against. Each run is one parse in a fresh process of
// the benchmarks' helper (orma_bench_tool bare-parse), started outside the
// clock and timed from the line that sets it going to the line it answers:
// in this process the figure swung from 107 to 420 ms with what the heap
// held from the runs before (memory at hand or memory to be mapped anew),
// which moved the ratio of the same open between 2.2 and 4.6 times.
void BM_BareParse(benchmark::State& state)
{
    const Fixture& f = fixture();
    const QString tool = QCoreApplication::applicationDirPath() + QStringLiteral("/orma_bench_tool");
    for (auto _ : state) {
        state.PauseTiming();
        QProcess child;
        child.start(tool, {QStringLiteral("bare-parse"), f.file});
        if (!child.waitForStarted(-1) || !child.waitForReadyRead(-1) || !child.readLine().startsWith("ready")) {
            state.SkipWithError("the helper did not start");
            return;
        }
        state.ResumeTiming();
        child.write("go\n");
        child.waitForBytesWritten(-1);
        while (!child.canReadLine() && child.waitForReadyRead(-1)) {
        }
        const QByteArray answer = child.readLine();
        state.PauseTiming();
        child.waitForFinished(-1);
        state.ResumeTiming();
        if (!answer.startsWith("done")) {
            state.SkipWithError("the file could not be parsed");
            return;
        }
    }
    reportFileSize(state, f);
}

// Gives the database the program's default list orders, as read at start
// from a settings folder that holds none.
void withDefaultOrders(KVBaza& baza)
{
    static const std::unique_ptr<KVBaza> orders = [] {
        auto b = std::make_unique<KVBaza>();
        b->FolderUstawien = QDir(fixture().out.path()).filePath(QStringLiteral("ustawienia/"));
        LoadSortSettings(*b);
        return b;
    }();
    for (const KVBaza::SortSettingsName& list : KVBaza::SortSettingsTable())
        baza.*list.settings = (*orders).*list.settings;
}

// state.range(0): 1 for the whole open as the open command runs it before
// the window shows the data: the read, the rebuild of the derived data
// (derived person data, ancestors and descendants, the place index, the
// multimedia owners) and every list put in its order (the program's default
// orders: the settings are read from a folder that holds none); 0 reading
// alone. state.range(1): the threads (0: one per processor). As in the
// program, every open reads into the one database of the process, whose
// previous content the open lets go inside the clock: the user waits for
// that too. (A fresh process's first open has nothing to let go, as the
// program's first open after its start.)
void BM_Load(benchmark::State& state)
{
    const Fixture& f = fixture();
    const bool whole = state.range(0) != 0;
    const Threads threads(state, static_cast<int>(state.range(1)));
    static KVBaza* const baza = [] {
        auto* b = new KVBaza; // lives as the program's database does, to the end of the process
        withDefaultOrders(*b);
        return b;
    }();
    for (auto _ : state) {
        gBaza = baza;
        if (!DataModule().WczytajBaze(*baza, f.file, whole))
            state.SkipWithError("load failed");
        if (whole)
            AfterDataLoaded(*baza, DataArrival::Loaded);
        gBaza = nullptr;
    }
    reportFileSize(state, f);
}

// Hands the library's output to the file as it comes, with no buffer of ours.
class DeviceXmlWriter : public pugi::xml_writer
{
public:
    explicit DeviceXmlWriter(QIODevice& device)
        : m_device(device)
    {
    }
    void write(const void* data, size_t size) override
    {
        if (m_ok)
            m_ok = m_device.write(static_cast<const char*>(data), static_cast<qint64>(size)) == qint64(size);
    }
    bool ok() const { return m_ok; }

private:
    QIODevice& m_device;
    bool m_ok = true;
};

// The library writing the document of the file in the save's format, through
// the save's own atomic write (temporary file, sync, rename).
void BM_BareWrite(benchmark::State& state)
{
    const Fixture& f = fixture();
    pugi::xml_document doc;
    if (!doc.load_file(QFile::encodeName(f.file).constData())) {
        state.SkipWithError("the file could not be parsed");
        return;
    }
    const QString out = QDir(f.out.path()).filePath(QStringLiteral("bare.kv"));
    for (auto _ : state) {
        const bool written = WriteFileAtomically(out, [&doc](QIODevice& file) {
            DeviceXmlWriter writer(file);
            doc.save(writer, "", datafile::SaveFormat);
            return writer.ok();
        });
        if (!written) {
            state.SkipWithError("the file could not be written");
            return;
        }
    }
    reportFileSize(state, f);
}

// state.range(0): the threads (0: one per processor).
void BM_Save(benchmark::State& state)
{
    const Fixture& f = fixture();
    const Threads threads(state, static_cast<int>(state.range(0)));
    KVBaza baza;
    gBaza = &baza;
    DataModule().WczytajBaze(baza, f.file, true);
    const QString out = QDir(f.out.path()).filePath(QStringLiteral("zapis.kv"));
    for (auto _ : state) {
        if (!DataModule().ZapiszBaze(baza, out, false, false, false))
            state.SkipWithError("save failed");
    }
    gBaza = nullptr;
    reportFileSize(state, f);
}

} // namespace

BENCHMARK(BM_BareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)
    ->ArgNames({"rebuild", "threads"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->ArgName("threads")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
