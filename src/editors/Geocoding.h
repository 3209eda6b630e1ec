#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

#include <functional>

#include "platform/HttpsFetch.h"

// The coordinates of a place looked up by its name in the online geocoding
// service, over https only, apart from any window.

struct WynikGeokodowania
{
    QString lat;
    QString lon;
    QString nazwa; // display_name
    QString typ;
};

// The service's settings: the API base address, the longest wait for a reply and the largest reply taken.
struct UstawieniaGeokodowania
{
    QString adresApi = QStringLiteral("https://eu1.locationiq.com");
    int czasMs = 30000;
    qint64 limitBajtow = 2 * 1024 * 1024;
    QList<QSslCertificate> zaufaneCa; // besides the system's (a test's own server)
};
UstawieniaGeokodowania& Geokodowanie();

class IniFile;
// Our own keys of [Ustawienia]: GeocodingApiUrl and MapBaseUrl (https
// addresses only; anything else keeps the default) and
// GeocodingTimeoutSeconds (1 to 300, default 30).
void WczytajUstawieniaMiejsc(const IniFile& ini);

// The request: base, "/v1/search.php?", the key, the name percent-encoded
// as UTF-8, the format and the language.
QUrl AdresGeokodowania(const QString& adresApi, const QString& klucz, const QString& nazwa);
// The "place" children of the reply's root, in order; false with the
// reader's error for a text that is not XML (no DTD is ever read).
bool CzytajGeokodowanie(const QByteArray& xml, QList<WynikGeokodowania>& wyniki, QString& blad);

// The lookup of the name with the key: every failure is one message (552,
// 1495, 1497, 1496, the status line, the XML error, 1480) and gives false;
// the key never appears in a message. `pustaNazwa` tells the window to focus
// the name field.
bool WyszukajWspolrzedne(const QString& nazwa, const QString& klucz, QList<WynikGeokodowania>& wyniki,
                         bool* pustaNazwa = nullptr);
// The HTTP client (the platform's by default); the seam tests replace.
inline std::function<HttpsFetchResult(const QUrl&, qint64, int, const QList<QSslCertificate>&)> PobierzGeokodowanie;
