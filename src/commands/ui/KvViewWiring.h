#pragma once

#include "commands/KvViewCommands.h"

class MainWindowCommands;

// The viewer and export window as the program set it, before the commands
// are installed.
orma::commands::OknoKvView& OknoKvViewProgramu();

// The main window's items of the viewer package, the exports to a data
// file and to the portal and the full copy, tied to their commands, and the
// tree window's export of its view.
void PodlaczKvView(MainWindowCommands& polecenia);
