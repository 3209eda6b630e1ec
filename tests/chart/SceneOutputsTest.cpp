// A fixture scene with every kind of item through every output, checked by
// the real tools, and the thumbnails and highlights painted on windows.

#include "chart/ChartScene.h"
#include "chart/DrawingPrimitives.h"
#include "chart/HtmlSink.h"
#include "chart/RysujMiniature.h"
#include "chart/SceneOutputs.h"
#include "chart/TrybWyjscia.h"
#include "chart/WmfSink.h"

#include "foundation/Messages.h"
#include "foundation/PictureHelpers.h"
#include "platform/PdfLib.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// Runs a tool to its end, or for at most 60 seconds, and returns its standard output followed by
// its standard error as one text. The tests show that text when an expectation fails, so the
// tool's own complaint appears in the log.
QString run(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    // A process that crashed reports -1, so its exit code can't be mistaken for the 0 the tests
    // expect.
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // The bytes are read as UTF-8; the Polish words searched for in the extracted PDF text depend
    // on it.
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

class SceneOutputsTest : public ::testing::Test
{
protected:
    // A failed ASSERT here keeps the test body from running, so no test draws with a picture that
    // was never saved. Each test gets its own fixture object, and with it a new directory and a
    // new picture.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(QColor(200, 150, 60));
        // The painter is a temporary that ends with this statement, so it has let go of the image
        // before save() reads it. The result is a blue top left quarter on an orange ground, with
        // no white anywhere.
        QPainter(&image).fillRect(0, 0, 200, 150, QColor(30, 60, 160));
        photo = dir.filePath(QStringLiteral("zdjecie.png"));
        ASSERT_TRUE(image.save(photo));
    }

    // Every kind of item: a gradient rounded frame, a plain frame, an anchored
    // and a wrapped text with Polish letters, a dashed line, an elbow with
    // arrow and dot, a curve, a broken line, and pictures in all shapes.
    void drawFixture(ChartScene& scene)
    {
        RysujRamke(scene, 20, 20, 220, 110, 2, 0x000080, 0xFFE0C0, 1, nullptr, true, 1, 0xFFFFFF, 1, true);
        // The lowest and highest bytes of the fill 0xE0FFE0 are equal, so the pixel check on the
        // PNG gives the same colour whichever end red is stored in.
        RysujRamke(scene, 300, 20, 500, 110, 1, 0, 0xE0FFE0, 0, nullptr, false, 2, 0, 1, false);
        // The font checks compare an ordered list, Tahoma [Bold] and then Arial, which is the
        // order of these two texts. The two texts also account for the two div blocks counted in
        // the HTML.
        RysujTekst(scene, 120, 28, 1, 1, 0, 1, 0, 12, QStringLiteral("Zażółć gęślą jaźń"), QStringLiteral("Tahoma"));
        RysujTekst(scene, 310, 30, 1, 0, 0, 0, 0x333333, 9,
                   QStringLiteral("Łódź, ur. 12 III 1901 w Żółkwi; zm. 1975 \u271E"), QStringLiteral("Arial"), true,
                   120, 70);
        RysujLinie(scene, nullptr, 20, 150, 220, 150, 0x0000FF, 1, 11, false, true, false);
        RysujLacznik(scene, false, true, nullptr, 120, 110, 400, 200, 0, 2, 22, false, false);
        RysujLacznik(scene, false, true, nullptr, 400, 110, 120, 250, 0x008000, 1, 32, true, false);
        // The two points are state of the scene, not arguments of the call below, so they are set
        // before it.
        scene.PunktStartuLacznika = QPointF(500, 120);
        scene.PunktZalamaniaLacznika = QPointF(540, 120);
        RysujLinie(scene, nullptr, 540, 220, 560, 220, 0x808080, 1, 23, false, false, true);
        int x = 20;
        // The five boxes start at x = 20, 130, 240, 350 and 460, each 100 wide with a gap of 10,
        // so the last ends at 560, inside the 600 by 400 page. Adding or removing a shape changes
        // the number of img entries the HTML check expects. The first box must keep covering (70,
        // 330), its centre, where the PNG is probed.
        for (int shape : {0, 1, 2, 3, 100}) {
            RysujObraz(scene, photo, x, 280, x + 100, 380, 1, 1, 1, shape, true, 0x404040, 0xFFFFFF, false, true);
            x += 110;
        }
    }

    // The directory and everything written into it are removed when the fixture object is
    // destroyed, so output worth keeping has to be copied out during the test.
    QTemporaryDir dir;
    QString photo;
};

TEST_F(SceneOutputsTest, TheFixtureSceneThroughEveryOutput)
{
    // One scene for every output.
    ChartScene scene;
    drawFixture(scene);
    const ChartScene& paged = scene;

    // Paged outputs: PDF and the painted picture and metafile.
    ChartOutput out;
    out.SetPdfMode();
    out.SkalaPDF = 1.0;
    const QString pdf = dir.filePath(QStringLiteral("fixture.pdf"));
    ASSERT_TRUE(SaveScenePdf(paged, QSizeF(600, 400), pdf, out));
    EXPECT_EQ(out.RejestrCzcionekPDF, (QStringList{QStringLiteral("Tahoma [Bold]"), QStringLiteral("Arial")}));
    const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString wmf2svg = QStandardPaths::findExecutable(QStringLiteral("wmf2svg"));
    // A missing tool fails the test instead of skipping it, and does so before run() is given an
    // empty program name.
    ASSERT_FALSE(qpdf.isEmpty()) << "qpdf is missing: run scripts/setup";
    ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext is missing: run scripts/setup";
    ASSERT_FALSE(wmf2svg.isEmpty()) << "wmf2svg is missing: run scripts/setup";
    int code = -1;
    // qpdf ends with 0 only when it has neither errors nor warnings, so a file it merely warns
    // about fails here too.
    const QString check = run(qpdf, {QStringLiteral("--check"), pdf}, &code);
    EXPECT_EQ(code, 0) << check.toStdString();
    // The "-" sends the extracted text to standard output, where run() collects it. Finding the
    // words shows that the letters can be read back as Unicode, not only that their shapes were
    // painted.
    const QString text = run(pdftotext, {pdf, QStringLiteral("-")}, &code);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(text.contains(QStringLiteral("Zażółć gęślą jaźń"))) << text.toStdString();
    // Words of the wrapped text are looked for one by one, because a line break may fall between
    // them.
    EXPECT_TRUE(text.contains(QStringLiteral("Łódź"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Żółkwi"))) << text.toStdString();

    const QString wmf = dir.filePath(QStringLiteral("fixture.wmf"));
    ASSERT_TRUE(SaveSceneWmf(paged, wmf));
    const QString svgOfWmf = dir.filePath(QStringLiteral("fixture-wmf.svg"));
    const QString wmfLog = run(wmf2svg, {QStringLiteral("-o"), svgOfWmf, wmf}, &code);
    EXPECT_EQ(code, 0) << wmfLog.toStdString();
    QFile converted(svgOfWmf);
    ASSERT_TRUE(converted.open(QIODevice::ReadOnly));
    const QByteArray convertedSvg = converted.readAll();
    EXPECT_TRUE(convertedSvg.contains("<svg")) << wmfLog.toStdString();
    EXPECT_TRUE(convertedSvg.contains("image")); // the pictures came through

    const QString png = dir.filePath(QStringLiteral("fixture.png"));
    ASSERT_TRUE(SaveScenePicture(paged, QSize(600, 400), png));
    const QImage painted(png);
    ASSERT_EQ(painted.size(), QSize(600, 400));
    EXPECT_EQ(painted.pixelColor(400, 60), QColor(0xE0, 0xFF, 0xE0)); // inside the plain frame
    // This is the centre of the first picture box, x 20 to 120 and y 280 to 380. Any colour but
    // white will do, as the picture itself contains no white.
    EXPECT_NE(painted.pixelColor(70, 330), QColor(Qt::white));        // a picture
    // The fixture picture is kept where a person can look at it.
    const QString keep = qEnvironmentVariable("ORMA_CHART_FIXTURE_PNG");
    if (!keep.isEmpty()) {
        // QFile::copy refuses to overwrite, so the picture kept from an earlier run has to go
        // first.
        QFile::remove(keep);
        QFile::copy(png, keep);
    }

    // SVG: the elements of the SVG output make a document an XML parser reads.
    out.SetSvgMode();
    SvgSink(out).write(scene);
    // The list holds only the elements, so the test supplies the root with its namespace and size
    // to make a whole document.
    const QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"600\" height=\"400\">") +
                        out.ListaRysowania.join(QLatin1Char('\n')) + QStringLiteral("</svg>");
    QXmlStreamReader xml(svg);
    QStringList elements;
    // A malformed document also ends this loop, because atEnd() turns true after an error;
    // hasError() below tells the two endings apart.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            elements << xml.name().toString();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    for (const char* kind : {"line", "rect", "text", "image"})
        EXPECT_TRUE(elements.contains(QLatin1String(kind))) << kind;
    // The cross in the wrapped text is U+271E, which is 10014 in decimal. The raw string is
    // searched because the XML reader would already have turned the reference back into the
    // character.
    EXPECT_TRUE(svg.contains(QStringLiteral("&#10014;")));

    // HTML: texts as blocks, pictures as data addresses, lines as calls.
    out.SetHtmlMode();
    out.OutputPageWidth = 600;
    HtmlSink(out).write(scene);
    // filter() counts the list entries that contain the text, not its occurrences, so this also
    // expects every picture in an entry of its own: five shapes, five entries.
    EXPECT_EQ(out.ListaHTML.filter(QStringLiteral("<img ")).size(), 5);
    EXPECT_EQ(out.ListaHTML.filter(QStringLiteral("<div ")).size(), 2);
    EXPECT_FALSE(out.ListaRysowania.filter(QStringLiteral("DrawRectangleView(")).isEmpty());
}

// The PDF writer paints by the rules of paper into the output it is handed,
// whatever that output was drawn for: the fonts it meets are that output's
// (a painter's registry fills only by the rules of paper).
TEST_F(SceneOutputsTest, ThePdfTakesItsFontsIntoTheOutputItIsGiven)
{
    ChartScene scene;
    drawFixture(scene);
    // No mode is set on this output, yet the font list must equal the one the first test gets
    // after SetPdfMode().
    ChartOutput plain;
    plain.SkalaPDF = 1.0;
    ASSERT_TRUE(SaveScenePdf(scene, QSizeF(600, 400), dir.filePath(QStringLiteral("plain.pdf")), plain));
    EXPECT_EQ(plain.RejestrCzcionekPDF, (QStringList{QStringLiteral("Tahoma [Bold]"), QStringLiteral("Arial")}));
}

TEST_F(SceneOutputsTest, PdfPagesKeepTheirExactSize)
{
    ChartScene scene;
    RysujRamke(scene, 0, 0, 10, 10, 1, 0, -1, 0, nullptr, false, 1, 0, 1, false);
    // Sizes with fractions would reveal rounding to whole units: 1190.55 stored as 1191 is off by
    // 0.45, far beyond the tolerance of 0.01.
    const QSizeF sizes[] = {QSizeF(1190.55, 600), QSizeF(2590.87, 841.3), QSizeF(595, 842)};
    for (const QSizeF& size : sizes) {
        // The name is the same for each size, so the second and third rounds write over an
        // existing file.
        const QString target = dir.filePath(QStringLiteral("page.pdf"));
        // The same scene given twice must give two pages; nothing requires the pages to come from
        // different scenes.
        ASSERT_TRUE(SaveScenePagesPdf({&scene, &scene}, size, 1.0, target));
        int rc = -1;
        run(QStringLiteral("qpdf"), {QStringLiteral("--check"), target}, &rc);
        EXPECT_EQ(rc, 0);
        ASSERT_EQ(PdfLib::PageCount(target), 2);
        // Page numbers start at 1 here, not at 0.
        for (int page = 1; page <= 2; ++page) {
            EXPECT_NEAR(PdfLib::PageSize(target, page).width(), size.width(), 0.01);
            EXPECT_NEAR(PdfLib::PageSize(target, page).height(), size.height(), 0.01);
        }
        // No painted document stays beside the target.
        EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("page.pdf")});
    }
}

TEST_F(SceneOutputsTest, AnUnwritableOutputIsOneErrorNamingTheFile)
{
    // The scope has to exist before the saves, since their error messages are read back from the
    // script afterwards.
    orma::MessageScriptScope script;
    ChartScene scene;
    RysujRamke(scene, 0, 0, 10, 10, 1, 0, -1, 0, nullptr, false, 1, 0, 1, false);
    // The folder is never created, so the path can't be opened for writing.
    const QString target = dir.filePath(QStringLiteral("missing-folder/chart.pdf"));
    EXPECT_FALSE(SaveScenePdf(scene, QSizeF(100, 100), target));
    EXPECT_FALSE(SaveSceneWmf(scene, dir.filePath(QStringLiteral("missing-folder/chart.wmf"))));
    // Two failed saves must leave exactly two messages, one for each. It is an ASSERT because the
    // next line indexes the list, and the first entry belongs to the PDF, which was saved first.
    ASSERT_EQ(orma::MessageScript::texts().size(), 2);
    EXPECT_TRUE(orma::MessageScript::texts()[0].contains(target));
    EXPECT_FALSE(QFile::exists(target));
}

TEST_F(SceneOutputsTest, ThumbnailsAreFittedIntoTheirCell)
{
    QImage photoWide(1000, 500, QImage::Format_RGB32);
    photoWide.fill(Qt::darkGreen);
    const QString wide = dir.filePath(QStringLiteral("wide.jpg"));
    ASSERT_TRUE(photoWide.save(wide));
    QImage small(50, 50, QImage::Format_RGB32);
    small.fill(Qt::darkRed);
    const QString smallPath = dir.filePath(QStringLiteral("small.png"));
    ASSERT_TRUE(small.save(smallPath));

    struct Case
    {
        QString file;
        bool top;
        QRect size;
        QPoint offset;
        double scale;
    };
    // The cell of 220 less 10 on each side leaves 200. The wide picture gets the smaller of
    // 200/1000 and 200/500, so 0.2, and is drawn 200 by 100. Centred, the spare 100 is halved and
    // the offset is 10 + 50 = 60; with top set it stays 10. The small picture is enlarged: 200/50
    // = 4.
    const Case cases[] = {
        {wide, false, QRect(0, 0, 1000, 500), QPoint(10, 60), 0.2},
        {wide, true, QRect(0, 0, 1000, 500), QPoint(10, 10), 0.2},
        {smallPath, false, QRect(0, 0, 50, 50), QPoint(10, 10), 4.0},
    };
    for (const Case& c : cases) {
        QImage canvas(220, 220, QImage::Format_ARGB32);
        canvas.fill(Qt::white);
        QRect size;
        QPoint offset;
        double scale = 0;
        EXPECT_TRUE(RysujMiniature(nullptr, &canvas, QRect(0, 0, 220, 220), 10, false, c.file, c.file, -1, false, &size,
                                   &scale, &offset, false, c.top, false, 1));
        EXPECT_EQ(size, c.size);
        EXPECT_EQ(offset, c.offset);
        EXPECT_DOUBLE_EQ(scale, c.scale);
        // The drawn box: its corners inside, the cell around it untouched.
        const QSize drawn(int(c.size.width() * c.scale), int(c.size.height() * c.scale));
        const QColor colour = c.file == wide ? QColor(Qt::darkGreen) : QColor(Qt::darkRed);
        // (JPEG may move a channel by a step or two.)
        auto near = [](const QColor& a, const QColor& b) {
            // The limit of 8 is for the three channel differences added together, not for each
            // one.
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <= 8;
        };
        EXPECT_TRUE(near(canvas.pixelColor(c.offset + QPoint(1, 1)), colour));
        // The last pixel of the box is at width - 1, so minus 2 is one pixel inside, matching the
        // probe at the opposite corner.
        EXPECT_TRUE(near(canvas.pixelColor(c.offset + QPoint(drawn.width() - 2, drawn.height() - 2)), colour));
        // Two pixels below the box is still on the canvas in each case; the lowest is the small
        // picture, at 10 + 200 + 2 = 212 of 220.
        EXPECT_EQ(canvas.pixelColor(c.offset + QPoint(drawn.width() / 2, drawn.height() + 2)), QColor(Qt::white));
    }
    // Nothing to show and no stand-in: only the empty box, and a caller's painter stays usable.
    QImage canvas(220, 220, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    // Here the painter is given and the image is null, the reverse of the calls above. The three
    // result pointers may be null as well.
    EXPECT_FALSE(RysujMiniature(&painter, nullptr, QRect(0, 0, 220, 220), 10, false, QStringLiteral("a.tif"),
                                dir.filePath(QStringLiteral("none.tif")), -1, false, nullptr, nullptr, nullptr, false,
                                false, false, 2));
    EXPECT_TRUE(painter.isActive());
}

TEST_F(SceneOutputsTest, AFileThatCannotBeShownGetsItsPlaceholder)
{
    // This directory hides the fixture's member of the same name for the rest of the test.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString missing = dir.filePath(QStringLiteral("gone.jpg"));
    const QString empty = dir.filePath(QStringLiteral("empty.jpg"));
    const QString text = dir.filePath(QStringLiteral("letter.jpg"));
    {
        // Opening for writing is enough to create a file of zero length. The block closes both
        // files at its end, which puts the buffered letter on disk before anything reads it.
        QFile f(empty);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QFile g(text);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write("Dear cousin, this is a letter, not a photograph.\n");
    }
    struct Kind
    {
        int kind;
        QString standIn;
        bool redLabel; // "Plik [tif]" in red
    };
    const Kind kinds[] = {
        {0, PlaceholderPicture(0), false},
        {1, PlaceholderPicture(1), true},
    };
    for (const QString& file : {missing, empty, text}) {
        // All three names end in .jpg, so the size must come from the content and not from the
        // extension.
        EXPECT_FALSE(ReadPictureSize(file).isValid()) << file.toStdString();
        for (const Kind& k : kinds) {
            const QSize standIn = ReadPictureSize(k.standIn);
            // Checked first so that the size comparison below is made against a real picture and
            // can't pass with two empty sizes.
            ASSERT_TRUE(standIn.isValid() && !standIn.isEmpty()) << k.standIn.toStdString();
            QImage canvas(220, 220, QImage::Format_ARGB32);
            canvas.fill(Qt::white);
            QRect size;
            EXPECT_TRUE(RysujMiniature(nullptr, &canvas, canvas.rect(), 10, false, QStringLiteral("scan.tif"), file, -1,
                                       false, &size, nullptr, nullptr, false, false, false, k.kind))
                << file.toStdString() << " kind " << k.kind;
            EXPECT_EQ(size, QRect(QPoint(0, 0), standIn)) << file.toStdString() << " kind " << k.kind;
            bool red = false;
            for (int y = 0; y < canvas.height() && !red; ++y)
                for (int x = 0; x < canvas.width() && !red; ++x) {
                    const QColor c = canvas.pixelColor(x, y);
                    // The limits are loose so that smoothed letters still count as red. One such
                    // pixel ends both loops, and for kind 0 there must be none on the whole
                    // canvas.
                    red = c.red() > 180 && c.green() < 80 && c.blue() < 80;
                }
            EXPECT_EQ(red, k.redLabel) << file.toStdString() << " kind " << k.kind;
        }
    }
}

TEST_F(SceneOutputsTest, SelectionHighlights)
{
    struct Case
    {
        int alpha;
        QColor inside;
        QColor edge;
    };
    // With alpha 100, red over white keeps red at 255 and lowers the other channels to 255 - 100 =
    // 155. The negative values leave the inside white and draw a red outline instead of a grey
    // one.
    const Case cases[] = {
        {100, QColor(255, 155, 155), QColor(0xB2, 0xB2, 0xB2)},
        {-1, QColor(Qt::white), QColor(255, 0, 0)},
        {-2, QColor(Qt::white), QColor(255, 0, 0)},
    };
    for (const Case& c : cases) {
        QImage canvas(100, 60, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        // The colour number has red in its lowest byte: 0x0000FF gives the red that the cases
        // expect.
        DrawSelectionHighlight(nullptr, &canvas, QRect(0, 0, 100, 60), 0x0000FF, c.alpha);
        EXPECT_EQ(canvas.pixelColor(50, 30), c.inside) << c.alpha;
        // The outline lies on the rectangle shrunk by 2 (smoothed over two rows).
        const QColor edge = canvas.pixelColor(50, 2);
        EXPECT_NE(edge, QColor(Qt::white)) << c.alpha;
        // Smoothing mixes the outline with what lies around it, so only its kind is compared: red
        // minus green is 255 for the red edge and 0 for the grey one, with 60 as the dividing
        // line.
        EXPECT_EQ(edge.red() - edge.green() > 60, c.edge.red() - c.edge.green() > 60) << c.alpha;
    }
}

} // namespace
