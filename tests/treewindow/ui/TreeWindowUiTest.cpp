// The tree window itself, offscreen: the opening sequence, the edition and
// view-type adjustments, the type and layout buttons, the closing questions
// through the window's close, and a closed window that no longer reaches the
// view its opener deleted.

#include "../TreeWindowTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include "chart/RysujWidok.h"
#include "chart/TWidokChart.h"
#include "chart/TrybWyjscia.h"
#include "datafile/EditorLookups.h"
#include "foundation/GenTeksty.h"
#include "foundation/UstawieniaGlobalne.h"
#include "treewindow/ui/StructureTreeModel.h"
#include "treewindow/ui/TFormGenWidok.h"
#include "treewindow/ui/TFormWidokDrzewa.h"

using namespace orma::test;

namespace {

// Each test builds a chart, hands it to the window as an opener would, and then works the window
// through its buttons, actions, bars and close. Charts belong to the base fixture and the window
// only refers to them, so the window is destroyed first. Services are fixed when the window is
// made; a test that changes them calls utworz before show. Questions asked on closing take their
// answers from MessageScript, so a test either queues an answer or clears Zmieniony first.
class TreeWindowUiTest : public TreeWindowTest
{
protected:
    void SetUp() override
    {
        TreeWindowTest::SetUp();
        // The lambda reads viewer when the window asks, so a test can switch the edition after
        // SetUp without making the window again.
        uslugi.wersjaPrzegladarki = [this] { return viewer; };
        utworz();
    }
    void TearDown() override
    {
        // The window goes before the base fixture releases the charts it may still show.
        okno.reset();
        TreeWindowTest::TearDown();
    }

    // The window made anew with the services as they are now.
    void utworz()
    {
        okno = std::make_unique<TFormWidokDrzewa>(uslugi);
        // Points into the window just made, so it has to be set again each time the window is
        // replaced.
        aktywna = &okno->Nawigacja();
    }

    // The opener's steps, then the window shown (not modally, so the test
    // goes on) and its first activation.
    TWidokChart& show(int tryb, int idOsoby, const std::function<void(TWidok&)>& setup = {})
    {
        TWidokChart& w = build(tryb, idOsoby, [&setup](TWidok& v) {
            v.Ustawienia.Skala = 100;
            // An empty std::function throws when called, hence the test. The setup runs after the
            // scale is set to 100, so it may override that too.
            if (setup)
                setup(v);
        });
        w.ApplyZestawParametrow(w.Widok.Ustawienia.IDZestaw);
        w.BuildOpisy();
        w.ApplyUkryte(nullptr, true);
        // The parameter set is applied once more after ApplyUkryte, and the window gets the chart
        // only when all these steps are done.
        w.ApplyZestawParametrow(w.Widok.Ustawienia.IDZestaw);
        okno->Otworz(w);
        // A fixed size keeps splitter widths and scroll ranges the same from test to test.
        okno->resize(900, 600);
        okno->show();
        // Lets the show and layout events be handled before a test looks at the window.
        QApplication::processEvents();
        return w;
    }

    // Reads the action's own visible flag, so no menu has to be open.
    bool visible(const char* akcja) const { return okno->Akcja(QString::fromLatin1(akcja))->isVisible(); }

    bool viewer = false;
    TreeWindowServices uslugi;
    std::unique_ptr<TFormWidokDrzewa> okno;
};

} // namespace

TEST_F(TreeWindowUiTest, OpeningShowsTheChartAndItsStructureTree)
{
    TWidokChart& w = show(1, Borys);
    ASSERT_EQ(okno->Widok(), &w);
    EXPECT_FALSE(w.Bitmapa.isNull());
    // The chart is drawn into a bitmap of exactly the paint area's size, not the size of the whole
    // chart.
    EXPECT_EQ(w.Bitmapa.size(), okno->PaintBox()->size());
    EXPECT_EQ(okno->PageControl()->currentWidget(), okno->TreeViewStr());
    EXPECT_EQ(okno->ModelStruktury()->rowCount(), 2);
    const QModelIndex potomkowie = okno->ModelStruktury()->index(1, 0);
    EXPECT_EQ(okno->ModelStruktury()->rowCount(potomkowie), 1);
    EXPECT_EQ(okno->TrackBar()->value(), 100);
    EXPECT_TRUE(okno->PanelNazwaWidoku()->text().contains(GetTekst(87)));
    // Opening must not count as a change, or closing an untouched chart would ask about saving.
    EXPECT_FALSE(okno->Nawigacja().Zmieniony);
    EXPECT_TRUE(okno->windowTitle().startsWith(QStringLiteral("Widok drzewa | KV v. ")));
    // Root and group nodes cannot be selected.
    EXPECT_FALSE(okno->ModelStruktury()->flags(potomkowie) & Qt::ItemIsSelectable);
}

TEST_F(TreeWindowUiTest, TrackBarZoomsAndTheScrollBarsFollow)
{
    TWidokChart& w = show(1, Jan);
    okno->TrackBar()->setValue(150);
    EXPECT_EQ(w.Widok.Ustawienia.Skala, 150);
    EXPECT_EQ(okno->PasekSzer()->maximum(), okno->Nawigacja().MaksX);
    okno->PasekSzer()->setValue(okno->PasekSzer()->maximum() / 2);
    // The bar's value is in screen units at the current zoom; PrzeliczSkale converts it at 150 to
    // the chart's own ScrollX.
    EXPECT_EQ(w.ScrollX, NawigacjaWidoku::PrzeliczSkale(okno->PasekSzer()->value(), true, 150));
    // The newest log entry comes first. Moving the width bar is also logged as
    // PropScrollbarWysChange.
    EXPECT_TRUE(okno->Nawigacja().Log.first().contains(QStringLiteral("PropScrollbarWysChange")));
}

TEST_F(TreeWindowUiTest, LinearDescendantsDisableTheLayoutButtons)
{
    TWidokChart& w = show(1, Borys);
    QToolButton* poziomy = okno->Przycisk(QStringLiteral("SpeedButtonUkladPoziomy"));
    EXPECT_TRUE(poziomy->isEnabled());
    // Zoomed away from 100 first, so the reset to 100 made by the type button can be seen.
    okno->TrackBar()->setValue(140);
    okno->Przycisk(QStringLiteral("SpeedButtonLiniaZyciaPotomkow"))->click();
    EXPECT_EQ(w.Widok.Ustawienia.Skala, 100);
    EXPECT_EQ(w.Widok.TypZob, 2);
    EXPECT_FALSE(poziomy->isEnabled());
    EXPECT_FALSE(okno->Przycisk(QStringLiteral("SpeedButtonUkladPionowy"))->isEnabled());
    EXPECT_TRUE(okno->Przycisk(QStringLiteral("SpeedButtonLiniaZyciaPotomkow"))->isChecked());
    EXPECT_FALSE(okno->Przycisk(QStringLiteral("SpeedButtonDPotomkow"))->isChecked());
    // The fan disables them too; the box types enable them.
    okno->Przycisk(QStringLiteral("SpeedButtondWachlarz"))->click();
    EXPECT_FALSE(poziomy->isEnabled());
    okno->Przycisk(QStringLiteral("SpeedButtonDPrzodkow"))->click();
    EXPECT_TRUE(poziomy->isEnabled());
    EXPECT_EQ(w.Widok.Ustawienia.Tryb, 2);
}

TEST_F(TreeWindowUiTest, StoredOrientationSetsTheLayoutButtons)
{
    struct Case
    {
        int orientacja;
        const char* wcisniety;
    } cases[] = {{3, "SpeedButtonUkladPionowy"}, {1, "SpeedButtonUkladPionowyGora"}, {4, "SpeedButtonUkladPoziomy"}};
    // The same window is used for all three charts, so a button left pressed by the previous case
    // would be noticed.
    for (const Case& c : cases) {
        show(1, Borys, [&c](TWidok& v) { v.Ustawienia.OrientacjaGrafuDrzewa = c.orientacja; });
        for (const char* n : {"SpeedButtonUkladPionowy", "SpeedButtonUkladPionowyGora", "SpeedButtonUkladPoziomy"})
            EXPECT_EQ(okno->Przycisk(QString::fromLatin1(n))->isChecked(), QString::fromLatin1(n) == c.wcisniety)
                << c.orientacja << n;
        // Cleared so that closing asks no question, since no answer is queued here.
        okno->Nawigacja().Zmieniony = false;
        okno->close();
    }
}

TEST_F(TreeWindowUiTest, ViewerEditionKeepsTheEditingCommandsHiddenForEveryType)
{
    viewer = true;
    for (int tryb : {1, 2, 3, 4, 5}) {
        show(tryb, Borys);
        for (const char* n : {"Zapiszzmiany1", "Zapiszwidokdrzewanalilstdrzew1", "Edytujustawienia1", "Edycja1",
                              "Rysujgranicestron1", "Ustawjakoprzodka1", "Pokazdrzewoprzodka1", "Pokazdrzewopotomka1",
                              "Wyswietlstrukture1", "Wyswietlstrukture2"})
            EXPECT_FALSE(visible(n)) << tryb << n;
        EXPECT_FALSE(okno->Przycisk(QStringLiteral("SpeedButtonEdytujDrzewo"))->isVisible()) << tryb;
        EXPECT_TRUE(visible("Pokagranicstron1")) << tryb;
        // The printer set-up is offered for each of these types except 5.
        EXPECT_EQ(visible("Ustawieniadrukarki1"), tryb != 5) << tryb;
        // Records from opening are dropped, so the check covers the closing alone.
        orma::MessageScript::reset();
        okno->close();
        EXPECT_TRUE(orma::MessageScript::records().isEmpty()) << "the viewer edition closes without questions";
    }
}

TEST_F(TreeWindowUiTest, AllInOneOpensOnThePersonsTab)
{
    show(5, Borys);
    // Hiding a tab does not renumber the others, so this index still holds when the box chart is
    // opened later.
    const int drzewo = okno->PageControl()->indexOf(okno->TreeViewStr());
    EXPECT_FALSE(okno->PageControl()->isTabVisible(drzewo));
    EXPECT_EQ(okno->PageControl()->tabText(okno->PageControl()->currentIndex()), QStringLiteral("Osoby"));
    EXPECT_FALSE(okno->Przycisk(QStringLiteral("SpeedButtonDPotomkow"))->isVisible());
    EXPECT_FALSE(okno->Przycisk(QStringLiteral("AdvToolButtonPokoleniaPrzodkow"))->isVisible());
    EXPECT_FALSE(visible("Pokolenia1"));
    EXPECT_FALSE(visible("Wyswietlstrukture1"));
    EXPECT_FALSE(visible("Wyswietlstrukture2"));
    okno->close();
    // The next box chart shows the tab again.
    show(1, Borys);
    EXPECT_TRUE(okno->PageControl()->isTabVisible(drzewo));
    EXPECT_EQ(okno->PageControl()->currentIndex(), drzewo);
}

TEST_F(TreeWindowUiTest, TheInformationPanelHidesAndComesBack)
{
    show(1, Borys);
    // The panel has no accessor, so it is reached as the tab control's parent, and the splitter as
    // the parent of the panel.
    QWidget* panel = okno->PageControl()->parentWidget();
    auto* splitter = qobject_cast<QSplitter*>(panel->parentWidget());
    ASSERT_NE(splitter, nullptr);
    // Pending events are handled first, so the width read is the one after layout.
    auto width = [&] {
        QApplication::processEvents();
        return splitter->sizes().value(0);
    };
    // Collapsed with the splitter before the command ever hid it: the command shows it 4 pixels wide.
    splitter->setSizes({6, 900});
    // setSizes does not emit splitterMoved, which a user's drag would, so the signal is sent by
    // hand. The window answers a drag to 6 by collapsing the panel to 1.
    Q_EMIT splitter->splitterMoved(6, 1);
    EXPECT_EQ(width(), 1);
    okno->UkryjPokalewypanel1Click();
    EXPECT_EQ(width(), 4);
    // Hidden by the command and shown again: its earlier width.
    splitter->setSizes({312, 600});
    ASSERT_EQ(width(), 312);
    okno->UkryjPokalewypanel1Click();
    // Hidden means 1 pixel wide, not 0. The 312 from before is remembered and comes back with the
    // next click.
    EXPECT_EQ(width(), 1);
    okno->UkryjPokalewypanel1Click();
    EXPECT_EQ(width(), 312);
}

TEST_F(TreeWindowUiTest, TheHelpMenu)
{
    show(1, Borys);
    QAction* jak = okno->Akcja(QStringLiteral("Jakprzesuwacdrzewo1"));
    QAction* pomoc = okno->Akcja(QStringLiteral("Pomoc1"));
    ASSERT_NE(jak, nullptr);
    ASSERT_NE(pomoc, nullptr);
    EXPECT_EQ(pomoc->text(), QStringLiteral("Pomoc"));
    // Both in the window's "Pomoc" menu.
    QMenu* menu = nullptr;
    // The menu is found by its visible title, as the user finds it.
    for (QAction* a : okno->findChild<QMenuBar*>()->actions())
        if (a->menu() && a->text() == QStringLiteral("Pomoc"))
            menu = a->menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->actions().contains(jak));
    EXPECT_TRUE(menu->actions().contains(pomoc));
    jak->trigger();
    ASSERT_FALSE(orma::MessageScript::records().isEmpty());
    EXPECT_EQ(orma::MessageScript::records().last().caption, QStringLiteral("Pomoc"));
    EXPECT_TRUE(orma::MessageScript::records().last().text.contains(QStringLiteral("Nawigacja")));
    // Without the main window the program's help has nowhere to open: nothing happens.
    pomoc->trigger();
}

TEST_F(TreeWindowUiTest, ClosingANewChartAsksOnceAndNoCloses)
{
    TWidokChart& w = show(1, Borys);
    // IdDomyslny marks a chart that has not been stored, which leads to question 1120 instead of
    // the 1240 asked for a stored one.
    w.Widok.ID = TWidok::IdDomyslny;
    UstawieniaGlobalne::CheckBoxAskToSaveTree = true;
    orma::MessageScript::push(orma::Button::Cancel);
    okno->close();
    EXPECT_TRUE(okno->isVisible()) << "Cancel keeps the window open";
    orma::MessageScript::push(orma::Button::No);
    // Even a new chart that is also marked as changed gets one question per attempt: two closings,
    // two records.
    okno->Nawigacja().Zmieniony = true;
    okno->close();
    EXPECT_FALSE(okno->isVisible());
    ASSERT_EQ(orma::MessageScript::records().size(), 2);
    EXPECT_EQ(orma::MessageScript::records().last().text, GetTekst(1120));
}

// Kept on closing, a new chart is named in the tree settings and stored under that name.
TEST_F(TreeWindowUiTest, ClosingANewChartWithYesAsksForItsName)
{
    int listaDrzew = 0;
    uslugi.odswiezListeDrzew = [&listaDrzew](int) { ++listaDrzew; };
    utworz();
    TFormGenWidok ustawienia;
    // The window is given only the address. The dialog is a local and ends with the test, before
    // the window does, so the window must not open the settings after that.
    okno->OknoUstawien = &ustawienia;
    TWidokChart& w = show(1, Borys);
    w.Widok.ID = TWidok::IdDomyslny;
    UstawieniaGlobalne::CheckBoxAskToSaveTree = true;
    // Answers are used in the order queued: Yes to the question about keeping the chart, then the
    // action in the settings dialog it leads to.
    orma::MessageScript::push(orma::Button::Yes);
    orma::MessageAnswer nazwa;
    nazwa.button = orma::Button::Ok;
    // Runs on the open dialog and does what the user would: types a name and presses the save
    // button. The cast relies on the second dialog being the settings window.
    nazwa.act = [](QDialog& d) {
        auto& dialog = static_cast<TFormGenWidok&>(d);
        dialog.Nazwa->setText(QStringLiteral("Potomkowie Borysa"));
        dialog.BitBtnZapisz->click();
    };
    orma::MessageScript::push(nazwa);
    okno->close();
    EXPECT_TRUE(orma::MessageScript::failures().isEmpty()) << orma::MessageScript::failures().join('\n').toStdString();
    EXPECT_FALSE(okno->isVisible());
    const int id = w.Widok.ID;
    // Storing gave the chart a real ID, under which it is looked up next.
    ASSERT_NE(id, TWidok::IdDomyslny);
    ASSERT_NE(baza.FindWidok(id), nullptr);
    EXPECT_EQ(baza.FindWidok(id)->Nazwa, QStringLiteral("Potomkowie Borysa"));
    EXPECT_GE(listaDrzew, 1);
}

TEST_F(TreeWindowUiTest, ClosingAStoredChartAfterAZoomAsksToKeepTheChanges)
{
    TWidokChart& w = show(1, Jan);
    // Storing gives the view its ID, so the ID is read afterwards.
    SaveWidok(baza, TWidok::IdNiezapisany, w.Widok);
    const int id = w.Widok.ID;
    okno->TrackBar()->setValue(130);
    ASSERT_TRUE(okno->Nawigacja().Zmieniony);
    // Cancel leaves the window open and the change mark in place, so the next close asks again.
    orma::MessageScript::push(orma::Button::Cancel);
    okno->close();
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(orma::MessageScript::records().last().text, GetTekst(1240));
    orma::MessageScript::push(orma::Button::Yes);
    okno->close();
    EXPECT_FALSE(okno->isVisible());
    // The zoom of 130 reached the database's copy of the view, not just the one in the window.
    EXPECT_EQ(baza.FindWidok(id)->Ustawienia.Skala, 130);
}

TEST_F(TreeWindowUiTest, ClosedWindowNoLongerReachesTheDeletedView)
{
    TWidokChart& w = show(1, Jan);
    // Together with the scroll position 0, this lets centring run as an animation, so the timer is
    // active when the window closes.
    okno->Nawigacja().BezKroku = false;
    w.ScrollX = 0;
    okno->Nawigacja().CentrujElement(node(123)->Element, nullptr, true, true, false);
    ASSERT_TRUE(okno->Timer1()->isActive());
    okno->Nawigacja().Zmieniony = false;
    okno->close();
    EXPECT_FALSE(okno->Timer1()->isActive()) << "closing stops the animation";
    EXPECT_EQ(okno->Widok(), nullptr);
    EXPECT_EQ(okno->ModelStruktury()->rowCount(), 0);
    // The opener deletes the view; later calls (the main window's, the
    // timer's, a repaint) find nothing to draw.
    m_charts.clear();
    okno->OdswiezWidok(QStringLiteral("late"), true);
    okno->PrzebudujWidok(-1);
    // timeout is a private signal and cannot be emitted from outside the timer, so it goes through
    // the meta-object. This plays a tick that arrives after closing.
    QMetaObject::invokeMethod(okno->Timer1(), "timeout");
    okno->PaintBox()->repaint();
    okno->TrackBar()->setValue(40);
    // The calls above have no result to compare; the test passes if none of them touches the
    // deleted view.
    SUCCEED();
}

TEST_F(TreeWindowUiTest, PrinterSetupWithoutAPrinterGivesTheMessage)
{
    // The outcome depends on the machine, so with a printer installed the test is skipped rather
    // than left waiting.
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "a printer is installed: the set-up dialog would wait for a user";
    show(1, Borys);
    okno->Ustawieniadrukarki1Click();
    ASSERT_EQ(orma::MessageScript::records().size(), 1);
    EXPECT_TRUE(orma::MessageScript::records().last().text.startsWith(
        QStringLiteral("Wystąpił błąd podczas pobierania danych o domyślnej drukarce.")));
    // A confirmed set-up lays the pages out again and refreshes.
    okno->Nawigacja().Zmieniony = false;
    uslugi.ustawieniaDrukarki = [](QWidget*) { return true; };
    utworz();
    show(1, Borys);
    okno->Ustawieniadrukarki1Click();
    // The newest entry's number is one less than LicznikLogu, which already holds the number for
    // the next entry.
    EXPECT_EQ(okno->Nawigacja().Log.first(),
              QStringLiteral("%1 Ustawieniadrukarki1").arg(okno->Nawigacja().LicznikLogu - 1));
    okno->Nawigacja().Zmieniony = false;
}

TEST_F(TreeWindowUiTest, StateImageClickTogglesABranch)
{
    show(1, Borys);
    QTreeView* tree = okno->TreeViewStr();
    // An item under a collapsed parent has no rectangle, so the tree is expanded before visualRect
    // is asked.
    tree->expandAll();
    QApplication::processEvents();
    const QModelIndex ela = okno->ModelStruktury()->IndeksWezla(node(Ela));
    const QRect r = tree->visualRect(ela);
    ASSERT_TRUE(r.isValid());
    // Five pixels from the item's left edge lies on the state image, not on the text. The view
    // takes mouse events on its viewport, so the position is in viewport coordinates and the event
    // is sent there.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(r.left() + 5, r.center().y()),
                      tree->viewport()->mapToGlobal(QPointF(r.left() + 5, r.center().y())), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree->viewport(), &press);
    EXPECT_FALSE(node(Ela)->Element->Widoczny);
    EXPECT_TRUE(okno->Nawigacja().Zmieniony);
    okno->Nawigacja().Zmieniony = false;
}

// The header's size changed in the tree settings as a user changes it (the
// dialog answered by the script): the window rebuilds its chart, and the
// header is drawn at the new size.
TEST_F(TreeWindowUiTest, TreeSettingsChangeTheHeaderOfTheRebuiltChart)
{
    TFormGenWidok ustawienia;
    okno->OknoUstawien = &ustawienia;
    TWidokChart& w = show(1, Borys, [](TWidok& v) {
        v.Nazwa = QStringLiteral("Zielińscy");
        v.Ustawienia.NaglowekR = true;
        v.Ustawienia.NaglowekT = QStringLiteral("Ród Zielińskich");
        v.Ustawienia.NagSize = 24;
    });
    // Draws the chart as a scene and returns the size of the text equal to the header, or -1 if
    // there is none. RysujWszystko is on just for this drawing, so the window's own drawing is not
    // affected.
    const auto rozmiarNaglowka = [&w] {
        ChartOutput ekran;
        w.Widok.Ustawienia.RysujWszystko = true;
        const ChartScene scena = RysujWidok(w, ekran, 0, 0, 1.0, true);
        w.Widok.Ustawienia.RysujWszystko = false;
        for (const SceneItem& item : scena.items) {
            const auto* t = std::get_if<SceneText>(&item);
            if (t && t->text == QStringLiteral("Ród Zielińskich"))
                return t->size;
        }
        return -1.0;
    };
    ASSERT_EQ(rozmiarNaglowka(), 24.0);

    QString pokazany;
    orma::MessageAnswer odpowiedz;
    odpowiedz.button = orma::Button::Ok;
    odpowiedz.act = [&pokazany](QDialog& d) {
        auto& dialog = static_cast<TFormGenWidok&>(d);
        // Kept for a later check that the dialog opened with the window's current size, 24.
        pokazany = dialog.NaglowekSize->text();
        dialog.NaglowekSize->setText(QStringLiteral("40"));
        dialog.BitBtnZapisz->click();
    };
    orma::MessageScript::push(odpowiedz);
    okno->Przycisk(QStringLiteral("SpeedButtonNaglowek"))->click();
    EXPECT_TRUE(orma::MessageScript::failures().isEmpty()) << orma::MessageScript::failures().join('\n').toStdString();
    EXPECT_EQ(pokazany, QStringLiteral("24"));
    EXPECT_EQ(w.Widok.Ustawienia.NagSize, 40);
    EXPECT_EQ(ustawienia.Widok(), nullptr); // the window's view is its own again
    EXPECT_EQ(rozmiarNaglowka(), 40.0);

    // Cancelled: nothing changes.
    orma::MessageScript::push(orma::Button::Cancel);
    okno->Przycisk(QStringLiteral("SpeedButtonNaglowek"))->click();
    EXPECT_EQ(w.Widok.Ustawienia.NagSize, 40);
    // Hidden rather than closed, because closing a changed chart would ask a question.
    okno->hide();
}

// What the window reaches outside itself it reaches through the services it
// was made with: the main window's help, its list of trees after a save and
// the GEDCOM export window; made without them, their items stay disabled or
// do nothing.
TEST_F(TreeWindowUiTest, HelpTreeListAndGedcomExportGoToTheServicesTheWindowWasMadeWith)
{
    // The item's state is refreshed when its menu is about to show. The menu is not opened here,
    // so the signal is sent by hand before the action is read.
    const auto eksportGedcom = [this] {
        QMenu* plik = okno->findChild<QMenu*>(QStringLiteral("Plik1"));
        EXPECT_NE(plik, nullptr);
        if (plik)
            Q_EMIT plik->aboutToShow();
        return okno->Akcja(QStringLiteral("doplikuGEDCOMged1"));
    };
    show(1, Borys);
    okno->Akcja(QStringLiteral("Pomoc1"))->trigger();
    EXPECT_FALSE(eksportGedcom()->isEnabled());
    okno->Nawigacja().Zmieniony = false;

    int pomoc = 0;
    QList<int> listaDrzew;
    QList<int> eksport;
    uslugi.pomoc = [&pomoc] { ++pomoc; };
    uslugi.odswiezListeDrzew = [&listaDrzew](int id) { listaDrzew << id; };
    uslugi.eksportGedcom = [&eksport](int idWidoku, QWidget*) { eksport << idWidoku; };
    // The window made in SetUp has none of these callbacks, so a new one is needed for them to
    // take effect.
    utworz();
    TWidokChart& w = show(1, Borys);
    // Stored first so that the view has an ID; the export and the list refresh are both expected
    // to receive it.
    SaveWidok(baza, TWidok::IdNiezapisany, w.Widok);
    okno->Akcja(QStringLiteral("Pomoc1"))->trigger();
    EXPECT_EQ(pomoc, 1);
    QAction* gedcom = eksportGedcom();
    ASSERT_TRUE(gedcom->isEnabled());
    gedcom->trigger();
    EXPECT_EQ(eksport, QList<int>{w.Widok.ID});
    // Saving through the navigation tells the list of trees which view was stored, once per save.
    okno->Nawigacja().Zapisz();
    EXPECT_EQ(listaDrzew, QList<int>{w.Widok.ID});
    okno->Nawigacja().Zmieniony = false;
}
