#pragma once

// The reminder's settings: the section [Monitor] of the settings file (its
// value, reader and writer in program/ReminderSettings.h), and the login
// entry that starts the program with "checkCalendar" at every login: an XDG
// autostart file of ours, written while the reminder is on and removed when
// it is switched off.

#include <QString>

#include "program/ReminderSettings.h"

namespace orma::przypomnienia {

// The number of days ahead limited to 5 to 30.
int OgraniczDni(int dni);

// ---- the login entry ---------------------------------------------------------

// $XDG_CONFIG_HOME/autostart/ormadesk-reminder.desktop.
QString PlikAutostartu();
// The key that marks the entry as ours.
inline constexpr const char* KluczWpisu = "X-Ormadesk-Reminder";
// One argument of an Exec line quoted by the Desktop Entry rules, with its
// field-code and string escapes: the file holds it so that a launcher hands
// the program exactly this text.
QString CytujArgumentExec(const QString& argument);
// The whole entry for the program file.
QString TekstWpisuAutostartu(const QString& program);
// The file holds an entry of ours.
bool JestNaszymWpisem(const QString& plik);

// Writes (replaces) our entry; a file of that name that is not ours is left
// alone. False, with the reason.
bool UtworzSkrotAutostartu(const QString& program, const QString& plik, QString* blad = nullptr);
// Deletes our entry; nothing else. False, with the reason, only when our
// entry stays.
bool UsunSkrotAutostartu(const QString& plik, QString* blad = nullptr);

// "Zastosuj": the settings saved, then the login entry made (the reminder
// on) or removed (off). The text to tell the user: what is done at login
// and where the entry lies, or why it could not be written; empty when
// there is nothing to tell.
QString ZastosujUstawienia(const QString& plikUstawien, const UstawieniaMonitora& u, const QString& program,
                           const QString& plikWpisu = PlikAutostartu());

} // namespace orma::przypomnienia
