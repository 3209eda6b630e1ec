#include <gtest/gtest.h>

#include "GedcomTestSupport.h"
#include "TestSupport.h"
#include "gedcom/GedcomDate.h"
#include "gedcom/GedcomImport.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"
#include "model/TZdarzenie.h"
#include "model/TZrodloOdwolanie.h"

namespace {

struct DateCase
{
    const char* phrase;
    const char* text; // the plain date text
    // The date it gives: qualifier, first day/month/year, second year.
    char qualifier;
    int day, month, year;
    int year2;
    bool whole; // the date carries everything the phrase says
};

// 0 in the day, month and year columns: not given; year 0 and qualifier '1'
// for a phrase that gives no date.
const DateCase kCases[] = {
    {"12 MAR 1900", "12-03-1900", '1', 12, 3, 1900, 0, true},
    {"2 feb 1900", "02-02-1900", '1', 2, 2, 1900, 0, true}, // lower case; a one-digit day is filled
    {"MAR 1900", "03-1900", '1', 0, 3, 1900, 0, true},
    {"Dec 1900", "12-1900", '1', 0, 12, 1900, 0, true},
    {"1900", "1900", '1', 0, 0, 1900, 0, true},
    {"ABT 1900", "około 1900", '7', 0, 0, 1900, 0, true},
    {"CAL 5 JUN 1900", "około 05-06-1900", '7', 5, 6, 1900, 0, true},
    {"EST JUN 1900", "około 06-1900", '7', 0, 6, 1900, 0, true},
    {"BEF 1 JAN 1900", "przed 01-01-1900", '2', 1, 1, 1900, 0, true},
    {"AFT 18 NOV 1969", "po 18-11-1969", '3', 18, 11, 1969, 0, true},
    {"FROM 1900", "od 1900", '4', 0, 0, 1900, 0, true},
    {"TO 1900", "do 1900", '5', 0, 0, 1900, 0, true},
    {"FROM 1 JAN 1900 TO 5 FEB 1910", "01-01-1900 - 05-02-1910", '4', 1, 1, 1900, 1910, true},
    {"BET 1 JAN 1900 AND 5 FEB 1910", "01-01-1900 - 05-02-1910", '4', 1, 1, 1900, 1910, true},
    {"BET 1900 AND 1910", "1900 - 1910", '4', 0, 0, 1900, 1910, true},
    // A keyword glued to its year keeps the whole year.
    {"ABT1900", "około 1900", '7', 0, 0, 1900, 0, true},
    // Phrases that pass through and give no date later.
    {"12 MARZEC 1900", "12 MARZEC 1900", '1', 0, 0, 0, 0, false},
    {"INT 1900 (census)", "INT 1900 (CENSUS)", '1', 0, 0, 0, 0, false},
    {"@#DJULIAN@ 1 JAN 1700", "@#DJULIAN@ 1-01-1700", '1', 0, 0, 0, 0, false},
    {"ABCD", "", '1', 0, 0, 0, 0, false}, // four characters and no number
    // Years of one to four digits, with or without leading zeros, in every
    // form; runs of blanks between the parts count as one.
    {"944", "0944", '1', 0, 0, 944, 0, true},
    {"7", "0007", '1', 0, 0, 7, 0, true},
    {"2 APR  742", "02-04-0742", '1', 2, 4, 742, 0, true},
    {"02 apr 0742", "02-04-0742", '1', 2, 4, 742, 0, true},
    {"MAR 99", "03-0099", '1', 0, 3, 99, 0, true},
    {"ABT 794", "około 0794", '7', 0, 0, 794, 0, true},
    {"CAL 15 JUN 33", "około 15-06-0033", '7', 15, 6, 33, 0, true},
    {"BEF    APR 1533", "przed 04-1533", '2', 0, 4, 1533, 0, true},
    {"BEF 965", "przed 0965", '2', 0, 0, 965, 0, true},
    {"AFT  1 OCT 1361", "po 01-10-1361", '3', 1, 10, 1361, 0, true},
    {"TO 965", "do 0965", '5', 0, 0, 965, 0, true},
    {"FROM 5 JUN 800", "od 05-06-0800", '4', 5, 6, 800, 0, true},
    {"FROM 800 TO 814", "0800 - 0814", '4', 0, 0, 800, 814, true},
    {"BET  1 JAN 800  AND  814", "01-01-0800 - 0814", '4', 1, 1, 800, 814, true},
    // Still no dates: year 0, five digits, an era, a day the month lacks.
    {"0", "0000", '1', 0, 0, 0, 0, false},
    {"12345", "12345", '1', 0, 0, 0, 0, false},
    // An era before Christ gives no date in any form, not even a range's start.
    {"814 B.C.", "", '1', 0, 0, 0, 0, false},
    {"44 B.C.", "", '1', 0, 0, 0, 0, false},
    {"ABT 100 B.C.", "", '1', 0, 0, 0, 0, false},
    {"1 JAN 44 B.C.", "", '1', 0, 0, 0, 0, false},
    {"44BC", "", '1', 0, 0, 0, 0, false},
    {"BET 44 AND 30 bc", "", '1', 0, 0, 0, 0, false},
    {"FROM 10 BCE TO 14", "", '1', 0, 0, 0, 0, false},
    {"30 FEB 742", "30-02-0742", '1', 0, 0, 0, 0, false},
    // A dual year names one day: its later year is read, in every form, and
    // the date is not the whole phrase (the other year is left out).
    {"1637/1638", "1638", '1', 0, 0, 1638, 0, false},
    {"1637/38", "1638", '1', 0, 0, 1638, 0, false},
    {"1699/00", "1700", '1', 0, 0, 1700, 0, false},
    {"1700/01", "1701", '1', 0, 0, 1701, 0, false},
    {"12 MAR 1637/1638", "12-03-1638", '1', 12, 3, 1638, 0, false},
    {"10 FEB 1700/01", "10-02-1701", '1', 10, 2, 1701, 0, false},
    {" 8 MAR 1137/1138", "08-03-1138", '1', 8, 3, 1138, 0, false},
    {"MAR 1637/38", "03-1638", '1', 0, 3, 1638, 0, false},
    {"ABT    1103/1104", "około 1104", '7', 0, 0, 1104, 0, false},
    {"BEF 2 FEB 1601/02", "przed 02-02-1602", '2', 2, 2, 1602, 0, false},
    {"FROM 1637/38 TO 1640", "1638 - 1640", '4', 0, 0, 1638, 1640, false},
    {"BET 1 JAN 1700/01 AND 1710/11", "01-01-1701 - 1711", '4', 1, 1, 1701, 1711, false},
    {"742/43", "0743", '1', 0, 0, 743, 0, false},
    // Not dual years: day and month, one digit, three numbers.
    {"12/03", "12/03", '1', 0, 0, 0, 0, false},
    {"1637/8", "1637/8", '1', 0, 0, 0, 0, false},
    {"12/03/1900", "12/03/1900", '1', 12, 3, 1900, 0, true}, // read by the plain reader, as before
    // Forms of an old family file: a day without its year.
    {"10 JAN", "10 JAN", '1', 0, 0, 0, 0, false},
    {"ABT 10 JAN", "około 10 JAN", '1', 0, 0, 0, 0, false}, // no date: no qualifier either
    // A range whose end cannot be read keeps its start and loses the end.
    {"FROM 1900 TO 10 JAN", "1900 - 10 JAN", '4', 0, 0, 1900, 0, false},
    // A word before the date that is no qualifier is passed over.
    {"ca. 1900", "CA. 1900", '1', 0, 0, 1900, 0, false},
    // A range whose start cannot be read is no date at all.
    {"FROM 10 JAN TO 1910", "10 JAN - 1910", '1', 0, 0, 0, 0, false},
    // Passed through; the plain date reader takes any separator.
    {"12.03.1900", "12.03.1900", '1', 12, 3, 1900, 0, true},
    {"", "", '1', 0, 0, 0, 0, true},
};

void expectDate(const KVData& d, const DateCase& c)
{
    EXPECT_EQ(d.Qualifier, c.qualifier);
    EXPECT_EQ(d.Part1.Day, c.day);
    EXPECT_EQ(d.Part1.Month, c.month);
    EXPECT_EQ(d.Part1.Year, c.year);
    EXPECT_EQ(d.Part2.Year, c.year2);
    EXPECT_FALSE(d.Unknown);
}

} // namespace

TEST(GedcomDate, PhrasesBecomePlainDateTextsAndDates)
{
    for (const DateCase& c : kCases) {
        SCOPED_TRACE(c.phrase);
        const QString phrase = QString::fromUtf8(c.phrase);
        EXPECT_EQ(KonwertujDateGedcom(phrase), QString::fromUtf8(c.text));
        bool whole = !c.whole;
        const KVData d = GedcomDateToKVData(phrase, &whole);
        expectDate(d, c);
        EXPECT_EQ(whole, c.whole);
        // The date is the one its plain text reads as; a text without its
        // first date is no date at all.
        KVData plain;
        plain.FromPlainText(KonwertujDateGedcom(phrase));
        if (plain.IsEmpty()) {
            EXPECT_EQ(d, KVData{});
        } else {
            EXPECT_EQ(d, plain);
        }
    }
}

TEST(GedcomDate, PersonsUnionsEventsAndCitationsTakeTheSameDate)
{
    // Every date of a file goes through the one conversion: the same phrase
    // gives the same date wherever it stands.
    for (const DateCase& c : kCases) {
        SCOPED_TRACE(c.phrase);
        const QByteArray date = QByteArray("DATE ") + c.phrase;
        const QByteArray l2 = "2 " + date;
        const QByteArray l3 = "3 " + date;
        _Gedcom g;
        gedtest::parse(g, gedtest::crlf({"0 HEAD",       "0 @S1@ SOUR",  "1 TITL Akta",  "0 @I1@ INDI",  "1 NAME A /B/",
                                         "1 BIRT",       l2.constData(), "1 CHR",        l2.constData(), "1 DEAT",
                                         l2.constData(), "1 BURI",       l2.constData(), "1 CENS",       l2.constData(),
                                         "1 SOUR @S1@",  "2 DATA",       l3.constData(), "0 @F1@ FAM",   "1 HUSB @I1@",
                                         "1 MARR",       l2.constData(), "1 ENGA",       l2.constData(), "1 DIV",
                                         l2.constData(), "1 MARB",       l2.constData(), "0 TRLR"}));
        KVBaza b;
        importGedcomFamilies(g, b, {});
        ASSERT_EQ(b.GetOsobaCount(false), 1);
        ASSERT_EQ(b.GetZwiazekCount(false), 1);
        const TDaneOsoby* o = b.GetOsobaItem(0, false);
        const TRodzina* z = b.GetZwiazekItem(0, false);
        ASSERT_EQ(o->Zdarzenia.size(), 1);
        ASSERT_EQ(z->Zdarzenia.size(), 1);
        ASSERT_EQ(b.GetOdwolanieCount(), 1);
        const struct
        {
            const char* where;
            KVData date;
        } dates[] = {
            {"birth", o->Dataur},
            {"baptism", o->DataChrztu},
            {"death", o->Datazg},
            {"burial", o->Datapoc},
            {"person's event", b.FindZdarzenie(o->Zdarzenia.first())->Data},
            {"citation", b.GetOdwolanieItem(0)->WpisData},
            {"wedding", z->Ceremonia1.DataCeremonii},
            {"engagement", z->ENGA_D},
            {"divorce", z->END_D},
            {"union's event", b.FindZdarzenie(z->Zdarzenia.first())->Data},
        };
        const KVData expected = GedcomDateToKVData(QString::fromUtf8(c.phrase));
        for (const auto& d : dates) {
            SCOPED_TRACE(d.where);
            EXPECT_EQ(d.date, expected);
            expectDate(d.date, c);
        }
    }
}

TEST(GedcomDate, NoInterfaceWordStandsBetweenThePhraseAndTheDate)
{
    // The plain text follows the about word of the chosen language; the date
    // is the same whatever that word is.
    const QString saved = KVData::AboutWord;
    for (const char* word : {"około", "about", "ca. "}) {
        SCOPED_TRACE(word);
        KVData::AboutWord = QString::fromUtf8(word);
        EXPECT_EQ(KonwertujDateGedcom(QStringLiteral("ABT 1900")), QString::fromUtf8(word) + u" 1900");
        const KVData d = GedcomDateToKVData(QStringLiteral("ABT 1900"));
        EXPECT_EQ(d.Qualifier, KVData::QualifierAbout);
        EXPECT_EQ(d.Part1.Year, 1900);
    }
    KVData::AboutWord = saved;
}
