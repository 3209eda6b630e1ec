// Ormaweb, the publishing program: the shared logic libraries in their
// Ormaweb form and the publication logic, without Ormadesk's windows. Its
// windows come later; until then it sets its switches and ends.

#include <QGuiApplication>
#include <QLocale>

#include <clocale>

#include "foundation/KVData.h"

#include "foundation/ProgramProfile.h"
#include "platform/ProcessSetup.h"
#include "publisher/OpcjePublikacji.h"

int main(int argc, char* argv[])
{
    InitProcessEnvironment();
    // Set before anything else runs: the shared code asks it.
    SetProgramProfile(ProgramProfile::Ormaweb);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Ormaweb"));
    // The publication is made in the Polish forms whatever the system's:
    // dates day-month-year joined by "-", the decimal comma.
    const QLocale polski(QLocale::Polish, QLocale::Poland);
    std::setlocale(LC_ALL, "pl_PL.UTF-8");
    QLocale::setDefault(polski);
    KVData::ApplyFormatNumber(1, polski);
    const OpcjePublikacji opcje;
    return CzyRodzinaWybrana(opcje, QString()) ? 0 : 1;
}
