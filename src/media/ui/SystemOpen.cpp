/*
 * Turns a path or address into a QUrl by the kind the link planner gives it, then passes it to the
 * installed hook or the desktop; any other kind ends in a message and false.
 */
#include "media/ui/SystemOpen.h"

#include "editors/RichTextRules.h"
#include "foundation/Messages.h"
#include "foundation/MediaPaths.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>

namespace orma::media {

bool OtworzWSystemie(const QString& sciezka)
{
    const LinkOpening plan = PlanLinkOpening(ResolveMediaPath(sciezka), QString());
    QUrl url;
    switch (plan.kind) {
    case LinkOpening::WebAddress:
        url = QUrl(plan.target);
        break;
    case LinkOpening::LocalDocument:
        // A # or % in a file name stays part of the path here, where QUrl's parser would read it
        // as syntax.
        url = QUrl::fromLocalFile(plan.target);
        break;
    default:
        orma::showMessage(
            QCoreApplication::translate("TFormPwiekszenie", "Tego pliku lub adresu nie można otworzyć: %1")
                .arg(QDir::toNativeSeparators(sciezka)));
        return false;
    }
    if (otworzAdres)
        otworzAdres(url);
    else
        QDesktopServices::openUrl(url);
    return true;
}

} // namespace orma::media
