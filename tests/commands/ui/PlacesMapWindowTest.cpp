// The places map and the launchers on the main window: the "Mapa" button
// shows the page in the places tab, its links go through the tab's link
// decision, and a blank sheet goes to the shell's opener.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QTableView>
#include <QTemporaryDir>

#include "../../editors/ui/EditorMainWindow.h"
#include "commands/ui/MainWindowCommands.h"
#include "datafile/KV_ColumnsSettings.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TMiejsce.h"
#include "shell/PreviewPages.h"
#include "program/ProgramFolders.h"
#include "shell/ui/PreviewBrowser.h"
#include "shell/ui/TFormSlownikDrzew.h"

namespace {

// Runs the main window with one recorder for addresses handed to the shell and one for the ids of
// edited places. The database starts empty, so a test adds the records it needs.
class PlacesMapWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        KVBaza& b = ProgramDatabase();
        b.Clear();
        b.SetModified(false);
        MainWindowServices uslugiPolecen;
        UslugiPolecenOknaGlownego(uslugiPolecen);
        // Set after UslugiPolecenOknaGlownego, so these two recorders stand whatever it filled in,
        // and before the services are moved into the window.
        uslugiPolecen.openExternal = [this](const QUrl& u) { m_otwarte << u; };
        uslugiPolecen.placeEditor = [this](int id) { m_edytowane << id; };
        m_window = MainWindowForEditors(m_root, std::move(uslugiPolecen));
        InstallMainWindowCommands(*m_window);
    }
    void TearDown() override
    {
        m_window.reset();
        ProgramDatabase().Clear();
    }

    orma::MessageScriptScope m_script;
    QTemporaryDir m_root;
    std::unique_ptr<TFormSlownikDrzew> m_window;
    QList<QUrl> m_otwarte;
    QList<int> m_edytowane;
};

} // namespace

TEST_F(PlacesMapWindow, EnglishDocUnionSheetGoesToTheShellsOpener)
{
    // The sheets lie beside the program; only a file that is there is handed on.
    const QString arkusz = Foldery().ProgramFolder + QStringLiteral("korvex/korvex_2_en.doc");
    // A sheet that was already there must survive the test, so only one made here is removed.
    const bool byl = QFileInfo::exists(arkusz);
    if (!byl) {
        QDir().mkpath(QFileInfo(arkusz).absolutePath());
        // An empty file is enough, as only its presence matters; it is closed at the end of this
        // block, before the command runs.
        QFile f(arkusz);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The guard also runs when an ASSERT leaves the test early.
    const auto sprzatanie = qScopeGuard([&] {
        if (!byl)
            QFile::remove(arkusz);
    });
    const QString kod = gTeksty->KodJezyka;
    // The language is changed after the window is made: the item is still found by its Polish
    // name, while the command picks the _en sheet when it is triggered.
    gTeksty->KodJezyka = QStringLiteral("EN");
    QAction* a = m_window->Akcja(QStringLiteral("(DOC)  Karta związku"));
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->isEnabled());
    a->trigger();
    gTeksty->KodJezyka = kod;
    ASSERT_EQ(m_otwarte.size(), 1);
    EXPECT_EQ(m_otwarte[0].toLocalFile(), Foldery().ProgramFolder + QStringLiteral("korvex/korvex_2_en.doc"));
}

TEST_F(PlacesMapWindow, MapButtonShowsThePageAndItsLinksReachTheTab)
{
    auto* m = new TMiejsce;
    m->ID = 5;
    m->Nazwa = QStringLiteral("Kraków");
    m->Szerokosc = QStringLiteral("50.06");
    m->Dlugosc = QStringLiteral("19.94");
    ProgramDatabase().Miejsca.Append(m);
    // The place was appended straight to the database, so the list has to be told.
    m_window->OdswiezListeMiejsc(-1, true);

    QAbstractButton* mapa = m_window->Przycisk(QStringLiteral("SpeedButtonMiejscaMapa"));
    ASSERT_TRUE(mapa);
    EXPECT_TRUE(mapa->isEnabled());
    EXPECT_TRUE(m_window->Przycisk(QStringLiteral("ZapiszDoPlikuMape"))->isEnabled());
    // The page takes the list's share of the tab, and gives it back.
    QWidget* lista0 = m_window->ListaWgIndeksu(ListaRodzaj::Miejsca);
    QWidget* panel = m_window->findChild<QWidget*>(QStringLiteral("PanelMiejscaMapa"));
    ASSERT_TRUE(panel);
    m_window->resize(1200, 800);
    m_window->show();
    // Heights are compared below, and a page that is not current may not be laid out yet, so the
    // places tab is brought to the front and the events are processed before measuring.
    for (int i = 0; i < m_window->PageControl()->count(); ++i)
        if (m_window->PageControl()->widget(i)->objectName() == QLatin1String("TabSheetMiejsca"))
            m_window->PageControl()->setCurrentIndex(i);
    QApplication::processEvents();
    const int wysokoscListy = lista0->height();
    // Keeps the height checks meaningful: they allow 40 pixels, so a list 400 high asks for at
    // least 360, while one of 40 or less would accept any height.
    ASSERT_GT(wysokoscListy, 50);
    mapa->click();
    QApplication::processEvents();
    EXPECT_TRUE(m_window->MapaWlaczona());
    EXPECT_GE(panel->height(), wysokoscListy - 40);
    PreviewBrowser* p = m_window->PrzegladarkaMapy();
    ASSERT_TRUE(p);
    const QString plik = orma::preview::FolderTemp() + QStringLiteral("mapa.html");
    // last() on the next line needs a list that is not empty.
    ASSERT_FALSE(p->Loaded().isEmpty());
    EXPECT_EQ(p->Loaded().last(), QUrl::fromLocalFile(plik));
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The name, Szerokosc and Dlugosc go into the script call in this order, as the strings given
    // above.
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(QStringLiteral("new adressInfo('Kraków','50.06','19.94',")));

    // "em" + id opens the place editor; "#" + id shows the place's uses; an
    // outside page does not load in the panel.
    const int zaladowane = static_cast<int>(p->Loaded().size());
    p->Navigate(QUrl::fromLocalFile(orma::preview::FolderTemp() + QStringLiteral("em5")));
    EXPECT_EQ(m_edytowane, QList<int>{5});
    // The map page's own address with #5 added, 5 being the ID of Kraków.
    QUrl kotwica = QUrl::fromLocalFile(plik);
    kotwica.setFragment(QStringLiteral("5"));
    p->Navigate(kotwica);
    EXPECT_EQ(m_window->NazwaMiejsca()->text(), QStringLiteral("Kraków"));
    p->Navigate(QUrl::fromLocalFile(QStringLiteral("/tmp/other.html")));
    EXPECT_EQ(p->Loaded().size(), zaladowane);

    // "Lista" brings the list back.
    QAbstractButton* lista = m_window->Przycisk(QStringLiteral("SBLVMiejscaLista"));
    ASSERT_TRUE(lista);
    lista->click();
    QApplication::processEvents();
    EXPECT_FALSE(m_window->MapaWlaczona());
    EXPECT_GE(lista0->height(), wysokoscListy - 40);
}

TEST_F(PlacesMapWindow, TheTreeKindsMenuEndsWithTheRecount)
{
    auto* o = new TDaneOsoby;
    o->Id = 11;
    o->Nazwisko = QStringLiteral("Nowak");
    ProgramDatabase().AddOsoba(o);
    // Person 11 must be in the database before the tree is made, and the menu is asked for only
    // after that.
    m_window->UtworzDrzewoOsoby(QPoint(0, 0), 11);
    QMenu* menu = m_window->MenuRodzajowDrzewa();
    ASSERT_NE(menu, nullptr);
    // Also guards the calls to last() below, which need at least one action.
    ASSERT_FALSE(menu->actions().isEmpty());
    EXPECT_EQ(menu->actions().last()->objectName(),
              QStringLiteral("Wylicz liczbę przodków i potomków dla wszystkich osób"));
    EXPECT_TRUE(menu->actions().last()->isEnabled());
    // No popup should stay open when TearDown destroys the window.
    menu->hide();
}
