#pragma once

#include "media/GroupPhotoEditing.h"
#include "media/ui/TFormZdjecieGrupowe.h"
#include "model/ZG_Zdjecie.h"

class QWidget;

// The group-photo windows for the rest of the program: the editor window,
// the marker editor and the properties dialog, made once for the run, and
// the hooks through which the attachments window reaches the editor.

// Makes the three windows (owned by `owner`); the editor takes `uslugi`,
// the outputs of the libraries above (the cut-out is this library's own
// unless set). Made before the multimedia windows, so that the attachments
// window is handed its group-photo editor.
void InstallGroupPhotoWindows(QWidget* owner, GroupPhotoEditorServices uslugi = {});

// The editor window on a copy of a photo, modal; the copy receives the
// window's photo whatever the window returned.
void EdytujZdjecieGrupoweOkno(ZG_Zdjecie& kopia, bool wstawianie, int idZnacznika);
// The properties dialog bringing a new picture into the multimedia folder
// itself (the main window's tab); true for OK with the values in `wartosci`.
bool WlasciwosciZdjeciaGrupowegoOkno(orma::media::PhotoProperties& wartosci);
// The editor's flag: marker numbers were written into the persons.
bool NumeryZmienioneOkna();
void UstawNumeryZmienioneOkna(bool zmienione);
