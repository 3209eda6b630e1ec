#pragma once

// The main window's tool launchers that are more than opening a window: the
// blank genealogical sheets, the general comments, the family-history event
// list, the family chronicle's saved-data check and the two recomputations
// of derived person data.

#include <QString>

class CommandHost;
class KVBaza;

namespace orma::commands {

// The blank sheet of an "Arkusze genealogiczne" item: tags 10, 20, 30 the
// PDF and 11, 21, 31 the .doc of the person (1), union (2) or grave card (3)
// sheet, in the interface language ("PL" or "EN"): program folder +
// "korvex/korvex_" + number + "_" + language + extension. Empty for any
// other tag.
QString PlikArkusza(int tag, const QString& folderProgramu, const QString& kodJezyka);
// Hands the sheet to the desktop's opener (a missing file is the opener's
// business: nothing more is done).
void ArkuszeGenealogiczne(CommandHost& host, int tag, const QString& folderProgramu, const QString& kodJezyka);

// "Komentarze ...": the general comments on a copy; a change replaces the
// database's list and marks the database modified (not the desktop page).
// True when something changed.
bool Komentarze1Click(KVBaza& baza, CommandHost& host);

// "Lista zdarzeń": the family-history events on a copy of their ids; a
// change is copied back and marks the database modified. With the places
// tab active and its index out of date, the index is rebuilt and the list
// refreshed on its current place.
bool Listazdarze1Click(KVBaza& baza, CommandHost& host);

// "Wylicz dane dynamiczne ...": every person's derived texts, then every
// union's derived data, rebuilt; every list refreshed.
void Wyliczdanedynamiczne(KVBaza& baza, CommandHost& host);
// "Wylicz liczbę przodków i potomków ...": both numbers counted anew for
// every person; every list refreshed.
void WyliczLiczbePrzodkowIPotomkow(KVBaza& baza, CommandHost& host);

// "Kronika rodzinna ...": outside the viewer edition the data are saved
// first (text 605, Tak runs "Zapisz"); unsaved changes left stop it. Then
// the chronicle window, the display profile again and the caption. The
// unsaved-changes flag is left as the chronicle window left it. False when
// it stopped before the window.
bool Kronikarodzinna1Click(KVBaza& baza, CommandHost& host);

} // namespace orma::commands
