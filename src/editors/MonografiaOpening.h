#pragma once

#include <QString>

class KVBaza;

// What a monograph opening of the rich-text editor does around the window.

// The object id of a monograph file name: the name without its last four
// characters (".rvf") read as a whole number; -1 when it is not one.
int MonografiaObjectId(const QString& fileName);

// After the editor closed: a registered monograph takes the check box's
// private flag; otherwise one that was saved is registered with the object's
// kind (1 person, 2 union, 3 tree view, 4 history event, 5 place); a new one
// never saved is not. Then the registered monograph's hash becomes the
// SHA-256 of its file (the old hash stays when the file cannot be read).
void PoZamknieciuMonografii(KVBaza& baza, int idObiektu, int rodzaj, bool prywatna, bool zapisano,
                            const QString& sciezkaPliku);
