#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <tuple>

#include "foundation/Clock.h"
#include "foundation/DateHelpers.h"
#include "foundation/DayNumber.h"

namespace {

double day(int y, int m, int d)
{
    return DateToDayNumber(QDate(y, m, d));
}

const QString StampFormat = QStringLiteral("dd-mm-yyyy");

// What FormatDateTimeOrEmpty gives through the general formatter.
QString generalStamp(double value)
{
    if (!(value >= 11.0))
        return QString();
    const QDateTime dt = DayNumberToDateTime(value);
    return dt.isValid() ? FormatDateTimeWith(dt, StampFormat) : QString();
}

class FixedClock
{
public:
    explicit FixedClock(const QDateTime& now) { Clock::SetFixedNow(now); }
    ~FixedClock() { Clock::UseSystemClock(); }
};

} // namespace

TEST(DateHelpers, ParseDateText)
{
    FixedClock clock(QDateTime(QDate(2024, 6, 15), QTime(12, 0)));
    struct Case
    {
        const char* text;
        QDate expected; // invalid: 0
    };
    const Case cases[] = {
        {"05-03-1921", QDate(1921, 3, 5)},
        {"31-12-2023", QDate(2023, 12, 31)},
        {"5-3-1921", QDate(1921, 3, 5)},
        {" 05-03-1921 ", QDate(1921, 3, 5)},
        {"29-02-2000", QDate(2000, 2, 29)},
        {"29-02-1900", QDate()},
        {"31-04-2000", QDate()},
        {"00-01-2000", QDate()},
        {"01-13-2000", QDate()},
        {"05-03-21", QDate(2021, 3, 5)}, // two-digit years: from 50 years back to 49 ahead
        {"05-03-74", QDate(1974, 3, 5)},
        {"05-03-73", QDate(2073, 3, 5)},
        {"05-03", QDate(2024, 3, 5)}, // no year: this year
        {"1921-03-05", QDate()},
        {"05/03/1921", QDate()},
        {"05.03.1921", QDate()},
        {"05-03-1921 10:00", QDate()},
        {"a-b-c", QDate()},
        {"", QDate()},
        {"-", QDate()},
        {"05--1921", QDate()},
        {"05-03-1921-1", QDate()},
    };
    for (const Case& c : cases) {
        const double expected = c.expected.isValid() ? DateToDayNumber(c.expected) : 0.0;
        EXPECT_DOUBLE_EQ(ParseDateText(QString::fromLatin1(c.text)), expected) << c.text;
    }
}

TEST(DateHelpers, FormatDateTimeOrEmpty)
{
    struct Case
    {
        double value;
        const char* format;
        QString expected;
    };
    const double stamp = day(2021, 3, 5) + (13 * 60 + 7) / 1440.0; // 13:07
    const Case cases[] = {
        {0, "dd-mm-yyyy", QString()},
        {10.5, "dd-mm-yyyy", QString()},
        {10.999, "dd-mm-yyyy", QString()},
        {-400, "dd-mm-yyyy", QString()},
        {11, "dd-mm-yyyy", QStringLiteral("10-01-1900")},
        {stamp, "dd-mm-yyyy", QStringLiteral("05-03-2021")},
        {stamp, "dd-MM-yyyy", QStringLiteral("05-03-2021")},
        {stamp, "d-m-yy", QStringLiteral("5-3-21")},
        {stamp, "dd-MMM-yyyy", QStringLiteral("05-mar-2021")},
        {stamp, "d MMMM yyyy", QStringLiteral("5 marca 2021")},
        {stamp, "yyyy-MM-dd hh-nn", QStringLiteral("2021-03-05 13-07")},
        {stamp, "hh:mm", QStringLiteral("13:07")},           // minutes right after the hour
        {stamp, "dd/mm/yyyy", QStringLiteral("05-03-2021")}, // "/" is the date separator
        {stamp, "'dd' dd \"mm\"", QStringLiteral("dd 05 mm")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDateTimeOrEmpty(c.value, QString::fromLatin1(c.format)), c.expected) << c.format;

    SetDateSeparator(QLatin1Char('/'));
    EXPECT_EQ(FormatDateTimeOrEmpty(stamp, QStringLiteral("dd/mm/yyyy")), QStringLiteral("05/03/2021"));
    SetDateSeparator(QLatin1Char('-'));
}

TEST(DateHelpers, DateDifferenceYMD)
{
    struct Case
    {
        double from;
        double to;
        int years;
        int months;
        int days;
    };
    const Case cases[] = {
        {day(2000, 1, 31), day(2000, 2, 29), 0, 1, 0},
        {day(2000, 3, 15), day(2001, 3, 14), 0, 11, 27},
        {day(2000, 3, 15), day(2000, 3, 15), 0, 0, 0},
        {day(2000, 3, 15), day(1999, 3, 15), 0, 0, 0},
        {day(2000, 2, 29), day(2001, 2, 28), 1, 0, 0},   // 29 February plus a year is 28 February
        {day(2000, 2, 29), day(2004, 2, 28), 3, 11, 30}, // not 3 years and 12 months
        {day(2000, 2, 29), day(2004, 2, 29), 4, 0, 0},
        {day(2000, 1, 31), day(2000, 3, 30), 0, 1, 30},
        {day(1850, 6, 10), day(1900, 6, 9), 49, 11, 30}, // before day 0 too
        {day(1899, 12, 29), day(1899, 12, 31), 0, 0, 2},
        {day(1000, 1, 1), day(2500, 1, 1), 1001, 21, 51}, // the counts stop at their limits
        // The time of day takes part: the step to the same time is still in.
        {day(2000, 1, 1) + 0.5, day(2001, 1, 1) + 0.25, 0, 11, 30},
        {day(2000, 1, 1) + 0.25, day(2001, 1, 1) + 0.5, 1, 0, 0},
    };
    for (const Case& c : cases) {
        int y = -1, m = -1, d = -1;
        EXPECT_TRUE(DateDifferenceYMD(c.from, c.to, y, m, d));
        EXPECT_EQ(y, c.years) << c.from << " " << c.to;
        EXPECT_EQ(m, c.months) << c.from << " " << c.to;
        EXPECT_EQ(d, c.days) << c.from << " " << c.to;
    }
}

// The difference counts by stepping whole years, months and days from the
// start; the fast estimate must agree with that walk for every kind of pair
// (month ends, 29 February, times of day, reversed and equal dates).
TEST(DateHelpers, DateDifferenceYMDAgreesWithStepping)
{
    auto stepped = [](const QDateTime& a, const QDateTime& b, int& y, int& m, int& d) {
        y = m = d = 0;
        auto passes = [&](QDate date) { return date.isValid() && QDateTime(date, a.time()) <= b; };
        while (y < 1001 && passes(a.date().addYears(y + 1)))
            ++y;
        while (m < 21 && passes(a.date().addMonths(12 * y + m + 1)))
            ++m;
        const QDate after = a.date().addMonths(12 * y + m);
        while (d < 51 && passes(after.addDays(d + 1)))
            ++d;
    };
    // Across centuries that are and are not leap years, and from the first
    // days of the calendar, where the days before year 1 take the general way.
    const QDate starts[] = {QDate(1900, 1, 31),  QDate(1904, 2, 29), QDate(1950, 12, 31), QDate(1999, 3, 1),
                            QDate(2000, 2, 29),  QDate(1880, 6, 15), QDate(1896, 2, 29),  QDate(2096, 2, 29),
                            QDate(1799, 11, 30), QDate(1, 1, 20),    QDate(9880, 3, 31)};
    const QTime times[] = {QTime(0, 0), QTime(18, 30)};
    int checked = 0;
    for (const QDate& s : starts) {
        for (const QTime& ts : times) {
            for (int offset = -40; offset < 40000; offset += 389) {
                const QDateTime a(s, ts);
                const QDateTime b(s.addDays(offset), times[(offset / 389) % 2 == 0 ? 0 : 1]);
                int y = 0, m = 0, d = 0, ey = 0, em = 0, ed = 0;
                ASSERT_TRUE(DateDifferenceYMD(DateTimeToDayNumber(a), DateTimeToDayNumber(b), y, m, d));
                stepped(a, b, ey, em, ed);
                ASSERT_EQ(std::make_tuple(y, m, d), std::make_tuple(ey, em, ed))
                    << a.toString(Qt::ISODate).toStdString() << " -> " << b.toString(Qt::ISODate).toStdString();
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 1000);
}

// The record stamps "dd-mm-yyyy" and the dates of number-only formats are read
// and written by hand, past the general parser and formatter; both ways must
// give the same results.

TEST(DateHelpersFastPath, StampParseMatchesTheCalendar)
{
    FixedClock clock(QDateTime(QDate(2024, 6, 15), QTime(12, 0)));
    struct Case
    {
        const char* text;
        QDate expected; // invalid: 0
    };
    const Case cases[] = {
        // the stored form
        {"05-03-1921", QDate(1921, 3, 5)},
        {"01-01-0001", QDate(1, 1, 1)},
        {"31-12-9999", QDate(9999, 12, 31)},
        {"29-02-2000", QDate(2000, 2, 29)},
        {"31-12-1899", QDate(1899, 12, 31)},
        {"01-01-1600", QDate(1600, 1, 1)},
        {"0099-01-01", QDate()},
        // the right length, but no valid day
        {"29-02-1900", QDate()},
        {"31-06-2020", QDate()},
        {"00-01-2000", QDate()},
        {"01-00-2000", QDate()},
        {"01-13-2000", QDate()},
        {"05-03-0000", QDate()},
        {"99-99-9999", QDate()},
        {"05-03-192a", QDate()},
        {"05/03/1921", QDate()},
        {"-5-03-1921", QDate()},
        {"05-03-+921", QDate()},
        {"05-03- 921", QDate()},
        // other lengths go the general way, leniently
        {"5-3-1921", QDate(1921, 3, 5)},
        {" 05-03-1921", QDate(1921, 3, 5)},
        {"05-03-1921 ", QDate(1921, 3, 5)},
        {"05-03-21", QDate(2021, 3, 5)},
        {"05-03", QDate(2024, 3, 5)},
        {"05-03-01921", QDate()},
        {"", QDate()},
    };
    for (const Case& c : cases) {
        const double expected = c.expected.isValid() ? DateToDayNumber(c.expected) : 0.0;
        EXPECT_EQ(ParseDateText(QString::fromLatin1(c.text)), expected) << c.text;
    }
    // Digits of other scripts are not read as numbers.
    EXPECT_EQ(ParseDateText(QStringLiteral("٠٥-٠٣-١٩٢١")), 0.0);
    EXPECT_EQ(ParseDateText(QStringLiteral("０５-０３-１９２１")), 0.0);
}

TEST(DateHelpersFastPath, StampFormatMatchesTheGeneralFormatter)
{
    struct Case
    {
        double value;
        QString expected;
    };
    const double lastDay = DateToDayNumber(QDate(9999, 12, 31));
    const double firstDay = DateToDayNumber(QDate(1, 1, 1));
    const Case cases[] = {
        {0, QString()},
        {10.999, QString()},
        {11, QStringLiteral("10-01-1900")},
        {44000, QStringLiteral("18-06-2020")},
        {44000.5, QStringLiteral("18-06-2020")},
        {44000.9999999999, QStringLiteral("19-06-2020")}, // the time rounds into the next day
        {lastDay, QStringLiteral("31-12-9999")},
        {lastDay + 0.9999999999, QString()}, // into the year 10000: the general way decides
        {lastDay + 1, QString()},
        {firstDay, QString()},
        {1e300, QString()},
        {std::numeric_limits<double>::infinity(), QString()},
        {std::numeric_limits<double>::quiet_NaN(), QString()},
    };
    for (const Case& c : cases) {
        const QString text = FormatDateTimeOrEmpty(c.value, StampFormat);
        EXPECT_EQ(text, generalStamp(c.value)) << c.value;
        if (c.value != lastDay + 0.9999999999) {
            EXPECT_EQ(text, c.expected) << c.value;
        }
    }
    // Letters of the format in either case.
    EXPECT_EQ(FormatDateTimeOrEmpty(44000, QStringLiteral("DD-MM-YYYY")), QStringLiteral("18-06-2020"));
}

TEST(DateHelpersFastPath, StampRoundTripOverTheCalendar)
{
    // Every day around the epoch and the turn of the century, and a day in
    // 331 across the whole calendar, at a few times of day.
    QList<double> days;
    for (double d = -100; d <= 800; ++d)
        days.append(d);
    for (double d = 36000; d <= 37000; ++d)
        days.append(d);
    for (double d = DateToDayNumber(QDate(1, 1, 1)); d <= DateToDayNumber(QDate(9999, 12, 31)); d += 331)
        days.append(d);
    int compared = 0;
    for (double whole : days) {
        for (double fraction : {0.0, 0.25, 0.9999999}) {
            const double value = whole + fraction;
            const QString text = FormatDateTimeOrEmpty(value, StampFormat);
            ASSERT_EQ(text, generalStamp(value)) << value;
            if (text.isEmpty())
                continue;
            const QDate date = DayNumberToDateTime(value).date();
            ASSERT_EQ(ParseDateText(text), DateToDayNumber(date)) << text.toStdString();
            ++compared;
        }
    }
    EXPECT_GT(compared, 30000);
}

// Formats of day, month and year numbers skip the general formatter. The
// general one is reached with the same format and an hour token after it
// (times go the general way; at midnight the hour adds a "0" at the end).
TEST(DateHelpersFastPath, NumberFormatsMatchTheGeneralFormatter)
{
    const QDateTime midnight(QDate(2021, 3, 5), QTime(0, 0));
    struct Case
    {
        const char* format;
        const char* expected; // for 5 March 2021
    };
    const Case cases[] = {
        {"dd-MM-yyyy", "05-03-2021"},
        {"d.m.yy", "5.3.21"},
        {"yyyy/mm/dd", "2021-03-05"}, // "/" is the date separator
        {"YYYY-MM-DD", "2021-03-05"},
        {"d 'roku' yyyy", "5 roku 2021"}, // quoted text as it stands
        {"\"dnia\" d-m-y", "dnia 5-3-21"},
        {"ddd", nullptr}, // names and times: the general way
        {"mmmm yyyy", nullptr},
        {"dd-mm-yyyy hh:nn", nullptr},
        {"yyyyy", "2021"},
        {"x d", "x 5"},                                                     // other letters as they stand
        {"dd\u2013MM\u2013yyyy \u0141r.", "05\u201303\u20132021 \u0141r."}, // signs beyond ASCII too
        {"'unclosed d", "unclosed d"},
        {"", ""},
    };
    for (const Case& c : cases) {
        const QString format = QString::fromUtf8(c.format);
        const QString text = FormatDateTimeWith(midnight, format);
        EXPECT_EQ(text, FormatDateTimeWith(midnight, format + QStringLiteral("h")).chopped(1)) << c.format;
        if (c.expected) {
            EXPECT_EQ(text, QString::fromUtf8(c.expected)) << c.format;
        }
    }

    // Over the calendar, with a separator of another setting.
    const QChar separator = DateSeparator();
    SetDateSeparator(QLatin1Char('.'));
    const QStringList formats = {QStringLiteral("dd-MM-yyyy"),
                                 QStringLiteral("d/m/yy"),
                                 QStringLiteral("yyyy mm d"),
                                 QStringLiteral("yy/MM/dd"),
                                 QStringLiteral("'dnia' dd.MM.yyyy 'r.'"),
                                 QStringLiteral("dd.MM.yyyy 'r'"),
                                 QStringLiteral("dd'\u2013'MM")};
    for (const QDate& date : {QDate(1, 1, 1), QDate(9, 12, 31), QDate(99, 2, 28), QDate(999, 7, 4), QDate(1899, 12, 30),
                              QDate(2000, 2, 29), QDate(9999, 12, 31)}) {
        for (const QString& format : formats) {
            const QDateTime dt(date, QTime(0, 0));
            EXPECT_EQ(FormatDateTimeWith(dt, format), FormatDateTimeWith(dt, format + QStringLiteral("h")).chopped(1))
                << date.toString(Qt::ISODate).toStdString() << " " << format.toStdString();
        }
    }
    // The same format before and after the separator changes.
    const QDateTime day(QDate(2021, 3, 5), QTime(0, 0));
    EXPECT_EQ(FormatDateTimeWith(day, QStringLiteral("dd/MM/yyyy")), QStringLiteral("05.03.2021"));
    SetDateSeparator(QLatin1Char('-'));
    EXPECT_EQ(FormatDateTimeWith(day, QStringLiteral("dd/MM/yyyy")), QStringLiteral("05-03-2021"));
    SetDateSeparator(separator);
    // Years the general way writes otherwise: it decides them.
    const QDateTime late(QDate(10000, 1, 1), QTime(0, 0));
    EXPECT_EQ(FormatDateTimeWith(late, QStringLiteral("yyyy")), QStringLiteral("10000"));
}
