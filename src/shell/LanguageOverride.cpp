/*
 * Stores one language code per program path under a registry key and, when that code is ENU in
 * either case, loads the language module.
 */
#include "shell/LanguageOverride.h"

#include "foundation/GenTeksty.h"
#include "platform/Registry.h"

namespace {
const QString LanguageKey = QStringLiteral("Languages");
}

QString ReadLanguageOverride(const QString& programPath)
{
    Registry registry;
    if (!registry.OpenKey(LanguageKey, false))
        return QString();
    return registry.ReadString(programPath);
}

bool WriteLanguageOverride(const QString& programPath, const QString& code)
{
    Registry registry;
    if (!registry.OpenKey(LanguageKey, true))
        return false;
    // A failed write skips the flush, and true needs both to succeed.
    return registry.WriteString(programPath, code) && registry.Flush();
}

bool ApplyLanguageOverride(const QString& programPath)
{
    if (ReadLanguageOverride(programPath).compare(QLatin1String("ENU"), Qt::CaseInsensitive) != 0)
        return false;
    return LoadLanguageModule(LanguageModulePath());
}
