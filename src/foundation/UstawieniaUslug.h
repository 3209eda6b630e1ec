#pragma once

#include <QString>

// The keys of the settings file's [Services] section that hold the addresses
// of the maker's services, and the one text every service shows when it is
// asked for with no address it could use: the backup, the print order and the
// portal uploads of both programs say it the same way, with the key to fill
// and the real path of the settings file that holds it. A request without an
// address is never sent, so the user learns this at once rather than after a
// connection attempt that cannot succeed.
namespace KluczeUslug {
inline const QString Sekcja = QStringLiteral("Services");
inline const QString BackupHost = QStringLiteral("BackupHost");
inline const QString PrintOrderHost = QStringLiteral("PrintOrderHost");
inline const QString PortalHost = QStringLiteral("PortalHost");
inline const QString PortalAddress = QStringLiteral("PortalAddress");
} // namespace KluczeUslug

// "Adres usługi nie jest ustawiony." when wartosc is empty (blanks count as
// empty), "Adres usługi „…” jest niepoprawny." otherwise, followed on a line
// of its own by the key, the section and plikUstawien (in the system's
// separators; "kv8.ini" when no path is known).
QString KomunikatBrakuAdresuUslugi(const QString& klucz, const QString& wartosc, const QString& plikUstawien);
