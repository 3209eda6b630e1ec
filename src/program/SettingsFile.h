#pragma once

#include <QString>

#include "foundation/UstawieniaUslug.h"
#include "program/ReminderSettings.h"

struct FileWriteFailure;
class IniFile;
class KV_ColumnsSettings;
class SecretStore;

// The program settings file kv8.ini: where it lies, reading it once at start
// and writing the main set back when the program closes. The values live in
// the holders of foundation/UstawieniaGlobalne; the reader and the writer walk
// its one table, and add what the holders do not keep: the work folder, the
// column sets chosen for the lists, and the protected secrets. What no
// program-wide holder keeps the reader gives back as values, for the program
// to hand to the windows and jobs that use them.

enum class SettingsEdition { Desktop, Portable, Viewer };

// The settings file of an edition (every folder ends with "/"):
// desktop <application data>korvex/kv/kv8.ini, or <program folder>korvex/kv/kv8.ini
// when that file exists; portable <base>KV-CONFIG/kv8.ini; viewer
// <program folder>kvview.ini.
QString SettingsFilePath(SettingsEdition edition, const QString& programFolder, const QString& appDataFolder,
                         const QString& portableBase);

// The user's key file that seals the secrets of the settings file, beside it.
QString SecretKeyFilePath(const QString& settingsFile);

// Reads the protected settings ([RD] Pass, [Ustawienia] LIQAPIKEY): a sealed
// value is opened, a plain value from an older file is taken as it is, a value
// that cannot be opened gives empty text.
void ReadSecretSettings(const IniFile& ini, const SecretStore& store);
// Writes them sealed, never in the clear; an empty value is written empty. When
// no key can be had the stored values are left as they are.
void WriteSecretSettings(IniFile& ini, const SecretStore& store);

// The values of the settings file that are handed on rather than held
// program-wide.
struct SettingsFileValues
{
    UstawieniaUslug uslugi;                                // [Services]
    orma::przypomnienia::UstawieniaMonitora przypomnienie; // [Monitor], read only: its dialog writes it
};

// The handed-on values alone (Ormaweb, which reads Ormadesk's file); a
// missing file gives their defaults.
SettingsFileValues ReadSettingsValues(const QString& path);

// Reads the whole settings file at start. A missing or unreadable file gives
// every default. workFolder: the work folder in force; [Ustawienia]
// RaportyFolder replaces it when that folder exists. columns, when given,
// receives the column set chosen for each of the eight lists ([Kolumny]).
// Gives the handed-on values.
SettingsFileValues ReadSettingsFile(const QString& path, QString& workFolder, KV_ColumnsSettings* columns);

// Writes the main set at closing: every written key of the settings table, the
// secrets sealed, RaportyFolder as the work folder, the chosen column sets and,
// when given, the handed-on values the file keeps. The secrets that only the
// objects sending them hold (the online backup's PIN, token and password)
// it leaves as they are, except that one an older file keeps in the clear is
// sealed in place. Nothing is written in the
// viewer edition or when the file does not exist (true). False when the file
// cannot be written; the file then keeps what it held, *failure says why, and
// the caller tells the user (SettingsWriteMessage). *failure also tells of a
// file written whose folder the system did not sync.
bool WriteSettingsFile(const QString& path, bool viewer, const QString& workFolder, const KV_ColumnsSettings* columns,
                       const SettingsFileValues* values = nullptr, FileWriteFailure* failure = nullptr);

// What the user is told of a write of the settings file: for a failure text
// 370 "Nie można zapisać zmian w plikach konfiguracyjnych!", then the file
// and the reason in the interface language; for a file written whose folder
// the system did not sync, that notice; empty when all went well.
QString SettingsWriteMessage(const FileWriteFailure& failure);

// The deferred start settles whether the family form opens at start: an
// [Ogolne] Autostart of 100 was never chosen and counts as off, so it becomes
// 0 and the closing writes 0; a chosen value stays.
void SettleAutostart();
