#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

#include "foundation/UstawieniaUslug.h"
#include "online/UTILStrStrList.h"

class HttpsClient;
struct HttpsReply;

// The layer through which the program's own requests to the maker's services
// go (print orders, the portal), and the file digests used program-wide. It
// never shows anything: the outcome of its last request stays in
// OstatniStatus ("status" of the reply, or "ERROR") and OstatniKomunikat
// ("msg", or the layer's own text), which the caller tests and shows. One
// object serves the program (HttpManager()); tests make their own.
class Http_manager
{
public:
    QString OstatniStatus;
    QString OstatniKomunikat;
    // The reply keys callers ask to be read back; WyslijFormularz fills
    // their values when asked to.
    UTILStrStrList KluczeOdpowiedzi;

    // The services' addresses and time-out from the settings file, given by
    // the program: the print order's host and customer id, the portal's.
    UstawieniaUslug uslugi;
    // Authorities trusted besides the system's (tests, a private server).
    QList<QSslCertificate> zaufaneCa;
    // A request fails when no byte moves for this long (0: uslugi's Timeout).
    int czasBezruchuMs = 0;
    // Asked while a file is sent; true ends the request at once (a stop
    // button pressed meanwhile, which the wait then lets through).
    std::function<bool()> przerwij;
    // The client of the run under way (a portal upload), whose connection
    // carries its requests one after another; none: each request its own.
    HttpsClient* klient = nullptr;

    // A POST of the fields (in key order) to https://host + path, whose reply
    // is a JSON object. On a 200 reply the requested keys are read when
    // czytajKlucze is set, and the texts of the array at sciezkaTablicy
    // ("account.items") are appended to wartosci when given. The result is
    // the reply's "token". No reply: "ERROR" and "Błąd połączenia z serwerem!".
    QString WyslijFormularz(const QString& host, const QString& path, const UTILStrStrList& pola, QStringList* wartosci,
                            const QString& sciezkaTablicy, bool czytajKlucze);
    // The fields, "filename" = nazwaPliku and the local file as the part
    // "file"; the caller reads the two texts (the result is always empty).
    // A file that cannot be read sends nothing: "Nie można wczytać pliku!".
    QString WyslijPlik(const QString& host, const QString& path, const UTILStrStrList& pola, const QString& plik,
                       const QString& nazwaPliku);
    // The same with the windows usable meanwhile and the bar told the
    // percentage: 95 % of what was sent while it goes, 100 at the end.
    QString WyslijPlikPostep(const std::function<void(int procent)>& pasek, const QString& host, const QString& path,
                             const UTILStrStrList& pola, const QString& plik, const QString& nazwaPliku);
    // The address into the local file (replaced only when the whole body
    // came); with zachowaj an existing file is kept and counts as done,
    // leaving the two texts as they were.
    bool PobierzPlik(const QString& adres, const QString& plik, bool zachowaj);

    // SHA-256 of the file (64 lower-case hexadecimal digits), empty when it
    // cannot be read; clears the two texts.
    QString HashPliku(const QString& path);
    // Both files read and their digests equal. Two files that cannot be read
    // are not "the same file": false.
    bool PorownajPliki(const QString& pierwszy, const QString& drugi);

private:
    int czasBezruchu() const;
    QString wyslij(const std::function<void(int)>* pasek, const QString& host, const QString& path,
                   const UTILStrStrList& pola, const QString& plik, const QString& nazwaPliku);
    void czytajStatus(const HttpsReply& reply, QJsonObject* json);
};

// The program's one HTTP layer.
Http_manager& HttpManager();

// The digest of the online backup, the multimedia lists and the thumbnails:
// that of HashPliku, leaving every status alone.
QString BackupApiFileSha256(const QString& path);
// Empty for an empty path; otherwise the file's digest, or the fallback (the
// record's previous digest) when the file cannot be read at the moment.
QString GetFileHash(const QString& fallback, const QString& path);

namespace orma::online {

// https://host + path, or an empty address when the host is no plain host
// name with an optional port (empty, a scheme, a path, a user name or any
// character that would change the address), so that nothing is sent.
QUrl AdresUslugi(const QString& host, const QString& path);

// The JSON object of a reply; empty when the body is not one.
QJsonObject ObiektJson(const QByteArray& body);
// The text of the member at a dotted path ("account.count"): a string as it
// is, a number as its digits, true/false, an object or array as compact
// JSON; empty when missing.
QString TekstJson(const QJsonObject& obiekt, const QString& sciezka);
// The elements of the array at the path (none when there is no array).
QJsonArray TablicaJson(const QJsonObject& obiekt, const QString& sciezka);

// The hourglass cursor while the object lives (nothing without a window system).
class KursorOczekiwania
{
public:
    KursorOczekiwania();
    ~KursorOczekiwania();
    KursorOczekiwania(const KursorOczekiwania&) = delete;
    KursorOczekiwania& operator=(const KursorOczekiwania&) = delete;

private:
    bool m_ustawiony = false;
};

} // namespace orma::online
