// Downloading one address into a file against a local https server made by
// the test: the body lands whole or not at all, and only safe addresses are
// fetched.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "LocalHttpsServer.h"
#include "platform/FileDownload.h"

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class FileDownloadTest : public ::testing::Test
{
protected:
    orma::test::LocalHttpsServer server;
    QTemporaryDir dir;
    DownloadOptions trusted;

    void SetUp() override
    {
        ASSERT_TRUE(server.ok());
        ASSERT_TRUE(dir.isValid());
        trusted.extraTrustedCa = {server.certificate()};
    }
    QString address(const QString& path) const
    {
        return QStringLiteral("https://127.0.0.1:%1%2").arg(server.port()).arg(path);
    }
};

} // namespace

TEST_F(FileDownloadTest, TheBodyReplacesTheTargetOnlyWhenItCameWhole)
{
    const QString target = dir.filePath(QStringLiteral("zdjecie.jpg"));
    write(target, "old");
    QByteArray body(300000, 'x');
    server.responses.insert(QStringLiteral("/a/zdjecie.jpg"), {"200 OK", "image/jpeg", body, {}});
    qint64 last = 0;
    trusted.progress = [&](qint64 got, qint64) {
        last = got;
        return true;
    };
    const DownloadResult ok = DownloadFile(address(QStringLiteral("/a/zdjecie.jpg")), target, trusted);
    EXPECT_TRUE(ok.ok) << ok.error.toStdString();
    EXPECT_EQ(readAll(target), body);
    EXPECT_EQ(last, body.size());

    // A server error, a body over the limit and a stop each leave the old
    // file and no temporary beside it.
    const struct
    {
        const char* status;
        qint64 limit;
        bool stop;
    } failures[] = {{"404 Not Found", qint64(1) << 20, false}, {"200 OK", 1000, false}, {"200 OK", 1 << 20, true}};
    for (const auto& f : failures) {
        write(target, "old");
        server.responses.insert(QStringLiteral("/b"), {f.status, "image/jpeg", body, {}});
        DownloadOptions o = trusted;
        o.maxBytes = f.limit;
        o.progress = [&f](qint64, qint64) { return !f.stop; };
        const DownloadResult r = DownloadFile(address(QStringLiteral("/b")), target, o);
        EXPECT_FALSE(r.ok) << f.status << " " << f.limit;
        EXPECT_EQ(r.stopped, f.stop);
        EXPECT_EQ(readAll(target), QByteArray("old"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("zdjecie.jpg")});
    }
}

TEST_F(FileDownloadTest, OnlyVerifiedWebAddressesWithoutCredentialsAreFetched)
{
    const QString target = dir.filePath(QStringLiteral("plik.png"));
    server.body = "picture";
    // The server's own certificate is not trusted without being named.
    EXPECT_FALSE(DownloadFile(address(QStringLiteral("/p.png")), target).ok);
    const int asked = static_cast<int>(server.requests.size());
    for (const QString& a : {QStringLiteral("https://jan:tajne@127.0.0.1:%1/p.png").arg(server.port()),
                             QStringLiteral("ftp://127.0.0.1/p.png"), QStringLiteral("file:///etc/passwd"),
                             QStringLiteral("p.png"), QString()})
        EXPECT_FALSE(DownloadFile(a, target, trusted).ok) << a.toStdString();
    // None of those reached the server.
    EXPECT_EQ(server.requests.size(), asked);
    EXPECT_FALSE(QFile::exists(target));

    EXPECT_TRUE(PobierzPlik(address(QStringLiteral("/p.png")), target, false, trusted));
    EXPECT_EQ(readAll(target), QByteArray("picture"));
    // An existing file is kept when asked to skip it.
    server.body = "other";
    EXPECT_TRUE(PobierzPlik(address(QStringLiteral("/p.png")), target, true, trusted));
    EXPECT_EQ(readAll(target), QByteArray("picture"));
}
