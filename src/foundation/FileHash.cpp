#include "foundation/FileHash.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include "platform/Crypto.h"

QString HashPliku(const QString& path)
{
    if (path.isEmpty())
        return {};
    // QFile happily opens a folder on Linux and then reads nothing, and a
    // device or a pipe never ends or never answers (a path from an imported
    // file may name /dev/zero): only a regular file's bytes are digested.
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // OpenSSL's digest (in the cryptography module) uses the processor's SHA
    // instructions: a full online copy digests every multimedia file of the
    // database, often gigabytes.
    orma::crypto::Sha256 digest;
    if (!digest.IsValid())
        return {};
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 n = file.read(buffer.data(), buffer.size());
        if (n < 0)
            return {};
        if (n == 0)
            break;
        if (!digest.Add(buffer.constData(), n))
            return {};
    }
    if (file.error() != QFileDevice::NoError)
        return {};
    return QString::fromLatin1(digest.Result().toHex());
}
