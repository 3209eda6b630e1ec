#include <gtest/gtest.h>

#include <QLocale>

#include "foundation/KVData.h"

// Value, typed text, stored text and plain text of the genealogical date.
// Expected dates are written in the stored form ("#" qualifier DDMMYYYY
// [# DDMMYYYY]), which the stored-form tests below pin down on their own.

namespace {

// Puts the program-wide date settings (and the default locale, whose month
// names dates are typed with) back as they were.
class DateSettingsScope
{
public:
    DateSettingsScope()
        : m_format(KVData::FormatNumber),
          m_language(KVData::Language),
          m_signs(KVData::UseSigns),
          m_plain(KVData::PlainSigns),
          m_ending(KVData::AddYearEnding),
          m_about(KVData::AboutWord)
    {
    }
    ~DateSettingsScope()
    {
        KVData::ApplyFormatNumber(m_format);
        KVData::Language = m_language;
        KVData::UseSigns = m_signs;
        KVData::PlainSigns = m_plain;
        KVData::AddYearEnding = m_ending;
        KVData::AboutWord = m_about;
        QLocale::setDefault(m_locale);
    }

private:
    int m_format;
    QString m_language;
    bool m_signs;
    bool m_plain;
    bool m_ending;
    QString m_about;
    QLocale m_locale;
};

struct ParseCase
{
    const char* typed;
    int result;
    const char* stored; // the date after a successful parse
};

KVData parsed(const QString& typed)
{
    KVData d;
    d.Parse(typed);
    return d;
}

KVData fromStored(const QString& stored)
{
    KVData d;
    d.FromStoredText(stored);
    return d;
}

} // namespace

TEST(KVDataParse, TypedForms)
{
    DateSettingsScope scope;
    KVData::ApplyFormatNumber(1);
    const ParseCase cases[] = {
        // one full date, every separator and a month name
        {"12-03-1900", 1, "#112031900"},
        {"12.03.1900", 1, "#112031900"},
        {"12/03/1900", 1, "#112031900"},
        {"12 03 1900", 1, "#112031900"},
        {"12,03,1900", 1, "#112031900"},
        {"12 mar 1900", 1, "#112031900"},
        {"  12 -- 03 ..1900 ", 1, "#112031900"},
        {"12\n03\r\n1900", 1, "#112031900"},
        // the three orders of three numbers
        {"03-25-1900", 1, "#125031900"},
        {"1900-03-12", 1, "#112031900"},
        // calendar checks and year limits
        {"31-02-1900", -1, ""},
        {"29-02-1900", -1, ""},
        {"29-02-1904", 1, "#129021904"},
        {"31-04-1900", -1, ""},
        {"2999", 1, "#100002999"},
        {"3000", -1, ""},
        {"12345", -1, ""},
        {"0", -1, ""},
        {"99", 1, "#100000099"},
        {"12-03-99", 1, "#112030099"},
        {"+1900", -1, ""},
        // month and year in either order; month names in Polish and English
        {"03 1900", 1, "#100031900"},
        {"1900 03", 1, "#100031900"},
        {"13 1900", -1, ""},
        {"Marzec 1900", 1, "#100031900"},
        {"marca 1900", 1, "#100031900"},
        {"MARCH 1900", 1, "#100031900"},
        {"Mar 1900", 1, "#100031900"},
        {"paź 1900", 1, "#100101900"},
        {"PAŹDZIERNIK 1900", 1, "#100101900"},
        {"Oct 1900", 1, "#100101900"},
        {"1 sty 1900", 1, "#101011900"},
        {"ma 1900", -1, ""},
        // qualifier words and signs
        {"przed 1900", 1, "#200001900"},
        {"Przed 1900", -1, ""},
        {"before 1900", 1, "#200001900"},
        {"< 1900", 1, "#200001900"},
        {"\u02C2 1900", 1, "#200001900"},
        {"po 1900", 1, "#300001900"},
        {"after 03-1900", 1, "#300031900"},
        {"> 1900", 1, "#300001900"},
        {"\u02C3 1900", 1, "#300001900"},
        {"do 1900", 1, "#500001900"},
        {"to 1900", 1, "#500001900"},
        {"około 1900", 1, "#700001900"},
        {"about 1900", 1, "#700001900"},
        {"~ 12-03-1900", 1, "#712031900"},
        {"? 1900", 1, "#A00001900"},
        {"do około 1900", 1, "#900001900"},
        {"do ~ 1900", 1, "#900001900"},
        {"przed", -1, ""},
        // ranges
        {"od 1900 do 1910", 1, "#400001900#00001910"},
        {"from 1900 to 1910", 1, "#400001900#00001910"},
        {"od 1900 DO 1910", 1, "#400001900#00001910"},
        {"od 1900", 1, "#400001900"},
        {"od do 1910", -1, ""},
        {"od", -1, ""},
        {"od 1900 do", -1, ""},
        {"1900 do 1910", -1, ""},
        {"od około 1900 do około 1910", 1, "#800001900#00001910"},
        {"od ~ 1900 do ~ 1910", 1, "#800001900#00001910"},
        {"od około 1900 do 1910", 1, "#000001900#00001910"},
        {"od około 1900", 1, "#800001900"},
        {"od 1910 do 1900", -1, ""},
        {"od 1900 do 1900", 1, "#400001900#00001900"},
        {"od 1900 do 12-03-1900", -1, ""},
        {"od 12-03-1900 do 1900", 1, "#412031900#00001900"},
        {"od 05-1890 do 12 06 1890", 1, "#400051890#12061890"},
        // English words of "from about" and "to about", as English dates show them
        {"from about 1900 to about 1910", 1, "#800001900#00001910"},
        {"from ~ 1900 to ~ 1910", 1, "#800001900#00001910"},
        {"from about 1900 to 1910", 1, "#000001900#00001910"},
        {"from about 1900", 1, "#800001900"},
        {"to about 1900", 1, "#900001900"},
        // unknown and empty
        {"N.N.", 1, "#NN#"},
        {"", 1, ""},
        {"   ", 1, ""},
        {"n.n.", -1, ""},
        {"12-03-1900 x", -1, ""},
        {"1 2 3 4", -1, ""},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.typed);
        KVData d;
        EXPECT_EQ(d.Parse(QString::fromUtf8(c.typed)), c.result);
        if (c.result == 1) {
            EXPECT_EQ(d.ToStoredText(), QString::fromUtf8(c.stored));
        }
        EXPECT_EQ(IsValidDateText(QString::fromUtf8(c.typed)), c.result == 1);
    }
}

TEST(KVDataParse, ThreeNumbersFollowTheDisplayFormat)
{
    DateSettingsScope scope;
    struct Case
    {
        int format;
        const char* typed;
        const char* stored;
    };
    const Case cases[] = {
        {1, "03-05-1900", "#103051900"},                                    // day first
        {4, "03-05-1900", "#105031900"},                                    // month first under MM-dd-yyyy
        {5, "03/05/1900", "#105031900"},   {4, "25-03-1900", "#125031900"}, // no 25th month: day first after all
        {1, "0012-03-05", "#112030005"},                                    // day first: 12 March of the year 5
        {7, "0012-03-05", "#105030012"},                                    // year first under yyyy-MM-dd
        {8, "0012/03/05", "#105030012"},   {7, "12-03-1900", "#112031900"}, // a four-digit year is no day
        {6, "mar 05, 1900", "#105031900"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.format << " " << c.typed);
        KVData::ApplyFormatNumber(c.format);
        KVData d;
        ASSERT_EQ(d.Parse(QString::fromUtf8(c.typed)), 1);
        EXPECT_EQ(d.ToStoredText(), QString::fromUtf8(c.stored));
    }
}

TEST(KVDataParse, FullDateGetsItsCalendarValue)
{
    const KVData d = parsed(QStringLiteral("12-03-1900"));
    EXPECT_EQ(d.Part1.Value, QDate(1900, 3, 12));
    EXPECT_FALSE(parsed(QStringLiteral("03-1900")).Part1.Value.isValid());
    EXPECT_EQ(parsed(QStringLiteral("od 1900 do 12-03-1910")).Part2.Value, QDate(1910, 3, 12));
}

TEST(KVDataParse, UnknownAndRepeatedParse)
{
    KVData d;
    ASSERT_EQ(d.Parse(QStringLiteral("od 1900 do 1910")), 1);
    ASSERT_EQ(d.Parse(QStringLiteral("N.N.")), 1);
    EXPECT_TRUE(d.Unknown);
    EXPECT_TRUE(KVData::IsPartEmpty(d.Part1));
    EXPECT_TRUE(KVData::IsPartEmpty(d.Part2));
    EXPECT_EQ(d.Qualifier, KVData::QualifierExact);
    ASSERT_EQ(d.Parse(QStringLiteral("1900")), 1);
    EXPECT_FALSE(d.Unknown);
    EXPECT_EQ(d.ToStoredText(), QStringLiteral("#100001900"));
}

TEST(KVDataParse, AboutWordComesFromTheSettings)
{
    DateSettingsScope scope;
    KVData::AboutWord = QStringLiteral("ok");
    EXPECT_EQ(parsed(QStringLiteral("ok 1900")).ToStoredText(), QStringLiteral("#700001900"));
    EXPECT_EQ(parsed(QStringLiteral("od ok 1900 do ok 1910")).ToStoredText(), QStringLiteral("#800001900#00001910"));
    EXPECT_FALSE(IsValidDateText(QStringLiteral("około 1900")));
}

TEST(KVDataStored, WritesEveryForm)
{
    struct Case
    {
        const char* typed;
        const char* stored;
    };
    const Case cases[] = {
        {"15-03-1900", "#115031900"},
        {"około 1850", "#700001850"},
        {"przed 03-1900", "#200031900"},
        {"od 1900 do 1910", "#400001900#00001910"},
        {"od około 05-1890 do około 1895", "#800051890#00001895"},
        {"5", "#100000005"},
        {"N.N.", "#NN#"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        KVData d;
        ASSERT_EQ(d.Parse(QString::fromUtf8(c.typed)), 1);
        const QString stored = d.ToStoredText();
        EXPECT_EQ(stored, QString::fromUtf8(c.stored));
        EXPECT_EQ(fromStored(stored), d);
    }
}

TEST(KVDataStored, ReadsStoredAndPlainTexts)
{
    struct Case
    {
        const char* text;
        const char* stored; // the date as read, in the stored form
    };
    const Case cases[] = {
        {"#115031900", "#115031900"},
        {"#NN#", "#NN#"},
        {"", ""},
        {"#A00001900", "#A00001900"},
        {"#x00001900", "#x00001900"}, // an unknown qualifier is kept as read
        {"#115035000", "#115033000"}, // a year above 3000 reads as 3000
        {"#100009999#00009999", "#100003000#00003000"},
        {"#115030000", "#115030000"}, // day and month without a year stay as read
        {"#131021900", ""},           // no calendar day: no date
        {"#113131900", ""},           // month 13
        {"#1x5031900", ""},
        {"#1-1031900", ""},
        {"#400001900#00001910", "#400001900#00001910"},
        {"#400001900X00001910", "#400001900#00001910"}, // the character between is not examined
        {"#400001900#31021910", "#400001900"},          // a damaged second date alone is lost
        {"#4xx001900#00001910", ""},                    // a damaged first date loses both
        {"1900", "#100001900"},                         // not the stored form: plain
        {"#1000019000", ""},
        {"#11503190", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const KVData d = fromStored(QString::fromUtf8(c.text));
        EXPECT_EQ(d.ToStoredText(), QString::fromUtf8(c.stored));
    }
    EXPECT_EQ(fromStored(QStringLiteral("#115031900")).Part1.Value, QDate(1900, 3, 15));
    EXPECT_TRUE(fromStored(QStringLiteral("#NN#")).Unknown);

    // A failed read leaves nothing of the previous date behind.
    KVData d = parsed(QStringLiteral("od około 1900 do około 1910"));
    d.FromStoredText(QStringLiteral("#131021900"));
    EXPECT_EQ(d, KVData());
}

TEST(KVDataStored, PlainForm)
{
    struct Case
    {
        const char* text;
        const char* stored;
    };
    const Case cases[] = {
        {"12-03-1900", "#112031900"},
        {"12.03.1900", "#112031900"},
        {"  12-03-1900 ", "#112031900"},
        {"03-1900", "#100031900"},
        {"1900", "#100001900"},
        {"5000", "#100005000"},
        {"12-03-1900 - 1910", "#412031900#00001910"},
        {"1900 - 03-1910", "#400001900#00031910"},
        {"po 1900", "#300001900"},
        {"około 12-03-1900", "#712031900"},
        {"abc 1900", "#100001900"}, // no qualifier word: the rest is still read
        {"29-02-1900", ""},
        {"13-1900", ""},
        {"0000", ""},
        {"1-3-1900", ""},
        {"abcd", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        KVData d;
        EXPECT_EQ(d.FromPlainText(QString::fromUtf8(c.text)), 1);
        EXPECT_EQ(d.ToStoredText(), QString::fromUtf8(c.stored));
    }
}

TEST(KVDataValue, Queries)
{
    const KVData full = parsed(QStringLiteral("12-03-1900"));
    const KVData year = parsed(QStringLiteral("po 1900"));
    const KVData unknown = parsed(QStringLiteral("N.N."));
    const KVData empty;

    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_FALSE(unknown.IsEmpty());
    EXPECT_FALSE(full.IsEmpty());
    EXPECT_TRUE(full.IsFullDate());
    EXPECT_FALSE(year.IsFullDate());
    EXPECT_TRUE(KVData::IsYearOnly(year.Part1));
    EXPECT_FALSE(KVData::IsYearOnly(full.Part1));
    EXPECT_FALSE(full.HasQualifier());
    EXPECT_TRUE(year.HasQualifier());

    EXPECT_EQ(full.GetPart(1), 12);
    EXPECT_EQ(full.GetPart(2), 3);
    EXPECT_EQ(full.GetPart(3), 1900);
    EXPECT_EQ(full.GetPart(4), 0);
    EXPECT_EQ(full.GetYear(), 1900);
    EXPECT_EQ(full.GetFromYear(), 1900);
    EXPECT_EQ(empty.GetYear(), -1);

    KVData range = parsed(QStringLiteral("od około 12-03-1900 do około 05-1910"));
    range.KeepYearOnly();
    EXPECT_EQ(range.ToStoredText(), QStringLiteral("#800001900#00001910"));
    EXPECT_FALSE(range.Part1.Value.isValid());

    range.Clear();
    EXPECT_EQ(range, KVData());
}
