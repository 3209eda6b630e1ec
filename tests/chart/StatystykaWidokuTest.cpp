// View statistics, the summary list, the title-page placeholders and the
// box styles of the parameter set.

#include "ChartTestSupport.h"
#include "InterfaceLanguage.h"

#include "chart/StatystykaWidoku.h"
#include "foundation/UstawieniaGlobalne.h"
#include "foundation/Utilities.h"

using namespace orma::test;

namespace {

// One token per generation, Numer:women/men/unknown, joined by spaces, so that an expected list
// fits in one literal. A list without generations gives an empty string, which is how the tests
// state that a view has no ancestors or no descendants.
QString generations(const std::vector<PokolenieStatystyki>& lista)
{
    QStringList out;
    for (const PokolenieStatystyki& p : lista)
        out << QStringLiteral("%1:%2/%3/%4").arg(p.Numer).arg(p.Kobiety).arg(p.Mezczyzni).arg(p.Nieznani);
    return out.join(QLatin1Char(' '));
}

// The counts as one line: women men N.N. living picture unions relatives
// in-laws others ancestors descendants.
QString counts(const WidokStatystyka& s)
{
    // Each arg call fills the lowest-numbered marker left, so the order of the calls must follow
    // the numbers. %10 and %11 are read as two-digit markers, not as %1 followed by a digit.
    return QStringLiteral("k%1 m%2 nn%3 z%4 f%5 u%6 kr%7 pw%8 ob%9 pr%10 po%11")
        .arg(s.Kobiety)
        .arg(s.Mezczyzni)
        .arg(s.OsobyNN)
        .arg(s.Zyjacy)
        .arg(s.ZeZdjeciem)
        .arg(s.Zwiazki)
        .arg(s.Krewni)
        .arg(s.Powinowaci)
        .arg(s.Obcy)
        .arg(s.Przodkowie)
        .arg(s.Potomkowie);
}

} // namespace

class StatystykaWidokuTest : public ChartTest
{
protected:
    // Brings a chart to the state in which its statistics can be read: build, descriptions, hidden
    // branches, counting. The hidden list has to be applied before ComputeStatystyka, or the
    // visible count would still include the hidden branch. The reference returned lets a test
    // change the chart and count again.
    TWidokChart& counted(int tryb, const QString& ukryte = {}, const std::function<void(TWidok&)>& setup = {})
    {
        TWidokChart& w = build(tryb, Jan, setup);
        w.BuildOpisy();
        w.Widok.Ukryte = ukryte;
        w.ApplyUkryte(nullptr, true);
        w.ComputeStatystyka();
        return w;
    }
};

// Persons and entries are counted differently. In the first case 8 person boxes and 5 union
// entries make 13, but the N.N. entry is no person, so LiczbaOsob is 12, the 6 women and 6 men.
// The kinship groups do take it in: 8 relatives and 5 others make 13.
TEST_F(StatystykaWidokuTest, Counts)
{
    // Jan is in every view below, so giving him the only picture makes f1 the expected value in
    // each case, the one with a hidden branch included.
    baza.FindOsoba(Jan)->IdZdjecieDomyslne = 700;
    struct Case
    {
        const char* name;
        int tryb;
        QString ukryte;
        std::function<void(TWidok&)> setup;
        int all, visible;
        const char* counts;
        const char* descendants;
        const char* ancestors;
    };
    // The hidden list is written with a comma on both sides of the id. Hiding 112 removes Karol
    // himself too: generation 2 falls from 2/3/0 to 2/2/0, and generations 3 and 4 stay listed
    // with zeros. In the last case Jan is both ancestor and descendant but one relative: 7 + 8 - 1
    // = 14.
    const Case cases[] = {
        // Eight person boxes, five union entries of which one N.N.
        {"descendants",
         1,
         {},
         {},
         12,
         12,
         "k6 m6 nn1 z12 f1 u5 kr8 pw0 ob5 pr0 po8",
         "1:0/1/0 2:2/3/0 3:0/1/0 4:0/1/0",
         ""},
        // Karol's branch hidden: counted among all persons, not among the visible.
        {"hidden branch",
         1,
         ",112,",
         {},
         12,
         7,
         "k4 m3 nn1 z7 f1 u3 kr5 pw0 ob3 pr0 po5",
         "1:0/1/0 2:2/2/0 3:0/0/0 4:0/0/0",
         ""},
        {"ancestors", 2, {}, {}, 7, 7, "k3 m4 nn0 z2 f1 u3 kr7 pw0 ob0 pr7 po0", "", "1:0/1/0 2:1/1/0 3:2/2/0"},
        {"in-laws",
         3,
         {},
         [](TWidok& v) { v.Ustawienia.TrybDolaczWspl = 1; },
         20,
         20,
         "k10 m10 nn1 z15 f1 u9 kr14 pw2 ob5 pr7 po8",
         "1:0/1/0 2:2/3/0 3:0/1/0 4:0/1/0",
         "1:0/1/0 2:1/1/0 3:2/2/0"},
    };
    // Every case goes through the whole sequence again, and its name is attached to each check
    // because the line number of a failure is the same for all cases.
    for (const Case& c : cases) {
        const TWidokChart& w = counted(c.tryb, c.ukryte, c.setup);
        EXPECT_EQ(w.Widok.LiczbaOsob, c.all) << c.name;
        EXPECT_EQ(w.Widok.LiczbaOsobV, c.visible) << c.name;
        EXPECT_EQ(w.Widok.LiczbaOsobZ, 1) << c.name;
        EXPECT_EQ(counts(w.Statystyka), QString::fromUtf8(c.counts)) << c.name;
        EXPECT_EQ(generations(w.Statystyka.PotomkowiePokolenia), QString::fromUtf8(c.descendants)) << c.name;
        EXPECT_EQ(generations(w.Statystyka.PrzodkowiePokolenia), QString::fromUtf8(c.ancestors)) << c.name;
    }
}

// The chart is counted once with Jan before the person is taken away. The zeros therefore prove
// that ComputeStatystyka resets earlier results when there is nobody to count, rather than leaving
// the old 12 in place.
TEST_F(StatystykaWidokuTest, ViewWithoutPerson)
{
    TWidokChart& w = counted(1);
    w.Widok.cIdOsoby = -1;
    w.ComputeStatystyka();
    EXPECT_EQ(w.Widok.LiczbaOsob, 0);
    EXPECT_EQ(w.Widok.LiczbaOsobV, 0);
    EXPECT_EQ(counts(w.Statystyka), QStringLiteral("k0 m0 nn0 z0 f0 u0 kr0 pw0 ob0 pr0 po0"));
}

// Unlike in the box views, the N.N. persons here are part of LiczbaOsob: 1 woman + 1 man + 2 N.N.
// = 4. The kinship and generation figures stay at zero for this kind of view.
TEST_F(StatystykaWidokuTest, AllInOneCountsEveryPersonOfNeitherSexAsNN)
{
    // The graph's persons: a man, a woman, one of unknown sex and one of a
    // sex value the program does not name; the summary's N.N. row is all
    // persons less the men and the women.
    baza.FindOsoba(108)->Plec = 2;
    // A value outside the known sexes must not drop the person from the count or land among the
    // men or women.
    baza.FindOsoba(109)->Plec = 7;
    TWidokChart& w = build(5);
    // The graph is emptied first so that the total depends only on the four ids added next.
    w.Graf.Wyczysc();
    for (int id : {110, 111, 108, 109})
        w.Graf.DodajOsobe(baza.FindOsoba(id));
    w.ComputeStatystyka();
    EXPECT_EQ(w.Widok.LiczbaOsob, 4);
    EXPECT_EQ(counts(w.Statystyka), QStringLiteral("k1 m1 nn2 z4 f0 u0 kr0 pw0 ob0 pr0 po0"));
    QList<WierszPodsumowania> rows;
    PodsumowanieWidoku(w, rows, true);
    EXPECT_TRUE(rows.contains(WierszPodsumowania{QStringLiteral("L. osób N.N."), QStringLiteral("2")}));
}

// Checks captions, values and row order together; the expected rows read across the columns of the
// literal. The generation rows add up the sexes, so 2:1/1/0 becomes 2, and 1 + 2 + 4 gives the 7
// ancestors.
TEST_F(StatystykaWidokuTest, Summary)
{
    TWidokChart& w = counted(2);
    w.Widok.Nazwa = QStringLiteral("Przodkowie Jana");
    // A width of 720 is 25.4 cm at 72 units to the inch and is shown as 26cm, and 100 is about
    // 3.53 cm and is shown as 4cm. The summary rounds up to whole centimetres, where rounding to
    // the nearest would give 25 for the width.
    w.SzerokoscWykresu = 720;
    w.WysokoscWykresu = 100;
    // Different numbers down and across make a swap visible: the row reads 2x3, vertical pages
    // first.
    w.Widok.Ustawienia.LiczbaStronPionowo = 2;
    w.Widok.Ustawienia.LiczbaStronPoziomo = 3;
    // The list starts with a foreign row that must be gone afterwards, since PodsumowanieWidoku
    // replaces the contents and does not append.
    QList<WierszPodsumowania> rows{{"stary", "wiersz"}};
    PodsumowanieWidoku(w, rows, true);
    QStringList text;
    for (const auto& [caption, value] : rows)
        text << caption + QStringLiteral(" = ") + value;
    EXPECT_EQ(
        text.join(QLatin1Char('\n')),
        lines({
            "Nazwa = Przodkowie Jana",   "Typ drzewa = Przodków",   "Szerokość = 720 (26cm)", "Wysokość = 100 (4cm)",
            "Strony wydruku (A4) = 2x3", "Liczba osób = 7",         "L. widocznych = 7",      "L. pokoleń przodków = 3",
            "L. pokoleń potomków = 0",   "L. potomków = 0",         "L. przodków = 7",        "    -> pokolenie: 1 = 1",
            "    -> pokolenie: 2 = 2",   "    -> pokolenie: 3 = 4", "L. krewnych = 7",        "L. powinowatych = 0",
            "L. os. obcych = 0",         "L. związków = 3",         "L. kobiet = 3",          "L. mężczyzn = 4",
            "L. osób N.N. = 0",          "L. żyjących = 2",         "L. os. ze zdjęciem = 0",
        }));
}

TEST_F(StatystykaWidokuTest, SummaryInTheEnglishInterface)
{
    // The scope object must live until the end of the test, because the captions are produced
    // inside the calls below. If the translation did not load, ASSERT ends the test here instead
    // of letting every caption comparison fail.
    orma::test::EnglishInterfaceScope english;
    ASSERT_TRUE(english.moduleLoaded && english.translated);
    TWidokChart& w = counted(2);
    w.Widok.Nazwa = QStringLiteral("Przodkowie Jana");
    w.SzerokoscWykresu = 720;
    w.WysokoscWykresu = 100;
    QList<WierszPodsumowania> rows;
    PodsumowanieWidoku(w, rows, true);
    QStringList captions;
    // Only captions are compared, so the page counts need not be set and the figures may change
    // without touching this test.
    for (const auto& [caption, value] : rows)
        captions << caption;
    EXPECT_EQ(captions.join(QLatin1Char('\n')), lines({"Name",
                                                       "Tree type",
                                                       "Width",
                                                       "Height",
                                                       "Printout pages (A4)",
                                                       "Number of persons",
                                                       "Visible",
                                                       "Ancestor generations",
                                                       "Descendant generations",
                                                       "Descendants",
                                                       "Ancestors",
                                                       "    -> generation: 1",
                                                       "    -> generation: 2",
                                                       "    -> generation: 3",
                                                       "Relatives",
                                                       "In-laws",
                                                       "Unrelated persons",
                                                       "Unions",
                                                       "Women",
                                                       "Men",
                                                       "Persons N.N.",
                                                       "Living",
                                                       "Persons with a picture"}));
    // The All-In-One view's shorter summary too.
    w.Widok.Ustawienia.Tryb = 5;
    // Only the mode has changed and nothing is recounted, which is enough for captions. The
    // visible count, the generations and the kinship rows drop out, taking the list from 23 rows
    // to 12. Reusing rows checks again that old ones are cleared.
    PodsumowanieWidoku(w, rows, true);
    captions.clear();
    for (const auto& [caption, value] : rows)
        captions << caption;
    EXPECT_EQ(captions.join(QLatin1Char('\n')),
              lines({"Name", "Tree type", "Width", "Height", "Printout pages (A4)", "Number of persons", "Unions",
                     "Women", "Men", "Persons N.N.", "Living", "Persons with a picture"}));
    // Row 1 is the tree type, directly after the name, so this fixes the translated name of the
    // mode as well as the caption.
    EXPECT_EQ(rows.at(1).second, QStringLiteral("All - In - One"));
}

TEST_F(StatystykaWidokuTest, Placeholders)
{
    TWidokChart& w = counted(1);
    w.SzerokoscWykresu = 720;
    w.WysokoscWykresu = 360;
    UstawieniaGlobalne::Autor = QStringLiteral("Autor Drzewa");
    // The expected size goes through the same formatting helper as the field, so the check does
    // not depend on how that helper writes the number.
    const QString cm25 = FormatFloatRounded(25.4, 2) + QStringLiteral(" cm");
    struct Case
    {
        QString text;
        QString expected;
    };
    // The generation fields give the length of the generation lists, here four for descendants and
    // none for ancestors. Where no oldest or youngest person can be named, the field is replaced
    // by a text saying so and does not stay in the output.
    const Case cases[] = {
        {"#LICZBA_OSOB#/#liczba_kobiet#/#Liczba_Mezczyzn#", "12/6/6"},
        {"#LICZBA_ZYJACYCH# #LICZBA_ZMARLYCH#", "12 0"},
        {"#LICZBA_POKOLEN_POTOMKOW#-#LICZBA_POKOLEN_PRZODKOW#", "4-0"},
        {"#najstarsza_osoba# #NAJMLODSZA_OSOBA#", "{brak danych} {brak danych}"},
        {"#AUTOR#", "Autor Drzewa"},
        {"#TYP_DRZEWA#", "Drzewo Potomków"},
        {"#SZEROKOSC#", cm25},
        {"#WYSOKOSC#", FormatFloatRounded(12.7, 2) + QStringLiteral(" cm")},
        {"#DATA#", "15-06-2024"},
        {"#IMIE_NAZWISKO_PROBANTA#", ParametrWidokuTekst(w.Widok, 1001)},
        {"#INNE# ## #", "#INNE# ## #"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PodstawPolaMetryki(c.text, w), c.expected) << c.text.toStdString();
    // At the PDF scale factor.
    EXPECT_EQ(PodstawPolaMetryki(QStringLiteral("#SZEROKOSC#"), w, 2.5),
              FormatFloatRounded(63.5, 2) + QStringLiteral(" cm"));
}

// Ids, widths and their order are all fixed by the one string. The caption is checked against the
// lookup by column id, so renaming a column in one place cannot leave the other behind.
TEST_F(StatystykaWidokuTest, DefaultColumns)
{
    QList<RaportItem> kolumny;
    DomyslneKolumnyWidokow(kolumny);
    QStringList ids;
    for (const RaportItem& k : kolumny)
        ids << QStringLiteral("%1:%2").arg(k.Id).arg(k.Width);
    EXPECT_EQ(ids.join(QLatin1Char(' ')), QStringLiteral("1:300 162:300 100:300 101:100 160:100 140:100 14:150 6:100"));
    EXPECT_EQ(kolumny[0].Caption, GetNazwaKolumnyWidoku(1));
}

// ---- styles of the parameter set ------------------------------------------------------------

class StylWidokuTest : public ChartTest
{
protected:
    // The global list holds plain pointers, here to members of this fixture. It is saved after the
    // base set-up, so TearDown puts back exactly what that left. Set -1 is the one used as a
    // fallback and 7 is an ordinary set.
    void SetUp() override
    {
        ChartTest::SetUp();
        m_lista = ListaZestawowParametrow;
        ListaZestawowParametrow.clear();
        m_domyslny.ID = -1;
        m_wlasny.ID = 7;
        m_wlasny.Nazwa = QStringLiteral("Własny");
        ListaZestawowParametrow << &m_domyslny << &m_wlasny;
    }
    void TearDown() override
    {
        // Must happen before the fixture is destroyed, otherwise the global list would keep
        // pointers to dead parameter sets.
        ListaZestawowParametrow = m_lista;
        ChartTest::TearDown();
    }

    QList<ZestawParametrow*> m_lista;
    ZestawParametrow m_domyslny;
    ZestawParametrow m_wlasny;
};

// Box kinds follow the person: 0 for a man, 2 for a woman, 8 for N.N. and 9 when the sex is
// unknown. BuildOpisy comes before the set is applied in the tests here that read box styles.
TEST_F(StylWidokuTest, BoxKindBySex)
{
    TWidokChart& w = build(1);
    w.BuildOpisy();
    w.ApplyZestawParametrow(7);
    EXPECT_EQ(w.Widok.Ustawienia.IDZestaw, 7);
    EXPECT_EQ(w.Widok.Ustawienia.Zestaw.Nazwa, QStringLiteral("Własny"));
    EXPECT_EQ(w.Korzen.Osoba.Styl.kind, 0);             // Jan
    EXPECT_EQ(w.Korzen.Zwiazki[0].Obiekt.Styl.kind, 2); // Anna
    EXPECT_EQ(w.Korzen.Zwiazki[1].Obiekt.Styl.kind, 8); // N.N.
    EXPECT_EQ(w.Korzen.Zwiazki[0].Obiekt.Plec, 0);
    baza.FindOsoba(112)->Plec = 2;
    // Applying the set again is enough to pick up the new sex; the descriptions are not rebuilt.
    // Until then the box would keep its earlier style.
    w.ApplyZestawParametrow(7);
    EXPECT_EQ(w.Korzen.Dzieci[0].Osoba.Styl, m_wlasny.GetUstawieniaElementu(9)); // Karol, sex unknown now
}

// An unknown id falls back to set -1, and the id stored in the settings becomes that of the set
// really used, not the one asked for.
TEST_F(StylWidokuTest, MissingSets)
{
    TWidokChart& w = build(1);
    // A non-null texture is planted so that the later isNull check shows it was dropped when the
    // set was applied; otherwise the picture of the former set could remain.
    w.Tekstura = QImage(4, 4, QImage::Format_RGB32);
    m_domyslny.Nazwa = QStringLiteral("Domyślny");
    w.ApplyZestawParametrow(99);
    EXPECT_EQ(w.Widok.Ustawienia.IDZestaw, -1);
    EXPECT_EQ(w.Widok.Ustawienia.Zestaw.Nazwa, QStringLiteral("Domyślny"));
    EXPECT_TRUE(w.Tekstura.isNull());

    // Neither set: nothing changes but the id.
    w.Widok.Ustawienia.Zestaw.Nazwa = QStringLiteral("bez zmian");
    ListaZestawowParametrow.clear();
    w.ApplyZestawParametrow(7);
    EXPECT_EQ(w.Widok.Ustawienia.IDZestaw, -1);
    EXPECT_EQ(w.Widok.Ustawienia.Zestaw.Nazwa, QStringLiteral("bez zmian"));
}

// With this frame kind 50 is a lower limit, not a fixed value or an addition: 10 is raised to 50,
// while 70 is kept.
TEST_F(StylWidokuTest, FrameKindWidensMargins)
{
    m_wlasny.frameKind = -1;
    TWidokChart& w = build(1);
    w.Widok.Ustawienia.MarginesDrzewaXOrg = 10;
    w.Widok.Ustawienia.MarginesDrzewaYOrgTop = 70;
    w.ApplyZestawParametrow(7);
    EXPECT_EQ(w.Widok.Ustawienia.MarginesDrzewaXOrg, 50);
    EXPECT_EQ(w.Widok.Ustawienia.MarginesDrzewaYOrgTop, 70);
    EXPECT_EQ(w.Widok.Ustawienia.MarginesDrzewaYOrgBot, 50);
}

TEST_F(StylWidokuTest, ColourSchemes)
{
    // Each colour carries its own index, offset by 0x100 for descendants and 0x200 for ancestors,
    // so a wrong result shows both the table and the position it came from.
    for (int i = 0; i < ZestawParametrow::LiczbaKolorowPokolen; ++i) {
        m_wlasny.POKKOL_POT[static_cast<size_t>(i)] = 0x100 + i;
        m_wlasny.POKKOL_PRZ[static_cast<size_t>(i)] = 0x200 + i;
    }
    m_wlasny.POKKOL = 1;
    // Mode 3 has ancestors and descendants in one chart, so both colour tables can be checked on
    // it.
    TWidokChart& w = build(3);
    w.BuildOpisy();
    w.ApplyZestawParametrow(7);
    // These references stay valid through the later calls because ApplyZestawParametrow restyles
    // the existing elements and does not rebuild the tree.
    const TElement& karol = w.Korzen.Dzieci[0];
    const TElement& dziadkowie = w.Korzen.Rodzice[0].Rodzice[0];
    EXPECT_EQ(w.Korzen.Osoba.Styl.OpisKolor, m_wlasny.POKKOL_PRO); // the root: generation -1
    EXPECT_EQ(karol.Osoba.Styl.OpisKolor, 0x100);                  // first descendant generation
    EXPECT_EQ(karol.Dzieci[0].Osoba.Styl.OpisKolor, 0x101);
    EXPECT_EQ(dziadkowie.Para.Obiekt.Styl.OpisKolor, 0x201); // second ancestor generation
    EXPECT_EQ(karol.Osoba.Styl.OpisKolorTo, 0xFFFFFF);
    // A cycle of two colours on the descendant side.
    m_wlasny.POKPOT_CO = 2;
    // Changes to the set reach the boxes only when it is applied again. The third descendant
    // generation has index 2, and 2 modulo 2 is 0, hence 0x100 instead of 0x102.
    w.ApplyZestawParametrow(7);
    EXPECT_EQ(karol.Dzieci[0].Dzieci[0].Osoba.Styl.OpisKolor, 0x100);

    // Scheme 2 colours by role instead of generation and swaps the use of the colours: the role
    // colour goes to OpisKolorTo and the shadow, and OpisKolor turns white. In scheme 1 OpisKolor
    // carried the colour and OpisKolorTo was white.
    m_wlasny.POKKOL = 2;
    w.ApplyZestawParametrow(7);
    EXPECT_EQ(dziadkowie.Osoba.Styl.OpisKolorTo, m_wlasny.KolorSchPrzodek);
    EXPECT_EQ(karol.Osoba.Styl.OpisKolorTo, m_wlasny.KolorSchPotomek);
    EXPECT_EQ(karol.Zwiazki[0].Obiekt.Styl.OpisKolorTo, m_wlasny.KolorSchWspolmalzonek);
    EXPECT_EQ(karol.Osoba.Styl.OpisKolor, 0xFFFFFF);
    EXPECT_EQ(karol.Osoba.Styl.OpisKolorCien, m_wlasny.KolorSchPotomek);
}

// The index is generation - 1, taken modulo the cycle if that is positive, then limited to 9. So 7
// with cycle 3 gives 6 modulo 3 = 0, and 12 with cycle 12 gives 11, cut to 9. Zero and negative
// cycles mean no repetition.
TEST(IndeksKoloruPokoleniaTest, Cycles)
{
    struct Case
    {
        int generation, cycle, expected;
    };
    const Case cases[] = {
        {1, 0, 0},  {5, 0, 4}, {12, 0, 9},  {3, 2, 0},
        {4, 2, 1},  {7, 3, 0}, {12, 12, 9}, // a cycle longer than the colour list stays within it
        {3, -4, 2},
    };
    for (const Case& c : cases) {
        // The flag selects which cycle argument counts: the last one for false, the one before it
        // for true. The other is passed as 0, so reading the wrong one would give 2 instead of 0
        // for generation 3 with cycle 2.
        EXPECT_EQ(IndeksKoloruPokolenia(c.generation, false, 0, c.cycle), c.expected) << c.generation << "/" << c.cycle;
        EXPECT_EQ(IndeksKoloruPokolenia(c.generation, true, c.cycle, 0), c.expected) << c.generation << "/" << c.cycle;
    }
}
