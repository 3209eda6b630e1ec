// The desktop page built from the shipped templates: the kind of page, the
// recent persons, the anniversaries of today and tomorrow, the slots, and
// when a page is built at all.

#include <QFileInfo>

#include "DashboardFixtures.h"
#include "dashboard/StronaPulpitu.h"
#include "foundation/GenTeksty.h"

using namespace dashboard_fixtures;
using namespace orma::pulpit;

namespace {

// The tests run GenerujPulpit on the fixture's database with the shipped templates and search the
// written file for pieces of text. The smaller functions behind it are also called directly, where
// an order or a count is to be checked.
class Page : public DashboardTest
{
protected:
    // Returns the text of the page just written, or an empty one when none was built, so that a
    // search for some content then fails. An error text fails the test in either case.
    QString Zbuduj(int rodzaj)
    {
        const WynikPulpitu w = GenerujPulpit(baza(), rodzaj, false, false, 0);
        EXPECT_TRUE(w.blad.isEmpty()) << w.blad.toStdString();
        return w.zbudowano ? Czytaj(w.plik) : QString();
    }
    // A day number with the time as a fraction of the day: 0.4 is 9:36 in the morning.
    static double Dzien(QDate d, double czas = 0) { return DateToDayNumber(d) + czas; }
};

} // namespace

TEST_F(Page, ADatabaseWithoutPersonsShowsTheEmptyPanelOrTheStartPage)
{
    // The flag is down and the pages below are built all the same: without persons it does not
    // hold a page back.
    baza().SetPulpitDirty(false);
    // Asking for the full page of an empty database gives the same panel as asking for the empty
    // one.
    for (int rodzaj : {StronaPelna, StronaPusta}) {
        const QString t = Zbuduj(rodzaj);
        EXPECT_TRUE(t.contains(QStringLiteral("person_form_nowy"))) << rodzaj;
        EXPECT_TRUE(t.contains(QStringLiteral("import_gedcom"))) << rodzaj;
    }
    const QString start = Zbuduj(StronaStartowa);
    EXPECT_TRUE(start.contains(QStringLiteral("<div class=\"bg-image\"></div>"))) << "no banners yet";
    // Placeholders in the templates start with these two characters, so none may be left in the
    // finished page.
    EXPECT_FALSE(start.contains(QStringLiteral("<#")));
    // The templates' own files are reached by their address.
    EXPECT_TRUE(start.contains(QStringLiteral("href=\"file://")));
    EXPECT_TRUE(start.contains(QStringLiteral("/Pulpit/pulpit.css\"")));
    EXPECT_FALSE(baza().IsPulpitDirty()) << "neither page changes the flag";
}

TEST_F(Page, AFullPageIsBuiltOnlyWhileOutOfDate)
{
    TDaneOsoby* o = Osoba(7, "Nowak");
    o->Datawstawienia = Dzien(Dzis());
    baza().SetPulpitDirty(true);
    const QString t = Zbuduj(StronaPelna);
    EXPECT_TRUE(t.contains(QStringLiteral("<a href=\"person_edit_7\">Jan Nowak</a>")));
    EXPECT_TRUE(t.contains(QStringLiteral("<a href=\"person_form_7\">")));
    EXPECT_TRUE(t.contains(QStringLiteral("Data dodania: 15-06-2024")));
    EXPECT_TRUE(t.contains(GetTekst(1380))) << "the general statistics";
    for (const char* tag : {"<#PATH#>", "<#STAT_TITLE#>", "<#STAT_DATA#>", "<#ANNIVERSARIES_BIRTH#>",
                            "<#ANNIVERSARIES_DEATH_LIST#>", "<#ANNIVERSARIES_BIRTH_HIDE#>"})
        EXPECT_FALSE(t.contains(QLatin1String(tag))) << tag;
    // A successful build lowers the flag, and this is what makes the two calls below refuse.
    EXPECT_FALSE(baza().IsPulpitDirty());

    EXPECT_FALSE(GenerujPulpit(baza(), StronaPelna, false, false, 0).zbudowano);
    // The start page was built with the flag down while the database was empty; with a person in
    // it, the flag decides here too.
    EXPECT_FALSE(GenerujPulpit(baza(), StronaStartowa, false, false, 0).zbudowano);
    EXPECT_TRUE(GenerujPulpit(baza(), StronaPusta, false, false, 0).zbudowano) << "the empty panel always";

    // Raised again, so that the refusals below can only come from the page being switched off and
    // from the reminder.
    baza().SetPulpitDirty(true);
    UstawieniaGlobalne::PulpitShow = 2;
    EXPECT_FALSE(GenerujPulpit(baza(), StronaPusta, false, false, 0).zbudowano) << "the page is switched off";
    UstawieniaGlobalne::PulpitShow = 1;
    gTrybPrzypomnien = true;
    EXPECT_FALSE(GenerujPulpit(baza(), StronaPelna, false, false, 0).zbudowano) << "the reminder builds no page";
}

TEST_F(Page, ARecordTextIsShownAsText)
{
    TDaneOsoby* o = Osoba(7, "<script>x");
    // The birthday is today, so the name appears both among the recent persons and among the
    // anniversaries.
    o->Dataur = Data(1980, 6, 15);
    baza().SetPulpitDirty(true);
    const QString t = Zbuduj(StronaPelna);
    EXPECT_FALSE(t.contains(QStringLiteral("<script>x")));
    // The count covers both places: a name left as markup in one of them would make it 1.
    EXPECT_EQ(t.count(QStringLiteral("Jan &lt;script&gt;x")), 2) << "in the recent persons and the anniversaries";
}

TEST_F(Page, SlotsHideWhatTheModeLeavesEmpty)
{
    // A person without any dates, so there is somebody to list but no anniversary.
    Osoba(7, "Nowak");
    baza().SetPulpitDirty(true);
    // No anniversaries: their slot is hidden, its title still in it.
    QString t = Zbuduj(StronaPelna);
    EXPECT_TRUE(t.contains(QStringLiteral("<div class=\"card m-b-30\" style=\"display:none\">")));
    EXPECT_EQ(t.count(QStringLiteral("<div class=\"card m-b-30\" style=\"display:none\">")), 1)
        << "the first card and no other";
    EXPECT_TRUE(t.contains(QStringLiteral("slot_drugi\" style=\"display:none\"")));
    EXPECT_TRUE(t.contains(QStringLiteral("slot_pierwszy\" style=\"\"")));
    EXPECT_TRUE(t.contains(GetTekst(1370)));

    // Anniversaries first: the persons' card shows, the second slot is hidden.
    UstawieniaGlobalne::PulpitShowRoczniceFirst = true;
    // Tomorrow's birthday gives the anniversaries something to show: 2024 - 1980 = 44.
    baza().FindOsoba(7)->Dataur = Data(1980, 6, 16);
    // The build above lowered the flag, and without this line the second page would not be built.
    baza().SetPulpitDirty(true);
    t = Zbuduj(StronaPelna);
    EXPECT_FALSE(t.contains(QStringLiteral("<div class=\"card m-b-30\" style=\"display:none\">")));
    EXPECT_TRUE(t.contains(QStringLiteral("slot_drugi\" style=\"display:none\"")));
    EXPECT_TRUE(t.contains(QStringLiteral("slot_pierwszy\" style=\"\"")));
    EXPECT_TRUE(t.contains(QStringLiteral("44 rocznica urodzin")));
}

TEST_F(Page, TheAnniversariesOfTodayAndTomorrowInOrder)
{
    TDaneOsoby* a = Osoba(1, "Młody");
    a->Dataur = Data(1994, 6, 15);
    TDaneOsoby* b = Osoba(2, "Stary");
    b->Dataur = Data(1944, 6, 15);
    TDaneOsoby* c = Osoba(3, "Imieninowy");
    c->SetRareText(TDaneOsoby::PoleDataimienin, QStringLiteral("15-06"));
    TDaneOsoby* d = Osoba(4, "Zmarly");
    d->Zmarla = true;
    d->Datazg = Data(2000, 6, 16);
    TDaneOsoby* e = Osoba(5, "Bez");
    e->Dataur = Data(1990, 6, 17); // the day after tomorrow
    // A name day of blanks and a dash has no day or month, so it makes no entry.
    Osoba(6, "Pusty")->SetRareText(TDaneOsoby::PoleDataimienin, QStringLiteral("  -  "));

    const QList<RoczniceItem> r = NajblizszeRocznice(baza(), Dzis());
    // Four of the six persons: one birthday lies two days ahead and one name day is blank.
    ASSERT_EQ(r.size(), 4);
    // The order is by day first, then by years downwards: 80 and 30 today, the name day after
    // them, and tomorrow's death anniversary last.
    EXPECT_EQ(r[0].IdOsoby, 2) << "more years first";
    EXPECT_EQ(r[0].Lat, 80);
    EXPECT_EQ(r[1].IdOsoby, 1);
    EXPECT_EQ(r[2].IdOsoby, 3) << "a name day after the birthdays of its day";
    // A name day has no count of years, and -1 also sorts it behind every birthday of its day.
    EXPECT_EQ(r[2].Lat, -1);
    EXPECT_EQ(r[3].IdOsoby, 4);
    EXPECT_EQ(r[3].Typ, 2);
    EXPECT_EQ(r[3].Dni, 1);

    const QString html = WierszeRocznic(r);
    EXPECT_TRUE(html.contains(QStringLiteral(">dzisiaj<")));
    EXPECT_TRUE(html.contains(QStringLiteral(">jutro<")));
    EXPECT_TRUE(html.contains(QStringLiteral("80 rocznica urodzin")));
    // 2024 - 2000 = 24, counted from the date of death.
    EXPECT_TRUE(html.contains(QStringLiteral("24 rocznica śmierci")));
    EXPECT_TRUE(html.contains(QStringLiteral(">Imieniny<")));
    // Only the first row's cells carry this class, so five stands for one row although four are
    // listed.
    EXPECT_EQ(html.count(QStringLiteral("row_first")), 5) << "the cells of the first row";

    // The calendar's three options the page obeys.
    UstawieniaGlobalne::CheckBoxTylkoZWlaczonaOpcja = true;
    b->Rocznice = 1;
    // Of the four entries only the flagged person's birthday is left.
    EXPECT_EQ(NajblizszeRocznice(baza(), Dzis()).size(), 1);
    UstawieniaGlobalne::CheckBoxTylkoZWlaczonaOpcja = false;
    b->Zmarla = true;
    UstawieniaGlobalne::CheckBoxroczinceTylkoDlaZyjacych = true;
    // The person just marked deceased loses the birthday entry, 4 - 1 = 3. The death anniversary
    // stays, as this option limits birthdays only.
    EXPECT_EQ(NajblizszeRocznice(baza(), Dzis()).size(), 3);
}

TEST_F(Page, TheTurnOfTheYearAndTheLeapDay)
{
    Osoba(1, "Nowak")->Dataur = Data(1950, 1, 1);
    // Tomorrow is already in 2025, so the years are counted to the year of the anniversary, 2025 -
    // 1950 = 75, and not to that of today.
    QList<RoczniceItem> r = NajblizszeRocznice(baza(), QDate(2024, 12, 31));
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].Dni, 1);
    EXPECT_EQ(r[0].Lat, 75) << "1 January of the next year";

    baza().Clear();
    Osoba(2, "Luty")->SetRareText(TDaneOsoby::PoleDataimienin, QStringLiteral("29-02"));
    r = NajblizszeRocznice(baza(), QDate(2025, 2, 28));
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].Dni, 0) << "on 28 February in a year without the 29th";
    // In a leap year the day stays on the 29th: on 27 February it is still two days away, on the
    // 28th it is tomorrow.
    EXPECT_TRUE(NajblizszeRocznice(baza(), QDate(2024, 2, 27)).isEmpty());
    EXPECT_EQ(NajblizszeRocznice(baza(), QDate(2024, 2, 28)).value(0).Dni, 1);
}

TEST_F(Page, RecentPersonsBeyondTenOnlyWhileOfToday)
{
    // Twelve persons added today, with a time of day as the program stamps
    // them: all twelve are today's.
    for (int i = 1; i <= 12; ++i)
        Osoba(i, "Dzis")->Datawstawienia = Dzien(Dzis(), 0.4);
    // Each person makes one row. The fraction 0.4 must not matter: compared with the bare day
    // number, none of the twelve would be of today.
    EXPECT_EQ(OstatnieOsoby(baza(), 1, Dzis()).count(QStringLiteral("<tr>")), 12);
    // Twelve of yesterday: the ten newest.
    for (int i = 1; i <= 12; ++i)
        baza().FindOsoba(i)->Datawstawienia = Dzien(Dzis().addDays(-1), 0.4);
    const QString l = OstatnieOsoby(baza(), 1, Dzis());
    // None is of today any more, so the usual limit of ten holds and ids 12 down to 3 are left.
    EXPECT_EQ(l.count(QStringLiteral("<tr>")), 10);
    EXPECT_LT(l.indexOf(QStringLiteral("person_edit_12\"")), l.indexOf(QStringLiteral("person_edit_11\"")))
        << "the largest id first";
    // The closing quote belongs to the search: without it, the number 2 would also match a longer
    // id that starts with 2.
    EXPECT_FALSE(l.contains(QStringLiteral("person_edit_2\"")));
    // Never more than twenty.
    for (int i = 13; i <= 40; ++i)
        Osoba(i, "Dzis")->Datawstawienia = Dzien(Dzis());
    // There are now 28 persons of today, more than the upper limit.
    EXPECT_EQ(OstatnieOsoby(baza(), 1, Dzis()).count(QStringLiteral("<tr>")), 20);

    // Edited: the newest update day first.
    baza().Clear();
    Osoba(5, "Stary")->Dataaktualizacji = Dzien(QDate(2020, 1, 1));
    Osoba(6, "Nowy")->Dataaktualizacji = Dzien(QDate(2024, 1, 1));
    const QString e = OstatnieOsoby(baza(), 2, Dzis());
    EXPECT_LT(e.indexOf(QStringLiteral("person_edit_6\"")), e.indexOf(QStringLiteral("person_edit_5\"")));
    EXPECT_TRUE(e.contains(QStringLiteral("Data edycji: 01-01-2024")));
    // A list number other than 1 and 2 gives no rows.
    EXPECT_TRUE(OstatnieOsoby(baza(), 3, Dzis()).isEmpty());
    // The heading links to the other list only: from the added persons to the edited ones and
    // back.
    EXPECT_TRUE(NaglowekOstatnich(1).contains(QStringLiteral("href=\"person_last_edit\"")));
    EXPECT_FALSE(NaglowekOstatnich(1).contains(QStringLiteral("person_last_add")));
    EXPECT_TRUE(NaglowekOstatnich(2).contains(QStringLiteral("href=\"person_last_add\"")));
}

TEST_F(Page, TheStartPageShowsTheBannersThatExist)
{
    QDir().mkpath(FolderStronyPulpitu());
    // Leaves a gap at 2, so the page has to look for each file by itself and cannot stop at the
    // first one missing.
    for (int n : {1, 3}) {
        QFile f(FolderStronyPulpitu() + QStringLiteral("baner%1.bmp").arg(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Two bytes are no readable picture, but the page only names the file and does not load
        // it.
        f.write("BM");
    }
    const QString t = Zbuduj(StronaStartowa);
    EXPECT_FALSE(t.contains(QStringLiteral("<div class=\"bg-image\"></div>")));
    // The bare file name is enough, as the banners lie in the same folder as the page.
    EXPECT_TRUE(t.contains(QStringLiteral("<img style=\"padding:14px;transform: rotate(3deg);\" src=\"baner1.bmp\">")));
    EXPECT_TRUE(t.contains(QStringLiteral("<img style=\"padding:14px;transform: rotate(3deg)\" src=\"baner3.bmp\">")));
    EXPECT_FALSE(t.contains(QStringLiteral("baner2.bmp")));
    EXPECT_TRUE(t.contains(QStringLiteral("margin-top: 100px;")));
}

TEST_F(Page, AMissingTemplateOrAnUnwritablePageBuildsNothing)
{
    Osoba(7, "Nowak");
    baza().SetPulpitDirty(true);
    // No template can be found below this folder, which does not exist.
    Foldery().ProgramFolder = m_root.filePath(QStringLiteral("brak")) + QLatin1Char('/');
    WynikPulpitu w = GenerujPulpit(baza(), StronaPelna, false, false, 0);
    EXPECT_FALSE(w.zbudowano);
    EXPECT_TRUE(w.blad.isEmpty()) << "nothing to tell: the page shown stays";
    // The flag stays up, so the page is built as soon as the templates can be read again.
    EXPECT_TRUE(baza().IsPulpitDirty());

    // The templates are back, so only the writing can fail in the second half.
    Foldery().ProgramFolder = QStringLiteral(ORMA_BIN_DIR "/");
    // The page's folder is a file: the page cannot be written.
    QFile zawada(Foldery().ConfigFolder + QStringLiteral("temp"));
    // This opens only while no folder of that name exists, so it also shows that the failed build
    // above left none behind.
    ASSERT_TRUE(zawada.open(QIODevice::WriteOnly));
    zawada.close();
    w = GenerujPulpit(baza(), StronaPelna, false, false, 0);
    EXPECT_FALSE(w.zbudowano);
    // Unlike a missing template, a page that cannot be written is reported to the caller.
    EXPECT_FALSE(w.blad.isEmpty());
    EXPECT_TRUE(baza().IsPulpitDirty()) << "the next call tries again";
}
