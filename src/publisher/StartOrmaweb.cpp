#include "publisher/StartOrmaweb.h"

#include "platform/Folders.h"
#include "program/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString TytulOrmaweb(bool przenosna)
{
    return (przenosna ? QStringLiteral("Ormaweb Mobile [v.u. ") : QStringLiteral("Ormaweb [v.u. ")) +
           QString::fromLatin1(WersjaOrmaweb) + QLatin1Char(']');
}

bool CzyOrmawebPrzenosny(const QString& plikProgramu)
{
    return EditionNameFromProgramPath(plikProgramu) == QLatin1String(EdycjaOrmawebPrzenosna);
}

namespace {
QString ZmienRozszerzenieProgramu(const QString& plik, const QString& rozszerzenie)
{
    const QFileInfo info(plik);
    const QString nazwa = info.fileName();
    const qsizetype kropka = nazwa.lastIndexOf(QLatin1Char('.'));
    const QString rdzen = kropka > 0 ? nazwa.left(kropka) : nazwa;
    return IncludeTrailingSlash(info.path()) + rdzen + rozszerzenie;
}
} // namespace

FolderyOrmaweb UstalFolderyOrmaweb(const QString& plikProgramu, const QString& appData, const QString& documents)
{
    FolderyOrmaweb f;
    f.przenosna = CzyOrmawebPrzenosny(plikProgramu);
    f.plikProgramu = QFileInfo(plikProgramu).absoluteFilePath();
    f.folderProgramu = IncludeTrailingSlash(QFileInfo(f.plikProgramu).absolutePath());
    f.plikAktualizacji = ZmienRozszerzenieProgramu(f.plikProgramu, QStringLiteral(".update"));
    f.plikStary = ZmienRozszerzenieProgramu(f.plikProgramu, QStringLiteral(".old"));
    if (f.przenosna) {
        f.folderPrzenosny = IncludeTrailingSlash(QDir::cleanPath(f.folderProgramu + QStringLiteral("..")));
        f.plikUstawienOrmadesk =
            SettingsFilePath(SettingsEdition::Portable, f.folderProgramu, appData, f.folderPrzenosny);
        f.folderKonfiguracji = IncludeTrailingSlash(QFileInfo(f.plikUstawienOrmadesk).path());
        f.folderMiniatur = f.folderKonfiguracji + QStringLiteral("Miniatury/");
        f.folderRoboczy = f.folderKonfiguracji + QStringLiteral("rodelia_publikacja");
        f.plikDanych = f.folderPrzenosny + QStringLiteral("KV-DANE/genealogia.kv");
    } else {
        // No program folder: the desktop edition never looks for a kv8.ini beside the program.
        f.plikUstawienOrmadesk = SettingsFilePath(SettingsEdition::Desktop, QString(), appData, QString());
        f.folderKonfiguracji = IncludeTrailingSlash(QFileInfo(f.plikUstawienOrmadesk).path());
        f.folderMiniatur = f.folderKonfiguracji + QStringLiteral("miniatury/");
        f.folderRoboczy = IncludeTrailingSlash(documents) + QStringLiteral("rodelia_publikacja");
    }
    return f;
}

QString FolderDanychOrmaweb(const QString& folderRoboczy)
{
    return IncludeTrailingSlash(NormalizePath(folderRoboczy));
}

bool UsunStaryProgram(const FolderyOrmaweb& foldery)
{
    const QFileInfo stary(foldery.plikStary);
    if (!stary.exists() && !stary.isSymLink())
        return true;
    if (stary.isDir())
        return false;
    return QFile::remove(foldery.plikStary);
}

void UtworzFolderTemp(const QString& folderRoboczy)
{
    const QString dane = FolderDanychOrmaweb(folderRoboczy);
    if (!dane.isEmpty())
        QDir().mkpath(dane + QStringLiteral("temp"));
}

void UtworzFolderyOrmaweb(const FolderyOrmaweb& foldery)
{
    QDir().mkpath(foldery.folderMiniatur);
    QDir().mkpath(foldery.folderRoboczy);
    UtworzFolderTemp(foldery.folderRoboczy);
}
