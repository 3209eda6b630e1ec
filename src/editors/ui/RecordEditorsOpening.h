#pragma once

#include <QString>

#include <functional>

#include "editors/PersonEditorHooks.h"
#include "model/IdLists.h"
#include "model/KVCommentList.h"

class QWidget;

// The callers' protocols of the record editors, as plain functions any
// window can call. The owner kind is 1 for a person, 2 for a union.

// A new source in the source editor; when saved it gets the next id and is
// appended. Its id, or -1 when nothing was added.
int DodajZrodlo(QWidget* parent);
// A source edited from the main window's list: its row among the visible
// sources and the list's callback after a move. True when saved.
bool EdytujZrodlo(QWidget* parent, int idZrodla, int wiersz, const std::function<void(int rodzaj, int id)>& powiadom);
// A citation of the Sources tab; a changed source moves it between the
// sources' lists. True when saved.
bool EdycjaOdwolania(QWidget* parent, int idOdwolania);
// The citation list of an owner over a copy of its ids; true when the list
// changed (the ids then hold it).
bool EdytujOdwolania(int rodzaj, int idObiektu, const QString& tytul, IdList& odwolania);
// The comment list over a copy of the comments; true when changed.
bool EdytujKomentarze(KVCommentList& komentarze, const QString& tytul);
// The task list of all tasks (kind 0) or of one person or union.
void PokazZadania(int rodzaj, int idObiektu);
// The ceremony dialog; true on OK with the values changed in place.
bool EdytujCeremonie(CeremoniaChrztu& ceremonia);
// The plain-text editor; true when applied, the text then edited.
bool EdytujTekstDlugi(QString& tekst, const QString& tytul);
// The file-properties dialog ("") or the family list ("Lista").
void PokazWlasciwosciPliku(QWidget* parent, const QString& tryb);

// Makes the windows once and sets the hooks of the person editor, the
// person sub-dialogs, the family picker and the main window (made before).
void InstallRecordEditorWindows();
