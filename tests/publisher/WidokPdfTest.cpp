// The publication's PDF of a tree view, and the two programs' forms of the
// chart's pictures and of the picture box.

#include "PublicationTestSupport.h"

#include "chart/BudujWidok.h"
#include "chart/RegulaMultimediow.h"
#include "chart/RysujMiniature.h"
#include "chart/TWidokChart.h"
#include "datafile/PersonTextServices.h"
#include "publisher/WidokPdf.h"

#include <QRegularExpression>

using namespace orma::test;

namespace {

// Builds three generations: Jan (1) is the child of Ojciec (2) and Matka (3), and Ojciec is the
// child of Dziadek (4). An ancestor chart of person 1 therefore has to reach person 4.
class WidokPdf : public PublicationTest
{
protected:
    void SetUp() override
    {
        // Has to come first, as it sets root and the work folder that the tests write to.
        PublicationTest::SetUp();
        const char* imiona[] = {"Jan", "Ojciec", "Matka", "Dziadek"};
        for (int i = 0; i < 4; ++i)
            osoba(1 + i, [&](TDaneOsoby& o) {
                o.ImiePierwsze = QString::fromUtf8(imiona[i]);
                o.Nazwisko = QStringLiteral("Wzorowy");
                // Index 2 is Matka, the only one given 0.
                o.Plec = i == 2 ? 0 : 1;
            });
        auto* dz = new TDziecko;
        dz->IdOsoby = 1;
        zwiazek(10, 2, 3)->AddDziecko(dz);
        auto* dz2 = new TDziecko;
        dz2->IdOsoby = 2;
        // The -1 names no person, so Dziadek is the only parent in this family.
        zwiazek(11, 4, -1)->AddDziecko(dz2);
    }

    // The page size pdfinfo gives, and the text without blanks.
    QString pdf(int idWidoku)
    {
        const QString plik = work(QStringLiteral("w%1.pdf").arg(idWidoku));
        ProfileScope ormaweb(ProgramProfile::Ormaweb);
        // This value has no "|", so it can never equal the result for a file that was written.
        if (!ZapiszWidokPDF(baza, plik, idWidoku))
            return QStringLiteral("(none)");
        // qpdf ends with 0 only when it finds neither errors nor warnings.
        int rc = -1;
        runTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), plik}, &rc);
        EXPECT_EQ(rc, 0) << idWidoku;
        const QString info = runTool(QStringLiteral("pdfinfo"), {plik});
        const QString size = QRegularExpression(QStringLiteral("Page size:\\s*([^\\n]*)")).match(info).captured(1);
        QString text = runTool(QStringLiteral("pdftotext"), {plik, QStringLiteral("-")});
        // Blanks go because their placing depends on the layout. A text looked for in the result
        // must therefore be written without spaces.
        text.remove(QRegularExpression(QStringLiteral("\\s")));
        // Two files whose size could not be read would otherwise compare as equal in size.
        EXPECT_FALSE(size.isEmpty());
        return size + QLatin1Char('|') + text;
    }
};

TEST_F(WidokPdf, OneScaleAndAFanAsAncestors)
{
    view(20, 1, 2, QStringLiteral("przodkowie"))->Ustawienia.Skala = 100;
    // Scales 50, 100 and 150 must give the same page size and text. The views also differ in name,
    // so the name cannot appear in the PDF's text.
    view(21, 1, 2, QStringLiteral("pół"))->Ustawienia.Skala = 50;
    view(22, 1, 2, QStringLiteral("półtora"))->Ustawienia.Skala = 150;
    view(23, 1, 4, QStringLiteral("wachlarz"));
    view(24, 1, 1, QStringLiteral("potomkowie"));
    const QString przodkowie = pdf(20);
    EXPECT_TRUE(przodkowie.contains(QStringLiteral("Dziadek"))) << przodkowie.toStdString();
    EXPECT_EQ(pdf(21), przodkowie);
    EXPECT_EQ(pdf(22), przodkowie);
    EXPECT_EQ(pdf(23), przodkowie);
    // Mode 1 must differ, which shows that the comparison can tell two charts apart.
    EXPECT_NE(pdf(24), przodkowie);
    // The saved views keep their own settings.
    EXPECT_EQ(baza.FindWidok(21)->Ustawienia.Skala, 50);
    // Mode 4 was drawn like mode 2, but that replacement must not be written back to the view.
    EXPECT_EQ(baza.FindWidok(23)->Ustawienia.Tryb, 4);
}

TEST_F(WidokPdf, NoFileWithoutAViewOrACentralPerson)
{
    view(30, 0, 2, QStringLiteral("bez osoby"));
    view(31, -1, 2, QStringLiteral("bez osoby"));
    // Views 30 and 31 exist but have 0 and -1 as central person; 99 is no view at all.
    for (int id : {30, 31, 99}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(pdf(id), QStringLiteral("(none)"));
        EXPECT_FALSE(QFile::exists(work(QStringLiteral("w%1.pdf").arg(id))));
    }
}

TEST_F(WidokPdf, AFailedOutputIsReportedAndNoFileIsLeft)
{
    view(20, 1, 2, QStringLiteral("przodkowie"));
    // Needed here because pdf(), which sets the profile itself, only writes to the existing work
    // folder.
    ProfileScope ormaweb(ProgramProfile::Ormaweb);
    // The folder "brak" is never made, while view 20 is a valid one, so the failure comes from the
    // path alone.
    EXPECT_FALSE(ZapiszWidokPDF(baza, root + QStringLiteral("brak/w.pdf"), 20));
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("brak/w.pdf")));
}

TEST_F(WidokPdf, TheDesktopProgramAppliesTheDisplayProfileToPictures)
{
    auto* z = medium(500, picture(QStringLiteral("jan.jpg")));
    baza.FindOsoba(1)->Zdjecia = QList<int>{500};
    baza.FindOsoba(1)->IdZdjecieDomyslne = 500;
    auto* w = view(20, 1, 2, QStringLiteral("przodkowie"));
    // The display profile's multimedia setting admits no item.
    RegulaMultimediowNowychWidokow() = [](const TZdjecie& zd) { return IsZdjecieIncluded(zd, 0, 0); };
    const struct
    {
        ProgramProfile profil;
        bool zdjecie;
    } cases[] = {{ProgramProfile::Ormadesk, false}, {ProgramProfile::Ormaweb, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.profil));
        // In force before the chart is built, and ended with each pass, so the two cases differ
        // only in the profile.
        ProfileScope profil(c.profil);
        TWidokChart chart(*w, &baza);
        ChartBuildContext kontekst;
        BudujWidok(kontekst, chart);
        chart.BuildOpisy();
        // The picture's id stays in both programs; only its path is withheld, which the next check
        // covers.
        EXPECT_EQ(chart.Korzen.Osoba.IdZdjecia, 500);
        EXPECT_EQ(chart.Korzen.Osoba.SciezkaZdjecia, c.zdjecie ? z->GetFilePath(false) : QString());
    }
    // The rule outlives the test and TearDown does not reset it, so it would apply to later
    // charts. The loop uses EXPECT, which lets a failed check still reach this line.
    RegulaMultimediowNowychWidokow() = nullptr;
}

TEST(RysujMiniature, TheKindWithoutPlaceholderLeavesTheFrameEmpty)
{
    QImage obraz(100, 100, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the colour check below needs this fill.
    obraz.fill(Qt::white);
    EXPECT_TRUE(PlaceholderPicture(BezZastepczegoZdjecia).isEmpty());
    // Both paths lead to no file, so there is no picture to draw and the result is false.
    EXPECT_FALSE(RysujMiniature(nullptr, &obraz, obraz.rect(), 10, false, QStringLiteral("/brak/plik.jpg"),
                                QStringLiteral("/brak/plik.jpg"), 0xFFFFFF, true, nullptr, nullptr, nullptr, false,
                                false, false, BezZastepczegoZdjecia));
    // No text of a placeholder was written: the picture stays white and grey.
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x) {
            const QColor c = obraz.pixelColor(x, y);
            // Equal red, green and blue means white, grey or black; coloured lettering would fail
            // at its first pixel.
            ASSERT_TRUE(c.red() == c.green() && c.green() == c.blue()) << x << "," << y;
        }
}

} // namespace
