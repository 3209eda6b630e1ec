// The union list filter: every check of a filter on a union, the field
// conditions with AND and OR, a union field against a condition value, and
// the check of a union's spouses.

#include "ModelTestSupport.h"

#include "model/FilterLookups.h"
#include "model/KVFiltr.h"

#include <functional>
#include <set>

using namespace orma::test;

namespace {

// One row of a filter table: the label printed when the row fails, a function that changes a
// freshly built filter, and the exact ids that must pass. An empty expected set means that every
// union has to be turned down.
struct FilterCase
{
    const char* what;
    std::function<void(KVFiltr&)> set;
    std::set<int> expected;
};

// Fills condition slot n, which must be 1 to 4 because n - 1 indexes the arrays below. Slots may
// be filled with gaps, as the row that uses 2 and 4 does.
void condition(KVFiltr& f, int n, int kol, int oper, const char* war)
{
    // The filter keeps its four conditions in separately named members, so pointers to them let
    // the slot be picked by number.
    int* kols[] = {&f.Kol1, &f.Kol2, &f.Kol3, &f.Kol4};
    int* opers[] = {&f.Oper1, &f.Oper2, &f.Oper3, &f.Oper4};
    QString* wars[] = {&f.War1, &f.War2, &f.War3, &f.War4};
    *kols[n - 1] = kol;
    *opers[n - 1] = oper;
    *wars[n - 1] = QString::fromUtf8(war);
}

// The two flags are independent of each other. Union 101 spreads them over two children, while
// union 103 puts both on one child, and the filter rows tell these two situations apart.
void child(TRodzina& z, int id, int adopcja = 0, int watpliwe = 0)
{
    auto* d = new TDziecko;
    d->IdOsoby = id;
    d->Adopcja = adopcja;
    d->Watpliwe = watpliwe;
    z.AddDziecko(d);
}

} // namespace

// Persons: 1 Jan Kowal, man, died 1990, husband in 100 and 101; 2 Maria
// Wiśniewska, woman, wife in 100 and 102, a child of 104; 3 Zofia, woman,
// wife in 101, an adopted child of 104 only; 4 Piotr Nowak, man, husband in
// 103, a child of 100; 5 of unknown sex, deceased, wife in 103; 10 Ewa,
// woman, wife in 104; 6 to 9 children.
// Unions:
//  100 Kowal & Wiśniewska: ceremony #1 "Ślub cywilny" 12-05-1970 in Kraków,
//      data complete, children 6 and 4, a picture (the default), notes, a
//      comment and a task;
//  101 Kowal & Zofia: an adopted child 7 and a doubtful child 8, a citation,
//      an event, a description, a stored data-complete flag of 5;
//  102 only the wife 2, no children;
//  103 Nowak & 5: one child 9 both adopted and doubtful, the husband's surname
//      in the union "Nowak-M", the attribute "Herb" = "Lis";
//  104 a husband id that names nobody & Ewa: children 2 and (adopted) 3.
class FiltrZwiazkowTest : public ModelTest
{
protected:
    // googletest runs this before each test, so the unions have these values even after a test
    // such as FieldAgainstAValue has altered one of them.
    void SetUp() override
    {
        ModelTest::SetUp();
        // Hands back what osoba returns, so that a caller can set one more field on the new
        // person, as is done for the death date of person 1. The sex codes are 1 for a man, 0 for
        // a woman and 2 for unknown.
        const auto person = [this](int id, const char* imie, const char* nazwisko, int plec, bool zmarla = false) {
            return osoba(id, [&](TDaneOsoby& o) {
                o.ImiePierwsze = QString::fromUtf8(imie);
                o.Nazwisko = QString::fromUtf8(nazwisko);
                o.Plec = plec;
                o.Zmarla = zmarla;
            });
        };
        // Person 1 has both the deceased flag and a date, while person 5 below has the flag alone.
        // The end-date condition depends on this difference: 100 and 101 can be compared with the
        // year 2000, but 103 cannot.
        person(1, "Jan", "Kowal", 1, true)->Datazg = typed(QStringLiteral("1990"));
        person(2, "Maria", "Wiśniewska", 0);
        person(3, "Zofia", "", 0);
        person(4, "Piotr", "Nowak", 1);
        person(5, "", "", 2, true);
        person(10, "Ewa", "", 0);
        for (int id : {6, 7, 8, 9})
            person(id, "Dziecko", "", 2);

        // Child 4 is also the husband of 103, which gives him parents and so keeps 103 out of the
        // row for husbands without parents.
        zwiazek(100, 1, 2, [](TRodzina& z) {
            z.Ceremonia1.NazwaCeremonii = QStringLiteral("Ślub cywilny");
            z.Ceremonia1.DataCeremonii = typed(QStringLiteral("12-05-1970"));
            z.Ceremonia1.MiejsceCeremonii = QStringLiteral("Kraków");
            z.DaneKompletne = 1;
            child(z, 6);
            child(z, 4);
            z.Zdjecia.append(500);
            z.IdZdjecieDom = 500;
            z.Notatki = QStringLiteral("n");
            z.Komentarze.Add(QStringLiteral("k"), QStringLiteral("v"));
        });
        // The two flags sit on different children here, so 101 passes each child check alone but
        // fails when both are asked for together.
        zwiazek(101, 1, 3, [](TRodzina& z) {
            child(z, 7, 1, 0);
            child(z, 8, 0, 1);
            z.Odwolania.append(700);
            z.Zdarzenia.append(800);
            z.Opis = QStringLiteral("opis");
            z.DaneKompletne = 5;
        });
        // A husband id of -1 makes the union incomplete. Union 104 differs: its id 9999 finds no
        // person, yet it still counts as complete.
        zwiazek(102, -1, 2);
        zwiazek(103, 4, 5, [](TRodzina& z) {
            child(z, 9, 1, 1);
            z.MName = QStringLiteral("Nowak-M");
            z.Atr1N = QStringLiteral("Herb");
            z.Atr1V = QStringLiteral("Lis");
        });
        // Child 2 gives Maria parents, which takes 100 and 102 out of the row for wives without
        // parents. Child 3 is adopted here, so Zofia still counts as having none and 101 stays in.
        zwiazek(104, 9999, 10, [](TRodzina& z) {
            child(z, 2);
            child(z, 3, 1, 0);
        });
        KVTodoItem zadanie;
        zadanie.DotyczyTyp = KVTodoItem::DotyczyZwiazek;
        zadanie.DotyczyID = 100;
        AppendTodoItem(baza, zadanie);
        // A task of person 101 (no such person) must not count for union 101.
        zadanie.DotyczyTyp = KVTodoItem::DotyczyOsoba;
        zadanie.DotyczyID = 101;
        AppendTodoItem(baza, zadanie);
    }

    // Puts every union through the filter twice, once on its own and once with the lookup object,
    // and demands the same ids from both. Each table row therefore checks both paths, and a rule
    // changed in only one of them shows up as a difference between the sets.
    std::set<int> passing(const KVFiltr& f)
    {
        std::set<int> direct;
        std::set<int> indexed;
        FilterLookups lookups(&baza, true);
        for (const auto& z : baza.Zwiazki) {
            if (z->MatchesFiltr(f))
                direct.insert(z->ID);
            if (z->MatchesFiltr(f, &lookups))
                indexed.insert(z->ID);
        }
        // This has to be an EXPECT: a googletest ASSERT returns without a value, which does not
        // compile in a function that returns a set.
        EXPECT_EQ(direct, indexed);
        return direct;
    }

    // Each row starts from a new filter, so no choice leaks into the next row and whatever a row
    // leaves alone keeps its default. The first row of ChecksOfTheUnion shows that those defaults
    // let all five unions through.
    void run(const std::vector<FilterCase>& cases)
    {
        for (const FilterCase& c : cases) {
            KVFiltr f;
            c.set(f);
            EXPECT_EQ(passing(f), c.expected) << c.what;
        }
    }
};

// Choices 1 and 2 are not always opposites. Union 102 has no husband and passes both the deceased
// and the living row, and 101 with its stored 5 passes both data-complete rows. Code that computed
// one answer by negating the other would break these rows.
TEST_F(FiltrZwiazkowTest, ChecksOfTheUnion)
{
    run({
        {"empty filter", [](KVFiltr&) {}, {100, 101, 102, 103, 104}},
        {"husband deceased (none passes, nobody counts living)",
         [](KVFiltr& f) { f.PierwszaZyje = 1; },
         {100, 101, 102}},
        {"husband living", [](KVFiltr& f) { f.PierwszaZyje = 2; }, {102, 103, 104}},
        {"wife deceased", [](KVFiltr& f) { f.DrugaZyje = 1; }, {103}},
        {"wife living", [](KVFiltr& f) { f.DrugaZyje = 2; }, {100, 101, 102, 104}},
        {"incomplete", [](KVFiltr& f) { f.ZwiazkiNiepelne = 1; }, {102}},
        {"complete", [](KVFiltr& f) { f.ZwiazkiNiepelne = 2; }, {100, 101, 103, 104}},
        {"no children", [](KVFiltr& f) { f.BrakDzieci = 1; }, {102}},
        {"children", [](KVFiltr& f) { f.BrakDzieci = 2; }, {100, 101, 103, 104}},
        {"data complete (stored 5 passes)", [](KVFiltr& f) { f.DaneKompletne = 1; }, {100, 101}},
        {"data not complete (stored 5 passes)", [](KVFiltr& f) { f.DaneKompletne = 2; }, {101, 102, 103, 104}},
        {"default picture", [](KVFiltr& f) { f.ZdjecieDomyslne = 1; }, {100}},
        {"no default picture", [](KVFiltr& f) { f.ZdjecieDomyslne = 2; }, {101, 102, 103, 104}},
        {"multimedia", [](KVFiltr& f) { f.Multimdia = 1; }, {100}},
        {"citations", [](KVFiltr& f) { f.Zrodla = 1; }, {101}},
        {"no citations", [](KVFiltr& f) { f.Zrodla = 2; }, {100, 102, 103, 104}},
        {"events", [](KVFiltr& f) { f.Zdarzenia = 1; }, {101}},
        {"comments", [](KVFiltr& f) { f.Komentarze = 1; }, {100}},
        {"tasks", [](KVFiltr& f) { f.Zadania = 1; }, {100}},
        {"no tasks", [](KVFiltr& f) { f.Zadania = 2; }, {101, 102, 103, 104}},
        {"notes", [](KVFiltr& f) { f.Notatki = 1; }, {100}},
        {"description", [](KVFiltr& f) { f.Opis = 1; }, {101}},
        {"no description", [](KVFiltr& f) { f.Opis = 2; }, {100, 102, 103, 104}},
        {"implausible spouses", [](KVFiltr& f) { f.BledneZwiazki = true; }, {103}},
        {"an adopted child", [](KVFiltr& f) { f.DzieciStatusAdopcja = true; }, {101, 103, 104}},
        {"a doubtful child", [](KVFiltr& f) { f.DzieciStatusWatpliwe = true; }, {101, 103}},
        {"one child both adopted and doubtful",
         [](KVFiltr& f) { f.DzieciStatusAdopcja = f.DzieciStatusWatpliwe = true; },
         {103}},
        {"husband without parents", [](KVFiltr& f) { f.BrakRodziciowMaz = true; }, {100, 101, 102, 104}},
        {"wife without parents (adopted not counted)", [](KVFiltr& f) { f.BrakRodziciowZona = true; }, {101, 103, 104}},
        {"husband with no other union", [](KVFiltr& f) { f.BrakInnychZwiazkowMaz = true; }, {102, 103, 104}},
        {"wife with no other union", [](KVFiltr& f) { f.BrakInnychZwiazkowZona = true; }, {101, 103, 104}},
        {"person-only choices are not read",
         [](KVFiltr& f) {
             // The expected set equals that of the empty filter, so even with all three sex
             // choices switched off no union may be shut out.
             f.Kobiety = f.Men = f.Nieznana = false;
             f.Zmarla = 1;
             f.KartaGrobu = 1;
             f.Rocznice = 1;
             f.Prywatne = 1;
         },
         {100, 101, 102, 103, 104}},
        {"checks joined",
         [](KVFiltr& f) {
             // The deceased husband leaves 100, 101 and 102. Asking for children then removes 102,
             // and asking for no description removes 101, so only 100 is left.
             f.PierwszaZyje = 1;
             f.BrakDzieci = 2;
             f.Opis = 2;
         },
         {100}},
    });
}

// As the rows use them, the operator codes are 0 greater, 1 less, 2 equal, 3 at least, 4 at most,
// 5 contains, 6 does not contain, 7 empty and 8 not empty. Containing ignores case: "LIS" finds
// "Lis" and "KRA" finds "Kraków".
TEST_F(FiltrZwiazkowTest, Conditions)
{
    // The child counts are 2, 2, 0, 1 and 2 for unions 100 to 104. At least 2 therefore gives 100,
    // 101 and 104, and "2abc", read as 0, gives 102. A field without a rule compares as 0, which
    // satisfies "=" for every union and ">" for none.
    run({
        {"ceremony date > a year: no date fails", [](KVFiltr& f) { condition(f, 1, 21, 0, "1950"); }, {100}},
        {"ceremony date < a year", [](KVFiltr& f) { condition(f, 1, 21, 1, "1950"); }, {}},
        {"ceremony name", [](KVFiltr& f) { condition(f, 1, 20, 2, "Ślub cywilny"); }, {100}},
        {"unnamed ceremony", [](KVFiltr& f) { condition(f, 1, 20, 2, "Ceremonia #1"); }, {101, 102, 103, 104}},
        {"husband's surname in the union", [](KVFiltr& f) { condition(f, 1, 160, 2, "Nowak-M"); }, {103}},
        {"husband's surname", [](KVFiltr& f) { condition(f, 1, 160, 2, "Kowal"); }, {100, 101}},
        {"wife's surname", [](KVFiltr& f) { condition(f, 1, 161, 2, "Wiśniewska"); }, {100, 102}},
        {"children >= 2", [](KVFiltr& f) { condition(f, 1, 3, 3, "2"); }, {100, 101, 104}},
        {"children = a value with trailing letters reads as 0",
         [](KVFiltr& f) { condition(f, 1, 3, 2, "2abc"); },
         {102}},
        {"id <", [](KVFiltr& f) { condition(f, 1, 99999, 1, "102"); }, {100, 101}},
        {"attribute (the text without its name)", [](KVFiltr& f) { condition(f, 1, 181, 5, "LIS"); }, {103}},
        {"data-complete word", [](KVFiltr& f) { condition(f, 1, 10, 2, "+"); }, {100, 101}},
        {"status", [](KVFiltr& f) { condition(f, 1, 40, 2, "Trwa"); }, {102, 104}},
        {"end date: a deceased wife without a date fails",
         [](KVFiltr& f) { condition(f, 1, 41, 1, "2000"); },
         {100, 101}},
        {"husband's id", [](KVFiltr& f) { condition(f, 1, 170, 2, "1"); }, {100, 101}},
        {"description empty", [](KVFiltr& f) { condition(f, 1, 7, 7, ""); }, {100, 102, 103, 104}},
        {"description not empty", [](KVFiltr& f) { condition(f, 1, 7, 8, ""); }, {101}},
        {"ceremony place does not contain", [](KVFiltr& f) { condition(f, 1, 22, 6, "KRA"); }, {101, 102, 103, 104}},
        {"no rule: =", [](KVFiltr& f) { condition(f, 1, 14, 2, "x"); }, {100, 101, 102, 103, 104}},
        {"no rule: >", [](KVFiltr& f) { condition(f, 1, 14, 0, "x"); }, {}},
        {"AND",
         [](KVFiltr& f) {
             // Union 100 alone meets the first condition and 103 alone the second, so joining them
             // leaves nothing. OperatorAnd is not touched here, which makes AND the default.
             condition(f, 1, 21, 0, "1950");
             condition(f, 2, 160, 2, "Nowak-M");
         },
         {}},
        {"OR",
         [](KVFiltr& f) {
             // These are the same two conditions as in the AND row, so the result changes from the
             // common ids, none, to the ids of either, 100 and 103.
             f.OperatorAnd = false;
             condition(f, 1, 21, 0, "1950");
             condition(f, 2, 160, 2, "Nowak-M");
         },
         {100, 103}},
        {"OR, only the second holds",
         [](KVFiltr& f) {
             // Slots 1 and 3 stay unset and must be skipped. If an unset slot counted as holding,
             // OR would let all five unions through.
             f.OperatorAnd = false;
             condition(f, 2, 20, 2, "nothing");
             condition(f, 4, 3, 0, "1");
         },
         {100, 101, 104}},
        {"conditions after the checks",
         [](KVFiltr& f) {
             // Union 102 with its 0 children would meet "at most 1", but the check for children
             // has already turned it down, so 103 is the only one left.
             f.BrakDzieci = 2;
             condition(f, 1, 3, 4, "1");
         },
         {103}},
    });
}

// A positive result means that the union's value is the greater one. Text that is no number counts
// as 0, so 20 against "abc" gives 1, while a leading blank does no harm: " 3" is still greater
// than the 2 children. The result -100 stands apart from the order and says that no comparison was
// possible, as for a date against "x".
TEST_F(FiltrZwiazkowTest, FieldAgainstAValue)
{
    TRodzina* z = baza.FindZwiazek(100);
    // The value "10" is picked to be compared with "9": as text it comes first, as a number it
    // comes second, so the two rows for field 101 have opposite signs.
    z->USERID = QStringLiteral("10");
    z->ENGA = 1;
    z->DaneZa = 1;
    z->BezCh = 1;
    z->CzasTrwania = 20;
    // The word in front of the year plays no part in the comparison, since the table expects this
    // date to equal plain "1960".
    z->Ceremonia2.DataCeremonii = typed(QStringLiteral("przed 1960"));
    // Stored as a day number, yet compared with a date written day first: "01-05-2020" must equal
    // 1 May 2020.
    z->DataWstawienia = DateToDayNumber(QDate(2020, 5, 1));
    z->SwMTXT = QStringLiteral("świadek");
    struct Case
    {
        int field;
        const char* value;
        int expected; // sign of the result, or -100
        bool idAsNumber = false;
    };
    const Case cases[] = {
        {3, "2", 0},
        {3, "", 1},
        {3, " 3", -1},
        {19, "Małżeństwo", 0},
        {20, "Ślub cywilny", 0},
        {50, "Ceremonia #2", 0},
        {21, "12-05-1970", 0},
        {21, "x", -100},
        {51, "1960", 0},
        {31, "1950", -100},
        {30, "+", 0},
        {120, "+", 0},
        {130, "+", 0},
        {10, "+", 0},
        {11, "01-05-2020", 0},
        {11, "zzz", -100},
        {22, "Kraków", 0},
        {142, "świadek", 0},
        {101, "9", -1},
        {101, "9", 1, true},
        {110, "20", 0},
        {110, "abc", 1},
        {150, "1", 0},
        {170, "1", 0},
        {171, "2", 0},
        {171, "y2", 1},
        {99999, "100", 0},
        {99999, "100x", 1},
        {14, "x", 0},
        {2151, "x", 0},
    };
    for (const Case& c : cases) {
        // This setting is global, so it is written for every row; otherwise the single row that
        // turns it on would also affect the rows after it.
        UstawieniaGlobalne::IDJakoLiczba = c.idAsNumber;
        const int r = z->CompareWithText(c.field, QString::fromUtf8(c.value));
        // The value -100 is tested before the sign is taken, because sign would turn it into -1
        // and hide it among the ordinary "less" results.
        EXPECT_EQ(r == -100 ? -100 : sign(r), c.expected) << c.field << " " << c.value;
    }
    // The spouses' names compare as the lists show them.
    for (int field : {1, 2}) {
        const QString name = z->GetFieldText(field, false);
        EXPECT_FALSE(name.isEmpty());
        EXPECT_EQ(z->CompareWithText(field, name), 0) << field;
        // The same name with one letter added sorts after the original, so the union's own value
        // must come out as the smaller.
        EXPECT_LT(z->CompareWithText(field, name + QStringLiteral("z")), 0) << field;
    }
}

// The rows also fix the order of the checks. One person in both places gives 232, even though the
// sexes are equal too. Equal sex codes give 233, also for two unknowns. Then a husband who is not
// a man gives 234, and last a wife who is not a woman gives 235. A woman as husband with a man as
// wife fails both of the last two and reports 234.
TEST_F(FiltrZwiazkowTest, SpouseCheck)
{
    struct Case
    {
        int plecMeza; // -1: the husband's id names nobody
        int plecZony;
        bool sameId;
        int message; // 0 passes
    };
    const Case cases[] = {
        {1, 0, false, 0},   {1, 2, false, 235}, {1, 7, false, 235}, {0, 1, false, 234}, {2, 0, false, 234},
        {0, 0, false, 233}, {2, 2, false, 233}, {1, 1, true, 232},  {-1, 0, false, 0},
    };
    // One counter numbers both persons and unions, so no id repeats: the first row takes 2001 and
    // 2002 for the spouses and 2003 for the union. It starts above the ids SetUp gives to its
    // records.
    int id = 2000;
    for (const Case& c : cases) {
        const int maz = ++id;
        const int zona = c.sameId ? maz : ++id;
        if (c.plecMeza >= 0)
            osoba(maz, [&](TDaneOsoby& o) { o.Plec = c.plecMeza; });
        // With a shared id the person already exists from the step above, and making it again
        // would put two records under one id.
        if (!c.sameId)
            osoba(zona, [&](TDaneOsoby& o) { o.Plec = c.plecZony; });
        TRodzina* z = zwiazek(++id, maz, zona);
        // The preset text shows that a passing check leaves the caller's string alone and does not
        // clear it.
        QString komunikat = QStringLiteral("untouched");
        EXPECT_EQ(z->CheckMalzonkowie(komunikat), c.message == 0) << c.plecMeza << " " << c.plecZony;
        EXPECT_EQ(komunikat, c.message == 0 ? QStringLiteral("untouched") : GetTekst(c.message));
    }
    QString komunikat;
    EXPECT_TRUE(baza.FindZwiazek(102)->CheckMalzonkowie(komunikat)); // incomplete
    EXPECT_TRUE(komunikat.isEmpty());
}
