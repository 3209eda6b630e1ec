// The chart printouts on the 9-generation descendant chart of the chart
// family: about 100 A4 sheets (the growth of the peak resident size is a
// counter, to show it does not follow the sheet count), the chart on one
// page, 10 pages to PNG at 150 dpi (drawn straight from the chart, and by
// way of a PDF as the reference), the graphic HTML; and a 1,000-person frames report
// (2 × 5 frames a page, each person's own picture in the frame).

#include <benchmark/benchmark.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <memory>

#include "BenchChartFamily.h"
#include "chart/BudujWidok.h"
#include "chart/DrzewoDoPdf.h"
#include "chart/RysujElementy.h"
#include "chart/TWidokChart.h"
#include "chart/UkladWidoku.h"
#include "datafile/RaportWydruk.h"
#include "model/TZdjecie.h"
#include "platform/Folders.h"
#include "platform/PdfLib.h"
#include "reports/RaportRamki.h"
#include "treewindow/EksportWidoku.h"

namespace {

using namespace orma::bench;

// The avatars the program ships, which the chart's boxes and the frames
// without a picture show: present from the first run on, so every run
// measures the same pages.
void awatary()
{
    const QString folder = ProgramFolder() + QStringLiteral("RaportySzablony/");
    QDir().mkpath(folder);
    for (const char* n : {"m2.png", "k2.png", "n2.png"}) {
        if (!QFile::exists(folder + QLatin1String(n))) {
            QImage a(116, 150, QImage::Format_RGB32);
            a.fill(QColor(200, 210, 225));
            a.save(folder + QLatin1String(n));
        }
    }
}

TWidokChart& chart9()
{
    static std::unique_ptr<TWidokChart> w;
    if (!w) {
        awatary();
        ChartFamily& f = chartFamily();
        w = std::make_unique<TWidokChart>(descendantView(f));
        w->Widok.Ustawienia.OrientacjaGrafuDrzewa = 5;
        w->Widok.Ustawienia.Skala = 100;
        w->Widok.Ustawienia.Zestaw.Tekstura = false;
        w->Widok.MaxPotomkow = 9;
        ChartBuildContext dialog;
        BudujWidok(dialog, *w);
        w->UstawStylElementow();
        w->BuildOpisy();
        UlozWidok(*w);
    }
    return *w;
}

// The scale at which the chart takes about that many A4 portrait sheets
// (the chart is far wider than high, so the sheets' count is searched).
double skalaDlaArkuszy(const TWidokChart& w, int arkusze)
{
    double lo = 1e-4;
    double hi = 10.0;
    for (int i = 0; i < 60; ++i) {
        const double s = (lo + hi) / 2;
        const UkladStronPdf u =
            ObliczUkladStron(w.SzerokoscWykresu, w.WysokoscWykresu, s, QStringLiteral("A4"), true, true);
        (u.kolumny * u.wiersze > arkusze ? hi : lo) = s;
    }
    return lo;
}

long peakRssKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// Arg: the sheets aimed at.
void BM_ArkuszeA4(benchmark::State& state)
{
    TWidokChart& w = chart9();
    QTemporaryDir dir;
    const QString plik = dir.filePath(QStringLiteral("arkusze.pdf"));
    const double skala = skalaDlaArkuszy(w, static_cast<int>(state.range(0)));
    const long przed = peakRssKb();
    for (auto _ : state)
        benchmark::DoNotOptimize(DrzewoDoPdf(w, nullptr, plik, skala, QStringLiteral("A4"), true, true, true));
    state.counters["sheets"] = PdfLib::PageCount(plik);
    state.counters["peak_rss_growth_mb"] = (peakRssKb() - przed) / 1024.0;
    state.counters["bytes"] = static_cast<double>(QFileInfo(plik).size());
}
BENCHMARK(BM_ArkuszeA4)->Arg(25)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(2);

// The same sheets as the print dialog makes them: stoppable, the window's
// events processed while the pages are drawn.
void BM_ArkuszeA4Przerywalne(benchmark::State& state)
{
    TWidokChart& w = chart9();
    QTemporaryDir dir;
    const QString plik = dir.filePath(QStringLiteral("arkusze.pdf"));
    const double skala = skalaDlaArkuszy(w, static_cast<int>(state.range(0)));
    ChartPrintRun druk;
    druk.Cancellable = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(DrzewoDoPdf(w, nullptr, plik, skala, QStringLiteral("A4"), true, true, true, &druk));
    state.counters["sheets"] = PdfLib::PageCount(plik);
}
BENCHMARK(BM_ArkuszeA4Przerywalne)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_JednaStrona(benchmark::State& state)
{
    TWidokChart& w = chart9();
    QTemporaryDir dir;
    const QString plik = dir.filePath(QStringLiteral("jedna.pdf"));
    for (auto _ : state)
        benchmark::DoNotOptimize(DrzewoDoPdf(w, nullptr, plik, 1.0, QStringLiteral("onepage"), true, true, true));
    state.counters["chart_width"] = w.SzerokoscWykresu;
    state.counters["user_unit"] = PdfLib::PageUserUnit(plik, 1);
}
BENCHMARK(BM_JednaStrona)->Unit(benchmark::kMillisecond)->Iterations(2);

// The user's wait for ten A4 pages of the chart as PNG pictures at 150 dpi,
// as the export makes them: each page's scene built in turn, the pages
// painted and encoded side by side, all written as one batch.
void BM_DziesiecStronDoPng150(benchmark::State& state)
{
    TWidokChart& w = chart9();
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("strona.png"));
    const double skala = skalaDlaArkuszy(w, 10);
    int liczba = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            DrzewoDoObrazow(w, nullptr, png, skala, QStringLiteral("A4"), true, true, true, PdfLib::Png, 150, liczba));
    state.counters["pages"] = liczba;
}
BENCHMARK(BM_DziesiecStronDoPng150)->Unit(benchmark::kMillisecond)->Iterations(2);

// The reference: the same pages by the earlier route, drawn into a PDF of
// their own and each PDF page then made a picture.
void BM_DziesiecStronDoPng150PrzezPdf(benchmark::State& state)
{
    TWidokChart& w = chart9();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("dziesiec.pdf"));
    const QString png = dir.filePath(QStringLiteral("strona.png"));
    const double skala = skalaDlaArkuszy(w, 10);
    int liczba = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DrzewoDoPdf(w, nullptr, pdf, skala, QStringLiteral("A4"), true, true, true));
        benchmark::DoNotOptimize(StronyPdfDoPlikow(pdf, png, PdfLib::Png, 150, liczba));
    }
    state.counters["pages"] = liczba;
}
BENCHMARK(BM_DziesiecStronDoPng150PrzezPdf)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_HtmlGraficzny(benchmark::State& state)
{
    TWidokChart& w = chart9();
    QTemporaryDir dir;
    QDir().mkpath(ProgramFolder() + QStringLiteral("RaportySzablony"));
    const QString szablon = ProgramFolder() + QStringLiteral("RaportySzablony/r_widok_html.htm");
    if (!QFile::exists(szablon)) {
        QFile f(szablon);
        if (f.open(QIODevice::WriteOnly))
            f.write("<html><head><title><#TITLE_TREE></title></head><body>\n");
    }
    const QString plik = dir.filePath(QStringLiteral("widok.html"));
    for (auto _ : state)
        benchmark::DoNotOptimize(ZapiszHtmlWidoku(w, plik, true));
    state.counters["bytes"] = static_cast<double>(QFileInfo(plik).size());
}
BENCHMARK(BM_HtmlGraficzny)->Unit(benchmark::kMillisecond)->Iterations(3);

// The persons of the frames report: the last 1,000 of the family's
// database, outside the chart's tree (so the chart benchmarks draw no
// pictures), each with a photograph of its own (a 360 by 480 JPEG) as its
// default multimedia item.
int osobyZeZdjeciami(ChartFamily& f)
{
    static QTemporaryDir folder;
    static const int pierwsza = [&f] {
        const int od = ChartPierwszeId + ChartOsobyCount - 1000;
        QImage zdjecie(360, 480, QImage::Format_RGB32);
        for (int i = 0; i < 1000; ++i) {
            TDaneOsoby* o = f.baza.FindOsoba(od + i);
            if (!o)
                continue;
            for (int y = 0; y < zdjecie.height(); ++y) {
                auto* linia = reinterpret_cast<QRgb*>(zdjecie.scanLine(y));
                for (int x = 0; x < zdjecie.width(); ++x)
                    linia[x] = qRgb((x + i) & 255, (y * 3 + i) & 255, ((x ^ y) + 7 * i) & 255);
            }
            auto* z = new TZdjecie;
            z->ID = 900001 + i;
            z->Plik = folder.filePath(QStringLiteral("osoba_%1.jpg").arg(o->Id));
            z->Typ = TZdjecie::TypZdjecie;
            zdjecie.save(z->Plik, "JPEG", 85);
            f.baza.AddZdjecie(z);
            o->Zdjecia.append(z->ID);
            o->IdZdjecieDomyslne = z->ID;
        }
        return od;
    }();
    return pierwsza;
}

void BM_RaportRamek1000(benchmark::State& state)
{
    ChartFamily& f = chartFamily();
    awatary();
    const int pierwsza = osobyZeZdjeciami(f);
    RaportWydruk raport;
    raport.SetTytul(QStringLiteral("Osoby"));
    RaportItem linia;
    linia.Id = -12345;
    linia.Text = QStringLiteral("Osoba z listy raportu");
    raport.Kolumny << linia;
    RaportWydruk grupa;
    int zeZdjeciem = 0;
    for (int i = 0; i < 1000; ++i) {
        RaportItem item;
        item.Id = pierwsza + i;
        grupa.Kolumny << item;
        const TDaneOsoby* o = f.baza.FindOsoba(item.Id);
        zeZdjeciem += o && o->IdZdjecieDomyslne != -1 ? 1 : 0;
    }
    OpcjeRamekRaportu opcje;
    QTemporaryDir dir;
    const QString plik = dir.filePath(QStringLiteral("ramki.pdf"));
    WynikRaportuRamek wynik;
    for (auto _ : state) {
        wynik = RaportDoPdfJpeg(f.baza, raport, {grupa}, opcje, true, plik, true, dir.path());
        benchmark::DoNotOptimize(wynik.strony);
    }
    state.counters["pages"] = wynik.strony;
    state.counters["pictures"] = zeZdjeciem;
    state.counters["bytes"] = static_cast<double>(QFileInfo(plik).size());
}
BENCHMARK(BM_RaportRamek1000)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
