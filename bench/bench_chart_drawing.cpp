// The drawing layer: measuring and wrapping texts, and a 5,000-box chart
// scene (gradient frame, title, two-line description, arrowed connector, a
// picture in every tenth box) built and written to a one-page PDF, a
// 1920 x 1080 picture, HTML and SVG. The scene's size per item is a counter.
#include "BenchChartScene.h"
#include "chart/ChartScene.h"
#include "chart/DrawingPrimitives.h"
#include "chart/HtmlSink.h"
#include "chart/PainterSink.h"
#include "chart/SceneOutputs.h"
#include "chart/TextMeasurer.h"
#include "chart/TrybWyjscia.h"
#include "foundation/FileHelpers.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using orma::bench::sceneBytes;

// Fixes the size of the chart at 50 rows of 100 boxes. The last box ends at x = 99 * 200 + 180 =
// 19980 and y = 49 * 90 + 60 = 4470, within the 20000 x 4600 that the SVG header and, at a tenth,
// the PDF page are sized for. More boxes add rows, so both sizes, written out as numbers, have to
// follow: 52 rows would end at 4650.
constexpr int kBoxes = 5000;

// Odd entries are names and even ones dates: entry 1 is "Zofia Wiśniewska", entry 2 "ur. 3 III
// 1852, zm. 1922". The remainders make the list repeat, with 12 different names and 1260 different
// date texts however large the count.
QStringList nameTexts(int count)
{
    static const char* const first[] = {"Jan",   "Zofia",    "Stanisław", "Małgorzata",
                                        "Józef", "Wiesława", "Piotr",     "Łucja"};
    static const char* const last[] = {"Kowalski", "Wiśniewska", "Żółkiewski", "Nowak", "Dąbrowska", "Szczęsny"};
    QStringList out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        if (i % 2)
            out << QStringLiteral("%1 %2").arg(QString::fromUtf8(first[i % 8]), QString::fromUtf8(last[i % 6]));
        else
            out << QStringLiteral("ur. %1 III %2, zm. %3").arg(1 + i % 28).arg(1850 + i % 120).arg(1920 + i % 90);
    }
    return out;
}

void BM_MeasureTexts(benchmark::State& state)
{
    // Made before the loop, so that formatting half a million strings is not timed.
    const QStringList texts = nameTexts(500000);
    TextMeasurer& m = TextMeasurer::instance();
    const QString font = QStringLiteral("Tahoma");
    for (auto _ : state) {
        double sum = 0;
        for (const QString& t : texts)
            sum += m.width(t, font, 0, 10);
        // The sum is used nowhere else; handing it over here keeps the compiler from dropping the
        // measuring.
        benchmark::DoNotOptimize(sum);
    }
    // Counts texts and not passes, so the reported rate is texts per second.
    state.SetItemsProcessed(state.iterations() * texts.size());
}
BENCHMARK(BM_MeasureTexts)->Unit(benchmark::kMillisecond);

void BM_WrapDescriptions(benchmark::State& state)
{
    // The numbers in these descriptions repeat after 2520 entries, the least common multiple of
    // 28, 120 and 90.
    QStringList texts;
    for (int i = 0; i < 100000; ++i)
        texts << QStringLiteral("ur. %1 III %2 w Żółkwi, rolnik i sołtys wsi Dąbrowa, zm. %3 w Krakowie, pochowany na "
                                "cmentarzu Rakowickim")
                     .arg(1 + i % 28)
                     .arg(1850 + i % 120)
                     .arg(1920 + i % 90);
    TextMeasurer& m = TextMeasurer::instance();
    const QString font = QStringLiteral("Tahoma");
    for (auto _ : state) {
        qsizetype lines = 0;
        for (const QString& t : texts)
            lines += m.wrap(t, font, 0, 9, 190).size();
        benchmark::DoNotOptimize(lines);
    }
    state.SetItemsProcessed(state.iterations() * texts.size());
}
BENCHMARK(BM_WrapDescriptions)->Unit(benchmark::kMillisecond);

// Holds the one picture file that the picture boxes of every scene share. The directory is removed
// with this object, so the object has to outlive each scene that names the path.
struct Pictures
{
    QTemporaryDir dir;
    QString photo;
    Pictures()
    {
        QImage image(600, 800, QImage::Format_RGB32);
        // A new QImage of a given size holds undefined pixels until it is filled.
        image.fill(QColor(120, 90, 60));
        photo = dir.filePath(QStringLiteral("photo.jpg"));
        image.save(photo, "JPEG", 85);
    }
};

Pictures& pictures()
{
    // Made on the first call, which comes from box 0 of the first chart drawn; later calls only
    // hand back the same path.
    static Pictures p;
    return p;
}

// 100 columns of 50 boxes of 180 x 60, 20 apart.
void drawChart(ChartScene& scene)
{
    int frames = 0;
    const QString font = QStringLiteral("Tahoma");
    for (int i = 0; i < kBoxes; ++i) {
        const int x = (i % 100) * 200;
        const int y = (i / 100) * 90;
        // The first row has no box above it. From the second row on, the line runs from y - 30,
        // the bottom edge of the box above (y - 90 + 60), to the top of this one.
        if (i >= 100)
            RysujLacznik(scene, false, true, nullptr, x + 90, y - 30, x + 90, y, 0x404040, 1, 13, false, false);
        // Each frame of a scene gets a number of its own, 0 to 4999, and the count starts again
        // with the next scene.
        RysujRamke(scene, x, y, x + 180, y + 60, 1, 0x000080, 0xFFE0C0, 1, nullptr, true, frames++, 0xFFFFFF, 1, true);
        int left = x;
        if (i % 10 == 0) {
            RysujObraz(scene, pictures().photo, x + 2, y + 2, x + 42, y + 58, 1, 1, 1, 1, true, 0, 0xFFFFFF, false,
                       true);
            // Moves the texts clear of the picture, which ends at x + 42: they start at x + 48
            // instead of x + 4.
            left += 44;
        }
        RysujTekst(scene, left + 4, y + 4, 1, 0, 0, 1, 0, 10, QStringLiteral("Stanisław Żółkiewski %1").arg(i), font);
        // The width shrinks by as much as the text moved, 126 beside a picture and 170 without, so
        // that the description ends at x + 174 in both cases, inside the 180 wide box.
        RysujTekst(scene, left + 4, y + 20, 1, 0, 0, 0, 0x333333, 8,
                   QStringLiteral("ur. 12 III 1901 w Żółkwi\nzm. 1975 w Krakowie"), font, true, 170 - (left - x), 36);
    }
}

// Each pass builds the scene as well as writing it, so the time covers the whole export.
void BM_SceneToPdf(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chart.pdf"));
    for (auto _ : state) {
        ChartOutput pdf;
        pdf.SetPdfMode();
        pdf.SkalaPDF = 0.1;
        ChartScene scene;
        drawChart(scene);
        // The page is the 20000 x 4600 chart area at the 0.1 scale set above.
        SaveScenePdf(scene, QSizeF(2000, 460), path, pdf);
    }
}
BENCHMARK(BM_SceneToPdf)->Unit(benchmark::kMillisecond);

void BM_SceneToPicture(benchmark::State& state)
{
    // Built once outside the loop: unlike the PDF, HTML and SVG runs, this one times the painting
    // alone.
    ChartScene scene;
    drawChart(scene);
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // Clears the previous pass, whose pixels the new drawing would otherwise blend with.
        image.fill(Qt::white);
        QPainter painter(&image);
        // Fits the chart to the picture's width: 19980 * 0.096 is about 1918 of 1920 pixels. The
        // height then takes about 429 of 1080.
        painter.scale(0.096, 0.096);
        PainterSink(painter).paint(scene);
    }
}
BENCHMARK(BM_SceneToPicture)->Unit(benchmark::kMillisecond);

// The lines the HTML and SVG sinks wrote, in a file as the chart exports
// write them (one text, lines ended by CR LF, the file replaced whole): the
// user's wait ends with the file on disk. Its size goes to "bytes".
void writeLines(benchmark::State& state, const ChartOutput& out, const QString& path, const QString& first,
                const QString& last)
{
    QStringList lines;
    lines << first;
    lines += out.ListaHTML;
    lines += out.ListaRysowania;
    lines << last;
    if (!WriteTextFile(lines.join(QStringLiteral("\r\n")), path, false))
        state.SkipWithError("the file was not written");
}

void BM_SceneToHtml(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chart.html"));
    for (auto _ : state) {
        // A new output for each pass, since the sink's lines gather in its lists and would
        // otherwise be written again with the next file.
        ChartOutput html;
        html.SetHtmlMode();
        ChartScene scene;
        drawChart(scene);
        HtmlSink(html).write(scene);
        writeLines(state, html, path, QStringLiteral("<html><body>"), QStringLiteral("</body></html>"));
    }
    // Read after the loop, from the last file written, while the temporary directory still exists.
    state.counters["bytes"] = double(QFileInfo(path).size());
}
BENCHMARK(BM_SceneToHtml)->Unit(benchmark::kMillisecond);

void BM_SceneToSvg(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chart.svg"));
    for (auto _ : state) {
        ChartOutput svg;
        svg.SetSvgMode();
        ChartScene scene;
        drawChart(scene);
        SvgSink(svg).write(scene);
        writeLines(state, svg, path,
                   QStringLiteral("<?xml version=\"1.0\"?>\r\n<svg width=\"20000\" height=\"4600\" version=\"1.1\" "
                                  "xmlns=\"http://www.w3.org/2000/svg\">"),
                   QStringLiteral("</svg>"));
    }
    state.counters["bytes"] = double(QFileInfo(path).size());
}
BENCHMARK(BM_SceneToSvg)->Unit(benchmark::kMillisecond);

// Times the building of a scene without any output, including the count of its bytes and its
// release at the end of each pass.
void BM_SceneBuild(benchmark::State& state)
{
    // Kept outside the loop because the scene is gone after each pass; the counters describe the
    // last one.
    std::size_t items = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        ChartScene scene;
        drawChart(scene);
        items = scene.items.size();
        bytes = sceneBytes(scene);
        benchmark::DoNotOptimize(scene.items.data());
    }
    state.counters["scene_bytes_per_item"] = items ? double(bytes) / double(items) : 0.0;
    state.counters["items"] = double(items);
}
BENCHMARK(BM_SceneBuild)->Unit(benchmark::kMillisecond);

} // namespace
