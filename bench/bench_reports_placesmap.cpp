// The places map page of the generated 100,000-person database: its 1,000
// places with all their uses (about 340,000) listed in the page, the map
// library embedded, and the page written to its file as the map panel writes
// it before showing it (UTF-8, the file replaced whole); under 3 s. The
// page's size is reported.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "BenchDatabase.h"
#include "model/TMiejsce.h"
#include "reports/PlacesMapPage.h"
#include "reports/ReportCanvas.h"

namespace {

KVBaza& database()
{
    static KVBaza* baza = [] {
        KVBaza& b = orma::bench::GeneratedProgramDatabase();
        b.RebuildMiejscaIndex();
        ReportCanvas::instance().WczytajProfil();
        return &b;
    }();
    return *baza;
}

QString czytaj(const char* plik)
{
    QFile f(QString::fromLatin1(plik));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void BM_PlacesMapPage(benchmark::State& state)
{
    KVBaza& b = database();
    orma::commands::UstawieniaStronyMapy u;
    u.typMiejsc = -2;
    u.biblioteka.skrypt = czytaj("/usr/share/javascript/leaflet/leaflet.min.js");
    u.biblioteka.styl = czytaj("/usr/share/javascript/leaflet/leaflet.css");
    QTemporaryDir folder;
    const QString plik = folder.filePath(QStringLiteral("mapa.html"));
    for (auto _ : state) {
        if (!orma::commands::ZapiszStroneMapy(orma::commands::GenerujMapeMiejsc(b, u), plik)) {
            state.SkipWithError("the page was not written");
            break;
        }
    }
    const qint64 bajty = QFileInfo(plik).size();
    long long uzycia = 0;
    for (int i = 0; i < b.GetMiejsceCount(false); ++i)
        uzycia += b.GetMiejsceItem(i, false)->GetOdwCount();
    state.counters["places"] = b.GetMiejsceCount(false);
    state.counters["uses"] = static_cast<double>(uzycia);
    state.counters["page_MB"] = static_cast<double>(bajty) / (1024.0 * 1024.0);
}
BENCHMARK(BM_PlacesMapPage)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
