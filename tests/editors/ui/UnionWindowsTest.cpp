/*
 * Tests the union editor, the dialog listing a person's unions and the one creating a union, all
 * working on the program's own global database. SetUp builds a main window and one small family:
 * union 5 of persons 11 and 12 with child 13. Dialogs opened by a click or a link are worked by
 * callbacks queued beforehand, while the shared editor instance is also filled and operated
 * directly. The editor changes the database only on saving, so many checks compare its fields with
 * the stored union.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>

#include "editors/ui/TFormDOsobowe.h"
#include "editors/ui/TFormEdycjaZwiazku.h"
#include "editors/ui/TFormListaOsob.h"
#include "editors/ui/TFormTworzNowyZwiazek.h"
#include "editors/ui/TFormZwiazkiOsoby.h"
#include "editors/ui/UnionEditorOpening.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "foundation/ProgramState.h"
#include "FamilyBuilder.h"
#include "model/KVBaza.h"
#include "model/TRodzina.h"
#include "shell/PreviewPages.h"
#include "shell/ui/TFormSlownikDrzew.h"
#include "EditorMainWindow.h"
#include "EditorServicesFakes.h"

namespace {

using orma::Button;
using orma::MessageAnswer;
using orma::MessageScript;

using namespace orma::test;

class UnionWindows : public ::testing::Test
{
protected:
    // The order matters: the database is emptied before the windows are built, the union windows
    // are installed on a main window that already exists, and the modified flag is cleared last
    // because adding the family could have set it.
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        KVBaza& b = ProgramDatabase();
        b.Clear();
        gBaza = &b;
        gDataFilePath.clear();
        // The program links the preview pane's "edzw" link to the editor.
        MainWindowServices uslugi;
        uslugi.unionEditor = [](int id) { EdytujZwiazek(id, true); };
        m_window = MainWindowForEditors(m_root, std::move(uslugi));
        m_osoba = std::make_unique<TFormDOsobowe>(m_window.get());
        InstallUnionEditorWindows(m_window.get());
        Osoba(b, 11, "Kowalski", "Jan", 1);
        Osoba(b, 12, "Nowak", "Anna", 0);
        Osoba(b, 13, "Kowalski", "Adam", 1);
        TRodzina* z = Zwiazek(b, 5, 11, 12);
        auto* d = new TDziecko;
        d->IdOsoby = 13;
        z->AddDziecko(d);
        // Lies far above the ids used by the family (5 and 11 to 13), so that records added by a
        // test do not meet them.
        b.ID = 1000;
        b.SetModified(false);
    }
    // The person form was constructed with the main window, so it goes first; a Qt parent deletes
    // its children, and a child still held here would then be deleted a second time. The program
    // state is global and is put back to 0 for the next test.
    void TearDown() override
    {
        m_osoba.reset();
        m_window.reset();
        ProgramDatabase().Clear();
        gStanProgramu = 0;
    }

    orma::MessageScriptScope m_script;
    QTemporaryDir m_root;
    std::unique_ptr<TFormSlownikDrzew> m_window;
    std::unique_ptr<TFormDOsobowe> m_osoba;
};

} // namespace

// Follows the whole path from a link in the preview pane, through the service set in SetUp, to an
// editor showing the union named in the link.
TEST_F(UnionWindows, EdzwLinkOpensTheUnionEditor)
{
    bool pokazany = false;
    // The work is done by the callback, which runs on the opened dialog. The cast is unchecked, so
    // the union editor must be the dialog that takes this answer.
    MessageScript::push(MessageAnswer{Button::Ok, std::nullopt, [&pokazany](QDialog& d) {
                                          auto& e = static_cast<TFormEdycjaZwiazku&>(d);
                                          pokazany = true;
                                          EXPECT_EQ(e.LabelID->text(), QStringLiteral("ID: 5"));
                                          EXPECT_FALSE(e.SpeedButtonNext->isEnabled()); // opened single
                                          EXPECT_FALSE(e.BitBtn6->isEnabled());
                                          EXPECT_EQ(e.ListViewDzieci->model()->rowCount(), 1);
                                          EXPECT_TRUE(e.BitBtn2zda->isEnabled()); // the events dialog is there
                                          EXPECT_TRUE(
                                              e.BitBtnZrodla->isEnabled()); // the citation list of the record editors
                                          e.BitBtn7->click();
                                      }});
    const QString temp = orma::preview::FolderTemp();
    QDir().mkpath(temp);
    // Only the folder is created, not the page: the file name alone tells the window what to open,
    // with "edzw" choosing the editor and 5 being the union's id.
    EXPECT_TRUE(m_window->ObsluzLinkPodgladu(QUrl::fromLocalFile(temp + QStringLiteral("edzw5.html"))));
    EXPECT_TRUE(pokazany);
    EXPECT_TRUE(MessageScript::failures().isEmpty()) << MessageScript::failures().join('\n').toStdString();
}

// Goes through the editor's rules one after another on the same open union and finally discards
// everything, so the stored union must come out unchanged.
TEST_F(UnionWindows, ControlsFollowTheFields)
{
    TFormEdycjaZwiazku& e = *TFormEdycjaZwiazku::instance();
    e.ShowZwiazek(5, true);
    const int pelna = e.WysokoscPaneluDat;
    EXPECT_LT(e.PanelDaty->maximumHeight(), pelna); // no end: shorter panel
    EXPECT_TRUE(e.EditKONData->isHidden());
    // Index 2 is a real kind of end, so the end date field appears and the panel grows to its full
    // height.
    e.ComboBoxKON->setCurrentIndex(2);
    EXPECT_FALSE(e.EditKONData->isHidden());
    EXPECT_EQ(e.PanelDaty->maximumHeight(), pelna);
    EXPECT_TRUE(e.BitBtn6->isEnabled());

    // "w" typed first into an empty place field becomes "W".
    e.EditMARRYMiejsce->setFocus();
    e.EditMARRYMiejsce->setEditText(QString());
    QKeyEvent w(QEvent::KeyPress, Qt::Key_W, Qt::NoModifier, QStringLiteral("w"));
    // The key goes to the line edit inside the combo box, where typed keys arrive. The field is
    // emptied first because the capital is given only to the first character.
    QApplication::sendEvent(e.EditMARRYMiejsce->lineEdit(), &w);
    EXPECT_EQ(e.EditMARRYMiejsce->currentText(), QStringLiteral("W"));

    // A wrong date is red; the save stops on it.
    e.EditMARRYData->setText(QStringLiteral("31-02-1990"));
    EXPECT_EQ(e.EditMARRYData->palette().color(QPalette::Text), QColor(Qt::red));
    e.BitBtn6->click();
    // Comparing the whole list shows that this was the only message so far: the save stopped at
    // the date.
    EXPECT_EQ(MessageScript::texts(), QStringList{GetTekst(1)});
    EXPECT_TRUE(e.BitBtn6->isEnabled());

    // Children: selection rules.
    e.ListViewDzieci->selectRow(0);
    // With a single child there is something to remove but nowhere to move it, so both arrows stay
    // disabled.
    EXPECT_TRUE(e.BitBtnUsun->isEnabled());
    EXPECT_FALSE(e.SpeedButtonGora->isEnabled());
    EXPECT_FALSE(e.SpeedButtonDol->isEnabled());

    // Closing with the question answered No discards the fields.
    MessageScript::push(Button::No);
    e.BitBtn7->click();
    TRodzina* z = ProgramDatabase().FindZwiazek(5);
    EXPECT_EQ(z->END, 0);
    EXPECT_TRUE(MessageScript::failures().isEmpty()) << MessageScript::failures().join('\n').toStdString();
}

// While no end is chosen, the first entry of the box tells how the union stands: "Nie" with both
// spouses alive, otherwise the same status text as in the lists. Choosing an end replaces it.
TEST_F(UnionWindows, AnUnionEndedByADeathReadsAsTheListsReadIt)
{
    TFormEdycjaZwiazku& e = *TFormEdycjaZwiazku::instance();
    TRodzina* z = ProgramDatabase().FindZwiazek(5);
    e.ShowZwiazek(5, true);
    EXPECT_EQ(e.ComboBoxKON->currentText(), QStringLiteral("Nie"));
    for (int zmarly : {11, 12}) {
        // Both flags are set in each round, so the second round also revives the spouse who was
        // dead in the first.
        ProgramDatabase().FindOsoba(11)->Zmarla = zmarly == 11;
        ProgramDatabase().FindOsoba(12)->Zmarla = zmarly == 12;
        e.ShowZwiazek(5, true);
        EXPECT_EQ(e.ComboBoxKON->currentIndex(), 0) << zmarly;
        EXPECT_EQ(e.ComboBoxKON->currentText(), z->GetStatusText(2)) << zmarly;
        EXPECT_EQ(e.ComboBoxKON->currentText(), GetTekst(zmarly == 11 ? 508 : 296)) << zmarly;
        // The changed wording is only display: the index stays 0 and the union does not count as
        // edited.
        EXPECT_FALSE(e.BitBtn6->isEnabled()) << zmarly;
    }
    // An end kind chosen still shows as chosen.
    e.ComboBoxKON->setCurrentIndex(2);
    EXPECT_EQ(e.ComboBoxKON->currentText(), QStringLiteral("Rozwód"));
    MessageScript::push(Button::No);
    e.BitBtn7->click();
    EXPECT_EQ(z->END, 0);
}

// Opens the unions of person 12, adds a second one with no husband and checks that the buttons
// follow the newly selected row.
TEST_F(UnionWindows, UnionsDialogAddsAUnionWithoutSpouse)
{
    TFormZwiazkiOsoby& d = *TFormZwiazkiOsoby::instance();
    d.FillZwiazki(12, -1);
    EXPECT_EQ(d.ListViewZwiazki2->model()->rowCount(), 1);
    EXPECT_EQ(d.PanelTytul->text(), d.Logika().Tytul);
    EXPECT_FALSE(d.BitBtnDolaczNowa->isEnabled()); // the union has both spouses
    EXPECT_TRUE(d.BitBtnUsunWspl->isEnabled());
    EXPECT_FALSE(d.SpeedButtonGora->isEnabled());
    EXPECT_FALSE(d.SpeedButtonDol->isEnabled());
    EXPECT_EQ(d.ListViewDzieci->model()->rowCount(), 1);
    EXPECT_EQ(
        d.ListViewDzieci->model()->data(d.ListViewDzieci->model()->index(0, 0), Qt::BackgroundRole).value<QColor>(),
        QColor(0xFF, 0xFF, 0xE1));

    // "Dodaj": the new-union dialog makes a union of her alone, then the
    // union editor opens on it.
    MessageScript::push(MessageAnswer{Button::Ok, std::nullopt, [](QDialog& w) {
                                          auto& n = static_cast<TFormTworzNowyZwiazek&>(w);
                                          n.BitBtn5->click();
                                      }});
    int otwarty = -1;
    MessageScript::push(MessageAnswer{Button::Ok, std::nullopt, [&otwarty](QDialog& w) {
                                          auto& e = static_cast<TFormEdycjaZwiazku&>(w);
                                          // The new id is not known in advance, so it is taken
                                          // from the editor. If no union was loaded, -1 remains
                                          // and the lookup below should find nothing.
                                          otwarty = e.Editor().Zwiazek ? e.Editor().Zwiazek->ID : -1;
                                          e.BitBtn7->click();
                                      }});
    d.BitBtnNowyZwiazek->click();
    EXPECT_EQ(d.ListViewZwiazki2->model()->rowCount(), 2);
    TRodzina* nowy = ProgramDatabase().FindZwiazek(otwarty);
    ASSERT_NE(nowy, nullptr);
    EXPECT_EQ(nowy->Zona, 12);
    // -1 marks the missing husband; person 12 has been placed as the wife.
    EXPECT_EQ(nowy->Maz, -1);
    EXPECT_EQ(d.Logika().WybranyZwiazekId(), otwarty);
    // The selected union now lacks a spouse, so one can be joined, and it stands in the second
    // row, so it can move up.
    EXPECT_TRUE(d.BitBtnDolaczNowa->isEnabled());
    EXPECT_TRUE(d.SpeedButtonGora->isEnabled());
    EXPECT_TRUE(MessageScript::failures().isEmpty()) << MessageScript::failures().join('\n').toStdString();
}

// A second union, 6, gives the editor somewhere to go. Each real move must pass the id of the
// union reached to the list in the main window.
TEST_F(UnionWindows, MovingSelectsTheUnionInTheMainWindowList)
{
    TFormEdycjaZwiazku& e = *TFormEdycjaZwiazku::instance();
    Zwiazek(ProgramDatabase(), 6, 13, -1);
    QList<int> odswiezone;
    FakeEditorsScope fakes;
    fakes->zwiazek.odswiezListeZwiazkow = [&odswiezone](int id) { odswiezone << id; };
    e.ShowZwiazek(5, false);
    ASSERT_TRUE(e.SpeedButtonNext->isEnabled());
    QKeyEvent ctrlDol(QEvent::KeyPress, Qt::Key_Down, Qt::ControlModifier);
    // Sent to the close button and not to the window, so the shortcut has to work from a child
    // control too.
    QApplication::sendEvent(e.BitBtn7, &ctrlDol);
    EXPECT_EQ(e.LabelID->text(), QStringLiteral("ID: 6"));
    EXPECT_EQ(odswiezone, QList<int>{6});
    EXPECT_FALSE(e.SpeedButtonNext->isEnabled());
    // Ctrl+Down with the next button disabled does nothing.
    QApplication::sendEvent(e.BitBtn7, &ctrlDol);
    EXPECT_EQ(odswiezone, QList<int>{6});
}

// Esc on unsaved edits asks the shared question; a Yes that saves a union
// opened alone closes the editor once, accepted.
TEST_F(UnionWindows, EscapeOnUnsavedEditsAsksTheCloseQuestion)
{
    // One row for each answer to the close question. Cancel and No both leave the result at
    // Rejected, so the open column is what tells them apart.
    struct Case
    {
        const char* name;
        Button answer;
        bool saved;
        bool open;
        int result;
    };
    const Case cases[] = {
        {"Cancel: stays with the edit", Button::Cancel, false, true, QDialog::Rejected},
        {"No: closes without saving", Button::No, false, false, QDialog::Rejected},
        {"Yes: saved, closed accepted", Button::Yes, true, false, QDialog::Accepted},
    };
    TFormEdycjaZwiazku& e = *TFormEdycjaZwiazku::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRodzina* z = ProgramDatabase().FindZwiazek(5);
        // All rows use the same union, so notes saved in one round must not reach the next.
        z->Notatki.clear();
        // The editor is shared, so a result left from an earlier use must not pass for this
        // round's.
        e.setResult(QDialog::Rejected);
        e.show();
        e.ShowZwiazek(5, true);
        e.MemoNotatki->setPlainText(QStringLiteral("Ślub w Krakowie"));
        ASSERT_TRUE(e.BitBtn6->isEnabled());

        MessageScript::push(c.answer);
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // Esc goes to the notes field, where the typing took place, and still has to end in the
        // editor's close question.
        QApplication::sendEvent(e.MemoNotatki, &esc);

        EXPECT_TRUE(MessageScript::failures().isEmpty()) << MessageScript::failures().join('\n').toStdString();
        EXPECT_EQ(z->Notatki, c.saved ? QStringLiteral("Ślub w Krakowie") : QString());
        EXPECT_EQ(e.isVisible(), c.open);
        EXPECT_EQ(e.result(), c.result);
        // After Cancel the editor is still open, so it is hidden before the next round shows it
        // again.
        e.hide();
    }
}
