/*
 * Drives the main window and its dialogs through their menu actions, keys and click handlers, then
 * checks what reached the global settings, the program database, the disk and the outside world.
 * Each test fills m_services first, because Start hands the window a copy of them, and then works
 * on the returned window. Message boxes and modal dialogs are answered from a script whose answers
 * are queued before the command that shows them. File choices come from m_chosen, and addresses
 * the window would open externally are gathered in m_opened. Much of the state is process-wide, so
 * set-up and tear-down, and some tests at their end, put it back.
 */
#include "../CabFixture.h"
#include "StoredListOrders.h"
#include "datafile/TDM.h"
#include "foundation/Clock.h"
#include "foundation/DateHelpers.h"
#include "foundation/DayNumber.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/KVData.h"
#include "foundation/Messages.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TMiejsce.h"
#include "model/TZdjecie.h"
#include "shell/RecordLists.h"
#include "platform/Folders.h"
#include "platform/IniFile.h"
#include "program/ProgramFolders.h"
#include "program/UpdateCheck.h"
#include "shell/ui/TFormAktualizacja.h"
#include "shell/ui/TFormSlownikDrzew.h"
#include "shell/ui/TFormUstawieniaProgramu.h"
#include "shell/ui/TOProgramie.h"

#include <QAction>
#include <QScopeGuard>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using namespace UstawieniaGlobalne;

namespace {

class ShellCommands : public ::testing::Test
{
protected:
    // Brings the process-wide state to a known start: an empty unmodified database, no open file,
    // no stored list orders and a fresh settings folder. A fatal assertion here makes the test
    // framework skip the test body.
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        ProgramDatabase().Clear();
        ProgramDatabase().SetModified(false);
        gDataFilePath.clear();
        QDir(AppDataFolder() + QStringLiteral("korvex")).removeRecursively();
        ForgetStoredListOrders();
        // The settings file exists, as after any earlier run.
        QDir().mkpath(AppDataFolder() + QStringLiteral("korvex/kv"));
        // The file holds a bare section header, so no value saved by an earlier test is read by
        // the next window. It is closed when this method returns, before a test body can call
        // Start.
        QFile ini(AppDataFolder() + QStringLiteral("korvex/kv/kv8.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Ustawienia]\n");
    }
    void TearDown() override
    {
        // The window goes first, so that none of its lists is still alive when the records they
        // show are deleted from the database.
        m_window.reset();
        ProgramDatabase().Clear();
        ProgramDatabase().SetModified(false);
        gDataFilePath.clear();
        gWersjaMobilna = false;
        gStanProgramu = 0;
        // The clock is shared by the whole process. A time fixed by one test would otherwise still
        // hold in the next.
        Clock::UseSystemClock();
        ForgetStoredListOrders();
    }

    // Builds the window as a program start would, with the given edition name, and keeps it in
    // m_window until tear-down or another call. Hooks in m_services must be set before this call,
    // since later changes to that member do not reach the window.
    TFormSlownikDrzew& Start(const QString& edition = QStringLiteral("ORMADESK"))
    {
        ShellStartOptions o;
        // For the default edition this gives prog/bin/ormadesk under the temporary root. Its
        // folder is created, but no program file is put there.
        o.programPath = m_root.filePath(QStringLiteral("prog/bin/") + edition.toLower());
        QDir().mkpath(QFileInfo(o.programPath).absolutePath());
        o.editionName = edition;
        o.useArguments = true;
        // The copy leaves m_services usable for a further Start, while the copy itself is moved
        // into the window. The openExternal hook is set on the copy, so one placed in m_services
        // by a test would be replaced.
        MainWindowServices uslugi = m_services;
        uslugi.openExternal = [this](const QUrl& u) { m_opened << u; };
        m_window = std::make_unique<TFormSlownikDrzew>(std::move(uslugi), nullptr, o);
        // Stands in for the file dialog: each request takes the oldest entry of m_chosen, whatever
        // title or filter was asked for. With the queue empty it returns an empty name.
        m_window->SetFileChooser([this](bool, const QString&, const QString&, const QString&, bool) {
            return m_chosen.isEmpty() ? QString() : m_chosen.takeFirst();
        });
        // A request to end the program does nothing here, so the test process goes on.
        m_window->SetTerminate([] {});
        return *m_window;
    }

    // A data file with the given persons, written by the program itself.
    QByteArray DataFile(const QStringList& surnames)
    {
        // The persons go into a local database, so ProgramDatabase() does not receive them. Ids
        // follow the order of the names from 1: {"Kowalski", "Nowak"} gives 1 and 2.
        KVBaza b;
        int id = 1;
        for (const QString& s : surnames) {
            auto* o = new TDaneOsoby;
            o->Id = id++;
            o->Nazwisko = s;
            o->ImiePierwsze = QStringLiteral("Jan");
            b.AddOsoba(o);
        }
        const QString path = m_root.filePath(QStringLiteral("made.kv"));
        EXPECT_TRUE(DataModule().ZapiszBaze(b, path, false, false, false));
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        const QByteArray bytes = f.readAll();
        // The file is closed before it is removed, because some systems refuse to delete an open
        // one. Callers keep just the bytes and choose their own path for them.
        f.close();
        QFile::remove(path);
        return bytes;
    }

    // Creates missing parent folders, replaces a file already at that path and returns the full
    // path. The local QFile closes on return, so the bytes are on disk before the caller uses the
    // name.
    QString Write(const QString& rel, const QByteArray& bytes)
    {
        const QString path = m_root.filePath(rel);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }

    // Declared first and therefore destroyed last: the folder outlasts the window, which may still
    // use paths inside it.
    QTemporaryDir m_root;
    // The services the next Start hands the window.
    MainWindowServices m_services;
    std::unique_ptr<TFormSlownikDrzew> m_window;
    // Answers for the file chooser, taken from the front. A test adds one before it triggers a
    // command that asks for a file.
    QStringList m_chosen;
    // Addresses handed to openExternal, in order of opening. No browser is started.
    QList<QUrl> m_opened;
};

// Works on the settings dialog while it is shown modally.
orma::MessageAnswer OnDialog(std::function<void(TFormUstawieniaProgramu&)> act)
{
    orma::MessageAnswer a;
    // The action is captured by value because it runs later, when the dialog appears. The cast is
    // unchecked, so the next dialog shown must really be the settings dialog.
    a.act = [act](QDialog& d) { act(static_cast<TFormUstawieniaProgramu&>(d)); };
    return a;
}

} // namespace

// Saves through the dialog and follows the corrected values into the globals, back into the edit
// box and finally into the settings file.
TEST_F(ShellCommands, SettingsDialogStoreRulesReachTheSettingsFile)
{
    TFormSlownikDrzew& w = Start();
    // As the settings file would have held them.
    LiczbaGrupa = 5;
    // Saving with no separator selected must leave the stored one alone: "|" is expected unchanged
    // both in the global and in the file.
    SeparatorCSV = QStringLiteral("|");
    QAction* polecenie = w.Akcja(QStringLiteral("Ustawienia programu ..."));
    ASSERT_TRUE(polecenie && polecenie->isEnabled());
    // The doubled slash is deliberate. The stored folder is expected in tidy form with a closing
    // slash, so Dane//robocze becomes Dane/robocze/.
    const QString temp = m_root.filePath(QStringLiteral("Dane//robocze"));
    {
        orma::MessageScriptScope script;
        // The answer is queued before the trigger, because the modal dialog holds up this function
        // until it is closed. The expectations inside run while it is open.
        orma::MessageScript::push(OnDialog([&](TFormUstawieniaProgramu& d) {
            // Saving is disabled until something is edited. The three changes below enable it.
            EXPECT_FALSE(d.BitBtnZapisz->isEnabled());
            EXPECT_TRUE(d.CheckBoxLiczbaGrupy->isChecked());
            EXPECT_EQ(d.AdvEditLiczbaGrupy->text(), QStringLiteral("5"));
            // A stored separator that is not offered shows no choice.
            EXPECT_EQ(d.AdvComboBoxSeperator->currentIndex(), -1);
            d.AdvComboBoxRozdzielczoscZdjecia->setEditText(QStringLiteral("900"));
            d.AdvDirectoryEditPlikiDG->setText(temp);
            d.CheckBoxAutoSave->setChecked(true);
            EXPECT_TRUE(d.BitBtnZapisz->isEnabled());
            d.BitBtnZapisz->click();
        }));
        polecenie->trigger();
        // Script failures are read while the scope is still alive.
        EXPECT_TRUE(orma::MessageScript::failures().isEmpty());
    }
    // Out-of-range values are corrected on saving, not refused: the group size 5 comes out as 10,
    // and the typed resolution 900 as 600.
    EXPECT_EQ(LiczbaGrupa, 10);
    EXPECT_EQ(RozdzielczoscZdjecRaporty, 600);
    EXPECT_EQ(SeparatorCSV, QStringLiteral("|"));
    EXPECT_TRUE(AutoSave);
    const QString kept = m_root.filePath(QStringLiteral("Dane/robocze/"));
    EXPECT_EQ(Foldery().WorkFolder, kept);
    // Saving the new work folder also creates its subfolders, so later code can write to them at
    // once.
    for (const char* sub : {"Temp", "Zdjecia Grupowe", "Drzewa", "Raporty"})
        EXPECT_TRUE(QFileInfo(kept + QLatin1String(sub)).isDir()) << sub;

    // The resolution's other rules, shown back in the box.
    for (const auto& c : {std::pair{"50", 100}, std::pair{"abc", 100}, std::pair{"250", 250}}) {
        const char* const typed = c.first;
        const int stored = c.second;
        orma::MessageScriptScope script;
        orma::MessageScript::push(OnDialog([&](TFormUstawieniaProgramu& d) {
            d.AdvComboBoxRozdzielczoscZdjecia->setEditText(QString::fromLatin1(typed));
            d.BitBtnZapisz->click();
            // Read after the click, in the same dialog: the box now shows the corrected number.
            // Typed "50" and "abc" both read 100, while "250" stays as it is.
            EXPECT_EQ(d.AdvComboBoxRozdzielczoscZdjecia->currentText(), QString::number(stored));
        }));
        polecenie->trigger();
        EXPECT_EQ(RozdzielczoscZdjecRaporty, stored) << typed;
    }

    w.close();
    // The file is opened after the window has closed. The resolution in it is 250, from the last
    // round of the loop above.
    const IniFile ini(Foldery().SettingsFile);
    // The fallback 0 differs from the expected 10, so a missing key fails the check instead of
    // passing by chance.
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Ustawienia"), QStringLiteral("LiczbaGrupa"), 0), 10);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Ustawienia"), QStringLiteral("RozdzielczoscZdjecRaporty"), 0), 250);
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("Ustawienia"), QStringLiteral("AutoSave"), false));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Ustawienia"), QStringLiteral("SeparatorCSV"), {}), QStringLiteral("|"));
    // These globals are not touched by TearDown, so they are put back here for the tests that
    // follow.
    AutoSave = false;
    LiczbaGrupa = 100;
    SeparatorCSV = QStringLiteral(";");
    RozdzielczoscZdjecRaporty = 100;
}

TEST_F(ShellCommands, SettingsDialogClosingQuestion)
{
    Start();
    TFormUstawieniaProgramu& d = *FormUstawieniaProgramu;
    // The form is prepared from the current settings before it is shown, and only then edited, so
    // the flipped box below counts as a change.
    d.PrzygotujFormularz();
    d.show();
    const bool before = d.CheckBoxAutoSave->isChecked();
    // Flipping the present value, instead of setting a fixed one, guarantees a real change
    // whatever the setting was.
    d.CheckBoxAutoSave->setChecked(!before);
    {
        // Cancel keeps the window and its changes.
        orma::MessageScriptScope script;
        orma::MessageScript::push(orma::Button::Cancel);
        d.reject();
        // Comparing the whole list of texts also proves that the question was asked just once.
        EXPECT_EQ(orma::MessageScript::texts(), QStringList{GetTekst(47)});
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(d.Zmieniono());
        EXPECT_EQ(d.CheckBoxAutoSave->isChecked(), !before);
    }
    {
        // No drops them.
        orma::MessageScriptScope script;
        orma::MessageScript::push(orma::Button::No);
        d.reject();
        EXPECT_FALSE(d.isVisible());
        // The global still has its old value although the box was flipped: edits stay in the form
        // until they are saved.
        EXPECT_EQ(AutoSave, before);
    }
}

// With unsaved data, the clean-up of unreferenced files must end at the warning, even when the
// user answers Yes.
TEST_F(ShellCommands, UnreferencedFilesStopAtTheUnsavedChangesWarning)
{
    Start();
    PictureFolder = m_root.filePath(QStringLiteral("media"));
    // No record in the empty database refers to this picture, so it is a candidate for removal.
    // Its survival shows that the command stopped early.
    const QString lonely = Write(QStringLiteral("media/lonely.jpg"), "x");
    ProgramDatabase().SetModified(true);
    orma::MessageScriptScope script;
    orma::MessageScript::push(orma::Button::Yes);
    FormUstawieniaProgramu->ButtonUsunClick();
    EXPECT_EQ(orma::MessageScript::texts(), QStringList{GetTekst(269)});
    EXPECT_TRUE(QFile::exists(lonely));
    PictureFolder.clear();
}

TEST_F(ShellCommands, ViewerEditionOpensNoSettings)
{
    // Written before Start, into the dane folder beside the program path that Start will use for
    // this edition.
    Write(QStringLiteral("prog/bin/dane/dane.xml"), "<x/>");
    TFormSlownikDrzew& w = Start(QStringLiteral("KVVIEW"));
    ASSERT_TRUE(WersjaPrzegladarki());
    // No answer is queued, as no dialog is expected. An empty record list afterwards shows that
    // the command opened nothing.
    orma::MessageScriptScope script;
    w.Ustawieniaprogramu1Click();
    EXPECT_TRUE(orma::MessageScript::records().isEmpty());
}

// Runs the news window through its cases: dismissed version, page not available, opened from the
// Help menu, and the tick that dismisses a version. The counter shows when the page was asked for.
TEST_F(ShellCommands, NewVersionWindow)
{
    Start();
    // A version counts as dismissed when it has an entry of 1 in this section. Here that holds for
    // 5.2.0 and not for 5.3.0 or 6.0.0.
    const QString ini = Write(QStringLiteral("kv8.ini"), "[AktualizacjaInfo]\n5.2.0=1\n");
    TFormAktualizacja& okno = *FormAktualizacja;
    int zapytania = 0;
    bool odpowiada = false;
    // Replaces the check for the page, so no network is needed. The answer is read through a
    // reference, so changing odpowiada later changes what this hook returns.
    okno.pageAvailable = [&](const QUrl&) {
        ++zapytania;
        return odpowiada;
    };
    {
        // Dismissed for this version: not shown at start, the page not even asked for.
        orma::MessageScriptScope script;
        okno.PokazInformacje(ini, QStringLiteral("1"), QStringLiteral("5.2.0"));
        EXPECT_TRUE(orma::MessageScript::records().isEmpty());
        EXPECT_EQ(zapytania, 0);
    }
    {
        // Not dismissed, but the maker's page gives nothing to show: no empty window.
        orma::MessageScriptScope script;
        okno.PokazInformacje(ini, QStringLiteral("1"), QStringLiteral("5.3.0"));
        EXPECT_TRUE(orma::MessageScript::records().isEmpty());
        EXPECT_EQ(zapytania, 1);
    }
    odpowiada = true;
    {
        // From the Help menu: shown, without the check box; a link of the
        // page goes to the system browser, other schemes nowhere.
        orma::MessageScriptScope script;
        orma::MessageAnswer a;
        a.act = [&](QDialog&) {
            EXPECT_FALSE(okno.CheckBoxPokaz->isVisibleTo(&okno));
            // The return value says whether the window itself may load the address. Its own page
            // gives true. The https link gives false and is passed to openExternal, and the file
            // link gives false and goes nowhere.
            EXPECT_TRUE(okno.WebBrowser1BeforeNavigate2(okno.AdresStrony()));
            EXPECT_FALSE(okno.WebBrowser1BeforeNavigate2(QUrl(QStringLiteral("https://korvex.example/x"))));
            EXPECT_FALSE(okno.WebBrowser1BeforeNavigate2(QUrl(QStringLiteral("file:///etc/passwd"))));
            okno.Button1Click();
        };
        orma::MessageScript::push(a);
        // An empty settings path marks the call from the Help menu. The version dismissed above,
        // 5.2.0, is therefore shown all the same.
        okno.PokazInformacje(QString(), QStringLiteral("1"), QStringLiteral("5.2.0"));
        EXPECT_EQ(orma::MessageScript::records().size(), 1);
        EXPECT_EQ(m_opened, (QList<QUrl>{QUrl(QStringLiteral("https://korvex.example/x"))}));
        EXPECT_EQ(zapytania, 1); // the Help menu opens the window in any case
    }
    {
        // Ticked and closed by the title bar: nothing stored; by "Zamknij": stored.
        orma::MessageScriptScope script;
        orma::MessageAnswer a;
        a.act = [&](QDialog& d) {
            EXPECT_TRUE(okno.CheckBoxPokaz->isVisibleTo(&okno));
            okno.CheckBoxPokaz->setChecked(true);
            // Rejecting stands for the title bar. The box is ticked at this moment, so the check
            // after it shows that the tick alone stores nothing.
            d.reject();
        };
        orma::MessageScript::push(a);
        okno.PokazInformacje(ini, QStringLiteral("1"), QStringLiteral("6.0.0"));
        EXPECT_FALSE(InformacjaOdrzucona(ini, QStringLiteral("6.0.0")));
        a.act = [&](QDialog&) {
            okno.CheckBoxPokaz->setChecked(true);
            okno.Button1Click();
        };
        orma::MessageScript::push(a);
        // The same version can be shown a second time because the first closing stored nothing.
        // This time the button handler writes the dismissal.
        okno.PokazInformacje(ini, QStringLiteral("1"), QStringLiteral("6.0.0"));
        EXPECT_TRUE(InformacjaOdrzucona(ini, QStringLiteral("6.0.0")));
    }
    // The hook refers to local variables of this test, so it is emptied before they go out of
    // scope.
    okno.pageAvailable = {};
}

TEST_F(ShellCommands, HelpAboutAndTheFirstUpdateCheck)
{
    // Fixed before Start, so anything the window does with the date while it is being made sees
    // the same day.
    Clock::SetFixedNow(QDateTime(QDate(2024, 5, 17), QTime(9, 0)));
    TFormSlownikDrzew& w = Start();
    w.Akcja(QStringLiteral("Pomoc"))->trigger();
    w.Akcja(QStringLiteral("Pomoc (PDF)"))->trigger();
    // A fatal check, because the next line indexes into the list.
    ASSERT_EQ(m_opened.size(), 2);
    EXPECT_EQ(m_opened[0], QUrl::fromLocalFile(Foldery().ProgramFolder + QStringLiteral("kv.pdf")));
    {
        orma::MessageScriptScope script;
        orma::MessageScript::push(orma::Button::Ok);
        w.Akcja(QStringLiteral("O programie"))->trigger();
        ASSERT_EQ(orma::MessageScript::records().size(), 1);
        EXPECT_TRUE(orma::MessageScript::records()[0].text.contains(QLatin1String(WersjaProgramu)));
    }
    // The automatic check of a first start only sets the day of the first query.
    w.Aktualizujprogram1Click(false);
    const IniFile ini(Foldery().SettingsFile);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Aktualizacja"), QStringLiteral("Sprawdz"), 0),
              int(DateToDayNumber(QDate(2024, 5, 17))) + 4);
}

// The desktop edition's Help-menu check asks no server: it opens the
// download page at once, with no message.
TEST_F(ShellCommands, TheHelpMenuUpdateCheckOpensTheDownloadPageAtOnce)
{
    // A real local server that merely counts connections. Without a given port, listen takes a
    // free one, which is then built into the addresses below.
    QTcpServer serwer;
    ASSERT_TRUE(serwer.listen(QHostAddress::LocalHost));
    int polaczenia = 0;
    QObject::connect(&serwer, &QTcpServer::newConnection, [&] {
        // One signal can stand for several waiting connections, so the loop takes them until none
        // is left.
        while (QTcpSocket* s = serwer.nextPendingConnection()) {
            ++polaczenia;
            s->close();
        }
    });
    const QString adres = QStringLiteral("https://127.0.0.1:%1/").arg(serwer.serverPort());
    // Points both addresses at the local server, so a query sent by mistake would be counted
    // there.
    m_services.updateCheckSetup = [&](UpdateCheck& c) {
        c.addresses.versionScript = adres + QStringLiteral("akt.php");
        c.addresses.downloadPage = adres + QStringLiteral("update.php");
        c.timeoutMs = 2000;
    };
    TFormSlownikDrzew& w = Start();
    orma::MessageScriptScope script;
    w.Akcja(QStringLiteral("Sprawdź, czy jest nowa wersja programu"))->trigger();
    // New connections are reported through the event loop. Without this call the zero below could
    // just mean that the signal had not been delivered yet.
    QCoreApplication::processEvents();
    EXPECT_EQ(polaczenia, 0);
    ASSERT_EQ(m_opened.size(), 1);
    // The query part is left out of the comparison, so parameters added to the address do not
    // matter here.
    EXPECT_EQ(m_opened[0].toString(QUrl::RemoveQuery), adres + QStringLiteral("update.php"));
    EXPECT_TRUE(orma::MessageScript::records().isEmpty());
}

// Checks that a key's meaning depends on the focus and on the view shown, with the add and delete
// hooks recording the list number they are given.
TEST_F(ShellCommands, KeysOfTheMainWindow)
{
    QList<int> dodane, usuniete;
    m_services.polecenieDodaj = [&](int lista) {
        dodane << lista;
        return true;
    };
    m_services.polecenieUsun = [&](int lista) {
        usuniete << lista;
        return true;
    };
    TFormSlownikDrzew& w = Start();
    for (int i = 1; i <= 3; ++i) {
        auto* o = new TDaneOsoby;
        o->Id = i;
        o->Nazwisko = QStringLiteral("Nowak");
        ProgramDatabase().AddOsoba(o);
    }
    gDataFilePath = m_root.filePath(QStringLiteral("x.kv"));
    w.OdswiezWszystkieListy();
    w.show();
    // Focus is reported for widgets of the active window, so the window is made active before
    // hasFocus is relied on.
    QApplication::setActiveWindow(&w);
    // Calls the handler directly. True means that the window used the key up, false that it is
    // left to the focused widget.
    auto press = [&](int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent e(QEvent::KeyPress, key, mods);
        return w.FormShortCut(&e);
    };

    w.Widoki1Click(1);
    QLineEdit* szukaj = w.PoleSzukaj(2);
    szukaj->setFocus();
    szukaj->setText(QStringLiteral("No"));
    // While the search field has the focus, Delete belongs to its text, so the hook must not be
    // called.
    EXPECT_FALSE(press(Qt::Key_Delete));
    EXPECT_TRUE(usuniete.isEmpty());
    // Up moves the focus to the list (the key goes on).
    EXPECT_FALSE(press(Qt::Key_Up));
    EXPECT_TRUE(w.ListaWgIndeksu(2)->hasFocus());
    EXPECT_TRUE(press(Qt::Key_Delete));
    // The same key, with the focus now on the list, reaches the hook with list number 2.
    EXPECT_EQ(usuniete, QList<int>{2});
    // F10 clears the quick search.
    EXPECT_TRUE(press(Qt::Key_F10));
    EXPECT_TRUE(szukaj->text().isEmpty());

    w.Widoki1Click(2);
    // View 2 leaves Insert unused, while view 6 passes it to the hook as list 6.
    EXPECT_FALSE(press(Qt::Key_Insert));
    EXPECT_TRUE(dodane.isEmpty());
    w.Widoki1Click(6);
    EXPECT_TRUE(press(Qt::Key_Insert));
    EXPECT_EQ(dodane, QList<int>{6});

    // The menu keys of "Karta".
    QAction* multimedia = w.Akcja(QStringLiteral("Karta/Multimedia"));
    ASSERT_TRUE(multimedia);
    EXPECT_EQ(multimedia->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_3));
    multimedia->trigger();
    EXPECT_EQ(w.PageControl()->currentWidget()->objectName(), QStringLiteral("TabSheetZdjecia"));
    EXPECT_EQ(w.Akcja(QStringLiteral("Odswież"))->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(w.Akcja(QStringLiteral("Odśwież i uwzględnij sortowanie"))->shortcut(), QKeySequence(Qt::Key_F6));
    gDataFilePath.clear();
}

// F8 has two meanings: on the multimedia list it shows the chosen item, elsewhere it opens the
// symbol picker. The second half checks that the list is refreshed when its tab is shown.
TEST_F(ShellCommands, F8OnTheMultimediaTabShowsThePictureAndTheTabTakesNewItemsWhenShown)
{
    QList<int> pokazane;
    int symbole = 0;
    m_services.symbolPicker = [&](QWidget*) { ++symbole; };
    m_services.multimediaViewer = [&](int id) { pokazane << id; };
    TFormSlownikDrzew& w = Start();
    auto* z = new TZdjecie;
    z->ID = 7;
    z->Plik = QStringLiteral("/x/a.jpg");
    ProgramDatabase().AddZdjecie(z);
    w.OdswiezWszystkieListy();
    w.show();
    QApplication::setActiveWindow(&w);
    // Sends the key through the application to the widget, so event filters and parent widgets
    // take part, unlike a direct call of the handler.
    const auto f8 = [](QWidget* cel) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier);
        QApplication::sendEvent(cel, &e);
    };
    w.Widoki1Click(3);
    // Refreshes the multimedia list around item 7, the id the viewer hook is then expected to
    // receive.
    w.OdswiezListeMultimediow(7, true);
    w.ListaWgIndeksu(1)->setFocus();
    f8(w.ListaWgIndeksu(1));
    EXPECT_EQ(pokazane, QList<int>{7});
    EXPECT_EQ(symbole, 0);
    w.Widoki1Click(1);
    w.ListaWgIndeksu(2)->setFocus();
    f8(w.ListaWgIndeksu(2));
    EXPECT_EQ(symbole, 1);

    // Items the editors added while another tab was shown come in when the
    // multimedia tab is shown again.
    auto* nowe = new TZdjecie;
    nowe->ID = 8;
    ProgramDatabase().AddZdjecie(nowe);
    // The path is set after the item has joined the database, through the setter and not the
    // field, as with an edit of an existing record.
    nowe->SetPlik(QStringLiteral("/x/b.jpg"));
    w.Widoki1Click(3);
    // Two rows, ids 7 and 8. The change flag is down again, which shows that the refresh has used
    // up the pending change.
    EXPECT_EQ(w.ModelListy(1)->rowCount(), 2);
    EXPECT_FALSE(ProgramDatabase().ZmianyMultimediow);
}

TEST_F(ShellCommands, DateFormats)
{
    TFormSlownikDrzew& w = Start();
    // Format 0 takes its pattern from the locale passed in. The number is set to 0 before both
    // calls, so they start alike and differ just in locale.
    KVData::FormatNumber = 0;
    w.ZmienformatDaty(0, QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(KVData::FormatText, QStringLiteral("MMM dd, yyyy"));
    KVData::FormatNumber = 0;
    w.ZmienformatDaty(0, QLocale(QLocale::Polish, QLocale::Poland));
    EXPECT_EQ(KVData::FormatText, QStringLiteral("dd-MM-yyyy"));
    w.findChild<QAction*>(QStringLiteral("FormatDaty9"))->trigger();
    EXPECT_EQ(KVData::FormatNumber, 9);
    // Picking a format also changes the date separator: item 9 gives a dot and item 2 a slash.
    EXPECT_EQ(DateSeparator(), QLatin1Char('.'));
    EXPECT_TRUE(w.findChild<QAction*>(QStringLiteral("FormatDaty9"))->isChecked());
    w.findChild<QAction*>(QStringLiteral("FormatDaty2"))->trigger();
    EXPECT_EQ(DateSeparator(), QLatin1Char('/'));
    // The format is shared static state, so the test leaves format 1 behind instead of its last
    // choice.
    w.ZmienformatDaty(1, QLocale::system());
}

// Restoring a copy replaces the data but keeps the name of the open file, and a bad archive
// changes nothing.
TEST_F(ShellCommands, BackupCopyFromACabinetArchive)
{
    TFormSlownikDrzew& w = Start();
    const QString current = Write(QStringLiteral("dane/rodzina.kv"), DataFile({QStringLiteral("Stary")}));
    ASSERT_TRUE(w.OtworzPlikDanych(current, 0, true));
    // The archive holds two persons and the open file one, so the count afterwards tells which
    // data is loaded.
    const QString cab =
        Write(QStringLiteral("kopie/KOPIA.CAB"), MakeCab({{"rodzina.kv", DataFile({"Kowalski", "Nowak"})}}));
    m_chosen << cab;
    {
        orma::MessageScriptScope script;
        w.Akcja(QStringLiteral("Kopia danych - plik danych KV (*kv, *.cab) ..."))->trigger();
        EXPECT_TRUE(orma::MessageScript::records().isEmpty());
    }
    EXPECT_EQ(ProgramDatabase().Osoby.Count(), 2);
    // The path still names the open file, not the archive. The data is marked modified, so saving
    // would write the restored persons to that file.
    EXPECT_EQ(gDataFilePath, QFileInfo(current).absoluteFilePath());
    EXPECT_TRUE(ProgramDatabase().IsModified());
    EXPECT_TRUE(w.windowTitle().contains(QLatin1String("rodzina.kv*")));
    // No folder from unpacking the archive is left in the work folder.
    EXPECT_TRUE(
        QDir(Foldery().WorkFolder + QStringLiteral("Temp")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());

    // Clears the mark left by the good copy, so the loop can show that a refused one does not set
    // it.
    ProgramDatabase().SetModified(false);
    // The three refused archives are an empty one, one with two files and one whose entry name
    // climbs out of the target folder. The two persons restored before must survive each of them.
    for (const QByteArray& bad : {MakeCab({}), MakeCab({{"a.kv", "a"}, {"b.kv", "b"}}), MakeCab({{"../a.kv", "a"}})}) {
        orma::MessageScriptScope script;
        m_chosen << Write(QStringLiteral("kopie/zla.cab"), bad);
        w.Akcja(QStringLiteral("Kopia danych - plik danych KV (*kv, *.cab) ..."))->trigger();
        EXPECT_EQ(orma::MessageScript::texts(), QStringList{QStringLiteral("Niepoprawny plik kopii!")});
        EXPECT_EQ(ProgramDatabase().Osoby.Count(), 2);
        EXPECT_FALSE(ProgramDatabase().IsModified());
    }
}

TEST_F(ShellCommands, RepairMarksTheDataChanged)
{
    TFormSlownikDrzew& w = Start();
    auto* o = new TDaneOsoby;
    o->Id = 1;
    // The database holds no picture, so 42 points at nothing. Repair replaces it with -1.
    o->IdZdjecieDomyslne = 42;
    ProgramDatabase().AddOsoba(o);
    // Cleared after the person is added, so a mark found later comes from the repair.
    ProgramDatabase().SetModified(false);
    orma::MessageScriptScope script;
    w.Akcja(QStringLiteral("Sprawdź i napraw wewnętrzną stukturę bazy danych"))->trigger();
    EXPECT_EQ(orma::MessageScript::texts(), QStringList{GetTekst(238)});
    EXPECT_EQ(o->IdZdjecieDomyslne, -1);
    EXPECT_TRUE(ProgramDatabase().IsModified());
}

// Steps a fixed clock past the autosave interval. The value 1 means one minute: nothing is saved
// after 59 seconds, and the file is saved at 60 if the window is active.
TEST_F(ShellCommands, AutosaveSavesTheOpenFile)
{
    TFormSlownikDrzew& w = Start();
    const QString plik = Write(QStringLiteral("dane/auto.kv"), DataFile({QStringLiteral("Stary")}));
    ASSERT_TRUE(w.OtworzPlikDanych(plik, 0, true));
    AutoSave = true;
    AutoSaveValue = 1;
    const QDateTime t0(QDate(2024, 5, 17), QTime(10, 0));
    Clock::SetFixedNow(t0);
    // The first call at t0 has nothing to save and gives the 60 seconds a known starting point.
    w.AutoZapis(true);
    auto* o = new TDaneOsoby;
    o->Id = 77;
    o->Nazwisko = QStringLiteral("Dopisany");
    ProgramDatabase().AddOsoba(o);
    ProgramDatabase().MarkModified();
    Clock::SetFixedNow(t0.addSecs(59));
    w.AutoZapis(true);
    EXPECT_TRUE(ProgramDatabase().IsModified());
    Clock::SetFixedNow(t0.addSecs(60));
    w.AutoZapis(false); // another window is active
    EXPECT_TRUE(ProgramDatabase().IsModified());
    // Same moment as the call before, now with the window active. The refused call has not used up
    // the due save.
    w.AutoZapis(true);
    EXPECT_FALSE(ProgramDatabase().IsModified());
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Reads the disk, not the database: the cleared mark alone would not prove that the new person
    // was written.
    EXPECT_TRUE(f.readAll().contains("Dopisany"));
    AutoSave = false;
    AutoSaveValue = 10;
}

// The list popup follows the selection: two places can be joined, a family
// form needs one person.
TEST_F(ShellCommands, ListPopupRules)
{
    // The rules below hold while the commands' hook takes the items.
    bool przejmuje = true;
    // An empty handler is enough, since this test looks at the state of the items and triggers
    // none.
    m_services.polecenieListy = [](const QString&, int, int) {};
    // Captures the switch by reference, so a later change to it affects menus made after that
    // without a new Start.
    m_services.polecenieListyDostepne = [&przejmuje](const QString&) { return przejmuje; };
    TFormSlownikDrzew& w = Start();
    KVBaza& b = ProgramDatabase();
    for (int i = 0; i < 3; ++i) {
        auto* m = new TMiejsce;
        m->ID = 500 + i;
        m->Nazwa = QStringLiteral("Miejsce %1").arg(i);
        b.Miejsca.Append(m);
        auto* o = new TDaneOsoby;
        o->Id = 1 + i;
        o->Nazwisko = QStringLiteral("Nowak");
        b.AddOsoba(o);
    }
    w.OdswiezWszystkieListy();
    // Replaces the selection with the first count rows. Whole rows are selected, so one row stands
    // for one record.
    auto selectRows = [&](int lista, int count) {
        QTableView* v = w.ListaWgIndeksu(lista);
        v->clearSelection();
        for (int r = 0; r < count; ++r)
            v->selectionModel()->select(v->model()->index(r, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    // Looks items up by object name, because the visible text of some of them changes with the
    // selection.
    auto find = [](QMenu* menu, const QString& name) { return menu->findChild<QAction*>(name); };

    for (const int count : {2, 3}) {
        selectRows(8, count);
        // The caller owns the menu. A new one is made for each selection, as its items are set up
        // for the rows selected at that time.
        std::unique_ptr<QMenu> menu(w.PopupListy(8));
        QAction* polacz = find(menu.get(), QStringLiteral("Połącz miejsca [zaznacz 2 miejsca na liście]"));
        ASSERT_TRUE(polacz);
        EXPECT_TRUE(polacz->isVisible());
        // Joining stays visible for two and three places but is enabled for exactly two.
        EXPECT_EQ(polacz->isEnabled(), count == 2) << count;
        QAction* pierwsze = find(menu.get(), QStringLiteral("pierwsze"));
        QAction* drugie = find(menu.get(), QStringLiteral("drugie"));
        EXPECT_TRUE(pierwsze->text().startsWith(QLatin1String(" scal do: Miejsce ")));
        EXPECT_NE(pierwsze->data().toInt(), -1);
        // The two items merge in opposite directions, so they must carry different targets.
        EXPECT_NE(drugie->data().toInt(), pierwsze->data().toInt());
        EXPECT_FALSE(find(menu.get(), QStringLiteral("Formularz rodzinny"))->isVisible());
    }

    selectRows(2, 2);
    {
        std::unique_ptr<QMenu> menu(w.PopupListy(2));
        QAction* dziecko = find(menu.get(), QStringLiteral("Wydruk PDF: Widok dziecka"));
        ASSERT_TRUE(dziecko);
        // With two persons selected there is no single name to show, so the text ends in a
        // question mark and the item is disabled.
        EXPECT_EQ(dziecko->text(), QStringLiteral("Widok dziecka dla: ?"));
        EXPECT_FALSE(dziecko->isEnabled());
        EXPECT_FALSE(find(menu.get(), QStringLiteral("Otwórz"))->isEnabled());
        EXPECT_TRUE(find(menu.get(), QStringLiteral("Dodaj do rodziny"))->isVisible());
        EXPECT_FALSE(find(menu.get(), QStringLiteral("Zamień miejscami   [Maż <--> Żona]"))->isVisible());
        EXPECT_FALSE(find(menu.get(), QStringLiteral("Połącz miejsca [zaznacz 2 miejsca na liście]"))->isVisible());
    }
    selectRows(2, 1);
    {
        std::unique_ptr<QMenu> menu(w.PopupListy(2));
        QAction* dziecko = find(menu.get(), QStringLiteral("Wydruk PDF: Widok dziecka"));
        EXPECT_TRUE(dziecko->text().startsWith(QLatin1String("Widok dziecka dla: ")));
        EXPECT_NE(dziecko->text(), QStringLiteral("Widok dziecka dla: ?"));
        // Not a child in any union.
        EXPECT_FALSE(dziecko->isEnabled());
        EXPECT_TRUE(find(menu.get(), QStringLiteral("Otwórz"))->isEnabled());
    }
    // Without the hook nothing would take them: every such item is disabled,
    // the calculator, which has a window of its own, is not.
    przejmuje = false;
    {
        // The single selected row is unchanged, and opening was enabled for it just before. The
        // switch is thus what disables the item now.
        std::unique_ptr<QMenu> menu(w.PopupListy(2));
        EXPECT_FALSE(find(menu.get(), QStringLiteral("Otwórz"))->isEnabled());
        EXPECT_FALSE(find(menu.get(), QStringLiteral("Dodaj do rodziny"))->isEnabled());
        // The calculator depends on its own service and not on the hook, so its state is compared
        // with whether that service is set.
        EXPECT_EQ(find(menu.get(), QStringLiteral("Kalkulator pokrewieństwa"))->isEnabled(),
                  static_cast<bool>(w.Services().kinshipCalculator));
    }
}

// The task list and file properties entries come with the window's services:
// enabled and tied as the window is made, with nothing set on it afterwards.
TEST_F(ShellCommands, TaskListAndFilePropertiesComeWithTheServices)
{
    int zadania = 0;
    int wlasciwosci = 0;
    // Set before Start, which passes a copy of the services to the window as it is built.
    m_services.taskList = [&zadania](QWidget*) { ++zadania; };
    m_services.fileProperties = [&wlasciwosci](QWidget*) { ++wlasciwosci; };
    TFormSlownikDrzew& w = Start();
    QAction* lista = w.Akcja(QStringLiteral("Lista zadań do wykonania ..."));
    QAction* plik = w.Akcja(QStringLiteral("Właściwości pliku ..."));
    ASSERT_NE(lista, nullptr);
    ASSERT_NE(plik, nullptr);
    EXPECT_TRUE(lista->isEnabled());
    EXPECT_TRUE(plik->isEnabled());
    lista->trigger();
    plik->trigger();
    // One trigger gives one call for each entry, so neither action is connected twice or to the
    // other's service.
    EXPECT_EQ(zadania, 1);
    EXPECT_EQ(wlasciwosci, 1);
}
