/*
 * Checks the person picker without a window: a test fills a KVBaza, puts a PersonPicker in a mode,
 * has it read the database and compares the rows, status text and chosen ids. For persons and
 * unions the order is SetupMode, a fill from the database, then reading or choosing rows. Sort and
 * filter settings live in the picker and outlast a use, so steps within one test build on the
 * earlier ones. Two tests change the data between uses of one long-lived picker and take the rows
 * of a newly made picker as the expected result.
 */
#include <gtest/gtest.h>

#include "FamilyBuilder.h"
#include "editors/PersonPicker.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"

#include <functional>

namespace {

// GoogleTest makes a new fixture object for each test, so every test starts with a database and
// message script of its own. The helpers turn rows into ids, which lets expectations be written as
// short lists.
class PersonPickerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The old pointer is kept and put back in TearDown, which runs before the members are
        // destroyed; gBaza would otherwise go on pointing at the dead database of a finished test.
        m_previous = gBaza;
        gBaza = &baza;
    }
    void TearDown() override { gBaza = m_previous; }

    // A plec of 0 is a woman, 1 a man, and the default 2 an unknown sex, which passes the sex
    // filter even with both boxes off. Fields without a parameter are set through the returned
    // record.
    TDaneOsoby* osoba(int id, const QString& nazwisko, const QString& imie, int plec = 2)
    {
        return orma::test::Osoba(baza, id, nazwisko, imie, plec);
    }
    // An id of -1 for maz or zona leaves that partner out of the union.
    TRodzina* zwiazek(int id, int maz, int zona)
    {
        return orma::test::Zwiazek(baza, id, maz, zona, orma::test::Wpisy::TylkoWBazie);
    }
    // Use it after a person or union fill: outside union mode it asks for persons, so it does not
    // suit the choice list. The mode decides the accessor because a union row and a person row
    // hold different records.
    QList<int> ids(const PersonPicker& p) const
    {
        QList<int> r;
        for (int i = 0; i < p.RowCount(); ++i)
            r << (p.TrybListy == PersonPicker::TrybZwiazki ? p.ZwiazekWiersza(i)->ID : p.OsobaWiersza(i)->Id);
        return r;
    }
    // The rows of a use of the picker, in row order.
    QList<int> uzyj(PersonPicker& picker)
    {
        picker.SetupMode(PersonPicker::TrybOsoby, false);
        picker.FillOsoby(baza);
        return ids(picker);
    }
    // The rows a freshly made picker with the same order and filters shows.
    QList<int> nowy(const PersonPicker& wzor)
    {
        // Only the criteria are copied, not the rows or the kept order, so the result cannot
        // inherit a stale order from the picker under test. A new setting that changes the person
        // rows has to be copied here too, or the comparisons with this list fail for the wrong
        // reason.
        PersonPicker q;
        q.KluczSortowaniaOsob = wzor.KluczSortowaniaOsob;
        q.RosnacoOsoby = wzor.RosnacoOsoby;
        q.Osoby = wzor.Osoby;
        return uzyj(q);
    }
    QList<int> wybierzOsoby(PersonPicker& p)
    {
        // The ids are sorted before they are returned, so filter tests state which persons pass
        // without depending on the picker's row order. Tests of the order itself use ids or uzyj.
        p.SetupMode(PersonPicker::TrybOsoby, false);
        p.TakeDoPrzygotowania();
        p.FillOsoby(baza);
        QList<int> r = ids(p);
        std::sort(r.begin(), r.end());
        return r;
    }

    // Declared before the database, so it is constructed first and destroyed last, and is in place
    // for the database's whole life.
    orma::MessageScriptScope m_script;
    KVBaza baza;
    KVBaza* m_previous = nullptr;
};

} // namespace

// The name rule: every word a prefix of one of the four texts, wildcards kept.
TEST_F(PersonPickerTest, NameRuleTable)
{
    TDaneOsoby* kowalska = osoba(1, QStringLiteral("Kowalska"), QStringLiteral("Anna"));
    kowalska->Rodowe = QStringLiteral("Nowak");
    kowalska->SetRareText(TDaneOsoby::PoleIdentyfikator, QStringLiteral("77"));
    struct Case
    {
        const char* tekst;
        bool match;
    };
    // The record offers Kowalska, Anna, Nowak and 77. Words may hit different texts: "now ann"
    // takes the maiden name and the first name. "k?w" fits the start "Kow", while "k?x" fails on
    // the third letter, and "owal" fails because it occurs only inside the surname.
    const Case cases[] = {
        {"", true},      {"ko an", true},  {"KO AN", true},   {"ko jan", false}, {"k?w", true},
        {"k?x", false},  {"an", true},     {"now ann", true}, {"77", true},      {"k*a an", true},
        {"owal", false}, {"ko  an", true}, // an empty word between two blanks matches anything
    };
    for (const Case& c : cases)
        EXPECT_EQ(PersonPicker::MatchNazwisko(kowalska, QString::fromUtf8(c.tekst)), c.match) << c.tekst;
    // A missing person counts as one with no texts: an empty filter accepts it and any real word
    // rejects it.
    EXPECT_TRUE(PersonPicker::MatchNazwisko(nullptr, QString()));
    EXPECT_FALSE(PersonPicker::MatchNazwisko(nullptr, QStringLiteral("ko")));
}

// One filter is set at a time and cleared before the next, because filters left on would narrow
// the following result. The three persons differ in sex, in the deceased flag and in which
// optional text they carry, so each filter singles out its own.
TEST_F(PersonPickerTest, FiltersOfThePersonList)
{
    TDaneOsoby* a = osoba(1, QStringLiteral("Kowalski"), QStringLiteral("Anna"), 0);
    TDaneOsoby* b = osoba(2, QStringLiteral("Kowalski"), QStringLiteral("Jan"), 1);
    TDaneOsoby* c = osoba(3, QStringLiteral("Nowak"), QStringLiteral("Alicja"), 2);
    a->SetRareText(TDaneOsoby::PoleGrupa, QStringLiteral("Kowalscy; Nowakowski"));
    b->Zmarla = true;
    c->ImieOjca = QStringLiteral("Piotr");

    PersonPicker p;
    EXPECT_EQ(wybierzOsoby(p), (QList<int>{1, 2, 3}));
    // The status is the number shown, a fixed text, then the number in the database. Filtering
    // lowers the first number only, as the later "2 of 3" state shows.
    EXPECT_EQ(p.StatusText(), QString(QStringLiteral("3") + GetTekst(478) + QStringLiteral("3")));

    p.Osoby.nazwisko = QStringLiteral("ko an");
    EXPECT_EQ(wybierzOsoby(p), (QList<int>{1}));
    p.Osoby.nazwisko.clear();

    // This filter reads the group text, not the surname: person 2 is a Kowalski too, yet does not
    // pass. It also finds "ski" at the end of "Nowakowski", so it is not held to word beginnings
    // as the name filter is.
    p.Osoby.rodzina = QStringLiteral("ski");
    EXPECT_EQ(wybierzOsoby(p), (QList<int>{1}));
    p.Osoby.rodzina.clear();

    p.Osoby.rodzice = QStringLiteral("pi");
    EXPECT_EQ(wybierzOsoby(p), (QList<int>{3}));
    p.Osoby.rodzice.clear();

    p.Osoby.kobiety = p.Osoby.mezczyzni = false;
    EXPECT_EQ(wybierzOsoby(p), (QList<int>{3})); // unknown sex passes whatever the boxes say
    p.Osoby.kobiety = true;
    EXPECT_EQ(wybierzOsoby(p), (QList<int>{1, 3}));
    p.Osoby.kobiety = p.Osoby.mezczyzni = true;

    p.Osoby.zmarle = PersonPicker::Zmarle::Tak;
    EXPECT_EQ(wybierzOsoby(p), (QList<int>{2}));
    p.Osoby.zmarle = PersonPicker::Zmarle::Nie;
    EXPECT_EQ(wybierzOsoby(p), (QList<int>{1, 3}));
    EXPECT_EQ(p.StatusText(), QString(QStringLiteral("2") + GetTekst(478) + QStringLiteral("3")));

    // Filters stay for the next use; SetPlecFilter resets sex and deceased only,
    // F10 everything.
    p.Osoby.nazwisko = QStringLiteral("ko");
    // The list below would be {1} even with the deceased filter still on Nie, because person 1 is
    // living; that is why its reset is checked separately. The kept "ko" is what removes person 3,
    // whose unknown sex passes.
    p.SetPlecFilter(true, false);
    EXPECT_EQ(p.Osoby.zmarle, PersonPicker::Zmarle::Nieokreslone);
    EXPECT_EQ(wybierzOsoby(p), (QList<int>{1}));
    p.WyczyscFiltr();
    EXPECT_EQ(wybierzOsoby(p), (QList<int>{1, 2, 3}));
}

TEST_F(PersonPickerTest, EmptyDatabaseShowsZeroOfZero)
{
    PersonPicker p;
    EXPECT_TRUE(wybierzOsoby(p).isEmpty());
    EXPECT_EQ(p.StatusText(), QString(QStringLiteral("0") + GetTekst(478) + QStringLiteral("0")));
    // Choosing with no rows selected is allowed and leaves the choice empty.
    p.Wybierz({});
    EXPECT_TRUE(p.WybraneId.isEmpty());
}

// The three surnames, Adamski, Mazur and Zawada, belong to ids 1, 3 and 2, so neither direction of
// the name order can be mistaken for the order of the ids.
TEST_F(PersonPickerTest, SortByHeaderClicks)
{
    osoba(1, QStringLiteral("Adamski"), QStringLiteral("Jan"));
    osoba(2, QStringLiteral("Zawada"), QStringLiteral("Ewa"));
    osoba(3, QStringLiteral("Mazur"), QStringLiteral("Olga"));
    PersonPicker p;
    p.SetupMode(PersonPicker::TrybOsoby, true);
    p.FillOsoby(baza);
    EXPECT_EQ(ids(p), (QList<int>{2, 3, 1})); // first order: descending by name
    EXPECT_FALSE(p.ColumnClick(-1));          // "LP" does not sort
    EXPECT_EQ(ids(p), (QList<int>{2, 3, 1}));
    // The name column is already the sort key, so a click turns the direction round, here from
    // descending to ascending. The return value tells whether the click sorted at all.
    ASSERT_TRUE(p.ColumnClick(2000));
    EXPECT_TRUE(p.Rosnaco());
    EXPECT_EQ(ids(p), (QList<int>{1, 3, 2}));
    ASSERT_TRUE(p.ColumnClick(2000));
    EXPECT_FALSE(p.Rosnaco());
    EXPECT_EQ(ids(p), (QList<int>{2, 3, 1}));
    // Another column starts ascending; the sort stays for the next use.
    ASSERT_TRUE(p.ColumnClick(10100));
    EXPECT_TRUE(p.Rosnaco());
    p.SetupMode(PersonPicker::TrybOsoby, true);
    p.FillOsoby(baza);
    // Surnames ascending would give 1, 3, 2 and first names 2, 1, 3, so the list 1, 2, 3 shows
    // that this column's own key is in force after the refill.
    EXPECT_EQ(p.KluczSortowania(), 10100);
    EXPECT_EQ(ids(p), (QList<int>{1, 2, 3}));
}

// The picker keeps its sorted persons between uses: after each change of
// the data (or of the sort, or of the filters) its rows are those a picker
// made anew gives, in the same order, equal names included.
TEST_F(PersonPickerTest, KeptOrderFollowsTheData)
{
    // 37 and 300 share no factor, so (i * 37) % 300 gives each number from 0 to 299 once: unique
    // surnames in an order unlike that of the ids. Person 1 becomes N037, person 2 N074 and person
    // 300 N000.
    for (int i = 1; i <= 300; ++i)
        osoba(i, QStringLiteral("N%1").arg((i * 37) % 300, 3, 10, QLatin1Char('0')), QStringLiteral("Jan"), i % 2);
    // Two of one name: their order is the database's.
    osoba(301, QStringLiteral("Równy"), QStringLiteral("Adam"));
    osoba(302, QStringLiteral("Równy"), QStringLiteral("Adam"));
    PersonPicker p;
    struct Case
    {
        const char* name;
        std::function<void()> zmiana;
    };
    // The cases run in order on the same picker and database, and their effects add up. Moving or
    // removing one changes what the later ones start from.
    const Case cases[] = {
        {"nothing", [] {}},
        {"a surname",
         [this] {
             baza.FindOsoba(5)->Nazwisko = QStringLiteral("AAA");
             baza.MarkModified();
         }},
        {"a person added", [this] { osoba(400, QStringLiteral("N150a"), QStringLiteral("Ewa")); }},
        {"a person deleted", [this] { baza.DeleteOsoba(baza.FindOsoba(7), true); }},
        {"a union, no person's key", [this] { zwiazek(900, 1, 2); }},
        {"the database sorted again", [this] { baza.SortOsoby(); }},
        {"an equal name made again after the other",
         [this] {
             // Person 301 leaves and returns as a new record, so the tie between the two equal
             // names may now fall the other way. A kept order that compared names alone would miss
             // this.
             baza.DeleteOsoba(baza.FindOsoba(301), true);
             osoba(301, QStringLiteral("Równy"), QStringLiteral("Adam"));
         }},
        {"another column", [&p] { p.ColumnClick(10100); }},
        {"back to the names, ascending", [&p] { p.ColumnClick(2000); }},
        {"men only", [&p] { p.SetPlecFilter(false, true); }},
        {"a name filter",
         [&p] {
             p.SetPlecFilter(true, true);
             // Matches the surnames N100 to N199 that are left and the added N150a.
             p.Osoby.nazwisko = QStringLiteral("N1");
         }},
    };
    for (const Case& c : cases) {
        c.zmiana();
        const QList<int> kept = uzyj(p);
        // The kept picker must be used before nowy copies from it, since the case may just have
        // changed its sort or filters. Both then read the same state of the database.
        EXPECT_EQ(kept, nowy(p)) << c.name;
        // The total counts persons before filtering, so it equals the database's count even in the
        // filtered cases.
        EXPECT_EQ(p.LiczbaWszystkich, baza.GetOsobaCount(false)) << c.name;
    }
}

// Enough persons for the kept order to be checked in parts at once: a key
// changed in any part, or records made anew at the freed ones' addresses
// (another family loaded), makes the order anew.
TEST_F(PersonPickerTest, KeptOrderCheckedInParts)
{
    constexpr int n = 6000;
    const auto fill = [this](int przesuniecie) {
        // 7919 and 6000 share no factor, so the surnames are unique again. The shift gives an id
        // another name: person 1 is N01919 with shift 0 and N01936 with shift 17, so a reloaded
        // family has the same ids and the same set of names, but paired differently.
        for (int i = 1; i <= n; ++i)
            osoba(i, QStringLiteral("N%1").arg((i * 7919 + przesuniecie) % n, 5, 10, QLatin1Char('0')),
                  QStringLiteral("Jan"), i % 2);
    };
    fill(0);
    PersonPicker p;
    struct Case
    {
        const char* name;
        std::function<void()> zmiana;
    };
    const Case cases[] = {
        {"nothing", [] {}},
        {"a surname in the first part", [this] { baza.GetOsobaItem(3, false)->Nazwisko = QStringLiteral("ZZZ"); }},
        {"a first name in the last part",
         [this] { baza.GetOsobaItem(n - 2, false)->ImiePierwsze = QStringLiteral("Aaron"); }},
        {"a maiden name in the middle",
         [this] {
             TDaneOsoby* o = baza.GetOsobaItem(n / 2, false);
             o->Plec = 0;
             o->Rodowe = QStringLiteral("A");
         }},
        {"another family loaded",
         [&] {
             // Clearing first frees the old records, so new ones may get the same addresses. Equal
             // pointers therefore do not prove an unchanged person; the keys have to be compared.
             baza.Clear();
             fill(17);
         }},
        {"men only", [&p] { p.SetPlecFilter(false, true); }},
        {"a name filter",
         [&p] {
             p.SetPlecFilter(true, true);
             p.Osoby.nazwisko = QStringLiteral("N01");
         }},
    };
    for (const Case& c : cases) {
        c.zmiana();
        // The cases write straight into record fields, so the change is reported here for all of
        // them. That includes the case without a change, where the kept order has to hold up after
        // a reported modification.
        baza.MarkModified();
        const QList<int> kept = uzyj(p);
        EXPECT_EQ(kept, nowy(p)) << c.name;
        EXPECT_FALSE(kept.isEmpty()) << c.name;
        // The full count is expected only while neither the name nor the sex filter narrows the
        // list. With men only, half of the 6000 remain.
        if (p.Osoby.nazwisko.isEmpty() && p.Osoby.kobiety) {
            EXPECT_EQ(kept.size(), n) << c.name;
        }
    }
}

// Goes through the three modes with one picker and checks for each what Wybierz hands back.
TEST_F(PersonPickerTest, UnionsAndChoosing)
{
    osoba(1, QStringLiteral("Kowalski"), QStringLiteral("Jan"), 1);
    osoba(2, QStringLiteral("Nowak"), QStringLiteral("Ewa"), 0);
    zwiazek(10, 1, 2);
    zwiazek(11, -1, 2);
    PersonPicker p;
    p.SetupMode(PersonPicker::TrybZwiazki, true);
    p.FillZwiazki(baza);
    EXPECT_EQ(p.RowCount(), 2);
    // Union 11 has no husband, so a filter on the husband drops it. The filter is cleared before
    // the wife's is tried, as together they would still hide union 11.
    p.Zwiazki.maz = QStringLiteral("k");
    p.FillZwiazki(baza);
    EXPECT_EQ(ids(p), (QList<int>{10}));
    p.Zwiazki.maz.clear();
    p.Zwiazki.zona = QStringLiteral("now");
    p.FillZwiazki(baza);
    EXPECT_EQ(p.RowCount(), 2);
    // All selected unions come back in row order, even for a single choice.
    p.Wybierz({1, 0});
    EXPECT_EQ(p.WybraneId, (QList<int>{ids(p).at(0), ids(p).at(1)}));

    // Persons: selected rows in row order.
    p.SetupMode(PersonPicker::TrybOsoby, false);
    p.FillOsoby(baza);
    p.Wybierz({1, 0});
    // The persons start in descending name order, so Nowak (2) is row 0 and Kowalski (1) is row 1.
    // Selecting rows 1 and 0 gives 2, 1: the order of the rows, not of the selection.
    EXPECT_EQ(p.WybraneId, (QList<int>{2, 1}));

    // The choice list returns the chosen row's two values.
    p.AddChoice(true, QStringLiteral("52.1"), QStringLiteral("21.0"), QStringLiteral("Warszawa"),
                QStringLiteral("city"));
    p.AddChoice(false, QStringLiteral("50.0"), QStringLiteral("19.9"), QStringLiteral("Kraków"),
                QStringLiteral("city"));
    // Entering the mode keeps the choices added before it, and nothing counts as chosen until
    // Wybierz is called.
    p.SetupMode(PersonPicker::TrybWybor, true);
    EXPECT_EQ(p.RowCount(), 2);
    EXPECT_FALSE(p.WybranoZListy);
    p.Wybierz({1});
    EXPECT_TRUE(p.WybranoZListy);
    EXPECT_EQ(p.WartoscZListy1, QStringLiteral("50.0"));
    EXPECT_EQ(p.WartoscZListy2, QStringLiteral("19.9"));
}

// Either argument being true is enough to withhold adding. In the union and choice modes it is
// withheld even when both are false.
TEST_F(PersonPickerTest, AddingOffered)
{
    PersonPicker p;
    p.SetupMode(PersonPicker::TrybOsoby, true);
    EXPECT_TRUE(p.DodawanieDostepne(false, false));
    EXPECT_FALSE(p.DodawanieDostepne(true, false));
    EXPECT_FALSE(p.DodawanieDostepne(false, true));
    p.SetupMode(PersonPicker::TrybZwiazki, true);
    EXPECT_FALSE(p.DodawanieDostepne(false, false));
    p.SetupMode(PersonPicker::TrybWybor, true);
    EXPECT_FALSE(p.DodawanieDostepne(false, false));
}

// OK adds the person in sorted position; cancelling leaves the database as it
// was, its modified state included.
TEST_F(PersonPickerTest, NewPersonThroughTheEditor)
{
    osoba(1, QStringLiteral("Adamski"), QStringLiteral("Jan"));
    osoba(2, QStringLiteral("Zawada"), QStringLiteral("Ewa"));
    // The new person's position checked below depends on this sort being active. The modified flag
    // is cleared last, after the setup, so that the cancelled attempt can be seen to leave it
    // alone.
    baza.SortSettingsOsoby.Set(2, 0, -1, 0, -1, 0);
    baza.SortSettingsOsoby.Aktywne = true;
    baza.SetModified(false);

    // The callback plays the editor: it receives the new record and returns true for OK, false for
    // cancel. The name typed before cancelling must not leave a person behind, and the result is
    // then -1.
    const int anulowana = DodajOsobePrzezEdytor(baza, [](TDaneOsoby& o) {
        o.Nazwisko = QStringLiteral("Mazur");
        return false;
    });
    EXPECT_EQ(anulowana, -1);
    EXPECT_EQ(baza.GetOsobaCount(false), 2);
    EXPECT_FALSE(baza.IsModified());

    const int id = DodajOsobePrzezEdytor(baza, [](TDaneOsoby& o) {
        EXPECT_TRUE(o.Nowa);
        o.Nazwisko = QStringLiteral("Mazur");
        return true;
    });
    ASSERT_GT(id, 2);
    EXPECT_TRUE(baza.IsModified());
    ASSERT_EQ(baza.GetOsobaCount(false), 3);
    EXPECT_EQ(baza.GetOsobaItem(1, false)->Id, id); // between Adamski and Zawada

    PersonPicker p;
    p.SetupMode(PersonPicker::TrybOsoby, true);
    // The new person becomes the choice directly, without a fill or a selected row.
    p.NowaOsobaDodana(id);
    EXPECT_EQ(p.WybraneId, (QList<int>{id}));
}

// Names and places go into the preview escaped; the markup is the picker's.
TEST_F(PersonPickerTest, PreviewEscapesRecordTexts)
{
    TDaneOsoby* o = osoba(1, QStringLiteral("<b>Kowal</b>"), QStringLiteral("Jan  &"));
    o->Rodowe = QStringLiteral("<i>Nowak");
    o->Miejsceur = QStringLiteral("Wola <script>");
    o->Dataur.Parse(QStringLiteral("1900"));
    const QString html = PersonPicker::PodgladHtml(*o);
    // Besides the escaping, this start fixes two layout rules: the first name stands before the
    // surname, and the two blanks in "Jan  &" become one.
    EXPECT_TRUE(html.startsWith(QStringLiteral("<p align=\"center\"><b>Jan &amp; &lt;b&gt;Kowal&lt;/b&gt;</b>")))
        << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;i&gt;Nowak")));
    EXPECT_TRUE(html.contains(QStringLiteral("<BR>Wola &lt;script&gt;")));
    EXPECT_FALSE(html.contains(QStringLiteral("<script>")));
    EXPECT_TRUE(html.endsWith(QStringLiteral("</p>")));

    o->Rodowe = o->Nazwisko; // the same maiden name: no maiden-name line
    EXPECT_FALSE(PersonPicker::PodgladHtml(*o).contains(GetTekst(316)));
}

TEST_F(PersonPickerTest, RowsHoldOnlyPointers)
{
    for (int i = 1; i <= 1000; ++i)
        osoba(i, QStringLiteral("N%1").arg(i), QStringLiteral("I"));
    PersonPicker p;
    p.SetupMode(PersonPicker::TrybOsoby, false);
    p.FillOsoby(baza);
    // 16 bytes is two 64-bit pointers per row, so 1000 rows may take at most 16000 bytes. Copying
    // names into the rows would break this limit.
    EXPECT_LE(p.RowMemory(), size_t(p.RowCount()) * 16);
}
