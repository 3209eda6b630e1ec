#pragma once

class MainWindowCommands;

// The grave-cards and monographs tabs' controls, the list popup's monograph
// items and the data-file finder's menu command tied to their commands.
void PodlaczKartyGrobowIMonografie(MainWindowCommands& polecenia);
