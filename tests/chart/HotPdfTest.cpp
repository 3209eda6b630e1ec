// The page helpers of the fan chart and the report pages, drawn into a paged
// scene, and the progress shown during long chart outputs.

#include "chart/HotPdf.h"
#include "chart/TextMeasurer.h"
#include "chart/TrybWyjscia.h"

#include "foundation/Messages.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The drawing calls and the TextMeasurer queries take the same name, so the expected positions
// come from measuring and hold no numbers tied to one installed font.
const QString kFont = QStringLiteral("Arial");

// Throws when the item is missing or is not a text, which gtest reports as a failure. The page
// itself must exist. The result points into the document, so read it before drawing more there.
const SceneText& textAt(const PagedScene& doc, int page, size_t index)
{
    return std::get<SceneText>(doc.pages[page].items.at(index));
}

TEST(HotPdfTest, TextsAreAlignedAtXByTheirWidth)
{
    // Placed by the width of the text as given, written without its blanks.
    const double w = TextMeasurer::instance().width(QStringLiteral("Kowalski "), kFont, 0, 12);
    // The baseline is expected at y less the font size plus the ascent: with y 50 and size 12 the
    // line's top is at 38 and the baseline lies one ascent below it.
    const double a = TextMeasurer::instance().metrics(kFont, 0, 12).ascent;
    struct Case
    {
        // For centring, the width is cut to a whole number before the integer halving: a width of
        // 53.7 becomes 53, then 26, so the text starts at 74.
        int alignment;
        double left;
    };
    // 1 starts at x, 2 is centred on it, every other value ends at it.
    const Case cases[] = {{1, 100}, {2, 100.0 - int(w) / 2}, {3, 100.0 - int(w)}, {0, 100.0 - int(w)}};
    for (const Case& c : cases) {
        // A new document per case keeps the drawn text at item 0 of page 0.
        PagedScene doc;
        HotPdfDrawText(doc, 100, 50, 0, 12, QStringLiteral("Kowalski "), c.alignment, kFont, false, false, 0);
        const SceneText& t = textAt(doc, 0, 0);
        EXPECT_EQ(t.lines[0].text, QStringLiteral("Kowalski"));
        EXPECT_DOUBLE_EQ(t.lines[0].origin.x(), c.left) << c.alignment;
        EXPECT_DOUBLE_EQ(t.lines[0].origin.y(), 50 - 12 + a);
    }
}

TEST(HotPdfTest, TextBoxesWrapBreakParagraphsAndPages)
{
    PagedScene doc;
    doc.pageSize = QSizeF(200, 100);
    const TextMeasurer::LineMetrics lm = TextMeasurer::instance().metrics(kFont, 0, 10);
    // The line step is cut to a whole number once, so two lines take 2 * lh and not the cut of the
    // doubled height.
    const int lh = int(lm.ascent - lm.descent);
    // A short first paragraph still ends its line.
    int y = HotPdfDrawTextBox(doc, QRect(10, 10, 180, 80), 0, 10, QStringLiteral("Jan\nAnna"), 0, kFont, false, false,
                              false, 10, 10, true);
    EXPECT_EQ(y, 10 + 2 * lh);
    // Stops here if the second paragraph gave no item, because the next line reads item 1.
    ASSERT_EQ(doc.current().items.size(), 2u);
    EXPECT_EQ(textAt(doc, 0, 1).lines[0].text.trimmed(), QStringLiteral("Anna"));

    // Measuring only adds the same pages and ends at the same y as drawing.
    const QString longText = QString(QStringLiteral("słowo ")).repeated(60);
    PagedScene measured;
    measured.pageSize = doc.pageSize;
    PagedScene drawn;
    drawn.pageSize = doc.pageSize;
    // The last argument is what separates the two runs: false measures, true draws. Their other
    // arguments must stay equal or the comparison of y and page counts means nothing.
    const int yMeasured = HotPdfDrawTextBox(measured, QRect(10, 10, 100, 80), 0, 10, longText, 0, kFont, false, false,
                                            true, 15, 20, false);
    const int yDrawn =
        HotPdfDrawTextBox(drawn, QRect(10, 10, 100, 80), 0, 10, longText, 0, kFont, false, false, true, 15, 20, true);
    EXPECT_EQ(yMeasured, yDrawn);
    // More than one page is needed for the comparison to cover a page break, and drawn.pages[1] is
    // read below.
    EXPECT_GT(measured.pages.size(), 1);
    EXPECT_EQ(measured.pages.size(), drawn.pages.size());
    for (const ChartScene& page : measured.pages)
        EXPECT_TRUE(page.isEmpty());
    for (const SceneItem& item : drawn.pages[1].items)
        EXPECT_LT(std::get<SceneText>(item).lines[0].origin.y(), 80);
}

TEST(HotPdfTest, RotatedTexts)
{
    PagedScene doc;
    // An empty text returns 1 and adds no item; a drawn one returns 0.
    EXPECT_EQ(HotPdfDrawRotatedText(doc, 0, 0, 0, 10, QString(), 2, kFont, false, false, 30, 0, 0), 1);
    EXPECT_TRUE(doc.current().isEmpty());
    // Angle 0 goes through the turned placement too.
    EXPECT_EQ(HotPdfDrawRotatedText(doc, 100, 100, 0, 10, QStringLiteral("Jan"), 2, kFont, false, false, 0, 1, 0), 0);
    const SceneText& t = textAt(doc, 0, 0);
    // The angle 0 is stored as 0.0001, so the pivot checks below allow 0.01 for the shift which
    // that slight turn causes.
    EXPECT_DOUBLE_EQ(t.angle, 0.0001);
    const int half = int(TextMeasurer::instance().width(QStringLiteral("Jan"), kFont, 0, 10)) / 2;
    EXPECT_NEAR(t.pivot.x(), 100 - half, 0.01);
    EXPECT_NEAR(t.pivot.y(), 115, 0.01); // one line of 1.5 × size below
}

TEST(HotPdfTest, RingSegmentsAndTheirAnchors)
{
    PagedScene doc;
    int ax = 0, ay = 0;
    double angle = -1;
    // The quarter from 0 to 90 degrees has its middle at 45. Its anchor lies 100 - 20 = 80 from
    // the centre, and 300 + 80 * 0.7071 = 356.57 is cut to 356 for both coordinates.
    HotPdfDrawRingSegment(doc, 300, 300, 100, 90, 0, 0xFFFFFF, 0, false, ax, ay, 20, 2, angle);
    EXPECT_DOUBLE_EQ(angle, 45);
    EXPECT_EQ(ax, int(300 + 80 * std::cos(M_PI / 4)));
    EXPECT_EQ(ay, int(300 + 80 * std::sin(M_PI / 4)));
    // Bounds of 300 to 400 both ways show that the path reaches the centre and that angles grow
    // from the right downwards.
    const QRectF bounds = std::get<SceneShape>(doc.current().items[0]).path.boundingRect();
    EXPECT_NEAR(bounds.left(), 300, 0.5);
    EXPECT_NEAR(bounds.top(), 300, 0.5);
    EXPECT_NEAR(bounds.right(), 400, 0.5);
    EXPECT_NEAR(bounds.bottom(), 400, 0.5);
    // Here the anchor is the centre itself: x stays 300 although the radius is 60, and the angle 0
    // replaces the 45 left by the first call.
    HotPdfDrawRingSegment(doc, 300, 300, 60, 0, 0, -1, -1, true, ax, ay, 0, 1, angle);
    EXPECT_EQ(ax, 300);
    EXPECT_DOUBLE_EQ(angle, 0);
    EXPECT_EQ(doc.current().items.size(), 2u); // no pie without colours, the disc
}

TEST(HotPdfTest, PicturesAndMasksThatAreMissingDrawNothing)
{
    QTemporaryDir dir;
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString picture = dir.filePath(QStringLiteral("p.png"));
    ASSERT_TRUE(image.save(picture));
    PagedScene doc;
    HotPdfDrawImage(doc, QRect(0, 0, 100, 80), dir.filePath(QStringLiteral("none.png")), true, {});
    HotPdfDrawImage(doc, QRect(0, 0, 100, 80), picture, true, dir.filePath(QStringLiteral("mask.png")));
    EXPECT_TRUE(doc.current().isEmpty());
    HotPdfDrawImage(doc, QRect(0, 0, 100, 80), picture, true, {});
    // The frame is the 100x80 rectangle less 2 on every side, 96x76; the picture is less 4 on
    // every side, 92x72.
    EXPECT_EQ(doc.current().dump(), QStringLiteral("frame [2,2 96x76] outline=bbbbbb fill=ffffff width=1 radius=0\n"
                                                   "picture [4,4 92x72] 40x30 clip=0\n"));

    HotPdfDrawLine(doc, 0, 90, 100, 90, 1, 0, true);
    HotPdfDrawRect(doc, 0xEEEEEE, 0, 0.5, 10, 10, 20, 20);
    doc.addPage();
    HotPdfDrawText(doc, 50, 50, 0, 12, QStringLiteral("Strona druga – Łódź"), 1, kFont, false, true, 0);
    const QString pdf = dir.filePath(QStringLiteral("pages.pdf"));
    ASSERT_TRUE(SavePagedPdf(doc, pdf));
    QProcess info;
    // If pdftotext is not installed the path is empty, the start fails and the wait below returns
    // false, so the test fails there.
    info.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(info.waitForFinished(60000));
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Łódź"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1Char('\f')));
}

// Writes down the calls in the order they come, so a test can compare texts, maxima and values as
// one list. It asks for no stop.
class RecordingProgress : public orma::Progress
{
public:
    void setText(const QString& text) override { log << QStringLiteral("text ") + text; }
    void setMaximum(int maximum) override { log << QStringLiteral("max %1").arg(maximum); }
    void setValue(int value) override { log << QStringLiteral("value %1").arg(value); }
    bool stopRequested() const override { return false; }
    QStringList log;
};

TEST(HotPdfTest, ProgressShowsTextsOnceAndTheBarOnlyWithAPosition)
{
    ChartOutput out;
    out.PokazPostep(QStringLiteral("nothing to show"), 1, 2); // no panel: nothing happens
    RecordingProgress progress;
    out.PanelPostepu = &progress;
    // Position 0 gives the text alone. The next call repeats the text, so only the maximum 10 and
    // the value 3 are added; the new text after it comes with position 0 and again leaves the bar
    // alone.
    out.PokazPostep(QStringLiteral("Rysowanie"), 0, 10);
    out.PokazPostep(QStringLiteral("Rysowanie"), 3, 10);
    out.PokazPostep(QStringLiteral("Zapis"), 0, 10);
    EXPECT_EQ(progress.log, (QStringList{QStringLiteral("text Rysowanie"), QStringLiteral("max 10"),
                                         QStringLiteral("value 3"), QStringLiteral("text Zapis")}));
}

} // namespace
