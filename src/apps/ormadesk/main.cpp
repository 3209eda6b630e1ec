#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <exception>

#include "apps/ormadesk/ProgramWiring.h"
#include "chart/KVDrzewo.h"
#include "commands/ui/KvViewWiring.h"
#include "commands/ui/MainWindowCommands.h"
#include "dashboard/ui/DashboardWindows.h"
#include "datafile/TDM.h"
#include "editors/Geocoding.h"
#include "foundation/FontSetup.h"
#include "foundation/GenTeksty.h"
#include "foundation/InterfaceTranslation.h"
#include "foundation/Messages.h"
#include "foundation/ui/MessageWindows.h"
#include "media/ui/MediaWindows.h"
#include "online/ui/TFormKvView.h"
#include "platform/IniFile.h"
#include "platform/ProcessSetup.h"
#include "program/ProgramFolders.h"
#include "shell/LanguageOverride.h"
#include "shell/ui/TFormSlownikDrzew.h"
#include "treewindow/ui/TFormWidokDrzewa.h"

int main(int argc, char* argv[])
{
    InitProcessEnvironment();
    BrowserWithoutSandboxForRoot();
    // The web engine, loaded when a page is first shown, shares the OpenGL
    // contexts of the application, which must be asked for before it is made.
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // Ends just before the application: a run that drew no text reads no
    // font configuration at its end.
    const EmptyFontConfigurationAtExit fontsAtExit;
    QApplication::setApplicationName(QStringLiteral("Ormadel"));

    // The interface is Polish unless the language menu chose English for this
    // program; the English module beside the program then supplies the texts.
    ApplyLanguageOverride(QCoreApplication::applicationFilePath());
    // The window texts written in the code, and the month and day names,
    // follow the text table in force.
    ApplyInterfaceTranslation();
    QTranslator qtTranslator;
    if (LanguageCodeFromText67() == QLatin1String("PL") &&
        qtTranslator.load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);
    RegisterSubstituteFonts();
    orma::installWindowInteraction();

    int result = 0;
    try {
        // The data module first, then the main window (its constructor reads
        // the settings), then the windows made once for the whole run.
        DataModule();
        // Filled before the window exists, the calls that reach it find it here.
        const auto glowne = std::make_shared<QPointer<TFormSlownikDrzew>>();
        UslugiOkienEdytorow(glowne);
        MainWindowServices uslugi;
        UslugiRaportow(uslugi);
        UslugiEdytorow(uslugi, glowne);
        // The libraries' own shares: the multimedia count and viewers, the
        // viewer edition's start page and then the family form of the person
        // the package names, the desktop page, the calendar and the banners.
        UslugiMultimediowOknaGlownego(uslugi, [glowne]() -> QWidget* { return glowne->data(); });
        UslugiPrzegladarkiOknaGlownego(uslugi);
        UslugiPrzegladarkiPolecen(uslugi);
        // The commands' share: the list popup, Ins and Del, the filters, the
        // places map, the group photo's viewer, the categories and the trees.
        UslugiPolecenOknaGlownego(uslugi);
        UslugiPulpituOknaGlownego(uslugi);
        // The tree window's commands reach it through the main window's hook.
        InstallTreeWindow(uslugi);
        TFormSlownikDrzew mainWindow(std::move(uslugi));
        *glowne = &mainWindow;
        OknaProgramu okna;
        PodajUslugiSieciowe(mainWindow);
        PodlaczEdytory(mainWindow, okna);
        PodlaczOknaRaportow(mainWindow, okna);
        PodlaczOknoDrzewa(mainWindow, okna);
        PodlaczMultimedia(mainWindow);
        PodlaczOnline(mainWindow);
        PodlaczPrzegladarke(mainWindow);
        PodlaczPolecenia(mainWindow);
        if (mainWindow.Konczenie())
            return 0;
        // Started at login as the reminder: no window but its alert, then the end.
        if (MonitorRocznic(mainWindow))
            return 0;
        // The chart library lies above the shell, so the program hands it the
        // settings the shell has just located.
        WczytajSciezkeGraphviz(IniFile(Foldery().SettingsFile));
        WczytajUstawieniaMiejsc(IniFile(Foldery().SettingsFile));
        // Showing the window starts the deferred start (its first FormActivate),
        // whether or not the desktop makes it the active window.
        mainWindow.show();
        mainWindow.activateWindow();
        result = app.exec();
    } catch (const std::exception& e) {
        orma::showError(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        orma::showError(QString());
    }
    return result;
}
