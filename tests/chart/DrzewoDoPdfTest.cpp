// The chart on PDF pages: the page grid of sheets, one page and plotter
// rolls; the written documents checked by qpdf and pdftotext; a stopped
// printout; the fan chart's page; pages converted to pictures.

#include "ChartTestSupport.h"

#include "chart/DrzewoDoPdf.h"
#include "chart/RysujWidok.h"
#include "chart/ChartScene.h"
#include "chart/RysujElementy.h"
#include "chart/TrybWyjscia.h"
#include "chart/UkladWidoku.h"
#include "foundation/Messages.h"
#include "platform/PdfLib.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <cmath>
#include <cstdlib>

using namespace orma::test;

namespace {

// Runs an outside program to its end and gives back its output as text. It blocks the test for up
// to 60 seconds. A caller that wants to judge the outcome passes exitCode; callers after text
// leave it null and judge by what they find in the result.
QString run(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    // A crashed program leaves no meaningful exit code, so it is reported as -1, which a check for
    // 0 cannot take for success.
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Standard output comes first and the error messages are appended, so text searched for by a
    // caller may also come from a warning of the tool.
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

// Has qpdf check the file's structure and takes exit code 0 alone as a pass. qpdf gives a
// different code for mere warnings, so a document that opens but draws warnings fails here too.
bool qpdfCheck(const QString& path)
{
    int rc = -1;
    // rc starts at -1 and run() fills it; the printed report is dropped.
    run(QStringLiteral("qpdf"), {QStringLiteral("--check"), path}, &rc);
    return rc == 0;
}

// The text of a part of a page (points from the top-left corner), without blanks.
QString areaText(const QString& path, int page, int x, int y, int w, int h)
{
    QString t =
        run(QStringLiteral("pdftotext"),
            {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
             QStringLiteral("-x"), QString::number(x), QStringLiteral("-y"), QString::number(y), QStringLiteral("-W"),
             QString::number(w), QStringLiteral("-H"), QString::number(h), path, QStringLiteral("-")});
    // pdftotext puts line breaks between lines and a form feed after a page. With the blanks gone
    // a label compares exactly: "1", a line break, "1" and the form feed become "11".
    t.remove(QRegularExpression(QStringLiteral("\\s")));
    return t;
}

// The text of a whole page with its blanks kept by -layout, so gaps between words survive and a
// pattern such as "  -  " can be looked for. The last argument "-" sends the text to standard
// output, where run() collects it.
QString pageText(const QString& path, int page)
{
    return run(QStringLiteral("pdftotext"),
               {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                QStringLiteral("-layout"), path, QStringLiteral("-")});
}

// ASSERT_TRUE returns from the function it stands in, which is why this one must be void. A
// failure ends this helper, not the test that called it.
void writeFile(const QString& path, const QByteArray& bytes)
{
    // The destructor closes the file and so flushes it; the bytes are on disk once the function
    // returns.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that cannot be opened reads as an empty array. A comparison with earlier, non-empty
// contents therefore fails both when the file was changed and when it has vanished.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Stops the printout when it reaches a page.
class StopOnPage : public orma::Progress
{
public:
    // Keeps a reference to the run, so the run must outlive this object.
    StopOnPage(ChartPrintRun& druk, int page)
        : m_druk(druk),
          m_page(page)
    {
    }
    void setText(const QString&) override {}
    // The printout announces its number of pages here; it is kept so that a test can check the
    // count even of a printout that was stopped.
    void setMaximum(int maximum) override { pages = maximum; }
    void setValue(int value) override
    {
        // The stop is set in the run itself and not in this object. It stays set afterwards, so a
        // run used again needs StopRequested cleared first.
        if (value == m_page)
            m_druk.StopRequested = true;
    }
    // Reads the same flag that setValue() sets, so the printout sees the stop whether it asks the
    // progress or the run.
    bool stopRequested() const override { return m_druk.StopRequested; }
    int pages = 0;

private:
    ChartPrintRun& m_druk;
    int m_page;
};

// Gives each case a laid-out chart and an empty folder of its own. The cases list that folder to
// find leftovers, so nothing but the files under test may be written to it.
class DrzewoDoPdfTest : public ChartTest
{
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        // Without a folder the paths built by dir.filePath() would lead nowhere; a failed
        // assertion in SetUp() keeps the test body from running.
        ASSERT_TRUE(dir.isValid());
    }

    // The chart of Jan, laid out; its size set to what the case needs.
    TWidokChart& chart(int tryb, int szer = 0, int wys = 0, int idOsoby = Jan)
    {
        // The settings are changed in a callback handed to build(), before the style, the
        // descriptions and the layout are worked out from the view below.
        TWidokChart& w = build(tryb, idOsoby, [](TWidok& v) {
            v.Ustawienia.OrientacjaGrafuDrzewa = 5;
            v.Ustawienia.Zestaw.Tytul = 1;
            v.Ustawienia.Skala = 100;
            // The texture is off here, so pictures on the pages do not come into the other cases;
            // the texture case switches it on after the chart is made.
            v.Ustawienia.Zestaw.Tekstura = false;
        });
        // The order matters: the layout comes last, after the style and the descriptions of the
        // boxes are set.
        w.UstawStylElementow();
        w.BuildOpisy();
        UlozWidok(w);
        // The size is overwritten after the layout, so the boxes keep their places and just the
        // area to be split into pages changes. With szer at 0 the laid-out size stays and wys is
        // ignored.
        if (szer > 0) {
            w.SzerokoscWykresu = szer;
            w.WysokoscWykresu = wys;
        }
        return w;
    }

    // Removed with its contents when the fixture is destroyed, after each case.
    QTemporaryDir dir;
    orma::MessageScriptScope script;
};

// The roll is picked from the paper's name and, for the automatic entry, the chart's width in
// millimetres. An exact fit counts (420 gives 420), 529 goes up to 610, and a width beyond the
// widest roll still gets 914. A named roll ignores the width, and a paper that is no roll gives 0.
TEST(UTILfunRolkiPloter, Rolls)
{
    struct Case
    {
        const char* text;
        int mm;
        int roll;
    } cases[] = {{"Ploter: Rolka - automatyczne dopasowanie", 300, 420},
                 {"Ploter: Rolka - automatyczne dopasowanie", 420, 420},
                 {"Ploter: Rolka - automatyczne dopasowanie", 529, 610},
                 {"Ploter: Rolka - automatyczne dopasowanie", 611, 914},
                 {"Ploter: Rolka - automatyczne dopasowanie", 3000, 914},
                 {"Ploter: Rolka - 420 mm", 2000, 420},
                 {"Ploter: Rolka - 610 mm", 10, 610},
                 {"Ploter: Rolka - 914 mm", 10, 914},
                 {"A4", 100, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(UTILfunRolkiPloter::GetRolka(QString::fromUtf8(c.text), c.mm), c.roll) << c.text << " " << c.mm;
    UTILfunRolkiPloter rolki;
    ASSERT_EQ(rolki.Rolki().size(), 6);
    EXPECT_EQ(rolki.Rolki()[4].kod, 841);
    // A point is 1/72 inch, so 610 mm is 610 × 72 / 25.4 = 1729.13 points.
    EXPECT_NEAR(UTILfunRolkiPloter::MmToPoints(610), 1729.13, 0.01);
}

// Checks the page arithmetic alone, without a chart or a file. The arguments start with the
// chart's width and height, the scale and the paper; the flag after the paper chooses portrait.
// Page sizes come back in chart units, which equal points at scale 1.
TEST(ObliczUkladStron, SheetsOnePageAndRolls)
{
    // A4 portrait: two sheets side by side, centred across, one strip.
    UkladStronPdf a = ObliczUkladStron(1000, 700, 1.0, QStringLiteral("A4"), true, true);
    EXPECT_EQ(a.kolumny, 2);
    EXPECT_EQ(a.wiersze, 1);
    // The expected value is half of what two sheets leave beside the chart when three strips are
    // taken off: (2 × 595 - 3 × 28.3465 - 1000) / 2 = 52.48.
    EXPECT_NEAR(a.siatka.offsetX, 52.48, 0.01);
    EXPECT_EQ(a.siatka.offsetY, 0);
    // The glue strip is 10 mm wide: 10 × 72 / 25.4 = 28.3465 points.
    EXPECT_NEAR(a.zakladkaX, 28.3465, 1e-4);
    EXPECT_TRUE(a.standard);
    EXPECT_EQ(a.jednostka, 1.0);
    // Landscape sheets: 2 × 2.
    UkladStronPdf b = ObliczUkladStron(1000, 700, 1.0, QStringLiteral("A4"), false, false);
    // A landscape sheet is 842 by 595, so a chart of 1000 by 700 runs over in both directions.
    EXPECT_EQ(b.siatka.pageWidth, 842);
    EXPECT_EQ(b.kolumny, 2);
    EXPECT_EQ(b.wiersze, 2);
    // At half scale the paper keeps its size: the page holds twice the chart.
    UkladStronPdf c = ObliczUkladStron(1000, 700, 0.5, QStringLiteral("A3"), true, true);
    // A3 portrait is 842 points wide; divided by the scale of 0.5 it holds 1684 chart units, and a
    // chart of 1000 fits into one column.
    EXPECT_EQ(c.siatka.pageWidth, 1684);
    EXPECT_EQ(c.kolumny, 1);
    // One page beyond the largest PDF page: a page unit prints it full size.
    UkladStronPdf d = ObliczUkladStron(20000, 5000, 1.0, QStringLiteral("onepage"), true, true);
    EXPECT_EQ(d.kolumny * d.wiersze, 1);
    // A PDF page is commonly limited to 14400 units a side. 14400 / 20000 = 0.72 shrinks the page
    // to that limit, and the page unit 1 / 0.72 = 1.388888 brings it back to full size.
    EXPECT_NEAR(d.skalaBiblioteki, 0.72, 1e-9);
    EXPECT_NEAR(d.jednostka, 1.388888, 1e-5);
    // The two factors must cancel out, or the page would print at a wrong size.
    EXPECT_NEAR(d.siatka.pageWidth * d.skalaBiblioteki * d.jednostka, 20000, 1e-6);
    EXPECT_EQ(d.zakladkaX, 0);
    // Automatic roll: 1500 units is 529 mm, so the 610 mm roll, the chart at its left edge.
    UkladStronPdf e =
        ObliczUkladStron(1500, 800, 1.0, QStringLiteral("Ploter: Rolka - automatyczne dopasowanie"), true, true);
    EXPECT_EQ(e.rolka, 610);
    EXPECT_NEAR(e.siatka.pageWidth, 1729.13, 0.01);
    EXPECT_EQ(e.kolumny, 1);
    EXPECT_EQ(e.siatka.offsetX, 0);
    UkladStronPdf f =
        ObliczUkladStron(3000, 800, 1.0, QStringLiteral("Ploter: Rolka - automatyczne dopasowanie"), true, true);
    // 3000 units are 1058 mm, more than the widest roll. The chart is then split: one strip of 914
    // mm holds 2590.87 units, so two are needed.
    EXPECT_EQ(f.rolka, 914);
    EXPECT_EQ(f.kolumny, 2);
    UkladStronPdf g = ObliczUkladStron(4000, 800, 1.0, QStringLiteral("Ploter: Rolka - 420 mm"), true, true);
    EXPECT_EQ(g.rolka, 420);
    // A 420 mm roll holds 1190.55 units, and 4000 / 1190.55 = 3.36 is rounded up to 4.
    EXPECT_EQ(g.kolumny, 4);
    // A roll across the chart's height.
    UkladStronPdf h = ObliczUkladStron(800, 1500, 1.0, QStringLiteral("Ploter: Rolka - 610 mm"), false, false);
    // With portrait off the roll's width becomes the page's height, and the page is as long as the
    // chart is wide, 800.
    EXPECT_NEAR(h.siatka.pageHeight, 1729.13, 0.01);
    EXPECT_EQ(h.siatka.pageWidth, 800);
}

TEST_F(DrzewoDoPdfTest, SheetsWithGlueStrips)
{
    // Kasia alone: one box at the top left, nothing under the strips.
    TWidokChart& w = chart(1, 1000, 700, 109);
    // The chart's size, paper and flags match the first case of the grid test, so the same grid is
    // expected here: two pages and an offset of 52.48.
    const QString pdf = dir.filePath(QStringLiteral("a4.pdf"));
    ChartPrintRun druk;
    ASSERT_EQ(DrzewoDoPdf(w, nullptr, pdf, 1.0, QStringLiteral("A4"), true, true, true, &druk), WynikWydruku::Zapisano);
    EXPECT_TRUE(qpdfCheck(pdf));
    ASSERT_EQ(PdfLib::PageCount(pdf), 2);
    EXPECT_EQ(PdfLib::PageSize(pdf, 1), QSizeF(595, 842));
    // The run passed in brings back the grid that was used for the printout.
    EXPECT_NEAR(druk.Siatka.offsetX, 52.48, 0.01);
    const QString p1 = pageText(pdf, 1);
    const QString p2 = pageText(pdf, 2);
    // The strip of the first sheet carries its row and column.
    EXPECT_EQ(areaText(pdf, 1, 567, 0, 28, 100), QStringLiteral("11"));
    EXPECT_TRUE(p1.contains(QStringLiteral("Kasia")));
    // The second sheet is the last of its row, with no sheet to be glued on at its right.
    EXPECT_FALSE(p2.contains(QStringLiteral("  -  ")));

    const QString poziomo = dir.filePath(QStringLiteral("a4-poziomo.pdf"));
    ASSERT_EQ(DrzewoDoPdf(w, nullptr, poziomo, 1.0, QStringLiteral("A4"), false, true, false), WynikWydruku::Zapisano);
    EXPECT_TRUE(qpdfCheck(poziomo));
    EXPECT_EQ(PdfLib::PageCount(poziomo), 4);
    EXPECT_EQ(PdfLib::PageSize(poziomo, 1), QSizeF(842, 595));
    // On landscape sheets the strip is looked for at the bottom edge, from 567 to 595, and the
    // label is written in one line with a dash.
    EXPECT_EQ(areaText(poziomo, 1, 0, 567, 200, 28), QStringLiteral("1-1"));
    EXPECT_EQ(areaText(poziomo, 2, 0, 567, 200, 28), QStringLiteral("1-2"));
    // The labels 1-1 and 1-2 on the first two sheets show that pages run along a row first. Sheet
    // 3 thus begins the second and last row, below which nothing is glued on.
    EXPECT_FALSE(pageText(poziomo, 3).contains(QStringLiteral("  -  ")));
}

// The distinct pictures of a document and how many pages show pictures.
QSet<QString> pictureObjects(const QString& pdf, int& pagesWithPictures)
{
    QSet<QString> objects;
    pagesWithPictures = 0;
    // For a page with pictures qpdf prints a line "images:" followed by a line for each picture
    // with its object number and size. Pages without pictures have no such line, so counting it
    // counts the pages.
    const QStringList lines =
        run(QStringLiteral("qpdf"), {QStringLiteral("--show-pages"), QStringLiteral("--with-images"), pdf})
            .split(QLatin1Char('\n'));
    const QRegularExpression image(QStringLiteral("^\\s+/\\w+: (\\d+ \\d+ R), \\d+ x \\d+"));
    for (const QString& line : lines) {
        if (line.trimmed() == QLatin1String("images:"))
            ++pagesWithPictures;
        const QRegularExpressionMatch m = image.match(line);
        // The object number, for example "12 0 R", is what identifies a picture. One picture used
        // on four pages is listed four times under the same number and stays a single entry of the
        // set.
        if (m.hasMatch())
            objects.insert(m.captured(1));
    }
    return objects;
}

TEST_F(DrzewoDoPdfTest, TextureGoesIntoTheDocumentOnce)
{
    TWidokChart& w = chart(1, 1000, 700, 109);
    w.Widok.Ustawienia.Zestaw.Tekstura = true;
    w.Widok.Ustawienia.Zestaw.NazwaTekstury = QStringLiteral("Image1");
    // The picture held by the chart is cleared, so what appears on the sheets has to come from the
    // texture's name set above.
    w.Tekstura = QImage();
    const QString pdf = dir.filePath(QStringLiteral("tekstura.pdf"));
    ASSERT_EQ(DrzewoDoPdf(w, nullptr, pdf, 1.0, QStringLiteral("A4"), false, true, false), WynikWydruku::Zapisano);
    EXPECT_TRUE(qpdfCheck(pdf));
    ASSERT_EQ(PdfLib::PageCount(pdf), 4);
    int strony = 0;
    // One object on four pages: the sheets share the picture's data. A copy for each sheet would
    // give four objects and a file that grows with the number of sheets.
    EXPECT_EQ(pictureObjects(pdf, strony).size(), 1);
    EXPECT_EQ(strony, 4) << "every sheet shows the texture";
    EXPECT_TRUE(pageText(pdf, 1).contains(QStringLiteral("Kasia")));
}

TEST_F(DrzewoDoPdfTest, OnePageBeyondTheLargestPdfPage)
{
    TWidokChart& w = chart(1, 20000, 5000);
    const QString pdf = dir.filePath(QStringLiteral("jedna.pdf"));
    ASSERT_EQ(DrzewoDoPdf(w, nullptr, pdf, 1.0, QStringLiteral("onepage"), true, true, true), WynikWydruku::Zapisano);
    EXPECT_TRUE(qpdfCheck(pdf));
    EXPECT_EQ(PdfLib::PageCount(pdf), 1);
    EXPECT_NEAR(PdfLib::PageUserUnit(pdf, 1), 1.388888, 1e-4);
    // The size read back includes the page unit: 14400 × 1.388888 = 20000. The tolerance leaves
    // room for rounding in the stored numbers.
    EXPECT_NEAR(PdfLib::PageSize(pdf, 1).width(), 20000, 2);
    EXPECT_TRUE(pageText(pdf, 1).contains(QStringLiteral("Jan")));
    // No temporary document stays beside the target.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("jedna.pdf")});
}

// How much a box shows follows the scale of its output: a PDF at print
// scale 100 % made while the screen shows the chart at 15 % holds the same
// texts as one made at screen zoom 100 %; the screen at 15 % and a PDF at
// print scale 30 % show the short names only.
TEST_F(DrzewoDoPdfTest, BoxContentFollowsTheOutputsScaleNotTheScreens)
{
    TWidokChart& w = chart(1);
    // Sets the screen's zoom, prints at the given scale and returns the page's text. Runs of
    // blanks are reduced to one, so that documents are compared by their words and not by the gaps
    // between them.
    const auto pdfText = [&](int zoom, double skala, const char* name) {
        w.Widok.Ustawienia.Skala = zoom;
        const QString pdf = dir.filePath(QString::fromLatin1(name));
        // EXPECT and not ASSERT, since ASSERT returns without a value and this lambda returns a
        // string.
        EXPECT_EQ(DrzewoDoPdf(w, nullptr, pdf, skala, QStringLiteral("onepage"), true, true, true),
                  WynikWydruku::Zapisano);
        return pageText(pdf, 1).simplified();
    };
    const QString pelny = pdfText(100, 1.0, "100.pdf");
    // The rest of the case rests on this: unless the year shows at full scale, its absence at a
    // small scale would prove nothing.
    ASSERT_TRUE(pelny.contains(QStringLiteral("1952"))) << pelny.toStdString(); // Jan's birth year
    EXPECT_EQ(pdfText(15, 1.0, "15.pdf"), pelny);
    const QString maly = pdfText(100, 0.3, "30.pdf");
    EXPECT_FALSE(maly.contains(QStringLiteral("1952"))) << maly.toStdString();
    EXPECT_TRUE(maly.contains(QStringLiteral("Jan"))) << maly.toStdString();

    // The screen, at its zoom.
    const auto screenTexts = [&w](int zoom) {
        w.Widok.Ustawienia.Skala = zoom;
        w.Widok.Ustawienia.RysujWszystko = false;
        w.ScrollX = w.ScrollY = 0;
        // The bitmap covers the whole chart at this zoom, with 1 added for the fraction lost in
        // the whole-number division. A text missing at 15 % is then missing because of the zoom
        // and not because its box lies outside the window.
        w.SetBitmapSize(w.SzerokoscWykresu * zoom / 100 + 1, w.WysokoscWykresu * zoom / 100 + 1);
        QStringList t;
        for (const SceneItem& item : OdswiezBitmape(w).items) {
            // The scene's items are of several kinds; get_if gives null for those that are not
            // text.
            if (const auto* x = std::get_if<SceneText>(&item))
                t << x->text;
        }
        return t.join(QLatin1Char(' '));
    };
    EXPECT_TRUE(screenTexts(100).contains(QStringLiteral("1952")));
    EXPECT_FALSE(screenTexts(15).contains(QStringLiteral("1952")));
    w.Widok.Ustawienia.Skala = 100;
}

// The media box of a page as qpdf shows the page's object: width and height.
QSizeF mediaBox(const QString& pdf, int page)
{
    const QRegularExpression ref(QStringLiteral("page %1: (\\d+) (\\d+) R").arg(page));
    const QRegularExpressionMatch m = ref.match(run(QStringLiteral("qpdf"), {QStringLiteral("--show-pages"), pdf}));
    if (!m.hasMatch())
        return {};
    const QString object =
        run(QStringLiteral("qpdf"),
            {QStringLiteral("--show-object=") + m.captured(1) + QLatin1Char(',') + m.captured(2), pdf});
    const QRegularExpression box(QStringLiteral("/MediaBox \\[ ([-\\d.]+) ([-\\d.]+) ([-\\d.]+) ([-\\d.]+) \\]"));
    const QRegularExpressionMatch b = box.match(object);
    if (!b.hasMatch())
        return {};
    // The box is stored as two corners, so width and height are differences; the lower corner need
    // not be 0.
    return QSizeF(b.captured(3).toDouble() - b.captured(1).toDouble(),
                  b.captured(4).toDouble() - b.captured(2).toDouble());
}

// The rolls' widths are no whole numbers of points, so the boxes are compared to 0.01 point, with
// the numbers taken from the file by qpdf. 2500 points need three strips of 1190.55 but fit into
// one of 2590.87.
TEST_F(DrzewoDoPdfTest, PlotterRollsKeepTheirExactPageSize)
{
    struct Case
    {
        const char* size;
        int width, height;
        int pages;
        QSizeF page;
    } cases[] = {
        // 420 mm across the roll, the chart's own height along it.
        {"Ploter: Rolka - 420 mm", 2500, 600, 3, QSizeF(1190.55, 600)},
        // The nearest roll of a 1500-point-wide chart is 610 mm.
        {"Ploter: Rolka - automatyczne dopasowanie", 1500, 900, 1, QSizeF(1729.13, 900)},
        {"Ploter: Rolka - 914 mm", 2500, 700, 1, QSizeF(2590.87, 700)},
    };
    for (const Case& c : cases) {
        TWidokChart& w = chart(1, c.width, c.height);
        // The name is the same for all the cases, so the later printouts also replace an existing
        // file, and the folder must still hold just that one.
        const QString pdf = dir.filePath(QStringLiteral("rolka.pdf"));
        ASSERT_EQ(DrzewoDoPdf(w, nullptr, pdf, 1.0, QString::fromUtf8(c.size), true, false, true),
                  WynikWydruku::Zapisano)
            << c.size;
        EXPECT_TRUE(qpdfCheck(pdf)) << c.size;
        ASSERT_EQ(PdfLib::PageCount(pdf), c.pages) << c.size;
        for (int p = 1; p <= c.pages; ++p) {
            const QSizeF box = mediaBox(pdf, p);
            EXPECT_NEAR(box.width(), c.page.width(), 0.01) << c.size << " page " << p;
            EXPECT_NEAR(box.height(), c.page.height(), 0.01) << c.size << " page " << p;
        }
        // The drawing keeps its place under the page's top edge.
        EXPECT_TRUE(pageText(pdf, 1).contains(QStringLiteral("Jan"))) << c.size;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("rolka.pdf")});
    }
}

// The chart of 1600 by 1500 takes 3 columns and 2 rows of A4 sheets. The stop comes at page 3 of
// 6, when part of the document is already drawn.
TEST_F(DrzewoDoPdfTest, StoppedPrintoutKeepsTheOldFileAndRestoresTheView)
{
    TWidokChart& w = chart(1, 1600, 1500);
    // Values other than 0, so that a view merely reset to its start is not taken for a restored
    // one.
    w.ScrollX = 17;
    w.ScrollY = 23;
    const QString pdf = dir.filePath(QStringLiteral("stary.pdf"));
    writeFile(pdf, "stara zawartosc");
    ChartPrintRun druk;
    druk.Cancellable = true;
    StopOnPage stop(druk, 3);
    EXPECT_EQ(DrzewoDoPdf(w, &stop, pdf, 1.0, QStringLiteral("A4"), true, true, true, &druk), WynikWydruku::Przerwano);
    EXPECT_EQ(stop.pages, 6);
    // The old file is no PDF at all, so any write to the target would show in this comparison.
    EXPECT_EQ(readFile(pdf), QByteArray("stara zawartosc"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("stary.pdf")});
    EXPECT_EQ(w.ScrollX, 17);
    EXPECT_EQ(w.ScrollY, 23);
    EXPECT_FALSE(w.Widok.Ustawienia.RysujWszystko);
    // The page number belongs to a printout in progress and must be back at 0 after a stop too.
    EXPECT_EQ(druk.NumerStrony, 0);

    // Not stopped, the same printout replaces the old file.
    druk.StopRequested = false;
    ASSERT_EQ(DrzewoDoPdf(w, nullptr, pdf, 1.0, QStringLiteral("A4"), true, true, true, &druk), WynikWydruku::Zapisano);
    EXPECT_EQ(PdfLib::PageCount(pdf), 6);
}

// The folders on the way to the target do not exist and must not be created for it. The failure
// comes back as Blad and as exactly one message naming the file.
TEST_F(DrzewoDoPdfTest, UnwritableTargetIsReportedAndLeavesNothing)
{
    TWidokChart& w = chart(1, 800, 600);
    const QString pdf = dir.filePath(QStringLiteral("brak/folder/x.pdf"));
    EXPECT_EQ(DrzewoDoPdf(w, nullptr, pdf, 1.0, QStringLiteral("A4"), true, true, true), WynikWydruku::Blad);
    EXPECT_FALSE(QFile::exists(pdf));
    ASSERT_EQ(orma::MessageScript::texts().size(), 1);
    EXPECT_TRUE(orma::MessageScript::texts().first().contains(QStringLiteral("x.pdf")));
}

// A chart 1600 wide gives three sheets. With more than one page the number goes before the
// extension, as in "chart (2).png", and no file with the plain name is made.
TEST_F(DrzewoDoPdfTest, PagesToPictures)
{
    TWidokChart& w = chart(1, 1600, 700);
    const QString pdf = dir.filePath(QStringLiteral("trzy.pdf"));
    ASSERT_EQ(DrzewoDoPdf(w, nullptr, pdf, 1.0, QStringLiteral("A4"), true, true, true), WynikWydruku::Zapisano);
    ASSERT_EQ(PdfLib::PageCount(pdf), 3);
    int liczba = 0;
    const QString png = dir.filePath(QStringLiteral("chart.png"));
    ASSERT_EQ(StronyPdfDoPlikow(pdf, png, PdfLib::Png, 72, liczba), WynikWydruku::Zapisano);
    EXPECT_EQ(liczba, 3);
    // At 72 dpi a point becomes one pixel, so an A4 page is exactly 595 by 842 pixels.
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(QImage(dir.filePath(QStringLiteral("chart (%1).png").arg(i))).size(), QSize(595, 842)) << i;
    EXPECT_FALSE(QFile::exists(png));

    // One page keeps the name.
    const QString jedna = dir.filePath(QStringLiteral("jedna.pdf"));
    ASSERT_EQ(DrzewoDoPdf(w, nullptr, jedna, 1.0, QStringLiteral("onepage"), true, true, true), WynikWydruku::Zapisano);
    const QString jpg = dir.filePath(QStringLiteral("widok.jpg"));
    ASSERT_EQ(StronyPdfDoPlikow(jedna, jpg, PdfLib::Jpeg, 72, liczba), WynikWydruku::Zapisano);
    EXPECT_EQ(liczba, 1);
    EXPECT_FALSE(QImage(jpg, "JPEG").isNull());

    // A stopped conversion replaces none of the earlier pictures.
    const QByteArray przed = readFile(dir.filePath(QStringLiteral("chart (1).png")));
    ChartPrintRun druk;
    druk.Cancellable = true;
    druk.StopRequested = true;
    // The stop is already set at the start. Another format and resolution are asked for, so a
    // replaced picture could not have the same bytes as the old one.
    EXPECT_EQ(StronyPdfDoPlikow(pdf, png, PdfLib::Jpeg, 150, liczba, &druk), WynikWydruku::Przerwano);
    // The count still holds 1 from the conversion before; after a stop it has to be 0.
    EXPECT_EQ(liczba, 0);
    EXPECT_EQ(readFile(dir.filePath(QStringLiteral("chart (1).png"))), przed);
}

// How far two pictures of one page differ: the mean difference of their
// grey levels (0 to 255) after both are reduced to a quarter, so that the
// two renderers' edges of letters count little and a shifted or scaled
// drawing much.
double difference(const QImage& a, const QImage& b)
{
    // The largest possible difference stands for pictures that cannot be compared. Two pictures
    // that failed to load have equal sizes, so the null check is needed as well.
    if (a.size() != b.size() || a.isNull())
        return 255;
    const QSize small = a.size() / 4;
    const QImage x =
        a.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_Grayscale8);
    const QImage y =
        b.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    for (int r = 0; r < small.height(); ++r) {
        // The rows are fetched one by one because Qt pads them to a multiple of four bytes; the
        // pixels do not follow each other without gaps.
        const uchar* p = x.constScanLine(r);
        const uchar* q = y.constScanLine(r);
        for (int c = 0; c < small.width(); ++c)
            sum += std::abs(int(p[c]) - int(q[c]));
    }
    // The mean over the reduced pixels: if a tenth of them differ by 40 levels and the rest are
    // alike, the result is 4.
    return sum / (small.width() * small.height());
}

// Pixels that are not paper.
int inked(const QImage& image)
{
    // Grey levels from 200 up count as paper, so faint tones and the soft rims of letters are left
    // out.
    int n = 0;
    const QImage g = image.convertToFormat(QImage::Format_Grayscale8);
    for (int r = 0; r < g.height(); ++r) {
        const uchar* p = g.constScanLine(r);
        for (int c = 0; c < g.width(); ++c)
            n += p[c] < 200 ? 1 : 0;
    }
    return n;
}

// Pictures drawn straight from the chart show what the pictures of its PDF
// pages show, page by page, in the same files; a stop or a target that
// cannot be written replaces none of the earlier pictures.
TEST_F(DrzewoDoPdfTest, PagesDrawnStraightToPictures)
{
    TWidokChart& w = chart(1, 1600, 700);
    // A header is switched on, so the comparison also covers what is drawn on a page besides the
    // chart.
    w.Widok.Ustawienia.NaglowekR = true;
    w.Widok.Ustawienia.NaglowekT = QStringLiteral("Nagłówek wydruku");
    const QString pdf = dir.filePath(QStringLiteral("trzy.pdf"));
    ASSERT_EQ(DrzewoDoPdf(w, nullptr, pdf, 1.0, QStringLiteral("A4"), true, true, true), WynikWydruku::Zapisano);
    int liczba = 0;
    // Two folders, since both ways of making the pictures use the same file names.
    QDir().mkpath(dir.filePath(QStringLiteral("pdf")));
    QDir().mkpath(dir.filePath(QStringLiteral("obrazy")));
    ASSERT_EQ(StronyPdfDoPlikow(pdf, dir.filePath(QStringLiteral("pdf/s.png")), PdfLib::Png, 72, liczba),
              WynikWydruku::Zapisano);
    const QString png = dir.filePath(QStringLiteral("obrazy/s.png"));
    ChartPrintRun druk;
    ASSERT_EQ(
        DrzewoDoObrazow(w, nullptr, png, 1.0, QStringLiteral("A4"), true, true, true, PdfLib::Png, 72, liczba, &druk),
        WynikWydruku::Zapisano);
    EXPECT_EQ(liczba, 3);
    EXPECT_EQ(druk.Siatka.pageWidth, 595);
    EXPECT_EQ(druk.NumerStrony, 0);
    for (int i = 1; i <= 3; ++i) {
        const QImage przezPdf(dir.filePath(QStringLiteral("pdf/s (%1).png").arg(i)));
        const QImage wprost(dir.filePath(QStringLiteral("obrazy/s (%1).png").arg(i)));
        ASSERT_EQ(wprost.size(), QSize(595, 842)) << i;
        // Two blank pages would differ by 0 and pass the next check, so the page must first be
        // shown to carry a drawing.
        EXPECT_GT(inked(wprost), 2000) << i;
        EXPECT_LT(difference(przezPdf, wprost), 4.0) << i;
        // Another page of the same chart differs much more.
        const QImage inna(dir.filePath(QStringLiteral("pdf/s (%1).png").arg(i % 3 + 1)));
        EXPECT_GT(difference(inna, wprost), 8.0) << i;
    }
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("obrazy"))).entryList(QDir::Files | QDir::Hidden).size(), 3);

    // One page keeps the name; at 150 dpi it is that much larger.
    const QString jpg = dir.filePath(QStringLiteral("widok.jpg"));
    ASSERT_EQ(
        DrzewoDoObrazow(w, nullptr, jpg, 1.0, QStringLiteral("onepage"), true, true, true, PdfLib::Jpeg, 150, liczba),
        WynikWydruku::Zapisano);
    EXPECT_EQ(liczba, 1);
    const QImage jedna(jpg, "JPEG");
    // The chart is 1600 by 700 points, so at 150 dpi the picture is 3333 by 1458 pixels after
    // rounding.
    EXPECT_EQ(jedna.size(), QSize(qRound(w.SzerokoscWykresu * 150 / 72.0), qRound(w.WysokoscWykresu * 150 / 72.0)));

    // Stopped once the first page was handed to its painter: the earlier
    // pictures stay, nothing beside them.
    const QByteArray przed = readFile(dir.filePath(QStringLiteral("obrazy/s (1).png")));
    druk.Cancellable = true;
    // Counts the calls of setValue() and ignores the values, so the stop falls at the second
    // report whatever number it carries. Like StopOnPage it sets the flag in the run.
    struct StopOnSecondLook : orma::Progress
    {
        explicit StopOnSecondLook(ChartPrintRun& d)
            : druk(d)
        {
        }
        void setText(const QString&) override {}
        void setMaximum(int) override {}
        void setValue(int) override
        {
            if (++looks == 2)
                druk.StopRequested = true;
        }
        bool stopRequested() const override { return druk.StopRequested; }
        ChartPrintRun& druk;
        int looks = 0;
    } stop(druk);
    EXPECT_EQ(
        DrzewoDoObrazow(w, &stop, png, 1.0, QStringLiteral("A4"), true, false, true, PdfLib::Jpeg, 150, liczba, &druk),
        WynikWydruku::Przerwano);
    EXPECT_EQ(liczba, 0);
    EXPECT_EQ(readFile(dir.filePath(QStringLiteral("obrazy/s (1).png"))), przed);
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("obrazy"))).entryList(QDir::Files | QDir::Hidden).size(), 3);

    // A folder that is not there: said once, with the picture's name.
    druk.StopRequested = false;
    // The messages gathered so far are cleared, so the count below belongs to the next call alone.
    orma::MessageScript::reset();
    EXPECT_EQ(DrzewoDoObrazow(w, nullptr, dir.filePath(QStringLiteral("brak/x.png")), 1.0, QStringLiteral("A4"), true,
                              true, true, PdfLib::Png, 72, liczba),
              WynikWydruku::Blad);
    EXPECT_EQ(liczba, 0);
    ASSERT_EQ(orma::MessageScript::texts().size(), 1);
    // The chart takes several sheets, so the file that fails is the first numbered one and not the
    // "x.png" asked for.
    EXPECT_TRUE(orma::MessageScript::texts().first().contains(QStringLiteral("x (1).png")));
}

// The fan chart takes two steps: it is written as a document of its own, and that document is then
// placed on an A4 page at half scale. The first file must therefore be complete before the second
// call reads it. Texts of the chart and the header must still be readable as text on the final
// page.
TEST_F(DrzewoDoPdfTest, FanChartOnAPage)
{
    TWidokChart& w = build(4, Jan, [](TWidok& v) {
        v.Ustawienia.Skala = 100;
        v.Ustawienia.Zestaw.Tekstura = false;
        v.Ustawienia.NaglowekR = true;
        v.Ustawienia.NaglowekT = QStringLiteral("Wachlarz przodków");
    });
    w.UstawStylElementow();
    w.BuildOpisy();
    UlozWidok(w);
    const QString fan = dir.filePath(QStringLiteral("fan.pdf"));
    ASSERT_TRUE(ZapiszWachlarzPdf(w, fan));
    EXPECT_TRUE(qpdfCheck(fan));
    const QString pdf = dir.filePath(QStringLiteral("strona.pdf"));
    ASSERT_TRUE(DrukujNaPloterze(w, fan, pdf, true, 0.5, QStringLiteral("A4"), true));
    EXPECT_TRUE(qpdfCheck(pdf));
    EXPECT_EQ(PdfLib::PageCount(pdf), 1);
    EXPECT_EQ(PdfLib::PageSize(pdf, 1), QSizeF(595, 842));
    const QString t = pageText(pdf, 1);
    EXPECT_TRUE(t.contains(QStringLiteral("Wachlarz przodków"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Jan")));
}

} // namespace
