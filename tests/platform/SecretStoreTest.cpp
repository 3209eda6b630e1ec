#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/SecretStore.h"

namespace {

TEST(SecretStore, RoundTripNeverStoresThePlainText)
{
    QTemporaryDir dir;
    const SecretStore store(dir.filePath(QStringLiteral("cfg/secret.key")));
    const QString values[] = {QStringLiteral("hasło-Żółć 123"), QStringLiteral("a"),
                              QStringLiteral("pk.0123456789abcdef0123456789abcdef")};
    for (const QString& plain : values) {
        const QString stored = store.Protect(plain);
        EXPECT_TRUE(stored.startsWith(QStringLiteral("enc:v1:"))) << stored.toStdString();
        if (plain.size() > 1) { // a single letter may well turn up in Base64
            EXPECT_FALSE(stored.contains(plain));
        }
        EXPECT_TRUE(SecretStore::IsProtected(stored));
        EXPECT_EQ(store.Unprotect(stored), plain);
        // A fresh nonce each time: the same value never gives the same text.
        EXPECT_NE(store.Protect(plain), stored);
        // Another object (another program of the user, a later run) opens it too.
        EXPECT_EQ(SecretStore(store.KeyFilePath()).Unprotect(stored), plain);
    }
    EXPECT_EQ(store.Protect(QString()), QString());
}

// A value sealed by an earlier run (under a known key file) still opens: the
// sealed form is "enc:v1:" and the Base64 of nonce, AES-256-GCM ciphertext
// with "enc:v1" as associated data, and tag.
TEST(SecretStore, AValueSealedEarlierStillOpens)
{
    QTemporaryDir dir;
    const QString keyPath = dir.filePath(QStringLiteral("secret.key"));
    QFile key(keyPath);
    ASSERT_TRUE(key.open(QIODevice::WriteOnly));
    QByteArray bytes;
    for (int i = 0; i < 32; ++i)
        bytes += char(i);
    ASSERT_EQ(key.write(bytes), 32);
    key.close();
    const QString sealed = QStringLiteral("enc:v1:ZGVmZ2hpamtsbW5vIHqto/uGe1uFoewtWKHt3XPwNbQOLWk0GS8FExNFW5yKsg8=");
    EXPECT_EQ(SecretStore(keyPath).Unprotect(sealed), QStringLiteral("hasło-Żółć 123"));
}

TEST(SecretStore, KeyFileIsTheUsersAlone)
{
    QTemporaryDir dir;
    const QString keyPath = dir.filePath(QStringLiteral("secret.key"));
    const SecretStore store(keyPath);
    EXPECT_FALSE(QFile::exists(keyPath)); // made only when first needed
    ASSERT_FALSE(store.Protect(QStringLiteral("x")).isEmpty());
    ASSERT_TRUE(QFile::exists(keyPath));
    EXPECT_EQ(QFileInfo(keyPath).size(), 32);
    EXPECT_EQ(QFile::permissions(keyPath) &
                  ~(QFile::ReadUser | QFile::WriteUser | QFile::ReadOwner | QFile::WriteOwner),
              QFile::Permissions());
}

TEST(SecretStore, LegacyPlainValueIsReadAsItIs)
{
    QTemporaryDir dir;
    const SecretStore store(dir.filePath(QStringLiteral("secret.key")));
    EXPECT_EQ(store.Unprotect(QStringLiteral("stareHaslo")), QStringLiteral("stareHaslo"));
    EXPECT_EQ(store.Unprotect(QString()), QString());
    EXPECT_FALSE(SecretStore::IsProtected(QStringLiteral("stareHaslo")));
}

TEST(SecretStore, DamagedOrForeignValueGivesEmptyText)
{
    QTemporaryDir dir;
    const SecretStore store(dir.filePath(QStringLiteral("secret.key")));
    const QString stored = store.Protect(QStringLiteral("tajne"));
    ASSERT_FALSE(stored.isEmpty());

    QString flipped = stored;
    const int mid = QStringLiteral("enc:v1:").size() + 20;
    flipped[mid] = flipped[mid] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    const QString cases[] = {
        flipped,                        // a changed byte: the tag does not match
        stored.left(stored.size() - 8), // cut short
        QStringLiteral("enc:v1:"),      // nothing after the prefix
        QStringLiteral("enc:v1:!!not base64!!"),
        QStringLiteral("enc:v9:") + stored.mid(7), // unknown version
    };
    for (const QString& bad : cases)
        EXPECT_EQ(store.Unprotect(bad), QString()) << bad.toStdString();

    // Sealed under another user's key, or the key file is gone.
    QTemporaryDir other;
    EXPECT_EQ(SecretStore(other.filePath(QStringLiteral("secret.key"))).Unprotect(stored), QString());
    EXPECT_FALSE(QFile::exists(other.filePath(QStringLiteral("secret.key"))));
}

TEST(SecretStore, DamagedKeyFileIsNotReplaced)
{
    QTemporaryDir dir;
    const QString keyPath = dir.filePath(QStringLiteral("secret.key"));
    QFile f(keyPath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("short");
    f.close();
    const SecretStore store(keyPath);
    EXPECT_EQ(store.Protect(QStringLiteral("tajne")), QString());
    QFile g(keyPath);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_EQ(g.readAll(), QByteArray("short"));
}

// Every text a keyboard gives opens to itself, characters beyond the first
// 65,536 (two UTF-16 units each) too; half of such a pair, as a cut in the
// middle of a character leaves it, is refused rather than sealed into a value
// that opens to other text.
TEST(SecretStore, SealsWholeCharactersAndRefusesHalfAPair)
{
    QTemporaryDir dir;
    const SecretStore store(dir.filePath(QStringLiteral("secret.key")));
    const QString pair = QString::fromUcs4(U"\U0001F333"); // a tree, two units
    const QString typed[] = {
        QStringLiteral("Zażółć gęślą jaźń"), pair, QStringLiteral("klucz") + pair + pair + QStringLiteral("!"),
        QString::fromUcs4(U"e\u0301\U0009B6DB\u4E2D"), // a combining accent, a rare ideograph, a common one
    };
    for (const QString& plain : typed) {
        ASSERT_TRUE(SecretStore::CanSeal(plain)) << plain.toStdString();
        const QString stored = store.Protect(plain);
        ASSERT_TRUE(SecretStore::IsProtected(stored)) << plain.toStdString();
        EXPECT_EQ(store.Unprotect(stored), plain) << plain.toStdString();
    }

    const QString halves[] = {
        QStringLiteral("hasło ") + pair.left(1),   // a cut after the first half
        pair.right(1) + QStringLiteral("x"),       // the second half alone
        QString(pair).insert(1, QLatin1Char('x')), // the halves apart
    };
    for (const QString& bad : halves) {
        EXPECT_FALSE(SecretStore::CanSeal(bad));
        EXPECT_EQ(store.Protect(bad), QString());
    }
    EXPECT_TRUE(SecretStore::CanSeal(QString()));
}

} // namespace
