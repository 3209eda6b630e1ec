#pragma once

#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/ui/ProgramWindow.h"
#include "program/SettingsFile.h"
#include "shell/AutoSave.h"
#include "shell/ui/MainWindowServices.h"

class QAbstractButton;
class QAction;
class QActionGroup;
class QListView;
class QSplitter;
class QUrl;
class PreviewBrowser;
class KVFiltr;
class TMiejsce;
class QCheckBox;
class QHBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class QToolButton;
class QTreeView;
class QVBoxLayout;
class QStandardItemModel;
class MediaFileStates;
namespace orma::lists {
class RecordListModel;
}
class QTabWidget;
class QTimer;
class QWidget;
class KVBaza;
class QKeyEvent;
class QLocale;
class UpdateCheck;
class TFormGedcomEksport;
class TFormGedcomImport;
class TWidokChart;
class TDaneOsoby;
class PersonEditorHost;
class QPoint;

// What the main window takes from the process at start. Empty values come from
// the running program; tests hand their own so every edition can start.
struct ShellStartOptions
{
    QString programPath;   // full path of the program file as started
    QString editionName;   // RUDEZIRO, KVVIEW or any other name
    QStringList arguments; // command-line arguments after the program
    bool useArguments = false;
};

// The main window: the menus, the tabbed record lists, the open data file and
// the life of the program from the deferred start to the closing.
class TFormSlownikDrzew : public ProgramMainWindow
{
    Q_OBJECT

public:
    using StartOptions = ShellStartOptions;

    // Asks the user for a data file. save: the save dialog. overwritePrompt:
    // the save dialog asks before replacing a file. Empty result: cancelled.
    using FileChooser = std::function<QString(bool save, const QString& title, const QString& filter,
                                              const QString& folder, bool overwritePrompt)>;

    // The services are what the window reaches above the shell; it keeps its
    // own copy, which the program's wiring may fill further once the window
    // exists (see MainWindowServices).
    explicit TFormSlownikDrzew(MainWindowServices services, QWidget* parent = nullptr, StartOptions options = {});
    ~TFormSlownikDrzew() override;
    // The window's services (not the maker's web services of Uslugi()).
    const MainWindowServices& Services() const { return m_services; }

    // ---- edition and folders ------------------------------------------------
    void UstawFoldery();
    static void UtworzPodfoldery(const QString& folder);
    void UsunTymczasoweStronyOsob();
    bool Przenosna() const;

    // ---- the language menu ("Polski", "English") ----------------------------
    // The choice is the per-program language override (ENU or PLK); it takes
    // effect at the next start, and the program offers to start anew.
    void WybierzJezyk(const QString& kod);
    // The menu's ticks and English's enabling from the stored choice.
    void UstawMenuJezyka();
    // The stored choice, or the language in force when none is stored.
    QString WybranyJezyk() const;
    QString EditionName() const { return m_options.editionName; }

    // ---- data file commands ---------------------------------------------------
    bool OtworzPlikDanych(const QString& plik, int start, bool rejestruj);
    void OtworzPlikXML();
    void Nowykatalogdanych1Click();
    void Zapisz1Click();
    void Zapiszjako1Click();
    // menuCommand: the menu command that talks to the user; false: the silent
    // copy before a save.
    void Twrzkopizapasowpliku1Click(bool menuCommand);
    void OdswiezOstatnioUzywane(const QString& plik, bool usunBrakujace);
    void ZmianastaryKatalog(QAction* item);
    void UstawTytulOkna();
    // The save question before another file replaces the open one; false when
    // the user wanted the changes saved and the save did not happen.
    bool ZapytajOZapis();

    // The caption for the given state (see UstawTytulOkna).
    static QString BuildCaption(bool viewer, bool portable, const QString& languageCode, const QString& plik,
                                bool modified);
    // The text of an empty database, as a new data file holds it.
    static QByteArray PustaBaza();
    static bool UtworzPustyPlikDanych(const QString& plik);

    // ---- GEDCOM exchange ------------------------------------------------------
    // "Twoje narzędzia" from the tools configurator's list.
    void OdswiezNarzedzia();
    // "Konfiguruj narzędzia ...": the configurator, then the menu again.
    void Konfigurujnarzedzia1Click();
    // Shows the import window modally; the window brings the database up to
    // date after an import, and the caption then shows it changed.
    void Import1Click();
    // After records came in by an import: the place list made from their
    // place texts, every list refreshed, the caption.
    void PoImporcie();
    // Shows the export window (not modally) for all data.
    void Export1Click();
    TFormGedcomImport* GedcomImportWindow() const { return m_formGedcomImport; }
    TFormGedcomEksport* GedcomEksportWindow() const { return m_formGedcomEksport; }

    // ---- the date calculator ------------------------------------------------------
    // F7 in any window of the program (`from`): shows the date calculator
    // without blocking, centred over that window; a visible one is closed and
    // freed and a fresh one shown instead.
    void PokazKalkulatorDat(QWidget* from = nullptr);

    // ---- record lists (list numbers: 1 multimedia, 2 persons, 3 trees,
    // 4 unions, 5 group photos) ------------------------------------------------
    // Each refresh takes the record to select (-1 none) and whether the list
    // is repainted once at the end.
    void OdswiezListeOsob(int id, bool update);
    void OdswiezListeZwiazkow(int id, bool update);
    void OdswiezListeMultimediow(int id, bool update);
    void OdswiezListeDrzew(int id, bool update);
    void OdswiezListeZdjecGrupowych(int id, bool update);
    void ResetujListeOsob(int id) { OdswiezListeOsob(id, true); }
    void ResetujListeZwiazkow(int id) { OdswiezListeZwiazkow(id, true); }
    void OdswiezListeMultimediowZaznacz(int id) { OdswiezListeMultimediow(id, true); }
    void OdswiezListeDrzewZaznacz(int id) { OdswiezListeDrzew(id, true); }
    void OdswiezWszystkieListy();
    // After an edit changed records in place: the rows are painted again from
    // their records, and the persons' and unions' lists show the selected
    // record anew (buttons and preview pane) though the selection is the same.
    void PrzerysujListe(int lista);
    // "Zaznacz wszystkie obiekty na liście" on the monographs tab.
    void ZaznaczWszystkieMonografie();
    // "Odśwież listę (F5)": byUser clears the quick search of the active tab first.
    void Odwie1Click(bool byUser);
    void ZastosujZestawKolumn(int lista, const QString& nazwa, bool odswiez);
    void UstawNazweZestawuKolumn(int lista, const QString& nazwa);
    void UstawLicznikZakladki(QWidget* tab, int count);
    // The record counts of the tabs' captions follow the database: its change
    // notification (every add and delete marks it modified, whichever editor,
    // window or command made it) asks for one check once the event loop runs
    // again, and each list whose caption no longer tells its count is
    // refreshed keeping its selection (its rows and status label follow too).
    void ScheduleTabCountCheck();
    void MatchTabCounts();
    void UstawStatusListy(QLabel* label, int shown, int total);
    void UstawKoloryFiltrow();
    void PageControl1Change();
    QTableView* ListaWgIndeksu(int lista) const;
    int IndeksListy(const QWidget* view) const;
    int IndeksAktywnejListy() const;
    QTableView* GetAktywnaLista() const;
    orma::lists::RecordListModel* ModelListy(int lista) const;
    int ZapamietaneId(int lista) const;
    // The ids of the list's selected rows in the list's order (once each).
    QList<int> SelectedIds(int lista) const;

    // Quick searches and their clear buttons.
    void WyszukajOsoby();
    void WyszukajZwiazki();
    void WyszukajZdjecia();
    void ZnajdzWidoki();
    void WyszukajZdjeciaGrupowe();
    void WyczyscFiltrOsob();
    void WyczyscFiltrZwiazkow();
    void WyczyscFiltrZdjec();
    void WczyscFiltrWidoki();
    void WyczyscFiltZdjeciGR();
    // The sources (6), grave-cards (7) and places (8) searches and clears.
    void WyszukajListe(int lista);
    void WyczyscFiltrListy(int lista);
    void WyczyscPolaWyszukiwania(int rodzaj, bool wylaczFiltr);
    // Puts the filter in force on the list of the kind (1 persons, 2 unions,
    // 3 multimedia; the filter editor's 101-103 alike): the tab's quick
    // search is cleared, the filter becomes the database's filter of that
    // kind, the list is searched again.
    void ZastosujFiltr(int rodzaj, const KVFiltr& filtr);
    // The controls of a list's tab, for the shortcuts and tests.
    QLineEdit* PoleSzukaj(int lista) const;
    QLineEdit* PoleDane(int lista) const;
    QCheckBox* PoleZawiera(int lista) const;
    QComboBox* PolaWyszukiwania(int lista) const;
    QPushButton* PrzyciskWyczysc(int lista) const;
    QToolButton* PrzyciskFiltruj(int lista) const;
    QLabel* EtykietaStatusu(int lista) const;
    QLabel* PasekNaglowka(int lista) const;
    QTimer* TimerWyszukaj() const { return m_timerWyszukaj; }

    // Column clicks, column sets, colour marks.
    void ListColumnClick(int lista, int column);
    // "Sortuj wg.  [Nazwisko] + [Imię]" of the persons list's popup.
    void Sortujwg1Click();
    // "Odśwież i uwzględnij sortowanie": the lists sorted again by their
    // settings, then refreshed keeping their remembered records.
    void Odwieisortuj1Click();
    // The fixed person-description column beside the persons list.
    QTableView* StalaKolumnaOsob() const;
    void ZapiszZestawKolumn(int lista, const QString& nazwa);
    void WyborZestawu(int lista, const QString& nazwa);
    // An entry of "Oznaczenie kolorem" on the active list (codes as tags).
    void Usuoznaczenie1Click(int code);
    // The list popup of a list (built anew at each opening).
    QMenu* PopupListy(int lista);
    // Replaces the colour dialog of "Własnym" (tests); an invalid colour: cancelled.
    void SetColorChooser(std::function<QColor(const QColor&)> chooser) { m_colorChooser = std::move(chooser); }
    void UzupelnijRozmiaryZdjecGrupowych();
    // Multimedia grouping: a click on one of the four grouping entries (1 by
    // owner, 2 by file, 3 by file used more than once, 4 by category) ticks
    // it alone, or unticks it; the list then shows the groups or its rows.
    void Wczgrupowanie1Click(int tryb);
    void Zwiwszystkiegrupy1Click(bool zwin);
    void WylaczGrupowanie();
    int TrybGrupowania() const { return m_trybGrupowania; }
    QTreeView* WidokGrup() const { return m_widokGrup; }
    MediaFileStates* StanyPlikow() const { return m_stanyPlikow; }

    // ---- selection and the preview pane (rodzaj 1 persons, 2 unions; 101
    // and 102 the same panes with several rows selected) -----------------------
    void PokazPodglad(int rodzaj);
    // The pane toggle: above 50 pixels collapses, else opens at the
    // remembered width (650 when that is 10 or less); przebuduj fills it.
    void PrzelaczPodglad(int rodzaj, bool przebuduj);
    // After the splitter of a pane was moved by the user.
    void PodgladPrzesuniety(int rodzaj);
    // "Podglad danych osoby/związku w trybie do wydruku".
    void Podgladdanychosobyzwizkuwtrybiedowydruku1Click();
    int SzerokoscPodgladu(int rodzaj) const;
    void UstawSzerokoscPodgladu(int rodzaj, int szerokosc);
    // The link handler of the panes: true when the browser loads the address.
    bool ObsluzLinkPodgladu(const QUrl& adres);
    PreviewBrowser* PrzegladarkaPodgladu(int rodzaj) const;
    QAbstractButton* PrzyciskPodgladu(int rodzaj) const;
    QString OstatniAdresPodgladu(int rodzaj) const;
    // A button of the tabs by its object name; nullptr when none.
    QAbstractButton* Przycisk(const QString& name) const;
    // The detail panels of the multimedia and group-photos tabs.
    QWidget* PanelSzczegolow(int lista) const;
    QStandardItemModel* ModelSzczegolow(int lista) const;
    QString OpisSzczegolow(int lista) const;
    // The picture box of the multimedia (1) or group-photos (5) tab.
    QWidget* PodgladZdjecia(int lista) const;

    // ---- the desktop page and the anniversary calendar -------------------------
    // Through the services the dashboard fills; unset, nothing is built or filled.
    // The desktop page: kind 0 the full page, 1 the empty panel, 2 the start
    // page; animA and animB animate the statistics bars.
    void GenerujPulpit(int rodzaj, bool animA, bool animB)
    {
        if (m_services.desktopPage)
            m_services.desktopPage(rodzaj, animA, animB);
    }
    // The calendar tab filled again; Escape asks a running fill to stop.
    void OdswiezKalendarz()
    {
        if (m_services.calendarRefresh)
            m_services.calendarRefresh();
    }

    // ---- tiles and the multimedia filter menu ----------------------------------
    // "Lista" (odd tags) and "Kafelki" (even tags) of the tabs: 1/2 multimedia,
    // 3/4 group photos, 5/6 grave cards, 7/8 places, 9/10 persons, 11/12 unions.
    void SBLVMultimediaListaClick(int tag);
    void UstawOdstepyKafelkow(int lista, int odstep);
    bool PokazujeKafelki(int lista) const;
    QListView* WidokKafelkow(int lista) const;
    // An entry of the multimedia filter menu (nullptr: "Wszystko" without a search).
    void ZdjciaMiejsca1Click(QAction* entry);
    // Fills a category submenu from the categories of the data services:
    // mode 1 "Dodaj do kategorii" of the list popup (its items give the
    // selected rows of the list that category), mode 2 "Należące do
    // kategorii" of the multimedia filter menu (an empty category first,
    // each item filtering by its category, the current one and the submenu
    // checked).
    void BudujMenuKategorii(int tryb, QMenu* podmenu, int lista = 1);
    QToolButton* PrzyciskFiltraZdjec() const { return m_filtrZdjec; }

    // ---- sources, monographs, grave cards and places -------------------------
    void OdswiezListeZrodel(int id, bool update);
    void OdswiezOdwolaniaZrodla(int idZrodla, int idOdwolania);
    // "Źródła" (false) or "Odwołania do źródeł" (true).
    void CheckBoxPokazOdwolaniaClick(bool odwolania);
    void OdwolaniaColumnClick(int column);
    void OdswiezListeMonografii(int id, bool update);
    void MonografieColumnClick(int column);
    void OdswiezListeKartGrobow(int id, bool update);
    void OdswiezListeMiejsc(int id, bool update);
    void PokazOdwolaniaMiejsca(TMiejsce* miejsce);
    QTableView* ListaOdwolan() const { return m_listaOdwolan; }
    QLabel* PodpisOdwolan() const { return m_podpisOdwolan; }
    QTableView* ListaMonografii() const { return m_listaMonografii; }
    QComboBox* TypMonografii() const { return m_typMonografii; }
    QLabel* StatusMonografii() const { return m_statusMonografii; }
    QTableView* OsobyKarty() const { return m_osobyKarty; }
    QTableView* UzyciaMiejsca() const { return m_uzyciaMiejsca; }
    QLabel* NazwaMiejsca() const { return m_nazwaMiejsca; }
    QComboBox* TypMiejsca() const { return m_typMiejsca; }
    // ---- the places map (PanelMiejscaMapa) --------------------------------------
    // "Mapa": the map page in the place of the list (on), or the list again.
    void PokazPanelMapy(bool on);
    bool MapaWlaczona() const { return m_mapaWlaczona; }
    // Writes the map page into the work folder's "Temp" and shows it.
    void PokazMapeMiejsc();
    QWidget* PanelMapy() const { return m_panelMapy; }
    PreviewBrowser* PrzegladarkaMapy() const { return m_przegladarkaMapy; }
    // "Mapa" once the commands set the services' places map page and call
    // this; until then it stays disabled.
    void WlaczMapeMiejsc();
    // Hands an address or a file to the desktop's opener (openExternal
    // instead when set; nothing in scripted test runs). False when the
    // desktop could not open it (no browser, for one).
    bool OtworzZewnetrznie(const QUrl& adres);

    // ---- settings -------------------------------------------------------------
    void WczytajUstawienia();
    void ZapiszUstawienia();
    // What the settings file gave the window to hand on (the program's
    // wiring gives it to the windows and jobs that use it): the addresses of
    // the maker's services and the reminder's settings, which its dialog
    // replaces when the user applies it.
    const UstawieniaUslug& Uslugi() const { return m_ustawienia.uslugi; }
    const orma::przypomnienia::UstawieniaMonitora& Przypomnienie() const { return m_ustawienia.przypomnienie; }
    void UstawPrzypomnienie(const orma::przypomnienia::UstawieniaMonitora& u) { m_ustawienia.przypomnienie = u; }

    // ---- start and closing --------------------------------------------------
    void FormActivate() override;
    void TimerActivateTimer();
    void StartProgramu();
    // True when the start decided to end the program (the closing does not run).
    bool Konczenie() const { return m_konczenie; }
    // Set when the program's own file vanished: the window closes at once.
    void UstawZamknijBezPytan(bool on) { m_zamknijBezPytan = on; }

    QString CurrentDataFile() const;
    const QStringList& OstatnieePliki() const { return m_ostatniePliki; }
    QMenu* MenuOstatnie() const { return m_menuOstatnie; }
    QTabWidget* PageControl() const { return m_pageControl; }
    QTimer* TimerActivate() const { return m_timerActivate; }
    // The menu command or button by its object name; nullptr when none.
    QAction* Akcja(const QString& name) const;
    int AktywnyModul() const { return m_aktywnyModul; }
    QDateTime StartTime() const { return m_startTime; }

    // Replaces the file dialogs (tests, automation).
    void SetFileChooser(FileChooser chooser) { m_fileChooser = std::move(chooser); }
    // Replaces the program settings dialog that the backup copy opens when no
    // backup folder is set.
    void SetSettingsDialog(std::function<void()> dialog) { m_settingsDialog = std::move(dialog); }
    // Ends the program from the start sequence (the closing does not run).
    void SetTerminate(std::function<void()> terminate) { m_terminate = std::move(terminate); }
    // "Wybrane osoby", "Wszystkie osoby", "Wybrane związki", "Wszystkie związki".
    void RaportSzczegolowy(int lista, bool wybrane, const QString& tytul);
    // The genealogical sheets with the selected person and union (-1 none)
    // and whether the persons tab launched them.
    void arkuszeZListy(bool zakladkaOsob)
    {
        if (m_services.genealogicalSheets)
            m_services.genealogicalSheets(this, SelectedIds(2).value(0, -1), SelectedIds(4).value(0, -1), zakladkaOsob);
    }

    // ---- tree views, person trees and the family form ----------------------------
    // Through the services' polecenieDrzew, which the commands' library
    // fills; unset, they do nothing.
    // Opens a working copy of the stored view in the tree window; nothing
    // when no view has that id.
    void OtworzWidok(int idWidoku)
    {
        if (m_services.polecenieDrzew.otworzWidok)
            m_services.polecenieDrzew.otworzWidok(idWidoku);
    }
    // The selected view of the "Drzewa" list (double click, Enter).
    void edytujWidok()
    {
        if (m_services.polecenieDrzew.edytujWidok)
            m_services.polecenieDrzew.edytujWidok();
    }
    // The tree buttons of the persons and unions tabs: the kinds menu.
    void PokazDrzewo(int przycisk = 0)
    {
        if (m_services.polecenieDrzew.pokazDrzewo)
            m_services.polecenieDrzew.pokazDrzewo(przycisk);
    }
    // A kind of the kinds menu by its tag.
    void Drzewoprzodkwipotomkw1Click(int tag)
    {
        if (m_services.polecenieDrzew.drzewoOsoby)
            m_services.polecenieDrzew.drzewoOsoby(tag);
    }
    QMenu* MenuRodzajowDrzewa() const { return m_menuDrzewa; }

    // ---- the person editor's follow-up (PersonEditorFollowUp.cpp) -------------
    // The person for whom the follow-up runs (-1 none), the tree kind chosen
    // from the kinds menu for the person editor (0 none) and whether that
    // menu now serves the person editor.
    int IdOsobyPolecenia = -1;
    int WybranyWidokDrzewa = 0;
    bool MenuWidokuZEdytora = false;
    // The tree-kind menu of the person at the screen position.
    void UtworzDrzewoOsoby(const QPoint& pozycja, int idOsoby)
    {
        if (m_services.polecenieDrzew.utworzDrzewoOsoby)
            m_services.polecenieDrzew.utworzDrzewoOsoby(pozycja, idOsoby);
    }
    // Carries out the person editor's requests after its modal show until
    // none is left: 0 the family form, 1 the chosen tree. True when the
    // request found at the start was 0, or 1 with a kind chosen.
    bool OtworzFormularzRodzinny()
    {
        const auto& otworz = m_services.polecenieDrzew.otworzFormularzRodzinny;
        return otworz && otworz();
    }

    // ---- program settings, update check, help, keys, autosave, date formats
    // and backup copies (MainWindowMenus2.cpp) ----------------------------------
    // The end of construction: the windows made once, the menus' items, the
    // one-second timer and the keys.
    void KonfigurujPowloke();
    // "Ustawienia programu ...": nothing in the viewer edition.
    void Ustawieniaprogramu1Click();
    // The update check: at start (zMenu false, when [Ustawienia] Aktualizacja
    // is on) or the Help-menu command.
    void Aktualizujprogram1Click(bool zMenu);
    // The new-version window at start (until dismissed for this version).
    void PokazInformacjeOWersji();
    // "Informacja o aktualnej wersji programu": always, without the check box.
    void Zmianywprowadzonewposzczeglnychwersjachprogramu1Click();
    // "Pomoc" (F1) and "Pomoc (PDF)": kv.pdf of the program folder.
    void Pomoc2Click();
    // An entry of the menu "Karta" by its tag (0 "Pulpit" ... 10 "Miejsca").
    void Widoki1Click(int tag);
    // numer 0: the stored setting (construction), without refreshing.
    void ZmienformatDaty(int numer, const QLocale& systemLocale);
    void ZmianaFormatDatyImieni(int numer);
    // "Sprawdź i napraw wewnętrzną stukturę bazy danych".
    void Sprawdzpoprawnodanych1Click();
    // "Kopia danych - plik danych KV (*kv, *.cab) ...".
    void zkopiiplikuKVcab1Click();
    void Pokafolderzawi1Click();
    // The one-second timer: autosave, and in the portable edition whether
    // the drive the program runs from is still there.
    void Timer1Timer();
    void AutoZapis(bool oknoAktywne);
    void DyskUsuniety();
    // The main window's keys; true when the key was used up.
    bool FormShortCut(QKeyEvent* key);
    // The edition code of the new-version page.
    QString KodEdycji() const;
    QTimer* Timer1() const { return m_timer1; }
    const AutoSaveClock& ZegarAutoZapisu() const { return m_zegarZapisu; }
    // ---- the record editors' entries --------------------------------------------
    // Connects the task list and file properties entries whose services are
    // set (once, as the window is made); unset, they stay disabled.
    void PolaczEdytoryRekordow();
    // Adds the rows of the list popup that follow the selection.
    void UzupelnijPopupListy(QMenu* menu, int lista);
    // Makes an item of the list popup in a menu: caption, visible, enabled.
    using PozycjaPopupu = std::function<QAction*(QMenu*, const char*, bool, bool)>;
    void UzupelnijFormularzRodzinny(QMenu* formularz, int lista, int id, const PozycjaPopupu& item);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ListTab;
    void BuildMenus();
    void BuildList(ListTab& t);
    void BuildListSearchBar(ListTab& t, QVBoxLayout* layout);
    void BuildListView(ListTab& t);
    void BuildListArea(ListTab& t, QVBoxLayout* layout);
    void BuildListBottom(ListTab& t, QVBoxLayout* layout);
    void BuildListReports(ListTab& t, QHBoxLayout* bottom);
    void ConnectList(ListTab& t);
    void BuildStalaKolumna(ListTab& t, QVBoxLayout* layout);
    void BuildListTabs();
    ListTab* Tab(int lista) const;
    // The count a list's tab shows: the records of its kind, less the
    // multimedia items taken off their owners' lists and not yet deleted.
    int LicznikListy(const ListTab& t) const;
    void RefreshVirtual(ListTab& t, int id, bool update);
    void SelectRow(ListTab& t, int row);
    void WyczyscWyszukiwaniaPoOtwarciu();
    void OnSelection(ListTab& t);
    void SearchChanged(int tag);
    void RunSearch(int tag);
    void RunSearchOfActiveTab();
    void StoreListSettings();
    void BuildTabs();
    void ApplyEditionToMenus();
    void WybierzPlikStartowy(QString& plik);
    bool PokazWyborStartowy();
    bool OtworzFolderPrzykladowy();
    void Zakoncz();
    QString ChooseFile(bool save, const QString& title, const QString& filter, const QString& folder,
                       bool overwritePrompt);
    void WczytajOstatnieZUstawien();

    struct Podglad;
    struct Panele;
    void BuildPodglad(ListTab& t, QWidget* obszar, QVBoxLayout* layout);
    void BuildPrzyciski(ListTab& t);
    void BuildPrzyciskiListy(ListTab& t, QHBoxLayout* bar);
    void BuildPrzyciskiPostaci(ListTab& t, QHBoxLayout* bar);
    void BuildKafelki(ListTab& t);
    void BuildSzczegoly(ListTab& t, QVBoxLayout* layout);
    QWidget* BuildZrodla(ListTab& t, QWidget* obszar);
    QWidget* BuildKartyGrobow(ListTab& t, QWidget* obszar);
    QWidget* BuildMiejsca(ListTab& t, QWidget* obszar);
    void BuildMonografie();
    void BuildFiltrZdjec(ListTab& t, QHBoxLayout* bar);
    void PoZaznaczeniu(ListTab& t);
    void PoZaznaczeniuZakladki(ListTab& t);
    void ZaznaczenieOsob(ListTab& t);
    void ZaznaczenieZwiazkow(ListTab& t);
    void ZaznaczenieZdjec(ListTab& t);
    void ZaznaczenieZG(ListTab& t);
    void WypelnijOdwolania();
    void WypelnijMonografie(int id);
    void UstawPrzycisk(const char* name, bool on);
    std::unique_ptr<Podglad> m_podglad[2];
    std::unique_ptr<Panele> m_panele;
    QToolButton* m_filtrZdjec = nullptr;
    QString m_kategoriaFiltru;
    QTableView* m_listaOdwolan = nullptr;
    QLabel* m_podpisOdwolan = nullptr;
    QTableView* m_listaMonografii = nullptr;
    QComboBox* m_typMonografii = nullptr;
    QLabel* m_statusMonografii = nullptr;
    QTableView* m_osobyKarty = nullptr;
    QTableView* m_uzyciaMiejsca = nullptr;
    QLabel* m_nazwaMiejsca = nullptr;
    QComboBox* m_typMiejsca = nullptr;
    QWidget* m_obszarMiejsc = nullptr;
    QWidget* m_panelMapy = nullptr;
    PreviewBrowser* m_przegladarkaMapy = nullptr;
    bool m_mapaWlaczona = false;
    bool m_widokOdwolan = false;
    // The search field chosen in the sources view and in the citations view.
    int m_poleWidokuZrodel[2] = {-1, -1};
    // The citations panel's height in the sources view: 0.4 of the tab's area
    // from the first view switch of the run, then as the user leaves it.
    int m_wysokoscOdwolan = -1;
    int m_sortOdwolan = -99999;
    int m_sortMonografii = 0;
    bool m_zaznaczanieWszystkich = false;
    MainWindowServices m_services;
    StartOptions m_options;
    QTabWidget* m_pageControl = nullptr;
    QMenu* m_menuOstatnie = nullptr;
    QTimer* m_timerActivate = nullptr;
    QHash<QString, QAction*> m_akcje;
    QStringList m_ostatniePliki;
    QDateTime m_startTime;
    bool m_pierwszaAktywacja = false;
    bool m_konczenie = false;
    bool m_zamknijBezPytan = false;
    int m_aktywnyModul = 1;
    SettingsFileValues m_ustawienia;
    bool m_startWykonany = false;
    // Selected record id per list (-1 none).
    int m_idOsoby = -1, m_idZdjecia = -1, m_idWidoku = -1, m_idZwiazku = -1, m_idZG = -1, m_idZrodla = -1,
        m_idMonografii = -1, m_idKG = -1, m_idMiejsca = -1;
    TFormGedcomImport* m_formGedcomImport = nullptr;
    TFormGedcomEksport* m_formGedcomEksport = nullptr;
    std::vector<std::unique_ptr<ListTab>> m_listy;
    QActionGroup* m_grupaJezykow = nullptr;
    QTimer* m_timerWyszukaj = nullptr;
    QTimer* m_timerLicznikow = nullptr; // the tabs' count check, ScheduleTabCountCheck
    bool m_czyszczenieWyszukiwania = false;
    bool m_koloryWczytane = false;
    int m_trybGrupowania = 0;
    QTreeView* m_widokGrup = nullptr;
    QStandardItemModel* m_modelGrup = nullptr;
    void PokazGrupyMultimediow();
    MediaFileStates* m_stanyPlikow = nullptr;
    std::function<QColor(const QColor&)> m_colorChooser;
    FileChooser m_fileChooser;
    std::function<void()> m_settingsDialog;
    std::function<void()> m_terminate;
    QMenu* m_menuDrzewa = nullptr;
    void InstallPersonEditorHost();
    std::shared_ptr<PersonEditorHost> m_hostEdytoraOsoby;
    // Shell II (MainWindowMenus2.cpp).
    QTimer* m_timer1 = nullptr;
    AutoSaveClock m_zegarZapisu;
    bool m_sprawdzanieDysku = false;
    bool m_plikProgramuIstnial = false;
};
