// The family-view page: box widths from the enlargement, the children's
// boxes, the rows of a couple without ancestors, and the page as PDF and
// JPEG after the measuring runs.

#include "../chart/ChartTestSupport.h"

#include "chart/ChartScene.h"
#include "chart/TrybWyjscia.h"
#include "model/TRodzina.h"
#include "platform/PdfLib.h"
#include "reports/StronaRodziny.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

using namespace orma::test;

namespace {

class StronaRodzinyTest : public ChartTest
{
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        poprzednia = gBaza;
        gBaza = &baza;
    }
    void TearDown() override
    {
        gBaza = poprzednia;
        ChartTest::TearDown();
    }

    // The page of Piotr and Maria (union 503) as the report form fills it.
    TParamDrawPDFWidokRodziny strona()
    {
        TParamDrawPDFWidokRodziny p;
        p.Zwiazek = baza.FindZwiazek(503);
        p.Maz = baza.FindOsoba(103);
        p.Zona = baza.FindOsoba(106);
        p.RodziceMeza = baza.FindZwiazek(501);
        p.RodziceZony = baza.FindZwiazek(502);
        p.Tytul = QStringLiteral("Rodzina Kowalskich");
        p.TytulRozmiar = 10;
        return p;
    }

    QTemporaryDir dir;
    KVBaza* poprzednia = nullptr;
};

TEST_F(StronaRodzinyTest, BoxWidths)
{
    TParamDrawPDFWidokRodziny p;
    p.Powiekszenie = 50;
    p.UpdateSizes();
    EXPECT_EQ(p.SzerokoscRamki, 330);
    EXPECT_EQ(p.SzerokoscRodzenstwa, 300);
    EXPECT_EQ(p.SzerokoscDzieckaMax, 450);

    TParamDrawPDFWidokRodziny q;
    TRodzina* piec = family(600, 101, 102, {103, 104, 105, 106, 107});
    q.Zwiazek = piec;
    EXPECT_EQ(q.SzerokoscDziecka(), 300);
    EXPECT_EQ(q.SzerokoscDzieci(), 5 * 300 + 4 * 40);
    TRodzina* dwanascie = family(601, 101, 102, {103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114});
    q.Zwiazek = dwanascie;
    EXPECT_EQ(q.SzerokoscDziecka(), 200);
    q.Zwiazek = family(602, 101, 102, {});
    EXPECT_EQ(q.SzerokoscDziecka(), 200);
    EXPECT_EQ(q.SzerokoscDzieci(), 0);
}

TEST_F(StronaRodzinyTest, CoupleWithoutAncestors)
{
    TParamDrawPDFWidokRodziny p;
    p.Zwiazek = baza.FindZwiazek(509);
    p.Maz = baza.FindOsoba(121);
    p.Zona = baza.FindOsoba(122);
    p.Rodzice = 1;
    p.Dziadkowie = 2;
    p.UlozWiersze();
    EXPECT_EQ(p.WysokosciWierszy[2], 0);
    EXPECT_EQ(p.WysokosciWierszy[3], 0);
    const int T = static_cast<int>(2.834645669291339 * 30);
    EXPECT_EQ(p.TytulDol(), T);
    EXPECT_EQ(p.WysokoscStrony(), T + 100 + p.WysokosciWierszy[1] + p.WysokosciWierszy[0] + 270);
    // Each side: the couple's box and half a gap, widened to where the
    // first sibling would stand; then the margins.
    EXPECT_EQ(p.SzerokoscStrony, 2 * (2 * 220 + 40 + 20 - 100) + 2 * 70);
    EXPECT_EQ(p.SrodekX, 70 + 400);
    // "przodkowie na dole": the children directly under the title.
    p.PrzodkowieNaDole = true;
    EXPECT_EQ(p.GoraDzieci(), T);
    EXPECT_EQ(p.GoraPary(), T + p.WysokosciWierszy[0] + 90);
}

// The page reads the records of the database it is given: another one in
// use, with other persons under the same ids, changes no box.
TEST_F(StronaRodzinyTest, PageReadsTheDatabaseItIsGiven)
{
    const auto teksty = [this] {
        TParamDrawPDFWidokRodziny p = strona();
        for (int run = 0; run < 2; ++run) {
            p.UlozWiersze();
            ChartScene pomiar;
            RysujStroneRodziny(pomiar, baza, p);
        }
        p.Pomiar = false;
        p.UlozWiersze();
        ChartScene s;
        RysujStroneRodziny(s, baza, p);
        QStringList out;
        for (const SceneItem& item : s.items)
            if (const auto* t = std::get_if<SceneText>(&item))
                out << t->text;
        return out;
    };
    const QStringList sama = teksty();
    ASSERT_FALSE(sama.isEmpty());
    KVBaza inna;
    for (const auto& o : baza.Osoby) {
        auto* obcy = new TDaneOsoby;
        obcy->Id = o->Id;
        obcy->ImiePierwsze = QStringLiteral("Obcy");
        inna.AddOsoba(obcy);
    }
    gBaza = &inna;
    const QStringList obok = teksty();
    gBaza = &baza;
    EXPECT_EQ(obok, sama);
    EXPECT_FALSE(obok.join(QString()).contains(QStringLiteral("Obcy")));
}

// Every couple has its zigzag on the partners' common edge; a union of type 1
// its sign, struck through when its end is recorded; a restricted union shows
// neither while only names of restricted records are shown.
TEST_F(StronaRodzinyTest, CoupleMarkers)
{
    auto drawn = [this](const std::function<void(TRodzina&)>& zmiana) {
        TParamDrawPDFWidokRodziny p = strona();
        zmiana(*p.Zwiazek);
        // The report form's runs: measure, measure, draw.
        for (int run = 0; run < 2; ++run) {
            p.UlozWiersze();
            ChartScene pomiar;
            RysujStroneRodziny(pomiar, baza, p);
        }
        p.Pomiar = false;
        p.UlozWiersze();
        ChartScene s;
        RysujStroneRodziny(s, baza, p);
        return s;
    };
    auto count = [](const ChartScene& s, const QString& text) {
        int n = 0;
        for (const SceneItem& item : s.items)
            if (const auto* t = std::get_if<SceneText>(&item); t && t->text == text)
                ++n;
        return n;
    };
    auto zigzags = [](const ChartScene& s) {
        int n = 0;
        for (const SceneItem& item : s.items)
            if (const auto* l = std::get_if<SceneLine>(&item);
                l && l->points.size() == 2 && std::abs(std::abs(l->points[1].x() - l->points[0].x()) - 4) < 1e-9 &&
                l->points[1].y() > l->points[0].y())
                ++n;
        return n;
    };
    const QString nieskonczonosc(QChar(0x221E));
    const QString kreska(QChar(0x2014));
    struct Case
    {
        const char* name;
        std::function<void(TRodzina&)> zmiana;
        int znaki;  // infinity signs of the couple
        int kreski; // dashes over them
    };
    const Case cases[] = {
        {"plain",
         [](TRodzina& z) {
             z.TYPE_F = 1;
             z.END = 0;
         },
         1, 0},
        {"ended",
         [](TRodzina& z) {
             z.TYPE_F = 1;
             z.END = 1;
         },
         1, 1},
        {"other type",
         [](TRodzina& z) {
             z.TYPE_F = 2;
             z.END = 1;
         },
         0, 0},
        {"restricted",
         [](TRodzina& z) {
             z.TYPE_F = 1;
             z.DaneZa = 1;
         },
         0, 0},
    };
    // The signs of the other couples on the page.
    const ChartScene inne = drawn([](TRodzina& z) { z.TYPE_F = 2; });
    const int innePary = count(inne, nieskonczonosc);
    const int inneKreski = count(inne, kreska);
    for (const Case& c : cases) {
        const ChartScene s = drawn(c.zmiana);
        EXPECT_EQ(count(s, nieskonczonosc) - innePary, c.znaki) << c.name;
        EXPECT_EQ(count(s, kreska) - inneKreski, c.kreski) << c.name;
        // The couple, both parents' couples and the grandparents' couples drawn: 32 segments each.
        EXPECT_GT(zigzags(s), 0) << c.name;
        EXPECT_EQ(zigzags(s) % 32, 0) << c.name;
    }
}

TEST_F(StronaRodzinyTest, PageAsPdfAndJpeg)
{
    TParamDrawPDFWidokRodziny p = strona();
    const QString pdf = dir.filePath(QStringLiteral("rodzina.pdf"));
    // The report form's three runs: measure, measure, draw.
    ASSERT_TRUE(StronaRodzinyDoPdf(pdf, baza, p, false));
    ASSERT_TRUE(StronaRodzinyDoPdf(pdf, baza, p, false));
    p.Pomiar = false;
    ASSERT_TRUE(StronaRodzinyDoPdf(pdf, baza, p, false));
    QProcess check;
    check.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
    check.waitForFinished(60000);
    EXPECT_EQ(check.exitCode(), 0);
    EXPECT_EQ(PdfLib::PageCount(pdf), 1);
    EXPECT_EQ(PdfLib::PageSize(pdf, 1).width(), p.SzerokoscStrony);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    text.waitForFinished(60000);
    // The text tools give a ligature as one character.
    const QString t = QString::fromUtf8(text.readAllStandardOutput()).replace(QChar(0xFB01), QStringLiteral("fi"));
    for (const char* imie : {"Piotr", "Maria", "Adam", "Zofia", "Stefan", "Helena", "Ewa", "Jan", "Kasia",
                             "Rodzina Kowalskich", "Wydruk z programu Ormadel"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(imie))) << imie;

    const QString jpg = dir.filePath(QStringLiteral("rodzina.jpg"));
    ASSERT_TRUE(StronaRodzinyDoPdf(jpg, baza, p, true));
    const QImage obraz(jpg, "JPEG");
    EXPECT_EQ(obraz.width(), qRound(p.SzerokoscStrony * 96 / 72.0));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("rodzina.jpg.pdf"))));
}

// The maiden-names switch of the family form reaches the page: with it the
// boxes carry the maiden names, without it that line stays empty; a page no
// form asked otherwise (the print settings' sample page) carries them.
TEST_F(StronaRodzinyTest, MaidenNamesFollowTheirSwitch)
{
    for (const int przypadek : {-1, 1, 0}) {
        const bool rodowe = przypadek != 0;
        TParamDrawPDFWidokRodziny p = strona();
        if (przypadek >= 0)
            p.Rodowe = rodowe;
        const QString pdf = dir.filePath(QStringLiteral("rodowe%1.pdf").arg(przypadek + 1));
        // The report form's three runs: measure, measure, draw.
        ASSERT_TRUE(StronaRodzinyDoPdf(pdf, baza, p, false));
        ASSERT_TRUE(StronaRodzinyDoPdf(pdf, baza, p, false));
        p.Pomiar = false;
        ASSERT_TRUE(StronaRodzinyDoPdf(pdf, baza, p, false));
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        text.waitForFinished(60000);
        // The text tools give a ligature as one character.
        const QString t = QString::fromUtf8(text.readAllStandardOutput()).replace(QChar(0xFB01), QStringLiteral("fi"));
        EXPECT_TRUE(t.contains(QStringLiteral("Zofia"))) << przypadek;
        EXPECT_EQ(t.contains(QStringLiteral("Wiśniewska")), rodowe) << t.toStdString();
        EXPECT_EQ(t.contains(QStringLiteral("Lis")), rodowe) << t.toStdString(); // Helena's
    }
}

} // namespace
