// The sources and citations, monographs, grave-cards and places tabs of the
// main window: their panels beside the record lists and their refreshes.

#include "shell/ui/MainWindowLists.h"

#include "datafile/KV_ColumnsSettings.h"
#include "datafile/ListSorts.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/FieldLists.h"
#include "model/KVBaza.h"
#include "model/TZrodlo.h"
#include "model/TMiejsce.h"
#include "model/TZrodloOdwolanie.h"
#include "program/ProgramFolders.h"
#include "shell/RecordLists.h"
#include "shell/SecondaryTabs.h"
#include "shell/PreviewPages.h"
#include "shell/ui/PreviewBrowser.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QToolButton>

using namespace orma::lists;
using namespace orma::tabs;
using namespace UstawieniaGlobalne;

namespace {

// Index of the monographs page in m_pageControl. The same list goes by number 9 where a list
// number is wanted, as in UzupelnijPopupListy and the comparison with IndeksAktywnejListy, so the
// two values must not be mixed up.
constexpr int TabMonografie = 8;

// Makes a small read-only table over a QStandardItemModel of its own. A view does not take
// ownership of the model set on it, so the model is parented to the same widget and goes with it.
// The selection signals hang on the selection model, which setModel creates, so callers may
// connect to it only on the returned view. Several rows can be selected at once; the handlers here
// act on the first of them.
QTableView* MalaLista(QWidget* parent, const char* name, const QStringList& naglowki)
{
    auto* model = new QStandardItemModel(0, naglowki.size(), parent);
    model->setHorizontalHeaderLabels(naglowki);
    auto* v = new QTableView(parent);
    v->setObjectName(QLatin1String(name));
    v->setModel(model);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setWordWrap(false);
    v->verticalHeader()->setVisible(false);
    v->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows get one fixed height, the font's plus 4 pixels: a font 16 high gives rows of 20. With
    // the vertical header fixed and word wrap off, no row is measured by its contents.
    v->verticalHeader()->setDefaultSectionSize(QFontMetrics(v->font()).height() + 4);
    v->horizontalHeader()->setStretchLastSection(true);
    return v;
}

// The cast is unchecked, so this is only for views made by MalaLista. The main record lists of the
// tabs have a different model, reached through ListTab::model.
QStandardItemModel* Model(QTableView* v)
{
    return static_cast<QStandardItemModel*>(v->model());
}

// Adds a button to the layout and returns it, so that a caller can chain a tooltip or hide(). The
// object name matters: UstawPrzycisk and Przycisk are given these same names later to switch the
// button, so a renamed button has to be renamed there as well.
QPushButton* NowyPrzycisk(QWidget* parent, QLayout* layout, const char* name, const QString& caption, bool enabled)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setEnabled(enabled);
    layout->addWidget(b);
    return b;
}

} // namespace

// ---- sources and citations ------------------------------------------------------------

QWidget* TFormSlownikDrzew::BuildZrodla(ListTab& t, QWidget* obszar)
{
    auto* splitter = new QSplitter(Qt::Vertical, t.page);
    splitter->setObjectName(QStringLiteral("AdvSplitterZrodlaOdwolania"));
    // The list is child 0 and the citations panel child 1. CheckBoxPokazOdwolaniaClick finds this
    // splitter by its object name and reads and sets the sizes by these positions.
    splitter->addWidget(obszar);
    auto* panel = new QWidget(splitter);
    panel->setObjectName(QStringLiteral("PanelOdwolaniaContainer"));
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(0, 4, 0, 0);
    // Text 604 is the caption for no selected source; PoZaznaczeniuZakladki puts it back when the
    // selection no longer names exactly one.
    m_podpisOdwolan = new QLabel(GetTekst(604), panel);
    m_podpisOdwolan->setObjectName(QStringLiteral("TabSheet6"));
    v->addWidget(m_podpisOdwolan);
    auto* bar = new QHBoxLayout;
    NowyPrzycisk(panel, bar, "ButtonPokazSkan", tr("Zdjęcie / skan / URL #1"), false);
    NowyPrzycisk(panel, bar, "ButtonPokazSkan2", tr("Zdjęcie / skan / URL #2"), false);
    NowyPrzycisk(panel, bar, "ButtonDaneOdwolanie", tr("Dane osoby/związku"), false);
    NowyPrzycisk(panel, bar, "ButtonDolaczOsobeDoZrodla", tr("Wybierz osobę z listy..."), false)
        ->setToolTip(tr("Wybierz osobę z listy i dodaj do niej odwołanie do źródła"));
    NowyPrzycisk(panel, bar, "ButtonDolaczZwiazekDoZrodla", tr("Wybierz związek z listy..."), false)
        ->setToolTip(tr("Wybierz związek z listy i dodaj do niego odwołanie do źródła"));
    NowyPrzycisk(panel, bar, "ButtonOdwolanieEdit", tr("Edytuj ..."), false);
    NowyPrzycisk(panel, bar, "ButtonOdwolanieUsun", tr("&Usuń  (Del)"), false);
    // Hidden here because in the source view the source is already the selected row;
    // CheckBoxPokazOdwolaniaClick shows it for the view of all citations.
    NowyPrzycisk(panel, bar, "ButtonEdytujZrodlo", tr("Źródło ..."), false)->hide();
    // The viewer edition adds, edits and deletes no citation.
    for (const char* b :
         {"ButtonDolaczOsobeDoZrodla", "ButtonDolaczZwiazekDoZrodla", "ButtonOdwolanieEdit", "ButtonOdwolanieUsun"})
        panel->findChild<QPushButton*>(QLatin1String(b))->setVisible(!WersjaPrzegladarki());
    bar->addStretch(1);
    v->addLayout(bar);
    m_listaOdwolan = MalaLista(panel, "ListViewOdwolaniaZrodla", KolumnyOdwolan());
    v->addWidget(m_listaOdwolan, 1);
    splitter->addWidget(panel);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    // Header sections count from 0, while OdwolaniaColumnClick counts columns from 1 and ignores 0
    // and below, so section 0 is passed as 1.
    connect(m_listaOdwolan->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { OdwolaniaColumnClick(c + 1); });
    // Runs on each change of the citation selection, including the one made by selectRow in
    // OdswiezOdwolaniaZrodla. The citation is found by the number in the text of the first cell,
    // so that column must go on holding the bare id. With no row selected the pointer is null and
    // each of the buttons switched here goes off.
    connect(m_listaOdwolan->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList rows = m_listaOdwolan->selectionModel()->selectedRows();
        const bool wybrany = !rows.isEmpty();
        for (const char* b :
             {"ButtonOdwolanieEdit", "ButtonOdwolanieUsun", "ButtonDaneOdwolanie", "ButtonEdytujZrodlo"})
            UstawPrzycisk(b, wybrany);
        const TZrodloOdwolanie* o =
            wybrany
                ? ProgramDatabase().FindOdwolanie(Model(m_listaOdwolan)->item(rows.first().row(), 0)->text().toInt())
                : nullptr;
        // The two file buttons need more than a selection: each is enabled only when the citation
        // names a file or address in that place, 1 or 2.
        UstawPrzycisk("ButtonPokazSkan", o && !o->GetPlik(1, false).isEmpty());
        UstawPrzycisk("ButtonPokazSkan2", o && !o->GetPlik(2, false).isEmpty());
    });
    return splitter;
}

// Refreshes whichever view the sources tab shows, then writes the tab's title with the counts of
// both sources and citations. The id and update arguments matter only in the source view.
void TFormSlownikDrzew::OdswiezListeZrodel(int id, bool update)
{
    ListTab* t = Tab(ListaRodzaj::Zrodla);
    if (!t)
        return;
    KVBaza& b = ProgramDatabase();
    if (m_widokOdwolan) {
        // In the view of all citations no single source is current, so the remembered one is
        // dropped. The two buttons that attach a person or a union are enabled without a selected
        // source here, whereas PoZaznaczeniuZakladki ties them to one in the source view.
        m_idZrodla = -1;
        OdswiezOdwolaniaZrodla(-1, -1);
        UstawPrzycisk("ButtonDolaczOsobeDoZrodla", true);
        UstawPrzycisk("ButtonDolaczZwiazekDoZrodla", true);
    } else {
        RefreshVirtual(*t, id, update);
    }
    m_pageControl->setTabText(m_pageControl->indexOf(t->page),
                              PodpisZakladkiZrodel(b.Zrodla.Count(), b.Odwolania.Count()));
}

// Refills the citations list and selects the row of idOdwolania when it is among the new rows; -1
// selects none. In the view of all citations it also sets the tab's title and marks the clear
// button when the search hides something.
void TFormSlownikDrzew::OdswiezOdwolaniaZrodla(int idZrodla, int idOdwolania)
{
    if (!m_listaOdwolan)
        return;
    m_listaOdwolan->setUpdatesEnabled(false);
    QStandardItemModel* model = Model(m_listaOdwolan);
    model->removeRows(0, model->rowCount());
    // OdwolaniaZrodla writes here how many citations there were to choose from. Comparing it with
    // the number of rows returned tells whether the search left any out.
    int kandydaci = 0;
    const QList<WierszOdwolania> wiersze = OdwolaniaZrodla(ProgramDatabase(), m_widokOdwolan, idZrodla, &kandydaci);
    int wybrany = -1;
    for (const WierszOdwolania& w : wiersze) {
        QList<QStandardItem*> row;
        for (const QString& c : w.komorki)
            row << new QStandardItem(c);
        // The row is not appended yet, so the present row count is the index it will get: the
        // third citation is met with two rows in the model and is remembered as row 2.
        if (w.id == idOdwolania)
            wybrany = model->rowCount();
        model->appendRow(row);
    }
    m_podpisOdwolan->setText(orma::tabs::PodpisOdwolan(static_cast<int>(wiersze.size()), kandydaci));
    if (m_widokOdwolan) {
        KVBaza& b = ProgramDatabase();
        if (ListTab* t = Tab(ListaRodzaj::Zrodla)) {
            m_pageControl->setTabText(m_pageControl->indexOf(t->page),
                                      PodpisZakladkiZrodel(b.Zrodla.Count(), b.Odwolania.Count()));
            QFont f = t->wyczysc->font();
            // Bold red says the list is cut down by the search: 12 rows out of 40 candidates turn
            // it on, 40 out of 40 turn it off. Font and colour are both set on each refresh, so
            // the mark also goes away by itself.
            f.setBold(wiersze.size() < kandydaci);
            t->wyczysc->setFont(f);
            QPalette p = t->wyczysc->palette();
            p.setColor(QPalette::ButtonText, wiersze.size() < kandydaci
                                                 ? QColor(Qt::red)
                                                 : QApplication::palette().color(QPalette::ButtonText));
            t->wyczysc->setPalette(p);
        }
    }
    // Painting is turned on again before the selection and the scrolling, so both work on a live
    // view.
    m_listaOdwolan->setUpdatesEnabled(true);
    if (wybrany >= 0) {
        m_listaOdwolan->selectRow(wybrany);
        m_listaOdwolan->scrollTo(model->index(wybrany, 0));
    }
}

// Sorts the rows already shown, rebuilding them from the cells' texts instead of asking the
// database for the list again. The rows are replaced by new items, so the selection is gone
// afterwards. StanSortowaniaOdwolan derives the new sort state from the old one and the clicked
// column, counted from 1.
void TFormSlownikDrzew::OdwolaniaColumnClick(int column)
{
    if (column <= 0 || !m_listaOdwolan)
        return;
    m_sortOdwolan = StanSortowaniaOdwolan(m_sortOdwolan, column);
    QStandardItemModel* model = Model(m_listaOdwolan);
    QList<WierszOdwolania> wiersze;
    for (int r = 0; r < model->rowCount(); ++r) {
        WierszOdwolania w;
        for (int c = 0; c < model->columnCount(); ++c)
            w.komorki << model->item(r, c)->text();
        // The id is read back from the first cell, the same convention the selection handler in
        // BuildZrodla relies on.
        w.id = w.komorki.value(0).toInt();
        wiersze << w;
    }
    KVBaza& b = ProgramDatabase();
    const int stan = m_sortOdwolan;
    // The sort is stable, so rows equal in the clicked column keep the order they had. Clicking
    // one column and then another leaves the first as the secondary order.
    std::stable_sort(wiersze.begin(), wiersze.end(), [&b, stan](const WierszOdwolania& x, const WierszOdwolania& y) {
        return PorownajOdwolania(b, x, y, stan) < 0;
    });
    model->removeRows(0, model->rowCount());
    for (const WierszOdwolania& w : wiersze) {
        QList<QStandardItem*> row;
        for (const QString& c : w.komorki)
            row << new QStandardItem(c);
        model->appendRow(row);
    }
}

// Switches the sources tab between the list of sources with its citations panel and the view of
// all citations. The steps depend on their order: the search field of the view being left is
// stored first, then the field list is refilled, then m_widokOdwolan changes, and the closing
// filter reset refreshes the tab according to the new flag.
void TFormSlownikDrzew::CheckBoxPokazOdwolaniaClick(bool odwolania)
{
    ListTab* t = Tab(ListaRodzaj::Zrodla);
    if (!t)
        return;
    // Each view searches its own fields and keeps the field chosen in it.
    const bool byloOdwolan = m_widokOdwolan;
    // Slot 1 keeps the field of the citations view and slot 0 that of the source view. The old
    // view's flag picks the slot, because the combo box still lists the old view's fields.
    if (t->pole->currentIndex() >= 0)
        m_poleWidokuZrodel[byloOdwolan ? 1 : 0] = t->pole->currentData().toInt();
    {
        // Clearing and refilling move the current index several times. The blocker holds the combo
        // box's signals until the remembered field, or the first one when it is not in the list,
        // is set.
        const QSignalBlocker block(t->pole);
        FieldList pola;
        TZrodlo::FillColumnList(pola, true, !odwolania, true);
        t->pole->clear();
        for (const FieldListEntry& e : pola)
            t->pole->addItem(e.caption, e.id);
        const int i = t->pole->findData(m_poleWidokuZrodel[odwolania ? 1 : 0]);
        t->pole->setCurrentIndex(i >= 0 ? i : 0);
    }
    m_widokOdwolan = odwolania;
    auto* splitter = t->page->findChild<QSplitter*>(QStringLiteral("AdvSplitterZrodlaOdwolania"));
    if (splitter) {
        // Remembers the panel's height for the way back. The first call takes 40 percent of the
        // splitter, 200 of 500 pixels. Later the real height is read when the citations view is
        // entered, which must come before the list is hidden below, since the panel then fills the
        // whole splitter.
        if (m_wysokoscOdwolan < 0)
            m_wysokoscOdwolan = qRound(splitter->height() * 0.4);
        else if (odwolania && !byloOdwolan)
            m_wysokoscOdwolan = splitter->sizes().value(1, m_wysokoscOdwolan);
    }
    if (auto* b = Przycisk(QStringLiteral("ButtonEdytujZrodlo")))
        b->setVisible(odwolania);
    t->obszar->setVisible(!odwolania);
    t->status->setVisible(!odwolania);
    // On return the panel gets its remembered height and the list the rest, with 200 of 500 giving
    // 300 and 200. The max keeps the list's share from going negative when the window has shrunk
    // below the remembered height.
    if (splitter && !odwolania)
        splitter->setSizes({std::max(0, splitter->height() - m_wysokoscOdwolan), m_wysokoscOdwolan});
    t->naglowek->setText(odwolania ? tr("Odwołania do źródeł")
                                   : NazwaZestawuNaPasku(tr("Źródła"), ProgramColumnsSettings().GetColumn(6).Nazwa));
    for (const char* b : {"Dodajzrodlo", "edytujZrodlo", "KopiaZrodla"})
        if (QAbstractButton* p = Przycisk(QLatin1String(b)))
            p->setVisible(!odwolania);
    // The search runs over the other view's fields from now on.
    WyczyscFiltrListy(ListaRodzaj::Zrodla);
}

// ---- grave cards ------------------------------------------------------------------------

QWidget* TFormSlownikDrzew::BuildKartyGrobow(ListTab& t, QWidget* obszar)
{
    auto* splitter = new QSplitter(Qt::Vertical, t.page);
    splitter->addWidget(obszar);
    auto* panel = new QWidget(splitter);
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(0, 4, 0, 0);
    v->addWidget(new QLabel(tr("Dotyczy"), panel));
    m_osobyKarty = MalaLista(panel, "ListViewKGDotyczy", {tr("Dane osoby")});
    v->addWidget(m_osobyKarty, 1);
    splitter->addWidget(panel);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    return splitter;
}

void TFormSlownikDrzew::OdswiezListeKartGrobow(int id, bool update)
{
    if (ListTab* t = Tab(ListaRodzaj::KartyGrobow)) {
        // Switched off before the refill and not after it, so that a state set while
        // RefreshVirtual runs is not overwritten.
        t->usun->setEnabled(false);
        RefreshVirtual(*t, id, update);
    }
}

// ---- places ------------------------------------------------------------------------------

QWidget* TFormSlownikDrzew::BuildMiejsca(ListTab& t, QWidget* obszar)
{
    // The kind of use both the list and the uses panel show.
    auto* bar = qobject_cast<QHBoxLayout*>(t.szukaj->parentWidget()->layout()->itemAt(1)->layout());
    m_typMiejsca = new QComboBox(t.page);
    m_typMiejsca->setObjectName(QStringLiteral("ComboBoxTypMiejsca"));
    FieldList rodzaje;
    TMiejsceOdw::FillKindList(rodzaje, true, true);
    for (const FieldListEntry& e : rodzaje)
        m_typMiejsca->addItem(e.caption, e.id);
    m_typMiejsca->setCurrentIndex(0);
    // Both are inserted at position 0, the label second, so the label ends up to the left of the
    // combo box.
    if (bar) {
        bar->insertWidget(0, m_typMiejsca);
        bar->insertWidget(0, new QLabel(tr("Pokaż"), t.page));
    }
    // The activated signal comes only from the user's choice, so setting the index in code starts
    // no search. WyszukajListe reads the kind from the combo box itself.
    connect(m_typMiejsca, &QComboBox::activated, this, [this] { WyszukajListe(ListaRodzaj::Miejsca); });

    auto* splitter = new QSplitter(Qt::Vertical, t.page);
    splitter->addWidget(obszar);
    // The map page takes the list's place while "Mapa" is pressed; its
    // browser is made at the first showing.
    m_obszarMiejsc = obszar;
    m_panelMapy = new QWidget(splitter);
    m_panelMapy->setObjectName(QStringLiteral("PanelMiejscaMapa"));
    auto* mapa = new QVBoxLayout(m_panelMapy);
    mapa->setContentsMargins(0, 0, 0, 0);
    m_panelMapy->hide();
    splitter->addWidget(m_panelMapy);
    auto* panel = new QWidget(splitter);
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(0, 4, 0, 0);
    auto* naglowek = new QHBoxLayout;
    naglowek->addWidget(new QLabel(tr("Lista odwołań do miejsca: "), panel));
    m_nazwaMiejsca = new QLabel(QStringLiteral("?"), panel);
    m_nazwaMiejsca->setObjectName(QStringLiteral("LabelNazwaMiejsca"));
    QFont f = m_nazwaMiejsca->font();
    f.setBold(true);
    m_nazwaMiejsca->setFont(f);
    naglowek->addWidget(m_nazwaMiejsca, 1);
    v->addLayout(naglowek);
    m_uzyciaMiejsca = MalaLista(panel, "ListViewMSCDotyczy", {tr("Dotyczy"), tr("Opis")});
    m_uzyciaMiejsca->setColumnWidth(0, 150);
    v->addWidget(m_uzyciaMiejsca, 1);
    splitter->addWidget(panel);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 3);
    splitter->setStretchFactor(2, 2);
    return splitter;
}

// Lets the map button and the button that saves the map be used. A tool button takes its enabled
// state from its default action whenever that action changes, so the action is enabled too;
// otherwise its next change would disable the button again.
void TFormSlownikDrzew::WlaczMapeMiejsc()
{
    for (const char* nazwa : {"SpeedButtonMiejscaMapa", "ZapiszDoPlikuMape"})
        if (QAbstractButton* b = Przycisk(QLatin1String(nazwa))) {
            b->setEnabled(true);
            if (auto* tb = qobject_cast<QToolButton*>(b); tb && tb->defaultAction())
                tb->defaultAction()->setEnabled(true);
        }
}

// Swaps the place list and the map panel inside the splitter. Showing the panel also draws the
// map; hiding it leaves the browser in place for the next time.
void TFormSlownikDrzew::PokazPanelMapy(bool on)
{
    if (!m_panelMapy || !m_obszarMiejsc)
        return;
    // The page takes the splitter's share the list had, and gives it back:
    // a widget shown in a splitter keeps the share it had while hidden.
    auto* splitter = qobject_cast<QSplitter*>(m_panelMapy->parentWidget());
    // The sizes have to be read before the visibility changes, because a hidden child counts as 0.
    const QList<int> przed = splitter ? splitter->sizes() : QList<int>();
    // Index of the child about to be hidden, whose height goes to the other. From {300, 0, 200},
    // turning the map on gives {0, 300, 200}, and turning it off goes back to the first. The uses
    // panel, child 2, keeps its height. A height of 0, as when the map is already on or nothing is
    // laid out yet, leaves the sizes alone.
    const int ktory = on ? 0 : 1;
    const int wysokosc = przed.size() > 1 ? przed[ktory] : 0;
    m_mapaWlaczona = on;
    m_obszarMiejsc->setVisible(!on);
    m_panelMapy->setVisible(on);
    if (splitter && wysokosc > 0) {
        QList<int> po = splitter->sizes();
        po[ktory] = 0;
        po[1 - ktory] = wysokosc;
        splitter->setSizes(po);
    }
    // Comes last because the page is made for the panel's width and height, which are right only
    // after it is shown and sized.
    if (on)
        PokazMapeMiejsc();
}

// Writes the map page for the chosen kind of use and loads it. Called when the panel is shown and
// again by OdswiezListeMiejsc while the map is on. Without the service, the panel or a work folder
// it does nothing.
void TFormSlownikDrzew::PokazMapeMiejsc()
{
    if (!m_services.placesMapPage || !m_panelMapy || Foldery().WorkFolder.isEmpty())
        return;
    // The browser is made once and then kept; its links go through ObsluzLinkPodgladu.
    if (!m_przegladarkaMapy) {
        m_przegladarkaMapy = CreateBrowser(m_panelMapy, m_services.previewBrowserFactory, BrowserKind::Map);
        m_przegladarkaMapy->setObjectName(QStringLiteral("CppWebBrowserMapaMiejsc"));
        m_przegladarkaMapy->SetHandler([this](const QUrl& u) { return ObsluzLinkPodgladu(u); });
        m_panelMapy->layout()->addWidget(m_przegladarkaMapy);
    }
    const QString folder = orma::preview::FolderTemp();
    QDir().mkpath(folder);
    // The name is appended without a separator, so the folder's path has to end with one. The same
    // file is written again for each map.
    const QString plik = folder + QStringLiteral("mapa.html");
    const int typ = m_typMiejsca ? m_typMiejsca->currentData().toInt() : TMiejsceOdw::KodWszystkie;
    // The browser moves only after the page was written; on failure it keeps what it showed
    // before.
    if (m_services.placesMapPage(plik, typ, m_panelMapy->width(), m_panelMapy->height()))
        m_przegladarkaMapy->Navigate(QUrl::fromLocalFile(plik));
}

// Refreshes the place list, and the map with it while the map is on, so a new kind or search text
// reaches both through this one method.
void TFormSlownikDrzew::OdswiezListeMiejsc(int id, bool update)
{
    ListTab* t = Tab(ListaRodzaj::Miejsca);
    if (!t)
        return;
    t->usun->setEnabled(false);
    KVBaza& b = ProgramDatabase();
    const KVSortSettings& s = b.SortSettingsMiejsca;
    // "L. odwołań" counts the uses of the kind chosen now.
    if (s.Kol1 == 18 || s.Kol2 == 18 || s.Kol3 == 18)
        b.SortMiejsca();
    RefreshVirtual(*t, id, update);
    if (m_mapaWlaczona)
        PokazMapeMiejsc();
}

// Lists the uses of one place, limited to the kind chosen in the combo box and to
// MaxOdwolanDoMiejsca rows. A null place empties the list and shows "?" as the name.
void TFormSlownikDrzew::PokazOdwolaniaMiejsca(TMiejsce* miejsce)
{
    if (!m_uzyciaMiejsca)
        return;
    QStandardItemModel* model = Model(m_uzyciaMiejsca);
    model->removeRows(0, model->rowCount());
    if (!miejsce) {
        m_nazwaMiejsca->setText(QStringLiteral("?"));
        return;
    }
    m_nazwaMiejsca->setText(miejsce->Nazwa);
    const int rodzaj = m_typMiejsca->currentData().toInt();
    for (const UzycieMiejsca& u : orma::tabs::UzyciaMiejsca(ProgramDatabase(), *miejsce, rodzaj, MaxOdwolanDoMiejsca)) {
        // The first cell carries the class and the id of the record that uses the place, so a row
        // can be led back to its record without reading its text.
        auto* dotyczy = new QStandardItem(u.dotyczy);
        dotyczy->setData(u.klasa, FieldRole);
        dotyczy->setData(u.id, IdRole);
        model->appendRow({dotyczy, new QStandardItem(u.opis)});
    }
}

// ---- the selection of the three lists --------------------------------------------------

void TFormSlownikDrzew::PoZaznaczeniuZakladki(ListTab& t)
{
    const QModelIndexList rows = t.view->selectionModel()->selectedRows();
    const int n = static_cast<int>(rows.size());
    // Only a single selected row gives an id. With none or with three selected it is -1, which
    // empties the panel and disables the commands for one record.
    const int id = n == 1 ? t.model->IdOfRow(rows.first().row()) : -1;
    KVBaza& b = ProgramDatabase();
    switch (t.lista) {
    case ListaRodzaj::Zrodla:
        UstawPrzycisk("edytujZrodlo", n == 1);
        UstawPrzycisk("KopiaZrodla", n == 1);
        m_idZrodla = id;
        // The panel then shows the citations of the whole file, so a change of the selected source
        // must not refill it or touch its buttons.
        if (m_widokOdwolan)
            break;
        if (id == -1) {
            Model(m_listaOdwolan)->removeRows(0, Model(m_listaOdwolan)->rowCount());
            m_podpisOdwolan->setText(GetTekst(604));
        } else {
            OdswiezOdwolaniaZrodla(id, -1);
        }
        UstawPrzycisk("ButtonDolaczOsobeDoZrodla", id != -1);
        UstawPrzycisk("ButtonDolaczZwiazekDoZrodla", id != -1);
        break;
    case ListaRodzaj::KartyGrobow: {
        // While all rows are being selected nothing is done here: the edit button, m_idKG and the
        // persons shown stay as they were.
        if (m_zaznaczanieWszystkich)
            return;
        UstawPrzycisk("BitBtnKGEdytuj", n == 1);
        m_idKG = id;
        QStandardItemModel* model = Model(m_osobyKarty);
        model->removeRows(0, model->rowCount());
        if (id != -1)
            for (const OsobaKarty& o : OsobyKartyGrobu(b, id)) {
                auto* item = new QStandardItem(o.opis);
                item->setData(o.id, IdRole);
                model->appendRow(item);
            }
        break;
    }
    case ListaRodzaj::Miejsca:
        UstawPrzycisk("BitBtnMSCEdytuj", n == 1);
        m_idMiejsca = id;
        PokazOdwolaniaMiejsca(id != -1 ? b.FindMiejsce(id) : nullptr);
        break;
    default:
        break;
    }
}

// ---- searches ----------------------------------------------------------------------------

void TFormSlownikDrzew::WyszukajListe(int lista)
{
    ListTab* t = Tab(lista);
    if (!t)
        return;
    const int field = t->pole->currentIndex() >= 0 ? t->pole->currentData().toInt() : -1;
    KVBaza& b = ProgramDatabase();
    const QString tekst = t->szukaj->text();
    // Sources and grave cards are filtered by this ready pattern. Places are given the raw text
    // and the state of the box instead, along with the kind of use.
    const QString wzor = WzorWyszukiwania(tekst, t->zawiera->isChecked(), PoleDokladne(lista, field));
    switch (lista) {
    case ListaRodzaj::Zrodla: {
        // A citation field's texts are those of every citation of the file.
        const ListSortThreads threads(ListPartsRunner());
        b.FilterZrodla(field, wzor, true);
        OdswiezListeZrodel(-1, true);
        break;
    }
    case ListaRodzaj::KartyGrobow:
        b.FilterKartyGrobow(field, wzor, true);
        OdswiezListeKartGrobow(-1, true);
        break;
    case ListaRodzaj::Miejsca:
        b.FilterMiejsca(field, tekst, true, m_typMiejsca ? m_typMiejsca->currentData().toInt() : -2,
                        t->zawiera->isChecked());
        OdswiezListeMiejsc(-1, true);
        break;
    default:
        break;
    }
}

// Empties the search and shows the full list again, this time asking for the remembered record,
// unlike WyszukajListe. For places the chosen kind stays in force, so that list may still be
// shorter than the file's.
void TFormSlownikDrzew::WyczyscFiltrListy(int lista)
{
    ListTab* t = Tab(lista);
    if (!t)
        return;
    // The flag is up only while the two widgets change and is down again before the filter is
    // reset and the list refreshed below.
    m_czyszczenieWyszukiwania = true;
    t->szukaj->clear();
    t->zawiera->setChecked(false);
    m_czyszczenieWyszukiwania = false;
    KVBaza& b = ProgramDatabase();
    switch (lista) {
    case ListaRodzaj::Zrodla:
        b.FilterZrodla(-1, QString(), true);
        OdswiezListeZrodel(m_idZrodla, true);
        break;
    case ListaRodzaj::KartyGrobow:
        b.FilterKartyGrobow(-1, QString(), true);
        OdswiezListeKartGrobow(m_idKG, true);
        break;
    case ListaRodzaj::Miejsca:
        b.FilterMiejsca(-1, QString(), true, m_typMiejsca ? m_typMiejsca->currentData().toInt() : -2, false);
        OdswiezListeMiejsc(m_idMiejsca, true);
        break;
    default:
        break;
    }
}

// ---- monographs --------------------------------------------------------------------------

void TFormSlownikDrzew::BuildMonografie()
{
    QWidget* page = m_pageControl->widget(TabMonografie);
    if (!page)
        return;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* naglowek = new QLabel(tr("Monografie"), page);
    naglowek->setStyleSheet(QStringLiteral("background-color: rgb(124,124,124); color: white; "
                                           "font-family: Tahoma; font-weight: bold; font-size: 16px; padding: 2px;"));
    layout->addWidget(naglowek);
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(tr("Wybierz typ"), page));
    m_typMonografii = new QComboBox(page);
    m_typMonografii->setObjectName(QStringLiteral("ComboBoxTypMonografii"));
    m_typMonografii->addItems(RodzajeMonografii());
    bar->addWidget(m_typMonografii);
    bar->addSpacing(20);
    const QString edytuj = GetTekst(WersjaPrzegladarki() ? 146 : 303);
    NowyPrzycisk(page, bar, "BitBtnEdytujMonografie", edytuj, false);
    NowyPrzycisk(page, bar, "BitBtnMonografiaPodglad", tr("&Podgląd"), false)->setToolTip(tr("Podgląd wydruku"));
    NowyPrzycisk(page, bar, "BitBtnPokazDane", tr("&Pokaż dane"), false)
        ->setToolTip(tr("Pokaż dane obiektu, którego dotyczy monografia"));
    NowyPrzycisk(page, bar, "BitBtnUsunMonografie", tr("&Usuń  (Del)"), false);
    bar->addStretch(1);
    layout->addLayout(bar);
    // A nameless column is put in front and hidden. Its item carries the monograph's id and kind,
    // so a visible cell c stands in model column c + 1.
    m_listaMonografii = MalaLista(page, "ListViewMonografie", QStringList{QString()} + KolumnyMonografii());
    m_listaMonografii->setColumnHidden(0, true);
    // Indexed by model column, so the entry for the hidden column 0 is a filler and the loop
    // starts at 1.
    const int szerokosci[] = {0, 40, 80, 300, 150, 90};
    for (int c = 1; c < 6; ++c)
        m_listaMonografii->setColumnWidth(c, szerokosci[c]);
    layout->addWidget(m_listaMonografii, 1);
    auto* bottom = new QHBoxLayout;
    m_statusMonografii = new QLabel(page);
    m_statusMonografii->setObjectName(QStringLiteral("LabelMonografieCount"));
    bottom->addWidget(m_statusMonografii, 1);
    auto* odswiez = new QPushButton(tr("Odśwież listę (F5)"), page);
    bottom->addWidget(odswiez);
    layout->addLayout(bottom);
    connect(odswiez, &QPushButton::clicked, this, [this] { OdswiezListeMonografii(m_idMonografii, true); });
    // Connected after addItems, since adding the first entries already changes the current index
    // and would start a refresh before the table exists.
    connect(m_typMonografii, &QComboBox::currentIndexChanged, this,
            [this] { OdswiezListeMonografii(m_idMonografii, true); });
    connect(m_listaMonografii->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { MonografieColumnClick(c); });
    // The list's popup holds the monographs folder's tidy.
    m_listaMonografii->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_listaMonografii, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        QMenu menu(this);
        menu.setObjectName(QStringLiteral("PopupMenuDostosuj"));
        UzupelnijPopupListy(&menu, 9);
        // The other lists' items mean nothing for monograph rows.
        for (QAction* a : menu.actions())
            a->setVisible(a->isVisible() && a->objectName() == QStringLiteral("Porządkuj folder monografii"));
        // Added after the loop above, which would otherwise hide this item as well.
        if (!WersjaPrzegladarki()) {
            menu.addSeparator();
            QAction* wszystkie = menu.addAction(tr("Zaznacz wszystkie obiekty na liście"), this,
                                                [this] { ZaznaczWszystkieMonografie(); });
            wszystkie->setObjectName(QStringLiteral("Zaznacz wszystkie obiekty na liście"));
        }
        // The position of a scroll area's context menu is in viewport coordinates, so the viewport
        // does the mapping; mapping from the table would be off by the header's height.
        menu.exec(m_listaMonografii->viewport()->mapToGlobal(pos));
    });
    // Keeps m_idMonografii at the first selected row's id, or -1, and switches the buttons. It
    // also runs when a refill clears the table, so the member changes during
    // OdswiezListeMonografii.
    connect(m_listaMonografii->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList rows = m_listaMonografii->selectionModel()->selectedRows();
        const bool wybrany = !rows.isEmpty();
        for (const char* b :
             {"BitBtnEdytujMonografie", "BitBtnUsunMonografie", "BitBtnPokazDane", "BitBtnMonografiaPodglad"})
            UstawPrzycisk(b, wybrany);
        m_idMonografii = wybrany ? Model(m_listaMonografii)->item(rows.first().row(), 0)->data(IdRole).toInt() : -1;
    });
}

void TFormSlownikDrzew::ZaznaczWszystkieMonografie()
{
    if (!m_listaMonografii)
        return;
    // The selection signal is sent from inside selectAll, so the flag has to be up for exactly
    // that call.
    m_zaznaczanieWszystkich = true;
    m_listaMonografii->selectAll();
    m_zaznaczanieWszystkich = false;
}

// ---- the tabs' record counts ------------------------------------------------------------

void TFormSlownikDrzew::ScheduleTabCountCheck()
{
    // A change marked off the window's thread waits for one marked on it.
    if (QThread::currentThread() != thread())
        return;
    if (!m_timerLicznikow) {
        // Made at the first use, by then surely on the window's thread, where the timer has to
        // live. With an interval of 0 it fires when control returns to the event loop, so
        // MatchTabCounts sees the finished step and not its middle.
        m_timerLicznikow = new QTimer(this);
        m_timerLicznikow->setSingleShot(true);
        m_timerLicznikow->setInterval(0);
        connect(m_timerLicznikow, &QTimer::timeout, this, &TFormSlownikDrzew::MatchTabCounts);
    }
    // Many changes in one step (an import, a cascade of deletes) give one check.
    if (!m_timerLicznikow->isActive())
        m_timerLicznikow->start();
}

// Finds the tabs whose title no longer gives the right count and refreshes only those. A title
// that says 120 when there are now 121 records leads to a refresh; one that is still right costs
// just a text comparison.
void TFormSlownikDrzew::MatchTabCounts()
{
    KVBaza& b = ProgramDatabase();
    // A load or a save under way: the open refreshes every list at its end.
    if (b.Wczytywanie || b.Zapisywanie || m_listy.empty())
        return;
    const int aktywna = IndeksAktywnejListy();
    const auto zmieniony = [this](QWidget* page, const QString& podpis) {
        const int i = page ? m_pageControl->indexOf(page) : -1;
        return i >= 0 && m_pageControl->tabText(i) != podpis;
    };
    // Builds the title the tab would have with the given total, from its present text, and
    // compares the two. A page missing from the tab control counts as unchanged.
    const auto liczbaZmieniona = [&](QWidget* page, int total) {
        const int i = page ? m_pageControl->indexOf(page) : -1;
        return i >= 0 && zmieniony(page, LicznikZakladki(m_pageControl->tabText(i), total));
    };
    for (int lista : {ListaRodzaj::Osoby, ListaRodzaj::Zwiazki, ListaRodzaj::Zdjecia, ListaRodzaj::Widoki,
                      ListaRodzaj::ZdjeciaGrupowe, ListaRodzaj::KartyGrobow, ListaRodzaj::Miejsca}) {
        ListTab* t = Tab(lista);
        if (!t || !liczbaZmieniona(t->page, LicznikListy(*t)))
            continue;
        const int id = ZapamietaneId(lista);
        // Only the tab in front is refreshed with update set; the others get their rows and titles
        // without it.
        const bool update = lista == aktywna;
        switch (lista) {
        case ListaRodzaj::Osoby:
            OdswiezListeOsob(id, update);
            break;
        case ListaRodzaj::Zwiazki:
            OdswiezListeZwiazkow(id, update);
            break;
        case ListaRodzaj::Zdjecia:
            OdswiezListeMultimediow(id, update);
            break;
        case ListaRodzaj::Widoki:
            OdswiezListeDrzew(id, update);
            break;
        case ListaRodzaj::ZdjeciaGrupowe:
            OdswiezListeZdjecGrupowych(id, update);
            break;
        case ListaRodzaj::KartyGrobow:
            OdswiezListeKartGrobow(id, update);
            break;
        case ListaRodzaj::Miejsca:
            OdswiezListeMiejsc(id, update);
            break;
        default:
            break;
        }
    }
    // Sources stand outside the loop because their title holds two counts, so a change in
    // citations alone must refresh the tab too.
    if (ListTab* t = Tab(ListaRodzaj::Zrodla);
        t && zmieniony(t->page, PodpisZakladkiZrodel(b.Zrodla.Count(), b.Odwolania.Count())))
        OdswiezListeZrodel(m_idZrodla, aktywna == ListaRodzaj::Zrodla);
    if (liczbaZmieniona(m_pageControl->widget(TabMonografie), static_cast<int>(b.Monografie.size())))
        OdswiezListeMonografii(m_idMonografii, aktywna == 9);
}

// Reads the monographs of the chosen kind again, sorts them by m_sortMonografii and refills the
// table, then selects id or, when it is not there, the first row.
void TFormSlownikDrzew::OdswiezListeMonografii(int id, bool update)
{
    if (!m_listaMonografii)
        return;
    if (update)
        m_listaMonografii->setUpdatesEnabled(false);
    KVBaza& b = ProgramDatabase();
    // The combo box gives -1 when nothing is chosen; that is taken as the first kind.
    QList<WierszMonografii> wiersze =
        Monografie(b, std::max(0, m_typMonografii->currentIndex()), Foldery().MonographFolder);
    SortujMonografie(wiersze, m_sortMonografii);
    QStandardItemModel* model = Model(m_listaMonografii);
    // Removing a selected row makes the selection handler set m_idMonografii to -1. The callers
    // pass that member, but id is a copy, so the record can still be found below.
    model->removeRows(0, model->rowCount());
    int wybrany = -1;
    for (const WierszMonografii& w : wiersze) {
        auto* ukryta = new QStandardItem();
        ukryta->setData(w.id, IdRole);
        ukryta->setData(w.rodzaj, FieldRole);
        QList<QStandardItem*> row{ukryta};
        for (int c = 0; c < w.komorki.size(); ++c) {
            auto* item = new QStandardItem(w.komorki[c]);
            // Here c counts the visible cells, one less than the model column: 0 and 1 go to the
            // right, 3 and 4 to the centre, the others to the left.
            item->setTextAlignment(c <= 1             ? Qt::AlignRight | Qt::AlignVCenter
                                   : c == 3 || c == 4 ? Qt::AlignCenter
                                                      : Qt::AlignLeft | Qt::AlignVCenter);
            // Looks on the disk once for each row, and only when the setting is on, so a long list
            // in a slow folder makes the refill slower. Cell 5 must hold a path that can be
            // checked as it stands.
            if (ShowMissingFilesInRed && c == 5 && !QFileInfo::exists(w.komorki[5]))
                item->setForeground(Qt::red);
            row << item;
        }
        if (w.id == id)
            wybrany = model->rowCount();
        model->appendRow(row);
    }
    if (update)
        m_listaMonografii->setUpdatesEnabled(true);
    // Covers an id of -1, a deleted monograph and one of another kind. An empty table stays
    // without a selection.
    if (wybrany < 0 && model->rowCount() > 0)
        wybrany = 0;
    if (wybrany >= 0) {
        m_listaMonografii->selectRow(wybrany);
        // Scrolls to column 1, as column 0 is hidden.
        m_listaMonografii->scrollTo(model->index(wybrany, 1));
    }
    // The total covers all kinds, while the status line also gives the number shown.
    // MatchTabCounts compares the tab with this same total, so choosing a kind does not look like
    // a changed count.
    const int total = static_cast<int>(b.Monografie.size());
    m_statusMonografii->setText(StatusListy(static_cast<int>(wiersze.size()), total));
    UstawLicznikZakladki(m_pageControl->widget(TabMonografie), total);
}

// Sorts by the clicked column and turns the direction at a second click. The sign of
// m_sortMonografii holds the direction: clicking column 3 gives 2, again -2, and again 2.
void TFormSlownikDrzew::MonografieColumnClick(int column)
{
    // "LP" and the hidden column do not sort.
    const int tag = column - 1;
    if (tag <= 0)
        return;
    m_sortMonografii = m_sortMonografii == tag ? -tag : tag;
    QHeaderView* h = m_listaMonografii->horizontalHeader();
    h->setSortIndicatorShown(true);
    // The arrow takes the model's column, not the tag. It is only a picture here, as the rows are
    // ordered by the refill that follows.
    h->setSortIndicator(column, m_sortMonografii > 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
    OdswiezListeMonografii(m_idMonografii, true);
}

// ---- the record editors' entries --------------------------------------------------------

void TFormSlownikDrzew::PolaczEdytoryRekordow()
{
    // Sources, citations, places and grave cards are added and edited by
    // the commands library.
    if (QAction* zadania = Akcja(QStringLiteral("Lista zadań do wykonania ...")); zadania && m_services.taskList) {
        zadania->setEnabled(true);
        zadania->setShortcut(Qt::Key_F9);
        connect(zadania, &QAction::triggered, this, [this] {
            // The edition is asked when the command runs, not when it is connected; in the viewer
            // edition the command does nothing.
            if (!WersjaPrzegladarki())
                m_services.taskList(this);
        });
    }
    if (QAction* wlasciwosci = Akcja(QStringLiteral("Właściwości pliku ..."));
        wlasciwosci && m_services.fileProperties) {
        wlasciwosci->setEnabled(true);
        connect(wlasciwosci, &QAction::triggered, this, [this] {
            m_services.fileProperties(this);
            // Set after the service has returned, so the title is made from the file's data as it
            // stands then.
            UstawTytulOkna();
        });
    }
}
