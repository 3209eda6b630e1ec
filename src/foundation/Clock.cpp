#include "foundation/Clock.h"

namespace {
QDateTime& fixedNow()
{
    static QDateTime value;
    return value;
}
} // namespace

QDate Clock::Today()
{
    return Now().date();
}

QDateTime Clock::Now()
{
    const QDateTime& fixed = fixedNow();
    return fixed.isValid() ? fixed : QDateTime::currentDateTime();
}

void Clock::SetFixedNow(const QDateTime& now)
{
    fixedNow() = now;
}

bool Clock::IsFixed()
{
    return fixedNow().isValid();
}
