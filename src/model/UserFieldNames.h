#pragma once

#include <QString>

// The names a data file gives the four user fields of a person ("UserAtr"
// with "Pole1" to "Pole4" on the root). A load hands them to its caller and
// keeps them with the database it read, rather than setting the program's:
// the program's names change only when the caller opens the file as the
// program's file, and a copy written from a database read from a file keeps
// that file's names.
struct UserFieldNames
{
    bool present = false; // the root has "UserAtr"
    QString names[4];
};
