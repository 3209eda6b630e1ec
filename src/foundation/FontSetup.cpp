/*
 * Adds a folder of substitute fonts to Qt's font database and answers which face names can be
 * drawn from it. The family list registers the substitutes before it reads the database, and
 * IsInstalledFont() asks that list, so callers need no set-up call first. Without a
 * QGuiApplication nothing is registered and the list is empty, so no face counts as installed.
 */
#include "foundation/FontSetup.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

QString SubstituteFontFolder()
{
    return QStringLiteral("/usr/share/wine/fonts/");
}

int RegisterSubstituteFonts()
{
    static bool done = false;
    // The font database needs the GUI application; try again once it exists.
    if (done || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 0;
    // Set before the folder is looked at, so a missing folder or a font that fails to load is not
    // tried again.
    done = true;

    const QDir folder(SubstituteFontFolder());
    if (!folder.exists())
        return 0;
    // The bitmap fonts (.fon) of the folder stay out: they would show up as
    // families of a few fixed sizes beside the outline ones of the same name.
    const QStringList files =
        folder.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.ttc"), QStringLiteral("*.otf")},
                         QDir::Files | QDir::Readable, QDir::Name);
    int registered = 0;
    for (const QString& file : files) {
        if (QFontDatabase::addApplicationFont(folder.filePath(file)) >= 0)
            ++registered;
    }
    return registered;
}

QStringList InstalledFontFamilies()
{
    QStringList result;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return result;
    RegisterSubstituteFonts();
    const QStringList families = QFontDatabase::families();
    for (const QString& family : families) {
        if (!QFontDatabase::isPrivateFamily(family))
            result.append(family);
    }
    return result;
}

bool IsInstalledFont(const QString& face)
{
    if (face.isEmpty())
        return false;
    // fontconfig's metric aliases of the Liberation fonts.
    static const struct
    {
        const char* windowsFace;
        const char* substitute;
    } aliases[] = {
        {"Arial", "Liberation Sans"},  {"Helvetica", "Liberation Sans"},   {"Times New Roman", "Liberation Serif"},
        {"Times", "Liberation Serif"}, {"Courier New", "Liberation Mono"}, {"Courier", "Liberation Mono"},
    };
    const QStringList families = InstalledFontFamilies();
    auto installed = [&families](const QString& name) {
        for (const QString& family : families) {
            if (family.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    };
    // The name itself comes before its alias: a real Arial wins, and without one "arial" is
    // answered by looking for "Liberation Sans".
    if (installed(face))
        return true;
    for (const auto& alias : aliases) {
        if (face.compare(QLatin1String(alias.windowsFace), Qt::CaseInsensitive) == 0)
            return installed(QLatin1String(alias.substitute));
    }
    return false;
}

QFont ListRowBold(QFont font)
{
    font.setBold(true);
    // QFontInfo names the family the request resolved to, so a font that asked for another face
    // but is drawn with Tahoma is caught too.
    if (QFontInfo(font).family().compare(QLatin1String("Tahoma"), Qt::CaseInsensitive) == 0)
        font.setStyleName(QStringLiteral("Regular"));
    return font;
}
