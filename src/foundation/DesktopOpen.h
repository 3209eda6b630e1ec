#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// Showing a file the program has just made (a report's PDF, a sheet, a chart
// picture) in the desktop's program for its kind. Handing a file to the
// desktop succeeds as soon as the desktop's opener starts, even when that
// opener then finds no program for the kind and quietly gives up; so the
// desktop's table of default programs is asked first.
namespace orma::desktop {

// What the desktop's table says of the kind of file at `path`: true when a
// default program is named, false when none is, no value when the table
// cannot be asked (no such table on this desktop).
std::optional<bool> MaProgramDla(const QString& path);

// Hands the file to the desktop; false when the desktop has no program for
// its kind or the hand-over failed. Never runs the file itself.
bool OtworzPlik(const QString& path);

// OtworzPlik, and when it fails a message that says so and names the file,
// so the user knows where the made file lies.
bool PokazUtworzonyPlik(const QString& path);

// Hands a web or mail address (http, https, mailto; nothing else) to the
// desktop's program for its scheme (x-scheme-handler/https, ...), asked
// first as for files: false when the table names none (no browser on this
// system), or when the opener fails at once (the browser cannot start).
bool OtworzAdres(const QUrl& address);

// Seams for tests: the question to the table, the hand-overs themselves.
inline std::function<std::optional<bool>(const QString& mimeType)> zapytanieOProgram;
inline std::function<bool(const QString& path)> przekazanie;
inline std::function<bool(const QUrl& address)> przekazanieAdresu;

} // namespace orma::desktop
