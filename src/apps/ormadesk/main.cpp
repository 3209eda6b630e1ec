#include <QApplication>
#include <QMessageBox>

#include "foundation/GenTeksty.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ormadel"));
    // The main window arrives with the application shell; until then the
    // program only proves that the foundation and its text table are in place.
    QMessageBox::information(nullptr, QStringLiteral("Ormadel"), GetTekst(67));
    return 0;
}
