#pragma once

// The places map of the places tab and its HTML export, and the main
// window's tool launchers (the recomputations, the blank sheets, the
// general comments, the date calculator, the family-history event list and
// the family chronicle).

#include <functional>

#include "reports/PlacesMapPage.h"

class MainWindowCommands;
class QWidget;

// The map library embedded in the pages: Leaflet from the program folder's
// "leaflet/" or else from the system's copy; the tile layer from the setting
// [Ustawienia] MapaKafelki (OpenStreetMap when unset or not a web address).
orma::commands::BibliotekaMapy BibliotekaMapyProgramu();

void PodlaczMapeMiejsc(MainWindowCommands& c);
void PodlaczNarzedzia(MainWindowCommands& c);
