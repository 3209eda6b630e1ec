// The website's statistics page, its anniversary pages and the start page's
// own pieces (the start picture, the monograph list), published from the
// fixture family by the whole run.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "FamilyBuilder.h"
#include "WebsiteRunFixture.h"
#include "foundation/Clock.h"
#include "foundation/DateNames.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/ReportScope.h"
#include "model/TKartaGrobu.h"
#include "model/TWidok.h"
#include "model/TZdarzenie.h"
#include "model/TZrodlo.h"
#include "model/TZrodloOdwolanie.h"
#include "model/WebMediaContext.h"
#include "reports/ReportCanvas.h"
#include "website/SerwisWWW.h"

using namespace website_test;

namespace {

// Publishes a website from the fixture family and asserts on the HTML it produces. Whole-run tests
// change the family `baza`, the options `u` or the stored profile first, then call generate() and
// look at the written pages through read(), the list `files` or SprawdzSerwis. List tests skip the
// run: they build a SerwisWWW themselves, after setting the canvas profile or the scope where the
// list depends on it, and ask PageProducerHomePageHTMLTag for one tag. Since all tests here share
// the fixed date, expected years and months can be written out as constants.
class WebsitePages : public WebsiteRunFixture
{
protected:
    void SetUp() override
    {
        // Set before the base set-up, so that everything after it already runs under this date.
        // Mid-December makes a two-month range cross into 2027, which the anniversary test relies
        // on.
        Clock::SetFixedNow(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
        WebsiteRunFixture::SetUp();
        u.TrescStronyStartowej = UstawieniaSerwisuWWW::MemoWzor();
    }
    void TearDown() override
    {
        // The clock is static state shared by the whole process. Without this reset, tests that
        // run later would still see December 2026.
        Clock::UseSystemClock();
        WebsiteRunFixture::TearDown();
    }
    // Adds a person to `baza` and returns it, so that a test can set further fields in the same
    // statement. The helper takes first name before surname, while Osoba takes them the other way
    // round. An empty `urodzony` leaves the birth date as Osoba made it.
    TDaneOsoby* person(int id, const QString& imie, const QString& nazwisko, const QString& urodzony = QString())
    {
        TDaneOsoby* o = orma::test::Osoba(baza, id, nazwisko, imie, 1);
        if (!urodzony.isEmpty())
            o->Dataur.FromStoredText(urodzony);
        return o;
    }
    // The profile the run loads, changed by `zmien`.
    static void profile(const std::function<void(FiltrDanych&)>& zmien)
    {
        // The stored profile is loaded, changed and saved whole, so fields that the callback
        // leaves alone keep their values. The change lasts beyond the next run, and a test that
        // needs a fresh start has to write the profile again.
        FiltrDanych p;
        // ASSERT_TRUE needs a function returning void and leaves only this helper. After a failed
        // load nothing is saved and the calling test goes on, already marked as failed.
        ASSERT_TRUE(loadFiltrDanych(p, FiltrDanychProfilName(13)));
        zmien(p);
        saveFiltrDanych(p, FiltrDanychProfilName(13));
    }
    // The texts of the rows of the statistics table under heading `tekst`,
    // each as "name=count", in page order.
    QStringList statisticsRows(int tekst) const
    {
        const QString strona = read(QStringLiteral("stat.html"));
        // The heading text locates the table, and the search for the closing tag starts from it,
        // so rows of other tables on the page are not picked up.
        const int od = strona.indexOf(GetTekst(tekst));
        const int koniec = strona.indexOf(QStringLiteral("</table>"), od);
        // A marker is returned instead of an empty list, so that a missing table shows up by name
        // in the failure message and cannot pass for a table without rows.
        if (od < 0 || koniec < 0)
            return {QStringLiteral("no table")};
        // The pattern follows the page's markup to the letter, including the two spaces in the
        // second cell, so a change to the row's markup must be made here too. The name may not
        // contain "<": an escaped name matches and comes back still escaped, while a name with raw
        // tags gives no row.
        static const QRegularExpression wiersz(QStringLiteral(
            "<td width=\"150\" class=\"tabOpis\" valign=top>([^<]*)</td><td  width=\"100\" align=\"right\" "
            "class=\"tabOpis\" valign=top>(\\d+)</td>"));
        QStringList w;
        auto it = wiersz.globalMatch(strona.mid(od, koniec - od));
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            // A row with the cells Kowal and 6 becomes "Kowal=6", which lets one string check both
            // the name and its count.
            w << m.captured(1) + QLatin1Char('=') + m.captured(2);
        }
        return w;
    }
};

} // namespace

// Calls the merging function directly. The endings ska and cka change only when written wholly in
// lower or wholly in upper case, and the result keeps that case: ZAWADZKA gives ZAWADZKI, but
// KowalSka and NowiCKa stay as they are. Oka shows that "ka" alone is not enough, and the empty
// name stays empty.
TEST(WebsiteStatistics, FeminineSurnamesTakeTheMasculineEnding)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Zielińska", "Zieliński"},
        {"ZIELIŃSKA", "ZIELIŃSKI"},
        {"Zawadzka", "Zawadzki"},
        {"ZAWADZKA", "ZAWADZKI"},
        {"Nowicka", "Nowicki"},
        {"NOWICKA", "NOWICKI"},
        {"Oka", "Oka"},
        {"Ska", "Ska"},
        {"KowalSka", "KowalSka"},
        {"NowiCKa", "NowiCKa"},
        {"Nowak", "Nowak"},
        {"Zieliński", "Zieliński"},
        {"", ""},
    };
    for (const auto& [nazwisko, wynik] : cases)
        EXPECT_EQ(SerwisWWW::ScalNazwisko(QString::fromUtf8(nazwisko)), QString::fromUtf8(wynik)) << nazwisko;
}

// Builds surname counts whose order is known in advance and compares the top of the table with
// them, then switches merging off and runs again over the same family.
TEST_F(WebsitePages, StatisticsCountMergedSurnamesMostFrequentFirst)
{
    // The counter is captured by reference, so that each person gets an id of its own. The seven
    // calls below use 1000 to 1018, and the two single persons after them take 1019 and 1020.
    int id = 1000;
    const auto many = [&](int n, const char* imie, const char* nazwisko) {
        for (int i = 0; i < n; ++i)
            person(id++, QString::fromUtf8(imie), QString::fromUtf8(nazwisko));
    };
    many(3, "Ewa", "Zielińska");
    // Together with the 3 feminine forms above this makes Zieliński=7.
    many(4, "Adam", "Zieliński");
    many(2, "Ewa", "NOWICKA");
    // 2 feminine and 3 masculine forms give NOWICKI=5, a deliberate tie with the 5 of Abacki
    // below.
    many(3, "Adam", "NOWICKI");
    many(5, "Piotr", "Abacki");
    many(1, "Ola", "Oka");
    // Merging changes the ending but not the case, so this becomes ZIELIŃSKI and is counted in a
    // row of its own, not with the 7.
    many(1, "Ola", "ZIELIŃSKA");
    // A hidden person counts nowhere, whatever the profile shows of it.
    TDaneOsoby* ukryty = person(id++, QStringLiteral("Ukryty"), QStringLiteral("Zieliński"));
    // If this mark were ignored, Zieliński would reach 8 and the comparison of the first four rows
    // would fail.
    ukryty->Publikacja = QStringLiteral("+");
    // Markup in the first name and in the birth place feeds two further tables, which must show it
    // as text.
    person(id++, QStringLiteral("<i>Imię</i>"), QStringLiteral("Znaki"))->Miejsceur = kZnaki;
    ASSERT_TRUE(generate()) << error.toStdString();

    const QStringList nazwiska = statisticsRows(168);
    // The first four rows are compared below and at least one more must follow them. Stopping here
    // prints the rows found.
    ASSERT_GE(nazwiska.size(), 5) << nazwiska.join(QLatin1Char(' ')).toStdString();
    // 7 before 5; the two counts of 5 in the order of their texts.
    EXPECT_EQ(nazwiska.mid(0, 4), (QStringList{QStringLiteral("Zieliński=7"), QStringLiteral("Kowal=6"),
                                               QStringLiteral("Abacki=5"), QStringLiteral("NOWICKI=5")}))
        << nazwiska.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(nazwiska.contains(QStringLiteral("Oka=1")));
    EXPECT_TRUE(nazwiska.contains(QStringLiteral("ZIELIŃSKI=1")));
    // No lower-case feminine ending may be left over as a separate row once merging is on.
    EXPECT_FALSE(nazwiska.join(QLatin1Char(' ')).contains(QStringLiteral("ska=")));
    // The table is cut off at ten rows, so rare surnames may be missing from it.
    EXPECT_LE(nazwiska.size(), 10);
    const QStringList imiona = statisticsRows(169);
    EXPECT_TRUE(imiona.contains(QStringLiteral("&lt;i&gt;Imię&lt;/i&gt;=1")))
        << imiona.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(imiona.join(QLatin1Char(' ')).contains(QStringLiteral("Ukryty")));
    // This must be the only row of the birth place table. One of the two persons counted is the
    // one added above, the other comes from the fixture family.
    EXPECT_EQ(statisticsRows(170), QStringList{QStringLiteral("&lt;b&gt;x&lt;/b&gt; &amp; &#39; &quot;=2")});
    EXPECT_TRUE(read(QStringLiteral("index.html")).contains(QStringLiteral("<a href=\"stat.html\">")));
    EXPECT_TRUE(SprawdzSerwis(site()).bledy.isEmpty());

    // Without merging the two forms count apart.
    u.ScalajNazwiska = false;
    // The second run replaces the first website, so the rows read below come from the new options
    // alone.
    ASSERT_TRUE(generate());
    const QStringList osobno = statisticsRows(168);
    // The 7 of the first run falls back into its parts, 4 and 3.
    EXPECT_TRUE(osobno.contains(QStringLiteral("Zieliński=4")));
    EXPECT_TRUE(osobno.contains(QStringLiteral("Zielińska=3")));
    EXPECT_TRUE(osobno.contains(QStringLiteral("NOWICKA=2")));
}

TEST_F(WebsitePages, AnniversaryPagesRunOverTheYearsEnd)
{
    // Living persons born in December, January and March, a name day in
    // January; the profile publishes full dates.
    person(1001, QStringLiteral("Grudzień"), QStringLiteral("Zimowy"), QStringLiteral("20-12-1950"));
    person(1002, QStringLiteral("Styczeń"), QStringLiteral("Mroźny"), QStringLiteral("03-01-1960"));
    // The birthday in March lies outside the published range while the name day on 10 January lies
    // inside it. The same person must therefore be missing from one page and present on another.
    person(1003, QStringLiteral("Marzec"), QStringLiteral("Wiosenny"), QStringLiteral("03-03-1960"))
        ->SetRareText(TDaneOsoby::PoleDataimienin, QStringLiteral("10-01"));
    profile([](FiltrDanych& p) {
        p.DataUrZyjacych = 1;
        p.DataZgonu = 1;
        p.DatyZwiazkow = 1;
    });
    // Months are counted from 0, so 11 is the last one of the year. The length below counts the
    // months after the first, so that 1 gives December and January.
    u.PierwszyMiesiacRocznic = 11; // December
    u.LiczbaMiesiecyRocznic = 1;   // two months
    ASSERT_TRUE(generate()) << error.toStdString();

    // The four kinds in their order, after the main page.
    QStringList rocznice;
    // `files` is filtered without sorting, so the comparison below checks the order of the pages
    // as well as their presence.
    for (const QString& f : files)
        if (f.startsWith(QLatin1String("indeksy/rocz_")) || f == QLatin1String("indeks_r.html"))
            rocznice << f;
    EXPECT_EQ(rocznice, (QStringList{QStringLiteral("indeks_r.html"), QStringLiteral("indeksy/rocz_ur.html"),
                                     QStringLiteral("indeksy/rocz_zg.html"), QStringLiteral("indeksy/rocz_zw.html"),
                                     QStringLiteral("indeksy/rocz_im.html")}));

    const QString ur = read(QStringLiteral("indeksy/rocz_ur.html"));
    // The anchor carries the month's position in the range, not its number in the calendar:
    // December is miesiac_0 and January miesiac_1.
    EXPECT_TRUE(
        ur.contains(QStringLiteral("<a href=\"#miesiac_0\">") + StandaloneMonthName(12) + QStringLiteral("</a>")));
    EXPECT_TRUE(
        ur.contains(QStringLiteral("<a href=\"#miesiac_1\">") + StandaloneMonthName(1) + QStringLiteral("</a>")));
    EXPECT_TRUE(ur.contains(QStringLiteral("<a name=\"miesiac_0\">")));
    // The year belongs to the anniversary, not to the birth. December falls in 2026, and January,
    // past the year's end, in 2027.
    EXPECT_TRUE(ur.indexOf(QStringLiteral("2026</B>")) < ur.indexOf(QStringLiteral("2027</B>")));
    EXPECT_TRUE(ur.contains(QStringLiteral("../osoby/os1001.html")));
    EXPECT_TRUE(ur.contains(QStringLiteral("../osoby/os1002.html")));
    EXPECT_FALSE(ur.contains(QStringLiteral("../osoby/os1003.html"))); // March is outside the range
    // Only this page's kind stands out, closed in the order it opened; the
    // links stay in the folder.
    EXPECT_TRUE(ur.contains(QStringLiteral("<big><b><A HREF=\"rocz_ur.html\">") + GetTekst(492) +
                            QStringLiteral("</A></b></big>")));
    EXPECT_EQ(ur.count(QStringLiteral("<big><b>")), 1);
    EXPECT_TRUE(ur.contains(QStringLiteral("<A HREF=\"rocz_im.html\">")));
    EXPECT_TRUE(ur.contains(QStringLiteral("zmien_klase_CSS();\r\n</script>\r\n</BODY>")));
    // A kind without anniversaries in the range: heading and links only.
    EXPECT_FALSE(read(QStringLiteral("indeksy/rocz_zg.html")).contains(QStringLiteral("miesiac_")));
    const QString im = read(QStringLiteral("indeksy/rocz_im.html"));
    // The only name day is in January, so the December position has neither rows nor a link.
    EXPECT_FALSE(im.contains(QStringLiteral("#miesiac_0")));
    EXPECT_TRUE(im.contains(QStringLiteral("<a href=\"#miesiac_1\">"))); // January keeps its position
    EXPECT_TRUE(im.contains(QStringLiteral("../osoby/os1003.html")));

    const QString glowna = read(QStringLiteral("indeks_r.html"));
    // The main page lies in the root and must name the folder, whereas the kind pages lie beside
    // each other and link by bare file name.
    EXPECT_TRUE(glowna.contains(QStringLiteral("<A HREF=\"indeksy/rocz_ur.html\">")));
    // No kind is the current one here, so none is highlighted.
    EXPECT_FALSE(glowna.contains(QStringLiteral("<big><b>")));
    EXPECT_FALSE(glowna.contains(QStringLiteral("zmien_klase_CSS();")));
    EXPECT_FALSE(glowna.contains(QStringLiteral("miesiac_")));
    EXPECT_TRUE(read(QStringLiteral("osoby/os1.html")).contains(QStringLiteral("<a href=\"../indeks_r.html\">")));
    const WynikSprawdzenia w = SprawdzSerwis(site());
    EXPECT_TRUE(w.bledy.isEmpty()) << w.bledy.join(QLatin1Char('\n')).toStdString();
}

// Runs the whole generation once for each case and compares the kind pages found on disk, and the
// links on the main page, with the case's list. A kind can be dropped by the profile, when it does
// not give full dates, or by its own option.
TEST_F(WebsitePages, AnniversaryKindsFollowTheirOptionsAndTheProfile)
{
    struct Case
    {
        const char* name;
        std::function<void(FiltrDanych&)> profil;
        std::function<void(UstawieniaSerwisuWWW&)> opcje;
        QStringList strony; // the kind pages written
    };
    // The common starting point, in which the profile holds back none of the kinds. A case applies
    // it first and then overrides one field, so that a missing page has a single cause.
    const auto pelne = [](FiltrDanych& p) {
        p.DataUrZyjacych = 1;
        p.DataZgonu = 1;
        p.DatyZwiazkow = 1;
    };
    const Case cases[] = {
        {"birth years only",
         [&](FiltrDanych& p) {
             pelne(p);
             p.DataUrZyjacych = 2;
         },
         [](UstawieniaSerwisuWWW&) {},
         {QStringLiteral("rocz_zg"), QStringLiteral("rocz_zw"), QStringLiteral("rocz_im")}},
        {"union years only",
         [&](FiltrDanych& p) {
             pelne(p);
             p.DatyZwiazkow = 3;
         },
         [](UstawieniaSerwisuWWW&) {},
         {QStringLiteral("rocz_ur"), QStringLiteral("rocz_zg"), QStringLiteral("rocz_im")}},
        {"name days only",
         pelne,
         [](UstawieniaSerwisuWWW& o) { o.Urodziny = o.RoczniceSmierci = o.RoczniceZwiazkow = false; },
         {QStringLiteral("rocz_im")}},
        {"no kind",
         pelne,
         [](UstawieniaSerwisuWWW& o) { o.Urodziny = o.RoczniceSmierci = o.RoczniceZwiazkow = o.Imieniny = false; },
         {}},
    };
    for (const Case& c : cases) {
        // The profile is stored and the runs share one folder, so each case first writes the
        // profile anew and resets the options. Without that, a restriction from one case would
        // carry over into the next.
        ZapiszProfil();
        profile(c.profil);
        u = UstawieniaSerwisuWWW();
        // The fresh options have lost the folder and the profile chosen by the fixture, so both
        // must be set again before the run.
        u.FolderSerwisu = site();
        u.ProfilDanych = 3;
        c.opcje(u);
        ASSERT_TRUE(generate()) << c.name;
        QStringList strony;
        // Reading the folder instead of `files` also catches pages left behind by the previous
        // case. Chopping five characters turns rocz_ur.html into rocz_ur.
        for (const QString& f : QDir(at(QStringLiteral("indeksy"))).entryList({QStringLiteral("rocz_*.html")}))
            strony << f.chopped(5);
        QStringList oczekiwane = c.strony;
        // The folder lists names alphabetically while the cases list them in page order, so both
        // sides are sorted to compare the sets alone.
        std::sort(strony.begin(), strony.end());
        std::sort(oczekiwane.begin(), oczekiwane.end());
        EXPECT_EQ(strony, oczekiwane) << c.name;
        // Every link of the kind line names a page written.
        const QString glowna = read(QStringLiteral("indeks_r.html"));
        for (const char* kind : {"rocz_ur", "rocz_zg", "rocz_zw", "rocz_im"})
            EXPECT_EQ(glowna.contains(QStringLiteral("indeksy/") + QString::fromUtf8(kind) + QStringLiteral(".html")),
                      c.strony.contains(QString::fromUtf8(kind)))
                << c.name << " " << kind;
    }
    // Kind number 5 has no page and gives an empty name for either value of the flag. Number 3 is
    // the unions, third in the page order when counted from 1.
    EXPECT_EQ(SerwisWWW::NazwaRocznicy(5, true), QString());
    EXPECT_EQ(SerwisWWW::NazwaRocznicy(5, false), QString());
    EXPECT_EQ(SerwisWWW::NazwaRocznicy(3, false), QStringLiteral("rocz_zw"));
}

// Publishes once, changes the family, then stops two further runs at different stages. The folder
// must stay byte for byte as the first run left it.
TEST_F(WebsitePages, StopAmongTheAnniversaryAndStatisticsPagesLeavesTheOldWebsite)
{
    // Sixty extra persons give the statistics stage enough work for a stop to fall in the middle
    // of it.
    for (int id = 1000; id < 1060; ++id)
        person(id, QStringLiteral("Imię"), QStringLiteral("Nazwisko"));
    ASSERT_TRUE(generate());
    const QMap<QString, QByteArray> przed = Zawartosc(site());
    // A new run would now write different pages. Without this change, equal contents would not
    // show that the old website had been kept.
    baza.FindOsoba(3)->ImiePierwsze = QStringLiteral("Zmienione");
    // After the first anniversary kind, and among the statistics' persons.
    for (int etap : {516, 610}) {
        // The callback asks for the stop as soon as the last recorded position reaches `etap`. A
        // stopped run returns false like a failed one; `stopped` and the empty `error` tell the
        // two apart.
        EXPECT_FALSE(generate([this, etap] { return !positions.isEmpty() && positions.last() >= etap; })) << etap;
        EXPECT_TRUE(stopped) << etap;
        EXPECT_TRUE(error.isEmpty()) << etap;
        EXPECT_EQ(Zawartosc(site()), przed) << etap;
        // The first position at or above `etap` must also be the last one recorded. If the run
        // never got that far, find_if gives end() and the check fails too.
        EXPECT_TRUE(std::find_if(positions.begin(), positions.end(), [etap](int p) { return p >= etap; }) ==
                    positions.end() - 1)
            << etap; // nothing went on after the stop
    }
}

TEST_F(WebsitePages, StartPictureIsARealPngAndTheMonographListNamesWhatWasPublished)
{
    ASSERT_TRUE(generate()) << error.toStdString();
    QImageReader png(at(QStringLiteral("media/zdjecie.png")));
    EXPECT_EQ(png.format(), QByteArray("png"));
    // Decoding the picture shows that the contents are a PNG and that the file does not merely
    // carry the name.
    EXPECT_FALSE(png.read().isNull());
    EXPECT_FALSE(QFile::exists(at(QStringLiteral("media/zdjecie.gif"))));
    EXPECT_TRUE(read(QStringLiteral("index.html")).contains(QStringLiteral("src=\"media/zdjecie.png\"")));

    // One monograph, a person's: its group alone, its name as text.
    const QString m = read(QStringLiteral("monografie.html"));
    EXPECT_TRUE(m.contains(QStringLiteral("<b>") + GetTekst(398) + QStringLiteral("</b><table")));
    // A group heading without monographs below it must not appear.
    for (int grupa : {408, 399, 400, 589})
        EXPECT_FALSE(m.contains(QStringLiteral("<b>") + GetTekst(grupa) + QStringLiteral("</b>"))) << grupa;
    EXPECT_TRUE(m.contains(QStringLiteral("<a href=\"monografie/m_1.html\" target=\"_blank\">")));
    EXPECT_FALSE(m.contains(QStringLiteral("m_9.html")));
    EXPECT_FALSE(m.contains(kZnaki));
    EXPECT_TRUE(m.contains(QStringLiteral("&lt;b&gt;x&lt;/b&gt;")));
    EXPECT_TRUE(m.contains(QStringLiteral("<tr class=\"WierszParzysty\" height=\"25\"><td width=25>1</td>")));

    // Any other picture keeps its own bytes under its lower-case name.
    const QString inny = root.filePath(QStringLiteral("dane/Start.JPG"));
    picture(inny, 50, 40, Qt::red);
    u.ObrazStartowy = inny;
    ASSERT_TRUE(generate());
    QFile a(inny);
    QFile b(at(QStringLiteral("media/start.jpg")));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    // Equal bytes mean that the picture was copied and not encoded again.
    EXPECT_EQ(a.readAll(), b.readAll());
    EXPECT_TRUE(read(QStringLiteral("index.html")).contains(QStringLiteral("src=\"media/start.jpg\"")));
    EXPECT_TRUE(SprawdzSerwis(site()).bledy.isEmpty());
}

// Adds two grave cards, one naming only a restricted person and one naming two published persons
// and an unknown id, and checks the single row that may result.
TEST_F(WebsitePages, GraveCardListNamesPublishedPersonsFromTheRoot)
{
    const auto karta = [this](int id, const QString& nazwa, QList<int> osoby, int zdjecie) {
        auto* c = new TKartaGrobu;
        c->ID = id;
        c->Nazwa = nazwa;
        c->Inskrypcja = kZnaki;
        for (int o : osoby)
            c->Osoby.append(o);
        c->IdDomyslne = zdjecie;
        baza.AddKartaGrobu(c);
    };
    // The first card names only the restricted person: no row, yet it
    // counts, so the second card's row is the odd one.
    karta(701, QStringLiteral("Grób tajny"), {8}, -1);
    // Id 999 belongs to no person the site shows, so it must be left out of the row without
    // dropping the other two.
    karta(702, kZnaki, {1, 2, 999}, 409);
    ASSERT_TRUE(generate()) << error.toStdString();
    const QString k = read(QStringLiteral("karty_grobow.html"));
    EXPECT_FALSE(k.contains(QStringLiteral("Grób tajny")));
    EXPECT_FALSE(k.contains(QStringLiteral("os8.html")));
    EXPECT_EQ(k.count(QStringLiteral("<tr class=\"Wiersz")), 1);
    EXPECT_TRUE(k.contains(QStringLiteral("<tr class=\"WierszNieParzysty\" height=\"25\">")));
    EXPECT_TRUE(k.contains(QStringLiteral("<LI><A HREF=\"osoby/os1.html\">")));
    EXPECT_TRUE(k.contains(QStringLiteral("<LI><A HREF=\"osoby/os2.html\">")));
    EXPECT_FALSE(k.contains(QStringLiteral("os999.html")));
    // The details wait behind their toggle; the card's texts are text.
    EXPECT_TRUE(k.contains(QStringLiteral("<div id=\"p1\" style=\"margin-top: 5px;display: none\">")));
    // The ids passed to showElement must match the ids of the hidden block, or the toggle would
    // open nothing.
    EXPECT_TRUE(k.contains(QStringLiteral("onclick=\"showElement('p1','sp1')\">[+]</a>")));
    EXPECT_FALSE(k.contains(kZnaki));
    // The card's picture is linked from the root and copied.
    EXPECT_TRUE(k.contains(QStringLiteral("zdjecia/zdjecie_409.html")));
    // The list lies in the root, so a link climbing out of its folder would leave the website.
    EXPECT_FALSE(k.contains(QStringLiteral("../")));
    EXPECT_TRUE(read(QStringLiteral("index.html")).contains(QStringLiteral("<a href=\"karty_grobow.html\">")));
    const WynikSprawdzenia w = SprawdzSerwis(site());
    EXPECT_TRUE(w.bledy.isEmpty()) << w.bledy.join(QLatin1Char('\n')).toStdString();
}

// Produces two lists from a SerwisWWW built by hand. The scope and the canvas profile must
// therefore be filled here before a tag is asked for.
TEST_F(WebsitePages, SourceAndHistoryListsShowOnlyWhatIsPublished)
{
    // A source cited only for a person outside the scope, one without a
    // title, and history events: public, private and a person's own.
    auto* obcy = new TZrodlo;
    obcy->ID = 502;
    obcy->Tytul = QStringLiteral("Obce");
    baza.AddZrodlo(obcy);
    auto* c = new TZrodloOdwolanie;
    // The citation and the source are tied in both directions, by IdZrodla here and by the entry
    // in Odwolania below. The cited object 999 is never added to the scope, so the source has no
    // published citation.
    c->ID = 602;
    c->IdObiektu = 999;
    c->IdZrodla = 502;
    baza.AddOdwolanie(c);
    obcy->Odwolania.append(602);
    baza.FindZrodlo(501)->Autor = kZnaki;
    // Adds the event to `baza` and its id to the history list. `prywatne` works against its name:
    // StatusPubliczny publishes the event, while 0 keeps it private.
    const auto zdarzenie = [this](int id, const QString& nazwa, int prywatne, int dotyczy) {
        auto* e = new TZdarzenie;
        e->ID = id;
        e->Nazwa = nazwa;
        e->Miejsce = kZnaki;
        e->Prywatne = prywatne;
        e->Dotyczy = dotyczy;
        baza.AddZdarzenie(e);
        baza.Historia.append(id);
    };
    zdarzenie(310, kZnaki, StatusPubliczny, TZdarzenie::DotyczyHistoria);
    zdarzenie(311, QStringLiteral("Prywatne"), 0, TZdarzenie::DotyczyHistoria);
    zdarzenie(312, QStringLiteral("Osoby"), StatusPubliczny, 1);
    zdarzenie(313, QStringLiteral("Drugie"), StatusPubliczny, TZdarzenie::DotyczyHistoria);

    FiltrDanych p;
    ASSERT_TRUE(loadFiltrDanych(p, FiltrDanychProfilName(13)));
    p.Historia = 2; // public events only
    // The changed profile goes straight to the canvas and is not saved, since no whole run follows
    // that would load it.
    canvas.UstawProfil(p);
    SerwisWWW run(baza, canvas, u, sr);
    // The scope is opened first and then given persons 1 and 2. The source list counts only
    // citations from within it, which gives the (1) expected below.
    run.Zakres().Rozpocznij();
    for (int id : {1, 2})
        run.Zakres().Dodaj(id);

    const QString zrodla = run.PageProducerHomePageHTMLTag(QStringLiteral("ZRODLA_LIST"));
    EXPECT_TRUE(zrodla.contains(
        QStringLiteral("<a href=\"zrodla/zr_501.html\">&lt;b&gt;x&lt;/b&gt; &amp; &#39; &quot;</a> (1)")))
        << zrodla.toStdString();
    EXPECT_FALSE(zrodla.contains(QStringLiteral("zr_502")));
    EXPECT_FALSE(zrodla.contains(kZnaki));

    const QString historia = run.PageProducerHomePageHTMLTag(QStringLiteral("HISTORIA_LIST"));
    EXPECT_TRUE(historia.contains(QStringLiteral("<td width=25>1</td><td  width=250>&lt;b&gt;x&lt;/b&gt;")));
    EXPECT_TRUE(historia.contains(QStringLiteral("<a href=\"historia/his_310.html\">")));
    // Events left out take no number: 310 and 313 are numbered 1 and 2 although two others stand
    // between them. The grave card list differs, as there a card without a row still counts.
    EXPECT_TRUE(historia.contains(QStringLiteral("<td width=25>2</td><td  width=250>Drugie")));
    EXPECT_TRUE(historia.contains(QStringLiteral("<tr class=\"WierszNieParzysty\" height=\"25\"><td width=25>2")));
    for (const char* brak : {"his_311", "his_312", "Prywatne", "Osoby"})
        EXPECT_FALSE(historia.contains(QString::fromUtf8(brak))) << brak;
    EXPECT_FALSE(historia.contains(kZnaki));
    // Only persons were added by hand, so event 310 came into the scope during the run itself, and
    // the private 311 must not have done so.
    EXPECT_TRUE(run.Zakres().Obejmuje(310));
    EXPECT_FALSE(run.Zakres().Obejmuje(311));
}

TEST_F(WebsitePages, GroupPhotoListShowsPublicPhotosAsText)
{
    // As with the events, 0 in Prywatne means private and the constant Publiczne means public. The
    // description holds both markup and a line break, to check that the two are treated
    // differently.
    const auto zdjecie = [this](int id, const QString& nazwa, int prywatne) {
        auto* zg = new ZG_Zdjecie;
        zg->ID = id;
        zg->Nazwa = nazwa;
        zg->Prywatne = prywatne;
        zg->Kategoria = kZnaki;
        zg->Opis = kZnaki + QStringLiteral("\nlinia");
        zg->Data.FromStoredText(QStringLiteral("1930"));
        baza.AddZdjecieGrupowe(zg);
    };
    zdjecie(801, kZnaki, ZG_Zdjecie::Publiczne);
    zdjecie(802, QStringLiteral("Prywatne"), 0);
    FiltrDanych p;
    ASSERT_TRUE(loadFiltrDanych(p, FiltrDanychProfilName(13)));
    p.ZdjeciaGrupowe = 2; // public photos only
    canvas.UstawProfil(p);
    SerwisWWW run(baza, canvas, u, sr);
    const QString zg = run.PageProducerHomePageHTMLTag(QStringLiteral("ZDJECIAGRUPOWE_LIST"));
    const QString z = QStringLiteral("&lt;b&gt;x&lt;/b&gt; &amp; &#39; &quot;");
    // The photo has no picture file: its row stays, without a thumbnail that would name no file.
    EXPECT_TRUE(zg.contains(
        QStringLiteral("<td style=\"padding:5\" width=\"130\" align=\"center\" valign=\"top\">&nbsp;</td>")));
    EXPECT_FALSE(zg.contains(QStringLiteral("zg_801_min.bmp")));
    EXPECT_TRUE(
        zg.contains(QStringLiteral("<a href=\"zg/zg_801.html\">") + z + QStringLiteral("</a></b><BR>Data: 1930")))
        << zg.toStdString();
    // The markup comes out escaped but the line break comes out as a real <BR>. Escaping after the
    // conversion would turn that tag into visible text.
    EXPECT_TRUE(zg.contains(QStringLiteral("<BR>Kategoria: ") + z + QStringLiteral("<BR><BR>") + z +
                            QStringLiteral("<BR>linia")));
    EXPECT_FALSE(zg.contains(QStringLiteral("zg_802")));
    EXPECT_FALSE(zg.contains(kZnaki));
}

// Asks for the tree list under different options, first flat and then grouped. Boxes follow
// DrzewaGraficzne, linear structures follow DrzewaLiniowe, and the fan and the default view stay
// out of every list.
TEST_F(WebsitePages, TreeListLeavesOutFansAndFollowsTheGroups)
{
    // The list goes with the tree pages it links.
    if (!UstawieniaSerwisuWWW::StronaZbudowana(&UstawieniaSerwisuWWW::DrzewaGraficzne) ||
        !UstawieniaSerwisuWWW::StronaZbudowana(&UstawieniaSerwisuWWW::DrzewaLiniowe))
        GTEST_SKIP() << "no tree pages";
    const auto widok = [this](int id, const QString& nazwa, int typZob, int rodzaj) {
        auto* w = new TWidok;
        w->ID = id;
        w->Nazwa = nazwa;
        w->TypZob = typZob;
        w->cIdOsoby = 1;
        // -1 leaves the parameter unset. View 23 has the same TypZob as the boxes, so only this
        // parameter marks it as a fan.
        if (rodzaj != -1)
            w->SetParametrFromText(14, QString::number(rodzaj));
        baza.Widoki.Append(w);
    };
    widok(21, kZnaki, 1, -1);                    // boxes
    widok(22, QStringLiteral("Liniowy"), 2, -1); // linear structure
    widok(23, QStringLiteral("Wachlarz"), 1, 4); // fan
    widok(TWidok::IdDomyslny, QStringLiteral("Domyślny"), 1, -1);
    struct Case
    {
        const char* name;
        bool graficzny;
        bool liniowy;
        QStringList jest;
    };
    const Case cases[] = {
        {"both", true, true, {QStringLiteral("h_drzewo_21.html#1"), QStringLiteral("h_drzewo_22.html#1")}},
        {"boxes only", true, false, {QStringLiteral("h_drzewo_21.html#1")}},
        {"linear only", false, true, {QStringLiteral("h_drzewo_22.html#1")}},
    };
    for (const Case& c : cases) {
        u.DrzewaGraficzne = c.graficzny;
        u.DrzewaLiniowe = c.liniowy;
        SerwisWWW run(baza, canvas, u, sr);
        const QString lista = run.PageProducerHomePageHTMLTag(QStringLiteral("WIDOKI_LIST"));
        // The count of links catches a view listed in excess, which looking for the expected names
        // alone would miss.
        EXPECT_EQ(lista.count(QStringLiteral("<a href=\"drzewa/h_drzewo_")), c.jest.size()) << c.name;
        for (const QString& j : c.jest)
            EXPECT_TRUE(lista.contains(j)) << c.name << " " << j.toStdString();
        EXPECT_FALSE(lista.contains(QStringLiteral("h_drzewo_23"))) << c.name;
        EXPECT_FALSE(lista.contains(QStringLiteral("Domyślny"))) << c.name;
        EXPECT_FALSE(lista.contains(kZnaki)) << c.name;
    }
    // The options still stand as the last case left them, linear only, so view 22 is the one row
    // here.
    const QString jeden = [&] {
        SerwisWWW run(baza, canvas, u, sr);
        return run.PageProducerHomePageHTMLTag(QStringLiteral("WIDOKI_LIST"));
    }();
    EXPECT_TRUE(jeden.contains(QStringLiteral("#WIDOK_NUM_22</td>")));

    // Grouped: a view in no group is out, one in two groups in both, a
    // group without rows leaves no heading.
    u.DrzewaGraficzne = u.DrzewaLiniowe = true;
    u.DrzewaWGrupach = true;
    // View 21 is in two groups and 22 in one. The last group holds only the fan, which is never
    // listed, so its heading has to go as well.
    u.GrupyDrzew = {
        {QStringLiteral("Pierwsza <i>"), {21}}, {QStringLiteral("Druga"), {22, 21}}, {QStringLiteral("Pusta"), {23}}};
    SerwisWWW run(baza, canvas, u, sr);
    const QString g = run.PageProducerHomePageHTMLTag(QStringLiteral("WIDOKI_LIST"));
    EXPECT_EQ(g.count(QStringLiteral("h_drzewo_21.html")), 2);
    EXPECT_EQ(g.count(QStringLiteral("h_drzewo_22.html")), 1);
    EXPECT_TRUE(g.contains(QStringLiteral("Pierwsza &lt;i&gt;<table")));
    EXPECT_FALSE(g.contains(QStringLiteral("Pusta")));
    // Within a group the rows follow the group's own order of ids: Druga is given as 22, 21, so
    // the last link to 21 comes after the one to 22.
    EXPECT_TRUE(g.indexOf(QStringLiteral("h_drzewo_22")) < g.lastIndexOf(QStringLiteral("h_drzewo_21")));
    // Numbering restarts in each group.
    EXPECT_EQ(g.count(QStringLiteral("<td width=\"25\" style=\"text-align:right\">1</td>")), 2);
    EXPECT_TRUE(g.contains(QStringLiteral("<td width=\"80\">&nbsp;</td>")));
}
