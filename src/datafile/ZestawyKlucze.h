#pragma once

#include <QString>

#include "model/FieldLists.h"

class ZestawParametrow;

// The vocabulary of the parameter-set file: every stored value of a
// parameter set has a key (the element name in the file) and a numeric key
// id. Writer and reader walk the key catalogue in its order; the value of a
// key goes through its text form.
//
// Value forms: texts as they are; whole numbers and colours in decimal;
// switches "1"/"0", and any whole number other than 0 reads as on. A text
// that is not a whole number leaves the value as it was, except for the keys
// with a fixed fallback (the description-line attributes, the picture
// settings, the numbering kinds) and for three colours and one switch that
// follow another key when they cannot be read.

// Fills the catalogue with the key names in file order, each with its key id;
// emptied first when the flag is set. The keys "PokazZdjecia" (6),
// "PolozenieZdjecia" (13) and "ProcWyp" (50) are listed but hold no value.
void KatalogKluczyZestawu(AttributeCatalog& lista, bool wyczysc);

// The text of one key of the set; empty for an id without a value.
QString KluczZestawuTekst(const ZestawParametrow& zestaw, int idKlucza);

// Sets one key of the set from its text and returns the text. The older
// forms convert here: line widths 3 and 5 ("GruboscDzieci", "GruboscPrzodki")
// become 2 and 4, and "TylkoRok" read as on makes union dates years only.
// An id without a value changes nothing.
QString UstawKluczZestawu(ZestawParametrow& zestaw, int idKlucza, const QString& tekst);
