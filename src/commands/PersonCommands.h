#pragma once

// The commands of the persons and unions tabs: adding, editing, copying and
// deleting persons and unions, a person's unions and parents, the spouses'
// unions and data, swapping husband and wife. Each works on the database and
// reaches the editors and the lists through the host; none does anything
// without a selected record that exists.

#include <optional>

#include "commands/RecordDeletion.h"

class CommandHost;
class KVBaza;

namespace orma::commands {

// "&Dodaj   (Ins)": a new person through the person editor, added when
// saved (a cancelled one leaves the database as it was), then the offer to
// add a spouse. The new person's id, or -1.
int BitBtnNowaOsobaClick(KVBaza& baza, CommandHost& host);
// "&Edytuj", a double click or Enter on the persons list; osobaPulpitu: the
// desktop page's person when called from the desktop.
void BitBtnEdytujDaneOsobyClick(KVBaza& baza, CommandHost& host, std::optional<int> osobaPulpitu = std::nullopt);
// "&Związki": the person's unions window (the selected person for -1).
void edytujDane(KVBaza& baza, CommandHost& host, int idOsoby = -1);
// "&Rodzice": the union in which the selected person is a child.
void BitBtnRodziceOsobyClick(KVBaza& baza, CommandHost& host);
// "&Kopia": asks text 57, adds a copy of the selected person at once and
// opens it; the copy's id, or -1.
int BitBtnKopiaDanychClick(KVBaza& baza, CommandHost& host);
// "&Usuń  (Del)": the selected persons after text 56 with their number;
// from the desktop (osobaPulpitu) that person alone after text 1450.
DeleteResult BitBtnUsunOsobeClick(KVBaza& baza, CommandHost& host, std::optional<int> osobaPulpitu = std::nullopt);
// The persons list after a person was edited: re-sorted when marker numbers
// changed and the list is sorted by them, else repainted.
void OdswiezPoEdycjiOsoby(KVBaza& baza, CommandHost& host);
void PrzerysujListeZwiazkow(CommandHost& host);

// "&Edytuj", a double click or Enter on the unions list.
void BitBtnEdytujDaneZwiazkuClick(KVBaza& baza, CommandHost& host);
// "Związki &męża" / "&Związki żony".
void BitBtnZwiazkiMezaClick(KVBaza& baza, CommandHost& host);
void BitBtnZwiazkiZonyClick(KVBaza& baza, CommandHost& host);
// "Dane męża" / "Dane żony".
void DaneMeza(KVBaza& baza, CommandHost& host);
void DaneZony(KVBaza& baza, CommandHost& host);
// "&Usuń  (Del)" of the unions tab: text 279 with the number.
DeleteResult BitBtnUsunZwiazekClick(KVBaza& baza, CommandHost& host);
// "Zamień miejscami   [Maż <--> Żona]": false when no union was swapped.
bool Zamieosobymiejscami1Click(KVBaza& baza, CommandHost& host);

} // namespace orma::commands
