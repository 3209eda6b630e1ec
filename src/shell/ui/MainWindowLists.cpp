// The record lists of the main window: persons, unions, multimedia, saved
// trees and group photos, with their search bars, column sets and marks.

#include "shell/ui/MainWindowLists.h"

#include <algorithm>

#include "datafile/KV_ColumnsSettings.h"
#include "datafile/SortFilterStorage.h"
#include "foundation/GenTeksty.h"
#include "foundation/FontSetup.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "foundation/PictureHelpers.h"
#include "foundation/RaportItem.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/TMiejsce.h"
#include "model/TZrodlo.h"
#include "model/TZdjecie.h"
#include "model/ZG_Zdjecie.h"
#include "platform/IniFile.h"
#include "shell/KorvexApps.h"
#include "shell/MediaFileStates.h"
#include "program/ProgramFolders.h"
#include "shell/RecordLists.h"

#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QStandardItemModel>
#include <QTreeView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace orma::lists;
using namespace UstawieniaGlobalne;

namespace {

// Tab pages of the lists (positions in the page control).
constexpr int TabOsoby = 1, TabZwiazki = 2, TabZdjecia = 3, TabWidoki = 4, TabZG = 5, TabZrodla = 6, TabKG = 9,
              TabMiejsca = 10;

// Draws the header's sort arrow in memory: a grey triangle on a transparent 16 x 16 pixmap, with
// its tip at y 5 when it points up and at y 11 when it points down.
QIcon Arrow(bool up)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 80, 80));
    const QPolygonF tri = up ? QPolygonF({QPointF(4, 11), QPointF(12, 11), QPointF(8, 5)})
                             : QPolygonF({QPointF(4, 5), QPointF(12, 5), QPointF(8, 11)});
    p.drawPolygon(tri);
    return QIcon(pm);
}

// The colour patch of a menu entry. Two pixels on each side stay transparent, so 28 x 10 of the 32
// x 14 pixels take the mark's colour.
QIcon Swatch(int mark)
{
    QPixmap pm(32, 14);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.fillRect(pm.rect().adjusted(2, 2, -2, -2), KolorZnacznika(mark));
    return QIcon(pm);
}

// Selected rows bold; their text keeps the row's colour (the colour mark)
// unless the highlight text colour is asked for.
class RowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // The base class fills the option from the model first; run after the changes below, it
        // would overwrite the font again.
        QStyledItemDelegate::initStyleOption(option, index);
        if (!(option->state & QStyle::State_Selected))
            return;
        option->font = ListRowBold(option->font);
        // With SetKolorCzcionkiXP on, the highlight text colour of the palette stays. Otherwise it
        // is replaced by the row's own foreground, or by the ordinary text colour when the model
        // gives none, so a selected row still shows its colour.
        if (!SetKolorCzcionkiXP) {
            const QVariant fg = index.data(Qt::ForegroundRole);
            const QColor c = fg.isValid() ? fg.value<QColor>() : option->palette.color(QPalette::Text);
            option->palette.setColor(QPalette::HighlightedText, c);
        }
    }
};

// Ctrl+Home and Ctrl+End go to the first and the last record and select it:
// the view's own way only moves the focus there, which left the selection
// (and the preview pane showing it) on a record out of sight.
class WholeListKeys : public QObject
{
public:
    // The view is also the parent of the filter, so the filter goes when the view does and m_view
    // does not outlive its target.
    explicit WholeListKeys(QTableView* view)
        : QObject(view),
          m_view(view)
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // The keypad modifier is masked out so that Home and End on the numeric keypad work too.
        // Ctrl with Shift is not equal to Ctrl alone and is left to the view.
        if ((key->key() != Qt::Key_Home && key->key() != Qt::Key_End) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier)
            return false;
        QAbstractItemModel* model = m_view->model();
        // On an empty list the key is consumed without effect, which also avoids asking for row -1
        // below.
        if (!model || model->rowCount() == 0)
            return true;
        const int row = key->key() == Qt::Key_Home ? 0 : model->rowCount() - 1;
        const QModelIndex current = m_view->currentIndex();
        // Keeps the current column, so that scrollTo() does not jump sideways. Without a current
        // cell column 1 is taken, since column 0 is hidden.
        const QModelIndex to = model->index(row, current.isValid() ? current.column() : 1);
        m_view->selectionModel()->setCurrentIndex(to, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_view->scrollTo(to);
        return true;
    }

private:
    QTableView* m_view;
};

// Gives -1 both for a null box and for a box with nothing chosen; the searches receive that as the
// field id.
int SelectedField(const QComboBox* box)
{
    return box && box->currentIndex() >= 0 ? box->currentData().toInt() : -1;
}

// An id that the box does not offer falls back to the first entry, and an empty box is left
// without a choice.
void SelectField(QComboBox* box, int fieldId)
{
    const int i = box->findData(fieldId);
    box->setCurrentIndex(i >= 0 ? i : (box->count() > 0 ? 0 : -1));
}

} // namespace

// ---- building ------------------------------------------------------------------

// A tab's list is built top to bottom: its title and search bar, the list
// and the area round it, the bottom row of buttons, and then the signals.
void TFormSlownikDrzew::BuildList(ListTab& t)
{
    auto* layout = new QVBoxLayout(t.page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);

    t.naglowek = new QLabel(t.nazwa, t.page);
    t.naglowek->setObjectName(QStringLiteral("Naglowek"));
    t.naglowek->setAutoFillBackground(true);
    t.naglowek->setStyleSheet(QStringLiteral("background-color: rgb(124,124,124); color: white; "
                                             "font-family: Tahoma; font-weight: bold; font-size: 16px; padding: 2px;"));
    layout->addWidget(t.naglowek);
    // The order of these calls matters: the area takes in the view made by BuildListView(), and
    // ConnectList() needs the widgets of all the steps before it, from the search boxes to the
    // refresh button of the bottom row.
    BuildListSearchBar(t, layout);
    BuildListView(t);
    BuildListArea(t, layout);
    BuildListBottom(t, layout);
    ConnectList(t);
}

// The field to search, the text and its options, the clear button, and the
// sort and filter buttons of the persons', unions' and multimedia lists.
void TFormSlownikDrzew::BuildListSearchBar(ListTab& t, QVBoxLayout* layout)
{
    auto* bar = new QHBoxLayout;
    t.pole = new QComboBox(t.page);
    t.pole->setObjectName(QStringLiteral("PolaWyszukiwania"));
    t.pole->setPlaceholderText(tr("Wybierz pole  =>"));
    FieldList pola;
    if (t.lista == ListaRodzaj::Zrodla)
        // The sources view searches the sources' fields and their citations' fields.
        TZrodlo::FillColumnList(pola, true, true, true);
    else
        GetListColumns(pola, t.lista);
    // Each entry carries its field id as item data, which SelectField() and SelectedField() rely
    // on. The row number is no field of a record, so it is not offered for searching.
    for (const FieldListEntry& e : pola)
        if (e.id != KolumnaLp)
            t.pole->addItem(e.caption, e.id);
    t.szukaj = new QLineEdit(t.page);
    t.szukaj->setObjectName(QStringLiteral("Szukaj"));
    t.szukaj->setClearButtonEnabled(false);
    t.zawiera = new QCheckBox(tr("Zawiera"), t.page);
    bar->addWidget(t.pole);
    bar->addWidget(t.szukaj, 1);
    bar->addWidget(t.zawiera);
    // Just these two lists get a second search box with its own "Zawiera" switch. Code that serves
    // the tabs alike therefore tests t.dane before using it or t.daneZawiera.
    if (t.lista == ListaRodzaj::Osoby || t.lista == ListaRodzaj::Zwiazki) {
        auto* label = new QLabel(t.lista == ListaRodzaj::Osoby ? tr("Dane osoby") : tr("Mąż / Żona"), t.page);
        t.dane = new QLineEdit(t.page);
        t.dane->setObjectName(QStringLiteral("Dane"));
        if (t.lista == ListaRodzaj::Osoby)
            t.dane->setToolTip(tr("Poprzedź tekst znakiem * (gwiazdka) aby szukać wpisów zawierających wpisaną "
                                  "wartość."));
        t.daneZawiera = new QCheckBox(tr("Zawiera"), t.page);
        bar->addWidget(label);
        bar->addWidget(t.dane, 1);
        bar->addWidget(t.daneZawiera);
    }
    t.wyczysc = new QPushButton(tr("Wyczyść (F10)"), t.page);
    bar->addWidget(t.wyczysc);
    if (t.lista == ListaRodzaj::Osoby || t.lista == ListaRodzaj::Zwiazki || t.lista == ListaRodzaj::Zdjecia) {
        // The number 1, 2 or 3 is what the filter services, WyczyscPolaWyszukiwania() and
        // ZastosujFiltr() understand. It is not the list kind, and it is one more than the index
        // into the two name tables below.
        const int rodzaj = t.lista == ListaRodzaj::Osoby ? 1 : t.lista == ListaRodzaj::Zwiazki ? 2 : 3;
        static const char* const filtry[] = {"AdvToolButtonMenuZastosujFiltrOsoby",
                                             "AdvToolButtonMenuZastosujFiltrZwiazki",
                                             "AdvToolButtonMenuZastosujFiltrZdjecia"};
        static const char* const sortuj[] = {"BitBtnSortujOsoby", "BitBtn13", "BitBtn2"};
        // "&Sortuj" comes with the sort dialog, which enables it.
        auto* sortowanie = new QPushButton(tr("&Sortuj"), t.page);
        sortowanie->setObjectName(QLatin1String(sortuj[rodzaj - 1]));
        sortowanie->setEnabled(false);
        bar->addWidget(sortowanie);
        t.filtruj = new QToolButton(t.page);
        t.filtruj->setObjectName(QLatin1String(filtry[rodzaj - 1]));
        t.filtruj->setText(tr("Filtruj"));
        // A click opens the filter editor, the arrow the presets.
        t.filtruj->setPopupMode(QToolButton::MenuButtonPopup);
        auto* menu = new QMenu(t.filtruj);
        t.filtruj->setMenu(menu);
        // When no filter editor is set, a click on the button itself opens the preset menu
        // instead. The button pointer is captured under its own name, so the handler does not
        // depend on the reference t.
        connect(t.filtruj, &QToolButton::clicked, this, [this, b = t.filtruj, rodzaj] {
            if (m_services.filterEditor)
                m_services.filterEditor(rodzaj);
            else
                b->showMenu();
        });
        // The menu is filled again each time it opens, so presets stored since the last opening
        // appear and the enabled states follow the services set by then. Clearing it first keeps
        // the entries from piling up.
        connect(menu, &QMenu::aboutToShow, this, [this, menu, rodzaj] {
            menu->clear();
            menu->addAction(tr("Dostosuj filtry..."), this,
                            [this, rodzaj] {
                                if (m_services.filterEditor)
                                    m_services.filterEditor(rodzaj);
                            })
                ->setEnabled(bool(m_services.filterEditor));
            menu->addSeparator();
            const IniFile ini(gFolderFiltrow + FiltrPresetFileName(rodzaj));
            for (const FiltrPreset& p : ReadFiltrPresets(ini)) {
                // The section name is copied into the action, because the list of presets ends
                // with this handler, before the user can choose an entry.
                const QString sekcja = p.sekcja;
                menu->addAction(p.nazwa, this,
                                [this, rodzaj, sekcja] {
                                    if (m_services.filterPreset)
                                        m_services.filterPreset(rodzaj, sekcja);
                                })
                    ->setEnabled(bool(m_services.filterPreset));
            }
        });
        bar->addWidget(t.filtruj);
    }
    layout->addLayout(bar);
}

void TFormSlownikDrzew::BuildListView(ListTab& t)
{
    // The model starts without database and columns: BuildListTabs() sets the database after the
    // tab is built, and ZastosujZestawKolumn() brings the columns.
    t.model = new RecordListModel(t.lista, this);
    t.model->SetArrows(Arrow(true), Arrow(false));
    t.view = new QTableView(t.page);
    t.view->setObjectName(QStringLiteral("Lista"));
    t.view->setModel(t.model);
    t.view->setItemDelegate(new RowDelegate(t.view));
    t.view->setSelectionBehavior(QAbstractItemView::SelectRows);
    t.view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    t.view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t.view->setShowGrid(true);
    t.view->setWordWrap(false);
    t.view->installEventFilter(new WholeListKeys(t.view));
    t.view->setFont(QFont(QStringLiteral("Tahoma"), -1));
    {
        // Sized in pixels, not points, so the text height does not depend on the screen's
        // resolution setting. The font has to be set before the row height is taken from it below.
        QFont f(QStringLiteral("Tahoma"));
        f.setPixelSize(13);
        t.view->setFont(f);
    }
    // Rows of one height: nothing is measured per row, so a list of 100,000
    // records scrolls as fast as one of ten.
    QHeaderView* rows = t.view->verticalHeader();
    rows->setVisible(false);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    // The height is that of the font plus 4 pixels. BuildStalaKolumna() copies this value, so that
    // the rows of both tables stay level.
    rows->setDefaultSectionSize(QFontMetrics(t.view->font()).height() + 4);
    QHeaderView* header = t.view->horizontalHeader();
    // A dragged column is stored right away by the sectionMoved handler in ConnectList().
    header->setSectionsMovable(true);
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
}

// The list's area with the tab's own panels: the persons' fixed column, the
// tiles, and the preview, details or record panel beside or below it.
void TFormSlownikDrzew::BuildListArea(ListTab& t, QVBoxLayout* layout)
{
    BuildPrzyciski(t);
    t.obszar = new QWidget(t.page);
    t.obszar->setObjectName(QStringLiteral("ObszarListy"));
    auto* obszar = new QVBoxLayout(t.obszar);
    obszar->setContentsMargins(0, 0, 0, 0);
    obszar->setSpacing(0);
    // BuildStalaKolumna() puts the persons' list into the area itself, in one row with the fixed
    // column; adding the view here as well would take it out of that row.
    if (t.lista == ListaRodzaj::Osoby)
        BuildStalaKolumna(t, obszar);
    else
        obszar->addWidget(t.view, 1);
    BuildKafelki(t);
    // The cases differ in who places the area on the page. Sources, grave cards and places have a
    // builder that takes the area and returns a widget to add; the default adds the area directly;
    // the preview and details builders are handed the page layout.
    switch (t.lista) {
    case ListaRodzaj::Osoby:
    case ListaRodzaj::Zwiazki:
        BuildPodglad(t, t.obszar, layout);
        break;
    case ListaRodzaj::Zdjecia:
    case ListaRodzaj::ZdjeciaGrupowe:
        BuildSzczegoly(t, layout);
        break;
    case ListaRodzaj::Zrodla:
        layout->addWidget(BuildZrodla(t, t.obszar), 1);
        break;
    case ListaRodzaj::KartyGrobow:
        layout->addWidget(BuildKartyGrobow(t, t.obszar), 1);
        break;
    case ListaRodzaj::Miejsca:
        layout->addWidget(BuildMiejsca(t, t.obszar), 1);
        break;
    default:
        layout->addWidget(t.obszar, 1);
        break;
    }
}

// The status line, the delete button, the reports of the tab, the chart and
// "open in" buttons of the persons' list, and the refresh button.
void TFormSlownikDrzew::BuildListBottom(ListTab& t, QVBoxLayout* layout)
{
    auto* bottom = new QHBoxLayout;
    t.status = new QLabel(t.page);
    t.status->setObjectName(QStringLiteral("Status"));
    t.odswiez = new QPushButton(tr("Odśwież listę (F5)"), t.page);
    bottom->addWidget(t.status, 1);
    // Saved trees get no delete button here, so t.usun has to be tested before use, as
    // OnSelection() does.
    if (t.lista != ListaRodzaj::Widoki) {
        // Deleting comes with the main window commands; the button follows
        // the selection already.
        static const char* const nazwy[] = {"",
                                            "BitBtnUsun",
                                            "BitBtnUsunOsobe",
                                            "",
                                            "BitBtnUsunZwiazek",
                                            "BitBtnUsunZG",
                                            "BitBtnUsunZrodlo",
                                            "BitBtnKGUsun",
                                            "BitBtnMSCUsun"};
        t.usun = new QPushButton(tr("&Usuń  (Del)"), t.page);
        // The name is picked by the list kind, so the table must keep the order of the kind
        // numbers and have an entry for the highest one that reaches this line.
        t.usun->setObjectName(QLatin1String(nazwy[t.lista]));
        t.usun->setEnabled(false);
        // The viewer edition deletes nothing.
        t.usun->setVisible(!WersjaPrzegladarki());
        bottom->addWidget(t.usun);
    }
    if (t.lista == ListaRodzaj::ZdjeciaGrupowe) {
        auto* sortowanie = new QCheckBox(tr("Sortowanie kolumn"), t.page);
        sortowanie->setObjectName(QStringLiteral("CheckBoxsortowanieKolumn"));
        sortowanie->setChecked(SortujZG);
        // The box changes a global setting and refreshes nothing. ListColumnClick() reads it at
        // the next click on a column of the group photos.
        connect(sortowanie, &QCheckBox::toggled, this, [](bool on) { SortujZG = on; });
        bottom->addWidget(sortowanie);
    }
    if (t.lista == ListaRodzaj::Osoby || t.lista == ListaRodzaj::Zwiazki) {
        const bool osoby = t.lista == ListaRodzaj::Osoby;
        const int lista = t.lista;
        // The first entry reports on the selected records and the second on the whole list; the
        // loop tells them apart by the index, so their order counts.
        const std::pair<QString, const char*> launchers[] = {
            {osoby ? tr("Wybrane osoby") : tr("Wybrane związki"),
             osoby ? "SpeedButtonRapWybOsoba" : "SpeedButtonWybranyZwiazek"},
            {osoby ? tr("Wszystkie osoby") : tr("Wszystkie związki"),
             osoby ? "SpeedButtonRapWszyOsoby" : "SpeedButtonWszystkieZwiazki"}};
        for (int i = 0; i < 2; ++i) {
            auto* button = new QPushButton(launchers[i].first, t.page);
            button->setObjectName(QString::fromLatin1(launchers[i].second));
            // The hook is looked at while the button is built: one that is set later does not
            // enable the button by itself.
            button->setEnabled(static_cast<bool>(m_services.detailedReport));
            const bool wybrane = i == 0;
            // The caption of the button is passed on as the title of the report.
            connect(button, &QPushButton::clicked, this,
                    [this, lista, wybrane, button] { RaportSzczegolowy(lista, wybrane, button->text()); });
            bottom->addWidget(button);
        }
    }
    BuildListReports(t, bottom);
    if (t.lista == ListaRodzaj::Osoby) {
        // The kinds of chart for the selected person, in the tree window.
        auto* drzewo = new QPushButton(tr("Drzewo"), t.page);
        drzewo->setObjectName(QStringLiteral("BitBtn6"));
        drzewo->setEnabled(static_cast<bool>(m_services.pokazWidokDrzewa));
        m_menuDrzewa = new QMenu(drzewo);
        m_menuDrzewa->setObjectName(QStringLiteral("PopupMenuUtworzDrzewoOsoby"));
        connect(drzewo, &QPushButton::clicked, this, [this] { PokazDrzewo(); });
        bottom->addWidget(drzewo);
    }
    if (t.lista == ListaRodzaj::Osoby) {
        auto* otworzW = new QPushButton(tr("Otwórz w"), t.page);
        otworzW->setObjectName(QStringLiteral("BitBtnOtworzW"));
        auto* menu = new QMenu(otworzW);
        menu->setObjectName(QStringLiteral("PopupMenuOtworzW"));
        // The menu is built at the click, for the data file and the person remembered at that
        // moment, and opens at the lower left corner of the button, the point (0, height).
        connect(otworzW, &QPushButton::clicked, this, [this, otworzW, menu] {
            KorvexApps().BuildMenu(gDataFilePath, menu, m_idOsoby, {});
            menu->popup(otworzW->mapToGlobal(QPoint(0, otworzW->height())));
        });
        bottom->addWidget(otworzW);
    }
    bottom->addWidget(t.odswiez);
    layout->addLayout(bottom);
}

// The summary reports of the tab, reached through the report engine's hooks.
void TFormSlownikDrzew::BuildListReports(ListTab& t, QHBoxLayout* bottom)
{
    // What one report button needs. The tabs differ just in the entries they gather, and a single
    // loop at the end turns the entries into buttons.
    struct Launcher
    {
        QString caption;
        const char* name;
        std::function<void()> run;
        bool enabled;
    };
    // The actions call their hook without testing it. An empty hook leaves its button disabled,
    // and a disabled button sends no click; whoever enables such a button must have set the hook.
    QList<Launcher> raporty;
    if (t.lista == ListaRodzaj::Osoby) {
        raporty.append({tr("Zestawienie ilościowe ..."), "SpeedButtonRapOsobyIlosc",
                        [this] { m_services.summaryReport(this); }, static_cast<bool>(m_services.summaryReport)});
        raporty.append({tr("Rocznice ..."), "SpeedButtonRapOsobyRocz", [this] { m_services.anniversariesReport(this); },
                        static_cast<bool>(m_services.anniversariesReport)});
        raporty.append({tr("Arkusze genealogiczne ..."), "SpeedButtonArkuszeOs", [this] { arkuszeZListy(true); },
                        static_cast<bool>(m_services.genealogicalSheets)});
        // One hook serves two reports, chosen by its last argument: 2 for the godparents here, 3
        // for the comments in the next entry and in the unions' tab.
        raporty.append({tr("Rodzice chrzestni ..."), "SpeedButtonRodzChrzestniRaport",
                        [this] { m_services.kinshipReport(this, -100, 2); },
                        static_cast<bool>(m_services.kinshipReport)});
        raporty.append({tr("Komentarze ..."), "SpeedButtonKomentarze",
                        [this] { m_services.kinshipReport(this, -100, 3); },
                        static_cast<bool>(m_services.kinshipReport)});
        // The same hook again for two buttons: 0 asks for the list and 10, in the next entry, for
        // the tiles.
        raporty.append({tr("Lista osób ..."), "SpeedButtonRapLisOsob", [this] { m_services.personListReport(this, 0); },
                        static_cast<bool>(m_services.personListReport)});
        raporty.append({tr("Kafelki ..."), "SpeedButtonKafelki", [this] { m_services.personListReport(this, 10); },
                        static_cast<bool>(m_services.personListReport)});
    } else if (t.lista == ListaRodzaj::Zwiazki) {
        raporty.append({tr("Lista związków ..."), "SpeedButtonListaZwiazkow",
                        [this] { m_services.unionListReport(this); }, static_cast<bool>(m_services.unionListReport)});
        raporty.append({tr("Rocznice ..."), "SpeedButtonZwiazkiRocznice",
                        [this] { m_services.anniversariesReport(this); },
                        static_cast<bool>(m_services.anniversariesReport)});
        raporty.append({tr("Arkusze genealogiczne ..."), "SpeedButtonArkuszeZw", [this] { arkuszeZListy(false); },
                        static_cast<bool>(m_services.genealogicalSheets)});
        raporty.append({tr("Komentarze ..."), "SpeedButtonKomentarze2",
                        [this] { m_services.kinshipReport(this, -100, 3); },
                        static_cast<bool>(m_services.kinshipReport)});
    } else if (t.lista == ListaRodzaj::KartyGrobow) {
        // The hub's grave-card page; the selected card serves its
        // single-card choice (-1 when none or several are selected).
        raporty.append({tr("Lista kart grobów ..."), "SpeedButton3",
                        [this] { m_services.reportHubLoop(this, 8, m_idKG); },
                        static_cast<bool>(m_services.reportHubLoop)});
    } else if (t.lista == ListaRodzaj::Miejsca) {
        raporty.append({tr("Lista miejsc ..."), "SpeedButton34",
                        [this] {
                            // The kind of place is read from the box when the button is clicked.
                            // While there is no box, the code for all kinds is passed.
                            m_services.placesListReport(this, m_typMiejsca ? m_typMiejsca->currentData().toInt()
                                                                           : TMiejsceOdw::KodWszystkie);
                        },
                        static_cast<bool>(m_services.placesListReport)});
    }
    for (const Launcher& l : std::as_const(raporty)) {
        auto* button = new QPushButton(l.caption, t.page);
        button->setObjectName(QLatin1String(l.name));
        button->setEnabled(l.enabled);
        // The sheets are not offered by the viewer edition.
        if (QByteArray(l.name).startsWith("SpeedButtonArkusze"))
            button->setVisible(!WersjaPrzegladarki());
        // The connection keeps its own copy of the action, so it still works after the local list
        // is gone.
        connect(button, &QPushButton::clicked, this, l.run);
        bottom->addWidget(button);
    }
}

// The signals of the list's header, selection, search boxes and buttons.
void TFormSlownikDrzew::ConnectList(ListTab& t)
{
    QHeaderView* header = t.view->horizontalHeader();
    // The handlers keep the address of the tab. It stays valid while m_listy grows, because the
    // tabs are held there by unique_ptr and do not move themselves.
    ListTab* tp = &t;
    // The header reports the logical index, which stays with a column when it is dragged, so a
    // click finds the right field in a rearranged list.
    connect(header, &QHeaderView::sectionClicked, this,
            [this, tp](int logical) { ListColumnClick(tp->lista, logical); });
    // The new order is stored under the set applied at that moment. Code that moves sections by
    // itself has to block the header's signals, as ZastosujZestawKolumn() does, or it would
    // overwrite the stored set.
    connect(header, &QHeaderView::sectionMoved, this,
            [this, tp] { ZapiszZestawKolumn(tp->lista, ProgramColumnsSettings().GetColumn(tp->lista).Nazwa); });
    connect(t.view->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, tp] { OnSelection(*tp); });
    if (t.lista == ListaRodzaj::Widoki) {
        // Double click and Enter open the view in the tree window.
        connect(t.view, &QAbstractItemView::activated, this, [this] { edytujWidok(); });
    }
    // The handler passes on the tab's search tag, not its list kind. The tag waits with the timer
    // until RunSearch() picks the search by it.
    connect(t.szukaj, &QLineEdit::textChanged, this, [this, tp] { SearchChanged(tp->tag); });
    // The clicked signal comes from the user and not from setChecked(), so unticking the box in
    // code starts no search.
    connect(t.zawiera, &QCheckBox::clicked, this, [this, tp] { SearchChanged(tp->tag); });
    if (t.dane) {
        // The second box of the persons sends 1 while their first box sends 11; RunSearch() treats
        // both alike. Both boxes of the unions send 2.
        const int tagDane = t.lista == ListaRodzaj::Osoby ? 1 : 2;
        connect(t.dane, &QLineEdit::textChanged, this, [this, tagDane] { SearchChanged(tagDane); });
        connect(t.daneZawiera, &QCheckBox::clicked, this, [this, tagDane] { SearchChanged(tagDane); });
    }
    // The activated signal is sent for a choice by the user, not for setCurrentIndex(), so
    // restoring the stored field starts no search. The search runs at once, without the timer's
    // delay.
    connect(t.pole, &QComboBox::activated, this, [this] {
        if (!m_czyszczenieWyszukiwania)
            RunSearchOfActiveTab();
    });
    // The argument true stands for a refresh asked for by the user, which also drops the search
    // and filter of the active list.
    connect(t.odswiez, &QPushButton::clicked, this, [this] { Odwie1Click(true); });
    connect(t.wyczysc, &QPushButton::clicked, this, [this, tp] {
        // Five lists have clearing functions of their own; the sources, grave cards and places
        // share the one that takes the list kind.
        switch (tp->lista) {
        case ListaRodzaj::Osoby:
            WyczyscFiltrOsob();
            break;
        case ListaRodzaj::Zwiazki:
            WyczyscFiltrZwiazkow();
            break;
        case ListaRodzaj::Zdjecia:
            WyczyscFiltrZdjec();
            break;
        case ListaRodzaj::Widoki:
            WczyscFiltrWidoki();
            break;
        case ListaRodzaj::ZdjeciaGrupowe:
            WyczyscFiltZdjeciGR();
            break;
        default:
            WyczyscFiltrListy(tp->lista);
            break;
        }
    });
    t.view->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is made for this one request. deleteLater() leaves its removal to the event loop,
    // after the handler of the chosen action has returned. The position arrives in viewport
    // coordinates and is mapped from there.
    connect(t.view, &QWidget::customContextMenuRequested, this, [this, tp](const QPoint& pos) {
        if (QMenu* menu = PopupListy(tp->lista)) {
            menu->exec(tp->view->viewport()->mapToGlobal(pos));
            menu->deleteLater();
        }
    });
}

void TFormSlownikDrzew::BuildStalaKolumna(ListTab& t, QVBoxLayout* layout)
{
    // The persons described in one line, left of the list: it does not move
    // when the list is scrolled sideways, and follows it row for row when
    // it is scrolled down.
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    t.opisy = new QTableView(t.page);
    t.opisy->setObjectName(QStringLiteral("StalaKolumna"));
    t.opisy->setModel(new OpisyOsobModel(t.model, t.opisy));
    t.opisy->setFont(t.view->font());
    // The column takes no keyboard focus, so Tab and the arrow keys stay with the list.
    t.opisy->setFocusPolicy(Qt::NoFocus);
    t.opisy->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t.opisy->setSelectionMode(QAbstractItemView::NoSelection);
    t.opisy->setWordWrap(false);
    t.opisy->setShowGrid(true);
    t.opisy->setItemDelegate(new RowDelegate(t.opisy));
    // The column shows no scroll bar of its own at first; its position comes from the list through
    // the connections below.
    t.opisy->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t.opisy->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t.opisy->setFixedWidth(260);
    QHeaderView* rows = t.opisy->verticalHeader();
    rows->setVisible(false);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    // Taken over from the list: with unequal heights the same scroll position would show different
    // persons side by side.
    rows->setDefaultSectionSize(t.view->verticalHeader()->defaultSectionSize());
    t.opisy->horizontalHeader()->setStretchLastSection(true);
    t.opisy->horizontalHeader()->setSectionsClickable(false);
    row->addWidget(t.opisy);
    row->addWidget(t.view, 1);
    layout->addLayout(row, 1);

    // The same rows at the same heights: the headers as tall as each other,
    // a bottom bar under the column while the list shows one, one scroll
    // position for both.
    QTableView* lista = t.view;
    QTableView* opisy = t.opisy;
    connect(lista->horizontalHeader(), &QHeaderView::geometriesChanged, opisy,
            [lista, opisy] { opisy->horizontalHeader()->setFixedHeight(lista->horizontalHeader()->height()); });
    connect(lista->horizontalScrollBar(), &QScrollBar::rangeChanged, opisy, [opisy](int, int max) {
        opisy->setHorizontalScrollBarPolicy(max > 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    });
    // The two bars drive each other. This does not run in circles, because setValue() with the
    // value already set sends no signal, so the exchange ends after one round.
    connect(lista->verticalScrollBar(), &QScrollBar::valueChanged, opisy->verticalScrollBar(), &QScrollBar::setValue);
    connect(opisy->verticalScrollBar(), &QScrollBar::valueChanged, lista->verticalScrollBar(), &QScrollBar::setValue);
    // After a reset the list may scroll to its selected row before the
    // column has learnt its new row count, and the column's bar then stops
    // at its old end: once either range is known, the column takes the
    // list's position again.
    const auto zrownaj = [lista, opisy] { opisy->verticalScrollBar()->setValue(lista->verticalScrollBar()->value()); };
    connect(opisy->verticalScrollBar(), &QScrollBar::rangeChanged, opisy, zrownaj);
    connect(lista->verticalScrollBar(), &QScrollBar::rangeChanged, opisy, zrownaj);
    // The list's selection shows in the column too; a click on the column
    // selects the row in the list.
    connect(lista->selectionModel(), &QItemSelectionModel::selectionChanged, opisy,
            [opisy](const QItemSelection& selected, const QItemSelection& deselected) {
                // A range in the list spans its columns, while the descriptions stand in column 0
                // of the other model. So just the first and last row of the range are carried
                // over.
                auto column = [opisy](const QItemSelection& in) {
                    QItemSelection out;
                    for (const QItemSelectionRange& r : in)
                        out.select(opisy->model()->index(r.top(), 0), opisy->model()->index(r.bottom(), 0));
                    return out;
                };
                // The mode NoSelection stops the user from selecting in the column, but not this
                // code, which writes to the selection model directly. Rows that left the selection
                // are cleared before the new ones are added.
                opisy->selectionModel()->select(column(deselected), QItemSelectionModel::Deselect);
                opisy->selectionModel()->select(column(selected), QItemSelectionModel::Select);
            });
    ListTab* tp = &t;
    // Pressing a description selects its row in the list and gives the list the focus. The
    // selection then comes back to the column through the connection above.
    connect(opisy, &QAbstractItemView::pressed, this, [this, tp](const QModelIndex& index) {
        SelectRow(*tp, index.row());
        tp->view->setFocus();
    });
}

// Null as long as the persons' tab has not been built.
QTableView* TFormSlownikDrzew::StalaKolumnaOsob() const
{
    const ListTab* t = Tab(ListaRodzaj::Osoby);
    return t ? t->opisy : nullptr;
}

void TFormSlownikDrzew::BuildListTabs()
{
    // One entry for each record list: its kind, its page in the tab control, the tag that
    // RunSearch() switches on, its caption, and the member that remembers the selected record. The
    // kinds, pages and tags are three separate numberings: group photos, for one, sit on page 5
    // with tag 10.
    struct Def
    {
        int lista, tab, tag;
        const char* nazwa;
        int* id;
    } defs[] = {
        {ListaRodzaj::Zdjecia, TabZdjecia, 3, QT_TR_NOOP("Multimedia"), &m_idZdjecia},
        {ListaRodzaj::Osoby, TabOsoby, 11, QT_TR_NOOP("Osoby"), &m_idOsoby},
        {ListaRodzaj::Widoki, TabWidoki, 4, QT_TR_NOOP("Drzewa"), &m_idWidoku},
        {ListaRodzaj::Zwiazki, TabZwiazki, 2, QT_TR_NOOP("Związki"), &m_idZwiazku},
        {ListaRodzaj::ZdjeciaGrupowe, TabZG, 10, QT_TR_NOOP("Zdjęcia grupowe"), &m_idZG},
        {ListaRodzaj::Zrodla, TabZrodla, 6, QT_TR_NOOP("Źródła"), &m_idZrodla},
        {ListaRodzaj::KartyGrobow, TabKG, 7, QT_TR_NOOP("Karty grobów"), &m_idKG},
        {ListaRodzaj::Miejsca, TabMiejsca, 8, QT_TR_NOOP("Miejsca"), &m_idMiejsca},
    };
    for (const Def& d : defs) {
        auto t = std::make_unique<ListTab>();
        t->lista = d.lista;
        t->tabIndex = d.tab;
        t->tag = d.tag;
        t->nazwa = tr(d.nazwa);
        // OnSelection() and RefreshVirtual() write the selected id through this pointer, so
        // members such as m_idOsoby follow the selection of their list.
        t->zapamietane = d.id;
        // The page must already exist in the tab control at that position; it is filled here, not
        // created.
        t->page = m_pageControl->widget(d.tab);
        BuildList(*t);
        // Possible just now, because BuildList() creates the model.
        t->model->SetBaza(&ProgramDatabase());
        m_listy.push_back(std::move(t));
    }
    // Brings back the search fields that StoreListSettings() saved. An id the box no longer offers
    // falls back to its first entry.
    SelectField(Tab(ListaRodzaj::Osoby)->pole, WyszukjaOsobyAtrID);
    SelectField(Tab(ListaRodzaj::Zwiazki)->pole, WyszukjaZwiazekAtrID);
    SelectField(Tab(ListaRodzaj::Zdjecia)->pole, WyszukjaMultimediaAtrID);
    SelectField(Tab(ListaRodzaj::Widoki)->pole, WyszukjaDrzewaAtrID);
    SelectField(Tab(ListaRodzaj::ZdjeciaGrupowe)->pole, WyszukjaZGAtrID);
    // The sources, grave cards and places search by their name at first.
    SelectField(Tab(ListaRodzaj::Zrodla)->pole, 1);
    SelectField(Tab(ListaRodzaj::KartyGrobow)->pole, 1);
    SelectField(Tab(ListaRodzaj::Miejsca)->pole, 5);

    // The delay between typing and searching. SearchChanged() restarts this timer with each change
    // and leaves the tag of the wanted search in its property, which is read when half a second
    // has passed.
    m_timerWyszukaj = new QTimer(this);
    m_timerWyszukaj->setObjectName(QStringLiteral("TimerWyszukaj"));
    m_timerWyszukaj->setSingleShot(true);
    m_timerWyszukaj->setInterval(500);
    connect(m_timerWyszukaj, &QTimer::timeout, this, [this] { RunSearch(m_timerWyszukaj->property("tag").toInt()); });

    m_stanyPlikow = new MediaFileStates(this);
    // The model hands over its record as an untyped pointer; the cast holds because this model
    // lists multimedia items. With the setting off, the invalid colour returned leaves the list's
    // own text colour.
    Tab(ListaRodzaj::Zdjecia)->model->SetFileColour([this](const void* record) -> QColor {
        if (!ShowMissingFilesInRed)
            return {};
        const auto* z = static_cast<const TZdjecie*>(record);
        return m_stanyPlikow->Colour(z->GetFilePath(false), z->Hash);
    });
    Tab(ListaRodzaj::ZdjeciaGrupowe)->model->SetFileColour([](const void* record) -> QColor {
        if (!ShowMissingFilesInRed)
            return {};
        // Group photos look for the file directly, not through m_stanyPlikow. A photo with no file
        // name is not reported as lost: it shows black like one whose file exists.
        const auto* z = static_cast<const ZG_Zdjecie*>(record);
        const QString plik = z->GetPlik(false);
        return !plik.isEmpty() && !QFileInfo::exists(plik) ? QColor(Qt::red) : QColor(Qt::black);
    });
    connect(m_stanyPlikow, &MediaFileStates::Known, this, [this](const QString& path) {
        // The digest arrived: the rows' colours are asked again. Only the
        // rows on screen are painted, so this costs a repaint, not a walk.
        Q_UNUSED(path);
        Tab(ListaRodzaj::Zdjecia)->model->RepaintColours();
    });

    {
        // The group view of the multimedia list: group rows over item rows,
        // one selected row at a time.
        ListTab& t = *Tab(ListaRodzaj::Zdjecia);
        m_modelGrup = new QStandardItemModel(this);
        m_widokGrup = new QTreeView(t.page);
        m_widokGrup->setObjectName(QStringLiteral("WidokGrup"));
        m_widokGrup->setModel(m_modelGrup);
        m_widokGrup->setFont(t.view->font());
        m_widokGrup->setSelectionMode(QAbstractItemView::SingleSelection);
        m_widokGrup->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_widokGrup->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_widokGrup->setUniformRowHeights(true);
        m_widokGrup->setContextMenuPolicy(Qt::CustomContextMenu);
        m_widokGrup->hide();
        // Relies on BuildListArea() having given the area a QVBoxLayout.
        auto* layout = static_cast<QVBoxLayout*>(t.obszar->layout());
        // Placed right behind the table in the same area, so hiding one and showing the other
        // swaps the two views on the spot.
        layout->insertWidget(layout->indexOf(t.view) + 1, m_widokGrup, 1);
        // The groups are not sorted by column, so a click on the header just shows a message, the
        // same one that ListColumnClick() shows while grouping is on.
        connect(m_widokGrup->header(), &QHeaderView::sectionClicked, this, [] { orma::showMessage(GetTekst(529)); });
        connect(m_widokGrup, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
            if (QMenu* menu = PopupListy(ListaRodzaj::Zdjecia)) {
                menu->exec(m_widokGrup->viewport()->mapToGlobal(pos));
                menu->deleteLater();
            }
        });
    }
    // The kinds 1 to 8 are the record lists. The last argument is false, so this sets up the
    // columns and leaves the rows to a later refresh.
    for (int lista = 1; lista <= 8; ++lista)
        ZastosujZestawKolumn(lista, ProgramColumnsSettings().GetColumn(lista).Nazwa, false);
    BuildMonografie();
    {
        // "Ustawienia": the print-style preview of the persons and unions panes.
        auto* menu = new QMenu(tr("Ustawienia"), this);
        menu->setObjectName(QStringLiteral("Ustawienia"));
        QAction* a = menu->addAction(tr("Podglad danych osoby/związku w trybie do wydruku"));
        a->setObjectName(QStringLiteral("Podgladdanychosobyzwizkuwtrybiedowydruku1"));
        a->setCheckable(true);
        // The tick is taken from the setting at each opening, so it also follows a change made
        // elsewhere.
        connect(menu, &QMenu::aboutToShow, a, [a] { a->setChecked(PodgladToPrint); });
        connect(a, &QAction::triggered, this, [this] { Podgladdanychosobyzwizkuwtrybiedowydruku1Click(); });
        const QList<QAction*> menus = menuBar()->actions();
        // The menu goes in front of the last one in the bar. In an empty bar the null pointer
        // makes insertMenu() append it.
        menuBar()->insertMenu(menus.isEmpty() ? nullptr : menus.last(), menu);
    }
    connect(m_pageControl, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
}

// Gives null for a number without a record list, such as 9 for the monographs, so callers that
// accept any number have to test the result.
TFormSlownikDrzew::ListTab* TFormSlownikDrzew::Tab(int lista) const
{
    for (const auto& t : m_listy)
        if (t->lista == lista)
            return t.get();
    return nullptr;
}

QTableView* TFormSlownikDrzew::ListaWgIndeksu(int lista) const
{
    const ListTab* t = Tab(lista);
    return t ? t->view : nullptr;
}

// The reverse lookup, from the widget to the list kind; 0 means that the widget is none of the
// record lists.
int TFormSlownikDrzew::IndeksListy(const QWidget* view) const
{
    for (const auto& t : m_listy)
        if (t->view == view)
            return t->lista;
    return 0;
}

int TFormSlownikDrzew::IndeksAktywnejListy() const
{
    const int tab = m_pageControl->currentIndex();
    // Pages with a record list are answered here. The switch below serves the others, such as page
    // 8, the monographs, which count as list 9. Page and list numbers differ: page 9 is list 7. A
    // result of 0 means that the page has no list.
    for (const auto& t : m_listy)
        if (t->tabIndex == tab)
            return t->lista;
    // The sources, grave cards, places and monographs tabs keep their numbers.
    switch (tab) {
    case 6:
        return 6;
    case 8:
        return 9;
    case 9:
        return 7;
    case 10:
        return 8;
    default:
        return 0;
    }
}

QTableView* TFormSlownikDrzew::GetAktywnaLista() const
{
    // Null also on the monographs page: its number 9 has no record list behind it.
    return ListaWgIndeksu(IndeksAktywnejListy());
}

RecordListModel* TFormSlownikDrzew::ModelListy(int lista) const
{
    const ListTab* t = Tab(lista);
    return t ? t->model : nullptr;
}

int TFormSlownikDrzew::ZapamietaneId(int lista) const
{
    // The monographs have no entry in m_listy, so their remembered id is a member of its own. An
    // unknown number gives -1, the same as no record.
    if (lista == 9)
        return m_idMonografii;
    const ListTab* t = Tab(lista);
    return t ? *t->zapamietane : -1;
}

QLineEdit* TFormSlownikDrzew::PoleSzukaj(int lista) const
{
    return Tab(lista) ? Tab(lista)->szukaj : nullptr;
}
QLineEdit* TFormSlownikDrzew::PoleDane(int lista) const
{
    // Null as well for a tab built without the second box, which just the persons and unions have.
    return Tab(lista) ? Tab(lista)->dane : nullptr;
}
QCheckBox* TFormSlownikDrzew::PoleZawiera(int lista) const
{
    return Tab(lista) ? Tab(lista)->zawiera : nullptr;
}
QComboBox* TFormSlownikDrzew::PolaWyszukiwania(int lista) const
{
    return Tab(lista) ? Tab(lista)->pole : nullptr;
}
QPushButton* TFormSlownikDrzew::PrzyciskWyczysc(int lista) const
{
    return Tab(lista) ? Tab(lista)->wyczysc : nullptr;
}
QToolButton* TFormSlownikDrzew::PrzyciskFiltruj(int lista) const
{
    // Null as well for the tabs without a filter button; UstawKoloryFiltrow() tests for that.
    return Tab(lista) ? Tab(lista)->filtruj : nullptr;
}
QLabel* TFormSlownikDrzew::EtykietaStatusu(int lista) const
{
    return Tab(lista) ? Tab(lista)->status : nullptr;
}
QLabel* TFormSlownikDrzew::PasekNaglowka(int lista) const
{
    return Tab(lista) ? Tab(lista)->naglowek : nullptr;
}

// ---- columns -------------------------------------------------------------------

void TFormSlownikDrzew::ZastosujZestawKolumn(int lista, const QString& nazwa, bool odswiez)
{
    // Applies a column set in a fixed order: the name on the bar, the loaded columns, the header
    // put back to its plain order, then the model's columns and the widths. The rows are taken
    // again just when odswiez is set.
    ListTab* t = Tab(lista);
    if (!t)
        return;
    // The bar names the set asked for (none: the plain list name), before
    // the load turns a set the file lacks into the default one.
    UstawNazweZestawuKolumn(lista, nazwa);
    const QList<RaportItem> items = WczytajZestawKolumn(lista, nazwa);
    QList<Kolumna> kolumny;
    for (const RaportItem& it : items)
        kolumny << Kolumna{it.Caption, it.Id, it.Width, WyrownanieKolumny(lista, it.Id, IDJakoLiczba)};
    QHeaderView* header = t->view->horizontalHeader();
    // A new set starts in its own order.
    const QSignalBlocker block(header);
    // Going from the left, each section returns to its own place, which undoes any dragging. Were
    // the signals not blocked, the sectionMoved handler would store this half-finished state over
    // the saved set.
    for (int i = 0; i < header->count(); ++i)
        header->moveSection(header->visualIndex(i), i);
    // The header must know the new columns before they are hidden or sized. The model puts its
    // hidden column at 0, so entry i of the loaded set is section i + 1.
    t->model->SetKolumny(kolumny);
    header->hideSection(0);
    for (int i = 0; i < kolumny.size(); ++i)
        header->resizeSection(i + 1, kolumny[i].width);
    if (!odswiez)
        return;
    // The remembered record is passed to the refresh, so changing the columns does not lose the
    // selection.
    const int id = *t->zapamietane;
    switch (lista) {
    case ListaRodzaj::Osoby:
        OdswiezListeOsob(id, true);
        break;
    case ListaRodzaj::Zwiazki:
        OdswiezListeZwiazkow(id, true);
        break;
    case ListaRodzaj::Zdjecia:
        OdswiezListeMultimediow(id, true);
        break;
    case ListaRodzaj::Widoki:
        OdswiezListeDrzew(id, true);
        break;
    case ListaRodzaj::ZdjeciaGrupowe:
        OdswiezListeZdjecGrupowych(id, true);
        break;
    case ListaRodzaj::Zrodla:
        OdswiezListeZrodel(id, true);
        break;
    case ListaRodzaj::KartyGrobow:
        OdswiezListeKartGrobow(id, true);
        break;
    case ListaRodzaj::Miejsca:
        OdswiezListeMiejsc(id, true);
        break;
    default:
        break;
    }
}

void TFormSlownikDrzew::UstawNazweZestawuKolumn(int lista, const QString& nazwa)
{
    // The present text of the bar is the starting point: the old set name in brackets is cut off
    // before the new one is added, so names do not pile up.
    if (QLabel* bar = PasekNaglowka(lista))
        bar->setText(NazwaZestawuNaPasku(bar->text(), nazwa));
}

void TFormSlownikDrzew::ZapiszZestawKolumn(int lista, const QString& nazwa)
{
    const ListTab* t = Tab(lista);
    if (!t)
        return;
    const QHeaderView* header = t->view->horizontalHeader();
    QList<RaportItem> kolumny;
    // Walks the positions as shown, from left to right, so a dragged column is stored where the
    // user put it.
    for (int v = 0; v < header->count(); ++v) {
        const int logical = header->logicalIndex(v);
        // Also skips a section for which the model has no column, which keeps the access below in
        // range. Kolumny() includes the hidden column at 0, so the logical index fits without a
        // shift.
        if (logical <= 0 || logical >= t->model->Kolumny().size())
            continue; // the hidden column
        const Kolumna& k = t->model->Kolumny()[logical];
        AddRaportItem(kolumny, k.caption, k.fieldId, header->sectionSize(logical), QString());
    }
    // The qualified name is needed: the bare one would find this member function, which takes no
    // columns.
    orma::lists::ZapiszZestawKolumn(lista, nazwa, kolumny);
}

void TFormSlownikDrzew::WyborZestawu(int lista, const QString& nazwa)
{
    // Stored before the switch, while the settings still name the old set. After SetColumn() the
    // columns on screen would be written under the new name and spoil that set.
    ZapiszZestawKolumn(lista, ProgramColumnsSettings().GetColumn(lista).Nazwa);
    ProgramColumnsSettings().SetColumn(lista, nazwa);
    ZastosujZestawKolumn(lista, nazwa, true);
}

// ---- refreshes -----------------------------------------------------------------

int TFormSlownikDrzew::LicznikListy(const ListTab& t) const
{
    const int total = t.model->Total();
    if (t.lista != ListaRodzaj::Zdjecia || !m_services.mediaTakenOff)
        return total;
    // Items taken off are not counted in the caption of the tab. With 5 items and 7 reported as
    // taken off, the result is 0 and not -2.
    return std::max(0, total - m_services.mediaTakenOff());
}

void TFormSlownikDrzew::UstawLicznikZakladki(QWidget* tab, int count)
{
    // A widget that is no page of the control gives -1 and changes nothing. The count replaces an
    // older one, since LicznikZakladki() cuts the caption at its first bracket.
    const int i = m_pageControl->indexOf(tab);
    if (i >= 0)
        m_pageControl->setTabText(i, LicznikZakladki(m_pageControl->tabText(i), count));
}

void TFormSlownikDrzew::UstawStatusListy(QLabel* label, int shown, int total)
{
    if (label)
        label->setText(StatusListy(shown, total));
    // Runs even without a label, so the colours of the filter buttons are brought up to date with
    // each refresh that reports its status.
    UstawKoloryFiltrow();
}

void TFormSlownikDrzew::UstawKoloryFiltrow()
{
    const KVBaza& b = ProgramDatabase();
    const std::pair<int, bool> filtry[] = {{ListaRodzaj::Osoby, b.FiltrOsob.Valid},
                                           {ListaRodzaj::Zwiazki, b.FiltrZwiazkow.Valid},
                                           {ListaRodzaj::Zdjecia, b.FiltrZdjec.Valid}};
    for (const auto& [lista, on] : filtry)
        if (QToolButton* b2 = PrzyciskFiltruj(lista)) {
            // The ordinary colour is written back explicitly when the filter is off; skipping that
            // case would leave the button green.
            QPalette p = b2->palette();
            p.setColor(QPalette::ButtonText,
                       on ? QColor(0, 0x80, 0) : QApplication::palette().color(QPalette::ButtonText));
            b2->setPalette(p);
        }
}

void TFormSlownikDrzew::SelectRow(ListTab& t, int row)
{
    QItemSelectionModel* sel = t.view->selectionModel();
    // Column 1 is the first one that can be seen; column 0 is hidden and could not be scrolled to.
    const QModelIndex idx = t.model->index(row, 1);
    sel->select(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // The row is already selected at this point, so the current cell moves with NoUpdate and
    // leaves the selection alone.
    sel->setCurrentIndex(idx, QItemSelectionModel::NoUpdate);
    t.view->scrollTo(idx, QAbstractItemView::EnsureVisible);
}

void TFormSlownikDrzew::OnSelection(ListTab& t)
{
    const QModelIndexList rows = t.view->selectionModel()->selectedRows();
    // One selected row is remembered. With none or several, the persons and unions forget their
    // record, while the other lists keep the last one that was selected alone.
    if (rows.size() == 1)
        *t.zapamietane = t.model->IdOfRow(rows.first().row());
    else if (t.lista == ListaRodzaj::Osoby || t.lista == ListaRodzaj::Zwiazki)
        *t.zapamietane = -1; // several selected: a later refresh selects the first row
    // The button follows the selection; a tab without a delete button skips this.
    if (t.usun)
        t.usun->setEnabled(!rows.isEmpty());
    PoZaznaczeniu(t);
}

void TFormSlownikDrzew::RefreshVirtual(ListTab& t, int id, bool update)
{
    // The flag decides just whether painting is held back while the rows are replaced; it has no
    // influence on what is refreshed.
    if (update)
        t.view->setUpdatesEnabled(false);
    KVBaza& b = ProgramDatabase();
    // Points into the database's own settings, not to a copy, so the header arrows drawn by the
    // model reflect later changes of the sort keys.
    const KVSortSettings* sort = nullptr;
    switch (t.lista) {
    case ListaRodzaj::Osoby:
        sort = &b.SortSettingsOsoby;
        break;
    case ListaRodzaj::Zwiazki:
        sort = &b.SortSettingsZwiazki;
        break;
    case ListaRodzaj::Zdjecia:
        sort = &b.SortSettingsZdjecia;
        break;
    case ListaRodzaj::Widoki:
        sort = &b.SortSettingsWidoki;
        break;
    case ListaRodzaj::ZdjeciaGrupowe:
        sort = &b.SortSettingsZG;
        break;
    case ListaRodzaj::Zrodla:
        sort = &b.SortSettingsZrodla;
        break;
    case ListaRodzaj::KartyGrobow:
        sort = &b.SortSettingsKG;
        break;
    case ListaRodzaj::Miejsca:
        sort = &b.SortSettingsMiejsca;
        break;
    default:
        break;
    }
    t.model->SetSortSettings(sort);
    // The selection's own events must not overwrite the remembered id.
    const int remembered = *t.zapamietane;
    // Takes the visible records again, in the order the database holds them; a wanted search or
    // sort has to be done before this function is called.
    const int shown = t.model->Refresh();
    *t.zapamietane = remembered;
    const int total = t.model->Total();
    if (update)
        t.view->setUpdatesEnabled(true);
    // The caption of the tab counts the records of the list, whether they are shown or not. The
    // status label below gives both numbers.
    UstawLicznikZakladki(t.page, LicznikListy(t));
    QFont f = t.wyczysc->font();
    // Fewer rows than records means that something narrows the list, and the clear button turns
    // bold and red to say so. With 10 rows of 10 it goes back to normal.
    f.setBold(shown != total);
    t.wyczysc->setFont(f);
    QPalette p = t.wyczysc->palette();
    p.setColor(QPalette::ButtonText,
               shown != total ? QColor(Qt::red) : QApplication::palette().color(QPalette::ButtonText));
    t.wyczysc->setPalette(p);
    UstawStatusListy(t.status, shown, total);
    // The record asked for is selected if it is still shown, otherwise the first row. In an empty
    // list there is no row to select, so OnSelection() is called directly to bring the delete
    // button and the panels into line.
    const int row = t.model->RowOfId(id);
    if (row >= 0)
        SelectRow(t, row);
    else if (shown > 0)
        SelectRow(t, 0);
    else
        OnSelection(t);
    *t.zapamietane = remembered;
    // The id now follows the row that was really selected. When the list is empty the earlier id
    // stays, so clearing the filter later can lead back to the same record.
    if (row >= 0 || shown > 0) {
        const QModelIndexList rows = t.view->selectionModel()->selectedRows();
        if (rows.size() == 1)
            *t.zapamietane = t.model->IdOfRow(rows.first().row());
    }
}

void TFormSlownikDrzew::PrzerysujListe(int lista)
{
    // For records whose contents changed while the rows stay as they are: neither the row set nor
    // its order is taken again. An empty list sends no signal, since its last row would have the
    // number -1.
    ListTab* t = Tab(lista);
    if (!t)
        return;
    // The list is virtual: its rows are read from the records as painted.
    if (t->model->rowCount() > 0)
        Q_EMIT t->model->dataChanged(t->model->index(0, 0),
                                     t->model->index(t->model->rowCount() - 1, t->model->columnCount() - 1));
    if (t->opisy)
        t->opisy->viewport()->update();
    // The selection itself has not changed and sends no signal, so its handler is called by hand
    // to show the changed record beside the list.
    if (lista == ListaRodzaj::Osoby || lista == ListaRodzaj::Zwiazki)
        OnSelection(*t);
}

void TFormSlownikDrzew::OdswiezListeOsob(int id, bool update)
{
    if (ListTab* t = Tab(ListaRodzaj::Osoby))
        RefreshVirtual(*t, id, update);
}

void TFormSlownikDrzew::OdswiezListeZwiazkow(int id, bool update)
{
    if (ListTab* t = Tab(ListaRodzaj::Zwiazki))
        RefreshVirtual(*t, id, update);
}

void TFormSlownikDrzew::OdswiezListeMultimediow(int id, bool update)
{
    ListTab* t = Tab(ListaRodzaj::Zdjecia);
    if (!t)
        return;
    // Qt stacks override cursors, so this must be matched by one restore on each way out; the
    // early return stands before it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // While grouping is on, the tree is rebuilt in place of the table. The id is not used then:
    // PokazGrupyMultimediow() goes to the first item.
    if (m_trybGrupowania == 0) {
        RefreshVirtual(*t, id, update);
    } else {
        if (update)
            m_widokGrup->setUpdatesEnabled(false);
        PokazGrupyMultimediow();
        if (update)
            m_widokGrup->setUpdatesEnabled(true);
    }
    QApplication::restoreOverrideCursor();
}

void TFormSlownikDrzew::PokazGrupyMultimediow()
{
    ListTab& t = *Tab(ListaRodzaj::Zdjecia);
    KVBaza& b = ProgramDatabase();
    // Clearing the model drops its header labels together with the rows, so they are set again
    // below.
    m_modelGrup->clear();
    const QList<Kolumna>& kolumny = t.model->Kolumny();
    QStringList naglowki;
    // Starts at 1 to leave out the hidden column, so column c of the list is column c - 1 of the
    // tree. The widths further down use the same shift.
    for (int c = 1; c < kolumny.size(); ++c)
        naglowki << kolumny[c].caption;
    m_modelGrup->setHorizontalHeaderLabels(naglowki);
    const QList<GrupaMultimediow> grupy = GrupujMultimedia(b, m_trybGrupowania);
    int wiersze = 0;
    int numer = 0; // the category mode numbers on across groups
    for (const GrupaMultimediow& g : grupy) {
        if (g.ids.isEmpty())
            continue; // categories of hidden items only
        // A group with a subtitle reads "header  (subtitle)", one without it shows the header
        // alone.
        auto* grupa = new QStandardItem(
            g.podtytul.isEmpty() ? g.naglowek : g.naglowek + QStringLiteral("  (") + g.podtytul + QLatin1Char(')'));
        QFont f = grupa->font();
        f.setBold(true);
        grupa->setFont(f);
        // The number of the group goes under FieldRole, while the item rows keep their record id
        // under IdRole, so a group's number is not stored where a record id is expected.
        grupa->setData(g.id, FieldRole);
        // Just items can be selected, as the selection stands for a record.
        grupa->setSelectable(false);
        // With two groups of 2 and 3 items the numbers run 1, 2, 1, 2, 3; in the category mode
        // they run from 1 to 5.
        if (m_trybGrupowania != WgKategorii)
            numer = 0;
        for (int id : g.ids) {
            TZdjecie* z = b.FindZdjecie(id);
            // An id without an item is passed over before the counter moves, so it leaves no gap
            // in the numbers.
            if (!z)
                continue;
            ++numer;
            // The missing-file colours hold in the groups as in the list.
            const QColor kolor =
                ShowMissingFilesInRed ? m_stanyPlikow->Colour(z->GetFilePath(false), z->Hash) : QColor();
            QList<QStandardItem*> row;
            for (int c = 1; c < kolumny.size(); ++c) {
                const int field = kolumny[c].fieldId;
                auto* item = new QStandardItem(field == KolumnaLp ? QString::number(numer) : z->GetFieldText(field));
                // Stored in each cell of the row, so the record can be found from whichever cell
                // is asked.
                item->setData(id, IdRole);
                item->setTextAlignment(kolumny[c].alignment | Qt::AlignVCenter);
                if (kolor.isValid())
                    item->setForeground(kolor);
                row << item;
            }
            // The group takes over the ownership of the cells, and the model takes over the group
            // below, so nothing here is deleted by hand.
            grupa->appendRow(row);
            ++wiersze;
        }
        m_modelGrup->appendRow(grupa);
    }
    // A group's caption runs across the columns.
    for (int g = 0; g < m_modelGrup->rowCount(); ++g)
        m_widokGrup->setFirstColumnSpanned(g, QModelIndex(), true);
    m_widokGrup->expandAll();
    for (int c = 1; c < kolumny.size(); ++c)
        m_widokGrup->setColumnWidth(c - 1, kolumny[c].width);
    const int total = t.model->Total();
    UstawLicznikZakladki(t.page, LicznikListy(t));
    QFont f = t.wyczysc->font();
    // The same marking as in RefreshVirtual(), but counted from the item rows in the tree, so
    // items that the chosen mode leaves out count as not shown.
    f.setBold(wiersze != total);
    t.wyczysc->setFont(f);
    QPalette p = t.wyczysc->palette();
    p.setColor(QPalette::ButtonText,
               wiersze != total ? QColor(Qt::red) : QApplication::palette().color(QPalette::ButtonText));
    t.wyczysc->setPalette(p);
    UstawStatusListy(t.status, wiersze, total);
    // Goes to the first item, not to the group row above it, which cannot be selected. The second
    // test covers a first group whose items have all gone.
    if (m_modelGrup->rowCount() > 0 && m_modelGrup->item(0)->rowCount() > 0) {
        const QModelIndex first = m_modelGrup->item(0)->child(0)->index();
        m_widokGrup->selectionModel()->setCurrentIndex(first,
                                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
}

void TFormSlownikDrzew::Wczgrupowanie1Click(int tryb)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Choosing the mode in force switches grouping off: 2 while 2 is on gives 0, and 2 while 4 is
    // on gives 2.
    m_trybGrupowania = m_trybGrupowania == tryb ? 0 : tryb;
    ListTab& t = *Tab(ListaRodzaj::Zdjecia);
    // One of the two views is shown and the other hidden, according to the mode just set.
    t.view->setVisible(m_trybGrupowania == 0);
    m_widokGrup->setVisible(m_trybGrupowania != 0);
    if (m_trybGrupowania == 0)
        m_modelGrup->clear();
    QApplication::restoreOverrideCursor();
    // Must follow the change of mode, because the refresh picks the table or the tree by it. It
    // sets a wait cursor of its own.
    OdswiezListeMultimediow(-1, true);
}

void TFormSlownikDrzew::Zwiwszystkiegrupy1Click(bool zwin)
{
    if (m_trybGrupowania == 0)
        return;
    if (zwin)
        m_widokGrup->collapseAll();
    else
        m_widokGrup->expandAll();
}

void TFormSlownikDrzew::WylaczGrupowanie()
{
    if (m_trybGrupowania == 0)
        return;
    // Goes back to the table without refreshing it; WyczyscFiltrZdjec() does that itself after
    // this call.
    m_trybGrupowania = 0;
    m_modelGrup->clear();
    m_widokGrup->hide();
    Tab(ListaRodzaj::Zdjecia)->view->show();
}

void TFormSlownikDrzew::OdswiezListeDrzew(int id, bool update)
{
    ListTab* t = Tab(ListaRodzaj::Widoki);
    if (!t)
        return;
    RefreshVirtual(*t, id, update);
    // PageControl1Change() tests this flag when the page is opened; clearing it here spares a
    // second refresh.
    ProgramDatabase().ZmianyWidokow = false;
}

void TFormSlownikDrzew::OdswiezListeZdjecGrupowych(int id, bool update)
{
    if (ListTab* t = Tab(ListaRodzaj::ZdjeciaGrupowe))
        RefreshVirtual(*t, id, update);
}

void TFormSlownikDrzew::OdswiezWszystkieListy()
{
    // With -1 no particular record is sought, so the lists that go through RefreshVirtual() select
    // their first row.
    OdswiezListeOsob(-1, true);
    OdswiezListeMultimediow(-1, true);
    OdswiezListeDrzew(-1, true);
    OdswiezListeZwiazkow(-1, true);
    OdswiezListeZdjecGrupowych(-1, true);
    OdswiezListeZrodel(-1, true);
    OdswiezListeMonografii(-1, true);
    OdswiezListeKartGrobow(-1, true);
    OdswiezListeMiejsc(-1, true);
    ProgramDatabase().SetPulpitDirty(true);
    GenerujPulpit(0, true, true);
}

void TFormSlownikDrzew::Odwie1Click(bool byUser)
{
    const int aktywna = IndeksAktywnejListy();
    // A refresh by the user first lifts the search and filter of the list on the open page; the
    // other lists keep theirs. Other callers pass false and leave the filters alone.
    if (byUser) {
        switch (aktywna) {
        case ListaRodzaj::Osoby:
            WyczyscFiltrOsob();
            break;
        case ListaRodzaj::Zwiazki:
            WyczyscFiltrZwiazkow();
            break;
        case ListaRodzaj::Zdjecia:
            WyczyscFiltrZdjec();
            break;
        case ListaRodzaj::Widoki:
            WczyscFiltrWidoki();
            break;
        case ListaRodzaj::ZdjeciaGrupowe:
            WyczyscFiltZdjeciGR();
            break;
        case ListaRodzaj::Zrodla:
        case ListaRodzaj::KartyGrobow:
        case ListaRodzaj::Miejsca:
            WyczyscFiltrListy(aktywna);
            break;
        default:
            break;
        }
    }
    // The lists are refreshed whether or not they are on screen, with the record remembered for
    // each. The second argument is true for the list on the open page.
    OdswiezListeOsob(m_idOsoby, aktywna == ListaRodzaj::Osoby);
    OdswiezListeZwiazkow(m_idZwiazku, aktywna == ListaRodzaj::Zwiazki);
    OdswiezListeDrzew(m_idWidoku, aktywna == ListaRodzaj::Widoki);
    OdswiezListeMultimediow(m_idZdjecia, aktywna == ListaRodzaj::Zdjecia);
    OdswiezListeZdjecGrupowych(m_idZG, aktywna == ListaRodzaj::ZdjeciaGrupowe);
    OdswiezListeZrodel(m_idZrodla, aktywna == ListaRodzaj::Zrodla);
    OdswiezListeMonografii(m_idMonografii, aktywna == 9);
    OdswiezListeKartGrobow(m_idKG, aktywna == ListaRodzaj::KartyGrobow);
    OdswiezListeMiejsc(m_idMiejsca, aktywna == ListaRodzaj::Miejsca);
}

void TFormSlownikDrzew::PageControl1Change()
{
    const int lista = IndeksAktywnejListy();
    KVBaza& b = ProgramDatabase();
    // A list that changed while another page was open is refreshed when its page is opened. The
    // flag of the saved trees is cleared inside OdswiezListeDrzew(), that of the multimedia right
    // here before the refresh.
    if (lista == ListaRodzaj::Widoki && b.ZmianyWidokow)
        OdswiezListeDrzew(m_idWidoku, true);
    // Items added, renamed or relinked by the editors' multimedia windows.
    if (lista == ListaRodzaj::Zdjecia && b.ZmianyMultimediow) {
        b.ZmianyMultimediow = false;
        OdswiezListeMultimediow(m_idZdjecia, true);
    }
    // Place names changed by an import or an editor reach the dictionary
    // when the places are looked at.
    if (lista == ListaRodzaj::Miejsca && b.RebuildMiejscaIfStale())
        OdswiezListeMiejsc(ZapamietaneId(ListaRodzaj::Miejsca), true);
    // The list gets the focus so that its keys work at once. While the group view takes the place
    // of the multimedia table, the table is hidden and the focus stays where it was.
    if (QTableView* v = ListaWgIndeksu(lista); v && v->isVisible())
        v->setFocus();
    // These two pages hold no record list, so they are recognised by their object names and not by
    // a list number.
    const QString zakladka = m_pageControl->currentWidget() ? m_pageControl->currentWidget()->objectName() : QString();
    if (zakladka == QLatin1String("TabSheetPulpit"))
        GenerujPulpit(0, true, true);
    else if (zakladka == QLatin1String("TabSheetKalendarz"))
        OdswiezKalendarz();
}

void TFormSlownikDrzew::UzupelnijRozmiaryZdjecGrupowych()
{
    for (const auto& z : ProgramDatabase().ZdjeciaGrupowe) {
        // The value -1 stands for an unknown size. Photos with both sizes known are skipped, which
        // spares opening their files.
        if (z->Szerokosc != -1 && z->Wysokosc != -1)
            continue;
        int w = -1, h = -1, ratio = 0;
        // Stored as a pair and just when both sizes are above 0. A file that cannot be read leaves
        // the photo unchanged, so the next call tries it again.
        if (PobierzRozmiarZdjecia(z->GetPlik(false), w, h, ratio) && w > 0 && h > 0) {
            z->Szerokosc = w;
            z->Wysokosc = h;
        }
    }
}

// ---- quick searches ------------------------------------------------------------

void TFormSlownikDrzew::SearchChanged(int tag)
{
    // Emptying the boxes in code also sends textChanged; this flag keeps it from starting a
    // search.
    if (m_czyszczenieWyszukiwania)
        return;
    // Restarting means the search runs once, 500 ms after the last change, and not for each
    // letter. There is a single timer, so a change in another tab within that time replaces the
    // search that was waiting.
    m_timerWyszukaj->stop();
    m_timerWyszukaj->setProperty("tag", tag);
    m_timerWyszukaj->start();
}

void TFormSlownikDrzew::RunSearch(int tag)
{
    // Stops the timer for direct calls too, so a search that was still waiting does not run a
    // second time.
    m_timerWyszukaj->stop();
    // These are the search tags from BuildListTabs(), not list kinds. The persons answer to two of
    // them, one for each of their boxes.
    switch (tag) {
    case 1:
    case 11:
        WyszukajOsoby();
        break;
    case 2:
        WyszukajZwiazki();
        break;
    case 3:
        WyszukajZdjecia();
        break;
    case 4:
        ZnajdzWidoki();
        break;
    case 10:
        WyszukajZdjeciaGrupowe();
        break;
    case 6:
        WyszukajListe(ListaRodzaj::Zrodla);
        break;
    case 7:
        WyszukajListe(ListaRodzaj::KartyGrobow);
        break;
    case 8:
        WyszukajListe(ListaRodzaj::Miejsca);
        break;
    default:
        break;
    }
}

void TFormSlownikDrzew::RunSearchOfActiveTab()
{
    // Works by list kind, unlike RunSearch(), which works by tag. Pages without a record list do
    // nothing.
    switch (IndeksAktywnejListy()) {
    case ListaRodzaj::Osoby:
        WyszukajOsoby();
        break;
    case ListaRodzaj::Zwiazki:
        WyszukajZwiazki();
        break;
    case ListaRodzaj::Zdjecia:
        WyszukajZdjecia();
        break;
    case ListaRodzaj::Widoki:
        ZnajdzWidoki();
        break;
    case ListaRodzaj::ZdjeciaGrupowe:
        WyszukajZdjeciaGrupowe();
        break;
    case ListaRodzaj::Zrodla:
    case ListaRodzaj::KartyGrobow:
    case ListaRodzaj::Miejsca:
        WyszukajListe(IndeksAktywnejListy());
        break;
    default:
        break;
    }
}

// Turns a search box into a pattern: "Kow" becomes "Kow*", with "Zawiera" ticked "*Kow*", and for
// a field that is compared whole it stays "Kow". Both widgets must exist.
static QString Wzor(const QLineEdit* e, const QCheckBox* zawiera, int lista, int field)
{
    return WzorWyszukiwania(e->text(), zawiera->isChecked(), PoleDokladne(lista, field));
}

void TFormSlownikDrzew::WyszukajOsoby()
{
    ListTab& t = *Tab(ListaRodzaj::Osoby);
    const int field = SelectedField(t.pole);
    // The main box goes in as a finished pattern, the second box as plain text with its own
    // switch. The namespace is spelled out because this member function has the same name.
    orma::lists::WyszukajOsoby(ProgramDatabase(), field, Wzor(t.szukaj, t.zawiera, t.lista, field), t.dane->text(),
                               t.daneZawiera->isChecked());
    ResetujListeOsob(-1);
}

void TFormSlownikDrzew::WyszukajZwiazki()
{
    ListTab& t = *Tab(ListaRodzaj::Zwiazki);
    const int field = SelectedField(t.pole);
    orma::lists::WyszukajZwiazki(ProgramDatabase(), field, Wzor(t.szukaj, t.zawiera, t.lista, field), t.dane->text(),
                                 t.daneZawiera->isChecked());
    ResetujListeZwiazkow(-1);
}

void TFormSlownikDrzew::WyszukajZdjecia()
{
    ListTab& t = *Tab(ListaRodzaj::Zdjecia);
    const int field = SelectedField(t.pole);
    // The object filter and the type switches of the filter menu.
    int obiekt = 0;
    QString maska;
    // Without the filter menu the object filter stays at 0, which lets through items of any owner.
    if (m_filtrZdjec) {
        obiekt = m_filtrZdjec->property("tag").toInt();
        // The digits follow the order of the marked switches in the menu, so moving one of those
        // entries changes which type its digit stands for. Unmarked entries add nothing.
        for (QAction* a : m_filtrZdjec->menu()->actions())
            if (a->property("przelacznik").toBool())
                maska += a->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    }
    // With a number of switches other than eight, the none of a menu not built included, the
    // search takes in all the types.
    if (maska.size() != 8)
        maska = QStringLiteral("11111111");
    orma::lists::WyszukajZdjecia(ProgramDatabase(), field, Wzor(t.szukaj, t.zawiera, t.lista, field), obiekt,
                                 m_kategoriaFiltru, maska);
    OdswiezListeMultimediowZaznacz(-1);
}

void TFormSlownikDrzew::ZnajdzWidoki()
{
    ListTab& t = *Tab(ListaRodzaj::Widoki);
    const int field = SelectedField(t.pole);
    ProgramDatabase().FilterWidoki(field, Wzor(t.szukaj, t.zawiera, t.lista, field), true);
    OdswiezListeDrzewZaznacz(-1);
}

void TFormSlownikDrzew::WyszukajZdjeciaGrupowe()
{
    ListTab& t = *Tab(ListaRodzaj::ZdjeciaGrupowe);
    const int field = SelectedField(t.pole);
    ProgramDatabase().FilterZdjeciaGrupowe(field, Wzor(t.szukaj, t.zawiera, t.lista, field), true);
    OdswiezListeZdjecGrupowych(-1, true);
}

void TFormSlownikDrzew::WyczyscPolaWyszukiwania(int rodzaj, bool wylaczFiltr)
{
    // Raised for the whole clearing, because emptying the boxes sends the same signals as typing.
    // It must be lowered again at the end, or later typing would start no search.
    m_czyszczenieWyszukiwania = true;
    KVBaza& b = ProgramDatabase();
    const int lista = rodzaj == 1 ? ListaRodzaj::Osoby : rodzaj == 2 ? ListaRodzaj::Zwiazki : ListaRodzaj::Zdjecia;
    if (ListTab* t = Tab(lista)) {
        // Just the multimedia list gets a field here when none is chosen; the other two keep an
        // empty choice.
        if (t->pole->currentIndex() < 0 && rodzaj == 3 && t->pole->count() > 0)
            t->pole->setCurrentIndex(0);
        t->szukaj->clear();
        t->zawiera->setChecked(false);
        if (t->dane) {
            t->dane->clear();
            t->daneZawiera->setChecked(false);
        }
    }
    if (rodzaj == 3 && m_filtrZdjec)
        ZdjciaMiejsca1Click(nullptr);
    // Just the flag is dropped; the conditions of the filter stay stored in the database object.
    // No search is run here, so the caller has to filter and refresh afterwards.
    if (wylaczFiltr) {
        if (rodzaj == 1)
            b.FiltrOsob.Valid = false;
        else if (rodzaj == 2)
            b.FiltrZwiazkow.Valid = false;
        else
            b.FiltrZdjec.Valid = false;
    }
    m_czyszczenieWyszukiwania = false;
}

void TFormSlownikDrzew::WyczyscWyszukiwaniaPoOtwarciu()
{
    // A search still waiting in the timer would otherwise run after the boxes have been emptied.
    m_timerWyszukaj->stop();
    m_czyszczenieWyszukiwania = true;
    // Covers the record lists one by one. The chosen search fields stay, and neither a search nor
    // a refresh is started.
    for (const auto& t : m_listy) {
        if (t->szukaj)
            t->szukaj->clear();
        if (t->zawiera)
            t->zawiera->setChecked(false);
        if (t->dane) {
            t->dane->clear();
            t->daneZawiera->setChecked(false);
        }
    }
    m_czyszczenieWyszukiwania = false;
}

void TFormSlownikDrzew::WyczyscFiltrOsob()
{
    // The steps build on each other: the boxes and the filter flag are reset, then the visible
    // records are worked out with field -1 and an empty pattern, and then the list takes them,
    // going back to the remembered person. The unions follow the same steps.
    WyczyscPolaWyszukiwania(1, true);
    ProgramDatabase().FilterOsoby(false, -1, QString(), true, false);
    ResetujListeOsob(m_idOsoby);
}

void TFormSlownikDrzew::WyczyscFiltrZwiazkow()
{
    WyczyscPolaWyszukiwania(2, true);
    ProgramDatabase().FilterZwiazki(false, -1, QString(), true, false);
    ResetujListeZwiazkow(m_idZwiazku);
}

void TFormSlownikDrzew::WyczyscFiltrZdjec()
{
    WyczyscPolaWyszukiwania(3, true);
    // Grouping ends before the refresh, which therefore fills the table and not the tree.
    WylaczGrupowanie();
    ProgramDatabase().FilterZdjecia(-1, QString(), true);
    OdswiezListeMultimediowZaznacz(m_idZdjecia);
}

void TFormSlownikDrzew::WczyscFiltrWidoki()
{
    m_czyszczenieWyszukiwania = true;
    ListTab& t = *Tab(ListaRodzaj::Widoki);
    // Entry 1 is the starting field of this box, hence the test for more than one entry; the group
    // photos start with entry 0.
    if (t.pole->currentIndex() < 0 && t.pole->count() > 1)
        t.pole->setCurrentIndex(1);
    t.szukaj->clear();
    t.zawiera->setChecked(false);
    ProgramDatabase().FilterWidoki(-1, QString(), true);
    OdswiezListeDrzewZaznacz(m_idWidoku);
    m_czyszczenieWyszukiwania = false;
}

void TFormSlownikDrzew::WyczyscFiltZdjeciGR()
{
    m_czyszczenieWyszukiwania = true;
    ListTab& t = *Tab(ListaRodzaj::ZdjeciaGrupowe);
    if (t.pole->currentIndex() < 0 && t.pole->count() > 0)
        t.pole->setCurrentIndex(0);
    t.szukaj->clear();
    t.zawiera->setChecked(false);
    // The filter must run before the refresh, as the list shows just the records that the database
    // marks visible.
    ProgramDatabase().FilterZdjeciaGrupowe(-1, QString(), true);
    OdswiezListeZdjecGrupowych(m_idZG, true);
    m_czyszczenieWyszukiwania = false;
}

void TFormSlownikDrzew::ZastosujFiltr(int rodzaj, const KVFiltr& filtr)
{
    // The numbers 101 to 103 mean the same as 1 to 3; anything outside that range is ignored.
    if (rodzaj > 100)
        rodzaj -= 100;
    if (rodzaj < 1 || rodzaj > 3)
        return;
    // Has to come first: it sets the filter's flag to false, which would switch off the new filter
    // if it were already in place. The boxes are empty afterwards, so the search that follows is
    // narrowed by the filter alone.
    WyczyscPolaWyszukiwania(rodzaj, true);
    KVBaza& b = ProgramDatabase();
    switch (rodzaj) {
    case 1:
        b.FiltrOsob = filtr;
        WyszukajOsoby();
        break;
    case 2:
        b.FiltrZwiazkow = filtr;
        WyszukajZwiazki();
        break;
    default:
        b.FiltrZdjec = filtr;
        WyszukajZdjecia();
        break;
    }
}

// ---- column clicks ---------------------------------------------------------------

void TFormSlownikDrzew::ListColumnClick(int lista, int column)
{
    ListTab* t = Tab(lista);
    if (!t)
        return;
    // The group view has its own order by keys, so the click is answered with a message and the
    // sort settings stay as they were.
    if (lista == ListaRodzaj::Zdjecia && m_trybGrupowania != 0) {
        orma::showMessage(GetTekst(529));
        return;
    }
    // The order of the group photos is kept unless their box "Sortowanie kolumn" allows sorting.
    if (lista == ListaRodzaj::ZdjeciaGrupowe && !SortujZG) {
        orma::showMessage(GetTekst(373));
        return;
    }
    // The sort settings know fields, not column positions, so the clicked column is translated
    // through the header's FieldRole. The hidden column counts as no field.
    const int field = column <= 0 ? -1 : t->model->headerData(column, Qt::Horizontal, FieldRole).toInt();
    if (field == -1)
        return;
    // The record is noted by its id before the sort, because its row number is no longer valid
    // afterwards.
    const QModelIndexList rows = t->view->selectionModel()->selectedRows();
    const int id = rows.isEmpty() ? -1 : t->model->IdOfRow(rows.first().row());
    KVBaza& b = ProgramDatabase();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Each case sets the sort column, sorts the records in the database and then refreshes. The
    // refresh must be last, since the rows copy the order of the database's list.
    switch (lista) {
    case ListaRodzaj::Osoby:
        b.SortSettingsOsoby.SetSortColumn(field);
        b.SortOsoby();
        OdswiezListeOsob(id, true);
        break;
    case ListaRodzaj::Zwiazki:
        b.SortSettingsZwiazki.SetSortColumn(field);
        b.SortZwiazki();
        ResetujListeZwiazkow(id);
        break;
    case ListaRodzaj::Zdjecia:
        b.SortSettingsZdjecia.SetSortColumn(field);
        b.SortZdjecia();
        OdswiezListeMultimediowZaznacz(id);
        break;
    case ListaRodzaj::Widoki:
        b.SortSettingsWidoki.SetSortColumn(field);
        b.SortWidoki();
        OdswiezListeDrzewZaznacz(id);
        break;
    case ListaRodzaj::ZdjeciaGrupowe:
        b.SortSettingsZG.SetSortColumn(field);
        b.SortZdjeciaGrupowe();
        OdswiezListeZdjecGrupowych(id, true);
        break;
    case ListaRodzaj::Zrodla:
        b.SortSettingsZrodla.SetSortColumn(field);
        b.SortZrodla();
        OdswiezListeZrodel(id, true);
        break;
    case ListaRodzaj::KartyGrobow:
        b.SortSettingsKG.SetSortColumn(field);
        b.SortKartyGrobow();
        OdswiezListeKartGrobow(id, true);
        break;
    case ListaRodzaj::Miejsca:
        b.SortSettingsMiejsca.SetSortColumn(field);
        b.SortMiejsca();
        OdswiezListeMiejsc(id, true);
        break;
    default:
        break;
    }
    QApplication::restoreOverrideCursor();
}

void TFormSlownikDrzew::Sortujwg1Click()
{
    KVBaza& b = ProgramDatabase();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Replaces the whole set of sort keys, so a sort by columns chosen earlier is lost.
    SortujWgNazwiskaIImienia(b.SortSettingsOsoby);
    b.SortOsoby();
    ResetujListeOsob(m_idOsoby);
    QApplication::restoreOverrideCursor();
}

void TFormSlownikDrzew::Odwieisortuj1Click()
{
    // Group photos keep the order the user gave them by hand; sources,
    // monographs, grave cards and places have no lists here yet.
    const int aktywna = IndeksAktywnejListy();
    KVBaza& b = ProgramDatabase();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Sorts by the keys already set, one list after the other, and refreshes each after its sort
    // so that the rows pick up the new order.
    b.SortOsoby();
    OdswiezListeOsob(m_idOsoby, aktywna == ListaRodzaj::Osoby);
    b.SortZwiazki();
    OdswiezListeZwiazkow(m_idZwiazku, aktywna == ListaRodzaj::Zwiazki);
    b.SortWidoki();
    OdswiezListeDrzew(m_idWidoku, aktywna == ListaRodzaj::Widoki);
    b.SortZdjecia();
    OdswiezListeMultimediow(m_idZdjecia, aktywna == ListaRodzaj::Zdjecia);
    QApplication::restoreOverrideCursor();
}

// ---- the list popup and colour marks ------------------------------------------------

QList<int> TFormSlownikDrzew::SelectedIds(int lista) const
{
    QList<int> ids;
    const ListTab* t = Tab(lista);
    // The monographs list is no record list; its rows carry their objects' ids alike.
    QAbstractItemView* view = t ? t->view : lista == 9 ? m_listaMonografii : nullptr;
    // Any number that is neither a record list nor 9 gives an empty result.
    if (!view)
        return ids;
    // In the list's order, not the order the rows were picked in: the
    // commands take the first selected record as the one above the others.
    QModelIndexList rows = view->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QSet<int> seen;
    for (const QModelIndex& r : rows) {
        // Asked through the view's own model by role, so the same line serves the record lists and
        // the monographs.
        const int id = view->model()->data(r, IdRole).toInt();
        // Rows whose record is gone carry -1 and are dropped. An id met twice keeps its first
        // place, so the commands do not handle a record twice.
        if (id != -1 && !seen.contains(id)) {
            seen.insert(id);
            ids << id;
        }
    }
    return ids;
}

void TFormSlownikDrzew::RaportSzczegolowy(int lista, bool wybrane, const QString& tytul)
{
    if (!m_services.detailedReport)
        return;
    // The report service counts 1 for persons and 2 for unions, not the list kinds.
    const int profil = lista == ListaRodzaj::Osoby ? 1 : 2;
    // The whole list is asked for with -1 and no ids; selected records go with 0 and their ids,
    // further below.
    if (!wybrane) {
        m_services.detailedReport(this, profil, -1, {}, tytul);
        return;
    }
    const ListTab* t = Tab(lista);
    if (!t)
        return;
    // The selected rows in list order, not in the order they were picked.
    QModelIndexList rows = t->view->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QList<int> ids;
    for (const QModelIndex& r : rows) {
        const int id = t->model->data(r, IdRole).toInt();
        if (id != -1 && !ids.contains(id))
            ids << id;
    }
    // With nothing selected no report is opened, rather than one on the whole list.
    if (ids.isEmpty())
        return;
    m_services.detailedReport(this, profil, 0, ids, tytul);
}

QMenu* TFormSlownikDrzew::PopupListy(int lista)
{
    ListTab* t = Tab(lista);
    if (!t)
        return nullptr;
    // Built anew at each call, so ticks, used colours and column sets are up to date. The caller
    // has to delete it; otherwise it would stay with the window as its parent.
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PopupMenuDostosuj"));
    if (lista == ListaRodzaj::Osoby) {
        menu->addAction(tr("Sortuj wg.  [Nazwisko] + [Imię]"), this, [this] { Sortujwg1Click(); })
            ->setObjectName(QStringLiteral("Sortujwg1"));
        menu->addSeparator();
    }
    if (lista == ListaRodzaj::Osoby || lista == ListaRodzaj::Zwiazki) {
        QMenu* kolory = menu->addMenu(tr("Oznaczenie kolorem"));
        kolory->setObjectName(QStringLiteral("Oznaczenie kolorem"));
        // Brings KoloryZaznaczenia up to date before it is read in the next line.
        ProgramDatabase().BuildSelectColorList(true, true);
        const QStringList uzyte = ProgramDatabase().KoloryZaznaczenia;
        // The code is all that the handler learns about an entry: 10 to 13, 20 and 200 change
        // marks, 100 to 107 show marked records, and 1000 or 2000 plus a position refer to a used
        // colour.
        auto add = [this](QMenu* m, const QString& text, int code) {
            QAction* a = m->addAction(text, this, [this, code] { Usuoznaczenie1Click(code); });
            a->setData(code);
            return a;
        };
        QMenu* oznacz = kolory->addMenu(tr("Oznacz kolorem"));
        oznacz->setObjectName(QStringLiteral("Oznacz kolorem"));
        add(oznacz, tr("Czerwonym"), 10);
        add(oznacz, tr("Żółtym"), 11);
        add(oznacz, tr("Zielonym"), 12);
        add(oznacz, tr("Niebieskim"), 13);
        // Serves both submenus. The base decides what an entry does: the third used colour is 1002
        // for marking and 2002 for showing. Usuoznaczenie1Click() looks the position up in the
        // database's list again, so that list must keep its order while the menu is open.
        auto used = [&](QMenu* parent, int base) {
            if (uzyte.isEmpty())
                return;
            QMenu* m = parent->addMenu(tr("Wcześniej użytym"));
            m->setObjectName(QStringLiteral("Wcześniej użytym"));
            for (int i = 0; i < uzyte.size(); ++i)
                add(m, QString(), base + i)->setIcon(Swatch(uzyte[i].toInt()));
        };
        used(oznacz, 1000);
        add(oznacz, tr("Własnym"), 20);
        QMenu* pokaz = kolory->addMenu(tr("Pokaż wpisy oznaczone kolorem"));
        pokaz->setObjectName(QStringLiteral("Pokaż wpisy oznaczone kolorem"));
        add(pokaz, tr("Czerwonym"), 103);
        add(pokaz, tr("Żółtym"), 107);
        add(pokaz, tr("Zielonym"), 104);
        add(pokaz, tr("Niebieskim"), 105);
        add(pokaz, tr("Innym niż podstawowy"), 106);
        used(pokaz, 2000);
        add(pokaz, tr("Dowolnym"), 101);
        add(pokaz, tr("Żadnym"), 102);
        add(pokaz, tr("Wszystkie [Dowolnym i Żadnym]"), 100);
        add(kolory, tr("Usuń oznaczenie wybranych pozycji"), 200);
    }
    if (lista == ListaRodzaj::Zdjecia) {
        QMenu* grupowanie = menu->addMenu(tr("Grupowanie multimediów"));
        grupowanie->setObjectName(QStringLiteral("Grupowanie multimediów"));
        const std::pair<const char*, int> tryby[] = {{QT_TR_NOOP("Grupuj według obiektu"), WgObiektu},
                                                     {QT_TR_NOOP("Grupuj według kategorii"), WgKategorii},
                                                     {QT_TR_NOOP("Grupuj według pliku"), WgPliku},
                                                     {QT_TR_NOOP("Grupuj według pliku (>1)"), WgPlikuWiecejNizJeden}};
        for (const auto& [caption, tryb] : tryby) {
            // The tick shows the mode in force; choosing the ticked entry again switches grouping
            // off. The mode is copied into the handler, as the loop variable does not last.
            QAction* a = grupowanie->addAction(tr(caption), this, [this, tryb = tryb] { Wczgrupowanie1Click(tryb); });
            a->setCheckable(true);
            a->setChecked(m_trybGrupowania == tryb);
        }
        grupowanie->addSeparator();
        grupowanie->addAction(tr("Zwiń wszystkie grupy"), this, [this] { Zwiwszystkiegrupy1Click(true); })
            ->setEnabled(m_trybGrupowania != 0);
        grupowanie->addAction(tr("Rozwiń wszystkie grupy"), this, [this] { Zwiwszystkiegrupy1Click(false); })
            ->setEnabled(m_trybGrupowania != 0);
    }
    QMenu* zestawy = menu->addMenu(tr("Dostosuj kolumny"));
    zestawy->setObjectName(QStringLiteral("Dostosuj kolumny"));
    // The set editor of the report engine; its flag says whether the set
    // the list applies changed, and then the list takes it again.
    zestawy
        ->addAction(GetTekst(WersjaPrzegladarki() ? 146 : 303) + QStringLiteral("..."), this,
                    [this, lista] {
                        // The name is read when the entry is chosen and once more after the editor
                        // returns, since the editor may have changed which set applies.
                        const QString nazwa = ProgramColumnsSettings().GetColumn(lista).Nazwa;
                        if (m_services.columnSetEditor &&
                            m_services.columnSetEditor(this, lista, nazwa, GetListName(lista)))
                            ZastosujZestawKolumn(lista, ProgramColumnsSettings().GetColumn(lista).Nazwa, true);
                    })
        ->setEnabled(static_cast<bool>(m_services.columnSetEditor));
    zestawy->addSeparator();
    KV_ColumnsSettings& cs = ProgramColumnsSettings();
    // Fills NazwyZestawow, which the next line reads, for this list kind.
    ListColumnSets(cs, lista, GetListName(lista));
    const QStringList nazwy = cs.NazwyZestawow.Items();
    // If the applied set is not among the names, the settings switch to "*". The columns on screen
    // are not reloaded by this.
    if (!nazwy.contains(cs.GetColumn(lista).Nazwa))
        cs.SetColumn(lista, QStringLiteral("*"));
    // The group allows one ticked set at a time and is deleted together with the submenu.
    auto* grupa = new QActionGroup(zestawy);
    for (const QString& n : nazwy) {
        QAction* a = zestawy->addAction(n, this, [this, lista, n] { WyborZestawu(lista, n); });
        a->setCheckable(true);
        a->setChecked(n == cs.GetColumn(lista).Nazwa);
        grupa->addAction(a);
    }
    menu->addSeparator();
    menu->addAction(tr("Zaznacz wszystkie obiekty na liście"), this, [this, t] {
        // The multimedia, group-photo and grave-card handlers read files and
        // rebuild lists: they run once at the end, not once per row.
        m_zaznaczanieWszystkich = true;
        // Selecting sends selectionChanged, which leads through OnSelection() to PoZaznaczeniu();
        // the flag is raised around this call for that reason and lowered before the final run
        // below.
        t->view->selectAll();
        m_zaznaczanieWszystkich = false;
        if (t->lista == ListaRodzaj::Zdjecia || t->lista == ListaRodzaj::ZdjeciaGrupowe ||
            t->lista == ListaRodzaj::KartyGrobow)
            PoZaznaczeniu(*t);
    });
    UzupelnijPopupListy(menu, lista);
    return menu;
}

void TFormSlownikDrzew::Usuoznaczenie1Click(int code)
{
    // The code applies to the list on the open page; on a page other than persons or unions
    // nothing happens.
    const int lista = IndeksAktywnejListy();
    if (lista != ListaRodzaj::Osoby && lista != ListaRodzaj::Zwiazki)
        return;
    KVBaza& b = ProgramDatabase();
    int field = -1;
    QString wzor;
    // These two ranges narrow the list and change no record. They are wider than the codes in use:
    // for a code such as 108 FiltrOznaczenia() returns false and the list stays as it is.
    if ((code >= 100 && code <= 109) || (code >= 2000 && code <= 2100)) {
        if (!FiltrOznaczenia(code, b.KoloryZaznaczenia, field, wzor))
            return;
        if (lista == ListaRodzaj::Osoby) {
            b.FilterOsoby(false, field, wzor, true, false);
            // The remembered person may not match the colour, so it is forgotten and not sought in
            // the narrowed list.
            m_idOsoby = -1;
            ResetujListeOsob(-1);
        } else {
            b.FilterZwiazki(false, field, wzor, true, false);
            m_idZwiazku = -1;
            ResetujListeZwiazkow(-1);
        }
        return;
    }
    int mark = -1;
    if (code == 20) {
        if (!m_koloryWczytane) {
            // The saved own colours fill the dialog once per run.
            QStringList wlasne;
            // The stored own colours arrive in the list passed as the third argument. Those beyond
            // the number of places in the dialog are left out.
            b.BuildSelectColorList(false, false, &wlasne);
            for (int i = 0; i < wlasne.size() && i < QColorDialog::customCount(); ++i)
                QColorDialog::setCustomColor(i, KolorZnacznika(wlasne[i].toInt()));
            m_koloryWczytane = true;
        }
        const QList<int> ids = SelectedIds(lista);
        // The dialog starts with the mark of the first selected record; 0, no mark, is the start
        // when nothing is selected.
        int start = 0;
        if (!ids.isEmpty()) {
            const int row = Tab(lista)->model->RowOfId(ids.first());
            start = Tab(lista)->model->data(Tab(lista)->model->index(row, 0), MarkRole).toInt();
        }
        QColor c;
        // A chooser that has been set takes the place of the dialog. In test mode without one no
        // dialog opens, the colour stays invalid and the function ends without marking, just as
        // when the user cancels.
        if (m_colorChooser)
            c = m_colorChooser(KolorZnacznika(start));
        else if (!orma::MessageScript::testMode())
            c = QColorDialog::getColor(KolorZnacznika(start), this);
        if (!c.isValid())
            return;
        mark = WartoscZnacznika(c);
    } else if (code == 200) {
        // The mark 0 means no colour, so removing a mark is the same step as setting one.
        mark = 0;
    } else if (KolorPodstawowy(code) != -1) {
        mark = KolorPodstawowy(code);
    } else if (code >= 1000 && code <= 1100 && code - 1000 < b.KoloryZaznaczenia.size()) {
        // Code 1002 takes the third used colour. The size test before it rejects a position the
        // list does not have.
        mark = b.KoloryZaznaczenia[code - 1000].toInt();
    } else {
        return;
    }
    const QList<int> ids = SelectedIds(lista);
    OznaczKolorem(b, lista, ids, mark);
    // The rows read the mark from their records while painting, so a repaint is enough. The rows
    // are not taken again: in a list narrowed to one colour, a record with a new mark stays until
    // the next search.
    if (!ids.isEmpty())
        Tab(lista)->view->viewport()->update();
}

void TFormSlownikDrzew::StoreListSettings()
{
    // A changed column width has no handler in ConnectList(), so it reaches the stored set here,
    // or earlier when a column is moved or another set is chosen.
    for (int lista = 1; lista <= 8; ++lista)
        ZapiszZestawKolumn(lista, ProgramColumnsSettings().GetColumn(lista).Nazwa);
    // Read back in BuildListTabs() at the next start. The fields of the sources, grave cards and
    // places are not stored; those lists start with fixed ones.
    WyszukjaOsobyAtrID = SelectedField(PolaWyszukiwania(ListaRodzaj::Osoby));
    WyszukjaZwiazekAtrID = SelectedField(PolaWyszukiwania(ListaRodzaj::Zwiazki));
    WyszukjaMultimediaAtrID = SelectedField(PolaWyszukiwania(ListaRodzaj::Zdjecia));
    WyszukjaDrzewaAtrID = SelectedField(PolaWyszukiwania(ListaRodzaj::Widoki));
    WyszukjaZGAtrID = SelectedField(PolaWyszukiwania(ListaRodzaj::ZdjeciaGrupowe));
    // Written just when the dialog was filled with the stored colours during this run. Otherwise
    // its places would still hold the dialog's own contents, and writing them would wipe out the
    // stored colours.
    if (m_koloryWczytane) {
        QStringList kolory;
        for (int i = 0; i < QColorDialog::customCount(); ++i)
            kolory << QString::number(WartoscZnacznika(QColorDialog::customColor(i)));
        Color = kolory.join(QLatin1Char(','));
    }
}
