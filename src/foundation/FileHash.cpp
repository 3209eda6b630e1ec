#include "foundation/FileHash.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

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
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return {};
    if (file.error() != QFileDevice::NoError)
        return {};
    return QString::fromLatin1(hash.result().toHex());
}
