#pragma once

#include <QDate>
#include <QDateTime>

// Day numbers: the floating-point day count in which settings and legacy
// values keep dates and times. The whole part counts days from 30 December
// 1899 (day 0), the fraction is the time of day. Before day 0 the whole part
// is negative while the fraction still adds the time of day (-1.25 is
// 29 December 1899, 06:00), as the format has always had it.
//
// Conversions work on the wall-clock date and time of a QDateTime (no time
// zone arithmetic), so a value read back is the same wall-clock moment.

// 30 December 1899, the day numbered 0.
QDate DayNumberEpoch();

// An invalid date-time gives 0.
double DateTimeToDayNumber(const QDateTime& dateTime);
// The calendar day and the time of day of a day number, without building a
// local date-time (which costs a time-zone lookup); false when out of range.
bool SplitDayNumber(double dayNumber, QDate& date, int& msecsOfDay);
// A value that is not finite or lies outside the years 1 to 9999 gives an
// invalid QDateTime. The time of day is rounded to the millisecond.
QDateTime DayNumberToDateTime(double dayNumber);

// The whole day; an invalid date gives 0.
double DateToDayNumber(QDate date);
// The day of the whole part (truncated toward zero); invalid as above.
QDate DayNumberToDate(double dayNumber);
