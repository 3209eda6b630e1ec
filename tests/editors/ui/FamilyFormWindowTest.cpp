/*
 * Runs the family form window on the small family that the fixtures load into the program's
 * database, and checks its links, animation, layout, print menu and start screen. The fixture
 * replaces the printout and the opening of the person editor, so these calls end as entries in
 * wydruki and otwarte. Most tests fill the form for person 11 and then act through links, buttons
 * or timer ticks called by hand.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "editors/PersonEditor.h"
#include "editors/UnionOperations.h"
#include "editors/ui/TFormDOsobowe.h"
#include "editors/ui/FamilyFormOpening.h"
#include "editors/ui/TFormFormularzDanych.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "foundation/ProgramState.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/TRodzina.h"
#include "shell/ui/TFormSlownikDrzew.h"
#include "EditorMainWindow.h"
#include "FamilyFixtures.h"

namespace {

using orma::Button;
using orma::MessageScript;
namespace G = UstawieniaGlobalne;

class FamilyFormWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        family_fixtures::KowalscyWBazie();
        // The form is made with its printout handed in: the test's record.
        FamilyFormServices uslugi;
        // The two unnamed flags are not recorded; a test can check the layout flag, the person,
        // the union and the caption.
        uslugi.drukujFormularz = [this](bool uklad, int osoba, int zwiazek, bool, bool, const QString& podpis) {
            wydruki << std::make_tuple(uklad, osoba, zwiazek, podpis);
        };
        okno = std::make_unique<TFormFormularzDanych>(nullptr, std::move(uslugi));
        okno->resize(1100, 800);
        // The value returned stands for what the editor asks of the form: with -1 the form stays
        // open, with 1 it closes.
        okno->Logika().okna.edytujOsobe = [this](TDaneOsoby& o, bool linki) {
            otwarte << QPair<int, bool>(o.Id, linki);
            return polecenie;
        };
    }
    void TearDown() override
    {
        // The window goes first, while the database its logic points into is still filled. The
        // lists its callbacks write to are declared after it and would otherwise be destroyed
        // before it.
        okno.reset();
        G::Animacja = 0;
        ProgramDatabase().Clear();
    }

    orma::MessageScriptScope script;
    std::unique_ptr<TFormFormularzDanych> okno;
    QList<QPair<int, bool>> otwarte;
    QList<std::tuple<bool, int, int, QString>> wydruki;
    int polecenie = -1;
};

TEST_F(FamilyFormWindow, LabelsLinkToTheDispatcherOnly)
{
    // A surname that looks like a link must be shown as text, or data from the tree could add
    // commands to the label.
    ProgramDatabase().FindOsoba(12)->Nazwisko = QStringLiteral("<a href=\"insert_m\">X</a>");
    okno->FillFormularz(true, 11, -1, false);
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Formularz rodzinny"));
    EXPECT_FALSE(okno->HTMLabelMaz->openExternalLinks());
    EXPECT_FALSE(okno->HTMLabelZona->text().contains(QStringLiteral("href=\"insert_m\"")));
    EXPECT_EQ(okno->NaglowekDzieci->text(), QStringLiteral("Dzieci (2)"));
    EXPECT_EQ(okno->DzieciPola.size(), 2);
    EXPECT_EQ(okno->HTMLabelOpisZwiazku->font().pointSize(), 9);
    okno->Logika().OtwartyZEdytoraOsoby = true;
    Q_EMIT okno->HTMLabelZona->linkActivated(QStringLiteral("edit_12"));
    Q_EMIT okno->HTMLabelZona->linkActivated(QStringLiteral("javascript:x"));
    // One entry for two activations: "edit_12" reached the editor and the other link was dropped.
    EXPECT_EQ(otwarte, (QList<QPair<int, bool>>{{12, true}}));
    // The editor's tree request closes the form for its caller.
    polecenie = 1;
    // The form has to be visible first, or the check that it was closed would hold without any
    // closing.
    okno->show();
    Q_EMIT okno->HTMLabelZona->linkActivated(QStringLiteral("edit_12"));
    EXPECT_FALSE(okno->isVisible());
    EXPECT_EQ(okno->result(), QDialog::Rejected);
}

TEST_F(FamilyFormWindow, AnimatedMovesAndKeys)
{
    okno->FillFormularz(true, 11, -1, false);
    EXPECT_FALSE(okno->FormShortCut(Qt::Key_PageUp)); // one entry: not consumed
    okno->show();
    // A daughter's box slides to the wife's box.
    FamilyGradientBox* corka = okno->DzieciPola[1];
    okno->SelectElement(corka);
    ASSERT_TRUE(okno->Timer1->isActive());
    const Animacja& a = okno->Logika().animacja;
    const QPoint zona = okno->PoleZony->mapTo(okno.get(), QPoint(0, 0));
    // The start plus all the steps has to end at the wife's box; half a pixel is allowed for
    // rounding. For example, 20 steps of 15 lead from 100 to 400.
    EXPECT_NEAR(a.poczatek[0] + a.liczbaKrokow * a.przyrost[0], zona.x(), 0.5);
    // The person button of the husband's father with Animacja 1: two ticks.
    G::Animacja = 1;
    okno->PrzyciskiOsob[0]->click();
    // The ticks are called directly, so the test does not wait for the timer. The person changes
    // only with the last tick, when the movement is over.
    okno->Timer1Timer();
    EXPECT_EQ(okno->OsobaGlownaId(), 11);
    okno->Timer1Timer();
    EXPECT_EQ(okno->OsobaGlownaId(), 30);
    EXPECT_FALSE(okno->Timer1->isActive());
    EXPECT_FALSE(okno->Shader21->isVisible());
    EXPECT_TRUE(okno->SpeedButtonWstecz->isEnabled());
    // With a second entry in the history the key is now consumed and leads back from 30 to 11.
    EXPECT_TRUE(okno->FormShortCut(Qt::Key_PageUp));
    EXPECT_EQ(okno->OsobaGlownaId(), 11);
}

TEST_F(FamilyFormWindow, OneChildPanelIsCentredAndStays)
{
    TRodzina* z = ProgramDatabase().FindZwiazek(20);
    // Union 20 starts with two children. One is removed before the form is filled, because the
    // panels are made from the union's list at that moment.
    z->RemoveDziecko(z->FindDziecko(41));
    okno->show();
    okno->FillFormularz(true, 11, -1, false);
    ASSERT_EQ(okno->DzieciPola.size(), 1);
    const QRect panel = okno->DzieciPola[0]->parentWidget()->geometry();
    const int pasek = okno->PasekDzieci->width();
    // The panel is 180 wide unless the strip is narrower. In a strip of 1000 it would start at
    // (1000 - 180) / 2 = 410.
    EXPECT_EQ(panel.width(), std::min(180, pasek));
    EXPECT_EQ(panel.x(), (pasek - panel.width()) / 2);
    okno->resize(1400, 800);
    // Lets the pending layout work of the resize run, so the check below sees its result.
    QCoreApplication::processEvents();
    EXPECT_EQ(okno->DzieciPola[0]->parentWidget()->geometry(), panel);
}

TEST_F(FamilyFormWindow, PrintoutMenuStates)
{
    okno->FillFormularz(true, 11, -1, false);
    okno->DrukujPDF1Click();
    EXPECT_TRUE(okno->UkladMaz->isVisible());
    EXPECT_TRUE(okno->UkladMaz->isEnabled());
    // The wife has no parents: shown but disabled.
    EXPECT_TRUE(okno->UkladZona->isVisible());
    EXPECT_FALSE(okno->UkladZona->isEnabled());
    EXPECT_TRUE(okno->UkladZwiazek->isEnabled());
    okno->WydrukPDF(3);
    ASSERT_EQ(wydruki.size(), 1);
    // The union's printout carries -1 in place of a person and the id of the union shown, 20.
    EXPECT_EQ(wydruki[0], std::make_tuple(false, -1, 20, QStringLiteral("Widok związku")));
}

TEST_F(FamilyFormWindow, StartScreenShowsTheLastPerson)
{
    G::FormularzPokazLastIDPerson = 30;
    G::FormularzPokazLastIDFamily = 21;
    MessageScript::push(Button::Cancel);
    // The function is not handed a window, yet okno has to show the result, so it works on the
    // form the fixture made.
    FormularzRodzinnyNaStart();
    EXPECT_EQ(okno->OsobaGlownaId(), 30);
    EXPECT_EQ(okno->Logika().ZwiazekPary->ID, 21);
    WyczyscHistorieFormularzaRodzinnego();
    EXPECT_TRUE(okno->Logika().ListaHistorii.isEmpty());
}

} // namespace
