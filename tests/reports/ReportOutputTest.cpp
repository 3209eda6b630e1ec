/*
 * Builds reports in memory, writes them as PDF, RTF and HTML, and checks the results from outside
 * the writers. A PDF test goes from a document through a ReportLayout to a file in a temporary
 * folder, which qpdf, pdftotext and pdfinfo then read back. The RTF and HTML writers take the
 * document directly, with no layout; LibreOffice converts the RTF to text and an XML reader parses
 * the HTML. The tests that need varied content share one fixture document, so its wording and
 * table shape are part of what they check.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "ReportTestSupport.h"
#include "reports/HtmlWriter.h"
#include "reports/ReportLayout.h"
#include "reports/ReportOutput.h"
#include "reports/RtfWriter.h"

using namespace reports_test;

namespace {

// The RTF test counts letters in these two texts: together they hold two "ó" and two "Ł". The
// capital "Ó" and the small "ł" have other code points and are not counted.
const QString kHeader = QStringLiteral("Genealogia rodziny Łukowskich z Łodzi, ósmy tom");
const QString kFooter = QStringLiteral("Autor: Józef Ółtarzewski");

ReportPageTexts texts(bool polish = true)
{
    ReportPageTexts t;
    t.header = kHeader;
    t.footer = kFooter;
    t.polishLabel = polish;
    return t;
}

QString squeezed(QString s)
{
    // Turns each run of spaces and line ends into one space, because pdftotext -layout pads its
    // lines and a header or label could not be matched as one phrase otherwise.
    return s.simplified();
}

} // namespace

// The fixture in both orientations: a valid PDF whose every page carries the
// header, footer and its own label, with the heading row of the long table
// on each page the table continues on.
TEST(ReportOutput, PdfPagesCarryDecorationAndRepeatedHeading)
{
    QTemporaryDir dir;
    for (bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        auto doc = std::make_shared<ReportDocument>(fixtureDocument(landscape));
        const ReportLayout layout(doc, ReportPageSetup::a4(landscape));
        // Must stop the test here, since the checks below index pages[0] and pages[1] and expect
        // the long table to continue on a further page.
        ASSERT_GE(layout.pageCount(), 3);
        const QString pdf = dir.filePath(landscape ? QStringLiteral("l.pdf") : QStringLiteral("p.pdf"));
        QString error;
        ASSERT_TRUE(WriteReportPdf(layout, texts(), pdf, QStringLiteral("Próba"), &error)) << error.toStdString();
        int rc = 0;
        // qpdf returns a non-zero status for warnings as well as errors, so 0 means that it found
        // nothing to report.
        runTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}, &rc);
        EXPECT_EQ(rc, 0);
        const QStringList sizes = pdfPageSizes(pdf);
        ASSERT_EQ(sizes.size(), layout.pageCount());
        // A4 is about 595.28 by 841.89 points; pdfPageSizes rounds to whole points, which gives
        // 595 and 842, swapped for landscape.
        for (const QString& s : sizes)
            EXPECT_EQ(s, landscape ? QStringLiteral("842 x 595") : QStringLiteral("595 x 842"));
        const QStringList pages = pdfPages(pdf);
        ASSERT_EQ(pages.size(), layout.pageCount());
        for (int i = 0; i < pages.size(); ++i) {
            SCOPED_TRACE(i);
            const QString page = squeezed(pages[i]);
            EXPECT_TRUE(page.contains(kHeader)) << page.toStdString();
            EXPECT_TRUE(page.contains(kFooter));
            EXPECT_TRUE(page.contains(QStringLiteral("-- Strona %1 z %2 --").arg(i + 1).arg(pages.size())));
        }
        // The page break: the first page ends before "Po podziale strony".
        EXPECT_FALSE(pages[0].contains(QStringLiteral("Po podziale strony")));
        EXPECT_TRUE(pages[1].contains(QStringLiteral("Po podziale strony")));
        // The long table's heading row on every page that holds its rows.
        int pagesWithRows = 0;
        // "tabeli długiej" stands only in the body rows of the long table and "Kolumna Opis" only
        // in its heading, so a page with the first and not the second has lost its repeated
        // heading.
        for (const QString& page : pages) {
            if (!page.contains(QStringLiteral("tabeli długiej")))
                continue;
            ++pagesWithRows;
            EXPECT_TRUE(page.contains(QStringLiteral("Kolumna Opis")));
        }
        // With all rows on one page the loop above would pass without any repetition, so at least
        // two such pages are required.
        EXPECT_GE(pagesWithRows, 2);
        // The page that holds the nested table is not fixed, so its text is looked for in all
        // pages joined.
        EXPECT_TRUE(pages.join(QString()).contains(QStringLiteral("Wewnętrzna 2")));
        EXPECT_TRUE(pages.last().contains(QStringLiteral("Koniec raportu")));
    }
}

TEST(ReportOutput, EnglishPageLabel)
{
    QTemporaryDir dir;
    auto doc = std::make_shared<ReportDocument>();
    doc->AddNL(QStringLiteral("One line"), 11, 0);
    const ReportLayout layout(doc, ReportPageSetup::a4(false));
    const QString pdf = dir.filePath(QStringLiteral("en.pdf"));
    ASSERT_TRUE(WriteReportPdf(layout, texts(false), pdf));
    // value(0) gives an empty string if no page came back, so a failed conversion fails this check
    // instead of indexing past the list.
    EXPECT_TRUE(squeezed(pdfPages(pdf).value(0)).contains(QStringLiteral("-- Page 1 of 1 --")));
}

// A long report written in page ranges on several threads and joined: a
// valid PDF with every page in order, each with the header, the footer and
// its label counting the whole report, the same text page by page as one
// writer gives, and the title of the document.
TEST(ReportOutput, PdfWrittenInPartsHasEveryPageInOrder)
{
    QTemporaryDir dir;
    auto doc = std::make_shared<ReportDocument>(fixtureDocument(false));
    // Each chapter opens with a page break, so 24 chapters add at least 24 pages to those of the
    // fixture. Chapters 5, 10, 15 and 20 also carry a picture, which spreads images over the page
    // ranges.
    for (int s = 1; s <= 24; ++s) {
        doc->PageBreak();
        doc->AddNL(QStringLiteral("Rozdział %1").arg(s), 10, 7);
        doc->AddNL(QStringLiteral("Treść rozdziału %1 z literami ąęłńóśźż").arg(s), 11, 9);
        if (s % 5 == 0)
            doc->AddPicture(jpegOf(120, 80), 120, 80, 1);
    }
    const ReportLayout layout(doc, ReportPageSetup::a4(false));
    const int count = layout.pageCount();
    ASSERT_GE(count, 28);
    QStringList single;
    // One part has to come first: that pass fills single, and the passes with 3 and 7 parts are
    // compared with it.
    for (int parts : {1, 3, 7}) {
        SCOPED_TRACE(parts);
        const QString pdf = dir.filePath(QStringLiteral("parts%1.pdf").arg(parts));
        QString error;
        ASSERT_TRUE(WriteReportPdfInParts(layout, texts(), pdf, parts, QStringLiteral("Próba"), &error))
            << error.toStdString();
        int rc = -1;
        runTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}, &rc);
        EXPECT_EQ(rc, 0);
        const QStringList pages = pdfPages(pdf);
        ASSERT_EQ(pages.size(), count);
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE(i);
            const QString page = squeezed(pages[i]);
            EXPECT_TRUE(page.contains(kHeader));
            EXPECT_TRUE(page.contains(kFooter));
            EXPECT_TRUE(page.contains(QStringLiteral("-- Strona %1 z %2 --").arg(i + 1).arg(count)));
        }
        EXPECT_TRUE(squeezed(pages.last()).contains(QStringLiteral("Rozdział 24")));
        // The raw pages are compared here, not the squeezed ones, so a difference in the spacing
        // pdftotext reports also counts.
        if (parts == 1)
            single = pages;
        else
            EXPECT_EQ(pages, single);
        const QString info = QString::fromUtf8(runTool(QStringLiteral("pdfinfo"), {pdf}));
        // pdfinfo pads its labels with spaces to line up the values, hence the " +" in the
        // pattern.
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title: +Próba")))) << info.toStdString();
    }
    // A part count beyond the pages gives a page a part.
    auto shortDoc = std::make_shared<ReportDocument>();
    shortDoc->AddNL(QStringLiteral("Jedna"), 11, 0);
    shortDoc->PageBreak();
    shortDoc->AddNL(QStringLiteral("Dwie"), 11, 0);
    const ReportLayout shortLayout(shortDoc, ReportPageSetup::a4(true));
    const QString pdf = dir.filePath(QStringLiteral("short.pdf"));
    // Five parts are asked for and there are two pages; the result must still have two pages, with
    // no empty one added for the spare parts.
    ASSERT_TRUE(WriteReportPdfInParts(shortLayout, texts(), pdf, 5));
    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Dwie")));
    EXPECT_TRUE(squeezed(pages[1]).contains(QStringLiteral("-- Strona 2 z 2 --")));
    // Both sizes are checked because the pages may come from different parts, and each part has to
    // use the landscape setup.
    EXPECT_EQ(pdfPageSizes(pdf), (QStringList{QStringLiteral("842 x 595"), QStringLiteral("842 x 595")}));
}

// Short reports keep one writer; long ones take the threads at hand.
TEST(ReportOutput, PdfPartsFollowLengthAndThreads)
{
    // Parts grow with the length, 48 pages giving 2 and 100 giving 4, until the thread count caps
    // them: 10000 pages on 8 threads give 8. No pages or no threads still give one part, so the
    // result can be used as a count without a check for zero.
    const struct
    {
        int pages, threads, parts;
    } cases[] = {{1, 8, 1},     {30, 8, 1},    {48, 8, 2},    {100, 8, 4},
                 {10000, 8, 8}, {10000, 1, 1}, {10000, 0, 1}, {0, 8, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(ReportPdfPartCount(c.pages, c.threads), c.parts) << c.pages << " pages, " << c.threads << " threads";
}

// A PDF that cannot be written is reported, and an older file stays as it was.
TEST(ReportOutput, UnwritablePdfFailsAndKeepsOldFile)
{
    QTemporaryDir dir;
    auto doc = std::make_shared<ReportDocument>();
    doc->AddNL(QStringLiteral("x"), 11, 0);
    const ReportLayout layout(doc, ReportPageSetup::a4(false));
    QString error;
    // The temporary folder has no "missing" subfolder, and the writer is expected to fail rather
    // than create it. The empty braces stand for the title, which must be passed to reach the
    // error argument.
    EXPECT_FALSE(WriteReportPdf(layout, texts(), dir.filePath(QStringLiteral("missing/folder/a.pdf")), {}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(WriteReportFile(dir.filePath(QStringLiteral("missing/a.rtf")), "{\\rtf1}", &error));
}

// The RTF: footer block before header block, the Polish letters of both as
// \uNG escapes, and LibreOffice reads the same text as the PDF shows.
TEST(ReportOutput, RtfBlocksEscapesAndText)
{
    const ReportDocument doc = fixtureDocument(false);
    const QByteArray rtf = WriteReportRtf(doc, RtfPageBlocks{kHeader, kFooter});
    const qsizetype footer = rtf.indexOf("{\\footerr");
    const qsizetype header = rtf.indexOf("{\\headerr");
    // indexOf gives -1 for a block that is absent, and a missing footer would then pass the order
    // check below, so both are asserted first.
    ASSERT_GE(footer, 0);
    ASSERT_GE(header, 0);
    EXPECT_LT(footer, header);
    const QString both = kHeader + kFooter;
    // 243 is 0xF3, "ó", and 321 is 0x141, "Ł". The fixture's own text also has "ó", as in
    // "próbny", so the counts agree only while the body does not use the form with G.
    EXPECT_EQ(rtf.count("\\u243G"), both.count(QChar(0xF3)));
    EXPECT_EQ(rtf.count("\\u321G"), both.count(QChar(0x141)));
    // Guards the two counts above: were the letters taken out of the header and footer, 0 would
    // equal 0 and nothing would be tested.
    EXPECT_GT(both.count(QChar(0xF3)), 1);
    EXPECT_TRUE(rtf.contains("\\jpegblip"));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("raport.rtf"));
    ASSERT_TRUE(WriteReportFile(file, rtf));
    // A profile of its own keeps this run apart from a LibreOffice that is already open, which
    // would otherwise take over the request.
    const QString profile = QStringLiteral("file://") + dir.filePath(QStringLiteral("lo-profile"));
    int rc = 0;
    runTool(QStringLiteral("soffice"),
            {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
             QStringLiteral("--convert-to"), QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("--outdir"),
             dir.path(), file},
            &rc, 240000);
    ASSERT_EQ(rc, 0);
    QFile txt(dir.filePath(QStringLiteral("raport.txt")));
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(txt.readAll());
    // The list covers escaped characters, merged cells, the nested table and row 120, the last of
    // the long table, so text cut off early is noticed.
    for (const char* expected :
         {"Raport próbny Żółć", "Akapit pierwszy & <znaczniki> \"cudzysłów\" 'apostrof'", "Po podziale strony",
          "Nagłówek A", "Scalone pionowo", "Scalone poziomo", "Wewnętrzna 1", "Wewnętrzna 2", "Zwykła komórka",
          "Wiersz numer 120 tabeli długiej", "Koniec raportu"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}

// The HTML parses as XML and keeps the record texts as text.
TEST(ReportOutput, HtmlIsWellFormedAndEscaped)
{
    const ReportDocument doc = fixtureDocument(true);
    const QString html = WriteReportHtml(doc, QStringLiteral("Tytuł <raportu> & co"));
    QXmlStreamReader xml(html);
    QString allText;
    // atEnd() is also true after a parse error, so the loop ends on broken markup and hasError()
    // below tells the two cases apart.
    while (!xml.atEnd()) {
        xml.readNext();
        // The reader hands over text with its entities decoded, so a "<" that was escaped comes
        // back as "<" and can be compared with the source text.
        if (xml.isCharacters())
            allText += xml.text();
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " line " << xml.lineNumber();
    EXPECT_TRUE(allText.contains(QStringLiteral("Akapit pierwszy & <znaczniki> \"cudzysłów\" 'apostrof'")));
    EXPECT_TRUE(allText.contains(QStringLiteral("Tytuł <raportu> & co")));
    // These come from the two merges in the fixture's first table: one cell over two rows, the
    // other over two columns.
    EXPECT_TRUE(html.contains(QStringLiteral("rowspan=\"2\"")));
    EXPECT_TRUE(html.contains(QStringLiteral("colspan=\"2\"")));
    // Pictures are expected inside the page as base64 data, so the HTML needs no image files next
    // to it.
    EXPECT_TRUE(html.contains(QStringLiteral("data:image/jpeg;base64,")));
}
