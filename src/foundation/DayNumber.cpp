/*
 * Converts between Qt dates and floating-point day numbers by counting days from a fixed epoch and
 * treating the fraction as a time of day. DayNumberToDateTime relies on SplitDayNumber for range
 * checks and rounding, whereas DayNumberToDate just cuts the fraction off.
 */
#include "foundation/DayNumber.h"

#include <cmath>

namespace {
constexpr double MsecsPerDay = 86400000.0;
// Day numbers of 1 January 0001 and 31 December 9999.
constexpr double FirstDay = -693593.0;
constexpr double LastDay = 2958465.0;
} // namespace

QDate DayNumberEpoch()
{
    return QDate(1899, 12, 30);
}

double DateTimeToDayNumber(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        return 0.0;
    const double days = double(DayNumberEpoch().daysTo(dateTime.date()));
    const double fraction = dateTime.time().msecsSinceStartOfDay() / MsecsPerDay;
    // The fraction is subtracted before day 0 so that it extends the number away from zero: 29
    // December 1899, 06:00 is day -1 with 0.25, giving -1.25.
    return days >= 0 ? days + fraction : days - fraction;
}

bool SplitDayNumber(double dayNumber, QDate& date, int& msecsOfDay)
{
    if (!std::isfinite(dayNumber))
        return false;
    const double whole = std::trunc(dayNumber);
    if (whole < FirstDay || whole > LastDay)
        return false;
    // The absolute value undoes the sign of the fraction: -1.25 leaves 0.25, or 21600000 ms. As a
    // result -0.25 and 0.25 both read as day 0, 06:00.
    qint64 msecs = qRound64(std::fabs(dayNumber - whole) * MsecsPerDay);
    qint64 days = qint64(whole);
    if (msecs >= qint64(MsecsPerDay)) {
        // Rounding carried into the next day (away from day 0 on the
        // negative side, where the fraction counts forward too).
        msecs -= qint64(MsecsPerDay);
        days += 1;
    }
    date = DayNumberEpoch().addDays(days);
    msecsOfDay = int(msecs);
    return date.isValid();
}

QDateTime DayNumberToDateTime(double dayNumber)
{
    QDate date;
    int msecs = 0;
    if (!SplitDayNumber(dayNumber, date, msecs))
        return QDateTime();
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(msecs));
}

double DateToDayNumber(QDate date)
{
    if (!date.isValid())
        return 0.0;
    return double(DayNumberEpoch().daysTo(date));
}

QDate DayNumberToDate(double dayNumber)
{
    if (!std::isfinite(dayNumber))
        return QDate();
    // No rounding carry here: 1.9999999999 stays on day 1, while SplitDayNumber rounds it up to
    // midnight of day 2.
    const double whole = std::trunc(dayNumber);
    if (whole < FirstDay || whole > LastDay)
        return QDate();
    return DayNumberEpoch().addDays(qint64(whole));
}
