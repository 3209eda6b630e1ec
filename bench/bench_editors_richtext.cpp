// The rich-text documents at their largest: a generated 100-page monograph
// (600 paragraphs, 10 tables, 20 pictures of about 2 MB each, "picture_MB")
// read, written and exported as the HTML fragment with its JPEG pictures; the
// memory a read takes against the file's size; and the symbol picker's "All"
// grid scrolled one page per frame.

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QWindow>

#include "editors/ui/TFormInsertSymbol.h"
#include "platform/RichTextDocument.h"

namespace {

// A photograph-like picture whose JPEG is about 2 MB (a scan of a document
// at its full size: 2,000 by 1,500 pixels of fine grain).
QByteArray twoMegabytePicture()
{
    static const QByteArray bytes = [] {
        QImage image(2000, 1500, QImage::Format_RGB32);
        QRandomGenerator rng(7);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                line[x] = qRgb((x + rng.bounded(64)) & 255, (y + rng.bounded(64)) & 255, rng.bounded(256));
        }
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG", 90);
        return out;
    }();
    return bytes;
}

void buildMonograph(QTextDocument& doc)
{
    QTextCursor c(&doc);
    const QByteArray picture = twoMegabytePicture();
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    for (int p = 0; p < 600; ++p) {
        if (p > 0)
            c.insertBlock();
        c.insertText(QStringLiteral("Akapit %1. ").arg(p), bold);
        c.insertText(QStringLiteral("Zażółć gęślą jaźń – dzieje rodu i miejsca, w którym mieszkał przez pokolenia, "
                                    "spisane z ksiąg parafialnych, aktów notarialnych i wspomnień rodziny. ")
                         .repeated(3),
                     QTextCharFormat());
        if (p % 60 == 30) {
            QTextTable* t = c.insertTable(6, 4);
            for (int r = 0; r < 6; ++r)
                for (int col = 0; col < 4; ++col)
                    t->cellAt(r, col).firstCursorPosition().insertText(QStringLiteral("Komórka %1/%2").arg(r).arg(col));
            c.movePosition(QTextCursor::End);
        }
        if (p % 30 == 15) {
            QTextImageFormat f;
            f.setName(AddRichTextPicture(doc, picture));
            f.setWidth(600);
            f.setHeight(450);
            c.insertImage(f);
        }
    }
}

struct Fixture
{
    QTemporaryDir dir;
    QString path;
    qint64 size = 0;
    Fixture()
    {
        QTextDocument doc;
        buildMonograph(doc);
        path = dir.filePath(QStringLiteral("monografia.rvf"));
        WriteRichTextDocument(path, doc);
        size = QFileInfo(path).size();
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

// Bytes in use on the heap (what the document holds, whatever the
// allocator keeps from earlier runs).
qint64 heapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return qint64(m.uordblks + m.hblkhd);
}

void BM_ReadMonograph(benchmark::State& state)
{
    Fixture& f = fixture();
    qint64 peakGrowth = 0;
    for (auto _ : state) {
        const qint64 before = heapInUse();
        QTextDocument doc;
        benchmark::DoNotOptimize(ReadRichTextDocument(f.path, doc).status);
        peakGrowth = std::max(peakGrowth, heapInUse() - before);
    }
    state.counters["file_MB"] = double(f.size) / (1 << 20);
    state.counters["picture_MB"] = double(twoMegabytePicture().size()) / (1 << 20);
    state.counters["memory_per_file"] = double(peakGrowth) / double(f.size);
}
BENCHMARK(BM_ReadMonograph)->Unit(benchmark::kMillisecond);

void BM_WriteMonograph(benchmark::State& state)
{
    Fixture& f = fixture();
    QTextDocument doc;
    ReadRichTextDocument(f.path, doc);
    const QString out = f.dir.filePath(QStringLiteral("zapis.rvf"));
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteRichTextDocument(out, doc));
}
BENCHMARK(BM_WriteMonograph)->Unit(benchmark::kMillisecond);

void BM_HtmlFragmentWithPictures(benchmark::State& state)
{
    Fixture& f = fixture();
    QTextDocument doc;
    ReadRichTextDocument(f.path, doc);
    const QString out = f.dir.filePath(QStringLiteral("strona.txt"));
    for (auto _ : state) {
        HtmlFragmentResult result;
        benchmark::DoNotOptimize(ExportHtmlFragment(doc, out, QStringLiteral("m"), result));
        if (result.written.size() != 20)
            state.SkipWithError("pictures missing");
    }
}
BENCHMARK(BM_HtmlFragmentWithPictures)->Unit(benchmark::kMillisecond);

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// One frame, as the user waits for it: the grid moved down a page and the
// window's events processed, which paints the moved grid (the scroll asks
// for the paint; the event loop does it). The window is shown and exposed
// first, as on the screen: a window not yet exposed paints nothing.
// "paints_per_frame" says the frames were painted.
void BM_SymbolGridPageScroll(benchmark::State& state)
{
    TFormInsertSymbol picker;
    picker.ShowFor(nullptr);
    QElapsedTimer waited;
    waited.start();
    while (!(picker.windowHandle() && picker.windowHandle()->isExposed()) && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();
    PaintCounter counter;
    picker.dg->viewport()->installEventFilter(&counter);
    QScrollBar* bar = picker.dg->verticalScrollBar();
    for (auto _ : state) {
        int next = bar->value() + bar->pageStep();
        if (next > bar->maximum())
            next = 0;
        bar->setValue(next);
        QCoreApplication::processEvents();
    }
    picker.dg->viewport()->removeEventFilter(&counter);
    if (counter.paints < state.iterations())
        state.SkipWithError("the grid was not painted every frame");
    state.counters["rows"] = picker.model()->rowCount();
    state.counters["paints_per_frame"] =
        double(counter.paints) / double(std::max<benchmark::IterationCount>(1, state.iterations()));
    picker.hide();
}
BENCHMARK(BM_SymbolGridPageScroll)->Unit(benchmark::kMillisecond);

} // namespace
