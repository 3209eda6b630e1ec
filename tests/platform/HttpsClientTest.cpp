// The platform's https client against a local server made by the test: the
// bodies it sends as the server reads them, the failures that are no reply,
// the limits, the stop and the addresses it never contacts.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "LocalHttpsServer.h"
#include "platform/HttpsClient.h"

namespace {

using Server = orma::test::LocalHttpsServer;

class HttpsClientTest : public ::testing::Test
{
protected:
    Server server;

    void SetUp() override { ASSERT_TRUE(server.ok()); }
    HttpsRequest post(const QByteArray& contentType, const QByteArray& body) const
    {
        HttpsRequest r;
        r.url = QUrl(QStringLiteral("https://%1/index.php").arg(server.host()));
        r.method = "POST";
        r.contentType = contentType;
        r.body = body;
        r.extraTrustedCa = {server.certificate()};
        r.idleTimeoutMs = 5000;
        return r;
    }
};

} // namespace

TEST_F(HttpsClientTest, FormAndMultipartBodiesArriveAsSentWithUploadProgress)
{
    server.answerJson(R"({"status":"OK"})");
    const HttpsReply form = SendHttps(post("application/x-www-form-urlencoded",
                                           FormUrlEncoded({{QStringLiteral("action"), QStringLiteral("getfile")},
                                                           {QStringLiteral("email"), QStringLiteral("a+b ż@x.pl")}})));
    ASSERT_TRUE(form.replied) << form.error.toStdString();
    EXPECT_EQ(form.status, 200);
    EXPECT_EQ(MediaType(form.contentType), QByteArray("application/json"));
    ASSERT_EQ(server.received.size(), 1);
    EXPECT_EQ(server.received[0].method, QByteArray("POST"));
    EXPECT_EQ(server.received[0].fieldNames(), (QStringList{QStringLiteral("action"), QStringLiteral("email")}));
    EXPECT_EQ(server.received[0].field(QStringLiteral("email")), QStringLiteral("a+b ż@x.pl"));

    MultipartBody body;
    body.addField(QStringLiteral("action"), QStringLiteral("putfile"));
    const QByteArray bytes(300000, '\x7f');
    body.addFile(QStringLiteral("file"), QStringLiteral("zdjęcie \"1\".jpg"), bytes);
    body.addFile(QStringLiteral("file_info"), QStringLiteral("file_info.txt"), "?\r\n", "text/plain; charset=UTF-8");
    HttpsRequest rq = post(body.contentType(), body.finish());
    qint64 sent = 0, total = 0;
    rq.uploadProgress = [&](qint64 s, qint64 t) {
        sent = std::max(sent, s);
        total = std::max(total, t);
        return true;
    };
    EXPECT_TRUE(SendHttps(rq).replied);
    ASSERT_EQ(server.received.size(), 2);
    const Server::Request& got = server.received[1];
    EXPECT_EQ(got.field(QStringLiteral("action")), QStringLiteral("putfile"));
    ASSERT_TRUE(got.file(QStringLiteral("file")));
    EXPECT_EQ(got.file(QStringLiteral("file"))->data, bytes);
    EXPECT_EQ(got.file(QStringLiteral("file"))->fileName, QStringLiteral("zdjęcie %221%22.jpg"));
    EXPECT_TRUE(got.file(QStringLiteral("file"))->contentType.isEmpty());
    EXPECT_EQ(got.file(QStringLiteral("file_info"))->contentType, QByteArray("text/plain; charset=UTF-8"));
    EXPECT_GT(total, qint64(bytes.size()));
    EXPECT_EQ(sent, total);
}

TEST_F(HttpsClientTest, OnlyAWholeReplyCountsAsOne)
{
    // Status answers are replies; a cut reply, a closed connection and a
    // silence are not.
    struct Case
    {
        const char* what;
        Server::Response answer;
        bool replied;
        int status;
    } cases[] = {
        {"400", {"400 Bad Request", "application/json", R"({"status":"ERROR"})", {}, 0, -1, false}, true, 400},
        {"404", {"404 Not Found", "application/json", R"({"status":"ERROR"})", {}, 0, -1, false}, true, 404},
        {"500", {"500 Internal Server Error", "text/html", "<p>x</p>", {}, 0, -1, false}, true, 500},
        {"cut", {"200 OK", "application/json", R"({"status":"OK","msg":"long"})", {}, 0, 5, false}, false, 200},
        {"closed", {"200 OK", "", "", {}, 0, -1, true}, false, 0},
    };
    for (const Case& c : cases) {
        // Every request of the path gets the answer: the client tries a
        // closed connection again before it gives up.
        server.responses.insert(QStringLiteral("/index.php"), c.answer);
        const HttpsReply r = SendHttps(post("text/plain", "x"));
        EXPECT_EQ(r.replied, c.replied) << c.what << " " << r.error.toStdString();
        if (c.replied) {
            EXPECT_EQ(r.status, c.status) << c.what;
        }
        EXPECT_EQ(r.error.isEmpty(), c.replied) << c.what;
    }
    server.responses.clear();
    server.silent = true;
    HttpsRequest rq = post("text/plain", "x");
    rq.idleTimeoutMs = 300;
    const HttpsReply silent = SendHttps(rq);
    EXPECT_FALSE(silent.replied);
    EXPECT_TRUE(silent.timedOut);
}

TEST_F(HttpsClientTest, LimitsAndStopsEndTheRequest)
{
    // A reply longer than allowed is refused.
    server.body = QByteArray(5000, 'j');
    HttpsRequest big = post("text/plain", "x");
    big.maxReplyBytes = 1000;
    const HttpsReply tooLarge = SendHttps(big);
    EXPECT_FALSE(tooLarge.replied);
    EXPECT_TRUE(tooLarge.tooLarge);

    // A stop while the server thinks ends the request at once, not when the
    // server answers.
    Server::Response late;
    late.delayMs = 3000;
    late.body = "late";
    server.answer(late);
    HttpsRequest stopped = post("text/plain", "x");
    QElapsedTimer clock;
    clock.start();
    stopped.stopRequested = [&] { return clock.elapsed() > 200; };
    const HttpsReply s = SendHttps(stopped);
    EXPECT_TRUE(s.stopped);
    EXPECT_FALSE(s.replied);
    EXPECT_LT(clock.elapsed(), 2500);

    // Idle time is counted from the last byte: a slow answer within it comes.
    Server::Response slow;
    slow.delayMs = 400;
    slow.body = "ok";
    server.answer(slow);
    HttpsRequest patient = post("text/plain", "x");
    patient.idleTimeoutMs = 2000;
    EXPECT_TRUE(SendHttps(patient).replied);
}

TEST_F(HttpsClientTest, NoRequestLeavesForPlainHttpCredentialsOrAnUntrustedServer)
{
    const int before = static_cast<int>(server.requests.size());
    for (const QString& a : {QStringLiteral("http://%1/index.php"), QStringLiteral("https://jan:haslo@%1/index.php"),
                             QStringLiteral("ftp://%1/x")}) {
        HttpsRequest rq = post("text/plain", "pin=123456");
        rq.url = QUrl(a.arg(server.host()));
        const HttpsReply r = SendHttps(rq);
        EXPECT_TRUE(r.refused) << a.toStdString();
        EXPECT_FALSE(r.replied);
    }
    EXPECT_EQ(server.requests.size(), before);

    // The server's own certificate is not trusted unless named: the TLS
    // handshake fails before any request goes out.
    HttpsRequest untrusted = post("text/plain", "pin=123456");
    untrusted.extraTrustedCa.clear();
    const HttpsReply u = SendHttps(untrusted);
    EXPECT_FALSE(u.replied);
    EXPECT_FALSE(u.refused);
    EXPECT_EQ(server.requests.size(), before);
}

TEST_F(HttpsClientTest, ASavedBodyReplacesItsFileOnlyWhenWhole)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("kopia.bin"));
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    const auto read = [&] {
        QFile f(target);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    HttpsRequest rq = post("text/plain", "x");
    rq.saveTo = target;
    rq.maxReplyBytes = qint64(10) << 20;
    server.answer({"200 OK", "application/octet-stream", QByteArray(2 << 20, 'k'), {}, 0, 1000, false});
    EXPECT_FALSE(SendHttps(rq).replied);
    server.answer({"404 Not Found", "text/plain", "nothing", {}, 0, -1, false});
    EXPECT_TRUE(SendHttps(rq).replied);
    EXPECT_EQ(read(), QByteArray("old"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("kopia.bin")});
    server.answer({"200 OK", "application/octet-stream", "new bytes", {}, 0, -1, false});
    const HttpsReply ok = SendHttps(rq);
    EXPECT_TRUE(ok.replied);
    EXPECT_TRUE(ok.body.isEmpty());
    EXPECT_EQ(read(), QByteArray("new bytes"));
}

TEST_F(HttpsClientTest, KeptCookiesGoWithTheNextRequestsOnly)
{
    QList<QNetworkCookie> cookies;
    Server::Response setting{"200 OK", "text/plain", "ok", {"Set-Cookie: sesja=abc; Path=/"}, 0, -1, false};
    server.answer(setting);
    HttpsRequest first = post("text/plain", "x");
    first.cookies = &cookies;
    ASSERT_TRUE(SendHttps(first).replied);
    ASSERT_EQ(cookies.size(), 1);
    EXPECT_EQ(cookies[0].name(), QByteArray("sesja"));

    HttpsRequest second = post("text/plain", "x");
    second.cookies = &cookies;
    ASSERT_TRUE(SendHttps(second).replied);
    EXPECT_EQ(server.received.last().headers.value("cookie"), QByteArray("sesja=abc"));

    // A request without the list carries none.
    ASSERT_TRUE(SendHttps(post("text/plain", "x")).replied);
    EXPECT_FALSE(server.received.last().headers.contains("cookie"));
}

// The network layer sends a request again by itself when its connection
// closes before the reply; a request marked to go once fails instead, and a
// whole reply to it still counts as one with its progress told.
TEST_F(HttpsClientTest, ARequestMarkedToGoOnceIsNeverRepeated)
{
    Server::Response closed;
    closed.close = true;
    server.responses.insert(QStringLiteral("/index.php"), closed);
    const QByteArray bytes(300000, 'u');
    HttpsRequest again = post("application/octet-stream", bytes);
    EXPECT_FALSE(SendHttps(again).replied);
    const auto repeated = server.received.size();
    EXPECT_GT(repeated, 1);

    server.received.clear();
    HttpsRequest once = post("application/octet-stream", bytes);
    once.sendOnce = true;
    const HttpsReply r = SendHttps(once);
    EXPECT_FALSE(r.replied);
    EXPECT_FALSE(r.error.isEmpty());
    ASSERT_EQ(server.received.size(), 1);
    EXPECT_EQ(server.received[0].body, bytes);

    server.responses.clear();
    server.answerJson(R"({"status":"OK"})");
    qint64 sent = 0;
    once.uploadProgress = [&](qint64 s, qint64) {
        sent = std::max(sent, s);
        return true;
    };
    const HttpsReply ok = SendHttps(once);
    ASSERT_TRUE(ok.replied) << ok.error.toStdString();
    EXPECT_EQ(ok.body, QByteArray(R"({"status":"OK"})"));
    EXPECT_EQ(sent, qint64(bytes.size()));
    EXPECT_EQ(server.received.size(), 2);
}

namespace {

// Lets the client's network thread see what the server did meanwhile.
void settle(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

// A run's requests ride on the one connection the server keeps open, each
// kind of request with its own body and reply; a server that closes after
// each reply gets a new connection for each, and a request alone always does.
TEST_F(HttpsClientTest, ARunsRequestsShareTheConnectionTheServerKeeps)
{
    server.keepAlive = true;
    server.handler = [](const Server::Request& r) {
        return std::optional<Server::Response>(
            Server::Response{"200 OK", "text/plain", "re " + r.body.right(8), {}, 0, -1, false});
    };
    HttpsClient client;
    for (int i = 0; i < 100; ++i) {
        const QByteArray tail = QByteArray::number(10000000 + i);
        HttpsRequest rq = post("application/octet-stream", QByteArray(i * 997, 'b') + tail);
        rq.sendOnce = i % 2 == 0;
        const HttpsReply r = client.send(rq);
        ASSERT_TRUE(r.replied) << i << " " << r.error.toStdString();
        EXPECT_EQ(r.body, "re " + tail);
    }
    EXPECT_EQ(server.received.size(), 100);
    EXPECT_EQ(server.connections, 1);

    server.keepAlive = false;
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(client.send(post("text/plain", "x")).replied);
    // The first still goes on the kept connection, whose reply closes it.
    EXPECT_EQ(server.connections, 1 + 4);

    server.keepAlive = true;
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(SendHttps(post("text/plain", "x")).replied);
    EXPECT_EQ(server.connections, 1 + 4 + 3);
}

// A connection is verified when it opens: a request of the run that trusts
// fewer authorities does not ride on one opened with more, and the run's
// cookies still go with only the requests that carry them.
TEST_F(HttpsClientTest, AKeptConnectionCarriesNoRequestItsTrustWouldRefuse)
{
    server.keepAlive = true;
    HttpsClient client;
    QList<QNetworkCookie> cookies;
    server.answer({"200 OK", "text/plain", "ok", {"Set-Cookie: sesja=abc; Path=/"}, 0, -1, false});
    HttpsRequest first = post("text/plain", "x");
    first.cookies = &cookies;
    ASSERT_TRUE(client.send(first).replied);
    ASSERT_EQ(cookies.size(), 1);
    ASSERT_TRUE(client.send(post("text/plain", "x")).replied);
    EXPECT_FALSE(server.received.last().headers.contains("cookie"));
    ASSERT_TRUE(client.send(first).replied);
    EXPECT_EQ(server.received.last().headers.value("cookie"), QByteArray("sesja=abc"));
    EXPECT_EQ(server.connections, 1);

    HttpsRequest untrusted = post("text/plain", "pin=123456");
    untrusted.extraTrustedCa.clear();
    const HttpsReply u = client.send(untrusted);
    EXPECT_FALSE(u.replied);
    EXPECT_EQ(server.received.size(), 3);
    EXPECT_TRUE(client.send(post("text/plain", "x")).replied);
}

// What the network layer does with a kept connection the server closed: one
// closed while idle is not written on (the upload goes whole on a new one);
// one closed on the request's arrival is repeated by the layer only for a
// request that may go again, never for one marked to go once.
TEST_F(HttpsClientTest, AKeptConnectionTheServerClosedRepeatsNoUploadMarkedToGoOnce)
{
    server.keepAlive = true;
    HttpsClient client;
    const QByteArray bytes(300000, 'u');
    HttpsRequest once = post("application/octet-stream", bytes);
    once.sendOnce = true;
    ASSERT_TRUE(client.send(once).replied);
    server.closeConnections();
    settle(300);
    const HttpsReply afterIdle = client.send(once);
    ASSERT_TRUE(afterIdle.replied) << afterIdle.error.toStdString();
    EXPECT_EQ(server.received.size(), 2);
    EXPECT_EQ(server.received.last().body, bytes);
    EXPECT_EQ(server.connections, 2);

    // The server takes the request on the kept connection and closes it
    // without a word.
    Server::Response closed;
    closed.close = true;
    server.answer(closed);
    const HttpsReply dropped = client.send(once);
    EXPECT_FALSE(dropped.replied);
    EXPECT_FALSE(dropped.error.isEmpty());
    EXPECT_EQ(server.received.size(), 3);

    ASSERT_TRUE(client.send(post("text/plain", "x")).replied);
    const auto before = server.received.size();
    server.responses.insert(QStringLiteral("/index.php"), closed);
    EXPECT_FALSE(client.send(post("application/octet-stream", bytes)).replied);
    EXPECT_GT(server.received.size() - before, 1);
    server.responses.clear();
    EXPECT_TRUE(client.send(once).replied);
}

namespace {

// The TLS tool's own test server on 127.0.0.1, with a certificate of its
// own, answering each request with a whole reply that closes the
// connection; it logs the handshakes' messages, so a full handshake shows by
// the certificate the server sends (a resumed one sends none).
class HandshakeLoggingServer
{
public:
    HandshakeLoggingServer()
    {
        const QString key = m_dir.filePath(QStringLiteral("key.pem"));
        const QString cert = m_dir.filePath(QStringLiteral("cert.pem"));
        QProcess req;
        req.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"), key,
                   QStringLiteral("-out"), cert, QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                   QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=IP:127.0.0.1")});
        QFile page(m_dir.filePath(QStringLiteral("ok.txt")));
        if (!req.waitForFinished(60000) || req.exitCode() != 0 || !page.open(QIODevice::WriteOnly))
            return;
        page.write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
        page.close();
        QFile c(cert);
        if (!c.open(QIODevice::ReadOnly))
            return;
        m_cert = QSslCertificate(c.readAll(), QSsl::Pem);
        m_process.setWorkingDirectory(m_dir.path());
        m_process.start(QStringLiteral("openssl"),
                        {QStringLiteral("s_server"), QStringLiteral("-accept"), QStringLiteral("127.0.0.1:0"),
                         QStringLiteral("-cert"), cert, QStringLiteral("-key"), key, QStringLiteral("-HTTP"),
                         QStringLiteral("-msg")});
        QElapsedTimer clock;
        clock.start();
        while (m_port == 0 && clock.elapsed() < 20000 && m_process.waitForReadyRead(1000)) {
            m_log += m_process.readAllStandardOutput();
            const int at = m_log.indexOf("ACCEPT 127.0.0.1:");
            const int end = m_log.indexOf('\n', at);
            if (at >= 0 && end > at)
                m_port = m_log.mid(at + 17, end - at - 17).trimmed().toUShort();
        }
    }
    ~HandshakeLoggingServer()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    HandshakeLoggingServer(const HandshakeLoggingServer&) = delete;
    HandshakeLoggingServer& operator=(const HandshakeLoggingServer&) = delete;

    bool ok() const { return m_port != 0 && !m_cert.isNull(); }
    QSslCertificate certificate() const { return m_cert; }
    QUrl url() const { return QUrl(QStringLiteral("https://127.0.0.1:%1/ok.txt").arg(m_port)); }
    // The full handshakes so far.
    int fullHandshakes()
    {
        m_process.waitForReadyRead(200);
        m_log += m_process.readAllStandardOutput();
        return static_cast<int>(m_log.count("], Certificate\n"));
    }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QSslCertificate m_cert;
    QByteArray m_log;
    quint16 m_port = 0;
};

} // namespace

// A run's new connection to a server that closes after each reply resumes
// the TLS session of the last one; a request alone makes a full handshake,
// and a request the run's trust would refuse is refused still.
TEST(HttpsClientSessions, ARunsNewConnectionsResumeItsTlsSession)
{
    HandshakeLoggingServer server;
    ASSERT_TRUE(server.ok());
    HttpsRequest rq;
    rq.url = server.url();
    rq.extraTrustedCa = {server.certificate()};
    rq.idleTimeoutMs = 10000;
    HttpsClient client;
    for (int i = 0; i < 3; ++i) {
        const HttpsReply r = client.send(rq);
        ASSERT_TRUE(r.replied) << r.error.toStdString();
        EXPECT_EQ(r.body, QByteArray("ok"));
    }
    EXPECT_EQ(server.fullHandshakes(), 1);
    ASSERT_TRUE(SendHttps(rq).replied);
    EXPECT_EQ(server.fullHandshakes(), 2);

    HttpsRequest untrusted = rq;
    untrusted.extraTrustedCa.clear();
    EXPECT_FALSE(client.send(untrusted).replied);
}
