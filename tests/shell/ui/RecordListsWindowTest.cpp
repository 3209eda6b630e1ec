/*
 * Checks the record lists of the main window: counts, quick search, filters, sorting, column sets,
 * colour marks, grouping and tab captions. Many tests save 120 made-up persons to a data file,
 * open it through the window and then type, click and select. A text typed into a search box takes
 * effect after a delay, so tests wait for its timer before they read the status label. Expected
 * numbers follow from the rule that fills the persons; changing it moves counts in several tests.
 * Database, filter and stored list orders belong to the process and are reset around each fixture
 * test.
 */
#include "StoredListOrders.h"
#include "TestSupport.h"
#include "datafile/EditorLookups.h"
#include "datafile/KV_ColumnsSettings.h"
#include "datafile/MonografieRegistry.h"
#include "datafile/SortFilterStorage.h"
#include "datafile/TDM.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "foundation/TextHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TKartaGrobu.h"
#include "model/TMiejsce.h"
#include "model/TRodzina.h"
#include "model/TWidok.h"
#include "model/TZdjecie.h"
#include "model/TZrodlo.h"
#include "model/TZrodloOdwolanie.h"
#include "model/ZG_Zdjecie.h"
#include "platform/Folders.h"
#include "platform/IniFile.h"
#include "shell/MediaFileStates.h"
#include "program/ProgramFolders.h"
#include "shell/RecordLists.h"
#include "shell/ui/TFormSlownikDrzew.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QAction>
#include <QKeySequence>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace orma::lists;

namespace {

// 120 persons: 40 women; 7 surnames beginning with "Kow" (3 of them women).
void Fill120(KVBaza& b)
{
    // Everything is derived from i, so tests can work out ids and counts: the id is 1000 + i, the
    // given name carries i, and from i = 7 on the surname is others[i % 5]. "Zieliński" falls to i
    // = 9, 14 and so on up to 119, which makes 23 persons.
    static const char* const others[] = {"Nowak", "Wiśniewski", "Wójcik", "Lewandowski", "Zieliński"};
    for (int i = 0; i < 120; ++i) {
        auto* o = new TDaneOsoby;
        o->Id = 1000 + i;
        if (i < 4)
            o->Nazwisko = QStringLiteral("Kowalski");
        else if (i < 7)
            o->Nazwisko = QStringLiteral("Kowalczyk");
        else
            o->Nazwisko = QString::fromUtf8(others[i % 5]);
        // Padded to three digits so that sorting by given name follows i: Imię007 comes before
        // Imię010.
        o->ImiePierwsze = QStringLiteral("Imię%1").arg(i, 3, 10, QLatin1Char('0'));
        o->Plec = i % 3 == 0 ? 0 : 1; // women: 0, 3, 6, ... (40 of them; 0, 3, 6 among the "Kow")
        b.AddOsoba(o);
    }
    b.ID = 5000;
}

// Fixture with a shown window over an empty database. Many tests call Open120() to get persons
// from a file; the others fill ProgramDatabase() themselves and then refresh the lists or open a
// file.
class RecordListsWindow : public ::testing::Test
{
protected:
    // The stored settings are wiped first, then one ini file is written, and the window is built
    // last, so it starts from defaults plus that one entry. Wiping later would take the entry away
    // again.
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        ProgramDatabase().Clear();
        ProgramDatabase().FiltrOsob.Valid = false;
        ProgramDatabase().SetModified(false);
        gDataFilePath.clear();
        QDir(AppDataFolder() + QStringLiteral("korvex")).removeRecursively();
        // The deferred start may run while a test waits: the page about the
        // running version was dismissed in an earlier run.
        QDir().mkpath(AppDataFolder() + QStringLiteral("korvex/kv"));
        {
            QFile ini(AppDataFolder() + QStringLiteral("korvex/kv/kv8.ini"));
            if (ini.open(QIODevice::WriteOnly))
                ini.write(QByteArray("[AktualizacjaInfo]\n") + WersjaProgramu + "=1\n");
        }
        ForgetStoredListOrders();
        // Sorting of group photos is off from the start; ColumnClicks expects the message that
        // goes with it.
        UstawieniaGlobalne::SortujZG = false;
        ShellStartOptions o;
        o.programPath = m_root.filePath(QStringLiteral("prog/bin/ormadesk"));
        QDir().mkpath(QFileInfo(o.programPath).absolutePath());
        o.editionName = QStringLiteral("ORMADESK");
        o.useArguments = true;
        // The multimedia count leaves out what the test says was taken off.
        MainWindowServices uslugi;
        // The number is read whenever the window asks for it, so a test can change m_zdjete and
        // have the caption worked out again without a new window.
        uslugi.mediaTakenOff = [this] { return m_zdjete; };
        m_window = std::make_unique<TFormSlownikDrzew>(std::move(uslugi), nullptr, o);
        m_window->SetTerminate([] {});
        m_window->resize(1200, 800);
        m_window->show();
    }

    // The window must be gone before the database it shows is cleared. The filter is switched off
    // as well, so that the next test does not begin with a narrowed list.
    void TearDown() override
    {
        m_window.reset();
        ForgetStoredListOrders();
        ProgramDatabase().Clear();
        ProgramDatabase().FiltrOsob.Valid = false;
        ProgramDatabase().SetModified(false);
        gDataFilePath.clear();
    }

    // Writes the 120 persons as a data file and opens it as the user would.
    void Open120()
    {
        // The persons go through a file and are cleared in between, so the lists show what was
        // loaded and a test can open m_plik again. A failed ASSERT leaves this helper alone, not
        // the test that called it.
        KVBaza& b = ProgramDatabase();
        Fill120(b);
        m_plik = m_root.filePath(QStringLiteral("rodzina.kv"));
        ASSERT_TRUE(DataModule().ZapiszBaze(b, m_plik, false, false, false));
        b.Clear();
        // The deferred start is over before the test opens its file: run
        // later while a test waits, it would open the last file again.
        m_window->FormActivate();
        m_window->TimerActivate()->stop();
        ASSERT_TRUE(m_window->OtworzPlikDanych(m_plik, 0, true));
        m_window->PageControl()->setCurrentIndex(1); // "Osoby"
    }

    // Waits for the typing delay to run its search.
    static void WaitForSearch(QTimer* timer)
    {
        // Returns at once when no search is pending. Events have to be processed here because the
        // timer fires in this thread's event loop. After five seconds the wait ends without a
        // message, and the caller's next check has to show that the search did not run.
        QElapsedTimer clock;
        clock.start();
        while (timer->isActive() && clock.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    // Column that shows the given field, or -1 if the list has none. The search starts at 1
    // because column 0 is the hidden one. Field -1 is the running number "LP", so -1 means one
    // thing as the argument and another as the result.
    int ColumnOfField(int lista, int field) const
    {
        const RecordListModel* m = m_window->ModelListy(lista);
        for (int c = 1; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal, FieldRole).toInt() == field)
                return c;
        return -1;
    }

    // Clears the selection and then adds the rows one by one in the given order, so the window
    // sees several changes and not one. Rows are positions in the list as it stands now; after a
    // search or a sort the same numbers mean other records.
    void SelectRows(int lista, const QList<int>& rows)
    {
        QTableView* v = m_window->ListaWgIndeksu(lista);
        v->selectionModel()->clearSelection();
        for (int r : rows)
            v->selectionModel()->select(v->model()->index(r, 1),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    QTemporaryDir m_root;
    QString m_plik;
    std::unique_ptr<TFormSlownikDrzew> m_window;
    // Number of pictures the window is told to leave out of its multimedia count.
    int m_zdjete = 0;
};

// The look of the clear button while something narrows its list. Both signs are required: bold
// alone or red alone is not enough.
bool IsRedBold(const QPushButton* b)
{
    return b->font().bold() && b->palette().color(QPalette::ButtonText) == QColor(Qt::red);
}

} // namespace

TEST_F(RecordListsWindow, CountsQuickSearchFilterAndClear)
{
    orma::MessageScriptScope script;
    TFormSlownikDrzew& w = *m_window;
    Open120();
    const int lista = ListaRodzaj::Osoby;
    EXPECT_EQ(w.PageControl()->tabText(1), QStringLiteral("Osoby [120]"));
    EXPECT_EQ(w.EtykietaStatusu(lista)->text(), QStringLiteral("Liczba pozycji: 120"));
    EXPECT_FALSE(IsRedBold(w.PrzyciskWyczysc(lista)));
    EXPECT_EQ(w.ListaWgIndeksu(lista)->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);

    // Four quick letters: one search, 500 ms after the last.
    QComboBox* pole = w.PolaWyszukiwania(lista);
    pole->setCurrentIndex(pole->findData(2)); // "Nazwisko"
    // A search resets the list's model, so counting modelReset counts searches. The texts below
    // follow each other without the event loop running, and each starts the delay anew, so the
    // first three lead to no search.
    int searches = 0;
    QObject::connect(w.ModelListy(lista), &QAbstractItemModel::modelReset, [&] { ++searches; });
    for (const char* text : {"K", "Ko", "Kow", "Kowa"})
        w.PoleSzukaj(lista)->setText(QString::fromLatin1(text));
    EXPECT_TRUE(w.TimerWyszukaj()->isActive());
    // More than 400 of the 500 ms must be left, which shows that the last letter restarted the
    // delay; the other 100 ms allow for a slow run.
    EXPECT_GT(w.TimerWyszukaj()->remainingTime(), 400);
    EXPECT_EQ(w.EtykietaStatusu(lista)->text(), QStringLiteral("Liczba pozycji: 120"));
    WaitForSearch(w.TimerWyszukaj());
    EXPECT_EQ(searches, 1);
    // Four Kowalski and three Kowalczyk begin with "Kowa", and the shorter "Kow" below finds the
    // same seven. The tab keeps the total of 120 while the status label gives both numbers.
    EXPECT_EQ(w.EtykietaStatusu(lista)->text(), QStringLiteral("Wyszukano: 7 z 120"));
    w.PoleSzukaj(lista)->setText(QStringLiteral("Kow"));
    WaitForSearch(w.TimerWyszukaj());
    EXPECT_EQ(w.EtykietaStatusu(lista)->text(), QStringLiteral("Wyszukano: 7 z 120"));
    EXPECT_EQ(w.PageControl()->tabText(1), QStringLiteral("Osoby [120]"));
    EXPECT_TRUE(IsRedBold(w.PrzyciskWyczysc(lista)));

    // A filter keeping the 40 women: the search narrows within them.
    KVFiltr& f = ProgramDatabase().FiltrOsob;
    f.Men = false;
    f.Nieznana = false;
    f.Valid = true;
    w.WyszukajOsoby();
    EXPECT_EQ(w.EtykietaStatusu(lista)->text(), QStringLiteral("Wyszukano: 3 z 120"));
    EXPECT_EQ(w.PrzyciskFiltruj(lista)->palette().color(QPalette::ButtonText), QColor(0, 0x80, 0));
    // With the text gone the filter works alone: i = 0, 3 and so on up to 117 makes 40.
    w.PoleSzukaj(lista)->clear();
    WaitForSearch(w.TimerWyszukaj());
    EXPECT_EQ(w.EtykietaStatusu(lista)->text(), QStringLiteral("Wyszukano: 40 z 120"));

    // Clearing shows all and switches the filter off.
    w.PoleSzukaj(lista)->setText(QStringLiteral("Kow"));
    w.PrzyciskWyczysc(lista)->click();
    EXPECT_FALSE(w.TimerWyszukaj()->isActive() && w.PoleSzukaj(lista)->text().isEmpty() == false);
    WaitForSearch(w.TimerWyszukaj());
    EXPECT_EQ(w.EtykietaStatusu(lista)->text(), QStringLiteral("Liczba pozycji: 120"));
    EXPECT_FALSE(ProgramDatabase().FiltrOsob.Valid);
    EXPECT_NE(w.PrzyciskFiltruj(lista)->palette().color(QPalette::ButtonText), QColor(0, 0x80, 0));
    EXPECT_FALSE(IsRedBold(w.PrzyciskWyczysc(lista)));
    EXPECT_TRUE(w.PoleSzukaj(lista)->text().isEmpty());

    // An empty database.
    ProgramDatabase().Clear();
    w.OdswiezWszystkieListy();
    // An empty list gets the plain count text, not a "found" text with two zeros.
    for (int n : {1, 2, 3, 4, 5})
        EXPECT_EQ(w.EtykietaStatusu(n)->text(), QStringLiteral("Liczba pozycji: 0")) << n;
    EXPECT_TRUE(orma::MessageScript::failures().isEmpty());
}

TEST_F(RecordListsWindow, RefreshKeepsTheRememberedRecord)
{
    TFormSlownikDrzew& w = *m_window;
    Open120();
    const int lista = ListaRodzaj::Osoby;
    // What the window remembers is the record's id and not its row, so a refresh can find the
    // person again wherever it lands.
    SelectRows(lista, {10});
    const int id = w.ModelListy(lista)->IdOfRow(10);
    EXPECT_EQ(w.ZapamietaneId(lista), id);
    w.Odwie1Click(true);
    const QModelIndexList rows = w.ListaWgIndeksu(lista)->selectionModel()->selectedRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(w.ModelListy(lista)->IdOfRow(rows.first().row()), id);
    // A hidden record is not found: the first row is taken.
    ProgramDatabase().FindOsoba(id)->Widoczna = false;
    w.OdswiezListeOsob(id, true);
    EXPECT_EQ(w.ListaWgIndeksu(lista)->selectionModel()->selectedRows().first().row(), 0);
}

TEST_F(RecordListsWindow, ColumnClicks)
{
    orma::MessageScriptScope script;
    TFormSlownikDrzew& w = *m_window;
    Open120();
    const int lista = ListaRodzaj::Osoby;
    const RecordListModel* m = w.ModelListy(lista);
    const int nazwisko = ColumnOfField(lista, 2);
    const int imie = ColumnOfField(lista, 4);
    const int lp = ColumnOfField(lista, -1);
    ASSERT_GT(nazwisko, 0);
    ASSERT_GT(imie, 0);
    ASSERT_GT(lp, 0);
    // Starts from the given name in descending order, set without sorting, so the first click on
    // the surname has an old key to replace.
    ProgramDatabase().SortSettingsOsoby.Set(4, 1, -1, 0, -1, 0);
    w.ListColumnClick(lista, nazwisko);
    // SortImageRole gives 14 for an ascending key, 15 for a descending one and -1 for a column
    // that takes no part in the sorting.
    EXPECT_EQ(m->headerData(nazwisko, Qt::Horizontal, SortImageRole).toInt(), 14);
    EXPECT_EQ(m->headerData(imie, Qt::Horizontal, SortImageRole).toInt(), -1);
    // The names differ first at the sixth letter, where "c" comes before "s", so Kowalczyk stands
    // ahead of Kowalski.
    EXPECT_EQ(m->data(m->index(0, nazwisko), Qt::DisplayRole).toString(), QStringLiteral("Kowalczyk"));
    w.ListColumnClick(lista, nazwisko);
    EXPECT_EQ(m->headerData(nazwisko, Qt::Horizontal, SortImageRole).toInt(), 15);
    EXPECT_EQ(m->data(m->index(0, nazwisko), Qt::DisplayRole).toString(), QStringLiteral("Zieliński"));
    // A click on another column starts again in ascending order and drops the surname altogether.
    // It does not stay on as a second key, so Kol2 is -1.
    w.ListColumnClick(lista, imie);
    const KVSortSettings& s = ProgramDatabase().SortSettingsOsoby;
    EXPECT_EQ(s.Kol1, 4);
    EXPECT_EQ(s.Kol1K, 0);
    EXPECT_EQ(s.Kol2, -1);
    EXPECT_EQ(m->headerData(nazwisko, Qt::Horizontal, SortImageRole).toInt(), -1);
    // "LP" and the hidden column change nothing.
    const KVSortSettings before = s;
    w.ListColumnClick(lista, lp);
    w.ListColumnClick(lista, 0);
    EXPECT_EQ(s.Kol1, before.Kol1);
    EXPECT_EQ(s.Kol1K, before.Kol1K);

    // Group photos while "Sortowanie kolumn" is off: text 373, nothing sorted.
    auto* zg = new ZG_Zdjecie;
    zg->ID = 9000;
    ProgramDatabase().AddZdjecieGrupowe(zg);
    w.OdswiezListeZdjecGrupowych(-1, true);
    const KVSortSettings zgBefore = ProgramDatabase().SortSettingsZG;
    w.ListColumnClick(ListaRodzaj::ZdjeciaGrupowe, 1);
    ASSERT_FALSE(orma::MessageScript::texts().isEmpty());
    EXPECT_EQ(orma::MessageScript::texts().last(), GetTekst(373));
    EXPECT_EQ(ProgramDatabase().SortSettingsZG.Kol1, zgBefore.Kol1);
}

TEST_F(RecordListsWindow, ColumnSetsFollowDragsChoicesAndClosing)
{
    orma::MessageScriptScope script;
    TFormSlownikDrzew& w = *m_window;
    Open120();
    const int lista = ListaRodzaj::Osoby;
    // This file keeps the column sets of the persons list, one section for each set, with field
    // numbers as its keys.
    const QString plikKolumn = gFolderKolumn + QStringLiteral("osoby_Kolumny.ini");
    QHeaderView* header = w.ListaWgIndeksu(lista)->horizontalHeader();
    const int imie = ColumnOfField(lista, 4);
    ASSERT_GT(imie, 1);
    // Drag "Imię" to the front.
    header->moveSection(header->visualIndex(imie), 1);
    {
        const IniFile ini(plikKolumn);
        const QStringList keys = ini.ReadSection(QStringLiteral("*"));
        ASSERT_FALSE(keys.isEmpty());
        // The keys stand in column order, so the first one is the field that was dragged, number
        // 4. The running number is left out of the file; when the set is built again it goes to
        // the front by itself.
        EXPECT_EQ(keys.first(), QStringLiteral("4"));
        EXPECT_FALSE(keys.contains(QStringLiteral("-1")));
    }
    // Choosing the current set rebuilds it in the stored order and keeps the selection.
    SelectRows(lista, {5});
    const int id = w.ModelListy(lista)->IdOfRow(5);
    w.WyborZestawu(lista, QStringLiteral("*"));
    EXPECT_EQ(w.ModelListy(lista)->headerData(1, Qt::Horizontal, FieldRole).toInt(), -1); // "LP" first again
    EXPECT_EQ(w.ModelListy(lista)->headerData(2, Qt::Horizontal, FieldRole).toInt(), 4);
    const QModelIndexList rows = w.ListaWgIndeksu(lista)->selectionModel()->selectedRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(w.ModelListy(lista)->IdOfRow(rows.first().row()), id);

    // Another set, then closing: [Kolumny] keeps it, the set file has it,
    // the search field is kept.
    w.ZapiszZestawKolumn(lista, QStringLiteral("Moje"));
    w.WyborZestawu(lista, QStringLiteral("Moje"));
    EXPECT_EQ(w.PasekNaglowka(lista)->text(), QStringLiteral("Osoby [Moje]"));
    // The bar names the set it was given; no name leaves the plain list name.
    w.ZastosujZestawKolumn(lista, QString(), true);
    EXPECT_EQ(w.PasekNaglowka(lista)->text(), QStringLiteral("Osoby"));
    // Chosen once more, since the call above left the bar without a name; "Moje" must be the set
    // in force when the window closes.
    w.WyborZestawu(lista, QStringLiteral("Moje"));
    EXPECT_EQ(w.PasekNaglowka(lista)->text(), QStringLiteral("Osoby [Moje]"));
    w.PolaWyszukiwania(lista)->setCurrentIndex(w.PolaWyszukiwania(lista)->findData(4));
    ProgramDatabase().SetModified(false);
    EXPECT_TRUE(w.close());
    // The settings are read after close(), because what is checked here is the state that closing
    // leaves in the files.
    const IniFile settings(Foldery().SettingsFile);
    EXPECT_EQ(settings.ReadString(QStringLiteral("Kolumny"), QStringLiteral("osoby_Kolumny"), QString()),
              QStringLiteral("Moje"));
    EXPECT_EQ(settings.ReadInteger(QStringLiteral("Ustawienia"), QStringLiteral("WyszukjaOsobyAtrID"), 0), 4);
    EXPECT_FALSE(IniFile(plikKolumn).ReadSection(QStringLiteral("Moje")).isEmpty());
}

TEST_F(RecordListsWindow, ColourMarks)
{
    orma::MessageScriptScope script;
    TFormSlownikDrzew& w = *m_window;
    Open120();
    const int lista = ListaRodzaj::Osoby;
    RecordListModel* m = w.ModelListy(lista);
    QTableView* v = w.ListaWgIndeksu(lista);

    // Nothing selected: nothing marked, the data stay unmodified.
    v->selectionModel()->clearSelection();
    ProgramDatabase().SetModified(false);
    // The number is the tag of a menu entry. In these tests 10 marks the selection red, 12 green,
    // and 20 asks for an own colour. Tags from 100 up choose what the list shows: 101 those with a
    // mark, 103 the red, 104 the green, 106 those with an own colour.
    w.Usuoznaczenie1Click(10);
    EXPECT_FALSE(ProgramDatabase().IsModified());

    SelectRows(lista, {0, 1, 2});
    // The ids are noted now, because the same rows hold other records once the list is narrowed.
    const QList<int> marked{m->IdOfRow(0), m->IdOfRow(1), m->IdOfRow(2)};
    w.Usuoznaczenie1Click(10);
    EXPECT_TRUE(ProgramDatabase().IsModified());
    for (int r : {0, 1, 2})
        EXPECT_EQ(m->data(m->index(r, 2), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red)) << r;
    EXPECT_EQ(m->data(m->index(3, 2), Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));

    // Painted red also while selected (and bold).
    QApplication::processEvents();
    const QImage image = v->viewport()->grab().toImage();
    // The first row, from column 2 to the last. The loop counts pixels that are clearly red
    // instead of looking for one exact colour, since the edges of letters are smoothed. More than
    // five are required, so that a stray pixel is not taken for text.
    const QRect row0 = v->visualRect(m->index(0, 2)).united(v->visualRect(m->index(0, m->columnCount() - 1)));
    int reddish = 0;
    for (int y = row0.top(); y <= row0.bottom(); ++y)
        for (int x = row0.left(); x <= row0.right() && x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 90 && c.blue() < 90)
                ++reddish;
        }
    EXPECT_GT(reddish, 5);

    // "Czerwonym" shows exactly the three.
    w.Usuoznaczenie1Click(103);
    EXPECT_EQ(m->Ids().size(), 3);
    for (int id : marked)
        EXPECT_GE(m->RowOfId(id), 0);

    // An own colour on one more person: found by "other than basic", "any"
    // and its "used before" entry.
    w.Usuoznaczenie1Click(100);
    const int own = m->IdOfRow(50);
    SelectRows(lista, {50});
    // The chooser answers in place of a colour dialog. Red is 0x12, green 0x34 and blue 0x56,
    // while the stored number has red in its lowest byte, which gives 0x563412. Pure red is stored
    // as 0x0000FF for the same reason.
    w.SetColorChooser([](const QColor&) { return QColor(0x12, 0x34, 0x56); });
    w.Usuoznaczenie1Click(20);
    EXPECT_EQ(ProgramDatabase().FindOsoba(own)->SelectColor, 0x563412);
    w.Usuoznaczenie1Click(106);
    EXPECT_EQ(m->Ids(), QList<int>{own});
    w.Usuoznaczenie1Click(101);
    EXPECT_EQ(m->Ids().size(), 4);
    std::unique_ptr<QMenu> popup(w.PopupListy(lista)); // fills the used colours
    popup.reset();
    // The used colours are kept as decimal text, here "5649426". An entry's tag is 2000 plus the
    // position in this list, so the first colour has tag 2000.
    const int used = static_cast<int>(ProgramDatabase().KoloryZaznaczenia.indexOf(QString::number(0x563412)));
    ASSERT_GE(used, 0);
    w.Usuoznaczenie1Click(2000 + used);
    EXPECT_EQ(m->Ids(), QList<int>{own});

    // Marks go with the data file.
    w.Zapisz1Click();
    ProgramDatabase().Clear();
    ASSERT_TRUE(w.OtworzPlikDanych(m_plik, 0, true));
    for (int id : marked)
        EXPECT_EQ(ProgramDatabase().FindOsoba(id)->SelectColor, 0x0000FF);
    EXPECT_EQ(ProgramDatabase().FindOsoba(own)->SelectColor, 0x563412);
}

TEST_F(RecordListsWindow, MultimediaGroupView)
{
    orma::MessageScriptScope script;
    TFormSlownikDrzew& w = *m_window;
    KVBaza& b = ProgramDatabase();
    // Three of the five items share /m/z.jpg, and one of them stands apart from the other two, so
    // grouping has to collect them.
    const char* const pliki[] = {"/m/a.jpg", "/m/z.jpg", "/m/z.jpg", "/m/b.jpg", "/m/z.jpg"};
    for (int i = 0; i < 5; ++i) {
        auto* z = new TZdjecie;
        z->ID = 100 + i;
        z->Plik = QString::fromLatin1(pliki[i]);
        z->Nazwa = QStringLiteral("Zdjęcie %1").arg(i);
        b.AddZdjecie(z);
    }
    w.OdswiezWszystkieListy();
    w.PageControl()->setCurrentIndex(3);
    const int lista = ListaRodzaj::Zdjecia;
    EXPECT_EQ(w.EtykietaStatusu(lista)->text(), QStringLiteral("Liczba pozycji: 5"));

    // This grouping keeps files that are used more than once. That leaves one group, /m/z.jpg with
    // its three items; the two single ones drop out, hence 3 of 5 in the status.
    w.Wczgrupowanie1Click(WgPlikuWiecejNizJeden);
    ASSERT_TRUE(w.WidokGrup()->isVisible());
    EXPECT_FALSE(w.ListaWgIndeksu(lista)->isVisible());
    EXPECT_EQ(w.WidokGrup()->selectionMode(), QAbstractItemView::SingleSelection);
    // The pointer is used again after the grouping has changed, so the view must refill this model
    // and not replace it by another.
    const QAbstractItemModel* m = w.WidokGrup()->model();
    ASSERT_EQ(m->rowCount(), 1);
    EXPECT_EQ(m->index(0, 0).data().toString(), QStringLiteral("/m/z.jpg"));
    ASSERT_EQ(m->rowCount(m->index(0, 0)), 3);
    EXPECT_EQ(w.EtykietaStatusu(lista)->text(), QStringLiteral("Wyszukano: 3 z 5"));

    // Another entry moves the tick; row numbers restart in every group.
    w.Wczgrupowanie1Click(WgPliku);
    EXPECT_EQ(w.TrybGrupowania(), WgPliku);
    ASSERT_EQ(m->rowCount(), 3);
    // The column is looked up by its caption, as its place depends on the column set. The rows of
    // a group are children of the group's index in column 0, so row 0 below is the first item of
    // group g.
    int lpColumn = -1;
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal).toString() == QStringLiteral("LP"))
            lpColumn = c;
    ASSERT_GE(lpColumn, 0);
    for (int g = 0; g < 3; ++g)
        EXPECT_EQ(m->index(0, lpColumn, m->index(g, 0)).data().toString(), QStringLiteral("1")) << g;

    // Collapse and expand every group.
    w.Zwiwszystkiegrupy1Click(true);
    for (int g = 0; g < 3; ++g)
        EXPECT_FALSE(w.WidokGrup()->isExpanded(m->index(g, 0)));
    w.Zwiwszystkiegrupy1Click(false);
    for (int g = 0; g < 3; ++g)
        EXPECT_TRUE(w.WidokGrup()->isExpanded(m->index(g, 0)));

    // No sorting while grouped: text 529.
    w.ListColumnClick(lista, 1);
    ASSERT_FALSE(orma::MessageScript::texts().isEmpty());
    EXPECT_EQ(orma::MessageScript::texts().last(), GetTekst(529));

    // The ticked entry again: back to the flat list.
    w.Wczgrupowanie1Click(WgPliku);
    EXPECT_EQ(w.TrybGrupowania(), 0);
    EXPECT_TRUE(w.ListaWgIndeksu(lista)->isVisible());
    EXPECT_EQ(w.EtykietaStatusu(lista)->text(), QStringLiteral("Liczba pozycji: 5"));
    // Clearing the bar leaves the group view too.
    w.Wczgrupowanie1Click(WgKategorii);
    w.PrzyciskWyczysc(lista)->click();
    EXPECT_EQ(w.TrybGrupowania(), 0);
    EXPECT_FALSE(w.WidokGrup()->isVisible());
}

TEST_F(RecordListsWindow, MediaFileColoursWithoutBlockingThePaint)
{
    TFormSlownikDrzew& w = *m_window;
    KVBaza& b = ProgramDatabase();
    const QString plik = m_root.filePath(QStringLiteral("skan.jpg"));
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("abc");
    }
    // Items 1 and 2 share one existing file and differ in the stored digest, so their colours can
    // differ through a comparison of contents alone. Item 3 has a path without a file, and item 4
    // is no local path at all.
    const struct
    {
        int id;
        QString plik;
        QString hash;
    } items[] = {
        {1, plik, QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad")}, // unchanged
        {2, plik, QStringLiteral("0000")},                                                             // changed
        {3, m_root.filePath(QStringLiteral("brak.jpg")), QString()},                                   // missing
        {4, QStringLiteral("https://example.org/a.jpg"), QStringLiteral("0000")},                      // address
    };
    for (const auto& it : items) {
        auto* z = new TZdjecie;
        z->ID = it.id;
        z->Plik = it.plik;
        z->Hash = it.hash;
        b.AddZdjecie(z);
    }
    UstawieniaGlobalne::ShowMissingFilesInRed = true;
    w.OdswiezListeMultimediow(-1, true);
    const RecordListModel* m = w.ModelListy(ListaRodzaj::Zdjecia);
    auto colour = [&](int id) { return m->data(m->index(m->RowOfId(id), 1), Qt::ForegroundRole).value<QColor>(); };
    // Asked while painting: the digest is not known yet, nothing waits for it.
    EXPECT_EQ(colour(2), QColor(Qt::black));
    // A missing file needs no digest, so item 3 is red straight away, while the changed item 2 is
    // still black and turns green later.
    EXPECT_EQ(colour(3), QColor(Qt::red));
    int repaints = 0;
    QObject::connect(m, &QAbstractItemModel::dataChanged, [&] { ++repaints; });
    // WaitForDone() waits for the background work. The event loop runs after it, so that
    // notifications posted meanwhile reach the list before the colours are read again.
    w.StanyPlikow()->WaitForDone();
    QApplication::processEvents();
    EXPECT_GE(repaints, 1);
    EXPECT_EQ(colour(1), QColor(Qt::black));
    EXPECT_EQ(colour(2), QColor(0, 0x80, 0));
    // The digest stored for item 4 is the same "0000" that makes item 2 green, yet an address
    // keeps the normal colour.
    EXPECT_EQ(colour(4), QColor(Qt::black));
}

TEST_F(RecordListsWindow, FilterPresetsMenu)
{
    orma::MessageScriptScope script;
    TFormSlownikDrzew& w = *m_window;
    Open120();
    const int lista = ListaRodzaj::Osoby;
    QMenu* menu = w.PrzyciskFiltruj(lista)->menu();
    ASSERT_NE(menu, nullptr);
    const QString plik = gFolderFiltrow + QStringLiteral("f_osoby.ini");

    // No preset file: "Dostosuj filtry..." and the separator only.
    QFile::remove(plik);
    // Sending the signal by hand has the menu filled without opening it on the screen.
    QMetaObject::invokeMethod(menu, "aboutToShow");
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_TRUE(menu->actions().at(1)->isSeparator());

    // A preset of women, written as the filter editor writes it.
    {
        // With false as its second argument the shared function writes the preset instead of
        // reading it. Each preset has its own section, F1 and F2, and the menu must list them in
        // that order after the two fixed entries.
        IniFile ini(plik);
        KVFiltr kobiety;
        kobiety.Name = QStringLiteral("Kobiety");
        kobiety.Men = false;
        kobiety.Nieznana = false;
        ReadWriteFiltrIni(kobiety, false, ini, QStringLiteral("F1"));
        KVFiltr wszyscy;
        wszyscy.Name = QStringLiteral("Wszyscy");
        ReadWriteFiltrIni(wszyscy, false, ini, QStringLiteral("F2"));
        ASSERT_TRUE(ini.UpdateFile());
    }
    w.PoleSzukaj(lista)->setText(QStringLiteral("Kow"));
    WaitForSearch(w.TimerWyszukaj());
    QMetaObject::invokeMethod(menu, "aboutToShow");
    ASSERT_EQ(menu->actions().size(), 4);
    EXPECT_EQ(menu->actions().at(2)->text(), QStringLiteral("Kobiety"));
    EXPECT_EQ(menu->actions().at(3)->text(), QStringLiteral("Wszyscy"));
    // The filter editor applies a preset; without it the entries are disabled.
    EXPECT_FALSE(menu->actions().at(0)->isEnabled());
    EXPECT_FALSE(menu->actions().at(2)->isEnabled());

    // A filter put in force clears the quick search and keeps the 40 women.
    KVFiltr kobiety;
    kobiety.Men = false;
    kobiety.Nieznana = false;
    kobiety.Valid = true;
    // The 1 stands for the persons list. Its box still holds "Kow" from above; if that text
    // stayed, 3 persons would be left and not 40.
    w.ZastosujFiltr(1, kobiety);
    EXPECT_TRUE(w.PoleSzukaj(lista)->text().isEmpty());
    EXPECT_TRUE(ProgramDatabase().FiltrOsob.Valid);
    EXPECT_EQ(w.EtykietaStatusu(lista)->text(), QStringLiteral("Wyszukano: 40 z 120"));
    EXPECT_EQ(w.PrzyciskFiltruj(lista)->palette().color(QPalette::ButtonText), QColor(0, 0x80, 0));
}

TEST_F(RecordListsWindow, UnknownGroupPhotoSizesAreReadFromThePictures)
{
    TFormSlownikDrzew& w = *m_window;
    KVBaza& b = ProgramDatabase();
    const QString obraz = m_root.filePath(QStringLiteral("grupa.png"));
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::white);
    ASSERT_TRUE(image.save(obraz));
    // A size of -1 means that it is not known yet. Photo 3 is given 10 although its file is 64
    // pixels wide, so reading it again would show.
    const struct
    {
        int id;
        QString plik;
        int szer;
    } zdjecia[] = {{1, obraz, -1}, {2, m_root.filePath(QStringLiteral("brak.png")), -1}, {3, obraz, 10}};
    for (const auto& z : zdjecia) {
        auto* zg = new ZG_Zdjecie;
        zg->ID = z.id;
        zg->Plik = z.plik;
        zg->Szerokosc = z.szer;
        zg->Wysokosc = z.szer;
        b.AddZdjecieGrupowe(zg);
    }
    // The flag is cleared after the records are added, so what it says further down comes from
    // filling in the sizes. That must not count as a change of the user's data.
    b.SetModified(false);
    w.UzupelnijRozmiaryZdjecGrupowych();
    EXPECT_EQ(b.FindZdjecieGrupowe(1)->Szerokosc, 64);
    EXPECT_EQ(b.FindZdjecieGrupowe(1)->Wysokosc, 48);
    EXPECT_EQ(b.FindZdjecieGrupowe(2)->Szerokosc, -1); // unreadable: stays unknown
    EXPECT_EQ(b.FindZdjecieGrupowe(3)->Szerokosc, 10); // known: not read again
    EXPECT_FALSE(b.IsModified());
    // A group photo whose picture is missing is red in its list.
    UstawieniaGlobalne::ShowMissingFilesInRed = true;
    w.OdswiezListeZdjecGrupowych(-1, true);
    const RecordListModel* m = w.ModelListy(ListaRodzaj::ZdjeciaGrupowe);
    EXPECT_EQ(m->data(m->index(m->RowOfId(2), 1), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(m->data(m->index(m->RowOfId(1), 1), Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    EXPECT_EQ(w.PageControl()->tabText(5), QStringLiteral("Zdjęcia grupowe [3]"));
}

TEST_F(RecordListsWindow, UnionsListSearchAndMarks)
{
    orma::MessageScriptScope script;
    TFormSlownikDrzew& w = *m_window;
    KVBaza& b = ProgramDatabase();
    Fill120(b);
    // Ten unions: husbands 1001.., wives 1000+60...
    for (int i = 0; i < 10; ++i) {
        // Ids go up by 3, so the wives are the women of Fill120() and each husband is the man
        // right after his wife: union 3000 joins 1001 with 1000, union 3009 joins 1028 with 1027.
        auto* z = new TRodzina;
        z->ID = 3000 + i;
        z->Maz = 1001 + 3 * i;
        z->Zona = 1000 + 3 * i;
        b.AddZwiazek(z);
    }
    // Opened as the user opens it: the couples' name texts come with the load.
    m_plik = m_root.filePath(QStringLiteral("zwiazki.kv"));
    ASSERT_TRUE(DataModule().ZapiszBaze(b, m_plik, false, false, false));
    b.Clear();
    ASSERT_TRUE(w.OtworzPlikDanych(m_plik, 0, true));
    w.PageControl()->setCurrentIndex(2);
    const int lista = ListaRodzaj::Zwiazki;
    EXPECT_EQ(w.PageControl()->tabText(2), QStringLiteral("Związki [10]"));
    EXPECT_EQ(w.EtykietaStatusu(lista)->text(), QStringLiteral("Liczba pozycji: 10"));
    // "Mąż / Żona": the words of the couple's names; the first two unions
    // join the Kowalski and Kowalczyk families (persons 0 to 6).
    w.PoleDane(lista)->setText(QStringLiteral("Kowal"));
    WaitForSearch(w.TimerWyszukaj());
    EXPECT_EQ(w.EtykietaStatusu(lista)->text(), QStringLiteral("Wyszukano: 3 z 10"));
    EXPECT_TRUE(IsRedBold(w.PrzyciskWyczysc(lista)));
    w.WyczyscFiltrZwiazkow();
    EXPECT_EQ(w.EtykietaStatusu(lista)->text(), QStringLiteral("Liczba pozycji: 10"));

    SelectRows(lista, {1});
    const int id = w.ModelListy(lista)->IdOfRow(1);
    // Tag 12 marks the union green and tag 104 then lists the green ones, which leaves this one of
    // ten.
    w.Usuoznaczenie1Click(12);
    EXPECT_EQ(b.FindZwiazek(id)->SelectColor, 0x008000);
    w.Usuoznaczenie1Click(104);
    EXPECT_EQ(w.ModelListy(lista)->Ids(), QList<int>{id});
    EXPECT_EQ(w.EtykietaStatusu(lista)->text(), QStringLiteral("Wyszukano: 1 z 10"));
}

// The column beside the persons list describes the list's rows, one for
// one, scrolls with the list, shows its selection and is empty with the list.
TEST_F(RecordListsWindow, FixedDescriptionColumnBesideThePersons)
{
    TFormSlownikDrzew& w = *m_window;
    Open120();
    const int lista = ListaRodzaj::Osoby;
    QTableView* list = w.ListaWgIndeksu(lista);
    QTableView* kolumna = w.StalaKolumnaOsob();
    ASSERT_NE(kolumna, nullptr);
    EXPECT_TRUE(kolumna->isVisible());
    const QAbstractItemModel* opisy = kolumna->model();
    ASSERT_EQ(opisy->rowCount(), 120);
    EXPECT_TRUE(opisy->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString().isEmpty());
    // The text expected beside a row: given name, a space, surname. It is built from the record of
    // that row's id, so a column shifted by one row against the list would show.
    auto opisOsoby = [](int id) {
        const TDaneOsoby* o = ProgramDatabase().FindOsoba(id);
        return o ? o->ImiePierwsze + QLatin1Char(' ') + o->Nazwisko : QString();
    };
    for (int row : {0, 1, 59, 119})
        EXPECT_EQ(opisy->index(row, 0).data().toString(), opisOsoby(w.ModelListy(lista)->IdOfRow(row))) << row;

    // Scrolled to the end, the column shows the same rows as the list.
    list->scrollToBottom();
    QApplication::processEvents();
    // A value above 0 proves that the list has scrolled at all; with both bars at the top the
    // comparisons below would hold by themselves.
    EXPECT_GT(list->verticalScrollBar()->value(), 0);
    EXPECT_EQ(kolumna->verticalScrollBar()->value(), list->verticalScrollBar()->value());
    // Equal scroll values do not prove equal row heights. So the row found near the top edge and
    // the position of the last row are compared as well.
    EXPECT_EQ(kolumna->rowAt(2), list->rowAt(2));
    EXPECT_EQ(kolumna->rowViewportPosition(119), list->rowViewportPosition(119));

    // The selection shows beside; a click on the column selects in the list.
    SelectRows(lista, {117});
    EXPECT_TRUE(kolumna->selectionModel()->isRowSelected(117, {}));
    // Sends the signal that a mouse press on the cell would send, so no coordinates are needed.
    Q_EMIT kolumna->pressed(opisy->index(118, 0));
    ASSERT_EQ(list->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(list->selectionModel()->selectedRows().first().row(), 118);
    EXPECT_FALSE(kolumna->selectionModel()->isRowSelected(117, {}));
    EXPECT_TRUE(kolumna->selectionModel()->isRowSelected(118, {}));

    // A search narrows it with the list; an empty database empties it.
    QComboBox* pole = w.PolaWyszukiwania(lista);
    pole->setCurrentIndex(pole->findData(2));
    w.PoleSzukaj(lista)->setText(QStringLiteral("Kow"));
    WaitForSearch(w.TimerWyszukaj());
    ASSERT_EQ(opisy->rowCount(), 7);
    EXPECT_TRUE(opisy->index(0, 0).data().toString().endsWith(QStringLiteral("Kowalski")) ||
                opisy->index(0, 0).data().toString().endsWith(QStringLiteral("Kowalczyk")));
    ProgramDatabase().Clear();
    w.OdswiezWszystkieListy();
    EXPECT_EQ(w.EtykietaStatusu(lista)->text(), QStringLiteral("Liczba pozycji: 0"));
    EXPECT_EQ(opisy->rowCount(), 0);
}

// After a search, F10 brings every row back and scrolls to the selected
// person far down: the column beside shows the same rows as the list.
TEST_F(RecordListsWindow, FixedColumnStaysInStepAfterASearchIsCleared)
{
    TFormSlownikDrzew& w = *m_window;
    Open120();
    const int lista = ListaRodzaj::Osoby;
    QTableView* list = w.ListaWgIndeksu(lista);
    QTableView* kolumna = w.StalaKolumnaOsob();
    QComboBox* pole = w.PolaWyszukiwania(lista);
    pole->setCurrentIndex(pole->findData(2));
    w.PoleSzukaj(lista)->setText(QStringLiteral("Zieli"));
    WaitForSearch(w.TimerWyszukaj());
    // These are the persons with i = 9, 14 and so on up to 119, so row 20 exists in the narrowed
    // list. Once the search is cleared, that person must be far enough down for the list to
    // scroll, or the comparison with the column beside would say little.
    ASSERT_EQ(list->model()->rowCount(), 23);
    SelectRows(lista, {20});
    const int id = w.ModelListy(lista)->IdOfRow(20);
    ASSERT_EQ(w.ZapamietaneId(lista), id);
    QApplication::processEvents();
    // The second round presses F10 with no search left to clear; list and column must still agree,
    // and the same person stays selected.
    for (int krok = 0; krok < 2; ++krok) {
        SCOPED_TRACE(krok == 0 ? "F10" : "F10 again");
        QKeyEvent f10(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
        ASSERT_TRUE(w.FormShortCut(&f10));
        QApplication::processEvents();
        ASSERT_EQ(list->model()->rowCount(), 120);
        const QModelIndexList rows = list->selectionModel()->selectedRows();
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(w.ModelListy(lista)->IdOfRow(rows.first().row()), id);
        EXPECT_GT(list->verticalScrollBar()->value(), 0);
        EXPECT_EQ(kolumna->verticalScrollBar()->value(), list->verticalScrollBar()->value());
        EXPECT_EQ(kolumna->rowAt(0), list->rowAt(0));
        EXPECT_EQ(kolumna->rowViewportPosition(rows.first().row()), list->rowViewportPosition(rows.first().row()));
    }
}

// Another file shows every record, and no search box keeps the text of a
// search made in the file before.
TEST_F(RecordListsWindow, OpeningAnotherFileEmptiesTheSearchBoxes)
{
    TFormSlownikDrzew& w = *m_window;
    Open120();
    const int lista = ListaRodzaj::Osoby;
    QComboBox* pole = w.PolaWyszukiwania(lista);
    pole->setCurrentIndex(pole->findData(2));
    w.PoleSzukaj(lista)->setText(QStringLiteral("Kow"));
    WaitForSearch(w.TimerWyszukaj());
    ASSERT_EQ(w.EtykietaStatusu(lista)->text(), QStringLiteral("Wyszukano: 7 z 120"));
    // These texts are set without waiting, so the typing delay may still be running when the file
    // is opened. The pending search has to be dropped, as the inactive timer shows, or it would
    // run on the newly loaded records.
    w.PoleDane(lista)->setText(QStringLiteral("Imię0"));
    w.PoleSzukaj(ListaRodzaj::Zwiazki)->setText(QStringLiteral("x"));
    ASSERT_TRUE(w.OtworzPlikDanych(m_plik, 0, true));
    EXPECT_TRUE(w.PoleSzukaj(lista)->text().isEmpty());
    EXPECT_TRUE(w.PoleDane(lista)->text().isEmpty());
    EXPECT_TRUE(w.PoleSzukaj(ListaRodzaj::Zwiazki)->text().isEmpty());
    EXPECT_FALSE(w.TimerWyszukaj()->isActive());
    EXPECT_EQ(w.EtykietaStatusu(lista)->text(), QStringLiteral("Liczba pozycji: 120"));
}

// Records that came in by an import name their places by text: the places
// tab counts them at once, not only once it is opened.
TEST_F(RecordListsWindow, PlacesAreCountedRightAfterAnImport)
{
    TFormSlownikDrzew& w = *m_window;
    Open120();
    EXPECT_EQ(w.PageControl()->tabText(10), QStringLiteral("Miejsca [0]"));
    KVBaza& b = ProgramDatabase();
    int i = 0;
    // Three persons but two place names, as "Kraków" comes twice: the places tab must say 2 and
    // the persons tab 123.
    for (const char* miejsce : {"Kraków", "Lwów", "Kraków"}) {
        auto* o = new TDaneOsoby;
        o->Id = b.NextId();
        o->Nazwisko = QStringLiteral("Przybysz%1").arg(++i);
        o->Miejsceur = QString::fromUtf8(miejsce);
        b.AddOsoba(o);
    }
    // The flag says that the place dictionary lags behind the records. PoImporcie() has to bring
    // the dictionary up to date and clear the flag.
    b.MiejscaNieaktualne = true;
    w.PoImporcie();
    EXPECT_EQ(w.PageControl()->tabText(10), QStringLiteral("Miejsca [2]"));
    EXPECT_EQ(w.PageControl()->tabText(1), QStringLiteral("Osoby [123]"));
    EXPECT_FALSE(b.MiejscaNieaktualne);
}

TEST_F(RecordListsWindow, SortBySurnameAndGivenNameAndRefreshWithSorting)
{
    TFormSlownikDrzew& w = *m_window;
    Open120();
    const int lista = ListaRodzaj::Osoby;
    KVBaza& b = ProgramDatabase();
    RecordListModel* m = w.ModelListy(lista);
    const int nazwisko = ColumnOfField(lista, 2);
    const int imie = ColumnOfField(lista, 4);
    ASSERT_GT(nazwisko, 0);
    ASSERT_GT(imie, 0);

    // The popup entry: surname then given name ascending, even after the
    // given name was the descending second key; the chosen person stays.
    b.SortSettingsOsoby.Set(2, 0, 4, 1, -1, 0);
    b.SortOsoby();
    w.ResetujListeOsob(-1);
    SelectRows(lista, {50});
    const int wybrana = m->IdOfRow(50);
    std::unique_ptr<QMenu> popup(w.PopupListy(lista));
    QAction* sortuj = popup->findChild<QAction*>(QStringLiteral("Sortujwg1"));
    ASSERT_NE(sortuj, nullptr);
    EXPECT_EQ(sortuj->text(), QStringLiteral("Sortuj wg.  [Nazwisko] + [Imię]"));
    EXPECT_TRUE(sortuj->isEnabled());
    sortuj->trigger();
    // Kowalczyk (1004 to 1006) comes before Kowalski (1000 to 1003), and within a surname the
    // given names rise with the id.
    EXPECT_EQ(m->Ids().mid(0, 7), (QList<int>{1004, 1005, 1006, 1000, 1001, 1002, 1003}));
    EXPECT_EQ(m->headerData(nazwisko, Qt::Horizontal, SortImageRole).toInt(), 14);
    EXPECT_EQ(m->headerData(imie, Qt::Horizontal, SortImageRole).toInt(), 14);
    EXPECT_EQ(w.ZapamietaneId(lista), wybrana);
    ASSERT_EQ(w.ListaWgIndeksu(lista)->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(m->IdOfRow(w.ListaWgIndeksu(lista)->selectionModel()->selectedRows().first().row()), wybrana);
    // Only the persons list has it.
    std::unique_ptr<QMenu> inny(w.PopupListy(ListaRodzaj::Zwiazki));
    EXPECT_EQ(inny->findChild<QAction*>(QStringLiteral("Sortujwg1")), nullptr);

    // "Odśwież i uwzględnij sortowanie" (F6): an order set without sorting
    // comes into force; the quick search and the chosen person stay.
    QAction* f6 = w.Akcja(QStringLiteral("Odśwież i uwzględnij sortowanie"));
    ASSERT_NE(f6, nullptr);
    EXPECT_EQ(f6->shortcut(), QKeySequence(Qt::Key_F6));
    QComboBox* pole = w.PolaWyszukiwania(lista);
    pole->setCurrentIndex(pole->findData(2));
    w.PoleSzukaj(lista)->setText(QStringLiteral("Kow"));
    WaitForSearch(w.TimerWyszukaj());
    SelectRows(lista, {2});
    const int kowalczyk = m->IdOfRow(2);
    ASSERT_EQ(kowalczyk, 1006);
    b.SortSettingsOsoby.Set(4, 1, -1, 0, -1, 0);
    EXPECT_EQ(m->IdOfRow(0), 1004); // not sorted yet
    f6->trigger();
    // Given names in descending order run from Imię006 down to Imię000, so the seven ids count
    // down. The chosen person 1006 moves from row 2 to row 0 and stays chosen.
    EXPECT_EQ(m->Ids(), (QList<int>{1006, 1005, 1004, 1003, 1002, 1001, 1000}));
    EXPECT_EQ(w.EtykietaStatusu(lista)->text(), QStringLiteral("Wyszukano: 7 z 120"));
    EXPECT_EQ(m->headerData(imie, Qt::Horizontal, SortImageRole).toInt(), 15);
    EXPECT_EQ(m->headerData(nazwisko, Qt::Horizontal, SortImageRole).toInt(), -1);
    EXPECT_EQ(w.ZapamietaneId(lista), kowalczyk);
    EXPECT_EQ(w.ListaWgIndeksu(lista)->selectionModel()->selectedRows().first().row(), 0);
    EXPECT_EQ(w.Akcja(QStringLiteral("Odswież"))->shortcut(), QKeySequence(Qt::Key_F5));
}

// "Wybrane osoby" hands the detailed report the selected persons in list
// order and its own caption; "Wszystkie osoby" the whole scope; nothing
// opens while no person is selected.
TEST(RecordListsLaunchers, DetailedReportOfSelectedAndAllPersons)
{
    // The arguments of one call of the report launcher, kept for comparison after the clicks.
    struct Call
    {
        int profil, zakres;
        QList<int> ids;
        QString tytul;
    };
    // Declared outside the block in which the window lives, so the list that the launcher refers
    // to outlasts the window.
    QList<Call> calls;
    MainWindowServices uslugi;
    uslugi.detailedReport = [&](QWidget*, int profil, int zakres, const QList<int>& ids, const QString& tytul) {
        calls.append({profil, zakres, ids, tytul});
    };
    {
        QTemporaryDir root;
        ProgramDatabase().Clear();
        ForgetStoredListOrders();
        ShellStartOptions o;
        o.programPath = root.filePath(QStringLiteral("prog/bin/ormadesk"));
        QDir().mkpath(QFileInfo(o.programPath).absolutePath());
        o.editionName = QStringLiteral("ORMADESK");
        TFormSlownikDrzew w(std::move(uslugi), nullptr, o);
        w.SetTerminate([] {});
        Fill120(ProgramDatabase());
        const QString plik = root.filePath(QStringLiteral("rodzina.kv"));
        ASSERT_TRUE(DataModule().ZapiszBaze(ProgramDatabase(), plik, false, false, false));
        ProgramDatabase().Clear();
        ASSERT_TRUE(w.OtworzPlikDanych(plik, 0, true));
        auto* wybrane = w.findChild<QPushButton*>(QStringLiteral("SpeedButtonRapWybOsoba"));
        auto* wszystkie = w.findChild<QPushButton*>(QStringLiteral("SpeedButtonRapWszyOsoby"));
        ASSERT_TRUE(wybrane && wszystkie);
        ASSERT_TRUE(w.findChild<QPushButton*>(QStringLiteral("SpeedButtonWybranyZwiazek")));
        EXPECT_TRUE(wybrane->isEnabled());
        QTableView* v = w.ListaWgIndeksu(ListaRodzaj::Osoby);
        // With the selection cleared, a click must not reach the launcher, whether a disabled
        // button or a check in its handler stops it.
        v->selectionModel()->clearSelection();
        wybrane->click();
        EXPECT_TRUE(calls.isEmpty());
        // Picked bottom-up, handed over top-down.
        for (int r : {5, 2, 9})
            v->selectionModel()->select(v->model()->index(r, 1),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        const RecordListModel* m = w.ModelListy(ListaRodzaj::Osoby);
        wybrane->click();
        wszystkie->click();
        ASSERT_EQ(calls.size(), 2);
        EXPECT_EQ(calls[0].profil, 1);
        // The scope is 0 when the ids say which persons are meant and -1 when the report covers
        // everyone.
        EXPECT_EQ(calls[0].zakres, 0);
        EXPECT_EQ(calls[0].ids, (QList<int>{m->IdOfRow(2), m->IdOfRow(5), m->IdOfRow(9)}));
        EXPECT_EQ(calls[0].tytul, QStringLiteral("Wybrane osoby"));
        EXPECT_EQ(calls[1].zakres, -1);
        EXPECT_EQ(calls[1].tytul, QStringLiteral("Wszystkie osoby"));
        ProgramDatabase().Clear();
        gDataFilePath.clear();
    }
}

// Place names written since the dictionary was built (an import, an
// editor) show up on the places tab when it is looked at.
TEST_F(RecordListsWindow, PlacesTabBringsTheDictionaryUpToDate)
{
    TFormSlownikDrzew& w = *m_window;
    Open120();
    KVBaza& b = ProgramDatabase();
    // The dictionary is empty at first, so the one place found later can come from the person
    // changed below and from nowhere else.
    ASSERT_EQ(b.Miejsca.Count(), 0);
    b.Osoby.At(0)->Miejsceur = QStringLiteral("Gdańsk");
    b.MiejscaNieaktualne = true;
    QTabWidget* tabs = w.PageControl();
    // The tab is found by the object name of its page, because the caption changes with the count.
    // Making it the current one is the step that has to bring the dictionary up to date.
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->widget(i)->objectName() == QLatin1String("TabSheetMiejsca"))
            tabs->setCurrentIndex(i);
    ASSERT_EQ(w.IndeksAktywnejListy(), ListaRodzaj::Miejsca);
    EXPECT_FALSE(b.MiejscaNieaktualne);
    ASSERT_EQ(w.ModelListy(ListaRodzaj::Miejsca)->rowCount(), 1);
    EXPECT_EQ(b.Miejsca.At(0)->Nazwa, QStringLiteral("Gdańsk"));
    EXPECT_EQ(b.Miejsca.At(0)->GetReferenceCount(-1), 1);
}

TEST_F(RecordListsWindow, TabCountsFollowEveryAddAndDelete)
{
    orma::MessageScriptScope script;
    TFormSlownikDrzew& w = *m_window;
    // Gets the deferred start out of the way before records are added, as Open120() does; opening
    // the last file in the middle of the test would replace them.
    w.FormActivate();
    w.TimerActivate()->stop();
    KVBaza& b = ProgramDatabase();
    // A person with eight pictures, and one record of every other counted kind.
    auto* osoba = new TDaneOsoby;
    osoba->Id = 1000;
    osoba->Nazwisko = QStringLiteral("Nowak");
    b.AddOsoba(osoba);
    // Each picture is entered in two places: as a record of the database and as an id in the
    // person's list. The last case below relies on it when it deletes the person together with its
    // pictures.
    for (int i = 0; i < 8; ++i) {
        auto* z = new TZdjecie;
        z->ID = 2000 + i;
        z->Plik = QStringLiteral("/m/%1.jpg").arg(i);
        b.AddZdjecie(z);
        osoba->Zdjecia << z->ID;
    }
    auto* zwiazek = new TRodzina;
    zwiazek->ID = 3000;
    b.AddZwiazek(zwiazek);
    auto* zg = new ZG_Zdjecie;
    zg->ID = 3001;
    b.AddZdjecieGrupowe(zg);
    auto* karta = new TKartaGrobu;
    karta->ID = 3002;
    b.AddKartaGrobu(karta);
    auto* miejsce = new TMiejsce;
    miejsce->ID = 3003;
    miejsce->Nazwa = QStringLiteral("Kraków");
    b.Miejsca.Append(miejsce);
    auto* zrodlo = new TZrodlo;
    zrodlo->ID = 3004;
    b.AddZrodlo(zrodlo);
    auto* odwolanie = new TZrodloOdwolanie;
    odwolanie->ID = 3005;
    odwolanie->IdZrodla = zrodlo->ID;
    odwolanie->IdObiektu = osoba->Id;
    b.AddOdwolanie(odwolanie);
    auto* widok = new TWidok;
    widok->ID = 3006;
    b.Widoki.Append(widok);
    b.ID = 5000;
    w.OdswiezWszystkieListy();
    QApplication::processEvents();

    // Finds a tab by the object name of its page, so the cases below do not depend on the order of
    // the tabs.
    const auto podpis = [&w](const char* zakladka) {
        QWidget* page = w.PageControl()->findChild<QWidget*>(QString::fromLatin1(zakladka));
        return w.PageControl()->tabText(w.PageControl()->indexOf(page));
    };
    // The change notification is answered once the event loop runs again.
    const auto poZmianie = [] {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    };
    ASSERT_EQ(podpis("TabSheetZdjecia"), QStringLiteral("Multimedia [8]"));
    // The multimedia list keeps its selection through the refresh that follows.
    w.PageControl()->setCurrentWidget(w.PageControl()->findChild<QWidget*>(QStringLiteral("TabSheetZdjecia")));
    const int lista = ListaRodzaj::Zdjecia;
    SelectRows(lista, {3});
    const int wybrany = w.ZapamietaneId(lista);
    // A real id is required here; with -1 on both sides the comparison after the refresh would
    // hold without proving anything.
    ASSERT_NE(wybrany, -1);

    // Two pictures added to the person, as the person editor's multimedia
    // window adds them: no command refreshes the main window's list.
    int odswiezenia = 0;
    // Counts the refreshes of the multimedia list. One refresh for two added pictures shows that
    // changes are gathered until the event loop runs.
    QObject::connect(w.ModelListy(lista), &QAbstractItemModel::modelReset, [&] { ++odswiezenia; });
    for (int i = 0; i < 2; ++i) {
        auto* z = new TZdjecie;
        z->ID = b.NextId();
        z->Plik = QStringLiteral("/m/nowe%1.jpg").arg(i);
        b.AddZdjecie(z);
        osoba->Zdjecia << z->ID;
    }
    poZmianie();
    EXPECT_EQ(podpis("TabSheetZdjecia"), QStringLiteral("Multimedia [10]"));
    EXPECT_EQ(w.EtykietaStatusu(lista)->text(), QStringLiteral("Liczba pozycji: 10"));
    EXPECT_EQ(w.ModelListy(lista)->rowCount(), 10);
    EXPECT_EQ(odswiezenia, 1); // two adds, one refresh
    EXPECT_EQ(w.ZapamietaneId(lista), wybrany);
    // Nothing changed in number: no refresh.
    b.MarkModified();
    poZmianie();
    EXPECT_EQ(odswiezenia, 1);

    // Pictures taken off their owner's list in the attachments window stay in
    // the database until the owner takes the list.
    int& zdjete = m_zdjete;
    // One change, the tab on which it shows and the caption expected there. The function is run
    // when its turn comes in the loop, not when the table is built.
    struct Case
    {
        const char* name;
        std::function<void()> change;
        const char* tab;
        QString caption;
    };
    // The cases build on one another and must stay in this order: ten pictures are there at the
    // start, and each case counts on what the ones before it left. The last one deletes person
    // 1000 and the eight pictures still in its list, which brings the count to 0.
    const Case cases[] = {
        {"a picture deleted", [&] { b.DeleteZdjecie(b.FindZdjecie(2001)); }, "TabSheetZdjecia",
         QStringLiteral("Multimedia [9]")},
        {"a picture taken off its owner's list",
         [&] {
             zdjete = 1;
             // The record stays in the database and just the number to leave out rises, so the
             // window has to be asked for new captions: 9 records less 1 give 8.
             KVBaza::CaptionRefresh(b);
         },
         "TabSheetZdjecia", QStringLiteral("Multimedia [8]")},
        {"the picture deleted as the owner takes its list",
         [&] {
             // Both numbers change together: 9 records less one taken off were 8, and 8 records
             // with none taken off are 8 again, so the caption stays.
             zdjete = 0;
             b.DeleteZdjecie(b.FindZdjecie(2002));
         },
         "TabSheetZdjecia", QStringLiteral("Multimedia [8]")},
        {"a person added",
         [&] {
             auto* o = new TDaneOsoby;
             o->Id = b.NextId();
             b.AddOsobaSorted(o);
         },
         "TabSheetOsoby", QStringLiteral("Osoby [2]")},
        {"a union added",
         [&] {
             auto* z = new TRodzina;
             z->ID = b.NextId();
             b.AddZwiazek(z);
         },
         "TabSheetrodziny", QStringLiteral("Związki [2]")},
        {"a group photo added",
         [&] {
             auto* z = new ZG_Zdjecie;
             z->ID = b.NextId();
             b.AddZdjecieGrupowe(z);
         },
         "TabSheetZG", QStringLiteral("Zdjęcia grupowe [2]")},
        {"a grave card deleted", [&] { b.DeleteKartaGrobu(b.FindKartaGrobu(3002)); }, "TabSheetKartyGrobow",
         QStringLiteral("Karty grobów [0]")},
        {"a citation added",
         [&] {
             // The tab shows two counts, and the new citation moves the second one: still 1
             // source, now 2 citations.
             auto* o = new TZrodloOdwolanie;
             o->ID = b.NextId();
             o->IdZrodla = 3004;
             o->IdObiektu = 1000;
             b.AddOdwolanie(o);
         },
         "TabSheetZrodla", GetTekst(286) + QStringLiteral(" [1] | ") + GetTekst(1220) + QStringLiteral(" [2]")},
        {"a tree view deleted", [&] { b.DeleteWidok(b.FindWidok(3006)); }, "TabSheetWidoki",
         QStringLiteral("Drzewa [0]")},
        {"a place registered by an editor's save",
         [&] {
             b.RegisterMiejsce(nullptr, QStringLiteral("Lwów"), 1, 1000, -1);
             b.MarkModified();
         },
         "TabSheetMiejsca", QStringLiteral("Miejsca [2]")},
        {"a monograph registered", [&] { AddMonografia(b, 1000, 1, 0); }, "TabSheetMonografie",
         QStringLiteral("Monografie [1]")},
        {"a person deleted with its pictures",
         [&] {
             b.DeleteOsobaZwiazki(1000);
             b.DeleteOsoba(b.FindOsoba(1000));
         },
         "TabSheetZdjecia", QStringLiteral("Multimedia [0]")},
    };
    for (const Case& c : cases) {
        // Change first, then the event loop, then the caption: the window answers a change when
        // events are processed, not inside the call that made it.
        c.change();
        poZmianie();
        EXPECT_EQ(podpis(c.tab), c.caption) << c.name;
    }
    // One person was added by a case and person 1000 was deleted by the last one, so one is left.
    EXPECT_EQ(podpis("TabSheetOsoby"), QStringLiteral("Osoby [1]"));
    EXPECT_TRUE(orma::MessageScript::failures().isEmpty());
}

TEST_F(RecordListsWindow, BothCategoryMenusListTheSameCategories)
{
    orma::MessageScriptScope script;
    TFormSlownikDrzew& w = *m_window;
    // A program-wide option; the value found here is put back at the end of the test.
    const bool dolacz = UstawieniaGlobalne::DolaczKategorie;
    KVBaza& b = ProgramDatabase();
    // Two spellings of one word, a repeated entry and an empty one. What counts is "Wesele" and
    // "Ameryka", and the category of the group photo below makes three.
    const char* const kategorie[] = {"Wesele", "wesele", "Ameryka", "", "Wesele"};
    for (int i = 0; i < 5; ++i) {
        auto* z = new TZdjecie;
        z->ID = 100 + i;
        z->Plik = QStringLiteral("/m/%1.jpg").arg(i);
        z->Kategoria = QString::fromUtf8(kategorie[i]);
        b.AddZdjecie(z);
    }
    auto* zg = new ZG_Zdjecie;
    zg->ID = 200;
    zg->Kategoria = QStringLiteral("Zjazd & spotkanie");
    b.AddZdjecieGrupowe(zg);
    w.OdswiezWszystkieListy();
    w.PageControl()->setCurrentWidget(w.PageControl()->findChild<QWidget*>(QStringLiteral("TabSheetZdjecia")));
    const int lista = ListaRodzaj::Zdjecia;
    SelectRows(lista, {0});

    // The categories each submenu offers, by what its items stand for.
    const auto wpisy = [](QMenu* m) {
        QStringList out;
        for (QAction* a : m->actions())
            out << a->property("kategoria").toString();
        return out;
    };
    QMenu* filtr = w.PrzyciskFiltraZdjec()->menu();
    QMenu* nalezace = filtr->findChild<QMenu*>(QStringLiteral("Kategorie"));
    ASSERT_NE(nalezace, nullptr);
    // Builds the popup anew for each call, so it follows the option as it is set at that moment.
    // The submenu belongs to the popup, so its entries are read before the popup is deleted. A
    // missing submenu gives an empty list, which fails the comparisons.
    const auto dodajDo = [&] {
        auto* popup = new QMenu(&w);
        w.UzupelnijPopupListy(popup, lista);
        QMenu* m = popup->findChild<QMenu*>(QStringLiteral("Dodaj do kategorii"));
        const QStringList out = m ? wpisy(m) : QStringList();
        delete popup;
        return out;
    };

    for (const bool stock : {false, true}) {
        UstawieniaGlobalne::DolaczKategorie = stock;
        Q_EMIT filtr->aboutToShow();
        const QStringList doDodania = dodajDo();
        // The categories in use, the group photo's too, each once whatever
        // its letter case; with the option the seven stock ones as well.
        EXPECT_EQ(doDodania, ListaKategorii(b)) << stock;
        EXPECT_EQ(doDodania.size(), stock ? 10 : 3) << stock;
        EXPECT_EQ(doDodania.filter(QStringLiteral("wesele"), Qt::CaseInsensitive),
                  QStringList{QStringLiteral("Wesele")});
        EXPECT_TRUE(doDodania.contains(QStringLiteral("Ameryka")));
        EXPECT_TRUE(doDodania.contains(QStringLiteral("Zjazd & spotkanie")));
        EXPECT_EQ(doDodania.contains(UpperFirstLetter(GetTekst(401))), stock);
        // The filter lists the same, after an empty first entry.
        EXPECT_EQ(wpisy(nalezace), QStringList{QString()} + doDodania) << stock;
        // "&" is shown, not taken as an accelerator.
        for (QAction* a : nalezace->actions())
            if (a->property("kategoria").toString() == QStringLiteral("Zjazd & spotkanie")) {
                EXPECT_EQ(a->text(), QStringLiteral("Zjazd && spotkanie"));
            }
    }

    // Choosing a category filters by it; at the next opening it and the submenu are checked.
    EXPECT_FALSE(nalezace->menuAction()->isChecked());
    // Looked up after the last filling of the menu and triggered at once, before the next
    // aboutToShow has a chance to replace the items.
    QAction* wesele = nullptr;
    for (QAction* a : nalezace->actions())
        if (a->property("kategoria").toString() == QStringLiteral("Wesele"))
            wesele = a;
    ASSERT_NE(wesele, nullptr);
    wesele->trigger();
    // Letter case does not matter to the filter: "Wesele" twice and "wesele" once make 3.
    EXPECT_EQ(w.EtykietaStatusu(lista)->text(), QStringLiteral("Wyszukano: 3 z 5"));
    // The check marks are brought up to date when the menu is about to show, so the signal comes
    // before they are read.
    Q_EMIT filtr->aboutToShow();
    EXPECT_TRUE(nalezace->menuAction()->isChecked());
    QStringList zaznaczone;
    for (QAction* a : nalezace->actions())
        if (a->isChecked())
            zaznaczone << a->property("kategoria").toString();
    EXPECT_EQ(zaznaczone, QStringList{QStringLiteral("Wesele")});
    // The empty entry keeps the items without a category.
    nalezace->actions().first()->trigger();
    // Picture 103 is the one item with an empty category.
    EXPECT_EQ(w.EtykietaStatusu(lista)->text(), QStringLiteral("Wyszukano: 1 z 5"));
    // Another filter entry: the submenu is no longer checked.
    filtr->actions().first()->trigger(); // "Wszystko"
    Q_EMIT filtr->aboutToShow();
    EXPECT_FALSE(nalezace->menuAction()->isChecked());
    EXPECT_EQ(w.EtykietaStatusu(lista)->text(), QStringLiteral("Liczba pozycji: 5"));
    UstawieniaGlobalne::DolaczKategorie = dolacz;
}
