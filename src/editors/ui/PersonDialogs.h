#pragma once

#include <QString>

#include <functional>

#include "editors/PersonSubDialogs.h"
#include "model/IdLists.h"

class QWidget;
class TDaneOsoby;
class TMiejsce;

// Entry points of the person editor's sub-dialogs and of the events dialog,
// and the hooks through which those dialogs reach windows built elsewhere.
// Each window is made once (CreatePersonDialogs at start, or the first
// call) and kept for the run.

// Makes the picker, the events dialog and the three person sub-dialogs.
void CreatePersonDialogs(QWidget* parent);

// "Dane teleadresowe" on the record; true when it saved into it.
bool EdytujKontakt(QWidget* parent, TDaneOsoby& osoba, const QString& tytul, bool przegladarka);
// "Pozostałe dane" on the record; true when it saved into it.
bool EdytujDaneDodatkowe(QWidget* parent, TDaneOsoby& osoba, const QString& tytul, bool przegladarka);
// "Dokumentacja" on the record; true when it saved into it.
bool EdytujDokumentacje(QWidget* parent, TDaneOsoby& osoba, const QString& tytul, bool przegladarka);

// The person editor's buttons around them, with the editor's fields as it
// shows them (see PersonSubDialogs.h): `nowyPlace` asks the editor to
// rebuild its place lists.
bool KontaktZEdytora(QWidget* parent, TDaneOsoby& osoba, KontaktWEdytorze& edytor, const QString& tytul,
                     bool przegladarka, bool* nowyPlace);
bool DaneDodatkoweZEdytora(QWidget* parent, TDaneOsoby& osoba, DaneDodatkoweWEdytorze& edytor, const QString& tytul,
                           bool przegladarka);
void DokumentacjaZEdytora(QWidget* parent, TDaneOsoby& osoba, TDaneOsoby& kopiaEdytora, const QString& tytul,
                          bool przegladarka);

// The events of an owner: kind 1 person, 2 union, -1 family history; `ids`
// the owner's event ids, replaced by the dialog's list when it changed
// (the return value). `wybierz` is the event to select (-1 or 1: the first).
bool EdytujZdarzenia(QWidget* parent, int rodzaj, int idWlasciciela, IdList& ids, const QString& tytul, int wybierz,
                     bool przegladarka);

// Hooks set by the program for windows built elsewhere; while one is unset
// the control that needs it is disabled.
namespace PersonDialogHooks {
// The place editor on a place of no particular owner: true when it saved.
inline std::function<bool(QWidget* parent, TMiejsce& miejsce)> EdytujMiejsce;
// The plain-text editor of a documentation entry: true when accepted.
inline std::function<bool(QWidget* parent, const QString& tytul, QString& tekst)> EdytujTekst;
// The multimedia window of an event (owner kind 3): the ids and the default
// picture updated; true when it reports changes.
inline std::function<bool(QWidget* parent, const QString& tytul, int idZdarzenia, IdList& zdjecia, int& domyslne)>
    EdytujMultimedia;
// The picture viewer of an event's picture, shown without waiting: false
// when it cannot open the file (the system's viewer gets it then, when it
// is a picture or document).
inline std::function<bool(QWidget* parent, int idZdarzenia, int idZdjecia, const QString& plik, const QString& nazwa,
                          const QString& opis)>
    PokazZdjecie;
} // namespace PersonDialogHooks
