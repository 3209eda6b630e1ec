#pragma once

#include <QLocale>
#include <QString>

#include <array>

// Month and day names of the interface language, taken from the program's own
// texts (written in Polish, translated like the window texts), never from the
// system's locale.

struct DateNameTable
{
    std::array<QString, 13> months;           // in a date: "5 marca 1900"; index 1 to 12
    std::array<QString, 13> standaloneMonths; // on its own: "marzec"
    std::array<QString, 13> shortMonths;      // "mar"
    std::array<QString, 8> days;              // index 1 Monday to 7 Sunday
    std::array<QString, 8> shortDays;         // "pon."
};

// The names in force. The table stays valid for the whole run (a refresh puts
// a new one in force and keeps the old), so a caller may keep the reference
// and tell a refresh apart by the address.
const DateNameTable& CurrentDateNames();

// Takes the names again from the translation in force; called whenever the
// interface translation changes (ApplyInterfaceTranslation does it).
void RefreshDateNames();

// The month's name (1 to 12): with LongFormat as it stands in a date, with
// ShortFormat the abbreviation; NarrowFormat gives the abbreviation too.
// Empty outside 1 to 12.
QString MonthName(int month, QLocale::FormatType format = QLocale::LongFormat);
// The month's name as it stands on its own (a calendar's heading).
QString StandaloneMonthName(int month, QLocale::FormatType format = QLocale::LongFormat);
// The weekday's name, 1 Monday to 7 Sunday; empty outside 1 to 7.
QString DayName(int dayOfWeek, QLocale::FormatType format = QLocale::LongFormat);
