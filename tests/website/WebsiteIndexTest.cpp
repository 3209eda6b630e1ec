// The website's long indexes: one way of cutting a list into pages, one order
// of entries, and the union index built once and read page by page.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <random>

#include "FamilyBuilder.h"
#include "TestSupport.h"
#include "foundation/GenTeksty.h"
#include "foundation/KVData.h"
#include "foundation/TextOrder.h"
#include "foundation/Globals.h"
#include "model/KVBaza.h"
#include "model/TZdjecie.h"
#include "reports/ReportCanvas.h"
#include "website/SerwisWWW.h"
#include "website/StronyIndeksu.h"

namespace {

// The rules for cutting, naming, linking and sorting index pages are tested first on bare numbers
// and texts, then in the HTML that a website run makes of a small database. For the second part
// the fixture adds persons and unions by id, and a test builds a run and sets its paging fields
// before it asks for a page. One run serves several pages, so those fields must be set anew for
// each. Where a test limits the run's scope, it fills the scope before the list is made. The
// results are read back through row counts, row numbers and links.
TEST(WebsiteIndexPages, RowsAreSpreadEvenlyOverTheRoundedUpPageCount)
{
    struct Przypadek
    {
        int wpisow, limit, stron, naStronie;
        std::vector<std::pair<int, int>> zakresy; // [od, do) of every page
    };
    // The page count is rounded up first, then the rows per page: 2501 entries at 2500 need 2
    // pages, 2501 / 2 rounds up to 1251, and the last page takes the other 1250. So 3000 entries
    // give 1500 and 1500, not 2500 and 500. An empty list has no pages and keeps the limit as its
    // page size.
    const Przypadek przypadki[] = {
        {2500, 2500, 1, 2500, {{0, 2500}}},
        {2501, 2500, 2, 1251, {{0, 1251}, {1251, 2501}}},
        {5001, 2500, 3, 1667, {{0, 1667}, {1667, 3334}, {3334, 5001}}},
        {3000, 2500, 2, 1500, {{0, 1500}, {1500, 3000}}},
        {1001, 500, 3, 334, {{0, 334}, {334, 668}, {668, 1001}}},
        {0, 2500, 0, 2500, {}},
        {1, 1, 1, 1, {{0, 1}}},
        // A limit below 1 from the settings file is the default, not a
        // division by zero.
        {2501, 0, 2, 1251, {{0, 1251}, {1251, 2501}}},
        {10, -3, 1, 10, {{0, 10}}},
    };
    for (const Przypadek& p : przypadki) {
        const StronyIndeksu s = StronyIndeksu::Podziel(p.wpisow, p.limit);
        SCOPED_TRACE(std::to_string(p.wpisow) + "/" + std::to_string(p.limit));
        EXPECT_EQ(s.liczbaStron, p.stron);
        EXPECT_EQ(s.naStronie, p.naStronie);
        // This has to stop the test: the loop below reads zakresy by page number and would run
        // past its end if there were more pages than ranges.
        ASSERT_EQ(static_cast<size_t>(s.liczbaStron), p.zakresy.size());
        for (int n = 0; n < s.liczbaStron; ++n) {
            EXPECT_EQ(s.Od(n), p.zakresy[static_cast<size_t>(n)].first) << n;
            EXPECT_EQ(s.Do(n), p.zakresy[static_cast<size_t>(n)].second) << n;
        }
    }
}

TEST(WebsiteIndexPages, PageNamesAndNeighbourLinks)
{
    // Page 0 keeps the plain file name, so links to the index itself stay valid. Later pages put
    // their number, counted from 0, before the extension.
    EXPECT_EQ(StronyIndeksu::NazwaStrony(QStringLiteral("ipws.html"), 0), QStringLiteral("ipws.html"));
    EXPECT_EQ(StronyIndeksu::NazwaStrony(QStringLiteral("ipws.html"), 1), QStringLiteral("ipws_p_1.html"));
    EXPECT_EQ(StronyIndeksu::NazwaStrony(QStringLiteral("m_zdjecie.html"), 2), QStringLiteral("m_zdjecie_p_2.html"));

    // The word in the links comes from the program's text table, so the expected links are built
    // with it and not with a fixed spelling.
    const QString strona = GetTekst(340);
    // Seven entries at three a page make three pages, the fewest that have a first, a middle and a
    // last one.
    const StronyIndeksu trzy = StronyIndeksu::Podziel(7, 3);
    const QString pfx = QStringLiteral("../indeksy/");
    struct Przypadek
    {
        int numer;
        QString oczekiwane;
    };
    // Builds one expected link. The given number is the one the reader sees, which is one more
    // than the number in the file name. The stated return type makes the result a QString even
    // where Qt's operator+ yields a string builder expression.
    const auto link = [&](const QString& plik, const char* strzalka, int nr) -> QString {
        return QStringLiteral("&nbsp;&nbsp;&nbsp;<A HREF=\"../indeksy/") + plik + QStringLiteral("\">") +
               QLatin1String(strzalka) + strona + QLatin1Char(' ') + QString::number(nr) + QStringLiteral("</A>");
    };
    // File ipws_p_1 is shown as page 2. The first page has only the forward link, the last only
    // the backward one, and the middle page has the backward link first.
    const Przypadek przypadki[] = {
        {0, link(QStringLiteral("ipws_p_1.html"), "&gt;&gt; ", 2)},
        {1, link(QStringLiteral("ipws.html"), "&lt;&lt; ", 1) + link(QStringLiteral("ipws_p_2.html"), "&gt;&gt; ", 3)},
        {2, link(QStringLiteral("ipws_p_1.html"), "&lt;&lt; ", 2)},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(trzy.Odnosniki(QStringLiteral("ipws.html"), p.numer, pfx), p.oczekiwane) << p.numer;
    // With one page or none there is no neighbour, so no link text at all.
    EXPECT_TRUE(StronyIndeksu::Podziel(5, 10).Odnosniki(QStringLiteral("ipws.html"), 0, pfx).isEmpty());
    EXPECT_TRUE(StronyIndeksu::Podziel(0, 10).Odnosniki(QStringLiteral("ipws.html"), 0, pfx).isEmpty());
}

TEST(WebsiteIndexPages, EntriesSortInPolishWithoutCaseAndTheLaterEqualKeyFirst)
{
    // The number in each pair is the place in the input, which makes the order of equal names
    // visible after sorting.
    std::vector<std::pair<QString, int>> l = {
        {QStringLiteral("Łukasik"), 1}, {QStringLiteral("Lis"), 2},   {QStringLiteral("nowak"), 3},
        {QStringLiteral("Nowak"), 4},   {QStringLiteral("Mazur"), 5}, {QStringLiteral("NOWAK"), 6},
        {QStringLiteral("Żak"), 7},     {QStringLiteral("Zając"), 8}, {QStringLiteral("de Gaulle"), 9},
    };
    SortujIndeks(l);
    std::vector<int> kolejnosc;
    for (const auto& w : l)
        kolejnosc.push_back(w.second);
    // By character code de Gaulle would follow the capitals and Łukasik would follow Zając; here 9
    // leads and 1 stands before Mazur's 5. The three spellings of Nowak count as equal and come in
    // reverse of the input: 6, 4, 3.
    EXPECT_EQ(kolejnosc, (std::vector<int>{9, 2, 1, 5, 6, 4, 3, 8, 7}));
}

TEST(WebsiteIndexPages, EntriesSortAsTheCollatorWhateverTheirLetters)
{
    // Names alike but for a late letter, letter case, marks, Polish letters,
    // a name that begins another, signs, and units the first level does not
    // rank (ß, a combining mark, a tab, a fraction), with repeats in other
    // cases: the order is the collator's, equal keys the later first.
    const QStringList nazwy = {
        QStringLiteral("Kowalski"),   QStringLiteral("Kowalska"),    QStringLiteral("KOWALSKI"),
        QStringLiteral("Kowal"),      QStringLiteral("Kowal-Nowak"), QStringLiteral("Kowal Nowak"),
        QStringLiteral("Łoś"),        QStringLiteral("Los"),         QStringLiteral("łoś"),
        QStringLiteral("Żak"),        QStringLiteral("Źrebiec"),     QStringLiteral("Zak"),
        QStringLiteral("Straße"),     QStringLiteral("Strasse"),     QStringLiteral("Stras\u0301se"),
        QStringLiteral("tab\tname"),  QStringLiteral("Jan \u00bd"),  QStringLiteral("Jan 1"),
        QStringLiteral("Émile"),      QStringLiteral("Emile"),       QStringLiteral(""),
        QStringLiteral("d'Artagnan"), QStringLiteral("de Gaulle"),   QStringLiteral("2 Jan"),
    };
    for (const char* language : {"PL", "EN"}) {
        // The language is global state that other tests share, so it is put back at the end of the
        // round. The check in between must not leave the loop early, or the restoring line would
        // be skipped.
        const QString previous = KVData::Language;
        KVData::Language = QString::fromLatin1(language);
        std::vector<std::pair<QString, int>> wpisy;
        // The fixed seed gives the same entries on each run, so a failure can be repeated.
        std::mt19937 rng(7);
        // There are 24 names, 51 possible endings (none or 0 to 49) and two spellings, at most
        // 2448 texts. Among 3000 entries repeats are therefore certain, and the rule for equal
        // keys is put to the test.
        for (int i = 0; i < 3000; ++i) {
            QString t = nazwy[static_cast<qsizetype>(rng() % nazwy.size())];
            if (rng() % 2 == 0)
                t += QString::number(rng() % 50);
            wpisy.emplace_back(rng() % 3 == 0 ? t.toUpper() : t, i);
        }
        // The reference order comes from a plain method: the list is reversed, then sorted stably
        // with the program's own comparison. Equal keys keep their reversed order, so the later
        // entry comes first. The copy has to be taken before SortujIndeks reorders wpisy in place.
        std::vector<std::pair<QString, int>> oczekiwane(wpisy.rbegin(), wpisy.rend());
        std::stable_sort(oczekiwane.begin(), oczekiwane.end(),
                         [](const auto& a, const auto& b) { return CompareTextNoCase(a.first, b.first) < 0; });
        SortujIndeks(wpisy);
        EXPECT_EQ(wpisy, oczekiwane) << language;
        KVData::Language = previous;
    }
}

// The union index read straight from the run's producer.
class WebsiteUnionIndex : public ::testing::Test
{
protected:
    // The first name follows from the sex: 1 gives Jan, any other value Anna.
    TDaneOsoby* osoba(int id, const QString& nazwisko, int plec)
    {
        return orma::test::Osoba(baza, id, nazwisko, plec == 1 ? QStringLiteral("Jan") : QStringLiteral("Anna"), plec);
    }
    // A spouse id of -1 stands for a spouse who is not known.
    TRodzina* zwiazek(int id, int maz, int zona)
    {
        return orma::test::Zwiazek(baza, id, maz, zona, orma::test::Wpisy::TylkoWBazie);
    }
    // Page n of the paged index.
    QString strona(SerwisWWW& run, int n)
    {
        // The producer takes no arguments and reads these three fields of the run, so they must be
        // set before the call. Pages count from 0, and the file name is the base from which the
        // neighbour links are made.
        run.Stronicuj = true;
        run.PlikIndeksu = QStringLiteral("indeks_zw.html");
        run.NumerStrony = n;
        return run.IndeksZwiazkow();
    }
    static int wiersze(const QString& h)
    {
        // The class prefix of the data rows also fits the heading rows, so those are taken off
        // again.
        return static_cast<int>(h.count(QStringLiteral("<tr class=\"Wiersz"))) -
               static_cast<int>(h.count(QStringLiteral("WierszNaglowek")));
    }

    KVBaza baza;
    ReportCanvas canvas;
    UstawieniaSerwisuWWW u;
    SrodowiskoSerwisu sr;
};

TEST_F(WebsiteUnionIndex, ThreeThousandUnionsMakeTwoPagesOfFifteenHundred)
{
    // Pair i gets the person ids 2i + 1 and 2i + 2, up to 6000. The unions start at 100000, so no
    // id is used twice.
    for (int i = 0; i < 3000; ++i) {
        osoba(2 * i + 1, QStringLiteral("Nowak") + QString::number(i), 1);
        osoba(2 * i + 2, QStringLiteral("Kowalska"), 0);
        zwiazek(100000 + i, 2 * i + 1, 2 * i + 2);
    }
    SerwisWWW run(baza, canvas, u, sr);
    const QString p0 = strona(run, 0);
    const QString p1 = strona(run, 1);
    EXPECT_EQ(wiersze(p0), 1500);
    EXPECT_EQ(wiersze(p1), 1500);
    for (const QString* p : {&p0, &p1})
        EXPECT_TRUE(p->contains(GetTekst(638) + QStringLiteral(": 3000 "))) << "both headings count the whole list";
    // Row numbers run on across pages: the first page holds 1 to 1500 and the second 1501 to 3000.
    // The check that 1501 is missing from the first page catches an overlap.
    EXPECT_TRUE(p0.contains(QStringLiteral("width=25>1</td>")));
    EXPECT_FALSE(p0.contains(QStringLiteral("width=25>1501</td>")));
    EXPECT_TRUE(p1.contains(QStringLiteral("width=25>1501</td>")));
    EXPECT_TRUE(p1.contains(QStringLiteral("width=25>3000</td>")));
    // The union index links to its neighbours by bare file name, unlike the person and multimedia
    // lists below, whose links go through the indeksy folder.
    EXPECT_TRUE(p0.contains(QStringLiteral("<A HREF=\"indeks_zw_p_1.html\">&gt;&gt; ")));
    EXPECT_TRUE(p1.contains(QStringLiteral("<A HREF=\"indeks_zw.html\">&lt;&lt; ")));
    EXPECT_FALSE(p1.contains(QStringLiteral("&gt;&gt; ")));
    // Stripes run over the whole list: row 1501 (index 1500) is even.
    EXPECT_TRUE(
        p1.contains(QStringLiteral("<tr class=\"WierszParzysty\" height=\"25\"><td valign=\"top\" width=25>1501<")));
}

TEST_F(WebsiteUnionIndex, MissingSpousesNamesAndTheScope)
{
    // The markup in the surname must reach the page escaped, or it would be read as HTML.
    osoba(1, QStringLiteral("<b>Nowak</b>"), 1);
    osoba(2, QStringLiteral("Kowalska"), 0);
    osoba(3, QStringLiteral("Obcy"), 1);
    zwiazek(10, 1, -1);  // no wife
    zwiazek(11, -1, -1); // neither
    zwiazek(12, 3, 2);   // the husband outside the scope
    SerwisWWW run(baza, canvas, u, sr);
    // Only persons 1 and 2 are put into the scope. Union 12 has its wife inside but its husband
    // outside, and that is enough to leave it out.
    run.Zakres().Rozpocznij();
    run.Zakres().Dodaj(1);
    run.Zakres().Dodaj(2);
    run.Stronicuj = false;
    const QString h = run.IndeksZwiazkow();
    // Unions 10 and 11 remain. Number 11 has no spouse who could be outside the scope, so it stays
    // and shows N.N. twice.
    EXPECT_EQ(wiersze(h), 2);
    EXPECT_TRUE(h.contains(QStringLiteral("&lt;b&gt;Nowak&lt;/b&gt; Jan</A><BR>N.N.</td>"))) << h.toStdString();
    EXPECT_TRUE(h.contains(QStringLiteral("width=200>N.N.<BR>N.N.</td>")));
    EXPECT_FALSE(h.contains(QStringLiteral("zwiazki/zw12.html")));
    EXPECT_FALSE(h.contains(QStringLiteral("<b>Nowak")));
    // Read after the index is made: the scope was given persons only, yet it now covers the two
    // listed unions and not the third.
    EXPECT_TRUE(run.Zakres().Obejmuje(10));
    EXPECT_TRUE(run.Zakres().Obejmuje(11));
    EXPECT_FALSE(run.Zakres().Obejmuje(12));
}

TEST_F(WebsiteUnionIndex, TheWholePersonListIsCutIntoEvenPages)
{
    for (int i = 0; i < 2501; ++i)
        osoba(i + 1, QStringLiteral("Nowak"), i % 2);
    u.WpisowNaStronieIndeksu = 2500;
    SerwisWWW run(baza, canvas, u, sr);
    run.UstawStrone({.rodzaj = SerwisWWW::RodzajStrony::ListaOsob});
    run.RodzajIndeksu = 12;
    run.Stronicuj = true;
    run.PlikIndeksu = QStringLiteral("ipws.html");
    run.NumerStrony = 0;
    const QString p0 = run.ListaOsobNazwiska();
    run.NumerStrony = 1;
    const QString p1 = run.ListaOsobNazwiska();
    EXPECT_EQ(wiersze(p0), 1251);
    EXPECT_EQ(wiersze(p1), 1250);
    const QString strona = GetTekst(340);
    EXPECT_TRUE(p0.contains(QStringLiteral("<A HREF=\"../indeksy/ipws_p_1.html\">&gt;&gt; ") + strona +
                            QStringLiteral(" 2</A>")));
    EXPECT_TRUE(
        p1.contains(QStringLiteral("<A HREF=\"../indeksy/ipws.html\">&lt;&lt; ") + strona + QStringLiteral(" 1</A>")));
    for (const QString* p : {&p0, &p1})
        EXPECT_TRUE(p->contains(QStringLiteral("</title>2501 "))) << "both headings count the whole list";
    // The cut falls between rows 1251 and 1252: the first must end page 0 and the second begin
    // page 1, with neither row lost nor repeated.
    EXPECT_TRUE(p0.contains(QStringLiteral("<td width=25>1251</td>")));
    EXPECT_FALSE(p0.contains(QStringLiteral("<td width=25>1252</td>")));
    EXPECT_TRUE(p1.contains(QStringLiteral("<td width=25>1252</td>")));
    EXPECT_TRUE(p1.contains(QStringLiteral("<td width=25>2501</td>")));
    // Equal names: the later person first (2501 and 2499 are both Anna).
    EXPECT_LT(p0.indexOf(QStringLiteral("os2501.html")), p0.indexOf(QStringLiteral("os2499.html")));
    // indexOf gives -1 for a missing text, which would pass the comparison above. This check makes
    // sure the link is really there.
    EXPECT_GE(p0.indexOf(QStringLiteral("os2501.html")), 0);

    // A limit below 1 from the settings file reads as the default.
    u.WpisowNaStronieIndeksu = 0;
    SerwisWWW zero(baza, canvas, u, sr);
    zero.UstawStrone({.rodzaj = SerwisWWW::RodzajStrony::ListaOsob});
    zero.RodzajIndeksu = 12;
    zero.Stronicuj = true;
    zero.PlikIndeksu = QStringLiteral("ipws.html");
    // The page number is left at its default and the first page comes out, with the same 1251 rows
    // as under a limit of 2500.
    EXPECT_EQ(wiersze(zero.ListaOsobNazwiska()), 1251);
}

TEST_F(WebsiteUnionIndex, BirthYearsFixTheIntervalsOfTheChronologicalIndex)
{
    struct Przypadek
    {
        int skok; // the combo's item
        int od, doRoku;
        int rokOd, rokDo, przedzialow;
    };
    // The years widen to whole intervals. Item 0 steps by 10 years: 1901 to 1990 becomes 1900 to
    // 1999, ten intervals. Item 1 steps by 25: 1876 goes down to 1875, and the 125 years up to
    // 1999 make five. Item 3 steps by 100, so the single year 1850 gives 1800 to 1899.
    const Przypadek przypadki[] = {
        {0, 1901, 1990, 1900, 1999, 10},
        {1, 1876, 1990, 1875, 1999, 5},
        {3, 1850, 1850, 1800, 1899, 1},
    };
    for (const Przypadek& p : przypadki) {
        // A database for each case keeps the birth years of one case from widening the range of
        // the next.
        KVBaza b;
        const auto dodaj = [&b](int id, int rok) {
            TDaneOsoby* o = orma::test::Osoba(b, id, QStringLiteral("Nowak"));
            if (rok > 0)
                o->Dataur.FromStoredText(QString::number(rok));
        };
        dodaj(1, p.od);
        dodaj(2, p.doRoku);
        dodaj(3, -1); // no year
        u.SkokPrzedzialuLat = p.skok;
        SerwisWWW run(b, canvas, u, sr);
        // Works out RokOd and RokDo from the birth years, and must come before the interval links
        // are asked for. Person 3 has no year and must not pull the range down.
        run.ZakresLat();
        SCOPED_TRACE(p.od);
        EXPECT_EQ(run.RokOd, p.rokOd);
        EXPECT_EQ(run.RokDo, p.rokDo);
        run.UstawStrone({.rodzaj = SerwisWWW::RodzajStrony::IndeksChronologiczny});
        const QString linki = run.PageProducerIndeksChronologiaHTMLTag(QStringLiteral("PRZEDZIALY"));
        // One link more than there are intervals: the extra one leads to the persons without a
        // birth year.
        EXPECT_EQ(static_cast<int>(linki.count(QStringLiteral("HREF=\"indeksy/ic"))), p.przedzialow + 1);
        EXPECT_TRUE(
            linki.contains(QStringLiteral("HREF=\"indeksy/ic") + QString::number(p.rokOd) + QStringLiteral(".html\"")));
        // The chronological index itself stands on no interval, so none of its links is in big
        // type.
        EXPECT_FALSE(linki.contains(QStringLiteral("<big>")));

        // On an interval's page only its own link stands out; the persons
        // without a year have a page of their own.
        run.UstawStrone({.rodzaj = SerwisWWW::RodzajStrony::PrzedzialLat});
        run.PrzedzialOd = p.rokOd;
        // The last year of the first interval, for instance 1900 + 100 / 10 - 1 = 1909, or 1875 +
        // 125 / 5 - 1 = 1899. Person 1 is born within it in each case.
        run.PrzedzialDo = p.rokOd + (p.rokDo - p.rokOd + 1) / p.przedzialow - 1;
        const QString strona = run.PageProducerIndeksChronologiaHTMLTag(QStringLiteral("PRZEDZIALY"));
        EXPECT_EQ(static_cast<int>(strona.count(QStringLiteral("<big><b>"))), 1);
        EXPECT_TRUE(strona.contains(QStringLiteral("<big><b><A HREF=\"../indeksy/ic") + QString::number(p.rokOd)));
        EXPECT_TRUE(run.ListaOsobLata().contains(QStringLiteral("os1.html")));
        // A start of -1 selects the persons without a year: person 3 appears and person 1 does
        // not.
        run.PrzedzialOd = -1;
        const QString inne = run.ListaOsobLata();
        EXPECT_TRUE(inne.contains(QStringLiteral("os3.html")));
        EXPECT_FALSE(inne.contains(QStringLiteral("os1.html")));
    }
}

TEST_F(WebsiteUnionIndex, MultimediaOwnersArePagedByFiveHundredAndOnlyThoseInTheScope)
{
    // Adds one item of the given type under its own id. The object is handed to the database and
    // is not deleted here.
    const auto dodaj = [this](int id, int typ) {
        auto* m = new TZdjecie;
        m->ID = id;
        m->Typ = typ;
        m->Nazwa = QStringLiteral("Pozycja ") + QString::number(id);
        m->Plik = QStringLiteral("[#]pozycja") + QString::number(id) + QStringLiteral(".jpg");
        m->Prywatne = 10;
        baza.AddZdjecie(m);
    };
    // Each person owns one photo, with ids 5000 to 6000. Adding 1000 keeps the number in the
    // surname at four digits, so the order of the texts is also that of the numbers.
    for (int i = 0; i < 1001; ++i) {
        TDaneOsoby* o = osoba(i + 1, QStringLiteral("Nowak") + QString::number(1000 + i), 1);
        dodaj(5000 + i, TZdjecie::TypZdjecie);
        o->Zdjecia.append(5000 + i);
    }
    // Outside the scope: listed by no kind, though its item is published
    // through the first person too.
    osoba(2000, QStringLiteral("Obcy"), 1)->Zdjecia.append(5000);
    // A video goes with music; a union owns it.
    dodaj(7000, TZdjecie::TypAudioWideoNowe);
    zwiazek(300, 1, -1)->Zdjecia.append(7000);
    SerwisWWW run(baza, canvas, u, sr);
    run.Zakres().Rozpocznij();
    // The scope takes the ids of persons and of items alike. Person 2000 is left out while photo
    // 5000 is in, so a published item alone must not bring in an owner from outside.
    for (int i = 0; i < 1001; ++i) {
        run.Zakres().Dodaj(i + 1);
        run.Zakres().Dodaj(5000 + i);
    }
    run.Zakres().Dodaj(300);
    run.Zakres().Dodaj(7000);

    run.UstawStrone({.rodzaj = SerwisWWW::RodzajStrony::Multimedia});
    // Kind 1 lists the photos; kind 2, used further down, lists audio and video together.
    run.RodzajMultimediow = 1;
    std::vector<QString> strony;
    for (int n = 0; n < 3; ++n) {
        run.Stronicuj = true;
        run.PlikIndeksu = QStringLiteral("m_zdjecie.html");
        run.NumerStrony = n;
        strony.push_back(run.ListaMultimediow());
    }
    // 1001 rows at 500 a page need three pages, and 1001 / 3 rounds up to 334, which leaves 333
    // for the last. Its first row is therefore 2 * 334 + 1 = 669.
    EXPECT_EQ(wiersze(strony[0]), 334);
    EXPECT_EQ(wiersze(strony[1]), 334);
    EXPECT_EQ(wiersze(strony[2]), 333);
    EXPECT_TRUE(strony[2].contains(QStringLiteral("width=25>669</td>")));
    EXPECT_FALSE(strony[2].contains(QStringLiteral("width=25>668</td>")));
    EXPECT_TRUE(strony[1].contains(QStringLiteral("<A HREF=\"../indeksy/m_zdjecie_p_2.html\">&gt;&gt; ")));
    EXPECT_TRUE(strony[2].contains(QStringLiteral("<A HREF=\"../indeksy/m_zdjecie_p_1.html\">&lt;&lt; ")));
    for (const QString& s : strony)
        EXPECT_FALSE(s.contains(QStringLiteral("osoby/os2000.html")));

    run.Stronicuj = false;
    run.RodzajMultimediow = 2;
    const QString wideo = run.ListaMultimediow();
    // The video is the only item of this kind, and the row links to its owner, the union, as
    // owners need not be persons.
    EXPECT_EQ(wiersze(wideo), 1);
    EXPECT_TRUE(wideo.contains(QStringLiteral("zwiazki/zw300.html")));

    // The kind links: the current one in big bold type, closed in order.
    const QString typy = run.PageProducerMultimediaHTMLTag(QStringLiteral("TYPY"));
    EXPECT_TRUE(typy.contains(QStringLiteral("<big><b><A HREF=\"m_audio_wideo.html\">")));
    EXPECT_TRUE(typy.contains(QStringLiteral("</A></b></big>")));
    // A kind's page lies in the indeksy folder itself, so its links to the other kinds are bare
    // file names.
    EXPECT_FALSE(typy.contains(QStringLiteral("indeksy/")));
    // With -1 no kind is chosen: the links now go down into the indeksy folder, and the list of
    // files is empty.
    run.RodzajMultimediow = -1;
    EXPECT_TRUE(run.PageProducerMultimediaHTMLTag(QStringLiteral("TYPY"))
                    .contains(QStringLiteral("HREF=\"indeksy/m_url.html\"")));
    EXPECT_TRUE(run.PageProducerMultimediaHTMLTag(QStringLiteral("LISTA_PLIKOW")).isEmpty());
}

} // namespace
