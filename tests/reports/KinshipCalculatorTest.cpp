// The relationship calculator's logic: the relation found, the kinship
// words, and the report walk it shares with the kinship report.

#include <gtest/gtest.h>

#include "../model/ModelTestSupport.h"
#include "datafile/RaportWydruk.h"
#include "foundation/GenTeksty.h"
#include "reports/KalkulatorPokrewienstwa.h"
#include "reports/RaportyDanych.h"
#include "reports/ReportCanvas.h"

namespace {

class Kalkulator : public orma::test::ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // Grandparents 1 and 2; their sons 3 and 4; 3 with 5 has 7 and 8, with
        // 10 the half-brother 11; 4 with 6 has 9. 12 has parents 13 and 14 of
        // another family.
        const int plcie[] = {1, 0, 1, 1, 0, 0, 1, 0, 0, 0, 1, 1, 1, 0};
        for (int i = 1; i <= 14; ++i)
            osoba(i, [&](TDaneOsoby& o) {
                o.ImiePierwsze = QStringLiteral("P%1").arg(i);
                o.Plec = plcie[i - 1];
            });
        dzieci(zwiazek(101, 1, 2), {3, 4});
        dzieci(zwiazek(102, 3, 5), {7, 8});
        dzieci(zwiazek(103, 4, 6), {9});
        dzieci(zwiazek(104, 3, 10), {11});
        dzieci(zwiazek(105, 13, 14), {12});
    }
    void dzieci(TRodzina* z, std::initializer_list<int> ids)
    {
        for (const int id : ids) {
            auto* d = new TDziecko;
            d->IdOsoby = id;
            z->AddDziecko(d);
        }
    }
    WynikPokrewienstwa oblicz(int a, int b, ReportCanvas* canvas = nullptr)
    {
        return ObliczPokrewienstwo(baza, a, b, QStringLiteral("A"), QStringLiteral("B"), baza.FindOsoba(a)->Plec,
                                   baza.FindOsoba(b)->Plec, canvas, false);
    }
};

} // namespace

TEST(KinshipWords, ByGenerationAndSex)
{
    const struct
    {
        bool ascending;
        int generations;
        int sex;
        const char* word;
    } cases[] = {
        {true, 0, 1, ""},          {true, 1, 0, "matka"},         {true, 2, 1, "dziadek"},
        {true, 3, 0, "prababcia"}, {true, 4, 1, "pra(2)dziadek"}, {true, 7, 0, "pra(5)babcia"},
        {false, 1, 0, "córka"},    {false, 2, 1, "wnuk"},         {false, 5, 0, "pra(3)wnuczka"},
        {true, 1, 2, "ojciec"},    {false, 3, 2, "prawnuk"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kinshipName(c.ascending, c.generations, c.sex), QString::fromUtf8(c.word))
            << c.ascending << ' ' << c.generations << ' ' << c.sex;
    EXPECT_EQ(LiniaWyniku(QStringLiteral("Dla  X    to ojciec.")), QStringLiteral("Dla X to ojciec."));
}

TEST_F(Kalkulator, OutcomesWithoutSearch)
{
    EXPECT_EQ(oblicz(7, 7).wynik, GetTekst(251));
    EXPECT_EQ(oblicz(7, 8).wynik, GetTekst(254));
    EXPECT_EQ(oblicz(5, 6).wynik, GetTekst(253));
    const WynikPokrewienstwa obce = oblicz(7, 12);
    EXPECT_EQ(obce.wynik, GetTekst(255));
    EXPECT_FALSE(obce.raport);
    const WynikPokrewienstwa para = oblicz(3, 5); // married, no common ancestor
    EXPECT_EQ(para.wynik, GetTekst(252));
    EXPECT_TRUE(para.opis.isEmpty());
}

TEST_F(Kalkulator, CommonAncestorsAndDirectLines)
{
    const WynikPokrewienstwa kuzyni = oblicz(7, 9);
    EXPECT_EQ(kuzyni.wynik, GetTekst(633));
    EXPECT_EQ(kuzyni.idPrzodka, 1); // the husband before the wife
    EXPECT_EQ(kuzyni.opis, (QStringList{QStringLiteral("Pokrewieństwo 4 stopnia."),
                                        QStringLiteral("Wspólny przodek to ") + kuzyni.nazwaPrzodka,
                                        QStringLiteral("Dla A to dziadek."), QStringLiteral("Dla B to dziadek."),
                                        QStringLiteral("A to wnuk."), QStringLiteral("B to wnuczka.")}));

    const WynikPokrewienstwa polrodzenstwo = oblicz(7, 11);
    EXPECT_EQ(polrodzenstwo.idPrzodka, 3);
    EXPECT_EQ(polrodzenstwo.opis.value(0), QStringLiteral("Pokrewieństwo 2 stopnia."));
    EXPECT_EQ(polrodzenstwo.opis.mid(2),
              (QStringList{QStringLiteral("Dla A to ojciec."), QStringLiteral("Dla B to ojciec."),
                           QStringLiteral("A to syn."), QStringLiteral("B to syn.")}));

    const WynikPokrewienstwa rodzic = oblicz(8, 3);
    EXPECT_EQ(rodzic.wynik, GetTekst(204));
    EXPECT_EQ(rodzic.opis, (QStringList{QStringLiteral("Pokrewieństwo 1 stopnia."), QStringLiteral("A to córka."),
                                        QStringLiteral("B to ojciec.")}));
    EXPECT_EQ(oblicz(2, 9).wynik, GetTekst(203));

    // Married cousins: both texts, and the kinship lines.
    zwiazek(106, 7, 9);
    const WynikPokrewienstwa malzonkowie = oblicz(7, 9);
    EXPECT_EQ(malzonkowie.wynik, GetTekst(252) + QLatin1Char(' ') + GetTekst(633));
    EXPECT_EQ(malzonkowie.opis.size(), 6);
}

// A person's parents are the first union in the database's order that lists
// the person other than as adopted, whichever question of the computation
// asks (the two persons' own, the ancestor charts', the report walk's).
TEST_F(Kalkulator, ParentsAreTheFirstUnionThatListsTheChildNotAdopted)
{
    // 12, the child of 13 and 14, is adopted by 1 and 2: no kinship with 7.
    auto* adopcja = new TDziecko;
    adopcja->IdOsoby = 12;
    adopcja->Adopcja = 1;
    baza.FindZwiazek(101)->AddDziecko(adopcja);
    EXPECT_EQ(oblicz(7, 12).wynik, GetTekst(255));
    EXPECT_EQ(oblicz(1, 12).wynik, GetTekst(255));

    // 15, a child of 13 and 14 listed also by 4 and 6, whose union comes
    // first: a grandchild of 1, a cousin of 7 and a brother of 9.
    osoba(15, [](TDaneOsoby& o) { o.Plec = 1; });
    dzieci(baza.FindZwiazek(105), {15});
    dzieci(baza.FindZwiazek(103), {15});
    const WynikPokrewienstwa kuzyni = oblicz(7, 15);
    EXPECT_EQ(kuzyni.wynik, GetTekst(633));
    EXPECT_EQ(kuzyni.idPrzodka, 1);
    EXPECT_EQ(kuzyni.g1 + kuzyni.g2, 4);
    EXPECT_EQ(oblicz(9, 15).wynik, GetTekst(254));
    EXPECT_EQ(oblicz(12, 15).wynik, GetTekst(255));
    const WynikPokrewienstwa dziadek = oblicz(15, 1);
    EXPECT_EQ(dziadek.wynik, GetTekst(204));
    EXPECT_EQ(dziadek.g1 + dziadek.g2, 2);
}

TEST_F(Kalkulator, LongLinesAndPedigreeCollapse)
{
    // A line of seven generations below the woman 20.
    osoba(20, [](TDaneOsoby& o) { o.Plec = 0; });
    for (int i = 21; i <= 27; ++i) {
        osoba(i, [](TDaneOsoby& o) { o.Plec = 1; });
        dzieci(zwiazek(200 + i, -1, i - 1), {i});
    }
    const WynikPokrewienstwa linia = oblicz(27, 20);
    EXPECT_EQ(linia.opis, (QStringList{QStringLiteral("Pokrewieństwo 7 stopnia."), QStringLiteral("A to pra(5)wnuk."),
                                       QStringLiteral("B to pra(5)babcia.")}));

    // 30 and 31 are the children of cousins 7 and 9 (a union) and of 8 and
    // 12: the father's line reaches 1 at generation 3, and 30's second
    // parent line as well; the first line found wins.
    osoba(30, [](TDaneOsoby& o) { o.Plec = 1; });
    osoba(31, [](TDaneOsoby& o) { o.Plec = 0; });
    dzieci(zwiazek(300, 7, 9), {30});
    dzieci(zwiazek(301, 12, 8), {31});
    const PrzodkowieDwochOsob p = ZbierzPrzodkow(baza, 30, 31);
    int g = 0;
    EXPECT_EQ(WspolnyPrzodek(p.lista1, p.lista2, &g), 3); // 3 is a grandfather of both
    EXPECT_EQ(g, 2);
    // 1 appears once in 30's list although two lines reach him.
    int razy = 0;
    for (const auto& [id, gen] : p.lista1)
        razy += id == 1;
    EXPECT_EQ(razy, 1);
}

TEST_F(Kalkulator, WalkMatchesTheReport)
{
    zwiazek(106, 7, 9);
    dzieci(zwiazek(107, 11, 9), {8}); // a second listing of 8 lower down
    const std::pair<int, int> pary[] = {{7, 9}, {7, 11}, {8, 3}, {8, 9}, {11, 9}, {2, 8}};
    for (const auto& [a, b] : pary) {
        const WynikPokrewienstwa bez = oblicz(a, b);
        ReportCanvas canvas;
        const WynikPokrewienstwa z = oblicz(a, b, &canvas);
        EXPECT_EQ(bez.g1, z.g1) << a << '/' << b;
        EXPECT_EQ(bez.g2, z.g2) << a << '/' << b;
        EXPECT_EQ(bez.opis, z.opis);
        EXPECT_FALSE(canvas.RVR->blocks.empty());
    }
}

// The report composes its names in its own format; the program's person
// description (which the lists show) is the same after the calculator.
TEST_F(Kalkulator, TheProgramsDescriptionFormatComesBackAfterTheReport)
{
    const KV_OpisOsoby przed = OpisOsobyRaportu;
    KV_OpisOsoby programu;
    programu.InitByType(3); // surname first
    OpisOsobyRaportu = programu;
    ReportCanvas canvas;
    oblicz(7, 9, &canvas);
    EXPECT_FALSE(canvas.RVR->blocks.empty());
    EXPECT_TRUE(OpisOsobyRaportu.surnameFirst);
    EXPECT_FALSE(OpisOsobyRaportu.maidenName);
    EXPECT_EQ(OpisOsobyRaportu.name, programu.name);
    OpisOsobyRaportu = przed;
}

TEST_F(Kalkulator, ShortReportFollowsOnlyTheTwoLines)
{
    ReportCanvas canvas;
    ObliczPokrewienstwo(baza, 7, 9, QStringLiteral("A"), QStringLiteral("B"), 1, 0, &canvas, true);
    QStringList t;
    for (const ReportBlock& b : canvas.RVR->blocks)
        t << b.plainText();
    const QString all = t.join(QLatin1Char('|'));
    EXPECT_TRUE(all.contains(QStringLiteral("P7"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("P9")));
    EXPECT_FALSE(all.contains(QStringLiteral("P8"))); // 7's sister is on neither line
    EXPECT_FALSE(all.contains(QStringLiteral("+")));  // no partners
}

TEST_F(Kalkulator, AncestorWithoutARecordGivesAnEmptyReport)
{
    // 40 and 41 are children of two unions whose husband 99 has no record.
    osoba(40, [](TDaneOsoby& o) { o.Plec = 1; });
    osoba(41, [](TDaneOsoby& o) { o.Plec = 0; });
    dzieci(zwiazek(400, 99, 5), {40});
    dzieci(zwiazek(401, 99, 6), {41});
    ReportCanvas canvas;
    const WynikPokrewienstwa w = oblicz(40, 41, &canvas);
    EXPECT_EQ(w.idPrzodka, 99);
    EXPECT_EQ(w.nazwaPrzodka, GetTekst(202));
    EXPECT_TRUE(canvas.RVR->blocks.empty());
    EXPECT_EQ(w.opis.value(0), QStringLiteral("Pokrewieństwo 2 stopnia.")); // the ancestor lists' generations
    EXPECT_EQ(w.opis.value(2), QStringLiteral("Dla A to matka."));          // a missing record counts as female
}
