#include "foundation/FileHash.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

QString HashPliku(const QString& path)
{
    if (path.isEmpty())
        return {};
    // QFile happily opens a folder on Linux and then reads nothing; a folder
    // is not a file whose bytes could be digested.
    if (QFileInfo(path).isDir())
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
