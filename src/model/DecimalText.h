#pragma once

#include <QString>

// Decimal numbers in stored view texts (the title-page width and the offsets
// and sizes of the title-page items), written in the user's number format.

// The number with exactly that many decimals, rounded half away from zero,
// with the user's decimal separator and no digit grouping: a grouped text
// ("1 234,50") could not be read back by the readers below.
QString FormatDecimalText(double value, int decimals);

// Trimmed text as a decimal number tolerant of either separator: first with
// the user's decimal separator, then with every "." made ",", then with every
// "," made "."; the default for a blank text or when all three fail.
double ParseFloatText(const QString& text, double def);
