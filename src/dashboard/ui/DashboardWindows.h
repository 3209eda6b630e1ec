#pragma once

// The desktop page, the calendar and the reminders in the main window: the
// two tabs and the reminder's dialog made, and their commands tied to the
// menus and the list popup through the main window's commands.

class MainWindowCommands;
class TFormSlownikDrzew;

// Once InstallMainWindowCommands has run.
void InstallDashboard(MainWindowCommands& polecenia);

// The desktop page of the main window built (the hook of TFormSlownikDrzew::
// desktopPage): nothing before InstallDashboard.
void GenerujPulpitOkna(int rodzaj, bool animA, bool animB);

// The reminder start mode ("checkCalendar"): the start sequence opens the
// data quietly, the PDF is written, the alert shown when there are
// anniversaries, and the details page written and opened when the user asks.
// 1 when it ran (the program then ends), 0 outside the start mode.
int MonitorRocznic(TFormSlownikDrzew& okno);
