#pragma once

// The main window's bulk edits, find and replace, batch corrections and the
// Soundex calculator: their menu and popup items tied to the commands.

class MainWindowCommands;
class TFormZmien;

// Makes the three windows (owned by the main window) and ties the items.
void PodlaczZbiorczeEdycje(MainWindowCommands& polecenia);

// "Zamień ..." for the list: the selected ids, the shown count, the kind,
// the dialog shown modally; after a change the caption and every list.
void ZamienNaLiscie(MainWindowCommands& polecenia, TFormZmien& okno, int lista);
