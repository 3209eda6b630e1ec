// Family names of records, marital status, the wife's surname suggestion,
// place-use and event-owner texts, and the previous visible tree view.

#include "../model/ModelTestSupport.h"

#include "datafile/RecordTextServices.h"
#include "foundation/Messages.h"

using namespace orma::test;

// GoogleTest builds a new fixture object for each test, so the script scope starts and ends with
// one test. The tests never touch the member itself: they queue answers and read what was asked
// through the static functions of MessageScript.
class RecordTextsTest : public ModelTest
{
protected:
    orma::MessageScriptScope script;
};

// AddRodzinaToList returns the new text of the field and adds to LiczbaZmianGrup on the database
// as a side effect, so each row checks both results.
TEST_F(RecordTextsTest, AddFamilyNames)
{
    // The counted member is how much one call must raise LiczbaZmianGrup, not how many names were
    // passed: "Nowakowie" plus "Nowakowie;Kowalscy" counts 1, since only Kowalscy is new.
    struct Case
    {
        const char* field;
        const char* names;
        const char* expected;
        int counted;
    };
    // Names are compared without regard to case, and the spelling and order already in the field
    // win: "KOWALSCY;nowakowie" adds nothing to "Nowakowie;Kowalscy". In the last row " Lisowie"
    // with its leading blank differs from "Lisowie", so the name is appended again.
    const Case cases[] = {
        {"", "", "", 1}, // an empty field always counts
        {"", "Nowakowie", "Nowakowie", 1},
        {"Nowakowie", "Lisowie", "Nowakowie;Lisowie", 1},
        {"Nowakowie", "nowakowie", "Nowakowie", 0},
        {"Nowakowie", "Nowakowie;Kowalscy", "Nowakowie;Kowalscy", 1},
        {"Nowakowie;Kowalscy", "KOWALSCY;nowakowie", "Nowakowie;Kowalscy", 0},
        {"Nowakowie; Lisowie", "Lisowie", "Nowakowie; Lisowie;Lisowie", 1}, // blanks are part of a name
    };
    for (const Case& c : cases) {
        // Starting at 5 and not at 0 tells adding to the counter apart from overwriting it: a
        // counted row must end at 6, an uncounted one at 5.
        baza.LiczbaZmianGrup = 5;
        EXPECT_EQ(AddRodzinaToList(baza, QString::fromUtf8(c.field), QString::fromUtf8(c.names), false),
                  QString::fromUtf8(c.expected))
            << c.field << " + " << c.names;
        EXPECT_EQ(baza.LiczbaZmianGrup, 5 + c.counted) << c.field << " + " << c.names;
    }
    // With the last argument true the names passed do not matter: the result is empty and the
    // counter returns to zero. The loop's last row left it at 6, so the zero checked next comes
    // from this call.
    EXPECT_EQ(AddRodzinaToList(baza, QStringLiteral("A"), QStringLiteral("B"), true), QString());
    EXPECT_EQ(baza.LiczbaZmianGrup, 0);
}

// The counterpart of AddFamilyNames: the field comes back without the name, and the counter moves
// only when a name was really taken out.
TEST_F(RecordTextsTest, RemoveFamilyNames)
{
    struct Case
    {
        const char* field;
        const char* name;
        const char* expected;
        int counted;
    };
    // A name that is absent, or empty, leaves both field and counter alone. Removing "Lisowie"
    // from " Nowakowie;Lisowie" also loses the blank at the front of the result, and removing the
    // only name leaves an empty field.
    const Case cases[] = {
        {"Nowakowie;Lisowie;Nowakowie", "nowakowie", "Lisowie;Nowakowie", 1}, // first occurrence only
        {"Nowakowie;Lisowie", "Kowalscy", "Nowakowie;Lisowie", 0},
        {"", "Nowakowie", "", 0},
        {"Nowakowie", "", "Nowakowie", 0},
        {" Nowakowie;Lisowie", "Lisowie", "Nowakowie", 1},
        {"Nowakowie", "Nowakowie", "", 1},
    };
    for (const Case& c : cases) {
        baza.LiczbaZmianGrup = 0;
        EXPECT_EQ(RemoveRodzinaFromList(baza, QString::fromUtf8(c.field), QString::fromUtf8(c.name), false),
                  QString::fromUtf8(c.expected))
            << c.field << " - " << c.name;
        EXPECT_EQ(baza.LiczbaZmianGrup, c.counted) << c.field << " - " << c.name;
    }
    // A counter of 3 beforehand makes the zero afterwards prove a reset.
    baza.LiczbaZmianGrup = 3;
    EXPECT_EQ(RemoveRodzinaFromList(baza, QStringLiteral("A"), QStringLiteral("A"), true), QString());
    EXPECT_EQ(baza.LiczbaZmianGrup, 0);
}

// Persons are created in the order of the expected texts, because the results are read back in the
// order of baza.Osoby. A person inserted in the middle needs its text at the same position in the
// expected list.
TEST_F(RecordTextsTest, MaritalStatus)
{
    const auto man = [](TDaneOsoby& o) { o.Plec = 1; };
    const auto woman = [](TDaneOsoby& o) { o.Plec = 0; };
    // The inner lambda captures plec by value because it is called after dead() has returned, when
    // the parameter no longer exists.
    const auto dead = [](int plec) {
        return [plec](TDaneOsoby& o) {
            o.Plec = plec;
            o.Zmarla = true;
        };
    };

    osoba(1, dead(0));                           // zmarła (with unions too)
    osoba(2, dead(1));                           // zmarły
    osoba(3, woman);                             // panna
    osoba(4, [](TDaneOsoby& o) { o.Plec = 2; }); // kawaler: unknown sex takes the male words
    osoba(5, man);                               // divorced from 6
    osoba(6, woman);
    zwiazek(101, 5, 6, [](TRodzina& z) { z.END = 2; });
    osoba(7, man); // widower in two unions: first with 8 (living), last with 2 (deceased)
    osoba(8, woman);
    zwiazek(102, 7, 8);
    // The wife here is person 1, the dead woman created first, so the last union makes 7 a
    // widower, while union 102 still makes 8 a married woman.
    TRodzina* last = zwiazek(103, 7, 1);
    osoba(9, man); // married to 10
    osoba(10, woman);
    zwiazek(104, 9, 10);
    osoba(11, man); // partnership, not a marriage
    osoba(12, woman);
    zwiazek(105, 11, 12, [](TRodzina& z) { z.TYPE_F = 2; });
    osoba(13, [](TDaneOsoby& o) {
        o.Plec = 1;
        o.Zwiazki = {999}; // names no union
    });
    osoba(14, woman); // a union without a partner
    zwiazek(106, -1, 14);
    // Being not visible, this person keeps the old text "stary" when the second argument of
    // FillStanCywilny is false. Passing true further down replaces it with "kawaler".
    TDaneOsoby* hidden = osoba(15, man);
    hidden->Widoczna = false;
    hidden->SetRareText(TDaneOsoby::PoleObecnystatus, QStringLiteral("stary"));

    UstawieniaGlobalne::DaneWspKtoryZwiazek = 1;
    FillStanCywilny(baza, false);
    // The "(zw. 2)" of person 7 comes from his two unions, 102 and 103. The four question marks
    // belong to 11 to 14: both partners of the TYPE_F 2 union, the man whose union id finds
    // nothing, and the woman whose union has no partner.
    const QStringList expected{"zmarła",
                               "zmarły",
                               "panna",
                               "kawaler",
                               "rozwiedziony",
                               "rozwiedziona",
                               "wdowiec (zw. 2)",
                               "mężatka",
                               "żonaty",
                               "mężatka",
                               "?",
                               "?",
                               "?",
                               "?",
                               "stary"};
    QStringList got;
    for (const auto& p : baza.Osoby)
        got.append(p->Obecnystatus());
    EXPECT_EQ(got, expected);
    EXPECT_EQ(last->ID, 103);

    // The first union instead of the last; every person.
    UstawieniaGlobalne::DaneWspKtoryZwiazek = 0;
    // With the setting at 0 the status of 7 follows union 102, whose wife 8 is alive, so he turns
    // from widower to married while the count of two stays.
    FillStanCywilny(baza, true);
    EXPECT_EQ(baza.FindOsoba(7)->Obecnystatus(), QStringLiteral("żonaty (zw. 2)"));
    EXPECT_EQ(hidden->Obecnystatus(), QStringLiteral("kawaler"));
}

TEST_F(RecordTextsTest, WifeSurnameSuggestion)
{
    // Each row is one couple. The answer member does two jobs: it is the reply queued for the
    // question, and NoButton states that no question may be asked.
    struct Case
    {
        const char* what;
        const char* maz;
        int plecMeza;
        const char* zona; // nullptr: no wife
        bool ask;
        orma::Button answer; // NoButton: no question expected
        const char* expected;
    };
    // The feminine form keeps the case of the surname, ZAWADZKI giving ZAWADZKA. No question is
    // asked when the wife already bears the suggested name, and answers other than Yes leave hers
    // alone.
    const Case cases[] = {
        {"yes", "Kowalski", 1, "Nowak", true, orma::Button::Yes, "Kowalska"},
        {"no", "Kowalski", 1, "Nowak", true, orma::Button::No, "Nowak"},
        {"cancel", "Kowalski", 1, "Nowak", true, orma::Button::Cancel, "Nowak"},
        {"without asking", "ZAWADZKI", 1, "Nowak", false, orma::Button::NoButton, "ZAWADZKA"},
        {"already hers", "Kowalski", 1, "Kowalska", true, orma::Button::NoButton, "Kowalska"},
        {"no masculine ending: the surname itself", "Nowak", 1, "Lis", true, orma::Button::Yes, "Nowak"},
        {"no masculine ending, the same surname", "Nowak", 1, "Nowak", true, orma::Button::NoButton, "Nowak"},
        {"no wife", "Kowalski", 1, nullptr, true, orma::Button::NoButton, nullptr},
    };
    // The counter runs on over persons and unions of all rows, because the records of earlier rows
    // stay in the same database.
    int id = 0;
    for (const Case& c : cases) {
        orma::MessageScript::reset();
        TDaneOsoby* m = osoba(++id, [&c](TDaneOsoby& o) {
            o.Nazwisko = QString::fromUtf8(c.maz);
            o.Plec = c.plecMeza;
        });
        TDaneOsoby* k = c.zona ? osoba(++id,
                                       [&c](TDaneOsoby& o) {
                                           o.Nazwisko = QString::fromUtf8(c.zona);
                                           o.Plec = 0;
                                       })
                               : nullptr;
        TRodzina* z = zwiazek(++id, m->Id, k ? k->Id : -1);
        if (c.answer != orma::Button::NoButton)
            orma::MessageScript::push(c.answer);
        // Building the couple may mark the database as modified, so the flag is cleared just
        // before the call. It must still be clear afterwards, even in the rows where the surname
        // changes.
        baza.SetModified(false);
        SuggestNazwiskoZony(baza, *z, c.ask);
        EXPECT_EQ(orma::MessageScript::records().size(), c.answer != orma::Button::NoButton ? 1 : 0) << c.what;
        EXPECT_TRUE(orma::MessageScript::failures().isEmpty()) << c.what;
        EXPECT_FALSE(baza.IsModified()) << c.what;
        // Without a wife there is no record to look at and expected is nullptr, so the row ends
        // here.
        if (!k)
            continue;
        EXPECT_EQ(k->Nazwisko, QString::fromUtf8(c.expected)) << c.what;
        const bool changed = k->Nazwisko != QString::fromUtf8(c.zona);
        // The update date doubles as a trace of the write: it may be set only where the surname
        // really changed, so a confirmed change sets it and a refused one does not.
        EXPECT_EQ(k->Dataaktualizacji > 0, changed) << c.what;
    }
    orma::MessageScript::reset();
    TDaneOsoby* m = osoba(100, [](TDaneOsoby& o) {
        o.Nazwisko = QStringLiteral("Kowalski");
        o.Plec = 1;
    });
    TDaneOsoby* k = osoba(101, [](TDaneOsoby& o) { o.Nazwisko = QStringLiteral("Nowak"); });
    orma::MessageScript::push(orma::Button::Yes);
    SuggestNazwiskoZony(baza, *zwiazek(102, m->Id, k->Id), true);
    // ASSERT stops the test here when nothing was asked, since the next lines read element 0 of
    // the list.
    ASSERT_EQ(orma::MessageScript::records().size(), 1);
    EXPECT_EQ(orma::MessageScript::records()[0].caption, QStringLiteral("Uwaga"));
    EXPECT_EQ(orma::MessageScript::records()[0].text,
              QStringLiteral("Czy chcesz zmienić nazwisko kobiety na : [ Kowalska ] ?"));
}

TEST_F(RecordTextsTest, PlaceUseAndEventOwnerTexts)
{
    osoba(1, [](TDaneOsoby& o) {
        o.ImiePierwsze = QStringLiteral("Jan");
        o.Nazwisko = QStringLiteral("Lis");
    });
    osoba(2, [](TDaneOsoby& o) {
        o.ImiePierwsze = QStringLiteral("Ewa");
        o.Nazwisko = QStringLiteral("Lis");
    });
    zwiazek(10, 1, 2);
    zwiazek(11, 1, -1);
    const auto event = [this](int id, int dotyczy, int idDotyczy) {
        auto* e = new TZdarzenie;
        e->ID = id;
        e->Nazwa = QStringLiteral("Chrzest");
        e->Dotyczy = dotyczy;
        e->IDDotyczy = idDotyczy;
        baza.AddZdarzenie(e);
    };
    event(20, TZdarzenie::DotyczyZwiazek, 10);
    event(21, TZdarzenie::DotyczyOsoba, 1);
    event(22, TZdarzenie::DotyczyHistoria, -1);
    event(23, TZdarzenie::DotyczyOsoba, 99);   // owner missing
    event(24, TZdarzenie::DotyczyZwiazek, 98); // owner missing

    KV_OpisOsoby opis;
    // The same format is stored in the global OpisOsobyRaportu and passed to the call, so a text
    // built from either one comes out alike.
    opis.InitByType(1);
    OpisOsobyRaportu = opis;
    struct Case
    {
        int rodzaj;
        int id;
        int tryb;
        const char* expected;
    };
    // Mode 0 gives the text of the object and mode 2 a digit for its kind: 1 person, 2 union, 3
    // event. The digit needs no existing object, as id 99 still gives "1". Kind 30 gives nothing
    // in either mode, and an event whose owner cannot be found gives an empty text instead of its
    // bare name.
    const Case cases[] = {
        {1, 1, 0, "Jan Lis"},
        {1, 99, 0, ""},
        {6, 99, 2, "1"},
        {11, 10, 0, "Jan Lis Ewa Lis"},
        {12, 11, 0, "Jan Lis N.N"}, // the union's own text for a missing spouse
        {13, 98, 0, ""},
        {14, 98, 2, "2"},
        {21, 20, 0, "Jan Lis Ewa Lis - Chrzest"},
        {22, 21, 0, "Jan Lis - Chrzest"},
        {23, 22, 0, "Historia rodziny - Chrzest"},
        {21, 23, 0, ""},
        {22, 24, 0, ""},
        {21, 97, 0, ""},
        {23, 97, 2, "3"},
        {30, 1, 0, ""},
        {30, 1, 2, ""},
    };
    for (const Case& c : cases) {
        TMiejsceOdw odw;
        odw.Rodzaj = c.rodzaj;
        odw.IdObiektu = c.id;
        EXPECT_EQ(GetMiejsceOdwText(baza, odw, opis, c.tryb), QString::fromUtf8(c.expected))
            << c.rodzaj << " " << c.id << " " << c.tryb;
    }
    EXPECT_EQ(GetZdarzenieDotyczyText(baza, nullptr), QString());
}

TEST_F(RecordTextsTest, PreviousVisibleTreeView)
{
    // Views are appended in call order, and "previous" means earlier in this list.
    const auto view = [this](int id, bool widoczny) {
        auto* w = new TWidok;
        w->ID = id;
        w->Widoczny = widoczny;
        baza.Widoki.Append(w);
        return w;
    };
    TWidok* a = view(1, true);
    TWidok* b = view(2, false);
    TWidok* c = view(3, true);
    TWidok* d = view(4, true);
    // This view is never appended, so the search has no position to start from and must answer -1,
    // the same as for a null pointer.
    TWidok outside;
    outside.ID = 9;
    EXPECT_EQ(FindPrevVisibleWidok(baza, a), -1);
    EXPECT_EQ(FindPrevVisibleWidok(baza, b), 1);
    // View 2 lies directly before but is hidden, so the search goes on to view 1. The line above
    // shows that a hidden view can itself be the starting point.
    EXPECT_EQ(FindPrevVisibleWidok(baza, c), 1);
    EXPECT_EQ(FindPrevVisibleWidok(baza, d), 3);
    EXPECT_EQ(FindPrevVisibleWidok(baza, &outside), -1);
    EXPECT_EQ(FindPrevVisibleWidok(baza, nullptr), -1);
}
