#include <gtest/gtest.h>

#include <tuple>

#include "foundation/Clock.h"
#include "foundation/DateHelpers.h"
#include "foundation/DayNumber.h"

namespace {

double day(int y, int m, int d)
{
    return DateToDayNumber(QDate(y, m, d));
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
    struct Case {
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
        {"05-03-21", QDate(2021, 3, 5)},   // two-digit years: from 50 years back to 49 ahead
        {"05-03-74", QDate(1974, 3, 5)},
        {"05-03-73", QDate(2073, 3, 5)},
        {"05-03", QDate(2024, 3, 5)},      // no year: this year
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
    struct Case {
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
        {stamp, "hh:mm", QStringLiteral("13:07")},       // minutes right after the hour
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
    struct Case {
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
        {day(2000, 2, 29), day(2001, 2, 28), 1, 0, 0},  // 29 February plus a year is 28 February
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
    const QDate starts[] = {QDate(1900, 1, 31), QDate(1904, 2, 29), QDate(1950, 12, 31), QDate(1999, 3, 1),
                            QDate(2000, 2, 29), QDate(1880, 6, 15)};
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
