// Arbitrary bytes as the user's key file and as a sealed settings value: the
// first byte says how long the key file is, the next bytes are its content,
// the rest the stored value. Opening never crashes and never hands back a
// value sealed under another key; with a key file of the right size, what is
// sealed opens to itself, text that is not valid Unicode is refused, and a
// damaged key file is never replaced.

#include "FuzzSupport.h"

#include "platform/SecretStore.h"

using orma::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const orma::fuzz::Process& process = orma::fuzz::Process::get();
    static const QString keyFile = process.path(QStringLiteral("klucz.bin"));
    if (size == 0)
        return 0;
    const size_t keyLength = std::min<size_t>(data[0], size - 1);
    const QByteArray key = orma::fuzz::bytesOf(data + 1, keyLength);
    const QString stored = QString::fromUtf8(orma::fuzz::bytesOf(data + 1 + keyLength, size - 1 - keyLength));
    QFile::remove(keyFile);
    check(orma::fuzz::writeFile(keyFile, key));

    const SecretStore store(keyFile);
    const QString opened = store.Unprotect(stored);
    if (!SecretStore::IsProtected(stored))
        check(opened == stored); // written before protection existed
    check(store.KeyFilePath() == keyFile);

    // Cut at a whole character: the first 40 UTF-16 units may end inside a
    // surrogate pair, and half of one is not text a user can type.
    qsizetype cut = std::min<qsizetype>(40, stored.size());
    const bool inPair = cut > 0 && stored.at(cut - 1).isHighSurrogate();
    if (inPair)
        --cut;
    const QString plain = QStringLiteral("hasło ") + stored.left(cut);
    const QString sealed = store.Protect(plain);
    if (inPair) {
        // Half a pair is refused, never sealed into something that opens to other text.
        const QString half = QStringLiteral("hasło ") + stored.left(cut + 1);
        check(!SecretStore::CanSeal(half));
        check(store.Protect(half).isEmpty());
    }
    if (key.size() == 32) {
        check(SecretStore::IsProtected(sealed));
        check(store.Unprotect(sealed) == plain);
        // A value sealed under this key does not open under another one.
        QByteArray other = key;
        other[0] = char(other[0] ^ 1);
        check(orma::fuzz::writeFile(keyFile, other));
        check(store.Unprotect(sealed).isEmpty());
    } else {
        // No key can be had: nothing is sealed, and the damaged file stays.
        check(sealed.isEmpty());
        check(orma::fuzz::readFile(keyFile) == key);
    }
    return 0;
}
