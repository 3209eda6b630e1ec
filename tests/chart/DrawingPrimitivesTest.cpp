// The drawing layer: the output value and its state, the exact HTML and SVG
// strings of the primitives' items, and the scenes they build.

#include "chart/ChartScene.h"
#include "chart/DrawingPrimitives.h"
#include "chart/HtmlSink.h"
#include "chart/KVDrzewo.h"
#include "chart/PainterSink.h"
#include "chart/ScenePainting.h"
#include "chart/TextMeasurer.h"
#include "chart/TrybWyjscia.h"

#include "model/TUstawiniaWidoku.h"
#include "platform/IniFile.h"

#include <QFile>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

// A number as the dump writes it: two decimals at most, no trailing zeros.
QString num(double v)
{
    // Rounding here sends halves away from zero before formatting, so 0.125 becomes 12.5, then 13,
    // then "0.13". The text then has exactly two decimals, which the next step relies on.
    QString t = QString::number(std::round(v * 100.0) / 100.0, 'f', 2);
    // Since a decimal point is present, the pattern can reach only zeros behind it: "100.00" gives
    // "100" and "10.50" gives "10.5". On text without a point it would eat the zeros of a whole
    // number.
    t.remove(QRegularExpression(QStringLiteral("\\.?0+$")));
    return t;
}

// GoogleTest builds a new fixture object for each test, so modes, lists and flags set on the
// output in one test don't reach the next, and picture files of the same name don't collide.
class DrawingTest : public ::testing::Test
{
protected:
    // The page width of 1000 is behind the HTML block widths expected below, for instance 700 for
    // a left-aligned text at x = 300. Changing it means recalculating those strings. A failed
    // assertion here keeps the test body from running.
    void SetUp() override
    {
        out.OutputPageWidth = 1000;
        out.SkalaPDF = 1.0;
        ASSERT_TRUE(dir.isValid());
    }

    // The scene written by the HTML or SVG sink of the output.
    void html(const ChartScene& scene)
    {
        // Setting the mode empties both output lists, so a test may write one scene several times
        // and still index the results from 0. The mode has to be set before the sink writes, or
        // the clearing would remove what was written.
        out.SetHtmlMode();
        HtmlSink(out).write(scene);
    }
    void svg(const ChartScene& scene)
    {
        out.SetSvgMode();
        SvgSink(out).write(scene);
    }

    // Saves a one-colour picture of the given pixel size into the test's directory and returns its
    // full path; Qt picks the format from the extension. The save is checked with EXPECT because a
    // fatal ASSERT can't be used in a function that returns a value.
    QString picture(const QString& name, int w, int h)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(QColor(40, 120, 200));
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }

    ChartOutput out;
    // The directory and the files in it are deleted when the fixture is destroyed, so paths from
    // dir are valid only within one test.
    QTemporaryDir dir;
};

TEST_F(DrawingTest, EverySetterClearsTheOtherModesAndOnlyHtmlAndSvgEmptyTheLists)
{
    out.SetPdfMode();
    EXPECT_TRUE(out.IsPdfMode());
    EXPECT_EQ(out.Cel(), SceneTarget::Pdf);
    // The modes exclude one another: choosing HTML has to drop the PDF mode set just before,
    // without a ClearOutputMode in between.
    out.SetHtmlMode();
    EXPECT_FALSE(out.IsPdfMode());
    EXPECT_TRUE(out.IsHtmlMode());
    EXPECT_TRUE(out.IsExportMode());
    EXPECT_EQ(out.Cel(), SceneTarget::Html);

    // One entry in each list makes the difference visible: the switch to PDF and ClearOutputMode
    // keep both entries, and the switch to SVG further down removes them.
    out.ListaHTML << QStringLiteral("a");
    out.ListaRysowania << QStringLiteral("b");
    out.SetPdfMode();
    EXPECT_EQ(out.ListaHTML.size(), 1);
    EXPECT_EQ(out.ListaRysowania.size(), 1);
    out.ClearOutputMode();
    EXPECT_FALSE(out.IsExportMode());
    EXPECT_EQ(out.Cel(), SceneTarget::Screen);
    EXPECT_EQ(out.ListaHTML.size(), 1);
    out.SetSvgMode();
    EXPECT_TRUE(out.IsSvgMode());
    EXPECT_TRUE(out.ListaHTML.isEmpty());
    EXPECT_TRUE(out.ListaRysowania.isEmpty());
}

TEST_F(DrawingTest, TwoOutputsKeepTheirOwnState)
{
    // Two local outputs are used at once to show that mode, scale and lists belong to the object.
    // A scale nobody has set reads 0, and 4 units at a scale of 0.5 come out as 2.
    ChartOutput pdf;
    pdf.SetPdfMode();
    pdf.SkalaPDF = 0.5;
    ChartOutput html;
    html.SetHtmlMode();
    html.ListaHTML << QStringLiteral("x");
    EXPECT_TRUE(pdf.IsPdfMode());
    EXPECT_TRUE(pdf.ListaHTML.isEmpty());
    EXPECT_DOUBLE_EQ(html.SkalaPDF, 0.0);
    EXPECT_DOUBLE_EQ(pdf.ScaleToPdf(4), 2);
}

TEST_F(DrawingTest, ColourHelpers)
{
    // Alpha takes the top byte, then red, green and blue; 185 is B9 in hexadecimal, which gives
    // FFB9B9B9.
    EXPECT_EQ(MakeArgb(255, 185, 185, 185), 0xFFB9B9B9u);
    // In -1 all bits are set, so the three low bytes read 255 each and the result is white. The
    // frame primitive treats -1 differently, as no colour at all.
    const Rgb white = TColorToRgb(-1);
    EXPECT_EQ(white.r, 255);
    EXPECT_EQ(white.g, 255);
    EXPECT_EQ(white.b, 255);
    // These colour numbers hold red in the lowest byte, so 0x0000FF is pure red and not blue. The
    // HTML and SVG tests depend on it when they expect #FF0000 for the same number.
    const Rgb c = TColorToRgb(0x0000FF);
    EXPECT_EQ(c.r, 255);
    EXPECT_EQ(c.b, 0);
    EXPECT_DOUBLE_EQ(PdfColorComponent(255), 1.0);
    EXPECT_DOUBLE_EQ(PdfColorComponent(0), 0.0);
    // Red moves from the lowest byte of the input to the third byte of the ARGB value, and the
    // opacity 128 becomes the leading 80.
    EXPECT_EQ(MakeGpColor(0x0000FF, 128), 0x80FF0000u);
}

TEST_F(DrawingTest, NumbersForScriptsAreTheGeneralFormOfFifteenDigits)
{
    // The reference result comes from Qt's own 'g' format with 15 significant digits. Negative
    // zero is the one exception, written as plain "0".
    const auto general = [](double v) {
        const QString s = QString::number(v, 'g', 15);
        return s == QLatin1String("-0") ? QStringLiteral("0") : s;
    };
    // The values sit around the places where the general form changes: 1e14 + 1 still fits 15
    // digits, 1e15 needs an exponent, 49999999999999.5 uses exactly 15 digits, and the neighbours
    // of 0.5 and 2.0 must round back to "0.5" and "2".
    std::vector<double> values{0.0,
                               -0.0,
                               0.5,
                               -0.5,
                               1.5,
                               -1.5,
                               0.25,
                               1e-7,
                               123456.75,
                               1.0 / 3.0,
                               -2.0 / 3.0,
                               49999999999999.5,
                               5e13,
                               1e14,
                               1e14 + 1,
                               99999999999999.0,
                               1e15,
                               1e16,
                               -1e15,
                               1e300,
                               std::nextafter(0.5, 1.0),
                               std::nextafter(2.0, 0.0)};
    // Quarter steps from -1000 to 1000 are exact in binary, so a mismatch here comes from the
    // formatting and not from the input.
    for (int i = -4000; i <= 4000; ++i)
        values.push_back(i / 4.0);
    for (const double v : values)
        EXPECT_EQ(LiczbaJS(v), general(v)) << v;
}

TEST_F(DrawingTest, TheCollectorKeepsTextsOnlyWithBothFlagsOn)
{
    // The first text arrives with subsetting on but no collecting pass, the second with the pass
    // on but subsetting off. Neither may be kept, which is why the collected text is checked only
    // after both.
    out.ResetPdfFontSubset();
    out.SetPdfFontSubset(true);
    out.AddPdfUsedChars(QStringLiteral("ab"));
    out.SetPdfFontSubset(false);
    out.SetPdfCollectPass(true);
    out.AddPdfUsedChars(QStringLiteral("cd"));
    EXPECT_TRUE(out.GetPdfUsedChars().isEmpty());
    out.SetPdfFontSubset(true);
    out.AddPdfUsedChars(QStringLiteral("ąę"));
    // The same text is added twice and both copies are expected: the collector appends and leaves
    // duplicates in place.
    out.AddPdfUsedChars(QStringLiteral("ąę"));
    EXPECT_EQ(out.GetPdfUsedChars(), QStringLiteral("ąęąę"));

    // The collecting pass of a PDF paints nothing and only collects.
    out.SetPdfMode();
    ChartScene scene;
    RysujTekst(scene, 0, 0, 1, 0, 0, 0, 0, 10, QStringLiteral("Łódź"), QStringLiteral("Tahoma"));
    // The filled frame covers the pixel (5,5) that is read later, so the page would turn grey
    // there if the pass painted.
    RysujRamke(scene, 0, 0, 10, 10, 1, 0, 0x808080, 0, nullptr, false, 0, 0, 1, true);
    QImage page(20, 20, QImage::Format_ARGB32);
    // A new QImage has undefined contents, so the page must be filled before a pixel can be
    // compared with white.
    page.fill(Qt::white);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // page is read.
        QPainter painter(&page);
        PainterSink(painter, out).paint(scene);
    }
    EXPECT_EQ(page.pixelColor(5, 5), QColor(Qt::white));
    // Compared by its end, because the letters gathered earlier in this test are still in front of
    // the scene's text.
    EXPECT_TRUE(out.GetPdfUsedChars().endsWith(QStringLiteral("Łódź")));
    // The collecting pass must leave the font register alone as well; fonts are entered when a
    // page is really painted, as the next test shows.
    EXPECT_TRUE(out.RejestrCzcionekPDF.isEmpty());

    // The reset turns both flags off and drops the collected text, so nothing of one document's
    // letters is carried into another.
    out.ResetPdfFontSubset();
    EXPECT_FALSE(out.IsPdfFontSubset());
    EXPECT_FALSE(out.IsPdfCollectPass());
    EXPECT_TRUE(out.GetPdfUsedChars().isEmpty());
}

TEST_F(DrawingTest, APdfPageRegistersEachFontItMeetsOnce)
{
    out.SetPdfMode();
    out.SkalaPDF = 2.5;
    EXPECT_TRUE(out.IsPdfMode());
    EXPECT_DOUBLE_EQ(out.ScaleToPdf(4), 10);
    ChartScene scene;
    // Both texts use the same font in style 1, bold, so the register should get one entry, named
    // by family and style, and not one per text.
    RysujTekst(scene, 0, 0, 1, 0, 0, 1, 0, 10, QStringLiteral("Jan"), QStringLiteral("Tahoma"));
    RysujTekst(scene, 0, 0, 1, 0, 0, 1, 0, 10, QStringLiteral("Anna"), QStringLiteral("Tahoma"));
    // The page isn't filled because its pixels are never read here; it only gives the painter
    // something to paint on.
    QImage page(20, 20, QImage::Format_ARGB32);
    {
        QPainter painter(&page);
        PainterSink(painter, out).paint(scene);
    }
    EXPECT_EQ(out.RejestrCzcionekPDF, QStringList{QStringLiteral("Tahoma [Bold]")});
    out.ClearOutputMode();
    EXPECT_FALSE(out.IsExportMode());
}

TEST_F(DrawingTest, FileToBase64GivesTheBytesOrNothing)
{
    // A missing file and an empty one give the same empty result, so a caller can't tell them
    // apart by the return value.
    EXPECT_TRUE(FileToBase64(dir.filePath(QStringLiteral("missing.png"))).isEmpty());
    QFile empty(dir.filePath(QStringLiteral("empty")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    EXPECT_TRUE(FileToBase64(empty.fileName()).isEmpty());
    QFile some(dir.filePath(QStringLiteral("some")));
    ASSERT_TRUE(some.open(QIODevice::WriteOnly));
    some.write("Ormadesk");
    // Closing flushes the buffered bytes to disk; without it the function, opening the file by its
    // name, might still find it empty.
    some.close();
    // Eight bytes are two groups of three and a rest of two, which makes twelve characters with
    // one "=" at the end.
    EXPECT_EQ(FileToBase64(some.fileName()), QStringLiteral("T3JtYWRlc2s="));
}

TEST_F(DrawingTest, TheGraphvizPathComesFromTheSettingsOrTheDefault)
{
    const QString path = dir.filePath(QStringLiteral("kv8.ini"));
    {
        IniFile ini(path);
        // The file has no such key yet, so loading has to put the default into SciezkaGraphviz.
        // That variable is not part of the output object, so its value can outlast this test.
        WczytajSciezkeGraphviz(ini);
        EXPECT_EQ(SciezkaGraphviz, QStringLiteral("/usr/bin/dot"));
        ini.WriteString(QStringLiteral("Ustawienia"), QStringLiteral("SciezkaGraphviz"),
                        QStringLiteral("/opt/gv/bin/dot"));
        WczytajSciezkeGraphviz(ini);
        EXPECT_EQ(SciezkaGraphviz, QStringLiteral("/opt/gv/bin/dot"));
        // A value of blanks counts as no value: loading must replace the path set before with the
        // default and not keep the old one. The step also leaves the default in place when the
        // test ends.
        ini.WriteString(QStringLiteral("Ustawienia"), QStringLiteral("SciezkaGraphviz"), QStringLiteral("  "));
        WczytajSciezkeGraphviz(ini);
        EXPECT_EQ(SciezkaGraphviz, QStringLiteral("/usr/bin/dot"));
    }
}

// ---- HTML paragraphs and blocks

TEST_F(DrawingTest, ParagraphsCarryTheirDeclarationsInOrder)
{
    // The arguments after the font are size, style and colour. Style 0 adds neither weight nor
    // slant, so no such declarations appear.
    EXPECT_EQ(AkapitHTML(out, QStringLiteral("Jan"), QStringLiteral("Tahoma"), 12, 0, 0),
              QStringLiteral("<p style=\"font-size: 12px;font-family:Tahoma;margin:0px;color:#000000\">Jan</p>"));
    // Style 3 is bold (1) and italic (2) together. The pair \r\n counts as one break, while a lone
    // \r or \n makes one each, so the four parts are joined by exactly three <br>.
    EXPECT_EQ(AkapitHTML(out, QStringLiteral("a\r\nb\rc\nd"), QStringLiteral("Arial"), 9, 3, 0x0000FF),
              QStringLiteral("<p style=\"font-size: 9px;font-family:Arial;font-weight: Bold;font-style: italic;"
                             "margin:0px;color:#FF0000\">a<br>b<br>c<br>d</p>"));
    // The line height is a one-time setting: the next paragraph uses it and puts it back to -1, so
    // the paragraph after that has no line-height. It must therefore be set directly before the
    // paragraph it is meant for.
    out.WysokoscLiniiHTML = 18;
    EXPECT_EQ(AkapitHTML(out, QStringLiteral("x"), QStringLiteral("Tahoma"), 10, 2, 0),
              QStringLiteral("<p style=\"font-size: 10px;font-family:Tahoma;font-style: italic;line-height: 18px;"
                             "margin:0px;color:#000000\">x</p>"));
    EXPECT_EQ(out.WysokoscLiniiHTML, -1);
    EXPECT_FALSE(AkapitHTML(out, QStringLiteral("y"), QStringLiteral("Tahoma"), 10, 0, 0)
                     .contains(QStringLiteral("line-height")));
}

TEST_F(DrawingTest, RecordTextsAreEscapedWhileTheProgramsMarkupStays)
{
    // Characters of the text that mean something in HTML become entities, while the <br> made from
    // the line break stays a tag; escaping after inserting the breaks would spoil them. The cross
    // U+271E is written by its decimal number, 10014.
    const QString p =
        AkapitHTML(out, QStringLiteral("<script>&\"O'Hara\"\r\n\u271E 1950"), QStringLiteral("Tahoma"), 10, 0, 0);
    EXPECT_TRUE(p.endsWith(QStringLiteral("\">&lt;script&gt;&amp;&quot;O&#39;Hara&quot;<br>&#10014; 1950</p>")))
        << p.toStdString();
}

TEST_F(DrawingTest, BlocksArePlacedByTheirAlignment)
{
    // Without a rectangle h serves as the line height and w is ignored; with one, w and h are the
    // size of the block.
    struct Case
    {
        int x, y, hAlign, vAlign;
        bool inRect;
        int w, h;
        const char* style;
    };
    // The block without a rectangle is sized so that the text stands at x. For x = 300 on a page
    // of 1000, left leaves 700 to the edge, centre takes twice that from -400, and right takes a
    // full page width ending at 300. Vertically 50 becomes 50 - 7 = 43 for alignment 1 and 50 - 14
    // = 36 for alignment 2, while 10 writes no top at all.
    const Case cases[] = {
        {300, 50, 1, 0, false, 0, 14,
         "position:absolute;z-index:900;;text-align:center;left:-400px;width:1400px;line-height:14px;top:50px"},
        {300, 50, 0, 1, false, 0, 14,
         "position:absolute;z-index:900;;text-align:left;left:300px;width:700px;line-height:14px;top:43px"},
        {300, 50, 2, 2, false, 0, 14,
         "position:absolute;z-index:900;;text-align:right;left:-700px;width:1000px;line-height:14px;top:36px"},
        {300, 50, 0, 10, false, 0, 14,
         "position:absolute;z-index:900;;text-align:left;left:300px;width:700px;line-height:14px"},
        {10, 20, 2, 0, true, 80, 30,
         "position:absolute;z-index:900;;width:80px;height:30px;left:10px;top:20px;text-align:right"},
    };
    for (const Case& c : cases) {
        // The block function appends to the list, so it has to be emptied for each case to find
        // its block at index 0.
        out.ListaHTML.clear();
        BlokTekstuHTML(out, {}, c.x, c.y, c.hAlign, c.vAlign, QStringLiteral("A"), QStringLiteral("B"), c.inRect, c.w,
                       c.h);
        ASSERT_EQ(out.ListaHTML.size(), 1);
        EXPECT_EQ(out.ListaHTML[0], QStringLiteral("<div  style=\"%1\">AB</div>").arg(QLatin1String(c.style)));
    }
    out.ListaHTML.clear();
    // The identifier goes into an attribute, where a raw quote would end the value early, so it is
    // expected as &quot;.
    BlokTekstuHTML(out, QStringLiteral("b\"1"), 0, 0, 0, 0, {}, {}, true, 1, 1);
    EXPECT_TRUE(out.ListaHTML[0].startsWith(QStringLiteral("<div  id=\"b&quot;1\" style=")));
}

TEST_F(DrawingTest, HtmlTextsBecomeBlocksWithTheirLineHeight)
{
    // The size 9.9 is cut to 9 in HTML and not rounded to 10. The last argument of the first text
    // is its line height, 16, which must not reach the second text.
    ChartScene scene;
    RysujTekst(scene, 10, 20, 1, 0, 0, 1, 0, 9.9, QStringLiteral("Jan <Kowal>"), QStringLiteral("Tahoma"), true, 100,
               40, false, true, false, false, 16);
    RysujTekst(scene, 10, 60, 1, 1, 0, 0, 0, 9.9, QStringLiteral("Anna"), QStringLiteral("Tahoma"));
    // A text of blanks alone gives 0 and adds no item, which is why two blocks and not three are
    // expected.
    EXPECT_EQ(RysujTekst(scene, 10, 60, 1, 1, 0, 0, 0, 9.9, QStringLiteral(" \t "), QStringLiteral("Tahoma")), 0);
    html(scene);
    const QStringList& ListaHTML = out.ListaHTML;
    ASSERT_EQ(ListaHTML.size(), 2);
    EXPECT_EQ(
        ListaHTML[0],
        QStringLiteral("<div  style=\"position:absolute;z-index:900;;width:100px;height:40px;left:10px;"
                       "top:20px;text-align:left\"><p style=\"font-size: 9px;font-family:Tahoma;"
                       "font-weight: Bold;line-height: 16px;margin:0px;color:#000000\">Jan &lt;Kowal&gt;</p></div>"));
    EXPECT_FALSE(ListaHTML[1].contains(QStringLiteral("line-height: 16px")));
    // Centred at x = 10 without a rectangle, the block is 2 * (1000 - 10) = 1980 wide, and its
    // line height is the cut size, 9.
    EXPECT_TRUE(ListaHTML[1].contains(QStringLiteral("width:1980px;line-height:9px;top:60px")));
}

// ---- Lines

TEST_F(DrawingTest, HtmlAndSvgLinesHaveTheirExactText)
{
    ChartScene scene;
    // HTML lines are script calls whose numbers are written as short as possible, so 20.5 has no
    // padding, unlike the two fixed decimals of SVG below. The line style 33 leaves no trace in
    // the call.
    RysujLinie(scene, nullptr, 10, 20.5, 30, 40, 0, 2, 33, false, true, false);
    html(scene);
    EXPECT_EQ(out.ListaRysowania, QStringList{QStringLiteral("DrawLineView(10,20.5,30,40,\"#000000\",2);")});

    // Two decimals with a point whatever the locale says.
    const QLocale before;
    // Polish writes a decimal comma, which would make the SVG attributes invalid. Both Qt's
    // default locale and that of the C library are changed, since formatting code may follow
    // either.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    std::setlocale(LC_NUMERIC, "pl_PL.UTF-8");
    scene.clear();
    // 30.125 is an exact tie in binary and is expected as 30.13, so the tie goes up and not to the
    // even digit.
    RysujLinie(scene, nullptr, 10, 20.5, 30.125, 1234.5, 0x00FF00, 1, 11, false, false, false);
    svg(scene);
    // Both locales belong to the whole process and are put back before the comparison, so that
    // later tests start with the usual ones.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(before);
    EXPECT_EQ(
        out.ListaRysowania,
        QStringList{QStringLiteral(
            "<line x1=\"10.00\" y1=\"20.50\" x2=\"30.13\" y2=\"1234.50\" stroke=\"#00FF00\" stroke-width=\"1\" />")});
}

TEST_F(DrawingTest, HtmlAndSvgKeepEverySegmentOfABrokenLine)
{
    // The two flags passed to the line swap values in each round, so both ways of asking for a
    // broken line must give the same three segments.
    for (const bool curve : {false, true}) {
        ChartScene scene;
        // The scene carries the start and the bend of the connector, and the call itself adds just
        // the last piece. Together they give (0,0) to (0,10), on to (50,10), and down to (50,20).
        scene.PunktStartuLacznika = QPointF(0, 0);
        scene.PunktZalamaniaLacznika = QPointF(0, 10);
        RysujLinie(scene, nullptr, 50, 10, 50, 20, 0, 1, 23, curve, false, !curve);
        html(scene);
        EXPECT_EQ(out.ListaRysowania, (QStringList{QStringLiteral("DrawLineView(0,0,0,10,\"#000000\",1);"),
                                                   QStringLiteral("DrawLineView(0,10,50,10,\"#000000\",1);"),
                                                   QStringLiteral("DrawLineView(50,10,50,20,\"#000000\",1);")}));
        svg(scene);
        EXPECT_EQ(out.ListaRysowania.size(), 3);
        // The painted outputs draw the path itself, with its ends.
        EXPECT_FALSE(scene.dump().contains(QStringLiteral("line (50,10) (50,20)"))) << curve;
    }
}

TEST_F(DrawingTest, AnElbowIsThreeSegmentsWithCornersClosed)
{
    ChartScene scene;
    // The bend lies halfway down, at 50 / 2 = 25. With a width of 2 the horizontal piece runs half
    // a width further at both ends, from -1 to 101, which fills the corner squares. The arrow head
    // sits at the start; the end gets a dot of radius 2 drawn as four curves.
    RysujLacznik(scene, false, true, nullptr, 0, 0, 100, 50, 0, 2, 22, false, false);
    EXPECT_EQ(
        scene.dump(SceneTarget::Pdf),
        QStringLiteral(
            "line (0,0) (0,25) colour=000000 width=2\n"
            "shape M(0,0) L(2,5) L(-2,5) L(0,0) fill=000000 outline=000000 width=2\n"
            "line (-1,25) (101,25) colour=000000 width=2\n"
            "line (100,25) (100,50) colour=000000 width=2\n"
            "shape M(102,50) C(102,51.1) C(101.1,52) C(100,52) C(98.9,52) C(98,51.1) C(98,50) "
            "C(98,48.9) C(98.9,48) C(100,48) C(101.1,48) C(102,48.9) C(102,50) fill=000000 outline=000000 width=2\n"));
}

TEST_F(DrawingTest, ScreenLineEndsAreThoseOfPaperButVanishWhenZoomedOut)
{
    // The scales 41 and 40 lie on either side of the limit: at 41 the line ends are still on the
    // screen, at 40 they are gone.
    TUstawiniaWidoku view;
    view.OrientacjaGrafuDrzewa = 1;
    view.Skala = 41;
    ChartScene scene;
    RysujLinie(scene, &view, 0, 0, 50, 0, 0, 2, 23, false, true, false);
    EXPECT_EQ(scene.dump(SceneTarget::Screen), scene.dump(SceneTarget::Pdf));
    EXPECT_EQ(scene.items.size(), 3u);                               // the line, its dot and its arrow head
    // The dash length is given in pen widths, as Qt pens expect it, so 3 stands for 6 units at
    // this width and would change with it.
    EXPECT_DOUBLE_EQ(std::get<SceneLine>(scene.items[0]).dashOn, 3); // 6 units at width 2

    // Zoomed out the screen shows the line alone; paper keeps its ends.
    scene.clear();
    view.Skala = 40;
    RysujLinie(scene, &view, 0, 0, 50, 0, 0, 2, 22, false, false, false);
    EXPECT_EQ(scene.dump(), QStringLiteral("line (0,0) (50,0) colour=000000 width=2\n"));
    EXPECT_TRUE(scene.dump(SceneTarget::Pdf).contains(QStringLiteral("shape ")));
}

TEST_F(DrawingTest, ArrowHeadsOfStraightSegmentsAreSymmetric)
{
    ChartScene scene;
    // The flag picks the end that carries the tip: false puts it on the second point, (40,10), and
    // true on the first, (5,0). The base lies 5 units behind the tip and 2 to each side, so a
    // straight segment gives a mirrored shape.
    StrzalkaPDF(scene, 0, 10, 40, 10, false, 0, 1);
    StrzalkaPDF(scene, 5, 0, 5, 40, true, 0, 1);
    EXPECT_EQ(scene.dump(),
              QStringLiteral("shape M(40,10) L(35,8) L(35,12) L(40,10) fill=000000 outline=000000 width=1\n"
                             "shape M(5,0) L(7,5) L(3,5) L(5,0) fill=000000 outline=000000 width=1\n"));
}

// ---- Frames

TEST_F(DrawingTest, FramesInEveryOutput)
{
    // Nothing at all without outline and fill.
    ChartScene none;
    // A colour of -1 means none. With both missing no item is added, even though rounding and
    // gradient are asked for.
    RysujRamke(none, 0, 0, 10, 10, 1, -1, -1, 1, nullptr, true, 1, 0, 1, true);
    EXPECT_TRUE(none.isEmpty());

    ChartScene scene;
    // The painted corner radius follows the height: 12 gives 4 and 18 gives 6, a third in both
    // cases. The second frame has no fill, and the third no outline but a gradient running along
    // its middle, at 18 / 2 = 9.
    RysujRamke(scene, 0, 0, 50, 12, 1, 0, 0xFFFFFF, 1, nullptr, false, 1, 0, 1, false);
    RysujRamke(scene, 0, 0, 50, 18, 3, 0, -1, 1, nullptr, false, 1, 0, 1, true);
    RysujRamke(scene, 0, 0, 50, 18, 3, -1, 0x808080, 0, nullptr, true, 1, 0xFFFFFF, 2, true);
    EXPECT_EQ(scene.dump(SceneTarget::Pdf),
              QStringLiteral(
                  "frame [0,0 50x12] outline=000000 fill=ffffff width=1 radius=4\n"
                  "frame [0,0 50x18] outline=000000 fill=none width=3 radius=6\n"
                  "frame [0,0 50x18] outline=none fill=808080 width=3 radius=0 gradient ffffff(0,9)-808080(50,9)\n"));
    // The screen runs a gradient across the frame a little beyond its edges.
    EXPECT_TRUE(scene.dump().endsWith(QStringLiteral("gradient ffffff(-2,9)-808080(52,9)\n")));

    scene.clear();
    // The coordinates are two corners, so 5,6 to 105,56 becomes a width of 100 and a height of 50.
    // HTML writes a colour for a missing one: black for the outline, white for the fill.
    RysujRamke(scene, 5, 6, 105, 56, 1, -1, 0x0000FF, 1, nullptr, false, 1, 0, 1, false);
    RysujRamke(scene, 5, 6, 105, 56, 1, 0xFF0000, -1, 0, nullptr, false, 1, 0, 1, false);
    html(scene);
    EXPECT_EQ(out.ListaRysowania,
              (QStringList{QStringLiteral("DrawRectangleView(5,6,100,50,\"5\",\"#FF0000\",\"#000000\",1);"),
                           QStringLiteral("DrawRectangleView(5,6,100,50,\"0\",\"#FFFFFF\",\"#0000FF\",1);")}));
    svg(scene);
    EXPECT_EQ(
        out.ListaRysowania[0],
        QStringLiteral("<rect x=\"5\" y=\"6\" width=\"100\" height=\"50\" fill=\"#FF0000\" stroke=\"#000000\"/>"));
}

TEST_F(DrawingTest, ASelectionIsOutlinedOnTheScreenOnly)
{
    ChartScene scene;
    // The last argument is the selection colour. This frame has neither outline nor fill, so it
    // exists on the screen only because it is selected and is absent from the PDF and HTML.
    RysujRamke(scene, 0, 0, 50, 20, 1, -1, -1, 0, nullptr, false, 0, 0, 1, true, 255);
    RysujRamke(scene, 0, 30, 50, 50, 1, 0x808080, 0xFFFFFF, 0, nullptr, false, 0, 0, 1, true, 255);
    // The dump prints the colour number as it is, so 255 shows as 0000ff although the low byte is
    // red. For the second frame the selection replaces its own outline on the screen, while the
    // other outputs keep 808080.
    EXPECT_EQ(scene.dump(), QStringLiteral("frame [0,0 50x20] outline=0000ff fill=none width=1 radius=0\n"
                                           "frame [0,30 50x20] outline=0000ff fill=ffffff width=1 radius=0\n"));
    EXPECT_EQ(scene.dump(SceneTarget::Pdf),
              QStringLiteral("frame [0,30 50x20] outline=808080 fill=ffffff width=1 radius=0\n"));
    html(scene);
    EXPECT_EQ(out.ListaRysowania,
              QStringList{QStringLiteral("DrawRectangleView(0,30,50,20,\"0\",\"#FFFFFF\",\"#808080\",1);")});
}

// ---- Pictures

TEST_F(DrawingTest, PicturesAreFittedWithoutEnlarging)
{
    const QString wide = picture(QStringLiteral("wide.png"), 400, 300);
    const QString small = picture(QStringLiteral("small.png"), 50, 50);
    ChartScene scene;
    double wysokosc = 0;
    // The scale is the smaller of 100 / 400 and 100 / 300, so 400x300 becomes 100x75, and centring
    // puts it (100 - 75) / 2 = 12.5 down. The function returns the width and hands the height back
    // through the pointer.
    EXPECT_DOUBLE_EQ(RysujObraz(scene, wide, 0, 0, 100, 100, 1, 1, 1, 0, false, 0, -1, false, true, &wysokosc), 100);
    EXPECT_DOUBLE_EQ(wysokosc, 75);
    // The 50x50 picture is not enlarged and stands centred at 25,25. With -1 for both alignments,
    // as in the next call, the same picture is stretched over the whole rectangle instead.
    RysujObraz(scene, small, 0, 0, 100, 100, 1, 1, 1, 0, false, 0, -1, false, true);
    RysujObraz(scene, small, 0, 0, 100, 100, 1, -1, -1, 0, false, 0, -1, false, true);
    EXPECT_EQ(scene.dump(), QStringLiteral("picture [0,12.5 100x75] 400x300 clip=0\n"
                                           "picture [25,25 50x50] 50x50 clip=0\n"
                                           "picture [0,0 100x100] 50x50 clip=0\n"));
    // Only fitted: the width and the fitted height, nothing drawn.
    scene.clear();
    // Here the height is the limit, and a fitted picture would be about 133 wide, yet the result
    // is the full 200 of the rectangle. A caller must not read the returned width as that of the
    // picture.
    EXPECT_DOUBLE_EQ(RysujObraz(scene, wide, 0, 0, 200, 100, 1, 1, 1, 2, true, 0, -1, false, false, &wysokosc), 200);
    EXPECT_DOUBLE_EQ(wysokosc, 100);
    EXPECT_TRUE(scene.isEmpty());
}

TEST_F(DrawingTest, AMissingOrUnreadablePictureDrawsNothing)
{
    QFile broken(dir.filePath(QStringLiteral("broken.jpg")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The file exists and isn't empty but can't be decoded, so this covers a different failure
    // from the missing file. Both give 0 and leave the scene without an item.
    broken.write("not a picture");
    broken.close();
    ChartScene scene;
    EXPECT_EQ(RysujObraz(scene, dir.filePath(QStringLiteral("none.png")), 0, 0, 100, 100, 1, 1, 1, 1, true, 0, -1,
                         false, true),
              0);
    EXPECT_EQ(RysujObraz(scene, broken.fileName(), 0, 0, 100, 100, 1, 1, 1, 1, true, 0, -1, false, true), 0);
    EXPECT_TRUE(scene.isEmpty());
}

TEST_F(DrawingTest, HtmlPicturesAreEmbeddedFromMemory)
{
    const QString wide = picture(QStringLiteral("wide.png"), 400, 300);
    ChartScene scene;
    RysujObraz(scene, wide, 0, 0, 100, 100, 1, 1, 1, 100, true, 0, -1, false, true);
    RysujObraz(scene, wide, 10, 10, 110, 110, 1, 1, 1, 2, true, 0, 0xFFFFFF, false, true);
    html(scene);
    const QStringList& ListaHTML = out.ListaHTML;
    ASSERT_EQ(ListaHTML.size(), 2);
    // The place is cut to whole pixels in HTML, so the 12.5 from centring is written as 12; SVG
    // keeps the fraction, as checked below.
    EXPECT_TRUE(ListaHTML[0].startsWith(QStringLiteral(
        "<img border=\"0\" style=\"z-index: 0;position:absolute;width:100px;height:75px;left:0px;top:12px;\" "
        "src=\"data:image/png;base64,iVBOR")));
    EXPECT_TRUE(ListaHTML[1].startsWith(QStringLiteral("<img class=\"img_tree\" border=\"0\" style=\"z-index: 990;")));
    // Every picture is its own: no file shared between pictures or programs.
    const QByteArray png =
        QByteArray::fromBase64(ListaHTML[0].section(QStringLiteral("base64,"), 1).chopped(2).toLatin1());
    const QImage embedded = QImage::fromData(png, "PNG");
    // The embedded picture has the fitted size and not the 400x300 of the file, so the page
    // carries no more pixels than it shows.
    EXPECT_EQ(embedded.size(), QSize(100, 75));

    svg(scene);
    // SVG puts its pictures into the drawing list and not into the HTML list. The second one
    // stands at 10 + 12.5 = 22.5.
    ASSERT_EQ(out.ListaRysowania.size(), 2);
    EXPECT_TRUE(
        out.ListaRysowania[1].contains(QStringLiteral("x=\"10.00\" y=\"22.50\" width=\"100.00\" height=\"75.00\" />")));
}

TEST_F(DrawingTest, PicturesDrawnPlainOnRequest)
{
    const QString wide = picture(QStringLiteral("wide.png"), 400, 300);
    ChartScene scene;
    // The scene's switch overrides the call: the same arguments as in the second half of this test
    // give a plain, unclipped picture at its full fitted size.
    scene.ZdjeciaBezOzdob = true;
    RysujObraz(scene, wide, 0, 0, 100, 100, 1, 1, 1, 2, true, 0, 0xFFFFFF, true, true);
    EXPECT_EQ(scene.dump(), QStringLiteral("picture [0,12.5 100x75] 400x300 clip=0\n"));
    scene.clear();
    scene.ZdjeciaBezOzdob = false;
    RysujObraz(scene, wide, 0, 0, 100, 100, 1, 1, 1, 2, true, 0, 0xFFFFFF, true, true);
    // Backing ellipse, the clipped picture, the outline: on screen and on
    // paper, each with its own shapes.
    const QStringList screen = scene.dump().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList paper = scene.dump(SceneTarget::Pdf).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(screen.size(), 3);
    ASSERT_EQ(paper.size(), 3);
    // The decorated picture is drawn 2 units further in on each side, leaving room for the
    // backing: 100x75 at 0,12.5 becomes 96x71 at 2,14.5.
    EXPECT_TRUE(screen[1].startsWith(QStringLiteral("picture [2,14.5 96x71] 400x300 clip=2")));
    EXPECT_EQ(screen[1], paper[1]);
    EXPECT_NE(screen[0], paper[0]); // the paper's backing: a thinner outline
    EXPECT_TRUE(paper[0].endsWith(QStringLiteral("width=0.5")));
}

// ---- Texts

TEST_F(DrawingTest, TheMeasurerScalesLinearlyAndWrapsGreedily)
{
    TextMeasurer& m = TextMeasurer::instance();
    const double w10 = m.width(QStringLiteral("Kowalski 1901–1975"), QStringLiteral("Tahoma"), 0, 10);
    EXPECT_GT(w10, 40);
    // Widths must grow in exact proportion to the size, because other calculations scale a
    // measured value instead of measuring again.
    EXPECT_NEAR(m.width(QStringLiteral("Kowalski 1901–1975"), QStringLiteral("Tahoma"), 0, 20), 2 * w10, 1e-6);
    EXPECT_GT(m.width(QStringLiteral("Jan"), QStringLiteral("Tahoma"), 1, 10),
              m.width(QStringLiteral("Jan"), QStringLiteral("Tahoma"), 0, 10));
    // Combining marks go through shaping: an accent adds no width.
    EXPECT_NEAR(m.width(QStringLiteral("e\u0301"), QStringLiteral("DejaVu Sans"), 0, 10),
                m.width(QStringLiteral("e"), QStringLiteral("DejaVu Sans"), 0, 10), 0.5);
    // A limit of two and a half words takes two words and the space between them but not a third.
    // An empty line in the middle is kept, a word longer than the limit stays whole, and trailing
    // blanks and line breaks are dropped.
    const double word = m.width(QStringLiteral("aaaa"), QStringLiteral("Tahoma"), 0, 10);
    EXPECT_EQ(m.wrap(QStringLiteral("aaaa aaaa aaaa\n\nbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb  \n\n"), QStringLiteral("Tahoma"),
                     0, 10, 2.5 * word),
              (QStringList{QStringLiteral("aaaa aaaa"), QStringLiteral("aaaa"), QString(),
                           QStringLiteral("bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb")}));
    const TextMeasurer::LineMetrics lm = m.metrics(QStringLiteral("Tahoma"), 0, 10);
    EXPECT_GT(lm.ascent, 0);
    // The descent is negative, so subtracting it adds height: with an ascent of 10 and a descent
    // of -2 a line would be 10 + 3 = 13 high.
    EXPECT_LT(lm.descent, 0);
    EXPECT_DOUBLE_EQ(lm.lineHeight(), lm.ascent - 1.5 * lm.descent);
}

TEST_F(DrawingTest, TextsInARectangleAreAlignedInsideIt)
{
    const TextMeasurer::LineMetrics lm = TextMeasurer::instance().metrics(QStringLiteral("Tahoma"), 0, 10);
    const double a = lm.ascent;
    const double L = lm.lineHeight();
    // \r\n is one break and \r\r are two, so the text has four lines with an empty third one, and
    // the block is 4 * L high.
    const QString text = QStringLiteral("Jan\r\nKowalski\r\rWarszawa");
    struct Case
    {
        int vAlign;
        double firstBaseline;
        double result;
    };
    // The rectangle starts at y = 20 and is 100 high. The middle alignment, 10, puts half of the
    // free space above the block and counts it in the result; top and bottom return the bare block
    // height.
    const Case cases[] = {
        {0, 20 + a, 4 * L},
        {10, 20 + (100 - 4 * L) * 0.5 + a, (100 - 4 * L) * 0.5 + 4 * L},
        // Bottom alignment keeps the whole block inside, its last line at the bottom.
        {2, 20 + 100 - 4 * L + a, 4 * L},
    };
    for (const Case& c : cases) {
        ChartScene scene;
        const double result =
            RysujTekst(scene, 10, 20, 1, 1, c.vAlign, 0, 0, 10, text, QStringLiteral("Tahoma"), true, 200, 100);
        EXPECT_NEAR(result, c.result, 1e-9);
        ASSERT_EQ(scene.items.size(), 1u);
        const SceneText& t = std::get<SceneText>(scene.items[0]);
        ASSERT_EQ(t.lines.size(), 3); // the empty line is not drawn but advances
        EXPECT_NEAR(t.lines[0].origin.y(), c.firstBaseline, 1e-9);
        // The last drawn line has index 2 but is the fourth of the text, so it stands three line
        // heights below the first.
        EXPECT_NEAR(t.lines[2].origin.y(), c.firstBaseline + 3 * L, 1e-9);
        // Centred lines share the middle of the rectangle, 10 + 200 / 2 = 110, and each starts
        // half its own width to the left of it.
        EXPECT_NEAR(t.lines[1].origin.x(), 110 - t.lines[1].width / 2, 1e-9);
        // The descent is negative, so this is the lower edge of the last line, which may not pass
        // the bottom of the rectangle at 20 + 100.
        EXPECT_LE(t.lines[2].origin.y() - lm.descent, 120.0 + 1e-9);
        const TextExtent e = MeasureText(0, 10, text, QStringLiteral("Tahoma"), 200, 100, false);
        EXPECT_DOUBLE_EQ(e.width, std::max({t.lines[0].width, t.lines[1].width, t.lines[2].width}));
    }
}

TEST_F(DrawingTest, NegativeSizesAskPaperForATextHeight)
{
    ChartScene scene;
    RysujTekst(scene, 0, 0, 1, 0, 0, 0, 0, -12, QStringLiteral("Jan"), QStringLiteral("Tahoma"));
    const SceneText& t = std::get<SceneText>(scene.items[0]);
    EXPECT_DOUBLE_EQ(t.size, 12); // the screen takes the absolute value
    double size = 0;
    // The function reports the font size it settled on through its last argument. For a size of
    // -12 that is the one at which ascent and depth together make 12, so it differs from the 12 of
    // the screen.
    const QList<SceneTextLine> lines = PagedTextLines(t, 0, true, size);
    ASSERT_EQ(lines.size(), 1);
    const TextMeasurer::LineMetrics lm = TextMeasurer::instance().metrics(QStringLiteral("Tahoma"), 0, size);
    EXPECT_NEAR(lm.ascent - lm.descent, 12, 1e-9);
    EXPECT_TRUE(scene.dump(SceneTarget::Pdf).contains(QStringLiteral("size=%1").arg(num(size))));
}

TEST_F(DrawingTest, MeasureTextInchesGivesTheMeasurersWidthAndLineHeight)
{
    double w = 0, h = 0;
    MeasureTextInches(0, 10, QStringLiteral("Jan Kowalski"), QStringLiteral("Tahoma"), w, h);
    TextMeasurer& m = TextMeasurer::instance();
    // The measurer works in points, 72 to the inch, so multiplying by 72 must lead back to its own
    // width and line height.
    EXPECT_NEAR(w * 72, m.width(QStringLiteral("Jan Kowalski"), QStringLiteral("Tahoma"), 0, 10), 1e-9);
    EXPECT_NEAR(h * 72, m.metrics(QStringLiteral("Tahoma"), 0, 10).lineHeight(), 1e-9);
}

TEST_F(DrawingTest, SvgWritesTextElements)
{
    ChartScene scene;
    RysujTekst(scene, 10, 20, 1, 0, 0, 3, 0x0000FF, 10, QStringLiteral("\u271E 1950 <b>"), QStringLiteral("Tahoma"));
    svg(scene);
    ASSERT_EQ(out.ListaRysowania.size(), 1);
    // SVG places a text by its baseline, so the y written is the top asked for, 20, plus the
    // ascent. The metrics are taken for style 3, the bold italic that is drawn.
    const double a = TextMeasurer::instance().metrics(QStringLiteral("Tahoma"), 3, 10).ascent;
    EXPECT_EQ(
        out.ListaRysowania[0],
        QStringLiteral("<text x=\"10.00\" y=\"%1\" font-family=\"Tahoma\" font-size=\"10.00\" font-weight=\"bold\" "
                       "font-style=\"italic\" fill=\"#FF0000\">&#10014; 1950 &lt;b&gt;</text>")
            .arg(QString::asprintf("%4.2f", 20 + a)));
}

TEST_F(DrawingTest, ScreenTextsScaleWithTheCallersFactor)
{
    ChartScene scene;
    const TextMeasurer::LineMetrics lm10 = TextMeasurer::instance().metrics(QStringLiteral("Tahoma"), 0, 10);
    // One line gives the size as given, the factor aside.
    EXPECT_DOUBLE_EQ(RysujTekst(scene, 10, 20, 2, 0, 0, 0, 0, 10, QStringLiteral("Jan"), QStringLiteral("Tahoma")), 10);
    const SceneText& t = std::get<SceneText>(scene.items[0]);
    // On the screen the factor applies to the size and to the place: 10 becomes 20 for both, while
    // the value returned above stays 10.
    EXPECT_DOUBLE_EQ(t.size, 20);
    EXPECT_DOUBLE_EQ(t.lines[0].origin.x(), 20);
    // Paper and SVG keep the size and the place asked for.
    EXPECT_TRUE(scene.dump(SceneTarget::Pdf).contains(QStringLiteral("size=10 ")));
    svg(scene);
    EXPECT_TRUE(out.ListaRysowania[0].startsWith(
        QStringLiteral("<text x=\"10.00\" y=\"%1\"").arg(QString::asprintf("%4.2f", 20 + lm10.ascent))));
    // Measuring only in a rectangle: the wrapped height, nothing drawn.
    ChartScene none;
    // The four words don't fit into a width of 40, so they wrap. More than one and a half line
    // heights means at least two lines, although the rectangle is only 10 high.
    const double h = RysujTekst(none, 0, 0, 1, 0, 0, 0, 0, 10, QStringLiteral("aaaa aaaa aaaa aaaa"),
                                QStringLiteral("Tahoma"), true, 40, 10, false, false, true);
    EXPECT_TRUE(none.isEmpty());
    EXPECT_GT(h, 1.5 * lm10.lineHeight());
}

// What the text primitive gives back is what each of its outputs gives:
// HTML and SVG the size as given; paper its own line heights (no factor, a
// negative size asks for a text height, the font's own gap when asked); the
// screen the size, in a rectangle the measured height or else the
// rectangle's; a text for several outputs at once (a chart's boxes) the
// laid-out height in a rectangle and the size without one.
TEST_F(DrawingTest, TheResultIsWhatEachOutputGives)
{
    TextMeasurer& m = TextMeasurer::instance();
    const QString tahoma = QStringLiteral("Tahoma");
    const TextMeasurer::LineMetrics lm10 = m.metrics(tahoma, 0, 10);
    const TextMeasurer::LineMetrics lm20 = m.metrics(tahoma, 0, 20);
    const double h12 = m.metrics(tahoma, 0, 12).ascent - m.metrics(tahoma, 0, 12).descent;
    // Metrics grow in proportion to the size, so the size giving a text height of 12 is 12 * 12 /
    // h12. If h12 were 14.4, it would be 10.
    const double L12 = m.metrics(tahoma, 0, 12 * 12 / h12).lineHeight();
    // Two lines, so that a result which counts the lines, as in the rectangles, differs from one
    // that doesn't, as without a rectangle.
    const QString two = QStringLiteral("Jan\r\nKowalski");
    namespace T = SceneTarget;
    const struct
    {
        const char* name;
        SceneTargets scope;
        double scale;
        double size;
        bool inRect;
        bool measure;
        bool fontGap;
        double expected;
    } cases[] = {
        {"HTML, one line", T::Html, 1, 10, false, false, false, 10},
        {"SVG, one line", T::Svg, 1, 10, false, false, false, 10},
        {"HTML and SVG, a rectangle", T::Flat, 1, 10, true, true, false, 10},
        {"HTML, a negative size as given", T::Html, 1, -12, false, false, false, -12},
        {"screen, one line at factor 2", T::Screen, 2, 10, false, false, false, 10},
        {"screen, a rectangle measured", T::Screen, 1, 10, true, true, false, 2 * lm10.lineHeight()},
        {"screen, a rectangle measured at factor 2", T::Screen, 2, 10, true, true, false, 2 * lm20.lineHeight()},
        {"screen, a rectangle not measured", T::Screen, 1, 10, true, false, false, 100},
        {"paper, one line", T::Pdf, 1, 10, false, false, false, lm10.lineHeight()},
        {"paper knows no factor", T::Pdf, 2, 10, true, false, false, 2 * lm10.lineHeight()},
        {"paper, a text height asked", T::Pdf, 1, -12, false, false, false, L12},
        {"paper, the font's own gap", T::Pdf, 1, 10, true, false, true,
         2 * (lm10.ascent - lm10.descent + lm10.leading)},
        {"several outputs, one line", T::All, 1, 10, false, false, false, 10},
        {"several outputs, a rectangle", T::All, 1, 10, true, false, false, 2 * lm10.lineHeight()},
        {"painted outputs, a rectangle at factor 2", T::Painted, 2, 10, true, true, false, 2 * lm20.lineHeight()},
    };
    // Each case runs three times, drawn, only measured and drawn into a scene for HTML alone, and
    // must give the same number. Callers can therefore measure first and draw later without the
    // layout shifting.
    for (const auto& c : cases) {
        ChartScene scene;
        // The scope object limits the outputs of what is added while it lives. It needs a name: a
        // temporary would end at once and the text would go to the scene's usual outputs.
        const ChartScene::TargetScope scope(scene, c.scope);
        EXPECT_NEAR(RysujTekst(scene, 10, 20, c.scale, 0, 0, 0, 0, c.size, two, tahoma, c.inRect, 200, 100, c.fontGap,
                               true, c.measure),
                    c.expected, 1e-9)
            << c.name;
        // Measured only, the same.
        ChartScene none;
        const ChartScene::TargetScope noneScope(none, c.scope);
        EXPECT_NEAR(RysujTekst(none, 10, 20, c.scale, 0, 0, 0, 0, c.size, two, tahoma, c.inRect, 200, 100, c.fontGap,
                               false, c.measure),
                    c.expected, 1e-9)
            << c.name;
        EXPECT_TRUE(none.isEmpty());
        // Drawn into a scene written to HTML alone, the same; the text is
        // kept there only if HTML writes it, and one for HTML and SVG alone
        // is not laid out into lines.
        ChartScene html;
        html.writeOnly(SceneTarget::Html);
        const ChartScene::TargetScope htmlScope(html, c.scope);
        EXPECT_NEAR(RysujTekst(html, 10, 20, c.scale, 0, 0, 0, 0, c.size, two, tahoma, c.inRect, 200, 100, c.fontGap,
                               true, c.measure),
                    c.expected, 1e-9)
            << c.name;
        // An item is expected only where the case's outputs include HTML. The result above must be
        // right even when the text is dropped.
        ASSERT_EQ(html.items.size(), (c.scope & SceneTarget::Html) ? 1U : 0U) << c.name;
        // The mask test holds when the case names no output beyond those in Flat. The check for an
        // empty scene comes first, because the SVG case leaves no item to look at.
        if (!html.isEmpty() && (c.scope & SceneTarget::Flat) == c.scope) {
            EXPECT_TRUE(std::get<SceneText>(html.items[0]).lines.isEmpty()) << c.name;
        }
    }
}

// What only one output writes: the box texts of a PDF stand 4 lower, SVG
// stacks a description by its title's size, HTML writes a box as one block
// and links a person's page on a website.
TEST_F(DrawingTest, ItemsCarryWhatOnlyOneOutputWrites)
{
    ChartScene scene;
    RysujTekst(scene, 10, 20, 1, 0, 0, 0, 0, 10, QStringLiteral("Jan"), QStringLiteral("Tahoma"), true, 100, 40);
    // The offsets are changed on the item already in the scene, so the laid-out line stays as it
    // is and each output adds its own shift when it writes.
    SceneText& t = std::get<SceneText>(scene.items.back());
    t.pdfDy = 4;
    t.svgDy = -3;
    // Copied, so that the checks below don't go through t after scene.add has made the list of
    // items grow.
    const SceneTextLine line = t.lines[0];
    {
        // The scope ends with this block, so the box is written by HTML alone and the scene goes
        // back to its former outputs.
        const ChartScene::TargetScope only(scene, SceneTarget::Html);
        SceneHtmlBlock b;
        b.rect = QRect(10, 20, 100, 40);
        b.title = QStringLiteral("Jan & Anna");
        b.titleFont = QStringLiteral("Tahoma");
        b.titleSize = 10;
        b.description = QStringLiteral("ur. 1950");
        b.descriptionFont = QStringLiteral("Tahoma");
        b.descriptionSize = 9;
        b.personId = 7;
        scene.add(b);
    }
    EXPECT_TRUE(scene.dump().contains(QStringLiteral("(10,%1)").arg(num(line.origin.y()))));
    EXPECT_TRUE(scene.dump(SceneTarget::Pdf).contains(QStringLiteral("(10,%1)").arg(num(line.origin.y() + 4))));
    svg(scene);
    EXPECT_TRUE(out.ListaRysowania[0].contains(
        QStringLiteral("y=\"%1\"").arg(QString::asprintf("%4.2f", line.origin.y() - 3))));

    out.SetHtmlMode();
    HtmlSink(out).write(scene);
    // One entry for the text and one for the box. The box is found at index 0 although it was
    // added last.
    ASSERT_EQ(out.ListaHTML.size(), 2);
    EXPECT_TRUE(out.ListaHTML[0].contains(QStringLiteral(">Jan &amp; Anna</p>"))) << out.ListaHTML[0].toStdString();
    EXPECT_FALSE(out.ListaHTML[0].contains(QStringLiteral("osoby/os7")));
    out.SetHtmlMode();
    // The person's number was in the box all along, but the div's identifier, the anchor and the
    // link appear only with this flag set. The scene itself is the same in both runs.
    out.Serwis = true;
    HtmlSink(out).write(scene);
    EXPECT_TRUE(out.ListaHTML[0].startsWith(QStringLiteral("<div  id=\"divos_7\"")));
    EXPECT_TRUE(out.ListaHTML[0].contains(
        QStringLiteral("<a name=\"7\"></a><a href=\"../osoby/os7.html\">Jan &amp; Anna</a>")));
}

} // namespace
