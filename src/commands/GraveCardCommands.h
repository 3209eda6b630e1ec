#pragma once

// The commands of the grave-cards tab: adding, editing and deleting cards
// and opening a person of a card.

#include "commands/RecordDeletion.h"

class CommandHost;
class KVBaza;

namespace orma::commands {

// "&Dodaj  (Ins)": a new card in the grave-card editor; saved, the list
// selects it. A cancelled card leaves the database's change flags as they
// were before. The new card's id, or -1.
int BitBtnKGDodajClick(KVBaza& baza, CommandHost& host);

// "&Edytuj", a double click or Enter: the selected card in the editor; when
// it saved, the list selects the card the editor showed last. True when saved.
bool BitBtnKGEdytujClick(KVBaza& baza, CommandHost& host);

// "&Usuń  (Del)": the selected cards after text 55 with their number; the
// persons stay and lose their link to the card.
DeleteResult BitBtnKGUsunClick(KVBaza& baza, CommandHost& host);

// A double click on the card's persons: that person in the person editor,
// then the list again for the card.
void ListViewKGDotyczyDblClick(KVBaza& baza, CommandHost& host);

} // namespace orma::commands
