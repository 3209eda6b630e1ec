#pragma once

// The monograph commands of the main window: the monographs tab's buttons,
// the list popup's "Monografia" and the tidying of the monographs folder.

#include <QString>

#include "commands/RecordDeletion.h"

class CommandHost;
class KVBaza;

namespace orma::commands {

// Object kinds of a monograph.
enum RodzajMonografii {
    MonografiaOsoby = 1,
    MonografiaZwiazku,
    MonografiaWidoku,
    MonografiaZdarzenia,
    MonografiaMiejsca
};

// The title of the monograph of an object: the person's or the spouses'
// names as the lists describe persons ("N.N." for a missing spouse), the
// view's, event's or place's name. Empty when no record of that kind has
// the id.
QString TytulMonografii(const KVBaza& baza, int rodzaj, int idObiektu);

// The monograph kind of a list of the main window (persons, unions, tree
// views, places), else 0.
int RodzajMonografiiListy(int lista);

// The selected monograph row: previewed (a double click, "&Podgląd", the
// viewer edition) or edited ("&Edytuj", Enter). A missing file is reported
// (text 1661) when previewing and offered for creation (text 1660) when
// editing. False when nothing was opened.
bool ListViewMonografieDblClick(KVBaza& baza, CommandHost& host, bool podglad);

// "&Pokaż dane": the record the selected monograph is about, in its editor
// or window.
void BitBtnMonografiaClick(KVBaza& baza, CommandHost& host);

// The popup's "Dodaj"/"Edytuj": the monograph of the active list's record in
// the rich-text editor. False when the list's record is none.
bool MonografiaDodajClick(KVBaza& baza, CommandHost& host, int lista);

// The popup's "Usuń": the registration of the list's record's monograph,
// after text 54; the file stays until the folder is tidied. True when removed.
bool MonografiaUsunClick(KVBaza& baza, CommandHost& host, int lista);

// "&Usuń  (Del)" of the monographs tab: the registrations of the selected
// rows after text 55 with their number; the files stay.
DeleteResult BitBtnUsunMonografieClick(KVBaza& baza, CommandHost& host);

// "Porządkuj folder monografii": the ".rvf" files of the folder named by a
// number that no monograph is registered for are deleted, after a question
// with their number. The number deleted (-1 when the user said no).
int Usu2Click(KVBaza& baza, CommandHost& host);

} // namespace orma::commands
