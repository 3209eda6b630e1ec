#pragma once

#include <QByteArray>
#include <QString>

// ANSEL (ANSI Z39.47, with the GEDCOM additions), the default character set
// of GEDCOM 5.5 files from older programs. Bytes below 80 hex are ASCII.
// Diacritics (E0 to FE hex) come before the letter they mark, while Unicode
// puts combining marks after it: they are moved behind the following
// character, and the text is then composed (NFC), so "E2 65" reads as "é".
// Bytes with no ANSEL character and 7F are dropped.
QString DecodeAnsel(const QByteArray& bytes);
