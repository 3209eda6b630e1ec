/*
 * Supplies month and weekday names by looking up Polish source texts in the installed translation
 * and caching the results as whole tables. The name functions check their index, then read the
 * table in force through CurrentDateNames, which builds one on first use. RefreshDateNames builds
 * another after a language change and publishes it in place of the former. Builders take turns
 * under one mutex, while readers normally need just an atomic load. A published table is not
 * modified or removed again, so references to it remain good.
 */
#include "foundation/DateNames.h"

#include <QCoreApplication>

#include <atomic>
#include <list>
#include <mutex>

namespace {

// Written in Polish like every window text; the comment tells the forms apart
// for the translator, the Polish forms being different words.
constexpr const char* kContext = "DateNames";

// The field order matters: QT_TRANSLATE_NOOP3 expands to a braced pair of source text and comment,
// which initialises these two members in turn.
struct Name
{
    const char* text;
    const char* comment;
};

// The macros need the context as a literal so that the translation tools can collect it; it has to
// equal kContext, or the lookup at run time finds no translation and gives back the Polish text.
constexpr Name kMonths[12] = {
    QT_TRANSLATE_NOOP3("DateNames", "stycznia", "month in a date"),
    QT_TRANSLATE_NOOP3("DateNames", "lutego", "month in a date"),
    QT_TRANSLATE_NOOP3("DateNames", "marca", "month in a date"),
    QT_TRANSLATE_NOOP3("DateNames", "kwietnia", "month in a date"),
    QT_TRANSLATE_NOOP3("DateNames", "maja", "month in a date"),
    QT_TRANSLATE_NOOP3("DateNames", "czerwca", "month in a date"),
    QT_TRANSLATE_NOOP3("DateNames", "lipca", "month in a date"),
    QT_TRANSLATE_NOOP3("DateNames", "sierpnia", "month in a date"),
    QT_TRANSLATE_NOOP3("DateNames", "września", "month in a date"),
    QT_TRANSLATE_NOOP3("DateNames", "października", "month in a date"),
    QT_TRANSLATE_NOOP3("DateNames", "listopada", "month in a date"),
    QT_TRANSLATE_NOOP3("DateNames", "grudnia", "month in a date"),
};

constexpr Name kStandaloneMonths[12] = {
    QT_TRANSLATE_NOOP3("DateNames", "styczeń", "month on its own"),
    QT_TRANSLATE_NOOP3("DateNames", "luty", "month on its own"),
    QT_TRANSLATE_NOOP3("DateNames", "marzec", "month on its own"),
    QT_TRANSLATE_NOOP3("DateNames", "kwiecień", "month on its own"),
    QT_TRANSLATE_NOOP3("DateNames", "maj", "month on its own"),
    QT_TRANSLATE_NOOP3("DateNames", "czerwiec", "month on its own"),
    QT_TRANSLATE_NOOP3("DateNames", "lipiec", "month on its own"),
    QT_TRANSLATE_NOOP3("DateNames", "sierpień", "month on its own"),
    QT_TRANSLATE_NOOP3("DateNames", "wrzesień", "month on its own"),
    QT_TRANSLATE_NOOP3("DateNames", "październik", "month on its own"),
    QT_TRANSLATE_NOOP3("DateNames", "listopad", "month on its own"),
    QT_TRANSLATE_NOOP3("DateNames", "grudzień", "month on its own"),
};

// "maj" is both a full and a short name here, and only the comment keeps the two apart as separate
// entries for translation.
constexpr Name kShortMonths[12] = {
    QT_TRANSLATE_NOOP3("DateNames", "sty", "short month"), QT_TRANSLATE_NOOP3("DateNames", "lut", "short month"),
    QT_TRANSLATE_NOOP3("DateNames", "mar", "short month"), QT_TRANSLATE_NOOP3("DateNames", "kwi", "short month"),
    QT_TRANSLATE_NOOP3("DateNames", "maj", "short month"), QT_TRANSLATE_NOOP3("DateNames", "cze", "short month"),
    QT_TRANSLATE_NOOP3("DateNames", "lip", "short month"), QT_TRANSLATE_NOOP3("DateNames", "sie", "short month"),
    QT_TRANSLATE_NOOP3("DateNames", "wrz", "short month"), QT_TRANSLATE_NOOP3("DateNames", "paź", "short month"),
    QT_TRANSLATE_NOOP3("DateNames", "lis", "short month"), QT_TRANSLATE_NOOP3("DateNames", "gru", "short month"),
};

// Monday comes first because translate() moves each entry up by one, which gives Qt's weekday
// numbers: "poniedziałek" lands at 1 and "niedziela" at 7.
constexpr Name kDays[7] = {
    QT_TRANSLATE_NOOP3("DateNames", "poniedziałek", "weekday"), QT_TRANSLATE_NOOP3("DateNames", "wtorek", "weekday"),
    QT_TRANSLATE_NOOP3("DateNames", "środa", "weekday"),        QT_TRANSLATE_NOOP3("DateNames", "czwartek", "weekday"),
    QT_TRANSLATE_NOOP3("DateNames", "piątek", "weekday"),       QT_TRANSLATE_NOOP3("DateNames", "sobota", "weekday"),
    QT_TRANSLATE_NOOP3("DateNames", "niedziela", "weekday"),
};

constexpr Name kShortDays[7] = {
    QT_TRANSLATE_NOOP3("DateNames", "pon.", "short weekday"),
    QT_TRANSLATE_NOOP3("DateNames", "wt.", "short weekday"),
    QT_TRANSLATE_NOOP3("DateNames", "śr.", "short weekday"),
    QT_TRANSLATE_NOOP3("DateNames", "czw.", "short weekday"),
    QT_TRANSLATE_NOOP3("DateNames", "pt.", "short weekday"),
    QT_TRANSLATE_NOOP3("DateNames", "sob.", "short weekday"),
    QT_TRANSLATE_NOOP3("DateNames", "niedz.", "short weekday"),
};

// Fills the table from index 1, so that month and weekday numbers index it directly: names[2],
// "marca", goes to out[3]. Entry 0 stays an empty string.
template <std::size_t N, std::size_t M>
void translate(std::array<QString, N>& out, const Name (&names)[M])
{
    // Ties the sizes together at compile time (13 slots for 12 months, 8 for 7 days); a list of
    // another length would otherwise leave gaps or write past the end.
    static_assert(N == M + 1);
    for (std::size_t i = 0; i < M; ++i)
        out[i + 1] = QCoreApplication::translate(kContext, names[i].text, names[i].comment);
}

void fill(DateNameTable& t)
{
    translate(t.months, kMonths);
    translate(t.standaloneMonths, kStandaloneMonths);
    translate(t.shortMonths, kShortMonths);
    translate(t.days, kDays);
    translate(t.shortDays, kShortDays);
}

// Dates are shown and read by the threads that read a data file together,
// so the table in force is swapped atomically; tables once in force are
// kept (a handful in a run) for the readers that still hold them.
std::mutex gRefresh;
// A list rather than a vector, since appending must not move the tables that gCurrent and callers
// point to.
std::list<DateNameTable> gTables;
// Null until the first table is built. The release store pairs with the acquire load, so a thread
// that sees the pointer also sees the filled strings behind it.
std::atomic<const DateNameTable*> gCurrent = nullptr;

bool inRange(int value, int last)
{
    return value >= 1 && value <= last;
}

} // namespace

const DateNameTable& CurrentDateNames()
{
    // The usual path, taken without the mutex once a table exists.
    if (const DateNameTable* t = gCurrent.load(std::memory_order_acquire))
        return *t;
    std::lock_guard lock(gRefresh);
    // Looks again under the lock: another thread may have published a table while this one waited,
    // and a second one would then be built for nothing.
    if (const DateNameTable* t = gCurrent.load(std::memory_order_acquire))
        return *t;
    // The table is filled before its address is stored, so no reader meets a half-filled one. The
    // mutex is held meanwhile and is not recursive, so nothing called from fill() may come back to
    // CurrentDateNames or RefreshDateNames.
    fill(gTables.emplace_back());
    gCurrent.store(&gTables.back(), std::memory_order_release);
    return gTables.back();
}

void RefreshDateNames()
{
    std::lock_guard lock(gRefresh);
    fill(gTables.emplace_back());
    gCurrent.store(&gTables.back(), std::memory_order_release);
}

QString MonthName(int month, QLocale::FormatType format)
{
    // Checked before indexing, as std::array does not check: 13 would read past the end.
    if (!inRange(month, 12))
        return QString();
    const DateNameTable& t = CurrentDateNames();
    return format == QLocale::LongFormat ? t.months[month] : t.shortMonths[month];
}

QString StandaloneMonthName(int month, QLocale::FormatType format)
{
    if (!inRange(month, 12))
        return QString();
    const DateNameTable& t = CurrentDateNames();
    // Abbreviations have no separate standalone form, so both month functions share shortMonths.
    return format == QLocale::LongFormat ? t.standaloneMonths[month] : t.shortMonths[month];
}

QString DayName(int dayOfWeek, QLocale::FormatType format)
{
    if (!inRange(dayOfWeek, 7))
        return QString();
    const DateNameTable& t = CurrentDateNames();
    return format == QLocale::LongFormat ? t.days[dayOfWeek] : t.shortDays[dayOfWeek];
}
