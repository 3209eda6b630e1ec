#pragma once

// Commands that change one field of many records at once: the user
// identifier and status fills, adding records to families and emptying the
// family field. Each returns how many records it changed; only a change
// sets the unsaved-changes flag.

#include <QList>
#include <QString>

class CommandHost;
class KVBaza;

namespace orma::commands {

// The persons' identifier of every person in list order by the menu item's
// tag: 1 "Pole1", 2 Soundex of the surname, 3 Soundex of the surname and the
// first given name written together, 4 the id, 5 the number in list order
// (1, 2, ...); another tag changes nothing.
int WypelnijIdentyfikatorOsob(KVBaza& baza, int tag);
// The unions' identifier: tag 2 the number in list order, any other the id.
int WypelnijIdentyfikatorZwiazkow(KVBaza& baza, int tag);
// The persons' status (all, or the visible ones) with their marital state.
int WypelnijStatus(KVBaza& baza, bool wszystkie);
// Adds the family names (";" between them) to the family field of the
// records of the list (2 persons, 3 tree views, 4 unions, 5 group photos,
// 7 grave cards) that the ids name; unknown ids are skipped.
int DodajDoRodziny(KVBaza& baza, int lista, const QList<int>& ids, const QString& rodziny);
// Empties the family field of the visible persons (lista 2) or unions (4).
int UsunZawartoscRodziny(KVBaza& baza, int lista);

// The menu commands: the change, the flag only after a change, the caption
// and the lists.
int PolecenieIdentyfikatorOsob(KVBaza& baza, CommandHost& host, int tag);
int PolecenieIdentyfikatorZwiazkow(KVBaza& baza, CommandHost& host, int tag);
int PolecenieStatus(KVBaza& baza, CommandHost& host, bool wszystkie);
// Every visible record of the list (wszystkie) or its selected rows, the
// picker, the change and the message of how many records changed (text 632
// for unions, else 631). -1 when the picker was cancelled or gave nothing.
int PolecenieDodajDoRodziny(KVBaza& baza, CommandHost& host, int lista, bool wszystkie);
// After the question (text 248), the family field of the visible persons or
// unions emptied; -1 after NIE.
int PolecenieUsunZawartoscRodziny(KVBaza& baza, CommandHost& host, int lista);

} // namespace orma::commands
