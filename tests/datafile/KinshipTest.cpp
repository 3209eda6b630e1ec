// The collateral line of the kinship report.

#include "../model/ModelTestSupport.h"

#include "datafile/Pokrewienstwo.h"

using namespace orma::test;

namespace Z = ZakresPokrewienstwa;

class KinshipTest : public ModelTest
{
protected:
    // A person named by its id ("P12"), so lines read back as ids.
    TDaneOsoby* p(int id)
    {
        return osoba(id, [id](TDaneOsoby& o) { o.ImiePierwsze = QStringLiteral("P%1").arg(id); });
    }
    TRodzina* family(int id, int maz, int zona, std::initializer_list<int> dzieci, int adopted = -1)
    {
        return zwiazek(id, maz, zona, [&](TRodzina& z) {
            for (const int d : dzieci) {
                auto* e = new TDziecko;
                e->IdOsoby = d;
                e->Adopcja = d == adopted ? 1 : 0;
                z.AddDziecko(e);
            }
        });
    }
    QStringList build(int proband, unsigned zakres, QString* wst = nullptr, QString* zst = nullptr)
    {
        KV_OpisOsoby opis;
        opis.InitByType(3); // "naz. imię" without dates: the first name alone here
        QList<KinshipLine> lines;
        QString a, b;
        BuildPokrewienstwo(baza, proband, zakres, opis, lines, a, b);
        if (wst)
            *wst = a;
        if (zst)
            *zst = b;
        QStringList out;
        for (const KinshipLine& l : lines)
            out.append(l.heading ? QStringLiteral("# ") + l.text : l.text.trimmed());
        return out;
    }

    static constexpr unsigned kAll =
        Z::LiniaBoczna | Z::Rodzenstwo | Z::RodzenstwoPrzyrodnie | Z::KrewniIII | Z::KrewniIV;
};

TEST_F(KinshipTest, AllGroupsOfAFamily)
{
    // Grandparents: 1 x 2 (father's parents, children 5 = father, 6 = uncle, 7 = aunt);
    //               3 x 4 (mother's parents, children 8 = mother, 9 = aunt).
    // Great-grandparents: 30 x 31 -> 1 and 32 (grand-uncle); 33 x -1 -> 4 and 34.
    // Parents 5 x 8 -> 10 (proband), 11 (sibling), 12 (adopted sibling).
    // 5 x 13 -> 14 (half-sibling). 11 x 15 -> 16 (nephew). 14 x 17 -> 18 (nephew).
    // 16 x 19 -> 20 (grand-nephew). 6 x 21 -> 22 (cousin). 9 x -1 -> 23 (cousin).
    for (const int id :
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 30, 31, 32, 33, 34})
        p(id);
    family(201, 30, 31, {1, 32});
    family(202, 33, -1, {4, 34});
    family(101, 1, 2, {5, 6, 7});
    family(102, 3, 4, {8, 9});
    family(103, 5, 8, {10, 11, 12}, 12);
    family(104, 5, 13, {14});
    family(105, 11, 15, {16});
    family(106, 14, 17, {18});
    family(107, 16, 19, {20});
    family(108, 6, 21, {22});
    family(109, 9, -1, {23});

    EXPECT_EQ(build(10, kAll),
              (QStringList{"# Rodzeństwo", "P11", "P12", "# Rodzeństwo przyrodnie", "P14", "# Krewni III stopnia", "P6",
                           "P7", "P9", "P16", "P18", "# Krewni IV stopnia", "P22", "P23", "P20", "P32", "P34"}));
    // Only some groups.
    EXPECT_EQ(build(10, Z::LiniaBoczna | Z::RodzenstwoPrzyrodnie), (QStringList{"# Rodzeństwo przyrodnie", "P14"}));
}

TEST_F(KinshipTest, SelectionAndMarkers)
{
    p(1);
    p(2);
    p(3);
    family(101, 1, -1, {2, 3});
    struct Case
    {
        unsigned zakres;
        bool wst;
        bool zst;
        int lines;
    };
    const Case cases[] = {
        {Z::LiniaProsta | Z::LiniaWstepna, true, false, 0},
        {Z::LiniaProsta | Z::LiniaZstepna, false, true, 0},
        {Z::LiniaWstepna | Z::LiniaZstepna, false, false, 0}, // straight line not chosen
        {Z::Rodzenstwo | Z::KrewniIV, false, false, 0},       // collateral line not chosen
        {Z::LiniaBoczna, false, false, 0},
        {Z::LiniaBoczna | Z::Rodzenstwo, false, false, 2},
        {0xFF, true, true, 5},
    };
    for (const Case& c : cases) {
        QString wst, zst;
        const QStringList lines = build(2, c.zakres, &wst, &zst);
        EXPECT_EQ(!wst.isEmpty(), c.wst) << c.zakres;
        EXPECT_EQ(!zst.isEmpty(), c.zst) << c.zakres;
        EXPECT_EQ(lines.size(), c.lines) << c.zakres;
    }
}

TEST_F(KinshipTest, NoParentsUnionGivesTheHeadingsOnly)
{
    p(1);
    p(2);
    family(101, 1, -1, {2}, 2); // 2 is only adopted: no parents' union
    const QStringList headings{"# Rodzeństwo", "# Rodzeństwo przyrodnie", "# Krewni III stopnia",
                               "# Krewni IV stopnia"};
    EXPECT_EQ(build(1, kAll), headings);
    EXPECT_EQ(build(2, kAll), headings);
    EXPECT_EQ(build(-1, kAll), headings);

    // The list is appended to, not cleared.
    QList<KinshipLine> lines{{QStringLiteral("before"), false}};
    QString a, b;
    BuildPokrewienstwo(baza, 1, Z::LiniaBoczna | Z::Rodzenstwo, KV_OpisOsoby(), lines, a, b);
    EXPECT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.first().text, QStringLiteral("before"));
}

TEST_F(KinshipTest, HalfSiblingsAndRepeats)
{
    // 1 x 2 -> 10; 1 x 3 -> 11 (same father); 4 x 2 -> 12 (same mother);
    // 1 x 2 again -> 13 and 10 (second union of the couple: half-siblings,
    // the proband among them); 99 names nobody.
    for (const int id : {1, 2, 3, 4, 10, 11, 12, 13})
        p(id);
    family(101, 1, 2, {10, 99});
    family(102, 1, 3, {11});
    family(103, 4, 2, {12});
    family(104, 1, 2, {13, 10});
    EXPECT_EQ(build(10, Z::LiniaBoczna | Z::Rodzenstwo | Z::RodzenstwoPrzyrodnie),
              (QStringList{"# Rodzeństwo", "# Rodzeństwo przyrodnie", "P11", "P12", "P13", "P10"}));
}
