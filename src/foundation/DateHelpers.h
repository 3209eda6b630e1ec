#pragma once

#include <QChar>
#include <QDateTime>
#include <QString>

// Date helpers over day numbers (foundation/DayNumber.h: days since
// 30 December 1899, the fraction being the time of day).

// The day number of a day-month-year text with "-" between the numbers
// ("05-03-1921", as records store their insertion and update stamps; single
// digits, a two-digit year and a missing year are read leniently); 0 when the
// text is no such date.
double ParseDateText(const QString& text);

// The value formatted with the format (see FormatDateTimeWith); an empty text
// when its whole day count is 10 or less, which stands for "no date set".
QString FormatDateTimeOrEmpty(double value, const QString& format);

// Formats with the program's date-time format language: d dd (day), ddd dddd
// (day names), m mm (month; minutes right after an hour), mmm mmmm (month
// names), yy yyyy (year), h hh (hour), n nn (minute), s ss (second), z zzz
// (milliseconds), "/" the date separator, ":" the time separator, and text in
// single or double quotes as it stands. Letters match in either case; names
// are those of the interface language (foundation/DateNames.h).
QString FormatDateTimeWith(const QDateTime& value, const QString& format);
// The date (a valid one) formatted so, as at midnight: the dates of lists and
// descriptions, without a date-time made for them.
QString FormatDateWith(QDate date, const QString& format);
// Appends what FormatDateWith makes of the valid date year-month-day when
// the format is made of day, month and year numbers and quoted text alone
// and the year is 1 to 9999; false, with nothing appended, otherwise. For
// texts that join many dates without a text of their own for each.
bool AppendDateNumbers(QString& out, int year, int month, int day, const QString& format);
// The same written into `to`, which has room for `room` units: the units
// written, or -1 (nothing written) where AppendDateNumbers appends nothing
// or the room may be too small.
qsizetype WriteDateNumbers(char16_t* to, qsizetype room, int year, int month, int day, const QString& format);

// The days of the month (1 to 12) in the year of the Gregorian calendar.
int GregorianMonthLength(int year, int month);

// The date separator "/" stands for in formats ("-" unless the date-format
// setting chose another).
QChar DateSeparator();
void SetDateSeparator(QChar separator);

// Whole years, then months, then days from one date-time to another, each
// step keeping the day of the month (or taking the last day of a shorter
// month); 0, 0, 0 when "to" is earlier. Always true.
bool DateDifferenceYMD(double from, double to, int& years, int& months, int& days);
