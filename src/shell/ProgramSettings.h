#pragma once

#include <QString>

// The store rules of the program settings dialog that do more than copy a
// value: what the user typed is turned into the setting kept.

// Group size of the person and union lists: ticked → the number typed, raised
// to 10 (a text that is no number counts as 100); not ticked → -1.
int LiczbaGrupyZPola(bool zaznaczone, const QString& tekst);
// Report picture resolution in percent: a whole number kept within 100..600;
// anything else is 100.
int RozdzielczoscZPola(const QString& tekst);
// The temporary-files folder as kept: with one trailing "/" and no doubled
// separators. Empty stays empty.
QString FolderTymczasowyZPola(const QString& tekst);
