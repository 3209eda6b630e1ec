// The group-photo window's picture area on a generated 6000 x 4000 JPEG
// with 200 markers in a 1200 x 800 area: a fit with its paint (bound 50 ms),
// and one repaint while a marker is dragged (bound 16 ms). The reference
// draws the picture once scaled into the area with the same filter, which
// a fit cannot avoid.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include "media/GroupPhotoCanvas.h"
#include "media/GroupPhotoPainter.h"

using namespace orma::media;

namespace {

constexpr int kW = 6000, kH = 4000, kAreaW = 1200, kAreaH = 800;

const QImage& picture()
{
    static const QImage decoded = [] {
        QTemporaryDir dir;
        const QString plik = dir.filePath(QStringLiteral("grupa.jpg"));
        QImage img(kW, kH, QImage::Format_RGB32);
        QPainter p(&img);
        // Something of a photograph's detail, so the file is not trivially small.
        for (int y = 0; y < kH; y += 40)
            for (int x = 0; x < kW; x += 40)
                p.fillRect(x, y, 40, 40, QColor((x * 7) % 255, (y * 3) % 255, (x + y) % 255));
        p.end();
        img.save(plik, "JPEG", 85);
        return QImageReader(plik).read();
    }();
    return decoded;
}

ZG_Zdjecie photo()
{
    ZG_Zdjecie z;
    z.Szerokosc = kW;
    z.Wysokosc = kH;
    // 200 markers in rows across the picture, every side and anchor.
    for (int i = 0; i < 200; ++i) {
        const int x = 100 + (i % 20) * 290, y = 200 + (i / 20) * 370;
        z.AddElement(ZG_Element::Make(QStringLiteral("Osoba %1").arg(i + 1), QString(), -1, x, y, 160, 200, 1 + i % 4,
                                      1 + i % 3));
    }
    return z;
}

void BM_GroupPhotoFitAndPaint(benchmark::State& state)
{
    const QImage& img = picture();
    ZG_Zdjecie z = photo();
    CanvasOptions o;
    o.number = o.title = true;
    CanvasPainter painter;
    painter.SetPicture(img);
    QImage area(kAreaW, kAreaH, QImage::Format_RGB32);
    for (auto _ : state) {
        CanvasView v;
        v.Fit(kAreaW, kAreaH, kW, kH);
        painter.Invalidate();
        QPainter p(&area);
        painter.Paint(p, v, z, o);
    }
}
BENCHMARK(BM_GroupPhotoFitAndPaint)->Unit(benchmark::kMillisecond);

void BM_GroupPhotoRepaintWhileDragging(benchmark::State& state)
{
    const QImage& img = picture();
    ZG_Zdjecie z = photo();
    CanvasOptions o;
    o.number = o.title = true;
    CanvasPainter painter;
    painter.SetPicture(img);
    CanvasView v;
    v.Fit(kAreaW, kAreaH, kW, kH);
    QImage area(kAreaW, kAreaH, QImage::Format_RGB32);
    {
        QPainter p(&area);
        painter.Paint(p, v, z, o); // the fit's own scaling
    }
    z.SelectElement(z.GetElement(100)->IdZnacznika);
    ZG_Element* e = z.GetSelectedElement();
    int step = 0;
    for (auto _ : state) {
        ++step;
        MouseEdit(*e, -(step % 50), -(step % 30), 2);
        QPainter p(&area);
        painter.Paint(p, v, z, o);
        e = z.GetSelectedElement();
    }
}
BENCHMARK(BM_GroupPhotoRepaintWhileDragging)->Unit(benchmark::kMillisecond);

void BM_ReferenceScaleThePictureIntoTheArea(benchmark::State& state)
{
    const QImage& img = picture();
    for (auto _ : state)
        benchmark::DoNotOptimize(img.scaled(kAreaW, kAreaH, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
BENCHMARK(BM_ReferenceScaleThePictureIntoTheArea)->Unit(benchmark::kMillisecond);

} // namespace
