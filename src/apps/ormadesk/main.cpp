#include <QApplication>

#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "platform/ProcessSetup.h"

int main(int argc, char* argv[])
{
    InitProcessEnvironment();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ormadel"));
    // The main window arrives with the application shell; until then the
    // program only proves that the foundation and its text table are in place.
    orma::showMessage(GetTekst(67), QStringLiteral("Ormadel"));
    return 0;
}
