// The picture viewer opening a 6000 x 4000 JPEG file, from the new window to
// the fitted picture drawn (bound 0.5 s); the reference decodes the same file
// alone.

#include <benchmark/benchmark.h>

#include "BenchPictures.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include "foundation/Messages.h"
#include "media/ui/TFormPwiekszenie.h"

namespace {

QString bigPicture(QTemporaryDir& dir)
{
    return BenchBigPicture(dir.filePath(QStringLiteral("duze.jpg")));
}

void BM_ViewerOpens6000x4000Jpeg(benchmark::State& state)
{
    orma::MessageScriptScope script;
    QTemporaryDir dir;
    const QString plik = bigPicture(dir);
    for (auto _ : state) {
        auto okno = std::make_unique<TFormPwiekszenie>();
        okno->resize(1200, 800);
        if (!okno->OpenZdjecie(-1, true, plik, QStringLiteral("Duże zdjęcie"), QString(), false, false))
            state.SkipWithError("the viewer did not take the picture");
        okno->show();
        okno->PaintBoxZdjecie->grab();
    }
}
BENCHMARK(BM_ViewerOpens6000x4000Jpeg)->Unit(benchmark::kMillisecond);

void BM_ReferenceDecodeTheJpeg(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString plik = bigPicture(dir);
    for (auto _ : state) {
        QImageReader r(plik);
        benchmark::DoNotOptimize(r.read());
    }
}
BENCHMARK(BM_ReferenceDecodeTheJpeg)->Unit(benchmark::kMillisecond);

} // namespace
