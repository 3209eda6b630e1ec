#pragma once

// The anniversary reminder's settings: the section [Monitor] of the settings
// file as one value. The settings file reads it at start for the reminder's
// start mode, and the reminder's dialog writes it when the user applies it;
// no program-wide variable holds it. The login entry that starts the reminder
// is the dashboard's (dashboard/UstawieniaMonitora.h).

#include <QString>

class IniFile;

namespace orma::przypomnienia {

struct UstawieniaMonitora
{
    bool Wlaczony = false;               // the reminder is on
    bool DataUR = false;                 // birthdays
    bool DataIM = false;                 // name days
    bool DataZW = false;                 // union anniversaries
    bool DataZGON = false;               // death anniversaries
    bool TylkoZyjace = true;             // birthdays of the living only
    bool TylkoZFlaga = true;             // persons with the reminder flag only
    int LiczbaDni = 7;                   // days ahead (the reminder keeps to 5 to 30)
    bool MinioneRocznice = false;        // also the last 5 days
    bool MonitorOkragleRocznice = false; // round anniversaries only

    bool operator==(const UstawieniaMonitora&) const = default;
};

// The ten keys of the section, missing ones giving their defaults.
UstawieniaMonitora WczytajSekcjeMonitora(const IniFile& ini);

// The ten keys of the file (missing ones give their defaults); false, with
// `u` untouched, when the file does not exist.
bool WczytajUstawieniaMonitora(const QString& plikUstawien, UstawieniaMonitora& u);

// Writes the ten keys (the file is made when missing) and erases the old
// sections Osoby, Urodziny, Imieniny and Zwiazki. False, with the reason,
// when the file cannot be written.
bool ZapiszUstawieniaMonitora(const QString& plikUstawien, const UstawieniaMonitora& u, QString* blad = nullptr);

} // namespace orma::przypomnienia
