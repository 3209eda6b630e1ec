// Ormaweb, the publishing program: the shared logic libraries in their
// Ormaweb form, the publication logic and its own windows, without
// Ormadesk's windows.

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <clocale>
#include <exception>

#include "datafile/TDM.h"
#include "foundation/KVData.h"
#include "foundation/Messages.h"
#include "foundation/ProgramProfile.h"
#include "foundation/ui/FormSelectFamily.h"
#include "foundation/ui/MessageWindows.h"
#include "model/KVBaza.h"
#include "platform/Folders.h"
#include "platform/ProcessSetup.h"
#include "publisher/StartOrmaweb.h"
#include "publisher/ui/ListaDanych.h"
#include "publisher/ui/TFormPublikacja.h"
#include "publisher/ui/TFormUstawienia.h"

int main(int argc, char* argv[])
{
    InitProcessEnvironment();
    // Set before anything else runs: the shared code asks it.
    SetProgramProfile(ProgramProfile::Ormaweb);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ormaweb"));
    // The publication is made in the Polish forms whatever the system's:
    // dates day-month-year joined by "-", the decimal comma.
    const QLocale polski(QLocale::Polish, QLocale::Poland);
    std::setlocale(LC_ALL, "pl_PL.UTF-8");
    QLocale::setDefault(polski);
    KVData::ApplyFormatNumber(1, polski);
    QTranslator qtTranslator;
    if (qtTranslator.load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);
    orma::installWindowInteraction();

    // The edition follows the name the program was started by (a link keeps its own).
    const QStringList argumenty = QCoreApplication::arguments();
    const QString nazwa = argumenty.isEmpty() ? QStringLiteral("ormaweb") : QFileInfo(argumenty.first()).fileName();
    const FolderyOrmaweb foldery = UstalFolderyOrmaweb(ProgramFolder() + nazwa, AppDataFolder(), DocumentsFolder());

    int wynik = 0;
    try {
        DataModule();
        KVBaza baza;
        gBaza = &baza;
        TFormPublikacja okno(foldery, baza, nullptr, UslugiOknaPublikacji());
        TFormSelectFamily wyborZListy(&okno);
        FormSelectFamily = &wyborZListy;
        TFormUstawienia logowanie(&okno);
        FormUstawienia = &logowanie;
        okno.show();
        wynik = QApplication::exec();
        FormUstawienia = nullptr;
        FormSelectFamily = nullptr;
        gBaza = nullptr;
    } catch (const std::exception& e) {
        orma::showError(QString::fromUtf8(e.what()));
        wynik = 1;
    }
    return wynik;
}
