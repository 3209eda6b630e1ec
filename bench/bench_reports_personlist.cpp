// The person list report on the generated database of 100,000 persons:
// selecting and grouping them by surname (with the feminine endings merged)
// and by birth year in buckets of 25, the CSV file of ten columns in each
// encoding, and the report as preview document and as PDF table.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <chrono>

#include "BenchDatabase.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "reports/RaportListaOsob.h"
#include "reports/ReportCanvas.h"
#include "reports/TabularPdf.h"

namespace {

// Holds what the benchmarks here share: the database, and the folder the CSV and PDF files go to.
// The constructor also points gBaza at its own database, so the object must outlive every use of
// that global; being the static inside data(), it does.
struct Data
{
    QTemporaryDir dir;
    KVBaza baza;
    Data()
    {
        orma::bench::generate(baza);
        gBaza = &baza;
        orma::MessageScript::setTestMode(true);
    }
};

// Builds the database on the first call and returns the same object afterwards, so whichever
// benchmark runs first triggers the generation.
Data& data()
{
    static Data d;
    return d;
}

QList<RaportItem> tenColumns()
{
    QList<RaportItem> k;
    // The label follows the id, not the position: the first column is "Kolumna 2", the last
    // "Kolumna 8".
    const int ids[] = {2, 4, 5, 3, 6, 7, 12, 10, 13, 8};
    for (int id : ids)
        AddRaportItem(k, QStringLiteral("Kolumna %1").arg(id), id, 100, QString());
    return k;
}

// Calls run once per iteration and overwrites the seconds, so with three iterations the counter
// "s" holds the third alone, while the library's own time averages them. Work that must stay out
// of the figure belongs before the call.
template <class F>
void timed(benchmark::State& state, F&& run)
{
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        run();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["s"] = seconds;
}

void BM_GroupBySurnameMerged(benchmark::State& state)
{
    // Called for its side effect: without it the first timed iteration would include generating
    // the database, because the lambda calls data() too.
    data();
    OpcjeListyOsob o;
    o.pole = PoleListyOsob::Nazwisko;
    o.scalajPola = true;
    qsizetype groups = 0;
    timed(state, [&] { groups = ListaOsob::Grupuj(data().baza, o).size(); });
    state.counters["groups"] = static_cast<double>(groups);
}

void BM_GroupByBirthYear25(benchmark::State& state)
{
    data();
    OpcjeListyOsob o;
    o.pole = PoleListyOsob::DataUrodzenia;
    o.lataGrupuj = true;
    o.lata = 25;
    qsizetype groups = 0;
    timed(state, [&] { groups = ListaOsob::Grupuj(data().baza, o).size(); });
    state.counters["groups"] = static_cast<double>(groups);
}

// Both settings are static and keep their values after the run, so each call sets them again
// rather than relying on the previous benchmark. Both encodings write the same lista.csv.
void csv(benchmark::State& state, const char* encoding)
{
    Data& d = data();
    UstawieniaGlobalne::KodowanieCSV = QString::fromLatin1(encoding);
    UstawieniaGlobalne::SeparatorCSV = QStringLiteral(";");
    const QString path = d.dir.filePath(QStringLiteral("lista.csv"));
    const QList<RaportItem> kolumny = tenColumns();
    timed(state, [&] { ListaOsob::EksportujCsv(data().baza, path, kolumny, false); });
    // Stands after the loop, so it is not part of the measured time.
    orma::MessageScript::reset();
}

void BM_CsvUtf8(benchmark::State& state)
{
    csv(state, "UTF-8");
}

void BM_CsvAnsi(benchmark::State& state)
{
    csv(state, "Ansi");
}

void BM_PreviewDocument(benchmark::State& state)
{
    data();
    OpcjeListyOsob o;
    o.pole = PoleListyOsob::Nazwisko;
    o.scalajPola = true;
    const RaportWydruk opis = ListaOsob::OpisKolumn(QStringLiteral("Lista osób"), false, 0xF2F2F2, tenColumns());
    ReportCanvas canvas;
    // Grouping is inside the lambda, so the figure covers it as well as filling the canvas; the
    // column description is prepared outside.
    timed(state, [&] {
        canvas.RozpocznijRaport(&data().baza, false);
        canvas.RaportListaOsob(opis, ListaOsob::Grupuj(data().baza, o), true);
        canvas.ZakonczRaport();
    });
}

void BM_PdfTable(benchmark::State& state)
{
    Data& d = data();
    OpcjeListyOsob o;
    o.pole = PoleListyOsob::Nazwisko;
    o.scalajPola = true;
    const RaportWydruk opis = ListaOsob::OpisKolumn(QStringLiteral("Lista osób"), true, 0xF2F2F2, tenColumns());
    const QString path = d.dir.filePath(QStringLiteral("lista.pdf"));
    int pages = 0;
    timed(state, [&] {
        // Grouping, conversion to table form, layout and writing are all timed together.
        const TabularLayout layout = LayoutTabularReport(
            &data().baza, TabularPersons, opis, ListaOsob::DoTabeli(ListaOsob::Grupuj(data().baza, o)), true, true);
        pages = static_cast<int>(layout.pages.size());
        WriteTabularPdf(layout, ReportCanvas::pageTexts(), path, opis.Tytul);
    });
    state.counters["pages"] = pages;
}

} // namespace

// A fixed iteration count keeps the library from choosing its own number of repeats.
BENCHMARK(BM_GroupBySurnameMerged)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GroupByBirthYear25)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CsvUtf8)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_CsvAnsi)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PreviewDocument)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PdfTable)->Unit(benchmark::kMillisecond)->Iterations(1);
