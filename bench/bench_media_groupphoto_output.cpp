// The outputs of a group photo on a 6000 x 4000 JPEG with 200 markers: the
// A4 PDF in the layout that turns the page (bound 2 s), the picture file
// (bound 1 s) and the self-contained HTML page of a 10 MB picture (bound
// 0.5 s). The reference decodes the same picture alone.

#include <benchmark/benchmark.h>

#include "BenchPictures.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include "foundation/DesktopOpen.h"
#include "foundation/Messages.h"
#include "media/GroupPhotoOutput.h"
#include "model/ZG_Zdjecie.h"
#include "program/ProgramFolders.h"

namespace {

// The size is written in by hand and nothing here reads it from the file, so it must match the
// picture that plik names.
ZG_Zdjecie photo(const QString& plik)
{
    ZG_Zdjecie z;
    z.ID = 1;
    z.Nazwa = QStringLiteral("Zjazd rodziny");
    z.Opis = QStringLiteral("Spotkanie całej rodziny w ogrodzie.");
    z.Plik = plik;
    z.Szerokosc = 6000;
    z.Wysokosc = 4000;
    for (int i = 0; i < 200; ++i) {
        // Side repeats every 4 markers and the last argument every 3, so 12 markers in a row cover
        // each pairing: i = 0 gives 1 and 1, i = 4 gives 1 and 2.
        const int side = 1 + i % 4;
        ZG_Element e = ZG_Element::Make(QStringLiteral("Osoba %1").arg(i), QString(), -1, 100 + (i * 97) % 5700,
                                        100 + (i * 53) % 3700, 120, 150, side, 1 + i % 3);
        z.AddElement(e);
    }
    renumberMarkers(z);
    return z;
}

// Must be built before the picture, which is written into its dir. Its destructor body clears the
// hooks first, and only then does dir remove the files.
struct Folders
{
    QTemporaryDir dir;
    Folders()
    {
        // The closing slash matters, because the subfolder name below is appended to this text
        // directly.
        Foldery().WorkFolder = dir.path() + QStringLiteral("/work/");
        Foldery().ProgramFolder = QStringLiteral(ORMA_BIN_DIR "/");
        QDir().mkpath(Foldery().WorkFolder + QStringLiteral("Zdjecia Grupowe"));
        // Both hooks answer at once, so a run neither hands a file to the desktop nor waits for a
        // reply.
        orma::desktop::przekazanie = [](const QString&) { return true; };
        orma::desktop::zapytanieOProgram = [](const QString&) { return std::optional<bool>(true); };
    }
    ~Folders()
    {
        orma::desktop::przekazanie = {};
        orma::desktop::zapytanieOProgram = {};
    }
};

void BM_A4PdfLayout3(benchmark::State& state)
{
    orma::MessageScriptScope script;
    Folders f;
    const ZG_Zdjecie z = photo(BenchBigPicture(f.dir.filePath(QStringLiteral("duze.jpg")), false));
    EksportZdjeciaOpcje o;
    o.uklad = UkladZdjecia::Auto;
    // Named once before the loop, so each pass writes to the same path and the naming is not
    // timed.
    o.plik = PlikWyjsciaZdjecia(z, QStringLiteral(".pdf"));
    for (auto _ : state)
        if (!ExportPdfJpeg(z, o))
            state.SkipWithError("the PDF was not written");
}
BENCHMARK(BM_A4PdfLayout3)->Unit(benchmark::kMillisecond);

void BM_PictureFile(benchmark::State& state)
{
    orma::MessageScriptScope script;
    Folders f;
    const ZG_Zdjecie z = photo(BenchBigPicture(f.dir.filePath(QStringLiteral("duze.jpg")), false));
    EksportZdjeciaOpcje o;
    // The same export function serves both benchmarks; this flag, left at its default in
    // BM_A4PdfLayout3, selects the picture file.
    o.pdf = false;
    o.uklad = UkladZdjecia::Auto;
    o.lewyMm = o.prawyMm = 15;
    o.plik = PlikWyjsciaZdjecia(z, QStringLiteral(".jpeg"));
    for (auto _ : state)
        if (!ExportPdfJpeg(z, o))
            state.SkipWithError("the picture was not written");
}
BENCHMARK(BM_PictureFile)->Unit(benchmark::kMillisecond);

void BM_SaveHtmlOf10MbPicture(benchmark::State& state)
{
    orma::MessageScriptScope script;
    Folders f;
    const QString plik = BenchBigPicture(f.dir.filePath(QStringLiteral("szum.jpg")), true);
    const ZG_Zdjecie z = photo(plik);
    // Taken from the file on disk, with 10485760 bytes shown as 10, so the time can be read
    // against the real size.
    state.counters["picture_MB"] = double(QFile(plik).size()) / (1024 * 1024);
    const QString cel = PlikWyjsciaZdjecia(z, QStringLiteral(".html"));
    for (auto _ : state)
        if (!SaveHtml(z, cel, false))
            state.SkipWithError("the page was not written");
}
BENCHMARK(BM_SaveHtmlOf10MbPicture)->Unit(benchmark::kMillisecond);

void BM_ReferenceDecodeTheJpeg(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString plik = BenchBigPicture(dir.filePath(QStringLiteral("duze.jpg")), false);
    for (auto _ : state) {
        // A new reader for each pass, since one that has read its only image has nothing left to
        // decode; opening the file is therefore timed too.
        QImageReader r(plik);
        benchmark::DoNotOptimize(r.read());
    }
}
BENCHMARK(BM_ReferenceDecodeTheJpeg)->Unit(benchmark::kMillisecond);

} // namespace
