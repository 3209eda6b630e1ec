#include "foundation/DateHelpers.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "foundation/Clock.h"
#include "foundation/DateNames.h"
#include "foundation/DayNumber.h"

#include <QLocale>
#include <QStringList>

namespace {

QChar gDateSeparator = QLatin1Char('-');

// Two-digit years fall within the 100 years around today (50 back, 49 ahead).
constexpr int TwoDigitYearWindow = 50;

int expandTwoDigitYear(int year)
{
    const int centuryBase = Clock::Today().year() - TwoDigitYearWindow;
    year += centuryBase / 100 * 100;
    if (year < centuryBase)
        year += 100;
    return year;
}

bool readNumber(const QString& s, int* value, int* digits)
{
    if (s.isEmpty() || s.size() > 4)
        return false;
    int v = 0;
    for (QChar c : s) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        v = v * 10 + (c.unicode() - u'0');
    }
    *value = v;
    *digits = int(s.size());
    return true;
}

QString twoDigits(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

// ---- the fixed stamp form "dd-mm-yyyy" --------------------------------------------------
//
// Every person, union and tree view carries two stamps, stored in the data
// file as "dd-mm-yyyy"; a large file holds hundreds of thousands of them. The
// general parser and formatter go through QStringList, QDate and QDateTime
// for each; the fixed form is read here by hand, and written, like every
// format of day, month and year numbers, by formatDateNumbers. Everything
// else (or anything doubtful) still takes the general path.

int digitAt(const QString& text, qsizetype i)
{
    const char16_t c = text.at(i).unicode();
    return c >= u'0' && c <= u'9' ? c - u'0' : -1;
}

// A valid "dd-mm-yyyy" (year 1 or later) read by hand; false sends the text
// to the general parser, which decides (and rejects what is not valid).
bool parseStamp(const QString& text, double* dayNumber)
{
    if (text.size() != 10 || text.at(2) != QLatin1Char('-') || text.at(5) != QLatin1Char('-'))
        return false;
    int fields[3] = {0, 0, 0};
    constexpr qsizetype starts[3] = {0, 3, 6};
    constexpr qsizetype lengths[3] = {2, 2, 4};
    for (int f = 0; f < 3; ++f) {
        for (qsizetype k = 0; k < lengths[f]; ++k) {
            const int digit = digitAt(text, starts[f] + k);
            if (digit < 0)
                return false;
            fields[f] = fields[f] * 10 + digit;
        }
    }
    if (fields[2] < 1)
        return false;
    const QDate date(fields[2], fields[1], fields[0]);
    if (!date.isValid())
        return false;
    *dayNumber = DateToDayNumber(date);
    return true;
}

// FormatDateTimeWith for the formats made of day, month and year numbers
// alone ("dd-MM-yyyy", "d.m.yy", "yyyy/mm/dd", quoted text), which is what
// every date of a list or a description is shown with. A format is read
// into steps once per thread and kept while the next dates come with the
// same format: a list or a search shows 100,000 dates in one format, and
// reading the format again for each was most of the work of each date.
class NumberFormat
{
public:
    // Appends the date; false (nothing appended) when the format asks for
    // more than numbers (names, times) or the year is outside 1 to 9999.
    bool Append(QString& out, int y, int m, int d) const
    {
        if (!Writes(y))
            return false;
        const qsizetype at = out.size();
        out.resize(at + m_most);
        out.truncate(at + write(reinterpret_cast<char16_t*>(out.data()) + at, y, m, d));
        return true;
    }
    // The same into `to`, which has room for `room` units: the units
    // written, or -1 (nothing written) where Append appends nothing or the
    // room may be too small.
    qsizetype Write(char16_t* to, qsizetype room, int y, int m, int d) const
    {
        if (!Writes(y) || m_most > room)
            return -1;
        return write(to, y, m, d);
    }

    // This thread's steps of the format, read anew when it or the date
    // separator changed. The format is mostly the one text of the settings,
    // so its units are compared only when it is another text.
    static const NumberFormat& Of(const QString& format)
    {
        thread_local NumberFormat kept;
        const bool same = kept.m_read && kept.m_separator == gDateSeparator.unicode() &&
                          ((kept.m_format.constData() == format.constData() && kept.m_format.size() == format.size()) ||
                           kept.m_format == format);
        if (!same)
            kept.read(format);
        return kept;
    }

private:
    bool Writes(int y) const { return m_numbersOnly && y >= 1 && y <= 9999; }
    // Writes the date (at most m_most units) and gives the units written.
    qsizetype write(char16_t* begin, int y, int m, int d) const
    {
        if (m_fixed && d >= 0 && d < 100 && m >= 0 && m < 100) {
            // The format's units in one or two moves, the digits put in.
            if (m_most >= 8) {
                std::memcpy(begin, m_units.data(), 16);
                std::memcpy(begin + m_most - 8, m_units.data() + m_most - 8, 16);
            } else {
                std::copy_n(m_units.data(), m_most, begin);
            }
            const int values[] = {d, m, y / 100, y % 100};
            for (size_t i = 0; i < m_slotCount; ++i)
                std::memcpy(begin + m_slots[i].at, kTwoDigits[values[m_slots[i].value]].data(), 4);
            return m_most;
        }
        char16_t* p = begin;
        const auto two = [&p](int v) {
            *p++ = char16_t(u'0' + v / 10);
            *p++ = char16_t(u'0' + v % 10);
        };
        for (const Step& step : m_steps) {
            switch (step.kind) {
            case Step::Text:
                p = std::copy_n(m_texts.data() + step.from, step.count, p);
                break;
            case Step::Separator:
                p = std::fill_n(p, step.count, gDateSeparator.unicode());
                break;
            case Step::Day:
            case Step::Month: {
                const int v = step.kind == Step::Day ? d : m;
                if (step.count == 2 || v >= 10)
                    two(v);
                else
                    *p++ = char16_t(u'0' + v);
                break;
            }
            case Step::Year:
                if (step.count == 4)
                    two(y / 100);
                two(y % 100);
                break;
            }
        }
        return p - begin;
    }

    struct Step
    {
        enum Kind : quint8 {
            Text,      // m_texts from `from`, `count` signs
            Separator, // the date separator, `count` times
            Day,       // `count` 1: no leading zero, 2: two digits
            Month,
            Year, // `count` 2: two digits, 4: four
        };
        Kind kind = Text;
        qsizetype from = 0;
        qsizetype count = 0;
    };

    void read(const QString& format)
    {
        m_separator = gDateSeparator.unicode();
        m_fixed = false;
        readSteps(format);
        if (m_numbersOnly)
            readFixed();
    }

    void readSteps(const QString& format)
    {
        m_format = format;
        m_read = true;
        m_numbersOnly = true;
        m_steps.clear();
        m_texts.clear();
        m_most = 0;
        const qsizetype n = format.size();
        const char16_t* const f = reinterpret_cast<const char16_t*>(format.constData());
        // Only the letters below have a meaning, and no other sign folds onto
        // one of them, so folding ASCII capitals alone finds the same runs.
        const auto lower = [](char16_t c) { return (c >= u'A' && c <= u'Z') ? char16_t(c + (u'a' - u'A')) : c; };
        const auto text = [this](const char16_t* from, qsizetype count) {
            if (count == 0)
                return;
            m_steps.push_back(Step{Step::Text, qsizetype(m_texts.size()), count});
            m_texts.insert(m_texts.end(), from, from + count);
            m_most += count;
        };
        qsizetype i = 0;
        while (i < n) {
            const char16_t c = f[i];
            if (c == u'"' || c == u'\'') {
                const char16_t* close = std::find(f + i + 1, f + n, c);
                text(f + i + 1, close - (f + i + 1));
                i = close == f + n ? n : (close - f) + 1;
                continue;
            }
            const char16_t folded = lower(c);
            qsizetype run = 1;
            while (i + run < n && lower(f[i + run]) == folded)
                ++run;
            switch (folded) {
            case u'd':
            case u'm':
                if (run > 2) {
                    m_numbersOnly = false; // day and month names
                    return;
                }
                m_steps.push_back(Step{folded == u'd' ? Step::Day : Step::Month, 0, run});
                m_most += 2;
                break;
            case u'y':
                m_steps.push_back(Step{Step::Year, 0, run <= 2 ? 2 : 4});
                m_most += run <= 2 ? 2 : 4;
                break;
            case u'h':
            case u'n':
            case u's':
            case u'z':
                m_numbersOnly = false; // times
                return;
            case u'/':
                m_steps.push_back(Step{Step::Separator, 0, run});
                m_most += run;
                break;
            default:
                text(f + i, run);
                break;
            }
            i += run;
        }
    }

    // A format whose every number has a fixed width ("dd-MM-yyyy" and the
    // other formats of numbers the settings offer), no longer than 16
    // units: its units with the date separator in place and zeros for the
    // digits, and where each number's digits go.
    void readFixed()
    {
        m_fixed = false;
        m_slotCount = 0;
        if (m_most > qsizetype(m_units.size()) || 2 * m_steps.size() > m_slots.size())
            return;
        qsizetype at = 0;
        for (const Step& step : m_steps) {
            switch (step.kind) {
            case Step::Text:
                std::copy_n(m_texts.data() + step.from, step.count, m_units.data() + at);
                at += step.count;
                break;
            case Step::Separator:
                std::fill_n(m_units.data() + at, step.count, m_separator);
                at += step.count;
                break;
            case Step::Day:
            case Step::Month:
                if (step.count != 2)
                    return; // "d", "m": the width follows the number
                m_slots[m_slotCount++] = Slot{quint8(step.kind == Step::Day ? 0 : 1), quint8(at)};
                at += 2;
                break;
            case Step::Year:
                if (step.count == 4) {
                    m_slots[m_slotCount++] = Slot{2, quint8(at)};
                    at += 2;
                }
                m_slots[m_slotCount++] = Slot{3, quint8(at)};
                at += 2;
                break;
            }
        }
        m_fixed = at == m_most;
    }

    // Two digits of a number: of the day, the month, the year's hundreds or
    // the year's last two.
    struct Slot
    {
        quint8 value = 0; // 0 day, 1 month, 2 hundreds, 3 last two
        quint8 at = 0;
    };
    static constexpr auto kTwoDigits = [] {
        std::array<std::array<char16_t, 2>, 100> digits{};
        for (int v = 0; v < 100; ++v)
            digits[size_t(v)] = {char16_t(u'0' + v / 10), char16_t(u'0' + v % 10)};
        return digits;
    }();
    bool m_fixed = false;
    std::array<char16_t, 16> m_units{};
    std::array<Slot, 16> m_slots{};
    size_t m_slotCount = 0;
    char16_t m_separator = 0;

    QString m_format;
    bool m_read = false;
    bool m_numbersOnly = false;
    std::vector<Step> m_steps;
    std::vector<char16_t> m_texts;
    qsizetype m_most = 0; // the longest text the steps write
};

bool formatDateNumbers(const QDate& date, const QString& format, QString* text)
{
    int y = 0;
    int m = 0;
    int d = 0;
    date.getDate(&y, &m, &d);
    QString out;
    if (!NumberFormat::Of(format).Append(out, y, m, d))
        return false;
    *text = std::move(out);
    return true;
}

} // namespace

bool AppendDateNumbers(QString& out, int year, int month, int day, const QString& format)
{
    return NumberFormat::Of(format).Append(out, year, month, day);
}

qsizetype WriteDateNumbers(char16_t* to, qsizetype room, int year, int month, int day, const QString& format)
{
    return NumberFormat::Of(format).Write(to, room, year, month, day);
}

QChar DateSeparator()
{
    return gDateSeparator;
}

void SetDateSeparator(QChar separator)
{
    gDateSeparator = separator;
}

double ParseDateText(const QString& text)
{
    double stamp = 0;
    if (parseStamp(text, &stamp))
        return stamp;
    const QStringList parts = text.trimmed().split(QLatin1Char('-'));
    if (parts.size() != 2 && parts.size() != 3)
        return 0;
    int day = 0;
    int month = 0;
    int year = 0;
    int digits = 0;
    if (!readNumber(parts[0], &day, &digits) || !readNumber(parts[1], &month, &digits))
        return 0;
    if (parts.size() == 3) {
        if (!readNumber(parts[2], &year, &digits))
            return 0;
        if (digits <= 2)
            year = expandTwoDigitYear(year);
    } else {
        year = Clock::Today().year();
    }
    if (year < 1)
        return 0;
    const QDate date(year, month, day);
    if (!date.isValid())
        return 0;
    return DateToDayNumber(date);
}

namespace {

// FormatDateTimeWith for every format: what formatDateNumbers leaves to it.
QString formatWithAnyTokens(QDate date, QTime time, const QString& format)
{
    QString out;
    bool afterHour = false; // "m" right after an hour token means minutes
    const qsizetype n = format.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = format[i];
        const char16_t lower = c.toLower().unicode();
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const qsizetype close = format.indexOf(c, i + 1);
            const qsizetype end = close < 0 ? n : close;
            out += format.mid(i + 1, end - i - 1);
            i = close < 0 ? n : close + 1;
            continue;
        }
        qsizetype run = 1;
        while (i + run < n && format[i + run].toLower().unicode() == lower)
            ++run;
        switch (lower) {
        case u'd':
            if (run == 1)
                out += QString::number(date.day());
            else if (run == 2)
                out += twoDigits(date.day());
            else if (run == 3)
                out += DayName(date.dayOfWeek(), QLocale::ShortFormat);
            else
                out += DayName(date.dayOfWeek(), QLocale::LongFormat);
            afterHour = false;
            break;
        case u'm':
            if (afterHour && run <= 2) {
                out += run == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
            } else if (run == 1) {
                out += QString::number(date.month());
            } else if (run == 2) {
                out += twoDigits(date.month());
            } else if (run == 3) {
                out += MonthName(date.month(), QLocale::ShortFormat);
            } else {
                out += MonthName(date.month(), QLocale::LongFormat);
            }
            afterHour = false;
            break;
        case u'y':
            if (run <= 2)
                out += twoDigits(date.year() % 100);
            else
                out += QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
            afterHour = false;
            break;
        case u'h':
            out += run == 1 ? QString::number(time.hour()) : twoDigits(time.hour());
            afterHour = true;
            break;
        case u'n':
            out += run == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
            afterHour = false;
            break;
        case u's':
            out += run == 1 ? QString::number(time.second()) : twoDigits(time.second());
            afterHour = false;
            break;
        case u'z':
            out +=
                run < 3 ? QString::number(time.msec()) : QStringLiteral("%1").arg(time.msec(), 3, 10, QLatin1Char('0'));
            afterHour = false;
            break;
        case u'/':
            out += QString(run, gDateSeparator);
            break;
        default:
            out += format.mid(i, run);
            break;
        }
        i += run;
    }
    return out;
}

} // namespace

QString FormatDateWith(QDate date, const QString& format)
{
    if (QString text; formatDateNumbers(date, format, &text))
        return text;
    return formatWithAnyTokens(date, QTime(0, 0), format);
}

QString FormatDateTimeWith(const QDateTime& value, const QString& format)
{
    const QDate date = value.date();
    if (QString text; formatDateNumbers(date, format, &text))
        return text;
    return formatWithAnyTokens(date, value.time(), format);
}

QString FormatDateTimeOrEmpty(double value, const QString& format)
{
    if (!(value >= 11.0)) // the whole part (toward zero) is 10 or less; NaN too
        return QString();
    // The formats of day, month and year numbers (every record stamp) need
    // only the day: no date-time is built for them.
    QDate date;
    int msecs = 0;
    if (QString text; SplitDayNumber(value, date, msecs) && formatDateNumbers(date, format, &text))
        return text;
    const QDateTime dt = DayNumberToDateTime(value);
    if (!dt.isValid())
        return QString();
    return formatWithAnyTokens(dt.date(), dt.time(), format);
}

namespace {

// A day of the Gregorian calendar in years 1 to 9999 as its fields, for the
// difference of two such days without QDate's calendar-general steps (an
// age column asks for 100,000 of them).
struct CivilDay
{
    int y = 0;
    int m = 0;
    int d = 0;

    int year() const { return y; }
    int month() const { return m; }
    bool valid() const { return true; }
    // Whole months on, the day kept or made the month's last, as
    // QDate::addMonths (and addYears) do.
    CivilDay plusMonths(int count) const
    {
        const int total = y * 12 + (m - 1) + count;
        CivilDay r{total / 12, total % 12 + 1, 0};
        r.d = std::min(d, GregorianMonthLength(r.y, r.m));
        return r;
    }
    CivilDay plusYears(int count) const { return plusMonths(12 * count); }
    qint64 daysTo(const CivilDay& o) const { return o.serial() - serial(); }
    bool operator<(const CivilDay& o) const { return y != o.y ? y < o.y : (m != o.m ? m < o.m : d < o.d); }
    bool operator==(const CivilDay& o) const = default;

private:
    // Days since 1 March of year 0 (proleptic), for differences.
    qint64 serial() const
    {
        const int yy = m <= 2 ? y - 1 : y;
        const int era = yy / 400;
        const int yoe = yy - era * 400;
        const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
        const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        return qint64(era) * 146097 + doe;
    }
};

// Any other day, through QDate.
struct CalendarDay
{
    QDate date;

    int year() const { return date.year(); }
    int month() const { return date.month(); }
    bool valid() const { return date.isValid(); }
    CalendarDay plusMonths(int count) const { return {date.addMonths(count)}; }
    CalendarDay plusYears(int count) const { return {date.addYears(count)}; }
    qint64 daysTo(const CalendarDay& o) const { return date.daysTo(o.date); }
    bool operator<(const CalendarDay& o) const { return date < o.date; }
    bool operator==(const CalendarDay& o) const { return date == o.date; }
};

// Whole years, then months, then days from the start (at startMsecs into
// its day) that do not pass the end. Each count starts from an estimate
// from the calendar fields and steps back while it overshoots, so ages of
// long lives cost a few steps, not one step per year.
template <class Day>
void differenceYMD(const Day& start, int startMsecs, const Day& end, int endMsecs, int& years, int& months, int& days)
{
    const auto passes = [&](const Day& d) { return d.valid() && (d < end || (d == end && startMsecs <= endMsecs)); };
    years = std::clamp(end.year() - start.year(), 0, 1001);
    while (years > 0 && !passes(start.plusYears(years)))
        --years;
    // Months count from the start date itself: counting them from a 29 February
    // already moved back to the 28th by the years would give "3 years and
    // 12 months" instead of 3 years, 11 months and 30 days.
    const int monthSpan = (end.year() - start.year()) * 12 + end.month() - start.month();
    months = std::clamp(monthSpan - 12 * years, 0, 21);
    while (months > 0 && !passes(start.plusMonths(12 * years + months)))
        --months;
    // Each day on passes while it is before the end, and the end's own day
    // while the start's time of day is not later.
    const qint64 span = start.plusMonths(12 * years + months).daysTo(end);
    const qint64 whole = span > 0 && startMsecs > endMsecs ? span - 1 : span;
    days = static_cast<int>(std::clamp<qint64>(whole, 0, 51));
}

bool civilDay(const QDate& date, CivilDay& day)
{
    date.getDate(&day.y, &day.m, &day.d);
    return day.y >= 1 && day.y <= 9999;
}

} // namespace

int GregorianMonthLength(int year, int month)
{
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    return days[month - 1] + (month == 2 && leap ? 1 : 0);
}

bool DateDifferenceYMD(double from, double to, int& years, int& months, int& days)
{
    years = 0;
    months = 0;
    days = 0;
    QDate startDate;
    QDate endDate;
    int startMsecs = 0;
    int endMsecs = 0;
    if (!SplitDayNumber(from, startDate, startMsecs) || !SplitDayNumber(to, endDate, endMsecs))
        return true;
    if (CivilDay a, b; civilDay(startDate, a) && civilDay(endDate, b))
        differenceYMD(a, startMsecs, b, endMsecs, years, months, days);
    else
        differenceYMD(CalendarDay{startDate}, startMsecs, CalendarDay{endDate}, endMsecs, years, months, days);
    return true;
}
