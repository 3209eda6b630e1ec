#pragma once

#include <QString>

#include "model/KV_OpisOsoby.h"

class KVBaza;
class TMiejsceOdw;
class TRodzina;
class TWidok;
class TZdarzenie;

// Small services over the records of a database that editors, main-window
// commands and reports call: family names of records, the marital status of
// persons, the wife's surname suggestion, the texts of place uses and event
// owners, and the previous visible tree view. The citation field texts are
// GetOdwolanieFieldText / ReplaceOdwolanieFieldText (model/TZrodloOdwolanie.h).

// ---- family names of records ("Grupa", "GRUPA", "Rodzina": names joined by ";") --

// Adds the names (one, or several joined by ";") that the field lacks,
// letter case ignored, and returns the new field. Every call that changes a
// field counts one in the database's group-assignment counter (an empty
// field always counts). With reset the counter becomes 0 and "" is returned.
QString AddRodzinaToList(KVBaza& baza, const QString& rodziny, const QString& nazwy, bool reset);
// Removes the first occurrence of the name (letter case ignored), counting
// one change when found; the result is trimmed. With reset as above.
QString RemoveRodzinaFromList(KVBaza& baza, const QString& rodziny, const QString& nazwa, bool reset);

// ---- persons and unions ---------------------------------------------------------

// Fills the status field ("Obecnystatus") of every person (with all off,
// only of those the person filter shows) with the marital status derived
// from death, the unions and the partner: "zmarła", "panna",
// "rozwiedziony", "wdowa (zw. 2)", ... or "?" when it cannot be told.
void FillStanCywilny(KVBaza& baza, bool wszystkie);

// Offers the wife the feminine form of the husband's surname: asks (when
// asked to) and sets her surname and update stamp on Yes. Nothing happens
// for a union without both spouses, or when the form is empty or already
// hers. The database is not marked modified here.
void SuggestNazwiskoZony(KVBaza& baza, TRodzina& zwiazek, bool pytaj);

// ---- texts of places and events -------------------------------------------------

// The record that names a place in one line: the person, the couple, or the
// event's owner and name. Mode 2 gives only the class ("1" persons, "2"
// unions, "3" events) even for a missing record.
QString GetMiejsceOdwText(const KVBaza& baza, const TMiejsceOdw& odw, const KV_OpisOsoby& opis, int tryb);
// The owner of the event and its name: "<couple> - <name>", "<person> -
// <name>" or "Historia rodziny - <name>"; "" for a missing event or owner.
// Names use the display-scope person format (OpisOsobyRaportu).
QString GetZdarzenieDotyczyText(const KVBaza& baza, const TZdarzenie* zdarzenie);
// The same with the names in the given format.
QString GetZdarzenieDotyczyText(const KVBaza& baza, const TZdarzenie* zdarzenie, const KV_OpisOsoby& opis);

// ---- tree views -------------------------------------------------------------------

// The id of the last visible view before the given one in list order; -1
// when none, or when the view is not in the list.
int FindPrevVisibleWidok(const KVBaza& baza, const TWidok* widok);
