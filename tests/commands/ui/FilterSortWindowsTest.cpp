// The filter presets and the sort dialog in the main window: a preset of the
// drop-down applied, the editor opened by "Filtruj" and applying its form,
// "&Sortuj" with the dialog answered by script.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include "../../editors/ui/EditorMainWindow.h"
#include "commands/ui/FilterSortCommands.h"
#include "commands/ui/MainWindowCommands.h"
#include "commands/ui/TFormSortujOsoby.h"
#include "commands/ui/TFormSzukajOsoby.h"
#include "datafile/KV_ColumnsSettings.h"
#include "datafile/SortFilterStorage.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "platform/IniFile.h"
#include "shell/RecordLists.h"

using orma::Button;
using orma::MessageAnswer;
using orma::MessageScript;

namespace {

// Exercises filtering and sorting in a real main window over 120 made-up persons. The tests press
// the window's own buttons and menus, then check the program's database, the rows left in the list
// and the preset files on disk. The database is shared by the whole program, so SetUp clears it
// and its filter before filling it, and TearDown does so again. Presets go through ini files: a
// test writes or saves one, and the menu or editor is expected to show it. The sort dialog is
// answered by the script.
class FilterSortWindows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        KVBaza& b = ProgramDatabase();
        b.Clear();
        b.FiltrOsob = KVFiltr();
        b.SetModified(false);
        gDataFilePath.clear();
        MainWindowServices uslugiPolecen;
        UslugiPolecenOknaGlownego(uslugiPolecen);
        m_window = MainWindowForEditors(m_root, std::move(uslugiPolecen));
        // 120 persons, 40 of them women; surnames from "Nazwisko000" up.
        for (int i = 0; i < 120; ++i) {
            auto* o = new TDaneOsoby;
            o->Id = 1000 + i;
            o->Nazwisko = QStringLiteral("Nazwisko%1").arg(i, 3, 10, QLatin1Char('0'));
            o->ImiePierwsze = QStringLiteral("Jan");
            // Every third person from 0 to 117 gets 0, which makes 40 women and leaves 80 men.
            o->Plec = i % 3 == 0 ? 0 : 1;
            b.AddOsoba(o);
        }
        // Key 2, the surname, ascending (0); the other two keys are unused (-1).
        b.SortSettingsOsoby.Set(2, 0, -1, 0, -1, 0);
        b.SortOsoby();
        m_window->PageControl()->setCurrentIndex(1); // "Osoby"
        m_window->OdswiezListeOsob(-1, true);
        InstallMainWindowCommands(*m_window);
        // Presets left in this file would add entries to the menu and the editor and upset the
        // counts checked below.
        QFile::remove(gFolderFiltrow + QStringLiteral("f_osoby.ini"));
    }
    void TearDown() override
    {
        // Script failures are reported here for every test of the fixture, even if the test itself
        // does not look at them.
        EXPECT_TRUE(MessageScript::failures().isEmpty()) << MessageScript::failures().join('\n').toStdString();
        // The window goes before the records, so that no list is left showing persons already
        // deleted.
        m_window.reset();
        ProgramDatabase().Clear();
        ProgramDatabase().FiltrOsob = KVFiltr();
    }
    int wiersze() const { return m_window->ListaWgIndeksu(ListaRodzaj::Osoby)->model()->rowCount(); }

    orma::MessageScriptScope m_script;
    QTemporaryDir m_root;
    std::unique_ptr<TFormSlownikDrzew> m_window;
};

} // namespace

TEST_F(FilterSortWindows, APresetOfTheDropDownIsAppliedWithValidOn)
{
    TFormSlownikDrzew& w = *m_window;
    {
        // The inner block ends the life of this IniFile before the menu is opened, and UpdateFile
        // has written the presets to disk by then.
        IniFile ini(gFolderFiltrow + QStringLiteral("f_osoby.ini"));
        KVFiltr kobiety;
        kobiety.Name = QStringLiteral("Kobiety");
        // Starts from a default filter, which lets everyone through, and switches off men and
        // unknown, leaving women.
        kobiety.Men = false;
        kobiety.Nieznana = false;
        ReadWriteFiltrIni(kobiety, false, ini, kobiety.Sekcja); // stored with Valid 0
        KVFiltr wszyscy;
        wszyscy.Name = QStringLiteral("Wszyscy");
        ReadWriteFiltrIni(wszyscy, false, ini, wszyscy.Sekcja);
        ASSERT_TRUE(ini.UpdateFile());
    }
    ASSERT_EQ(wiersze(), 120);
    QToolButton* filtruj = w.PrzyciskFiltruj(ListaRodzaj::Osoby);
    QMenu* menu = filtruj->menu();
    // The menu is filled when it is about to open, so the signal is raised before its entries are
    // read.
    QMetaObject::invokeMethod(menu, "aboutToShow");
    const QList<QAction*> pozycje = menu->actions();
    // The command stands at 0 and the presets start at 2, in the order in which they were written.
    ASSERT_EQ(pozycje.size(), 4);
    EXPECT_EQ(pozycje[0]->text(), QStringLiteral("Dostosuj filtry..."));
    EXPECT_TRUE(pozycje[0]->isEnabled());
    EXPECT_EQ(pozycje[2]->text(), QStringLiteral("Kobiety"));
    EXPECT_TRUE(pozycje[2]->isEnabled());
    pozycje[2]->trigger();
    EXPECT_TRUE(ProgramDatabase().FiltrOsob.Valid);
    EXPECT_FALSE(ProgramDatabase().FiltrOsob.Men);
    EXPECT_EQ(wiersze(), 40);
    EXPECT_EQ(w.EtykietaStatusu(ListaRodzaj::Osoby)->text(), QStringLiteral("Wyszukano: 40 z 120"));

    // "Filtruj" opens the editor on the preset just applied.
    filtruj->click();
    TFormSzukajOsoby* e = EdytorFiltrow();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Ustawienia filtrowania: Osoby"));
    ASSERT_EQ(e->ListBoxFiltrItems->count(), 2);
    EXPECT_EQ(e->ListBoxFiltrItems->currentItem()->text(), QStringLiteral("Kobiety"));
    EXPECT_EQ(e->AdvEditFiltrZapiszJako->text(), QStringLiteral("Kobiety"));
    EXPECT_TRUE(e->Zaznaczenie(QStringLiteral("Kobiety"))->isChecked());
    EXPECT_FALSE(e->Zaznaczenie(QStringLiteral("Men"))->isChecked());
    EXPECT_TRUE(e->PanelDaneOsoby->isVisible());
    EXPECT_FALSE(e->PanelDaneZwiazku->isVisible());
    EXPECT_FALSE(e->PanelDaneMultimedia->isVisible());
    EXPECT_TRUE(e->KartaGrobu->isVisible());
    // Nothing has been changed yet, so there is nothing to save; row 2 is closed because row 1 has
    // no field.
    EXPECT_FALSE(e->ButtonZapisz->isEnabled());
    EXPECT_FALSE(e->ComboBoxPole[1]->isEnabled());

    // Men instead of women, saved into the preset and applied.
    e->Zaznaczenie(QStringLiteral("Kobiety"))->click();
    e->Zaznaczenie(QStringLiteral("Men"))->click();
    EXPECT_TRUE(e->ButtonZapisz->isEnabled());
    e->BitBtn1->click();
    // 120 persons less the 40 women; unknown is still switched off.
    EXPECT_EQ(wiersze(), 80);
    EXPECT_TRUE(ProgramDatabase().FiltrOsob.Valid);
    EXPECT_TRUE(e->isVisible());
    const IniFile ini(gFolderFiltrow + QStringLiteral("f_osoby.ini"));
    // The default passed is the opposite of the expected value, here and on the next line, so a
    // key absent from the file fails the check.
    EXPECT_FALSE(ini.ReadBool(ini.ReadSections()[0], QStringLiteral("Kobiety"), true));
    EXPECT_TRUE(ini.ReadBool(ini.ReadSections()[0], QStringLiteral("Men"), false));

    // Another tab closes the editor.
    w.PageControl()->setCurrentIndex(2);
    // The editor is hidden, not destroyed: the same pointer is still good after the change of tab.
    EXPECT_FALSE(e->isVisible());
}

TEST_F(FilterSortWindows, SortButtonSortsTheListByTheDialogsKeys)
{
    TFormSlownikDrzew& w = *m_window;
    QAbstractButton* sortuj = w.Przycisk(QStringLiteral("BitBtnSortujOsoby"));
    ASSERT_NE(sortuj, nullptr);
    EXPECT_TRUE(sortuj->isEnabled());
    ASSERT_NE(w.Przycisk(QStringLiteral("BitBtn13")), nullptr);
    ASSERT_NE(w.Przycisk(QStringLiteral("BitBtn2")), nullptr);
    TFormSortujOsoby* d = OknoSortowania();
    ASSERT_NE(d, nullptr);
    // Enter resets; applying takes "Zastosuj".
    EXPECT_TRUE(d->Resetuj->isDefault());
    // An autoDefault button in Qt takes Enter while it has the focus, so this must be off for
    // Enter to stay with "Resetuj".
    EXPECT_FALSE(d->Zastosuj->autoDefault());

    // "Zamknij" leaves the list's order alone.
    MessageScript::push(Button::Cancel);
    sortuj->click();
    EXPECT_EQ(ProgramDatabase().SortSettingsOsoby.Kol1K, 0);

    // Surname descending.
    MessageAnswer a;
    // Runs on the open dialog while the click on the sort button waits. The cast holds because
    // that button opens just this kind of dialog.
    a.act = [](QDialog& okno) {
        auto& s = static_cast<TFormSortujOsoby&>(okno);
        EXPECT_EQ(s.windowTitle(), QStringLiteral("Sortowanie danych"));
        EXPECT_EQ(s.ComboBoxS[0]->currentData().toInt(), 2); // the list's key
        // No second key is set, so the third cannot be chosen yet.
        EXPECT_FALSE(s.ComboBoxS[2]->isEnabled());
        s.ComboBoxST[0]->setCurrentIndex(1);
        s.Zastosuj->click();
    };
    MessageScript::push(a);
    sortuj->click();
    const KVSortSettings& u = ProgramDatabase().SortSettingsOsoby;
    EXPECT_EQ(u.Kol1, 2);
    EXPECT_EQ(u.Kol1K, 1);
    EXPECT_TRUE(u.Aktywne);
    QTableView* lista = w.ListaWgIndeksu(ListaRodzaj::Osoby);
    // Surnames end in three padded digits, so text order equals number order. Descending,
    // "Nazwisko119" with id 1000 + 119 comes first and "Nazwisko000" with id 1000 last.
    EXPECT_EQ(lista->model()->index(0, 1).data(orma::lists::IdRole).toInt(), 1119);
    EXPECT_EQ(lista->model()->index(119, 1).data(orma::lists::IdRole).toInt(), 1000);
}

TEST_F(FilterSortWindows, EditorControlsFollowTheRowsAndTheKind)
{
    // Opens the editor through the window's service, with 2 for the unions, without going through
    // a tab or button.
    m_window->Services().filterEditor(2);
    TFormSzukajOsoby* e = EdytorFiltrow();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Ustawienia filtrowania: Związki"));
    EXPECT_TRUE(e->PanelDaneZwiazku->isVisible());
    EXPECT_FALSE(e->PanelDaneOsoby->isVisible());
    EXPECT_TRUE(e->PanelMultiZda->isVisible());
    EXPECT_FALSE(e->KartaGrobu->isVisible());
    EXPECT_EQ(e->ListBoxFiltrItems->count(), 0);
    EXPECT_FALSE(e->ButtonUsunFiltr->isEnabled());

    // A field in row 1 opens row 2; "- puste -" hides the value box.
    ASSERT_GT(e->ComboBoxPole[0]->count(), 2);
    EXPECT_FALSE(e->ComboBoxWar[0]->isEnabled());
    e->ComboBoxPole[0]->setCurrentIndex(2);
    EXPECT_TRUE(e->ComboBoxWar[0]->isEnabled());
    EXPECT_TRUE(e->ComboBoxPole[1]->isEnabled());
    // A field opens only the row directly below it; row 3 waits for row 2.
    EXPECT_FALSE(e->ComboBoxPole[2]->isEnabled());
    e->ComboBoxWar[0]->setCurrentIndex(7);
    EXPECT_TRUE(e->EditWar[0]->isHidden());
    e->ComboBoxPole[1]->setCurrentIndex(1);
    EXPECT_TRUE(e->ComboBoxPole[2]->isEnabled());
    // Back to no field: the rows below are emptied and disabled.
    e->ComboBoxPole[0]->setCurrentIndex(0);
    // Clearing row 1 must reach down: row 2 had a field and goes back to index 0 as well as being
    // closed.
    EXPECT_FALSE(e->ComboBoxPole[1]->isEnabled());
    EXPECT_EQ(e->ComboBoxPole[1]->currentIndex(), 0);

    // The unions' "Dane kompletne" is the one saved for unions.
    e->Wybor(QStringLiteral("DaneKompletneZwiazku"))->setCurrentIndex(1);
    e->AdvEditFiltrZapiszJako->setText(QStringLiteral("Kompletne"));
    // setText does not send textEdited in Qt, so the signal is sent by hand, as typing would do.
    Q_EMIT e->AdvEditFiltrZapiszJako->textEdited(QStringLiteral("Kompletne"));
    EXPECT_TRUE(e->ButtonZapiszJako->isEnabled());
    e->ButtonZapiszJako->click();
    ASSERT_EQ(e->ListBoxFiltrItems->count(), 1);
    EXPECT_EQ(e->ListBoxFiltrItems->currentItem()->text(), QStringLiteral("Kompletne"));
    const IniFile ini(gFolderFiltrow + QStringLiteral("f_zwiazki.ini"));
    // The control is named DaneKompletneZwiazku but its value is stored under DaneKompletne. The
    // default -1 tells a missing key from a saved 1.
    EXPECT_EQ(ini.ReadInteger(ini.ReadSections().value(0), QStringLiteral("DaneKompletne"), -1), 1);
    e->BitBtn2->click();
    EXPECT_FALSE(e->isVisible());
    // SetUp removes only the persons' presets, so this file is removed here; left behind, it would
    // spoil the check for an empty list above.
    QFile::remove(gFolderFiltrow + QStringLiteral("f_zwiazki.ini"));
}
