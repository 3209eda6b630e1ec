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

namespace {

using orma::Button;
using orma::MessageAnswer;
using orma::MessageScript;

TDaneOsoby* Osoba(KVBaza& b, int id, const char* nazwisko, const char* imie, int plec)
{
    auto* o = new TDaneOsoby;
    o->Id = id;
    o->Nazwisko = QString::fromUtf8(nazwisko);
    o->ImiePierwsze = QString::fromUtf8(imie);
    o->Plec = plec;
    b.AddOsoba(o);
    return o;
}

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
        m_window = MainWindowForEditors(m_root);
        m_editor = std::make_unique<TFormDOsobowe>(m_window.get());
        Osoba(b, 11, "Kowalski", "Jan", 1);
        Osoba(b, 17, "Kowalski", "Piotr", 1);
        b.ID = 1000;
        TFormSlownikDrzew::personEditor = [](int id) { EdytujOsobeZPodgladu(id); };
        TFormSlownikDrzew::familyForm = [this](int id) { m_formularze << id; };
        TFormSlownikDrzew::personTree = [this](int rodzaj, int id) { m_drzewa << QPair<int, int>(rodzaj, id); };
    }
    void TearDown() override
    {
        TFormSlownikDrzew::personEditor = {};
        TFormSlownikDrzew::familyForm = {};
        TFormSlownikDrzew::personTree = {};
        m_editor.reset();
        m_window.reset();
        ProgramDatabase().Clear();
        gStanProgramu = 0;
    }

    orma::MessageScriptScope m_script;
    QTemporaryDir m_root;
    std::unique_ptr<TFormSlownikDrzew> m_window;
    std::unique_ptr<TFormDOsobowe> m_editor;
    QList<int> m_formularze;
    QList<QPair<int, int>> m_drzewa;
};

} // namespace

TEST_F(PersonEditorWindow, EdosLinkOpensTheEditorThenTheFollowUp)
{
    // The user asks for the family form from the editor opened by the link.
    MessageScript::push(MessageAnswer{Button::Ok, std::nullopt, [](QDialog& d) {
        auto& e = static_cast<TFormDOsobowe&>(d);
        EXPECT_EQ(e.PanelNazwaDrzewa->text(), QStringLiteral(" Piotr Kowalski"));
        EXPECT_FALSE(e.BitBtn6->isEnabled());
        ASSERT_TRUE(e.SpeedButtonFormularz->isEnabled());
        e.SpeedButtonFormularz->click();
    }});
    const QString temp = orma::preview::FolderTemp();
    QDir().mkpath(temp);
    EXPECT_TRUE(m_window->ObsluzLinkPodgladu(QUrl::fromLocalFile(temp + QStringLiteral("edos17.html"))));
    EXPECT_EQ(m_formularze, QList<int>{17});
    EXPECT_EQ(m_editor->Polecenie(), -1);
    EXPECT_TRUE(MessageScript::failures().isEmpty()) << MessageScript::failures().join('\n').toStdString();
}

TEST_F(PersonEditorWindow, TreeMenuClosesTheEditorForTheTreeRequest)
{
    TDaneOsoby* o = ProgramDatabase().FindOsoba(11);
    m_editor->PokazOsobe(*o, 10, true, true);
    ASSERT_TRUE(m_editor->SpeedButtonTree->isEnabled());
    m_editor->SpeedButtonTree->click();
    EXPECT_TRUE(m_window->MenuWidokuZEdytora);
    EXPECT_EQ(m_window->IdOsobyPolecenia, 11);
    QMenu* menu = m_window->MenuRodzajowDrzewa();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 4);
    menu->hide();
    menu->actions().at(1)->trigger(); // ancestors
    EXPECT_FALSE(m_window->MenuWidokuZEdytora);
    EXPECT_EQ(m_editor->Polecenie(), 1);
    EXPECT_EQ(m_editor->result(), QDialog::Rejected);
    EXPECT_TRUE(m_window->OtworzFormularzRodzinny());
    ASSERT_EQ(m_drzewa.size(), 1);
    EXPECT_EQ(m_drzewa.first(), (QPair<int, int>(2, 11)));
    EXPECT_EQ(m_editor->Polecenie(), -1);
    EXPECT_EQ(m_window->WybranyWidokDrzewa, 0);
    // Nothing further to do.
    EXPECT_FALSE(m_window->OtworzFormularzRodzinny());
    EXPECT_EQ(m_drzewa.size(), 1);
}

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
    QApplication::sendEvent(e.EditDataUr, &f10);
    EXPECT_TRUE(e.CBZmarly->isChecked());
    EXPECT_FALSE(e.PanelDaneZgon->isHidden());
    EXPECT_TRUE(e.PanelDaneDlaZyjacej->isHidden());

    // Up in a closed combo box is swallowed.
    e.ComboBoxTytul->addItems({QStringLiteral("Dr"), QStringLiteral("Pan")});
    e.ComboBoxTytul->setCurrentIndex(0);
    e.ComboBoxTytul->setFocus();
    QKeyEvent dol(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(e.ComboBoxTytul, &dol);
    EXPECT_EQ(e.ComboBoxTytul->currentIndex(), 0);

    // Closing with the save question answered No discards.
    MessageScript::push(Button::No);
    e.BitBtn7->click();
    EXPECT_FALSE(o->Zmarla);
    EXPECT_TRUE(MessageScript::failures().isEmpty());
}
