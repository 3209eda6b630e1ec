// The tree window's navigation without its widgets: the arithmetic by
// tables, then zoom, dragging, centring, the structure tree, showing and
// hiding branches and the closing questions on charts of the fixture family.

#include "TreeWindowTestSupport.h"

#include "chart/KVDrzewo.h"
#include "chart/TWidokChart.h"
#include "model/TDaneOsoby.h"
#include "datafile/EditorLookups.h"
#include "datafile/ZestawyFile.h"
#include "foundation/GenTeksty.h"

#include <cmath>

using namespace orma::test;

// ---- arithmetic ------------------------------------------------------------------------

TEST(NawigacjaArytmetyka, PageGridCountsStartedPages)
{
    struct Case
    {
        // The size is counted in pages of 595 by 842, rounded up: 1190 is exactly 2 widths, 596
        // already starts a second page, 843 starts a second one downwards, and 0 gives no page.
        int w, h, across, down;
    } cases[] = {{1190, 843, 2, 2}, {595, 842, 1, 1}, {596, 1, 2, 1}, {0, 0, 0, 0}, {1785, 2526, 3, 3}};
    for (const Case& c : cases) {
        const QSize s = NawigacjaWidoku::SiatkaStron(c.w, c.h);
        EXPECT_EQ(s.width(), c.across) << c.w << "x" << c.h;
        EXPECT_EQ(s.height(), c.down) << c.w << "x" << c.h;
    }
}

TEST(NawigacjaArytmetyka, CentringStepsTakeTenToThreeSteps)
{
    struct Case
    {
        // The cases agree with the distance divided by 20, held between 3 and 10 steps: 199 gives
        // 9, 40 gives 3 instead of 2, and 300 gives 10 instead of 15. A distance of 1 either way
        // gives no steps at all.
        int dx, dy, steps;
        double stepX, stepY;
    } cases[] = {
        {300, 0, 10, 30, 0},       {-300, 0, 10, -30, 0}, {40, 0, 3, 40 / 3.0, 0}, {0, 200, 10, 0, 20},
        {0, 199, 9, 0, 199 / 9.0}, {1, 1, 0, 0, 0},       {-1, 1, 0, 0, 0},        {2, 0, 3, 2 / 3.0, 0},
    };
    for (const Case& c : cases) {
        const NawigacjaWidoku::Animacja a = NawigacjaWidoku::KrokiCentrowania(c.dx, c.dy);
        EXPECT_EQ(a.kroki, c.steps) << c.dx << "," << c.dy;
        // The step is a fraction so that the steps add up to the whole distance: three steps of 13
        // would end at 39 and not at 40.
        EXPECT_DOUBLE_EQ(a.dx, c.stepX) << c.dx << "," << c.dy;
        EXPECT_DOUBLE_EQ(a.dy, c.stepY) << c.dx << "," << c.dy;
    }
}

TEST(NawigacjaArytmetyka, WheelStepsFollowTheTrackBarTable)
{
    struct Case
    {
        // The position before the turn is p, the one after it is result. Low positions move by 2
        // and higher ones by 10: 24 goes down to 22, but 25 to 15. With the focus each step is one
        // smaller, so 15 goes up to 24 instead of 25. On the way down the large step then also
        // starts one position earlier, with 24 going to 15.
        int p;
        bool down, focus;
        int result;
    } cases[] = {
        {24, true, false, 22}, {25, true, false, 15}, {14, false, false, 16}, {15, false, false, 25},
        {23, true, true, 22},  {24, true, true, 15},  {14, false, true, 15},  {15, false, true, 24},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NawigacjaWidoku::KrokKolka(c.p, c.down, c.focus), c.result) << c.p << c.down << c.focus;
}

TEST(NawigacjaArytmetyka, ScaleConversionTruncatesTowardZero)
{
    struct Case
    {
        // Towards the chart the value is multiplied by 100 and divided by the scale, so 10 at
        // scale 30 gives 33. The other way it is multiplied by the scale and divided by 100. The
        // pair 99 and -99 shows the cut towards zero: 49.5 becomes 49 and -49.5 becomes -49, not
        // -50.
        int value;
        bool toChart;
        int scale, result;
    } cases[] = {{100, true, 50, 200}, {99, false, 50, 49}, {-99, false, 50, -49},
                 {10, true, 30, 33},   {7, true, 200, 3},   {300, false, 100, 300}};
    for (const Case& c : cases)
        EXPECT_EQ(NawigacjaWidoku::PrzeliczSkale(c.value, c.toChart, c.scale), c.result) << c.value;
}

TEST(NawigacjaArytmetyka, PadStepIsAFifthOfTheBitmap)
{
    // The codes lie like a grid of three by three with 1 at the top left: 1 moves left and up, 6
    // right, 8 down, and 5 in the middle does not move. Fractions are cut off, so a width of 504
    // still gives 100.
    EXPECT_EQ(NawigacjaWidoku::KrokPada(1, 500, 300), QPoint(-100, -60));
    EXPECT_EQ(NawigacjaWidoku::KrokPada(6, 504, 300), QPoint(100, 0));
    EXPECT_EQ(NawigacjaWidoku::KrokPada(8, 500, 304), QPoint(0, 60));
    EXPECT_EQ(NawigacjaWidoku::KrokPada(5, 500, 300), QPoint(0, 0));
}

TEST(NawigacjaArytmetyka, GenerationButtonShowsMoreThanNineForTen)
{
    EXPECT_EQ(NawigacjaWidoku::TekstLiczbyPokolen(10), QStringLiteral(">9"));
    EXPECT_EQ(NawigacjaWidoku::TekstLiczbyPokolen(9), QStringLiteral("9"));
    EXPECT_EQ(NawigacjaWidoku::TekstLiczbyPokolen(1), QStringLiteral("1"));
}

// ---- display and navigation ------------------------------------------------------------------

TEST_F(TreeWindowTest, ScrollBarsCoverTheChartBeyondTheVisibleArea)
{
    TWidokChart& w = open(1, Jan, 200, 150);
    const TUstawiniaWidoku& u = w.Widok.Ustawienia;
    // The chart has to be wider than the paint box, or the range below would not test the formula.
    ASSERT_GT(w.SzerokoscWykresu, 200);
    // The range is in screen pixels: the visible 200 are turned into chart units and taken off the
    // chart's width, and the rest is turned back. At scale 100 this is simply the width less 200.
    EXPECT_EQ(nav.MaksX, NawigacjaWidoku::PrzeliczSkale(
                             w.SzerokoscWykresu - NawigacjaWidoku::PrzeliczSkale(200, true, u.Skala), false, u.Skala));
    // For this box of 200 by 150 the large step comes to half the width and the small one to a
    // fifth of the height.
    EXPECT_EQ(nav.DuzyKrokX, 100);
    EXPECT_EQ(nav.MalyKrokY, 30);

    // A paint box larger than the chart: nothing to scroll.
    TWidokChart& maly = open(1, 127, 3000, 3000);
    EXPECT_EQ(nav.MaksX, 0);
    EXPECT_EQ(nav.MaksY, 0);
    EXPECT_EQ(maly.ScrollX, 0);
    EXPECT_EQ(maly.ScrollY, 0);
}

TEST_F(TreeWindowTest, ZoomKeepsTheChartPointUnderTheMouse)
{
    TWidokChart& w = open(1, Jan, 300, 200);
    // A start away from the corner leaves room to move both ways; the call below then brings the
    // values into the range that the chart allows.
    w.ScrollX = 100;
    w.ScrollY = 40;
    nav.OgraniczPrzesuniecie();
    const int x0 = w.ScrollX;
    // The mouse move sets the anchor, the chart point under 150, 100, and the zoom holds on to it.
    // The move therefore has to come before the zoom.
    nav.MyszPrzesunieta(150, 100, false);
    const QPoint punkt = nav.KotwicaWykresu;
    nav.ZmienSkale(150, false);
    ASSERT_EQ(w.Widok.Ustawienia.Skala, 150);
    EXPECT_EQ(nav.PozycjaSuwaka, 150);
    // At scale 150 the mouse offset of 150 pixels is 100 chart units, so the origin plus 100 must
    // meet the anchor. The tolerance of 1 covers the cut fractions.
    EXPECT_NEAR(w.ScrollX + NawigacjaWidoku::PrzeliczSkale(150, true, 150), punkt.x(), 1);
    EXPECT_NEAR(w.ScrollY + NawigacjaWidoku::PrzeliczSkale(100, true, 150), punkt.y(), 1);
    EXPECT_NE(w.ScrollX, x0);
    EXPECT_TRUE(nav.Zmieniony) << "a zoom is a change the closing offers to keep";
}

TEST_F(TreeWindowTest, ZoomBelowTheFitStaysAtTheFit)
{
    TWidokChart& w = open(1, Jan, 300, 200);
    nav.ZmienSkale(1, false);
    // The fit is read from the view and not written as a number, because it depends on the sizes
    // of the chart and the box.
    const int fit = w.Widok.Ustawienia.Skala;
    EXPECT_GT(fit, 1);
    EXPECT_EQ(nav.PozycjaSuwaka, fit);
    // A second request below the fit, with the other value of the last argument, must leave the
    // scale alone and put the slider back to the scale really in use.
    nav.ZmienSkale(fit - 5, true);
    EXPECT_EQ(w.Widok.Ustawienia.Skala, fit);
    EXPECT_EQ(nav.PozycjaSuwaka, fit);
}

TEST_F(TreeWindowTest, WheelOutsideThePaintBoxIsLeftUnhandled)
{
    TWidokChart& w = open(1, Jan, 300, 200);
    // The first point lies left of the box and the second just below its height of 200. The scale
    // must still be 100 afterwards, so an unhandled turn has no side effect.
    EXPECT_FALSE(nav.Kolko(-1, 10, true));
    EXPECT_FALSE(nav.Kolko(10, 201, true));
    EXPECT_EQ(w.Widok.Ustawienia.Skala, 100);
    EXPECT_TRUE(nav.Kolko(150, 100, false));
    EXPECT_EQ(w.Widok.Ustawienia.Skala, 110);
}

TEST_F(TreeWindowTest, DraggingStopsAtTheChartEnds)
{
    TWidokChart& w = open(1, Jan, 300, 200);
    // A press on empty chart space starts a drag.
    QPoint pusty(-1, -1);
    // Scans the box in steps of 5. The negative start value means that nothing is found yet, and
    // both loops stop at the first point without an element.
    for (int y = 0; y < 200 && pusty.x() < 0; y += 5)
        for (int x = 0; x < 300 && pusty.x() < 0; x += 5)
            if (!nav.ElementW(x, y))
                pusty = {x, y};
    ASSERT_GE(pusty.x(), 0);
    nav.MyszWcisnieta(pusty.x(), pusty.y(), false);
    EXPECT_TRUE(nav.Przesuwanie());
    // Both moves go far beyond the chart, so the origin must come to rest at an end: first at the
    // chart's size less the box, then at 0. The box size can be subtracted directly because one
    // pixel is one chart unit at scale 100.
    nav.MyszPrzesunieta(pusty.x() - 100000, pusty.y() - 100000, true);
    EXPECT_EQ(w.ScrollX, w.SzerokoscWykresu - 300);
    EXPECT_EQ(w.ScrollY, w.WysokoscWykresu - 200);
    nav.MyszPrzesunieta(pusty.x() + 100000, pusty.y() + 100000, true);
    EXPECT_EQ(w.ScrollX, 0);
    EXPECT_EQ(w.ScrollY, 0);
    nav.MyszZwolniona();
    EXPECT_FALSE(nav.Przesuwanie());
}

TEST_F(TreeWindowTest, CentringIsAnimatedOnlyAfterTheFirstActivation)
{
    TWidokChart& w = open(1, Jan, 200, 150);
    EXPECT_FALSE(nav.TimerAktywny) << "the first centring never animates";
    // With BezKroku off, a centring is spread over timer ticks instead of moving at once.
    nav.BezKroku = false;
    TElement* daleki = node(123)->Element; // Hubert, deepest generation
    nav.OdswiezWidok(QStringLiteral("test"), false);
    // Starting from the corner makes the way to the deepest generation long enough for several
    // steps; a distance of 1 or less would give none.
    w.ScrollX = 0;
    w.ScrollY = 0;
    nav.CentrujElement(daleki, nullptr, true, true, false);
    ASSERT_TRUE(nav.TimerAktywny);
    EXPECT_GE(nav.LiczbaKrokow, 3);
    EXPECT_LE(nav.LiczbaKrokow, 10);
    // The ticks are called by hand. The limit of 20 is above the ten steps a centring can take, so
    // a timer that does not stop fails the check below instead of looping without end.
    for (int i = 0; i < 20 && nav.TimerAktywny; ++i)
        nav.Timer1Timer();
    EXPECT_FALSE(nav.TimerAktywny);
    EXPECT_EQ(nav.NumerKroku, nav.LiczbaKrokow);
    const int koniecX = w.ScrollX;
    // One-step centring moves at once.
    nav.BezKroku = true;
    w.ScrollX = 0;
    nav.CentrujElement(daleki, nullptr, true, true, false);
    EXPECT_FALSE(nav.TimerAktywny);
    // Both ways must end at the same place; one unit per step is allowed for rounding along the
    // animated way.
    EXPECT_NEAR(w.ScrollX, koniecX, nav.LiczbaKrokow);
}

// An all-in-one view opens on its root person's node (its element tree is
// empty, so centring on the root element did nothing) and its title counts
// the graph's persons.
TEST_F(TreeWindowTest, AllInOneOpensOnTheRootsNodeAndCountsItsPersons)
{
    TWidokChart& w = open(5, Jan, 300, 200);
    const int osoby = w.Graf.GetOsobaCount();
    ASSERT_GT(osoby, 3);
    EXPECT_EQ(w.Widok.LiczbaOsobV, osoby);
    // The space before the count matters: without it a title ending in 12 would also pass for a
    // count of 2.
    EXPECT_TRUE(nav.TekstTytulu().endsWith(QLatin1Char(' ') + QString::number(osoby)))
        << nav.TekstTytulu().toStdString();
    const KVDrzewoSettings& s = w.Graf.Ustawienia;
    const KVDrzewoItem* korzen = nullptr;
    // An item can be without a person, so the pointer is tested first. The loop does not stop at a
    // match, so the last item of Jan is the one used.
    for (const KVDrzewoItem& n : w.Graf.Osoby) {
        if (n.person && n.person->Id == Jan)
            korzen = &n;
    }
    ASSERT_NE(korzen, nullptr);
    // The visible area in chart units. The origin is already in these units, so just the size of
    // the box is converted from pixels.
    const QRectF widoczne(w.ScrollX, w.ScrollY, NawigacjaWidoku::PrzeliczSkale(300, true, w.Widok.Ustawienia.Skala),
                          NawigacjaWidoku::PrzeliczSkale(200, true, w.Widok.Ustawienia.Skala));
    const QPointF srodek(korzen->GetPdfX(s) + korzen->GetPdfWidth() / 2,
                         korzen->GetPdfY(s) + korzen->GetPdfHeight() / 2);
    EXPECT_TRUE(widoczne.contains(srodek)) << w.ScrollX << ' ' << w.ScrollY << " / " << srodek.x() << ' ' << srodek.y();
    EXPECT_GT(w.ScrollX + w.ScrollY, 0) << "the graph's root is not at its top left";

    // A row of the persons list centres on its person's node, each in turn,
    // the origin kept inside the chart.
    const auto widocznyObszar = [&] {
        // Reads the origin anew at each call, because it moves during the loop below; the
        // rectangle above keeps the values from before.
        return QRectF(w.ScrollX, w.ScrollY, NawigacjaWidoku::PrzeliczSkale(300, true, w.Widok.Ustawienia.Skala),
                      NawigacjaWidoku::PrzeliczSkale(200, true, w.Widok.Ustawienia.Skala));
    };
    int przesuniecia = 0;
    for (const KVDrzewoItem& n : w.Graf.Osoby) {
        ASSERT_NE(n.person, nullptr);
        const int x0 = w.ScrollX;
        const int y0 = w.ScrollY;
        ASSERT_TRUE(nav.CentrujNaOsobieGrafu(n.person->Id)) << n.person->Id;
        const QPointF c(n.GetPdfX(s) + n.GetPdfWidth() / 2, n.GetPdfY(s) + n.GetPdfHeight() / 2);
        EXPECT_TRUE(widocznyObszar().contains(c)) << n.person->Id;
        EXPECT_GE(w.ScrollX, 0);
        EXPECT_GE(w.ScrollY, 0);
        // Counts real moves. A person near the previous one, or near an edge, may need none, so
        // the test asks for more than one move and not for one per person.
        przesuniecia += (w.ScrollX != x0 || w.ScrollY != y0) ? 1 : 0;
    }
    EXPECT_GT(przesuniecia, 1);
    // A person the graph does not hold: nothing moves.
    const int x0 = w.ScrollX;
    EXPECT_FALSE(nav.CentrujNaOsobieGrafu(999999));
    EXPECT_EQ(w.ScrollX, x0);
}

TEST_F(TreeWindowTest, TitleNamesTheHiddenPersonsOnlyWhenSomeAreHidden)
{
    open(1, Borys);
    EXPECT_FALSE(nav.TekstTytulu().contains(GetTekst(607)));
    // The show and hide commands work on Zaznaczony, so the node has to be selected before the
    // call.
    nav.Zaznaczony = node(Ela);
    nav.PokazUkryjOsoby(1);
    EXPECT_TRUE(nav.TekstTytulu().contains(GetTekst(607))) << nav.TekstTytulu().toStdString();
}

// ---- structure tree --------------------------------------------------------------------

TEST_F(TreeWindowTest, StructureTreeShowsUnionsAndTheChildrenGroup)
{
    open(1, Borys);
    StructureTreeNode* potomkowie = nav.Struktura.WezelPotomkow();
    ASSERT_EQ(potomkowie->LiczbaDzieci(), 1);
    StructureTreeNode* korzen = potomkowie->Dziecko(0);
    EXPECT_EQ(korzen->Stan, -1) << "the root has no state image";
    // Under the root person come the entries of his two unions and then one node that gathers the
    // children, in this order.
    ASSERT_EQ(korzen->LiczbaDzieci(), 3);
    EXPECT_TRUE(korzen->Dziecko(0)->Tekst.startsWith(QStringLiteral("#1 "))) << korzen->Dziecko(0)->Tekst.toStdString();
    EXPECT_TRUE(korzen->Dziecko(1)->Tekst.startsWith(QStringLiteral("#2 ")));
    EXPECT_EQ(korzen->Dziecko(0)->Obraz, StructureTreeNode::ObrazZwiazek);
    EXPECT_EQ(korzen->Dziecko(0)->Stan, StructureTreeNode::StanWidoczny);
    StructureTreeNode* dzieci = korzen->Dziecko(2);
    EXPECT_EQ(dzieci->Tekst, QStringLiteral("Dzieci (3)"));
    // The group node stands for no person, so code that walks the tree has to expect a null
    // Element.
    EXPECT_EQ(dzieci->Element, nullptr);
    ASSERT_EQ(dzieci->LiczbaDzieci(), 3);
    EXPECT_EQ(dzieci->Dziecko(0)->Element->Id, Ela);
    EXPECT_EQ(dzieci->Dziecko(0)->Obraz, StructureTreeNode::ObrazKobieta);
    EXPECT_EQ(dzieci->Dziecko(1)->Obraz, StructureTreeNode::ObrazMezczyzna);
    // A view of descendants still has the ancestors' root node; it is just empty.
    EXPECT_EQ(nav.Struktura.WezelPrzodkow()->LiczbaDzieci(), 0);
}

TEST_F(TreeWindowTest, AncestorNodesDirectlyUnderTheRootNodeHaveNoStateImage)
{
    open(2, Jan);
    StructureTreeNode* przodkowie = nav.Struktura.WezelPrzodkow();
    ASSERT_GE(przodkowie->LiczbaDzieci(), 1);
    // A state of -1 means no state image, which sets these nodes apart from the ones that can be
    // shown and hidden.
    for (int i = 0; i < przodkowie->LiczbaDzieci(); ++i)
        EXPECT_EQ(przodkowie->Dziecko(i)->Stan, -1);
    // Deeper ancestors can be toggled.
    bool glebszy = false;
    // Nodes without an element are passed over, and one visible node below the first level is
    // enough.
    for (StructureTreeNode* n : nav.Struktura.Wszystkie())
        glebszy = glebszy || (n->Element && n->Rodzic != przodkowie && n->Stan == StructureTreeNode::StanWidoczny);
    EXPECT_TRUE(glebszy);
}

TEST_F(TreeWindowTest, ShowOnlyMenHidesADaughterAndHerSons)
{
    TWidokChart& w = open(1, Borys);
    nav.Zaznaczony = node(Borys);
    // Command 61 starts from the selected person and hides Ela as a woman. Igor goes with her
    // although he is a man, because hiding a person takes the whole branch below.
    EXPECT_TRUE(nav.PokazUkryjOsoby(61));
    EXPECT_FALSE(node(Ela)->Element->Widoczny);
    EXPECT_FALSE(node(Igor)->Element->Widoczny) << "the son of a hidden daughter is hidden too";
    EXPECT_TRUE(node(204)->Element->Widoczny);
    EXPECT_EQ(node(Ela)->Stan, StructureTreeNode::StanUkryty);
    EXPECT_EQ(node(Igor)->Stan, StructureTreeNode::StanUkryty);
    EXPECT_TRUE(nav.Zmieniony);
    QString ukryte;
    // The ids are collected into one string with a comma before each, and searching with that
    // comma keeps an id from matching the end of a longer one.
    w.CollectUkryte(nullptr, ukryte);
    EXPECT_TRUE(ukryte.contains(QStringLiteral(",%1").arg(Ela)));
}

TEST_F(TreeWindowTest, ClickingAHiddenNodeUnderAHiddenParentAsksAboutTheTopmost)
{
    open(1, Borys);
    nav.Zaznaczony = node(Ela);
    nav.PokazUkryjOsoby(1); // Ela and everything below her
    ASSERT_EQ(node(Igor)->Stan, StructureTreeNode::StanUkryty);
    // Hiding Ela has already set the mark, so it is cleared here; otherwise the check after No
    // could not tell what the click did.
    nav.Zmieniony = false;
    nav.DopiszLog(QString());

    orma::MessageScript::push(orma::Button::No);
    nav.PrzelaczWidocznosc(node(Igor));
    ASSERT_EQ(orma::MessageScript::records().size(), 1);
    // The click was on Igor, but the question names Ela: shown alone, he would hang below a person
    // who is still hidden.
    EXPECT_EQ(orma::MessageScript::records().first().text, GetTekstFormat1(626, node(Ela)->Tekst));
    EXPECT_FALSE(node(Igor)->Element->Widoczny);
    EXPECT_FALSE(nav.Zmieniony) << "No changed nothing";
    EXPECT_TRUE(nav.Log.join(QLatin1Char('\n')).contains(QStringLiteral("ZmianaElementowWWidoku")))
        << "the chart is laid out again after No";

    orma::MessageScript::push(orma::Button::Yes);
    nav.PrzelaczWidocznosc(node(Igor));
    // Yes shows the branch from the topmost hidden person down, so Ela and Igor come back
    // together.
    EXPECT_TRUE(node(Ela)->Element->Widoczny);
    EXPECT_TRUE(node(Igor)->Element->Widoczny);
    EXPECT_TRUE(nav.Zmieniony);
    EXPECT_TRUE(orma::MessageScript::failures().isEmpty());
}

TEST_F(TreeWindowTest, StateImageClickMarksTheViewChanged)
{
    open(1, Borys);
    ASSERT_FALSE(nav.Zmieniony) << "the first activation clears the change mark";
    // The same pointer is read again after the toggle, so toggling has to change the nodes in
    // place and not build the tree anew.
    StructureTreeNode* ela = node(Ela);
    nav.PrzelaczWidocznosc(ela);
    EXPECT_FALSE(ela->Element->Widoczny);
    EXPECT_EQ(ela->Stan, StructureTreeNode::StanUkryty);
    EXPECT_TRUE(nav.Zmieniony) << "a hidden branch must reach the closing question";
    // A union entry alone.
    nav.Zmieniony = false;
    // Child 1 of the person's node is the entry of his second union. The entry and the person have
    // separate visible flags, so just the entry's one changes.
    StructureTreeNode* wpis = node(Borys)->Dziecko(1);
    nav.PrzelaczWidocznosc(wpis);
    EXPECT_FALSE(node(Borys)->Element->Zwiazki[1].Widoczny);
    EXPECT_TRUE(node(Borys)->Element->Widoczny);
    EXPECT_TRUE(nav.Zmieniony);
}

TEST_F(TreeWindowTest, ShowAllRestoresEveryElementAndTheExtraRoots)
{
    // This setting gives the chart siblings as extra roots in Rodzenstwo. They are not reached
    // through the main root, so showing everything has to visit them as well.
    TWidokChart& w = open(3, Jan, 400, 300, [](TWidok& v) { v.Ustawienia.RodzOsoby = 1; });
    ASSERT_FALSE(w.Rodzenstwo.empty());
    nav.Zaznaczony = node(Jan);
    nav.PokazUkryjOsoby(41);
    nav.PokazUkryjOsoby(11);
    SetBranchVisible(w, &w.Rodzenstwo[0], true, true, -1, true, true, false);
    QString ukryte;
    w.CollectUkryte(nullptr, ukryte);
    // Something must be hidden at this point, or the empty list after command 50 would prove
    // nothing.
    ASSERT_FALSE(ukryte.isEmpty());
    nav.PokazUkryjOsoby(50);
    // The old list is cleared first, so that it can hold just what is still hidden now.
    ukryte.clear();
    w.CollectUkryte(nullptr, ukryte);
    EXPECT_TRUE(ukryte.isEmpty()) << ukryte.toStdString();
    EXPECT_TRUE(w.Rodzenstwo[0].Widoczny);
}

TEST_F(TreeWindowTest, PopupEnablesOnlyWhatTheSelectedNodeAllows)
{
    open(1, Borys);
    nav.Zaznaczony = nullptr;
    EXPECT_FALSE(nav.StanMenuStruktury().edycja);
    nav.Zaznaczony = node(Borys);
    // The result is a snapshot of the state at the time of the call, so it is asked for again
    // after each command or change of selection.
    NawigacjaWidoku::StanMenu s = nav.StanMenuStruktury();
    EXPECT_TRUE(s.ukryjPotomkow);
    EXPECT_FALSE(s.pokazPotomkow);
    EXPECT_TRUE(s.ukryjWsp);
    EXPECT_FALSE(s.drzewoOsoby) << "the root person's own tree is already shown";
    nav.PokazUkryjOsoby(11);
    s = nav.StanMenuStruktury();
    EXPECT_TRUE(s.pokazPotomkow);
    // Command 11 on Borys has hidden his descendants and Ela with them, so her menu offers to show
    // her and not to hide her.
    nav.Zaznaczony = node(Ela);
    s = nav.StanMenuStruktury();
    EXPECT_TRUE(s.pokazWybrana);
    EXPECT_FALSE(s.ukryjWybrana);
    EXPECT_TRUE(s.drzewoOsoby);
}

TEST_F(TreeWindowTest, ReRootingAndGenerationLimitsRebuild)
{
    TWidokChart& w = open(1, Borys);
    bool jest = false;
    // The children are returned as a list, and jest is set through its reference to tell whether
    // there are any.
    const auto dzieci = nav.DzieciKorzenia(jest);
    EXPECT_TRUE(jest);
    ASSERT_EQ(dzieci.size(), 3);
    // A new root has to reach three places together: the person id of the view, the root element
    // of the chart and the structure tree.
    nav.ZmienKorzen(Ela);
    EXPECT_EQ(w.Widok.cIdOsoby, Ela);
    EXPECT_EQ(w.Korzen.Id, Ela);
    EXPECT_EQ(nav.Struktura.WezelPotomkow()->Dziecko(0)->Element->Id, Ela);
    const auto rodzice = nav.RodziceKorzenia(jest);
    EXPECT_TRUE(jest);
    EXPECT_EQ(rodzice.size(), 2);
    // The id -1 names no person, and the chart stays on Ela.
    nav.ZmienKorzen(-1);
    EXPECT_EQ(w.Widok.cIdOsoby, Ela);

    // The limit counts the root's own generation: with 1 no children are left under the root, and
    // with 10 they come back.
    nav.ZmienLiczbePokolen(1, false);
    EXPECT_EQ(w.Widok.MaxPotomkow, 1);
    EXPECT_TRUE(w.Korzen.Dzieci.empty());
    nav.ZmienLiczbePokolen(10, false);
    EXPECT_FALSE(w.Korzen.Dzieci.empty());
}

TEST_F(TreeWindowTest, RebuildKeepsHiddenBranchesAndSelectsThePerson)
{
    TWidokChart& w = open(1, Borys);
    nav.Zaznaczony = node(Ela);
    nav.PokazUkryjOsoby(1);
    // The argument is the person to select after the rebuild. Ela's hidden state is carried over
    // by her id in Widok.Ukryte, which is why her node is looked up again and not kept from
    // before.
    nav.PrzebudujWidok(204);
    EXPECT_FALSE(node(Ela)->Element->Widoczny);
    ASSERT_NE(nav.Zaznaczony, nullptr);
    EXPECT_EQ(nav.Zaznaczony->Element->Id, 204);
    // A comma on both sides of the id makes this a match of the whole id.
    EXPECT_TRUE(w.Widok.Ukryte.contains(QStringLiteral(",%1,").arg(Ela)));
}

TEST_F(TreeWindowTest, LinearStructureSetsScaleHundred)
{
    TWidokChart& w = open(1, Borys);
    // The scale is moved away from 100 first, so that its return to 100 can be seen.
    nav.ZmienSkale(150, false);
    // Code 14 gives TypZob 2 with Tryb 1, and code 11 gives TypZob 1 with Tryb 2. Code 5 is stored
    // as it is in OrientacjaGrafuDrzewa.
    nav.ZmienWyrownanieWidoku(14);
    EXPECT_EQ(w.Widok.TypZob, 2);
    EXPECT_EQ(w.Widok.Ustawienia.Tryb, 1);
    EXPECT_EQ(w.Widok.Ustawienia.Skala, 100);
    nav.ZmienWyrownanieWidoku(11);
    EXPECT_EQ(w.Widok.TypZob, 1);
    EXPECT_EQ(w.Widok.Ustawienia.Tryb, 2);
    nav.ZmienWyrownanieWidoku(5);
    EXPECT_EQ(w.Widok.Ustawienia.OrientacjaGrafuDrzewa, 5);
}

// ---- saving and closing ----------------------------------------------------------------

TEST_F(TreeWindowTest, NewChartAsksToStoreItAndNoClosesWithoutTheSecondQuestion)
{
    TWidokChart& w = open(1, Borys);
    // The default id marks a chart that has not been stored yet, which leads to text 1120 instead
    // of the question about keeping changes.
    w.Widok.ID = TWidok::IdDomyslny;
    nav.Zmieniony = true;
    orma::MessageScript::push(orma::Button::No);
    // No still lets the window close. The single record shows that the question about changes did
    // not follow, although Zmieniony was set.
    EXPECT_TRUE(nav.Zamykanie(false, true));
    ASSERT_EQ(orma::MessageScript::records().size(), 1);
    EXPECT_EQ(orma::MessageScript::records().first().text, GetTekst(1120));

    // The script is reset between the rounds, so answers and records of one round cannot reach the
    // next.
    orma::MessageScript::reset();
    orma::MessageScript::push(orma::Button::Cancel);
    // Cancel is the answer that keeps the window open.
    EXPECT_FALSE(nav.Zamykanie(false, true));

    orma::MessageScript::reset();
    orma::MessageScript::push(orma::Button::Yes);
    const int przed = baza.Widoki.Count();
    // Yes adds the view to the database and gives it an id of its own, under which it is then
    // found.
    EXPECT_TRUE(nav.Zamykanie(false, true));
    EXPECT_EQ(baza.Widoki.Count(), przed + 1);
    EXPECT_NE(w.Widok.ID, TWidok::IdDomyslny);
    EXPECT_TRUE(baza.FindWidok(w.Widok.ID));
}

TEST_F(TreeWindowTest, StoredChartAsksToKeepChangesAfterAZoom)
{
    TWidokChart& w = open(1, Borys, 200, 150);
    // Storing under IdNiezapisany gives the view a new id and writes it back into w.Widok, so the
    // id has to be read after this call.
    SaveWidok(baza, TWidok::IdNiezapisany, w.Widok);
    const int id = w.Widok.ID;
    ASSERT_NE(id, TWidok::IdNiezapisany);
    nav.Zmieniony = false;
    EXPECT_TRUE(nav.Zamykanie(false, true)) << "nothing changed: no question";
    EXPECT_TRUE(orma::MessageScript::records().isEmpty());

    nav.ZmienSkale(130, false);
    orma::MessageScript::push(orma::Button::Cancel);
    EXPECT_FALSE(nav.Zamykanie(false, true));
    EXPECT_EQ(orma::MessageScript::records().last().text, GetTekst(1240));
    // The stored view is separate from the one in the window, so after Cancel it still has its old
    // scale; Yes copies the new one over.
    EXPECT_NE(baza.FindWidok(id)->Ustawienia.Skala, 130);

    orma::MessageScript::push(orma::Button::Yes);
    EXPECT_TRUE(nav.Zamykanie(false, true));
    // The comparison is with the scale in the window and not with 130, because a zoom may end at
    // another value than the one asked for.
    EXPECT_EQ(baza.FindWidok(id)->Ustawienia.Skala, w.Widok.Ustawienia.Skala);
    EXPECT_FALSE(nav.Zmieniony);

    // The viewer edition never asks.
    nav.Zmieniony = true;
    orma::MessageScript::reset();
    EXPECT_TRUE(nav.Zamykanie(true, true));
    EXPECT_TRUE(orma::MessageScript::records().isEmpty());
}

TEST_F(TreeWindowTest, ReleasedWindowNoLongerReachesTheView)
{
    open(1, Borys);
    nav.BezKroku = false;
    nav.OdswiezWidok(QStringLiteral("test"), false);
    // With BezKroku off, this centring can leave a timer running, which Release then has to stop.
    nav.CentrujElement(node(Igor)->Element, nullptr, true, true, false);
    nav.Release();
    EXPECT_EQ(nav.Widok(), nullptr);
    EXPECT_FALSE(nav.TimerAktywny);
    EXPECT_EQ(nav.Struktura.WezelPotomkow(), nullptr);
    // Whatever still arrives finds no view.
    m_charts.clear();
    // The fixture's charts have been dropped by now, so each of these calls must notice the null
    // view and return before it touches a chart.
    nav.Timer1Timer();
    nav.OdswiezWidok(QStringLiteral("late"), true);
    nav.PrzebudujWidok(-1);
    nav.ZmienSkale(50, true);
    nav.MyszPrzesunieta(10, 10, true);
    // The empty log shows that the late refresh did not get as far as writing its entry.
    EXPECT_TRUE(nav.Log.isEmpty());
    EXPECT_TRUE(nav.Zamykanie(false, true));
}

// The navigation takes the view's set from the list it was given, not from
// the program's: a rebuild and a set change apply that list's set (its
// margins too), and a refresh draws with its values as edited since.
TEST_F(TreeWindowTest, ViewsTakeTheirSetFromTheListTheNavigationIsGiven)
{
    constexpr int Wlasny = 700;
    // The id must be absent from the program's own list, or a set found there could pass for the
    // one from the given list.
    ASSERT_EQ(FindZestawParametrow(ListaZestawowParametrow, Wlasny), nullptr);
    QList<ZestawParametrow*> lista;
    DodajDomyslnyZestawParametrow(lista);
    // A copy of the default set with its own id, union colour and frame kind. The list holds plain
    // pointers, so a later change through z is a change to the set in the list.
    auto* z = new ZestawParametrow(*lista.first());
    z->ID = Wlasny;
    z->Nazwa = QStringLiteral("Własny");
    z->KolorZwiazki = 0x123456;
    z->frameKind = -1;
    lista.append(z);

    TWidokChart& w = open(1, Borys);
    // The fixture's navigation gives up the chart first, so that two navigations do not work on
    // one view.
    nav.Release();
    NawigacjaWidoku wlasna(lista);
    wlasna.SzerokoscPola = 400;
    wlasna.WysokoscPola = 300;
    wlasna.UstawWidok(&w);
    TUstawiniaWidoku& u = w.Widok.Ustawienia;
    // The 10 differs from the set's margin on purpose: the 50 found after the rebuild can then
    // have come just from the set.
    u.MarginesDrzewaXOrg = 10;
    u.IDZestaw = Wlasny;
    wlasna.PrzebudujWidok(-1);
    EXPECT_EQ(u.IDZestaw, Wlasny);
    EXPECT_EQ(u.Zestaw, *z);
    EXPECT_EQ(u.MarginesDrzewaXOrg, 50);

    // An unknown id falls back on the given list's default set.
    wlasna.UstawZestaw(Wlasny + 1);
    // The id -1 belongs to the default set, which is the first one in the given list.
    EXPECT_EQ(u.IDZestaw, -1);
    EXPECT_EQ(u.Zestaw, *lista.first());
    wlasna.UstawZestaw(Wlasny);
    EXPECT_EQ(u.Zestaw.KolorZwiazki, 0x123456);

    // The view keeps its own copy of the set, so a colour changed in the list reaches the drawing
    // with the next refresh.
    z->KolorZwiazki = 0x654321;
    wlasna.OdswiezWidok(QStringLiteral("Edytowany"), false);
    EXPECT_EQ(u.Zestaw.KolorZwiazki, 0x654321);
    // The navigation works on the given list, so it lets go of its view before the list is
    // cleared.
    wlasna.Release();
    ClearZestawyParametrow(lista);
}
