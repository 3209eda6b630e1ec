#pragma once

#include <QDate>
#include <QDateTime>

// The one source of "now" and "today" for everything that depends on the
// current date (anniversaries, ages, reminders, update checks). Tests pin the
// clock so that their results do not change with the calendar.
class Clock
{
public:
    static QDate Today();
    static QDateTime Now();
    // The day number of Now() (DayNumber.h) for the stamps new records
    // carry, read from the system clock at most once a second on each
    // thread: the local time takes a lock held by the whole process, and a
    // file's records are made on several threads at once.
    static double NowStamp();

    // Pins the clock at the given local date and time; an invalid value
    // returns to the system clock.
    static void SetFixedNow(const QDateTime& now);
    static void UseSystemClock() { SetFixedNow(QDateTime()); }
    static bool IsFixed();
};
