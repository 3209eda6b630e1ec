#pragma once

// What the online tests share: a local https server with a certificate made
// for the test and trusted only by the client under test, the service hosts
// and the account pointing at it, and a folder of the test's own.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "LocalHttpsServer.h"
#include "TestSupport.h"
#include "foundation/Messages.h"
#include "foundation/UstawieniaGlobalne.h"
#include "online/Backuonlineapi.h"

namespace orma::test {

inline QByteArray czytaj(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void zapisz(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

class OnlineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.ok()) << "the test's own https server did not start";
        ASSERT_TRUE(dir.isValid());
        api.uslugi.BackupHost = server.host();
        api.uslugi.PrintOrderHost = server.host();
        api.uslugi.Timeout = 5;
        api.zaufaneCa = {server.certificate()};
    }
    QString plik(const QString& name) const { return dir.filePath(name); }

    orma::MessageScriptScope script;
    LocalHttpsServer server;
    QTemporaryDir dir;
    Backuonlineapi api;
};

} // namespace orma::test
