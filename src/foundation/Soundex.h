#pragma once

#include <QString>

// The American Soundex code of a text: the first character (a basic Latin
// lower-case letter in capitals, anything else as it is) followed by digits,
// exactly `length` characters long; empty for an empty text. H and W let the
// same digit through once; vowels, Y, digits, blanks, punctuation and every
// letter outside the basic Latin alphabet separate equal digits. The person
// field "Soundex", the identifier fill and the calculator all use it.
QString Soundex(const QString& text, int length = 4);
