/*
 * Runs the group-photo editor: a picture area with markers, the list of the marked persons and the
 * commands on both. The window works on its own copy of the photo, Zdjecie, while the area widget
 * forwards painting and mouse events to the painter and the mouse logic. SetZdjecie takes the
 * photo and exec then calls PierwszaAktywacja once to load the picture and fill the list. Marker
 * edits change the copy, which the caller has to take back, and mark the data base as modified. In
 * the viewer edition the row buttons and the edit menu are hidden and insertion stays off.
 */
#include "media/ui/TFormZdjecieGrupowe.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QSplitter>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <memory>

#include "editors/ui/DialogParts.h"
#include "editors/ui/PersonEditorOpening.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/MediaPaths.h"
#include "foundation/Messages.h"
#include "foundation/PictureHelpers.h"
#include "foundation/ProgramState.h"
#include "foundation/TextHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "media/GroupPhotoEditing.h"
#include "media/ui/DirectionMenu.h"
#include "media/ui/GroupPhotoCanvasWidget.h"
#include "media/ui/TFormEdycjaObiektu.h"
#include "media/ui/TFormWlasciwosciZdjecia.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "program/ProgramFolders.h"

using orma::media::CanvasCursor;

namespace {

// The first window made and still alive, null otherwise. A later window does not replace it.
TFormZdjecieGrupowe* gOkno = nullptr;

// Under this role the hidden column 0 of a list row holds the marker's id. Rows are matched to
// markers by that id, not by their position.
constexpr int IdRole = Qt::UserRole;

// Default falls out of the switch to the arrow. There is no default label, so a compiler can warn
// when a new cursor is added to the enumeration and forgotten here.
Qt::CursorShape ksztalt(CanvasCursor c)
{
    switch (c) {
    case CanvasCursor::Cross:
        return Qt::CrossCursor;
    case CanvasCursor::Hand:
        return Qt::PointingHandCursor;
    case CanvasCursor::Drag:
        return Qt::OpenHandCursor;
    case CanvasCursor::SizeWE:
        return Qt::SizeHorCursor;
    case CanvasCursor::SizeNS:
        return Qt::SizeVerCursor;
    case CanvasCursor::SizeAll:
        return Qt::SizeAllCursor;
    case CanvasCursor::Default:
        break;
    }
    return Qt::ArrowCursor;
}

// Does nothing when no data base is open.
void oznaczBaze()
{
    if (gBaza)
        gBaza->MarkModified();
}

} // namespace

// ---- the picture area -----------------------------------------------------------------------

namespace orma::media {

GroupPhotoCanvasWidget::GroupPhotoCanvasWidget(TFormZdjecieGrupowe& okno, QWidget* parent)
    : QWidget(parent),
      m_okno(okno)
{
    setObjectName(QStringLiteral("PaintBoxZG"));
    // Moves have to arrive without a pressed button too, so that the cursor can follow what lies
    // under the mouse.
    setMouseTracking(true);
    setMinimumSize(100, 100);
    // Qt does not clear the background for this widget, so paintEvent has to cover the whole area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
}

// Brings two cursors in line with the mouse logic: the one of the area and one for the whole
// application. The flag keeps at most one entry of this widget on Qt's cursor stack. In a drag of
// three moves the first pushes the cursor, the next two find the flag set, and the release, back
// at Default, pops it once.
void GroupPhotoCanvasWidget::UstawKursory()
{
    setCursor(ksztalt(m_okno.Mysz().AreaCursor()));
    const CanvasCursor ekran = m_okno.Mysz().ScreenCursor();
    if (ekran != CanvasCursor::Default && !m_nadpisanyKursor) {
        QApplication::setOverrideCursor(ksztalt(ekran));
        m_nadpisanyKursor = true;
    } else if (ekran == CanvasCursor::Default && m_nadpisanyKursor) {
        QApplication::restoreOverrideCursor();
        m_nadpisanyKursor = false;
    }
}

void GroupPhotoCanvasWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // With no picture the area is still filled, otherwise it would show leftovers of earlier
    // drawing.
    if (!m_okno.Widok().hasBitmap) {
        p.fillRect(rect(), Qt::white);
        return;
    }
    // The options are read afresh at each painting, so a changed check box needs no more than a
    // repaint.
    m_okno.Malarz().Paint(p, m_okno.Widok(), m_okno.Zdjecie, m_okno.Opcje());
}

void GroupPhotoCanvasWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The fit of the picture depends on the size of the area and has to be computed again.
    m_okno.Skaluj();
}

void GroupPhotoCanvasWidget::mousePressEvent(QMouseEvent* e)
{
    // Passed on for whichever button was pressed, unlike the release, so a right press reaches the
    // mouse logic before the context menu opens.
    m_okno.Mysz().Press(e->position().toPoint());
}

void GroupPhotoCanvasWidget::mouseMoveEvent(QMouseEvent* e)
{
    m_okno.Mysz().Move(e->position().toPoint(), e->buttons().testFlag(Qt::LeftButton));
    // Comes after Move, which may have changed the cursors.
    UstawKursory();
}

void GroupPhotoCanvasWidget::mouseReleaseEvent(QMouseEvent* e)
{
    // Letting go of another button must not end a drag made with the left one.
    if (e->button() != Qt::LeftButton)
        return;
    m_okno.Mysz().Release(e->position().toPoint());
    UstawKursory();
}

// Tooltips are handled here because QWidget has no separate handler for them.
bool GroupPhotoCanvasWidget::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* h = static_cast<QHelpEvent*>(event);
        // The mouse position is in widget pixels, while the markers are looked up in picture
        // coordinates.
        const QPoint p = m_okno.Widok().ScreenToPicture(h->pos());
        const ZG_Element* m = m_okno.Zdjecie.FindElementAt(p.x(), p.y());
        // Away from the markers an old tip is removed; ignoring the event tells Qt that no tip is
        // shown here.
        if (!m) {
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        // The description is copied first, because replace changes the string in place and the
        // marker must stay untouched.
        const QString tekst = JoinTextTrim(JoinTextTrim(m->Kod, QStringLiteral(": "), m->Tytul), QStringLiteral("\n"),
                                           QString(m->Opis).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        // The rectangle of one pixel makes the tip vanish as soon as the mouse moves, so the next
        // marker can show its own. The 100000 ms leave 100 seconds for reading a long description.
        QToolTip::showText(h->globalPos(), tekst, this, QRect(h->pos(), QSize(1, 1)), 100000);
        return true;
    }
    if (event->type() == QEvent::Leave && m_nadpisanyKursor) {
        // A drag that left the window without a release must not keep its cursor.
        if (!m_okno.Mysz().Dragging()) {
            QApplication::restoreOverrideCursor();
            // Cleared together with the restore; otherwise the next UstawKursory could pop a
            // cursor that other code has set.
            m_nadpisanyKursor = false;
        }
    }
    return QWidget::event(event);
}

} // namespace orma::media

// ---- the window -------------------------------------------------------------------------------

TFormZdjecieGrupowe* TFormZdjecieGrupowe::instance()
{
    return gOkno;
}

TFormZdjecieGrupowe::TFormZdjecieGrupowe(QWidget* parent, GroupPhotoEditorServices uslugi)
    : ProgramDialog(parent),
      m_uslugi(std::move(uslugi)),
      m_mysz(Zdjecie, m_view)
{
    if (!gOkno)
        gOkno = this;
    setWindowTitle(tr("Zdjęcie grupowe"));
    setPositionRule(FormPosition::PositionRule::ScreenCenter);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setMinimumWidth(200);
    resize(784, 566);

    MenuBar = new QMenuBar(this);
    auto* glowny = new QVBoxLayout(this);
    glowny->setContentsMargins(4, 4, 4, 4);
    glowny->setMenuBar(MenuBar);

    AdvSplitter1 = new QSplitter(Qt::Vertical, this);
    AdvSplitter1->setObjectName(QStringLiteral("AdvSplitter1"));
    AdvSplitter1->setChildrenCollapsible(false);
    glowny->addWidget(AdvSplitter1);

    // Both panels have to exist before the connections below, which use the list, the area and the
    // buttons made in them.
    QWidget* panel2 = budujPanelZdjecia();
    QWidget* panel1 = budujPanelOsob();
    AdvSplitter1->addWidget(panel2);
    AdvSplitter1->addWidget(panel1);
    AdvSplitter1->setStretchFactor(0, 1);
    AdvSplitter1->setSizes({396, 170});
    // Keeps the picture panel at 250 pixels or more, as long as 50 remain for the list. Sizes 200
    // and 366 become 250 and 316; with a sum of 280 they become 230 and 50. Calling setSizes does
    // not emit splitterMoved, so the handler does not call itself.
    connect(AdvSplitter1, &QSplitter::splitterMoved, this, [this] {
        QList<int> s = AdvSplitter1->sizes();
        if (s.size() == 2 && s[0] < 250) {
            const int suma = s[0] + s[1];
            s[0] = std::min(250, suma - 50);
            s[1] = suma - s[0];
            AdvSplitter1->setSizes(s);
        }
    });

    connect(ListViewObiekty, &QTreeWidget::itemSelectionChanged, this, [this] { ListViewObiektySelectItem(); });
    connect(ListViewObiekty, &QTreeWidget::itemDoubleClicked, this, [this] { ListViewObiektyDblClick(); });
    connect(BitBtnEdytuj, &QPushButton::clicked, this, [this] { ListViewObiektyDblClick(); });
    connect(BitBtnUsun, &QPushButton::clicked, this, [this] { UsunZnacznik(); });
    connect(ButtonDaneOsoby, &QPushButton::clicked, this, [this] { ButtonDaneOsobyClick(); });
    connect(BitBtnWytnijZdjecie, &QPushButton::clicked, this, [this] {
        const int id = WybranyZnacznik();
        // The service is optional. Without it ustawPrzyciskiWiersza also keeps the button
        // disabled.
        if (id != -1 && m_uslugi.wytnijZdjecie)
            m_uslugi.wytnijZdjecie(this, Zdjecie, id);
    });

    budujMenu();
    polaczMenuPodreczne();

    // Through these four callbacks the mouse logic reaches the window: it asks for a repaint,
    // reports a change, has the list refilled and opens the marker editor.
    m_mysz.repaint = [this] { PaintBoxZG->update(); };
    m_mysz.modified = [] { oznaczBaze(); };
    m_mysz.refreshList = [this](int id, bool cicho) { WypelnijListe(id, cicho); };
    m_mysz.editMarker = [this](ZG_Element& e) { return EdytujZnacznik(e); };
}

// The picture panel: the title band, the area, the zoom and the display options.
QWidget* TFormZdjecieGrupowe::budujPanelZdjecia()
{
    auto* panel2 = new QWidget(AdvSplitter1);
    panel2->setObjectName(QStringLiteral("Panel2"));
    panel2->setMinimumSize(100, 100);
    auto* p2 = new QVBoxLayout(panel2);
    p2->setContentsMargins(0, 0, 0, 0);
    LabelTytul = new QLabel(panel2);
    LabelTytul->setObjectName(QStringLiteral("LabelTytul"));
    QFont f = LabelTytul->font();
    f.setBold(true);
    LabelTytul->setFont(f);
    p2->addWidget(LabelTytul);
    auto* obszar = new QHBoxLayout;
    p2->addLayout(obszar, 1);
    PaintBoxZG = new orma::media::GroupPhotoCanvasWidget(*this, panel2);
    obszar->addWidget(PaintBoxZG, 1);
    auto* prawy = new QVBoxLayout;
    obszar->addLayout(prawy);
    auto* skala = new QGroupBox(tr(" Skala zdjęcia "), panel2);
    auto* skalaUklad = new QVBoxLayout(skala);
    TrackBarskala = new QSlider(Qt::Vertical, skala);
    TrackBarskala->setObjectName(QStringLiteral("TrackBarskala"));
    TrackBarskala->setRange(0, orma::media::CanvasView::kMaxTrack);
    // A vertical QSlider has its minimum at the bottom; inverted, the position 0, the fit to the
    // window, is at the top.
    TrackBarskala->setInvertedAppearance(true);
    SpeedButton8 = new QToolButton(skala);
    SpeedButton8->setObjectName(QStringLiteral("SpeedButton8"));
    SpeedButton8->setText(QStringLiteral("[ ]"));
    SpeedButton8->setToolTip(tr("Dopasuj do okna"));
    skalaUklad->addWidget(TrackBarskala, 1, Qt::AlignHCenter);
    skalaUklad->addWidget(SpeedButton8, 0, Qt::AlignHCenter);
    prawy->addWidget(skala, 1);
    CheckBoxWszystkie = new QCheckBox(tr("Ramki znaczników"), panel2);
    CheckBoxWszystkie->setObjectName(QStringLiteral("CheckBoxWszystkie"));
    CheckBoxRamkiLinie = new QCheckBox(tr("Linie"), panel2);
    CheckBoxRamkiLinie->setObjectName(QStringLiteral("CheckBoxRamkiLinie"));
    CheckBoxRamkiNumer = new QCheckBox(tr("Numer"), panel2);
    CheckBoxRamkiNumer->setObjectName(QStringLiteral("CheckBoxRamkiNumer"));
    CheckBoxRamkiTytul = new QCheckBox(tr("Nazwa znacznika"), panel2);
    CheckBoxRamkiTytul->setObjectName(QStringLiteral("CheckBoxRamkiTytul"));
    for (QCheckBox* c : {CheckBoxWszystkie, CheckBoxRamkiLinie, CheckBoxRamkiNumer, CheckBoxRamkiTytul}) {
        prawy->addWidget(c);
        // One handler serves the four boxes, since it stores the states of them all together.
        connect(c, &QCheckBox::toggled, this, [this] { CheckBoxRamkaAllClick(); });
    }
    SpeedButtonWstaw = new QPushButton(GetTekst(880), panel2);
    SpeedButtonWstaw->setObjectName(QStringLiteral("SpeedButtonWstaw"));
    SpeedButtonWstaw->setCheckable(true);
    prawy->addWidget(SpeedButtonWstaw);
    connect(SpeedButtonWstaw, &QPushButton::toggled, this, [this](bool on) { UstawWstawianie(on); });
    connect(TrackBarskala, &QSlider::valueChanged, this, [this](int pozycja) {
        // Ignores values set by the program in SetZdjecie and a repeated position, which would
        // repaint for nothing.
        if (m_ustawianieSkali || pozycja == m_ostatniaSkala)
            return;
        // Zooming changes the track position alone; the fit computed by Skaluj stays valid.
        m_view.trackPos = pozycja;
        m_ostatniaSkala = pozycja;
        Odswiez();
    });
    // Goes through the slider, so that its position, the view and the repaint stay together in
    // valueChanged.
    connect(SpeedButton8, &QToolButton::clicked, this, [this] { TrackBarskala->setValue(0); });
    return panel2;
}

// The persons panel with the row buttons on its right.
QWidget* TFormZdjecieGrupowe::budujPanelOsob()
{
    auto* panel1 = new QWidget(AdvSplitter1);
    panel1->setObjectName(QStringLiteral("Panel1"));
    auto* p1 = new QHBoxLayout(panel1);
    p1->setContentsMargins(0, 0, 0, 0);
    ListViewObiekty = new QTreeWidget(panel1);
    ListViewObiekty->setObjectName(QStringLiteral("ListViewObiekty"));
    ListViewObiekty->setRootIsDecorated(false);
    ListViewObiekty->setUniformRowHeights(true);
    ListViewObiekty->setSelectionMode(QAbstractItemView::SingleSelection);
    ListViewObiekty->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewObiekty->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewObiekty->setHeaderLabels(
        {QString(), tr("Numer"), tr("Dane osoby"), tr("Nazwa znacznika"), tr("Opis"), tr("Zdjęcie")});
    ListViewObiekty->setColumnHidden(0, true);
    // The last column must not stretch as well, or it would share the spare width meant for the
    // person column.
    ListViewObiekty->header()->setStretchLastSection(false);
    ListViewObiekty->header()->setSectionResizeMode(2, QHeaderView::Stretch);
    ListViewObiekty->setColumnWidth(1, 60);
    ListViewObiekty->setColumnWidth(3, 220);
    ListViewObiekty->setColumnWidth(4, 120);
    ListViewObiekty->setColumnWidth(5, 70);
    ListViewObiekty->setStyleSheet(QStringLiteral("QTreeWidget { background-color: rgb(255, 255, 223); }"));
    p1->addWidget(ListViewObiekty, 1);
    PanelPrzyciski = new QWidget(panel1);
    PanelPrzyciski->setObjectName(QStringLiteral("PanelPrzyciski"));
    auto* przyciski = new QVBoxLayout(PanelPrzyciski);
    przyciski->setContentsMargins(0, 0, 0, 0);
    // The buttons start disabled; ustawPrzyciskiWiersza enables them to suit the selected row.
    const auto przycisk = [&](QPushButton*& b, const char* nazwa, const QString& tekst, const QString& podpowiedz) {
        b = new QPushButton(tekst, PanelPrzyciski);
        b->setObjectName(QLatin1String(nazwa));
        b->setToolTip(podpowiedz);
        b->setEnabled(false);
        przyciski->addWidget(b);
    };
    przycisk(BitBtnEdytuj, "BitBtnEdytuj", tr("Edytuj ..."), QString());
    przycisk(BitBtnKierunekLinii, "BitBtnKierunekLinii", tr("Kierunek linii ..."), QString());
    przycisk(ButtonDaneOsoby, "ButtonDaneOsoby", tr("Dane osoby ..."), tr("Edytuj dane osoby"));
    przycisk(BitBtnWytnijZdjecie, "BitBtnWytnijZdjecie", tr("Utwórz zdjęcie"),
             tr("Wytnij kawałek zdjęcia i utwórz zdjęcie domyślne dla danej osoby"));
    przycisk(BitBtnUsun, "BitBtnUsun", tr("Usuń"), tr("Usuń wybrany znacznik"));
    // Red only while it can act: a disabled button looks disabled.
    BitBtnUsun->setStyleSheet(QStringLiteral("QPushButton:enabled { color: red; }"));
    przyciski->addStretch();
    p1->addWidget(PanelPrzyciski);
    panel1->setMinimumHeight(100);
    return panel1;
}

// The line-direction menu of its button and the context menus of the area
// and the list.
void TFormZdjecieGrupowe::polaczMenuPodreczne()
{
    connect(BitBtnKierunekLinii, &QPushButton::clicked, this, [this] {
        // The menu is shared by all markers, so its check marks have to be set for the current one
        // before it opens.
        przygotujPopup();
        PopupMenu2->popup(BitBtnKierunekLinii->mapToGlobal(QPoint(0, BitBtnKierunekLinii->height())));
    });
    PaintBoxZG->setContextMenuPolicy(Qt::CustomContextMenu);
    ListViewObiekty->setContextMenuPolicy(Qt::CustomContextMenu);
    // The area and the list share one menu. The lambda keeps the widget, because the position
    // comes in that widget's own coordinates.
    for (QWidget* w : {static_cast<QWidget*>(PaintBoxZG), static_cast<QWidget*>(ListViewObiekty)})
        connect(w, &QWidget::customContextMenuRequested, this, [this, w](const QPoint& p) {
            przygotujPopup();
            PopupMenu1->popup(w->mapToGlobal(p));
        });
}

TFormZdjecieGrupowe::~TFormZdjecieGrupowe()
{
    // A second window being destroyed must not clear the pointer to the first.
    if (gOkno == this)
        gOkno = nullptr;
}

// Makes a new direction menu owned by its parent. It is called twice, for the submenu of the
// context menu and for the button, and the choices of both end in ZmienPozycjeLiniiOpisu.
QMenu* TFormZdjecieGrupowe::menuKierunku(QWidget* parent, const QString& tytul)
{
    auto* menu = new QMenu(tytul, parent);
    FillDirectionMenu(menu, {3, 4, 1, 2}, [this](int strona, int kotwica) { ZmienPozycjeLiniiOpisu(strona, kotwica); });
    return menu;
}

void TFormZdjecieGrupowe::budujMenu()
{
    QMenu* plik = MenuBar->addMenu(tr("Plik"));
    connect(plik->addAction(tr("Właściwości zdjęcia ...")), &QAction::triggered, this, [this] { Waciwoci1Click(); });
    QAction* podglad = plik->addAction(tr("Podgląd HTML"));
    connect(podglad, &QAction::triggered, this, [this] {
        // Without the service the command does nothing. The path joins the work folder, which has
        // to end with a separator, a subfolder and the photo's name: "D:/kv/" and a name that
        // becomes "Lato" give "D:/kv/Zdjecia Grupowe/Lato.html".
        if (m_uslugi.zapiszHtml)
            m_uslugi.zapiszHtml(this, Zdjecie,
                                Foldery().WorkFolder + QStringLiteral("Zdjecia Grupowe/") +
                                    TextToFileName(Zdjecie.Nazwa) + QStringLiteral(".html"));
    });
    m_zapiszHtmlDoPliku = plik->addAction(tr("Zapisz podgląd HTML do pliku ..."));
    connect(m_zapiszHtmlDoPliku, &QAction::triggered, this, [this] {
        if (m_uslugi.zapiszHtml)
            m_uslugi.zapiszHtml(this, Zdjecie, QString());
    });
    QAction* pdf = plik->addAction(tr("Zapisz jako PDF"));
    connect(pdf, &QAction::triggered, this, [this] {
        if (m_uslugi.zapiszPdf)
            m_uslugi.zapiszPdf(this, Zdjecie);
    });
    QMenu* a4 = plik->addMenu(tr("Zapisz jako PDF (Format A4)"));
    // QT_TR_NOOP marks the texts for the translation tools; tr translates them when the menu is
    // built.
    const std::pair<const char*, int> uklady[] = {{QT_TR_NOOP("Układ Pionowy"), 1},
                                                  {QT_TR_NOOP("Układ Pionowy 1/2 (zdjęcie na pół kartki)"), 11},
                                                  {QT_TR_NOOP("Układ Poziomy"), 2},
                                                  {QT_TR_NOOP("Układ Poziomo-Pionowy"), 3}};
    QList<QAction*> a4Akcje;
    for (const auto& u : uklady)
        a4Akcje << a4->addAction(tr(u.first));
    QAction* jpeg = plik->addAction(tr("Zapisz jako JPEG [tylko zdjęcie]"));
    QAction* opis = plik->addAction(tr("Zapisz jako PDF (opis i znaczniki)"));
    // Matched to the actions by index, so the order has to be that of the layouts above: the third
    // action, the landscape layout, passes 2.
    const int tagi[] = {1, 11, 2, 3};
    for (int i = 0; i < 4; ++i) {
        // Captured by value, because the lambda is called long after the loop has ended.
        const int tag = tagi[i];
        connect(a4Akcje[i], &QAction::triggered, this, [this, tag] {
            if (m_uslugi.zapiszA4)
                m_uslugi.zapiszA4(this, Zdjecie, tag);
        });
    }
    // The picture alone and the description below use the same service as the A4 layouts, told
    // apart by the tags 100 and 30.
    connect(jpeg, &QAction::triggered, this, [this] {
        if (m_uslugi.zapiszA4)
            m_uslugi.zapiszA4(this, Zdjecie, 100);
    });
    connect(opis, &QAction::triggered, this, [this] {
        if (m_uslugi.zapiszA4)
            m_uslugi.zapiszA4(this, Zdjecie, 30);
    });
    // The order is a contract with SetZdjecie, which enables these actions by index. The second
    // HTML preview is appended further down as the seventh; a new output needs a change in both
    // places.
    m_wyjscia = {podglad, m_zapiszHtmlDoPliku, pdf, a4->menuAction(), jpeg, opis};
    plik->addSeparator();
    connect(plik->addAction(tr("Zamknij")), &QAction::triggered, this, [this] { done(QDialog::Rejected); });

    MenuEdycja = MenuBar->addMenu(tr("Edycja"));
    connect(MenuEdycja->addAction(tr("Dodaj osoby do rodziny...")), &QAction::triggered, this,
            [this] { Dodajosobyzezdjciadorodziny1Click(); });
    connect(MenuEdycja->addAction(tr("Wstaw numer osoby ze zdjęcia do jej danych jako atrybut: Numer znacznika ")),
            &QAction::triggered, this, [this] { AtrybutPole4Click(); });
    QAction* lewo = MenuEdycja->addAction(tr("Obróć zdjęcie 90 w lewo"));
    QAction* prawo = MenuEdycja->addAction(tr("Obróć zdjęcie 90 w prawo"));
    // The tag is the direction of the turn: 2 to the left, 1 to the right.
    connect(lewo, &QAction::triggered, this, [this] { Obrzdjcie1Click(2); });
    connect(prawo, &QAction::triggered, this, [this] { Obrzdjcie1Click(1); });
    m_obroty = {lewo, prawo};

    PopupMenu1 = new QMenu(this);
    m_popupEdytuj = PopupMenu1->addAction(tr("Edytuj znacznik ..."));
    connect(m_popupEdytuj, &QAction::triggered, this, [this] { ListViewObiektyDblClick(); });
    m_kierunekJednego = menuKierunku(PopupMenu1, tr("Kierunek linii opisu dla znacznika"));
    // The submenu's own action is kept, so that przygotujPopup can hide or disable the submenu as
    // a whole.
    m_popupKierunek = PopupMenu1->addMenu(m_kierunekJednego);
    QMenu* wszystkie = PopupMenu1->addMenu(tr("Kierunek linii opisów dla wszystkich znacznika"));
    const std::pair<const char*, int> kierunki[] = {{QT_TR_NOOP("Wszystkie w górę"), 1},
                                                    {QT_TR_NOOP("Wszystkie w dół"), 2},
                                                    {QT_TR_NOOP("Automatycznie w górę lub dół"), 10}};
    for (const auto& k : kierunki) {
        const int tag = k.second;
        connect(wszystkie->addAction(tr(k.first)), &QAction::triggered, this,
                [this, tag] { Wszystkiedogry1Click(tag); });
    }
    connect(PopupMenu1->addAction(tr("Zmień kolor linii")), &QAction::triggered, this,
            [this] { Zmiekolorlinii1Click(); });
    QMenu* tryb = PopupMenu1->addMenu(tr("Sposób wyświetlania numeru znacznika i tytułu"));
    m_trybPod = tryb->addAction(tr("Zawsze pod ramką"));
    m_trybKierunek =
        tryb->addAction(tr("W zależności od kierunku linii (nad, pod, z lewej strony, z prawej strony ramki)"));
    for (QAction* a : {m_trybPod, m_trybKierunek})
        a->setCheckable(true);
    connect(m_trybPod, &QAction::triggered, this, [this] { UstawTrybEtykiet(0); });
    connect(m_trybKierunek, &QAction::triggered, this, [this] { UstawTrybEtykiet(1); });
    m_popupUsun = PopupMenu1->addAction(tr("Usuń znacznik"));
    connect(m_popupUsun, &QAction::triggered, this, [this] { UsunZnacznik(); });
    m_popupWlacz = PopupMenu1->addAction(GetTekst(880));
    m_popupWylacz = PopupMenu1->addAction(GetTekst(870));
    // Both entries switch the button and not the mouse logic. The button's toggled signal then
    // runs UstawWstawianie, so the button and the mode stay in step.
    connect(m_popupWlacz, &QAction::triggered, this, [this] { SpeedButtonWstaw->setChecked(true); });
    connect(m_popupWylacz, &QAction::triggered, this, [this] { SpeedButtonWstaw->setChecked(false); });
    QAction* podglad2 = PopupMenu1->addAction(tr("Podgląd HTML"));
    // Triggers the first preview action; when that one is disabled, nothing happens.
    connect(podglad2, &QAction::triggered, podglad, &QAction::trigger);
    m_wyjscia << podglad2;
    connect(PopupMenu1->addAction(tr("Właściwości zdjęcia grupowego ...")), &QAction::triggered, this,
            [this] { Waciwoci1Click(); });
    // With -1 the list is rebuilt and no row is selected.
    connect(PopupMenu1->addAction(tr("Odśwież listę osób")), &QAction::triggered, this, [this] { WypelnijListe(-1); });

    PopupMenu2 = menuKierunku(this, QString());
}

// Brings the context menus up to date with the edition, the selected marker and the insertion
// mode. It has to run right before a menu opens, as nothing else keeps these entries current.
void TFormZdjecieGrupowe::przygotujPopup()
{
    const bool przegladarka = WersjaPrzegladarki();
    const ZG_Element* s = Zdjecie.GetSelectedElement();
    for (QAction* a : {m_popupWlacz, m_popupWylacz, m_popupEdytuj, m_popupUsun})
        a->setVisible(!przegladarka);
    m_popupKierunek->setVisible(!przegladarka);
    // The pointer converts to bool: without a selected marker the entry is disabled.
    m_popupEdytuj->setEnabled(s);
    m_popupUsun->setEnabled(s);
    m_popupKierunek->setEnabled(s);
    // Of the two insertion entries just the one that would change something is enabled.
    m_popupWlacz->setEnabled(!m_mysz.insertion);
    m_popupWylacz->setEnabled(m_mysz.insertion);
    // Without a selected marker -1 is passed for the side and the anchor, so that the direction of
    // an earlier marker is not handed on.
    for (QMenu* menu : {m_kierunekJednego, PopupMenu2})
        CheckDirectionMenu(menu, s ? s->AttachTo : -1, s ? s->AttachAlign : -1);
    m_trybPod->setChecked(UstawieniaGlobalne::ZdjeciaGrupoweShowLabelsMode == 0);
    m_trybKierunek->setChecked(UstawieniaGlobalne::ZdjeciaGrupoweShowLabelsMode == 1);
}

// Collects the display options from the check boxes and the label mode from the global settings,
// which outlive this window.
orma::media::CanvasOptions TFormZdjecieGrupowe::Opcje() const
{
    orma::media::CanvasOptions o;
    o.framesForAll = CheckBoxWszystkie->isChecked();
    o.lines = CheckBoxRamkiLinie->isChecked();
    o.number = CheckBoxRamkiNumer->isChecked();
    o.title = CheckBoxRamkiTytul->isChecked();
    o.labelsMode = UstawieniaGlobalne::ZdjeciaGrupoweShowLabelsMode;
    o.viewer = WersjaPrzegladarki();
    return o;
}

// ---- taking a photo ---------------------------------------------------------------------------

void TFormZdjecieGrupowe::SetZdjecie(const ZG_Zdjecie& zdjecie, bool wstawianie, int idZnacznika)
{
    // Comes before the photo is replaced, so that a drag begun on the old photo does not go on
    // with the new one. UstawKursory then removes the cursor such a drag may have set.
    m_mysz.Reset();
    PaintBoxZG->UstawKursory();
    // The insertion mode and the marker to select are just remembered here. PierwszaAktywacja
    // applies them once the picture and the list are there.
    m_wstawianie = wstawianie;
    m_idDoWybrania = idZnacznika;
    const bool przegladarka = WersjaPrzegladarki();
    PanelPrzyciski->setVisible(!przegladarka);
    m_zapiszHtmlDoPliku->setVisible(!przegladarka);
    SpeedButtonWstaw->setVisible(!przegladarka);
    for (QAction* a : m_obroty)
        a->setVisible(!przegladarka);
    if (przegladarka)
        setWindowTitle(GetTekst(350));
    m_mysz.viewer = przegladarka;
    // The argument can be the member itself, as after a turn of the photo, so Zdjecie must not be
    // cleared or changed above this line.
    Zdjecie = zdjecie;
    // Renumbers the markers of the window's copy, after the assignment, since that would overwrite
    // the new numbers.
    renumberMarkers(Zdjecie);
    m_oczekujeAktywacji = true;
    m_view.trackPos = 0;
    // Setting the slider to 0 emits valueChanged if it stood elsewhere. The flag keeps the handler
    // from repainting while the picture of this photo is not loaded yet.
    m_ustawianieSkali = true;
    TrackBarskala->setValue(0);
    m_ostatniaSkala = 0;
    m_ustawianieSkali = false;
    // Each setChecked below can emit toggled, whose handler stores the states of all four boxes.
    // Without this flag the first box would overwrite the setting with the old states of the other
    // three.
    m_ustawianieOpcji = true;
    const QString tryb = orma::media::DisplayModeText(UstawieniaGlobalne::ZdjeciaGrupoweOptionDisplayMode);
    UstawieniaGlobalne::ZdjeciaGrupoweOptionDisplayMode = tryb;
    CheckBoxWszystkie->setChecked(orma::media::DisplayModeFlag(tryb, 0));
    CheckBoxRamkiLinie->setChecked(orma::media::DisplayModeFlag(tryb, 1));
    CheckBoxRamkiNumer->setChecked(orma::media::DisplayModeFlag(tryb, 2));
    CheckBoxRamkiTytul->setChecked(orma::media::DisplayModeFlag(tryb, 3));
    m_ustawianieOpcji = false;
    // An output that the program did not provide is offered disabled.
    const bool html = static_cast<bool>(m_uslugi.zapiszHtml), pdf = static_cast<bool>(m_uslugi.zapiszPdf),
               a4 = static_cast<bool>(m_uslugi.zapiszA4);
    const bool dostepne[] = {html, html, pdf, a4, a4, a4, html};
    // Needs the seven actions in the order in which budujMenu collected them: preview, HTML file,
    // PDF, A4 submenu, JPEG, description, second preview.
    for (int i = 0; i < m_wyjscia.size() && i < 7; ++i)
        m_wyjscia[i]->setEnabled(dostepne[i]);
}

int TFormZdjecieGrupowe::exec()
{
    // Runs once after SetZdjecie, before the dialog appears. Showing the window may resize the
    // area, which then fits the picture again through resizeEvent.
    if (m_oczekujeAktywacji)
        PierwszaAktywacja();
    return ProgramDialog::exec();
}

// Loads the picture file into the painter. If the path is empty, the file is missing or it cannot
// be read, the painter gets a null picture, so the previous one does not stay on screen.
void TFormZdjecieGrupowe::zaladujZdjecie()
{
    const QString plik = ResolveMediaPath(Zdjecie.GetPlik(false));
    QImage obraz;
    if (!plik.isEmpty() && FileExistsEx(plik))
        obraz = LoadPicture(plik);
    m_painter.SetPicture(obraz);
    // The size of the loaded picture replaces the stored one. Without a picture the stored size is
    // kept; Skaluj uses either, so it has to be called afterwards.
    if (!obraz.isNull()) {
        Zdjecie.Szerokosc = obraz.width();
        Zdjecie.Wysokosc = obraz.height();
    }
}

// The order matters: loading sets the picture size, Skaluj needs that size, and filling the list
// may centre the view on the wanted marker.
void TFormZdjecieGrupowe::PierwszaAktywacja()
{
    NumeryZmienione = false;
    MenuEdycja->menuAction()->setVisible(!WersjaPrzegladarki());
    zaladujZdjecie();
    Skaluj();
    ustawTytul();
    WypelnijListe(m_idDoWybrania);
    // The buttons start out disabled, and a marker to be selected enables those that suit it.
    for (QPushButton* b : {BitBtnUsun, ButtonDaneOsoby, BitBtnWytnijZdjecie, BitBtnEdytuj, BitBtnKierunekLinii})
        b->setEnabled(false);
    if (m_idDoWybrania != -1)
        ustawPrzyciskiWiersza();
    SpeedButtonWstaw->setChecked(m_wstawianie);
    // Called as well as setChecked, because toggled is not emitted when the button already has the
    // wanted state, and the mode would then not be set.
    UstawWstawianie(m_wstawianie);
    m_oczekujeAktywacji = false;
}

void TFormZdjecieGrupowe::ustawTytul()
{
    LabelTytul->setText(Zdjecie.GetTytul(true));
}

// Has to be called after a change of the area's size or the picture's size. Invalidate tells the
// painter that what it prepared for the old scale no longer fits.
void TFormZdjecieGrupowe::Skaluj()
{
    m_view.Fit(PaintBoxZG->width(), PaintBoxZG->height(), Zdjecie.Szerokosc, Zdjecie.Wysokosc);
    m_painter.Invalidate();
    Odswiez();
}

void TFormZdjecieGrupowe::Odswiez()
{
    // Queues a repaint; several calls in a row are merged by Qt into one.
    PaintBoxZG->update();
}

// For changes that alter both the photo's data and what the area shows.
void TFormZdjecieGrupowe::zmieniono()
{
    oznaczBaze();
    Odswiez();
}

// ---- the persons list -------------------------------------------------------------------------

QTreeWidgetItem* TFormZdjecieGrupowe::wierszZnacznika(int idZnacznika) const
{
    // Gives null when no row carries the id, for instance in the empty list that results when no
    // data base is open.
    for (int i = 0; i < ListViewObiekty->topLevelItemCount(); ++i)
        if (ListViewObiekty->topLevelItem(i)->data(0, IdRole).toInt() == idZnacznika)
            return ListViewObiekty->topLevelItem(i);
    return nullptr;
}

// Rebuilds the list and selects the row of the given marker, if it is there. When cicho is set,
// that selection updates the buttons but neither selects the marker in the photo nor moves the
// view.
void TFormZdjecieGrupowe::WypelnijListe(int idZnacznika, bool cicho)
{
    // The earlier value is put back at the end, so that a quiet refill does not silence later
    // clicks of the user.
    const bool bylCicho = m_cicho;
    m_cicho = cicho;
    ListViewObiekty->clear();
    if (gBaza) {
        QList<QTreeWidgetItem*> wiersze;
        for (const orma::media::MarkerRow& r : orma::media::MarkerRows(*gBaza, Zdjecie)) {
            auto* w = new QTreeWidgetItem({QString(), r.numer, r.dane, r.tytul, r.opis, r.zdjecie});
            w->setData(0, IdRole, r.idZnacznika);
            w->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
            w->setTextAlignment(5, Qt::AlignCenter);
            wiersze << w;
        }
        ListViewObiekty->addTopLevelItems(wiersze);
    }
    if (QTreeWidgetItem* w = idZnacznika != -1 ? wierszZnacznika(idZnacznika) : nullptr) {
        // Emits itemSelectionChanged, which runs ListViewObiektySelectItem; this is why m_cicho
        // had to be set above.
        ListViewObiekty->setCurrentItem(w);
        w->setSelected(true);
    }
    // Covers the fills after which no row is selected and whose buttons have to go off.
    ustawPrzyciskiWiersza();
    m_cicho = bylCicho;
}

// The id of the marker in the selected row, or -1 without a selection. The list allows one
// selected row at most.
int TFormZdjecieGrupowe::WybranyZnacznik() const
{
    const QList<QTreeWidgetItem*> s = ListViewObiekty->selectedItems();
    return s.isEmpty() ? -1 : s.first()->data(0, IdRole).toInt();
}

// Editing, line direction and deleting need a marker. The person's data also need a person found
// in the base, and the cropping needs its service too. A marker with IdOsoby -1 thus enables the
// first three buttons and leaves the other two off.
void TFormZdjecieGrupowe::ustawPrzyciskiWiersza()
{
    const int id = WybranyZnacznik();
    const ZG_Element* e = id != -1 ? Zdjecie.FindElement(id) : nullptr;
    for (QPushButton* b : {BitBtnUsun, BitBtnEdytuj, BitBtnKierunekLinii})
        b->setEnabled(e);
    // The order of the tests protects the later ones from a null marker and a missing data base.
    const bool osoba = e && gBaza && e->IdOsoby != -1 && gBaza->FindOsoba(e->IdOsoby);
    ButtonDaneOsoby->setEnabled(osoba);
    BitBtnWytnijZdjecie->setEnabled(osoba && static_cast<bool>(m_uslugi.wytnijZdjecie));
}

// Carries the list's selection over to the photo and centres the view on the marker's X2 and Y2.
// During a quiet fill, or with nothing selected, it just updates the buttons.
void TFormZdjecieGrupowe::ListViewObiektySelectItem()
{
    const int id = WybranyZnacznik();
    if (!m_cicho && id != -1) {
        Zdjecie.SelectElement(id);
        if (const ZG_Element* e = Zdjecie.FindElement(id)) {
            m_view.centreX = e->X2;
            m_view.centreY = e->Y2;
        }
        Odswiez();
    }
    ustawPrzyciskiWiersza();
}

// Uses the marker dialog that already exists, or makes one and keeps it for later edits. The new
// dialog is a child of this window and is destroyed with it.
TFormEdycjaObiektu& TFormZdjecieGrupowe::edytorZnacznika()
{
    if (TFormEdycjaObiektu* e = TFormEdycjaObiektu::instance())
        return *e;
    if (!m_edytor)
        m_edytor = new TFormEdycjaObiektu(this);
    return *m_edytor;
}

// Opens the marker dialog on the marker's values and writes them back on acceptance alone, so
// false means an unchanged marker. The caller has to mark the data base as modified.
bool TFormZdjecieGrupowe::EdytujZnacznik(ZG_Element& e)
{
    TFormEdycjaObiektu& d = edytorZnacznika();
    d.Wypelnij(tr("Edycja znacznika nr ") + e.Kod, e.Tytul, e.Opis, e.IdOsoby, e.AttachTo, e.AttachAlign);
    if (d.exec() != QDialog::Accepted)
        return false;
    e.Opis = d.Opis;
    e.Tytul = d.Tytul;
    e.IdOsoby = d.IdOsoby;
    e.AttachTo = d.Strona;
    e.AttachAlign = d.Kotwica;
    return true;
}

void TFormZdjecieGrupowe::ListViewObiektyDblClick()
{
    const int id = WybranyZnacznik();
    ZG_Element* e = id != -1 ? Zdjecie.FindElement(id) : nullptr;
    if (!e || !EdytujZnacznik(*e))
        return;
    // The row is updated in place and not by a refill, which keeps the selection and the scroll
    // position. Columns 2, 3 and 4 show the person, the name and the description.
    if (QTreeWidgetItem* w = wierszZnacznika(id)) {
        w->setText(3, e->Tytul);
        w->setText(4, e->Opis);
        w->setText(2, gBaza ? orma::media::MarkerPersonText(*gBaza, e->IdOsoby) : QStringLiteral("-"));
    }
    // Makes sure that the next call really selects the marker and moves the view, whatever an
    // earlier fill left behind.
    m_cicho = false;
    ListViewObiektySelectItem();
    zmieniono();
}

void TFormZdjecieGrupowe::UsunZnacznik()
{
    const int id = WybranyZnacznik();
    if (id == -1)
        return;
    // The list knows the marker by its id, while DeleteMarkerAt takes its position in the photo,
    // so the position is looked up first.
    int pozycja = -1;
    for (int i = 0; i < Zdjecie.GetElementCount(); ++i)
        if (Zdjecie.GetElement(i)->IdZnacznika == id)
            pozycja = i;
    // A result of -2 means that nothing was deleted, -1 that there is no marker to select next;
    // other values are the id of the marker to select.
    const int nastepny = orma::media::DeleteMarkerAt(Zdjecie, pozycja);
    if (nastepny == -2)
        return;
    WypelnijListe(nastepny);
    if (nastepny != -1) {
        // Repeated here because the selection in the list does this just when the marker has a
        // row, and without a data base the list is empty.
        Zdjecie.SelectElement(nastepny);
    } else {
        Zdjecie.SelectElement(-1);
        for (QPushButton* b : {BitBtnUsun, ButtonDaneOsoby, BitBtnWytnijZdjecie, BitBtnEdytuj, BitBtnKierunekLinii})
            b->setEnabled(false);
    }
    zmieniono();
}

void TFormZdjecieGrupowe::ButtonDaneOsobyClick()
{
    const int id = WybranyZnacznik();
    const ZG_Element* e = id != -1 ? Zdjecie.FindElement(id) : nullptr;
    if (!e || !gBaza || !gBaza->FindOsoba(e->IdOsoby))
        return;
    // Kept as a number, because the person editor may change the base; the person is looked up
    // again by it afterwards.
    const int osoba = e->IdOsoby;
    if (m_uslugi.edytujOsobe)
        m_uslugi.edytujOsobe(osoba);
    else
        EdytujOsobeZPodgladu(osoba);
    if (QTreeWidgetItem* w = wierszZnacznika(id)) {
        w->setText(2, orma::media::MarkerPersonText(*gBaza, osoba));
        const TDaneOsoby* o = gBaza->FindOsoba(osoba);
        // The person may have been removed in the editor, so the pointer is tested before use. A
        // plus sign marks a person who has a default photo.
        w->setText(5, o && o->IdZdjecieDomyslne != -1 ? QStringLiteral("+") : QString());
    }
}

// ---- directions, colour, options ------------------------------------------------------------------

void TFormZdjecieGrupowe::ZmienPozycjeLiniiOpisu(int strona, int kotwica)
{
    // Works on the marker selected in the photo, not on the selected row.
    ZG_Element* e = Zdjecie.GetSelectedElement();
    if (!e)
        return;
    e->AttachTo = strona;
    e->AttachAlign = kotwica;
    // The chosen side also becomes the default side of the mouse logic.
    m_mysz.defaultSide = strona;
    // Refilling drops the selection, so the same marker is selected again and its buttons stay
    // enabled.
    WypelnijListe(e->IdZnacznika);
    zmieniono();
}

void TFormZdjecieGrupowe::Wszystkiedogry1Click(int tag)
{
    // The current default side goes in and the result becomes the new one. The refill after it
    // leaves no row selected.
    m_mysz.defaultSide = orma::media::SetAllSides(Zdjecie, tag, m_mysz.defaultSide);
    WypelnijListe(-1);
    zmieniono();
}

void TFormZdjecieGrupowe::Zmiekolorlinii1Click()
{
    // The dialog works on a copy of the colour, so cancelling leaves the photo unchanged.
    int kolor = Zdjecie.KolorLinii;
    if (!TFormWlasciwosciZdjecia::WybierzKolor(this, kolor, m_uslugi.wybierzKolor))
        return;
    Zdjecie.KolorLinii = kolor;
    zmieniono();
}

void TFormZdjecieGrupowe::UstawTrybEtykiet(int tryb)
{
    // This is a setting of the program and not of the photo, so the data base is not marked as
    // modified.
    UstawieniaGlobalne::ZdjeciaGrupoweShowLabelsMode = tryb;
    Odswiez();
}

void TFormZdjecieGrupowe::CheckBoxRamkaAllClick()
{
    // Skips the changes that SetZdjecie makes to the boxes while it loads this very setting.
    if (m_ustawianieOpcji)
        return;
    QString t = UstawieniaGlobalne::ZdjeciaGrupoweOptionDisplayMode;
    const QCheckBox* pola[] = {CheckBoxWszystkie, CheckBoxRamkiLinie, CheckBoxRamkiNumer, CheckBoxRamkiTytul};
    for (int i = 0; i < 4; ++i)
        t = orma::media::WithDisplayModeFlag(t, i, pola[i]->isChecked());
    UstawieniaGlobalne::ZdjeciaGrupoweOptionDisplayMode = t;
    Odswiez();
}

void TFormZdjecieGrupowe::UstawWstawianie(bool on)
{
    // In the viewer edition insertion stays off, whatever state the button has.
    m_mysz.insertion = on && !WersjaPrzegladarki();
    // The button names the next step: while insertion is on it shows text 870, the one of the menu
    // entry that switches it off.
    SpeedButtonWstaw->setText(GetTekst(on ? 870 : 880));
}

// ---- the data commands ----------------------------------------------------------------------------

void TFormZdjecieGrupowe::Dodajosobyzezdjciadorodziny1Click()
{
    if (!gBaza)
        return;
    QString wybor;
    const bool ok = m_uslugi.wybierzRodziny ? m_uslugi.wybierzRodziny(this, wybor)
                                            : WybierzRodzinyWOknie(this, gBaza->Rodziny.Items(), wybor);
    // Accepting the dialog without a choice counts as cancelling.
    if (!ok || wybor.isEmpty())
        return;
    orma::media::AssignFamily(*gBaza, Zdjecie, wybor);
}

void TFormZdjecieGrupowe::AtrybutPole4Click()
{
    // Set when WriteMarkerNumbers reports success, for the caller to read after the window closes.
    if (gBaza && orma::media::WriteMarkerNumbers(*gBaza, Zdjecie))
        NumeryZmienione = true;
}

void TFormZdjecieGrupowe::Obrzdjcie1Click(int tag)
{
    const QString plik = ResolveMediaPath(Zdjecie.GetPlik(false));
    // There is nothing to turn without the file.
    if (plik.isEmpty() || !FileExistsEx(plik))
        return;
    if (!orma::media::TurnGroupPhoto(Zdjecie, tag)) {
        // The old file stays when it cannot be replaced: it is shown again.
        zaladujZdjecie();
        Skaluj();
        return;
    }
    // The turned photo is taken like a newly opened one: the zoom returns to 0, the file is loaded
    // again with its swapped size and no marker is selected. The insertion mode is the one given
    // to the last SetZdjecie.
    const bool wstawianie = m_wstawianie;
    SetZdjecie(Zdjecie, wstawianie, -1);
    PierwszaAktywacja();
}

void TFormZdjecieGrupowe::Waciwoci1Click()
{
    TFormWlasciwosciZdjecia* d = TFormWlasciwosciZdjecia::instance();
    // Uses the program's dialog if there is one; otherwise a temporary dialog, destroyed when this
    // method ends.
    std::unique_ptr<TFormWlasciwosciZdjecia> wlasny;
    if (!d) {
        wlasny = std::make_unique<TFormWlasciwosciZdjecia>(this);
        d = wlasny.get();
    }
    d->CallerCopies = true;
    d->Wypelnij(orma::media::PropertiesOf(Zdjecie));
    if (d->exec() != QDialog::Accepted)
        return;
    // A true result calls for loading the picture again; other properties need no new picture.
    if (orma::media::ApplyProperties(Zdjecie, d->Wartosci)) {
        zaladujZdjecie();
        // When loading fails, zaladujZdjecie keeps the old size, which belonged to the previous
        // picture, so it is reset here.
        if (m_painter.Picture().isNull())
            Zdjecie.Szerokosc = Zdjecie.Wysokosc = 0;
        Skaluj();
    }
    ustawTytul();
    oznaczBaze();
}

// ---- keys and the wheel -----------------------------------------------------------------------------

void TFormZdjecieGrupowe::keyPressEvent(QKeyEvent* event)
{
    const int k = event->key();
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    // Arrows with Shift or Ctrl act on the selected marker; plain arrows go on to the dialog. The
    // marker stays put in the viewer edition.
    if ((k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down) && (shift || ctrl) &&
        !WersjaPrzegladarki() && Zdjecie.GetSelectedElement()) {
        if (orma::media::NudgeMarker(Zdjecie, k, shift, ctrl))
            zmieniono();
        // Accepted even when the marker did not change, so that the same key has no second effect
        // elsewhere.
        event->accept();
        return;
    }
    ProgramDialog::keyPressEvent(event);
}

void TFormZdjecieGrupowe::wheelEvent(QWheelEvent* event)
{
    const bool naprzod = event->angleDelta().y() > 0;
    const int pozycja = TrackBarskala->value();
    // At either end the wheel has nowhere to go: at 0 a backward turn is swallowed, while a
    // forward turn moves on to 1.
    if ((pozycja >= orma::media::CanvasView::kMaxTrack && naprzod) || (pozycja <= 0 && !naprzod)) {
        event->accept();
        return;
    }
    // The event's own position is relative to the window, so the global one is converted to the
    // area. Outside the area the event is left to others.
    const QPoint p = PaintBoxZG->mapFromGlobal(event->globalPosition().toPoint());
    if (!PaintBoxZG->rect().contains(p)) {
        event->ignore();
        return;
    }
    ListViewObiekty->setFocus();
    // One event moves the slider by one step, however large its delta; valueChanged then updates
    // the view and repaints.
    TrackBarskala->setValue(pozycja + (naprzod ? 1 : -1));
    event->accept();
}
