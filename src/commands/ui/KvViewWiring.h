#pragma once

#include "commands/KvViewCommands.h"
#include "online/ui/TFormKvView.h"

#include <functional>

class QWidget;

class MainWindowCommands;
struct MainWindowServices;
class TFormSlownikDrzew;

// The viewer and export window as the program set it, before the commands
// are installed.
orma::commands::OknoKvView& OknoKvViewProgramu();

// The main window's items of the viewer package, the exports to a data
// file and to the portal and the full copy, tied to their commands.
void PodlaczKvView(MainWindowCommands& polecenia);

// The tree window's export of its view to a data file, through the viewer
// and export window the program sets (OknoKvViewProgramu) once it is made.
std::function<void(int idWidoku, QWidget* parent)> EksportWidokuKvProgramu();

// The viewer and export window's services over the main window, the data
// scope dialog, the description editor and the chart's view scope; its
// person picker is the commands' once they are installed (none before).
KvViewServices UslugiOknaKvView(TFormSlownikDrzew& glowne);

// The main window's share of the viewer edition's start, before it is made:
// the family form of the person the package names.
void UslugiPrzegladarkiPolecen(MainWindowServices& uslugi);
