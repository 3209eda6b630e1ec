// The tree-view, person-tree and family-form commands in the main window:
// the Trees tab's buttons and double click, the count refresh under the
// progress window, the kinds menu, the list popup's family form, and the
// person editor's follow-up requests through the family form.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include "../editors/FamilyFixtures.h"
#include "../editors/ui/EditorMainWindow.h"
#include "chart/TWidokChart.h"
#include "chart/TrybWyjscia.h"
#include "commands/ui/MainWindowCommands.h"
#include "datafile/KV_ColumnsSettings.h"
#include "editors/PersonEditor.h"
#include "editors/ui/FamilyFormOpening.h"
#include "editors/ui/PersonEditorOpening.h"
#include "editors/ui/TFormDOsobowe.h"
#include "editors/ui/TFormFormularzDanych.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "reports/StronaRodziny.h"
#include "reports/ui/TFormGenerujRaportPostep.h"
#include "reports/ui/TFormRaportHistoriaRodziny.h"
#include "shell/PreviewPages.h"
#include "shell/RecordLists.h"
#include "shell/ui/TFormSlownikDrzew.h"

using orma::Button;
using orma::MessageAnswer;
using orma::MessageScript;

namespace {

// The fixture joins the main window, the person editor and the family form over the shared program
// database. Charts aren't opened: the service that would show one records the view in `pokazane`,
// so its size is the number of charts asked for. Dialogs are driven by scripted answers, whose
// callbacks act on the dialog while it is open and which are used in the order they were pushed.
class TreeCommandsWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        family_fixtures::KowalscyWBazie();
        MainWindowServices uslugiPolecen;
        UslugiPolecenOknaGlownego(uslugiPolecen);
        // Keeps a copy of the view, so a test can still read its person and kind after the command
        // has finished. The replacement has to be set before the services are moved into the
        // window.
        uslugiPolecen.pokazWidokDrzewa = [this](TWidokChart& w, QWidget*) { pokazane.append(w.Widok); };
        uslugiPolecen.personEditor = [](int id) { EdytujOsobeZPodgladu(id); };
        m_window = MainWindowForEditors(m_root, std::move(uslugiPolecen));
        m_editor = std::make_unique<TFormDOsobowe>(m_window.get());
        InstallFamilyForm(m_window.get());
        InstallMainWindowCommands(*m_window);
    }
    void TearDown() override
    {
        // The family form and the editor are both removed while the window they were set up with
        // still exists, and the database is cleared last. Deleting a null instance does nothing,
        // so no check is needed.
        delete TFormFormularzDanych::instance();
        m_editor.reset();
        m_window.reset();
        ProgramDatabase().Clear();
        ProgramDatabase().SetModified(false);
    }

    // Adds a view of the person to the database, which takes over ownership; the returned pointer
    // is only for access.
    TWidok* widok(int id, int osoba)
    {
        auto v = std::make_unique<TWidok>();
        v->ID = id;
        v->cIdOsoby = osoba;
        v->Ustawienia.Tryb = 1;
        v->Nazwa = QStringLiteral("Widok %1").arg(id);
        return ProgramDatabase().Widoki.Append(std::move(v));
    }
    // Looks an action up by its object name, not its visible text, and also searches submenus,
    // because findChildren is recursive. Returns null when there is no such action, so callers
    // assert the result before using it.
    QAction* pozycja(QMenu* menu, const QString& nazwa)
    {
        for (QAction* a : menu->findChildren<QAction*>())
            if (a->objectName() == nazwa)
                return a;
        return nullptr;
    }

    orma::MessageScriptScope m_script;
    QTemporaryDir m_root;
    std::unique_ptr<TFormSlownikDrzew> m_window;
    std::unique_ptr<TFormDOsobowe> m_editor;
    QList<TWidok> pokazane;
};

} // namespace

TEST_F(TreeCommandsWindow, TreesTabOpensViewsAndRefreshesTheirCounts)
{
    KVBaza& b = ProgramDatabase();
    widok(500, 11);
    widok(TWidok::IdDomyslny, 11);
    // Adding the views must not count as a change, because the end of the test attributes the
    // modified flag to the refresh.
    b.SetModified(false);
    m_window->OdswiezListeDrzew(500, true);
    EXPECT_EQ(m_window->ModelListy(ListaRodzaj::Widoki)->rowCount(), 1) << "the template stays out of the list";
    ASSERT_EQ(m_window->SelectedIds(ListaRodzaj::Widoki), QList<int>{500});
    QAbstractButton* edytuj = m_window->Przycisk(QStringLiteral("BitBtnEdytujWidok"));
    ASSERT_NE(edytuj, nullptr);
    EXPECT_TRUE(edytuj->isEnabled());
    EXPECT_TRUE(m_window->Przycisk(QStringLiteral("BitBtn9"))->isEnabled());
    edytuj->click();
    QTableView* lista = m_window->ListaWgIndeksu(ListaRodzaj::Widoki);
    // The signal is emitted directly, so no mouse or key event is needed. Together with the
    // button's click it makes two openings of view 500.
    Q_EMIT lista->activated(lista->model()->index(0, 0)); // double click or Enter
    ASSERT_EQ(pokazane.size(), 2);
    EXPECT_EQ(pokazane[0].ID, 500);
    EXPECT_EQ(pokazane[1].ID, 500);

    // "&Odśwież": TAK, then the progress window runs the refresh.
    MessageScript::push(Button::Yes);
    // The callback starts the job itself and then reads the bar. Its maximum is 1 because only
    // view 500 is counted; the template is left out here as it is in the list.
    MessageScript::push(MessageAnswer{Button::Ok, std::nullopt, [](QDialog& d) {
                                          auto& postep = static_cast<TFormGenerujRaportPostep&>(d);
                                          postep.UruchomZadanie();
                                          EXPECT_EQ(postep.ProgressBarPostep->maximum(), 1);
                                          EXPECT_EQ(postep.ProgressBarPostep->value(), 1);
                                      }});
    m_window->Przycisk(QStringLiteral("BitBtnOdwiezWidokiInfo"))->click();
    // The number in brackets is the count of views to refresh, again without the template.
    EXPECT_EQ(MessageScript::texts().value(0), GetTekst(639) + QStringLiteral(" (1)"));
    // The view was added without a count, so a value above 1 shows that the refresh found
    // relatives besides person 11.
    EXPECT_GT(b.FindWidok(500)->LiczbaOsob, 1);
    EXPECT_TRUE(b.IsModified());
    EXPECT_TRUE(MessageScript::failures().isEmpty()) << MessageScript::failures().join('\n').toStdString();
}

TEST_F(TreeCommandsWindow, KindsMenuOffersAllInOneOnlyWithGraphviz)
{
    // The path is a global that outlives the test, so it is kept here and put back on the last
    // line.
    const QString przed = SciezkaGraphviz;
    // Nothing exists at this path, which stands for a computer without Graphviz.
    SciezkaGraphviz = m_root.filePath(QStringLiteral("brak/dot"));
    m_window->OdswiezListeOsob(11, true);
    ASSERT_EQ(m_window->SelectedIds(ListaRodzaj::Osoby), QList<int>{11});
    QAbstractButton* drzewo = m_window->Przycisk(QStringLiteral("BitBtn6"));
    ASSERT_NE(drzewo, nullptr);
    drzewo->click();
    QMenu* menu = m_window->MenuRodzajowDrzewa();
    // The kinds, the all-in-one chart, then the recount of the counts.
    ASSERT_EQ(menu->actions().size(), 8);
    QAction* wszystko = menu->actions().at(5);
    EXPECT_EQ(wszystko->text(), QStringLiteral("All - In - One"));
    // The item is hidden, not removed, so the positions of the other items are the same with and
    // without Graphviz.
    EXPECT_FALSE(wszystko->isVisible());
    EXPECT_TRUE(menu->actions().at(1)->text().startsWith(GetTekst(208)));
    menu->hide();

    const QString dot = m_root.filePath(QStringLiteral("dot"));
    QFile f(dot);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // An empty file with the execute permission is enough for the item to appear, so the test
    // needs no installed Graphviz.
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    SciezkaGraphviz = dot;
    // The availability is looked at again when the menu opens, so the same menu object now shows
    // the item.
    drzewo->click();
    EXPECT_TRUE(menu->actions().at(5)->isVisible());
    menu->hide();
    // Here the kind is the item's position plus one: item 2 gives Tryb 3.
    menu->actions().at(2)->trigger();
    ASSERT_EQ(pokazane.size(), 1);
    EXPECT_EQ(pokazane[0].cIdOsoby, 11);
    EXPECT_EQ(pokazane[0].Ustawienia.Tryb, 3);
    SciezkaGraphviz = przed;
}

TEST_F(TreeCommandsWindow, PopupOpenOnTheUnionsTabCentresOnTheWife)
{
    KVBaza& b = ProgramDatabase();
    // A union with no husband (-1) leaves the wife, person 41, as the only spouse the form can
    // centre on.
    orma::test::Zwiazek(b, 22, -1, 41);
    m_window->OdswiezListeZwiazkow(22, true);
    ASSERT_EQ(m_window->SelectedIds(ListaRodzaj::Zwiazki), QList<int>{22});
    QMenu* menu = m_window->PopupListy(ListaRodzaj::Zwiazki);
    ASSERT_NE(menu, nullptr);
    QAction* otworz = pozycja(menu, QStringLiteral("Otwórz"));
    ASSERT_NE(otworz, nullptr);
    ASSERT_TRUE(otworz->isEnabled());
    QAction* zwiazek = pozycja(menu, QStringLiteral("Wydruk PDF: Widok związku"));
    ASSERT_NE(zwiazek, nullptr);
    EXPECT_TRUE(zwiazek->isEnabled());
    QList<std::pair<int, int>> formularze;
    MessageScript::push(MessageAnswer{
        Button::Cancel, std::nullopt, [&formularze](QDialog& d) {
            auto& f = static_cast<TFormFormularzDanych&>(d);
            // The values are copied while the form is open. A form without a union would give -1,
            // so the expected pair {41, 22} proves both the person and the union.
            formularze.append({f.OsobaGlownaId(), f.Logika().ZwiazekPary ? f.Logika().ZwiazekPary->ID : -1});
        }});
    otworz->trigger();
    EXPECT_EQ(formularze, (QList<std::pair<int, int>>{{41, 22}}));
    // The popup belongs to the caller, so each test that asks for one deletes it.
    delete menu;
    EXPECT_TRUE(MessageScript::failures().isEmpty()) << MessageScript::failures().join('\n').toStdString();
}

TEST_F(TreeCommandsWindow, EdosLinkOpensTheEditorThenTheFamilyForm)
{
    // The user asks for the family form from the editor opened by the link.
    MessageScript::push(MessageAnswer{Button::Ok, std::nullopt, [](QDialog& d) {
                                          auto& e = static_cast<TFormDOsobowe&>(d);
                                          // A failed ASSERT inside a callback leaves only the
                                          // callback, not the test; the later check of the forms
                                          // shown would then fail as well.
                                          ASSERT_TRUE(e.SpeedButtonFormularz->isEnabled());
                                          EXPECT_TRUE(e.SpeedButtonTree->isEnabled());
                                          e.SpeedButtonFormularz->click();
                                      }});
    QList<int> formularze;
    // Pushed second because the family form opens only after the editor has closed.
    MessageScript::push(MessageAnswer{Button::Cancel, std::nullopt, [&formularze](QDialog& d) {
                                          formularze << static_cast<TFormFormularzDanych&>(d).OsobaGlownaId();
                                      }});
    const QString temp = orma::preview::FolderTemp();
    QDir().mkpath(temp);
    // The person's id is part of the file name: edos12.html opens person 12.
    EXPECT_TRUE(m_window->ObsluzLinkPodgladu(QUrl::fromLocalFile(temp + QStringLiteral("edos12.html"))));
    EXPECT_EQ(formularze, QList<int>{12});
    // The request is cleared once carried out, so it can't run a second time.
    EXPECT_EQ(m_editor->Polecenie(), -1);
    EXPECT_TRUE(MessageScript::failures().isEmpty()) << MessageScript::failures().join('\n').toStdString();
}

TEST_F(TreeCommandsWindow, TreeMenuClosesTheEditorForTheTreeRequest)
{
    TDaneOsoby* o = ProgramDatabase().FindOsoba(11);
    // The editor is filled directly instead of being run as a dialog, so the test can go through
    // the request step by step and look at the state between the steps.
    m_editor->PokazOsobe(*o, 10, true, true);
    ASSERT_TRUE(m_editor->SpeedButtonTree->isEnabled());
    m_editor->SpeedButtonTree->click();
    // The click only notes that the menu was opened from the editor and for whom; nothing is
    // requested until a kind is chosen.
    EXPECT_TRUE(m_window->MenuWidokuZEdytora);
    EXPECT_EQ(m_window->IdOsobyPolecenia, 11);
    QMenu* menu = m_window->MenuRodzajowDrzewa();
    ASSERT_EQ(menu->actions().size(), 8);
    menu->hide();
    menu->actions().at(1)->trigger(); // ancestors
    EXPECT_FALSE(m_window->MenuWidokuZEdytora);
    // Command 1 is the request for a tree, 0 the one for the family form, and -1 means that
    // nothing is waiting.
    EXPECT_EQ(m_editor->Polecenie(), 1);
    EXPECT_EQ(m_editor->result(), QDialog::Rejected);
    EXPECT_TRUE(pokazane.isEmpty()) << "the editor closes first";
    // This call carries out whatever request the editor left, so despite its name it opens the
    // tree here: item 1 of the menu gives Tryb 2.
    EXPECT_TRUE(m_window->OtworzFormularzRodzinny());
    ASSERT_EQ(pokazane.size(), 1);
    EXPECT_EQ(pokazane[0].cIdOsoby, 11);
    EXPECT_EQ(pokazane[0].Ustawienia.Tryb, 2);
    EXPECT_EQ(m_editor->Polecenie(), -1);
    EXPECT_EQ(m_window->WybranyWidokDrzewa, 0);
    // The first call reset both the command and the chosen kind, so a repeated call finds nothing
    // to do, returns false and opens no second chart.
    EXPECT_FALSE(m_window->OtworzFormularzRodzinny());
    EXPECT_EQ(pokazane.size(), 1);
}

TEST_F(TreeCommandsWindow, TreeRequestFromInsideTheFamilyFormRunsAfterIt)
{
    PersonEditor* edytor = ProgramPersonEditor();
    ASSERT_NE(edytor, nullptr);
    TFormFormularzDanych* okno = TFormFormularzDanych::instance();
    ASSERT_NE(okno, nullptr);
    QList<QPair<int, bool>> otwarte;
    // Inside the form the user opens Anna and asks the editor for a tree.
    okno->Logika().okna.edytujOsobe = [&](TDaneOsoby& o, bool linki) {
        otwarte << QPair<int, bool>(o.Id, linki);
        m_window->IdOsobyPolecenia = o.Id;
        m_window->WybranyWidokDrzewa = 3;
        edytor->Polecenie = 1;
        return 1;
    };
    MessageScript::push(MessageAnswer{Button::Cancel, std::nullopt, [okno](QDialog&) {
                                          EXPECT_TRUE(okno->Logika().OtwartyZEdytoraOsoby);
                                          // Activating the link calls the hook above for person 12
                                          // while the form for person 11 is still open.
                                          Q_EMIT okno->HTMLabelZona->linkActivated(QStringLiteral("edit_12"));
                                      }});
    // Starts from a waiting request for the family form of person 11, as if the editor had just
    // closed with it.
    edytor->Polecenie = 0;
    m_window->IdOsobyPolecenia = 11;
    m_window->OtworzFormularzRodzinny();
    EXPECT_EQ(otwarte, (QList<QPair<int, bool>>{{12, true}}));
    ASSERT_EQ(pokazane.size(), 1);
    // The chart is for person 12, the one chosen inside the form, not for person 11, with whom the
    // form was opened.
    EXPECT_EQ(pokazane[0].cIdOsoby, 12);
    EXPECT_EQ(pokazane[0].Ustawienia.Tryb, 3);
    EXPECT_EQ(edytor->Polecenie, -1);
}

TEST_F(TreeCommandsWindow, FamilyFormRequestFromInsideOpensAfterThisOneCloses)
{
    PersonEditor* edytor = ProgramPersonEditor();
    TFormFormularzDanych* okno = TFormFormularzDanych::instance();
    // Leaves a new family form request for the person of the link, so that one request arises
    // while another is being carried out.
    okno->Logika().okna.edytujOsobe = [&](TDaneOsoby& o, bool) {
        m_window->IdOsobyPolecenia = o.Id;
        edytor->Polecenie = 0;
        return 0;
    };
    QList<int> pokazaneFormularze;
    MessageScript::push(MessageAnswer{Button::Cancel, std::nullopt, [&](QDialog&) {
                                          pokazaneFormularze << okno->OsobaGlownaId();
                                          Q_EMIT okno->HTMLabelZona->linkActivated(QStringLiteral("edit_12"));
                                          // The form stays open, refreshed.
                                          pokazaneFormularze << okno->OsobaGlownaId();
                                      }});
    // The second form needs an answer of its own. It records its person once, while the first one
    // records twice, before and after the link.
    MessageScript::push(
        MessageAnswer{Button::Cancel, std::nullopt, [&](QDialog&) { pokazaneFormularze << okno->OsobaGlownaId(); }});
    edytor->Polecenie = 0;
    m_window->IdOsobyPolecenia = 11;
    m_window->OtworzFormularzRodzinny();
    // The first form stays on person 11 even after the link, and only the next form shows person
    // 12. One call thus works through both requests.
    EXPECT_EQ(pokazaneFormularze, (QList<int>{11, 11, 12}));
}

// "Ustawienia wydruku..." of the list popup's family form opens the report
// hub on its family-form printout page with the page's defaults, printing
// nothing.
TEST_F(TreeCommandsWindow, PopupPrintoutSettingsOpenTheHubsFamilyFormPage)
{
    // The hub is a single shared instance, so one is created only if none exists. It is then owned
    // by this test and gone before TearDown releases the window.
    std::unique_ptr<TFormRaportHistoriaRodziny> wlasny;
    if (!TFormRaportHistoriaRodziny::instance())
        wlasny = std::make_unique<TFormRaportHistoriaRodziny>(m_window.get());
    m_window->OdswiezListeOsob(11, true);
    QMenu* menu = m_window->PopupListy(ListaRodzaj::Osoby);
    ASSERT_NE(menu, nullptr);
    QAction* ustawienia = pozycja(menu, QStringLiteral("Ustawienia wydruku..."));
    ASSERT_NE(ustawienia, nullptr);
    ASSERT_TRUE(ustawienia->isEnabled());
    // Both start at values the checks reject, so the test also fails if the hub never opens.
    int tryb = -1;
    bool bezOsob = false;
    MessageScript::push(MessageAnswer{Button::Cancel, std::nullopt, [&](QDialog& d) {
                                          auto& hub = static_cast<TFormRaportHistoriaRodziny&>(d);
                                          tryb = hub.Tryb;
                                          // True only when the page has its parameters and they
                                          // name no union; missing parameters give false.
                                          bezOsob = hub.ParametryStrony && !hub.ParametryStrony->Zwiazek;
                                      }});
    ustawienia->trigger();
    EXPECT_EQ(tryb, 7);
    EXPECT_TRUE(bezOsob);
    delete menu;
    EXPECT_TRUE(MessageScript::failures().isEmpty()) << MessageScript::failures().join('\n').toStdString();
}

// "Pusty formularz" of the list popup opens an empty form though a person
// is selected.
TEST_F(TreeCommandsWindow, PopupEmptyFormIgnoresTheSelection)
{
    m_window->OdswiezListeOsob(11, true);
    // Makes sure there is a selection to ignore; without it the result below would prove nothing.
    ASSERT_EQ(m_window->SelectedIds(ListaRodzaj::Osoby), QList<int>{11});
    QMenu* menu = m_window->PopupListy(ListaRodzaj::Osoby);
    ASSERT_NE(menu, nullptr);
    QAction* pusty = pozycja(menu, QStringLiteral("Pusty formularz"));
    ASSERT_NE(pusty, nullptr);
    ASSERT_TRUE(pusty->isEnabled());
    QList<int> formularze;
    MessageScript::push(MessageAnswer{Button::Cancel, std::nullopt, [&formularze](QDialog& d) {
                                          formularze << static_cast<TFormFormularzDanych&>(d).OsobaGlownaId();
                                      }});
    pusty->trigger();
    // -1 is a form without a main person. Had the selection been used, this would be 11.
    EXPECT_EQ(formularze, QList<int>{-1});
    delete menu;
    EXPECT_TRUE(MessageScript::failures().isEmpty()) << MessageScript::failures().join('\n').toStdString();
}
