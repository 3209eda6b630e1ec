#pragma once

class MainWindowCommands;

// The group-photo tab's buttons, keys and lists tied to their commands:
// add, edit, delete, properties, show (also F8 and a click on the preview),
// and a double click on the photo's persons list.
void PodlaczZdjeciaGrupowe(MainWindowCommands& polecenia);
