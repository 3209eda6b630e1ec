/*
 * Keeps the user's tools in the registry as a count plus numbered name and path values, and starts
 * one of them by its path. Planning is separate from starting: PlanToolLaunch only looks at the
 * text and the disk, and UruchomNarzedzie then carries out the kind it got back, so the rules on
 * what is started sit in one function.
 */
#include "shell/ExternalTools.h"

#include "foundation/FileHelpers.h"

#include "platform/Folders.h"
#include "platform/Registry.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QUrl>

namespace {

const QString kKey = QStringLiteral("Tools");
const QString kLiczba = QStringLiteral("Liczba");

QString nameKey(int n)
{
    return QStringLiteral("TN_%1").arg(n);
}

QString pathKey(int n)
{
    return QStringLiteral("TP_%1").arg(n);
}

} // namespace

QList<Narzedzie> WczytajNarzedzia()
{
    QList<Narzedzie> result;
    Registry reg;
    if (!reg.OpenKey(kKey, true))
        return result;
    bool ok = false;
    const int liczba = reg.ReadInteger(kLiczba, 0, &ok);
    if (!ok)
        return result;
    // Registry rows count from 1 and list items from 0; a zero or negative Liczba skips the loop
    // and gives an empty list.
    for (int n = 1; n <= liczba; ++n)
        result.append({reg.ReadString(nameKey(n)), reg.ReadString(pathKey(n))});
    return result;
}

void ZapiszNarzedzia(const QList<Narzedzie>& narzedzia)
{
    Registry reg;
    if (!reg.OpenKey(kKey, true))
        return;
    reg.WriteInteger(kLiczba, int(narzedzia.size()));
    for (int n = 1; n <= narzedzia.size(); ++n) {
        reg.WriteString(nameKey(n), narzedzia[n - 1].Nazwa);
        reg.WriteString(pathKey(n), narzedzia[n - 1].Sciezka);
    }
    reg.CloseKey();
}

ToolLaunch PlanToolLaunch(const QString& path)
{
    const QString text = path.trimmed();
    if (text.isEmpty())
        return {};
    // StrictMode rejects malformed addresses instead of repairing them, so a bad web address ends
    // as None and is not tried as a file.
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (scheme == u"http" || scheme == u"https" || scheme == u"mailto")
        return url.isValid() ? ToolLaunch{ToolLaunch::Url, text} : ToolLaunch{};
    // A path written on Windows ("C:\...") has a one-letter "scheme"; any
    // longer one (file:, javascript:, ...) is not started.
    if (scheme.size() > 1 && !text.startsWith(u'/'))
        return {};

    const QString local = NormalizePath(text);
    const QFileInfo info(local);
    if (!info.isFile())
        return {};
    // This test comes before the executable one, so a document whose executable bit happens to be
    // set is opened, not run.
    if (IsViewableDocument(local))
        return {ToolLaunch::Document, info.absoluteFilePath()};
    if (info.isExecutable())
        return {ToolLaunch::Program, info.absoluteFilePath()};
    return {};
}

bool UruchomNarzedzie(const QString& path)
{
    const ToolLaunch plan = PlanToolLaunch(path);
    switch (plan.kind) {
    case ToolLaunch::Url:
        return QDesktopServices::openUrl(QUrl(plan.target));
    case ToolLaunch::Document:
        return QDesktopServices::openUrl(QUrl::fromLocalFile(plan.target));
    case ToolLaunch::Program:
        return QProcess::startDetached(plan.target, {}, QString());
    case ToolLaunch::None:
        break;
    }
    return false;
}
