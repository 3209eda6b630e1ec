#pragma once

#include <QString>

#include "foundation/ProgramState.h"

// The edition the program runs as and the folders of that edition. Set once
// by the main window while it is constructed (TFormSlownikDrzew::UstawFoldery),
// or by Ormaweb's at its start, and read by every subsystem afterwards. Every
// folder ends with "/".

// Program version shown in captions and handed to the update check.
inline constexpr const char* WersjaProgramu = "4.32.1.0";

// Edition names by program file name (upper-cased, ".EXE" dropped).
inline constexpr const char* EdycjaPrzenosna = "RUDEZIRO";
inline constexpr const char* EdycjaPrzegladarka = "KVVIEW";

struct ProgramFolders
{
    QString ProgramFile;        // the running program's full path
    QString ProgramFolder;      // its folder
    QString PortableBase;       // <program folder>../ expanded (portable edition)
    QString MyDocuments;        // initial folder of the data-file dialogs
    QString CompanionFolder;    // <application data>/korvex/
    QString ConfigFolder;       // configuration folder
    QString WorkFolder;         // temporary files and outputs
    QString ParameterSetFolder; // folder of zestawy.xml
    QString ColumnSetFolder;    // saved column sets
    QString FilterFolder;       // person-filter presets
    QString ThumbnailFolder;    // thumbnail cache
    QString AnniversaryFolder;  // anniversary pages
    QString MultimediaFolder;   // default multimedia folder
    QString BackupFolder;       // backup copies of the data file
    QString DataFileFolder;     // folder of the open data file
    QString MonographFolder;    // <data folder><file name>_monografie/
    QString SettingsFile;       // kv8.ini
    // The program file with its extension changed (self-update leftovers).
    QString ProgramFileUpdate;
    QString ProgramFileOld;
    QString ProgramFileDelete;

    // The example folder the start-choice dialog offers to create: <My
    // Documents>genealogia/.
    QString ExampleFolder() const { return MyDocuments + QStringLiteral("genealogia/"); }
};

// The folders in force (program-wide, user-interface thread only).
ProgramFolders& Foldery();

// Creates the folder with all missing levels; failures are ignored (a
// folder that cannot be made shows up later where it is used).
void UtworzFolder(const QString& folder);

// Path with its extension replaced ("a/b.kv8", ".kv" → "a/b.kv"); a path
// without an extension gets it appended.
QString ZmienRozszerzenie(const QString& path, const QString& ext);
