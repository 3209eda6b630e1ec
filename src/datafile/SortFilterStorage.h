#pragma once

#include <QList>
#include <QString>

class IniFile;
class KVBaza;
class KVFiltr;
class KVSortSettings;
class Registry;

// Where the sort orders of the eight record lists live between runs, and how
// a person filter is kept as a section of an INI file (the filter presets of
// the list tools).
//
// Sort settings: the desktop and viewer editions keep them in the registry,
// one key per list under its storage name (SortOsoby, SortZdjecia, ...) with
// the values Kol1, Kol2, Kol3, Kol1K, Kol2K, Kol3K; the portable edition keeps
// the same six keys in the section [Ogolne] of one file per list, named by the
// storage name, in the configuration folder's "Sort/".

// Reads one list's order from the registry key (a path below the program's
// key) when a registry is given, else from the file at the path. Columns
// become -1 first (the directions keep their values); a missing value leaves
// what is there (the registry stops at the first missing or broken value).
// The list is active when column 1 is not -1.
void LoadSortSettings(KVSortSettings& s, Registry* registry, const QString& path);
// Writes one list's six values to the registry key or the file.
void SaveSortSettings(const KVSortSettings& s, Registry* registry, const QString& path);

// Reads the eight orders of the database at program start (the portable
// edition also sets the database's sort folder) and gives each list without a
// stored order its default: persons by surname ascending, then first name and
// birth date descending; unions by husband, then wife descending; the other
// lists by their name.
void LoadSortSettings(KVBaza& baza);
// Writes the eight orders of the database whose orders LoadSortSettings read
// (the program's database, at its end); any other database object (the copies
// loaded for exports) writes nothing, so it can never change the stored orders.
// Meant to be the database's SaveSortSettings hook.
void SaveSortSettings(const KVBaza& baza);

// The program's orders at start: LoadSortSettings for the program's database,
// and SaveSortSettings installed as the hook by which the database's end
// writes them back. The program's database is a static object that ends only
// after the settings store may be gone, so the main window, whose end is the
// program's end, calls SaveSortSettings itself; the hook then writes nothing
// more.
void LoadProgramSortSettings(KVBaza& baza);

// Exchanges the filter with the section: with read the filter is reset first
// (its name kept), takes the section name as its identifier and reads every
// key with its reset value as the default; otherwise every key is written.
// The caller writes the INI file to disk.
void ReadWriteFiltrIni(KVFiltr& filtr, bool read, IniFile& ini, const QString& section);

// ---- filter presets --------------------------------------------------------------------------
// One preset file per record kind in the filter folder: 1 persons "f_osoby.ini",
// 2 unions "f_zwiazki.ini", 3 multimedia "f_multimedia.ini"; each preset is
// one section named by its identifier, its displayed name the key Name.

// The file name of the kind's presets; empty for any other kind.
QString FiltrPresetFileName(int rodzaj);

struct FiltrPreset
{
    QString sekcja; // the identifier
    QString nazwa;  // Name; empty when missing
};
// Every preset of the file, in file order.
QList<FiltrPreset> ReadFiltrPresets(const IniFile& ini);
