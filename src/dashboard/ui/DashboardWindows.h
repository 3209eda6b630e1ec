#pragma once

// The desktop page, the calendar and the reminders in the main window: the
// two tabs and the reminder's dialog made, and their commands tied to the
// menus and the list popup through the main window's commands.

#include "dashboard/ui/TabPulpit.h"

class MainWindowCommands;
struct MainWindowServices;
class TFormSlownikDrzew;

// Once InstallMainWindowCommands has run; the desktop tab takes `uslugi`.
void InstallDashboard(MainWindowCommands& polecenia, TabPulpitServices uslugi = {});

// The desktop tab's services in the program: "showChmura" runs the full
// online copy of the online commands.
TabPulpitServices UslugiPulpituProgramu();

// The desktop page of the main window built (the hook of TFormSlownikDrzew::
// desktopPage): nothing before InstallDashboard.
void GenerujPulpitOkna(int rodzaj, bool animA, bool animB);
// The main window's share of this library, before it is made: its desktop
// page (GenerujPulpitOkna), the calendar's refill and its stop (nothing
// before the tabs are made) and the banners written when it closes.
void UslugiPulpituOknaGlownego(MainWindowServices& uslugi);

// The reminder start mode ("checkCalendar"): the start sequence opens the
// data quietly, the PDF is written, the alert shown when there are
// anniversaries, and the details page written and opened when the user asks.
// 1 when it ran (the program then ends), 0 outside the start mode.
int MonitorRocznic(TFormSlownikDrzew& okno);
