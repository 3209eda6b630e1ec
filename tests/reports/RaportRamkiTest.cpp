// The frames form of the person list: the grid geometry, pages under a
// title with their numbers, the overflow message, and JPEG pages.

#include "../chart/ChartTestSupport.h"

#include "chart/TrybWyjscia.h"
#include "datafile/RaportWydruk.h"
#include "foundation/Messages.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/TZdjecie.h"
#include "platform/PdfLib.h"
#include "reports/RaportRamki.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace orma::test;

namespace {

QString pageText(const QString& path, int page)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                          QString::number(page), QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class RaportRamkiTest : public ChartTest
{
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        stopka = UstawieniaGlobalne::RaportStopka;
        dataStopki = UstawieniaGlobalne::RaportStopkaDataAdd;
        UstawieniaGlobalne::RaportStopka = QStringLiteral("Raport rodziny");
        UstawieniaGlobalne::RaportStopkaDataAdd = false;
        raport.SetTytul(QStringLiteral("Osoby rodu"));
        // An entry of no field shows its own text for every person.
        RaportItem linia;
        linia.Id = -12345;
        linia.Text = QStringLiteral("Ramka osoby");
        raport.Kolumny << linia;
        QDir(dir.path()).mkpath(QStringLiteral("Raporty"));
    }
    void TearDown() override
    {
        UstawieniaGlobalne::RaportStopka = stopka;
        UstawieniaGlobalne::RaportStopkaDataAdd = dataStopki;
        otworzRaport = {};
        ChartTest::TearDown();
    }

    // One group of the first n persons of the fixture (ids 101 …).
    QList<RaportWydruk> grupa(int n)
    {
        RaportWydruk g;
        for (int i = 0; i < n; ++i) {
            RaportItem item;
            item.Id = 101 + (i % 27);
            g.Kolumny << item;
        }
        return {g};
    }

    QTemporaryDir dir;
    RaportWydruk raport;
    OpcjeRamekRaportu opcje;
    QString stopka;
    bool dataStopki = false;
    orma::MessageScriptScope script;
};

TEST(ObliczRamki, Geometry)
{
    const GeometriaRamek g = ObliczRamki(true, 2, 5, 1);
    EXPECT_EQ(g.margines, 56);
    EXPECT_DOUBLE_EQ(g.szerokoscKomorki, 241.5);
    EXPECT_NEAR(g.wysokoscKomorki, 138.8, 1e-9);
    EXPECT_DOUBLE_EQ(g.szerokoscRamki, 235.5);
    EXPECT_NEAR(g.udzialZdjecia, 94.2, 1e-9);
    const GeometriaRamek l = ObliczRamki(false, 4, 3, 3);
    EXPECT_EQ(l.szerokoscStrony, 842);
    EXPECT_NEAR(l.szerokoscKomorki, (842 - 112) / 4.0, 1e-9);
}

TEST_F(RaportRamkiTest, PagesUnderATitleWithTheirNumbers)
{
    const QString pdf = dir.filePath(QStringLiteral("raport.pdf"));
    QStringList otwarte;
    otworzRaport = [&otwarte](const QString& p) { otwarte << p; };
    const WynikRaportuRamek w = RaportDoPdfJpeg(baza, raport, grupa(23), opcje, true, pdf, true, dir.path());
    ASSERT_EQ(w.wynik, WynikWydruku::Zapisano);
    EXPECT_EQ(w.strony, 3);
    EXPECT_EQ(PdfLib::PageCount(pdf), 3);
    QProcess check;
    check.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
    check.waitForFinished(60000);
    EXPECT_EQ(check.exitCode(), 0);
    const QString p1 = pageText(pdf, 1);
    EXPECT_TRUE(p1.contains(QStringLiteral("Osoby rodu")));
    EXPECT_TRUE(p1.contains(QStringLiteral("-- Strona 1 z 3 --")));
    EXPECT_TRUE(pageText(pdf, 2).contains(QStringLiteral("-- Strona 2 z 3 --")));
    EXPECT_TRUE(pageText(pdf, 2).contains(QStringLiteral("Raport rodziny")));
    // 8 frames under the title, then 10 and 5.
    EXPECT_EQ(p1.count(QStringLiteral("Ramka osoby")), 8);
    EXPECT_EQ(pageText(pdf, 2).count(QStringLiteral("Ramka osoby")), 10);
    EXPECT_EQ(pageText(pdf, 3).count(QStringLiteral("Ramka osoby")), 5);
    EXPECT_EQ(otwarte, QStringList{pdf});

    // Without a footer text no page numbers.
    UstawieniaGlobalne::RaportStopka.clear();
    ASSERT_EQ(RaportDoPdfJpeg(baza, raport, grupa(3), opcje, true, pdf, true, dir.path()).wynik,
              WynikWydruku::Zapisano);
    EXPECT_FALSE(pageText(pdf, 1).contains(QStringLiteral("Strona")));
}

TEST_F(RaportRamkiTest, TextThatDoesNotFitIsCounted)
{
    RaportItem dlugi;
    dlugi.Text = QString(QStringLiteral("Bardzo długi opis osoby ")).repeated(60);
    dlugi.Id = -12345;
    raport.Kolumny << dlugi;
    opcje.wiersze = 6;
    opcje.kolumny = 4;
    const WynikRaportuRamek w =
        RaportDoPdfJpeg(baza, raport, grupa(2), opcje, true, dir.filePath(QStringLiteral("r.pdf")), true, dir.path());
    ASSERT_EQ(w.wynik, WynikWydruku::Zapisano);
    EXPECT_EQ(w.przepelnione, 2);
    ASSERT_EQ(orma::MessageScript::texts().size(), 1);
    EXPECT_TRUE(orma::MessageScript::texts().first().startsWith(QStringLiteral("Uwaga! Na wydruk są osoby (2)")));
}

// The pictures of a written document as qpdf lists them: width and height.
QList<QSize> pictureSizes(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("qpdf"), {QStringLiteral("--show-pages"), QStringLiteral("--with-images"), pdf});
    p.waitForFinished(60000);
    QList<QSize> sizes;
    const QRegularExpression image(QStringLiteral("^\\s+/\\w+: \\d+ \\d+ R, (\\d+) x (\\d+)"));
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = image.match(line);
        if (m.hasMatch())
            sizes << QSize(m.captured(1).toInt(), m.captured(2).toInt());
    }
    return sizes;
}

TEST_F(RaportRamkiTest, CroppedPicturesTakeTheirBoxProportions)
{
    // A wide photo in a frame's tall picture box.
    const QString plik = dir.filePath(QStringLiteral("szeroki.png"));
    QImage zdjecie(400, 100, QImage::Format_RGB32);
    zdjecie.fill(Qt::darkGreen);
    ASSERT_TRUE(zdjecie.save(plik));
    auto* z = new TZdjecie;
    z->ID = 900;
    z->Plik = plik;
    baza.AddZdjecie(z);
    baza.FindOsoba(101)->IdZdjecieDomyslne = 900;
    opcje.awatar = false;
    const GeometriaRamek g = ObliczRamki(true, opcje.kolumny, opcje.wiersze, opcje.podzial);
    const double ratioPola = (g.udzialZdjecia - 12) / (g.wysokoscKomorki - 12);
    for (const bool przytnij : {true, false}) {
        opcje.przytnijZdjecia = przytnij;
        const QString pdf = dir.filePath(QStringLiteral("kadr.pdf"));
        ASSERT_EQ(RaportDoPdfJpeg(baza, raport, grupa(1), opcje, true, pdf, true, dir.path()).wynik,
                  WynikWydruku::Zapisano);
        const QList<QSize> obrazy = pictureSizes(pdf);
        ASSERT_EQ(obrazy.size(), 1) << przytnij;
        const double ratio = double(obrazy[0].width()) / obrazy[0].height();
        if (przytnij) {
            EXPECT_NEAR(ratio, ratioPola, 0.05);
        } else {
            EXPECT_DOUBLE_EQ(ratio, 4.0);
        }
    }
    // Nothing of the cropping stays behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"kadr.pdf", "szeroki.png"}));
}

// The picture objects each page of a written document draws, as qpdf lists them.
QList<QStringList> pagePictures(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("qpdf"), {QStringLiteral("--show-pages"), QStringLiteral("--with-images"), pdf});
    p.waitForFinished(60000);
    QList<QStringList> pages;
    const QRegularExpression image(QStringLiteral("^\\s+/\\w+: (\\d+ \\d+ R), \\d+ x \\d+"));
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("page ")))
            pages.append(QStringList());
        const QRegularExpressionMatch m = image.match(line);
        if (m.hasMatch() && !pages.isEmpty())
            pages.last() << m.captured(1);
    }
    return pages;
}

TEST_F(RaportRamkiTest, APhotoIsCroppedOnceForEveryFrameThatShowsIt)
{
    // One photo, the default picture of two persons; both are listed again
    // on the second page.
    const QString plik = dir.filePath(QStringLiteral("wspolne.jpg"));
    QImage zdjecie(300, 200, QImage::Format_RGB32);
    zdjecie.fill(Qt::darkBlue);
    ASSERT_TRUE(zdjecie.save(plik));
    for (const int id : {101, 102}) {
        auto* z = new TZdjecie;
        z->ID = 800 + id;
        z->Plik = plik;
        baza.AddZdjecie(z);
        baza.FindOsoba(id)->IdZdjecieDomyslne = z->ID;
    }
    opcje.awatar = false;
    RaportWydruk g;
    for (const int id : {101, 102, 103, 104, 105, 106, 107, 108, 101, 102}) {
        RaportItem item;
        item.Id = id;
        g.Kolumny << item;
    }
    const QString pdf = dir.filePath(QStringLiteral("wspolne.pdf"));
    ASSERT_EQ(RaportDoPdfJpeg(baza, raport, {g}, opcje, true, pdf, true, dir.path()).wynik, WynikWydruku::Zapisano);
    const QList<QStringList> strony = pagePictures(pdf);
    ASSERT_EQ(strony.size(), 2);
    ASSERT_EQ(strony[0].size(), 1) << strony[0].join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(strony[1], strony[0]);
}

TEST_F(RaportRamkiTest, JpegWritesEveryPage)
{
    const WynikRaportuRamek w = RaportDoPdfJpeg(baza, raport, grupa(23), opcje, true, QString(), false, dir.path());
    ASSERT_EQ(w.wynik, WynikWydruku::Zapisano);
    ASSERT_EQ(w.pliki.size(), 3);
    EXPECT_EQ(w.pliki[1], dir.path() + QStringLiteral("/Raporty/Osoby rodu (2).jpeg"));
    for (const QString& p : w.pliki)
        EXPECT_EQ(QImage(p, "JPEG").size(), QSize(793, 1123)) << p.toStdString();
}

} // namespace
