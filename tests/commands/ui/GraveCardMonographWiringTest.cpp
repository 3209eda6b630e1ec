// The grave-cards and monographs tabs' controls tied to their commands in
// the main window: each control runs its command once, the monographs list
// hands its selection over, the popup's monograph items and the finder's
// menu command are taken.

#include <gtest/gtest.h>

#include "../../editors/ui/EditorMainWindow.h"
#include "commands/ui/MainWindowCommands.h"
#include "datafile/KV_ColumnsSettings.h"
#include "datafile/MonografieRegistry.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "model/TKartaGrobu.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTableView>

namespace {

// Builds the main window over two grave cards and two monographs, with the card editor replaced by
// a recorder of ids. Window and test share the global ProgramDatabase(), so it is emptied both
// before and after each test.
class GraveCardMonographWiring : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        KVBaza& b = ProgramDatabase();
        b.Clear();
        gBaza = &b;
        for (int id : {20, 21}) {
            auto* k = new TKartaGrobu;
            k->ID = id;
            k->Nazwa = QStringLiteral("Grób %1").arg(id);
            b.AddKartaGrobu(k);
        }
        AddMonografia(b, 20, 5, 0); // no such place: the row still lists it
        AddMonografia(b, 21, 5, 0);
        MainWindowServices uslugi;
        // The recorder must be in place before uslugi is moved into the window. It captures this,
        // so it may run only while the fixture lives.
        uslugi.graveCardEdit = [this](QWidget*, int id, int, const std::function<void(int, int)>&) {
            edytowane << id;
            return false;
        };
        UslugiPolecenOknaGlownego(uslugi);
        m_window = MainWindowForEditors(m_root, std::move(uslugi));
        m_commands = InstallMainWindowCommands(*m_window);
        m_window->OdswiezListeKartGrobow(-1, true);
        m_window->OdswiezListeMonografii(-1, true);
    }
    void TearDown() override
    {
        // The window goes before the records its lists were filled from.
        m_window.reset();
        ProgramDatabase().Clear();
    }

    orma::MessageScriptScope script;
    QTemporaryDir m_root;
    std::unique_ptr<TFormSlownikDrzew> m_window;
    MainWindowCommands* m_commands = nullptr;
    QList<int> edytowane;
};

} // namespace

TEST_F(GraveCardMonographWiring, EditButtonAndDoubleClickOpenTheCardOnce)
{
    QTableView* lista = m_window->ListaWgIndeksu(ListaRodzaj::KartyGrobow);
    ASSERT_NE(lista, nullptr);
    lista->selectRow(1);
    // Read from the window, not assumed: the test holds whichever card, 20 or 21, is sorted into
    // row 1.
    const int id = m_window->SelectedIds(ListaRodzaj::KartyGrobow).value(0);
    m_window->Przycisk(QStringLiteral("BitBtnKGEdytuj"))->click();
    EXPECT_EQ(edytowane, QList<int>{id});
    Q_EMIT lista->doubleClicked(lista->currentIndex());
    // The recorded ids are not cleared between the steps, so a control connected twice would show
    // as an extra entry.
    EXPECT_EQ(edytowane, (QList<int>{id, id}));
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(lista, &enter);
    EXPECT_EQ(edytowane, (QList<int>{id, id, id}));
}

TEST_F(GraveCardMonographWiring, TheMonographsListHandsItsSelectionToTheCommands)
{
    QTableView* lista = m_window->ListaMonografii();
    lista->selectAll();
    EXPECT_EQ(m_window->SelectedIds(9), (QList<int>{20, 21}));

    // The answer is queued first because Usun asks its question before it returns.
    orma::MessageScript::push(orma::Button::Yes);
    EXPECT_TRUE(m_commands->Usun(9));
    // The question ends with the number of selected rows: two rows give the four characters "
    // (2)".
    EXPECT_EQ(orma::MessageScript::texts().value(0).right(4), QStringLiteral(" (2)"));
    EXPECT_EQ(GetMonografiaCount(ProgramDatabase()), 0);
    // The test does not refresh the list itself, so zero rows means the command did.
    EXPECT_EQ(lista->model()->rowCount(), 0);
}

TEST_F(GraveCardMonographWiring, PopupItemsAndTheFinderAreTaken)
{
    for (const char* item : {"Dodaj", "Usuń", "Porządkuj folder monografii"})
        EXPECT_TRUE(m_commands->MaPozycjeListy(QString::fromUtf8(item))) << item;
    // The monographs list's popup offers the tidy.
    QMenu menu;
    m_window->UzupelnijPopupListy(&menu, 9);
    // The action is found by its object name, which is the item's Polish text.
    QAction* porzadkuj = menu.findChild<QAction*>(QStringLiteral("Porządkuj folder monografii"));
    ASSERT_NE(porzadkuj, nullptr);
    EXPECT_TRUE(porzadkuj->isVisible());
    EXPECT_TRUE(porzadkuj->isEnabled());

    QAction* szukaj = m_window->Akcja(QStringLiteral("Szukaj plików programu Ormadel ..."));
    ASSERT_NE(szukaj, nullptr);
    EXPECT_TRUE(szukaj->isEnabled());
    // szukaj is not triggered here, so the form must already exist once the commands are
    // installed.
    EXPECT_NE(m_window->findChild<QWidget*>(QStringLiteral("FormSzukajPlikow")), nullptr);
}
