// Loading and saving the database file: a generated family database of
// 100,000 persons and 40,000 unions with events, multimedia, sources and
// citations, 1,000 places, 200 tree views and 100 group photos with their
// markers, loaded and saved by the data module, next to the time the XML
// library alone needs to parse that same file and to write it. Every
// benchmark reports the file's size (MB); the load and save report how many
// threads worked on the large record collections.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <pugixml.hpp>

#include <memory>

#include "BenchDatabase.h"
#include "datafile/DataFileRecords.h"
#include "datafile/TDM.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"

namespace {

// The generated file, written once per run.
struct Fixture
{
    Fixture()
    {
        UstawieniaGlobalne::UkryjOknoWczytywania = true;
        file = orma::bench::WriteFamilyFile(dir.filePath(QStringLiteral("rodzina.kv")));
        if (file.isEmpty())
            std::abort();
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            std::abort();
        bytes = f.readAll();
    }
    QTemporaryDir dir;
    QString file;
    QByteArray bytes;
};

const Fixture& fixture()
{
    static const Fixture f;
    return f;
}

void reportFileSize(benchmark::State& state, const Fixture& f)
{
    state.counters["MB"] = static_cast<double>(f.bytes.size()) / 1e6;
}

// The threads of the data module for one benchmark: `threads` 0 leaves the
// module's own choice (one per processor), 1 makes it work on one thread.
class Threads
{
public:
    Threads(benchmark::State& state, int threads)
        : m_state(state)
        , m_previous(datafile::RecordThreads())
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

void BM_BareParse(benchmark::State& state)
{
    const Fixture& f = fixture();
    for (auto _ : state) {
        pugi::xml_document doc;
        benchmark::DoNotOptimize(doc.load_buffer(f.bytes.constData(), static_cast<size_t>(f.bytes.size())));
    }
    reportFileSize(state, f);
}

// state.range(0): 1 with the rebuild of the derived data that every open
// runs after reading (derived person data, ancestors and descendants, the
// place index, the multimedia owners), 0 reading alone. state.range(1): the
// threads (0: one per processor).
void BM_Load(benchmark::State& state)
{
    const Fixture& f = fixture();
    const Threads threads(state, static_cast<int>(state.range(1)));
    for (auto _ : state) {
        auto baza = std::make_unique<KVBaza>();
        gBaza = baza.get();
        if (!DataModule().WczytajBaze(*baza, f.file, state.range(0) != 0))
            state.SkipWithError("load failed");
        state.PauseTiming();
        gBaza = nullptr;
        baza.reset();
        state.ResumeTiming();
    }
    reportFileSize(state, f);
}

void BM_BareWrite(benchmark::State& state)
{
    const Fixture& f = fixture();
    pugi::xml_document doc;
    doc.load_buffer(f.bytes.constData(), static_cast<size_t>(f.bytes.size()));
    const std::string out = QDir(f.dir.path()).filePath(QStringLiteral("bare.kv")).toStdString();
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.save_file(out.c_str(), "", datafile::SaveFormat));
    reportFileSize(state, f);
}

void BM_BareWriteToMemory(benchmark::State& state)
{
    const Fixture& f = fixture();
    pugi::xml_document doc;
    doc.load_buffer(f.bytes.constData(), static_cast<size_t>(f.bytes.size()));
    for (auto _ : state) {
        datafile::StringWriter writer;
        doc.save(writer, "", datafile::SaveFormat);
        benchmark::DoNotOptimize(writer.bytes.size());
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
    const QString out = QDir(f.dir.path()).filePath(QStringLiteral("zapis.kv"));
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
BENCHMARK(BM_BareWriteToMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->ArgName("threads")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
