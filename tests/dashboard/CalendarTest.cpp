// The anniversary calendar's fill: the period, the columns, the entries of
// persons and unions with their texts and filters, the stop request, and
// the tools menu's extras.

#include <QFile>

#include "DashboardFixtures.h"
#include "dashboard/PlanerKalendarza.h"
#include "foundation/GenTeksty.h"
#include "reports/RaportRocznice.h"

using namespace dashboard_fixtures;
using namespace orma::kalendarz;

namespace {

// Each test fills the one planer through OdswiezKalendarz and then reads its items. A later fill
// replaces the earlier entries, so a test can fill it again with other options.
class Calendar : public DashboardTest
{
protected:
    // Takes the default options and lifts only the limit to round anniversaries, so that any
    // number of years gives an entry.
    OpcjeKalendarza Wszystkie()
    {
        OpcjeKalendarza o;
        o.tylkoOkragle = false;
        return o;
    }
    // The entries of a record.
    QList<PlanerRocznic::Element> Pozycje(int id) const
    {
        // Keeps the order of planer.items, so the tests can rely on indexes. The tag is the
        // record's id for persons and unions alike, which is why the tests number unions from 10
        // when they look them up here.
        QList<PlanerRocznic::Element> w;
        for (const auto& e : planer.items)
            if (e.tag == id)
                w << e;
        return w;
    }
    // An entry's begin counts days from the first day of the period: with first on 10 June, a
    // begin of 10 is 20 June.
    QDate Dzien(const PlanerRocznic::Element& e) const { return planer.first.addDays(e.begin); }

    PlanerRocznic planer;
};

} // namespace

TEST_F(Calendar, ThePeriodAndTheColumnsOfTheKindsShown)
{
    // The database is empty here: the period and the columns follow from the options and the day
    // alone. For 15 June the period is 10 June to 15 July.
    OdswiezKalendarz(baza(), Wszystkie(), Dzis(), planer);
    EXPECT_EQ(planer.first, Dzis().addDays(-5));
    EXPECT_EQ(planer.last, Dzis().addDays(30));
    EXPECT_EQ(planer.captions,
              (QStringList{GetTekst(118), GetTekst(492), GetTekst(493), GetTekst(494), GetTekst(495)}));
    // One less than the captions, as the first caption belongs to no kind of anniversary.
    EXPECT_EQ(planer.positions, 4);

    OpcjeKalendarza o = Wszystkie();
    o.zgony = false;
    o.dni = 365;
    Osoba(1, "Nowak")->Dataur = Data(1950, 6, 20);
    // A wife's id of -1 makes a union with no wife recorded.
    Zwiazek(10, 1, -1)->Ceremonia1.DataCeremonii = Data(1980, 6, 20);
    OdswiezKalendarz(baza(), o, Dzis(), planer);
    EXPECT_EQ(planer.captions, (QStringList{GetTekst(118), GetTekst(492), GetTekst(494), GetTekst(495)}));
    EXPECT_EQ(planer.last, Dzis().addDays(365));
    ASSERT_EQ(planer.items.size(), 2) << "a date a few days ahead lies twice in 365 days, and shows once";
    EXPECT_EQ(Dzien(planer.items[0]), QDate(2024, 6, 20)) << "on the earlier date";
    // The position counts only the columns shown, while kind keeps its number (1 deaths, 2 unions,
    // 3 name days) whatever is switched off.
    EXPECT_EQ(planer.items[1].position, 1) << "the unions' column follows the births when deaths are off";
    EXPECT_EQ(planer.items[1].kind, 2);
}

TEST_F(Calendar, TheLeapDay)
{
    // The same birthday is asked for in a common year and in a leap year. In 2025 it moves to 28
    // February, in 2024 it stays on the 29th.
    Osoba(1, "Luty")->Dataur = Data(1980, 2, 29);
    OdswiezKalendarz(baza(), Wszystkie(), QDate(2025, 2, 20), planer);
    ASSERT_EQ(planer.items.size(), 1);
    EXPECT_EQ(Dzien(planer.items[0]), QDate(2025, 2, 28));
    OdswiezKalendarz(baza(), Wszystkie(), QDate(2024, 2, 20), planer);
    ASSERT_EQ(planer.items.size(), 1);
    EXPECT_EQ(Dzien(planer.items[0]), QDate(2024, 2, 29));

    baza().Clear();
    // A name day is stored as text, day and month without a year, and not as a KVData, so the leap
    // day is tried again for this form.
    Osoba(2, "Imieniny")->SetRareText(TDaneOsoby::PoleDataimienin, QStringLiteral("29-02"));
    OdswiezKalendarz(baza(), Wszystkie(), QDate(2025, 2, 20), planer);
    ASSERT_EQ(planer.items.size(), 1);
    EXPECT_EQ(Dzien(planer.items[0]), QDate(2025, 2, 28));
    EXPECT_EQ(planer.items[0].kind, 3);
}

TEST_F(Calendar, PersonEntriesTellTheYearsAndTheContacts)
{
    TDaneOsoby* zywy = Osoba(1, "Nowak");
    zywy->Dataur = Data(1974, 6, 20);
    // Only the second telephone and the second mail field are filled, so the entry has to fall
    // back on them when the first ones are empty.
    zywy->SetRareText(TDaneOsoby::PoleTelefon2, QStringLiteral("555"));
    zywy->SetRareText(TDaneOsoby::PoleEMail2, QStringLiteral("jan@x.example"));
    zywy->SetRareText(TDaneOsoby::PoleDataimienin, QStringLiteral("18-06"));
    TDaneOsoby* zmarly = Osoba(2, "Kowal");
    zmarly->Zmarla = true;
    zmarly->Dataur = Data(1900, 6, 17);
    zmarly->Datazg = Data(1970, 6, 18);
    zmarly->SetRareText(TDaneOsoby::PoleEmail, QStringLiteral("nie@x.example"));
    TDaneOsoby* cichy = Osoba(3, "Cichy");
    cichy->Dataur = Data(2000, 6, 21);
    OpcjeKalendarza o = Wszystkie();
    // Lifts the limit of name days to the living, which the default fixture options do not touch.
    o.imieninyTylkoZyjacych = false;
    OdswiezKalendarz(baza(), o, Dzis(), planer);

    const auto zywego = Pozycje(1);
    ASSERT_EQ(zywego.size(), 2);
    EXPECT_EQ(zywego[0].caption, QStringLiteral("Jan Nowak"));
    EXPECT_EQ(zywego[0].lines, QStringList{QStringLiteral("50 rocznica, tel.  555")}) << "two blanks before Telefon2";
    EXPECT_EQ(zywego[0].address, QStringLiteral("mailto:jan@x.example"));
    EXPECT_EQ(zywego[1].kind, 3);
    // The name day is 18 June and the birthday 20 June 1974: on the name day the person is still
    // 49, although the birthday entry of the same year says 50.
    EXPECT_TRUE(zywego[1].lines.first().startsWith(GetTekst(131) + QStringLiteral("49")));
    const auto zmarlego = Pozycje(2);
    ASSERT_EQ(zmarlego.size(), 2);
    // A deceased person's birthday counts the years since birth, 2024 - 1900 = 124, and is marked
    // with a plus. The death anniversary below, 2024 - 1970 = 54, has no plus.
    EXPECT_EQ(zmarlego[0].lines, QStringList{QStringLiteral("+124 rocznica")});
    EXPECT_TRUE(zmarlego[0].address.isEmpty()) << "no mail link for a deceased person's birthday";
    EXPECT_EQ(zmarlego[1].kind, 1);
    EXPECT_EQ(zmarlego[1].lines, QStringList{QStringLiteral("54 rocznica")});
    // value(0) gives a default entry when the list is empty, so a missing entry fails the
    // comparison instead of reading past the end.
    EXPECT_EQ(Pozycje(3).value(0).lines, QStringList{QStringLiteral("24 rocznica")}) << "no telephone, no suffix";
    EXPECT_FALSE(zywego[0].reminder);
}

TEST_F(Calendar, RoundAnniversariesAndTheFilters)
{
    // Years and whether they count as round for a birthday. Besides 20 and 25 the first and the
    // eighteenth count, while 0 and 5 do not.
    const std::pair<int, bool> urodziny[] = {{1, true},   {17, false}, {18, true}, {19, false}, {20, true},
                                             {24, false}, {25, true},  {5, false}, {0, false}};
    int id = 1;
    // The ids run from 1 in the table's order, and the checking loop counts them the same way.
    // Every birthday is on 20 June, so only the age decides.
    for (const auto& [lata, okragla] : urodziny)
        Osoba(id++, "Ur")->Dataur = Data(2024 - lata, 6, 20);
    OpcjeKalendarza o;
    o.tylkoOkragle = true;
    OdswiezKalendarz(baza(), o, Dzis(), planer);
    id = 1;
    for (const auto& [lata, okragla] : urodziny)
        EXPECT_EQ(Pozycje(id++).size(), okragla ? 1 : 0) << lata;

    // A union concluded three days ago: 0 years, which is round for unions.
    baza().Clear();
    Osoba(1, "Nowak", "Jan", 1);
    Osoba(2, "Nowak", "Ewa", 0);
    // 12 June lies within the five days the period reaches back, so a union of this very year is
    // seen with 2024 - 2024 = 0 years.
    Zwiazek(10, 1, 2)->Ceremonia1.DataCeremonii = Data(2024, 6, 12);
    OdswiezKalendarz(baza(), o, Dzis(), planer);
    ASSERT_EQ(Pozycje(10).size(), 1);
    EXPECT_EQ(Pozycje(10)[0].years, 0);
    EXPECT_EQ(Pozycje(10)[0].caption, QStringLiteral("Jan Nowak Ewa Nowak"));

    // Only flagged persons: a spouse's flag makes the union count.
    o.tylkoZFlaga = true;
    // Neither spouse is flagged yet, so the union that was shown a moment ago has to disappear.
    OdswiezKalendarz(baza(), o, Dzis(), planer);
    EXPECT_TRUE(planer.items.isEmpty());
    // The flag is set on the wife alone. The next fill reads the record anew, and both the entry
    // and its reminder mark follow from it.
    baza().FindOsoba(2)->Rocznice = 1;
    OdswiezKalendarz(baza(), o, Dzis(), planer);
    ASSERT_EQ(planer.items.size(), 1);
    EXPECT_TRUE(planer.items[0].reminder);
    EXPECT_TRUE(planer.items[0].isUnion);
}

TEST_F(Calendar, UnionsOfTheLivingAndTheMissingWife)
{
    Osoba(1, "Nowak", "Jan", 1)->SetRareText(TDaneOsoby::PoleTelefon, QStringLiteral("111"));
    Zwiazek(10, 1, -1)->Ceremonia1.DataCeremonii = Data(1990, 6, 20);
    TDaneOsoby* a = Osoba(3, "Stary", "Adam", 1);
    TDaneOsoby* b = Osoba(4, "Stara", "Ewa", 0);
    // A union is left out only when both are deceased, so the flag is set on husband and wife
    // together.
    a->Zmarla = b->Zmarla = true;
    Zwiazek(11, 3, 4)->Ceremonia1.DataCeremonii = Data(1950, 6, 20);
    Osoba(5, "Rozwiedziony");
    Osoba(6, "Rozwiedziona", "Ola", 0);
    TRodzina* z = Zwiazek(12, 5, 6);
    z->Ceremonia1.DataCeremonii = Data(1990, 6, 20);
    // Both spouses of this union are alive, so only END can keep it out.
    z->END = 1;
    OpcjeKalendarza o = Wszystkie();
    // The option for the living makes no difference to these three unions: the one with a living
    // husband and an unknown wife is shown either way.
    for (bool tylkoZyjacych : {true, false}) {
        o.zwiazkiTylkoZyjacych = tylkoZyjacych;
        OdswiezKalendarz(baza(), o, Dzis(), planer);
        ASSERT_EQ(planer.items.size(), 1) << "both spouses deceased, or the union ended: never shown";
        EXPECT_EQ(planer.items[0].caption, QStringLiteral("Jan Nowak N.N"));
        // 2024 - 1990 = 34. The number comes from the husband's first telephone field and so
        // follows a single blank.
        EXPECT_EQ(planer.items[0].lines, QStringList{QStringLiteral("34 rocznica, tel. 111")});
    }
}

TEST_F(Calendar, AStopRequestEndsTheFillWhereItIs)
{
    // All persons share one birthday inside the period, so a fill that runs to its end makes
    // exactly 1000 entries.
    for (int i = 1; i <= 1000; ++i)
        Osoba(i, "Nowak")->Dataur = Data(1950, 6, 20);
    int pytania = 0;
    // The callback is asked several times during a fill, and its second answer is the stop. The
    // return value true tells the caller that the fill was broken off.
    EXPECT_TRUE(OdswiezKalendarz(baza(), Wszystkie(), Dzis(), planer, [&pytania] { return ++pytania == 2; }));
    EXPECT_GT(planer.items.size(), 0);
    EXPECT_LT(planer.items.size(), 1000) << "the entries made so far stay";
    EXPECT_FALSE(OdswiezKalendarz(baza(), Wszystkie(), Dzis(), planer, [] { return false; }));
    // Exactly 1000 also shows that the entries of the stopped fill were dropped before the new one
    // began.
    EXPECT_EQ(planer.items.size(), 1000);
}

TEST_F(Calendar, TheDateColumnAndTheToolsMenusExtras)
{
    EXPECT_EQ(EtykietaDnia(QDate(2024, 9, 5)), QStringLiteral("czwartek\n5 września"));
    // The Polish address puts the day before the month's name in the genitive, with its letters
    // percent-encoded as UTF-8: ś becomes %C5%9B. The English one puts the month first.
    EXPECT_EQ(KartkaZKalendarza(QDate(2024, 9, 5), true, QString()),
              QUrl::fromEncoded("https://pl.wikipedia.org/wiki/5_wrze%C5%9Bnia"));
    EXPECT_EQ(KartkaZKalendarza(QDate(2024, 10, 1), true, QString()).toEncoded(),
              QByteArray("https://pl.wikipedia.org/wiki/1_pa%C5%BAdziernika"));
    EXPECT_EQ(KartkaZKalendarza(QDate(2024, 9, 5), false, QString()),
              QUrl(QStringLiteral("https://en.wikipedia.org/wiki/September_5")));
    QFile ini(Foldery().SettingsFile);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Kalendarz]\nEncyklopediaPL=https://encyklopedia.example/\nEncyklopediaEN=javascript:alert(1)\n");
    // Closing writes the buffered text out; the settings are read by path in the next call.
    ini.close();
    // The address in the settings ends with a slash, and the result still has a single one before
    // wiki.
    EXPECT_EQ(KartkaZKalendarza(QDate(2024, 1, 2), true, Foldery().SettingsFile).toEncoded(),
              QByteArray("https://encyklopedia.example/wiki/2_stycznia"));
    EXPECT_EQ(KartkaZKalendarza(QDate(2024, 1, 2), false, Foldery().SettingsFile).host(),
              QStringLiteral("en.wikipedia.org"))
        << "only a web address is taken";
    const QString nazwy = NazwyRocznicSlubnychHtml();
    EXPECT_TRUE(nazwy.contains(QStringLiteral("Pierwsza - Papierowa<br>")));
    EXPECT_TRUE(nazwy.contains(QStringLiteral("Siedemdziesiąta Piata - Brylantowa<br>")));
    EXPECT_EQ(nazwy.count(QStringLiteral("<br>")), 25);
    EXPECT_TRUE(nazwy.contains(QStringLiteral("<hr>")));
}
