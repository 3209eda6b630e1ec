#pragma once

#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <functional>

#include "foundation/ui/ProgramWindow.h"

class QAction;
class QMenu;
class QTabWidget;
class QTimer;
class QWidget;
class KVBaza;
class TFormGedcomEksport;
class TFormGedcomImport;

// What the main window takes from the process at start. Empty values come from
// the running program; tests hand their own so every edition can start.
struct ShellStartOptions {
    QString programPath;     // full path of the program file as started
    QString editionName;     // RUDEZIRO, KVVIEW or any other name
    QStringList arguments;   // command-line arguments after the program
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

    explicit TFormSlownikDrzew(QWidget* parent = nullptr, StartOptions options = {});
    ~TFormSlownikDrzew() override;

    // ---- edition and folders ------------------------------------------------
    void UstawFoldery();
    static void UtworzPodfoldery(const QString& folder);
    void UsunTymczasoweStronyOsob();
    bool Przenosna() const;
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
    // Shows the export window (not modally) for all data.
    void Export1Click();
    TFormGedcomImport* GedcomImportWindow() const { return m_formGedcomImport; }
    TFormGedcomEksport* GedcomEksportWindow() const { return m_formGedcomEksport; }

    // ---- the date calculator ------------------------------------------------------
    // F7 in any window of the program (`from`): shows the date calculator
    // without blocking, centred over that window; a visible one is closed and
    // freed and a fresh one shown instead.
    void PokazKalkulatorDat(QWidget* from = nullptr);

    // ---- settings -------------------------------------------------------------
    void WczytajUstawienia();
    void ZapiszUstawienia();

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

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void BuildTabs();
    void ApplyEditionToMenus();
    void WybierzPlikStartowy(QString& plik);
    bool PokazWyborStartowy();
    bool OtworzFolderPrzykladowy();
    void Zakoncz();
    QString ChooseFile(bool save, const QString& title, const QString& filter, const QString& folder,
                       bool overwritePrompt);
    void WczytajOstatnieZUstawien();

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
    bool m_startWykonany = false;
    // Selected record id per list (-1 none).
    int m_idOsoby = -1, m_idZdjecia = -1, m_idWidoku = -1, m_idZwiazku = -1, m_idZG = -1, m_idZrodla = -1,
        m_idMonografii = -1, m_idKG = -1, m_idMiejsca = -1;
    TFormGedcomImport* m_formGedcomImport = nullptr;
    TFormGedcomEksport* m_formGedcomEksport = nullptr;
    FileChooser m_fileChooser;
    std::function<void()> m_settingsDialog;
    std::function<void()> m_terminate;
};

// The program's main window once created (set by its constructor).
extern TFormSlownikDrzew* FormSlownikDrzew;
