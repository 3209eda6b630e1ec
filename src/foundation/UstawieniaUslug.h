#pragma once

#include <QString>

#include <algorithm>

class IniFile;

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
inline const QString PrintCustomerId = QStringLiteral("PrintCustomerId");
inline const QString PrintTermsAddress = QStringLiteral("PrintTermsAddress");
inline const QString Timeout = QStringLiteral("Timeout");
} // namespace KluczeUslug

// "Adres usługi nie jest ustawiony." when wartosc is empty (blanks count as
// empty), "Adres usługi „…” jest niepoprawny." otherwise, followed on a line
// of its own by the key, the section and plikUstawien (in the system's
// separators; "kv8.ini" when no path is known).
QString KomunikatBrakuAdresuUslugi(const QString& klucz, const QString& wartosc, const QString& plikUstawien);

// [Services] of the settings file as one value, the members named after its
// keys. Read with the settings file at start and handed to the objects that
// send requests (the backup client, the HTTP layer of the print order and
// the portal, Ormaweb's portal session) and to the windows that show the
// portal's pages; no program-wide variable holds it. Hosts are names without
// a scheme, a port after ":" allowed; every request goes over https. An
// empty host sends nothing: the services then say which key to fill.
struct UstawieniaUslug
{
    QString BackupHost;        // the online backup service
    QString PrintOrderHost;    // the print-order service
    QString PortalAddress;     // the portal's public web address
    QString PrintCustomerId;   // the user's id sent with print orders
    QString PrintTermsAddress; // the print service's terms page
    QString PortalHost;        // the portal's upload service
    int Timeout = 30;          // seconds a request may go without a byte moving

    // The time-out in milliseconds, the seconds kept within 1 to 3600.
    int CzasBezruchuMs() const { return std::clamp(Timeout, 1, 3600) * 1000; }

    bool operator==(const UstawieniaUslug&) const = default;
};

// The section's keys, a missing one giving its default.
UstawieniaUslug WczytajUstawieniaUslug(const IniFile& ini);
// Writes every key of the section (empty ones too, so the file shows what
// there is to fill). Changes the IniFile in memory; the caller writes it.
void ZapiszUstawieniaUslug(IniFile& ini, const UstawieniaUslug& u);
