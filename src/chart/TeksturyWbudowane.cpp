/*
 * Turns a texture name into a file path, trying the built-in resources first and then the folder
 * set through UstawFolderTekstur and the program folder.
 */
#include "chart/TeksturyWbudowane.h"

#include <QFileInfo>

#include "platform/Folders.h"

namespace {

QString& folderTekstur()
{
    static QString folder;
    return folder;
}

// Names are appended straight to a folder, so separators, colons and dot names, which could lead
// elsewhere, are refused.
bool zwyklaNazwa(const QString& nazwa)
{
    return !nazwa.trimmed().isEmpty() && nazwa != QLatin1String("..") && nazwa != QLatin1String(".") &&
           !nazwa.contains(QLatin1Char('/')) && !nazwa.contains(QLatin1Char('\\')) && !nazwa.contains(QLatin1Char(':'));
}

} // namespace

QStringList NazwyTeksturWbudowanych()
{
    QStringList n{QStringLiteral("Image1"), QStringLiteral("Image2")};
    for (int i = 7; i <= 34; ++i)
        n.append(QStringLiteral("Image%1").arg(i));
    return n;
}

QString ZnajdzTeksture(const QString& nazwa)
{
    if (!zwyklaNazwa(nazwa))
        return {};
    const QString sciezka = QStringLiteral(":/tekstury/%1.png").arg(nazwa);
    return QFileInfo::exists(sciezka) ? sciezka : QString();
}

void UstawFolderTekstur(const QString& folder)
{
    folderTekstur() = folder;
}

QString FolderTekstur()
{
    return folderTekstur();
}

QString SciezkaTekstury(const QString& nazwa)
{
    const QString wbudowana = ZnajdzTeksture(nazwa);
    if (!wbudowana.isEmpty())
        return wbudowana;
    if (!zwyklaNazwa(nazwa))
        return {};
    for (const QString& folder : {folderTekstur(), ProgramFolder()}) {
        // Folder and name are joined without a separator, so the folder must end with one. An
        // unset folder is skipped, or the name would resolve against the working directory.
        if (!folder.isEmpty() && QFileInfo(folder + nazwa).isFile())
            return folder + nazwa;
    }
    return {};
}
