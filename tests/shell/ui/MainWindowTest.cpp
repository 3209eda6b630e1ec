/*
 * Drives the main window TFormSlownikDrzew through starts, file commands, closing, language
 * changes and its menus, and checks the resulting files, settings, globals and messages. The
 * fixture gives each test a temporary program folder and resets the program-wide database, file
 * path and settings that the window shares with the tests. Start builds the window with recorders
 * in place of the file dialogs and of program termination. Other dialogs take their answers from
 * the orma::MessageScript queue, so an answer has to be pushed before the call that opens its
 * dialog. To run the deferred start without waiting, tests call FormActivate and then
 * TimerActivateTimer themselves.
 */
#include "../../platform/FailingFileOperations.h"
#include "InterfaceLanguage.h"
#include "StoredListOrders.h"
#include "TestSupport.h"
#include "datafile/KV_ColumnsSettings.h"
#include "datafile/TDM.h"
#include "foundation/GenTeksty.h"
#include "foundation/ui/FormKalendarz.h"
#include "foundation/ui/FormWczytywanieDanych.h"
#include "foundation/Globals.h"
#include "foundation/KVData.h"
#include "foundation/Messages.h"
#include "foundation/UstawieniaGlobalne.h"
#include "gedcom/ui/TFormGedcomEksport.h"
#include "gedcom/ui/TFormGedcomImport.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TKartaGrobu.h"
#include "platform/Folders.h"
#include "platform/IniFile.h"
#include "platform/Registry.h"
#include "program/ProgramFolders.h"
#include "shell/RecordLists.h"
#include "shell/ui/TFormEdycjaNarzedzia.h"
#include "shell/ui/TFormKonfiguratorNarzedzi.h"
#include "shell/LanguageOverride.h"
#include "shell/ui/TFormAktualizacja.h"
#include "shell/ui/TFormSlownikDrzew.h"
#include "shell/ui/TSelectFunkcja.h"

#include <QAbstractButton>
#include <QTableView>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <optional>
#include <vector>

namespace {

// A file that cannot be opened gives an empty array, just like an empty file, so a comparison with
// empty content also holds for a file that does not exist.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the parent folders first, so a test can name a file in a folder that does not exist yet.
// WriteOnly alone empties an existing file. The assertion ends this function only, not the test
// that called it.
void WriteAll(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A program folder of its own per test (so every edition can be started) and
// a clean program-wide state.
class ShellTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here ends SetUp; gtest then skips the test body but still runs TearDown.
        ASSERT_TRUE(m_root.isValid());
        ProgramDatabase().Clear();
        // Set after the clearing, so that the test begins with an unmodified database whatever
        // Clear does to the flag.
        ProgramDatabase().SetModified(false);
        gDataFilePath.clear();
        UstawieniaGlobalne::KopiaPrzedZapisem = false;
        UstawieniaGlobalne::BackupFolder.clear();
        UstawieniaGlobalne::PictureFolder.clear();
        // Forget the settings files of earlier tests.
        QDir(AppDataFolder() + QStringLiteral("korvex")).removeRecursively();
        ForgetStoredListOrders();
        // The maker's page about the version is never fetched from here.
        m_services.updatePageAvailable = [](const QUrl&) { return false; };
    }

    void TearDown() override
    {
        // The window goes first because it follows the database (its title changes with
        // MarkModified) and must not be there while the globals are emptied.
        m_window.reset();
        ProgramDatabase().Clear();
        ProgramDatabase().SetModified(false);
        gDataFilePath.clear();
        // A start of the portable edition leaves this flag set, and the next test would inherit
        // it.
        gWersjaMobilna = false;
        gStanProgramu = 0;
        // Has to come after the window is gone, because its end stores the list orders once more.
        ForgetStoredListOrders();
    }

    // The program lies one level down, in prog/bin, because the portable edition makes its folders
    // beside bin: prog/KV-CONFIG and prog/KV-DANE.
    QString ProgramPath(const QString& name) const { return m_root.filePath(QStringLiteral("prog/bin/") + name); }

    // Returns a reference into m_window, so a later Start or m_window.reset() leaves earlier
    // references and action pointers dangling. Services, settings files and the language have to
    // be prepared before the call.
    TFormSlownikDrzew& Start(const QString& edition = QStringLiteral("ORMADESK"), const QStringList& args = {})
    {
        ShellStartOptions o;
        o.programPath = ProgramPath(edition.toLower());
        QDir().mkpath(QFileInfo(o.programPath).absolutePath());
        o.editionName = edition;
        o.arguments = args;
        o.useArguments = true;
        // If a window is still there, the new one is constructed before the old one is destroyed.
        // Tests that need the opposite order call m_window.reset() first.
        m_window = std::make_unique<TFormSlownikDrzew>(m_services, nullptr, o);
        // Each dialog takes the next path from m_chosen. An empty list gives an empty path, which
        // the window treats as a cancelled dialog.
        m_window->SetFileChooser([this](bool save, const QString&, const QString&, const QString&, bool) {
            m_dialogs << (save ? QStringLiteral("save") : QStringLiteral("open"));
            return m_chosen.isEmpty() ? QString() : m_chosen.takeFirst();
        });
        // Termination only sets a flag, so the test goes on after it and can look at the state the
        // window left.
        m_window->SetTerminate([this] { m_terminated = true; });
        return *m_window;
    }

    // Joins names only: the path need not exist, and a slash at the end of rel is kept, which the
    // comparisons of folder settings rely on.
    QString Path(const QString& rel) const { return m_root.filePath(rel); }

    // Deleted with all its contents when the fixture object is destroyed, which is after TearDown
    // has removed the window.
    QTemporaryDir m_root;
    // The services the next Start hands the window.
    MainWindowServices m_services;
    std::unique_ptr<TFormSlownikDrzew> m_window;
    QStringList m_chosen;  // answers of the file dialogs, in order
    QStringList m_dialogs; // which file dialogs were shown
    bool m_terminated = false;
};

QString V()
{
    return QStringLiteral(" v. 4.32.1.0 ");
}

} // namespace

TEST_F(ShellTest, EditionsAndFolders)
{
    struct Case
    {
        const char* edition;
        bool daneXml;
        bool portable;
        bool viewer;
    } cases[] = {
        {"ORMADESK", false, false, false},
        {"RUDEZIRO", false, true, false},
        {"KVVIEW", true, false, true},
        {"KVVIEW", false, false, false}, // without dane/dane.xml: the desktop edition
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edition);
        // The file must be there, or gone, before Start, because the edition is decided from it:
        // KVVIEW with dane.xml is the viewer, without it the desktop edition. The row before may
        // have left one behind, hence the removal.
        if (c.daneXml)
            WriteAll(Path(QStringLiteral("prog/bin/dane/dane.xml")), "<x/>");
        else
            QFile::remove(Path(QStringLiteral("prog/bin/dane/dane.xml")));
        TFormSlownikDrzew& w = Start(QString::fromLatin1(c.edition));
        EXPECT_EQ(gWersjaMobilna, c.portable);
        EXPECT_EQ(WersjaPrzegladarki(), c.viewer);
        const ProgramFolders& f = Foldery();
        if (c.portable) {
            // The portable edition keeps its settings beside the program folder and not in the
            // user's data folder, and the start itself creates the subfolders checked below.
            EXPECT_EQ(f.ConfigFolder, Path(QStringLiteral("prog/KV-CONFIG/")));
            EXPECT_TRUE(QFileInfo(Path(QStringLiteral("prog/KV-CONFIG/FormPosition"))).isDir());
            EXPECT_TRUE(QFileInfo(Path(QStringLiteral("prog/KV-DANE/backup"))).isDir());
            EXPECT_EQ(UstawieniaGlobalne::PictureFolder, Path(QStringLiteral("prog/KV-DANE/multimedia/")));
            EXPECT_FALSE(w.Akcja(QStringLiteral("Otwórz ..."))->isVisible());
            EXPECT_TRUE(w.Akcja(QStringLiteral("dane z wersji stacjonarnej (dane + multimedia)"))->isVisible());
        } else if (c.viewer) {
            // The viewer takes its settings from an ini file next to the executable.
            EXPECT_EQ(f.SettingsFile, Path(QStringLiteral("prog/bin/kvview.ini")));
            EXPECT_FALSE(w.Akcja(QStringLiteral("Zapisz"))->isVisible());
            EXPECT_FALSE(w.Akcja(QStringLiteral("&Edycja"))->isVisible());
        } else {
            EXPECT_EQ(f.ConfigFolder, AppDataFolder() + QStringLiteral("korvex/kv/"));
            EXPECT_EQ(f.SettingsFile, f.ConfigFolder + QStringLiteral("kv8.ini"));
            EXPECT_TRUE(QFileInfo(f.ConfigFolder + QStringLiteral("columns")).isDir());
            EXPECT_TRUE(QFileInfo(f.WorkFolder + QStringLiteral("Drzewa/Tla")).isDir());
            EXPECT_TRUE(w.Akcja(QStringLiteral("Otwórz ..."))->isVisible());
            EXPECT_FALSE(w.Akcja(QStringLiteral("dane z wersji stacjonarnej (dane + multimedia)"))->isVisible());
        }
        EXPECT_EQ(gConfigFolder, f.ConfigFolder);
        // The name comes from the program path: for ORMADESK it is prog/bin/ormadesk.delete.
        EXPECT_EQ(f.ProgramFileDelete, ProgramPath(QString::fromLatin1(c.edition).toLower() + ".delete"));
        EXPECT_EQ(w.windowTitle(), GetTekst(302));
        // All editions have the same eleven pages; they differ in the menu commands they show.
        EXPECT_EQ(w.PageControl()->count(), 11);
        EXPECT_EQ(w.PageControl()->widget(0)->objectName(), QStringLiteral("TabSheetPulpit"));
        // The next row starts another edition in the same test, so the window and the globals set
        // by this one are cleared here instead of waiting for TearDown.
        m_window.reset();
        gWersjaMobilna = false;
        gStanProgramu = 0;
    }
}

TEST_F(ShellTest, ConfigurationBesideTheProgram)
{
    // The settings file has to exist before the start, since its presence moves the configuration
    // folder next to the program. The thumbnails still go to the user's data folder.
    WriteAll(Path(QStringLiteral("prog/bin/korvex/kv/kv8.ini")), "[Ustawienia]\n");
    Start();
    EXPECT_EQ(Foldery().ConfigFolder, Path(QStringLiteral("prog/bin/korvex/kv/")));
    EXPECT_EQ(Foldery().ThumbnailFolder, AppDataFolder() + QStringLiteral("korvex/kv/miniatury/"));
}

TEST(ShellCaption, Cases)
{
    // The caption is program name, version, then the file in brackets. Without a file, text 222
    // takes its place, and a star follows the name when there are unsaved changes: "/d/rodzina.kv"
    // modified gives "[ /d/rodzina.kv* ]". The program name depends on the edition, on the
    // language and on whether a file is open.
    struct Case
    {
        bool viewer, portable;
        const char* lang;
        const char* file;
        bool modified;
        QString expected;
    } cases[] = {
        {false, false, "PL", "", false, GetTekst(302) + V() + " [ " + GetTekst(222) + " ]"},
        {false, false, "PL", "", true, GetTekst(302) + V() + " [ " + GetTekst(222) + "* ]"},
        {false, false, "PL", "/d/rodzina.kv", true, "KV v. 4.32.1.0  [ /d/rodzina.kv* ]"},
        {false, true, "PL", "/d/rodzina.kv", false, "KV MOBILE v. 4.32.1.0  [ /d/rodzina.kv ]"},
        {true, false, "PL", "/d/dane.xml", false, GetTekst(88) + V() + " [ /d/dane.xml ]"},
        {false, false, "EN", "/d/a.kv", false, "Ormadel v. 4.32.1.0  [ /d/a.kv ]"},
    };
    // BuildCaption is static and gets everything as arguments, so no window or fixture is needed
    // here.
    for (const Case& c : cases)
        EXPECT_EQ(TFormSlownikDrzew::BuildCaption(c.viewer, c.portable, QString::fromLatin1(c.lang),
                                                  QString::fromLatin1(c.file), c.modified),
                  c.expected);
}

TEST_F(ShellTest, NewOpenSaveAndSaveAs)
{
    orma::MessageScriptScope script;
    TFormSlownikDrzew& w = Start();
    const QString plik = Path(QStringLiteral("dane/rodzina.kv"));
    // The path chosen in the dialog lies in this folder, so it is created before the window writes
    // there.
    QDir().mkpath(Path(QStringLiteral("dane")));
    m_chosen << plik;
    w.Nowykatalogdanych1Click();
    EXPECT_EQ(ReadAll(plik), TFormSlownikDrzew::PustaBaza());
    EXPECT_EQ(gDataFilePath, plik);
    // The folder name is made from the data file: rodzina.kv gives rodzina_monografie beside it.
    EXPECT_EQ(Foldery().MonographFolder, Path(QStringLiteral("dane/rodzina_monografie/")));
    EXPECT_EQ(w.windowTitle(), "KV v. 4.32.1.0  [ " + plik + " ]");
    EXPECT_EQ(w.OstatnieePliki(), QStringList{plik});
    // A separate IniFile reads the settings from the disk, so this shows that the path was stored
    // at once and not only at closing.
    EXPECT_EQ(IniFile(Foldery().SettingsFile).ReadString("Dane", "Baza", ""), plik);

    // "Nowy plik ..." on an existing file opens it unchanged after the message.
    WriteAll(plik, TFormSlownikDrzew::PustaBaza() + "<!-- x -->");
    // The comment appended to the file makes it differ from an empty database; if the command
    // wrote a new file over it, the bytes compared below would change.
    const QByteArray before = ReadAll(plik);
    m_chosen << plik;
    w.Nowykatalogdanych1Click();
    EXPECT_EQ(ReadAll(plik), before);
    EXPECT_TRUE(orma::MessageScript::texts().contains("Plik [" + plik + "] istnieje. Zostanie otwarty!"));

    ProgramDatabase().MarkModified();
    // The title follows MarkModified directly, without any window command in between.
    EXPECT_TRUE(w.windowTitle().endsWith("* ]"));
    w.Zapisz1Click();
    EXPECT_FALSE(ProgramDatabase().IsModified());
    EXPECT_FALSE(w.windowTitle().endsWith("* ]"));
    EXPECT_TRUE(ReadAll(plik).contains("BazaKVKorvex"));

    // Save as: the new file becomes current and heads the recent files.
    const QString kopia = Path(QStringLiteral("dane/kopia.kv"));
    m_chosen << kopia;
    w.Zapiszjako1Click();
    EXPECT_EQ(gDataFilePath, kopia);
    EXPECT_TRUE(QFileInfo::exists(kopia));
    // The newest file comes first and the earlier one moves down without being listed twice.
    EXPECT_EQ(w.OstatnieePliki(), (QStringList{kopia, plik}));

    // Open through the dialog; cancelling it changes nothing.
    w.OtworzPlikXML();
    // m_chosen is empty at this point, so the chooser returned an empty path.
    EXPECT_EQ(gDataFilePath, kopia);
    m_chosen << plik;
    w.OtworzPlikXML();
    EXPECT_EQ(gDataFilePath, plik);
    EXPECT_TRUE(orma::MessageScript::failures().isEmpty()) << orma::MessageScript::failures().join('\n').toStdString();
}

TEST_F(ShellTest, SaveOfUnnamedDatabaseCancelled)
{
    orma::MessageScriptScope script;
    TFormSlownikDrzew& w = Start();
    ProgramDatabase().MarkModified();
    w.Zapisz1Click(); // no current file: the save dialog, cancelled
    // The dialog was shown exactly once, and its empty answer leaves both the modified flag and
    // the star in the title.
    EXPECT_EQ(m_dialogs, QStringList{"save"});
    EXPECT_TRUE(ProgramDatabase().IsModified());
    EXPECT_EQ(w.windowTitle(), GetTekst(302) + V() + " [ " + GetTekst(222) + "* ]");
}

TEST_F(ShellTest, OpenMissingAndKv8Conversion)
{
    orma::MessageScriptScope script;
    TFormSlownikDrzew& w = Start();
    EXPECT_FALSE(w.OtworzPlikDanych(Path("brak.kv"), 0, true));
    EXPECT_TRUE(gDataFilePath.isEmpty());

    // A .KV8 file is opened as a file with the new extension: rodzina.KV8 gives rodzina.kv, and
    // the old file stays. The second attempt fails because rodzina.kv now exists and must not be
    // overwritten.
    const QString stary = Path(QStringLiteral("rodzina.KV8"));
    WriteAll(stary, TFormSlownikDrzew::PustaBaza());
    EXPECT_TRUE(w.OtworzPlikDanych(stary, 0, true));
    EXPECT_EQ(gDataFilePath, Path(QStringLiteral("rodzina.kv")));
    EXPECT_TRUE(QFileInfo::exists(stary));
    // Drops the messages of the first conversion, so the last text can only come from the second
    // one.
    orma::MessageScript::reset();
    EXPECT_FALSE(w.OtworzPlikDanych(stary, 0, true));
    EXPECT_EQ(orma::MessageScript::texts().last(),
              "Nie można zmienić rozszerzenia pliku. Plik z takim rozszerzeniem już został utworzony.");
}

// The data module hands every failure back; the main window shows each one
// once, after "cannot load", and makes the file's user field names the
// program's only when the file opened.
TEST_F(ShellTest, OpenAndSaveFailuresAreShownOnceAndTheFileGivesItsFieldNames)
{
    orma::MessageScriptScope script;
    TFormSlownikDrzew& w = Start();
    // A marker value: a failed load has to leave it alone, a successful one replaces it with the
    // name from the file.
    UstawieniaGlobalne::Pole1 = QStringLiteral("program");
    struct Case
    {
        const char* name;
        QByteArray text;
        const char* reason; // in the shown text, after the path
    };
    // The last row carries Pole1="Herb" in a readable root element and breaks only at a person's
    // ID. It shows that field names are not taken over while a load can still fail.
    const Case cases[] = {
        {"not XML", "To nie jest plik danych.", "Błędna struktura pliku XML ["},
        {"another root", "<UstawieniaKV8 ID=\"1\"/>", "Błędna struktura pliku XML ["},
        {"a value that is no number",
         "<BazaKVKorvex ID=\"1\" Wersja=\"2\" UserAtr=\"\" Pole1=\"Herb\"><Osoby><Osoba ID=\"x\"/></Osoby>"
         "</BazaKVKorvex>",
         "nie jest liczbą całkowitą"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString plik = Path(QStringLiteral("zly.kv"));
        WriteAll(plik, c.text);
        // Cleared in each pass, so that the count of one below covers this open only.
        orma::MessageScript::reset();
        EXPECT_FALSE(w.OtworzPlikDanych(plik, 0, true));
        const QStringList shown = orma::MessageScript::texts();
        // Fatal, because first() on an empty list would be invalid.
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown.first().startsWith(GetTekst(7) + plik + QStringLiteral("\n\n")))
            << shown.first().toStdString();
        EXPECT_TRUE(shown.first().contains(QString::fromUtf8(c.reason))) << shown.first().toStdString();
        EXPECT_EQ(UstawieniaGlobalne::Pole1, QStringLiteral("program"));
    }

    const QString plik = Path(QStringLiteral("dobry.kv"));
    // The same Pole1 value as in the failing row, this time in a file that loads to its end.
    WriteAll(plik, "<BazaKVKorvex ID=\"1\" Wersja=\"2\" UserAtr=\"\" Pole1=\"Herb\"></BazaKVKorvex>");
    orma::MessageScript::reset();
    ASSERT_TRUE(w.OtworzPlikDanych(plik, 0, true));
    EXPECT_TRUE(orma::MessageScript::records().isEmpty());
    EXPECT_EQ(UstawieniaGlobalne::Pole1, QStringLiteral("Herb"));

    // A save that cannot be written: shown once, the database still unsaved.
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("katalog.kv"))));
    // The current path now names a directory, which cannot be written as a file, so the save fails
    // without any special file operations.
    gDataFilePath = Path(QStringLiteral("katalog.kv"));
    ProgramDatabase().MarkModified();
    w.Zapisz1Click();
    // The window shows the data module's text unchanged, and exactly once.
    EXPECT_EQ(orma::MessageScript::texts(), QStringList{DataModule().LastError});
    EXPECT_FALSE(DataModule().LastError.isEmpty());
    EXPECT_TRUE(ProgramDatabase().IsModified());
    // Neither SetUp nor TearDown resets this setting, so the test removes its own value.
    UstawieniaGlobalne::Pole1.clear();
}

TEST_F(ShellTest, MissingPortableFileIsNoSuccess)
{
    TFormSlownikDrzew& w = Start(QStringLiteral("RUDEZIRO"));
    // An explicit open of a file that is not there returns false here too, although this edition
    // creates its own data file at the start.
    EXPECT_FALSE(w.OtworzPlikDanych(Path("KV-DANE/brak.kv"), 0, true));
}

TEST_F(ShellTest, RecentFiles)
{
    orma::MessageScriptScope script;
    TFormSlownikDrzew& w = Start();
    IniFile ini(Foldery().SettingsFile);
    // Twelve entries are stored. Entry 3 has no file on the disk and entry 5 repeats entry 1 in
    // other letter case. Dropping the duplicate leaves eleven, and the limit of ten then cuts off
    // f12.kv; f3.kv stays in the list although it does not exist.
    ini.WriteInteger("UzytePliki", "Liczba", 12);
    for (int i = 1; i <= 12; ++i) {
        const QString p = Path(QStringLiteral("f%1.kv").arg(i));
        if (i != 3)
            WriteAll(p, TFormSlownikDrzew::PustaBaza());
        ini.WriteString("UzytePliki", QStringLiteral("Plik_%1").arg(i), i == 5 ? Path("F1.KV") : p);
    }
    // The values must be on the disk before the window is told to read the list again.
    ini.UpdateFile();
    w.OdswiezOstatnioUzywane(QString(), false);
    ASSERT_EQ(w.OstatnieePliki().size(), 10);
    EXPECT_FALSE(w.OstatnieePliki().contains(Path("F1.KV"))); // a case-insensitive duplicate
    QMenu* m = w.MenuOstatnie();
    // Menu rows count from 0, so row 2 is the third entry; a file that is gone is shown but cannot
    // be chosen.
    EXPECT_FALSE(m->actions().at(2)->isEnabled()); // f3.kv is missing
    // The last two actions are commands, not files: the one before the last removes entries whose
    // files are gone, the last clears the list.
    QAction* usun = m->actions().at(m->actions().size() - 2);
    EXPECT_TRUE(usun->isEnabled());
    // The same handler serves file entries and both commands; the action passed to it decides what
    // happens.
    w.ZmianastaryKatalog(usun);
    EXPECT_FALSE(w.OstatnieePliki().contains(Path("f3.kv")));
    // Only the ten shown entries were kept in the file, so nine remain.
    EXPECT_EQ(IniFile(Foldery().SettingsFile).ReadInteger("UzytePliki", "Liczba", 0), 9);

    // Clicking an entry opens it; "Wyczyść listę" empties the menu.
    w.ZmianastaryKatalog(m->actions().at(0));
    EXPECT_EQ(gDataFilePath, Path("f1.kv"));
    w.ZmianastaryKatalog(m->actions().last());
    EXPECT_TRUE(m->actions().isEmpty());
    // The default of -1 tells a stored 0 from a key that was not written at all.
    EXPECT_EQ(IniFile(Foldery().SettingsFile).ReadInteger("UzytePliki", "Liczba", -1), 0);
}

TEST_F(ShellTest, BackupBeforeSave)
{
    orma::MessageScriptScope script;
    TFormSlownikDrzew& w = Start();
    const QString plik = Path("rodzina.kv");
    WriteAll(plik, TFormSlownikDrzew::PustaBaza());
    ASSERT_TRUE(w.OtworzPlikDanych(plik, 0, true));
    // The backup folder has to exist: the save does not create it but warns, as the second half of
    // the test shows.
    QDir().mkpath(Path("backup"));
    UstawieniaGlobalne::BackupFolder = Path("backup/");
    UstawieniaGlobalne::KopiaPrzedZapisem = true;
    // Nothing is marked as modified, yet the command still saves and makes its copy first.
    w.Zapisz1Click();
    w.Zapisz1Click();
    // The time in the name goes down to the minute: saves at 10:15:10 and 10:15:40 leave one file,
    // saves at 10:15:59 and 10:16:01 leave two. The test therefore accepts both counts.
    const QStringList copies = QDir(Path("backup")).entryList(QDir::Files);
    EXPECT_GE(copies.size(), 1);
    EXPECT_LE(copies.size(), 2); // two saves in the same minute share a name
    EXPECT_TRUE(copies.first().startsWith("rodzina "));

    // Without a backup folder the save warns and goes on without a copy.
    UstawieniaGlobalne::BackupFolder = Path("nie-ma/");
    orma::MessageScript::reset();
    ProgramDatabase().MarkModified();
    w.Zapisz1Click();
    EXPECT_TRUE(orma::MessageScript::texts().contains(GetTekst(263)));
    EXPECT_FALSE(ProgramDatabase().IsModified());
}

TEST_F(ShellTest, FailedWritesSayWhatWasNotWrittenAndWhy)
{
    using Fault = FailingFileOperations::Fault;
    TFormSlownikDrzew& w = Start();
    const QString plik = Path("rodzina.kv");
    WriteAll(plik, TFormSlownikDrzew::PustaBaza());
    ASSERT_TRUE(w.OtworzPlikDanych(plik, 0, true));
    // The bytes before any failure; each failed save has to leave exactly these.
    const QByteArray stary = ReadAll(plik);
    QDir().mkpath(Path("backup"));
    UstawieniaGlobalne::BackupFolder = Path("backup/");
    const QString ustawienia = Foldery().SettingsFile;
    // The settings file is made beforehand, so that there is old content which a failed write
    // could damage.
    WriteAll(ustawienia, "[Dane]\nTest=\n");
    const QByteArray stareUstawienia = ReadAll(ustawienia);
    // Compares the whole listing, hidden files included, so a temporary file left behind by a
    // failed write is noticed as well.
    const auto onlyThere = [](const QString& folder, const QStringList& names) {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden) == names;
    };

    struct Case
    {
        const char* name;
        bool english;
        Fault fault;
        int code;
        const char* reason;
    };
    // Each row breaks another step of a write (writing, sync, close, rename) with its own error
    // code. The rows expect the same outcome: old content kept, nothing left over, and one message
    // that ends with the reason in the interface language.
    const Case cases[] = {
        {"disk full", false, Fault::ShortWrite, ENOSPC, "Brak miejsca na dysku."},
        {"device error at the sync", false, Fault::Sync, EIO, "Błąd wejścia-wyjścia: dysk zgłosił błąd zapisu."},
        {"deferred error at the close", false, Fault::Close, EIO, "Błąd wejścia-wyjścia: dysk zgłosił błąd zapisu."},
        {"read-only at the rename", false, Fault::Rename, EROFS, "Dysk jest tylko do odczytu."},
        {"disk full (English)", true, Fault::ShortWrite, ENOSPC, "There is no space left on the disk."},
        {"quota (English)", true, Fault::Write, EDQUOT, "The disk quota is exceeded (the user's limit)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled only for the English rows. It goes out of scope at the end of the pass, which
        // ends the English interface before the next row.
        std::optional<orma::test::EnglishInterfaceScope> english;
        if (c.english) {
            // Must come before the expected texts are built, because GetTekst and GetTekstFormat1
            // below have to give the same language as the window.
            english.emplace();
            ASSERT_TRUE(english->moduleLoaded && english->translated);
        }
        const QString reason = QString::fromUtf8(c.reason);
        orma::MessageScriptScope script;
        // The fault lasts as long as this object, so it covers the save, the backup command and
        // the settings write of this pass.
        FailingFileOperations disk(c.fault, c.code);

        // "Zapisz": the old file stays, the database unsaved.
        ProgramDatabase().MarkModified();
        w.Zapisz1Click();
        ASSERT_EQ(orma::MessageScript::records().size(), 1);
        EXPECT_EQ(orma::MessageScript::records()[0].kind, orma::MessageKind::Error);
        EXPECT_EQ(orma::MessageScript::records()[0].text,
                  GetTekstFormat1(2909, plik) + QStringLiteral("\n\n") + reason);
        EXPECT_TRUE(ProgramDatabase().IsModified());
        EXPECT_EQ(ReadAll(plik), stary);
        // Only files are listed, so the folders backup and prog in the same place do not count.
        EXPECT_TRUE(onlyThere(Path(""), {QStringLiteral("rodzina.kv")}));

        // The local backup command: the copy was not made, and why.
        ProgramDatabase().SetModified(false);
        orma::MessageScript::reset();
        w.Twrzkopizapasowpliku1Click(true);
        ASSERT_EQ(orma::MessageScript::records().size(), 1);
        const orma::MessageRecord& kopia = orma::MessageScript::records()[0];
        EXPECT_EQ(kopia.kind, orma::MessageKind::Error);
        // The copy's name contains the current time, which the test does not know. The message is
        // therefore checked from its start up to "rodzina " and from ".kv" to its end.
        const QString head = GetTekstFormat1(2920, Path("backup/rodzina "));
        EXPECT_TRUE(kopia.text.startsWith(head)) << kopia.text.toStdString();
        EXPECT_TRUE(kopia.text.endsWith(QStringLiteral(".kv\n\n") + reason)) << kopia.text.toStdString();
        // Text 262 is the report of a finished copy and must not appear beside the error.
        EXPECT_FALSE(orma::MessageScript::texts().contains(GetTekst(262)));
        // Not even a partly written copy may stay in the folder.
        EXPECT_TRUE(onlyThere(Path("backup"), {}));

        // The settings at closing: text 370, the file and the reason.
        orma::MessageScript::reset();
        w.ZapiszUstawienia();
        ASSERT_EQ(orma::MessageScript::records().size(), 1);
        EXPECT_EQ(orma::MessageScript::records()[0].kind, orma::MessageKind::Error);
        EXPECT_EQ(orma::MessageScript::records()[0].text,
                  GetTekst(370) + QStringLiteral("\n\n") + ustawienia + QStringLiteral("\n") + reason);
        EXPECT_EQ(ReadAll(ustawienia), stareUstawienia);
        // Other files may lie in the settings folder, so only names beginning with a dot are
        // looked for here, where a temporary file of the write would show.
        EXPECT_TRUE(QDir(QFileInfo(ustawienia).absolutePath())
                        .entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden)
                        .isEmpty());
    }

    // Written, but the folder not confirmed on the disk: saved, with a word
    // that a power loss may bring the old file back.
    orma::MessageScriptScope script;
    {
        // Only the sync of the folder fails, after the file has its new content. That counts as
        // saved: the modified flag is cleared and the message is 2910 instead of the error 2909.
        FailingFileOperations disk(Fault::FolderSync, EIO);
        ProgramDatabase().MarkModified();
        w.Zapisz1Click();
        EXPECT_FALSE(ProgramDatabase().IsModified());
        ASSERT_EQ(orma::MessageScript::records().size(), 1);
        EXPECT_TRUE(orma::MessageScript::records()[0].text.startsWith(GetTekstFormat1(2910, plik)));
        orma::MessageScript::reset();
        w.Twrzkopizapasowpliku1Click(true);
        // The backup command reports the finished copy first and then adds the warning with the
        // copy's path.
        ASSERT_EQ(orma::MessageScript::texts().size(), 2);
        EXPECT_EQ(orma::MessageScript::texts()[0], GetTekst(262));
        EXPECT_TRUE(orma::MessageScript::texts()[1].contains(Path("backup/rodzina ")));
    }

    // Each write syncs its file and its folder.
    orma::MessageScript::reset();
    // Without a fault the object lets the writes through and only counts the calls.
    FailingFileOperations disk;
    ProgramDatabase().MarkModified();
    w.Zapisz1Click();
    w.Twrzkopizapasowpliku1Click(true);
    EXPECT_EQ(orma::MessageScript::texts(), QStringList{GetTekst(262)});
    // One sync for the data file and one for its backup copy. KopiaPrzedZapisem is off from SetUp;
    // if it were on, the save would write a further copy and the count would be higher.
    EXPECT_EQ(disk.Count("sync"), 2);
    EXPECT_EQ(disk.Count("folder sync"), 2);
}

TEST_F(ShellTest, BackupBeforeSaveThatFailsStaysSilentAndTheSaveGoesOn)
{
    orma::MessageScriptScope script;
    TFormSlownikDrzew& w = Start();
    const QString plik = Path("rodzina.kv");
    WriteAll(plik, TFormSlownikDrzew::PustaBaza());
    ASSERT_TRUE(w.OtworzPlikDanych(plik, 0, true));
    UstawieniaGlobalne::BackupFolder = Path("backup/");
    UstawieniaGlobalne::KopiaPrzedZapisem = true;
    // Folders where this minute's and the next minute's copies would go.
    const QDateTime now = QDateTime::currentDateTime();
    for (const QDateTime& t : {now, now.addSecs(60)})
        QDir().mkpath(Path("backup/rodzina " + t.toString(QStringLiteral("yyyy-MM-dd hh-mm")) + ".kv"));
    ProgramDatabase().MarkModified();
    w.Zapisz1Click();
    // Unlike a backup folder that does not exist, which brings up text 263, a copy that fails
    // during a save is not reported.
    EXPECT_TRUE(orma::MessageScript::records().isEmpty());
    EXPECT_FALSE(ProgramDatabase().IsModified());
    EXPECT_TRUE(ReadAll(plik).startsWith("<BazaKVKorvex "));
}

TEST_F(ShellTest, ClosingQuestions)
{
    orma::MessageScriptScope script;
    TFormSlownikDrzew& w = Start();
    const QString plik = Path("rodzina.kv");
    WriteAll(plik, TFormSlownikDrzew::PustaBaza());
    ASSERT_TRUE(w.OtworzPlikDanych(plik, 0, true));
    QFile::remove(Foldery().SettingsFile);
    // The closing writes settings only when the file already exists, so without this line the
    // check after the second close could not hold.
    WriteAll(Foldery().SettingsFile, "[Dane]\nTest=\n");
    ProgramDatabase().MarkModified();
    // Taken after the change was marked, so the comparison after the second close shows that the
    // data file was not written.
    const QByteArray saved = ReadAll(plik);

    // NIE, then Cancel: the window stays open, the changes unsaved.
    orma::MessageScript::push(orma::Button::No);
    orma::MessageScript::push(orma::Button::Cancel);
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(ProgramDatabase().IsModified());
    EXPECT_EQ(orma::MessageScript::texts(), (QStringList{GetTekst(47), GetTekst(50)}));
    // A refused close must not write the settings yet.
    EXPECT_FALSE(IniFile(Foldery().SettingsFile).ValueExists("Widok", "ActiveModul"));

    // NIE, then Yes: closes without saving the data, the settings written.
    orma::MessageScript::push(orma::Button::No);
    orma::MessageScript::push(orma::Button::Yes);
    EXPECT_TRUE(w.close());
    EXPECT_EQ(ReadAll(plik), saved);
    EXPECT_TRUE(IniFile(Foldery().SettingsFile).ValueExists("Widok", "ActiveModul"));
    EXPECT_TRUE(orma::MessageScript::failures().isEmpty());
}

TEST_F(ShellTest, ClosingAfterFailedSaveStaysOpen)
{
    orma::MessageScriptScope script;
    TFormSlownikDrzew& w = Start();
    ProgramDatabase().MarkModified();             // never saved: "Zapisz" asks for a file
    orma::MessageScript::push(orma::Button::Yes); // TAK: save; the dialog is cancelled
    // The save dialog has no path to give and so counts as cancelled. The close is refused,
    // because going on would lose the changes.
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(ProgramDatabase().IsModified());
    EXPECT_EQ(orma::MessageScript::records().size(), 2); // the question and the warning
}

TEST_F(ShellTest, NothingToSaveClosesWithoutQuestions)
{
    orma::MessageScriptScope script;
    TFormSlownikDrzew& w = Start();
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(orma::MessageScript::records().isEmpty());
    // No settings file: the closing writes none.
    EXPECT_FALSE(QFileInfo::exists(Foldery().SettingsFile));
}

TEST_F(ShellTest, AutostartNeverChosenBecomesOffAtTheStart)
{
    // A key that is absent and the value 100 both end as 0, while a stored 1 or 0 is kept.
    struct Case
    {
        const char* stored; // [Ogolne] Autostart in the settings file; null: none
        int afterStart;
    } cases[] = {{nullptr, 0}, {"100", 0}, {"1", 1}, {"0", 0}};
    const QString plik = Path("rodzina.kv");
    WriteAll(plik, TFormSlownikDrzew::PustaBaza());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "none");
        orma::MessageScriptScope script;
        const QString settings = AppDataFolder() + QStringLiteral("korvex/kv/kv8.ini");
        // The file is written in each row, also without the key, because the closing only updates
        // a settings file that exists.
        WriteAll(settings, c.stored ? QByteArray("[Ogolne]\nAutostart=") + c.stored + "\n" : QByteArray("[Dane]\n"));
        TFormSlownikDrzew& w = Start(QStringLiteral("ORMADESK"), {plik});
        // Makes sure the window really uses the file written above; otherwise the row would test
        // nothing.
        ASSERT_EQ(Foldery().SettingsFile, settings);
        w.FormActivate();
        w.TimerActivateTimer();
        ASSERT_EQ(gDataFilePath, plik);
        EXPECT_EQ(UstawieniaGlobalne::Autostart, c.afterStart);
        EXPECT_TRUE(w.close());
        // Read from the disk after the closing; -1 would mean that the value was not written back.
        EXPECT_EQ(IniFile(settings).ReadInteger(QStringLiteral("Ogolne"), QStringLiteral("Autostart"), -1),
                  c.afterStart);
        m_window.reset();
        // Without this the next pass could find the right path left over from this one.
        gDataFilePath.clear();
    }
}

TEST_F(ShellTest, StartWithBadArguments)
{
    // The first two rows expect text 236 for a file that does not exist and for one with a foreign
    // extension. The third is accepted by name but breaks off in the middle of an element, so it
    // fails while loading and is checked separately below.
    struct Case
    {
        const char* name;
        QByteArray content; // empty: the file is missing
        QStringList expected;
    } cases[] = {
        {"brak.kv", {}, {GetTekst(236)}},
        {"notatki.txt", "x", {GetTekst(236)}},
        {"zepsuty.kv", "<BazaKVKorvex ID=\"1\"><Osoba", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        orma::MessageScriptScope script;
        const QString plik = Path(QString::fromLatin1(c.name));
        if (!c.content.isEmpty())
            WriteAll(plik, c.content);
        m_terminated = false;
        TFormSlownikDrzew& w = Start(QStringLiteral("ORMADESK"), {plik});
        // The start-choice dialog comes up; "Zakończ program".
        orma::MessageAnswer end;
        // The cast relies on the start-choice dialog being the next one to open, since the script
        // passes its answer to whichever dialog comes.
        end.act = [](QDialog& d) { static_cast<TSelectFunkcja&>(d).BitBtn1Click(); };
        // Pushed before the deferred start, which opens the dialog inside TimerActivateTimer.
        orma::MessageScript::push(end);
        w.FormActivate();
        w.TimerActivateTimer();
        EXPECT_TRUE(m_terminated);
        EXPECT_TRUE(w.Konczenie());
        EXPECT_TRUE(gDataFilePath.isEmpty());
        // For the row without a file both sides are empty; for the others this shows that a
        // rejected file is not changed.
        EXPECT_EQ(ReadAll(plik), c.content);
        const QStringList texts = orma::MessageScript::texts();
        for (const QString& e : c.expected)
            EXPECT_TRUE(texts.contains(e)) << texts.join('|').toStdString();
        if (c.name == QLatin1String("zepsuty.kv")) {
            EXPECT_TRUE(texts.contains(GetTekst(7) + " : [" + plik + "]")) << texts.join('|').toStdString();
        }
        // No answer is left, which proves that the dialog really came up.
        EXPECT_EQ(orma::MessageScript::pending(), 0);
        m_window.reset();
    }
}

TEST_F(ShellTest, StartOpensArgumentAndPortableCreatesFile)
{
    {
        orma::MessageScriptScope script;
        // The extension is in capitals on purpose: the start has to accept it and keep the path as
        // it was given.
        const QString plik = Path("RODZINA.KV");
        WriteAll(plik, TFormSlownikDrzew::PustaBaza());
        TFormSlownikDrzew& w = Start(QStringLiteral("ORMADESK"), {plik});
        w.FormActivate();
        // The activation only arms the timer; the opening of the file waits for the timer's
        // handler, called by hand below.
        EXPECT_TRUE(w.TimerActivate()->isActive());
        // The start ends with the page about the running version (when the
        // maker's page answers), closed at once.
        QList<QUrl> zapytane;
        // Replaces the answer "not available" that SetUp put into the services. Only when the page
        // is available does the start end with its dialog, which uses the Cancel pushed below.
        FormAktualizacja->pageAvailable = [&zapytane](const QUrl& u) {
            zapytane << u;
            return true;
        };
        orma::MessageScript::push(orma::Button::Cancel);
        w.TimerActivateTimer();
        ASSERT_EQ(zapytane.size(), 1);
        EXPECT_EQ(zapytane[0], FormAktualizacja->AdresStrony());
        EXPECT_EQ(gDataFilePath, plik);
        EXPECT_FALSE(m_terminated);
        ASSERT_EQ(orma::MessageScript::records().size(), 1);
        EXPECT_EQ(orma::MessageScript::records()[0].text, QStringLiteral("Informacja o aktualnej wersji programu"));
        EXPECT_TRUE(orma::MessageScript::failures().isEmpty());
        // The settings file now exists, so the closing will write it.
        EXPECT_TRUE(QFileInfo::exists(Foldery().SettingsFile));
        m_window.reset();
    }
    // The second half has to get its path from its own start and not from the file opened above.
    gDataFilePath.clear();
    {
        orma::MessageScriptScope script;
        // No argument and no scripted answer: the portable edition creates its data file by
        // itself, without the start-choice dialog.
        TFormSlownikDrzew& w = Start(QStringLiteral("RUDEZIRO"));
        w.FormActivate();
        w.TimerActivateTimer();
        EXPECT_EQ(gDataFilePath, Path("prog/KV-DANE/genealogia.kv"));
        EXPECT_FALSE(m_terminated);
    }
}

TEST_F(ShellTest, StartChoiceDialogExampleFolder)
{
    orma::MessageScriptScope script;
    TFormSlownikDrzew& w = Start();
    orma::MessageAnswer ok;
    QString choice;
    // The label is copied while the dialog is still there; the comparison with the created folder
    // follows after the start has finished.
    ok.act = [&choice](QDialog& d) {
        auto& dialog = static_cast<TSelectFunkcja&>(d);
        choice = dialog.RadioButtonDomyslnaFunkcja->text();
        dialog.BitBtn4Click(); // default: example folder
    };
    orma::MessageScript::push(ok);
    w.FormActivate();
    w.TimerActivateTimer();
    const QString plik = Foldery().MyDocuments + "genealogia/dane.kv";
    EXPECT_EQ(gDataFilePath, plik);
    // The choice names the folder it makes, as the system writes its path.
    EXPECT_EQ(choice, "Utwórz domyślny folder do przechowywania danych [" +
                          QDir::toNativeSeparators(QFileInfo(plik).absolutePath()) + "]");
    // SetUp turned this off, so the choice of the example folder turned it on, together with the
    // archive folder checked next.
    EXPECT_TRUE(UstawieniaGlobalne::KopiaPrzedZapisem);
    EXPECT_TRUE(QFileInfo(Foldery().MyDocuments + "genealogia/archiwum").isDir());
    EXPECT_FALSE(m_terminated);
}

TEST_F(ShellTest, StartChoiceRecentWithoutSelection)
{
    orma::MessageScriptScope script;
    TSelectFunkcja d;
    d.DodajPlik(true, Path("brak.kv"));
    // A recent file that is not on the disk is not added, so the list stays empty and nothing can
    // be selected in it.
    EXPECT_EQ(d.ListBoxPliki->count(), 0);
    d.FormShow();
    // The option "from the list" is set without a selected file. Confirming then shows text 519
    // and leaves the choice at -1, so the start cannot go on without a file.
    d.RadioButtonWybierzZlisty->setChecked(true);
    d.BitBtn4Click();
    EXPECT_EQ(d.Wybor, -1);
    EXPECT_EQ(orma::MessageScript::texts(), QStringList{GetTekst(519)});
}

TEST_F(ShellTest, DeferredStartRunsOnce)
{
    orma::MessageScriptScope script;
    const QString plik = Path("a.kv");
    WriteAll(plik, TFormSlownikDrzew::PustaBaza());
    TFormSlownikDrzew& w = Start(QStringLiteral("ORMADESK"), {plik});
    w.FormActivate();
    w.TimerActivateTimer();
    ASSERT_EQ(gDataFilePath, plik);
    // The path is emptied so that a second run of the start would show by filling it again.
    gDataFilePath.clear();
    w.FormActivate(); // later activations start nothing
    EXPECT_FALSE(w.TimerActivate()->isActive());
    // Calling the handler directly has no effect either, so the guard does not depend on the timer
    // alone.
    w.TimerActivateTimer();
    EXPECT_TRUE(gDataFilePath.isEmpty());
}

TEST_F(ShellTest, EditionsEndWhenTheirFileCannotBeOpened)
{
    struct Case
    {
        const char* edition;
        const char* file;
    } cases[] = {
        {"KVVIEW", "prog/bin/dane/dane.xml"},
        {"RUDEZIRO", "prog/KV-DANE/genealogia.kv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edition);
        orma::MessageScriptScope script;
        // The XML breaks off inside an element, so the file exists but cannot be loaded.
        const QByteArray damaged = "<BazaKVKorvex ID=\"1\"><Osoba";
        // For KVVIEW this file also decides that the program starts as the viewer at all.
        WriteAll(Path(QString::fromLatin1(c.file)), damaged);
        m_terminated = false;
        // No answer is queued: these editions have a fixed data file and end at once, without
        // offering the start-choice dialog.
        TFormSlownikDrzew& w = Start(QString::fromLatin1(c.edition));
        w.FormActivate();
        w.TimerActivateTimer();
        EXPECT_TRUE(m_terminated);
        EXPECT_TRUE(gDataFilePath.isEmpty());
        // The file that could not be read must stay as it is and not be replaced by an empty
        // database.
        EXPECT_EQ(ReadAll(Path(QString::fromLatin1(c.file))), damaged);
        m_window.reset();
        gWersjaMobilna = false;
        gStanProgramu = 0;
    }
}

// "Polski" / "English": the choice is the program's own language override,
// it takes effect at the next start, and the program offers to start anew.
TEST_F(ShellTest, LanguageMenuStoresTheChoiceAndOffersARestart)
{
    QStringList restarty;
    // Records the program path instead of starting anything. It has to be set before Start, which
    // hands the services to the window.
    m_services.restartProgram = [&restarty](const QString& program) { restarty << program; };
    TFormSlownikDrzew& w = Start();
    const QString program = ProgramPath(QStringLiteral("ormadesk"));
    QAction* polski = w.Akcja(QStringLiteral("Polski"));
    QAction* angielski = w.Akcja(QStringLiteral("English"));
    ASSERT_TRUE(polski && angielski);
    EXPECT_TRUE(polski->isChecked());
    EXPECT_FALSE(angielski->isChecked());
    // Without the English module beside the program there is nothing to choose.
    EXPECT_FALSE(angielski->isEnabled());
    // A single line, a text number and the text separated by a tab, is enough for the module to
    // count as present.
    WriteAll(m_root.filePath(QStringLiteral("prog/bin/ormadesk_en.txt")), "67\tChildren\n");
    // The window was built before the module existed, so the menu has to check again before
    // English can be chosen.
    w.UstawMenuJezyka();
    ASSERT_TRUE(angielski->isEnabled());

    {
        // English, the restart declined: stored, ticked, the program goes on.
        orma::MessageScriptScope script;
        orma::MessageScript::push(orma::Button::No);
        angielski->trigger();
        // The choice is stored even though the restart was declined, so it applies at the next
        // ordinary start.
        EXPECT_EQ(ReadLanguageOverride(program), QStringLiteral("ENU"));
        EXPECT_TRUE(angielski->isChecked());
        EXPECT_FALSE(polski->isChecked());
        ASSERT_EQ(orma::MessageScript::records().size(), 1);
        EXPECT_EQ(orma::MessageScript::records()[0].kind, orma::MessageKind::Question);
        EXPECT_TRUE(restarty.isEmpty());
        EXPECT_TRUE(w.isVisible() || !w.Konczenie());
    }
    {
        // Back to Polish before any restart: the language in force, nothing asked.
        orma::MessageScriptScope script;
        // The running program is still Polish, so choosing Polish again needs no restart; the
        // stored choice is only put back.
        polski->trigger();
        EXPECT_EQ(ReadLanguageOverride(program), QStringLiteral("PLK"));
        EXPECT_TRUE(polski->isChecked());
        EXPECT_TRUE(orma::MessageScript::records().isEmpty());
    }
    {
        // English again, restart now: the window closes (nothing unsaved) and
        // the same program is started anew.
        orma::MessageScriptScope script;
        orma::MessageScript::push(orma::Button::Yes);
        angielski->trigger();
        EXPECT_EQ(ReadLanguageOverride(program), QStringLiteral("ENU"));
        EXPECT_EQ(restarty, QStringList{program});
        EXPECT_TRUE(orma::MessageScript::failures().isEmpty());
    }
    {
        // With unsaved data and the closing refused, nothing is started.
        restarty.clear();
        // The block before left ENU stored. With PLK back, the new window begins in Polish and
        // English is a real change again.
        ASSERT_TRUE(WriteLanguageOverride(program, QStringLiteral("PLK")));
        // From here on w, polski and angielski are no longer valid, because the new window takes
        // the place of the old one in m_window.
        TFormSlownikDrzew& w2 = Start();
        ProgramDatabase().MarkModified();
        orma::MessageScriptScope script;
        // One trigger uses all three answers in this order: restart, save the changes, close
        // without saving. The last No keeps the window open, so the restart is given up while the
        // chosen language stays stored.
        orma::MessageScript::push(orma::Button::Yes); // restart now
        orma::MessageScript::push(orma::Button::No);  // NIE: do not save
        orma::MessageScript::push(orma::Button::No);  // do not close
        w2.Akcja(QStringLiteral("English"))->trigger();
        EXPECT_EQ(ReadLanguageOverride(program), QStringLiteral("ENU"));
        EXPECT_EQ(orma::MessageScript::pending(), 0);
        EXPECT_TRUE(restarty.isEmpty());
        EXPECT_TRUE(ProgramDatabase().IsModified());
        ProgramDatabase().SetModified(false);
    }
}

// The report hub's duplicate search (menu "Narzędzia") and grave-card list
// (its tab's button, with the selected card) start its loop in their modes.
TEST_F(ShellTest, DuplicatesSearchAndGraveCardListOpenTheReportHub)
{
    // Pairs of the mode and the card ID given to the report hub, with -1 when no single card is
    // meant.
    QList<QPair<int, int>> petle;
    m_services.reportHubLoop = [&petle](QWidget*, int tryb, int karta) { petle << qMakePair(tryb, karta); };
    KVBaza& b = ProgramDatabase();
    // Two cards are needed, so that selecting all of them differs from selecting one.
    for (int id : {301, 302}) {
        auto* k = new TKartaGrobu;
        k->ID = id;
        k->Nazwa = QStringLiteral("Grób %1").arg(id);
        b.AddKartaGrobu(k);
    }
    TFormSlownikDrzew& w = Start();
    QAction* duplikaty = w.Akcja(QStringLiteral("Wyszukiwanie duplikatów osób ..."));
    ASSERT_NE(duplikaty, nullptr);
    EXPECT_TRUE(duplikaty->isEnabled());
    EXPECT_TRUE(duplikaty->isVisible());
    duplikaty->trigger();
    // Refreshes the list and selects card 302, whose ID the button has to pass on.
    w.OdswiezListeKartGrobow(302, true);
    QAbstractButton* lista = w.Przycisk(QStringLiteral("SpeedButton3"));
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->text(), QStringLiteral("Lista kart grobów ..."));
    ASSERT_TRUE(lista->isEnabled());
    lista->click();
    // With both cards selected there is no single one to pass, so the next click gives -1.
    w.ListaWgIndeksu(ListaRodzaj::KartyGrobow)->selectAll();
    lista->click();
    // In order: the duplicate search in mode 6 without a card, the card list in mode 8 with card
    // 302, then mode 8 after everything was selected.
    EXPECT_EQ(petle, (QList<QPair<int, int>>{{6, -1}, {8, 302}, {8, -1}}));
    m_window.reset();
    // An empty function means that the service is not there; the window has to be built anew to
    // take notice of it.
    m_services.reportHubLoop = {};
    // Without the report engine both are there but do nothing.
    TFormSlownikDrzew& bez = Start();
    EXPECT_FALSE(bez.Akcja(QStringLiteral("Wyszukiwanie duplikatów osób ..."))->isEnabled());
    EXPECT_FALSE(bez.Przycisk(QStringLiteral("SpeedButton3"))->isEnabled());
}

// The window has only the services it is handed: a menu command whose
// service is missing stays disabled, one whose service is there calls it.
TEST_F(ShellTest, MenuCommandsFollowTheServicesTheWindowIsHanded)
{
    QStringList wywolane;
    struct Case
    {
        const char* action;
        // Installs one service whose only effect is an entry in wywolane.
        std::function<void(MainWindowServices&)> fake;
    };
    const Case cases[] = {
        {"Sposób i zakres wyświetlania danych",
         [&](MainWindowServices& s) { s.displayScopeDialog = [&](QWidget*) { wywolane << "zakres"; }; }},
        {"Weryfikacja danych ...",
         [&](MainWindowServices& s) {
             s.reportHubLoop = [&](QWidget*, int tryb, int) { wywolane << QStringLiteral("hub %1").arg(tryb); };
         }},
        {"Generuj raport ...",
         [&](MainWindowServices& s) { s.familyHistoryReport = [&](QWidget*) { wywolane << "historia"; }; }},
        {"Tablica znaków UNICODE ...",
         [&](MainWindowServices& s) { s.symbolPicker = [&](QWidget*) { wywolane << "symbole"; }; }},
    };
    const MainWindowServices poczatkowe = m_services;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        m_window.reset();
        // Each row begins from the services set up by the fixture, so a fake from the row before
        // cannot enable this row's command.
        m_services = poczatkowe;
        EXPECT_FALSE(Start().Akcja(QString::fromUtf8(c.action))->isEnabled());
        // The command was just found disabled. The window has to be rebuilt, since the commands
        // are tested against the services handed over at its start.
        m_window.reset();
        c.fake(m_services);
        wywolane.clear();
        QAction* a = Start().Akcja(QString::fromUtf8(c.action));
        ASSERT_TRUE(a->isEnabled());
        a->trigger();
        EXPECT_EQ(wywolane.size(), 1);
    }
    // The fakes refer to local variables of this test. The window and the services that hold them
    // must go before those variables do, and TearDown would come too late for that.
    m_window.reset();
    m_services = poczatkowe;
}

TEST_F(ShellTest, LanguageFollowsTheTextTable)
{
    struct Case
    {
        bool english;
        const char* code;
        const char* suffix;
    } cases[] = {{false, "PL", "_Kolumny.ini"}, {true, "EN", "_Kolumny_en.ini"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        if (c.english) {
            // Loaded before Start, because the window takes its language, and with it the column
            // settings, from the text table in force at that moment.
            ASSERT_TRUE(LoadLanguageModule(QStringLiteral(ORMA_BIN_DIR "/ormadesk_en.txt")));
        }
        TFormSlownikDrzew& w = Start();
        EXPECT_EQ(gTeksty->KodJezyka, QString::fromLatin1(c.code));
        // Each language has its own column settings file, told apart by this suffix.
        EXPECT_EQ(ProgramColumnsSettings().Sufiks, QString::fromLatin1(c.suffix));
        // Hidden in every edition and language.
        EXPECT_FALSE(w.Akcja(QStringLiteral("Pomoc On-line"))->isVisible());
        EXPECT_EQ(w.Akcja(QStringLiteral("Portal"))->isVisible(), !c.english);
        m_window.reset();
        // The text table, its language code and the tables of KVData are program-wide, and the
        // fixture does not restore them. Without these three lines the tests that follow would run
        // in English.
        UsePolishTexts();
        gTeksty->KodJezyka = QStringLiteral("PL");
        KVData::InitLanguage(QStringLiteral("PL"));
    }
}

// The window texts written in the code follow the interface language: under
// the English module (with its translation, as the program starts) the menus,
// tabs and the start-choice dialog are English; under Polish they are as
// written. The commands keep their Polish names for Akcja().
TEST_F(ShellTest, WindowTextsFollowTheInterfaceLanguage)
{
    struct Language
    {
        const char* name;
        bool english;
        QStringList menus;
        QStringList tabs;
        std::vector<std::pair<const char*, const char*>> commands; // name, shown text
        // The second entry keeps %1 until the folder is known.
        QStringList startChoice;                                   // caption, the four choices, the two buttons
    };
    const Language languages[] = {
        {"Polish",
         false,
         {"&Plik", "&Edycja", "Karta", "&Narzędzia", "Historia rodziny", "Portal", "&Język", "Ustawienia", "Pomo&c"},
         {"Pulpit", "Osoby", "Związki", "Multimedia", "Drzewa", "Zdjęcia grupowe", "Źródła / Odwołania", "Kalendarz",
          "Monografie", "Karty grobów", "Miejsca"},
         {{"Otwórz ...", "Otwórz ..."},
          {"Ostatnio używane pliki", "Ostatnio używane pliki"},
          {"z pliku GEDCOM (*.ged) ...", "z pliku GEDCOM (*.ged) ..."},
          {"Z&amknij", "Z&amknij"},
          {"Konfiguruj narzędzia ...", "Konfiguruj narzędzia ..."},
          {"O programie", "O programie"}},
         {"Plik danych", "Utwórz domyślny folder do przechowywania danych [%1]",
          "Wskaż własny folder oraz podaj własną nazwę pliku do przechowywania danych",
          "Otwórz istniejący już plik z danymi genealogicznymi",
          "Wybierz z listy ostatnio używanych plików z danymi genealogicznymi", "OK", "Zakończ program"}},
        {"English",
         true,
         {"&File", "&Edit", "Tab", "&Tools", "Family history", "Portal", "&Language", "Settings", "&Help"},
         {"Desktop", "Persons", "Unions", "Multimedia", "Trees", "Group photos", "Sources / Citations", "Calendar",
          "Monographs", "Grave cards", "Places"},
         {{"Otwórz ...", "Open ..."},
          {"Ostatnio używane pliki", "Recently used files"},
          {"z pliku GEDCOM (*.ged) ...", "from a GEDCOM file (*.ged) ..."},
          {"Z&amknij", "E&xit"},
          {"Konfiguruj narzędzia ...", "Configure tools ..."},
          {"O programie", "About"}},
         {"Data file", "Create the default folder for the data [%1]",
          "Choose your own folder and give your own name to the data file",
          "Open an existing file with genealogical data",
          "Choose from the list of recently used files with genealogical data", "OK", "Exit the program"}},
    };
    for (const Language& l : languages) {
        SCOPED_TRACE(l.name);
        // Holds the English interface for one pass only and stays empty for Polish.
        std::optional<orma::test::EnglishInterfaceScope> english;
        if (l.english) {
            english.emplace();
            ASSERT_TRUE(english->moduleLoaded && english->translated);
        }
        TFormSlownikDrzew& w = Start();
        QStringList menus;
        for (const QAction* menu : w.menuBar()->actions())
            menus << menu->text();
        EXPECT_EQ(menus, l.menus);
        QStringList tabs;
        for (int i = 0; i < w.PageControl()->count(); ++i)
            tabs << w.PageControl()->tabText(i);
        EXPECT_EQ(tabs, l.tabs);
        for (const auto& [command, shown] : l.commands) {
            const QAction* action = w.Akcja(QString::fromUtf8(command));
            // Akcja finds a command by its Polish name in both languages; a failed lookup here
            // means that the name was changed, not merely translated.
            ASSERT_TRUE(action) << command;
            EXPECT_EQ(action->text(), QString::fromUtf8(shown));
        }

        TSelectFunkcja d;
        // The first choice names the folder it creates.
        QStringList expected = l.startChoice;
        // Filled in after the start, which sets the folders. The path is put into the same form as
        // the dialog shows it: without a slash at its end and with the system's separators.
        expected[1] = expected[1].arg(QDir::toNativeSeparators(QDir::cleanPath(Foldery().ExampleFolder())));
        EXPECT_EQ((QStringList{d.windowTitle(), d.RadioButtonDomyslnaFunkcja->text(), d.RadioButtonNowyPlik->text(),
                               d.RadioButtonIstniejacy->text(), d.RadioButtonWybierzZlisty->text(), d.BitBtn4->text(),
                               d.BitBtn1->text()}),
                  expected);
        // d has no parent, so it is still valid after the window is gone and is destroyed at the
        // end of the pass.
        m_window.reset();
    }
}

TEST_F(ShellTest, GedcomMenuItemsInTheirSubmenus)
{
    struct Case
    {
        const char* edition;
        bool viewer;
    } editions[] = {{"ORMADESK", false}, {"KVVIEW", true}};
    for (const Case& e : editions) {
        SCOPED_TRACE(e.edition);
        // Without this file KVVIEW would start as the desktop edition and the submenus would be
        // visible.
        if (e.viewer)
            WriteAll(Path(QStringLiteral("prog/bin/dane/dane.xml")), "<x/>");
        TFormSlownikDrzew& w = Start(QString::fromLatin1(e.edition));
        // The space at the end of the export command belongs to its name, and Akcja needs it
        // exactly so.
        const std::pair<const char*, const char*> items[] = {
            {"Eksportuj dane", "do pliku GEDCOM (*.ged) ... "},
            {"Importuj dane", "z pliku GEDCOM (*.ged) ..."},
        };
        for (const auto& [submenu, item] : items) {
            QAction* sub = w.Akcja(QString::fromUtf8(submenu));
            QAction* command = w.Akcja(QString::fromUtf8(item));
            ASSERT_TRUE(sub && sub->menu() && command);
            EXPECT_EQ(sub->isVisible(), !e.viewer); // a hidden action also reads as disabled
            EXPECT_EQ(sub->isEnabled(), !e.viewer);
            // The viewer hides only the entry that leads to the submenu; the command inside keeps
            // its enabled state in both editions.
            EXPECT_TRUE(command->isEnabled());
            EXPECT_TRUE(sub->menu()->actions().contains(command));
        }
        m_window.reset();
    }
}

TEST_F(ShellTest, GedcomExportShowsTheWindowForAllData)
{
    TFormSlownikDrzew& w = Start();
    TFormGedcomEksport* okno = w.GedcomEksportWindow();
    ASSERT_TRUE(okno);
    // Any value other than -1 will do: it stands for an earlier export of one view, which the menu
    // command has to reset to all data.
    okno->IdWidoku = 7;
    w.Akcja(QStringLiteral("do pliku GEDCOM (*.ged) ... "))->trigger();
    EXPECT_TRUE(okno->isVisible());
    // Not modal, so the trigger returns while the export window stays open.
    EXPECT_FALSE(okno->isModal());
    EXPECT_EQ(okno->IdWidoku, -1);
    EXPECT_EQ(okno->WybranyWidok(), -1);
}

TEST_F(ShellTest, GedcomImportMarksTheDatabaseChangedAndComputesDerivedData)
{
    orma::MessageScriptScope script;
    TFormSlownikDrzew& w = Start();
    KVBaza& baza = ProgramDatabase();
    const QString plik = orma::test::testDataPath(QStringLiteral("gedcom/window_family.ged"));

    // Closed without a run: nothing changes.
    orma::MessageScript::push(orma::MessageAnswer{orma::Button::Cancel, std::nullopt, [](QDialog& d) {
                                                      d.show();
                                                      dynamic_cast<TFormGedcomImport&>(d).BitBtn2Click();
                                                  }});
    w.Akcja(QStringLiteral("z pliku GEDCOM (*.ged) ..."))->trigger();
    EXPECT_EQ(baza.GetOsobaCount(false), 0);
    EXPECT_FALSE(baza.IsModified());

    orma::MessageScript::push(orma::MessageAnswer{orma::Button::Ok, std::nullopt, [&plik](QDialog& d) {
                                                      auto& okno = dynamic_cast<TFormGedcomImport&>(d);
                                                      okno.show();
                                                      // The file name goes into the field first, because
                                                      // the button pressed next reads it and runs the
                                                      // import.
                                                      okno.AdvFileNameEditProgram->setText(plik);
                                                      okno.BitBtn1Click();
                                                  }});
    w.Akcja(QStringLiteral("z pliku GEDCOM (*.ged) ..."))->trigger();
    EXPECT_TRUE(w.GedcomImportWindow()->Zaimportowano);
    // Fatal, since the search for the persons below has no meaning without them.
    ASSERT_EQ(baza.GetOsobaCount(false), 3);
    // The persons list shows the imported persons without a manual refresh.
    EXPECT_EQ(w.ModelListy(ListaRodzaj::Osoby)->rowCount(), 3);
    EXPECT_TRUE(baza.IsModified());
    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral("* ]")));
    const TDaneOsoby* jan = nullptr;
    const TDaneOsoby* piotr = nullptr;
    // The persons are looked up by first name, so the test does not depend on the order in which
    // the import adds them.
    for (int i = 0; i < baza.GetOsobaCount(false); ++i) {
        const TDaneOsoby* o = baza.GetOsobaItem(i, false);
        if (o->ImiePierwsze == QStringLiteral("Jan"))
            jan = o;
        else if (o->ImiePierwsze == QStringLiteral("Piotr"))
            piotr = o;
    }
    ASSERT_TRUE(jan && piotr);
    // The father's name and the number of descendants are not entered directly but computed after
    // the import: Jan is Piotr's father, so Piotr gets "Jan" and Jan counts one descendant.
    EXPECT_EQ(piotr->ImieOjca, QStringLiteral("Jan"));
    EXPECT_EQ(jan->LiczbaPotomkow, 1);
    EXPECT_EQ(orma::MessageScript::texts().last(), GetTekst(43));
    EXPECT_TRUE(orma::MessageScript::failures().isEmpty()) << orma::MessageScript::failures().join('\n').toStdString();
}

TEST_F(ShellTest, WindowsAreNamedForTheirRememberedPositions)
{
    TFormSlownikDrzew& w = Start();
    // These three have the main window as parent but live on the stack. They are destroyed when
    // the test body ends, before TearDown deletes the parent, which would otherwise delete them
    // itself.
    TSelectFunkcja wybor(&w);
    TFormKonfiguratorNarzedzi konfigurator(&w);
    TFormEdycjaNarzedzia edycja(&w);
    // Each expected name is the class name without its leading T, for example TFormSlownikDrzew
    // gives "FormSlownikDrzew".
    const std::pair<const QWidget*, const char*> windows[] = {
        {&w, "FormSlownikDrzew"},
        {&wybor, "SelectFunkcja"},
        {&konfigurator, "FormKonfiguratorNarzedzi"},
        {&edycja, "FormEdycjaNarzedzia"},
        {w.GedcomImportWindow(), "FormGedcomImport"},
        {w.GedcomEksportWindow(), "FormGedcomEksport"},
    };
    for (const auto& [window, name] : windows)
        EXPECT_EQ(window->objectName(), QString::fromLatin1(name));
}

TEST_F(ShellTest, OpenLeavesNoLoadingWindowAndClosingLeavesNoWindowShown)
{
    orma::MessageScriptScope script;
    // The windows shown meanwhile, by name.
    class ShownWindows : public QObject
    {
    public:
        // A filter on the application object sees the events of all widgets, including windows
        // that the test has no pointer to. The destructor removes it because the filter is a local
        // object.
        ShownWindows() { qApp->installEventFilter(this); }
        ~ShownWindows() override { qApp->removeEventFilter(this); }
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // Child widgets get show events too; isWindow() keeps only separate windows.
            if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
                names << watched->objectName();
            // Returning false lets the event go on to its receiver; the filter only watches.
            return false;
        }
        QStringList names;
    } shown;

    TFormSlownikDrzew& w = Start();
    w.show();
    const QString plik = Path("rodzina.kv");
    // The file begins with a UTF-8 byte order mark and ends with a Windows line end; both have to
    // be accepted by the loading.
    WriteAll(plik, "\xEF\xBB\xBF<BazaKVKorvex ID=\"1\" Wersja=\"2\"></BazaKVKorvex>\r\n");
    m_chosen << plik;
    w.Akcja(QStringLiteral("Otwórz ..."))->trigger();
    ASSERT_EQ(gDataFilePath, plik);
    // The loading window was shown while the file was read, and is gone.
    EXPECT_TRUE(shown.names.contains(QStringLiteral("FormWczytywanieDanych")));
    // The global pointer must be cleared as well, so that nobody uses a deleted window.
    EXPECT_EQ(FormWczytywanieDanych, nullptr);

    // Closing the main window leaves nothing shown that would keep the
    // program running, also once the deferred start's time (1.5 s from the
    // window's first activation) has passed: a start still waiting would
    // open the last file and show the window again.
    EXPECT_TRUE(w.close());
    // Waits 1.7 s, a little longer than the 1.5 s delay, and handles events in steps of at most 50
    // ms, so a timer still running would fire within the loop.
    for (QDeadlineTimer czas(1700); !czas.hasExpired();)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    for (const QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
    EXPECT_TRUE(orma::MessageScript::failures().isEmpty()) << orma::MessageScript::failures().join('\n').toStdString();
}

TEST_F(ShellTest, ListOrdersChangedDuringARunAreBackAfterARestart)
{
    // The fixture starts from no stored orders and leaves none behind.
    KVBaza& baza = ProgramDatabase();
    Start();
    baza.SortSettingsOsoby.SetSortColumn(4);           // a column click
    baza.SortSettingsMiejsca.Set(18, 1, -1, 0, -1, 0); // the sort dialog
    m_window.reset();                                  // the program ends

    Registry registry;
    // Looks at the stored value itself, so a failure shows whether the storing or the later
    // reading went wrong.
    ASSERT_TRUE(registry.OpenKey(QStringLiteral("SortOsoby"), false));
    EXPECT_EQ(registry.ReadInteger(QStringLiteral("Kol1")), 4);
    registry.CloseKey();

    // The next run starts with a database that knows nothing of the last one.
    baza.SortSettingsOsoby = KVSortSettings();
    baza.SortSettingsMiejsca = KVSortSettings();
    Start();
    // SetSortColumn(4) comes back as first column 4 with 0 as its second value and no further
    // column (-1); Set(18, 1, ...) comes back as 18 and 1.
    EXPECT_EQ(baza.SortSettingsOsoby.Kol1, 4);
    EXPECT_EQ(baza.SortSettingsOsoby.Kol1K, 0);
    EXPECT_EQ(baza.SortSettingsOsoby.Kol2, -1);
    EXPECT_EQ(baza.SortSettingsMiejsca.Kol1, 18);
    EXPECT_EQ(baza.SortSettingsMiejsca.Kol1K, 1);
    EXPECT_EQ(baza.SortSettingsZwiazki.Kol1, 1); // an untouched list keeps its default
    m_window.reset();
}

TEST_F(ShellTest, F7ShowsAFreshDateCalculator)
{
    TFormSlownikDrzew& w = Start();
    w.show();
    // Sends the key event straight to the widget and handles it before returning, so no keyboard
    // focus is needed.
    auto pressF7 = [](QWidget* target) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F7, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        return press.isAccepted();
    };
    ASSERT_EQ(FormKalendarz, nullptr);
    pressF7(&w);
    // A QPointer becomes null when the window is deleted, which a plain pointer could not show.
    QPointer<TFormKalendarz> first = FormKalendarz;
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->windowModality(), Qt::NonModal);

    // F7 from inside the calculator itself (any window of the program): the
    // shown one goes and a new one comes.
    pressF7(first->EditStart);
    // The old calculator is deleted later and not at once. The pending deletion is carried out
    // here, so that the next line can see its effect.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    ASSERT_TRUE(FormKalendarz);
    EXPECT_TRUE(FormKalendarz->isVisible());

    // Other keys pass on, Escape too: the main window does not close on it.
    for (const Qt::Key key : {Qt::Key_F6, Qt::Key_Escape}) {
        QKeyEvent other(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&w, &other);
        // The event starts out as accepted; it is not accepted afterwards because no widget on its
        // way took the key.
        EXPECT_FALSE(other.isAccepted());
    }
    EXPECT_TRUE(w.isVisible());
    m_window.reset();
    // The calculator goes together with the main window, and the global pointer is cleared, so the
    // next window starts without one.
    EXPECT_EQ(FormKalendarz, nullptr);
}

TEST_F(ShellTest, F7InADialogShowsTheCalculatorOverItAndEscapeClosesIt)
{
    TFormSlownikDrzew& w = Start();
    w.show();
    w.Akcja(QStringLiteral("do pliku GEDCOM (*.ged) ... "))->trigger();
    TFormGedcomEksport* okno = w.GedcomEksportWindow();
    ASSERT_TRUE(okno->isVisible());
    // Lets the pending events of the newly shown windows run before the calculator is placed over
    // them.
    QApplication::processEvents();

    QKeyEvent f7(QEvent::KeyPress, Qt::Key_F7, Qt::NoModifier);
    QApplication::sendEvent(okno->AdvFileNameEditProgram, &f7);
    ASSERT_TRUE(FormKalendarz);
    TFormKalendarz* kalendarz = FormKalendarz;
    EXPECT_TRUE(kalendarz->isVisible());
    // The calculator remembers the dialog in which F7 was pressed, not the main window.
    EXPECT_EQ(kalendarz->caller(), okno);
    EXPECT_TRUE(okno->isVisible());
    // Never over the main window's menu bar.
    const QWidget* bar = w.menuWidget();
    ASSERT_TRUE(bar && bar->isVisible());
    // frameGeometry() of a window is in screen coordinates, so the menu bar's corner has to be
    // converted to them before the two rectangles can be compared.
    EXPECT_FALSE(kalendarz->frameGeometry().intersects(QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size())));

    // Escape closes the calculator; "Zamknij" and F7 would show it again.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(kalendarz->EditStart, &escape);
    EXPECT_FALSE(kalendarz->isVisible());
    EXPECT_TRUE(okno->isVisible());
    QApplication::sendEvent(&w, &f7);
    // Escape only hid the calculator, so F7 shows the same object again. One that is still visible
    // is replaced by a new one instead, as the test before this one shows.
    EXPECT_EQ(FormKalendarz, kalendarz);
    EXPECT_TRUE(kalendarz->isVisible());
}

TEST_F(ShellTest, ToolsMenuCommandOpensTheConfiguratorAndRebuildsTheMenu)
{
    orma::MessageScriptScope script;
    // The tools are kept in the registry, which the fixture does not clear for this key. It is
    // deleted here and again at the end, so that neither earlier nor later tests mix with this
    // one.
    Registry().DeleteKey(QStringLiteral("Tools"));
    TFormSlownikDrzew& w = Start();
    // Created with the main window as parent, which deletes it. The menu command has to open this
    // very object, and the first scripted answer checks that.
    auto* konfigurator = new TFormKonfiguratorNarzedzi(&w);
    QAction* polecenie = w.Akcja(QStringLiteral("Konfiguruj narzędzia ..."));
    ASSERT_TRUE(polecenie);
    EXPECT_TRUE(polecenie->isEnabled());

    // The user adds one tool in the configurator and closes it.
    orma::MessageScript::push(orma::MessageAnswer{orma::Button::Ok, std::nullopt, [konfigurator](QDialog& d) {
                                                      EXPECT_EQ(&d, konfigurator);
                                                      konfigurator->BitBtnDodajClick();
                                                      d.accept();
                                                  }});
    orma::MessageScript::push(orma::MessageAnswer{orma::Button::Ok, std::nullopt, [](QDialog& d) {
                                                      auto& e = static_cast<TFormEdycjaNarzedzia&>(d);
                                                      e.AdvEditNazwa->setText(QStringLiteral("Notatnik"));
                                                      e.AdvFileNameEditProgram->setText(
                                                          QStringLiteral("/usr/bin/notatnik"));
                                                      // Saves the tool and ends the edit dialog; control
                                                      // then returns to the function above, which accepts
                                                      // the configurator.
                                                      e.ButtonZapiszClick();
                                                  }});
    polecenie->trigger();
    EXPECT_EQ(orma::MessageScript::pending(), 0);

    QAction* narzedzia = w.Akcja(QStringLiteral("Twoje narzędzia"));
    ASSERT_TRUE(narzedzia && narzedzia->menu());
    EXPECT_TRUE(narzedzia->isEnabled());
    QStringList captions;
    for (QAction* a : narzedzia->menu()->actions())
        captions << a->text();
    // The submenu was rebuilt after the configurator closed and holds the new tool only, since the
    // key was empty at the start.
    EXPECT_EQ(captions, QStringList{QStringLiteral("Notatnik")});
    Registry().DeleteKey(QStringLiteral("Tools"));
}
