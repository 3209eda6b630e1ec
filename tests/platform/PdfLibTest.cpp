// The PDF operations after painting, checked by qpdf, pdftotext and pdfinfo:
// the page unit, one page drawn on another, joining and trimming, the
// document information, AES-256 protection and pictures of pages.

#include "platform/PdfLib.h"
#include "platform/PdfModule.h"

#include "ReadCalls.h"

#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

QString run(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

// A document of pages of that size in points, page n reading "<prefix> n".
void makePdf(const QString& path, int pages, QSizeF size, const QString& prefix)
{
    QPdfWriter writer(path);
    writer.setResolution(72);
    writer.setPageSize(QPageSize(size, QPageSize::Point, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p(&writer);
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 20));
    for (int i = 1; i <= pages; ++i) {
        if (i > 1)
            writer.newPage();
        p.drawText(QPointF(40, 80), QStringLiteral("%1 %2").arg(prefix).arg(i));
        p.drawRect(QRectF(10, 10, 100, 30));
    }
}

bool qpdfCheck(const QString& path, const QStringList& extra = {})
{
    int rc = -1;
    run(QStringLiteral("qpdf"), extra + QStringList{QStringLiteral("--check"), path}, &rc);
    return rc == 0;
}

QString text(const QString& path, const QStringList& extra = {})
{
    return run(QStringLiteral("pdftotext"), extra + QStringList{QStringLiteral("-layout"), path, QStringLiteral("-")});
}

class PdfLibTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        a4 = dir.filePath(QStringLiteral("a4.pdf"));
        makePdf(a4, 3, QSizeF(595, 842), QStringLiteral("Strona"));
    }
    QTemporaryDir dir;
    QString a4;
};

TEST_F(PdfLibTest, CountsAndSizes)
{
    EXPECT_EQ(PdfLib::PageCount(a4), 3);
    EXPECT_EQ(PdfLib::PageSize(a4, 1), QSizeF(595, 842));
    EXPECT_TRUE(PdfLib::PageSize(a4, 4).isEmpty());
    EXPECT_DOUBLE_EQ(PdfLib::PageUserUnit(a4, 1), 1.0);
    // A file that is no PDF has no pages.
    const QString zly = dir.filePath(QStringLiteral("zly.pdf"));
    QFile f(zly);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("to nie jest PDF");
    f.close();
    EXPECT_EQ(PdfLib::PageCount(zly), 0);
    EXPECT_EQ(PdfLib::PageCount(dir.filePath(QStringLiteral("brak.pdf"))), 0);
}

TEST_F(PdfLibTest, UserUnitMakesThePagePrintLarger)
{
    const QString duzy = dir.filePath(QStringLiteral("duzy.pdf"));
    makePdf(duzy, 1, QSizeF(14400, 3600), QStringLiteral("Wykres"));
    ASSERT_TRUE(PdfLib::SetUserUnit(duzy, 1.0 / 0.72));
    EXPECT_NEAR(PdfLib::PageUserUnit(duzy, 1), 1.388889, 1e-5);
    EXPECT_NEAR(PdfLib::PageSize(duzy, 1).width(), 20000, 0.1);
    EXPECT_TRUE(qpdfCheck(duzy));
    EXPECT_TRUE(text(duzy).contains(QStringLiteral("Wykres 1")));
    EXPECT_FALSE(PdfLib::SetUserUnit(duzy, 0));
}

// The unit is added after the painted document (which stays as written) when
// its cross-reference is a table, and by writing the document again when it
// is a stream; every page gets it, again on a file that has it already, and
// a separate output leaves the input alone.
TEST_F(PdfLibTest, UserUnitOnEveryFormOfDocument)
{
    const QString strumien = dir.filePath(QStringLiteral("strumien.pdf"));
    run(QStringLiteral("qpdf"), {QStringLiteral("--object-streams=generate"), a4, strumien});
    ASSERT_TRUE(QFile::exists(strumien));
    const QString powtorny = dir.filePath(QStringLiteral("powtorny.pdf"));
    ASSERT_TRUE(PdfLib::SetUserUnit(a4, 2.0, powtorny));
    const struct
    {
        QString wejscie;
        bool dopisany;
    } przypadki[] = {{a4, true}, {strumien, false}, {powtorny, true}};
    for (const auto& p : przypadki) {
        QFile f(p.wejscie);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray przed = f.readAll();
        f.close();
        const QString wynik = dir.filePath(QStringLiteral("wynik.pdf"));
        ASSERT_TRUE(PdfLib::SetUserUnit(p.wejscie, 3.0, wynik)) << p.wejscie.toStdString();
        QFile w(wynik);
        ASSERT_TRUE(w.open(QIODevice::ReadOnly));
        EXPECT_EQ(w.readAll().startsWith(przed), p.dopisany) << p.wejscie.toStdString();
        w.close();
        QFile wejscie(p.wejscie);
        ASSERT_TRUE(wejscie.open(QIODevice::ReadOnly));
        EXPECT_EQ(wejscie.readAll(), przed) << "the input stays as it was";
        EXPECT_TRUE(qpdfCheck(wynik)) << p.wejscie.toStdString();
        EXPECT_EQ(PdfLib::PageCount(wynik), 3);
        for (int strona = 1; strona <= 3; ++strona) {
            EXPECT_DOUBLE_EQ(PdfLib::PageUserUnit(wynik, strona), 3.0) << p.wejscie.toStdString() << strona;
            EXPECT_NEAR(PdfLib::PageSize(wynik, strona).width(), 3 * 595, 0.01);
        }
        const QString t = text(wynik);
        EXPECT_TRUE(t.contains(QStringLiteral("Strona 1")) && t.contains(QStringLiteral("Strona 3")))
            << p.wejscie.toStdString();
        // The page pictures come out of the updated file too.
        EXPECT_FALSE(PdfLib::RenderPageBytes(wynik, 3, PdfLib::Png, 10).isEmpty()) << p.wejscie.toStdString();
    }
}

TEST_F(PdfLibTest, DrawsAPageOfOneDocumentOnAnother)
{
    const QString fan = dir.filePath(QStringLiteral("fan.pdf"));
    makePdf(fan, 1, QSizeF(300, 300), QStringLiteral("Wachlarz"));
    const QString out = dir.filePath(QStringLiteral("out.pdf"));
    ASSERT_TRUE(PdfLib::DrawPageOnPage(a4, 2, fan, 1, QRectF(100, 200, 300, 300), out));
    EXPECT_TRUE(qpdfCheck(out));
    EXPECT_EQ(PdfLib::PageCount(out), 3);
    const QString t = text(out, {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"), QStringLiteral("2")});
    EXPECT_TRUE(t.contains(QStringLiteral("Strona 2")));
    EXPECT_TRUE(t.contains(QStringLiteral("Wachlarz 1")));
    EXPECT_FALSE(PdfLib::DrawPageOnPage(a4, 9, fan, 1, QRectF(0, 0, 10, 10), out));
}

TEST_F(PdfLibTest, MergesAndDeletesPages)
{
    const QString b = dir.filePath(QStringLiteral("b.pdf"));
    makePdf(b, 2, QSizeF(842, 595), QStringLiteral("Druga"));
    const QString razem = dir.filePath(QStringLiteral("razem.pdf"));
    ASSERT_TRUE(PdfLib::Merge({a4, b}, razem));
    EXPECT_EQ(PdfLib::PageCount(razem), 5);
    EXPECT_EQ(PdfLib::PageSize(razem, 4), QSizeF(842, 595));
    EXPECT_TRUE(qpdfCheck(razem));

    ASSERT_TRUE(PdfLib::DeletePages(razem, {1, 4}));
    EXPECT_EQ(PdfLib::PageCount(razem), 3);
    const QString t = text(razem);
    EXPECT_FALSE(t.contains(QStringLiteral("Strona 1")));
    EXPECT_TRUE(t.contains(QStringLiteral("Strona 2")));
    EXPECT_FALSE(t.contains(QStringLiteral("Druga 1")));
    EXPECT_TRUE(t.contains(QStringLiteral("Druga 2")));
    // Every page cannot go: the document stays as it was.
    EXPECT_FALSE(PdfLib::DeletePages(razem, {1, 2, 3}));
    EXPECT_EQ(PdfLib::PageCount(razem), 3);
    EXPECT_FALSE(PdfLib::Merge({a4, dir.filePath(QStringLiteral("brak.pdf"))}, razem));
    EXPECT_EQ(PdfLib::PageCount(razem), 3);
}

TEST_F(PdfLibTest, DocumentInformation)
{
    ASSERT_TRUE(PdfLib::SetDocumentInfo(a4, {{QStringLiteral("Title"), QStringLiteral("Kronika rodu Łęckich")},
                                             {QStringLiteral("Author"), QStringLiteral("Jan")}}));
    const QString info = run(QStringLiteral("pdfinfo"), {a4});
    EXPECT_TRUE(info.contains(QStringLiteral("Kronika rodu Łęckich"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Jan")));
    ASSERT_TRUE(PdfLib::SetDocumentInfo(a4, {{QStringLiteral("Author"), QString()}}));
    EXPECT_FALSE(run(QStringLiteral("pdfinfo"), {a4}).contains(QStringLiteral("Author:")));
}

TEST_F(PdfLibTest, Aes256AllowsOnlyPrinting)
{
    ASSERT_TRUE(PdfLib::EncryptPrintOnly(a4, QString(), QStringLiteral("wlasciciel")));
    const QString show = run(QStringLiteral("qpdf"), {QStringLiteral("--show-encryption"), a4});
    EXPECT_TRUE(show.contains(QStringLiteral("R = 6"))) << show.toStdString();
    EXPECT_TRUE(show.contains(QStringLiteral("print high resolution: allowed")));
    EXPECT_TRUE(show.contains(QStringLiteral("modify other: not allowed")));
    EXPECT_TRUE(show.contains(QStringLiteral("extract for any purpose: not allowed")));
    EXPECT_TRUE(qpdfCheck(a4));
    // Without an owner password the protection could be lifted by anyone: refused.
    EXPECT_FALSE(PdfLib::EncryptPrintOnly(a4, QString(), QString()));
}

TEST_F(PdfLibTest, PicturesOfPages)
{
    const QString png = dir.filePath(QStringLiteral("strona.png"));
    ASSERT_TRUE(PdfLib::RenderPage(a4, 1, PdfLib::Png, 150, png));
    const QImage obraz(png);
    EXPECT_EQ(obraz.size(), QSize(1240, 1754));
    EXPECT_EQ(obraz.pixelColor(600, 1600), QColor(Qt::white));

    const QString jpg = dir.filePath(QStringLiteral("strona.jpg"));
    ASSERT_TRUE(PdfLib::RenderPage(a4, 3, PdfLib::Jpeg, 72, jpg));
    EXPECT_EQ(QImage(jpg, "JPEG").size(), QSize(595, 842));

    const QByteArray html = PdfLib::RenderPageBytes(a4, 2, PdfLib::Html, 72);
    EXPECT_TRUE(html.contains("<img"));
    EXPECT_TRUE(html.contains("data:image/png;base64,"));

    // A failed picture leaves the old file.
    EXPECT_FALSE(PdfLib::RenderPage(a4, 7, PdfLib::Png, 150, png));
    EXPECT_FALSE(PdfLib::RenderPage(a4, 1, 4, 150, png));
    EXPECT_EQ(QImage(png).size(), QSize(1240, 1754));
}

} // namespace

// Each operation reads its documents whole, once: a book joined from a
// thousand parts was read back in hundreds of thousands of small pieces.
// A document of many pages takes a few read calls, not one per object, and
// what is written from it (its pages' streams read after the file was) is
// whole.
TEST_F(PdfLibTest, DocumentsAreReadWholeInAFewCalls)
{
    if (readCalls() < 0)
        GTEST_SKIP() << "the system does not count read calls";
    const QString big = dir.filePath(QStringLiteral("duzy.pdf"));
    makePdf(big, 300, QSizeF(595, 842), QStringLiteral("Strona"));
    const QString out = dir.filePath(QStringLiteral("wynik.pdf"));
    struct Case
    {
        const char* name;
        int files; // documents read
        std::function<bool()> run;
        int pages; // of `out` afterwards; 0: not written
    };
    const Case cases[] = {
        {"page count", 1, [&] { return PdfLib::PageCount(big) == 300; }, 0},
        {"page size", 1, [&] { return PdfLib::PageSize(big, 300) == QSizeF(595, 842); }, 0},
        {"merge", 2,
         [&] {
             return PdfLib::Merge({big, a4}, out);
         },
         303},
        {"labels", 1, [&] { return PdfLib::SetPageLabels(big, {QStringLiteral("I.1")}, out); }, 300},
        {"information", 1,
         [&] {
             return QFile::copy(big, out) &&
                    PdfLib::SetDocumentInfo(out, {{QStringLiteral("Title"), QStringLiteral("Kronika")}});
         },
         300},
    };
    // The PDF module is loaded by the first operation of a run, which reads
    // its libraries once: loaded here, so that only the documents' reads
    // are counted.
    ASSERT_NE(orma::pdfmodule::LoadModule(orma::pdfmodule::ProgramFolder()), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(out);
        const qint64 before = readCalls();
        ASSERT_TRUE(c.run());
        const qint64 reads = readCalls() - before;
        // Opening reads a file in one or two calls (the last finds its end);
        // a copy and the count itself take a few more.
        EXPECT_LE(reads, 8 * c.files + 8);
        if (c.pages > 0) {
            EXPECT_EQ(PdfLib::PageCount(out), c.pages);
            EXPECT_TRUE(qpdfCheck(out));
            EXPECT_TRUE(text(out).contains(QStringLiteral("Strona 300")));
        }
    }
}
