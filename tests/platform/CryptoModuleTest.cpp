#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/Crypto.h"
#include "platform/CryptoModule.h"
#include "platform/PdfModule.h"
#include "platform/SecretStore.h"

namespace {

QByteArray MappedFiles()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

} // namespace

// A process maps libcrypto and the module holding the program's uses of it
// only when it first seals a secret (or hashes, or encrypts): this test runs
// again in a process of its own (so no other test has asked first), which
// looks at what it maps before and after its first sealing.
TEST(CryptoModule, LibcryptoIsMappedOnlyWhenASecretIsFirstSealed)
{
    const char* const libraries[] = {"libcrypto.so", "ormacrypto.so"};
    if (qEnvironmentVariableIsSet("ORMA_TEST_CRYPTO_MODULE_CHILD")) {
        const QByteArray before = MappedFiles();
        ASSERT_FALSE(before.isEmpty());
        for (const char* library : libraries)
            EXPECT_FALSE(before.contains(library)) << "mapped at start: " << library;
        const QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const SecretStore store(dir.filePath(QStringLiteral("secret.key")));
        EXPECT_EQ(store.Unprotect(store.Protect(QStringLiteral("tajne"))), QStringLiteral("tajne"));
        const QByteArray after = MappedFiles();
        for (const char* library : libraries)
            EXPECT_TRUE(after.contains(library)) << "not mapped after the first sealing: " << library;
        return;
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ORMA_TEST_CRYPTO_MODULE_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=CryptoModule.LibcryptoIsMappedOnlyWhenASecretIsFirstSealed")});
    ASSERT_TRUE(child.waitForStarted(30000));
    ASSERT_TRUE(child.waitForFinished(120000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

// A module that is missing or no library is refused with a reason naming
// it, every time it is asked for, and the program's own loads and works.
TEST(CryptoModule, AModuleThatCannotBeLoadedIsRefusedWithItsReason)
{
    const QTemporaryDir missing;
    const QTemporaryDir broken;
    ASSERT_TRUE(missing.isValid() && broken.isValid());
    QFile bogus(QDir(broken.path()).filePath(QString::fromLatin1(orma::cryptomodule::ModuleFileName)));
    ASSERT_TRUE(bogus.open(QIODevice::WriteOnly));
    ASSERT_EQ(bogus.write("no library at all"), 17);
    bogus.close();
    const struct
    {
        QString folder;
        QString reason;
    } cases[] = {
        {missing.path(), QStringLiteral("is missing")},
        {broken.path(), QStringLiteral("could not be loaded")},
    };
    for (const auto& c : cases) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            QString failure;
            EXPECT_EQ(orma::cryptomodule::LoadModule(c.folder, &failure), nullptr) << c.folder.toStdString();
            EXPECT_TRUE(failure.contains(c.reason)) << failure.toStdString();
            EXPECT_TRUE(failure.contains(QDir::toNativeSeparators(c.folder))) << failure.toStdString();
        }
    }
    QString failure;
    EXPECT_NE(orma::cryptomodule::LoadModule(orma::pdfmodule::ProgramFolder(), &failure), nullptr)
        << failure.toStdString();
    EXPECT_EQ(orma::crypto::ModuleFailure(), QString());
}

// The module's steps give the standard answers (FIPS 180-2 and RFC 4231
// test vectors), so the digests the service names files by and the key
// checks of the copies are what they were.
TEST(CryptoModule, DigestAndMacGiveTheStandardVectors)
{
    orma::crypto::Sha256 digest;
    ASSERT_TRUE(digest.IsValid());
    EXPECT_TRUE(digest.Add("ab", 2));
    EXPECT_TRUE(digest.Add("c", 1));
    EXPECT_EQ(digest.Result().toHex(), QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    EXPECT_EQ(orma::crypto::HmacSha256(QByteArray(20, '\x0b'), QByteArray("Hi There")).toHex(),
              QByteArray("b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"));
    unsigned char random[32] = {};
    EXPECT_TRUE(orma::crypto::RandomBytes(random, int(sizeof random)));
    EXPECT_NE(QByteArray(reinterpret_cast<const char*>(random), 32), QByteArray(32, '\0'));
}
