#include "foundation/Clock.h"

#include "foundation/DayNumber.h"

#include <ctime>

namespace {
QDateTime& fixedNow()
{
    static QDateTime value;
    return value;
}

// What `read` gives from the system clock, read at most once a second of it
// on each thread: the local time takes a lock of the date library held by the
// whole process, and some callers ask for it once per record on several
// threads at once.
template <class T, class Read>
T oncePerSecond(Read read)
{
    thread_local std::time_t second = -1;
    thread_local T value{};
    const std::time_t now = std::time(nullptr);
    if (now != second) {
        value = read();
        second = now;
    }
    return value;
}
} // namespace

QDate Clock::Today()
{
    const QDateTime& fixed = fixedNow();
    if (fixed.isValid())
        return fixed.date();
    // The ages of a list ask for today once per person, from several threads.
    return oncePerSecond<QDate>([] { return QDate::currentDate(); });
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
    return oncePerSecond<double>([] { return DateTimeToDayNumber(QDateTime::currentDateTime()); });
}

void Clock::SetFixedNow(const QDateTime& now)
{
    fixedNow() = now;
}

bool Clock::IsFixed()
{
    return fixedNow().isValid();
}
