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
        openssl.start(QStringLiteral("openssl"), {QStringLiteral("enc"), QStringLiteral("-aes-256-cbc"),
                                                  QStringLiteral("-K"), QString::fromLatin1(klucz.toHex()),
                                                  QStringLiteral("-iv"), QString::fromLatin1(klucz.left(16).toHex()),
                                                  QStringLiteral("-in"), we, QStringLiteral("-out"), wy});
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

// A file of version 3 written by an earlier run (its scrypt cost 2^10, made
// apart from this program) opens to its bytes, and is vouched for.
TEST(BackupCryptoTest, AVersion3FileWrittenEarlierStillOpens)
{
    const QByteArray plik = QByteArray::fromBase64(
        "T1JNQksyAwoIAQABAgMEBQYHCAkKCwwNDg9VhuxUyLOXmMjJysvMzc7P0NHS0+kzg3ou24CZK5ZgdzjUNrTszsUsQnLGaxE85H0Eyjgq"
        "5BARkgGPE5m91BMi3Rj8T08AkeuyqzFb");
    SzyfrKopii s(QStringLiteral("tajne hasło"));
    QByteArray jawne;
    EXPECT_EQ(s.Odszyfruj(plik, jawne), WynikOdszyfrowania::Odszyfrowany);
    EXPECT_EQ(jawne, QByteArray("Kopia z 2026 roku: Zofia i Jan.\n"));
    EXPECT_TRUE(s.Uwierzytelniony());
    SzyfrKopii inne(QStringLiteral("tajne haslo"));
    EXPECT_EQ(inne.Odszyfruj(plik, jawne), WynikOdszyfrowania::ZleHaslo);
}

TEST(BackupCryptoTest, NewCopiesRoundTripDifferEveryTimeAndTellAWrongPasswordFromDamage)
{
    SzyfrKopii s(QStringLiteral("Hasło do kopii"));
    ASSERT_TRUE(s.NowaKopia());
    for (const QByteArray& tresc : {QByteArray(), QByteArray("x"), QByteArray((1 << 20) + 7, '\x01')}) {
        const QByteArray a = zaszyfruj(s, tresc);
        const QByteArray b = zaszyfruj(s, tresc);
        EXPECT_TRUE(a.startsWith(NaglowekKopiiV2));
        EXPECT_EQ(a.size(), 54 + tresc.size() + 16);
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
    // A flipped byte anywhere, the salt and the key check among them, is
    // damage: the header's digest tells it from another password.
    SzyfrKopii czytelnik(QStringLiteral("Hasło do kopii"));
    const struct
    {
        int pozycja;
        WynikOdszyfrowania wynik;
    } zmiany[] = {
        {6, WynikOdszyfrowania::Uszkodzony},  {7, WynikOdszyfrowania::Uszkodzony},
        {12, WynikOdszyfrowania::Uszkodzony}, {30, WynikOdszyfrowania::Uszkodzony},
        {40, WynikOdszyfrowania::Uszkodzony}, {50, WynikOdszyfrowania::Uszkodzony},
        {60, WynikOdszyfrowania::Uszkodzony}, {static_cast<int>(plik.size()) - 1, WynikOdszyfrowania::Uszkodzony}};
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

// Every form of the copies, each changed as the service could change it: a
// changed header or first block, a changed block later on, nothing at all, a
// file cut short or made longer. The right password never reads any of them
// as another password, and another password reads as one.
TEST(BackupCryptoTest, EveryFormTellsADamagedCopyFromAnotherPassword)
{
    const QString haslo = QStringLiteral("Zażółć1");
    const QByteArray fixtureV1 = czytaj(orma::test::testDataPath(QStringLiteral("online/kopia_v1.txt")));
    // Several blocks of text, as a data file is.
    const QByteArray tresc = QByteArray("<?xml version=\"1.0\"?><BazaKVKorvex Nazwa=\"Kowalscy\">") +
                             QByteArray(120, 'k') + QByteArray("</BazaKVKorvex>");
    SzyfrKopii pisarz(haslo, 10);
    ASSERT_TRUE(pisarz.NowaKopia());
    struct Forma
    {
        const char* nazwa;
        QByteArray plik;
        QByteArray jawne;
    };
    const Forma formy[] = {
        {"1", SzyfrKopii::ZaszyfrujV1(tresc, haslo), tresc},
        {"2", czytaj(orma::test::testDataPath(QStringLiteral("online/kopia_v2.bin"))), fixtureV1},
        {"3", zaszyfruj(pisarz, tresc), tresc},
    };
    const auto zmien = [](QByteArray b, int i) {
        b[i] = static_cast<char>(b[i] ^ 0x04);
        return b;
    };
    using W = WynikOdszyfrowania;
    for (const Forma& f : formy) {
        ASSERT_FALSE(f.plik.isEmpty()) << f.nazwa;
        const int n = static_cast<int>(f.plik.size());
        SzyfrKopii czytelnik(haslo);
        QByteArray jawne;
        ASSERT_EQ(czytelnik.Odszyfruj(f.plik, jawne), W::Odszyfrowany) << f.nazwa;
        EXPECT_EQ(jawne, f.jawne) << f.nazwa;
        EXPECT_EQ(czytelnik.Uwierzytelniony(), f.nazwa[0] != '1') << f.nazwa;
        SzyfrKopii inne(QStringLiteral("zażółć1"));
        EXPECT_EQ(inne.Odszyfruj(f.plik, jawne), W::ZleHaslo) << f.nazwa;

        struct Przypadek
        {
            QString co;
            QByteArray plik;
        };
        QList<Przypadek> zmiany{
            {QStringLiteral("empty"), QByteArray()},
            {QStringLiteral("cut to 3 bytes"), f.plik.left(3)},
            {QStringLiteral("cut to one block"), f.plik.left(16)},
            {QStringLiteral("cut to 20 bytes"), f.plik.left(20)},
            {QStringLiteral("a byte short"), f.plik.left(n - 1)},
            {QStringLiteral("a block short"), f.plik.left(n - 16)},
            {QStringLiteral("a block more"), f.plik + QByteArray(16, 'x')},
            {QStringLiteral("last byte"), zmien(f.plik, n - 1)},
        };
        if (f.nazwa[0] == '1') {
            // No header: the first block carries the marker.
            for (int i : {0, 5, 15})
                zmiany.append({QStringLiteral("first block byte %1").arg(i), zmien(f.plik, i)});
        } else {
            // Every byte of the header, the magic, the version, the cost, the
            // salt, the key check, the nonce and (version 3) the digest.
            const int naglowek = f.nazwa[0] == '2' ? 46 : 54;
            for (int i = 0; i < naglowek; ++i)
                zmiany.append({QStringLiteral("header byte %1").arg(i), zmien(f.plik, i)});
            zmiany.append({QStringLiteral("a byte of the content"), zmien(f.plik, naglowek + 3)});
            zmiany.append({QStringLiteral("cut to the header"), f.plik.left(naglowek)});
        }
        for (const Przypadek& z : zmiany) {
            W oczekiwany = W::Uszkodzony;
            // The second form has no digest of its header: with its cost,
            // salt or key check changed, the key the password gives no longer
            // fits, as another password's would not (but p 1 made 5 is more
            // than a copy asks for: damage).
            const int bajt = z.co.startsWith(QLatin1String("header byte ")) ? z.co.mid(12).toInt() : -1;
            if (f.nazwa[0] == '2' && bajt >= 7 && bajt < 34 && bajt != 9)
                oczekiwany = W::ZleHaslo;
            EXPECT_EQ(czytelnik.Odszyfruj(z.plik, jawne), oczekiwany) << f.nazwa << ": " << z.co.toStdString();
            EXPECT_TRUE(jawne.isEmpty()) << f.nazwa << ": " << z.co.toStdString();
        }
    }
    // A block of the first form changed after the first decrypts under the
    // right marker and padding to other bytes: nothing in the form tells, so
    // what the bytes were meant to be has to (the caller's digest, or what a
    // data file is).
    const QByteArray v1 = formy[0].plik;
    SzyfrKopii czytelnik(haslo);
    for (int blok = 1; blok < v1.size() / 16 - 1; ++blok) {
        QByteArray jawne;
        EXPECT_EQ(czytelnik.Odszyfruj(zmien(v1, blok * 16 + 2), jawne), W::Odszyfrowany) << blok;
        EXPECT_NE(jawne, tresc) << blok;
        EXPECT_FALSE(czytelnik.Uwierzytelniony());
    }
}
