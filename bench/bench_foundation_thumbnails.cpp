// Thumbnails of 200 pictures: making them (decode, scale, write the bitmap)
// and fetching them again from the cache (digest of the picture plus a check
// of the stored thumbnail).
#include "foundation/MiniaturyUnit.h"

#include <QDir>
#include <QImage>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Times a thumbnail cache in two states over the same JPEG files: empty, where each request has to
// make the thumbnail, and filled by an earlier untimed pass. The pictures are written on first
// use, before the timed loops, into a temporary folder that lives until the program ends. Both
// benchmarks report pictures per second of wall time.
constexpr int kPictures = 200;

// 200 camera-like JPEG files (1600 x 1200, varied content so every file has
// its own digest), made once per run.
struct PictureSet
{
    QTemporaryDir dir;
    QStringList paths;

    PictureSet()
    {
        QRandomGenerator generator(7);
        QImage image(1600, 1200, QImage::Format_RGB32);
        for (int i = 0; i < kPictures; ++i) {
            // Shifts may repeat, but the green channel is also offset by i, which stays below 256,
            // so the pictures still differ.
            const int shift = int(generator.bounded(256));
            for (int y = 0; y < image.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
                for (int x = 0; x < image.width(); ++x)
                    line[x] = qRgb((x + shift) & 0xFF, (y * 3 + i) & 0xFF, ((x ^ y) + shift) & 0xFF);
            }
            const QString path = dir.filePath(QStringLiteral("picture%1.jpg").arg(i, 3, 10, QLatin1Char('0')));
            // A picture that fails to save is left out, and BM_MakeThumbnails stops when the list
            // is short.
            if (image.save(path, "JPEG", 85))
                paths << path;
        }
    }
};

PictureSet& pictures()
{
    static PictureSet set;
    return set;
}

void reportRate(benchmark::State& state)
{
    // With 5 iterations in 10 seconds, 1,000 pictures give a rate of 100.
    state.counters["pictures_per_second"] =
        benchmark::Counter(double(state.iterations()) * kPictures, benchmark::Counter::kIsRate);
}

void BM_MakeThumbnails(benchmark::State& state)
{
    const QStringList& paths = pictures().paths;
    if (paths.size() != kPictures) {
        state.SkipWithError("could not write the test pictures");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        // A new folder for each iteration, since thumbnails left from the last one could be
        // fetched rather than made.
        QTemporaryDir cacheDir;
        MiniaturyUnit cache;
        cache.SetFolder(cacheDir.path());
        state.ResumeTiming();
        for (const QString& path : paths) {
            const QString thumbnail = cache.PobierzMiniature(path);
            benchmark::DoNotOptimize(thumbnail.size());
        }
        state.PauseTiming();
        // Removed explicitly while the clock is stopped, because the destructor runs only after
        // timing resumes.
        cacheDir.remove();
        state.ResumeTiming();
    }
    reportRate(state);
}
BENCHMARK(BM_MakeThumbnails)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FetchCachedThumbnails(benchmark::State& state)
{
    const QStringList& paths = pictures().paths;
    QTemporaryDir cacheDir;
    MiniaturyUnit cache;
    cache.SetFolder(cacheDir.path());
    for (const QString& path : paths)
        cache.PobierzMiniature(path);
    for (auto _ : state) {
        for (const QString& path : paths) {
            const QString thumbnail = cache.PobierzMiniature(path);
            benchmark::DoNotOptimize(thumbnail.size());
        }
    }
    reportRate(state);
}
BENCHMARK(BM_FetchCachedThumbnails)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
