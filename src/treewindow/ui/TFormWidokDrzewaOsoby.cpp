// The tree window's persons list, its commands on persons, unions and groups,
// and its parameter-set menus.

#include <QActionGroup>
#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QMenu>
#include <QMessageBox>
#include <QToolButton>
#include <QTreeView>

#include "chart/TElement.h"
#include "chart/TWidokChart.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "foundation/ui/FormSelectFamily.h"
#include "model/KVBaza.h"
#include "model/TRodzina.h"
#include "model/ZestawParametrow.h"
#include "platform/Folders.h"
#include "program/ProgramFolders.h"
#include "treewindow/KomendyOsob.h"
#include "treewindow/ListaOsobWidoku.h"
#include "treewindow/ZestawyOperacje.h"
#include "treewindow/ui/TFormGenWidok.h"
#include "treewindow/ui/TFormWidokDrzewa.h"
#include "treewindow/ui/TFormZestawyParametrow.h"
#include "chart/TeksturyWbudowane.h"

// Builds the persons page inside m_strony, so that widget must exist first. The range box picks
// the columns, m_modelOsob supplies the rows, and the popup's actions are stored in m_akcje under
// the names that the context menu handler looks up later. No rows are loaded here;
// CheckBoxTylkoOpisClick and BitBtnPokazOsobyClick do that.
void TFormWidokDrzewa::budujListeOsob()
{
    m_osoby = new QWidget(m_strony);
    auto* u = new QVBoxLayout(m_osoby);
    u->setContentsMargins(0, 0, 0, 0);
    auto* gora = new QHBoxLayout;
    gora->addWidget(new QLabel(tr("Zakres danych"), m_osoby));
    m_zakres = new QComboBox(m_osoby);
    m_zakres->setObjectName(QStringLiteral("AdvComboBoxListaOsobZakresDanych"));
    // The order of these entries matters: the box's index is compared with the ListaOsobModel
    // range constants and passed to SzerokosciZakresu as it is, so a new entry has to match a
    // constant at the same position.
    m_zakres->addItems({tr("Opis osoby"), tr("Podstawowe atrybuty"), tr("Z widoku [wybrany zestaw]")});
    m_zakres->setCurrentIndex(ListaOsobModel::ZakresWidok);
    gora->addWidget(m_zakres, 1);
    u->addLayout(gora);
    m_listaOsob = new QTreeView(m_osoby);
    m_listaOsob->setObjectName(QStringLiteral("ListViewOsoby"));
    m_listaOsob->setRootIsDecorated(false);
    m_listaOsob->setUniformRowHeights(true);
    m_listaOsob->setAlternatingRowColors(false);
    m_listaOsob->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_listaOsob->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listaOsob->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listaOsob->setMouseTracking(true);
    m_listaOsob->setContextMenuPolicy(Qt::CustomContextMenu);
    m_listaOsob->setStyleSheet(QStringLiteral("QTreeView { font-family: Tahoma; font-size: 8pt; }"));
    m_modelOsob = new ListaOsobModel(this);
    m_listaOsob->setModel(m_modelOsob);
    m_listaOsob->header()->setSectionsClickable(true);
    m_listaOsob->header()->setSortIndicatorShown(false);
    // Without this the style's minimum section width would widen the narrow columns that
    // CheckBoxTylkoOpisClick asks for.
    m_listaOsob->header()->setMinimumSectionSize(0);
    // Mouse events of an item view arrive at its viewport, so a filter on the view itself would
    // miss them.
    m_listaOsob->viewport()->installEventFilter(this);
    u->addWidget(m_listaOsob, 1);

    // activated is emitted for a choice by the user but not for setCurrentIndex, so the range
    // change made in BitBtnPokazOsobyClick does not come back here.
    connect(m_zakres, &QComboBox::activated, this, [this] { CheckBoxTylkoOpisClick(true); });
    // The model decides the sort column and direction; the header merely mirrors them. A negative
    // sort column means the list is unsorted, and then the arrow is hidden.
    connect(m_listaOsob->header(), &QHeaderView::sectionClicked, this, [this](int k) {
        m_modelOsob->KliknietoKolumne(k);
        QHeaderView* h = m_listaOsob->header();
        const int s = m_modelOsob->KolumnaSortowania();
        h->setSortIndicatorShown(s >= 0);
        if (s >= 0)
            h->setSortIndicator(s, m_modelOsob->Rosnaco() ? Qt::AscendingOrder : Qt::DescendingOrder);
    });
    connect(m_listaOsob, &QTreeView::doubleClicked, this, [this] { ListViewOsobyDblClick(); });
    // setModel gives the view a new selection model, so this connection has to come after it.
    // Moving through the rows with the arrow keys therefore centres the tree just as a double
    // click does.
    connect(m_listaOsob->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { ListViewOsobyDblClick(); });
    m_popupOsob = new QMenu(this);
    m_popupOsob->setObjectName(QStringLiteral("PopupMenuOsoby"));
    akcja(m_popupOsob, QStringLiteral("Centrujwidoknawybranejosobie1"), tr("Centruj widok na wybranej osobie"),
          [this] { ListViewOsobyDblClick(); });
    akcja(m_popupOsob, QStringLiteral("Daneosoby1"), tr("Dane osoby"), [this] { Daneosoby1Click(); });
    akcja(m_popupOsob, QStringLiteral("Formularzrodzinny1"), tr("Formularz rodzinny"),
          [this] { Formularzrodzinny1Click(); });
    m_popupOsob->addSeparator();
    akcja(m_popupOsob, QStringLiteral("Drukujlist1"), tr("Drukuj listę"), [this] { Drukujlist1Click(); });
    QAction* odswiez =
        akcja(m_popupOsob, QStringLiteral("Odwielist1"), tr("Odśwież listę"), [this] { BitBtnPokazOsobyClick(true); });
    // F5 reloads the list from anywhere in the window. The action is also added to the window
    // itself, because a shortcut on an action that lives only in a popup menu depends on that
    // menu.
    odswiez->setShortcut(QKeySequence(Qt::Key_F5));
    odswiez->setShortcutContext(Qt::WindowShortcut);
    addAction(odswiez);
    // The states are worked out each time the menu opens, since they depend on the current row and
    // on which services were supplied. Printing needs no row, only its service.
    connect(m_listaOsob, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        const bool wiersz = m_listaOsob->currentIndex().isValid();
        m_akcje.value(QStringLiteral("Daneosoby1"))->setEnabled(wiersz && static_cast<bool>(m_uslugi.pokazOsobe));
        m_akcje.value(QStringLiteral("Formularzrodzinny1"))
            ->setEnabled(wiersz && static_cast<bool>(m_uslugi.formularzDanych));
        m_akcje.value(QStringLiteral("Drukujlist1"))->setEnabled(static_cast<bool>(m_uslugi.drukujListeOsob));
        // For a scrolling view the requested position is in viewport coordinates, so it is mapped
        // from the viewport and not from the view, which would be off by the header's height.
        m_popupOsob->exec(m_listaOsob->viewport()->mapToGlobal(p));
    });
}

// Adds the commands to menus made elsewhere. Most entries come from small tables whose tag is
// handed to one shared handler, so the tag, not the caption, selects the behaviour. QT_TR_NOOP
// marks a caption for translation and tr() translates it when the action is made.
void TFormWidokDrzewa::budujMenuOsob(QMenu* edycja, QMenu* predefiniowane, QMenu* raporty, QMenu* pomoc)
{
    const struct
    {
        const char* nazwa;
        const char* tekst;
        int tag;
    } rodziny[] = {
        {"Dodajosobydogrupy1", QT_TR_NOOP("Dodaj osoby do rodziny ..."), 10},
        {"Dodajzwizkidogrupy1", QT_TR_NOOP("Dodaj związki do rodziny ..."), 20},
        {"Dodajosobydogrupy2", QT_TR_NOOP("Dodaj osoby do rodziny (+karty grobów +zdjęcia grupowe tych osób)..."), 100},
        {"Dodajosobydogrupy3",
         QT_TR_NOOP("Dodaj osoby do rodziny (+karty grobów +zdjęcia grupowe tych osób +ten widok)..."), 110},
    };
    for (const auto& r : rodziny) {
        // The tag is copied because the lambda runs long after the table and the loop variable are
        // gone; capturing the row by reference would leave it dangling.
        const int tag = r.tag;
        akcja(edycja, QString::fromLatin1(r.nazwa), tr(r.tekst), [this, tag] { Dodajosobydogrupy1Click(tag); });
    }
    QMenu* numery = edycja->addMenu(tr("Wstaw numer genealogiczny do atrybutu"));
    const struct
    {
        const char* tekst;
        int tag;
    } pola[] = {{QT_TR_NOOP("Identyfikator osoby"), 101},
                {QT_TR_NOOP("Pole #1"), 1},
                {QT_TR_NOOP("Pole #2"), 27},
                {QT_TR_NOOP("Pole #3"), 28},
                {QT_TR_NOOP("Pole #4"), 29}};
    // The tag also forms the action's name: 27 gives "AtrybutPole27". Tags must therefore stay
    // distinct, or two actions would share one key.
    for (const auto& p : pola) {
        const int tag = p.tag;
        akcja(numery, QStringLiteral("AtrybutPole%1").arg(tag), tr(p.tekst), [this, tag] { AtrybutPole41Click(tag); });
    }
    QMenu* usun = edycja->addMenu(tr("Usuń"));
    const char* const usuwanie[] = {
        QT_TR_NOOP("Zawartość pola [Rodzina] dla wszystkich osób w bazie danych"),
        QT_TR_NOOP("Zawartość pola [Rodzina] dla wszystkich związków w bazie danych"),
        QT_TR_NOOP("Zawartość pola [Rodzina] dla wszystkich kart grobów i zdjeć grupowych w bazie danych")};
    // The index serves as the name's suffix and as the kind of record to clear: 0 for persons, 1
    // for unions, 2 for grave cards and group photos. The order of the captions must keep to that.
    // The translated caption travels along to UsunRodzineWBazie.
    for (int i = 0; i < 3; ++i) {
        const QString podpis = tr(usuwanie[i]);
        akcja(usun, QStringLiteral("UsunRodzina%1").arg(i), podpis, [this, i, podpis] { UsunRodzineClick(i, podpis); });
    }

    // "Parametry": the sets by name, the current one checked.
    auto* mb = static_cast<QMenuBar*>(layout()->menuBar());
    QMenu* parametry = new QMenu(tr("Parametry"), mb);
    // Placed before the reports menu, so raporty must already be on the menu bar.
    mb->insertMenu(raporty->menuAction(), parametry);
    m_akcje.insert(QStringLiteral("Parametry1"), parametry->menuAction());
    m_menuZestawow = parametry->addMenu(tr("Wyświetl zestaw parametrów"));
    m_menuZestawow->setObjectName(QStringLiteral("Wywietlzestawparametrw1"));
    akcja(parametry, QStringLiteral("Edytuj1"), tr("Edytuj zestawy ..."), [this] { Edytuj1Click(); });
    // The submenu is refilled when its parent opens, before the user can reach it, so sets added
    // or renamed meanwhile show up. False leaves out the edit entry, which this menu already has
    // beside the submenu.
    connect(parametry, &QMenu::aboutToShow, this, [this] { Zmiezestaw1Click(m_menuZestawow, false); });

    const struct
    {
        const char* tekst;
        int tag;
    } widoki[] = {{QT_TR_NOOP("Widok uproszczony"), 1},
                  {QT_TR_NOOP("Widok uproszczony + zdjęcie z lewej strony"), 2},
                  {QT_TR_NOOP("Widok bez ramek (zdjęcie lub awatar na górze i tytuł)"), 4},
                  {QT_TR_NOOP("Widok zwarty (zdjęcie lub awatar na górze i podstawowe dane)"), 5}};
    // The tag becomes part of the action's name, as in "Prostybezzdjcia4".
    // Predefiniowanewidoki1Click looks up these exact names, so a changed tag has to be changed
    // there too.
    for (const auto& w : widoki) {
        const int tag = w.tag;
        akcja(predefiniowane, QStringLiteral("Prostybezzdjcia%1").arg(tag), tr(w.tekst),
              [this, tag] { Prostybezzdjcia1Click(tag); });
    }
    connect(predefiniowane, &QMenu::aboutToShow, this, [this] { Predefiniowanewidoki1Click(); });

    // The report is made for the view's central person; -1 means there is none, and then nothing
    // happens.
    akcja(raporty, QStringLiteral("Raportpokrewiestwa1"), tr("Raport pokrewieństwa ..."), [this] {
        if (Widok() && Widok()->Widok.cIdOsoby != -1 && m_uslugi.raportPokrewienstwa)
            m_uslugi.raportPokrewienstwa(Widok()->Widok.cIdOsoby, this);
    });
    akcja(raporty, QStringLiteral("RaportListaosob1"), tr("Raport - Lista osób"), [this] { Drukujlist1Click(); });
    // The same service makes both extended lists: false asks for persons, true in the next action
    // for unions.
    akcja(raporty, QStringLiteral("Raportlistaosbrozszerzony1"), tr("Raport - Lista osób (rozszerzony)"), [this] {
        if (Widok() && m_uslugi.raportListy)
            m_uslugi.raportListy(*Widok(), false, this);
    });
    akcja(raporty, QStringLiteral("RaportListazwizkw1"), tr("Raport - Lista związków"), [this] {
        if (Widok() && m_uslugi.raportListy)
            m_uslugi.raportListy(*Widok(), true, this);
    });
    // An empty service disables its entry. The handlers test the service again, so triggering one
    // without it does nothing.
    connect(raporty, &QMenu::aboutToShow, this, [this] {
        m_akcje.value(QStringLiteral("Raportpokrewiestwa1"))
            ->setEnabled(static_cast<bool>(m_uslugi.raportPokrewienstwa));
        m_akcje.value(QStringLiteral("RaportListaosob1"))->setEnabled(static_cast<bool>(m_uslugi.drukujListeOsob));
        m_akcje.value(QStringLiteral("Raportlistaosbrozszerzony1"))
            ->setEnabled(static_cast<bool>(m_uslugi.raportListy));
        m_akcje.value(QStringLiteral("RaportListazwizkw1"))->setEnabled(static_cast<bool>(m_uslugi.raportListy));
    });
    akcja(pomoc, QStringLiteral("Jakprzesuwacdrzewo1"), tr("Jak przesuwać drzewo ?"), [this] { PomocWProgramie(); });
    // The program's own help, as the main window's "Pomoc" opens it.
    akcja(pomoc, QStringLiteral("Pomoc1"), tr("Pomoc"), [this] {
        if (m_uslugi.pomoc)
            m_uslugi.pomoc();
    });
    akcja(pomoc, QStringLiteral("Odwieminiaturyzdj1"), tr("Odśwież miniatury zdjęć"),
          [this] { Odwieminiaturyzdj1Click(); });
}

// Joins handlers to actions and buttons made earlier. Call it once, after the menus and toolbar
// have filled m_akcje and m_przyciski: a missing name yields a null pointer, which the setEnabled
// calls below would dereference.
void TFormWidokDrzewa::podlaczPolecenia()
{
    const auto podlacz = [this](const char* nazwa, std::function<void()> fn) {
        connect(m_akcje.value(QString::fromLatin1(nazwa)), &QAction::triggered, this, [fn = std::move(fn)] { fn(); });
    };
    podlacz("Edytujdaneosoby1", [this] { Edytujdaneosoby1Click(); });
    podlacz("Edytujdanezwizku1", [this] { Edytujdanezwizku1Click(); });
    podlacz("Danezwizku1", [this] { Danezwizku1Click(); });
    podlacz("Wstawrodzica1", [this] { Wstawrodzica1Click(); });
    QToolButton* inna = m_przyciski.value(QStringLiteral("SpeedButtonZmieniOsobeDrzewa"));
    connect(inna, &QToolButton::clicked, this, [this] { HTMLButton1Click(); });
    QToolButton* zestawy = m_przyciski.value(QStringLiteral("AdvToolButtonZestawy"));
    m_popupZestawow = new QMenu(this);
    m_popupZestawow->setObjectName(QStringLiteral("PopupMenuZestawy"));
    // The menu is rebuilt on each click, so it shows the current sets and the current tick, and
    // opens just under the button.
    connect(zestawy, &QToolButton::clicked, this, [this, zestawy] {
        Zmiezestaw1Click(m_popupZestawow, true);
        m_popupZestawow->exec(zestawy->mapToGlobal(QPoint(0, zestawy->height())));
    });
    zestawy->setEnabled(true);
    QToolButton* pomoc = m_przyciski.value(QStringLiteral("SpeedButtonHelp"));
    connect(pomoc, &QToolButton::clicked, this, [this] { PomocWProgramie(); });
    pomoc->setEnabled(true);
    // These four commands need a view and the family selection dialog, whose global pointer may be
    // null. The check is repeated at each opening because both can change while the window is up.
    connect(m_akcje.value(QStringLiteral("Edycja1"))->menu(), &QMenu::aboutToShow, this, [this] {
        const bool w = Widok() != nullptr;
        for (const char* n : {"Dodajosobydogrupy1", "Dodajzwizkidogrupy1", "Dodajosobydogrupy2", "Dodajosobydogrupy3"})
            m_akcje.value(QString::fromLatin1(n))->setEnabled(w && FormSelectFamily);
    });

    // False marks a refresh that the user did not ask for, so the list is refilled without taking
    // the keyboard focus.
    m_nav.naOsoby = [this] { CheckBoxTylkoOpisClick(false); };
    // The handler already installed is kept and called after the new step, not replaced. Running
    // this method a second time would wrap the wrapper once more.
    auto struktura = m_nav.naStrukture;
    m_nav.naStrukture = [this, struktura](bool start) {
        // The rows point into the elements: they go before the tree does.
        if (start && m_modelOsob)
            m_modelOsob->Wyczysc();
        if (struktura)
            struktura(start);
    };
    inna->setEnabled(static_cast<bool>(m_uslugi.wybierzOsoby));
}

// Sets the commands that act on the selected tree node, m_nav.Zaznaczony, not on the row of the
// persons list. Each needs a node with an element and its own service; choosing another person
// needs only the service.
void TFormWidokDrzewa::ustawPopupOsob()
{
    StructureTreeNode* w = m_nav.Zaznaczony;
    const bool el = w && w->Element;
    m_akcje.value(QStringLiteral("Edytujdaneosoby1"))->setEnabled(el && static_cast<bool>(m_uslugi.pokazOsobe));
    m_akcje.value(QStringLiteral("Edytujdanezwizku1"))->setEnabled(el && static_cast<bool>(m_uslugi.zwiazkiOsoby));
    m_akcje.value(QStringLiteral("Danezwizku1"))->setEnabled(el && static_cast<bool>(m_uslugi.edycjaZwiazku));
    m_akcje.value(QStringLiteral("Wstawrodzica1"))->setEnabled(el && static_cast<bool>(m_uslugi.formularzDanych));
    m_przyciski.value(QStringLiteral("SpeedButtonZmieniOsobeDrzewa"))
        ->setEnabled(static_cast<bool>(m_uslugi.wybierzOsoby));
}

// ---- the persons list --------------------------------------------------------------------

void TFormWidokDrzewa::BitBtnPokazOsobyClick(bool zUzytkownika)
{
    // Reloads the rows from the view, or empties the list when there is no view. Painting is
    // suspended for a refresh by the user so that the half-filled list is not shown; it must be
    // switched on again at the end, so an early return in between would leave the list frozen.
    if (zUzytkownika)
        m_listaOsob->setUpdatesEnabled(false);
    if (Widok()) {
        // Views in mode 5 are listed with the basic attributes whatever range was chosen. This has
        // to precede Wypelnij if the box and the list are to agree.
        if (Widok()->Widok.Ustawienia.Tryb == 5)
            m_zakres->setCurrentIndex(ListaOsobModel::ZakresPodstawowe);
        m_modelOsob->Wypelnij(*Widok(), m_nav.Struktura);
    } else {
        m_modelOsob->Wyczysc();
    }
    // A refill may change the sort state, so the arrow is copied from the model again.
    QHeaderView* h = m_listaOsob->header();
    const int s = m_modelOsob->KolumnaSortowania();
    h->setSortIndicatorShown(s >= 0);
    if (s >= 0)
        h->setSortIndicator(s, m_modelOsob->Rosnaco() ? Qt::AscendingOrder : Qt::DescendingOrder);
    if (zUzytkownika)
        m_listaOsob->setUpdatesEnabled(true);
}

// Applies the chosen range: column titles first, then widths and visibility, then the rows through
// BitBtnPokazOsobyClick. Without a view the titles stay as they were and the line count is taken
// as 0.
void TFormWidokDrzewa::CheckBoxTylkoOpisClick(bool zUzytkownika)
{
    QHeaderView* h = m_listaOsob->header();
    if (Widok())
        m_modelOsob->UstawNaglowki(*Widok());
    QList<int> biezace;
    // As long as SzerokosciKolumnOsob is empty the header's sizes are not passed on; zeros go to
    // SzerokosciZakresu instead of Qt's default widths.
    const bool pierwszy = SzerokosciKolumnOsob.isEmpty();
    for (int i = 0; i < ListaOsobModel::LiczbaKolumn; ++i)
        biezace.append(pierwszy ? 0 : h->sectionSize(i));
    const int linie = Widok() ? Widok()->Widok.Ustawienia.OpisZwLiczbaLinii : 0;
    const QList<int> s = SzerokosciZakresu(m_zakres->currentIndex(), biezace, linie);
    // A width of 0 or less hides the column. For example {0, 150, 60} hides column 0 and shows the
    // next two at 150 and 60 pixels.
    for (int i = 0; i < s.size(); ++i) {
        h->setSectionHidden(i, s[i] <= 0);
        if (s[i] > 0)
            h->resizeSection(i, s[i]);
    }
    BitBtnPokazOsobyClick(zUzytkownika);
    // Taking the focus is kept for the user's own action on a visible list; a background refresh
    // must not pull it away from another widget.
    if (zUzytkownika && m_listaOsob->isVisible())
        m_listaOsob->setFocus();
}

// Centres the tree on the current row. It also runs on row changes, including those with no valid
// row, as when the list is emptied, hence the check at the top.
void TFormWidokDrzewa::ListViewOsobyDblClick()
{
    const QModelIndex i = m_listaOsob->currentIndex();
    if (!i.isValid() || !Widok())
        return;
    const ListaOsobModel::Wiersz& w = m_modelOsob->WierszAt(i.row());
    // An all-in-one row has no element of its own: the graph is centred on
    // the person's node.
    if (!w.element) {
        if (w.osoba)
            m_nav.CentrujNaOsobieGrafu(w.osoba->Id);
        return;
    }
    // An element that has not been drawn has no place in the picture to centre on.
    if (!w.element->Narysowany)
        return;
    m_nav.CentrujElement(w.element, w.element->Wezel, true, true, false);
}

// Opens the person of the current row, then brings the picture, the tree node and the row up to
// date, in that order. Rows without an element are left alone, unlike in Formularzrodzinny1Click,
// which needs only a person.
void TFormWidokDrzewa::Daneosoby1Click()
{
    const QModelIndex i = m_listaOsob->currentIndex();
    if (!i.isValid() || !m_uslugi.pokazOsobe || !Widok())
        return;
    const int r = i.row();
    const ListaOsobModel::Wiersz& w = m_modelOsob->WierszAt(r);
    TDaneOsoby* o = ListaOsobModel::OsobaWiersza(w);
    if (!w.element || !o)
        return;
    m_uslugi.pokazOsobe(o->Id, 10, this);
    if (ObiektGraficzny* c = m_modelOsob->Czesc(r)) {
        Widok()->BuildOpisCzesci(*c, *w.element, o, -1);
        StructureTreeNode* wezel = nullptr;
        const int grupa = w.grupa;
        // The group number encodes the part: 0 is the first kind, anything else the second, and
        // from 10 up the remainder is an index counted from 0. Group 12 asks for part 1, index 2,
        // and its node text starts with "#3", counted from 1. Groups 1 to 9 use index 0 and carry
        // no number.
        w.element->GetPartNode(grupa == 0 ? 0 : 1, grupa >= 10 ? grupa - 10 : 0, &wezel, nullptr);
        if (wezel) {
            wezel->Tekst = grupa >= 10 ? QStringLiteral("#%1 %2").arg(grupa - 9).arg(c->Podpis) : c->Podpis;
            if (m_nav.naStanyWezlow)
                m_nav.naStanyWezlow();
        }
    }
    m_nav.OdswiezWidok(QStringLiteral("Daneosoby1Click"), false);
    m_modelOsob->OdswiezWiersz(r);
}

void TFormWidokDrzewa::Formularzrodzinny1Click()
{
    const QModelIndex i = m_listaOsob->currentIndex();
    if (!i.isValid() || !m_uslugi.formularzDanych)
        return;
    // The person is enough here, so a row with no element still opens the form. The -1 stands
    // where Wstawrodzica1Click passes a union's id.
    TDaneOsoby* o = ListaOsobModel::OsobaWiersza(m_modelOsob->WierszAt(i.row()));
    if (o)
        m_uslugi.formularzDanych(o->Id, -1, this);
}

// Hands the list to the print service as plain text: the titles of the visible columns and a row
// of strings for each person, in the order shown.
void TFormWidokDrzewa::Drukujlist1Click()
{
    if (!m_uslugi.drukujListeOsob || !Widok())
        return;
    // The list may not have been loaded yet; it is filled first so that the printout is not empty.
    if (m_modelOsob->rowCount() == 0)
        BitBtnPokazOsobyClick(false);
    QHeaderView* h = m_listaOsob->header();
    QList<int> kolumny;
    QStringList naglowki;
    // Column 0 is left out in any case. Titles and cells both follow kolumny, so they stay
    // aligned: with column 3 hidden it holds 1, 2, 4 and so on, and each row has the same number
    // of texts as naglowki.
    for (int k = 1; k < ListaOsobModel::LiczbaKolumn; ++k) {
        if (!h->isSectionHidden(k) && h->sectionSize(k) > 0) {
            kolumny.append(k);
            naglowki.append(m_modelOsob->headerData(k, Qt::Horizontal, Qt::DisplayRole).toString());
        }
    }
    QList<QStringList> wiersze;
    for (int r = 0; r < m_modelOsob->rowCount(); ++r) {
        QStringList w;
        for (int k : kolumny)
            w.append(m_modelOsob->Tekst(r, k));
        wiersze.append(w);
    }
    m_uslugi.drukujListeOsob(Widok()->Widok.Nazwa, naglowki, wiersze,
                             m_zakres->currentIndex() != ListaOsobModel::ZakresOpis, this);
}

// ---- commands on persons and unions ---------------------------------------------------------

void TFormWidokDrzewa::Edytujdaneosoby1Click()
{
    StructureTreeNode* w = m_nav.Zaznaczony;
    if (!w || !w->Element || !m_uslugi.pokazOsobe)
        return;
    // EdytujOsobeWezla chooses the person and the code; the lambda only forwards them to the
    // service with this window as parent.
    EdytujOsobeWezla(m_nav, w->Element, w, [this](int id, int kod) { m_uslugi.pokazOsobe(id, kod, this); });
}

void TFormWidokDrzewa::Edytujdanezwizku1Click()
{
    StructureTreeNode* w = m_nav.Zaznaczony;
    if (!w || !w->Element || !m_uslugi.zwiazkiOsoby || !Widok())
        return;
    TElement& e = *w->Element;
    // A union element has no single person of its own, so the id is worked out from the element;
    // -1 means nobody was found and the form is not opened.
    const int id = OsobaElementu(Widok()->Baza, e);
    if (id == -1)
        return;
    KVBaza* baza = Widok()->Baza;
    // Cleared before the form opens; clearing it afterwards would lose whatever the form's changes
    // had marked.
    if (baza)
        baza->ClearTreeDataChanged();
    m_uslugi.zwiazkiOsoby(id, this);
    // The record is looked up again by id after the form closes instead of using a pointer fetched
    // earlier, which an edit could have made stale.
    if (baza) {
        if (e.IsZwiazek())
            Widok()->RefreshZwiazekElement(e, baza->FindZwiazek(e.Para.IdZwiazku));
        else
            Widok()->RefreshOsobaElement(e, baza->FindOsoba(e.Id));
    }
    ZapytajOPrzebudowe(2, id);
}

void TFormWidokDrzewa::Danezwizku1Click()
{
    StructureTreeNode* w = m_nav.Zaznaczony;
    if (!w || !w->Element)
        return;
    EdytujZwiazek(w->Element, ZwiazekWezla(*w->Element, w));
}

// Edits one union and carries the change through the picture and the tree. It stops without effect
// if an argument, the service, the view or its database is missing, or if the id is unknown.
void TFormWidokDrzewa::EdytujZwiazek(TElement* element, int idZwiazku)
{
    if (!element || !m_uslugi.edycjaZwiazku || !Widok() || !Widok()->Baza)
        return;
    KVBaza* baza = Widok()->Baza;
    TRodzina* z = baza->FindZwiazek(idZwiazku);
    if (!z)
        return;
    baza->ClearTreeDataChanged();
    m_uslugi.edycjaZwiazku(idZwiazku, this);
    // Looked up a second time because the union may have been deleted in the form; the earlier
    // pointer must not be used past this point.
    z = baza->FindZwiazek(idZwiazku);
    if (!z)
        return;
    if (element->IsZwiazek())
        Widok()->RefreshZwiazekElement(*element, z);
    int osoba = -1;
    // With no husband recorded the wife is the person for the rebuild: Maz -1 and Zona 57 give 57.
    // Otherwise it is the element's own person, whose box is refreshed as well.
    if (z->Maz == -1) {
        osoba = z->Zona;
    } else {
        Widok()->RefreshOsobaElement(*element, baza->FindOsoba(element->Id));
        osoba = element->Id;
    }
    // Node texts come first, then the node states, then the recalculated structure. The plain
    // redraw at the end is needed only when ZapytajOPrzebudowe returns false.
    m_nav.Struktura.OdswiezTekstyWezlow();
    if (m_nav.naStanyWezlow)
        m_nav.naStanyWezlow();
    m_nav.PrzeliczStrukture();
    if (!ZapytajOPrzebudowe(3, osoba))
        m_nav.OdswiezWidok(QStringLiteral("EdytujZwiazek"), false);
}

void TFormWidokDrzewa::Wstawrodzica1Click()
{
    StructureTreeNode* w = m_nav.Zaznaczony;
    if (!w || !w->Element || !m_uslugi.formularzDanych || !Widok())
        return;
    // A union element passes its union's id along with the person; a person element passes -1.
    const TElement& e = *w->Element;
    m_uslugi.formularzDanych(OsobaElementu(Widok()->Baza, e), e.IsZwiazek() ? e.Para.IdZwiazku : -1, this);
}

void TFormWidokDrzewa::HTMLButton1Click()
{
    if (!m_uslugi.wybierzOsoby || !Widok())
        return;
    const QList<int> ids = m_uslugi.wybierzOsoby(this);
    // The settings command is passed as a callback, with the edit button as its sender, so
    // DrzewoInnejOsoby can run it without knowing this window.
    DrzewoInnejOsoby(*Widok(), ids,
                     [this] { Ustawienia1Click(m_przyciski.value(QStringLiteral("SpeedButtonEdytujDrzewo"))); });
}

// ---- parameter sets ------------------------------------------------------------------------

void TFormWidokDrzewa::Zmiezestaw1Click(QMenu* menu, bool zEdycja)
{
    // Rebuilds the given menu from the global list of sets; the old actions must go first or
    // entries would pile up. Sorting reorders the shared list itself, not a copy.
    menu->clear();
    SortujZestawyParametrow(ListaZestawowParametrow);
    auto* grupa = new QActionGroup(menu);
    if (zEdycja) {
        QAction* e = menu->addAction(tr("Edytuj zestawy ..."), this, [this] { Edytuj1Click(); });
        e->setObjectName(QStringLiteral("EdytujZestawy"));
        menu->addSeparator();
    }
    // Without a view the ID to match is -100, so that no ordinary set is ticked.
    const int biezacy = Widok() ? Widok()->Widok.Ustawienia.IDZestaw : -100;
    for (const ZestawParametrow* z : ListaZestawowParametrow) {
        QAction* a = menu->addAction(z->Nazwa);
        a->setCheckable(true);
        a->setActionGroup(grupa);
        a->setData(z->ID);
        a->setChecked(z->ID == biezacy);
        // The slot keeps the ID, not the pointer, so it does not depend on the record still being
        // in the list when the entry is chosen.
        const int id = z->ID;
        connect(a, &QAction::triggered, this, [this, id] {
            m_nav.ZastosujZestaw(id);
            m_nav.Zmieniony = true;
        });
    }
}

void TFormWidokDrzewa::Edytuj1Click()
{
    if (!FormZestawyParametrow || !Widok())
        return;
    FormZestawyParametrow->OtworzZestaw(Widok()->Widok.Ustawienia.IDZestaw);
    FormZestawyParametrow->exec();
}

void TFormWidokDrzewa::Predefiniowanewidoki1Click()
{
    // The two simplified layouts need view type 1 with a mode below 4; the frameless and the
    // compact one need just a view.
    const bool pudelka = Widok() && Widok()->Widok.TypZob == 1 && Widok()->Widok.Ustawienia.Tryb < 4;
    m_akcje.value(QStringLiteral("Prostybezzdjcia1"))->setEnabled(pudelka);
    m_akcje.value(QStringLiteral("Prostybezzdjcia2"))->setEnabled(pudelka);
    m_akcje.value(QStringLiteral("Prostybezzdjcia4"))->setEnabled(Widok() != nullptr);
    m_akcje.value(QStringLiteral("Prostybezzdjcia5"))->setEnabled(Widok() != nullptr);
}

// Applies a predefined look in three steps: get the ID of its parameter set, write the settings
// into the view, rebuild around the same central person. If no set is obtained (-1) the view's
// settings stay untouched.
void TFormWidokDrzewa::Prostybezzdjcia1Click(int tag)
{
    if (!Widok())
        return;
    const QString folder = Foldery().ParameterSetFolder;
    int id = -1;
    if (tag == 4)
        id = ZestawPredefiniowany(QStringLiteral("Widok bez ramek"), 4, folder);
    else if (tag == 5)
        id = ZestawPredefiniowany(QStringLiteral("Widok zwarty"), 5, folder);
    else
        id = ZestawUproszczony(ProgramFolder(), folder);
    if (id == -1)
        return;
    TUstawiniaWidoku& u = Widok()->Widok.Ustawienia;
    u.IDZestaw = id;
    // Tags 1 and 2 share one set and differ in ZdjeciaType: 3 for tag 1, 1 for tag 2.
    if (tag == 1 || tag == 2) {
        u.ZdjeciaType = tag == 1 ? 3 : 1;
        u.WidokZdjec = false;
        u.CentrujOpisy = false;
        u.OpisZwLiczbaLinii = 1;
        u.SzerokoscOrg = 200;
        u.SzerokoscOrgPicture = 100;
    } else {
        u.ZdjeciaType = 1;
        u.WidokZdjec = true;
        u.CentrujOpisy = true;
        // The frameless look, tag 4, gets 0 description lines; the compact one, tag 5, gets 1.
        u.OpisZwLiczbaLinii = tag == 4 ? 0 : 1;
        u.SzerokoscOrg = -1;
        u.WysNag = 16;
        u.WysWiersz = 14;
    }
    m_nav.PrzebudujWidok(Widok()->Widok.cIdOsoby);
    m_nav.Zmieniony = true;
}

// ---- group commands -------------------------------------------------------------------------

void TFormWidokDrzewa::Dodajosobydogrupy1Click(int tag)
{
    if (!Widok() || !Widok()->Baza || !FormSelectFamily)
        return;
    // Static because the form is given a pointer to the list; a local one would be gone on return
    // while the form could still hold its address. The names are fetched afresh on each call.
    static QStringList lista;
    lista = Widok()->Baza->Rodziny.Items();
    FormSelectFamily->WybierzZListy(&lista, QString());
    // Cancelling and accepting an empty name both end here with nothing changed.
    if (FormSelectFamily->exec() != QDialog::Accepted || FormSelectFamily->Wynik.isEmpty())
        return;
    DodajRodzineWidoku(*Widok(), FormSelectFamily->Wynik, tag);
}

void TFormWidokDrzewa::AtrybutPole41Click(int tag)
{
    if (Widok())
        WpiszNumeryDoAtrybutu(*Widok(), tag);
}

void TFormWidokDrzewa::UsunRodzineClick(int ktore, const QString& podpis)
{
    if (Widok() && Widok()->Baza)
        UsunRodzineWBazie(*Widok()->Baza, ktore, podpis);
}

void TFormWidokDrzewa::Odwieminiaturyzdj1Click()
{
    // Stored thumbnails are dropped before the redraw; the other way round the old ones would be
    // drawn again. The redraw takes place even when the service is missing.
    if (m_uslugi.wyczyscMiniatury)
        m_uslugi.wyczyscMiniatury();
    m_nav.OdswiezWidok(QStringLiteral("Odwieminiaturyzdj1Click"), false);
}

void TFormWidokDrzewa::PomocWProgramie()
{
    // The arg() call with several strings fills the six places in one pass, so a percent sign and
    // digit inside a translated text is not taken for a placeholder.
    const QString tekst =
        QStringLiteral("<p style='font-family:Tahoma;font-size:10pt'><b>%1</b></p><hr>"
                       "<p style='font-family:Tahoma;font-size:8pt'>%2<br><br>%3<br><br>%4<br><br>%5<br><br>%6</p>")
            .arg(
                tr("Nawigacja"),
                tr("1. Użyj lewego klawisza myszy aby wskazać osobę lub przesunąć wskazany punkt na środek ekranu"),
                tr("2. Jeżeli nie widać żadnej osoby na widoku to wciśnij przycisk <B>Centruj</B>."),
                tr("3. Aby przesunąć drzewo <B>góra-dół</B> użyj rolki myszy."),
                tr("4. Aby przesunąć drzewo <B>lewo-prawo</B> użyj rolki myszy przy wciśniętym prawym klawiszu myszy."),
                tr("5. Aby przesunąć drzewo <B>lewo-prawo góra-dół</B> użyj klawiszy strzałek."));
    orma::showMessage(tekst, tr("Pomoc"));
}
