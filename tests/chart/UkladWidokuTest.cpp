// Layout of a view: alignment of parents on their children, the frontier
// pushing a branch, ancestors turned over and mirrored, the chart size and
// the zoom.

#include "ChartTestSupport.h"

#include "chart/UkladWidoku.h"

using namespace orma::test;

class UkladWidokuTest : public ChartTest
{
protected:
    // A hand-made chart: a person box (with a partner entry when asked)
    // over `dzieci` children, laid out in orientation `orientacja` with no
    // margins.
    TWidokChart& small(int orientacja, bool partner, int dzieci)
    {
        m_charts.push_back(std::make_unique<TWidokChart>(TWidok(), &baza));
        TWidokChart& w = *m_charts.back();
        TUstawiniaWidoku& u = w.Widok.Ustawienia;
        u.OrientacjaGrafuDrzewa = orientacja;
        u.MarginesDrzewaX = 0;
        u.MarginesDrzewaYTop = 0;
        w.Korzen.Id = 1;
        w.Korzen.Pokolenie = 0;
        if (partner)
            w.Korzen.Zwiazki.emplace_back(900, 2);
        for (int i = 0; i < dzieci; ++i) {
            TElement& c = w.Korzen.Dzieci.Append();
            c.Id = 10 + i;
            c.Pokolenie = 1;
            c.Rodzic = &w.Korzen;
        }
        return w;
    }

    // Every visible element of the chart.
    static void collect(TElement& e, std::vector<TElement*>& out)
    {
        if (e.Widoczny)
            out.push_back(&e);
        for (TElement& c : e.Dzieci)
            collect(c, out);
        for (TElement& p : e.Rodzice)
            collect(p, out);
    }
};

TEST_F(UkladWidokuTest, CentredParentStandsOverItsOnlyChild)
{
    // With a partner the couple (person and partner side by side) is centred
    // over the child: the person starts half a box width left of it.
    TWidokChart& z = small(5, true, 1);
    UlozGalaz(z, true, true, 0, nullptr);
    const TUstawiniaWidoku& u = z.Widok.Ustawienia;
    const ObiektGraficzny& dziecko = z.Korzen.Dzieci[0].Osoba;
    EXPECT_EQ(z.Korzen.Osoba.GetLeft(), static_cast<int>(dziecko.GetLeft() - dziecko.GetWidth(&u) * 0.5));
    EXPECT_LT(z.Korzen.Osoba.GetLeft(), dziecko.GetLeft());

    TWidokChart& bez = small(5, false, 1);
    UlozGalaz(bez, true, true, 0, nullptr);
    EXPECT_EQ(bez.Korzen.Osoba.GetLeft(), bez.Korzen.Dzieci[0].Osoba.GetLeft());

    // Rows: the child one row height and gap below.
    EXPECT_EQ(bez.Korzen.Dzieci[0].Osoba.GetTop(),
              bez.Korzen.Dzieci[0].GetWysokosc(bez.Widok.Ustawienia) + bez.Widok.Ustawienia.OdstepPokolenia);
}

TEST_F(UkladWidokuTest, FrontierPushesTheWholeBranch)
{
    // The children end at x 100 while the parents' generation is already
    // filled to 300: the parent lands at 300 and its children follow.
    TWidokChart& w = small(4, false, 2);
    w.Front[1] = 300;
    w.Front[2] = 100;
    UlozGalaz(w, true, false, 0, &w.Korzen);
    const TUstawiniaWidoku& u = w.Widok.Ustawienia;
    const TElement& a = w.Korzen.Dzieci[0];
    const TElement& b = w.Korzen.Dzieci[1];
    EXPECT_EQ(w.Korzen.Osoba.GetLeft(), 300);
    EXPECT_EQ(a.Osoba.GetLeft(), 300);
    EXPECT_EQ(b.Osoba.GetLeft(), 100 + a.GetSzerokosc(u) + u.OdstepOsoby + 200);
    // The children's generation is cleared past the moved branch.
    EXPECT_GE(w.Front[2], b.Osoba.GetLeft() + b.GetSzerokosc(u) + u.OdstepOsoby);
    EXPECT_EQ(w.Front[1], 300 + w.Korzen.GetSzerokosc(u) + u.OdstepOsoby);
}

TEST_F(UkladWidokuTest, AlignmentRules)
{
    TWidokChart& w = small(4, false, 3);
    TUstawiniaWidoku& u = w.Widok.Ustawienia;
    UlozGalaz(w, true, true, 0, nullptr);
    const int first = w.Korzen.Dzieci[0].Osoba.GetLeft();
    const int last = w.Korzen.Dzieci[2].Osoba.GetLeft();
    const int firstY = w.Korzen.Dzieci[0].Osoba.GetTop();
    const int lastY = w.Korzen.Dzieci[2].Osoba.GetTop();
    struct Case
    {
        int alignment;
        int expected;
    };
    for (const Case& c :
         {Case{4, first}, Case{6, last}, Case{1, firstY}, Case{3, lastY}, Case{0, 0}, Case{7, 0}, Case{-1, 0}}) {
        u.OrientacjaGrafuDrzewa = c.alignment;
        EXPECT_EQ(UlozRodzicaWgDzieci(w.Korzen, true, u), c.expected) << "alignment " << c.alignment;
    }
}

TEST_F(UkladWidokuTest, AncestorsTurnOverAndMirror)
{
    struct Case
    {
        int orientacja;
        bool lustro;
    };
    for (const Case& c : {Case{5, false}, Case{5, true}, Case{2, false}, Case{2, true}}) {
        TWidokChart& w = build(2, Jan, [&c](TWidok& v) {
            v.Ustawienia.OrientacjaGrafuDrzewa = c.orientacja;
            v.Ustawienia.WidokLustrzany = c.lustro ? 1 : 0;
        });
        UlozWidok(w);
        const TUstawiniaWidoku& u = w.Widok.Ustawienia;
        std::vector<TElement*> all;
        collect(w.Korzen, all);
        ASSERT_GT(all.size(), 3u);
        const bool rows = c.orientacja > 3;
        int lo = INT_MAX, hi = INT_MIN;
        for (TElement* e : all) {
            const int v = rows ? e->Osoba.GetTop() : e->Osoba.GetLeft();
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        const int root = rows ? w.Korzen.Osoba.GetTop() : w.Korzen.Osoba.GetLeft();
        SCOPED_TRACE(c.orientacja);
        SCOPED_TRACE(c.lustro);
        if (c.lustro) {
            EXPECT_EQ(root, lo);
        } else {
            EXPECT_EQ(root, hi);
        }
        // Everything starts at the margins.
        EXPECT_EQ(lo, rows ? u.GetGornyOdstep() : u.MarginesDrzewaX);
    }
}

TEST_F(UkladWidokuTest, BothSidesKeepTheRootBetweenAncestorsAndDescendants)
{
    TWidokChart& w = build(3, Jan, [](TWidok& v) { v.Ustawienia.OrientacjaGrafuDrzewa = 5; });
    UlozWidok(w);
    const int root = w.Korzen.Osoba.GetTop();
    for (const TElement& p : w.Korzen.Rodzice)
        EXPECT_LT(p.Osoba.GetTop(), root);
    for (const TElement& c : w.Korzen.Dzieci)
        EXPECT_GT(c.Osoba.GetTop(), root);
    // Nothing above the top band or left of the margin.
    std::vector<TElement*> all;
    collect(w.Korzen, all);
    for (TElement& r : w.Rodzenstwo)
        collect(r, all);
    const TUstawiniaWidoku& u = w.Widok.Ustawienia;
    for (TElement* e : all) {
        EXPECT_GE(e->Osoba.GetLeft(), u.MarginesDrzewaX);
        EXPECT_GE(e->Osoba.GetTop(), u.GetGornyOdstep());
    }
    // The chart holds every box with the margins.
    for (TElement* e : all) {
        EXPECT_LE(e->Osoba.GetLeft() + e->GetSzerokosc(u), w.SzerokoscWykresu);
        EXPECT_LE(e->Osoba.GetTop() + e->GetWysokosc(u), w.WysokoscWykresu);
    }
}

TEST_F(UkladWidokuTest, ColumnLayoutUsesTheGenerationWidths)
{
    TWidokChart& w = build(1, Jan, [](TWidok& v) { v.Ustawienia.OrientacjaGrafuDrzewa = 2; });
    UlozWidok(w);
    const TUstawiniaWidoku& u = w.Widok.Ustawienia;
    // Measured texts give every generation a column; boxes of one generation line up.
    const int kolumna0 = u.SzerokosciPokolen[TUstawiniaWidoku::LiczbaPokolen];
    EXPECT_GT(kolumna0, 100);
    for (const TElement& c : w.Korzen.Dzieci)
        EXPECT_EQ(c.Osoba.GetLeft(), w.Korzen.Osoba.GetLeft() + kolumna0 + u.OdstepPokolenia);
    // Children follow each other down the column without overlapping.
    for (int i = 1; i < w.Korzen.Dzieci.size(); ++i)
        EXPECT_GE(w.Korzen.Dzieci[i].Osoba.GetTop(),
                  w.Korzen.Dzieci[i - 1].Osoba.GetTop() + w.Korzen.Dzieci[i - 1].GetWysokosc(u) + u.OdstepOsoby);
}

TEST_F(UkladWidokuTest, ZoomFitsTheChartBetweenOneAndTwoHundred)
{
    TWidokChart& w = small(5, false, 0);
    TUstawiniaWidoku& u = w.Widok.Ustawienia;
    w.SzerokoscWykresu = 100;
    w.WysokoscWykresu = 100;
    u.SzerokoscOkna = 300;
    u.WysokoscOkna = 300;
    struct Case
    {
        int okno;
        int requested;
        int expected;
    };
    // Fit 300 %: 0 gives 200; fit 80 %: 50 gives 80, 150 stays; fit 0: 0 gives 1.
    for (const Case& c : {Case{300, 0, 200}, Case{80, 50, 80}, Case{80, 150, 150}, Case{0, 0, 1}}) {
        u.SzerokoscOkna = c.okno;
        u.WysokoscOkna = c.okno;
        SetSkala(w, c.requested);
        EXPECT_EQ(u.Skala, c.expected) << c.okno << " " << c.requested;
    }
    EXPECT_FALSE(SetSkala(w, 0));
}

TEST_F(UkladWidokuTest, TitleBlockWidensTheChartAndMovesTheBoxes)
{
    TWidokChart& w = build(1);
    UlozWidok(w);
    const int szer = w.SzerokoscWykresu;
    const int x = w.Korzen.Osoba.GetLeft();
    w.Widok.Ustawienia.MetrykaPokaz = true;
    w.Widok.Ustawienia.Metryka.PW = 5.0;
    UstalRozmiar(w);
    const int pw = static_cast<int>(5.0 * 10 / 25.4 * 72);
    EXPECT_EQ(pw, 141);
    EXPECT_EQ(w.SzerokoscWykresu, szer + pw);
    EXPECT_EQ(w.Korzen.Osoba.GetLeft(), x + pw);
}

TEST_F(UkladWidokuTest, ConnectorGroupsCollectTheirPoints)
{
    TWidokLinesToParents g;
    DodajPunktGrupy(g, 50, -1, false, true);
    EXPECT_TRUE(g.empty());
    DodajPunktGrupy(g, 50, 7, true, true);
    EXPECT_TRUE(g.empty());
    DodajPunktGrupy(g, 50, 7, false, true);
    DodajPunktGrupy(g, 10, 7, true, false);
    DodajPunktGrupy(g, 90, 8, false, false);
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].smallest, 10);
    EXPECT_EQ(g[0].largest, 50);
    EXPECT_EQ(g[0].points.size(), 2u);
    EXPECT_FALSE(g[0].points[1].side);
}
