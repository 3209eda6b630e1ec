#pragma once

// The group-photo window's commands on its copy of the photo, without the
// window: the persons list's rows, deleting a marker and what is selected
// next, the label-line directions, the display options' stored text, the
// marker numbers written into the persons, the family assignment, the
// properties taken back, and turning the picture. Questions and messages go
// through the message layer.

#include <QList>
#include <QString>

#include "foundation/KVData.h"
#include "model/ZG_Zdjecie.h"

class KVBaza;

namespace orma::media {

// One row of the window's persons list.
struct MarkerRow
{
    int idZnacznika = -1;
    QString numer; // Kod
    QString dane;  // the person's one-line text, "-" without one
    QString tytul;
    QString opis;
    QString zdjecie; // "+" when the person has a default picture
};

// The rows in marker order (renumbering first).
QList<MarkerRow> MarkerRows(const KVBaza& baza, ZG_Zdjecie& zdjecie);
// The one-line text of a marker's person, "-" when it has none.
QString MarkerPersonText(const KVBaza& baza, int idOsoby);

// Removes the marker at the list position and gives the id of the marker
// to select next: the one after it, the new last when it was the last, none
// (-1) when none is left. -2 when there was nothing to remove.
int DeleteMarkerAt(ZG_Zdjecie& zdjecie, int position);

// "Wszystkie w górę" (1), "Wszystkie w dół" (2) or "Automatycznie w górę lub
// dół" (10: down when the box ends below half the picture's height). The
// side of the last marker (the next new marker's), or `defaultSide` without
// markers.
int SetAllSides(ZG_Zdjecie& zdjecie, int tag, int defaultSide);

// The display options' stored text: one of at least ten "0"/"1", otherwise
// the default "1100000000" (frames and lines on).
QString DisplayModeText(const QString& stored);
// Character 1 to 4 of the text as a check box state.
bool DisplayModeFlag(const QString& text, int index);
QString WithDisplayModeFlag(const QString& text, int index, bool on);

// Writes the markers' ids into field 480 of their persons (every other
// person gets -1); a person marked twice is named once per further marker
// and the last marker wins. True when a person was numbered.
bool WriteMarkerNumbers(KVBaza& baza, const ZG_Zdjecie& zdjecie);

// Adds the family names (";"-separated) to every marked person that lacks
// them, shows how many persons changed and marks the data changed only
// when some did. Returns that count.
int AssignFamily(KVBaza& baza, const ZG_Zdjecie& zdjecie, const QString& nazwy);

// The properties dialog's values.
struct PhotoProperties
{
    QString nazwa;
    QString opis;
    QString plik;
    bool prywatne = false;   // on filling: the photo is not public
    int prywatneWartosc = 0; // after "Zapisz": 1 private, 10 public
    QString rodzina;
    QString kategoria;
    int szerokoscEksport = ZG_Zdjecie::DomyslnaSzerokoscEksport;
    KVData data;
    int kolorLinii = ZG_Zdjecie::DomyslnyKolorLinii;
};
// The dialog's filling from a photo.
PhotoProperties PropertiesOf(const ZG_Zdjecie& zdjecie);

// The window's take-back after the dialog returned OK: a new picture file
// is brought into the multimedia folder (the chosen path kept when that
// gives none) and measured (0 x 0 when unreadable), the hash made again
// (the old one kept when the file cannot be read). True when the picture
// file changed, so the window loads and fits it again.
bool ApplyProperties(ZG_Zdjecie& zdjecie, const PhotoProperties& p);

// Turns the photo's picture by 90 degrees (tag 1 right, 2 left): refused
// with a message for a photo with markers; the file keeps its own format
// and is only rewritten inside the multimedia folder, through a temporary
// file. True when the file was rewritten (the new size is stored).
bool TurnGroupPhoto(ZG_Zdjecie& zdjecie, int tag);

} // namespace orma::media
