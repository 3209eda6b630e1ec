/*
 * Converts stored "[#]" media paths to real ones and brings new files below the multimedia folder.
 * MakeMediaPathRelative settles a name and a folder, checks that they stay below the base, then
 * reuses an identical file or copies the source. ResolveMediaPath later puts the configured folder
 * back in front of the stored part. Both read the folder from global settings at each call, so
 * stored paths follow it when it moves.
 */
#include "foundation/MediaPaths.h"

#include "foundation/ProgramProfile.h"

#include "foundation/FileHelpers.h"
#include "foundation/Globals.h"
#include "foundation/TextHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "platform/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

constexpr int kMaxNumberedNames = 30;

QString kindSubfolder(int kind)
{
    switch (kind) {
    case MediaKind::Zdjecie:
        return QStringLiteral("zdjecia/");
    case MediaKind::Inne:
        return QStringLiteral("inne/");
    case MediaKind::ZdjecieGrupowe:
        return QStringLiteral("zdjeciagrupowe/");
    case MediaKind::Download:
        return QStringLiteral("download/");
    case MediaKind::Zrodlo:
        return QStringLiteral("zrodla/");
    default:
        return QString();
    }
}

// The slash added to the folder keeps siblings out: for "/m/media" the path "/m/media2/a.jpg" does
// not match. Cleaning folds ".." by text alone, without looking at the disk.
bool isInside(const QString& path, const QString& folder)
{
    const QString base = QDir::cleanPath(folder) + QLatin1Char('/');
    return QDir::cleanPath(path).startsWith(base);
}

} // namespace

QString ResolveMediaPath(const QString& stored, const QString& category)
{
    // The publishing program resolves the form in either edition: it reads
    // data files of both beside their multimedia folder.
    if (stored.isEmpty() || !(gWersjaMobilna || IsOrmaweb()) || !stored.startsWith(QLatin1String("[#]")))
        return stored;
    // "[#] zdjecia/a.jpg" loses the three characters of the mark and then its blanks, leaving
    // "zdjecia/a.jpg" to join to a folder that ends with a slash.
    const QString relative = NormalizePath(TrimBlanksAndControls(stored.mid(3, 9999)));
    if (category == QLatin1String("WWW"))
        return IncludeTrailingSlash(NormalizePath(gConfigFolder)) + QLatin1String("WWW/") + relative;
    return IncludeTrailingSlash(NormalizePath(UstawieniaGlobalne::PictureFolder)) + relative;
}

QString MakeMediaPathRelative(const QString& source, bool flat, const QString& newName, int kind)
{
    const QString src = NormalizePath(source);

    QString target = newName;
    if (target.isEmpty())
        target = FileNameOf(src);
    else if (FileExtensionOf(target).isEmpty())
        target += FileExtensionOf(FileNameOf(src));
    if (!IsPlainFileName(target))
        return QString();

    QString relFolder;
    if (UstawieniaGlobalne::WersjaMobilnaDzielPliki)
        relFolder = kindSubfolder(kind);
    if (UstawieniaGlobalne::WersjaMobilnaZachowajStruktureFolderow && !flat && kind != MediaKind::Monografia) {
        // The source's folders below its drive or root; a "." or ".." that
        // cleaning leaves (a relative source) would lead out of the folder.
        const QStringList parts = QDir::cleanPath(src).split(QLatin1Char('/'));
        // Starts at 1 to skip the drive or the empty part before a leading slash, and stops before
        // the file name: "C:/foto/1920/a.jpg" adds "foto/1920/".
        for (qsizetype i = 1; i + 1 < parts.size(); ++i) {
            if (IsPlainFileName(parts[i]))
                relFolder += parts[i] + QLatin1Char('/');
        }
    }

    QString base;
    if (kind == MediaKind::Monografia) {
        const QString data = NormalizePath(gDataFilePath);
        if (data.isEmpty())
            return QString();
        // A dot counts only after the last slash, so "/dane.v2/rodzina" keeps its full name
        // instead of being cut inside the folder.
        const qsizetype dot = data.lastIndexOf(QLatin1Char('.'));
        const QString withoutExt = dot > data.lastIndexOf(QLatin1Char('/')) ? data.left(dot) : data;
        base = withoutExt + QLatin1String("_monografie/");
    } else {
        base = IncludeTrailingSlash(NormalizePath(UstawieniaGlobalne::PictureFolder));
    }
    // Without a multimedia folder the file would land in the root folder.
    if (base.isEmpty() || base == QLatin1String("/"))
        return QString();

    const QString folder = base + relFolder;
    // The check comes before mkpath, so a target outside the base is refused before any folder is
    // created.
    if (!isInside(folder + target, base) || !QDir().mkpath(folder))
        return QString();

    if (kind != MediaKind::Monografia && QFileInfo::exists(folder + target)) {
        if (SameFileContent(src, folder + target))
            return QLatin1String("[#] ") + relFolder + target;
        QString numbered;
        // Each taken name is compared as well, so bringing in the same file again finds its
        // earlier numbered copy instead of adding another. If all the numbered names hold other
        // content, the result is empty.
        for (int n = 1; n <= kMaxNumberedNames; ++n) {
            const QString candidate = NumberedFileName(target, n);
            if (!QFileInfo::exists(folder + candidate)) {
                numbered = candidate;
                break;
            }
            if (SameFileContent(src, folder + candidate))
                return QLatin1String("[#] ") + relFolder + candidate;
        }
        if (numbered.isEmpty())
            return QString();
        target = numbered;
    }

    if (!CopyFileTo(src, folder + target, false))
        return QString();
    return QLatin1String("[#] ") + relFolder + target;
}

bool FileExistsEx(const QString& path)
{
    if (path.isEmpty())
        return false;
    return QFileInfo(NormalizePath(path)).isFile();
}

QString GetAvatarPath(int plec)
{
    const QString name = plec == 1   ? QStringLiteral("m2.png")
                         : plec == 0 ? QStringLiteral("k2.png")
                                     : QStringLiteral("n2.png");
    return ProgramFolder() + QLatin1String("RaportySzablony/") + name;
}
