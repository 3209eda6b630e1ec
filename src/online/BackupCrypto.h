#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

class QIODevice;

// The encryption of the files of an online copy, done on the user's computer:
// the service keeps only opaque bytes, and only this program reads them.
//
// Written (version 3): the header
//   "ORMBK2" | version 3 | log2 N | r | p     (scrypt's cost, one byte each)
//   | salt (16) | key check (8) | nonce (12) | header digest (8)
// then the AES-256-GCM ciphertext of the file's bytes with the whole header as
// associated data, then the 16-byte tag. The key is scrypt (N 2^15, r 8, p 1)
// of the password's UTF-8 bytes and the salt; the key check is the first 8
// bytes of HMAC-SHA-256 under the key of a fixed label, so a wrong password is
// told apart from a damaged file; the header digest is the first 8 bytes of
// the SHA-256 of the header before it, so a changed salt or key check reads as
// damage, not as another password. A copy run draws one salt and derives its
// key once; every file gets a nonce of its own.
//
// Still read (version 2, the same without the header digest: a changed salt
// or key check there cannot be told from another password).
//
// Still read (version 1, the files of earlier copies, no header): AES-256-CBC
// with PKCS#7 padding of the 10-byte marker "ORMABACKUP" followed by the
// file, the key the SHA-256 of the password's Windows-1250 bytes and the IV
// that digest's first 16 bytes. Nothing in it checks the content: a changed
// block decrypts to other bytes under the right marker. Only the size, the
// marker and the padding tell damage: a size no copy of this form can have,
// a right marker with bad padding, or a wrong marker with good padding after
// it (a wrong key leaves good padding only once in 255 times). A file that
// begins with the magic of versions 2 and 3 but for one or two bytes is a
// damaged one of those.
//
// The names the service keeps (the SHA-256 of the plain content) do not
// depend on any of this.
namespace orma::online {

// The marker of version 1.
extern const QByteArray ZnacznikKopiiV1;
// The magic of versions 2 and 3.
extern const QByteArray NaglowekKopiiV2;

enum class WynikOdszyfrowania {
    Odszyfrowany,
    ZleHaslo,   // the key check or the marker differs
    Uszkodzony, // the tag, the header or the padding is wrong
    BladZapisu, // the output could not take the bytes
    BrakModulu, // the cryptography module cannot be loaded (orma::crypto::ModuleFailure says why)
};

class SzyfrKopii
{
public:
    // koszt: log2 of scrypt's N for the files written (the seeds of the
    // fuzzer use a cheap one; the program always writes 15).
    explicit SzyfrKopii(const QString& haslo, int koszt = 15);

    // A new copy run: a fresh salt and its key (derived here, once). False
    // when no key can be had (the system's random source failed).
    bool NowaKopia();
    // The file's bytes from `in` (read to its end) encrypted as version 2 under
    // the run's key (a run is started when none is); appended to out.
    bool Zaszyfruj(QIODevice& in, QByteArray& out);
    // The whole of `in`, of any version, decrypted into out. On anything but
    // Odszyfrowany, what reached out is no file: the caller throws it away.
    WynikOdszyfrowania Odszyfruj(QIODevice& in, QIODevice& out);
    WynikOdszyfrowania Odszyfruj(const QByteArray& in, QByteArray& out);
    // Whether the last file that opened carried a check of its whole content
    // (versions 2 and 3); one of version 1 is vouched for by nothing but its
    // marker and padding.
    bool Uwierzytelniony() const { return m_uwierzytelniony; }

    // Version 1 as earlier copies wrote it (for reading tests and seeds).
    static QByteArray ZaszyfrujV1(const QByteArray& plain, const QString& haslo);

private:
    WynikOdszyfrowania odszyfrujGcm(QIODevice& in, QIODevice& out);
    WynikOdszyfrowania odszyfrujV1(QIODevice& in, QIODevice& out);

    QString m_haslo;
    int m_koszt;
    QByteArray m_sol;
    QByteArray m_klucz;
    // Keys already derived for the salts and costs met while reading.
    QHash<QByteArray, QByteArray> m_klucze;
    bool m_uwierzytelniony = false;
};

} // namespace orma::online
