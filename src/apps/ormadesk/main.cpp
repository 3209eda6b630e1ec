#include <QApplication>

#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ormadel"));
    // The main window arrives with the application shell; until then the
    // program only proves that the foundation and its text table are in place.
    orma::showMessage(GetTekst(67), QStringLiteral("Ormadel"));
    return 0;
}
