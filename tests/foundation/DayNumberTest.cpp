/*
 * Checks the conversions between Qt dates and day numbers, where 0 is midnight on 30 December
 * 1899, the whole part counts days and the fraction is the time of day. A table is run in both
 * directions, then rounding to the millisecond and values with no date are tried.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/DayNumber.h"

TEST(DayNumber, ConvertsBothWays)
{
    struct Case
    {
        QDateTime at;
        double number;
    };
    const Case cases[] = {
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), 0.0},
        {QDateTime(QDate(1899, 12, 31), QTime(0, 0)), 1.0},
        {QDateTime(QDate(1900, 1, 1), QTime(0, 0)), 2.0},
        {QDateTime(QDate(1899, 12, 30), QTime(12, 0)), 0.5},
        {QDateTime(QDate(1899, 12, 31), QTime(18, 0)), 1.75},
        // before day 0 the fraction still counts the time of day forward
        {QDateTime(QDate(1899, 12, 29), QTime(6, 0)), -1.25},
        {QDateTime(QDate(1800, 1, 1), QTime(0, 0)), -36522.0},
        {QDateTime(QDate(2000, 1, 1), QTime(0, 0)), 36526.0},
        {QDateTime(QDate(1, 1, 1), QTime(0, 0)), -693593.0},
        {QDateTime(QDate(9999, 12, 31), QTime(0, 0)), 2958465.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.toString(Qt::ISODateWithMs).toStdString());
        EXPECT_DOUBLE_EQ(DateTimeToDayNumber(c.at), c.number);
        const QDateTime back = DayNumberToDateTime(c.number);
        EXPECT_EQ(back.date(), c.at.date());
        EXPECT_EQ(back.time(), c.at.time());
        // The date alone gives the whole part cut toward zero: -1.25 becomes -1, 29 December 1899,
        // while rounding down would give -2, the day before.
        EXPECT_DOUBLE_EQ(DateToDayNumber(c.at.date()), std::trunc(c.number));
        EXPECT_EQ(DayNumberToDate(c.number), c.at.date());
    }
}

TEST(DayNumber, MillisecondsSurviveTheRoundTrip)
{
    const QDateTime at(QDate(2024, 2, 29), QTime(23, 59, 59, 999));
    const QDateTime back = DayNumberToDateTime(DateTimeToDayNumber(at));
    EXPECT_EQ(back.date(), at.date());
    EXPECT_EQ(back.time(), at.time());

    // A fraction that rounds up to a whole day carries into the next day.
    const QDateTime carried = DayNumberToDateTime(1.0 - 1e-12);
    // 1e-12 of a day is far below a millisecond, so the time rounds to 24:00, which QTime can't
    // hold; the date has to move on instead.
    EXPECT_EQ(carried.date(), QDate(1899, 12, 31));
    EXPECT_EQ(carried.time(), QTime(0, 0));
}

TEST(DayNumber, UnusableValues)
{
    EXPECT_EQ(DateTimeToDayNumber(QDateTime()), 0.0);
    EXPECT_EQ(DateToDayNumber(QDate()), 0.0);
    // The last two values lie one day outside the years 1 to 9999, next to the table's end points
    // -693593 and 2958465.
    for (double v : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity(), 1e12, -693594.0, 2958466.0}) {
        SCOPED_TRACE(v);
        EXPECT_FALSE(DayNumberToDateTime(v).isValid());
        EXPECT_FALSE(DayNumberToDate(v).isValid());
    }
    // The whole part is truncated toward zero.
    EXPECT_EQ(DayNumberToDate(-0.5), QDate(1899, 12, 30));
    EXPECT_EQ(DayNumberToDate(10.99), QDate(1900, 1, 9));
}
