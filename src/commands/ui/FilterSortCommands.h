#pragma once

// The filter presets and the sort dialog of the persons, unions and
// multimedia tabs: "Filtruj" and "Dostosuj filtry..." open the preset
// editor, a preset of the drop-down is applied, "&Sortuj" opens the sort
// dialog. Both windows are made here once, owned by the main window.

class MainWindowCommands;
class TFormSortujOsoby;
class TFormSzukajOsoby;

void PodlaczFiltrySortowanie(MainWindowCommands& polecenia);

// The windows made by PodlaczFiltrySortowanie (null before).
TFormSzukajOsoby* EdytorFiltrow();
TFormSortujOsoby* OknoSortowania();
