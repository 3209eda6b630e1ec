#pragma once

#include <QImage>
#include <QString>

#include <functional>

class KVBaza;
class ZG_Zdjecie;

// Cutting one person's picture out of a group photo: the marker's box
// becomes a new photo of the marker's person ("Zdjęcie profilowe", public),
// the person's default picture when the person has none.

// The marker's box cut out of the picture, framed by a grey and a light
// inner line. A box of unset size is cut as 16 x 16; the parts outside the
// picture stay transparent.
QImage WytnijKadrZnacznika(const QImage& obraz, int x, int y, int w, int h);

// The item editor on the new record: true when the user saved it;
// `domyslne` comes in as whether it is the person's default picture and goes
// out as the user's choice.
using EdytorNowegoZdjecia = std::function<bool(int idZdjecia, bool& domyslne)>;

// Asks (Yes, No, Cancel) and, on Yes, cuts the marker out of the picture,
// writes it to the picture clipboard, brings it into the multimedia folder
// under the person's name and adds the record. Gives the new record's id, or
// -1 when nothing was created: no such marker, no person on it (a message),
// no usable multimedia folder (a message), an answer other than Yes, or a
// file that could not be written or copied (a message).
int UtworzZdjecieOsoby(KVBaza& baza, const ZG_Zdjecie& zdjecie, int idZnacznika, const QImage& obraz,
                       const EdytorNowegoZdjecia& edytor);
