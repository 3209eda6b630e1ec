#include "foundation/Clock.h"

#include "foundation/DayNumber.h"

#include <ctime>

namespace {
QDateTime& fixedNow()
{
    static QDateTime value;
    return value;
}
} // namespace

QDate Clock::Today()
{
    const QDateTime& fixed = fixedNow();
    if (fixed.isValid())
        return fixed.date();
    // The local date takes a lock of the date library held by the whole
    // process; the ages of a list ask for today once per person, from several
    // threads at once. Each thread keeps the day it read for the rest of
    // that second of the system clock.
    thread_local std::time_t second = -1;
    thread_local QDate day;
    const std::time_t now = std::time(nullptr);
    if (now != second) {
        day = QDate::currentDate();
        second = now;
    }
    return day;
}

QDateTime Clock::Now()
{
    const QDateTime& fixed = fixedNow();
    return fixed.isValid() ? fixed : QDateTime::currentDateTime();
}

double Clock::NowStamp()
{
    const QDateTime& fixed = fixedNow();
    if (fixed.isValid())
        return DateTimeToDayNumber(fixed);
    thread_local std::time_t second = -1;
    thread_local double stamp = 0;
    const std::time_t now = std::time(nullptr);
    if (now != second) {
        stamp = DateTimeToDayNumber(QDateTime::currentDateTime());
        second = now;
    }
    return stamp;
}

void Clock::SetFixedNow(const QDateTime& now)
{
    fixedNow() = now;
}

bool Clock::IsFixed()
{
    return fixedNow().isValid();
}
