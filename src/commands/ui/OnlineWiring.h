#pragma once

#include "commands/OnlineCommands.h"

class MainWindowCommands;

// The windows the online commands reach, set by the program before the
// commands are installed (the backup window's logic and its showing); the
// rest the wiring takes from the main window and the program's folders.
orma::commands::OknaOnline& OknaOnlineProgramu();

// The &Plik menu's online backup items and the Portal menu's items tied to
// their commands.
void PodlaczOnline(MainWindowCommands& polecenia);

// The full online copy from outside the menus (the desktop page's
// "showChmura"); nothing before the commands are installed.
void PelnaKopiaOnlineZPulpitu();
