// The exports of the viewer and export window on the generated database:
// - the export pipeline of 100,000 persons (snapshot of the open database,
//   reading it back, pruning by the full profile, writing the new data
//   file; bound 3 times the warm load), with the warm load of the same file
//   as the reference;
// - the portal's baza.json of the 100,000 persons (bound 2 s);
// - the full copy of a database whose 10,000 multimedia items name files of
//   100 KB (each digested, staged and put in place; bound 5 s).

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "BenchDatabase.h"
#include "BenchFamilyFile.h"
#include "datafile/TDM.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TZdjecie.h"
#include "online/Http_manager.h"
#include "online/KvViewJob.h"

namespace {

using namespace orma::online;

// The family file loaded as the open database of the process.
KVBaza& openDatabase()
{
    static KVBaza baza;
    static const bool loaded = [] {
        gBaza = &baza;
        return DataModule().WczytajBaze(baza, orma::bench::FamilyFile(), true);
    }();
    (void)loaded;
    return baza;
}

void BM_WczytanieReferencja(benchmark::State& state)
{
    const QString& file = orma::bench::FamilyFile();
    for (auto _ : state) {
        KVBaza kopia;
        TDM dm;
        if (!dm.WczytajBaze(kopia, file, true))
            state.SkipWithError("the family file did not load");
    }
}

void BM_EksportPotok(benchmark::State& state)
{
    orma::MessageScriptScope script;
    KVBaza& baza = openDatabase();
    QTemporaryDir out;
    KvViewOptions o;
    o.mode = KvViewMode::EksportKv;
    o.folder = out.path();
    Http_manager http;
    for (auto _ : state) {
        KvViewJob job(baza, o, http);
        const KvViewResult r = job.run();
        if (!r.ok) {
            static std::string why;
            why = r.komunikat.left(300).toStdString();
            state.SkipWithError(why.c_str());
            break;
        }
    }
}

void BM_BazaJson(benchmark::State& state)
{
    KVBaza& baza = openDatabase();
    FiltrDanych profil;
    applyFiltrPreset(profil, 10, true);
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray json = portalJson(baza, profil);
        bytes = json.size();
        benchmark::DoNotOptimize(json.constData());
    }
    state.counters["bytes"] = double(bytes);
}

void BM_PelnaKopia10000Plikow(benchmark::State& state)
{
    orma::MessageScriptScope script;
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(QStringLiteral("media")));
    KVBaza baza;
    KVBaza* previous = gBaza;
    gBaza = &baza;
    auto* o = new TDaneOsoby;
    o->Id = 1;
    baza.AddOsoba(o);
    for (int i = 0; i < 10000; ++i) {
        const QString p = dir.filePath(QStringLiteral("media/%1.jpg").arg(i));
        QFile f(p);
        if (f.open(QIODevice::WriteOnly)) {
            QByteArray b(100 * 1024, char('a' + i % 26));
            b.replace(0, 8, QByteArray::number(i).rightJustified(8, '0'));
            f.write(b);
        }
        auto* z = new TZdjecie;
        z->ID = 400001 + i;
        z->Plik = p;
        z->DotyczyTyp = 1;
        z->DotyczyId = 1;
        baza.AddZdjecie(z);
        o->Zdjecia.append(z->ID);
    }
    baza.PlikDanych = dir.filePath(QStringLiteral("Rodzina.kv"));
    DataModule().ZapiszBaze(baza, baza.PlikDanych, false, false, false);
    QDir().mkpath(dir.filePath(QStringLiteral("out")));
    KvViewOptions opcje;
    opcje.mode = KvViewMode::PelnaKopia;
    opcje.folder = dir.filePath(QStringLiteral("out"));
    Http_manager http;
    for (auto _ : state) {
        KvViewJob job(baza, opcje, http);
        const KvViewResult r = job.run();
        if (!r.ok || !r.nieskopiowane.isEmpty()) {
            state.SkipWithError("the full copy failed");
            break;
        }
    }
    gBaza = previous;
    state.counters["files"] = 10000;
}

} // namespace

BENCHMARK(BM_WczytanieReferencja)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_EksportPotok)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BazaJson)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PelnaKopia10000Plikow)->Unit(benchmark::kMillisecond)->Iterations(1);
