#pragma once

// The commands of the sources and places tabs: copying and deleting
// sources, attaching a person or a union to a source through a new
// citation, editing and deleting citations, opening the record of a
// citation and its scans, deleting places, removing every reference to a
// place and opening the record behind a reference.

#include "commands/RecordDeletion.h"

class CommandHost;
class KVBaza;

namespace orma::commands {

// "&Dodaj  (Ins)" of the sources: a new source, added when its editor saved,
// selected in the list. Its id, or -1.
int Dodajzrodlo(KVBaza& baza, CommandHost& host);
// "&Edytuj", a double click or Enter on the sources list: the selected
// source in its editor; when saved the list selects the source the editor
// showed last.
bool edytujZrodlo(KVBaza& baza, CommandHost& host);
// "&Kopia": asks text 1950; a copy of the selected source's texts, named
// "<name> - kopia", without multimedia or citations, added when its editor
// saved. The copy's id, or -1.
int KopiaZrodla(KVBaza& baza, CommandHost& host);
// "&Usuń  (Del)" of the sources: text 55 with the number; the citations go
// with their sources, out of every person and union.
DeleteResult BitBtnUsunZrodloClick(KVBaza& baza, CommandHost& host);
// "Wybierz osobę z listy..." (tag 1) and "Wybierz związek z listy..." (2):
// the first picked person or union gets a new citation of the selected
// source (none in the citations mode) when the citation editor saved. The
// citation's id, or -1.
int ButtonDolaczOsobeDoZrodlaClick(KVBaza& baza, CommandHost& host, int tag);
// "Edytuj ...": the selected citation in its editor; true when saved.
bool EdycjaOdwolania(KVBaza& baza, CommandHost& host);
// "&Usuń  (Del)" of the citations: text 54, then out of its source, its
// person or union, and the database.
bool ButtonOdwolanieUsunClick(KVBaza& baza, CommandHost& host);
// A double click on a citation: the record in the viewer edition, else the editor.
void Odwolaniepokazdoubleclick(KVBaza& baza, CommandHost& host);
// "Dane osoby/związku": the citation's person or union in its editor.
void ListViewOdwolaniaZrodlaDblClick(KVBaza& baza, CommandHost& host);
// "Zdjęcie / skan / URL #1" and "#2": the citation's file in the picture
// viewer, or else with the system for the kinds of file that run nothing.
void ButtonPokazSkanClick(KVBaza& baza, CommandHost& host, int numer);
// "Źródło ..." of the citations mode: the citation's source in its editor.
void ButtonEdytujZrodloClick(KVBaza& baza, CommandHost& host);

// "&Dodaj  (Ins)" of the places: a new place, added when its editor saved.
int MiejsceDodaj(KVBaza& baza, CommandHost& host);
// "&Edytuj", a double click or Enter on the places list: the selected place
// in its editor (the place index rebuilt when saved).
bool BitBtnMSCEdytujClick(KVBaza& baza, CommandHost& host);
// "&Usuń  (Del)" of the places: text 55 with the number; places that
// records still name stay and are listed in text 560.
DeleteResult BitBtnMSCUsunClick(KVBaza& baza, CommandHost& host);
// "Usuń wszystkie odwołania do wybranego miejsca ...": text 590, then the
// place's name taken out of every person, union and event; true when done.
bool Usuwszystkieodwoaniadowybranegomiejsca1Click(KVBaza& baza, CommandHost& host);
// A double click on a reference of the place: the person, union or event
// owner in its editor, then the places list again on the same place.
void ListViewMSCDotyczyDblClick(KVBaza& baza, CommandHost& host);

} // namespace orma::commands
