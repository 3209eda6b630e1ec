#pragma once

#include <QString>

#include <functional>

#include "media/MediaOwners.h"
#include "media/ui/TFormZdjecia.h"

class QWidget;
struct EditorsServices;
struct MainWindowServices;

// The multimedia windows for the rest of the program: made once for the
// run, and reached by the record editors, the family form, the main
// window's links and keys through the services and hooks filled here.

// Makes the attachments window (with the group-photo editor when its
// windows were made before), the item editor, the relink window and the
// scanner window (owned by `owner`) and sets the person and union editors'
// and the events dialog's hooks that open them or the picture viewer (the
// other editors' windows take theirs from UslugiMultimediowEdytorow).
void InstallMediaWindows(QWidget* owner);

// The attachments window on an owner, with what becomes of its changes: an
// owner in the database takes them at once (the editors write the returned
// list into the record); a record still being made (not yet in the
// database) settles them when its editor has closed: stored, the changes
// stand; thrown away, the items made go and those taken off stay. False
// when nothing changed (the caller keeps its lists).
bool EdytujMultimediaWlasciciela(QWidget* parent, const TFormZdjecia::Otwarcie& otwarcie, TFormZdjecia::Wynik& wynik);

// Settles the changes of a record still being made, as its editor's close
// does: the record in the database keeps them, else they are undone.
void RozstrzygnijZmiany(int rodzaj, int idObiektu);
// The changes of records still being made that wait for their editor.
int OczekujaceZmiany();
// The items taken off their owners' lists, in the attachments window or in
// changes waiting for their editor, that are still in the database: the
// main window's count leaves them out, as the window's list does.
int MultimediaZdjeteZList();
// The editors' windows' share of this library, before the first of them is
// made: the multimedia window on a place, grave card or source, the grave
// card's picture file and viewer, the citation editor's scanner and the
// family form's picture viewer.
void UslugiMultimediowEdytorow(EditorsServices& uslugi);
// The main window's share of this library, before it is made: its
// multimedia count leaves out the items taken off (MultimediaZdjeteZList);
// its multimedia and picture viewers open over the window `oknoGlowne`
// gives when they run.
void UslugiMultimediowOknaGlownego(MainWindowServices& uslugi, std::function<QWidget*()> oknoGlowne);

// The viewer on a multimedia item of the database with its owner's
// pictures as the strip; the system for what it cannot show. False when
// nothing was shown (no item, an empty path, a missing file reported).
bool PokazMultimedium(QWidget* parent, int idZdjecia);
// The viewer on a plain file (no record); the system for what it cannot show.
bool PokazPlikZdjecia(QWidget* parent, const QString& plik);
// The viewer on a group photo's resolved file: the one picture, no markers,
// the photo's name and description and its date and category; the system
// for what it cannot show.
bool PokazZdjecieGrupowe(QWidget* parent, int idZdjecia, const QString& sciezka, const QString& tytul,
                         const QString& opis);

// The main window's multimedia list: the item editor on the item of the
// row, walking with `refresh` (the list's refresh) unless it is empty; true
// when it saved.
bool EdytujMultimediumZListy(int idZdjecia, int wiersz, const std::function<void(int lista, int id)>& refresh);
// The relink window in its relink mode; true when it changed records.
bool AktualizujLaczaOkno();
// The portable edition's import from the desktop edition's data file last
// used; true when it changed the data.
bool ImportWersjiStacjonarnejOkno();
