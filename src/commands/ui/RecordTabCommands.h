#pragma once

// The record commands of the persons, unions, sources and places tabs tied
// to the main window's buttons, lists, keys, popup and menu items.

class MainWindowCommands;

void PodlaczOsobyIZwiazki(MainWindowCommands& polecenia);
void PodlaczZrodlaIMiejsca(MainWindowCommands& polecenia);
