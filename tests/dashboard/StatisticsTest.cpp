// The persons' statistics of the desktop page and the panels made of them.

#include "DashboardFixtures.h"
#include "dashboard/PanelStatystyk.h"
#include "dashboard/StatystykiOsob.h"
#include "foundation/GenTeksty.h"

using namespace dashboard_fixtures;
using namespace orma::pulpit;

namespace {

// Gathers figures about persons and unions and checks both the raw counts and the HTML panels made
// of them. ZbierzStatystyki fills Mapa and the totals for a kind given by number. WypelnijRanking
// turns the counts into the parallel lists Etykiety and Wartosci, and TabelaPanelu gives the
// finished table for a panel. Keys in Mapa are ordered by their text, so many carry a number in
// front that the panel leaves out. Ages and decades rest on the fixture's day in 2024.
class Statistics : public DashboardTest
{
protected:
    // Used again for one kind after another within a test, so each gathering has to start from
    // empty figures.
    KVStatystykiOsob s;

    // The rows of the table: labels of the entries (spacers as "|").
    static QStringList Wiersze(const KVStatystykiOsob& s)
    {
        QStringList w;
        // Labels and values share one index; a value of -1 marks a spacer, which has no label
        // worth showing.
        for (qsizetype i = 0; i < s.Wartosci.size(); ++i)
            w << (s.Wartosci[i] == -1 ? QStringLiteral("|") : s.Etykiety[i]);
        return w;
    }
};

} // namespace

TEST_F(Statistics, DaysUntilAnAnniversary)
{
    // Up to two days are told in words; from 3 on the number is written out.
    const std::pair<int, const char*> przypadki[] = {
        {0, "dzisiaj"}, {1, "jutro"}, {2, "za dwa dni"}, {3, "za 3 dni"}, {30, "za 30 dni"}};
    for (const auto& [dni, tekst] : przypadki)
        EXPECT_EQ(GetZaIleDniText(dni), QString::fromUtf8(tekst)) << dni;
}

TEST_F(Statistics, AnEmptyDatabaseKeepsTheFixedKeysOnly)
{
    // These kinds count by month or by sign, so their twelve keys are there even with nobody to
    // count.
    for (int rodzaj : {6, 7, 12}) {
        ZbierzStatystyki(baza(), rodzaj, s);
        EXPECT_EQ(s.Mapa.size(), 12u) << rodzaj;
        for (const auto& [klucz, liczba] : s.Mapa)
            EXPECT_EQ(liczba, 0) << klucz.toStdString();
    }
    ZbierzStatystyki(baza(), 12, s);
    // Signs are numbered from 10 to 21: with two digits in every key the order of the text is also
    // the order of the signs.
    EXPECT_EQ(s.Mapa.begin()->first, QStringLiteral("10_Baran"));
    EXPECT_EQ(s.Mapa.rbegin()->first, QStringLiteral("21_Ryby"));
    ZbierzStatystyki(baza(), 7, s);
    EXPECT_EQ(s.Mapa.begin()->first, QStringLiteral("01-styczeń")) << "the month's name on its own";
    // Here the keys come from the persons themselves, so without persons there are none.
    for (int rodzaj : {8, 9, 1}) {
        ZbierzStatystyki(baza(), rodzaj, s);
        EXPECT_TRUE(s.Mapa.empty()) << rodzaj;
    }
    EXPECT_EQ(s.LiczbaOsob, 0);
    EXPECT_EQ(s.SumaGQI, 0);
}

TEST_F(Statistics, MaleAndFemaleFormsOfASurnameShareOneKey)
{
    Osoba(1, "Zieliński", "Jan", 1);
    Osoba(2, "Zielińska", "Anna", 0);
    Osoba(3, "Nowak", "Ewa", 0);
    for (int rodzaj : {0, 1, 11, 13}) {
        ZbierzStatystyki(baza(), rodzaj, s);
        // The size is checked before the key is read, since reading a key that is absent would add
        // it to the map.
        EXPECT_EQ(s.Mapa.size(), 2u) << rodzaj;
        EXPECT_EQ(s.Mapa[QStringLiteral("Zieliński")], 2) << rodzaj;
    }
    // The totals count persons, not keys: the two Zielińska and Zieliński entries share a key but
    // count once for each sex.
    EXPECT_EQ(s.LiczbaOsob, 3);
    EXPECT_EQ(s.LiczbaKobiet, 2);
    EXPECT_EQ(s.LiczbaMezczyzn, 1);
}

TEST_F(Statistics, DecadesRunFromTheEarliestToTheCurrentYear)
{
    Osoba(1, "Nowak")->Dataur = Data(1899, 3, 5);
    ZbierzStatystyki(baza(), 9, s);
    EXPECT_EQ(s.Mapa[QStringLiteral("1890-1899")], 1);
    int dekady = 0;
    for (const auto& [klucz, liczba] : s.Mapa) {
        ++dekady;
        if (klucz != QLatin1String("1890-1899")) {
            EXPECT_EQ(liczba, 0) << klucz.toStdString();
        }
    }
    // From 1890 to 2020 by tens: 134 / 10 gives 13, and 1 more for the first decade makes 14.
    EXPECT_EQ(dekady, (2024 - 1890) / 10 + 1);
    EXPECT_EQ(s.Mapa.rbegin()->first, QStringLiteral("2020-2029"));
    // Deaths count only deceased persons.
    ZbierzStatystyki(baza(), 8, s);
    // The only person is alive, so there is no earliest death to start from and not even empty
    // decades appear.
    EXPECT_TRUE(s.Mapa.empty());
}

TEST_F(Statistics, KindsCountTheirOwnPersons)
{
    TDaneOsoby* a = Osoba(1, "Nowak", "Jan", 1);
    a->Dataur = Data(1920, 4, 2);
    a->Miejsceur = QStringLiteral("Kraków");
    TDaneOsoby* b = Osoba(2, "Nowak", "Jan", 1);
    b->Dataur = Data(1930, 4, 9);
    TDaneOsoby* c = Osoba(3, "Kowal", "Ewa", 0);
    c->Dataur = Rok(1910); // a year alone still has a sort key
    TDaneOsoby* d = Osoba(4, "Kowal", "Ola", 0);
    d->Zmarla = true;
    d->Dataur = Data(1900, 1, 1);
    d->Datazg = Data(1980, 11, 30);

    ZbierzStatystyki(baza(), 2, s);
    EXPECT_EQ(s.Mapa[QStringLiteral("Jan")], 2);
    ZbierzStatystyki(baza(), 3, s);
    // Only the first person has a birth place; the other three, the deceased one included, fall
    // under the empty key.
    EXPECT_EQ(s.Mapa[QString()], 3) << "no birth place counts under the empty key";
    ZbierzStatystyki(baza(), 4, s);
    EXPECT_EQ(s.Mapa.size(), 1u) << "deceased persons only";
    ZbierzStatystyki(baza(), 6, s);
    EXPECT_EQ(s.Mapa[QStringLiteral("11-listopad")], 1);
    ZbierzStatystyki(baza(), 7, s);
    EXPECT_EQ(s.Mapa[QStringLiteral("04-kwiecień")], 2);
    ZbierzStatystyki(baza(), 12, s);
    // Born on 2 and 9 April. The person born on 1 January has a sign too, so only the bare year is
    // left for the empty key.
    EXPECT_EQ(s.Mapa[QStringLiteral("10_Baran")], 2);
    EXPECT_EQ(s.Mapa[QString()], 1) << "a year alone has no sign";

    ZbierzStatystyki(baza(), 10, s);
    ASSERT_EQ(s.Mapa.size(), 3u) << "living persons with a birth date";
    int v1920 = 0, v1930 = 0, v1910 = 0;
    for (const auto& [klucz, wartosc] : s.Mapa) {
        // A key begins with the person's id and a dash, which is how the values are matched to the
        // persons here.
        if (klucz.startsWith(QLatin1String("1-")))
            v1920 = wartosc;
        if (klucz.startsWith(QLatin1String("2-")))
            v1930 = wartosc;
        if (klucz.startsWith(QLatin1String("3-")))
            v1910 = wartosc;
    }
    // The earlier the birth, the greater the value: 1910 before 1920 before 1930.
    EXPECT_GT(v1920, v1930);
    EXPECT_GT(v1910, v1920);
    EXPECT_EQ(s.LiczbaZmarlych, 1);
    EXPECT_EQ(s.LiczbaZyjacychMezczyzn, 2);
}

TEST_F(Statistics, ARankingShowsTenEntriesWithSpacersBetween)
{
    // Surname 00 gets one person, 01 two, and so on up to 13 with fourteen. Ids step by 20 for
    // each surname, more than the largest group, so none is given twice.
    for (int i = 0; i < 14; ++i)
        for (int n = 0; n <= i; ++n)
            Osoba(1000 + i * 20 + n, QStringLiteral("Nazwisko%1").arg(i, 2, 10, QLatin1Char('0')).toUtf8().constData());
    ZbierzStatystyki(baza(), 1, s);
    const int m = s.WypelnijRanking(baza(), 1, 10, PorzadekPar::WgLiczby);
    EXPECT_EQ(m, 14);
    const QStringList w = Wiersze(s);
    // Ten entries have nine gaps between them, which makes 19 rows.
    EXPECT_EQ(w.count(QStringLiteral("|")), 9);
    EXPECT_EQ(w.size() - 9, 10);
    EXPECT_EQ(w.first(), QStringLiteral("Nazwisko13"));

    // The table: the same ten entries and nine spacer rows.
    KVStatystykiOsob t;
    const QString html = TabelaPanelu(baza(), 1, false, false, t);
    EXPECT_EQ(html.count(QStringLiteral("<tr class=\"stat_row\">")), 10);
    EXPECT_EQ(html.count(QStringLiteral("<tr class=\"stat_empty_row\">")), 9);
    // The leading entry sets the scale, so its bar takes the full width.
    EXPECT_TRUE(html.contains(QStringLiteral("class=\"stat_bar_no_anim\" nr=\"0\" maxW=\"100\"")));
    EXPECT_TRUE(html.contains(QStringLiteral("width:100%")));
}

TEST_F(Statistics, RankingTiesLabelsAndTheMonths)
{
    // Two counts of 2, Bednarz and Nowakowski with both its forms, and two counts of 1, one of
    // them for an empty surname.
    Osoba(1, "Nowakowski");
    Osoba(2, "Nowakowska", "Ewa", 0);
    Osoba(3, "Bednarz");
    Osoba(4, "Bednarz");
    Osoba(5, "");
    Osoba(6, "Zawadzki");
    KVStatystykiOsob t;
    const QString html = TabelaPanelu(baza(), 1, true, true, t);
    // Equal counts by the key's text; "-ski" names both forms.
    const qsizetype bednarz = html.indexOf(QStringLiteral(">Bednarz<"));
    const qsizetype nowakowski = html.indexOf(QStringLiteral(">Nowakowski/ska<"));
    EXPECT_GE(bednarz, 0);
    EXPECT_GT(nowakowski, bednarz);
    // The feminine ending follows the masculine one: "-ski" gives "/ska" and "-dzki" gives
    // "/dzka".
    EXPECT_TRUE(html.contains(QStringLiteral(">Zawadzki/dzka<")));
    EXPECT_TRUE(html.contains(QStringLiteral(">(brak danych)<")));
    EXPECT_TRUE(html.contains(QStringLiteral("class=\"stat_bar\" nr=\"0\" maxW=\"100\"")));
    EXPECT_TRUE(html.contains(QStringLiteral("width:0%"))) << "an animated bar starts at 0";

    // Every month, in calendar order; one without births has no bar.
    Osoba(7, "Kowal")->Dataur = Data(1950, 2, 3);
    const QString miesiace = TabelaPanelu(baza(), 7, false, false, t);
    EXPECT_EQ(miesiace.count(QStringLiteral("<tr class=\"stat_row\">")), 12);
    EXPECT_LT(miesiace.indexOf(QStringLiteral(">styczeń<")), miesiace.indexOf(QStringLiteral(">luty<")));
    // Only February has a birth, so one bar stands among the twelve rows.
    EXPECT_EQ(miesiace.count(QStringLiteral("stat_bar_no_anim")), 1);
}

TEST_F(Statistics, TheOldestPersonsLinkToTheirEditorAndFamilyForm)
{
    TDaneOsoby* o = Osoba(5, "<b>Nowak</b>");
    o->Dataur = Data(1920, 1, 1);
    KVStatystykiOsob t;
    const QString html = TabelaPanelu(baza(), 10, false, false, t);
    // The name is escaped inside the link, while the address carries only the id.
    EXPECT_TRUE(html.contains(QStringLiteral("<a href=\"person_edit_5\">Jan &lt;b&gt;Nowak&lt;/b&gt;</a>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<a href=\"person_form_5\">")));
    // 2024 less 1920; a birthday on 1 January has already passed by June.
    EXPECT_TRUE(html.contains(QStringLiteral("<td class=\"stat_value stat_row\">104</td>"))) << "the age as the value";
}

TEST_F(Statistics, TheGeneralAndLifeSpanTables)
{
    TDaneOsoby* a = Osoba(1, "Nowak", "Jan", 1);
    a->Dataur = Data(1950, 1, 1);
    TDaneOsoby* b = Osoba(2, "Nowak", "Ewa", 0);
    b->Dataur = Data(1960, 1, 1);
    // Sex 2 is neither man nor woman and brings the extra row into the general table.
    Osoba(3, "Nowak", "Kim", 2);
    KVStatystykiOsob t;
    const QString ogolna = TabelaPanelu(baza(), 0, false, false, t);
    EXPECT_TRUE(ogolna.contains(QStringLiteral("info_stopien_bazy_danych")));
    EXPECT_TRUE(ogolna.contains(GetTekst(1420))) << "persons of no sex, when there are";
    EXPECT_TRUE(ogolna.contains(QStringLiteral("%</td>")));

    const QString zycie = TabelaPanelu(baza(), 11, false, false, t);
    QStringList kolory;
    qsizetype i = 0;
    // Takes the single digit after each mark. The mark is four characters long, so moving on by 4
    // reaches the digit and keeps the search from finding the same place again.
    while ((i = zycie.indexOf(QStringLiteral("nr=\""), i)) >= 0) {
        kolory << zycie.mid(i + 4, 1);
        i += 4;
    }
    // Colours run 4, 5, 6 over the rows; the headers (4) carry no bar, the
    // women's (5) and men's (6) rows do.
    EXPECT_EQ(kolory,
              (QStringList{QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("5"), QStringLiteral("6"),
                           QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("5"), QStringLiteral("6")}));
    EXPECT_TRUE(zycie.contains(QStringLiteral("<td class=\"stat_value stat_row\">&nbsp;</td>")))
        << "a header row has no value";
    // The age of the person born in 1950, the higher of the two known; the other is 64.
    EXPECT_EQ(t.WypelnijSredniaZycia(), 74);
}

TEST_F(Statistics, TheUnionPanel)
{
    Osoba(1, "Nowak", "Jan", 1);
    Osoba(2, "Nowak", "Ewa", 0);
    Zwiazek(10, 1, 2);
    Zwiazek(11, -1, -1); // no spouse in the person list: not counted
    KVStatystykiOsob t;
    t.WypelnijZwiazki(baza());
    // An assertion that ends the test, because the lines below read the lists by index.
    ASSERT_GE(t.Etykiety.size(), 5);
    EXPECT_EQ(t.Etykiety[0], GetTekst(1530));
    EXPECT_EQ(t.Wartosci[0], 2) << "every union";
    // Only the children's section has values: 0 children, no bars.
    EXPECT_EQ(t.Etykiety.size(), 5);
    EXPECT_EQ(t.Etykiety[1], GetTekst(1542));
    // The first two values belong to the total and to the section's header; the three rows after
    // them are all 0.
    EXPECT_EQ(t.Wartosci.mid(2), (QList<double>{0, 0, 0}));
    const QString html = TabelaPanelu(baza(), 13, false, false, t);
    EXPECT_FALSE(html.contains(QStringLiteral("stat_bar")));

    baza().Clear();
    Zwiazek(12, -1, -1);
    t.WypelnijZwiazki(baza());
    // With no union that has a listed spouse, the children's section is left out and only the
    // total stays.
    EXPECT_EQ(t.Etykiety, QStringList{GetTekst(1530)});
}

TEST_F(Statistics, TheMenuMarksThePanelOnShow)
{
    const QString menu = TytulPanelu(0);
    EXPECT_TRUE(menu.contains(QStringLiteral("<a class=\"dropdown-item disabled\" href=\"stat_general\">")));
    EXPECT_TRUE(menu.contains(QStringLiteral("<a class=\"dropdown-item \" href=\"stat_surname\">")));
    // The search text stops before the closing quote, so the disabled entry is counted along with
    // the others: one for each of the panels 0 to 13.
    EXPECT_EQ(menu.count(QStringLiteral("class=\"dropdown-item")), 14);
    EXPECT_LT(menu.indexOf(QStringLiteral("stat_families")), menu.indexOf(QStringLiteral("stat_surname")));
    EXPECT_EQ(PanelKlucza(QStringLiteral("stat_znaki_zodiaku")), 12);
    // A key that is not known gives -1, which is no panel's number.
    EXPECT_EQ(PanelKlucza(QStringLiteral("Stat_General")), -1) << "letter case counts";
}
