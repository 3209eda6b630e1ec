#pragma once

class MainWindowCommands;

// The group-photo tab's output buttons tied to their commands.
void PodlaczWyjsciaZdjecGrupowych(MainWindowCommands& polecenia);
