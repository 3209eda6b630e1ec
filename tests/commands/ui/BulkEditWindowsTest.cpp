// The windows of the bulk edits (find and replace, corrections, Soundex)
// and their items in the main window's menus.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTemporaryDir>

#include "FamilyBuilder.h"
#include "../../editors/ui/EditorMainWindow.h"
#include "commands/ui/BulkEditCommands.h"
#include "commands/ui/MainWindowCommands.h"
#include "commands/ui/TFormKorektaDanych.h"
#include "commands/ui/TFormZmien.h"
#include "commands/ui/TFormsoundex.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"

using namespace orma::test;

// Drives the bulk-edit windows through their own controls and reads the outcome from labels,
// enabled states and the records themselves. The replace and corrections windows are first tried
// alone on a local database, where the test supplies what the main window would, such as the
// selected ids. The menu tests build a whole main window: the services are filled first and moved
// into it, and the commands are installed on the finished window. Where a dialog may come up, a
// MessageScriptScope lives through the test and the script answers it.
TEST(SoundexWindow, ComputesOnTheButtonAndOnEnter)
{
    TFormsoundex okno;
    EXPECT_FALSE(okno.isModal());
    okno.LabeledEditsoundex->setText(QStringLiteral("Robert"));
    okno.ButtonWylicz->click();
    EXPECT_EQ(okno.LabelSoundex->text(), QStringLiteral("R163"));
    okno.LabeledEditsoundex->setText(QStringLiteral("Tymczak"));
    Q_EMIT okno.LabeledEditsoundex->returnPressed();
    EXPECT_EQ(okno.LabelSoundex->text(), QStringLiteral("T522"));
    okno.LabeledEditsoundex->clear();
    okno.ButtonWylicz->click();
    EXPECT_TRUE(okno.LabelSoundex->text().isEmpty());
}

TEST(ReplaceWindow, PreparesTheKindAndFollowsTheEnablingRules)
{
    orma::MessageScriptScope script;
    KVBaza b;
    // The text holds "abc" twice, once in capitals inside a longer word and once as a word of its
    // own, to show what the replacement below matches.
    Osoba(b, 1, "Nowak", "Jan", 1)->SetRareText(TDaneOsoby::PoleObecnystatus, QStringLiteral("ABCd abc"));
    TFormZmien okno(b);
    // No main list stands behind this window, so the test tells it that person 1 is selected and
    // one person is shown.
    okno.Logika().UstawZaznaczone({1});
    okno.Logika().UstawLiczbePokazanych(1);
    okno.SetRodzaj(2);
    EXPECT_EQ(okno.AdvComboBoxPole->currentData().toInt(), 4);
    EXPECT_EQ(okno.LabelNum->text(), QStringLiteral("1"));
    // isHidden is asked because the window is not shown: isVisible would be false for every
    // control, hidden or not.
    EXPECT_TRUE(okno.PanelSeparator->isHidden());

    okno.CheckBoxDowolnyTekst->setChecked(true);
    // With any text accepted there is nothing to search for, so the search box and the whole-words
    // tick are both closed.
    EXPECT_FALSE(okno.AdvEditWartoscSzukaj->isEnabled());
    EXPECT_FALSE(okno.CheckBoxCaleWyrazy->isEnabled());
    okno.CheckBoxDowolnyTekst->setChecked(false);
    okno.RadioButtonAtrybut->setChecked(true);
    EXPECT_FALSE(okno.AdvEditZamienNaText->isEnabled());
    EXPECT_TRUE(okno.AdvComboBoxZMNAATR->isEnabled());
    okno.RadioButtonTekst->setChecked(true);

    okno.AdvComboBoxTrybZamiany->setCurrentIndex(1);
    EXPECT_FALSE(okno.PanelSeparator->isHidden());
    EXPECT_TRUE(okno.CheckBoxNowyWiersz->isHidden());
    // The field is found by its key, not by its place in the box. The new-line tick needs both
    // this mode and field 80; the mode alone left it hidden just above.
    okno.AdvComboBoxPole->setCurrentIndex(okno.AdvComboBoxPole->findData(80));
    EXPECT_FALSE(okno.CheckBoxNowyWiersz->isHidden());
    // The replacement below is to run in the first mode, so the mode is put back before the field
    // and texts are set.
    okno.AdvComboBoxTrybZamiany->setCurrentIndex(0);

    okno.AdvComboBoxPole->setCurrentIndex(okno.AdvComboBoxPole->findData(21));
    okno.AdvEditWartoscSzukaj->setText(QStringLiteral("abc"));
    okno.AdvEditZamienNaText->setText(QStringLiteral("x"));
    okno.ButtonZamien->click();
    // "ABCd abc" becomes "xd abc": case is ignored and part of a word matches, but only the first
    // hit is replaced.
    EXPECT_EQ(b.FindOsoba(1)->Obecnystatus(), QStringLiteral("xd abc"));
    EXPECT_TRUE(okno.Zmieniono());
    okno.ComboBoxZakres->setCurrentIndex(2);
    EXPECT_EQ(okno.LabelNum->text(), QStringLiteral("1"));

    // The same kind again keeps the choices; the scope starts over.
    okno.SetRodzaj(2);
    EXPECT_EQ(okno.AdvEditWartoscSzukaj->text(), QStringLiteral("abc"));
    EXPECT_EQ(okno.ComboBoxZakres->currentIndex(), 0);
    // The mark set by the replacement above is cleared by SetRodzaj even when the kind stays the
    // same.
    EXPECT_FALSE(okno.Zmieniono());
    // Another kind starts over.
    okno.SetRodzaj(4);
    EXPECT_TRUE(okno.AdvEditWartoscSzukaj->text().isEmpty());
    EXPECT_EQ(okno.AdvComboBoxPole->currentData().toInt(), 101);
}

TEST(CorrectionsWindow, StartsUntickedAndRunsTheTicked)
{
    KVBaza b;
    Osoba(b, 1, "mcDonald", "jan", 1);
    // Cleared after adding the person, so that a mark seen later comes from the corrections.
    b.SetModified(false);
    TFormKorektaDanych okno(b);
    for (QCheckBox* c : okno.findChildren<QCheckBox*>())
        EXPECT_FALSE(c->isChecked()) << c->text().toStdString();
    EXPECT_EQ(okno.AdvComboBoxKierunek->currentIndex(), 1);
    // With nothing ticked the run returns 0 and leaves the database unmarked.
    EXPECT_EQ(okno.ButtonWykonajClick(), 0);
    EXPECT_FALSE(b.IsModified());
    okno.CheckBoxZmienNazwisko->setChecked(true);
    okno.ButtonWykonaj->click();
    // Only the first letter is raised; the capital D inside the name survives.
    EXPECT_EQ(b.FindOsoba(1)->Nazwisko, QStringLiteral("McDonald"));
    EXPECT_TRUE(b.IsModified());
}

TEST(BulkEditMenus, TheItemsAreTiedAndFollowTheTab)
{
    orma::MessageScriptScope script;
    QTemporaryDir root;
    MainWindowServices uslugiPolecen;
    UslugiPolecenOknaGlownego(uslugiPolecen);
    auto okno = MainWindowForEditors(root, std::move(uslugiPolecen));
    InstallMainWindowCommands(*okno);
    for (const char* nazwa : {"Korekta danych", "Kalkulator Soundex ...", "Dla wszystkich", "Edytuj listę rodzin ...",
                              "Wypełnij pole identyfikator"})
        EXPECT_TRUE(okno->Akcja(QString::fromUtf8(nazwa))->isEnabled()) << nazwa;
    QMenu* identyfikator = okno->Akcja(QStringLiteral("Wypełnij pole identyfikator"))->menu();
    ASSERT_NE(identyfikator, nullptr);
    EXPECT_NE(identyfikator->findChild<QMenu*>(QStringLiteral("Osoby")), nullptr);
    EXPECT_NE(identyfikator->findChild<QMenu*>(QStringLiteral("Związki")), nullptr);

    QMenu* edycja = okno->Akcja(QStringLiteral("&Edycja"))->menu();
    okno->PageControl()->setCurrentIndex(1); // persons
    // The signal is sent by hand, as opening the menu would do, so that the items are brought in
    // line with the current tab before they are read. It is sent again after the next change of
    // tab.
    Q_EMIT edycja->aboutToShow();
    EXPECT_TRUE(okno->Akcja(QStringLiteral("Zamień ..."))->isEnabled());
    EXPECT_TRUE(okno->Akcja(QStringLiteral("Osoby - Dodaj wszystkie osoby z listy do rodziny ..."))->isEnabled());
    EXPECT_FALSE(okno->Akcja(QStringLiteral("Związki - Dodaj wszystkie związki z listy do rodziny ..."))->isEnabled());
    okno->PageControl()->setCurrentIndex(2); // unions
    Q_EMIT edycja->aboutToShow();
    EXPECT_FALSE(okno->Akcja(QStringLiteral("Osoby - Dodaj wszystkie osoby z listy do rodziny ..."))->isEnabled());
    EXPECT_TRUE(okno->Akcja(QStringLiteral("Związki - Dodaj wszystkie związki z listy do rodziny ..."))->isEnabled());
}

TEST(BulkEditMenus, ReplaceOnTheSourcesTabFollowsItsView)
{
    orma::MessageScriptScope script;
    QTemporaryDir root;
    MainWindowServices uslugiPolecen;
    UslugiPolecenOknaGlownego(uslugiPolecen);
    auto okno = MainWindowForEditors(root, std::move(uslugiPolecen));
    MainWindowCommands* polecenia = InstallMainWindowCommands(*okno);
    TFormZmien zmien(ProgramDatabase());
    int rodzaj = -1;
    // Queues an answer first, then opens the tool. While the dialog runs, the script notes the
    // kind it was prepared for and rejects it, so the call can return.
    const auto otworz = [&] {
        orma::MessageScript::push(orma::MessageAnswer{orma::Button::Cancel, {}, [&](QDialog& d) {
                                                          rodzaj = zmien.Logika().Rodzaj();
                                                          d.reject();
                                                      }});
        ZamienNaLiscie(*polecenia, zmien, 6);
    };
    otworz();
    EXPECT_EQ(rodzaj, 6);
    auto* przelacznik = okno->findChild<QToolButton*>(QStringLiteral("CheckBoxPokazOdwolania"));
    ASSERT_NE(przelacznik, nullptr);
    // Switches the sources tab to citations. The next call passes the same 6 but must prepare kind
    // 10, so the tab's view decides too.
    przelacznik->defaultAction()->trigger();
    otworz();
    EXPECT_EQ(rodzaj, 10);
    // Lists the tool does not work on open nothing.
    rodzaj = -1;
    // Empties the queue and the records, so the two checks below speak only of the call with 8.
    orma::MessageScript::reset();
    ZamienNaLiscie(*polecenia, zmien, 8);
    EXPECT_EQ(orma::MessageScript::pending(), 0);
    EXPECT_TRUE(orma::MessageScript::records().isEmpty());
}
