#pragma once

#include <QString>

// One entry of the monograph registry: a record that has a monograph (a
// rich-text file named by the record's id in the monograph folder beside the
// data file). The database holds the entries in registration order; the data
// file stores them under "Monografie" (ID, DOTYCZY, PRIVATE, HASH).
struct TMonografia
{
    int ID = -1;      // the id of the record the monograph describes
    int Dotyczy = 0;  // its kind: 1 person, 2 union, 3 tree view, 4 family-history event, 5 place
    int Prywatne = 0; // 1 private, 0 public
    QString Tekst;    // not filled by anything; kept with the entry
    QString Hash;     // SHA-256 of the monograph file, lower-case hexadecimal
};
