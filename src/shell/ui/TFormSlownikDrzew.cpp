/*
 * Builds and runs the program's main window: menus and tabs come from the tables kMenu and kTabs,
 * and the commands open, save, copy and exchange the one program database. The constructor settles
 * folders, edition, language and settings in an order that its later steps rely on. FormActivate
 * then starts a single-shot timer, whose handler runs StartProgramu to pick and open a data file.
 * Data files are opened through OtworzPlikDanych, which also resets the lists and the caption, and
 * closeEvent asks about changes and stores the settings. Much state is global and shared, such as
 * Foldery(), gDataFilePath, gWersjaMobilna and gTrybPrzypomnien.
 */
#include "shell/ui/TFormSlownikDrzew.h"

#include "datafile/DaneDynamiczne.h"
#include "datafile/KV_ColumnsSettings.h"
#include "datafile/SortFilterStorage.h"
#include "datafile/TDM.h"
#include "datafile/ZestawyFile.h"
#include "foundation/ui/FormKalendarz.h"
#include "foundation/ui/FormPosition.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/KVData.h"
#include "foundation/Messages.h"
#include "foundation/ui/MessageWindows.h"
#include "foundation/MiniaturyUnit.h"
#include "foundation/UstawieniaGlobalne.h"
#include "gedcom/ui/TFormGedcomEksport.h"
#include "gedcom/ui/TFormGedcomImport.h"
#include "model/KVBaza.h"
#include "platform/AtomicFile.h"
#include "platform/Folders.h"
#include "platform/IniFile.h"
#include "program/ProgramFolders.h"
#include "shell/DataFileOpenSave.h"
#include "shell/KorvexApps.h"
#include "shell/LanguageOverride.h"
#include "program/SettingsFile.h"
#include "shell/ui/MainWindowLists.h"
#include "shell/ui/TFormKonfiguratorNarzedzi.h"
#include "shell/MediaFileStates.h"
#include "shell/RecordLists.h"
#include "shell/ui/TSelectFunkcja.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QKeyEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

#include <memory>

using namespace UstawieniaGlobalne;

namespace {

// The main window while it exists, for the database's caption refresh (a
// plain function the database calls after a change).
TFormSlownikDrzew* gOknoGlowne = nullptr;

// Where a menu command is shown. Commands whose work belongs to later parts of
// the program are present but disabled until that work exists.
enum MenuFlag : unsigned {
    Enabled = 1u << 0,      // the command works now
    HideViewer = 1u << 1,   // hidden in the viewer edition
    HidePortable = 1u << 2, // hidden in the portable edition
    HideEnglish = 1u << 3,  // hidden with the English interface
    OnlyPortable = 1u << 4, // shown only in the portable edition
    // BuildMenus makes a QMenu for it, and a later entry that names this caption as its parent is
    // put inside.
    Submenu = 1u << 5,      // a submenu rather than a command
    // Draws a dividing line; the entry has an empty caption and is not put in m_akcje, so Akcja()
    // cannot find it.
    Separator = 1u << 6,
};

// One row of the menu table. The texts are the Polish source strings in UTF-8: they serve as
// translation keys and, untranslated, as object names and keys of m_akcje. Changing a caption
// therefore means changing each Akcja() lookup that uses it.
struct MenuEntry
{
    const char* menu; // title of the top-level menu
    const char* caption;
    unsigned flags;
    // BuildMenus finds the holder with Akcja(), which is why the submenu's row must come first;
    // nullptr puts the entry straight into the top-level menu.
    const char* parent = nullptr; // caption of the submenu (listed earlier) that holds the entry
};

constexpr const char* kMenuJezyk = "&Język";

// The menus in order. The caption is also the command's name for Akcja().
constexpr MenuEntry kMenu[] = {
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Plik"), QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Nowy plik ..."),
     Enabled | HideViewer | HidePortable},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Plik"), QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Otwórz ..."),
     Enabled | HideViewer | HidePortable},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Plik"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Szukaj plików programu Ormadel ..."), HideViewer | HidePortable},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Plik"), QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Ostatnio używane pliki"),
     Enabled | Submenu | HideViewer | HidePortable},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Plik"), QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Zapisz"),
     Enabled | HideViewer},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Plik"), QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Zapisz jako ..."),
     Enabled | HideViewer | HidePortable},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Plik"), QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Właściwości pliku ..."),
     0},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Plik"), "", Separator},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Plik"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Częściowa kopia danych (tylko plik danych) - Lokalna (na dysku)"),
     Enabled | HideViewer},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Plik"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Pełna kopia danych - Lokalna (na dysku)..."), HideViewer},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Plik"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Pełna kopia danych - Online ..."), HideViewer},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Plik"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Wczytaj plik danych z kopii Online ..."), HideViewer},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Plik"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Wczytaj multimedia z kopii Online ..."), HideViewer},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Plik"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Importuj brakujące multimedia z kopii Online ..."), HideViewer},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Plik"), "", Separator},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Plik"), QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Eksportuj dane"),
     Enabled | Submenu | HideViewer},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Plik"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "do pliku GEDCOM (*.ged) ... "), Enabled, "Eksportuj dane"},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Plik"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "do formatu vCard (*.vcf)"), 0, "Eksportuj dane"},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Plik"), QT_TRANSLATE_NOOP("TFormSlownikDrzew", "do formatu Graphviz"), 0,
     "Eksportuj dane"},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Plik"), QT_TRANSLATE_NOOP("TFormSlownikDrzew", "do pliku KV (*.kv) ..."),
     0, "Eksportuj dane"},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Plik"), QT_TRANSLATE_NOOP("TFormSlownikDrzew", "do serwisu Rodelia..."),
     0, "Eksportuj dane"},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Plik"), QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Importuj dane"),
     Enabled | Submenu | HideViewer},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Plik"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "z pliku GEDCOM (*.ged) ..."), Enabled, "Importuj dane"},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Plik"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "wybrany zakres danych z pliku KV (*.kv) ..."), 0, "Importuj dane"},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Plik"), QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Wczytaj"), HideViewer},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Plik"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "dane z wersji stacjonarnej (dane + multimedia)"),
     HideViewer | OnlyPortable},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Plik"), "", Separator},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Plik"), QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Z&amknij"), Enabled},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Edycja"), QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Dodaj do kategorii"),
     HideViewer},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Edycja"), QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Zamień ..."),
     HideViewer},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Edycja"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Wypełnij pole identyfikator"), Submenu | HideViewer},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Edycja"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Wypełnij pole Status wartościami /panna, kawaler/ lub wdowa, wdowiec"),
     Submenu | HideViewer},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Edycja"), QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Dla wszystkich"), 0,
     "Wypełnij pole Status wartościami /panna, kawaler/ lub wdowa, wdowiec"},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Edycja"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Tylko dla osób spełniających warunki filtru"), 0,
     "Wypełnij pole Status wartościami /panna, kawaler/ lub wdowa, wdowiec"},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Edycja"), "", Separator},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Edycja"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Edytuj listę rodzin ..."), HideViewer},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Edycja"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Osoby - Dodaj wszystkie zaznaczone osoby na liście do rodziny ..."),
     HideViewer},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Edycja"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Osoby - Dodaj wszystkie osoby z listy do rodziny ..."), HideViewer},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Edycja"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Osoby - Usuń zawartość pola [Rodzina] dla wszystkich osób z listy"),
     HideViewer},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Edycja"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Związki - Dodaj wszystkie zaznaczone związki na liście do rodziny ..."),
     HideViewer},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Edycja"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Związki - Dodaj wszystkie związki z listy do rodziny ..."), HideViewer},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Edycja"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Związki - Usuń zawartość pola [Rodzina] dla wszystkich związków z listy"),
     HideViewer},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Edycja"), QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Korekta danych"),
     HideViewer},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Edycja"), "", Separator},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Edycja"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Ustaw opcję Przypominaj o rocznicach dla wszystkich osób z  listy"),
     HideViewer},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Edycja"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Usuń opcję Przypominaj o rocznicach dla wszystkich osób z  listy"),
     HideViewer},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Edycja"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Usuń wszystkie odwołania do wybranego miejsca ..."), HideViewer},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Karta"), QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Odswież"), Enabled},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Karta"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Odśwież i uwzględnij sortowanie"), Enabled},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Narzędzia"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Sposób i zakres wyświetlania danych"), 0},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Narzędzia"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Ustawienia programu ..."), HideViewer},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Narzędzia"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Weryfikacja danych ..."), HideViewer},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Narzędzia"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Wyszukiwanie duplikatów osób ..."), 0},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Narzędzia"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Sprawdź i napraw wewnętrzną stukturę bazy danych"), HideViewer},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Narzędzia"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Lista zadań do wykonania ..."), HideViewer},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Narzędzia"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Kronika rodzinna ..."), HideViewer},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Narzędzia"), QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Komentarze ..."), 0},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Narzędzia"), QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Kalkulator dat ..."),
     0},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Narzędzia"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Kalendarz rocznic - konfiguracja ..."),
     HideViewer | HidePortable | HideEnglish},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Narzędzia"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Nazwy rocznic ślubnych"), 0},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Narzędzia"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Kartka z kalendarza"), 0},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Narzędzia"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Arkusze genealogiczne"), Enabled | Submenu},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Narzędzia"), QT_TRANSLATE_NOOP("TFormSlownikDrzew", "(PDF)  Karta osoby"),
     0, "Arkusze genealogiczne"},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Narzędzia"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "(PDF)  Karta związku"), 0, "Arkusze genealogiczne"},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Narzędzia"), QT_TRANSLATE_NOOP("TFormSlownikDrzew", "(PDF)  Karta grobu"),
     0, "Arkusze genealogiczne"},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Narzędzia"), QT_TRANSLATE_NOOP("TFormSlownikDrzew", "(DOC)  Karta osoby"),
     0, "Arkusze genealogiczne"},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Narzędzia"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "(DOC)  Karta związku"), 0, "Arkusze genealogiczne"},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Narzędzia"), QT_TRANSLATE_NOOP("TFormSlownikDrzew", "(DOC)  Karta grobu"),
     0, "Arkusze genealogiczne"},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Narzędzia"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Wylicz dane dynamiczne /imię ojca, imię matki, .../"), 0},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Narzędzia"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Wylicz liczbę przodków i potomków dla wszystkich osób"), 0},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Narzędzia"), QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Serwis WWW ..."),
     HideViewer},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Narzędzia"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Dozodizadevu RU ..."), HideViewer},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Narzędzia"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Aktualizacja łączy do plików multimedialnych ..."),
     HideViewer | HidePortable},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Narzędzia"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew",
                       "Usuń status Prywatne dla zdjęć domyślnych dot. [osób, związków, kart grobów, miejsc]"),
     HideViewer},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Narzędzia"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Pokaż folder zawierający miniaturki zdjęć"), HideViewer},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Narzędzia"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Tablica znaków UNICODE ..."), HideViewer},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Narzędzia"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Kalkulator Soundex ..."), 0},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Narzędzia"), "", Separator},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Narzędzia"), QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Twoje narzędzia"),
     Submenu | HidePortable},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Narzędzia"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Konfiguruj narzędzia ..."), Enabled | HidePortable},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Historia rodziny"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Lista zdarzeń"), 0},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Historia rodziny"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Generuj raport ..."), 0},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Portal"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Załóż konto w portalu ..."), HideViewer},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Portal"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Zobacz listę opublikowanych stron"), 0},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Portal"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Opublikuj dane w serwisie "), 0},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Portal"), QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Informacje o serwisie"),
     0},
    // The languages are named in their own language, whatever the interface's.
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Język"), "Polski", Enabled},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "&Język"), "English", Enabled},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Pomo&c"), QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Filmy instruktażowe"),
     HideViewer},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Pomo&c"), QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Pomoc On-line"),
     HideEnglish},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Pomo&c"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Ćwiczenie - wprowadzanie danych"), HideViewer | HideEnglish},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Pomo&c"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Jak wczytać dane z programu Ormadel 7, 6, 5, 4 ?"),
     HideViewer | HideEnglish},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Pomo&c"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Informacja o aktualnej wersji programu"), HideViewer | HideEnglish},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Pomo&c"),
     QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Sprawdź, czy jest nowa wersja programu"), HideViewer},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Pomo&c"), QT_TRANSLATE_NOOP("TFormSlownikDrzew", "O programie"), 0},
};

// Whole menus that an edition or language removes.
struct MenuVisibility
{
    const char* menu;
    unsigned flags;
};
// The titles must equal those in kMenu, accelerator sign included, as they are looked up with
// Akcja(). In the viewer edition, for example, hiding "&Edycja" takes the whole menu away,
// whatever flags its entries have.
constexpr MenuVisibility kMenuVisibility[] = {
    {"&Edycja", HideViewer},
    {"Portal", HideEnglish},
};

// The tabs of the page control, in order; the index is the active module.
struct TabEntry
{
    // Object name of the page; OtworzPlikDanych compares it to find out which tab is active.
    const char* name;
    const char* caption;
};
// The position matters beyond the display: ZapiszUstawienia stores the current index as
// ActiveModul, and FormActivate treats 0 as Pulpit and 1 as the tab to fall back on. Inserting a
// row in the middle would make a stored index point at a different tab.
constexpr TabEntry kTabs[] = {
    {"TabSheetPulpit", QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Pulpit")},
    {"TabSheetOsoby", QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Osoby")},
    {"TabSheetrodziny", QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Związki")},
    {"TabSheetZdjecia", QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Multimedia")},
    {"TabSheetWidoki", QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Drzewa")},
    {"TabSheetZG", QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Zdjęcia grupowe")},
    {"TabSheetZrodla", QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Źródła / Odwołania")},
    {"TabSheetKalendarz", QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Kalendarz")},
    {"TabSheetMonografie", QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Monografie")},
    {"TabSheetKartyGrobow", QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Karty grobów")},
    {"TabSheetMiejsca", QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Miejsca")},
};

constexpr int MaxOstatnich = 10;
// These two tags, kept in QAction::data, tell the commands at the foot of the recent-files menu
// from its file entries, which carry no data and so read as 0.
constexpr int TagWyczysc = 100;
constexpr int TagUsunBrakujace = 200;

constexpr const char* kOpenFilter =
    QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Ormadel|*.kv;*kv8|Ormadel wersja 1.x|*.kv8");
const QString kSaveFilter = QStringLiteral("Ormadel|*.kv");

// "Name|*.a;*.b|Other|*.c" → Qt's "Name (*.a *.b);;Other (*.c)".
QString QtFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Parts are taken in pairs, so a last name without a pattern is dropped: "A|*.x|B" gives just
    // "A (*.x)".
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out << parts[i] + QStringLiteral(" (") + QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')) +
                   QLatin1Char(')');
    return out.join(QStringLiteral(";;"));
}

bool FileExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// F8 anywhere in the program (also in modal editors) opens the symbol
// picker for the focused control; never in the viewer edition.
class SymbolPickerKey : public QObject
{
public:
    explicit SymbolPickerKey(TFormSlownikDrzew* okno)
        : QObject(okno),
          m_okno(okno)
    {
    }

protected:
    // Installed on the application object, so it sees the key before the focused control does.
    // Returning true ends the handling there, and the control does not receive the F8; other
    // events go on their usual way.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only a key press reaches the window: other events come here while
        // the window is being destroyed too.
        if (event->type() == QEvent::KeyPress && m_okno->Services().symbolPicker && !WersjaPrzegladarki()) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Only a plain F8 counts: with Shift, Ctrl or Alt it passes through, and a key held
            // down opens the picker once, as its repeats are not acted on.
            if (key->key() == Qt::Key_F8 && key->modifiers() == Qt::NoModifier && !key->isAutoRepeat()) {
                m_okno->Services().symbolPicker(QApplication::focusWidget());
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Also the parent, so Qt deletes this filter together with the window and drops it from the
    // application's filters.
    TFormSlownikDrzew* m_okno;
};

// Hooked up as KVBaza::CaptionRefresh, with the changed database as its argument. The caption is
// rebuilt each time, but the check of the tab counts is scheduled only for the program's own
// database, not for another KVBaza.
void RefreshCaption(KVBaza& baza)
{
    if (!gOknoGlowne)
        return;
    gOknoGlowne->UstawTytulOkna();
    if (&baza == &ProgramDatabase())
        gOknoGlowne->ScheduleTabCountCheck();
}

} // namespace

// ---- construction ---------------------------------------------------------------

TFormSlownikDrzew::TFormSlownikDrzew(MainWindowServices services, QWidget* parent, StartOptions options)
    : ProgramMainWindow(parent),
      m_services(std::move(services)),
      m_options(std::move(options))
{
    gOknoGlowne = this;
    // Empty fields of the options are filled from the running process. A caller that sets them
    // decides the edition and the program path, and through the path also the folders made in
    // UstawFoldery.
    if (m_options.programPath.isEmpty())
        m_options.programPath = QCoreApplication::applicationFilePath();
    if (m_options.editionName.isEmpty())
        m_options.editionName = ::EditionName();
    // mid(1) drops the program's own path, so first() is the first real argument. With
    // useArguments the caller's list stands, even when it is empty.
    if (!m_options.useArguments)
        m_options.arguments = QCoreApplication::arguments().mid(1);

    m_startTime = QDateTime::currentDateTime();

    m_timerActivate = new QTimer(this);
    m_timerActivate->setSingleShot(true);
    // FormActivate starts this timer; the window has 1.5 seconds to appear before StartProgramu
    // begins its work.
    m_timerActivate->setInterval(1500);
    connect(m_timerActivate, &QTimer::timeout, this, &TFormSlownikDrzew::TimerActivateTimer);

    // The menus come before all that looks up actions: ApplyEditionToMenus, UstawMenuJezyka and
    // the recent-files list need m_akcje and m_menuOstatnie filled.
    BuildMenus();
    BuildTabs();
    InstallPersonEditorHost();
    // The window opens maximized; this is the size it returns to when the
    // user restores it (and what a desktop without maximizing shows).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        resize(screen->availableSize() * 3 / 4);
    // F7 in any window of the program shows the date calculator.
    ProgramWindow::setDateCalculator([this](QWidget* from) { PokazKalkulatorDat(from); });

    // Defaults before the settings are read.
    gBaza = &ProgramDatabase();
    // From here on the database can call RefreshCaption, which reaches this window through
    // gOknoGlowne; the destructor unhooks it.
    KVBaza::CaptionRefresh = &RefreshCaption;
    gStanProgramu = 0;

    // Resets Foldery() and sets gWersjaMobilna, so it must run before the viewer's paths are put
    // in below and before the settings are read.
    UstawFoldery();
    LoadProgramSortSettings(ProgramDatabase());

    // The interface language follows the text table in force.
    const QString jezyk = LanguageCodeFromText67();
    // This code decides the column-file suffix here, the hidden entries in ApplyEditionToMenus and
    // the name in BuildCaption. Those places compare it with "PL" and treat any other code as the
    // English interface.
    gTeksty->KodJezyka = jezyk;
    KVData::InitLanguage(jezyk);
    ProgramColumnsSettings().Sufiks =
        jezyk == QLatin1String("PL") ? QStringLiteral("_Kolumny.ini") : QStringLiteral("_Kolumny_en.ini");

    LiczbaGrupa = 100;
    Aktualizacja = true;
    KopiaPrzedZapisem = false;
    QGuiApplication::setApplicationDisplayName(GetTekst(302));

    ProgramFolders& f = Foldery();
    // The viewer needs both its edition name and a data file beside the program. When
    // dane/dane.xml is absent, gStanProgramu stays 0 and the folders chosen by UstawFoldery remain
    // in force.
    if (!gWersjaMobilna && m_options.editionName == QLatin1String(EdycjaPrzegladarka) &&
        QFileInfo::exists(f.ProgramFolder + QStringLiteral("dane/dane.xml"))) {
        gStanProgramu = StanPrzegladarka;
        QGuiApplication::setApplicationDisplayName(GetTekst(491));
        // The viewer takes its sets, settings, columns and filters from beside the program.
        // gFolderKolumn and gFolderFiltrow hold copies of two of these paths, so they have to be
        // changed as well.
        f.ParameterSetFolder = f.ProgramFolder + QStringLiteral("dane/");
        f.SettingsFile = f.ProgramFolder + QStringLiteral("kvview.ini");
        f.ColumnSetFolder = f.ProgramFolder + QStringLiteral("columns/");
        f.FilterFolder = f.ProgramFolder + QStringLiteral("Filtry/");
        gFolderKolumn = f.ColumnSetFolder;
        gFolderFiltrow = f.FilterFolder;
    }

    // "checkCalendar", exactly so, runs the program as the login reminder;
    // the viewer edition never does.
    gTrybPrzypomnien = !WersjaPrzegladarki() && !m_options.arguments.isEmpty() &&
                       m_options.arguments.first() == QLatin1String("checkCalendar");

    // Needs the final SettingsFile and ParameterSetFolder, hence its place after the viewer's
    // paths.
    WczytajUstawienia();

    // In the portable edition the folders follow the place of the program, so picture and backup
    // folders read from the settings are overwritten. Otherwise the user's picture folder is kept,
    // and an empty one is replaced by KV/multimedia/ under the documents folder.
    if (gWersjaMobilna) {
        f.MultimediaFolder = f.PortableBase + QStringLiteral("KV-DANE/multimedia/");
        f.BackupFolder = f.PortableBase + QStringLiteral("KV-DANE/backup/");
        f.WorkFolder = f.PortableBase + QStringLiteral("KV-CONFIG/");
        UtworzFolder(f.MultimediaFolder);
        UtworzFolder(f.BackupFolder);
        UtworzFolder(f.WorkFolder);
        PictureFolder = f.MultimediaFolder;
        BackupFolder = f.BackupFolder;
        UsunTymczasoweStronyOsob();
    } else {
        if (PictureFolder.isEmpty()) {
            PictureFolder = f.MyDocuments + QStringLiteral("KV/multimedia/");
            UtworzFolder(PictureFolder);
        }
        f.MultimediaFolder = PictureFolder;
        f.BackupFolder = BackupFolder;
    }

    m_pierwszaAktywacja = true;
    UtworzPodfoldery(f.WorkFolder);
    setWindowTitle(GetTekst(302));
    ApplyEditionToMenus();
    UstawMenuJezyka();
    if (ListaZestawowParametrow.isEmpty())
        WczytajZestawyProgramu(QString(), f.ProgramFolder); // adds the default set
    KorvexApps().BuildList(f.CompanionFolder);

    // The GEDCOM windows live for the whole run.
    m_formGedcomImport = new TFormGedcomImport(this);
    m_formGedcomImport->WorkFolder = [] { return Foldery().WorkFolder; };
    m_formGedcomEksport = new TFormGedcomEksport(this);
    m_formGedcomEksport->WorkFolder = [] { return Foldery().WorkFolder; };
    m_formGedcomEksport->WersjaProgramu = QLatin1String(WersjaProgramu);

    // The record lists take the column sets and search fields just read.
    BuildListTabs();

    // Program settings, update check, help, keys, autosave, date formats.
    KonfigurujPowloke();
    // The task list and file properties, whose services came with the window.
    PolaczEdytoryRekordow();
}

TFormSlownikDrzew::~TFormSlownikDrzew()
{
    // The callback set in the constructor holds this window; it is cleared first, so that F7
    // cannot reach a window being destroyed.
    ProgramWindow::setDateCalculator({});
    // The list orders changed during the run outlive it (the end of the
    // program's database, see LoadProgramSortSettings).
    SaveSortSettings(ProgramDatabase());
    // Cleared only if it still points here: another main window made meanwhile would have put
    // itself in.
    if (gOknoGlowne == this)
        gOknoGlowne = nullptr;
    if (KVBaza::CaptionRefresh == &RefreshCaption)
        KVBaza::CaptionRefresh = nullptr;
}

// Walks kMenu once, making each top-level menu at its first row, and then wires the commands.
// Actions are entered in m_akcje under their Polish captions, so of two entries with the same
// caption only the later could be reached through Akcja(). Commands that depend on a function in
// m_services are switched on here when it is set; otherwise they stay disabled, as the table says.
void TFormSlownikDrzew::BuildMenus()
{
    QHash<QString, QMenu*> menus;
    for (const MenuEntry& e : kMenu) {
        const QString title = QString::fromUtf8(e.menu);
        // A reference into the hash: assigning the new menu below also stores it for the following
        // rows with the same title.
        QMenu*& menu = menus[title];
        if (!menu) {
            menu = menuBar()->addMenu(tr(e.menu));
            menu->setObjectName(title);
            m_akcje.insert(title, menu->menuAction());
        }
        QMenu* target = menu;
        if (e.parent) {
            QAction* holder = Akcja(QString::fromUtf8(e.parent));
            // With asserts compiled out, a parent that is missing or has no submenu leaves the
            // entry in the top-level menu.
            Q_ASSERT(holder && holder->menu());
            if (holder && holder->menu())
                target = holder->menu();
        }
        if (e.flags & Separator) {
            target->addSeparator();
            continue;
        }
        const QString caption = QString::fromUtf8(e.caption);
        QAction* action = nullptr;
        if (e.flags & Submenu) {
            QMenu* sub = target->addMenu(tr(e.caption));
            sub->setObjectName(caption);
            action = sub->menuAction();
            if (caption == QStringLiteral("Ostatnio używane pliki"))
                m_menuOstatnie = sub;
        } else {
            // Names of languages are shown as written, other captions are translated. The object
            // name and the key in m_akcje stay Polish in both cases, so lookups do not depend on
            // the interface language.
            action = target->addAction(title == QLatin1String(kMenuJezyk) ? caption : tr(e.caption));
        }
        action->setObjectName(caption);
        action->setEnabled(e.flags & Enabled);
        m_akcje.insert(caption, action);
    }
    // The results of Akcja() are used without a null test from here on, so each caption must match
    // its kMenu row letter for letter.
    connect(Akcja(QStringLiteral("Nowy plik ...")), &QAction::triggered, this, [this] { Nowykatalogdanych1Click(); });
    connect(Akcja(QStringLiteral("Otwórz ...")), &QAction::triggered, this, [this] { OtworzPlikXML(); });
    connect(Akcja(QStringLiteral("Zapisz")), &QAction::triggered, this, [this] { Zapisz1Click(); });
    connect(Akcja(QStringLiteral("Zapisz jako ...")), &QAction::triggered, this, [this] { Zapiszjako1Click(); });
    connect(Akcja(QStringLiteral("Częściowa kopia danych (tylko plik danych) - Lokalna (na dysku)")),
            &QAction::triggered, this, [this] { Twrzkopizapasowpliku1Click(true); });
    connect(Akcja(QStringLiteral("Z&amknij")), &QAction::triggered, this, [this] { close(); });
    connect(Akcja(QStringLiteral("Konfiguruj narzędzia ...")), &QAction::triggered, this,
            [this] { Konfigurujnarzedzia1Click(); });
    connect(Akcja(QStringLiteral("z pliku GEDCOM (*.ged) ...")), &QAction::triggered, this, [this] { Import1Click(); });
    // The space at the end belongs to the caption in kMenu; without it the lookup would find
    // nothing.
    connect(Akcja(QStringLiteral("do pliku GEDCOM (*.ged) ... ")), &QAction::triggered, this,
            [this] { Export1Click(); });
    if (m_services.displayScopeDialog) {
        QAction* zakres = Akcja(QStringLiteral("Sposób i zakres wyświetlania danych"));
        zakres->setEnabled(true);
        connect(zakres, &QAction::triggered, this, [this] { m_services.displayScopeDialog(this); });
    }
    // The report hub's commands, when the report engine set them.
    if (m_services.reportHubLoop) {
        QAction* weryfikacja = Akcja(QStringLiteral("Weryfikacja danych ..."));
        weryfikacja->setEnabled(true);
        connect(weryfikacja, &QAction::triggered, this, [this] { m_services.reportHubLoop(this, 4, -1); });
        QAction* duplikaty = Akcja(QStringLiteral("Wyszukiwanie duplikatów osób ..."));
        duplikaty->setEnabled(true);
        connect(duplikaty, &QAction::triggered, this, [this] { m_services.reportHubLoop(this, 6, -1); });
    }
    if (m_services.familyHistoryReport) {
        QAction* historia = Akcja(QStringLiteral("Generuj raport ..."));
        historia->setEnabled(true);
        connect(historia, &QAction::triggered, this, [this] { m_services.familyHistoryReport(this); });
    }
    if (m_services.kvImport) {
        QAction* import = Akcja(QStringLiteral("wybrany zakres danych z pliku KV (*.kv) ..."));
        import->setEnabled(true);
        connect(import, &QAction::triggered, this, [this] {
            // The inner function is handed to the import service, which decides when to run it. It
            // rebuilds the places before the refresh, so that the refreshed lists can show them.
            m_services.kvImport(this, [this] {
                ProgramDatabase().RebuildMiejscaIfStale();
                Odwie1Click(true);
            });
        });
    }
    if (m_services.contactExport) {
        const std::pair<const char*, int> eksporty[] = {{"do formatu vCard (*.vcf)", 5}, {"do formatu Graphviz", 50}};
        for (const auto& [caption, tryb] : eksporty) {
            QAction* a = Akcja(QString::fromUtf8(caption));
            a->setEnabled(true);
            // The init-capture copies tryb into an ordinary variable, because C++ standards before
            // C++20 do not let a lambda capture a structured binding by name. The number is handed
            // to contactExport as it stands.
            connect(a, &QAction::triggered, this, [this, tryb = tryb] { m_services.contactExport(this, tryb); });
        }
    }
    if (m_services.symbolPicker) {
        QAction* tablica = Akcja(QStringLiteral("Tablica znaków UNICODE ..."));
        tablica->setEnabled(true);
        connect(tablica, &QAction::triggered, this, [this] {
            orma::showMessage(GetTekst(396));
            m_services.symbolPicker(QApplication::focusWidget());
        });
        // Installed only when there is a picker to open; on qApp it watches the whole program, not
        // just this window.
        qApp->installEventFilter(new SymbolPickerKey(this));
    }
    Akcja(QStringLiteral("Zapisz"))->setShortcut(QKeySequence::Save);
    // The key follows the spelling in kMenu, "Odswież" with a plain s, unlike the next command's
    // "Odśwież".
    QAction* odswiez = Akcja(QStringLiteral("Odswież"));
    odswiez->setShortcut(Qt::Key_F5);
    connect(odswiez, &QAction::triggered, this, [this] { Odwie1Click(true); });
    QAction* sortuj = Akcja(QStringLiteral("Odśwież i uwzględnij sortowanie"));
    sortuj->setShortcut(Qt::Key_F6);
    connect(sortuj, &QAction::triggered, this, [this] { Odwieisortuj1Click(); });
    // One connection serves the whole submenu, so OdswiezOstatnioUzywane can clear and refill it
    // without connecting each entry; ZmianastaryKatalog tells the entries apart.
    connect(m_menuOstatnie, &QMenu::triggered, this, [this](QAction* a) { ZmianastaryKatalog(a); });
}

void TFormSlownikDrzew::BuildTabs()
{
    m_pageControl = new QTabWidget(this);
    m_pageControl->setObjectName(QStringLiteral("PageControl"));
    for (const TabEntry& t : kTabs) {
        auto* page = new QWidget(m_pageControl);
        page->setObjectName(QString::fromUtf8(t.name));
        m_pageControl->addTab(page, tr(t.caption));
    }
    setCentralWidget(m_pageControl);
}

QAction* TFormSlownikDrzew::Akcja(const QString& name) const
{
    return m_akcje.value(name, nullptr);
}

void TFormSlownikDrzew::ApplyEditionToMenus()
{
    const bool viewer = WersjaPrzegladarki();
    const bool portable = gWersjaMobilna;
    const bool english = gTeksty->KodJezyka != QLatin1String("PL");
    // An entry is hidden as soon as one of its flags fits. HideViewer | HidePortable, for example,
    // leaves it to the ordinary desktop edition, while OnlyPortable works the other way round and
    // hides it when the edition is not portable.
    auto hidden = [&](unsigned flags) {
        return (viewer && (flags & HideViewer)) || (portable && (flags & HidePortable)) ||
               (english && (flags & HideEnglish)) || (!portable && (flags & OnlyPortable));
    };
    for (const MenuEntry& e : kMenu)
        if (!(e.flags & Separator))
            if (QAction* a = Akcja(QString::fromUtf8(e.caption)))
                a->setVisible(!hidden(e.flags));
    for (const MenuVisibility& m : kMenuVisibility)
        if (QAction* a = Akcja(QString::fromUtf8(m.menu)))
            a->setVisible(!hidden(m.flags));
}

// ---- the language menu ---------------------------------------------------------

QString TFormSlownikDrzew::WybranyJezyk() const
{
    // The saved choice comes before the language in force, so between a change and the restart
    // this returns the new one. Only ENU and PLK count, in either letter case; anything else is
    // taken as no choice made.
    const QString zapisany = ReadLanguageOverride(m_options.programPath).toUpper();
    if (zapisany == QLatin1String("ENU") || zapisany == QLatin1String("PLK"))
        return zapisany;
    return gTeksty->KodJezyka == QLatin1String("PL") ? QStringLiteral("PLK") : QStringLiteral("ENU");
}

void TFormSlownikDrzew::UstawMenuJezyka()
{
    QAction* polski = Akcja(QStringLiteral("Polski"));
    QAction* angielski = Akcja(QStringLiteral("English"));
    if (!polski || !angielski)
        return;
    // The method is called again after each choice, but the group and the connections are made
    // once; connecting twice would run WybierzJezyk twice for one click.
    if (!m_grupaJezykow) {
        m_grupaJezykow = new QActionGroup(this);
        m_grupaJezykow->setExclusive(true);
        for (QAction* a : {polski, angielski}) {
            a->setCheckable(true);
            m_grupaJezykow->addAction(a);
        }
        connect(polski, &QAction::triggered, this, [this] { WybierzJezyk(QStringLiteral("PLK")); });
        connect(angielski, &QAction::triggered, this, [this] { WybierzJezyk(QStringLiteral("ENU")); });
    }
    const QString wybrany = WybranyJezyk();
    // setChecked emits toggled but not triggered, so setting the marks here does not call
    // WybierzJezyk again.
    polski->setChecked(wybrany == QLatin1String("PLK"));
    angielski->setChecked(wybrany == QLatin1String("ENU"));
    // English is offered when its module lies beside the program (or is in force).
    const QString modul = Foldery().ProgramFolder + QFileInfo(LanguageModulePath()).fileName();
    angielski->setEnabled(QFileInfo::exists(modul) || gTeksty->KodJezyka != QLatin1String("PL"));
}

void TFormSlownikDrzew::WybierzJezyk(const QString& kod)
{
    const QString dotad = WybranyJezyk();
    if (kod == dotad) {
        UstawMenuJezyka();
        return;
    }
    if (!WriteLanguageOverride(m_options.programPath, kod)) {
        orma::showError(tr("Nie można zapisać wybranego języka programu."));
        // The click has already moved the mark in the menu, so after a failed write it is put back
        // on the stored language.
        UstawMenuJezyka();
        return;
    }
    UstawMenuJezyka();
    // Chosen back before a restart: the language in force is the chosen one.
    const QString wMocy = gTeksty->KodJezyka == QLatin1String("PL") ? QStringLiteral("PLK") : QStringLiteral("ENU");
    if (kod == wMocy)
        return;
    if (orma::askYesNo(tr("Język programu zmieni się po ponownym uruchomieniu programu.\n\n"
                          "Czy uruchomić program ponownie teraz?"),
                       GetTekst(49)) != orma::Button::Yes)
        return;
    // The closing asks about unsaved data as always; only a closed window
    // starts the program anew.
    if (!close())
        return;
    // Without restartProgram the new process is started with no arguments, so a data file named on
    // this run's command line is not passed on. It starts in the program's own folder.
    const QString program = m_options.programPath;
    if (m_services.restartProgram)
        m_services.restartProgram(program);
    else
        QProcess::startDetached(program, {}, QFileInfo(program).absolutePath());
}

bool TFormSlownikDrzew::Przenosna() const
{
    return gWersjaMobilna;
}

// ---- folders -------------------------------------------------------------------

void TFormSlownikDrzew::UstawFoldery()
{
    ProgramFolders& f = Foldery();
    // Begins with an empty set of paths, so nothing is left over from an earlier call. The object
    // is assigned, not replaced, and references to it held elsewhere stay valid.
    f = ProgramFolders();
    // Decided from the edition name alone, and before the branch below, which depends on it.
    gWersjaMobilna = m_options.editionName == QLatin1String(EdycjaPrzenosna);

    const QFileInfo program(m_options.programPath);
    f.ProgramFile = program.absoluteFilePath();
    f.ProgramFolder = IncludeTrailingSlash(program.absolutePath());
    // The parent of the program folder: for a program in /media/kv/app/ it is /media/kv/, where
    // KV-DANE and KV-CONFIG lie next to the program's folder.
    f.PortableBase = IncludeTrailingSlash(QDir::cleanPath(f.ProgramFolder + QStringLiteral("..")));
    // These three are the program's own path with another extension; StartProgramu removes the one
    // ending in .delete if it exists.
    f.ProgramFileUpdate = ZmienRozszerzenie(f.ProgramFile, QStringLiteral(".update"));
    f.ProgramFileOld = ZmienRozszerzenie(f.ProgramFile, QStringLiteral(".old"));
    f.ProgramFileDelete = ZmienRozszerzenie(f.ProgramFile, QStringLiteral(".delete"));
    const QString appData = AppDataFolder();
    f.CompanionFolder = appData + QStringLiteral("korvex/");

    if (!gWersjaMobilna) {
        f.MyDocuments = DocumentsFolder();
        f.WorkFolder = f.MyDocuments + QStringLiteral("KV/");
        f.ThumbnailFolder = appData + QStringLiteral("korvex/kv/miniatury/");
        f.AnniversaryFolder = appData + QStringLiteral("korvex/kv/rocznice/");
        UtworzFolder(f.ThumbnailFolder);
        UtworzFolder(f.AnniversaryFolder);
        // A kv8.ini beside the program keeps the configuration with it.
        const QString cfg =
            QFileInfo::exists(f.ProgramFolder + QStringLiteral("korvex/kv/kv8.ini")) ? f.ProgramFolder : appData;
        f.MonographFolder.clear();
        // cfg is the program folder or the application data folder, and the same subpath follows
        // in both cases. A kv8.ini beside the program thus moves columns, filters and parameter
        // sets with it, but not the thumbnails and anniversaries, which were set from appData
        // above.
        f.ConfigFolder = cfg + QStringLiteral("korvex/kv/");
        f.ColumnSetFolder = f.ConfigFolder + QStringLiteral("columns/");
        f.FilterFolder = f.ConfigFolder + QStringLiteral("Filtry/");
        UtworzFolder(f.ColumnSetFolder);
        UtworzFolder(f.FilterFolder);
        f.ParameterSetFolder = f.ConfigFolder;
        f.SettingsFile = f.ConfigFolder + QStringLiteral("kv8.ini");
    } else {
        f.ConfigFolder = f.PortableBase + QStringLiteral("KV-CONFIG/");
        f.WorkFolder = f.ConfigFolder;
        f.ParameterSetFolder = f.ConfigFolder;
        f.ThumbnailFolder = f.ConfigFolder + QStringLiteral("Miniatury/");
        f.AnniversaryFolder = f.ConfigFolder + QStringLiteral("Rocznice/");
        f.ColumnSetFolder = f.ConfigFolder + QStringLiteral("Columns/");
        f.FilterFolder = f.ConfigFolder + QStringLiteral("Filtry/");
        f.SettingsFile = f.ConfigFolder + QStringLiteral("kv8.ini");
        f.MonographFolder.clear();
        // The configuration folder is made first, since the others lie inside it.
        UtworzFolder(f.ConfigFolder);
        UtworzFolder(f.ThumbnailFolder);
        UtworzFolder(f.ColumnSetFolder);
        UtworzFolder(f.FilterFolder);
        for (const char* sub : {"Rocznice/", "Filtry/", "Sort/", "Profile/", "FormPosition/", "KVView/", "WWW/"})
            UtworzFolder(f.ConfigFolder + QString::fromLatin1(sub));
    }
    // Copies for code that reads these globals instead of Foldery(). They do not follow later
    // changes of the paths, so whoever changes a path must set them too, as the constructor does
    // for the viewer.
    gConfigFolder = f.ConfigFolder;
    gFolderKolumn = f.ColumnSetFolder;
    gFolderFiltrow = f.FilterFolder;
    MiniaturyUnit::Instance().SetFolder(f.ThumbnailFolder);
}

void TFormSlownikDrzew::UtworzPodfoldery(const QString& folder)
{
    // With an empty folder the names below would be relative to the current directory.
    if (folder.isEmpty())
        return;
    // The names are appended directly, so the folder must end with a slash: "/d/KV/" gives
    // "/d/KV/Temp". "Drzewa" stands before "Drzewa/Tla" so that the parent is made first.
    for (const char* sub : {"Temp", "Zdjecia Grupowe", "Drzewa", "Drzewa/Tla", "Raporty", "Gedcom"})
        UtworzFolder(folder + QString::fromLatin1(sub));
}

void TFormSlownikDrzew::UsunTymczasoweStronyOsob()
{
    // The preview pages live in the work folder's "Temp" folder.
    const QString temp = Foldery().WorkFolder + QStringLiteral("Temp/");
    // Subfolders of Temp are searched too, and only files with these two name patterns go. A Temp
    // folder that does not exist yet gives no matches, so the first run needs no special case.
    QDirIterator it(temp, {QStringLiteral("os*.html"), QStringLiteral("zw*.html")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        QFile::remove(it.next());
}

// ---- settings ------------------------------------------------------------------

void TFormSlownikDrzew::WczytajUstawienia()
{
    ProgramFolders& f = Foldery();
    WczytajZestawyProgramu(f.ParameterSetFolder + QStringLiteral("zestawy.xml"), f.ProgramFolder);
    {
        const IniFile ini(f.SettingsFile);
        m_aktywnyModul = ini.ReadInteger(QStringLiteral("Widok"), QStringLiteral("ActiveModul"), 0);
        // Index 10 in kTabs is TabSheetMiejsca; a run that ended there starts on index 1,
        // TabSheetOsoby.
        if (m_aktywnyModul == 10)
            m_aktywnyModul = 1;
    }
    // The same m_ustawienia is handed to WriteSettingsFile when the settings are stored, and
    // WybierzPlikStartowy takes the reminder's switches from it.
    m_ustawienia = ReadSettingsFile(f.SettingsFile, f.WorkFolder, &ProgramColumnsSettings());
}

void TFormSlownikDrzew::ZapiszUstawienia()
{
    const ProgramFolders& f = Foldery();
    // Nothing is written in the viewer edition, nor when the settings file does not exist; this
    // method does not create it.
    if (WersjaPrzegladarki() || !QFileInfo::exists(f.SettingsFile))
        return;
    FileWriteFailure pierwszy;
    {
        IniFile ini(f.SettingsFile);
        // The active tab is written in a step of its own. The inner scope ends this IniFile before
        // WriteSettingsFile turns to the same file, so the two writers do not hold it at the same
        // time.
        ini.WriteInteger(QStringLiteral("Widok"), QStringLiteral("ActiveModul"), m_pageControl->currentIndex());
        ini.UpdateFile();
        pierwszy = ini.LastWriteFailure();
    }
    FileWriteFailure glowny;
    WriteSettingsFile(f.SettingsFile, false, f.WorkFolder, &ProgramColumnsSettings(), &m_ustawienia, &glowny);
    // One message, naming the file and why it was not written.
    const FileWriteFailure& zgloszony = glowny.failed() || !pierwszy.failed() ? glowny : pierwszy;
    // The main write's result is preferred, and the first write is reported only when it alone
    // failed. A write that did not fail can still have a message, which is then shown as
    // information and not as an error.
    const QString komunikat = SettingsWriteMessage(zgloszony);
    if (zgloszony.failed())
        orma::showError(komunikat);
    else if (!komunikat.isEmpty())
        orma::showMessage(komunikat);
}

// ---- caption -------------------------------------------------------------------

QString TFormSlownikDrzew::BuildCaption(bool viewer, bool portable, const QString& languageCode, const QString& plik,
                                        bool modified)
{
    // For the Polish desktop edition with /d/rod.kv open and changed this gives "KV v. N  [
    // /d/rod.kv* ]", where N is WersjaProgramu. Without a file, text 302 and text 222 take the
    // places of the name and the path, whatever the edition.
    const QString v = QStringLiteral(" v. ") + QLatin1String(WersjaProgramu) + QLatin1Char(' ');
    const QString star = modified ? QStringLiteral("*") : QString();
    QString head;
    QString body = plik;
    if (plik.isEmpty()) {
        head = GetTekst(302);
        body = GetTekst(222);
    } else if (viewer) {
        head = GetTekst(88);
    } else if (languageCode == QLatin1String("PL")) {
        head = portable ? QStringLiteral("KV MOBILE") : QStringLiteral("KV");
    } else {
        head = QStringLiteral("Ormadel");
    }
    return head + v + QStringLiteral(" [ ") + body + star + QStringLiteral(" ]");
}

void TFormSlownikDrzew::UstawTytulOkna()
{
    setWindowTitle(BuildCaption(WersjaPrzegladarki(), gWersjaMobilna, gTeksty->KodJezyka, gDataFilePath,
                                ProgramDatabase().IsModified()));
}

QString TFormSlownikDrzew::CurrentDataFile() const
{
    return gDataFilePath;
}

// ---- data file commands ---------------------------------------------------------

QByteArray TFormSlownikDrzew::PustaBaza()
{
    // An empty database is a UTF-8 byte order mark and a root element without children. The last
    // escape ends at the less-than sign because that is no hexadecimal digit; a digit or a letter
    // from A to F in its place would be read as part of the escape.
    return QByteArrayLiteral("\xEF\xBB\xBF<BazaKVKorvex ID=\"1\"></BazaKVKorvex>\r\n");
}

bool TFormSlownikDrzew::UtworzPustyPlikDanych(const QString& plik)
{
    return WriteFileAtomically(plik, PustaBaza());
}

QString TFormSlownikDrzew::ChooseFile(bool save, const QString& title, const QString& filter, const QString& folder,
                                      bool overwritePrompt)
{
    // A chooser set from outside replaces both dialogs, and ".kv" is not added to its answer. With
    // either way of asking, an empty result is taken by the callers as a cancelled choice.
    if (m_fileChooser)
        return m_fileChooser(save, title, filter, folder, overwritePrompt);
    if (orma::MessageScript::testMode())
        return {}; // nobody could answer a file dialog
    if (save) {
        QFileDialog::Options opts;
        // Nowykatalogdanych1Click asks for this: it opens an existing file instead of replacing
        // it, so a question about overwriting would mislead.
        if (!overwritePrompt)
            opts |= QFileDialog::DontConfirmOverwrite;
        QString path = QFileDialog::getSaveFileName(this, title, folder, QtFilter(filter), nullptr, opts);
        // "dane" becomes "dane.kv", while "dane.v2" already has a suffix and stays as it is.
        if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
            path += QStringLiteral(".kv");
        return path;
    }
    return QFileDialog::getOpenFileName(this, title, folder, QtFilter(filter));
}

bool TFormSlownikDrzew::ZapytajOZapis()
{
    // True means that the caller may replace the loaded data. That covers the viewer, unchanged
    // data and a user who answers no. After a yes only a save that cleared the modified flag
    // counts, so a failed or cancelled save stops the caller.
    if (WersjaPrzegladarki() || !ProgramDatabase().IsModified())
        return true;
    if (!orma::askTakNie(GetTekst(47)))
        return true;
    Zapisz1Click();
    return !ProgramDatabase().IsModified();
}

bool TFormSlownikDrzew::OtworzPlikDanych(const QString& plikWe, int start, bool rejestruj)
{
    Q_UNUSED(start);
    // A local copy, because the opening can answer with another path, as for an old file that goes
    // on as .kv. The error messages below then name the path known at that moment.
    QString plik = plikWe;
    try {
        orma::shell::OpcjeOtwarcia opcje;
        opcje.rejestruj = rejestruj;
        opcje.trybPrzypomnien = gTrybPrzypomnien;
        // The loading window unless the user turned it off; the login
        // reminder shows no window but its alert.
        opcje.oknoWczytywania = !UstawieniaGlobalne::UkryjOknoWczytywania && !gTrybPrzypomnien;
        // Tested before the opening, so that the user reads about the new file before it is made.
        // A path that is not a file skips the notice and is left to the open call below.
        if (FileExists(plik) && orma::shell::JestStarymPlikiem(plik, opcje))
            orma::showMessage(tr("Plik z poprzedniej wersji programu.\n\nProgram utworzy kopię pliku z "
                                 "danymi.\n\nNowy plik będzie miał rozszerzenie [.kv] zamiast [.kv8]."));
        const orma::shell::WynikPlikuDanych wynik =
            orma::shell::OtworzPlikDanych(ProgramDatabase(), DataModule(), plik, opcje);
        plik = wynik.plik;
        // Only Gotowe goes on. BrakPliku returns without a message, so a caller that wants one has
        // to show it, as StartProgramu does.
        switch (wynik.wynik) {
        case orma::shell::WynikPlikuDanych::Wynik::Gotowe:
            break;
        case orma::shell::WynikPlikuDanych::Wynik::BrakPliku:
            return false;
        case orma::shell::WynikPlikuDanych::Wynik::Informacja:
            orma::showMessage(wynik.komunikat);
            return false;
        case orma::shell::WynikPlikuDanych::Wynik::Blad:
            orma::showError(wynik.komunikat);
            return false;
        }

        KVBaza& baza = ProgramDatabase();
        // Registered under the path that the opening returned, not the one asked for, so the next
        // start looks for the file now in use.
        if (rejestruj)
            OdswiezOstatnioUzywane(plik, false);
        UzupelnijRozmiaryZdjecGrupowych();
        if (m_services.familyFormClearHistory)
            m_services.familyFormClearHistory();

        if (!gTrybPrzypomnien) {
            // Ids remembered from the previous file mean nothing in this one, so they are dropped
            // before the lists are rebuilt.
            m_idOsoby = m_idZdjecia = m_idWidoku = m_idZwiazku = m_idZG = m_idZrodla = m_idMonografii = m_idKG =
                m_idMiejsca = -1;
            m_stanyPlikow->Clear();
            // Another file shows every record: no search box keeps the text
            // of a search made in the file before.
            WyczyscWyszukiwaniaPoOtwarciu();
            OdswiezWszystkieListy();
            m_pageControl->setVisible(true);
            // Settles the modified flag after the steps above: the new data counts as changed
            // according to IdsAssigned and not to what was open before. The caption is set
            // afterwards, so that its star agrees with the flag.
            baza.SetModified(DataModule().IdsAssigned);
            UstawTytulOkna();
            const QString aktywna = m_pageControl->currentWidget()->objectName();
            if (aktywna == QLatin1String("TabSheetPulpit")) {
                baza.SetPulpitDirty(true);
                GenerujPulpit(0, true, true);
            } else if (aktywna == QLatin1String("TabSheetKalendarz")) {
                OdswiezKalendarz();
            }
        }
        return true;
    } catch (const std::exception& e) {
        orma::showError(GetTekst(7) + plik + QStringLiteral("\n\n") + QString::fromLocal8Bit(e.what()));
    } catch (...) {
        orma::showError(GetTekst(7) + plik);
    }
    return false;
}

void TFormSlownikDrzew::OtworzPlikXML()
{
    // Opening replaces the loaded data, so unsaved changes are dealt with before the file dialog
    // appears; giving up at either point leaves the present file open.
    if (!ZapytajOZapis())
        return;
    const QString plik = ChooseFile(false, QString(), tr(kOpenFilter), Foldery().MyDocuments, false);
    if (!plik.isEmpty())
        OtworzPlikDanych(plik, 0, true);
}

void TFormSlownikDrzew::Nowykatalogdanych1Click()
{
    if (!ZapytajOZapis())
        return;
    const QString plik =
        ChooseFile(true, tr("Plik z danymi programu Ormadel"), kSaveFilter, Foldery().MyDocuments, false);
    if (plik.isEmpty())
        return;
    // Choosing an existing file does not empty it; it is opened as it is. A new one is first
    // written to disk and then opened the same way, so both cases end in OtworzPlikDanych.
    if (QFileInfo::exists(plik)) {
        orma::showMessage(tr("Plik [%1] istnieje. Zostanie otwarty!").arg(plik));
    } else if (!UtworzPustyPlikDanych(plik)) {
        orma::showError(GetTekst(7) + plik);
        return;
    }
    OtworzPlikDanych(plik, 0, true);
}

void TFormSlownikDrzew::Zapisz1Click()
{
    if (WersjaPrzegladarki())
        return;
    // Data without a file yet goes through the save-as command, which sets the path itself.
    if (gDataFilePath.isEmpty()) {
        Zapiszjako1Click();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The copy is taken from the file on disk, so it must come before the save, while the file
    // still holds the previous state. A copy that fails does not stop the save.
    if (KopiaPrzedZapisem)
        Twrzkopizapasowpliku1Click(false);
    const orma::shell::WynikPlikuDanych wynik =
        orma::shell::ZapiszPlikDanych(ProgramDatabase(), DataModule(), gDataFilePath);
    // Restored before an error is shown, and exactly once for the cursor set above, since Qt keeps
    // these cursors on a stack.
    QApplication::restoreOverrideCursor();
    if (!wynik.ok())
        orma::showError(wynik.komunikat);
    UstawTytulOkna();
}

void TFormSlownikDrzew::Zapiszjako1Click()
{
    if (WersjaPrzegladarki())
        return;
    const QString plik =
        ChooseFile(true, tr("Plik z danymi programu Ormadel"), kSaveFilter, Foldery().MyDocuments, true);
    if (plik.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const orma::shell::WynikPlikuDanych wynik = orma::shell::ZapiszPlikDanych(ProgramDatabase(), DataModule(), plik);
    QApplication::restoreOverrideCursor();
    if (!wynik.ok())
        orma::showError(wynik.komunikat);
    // A failed write leaves the open file the current one.
    if (wynik.ok()) {
        // Only now does the new path become the current one; the call below also stores it as the
        // file for the next start.
        gDataFilePath = QFileInfo(plik).absoluteFilePath();
        OdswiezOstatnioUzywane(gDataFilePath, false);
    }
    UstawTytulOkna();
}

void TFormSlownikDrzew::Twrzkopizapasowpliku1Click(bool menuCommand)
{
    if (WersjaPrzegladarki())
        return;
    // Tested twice, because the settings dialog opened in between may have given a folder.
    auto folderOk = [] { return !BackupFolder.isEmpty() && QFileInfo(BackupFolder).isDir(); };
    if (!folderOk()) {
        orma::showMessage(GetTekst(menuCommand ? 260 : 263));
        if (m_settingsDialog)
            m_settingsDialog();
        if (!folderOk())
            return;
    }
    if (gDataFilePath.isEmpty() || !QFileInfo::exists(gDataFilePath))
        return;
    // The copy takes the file from the disk, without changes not yet saved. In the menu command
    // this case gets a message of its own, and the copy is still made.
    if (menuCommand && ProgramDatabase().IsModified())
        orma::showMessage(GetTekst(261));
    // The time goes down to the minute, so two copies made within one minute get the same name.
    // completeBaseName cuts only the last extension: for "a.b.kv" the name begins with "a.b",
    // followed by the time and ".kv".
    const QString kopia = IncludeTrailingSlash(NormalizePath(BackupFolder)) +
                          QFileInfo(gDataFilePath).completeBaseName() + QLatin1Char(' ') +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh-mm")) +
                          QStringLiteral(".kv");
    QFile src(gDataFilePath);
    FileWriteFailure niezapisana;
    QString powod;
    if (src.open(QIODevice::ReadOnly)) {
        QString blad;
        if (!WriteFileAtomically(kopia, src.readAll(), &blad, &niezapisana))
            powod = datafile::PowodBleduZapisu(niezapisana, blad);
    } else {
        powod = GetTekst(23) + QDir::toNativeSeparators(gDataFilePath) + QLatin1Char('!');
    }
    // The command says what became of the copy; the step before a save stays
    // silent and the save goes on.
    if (!menuCommand)
        return;
    if (!powod.isEmpty()) {
        orma::showError(GetTekstFormat1(datafile::texts::NieUtworzonoKopii, QDir::toNativeSeparators(kopia)) +
                        QStringLiteral("\n\n") + powod);
        return;
    }
    orma::showMessage(GetTekst(262));
    // The write did not fail in this case, so the confirmation stands and the note only follows
    // it.
    if (niezapisana.writtenNotDurable())
        orma::showMessage(datafile::UwagaZapisuNietrwalego(niezapisana));
}

void TFormSlownikDrzew::OdswiezOstatnioUzywane(const QString& plik, bool usunBrakujace)
{
    if (WersjaPrzegladarki() || gTrybPrzypomnien)
        return;
    IniFile ini(Foldery().SettingsFile);
    // This is the entry from which WybierzPlikStartowy takes the file to load. An empty plik, as
    // in the removal of missing files, leaves it as it was.
    if (!plik.isEmpty())
        ini.WriteString(QStringLiteral("Dane"), QStringLiteral("Baza"), plik);

    m_ostatniePliki.clear();
    auto contains = [this](const QString& p) {
        for (const QString& e : m_ostatniePliki)
            if (e.compare(p, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    // The file just used goes to the front and the stored ones follow without repeats, letter case
    // ignored. With A, B, C stored and b opened, the list becomes b, A, C.
    if (!plik.isEmpty())
        m_ostatniePliki << plik;
    const int liczba = ini.ReadInteger(QStringLiteral("UzytePliki"), QStringLiteral("Liczba"), 0);
    for (int i = 1; i <= liczba; ++i) {
        const QString p = ini.ReadString(QStringLiteral("UzytePliki"), QStringLiteral("Plik_%1").arg(i), QString());
        // An entry skipped here is also gone from the settings, as the list is written back below.
        // Missing files are kept and shown disabled unless usunBrakujace is set.
        if (p.isEmpty() || contains(p) || (usunBrakujace && !QFileInfo::exists(p)))
            continue;
        m_ostatniePliki << p;
    }
    while (m_ostatniePliki.size() > MaxOstatnich)
        m_ostatniePliki.removeLast();

    // clear() deletes the actions that the menu owns, so a pointer to one of its entries must not
    // be used after this.
    m_menuOstatnie->clear();
    bool brakujacy = false;
    for (const QString& p : m_ostatniePliki) {
        QAction* a = m_menuOstatnie->addAction(p);
        const bool exists = QFileInfo::exists(p);
        a->setEnabled(exists);
        brakujacy = brakujacy || !exists;
    }
    m_menuOstatnie->addSeparator();
    QAction* usun = m_menuOstatnie->addAction(GetTekst(770));
    usun->setData(TagUsunBrakujace);
    usun->setEnabled(brakujacy);
    QAction* wyczysc = m_menuOstatnie->addAction(GetTekst(551));
    wyczysc->setData(TagWyczysc);
    wyczysc->setEnabled(!m_ostatniePliki.isEmpty());

    // Numbering starts again at 1, and Liczba tells how many entries to read. Plik_ entries above
    // that number may remain in the settings, but the loops that load the list stop before them.
    ini.WriteInteger(QStringLiteral("UzytePliki"), QStringLiteral("Liczba"), int(m_ostatniePliki.size()));
    for (int i = 0; i < m_ostatniePliki.size(); ++i)
        ini.WriteString(QStringLiteral("UzytePliki"), QStringLiteral("Plik_%1").arg(i + 1), m_ostatniePliki[i]);
    ini.UpdateFile();
}

void TFormSlownikDrzew::ZmianastaryKatalog(QAction* item)
{
    if (!item)
        return;
    const int tag = item->data().isValid() ? item->data().toInt() : 0;
    if (tag == TagWyczysc) {
        IniFile ini(Foldery().SettingsFile);
        // Setting the count to 0 is enough, since the loops that load the list go by it. The file
        // for the next start is kept apart, under Dane/Baza, and is not touched.
        ini.WriteInteger(QStringLiteral("UzytePliki"), QStringLiteral("Liczba"), 0);
        ini.UpdateFile();
        m_ostatniePliki.clear();
        m_menuOstatnie->clear();
        return;
    }
    if (tag == TagUsunBrakujace) {
        OdswiezOstatnioUzywane(QString(), true);
        return;
    }
    // Copied before the question about saving: saving data that has no file yet ends in a rebuilt
    // menu, which deletes item.
    const QString plik = item->text();
    if (!ZapytajOZapis())
        return;
    UstawTytulOkna();
    if (QFileInfo::exists(plik))
        OtworzPlikDanych(plik, 0, true);
    else
        orma::showMessage(GetTekst(9) + plik + QStringLiteral("]"));
}

// ---- start ---------------------------------------------------------------------

void TFormSlownikDrzew::FormActivate()
{
    // The rest runs once; later activations of the window change nothing.
    if (!m_pierwszaAktywacja)
        return;
    const auto mods = QGuiApplication::queryKeyboardModifiers();
    // Holding Ctrl and Shift at the start, or running the viewer, turns Pulpit off: PulpitShow
    // becomes 2 and a start on tab 0 is moved to tab 1.
    if (((mods & Qt::ControlModifier) && (mods & Qt::ShiftModifier)) || WersjaPrzegladarki()) {
        PulpitShow = 2;
        if (m_aktywnyModul == 0)
            m_aktywnyModul = 1;
    }
    if (PulpitShow == 1)
        m_aktywnyModul = 0;
    // Started in the reminder run too, as the timer is what leads to StartProgramu.
    m_timerActivate->start();
    if (!gTrybPrzypomnien) {
        m_pageControl->setTabVisible(0, PulpitShow != 2);
        int idx = m_aktywnyModul;
        if (PulpitShow == 2 && idx == 0)
            idx = 1;
        if (idx >= 0 && idx < m_pageControl->count())
            m_pageControl->setCurrentIndex(idx);
        // Pulpit is shown while the data is still to come, and m_aktywnyModul keeps the wanted
        // tab. With 3 stored and PulpitShow 0, tab 3 is chosen, then tab 0, and TimerActivateTimer
        // goes back to 3 after the start.
        if (PulpitShow != 2) {
            m_pageControl->setCurrentIndex(0);
            GenerujPulpit(2, false, false);
        }
    }
    m_pierwszaAktywacja = false;
}

void TFormSlownikDrzew::TimerActivateTimer()
{
    m_timerActivate->stop();
    if (m_startWykonany)
        return;
    // Set before StartProgramu, whose dialogs run event loops of their own, so that a second call
    // during them returns at once.
    m_startWykonany = true;
    StartProgramu();
    // Zakoncz was called during the start: the program is on its way out and there may be no data
    // to show.
    if (m_konczenie)
        return;
    ProgramDatabase().SetPulpitDirty(true);
    // The stored index is used only if such a tab exists and is visible, since Pulpit may have
    // been hidden by FormActivate.
    if (m_aktywnyModul >= 0 && m_aktywnyModul < m_pageControl->count() && m_pageControl->isTabVisible(m_aktywnyModul))
        m_pageControl->setCurrentIndex(m_aktywnyModul);
    GenerujPulpit(0, true, true);
}

void TFormSlownikDrzew::Zakoncz()
{
    // The flag is needed because exit() only asks the event loop to end: control comes back to
    // StartProgramu and then to TimerActivateTimer, which must stop there.
    m_konczenie = true;
    if (m_terminate)
        m_terminate();
    else
        QCoreApplication::exit(0);
}

void TFormSlownikDrzew::WczytajOstatnieZUstawien()
{
    // Fills the menu with the stored paths only, without testing the files or adding the two
    // commands at the foot, and writes nothing back. OdswiezOstatnioUzywane builds the full menu
    // when a file is registered.
    m_menuOstatnie->clear();
    m_ostatniePliki.clear();
    const IniFile ini(Foldery().SettingsFile);
    const int liczba = qMin(ini.ReadInteger(QStringLiteral("UzytePliki"), QStringLiteral("Liczba"), 0), MaxOstatnich);
    for (int i = 1; i <= liczba; ++i) {
        const QString p = ini.ReadString(QStringLiteral("UzytePliki"), QStringLiteral("Plik_%1").arg(i), QString());
        if (p.isEmpty())
            continue;
        m_menuOstatnie->addAction(p);
        m_ostatniePliki << p;
    }
}

void TFormSlownikDrzew::WybierzPlikStartowy(QString& plik)
{
    const ProgramFolders& f = Foldery();
    if (WersjaPrzegladarki()) {
        plik = f.ProgramFolder + QStringLiteral("dane/dane.xml");
        return;
    }
    WczytajOstatnieZUstawien();
    {
        const IniFile ini(f.SettingsFile);
        // With a file argument the stored path is not read at all. An argument that is not an
        // existing .kv or .kv8 file gives a message and leaves plik empty, so StartProgramu goes
        // on to the start choice. The portable edition ignores arguments.
        if (m_options.arguments.isEmpty() || gTrybPrzypomnien || gWersjaMobilna) {
            plik = NormalizePath(ini.ReadString(QStringLiteral("Dane"), QStringLiteral("Baza"), QString()));
        } else {
            const QString arg = m_options.arguments.first();
            const QString ext = QFileInfo(arg).suffix().toUpper();
            if ((ext == QLatin1String("KV8") || ext == QLatin1String("KV")) && QFileInfo(arg).isFile())
                plik = QFileInfo(arg).absoluteFilePath();
            else
                orma::showMessage(GetTekst(236));
        }
    }
    // The reminder opens the data only when it has something to look for;
    // the portable edition's reminder never has.
    if (gTrybPrzypomnien) {
        const orma::przypomnienia::UstawieniaMonitora& u = m_ustawienia.przypomnienie;
        // A cleared path means that no data is loaded, and StartProgramu stays silent about it in
        // this mode. It happens also when the monitor is on but all four Data switches are off.
        if (gWersjaMobilna || !u.Wlaczony || !(u.DataUR || u.DataIM || u.DataZW || u.DataZGON))
            plik.clear();
        return;
    }
    if (gWersjaMobilna) {
        // The portable data file has a fixed place, whatever path the settings gave above, and it
        // is created empty when absent.
        plik = f.PortableBase + QStringLiteral("KV-DANE/genealogia.kv");
        if (!QFileInfo::exists(plik)) {
            UtworzFolder(f.PortableBase + QStringLiteral("KV-DANE/"));
            UtworzPustyPlikDanych(plik);
        }
    }
    IniFile ini(f.SettingsFile);
    ini.WriteString(QStringLiteral("Dane"), QStringLiteral("Test"), QString());
    ini.UpdateFile();
}

bool TFormSlownikDrzew::OtworzFolderPrzykladowy()
{
    ProgramFolders& f = Foldery();
    const QString folder = f.ExampleFolder();
    const QString plik = folder + QStringLiteral("dane.kv");
    // The folder settings are changed only when the example file does not exist yet. Choosing the
    // example again later just opens it and leaves folders and backup settings as they are.
    if (!QFileInfo::exists(plik)) {
        UtworzFolder(folder);
        f.MultimediaFolder = folder + QStringLiteral("multimedia/");
        f.BackupFolder = folder + QStringLiteral("archiwum/");
        f.WorkFolder = folder + QStringLiteral("inne/");
        PictureFolder = f.MultimediaFolder;
        BackupFolder = f.BackupFolder;
        KopiaPrzedZapisem = true;
        UtworzFolder(f.MultimediaFolder);
        UtworzFolder(f.BackupFolder);
        UtworzFolder(f.WorkFolder);
        // The work folder has just moved, so its subfolders have to be made again in the new
        // place.
        UtworzPodfoldery(f.WorkFolder);
        PictureType = 2;
        UtworzPustyPlikDanych(plik);
    }
    return OtworzPlikDanych(plik, 0, true);
}

// Shows the start-choice dialog until a data file is open; false when the
// user ends the program.
bool TFormSlownikDrzew::PokazWyborStartowy()
{
    // The dialog made once at start; a window of its own when there is none.
    std::unique_ptr<TSelectFunkcja> own;
    // own frees a dialog made here on every way out; the shared SelectFunkcja is left alone.
    if (!SelectFunkcja)
        own = std::make_unique<TSelectFunkcja>(this);
    TSelectFunkcja& dialog = own ? *own : *SelectFunkcja;
    // Each round shows the dialog again until gDataFilePath names an existing file. A cancelled
    // file dialog or a failed opening therefore leads back to the choice instead of ending the
    // start.
    while (gDataFilePath.isEmpty() || !QFileInfo::exists(gDataFilePath)) {
        bool first = true;
        for (const QString& p : m_ostatniePliki) {
            // The flag marks the first file of a round: for A and B the calls are (true, A) and
            // (false, B). Without files a single call with true and an empty path takes their
            // place.
            dialog.DodajPlik(first, p);
            first = false;
        }
        if (first)
            dialog.DodajPlik(true, QString());
        const int result = orma::execModal(dialog);
        // Giving up here makes StartProgramu end the program, as there is nothing to work on.
        if (dialog.Anulowano || result != QDialog::Accepted || dialog.Wybor == -1)
            return false;
        switch (dialog.Wybor) {
        case 1:
            Nowykatalogdanych1Click();
            break;
        case 2:
            OtworzPlikXML();
            break;
        case 3:
            OtworzPlikDanych(dialog.WybranyPlik, 0, true);
            break;
        case 4:
            OtworzFolderPrzykladowy();
            break;
        default:
            break;
        }
        // While nothing is open the recent files are read again, so that the next round offers
        // what the settings hold now.
        if (gDataFilePath.isEmpty())
            WczytajOstatnieZUstawien();
    }
    return true;
}

void TFormSlownikDrzew::StartProgramu()
{
    const ProgramFolders& f = Foldery();
    if (QFileInfo::exists(f.ProgramFileDelete))
        QFile::remove(f.ProgramFileDelete);

    QString plik;
    WybierzPlikStartowy(plik);

    const bool exists = FileExists(plik);
    const bool opened = exists && OtworzPlikDanych(plik, 1, true);
    if (!opened && !gTrybPrzypomnien) {
        // An empty path means that no file was to be opened, so there is nothing to report before
        // the choice is shown.
        if (!plik.isEmpty())
            orma::showMessage(GetTekst(7) + QStringLiteral(" : [") + plik + QStringLiteral("]"));
        // The viewer has only its own data, and in the portable edition a file that is there but
        // cannot be opened ends the run. A portable file that is still missing leads to the choice
        // dialog instead.
        if (WersjaPrzegladarki() || (gWersjaMobilna && exists)) {
            Zakoncz();
            return;
        }
        if (!PokazWyborStartowy()) {
            Zakoncz();
            return;
        }
    }
    m_pageControl->setVisible(true);
    if (!gTrybPrzypomnien) {
        OdswiezNarzedzia();
        showMaximized();
        if (Aktualizacja)
            Aktualizujprogram1Click(false);
    }
    m_pierwszaAktywacja = false;
    SettleAutostart();
    if (!gTrybPrzypomnien && gZapamietajPolozenieOkien)
        gPolozenieOkien.RestoreAll(QApplication::topLevelWidgets(), this);
    if (!gTrybPrzypomnien)
        PokazInformacjeOWersji();
    QFile::remove(f.WorkFolder + QStringLiteral("Temp/crop_tempfile.jpg"));
    // The viewer edition opens on its own start page and person, never on
    // the start screen of the full editions.
    if (WersjaPrzegladarki()) {
        if (m_services.viewerStartWindow)
            m_services.viewerStartWindow(f.ProgramFolder + QStringLiteral("strona_start.rvf"));
        // Here -1 stands for no person. The dynamic data is computed before the lists are
        // refreshed, so that the refresh can show the results.
        if (UstawieniaGlobalne::gKVVIewFormularzIdOsoba != -1 && m_services.viewerFamilyForm) {
            m_services.viewerFamilyForm(UstawieniaGlobalne::gKVVIewFormularzIdOsoba);
            ComputeDaneDynamiczne(ProgramDatabase(), true, 1);
            Odwie1Click(false);
        }
        return;
    }
    if (UstawieniaGlobalne::Autostart == 1 && !gTrybPrzypomnien && m_services.familyFormAtStart)
        m_services.familyFormAtStart();
}

// ---- closing -------------------------------------------------------------------

void TFormSlownikDrzew::closeEvent(QCloseEvent* event)
{
    // This way out asks nothing, and it also skips storing the settings and window positions.
    if (m_zamknijBezPytan) {
        // A start still waiting would open the last file and show the
        // window again after it closed.
        m_timerActivate->stop();
        event->accept();
        return;
    }
    orma::Button answer = orma::Button::Yes;
    if (!WersjaPrzegladarki() && ProgramDatabase().IsModified()) {
        // A no here only declines the saving. After it, as after a successful save, comes the
        // second question, whether to close, and only Yes there lets the window go.
        if (orma::askTakNie(GetTekst(47))) {
            Zapisz1Click();
            // A save that failed or was cancelled must not let the changes
            // go unnoticed: warn, and the window stays open.
            if (ProgramDatabase().IsModified()) {
                orma::showError(tr("Dane nie zostały zapisane. Program nie zostanie zamknięty."));
                event->ignore();
                return;
            }
        }
        answer = orma::askYesNoCancel(GetTekst(50), GetTekst(49), orma::Button::Yes);
    }
    if (answer != orma::Button::Yes) {
        event->ignore();
        return;
    }
    // This method stores no settings before this point, so a refused close skips all the steps
    // below.
    StoreListSettings();
    ZapiszUstawienia();
    // Taken while the windows are still in their places, before the event is accepted.
    if (gZapamietajPolozenieOkien)
        gPolozenieOkien.SaveAll(QApplication::topLevelWidgets(), this);
    if (m_services.desktopBanners)
        m_services.desktopBanners();
    // Matters when the window is closed before the timer has run out, as the start would otherwise
    // still happen.
    m_timerActivate->stop();
    event->accept();
}

// ---- the user's tools --------------------------------------------------------------

void TFormSlownikDrzew::OdswiezNarzedzia()
{
    // The configurator is made once at start; its list is the run's working copy.
    auto* narzedzia = findChild<TFormKonfiguratorNarzedzi*>();
    QAction* menu = Akcja(QStringLiteral("Twoje narzędzia"));
    // The configurator must have this window among its parents, or findChild does not see it. In
    // that case the menu stays disabled, as its row in kMenu declares it.
    if (!narzedzia || !menu || !menu->menu())
        return;
    narzedzia->BuildMenu(menu->menu());
    menu->setEnabled(true);
}

void TFormSlownikDrzew::Konfigurujnarzedzia1Click()
{
    auto* narzedzia = findChild<TFormKonfiguratorNarzedzi*>();
    if (!narzedzia)
        return;
    orma::execModal(*narzedzia);
    // The dialog changes only its own rows, and the menu entries hold positions in them, so the
    // menu is built again after each closing, whether or not something was changed.
    OdswiezNarzedzia();
}

// ---- GEDCOM exchange -------------------------------------------------------------

void TFormSlownikDrzew::Import1Click()
{
    TFormGedcomImport& okno = *m_formGedcomImport;
    // The window is reused, so the outcome of the last run must be cleared: a true left in
    // Zaimportowano would refresh the lists after a cancelled import.
    okno.Baza = &ProgramDatabase();
    okno.Zaimportowano = false;
    okno.ResetOnActivate = true;
    orma::execModal(okno);
    // The window brought the database up to date after its import
    // (AfterDataLoaded); the lists show the new records and the caption follows.
    if (okno.Zaimportowano)
        PoImporcie();
}

void TFormSlownikDrzew::PoImporcie()
{
    // The imported records name their places by text: the place list is made
    // from them now, so the tab's count is right before the tab is opened.
    ProgramDatabase().RebuildMiejscaIfStale();
    OdswiezWszystkieListy();
    UstawTytulOkna();
}

void TFormSlownikDrzew::Export1Click()
{
    TFormGedcomEksport& okno = *m_formGedcomEksport;
    okno.Baza = &ProgramDatabase();
    okno.IdWidoku = -1;
    // Calling show() on a visible window does nothing, so an export window left open is prepared
    // explicitly; raise and activateWindow then bring it to the front.
    if (okno.isVisible())
        okno.PrzygotujOkno();
    okno.show();
    okno.raise();
    okno.activateWindow();
}

// ---- the date calculator -----------------------------------------------------------

void TFormSlownikDrzew::PokazKalkulatorDat(QWidget* from)
{
    // Only a visible calculator is replaced; a hidden one is shown again with the parent it was
    // made with.
    if (FormKalendarz && FormKalendarz->isVisible()) {
        // The key may have come from inside the old window: free it once the
        // event is done with it. The fresh one takes its place.
        TFormKalendarz* stary = FormKalendarz;
        // Cleared before the new window is made, because the test below creates one only when the
        // pointer is null.
        FormKalendarz = nullptr;
        stary->hide();
        stary->deleteLater();
    }
    if (!FormKalendarz) {
        // Over a modal window the calculator belongs to it, or it could not be used.
        QWidget* wlasciciel = QApplication::activeModalWidget();
        FormKalendarz = new TFormKalendarz(wlasciciel ? wlasciciel : this);
    }
    // Without a window to name as the caller, the main window takes that part.
    FormKalendarz->setCaller(from ? from : this);
    FormKalendarz->show();
    FormKalendarz->raise();
    FormKalendarz->activateWindow();
}
