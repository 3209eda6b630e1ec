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
#include <QTemporaryDir>

#include "datafile/TDM.h"
#include "foundation/Messages.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/TWidok.h"
#include "foundation/Globals.h"
#include "foundation/ProgramState.h"
#include "online/Http_manager.h"
#include "online/KvViewJob.h"
#include "online/ui/TFormKvView.h"
#include "shell/ProgramFolders.h"
#include "shell/ui/TFormSlownikDrzew.h"

using orma::MessageAnswer;
using orma::MessageScript;

namespace {

class KvViewWindowTest : public orma::test::TreeWindowTest
{
protected:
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
        a.act = [&okno, &work](QDialog&) {
            okno.show();
            work(okno);
            okno.reject();
        };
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
        EXPECT_TRUE(w.CheckBoxAddToFileNameFamilyName->isVisible());
        EXPECT_FALSE(w.CheckBoxAddToFileNameWidokName->isVisible());
    });
    // Another mode keeps its own choices.
    open(okno, 4, [&folder](TFormKvView& w) {
        EXPECT_NE(w.WWWKatTop->text(), folder);
        EXPECT_FALSE(w.GroupBoxOgraniczenie->isVisible());
        EXPECT_FALSE(w.GroupBoxProfilEksportuDanych->isVisible());
    });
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
        ASSERT_EQ(w.AdvComboBoxNazwaDrzewa->count(), 1);
        EXPECT_EQ(w.AdvComboBoxNazwaDrzewa->itemText(0), QStringLiteral("1) Dziadkowie {osób: 12 ID: 10450}"));
        EXPECT_FALSE(w.AdvComboBoxTypFiltru->isEnabled());
        EXPECT_EQ(w.AdvComboBoxTypFiltru->currentIndex(), 2);
        EXPECT_EQ(w.chosenViewId, 10450);
        w.EditGrupa->setText(QStringLiteral("Zielińscy"));
    });
    FiltrDanych zapisany;
    ASSERT_TRUE(loadFiltrDanych(zapisany, QStringLiteral("eksportWidok")));
    EXPECT_TRUE(zapisany.ListaRodzin.isEmpty());

    // Every view but the working one, sorted; "?" for an unrecorded count.
    open(okno, 2, [](TFormKvView& w) {
        w.AdvComboBoxTypFiltru->setCurrentIndex(2);
        w.AdvComboBoxTypFiltruChange(true);
        QStringList rows;
        for (int i = 0; i < w.AdvComboBoxNazwaDrzewa->count(); ++i)
            rows << w.AdvComboBoxNazwaDrzewa->itemText(i);
        EXPECT_EQ(rows, (QStringList{QStringLiteral("1) Babcia {osób: ? ID: 10460}"),
                                     QStringLiteral("2) Dziadkowie {osób: 12 ID: 10450}")}));
    });
}

TEST_F(KvViewWindowTest, NoSavedViewFallsBackToNone)
{
    TFormKvView okno;
    MessageScript::reset();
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
        TDM dm;
        ASSERT_TRUE(dm.ZapiszBaze(*gBaza, plik, false, false, false));
    }
    gBaza->PlikDanych = plik;
    gBaza->SetModified(true);
    const QString out = dir.filePath(QStringLiteral("out"));
    QDir().mkpath(out);
    TFormKvView okno;
    open(okno, 2, [&out](TFormKvView& w) {
        w.WWWKatTop->setText(out);
        w.CheckBoxAddToFileNameDate->setChecked(false);
        w.CheckBoxAddToFolderMultimediaDateiCzas->setChecked(false);
        w.BitBtn2Click();
    });
    EXPECT_TRUE(okno.lastResult.ok) << okno.lastResult.komunikat.toStdString();
    EXPECT_TRUE(QFileInfo::exists(out + QStringLiteral("/Rodzina.kv")));
    EXPECT_EQ(gBaza->PlikDanych, plik);
    EXPECT_TRUE(gBaza->IsModified());
    EXPECT_EQ(UstawieniaGlobalne::ViewPath, out);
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
    UstawieniaGlobalne::LiczbaGrupa = 37;
    QDir().mkpath(dir.filePath(QStringLiteral("pakiet")));
    orma::online::KvViewOptions o;
    o.mode = orma::online::KvViewMode::Przegladarka;
    o.folder = dir.filePath(QStringLiteral("pakiet"));
    o.plikProgramu = prog + QStringLiteral("program");
    o.folderProgramu = prog;
    o.folderKolumn = prog + QStringLiteral("columns");
    o.folderFiltrow = prog + QStringLiteral("Filtry");
    Http_manager http;
    const int osob = gBaza->GetOsobaCount(false);
    orma::online::KvViewJob job(*gBaza, o, http);
    const orma::online::KvViewResult r = job.run();
    ASSERT_TRUE(r.ok) << r.komunikat.toStdString();
    UstawieniaGlobalne::LiczbaGrupa = liczbaGrupa;

    const ProgramFolders foldery = Foldery();
    KVBaza* baza = gBaza;
    {
        ShellStartOptions s;
        s.programPath = r.cel + QStringLiteral("KVView");
        s.editionName = QStringLiteral("KVVIEW");
        s.useArguments = true;
        TFormSlownikDrzew w(nullptr, s);
        w.SetTerminate([] {});
        w.FormActivate();
        w.TimerActivateTimer();
        EXPECT_EQ(gStanProgramu, StanPrzegladarka);
        EXPECT_EQ(ProgramDatabase().GetOsobaCount(false), osob);
        EXPECT_EQ(UstawieniaGlobalne::LiczbaGrupa, 37) << "kvview.ini read";
        EXPECT_EQ(Foldery().ColumnSetFolder, r.cel + QStringLiteral("columns/"));
        EXPECT_EQ(Foldery().FilterFolder, r.cel + QStringLiteral("Filtry/"));
    }
    gStanProgramu = 0;
    Foldery() = foldery;
    gBaza = baza;
    UstawieniaGlobalne::LiczbaGrupa = liczbaGrupa;
    ProgramDatabase().Clear();
}

} // namespace
