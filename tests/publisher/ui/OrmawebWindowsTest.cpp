/*
 * Runs the publishing windows without a person at the keyboard, by calling their handlers, and
 * compares fields, files on disk and recorded messages with what is expected. The main fixture
 * saves a small family file, then a test writes the settings, builds the window from them and acts
 * on it. That order matters, because the window takes its settings, families and tree groups while
 * it is built, and answers to dialogs must be pushed before the step that opens the dialog. Opened
 * addresses and the next window's input go through replaceable functions, so no browser or file
 * dialog is needed. Smaller tests cover the help text, the login dialog and the portable link of
 * the program.
 */
#include <gtest/gtest.h>

#include "../PublicationTestSupport.h"
#include "LocalHttpsServer.h"

#include "commands/OnlineCommands.h"
#include "foundation/UstawieniaGlobalne.h"
#include "foundation/ui/FormSelectFamily.h"
#include "foundation/ui/MessageWindows.h"
#include "platform/Folders.h"
#include "platform/IniFile.h"
#include "publisher/StartOrmaweb.h"
#include "publisher/UstawieniaOrmaweb.h"
#include "publisher/ui/ListaDanych.h"
#include "publisher/ui/TFormPomoc.h"
#include "publisher/ui/TFormPublikacjaListaDanych.h"
#include "publisher/ui/TFormPublikacja.h"
#include "publisher/ui/TFormUstawienia.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeView>

namespace orma::test {
namespace {

// Keys typed into a widget as the keyboard sends them.
void Wpisz(QWidget* w, const QString& tekst)
{
    // Only key presses are sent, no releases. The key code is worked out for the letters A to Z:
    // 'J' minus 'A' is 9, and Key_A + 9 is Key_J. A character that is not a letter goes with key
    // code 0, and its text alone says what was typed.
    for (const QChar c : tekst) {
        QKeyEvent nacisniety(QEvent::KeyPress, c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : 0,
                             c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
        // sendEvent delivers before it returns, so the event may live on the stack and the field
        // has handled one character before the next is sent.
        QApplication::sendEvent(w, &nacisniety);
    }
}
// For keys that stand for an action rather than a character, such as Return: the event carries no
// text.
void Nacisnij(QWidget* w, Qt::Key klawisz)
{
    QKeyEvent nacisniety(QEvent::KeyPress, klawisz, Qt::NoModifier);
    QApplication::sendEvent(w, &nacisniety);
}

// Two databases are in play: the inherited baza is filled by the test and saved to the family
// file, while oknoBaza is what the window under test loads from that file. Windows made by one
// test share oknoBaza, so a later window loads over the data of an earlier one.
class OrmawebWindow : public PublicationTest
{
protected:
    // The base fixture goes first, since root and baza are used right after it. The families are
    // added as Nowak, Kowalski, which is not alphabetical, so a test can tell a sorted list from
    // one in order of entry. save() comes last, because the windows read the file and not baza.
    void SetUp() override
    {
        PublicationTest::SetUp();
        QDir().mkpath(root + QStringLiteral("bin"));
        osoba(1, [](TDaneOsoby& o) { o.Nazwisko = QStringLiteral("Nowak"); });
        baza.Rodziny.Add(QStringLiteral("Nowak"));
        baza.Rodziny.Add(QStringLiteral("Kowalski"));
        view(11, 0, 0, QStringLiteral("Widok A"));
        view(12, 0, 0, QStringLiteral("Widok B"));
        save();
    }
    void TearDown() override { PublicationTest::TearDown(); }

    // The last part of the program path chooses the edition, and with it where the folders lie.
    // "ormaweb" gets its settings folder below appdata/, while "ormawebmobile" gets KV-CONFIG/
    // directly below root, beside bin/.
    FolderyOrmaweb Foldery(const QString& program = QStringLiteral("ormaweb"))
    {
        return UstalFolderyOrmaweb(root + QStringLiteral("bin/") + program, root + QStringLiteral("appdata/"),
                                   root + QStringLiteral("dokumenty/"));
    }
    // Ormaweb.ini of a desktop edition choosing the family file and the work folder.
    void Ustawienia(const FolderyOrmaweb& f, const QString& plik, const QString& katalog)
    {
        // The settings folder is made here because this runs before a window exists.
        QDir().mkpath(f.folderKonfiguracji);
        IniFile ini(OrmawebIniPath(f.folderKonfiguracji));
        ini.WriteString(QStringLiteral("Ogolne"), QStringLiteral("Plik"), plik);
        ini.WriteString(QStringLiteral("Ogolne"), QStringLiteral("Katalog"), katalog);
        // A failed ASSERT leaves only this helper; the test that called it goes on, with the
        // failure recorded.
        ASSERT_TRUE(ini.UpdateFile());
    }
    // The constructor already reads the settings and fills the fields, so whatever a test wants
    // found at start, including uslugiOkna, must be in place before this call. The functions
    // replaced below take effect only afterwards. Both pickers return an empty name, and opened
    // addresses are collected in otwarte. The window refers to members of the fixture and must not
    // outlive it.
    std::unique_ptr<TFormPublikacja> Okno(const FolderyOrmaweb& f)
    {
        auto okno = std::make_unique<TFormPublikacja>(f, oknoBaza, nullptr, uslugiOkna);
        okno->otworzAdres = [this](const QUrl& u) { otwarte << u; };
        okno->wybierzPlik = [](QWidget*, const QString&) { return QString(); };
        okno->wybierzFolder = [](QWidget*, const QString&) { return QString(); };
        return okno;
    }
    QStringList Rodziny(const TFormPublikacja& okno) const
    {
        QStringList nazwy;
        for (int i = 0; i < okno.CheckListBoxRodziny->count(); ++i)
            nazwy << okno.CheckListBoxRodziny->item(i)->text();
        return nazwy;
    }

    // What the windows the test makes hand their publication to.
    PublicationWindowServices uslugiOkna;
    // Stands in for the message windows during a test: it hands out the pushed answers and keeps a
    // record of what was said.
    MessageScriptScope script;
    KVBaza oknoBaza;
    QList<QUrl> otwarte;
};

// Covers how the program name decides the edition, and what the window makes or removes on disk
// merely by being built with no settings written.
TEST_F(OrmawebWindow, EachEditionStartsWithItsCaptionFoldersAndButtons)
{
    struct Case
    {
        const char* program;
        bool przenosna;
        const char* tytul;
    };
    // The name must match as a whole, but its case does not count: "ORMAWEBMOBILE" is portable,
    // while "OrmawebMobile2" is the desktop edition in spite of its beginning.
    const Case cases[] = {{"ormaweb", false, "Ormaweb [v.u. 4.32.1.0]"},
                          {"OrmawebMobile2", false, "Ormaweb [v.u. 4.32.1.0]"},
                          {"ormawebmobile", true, "Ormaweb Mobile [v.u. 4.32.1.0]"},
                          {"ORMAWEBMOBILE", true, "Ormaweb Mobile [v.u. 4.32.1.0]"}};
    for (const Case& c : cases) {
        const FolderyOrmaweb f = Foldery(QString::fromLatin1(c.program));
        // A program file left by an older version's self-update goes at start.
        writeAll(f.plikStary, "stary");
        // Built after the old program file is written, because the removal checked below happens
        // in the constructor.
        const auto okno = Okno(f);
        EXPECT_EQ(okno->windowTitle(), QString::fromLatin1(c.tytul)) << c.program;
        EXPECT_EQ(okno->size(), QSize(705, 551)) << c.program;
        EXPECT_FALSE(QFileInfo::exists(f.plikStary)) << c.program;
        // isHidden() is asked instead of isVisible(): the window is never shown here, so
        // isVisible() would be false for every button in both editions.
        EXPECT_EQ(okno->ButtonWersja->isHidden(), !c.przenosna) << c.program;
        EXPECT_EQ(okno->ButtonPobierzKV->isEnabled(), !c.przenosna) << c.program;
        EXPECT_EQ(okno->ButtonWskazPlik->isEnabled(), !c.przenosna) << c.program;
        EXPECT_EQ(okno->ButtonWskazKatalog->isEnabled(), !c.przenosna) << c.program;
        EXPECT_TRUE(okno->AdvFileNameEditNazwaPliku->isReadOnly());
        EXPECT_TRUE(QFileInfo(f.folderMiniatur).isDir()) << c.program;
        EXPECT_EQ(okno->AdvDirectoryEdit->text(), f.folderRoboczy) << c.program;
        EXPECT_TRUE(QFileInfo(f.folderRoboczy + QStringLiteral("/temp")).isDir()) << c.program;
        if (c.przenosna) {
            EXPECT_EQ(okno->AdvFileNameEditNazwaPliku->text(), root + QStringLiteral("KV-DANE/genealogia.kv"));
            EXPECT_EQ(f.folderKonfiguracji, root + QStringLiteral("KV-CONFIG/"));
        } else {
            EXPECT_EQ(f.folderKonfiguracji, root + QStringLiteral("appdata/korvex/kv/"));
        }
    }
    // Checked after the loop, so it holds for the starts of all four cases together.
    EXPECT_TRUE(MessageScript::records().isEmpty());
}

TEST_F(OrmawebWindow, DataFileFillsTheFamiliesAndAMissingOneEmptiesThemSilently)
{
    const FolderyOrmaweb f = Foldery();
    Ustawienia(f, opcje.Plik, opcje.Katalog);
    const auto okno = Okno(f);
    EXPECT_EQ(okno->AdvFileNameEditNazwaPliku->text(), opcje.Plik);
    // Sorted by name, although SetUp added Nowak first.
    EXPECT_EQ(Rodziny(*okno), (QStringList{QStringLiteral("Kowalski"), QStringLiteral("Nowak")}));
    EXPECT_EQ(oknoBaza.GetWidokCount(false), 2);

    // The name is put into the field and the change handler is then called by hand, the same way a
    // new choice of file would be taken up. The views loaded before must go as well as the
    // families, or the window would keep data of a file it no longer names.
    okno->AdvFileNameEditNazwaPliku->setText(root + QStringLiteral("nie-ma.kv"));
    okno->AdvFileNameEditNazwaPlikuChange();
    EXPECT_TRUE(Rodziny(*okno).isEmpty());
    EXPECT_EQ(oknoBaza.GetWidokCount(false), 0);
    EXPECT_TRUE(MessageScript::records().isEmpty());

    // Without Ormaweb.ini the desktop edition takes the file Ormadesk used last.
    const FolderyOrmaweb g = UstalFolderyOrmaweb(root + QStringLiteral("bin/ormaweb"), root + QStringLiteral("inne/"),
                                                 root + QStringLiteral("dokumenty/"));
    // "inne/" is a settings folder of its own, so the Ormaweb.ini written above for the first
    // window is not found from here.
    QDir().mkpath(g.folderKonfiguracji);
    {
        IniFile kv8(g.plikUstawienOrmadesk);
        kv8.WriteString(QStringLiteral("Dane"), QStringLiteral("Baza"), opcje.Plik);
        ASSERT_TRUE(kv8.UpdateFile());
    }
    // The previous window left oknoBaza empty, so the two families seen below can only come from
    // this window's own load.
    const auto drugie = Okno(g);
    EXPECT_EQ(drugie->AdvFileNameEditNazwaPliku->text(), opcje.Plik);
    EXPECT_EQ(Rodziny(*drugie).size(), 2);
}

// The data folder must end in exactly one slash, as file names are appended to it directly. "/"
// stays "/" and does not become "//", "praca" gains a slash, and "praca/" is left as it is.
TEST_F(OrmawebWindow, WorkFolderAtTheRootGivesTheRootAsDataFolder)
{
    const auto okno = Okno(Foldery());
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("/"), QStringLiteral("/")},
        {root + QStringLiteral("praca"), root + QStringLiteral("praca/")},
        {root + QStringLiteral("praca/"), root + QStringLiteral("praca/")},
    };
    for (const auto& c : cases) {
        okno->AdvDirectoryEdit->setText(c.first);
        okno->AdvDirectoryEditChange();
        EXPECT_EQ(okno->FolderDanych(), c.second) << c.first.toStdString();
    }
}

// With the box unticked there is no filter and even an empty surname passes. Once it is ticked, a
// surname passes when it begins with a ticked family, case included: "Nowak" lets "Nowakowska"
// through but not "nowak", and an empty surname is refused.
TEST_F(OrmawebWindow, FamilyFilterFollowsTheTickedFamilies)
{
    const FolderyOrmaweb f = Foldery();
    Ustawienia(f, opcje.Plik, opcje.Katalog);
    const auto okno = Okno(f);
    EXPECT_TRUE(okno->CheckListBoxRodziny->isHidden());
    EXPECT_TRUE(okno->CzyRodzinaWybrana(QString()));
    okno->CheckBoxWszystkieOsobyIZwiazki->setChecked(true);
    EXPECT_FALSE(okno->CheckListBoxRodziny->isHidden());
    okno->CheckListBoxRodziny->findItems(QStringLiteral("Nowak"), Qt::MatchExactly).first()->setCheckState(Qt::Checked);
    EXPECT_TRUE(okno->CzyRodzinaWybrana(QStringLiteral("Nowakowska")));
    EXPECT_FALSE(okno->CzyRodzinaWybrana(QStringLiteral("nowak")));
    EXPECT_FALSE(okno->CzyRodzinaWybrana(QString()));
    EXPECT_FALSE(okno->CzyRodzinaWybrana(QStringLiteral("Kowalski")));
}

// Follows one set of groups all the way: built with the buttons, handed to the list window,
// written to the settings and read back by a new window. The steps depend on each other, since
// each button acts on the current selection left by the step before.
TEST_F(OrmawebWindow, TreeGroupsAreArrangedByTheButtonsAndKeptByDalej)
{
    const FolderyOrmaweb f = Foldery();
    Ustawienia(f, opcje.Plik, opcje.Katalog);
    DoListyPublikacji przekazane;
    int pokazano = 0;
    QByteArray iniPrzed;
    // Runs inside Button1Click, while the window still exists. An ASSERT that fails in here leaves
    // only the lambda, so the checks after the click still run.
    uslugiOkna.pokazListePublikacji = [&](QWidget* rodzic, const DoListyPublikacji& d) {
        ++pokazano;
        EXPECT_NE(rodzic, nullptr);
        przekazane = d;
        // The copy outlives the call, so it does not keep this pointer; the options are looked at
        // through d while the call lasts.
        przekazane.opcje = nullptr;
        // By the time the list window is asked for, the preparation has already put its files into
        // the work folder.
        EXPECT_TRUE(QFileInfo(d.folderRoboczy + QStringLiteral("dane.xml")).isFile());
        ASSERT_NE(d.grupy, nullptr);
        EXPECT_EQ(d.grupy->Grupy().size(), 2);
        ASSERT_NE(d.opcje, nullptr);
        EXPECT_EQ(d.opcje->Plik, opcje.Plik);
        // Settings are written once the list window has closed, not before.
        EXPECT_EQ(readAll(OrmawebIniPath(f.folderKonfiguracji)), iniPrzed);
    };
    {
        const auto okno = Okno(f);
        QTreeView* drzewo = okno->TreeViewGrupyDrzew;
        EXPECT_FALSE(okno->ButtonUsunItem->isEnabled());
        // The new group becomes the selection, which is why a tree can be added at once. As the
        // only group it has nowhere to move up to.
        okno->ButtonNowaGrupaClick();
        EXPECT_TRUE(okno->ButtonDodajDrzewo->isEnabled());
        EXPECT_FALSE(okno->SpeedButtonGora->isEnabled());
        // The pick window lists the saved views; the two ticked go in row order.
        MessageScript::push(orma::Button::Ok, QStringLiteral("Widok B;Widok A"));
        okno->ButtonDodajDrzewoClick();
        ASSERT_EQ(okno->Grupy().Grupy().size(), 1);
        const GrupyDrzew::Grupa& g = okno->Grupy().Grupy()[0];
        EXPECT_EQ(g.nazwa, QStringLiteral("Nowa grupa"));
        ASSERT_EQ(g.drzewa.size(), 2);
        EXPECT_EQ(g.drzewa[0].id, 11);
        EXPECT_EQ(g.drzewa[1].id, 12);
        EXPECT_TRUE(MessageScript::failures().isEmpty());
        // Names come from the model; a tree node cannot be renamed, an empty name is refused.
        const QModelIndex grupa = drzewo->model()->index(0, 0);
        EXPECT_EQ(drzewo->model()->rowCount(grupa), 2);
        EXPECT_EQ(drzewo->model()->index(1, 0, grupa).data().toString(), QStringLiteral("Widok B"));
        EXPECT_FALSE(drzewo->model()->flags(drzewo->model()->index(0, 0, grupa)) & Qt::ItemIsEditable);
        EXPECT_FALSE(drzewo->model()->setData(grupa, QString()));
        EXPECT_TRUE(drzewo->model()->setData(grupa, QStringLiteral("Przodkowie")));
        // A tree moves only among its group's trees.
        drzewo->setCurrentIndex(drzewo->model()->index(1, 0, grupa));
        // Row 1 of two is the last tree, so it can go up but not down. Adding is off because the
        // selection is a tree, and trees are added to a group.
        EXPECT_TRUE(okno->SpeedButtonGora->isEnabled());
        EXPECT_FALSE(okno->SpeedButtonDol->isEnabled());
        EXPECT_FALSE(okno->ButtonDodajDrzewo->isEnabled());
        okno->SpeedButtonGoraClick();
        EXPECT_EQ(okno->Grupy().Grupy()[0].drzewa[0].id, 12);
        // The selection moves with the tree: it was tree 1 of group 0 and is now tree 0. The order
        // of ids has turned from 11, 12 into 12, 11.
        EXPECT_EQ(okno->Grupy().Wybrany(), (GrupyDrzew::Wybor{0, 0}));
        // A second group, then one of its trees deleted: no question.
        okno->ButtonNowaGrupaClick();
        MessageScript::push(orma::Button::Ok, QStringLiteral("Widok A"));
        okno->ButtonDodajDrzewoClick();
        // This third group is empty and selected, so it is what the deletion takes away. Two
        // groups remain, and the second keeps its single tree, as the restart below confirms.
        // Afterwards nothing is selected, so there is nothing to delete or edit.
        okno->ButtonNowaGrupaClick();
        okno->ButtonUsunItemClick();
        EXPECT_FALSE(okno->ButtonUsunItem->isEnabled());
        EXPECT_FALSE(okno->ButtonEdytuj->isEnabled());
        EXPECT_EQ(okno->Grupy().Grupy().size(), 2);

        okno->CheckBoxSkalujZdjecia->setChecked(true);
        // 450 does not survive "Dalej": the click puts 600 into the field, and 600 is also what is
        // handed on and found again at the next start.
        okno->AdvEditSkalujDo->setValue(450);
        // Drops the records of the pick windows above, so that the check after the click sees only
        // what the click itself said.
        MessageScript::reset();
        // Has to be read immediately before the click, because the function set at the top
        // compares the file with it during the click.
        iniPrzed = readAll(OrmawebIniPath(f.folderKonfiguracji));
        okno->Button1Click();
        EXPECT_EQ(pokazano, 1);
        EXPECT_TRUE(MessageScript::records().isEmpty()) << MessageScript::texts().join('|').toStdString();
        EXPECT_EQ(okno->AdvEditSkalujDo->value(), 600);
        EXPECT_TRUE(przekazane.przygotowanie.skalujZdjecia);
        EXPECT_EQ(przekazane.przygotowanie.szerokoscZdjec, 600);
        EXPECT_EQ(przekazane.folderRoboczy, root + QStringLiteral("praca/"));
        EXPECT_EQ(przekazane.folderKonfiguracji, f.folderKonfiguracji);
        EXPECT_EQ(przekazane.plikUstawien, OrmawebIniPath(f.folderKonfiguracji));
        EXPECT_EQ(przekazane.baza, &oknoBaza);
    }
    // The next start finds the groups and the options again.
    const auto nastepne = Okno(f);
    // An ASSERT, since both groups are indexed below. The new name given through the tree's model
    // has been saved too, so the model writes into the groups themselves and not just into what is
    // displayed.
    ASSERT_EQ(nastepne->Grupy().Grupy().size(), 2);
    EXPECT_EQ(nastepne->Grupy().Grupy()[0].nazwa, QStringLiteral("Przodkowie"));
    EXPECT_EQ(nastepne->Grupy().Grupy()[0].drzewa.size(), 2);
    EXPECT_EQ(nastepne->Grupy().Grupy()[1].drzewa.size(), 1);
    EXPECT_EQ(nastepne->TreeViewGrupyDrzew->model()->rowCount(), 2);
    EXPECT_TRUE(nastepne->CheckBoxSkalujZdjecia->isChecked());
    EXPECT_EQ(nastepne->AdvEditSkalujDo->value(), 600);
}

// A refusal must have no side effects: one message, no list window, and the settings file the same
// byte for byte.
TEST_F(OrmawebWindow, DalejWithoutAWorkFolderSaysSoAndWritesNothing)
{
    const FolderyOrmaweb f = Foldery();
    Ustawienia(f, opcje.Plik, root + QStringLiteral("usuniety"));
    const QByteArray przed = readAll(OrmawebIniPath(f.folderKonfiguracji));
    bool pokazano = false;
    uslugiOkna.pokazListePublikacji = [&](QWidget*, const DoListyPublikacji&) { pokazano = true; };
    // The folder has to be removed after this line and not before, as building the window would
    // bring it back.
    const auto okno = Okno(f);
    // The start makes the "temp" of the work folder; a folder removed since is refused.
    QDir(root + QStringLiteral("usuniety")).removeRecursively();
    okno->Button1Click();
    EXPECT_EQ(MessageScript::texts(), QStringList{KomunikatBrakKatalogu()});
    EXPECT_FALSE(pokazano);
    EXPECT_EQ(readAll(OrmawebIniPath(f.folderKonfiguracji)), przed);
}

// The program's own tie: "Dalej  >>" opens the file list over what the
// preparation wrote, with the account asked by the login dialog.
TEST_F(OrmawebWindow, DalejOpensTheFileListOverThePreparedFiles)
{
    const FolderyOrmaweb f = Foldery();
    Ustawienia(f, opcje.Plik, opcje.Katalog);
    // Takes the services the program itself uses in place of a recording lambda. The list window
    // that opens is therefore the real one, and it is answered through the message script.
    uslugiOkna = UslugiOknaPublikacji();
    QStringList wiersze;
    orma::MessageAnswer lista;
    lista.act = [&](QDialog& d) {
        // Gives null if some other dialog has come up, and the ASSERT then reports that instead of
        // reading a wrong type.
        auto* okno = qobject_cast<TFormPublikacjaListaDanych*>(&d);
        ASSERT_NE(okno, nullptr);
        // The rows are built when the window is shown, so reading them without this would find
        // none.
        okno->show();
        for (const WierszPublikacji& w : okno->Lista().Wiersze())
            wiersze << w.nazwa;
        // Ends the list as a cancelled dialog, so that Button1Click can return.
        d.reject();
    };
    MessageScript::push(lista);
    {
        const auto okno = Okno(f);
        okno->Button1Click();
    }
    EXPECT_TRUE(MessageScript::failures().isEmpty()) << MessageScript::failures().join('|').toStdString();
    // first() and last() need a list that is not empty. Only the two ends are compared, so the
    // rows between them are free to vary with the prepared data.
    ASSERT_GE(wiersze.size(), 2);
    EXPECT_EQ(wiersze.first(), QStringLiteral("Dane programu"));
    EXPECT_EQ(wiersze.last(), QStringLiteral("Drzewa"));
    EXPECT_TRUE(QFileInfo(work(QStringLiteral("dane_widoki.txt"))).isFile());
}

// A person who presses "Przerwij" as soon as the progress window shows.
class StopAtOnce final : public orma::UserInteraction
{
public:
    void message(const orma::MessagePrompt&) override {}
    // Takes whatever answer the prompt names as its safe default, so a question cannot hold up the
    // run.
    orma::Button question(const orma::MessagePrompt& p) override { return p.safeDefault; }
    bool askTakNie(const QString&) override { return false; }
    bool askText(const QString&, const QString&, QString&) override { return false; }
    bool pickFromList(const QString&, const QStringList&, QStringList&) override { return false; }
    orma::LoadProgress* openLoadProgress() override { return nullptr; }
    void closeLoadProgress() override {}
    // A new object for each preparation, owned by the caller. The test below relies on it to end
    // the run before any result is put in place.
    std::unique_ptr<orma::Progress> beginProgress(const QString&, int) override { return std::make_unique<StopAt>(1); }
};

// The first run goes through and leaves a publication and settings to compare with; the second is
// stopped. Everything must then be as the first run left it.
TEST_F(OrmawebWindow, AStoppedDalejLeavesThePreviousPublicationAndTheSettings)
{
    const FolderyOrmaweb f = Foldery();
    Ustawienia(f, opcje.Plik, opcje.Katalog);
    int pokazano = 0;
    uslugiOkna.pokazListePublikacji = [&](QWidget*, const DoListyPublikacji&) { ++pokazano; };
    const auto okno = Okno(f);
    okno->Button1Click();
    ASSERT_EQ(pokazano, 1);
    const QByteArray dane = readAll(work(QStringLiteral("dane.xml")));
    const QByteArray ini = readAll(OrmawebIniPath(f.folderKonfiguracji));
    ASSERT_FALSE(dane.isEmpty());

    // Changes an option between the runs, so that a second run that did write something would not
    // simply repeat the same content.
    okno->CheckBoxZdarzenia->setChecked(false);
    StopAtOnce przerywa;
    // The address of a local object is installed for the whole program, so the usual windows must
    // be put back before it goes out of scope.
    orma::setUserInteraction(&przerywa);
    okno->Button1Click();
    orma::installWindowInteraction();
    EXPECT_EQ(pokazano, 1);
    EXPECT_EQ(readAll(work(QStringLiteral("dane.xml"))), dane);
    EXPECT_EQ(readAll(OrmawebIniPath(f.folderKonfiguracji)), ini);
    // dane.xml alone may remain: a stopped run leaves no half-written or temporary files in the
    // work folder.
    EXPECT_EQ(filesBelow(root + QStringLiteral("praca")), QStringList{QStringLiteral("dane.xml")});
    EXPECT_TRUE(MessageScript::records().isEmpty());
}

TEST_F(OrmawebWindow, PortableUpdateButtonOpensTheDownloadPageThroughTheSeam)
{
    LocalHttpsServer server;
    ASSERT_TRUE(server.ok());
    LocalHttpsServer::Response r;
    r.body = "OK:9.0.0.0\r\n12345https://obcy.example/ormaweb.exe\r\n";
    server.answer(r);
    const auto okno = Okno(Foldery(QStringLiteral("ORMAWEBMOBILE")));
    okno->sprawdzenieWersji.skrypt = QUrl(QStringLiteral("https://%1/akt.php").arg(server.host()));
    // The local server's certificate has to be accepted for the https request to succeed.
    okno->sprawdzenieWersji.zaufaneCa = {server.certificate()};
    okno->sprawdzenieWersji.stronaPobierania = QUrl(QStringLiteral("https://pobieranie.example/ormaweb"));
    MessageScript::push(orma::Button::Yes);
    okno->NowaWersja();
    EXPECT_EQ(otwarte, QList<QUrl>{QUrl(QStringLiteral("https://pobieranie.example/ormaweb"))});
    EXPECT_EQ(MessageScript::texts(), QStringList{PytanieNowaWersja()});
    // Nothing beside the program: no download, no renamed program file.
    EXPECT_TRUE(QDir(root + QStringLiteral("bin")).entryList(QDir::Files).isEmpty());
}

TEST_F(OrmawebWindow, HelpShowsTheProcedureAndOpensOnlyThePortalLink)
{
    TFormPomoc pomoc(QUrl(QStringLiteral("https://portal.example/")));
    pomoc.otworzAdres = [this](const QUrl& u) { otwarte << u; };
    const QString tekst = pomoc.Tekst->toPlainText();
    EXPECT_EQ(pomoc.windowTitle(), QStringLiteral("Pomoc do programu"));
    EXPECT_TRUE(tekst.contains(QStringLiteral("Procedura publikacji:")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("wcisnij przycisk Wybrany plik, aby przesłać zaznaczony plik;")));
    EXPECT_TRUE(TFormPomoc::TekstPomocy(QUrl(QStringLiteral("https://portal.example/")))
                    .contains(QStringLiteral("<A HREF=\"https://portal.example/\">")));
    // The signal is emitted directly, as a click on such a link would do. The handler runs before
    // the next line, so otwarte can be compared straight away; the file address must leave no
    // trace in it.
    Q_EMIT pomoc.Tekst->anchorClicked(QUrl(QStringLiteral("file:///etc/passwd")));
    Q_EMIT pomoc.Tekst->anchorClicked(QUrl(QStringLiteral("https://portal.example/")));
    EXPECT_EQ(otwarte, QList<QUrl>{QUrl(QStringLiteral("https://portal.example/"))});
    // No address set: no link.
    EXPECT_FALSE(TFormPomoc::TekstPomocy(QUrl()).contains(QStringLiteral("HREF")));
    // A page where the account and its password are made is linked and
    // opened over https only, never over plain http.
    const QUrl http(QStringLiteral("http://portal.example/"));
    EXPECT_FALSE(TFormPomoc::TekstPomocy(http).contains(QStringLiteral("HREF")));
    // Not only the link is left out: the address does not appear as plain text either.
    EXPECT_FALSE(TFormPomoc::TekstPomocy(http).contains(QStringLiteral("portal.example")));
    TFormPomoc zwykly(http);
    zwykly.otworzAdres = [this](const QUrl& u) { otwarte << u; };
    EXPECT_FALSE(zwykly.Tekst->toHtml().contains(QStringLiteral("href"), Qt::CaseInsensitive));
    // Removes the https address opened earlier, so the empty list below speaks only for the two
    // http attempts.
    otwarte.clear();
    Q_EMIT zwykly.Tekst->anchorClicked(http);
    // This window was given an https address and still refuses http. Capitals do not help, since
    // QUrl turns the scheme into lower case.
    Q_EMIT pomoc.Tekst->anchorClicked(QUrl(QStringLiteral("HTTP://portal.example/konto")));
    EXPECT_TRUE(otwarte.isEmpty());
}

// The login dialog needs no family file or folders, only scripted answers.
class Logowanie : public ::testing::Test
{
protected:
    MessageScriptScope script;
};

TEST_F(Logowanie, TypedNameIsLowerCaseAndZalogujReturnsTheFields)
{
    // act is run on the dialog once PokazLogowanie opens it, in place of a person; the cast in it
    // relies on that dialog being a TFormUstawienia.
    MessageAnswer a;
    a.act = [](QDialog& d) {
        auto& f = static_cast<TFormUstawienia&>(d);
        // The field opens with the "stary" handed in, and the typed letters would otherwise be
        // added to it.
        f.AdvEditNazwaKonta->clear();
        Wpisz(f.AdvEditNazwaKonta, QStringLiteral("Jan"));
        // Mixes characters that have a meaning in web forms with a space and a Polish letter; the
        // password must come back exactly as entered.
        f.AdvEditHaslo->setText(QStringLiteral("a&b=c ą"));
        f.Button2->click();
    };
    MessageScript::push(a);
    const WynikLogowania w = PokazLogowanie(nullptr, QStringLiteral("stary"), QString(), true);
    EXPECT_TRUE(w.zaakceptowano);
    EXPECT_EQ(w.login, QStringLiteral("jan"));
    EXPECT_EQ(w.haslo, QStringLiteral("a&b=c ą"));
    EXPECT_TRUE(w.zapamietaj);
}

TEST_F(Logowanie, ZamknijKeepsTheTextsHandedInAndShowsThemAgain)
{
    TFormUstawienia okno;
    // With this set, both calls of PokazLogowanie use the same window, so the test can see what it
    // keeps between two openings. It points at a local object and must be null again before the
    // test ends.
    FormUstawienia = &okno;
    MessageAnswer zmien;
    zmien.act = [](QDialog& d) {
        auto& f = static_cast<TFormUstawienia&>(d);
        EXPECT_EQ(f.AdvEditNazwaKonta->text(), QStringLiteral("anna"));
        f.AdvEditNazwaKonta->setText(QStringLiteral("ktos"));
        f.AdvEditHaslo->setText(QStringLiteral("inne"));
        // Button1 closes without accepting. What was typed is dropped, and both the result and the
        // window's own fields hold the texts handed in.
        f.Button1->click();
    };
    MessageScript::push(zmien);
    const WynikLogowania w = PokazLogowanie(nullptr, QStringLiteral("anna"), QStringLiteral("tajne"), false);
    EXPECT_FALSE(w.zaakceptowano);
    EXPECT_EQ(w.login, QStringLiteral("anna"));
    EXPECT_EQ(w.haslo, QStringLiteral("tajne"));
    EXPECT_EQ(okno.NazwaKonta, QStringLiteral("anna"));
    // At the next opening the fields show them again; Enter in a field logs in.
    MessageAnswer enter;
    enter.act = [](QDialog& d) {
        auto& f = static_cast<TFormUstawienia&>(d);
        EXPECT_EQ(f.AdvEditNazwaKonta->text(), QStringLiteral("anna"));
        EXPECT_EQ(f.AdvEditHaslo->text(), QStringLiteral("tajne"));
        // QDialog passes Enter only to a default button that is visible, so the window is shown
        // before the key is sent.
        d.show();
        Nacisnij(f.AdvEditHaslo, Qt::Key_Return);
    };
    MessageScript::push(enter);
    const WynikLogowania drugi = PokazLogowanie(nullptr, okno.NazwaKonta, okno.Haslo, false);
    EXPECT_TRUE(drugi.zaakceptowano);
    EXPECT_EQ(drugi.login, QStringLiteral("anna"));
    EXPECT_EQ(okno.size(), QSize(291, 161));
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Logowanie"));
    FormUstawienia = nullptr;
}

// One program serves as both editions: the portable name is a link to the desktop file, and the
// name it is started by decides how it behaves.
TEST(OrmawebProgram, OrmadesksPortableEditionStartsThePortableLink)
{
    const QString bin = IncludeTrailingSlash(QStringLiteral(ORMA_BIN_DIR));
    const QString przenosny = orma::commands::PlikOrmaweb(bin, true);
    const QString zwykly = orma::commands::PlikOrmaweb(bin, false);
    EXPECT_TRUE(CzyOrmawebPrzenosny(przenosny));
    EXPECT_FALSE(CzyOrmawebPrzenosny(zwykly));
    const QFileInfo link(przenosny);
    ASSERT_TRUE(link.isSymLink()) << przenosny.toStdString();
    // Both sides are resolved fully, so links elsewhere in the folder path make no difference. Two
    // missing files would give two equal empty paths, which the next check rules out.
    EXPECT_EQ(QFileInfo(link.symLinkTarget()).canonicalFilePath(), QFileInfo(zwykly).canonicalFilePath());
    EXPECT_TRUE(QFileInfo(zwykly).isExecutable());
}

} // namespace
} // namespace orma::test
