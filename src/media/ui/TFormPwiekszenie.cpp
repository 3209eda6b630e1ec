/*
 * Shows one picture large in a window of its own, with zoom, a strip of sibling thumbnails and a
 * menu that turns the file or cuts a part out of it. Pokaz makes the window, SetObiekt fills
 * m_pasek, and OpenZdjecie builds the strip and calls PokazZdjecie, which loads the picture and
 * its texts. SetObiekt has to run first, because OpenZdjecie decides from m_pasek whether the
 * strip is visible. The picture area's mouse handlers write straight into the viewer's m_czesc and
 * m_uchwyt, and RysujNakladke draws that selection and the markers into the view's bitmap. Actions
 * that change the file release the image, rewrite the file and load it again through PokazZdjecie.
 */
#include "media/ui/TFormPwiekszenie.h"

#include "chart/RysujMiniature.h"
#include "foundation/MediaPaths.h"
#include "foundation/MiniaturyUnit.h"
#include "foundation/ProgramState.h"
#include "media/MediaOwners.h"
#include "media/ui/SystemOpen.h"
#include "model/KVBaza.h"
#include "model/ZG_Zdjecie.h"

#include <QBoxLayout>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QApplication>
#include <QToolButton>

using namespace orma::media;

// ---- the strip of thumbnails ----------------------------------------------------------

class ViewerStrip : public QWidget
{
public:
    ViewerStrip(TFormPwiekszenie& okno, QWidget* parent)
        : QWidget(parent),
          m_okno(okno)
    {
    }
    // The whole strip, drawn beforehand by ZbudujPasek; painting copies it and adds the highlight,
    // so scrolling does not draw the thumbnails again.
    QImage obraz;
    // Width the cells are computed from. ZbudujPasek sets it to the value it draws with; painting
    // and hit testing use the same one, or the highlight and the clicks would miss the thumbnails.
    int panel = 260;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.drawImage(0, 0, obraz);
        // The index is -1 when the shown picture is not in the strip, and then no cell is
        // highlighted.
        const int i = static_cast<int>(m_okno.Pasek().indexOf(m_okno.AktualneId()));
        if (i >= 0) {
            // The alpha is worked out in whole numbers: 25 * 255 / 100 gives 63, so the thumbnail
            // stays visible under the tint.
            QColor kolor(84, 151, 241, 25 * 255 / 100);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(QColor(84, 151, 241), 2));
            p.setBrush(kolor);
            p.drawRoundedRect(StripCell(i, panel), 6, 6);
        }
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        // The cell index is passed on unchecked; KliknietoPasek turns away values outside the
        // list.
        if (event->button() == Qt::LeftButton)
            m_okno.KliknietoPasek(
                StripCellAt(event->position().toPoint(), static_cast<int>(m_okno.Pasek().size()), panel));
    }

private:
    TFormPwiekszenie& m_okno;
};

// ---- the picture area ---------------------------------------------------------------------

ViewerPictureArea::ViewerPictureArea(TFormPwiekszenie& okno, QWidget* parent)
    : GFViewWidget(parent),
      m_okno(okno)
{
    setObjectName(QStringLiteral("PaintBoxZdjecie"));
    // Without tracking, moves would arrive only while a button is held, and mouseMoveEvent could
    // not set the hand cursor on hovering.
    setMouseTracking(true);
}

// Takes the border and the offset off the widget point, converts the rest to picture units and
// adds the picture coordinate at which the visible part begins. With border 5, offset 10 and
// origin 100, a point at x = 55 leaves 40; if that is 20 picture units, the result is 120. The
// cast drops the fraction. The const_cast is there to call View(); the view is only read.
QPoint ViewerPictureArea::DoObrazu(const QPointF& punkt) const
{
    const GFView& v = const_cast<ViewerPictureArea*>(this)->View();
    const double x = punkt.x() - v.Border() - v.OffsetX();
    const double y = punkt.y() - v.Border() - v.OffsetY();
    return QPoint(static_cast<int>(v.VisibleOriginX() + v.ToImageUnits(x)),
                  static_cast<int>(v.VisibleOriginY() + v.ToImageUnits(y)));
}

// Gives the visible area in the same picture pixels as m_czesc, which is why WybierzCzesc can
// derive the first selection from it. Fractions are cut off, so each value can be just under a
// pixel too small.
QRect ViewerPictureArea::WidocznaCzesc() const
{
    const GFView& v = const_cast<ViewerPictureArea*>(this)->View();
    return QRect(static_cast<int>(v.VisibleOriginX()), static_cast<int>(v.VisibleOriginY()),
                 static_cast<int>(v.ToImageUnits(v.ShownWidth())), static_cast<int>(v.ToImageUnits(v.ShownHeight())));
}

void ViewerPictureArea::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_okno.m_wybor) {
        // HandleAt gets the point in picture pixels, like m_czesc itself. A result of -1 means no
        // handle was hit, and the press is then an ordinary one for the view.
        m_okno.m_uchwyt = HandleAt(m_okno.m_czesc, DoObrazu(event->position()));
        m_okno.m_ciagnieUchwyt = m_okno.m_uchwyt != -1;
    }
    // The base class gets the press even when a handle was caught; it is mouseMoveEvent that keeps
    // the picture from moving along with the handle.
    GFViewWidget::mousePressEvent(event);
}

void ViewerPictureArea::mouseMoveEvent(QMouseEvent* event)
{
    // While a handle is held the moves end here and do not reach the base class, so the same
    // gesture cannot also move the picture. The picture's size goes along as the limit for the
    // selection.
    if (m_okno.m_ciagnieUchwyt) {
        const GFView& v = View();
        DragHandle(m_okno.m_czesc, m_okno.m_uchwyt, DoObrazu(event->position()),
                   QSize(static_cast<int>(v.PictureWidth()), static_cast<int>(v.PictureHeight())));
        update();
        return;
    }
    // The cursor is left alone during a drag of the view; otherwise this would replace it on each
    // move.
    if (!View().Dragging())
        setCursor(View().HasImage() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    GFViewWidget::mouseMoveEvent(event);
}

void ViewerPictureArea::mouseReleaseEvent(QMouseEvent* event)
{
    // Dropped whichever button was released, so that no later move goes on changing the selection.
    m_okno.m_ciagnieUchwyt = false;
    m_okno.m_uchwyt = -1;
    GFViewWidget::mouseReleaseEvent(event);
    unsetCursor();
}

void ViewerPictureArea::mouseDoubleClickEvent(QMouseEvent*)
{
    // With WA_DeleteOnClose set, closing also frees the viewer, and this area with it. Qt defers
    // that deletion, so the event can still finish.
    m_okno.close();
}

// ---- the viewer ----------------------------------------------------------------------------

TFormPwiekszenie::TFormPwiekszenie(QWidget* parent)
    : ProgramWidget(parent, Qt::Window)
{
    // Once shown, the window owns itself: Pokaz keeps no pointer to it, and closing it is what
    // frees it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Powiększenie"));
    setMinimumSize(700, 500);
    setPositionRule(FormPosition::PositionRule::ScreenCenter);
    // When WersjaPrzegladarki() is true the file must stay as it is: no drops are taken here, the
    // turn button is hidden, and Obroc and ZastapPlikiem return at once.
    setAcceptDrops(!WersjaPrzegladarki());

    auto* glowny = new QVBoxLayout(this);
    auto* Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* gora = new QVBoxLayout(Panel1);
    gora->setContentsMargins(0, 0, 0, 0);
    PanelTytul = new QLabel(Panel1);
    PanelTytul->setObjectName(QStringLiteral("PanelTytul"));
    PanelTytul->setAutoFillBackground(true);
    PanelTytul->setBackgroundRole(QPalette::ToolTipBase);
    PanelTytul->setForegroundRole(QPalette::ToolTipText);
    QFont pogrubiona = PanelTytul->font();
    pogrubiona.setBold(true);
    PanelTytul->setFont(pogrubiona);
    PanelTytul->setMargin(4);
    gora->addWidget(PanelTytul);
    glowny->addWidget(Panel1);

    auto* srodek = new QHBoxLayout;
    PaintBoxZdjecie = new ViewerPictureArea(*this, this);
    srodek->addWidget(PaintBoxZdjecie, 1);
    PanelInneZdjecia = new QWidget(this);
    PanelInneZdjecia->setObjectName(QStringLiteral("PanelInneZdjecia"));
    // The fixed width takes effect at once, so ZbudujPasek can read it from width() before the
    // window has been shown and laid out.
    PanelInneZdjecia->setFixedWidth(260);
    auto* prawy = new QVBoxLayout(PanelInneZdjecia);
    prawy->setContentsMargins(0, 0, 0, 0);
    ScrollBoxMiniatury = new QScrollArea(PanelInneZdjecia);
    ScrollBoxMiniatury->setObjectName(QStringLiteral("ScrollBoxMiniatury"));
    ScrollBoxMiniatury->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PaintBoxMiniatury = new ViewerStrip(*this, ScrollBoxMiniatury);
    PaintBoxMiniatury->setObjectName(QStringLiteral("PaintBoxMiniatury"));
    ScrollBoxMiniatury->setWidget(PaintBoxMiniatury);
    prawy->addWidget(ScrollBoxMiniatury);
    srodek->addWidget(PanelInneZdjecia);
    glowny->addLayout(srodek, 1);

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* dol = new QHBoxLayout(GroupBox1);
    Panel7 = new QWidget(GroupBox1);
    Panel7->setObjectName(QStringLiteral("Panel7"));
    auto* opis = new QGridLayout(Panel7);
    opis->setContentsMargins(0, 0, 0, 0);
    AdvEditData = new QLineEdit(Panel7);
    AdvEditData->setObjectName(QStringLiteral("AdvEditData"));
    AdvEditKategoria = new QLineEdit(Panel7);
    AdvEditKategoria->setObjectName(QStringLiteral("AdvEditKategoria"));
    Memo1 = new QPlainTextEdit(Panel7);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    for (QLineEdit* e : {AdvEditData, AdvEditKategoria})
        e->setReadOnly(true);
    Memo1->setReadOnly(true);
    Memo1->setMaximumHeight(70);
    opis->addWidget(new QLabel(tr("Data:"), Panel7), 0, 0);
    opis->addWidget(AdvEditData, 0, 1);
    opis->addWidget(new QLabel(tr("Kategoria:"), Panel7), 1, 0);
    opis->addWidget(AdvEditKategoria, 1, 1);
    opis->addWidget(Memo1, 0, 2, 2, 1);
    opis->setColumnStretch(2, 1);
    dol->addWidget(Panel7, 1);
    auto* Panel4 = new QWidget(GroupBox1);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    auto* przyciski = new QHBoxLayout(Panel4);
    przyciski->setContentsMargins(0, 0, 0, 0);
    // Takes the member pointer by reference, so a call both creates the button and stores it. The
    // object name is given separately from the visible text and is not translated.
    const auto przycisk = [&](QToolButton*& b, const char* nazwa, const QString& tekst, const QString& podpowiedz) {
        b = new QToolButton(Panel4);
        b->setObjectName(QLatin1String(nazwa));
        b->setText(tekst);
        b->setToolTip(podpowiedz);
        b->setMinimumSize(36, 32);
        przyciski->addWidget(b);
    };
    przycisk(ButtonMenuObrot, "ButtonMenuObrot", QStringLiteral("⟳"), tr("Obróć / wybierz część zdjęcia"));
    przycisk(Button1, "Button1", QStringLiteral("↗"), tr("Otwórz zdjęcie za pomocą domyślnego programu"));
    przycisk(ButtonUp, "ButtonUp", QStringLiteral("+"), tr("Powiększ"));
    przycisk(ButtonDown, "ButtonDown", QStringLiteral("−"), tr("Pomniejsz"));
    przycisk(Button4, "Button4", QStringLiteral("⤢"), tr("Dopasuj do strony"));
    dol->addWidget(Panel4);
    glowny->addWidget(GroupBox1);

    PopupMenuObrot = new QMenu(this);
    PopupMenuObrot->setObjectName(QStringLiteral("PopupMenuObrot"));
    // Pairs a menu text with the code passed to Obroc; a null text stands for a separator. The
    // menu order is not the code order: the left turn comes first but has code 2, the right turn
    // has 1. The scanner window's turn buttons use the same numbering. The texts are only marked
    // here and are translated when the menu is filled, since the table is static.
    static const std::pair<const char*, int> obroty[] = {
        {QT_TR_NOOP("Obróć 90 stopni w lewo"), 2}, {QT_TR_NOOP("Obróć 90 stopni w prawo"), 1},
        {QT_TR_NOOP("Obróć 180 stopni"), 3},       {nullptr, 0},
        {QT_TR_NOOP("Przerzuć w poziomie"), 4},    {QT_TR_NOOP("Przerzuć w pionie"), 5}};
    for (const auto& [podpis, kod] : obroty) {
        if (!podpis) {
            PopupMenuObrot->addSeparator();
            continue;
        }
        QAction* a = PopupMenuObrot->addAction(tr(podpis));
        // Copied into a plain variable because a lambda cannot capture a structured binding before
        // C++20.
        const int k = kod;
        connect(a, &QAction::triggered, this, [this, k] { Obroc(k); });
        m_obroty << a;
    }
    PopupMenuObrot->addSeparator();
    m_wybierz =
        PopupMenuObrot->addAction(tr("Wybierz część zdjęcia do skopiowania"), this, &TFormPwiekszenie::WybierzCzesc);
    m_anuluj = PopupMenuObrot->addAction(tr("Anuluj wybór części zdjęcia do skopiowania"), this,
                                         &TFormPwiekszenie::AnulujWybor);
    PopupMenuObrot->addSeparator();
    m_kopiuj =
        PopupMenuObrot->addAction(tr("Kopiuj wybraną część zdjęcia do schowka"), this, &TFormPwiekszenie::KopiujCzesc);
    // The enabled states are worked out on each opening, so the code that changes m_wybor need not
    // touch the menu.
    connect(PopupMenuObrot, &QMenu::aboutToShow, this, &TFormPwiekszenie::PrzygotujMenu);
    connect(ButtonMenuObrot, &QToolButton::clicked, this,
            [this] { PopupMenuObrot->popup(ButtonMenuObrot->mapToGlobal(QPoint(0, ButtonMenuObrot->height()))); });
    // The path is read at the click, so the button follows the picture after a change through the
    // strip.
    connect(Button1, &QToolButton::clicked, this, [this] { OtworzWSystemie(m_sciezka); });
    connect(ButtonUp, &QToolButton::clicked, PaintBoxZdjecie, &GFViewWidget::ZoomIn);
    connect(ButtonDown, &QToolButton::clicked, PaintBoxZdjecie, &GFViewWidget::ZoomOut);
    connect(Button4, &QToolButton::clicked, PaintBoxZdjecie, &GFViewWidget::ResetZoom);
    PaintBoxZdjecie->SetZoomControls(ButtonUp, ButtonDown);
    // This callback is the one way RysujNakladke gets called, so both the markers and the
    // selection frame depend on it. Its arguments are not used.
    PaintBoxZdjecie->View().SetCallback([this](void*, int) { RysujNakladke(); }, nullptr, 0);
    resize(1000, 700);
}

TFormPwiekszenie::~TFormPwiekszenie() = default;

GFView& TFormPwiekszenie::Widok()
{
    return PaintBoxZdjecie->View();
}

// Asks isHidden() and not isVisible(), because OpenZdjecie runs before the window is shown: until
// then isVisible() is false for every child, and the strip would not be built.
bool TFormPwiekszenie::PasekWidoczny() const
{
    return !PanelInneZdjecia->isHidden();
}

void TFormPwiekszenie::SetObiekt(int idObiektu, int rodzaj, const IdList* ids)
{
    m_wlasciciel = idObiektu;
    m_rodzaj = rodzaj;
    // A list given by the caller wins over the database and is copied, so it need not outlive the
    // call. With neither a list nor an open database the strip is empty.
    m_pasek = ids ? *ids : (gBaza ? StripIds(*gBaza, idObiektu, rodzaj) : IdList());
}

bool TFormPwiekszenie::OpenZdjecie(int id, bool pojedyncze, const QString& sciezka, const QString& tytul,
                                   const QString& opis, bool znaczniki, bool grupowe)
{
    // The strip appears from two pictures up: a list holding just the shown picture offers nothing
    // to switch to.
    PanelInneZdjecia->setHidden(pojedyncze || m_pasek.size() < 2);
    // Set before the strip and the picture are built, since PokazZdjecie finds the date and
    // category by this id. An id of -1 means a picture without a record, so the details panel is
    // hidden below.
    m_id = id;
    m_grupowe = grupowe;
    Panel7->setVisible(id != -1);
    ButtonMenuObrot->setHidden(WersjaPrzegladarki());
    if (PasekWidoczny())
        ZbudujPasek();
    PokazZdjecie(sciezka, tytul, opis);
    m_znaczniki = znaczniki;
    // The window is filled in either case; this result tells Pokaz whether to show it or delete
    // it.
    return ViewerShows(sciezka);
}

void TFormPwiekszenie::PokazZdjecie(const QString& sciezka, const QString& tytul, const QString& opis)
{
    // Obroc and ZastapPlikiem pass these very members as arguments. Assigning a QString to itself
    // is harmless, but clearing the members first would empty the arguments too.
    m_sciezka = sciezka;
    m_tytul = tytul;
    m_opis = opis;
    setWindowTitle(QDir::toNativeSeparators(sciezka));
    PanelTytul->setText(tytul);
    PanelTytul->setVisible(!tytul.isEmpty());
    // Cleared before the lookup, because a record may not be found and the previous picture's date
    // and category would then stay on screen.
    AdvEditData->clear();
    AdvEditKategoria->clear();
    Memo1->clear();
    if (gBaza) {
        // Group pictures and ordinary ones are looked up separately, so m_grupowe has to match the
        // kind of m_id or another record's data could appear.
        if (m_grupowe) {
            if (const ZG_Zdjecie* z = gBaza->FindZdjecieGrupowe(m_id)) {
                AdvEditData->setText(z->Data.ToDisplayText());
                AdvEditKategoria->setText(z->Kategoria);
            }
        } else if (const TZdjecie* z = gBaza->FindZdjecie(m_id)) {
            AdvEditData->setText(z->Data.ToDisplayText());
            AdvEditKategoria->setText(z->Kategoria);
        }
    }
    Memo1->setPlainText(QString(opis).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    PaintBoxZdjecie->ShowPicture(sciezka);
    // Has to be asked after ShowPicture. When a substitute is shown there is nothing to zoom or
    // turn, so those buttons go; the one that opens the file in the system stays.
    const bool zastepcze = Widok().FallbackShown();
    for (QWidget* b :
         {static_cast<QWidget*>(Button4), static_cast<QWidget*>(ButtonDown), static_cast<QWidget*>(ButtonUp)})
        b->setHidden(zastepcze);
    ButtonMenuObrot->setHidden(zastepcze || WersjaPrzegladarki());
}

void TFormPwiekszenie::RysujNakladke()
{
    GFView& v = Widok();
    QImage& bitmapa = v.PictureBitmap();
    // There is no bitmap to draw on without a picture, and QPainter cannot paint on a null image.
    if (bitmapa.isNull())
        return;
    QPainter p(&bitmapa);
    p.setRenderHint(QPainter::Antialiasing);
    const double zoom = v.CurrentZoom();
    // Maps picture pixels to bitmap pixels, the bitmap starting at the visible origin. With origin
    // 100 and zoom 2, x = 150 lands at (150 - 100) * 2 = 100.
    const auto naEkran = [&](double x, double y) {
        return QPointF((x - v.VisibleOriginX()) * zoom, (y - v.VisibleOriginY()) * zoom);
    };
    if (m_znaczniki) {
        QFont czcionka(QStringLiteral("Tahoma"));
        // The label grows with the picture: zoom 1.5 gives 15 pixels. At zoom 0.04 the rounding
        // gives 0, which Qt refuses as a pixel size, hence the lower limit of 1.
        czcionka.setPixelSize(std::max(1, static_cast<int>(std::lround(zoom * 10))));
        p.setFont(czcionka);
        for (const ZnacznikOsoby& z : Znaczniki) {
            if (!z.pokaz)
                continue;
            const QRect& r = z.prostokat;
            // The far corner is x plus width and not right(), which in QRect is one pixel less.
            const QRectF e(naEkran(r.x(), r.y()), naEkran(r.x() + r.width(), r.y() + r.height()));
            p.setPen(QPen(Qt::red, 2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(e);
            // drawText takes the baseline, so adding the font's height to the bottom edge puts the
            // label under the box and not across it.
            p.drawText(QPointF(e.left(), e.bottom() + czcionka.pixelSize()), z.etykieta);
        }
    }
    if (m_wybor) {
        const QRectF e(naEkran(m_czesc.left, m_czesc.top), naEkran(m_czesc.right, m_czesc.bottom));
        QPen kreska(Qt::red, 2, Qt::DashLine);
        p.setPen(kreska);
        p.setBrush(Qt::NoBrush);
        p.drawRect(e);
        p.setPen(QPen(Qt::red, 1));
        p.setBrush(Qt::white);
        // The handles are 12 pixels wide at any zoom, centred on the corners: a corner at x = 200
        // gets a square from 194 to 206.
        for (const QPointF& c : {e.topLeft(), e.topRight(), e.bottomLeft(), e.bottomRight()})
            p.drawRect(QRectF(c.x() - 6, c.y() - 6, 12, 12));
    }
}

void TFormPwiekszenie::ZbudujPasek()
{
    const int n = static_cast<int>(m_pasek.size());
    const int panel = PanelInneZdjecia->width();
    // Handed to the strip widget together with the image drawn for it, so that the cells painted,
    // highlighted and clicked agree.
    PaintBoxMiniatury->panel = panel;
    const QSize rozmiar = StripSize(n, panel);
    QImage obraz(rozmiar, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    for (int i = 0; i < n; ++i) {
        const TZdjecie* z = gBaza ? gBaza->FindZdjecie(m_pasek[i]) : nullptr;
        // A picture missing from the database leaves its cell white. The cells are not closed up,
        // because cell i must remain m_pasek[i] for clicks and the highlight.
        if (!z)
            continue;
        const QString sciezka = z->GetFilePath(false);
        const QString miniatura = MiniaturyUnit::Instance().PobierzMiniature(sciezka);
        RysujMiniature(nullptr, &obraz, StripCell(i, panel), 10, false, sciezka, miniatura, 0xFFFFFF, true, nullptr,
                       nullptr, nullptr, false, false, false, 2);
    }
    PaintBoxMiniatury->obraz = obraz;
    // The scroll area does not resize its widget, so the widget takes the image's full size and
    // the area scrolls over it.
    PaintBoxMiniatury->setFixedSize(rozmiar);
    PaintBoxMiniatury->update();
}

void TFormPwiekszenie::KliknietoPasek(int indeks)
{
    // Also catches a click that hit no cell, and a strip used without an open database.
    if (indeks < 0 || indeks >= m_pasek.size() || !gBaza)
        return;
    const TZdjecie* z = gBaza->FindZdjecie(m_pasek[indeks]);
    if (!z)
        return;
    // Changed before the repaint and before PokazZdjecie: the highlight and the lookup of date and
    // category both go by m_id.
    m_id = z->ID;
    PaintBoxMiniatury->update();
    // The selection is in the previous picture's pixels and means nothing in the next one.
    m_wybor = false;
    PokazZdjecie(z->GetFilePath(false), z->Nazwa, z->Opis);
}

void TFormPwiekszenie::PrzygotujMenu()
{
    // Either a part can be chosen, or the chosen one can be cancelled or copied. Turning is greyed
    // for group pictures, matching the check in Obroc.
    m_wybierz->setEnabled(!m_wybor);
    m_anuluj->setEnabled(m_wybor);
    m_kopiuj->setEnabled(m_wybor);
    for (QAction* a : m_obroty)
        a->setEnabled(!m_grupowe);
}

void TFormPwiekszenie::WybierzCzesc()
{
    // The previously cut part goes as soon as a new choice begins; cancelling the choice does not
    // bring it back.
    QFile::remove(PlikSchowka());
    m_wybor = true;
    m_uchwyt = -1;
    m_czesc = FirstSelection(PaintBoxZdjecie->WidocznaCzesc());
    Widok().Zoom(true, -3, -3);
    PaintBoxZdjecie->update();
}

void TFormPwiekszenie::AnulujWybor()
{
    m_wybor = false;
    Widok().Zoom(true, -3, -3);
    PaintBoxZdjecie->update();
}

void TFormPwiekszenie::KopiujCzesc()
{
    if (!m_wybor)
        return;
    // The part is cut from the file, not from the zoomed bitmap, so the zoom does not affect the
    // result. When copying fails the selection stays and the user can try again.
    if (CopyPartToClipboard(m_sciezka, m_czesc))
        m_wybor = false;
    PaintBoxZdjecie->update();
}

void TFormPwiekszenie::Obroc(int kod)
{
    // Checked here as well as in the menu, since the method is public and can be called without
    // it.
    if (m_grupowe || WersjaPrzegladarki())
        return;
    // After a turn the old coordinates would mark a different part of the picture.
    m_wybor = false;
    PaintBoxZdjecie->update();
    // The file is not held open while it is rewritten.
    Widok().FreeImage();
    // The strip is rebuilt only after a successful turn, as its thumbnails are otherwise
    // unchanged. The picture is loaded again in both cases, because FreeImage has already released
    // it.
    if (TurnViewerFile(m_sciezka, kod) && PasekWidoczny())
        ZbudujPasek();
    PokazZdjecie(m_sciezka, m_tytul, m_opis);
}

// Puts the given file in place of the shown one: the path, title and description stay, and the
// content under that path changes.
void TFormPwiekszenie::ZastapPlikiem(const QString& plik)
{
    if (WersjaPrzegladarki() || m_sciezka.isEmpty())
        return;
    Widok().FreeImage();
    if (ReplaceViewerFile(m_sciezka, plik) && PasekWidoczny())
        ZbudujPasek();
    PokazZdjecie(m_sciezka, m_tytul, m_opis);
}

void TFormPwiekszenie::dragEnterEvent(QDragEnterEvent* event)
{
    // Accepts anything with addresses; whether one of them is a local file is decided at the drop.
    if (!WersjaPrzegladarki() && event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TFormPwiekszenie::dropEvent(QDropEvent* event)
{
    // The first local file is used and the rest are ignored: dropping a web address, a.jpg and
    // b.jpg takes a.jpg.
    for (const QUrl& u : event->mimeData()->urls()) {
        if (u.isLocalFile()) {
            event->acceptProposedAction();
            ZastapPlikiem(u.toLocalFile());
            return;
        }
    }
}

bool TFormPwiekszenie::Pokaz(QWidget* parent, int id, bool pojedyncze, const QString& sciezka, const QString& tytul,
                             const QString& opis, int wlasciciel, int rodzaj, const IdList* pasek,
                             const QList<ZnacznikOsoby>& znaczniki, bool grupowe)
{
    if (sciezka.isEmpty())
        return false;
    // Opened from a modal window (the item editor, the attachments window),
    // the viewer belongs to that window: one of another owner would be
    // shown but take no click or key until the modal window closed.
    if (QWidget* modalne = QApplication::activeModalWidget())
        parent = modalne;
    auto* okno = new TFormPwiekszenie(parent);
    // There are two marker slots, so a third marker in the list is not shown. The copies are
    // switched on here, whatever the caller left in pokaz.
    for (int i = 0; i < std::min<int>(2, static_cast<int>(znaczniki.size())); ++i) {
        okno->Znaczniki[i] = znaczniki[i];
        okno->Znaczniki[i].pokaz = true;
    }
    okno->SetObiekt(wlasciciel, rodzaj, pasek);
    if (okno->OpenZdjecie(id, pojedyncze, sciezka, tytul, opis, !znaczniki.isEmpty(), grupowe)) {
        okno->show();
        okno->PaintBoxZdjecie->setFocus();
        return true;
    }
    // The window was never shown and so will not be closed; WA_DeleteOnClose would not free it.
    delete okno;
    return OtworzWSystemie(sciezka);
}
