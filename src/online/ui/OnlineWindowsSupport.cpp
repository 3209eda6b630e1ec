/*
 * Hands an address to the seam or else to the system, silently dropping one without a host or with
 * another scheme.
 */
#include "online/ui/OnlineWindowsSupport.h"

#include <QDesktopServices>

void OtworzAdresWWW(const QUrl& adres, const std::function<void(const QUrl&)>& seam)
{
    const QString s = adres.scheme().toLower();
    if (!adres.isValid() || adres.host().isEmpty() || (s != QLatin1String("https") && s != QLatin1String("http")))
        return;
    if (seam)
        seam(adres);
    else
        QDesktopServices::openUrl(adres);
}
