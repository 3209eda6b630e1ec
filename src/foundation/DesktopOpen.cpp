#include "foundation/DesktopOpen.h"

#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QEventLoop>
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

// The desktop's opener started on the address. Handing over counts as done
// once the opener is at work; it fails when the opener ends at once with a
// failure: the browser it names cannot start (one run as root without its
// sandbox, say). The address is one argument, never a command line.
bool PrzekazAdres(const QUrl& address)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return QDesktopServices::openUrl(address);
    // Owned by the application: a browser the opener waits for may outlive
    // this call by hours.
    auto* p = new QProcess(QCoreApplication::instance());
    p->setProgram(opener);
    p->setArguments({address.toString(QUrl::FullyEncoded)});
    p->setStandardOutputFile(QProcess::nullDevice());
    p->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(p, &QProcess::finished, p, &QObject::deleteLater);
    p->start();
    if (!p->waitForStarted(5000)) {
        p->deleteLater();
        return false;
    }
    // A short wait, the window kept painted, tells a browser that cannot
    // start from one at work.
    QEventLoop wait;
    QTimer::singleShot(2000, &wait, &QEventLoop::quit);
    QObject::connect(p, &QProcess::finished, &wait, &QEventLoop::quit);
    if (p->state() != QProcess::NotRunning)
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    if (p->state() != QProcess::NotRunning)
        return true;
    return p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0;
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
    // Only web and mail addresses: any other scheme could start a program.
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("mailto")))
        return false;
    const QString kind = QStringLiteral("x-scheme-handler/") + scheme;
    if ((zapytanieOProgram ? zapytanieOProgram(kind) : ZapytajTabele(kind)) == false)
        return false;
    if (przekazanieAdresu)
        return przekazanieAdresu(address);
    return PrzekazAdres(address);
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
