#pragma once

#include <QString>

#include <functional>

class QWidget;
class TKartaGrobu;
class TMiejsce;

// The callers' protocols of the place editor, as plain functions any window
// can call.

// The editor on a place outside any list (index -1, no list callback); true
// when the user saved or changed its multimedia.
bool EdytujMiejsceOkno(QWidget* parent, TMiejsce& miejsce);
// A place box of another editor: the place named exactly as the text or a
// new one made from it; on a save the text becomes the place's name and a
// new place is added once. True when saved.
bool EdytujMiejscePolaOkno(QWidget* parent, QString& tekst);
// A new place from the Places tab: added when saved. Its id, or -1.
int DodajMiejsceOkno(QWidget* parent);
// A place of the Places tab: its row among the visible places and the list's
// callback after a move. True when saved (the place index is then rebuilt).
bool EdytujMiejsceZListy(QWidget* parent, int idMiejsca, int wiersz,
                         const std::function<void(int rodzaj, int id)>& powiadom);
// A place by its id alone (the preview pane's link); true when saved (the
// place index is then rebuilt).
bool EdytujMiejsceId(QWidget* parent, int idMiejsca);

// The grave-card editor on a card of the database outside any list; true
// when saved or its picture or multimedia changed.
bool EdytujKarteGrobuOkno(QWidget* parent, TKartaGrobu& karta);
// A new card from the Grave cards tab: appended before the editor opens and
// deleted again unless saved. Its id, or -1.
int DodajKarteGrobuOkno(QWidget* parent);
// A card of the Grave cards tab with its row and the list's callback; true
// when saved.
bool EdytujKarteGrobuZListy(QWidget* parent, int idKarty, int wiersz,
                            const std::function<void(int rodzaj, int id)>& powiadom);

// Makes the windows once and sets the place hooks of the person and union
// editors, the events dialog and the ceremony form.
void InstallPlaceWindows();
