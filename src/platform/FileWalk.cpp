/*
 * Walks a folder tree synchronously, reporting through optional callbacks and checking the stop
 * flag between entries. The flag outlives a walk, so ClearStop must come before the next one.
 */
#include "platform/FileWalk.h"

#include <QDir>

bool FileWalk::done()
{
    // The callback runs before the flag is read, so a stop requested inside it takes effect at
    // this very entry.
    if (entryDone)
        entryDone();
    return m_stop;
}

void FileWalk::Walk(const QString& folder, const QString& mask, bool recursive)
{
    if (m_stop)
        return;
    const QString path = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    if (folderEntered)
        folderEntered(path);
    QDir dir(path);
    // Without QDir::System no pipes, sockets or devices come through: regular
    // files only; without QDir::CaseSensitive the mask ignores letter case.
    const QFileInfoList files =
        dir.entryInfoList(QStringList{mask}, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::NoSort);
    for (const QFileInfo& f : files) {
        if (f.isSymLink() || !f.isFile())
            continue;
        // suffix() is the part after the last dot: "a.tar.gz" matches "gz" but not "tar.gz".
        if (extensions.isEmpty() || extensions.contains(f.suffix(), Qt::CaseInsensitive)) {
            if (fileFound)
                fileFound(f);
        }
        if (done())
            return;
    }
    if (recursive) {
        const QFileInfoList dirs =
            dir.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::NoSort);
        for (const QFileInfo& d : dirs) {
            if (!d.isSymLink())
                Walk(d.absoluteFilePath(), mask, recursive);
            if (done())
                return;
        }
    }
    if (entryDone)
        entryDone();
}
