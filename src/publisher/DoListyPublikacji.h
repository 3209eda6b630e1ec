#pragma once

#include <QString>

#include "foundation/UstawieniaUslug.h"
#include "publisher/PrzygotowaniePublikacji.h"

class GrupyDrzew;
class KVBaza;
struct OpcjePublikacji;

// What "Dalej  >>" hands to the publication file list window once the
// preparation ended well: the folders, the prepared files and monographs,
// the scaling of the pictures, the loaded and filtered database and the tree
// groups. The pointers live while the list window is shown.
struct DoListyPublikacji
{
    QString folderRoboczy;               // the work folder, ending with "/"
    QString folderKonfiguracji;          // ending with "/"
    QString plikUstawien;                // Ormaweb.ini: the remembered portal account
    UstawieniaUslug uslugi;              // kv8.ini's [Services]: the portal's host and the time-out
    PrzekazaniePublikacji przygotowanie; // folders of multimedia and monographs, monographs, scaling, files
    KVBaza* baza = nullptr;
    const GrupyDrzew* grupy = nullptr;
    const OpcjePublikacji* opcje = nullptr;
};
