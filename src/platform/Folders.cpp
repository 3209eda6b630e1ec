/*
 * Gives the standard folders and the path helpers that keep them in one form, with "/" as
 * separator and at the end. The helpers work on text alone and never touch the disk, and
 * EditionName derives its result from the first program argument.
 */
#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QStringList>

QString ProgramFolder()
{
    return IncludeTrailingSlash(QCoreApplication::applicationDirPath());
}

QString AppDataFolder()
{
    // A location Qt cannot determine is an empty string, and it stays empty here.
    return IncludeTrailingSlash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QString DocumentsFolder()
{
    return IncludeTrailingSlash(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QString TempFolder()
{
    return IncludeTrailingSlash(QDir::tempPath());
}

QString NormalizePath(const QString& path)
{
    QString result = path;
    result.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return result;
}

QString IncludeTrailingSlash(const QString& path)
{
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')))
        return path;
    return path + QLatin1Char('/');
}

QString NormalizeFolderPath(const QString& folder)
{
    QString dir = NormalizePath(folder);
    // One pass is not enough for longer runs: "a///b" first becomes "a//b", then "a/b".
    while (dir.contains(QStringLiteral("//")))
        dir.replace(QStringLiteral("//"), QStringLiteral("/"));
    return IncludeTrailingSlash(dir);
}

QString ExcludeTrailingSlash(const QString& path)
{
    QString result = path;
    while (result.size() > 1 && result.endsWith(QLatin1Char('/')))
        result.chop(1);
    return result;
}

QString EditionNameFromProgramPath(const QString& programPath)
{
    const QString path = NormalizePath(programPath);
    // Without a separator lastIndexOf gives -1, so mid(0) takes the whole text.
    QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1).toUpper();
    if (name.endsWith(QLatin1String(".EXE")))
        name.chop(4);
    return name;
}

QString EditionName()
{
    // The argument list is available only while an application object exists.
    if (!QCoreApplication::instance())
        return QString();
    const QStringList args = QCoreApplication::arguments();
    return args.isEmpty() ? QString() : EditionNameFromProgramPath(args.first());
}
