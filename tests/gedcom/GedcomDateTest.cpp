#include <gtest/gtest.h>

#include "TestSupport.h"
#include "gedcom/GedcomDate.h"

namespace {

struct DateCase {
    const char* phrase;
    const char* text; // the plain date text
    // The date it gives: qualifier, first day/month/year, second year.
    char qualifier;
    int day, month, year;
    int year2;
};

// 0 in the day, month and year columns: not given; year 0 and qualifier '1'
// for a phrase that gives no date.
const DateCase kCases[] = {
    {"12 MAR 1900", "12-03-1900", '1', 12, 3, 1900, 0},
    {"2 feb 1900", "02-02-1900", '1', 2, 2, 1900, 0}, // lower case; a one-digit day is filled
    {"MAR 1900", "03-1900", '1', 0, 3, 1900, 0},
    {"Dec 1900", "12-1900", '1', 0, 12, 1900, 0},
    {"1900", "1900", '1', 0, 0, 1900, 0},
    {"ABT 1900", "około 1900", '7', 0, 0, 1900, 0},
    {"CAL 5 JUN 1900", "około 05-06-1900", '7', 5, 6, 1900, 0},
    {"EST JUN 1900", "około 06-1900", '7', 0, 6, 1900, 0},
    {"BEF 1 JAN 1900", "przed 01-01-1900", '2', 1, 1, 1900, 0},
    {"AFT 18 NOV 1969", "po 18-11-1969", '3', 18, 11, 1969, 0},
    {"FROM 1900", "od 1900", '4', 0, 0, 1900, 0},
    {"TO 1900", "do 1900", '5', 0, 0, 1900, 0},
    {"FROM 1 JAN 1900 TO 5 FEB 1910", "01-01-1900 - 05-02-1910", '4', 1, 1, 1900, 1910},
    {"BET 1 JAN 1900 AND 5 FEB 1910", "01-01-1900 - 05-02-1910", '4', 1, 1, 1900, 1910},
    {"BET 1900 AND 1910", "1900 - 1910", '4', 0, 0, 1900, 1910},
    // A keyword glued to its year keeps the whole year.
    {"ABT1900", "około 1900", '7', 0, 0, 1900, 0},
    // Phrases that pass through and give no date later.
    {"12 MARZEC 1900", "12 MARZEC 1900", '1', 0, 0, 0, 0},
    {"1700/01", "1700/01", '1', 0, 0, 0, 0},
    {"10 FEB 1700/01", "10-02-1700/01", '1', 0, 0, 0, 0},
    {"INT 1900 (census)", "INT 1900 (CENSUS)", '1', 0, 0, 0, 0},
    {"@#DJULIAN@ 1 JAN 1700", "@#DJULIAN@ 1-01-1700", '1', 0, 0, 0, 0},
    {"ABCD", "", '1', 0, 0, 0, 0}, // four characters and no number
    // Passed through; the plain date reader takes any separator.
    {"12.03.1900", "12.03.1900", '1', 12, 3, 1900, 0},
    {"", "", '1', 0, 0, 0, 0},
};

} // namespace

TEST(GedcomDate, PhrasesBecomePlainDateTextsAndDates)
{
    for (const DateCase& c : kCases) {
        SCOPED_TRACE(c.phrase);
        const QString phrase = QString::fromUtf8(c.phrase);
        EXPECT_EQ(KonwertujDateGedcom(phrase), QString::fromUtf8(c.text));
        const KVData d = GedcomDateToKVData(phrase);
        EXPECT_EQ(d.Qualifier, c.qualifier);
        EXPECT_EQ(d.Part1.Day, c.day);
        EXPECT_EQ(d.Part1.Month, c.month);
        EXPECT_EQ(d.Part1.Year, c.year);
        EXPECT_EQ(d.Part2.Year, c.year2);
    }
}

TEST(GedcomDate, AboutFollowsTheInterfaceWord)
{
    // The about word is the one the date reader knows in the chosen language.
    const QString saved = KVData::AboutWord;
    KVData::AboutWord = QStringLiteral("about");
    const KVData d = GedcomDateToKVData(QStringLiteral("ABT 1900"));
    KVData::AboutWord = saved;
    EXPECT_EQ(d.Qualifier, KVData::QualifierAbout);
    EXPECT_EQ(d.Part1.Year, 1900);
}
