// The grave-card record: catalogue, stored and display texts of every field
// id, short descriptions, person list, comparisons and field lists.

#include "ModelTestSupport.h"

#include "model/TKartaGrobu.h"

using namespace orma::test;

namespace {

struct CatalogueEntry
{
    const char* name;
    int id;
};

// The order counts, because the catalogue is compared with this table position by position. It has
// one entry more than kTextFields: IdDomyslne, which holds a number and is tested separately.
constexpr CatalogueEntry kKarta[] = {
    {"Nazwa", 1},          {"Rodzina", 3},  {"IdDomyslne", 4}, {"Chara1", 11},     {"Chara2", 12},
    {"Chara3", 13},        {"CmNazwa", 20}, {"CmAdres", 21},   {"CmKwatera", 22},  {"CmKartaNr", 23},
    {"CmTyp1", 31},        {"CmTyp2", 32},  {"CmTyp3", 33},    {"Inskrypcja", 40}, {"Opiekun", 50},
    {"DataOplacenia", 60}, {"Uwagi", 70},   {"Opis", 72},      {"Fi", 80},         {"La", 90},
};

// Every text field of the card with its member.
const std::pair<int, QString TKartaGrobu::*> kTextFields[] = {
    {1, &TKartaGrobu::Nazwa},       {3, &TKartaGrobu::Rodzina},    {11, &TKartaGrobu::Chara1},
    {12, &TKartaGrobu::Chara2},     {13, &TKartaGrobu::Chara3},    {20, &TKartaGrobu::CmNazwa},
    {21, &TKartaGrobu::CmAdres},    {22, &TKartaGrobu::CmKwatera}, {23, &TKartaGrobu::CmKartaNr},
    {31, &TKartaGrobu::CmTyp1},     {32, &TKartaGrobu::CmTyp2},    {33, &TKartaGrobu::CmTyp3},
    {40, &TKartaGrobu::Inskrypcja}, {50, &TKartaGrobu::Opiekun},   {60, &TKartaGrobu::DataOplacenia},
    {70, &TKartaGrobu::Uwagi},      {72, &TKartaGrobu::Opis},      {80, &TKartaGrobu::Fi},
    {90, &TKartaGrobu::La},
};

// Keeps the order and any repeated ids, so comparing the result also checks how the list is
// arranged.
QList<int> ids(const FieldList& lista)
{
    QList<int> out;
    for (const FieldListEntry& e : lista)
        out << e.id;
    return out;
}

} // namespace

class GraveCardTest : public ModelTest
{
};

TEST_F(GraveCardTest, CatalogueInDataFileOrder)
{
    AttributeCatalog lista;
    // An entry left from before must be gone after the fill; if the fill only appended, the count
    // would be 21.
    lista.Add(QStringLiteral("stale"), 1);
    TKartaGrobu::FillAttributeCatalog(lista);
    // This must stop the test on failure, since the loop below indexes kKarta by the catalogue's
    // count and a longer catalogue would read past the end of the table.
    ASSERT_EQ(lista.Count(), 20);
    for (int i = 0; i < lista.Count(); ++i) {
        EXPECT_EQ(lista.Name(i), QLatin1String(kKarta[i].name));
        EXPECT_EQ(lista.Id(i), kKarta[i].id);
    }
}

TEST_F(GraveCardTest, EveryAttributeRoundTrips)
{
    TKartaGrobu k;
    for (const auto& [id, member] : kTextFields) {
        // Each text contains its own field id, so a setter that wrote to a neighbouring member
        // would be noticed. The quotes and Polish letters must come back unchanged.
        const QString text = QStringLiteral("Tekst ąę \"%1\"").arg(id);
        k.SetAttributeText(id, text);
        EXPECT_EQ(k.*member, text) << id;
        EXPECT_EQ(k.GetAttributeText(id), text) << id;
    }
    const std::pair<const char*, int> ids[] = {{"10020", 10020}, {"-1", -1}, {"x", -1}, {"", -1}, {"7x", -1}};
    for (const auto& [text, expected] : ids) {
        // Put back to 5 before each row, a value no row expects, so a -1 can only come from the
        // setter and not from the row before.
        k.IdDomyslne = 5;
        // The whole text has to be a number: "7x" gives -1 and not 7, and so does an empty text.
        k.SetAttributeText(4, QString::fromLatin1(text));
        EXPECT_EQ(k.IdDomyslne, expected) << text;
        EXPECT_EQ(k.GetAttributeText(4), QString::number(expected));
    }
    // Derived and unknown ids are not set.
    k.ID = 10001;
    // The text "5" would be a valid number, so only the field id can be the reason for ignoring
    // it.
    for (int id : {2, 10, 30, 99999, 0, 999})
        k.SetAttributeText(id, QStringLiteral("5"));
    EXPECT_EQ(k.ID, 10001);
    EXPECT_TRUE(k.Osoby.isEmpty());
}

TEST_F(GraveCardTest, DisplayTextOfEveryFieldId)
{
    TKartaGrobu k;
    k.ID = 10077;
    for (const auto& [id, member] : kTextFields)
        k.*member = QStringLiteral("v%1").arg(id);
    k.IdDomyslne = 10080;
    // Person 10001 is listed twice on purpose: field 2 counts the entries and not the different
    // persons, hence the "3" expected below.
    k.Osoby = {10001, 10002, 10001};
    // Emptying the middle part of one group and both outer parts of the other shows that the join
    // skips empty parts without leaving a slash: "v11/v13" and "v32".
    k.Chara2.clear();
    k.CmTyp1.clear();
    k.CmTyp3.clear();

    QList<std::pair<int, QString>> cases;
    // The expected texts are read after the clearing above, so the three emptied fields are
    // expected to be empty.
    for (const auto& [id, member] : kTextFields)
        cases.append({id, k.*member});
    cases.append({2, QStringLiteral("3")});
    cases.append({4, QStringLiteral("10080")});
    cases.append({10, QStringLiteral("v11/v13")});
    cases.append({30, QStringLiteral("v32")});
    cases.append({99999, QStringLiteral("10077")});
    cases.append({0, QString()});
    cases.append({-1, QString()});
    cases.append({100, QString()});
    for (const auto& [id, expected] : cases) {
        EXPECT_EQ(k.GetFieldText(id), expected) << id;
        // Both getters must agree on every id, including the joined and counted fields that the
        // setter refuses and the unknown ids, which give an empty text.
        EXPECT_EQ(k.GetAttributeText(id), expected) << id;
    }
}

// Only a truly empty part is left out of the join. A single blank counts as text, so " " and "C"
// give " /C".
TEST_F(GraveCardTest, JoinedTextsAndPersonCount)
{
    struct Case
    {
        const char* a;
        const char* b;
        const char* c;
        const char* joined;
    };
    const Case cases[] = {
        {"", "", "", ""},         {"A", "", "", "A"}, {"", "B", "", "B"},    {"A", "", "C", "A/C"},
        {"A", "B", "C", "A/B/C"}, {"", "", "C", "C"}, {" ", "", "C", " /C"},
    };
    for (const Case& c : cases) {
        TKartaGrobu k;
        k.Chara1 = QString::fromLatin1(c.a);
        k.Chara2 = QString::fromLatin1(c.b);
        k.Chara3 = QString::fromLatin1(c.c);
        // The cemetery types get the same three texts, because fields 10 and 30 are joined by the
        // same rule.
        k.CmTyp1 = k.Chara1;
        k.CmTyp2 = k.Chara2;
        k.CmTyp3 = k.Chara3;
        EXPECT_EQ(k.GetFieldText(10), QLatin1String(c.joined));
        EXPECT_EQ(k.GetFieldText(30), QLatin1String(c.joined));
    }
    TKartaGrobu k;
    // A card without persons shows a dash and not a zero.
    EXPECT_EQ(k.GetFieldText(2), QStringLiteral("-"));
    k.Osoby = {10001};
    EXPECT_EQ(k.GetFieldText(2), QStringLiteral("1"));
}

// The number picks the description: 0 name and id, 1 cemetery and address, 2 cemetery alone, 3
// cemetery, address and plot, 4 family, and any other number tried here gives an empty text. Parts
// are trimmed first, so an address of two blanks disappears together with its label, and a missing
// part leaves no comma behind.
TEST_F(GraveCardTest, ShortDescriptions)
{
    struct Case
    {
        const char* nazwa;
        const char* cmentarz;
        const char* adres;
        const char* kwatera;
        const char* rodzina;
        int which;
        const char* expected;
    };
    const Case cases[] = {
        {" Grób ", "", "", "", "", 0, "Grób _10001"},
        {"", "", "", "", "", 0, "_10001"},
        {"", "Rakowicki", "ul. Rakowicka 26", "", "", 1, "Rakowicki, Adres: ul. Rakowicka 26"},
        {"", "Rakowicki", "", "", "", 1, "Rakowicki"},
        {"", "Rakowicki", "  ", "", "", 1, "Rakowicki"},
        {"", "", "ul. Rakowicka 26", "", "", 1, "Adres: ul. Rakowicka 26"},
        {"", " Rakowicki ", "adres", "", "", 2, "Rakowicki"},
        {"", "Rakowicki", "ul. Rakowicka 26", "kw. LXV", "", 3,
         "Rakowicki, Adres: ul. Rakowicka 26, Lokalizacja: kw. LXV"},
        {"", "Rakowicki", "", "kw. LXV", "", 3, "Rakowicki, Lokalizacja: kw. LXV"},
        {"", "", "", "kw. LXV", "", 3, "Lokalizacja: kw. LXV"},
        {"", "", "", "", " Nowakowie ", 4, "Nowakowie"},
        {"Grób", "Rakowicki", "", "", "Nowakowie", 5, ""},
        {"Grób", "Rakowicki", "", "", "Nowakowie", -1, ""},
    };
    for (const Case& c : cases) {
        TKartaGrobu k;
        // The id is part of description 0 even when the name is empty, which then reads "_10001".
        k.ID = 10001;
        k.Nazwa = QString::fromUtf8(c.nazwa);
        k.CmNazwa = QString::fromUtf8(c.cmentarz);
        k.CmAdres = QString::fromUtf8(c.adres);
        k.CmKwatera = QString::fromUtf8(c.kwatera);
        k.Rodzina = QString::fromUtf8(c.rodzina);
        EXPECT_EQ(k.GetOpis(c.which), QString::fromUtf8(c.expected)) << c.which << " " << c.expected;
    }
}

TEST_F(GraveCardTest, PersonsOfTheCard)
{
    TKartaGrobu k;
    k.Osoby = {10001, 10002, 10001, 10003};
    EXPECT_TRUE(k.ConcernsOsoba(10001));
    EXPECT_FALSE(k.ConcernsOsoba(10004));
    EXPECT_FALSE(k.ConcernsOsoba(-1));
    // One call removes every entry of the person, both the first and the third here, and keeps the
    // others in order. Removing an id that is not listed, as below, changes nothing.
    k.RemoveOsoba(10001);
    EXPECT_EQ(k.Osoby, IdList({10002, 10003}));
    EXPECT_FALSE(k.ConcernsOsoba(10001));
    k.RemoveOsoba(55555);
    EXPECT_EQ(k.Osoby, IdList({10002, 10003}));
}

TEST_F(GraveCardTest, ComparisonOfEveryFieldId)
{
    struct Case
    {
        int id;
        std::function<void(TKartaGrobu&, TKartaGrobu&)> setup;
        int expected; // sign of a against b, ascending
    };
    // Builds the setup function for a row that compares one text member. The member pointer and
    // the two texts are captured by value, because the setup runs long after this call has
    // returned.
    const auto text = [](QString TKartaGrobu::*m, const char* a, const char* b) {
        return [m, a, b](TKartaGrobu& x, TKartaGrobu& y) {
            x.*m = QString::fromUtf8(a);
            y.*m = QString::fromUtf8(b);
        };
    };
    QList<Case> cases;
    for (const auto& [id, member] : kTextFields) {
        // The two coordinates are compared as numbers and get their own rows in the loop below.
        if (id == 80 || id == 90)
            continue;
        cases.append({id, text(member, "Abc", "abd"), -1});
        cases.append({id, text(member, "", "a"), -1});
        cases.append({id, text(member, "b", "B"), -1}); // lower case first, but not equal
        // Ł must rank as a letter of its own after L. If it were treated as L, the second letters
        // would decide and "Łódź" would come before "Lublin".
        cases.append({id, text(member, "Łódź", "Lublin"), 1});
        cases.append({id, text(member, "x", "x"), 0});
    }
    for (QString TKartaGrobu::*m : {&TKartaGrobu::Fi, &TKartaGrobu::La}) {
        const int id = m == &TKartaGrobu::Fi ? 80 : 90;
        // Comma and point both work as the decimal sign, so this compares 50.06 with 50.1.
        cases.append({id, text(m, "50,06", "50.1"), -1});
        cases.append({id, text(m, "9.5", "10"), -1});   // as numbers, not texts
        cases.append({id, text(m, "-20", ""), 1});      // empty counts -999
        cases.append({id, text(m, "n/a", "-998"), -1}); // unreadable counts -999
        // An empty text and an unreadable one both count as -999, so neither comes first.
        cases.append({id, text(m, "", "abc"), 0});
        cases.append({id, text(m, " 19,94 ", "19.94"), 0});
    }
    cases.append({2, [](TKartaGrobu&, TKartaGrobu& b) { b.Osoby = {10001}; }, -1});
    // Three persons come after two, although the ids themselves are lower: only the number of
    // entries is compared.
    cases.append({2,
                  [](TKartaGrobu& a, TKartaGrobu& b) {
                      a.Osoby = {1, 2, 3};
                      b.Osoby = {4, 5};
                  },
                  1});
    // The joined texts "b" and "a" are compared. Going member by member would set the empty Chara1
    // against "a" and give the opposite answer.
    cases.append({10,
                  [](TKartaGrobu& a, TKartaGrobu& b) {
                      a.Chara3 = QStringLiteral("b");
                      b.Chara1 = QStringLiteral("a");
                  },
                  1});
    // Here "a" meets "a/b", and the shorter text comes first.
    cases.append({30,
                  [](TKartaGrobu& a, TKartaGrobu& b) {
                      a.CmTyp1 = QStringLiteral("a");
                      b.CmTyp1 = QStringLiteral("a");
                      b.CmTyp2 = QStringLiteral("b");
                  },
                  -1});
    // As numbers 10002 is the greater, while as texts "10002" would come before "9999".
    cases.append({99999,
                  [](TKartaGrobu& a, TKartaGrobu& b) {
                      a.ID = 10002;
                      b.ID = 9999;
                  },
                  1});
    // No order by the default picture, or by ids without a rule.
    cases.append({4,
                  [](TKartaGrobu& a, TKartaGrobu& b) {
                      a.IdDomyslne = 5;
                      b.IdDomyslne = 1;
                  },
                  0});
    cases.append({0, [](TKartaGrobu& a, TKartaGrobu&) { a.Nazwa = QStringLiteral("a"); }, 0});

    for (const Case& c : cases) {
        TKartaGrobu a;
        TKartaGrobu b;
        // Equal ids keep the id from deciding a row that expects 0. The row for field 99999 sets
        // its own ids afterwards.
        a.ID = b.ID = 10001;
        c.setup(a, b);
        EXPECT_EQ(sign(a.Compare(b, c.id, false)), c.expected) << c.id;
        // The ascending result is checked by its sign only, but the descending one must be exactly
        // -1, 0 or 1. Swapping the two cards must turn the ascending order round as well, which a
        // sort relies on.
        EXPECT_EQ(a.Compare(b, c.id, true), -c.expected) << c.id;
        EXPECT_EQ(sign(b.Compare(a, c.id, false)), -c.expected) << c.id;
    }
}

// A call counts when the new text differs from the field's current text, even if the stored value
// then stays the same. Of the five calls below, the new name and the "x" count, which makes 2. The
// "x" differs from "-1" as text but is stored as -1 again.
TEST_F(GraveCardTest, ChangeCountingOfTheSetter)
{
    TKartaGrobu k;
    k.Nazwa = QStringLiteral("Grób");
    baza.SetChangeCounting(true);
    k.SetAttributeText(1, QStringLiteral("Grób")); // unchanged
    k.SetAttributeText(1, QStringLiteral("Grób Nowaków"));
    k.SetAttributeText(4, QStringLiteral("-1")); // same stored text as before
    k.SetAttributeText(4, QStringLiteral("x"));  // differs as text, same value
    k.SetAttributeText(2, QStringLiteral("7"));  // not settable: not counted
    EXPECT_EQ(baza.LiczbaZmian, 2);
    // Switching the counting off also clears the count: it stood at 2, and 0 is expected after one
    // more change that is not counted.
    baza.SetChangeCounting(false);
    k.SetAttributeText(1, QStringLiteral("Inny"));
    EXPECT_EQ(baza.LiczbaZmian, 0);
}

TEST_F(GraveCardTest, FieldListsAndDefaultColumns)
{
    // The same list is filled twice, so each fill must replace what was there: first this stale
    // entry and later the whole column list.
    FieldList lista{{QStringLiteral("stale"), 5}};
    TKartaGrobu::FillColumnList(lista);
    // The columns show the joined fields 10 and 30 in place of their parts. The description, 72,
    // comes before the remarks, 70, the other way round from the catalogue.
    EXPECT_EQ(ids(lista), QList<int>({1, 2, 3, 10, 20, 21, 22, 23, 30, 40, 50, 60, 72, 70, 80, 90, 99999}));
    EXPECT_EQ(lista[1].caption, QStringLiteral("Liczba"));
    EXPECT_EQ(lista[3].caption, QStringLiteral("Charakterystyka"));
    EXPECT_EQ(lista.last().caption, QStringLiteral("ID"));

    TKartaGrobu::FillReplaceFieldList(lista);
    // Replacing needs fields that can be set as text, so the separate parts stand here while the
    // person count, the joined fields and the id are absent.
    EXPECT_EQ(ids(lista), QList<int>({1, 3, 11, 12, 13, 20, 21, 22, 23, 31, 32, 33, 40, 50, 60, 72, 70, 80, 90}));
    EXPECT_EQ(lista[2].caption, QStringLiteral("Charakterystyka 1"));

    QList<RaportItem> kolumny;
    TKartaGrobu::FillDefaultColumns(kolumny);
    const std::pair<int, int> expected[] = {{1, 250},  {2, 100},  {3, 100},  {10, 150}, {20, 150},
                                            {22, 100}, {30, 150}, {50, 150}, {80, 100}, {90, 100}};
    // Stops the test when the sizes differ, because the loop indexes the expected table by the
    // number of columns.
    ASSERT_EQ(kolumny.size(), std::size(expected));
    for (int i = 0; i < kolumny.size(); ++i) {
        EXPECT_EQ(kolumny[i].Id, expected[i].first);
        EXPECT_EQ(kolumny[i].Width, expected[i].second);
        EXPECT_EQ(kolumny[i].Caption, TKartaGrobu::GetFieldName(expected[i].first));
        EXPECT_TRUE(kolumny[i].Text.isEmpty());
    }
    EXPECT_EQ(TKartaGrobu::GetFieldName(80), QStringLiteral("Szer. geogr."));
    // The default picture is in neither field list and has no caption, although it can be read and
    // set as an attribute.
    EXPECT_EQ(TKartaGrobu::GetFieldName(4), QString());
}
