#pragma once

#include <QString>

// Ormaweb's edition and folders, fixed at start. The edition follows the name
// the program was started by: "ORMAWEBMOBILE" in any letter case is the
// portable edition, which keeps its settings and its data file beside the
// program folder; every other name is the desktop edition. Every folder ends
// with "/"; the work folder is the exception the field shows (no "/" at its
// end unless it is the root).

// The program's own version and the window caption of an edition:
// "Ormaweb [v.u. 4.32.1.0]", "Ormaweb Mobile [v.u. 4.32.1.0]".
inline constexpr const char* WersjaOrmaweb = "4.32.1.0";
inline constexpr const char* EdycjaOrmawebPrzenosna = "ORMAWEBMOBILE";
QString TytulOrmaweb(bool przenosna);

// True for a program file named ORMAWEBMOBILE (any letter case, ".exe" or not).
bool CzyOrmawebPrzenosny(const QString& plikProgramu);

struct FolderyOrmaweb
{
    bool przenosna = false;
    QString plikProgramu;         // the running program's full path
    QString folderProgramu;       // its folder
    QString folderPrzenosny;      // the folder above the program folder (portable edition)
    QString folderKonfiguracji;   // Ormaweb.ini, kv8.ini and zestawy.xml
    QString folderMiniatur;       // the thumbnail cache
    QString folderRoboczy;        // the default work folder
    QString plikDanych;           // the portable edition's fixed data file, empty otherwise
    QString plikUstawienOrmadesk; // kv8.ini
    // Leftovers of a self-update of an older version, beside the program.
    QString plikAktualizacji; // <program>.update
    QString plikStary;        // <program>.old
};

// The folders of the edition the program file's name chooses. appData and
// documents are the user's folders (ending with "/"). The desktop edition
// always keeps its configuration in <application data>korvex/kv/, never
// beside the program.
FolderyOrmaweb UstalFolderyOrmaweb(const QString& plikProgramu, const QString& appData, const QString& documents);

// The data folder of the shared code for a work folder: the folder with one
// "/" at its end ("/" stays "/"; an empty folder stays empty).
QString FolderDanychOrmaweb(const QString& folderRoboczy);

// Deletes a program file left with the ".old" extension by a self-update of
// an older version. True when none is left.
bool UsunStaryProgram(const FolderyOrmaweb& foldery);

// Makes the thumbnail folder (and so the configuration folder) and the work
// folder with its "temp"; failures are ignored (the preparation reports a
// work folder that is missing).
void UtworzFolderyOrmaweb(const FolderyOrmaweb& foldery);
void UtworzFolderTemp(const QString& folderRoboczy);
