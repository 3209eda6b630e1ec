#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkCookie>
#include <QPair>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

// The program's one client of web services: a GET, or a POST of a form or
// multipart body, on the caller's thread with a local event loop (the windows
// stay painted; with userInput a stop button can be pressed). Only https is
// spoken, the peer is always verified and no certificate error is ever
// ignored; plain http is allowed only where the caller says so (public web
// pictures, never a request that carries an account's data). An address with
// a user name or password is refused: it would go to whoever serves it.
//
// A request fails when no byte moves either way for idleTimeoutMs, when the
// reply is longer than maxReplyBytes, and when a progress callback or the stop
// test asks to stop. With saveTo the reply's body is streamed into a temporary
// file beside that path and renamed over it only when a whole 2xx reply came;
// anything else leaves the old file as it was.

struct HttpsRequest
{
    QUrl url;
    QByteArray method = "GET"; // "GET" or "POST"
    QByteArray contentType;    // of the body
    QByteArray body;
    qint64 maxReplyBytes = qint64(1) << 20;
    int idleTimeoutMs = 30000;
    // The whole request may take at most this long (0: no bound but the idle one).
    int totalTimeoutMs = 0;
    // Authorities trusted besides the system's own for this request (a
    // private server, a test's own certificate).
    QList<QSslCertificate> extraTrustedCa;
    bool allowHttp = false;
    // A redirect is followed only when asked, never from https to http. The
    // services' POSTs follow none: a form is not re-sent to another address.
    bool followRedirects = false;
    QString saveTo;
    // Sent at most once. The network layer sends a request again by itself
    // (up to three more times) when the connection closes before a reply
    // came; a POST that may have reached the server (an upload) must not be
    // repeated unasked, so such a request fails instead.
    bool sendOnce = false;
    // The windows take the user's clicks while the request runs.
    bool userInput = false;
    // Told of the bytes sent or received and the whole (-1 unknown); false stops.
    std::function<bool(qint64 done, qint64 total)> uploadProgress;
    std::function<bool(qint64 done, qint64 total)> downloadProgress;
    // Asked at every step and every 100 ms; true stops.
    std::function<bool()> stopRequested;
    // Cookies kept across a run's requests (not owned): those matching the
    // address are sent, and what the reply sets replaces the list.
    QList<QNetworkCookie>* cookies = nullptr;
};

struct HttpsReply
{
    // A whole reply came from the server, whatever its status.
    bool replied = false;
    int status = 0;         // the HTTP status, 0 when none came
    QByteArray contentType; // the reply's Content-Type as sent
    QString reason;         // the status line's reason phrase ("Not Found")
    QByteArray body;        // empty when it went to saveTo
    bool stopped = false;
    bool timedOut = false;
    bool tooLarge = false;
    bool refused = false; // not sent at all: the address is not allowed
    QString error;        // why it failed, empty when a reply came
};

// A request on a client of its own: a new connection and a full TLS
// handshake, closed when the reply has come.
HttpsReply SendHttps(const HttpsRequest& request);

// The client of one run of requests (a backup, a publication, an export):
// a connection the server keeps open carries the run's next request, and a
// new connection after one the server closed resumes the TLS session of the
// last with the ticket the server gave, so the run makes one full handshake
// rather than one for each request. The peer is verified as for a request
// alone; a request that trusts other authorities than the connections were
// opened with gets connections of its own. Requests go one at a time on the thread that made the client (one
// that comes while another is under way, or from another thread, goes on a
// client of its own). A request marked to go once is not sent again either
// when the server has closed the connection it was written on.
class HttpsClient
{
public:
    HttpsClient();
    ~HttpsClient();
    HttpsClient(const HttpsClient&) = delete;
    HttpsClient& operator=(const HttpsClient&) = delete;

    HttpsReply send(const HttpsRequest& request);

private:
    struct Connections;
    std::unique_ptr<Connections> m_connections;
    bool m_busy = false;
};

// A run's client lent to `slot` while this lives: the requests of the
// object that holds the slot then share it. Inside a run that lent one
// already, that one is used.
class HttpsRun
{
public:
    explicit HttpsRun(HttpsClient*& slot);
    ~HttpsRun();
    HttpsRun(const HttpsRun&) = delete;
    HttpsRun& operator=(const HttpsRun&) = delete;

private:
    HttpsClient*& m_slot;
    std::unique_ptr<HttpsClient> m_own;
};

// The request on the run's client when one is lent, else on its own.
HttpsReply SendHttps(HttpsClient* client, const HttpsRequest& request);

// The media type of a Content-Type value without its parameters, trimmed
// and in lower case ("Application/JSON; charset=utf-8" gives
// "application/json").
QByteArray MediaType(const QByteArray& contentType);

// An application/x-www-form-urlencoded body of the fields in the given order
// (UTF-8, percent-encoded).
QByteArray FormUrlEncoded(const QList<QPair<QString, QString>>& fields);

// A multipart/form-data body, parts in the order added.
class MultipartBody
{
public:
    MultipartBody();
    // A text field, sent as UTF-8.
    void addField(const QString& name, const QString& value);
    // A file part; contentType empty sends none (the part is then bytes).
    void addFile(const QString& name, const QString& fileName, const QByteArray& data,
                 const QByteArray& contentType = {});
    QByteArray contentType() const;
    // The whole body with its closing boundary; nothing is added afterwards.
    QByteArray finish();

private:
    QByteArray m_boundary;
    QByteArray m_body;
};
