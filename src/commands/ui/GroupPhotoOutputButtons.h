#pragma once

#include "media/ui/TFormZdjecieGrupowe.h"

class MainWindowCommands;

// The group-photo tab's output buttons tied to their commands.
void PodlaczWyjsciaZdjecGrupowych(MainWindowCommands& polecenia);

// The group-photo editor's own outputs: the tab's outputs on the photo it
// edits (the HTML page asks for its file when given none).
GroupPhotoEditorServices UslugiWyjscOknaZdjeciaGrupowego();
