#include "apps/ormadesk/ProgramWiring.h"

#include <QApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QTranslator>
#include <exception>
#include <memory>
#include "chart/KVDrzewo.h"
#include "commands/ui/GroupPhotoOutputButtons.h"
#include "commands/ui/MainWindowCommands.h"
#include "commands/ui/OnlineWiring.h"
#include "commands/ui/KvViewWiring.h"
#include "dashboard/ui/DashboardWindows.h"
#include "datafile/TDM.h"
#include "editors/Geocoding.h"
#include "editors/ui/EditorOpenings.h"
#include "editors/ui/EditorsServices.h"
#include "editors/ui/EditorsWiring.h"
#include "editors/ui/PlacesOpening.h"
#include "editors/ui/FamilyFormOpening.h"
#include "editors/ui/UnionEditorOpening.h"
#include "editors/ui/PersonDialogs.h"
#include "editors/ui/PersonEditorOpening.h"
#include "editors/ui/RecordEditorsOpening.h"
#include "editors/ui/TFormListaOsob.h"
#include "editors/ui/TFormDOsobowe.h"
#include "editors/ui/TFormInsertSymbol.h"
#include "foundation/DesktopOpen.h"
#include "foundation/FontSetup.h"
#include "foundation/GenTeksty.h"
#include "foundation/InterfaceTranslation.h"
#include "foundation/Messages.h"
#include "foundation/ui/MessageWindows.h"
#include "commands/ui/MainWindowCommandHost.h"
#include "media/GroupPhotoOutput.h"
#include "media/ui/GroupPhotoWindows.h"
#include "media/ui/MediaWindows.h"
#include "model/KVBaza.h"
#include "online/BackupOnline.h"
#include "online/Http_manager.h"
#include "online/ui/OnlineWindows.h"
#include "online/ui/TBackupOnlineForm.h"
#include "online/ui/TFormZlecenieWydruku.h"
#include "online/ui/TFormKvView.h"
#include "platform/Folders.h"
#include "platform/IniFile.h"
#include "platform/ProcessSetup.h"
#include "reports/ReportCanvas.h"
#include "reports/TFormRaportGenearator.h"
#include "reports/RaportyDanych.h"
#include "reports/ui/ReportListsOpening.h"
#include "reports/ui/TFormRaportListaOsob.h"
#include "reports/ui/ReportCanvasWiring.h"
#include "reports/ui/ReportWindows.h"
#include "reports/ui/ReportsTwoOpening.h"
#include "reports/ui/ReportsWindowsWiring.h"
#include "reports/ui/TFormArkuszeGenerator.h"
#include "reports/ui/TFormKalkulatorPokre.h"
#include "reports/ui/TFormRaportHistoriaRodziny.h"
#include "reports/ui/SummaryReportWindows.h"
#include "reports/ui/TFormDostep.h"
#include "reports/ui/TFormRaportSzczegoly.h"
#include "shell/PreviewPages.h"
#include "program/ProgramFolders.h"
#include "shell/ui/TFormKonfiguratorNarzedzi.h"
#include "shell/LanguageOverride.h"
#include "shell/ui/TFormSlownikDrzew.h"
#include "shell/ui/TSelectFunkcja.h"
#include "reports/RaportRamki.h"
#include "chart/RegulaMultimediow.h"
#include "chart/TWidokChart.h"
#include "chart/WidokOperacje.h"
#include "treewindow/ui/TFormWidokDrzewa.h"
#include "chart/TeksturyWbudowane.h"
#include "treewindow/ui/TFormGenWidok.h"
#include "treewindow/ui/TFormZestawyParametrow.h"
#include "treewindow/ui/TreeWindowWiring.h"
#include "website/ui/TFormSerwisWWW.h"

OknaProgramu::OknaProgramu() = default;
OknaProgramu::~OknaProgramu() = default;

void UslugiRaportow(MainWindowServices& uslugi)
{
    // Chart boxes show the pictures the display profile's multimedia
    // setting admits: every view made from now on asks it.
    RegulaMultimediowNowychWidokow() = [](const TZdjecie& zdjecie) {
        return ReportCanvas::instance().CzyMultimediaWZakresie(zdjecie);
    };
    // The report engine's command in the settings menu, and where its
    // reports go; its windows are made once, owned by the main window.
    uslugi.displayScopeDialog = [](QWidget* parent) { TFormDostep::Pokaz(parent); };
    uslugi.detailedReport = [](QWidget* parent, int profil, int zakres, const QList<int>& ids, const QString& tytul) {
        TFormRaportSzczegoly::PokazRaport(parent, profil, zakres, ids, tytul);
    };
    // The summary reports of the persons, unions and places tabs.
    uslugi.summaryReport = [](QWidget* parent) { TFormRaportOsobyZestawien::Pokaz(parent); };
    uslugi.anniversariesReport = [](QWidget* parent) { TFormRaportRocznice::Pokaz(parent); };
    uslugi.unionListReport = [](QWidget* parent) { TFormRaportListaZwiazkow::Pokaz(parent); };
    uslugi.placesListReport = [](QWidget*, int kindFilter) {
        PokazListeMiejsc({ProgramDatabase(), ReportCanvas::instance()}, kindFilter);
        ReportCanvas::instance().WczytajProfil();
    };
    // The report hub's commands (the hub is made with the other windows below).
    uslugi.reportHubLoop = [](QWidget* parent, int tryb, int karta) { PetlaRaportowHubu(tryb, karta, parent); };
    uslugi.familyHistoryReport = [](QWidget* parent) { RaportHistoriiRodzinyZHubu(parent); };
    uslugi.contactExport = [](QWidget* parent, int tryb) { EksportZHubu(tryb, parent); };
    uslugi.kvImport = [](QWidget* parent, const std::function<void()>& refresh) { ImportZHubu(parent, refresh); };
    uslugi.genealogicalSheets = [](QWidget* parent, int idOsoby, int idZwiazku, bool osoby) {
        PokazArkusze(idOsoby, idZwiazku, osoby, parent);
    };
    // The person list, tiles and column sets; the tree window's person
    // list covers the persons and unions of its view.
    uslugi.personListReport = [](QWidget* parent, int tryb) { PokazListeOsob(parent, tryb); };
    uslugi.kinshipReport = [](QWidget* parent, int idOsoby, int tryb) {
        PokazRaportPokrewienstwa(parent, idOsoby, tryb);
    };
    // The relationship calculator, made with the report windows after the
    // main window, from the persons list (keeping the second person).
    uslugi.kinshipCalculator = [](int idOsoby, bool clearBoth) { PokazKalkulator(idOsoby, clearBoth); };
    uslugi.columnSetEditor = [](QWidget* parent, int lista, const QString& zestaw, const QString& nazwaListy) {
        return DostosujKolumny(parent, lista, zestaw, nazwaListy);
    };
    // The preview panes show the description pages of the report engine.
    orma::preview::UstawProducentaStron([](int rodzaj, int id) {
        if (!gBaza)
            return QString();
        return rodzaj == orma::preview::RodzajOsoba ? StronaOpisuOsoby(*gBaza, id) : StronaOpisuZwiazku(*gBaza, id);
    });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { ReportCanvas::UsunPlikiTymczasowe(); });
    // Descriptions of the editing kinds open in the rich-text editor; the
    // viewer edition only shows them.
    TFormDostep::openEditor = [](int kind, const QString& folder, const QString& title, const QString& fileName,
                                 int ownerKind) {
        return !WersjaPrzegladarki() &&
               OtworzOpisWEdytorze(kind, folder, title, fileName, ownerKind, QApplication::activeWindow());
    };
}

void UslugiEdytorow(MainWindowServices& uslugi, const OknoGlowneProgramu& glowne)
{
    // The symbol picker lives for the whole run, reached by F8 and its
    // menu command.
    uslugi.symbolPicker = [](QWidget* focused) {
        TFormInsertSymbol* picker = TFormInsertSymbol::instance();
        if (picker && !picker->isVisible())
            picker->ShowFor(focused);
    };
    // The place and grave-card editors from their tabs, the preview pane's
    // "em" link; the editors are made after the main window, so each call
    // finds them when it runs.
    uslugi.graveCardAdd = DodajKarteGrobuOkno;
    uslugi.graveCardEdit = EdytujKarteGrobuZListy;
    uslugi.placeEditor = [glowne](int id) {
        TFormSlownikDrzew* okno = *glowne;
        if (okno && EdytujMiejsceId(okno, id)) {
            okno->OdswiezListeMiejsc(id, false);
            okno->UstawTytulOkna();
        }
    };
    // The main window's task list and file properties.
    uslugi.taskList = [](QWidget*) { PokazZadania(0, -1); };
    uslugi.fileProperties = [](QWidget* parent) { PokazWlasciwosciPliku(parent, QString()); };
    // The preview pane's "edos" and "edzw" links open the person editor and
    // the union editor alone.
    uslugi.personEditor = [](int id) { EdytujOsobeZPodgladu(id); };
    uslugi.unionEditor = [](int id) { EdytujZwiazek(id, true); };
    // The family form: the start screen, a new file's empty history.
    uslugi.familyFormAtStart = [] { FormularzRodzinnyNaStart(); };
    uslugi.familyFormClearHistory = [] { WyczyscHistorieFormularzaRodzinnego(); };
}

void UslugiOkienEdytorow(const OknoGlowneProgramu& glowne)
{
    EditorsServices uslugi;
    UslugiWlasneEdytorow(uslugi);
    UslugiMultimediowEdytorow(uslugi);
    // Moving to another union selects it in the main window's union list.
    uslugi.zwiazek.odswiezListeZwiazkow = [glowne](int id) {
        if (TFormSlownikDrzew* okno = *glowne)
            okno->OdswiezListeZwiazkow(id, true);
    };
    UstawUslugiEdytorow(std::move(uslugi));
}

void PodajUslugiSieciowe(TFormSlownikDrzew& mainWindow)
{
    // The maker's services as the settings file gave them, for the
    // objects that send to them: the backup client, and the HTTP layer
    // of the print order and the portal upload (the windows made below
    // read them from it).
    BackupApi().uslugi = mainWindow.Uslugi();
    HttpManager().uslugi = mainWindow.Uslugi();
}

void PodlaczEdytory(TFormSlownikDrzew& mainWindow, OknaProgramu& okna)
{
    okna.symbole = std::make_unique<TFormInsertSymbol>(&mainWindow);
    // The person editor, made once; the preview pane's "edos" link opens it.
    okna.osoba = std::make_unique<TFormDOsobowe>(&mainWindow);
    CreatePersonDialogs(&mainWindow);
    InstallPersonEditorWindows();
    InstallRecordEditorWindows();
    InstallUnionEditorWindows(&mainWindow);
    InstallPlaceWindows();
    InstallFamilyForm(&mainWindow);
}

void PodlaczOknaRaportow(TFormSlownikDrzew& mainWindow, OknaProgramu& okna)
{
    PodlaczKanweRaportow([] { return Foldery().WorkFolder; });
    // The report library's wiring makes its windows; the relationship
    // calculator and the hub's import page pick persons with the picker of
    // the run. The calculator opens from the person editor (clearing the
    // second person) and the persons list (keeping it).
    UtworzOknaRaportow(&mainWindow, {[] { return WybierzOsobyZListy(true); }});
    okna.osoba->Editor().Hooks.kalkulator = [](int idOsoby) { PokazKalkulator(idOsoby, true); };
    okna.osoba->Editor().Hooks.arkusze = [](int idOsoby) { PokazArkuszeOsoby(idOsoby); };
}

void PodlaczOknoDrzewa(TFormSlownikDrzew& mainWindow, OknaProgramu& okna)
{
    // The tree window's library fills its windows' services; the print
    // dialog's "Zamów wydruk" goes to the online print order, the export to
    // a data file to the viewer and export window.
    UtworzOknaDrzewa(
        mainWindow, okna.drzewo, okna.ustawieniaDrzewa, okna.zestawyParametrow,
        [](const QString& plik, int dlugoscCm) { TFormZlecenieWydruku::Pokaz(plik, dlugoscCm); },
        EksportWidokuKvProgramu());
    okna.konfiguratorNarzedzi = std::make_unique<TFormKonfiguratorNarzedzi>(&mainWindow);
    okna.wyborFunkcji = std::make_unique<TSelectFunkcja>(&mainWindow);
}

void PodlaczMultimedia(TFormSlownikDrzew& mainWindow)
{
    // The group-photo editor with the commands' outputs, its marker editor
    // and the properties dialog, for the group-photo tab and the attachments
    // window (made first, so that the attachments window opens its editor).
    InstallGroupPhotoWindows(&mainWindow, UslugiWyjscOknaZdjeciaGrupowego());
    // The multimedia windows, for every editor's "Multimedia" and the
    // picture viewer of the whole program; the main window's multimedia
    // commands reach them through the commands' host.
    InstallMediaWindows(&mainWindow);
    MainWindowCommandHost::multimedia.edytujMultimedium = EdytujMultimediumZListy;
    MainWindowCommandHost::multimedia.pokazMultimedium = [glowne = &mainWindow](int id) {
        return PokazMultimedium(glowne, id);
    };
    MainWindowCommandHost::multimedia.pokazZdjecieGrupowe =
        [glowne = &mainWindow](int id, const QString& plik, const QString& tytul, const QString& opis) {
            return PokazZdjecieGrupowe(glowne, id, plik, tytul, opis);
        };
    MainWindowCommandHost::multimedia.aktualizujLacza = AktualizujLaczaOkno;
    MainWindowCommandHost::multimedia.importWersjiStacjonarnej = ImportWersjiStacjonarnejOkno;
    MainWindowCommandHost::zdjeciaGrupowe.edytor = [](ZG_Zdjecie& kopia, bool wstawianie) {
        EdytujZdjecieGrupoweOkno(kopia, wstawianie, -1);
    };
    MainWindowCommandHost::zdjeciaGrupowe.wlasciwosci = WlasciwosciZdjeciaGrupowegoOkno;
    MainWindowCommandHost::zdjeciaGrupowe.numeryZmienione = NumeryZmienioneOkna;
    MainWindowCommandHost::zdjeciaGrupowe.ustawNumeryZmienione = UstawNumeryZmienioneOkna;
}

void PodlaczOnline(TFormSlownikDrzew& mainWindow)
{
    // The online windows, made once: the backup window for the main
    // window's online commands, the print order for the print dialog's
    // "Zamów wydruk".
    InstallOnlineWindows(&mainWindow);
    OknaOnlineProgramu().kopia = &OknoKopiiOnline();
    OknaOnlineProgramu().pokazKopie = [] {
        if (TBackupOnlineForm* okno = TBackupOnlineForm::instance())
            okno->exec();
    };
}

void PodlaczPrzegladarke(TFormSlownikDrzew& mainWindow)
{
    // The viewer and export window, made once: the main window's
    // viewer package, exports, full copy and portal upload, and the tree
    // window's export of its view.
    InstallKvViewWindow(&mainWindow, UslugiOknaKvView(mainWindow));
    if (TFormKvView* okno = TFormKvView::instance())
        okno->sources.profilWyswietlania = &ReportCanvas::instance().ProfilWyswietlania;
    OknoKvViewProgramu().pokaz = [](int tryb, int idWidoku, const QString& etykieta, const QString& tytul) {
        TFormKvView* okno = TFormKvView::instance();
        if (!okno)
            return;
        okno->exportViewId = idWidoku;
        okno->setKvViewMode(tryb);
        if (!etykieta.isEmpty())
            okno->LabelFolder->setText(etykieta);
        if (!tytul.isEmpty())
            okno->setWindowTitle(tytul);
        okno->exec();
    };
}

void PodlaczPolecenia(TFormSlownikDrzew& mainWindow)
{
    // The tabs' commands, once every window they open exists.
    MainWindowCommands* polecenia = InstallMainWindowCommands(mainWindow, UslugiPolecenProgramu());
    // The desktop page, the calendar and the reminders; the shell's and
    // the commands' rebuilds of the desktop page reach it here.
    InstallDashboard(*polecenia, UslugiPulpituProgramu());
    // "Serwis WWW ..." and its form.
    InstallWebsiteWindow(*polecenia);
}
