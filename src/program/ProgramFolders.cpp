/*
 * Holds the single shared set of folders and two small path helpers.
 */
#include "program/ProgramFolders.h"

#include <QDir>
#include <QFileInfo>

ProgramFolders& Foldery()
{
    static ProgramFolders folders;
    return folders;
}

void UtworzFolder(const QString& folder)
{
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
}

QString ZmienRozszerzenie(const QString& path, const QString& ext)
{
    const QFileInfo fi(path);
    const QString name = fi.fileName();
    // Searching the file name alone keeps dots in folder names out: "a.b/c" plus ".kv" gives
    // "a.b/c.kv". A leading dot counts as no extension.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? path.left(path.size() - (name.size() - dot)) : path;
    return base + ext;
}
