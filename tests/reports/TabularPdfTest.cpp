#include <gtest/gtest.h>
#include <QRegularExpression>
#include "foundation/GenTeksty.h"

#include <QTemporaryDir>

#include "ReportTestSupport.h"
#include "reports/TabularPdf.h"

using namespace reports_test;

namespace {

RaportWydruk columns(const QList<int>& widths)
{
    RaportWydruk r;
    r.SetTytul(QStringLiteral("Lista próbna"));
    r.KolorWiersza = -1;
    for (int i = 0; i < widths.size(); ++i)
        AddRaportItem(r.Kolumny, QStringLiteral("Kolumna %1").arg(i + 1), 1, widths[i], QString());
    return r;
}

TabularGroup group(const QString& heading, int rows, int columns, const QString& cellText = {})
{
    TabularGroup g;
    g.heading = heading;
    for (int r = 0; r < rows; ++r) {
        RaportItem item;
        QStringList cells;
        for (int c = 0; c < columns; ++c)
            cells << (cellText.isEmpty() ? QStringLiteral("w%1k%2").arg(r + 1).arg(c + 1) : cellText);
        item.Data1 = cells;
        g.rows.Kolumny.append(item);
    }
    return g;
}

ReportPageTexts pageTexts(bool polish)
{
    ReportPageTexts t;
    t.footer = QStringLiteral("Autor: próba");
    t.header = QStringLiteral("Nagłówek listy");
    t.polishLabel = polish;
    return t;
}

} // namespace

// The page keeps the A4 proportions and grows with the table.
TEST(TabularPdf, PageSizeFollowsTheTable)
{
    const double scale = TabularColumnScale();
    ASSERT_GT(scale, 0.5);
    ASSERT_LT(scale, 1.0);
    // One column whose scaled width is exactly 1000 points.
    int wide = static_cast<int>(1000 / scale);
    while (static_cast<int>(wide * scale) < 1000)
        ++wide;
    ASSERT_EQ(static_cast<int>(wide * scale), 1000);
    const TabularLayout landscape =
        LayoutTabularReport(nullptr, TabularGeneric, columns({wide}), {group(QStringLiteral("G"), 3, 1)}, true, false);
    EXPECT_EQ(landscape.width, 1112);
    EXPECT_EQ(landscape.height, 785);

    const TabularLayout portrait = LayoutTabularReport(nullptr, TabularGeneric, columns({100, 100, 100}),
                                                       {group(QStringLiteral("G"), 3, 3)}, true, true);
    EXPECT_EQ(portrait.width, 595);
    EXPECT_EQ(portrait.height, 842);
    // Each column shrinks by the scale: the second cell starts one scaled width after the first.
    QList<double> lefts;
    for (const auto& op : portrait.pages[0])
        if (op.kind == TabularLayout::Op::Text && op.row == 0)
            lefts << op.rect.left();
    ASSERT_EQ(lefts.size(), 3);
    EXPECT_DOUBLE_EQ(lefts[1] - lefts[0], static_cast<int>(100 * scale));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("l.pdf"));
    ASSERT_TRUE(WriteTabularPdf(landscape, pageTexts(true), pdf, QStringLiteral("t")));
    EXPECT_EQ(pdfPageSizes(pdf), QStringList{QStringLiteral("1112 x 785")});
}

TEST(TabularPdf, EverySecondRowOfAGroupIsBanded)
{
    for (int colour : {0x00CCEEFF, -1}) {
        SCOPED_TRACE(colour);
        RaportWydruk report = columns({100, 100});
        report.KolorWiersza = colour;
        const TabularLayout layout =
            LayoutTabularReport(nullptr, TabularGeneric, report,
                                {group(QStringLiteral("A"), 7, 2), group(QStringLiteral("B"), 4, 2)}, true, true);
        QList<int> banded;
        for (const auto& op : layout.pages[0])
            if (op.kind == TabularLayout::Op::Band)
                banded << op.row + 1;
        if (colour == -1) {
            EXPECT_TRUE(banded.isEmpty());
        } else {
            EXPECT_EQ(banded, (QList<int>{2, 4, 6, 2, 4}));
        }
    }
}

// The labels count the pages, in the interface language; the header and
// column captions repeat on the second page.
TEST(TabularPdf, PageLabelsAndRepeatedHeader)
{
    QTemporaryDir dir;
    const TabularLayout layout = LayoutTabularReport(nullptr, TabularGeneric, columns({150, 150}),
                                                     {group(QStringLiteral("Grupa"), 110, 2)}, true, true);
    ASSERT_EQ(layout.pages.size(), 2u);
    for (bool polish : {true, false}) {
        const QString pdf = dir.filePath(polish ? QStringLiteral("pl.pdf") : QStringLiteral("en.pdf"));
        ASSERT_TRUE(WriteTabularPdf(layout, pageTexts(polish), pdf, QStringLiteral("Lista")));
        int rc = 0;
        runTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}, &rc);
        EXPECT_EQ(rc, 0);
        const QStringList pages = pdfPages(pdf);
        ASSERT_EQ(pages.size(), 2);
        const QString first = pages[0].simplified();
        EXPECT_TRUE(first.contains(polish ? QStringLiteral("-- Strona 1 z 2 --") : QStringLiteral("-- Page 1 of 2 --")))
            << first.toStdString();
        EXPECT_TRUE(pages[1].simplified().contains(polish ? QStringLiteral("-- Strona 2 z 2 --")
                                                          : QStringLiteral("-- Page 2 of 2 --")));
        EXPECT_TRUE(pages[1].contains(QStringLiteral("Kolumna 2")));
        EXPECT_TRUE(first.contains(QStringLiteral("Autor: próba")));
        EXPECT_TRUE(first.contains(QStringLiteral("Nagłówek listy")));
        // The document names the product as its author and the list as its title.
        const QString info = QString::fromUtf8(runTool(QStringLiteral("pdfinfo"), {pdf}));
        EXPECT_TRUE(
            info.contains(QRegularExpression(QStringLiteral("Author:\\s+") + GetTekst(302) + QStringLiteral("\n"))))
            << info.toStdString();
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Lista\n")))) << info.toStdString();
    }
    // Without a footer text: no label, no header.
    const QString bare = dir.filePath(QStringLiteral("bare.pdf"));
    ASSERT_TRUE(WriteTabularPdf(layout, ReportPageTexts{QStringLiteral("Nagłówek listy"), QString(), true}, bare, {}));
    EXPECT_FALSE(pdfPages(bare).join(QString()).contains(QStringLiteral("Strona")));
    EXPECT_FALSE(pdfPages(bare).join(QString()).contains(QStringLiteral("Nagłówek listy")));
}

// A row taller than a page gets a page of its own, cut at the margin, and the
// rows after it go on (the output ends).
TEST(TabularPdf, RowTallerThanPageGetsItsOwnPage)
{
    QString tall;
    for (int i = 0; i < 400; ++i)
        tall += QStringLiteral("słowo%1 ").arg(i);
    TabularGroup g = group(QStringLiteral("G"), 3, 1);
    g.rows.Kolumny[1].Data1 = QStringList{tall};
    // Narrow column: the text box reaches its 500-point limit, more than a
    // landscape page holds between its margins.
    const TabularLayout layout = LayoutTabularReport(nullptr, TabularGeneric, columns({40}), {g}, true, false);
    int tallPage = -1;
    for (int p = 0; p < static_cast<int>(layout.pages.size()); ++p)
        for (const auto& op : layout.pages[p])
            if (op.kind == TabularLayout::Op::Text && op.text == tall) {
                tallPage = p;
                EXPECT_FALSE(op.clip.isEmpty());
            }
    ASSERT_EQ(tallPage, 1);
    ASSERT_EQ(layout.pages.size(), 3u);
    bool thirdRowOnLastPage = false;
    for (const auto& op : layout.pages[2])
        thirdRowOnLastPage |= op.kind == TabularLayout::Op::Text && op.text == QStringLiteral("w3k1");
    EXPECT_TRUE(thirdRowOnLastPage);
}

TEST(TabularPdf, EmptyGroupHeadingPrintsQuestionMark)
{
    const TabularLayout layout =
        LayoutTabularReport(nullptr, TabularGeneric, columns({100}), {group(QStringLiteral("   "), 1, 1)}, true, true);
    bool found = false;
    for (const auto& op : layout.pages[0])
        found |= op.kind == TabularLayout::Op::Text && op.font == 2 && op.text == QStringLiteral("?");
    EXPECT_TRUE(found);
}

// The description a tabular report is given: a copy has its own entries, an
// empty title still prints, an index outside the list gives an empty entry.
TEST(TabularPdf, ReportDescriptionEdgeCases)
{
    RaportWydruk a = columns({10, 20});
    a.DrukujTytul = false;
    a.SetTytul(QString());
    EXPECT_TRUE(a.DrukujTytul);
    RaportWydruk b = a;
    AddRaportItem(b.Kolumny, QStringLiteral("Trzecia"), 3, 30, QString());
    EXPECT_EQ(a.GetKolumnaCount(), 2);
    EXPECT_EQ(b.GetKolumnaCount(), 3);
    EXPECT_EQ(a.GetKolumnaItem(5).Caption, QString());
    EXPECT_EQ(a.GetItem(-1), nullptr);
    b.KolorWiersza = 0xFF;
    b.Reset();
    EXPECT_EQ(b.GetKolumnaCount(), 0);
    EXPECT_EQ(b.KolorWiersza, -1);
    EXPECT_EQ(a.GetKolumnaCount(), 2);
}
