/*
 * Answers the backup protocol's requests from memory, so that uploads, downloads and deletions can
 * be tested without the real service. The object hooks itself into a running server as its
 * handler, and each request goes to one function that picks the reply by the `action` field. All
 * actions but the two that ask for a token or an account first need the right e-mail, PIN and
 * token. Uploads fill a map that the listing, download and delete actions then work on, and tests
 * can read or change the same map directly.
 */
#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QString>

#include "LocalHttpsServer.h"

namespace orma::test {

// The maker's online backup service as the tests need it, behind a local
// https server: one account whose files are kept by name (the bytes as they
// came), listed, fetched and deleted as the service's protocol says. Every
// request is also kept by the server; `failPut`, `failGet` name the files
// the service refuses.
class LocalBackupService
{
public:
    // One stored file. The time is a text made at upload, and the file list stays empty when none
    // was sent.
    struct Plik
    {
        QByteArray dane;
        QString czas;
        QByteArray lista; // the file list that came with a data file
    };

    explicit LocalBackupService(LocalHttpsServer& server)
        : m_server(server)
    {
        // The handler holds a pointer to this object, which is why copying is ruled out and the
        // destructor has to take the handler away again.
        server.handler = [this](const LocalHttpsServer::Request& r) { return odpowiedz(r); };
    }
    ~LocalBackupService() { m_server.handler = nullptr; }
    LocalBackupService(const LocalBackupService&) = delete;
    LocalBackupService& operator=(const LocalBackupService&) = delete;

    QString email = QStringLiteral("jan@example.pl");
    QString pin = QStringLiteral("123456");
    QString token = QStringLiteral("tok-en");
    // Data files are kept under their file name, the others under their hash. The map is sorted by
    // key, so the account listing comes in key order, not in order of upload.
    QMap<QString, Plik> pliki;
    QStringList failPut;  // file hashes (or data-file names) refused by putfile
    QStringList failGet;  // names refused by getfile (404)
    int licznikCzasu = 0; // modification times count up: newer copies sort later

    // The SHA-256 of the bytes as 64 lower-case hex digits, the form in which a test can compare
    // or look up a hash.
    static QString sha(const QByteArray& b)
    {
        return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex());
    }
    // Counts the received requests with this action, whatever the reply to them was, so a refused
    // upload counts too. Each comparison adds 0 or 1.
    int liczba(const QString& akcja) const
    {
        int n = 0;
        for (const LocalHttpsServer::Request& r : m_server.received)
            n += r.field(QStringLiteral("action")) == akcja;
        return n;
    }

private:
    static LocalHttpsServer::Response json(const QJsonObject& o, const QByteArray& status = "200 OK")
    {
        LocalHttpsServer::Response r;
        r.status = status;
        r.contentType = "application/json";
        r.body = QJsonDocument(o).toJson(QJsonDocument::Compact);
        return r;
    }
    // A reply with only a status and a message. It goes out as HTTP 200 even for "ERROR", so a
    // client has to read the body to notice the refusal.
    static LocalHttpsServer::Response status(const char* s, const QString& msg)
    {
        return json(QJsonObject{{QStringLiteral("status"), QString::fromLatin1(s)}, {QStringLiteral("msg"), msg}});
    }

    std::optional<LocalHttpsServer::Response> odpowiedz(const LocalHttpsServer::Request& r)
    {
        const QString akcja = r.field(QStringLiteral("action"));
        // Answered before the credentials are checked, because a client asking for these has no
        // valid token yet.
        if (akcja == QLatin1String("send_token_pin") || akcja == QLatin1String("register_request"))
            return status("OK", QStringLiteral("Wysłano wiadomość na adres ") + r.field(QStringLiteral("email")));
        // One wrong value of the three is enough for the refusal, and the message doesn't say
        // which it was.
        if (r.field(QStringLiteral("email")) != email || r.field(QStringLiteral("pin")) != pin ||
            r.field(QStringLiteral("token")) != token)
            return json(QJsonObject{{QStringLiteral("status"), QStringLiteral("ERROR")},
                                    {QStringLiteral("msg"), QStringLiteral("Niepoprawne dane dostępowe")}},
                        "400 Bad Request");
        if (akcja == QLatin1String("account_info")) {
            QJsonArray items;
            qint64 rozmiar = 0;
            for (auto it = pliki.cbegin(); it != pliki.cend(); ++it) {
                items.append(QJsonObject{{QStringLiteral("name"), it.key()},
                                         {QStringLiteral("size"), double(it->dane.size())},
                                         {QStringLiteral("modifytime"), it->czas}});
                rozmiar += it->dane.size();
            }
            // The total is sent as text in units of 1048576 bytes with two decimals, so 1572864
            // bytes become "1.50". The size of each single item is a number of bytes.
            QJsonObject konto{{QStringLiteral("account_maxsize"), QStringLiteral("500")},
                              {QStringLiteral("account_filelimit"), 10000},
                              {QStringLiteral("account_create"), QStringLiteral("2021-03-04")},
                              {QStringLiteral("account_max_db_files_num"), 20},
                              {QStringLiteral("count"), pliki.size()},
                              {QStringLiteral("size"), QString::number(rozmiar / 1048576.0, 'f', 2)},
                              {QStringLiteral("items"), items}};
            return json(QJsonObject{{QStringLiteral("status"), QStringLiteral("OK")},
                                    {QStringLiteral("msg"), QString()},
                                    {QStringLiteral("account"), konto}});
        }
        if (akcja == QLatin1String("putfile")) {
            const LocalHttpsServer::File* f = r.file(QStringLiteral("file"));
            // File type 1 is a data file and is stored under its name; a new upload of that name
            // replaces the old one. Other files go by the hash the client sent, which isn't
            // compared with the bytes here.
            const QString nazwa = r.field(QStringLiteral("filetype")) == QLatin1String("1")
                                      ? r.field(QStringLiteral("filename"))
                                      : r.field(QStringLiteral("filehash"));
            // Refused before anything changes: the map keeps any earlier copy, and the time
            // counter doesn't move.
            if (!f || failPut.contains(nazwa))
                return status("ERROR", QStringLiteral("Nie zapisano pliku ") + nazwa);
            Plik p;
            p.dane = f->data;
            // The counter becomes a two-digit day: the first upload gets 2024-06-01, the tenth
            // 2024-06-10. The leading zero makes the order of the texts match the order of the
            // uploads.
            p.czas = QStringLiteral("2024-06-%1 12:00:00").arg(++licznikCzasu, 2, 10, QLatin1Char('0'));
            if (const LocalHttpsServer::File* lista = r.file(QStringLiteral("file_info")))
                p.lista = lista->data;
            pliki.insert(nazwa, p);
            return status("OK", QStringLiteral("Plik zapisany"));
        }
        if (akcja == QLatin1String("getfile")) {
            // The same field serves both kinds of files, so for a file stored by hash it has to
            // carry the hash.
            const QString nazwa = r.field(QStringLiteral("filename"));
            if (failGet.contains(nazwa) || !pliki.contains(nazwa)) {
                LocalHttpsServer::Response brak;
                brak.status = "404 Not Found";
                brak.contentType = "text/html";
                return brak;
            }
            LocalHttpsServer::Response plik;
            plik.contentType = "application/octet-stream";
            plik.body = pliki.value(nazwa).dane;
            return plik;
        }
        if (akcja == QLatin1String("delete_db_file")) {
            // remove() returns how many entries it took out, so 0 means that the name was unknown.
            if (pliki.remove(r.field(QStringLiteral("filename"))) == 0)
                return status("ERROR", QStringLiteral("Nie ma takiego pliku"));
            return status("OK", QStringLiteral("Usunięto"));
        }
        // Only confirms the request; the stored files stay as they are, so a test checks this
        // action by counting its requests.
        if (akcja == QLatin1String("delete_unused_files"))
            return status("OK", QStringLiteral("Usunięto nieużywane pliki"));
        // An unknown action gets no reply from here; the empty result hands the decision back to
        // the server.
        return std::nullopt;
    }

    // Held by reference and written to in the destructor, so the server has to outlive this
    // object.
    LocalHttpsServer& m_server;
};

} // namespace orma::test
