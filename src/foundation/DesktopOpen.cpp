#include "foundation/DesktopOpen.h"

#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace orma::desktop {

namespace {

// The freedesktop table of default programs, asked by the MIME type alone
// (the file's path never reaches the command).
std::optional<bool> ZapytajTabele(const QString& mimeType)
{
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return std::nullopt;
    QProcess p;
    p.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished(1000);
        return std::nullopt;
    }
    if (p.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return !QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed().isEmpty();
}

} // namespace

std::optional<bool> MaProgramDla(const QString& path)
{
    const QString mime = QMimeDatabase().mimeTypeForFile(path).name();
    return zapytanieOProgram ? zapytanieOProgram(mime) : ZapytajTabele(mime);
}

bool OtworzPlik(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    if (MaProgramDla(path) == false)
        return false;
    if (przekazanie)
        return przekazanie(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool OtworzAdres(const QUrl& address)
{
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || scheme.isEmpty() || address.isLocalFile())
        return false;
    const QString kind = QStringLiteral("x-scheme-handler/") + scheme;
    if ((zapytanieOProgram ? zapytanieOProgram(kind) : ZapytajTabele(kind)) == false)
        return false;
    if (przekazanieAdresu)
        return przekazanieAdresu(address);
    return QDesktopServices::openUrl(address);
}

bool PokazUtworzonyPlik(const QString& path)
{
    if (OtworzPlik(path))
        return true;
    if (!QFileInfo(path).isFile())
        orma::showMessage(GetTekst(9) + path + QStringLiteral("]"));
    else
        orma::showMessage(GetTekst(96100) + QStringLiteral("\n") + QDir::toNativeSeparators(path));
    return false;
}

} // namespace orma::desktop
