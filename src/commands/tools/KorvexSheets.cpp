// Writes the blank genealogical sheets of the description (first argument)
// into the folder (second argument): run by the build.

#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include "commands/BlankSheets.h"
#include "foundation/FontSetup.h"

int main(int argc, char* argv[])
{
    // Qt's font handling needs a QGuiApplication, so it exists before the fonts are registered.
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTextStream err(stderr);
    // The program name plus two arguments makes three. Wrong usage exits with 2, a failed read or
    // write with 1.
    if (args.size() != 3) {
        err << "usage: orma_korvex_sheets <description> <folder>\n";
        return 2;
    }
    RegisterSubstituteFonts();
    QFile f(args[1]);
    if (!f.open(QIODevice::ReadOnly)) {
        err << "cannot read " << args[1] << "\n";
        return 1;
    }
    QString blad;
    const QList<orma::commands::OpisArkusza> arkusze =
        orma::commands::WczytajOpisArkuszy(QString::fromUtf8(f.readAll()), &blad);
    // An empty result is a failure even when the reader gave no message; "no sheets" then stands
    // in for it.
    if (arkusze.isEmpty()) {
        err << args[1] << ": " << (blad.isEmpty() ? QStringLiteral("no sheets") : blad) << "\n";
        return 1;
    }
    if (!orma::commands::ZapiszArkusze(arkusze, args[2], &blad)) {
        err << blad << "\n";
        return 1;
    }
    return 0;
}
