// The person list filter: every check of a filter, the four field conditions
// with every operator, AND and OR, and the comparison of a person's field with
// a condition value.

#include "ModelTestSupport.h"

#include "model/FilterLookups.h"
#include "model/KVFiltr.h"

#include <functional>
#include <set>

using namespace orma::test;

namespace {

// One row of a table for run(): the function changes a new filter, and expected holds the ids of
// the persons that must still pass. The text names the row when it fails.
struct FilterCase
{
    const char* what;
    std::function<void(KVFiltr&)> set;
    std::set<int> expected;
};

// Fills one of the four condition slots. n runs from 1 to 4 and is used as an index without a
// check. kol is the field id. The operators are 0 for >, 1 for <, 2 for =, 3 for >=, 4 for <=, 5
// for contains, 6 for does not contain, 7 for empty and 8 for not empty. The last two ignore the
// value, so their rows pass an empty one.
void condition(KVFiltr& f, int n, int kol, int oper, const char* war)
{
    // Pointers to the numbered members let the slot be picked by number, so that the same code
    // serves all four.
    int* kols[] = {&f.Kol1, &f.Kol2, &f.Kol3, &f.Kol4};
    int* opers[] = {&f.Oper1, &f.Oper2, &f.Oper3, &f.Oper4};
    QString* wars[] = {&f.War1, &f.War2, &f.War3, &f.War4};
    *kols[n - 1] = kol;
    *opers[n - 1] = oper;
    *wars[n - 1] = QString::fromUtf8(war);
}

} // namespace

// Six persons, two unions, a grave card and two tasks:
//  1 Anna Nowak, woman, living, born 12-03-1950 in Kraków, wife in union 100;
//    data complete, a picture (also the default), notes, anniversaries, a
//    comment and a task.
//  2 Jan Nowak, man, deceased 1940-2000, born in "Stary kraków", husband in
//    unions 100 and 101; a citation, an event, a description, a grave card,
//    zodiac sign and suffix.
//  3 Piotr Nowak, man, living, born in "?", no dates, child of union 100.
//  4 unknown sex, deceased, born 1990 and died 1980, adopted child of union 101.
//  5 sex value 7, deceased, no dates.
//  6 Ewa Kowalska, woman, living, born in 1950, wife in union 101; a stored
//    data-complete flag of 5 and an anniversaries flag of 3.
class FiltrOsobyTest : public ModelTest
{
protected:
    // The expected sets in the tables below follow from these six persons. Adding a person or
    // changing a field here can change many of them at once.
    void SetUp() override
    {
        // An override replaces the base set-up, so it has to be called explicitly, and it comes
        // before anything is added to baza.
        ModelTest::SetUp();
        osoba(1, [](TDaneOsoby& o) {
            o.ImiePierwsze = QStringLiteral("Anna");
            o.Nazwisko = QStringLiteral("Nowak");
            o.Plec = 0;
            o.Dataur = typed(QStringLiteral("12-03-1950"));
            o.Miejsceur = QStringLiteral("Kraków");
            o.Danekompletne = 1;
            o.Zdjecia.append(500);
            o.IdZdjecieDomyslne = 500;
            o.Notatki = QStringLiteral("notatka");
            o.Rocznice = 1;
            o.Komentarze.Add(QStringLiteral("k"), QStringLiteral("v"));
        });
        osoba(2, [](TDaneOsoby& o) {
            o.ImiePierwsze = QStringLiteral("Jan");
            o.Nazwisko = QStringLiteral("Nowak");
            o.Plec = 1;
            o.Zmarla = true;
            o.Dataur = typed(QStringLiteral("1940"));
            o.Datazg = typed(QStringLiteral("2000"));
            o.Miejsceur = QStringLiteral("Stary kraków");
            o.Odwolania.append(700);
            o.Zdarzenia.append(800);
            o.SetRareText(TDaneOsoby::PoleOpisWidok, QStringLiteral("opis"));
            o.ZnakZodiaku = QStringLiteral("Baran");
            o.SetRareText(TDaneOsoby::PoleSufiks, QStringLiteral("Jr."));
        });
        // The place "?" is an ordinary text here. It separates a search for the character itself
        // from a wildcard, and it counts as a place that is not empty.
        osoba(3, [](TDaneOsoby& o) {
            o.ImiePierwsze = QStringLiteral("Piotr");
            o.Nazwisko = QStringLiteral("Nowak");
            o.Plec = 1;
            o.Miejsceur = QStringLiteral("?");
        });
        // Birth lies after death on purpose: this is the only person that the check for wrong
        // death dates finds.
        osoba(4, [](TDaneOsoby& o) {
            o.Plec = 2;
            o.Zmarla = true;
            o.Dataur = typed(QStringLiteral("1990"));
            o.Datazg = typed(QStringLiteral("1980"));
        });
        // Sex 7 is outside the values 0, 1 and 2 that the three sex choices cover, so none of them
        // can hide this person.
        osoba(5, [](TDaneOsoby& o) {
            o.Plec = 7;
            o.Zmarla = true;
        });
        osoba(6, [](TDaneOsoby& o) {
            o.ImiePierwsze = QStringLiteral("Ewa");
            o.Nazwisko = QStringLiteral("Kowalska");
            o.Plec = 0;
            o.Dataur = typed(QStringLiteral("1950"));
            // Neither 0 nor 1, to show how the checks treat unexpected stored values. This one
            // passes both the "complete" and the "not complete" choice, while the anniversaries
            // flag of 3 below fails both of its choices.
            o.Danekompletne = 5;
            o.Rocznice = 3;
        });
        // The second argument is the husband and the third the wife. Person 2 is the husband in
        // both unions, which makes him the only one with more than one.
        zwiazek(100, 2, 1, [](TRodzina& z) {
            auto* d = new TDziecko;
            d->IdOsoby = 3;
            z.AddDziecko(d);
        });
        zwiazek(101, 2, 6, [](TRodzina& z) {
            auto* d = new TDziecko;
            d->IdOsoby = 4;
            // Union 101 differs from union 100 in having an adopted child, so the parents check
            // shows that adoption counts as having parents.
            d->Adopcja = 1;
            z.AddDziecko(d);
        });
        auto* karta = new TKartaGrobu;
        karta->Osoby.append(2);
        baza.AddKartaGrobu(karta);
        KVTodoItem zadanie;
        zadanie.DotyczyTyp = KVTodoItem::DotyczyOsoba;
        zadanie.DotyczyID = 1;
        AppendTodoItem(baza, zadanie);
        // A task of union 2 (no such union) must not count for person 2.
        zadanie.DotyczyTyp = KVTodoItem::DotyczyZwiazek;
        // The number equals the id of person 2, so a lookup that compared only the id and not the
        // type would wrongly give him a task.
        zadanie.DotyczyID = 2;
        AppendTodoItem(baza, zadanie);
    }

    // The ids of the persons that pass, asked one by one and through one
    // indexed set of lookups; both must agree.
    std::set<int> passing(const KVFiltr& f)
    {
        std::set<int> direct;
        std::set<int> indexed;
        // Built once for each filter and shared by all persons in the loop, after the database has
        // been filled. The call without lookups has to reach the same answer from the person and
        // the filter alone.
        FilterLookups lookups(&baza, true);
        for (const auto& o : baza.Osoby) {
            if (KVFiltr::Matches(*o, f))
                direct.insert(o->Id);
            if (KVFiltr::Matches(*o, f, &lookups))
                indexed.insert(o->Id);
        }
        // A difference is reported but does not stop the test, so the caller still compares the
        // direct result with its own expected set.
        EXPECT_EQ(direct, indexed);
        return direct;
    }

    void run(const std::vector<FilterCase>& cases)
    {
        for (const FilterCase& c : cases) {
            // A new filter for each row, so no choice carries over from the row before and each
            // function needs to set only what it tests.
            KVFiltr f;
            c.set(f);
            EXPECT_EQ(passing(f), c.expected) << c.what;
        }
    }
};

// Reset must undo the checks, the conditions and the joining by OR, but keep the name and give the
// filter a different Sekcja.
TEST_F(FiltrOsobyTest, NewAndResetFilterPassEveryone)
{
    KVFiltr f;
    EXPECT_EQ(passing(f), (std::set<int>{1, 2, 3, 4, 5, 6}));
    f.Kobiety = false;
    f.Zmarla = 1;
    f.OperatorAnd = false;
    // A condition and several checks are set together, so that the final count of six proves that
    // none of them survives the reset.
    condition(f, 1, 2, 2, "Nowak");
    f.Name = QStringLiteral("mój filtr");
    // Copied before the reset, because the value is replaced by it.
    const QString sekcja = f.Sekcja;
    f.Reset();
    EXPECT_EQ(f.Name, QStringLiteral("mój filtr"));
    EXPECT_NE(f.Sekcja, sekcja);
    // A field of -1 marks a slot as unused.
    EXPECT_EQ(f.Kol1, -1);
    EXPECT_TRUE(f.OperatorAnd);
    EXPECT_EQ(passing(f), (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(FiltrOsobyTest, ChecksOfThePerson)
{
    // Most choices take 1 for "has it" and 2 for "has it not", and a choice left alone restricts
    // nothing. The two answers usually split the six persons, as with notes: {1} and {2, 3, 4, 5,
    // 6}. Other values do not act alike: 3 fails everybody for Zmarla, but for DaneKompletne it
    // still passes person 6, whose stored 5 passes each of the three choices. The sex choices work
    // by exclusion, so person 5 remains when all three are off.
    run({
        {"women hidden", [](KVFiltr& f) { f.Kobiety = false; }, {2, 3, 4, 5}},
        {"men hidden", [](KVFiltr& f) { f.Men = false; }, {1, 4, 5, 6}},
        {"unknown sex hidden", [](KVFiltr& f) { f.Nieznana = false; }, {1, 2, 3, 5, 6}},
        {"every sex hidden: another sex value still passes",
         [](KVFiltr& f) { f.Kobiety = f.Men = f.Nieznana = false; },
         {5}},
        {"deceased", [](KVFiltr& f) { f.Zmarla = 1; }, {2, 4, 5}},
        {"living", [](KVFiltr& f) { f.Zmarla = 2; }, {1, 3, 6}},
        {"deceased choice 3 fails everybody", [](KVFiltr& f) { f.Zmarla = 3; }, {}},
        {"data complete (stored 5 passes)", [](KVFiltr& f) { f.DaneKompletne = 1; }, {1, 6}},
        {"data not complete (stored 5 passes)", [](KVFiltr& f) { f.DaneKompletne = 2; }, {2, 3, 4, 5, 6}},
        {"data-complete choice 3", [](KVFiltr& f) { f.DaneKompletne = 3; }, {6}},
        {"no parents' union", [](KVFiltr& f) { f.BrakRodzicow = 1; }, {1, 2, 5, 6}},
        {"a parents' union, adopted counted", [](KVFiltr& f) { f.BrakRodzicow = 2; }, {3, 4}},
        {"no unions", [](KVFiltr& f) { f.BrakWspolmalzonkow = 1; }, {3, 4, 5}},
        {"some union", [](KVFiltr& f) { f.BrakWspolmalzonkow = 2; }, {1, 2, 6}},
        {"more than one union", [](KVFiltr& f) { f.WiecejNizJedenZwiazek = 1; }, {2}},
        {"exactly one union", [](KVFiltr& f) { f.WiecejNizJedenZwiazek = 2; }, {1, 6}},
        {"multimedia", [](KVFiltr& f) { f.Multimdia = 1; }, {1}},
        {"no multimedia", [](KVFiltr& f) { f.Multimdia = 2; }, {2, 3, 4, 5, 6}},
        {"citations", [](KVFiltr& f) { f.Zrodla = 1; }, {2}},
        {"no citations", [](KVFiltr& f) { f.Zrodla = 2; }, {1, 3, 4, 5, 6}},
        {"comments", [](KVFiltr& f) { f.Komentarze = 1; }, {1}},
        {"no comments", [](KVFiltr& f) { f.Komentarze = 2; }, {2, 3, 4, 5, 6}},
        {"tasks of the person", [](KVFiltr& f) { f.Zadania = 1; }, {1}},
        {"no tasks", [](KVFiltr& f) { f.Zadania = 2; }, {2, 3, 4, 5, 6}},
        {"events", [](KVFiltr& f) { f.Zdarzenia = 1; }, {2}},
        {"notes", [](KVFiltr& f) { f.Notatki = 1; }, {1}},
        {"no notes", [](KVFiltr& f) { f.Notatki = 2; }, {2, 3, 4, 5, 6}},
        {"description", [](KVFiltr& f) { f.Opis = 1; }, {2}},
        {"grave card", [](KVFiltr& f) { f.KartaGrobu = 1; }, {2}},
        {"no grave card", [](KVFiltr& f) { f.KartaGrobu = 2; }, {1, 3, 4, 5, 6}},
        {"default picture", [](KVFiltr& f) { f.ZdjecieDomyslne = 1; }, {1}},
        {"no default picture", [](KVFiltr& f) { f.ZdjecieDomyslne = 2; }, {2, 3, 4, 5, 6}},
        {"anniversaries", [](KVFiltr& f) { f.Rocznice = 1; }, {1}},
        {"no anniversaries (a flag of 3 fails both)", [](KVFiltr& f) { f.Rocznice = 2; }, {2, 3, 4, 5}},
        {"born after death", [](KVFiltr& f) { f.BlednaDataZgonu = true; }, {4}},
        {"documentation is not evaluated", [](KVFiltr& f) { f.Dokumentacja = 1; }, {1, 2, 3, 4, 5, 6}},
        {"godparent and single are left to the applying",
         [](KVFiltr& f) {
             // Both are set at once and all six persons still pass, so a result of Matches says
             // nothing about these two choices.
             f.RodzicChrzestny = 1;
             f.Single = 1;
         },
         {1, 2, 3, 4, 5, 6}},
        {"union-only choices are not read",
         [](KVFiltr& f) {
             // Four choices are set together. If even one were read for a person, the set would
             // probably shrink, so the full set is expected.
             f.PierwszaZyje = 1;
             f.BrakDzieci = 1;
             f.BledneZwiazki = true;
             f.Prywatne = 1;
         },
         {1, 2, 3, 4, 5, 6}},
        {"checks joined",
         [](KVFiltr& f) {
             // The checks must all hold: without men 1, 4, 5 and 6 remain, the deceased are 2, 4
             // and 5, and both together leave 4 and 5.
             f.Men = false;
             f.Zmarla = 1;
         },
         {4, 5}},
    });
}

TEST_F(FiltrOsobyTest, ConditionOperators)
{
    // Each row uses slot 1 alone. A "?" searched with "contains" finds only person 3, while "*"
    // stands for any text between, so "st*KR" finds "Stary kraków". A year alone is less than a
    // day in that year: against "1950", person 1 with 12-03-1950 is greater and only person 6 is
    // equal. An empty place satisfies "does not contain", which is why 4, 5 and 6 pass it. "abc"
    // as an id reads as 0, so each id is greater.
    run({
        // Place of birth (12): the "contains" operators ignore case.
        {"contains ?: only the text ?", [](KVFiltr& f) { condition(f, 1, 12, 5, "?"); }, {3}},
        {"contains in lower case", [](KVFiltr& f) { condition(f, 1, 12, 5, "kraków"); }, {1, 2}},
        {"contains with a wildcard", [](KVFiltr& f) { condition(f, 1, 12, 5, "st*KR"); }, {2}},
        {"does not contain", [](KVFiltr& f) { condition(f, 1, 12, 6, "KRAKÓW"); }, {3, 4, 5, 6}},
        {"empty", [](KVFiltr& f) { condition(f, 1, 12, 7, ""); }, {4, 5, 6}},
        {"not empty", [](KVFiltr& f) { condition(f, 1, 12, 8, ""); }, {1, 2, 3}},
        // Birth date (7): persons without a usable date fail all five comparisons.
        {"date >", [](KVFiltr& f) { condition(f, 1, 7, 0, "1950"); }, {1, 4}},
        {"date <", [](KVFiltr& f) { condition(f, 1, 7, 1, "1950"); }, {2}},
        {"date = a year alone", [](KVFiltr& f) { condition(f, 1, 7, 2, "1950"); }, {6}},
        {"date >=", [](KVFiltr& f) { condition(f, 1, 7, 3, "1950"); }, {1, 4, 6}},
        {"date <=", [](KVFiltr& f) { condition(f, 1, 7, 4, "1950"); }, {2, 6}},
        {"date > a text that is no date", [](KVFiltr& f) { condition(f, 1, 7, 0, "abc"); }, {}},
        {"date = exact day", [](KVFiltr& f) { condition(f, 1, 7, 2, "12-03-1950"); }, {1}},
        // Age (8): "?" and "-" stand for an unknown age.
        {"age unknown ?", [](KVFiltr& f) { condition(f, 1, 8, 2, "?"); }, {3, 5}},
        {"age unknown -", [](KVFiltr& f) { condition(f, 1, 8, 2, "-"); }, {3, 5}},
        {"age above 70", [](KVFiltr& f) { condition(f, 1, 8, 0, "70"); }, {1, 6}},
        // Flag words.
        {"deceased +", [](KVFiltr& f) { condition(f, 1, 9, 2, "+"); }, {2, 4, 5}},
        {"deceased -", [](KVFiltr& f) { condition(f, 1, 9, 2, "-"); }, {1, 3, 6}},
        {"anniversaries word", [](KVFiltr& f) { condition(f, 1, 333, 2, "+"); }, {1}},
        {"zodiac sign", [](KVFiltr& f) { condition(f, 1, 313, 2, "Baran"); }, {2}},
        {"suffix", [](KVFiltr& f) { condition(f, 1, 331, 2, "Jr."); }, {2}},
        // Texts compare with letter case.
        {"surname = in the wrong case", [](KVFiltr& f) { condition(f, 1, 2, 2, "nowak"); }, {}},
        {"surname =", [](KVFiltr& f) { condition(f, 1, 2, 2, "Nowak"); }, {1, 2, 3}},
        {"sex word", [](KVFiltr& f) { condition(f, 1, 6, 2, "Nieznana"); }, {4}},
        // Ids: a value that is not a number reads as 0.
        {"id >", [](KVFiltr& f) { condition(f, 1, 99999, 0, "3"); }, {4, 5, 6}},
        {"id > not a number", [](KVFiltr& f) { condition(f, 1, 99999, 0, "abc"); }, {1, 2, 3, 4, 5, 6}},
        {"unions counted", [](KVFiltr& f) { condition(f, 1, 141, 3, "1"); }, {1, 2, 6}},
        // A field without a rule compares equal.
        {"no rule: =", [](KVFiltr& f) { condition(f, 1, 11, 2, "x"); }, {1, 2, 3, 4, 5, 6}},
        {"no rule: >", [](KVFiltr& f) { condition(f, 1, 11, 0, "x"); }, {}},
        {"unknown operator", [](KVFiltr& f) { condition(f, 1, 2, 9, "Nowak"); }, {}},
        {"field -1 is no condition", [](KVFiltr& f) { condition(f, 1, -1, 0, "x"); }, {1, 2, 3, 4, 5, 6}},
    });
}

// OperatorAnd governs only how the used condition slots are joined. The checks of the person are
// required in either case.
TEST_F(FiltrOsobyTest, ConditionsJoinedByAndOrOr)
{
    const auto twoConditions = [](bool oraz) {
        // The flag is captured by value because the returned function is called after
        // twoConditions has ended, when a reference to its parameter would no longer be valid.
        return [oraz](KVFiltr& f) {
            f.OperatorAnd = oraz;
            condition(f, 1, 9, 2, "+");     // deceased
            // Slot 3 is used and slot 2 left empty, so a gap between conditions must be skipped.
            // The deceased are 2, 4 and 5 and the Nowaks 1, 2 and 3: AND leaves 2, OR gives 1 to
            // 5.
            condition(f, 3, 2, 2, "Nowak"); // surname
        };
    };
    run({
        {"AND", twoConditions(true), {2}},
        {"OR", twoConditions(false), {1, 2, 3, 4, 5}},
        {"OR, only the second holds",
         [](KVFiltr& f) {
             f.OperatorAnd = false;
             // Nobody has this surname, so person 2 can pass only through the second condition.
             condition(f, 1, 2, 2, "Brak");
             condition(f, 2, 313, 2, "Baran");
         },
         {2}},
        {"OR without conditions restricts nothing", [](KVFiltr& f) { f.OperatorAnd = false; }, {1, 2, 3, 4, 5, 6}},
        {"AND of four",
         [](KVFiltr& f) {
             condition(f, 1, 2, 2, "Nowak");
             condition(f, 2, 9, 2, "-");
             condition(f, 3, 12, 8, "");
             // The slot that decides: the first three leave 1 and 3, both living Nowaks with a
             // place of birth, and this one drops person 3 with the place "?".
             condition(f, 4, 12, 6, "?");
         },
         {1}},
        {"conditions and checks together",
         [](KVFiltr& f) {
             f.OperatorAnd = false;
             // The two conditions joined by OR give 1 to 5. Hiding women then removes person 1,
             // although her surname matches, so a check cannot be outvoted by a condition.
             f.Kobiety = false;
             condition(f, 1, 2, 2, "Nowak");
             condition(f, 2, 9, 2, "+");
         },
         {2, 3, 4, 5}},
    });
}

// Calls MatchesCondition directly, without a filter or an operator. The result is the order of the
// person's field against the value: negative when the field is smaller, 0 when equal, positive
// when greater, and -100 when the two cannot be compared.
TEST_F(FiltrOsobyTest, FieldAgainstAValue)
{
    TDaneOsoby* o = osoba(20, [](TDaneOsoby& p) {
        p.Nazwisko = QStringLiteral("Lis");
        p.Rodowe = QStringLiteral("Wilk");
        p.Plec = 1;
        // "10" against "9" shows the effect of the setting: as text it is smaller, because "1"
        // comes before "9", and as a number it is greater.
        p.SetRareText(TDaneOsoby::PoleIdentyfikator, QStringLiteral("10"));
        p.SetRareText(TDaneOsoby::PoleUlica, QStringLiteral("Polna"));
        p.SetRareText(TDaneOsoby::PoleUlicaNumer, QStringLiteral("7"));
        p.Danekompletne = 2;
        p.BezCh = 1;
        p.LiczbaPrzodkow = 4;
        p.NumerZnacznika = 3;
        p.Publikacja = QStringLiteral("+");
        p.ImieOjca = QStringLiteral("Adam");
        // Stored as a day number, yet compared with typed dates: the full day 01-05-2020 is equal,
        // the earlier month 01-2020 is smaller, and "zzz" gives -100.
        p.Datawstawienia = DateToDayNumber(QDate(2020, 5, 1));
        // The word "przed" does not take part in the comparison: the date is equal to "1900" and
        // greater than "1899".
        p.Dataur = typed(QStringLiteral("przed 1900"));
        // Field 141 compares the number of unions, here 2, and not their ids. The value "x" reads
        // as 0, so the field is greater.
        p.Zwiazki = {7, 8};
    });
    struct Case
    {
        int field;
        const char* value;
        // Only the sign is fixed by these rows, because the size of a difference carries no
        // meaning.
        int expected; // sign of the result, or -100
        // Defaults to false, so only the rows that compare the identifier as a number have to name
        // it.
        bool idAsNumber = false;
    };
    // Rows with the same field show how the value is read: "Lis" is smaller than "Lisa", and the
    // sex compares by its full word, so "M" alone is not equal to "Mężczyzna". Field 441 joins
    // street and number into "Polna 7". The missing death date in field 10 gives -100. Field 41
    // gives 0 even for "anything", so the = operator would accept any person on it.
    const Case cases[] = {
        {2, "Lis", 0},         {2, "Lisa", -1},     {3, "Wilk", 0},    {6, "Mężczyzna", 0}, {6, "M", 1},
        {36, "+", 0},          {340, "+", 0},       {341, "-", 0},     {333, "-", 0},       {40, "Polna", 0},
        {440, "7", 0},         {441, "Polna 7", 0}, {101, "9", -1},    {101, "9", 1, true}, {101, "abc", 1, true},
        {110, "+", 0},         {141, "2", 0},       {141, "x", 1},     {315, "4", 0},       {316, "", -1},
        {310, "Adam", 0},      {450, "7", 0},       {450, "", 1},      {480, "", 1},        {480, "3", 0},
        {37, "01-05-2020", 0}, {37, "01-2020", 1},  {37, "zzz", -100}, {7, "1899", 1},      {7, "1900", 0},
        {10, "1900", -100},    {99999, "20", 0},    {99999, "abc", 1}, {41, "anything", 0}, {90, "x", 0},
        {500, "x", 0},         {470, "1000", -1},
    };
    for (const Case& c : cases) {
        // Set for each row, also to false, because the setting is shared and would otherwise keep
        // the value of the row before.
        UstawieniaGlobalne::IDJakoLiczba = c.idAsNumber;
        const int r = KVFiltr::MatchesCondition(*o, c.field, QString::fromUtf8(c.value));
        // The -100 is kept apart before the sign is taken. Otherwise it would become -1 and could
        // not be told from an ordinary "smaller".
        EXPECT_EQ(r == -100 ? -100 : sign(r), c.expected) << c.field << " " << c.value;
    }
}
