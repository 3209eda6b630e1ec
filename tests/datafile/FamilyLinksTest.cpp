// Family lookups, the relationship tests and the consistency checks the
// editors run before they link persons.

#include "ServiceTestSupport.h"

#include "datafile/FamilyLinks.h"
#include "foundation/Messages.h"

#include <QHash>
#include <QSet>

#include <random>

using namespace orma::test;

namespace {

void child(TRodzina& z, int idOsoby, bool adopted = false)
{
    auto* d = new TDziecko;
    d->IdOsoby = idOsoby;
    d->Adopcja = adopted ? 1 : 0;
    z.AddDziecko(d);
}

} // namespace

// Three generations:
//   Jerzy 8 + Zofia 9 (102): Anna 2          Stefan 12 + Halina 13 (104): Maria 6, Marek 16
//   Jan 1 + Anna 2 (100): Piotr 3, Ewa 4, Adam 5 (adopted)
//   Jan 1 + Krystyna 10 (103): Karol 11
//   Piotr 3 + Maria 6 (101): Tomasz 7         Piotr 3 + Lena 17 (107): Olek 18
//   Wit 19 + Maria 6 (108): Iza 22            Adam 5 + Beata 14 (106): Kuba 15
//   unrelated: Ola 30 (woman), Kim 31 and Alex 32 (sex not given)
class FamilyLinksTest : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        const std::pair<int, int> people[] = {{1, 1},  {2, 0},  {3, 1},  {4, 0},  {5, 1},  {6, 0},  {7, 1},  {8, 1},
                                              {9, 0},  {10, 0}, {11, 1}, {12, 1}, {13, 0}, {14, 0}, {15, 1}, {16, 1},
                                              {17, 0}, {18, 1}, {19, 1}, {22, 0}, {30, 0}, {31, 2}, {32, 2}};
        for (const auto& [id, plec] : people)
            osoba(id, [plec = plec](TDaneOsoby& o) { o.Plec = plec; });
        auto* z100 = zwiazek(100, 1, 2);
        child(*z100, 3);
        child(*z100, 4);
        child(*z100, 5, true);
        child(*zwiazek(101, 3, 6), 7);
        child(*zwiazek(102, 8, 9), 2);
        child(*zwiazek(103, 1, 10), 11);
        auto* z104 = zwiazek(104, 12, 13);
        child(*z104, 6);
        child(*z104, 16);
        child(*zwiazek(106, 5, 14), 15);
        child(*zwiazek(107, 3, 17), 18);
        child(*zwiazek(108, 19, 6), 22);
        UstawieniaGlobalne::gCheckBoxZwiazkiTejSamejPlciDozwolone = false;
    }

    orma::MessageScriptScope messages;
};

TEST_F(FamilyLinksTest, UnionsOfAPerson)
{
    int pozycja = 0;
    EXPECT_EQ(FindNextZwiazekOsoby(baza, pozycja, 1)->ID, 100);
    EXPECT_EQ(pozycja, 1);
    EXPECT_EQ(FindNextZwiazekOsoby(baza, pozycja, 1)->ID, 103);
    EXPECT_EQ(pozycja, 4);
    EXPECT_EQ(FindNextZwiazekOsoby(baza, pozycja, 1), nullptr);
    EXPECT_EQ(pozycja, 4);
    pozycja = 0;
    EXPECT_EQ(FindNextZwiazekOsoby(baza, pozycja, -1), nullptr);
    EXPECT_EQ(pozycja, 0);

    // Half-siblings: two unions with the same husband find each other.
    pozycja = 0;
    EXPECT_EQ(FindNextZwiazekRodzica(baza, pozycja, baza.FindZwiazek(100))->ID, 103);
    pozycja = 0;
    EXPECT_EQ(FindNextZwiazekRodzica(baza, pozycja, baza.FindZwiazek(103))->ID, 100);
    EXPECT_EQ(FindNextZwiazekRodzica(baza, pozycja, baza.FindZwiazek(103)), nullptr);
    // The same wife, the husbands differing.
    pozycja = 0;
    EXPECT_EQ(FindNextZwiazekRodzica(baza, pozycja, baza.FindZwiazek(108))->ID, 101);
    EXPECT_EQ(FindNextZwiazekRodzica(baza, pozycja, nullptr), nullptr);

    EXPECT_TRUE(HasZwiazekPary(baza, 1, 2));
    EXPECT_TRUE(HasZwiazekPary(baza, 2, 1));
    EXPECT_FALSE(HasZwiazekPary(baza, 1, 6));
}

TEST_F(FamilyLinksTest, SiblingsAndSex)
{
    const std::pair<int, int> siblings[] = {{3, 2}, {5, 0}, {7, 0}, {1, 0}, {16, 1}};
    for (const auto& [id, n] : siblings)
        EXPECT_EQ(GetLiczbaRodzenstwa(baza, baza.FindOsoba(id)), n) << id;
    EXPECT_EQ(GetLiczbaRodzenstwa(baza, nullptr), 0);

    EXPECT_TRUE(IsTejSamejPlci(baza, 2, 4));
    EXPECT_TRUE(IsTejSamejPlci(baza, 1, 3));
    EXPECT_FALSE(IsTejSamejPlci(baza, 1, 2));
    EXPECT_FALSE(IsTejSamejPlci(baza, 31, 32)); // sex not given on both sides
    EXPECT_FALSE(IsTejSamejPlci(baza, 2, 999));
}

TEST_F(FamilyLinksTest, RelationshipTests)
{
    struct Case
    {
        int a, b;
        bool ancestor, descendant, descendantWithPartners;
    } cases[] = {
        {7, 1, true, false, false},   // grandfather
        {7, 9, true, false, false},   // the mother's mother
        {7, 6, true, false, false},   // mother
        {7, 10, false, false, false}, // the grandfather's second wife
        {5, 1, false, false, false},  // an adopted child has no ancestors
        {3, 3, true, true, true},     // the person itself
        {1, 7, false, true, true},    {8, 7, false, true, true},
        {1, 5, false, true, true},    // an adopted child is shown ...
        {1, 15, false, false, false}, // ... but not followed
        {1, 6, false, false, true},   // a descendant's partner
        {1, 10, false, false, true},  // a partner of the root
        {1, 22, false, false, false}, // the child of a descendant's partner with another man
        {1, -1, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " / " + std::to_string(c.b));
        EXPECT_EQ(IsPrzodkiem(baza, c.a, c.b, true), c.ancestor);
        EXPECT_EQ(IsPotomkiem(baza, c.a, c.b, false), c.descendant);
        EXPECT_EQ(IsPotomkiem(baza, c.a, c.b, true), c.descendantWithPartners);
    }
}

// A person a damaged file lists as the child of two unions: the walk up
// the line follows the first of them, as the lists' lookup does, at every
// step of a long line.
TEST_F(FamilyLinksTest, AncestorsFollowTheFirstParentsListed)
{
    for (int id = 50; id <= 57; ++id)
        osoba(id);
    child(*zwiazek(120, 51, 52), 50);
    child(*zwiazek(121, 53, -1), 50); // listed second
    child(*zwiazek(122, 54, -1), 51);
    child(*zwiazek(123, 55, -1), 53);
    child(*zwiazek(124, 56, -1), 54);
    child(*zwiazek(125, 57, -1), 54); // 54's second parents
    ASSERT_EQ(baza.FindRodzinaByDziecko(50, false)->ID, 120);
    EXPECT_TRUE(IsPrzodkiem(baza, 50, 51, true));
    EXPECT_TRUE(IsPrzodkiem(baza, 50, 54, true));
    EXPECT_TRUE(IsPrzodkiem(baza, 50, 56, true));
    EXPECT_FALSE(IsPrzodkiem(baza, 50, 57, true));
    EXPECT_FALSE(IsPrzodkiem(baza, 50, 53, true));
    EXPECT_FALSE(IsPrzodkiem(baza, 50, 55, true));
}

TEST_F(FamilyLinksTest, LoopsInTheDataEnd)
{
    // 40 is the child of 41 and 41 the child of 40.
    osoba(40);
    osoba(41);
    child(*zwiazek(110, 40, -1), 41);
    child(*zwiazek(111, 41, -1), 40);
    EXPECT_FALSE(IsPrzodkiem(baza, 40, 1, true));
    EXPECT_TRUE(IsPrzodkiem(baza, 40, 41, true));
    EXPECT_FALSE(IsPotomkiem(baza, 40, 1, true));
    EXPECT_TRUE(IsPotomkiem(baza, 41, 40, true));
    // Ids above the id counter, as a hand-edited file may hold, end the same.
    baza.ID = 0;
    EXPECT_FALSE(IsPotomkiem(baza, 40, 1, true));
    EXPECT_TRUE(IsPotomkiem(baza, 41, 40, true));
    EXPECT_TRUE(IsPotomkiem(baza, 1, 10, true));
}

TEST_F(FamilyLinksTest, ChildOfAUnion)
{
    const TRodzina* z101 = baza.FindZwiazek(101); // Piotr 3 + Maria 6
    struct Case
    {
        int x;
        int message; // text id, 0 for yes
    } cases[] = {
        {7, 182},  // already its child
        {3, 183},  // the husband
        {4, 230},  // the husband's sister
        {16, 229}, // the wife's brother
        {1, 185},  // the husband's father
        {9, 185},  // the husband's grandmother
        {17, 186}, // the husband's other wife
        {18, 186}, // the husband's son of another union
        {12, 187}, // the wife's father
        {22, 188}, // the wife's daughter of another union
        {30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        QString message = QStringLiteral("before");
        EXPECT_EQ(CheckDzieckoZwiazku(baza, z101, c.x, message), c.message == 0);
        EXPECT_EQ(message, c.message == 0 ? QStringLiteral("before") : GetTekst(c.message));
    }
    // The wife's brother is found before any tree would be built.
    EXPECT_EQ(GetTekst(229), QStringLiteral("Osoba jest rodzeństwem żony"));
}

TEST_F(FamilyLinksTest, ParentsByDates)
{
    baza.FindOsoba(3)->Dataur = data(QStringLiteral("1950"));
    baza.FindOsoba(6)->Dataur = data(QStringLiteral("1952"));
    TDaneOsoby* dziecko = baza.FindOsoba(30);
    dziecko->Dataur = data(QStringLiteral("1940"));
    QString message;
    EXPECT_FALSE(CanBeRodzice(baza, baza.FindZwiazek(101), dziecko, message));
    EXPECT_TRUE(message.startsWith(GetTekst(172))) << message.toStdString();

    dziecko->Dataur = data(QStringLiteral("1975"));
    message.clear();
    EXPECT_TRUE(CanBeRodzice(baza, baza.FindZwiazek(101), dziecko, message));
    // A spouse id that names nobody is skipped.
    TRodzina* z = zwiazek(120, 999, 6);
    dziecko->Dataur = data(QStringLiteral("1951"));
    EXPECT_FALSE(CanBeRodzice(baza, z, dziecko, message));
    z->Zona = -1;
    EXPECT_TRUE(CanBeRodzice(baza, z, dziecko, message));
}

TEST_F(FamilyLinksTest, TwoPersonsAsACouple)
{
    struct Case
    {
        int a, b;
        bool sameSexAllowed;
        int message; // text id, 0 for yes
    } cases[] = {
        {1, 1, false, 223}, {2, 4, false, 224}, // two women, although Ewa is also Anna's daughter
        {2, 4, true, 228},  {3, 4, false, 226}, // brother and sister
        {4, 5, false, 226},                     // a sister and the adopted brother
        {7, 9, false, 227},                     // the grandmother
        {2, 7, false, 228},                     // the grandson
        {1, 6, false, 228},                     // the daughter-in-law
        {11, 30, false, 0}, {31, 32, false, 0}, // sex not given never fails the sex test
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " / " + std::to_string(c.b));
        UstawieniaGlobalne::gCheckBoxZwiazkiTejSamejPlciDozwolone = c.sameSexAllowed;
        QString message;
        EXPECT_EQ(CanBeMalzonkami(baza, c.a, c.b, message), c.message == 0);
        EXPECT_EQ(message, c.message == 0 ? QString() : GetTekst(c.message));
    }
    EXPECT_TRUE(orma::MessageScript::records().isEmpty()); // nobody was asked
}

TEST_F(FamilyLinksTest, CoupleThatExistsAlreadyAsksTheUser)
{
    struct Case
    {
        orma::Button answer;
        bool result;
    } cases[] = {{orma::Button::Yes, true}, {orma::Button::No, false}, {orma::Button::Cancel, false}};
    for (const Case& c : cases) {
        orma::MessageScript::reset();
        orma::MessageScript::push(c.answer);
        QString message = QStringLiteral("before");
        EXPECT_EQ(CanBeMalzonkami(baza, 2, 1, message), c.result);
        EXPECT_EQ(message, QString());
        ASSERT_EQ(orma::MessageScript::records().size(), 1);
        EXPECT_EQ(orma::MessageScript::records()[0].text, GetTekst(225));
        EXPECT_TRUE(orma::MessageScript::failures().isEmpty());
    }
}

TEST_F(FamilyLinksTest, CompletingAUnion)
{
    QString message;
    // The missing husband of Anna's union: her son.
    TRodzina* onlyWife = zwiazek(130, -1, 2);
    EXPECT_FALSE(CanJoinZwiazek(baza, onlyWife, 3, message));
    EXPECT_EQ(message, GetTekst(228));
    // The missing wife of Piotr's union: his sister.
    TRodzina* onlyHusband = zwiazek(131, 3, -1);
    EXPECT_FALSE(CanJoinZwiazek(baza, onlyHusband, 4, message));
    EXPECT_EQ(message, GetTekst(226));
    EXPECT_TRUE(CanJoinZwiazek(baza, onlyHusband, 30, message));
}

namespace {

// The checks as plain walks of the database, one lookup and one chart at a
// time: what the quicker forms must answer.
const TRodzina* plainParents(const KVBaza& baza, int id, bool adopted)
{
    if (id == -1)
        return nullptr;
    for (const auto& z : baza.Zwiazki) {
        for (const auto& d : z->Dzieci) {
            if (d->IdOsoby == id && (adopted || d->Adopcja == 0))
                return z.get();
        }
    }
    return nullptr;
}

// Each person's first own parents, from one plain pass.
QHash<int, const TRodzina*> plainParentsTable(const KVBaza& baza)
{
    QHash<int, const TRodzina*> table;
    for (const auto& z : baza.Zwiazki) {
        for (const auto& d : z->Dzieci) {
            if (d->Adopcja == 0 && !table.contains(d->IdOsoby))
                table.insert(d->IdOsoby, z.get());
        }
    }
    return table;
}

bool plainAncestor(const KVBaza& baza, const QHash<int, const TRodzina*>& parents, int a, int b)
{
    if (b == -1)
        return false;
    if (a == b)
        return true;
    if (!baza.FindOsoba(a))
        return false;
    QSet<int> seen;
    QList<int> queue{a};
    while (!queue.isEmpty()) {
        const TRodzina* r = parents.value(queue.takeFirst());
        if (!r || seen.contains(r->ID))
            continue;
        seen.insert(r->ID);
        if (b == r->Maz || b == r->Zona)
            return true;
        for (int s : {int(r->Maz), int(r->Zona)}) {
            if (s != -1)
                queue.append(s);
        }
    }
    return false;
}

bool plainDescendant(const KVBaza& baza, int a, int b)
{
    if (b == -1)
        return false;
    if (a == b)
        return true;
    QSet<int> persons{a};
    QSet<int> unions;
    QList<int> queue{a};
    while (!queue.isEmpty()) {
        const int id = queue.takeFirst();
        const TDaneOsoby* o = baza.FindOsoba(id);
        if (!o)
            continue;
        for (int u : o->Zwiazki) {
            const TRodzina* z = baza.FindZwiazek(u);
            if (!z)
                continue;
            const int partner = z->Maz == id ? int(z->Zona) : z->Zona == id ? int(z->Maz) : -1;
            if (partner == b)
                return true;
            if (unions.contains(z->ID))
                continue;
            unions.insert(z->ID);
            for (const auto& d : z->Dzieci) {
                if (d->IdOsoby == b)
                    return true;
                if (d->Adopcja == 0 && !persons.contains(d->IdOsoby)) {
                    persons.insert(d->IdOsoby);
                    queue.append(d->IdOsoby);
                }
            }
        }
    }
    return false;
}

// The message the check gives, 0 for yes.
int plainCheck(const KVBaza& baza, const QHash<int, const TRodzina*>& parents, const TRodzina& z, int id)
{
    if (z.FindDziecko(id))
        return 182;
    if (id != -1 && (z.Maz == id || z.Zona == id))
        return 183;
    if (const TRodzina* r = plainParents(baza, z.Maz, false); r && r->HasDziecko(id, false))
        return 230;
    if (const TRodzina* r = plainParents(baza, z.Zona, false); r && r->HasDziecko(id, false))
        return 229;
    if (z.Maz != -1 && plainAncestor(baza, parents, z.Maz, id))
        return 185;
    if (z.Maz != -1 && plainDescendant(baza, z.Maz, id))
        return 186;
    if (z.Zona != -1 && plainAncestor(baza, parents, z.Zona, id))
        return 187;
    if (z.Zona != -1 && plainDescendant(baza, z.Zona, id))
        return 188;
    return 0;
}

} // namespace

// Two thousand persons in generations, so that the table of first parents
// is made in parts: children in two unions (the first listed counts), adopted
// children, a person listing a union that is not theirs, ids above the id
// counter, loops; checked again after a child is added and taken back out,
// after deletes and the unions sorted anew, and after another family is
// loaded into the same database.
class FamilyLinksLargeTest : public ModelTest
{
protected:
    void build(unsigned seed)
    {
        std::mt19937 random(seed);
        const auto pick = [&random](int n) { return int(random() % unsigned(n)); };
        baza.ID = 5000; // the ids from 5500 on lie above the counter
        constexpr int persons = 2000;
        for (int i = 0; i < persons; ++i)
            osoba(base(i), [i](TDaneOsoby& o) { o.Plec = i % 2; });
        int unionId = 20000;
        for (int i = 0; i + 1 < persons; i += 2) {
            TRodzina* z = zwiazek(unionId++, base(i), base(i + 1));
            // Children come from the next generations down the list.
            const int children = pick(4);
            for (int k = 0; k < children; ++k) {
                const int c = std::min(persons - 1, i + 2 + pick(200));
                child(*z, base(c), pick(10) == 0);
            }
        }
        // Some wives' second unions, without a husband.
        for (int i = 0; i + 1 < persons; i += 40) {
            TRodzina* z = zwiazek(unionId++, -1, base(i + 1));
            child(*z, base(std::min(persons - 1, i + 2 + pick(200))));
        }
        // A person listing a union whose spouse they are not, and a loop.
        baza.FindOsoba(base(7))->Zwiazki.append(20100);
        child(*baza.FindZwiazek(20600), base(3));
    }
    // Ids with a gap, the last ones above the id counter.
    static int base(int i) { return i < 1500 ? 1 + 2 * i : 4000 + i; }

    void expectAsPlainWalks(const char* when)
    {
        SCOPED_TRACE(when);
        std::mt19937 random(7);
        const QHash<int, const TRodzina*> parents = plainParentsTable(baza);
        const int unions = baza.GetZwiazekCount(false);
        int differ = 0;
        QSet<int> answers;
        for (int k = 0; k < 50; ++k) {
            const TRodzina* z = baza.GetZwiazekItem(int(random() % unsigned(unions)), false);
            // Some persons of the list, the wife's parents and her children
            // of other unions (the answers the list's persons seldom give).
            std::vector<int> kandydaci;
            for (int j = 0; j < 4; ++j)
                kandydaci.push_back(base(int(random() % 2000u)));
            if (const TRodzina* r = parents.value(z->Zona)) {
                kandydaci.push_back(r->Maz);
                kandydaci.push_back(r->Zona);
            }
            if (const TDaneOsoby* zona = baza.FindOsoba(z->Zona)) {
                for (int u : zona->Zwiazki) {
                    const TRodzina* inny = baza.FindZwiazek(u);
                    for (std::size_t d = 0; inny && inny != z && d < inny->Dzieci.size(); ++d)
                        kandydaci.push_back(inny->Dzieci[d]->IdOsoby);
                }
            }
            for (int id : kandydaci) {
                if (id == -1)
                    continue;
                QString message = QStringLiteral("before");
                const bool ok = CheckDzieckoZwiazku(baza, z, id, message);
                const int expected = plainCheck(baza, parents, *z, id);
                answers.insert(expected);
                if (ok != (expected == 0) || message != (expected ? GetTekst(expected) : QStringLiteral("before")))
                    ++differ;
            }
        }
        EXPECT_EQ(differ, 0);
        // Yes, and the ancestors' and descendants' messages of both spouses.
        for (int answer : {0, 185, 186, 187, 188})
            EXPECT_TRUE(answers.contains(answer)) << answer;
        int lookups = 0;
        for (int i = 0; i < 2000; i += 7) {
            for (bool adopted : {false, true}) {
                if (baza.FindRodzinaByDziecko(base(i), adopted) != plainParents(baza, base(i), adopted))
                    ++lookups;
            }
        }
        EXPECT_EQ(lookups, 0);
    }

    orma::MessageScriptScope messages;
};

TEST_F(FamilyLinksLargeTest, ChecksAnswerAsPlainWalks)
{
    build(1);
    expectAsPlainWalks("as built");
    // A child added to an early union and taken back out again.
    TRodzina* first = baza.GetZwiazekItem(0, false);
    child(*first, base(1999));
    expectAsPlainWalks("a child added");
    first->RemoveDziecko(first->FindDziecko(base(1999)));
    expectAsPlainWalks("the child taken out");
    // Unions deleted, persons deleted, the unions in another order.
    for (int id : {20001, 20300, 20750})
        baza.DeleteZwiazek(baza.FindZwiazek(id));
    for (int i : {10, 500, 1800}) {
        baza.DeleteOsobaZwiazki(base(i));
        baza.DeleteOsoba(baza.FindOsoba(base(i)));
    }
    for (int i = 0, n = baza.Zwiazki.Count(); i < n / 2; ++i)
        baza.Zwiazki.Swap(i, n - 1 - i);
    expectAsPlainWalks("after deletes and another order");
    // Another family loaded into the same database.
    baza.Clear();
    build(2);
    expectAsPlainWalks("another family");
}

// While an index of the children is held, the parents' union of every person
// (adopted children counted or not) is the plain walk's; once it is let go,
// a child added afterwards is found by the walk again.
TEST_F(FamilyLinksLargeTest, HeldChildIndexAnswersAsThePlainWalk)
{
    build(3);
    const auto differ = [this] {
        int n = 0;
        for (int i = 0; i < 2000; ++i)
            for (bool adopted : {false, true})
                n += baza.FindRodzinaByDziecko(base(i), adopted) != plainParents(baza, base(i), adopted) ? 1 : 0;
        return n;
    };
    {
        KVBaza::IndeksDzieci indeks(baza);
        EXPECT_EQ(differ(), 0);
        EXPECT_EQ(baza.FindRodzinaByDziecko(-1, true), nullptr);
        EXPECT_EQ(baza.FindRodzinaByDziecko(999999, true), nullptr);
        {
            KVBaza::IndeksDzieci zagniezdzony(baza);
            EXPECT_EQ(differ(), 0);
        }
        EXPECT_EQ(differ(), 0);
    }
    TRodzina* first = baza.GetZwiazekItem(0, false);
    child(*first, 999999, true);
    EXPECT_EQ(baza.FindRodzinaByDziecko(999999, true), first);
    EXPECT_EQ(baza.FindRodzinaByDziecko(999999, false), nullptr);
    EXPECT_EQ(differ(), 0);
}
