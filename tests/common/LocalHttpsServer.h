#pragma once

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>

namespace orma::test {

// A local https server with a certificate made for the test alone (the
// client under test trusts it only when told to): it answers every request
// with the status, content type and body set for it (or, for a path listed
// in `responses`, with that path's own answer), or stays silent, and keeps
// the path of each request.
class LocalHttpsServer
{
public:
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
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    // Each connection gathers its own request.
                    QByteArray buffer = s->property("request").toByteArray() + s->readAll();
                    if (!buffer.contains("\r\n\r\n")) {
                        s->setProperty("request", buffer);
                        return;
                    }
                    s->setProperty("request", QByteArray());
                    const QByteArray line = buffer.left(buffer.indexOf("\r\n"));
                    const QString path = QString::fromLatin1(line.split(' ').value(1));
                    requests << path;
                    if (silent)
                        return;
                    const auto own = responses.constFind(path);
                    const Response r = own != responses.cend() ? *own : Response{status, contentType, body, {}};
                    QByteArray head = "HTTP/1.1 " + r.status + "\r\nContent-Type: " + r.contentType +
                                      "\r\nContent-Length: " + QByteArray::number(r.body.size()) + "\r\n";
                    for (const QByteArray& h : r.headers)
                        head += h + "\r\n";
                    s->write(head + "Connection: close\r\n\r\n" + r.body);
                    s->disconnectFromHost();
                });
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

    struct Response
    {
        QByteArray status = "200 OK";
        QByteArray contentType = "application/octet-stream";
        QByteArray body;
        QList<QByteArray> headers; // further header lines ("Location: ...")
    };

    QByteArray status = "200 OK";
    QByteArray contentType = "text/plain";
    QByteArray body;
    bool silent = false;
    QStringList requests;
    QHash<QString, Response> responses;

private:
    QTemporaryDir m_dir;
    QSslServer m_server;
    QSslCertificate m_cert;
    bool m_ok = false;
};

} // namespace orma::test
