#pragma once

class CommandHost;
class KVBaza;

// The group-photo tab's commands that add, edit, delete, change and show
// photos, and the person behind a row of a photo's persons list. The
// outputs of the tab are commands of their own.
namespace orma::commands {

// "&Dodaj   (Ins)": a new photo for each chosen picture file, the last
// selected; the editor opens, inserting markers, when one file was chosen.
// The number of photos added.
int DodajzdjecieGrupowe(KVBaza& baza, CommandHost& host);
// "&Edytuj" (wstawianie off), Enter after adding (on): the selected photo in
// the editor; its photo is copied back whatever the editor returned.
void edytujZdjecieGrupowe(KVBaza& baza, CommandHost& host, bool wstawianie);
// The editor on the photo of that id (the multimedia tab's conversion).
void EdytujZdjecieGrupoweId(KVBaza& baza, CommandHost& host, int idZdjecia, bool wstawianie);
// "&Usuń  (Del)": every selected photo after one question. True when
// something was deleted.
bool BitBtnUsunZGClick(KVBaza& baza, CommandHost& host);
// "&Właściwości": the selected photo's properties; true after OK.
bool BitBtnWlasciwosciZGClick(KVBaza& baza, CommandHost& host);
// "Pokaż (F8)": the selected photo in the picture viewer, or with the system.
void PowiekszZdjecieGrupowe(KVBaza& baza, CommandHost& host);
// A double click on the photo's persons list: that person in the person editor.
void ListViewZgListaOsobDblClick(KVBaza& baza, CommandHost& host, int idOsoby);

} // namespace orma::commands
