#pragma once

#include <QString>

namespace datafile {

// The names a data file gives the four user fields of a person ("UserAtr"
// with "Pole1" to "Pole4" on the root). A load hands them to its caller
// rather than setting them: the program's names change only when the caller
// opens the file as the program's file.
struct UserFieldNames
{
    bool present = false; // the root has "UserAtr"
    QString names[4];
};

} // namespace datafile
