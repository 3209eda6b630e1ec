#pragma once

class QCalendarWidget;

// Makes a calendar widget show the month and day names of the interface
// language (foundation/DateNames.h) instead of those of its locale: the month
// heading, the month menu and the weekday row. The names follow a later
// change of the interface translation too.
void UseProgramDateNames(QCalendarWidget* calendar);
