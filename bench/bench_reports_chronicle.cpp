// The family chronicle on a generated family file of N persons and 0.4 N
// unions: the persons and unions chapters with the index of persons, from
// loading and pruning the copy to the finished book. Each run reports the
// seconds, the time per part (1,000 and 10,000 should cost about the same),
// the peak resident size, and the book's size against the same descriptions
// written as one PDF by the detailed-description report.
// The brief run (CI) takes 1,000 persons; ORMA_BENCH_FULL=1 adds 10,000.

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <random>
#include <sys/resource.h>

#include "BenchNames.h"
#include "datafile/TDM.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "reports/KronikaRodzinna.h"
#include "reports/ReportCanvas.h"
#include "reports/ReportLayout.h"
#include "reports/ReportOutput.h"

namespace {

double peakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// N persons in couples: each union the next man and woman, children from
// the persons after them.
void generate(KVBaza& baza, int n)
{
    using namespace orma::bench;
    std::mt19937 rng(74);
    for (int i = 0; i < n; ++i) {
        auto* o = new TDaneOsoby;
        o->Id = i + 1;
        o->Plec = i % 2 == 0 ? 1 : 0;
        o->ImiePierwsze = (o->Plec == 1 ? kImionaM : kImionaK)[static_cast<int>(rng() % 6)];
        o->Nazwisko = kNazwiska[static_cast<int>(rng() % kNazwiska.size())];
        o->Dataur.FromStoredText(storedDate(rng, 1800, 2000));
        o->Miejsceur = QStringLiteral("Miejscowość %1").arg(i % 300);
        baza.AddOsoba(o);
    }
    const int unions = n * 2 / 5;
    for (int j = 0; j < unions; ++j) {
        auto* z = new TRodzina;
        z->ID = 100000 + j;
        z->Maz = 2 * j + 1;
        z->Zona = 2 * j + 2;
        for (int c = 0; c < 2; ++c) {
            const int child = 2 * unions + 1 + (2 * j + c) % std::max(1, n - 2 * unions);
            if (child <= n) {
                auto* d = new TDziecko;
                d->IdOsoby = child;
                z->AddDziecko(d);
            }
        }
        baza.AddZwiazek(z);
        z->ResolveSpouses();
        baza.FindOsoba(z->Maz)->Zwiazki.append(z->ID);
        baza.FindOsoba(z->Zona)->Zwiazki.append(z->ID);
    }
    baza.ID = 200000;
}

struct Data
{
    QTemporaryDir dir;
    KVBaza baza;
    QString plik;
    explicit Data(int n)
    {
        generate(baza, n);
        plik = dir.filePath(QStringLiteral("rodzina.kv"));
        TDM dm;
        dm.ZapiszBaze(baza, plik, false, false, false);
        baza.PlikDanych = plik;
    }
};

void BM_ChronicleBook(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Data data(n);
    orma::MessageScriptScope script;
    KVBaza* previous = gBaza;
    gBaza = &data.baza;
    double seconds = 0;
    qint64 book = 0;
    for (auto _ : state) {
        Kronika k;
        k.UstawKatalogKroniki(data.dir.filePath(QStringLiteral("Kronika")));
        k.PlikDanych = data.plik;
        k.U = Kronika::Ustawienia();
        for (bool Kronika::Ustawienia::*f :
             {&Kronika::Ustawienia::StronaTytulowa, &Kronika::Ustawienia::SpisTresci, &Kronika::Ustawienia::OdAutora,
              &Kronika::Ustawienia::Wstep, &Kronika::Ustawienia::HistoriaRodziny, &Kronika::Ustawienia::Monografie,
              &Kronika::Ustawienia::ZdjeciaGrupowe, &Kronika::Ustawienia::KartyGrobow, &Kronika::Ustawienia::Zrodla,
              &Kronika::Ustawienia::Zalaczniki, &Kronika::Ustawienia::Zakonczenie, &Kronika::Ustawienia::TloStron,
              &Kronika::Ustawienia::PokazPoWygenerowaniu})
            k.U.*f = false;
        const auto start = std::chrono::steady_clock::now();
        if (!k.Generuj(data.baza, ReportCanvas::instance()))
            state.SkipWithError("no book");
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        book = QFileInfo(k.PlikKsiazki()).size();
    }
    // The same descriptions as one PDF of the detailed-description report.
    ReportCanvas canvas;
    FiltrDanych profil;
    applyFiltrPreset(profil, 21, true);
    canvas.UstawProfil(profil);
    canvas.RozpocznijRaport(gBaza, false);
    for (int i = 0; i < data.baza.Osoby.Count(); ++i)
        canvas.OpisSzczegolowyOsoby(data.baza.Osoby[i], i > 0);
    for (int i = 0; i < data.baza.Zwiazki.Count(); ++i)
        canvas.OpisSzczegolowyZwiazku(data.baza.Zwiazki[i], true);
    canvas.ZakonczRaport();
    const QString opisy = data.dir.filePath(QStringLiteral("opisy.pdf"));
    const ReportLayout layout(canvas.RVR, ReportPageSetup::a4(false));
    WriteReportPdf(layout, ReportCanvas::pageTexts(), opisy);
    gBaza = previous;
    const double parts = n + n * 2 / 5;
    state.counters["seconds"] = seconds;
    state.counters["ms_per_part"] = seconds * 1000 / parts;
    state.counters["peak_MiB"] = peakMiB();
    state.counters["book_MiB"] = book / 1048576.0;
    state.counters["book_vs_descriptions"] = static_cast<double>(book) / std::max<qint64>(1, QFileInfo(opisy).size());
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(1000);
    if (qEnvironmentVariableIntValue("ORMA_BENCH_FULL") == 1)
        b->Arg(10000);
}

} // namespace

BENCHMARK(BM_ChronicleBook)->Apply(sizes)->Unit(benchmark::kMillisecond)->Iterations(1);
