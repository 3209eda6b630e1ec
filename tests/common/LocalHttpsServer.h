#pragma once

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <optional>

namespace orma::test {

// A local https server with a certificate made for the test alone (the
// client under test trusts it only when told to). It reads each request
// whole (headers and the body its Content-Length announces), keeps it with
// its form or multipart fields and files parsed, and answers it: by the next
// answer of `script` when one is queued, else by the answer set for its path
// in `responses`, else by `handler` when it gives one (a service of the
// test's own), else by the default (status, content type and body), or
// not at all while `silent`. An answer can come late, be cut short after part
// of its body, or be a connection closed without a word.
class LocalHttpsServer
{
public:
    struct Response
    {
        QByteArray status = "200 OK";
        QByteArray contentType = "application/octet-stream";
        QByteArray body;
        QList<QByteArray> headers; // further header lines ("Location: ...")
        int delayMs = 0;           // the answer waits this long
        int truncateAt = -1;       // only this many bytes of the body are sent, then the connection closes
        bool close = false;        // the connection closes without an answer
    };

    struct File
    {
        QString name;
        QString fileName;
        QByteArray contentType;
        QByteArray data;
    };

    struct Request
    {
        QByteArray method;
        QString path;
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
        // The text fields of a form or multipart body, in the order sent.
        QList<QPair<QString, QString>> fields;
        QList<File> files;

        QString field(const QString& name) const
        {
            for (const auto& f : fields)
                if (f.first == name)
                    return f.second;
            return {};
        }
        QStringList fieldNames() const
        {
            QStringList names;
            for (const auto& f : fields)
                names << f.first;
            return names;
        }
        const File* file(const QString& name) const
        {
            for (const File& f : files)
                if (f.name == name)
                    return &f;
            return nullptr;
        }
    };

    LocalHttpsServer()
    {
        const QString key = m_dir.filePath(QStringLiteral("key.pem"));
        const QString cert = m_dir.filePath(QStringLiteral("cert.pem"));
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                       QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"), key,
                       QStringLiteral("-out"), cert, QStringLiteral("-days"), QStringLiteral("2"),
                       QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                       QStringLiteral("subjectAltName=IP:127.0.0.1")});
        if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0)
            return;
        QFile k(key), c(cert);
        if (!k.open(QIODevice::ReadOnly) || !c.open(QIODevice::ReadOnly))
            return;
        m_cert = QSslCertificate(c.readAll(), QSsl::Pem);
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        conf.setLocalCertificate(m_cert);
        conf.setPrivateKey(QSslKey(k.readAll(), QSsl::Rsa, QSsl::Pem));
        conf.setPeerVerifyMode(QSslSocket::VerifyNone);
        m_server.setSslConfiguration(conf);
        QObject::connect(&m_server, &QTcpServer::pendingConnectionAvailable, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection()) {
                ++connections;
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { readFrom(s); });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
        m_ok = m_server.listen(QHostAddress::LocalHost);
    }
    LocalHttpsServer(const LocalHttpsServer&) = delete;
    LocalHttpsServer& operator=(const LocalHttpsServer&) = delete;

    bool ok() const { return m_ok && !m_cert.isNull(); }
    quint16 port() const { return m_server.serverPort(); }
    QSslCertificate certificate() const { return m_cert; }
    // "127.0.0.1:<port>", a host as the services' settings name one.
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(port()); }

    // Queues an answer of the script (answered before `responses` and the default).
    void answer(const Response& r) { script.append(r); }
    void answerJson(const QByteArray& json, const QByteArray& status = "200 OK")
    {
        Response r;
        r.status = status;
        r.contentType = "application/json";
        r.body = json;
        answer(r);
    }

    QByteArray status = "200 OK";
    QByteArray contentType = "text/plain";
    QByteArray body;
    bool silent = false;
    // Keeps the connection open for the next request of the client.
    bool keepAlive = false;
    // The connections accepted so far.
    int connections = 0;
    // Closes every open connection, as a server does with one left idle.
    void closeConnections()
    {
        for (QSslSocket* s : m_server.findChildren<QSslSocket*>())
            s->disconnectFromHost();
    }
    // The path of each request, in order.
    QStringList requests;
    // Each request whole, in order.
    QList<Request> received;
    QList<Response> script;
    QHash<QString, Response> responses;
    std::function<std::optional<Response>(const Request&)> handler;

private:
    void readFrom(QTcpSocket* s)
    {
        // Each connection gathers its own request. The property lets go of
        // its share first, so that a large body grows in place rather than
        // being copied whole on every chunk.
        QByteArray buffer = s->property("request").toByteArray();
        s->setProperty("request", QVariant());
        buffer += s->readAll();
        for (;;) {
            const int headEnd = buffer.indexOf("\r\n\r\n");
            if (headEnd < 0)
                break;
            Request rq;
            const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            rq.method = first.value(0);
            rq.path = QString::fromLatin1(first.value(1));
            for (int i = 1; i < lines.size(); ++i) {
                const int colon = lines[i].indexOf(':');
                if (colon > 0)
                    rq.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
            }
            const qint64 length = rq.headers.value("content-length").toLongLong();
            if (buffer.size() < headEnd + 4 + length)
                break;
            rq.body = buffer.mid(headEnd + 4, length);
            buffer.remove(0, headEnd + 4 + length);
            parseBody(rq);
            requests << rq.path;
            received << rq;
            respond(s);
        }
        s->setProperty("request", buffer);
    }

    void respond(QTcpSocket* s)
    {
        if (silent && script.isEmpty())
            return;
        Response r;
        if (!script.isEmpty())
            r = script.takeFirst();
        else if (const auto own = responses.constFind(received.last().path); own != responses.cend())
            r = *own;
        else if (const std::optional<Response> h = handler ? handler(received.last()) : std::nullopt)
            r = *h;
        else
            r = Response{status, contentType, body, {}, 0, -1, false};
        QPointer<QTcpSocket> socket(s);
        const auto send = [this, socket, r] {
            if (!socket)
                return;
            if (r.close) {
                socket->abort();
                return;
            }
            QByteArray head = "HTTP/1.1 " + r.status + "\r\nContent-Type: " + r.contentType +
                              "\r\nContent-Length: " + QByteArray::number(r.body.size()) + "\r\n";
            for (const QByteArray& h : r.headers)
                head += h + "\r\n";
            const bool cut = r.truncateAt >= 0 && r.truncateAt < r.body.size();
            head += keepAlive && !cut ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
            socket->write(head + (cut ? r.body.left(r.truncateAt) : r.body));
            if (cut || !keepAlive)
                socket->disconnectFromHost();
        };
        if (r.delayMs > 0)
            QTimer::singleShot(r.delayMs, s, send);
        else
            send();
    }

    static QString decodeForm(QByteArray text)
    {
        text.replace('+', ' ');
        return QUrl::fromPercentEncoding(text);
    }

    static void parseBody(Request& rq)
    {
        const QByteArray type = rq.headers.value("content-type");
        if (type.startsWith("application/x-www-form-urlencoded")) {
            for (const QByteArray& pair : rq.body.split('&')) {
                if (pair.isEmpty())
                    continue;
                const int eq = pair.indexOf('=');
                rq.fields.append({decodeForm(pair.left(eq)), eq < 0 ? QString() : decodeForm(pair.mid(eq + 1))});
            }
            return;
        }
        const int b = type.indexOf("boundary=");
        if (!type.startsWith("multipart/form-data") || b < 0)
            return;
        QByteArray boundary = type.mid(b + 9);
        if (boundary.startsWith('"'))
            boundary = boundary.mid(1, boundary.indexOf('"', 1) - 1);
        const QByteArray marker = QByteArray("--") + boundary;
        const QByteArray separator = QByteArray("\r\n") + marker;
        int pos = rq.body.indexOf(marker);
        while (pos >= 0) {
            pos += marker.size();
            if (rq.body.mid(pos, 2) == "--")
                break;
            pos += 2; // the line break after the boundary
            const int headEnd = rq.body.indexOf("\r\n\r\n", pos);
            if (headEnd < 0)
                break;
            const int next = rq.body.indexOf(separator, headEnd + 4);
            if (next < 0)
                break;
            QString name, fileName;
            QByteArray partType;
            bool isFile = false;
            for (const QByteArray& line : rq.body.mid(pos, headEnd - pos).split('\n')) {
                const QByteArray l = line.trimmed();
                if (l.toLower().startsWith("content-type:"))
                    partType = l.mid(13).trimmed();
                if (!l.toLower().startsWith("content-disposition:"))
                    continue;
                for (const QByteArray& piece : l.split(';')) {
                    const QByteArray p = piece.trimmed();
                    if (p.startsWith("name="))
                        name = QString::fromUtf8(p.mid(5)).remove(QLatin1Char('"'));
                    else if (p.startsWith("filename=")) {
                        fileName = QString::fromUtf8(p.mid(9)).remove(QLatin1Char('"'));
                        isFile = true;
                    }
                }
            }
            const QByteArray data = rq.body.mid(headEnd + 4, next - headEnd - 4);
            if (isFile)
                rq.files.append({name, fileName, partType, data});
            else
                rq.fields.append({name, QString::fromUtf8(data)});
            pos = next + 2;
        }
    }

    QTemporaryDir m_dir;
    QSslServer m_server;
    QSslCertificate m_cert;
    bool m_ok = false;
};

} // namespace orma::test
