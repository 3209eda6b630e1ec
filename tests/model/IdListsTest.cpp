// Id lists in their comma text form and the small value texts.

#include "ModelTestSupport.h"

#include "model/IdLists.h"

using namespace orma::test;

// Checks the conversions between id lists and comma texts in both directions, then the helpers
// that turn single numbers into display texts. Writing a list can depend on the active range in
// baza, while reading back depends on the text and the sort flag alone.
class IdListsTest : public ModelTest
{
};

TEST_F(IdListsTest, CommaTextOfIds)
{
    EXPECT_EQ(IdListToCommaText({5, 12, 5}, true), QStringLiteral("5,12,5"));
    EXPECT_EQ(IdListToCommaText({}, true), QString());
    // With false only ids in the active range are written, so 5 drops out and a list without any
    // id in range gives an empty text.
    baza.ZakresAktywny = true;
    baza.Zakres = {12};
    EXPECT_EQ(IdListToCommaText({5, 12, 5}, false), QStringLiteral("12"));
    EXPECT_EQ(IdListToCommaText({5}, false), QString());
}

TEST_F(IdListsTest, IdsOfCommaTexts)
{
    struct Case
    {
        QString text;
        bool sorted;
        IdList ids;
    };
    // Sorting goes by text and drops repeats: "9,10,9" becomes 10, 9 because "10" comes before "9"
    // as text. Unsorted reading keeps order and repeats.
    const Case cases[] = {
        {QStringLiteral("1,2,3"), false, {1, 2, 3}},
        {QStringLiteral("1, 2,  3"), false, {1, 2, 3}},
        {QStringLiteral("1 2\t3"), false, {1, 2, 3}},
        {QString(), false, {}},
        {QStringLiteral("9,10,9"), false, {9, 10, 9}},
        {QStringLiteral("9,10,9"), true, {10, 9}},
        {QStringLiteral("\"4\",5"), false, {4, 5}},
        // Damaged items are skipped; the ids around them are kept.
        {QStringLiteral("1,2,"), false, {1, 2}},
        {QStringLiteral("1,,2"), false, {1, 2}},
        {QStringLiteral("1,x,2"), false, {1, 2}},
        {QStringLiteral("x"), false, {}},
    };
    for (const Case& c : cases) {
        // The 99 must vanish in every case, even when the text holds no ids.
        IdList ids{99};
        CommaTextToIdList(c.text, ids, c.sorted);
        EXPECT_EQ(ids, c.ids) << c.text.toStdString();
    }
}

TEST_F(IdListsTest, CommaTextItems)
{
    EXPECT_EQ(SplitCommaText(QStringLiteral("a,,b,")),
              QStringList({QStringLiteral("a"), QString(), QStringLiteral("b"), QString()}));
    // Quotes protect the comma and blank inside, a doubled quote stands for one, and a blank
    // outside quotes separates items.
    EXPECT_EQ(SplitCommaText(QStringLiteral(" \"x, \"\"y\"\"\" z")),
              QStringList({QStringLiteral("x, \"y\""), QStringLiteral("z")}));
    EXPECT_TRUE(SplitCommaText(QStringLiteral("   ")).isEmpty());
}

TEST_F(IdListsTest, ValueTexts)
{
    EXPECT_EQ(YearsToText(-3, false), QStringLiteral("?"));
    EXPECT_EQ(YearsToText(-3, true), QStringLiteral("3"));
    EXPECT_EQ(YearsToText(0, false), QStringLiteral("<1"));
    // This value gives "?" even with the flag that shows other negative numbers without their
    // sign.
    EXPECT_EQ(YearsToText(-99999, true), QStringLiteral("?"));
    EXPECT_EQ(YearsToText(42, false), QStringLiteral("42"));
    EXPECT_EQ(IntToStrAbove(0, 0, QStringLiteral("-")), QStringLiteral("-"));
    EXPECT_EQ(IntToStrAbove(1, 0, QStringLiteral("-")), QStringLiteral("1"));
    EXPECT_EQ(IntToStrAbove(-1, 0, QStringLiteral("-")), QStringLiteral("-"));
    // Digits, commas and points survive, so separate numbers run together.
    EXPECT_EQ(KeepNumberChars(QStringLiteral("52°13'N 21,0")), QStringLiteral("521321,0"));
    EXPECT_EQ(KeepNumberChars(QStringLiteral("a1.5b")), QStringLiteral("1.5"));
    // The id is hidden only when both flags are set.
    EXPECT_EQ(IdOrHidden(5, true, true), -1);
    EXPECT_EQ(IdOrHidden(5, true, false), 5);
    EXPECT_EQ(IdOrHidden(5, false, true), 5);
}
