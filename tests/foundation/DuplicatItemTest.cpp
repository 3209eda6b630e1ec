/*
 * Checks how people are gathered into a list of duplicate candidates, one entry per distinct key.
 * The tests feed plain records through add(), which hands them to AddDuplicatItem(), and then read
 * back the entry's description and the ids collected in persons. Each test builds its own list, so
 * nothing carries over between them. Sorting is a separate step that runs after the adding is
 * finished.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "foundation/DuplicatItem.h"

namespace {

struct Person
{
    int id;
    const char* imie;
    const char* nazwisko;
    const char* sufiks;
    const char* rodowe;
    const char* dataUr;
    bool zmarly;
    const char* dataZg;
    const char* imieOjca;
    const char* imieMatki;
};

// Literals are decoded as UTF-8 here, so Polish letters in the records reach the list intact.
void add(DuplicatItemList& list, const Person& p)
{
    AddDuplicatItem(list, p.id, QString::fromUtf8(p.imie), QString::fromUtf8(p.nazwisko), QString::fromUtf8(p.sufiks),
                    QString::fromUtf8(p.rodowe), QString::fromUtf8(p.dataUr), p.zmarly, QString::fromUtf8(p.dataZg),
                    QString::fromUtf8(p.imieOjca), QString::fromUtf8(p.imieMatki));
}

} // namespace

TEST(DuplicatItem, Description)
{
    struct Case
    {
        Person person;
        const char* expected;
    };
    // The form of a date picks its label: a bare "1901" gives "rok ur. 1901", while "12-03-1901"
    // gives "data ur. 12-03-1901". Empty or blank fields leave no gap and no stray separator.
    const Case cases[] = {
        {{1, "Jan", "Nowak", "", "", "1901", false, "", "Piotr", "Anna"},
         "Nowak Jan | rok ur. 1901 | o. Piotr | m. Anna"},
        {{2, "Maria", "Nowak", "", "Kowalska", "12-03-1901", true, "1950", "", ""},
         "Nowak Maria | rod. Kowalska | data ur. 12-03-1901 | rok zg. 1950"},
        // The maiden name equal to the surname says nothing.
        {{3, "Maria", "Nowak", "", "Nowak", "", false, "", "", ""}, "Nowak Maria"},
        // A death date of a person not marked deceased is left out.
        {{4, "Jan", "Nowak", "Jr.", "", "", false, "1950", "", ""}, "Nowak Jan Jr."},
        {{5, "", "", "", "", "01-01-1900", true, "", "", ""}, "data ur. 01-01-1900"},
        {{6, "  ", "Nowak", "", "", "", false, "", "", "Ewa"}, "Nowak | m. Ewa"},
        {{7, "", "", "", "", "", true, "", "", ""}, ""},
    };
    for (const Case& c : cases) {
        DuplicatItemList list;
        add(list, c.person);
        const QString expected = QString::fromUtf8(c.expected);
        if (expected.isEmpty()) {
            EXPECT_TRUE(list.isEmpty()) << "an entry without a description is not kept";
            continue;
        }
        ASSERT_EQ(list.size(), 1);
        EXPECT_EQ(list[0].description, expected);
        EXPECT_EQ(GetDuplicatOpis(list[0]), expected);
        EXPECT_EQ(list[0].persons, QList<int>{c.person.id});
    }
}

TEST(DuplicatItem, EqualKeysShareOneEntry)
{
    const Person people[] = {
        {1, "Jan", "Nowak", "", "", "1901", true, "1950", "Piotr", "Anna"},
        {2, "Jan", "Nowak", "", "", "1901", true, "1950", "Piotr", "Anna"},
        {3, "jan", "Nowak", "", "", "1901", true, "1950", "Piotr", "Anna"},  // letter case differs
        {4, "Jan", "Nowak", "", "", "1901", false, "1950", "Piotr", "Anna"}, // not deceased
        {5, "Jan", "Nowak", "", "", "1901", true, "1950", "Piotr", "Anna"},
        {6, "Jan", "Nowak", "", "", "1901", true, "1950", "Piotr", "Ewa"}, // another mother
    };
    DuplicatItemList list;
    for (const Person& p : people)
        add(list, p);
    ASSERT_EQ(list.size(), 4);
    // Entries keep the order in which their keys first appear: person 1 opens entry 0, 3 opens
    // entry 1, 4 opens entry 2 and 6 opens entry 3, while 2 and 5 join entry 0. The extra
    // parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(list[0].persons, (QList<int>{1, 2, 5}));
    EXPECT_EQ(list[1].persons, QList<int>{3});
    EXPECT_EQ(list[2].persons, QList<int>{4});
    EXPECT_EQ(list[3].persons, QList<int>{6});
    EXPECT_EQ(list[2].description, QStringLiteral("Nowak Jan | rok ur. 1901 | o. Piotr | m. Anna"));
}

TEST(DuplicatItem, SortsByDescriptionInThePolishOrder)
{
    DuplicatItemList list;
    // With an empty first name the description is the surname alone, so the sort sees just these
    // words. "Nowak" and "nowak" stay two entries because keys respect letter case.
    for (const char* surname : {"Żak", "Zając", "Nowak", "nowak", "Łoś", "Lis"})
        add(list, {1, "", surname, "", "", "", false, "", "", ""});
    SortDuplicatItems(list);
    QStringList order;
    for (const DuplicatItem& e : list)
        order.append(e.description);
    EXPECT_EQ(order, (QStringList{QStringLiteral("Lis"), QStringLiteral("Łoś"), QStringLiteral("nowak"),
                                  QStringLiteral("Nowak"), QStringLiteral("Zając"), QStringLiteral("Żak")}));
}
