/*
 * Checks the texts, keys and comparisons that a KVData gives, and how its settings are read and
 * written. Most tests walk a table of cases: a date is built from its stored or typed form, or
 * part by part, and each result is compared with a literal. Format, language, signs and year
 * ending are static members of KVData, shared by the whole program, so a test that changes them
 * first opens a scope object that puts them back. Some tests read dates under whatever settings
 * they find and so depend on that. The last test joins display and parser by reading shown dates
 * back.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QTemporaryDir>

#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>
#include <vector>

#include "InterfaceLanguage.h"
#include "foundation/DateHelpers.h"
#include "foundation/GenTeksty.h"
#include "foundation/KVData.h"
#include "platform/IniFile.h"

// Display, GEDCOM text, sort keys, comparisons, anniversaries and the date
// settings of the genealogical date, and the promise that a shown date reads
// back as the same date.

namespace {

// The blank expected between a year and its "r." is this no-break space; an ordinary space in its
// place would fail the comparison.
constexpr char16_t Nbsp = u'\u00A0';

// Puts the program-wide date settings and the default locale back as they were.
class DateSettingsScope
{
public:
    // Six settings are copied here. FormatText is not among them, because it follows from the
    // format number and comes back with it.
    DateSettingsScope()
        : m_format(KVData::FormatNumber),
          m_language(KVData::Language),
          m_signs(KVData::UseSigns),
          m_plain(KVData::PlainSigns),
          m_ending(KVData::AddYearEnding),
          m_about(KVData::AboutWord)
    {
    }
    // The format goes back through ApplyFormatNumber rather than by assignment, so that the
    // matching FormatText and date separator return too, even after a test has set FormatText by
    // hand.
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
    // A default-constructed QLocale is a copy of the default locale, so without an initializer
    // this member holds the locale in force when the scope was opened.
    QLocale m_locale;
};

// Format 1, Polish, no signs, no ending: the settings of the examples.
void plainPolish()
{
    // This overwrites program-wide state, so a caller opens a DateSettingsScope first; otherwise
    // later tests would run under these settings.
    KVData::ApplyFormatNumber(1);
    KVData::Language = QStringLiteral("PL");
    KVData::UseSigns = false;
    KVData::PlainSigns = false;
    KVData::AddYearEnding = false;
    KVData::AboutWord = QStringLiteral("około");
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
}

// The check is an EXPECT because ASSERT cannot be used in a function that returns a value. After a
// failed parse the caller still gets the object as Parse left it. An empty text counts as readable
// here and gives a date with nothing in it.
KVData parsed(const QString& typed)
{
    KVData d;
    EXPECT_EQ(d.Parse(typed), 1) << typed.toStdString();
    return d;
}

// The stored form is "#", one qualifier character, then two digits of day, two of month and four
// of year, with zeros for a part that is not known. "#112031900" is qualifier 1, day 12, month 3,
// year 1900. A range adds "#" and eight more digits for its end. No result is checked here, so a
// mistyped literal shows up only in the caller's comparison.
KVData fromStored(const QString& stored)
{
    KVData d;
    d.FromStoredText(stored);
    return d;
}

QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

TEST(KVDataDisplay, QualifiersAndRanges)
{
    DateSettingsScope scope;
    plainPolish();
    struct Case
    {
        // The first character after "#" picks the words. With 8 both ends of "#800001900#00001910"
        // are "about"; with 0 only the first is, which gives "od około 1900 do 1910".
        const char* stored;
        const char* polish;
        const char* polishSigns;
        const char* english;
        const char* englishSigns;
    };
    // Signs on but PlainSigns off: "<" and ">" show as modifier letters.
    const Case cases[] = {
        {"#112031900", "12-03-1900", "12-03-1900", "12-03-1900", "12-03-1900"},
        {"#100031900", "03-1900", "03-1900", "03-1900", "03-1900"},
        {"#100001900", "1900", "1900", "1900", "1900"},
        {"#200001900", "przed 1900", "˂ 1900", "before 1900", "˂ 1900"},
        {"#300001900", "po 1900", "˃ 1900", "after 1900", "˃ 1900"},
        {"#712031900", "około 12-03-1900", "~ 12-03-1900", "about 12-03-1900", "~ 12-03-1900"},
        {"#600001900", "około 1900", "~ 1900", "about 1900", "~ 1900"},
        {"#400001900#00001910", "od 1900 do 1910", "od 1900 do 1910", "from 1900 to 1910", "from 1900 to 1910"},
        {"#400001900", "od 1900", "od 1900", "from 1900", "from 1900"},
        {"#500001900", "do 1900", "do 1900", "to 1900", "to 1900"},
        {"#800001900#00001910", "od około 1900 do około 1910", "od ~ 1900 do ~ 1910", "from about 1900 to about 1910",
         "from ~ 1900 to ~ 1910"},
        {"#000001900#00001910", "od około 1900 do 1910", "od ~ 1900 do 1910", "from about 1900 to 1910",
         "from ~ 1900 to 1910"},
        {"#900001900", "do około 1900", "do ~ 1900", "to about 1900", "to ~ 1900"},
        {"#A00001900", "? 1900", "? 1900", "? 1900", "? 1900"},
        {"#NN#", "N.N.", "N.N.", "N.N.", "N.N."},
        {"", "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The date is built once and shown four times, so each text has to come from the settings
        // in force at the call, not from those in force when the date was made.
        const KVData d = fromStored(u8(c.stored));
        // Only the words change with Language. Format 1 writes months as digits, so the month
        // names of the interface play no part in this table.
        KVData::Language = QStringLiteral("PL");
        KVData::UseSigns = false;
        EXPECT_EQ(d.ToDisplayText(), u8(c.polish));
        KVData::UseSigns = true;
        EXPECT_EQ(d.ToDisplayText(), u8(c.polishSigns));
        KVData::Language = QStringLiteral("EN");
        KVData::UseSigns = false;
        EXPECT_EQ(d.ToDisplayText(), u8(c.english));
        KVData::UseSigns = true;
        EXPECT_EQ(d.ToDisplayText(), u8(c.englishSigns));
    }

    // Exports and reports ask for the plain signs.
    KVData::PlainSigns = true;
    // This relies on UseSigns still being true from the last step of the loop; with it off, the
    // words would show and PlainSigns would make no difference.
    EXPECT_EQ(fromStored(u8("#200001900")).ToDisplayText(), u8("< 1900"));
    EXPECT_EQ(fromStored(u8("#300001900")).ToDisplayText(), u8("> 1900"));
}

TEST(KVDataDisplay, NineFormats)
{
    DateSettingsScope scope;
    plainPolish();
    struct Case
    {
        int format;
        const char* full;      // 5 March 1900
        // This form is not simply the full one with the day cut out. Formats 7, 8 and 9 show
        // 03-1900, month first and with a dash, although their full dates read 1900-03-05,
        // 1900/03/05 and 05.03.1900.
        const char* monthYear; // March 1900
        const char* range;     // from March 1900 to 25 May 1910
        // Without a year the day and month keep the order and separator of the full date: format 8
        // gives 03/15 and format 9 gives 15.03, while format 6 also drops its comma.
        const char* dayMonth;  // 15 March, no year (only the stored form holds it)
    };
    const Case cases[] = {
        {1, "05-03-1900", "03-1900", "od 03-1900 do 25-05-1910", "15-03"},
        {2, "05/03/1900", "03/1900", "od 03/1900 do 25/05/1910", "15/03"},
        {3, "05 mar 1900", "mar 1900", "od mar 1900 do 25 maj 1910", "15 mar"},
        {4, "03-05-1900", "03-1900", "od 03-1900 do 05-25-1910", "03-15"},
        {5, "03/05/1900", "03/1900", "od 03/1900 do 05/25/1910", "03/15"},
        {6, "mar 05, 1900", "mar 1900", "od mar 1900 do maj 25, 1910", "mar 15"},
        {7, "1900-03-05", "03-1900", "od 03-1900 do 1910-05-25", "03-15"},
        {8, "1900/03/05", "03-1900", "od 03-1900 do 1910/05/25", "03/15"},
        {9, "05.03.1900", "03-1900", "od 03-1900 do 25.05.1910", "15.03"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        // The return value is the number now in force, which equals the argument for 1 to 9.
        EXPECT_EQ(KVData::ApplyFormatNumber(c.format), c.format);
        EXPECT_EQ(fromStored(u8("#105031900")).ToDisplayText(), u8(c.full));
        EXPECT_EQ(fromStored(u8("#100031900")).ToDisplayText(), u8(c.monthYear));
        EXPECT_EQ(fromStored(u8("#100001900")).ToDisplayText(), u8("1900"));
        EXPECT_EQ(fromStored(u8("#400031900#25051910")).ToDisplayText(), u8(c.range));
        EXPECT_EQ(fromStored(u8("#115030000")).ToDisplayText(), u8(c.dayMonth));
    }

    // Under format 3 a range of months names both months.
    KVData::ApplyFormatNumber(3);
    EXPECT_EQ(fromStored(u8("#400031900#00051910")).ToDisplayText(), u8("od mar 1900 do maj 1910"));
    // Years keep no leading zeros except in the full-date format.
    KVData::ApplyFormatNumber(1);
    EXPECT_EQ(fromStored(u8("#100000987")).ToDisplayText(), u8("987"));
    EXPECT_EQ(fromStored(u8("#100030987")).ToDisplayText(), u8("03-987"));
    EXPECT_EQ(fromStored(u8("#105030987")).ToDisplayText(), u8("05-03-0987"));
}

TEST(KVDataDisplay, YearOnlyAndEnding)
{
    DateSettingsScope scope;
    plainPolish();
    const QString r = QString(QChar(Nbsp)) + u8("r.");

    const KVData before = parsed(u8("przed 12-03-1900"));
    // The first argument asks for the year alone: day and month go, but the qualifier stays.
    EXPECT_EQ(before.ToDisplayText(true, false), u8("przed 1900"));
    // No year: nothing at all, not even the qualifier.
    EXPECT_EQ(fromStored(u8("#215030000")).ToDisplayText(true, false), u8(""));
    // With the year alone, a range shows only its beginning; the end, 1910, is left out together
    // with its "do".
    EXPECT_EQ(parsed(u8("od 1900 do 1910")).ToDisplayText(true, false), u8("od 1900"));

    // The ending needs three things at once: this setting, the second argument and Polish as the
    // language. The lines below take them away one at a time and expect the bare date each time.
    KVData::AddYearEnding = true;
    EXPECT_EQ(parsed(u8("12-03-1900")).ToDisplayText(false, false), u8("12-03-1900"));
    EXPECT_EQ(parsed(u8("12-03-1900")).ToDisplayText(false, true), u8("12-03-1900") + r);
    // In a range each end gets its own ending, so the first one stands before " do " and not only
    // at the end of the text.
    EXPECT_EQ(parsed(u8("od 12-03-1900 do 1910")).ToDisplayText(false, true),
              u8("od 12-03-1900") + r + u8(" do 1910") + r);
    EXPECT_EQ(parsed(u8("03-1900")).ToDisplayText(false, true), u8("03-1900") + r);
    EXPECT_EQ(before.ToDisplayText(true, true), u8("przed 1900") + r);
    // An unknown date has no year, so it gets no ending even when one is asked for.
    EXPECT_EQ(parsed(u8("N.N.")).ToDisplayText(false, true), u8("N.N."));

    KVData::Language = QStringLiteral("EN");
    EXPECT_EQ(parsed(u8("12-03-1900")).ToDisplayText(false, true), u8("12-03-1900"));
    KVData::Language = QStringLiteral("PL");
    KVData::AddYearEnding = false;
    EXPECT_EQ(parsed(u8("12-03-1900")).ToDisplayText(false, true), u8("12-03-1900"));
}

// A date appended to a text that holds others (a search's text of a
// person) adds what the date's own text is, in every format and form, with
// the blanks at its ends left out as they are from its own text.
TEST(KVDataDisplay, AppendedAsItsOwnText)
{
    DateSettingsScope scope;
    plainPolish();
    // With the setting off, the ending argument of the inner loop would change nothing and half of
    // the combinations would repeat the other half.
    KVData::AddYearEnding = true;
    // The list mixes plain, partial and range dates. "#215030000" has no year, so with the year
    // alone its text is empty and appending it must leave "#Jan#" as it was.
    const char* stored[] = {"#105031900", "#100031900", "#100001900", "#400031900#25051910",
                            "#115030000", "#215030000", "#105030987", "#831121999#01012000"};
    std::vector<KVData> dates;
    for (const char* s : stored)
        dates.push_back(fromStored(u8(s)));
    dates.push_back(parsed(u8("przed 12-03-1900")));
    dates.push_back(parsed(u8("N.N.")));
    dates.push_back(KVData());
    for (int format = 1; format <= 9; ++format) {
        KVData::ApplyFormatNumber(format);
        for (size_t i = 0; i < dates.size(); ++i) {
            for (const bool yearOnly : {false, true}) {
                for (const bool ending : {false, true}) {
                    SCOPED_TRACE(testing::Message() << format << " " << i << " " << yearOnly << ending);
                    QString text = u8("#Jan#");
                    dates[i].AppendDisplayText(text, yearOnly, ending);
                    EXPECT_EQ(text, u8("#Jan#") + dates[i].ToDisplayText(yearOnly, ending));
                    // A null string is the other starting point: the appended text must not depend
                    // on there being something before it.
                    QString alone;
                    dates[i].AppendDisplayText(alone, yearOnly, ending);
                    EXPECT_EQ(alone, dates[i].ToDisplayText(yearOnly, ending));
                }
            }
        }
    }
}

// The common dates written straight into a buffer read as their display
// text in every format, language and ending, and every other date is left
// to the general text (nothing written) rather than shown another way.
TEST(KVDataDisplay, CommonDatesWrittenAsTheirText)
{
    DateSettingsScope scope;
    plainPolish();
    // Sets just the three numbers of the first part, so it can make dates the readers would not
    // keep, such as 31 April, or years far outside four digits.
    const auto byHand = [](int day, int month, int year) {
        KVData d;
        d.Part1.Day = day;
        d.Part1.Month = month;
        d.Part1.Year = year;
        return d;
    };
    // The date, and whether it is one the writer takes in the formats of
    // numbers (1, 2, 4, 5, 7, 8, 9) under the settings' own format texts.
    const std::vector<std::pair<KVData, bool>> dates{
        {fromStored(u8("#105031900")), true},
        {fromStored(u8("#100031900")), true},
        {fromStored(u8("#100001900")), true},
        {fromStored(u8("#105030987")), true},
        {byHand(1, 1, 1), true},
        {byHand(31, 12, 9999), true},
        {byHand(0, 0, -44), true},
        {byHand(0, 0, 12000), true},
        {byHand(0, 0, std::numeric_limits<int>::min()), true},
        {byHand(0, 7, std::numeric_limits<int>::max()), true},
        {byHand(5, 0, 1900), true},
        {parsed(u8("N.N.")), true},
        {KVData(), true},
        {byHand(31, 4, 1950), false},
        {byHand(29, 2, 1900), false},
        {byHand(5, 3, 12000), false},
        {byHand(5, 3, 0), false},
        {byHand(0, 3, 0), false},
        {byHand(5, 0, 0), false},
        {byHand(0, 123, 1900), false},
        {fromStored(u8("#215030000")), false},
        {fromStored(u8("#400031900#25051910")), false},
        {fromStored(u8("#831121999#01012000")), false},
        {parsed(u8("przed 12-03-1900")), false},
    };
    // Every date runs through both languages, nine formats and the ending both as a setting and as
    // an argument, because the writer has to agree with the general text in each combination, not
    // only in the usual one.
    for (const QString& language : {u8("PL"), u8("EN")}) {
        KVData::Language = language;
        for (const bool addEnding : {false, true}) {
            KVData::AddYearEnding = addEnding;
            for (int format = 1; format <= 9; ++format) {
                KVData::ApplyFormatNumber(format);
                // Formats 3 and 6 are the two whose text holds a month name.
                const bool names = format == 3 || format == 6;
                for (size_t i = 0; i < dates.size(); ++i) {
                    const KVData& d = dates[i].first;
                    for (const bool ending : {false, true}) {
                        SCOPED_TRACE(testing::Message() << language.toStdString() << addEnding << " " << format << " "
                                                        << i << " " << ending);
                        QString shown;
                        d.AppendDisplayText(shown, false, ending);
                        char16_t units[48];
                        // The filler marks units that were not written. It occurs in none of the
                        // expected texts, so a stray write can be seen afterwards.
                        std::fill(std::begin(units), std::end(units), u'#');
                        // The result is the number of units written, or -1 when the date is left
                        // to the general text. An empty date gives 0, not -1, since its empty text
                        // is complete.
                        const qsizetype n = d.WriteDisplayText(units, std::size(units), ending);
                        // This holds for every date and format: if the writer takes a date at all,
                        // its units must equal the general text, even where the checks below leave
                        // it free to decline.
                        if (n >= 0) {
                            EXPECT_EQ(QStringView(units, n), shown);
                        }
                        // A full date or a month and year under month names is
                        // the general text's.
                        const bool named = names && d.Part1.Month != 0 && !d.Unknown;
                        // For a named month neither answer is demanded; the writer may decline or
                        // may write the same text. A year alone and "N.N." hold no month name, so
                        // they must be taken even under formats 3 and 6.
                        if (dates[i].second && !named) {
                            EXPECT_GE(n, 0);
                        } else if (!dates[i].second) {
                            // These dates must be declined in every format: days the calendar
                            // lacks, full dates past year 9999, parts without a year, a month of
                            // 123, ranges and qualified dates.
                            EXPECT_EQ(n, -1);
                        }
                        // Too little room: nothing written beyond it.
                        std::fill(std::begin(units), std::end(units), u'#');
                        // An empty text is skipped, as one unit less than nothing would be a
                        // negative size.
                        if (shown.size() > 0) {
                            // One unit too few must give -1 and leave the units from that limit on
                            // untouched; those before it may have been changed. The limit must lie
                            // within the 48 units of the array, so a table entry with a much
                            // longer text needs a larger array.
                            EXPECT_EQ(d.WriteDisplayText(units, shown.size() - 1, ending), -1);
                            EXPECT_TRUE(std::all_of(std::begin(units) + shown.size() - 1, std::end(units),
                                                    [](char16_t c) { return c == u'#'; }));
                        }
                    }
                }
            }
        }
    }
    // A format of numbers whose own text has a blank at an end: the general
    // text trims it, so the writer leaves it.
    KVData::AddYearEnding = false;
    // FormatText is set by hand while FormatNumber stays at 9 from the loop, so the writer has to
    // go by the text in force and not by the number.
    KVData::FormatText = u8(" dd-MM-yyyy");
    char16_t units[48];
    EXPECT_EQ(fromStored(u8("#105031900")).WriteDisplayText(units, std::size(units), false), -1);
    // Here the blank is inside the text, before a quoted letter, so there is nothing to trim and
    // the writer's units must match the general text.
    KVData::FormatText = u8("dd-MM-yyyy 'r'");
    const qsizetype n = fromStored(u8("#105031900")).WriteDisplayText(units, std::size(units), false);
    EXPECT_EQ(QStringView(units, n), fromStored(u8("#105031900")).ToDisplayText());
}

// A day shows whole only where the calendar has it; a day the calendar
// lacks (a part set by hand: the readers never keep one) shows as its month
// and year.
TEST(KVDataDisplay, DaysOfTheCalendar)
{
    DateSettingsScope scope;
    plainPolish();
    KVData::ApplyFormatNumber(1);
    // The leap years follow the Gregorian rule: 1900 and 2100 divide by 100 but not by 400, so 29
    // February falls back to "02-1900" and "02-2100", while 1600 and 2000 keep it. The first and
    // last days of the years 1 and 9999 mark the ends of the range that shows whole.
    const struct
    {
        int day, month, year;
        const char* shown;
    } cases[] = {
        {29, 2, 2000, "29-02-2000"}, {29, 2, 2004, "29-02-2004"},  {29, 2, 1900, "02-1900"},
        {29, 2, 2100, "02-2100"},    {28, 2, 1900, "28-02-1900"},  {31, 4, 1950, "04-1950"},
        {30, 4, 1950, "30-04-1950"}, {31, 12, 1950, "31-12-1950"}, {32, 1, 1950, "01-1950"},
        {1, 1, 1, "01-01-0001"},     {31, 12, 9999, "31-12-9999"}, {29, 2, 1600, "29-02-1600"},
    };
    for (const auto& c : cases) {
        KVData d;
        // Only the three numbers are set and Value is left as constructed, so a full date has to
        // show from the numbers alone.
        d.Part1.Day = c.day;
        d.Part1.Month = c.month;
        d.Part1.Year = c.year;
        EXPECT_EQ(d.ToDisplayText(), u8(c.shown)) << c.day << "-" << c.month << "-" << c.year;
    }
}

TEST(KVDataDisplay, PartTexts)
{
    const KVData d = fromStored(u8("#105030987"));
    EXPECT_EQ(KVData::GetDayText(d.Part1), u8("05"));
    EXPECT_EQ(KVData::GetMonthText(d.Part1), u8("03"));
    // With true the year is written without leading zeros and the filler is unused. With false it
    // is filled up to four places by the given text: 987 becomes "0987" and 5 with "_" becomes
    // "___5".
    EXPECT_EQ(KVData::GetYearText(d.Part1, true, u8("0")), u8("987"));
    EXPECT_EQ(KVData::GetYearText(d.Part1, false, u8("0")), u8("0987"));
    EXPECT_EQ(KVData::GetYearText(fromStored(u8("#100000005")).Part1, false, u8("_")), u8("___5"));
    EXPECT_EQ(KVData::GetYearText(fromStored(u8("#100001900")).Part1, false, u8("0")), u8("1900"));
}

TEST(KVDataGedcom, Texts)
{
    DateSettingsScope scope;
    plainPolish();
    KVData::UseSigns = true; // GEDCOM words do not depend on the signs
    struct Case
    {
        const char* stored;
        const char* gedcom;
    };
    // GEDCOM text keeps less than the display does. Qualifiers 6, 7 and A all become ABT, and the
    // "about" inside a range is dropped, so 8 and 0 both give FROM and TO. Years are filled to
    // four digits, 987 giving "0987", where the display shows "987". An unknown date gives an
    // empty text.
    const Case cases[] = {
        {"#105031900", "5 MAR 1900"},
        {"#700001850", "ABT 1850"},
        {"#600001850", "ABT 1850"},
        {"#A00001850", "ABT 1850"},
        {"#200031900", "BEF MAR 1900"},
        {"#300001900", "AFT 1900"},
        {"#400001900#00001910", "FROM 1900 TO 1910"},
        {"#800001900#00121910", "FROM 1900 TO DEC 1910"},
        {"#000001900#31121910", "FROM 1900 TO 31 DEC 1910"},
        {"#500001900", "TO 1900"},
        {"#900001900", "TO 1900"},
        {"#100000987", "0987"},
        {"#700000987", "ABT 0987"},
        {"#NN#", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(fromStored(u8(c.stored)).ToGedcomText(), u8(c.gedcom));
    }
}

TEST(KVDataSortKey, OrdersDatesWithinTheirYear)
{
    // In ascending order; equal keys share a rank.
    struct Case
    {
        const char* typed;
        int key;
    };
    // A key is year * 440 + month * 32 + day, so 12 March 1900 adds 3 * 32 + 12 = 108. The last
    // day of a year adds 12 * 32 + 31 = 415; "about" or "from" a whole year adds 416 and "after"
    // it 417. The bare year takes -1 and "before" it -2. As "before 1901" lies 438 above the base
    // of 1900, neighbouring years do not overlap.
    const Case cases[] = {
        {"", -2},
        {"N.N.", -1},
        {"przed 1900", 1900 * 440 - 2},
        {"1900", 1900 * 440 - 1},
        {"przed 01-1900", 1900 * 440 + 32},
        {"01-01-1900", 1900 * 440 + 33},
        {"po 12-03-1900", 1900 * 440 + 3 * 32 + 12},
        {"od 31-12-1900 do 1910", 1900 * 440 + 415},
        {"około 1900", 1900 * 440 + 416},
        {"od 1900 do 1901", 1900 * 440 + 416},
        {"po 1900", 1900 * 440 + 417},
        {"przed 1901", 1901 * 440 - 2},
    };
    // One below the smallest key in the table, so the first comparison passes for the empty date's
    // -2.
    int previous = -3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The texts are read under the settings in force when the test starts. "12-03-1900" is 12
        // March only in a day-first format, so the other tests must have put their settings back.
        const int key = parsed(u8(c.typed)).GetSortKey();
        EXPECT_EQ(key, c.key);
        // Equality is allowed because "około 1900" and "od 1900 do 1901" share the key 1900 * 440
        // + 416.
        EXPECT_GE(key, previous);
        previous = key;
    }
}

TEST(KVDataDays, EarliestAndLatest)
{
    struct Case
    {
        const char* stored;
        bool has;
        QDateTime earliest;
        QDateTime latest;
    };
    // The time of the latest moment depends on the form. A month alone runs to 23:59:59.999 of its
    // last day, but a year alone stops at midnight at the start of 31 December, so a later hour of
    // that day is already past it.
    const Case cases[] = {
        {"#112031900", true, QDateTime(QDate(1900, 3, 12), QTime(0, 0)), QDateTime(QDate(1900, 3, 12), QTime(0, 0))},
        {"#100021900", true, QDateTime(QDate(1900, 2, 1), QTime(0, 0)),
         QDateTime(QDate(1900, 2, 28), QTime(23, 59, 59, 999))},
        {"#100021904", true, QDateTime(QDate(1904, 2, 1), QTime(0, 0)),
         QDateTime(QDate(1904, 2, 29), QTime(23, 59, 59, 999))},
        {"#100001900", true, QDateTime(QDate(1900, 1, 1), QTime(0, 0)), QDateTime(QDate(1900, 12, 31), QTime(0, 0))},
        // the qualifier and the end of a range play no part
        {"#300001900#00001950", true, QDateTime(QDate(1900, 1, 1), QTime(0, 0)),
         QDateTime(QDate(1900, 12, 31), QTime(0, 0))},
        {"#115001900", true, QDateTime(QDate(1900, 1, 1), QTime(0, 0)), QDateTime(QDate(1900, 12, 31), QTime(0, 0))},
        {"#115030000", false, {}, {}}, // a month without a year is no calendar month
        {"#115000000", false, {}, {}},
        {"#NN#", false, {}, {}},
        {"", false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const KVData d = fromStored(u8(c.stored));
        QDateTime earliest, latest;
        EXPECT_EQ(d.GetEarliestDateTime(earliest), c.has);
        EXPECT_EQ(d.GetLatestDateTime(latest), c.has);
        if (c.has) {
            // Date and time are compared apart, so the time spec of the result does not matter and
            // a failure names the half that differs.
            EXPECT_EQ(earliest.date(), c.earliest.date());
            EXPECT_EQ(earliest.time(), c.earliest.time());
            EXPECT_EQ(latest.date(), c.latest.date());
            EXPECT_EQ(latest.time(), c.latest.time());
        }
    }
}

TEST(KVDataCompare, WithTypedText)
{
    const QDateTime jan1900(QDate(1900, 1, 1), QTime(0, 0));
    struct Case
    {
        QDateTime at;
        const char* typed;
        int result;
    };
    // The result is -1, 0 or 1, or -100 for a text that is no date. "1900" stands for 1 January
    // 1900 at midnight, so one millisecond later gives 1 and one earlier gives -1. Qualifiers are
    // ignored: "po 01-1900" is equal to that same midnight.
    const Case cases[] = {
        {jan1900, "od 1900 do 1910", 0}, // compares with the earliest day of the first date
        {jan1900.addMSecs(1), "1900", 1},
        {jan1900.addMSecs(-1), "1900", -1},
        {jan1900, "po 01-1900", 0},
        {jan1900, "nie data", -100},
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), "", 0}, // no date: day 0
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), "N.N.", 0},
        {jan1900, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(CompareDateTimeWithText(c.at, u8(c.typed)), c.result);
    }

    // Both sides count as their earliest day: March 1900 is 1 March, later than the 1 January of
    // "1900" and equal to "01-03-1900".
    EXPECT_EQ(parsed(u8("03-1900")).CompareWithText(u8("1900")), 1);
    EXPECT_EQ(parsed(u8("03-1900")).CompareWithText(u8("01-03-1900")), 0);
    EXPECT_EQ(parsed(u8("1899")).CompareWithText(u8("1900")), -1);
    // A date without days on the left gives -100, whether unknown or empty. This differs from
    // CompareDateTimeWithText, where an empty text counts as day 0.
    EXPECT_EQ(parsed(u8("N.N.")).CompareWithText(u8("1900")), -100);
    EXPECT_EQ(KVData().CompareWithText(u8("1900")), -100);

    EXPECT_TRUE(DateTimeLessOrEqual(jan1900, jan1900));
    EXPECT_TRUE(DateTimeLessOrEqual(jan1900, jan1900.addMSecs(1)));
    EXPECT_FALSE(DateTimeLessOrEqual(jan1900.addMSecs(1), jan1900));
    // Wall-clock comparison: the same reading in another time spec is equal.
    EXPECT_TRUE(DateTimeLessOrEqual(QDateTime(QDate(1900, 1, 1), QTime(0, 0), Qt::UTC), jan1900));
    EXPECT_TRUE(DateTimeLessOrEqual(jan1900, QDateTime(QDate(1900, 1, 1), QTime(0, 0), Qt::UTC)));
}

TEST(KVDataAnniversary, Windows)
{
    const auto at = [](int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0)); };
    struct Case
    {
        const char* typed;
        QDateTime start;
        QDateTime end;
        bool found;
        QDate anniversary;
        int years;
    };
    // The years are those between the date and the anniversary found, not the window's first year:
    // 5 January 1900 in a window from 20 December 2024 to 10 January 2025 gives 125, while 25
    // December 1900 in the same window gives 124. In a common year 29 February moves to the 28th.
    const Case cases[] = {
        {"29-02-1904", at(1905, 1, 1), at(1905, 12, 31), true, QDate(1905, 2, 28), 1},
        {"29-02-1904", at(1908, 1, 1), at(1908, 12, 31), true, QDate(1908, 2, 29), 4},
        {"12-03-1900", at(2024, 3, 12), at(2024, 3, 20), false, {}, 0},                  // the start is excluded
        {"12-03-1900", at(2024, 3, 11), at(2024, 3, 12), true, QDate(2024, 3, 12), 124}, // the end is not
        {"12-03-1900", QDateTime(QDate(2024, 3, 11), QTime(23, 59)), at(2024, 3, 12), true, QDate(2024, 3, 12), 124},
        {"05-01-1900", at(2024, 12, 20), at(2025, 1, 10), true, QDate(2025, 1, 5), 125},
        {"25-12-1900", at(2024, 12, 20), at(2025, 1, 10), true, QDate(2024, 12, 25), 124},
        {"12-03-1900", at(2024, 4, 1), at(2024, 1, 1), false, {}, 0}, // end before start
        {"03-1900", at(2024, 1, 1), at(2024, 12, 31), false, {}, 0},  // only full dates
        {"N.N.", at(2024, 1, 1), at(2024, 12, 31), false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typed << " " << c.start.toString().toStdString());
        QDate anniversary;
        int years = -1;
        EXPECT_EQ(parsed(u8(c.typed)).FindAnniversary(c.start, c.end, anniversary, years), c.found);
        // The two outputs are looked at only when an anniversary was found; their values after
        // false are left open.
        if (c.found) {
            EXPECT_EQ(anniversary, c.anniversary);
            EXPECT_EQ(years, c.years);
        }
    }
}

TEST(KVDataSettings, InitialValuesAreTheDefaults)
{
    // Texts come out the same whether or not the settings have been read.
    const KVData d = fromStored(u8("#200031900"));
    const KVData full = fromStored(u8("#105031900"));
    // Taken before any settings are read, this text is the reference for the comparison at the end
    // of the test.
    const QString beforeRead = d.ToDisplayText(false, true) + u8("|") + full.ToDisplayText(false, true);
    // These checks see the initial values only if every earlier test in the same process has
    // restored the settings.
    EXPECT_EQ(KVData::FormatNumber, 1);
    EXPECT_EQ(KVData::FormatText, u8("dd-MM-yyyy"));
    EXPECT_TRUE(KVData::UseSigns);
    EXPECT_FALSE(KVData::AddYearEnding);
    EXPECT_FALSE(KVData::PlainSigns);
    EXPECT_EQ(KVData::Language, u8("PL"));
    EXPECT_EQ(KVData::AboutWord, u8("około"));

    DateSettingsScope scope;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const IniFile empty(dir.filePath(u8("kv8.ini")));
    // The file does not exist, so each key is missing and defaults apply. The locale matters:
    // Poland gives format 1, while the United States would give 6 and fail the checks below.
    KVData::ReadDateSettings(empty, QLocale(QLocale::Polish, QLocale::Poland));
    EXPECT_EQ(KVData::FormatNumber, 1);
    EXPECT_EQ(KVData::FormatText, u8("dd-MM-yyyy"));
    EXPECT_TRUE(KVData::UseSigns);
    EXPECT_FALSE(KVData::AddYearEnding);
    EXPECT_EQ(d.ToDisplayText(false, true) + u8("|") + full.ToDisplayText(false, true), beforeRead);
}

TEST(KVDataSettings, ReadWriteAndApply)
{
    DateSettingsScope scope;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u8("kv8.ini"));
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale uk(QLocale::English, QLocale::UnitedKingdom);
    const QLocale pl(QLocale::Polish, QLocale::Poland);

    {
        IniFile ini(path);
        ini.WriteString(u8("Ustawienia"), u8("FormatDaty"), u8("3"));
        ini.WriteString(u8("Ustawienia"), u8("DatyPrefiksPrzedPoZnaki"), u8("0"));
        ini.WriteString(u8("Ustawienia"), u8("DodajKoncowke"), u8("1"));
        // A valid 3 must win over the locale, which on its own would give 6.
        KVData::ReadDateSettings(ini, us);
    }
    EXPECT_EQ(KVData::FormatNumber, 3);
    EXPECT_EQ(KVData::FormatText, u8("dd MMM yyyy"));
    EXPECT_FALSE(KVData::UseSigns);
    EXPECT_TRUE(KVData::AddYearEnding);

    // A missing or out-of-range format depends on the system locale.
    struct Case
    {
        const char* value; // nullptr: key missing
        QLocale locale;
        int format;
    };
    // Numbers 1 to 9 are kept whatever the locale. A missing key, "0", "10" and "x" fall back to 6
    // for the United States and to 1 for the United Kingdom and Poland.
    const Case cases[] = {
        {nullptr, us, 6}, {nullptr, uk, 1}, {nullptr, pl, 1}, {"0", us, 6},
        {"10", pl, 1},    {"x", us, 6},     {"9", us, 9},     {"6", pl, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "missing");
        // A new folder for each case keeps a value written by an earlier one from standing in for
        // the missing key.
        QTemporaryDir caseDir;
        IniFile ini(caseDir.filePath(u8("kv8.ini")));
        if (c.value)
            ini.WriteString(u8("Ustawienia"), u8("FormatDaty"), u8(c.value));
        KVData::ReadDateSettings(ini, c.locale);
        EXPECT_EQ(KVData::FormatNumber, c.format);
        EXPECT_EQ(KVData::FormatText, KVData::FormatTextOf(c.format));
    }

    // What is written reads back.
    KVData::ApplyFormatNumber(8);
    KVData::UseSigns = false;
    KVData::AddYearEnding = true;
    {
        IniFile ini(path);
        KVData::WriteDateSettings(ini);
        // The settings are read back through a second IniFile, so they must have reached the disk
        // first.
        ASSERT_TRUE(ini.UpdateFile());
    }
    // Each setting is turned to something other than what was written; otherwise the checks after
    // reading would pass even if nothing had been read.
    KVData::ApplyFormatNumber(1);
    KVData::UseSigns = true;
    KVData::AddYearEnding = false;
    {
        const IniFile ini(path);
        EXPECT_EQ(ini.ReadInteger(u8("Ustawienia"), u8("FormatDaty"), -1), 8);
        // The Polish locale would give format 1, so the 8 expected below can come only from the
        // file.
        KVData::ReadDateSettings(ini, pl);
    }
    EXPECT_EQ(KVData::FormatNumber, 8);
    EXPECT_FALSE(KVData::UseSigns);
    EXPECT_TRUE(KVData::AddYearEnding);

    // Every format number: its text and the date separator it brings.
    const char* texts[] = {"dd-MM-yyyy",   "dd/MM/yyyy", "dd MMM yyyy", "MM-dd-yyyy", "MM/dd/yyyy",
                           "MMM dd, yyyy", "yyyy-MM-dd", "yyyy/MM/dd",  "dd.MM.yyyy"};
    // Formats 3 and 6 have no separator between digits in their text, yet they bring "-" and not
    // the one of the format before them.
    const char separators[] = {'-', '/', '-', '-', '/', '-', '-', '/', '.'};
    for (int n = 1; n <= 9; ++n) {
        EXPECT_EQ(KVData::ApplyFormatNumber(n, pl), n);
        EXPECT_EQ(KVData::FormatText, u8(texts[n - 1]));
        EXPECT_EQ(DateSeparator(), QLatin1Char(separators[n - 1]));
    }
}

TEST(KVDataSettings, InitLanguage)
{
    DateSettingsScope scope;
    // A word other than the usual one, so that keeping it can be told from resetting it to the
    // default.
    KVData::AboutWord = u8("ok.");
    KVData::InitLanguage(u8("EN"));
    EXPECT_EQ(KVData::Language, u8("EN"));
    // Text 730; a table without it keeps the word in force.
    EXPECT_EQ(KVData::AboutWord, GetTekst(730).isEmpty() ? u8("ok.") : GetTekst(730));
}

TEST(KVDataSettings, FormatDateTimeText)
{
    DateSettingsScope scope;
    plainPolish();
    const QDateTime at(QDate(1900, 3, 5), QTime(14, 7, 9, 45));
    EXPECT_EQ(FormatDateTimeText(at, u8("yyyyMMdd")), u8("19000305"));
    // Lower-case mm is the month here, and the minutes are nn: 5 March at 14:07 gives 03 and 07.
    // The first line uses MM for the same month.
    EXPECT_EQ(FormatDateTimeText(at, u8("dd-mm-yyyy hh:nn:ss")), u8("05-03-1900 14:07:09"));
    EXPECT_EQ(FormatDateTimeText(QDate(1900, 3, 5), u8("dd MMM yyyy")), u8("05 mar 1900"));
    // A null date gives an empty text rather than zeros or the bare separators.
    EXPECT_EQ(FormatDateTimeText(QDateTime(), u8("dd-MM-yyyy")), u8(""));
    EXPECT_EQ(FormatDateTimeText(QDate(), u8("dd-MM-yyyy")), u8(""));
}

// A date shown in any format, language and sign setting reads back as the
// same date (the editors show dates this way and read them back on saving).
TEST(KVDataRoundTrip, ShownDateReadsBack)
{
    DateSettingsScope scope;
    plainPolish();

    // Dates of every shape the parser produces: days on both sides of 12
    // (month-first formats), every month (month names), years below 32
    // (year-first formats) and below 1000 (no leading zeros).
    std::vector<KVDataPart> singles;
    // A QDate needs all three numbers, so Value is set only when none is 0; a partial date leaves
    // it as constructed.
    const auto part = [](int d, int m, int y) {
        KVDataPart p;
        p.Day = d;
        p.Month = m;
        p.Year = y;
        if (d && m && y)
            p.Value = QDate(y, m, d);
        return p;
    };
    for (int m = 1; m <= 12; ++m) {
        singles.push_back(part(5, m, 1900));
        singles.push_back(part(28, m, 1850));
        singles.push_back(part(0, m, 1900));
    }
    for (int y : {1, 5, 12, 31, 99, 987, 2999}) {
        singles.push_back(part(3, 4, y));
        singles.push_back(part(0, 11, y));
        singles.push_back(part(0, 0, y));
    }
    std::vector<std::pair<KVDataPart, KVDataPart>> ranges = {
        {part(0, 0, 1900), part(0, 0, 1910)},   {part(5, 3, 1900), part(0, 0, 1900)},
        {part(0, 3, 1900), part(25, 12, 1910)}, {part(12, 10, 1890), part(11, 12, 1890)},
        {part(0, 0, 7), part(3, 2, 12)},
    };

    struct Language
    {
        const char* code;
        bool englishInterface; // English month names
    };
    const Language languages[] = {
        {"PL", false},
        {"EN", true},
    };
    const char qualifiers[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', 'A'};

    int checked = 0;
    for (int format = 1; format <= 9; ++format) {
        KVData::ApplyFormatNumber(format);
        for (const Language& language : languages) {
            // The English interface lasts for one pass of the language loop. It ends with this
            // variable, so the next format starts with Polish month names again.
            std::optional<orma::test::EnglishInterfaceScope> english;
            if (language.englishInterface)
                english.emplace();
            KVData::Language = QString::fromLatin1(language.code);
            for (int signs = 0; signs < 4; ++signs) {
                // The two bits of the counter give the four combinations, among them PlainSigns
                // without UseSigns at 2, where words show.
                KVData::UseSigns = signs & 1;
                KVData::PlainSigns = signs & 2;
                for (char q : qualifiers) {
                    std::vector<KVData> dates;
                    KVData d;
                    d.Qualifier = q;
                    // "From about ... to exactly ..." exists only as a range.
                    if (q != KVData::QualifierFromAboutTo) {
                        // The single dates must come before the ranges: d is reused, and once a
                        // range has set Part2, later copies would carry its end along.
                        for (const KVDataPart& p : singles) {
                            d.Part1 = p;
                            dates.push_back(d);
                        }
                    }
                    if (q == KVData::QualifierFrom || q == KVData::QualifierFromAbout ||
                        q == KVData::QualifierFromAboutTo) {
                        for (const auto& [a, b] : ranges) {
                            d.Part1 = a;
                            d.Part2 = b;
                            dates.push_back(d);
                        }
                    }
                    for (const KVData& date : dates) {
                        const QString shown = date.ToDisplayText();
                        SCOPED_TRACE(testing::Message() << "format " << format << " " << language.code << " signs "
                                                        << signs << " shown '" << shown.toStdString() << "'");
                        KVData back;
                        // An unreadable text stops the whole test, since comparing the leftovers
                        // of a failed parse would only add noise.
                        ASSERT_EQ(back.Parse(shown), 1);
                        KVData expected = date;
                        // 6 is the same "about" as 7 and shows the same.
                        if (q == KVData::QualifierAboutAlt)
                            expected.Qualifier = KVData::QualifierAbout;
                        EXPECT_EQ(back.ToStoredText(), expected.ToStoredText());
                        EXPECT_EQ(back, expected);
                        ++checked;
                    }
                }
            }
        }
    }
    // Guards against loops that quietly check nothing. There are 57 single dates for ten
    // qualifiers and 5 ranges for three, 585 in all; times four sign settings, two languages and
    // nine formats, that makes 42120.
    EXPECT_GT(checked, 10000);

    KVData unknown;
    unknown.Unknown = true;
    EXPECT_EQ(KVData().ToDisplayText(), u8(""));
    // An unknown date has no parts to compare, so the flag alone has to survive being shown and
    // read.
    EXPECT_TRUE(parsed(unknown.ToDisplayText()).Unknown);
}
