#pragma once

class QWidget;

// Opens the union editor of the run on a union, modal; `single` as the
// caller's kind asks (a list the user may move through clears it). Nothing
// when the union or the editor does not exist. The modal result: true for OK.
bool EdytujZwiazek(int idZwiazku, bool single);
// A person's unions dialog of the run on a person, modal.
void PokazZwiazkiOsoby(int idOsoby);

// Makes the union editor, a person's unions dialog and the new-union dialog
// once for the run (owned by `parent`), gives them and the family form the
// person editor and the picker of the run, opens the union editor's events,
// monograph and detailed report through the windows that exist. The program
// links the main window's "edzw" link, its union list's refresh after moving
// and the tree window's union commands to the openers above.
void InstallUnionEditorWindows(QWidget* parent);
