/*
 * Shows a family tree chart in a modal window, with a structure tree, a person list and a summary
 * on the left and the painted chart on the right. The widgets hold little logic: mouse, wheel,
 * keys, slider and menus are turned into calls on m_nav, which answers through the callbacks set
 * in podlaczNawigacje. Actions and tool buttons are kept in two maps by object name, and later
 * code switches them on, off or hidden through those names. A view is lent to the window: Otworz
 * hands it over and lays it out, the first FormActivate fits the controls to it, and closing
 * releases it before the modal loop ends. Global state is shared too: the centring options are
 * read at start and written back on closing, and FormWidokDrzewa points to the live window.
 */
#include "treewindow/ui/TFormWidokDrzewa.h"
#include "treewindow/ui/TFormGenWidok.h"

#include <QActionGroup>
#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollBar>
#include <QSlider>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QTreeView>
#include <QWheelEvent>

#include "chart/RysujWidok.h"
#include "chart/StatystykaWidoku.h"
#include "chart/TWidokChart.h"
#include "chart/UkladWidoku.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "program/ProgramFolders.h"
#include "shell/ui/MainWindowServices.h"
#include "treewindow/ui/StructureTreeModel.h"

using namespace UstawieniaGlobalne;

// ---- the paint box ---------------------------------------------------------------------

PaintBoxWidget::PaintBoxWidget(TFormWidokDrzewa& okno, QWidget* parent)
    : QWidget(parent),
      m_okno(okno)
{
    setObjectName(QStringLiteral("PaintBox"));
    // Tracking delivers move events with no button held as well, so the navigation logic also
    // follows plain hovering.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    // Qt does not clear the background for an opaque widget, so PaintBoxPaint has to cover the
    // area itself. That is why it fills the rectangle even when there is no picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setContextMenuPolicy(Qt::CustomContextMenu);
}

void PaintBoxWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    m_okno.PaintBoxPaint(p);
}

// The new size is stored even while the window is hidden, but the picture is refreshed only when
// it is visible. A resize during the opening therefore costs no drawing; FormActivate makes the
// first refresh.
void PaintBoxWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    NawigacjaWidoku& n = m_okno.m_nav;
    n.SzerokoscPola = width();
    n.WysokoscPola = height();
    if (m_okno.isVisible())
        n.OdswiezWidok(QStringLiteral("Resize"), true);
}

// The press goes to m_nav first, because only afterwards does Przesuwanie() tell whether it
// started a drag and the cursor must change. Buttons other than the right one are passed with
// prawy = false.
void PaintBoxWidget::mousePressEvent(QMouseEvent* event)
{
    NawigacjaWidoku& n = m_okno.m_nav;
    const bool prawy = event->button() == Qt::RightButton;
    n.MyszWcisnieta(event->position().toPoint().x(), event->position().toPoint().y(), prawy);
    if (n.Przesuwanie())
        setCursor(Qt::SizeAllCursor);
}

// The last argument tells a drag from hovering: it is true only while the left button is held
// during the move.
void PaintBoxWidget::mouseMoveEvent(QMouseEvent* event)
{
    m_okno.m_nav.MyszPrzesunieta(event->position().toPoint().x(), event->position().toPoint().y(),
                                 event->buttons() & Qt::LeftButton);
}

// The pointing hand comes back on every release, so it need not be known whether the press had
// started a drag.
void PaintBoxWidget::mouseReleaseEvent(QMouseEvent*)
{
    m_okno.m_nav.MyszZwolniona();
    setCursor(Qt::PointingHandCursor);
}

void PaintBoxWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The person editor comes with the window's person commands.
    QWidget::mouseDoubleClickEvent(event);
}

// The tooltip depends on the element under the pointer, so it is looked up at the moment Qt asks
// for one. Over an empty spot a text still showing is hidden. The text stays for at most 1000 * 10
// ms, ten seconds.
bool PaintBoxWidget::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* he = static_cast<QHelpEvent*>(event);
        TElement* e = m_okno.m_nav.ElementW(he->pos().x(), he->pos().y());
        if (e)
            QToolTip::showText(he->globalPos(), NawigacjaWidoku::TekstPodpowiedzi(*e), this, {}, 1000 * 10);
        else
            QToolTip::hideText();
        // Handled in both cases, so QWidget does not go on to its own tooltip treatment.
        return true;
    }
    return QWidget::event(event);
}

// ---- the window --------------------------------------------------------------------------

namespace {

// The function static is built at the first call, when the application object already exists, as
// QPrinter needs. Being one object for the whole run, it keeps the page setup between two openings
// of the dialog.
QPrinter& programPrinter()
{
    static QPrinter printer;
    return printer;
}

// The service given by the caller decides when there is one; otherwise the program-wide answer
// counts. Ask through this function, so that all places of the window agree.
bool przegladarka(const TreeWindowServices& uslugi)
{
    return uslugi.wersjaPrzegladarki ? uslugi.wersjaPrzegladarki() : WersjaPrzegladarki();
}

} // namespace

// With empty services each hook is simply not set. The code here tests a hook before calling it
// and then skips the step or takes its own way, so the window also works without them.
TFormWidokDrzewa::TFormWidokDrzewa(QWidget* parent)
    : TFormWidokDrzewa(TreeWindowServices{}, parent)
{
}

// The order of the building steps matters. The panels create the widgets and the structure model
// that podlaczWidok and podlaczNawigacje connect to, and the tool bar fills m_przyciski. The
// application-wide event filter comes near the end, once the widgets it looks at exist.
TFormWidokDrzewa::TFormWidokDrzewa(TreeWindowServices uslugi, QWidget* parent)
    : ProgramDialog(parent),
      m_uslugi(std::move(uslugi)),
      m_nav(ListaZestawowParametrow)
{
    setWindowTitle(tr("Widok drzewa"));
    // The plain title is kept because FormActivate appends the version and the data file to it.
    // Starting from m_tytulOkna each time keeps these parts from piling up when the window is
    // shown again.
    m_tytulOkna = windowTitle();
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(1100, 720);

    m_nav.BezKroku = CentrujBezAnimacji;
    m_nav.CentrujPoKliknieciu = CentrujPoKliknieciu;

    auto* glowny = new QVBoxLayout(this);
    glowny->setContentsMargins(0, 0, 0, 0);
    glowny->setSpacing(0);
    auto* pasekMenu = new QMenuBar(this);
    // Set as the layout's menu bar, not as a normal row: BuildMenus gets it back through
    // layout()->menuBar() and casts it.
    glowny->setMenuBar(pasekMenu);

    m_tytul = new QLabel(this);
    m_tytul->setObjectName(QStringLiteral("PanelNazwaWidoku"));
    m_tytul->setFixedHeight(35);
    m_tytul->setStyleSheet(QStringLiteral("background: rgb(155,155,155); color: white; padding-left: 8px;"));
    glowny->addWidget(m_tytul);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    glowny->addWidget(splitter, 1);

    budujPanelLewy(splitter);
    budujPanelPrawy(splitter);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({312, 800});
    // A left panel dragged below 10 pixels snaps to 1 pixel. UkryjPokalewypanel1Click uses the
    // same limit (9 or less means hidden), so a panel closed with the mouse can be opened again
    // from the menu. Change both limits together.
    connect(splitter, &QSplitter::splitterMoved, this, [this, splitter] {
        if (m_lewy->width() < 10)
            splitter->setSizes({1, splitter->width()});
    });

    // Drives the step-by-step work of m_nav, with a tick every 2 ms. It is not started here: m_nav
    // starts and stops it through naTimer.
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(2);
    connect(m_timer, &QTimer::timeout, this, [this] { m_nav.Timer1Timer(); });

    podlaczWidok();
    podlaczNawigacje();

    BuildMenus();
    BuildPopup();
    podlaczPolecenia();
    // Installed on the application, so eventFilter sees the events of every object in the program,
    // not just those of this window. It must tell them apart itself, and the destructor has to
    // remove it.
    qApp->installEventFilter(this);
    FormWidokDrzewa = this;
}

// Left panel: structure tree, persons, summary.
void TFormWidokDrzewa::budujPanelLewy(QSplitter* splitter)
{
    m_lewy = new QWidget(splitter);
    // The panel hides down to one pixel: without a minimum of its own the
    // splitter would keep it as wide as its tabs ask.
    m_lewy->setMinimumWidth(1);
    auto* lewyUklad = new QVBoxLayout(m_lewy);
    lewyUklad->setContentsMargins(0, 0, 0, 0);
    m_strony = new QTabWidget(m_lewy);
    m_strony->setObjectName(QStringLiteral("PageControl1"));
    lewyUklad->addWidget(m_strony);
    m_tree = new QTreeView(m_strony);
    m_tree->setObjectName(QStringLiteral("TreeViewStr"));
    m_tree->setHeaderHidden(true);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tree->setMouseTracking(true);
    // The model works on the structure inside m_nav, so it has to be told when that structure is
    // rebuilt. naStrukture does this with Poczatek before and Koniec after the rebuild.
    m_model = new StructureTreeModel(m_nav.Struktura, this);
    m_tree->setModel(m_model);
    // A view does not take ownership of its delegate; the parent m_tree is what deletes it.
    m_tree->setItemDelegate(new StateImageDelegate(m_tree));
    // Item views receive mouse events on their viewport, not on the view itself, so the filter
    // goes there and eventFilter compares with viewport() too.
    m_tree->viewport()->installEventFilter(this);
    m_strony->addTab(m_tree, tr("Drzewo"));
    // Has to run before the next line, which puts m_osoby on its tab.
    budujListeOsob();
    m_strony->addTab(m_osoby, tr("Osoby"));
    m_podsumowanie = new QTableView(m_strony);
    m_podsumowanie->setObjectName(QStringLiteral("ListViewWlasciwosci"));
    m_podsumowanie->setMouseTracking(true);
    m_podsumowanie->viewport()->installEventFilter(this);
    m_modelPodsumowania = new QStandardItemModel(this);
    m_podsumowanie->setModel(m_modelPodsumowania);
    m_podsumowanie->horizontalHeader()->setStretchLastSection(true);
    m_podsumowanie->verticalHeader()->hide();
    m_podsumowanie->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_strony->addTab(m_podsumowanie, tr("Podsumowanie"));
}

// Right: tool bar, chart area with its scroll bars, navigation bar.
void TFormWidokDrzewa::budujPanelPrawy(QSplitter* splitter)
{
    auto* prawy = new QWidget(splitter);
    auto* prawyUklad = new QVBoxLayout(prawy);
    prawyUklad->setContentsMargins(0, 0, 0, 0);
    prawyUklad->setSpacing(0);
    prawyUklad->addWidget(BuildToolBar());
    auto* mapa = new QWidget(prawy);
    mapa->setObjectName(QStringLiteral("PanelMapa"));
    // The panel must be able to take the focus: on a wheel turn over the chart, eventFilter moves
    // the focus here from the scale slider. It finds the panel as the grandparent of the paint
    // box, so the nesting PanelMapa, PanelMapaLeft, PaintBox must stay.
    mapa->setFocusPolicy(Qt::StrongFocus);
    auto* mapaUklad = new QHBoxLayout(mapa);
    mapaUklad->setContentsMargins(0, 0, 0, 0);
    mapaUklad->setSpacing(0);
    auto* obszar = new QWidget(mapa);
    obszar->setObjectName(QStringLiteral("PanelMapaLeft"));
    auto* siatka = new QGridLayout(obszar);
    siatka->setContentsMargins(0, 0, 0, 0);
    siatka->setSpacing(0);
    m_paintBox = new PaintBoxWidget(*this, obszar);
    m_paskSzer = new QScrollBar(Qt::Horizontal, obszar);
    m_paskSzer->setObjectName(QStringLiteral("PropScrollbarSzer"));
    m_paskWys = new QScrollBar(Qt::Vertical, obszar);
    m_paskWys->setObjectName(QStringLiteral("PropScrollbarWys"));
    siatka->addWidget(m_paintBox, 0, 0);
    siatka->addWidget(m_paskWys, 0, 1);
    siatka->addWidget(m_paskSzer, 1, 0);
    mapaUklad->addWidget(obszar, 1);
    mapaUklad->addWidget(BuildRightBar());
    prawyUklad->addWidget(mapa, 1);
}

// The scroll bars, the structure tree's choice and the context menus.
void TFormWidokDrzewa::podlaczWidok()
{
    // Either bar reports both positions, so m_nav gets a complete pair each time. zastosujPaski
    // blocks the signals when m_nav itself moves the bars, which keeps this from looping.
    const auto paski = [this] { m_nav.PaskiZmienione(m_paskSzer->value(), m_paskWys->value()); };
    connect(m_paskSzer, &QScrollBar::valueChanged, this, paski);
    connect(m_paskWys, &QScrollBar::valueChanged, this, paski);

    // Only a choice made by the user goes to m_nav. zaznaczWezel raises m_programowo while it
    // moves the selection on behalf of m_nav, otherwise the report would come straight back. The
    // connection belongs to the present selection model; a later setModel would create a new one
    // without it.
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& biezacy) {
        if (m_programowo)
            return;
        m_nav.WybranoWezel(StructureTreeModel::Wezel(biezacy));
    });
    // The node under the pointer becomes current before the menu is prepared, because both the
    // menu states and its commands work on m_nav.Zaznaczony. A click beside the nodes, or on one
    // that cannot be selected, leaves the earlier choice in force.
    connect(m_tree, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        const QModelIndex i = m_tree->indexAt(pos);
        if (i.isValid() && (m_model->flags(i) & Qt::ItemIsSelectable))
            m_tree->setCurrentIndex(i);
        PopupMenuStrukturaPopup(true);
        m_popup->exec(m_tree->viewport()->mapToGlobal(pos));
    });
    connect(m_paintBox, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        PopupMenuStrukturaPopup(false);
        m_popup->exec(m_paintBox->mapToGlobal(pos));
    });
}

// The navigation logic's reports into the window.
void TFormWidokDrzewa::podlaczNawigacje()
{
    m_nav.naOdswiezenie = [this] { m_paintBox->update(); };
    m_nav.naPaski = [this] { zastosujPaski(); };
    // The signals are blocked because the slider's own handler would call ZmienSkale and send
    // m_nav its value back. That handler also writes the scale label, so with the signals off the
    // label is set here by hand.
    m_nav.naSuwak = [this] {
        const bool b = m_suwak->blockSignals(true);
        m_suwak->setValue(m_nav.PozycjaSuwaka);
        m_suwak->setPageStep(m_nav.KrokSuwaka);
        m_suwak->setSingleStep(m_nav.KrokSuwaka);
        m_suwak->blockSignals(b);
        m_etykietaSkali->setText(tr("Skala: %1").arg(m_nav.PozycjaSuwaka));
    };
    // Called twice around a rebuild: with true before it and with false after it. The tree can be
    // expanded only after Koniec, when the model shows the new nodes.
    m_nav.naStrukture = [this](bool start) {
        if (start)
            m_model->Poczatek();
        else {
            m_model->Koniec();
            // The first levels open; a selected node opens its own way.
            m_tree->expandToDepth(2);
        }
    };
    m_nav.naStanyWezlow = [this] {
        m_model->Odswiez();
        m_tree->viewport()->update();
    };
    m_nav.naZaznaczWezel = [this](StructureTreeNode* w) { zaznaczWezel(w); };
    m_nav.naTimer = [this](bool on) {
        if (on)
            m_timer->start();
        else
            m_timer->stop();
    };
    m_nav.naPodsumowanie = [this] { pokazPodsumowanie(); };
    m_nav.naPrzyciski = [this] { ustawPrzyciski(); };
    // Passes -1, naming no particular view, while naZapisano passes the ID of the view just saved.
    // Both do nothing when the opener gave no odswiezListeDrzew.
    m_nav.naListeDrzew = [this] {
        if (m_uslugi.odswiezListeDrzew)
            m_uslugi.odswiezListeDrzew(-1);
    };
    m_nav.naZapisano = [this] {
        if (Widok() && m_uslugi.odswiezListeDrzew)
            m_uslugi.odswiezListeDrzew(Widok()->Widok.ID);
    };
    m_nav.naZapiszNowy = [this] { Zapiszwidokdrzewanalilstdrzew1Click(); };
}

// The global pointer is cleared only if it still names this window, so a newer window keeps its
// registration.
TFormWidokDrzewa::~TFormWidokDrzewa()
{
    if (FormWidokDrzewa == this)
        FormWidokDrzewa = nullptr;
    qApp->removeEventFilter(this);
    // Emptied before Release, so that nothing done while letting the view go can reach the model
    // or expand the tree through this hook.
    m_nav.naStrukture = {};
    m_nav.Release();
}

// Null for a name that was never registered.
QToolButton* TFormWidokDrzewa::Przycisk(const QString& nazwa) const
{
    return m_przyciski.value(nazwa);
}

// Creates a menu entry and registers it in m_akcje under its name. Later code fetches entries with
// m_akcje.value(name) and mostly uses the result without a null test, so a renamed entry must be
// renamed there as well. A name used twice replaces the earlier one in the map. With an empty fn
// the entry is only registered, and the caller connects it when it needs the checked state.
QAction* TFormWidokDrzewa::akcja(QMenu* menu, const QString& nazwa, const QString& tekst, std::function<void()> fn)
{
    QAction* a = menu->addAction(tekst);
    a->setObjectName(nazwa);
    if (fn)
        connect(a, &QAction::triggered, this, [fn = std::move(fn)] { fn(); });
    m_akcje.insert(nazwa, a);
    return a;
}

QWidget* TFormWidokDrzewa::BuildToolBar()
{
    auto* pasek = new QWidget(this);
    pasek->setObjectName(QStringLiteral("Panel5"));
    pasek->setFixedHeight(31);
    auto* u = new QHBoxLayout(pasek);
    u->setContentsMargins(2, 1, 2, 1);
    u->setSpacing(1);
    // The tool bar's counterpart of akcja: the button is registered in m_przyciski by name, and an
    // empty fn leaves it unconnected. It is returned so that the caller can chain a setting such
    // as setEnabled or the tag property.
    const auto przycisk = [&](const QString& nazwa, const QString& tekst, const QString& podpowiedz,
                              std::function<void()> fn, bool przelacznik = false) {
        auto* b = new QToolButton(pasek);
        b->setObjectName(nazwa);
        b->setText(tekst);
        b->setToolTip(podpowiedz);
        b->setCheckable(przelacznik);
        b->setAutoRaise(true);
        if (fn)
            connect(b, &QToolButton::clicked, this, [fn = std::move(fn)] { fn(); });
        u->addWidget(b);
        m_przyciski.insert(nazwa, b);
        return b;
    };
    // The clicked button goes along as the sender. It has no "tag" property, which reads as 0, so
    // the settings open without a special starting tab.
    przycisk(QStringLiteral("SpeedButtonEdytujDrzewo"), QStringLiteral("⚙"), tr("Zmień ustawienia drzewa"),
             [this] { Ustawienia1Click(sender()); });
    przycisk(QStringLiteral("SpeedButtonZmieniOsobeDrzewa"), QStringLiteral("👤"), tr("Utwórz drzewo dla innej osoby"),
             {})
        ->setEnabled(false);
    // The button is looked up by name at the click, since it does not exist yet when this lambda
    // is written. Ustawienia1Click reads its tag, 3 here and 4 for the footer, as the starting tab
    // of the dialog.
    przycisk(QStringLiteral("SpeedButtonNaglowek"), QStringLiteral("H"), tr("Ustaw nagłówek drzewa"), [this] {
        Ustawienia1Click(m_przyciski.value(QStringLiteral("SpeedButtonNaglowek")));
    })->setProperty("tag", 3);
    przycisk(QStringLiteral("SpeedButtonStopka"), QStringLiteral("F"), tr("Ustaw stopkę drzewa"), [this] {
        Ustawienia1Click(m_przyciski.value(QStringLiteral("SpeedButtonStopka")));
    })->setProperty("tag", 4);
    u->addSpacing(6);
    const struct
    {
        const char* nazwa;
        const char* tekst;
        const char* podpowiedz;
        // 10 to 15 choose the kind of tree; 1 to 6 choose the layout. ZmienWyrownanieWidoku takes
        // both in one parameter, so the two ranges must not overlap. The menus in BuildMenus use
        // the same codes.
        int tag;
    } typy[] = {
        {"SpeedButtonDPotomkow", "▼", QT_TR_NOOP("Drzewo potomków"), 10},
        {"SpeedButtonDPrzodkow", "▲", QT_TR_NOOP("Drzewo przodków"), 11},
        {"SpeedButtonDPrzodkowPotomkow", "◆", QT_TR_NOOP("Drzewo przodków i potomków"), 12},
        {"SpeedButtondWachlarz", "◔", QT_TR_NOOP("Drzewo przodków - układ wachlarza"), 13},
        {"SpeedButtonLiniaZyciaPotomkow", "≡▼", QT_TR_NOOP("Drzewo potomków - Struktura liniowa"), 14},
        {"SpeedButtonLiniaZyciaPrzodkow", "≡▲", QT_TR_NOOP("Drzewo przodków - Struktura liniowa"), 15},
    };
    for (const auto& t : typy) {
        // Copied, because the lambda outlives the local table that t refers to.
        const int tag = t.tag;
        przycisk(
            QString::fromLatin1(t.nazwa), QString::fromUtf8(t.tekst), tr(t.podpowiedz),
            [this, tag] { m_nav.ZmienWyrownanieWidoku(tag); }, true);
    }
    u->addSpacing(6);
    m_popupPokolen = new QMenu(this);
    m_popupPokolen->setObjectName(QStringLiteral("PopupMenuPokolenia"));
    m_pokoleniaP = przycisk(QStringLiteral("AdvToolButtonPokoleniaPrzodkow"), QStringLiteral("10"),
                            tr("Ograniczenie liczby pokoleń przodków"), {});
    m_pokoleniaD = przycisk(QStringLiteral("AdvToolButtonPokoleniaPotomkow"), QStringLiteral("10"),
                            tr("Ograniczenie liczby pokoleń potomków"), {});
    // Both buttons share one menu, which is refilled at each click. CelMenuPokolen must be set
    // first: the entries read it when chosen to know which limit to change, true for ancestors and
    // false for descendants.
    for (QToolButton* b : {m_pokoleniaP, m_pokoleniaD}) {
        const bool przodkow = b == m_pokoleniaP;
        connect(b, &QToolButton::clicked, this, [this, b, przodkow] {
            m_nav.CelMenuPokolen = przodkow;
            wypelnijMenuPokolen(m_popupPokolen, przodkow);
            m_popupPokolen->exec(b->mapToGlobal(QPoint(0, b->height())));
        });
    }
    u->addSpacing(6);
    przycisk(
        QStringLiteral("SpeedButtonUkladPionowy"), QStringLiteral("⇉"), tr("Układ drzewa pionowy"),
        [this] { m_nav.ZmienWyrownanieWidoku(2); }, true);
    przycisk(
        QStringLiteral("SpeedButtonUkladPionowyGora"), QStringLiteral("⇇"), tr("Układ drzewa pionowy"),
        [this] { m_nav.ZmienWyrownanieWidoku(1); }, true);
    przycisk(
        QStringLiteral("SpeedButtonUkladPoziomy"), QStringLiteral("⇊"), tr("Układ drzewa poziomy"),
        [this] { m_nav.ZmienWyrownanieWidoku(5); }, true);
    u->addSpacing(6);
    // The parameter-set menu comes with the persons list and data panel.
    przycisk(QStringLiteral("AdvToolButtonZestawy"), tr("Zestawy"), tr("Zmień zestaw parametrów graficznych"), {})
        ->setEnabled(false);
    przycisk(QStringLiteral("SpeedButtonHelp"), QStringLiteral("?"), QString(), {})->setEnabled(false);
    u->addStretch(1);
    return pasek;
}

QWidget* TFormWidokDrzewa::BuildRightBar()
{
    auto* pasek = new QWidget(this);
    pasek->setObjectName(QStringLiteral("AdvPanelBarRight"));
    pasek->setFixedWidth(64);
    auto* u = new QVBoxLayout(pasek);
    u->setContentsMargins(2, 2, 2, 2);
    auto* pad = new QGridLayout;
    pad->setSpacing(0);
    static const char* const strzalki[] = {"↖", "↑", "↗", "←", "⊙", "→", "↙", "↓", "↘"};
    for (int i = 0; i < 9; ++i) {
        auto* b = new QToolButton(pasek);
        // Directions are numbered row by row from 1: the top row is 1 to 3, the middle one 4 to 6,
        // the bottom one 7 to 9. The left arrow has i = 3, hence tag 4, in row 3 / 3 = 1 and
        // column 3 % 3 = 0. Tag 5 is the centre; eventFilter sends the same numbers for the arrow
        // keys.
        const int tag = i + 1;
        b->setObjectName(QStringLiteral("SpeedButtonPad%1").arg(tag));
        b->setText(QString::fromUtf8(strzalki[i]));
        b->setFixedSize(20, 20);
        b->setAutoRaise(true);
        connect(b, &QToolButton::clicked, this, [this, tag] { m_nav.Przesun(tag); });
        m_przyciski.insert(b->objectName(), b);
        pad->addWidget(b, i / 3, i % 3);
    }
    u->addLayout(pad);
    m_centrujKlik = new QToolButton(pasek);
    m_centrujKlik->setObjectName(QStringLiteral("SpeedButton8"));
    m_centrujKlik->setText(QStringLiteral("⌖"));
    m_centrujKlik->setToolTip(tr("Centruj widok na wybraną osobę"));
    m_centrujKlik->setCheckable(true);
    m_bezKroku = new QToolButton(pasek);
    m_bezKroku->setObjectName(QStringLiteral("SpeedButtonBezKroku"));
    m_bezKroku->setText(QStringLiteral("⇥"));
    m_bezKroku->setToolTip(tr("Centruj widok na wybraną osobę w jednym kroku (bez animacji)"));
    m_bezKroku->setCheckable(true);
    for (QToolButton* b : {m_centrujKlik, m_bezKroku}) {
        m_przyciski.insert(b->objectName(), b);
        // A click on either button passes the state of both to m_nav and then centres at once with
        // direction 5, so the new setting shows its effect immediately.
        connect(b, &QToolButton::clicked, this, [this] {
            m_nav.BezKroku = m_bezKroku->isChecked();
            m_nav.CentrujPoKliknieciu = m_centrujKlik->isChecked();
            m_nav.Przesun(5);
        });
        u->addWidget(b, 0, Qt::AlignHCenter);
    }
    m_etykietaSkali = new QLabel(tr("Skala: %1").arg(100), pasek);
    m_etykietaSkali->setAlignment(Qt::AlignCenter);
    m_etykietaSkali->setWordWrap(true);
    u->addWidget(m_etykietaSkali);
    m_suwak = new QSlider(Qt::Vertical, pasek);
    m_suwak->setObjectName(QStringLiteral("AdvTrackBar1"));
    // Range and value are set before the connection below, so the starting value of 100 does not
    // ask m_nav for a change of scale.
    m_suwak->setRange(1, 200);
    m_suwak->setPageStep(5);
    m_suwak->setSingleStep(5);
    m_suwak->setValue(100);
    m_suwak->setInvertedAppearance(false);
    // Runs for changes by the user; naSuwak blocks it when m_nav sets the slider. Position and
    // focus are stored first, so they are up to date when ZmienSkale runs.
    connect(m_suwak, &QSlider::valueChanged, this, [this](int v) {
        m_etykietaSkali->setText(tr("Skala: %1").arg(v));
        m_nav.PozycjaSuwaka = v;
        m_nav.SuwakMaFokus = m_suwak->hasFocus();
        m_nav.ZmienSkale(v, true);
    });
    u->addWidget(m_suwak, 1, Qt::AlignHCenter);
    return pasek;
}

void TFormWidokDrzewa::BuildMenus()
{
    auto* mb = static_cast<QMenuBar*>(layout()->menuBar());
    QMenu* plik = mb->addMenu(tr("Plik"));
    plik->setObjectName(QStringLiteral("Plik1"));
    akcja(plik, QStringLiteral("Zapiszzmiany1"), tr("Zapisz"), [this] { Zapiszzmiany1Click(); });
    akcja(plik, QStringLiteral("Zapiszwidokdrzewanalilstdrzew1"), tr("Zapisz i udstępnij drzewo na karcie Drzewa"),
          [this] { Zapiszwidokdrzewanalilstdrzew1Click(); });
    akcja(plik, QStringLiteral("Zapiszbieceustawienia1"),
          tr("Zapisz bieżące ustawienia jako domyślne dla nowych widoków"), [this] { ZapiszJakoDomyslne1Click(); });
    plik->addSeparator();
    // The print layout is renewed first, and only then are the page counts read from the settings.
    // The service gets their product: 2 pages down and 3 across give 6. Without a print service or
    // a view nothing is printed.
    akcja(plik, QStringLiteral("Pokagranicstron1"), tr("Drukuj drzewo ..."), [this] {
        m_nav.UstawStronyWydruku();
        if (m_uslugi.drukujDrzewo && Widok()) {
            const TUstawiniaWidoku& u = Widok()->Widok.Ustawienia;
            m_uslugi.drukujDrzewo(*Widok(), u.LiczbaStronPionowo * u.LiczbaStronPoziomo, this);
        }
    });
    BuildMenuEksportu(plik);
    akcja(plik, QStringLiteral("Ustawieniadrukarki1"), tr("Ustawienia drukarki ..."), [this] {
        Ustawieniadrukarki1Click();
    })->setVisible(false);
    QAction* granice = akcja(plik, QStringLiteral("Rysujgranicestron1"), tr("Rysuj granice stron wydruku"), {});
    granice->setCheckable(true);
    // Connected here instead of through akcja, whose function takes no argument, because the new
    // checked state is needed. triggered comes only from the user, so the setChecked calls
    // elsewhere in the window just update the tick and do not redraw the chart.
    connect(granice, &QAction::triggered, this, [this](bool on) { m_nav.RysujGraniceStron(on); });
    plik->addSeparator();
    akcja(plik, QStringLiteral("Zamknij1"), tr("Zamknij"), [this] { close(); });

    QMenu* widok = mb->addMenu(tr("Widok"));
    akcja(widok, QStringLiteral("UkryjPokalewypanel1"), tr("Pokaż / Ukryj  panel informacyjny"),
          [this] { UkryjPokalewypanel1Click(); });

    // The family commands come with the window's person commands.
    QMenu* edycja = mb->addMenu(tr("Edycja"));
    edycja->menuAction()->setObjectName(QStringLiteral("Edycja1"));
    m_akcje.insert(QStringLiteral("Edycja1"), edycja->menuAction());

    QMenu* pokolenia = mb->addMenu(tr("Pokolenia"));
    m_akcje.insert(QStringLiteral("Pokolenia1"), pokolenia->menuAction());
    QMenu* mp = pokolenia->addMenu(tr("Maksymalna liczba pokoleń przodków"));
    QMenu* md = pokolenia->addMenu(tr("Maksymalna liczba pokoleń potomków"));
    // The submenu is filled at each opening, so that it shows the limit and the generations of the
    // present view. The target is set along with it, since the tool bar menu uses the same flag.
    connect(mp, &QMenu::aboutToShow, this, [this, mp] {
        m_nav.CelMenuPokolen = true;
        wypelnijMenuPokolen(mp, true);
    });
    connect(md, &QMenu::aboutToShow, this, [this, md] {
        m_nav.CelMenuPokolen = false;
        wypelnijMenuPokolen(md, false);
    });

    QMenu* wyglad = mb->addMenu(tr("Wygląd drzewa"));
    QMenu* uklad = wyglad->addMenu(tr("Układ drzewa"));
    m_akcje.insert(QStringLiteral("Ukaddrzewa1"), uklad->menuAction());
    const struct
    {
        const char* tekst;
        int tag;
        // Layouts 3, 4 and 6 are hidden but still created: the aboutToShow handler below goes
        // through Uklad1 to Uklad6 and uses each action without a null test.
        bool widoczny;
    } uklady[] = {{QT_TR_NOOP("Pionowy -> góra"), 1, true}, {QT_TR_NOOP("Pionowy"), 2, true},
                  {QT_TR_NOOP("Pionowy -> dół"), 3, false}, {QT_TR_NOOP("Poziomy -> lewo"), 4, false},
                  {QT_TR_NOOP("Poziomy"), 5, true},         {QT_TR_NOOP("Poziomy -> prawo"), 6, false}};
    for (const auto& k : uklady) {
        const int tag = k.tag;
        QAction* a = akcja(uklad, QStringLiteral("Uklad%1").arg(tag), tr(k.tekst),
                           [this, tag] { m_nav.ZmienWyrownanieWidoku(tag); });
        a->setCheckable(true);
        a->setVisible(k.widoczny);
    }
    QMenu* typ = wyglad->addMenu(tr("Typ drzewa"));
    m_akcje.insert(QStringLiteral("Typdrzewa1"), typ->menuAction());
    const struct
    {
        const char* tekst;
        int tag;
    } typy[] = {{QT_TR_NOOP("Drzewo potomków"), 10},
                {QT_TR_NOOP("Drzewo przodków"), 11},
                {QT_TR_NOOP("Drzewo przodków - potomków"), 12},
                {QT_TR_NOOP("Drzewo przodków - układ wachlarza"), 13},
                {QT_TR_NOOP("Drzewo potomków - Struktura liniowa"), 14},
                {QT_TR_NOOP("Drzewo przodków - Struktura liniowa"), 15}};
    for (const auto& k : typy) {
        const int tag = k.tag;
        akcja(typ, QStringLiteral("Typ%1").arg(tag), tr(k.tekst), [this, tag] {
            m_nav.ZmienWyrownanieWidoku(tag);
        })->setCheckable(true);
    }
    // The ticks are set anew at every opening, so a choice made on the tool bar shows up here too.
    // For the kinds 10 to 13 the mode is the tag less 9: Tryb 2 ticks Typ11. The entries 14 and 15
    // get no tick.
    connect(wyglad, &QMenu::aboutToShow, this, [this] {
        if (!Widok())
            return;
        const TUstawiniaWidoku& u = Widok()->Widok.Ustawienia;
        for (int t = 1; t <= 6; ++t)
            m_akcje.value(QStringLiteral("Uklad%1").arg(t))->setChecked(u.OrientacjaGrafuDrzewa == t);
        for (int t = 10; t <= 15; ++t)
            m_akcje.value(QStringLiteral("Typ%1").arg(t))->setChecked(t <= 13 && u.Tryb == t - 9);
    });
    akcja(wyglad, QStringLiteral("Edytujustawienia1"), tr("Edytuj ustawienia ..."),
          [this] { Ustawienia1Click(m_akcje.value(QStringLiteral("Edytujustawienia1"))); });
    QMenu* predefiniowane = wyglad->addMenu(tr("Predefiniowane widoki"));
    m_akcje.insert(QStringLiteral("Predefiniowanewidoki1"), predefiniowane->menuAction());

    QMenu* raporty = mb->addMenu(tr("Raporty"));
    QMenu* pomoc = mb->addMenu(tr("Pomoc"));
    budujMenuOsob(edycja, predefiniowane, raporty, pomoc);
}

void TFormWidokDrzewa::BuildPopup()
{
    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("PopupMenuStruktura"));
    // All show and hide commands end in PokazUkryjOsoby and differ only in the tag. The tag also
    // forms the name of the submenu entries, such as PokazUkryj10, by which
    // PopupMenuStrukturaPopup finds them.
    const auto pozycja = [this](QMenu* menu, const QString& nazwa, const QString& tekst, int tag) {
        return akcja(menu, nazwa, tekst, [this, tag] { m_nav.PokazUkryjOsoby(tag); });
    };
    // The person and union editors come with the window's person commands.
    for (const auto& [nazwa, tekst] : {std::pair{"Edytujdaneosoby1", QT_TR_NOOP("Dane osoby")},
                                       std::pair{"Edytujdanezwizku1", QT_TR_NOOP("Związki osoby")},
                                       std::pair{"Danezwizku1", QT_TR_NOOP("Dane związku")},
                                       std::pair{"Wstawrodzica1", QT_TR_NOOP("Formularz rodzinny")}})
        akcja(m_popup, QString::fromLatin1(nazwa), tr(tekst), {})->setEnabled(false);
    m_popup->addSeparator();
    // Centres only on a node that has an element and whose Stan is StanWidoczny or -1. The check
    // is made at the click, with the node chosen at that time.
    akcja(m_popup, QStringLiteral("Poka1"), tr("Centruj widok na wybranej osobie"), [this] {
        StructureTreeNode* w = m_nav.Zaznaczony;
        if (w && w->Element && (w->Stan == StructureTreeNode::StanWidoczny || w->Stan == -1))
            m_nav.CentrujElement(w->Element, w, true, true, false);
    });
    akcja(m_popup, QStringLiteral("Ustawjakoprzodka1"), tr("Pokaż drzewo zaznaczonej osoby"), [this] {
        StructureTreeNode* w = m_nav.Zaznaczony;
        if (!w || !w->Element)
            return;
        // Looks up the person through the structure with both the element and the node. A missing
        // person or one with Id -1 leaves the tree as it is.
        if (const TDaneOsoby* o = m_nav.Struktura.OsobaWezla(*w->Element, w); o && o->Id != -1)
            m_nav.ZmienKorzen(o->Id);
    });
    pozycja(m_popup, QStringLiteral("Pokazwybrana1"), tr("Pokaż wybraną osobę"), 0);
    pozycja(m_popup, QStringLiteral("Ukryjwybrana1"), tr("Ukryj wybraną osobę"), 1);
    QMenu* pu = m_popup->addMenu(tr("Pokaż/Ukryj"));
    m_akcje.insert(QStringLiteral("PokazUkryj1"), pu->menuAction());
    const struct
    {
        const char* tekst;
        int tag;
    } pozycje[] = {
        {QT_TR_NOOP("Pokaż potomków wybranej osoby"), 10},
        {QT_TR_NOOP("Ukryj potomków wybranej osoby"), 11},
        {QT_TR_NOOP("Pokaż wspołmałżonków wybranej osoby"), 20},
        {QT_TR_NOOP("Ukryj współmałżonków wybranej osoby"), 21},
        {QT_TR_NOOP("Pokaż przodków wybranej osoby"), 30},
        {QT_TR_NOOP("Ukryj przodków wybranej osoby"), 31},
        {QT_TR_NOOP("Pokaż wszystkich współmałżonków [drzewo potomków]"), 40},
        {QT_TR_NOOP("Ukryj wszystkich współmałżonków [drzewo potomków]"), 41},
        {QT_TR_NOOP("Pokaż tylko potomków męskich [ukryj żeńskich]"), 61},
        {QT_TR_NOOP("Pokaż tylko potomków żeńskich [ukryj męskich]"), 71},
        {QT_TR_NOOP("Pokaż wszystkie osoby"), 50},
    };
    for (const auto& p : pozycje)
        pozycja(pu, QStringLiteral("PokazUkryj%1").arg(p.tag), tr(p.tekst), p.tag);
    m_menuPrzodka = m_popup->addMenu(tr("Pokaż drzewo przodka"));
    m_akcje.insert(QStringLiteral("Pokazdrzewoprzodka1"), m_menuPrzodka->menuAction());
    m_menuPotomka = m_popup->addMenu(tr("Pokaż drzewo potomka"));
    m_akcje.insert(QStringLiteral("Pokazdrzewopotomka1"), m_menuPotomka->menuAction());
    m_popup->addSeparator();
    akcja(m_popup, QStringLiteral("Zwidzieci1"), tr("Zwiń"),
          [this] { m_tree->collapse(m_model->IndeksWezla(m_nav.Zaznaczony)); });
    akcja(m_popup, QStringLiteral("Rozwi1"), tr("Rozwiń"),
          [this] { m_tree->expandRecursively(m_model->IndeksWezla(m_nav.Zaznaczony)); });
    akcja(m_popup, QStringLiteral("Przejddotegosamegozwizku1"),
          tr("Przejdź do miejsca gdzie znajduje się drugi taki sam związek"),
          [this] { m_nav.PrzejdzDoTegoSamegoZwiazku(); });
    QMenu* wyroznij = m_popup->addMenu(tr("Wyróżnij"));
    const struct
    {
        const char* tekst;
        int tag;
    } grupy[] = {{QT_TR_NOOP("Potomków"), 7}, {QT_TR_NOOP("Współmałżonków"), 1}, {QT_TR_NOOP("Przodków"), 2},
                 {QT_TR_NOOP("Kobiety"), 3},  {QT_TR_NOOP("Mężczyzn"), 4},       {QT_TR_NOOP("Żyjące"), 5},
                 {QT_TR_NOOP("Zmarłe"), 6}};
    for (const auto& g : grupy) {
        QAction* a = akcja(wyroznij, QStringLiteral("Wyroznij%1").arg(g.tag), tr(g.tekst), {});
        a->setCheckable(true);
        const int tag = g.tag;
        // toggled, unlike triggered, also reports a setChecked made by code, so m_nav follows the
        // tick however it changes.
        connect(a, &QAction::toggled, this, [this, tag](bool on) { m_nav.Wyroznij(tag, on); });
    }
    m_popup->addSeparator();
    akcja(m_popup, QStringLiteral("Przebudujwidok1"), tr("Przebuduj widok"), [this] {
        // Starts from the view's own root person. A selected node replaces it if it has an element
        // that is not a union, since a union's Id is no person to build the tree for. Without a
        // view and such a node the id stays -1 and nothing happens.
        int id = Widok() ? Widok()->Widok.cIdOsoby : -1;
        if (m_nav.Zaznaczony && m_nav.Zaznaczony->Element && !m_nav.Zaznaczony->Element->IsZwiazek())
            id = m_nav.Zaznaczony->Element->Id;
        // Reason 10 marks an explicit order by the user, for which ZapytajOPrzebudowe rebuilds
        // without a question.
        if (id != -1)
            ZapytajOPrzebudowe(10, id);
    });
    BuildMenuStruktury(m_popup, QStringLiteral("2"));
}

// Prepares the shared context menu just before it opens, for the node chosen in m_nav. zDrzewa is
// true when it opens over the structure tree; only there do the collapse and expand entries make
// sense, so the chart hides them. It must run before each exec, because the states and the person
// lists come from the current selection.
void TFormWidokDrzewa::PopupMenuStrukturaPopup(bool zDrzewa)
{
    const NawigacjaWidoku::StanMenu s = m_nav.StanMenuStruktury();
    StructureTreeNode* w = m_nav.Zaznaczony;
    QModelIndex i = m_model->IndeksWezla(w);
    const bool ma = w && w->LiczbaDzieci() > 0;
    m_akcje.value(QStringLiteral("Zwidzieci1"))->setVisible(zDrzewa);
    m_akcje.value(QStringLiteral("Rozwi1"))->setVisible(zDrzewa);
    // Of the two entries at most one is enabled: collapse for an open node, expand for a closed
    // one. A node without children gets neither.
    m_akcje.value(QStringLiteral("Zwidzieci1"))->setEnabled(zDrzewa && ma && m_tree->isExpanded(i));
    m_akcje.value(QStringLiteral("Rozwi1"))->setEnabled(zDrzewa && ma && !m_tree->isExpanded(i));

    // Both lists are emptied first, so that persons from the previous opening do not remain.
    // Whether each one is filled then depends on the mode: mode 1 offers only the parents of the
    // root, mode 2 only its children and mode 3 both. With no view the mode counts as 0 and both
    // are disabled.
    m_menuPrzodka->clear();
    m_menuPotomka->clear();
    const int tryb = Widok() ? Widok()->Widok.Ustawienia.Tryb : 0;
    const auto wypelnij = [this](QMenu* menu, const QList<QPair<int, QString>>& osoby, bool wlaczone) {
        menu->menuAction()->setEnabled(wlaczone);
        for (const auto& [id, nazwa] : osoby) {
            const int osoba = id;
            menu->addAction(nazwa, this, [this, osoba] { m_nav.ZmienKorzen(osoba); });
        }
    };
    if (tryb == 2 || tryb == 3) {
        bool jest = false;
        const auto dzieci = m_nav.DzieciKorzenia(jest);
        wypelnij(m_menuPotomka, dzieci, jest);
    } else {
        m_menuPotomka->menuAction()->setEnabled(false);
    }
    if (tryb == 1 || tryb == 3 || tryb == 4) {
        bool jest = false;
        const auto rodzice = m_nav.RodziceKorzenia(jest);
        wypelnij(m_menuPrzodka, rodzice, jest);
    } else {
        m_menuPrzodka->menuAction()->setEnabled(false);
    }
    m_akcje.value(QStringLiteral("Poka1"))->setEnabled(s.centruj);
    m_akcje.value(QStringLiteral("Ustawjakoprzodka1"))->setEnabled(s.drzewoOsoby);
    m_akcje.value(QStringLiteral("PokazUkryj1"))->setEnabled(s.edycja);
    m_akcje.value(QStringLiteral("Pokazwybrana1"))->setEnabled(s.pokazWybrana);
    m_akcje.value(QStringLiteral("Ukryjwybrana1"))->setEnabled(s.ukryjWybrana);
    m_akcje.value(QStringLiteral("PokazUkryj10"))->setEnabled(s.pokazPotomkow);
    m_akcje.value(QStringLiteral("PokazUkryj11"))->setEnabled(s.ukryjPotomkow);
    m_akcje.value(QStringLiteral("PokazUkryj20"))->setEnabled(s.pokazWsp);
    m_akcje.value(QStringLiteral("PokazUkryj21"))->setEnabled(s.ukryjWsp);
    m_akcje.value(QStringLiteral("PokazUkryj30"))->setEnabled(s.pokazPrzodkow);
    m_akcje.value(QStringLiteral("PokazUkryj31"))->setEnabled(s.ukryjPrzodkow);
    m_akcje.value(QStringLiteral("Przejddotegosamegozwizku1"))->setEnabled(s.drugiZwiazek);
    ustawPopupOsob();
    UstawMenuEksportu();
    // In the viewer the entries that would change the root person are hidden, whatever was enabled
    // above.
    if (przegladarka(m_uslugi)) {
        for (const char* n : {"Ustawjakoprzodka1", "Pokazdrzewoprzodka1", "Pokazdrzewopotomka1"})
            m_akcje.value(QString::fromLatin1(n))->setVisible(false);
    }
}

// Rebuilds the ten entries each time the menu opens. The icon tells which generations the view has
// now, the tick which limit is set. With 3 generations present and a limit of 4, the first three
// entries (i = 0 to 2) carry the group icon and the entry with i = 3 is ticked. Without a view the
// limit counts as 10.
void TFormWidokDrzewa::wypelnijMenuPokolen(QMenu* menu, bool przodkow)
{
    static const char* const teksty[] = {QT_TR_NOOP("1 pokolenie"), QT_TR_NOOP("2 pokolenia"),
                                         QT_TR_NOOP("3 pokolenia"), QT_TR_NOOP("4 pokolenia"),
                                         QT_TR_NOOP("5 pokoleń"),   QT_TR_NOOP("6 pokoleń"),
                                         QT_TR_NOOP("7 pokoleń"),   QT_TR_NOOP("8 pokoleń"),
                                         QT_TR_NOOP("9 pokoleń"),   QT_TR_NOOP("10 i więcej pokoleń")};
    menu->clear();
    auto* grupa = new QActionGroup(menu);
    const int obecne = m_nav.PokoleniaWWidoku(przodkow);
    const int limit = Widok() ? (przodkow ? Widok()->Widok.MaxPrzodkow : Widok()->Widok.MaxPotomkow) : 10;
    for (int i = 0; i < 10; ++i) {
        QAction* a = menu->addAction(tr(teksty[i]));
        a->setObjectName(QStringLiteral("Pokolenia%1").arg(i + 1));
        a->setCheckable(true);
        a->setActionGroup(grupa);
        a->setIcon(
            StructureTreeModel::Ikona(i < obecne ? StructureTreeNode::ObrazGrupa : StructureTreeNode::ObrazBrak));
        a->setChecked(i == limit - 1);
        const int n = i + 1;
        // The direction is read from CelMenuPokolen at the click, not from przodkow, so whoever
        // opens the menu has to set it beforehand. The numbers on the tool bar are refreshed
        // afterwards.
        connect(a, &QAction::triggered, this, [this, n] {
            m_nav.ZmienLiczbePokolen(n, m_nav.CelMenuPokolen);
            PokazLiczbyPokolen();
        });
    }
}

void TFormWidokDrzewa::PokazLiczbyPokolen()
{
    if (!Widok())
        return;
    m_pokoleniaP->setText(NawigacjaWidoku::TekstLiczbyPokolen(Widok()->Widok.MaxPrzodkow));
    m_pokoleniaD->setText(NawigacjaWidoku::TekstLiczbyPokolen(Widok()->Widok.MaxPotomkow));
}

// Shows in the tree a selection made by m_nav, for example after a click on the chart. While the
// flag is raised, the currentChanged handler stays silent and does not send the node back as a new
// choice. setCurrentIndex emits directly, so the flag can be lowered right after it.
void TFormWidokDrzewa::zaznaczWezel(StructureTreeNode* wezel)
{
    m_programowo = true;
    const QModelIndex i = m_model->IndeksWezla(wezel);
    m_tree->setCurrentIndex(i);
    m_tree->scrollTo(i);
    m_programowo = false;
}

// Copies the scroll state of m_nav to both bars with their signals blocked, otherwise every setter
// could come back as a scroll by the user. The range is set before the value, because a bar cuts a
// value to the range it has at that moment. Steps are raised to at least 1, so the bars can still
// be moved when m_nav computed 0.
void TFormWidokDrzewa::zastosujPaski()
{
    for (auto [pasek, maks, poz, duzy, maly] :
         {std::tuple{m_paskSzer, m_nav.MaksX, m_nav.PozycjaX, m_nav.DuzyKrokX, m_nav.MalyKrokX},
          std::tuple{m_paskWys, m_nav.MaksY, m_nav.PozycjaY, m_nav.DuzyKrokY, m_nav.MalyKrokY}}) {
        const bool b = pasek->blockSignals(true);
        pasek->setRange(0, maks);
        pasek->setValue(poz);
        pasek->setPageStep(std::max(duzy, 1));
        pasek->setSingleStep(std::max(maly, 1));
        pasek->blockSignals(b);
    }
}

// Makes the tool bar show the view's settings. The handlers hang on clicked, which setChecked does
// not emit, so nothing is changed in the view. A kind of tree is a pair: TypZob 1 with Tryb 1
// presses the descendants button, TypZob 2 with Tryb 1 its linear form.
void TFormWidokDrzewa::ustawPrzyciski()
{
    if (!Widok())
        return;
    const TWidok& w = Widok()->Widok;
    const TUstawiniaWidoku& u = w.Ustawienia;
    const auto ustaw = [this](const char* nazwa, bool wcisniety) {
        if (QToolButton* b = m_przyciski.value(QString::fromLatin1(nazwa)))
            b->setChecked(wcisniety);
    };
    ustaw("SpeedButtonDPotomkow", w.TypZob == 1 && u.Tryb == 1);
    ustaw("SpeedButtonDPrzodkow", w.TypZob == 1 && u.Tryb == 2);
    ustaw("SpeedButtonDPrzodkowPotomkow", w.TypZob == 1 && u.Tryb == 3);
    ustaw("SpeedButtondWachlarz", w.TypZob == 1 && u.Tryb == 4);
    ustaw("SpeedButtonLiniaZyciaPotomkow", w.TypZob == 2 && u.Tryb == 1);
    ustaw("SpeedButtonLiniaZyciaPrzodkow", w.TypZob == 2 && u.Tryb == 2);
    ustaw("SpeedButtonUkladPionowyGora", u.OrientacjaGrafuDrzewa == 1);
    ustaw("SpeedButtonUkladPionowy", u.OrientacjaGrafuDrzewa == 2 || u.OrientacjaGrafuDrzewa == 3);
    ustaw("SpeedButtonUkladPoziomy", u.OrientacjaGrafuDrzewa > 3);
    // The layout can be chosen only for TypZob 1 with a mode below 4; the fan and the linear trees
    // get disabled buttons.
    const bool uklady = w.TypZob == 1 && u.Tryb < 4;
    for (const char* n : {"SpeedButtonUkladPionowyGora", "SpeedButtonUkladPionowy", "SpeedButtonUkladPoziomy"})
        m_przyciski.value(QString::fromLatin1(n))->setEnabled(uklady);
    m_akcje.value(QStringLiteral("Rysujgranicestron1"))->setChecked(false);
}

void TFormWidokDrzewa::pokazPodsumowanie()
{
    if (!Widok())
        return;
    QList<WierszPodsumowania> wiersze;
    PodsumowanieWidoku(*Widok(), wiersze, true);
    // clear() removes the headers together with the rows, so the column labels are set again each
    // time. The model takes ownership of the items appended below.
    m_modelPodsumowania->clear();
    m_modelPodsumowania->setHorizontalHeaderLabels({tr("Właściwość"), tr("Wartość")});
    for (const WierszPodsumowania& w : wiersze)
        m_modelPodsumowania->appendRow({new QStandardItem(w.first), new QStandardItem(w.second)});
    m_tytul->setText(m_nav.TekstTytulu());
}

void TFormWidokDrzewa::UstawWidok(TWidokChart* widok)
{
    m_nav.UstawWidok(widok);
}

// Opens the view, runs the modal loop and returns its result. The caller keeps owning the view,
// which must live until this returns. An accepted closeEvent has already released it; the check
// below covers loops that ended some other way.
int TFormWidokDrzewa::Pokaz(TWidokChart& widok)
{
    Otworz(widok);
    const int wynik = exec();
    // Whatever ended the modal loop, the view is its opener's again.
    if (m_nav.Widok())
        m_nav.Release();
    return wynik;
}

// Hands over the view and lays it out before the window is shown. BlokadaPaskow is raised first,
// so it is in force during all the steps that follow. Mode 5 is set a second time, after layout
// and dimensions are done. Raising m_pierwszePokazanie makes the next FormActivate do the full
// set-up and not just a refresh.
void TFormWidokDrzewa::Otworz(TWidokChart& widok)
{
    m_nav.BlokadaPaskow = true;
    m_nav.OsobaDoZaznaczenia = -1;
    UstawWidok(&widok);
    UlozWidok(widok);
    m_nav.PrzywrocWymiary();
    if (widok.Widok.Ustawienia.Tryb == 5)
        UstawWidok(&widok);
    m_nav.PierwszaAktywacja = true;
    m_pierwszePokazanie = true;
}

void TFormWidokDrzewa::PaintBoxPaint(QPainter& painter)
{
    // Without a view or a finished bitmap the area is filled with the window colour, because an
    // opaque widget would otherwise keep old pixels.
    if (!Widok() || Widok()->Bitmapa.isNull()) {
        painter.fillRect(m_paintBox->rect(), palette().window());
        return;
    }
    DrawBitmap(*Widok(), painter, 0, 0);
}

// Has two ways. When the window merely comes back to the front, it refreshes the tick and the
// generation numbers. The first time after Otworz it sets the title, enables what the services and
// the settings dialog allow, activates m_nav and fits the controls to the kind of view.
void TFormWidokDrzewa::FormActivate()
{
    // The window comes to the front again: what may have changed meanwhile.
    if (!m_pierwszePokazanie) {
        if (Widok()) {
            m_akcje.value(QStringLiteral("Rysujgranicestron1"))
                ->setChecked(Widok()->Widok.Ustawienia.RysujGraniceStron);
            m_nav.MyszNadWykresem = false;
            PokazLiczbyPokolen();
        }
        return;
    }
    // Shown for a view.
    m_pierwszePokazanie = false;
    QString plik = gDataFilePath;
    setWindowTitle(m_tytulOkna + QStringLiteral(" | KV v. ") + QString::fromLatin1(WersjaProgramu) +
                   QStringLiteral(" [") + plik + QLatin1Char(']'));
    const bool viewer = przegladarka(m_uslugi);
    const bool zUstawieniami = OknoUstawien != nullptr;
    for (const char* n : {"Edytujustawienia1"})
        m_akcje.value(QString::fromLatin1(n))->setEnabled(zUstawieniami);
    for (const char* n : {"SpeedButtonEdytujDrzewo", "SpeedButtonNaglowek", "SpeedButtonStopka"})
        m_przyciski.value(QString::fromLatin1(n))->setEnabled(zUstawieniami);
    m_akcje.value(QStringLiteral("Pokagranicstron1"))->setEnabled(static_cast<bool>(m_uslugi.drukujDrzewo));
    if (!Widok())
        return;
    // The area's size and the two centring options are passed on before Aktywacja, so that it
    // starts with the current values.
    m_nav.SzerokoscPola = m_paintBox->width();
    m_nav.WysokoscPola = m_paintBox->height();
    m_bezKroku->setChecked(CentrujBezAnimacji);
    m_centrujKlik->setChecked(CentrujPoKliknieciu);
    m_nav.BezKroku = CentrujBezAnimacji;
    m_nav.CentrujPoKliknieciu = CentrujPoKliknieciu;
    m_nav.Aktywacja();
    DopasujDoTypuWidoku();
    // Must follow DopasujDoTypuWidoku, which sets the visibility of several of the same actions,
    // among them Edycja1 and Rysujgranicestron1. In the other order it would show again what the
    // viewer hides.
    if (viewer) {
        for (const char* n : {"Zapiszzmiany1", "Zapiszwidokdrzewanalilstdrzew1", "Edytujustawienia1", "Eksportujdane1",
                              "Wyswietlstrukture1", "Wyswietlstrukture2", "Edycja1", "Rysujgranicestron1",
                              "Ustawjakoprzodka1", "Pokazdrzewoprzodka1", "Pokazdrzewopotomka1"})
            m_akcje.value(QString::fromLatin1(n))->setVisible(false);
        for (const char* n : {"SpeedButtonEdytujDrzewo", "SpeedButtonZmieniOsobeDrzewa"})
            m_przyciski.value(QString::fromLatin1(n))->setVisible(false);
        m_akcje.value(QStringLiteral("Ustawieniadrukarki1"))->setVisible(Widok()->Widok.Ustawienia.Tryb != 5);
        m_akcje.value(QStringLiteral("Pokagranicstron1"))->setVisible(true);
    } else {
        // Sharing the tree is offered only for a view that still has the default ID, that is, one
        // not yet stored under an ID of its own.
        m_akcje.value(QStringLiteral("Zapiszwidokdrzewanalilstdrzew1"))
            ->setEnabled(Widok()->Widok.ID == TWidok::IdDomyslny);
    }
    m_akcje.value(QStringLiteral("Rysujgranicestron1"))->setChecked(Widok()->Widok.Ustawienia.RysujGraniceStron);
    m_nav.MyszNadWykresem = false;
    PokazLiczbyPokolen();
    if (m_tree->isVisible())
        m_tree->setFocus();
    // The first visible picture.
    m_nav.OdswiezWidok(QStringLiteral("Resize"), true);
}

// Mode 5 has no structure tree, generations or layouts to choose, so their buttons, menus and tab
// are hidden and the persons tab opens. Other modes show them all again, which matters because the
// same window serves one view after another. Every name listed must be registered, as there is no
// null test.
void TFormWidokDrzewa::DopasujDoTypuWidoku()
{
    if (!Widok())
        return;
    const bool aio = Widok()->Widok.Ustawienia.Tryb == 5;
    for (const char* n :
         {"SpeedButtonNaglowek", "SpeedButtonStopka", "SpeedButtonDPotomkow", "SpeedButtonDPrzodkow",
          "SpeedButtonDPrzodkowPotomkow", "SpeedButtondWachlarz", "SpeedButtonLiniaZyciaPotomkow",
          "SpeedButtonLiniaZyciaPrzodkow", "AdvToolButtonPokoleniaPrzodkow", "AdvToolButtonPokoleniaPotomkow",
          "SpeedButtonUkladPionowy", "SpeedButtonUkladPionowyGora", "SpeedButtonUkladPoziomy"})
        m_przyciski.value(QString::fromLatin1(n))->setVisible(!aio);
    for (const char* n :
         {"Ukaddrzewa1", "Typdrzewa1", "Predefiniowanewidoki1", "Pokolenia1", "Edycja1",
          "Zapiszwidokdrzewanalilstdrzew1", "Zapiszbieceustawienia1", "Ustawieniadrukarki1", "Drukujdrzewodopliku1",
          "Eksportujdane1", "Wyswietlstrukture1", "Wyswietlstrukture2", "Rysujgranicestron1"})
        m_akcje.value(QString::fromLatin1(n))->setVisible(!aio);
    const int drzewo = m_strony->indexOf(m_tree);
    m_strony->setTabVisible(drzewo, !aio);
    m_strony->setCurrentIndex(aio ? m_strony->indexOf(m_osoby) : drzewo);
}

// With a sender the settings dialog opens first; with null only the last step runs and the chart
// takes over the settings. The dialog's "Zastosuj" uses the null form, so applying rebuilds the
// chart without opening the dialog again.
void TFormWidokDrzewa::Ustawienia1Click(QObject* sender)
{
    if (!Widok())
        return;
    if (sender) {
        if (!OknoUstawien)
            return;
        const int tag = sender->property("tag").toInt();
        // The dialog's "Zastosuj" rebuilds this window's chart.
        OknoUstawien->EdytujUstawieniaWidoku(&Widok()->Widok, false, [this] { Ustawienia1Click(nullptr); });
        // Only 3 and 4 are passed as a starting tab; a sender without a tag gives 0.
        OknoUstawien->UstawStrone(tag == 3 || tag == 4 ? tag : 0);
        const bool ok = OknoUstawien->exec() == QDialog::Accepted;
        // Done after OK and after Cancel alike: the dialog lives on between uses and must not keep
        // a pointer to this view or the callback to this window.
        OknoUstawien->ZwolnijWidok();
        if (!ok)
            return;
        if (Widok()->Baza)
            Widok()->Baza->SortWidoki();
    }
    m_nav.Ustawienia();
}

// Returns true when the chart was rebuilt for idOsoby. Reason 10 and AutoGenerateTree rebuild
// without asking. Otherwise the user is asked, but only outside the viewer and only if the view's
// database reports changed tree data. Just a Yes leads to the rebuild; any other answer leaves the
// chart alone.
bool TFormWidokDrzewa::ZapytajOPrzebudowe(int powod, int idOsoby)
{
    bool tak = powod == 10 || AutoGenerateTree;
    if (!AutoGenerateTree && powod != 10 && !przegladarka(m_uslugi) && Widok() && Widok()->Baza &&
        Widok()->Baza->IsTreeDataChanged())
        tak = orma::askYesNoCancel(GetTekst(52), GetTekst(49)) == orma::Button::Yes;
    if (!tak)
        return false;
    m_nav.PrzebudujWidok(idOsoby);
    return true;
}

// A printer service from the opener comes first. Without it the system's page setup is used,
// unless no printer is installed, in which case a message appears and nothing changes. Only an
// accepted dialog renews the print pages and the picture.
void TFormWidokDrzewa::Ustawieniadrukarki1Click()
{
    bool ok = false;
    if (m_uslugi.ustawieniaDrukarki) {
        ok = m_uslugi.ustawieniaDrukarki(this);
    } else if (QPrinterInfo::availablePrinters().isEmpty()) {
        orma::showMessage(tr("Wystąpił błąd podczas pobierania danych o domyślnej drukarce. Sprawdź ustawienia "
                             "drukarek. Menu Start -> Urządzenia i drukarki."));
        return;
    } else {
        QPageSetupDialog dialog(&programPrinter(), this);
        ok = dialog.exec() == QDialog::Accepted;
    }
    if (ok) {
        m_nav.UstawStronyWydruku();
        m_nav.OdswiezWidok(QStringLiteral("Ustawieniadrukarki1"), false);
    }
}

void TFormWidokDrzewa::Zapiszzmiany1Click()
{
    m_nav.Zapisz();
}

// Stores the view as a tree of its own and then opens the settings, so that it can be named. The
// last Zapisz runs whether that dialog ended with OK or not. m_nav can start the same sequence
// itself through naZapiszNowy.
void TFormWidokDrzewa::Zapiszwidokdrzewanalilstdrzew1Click()
{
    m_nav.ZapiszNaKarcieDrzewa();
    m_akcje.value(QStringLiteral("Zapiszwidokdrzewanalilstdrzew1"))->setEnabled(false);
    // The new tree is named in the settings dialog, then stored again.
    if (OknoUstawien && Widok()) {
        Ustawienia1Click(m_przyciski.value(QStringLiteral("SpeedButtonEdytujDrzewo")));
        m_nav.Zapisz();
    }
}

void TFormWidokDrzewa::ZapiszJakoDomyslne1Click()
{
    m_nav.ZapiszJakoDomyslne();
}

// Switches the left panel between 1 pixel and its last width. From 312 pixels, the first call
// keeps 312 and sets 1; the next finds 1, which counts as hidden, and restores 312. The cast holds
// because the panel is created directly in the splitter, so it must not be wrapped in another
// widget.
void TFormWidokDrzewa::UkryjPokalewypanel1Click()
{
    auto* splitter = static_cast<QSplitter*>(m_lewy->parentWidget());
    QList<int> s = splitter->sizes();
    if (s.value(0) <= 9) {
        s[0] = m_szerokoscPaneluLewego;
    } else {
        m_szerokoscPaneluLewego = s[0];
        s[0] = 1;
    }
    splitter->setSizes(s);
}

// Escape reaches a dialog as reject(), which would skip the questions in closeEvent, so it is
// turned into close(). Qt's closeEvent in turn calls reject() to end the dialog; m_zamykanie marks
// that second call and lets it through to the base class.
void TFormWidokDrzewa::reject()
{
    if (m_zamykanie) {
        ProgramDialog::reject();
        return;
    }
    close();
}

void TFormWidokDrzewa::closeEvent(QCloseEvent* event)
{
    // The two options go back to the global settings before the question below, so they are kept
    // even if the user then decides to stay.
    CentrujBezAnimacji = m_bezKroku->isChecked();
    CentrujPoKliknieciu = m_centrujKlik->isChecked();
    // m_nav may refuse the closing. Then the event is ignored and the view stays attached, so the
    // window simply goes on.
    if (!m_nav.Zamykanie(przegladarka(m_uslugi), CheckBoxAskToSaveTree)) {
        event->ignore();
        return;
    }
    // Nothing reaches the view after this: the opener deletes it.
    m_nav.Release();
    m_zamykanie = true;
    ProgramDialog::closeEvent(event);
    m_zamykanie = false;
}

// Sees every event of the program while the window is visible, and anything not meant for it goes
// on to the base class. Casts to QWidget come after isWidgetType(), since other objects pass
// through here too. Returning true swallows the event.
bool TFormWidokDrzewa::eventFilter(QObject* obiekt, QEvent* event)
{
    if (!isVisible())
        return ProgramDialog::eventFilter(obiekt, event);
    const QEvent::Type t = event->type();
    if (t == QEvent::MouseMove && obiekt->isWidgetType()) {
        // Over the lists on the left the pointer is not on the chart, so the arrow keys go back to
        // moving the selection in them.
        if (obiekt == m_tree->viewport() || obiekt == m_listaOsob->viewport() || obiekt == m_podsumowanie->viewport())
            m_nav.MyszNadWykresem = false;
    }
    if (t == QEvent::MouseButtonPress && obiekt == m_tree->viewport()) {
        auto* me = static_cast<QMouseEvent*>(event);
        const QModelIndex i = m_tree->indexAt(me->position().toPoint());
        // A left click on the state image of a node toggles its visibility and is swallowed, so
        // the node is not selected as well. The filter is installed both on the application and on
        // this viewport; swallowing the event in the first run also prevents a second toggle.
        if (me->button() == Qt::LeftButton && !m_nav.Wiazanie &&
            StateImageDelegate::TrafiaStan(m_tree->visualRect(i), me->position().toPoint(), i)) {
            m_nav.PrzelaczWidocznosc(StructureTreeModel::Wezel(i));
            return true;
        }
    }
    if (t == QEvent::Wheel && obiekt->isWidgetType() && static_cast<QWidget*>(obiekt)->window() == this) {
        auto* we = static_cast<QWheelEvent*>(event);
        // Judged by the pointer's place and not by the receiver: the position is converted to the
        // paint box, and a turn outside it is left to the widget below, such as the tree or the
        // slider.
        const QPoint p = m_paintBox->mapFromGlobal(we->globalPosition().toPoint());
        if (p.x() < 0 || p.y() < 0 || p.x() > m_paintBox->width() || p.y() > m_paintBox->height())
            return false;
        m_nav.SuwakMaFokus = m_suwak->hasFocus();
        // Takes the focus off the slider and gives it to the chart panel, after m_nav has been
        // told that the slider had it.
        if (m_nav.SuwakMaFokus)
            m_paintBox->parentWidget()->parentWidget()->setFocus();
        // Qt counts 120 for one notch, but fine wheels and touchpads send smaller parts, which are
        // added up here. Two turns of 90 make 180: one step is taken and 60 remains for the next
        // event. A fast turn of 240 gives two steps. Negative sums work the same way downwards.
        m_obrotKolka += we->angleDelta().y();
        while (std::abs(m_obrotKolka) >= 120) {
            const bool wDol = m_obrotKolka < 0;
            m_obrotKolka += wDol ? 120 : -120;
            m_nav.Kolko(p.x(), p.y(), wDol);
        }
        return true;
    }
    if (t == QEvent::KeyPress && obiekt->isWidgetType() && static_cast<QWidget*>(obiekt)->window() == this) {
        auto* ke = static_cast<QKeyEvent*>(event);
        int kierunek = 0;
        switch (ke->key()) {
        case Qt::Key_Left:
            kierunek = 4;
            break;
        case Qt::Key_Right:
            kierunek = 6;
            break;
        case Qt::Key_Up:
            kierunek = 2;
            break;
        case Qt::Key_Down:
            kierunek = 8;
            break;
        default:
            break;
        }
        // The arrow keys move the chart only while the pointer is over it. Elsewhere they are
        // passed on, so that the lists and the slider can use them.
        if (kierunek && m_nav.MyszNadWykresem) {
            m_nav.Przesun(kierunek);
            return true;
        }
    }
    return ProgramDialog::eventFilter(obiekt, event);
}

TFormWidokDrzewa* FormWidokDrzewa = nullptr;

// Connects the main window to this one. The pointer is read when the hook runs, not when it is
// installed, so the tree window may be created later. If there is none, the call does nothing.
void InstallTreeWindow(MainWindowServices& uslugi)
{
    uslugi.pokazWidokDrzewa = [](TWidokChart& widok, QWidget*) {
        if (FormWidokDrzewa)
            FormWidokDrzewa->Pokaz(widok);
    };
}
