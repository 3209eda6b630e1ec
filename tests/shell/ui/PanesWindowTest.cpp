/*
 * Drives the main window over the program-wide database and checks what its panes, buttons and
 * previews show for the current selection. The fixture builds the window and fills a small family;
 * the tests add or change records directly, refresh the lists and select rows. The selection moves
 * everything on: it sets button states, detail panels and the page that the preview browser
 * records as loaded. Database, settings and page producer are shared by the process, so SetUp and
 * TearDown reset the ones used here. The last test needs no main window and builds preview
 * browsers by itself.
 */
#include "FamilyBuilder.h"
#include "StoredListOrders.h"
#include "TestSupport.h"
#include "datafile/KV_ColumnsSettings.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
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
#include "shell/PreviewPages.h"
#include "program/ProgramFolders.h"
#include "shell/RecordLists.h"
#include "shell/ui/PreviewBrowser.h"
#include "shell/ui/TFormSlownikDrzew.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QSplitter>
#include <QDir>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QStandardItemModel>
#include <QSvgGenerator>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

using namespace orma::lists;
using orma::test::Osoba;
using orma::test::Zwiazek;

namespace {

// Fixture with a shown window over a known family. Tests name records by the ids set in SetUp:
// persons 11 to 14 and 17, unions 20, 21, 22 and 30. The lists are not refreshed here, so a test
// calls OdswiezWszystkieListy() before it selects anything.
class PanesWindow : public ::testing::Test
{
protected:
    // Order matters: database, stored settings and list orders are emptied before the window is
    // built, so that it starts without leftovers of an earlier test. The family is added once the
    // window is up, which is why the tests refresh the lists first.
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        ProgramDatabase().Clear();
        ProgramDatabase().FiltrOsob.Valid = false;
        ProgramDatabase().SetModified(false);
        gDataFilePath.clear();
        QDir(AppDataFolder() + QStringLiteral("korvex")).removeRecursively();
        ForgetStoredListOrders();
        // A width of 10 counts as a closed pane, so the preview starts closed.
        UstawieniaGlobalne::PodgladSzczegolowOsobyWidth = 10;
        UstawieniaGlobalne::PodgladToPrint = false;
        // The report launchers follow the selection once the report engine is there.
        MainWindowServices uslugi;
        uslugi.detailedReport = [](QWidget*, int, int, const QList<int>&, const QString&) {};
        // Web addresses go to the test's recorder where it set one.
        uslugi.openExternal = [this](const QUrl& u) {
            if (m_zewnetrzny)
                m_zewnetrzny(u);
        };
        ShellStartOptions o;
        o.programPath = m_root.filePath(QStringLiteral("prog/bin/ormadesk"));
        QDir().mkpath(QFileInfo(o.programPath).absolutePath());
        o.editionName = QStringLiteral("ORMADESK");
        o.useArguments = true;
        m_window = std::make_unique<TFormSlownikDrzew>(std::move(uslugi), nullptr, o);
        m_window->SetTerminate([] {});
        m_window->resize(1400, 900);
        m_window->show();
        QApplication::processEvents();

        // Persons 11 (three unions), 12, 13, 14, their son 17; union 30 has no wife.
        KVBaza& b = ProgramDatabase();
        Osoba(b, 11, "Kowalski", "Adam", 1);
        Osoba(b, 12, "Nowak", "Ewa", 0);
        Osoba(b, 13, "Zielińska", "Anna", 0);
        Osoba(b, 14, "Wójcik", "Maria", 0);
        Osoba(b, 17, "Kowalski", "Piotr", 1);
        // Union 20 gets the child 17, which makes 17 the one person here with parents; the parents
        // button is tested on him.
        TRodzina* r = Zwiazek(b, 20, 11, 12);
        auto* d = new TDziecko;
        d->IdOsoby = 17;
        r->Dzieci.emplace_back(d);
        Zwiazek(b, 21, 11, 13);
        Zwiazek(b, 22, 11, 14);
        Zwiazek(b, 30, 17, -1);
        b.ID = 1000;
    }

    // The window goes first because it shows records of the shared database, which is cleared
    // after it. Program state and page producer outlive a test as well; resetting them here also
    // covers a test that stopped early at a failed ASSERT.
    void TearDown() override
    {
        m_window.reset();
        ForgetStoredListOrders();
        ProgramDatabase().Clear();
        gStanProgramu = 0;
        UstawieniaGlobalne::PodgladToPrint = false;
        orma::preview::UstawProducentaStron({});
        gDataFilePath.clear();
    }

    // Selects records by id, whatever rows they are in. The selection is built first and applied
    // with ClearAndSelect in one call, so the window sees a single change from the old selection
    // to the new one. Selecting the same ids again is no change, which is why tests step to
    // another record and back to have a pane worked out anew. The ids must be in the list.
    void SelectIds(int lista, const QList<int>& ids)
    {
        QTableView* v = m_window->ListaWgIndeksu(lista);
        const RecordListModel* m = m_window->ModelListy(lista);
        QItemSelection sel;
        for (int id : ids) {
            const int row = m->RowOfId(id);
            sel.select(m->index(row, 1), m->index(row, 1));
        }
        v->selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    // A name without a button fails the test through EXPECT_NE, so EXPECT_FALSE(On(...)) cannot
    // pass on a misspelt name. ASSERT_NE is not possible in a function that returns a value; the
    // null check before isEnabled() takes its place.
    bool On(const char* name) const
    {
        QAbstractButton* b = m_window->Przycisk(QLatin1String(name));
        EXPECT_NE(b, nullptr) << name;
        return b && b->isEnabled();
    }

    // File name, without its folder, of the page loaded last in the preview of a list: 1 for
    // persons, 2 for unions. Empty when nothing has been loaded, since last() must not be called
    // on an empty list.
    QString Last(int rodzaj) const
    {
        const QList<QUrl>& l = m_window->PrzegladarkaPodgladu(rodzaj)->Loaded();
        return l.isEmpty() ? QString() : QFileInfo(l.last().toLocalFile()).fileName();
    }

    QTemporaryDir m_root;
    std::unique_ptr<TFormSlownikDrzew> m_window;
    // Looked at when an address is opened, not when the window is built, so a test can set a
    // recorder later. While it is empty, addresses are dropped.
    std::function<void(const QUrl&)> m_zewnetrzny;
};

} // namespace

TEST_F(PanesWindow, PersonAndUnionSelectionEnableTheirButtons)
{
    TFormSlownikDrzew& w = *m_window;
    w.OdswiezWszystkieListy();
    // Two persons leave on the buttons that work for several records, delete and report. Those
    // that need one person go off, the remembered id becomes -1 and the placeholder page is
    // loaded.
    SelectIds(ListaRodzaj::Osoby, {11, 12});
    EXPECT_TRUE(On("BitBtnUsunOsobe"));
    EXPECT_TRUE(On("SpeedButtonRapWybOsoba"));
    for (const char* b : {"BitBtnEdytujDaneOsoby", "BitBtnZwiazkiOsoby", "BitBtnRodziceOsoby", "BitBtnKopiaDanych"})
        EXPECT_FALSE(On(b)) << b;
    EXPECT_EQ(w.ZapamietaneId(ListaRodzaj::Osoby), -1);
    EXPECT_EQ(Last(1), QStringLiteral("podglad_osoba.html"));

    // Person 11 is the husband in unions 20, 21 and 22, hence the 3 in the caption.
    SelectIds(ListaRodzaj::Osoby, {11});
    EXPECT_EQ(w.Przycisk(QStringLiteral("BitBtnZwiazkiOsoby"))->text(), QStringLiteral("&Związki (3)"));
    EXPECT_TRUE(On("BitBtnEdytujDaneOsoby"));
    EXPECT_FALSE(On("BitBtnRodziceOsoby")); // nobody's child
    SelectIds(ListaRodzaj::Osoby, {17});
    EXPECT_TRUE(On("BitBtnRodziceOsoby"));

    // The viewer edition: a person without unions cannot open them.
    gStanProgramu = StanPrzegladarka;
    SelectIds(ListaRodzaj::Osoby, {12});
    SelectIds(ListaRodzaj::Osoby, {14});
    EXPECT_EQ(w.Przycisk(QStringLiteral("BitBtnZwiazkiOsoby"))->text(), QStringLiteral("&Związki (1)"));
    // Empties the person's own list of unions while union 22 stays in the database: the caption
    // follows the person's list. Selecting 14 again directly would change nothing, so the
    // selection goes over 12.
    ProgramDatabase().FindOsoba(14)->Zwiazki.clear();
    SelectIds(ListaRodzaj::Osoby, {12});
    SelectIds(ListaRodzaj::Osoby, {14});
    EXPECT_EQ(w.Przycisk(QStringLiteral("BitBtnZwiazkiOsoby"))->text(), QStringLiteral("&Związki (0)"));
    EXPECT_FALSE(On("BitBtnZwiazkiOsoby"));
    gStanProgramu = 0;

    // A union without a wife: her three buttons stay off.
    SelectIds(ListaRodzaj::Zwiazki, {30});
    for (const char* b : {"BitBtnDrzewoZony", "BitBtnZwiazkiZony", "BitBtnDaneZony"})
        EXPECT_FALSE(On(b)) << b;
    for (const char* b : {"BitBtnDrzewoMeza", "BitBtnZwiazkiMeza", "BitBtnDaneMeza", "BitBtnEdytujDaneZwiazku",
                          "BitBtnWidokRodznyZwiazku"})
        EXPECT_TRUE(On(b)) << b;
    // With two unions there is no single one to edit or to show, but the report button stays on.
    SelectIds(ListaRodzaj::Zwiazki, {20, 21});
    EXPECT_FALSE(On("BitBtnEdytujDaneZwiazku"));
    EXPECT_FALSE(On("BitBtnWidokRodznyZwiazku"));
    EXPECT_TRUE(On("SpeedButtonWybranyZwiazek"));
    EXPECT_EQ(Last(2), QStringLiteral("podglad_zwiazek.html"));
}

TEST_F(PanesWindow, PreviewPaneLoadsTogglesAndFollowsTheSplitter)
{
    orma::MessageScriptScope script;
    TFormSlownikDrzew& w = *m_window;
    w.PageControl()->setCurrentIndex(1); // "Osoby"
    w.OdswiezWszystkieListy();
    QApplication::processEvents();
    SelectIds(ListaRodzaj::Osoby, {11});
    PreviewBrowser* browser = w.PrzegladarkaPodgladu(1);
    QAbstractButton* toggle = w.PrzyciskPodgladu(1);
    ASSERT_TRUE(browser && toggle);

    // Closed: the placeholder even with a person selected.
    EXPECT_FALSE(orma::preview::PanelOtwarty(w.SzerokoscPodgladu(1)));
    w.PokazPodglad(1);
    EXPECT_EQ(Last(1), QStringLiteral("podglad_osoba.html"));

    // The toggle opens a pane remembered at 10 pixels at 650 and shows the person.
    w.PrzelaczPodglad(1, true);
    // The remembered width is still the 10 from SetUp, too narrow to open at, so 650 is used.
    // Further down a remembered 300 is taken as it is.
    EXPECT_EQ(w.SzerokoscPodgladu(1), 650);
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_EQ(Last(1), QStringLiteral("os11.html"));
    const QString temp = orma::preview::FolderTemp();
    EXPECT_TRUE(QFile::exists(temp + QStringLiteral("os11.html")));
    EXPECT_TRUE(temp.endsWith(QStringLiteral("/Temp/")));

    // Several selected: the placeholder loads once.
    const qsizetype before = browser->Loaded().size();
    w.PokazPodglad(101);
    w.PokazPodglad(101);
    EXPECT_EQ(browser->Loaded().size(), before + 1);
    w.PokazPodglad(1);
    EXPECT_EQ(browser->Loaded().size(), before + 2); // kind 1 always loads

    // 50 pixels expands, 51 collapses to 5.
    w.UstawSzerokoscPodgladu(1, 51);
    w.PrzelaczPodglad(1, false);
    EXPECT_EQ(w.SzerokoscPodgladu(1), 5);
    EXPECT_FALSE(toggle->isChecked());
    UstawieniaGlobalne::PodgladSzczegolowOsobyWidth = 300;
    w.UstawSzerokoscPodgladu(1, 50);
    w.PrzelaczPodglad(1, false);
    EXPECT_EQ(w.SzerokoscPodgladu(1), 300);

    // Dragging a closed pane open shows the record and presses the toggle.
    w.UstawSzerokoscPodgladu(1, 10);
    w.PodgladPrzesuniety(1);
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_EQ(UstawieniaGlobalne::PodgladSzczegolowOsobyWidth, 10);
    w.UstawSzerokoscPodgladu(1, 420);
    w.PodgladPrzesuniety(1);
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_EQ(Last(1), QStringLiteral("os11.html"));
    EXPECT_EQ(UstawieniaGlobalne::PodgladSzczegolowOsobyWidth, 420);

    // The print-style switch loads anew with the link style.
    orma::preview::UstawProducentaStron([](int, int) { return QStringLiteral("<STYLE>p{}</STYLE>x"); });
    const qsizetype n = browser->Loaded().size();
    w.Podgladdanychosobyzwizkuwtrybiedowydruku1Click();
    EXPECT_EQ(browser->Loaded().size(), n + 1);
    QFile page(temp + QStringLiteral("os11.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(page.readAll().contains("text-decoration: none !important}\r\n</style>"));

    // A page's link to a person who is gone: text 29 and nothing loads.
    EXPECT_FALSE(w.ObsluzLinkPodgladu(QUrl::fromLocalFile(temp + QStringLiteral("os999.html"))));
    EXPECT_EQ(orma::MessageScript::texts(), QStringList(GetTekst(29)));
    // Web addresses reach the system's browser only.
    QUrl zewnetrzny;
    // The recorder writes to a local by reference, so it is taken off right after the call; the
    // window lives on until TearDown.
    m_zewnetrzny = [&](const QUrl& u) { zewnetrzny = u; };
    EXPECT_FALSE(w.ObsluzLinkPodgladu(QUrl(QStringLiteral("https://example.org/x"))));
    m_zewnetrzny = nullptr;
    EXPECT_EQ(zewnetrzny, QUrl(QStringLiteral("https://example.org/x")));

    // The clean-up of the preview pages looks in the same folder.
    w.UsunTymczasoweStronyOsob();
    EXPECT_FALSE(QFile::exists(temp + QStringLiteral("os11.html")));
}

// The pane shows the record as it is now: after an edit saved it in place,
// and after Ctrl+End took the list to its last record.
TEST_F(PanesWindow, PreviewPaneFollowsEditsAndCtrlEnd)
{
    TFormSlownikDrzew& w = *m_window;
    w.PageControl()->setCurrentIndex(1); // "Osoby"
    w.OdswiezWszystkieListy();
    QApplication::processEvents();
    // A page consists of the surname alone, read from the database when the page is made. Written
    // again after an edit, it shows the new name.
    orma::preview::UstawProducentaStron([](int rodzaj, int id) {
        const TDaneOsoby* o = rodzaj == 1 ? ProgramDatabase().FindOsoba(id) : nullptr;
        return o ? o->Nazwisko : QStringLiteral("-");
    });
    SelectIds(ListaRodzaj::Osoby, {12});
    w.PrzelaczPodglad(1, true);
    const QString temp = orma::preview::FolderTemp();
    auto strona = [&temp](int id) {
        QFile f(temp + QStringLiteral("os%1.html").arg(id));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    ASSERT_TRUE(strona(12).contains(QStringLiteral("Nowak")));

    // The editor saved the person in place; the command repaints the list.
    ProgramDatabase().FindOsoba(12)->Nazwisko = QStringLiteral("Nowicka");
    w.PrzerysujListe(ListaRodzaj::Osoby);
    EXPECT_EQ(Last(1), QStringLiteral("os12.html"));
    EXPECT_TRUE(strona(12).contains(QStringLiteral("Nowicka")));
    EXPECT_EQ(w.ZapamietaneId(ListaRodzaj::Osoby), 12);

    // Ctrl+End and Ctrl+Home select the last and the first record.
    QTableView* lista = w.ListaWgIndeksu(ListaRodzaj::Osoby);
    const RecordListModel* m = w.ModelListy(ListaRodzaj::Osoby);
    lista->setFocus();
    // Each pair holds a key and the row it must reach: with the five persons of SetUp, End goes to
    // row 4 and Home to row 0. sendEvent() delivers the key before it returns, so the checks can
    // follow at once.
    for (const auto& [klawisz, wiersz] : {std::pair{Qt::Key_End, m->rowCount() - 1}, std::pair{Qt::Key_Home, 0}}) {
        QKeyEvent e(QEvent::KeyPress, klawisz, Qt::ControlModifier);
        QApplication::sendEvent(lista, &e);
        const int id = m->IdOfRow(wiersz);
        const QModelIndexList wybrane = lista->selectionModel()->selectedRows();
        ASSERT_EQ(wybrane.size(), 1);
        EXPECT_EQ(wybrane.first().row(), wiersz);
        EXPECT_EQ(w.ZapamietaneId(ListaRodzaj::Osoby), id);
        EXPECT_EQ(Last(1), QStringLiteral("os%1.html").arg(id));
    }
}

TEST_F(PanesWindow, MultimediaAndGroupPhotoDetails)
{
    TFormSlownikDrzew& w = *m_window;
    KVBaza& b = ProgramDatabase();
    auto* z = new TZdjecie;
    z->ID = 50;
    z->Nazwa = QStringLiteral("Ślub");
    // Nothing creates brak.jpg in the fresh temporary folder, so the preview has no picture to
    // draw.
    z->Plik = m_root.filePath(QStringLiteral("brak.jpg"));
    z->Opis = QStringLiteral("pierwsza\ndruga");
    z->Dotyczy = QStringLiteral("Osoba");
    z->DotyczyOpis = QStringLiteral("Kowalski Adam");
    b.AddZdjecie(z);
    auto* zg = new ZG_Zdjecie;
    zg->ID = 60;
    zg->Nazwa = QStringLiteral("Wesele");
    // The first marker has person id -1, a guest without a record; the second points to person 11.
    // The details table must tell them apart.
    zg->AddElement(ZG_Element::Make(QStringLiteral("gość"), QStringLiteral("?"), -1, 10, 10, 20, 20, 1, 2));
    zg->AddElement(ZG_Element::Make(QStringLiteral("pan młody"), QString(), 11, 50, 10, 20, 20, 1, 2));
    b.AddZdjecieGrupowe(zg);
    w.OdswiezWszystkieListy();

    SelectIds(ListaRodzaj::Zdjecia, {50});
    EXPECT_FALSE(w.PanelSzczegolow(ListaRodzaj::Zdjecia)->isHidden());
    EXPECT_EQ(w.OpisSzczegolow(ListaRodzaj::Zdjecia), QStringLiteral("pierwsza\ndruga"));
    QStandardItemModel* owner = w.ModelSzczegolow(ListaRodzaj::Zdjecia);
    ASSERT_EQ(owner->rowCount(), 1);
    EXPECT_EQ(owner->item(0, 1)->text(), QStringLiteral("Kowalski Adam"));
    EXPECT_TRUE(On("BitBtnPokazObiekt"));

    // The missing JPEG shows the placeholder naming its extension.
    QWidget* box = w.PodgladZdjecia(ListaRodzaj::Zdjecia);
    box->resize(300, 300);
    // The box is painted into an SVG because text stays searchable there, unlike in a bitmap. The
    // inner block ends the painter and then the generator before the buffer is read, so the
    // drawing is complete.
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    {
        QSvgGenerator gen;
        gen.setOutputDevice(&svg);
        gen.setSize(box->size());
        QPainter p(&gen);
        box->render(&p);
    }
    EXPECT_TRUE(svg.data().contains("Plik [jpg]")) << svg.data().toStdString();

    SelectIds(ListaRodzaj::ZdjeciaGrupowe, {60});
    QStandardItemModel* markers = w.ModelSzczegolow(ListaRodzaj::ZdjeciaGrupowe);
    ASSERT_EQ(markers->rowCount(), 2);
    // The order of the markers is not assumed: gosc is the guest's row, 0 or 1, and 1 - gosc is
    // the other one.
    int gosc = markers->item(0, 3)->text() == QStringLiteral("gość") ? 0 : 1;
    EXPECT_EQ(markers->item(gosc, 2)->text(), QStringLiteral("-"));
    EXPECT_EQ(markers->item(gosc, 5)->text(), QString());
    EXPECT_FALSE(markers->item(1 - gosc, 2)->text().isEmpty());
    EXPECT_NE(markers->item(1 - gosc, 2)->text(), QStringLiteral("-"));
    EXPECT_TRUE(On("BitBtnEdytujZG"));
    EXPECT_FALSE(On("PrzesunWGore"));
    EXPECT_FALSE(On("PrzesunWDol"));
}

TEST_F(PanesWindow, SourcesCitationsMonographsGraveCardsAndPlaces)
{
    TFormSlownikDrzew& w = *m_window;
    KVBaza& b = ProgramDatabase();
    for (int s = 0; s < 3; ++s) {
        auto* z = new TZrodlo;
        z->ID = 100 + s;
        z->Nazwa = QStringLiteral("Księga %1").arg(s);
        b.AddZrodlo(z);
    }
    // 17 citations: three of source 100 (dates 1900, 1850, 1875), the rest of 101.
    for (int c = 0; c < 17; ++c) {
        auto* o = new TZrodloOdwolanie;
        o->ID = 200 + c;
        // Citations 200, 201 and 202 go to source 100, the fourteen from 203 to 216 to source 101.
        // Source 102 gets none.
        o->IdZrodla = c < 3 ? 100 : 101;
        o->IdObiektu = 11;
        static const char* const daty[] = {"1900", "1850", "1875"};
        if (c < 3)
            o->WpisData.Parse(QString::fromLatin1(daty[c]));
        b.AddOdwolanie(o);
        b.FindZrodlo(o->IdZrodla)->Odwolania << o->ID;
    }
    // Monographs: persons 11, 12, 17, tree views 10005 and 10020.
    for (const auto& [id, rodzaj] :
         {std::pair{10020, 3}, std::pair{11, 1}, std::pair{10005, 3}, std::pair{12, 1}, std::pair{17, 1}}) {
        TMonografia m;
        m.ID = id;
        m.Dotyczy = rodzaj;
        b.Monografie << m;
    }
    // A grave card of 17, 11 and a person who is gone.
    auto* k = new TKartaGrobu;
    k->ID = 300;
    k->Nazwa = QStringLiteral("Grób rodzinny");
    k->Osoby << 17 << 999 << 11;
    b.AddKartaGrobu(k);
    // Places.
    for (const auto& [id, nazwa] : {std::pair{400, "Warszawa"}, std::pair{401, "Nowa Wieś"}}) {
        auto* m = new TMiejsce;
        m->ID = id;
        m->Nazwa = QString::fromUtf8(nazwa);
        for (int u = 0; u < 5; ++u) {
            TMiejsceOdw odw;
            odw.Rodzaj = 1;
            odw.IdObiektu = 11;
            m->Odwolania << odw;
        }
        b.Miejsca.Append(m);
    }
    w.OdswiezWszystkieListy();

    // Sources and citations.
    QTabWidget* tabs = w.PageControl();
    EXPECT_EQ(tabs->tabText(6), QStringLiteral("Źródła [3] | Odwołania [17]"));
    // Source 100 no longer shows its hidden citations, and 201 is made a hidden one: two of three
    // remain, written as 2/3. The step over source 101 makes the selection change, so that the
    // label is worked out anew.
    b.FindZrodlo(100)->PokazWszystkieOdwolania = false;
    b.FindOdwolanie(201)->Widoczne = false;
    SelectIds(ListaRodzaj::Zrodla, {101});
    SelectIds(ListaRodzaj::Zrodla, {100});
    EXPECT_EQ(w.PodpisOdwolan()->text(), QStringLiteral("Odwołania (2/3)"));
    b.FindZrodlo(100)->PokazWszystkieOdwolania = true;
    SelectIds(ListaRodzaj::Zrodla, {101});
    SelectIds(ListaRodzaj::Zrodla, {100});
    EXPECT_EQ(w.PodpisOdwolan()->text(), QStringLiteral("Odwołania (3)"));
    auto ids = [&w] {
        QStringList l;
        for (int r = 0; r < w.ListaOdwolan()->model()->rowCount(); ++r)
            l << w.ListaOdwolan()->model()->index(r, 0).data().toString();
        return l.join(QLatin1Char(','));
    };
    w.OdwolaniaColumnClick(4); // "Data"
    // Ascending by date: 1850 is 201, 1875 is 202, 1900 is 200. The second click on the same
    // column turns the order round.
    EXPECT_EQ(ids(), QStringLiteral("201,202,200"));
    w.OdwolaniaColumnClick(4);
    EXPECT_EQ(ids(), QStringLiteral("200,202,201"));
    SelectIds(ListaRodzaj::Zrodla, {100, 101});
    EXPECT_EQ(w.PodpisOdwolan()->text(), GetTekst(604));
    EXPECT_FALSE(On("edytujZrodlo"));
    EXPECT_FALSE(On("ButtonDolaczOsobeDoZrodla"));
    // The sources view searches the sources' fields, then their citations' fields.
    QComboBox* pole = w.PolaWyszukiwania(ListaRodzaj::Zrodla);
    EXPECT_EQ(pole->itemData(0).toInt(), 99999);
    ASSERT_GE(pole->findData(1001), 0);
    // The same field number, 1001, is offered in both views. Among the sources' fields its caption
    // starts with the word for citations; in the citations view below it stands without it.
    EXPECT_TRUE(pole->itemText(pole->findData(1001)).startsWith(GetTekst(604) + QStringLiteral(": ")));
    // Field 2 is chosen here and 1001 in the other view, so the checks further down can tell
    // whether each view brings back its own choice.
    pole->setCurrentIndex(pole->findData(2));
    w.CheckBoxPokazOdwolaniaClick(true);

    // The switch clears the search: every citation of the database.
    EXPECT_EQ(w.ListaOdwolan()->model()->rowCount(), 17);
    EXPECT_TRUE(On("ButtonDolaczOsobeDoZrodla"));
    // The citations view offers the citations' fields alone.
    EXPECT_EQ(pole->itemData(0).toInt(), 1020);
    EXPECT_LT(pole->findData(2), 0);
    EXPECT_EQ(pole->itemText(pole->findData(1001)), TZrodloOdwolanie::GetFieldName(1001));
    pole->setCurrentIndex(pole->findData(1001));
    w.CheckBoxPokazOdwolaniaClick(false);
    // Since the first switch of the run the citations panel takes 0.4 of the tab's area.
    auto* splitter = w.findChild<QSplitter*>(QStringLiteral("AdvSplitterZrodlaOdwolania"));
    ASSERT_TRUE(splitter);
    // The second pane is the citations panel. In a splitter 500 pixels high it should get 200; the
    // tolerance covers rounding and the handle, which takes its own share of the height.
    EXPECT_NEAR(splitter->sizes().value(1), splitter->height() * 0.4, 2 + splitter->handleWidth());
    // Each view comes back with the field chosen in it.
    EXPECT_EQ(pole->currentData().toInt(), 2);
    w.CheckBoxPokazOdwolaniaClick(true);
    EXPECT_EQ(pole->currentData().toInt(), 1001);
    w.CheckBoxPokazOdwolaniaClick(false);

    // Monographs.
    w.TypMonografii()->setCurrentIndex(3);
    EXPECT_EQ(w.ListaMonografii()->model()->rowCount(), 2);
    EXPECT_EQ(w.StatusMonografii()->text(), QStringLiteral("Wyszukano: 2") + GetTekst(478) + QStringLiteral("5"));
    // Pairs of running number and id. The number belongs to the row, not to the record, so it
    // stays 1, 2 when the order is reversed.
    auto monografie = [&w] {
        QStringList l;
        for (int r = 0; r < w.ListaMonografii()->model()->rowCount(); ++r)
            l << w.ListaMonografii()->model()->index(r, 1).data().toString() + QLatin1Char(':') +
                     w.ListaMonografii()->model()->index(r, 2).data().toString();
        return l.join(QLatin1Char(','));
    };
    w.MonografieColumnClick(2); // "ID"
    EXPECT_EQ(monografie(), QStringLiteral("1:10005,2:10020"));
    w.MonografieColumnClick(2);
    EXPECT_EQ(monografie(), QStringLiteral("1:10020,2:10005"));
    w.MonografieColumnClick(1); // "LP" does not sort
    EXPECT_EQ(monografie(), QStringLiteral("1:10020,2:10005"));
    // "Zaznacz wszystkie obiekty na liście" takes every row the list shows.
    w.ZaznaczWszystkieMonografie();
    EXPECT_EQ(w.ListaMonografii()->selectionModel()->selectedRows().size(), 2);
    EXPECT_TRUE(On("BitBtnUsunMonografie"));
    EXPECT_TRUE(tabs->tabText(8).endsWith(QStringLiteral("[5]")));

    // Grave cards: the card's persons in alphabetical order, the gone one skipped.
    SelectIds(ListaRodzaj::KartyGrobow, {300});
    QAbstractItemModel* osoby = w.OsobyKarty()->model();
    ASSERT_EQ(osoby->rowCount(), 2);
    EXPECT_TRUE(osoby->index(0, 0).data().toString().contains(QStringLiteral("Adam")));
    EXPECT_TRUE(osoby->index(1, 0).data().toString().contains(QStringLiteral("Piotr")));

    // Places: the uses stop at the setting; "#" links show a place's uses.
    const int max = UstawieniaGlobalne::MaxOdwolanDoMiejsca;
    UstawieniaGlobalne::MaxOdwolanDoMiejsca = 3;
    SelectIds(ListaRodzaj::Miejsca, {401});
    SelectIds(ListaRodzaj::Miejsca, {400});
    EXPECT_EQ(w.UzyciaMiejsca()->model()->rowCount(), 3);
    EXPECT_EQ(w.NazwaMiejsca()->text(), QStringLiteral("Warszawa"));
    EXPECT_FALSE(w.ObsluzLinkPodgladu(QUrl(QStringLiteral("#401"))));
    EXPECT_EQ(w.NazwaMiejsca()->text(), QStringLiteral("Nowa Wieś"));
    UstawieniaGlobalne::MaxOdwolanDoMiejsca = max;
    SelectIds(ListaRodzaj::Miejsca, {400, 401});
    EXPECT_EQ(w.NazwaMiejsca()->text(), QStringLiteral("?"));
    EXPECT_EQ(w.UzyciaMiejsca()->model()->rowCount(), 0);

    pole = w.PolaWyszukiwania(ListaRodzaj::Miejsca);
    pole->setCurrentIndex(pole->findData(5)); // "Nazwa"
    // The search fits the beginning of the name and ignores letter case: "wa" finds "Warszawa" but
    // not "Nowa Wieś". With the other box ticked, the "wa" inside "Nowa" counts too.
    // WyszukajListe() searches at once, so there is no typing delay to wait for.
    w.PoleSzukaj(ListaRodzaj::Miejsca)->setText(QStringLiteral("wa"));
    w.WyszukajListe(ListaRodzaj::Miejsca);
    EXPECT_EQ(w.ModelListy(ListaRodzaj::Miejsca)->Ids(), QList<int>({400}));
    w.PoleZawiera(ListaRodzaj::Miejsca)->setChecked(true);
    w.WyszukajListe(ListaRodzaj::Miejsca);
    EXPECT_EQ(w.ModelListy(ListaRodzaj::Miejsca)->Ids().size(), 2);
}

TEST_F(PanesWindow, TilesOfEachList)
{
    TFormSlownikDrzew& w = *m_window;
    w.OdswiezWszystkieListy();
    // Tags come in pairs: an even one shows a list as tiles, the odd one below it goes back to
    // rows. For the persons these are 10 and 9. The table is indexed by the tag, so its odd places
    // are not used.
    for (int tag = 2; tag <= 12; tag += 2) {
        w.SBLVMultimediaListaClick(tag);
        static const int listy[] = {0,
                                    0,
                                    ListaRodzaj::Zdjecia,
                                    0,
                                    ListaRodzaj::ZdjeciaGrupowe,
                                    0,
                                    ListaRodzaj::KartyGrobow,
                                    0,
                                    ListaRodzaj::Miejsca,
                                    0,
                                    ListaRodzaj::Osoby,
                                    0,
                                    ListaRodzaj::Zwiazki};
        const int lista = listy[tag];
        EXPECT_TRUE(w.PokazujeKafelki(lista)) << lista;
        w.SBLVMultimediaListaClick(tag - 1);
        EXPECT_FALSE(w.PokazujeKafelki(lista)) << lista;
    }
    w.PageControl()->setCurrentIndex(1);
    w.SBLVMultimediaListaClick(10);
    EXPECT_TRUE(UstawieniaGlobalne::gListViewOsobyKafelki);
    QListView* kafelki = w.WidokKafelkow(ListaRodzaj::Osoby);
    QApplication::processEvents();
    kafelki->resize(250, 400); // narrower than one tile
    QApplication::processEvents();
    EXPECT_GE(kafelki->gridSize().width(), 200);
    EXPECT_EQ(kafelki->gridSize().height(), 184);
    // The tiles paint (a person with and without a picture alike).
    const QImage shot = kafelki->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    // The same selection in both forms.
    SelectIds(ListaRodzaj::Osoby, {17});
    EXPECT_EQ(kafelki->selectionModel()->selectedRows().size(), 1);
    w.SBLVMultimediaListaClick(9);
    EXPECT_FALSE(UstawieniaGlobalne::gListViewOsobyKafelki);
}

// A program folder whose web engine module is missing, or is no library at
// all: the browser a window asks for says in its place why no page can be
// shown, asks the link handler nothing, loads nothing and reports each
// navigation as failed; the window lives on, and the next window is told
// the same.
TEST(WebEngineModule, AMissingOrBrokenModuleGivesABrowserThatSaysSo)
{
    // Two ways for the module to be unusable: a folder without it, and a folder with a file of the
    // right name and the wrong content. The block below closes that file before anything tries to
    // load it.
    QTemporaryDir missing;
    QTemporaryDir broken;
    ASSERT_TRUE(missing.isValid() && broken.isValid());
    {
        QFile f(broken.filePath(QStringLiteral("ormawebengine.so")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("no library");
    }
    for (const QString& folder : {missing.path(), broken.path()}) {
        SCOPED_TRACE(folder.toStdString());
        for (int window = 0; window < 2; ++window) {
            QWidget parent;
            PreviewBrowser* browser = CreateWebEngineBrowser(folder, &parent, BrowserKind::Desktop);
            ASSERT_NE(browser, nullptr);
            EXPECT_EQ(browser->parentWidget(), &parent);
            auto* label = browser->findChild<QLabel*>(QStringLiteral("unavailable"));
            ASSERT_NE(label, nullptr);
            EXPECT_TRUE(label->text().contains(QStringLiteral("ormawebengine.so"))) << label->text().toStdString();
            int asked = 0;
            // Counts the calls and agrees to each, so a page that does not load was not held back
            // by the handler.
            browser->SetHandler([&asked](const QUrl&) { return ++asked > 0; });
            QList<bool> finished;
            QObject::connect(browser, &PreviewBrowser::loadFinished, [&finished](bool ok) { finished << ok; });
            // Navigate() reports one failure and Back() none, hence exactly one false in the list.
            browser->Navigate(QUrl(QStringLiteral("file:///pulpit.html")));
            browser->Back();
            EXPECT_EQ(asked, 0);
            EXPECT_TRUE(browser->Loaded().isEmpty());
            EXPECT_EQ(finished, QList<bool>{false});
        }
    }
}
