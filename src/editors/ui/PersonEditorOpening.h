#pragma once

class QWidget;

// Opens the person editor of the run on a person as the preview pane's
// "edos" link does: PokazOsobe(person, 10, single, links), modal. Nothing
// when the person or the editor does not exist.
void EdytujOsobeZPodgladu(int idOsoby);

// The person editor's windows that lie below it and are there already: the
// monograph through the description editor's opening, the detailed report
// of one person, the contact, other-data, documentation and events dialogs;
// and the picker's "Dodaj nową osobę ..." through the editor.
void InstallPersonEditorWindows();
