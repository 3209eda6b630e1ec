/*
 * Drives a TFormKronika through its own widgets and reads the outcome from those widgets, from
 * files under a temporary folder and from the arguments that reach the editor hook. The fixture
 * swaps process-wide state (gBaza, the program folder, the openEditor hook) before a test builds
 * its window and puts it back or clears it afterwards.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "reports/ui/TFormDostep.h"
#include "reports/ui/TFormKronika.h"

namespace {

class ChronicleWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_baza = gBaza;
        gBaza = &baza;
        Kronika::FolderProgramu = QStringLiteral(ORMA_BIN_DIR "/");
        m_editor = TFormDostep::openEditor;
        orma::MessageScript::reset();
        orma::MessageScript::setTestMode(true);
    }
    void TearDown() override
    {
        // The hook is static, and a test may have put in a lambda holding references to its own
        // locals. Those are gone once the test body returns, so the hook must not outlast it.
        TFormDostep::openEditor = m_editor;
        Kronika::FolderProgramu.clear();
        gBaza = m_baza;
        orma::MessageScript::reset();
    }
    void chooseFolder(TFormKronika& w, const QString& folder)
    {
        w.AdvDirectoryEdit->setText(folder);
        // setText alone does not emit editingFinished, so the signal is raised by hand to stand
        // for the user leaving the box.
        Q_EMIT w.AdvDirectoryEdit->editingFinished();
    }

    QTemporaryDir dir;
    KVBaza baza;

private:
    KVBaza* m_baza = nullptr;
    decltype(TFormDostep::openEditor) m_editor;
};

// The folder is set up when its box is left, not for each partial path
// typed; switching writes the old config.ini and reads the new one.
TEST_F(ChronicleWindow, FolderIsSetUpWhenEditingEnds)
{
    TFormKronika w;
    const QString a = dir.path() + QStringLiteral("/A");
    w.AdvDirectoryEdit->setText(dir.path() + QStringLiteral("/A-partial"));
    EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/A-partial")));
    chooseFolder(w, a);
    EXPECT_TRUE(QFileInfo(a + QStringLiteral("/pliki źródłowe/Opisy/wstep.rvf")).isFile());
    EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/A-partial")));

    // These edits belong to folder A and are never saved explicitly. Switching to B must store
    // them before B's defaults fill the widgets, or the return to A below would not find them.
    w.AdvEditNaglowek->setText(QStringLiteral("Kronika A"));
    w.CheckBoxNumeracja->setChecked(true);
    chooseFolder(w, dir.path() + QStringLiteral("/B"));
    EXPECT_EQ(w.AdvEditNaglowek->text(), QStringLiteral("Kronika rodzinna"));
    EXPECT_FALSE(w.CheckBoxNumeracja->isChecked());
    chooseFolder(w, a);
    EXPECT_EQ(w.AdvEditNaglowek->text(), QStringLiteral("Kronika A"));
    EXPECT_TRUE(w.CheckBoxNumeracja->isChecked());
}

// A chapter text opens the rich-text editor through openEditor on the
// chapter's file; a margin outside 5..50 becomes 20 in the box; the empty
// name becomes kronika.pdf; nothing chosen says so.
TEST_F(ChronicleWindow, ChapterTextsMarginsAndTheRun)
{
    TFormKronika w;
    chooseFolder(w, dir.path() + QStringLiteral("/K"));
    QStringList opened;
    // Replaces the real editor: the call is recorded as one string, the last argument is ignored,
    // and true is returned.
    TFormDostep::openEditor = [&](int kind, const QString& folder, const QString& title, const QString& file, int) {
        opened << QStringLiteral("%1|%2|%3|%4").arg(kind).arg(folder, title, file);
        return true;
    };
    w.PrzyciskiOpisow[1]->click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QStringLiteral("4|%1|Kronika rodzinna - Od Autora|od_autora.rvf").arg(w.K.FolderOpisow()));
    EXPECT_EQ(EdytorRodzaj, 4);
    EXPECT_EQ(EdytorPlik, QStringLiteral("od_autora.rvf"));

    // Clears the choices on the sheet so that the run started by Button2 has nothing selected.
    for (QCheckBox* c : w.TabSheet1->findChildren<QCheckBox*>())
        c->setChecked(false);
    // 4 lies just below the range and is replaced; 50 is its upper edge and must survive.
    w.AdvEditMarginLeft->setValue(4);
    w.AdvEditMarginRight->setValue(50);
    w.AdvEditKronikaPlik->clear();
    baza.PlikDanych = dir.path() + QStringLiteral("/brak.kv");
    w.Button2->click();
    EXPECT_EQ(w.AdvEditMarginLeft->value(), 20);
    EXPECT_EQ(w.AdvEditMarginRight->value(), 50);
    EXPECT_EQ(w.AdvEditKronikaPlik->text(), QStringLiteral("kronika.pdf"));
    EXPECT_FALSE(w.ButtonStop->isVisible());
    EXPECT_TRUE(w.TabSheet1->isEnabled());
}

} // namespace
