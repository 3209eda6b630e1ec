#include "model/KVFiltrConditions.h"

#include "foundation/FileHelpers.h"

bool MatchWildcard(const QString& text, const QString& pattern)
{
    if (pattern == QLatin1String("?") || pattern == QLatin1String("?*") || pattern == QLatin1String("*?*"))
        return text == QLatin1String("?");
    // The file-name mask match is the one wildcard matcher of the program.
    return MatchesFileMask(text, pattern);
}
