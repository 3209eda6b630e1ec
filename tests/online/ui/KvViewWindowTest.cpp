// The viewer and export window offscreen, answers scripted: the choices it
// keeps per mode, the views list of the tree-view export, and a Generate
// that writes the export without touching the open data file.

#include "../../treewindow/TreeWindowTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include "datafile/TDM.h"
#include "foundation/Messages.h"
#include "foundation/UstawieniaGlobalne.h"
#include "foundation/UstawieniaUslug.h"
#include "model/TWidok.h"
#include "foundation/Globals.h"
#include "foundation/ProgramState.h"
#include "online/Http_manager.h"
#include "online/KvViewJob.h"
#include "online/ui/TFormKvView.h"
#include "platform/RichTextDocument.h"
#include "program/ProgramFolders.h"
#include "shell/ui/TFormSlownikDrzew.h"

using orma::MessageAnswer;
using orma::MessageScript;

namespace {

// Runs the viewer and export window, and the program's start as the viewer, with queued answers in
// place of a user. The helper open sets the mode, queues an answer and calls exec; the answer's
// act then works on the shown window and closes it, so results are read either inside act or after
// open returns. Choices made in one opening are looked for in the next. The tests share
// process-wide state such as gBaza, UstawieniaGlobalne, Foldery() and gStanProgramu, so a test
// that changes more than the fixture restores has to put it back itself.
class KvViewWindowTest : public orma::test::TreeWindowTest
{
protected:
    // ViewPath is a global setting and a Generate changes it. It points into the temporary folder
    // during the test and gets its old value back in TearDown.
    void SetUp() override
    {
        TreeWindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        m_viewPath = UstawieniaGlobalne::ViewPath;
        UstawieniaGlobalne::ViewPath = dir.path();
    }
    void TearDown() override
    {
        UstawieniaGlobalne::ViewPath = m_viewPath;
        TreeWindowTest::TearDown();
    }

    // Adds a view to the open database. A liczba of -1 is an unrecorded count, listed as "?", and
    // the id -100 is the working view, which the list leaves out.
    TWidok* widok(int id, const QString& nazwa, int liczba)
    {
        auto* w = new TWidok;
        w->ID = id;
        w->Nazwa = nazwa;
        w->LiczbaOsob = liczba;
        return gBaza->Widoki.Append(w);
    }

    // Opens the window in the mode as the commands do, works on it while it
    // is shown, and closes it.
    void open(TFormKvView& okno, int tryb, const std::function<void(TFormKvView&)>& work)
    {
        okno.setKvViewMode(tryb);
        MessageAnswer a;
        // The captures are references to the arguments of open. They stay valid because exec runs
        // act and returns before open does.
        a.act = [&okno, &work](QDialog&) {
            // isVisible() is true only for controls inside a shown window, so the window is shown
            // before work looks at them.
            okno.show();
            work(okno);
            // The window closes by reject, not accept, and the choices are still found at the next
            // opening.
            okno.reject();
        };
        // The answer has to be in the queue before exec, which is where it is used up.
        MessageScript::push(a);
        okno.exec();
    }

    orma::MessageScriptScope script;
    QTemporaryDir dir;

private:
    QString m_viewPath;
};

TEST_F(KvViewWindowTest, SecondOpeningShowsWhatTheFirstStored)
{
    TFormKvView okno;
    const QString folder = dir.filePath(QStringLiteral("eksport"));
    open(okno, 2, [&folder](TFormKvView& w) {
        w.WWWKatTop->setText(folder);
        w.EditGrupa->setText(QStringLiteral("Zielińscy;Sowa"));
        w.LUComboProfil->setCurrentIndex(2);
    });
    open(okno, 2, [&folder](TFormKvView& w) {
        EXPECT_EQ(w.WWWKatTop->text(), folder);
        EXPECT_EQ(w.EditGrupa->text(), QStringLiteral("Zielińscy;Sowa"));
        EXPECT_EQ(w.LUComboProfil->currentIndex(), 2);
        // No view has been chosen in this mode, so the file name is offered the family's name and
        // not the view's.
        EXPECT_TRUE(w.CheckBoxAddToFileNameFamilyName->isVisible());
        EXPECT_FALSE(w.CheckBoxAddToFileNameWidokName->isVisible());
    });
    // Another mode keeps its own choices.
    open(okno, 4, [&folder](TFormKvView& w) {
        // The folder set in mode 2 must not show up in mode 4, which also hides the restriction
        // and the profile groups.
        EXPECT_NE(w.WWWKatTop->text(), folder);
        EXPECT_FALSE(w.GroupBoxOgraniczenie->isVisible());
        EXPECT_FALSE(w.GroupBoxProfilEksportuDanych->isVisible());
    });
}

TEST_F(KvViewWindowTest, EachModeHasItsTitle)
{
    // Mode 3 exports one given view, so that view exists and is named in exportViewId before the
    // loop reaches that mode.
    widok(10450, QStringLiteral("Dziadkowie"), 12);
    TFormKvView okno;
    okno.exportViewId = 10450;
    const struct
    {
        int tryb;
        const char* tytul;
    } tytuly[] = {{1, "Dozodizadevu RU"},
                  {2, "Eksport danych do pliku w formacie KV (*.kv)"},
                  {3, "Eksport danych w formacie KV"},
                  {100, "Eksport danych do serwisu Rodelia"}};
    // One window goes through all the modes, so each call has to replace the title left by the one
    // before.
    for (const auto& t : tytuly) {
        okno.setKvViewMode(t.tryb);
        EXPECT_EQ(okno.windowTitle(), QString::fromUtf8(t.tytul)) << t.tryb;
    }
}

TEST_F(KvViewWindowTest, ViewsListRowsAndTheTreeViewExport)
{
    widok(10450, QStringLiteral("Dziadkowie"), 12);
    widok(10460, QStringLiteral("Babcia"), -1);
    widok(-100, QStringLiteral("roboczy"), 3);
    TFormKvView okno;
    // Mode 3: only its view, the kind locked, an empty family list stored.
    okno.exportViewId = 10450;
    open(okno, 3, [](TFormKvView& w) {
        // itemText(0) needs a row. A failed ASSERT leaves only this lambda, so open still goes on
        // to close the window.
        ASSERT_EQ(w.AdvComboBoxNazwaDrzewa->count(), 1);
        EXPECT_EQ(w.AdvComboBoxNazwaDrzewa->itemText(0), QStringLiteral("1) Dziadkowie {osób: 12 ID: 10450}"));
        EXPECT_FALSE(w.AdvComboBoxTypFiltru->isEnabled());
        EXPECT_EQ(w.AdvComboBoxTypFiltru->currentIndex(), 2);
        EXPECT_EQ(w.chosenViewId, 10450);
        // A family list has no meaning for the export of a single view. The text typed here must
        // not be stored, which the loaded filter shows after closing.
        w.EditGrupa->setText(QStringLiteral("Zielińscy"));
    });
    FiltrDanych zapisany;
    // The tree-view export keeps its filter under a name of its own, so it is read back by that
    // name.
    ASSERT_TRUE(loadFiltrDanych(zapisany, QStringLiteral("eksportWidok")));
    EXPECT_TRUE(zapisany.ListaRodzin.isEmpty());

    // Every view but the working one, sorted; "?" for an unrecorded count.
    open(okno, 2, [](TFormKvView& w) {
        // Index 2 is the views kind, the one mode 3 locks. The change handler is called directly,
        // and after it the list holds the views.
        w.AdvComboBoxTypFiltru->setCurrentIndex(2);
        w.AdvComboBoxTypFiltruChange(true);
        QStringList rows;
        for (int i = 0; i < w.AdvComboBoxNazwaDrzewa->count(); ++i)
            rows << w.AdvComboBoxNazwaDrzewa->itemText(i);
        // The order follows the name and not the ID: Babcia with 10460 comes before Dziadkowie
        // with 10450. The numbers in front count the sorted rows, and the view with ID -100 is
        // missing.
        EXPECT_EQ(rows, (QStringList{QStringLiteral("1) Babcia {osób: ? ID: 10460}"),
                                     QStringLiteral("2) Dziadkowie {osób: 12 ID: 10450}")}));
    });
}

TEST_F(KvViewWindowTest, NoSavedViewFallsBackToNone)
{
    TFormKvView okno;
    MessageScript::reset();
    // The database has no views added by this test, so choosing the views kind brings a message
    // and the kind goes back to 0 with the list hidden.
    open(okno, 2, [](TFormKvView& w) {
        w.AdvComboBoxTypFiltru->setCurrentIndex(2);
        w.AdvComboBoxTypFiltruChange(true);
        EXPECT_EQ(w.AdvComboBoxTypFiltru->currentIndex(), 0);
        EXPECT_FALSE(w.AdvComboBoxNazwaDrzewa->isVisible());
    });
    EXPECT_TRUE(MessageScript::texts().contains(QStringLiteral("W programie nie zdefiniowano żadngo widoku!")));
}

TEST_F(KvViewWindowTest, GenerateExportsAndLeavesTheOpenFile)
{
    const QString plik = dir.filePath(QStringLiteral("Rodzina.kv"));
    {
        // Writes the database to a real file, which the next lines then make the open one.
        TDM dm;
        ASSERT_TRUE(dm.ZapiszBaze(*gBaza, plik, false, false, false));
    }
    gBaza->PlikDanych = plik;
    // The flag is raised on purpose. A plain save would clear it or move PlikDanych to the new
    // file, so both show afterwards whether the export kept away from the open data.
    gBaza->SetModified(true);
    // The export keeps the name Rodzina.kv, so it gets another folder; otherwise the check for the
    // written file would find the one saved above.
    const QString out = dir.filePath(QStringLiteral("out"));
    QDir().mkpath(out);
    TFormKvView okno;
    open(okno, 2, [&out](TFormKvView& w) {
        w.WWWKatTop->setText(out);
        // With the date options off the name of the result is fixed and can be checked exactly.
        w.CheckBoxAddToFileNameDate->setChecked(false);
        w.CheckBoxAddToFolderMultimediaDateiCzas->setChecked(false);
        w.BitBtn2Click();
    });
    EXPECT_TRUE(okno.lastResult.ok) << okno.lastResult.komunikat.toStdString();
    EXPECT_TRUE(QFileInfo::exists(out + QStringLiteral("/Rodzina.kv")));
    EXPECT_EQ(gBaza->PlikDanych, plik);
    EXPECT_TRUE(gBaza->IsModified());
    // The export remembers its folder in the global setting; TearDown puts the earlier one back.
    EXPECT_EQ(UstawieniaGlobalne::ViewPath, out);
}

// The portal upload without the portal's host says at once which setting
// holds it: nothing is prepared or sent.
TEST_F(KvViewWindowTest, ThePortalUploadWithoutItsHostSaysWhereItIsSet)
{
    TFormKvView okno;
    open(okno, static_cast<int>(orma::online::KvViewMode::Portal), [](TFormKvView& w) { w.BitBtn2Click(); });
    EXPECT_TRUE(MessageScript::texts().contains(
        KomunikatBrakuAdresuUslugi(QStringLiteral("PortalHost"), QString(), Foldery().SettingsFile)));
    EXPECT_FALSE(okno.lastResult.ok);
    // The missing address is reported in a message of its own, while lastResult stays without text
    // because no export got as far as a result.
    EXPECT_TRUE(okno.lastResult.komunikat.isEmpty());
}

// The package starts as the viewer: started by its own name from its folder
// the program reads the pruned data, kvview.ini and the package's column
// sets and filters.
TEST_F(KvViewWindowTest, ThePackageStartsAsTheViewer)
{
    const QString prog = dir.filePath(QStringLiteral("prog/"));
    QDir().mkpath(prog + QStringLiteral("columns"));
    QFile kolumny(prog + QStringLiteral("columns/osoby_Kolumny.ini"));
    ASSERT_TRUE(kolumny.open(QIODevice::WriteOnly));
    kolumny.write("[k]\n");
    kolumny.close();
    QFile program(prog + QStringLiteral("program"));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.write("#!/bin/sh\n");
    program.close();
    const int liczbaGrupa = UstawieniaGlobalne::LiczbaGrupa;
    // The value 37 is set only while the package is made, so that it goes into kvview.ini. It is
    // put back before the start, so the 37 found later can only have been read from the package.
    UstawieniaGlobalne::LiczbaGrupa = 37;
    QDir().mkpath(dir.filePath(QStringLiteral("pakiet")));
    orma::online::KvViewOptions o;
    o.mode = orma::online::KvViewMode::Przegladarka;
    o.folder = dir.filePath(QStringLiteral("pakiet"));
    o.plikProgramu = prog + QStringLiteral("program");
    o.folderProgramu = prog;
    o.folderKolumn = prog + QStringLiteral("columns");
    o.folderFiltrow = prog + QStringLiteral("Filtry");
    // A start page with a link, as the rich-text editor writes it.
    const QString strona = dir.filePath(QStringLiteral("strona.rvf"));
    {
        QTextDocument doc;
        QTextCursor c(&doc);
        c.insertHtml(QStringLiteral("<p>Witajcie w drzewie rodziny</p><p><a href=\"rodzina.pdf\">kronika</a></p>"));
        ASSERT_TRUE(WriteRichTextDocument(strona, doc));
    }
    o.stronaStartowa = strona;
    // Together with the person below this travels in the package: the start window must come up at
    // 800 by 600 and the family form must open for Ela.
    o.pokazOknoMax = false;
    o.idOsobyFormularza = Ela;
    Http_manager http;
    // Counted now, because the start replaces the program's database; the viewer must read back
    // the same number of people.
    const int osob = gBaza->GetOsobaCount(false);
    orma::online::KvViewJob job(*gBaza, o, http);
    const orma::online::KvViewResult r = job.run();
    ASSERT_TRUE(r.ok) << r.komunikat.toStdString();
    UstawieniaGlobalne::LiczbaGrupa = liczbaGrupa;

    // The full editions' start screen is asked for: the viewer never shows it.
    {
        QFile ini(r.cel + QStringLiteral("kvview.ini"));
        ASSERT_TRUE(ini.open(QIODevice::Append));
        ini.write("[Ogolne]\nAutostart=1\n");
    }
    // The start page links to rodzina.pdf, and a link to a file that does not exist is refused.
    // The file has to lie beside the package's program; its content plays no part here.
    QFile::copy(strona, r.cel + QStringLiteral("rodzina.pdf"));

    // Foldery() gives access to the shared object, so this takes a copy. The start overwrites the
    // folders, the database pointer and several settings, which are put back at the end.
    const ProgramFolders foldery = Foldery();
    KVBaza* baza = gBaza;
    const int autostart = UstawieniaGlobalne::Autostart;
    const int osobaFormularza = UstawieniaGlobalne::gKVVIewFormularzIdOsoba;
    // Both the start window and the forms write into this one list, so it shows their order as
    // well as whether they came.
    QStringList kolejnosc;
    QList<QUrl> otwarte;
    MainWindowServices uslugi;
    uslugi.viewerStartWindow = ShowViewerStartWindow;
    uslugi.viewerFamilyForm = [&kolejnosc](int id) { kolejnosc << QStringLiteral("formularz %1").arg(id); };
    // This is the full editions' start screen. Its text would spoil the comparison of the list
    // below if the viewer called it.
    uslugi.familyFormAtStart = [&kolejnosc] { kolejnosc << QStringLiteral("ekran startowy"); };
    KvViewServices uslugiOkna;
    uslugiOkna.otworzLacze = [&otwarte](const QUrl& u) { otwarte << u; };
    {
        // ShowViewerStartWindow gets no window, only a path. The one living here is the one it
        // uses, as the first check in act confirms.
        TFormKvView okno(nullptr, nullptr, uslugiOkna);
        MessageAnswer a;
        a.act = [&okno, &kolejnosc](QDialog& d) {
            EXPECT_EQ(&d, &okno);
            okno.show();
            kolejnosc << QStringLiteral("okno startowe");
            // The viewer sees the start page only: the export tab, Generate and the progress bar
            // are hidden, and the close button reads "Dalej".
            EXPECT_FALSE(okno.PageControl->isTabVisible(0));
            EXPECT_TRUE(okno.PageControl->isTabVisible(1));
            EXPECT_EQ(okno.PageControl->currentWidget(), okno.TabSheetStart);
            EXPECT_FALSE(okno.BitBtn2->isVisible());
            EXPECT_FALSE(okno.ProgressBar1->isVisible());
            EXPECT_EQ(okno.BitBtnZamknij->text(), QStringLiteral("Dalej"));
            EXPECT_EQ(okno.size(), QSize(800, 600));
            EXPECT_FALSE(okno.isMaximized());
            EXPECT_TRUE(okno.RichView1->toPlainText().contains(QStringLiteral("Witajcie w drzewie rodziny")));
            // The link as the page holds it, beside the package's program.
            Q_EMIT okno.RichView1->anchorClicked(QUrl(QStringLiteral("rodzina.pdf")));
            // The start waits in this window; closing it lets the start go on to the family form.
            okno.BitBtnZamknij->click();
        };
        // Queued before the start, because the window opens from within the calls below.
        MessageScript::push(a);
        ShellStartOptions s;
        s.programPath = r.cel + QStringLiteral("KVView");
        s.editionName = QStringLiteral("KVVIEW");
        s.useArguments = true;
        // The services are moved into the window, so uslugi must not be used after this line. The
        // lists its callbacks write to are declared outside the block and outlive the window.
        TFormSlownikDrzew w(std::move(uslugi), nullptr, s);
        // A request to end the program does nothing here, so it cannot end the test run.
        w.SetTerminate([] {});
        // The activation and the timer step are called by hand, so the start is complete when the
        // second call returns and the checks can follow at once.
        w.FormActivate();
        w.TimerActivateTimer();
        EXPECT_EQ(gStanProgramu, StanPrzegladarka);
        EXPECT_EQ(ProgramDatabase().GetOsobaCount(false), osob);
        EXPECT_EQ(UstawieniaGlobalne::LiczbaGrupa, 37) << "kvview.ini read";
        EXPECT_EQ(Foldery().ColumnSetFolder, r.cel + QStringLiteral("columns/"));
        EXPECT_EQ(Foldery().FilterFolder, r.cel + QStringLiteral("Filtry/"));
        // The start window first, then the family form of the package's person.
        EXPECT_EQ(kolejnosc, (QStringList{QStringLiteral("okno startowe"), QStringLiteral("formularz %1").arg(Ela)}));
        // The page holds only "rodzina.pdf"; it is resolved against the package's folder and
        // handed on as a local file address.
        EXPECT_EQ(otwarte, QList<QUrl>{QUrl::fromLocalFile(r.cel + QStringLiteral("rodzina.pdf"))});
    }
    // Both windows are gone with the block above, so nothing still uses the start's settings while
    // they are put back.
    UstawieniaGlobalne::Autostart = autostart;
    UstawieniaGlobalne::gKVVIewFormularzIdOsoba = osobaFormularza;
    gStanProgramu = 0;
    Foldery() = foldery;
    // The fixture's own database must be current again before its TearDown, and the people read by
    // the start are cleared from the program's.
    gBaza = baza;
    UstawieniaGlobalne::LiczbaGrupa = liczbaGrupa;
    ProgramDatabase().Clear();
}

// The viewer starts without its start window when the page cannot be read.
TEST_F(KvViewWindowTest, StartPageThatCannotBeReadShowsNoWindow)
{
    const QString folder = dir.filePath(QStringLiteral("strony/"));
    // Makes a folder with the name of a page: the path exists but cannot be read as a file.
    QDir().mkpath(folder + QStringLiteral("katalog.rvf"));
    // Writes a page and returns its path, so the files are made while the table below is filled.
    // It uses EXPECT because ASSERT cannot stand in a function that returns a value.
    auto plik = [&folder](const char* nazwa, const QByteArray& bytes) -> QString {
        QFile f(folder + QLatin1String(nazwa));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return folder + QLatin1String(nazwa);
    };
    // A missing file, a folder, binary content and the bytes FF FE, which never occur in UTF-8,
    // are all turned down. The readable page comes last, so its text cannot be left in the window
    // when a refused one is checked.
    const struct
    {
        QString path;
        bool shown;
    } cases[] = {
        {folder + QStringLiteral("brak.rvf"), false},
        {folder + QStringLiteral("katalog.rvf"), false},
        {plik("stary.rvf", QByteArray("-8\x01", 3) + QByteArray(1, '\0') + QByteArray("binary")), false},
        {plik("zly.rvf", QByteArray("<p>\xff\xfe</p>")), false},
        {plik("dobry.rvf", QByteArrayLiteral("<p>Strona</p>")), true},
    };
    TFormKvView okno;
    for (const auto& c : cases) {
        // Each case starts with an empty script, and an answer is queued only where a window is
        // expected, so the record count of 1 or 0 tells whether one appeared.
        MessageScript::reset();
        if (c.shown)
            MessageScript::push(MessageAnswer{});
        EXPECT_EQ(ShowViewerStartWindow(c.path), c.shown) << c.path.toStdString();
        EXPECT_EQ(MessageScript::records().size(), c.shown ? 1 : 0) << c.path.toStdString();
        EXPECT_EQ(okno.RichView1->toPlainText().isEmpty(), !c.shown) << c.path.toStdString();
    }
}

// Following a start-page link hands the desktop only what runs nothing;
// the rest is refused with a message.
TEST_F(KvViewWindowTest, StartPageLinksOpenOnlyWhatRunsNothing)
{
    const QString folder = dir.filePath(QStringLiteral("pakiet/"));
    QDir().mkpath(folder);
    // The script and the program really exist, so their refusal is due to what they are and not to
    // a missing file. brak.pdf is the opposite case: an allowed kind, but no such file.
    for (const char* f : {"kronika.pdf", "skrypt.sh", "program"}) {
        QFile p(folder + QLatin1String(f));
        ASSERT_TRUE(p.open(QIODevice::WriteOnly));
        p.write("x");
    }
    QFile page(folder + QStringLiteral("strona_start.rvf"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<p>Start</p>");
    page.close();

    QList<QUrl> otwarte;
    KvViewServices uslugi;
    uslugi.otworzLacze = [&otwarte](const QUrl& u) { otwarte << u; };
    TFormKvView okno(nullptr, nullptr, uslugi);
    // Loading the page also settles the folder for relative links: "kronika.pdf" must open as the
    // file in pakiet.
    ASSERT_TRUE(okno.loadStartPage(folder + QStringLiteral("strona_start.rvf")));
    // Web and mail addresses pass unchanged, including the query in "a?b=1". "http:" names no host
    // and is refused, and so are file, javascript and ftp addresses.
    const struct
    {
        const char* href;
        QUrl opened; // empty: refused
    } cases[] = {
        {"https://example.org/rodzina", QUrl(QStringLiteral("https://example.org/rodzina"))},
        {"http://example.org/a?b=1", QUrl(QStringLiteral("http://example.org/a?b=1"))},
        {"mailto:jan@example.org", QUrl(QStringLiteral("mailto:jan@example.org"))},
        {"kronika.pdf", QUrl::fromLocalFile(folder + QStringLiteral("kronika.pdf"))},
        {"skrypt.sh", {}},
        {"program", {}},
        {"brak.pdf", {}},
        {"file:///bin/sh", {}},
        {"javascript:alert(1)", {}},
        {"ftp://example.org/plik.pdf", {}},
        {"http:", {}},
    };
    for (const auto& c : cases) {
        MessageScript::reset();
        // Both the script and the list are emptied for each link, so a case is judged by its own
        // outcome: either one opened address and no message, or one message and nothing opened.
        otwarte.clear();
        okno.RichView1Jump(QString::fromUtf8(c.href));
        if (c.opened.isEmpty()) {
            EXPECT_TRUE(otwarte.isEmpty()) << c.href;
            EXPECT_EQ(MessageScript::texts(),
                      QStringList{QStringLiteral("Tego łącza nie można otworzyć: ") + QString::fromUtf8(c.href)})
                << c.href;
        } else {
            EXPECT_EQ(otwarte, QList<QUrl>{c.opened}) << c.href;
            EXPECT_TRUE(MessageScript::texts().isEmpty()) << c.href;
        }
    }
}

TEST_F(KvViewWindowTest, ViewerEditionActivationSizesTheWindowOnce)
{
    const bool max = UstawieniaGlobalne::gCheckBoxPokazOknoMax;
    gStanProgramu = StanPrzegladarka;
    // firstActivation belongs to the window, so each setting gets a new one.
    for (bool maksymalne : {false, true}) {
        UstawieniaGlobalne::gCheckBoxPokazOknoMax = maksymalne;
        TFormKvView okno;
        okno.FormActivate();
        EXPECT_FALSE(okno.firstActivation);
        EXPECT_EQ(okno.isMaximized(), maksymalne);
        if (!maksymalne) {
            EXPECT_EQ(okno.size(), QSize(800, 600));
            // A size other than 800 by 600 is needed here, or a second sizing by FormActivate
            // would go unnoticed.
            okno.resize(700, 500);
            okno.FormActivate();
            EXPECT_EQ(okno.size(), QSize(700, 500)) << "a later activation keeps the user's size";
        }
    }
    gStanProgramu = 0;
    UstawieniaGlobalne::gCheckBoxPokazOknoMax = max;
}

// "Usuń" forgets the start page for the package; the file stays on disk.
TEST_F(KvViewWindowTest, RemovingTheStartPageKeepsTheFile)
{
    const QString plik = dir.filePath(QStringLiteral("strona_start.rvf"));
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<p>Start</p>");
    f.close();
    TFormKvView okno;
    // The refusal comes first and the consent second; the path is entered anew in each round, so
    // the second does not depend on the first.
    for (const orma::Button odpowiedz : {orma::Button::No, orma::Button::Yes}) {
        open(okno, 1, [&plik, odpowiedz](TFormKvView& w) {
            w.AdvFileNameEditPlikStartowy->setText(plik);
            // The path was set by code, so the buttons are brought in line with it before the
            // click.
            w.updateStartPageButtons();
            // The answer for the window itself is already in use at this point, so this one goes
            // to the question the click asks.
            MessageScript::push(odpowiedz);
            w.BitBtnStartPageUsunClick();
            EXPECT_TRUE(MessageScript::texts().contains(QStringLiteral("Czy chcesz usunąć plik: ") + plik));
            const bool usunieto = odpowiedz == orma::Button::Yes;
            // After No the path and the remove button stay; after Yes the path is empty and the
            // add button takes the remove button's place.
            EXPECT_EQ(w.AdvFileNameEditPlikStartowy->text().isEmpty(), usunieto);
            EXPECT_EQ(w.BitBtnStartPageDodaj->isVisible(), usunieto);
            EXPECT_EQ(w.BitBtnStartPageUsun->isVisible(), !usunieto);
        });
        // Checked after both answers, since even Yes only empties the field.
        EXPECT_TRUE(QFileInfo::exists(plik));
    }
}

} // namespace
