/*
 * Ties the online menu items to their commands and gives every command run a fresh set of windows
 * and folders. PodlaczOnline registers the handlers; when one fires, it calls okna, which copies
 * the shared hooks from OknaOnlineProgramu and fills the empty ones from the main window, the
 * settings and the folders. Hooks the program wants to supply itself must be in that shared object
 * before a command runs, since okna leaves a filled one alone. The desktop page reaches the same
 * full copy through a remembered pointer to the commands.
 */
#include "commands/ui/OnlineWiring.h"

#include "commands/ui/MainWindowCommands.h"
#include "foundation/Globals.h"
#include "model/KVBaza.h"
#include "platform/Folders.h"
#include "program/ProgramFolders.h"
#include "shell/ui/TFormSlownikDrzew.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>

using namespace orma::commands;

namespace {

// A QPointer turns null by itself when the object it watches is destroyed, so a late call from the
// desktop page finds null and does nothing.
QPointer<MainWindowCommands> gPolecenia;

// The hooks the program set, completed by the main window's own steps and
// the folders in force at the moment of the command.
OknaOnline okna(MainWindowCommands& p)
{
    // A copy, not a reference: the defaults added below stay out of the shared object, so the next
    // command works out the folders and the portal address again.
    OknaOnline o = OknaOnlineProgramu();
    TFormSlownikDrzew* glowne = &p.Okno();
    if (!o.zapytajOZapis)
        o.zapytajOZapis = [glowne] { return glowne->ZapytajOZapis(); };
    if (!o.otworzPlikDanych)
        o.otworzPlikDanych = [glowne](const QString& plik) { return glowne->OtworzPlikDanych(plik, 0, true); };
    if (!o.wybierzPlikDanych)
        o.wybierzPlikDanych = [glowne](const QString& propozycja) {
            // The command asks itself before a file is replaced.
            return QFileDialog::getSaveFileName(glowne, QString(), propozycja, QStringLiteral("Ormadel (*.kv)"),
                                                nullptr, QFileDialog::DontConfirmOverwrite);
        };
    if (!o.otworzAdres)
        o.otworzAdres = [glowne](const QUrl& adres) { glowne->OtworzZewnetrznie(adres); };
    if (!o.uruchomProgram)
        o.uruchomProgram = [](const QString& program) { return QProcess::startDetached(program, {}); };
    const ProgramFolders& f = Foldery();
    if (o.plikUstawien.isEmpty())
        o.plikUstawien = f.SettingsFile;
    if (o.adresPortalu.isEmpty())
        o.adresPortalu = glowne->Uslugi().PortalAddress;
    if (o.folderRoboczy.isEmpty())
        o.folderRoboczy = IncludeTrailingSlash(f.WorkFolder);
    if (o.folderProgramu.isEmpty())
        o.folderProgramu = IncludeTrailingSlash(f.ProgramFolder);
    // The folder of the open data file wins over the documents folder. With gDataFilePath
    // "/home/x/rod/a.kv" the result is "/home/x/rod/"; with no file open it is MyDocuments.
    if (o.folderDanych.isEmpty())
        o.folderDanych = gDataFilePath.isEmpty() ? IncludeTrailingSlash(f.MyDocuments)
                                                 : IncludeTrailingSlash(QFileInfo(gDataFilePath).absolutePath());
    return o;
}

} // namespace

OknaOnline& OknaOnlineProgramu()
{
    // Created on the first call and kept for the run; callers get a reference, so what they set
    // here is what okna later copies.
    static OknaOnline o;
    return o;
}

void PodlaczOnline(MainWindowCommands& p)
{
    // The handlers below hold p and its host by reference, so both must outlive the menu items.
    // Each calls okna(p) when it runs, not now, and so sees the data file open at that time.
    gPolecenia = &p;
    MainWindowCommandHost& host = p.Host();
    p.NaPozycjiMenu(QStringLiteral("Pełna kopia danych - Online ..."),
                    [&p, &host] { PelnaKopiaOnline(ProgramDatabase(), host, okna(p)); });
    p.NaPozycjiMenu(QStringLiteral("Wczytaj plik danych z kopii Online ..."),
                    [&p, &host] { OdtworzPlikDanychZKopii(ProgramDatabase(), host, okna(p)); });
    // Both captions run the same command with the same arguments.
    for (const char* nazwa :
         {"Wczytaj multimedia z kopii Online ...", "Importuj brakujące multimedia z kopii Online ..."})
        p.NaPozycjiMenu(QString::fromUtf8(nazwa),
                        [&p, &host] { OdtworzMultimediaZKopii(ProgramDatabase(), host, okna(p), true); });
    p.NaPozycjiMenu(QStringLiteral("Załóż konto w portalu ..."),
                    [&p] { OtworzStronePortalu(StronaPortalu::Rejestracja, okna(p)); });
    p.NaPozycjiMenu(QStringLiteral("Zobacz listę opublikowanych stron"),
                    [&p] { OtworzStronePortalu(StronaPortalu::Start, okna(p)); });
    p.NaPozycjiMenu(QStringLiteral("Informacje o serwisie"),
                    [&p] { OtworzStronePortalu(StronaPortalu::Pomoc, okna(p)); });
    p.NaPozycjiMenu(QStringLiteral("Opublikuj dane w serwisie "), [&p] { UruchomOrmaweb(okna(p)); });
}

void PelnaKopiaOnlineZPulpitu()
{
    if (gPolecenia)
        PelnaKopiaOnline(ProgramDatabase(), gPolecenia->Host(), okna(*gPolecenia));
}
