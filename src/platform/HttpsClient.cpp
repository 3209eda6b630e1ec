#include "platform/HttpsClient.h"

#include <QDir>
#include <QHash>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSslConfiguration>
#include <QThread>
#include <QTimer>

#include <memory>

#include <dirent.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/stat.h>

namespace {

// A jar whose whole content the caller carries from one request to the next.
class KeptCookies : public QNetworkCookieJar
{
public:
    using QNetworkCookieJar::allCookies;
    using QNetworkCookieJar::setAllCookies;
};

// Errors of the network and proxy layers (a reply cut short among them) and
// a reply that is no HTTP: no whole reply came. The errors Qt gives for an
// HTTP status (a 400 is an "invalid operation", a 404 "content not found",
// a 500 a server error) come with a reply.
bool transportError(QNetworkReply::NetworkError e)
{
    return (e >= QNetworkReply::ConnectionRefusedError && e < QNetworkReply::ContentAccessDenied) ||
           e == QNetworkReply::ProtocolFailure || e == QNetworkReply::ProtocolUnknownError ||
           e == QNetworkReply::ContentReSendError;
}

// A request body that can be read once only: when the connection closes
// before the reply, the network layer would read it again from its start to
// send the request anew; a body that cannot go back makes the request fail
// instead.
class BodyReadOnce : public QIODevice
{
public:
    explicit BodyReadOnce(const QByteArray& data)
        : m_data(data)
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_data.size() - m_pos + QIODevice::bytesAvailable(); }
    bool reset() override { return false; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = qMin(maxSize, qint64(m_data.size()) - m_pos);
        if (n <= 0)
            return m_pos >= m_data.size() ? -1 : 0;
        memcpy(data, m_data.constData() + m_pos, size_t(n));
        m_pos += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const QByteArray& m_data;
    qint64 m_pos = 0;
};

// Qt's HTTP layer leaves Nagle's algorithm on its sockets. On a connection
// kept for the next request, the request's header goes out in a small
// segment of its own and the body's last segment then waits for the
// server's acknowledgement, which a server delays (40 ms a request); a new
// connection hides it, as acknowledgements come at once at its start. So
// the TCP sockets of this process that lead to the server's port send each
// segment at once, as a browser's do. Called while the network layer waits
// for the new connection's handshake to be taken, so its socket is there.
void sendSegmentsAtOnce(quint16 port)
{
    DIR* fds = opendir("/proc/self/fd");
    if (!fds)
        return;
    while (const dirent* e = readdir(fds)) {
        bool number = false;
        const int fd = QByteArray(e->d_name).toInt(&number);
        struct stat st = {};
        if (!number || fd == dirfd(fds) || fstat(fd, &st) != 0 || !S_ISSOCK(st.st_mode))
            continue;
        sockaddr_storage peer = {};
        socklen_t length = sizeof peer;
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0)
            continue;
        quint16 peerPort = 0;
        if (peer.ss_family == AF_INET)
            peerPort = ntohs(reinterpret_cast<const sockaddr_in*>(&peer)->sin_port);
        else if (peer.ss_family == AF_INET6)
            peerPort = ntohs(reinterpret_cast<const sockaddr_in6*>(&peer)->sin6_port);
        int type = 0;
        socklen_t typeLength = sizeof type;
        if (peerPort != port || getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &typeLength) != 0 || type != SOCK_STREAM)
            continue;
        const int on = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }
    closedir(fds);
}

// A name or file name inside the quotes of a part's Content-Disposition:
// a quote or a line break would end the header, so they are encoded as a
// browser encodes them.
QByteArray quotedValue(const QString& text)
{
    QByteArray v = text.toUtf8();
    v.replace('"', "%22");
    v.replace('\r', "%0D");
    v.replace('\n', "%0A");
    return v;
}

} // namespace

QByteArray MediaType(const QByteArray& contentType)
{
    const int semicolon = contentType.indexOf(';');
    return (semicolon < 0 ? contentType : contentType.left(semicolon)).trimmed().toLower();
}

QByteArray FormUrlEncoded(const QList<QPair<QString, QString>>& fields)
{
    QByteArray out;
    for (const auto& f : fields) {
        if (!out.isEmpty())
            out += '&';
        out += QUrl::toPercentEncoding(f.first) + '=' + QUrl::toPercentEncoding(f.second);
    }
    return out;
}

MultipartBody::MultipartBody()
{
    // A boundary of random letters never met in a field or in encrypted bytes
    // by chance (the odds are negligible at 32 characters).
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    m_boundary = "----ormadesk";
    for (int i = 0; i < 32; ++i)
        m_boundary += letters[QRandomGenerator::global()->bounded(62)];
}

void MultipartBody::addField(const QString& name, const QString& value)
{
    m_body += "--" + m_boundary + "\r\nContent-Disposition: form-data; name=\"" + quotedValue(name) +
              "\"\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n" + value.toUtf8() + "\r\n";
}

void MultipartBody::addFile(const QString& name, const QString& fileName, const QByteArray& data,
                            const QByteArray& contentType)
{
    m_body.reserve(m_body.size() + data.size() + 256);
    m_body += "--" + m_boundary + "\r\nContent-Disposition: form-data; name=\"" + quotedValue(name) +
              "\"; filename=\"" + quotedValue(fileName) + "\"\r\n";
    if (!contentType.isEmpty())
        m_body += "Content-Type: " + contentType + "\r\n";
    m_body += "\r\n";
    m_body += data;
    m_body += "\r\n";
}

QByteArray MultipartBody::contentType() const
{
    return "multipart/form-data; boundary=" + m_boundary;
}

QByteArray MultipartBody::finish()
{
    m_body += "--" + m_boundary + "--\r\n";
    QByteArray done;
    done.swap(m_body);
    return done;
}

namespace {

// Why a request is not sent at all: an address other than https (http when
// allowed), with a user name or password, or an unknown method; empty when
// it may be sent.
QString refusal(const HttpsRequest& rq)
{
    const QUrl& url = rq.url;
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        !(scheme == QLatin1String("https") || (rq.allowHttp && scheme == QLatin1String("http"))))
        return rq.allowHttp ? QStringLiteral("only http and https addresses are used")
                            : QStringLiteral("only https addresses are used");
    if (!url.userInfo().isEmpty())
        return QStringLiteral("an address with a user name or password is not used");
    if (rq.method != "GET" && rq.method != "POST")
        return QStringLiteral("unknown method");
    return {};
}

// The file the reply is saved into, written beside it and put in place only
// when the reply is whole; null with `error` set when it cannot be opened.
std::unique_ptr<QSaveFile> openSaveFile(const QString& path, QString& error)
{
    if (QFileInfo(path).isDir()) {
        error = QStringLiteral("no file to save into");
        return nullptr;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    auto file = std::make_unique<QSaveFile>(path);
    file->setDirectWriteFallback(false);
    if (!file->open(QIODevice::WriteOnly)) {
        error = file->errorString();
        return nullptr;
    }
    return file;
}

// The request with its redirect rule, no HTTP/2, no cache, the content type
// and the certificates trusted besides the system's, the peer verified.
QNetworkRequest makeRequest(const HttpsRequest& rq, const QByteArray& ticket)
{
    QNetworkRequest request(rq.url);
    if (rq.followRedirects) {
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setMaximumRedirectsAllowed(5);
    } else {
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    }
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    if (!rq.contentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, rq.contentType);
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    if (!rq.extraTrustedCa.isEmpty())
        ssl.addCaCertificates(rq.extraTrustedCa);
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // The session ticket the server gave the run's last connection to it:
    // a new connection resumes that session (the server still proves it is
    // the one verified then) rather than a full handshake. Tickets stay in
    // the run's memory.
    ssl.setSslOption(QSsl::SslOptionDisableSessionPersistence, false);
    if (!ticket.isEmpty())
        ssl.setSessionTicket(ticket);
    request.setSslConfiguration(ssl);
    return request;
}

// One reply being received: its bytes go to the file or the reply's body,
// and each way it can end early (stopped, too large, out of time, a failed
// write) aborts it and is noted.
struct Receiving
{
    const HttpsRequest& rq;
    HttpsReply& r;
    QSaveFile* file;
    QNetworkReply* reply;
    qint64 received = 0;
    bool writeFailed = false;

    void stop()
    {
        if (!r.stopped) {
            r.stopped = true;
            reply->abort();
        }
    }
    void fail(bool& flag)
    {
        flag = true;
        reply->abort();
    }
    void take(const QByteArray& chunk)
    {
        received += chunk.size();
        if (received > rq.maxReplyBytes) {
            fail(r.tooLarge);
            return;
        }
        if (file) {
            if (file->write(chunk) != chunk.size())
                fail(writeFailed);
        } else {
            r.body += chunk;
        }
    }
    bool endedEarly() const { return r.stopped || r.tooLarge || r.timedOut || writeFailed; }
};

// Waits for the reply to finish, taking its bytes as they come; the idle
// and total time-outs, the caller's stop question (asked every 100 ms and
// at each progress) and the size limit end it early.
void receive(Receiving& in)
{
    const HttpsRequest& rq = in.rq;
    QNetworkReply* reply = in.reply;
    QEventLoop loop;
    QTimer idle;
    idle.setSingleShot(true);
    QTimer deadline;
    deadline.setSingleShot(true);
    QTimer poll;
    poll.setInterval(100);
    QObject::connect(&idle, &QTimer::timeout, &loop, [&] { in.fail(in.r.timedOut); });
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] { in.fail(in.r.timedOut); });
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (rq.stopRequested && rq.stopRequested())
            in.stop();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        idle.start(rq.idleTimeoutMs);
        if (!in.r.tooLarge && !in.writeFailed && !in.r.stopped)
            in.take(reply->readAll());
    });
    QObject::connect(reply, &QNetworkReply::uploadProgress, &loop, [&](qint64 sent, qint64 total) {
        idle.start(rq.idleTimeoutMs);
        if ((rq.uploadProgress && !rq.uploadProgress(sent, total)) || (rq.stopRequested && rq.stopRequested()))
            in.stop();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 got, qint64 total) {
        idle.start(rq.idleTimeoutMs);
        if (total > rq.maxReplyBytes) {
            in.fail(in.r.tooLarge);
            return;
        }
        if ((rq.downloadProgress && !rq.downloadProgress(got, total)) || (rq.stopRequested && rq.stopRequested()))
            in.stop();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    idle.start(rq.idleTimeoutMs);
    if (rq.totalTimeoutMs > 0)
        deadline.start(rq.totalTimeoutMs);
    poll.start();
    if (!reply->isFinished())
        loop.exec(rq.userInput ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    poll.stop();
    idle.stop();
    deadline.stop();
}

// The finished reply's status and headers, its last bytes, and either that
// a whole reply came or why not.
void conclude(Receiving& in)
{
    HttpsReply& r = in.r;
    QNetworkReply* reply = in.reply;
    r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    r.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    r.reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    const QNetworkReply::NetworkError error = reply->error();
    if (!in.endedEarly() && !transportError(error))
        in.take(reply->readAll());
    if (r.stopped)
        r.error = QStringLiteral("stopped");
    else if (r.tooLarge)
        r.error = QStringLiteral("the reply is larger than %1 bytes").arg(in.rq.maxReplyBytes);
    else if (r.timedOut)
        r.error = QStringLiteral("no answer in time");
    else if (in.writeFailed)
        r.error = in.file->errorString();
    else if (error == QNetworkReply::ContentReSendError)
        r.error = QStringLiteral("the connection closed before a reply came; the request is not sent again");
    else if (r.status <= 0 || transportError(error))
        r.error = reply->errorString();
    else
        r.replied = true;
}

// Why the request is not sent (empty when it may be), and the file its
// reply goes into when it is saved.
bool admit(const HttpsRequest& rq, HttpsReply& r, std::unique_ptr<QSaveFile>& file)
{
    r.error = refusal(rq);
    if (r.error.isEmpty() && !rq.saveTo.isEmpty())
        file = openSaveFile(rq.saveTo, r.error);
    r.refused = !r.error.isEmpty();
    return !r.refused;
}

// The admitted request on the manager's connections, with the caller's
// cookies in the jar for its time only.
void sendOn(QNetworkAccessManager& manager, KeptCookies& jar, QHash<QString, QByteArray>& tickets,
            const HttpsRequest& rq, HttpsReply& r, std::unique_ptr<QSaveFile> file)
{
    const QString server = rq.url.host().toLower() + QLatin1Char(':') + QString::number(rq.url.port(443));
    jar.setAllCookies(rq.cookies ? *rq.cookies : QList<QNetworkCookie>());
    QNetworkRequest request = makeRequest(rq, tickets.value(server));
    std::unique_ptr<BodyReadOnce> once;
    QNetworkReply* reply = nullptr;
    if (rq.method == "POST" && rq.sendOnce) {
        once = std::make_unique<BodyReadOnce>(rq.body);
        request.setHeader(QNetworkRequest::ContentLengthHeader, rq.body.size());
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        reply = manager.post(request, once.get());
    } else {
        reply = rq.method == "POST" ? manager.post(request, rq.body) : manager.get(request);
    }
    const quint16 port = static_cast<quint16>(rq.url.port(443));
    QObject::connect(reply, &QNetworkReply::encrypted, reply, [port] { sendSegmentsAtOnce(port); });
    Receiving in{rq, r, file.get(), reply};
    receive(in);
    conclude(in);
    const QByteArray ticket = reply->sslConfiguration().sessionTicket();
    if (!ticket.isEmpty())
        tickets.insert(server, ticket);
    // The network layer gives a new connection the settings of the run's
    // first one, without the ticket: a connection the server closed is
    // forgotten, so the next one is made with the ticket.
    if (!ticket.isEmpty() && reply->rawHeader("Connection").toLower().contains("close"))
        manager.clearConnectionCache();
    delete reply;
    if (rq.cookies)
        *rq.cookies = jar.allCookies();
    // A request without the caller's list keeps nothing for the next one.
    jar.setAllCookies({});

    if (file) {
        if (r.replied && r.status >= 200 && r.status <= 299) {
            if (!file->commit()) {
                r.replied = false;
                r.error = file->errorString();
            }
        } else {
            file->cancelWriting();
        }
    }
}

} // namespace

// The manager whose connections a run's requests share, and the authorities
// they were opened with.
struct HttpsClient::Connections
{
    explicit Connections(const QList<QSslCertificate>& ca)
        : trusted(ca)
    {
        manager.setCookieJar(jar); // the manager owns it
    }
    QNetworkAccessManager manager;
    KeptCookies* jar = new KeptCookies;
    QList<QSslCertificate> trusted;
    QHash<QString, QByteArray> tickets; // by host and port
};

HttpsClient::HttpsClient() = default;
HttpsClient::~HttpsClient() = default;

HttpsReply HttpsClient::send(const HttpsRequest& rq)
{
    if (m_busy || (m_connections && m_connections->manager.thread() != QThread::currentThread()))
        return HttpsClient().send(rq);
    HttpsReply r;
    std::unique_ptr<QSaveFile> file;
    if (!admit(rq, r, file))
        return r;
    // A connection is verified once, when it opens: a request that trusts
    // other authorities must not ride on it.
    if (m_connections && m_connections->trusted != rq.extraTrustedCa)
        m_connections.reset();
    if (!m_connections)
        m_connections = std::make_unique<Connections>(rq.extraTrustedCa);
    m_busy = true;
    sendOn(m_connections->manager, *m_connections->jar, m_connections->tickets, rq, r, std::move(file));
    m_busy = false;
    return r;
}

HttpsReply SendHttps(const HttpsRequest& rq)
{
    return HttpsClient().send(rq);
}

HttpsReply SendHttps(HttpsClient* client, const HttpsRequest& rq)
{
    return client ? client->send(rq) : SendHttps(rq);
}

HttpsRun::HttpsRun(HttpsClient*& slot)
    : m_slot(slot)
{
    if (!m_slot) {
        m_own = std::make_unique<HttpsClient>();
        m_slot = m_own.get();
    }
}

HttpsRun::~HttpsRun()
{
    if (m_own)
        m_slot = nullptr;
}
