#include "model/ViewerPaths.h"

#include "foundation/PictureHelpers.h"
#include "platform/Folders.h"

namespace {

// Absolute here or on the system the data file was written on.
bool isAbsolutePath(const QString& path)
{
    if (path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1Char('\\')))
        return true;
    return path.size() >= 2 && path[1] == QLatin1Char(':') && path[0].isLetter();
}

} // namespace

QString ViewerEditionPath(const QString& stored, const QString& programFolder)
{
    if (stored.isEmpty() || isAbsolutePath(stored) || CzyAdresUrl(stored))
        return stored;
    return IncludeTrailingSlash(NormalizePath(programFolder)) + NormalizePath(stored);
}
