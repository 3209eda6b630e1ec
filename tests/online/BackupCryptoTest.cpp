// The encryption of the online copies: the form this program writes, the
// earlier form it still reads (a fixture made with openssl), and a wrong
// password told apart from a damaged file.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "TestSupport.h"
#include "online/BackupCrypto.h"
#include "platform/CodePage.h"

using namespace orma::online;

namespace {

QByteArray zaszyfruj(SzyfrKopii& s, const QByteArray& jawne)
{
    QByteArray kopia = jawne;
    QBuffer in(&kopia);
    in.open(QIODevice::ReadOnly);
    QByteArray out;
    EXPECT_TRUE(s.Zaszyfruj(in, out));
    return out;
}

QByteArray czytaj(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(BackupCryptoTest, EarlierCopiesMadeWithOpensslStillOpen)
{
    // The committed fixture: a Polish password, keyed by its Windows-1250 bytes.
    SzyfrKopii polskie(QStringLiteral("Zażółć1"));
    QByteArray jawne;
    EXPECT_EQ(polskie.Odszyfruj(czytaj(orma::test::testDataPath(QStringLiteral("online/kopia_v1.bin"))), jawne),
              WynikOdszyfrowania::Odszyfrowany);
    EXPECT_EQ(jawne, czytaj(orma::test::testDataPath(QStringLiteral("online/kopia_v1.txt"))));
    // The same password in other letter case is another key.
    SzyfrKopii inne(QStringLiteral("zażółć1"));
    EXPECT_EQ(inne.Odszyfruj(czytaj(orma::test::testDataPath(QStringLiteral("online/kopia_v1.bin"))), jawne),
              WynikOdszyfrowania::ZleHaslo);

    // Made here by openssl from a marker and content of block sizes that
    // matter: empty (one block of padding after the marker), 6 bytes (a whole
    // padding block), and larger than one read.
    QTemporaryDir dir;
    const QString haslo = QStringLiteral("tajne hasło");
    const QByteArray klucz = QCryptographicHash::hash(EncodeWindows1250(haslo), QCryptographicHash::Sha256);
    for (const QByteArray& tresc : {QByteArray(), QByteArray("123456"), QByteArray(3 << 20, 'z')}) {
        const QString we = dir.filePath(QStringLiteral("we")), wy = dir.filePath(QStringLiteral("wy"));
        QFile f(we);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ZnacznikKopiiV1 + tresc);
        f.close();
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("enc"), QStringLiteral("-aes-256-cbc"), QStringLiteral("-K"),
                       QString::fromLatin1(klucz.toHex()), QStringLiteral("-iv"),
                       QString::fromLatin1(klucz.left(16).toHex()), QStringLiteral("-in"), we, QStringLiteral("-out"), wy});
        ASSERT_TRUE(openssl.waitForFinished(30000));
        ASSERT_EQ(openssl.exitCode(), 0);
        const QByteArray zaszyfrowane = czytaj(wy);
        EXPECT_EQ(zaszyfrowane.size(), (10 + tresc.size()) / 16 * 16 + 16);
        EXPECT_EQ(zaszyfrowane, SzyfrKopii::ZaszyfrujV1(tresc, haslo));
        SzyfrKopii s(haslo);
        EXPECT_EQ(s.Odszyfruj(zaszyfrowane, jawne), WynikOdszyfrowania::Odszyfrowany);
        EXPECT_EQ(jawne, tresc);
    }
}

TEST(BackupCryptoTest, NewCopiesRoundTripDifferEveryTimeAndTellAWrongPasswordFromDamage)
{
    SzyfrKopii s(QStringLiteral("Hasło do kopii"));
    ASSERT_TRUE(s.NowaKopia());
    for (const QByteArray& tresc : {QByteArray(), QByteArray("x"), QByteArray((1 << 20) + 7, '\x01')}) {
        const QByteArray a = zaszyfruj(s, tresc);
        const QByteArray b = zaszyfruj(s, tresc);
        EXPECT_TRUE(a.startsWith(NaglowekKopiiV2));
        EXPECT_EQ(a.size(), 46 + tresc.size() + 16);
        // A nonce of its own per file: never the same bytes twice.
        EXPECT_NE(a, b);
        SzyfrKopii czytelnik(QStringLiteral("Hasło do kopii"));
        QByteArray jawne;
        EXPECT_EQ(czytelnik.Odszyfruj(a, jawne), WynikOdszyfrowania::Odszyfrowany);
        EXPECT_EQ(jawne, tresc);
        EXPECT_EQ(czytelnik.Odszyfruj(b, jawne), WynikOdszyfrowania::Odszyfrowany);
        EXPECT_EQ(jawne, tresc);
    }
    const QByteArray plik = zaszyfruj(s, QByteArray("Jan Kowalski, ur. 1901"));
    QByteArray jawne;
    SzyfrKopii inne(QStringLiteral("hasło do kopii"));
    EXPECT_EQ(inne.Odszyfruj(plik, jawne), WynikOdszyfrowania::ZleHaslo);
    EXPECT_TRUE(jawne.isEmpty());
    // A flipped byte: in the salt or the key check it reads as another
    // password (the key differs), anywhere else after the magic as damage.
    SzyfrKopii czytelnik(QStringLiteral("Hasło do kopii"));
    const struct {
        int pozycja;
        WynikOdszyfrowania wynik;
    } zmiany[] = {{6, WynikOdszyfrowania::Uszkodzony},  {7, WynikOdszyfrowania::Uszkodzony},
                  {12, WynikOdszyfrowania::ZleHaslo},   {30, WynikOdszyfrowania::ZleHaslo},
                  {40, WynikOdszyfrowania::Uszkodzony}, {50, WynikOdszyfrowania::Uszkodzony},
                  {static_cast<int>(plik.size()) - 1, WynikOdszyfrowania::Uszkodzony}};
    for (const auto& z : zmiany) {
        QByteArray zepsuty = plik;
        zepsuty[z.pozycja] = static_cast<char>(zepsuty[z.pozycja] ^ 0x20);
        EXPECT_EQ(czytelnik.Odszyfruj(zepsuty, jawne), z.wynik) << z.pozycja;
        EXPECT_TRUE(jawne.isEmpty()) << z.pozycja;
    }
    // Cut short, or a header asking for more memory than allowed.
    EXPECT_EQ(czytelnik.Odszyfruj(plik.left(50), jawne), WynikOdszyfrowania::Uszkodzony);
    QByteArray drogi = plik;
    drogi[7] = char(30);
    EXPECT_EQ(czytelnik.Odszyfruj(drogi, jawne), WynikOdszyfrowania::Uszkodzony);
}
