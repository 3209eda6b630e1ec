#include <gtest/gtest.h>

#include "foundation/ValueParsers.h"

#include <QLocale>

#include <algorithm>
#include <climits>

namespace {

// Switches the user's locale for one test and puts the Polish one back.
class LocaleScope
{
public:
    explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland)); }
};

const QLocale DecimalComma(QLocale::Polish, QLocale::Poland);
const QLocale DecimalPoint(QLocale::English, QLocale::UnitedStates);

} // namespace

TEST(ValueParsers, ParseIntBounded)
{
    struct Case
    {
        const char* text;
        int lower;
        int upper;
        int expected;
    };
    constexpr int D = 777; // the default
    const Case cases[] = {
        {"", NoBound, NoBound, D},
        {"   ", NoBound, NoBound, D},
        {"\t\t", NoBound, NoBound, D},
        {" 42", NoBound, NoBound, 42},
        {"42 ", NoBound, NoBound, D},
        {"\t42", NoBound, NoBound, D},
        {"-7", NoBound, NoBound, -7},
        {"+7", NoBound, NoBound, 7},
        {"007", NoBound, NoBound, 7},
        {"$1F", NoBound, NoBound, 31},
        {"0x1F", NoBound, NoBound, 31},
        {"0X1f", NoBound, NoBound, 31},
        {"x1f", NoBound, NoBound, 31},
        {"X1F", NoBound, NoBound, 31},
        {"-$1F", NoBound, NoBound, -31},
        {"$FFFFFFFF", NoBound, NoBound, -1},
        {"$100000000", NoBound, NoBound, D},
        {"$", NoBound, NoBound, D},
        {"0x", NoBound, NoBound, D},
        {"$1G", NoBound, NoBound, D},
        {"-", NoBound, NoBound, D},
        {"12a", NoBound, NoBound, D},
        {"abc", NoBound, NoBound, D},
        {"1 2", NoBound, NoBound, D},
        {"1.0", NoBound, NoBound, D},
        {"2147483647", NoBound, NoBound, INT_MAX},
        {"2147483648", NoBound, NoBound, D},
        {"-2147483648", NoBound, NoBound, INT_MIN},
        {"-2147483649", NoBound, NoBound, D},
        {"99999999999999999999", NoBound, NoBound, D},
        {"5", 10, 50, D},
        {"10", 10, 50, 10},
        {"50", 10, 50, 50},
        {"51", 10, 50, D},
        {"-999999", NoBound, NoBound, -999999},
        {"-5", -10, NoBound, -5},
        {"-11", -10, NoBound, D},
        {"1000000", NoBound, 100, D},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseIntBounded(QString::fromUtf8(c.text), D, c.lower, c.upper), c.expected) << c.text;
    // Digits of other scripts are not decimal digits here.
    EXPECT_EQ(parseIntBounded(QStringLiteral("\u0661\u0662"), D), D);
}

TEST(ValueParsers, ParseIntLeadingKeepsTheLeadingDigits)
{
    constexpr int D = -7;
    const struct
    {
        const char* text;
        int expected;
    } cases[] = {
        {"", D},
        {" \t ", D},
        {"12", 12},
        {"  -3", -3},
        {"$1F", 31},
        {"7x", 7},
        {"12abc", 12},
        {" 42 ", 42},
        {"-5kg", -5},
        {"+8.5", 8},
        {"1 2", 1},
        {"abc", 0},
        {"-", 0},
        {"kg12", 0},
        {"x12", 18}, // a whole number in the hexadecimal form
        {"99999999999999999999", INT_MAX},
        {"-99999999999999999999z", INT_MIN},
        {"2147483648", INT_MAX},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseIntLeading(QString::fromUtf8(c.text), D), c.expected) << c.text;
}

TEST(ValueParsers, ParseBool)
{
    for (const char* yes : {"+", "t", "T", "tak", "Tak", "TAK", "yes", "Yes", "YES", "y", "Y"})
        EXPECT_TRUE(parseBool(QString::fromLatin1(yes))) << yes;
    for (const char* no : {"", "1", "tAK", "taK", "yES", " tak", "tak ", "true", "True", "N", "0", "-", "++"})
        EXPECT_FALSE(parseBool(QString::fromLatin1(no))) << no;
}

TEST(ValueParsers, ParseFloatFollowsTheUserDecimalSeparator)
{
    struct Case
    {
        const char* text;
        double underComma; // result where "," is the decimal separator
        double underPoint; // result where "." is
    };
    constexpr double D = -1.5;
    const Case cases[] = {
        {"", D, D},
        {"  ", D, D},
        {"abc", D, D},
        {"2,5", 2.5, D},
        {"2.5", 2.5, 2.5},
        {" 2.5 ", 2.5, 2.5},
        {"-0.25", -0.25, -0.25},
        {"+3", 3, 3},
        {"1e3", 1000, 1000},
        {"1,5E-2", 0.015, D},
        {"1.5e+2", 150, 150},
        {"1e", D, D},
        {".5", 0.5, 0.5},
        {"5.", 5, 5},
        {".", D, D},
        {"1.234.5", D, D},
        {"1,234.5", D, D},
        {"1.7e308", 1.7e308, 1.7e308},
        {"1.75e308", D, D},
        {"-1e309", D, D},
        {"inf", D, D},
        {"nan", D, D},
        {"0x10", D, D},
        {"12abc", D, D},
    };
    {
        LocaleScope scope(DecimalComma);
        for (const Case& c : cases)
            EXPECT_DOUBLE_EQ(parseFloat(QString::fromLatin1(c.text), D), c.underComma) << "comma: " << c.text;
    }
    {
        LocaleScope scope(DecimalPoint);
        for (const Case& c : cases)
            EXPECT_DOUBLE_EQ(parseFloat(QString::fromLatin1(c.text), D), c.underPoint) << "point: " << c.text;
    }
}

TEST(ValueParsers, GroupingListGroupsByIdOrByName)
{
    __KV_RCH_Lista list;
    RchListAddText(list, 5, QStringLiteral("X"), QStringLiteral("a"));
    RchListAddText(list, 5, QStringLiteral("Y"), QStringLiteral("b"));  // same id: the name plays no part
    RchListAddText(list, -1, QStringLiteral("X"), QStringLiteral("c")); // by name: a new entry
    RchListAddText(list, -1, QStringLiteral("x"), QStringLiteral("d")); // names compare exactly
    RchListAddText(list, -1, QStringLiteral("X"), QStringLiteral("e"));
    RchListAddText(list, -1, QString(), QStringLiteral("ignored")); // no id and no name
    RchListAddText(list, 7, QString(), QStringLiteral("f"));        // an id needs no name

    ASSERT_EQ(RchListCount(list), 4);
    struct Expected
    {
        int id;
        const char* name;
        QStringList texts;
    };
    const Expected expected[] = {
        {5, "X", {"a", "b"}},
        {-1, "X", {"c", "e"}},
        {-1, "x", {"d"}},
        {7, "", {"f"}},
    };
    for (int i = 0; i < 4; ++i) {
        const _KV_RCH_Item* item = RchListItem(list, i);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Id, expected[i].id) << i;
        EXPECT_EQ(item->Nazwa, QString::fromLatin1(expected[i].name)) << i;
        EXPECT_EQ(item->Teksty, expected[i].texts) << i;
        EXPECT_EQ(RchItemIsByName(*item), expected[i].id == -1) << i;
    }
    EXPECT_EQ(RchListItem(list, 4), nullptr);
    EXPECT_EQ(RchListItem(list, -1), nullptr);

    RchItemAddText(*RchListItem(list, 3), QStringLiteral("g"));
    EXPECT_EQ(RchListItem(list, 3)->Teksty, QStringList({"f", "g"}));
}

TEST(ValueParsers, GroupingListSortsNamesByCodeUnits)
{
    __KV_RCH_Lista list;
    // U+10000 is stored as the surrogates D800 DC00, which come before U+FFFF
    // unit by unit; capitals come before small letters; a prefix comes first.
    const QStringList names = {QStringLiteral("b"),           QStringLiteral("\U00010000"), QStringLiteral("ab"),
                               QStringLiteral("B"),           QStringLiteral("\uFFFF"),     QStringLiteral("a"),
                               QStringLiteral("\u0141ukasz"), QStringLiteral("Zofia")};
    for (const QString& name : names)
        RchListAddText(list, -1, name, QStringLiteral("t"));
    std::stable_sort(list.Items.begin(), list.Items.end(), RchItemNameLess);
    QStringList sorted;
    for (const _KV_RCH_Item& item : list.Items)
        sorted << item.Nazwa;
    EXPECT_EQ(sorted, QStringList({QStringLiteral("B"), QStringLiteral("Zofia"), QStringLiteral("a"),
                                   QStringLiteral("ab"), QStringLiteral("b"), QStringLiteral("\u0141ukasz"),
                                   QStringLiteral("\U00010000"), QStringLiteral("\uFFFF")}));
    _KV_RCH_Item same;
    same.Nazwa = QStringLiteral("a");
    EXPECT_FALSE(RchItemNameLess(same, same));
}
