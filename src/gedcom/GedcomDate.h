#pragma once

#include <QString>

#include "foundation/KVData.h"

// GEDCOM date phrases in the program's plain date text, the form
// KVData::FromPlainText reads: an optional qualifier word ("około", "przed",
// "po", "od", "do"), then "dd-MM-yyyy", "MM-yyyy" or "yyyy", or two such
// dates joined by " - " for FROM ... TO and BET ... AND. Letter case plays no
// part, runs of blanks count as one, and a year may have one to four digits
// ("742", "0742"; the plain text fills it to four). A dual year ("1637/38",
// "1637/1638") names one day: its later, new-style year is read, in every
// form. A phrase that is not understood (INT, a calendar escape, a date with
// dots, a Polish month name) passes through and later gives no date; four
// characters that are no number, and a phrase with an era before Christ
// ("44 B.C."), give an empty text.
QString KonwertujDateGedcom(const QString& phrase);

// The date of a GEDCOM date phrase: the one conversion of the import, used
// alike for the dates of persons, unions, events and citations. It follows
// the rules of KonwertujDateGedcom and gives the date that its text reads as,
// but goes from the phrase to the date directly, so no interface word stands
// in between. A date whose first part cannot be read is no date at all (a
// range end alone is dropped too).
//
// `whole`, when given, is set to false when the phrase holds something the
// date does not carry: a non-blank phrase that gives no date, a range whose
// end cannot be read, a word before the date that the plain text passes
// over ("ca. 1900" gives the year 1900 alone), or a dual year (of which the
// later year is read).
KVData GedcomDateToKVData(const QString& phrase, bool* whole = nullptr);
