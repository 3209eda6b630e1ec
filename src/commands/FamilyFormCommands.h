#pragma once

// The main window's launchers of the family form and of its printouts, and
// the follow-up requests the person editor leaves when it closes.

class CommandHost;
class KVBaza;

namespace orma::commands {

// Who asked for the family form on the persons tab: the tab's button or the
// list popup's "Otwórz" (the selected person), "Pusty formularz" (an empty
// form whatever is selected), the desktop popup's "Otwórz" (the desktop
// person) or its "Pusty formularz".
enum class NadawcaFormularza { Lista, PustyFormularz, Pulpit, PulpitPusty };

// The form around the person (none: empty), modal, the derived data
// recomputed; the lists (or, from the desktop, the desktop page) refreshed;
// then the person editor's follow-up.
void BitBtnWidokRodznyOsobyClick(KVBaza& baza, CommandHost& host, NadawcaFormularza nadawca, int idOsobyPulpitu = -1);
// The unions tab's "&Formularz": the form around the selected union's
// husband (or wife) with that union; empty without a selected row; nothing
// shown for a union without spouses or one that is gone. The lists are
// refreshed in every case.
void BitBtnWidokRodznyZwiazkuClick(KVBaza& baza, CommandHost& host);
// "Otwórz" of the list popup: as the tab's button on the persons and the
// unions tab, nothing elsewhere.
void Formularz1Click(KVBaza& baza, CommandHost& host, int lista);
// The print items: the person (child layout) or the union (union layout)
// of the item's tag (-1 nothing), with the family form's two check boxes.
void WydrukFormularzRodzinnyUkladDzieckaClick(CommandHost& host, int tag);
void WydrukFormularzRodzinnyUkladZwiazkuClick(CommandHost& host, int tag);

// Carries out the person editor's closing requests until none is left:
// 0 the family form of the person it named, 1 the tree kind chosen from its
// tree button. True when the request found at the start was 0, or 1 with a
// kind chosen.
bool OtworzFormularzRodzinny(KVBaza& baza, CommandHost& host);

} // namespace orma::commands
