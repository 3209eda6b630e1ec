#pragma once

// The desktop page, the calendar and the reminders in the main window: the
// two tabs and the reminder's dialog made, and their commands tied to the
// menus and the list popup through the main window's commands.

#include "dashboard/ui/TabPulpit.h"

class MainWindowCommands;
class TFormSlownikDrzew;

// Once InstallMainWindowCommands has run; the desktop tab takes `uslugi`.
void InstallDashboard(MainWindowCommands& polecenia, TabPulpitServices uslugi = {});

// The desktop tab's services in the program: "showChmura" runs the full
// online copy of the online commands.
TabPulpitServices UslugiPulpituProgramu();

// The desktop page of the main window built (the hook of TFormSlownikDrzew::
// desktopPage): nothing before InstallDashboard.
void GenerujPulpitOkna(int rodzaj, bool animA, bool animB);

// The reminder start mode ("checkCalendar"): the start sequence opens the
// data quietly, the PDF is written, the alert shown when there are
// anniversaries, and the details page written and opened when the user asks.
// 1 when it ran (the program then ends), 0 outside the start mode.
int MonitorRocznic(TFormSlownikDrzew& okno);
