// Building the element tree: every view type, branch options, generation
// limits, repeats, numbering, hidden branches, and the bounds of cycles and
// very deep data.

#include "ChartTestSupport.h"

#include "foundation/UstawieniaGlobalne.h"

using namespace orma::test;

namespace {

const QString kDescendants = lines({
    "P 1 Jan",
    "  U 1*a Anna",
    "  U 1*b N.N.",
    "  U 1*c Irena",
    "  P 1.1 Karol",
    "    U 1.1*a Ola",
    "    P 1.1.1 Filip",
    "      U 1.1.1*a Iga",
    "      P 1.1.1.1 Hubert",
    "  P 1.2 Lena [adopted]",
    "  P 1.3 Olek [doubtful]",
    "  P 1.4 Basia",
    "  P 1.5 Olek [repeated]",
});

const QString kAncestors = lines({
    "  C 2/3 Piotr + Maria",
    "    C 4/5 Adam + Zofia",
    "    C 6/7 Stefan + Helena",
});

} // namespace

class BudujWidokTest : public ChartTest
{
};

TEST_F(BudujWidokTest, ViewTypes)
{
    struct Case
    {
        const char* name;
        int tryb;
        QString expected;
    };
    const Case cases[] = {
        {"descendants", 1, kDescendants},
        {"ancestors", 2, QStringLiteral("P 1 Jan\n") + kAncestors},
        {"both", 3, kDescendants + QLatin1Char('\n') + kAncestors},
        {"fan", 4, QStringLiteral("P 1 Jan\n") + kAncestors},
        {"all-in-one", 5, QStringLiteral("P  Jan")},
    };
    for (const Case& c : cases) {
        const TWidokChart& w = build(c.tryb);
        EXPECT_EQ(dump(w), c.expected) << c.name;
        EXPECT_TRUE(w.Korzen.Narysowany) << c.name;
        EXPECT_EQ(w.Korzen.Rola, TElement::RolaKorzen) << c.name;
    }
}

TEST_F(BudujWidokTest, BothSidesWithSiblingsAndPartnersAncestors)
{
    const TWidokChart& w = build(3, Jan, [](TWidok& v) {
        v.Ustawienia.RodzOsoby = 1;
        v.Ustawienia.RodzWsp = 1;
        v.Ustawienia.TrybDolaczWspl = 1;
    });
    EXPECT_EQ(dump(w), kDescendants + QLatin1Char('\n') + kAncestors + QLatin1Char('\n') +
                           lines({
                               // Anna's father Józef is a son of Adam and Zofia, already drawn.
                               "  C 1*a:2/1*a:3 Józef + Teresa [spouse-line husband-parents=501]",
                               "P (2) Ewa",
                               "  U (2)*a Marek",
                               "  P (2).1 Zuzia",
                               "P (3) Tomasz",
                               "P (4) Kasia",
                               "P (5) Wanda",
                           }));
    // After his own siblings, before his wife's.
    EXPECT_EQ(w.PozycjaKorzenia, 109);
    EXPECT_EQ(w.Rodzenstwo[0].IdZwiazkuRodzicow, 503);
    EXPECT_EQ(w.Rodzenstwo[3].IdZwiazkuRodzicow, 507);
    EXPECT_EQ(w.Rodzenstwo[0].Pokolenie, 0);
    EXPECT_EQ(w.Korzen.Zwiazki[0].IdRodzicowPartnera, 507);
    EXPECT_EQ(w.Korzen.Zwiazki[2].IdRodzicowPartnera, -1);
    const TElement& jozef = w.Korzen.Rodzice[1];
    EXPECT_EQ(jozef.IdWspolmalzonka, 111);
    EXPECT_EQ(jozef.Para.NumerOjca, 2);
    EXPECT_EQ(jozef.Para.NumerMatki, 3);
}

TEST_F(BudujWidokTest, RootSlotAmongOwnSiblings)
{
    // Jan is the second of four children: he stands after Ewa.
    const TWidokChart& w = build(3, Jan, [](TWidok& v) { v.Ustawienia.RodzOsoby = 1; });
    ASSERT_EQ(w.Rodzenstwo.size(), 3);
    EXPECT_EQ(w.PozycjaKorzenia, 107);
    // The first child stands first.
    EXPECT_EQ(build(3, 107, [](TWidok& v) { v.Ustawienia.RodzOsoby = 1; }).PozycjaKorzenia, -1);
}

TEST_F(BudujWidokTest, BothSidesWithoutPartners)
{
    // No unions and no descendants for the root, but the siblings keep theirs.
    const TWidokChart& w = build(3, Jan, [](TWidok& v) {
        v.Ustawienia.PokazWspOsoby = 0;
        v.Ustawienia.RodzOsoby = 1;
    });
    EXPECT_EQ(dump(w), QStringLiteral("P 1 Jan\n") + kAncestors + QLatin1Char('\n') +
                           lines({"P (2) Ewa", "  U (2)*a Marek", "  P (2).1 Zuzia", "P (3) Tomasz", "P (4) Kasia"}));
    // Without their descendants.
    const TWidokChart& bez = build(3, Jan, [](TWidok& v) {
        v.Ustawienia.RodzOsoby = 1;
        v.Ustawienia.PokazPotomkiNaWidoku = 0;
    });
    EXPECT_TRUE(bez.Rodzenstwo[0].Zwiazki.empty());
    EXPECT_TRUE(bez.Rodzenstwo[0].Dzieci.empty());
}

TEST_F(BudujWidokTest, BranchOptions)
{
    struct Case
    {
        const char* name;
        std::function<void(TWidok&)> setup;
        QString expected;
    };
    const Case cases[] = {
        {"unknown spouses left out", [](TWidok& v) { v.Ustawienia.UkryjNN = 1; },
         lines({
             "P 1 Jan",
             "  U 1*a Anna",
             "  U 1*b Irena",
             "  P 1.1 Karol",
             "    U 1.1*a Ola",
             "    P 1.1.1 Filip",
             "      U 1.1.1*a Iga",
             "      P 1.1.1.1 Hubert",
             "  P 1.2 Lena [adopted]",
             "  P 1.3 Olek [doubtful]",
             "  P 1.4 Basia",
             "  P 1.5 Olek [repeated]",
         })},
        {"adoptions expanded", [](TWidok& v) { v.Ustawienia.RozwijajAdopcje = 1; },
         lines({
             "P 1 Jan",
             "  U 1*a Anna",
             "  U 1*b N.N.",
             "  U 1*c Irena",
             "  P 1.1 Karol",
             "    U 1.1*a Ola",
             "    P 1.1.1 Filip",
             "      U 1.1.1*a Iga",
             "      P 1.1.1.1 Hubert",
             "  P 1.2 Lena [adopted]",
             "    U 1.2*a Rafał",
             "    P 1.2.1 Tola",
             "  P 1.3 Olek [doubtful]",
             "  P 1.4 Basia",
             "  P 1.5 Olek [repeated]",
         })},
        {"two descendant levels", [](TWidok& v) { v.MaxPotomkow = 2; },
         lines({
             "P 1 Jan",
             "  U 1*a Anna",
             "  U 1*b N.N.",
             "  U 1*c Irena",
             "  P 1.1 Karol",
             "    U 1.1*a Ola",
             "  P 1.2 Lena [adopted]",
             "  P 1.3 Olek [doubtful]",
             "  P 1.4 Basia",
             "  P 1.5 Olek [repeated]",
         })},
        {"root level only", [](TWidok& v) { v.MaxPotomkow = 1; },
         lines({"P 1 Jan", "  U 1*a Anna", "  U 1*b N.N.", "  U 1*c Irena"})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dump(build(1, Jan, c.setup)), c.expected) << c.name;
}

TEST_F(BudujWidokTest, AncestorLimits)
{
    EXPECT_EQ(dump(build(2, Jan, [](TWidok& v) { v.MaxPrzodkow = 1; })), lines({"P 1 Jan", "  C 2/3 Piotr + Maria"}));
    EXPECT_EQ(dump(build(2, Jan, [](TWidok& v) { v.MaxPrzodkow = 2; })), QStringLiteral("P 1 Jan\n") + kAncestors);
    EXPECT_EQ(dump(build(2, 123, [](TWidok& v) { v.MaxPrzodkow = 2; })),
              lines({"P 1 Hubert", "  C 2/3 Filip + Iga", "    C 4/5 Karol + Ola"}));
}

TEST_F(BudujWidokTest, BuildMembers)
{
    const TWidokChart& w = build(3);
    const TElement& karol = w.Korzen.Dzieci[0];
    EXPECT_EQ(karol.Rola, TElement::RolaPotomek);
    EXPECT_EQ(karol.Strona, TElement::StronaPotomkow);
    EXPECT_EQ(karol.Pokolenie, 1);
    EXPECT_EQ(karol.IdZwiazkuRodzicow, 504);
    EXPECT_EQ(karol.IndeksZwiazku, 0);
    EXPECT_EQ(karol.IndeksDziecka, 0);
    EXPECT_EQ(karol.Rodzic, &w.Korzen);
    EXPECT_EQ(karol.Dzieci[0].Rodzic, &karol);
    const TElement& basia = w.Korzen.Dzieci[3];
    EXPECT_EQ(basia.IndeksZwiazku, 1);
    EXPECT_EQ(w.Korzen.Dzieci[4].IndeksZwiazku, 2);

    const TElement& rodzice = w.Korzen.Rodzice[0];
    EXPECT_TRUE(rodzice.IsZwiazek());
    EXPECT_EQ(rodzice.Rola, TElement::RolaPrzodek);
    EXPECT_EQ(rodzice.Strona, TElement::StronaPrzodkow);
    EXPECT_EQ(rodzice.Pokolenie, 1);
    EXPECT_EQ(rodzice.IdDziecka, Jan);
    EXPECT_EQ(rodzice.Para.IdPartnera, 103);
    EXPECT_EQ(rodzice.Para.IdDrugi, 106);
    EXPECT_EQ(rodzice.Para.Zwiazek, baza.FindZwiazek(503));
    EXPECT_EQ(rodzice.Rodzic, &w.Korzen);
    EXPECT_EQ(rodzice.Rodzice[1].Pokolenie, 2);
    EXPECT_EQ(w.NajglebszePokolenieD, 4);
    EXPECT_EQ(w.NajglebszePokolenieP, 2);
    EXPECT_EQ(w.ZwiazkiPokolen, (std::vector<int>{3, 1, 1, 0}));
    EXPECT_EQ(w.Korzen.Zwiazki[1].Obiekt.IdZwiazku, 505);
    EXPECT_EQ(w.Korzen.Zwiazki[2].Indeks, 2);
    EXPECT_TRUE(m_context.UmieszczoneZwiazki.count(503));

    // The last generation the limit allows keeps no parent element.
    const TWidokChart& w2 = build(2, Jan, [](TWidok& v) { v.MaxPrzodkow = 1; });
    EXPECT_EQ(w2.Korzen.Rodzice[0].Rodzic, nullptr);
}

TEST_F(BudujWidokTest, RepeatedUnionOfTwoPartners)
{
    // Karol and his cousin Zuzia marry; both are grandchildren of Piotr. In
    // Piotr's descendants the union comes first under Ewa's daughter Zuzia
    // with its child, then again under Jan's son Karol, without it.
    family(520, 112, 125, {128});
    person(128, 1, "Kuba", "Kowalski", "", 2003);
    const TWidokChart& w = build(1, 103);
    EXPECT_EQ(w.Widok.Ustawienia.FindPowtorzonyZwiazek(520), 1);
    const QString d = dump(w);
    EXPECT_EQ(d.count(QStringLiteral(" Kuba")), 1) << d.toStdString();
}

TEST_F(BudujWidokTest, MissingRootAndMissingRecords)
{
    const TWidokChart& brak = build(3, 9999);
    EXPECT_EQ(dump(brak), QStringLiteral("P 1 N.N."));
    EXPECT_EQ(brak.NajglebszePokolenieD, 0);
    // A child without a person record still gets an element, not expanded.
    family(530, 124, -1, {8888});
    EXPECT_EQ(dump(build(1, 124)),
              lines({"P 1 Marek", "  U 1*a Ewa", "  U 1*b N.N.", "  P 1.1 Zuzia", "  P 1.2 N.N."}));
    // A union id naming no union is skipped.
    baza.FindOsoba(124)->Zwiazki.append(7777);
    EXPECT_EQ(build(1, 124).Korzen.Zwiazki.size(), 2u);
}

TEST_F(BudujWidokTest, TwelveChildrenAreLettered)
{
    person(900, 1, "Ojciec", "Nowak", "", 1900);
    TRodzina* z = family(950, 900, -1, {});
    for (int i = 1; i <= 12; ++i) {
        person(900 + i, 1, "Syn", "Nowak", "", 1920 + i);
        auto* d = new TDziecko;
        d->IdOsoby = 900 + i;
        z->AddDziecko(d);
    }
    const auto numbers = [this] {
        QStringList n;
        for (const TElement& d : build(1, 900).Korzen.Dzieci)
            n << d.Osoba.Numer;
        return n.join(QLatin1Char(' '));
    };
    EXPECT_EQ(numbers(), QStringLiteral("1.1 1.2 1.3 1.4 1.5 1.6 1.7 1.8 1.9 1.A 1.B 1.C"));
    UstawieniaGlobalne::NumeracjaPrzodkowArabska = true;
    EXPECT_EQ(numbers(), QStringLiteral("1.1 1.2 1.3 1.4 1.5 1.6 1.7 1.8 1.9 1.10 1.11 1.12"));
}

TEST_F(BudujWidokTest, HiddenBranches)
{
    TWidokChart& w = build(1);
    w.Widok.Ukryte = QStringLiteral(",112,505,");
    w.ApplyUkryte(nullptr, true);
    EXPECT_EQ(dump(w), lines({
                           "P 1 Jan",
                           "  U 1*a Anna",
                           "  U 1*b N.N. [hidden]",
                           "  U 1*c Irena",
                           "  P 1.1 Karol [hidden]",
                           "    U 1.1*a Ola [hidden]",
                           "    P 1.1.1 Filip [hidden]",
                           "      U 1.1.1*a Iga [hidden]",
                           "      P 1.1.1.1 Hubert [hidden]",
                           "  P 1.2 Lena [adopted]",
                           "  P 1.3 Olek [doubtful]",
                           "  P 1.4 Basia",
                           "  P 1.5 Olek [repeated]",
                       }));
    QString zebrane;
    w.CollectUkryte(nullptr, zebrane);
    EXPECT_EQ(zebrane, QStringLiteral(",505,112"));

    // Whole ids only: ",11," hides neither 110 nor 111 nor 112.
    w.Widok.Ukryte = QStringLiteral(",11,");
    w.ApplyUkryte(nullptr, true);
    EXPECT_EQ(dump(w), kDescendants);

    // A hidden root still has its ancestors visited.
    TWidokChart& a = build(2);
    a.Widok.Ukryte = QStringLiteral(",110,");
    a.ApplyUkryte(nullptr, true);
    zebrane.clear();
    a.CollectUkryte(nullptr, zebrane);
    EXPECT_EQ(zebrane, QStringLiteral(",110,503"));
}

TEST_F(BudujWidokTest, SelectionAndCoupleSearch)
{
    TWidokChart& w = build(3);
    TElement* stefan = w.FindZwiazekElement(nullptr, 502, true, true);
    ASSERT_NE(stefan, nullptr);
    EXPECT_EQ(stefan->Para.IdPartnera, 104);
    EXPECT_EQ(w.FindZwiazekElement(nullptr, 502, false, true), nullptr);
    EXPECT_EQ(w.FindZwiazekElement(nullptr, -1, true, true), nullptr);
    EXPECT_EQ(w.FindZwiazekElement(nullptr, 504, true, true), nullptr); // descendant side: not searched

    w.Korzen.Zaznaczony = true;
    w.SelectElement(nullptr, stefan, true);
    EXPECT_TRUE(stefan->Zaznaczony);
    EXPECT_FALSE(w.Korzen.Zaznaczony);
    w.SelectElement(nullptr, &w.Korzen.Dzieci[0], true);
    EXPECT_FALSE(stefan->Zaznaczony);
    EXPECT_TRUE(w.Korzen.Dzieci[0].Zaznaczony);
}

TEST_F(BudujWidokTest, CopiedTreeKeepsItsLinks)
{
    const TWidokChart& w = build(3);
    const TWidokChart kopia = w;
    EXPECT_EQ(dump(kopia), dump(w));
    const TElement& karol = kopia.Korzen.Dzieci[0];
    EXPECT_EQ(karol.Rodzic, &kopia.Korzen);
    EXPECT_EQ(karol.Dzieci[0].Rodzic, &karol);
    EXPECT_EQ(kopia.Korzen.Rodzice[0].Rodzice[0].Rodzic, &kopia.Korzen.Rodzice[0]);
}

TEST_F(BudujWidokTest, CollectedAncestorsForKinship)
{
    m_context.TrybZbierania = ChartBuildContext::ZbierajPierwsza;
    m_context.Zbieraj = true;
    build(2);
    EXPECT_EQ(m_context.Przodkowie1.size(), 6);
    EXPECT_TRUE(CzyOsobaZebrana(m_context, 105));
    EXPECT_FALSE(CzyOsobaZebrana(m_context, Jan));
    m_context.TrybZbierania = ChartBuildContext::ZbierajReset;
    build(2);
    EXPECT_FALSE(m_context.Zbieraj);
    EXPECT_TRUE(m_context.Przodkowie1.isEmpty());
}

// ---- cycles and depth ---------------------------------------------------------------------

class BudujWidokBoundsTest : public ChartTest
{
protected:
    // A person among their own ancestors: A (1000) is the child of B (1001)
    // and C (1002); B is the child of A and X (1003); C the child of A and Y
    // (1004). Every path up returns to A's parents.
    void makeCycle()
    {
        for (int id : {1000, 1001, 1002, 1003, 1004})
            person(id, id == 1002 || id == 1004 ? 0 : 1, "Cykl", "Nowak", "", 0);
        family(1100, 1001, 1002, {1000});
        family(1101, 1000, 1003, {1001});
        family(1102, 1000, 1004, {1002});
    }
};

TEST_F(BudujWidokBoundsTest, CycleOfAncestorsEnds)
{
    makeCycle();
    for (int powielaj : {0, 1}) {
        const TWidokChart& w = build(2, 1000, [powielaj](TWidok& v) { v.Ustawienia.PowielajZw = powielaj; });
        EXPECT_EQ(dump(w), lines({
                               "P 1 Cykl",
                               "  C 2/3 Cykl + Cykl",
                               "    C 4/5 Cykl + Cykl [husband-parents=1100]",
                               "    C 6/7 Cykl + Cykl [husband-parents=1100]",
                           }))
            << "PowielajZw " << powielaj;
        EXPECT_EQ(w.NajglebszePokolenieP, 2);
        EXPECT_EQ(m_context.GlebokoscPrzodkow, 0);
    }
}

TEST_F(BudujWidokBoundsTest, SharedAncestorsAreRepeatedOnlyWhenAsked)
{
    // Jan's wife Anna is his cousin: with PowielajZw her grandparents Adam and
    // Zofia are built again under her father; without it a link stands there.
    const auto partnerLine = [this](int powielaj) {
        const TWidokChart& w = build(3, Jan, [powielaj](TWidok& v) {
            v.Ustawienia.TrybDolaczWspl = 1;
            v.Ustawienia.PowielajZw = powielaj;
        });
        QStringList l;
        dumpElement(w.Korzen.Rodzice[1], 0, l);
        return l.join(QLatin1Char('\n'));
    };
    EXPECT_EQ(partnerLine(0), QStringLiteral("C 1*a:2/1*a:3 Józef + Teresa [spouse-line husband-parents=501]"));
    EXPECT_EQ(partnerLine(1),
              lines({"C 1*a:2/1*a:3 Józef + Teresa [spouse-line]", "  C 1*a:4/1*a:5 Adam + Zofia [spouse-line]"}));
}

TEST_F(BudujWidokBoundsTest, CycleOfDescendantsEnds)
{
    makeCycle();
    const TWidokChart& w = build(1, 1000);
    EXPECT_EQ(dump(w), lines({
                           "P 1 Cykl",
                           "  U 1*a Cykl",
                           "  U 1*b Cykl",
                           "  P 1.1 Cykl",
                           "    U 1.1*a Cykl",
                           "    P 1.1.1 Cykl [repeated]",
                           "  P 1.2 Cykl",
                           "    U 1.2*a Cykl",
                       }));
    EXPECT_EQ(m_context.GlebokoscPotomkow, 0);
}

TEST_F(BudujWidokBoundsTest, DeepLinesStopAtTheLayoutDepth)
{
    // 150 generations, a son in each: descendants from the first, ancestors
    // of the last.
    constexpr int n = 150;
    for (int i = 0; i <= n; ++i)
        person(3000 + i, 1, "Syn", "Nowak", "", 0);
    for (int i = 0; i < n; ++i)
        family(4000 + i, 3000 + i, -1, {3000 + i + 1});

    const TWidokChart& d = build(1, 3000);
    EXPECT_EQ(d.NajglebszePokolenieD, TWidokChart::MaksPokolen + 1);
    int glebokosc = 0;
    for (const TElement* e = &d.Korzen; !e->Dzieci.empty(); e = &e->Dzieci[0])
        glebokosc = e->Dzieci[0].Pokolenie;
    EXPECT_EQ(glebokosc, TWidokChart::MaksPokolen);
    EXPECT_EQ(static_cast<int>(d.ZwiazkiPokolen.size()), TWidokChart::MaksPokolen + 1);

    const TWidokChart& a = build(2, 3000 + n);
    EXPECT_EQ(a.NajglebszePokolenieP, TWidokChart::MaksPokolen);
    const TElement* e = &a.Korzen;
    while (!e->Rodzice.empty())
        e = &e->Rodzice[0];
    EXPECT_EQ(e->Pokolenie, TWidokChart::MaksPokolen);
    // Ancestor numbers double with each generation: 2^98 in the text, no
    // integer to hold it.
    EXPECT_EQ(e->Osoba.Numer, QStringLiteral("316912650057057350374175801344"));
    EXPECT_EQ(e->Para.Obiekt.Numer, QStringLiteral("316912650057057350374175801345"));
    EXPECT_EQ(e->Para.NumerOjca, -1);
    EXPECT_EQ(a.Korzen.Rodzice[0].Rodzice[0].Para.NumerOjca, 4);
}
