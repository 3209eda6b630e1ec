// The steps of opening the generated family file (100,000 persons,
// bench/BenchDatabase.h) after the read, each alone on a database loaded
// once: the derived data and every list put in the order of its sort
// settings (the program's default orders). The whole open is BM_Load of
// bench_datafile_load. state.range(0) is the threads of the data module (0:
// one per processor, 1: the calling thread alone).

#include <benchmark/benchmark.h>

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <memory>

#include "BenchFamilyFile.h"
#include "datafile/DaneDynamiczne.h"
#include "datafile/DataFileRecords.h"
#include "datafile/ListSorts.h"
#include "datafile/SortFilterStorage.h"
#include "datafile/TDM.h"
#include "foundation/Globals.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"

namespace {

struct Fixture
{
    Fixture()
    {
        UstawieniaGlobalne::UkryjOknoWczytywania = true;
        file = orma::bench::FamilyFile();
        if (file.isEmpty())
            std::abort();
    }
    QTemporaryDir dir; // holds no settings: the lists keep the program's default orders
    QString file;
};

const Fixture& fixture()
{
    static const Fixture f;
    return f;
}

// A database with the program's default list orders: the settings are read
// from a folder that holds none.
std::unique_ptr<KVBaza> withDefaultOrders(const Fixture& f)
{
    auto baza = std::make_unique<KVBaza>();
    baza->FolderUstawien = f.dir.filePath(QStringLiteral("ustawienia/"));
    LoadSortSettings(*baza);
    return baza;
}

class Threads
{
public:
    Threads(benchmark::State& state)
        : m_state(state),
          m_previous(datafile::RecordThreads())
    {
        if (state.range(0) > 0)
            datafile::RecordThreads() = static_cast<int>(state.range(0));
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

// The steps alone, on a database loaded once.
KVBaza& loaded()
{
    static std::unique_ptr<KVBaza> baza = [] {
        auto b = withDefaultOrders(fixture());
        gBaza = b.get();
        if (!DataModule().WczytajBaze(*b, fixture().file, true))
            std::abort();
        return b;
    }();
    gBaza = baza.get();
    return *baza;
}

void BM_DerivedData(benchmark::State& state)
{
    KVBaza& baza = loaded();
    const Threads threads(state);
    for (auto _ : state)
        RebuildDerivedData(baza, nullptr);
}
BENCHMARK(BM_DerivedData)->ArgName("threads")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SortAllLists(benchmark::State& state)
{
    KVBaza& baza = loaded();
    const Threads threads(state);
    for (auto _ : state)
        SortAllLists(baza, true);
}
BENCHMARK(BM_SortAllLists)->ArgName("threads")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
