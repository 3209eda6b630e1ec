#include "platform/SecretStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/Crypto.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

namespace {

constexpr int kKeySize = 32;
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;
const QString kPrefix = QStringLiteral("enc:v1:");
// Binds the ciphertext to its format version.
const QByteArray kAad = QByteArrayLiteral("enc:v1");

// Writes the key to a fresh file created with mode 0600 beside the target and
// renames it over the target, so the key is never readable by others, not even
// for a moment, and a half-written key file never appears.
bool writeKeyFile(const QString& path, const QByteArray& key)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    QByteArray tmpl = QFile::encodeName(path + QStringLiteral(".XXXXXX"));
    const int fd = ::mkstemp(tmpl.data()); // mkstemp creates the file with mode 0600
    if (fd < 0)
        return false;
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    bool ok = ::write(fd, key.constData(), static_cast<size_t>(key.size())) == key.size();
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (ok)
        ok = ::rename(tmpl.constData(), QFile::encodeName(path).constData()) == 0;
    if (!ok)
        ::unlink(tmpl.constData());
    return ok;
}

// AES-256-GCM over the bytes with the format version as associated data:
// sealing (seal true) fills tag, opening checks the tag it is given. nullopt
// on any failure; when opening, that includes a tag that does not match
// (damaged data, or data sealed under another key).
std::optional<QByteArray> runGcm(bool seal, const QByteArray& key, const QByteArray& nonce, const QByteArray& in,
                                 QByteArray& tag)
{
    const auto bytes = [](const QByteArray& a) { return reinterpret_cast<const unsigned char*>(a.constData()); };
    QByteArray out(in.size(), '\0');
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    orma::crypto::CipherRun cipher(orma::cryptomodule::Cipher::Aes256Gcm, seal, bytes(key), bytes(nonce), kNonceSize);
    int len = 0;
    if (!cipher.IsValid() || !cipher.AddAssociated(bytes(kAad), int(kAad.size())) ||
        !cipher.Update(o, &len, bytes(in), int(in.size())))
        return std::nullopt;
    int total = len;
    if (!seal && !cipher.SetTag(bytes(tag), kTagSize))
        return std::nullopt;
    if (!cipher.Final(o + total, &len))
        return std::nullopt;
    if (seal && !cipher.GetTag(reinterpret_cast<unsigned char*>(tag.data()), kTagSize))
        return std::nullopt;
    total += len;
    out.truncate(total);
    return out;
}

} // namespace

SecretStore::SecretStore(const QString& keyFilePath)
    : m_keyFilePath(keyFilePath)
{
}

bool SecretStore::IsProtected(const QString& stored)
{
    return stored.startsWith(QStringLiteral("enc:"));
}

QByteArray SecretStore::loadKey(bool create) const
{
    if (m_keyFilePath.isEmpty())
        return {};
    QFile f(m_keyFilePath);
    if (f.exists()) {
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QByteArray key = f.read(kKeySize + 1);
        // A key file of the wrong size is damaged; it is never replaced here,
        // as that would make every value sealed with it unreadable for good.
        return key.size() == kKeySize ? key : QByteArray();
    }
    if (!create)
        return {};
    QByteArray key(kKeySize, '\0');
    if (!orma::crypto::RandomBytes(reinterpret_cast<unsigned char*>(key.data()), kKeySize))
        return {};
    if (!writeKeyFile(m_keyFilePath, key))
        return {};
    return key;
}

bool SecretStore::CanSeal(const QString& plain)
{
    return plain.isValidUtf16();
}

QString SecretStore::Protect(const QString& plain) const
{
    if (plain.isEmpty() || !CanSeal(plain))
        return {};
    const QByteArray key = loadKey(true);
    if (key.isEmpty())
        return {};

    QByteArray nonce(kNonceSize, '\0');
    if (!orma::crypto::RandomBytes(reinterpret_cast<unsigned char*>(nonce.data()), kNonceSize))
        return {};
    QByteArray tag(kTagSize, '\0');
    const std::optional<QByteArray> sealed = runGcm(true, key, nonce, plain.toUtf8(), tag);
    if (!sealed)
        return {};
    const QByteArray blob = QByteArray(nonce).append(*sealed).append(tag);
    return kPrefix + QString::fromLatin1(blob.toBase64());
}

QString SecretStore::Unprotect(const QString& stored) const
{
    if (!IsProtected(stored))
        return stored;
    if (!stored.startsWith(kPrefix))
        return {};
    const QByteArray blob =
        QByteArray::fromBase64Encoding(stored.mid(kPrefix.size()).toLatin1(), QByteArray::AbortOnBase64DecodingErrors)
            .decoded;
    if (blob.size() < kNonceSize + kTagSize)
        return {};
    const QByteArray key = loadKey(false);
    if (key.isEmpty())
        return {};

    const QByteArray nonce = blob.left(kNonceSize);
    const QByteArray ct = blob.mid(kNonceSize, blob.size() - kNonceSize - kTagSize);
    QByteArray tag = blob.right(kTagSize);
    const std::optional<QByteArray> out = runGcm(false, key, nonce, ct, tag);
    if (!out)
        return {};
    return QString::fromUtf8(*out);
}
