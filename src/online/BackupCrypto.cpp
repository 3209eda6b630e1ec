#include "online/BackupCrypto.h"

#include "platform/CodePage.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QIODevice>

#include "platform/Crypto.h"

#include <algorithm>

namespace orma::online {

const QByteArray ZnacznikKopiiV1 = QByteArrayLiteral("ORMABACKUP");
const QByteArray NaglowekKopiiV2 = QByteArrayLiteral("ORMBK2");

namespace {

constexpr int Wersja = 3;
constexpr int R = 8;
constexpr int P = 1;
constexpr int DlugoscSoli = 16;
constexpr int DlugoscSprawdzenia = 8;
constexpr int DlugoscNonce = 12;
constexpr int DlugoscTagu = 16;
constexpr int DlugoscSkrotuNaglowka = 8;
// Version 2's header; version 3 adds the digest of it.
constexpr int DlugoscNaglowkaV2 = 6 + 1 + 3 + DlugoscSoli + DlugoscSprawdzenia + DlugoscNonce;
constexpr int DlugoscNaglowka = DlugoscNaglowkaV2 + DlugoscSkrotuNaglowka;
constexpr int DlugoscBloku = 16;
constexpr int Porcja = 1 << 20;
// scrypt needs 128 * r * N bytes; a damaged header may not ask for more.
constexpr quint64 MaxPamieciScrypt = quint64(64) << 20;

const QByteArray EtykietaSprawdzenia = QByteArrayLiteral("Ormadesk online copy key check");

using orma::crypto::CipherRun;
using orma::cryptomodule::Cipher;

const unsigned char* u(const QByteArray& b)
{
    return reinterpret_cast<const unsigned char*>(b.constData());
}
unsigned char* u(QByteArray& b)
{
    return reinterpret_cast<unsigned char*>(b.data());
}

QByteArray scrypt(const QString& haslo, const QByteArray& sol, int log2n, int r, int p)
{
    if (log2n < 1 || log2n > 20 || r < 1 || r > 16 || p < 1 || p > 4)
        return {};
    const quint64 n = quint64(1) << log2n;
    if (128 * n * quint64(r) > MaxPamieciScrypt)
        return {};
    return orma::crypto::Scrypt(haslo.toUtf8(), sol, n, quint64(r), quint64(p), MaxPamieciScrypt + (1 << 20), 32);
}

QByteArray sprawdzenie(const QByteArray& klucz)
{
    const QByteArray mac = orma::crypto::HmacSha256(klucz, EtykietaSprawdzenia);
    return mac.size() < DlugoscSprawdzenia ? QByteArray() : mac.left(DlugoscSprawdzenia);
}

// The digest that closes a version 3 header: a changed byte before it is
// damage whatever the password.
QByteArray skrotNaglowka(const QByteArray& naglowek)
{
    return QCryptographicHash::hash(naglowek.left(DlugoscNaglowkaV2), QCryptographicHash::Sha256)
        .left(DlugoscSkrotuNaglowka);
}

// The magic of versions 2 and 3 with one or two of its bytes changed; a file
// of version 1 begins so only once in some 10^8 files.
bool prawieNaglowek(const QByteArray& poczatek)
{
    if (poczatek.size() < NaglowekKopiiV2.size())
        return false;
    int zgodne = 0;
    for (int i = 0; i < NaglowekKopiiV2.size(); ++i)
        zgodne += poczatek[i] == NaglowekKopiiV2[i];
    return zgodne >= NaglowekKopiiV2.size() - 2;
}

bool losowe(QByteArray& b, int n)
{
    b.resize(n);
    return orma::crypto::RandomBytes(u(b), n);
}

// Constant-time comparison of the check values.
bool rowne(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char roznica = 0;
    for (int i = 0; i < a.size(); ++i)
        roznica |= static_cast<unsigned char>(a[i] ^ b[i]);
    return roznica == 0;
}

} // namespace

SzyfrKopii::SzyfrKopii(const QString& haslo, int koszt)
    : m_haslo(haslo),
      m_koszt(koszt)
{
}

bool SzyfrKopii::NowaKopia()
{
    QByteArray sol;
    if (!losowe(sol, DlugoscSoli))
        return false;
    const QByteArray klucz = scrypt(m_haslo, sol, m_koszt, R, P);
    if (klucz.isEmpty())
        return false;
    m_sol = sol;
    m_klucz = klucz;
    return true;
}

bool SzyfrKopii::Zaszyfruj(QIODevice& in, QByteArray& out)
{
    if (m_klucz.isEmpty() && !NowaKopia())
        return false;
    QByteArray nonce;
    if (!losowe(nonce, DlugoscNonce))
        return false;
    const QByteArray check = sprawdzenie(m_klucz);
    if (check.isEmpty())
        return false;
    QByteArray naglowek = NaglowekKopiiV2;
    naglowek += char(Wersja);
    naglowek += char(m_koszt);
    naglowek += char(R);
    naglowek += char(P);
    naglowek += m_sol;
    naglowek += check;
    naglowek += nonce;
    naglowek += skrotNaglowka(naglowek);

    CipherRun szyfr(Cipher::Aes256Gcm, true, u(m_klucz), u(nonce), DlugoscNonce);
    int n = 0;
    if (!szyfr.IsValid() || !szyfr.AddAssociated(u(naglowek), int(naglowek.size())))
        return false;
    const qsizetype start = out.size();
    const qint64 rozmiar = in.isSequential() ? -1 : in.size() - in.pos();
    if (rozmiar > 0)
        out.reserve(start + naglowek.size() + rozmiar + DlugoscTagu);
    out += naglowek;
    for (;;) {
        const QByteArray porcja = in.read(Porcja);
        if (porcja.isEmpty())
            break;
        const qsizetype przed = out.size();
        out.resize(przed + porcja.size());
        if (!szyfr.Update(reinterpret_cast<unsigned char*>(out.data() + przed), &n, u(porcja), int(porcja.size()))) {
            out.truncate(start);
            return false;
        }
        out.truncate(przed + n);
    }
    // A read error part way is no whole file.
    if (in.isOpen() && !in.atEnd()) {
        out.truncate(start);
        return false;
    }
    QByteArray tag(DlugoscTagu, '\0');
    unsigned char reszta[16];
    if (!szyfr.Final(reszta, &n) || !szyfr.GetTag(u(tag), DlugoscTagu)) {
        out.truncate(start);
        return false;
    }
    out += tag;
    return true;
}

WynikOdszyfrowania SzyfrKopii::Odszyfruj(QIODevice& in, QIODevice& out)
{
    m_uwierzytelniony = false;
    // Without the module every key and tag would fail, which would read as
    // another password or damage.
    if (!orma::crypto::ModuleFailure().isEmpty())
        return WynikOdszyfrowania::BrakModulu;
    const QByteArray poczatek = in.peek(NaglowekKopiiV2.size());
    const WynikOdszyfrowania w = poczatek == NaglowekKopiiV2 ? odszyfrujGcm(in, out) : odszyfrujV1(in, out);
    m_uwierzytelniony = w == WynikOdszyfrowania::Odszyfrowany && poczatek == NaglowekKopiiV2;
    return w;
}

WynikOdszyfrowania SzyfrKopii::Odszyfruj(const QByteArray& in, QByteArray& out)
{
    QByteArray kopia = in;
    QBuffer wejscie(&kopia);
    wejscie.open(QIODevice::ReadOnly);
    out.clear();
    QBuffer wyjscie(&out);
    wyjscie.open(QIODevice::WriteOnly);
    const WynikOdszyfrowania w = Odszyfruj(wejscie, wyjscie);
    wyjscie.close();
    if (w != WynikOdszyfrowania::Odszyfrowany)
        out.clear();
    return w;
}

WynikOdszyfrowania SzyfrKopii::odszyfrujGcm(QIODevice& in, QIODevice& out)
{
    QByteArray naglowek = in.read(NaglowekKopiiV2.size() + 1);
    if (naglowek.size() != NaglowekKopiiV2.size() + 1)
        return WynikOdszyfrowania::Uszkodzony;
    const int wersja = static_cast<unsigned char>(naglowek.at(6));
    if (wersja != 2 && wersja != 3)
        return WynikOdszyfrowania::Uszkodzony;
    const int dlugosc = wersja == 3 ? DlugoscNaglowka : DlugoscNaglowkaV2;
    naglowek += in.read(dlugosc - naglowek.size());
    if (naglowek.size() != dlugosc)
        return WynikOdszyfrowania::Uszkodzony;
    // Checked before the key is derived: a damaged header costs no key.
    if (wersja == 3 && !rowne(skrotNaglowka(naglowek), naglowek.mid(DlugoscNaglowkaV2)))
        return WynikOdszyfrowania::Uszkodzony;
    const int log2n = static_cast<unsigned char>(naglowek.at(7));
    const int r = static_cast<unsigned char>(naglowek.at(8));
    const int p = static_cast<unsigned char>(naglowek.at(9));
    const QByteArray sol = naglowek.mid(10, DlugoscSoli);
    const QByteArray check = naglowek.mid(10 + DlugoscSoli, DlugoscSprawdzenia);
    const QByteArray nonce = naglowek.mid(10 + DlugoscSoli + DlugoscSprawdzenia, DlugoscNonce);

    const QByteArray kluczCache = naglowek.mid(7, 3 + DlugoscSoli);
    QByteArray klucz = m_klucze.value(kluczCache);
    if (klucz.isEmpty()) {
        klucz = scrypt(m_haslo, sol, log2n, r, p);
        if (klucz.isEmpty())
            return WynikOdszyfrowania::Uszkodzony;
        m_klucze.insert(kluczCache, klucz);
    }
    if (!rowne(sprawdzenie(klucz), check))
        return WynikOdszyfrowania::ZleHaslo;

    // The tag is the last 16 bytes; what lies between is the ciphertext.
    qint64 reszta = in.isSequential() ? -1 : in.size() - in.pos() - DlugoscTagu;
    QByteArray wszystko;
    if (reszta < 0) {
        wszystko = in.readAll();
        if (wszystko.size() < DlugoscTagu)
            return WynikOdszyfrowania::Uszkodzony;
        reszta = wszystko.size() - DlugoscTagu;
    }
    CipherRun szyfr(Cipher::Aes256Gcm, false, u(klucz), u(nonce), DlugoscNonce);
    int n = 0;
    if (!szyfr.IsValid() || !szyfr.AddAssociated(u(naglowek), int(naglowek.size())))
        return WynikOdszyfrowania::Uszkodzony;
    QByteArray jawne;
    qint64 przeczytane = 0;
    while (przeczytane < reszta) {
        const qint64 ile = std::min<qint64>(Porcja, reszta - przeczytane);
        const QByteArray porcja = wszystko.isNull() ? in.read(ile) : wszystko.mid(przeczytane, ile);
        if (porcja.size() != ile)
            return WynikOdszyfrowania::Uszkodzony;
        przeczytane += ile;
        jawne.resize(porcja.size());
        if (!szyfr.Update(u(jawne), &n, u(porcja), int(porcja.size())))
            return WynikOdszyfrowania::Uszkodzony;
        if (n > 0 && out.write(jawne.constData(), n) != n)
            return WynikOdszyfrowania::BladZapisu;
    }
    QByteArray tag = wszystko.isNull() ? in.read(DlugoscTagu) : wszystko.mid(reszta, DlugoscTagu);
    if (tag.size() != DlugoscTagu)
        return WynikOdszyfrowania::Uszkodzony;
    unsigned char koniec[16];
    if (!szyfr.SetTag(u(tag), DlugoscTagu) || !szyfr.Final(koniec, &n))
        return WynikOdszyfrowania::Uszkodzony;
    return WynikOdszyfrowania::Odszyfrowany;
}

WynikOdszyfrowania SzyfrKopii::odszyfrujV1(QIODevice& in, QIODevice& out)
{
    const QByteArray klucz = QCryptographicHash::hash(EncodeWindows1250(m_haslo), QCryptographicHash::Sha256);
    const QByteArray poczatek = in.peek(NaglowekKopiiV2.size());
    // The padding is taken off here: the marker and the padding are both
    // looked at, whatever the other says. The IV is the key's first block.
    CipherRun szyfr(Cipher::Aes256Cbc, false, u(klucz), u(klucz), DlugoscBloku, false);
    if (!szyfr.IsValid())
        return WynikOdszyfrowania::ZleHaslo;
    enum class Znacznik { Nieznany, Zgodny, Niezgodny };
    Znacznik znacznik = Znacznik::Nieznany;
    // The plain bytes not yet passed on: the marker until it is checked, and
    // always the last block, which holds the padding.
    QByteArray trzymane;
    qint64 razem = 0;
    QByteArray jawne;
    for (;;) {
        const QByteArray porcja = in.read(Porcja);
        if (porcja.isEmpty())
            break;
        razem += porcja.size();
        int n = 0;
        jawne.resize(porcja.size() + DlugoscBloku);
        if (!szyfr.Update(u(jawne), &n, u(porcja), int(porcja.size())))
            return WynikOdszyfrowania::Uszkodzony;
        trzymane.append(jawne.constData(), n);
        if (znacznik == Znacznik::Nieznany && trzymane.size() >= ZnacznikKopiiV1.size()) {
            znacznik = trzymane.startsWith(ZnacznikKopiiV1) ? Znacznik::Zgodny : Znacznik::Niezgodny;
            if (znacznik == Znacznik::Zgodny)
                trzymane.remove(0, ZnacznikKopiiV1.size());
        }
        if (znacznik == Znacznik::Nieznany)
            continue;
        const qsizetype wolne = trzymane.size() - DlugoscBloku;
        if (wolne > 0) {
            if (znacznik == Znacznik::Zgodny && out.write(trzymane.constData(), wolne) != wolne)
                return WynikOdszyfrowania::BladZapisu;
            trzymane.remove(0, wolne);
        }
    }
    // Every file of this form is whole blocks, at least one: anything else
    // was cut or added to, whatever the password.
    if (razem == 0 || razem % DlugoscBloku != 0 || znacznik == Znacznik::Nieznany)
        return WynikOdszyfrowania::Uszkodzony;
    // PKCS#7: 1 to 16 bytes, each holding their count, after the marker.
    const int dopelnienie = static_cast<unsigned char>(trzymane.back());
    bool dobreDopelnienie = dopelnienie >= 1 && dopelnienie <= DlugoscBloku && dopelnienie <= trzymane.size();
    for (int i = 1; dobreDopelnienie && i <= dopelnienie; ++i)
        dobreDopelnienie = static_cast<unsigned char>(trzymane.at(trzymane.size() - i)) == dopelnienie;
    if (znacznik == Znacznik::Zgodny) {
        // The right key and a bad end: the file was cut or changed at its end.
        if (!dobreDopelnienie)
            return WynikOdszyfrowania::Uszkodzony;
        const qsizetype reszta = trzymane.size() - dopelnienie;
        if (reszta > 0 && out.write(trzymane.constData(), reszta) != reszta)
            return WynikOdszyfrowania::BladZapisu;
        return WynikOdszyfrowania::Odszyfrowany;
    }
    // A wrong marker before good padding: the first block was changed (a
    // wrong key ends so once in 255 files). A magic of the other forms with
    // a byte or two changed is one of those, damaged.
    if ((dobreDopelnienie && razem > DlugoscBloku) || prawieNaglowek(poczatek))
        return WynikOdszyfrowania::Uszkodzony;
    return WynikOdszyfrowania::ZleHaslo;
}

QByteArray SzyfrKopii::ZaszyfrujV1(const QByteArray& plain, const QString& haslo)
{
    const QByteArray klucz = QCryptographicHash::hash(EncodeWindows1250(haslo), QCryptographicHash::Sha256);
    const QByteArray dane = ZnacznikKopiiV1 + plain;
    QByteArray out(dane.size() + 32, '\0');
    CipherRun szyfr(Cipher::Aes256Cbc, true, u(klucz), u(klucz), DlugoscBloku);
    int n = 0, m = 0;
    if (!szyfr.IsValid() || !szyfr.Update(u(out), &n, u(dane), int(dane.size())) || !szyfr.Final(u(out) + n, &m))
        return {};
    out.truncate(n + m);
    return out;
}

} // namespace orma::online
