#pragma once

#include <QString>

#include "foundation/KVData.h"

// GEDCOM date phrases in the program's plain date text, the form
// KVData::FromPlainText reads: an optional qualifier word ("około", "przed",
// "po", "od", "do"), then "dd-MM-yyyy", "MM-yyyy" or "yyyy", or two such
// dates joined by " - " for FROM ... TO and BET ... AND. Letter case plays no
// part. A phrase that is not understood (a dual year, INT, a calendar
// escape, a date with dots, a Polish month name) passes through and later
// gives no date; four characters that are no number give an empty text.
QString KonwertujDateGedcom(const QString& phrase);

// The date of a GEDCOM date phrase (through KonwertujDateGedcom).
KVData GedcomDateToKVData(const QString& phrase);
