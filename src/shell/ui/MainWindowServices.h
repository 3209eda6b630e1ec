#pragma once

#include <QList>
#include <QString>
#include <functional>

class QPoint;
class QUrl;
class QWidget;
class PreviewBrowser;
class TWidokChart;
class UpdateCheck;

// The tree views, person trees and the family form; the commands' library
// takes these over at start. Unset, they do nothing.
struct PoleceniaDrzew
{
    std::function<void(int idWidoku)> otworzWidok;
    std::function<void()> edytujWidok;
    // przycisk: 0 the persons tab's "Drzewo", 1 the husband's, 2 the wife's.
    std::function<void(int przycisk)> pokazDrzewo;
    std::function<void(const QPoint& pozycja, int idOsoby)> utworzDrzewoOsoby;
    std::function<void(int tag)> drzewoOsoby;
    std::function<bool()> otworzFormularzRodzinny;
};

// What the main window reaches in the libraries above the shell: their
// windows, reports and commands. `main` makes one and each library's wiring
// fills its share; the window takes it complete when it is made and keeps it
// unchanged. A service whose target is made after the window (the commands,
// the editors' windows) leads to it when it runs. The window's commands whose
// service is unset stay disabled or do nothing, so a test fills only what it
// fakes.
struct MainWindowServices
{
    // ---- the program itself -------------------------------------------------
    // Starts the program anew after its window closed.
    std::function<void(const QString& program)> restartProgram;
    // Adjusts every update check before it runs (trusted authorities and
    // addresses of a test server).
    std::function<void(UpdateCheck&)> updateCheckSetup;
    // Whether the maker's page about the version has something to show
    // (fetched once when unset); read when the window is made.
    std::function<bool(const QUrl&)> updatePageAvailable;
    // The multimedia items taken off their owners' lists in a window not yet
    // settled: the database deletes them once the owner takes its list, and
    // the tab's count leaves them out until then (none when unset).
    std::function<int()> mediaTakenOff;
    // Web and mail addresses of the panes (the system's browser when unset).
    std::function<void(const QUrl& address)> openExternal;
    // Makes the panes' browser (the embedded web engine when unset; a plain
    // recorder on the offscreen platform).
    std::function<PreviewBrowser*(QWidget* parent)> previewBrowserFactory;

    // ---- the record editors and viewers --------------------------------------
    // The person and union editors are modal.
    std::function<void(int id)> personEditor;
    std::function<void(int id)> unionEditor;
    std::function<void(int id)> placeEditor;
    // The Grave cards tab's "&Dodaj  (Ins)" (the new card's id, -1 when none
    // was added) and "&Edytuj" (the row among the visible cards, the list's
    // callback after a move; true when saved).
    std::function<int(QWidget* parent)> graveCardAdd;
    std::function<bool(QWidget* parent, int id, int row, const std::function<void(int, int)>& notify)> graveCardEdit;
    std::function<void(int multimediaId)> multimediaViewer;
    // F8 on the group-photo tab: the selected photo shown large.
    std::function<void()> groupPhotoViewer;
    // The picture viewer on a file; false when it cannot show it.
    std::function<bool(const QString& file)> pictureViewer;
    // The symbol picker for the focused control (F8 and "Tablica znaków
    // UNICODE ..."); read when the window is made.
    std::function<void(QWidget* focused)> symbolPicker;
    // The main window's task list and file properties; read when the window
    // is made.
    std::function<void(QWidget* parent)> taskList;
    std::function<void(QWidget* parent)> fileProperties;

    // ---- the desktop page and the anniversary calendar -------------------------
    // The desktop page: kind 0 the full page, 1 the empty panel, 2 the start
    // page; animA and animB animate the statistics bars.
    std::function<void(int rodzaj, bool animA, bool animB)> desktopPage;
    // The calendar tab filled again; Escape asks a running fill to stop.
    std::function<void()> calendarRefresh;
    std::function<void()> calendarStop;
    // The start page's banners made from the open data, when the window closes.
    std::function<void()> desktopBanners;

    // ---- the reports (read when the window is made) ----------------------------
    // "Sposób i zakres wyświetlania danych" modally over the main window.
    std::function<void(QWidget* parent)> displayScopeDialog;
    // The detailed report of persons (profile 1) or unions (2) over the
    // listed ids (scope 0) or over all of them (scope -1), titled by the
    // launching button's caption.
    std::function<void(QWidget* parent, int profil, int zakres, const QList<int>& ids, const QString& tytul)>
        detailedReport;
    // The summary reports of the persons and unions tabs ("Zestawienie
    // ilościowe ...", "Rocznice ...", "Lista związków ...") and the places
    // list of the places tab (its argument the kind shown in the tab).
    std::function<void(QWidget* parent)> summaryReport;
    std::function<void(QWidget* parent)> anniversariesReport;
    std::function<void(QWidget* parent)> unionListReport;
    std::function<void(QWidget* parent, int kindFilter)> placesListReport;
    // The relationship calculator with a first person (-1 keeps the persons
    // chosen before) and whether the second person is cleared.
    std::function<void(int idOsoby, bool clearBoth)> kinshipCalculator;
    // The report hub: the loop of the grave-card list (8), the data
    // verification (4) and the duplicate search (6) with the selected grave
    // card (-1 none); the family history report; the vCard (5) and Graphviz
    // (50) exports.
    std::function<void(QWidget* parent, int tryb, int currentCard)> reportHubLoop;
    std::function<void(QWidget* parent)> familyHistoryReport;
    std::function<void(QWidget* parent, int tryb)> contactExport;
    // The import from another data file; the main window's lists are
    // refreshed through the second argument when something was imported.
    std::function<void(QWidget* parent, const std::function<void()>& refresh)> kvImport;
    // The genealogical sheets with the selected person and union (-1 none)
    // and whether the persons tab launched them.
    std::function<void(QWidget* parent, int idOsoby, int idZwiazku, bool zakladkaOsob)> genealogicalSheets;
    // "Lista osób ..." (mode 0) and "Kafelki ..." (mode 10); the kinship (1,
    // with the person), godparents (2) and comments (3) form; "Dostosuj
    // kolumny" of a list, true when the list's applied set changed.
    std::function<void(QWidget* parent, int tryb)> personListReport;
    std::function<void(QWidget* parent, int idOsoby, int tryb)> kinshipReport;
    std::function<bool(QWidget* parent, int lista, const QString& zestaw, const QString& nazwaListy)> columnSetEditor;

    // ---- the commands' library ---------------------------------------------------
    // The filter editor for a kind ("Filtruj", "Dostosuj filtry..."), and a
    // preset of the kind's drop-down applied.
    std::function<void(int rodzaj)> filterEditor;
    std::function<void(int rodzaj, const QString& sekcja)> filterPreset;
    // The places map page written to the file for the kind filter and the
    // panel's size; true when written.
    std::function<bool(const QString& plik, int typMiejsc, int szerokosc, int wysokosc)> placesMapPage;
    // The Add (Ins) and Delete (Del) commands of a list's tab, by list
    // number. False: nothing was done.
    std::function<bool(int lista)> polecenieDodaj;
    std::function<bool(int lista)> polecenieUsun;
    // The list popup's items hand over here by their captions: item, list
    // number, the item's record id; whether a command takes the item of
    // that name (items nobody takes stay disabled).
    std::function<void(const QString& item, int lista, int id)> polecenieListy;
    std::function<bool(const QString& item)> polecenieListyDostepne;
    // The command of one category of the list popup's "Dodaj do kategorii"
    // (list number, category).
    std::function<void(int lista, const QString& kategoria)> dodajDoKategorii;
    PoleceniaDrzew polecenieDrzew;

    // ---- the tree window and the family form -------------------------------------
    // Shows a built view in the tree window modally; unset, the tree
    // commands stay disabled.
    std::function<void(TWidokChart& widok, QWidget* parent)> pokazWidokDrzewa;
    // The family form's history is of the file it was made on: emptied after
    // another data file was opened. The family form as the start screen,
    // shown at the deferred start when [Ogolne] Autostart is 1.
    std::function<void()> familyFormClearHistory;
    std::function<void()> familyFormAtStart;
    // The viewer edition's start: its start window on the package's start
    // page (true when the page could be read and the window was shown), and
    // the family form around the person the package names.
    std::function<bool(const QString& startPage)> viewerStartWindow;
    std::function<void(int idOsoby)> viewerFamilyForm;
};
