// The website form: its command in the main window, its controls over the
// settings, its tree groups, and "Generuj serwis" in the progress window.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include "../../editors/ui/EditorMainWindow.h"
#include "../WebsiteFixture.h"
#include "commands/ui/MainWindowCommands.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "model/TWidok.h"
#include "platform/IniFile.h"
#include "reports/ui/TFormGenerujRaportPostep.h"
#include "website/ui/TFormSerwisWWW.h"

using namespace website_test;

namespace {

// Each test gets its own temporary folder, main window and message script, so settings files and
// generated pages land in one place that is thrown away. Modal dialogs are answered from the
// script: an answer is pushed first, then the call that opens the dialog is made, and a callback
// in the answer works on the dialog while that call is still waiting. Some tests take the form
// from InstallWebsiteWindow and go through the window's command or the start button; others build
// a bare TFormSerwisWWW and call its handlers directly. The program database and gConfigFolder are
// global, so what a test puts there has to be taken out again.
class WebsiteForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Saved before the window is built, because building it changes gConfigFolder; saved
        // later, TearDown would restore the wrong folder.
        m_config = gConfigFolder;
        MainWindowServices uslugiPolecen;
        UslugiPolecenOknaGlownego(uslugiPolecen);
        okno = MainWindowForEditors(root, std::move(uslugiPolecen));
        polecenia = InstallMainWindowCommands(*okno);
        // The main window has set its folders; the settings go to the test's.
        gConfigFolder = root.filePath(QStringLiteral("config")) + QLatin1Char('/');
        // The folder must exist first, as opening a file for writing does not create its parent
        // directories.
        QDir().mkpath(gConfigFolder);
        // The temporary QFile closes at the end of the statement and leaves an empty kv8.ini
        // behind.
        QFile(gConfigFolder + QStringLiteral("kv8.ini")).open(QIODevice::WriteOnly);
    }
    void TearDown() override
    {
        // The window goes while gConfigFolder still names the test's folder, so anything written
        // during its destruction cannot reach the real one.
        okno.reset();
        gConfigFolder = m_config;
    }

    // Declared first and so destroyed last: the directory is removed only after the other members
    // are gone.
    QTemporaryDir root;
    orma::MessageScriptScope script;
    std::unique_ptr<TFormSlownikDrzew> okno;
    // A plain pointer that the fixture does not delete; tests pass it to InstallWebsiteWindow.
    MainWindowCommands* polecenia = nullptr;

private:
    QString m_config;
};

} // namespace

TEST_F(WebsiteForm, MenuItemIsTiedAndOpensTheForm)
{
    QAction* a = okno->Akcja(QStringLiteral("Serwis WWW ..."));
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->isEnabled());
    TFormSerwisWWW* form = InstallWebsiteWindow(*polecenia);
    EXPECT_TRUE(a->isEnabled());
    QString tytul;
    // The callback runs inside trigger(), so capturing locals by reference is fine. It has to
    // close the dialog itself, here with reject(), for trigger() to return.
    orma::MessageScript::push(orma::MessageAnswer{orma::Button::Cancel, {}, [&](QDialog& d) {
                                                      tytul = d.windowTitle();
                                                      EXPECT_EQ(&d, form);
                                                      d.reject();
                                                  }});
    a->trigger();
    EXPECT_EQ(tytul, QStringLiteral("Serwis WWW"));
    EXPECT_TRUE(form->Przygotowany);
    // The first opening read the settings file: none, so the defaults.
    EXPECT_EQ(form->PlikStronyStartowej->text(), QStringLiteral("index.html"));
    EXPECT_EQ(form->ProfilDanych->currentIndex(), 1);
    EXPECT_TRUE(form->ObrazStartowy->text().endsWith(QStringLiteral("HTMLSzablony/zdjecie.gif")));
}

TEST_F(WebsiteForm, PageOptionsFollowTheFileAndTheirParents)
{
    TFormSerwisWWW form;
    const QString plik = root.filePath(QStringLiteral("u.ust"));
    {
        // The file holds just three keys, so what the form shows for other options comes from its
        // defaults. The block ends before the form reads the file, and UpdateFile() is asserted so
        // that a failed write is not mistaken for defaults.
        IniFile ini(plik);
        ini.WriteInteger(QStringLiteral("Zakres"), QStringLiteral("CheckBoxZrodla"), 1);
        ini.WriteInteger(QStringLiteral("Zakres"), QStringLiteral("CheckBoxKontakt"), 0);
        ini.WriteInteger(QStringLiteral("Zakres"), QStringLiteral("CheckBoxIndeksRocznice"), 0);
        ASSERT_TRUE(ini.UpdateFile());
    }
    form.WczytajUstawieniaSerwisu(plik);
    EXPECT_TRUE(form.Rocznice->isEnabled());
    EXPECT_FALSE(form.Rocznice->isChecked());
    EXPECT_FALSE(form.PierwszyMiesiacRocznic->isEnabled()); // follows "Rocznice"
    EXPECT_FALSE(form.Imieniny->isEnabled());
    form.Rocznice->setChecked(true);
    // setChecked() from code does not emit clicked(), so the test asks for the dependent controls
    // to be updated itself.
    form.UstawElementyPodrzedne();
    EXPECT_TRUE(form.PierwszyMiesiacRocznic->isEnabled());
    EXPECT_TRUE(form.Imieniny->isEnabled());
    EXPECT_TRUE(form.Kontakt->isEnabled());
    EXPECT_FALSE(form.Kontakt->isChecked());
    // The tree, history, group-photo, source and map pages are written.
    for (QCheckBox* c : {form.Drzewa, form.DrzewaLiniowe, form.DrzewaGraficzne, form.HistoriaRodziny,
                         form.ZdjeciaGrupowe, form.Zrodla, form.IndeksMiejsc})
        EXPECT_TRUE(c->isEnabled() && c->isChecked()) << c->objectName().toStdString();
    EXPECT_TRUE(form.LabeledEditGoogleMapsApiKey->isEnabled()); // follows "Indeks miejsc"
    // Saving writes what the form shows.
    form.Kontakt->setChecked(true);
    form.ZapiszUstawieniaSerwisu(plik);
    // A fresh IniFile reads back what was saved. The default of -1 tells a missing key from a
    // stored 0; Kontakt was 0 in the file, was ticked in the form and must now read 1.
    const IniFile ini(plik);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Zakres"), QStringLiteral("CheckBoxZrodla"), -1), 1);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Zakres"), QStringLiteral("CheckBoxKontakt"), -1), 1);

    // The dependent controls.
    form.KopiujMultimedia->setChecked(false);
    // As above, setChecked() emits no clicked(), so the click handlers are called by hand here and
    // for the families below.
    form.CheckBoxKopiujClick();
    EXPECT_FALSE(form.NazwyPlikowZId->isEnabled());
    form.TylkoWybraneRodziny->setChecked(true);
    form.CheckBoxDaneWybranychRodzinClick();
    EXPECT_TRUE(form.ListViewWidoki->isEnabled());
    // The form is not shown in this test, so isVisible() would be false for any child.
    // isVisibleTo(&form) tells whether the panel would appear if the form were shown.
    EXPECT_FALSE(form.PanelFunkcjeDrzewa->isVisibleTo(&form));
}

TEST_F(WebsiteForm, TreeGroupsAndFamilies)
{
    KVBaza& b = ProgramDatabase();
    // Starts from an empty database, since the row counts below allow for no leftovers.
    b.Clear();
    for (int id : {660001, 660002}) {
        auto* w = new TWidok;
        w->ID = id;
        w->Nazwa = QStringLiteral("Widok %1").arg(id);
        b.Widoki.Append(w);
    }
    b.Rodziny.Add(QStringLiteral("Kowal"));
    b.Rodziny.Add(QStringLiteral("Nowak"));
    TFormSerwisWWW form;
    // Called after the families are added: the form's family list is expected to have two rows
    // straight afterwards.
    form.Przygotuj();
    ASSERT_EQ(form.ModelRodzin->rowCount(), 2);
    form.SpeedButton1Click();
    form.ButtonNowaGrupaClick();
    form.ButtonNowaGrupaClick();
    ASSERT_EQ(form.ModelGrup->rowCount(), 2);
    // The current row decides which group receives the view: row 0 is chosen here and row 0 has
    // one child afterwards.
    form.TreeViewGrupyDrzew->setCurrentIndex(form.ModelGrup->index(0, 0));
    form.ModelGrup->item(0)->setText(QStringLiteral("Pierwsza"));
    // No event loop runs between this line and the check, so the old name must be back by the time
    // setText() returns.
    form.ModelGrup->item(1)->setText(QString()); // an empty name keeps the old one
    EXPECT_EQ(form.ModelGrup->item(1)->text(), QStringLiteral("Nowa grupa"));
    // The text picks the entry in the dialog, written as the name followed by the ID in brackets.
    // The view with ID 660002 is named "Widok 660002", which gives "Widok 660002 [660002]".
    orma::MessageScript::push(orma::Button::Ok, QStringLiteral("Widok 660002 [660002]"));
    form.ButtonDodajDrzewoClick();
    ASSERT_EQ(form.ModelGrup->item(0)->rowCount(), 1);
    // "Przesuń w dół" takes the group's views with it.
    form.TreeViewGrupyDrzew->setCurrentIndex(form.ModelGrup->index(0, 0));
    // Before the move the rows are "Pierwsza" with 660002, then an empty "Nowa grupa"; afterwards
    // they have changed places and 660002 is still under "Pierwsza".
    form.SpeedButtonDolClick();
    EXPECT_EQ(form.ModelGrup->item(1)->text(), QStringLiteral("Pierwsza"));
    const UstawieniaSerwisuWWW u = form.Ustawienia();
    // The extra parentheses keep the commas in the braces from being taken as separators of the
    // macro's arguments.
    EXPECT_EQ(u.GrupyDrzew, (QList<UstawieniaSerwisuWWW::GrupaDrzew>{{QStringLiteral("Nowa grupa"), {}},
                                                                     {QStringLiteral("Pierwsza"), {660002}}}));
    // Each name has a # on both sides, so two neighbours meet in a double ##.
    EXPECT_EQ(u.RodzinyDoZapisu(), QStringLiteral("#Kowal##Nowak#"));
    // The views of a group are not renamed.
    EXPECT_FALSE(form.ModelGrup->item(1)->child(0)->isEditable());
    form.TreeViewGrupyDrzew->setCurrentIndex(form.ModelGrup->index(0, 0));
    form.ButtonUsunItemClick();
    EXPECT_EQ(form.ModelGrup->rowCount(), 1);
    b.Clear();
}

TEST_F(WebsiteForm, ShowFolderOpensOnlyAFolder)
{
    QStringList otwarte;
    WebsiteFormServices uslugi;
    uslugi.otworzPlik = [&otwarte](const QString& p) { otwarte << p; };
    TFormSerwisWWW form(nullptr, uslugi);
    const QString skrypt = root.filePath(QStringLiteral("skrypt.sh"));
    QFile(skrypt).open(QIODevice::WriteOnly);
    // Three texts that must open nothing: a file that exists but is no folder, a path that does
    // not exist, and an empty text.
    for (const QString& tekst : {skrypt, root.filePath(QStringLiteral("brak")), QString()}) {
        form.FolderSerwisu->setText(tekst);
        form.PokazFolder();
    }
    EXPECT_TRUE(otwarte.isEmpty());
    form.FolderSerwisu->setText(root.path());
    form.PokazFolder();
    // Comparing the whole list also shows that the folder was opened once and not several times.
    EXPECT_EQ(otwarte, QStringList{root.path()});
}

TEST_F(WebsiteForm, ResetAnsweredNoChangesNothing)
{
    TFormSerwisWWW form;
    form.PlikStronyStartowej->setText(QStringLiteral("moja.html"));
    form.TrescKontaktu->setPlainText(QStringLiteral("Mój kontakt"));
    orma::MessageScript::push(orma::Button::No);
    form.Resetuj();
    EXPECT_EQ(form.PlikStronyStartowej->text(), QStringLiteral("moja.html"));
    orma::MessageScript::push(orma::Button::Yes);
    form.Resetuj();
    EXPECT_EQ(form.PlikStronyStartowej->text(), QStringLiteral("index.html"));
    // Even a confirmed reset leaves the contact text alone, while the start file name and start
    // page text go back to their defaults.
    EXPECT_EQ(form.TrescKontaktu->toPlainText(), QStringLiteral("Mój kontakt"));
    // toPlainText() separates lines with a newline, so the list of template lines is joined the
    // same way before comparing.
    EXPECT_EQ(form.TrescStronyStartowej->toPlainText(), UstawieniaSerwisuWWW::MemoWzor().join(QLatin1Char('\n')));
}

// A run keeps the form's settings in serwisWWW.ini as it starts, while the
// program goes on: one that then ends otherwise than normally keeps them.
// A form never opened (its file never read) writes nothing.
TEST_F(WebsiteForm, ARunKeepsTheSettingsAsItStarts)
{
    ZapiszProfil();
    KVBaza& b = ProgramDatabase();
    BudujRodzine(b, root.path());
    WebsiteFormServices uslugi;
    uslugi.otworzPlik = [](const QString&) {};
    TFormSerwisWWW* form = InstallWebsiteWindow(*polecenia, uslugi);
    TFormGenerujRaportPostep postep(okno.get());
    const QString plik = UstawieniaSerwisuWWW::DomyslnyPlik();
    const QString www = root.filePath(QStringLiteral("www"));
    QString wTrakcie;
    const auto uruchom = [&] {
        // The same "-" is the default of ReadString below, so it stands for no folder stored in
        // the file.
        wTrakcie = QStringLiteral("-");
        orma::MessageScript::push(orma::MessageAnswer{orma::Button::Cancel, {}, [&](QDialog& d) {
                                                          // Read before UruchomZadanie() is called, so a
                                                          // folder found here was saved before the work began.
                                                          wTrakcie = IniFile(plik).ReadString(QStringLiteral("Dane"),
                                                                                              QStringLiteral("WWWKat"),
                                                                                              QStringLiteral("-"));
                                                          // The cast is unchecked: the next dialog to open
                                                          // after the push must be the progress window.
                                                          static_cast<TFormGenerujRaportPostep&>(d).UruchomZadanie();
                                                      }});
        form->BitBtn2Click();
    };

    form->FolderSerwisu->setText(root.filePath(QStringLiteral("www0")));
    form->ProfilDanych->setCurrentIndex(3);
    uruchom();
    EXPECT_EQ(wTrakcie, QStringLiteral("-"));
    EXPECT_FALSE(QFile::exists(plik));

    orma::MessageScript::push(orma::MessageAnswer{orma::Button::Cancel, {}, [](QDialog& d) { d.reject(); }});
    // Opening reads the settings file, which does not exist yet, so the form takes its defaults.
    // That is why the folder and profile are set again afterwards; values entered earlier would
    // not last.
    okno->Akcja(QStringLiteral("Serwis WWW ..."))->trigger();
    ASSERT_TRUE(form->Przygotowany);
    form->FolderSerwisu->setText(www);
    form->ProfilDanych->setCurrentIndex(3);
    form->TytulSerwisu->setText(QStringLiteral("Ród Nowaków"));
    uruchom();
    EXPECT_EQ(wTrakcie, www);
    EXPECT_TRUE(QFile::exists(www + QStringLiteral("/osoby/os1.html")));
    const IniFile ini(plik);
    EXPECT_EQ(ini.ReadString(QStringLiteral("Dane"), QStringLiteral("LabeledEditTytul"), QString()),
              QStringLiteral("Ród Nowaków"));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Zakres"), QStringLiteral("LUComboProfil"), -1), 3);
    b.Clear();
}

TEST_F(WebsiteForm, GenerationShowsProgressAndStopsOnPrzerwij)
{
    ZapiszProfil();
    KVBaza& b = ProgramDatabase();
    BudujRodzine(b, root.path());
    QStringList otwarte;
    WebsiteFormServices uslugi;
    uslugi.otworzPlik = [&otwarte](const QString& p) { otwarte << p; };
    TFormSerwisWWW* form = InstallWebsiteWindow(*polecenia, uslugi);
    TFormGenerujRaportPostep postep(okno.get());
    const QString www = root.filePath(QStringLiteral("www"));
    form->FolderSerwisu->setText(www);
    form->ProfilDanych->setCurrentIndex(3);

    // "Przerwij" pressed while the run works: the folder is left as it was.
    int najwieksza = 0;
    orma::MessageScript::push(orma::MessageAnswer{orma::Button::Cancel, {}, [&](QDialog& d) {
                                                      auto& p = static_cast<TFormGenerujRaportPostep&>(d);
                                                      // The click is queued rather than made at once, so
                                                      // it arrives when UruchomZadanie() lets events
                                                      // through, with the work already under way. With p
                                                      // as context, the call is dropped if the window has
                                                      // gone.
                                                      QTimer::singleShot(0, &p, [&p] { p.BitBtnStop->click(); });
                                                      p.UruchomZadanie();
                                                      najwieksza = p.ProgressBarPostep->maximum();
                                                  }});
    form->BitBtn2Click();
    // The stopped run already has the full range of 1400; the completed run below must bring the
    // bar's value to that same number.
    EXPECT_EQ(najwieksza, 1400);
    EXPECT_FALSE(QFile::exists(www));
    EXPECT_TRUE(otwarte.isEmpty());

    // Run through: the start page opens afterwards.
    int pozycja = 0;
    orma::MessageScript::push(orma::MessageAnswer{orma::Button::Cancel, {}, [&](QDialog& d) {
                                                      auto& p = static_cast<TFormGenerujRaportPostep&>(d);
                                                      p.UruchomZadanie();
                                                      pozycja = p.ProgressBarPostep->value();
                                                  }});
    // The same form and folder are used again, which also shows that a stopped run does not block
    // the next one.
    form->BitBtn2Click();
    EXPECT_EQ(pozycja, 1400);
    EXPECT_TRUE(QFile::exists(www + QStringLiteral("/osoby/os1.html")));
    // The list was empty after the stopped run, so its one entry comes from this run.
    EXPECT_EQ(otwarte, QStringList{www + QStringLiteral("/index.html")});
    // The damaged monograph is named afterwards.
    EXPECT_TRUE(orma::MessageScript::texts().join(QLatin1Char('\n')).contains(QStringLiteral("Monika")));

    // A folder of the program's own is refused with a message, nothing run.
    form->FolderSerwisu->setText(root.path());
    // The count is taken first because earlier runs left records of their own; exactly one more,
    // of kind Message, means no other dialog was recorded.
    const int przed = static_cast<int>(orma::MessageScript::records().size());
    form->BitBtn2Click();
    ASSERT_EQ(orma::MessageScript::records().size(), przed + 1);
    EXPECT_EQ(orma::MessageScript::records().last().kind, orma::MessageKind::Message);
    b.Clear();
}
