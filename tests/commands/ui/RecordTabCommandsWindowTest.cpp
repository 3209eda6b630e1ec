// The persons, unions and places tabs' commands tied to the main window:
// the buttons the commands add, the Del key, the enabling by selection and
// the popup's swap item.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

#include "../../editors/ui/EditorMainWindow.h"
#include "commands/ui/MainWindowCommands.h"
#include "datafile/KV_ColumnsSettings.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"
#include "shell/RecordLists.h"

using orma::Button;
using orma::MessageScript;

namespace {

// Each test runs a main window over the process-wide database, so the records are shared state
// that both SetUp and TearDown clear. The message script supplies the answers to the questions the
// commands ask, and a test has to push an answer before it triggers the command.
class RecordTabCommandsWindow : public ::testing::Test
{
protected:
    orma::MessageScriptScope script;
    QTemporaryDir root;
    std::unique_ptr<TFormSlownikDrzew> okno;

    void SetUp() override
    {
        KVBaza& b = ProgramDatabase();
        b.Clear();
        for (int i = 1; i <= 6; ++i) {
            auto* o = new TDaneOsoby;
            o->Id = i;
            o->Nazwisko = QStringLiteral("Nowak");
            o->ImiePierwsze = QStringLiteral("Imię%1").arg(i);
            b.AddOsoba(o);
        }
        // Union 20 has person 1 as the husband and is given no wife, which makes a swap of the
        // spouses visible in both fields.
        auto* z = new TRodzina;
        z->ID = 20;
        z->Maz = 1;
        b.AddZwiazek(z);
        // The spouses are looked up in the database, so the persons have to be added before this
        // call. The husband's own list of unions is filled separately on the next line.
        z->ResolveSpouses(&b);
        b.FindOsoba(1)->AddZwiazek(20);
        b.ID = 100;
        // Filling the database must not count as a change, or a later check of IsModified() would
        // prove nothing about the command.
        b.SetModified(false);
        MainWindowServices uslugiPolecen;
        // The services are filled first because the window takes them over by move; the commands
        // are installed afterwards, since they need the finished window.
        UslugiPolecenOknaGlownego(uslugiPolecen);
        okno = MainWindowForEditors(root, std::move(uslugiPolecen));
        InstallMainWindowCommands(*okno);
        okno->OdswiezListeOsob(-1, true);
        okno->OdswiezListeZwiazkow(-1, true);
    }
    void TearDown() override
    {
        // The window goes before the records its lists were built from.
        okno.reset();
        ProgramDatabase().Clear();
        ProgramDatabase().SetModified(false);
    }
    // Replaces the selection in the list with the given rows; an empty list of rows leaves nothing
    // selected. Each row is added to the selection through its cell in column 1, and the Rows flag
    // widens that to the whole row.
    void Zaznacz(int lista, std::initializer_list<int> wiersze)
    {
        QTableView* v = okno->ListaWgIndeksu(lista);
        v->clearSelection();
        for (int w : wiersze)
            v->selectionModel()->select(v->model()->index(w, 1),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Finds the tab by asking which page contains the list's view, so the tests don't depend on
    // the order of the tabs.
    void PokazZakladke(int lista)
    {
        QTabWidget* t = okno->PageControl();
        for (int i = 0; i < t->count(); ++i)
            if (t->widget(i)->isAncestorOf(okno->ListaWgIndeksu(lista)))
                t->setCurrentIndex(i);
    }
};

} // namespace

TEST_F(RecordTabCommandsWindow, TheDeleteButtonFollowsTheSelectionAndDeletesTheSelectedPersons)
{
    QAbstractButton* usun = okno->Przycisk(QStringLiteral("BitBtnUsunOsobe"));
    ASSERT_NE(usun, nullptr);
    ASSERT_NE(okno->Przycisk(QStringLiteral("BitBtnNowaOsoba")), nullptr);
    Zaznacz(ListaRodzaj::Osoby, {});
    EXPECT_FALSE(usun->isEnabled());
    Zaznacz(ListaRodzaj::Osoby, {2, 3, 4});
    EXPECT_TRUE(usun->isEnabled());
    const QList<int> ids = okno->SelectedIds(ListaRodzaj::Osoby);
    ASSERT_EQ(ids.size(), 3);
    // Row 1 stays and lies just above the deleted rows 2, 3 and 4. Its id is read now because the
    // selection is expected to land on it after the delete.
    const int przed = okno->ModelListy(ListaRodzaj::Osoby)->IdOfRow(1);

    MessageScript::push(Button::Yes);
    usun->click();
    EXPECT_EQ(MessageScript::texts().value(0), QStringLiteral("Czy chcesz usunąć wszystkie zaznaczone osoby? (3)"));
    for (int id : ids)
        EXPECT_EQ(ProgramDatabase().FindOsoba(id), nullptr);
    // Six persons less the three selected ones.
    EXPECT_EQ(okno->ModelListy(ListaRodzaj::Osoby)->rowCount(), 3);
    EXPECT_EQ(okno->SelectedIds(ListaRodzaj::Osoby), QList<int>{przed});
    EXPECT_TRUE(ProgramDatabase().IsModified());
}

TEST_F(RecordTabCommandsWindow, DelOnThePersonsTabRunsTheDelete)
{
    PokazZakladke(ListaRodzaj::Osoby);
    Zaznacz(ListaRodzaj::Osoby, {0});
    okno->ListaWgIndeksu(ListaRodzaj::Osoby)->setFocus();
    // Answering No separates the two effects: the one question asked proves that the command ran,
    // and all six persons must still be there.
    MessageScript::push(Button::No);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    EXPECT_TRUE(okno->FormShortCut(&del));
    ASSERT_EQ(MessageScript::texts().size(), 1);
    EXPECT_EQ(ProgramDatabase().GetOsobaCount(false), 6);
}

TEST_F(RecordTabCommandsWindow, ThePopupsSwapItemIsTakenAndSwapsTheSpouses)
{
    ASSERT_TRUE(okno->Services().polecenieListyDostepne);
    EXPECT_TRUE(okno->Services().polecenieListyDostepne(QStringLiteral("Zamień miejscami   [Maż <--> Żona]")));
    Zaznacz(ListaRodzaj::Zwiazki, {0});
    ASSERT_EQ(okno->ZapamietaneId(ListaRodzaj::Zwiazki), 20);
    okno->Services().polecenieListy(QStringLiteral("Zamień miejscami   [Maż <--> Żona]"), ListaRodzaj::Zwiazki, -1);
    const TRodzina* z = ProgramDatabase().FindZwiazek(20);
    // Person 1 moves from husband to wife, and the empty place (-1) moves the other way.
    EXPECT_EQ(z->Maz, -1);
    EXPECT_EQ(z->Zona, 1);
    EXPECT_TRUE(okno->Przycisk(QStringLiteral("BitBtnUsunZwiazek"))->isEnabled());
}

TEST_F(RecordTabCommandsWindow, TheEditMenusReferenceRemovalIsEnabledOnceTaken)
{
    QAction* a = okno->Akcja(QStringLiteral("Usuń wszystkie odwołania do wybranego miejsca ..."));
    ASSERT_NE(a, nullptr);
    // SetUp itself adds no place, so the enabling checked here doesn't come from a place selected
    // by the test.
    EXPECT_TRUE(a->isEnabled());
    EXPECT_NE(okno->Przycisk(QStringLiteral("BitBtnMSCUsun")), nullptr);
    EXPECT_NE(okno->Przycisk(QStringLiteral("BitBtnUsunZrodlo")), nullptr);
}
