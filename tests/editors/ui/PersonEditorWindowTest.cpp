/*
 * Tests the person editor window by typing into its fields, sending keys and answering its save
 * question from the message script. Unlike a test with a private database, it works on the
 * program's own one, ProgramDatabase(), which the fixture empties before and after. The editor is
 * made on a main window built in a temporary folder; PokazOsobe() loads a person into it, and the
 * tests then compare the widgets with the person object to see whether an edit was saved, dropped
 * or kept pending.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>

#include "editors/ui/PersonEditorOpening.h"
#include "editors/ui/TFormDOsobowe.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "foundation/ProgramState.h"
#include "model/KVBaza.h"
#include "shell/PreviewPages.h"
#include "shell/ui/TFormSlownikDrzew.h"
#include "EditorMainWindow.h"
#include "FamilyBuilder.h"

namespace {

using orma::Button;
using orma::MessageScript;
using orma::test::Osoba;

// Prepares two persons, 11 and 17, so that moving on from 11 has exactly one place to go. The
// database, the data file path and gStanProgramu are global, hence the clearing around each test.
class PersonEditorWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        KVBaza& b = ProgramDatabase();
        b.Clear();
        b.SetModified(false);
        gDataFilePath.clear();
        MainWindowServices uslugi;
        uslugi.personEditor = [](int id) { EdytujOsobeZPodgladu(id); };
        m_window = MainWindowForEditors(m_root, std::move(uslugi));
        m_editor = std::make_unique<TFormDOsobowe>(m_window.get());
        Osoba(b, 11, "Kowalski", "Jan", 1);
        Osoba(b, 17, "Kowalski", "Piotr", 1);
        // Moves the id counter well past 11 and 17, so that ids given out later do not meet them.
        b.ID = 1000;
    }
    void TearDown() override
    {
        // The editor goes before the window it was made on. In the other order a Qt parent would
        // delete its child first, and the unique_ptr would then delete it a second time.
        m_editor.reset();
        m_window.reset();
        ProgramDatabase().Clear();
        gStanProgramu = 0;
    }

    orma::MessageScriptScope m_script;
    QTemporaryDir m_root;
    std::unique_ptr<TFormSlownikDrzew> m_window;
    std::unique_ptr<TFormDOsobowe> m_editor;
};

} // namespace

TEST_F(PersonEditorWindow, ControlsFollowTheFields)
{
    TDaneOsoby* o = ProgramDatabase().FindOsoba(11);
    m_editor->PokazOsobe(*o, 10, false, false);
    TFormDOsobowe& e = *m_editor;
    EXPECT_EQ(e.MEDataImienin->displayText(), QStringLiteral("  -  "));
    EXPECT_TRUE(e.RadioButtonPM->isChecked());
    EXPECT_TRUE(e.RadioButtonPM->font().bold());
    EXPECT_FALSE(e.SpeedButtonFormularz->isEnabled()); // opened without links
    EXPECT_FALSE(e.BitBtn2zda->isEnabled());           // no events window yet

    // Typing marks the change; a red date; F10 shows the death data.
    e.EditDataUr->setText(QStringLiteral("31-02-1990"));
    EXPECT_TRUE(e.BitBtn6->isEnabled());
    EXPECT_EQ(e.EditDataUr->palette().color(QPalette::Text), QColor(Qt::red));
    QKeyEvent f10(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
    // The key goes to a field inside the editor, not to the editor itself, because that is where
    // the focus is while someone types.
    QApplication::sendEvent(e.EditDataUr, &f10);
    EXPECT_TRUE(e.CBZmarly->isChecked());
    EXPECT_FALSE(e.PanelDaneZgon->isHidden());
    EXPECT_TRUE(e.PanelDaneDlaZyjacej->isHidden());

    // Up in a closed combo box is swallowed.
    e.ComboBoxTytul->addItems({QStringLiteral("Dr"), QStringLiteral("Pan")});
    e.ComboBoxTytul->setCurrentIndex(0);
    e.ComboBoxTytul->setFocus();
    // In an ordinary combo box Down would move from index 0 to 1 of these two items and so change
    // the title unnoticed; here the index must stay 0.
    QKeyEvent dol(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(e.ComboBoxTytul, &dol);
    EXPECT_EQ(e.ComboBoxTytul->currentIndex(), 0);

    // Closing with the save question answered No discards.
    MessageScript::push(Button::No);
    e.BitBtn7->click();
    EXPECT_FALSE(o->Zmarla);
    EXPECT_TRUE(MessageScript::failures().isEmpty());
}

// Esc, the close button and Ctrl+arrows on unsaved edits ask the shared
// question; a Yes that saves a single-record editor closes it once, accepted.
TEST_F(PersonEditorWindow, UnsavedEditsAskBeforeClosingOrMoving)
{
    // One row of the table: the mode, the key, the scripted answer and the state expected
    // afterwards. loadedId is looked at only when open is true, since a closed editor has nothing
    // to show.
    struct Case
    {
        const char* name;
        bool pojedyncza;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        Button answer;
        bool saved;
        bool open;
        int loadedId;
        int result;
    };
    const Case cases[] = {
        {"Esc, Cancel: stays with the edit", true, Qt::Key_Escape, Qt::NoModifier, Button::Cancel, false, true, 11,
         QDialog::Rejected},
        {"Esc, No: closes without saving", true, Qt::Key_Escape, Qt::NoModifier, Button::No, false, false, 11,
         QDialog::Rejected},
        {"Esc, Yes, single record: saved, closed accepted", true, Qt::Key_Escape, Qt::NoModifier, Button::Yes, true,
         false, 11, QDialog::Accepted},
        {"Esc, Yes, list: saved, closed", false, Qt::Key_Escape, Qt::NoModifier, Button::Yes, true, false, 11,
         QDialog::Rejected},
        {"Ctrl+Down, Cancel: stays on the person", false, Qt::Key_Down, Qt::ControlModifier, Button::Cancel, false,
         true, 11, QDialog::Rejected},
        {"Ctrl+Down, Yes: saved, the next person", false, Qt::Key_Down, Qt::ControlModifier, Button::Yes, true, true,
         17, QDialog::Rejected},
        {"Ctrl+Down, No: the next person, unsaved", false, Qt::Key_Down, Qt::ControlModifier, Button::No, false, true,
         17, QDialog::Rejected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TDaneOsoby* o = ProgramDatabase().FindOsoba(11);
        // All the rows use the same person, and those answered Yes write "Rodzina" into the group.
        // Emptying it first makes the later comparison tell a saved edit from an old one.
        o->SetRareText(TDaneOsoby::PoleGrupa, QString());
        TFormDOsobowe& e = *m_editor;
        // QDialog keeps its last result. Without this reset, the Accepted of the single-record row
        // would carry over into the rows after it.
        e.setResult(QDialog::Rejected);
        e.show();
        e.PokazOsobe(*o, 10, c.pojedyncza, false);
        e.EditGrupa->setText(QStringLiteral("Rodzina"));
        ASSERT_TRUE(e.BitBtn6->isEnabled());

        // sendEvent below returns only after the question has been asked and answered, so the
        // answer must be waiting before the key is sent.
        MessageScript::push(c.answer);
        QKeyEvent k(QEvent::KeyPress, c.key, c.mods);
        QApplication::sendEvent(e.EditGrupa, &k);

        EXPECT_TRUE(MessageScript::failures().isEmpty());
        EXPECT_EQ(o->Grupa(), c.saved ? QStringLiteral("Rodzina") : QString());
        EXPECT_EQ(e.isVisible(), c.open);
        // A saved edit closes with Accepted only in single-record mode; the list mode closes with
        // Rejected although the data was written.
        EXPECT_EQ(e.result(), c.result);
        if (c.open) {
            EXPECT_EQ(e.LabelID->text().contains(QString::number(c.loadedId)), true) << e.LabelID->text().toStdString();
        }
        e.hide();
    }
}
