/*
 * Shows an owner's attachments on tabs and lets the user add, scan, edit, reorder and detach them.
 * The window holds little state of its own: handlers call m_logika and then Odswiez, which
 * rebuilds tabs, table, buttons and preview from it. m_odswiezanie is raised during the rebuild so
 * that the widgets' own signals are not taken for user actions. Otworz loads the owner, runs the
 * window modally and returns what m_logika holds afterwards. A scan arrives separately, through a
 * callback from the scanner window, while this one is open.
 */
#include "media/ui/TFormZdjecia.h"

#include "chart/RysujMiniature.h"
#include "foundation/FontSetup.h"
#include "foundation/GenTeksty.h"
#include "foundation/ProgramState.h"
#include "media/ui/TFormMultimediaEdycja.h"
#include "media/ui/TFormPwiekszenie.h"
#include "media/ui/TFormSkanuj.h"
#include "model/KVBaza.h"
#include "model/ZG_Zdjecie.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>

using A = orma::media::MultimediaAttachments;

namespace {

// The first window made, for instance(); not owned, and null when that window is gone.
TFormZdjecia* gOkno = nullptr;

// Links to things that are not local files are skipped, so a drag of a web address alone gives an
// empty list, which the drag handlers take as not meant for this window.
QStringList localFiles(const QMimeData* mime)
{
    QStringList pliki;
    for (const QUrl& u : mime->urls())
        if (u.isLocalFile())
            pliki << u.toLocalFile();
    return pliki;
}

} // namespace

// The preview: the selected item's thumbnail, or the group photo itself with
// the owner's markers on it.
class PodgladZalacznika : public QWidget
{
public:
    // Keeps only a reference to the window, which does the drawing and handles the click. The
    // window must outlive it, as it does for a child widget.
    PodgladZalacznika(TFormZdjecia& okno, QWidget* parent)
        : QWidget(parent),
          m_okno(okno)
    {
        setMinimumSize(220, 220);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        m_okno.RysujPodglad(p, rect());
    }
    // The button is not looked at, so a right click opens the picture too.
    void mouseReleaseEvent(QMouseEvent*) override { m_okno.BitBtnPokazClick(); }

private:
    TFormZdjecia& m_okno;
};

TFormZdjecia* TFormZdjecia::instance()
{
    return gOkno;
}

TFormZdjecia::TFormZdjecia(QWidget* parent, AttachmentsWindowServices uslugi)
    : ProgramDialog(parent),
      m_uslugi(std::move(uslugi))
{
    // Later windows do not take over the pointer while the first one lives.
    if (!gOkno)
        gOkno = this;
    setWindowTitle(tr("Multimedia"));
    setAcceptDrops(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* v = new QVBoxLayout(this);
    PanelTytul1 = new QLabel(this);
    PanelTytul1->setObjectName(QStringLiteral("PanelTytul1"));
    PanelTytul2 = new QLabel(this);
    PanelTytul2->setObjectName(QStringLiteral("PanelTytul2"));
    for (QLabel* l : {PanelTytul1, PanelTytul2}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setFrameShape(QFrame::StyledPanel);
        l->setMargin(4);
        v->addWidget(l);
    }
    PageControl1 = new QTabBar(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The tabs are made without captions, which Odswiez supplies along with their visibility. They
    // are added before currentChanged is connected, so making them does not call
    // TabControl1Change.
    for (int i = 0; i < A::LiczbaZakladek; ++i)
        PageControl1->addTab(QString());
    v->addWidget(PageControl1);

    auto* srodek = new QHBoxLayout;
    Model = new QStandardItemModel(0, A::LiczbaKolumn, this);
    // The headings, the widths below and the texts of each row share one column order, the one
    // behind the A::Kol constants. A column added or moved has to change in all of them.
    const QString naglowki[A::LiczbaKolumn] = {TZdjecie::GetFieldName(-1), TZdjecie::GetFieldName(1),
                                               TZdjecie::GetFieldName(20), TZdjecie::GetFieldName(2),
                                               TZdjecie::GetFieldName(5),  GetTekst(221),
                                               TZdjecie::GetFieldName(4)};
    for (int c = 0; c < A::LiczbaKolumn; ++c)
        Model->setHorizontalHeaderItem(c, new QStandardItem(naglowki[c]));
    ListViewZdjecia = new QTableView(this);
    ListViewZdjecia->setObjectName(QStringLiteral("ListViewZdjecia"));
    ListViewZdjecia->setModel(Model);
    ListViewZdjecia->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewZdjecia->setSelectionMode(QAbstractItemView::SingleSelection);
    ListViewZdjecia->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewZdjecia->verticalHeader()->hide();
    ListViewZdjecia->setShowGrid(false);
    ListViewZdjecia->setAcceptDrops(true);
    ListViewZdjecia->viewport()->setAcceptDrops(true);
    // Both the viewport and the table are watched, because a scroll area gets its drag and drop
    // events on the viewport while key presses go to the table itself.
    ListViewZdjecia->viewport()->installEventFilter(this);
    ListViewZdjecia->installEventFilter(this);
    const int szerokosci[A::LiczbaKolumn] = {40, 180, 80, 100, 70, 70, 300};
    for (int c = 0; c < A::LiczbaKolumn; ++c)
        ListViewZdjecia->setColumnWidth(c, szerokosci[c]);
    ListViewZdjecia->horizontalHeader()->setFrameShape(QFrame::Panel);
    ListViewZdjecia->horizontalHeader()->setFrameShadow(QFrame::Raised);
    srodek->addWidget(ListViewZdjecia, 1);

    PanelPodgladZdjecia = new QGroupBox(tr("  Podgląd zdjęcia  "), this);
    PanelPodgladZdjecia->setObjectName(QStringLiteral("PanelPodgladZdjecia"));
    auto* podglad = new QVBoxLayout(PanelPodgladZdjecia);
    PaintBoxZdjecie = new PodgladZalacznika(*this, PanelPodgladZdjecia);
    PaintBoxZdjecie->setObjectName(QStringLiteral("PaintBoxZdjecie"));
    podglad->addWidget(PaintBoxZdjecie);
    srodek->addWidget(PanelPodgladZdjecia);
    v->addLayout(srodek, 1);

    auto* przyciski = new QHBoxLayout;
    // Takes the member pointer by reference, so one call makes the button, stores it, names it and
    // puts it next in the row. The order of the calls is the order on screen.
    const auto przycisk = [&](QPushButton*& b, const char* nazwa, const QString& podpis) {
        b = new QPushButton(podpis, this);
        b->setObjectName(QLatin1String(nazwa));
        przyciski->addWidget(b);
    };
    // The same for tool buttons. Qt::NoArrow stands for the sorting button, which has no arrow and
    // gets a text instead.
    const auto narzedzie = [&](QToolButton*& b, const char* nazwa, Qt::ArrowType strzalka, const QString& podpowiedz) {
        b = new QToolButton(this);
        b->setObjectName(QLatin1String(nazwa));
        if (strzalka != Qt::NoArrow)
            b->setArrowType(strzalka);
        else
            b->setText(QStringLiteral("1→9"));
        b->setToolTip(podpowiedz);
        przyciski->addWidget(b);
    };
    narzedzie(SpeedButtonGora, "SpeedButtonGora", Qt::UpArrow, tr("Przesuń w górę"));
    narzedzie(SpeedButtonDol, "SpeedButtonDol", Qt::DownArrow, tr("Przesuń w dół"));
    narzedzie(SpeedButtonSort, "SpeedButtonSort", Qt::NoArrow, tr("Uporządkuj listę według daty"));
    przyciski->addSpacing(12);
    przycisk(BitBtnDodaj, "BitBtnDodaj", tr("Dodaj"));
    przycisk(BitBtnWstawZeSchowka, "BitBtnWstawZeSchowka", tr("Dodaj ze schowka"));
    przycisk(BitBtnSkanuj, "BitBtnSkanuj", tr("Skanuj"));
    przycisk(BitBtnEdytuj, "BitBtnEdytuj", tr("Edytuj"));
    przycisk(BitBtnUsun, "BitBtnUsun", tr("Usuń"));
    przycisk(BitBtnPokaz, "BitBtnPokaz", tr("Powiększ / Pokaż"));
    przyciski->addStretch();
    przycisk(BitBtn11, "BitBtn11", tr("Zamknij"));
    // Enter closes the window unless the focused widget uses the key itself.
    BitBtn11->setDefault(true);
    v->addLayout(przyciski);

    // Odswiez sets the current tab too. Without the test that would switch tabs in m_logika again
    // and start a second rebuild inside the first.
    connect(PageControl1, &QTabBar::currentChanged, this, [this](int i) {
        if (!m_odswiezanie)
            TabControl1Change(i);
    });
    // The selection model exists only after setModel, so this must follow it, and giving the table
    // another model would lose the connection. During a rebuild the removed rows also change the
    // current row; without the test, m_logika would be told that nothing is selected.
    connect(ListViewZdjecia->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) {
                if (m_odswiezanie)
                    return;
                m_logika.Wybierz(i.isValid() ? i.row() : -1);
                Odswiez();
            });
    connect(ListViewZdjecia, &QTableView::doubleClicked, this, [this] { BitBtnEdytujClick(); });
    // m_logika sorts, not the table. The table's row numbers are used as indexes into
    // m_logika.Wiersze(), so sorting in the view alone would make them point at other items.
    connect(ListViewZdjecia->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        m_logika.SortujKolumne(c);
        Odswiez();
    });
    connect(BitBtnDodaj, &QPushButton::clicked, this, &TFormZdjecia::WstawMultimedia);
    connect(BitBtnWstawZeSchowka, &QPushButton::clicked, this, &TFormZdjecia::BitBtnWstawZeSchowkaClick);
    connect(BitBtnSkanuj, &QPushButton::clicked, this, &TFormZdjecia::BitBtnSkanujClick);
    connect(BitBtnEdytuj, &QPushButton::clicked, this, &TFormZdjecia::BitBtnEdytujClick);
    connect(BitBtnUsun, &QPushButton::clicked, this, &TFormZdjecia::OdlaczZdjecie);
    connect(BitBtnPokaz, &QPushButton::clicked, this, &TFormZdjecia::BitBtnPokazClick);
    connect(SpeedButtonGora, &QToolButton::clicked, this, &TFormZdjecia::SpeedButtonGoraClick);
    connect(SpeedButtonDol, &QToolButton::clicked, this, &TFormZdjecia::SpeedButtonDolClick);
    connect(SpeedButtonSort, &QToolButton::clicked, this, &TFormZdjecia::SpeedButtonSortClick);
    connect(BitBtn11, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    resize(980, 560);
}

TFormZdjecia::~TFormZdjecia()
{
    if (gOkno == this)
        gOkno = nullptr;
}

// Everything about the owner is handed over before FillLista builds the list, and Odswiez must
// then run so that the window does not appear with the previous owner's rows. exec() blocks until
// the window closes. Its result is ignored, because done gives Accepted in each case; zmieniono
// tells the caller whether anything changed.
TFormZdjecia::Wynik TFormZdjecia::Otworz(const Otwarcie& o)
{
    m_logika.SetTytuly(o.tytul1, o.tytul2);
    m_logika.IdMultimediow = o.ids;
    m_logika.IdOsoby1 = o.idOsoby1;
    m_logika.IdOsoby2 = o.idOsoby2;
    m_logika.ListaKartyGrobu = o.kartaGrobu;
    m_logika.SetObiekt(o.idObiektu, o.rodzaj);
    // Group photos are asked for only when the owner is an Osoba or a Zwiazek; other kinds pass
    // false.
    const bool grupowe = o.rodzaj == orma::media::Wlasciciel::Osoba || o.rodzaj == orma::media::Wlasciciel::Zwiazek;
    m_logika.FillLista(A::ZakladkaZdjecia, o.idDomyslne, -1, true, true, grupowe);
    Odswiez();
    exec();
    // The list came from the caller for this one opening and is dropped before the results are
    // collected.
    m_logika.ListaKartyGrobu.clear();
    Wynik w;
    w.zmieniono = m_logika.Zmodyfikowano;
    w.ids = m_logika.GetMultimediaIds();
    w.idDomyslne = m_logika.IdDomyslne;
    w.zmiany = m_logika.WezZmiany();
    return w;
}

// Rebuilds the whole window from m_logika, so it has to follow each call that changes it. The
// guard goes up first and comes down last, and there is no early return between them; one added
// there would leave the tab and row signals ignored from then on.
void TFormZdjecia::Odswiez()
{
    m_odswiezanie = true;
    const A::Stan& s = m_logika.StanKontrolek();
    const bool przegladarka = WersjaPrzegladarki();
    PanelTytul1->setText(m_logika.Tytul1);
    PanelTytul2->setText(m_logika.Tytul2);
    PanelTytul2->setVisible(!m_logika.Tytul2.isEmpty());
    for (int i = 0; i < A::LiczbaZakladek; ++i) {
        PageControl1->setTabText(i, s.podpisZakladki[i]);
        PageControl1->setTabVisible(i, s.zakladkaWidoczna[i]);
    }
    // Set after the visibility, because hiding the current tab makes the tab bar move to another
    // one by itself.
    PageControl1->setCurrentIndex(m_logika.AktywnaZakladka());
    PanelPodgladZdjecia->setVisible(s.podglad);

    const QList<A::Wiersz>& wiersze = m_logika.Wiersze();
    // removeRows keeps the heading items. clear() would delete them, and the loop over the
    // headings further down would then use null pointers.
    Model->removeRows(0, Model->rowCount());
    const QFont zwykla = ListViewZdjecia->font();
    const QFont pogrubiona = ListRowBold(zwykla);
    for (const A::Wiersz& w : wiersze) {
        QList<QStandardItem*> r;
        for (int c = 0; c < A::LiczbaKolumn; ++c) {
            auto* item = new QStandardItem(w.tekst[c]);
            // The id is stored in each cell, so it can be read from whichever column is at hand.
            item->setData(w.id, Qt::UserRole);
            if (c == A::KolData)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            else if (c == A::KolPrywatne || c == A::KolDomyslny)
                item->setTextAlignment(Qt::AlignCenter);
            // On the group photos tab the bold mark is not used, even when the row has it set.
            if (w.pogrubiony && m_logika.AktywnaZakladka() != A::ZakladkaZdjeciaGrupowe)
                item->setFont(pogrubiona);
            if (w.brakPliku)
                item->setForeground(Qt::red);
            r << item;
        }
        r[0]->setIcon(style()->standardIcon(w.prywatne ? QStyle::SP_DialogCancelButton : QStyle::SP_DialogApplyButton));
        Model->appendRow(r);
    }
    // The default column shows on the photos and grave-card tabs only.
    if (!s.kolumnaDomyslny) {
        // A hidden column reports a width of 0, so the width is remembered only while it is still
        // showing. A column at 95 is stored as 95 when a tab without it opens and gets 95 back on
        // return; without the test, a second refresh on that tab would store 0.
        if (ListViewZdjecia->columnWidth(A::KolDomyslny) > 0)
            m_szerokoscDomyslny = ListViewZdjecia->columnWidth(A::KolDomyslny);
        ListViewZdjecia->setColumnHidden(A::KolDomyslny, true);
    } else {
        ListViewZdjecia->setColumnHidden(A::KolDomyslny, false);
        ListViewZdjecia->setColumnWidth(A::KolDomyslny, m_szerokoscDomyslny);
    }
    for (int c = 0; c < A::LiczbaKolumn; ++c)
        Model->horizontalHeaderItem(c)->setIcon(QIcon());
    // The arrow is only a mark: sorting is not enabled on the table, so setting it moves no rows.
    // A negative column number means no arrow.
    if (s.strzalkaSortowania >= 0)
        ListViewZdjecia->horizontalHeader()->setSortIndicator(s.strzalkaSortowania, Qt::AscendingOrder);
    ListViewZdjecia->horizontalHeader()->setSortIndicatorShown(s.strzalkaSortowania >= 0);
    // Removing the rows also dropped the selection, so it is put back from m_logika and scrolled
    // into view. A negative row leaves nothing selected.
    const int wybrany = m_logika.WybranyWiersz();
    if (wybrany >= 0) {
        ListViewZdjecia->selectRow(wybrany);
        ListViewZdjecia->setCurrentIndex(Model->index(wybrany, 0));
        ListViewZdjecia->scrollTo(Model->index(wybrany, 0));
    }

    // When WersjaPrzegladarki() is true the editing buttons disappear, leaving the show and close
    // buttons.
    for (QWidget* b : {static_cast<QWidget*>(SpeedButtonDol), static_cast<QWidget*>(SpeedButtonGora),
                       static_cast<QWidget*>(SpeedButtonSort), static_cast<QWidget*>(BitBtnSkanuj),
                       static_cast<QWidget*>(BitBtnWstawZeSchowka), static_cast<QWidget*>(BitBtnDodaj),
                       static_cast<QWidget*>(BitBtnEdytuj), static_cast<QWidget*>(BitBtnUsun)})
        b->setVisible(!przegladarka);
    // Comes after the loop, which has just shown this button too; here the tab's own condition is
    // added.
    BitBtnWstawZeSchowka->setVisible(!przegladarka && s.zeSchowkaWidoczny);
    BitBtnDodaj->setEnabled(s.dodaj);
    BitBtnSkanuj->setEnabled(s.skanuj);
    BitBtnWstawZeSchowka->setEnabled(s.zeSchowka);
    BitBtnUsun->setEnabled(s.usun);
    BitBtnEdytuj->setEnabled(s.edytuj);
    BitBtnPokaz->setEnabled(s.pokaz);
    SpeedButtonGora->setEnabled(s.wGore);
    SpeedButtonDol->setEnabled(s.wDol);
    SpeedButtonSort->setEnabled(s.sortujWgDaty);
    PaintBoxZdjecie->update();
    m_odswiezanie = false;
}

// Paints white first, so an empty selection leaves a blank box. The thumbnail follows, and on the
// group photos tab the selected photo's markers in red.
void TFormZdjecia::RysujPodglad(QPainter& p, const QRect& obszar)
{
    p.fillRect(obszar, Qt::white);
    const int id = m_logika.WybraneId();
    if (id == -1)
        return;
    const bool grupowe = m_logika.AktywnaZakladka() == A::ZakladkaZdjeciaGrupowe;
    // Relies on the selected id and the selected row going together: with an id other than -1 the
    // row must be a valid index.
    const A::Wiersz& w = m_logika.Wiersze()[m_logika.WybranyWiersz()];
    // The thumbnail is drawn into an image of its own, whose corner is (0, 0). skala and
    // przesuniecie therefore count from that corner and not from obszar.
    QImage obraz(obszar.size(), QImage::Format_RGB32);
    obraz.fill(Qt::white);
    double skala = 1;
    QPoint przesuniecie;
    RysujMiniature(nullptr, &obraz, obraz.rect(), 0, false, w.sciezka, m_logika.PlikPodgladu(), 0xFFFFFF, true, nullptr,
                   &skala, &przesuniecie, false, false, false, 2);
    p.drawImage(obszar.topLeft(), obraz);
    if (!grupowe)
        return;
    p.setPen(QPen(Qt::red, 2));
    p.setBrush(Qt::NoBrush);
    // Markers are kept in the picture's own pixels and are scaled and shifted here. With skala 0.5
    // and przesuniecie (10, 20), a marker at (100, 60) sized 40 by 20 runs from (60, 50) to (80,
    // 60). The corner of obszar is not added, so it is expected to be (0, 0), as the preview's
    // rect() is.
    for (const A::Znacznik& z : m_logika.ZnacznikiWybranego()) {
        const QRect& r = z.prostokat;
        const int x0 = przesuniecie.x(), y0 = przesuniecie.y();
        p.drawRect(QRect(QPoint(static_cast<int>(x0 + r.x() * skala), static_cast<int>(y0 + r.y() * skala)),
                         QPoint(static_cast<int>(x0 + (r.x() + r.width()) * skala),
                                static_cast<int>(y0 + (r.y() + r.height()) * skala))));
    }
}

// Reached when the user changes tabs; a change made by Odswiez is stopped in the connected
// handler.
void TFormZdjecia::TabControl1Change(int zakladka)
{
    m_logika.ZmienZakladke(zakladka);
    Odswiez();
}

// Each tab that takes files offers its own filters. Other tabs return an empty list, which the
// caller treats like a cancelled dialog.
QStringList TFormZdjecia::domyslneWybierzPliki(int zakladka)
{
    switch (zakladka) {
    case A::ZakladkaZdjecia:
        return QFileDialog::getOpenFileNames(this, QString(), QString(),
                                             tr("Wszystkie pliki (*.jpg *.jpeg *.jfif *.bmp *.png *.tiff);;"
                                                "JPEG/JFIF (*.jpg *.jpeg *.jfif);;BMP (*.bmp);;PNG (*.png);;"
                                                "TIFF (*.tiff)"));
    case A::ZakladkaAudioWideo:
        return QFileDialog::getOpenFileNames(
            this, GetTekst(215), QString(),
            GetTekst(215) + QStringLiteral(" (*.mp3 *.waw *.mid *.mp4 *.mpg *.mpeg *.mov *.avi);;") + GetTekst(213) +
                QStringLiteral(" (*)"));
    case A::ZakladkaDokumenty:
        return QFileDialog::getOpenFileNames(this, GetTekst(213), QString(), GetTekst(213) + QStringLiteral(" (*)"));
    default:
        return {};
    }
}

// Adds to the current tab, then opens the editor on the new item. The group photos and grave card
// tabs take nothing here. The web pages tab needs no file, so it skips the dialog and passes an
// empty list on to Dodaj.
void TFormZdjecia::WstawMultimedia()
{
    const int zakladka = m_logika.AktywnaZakladka();
    if (zakladka == A::ZakladkaZdjeciaGrupowe || zakladka == A::ZakladkaKartaGrobu || WersjaPrzegladarki())
        return;
    QStringList pliki;
    if (zakladka != A::ZakladkaStronyWWW) {
        pliki = m_uslugi.wybierzPliki ? m_uslugi.wybierzPliki(this, zakladka) : domyslneWybierzPliki(zakladka);
        if (pliki.isEmpty())
            return;
    }
    const int id = m_logika.Dodaj(pliki);
    // The refresh comes before the editor, so the new row is already in the table behind it. An id
    // of -1 means there is no item to edit.
    Odswiez();
    if (id != -1)
        OtworzEdytor(id);
}

// Works as WstawMultimedia does after the file choice, with the clipboard as the source.
void TFormZdjecia::BitBtnWstawZeSchowkaClick()
{
    if (WersjaPrzegladarki())
        return;
    const int id = m_logika.DodajZeSchowka();
    Odswiez();
    if (id != -1)
        OtworzEdytor(id);
}

void TFormZdjecia::BitBtnSkanujClick()
{
    if (WersjaPrzegladarki())
        return;
    // The scanner window is shown without waiting, so the picture arrives later, in
    // SkanerCallback. The callback captures this window and returns nothing, so the number
    // SkanerCallback gives back is dropped here.
    TFormSkanuj::Otworz(
        this, [this](int numer) { SkanerCallback(numer); }, 1);
}

// A numer of -1 brings no picture: the scanner is hidden and shown again and stays open. Otherwise
// the scanner is closed and its picture handed to m_logika. The result is -1 when nothing was
// taken.
int TFormZdjecia::SkanerCallback(int numer)
{
    TFormSkanuj* skaner = TFormSkanuj::instance();
    if (numer == -1 || !skaner) {
        if (skaner) {
            skaner->hide();
            skaner->show();
        }
        return -1;
    }
    // The session is read after the close, so closing the scanner must not reset it.
    skaner->close();
    // If this window has been closed meanwhile, there is no open list to add to and the scan is
    // not taken.
    if (!isVisible())
        return -1;
    const int wynik = m_logika.PoSkanowaniu(skaner->Sesja().PlikSkanu, skaner->Sesja().NazwaDokumentu);
    Odswiez();
    return wynik;
}

// Does nothing if the editor has not been made or the id is not found in gBaza. The default mark
// is passed in and comes back through UstawDomyslne(), which counts only when the editor was
// accepted.
void TFormZdjecia::OtworzEdytor(int id)
{
    TFormMultimediaEdycja* edytor = TFormMultimediaEdycja::instance();
    TZdjecie* z = gBaza ? gBaza->FindZdjecie(id) : nullptr;
    if (!edytor || !z)
        return;
    edytor->ShowZdjecie(z, id == m_logika.IdDomyslne, m_logika.PozwolDomyslne, -1, false, true);
    edytor->setCaller(this);
    if (edytor->exec() == QDialog::Accepted)
        m_logika.PoEdycji(id, edytor->UstawDomyslne());
    Odswiez();
    // Holding Ctrl while the editor closes also closes this window, whether the editor was
    // accepted or cancelled.
    if (QApplication::keyboardModifiers().testFlag(Qt::ControlModifier))
        done(QDialog::Accepted);
}

// What editing means depends on the tab: grave cards are only shown, group photos go to the editor
// supplied in m_uslugi, and the rest open in the item editor. A double click on a row comes here
// too.
void TFormZdjecia::BitBtnEdytujClick()
{
    const int zakladka = m_logika.AktywnaZakladka();
    const int id = m_logika.WybraneId();
    if (id == -1)
        return;
    if (zakladka == A::ZakladkaKartaGrobu) {
        BitBtnPokazClick();
        return;
    }
    if (zakladka == A::ZakladkaZdjeciaGrupowe) {
        ZG_Zdjecie* zg = gBaza ? gBaza->FindZdjecieGrupowe(id) : nullptr;
        if (!zg)
            return;
        // Showing and editing call each other, but cannot go round in circles: this falls back to
        // showing only without a group photo editor, and BitBtnPokazClick comes here only when
        // there is one.
        if (!m_uslugi.edytorZdjeciaGrupowego) {
            BitBtnPokazClick();
            return;
        }
        // An editor that is already open is not started a second time; the user gets a message
        // instead. Where this check is not supplied, the editor is taken to be free.
        if (m_uslugi.edytorZdjeciaGrupowegoOtwarty && m_uslugi.edytorZdjeciaGrupowegoOtwarty()) {
            orma::showMessage(tr("Formularz zdjęcia grupowego jest otwarty."));
            return;
        }
        // The editor works on a copy, and zg is written to after it returns, so the photo must
        // stay in gBaza for as long as the editor is open.
        ZG_Zdjecie kopia = *zg;
        m_uslugi.edytorZdjeciaGrupowego(this, kopia, m_logika.ZnacznikWlasciciela(*zg));
        // The photo is copied back whatever the editor returned.
        *zg = kopia;
        // The rows were made from the photo before the edit, so the list is filled again and not
        // just redrawn.
        m_logika.FillLista(zakladka, m_logika.IdDomyslne, id, false, m_logika.PozwolDomyslne, false);
        Odswiez();
        return;
    }
    OtworzEdytor(id);
}

// Called by the button and by the Delete key; m_logika works out which item is meant from its own
// selection.
void TFormZdjecia::OdlaczZdjecie()
{
    if (WersjaPrzegladarki())
        return;
    m_logika.Usun();
    Odswiez();
}

// When WersjaPrzegladarki() is true, a group photo opens in the group photo editor if one is
// supplied. Otherwise m_logika fills co with what to show, and false means there is nothing for
// the enlarged view.
void TFormZdjecia::BitBtnPokazClick()
{
    if (m_logika.AktywnaZakladka() == A::ZakladkaZdjeciaGrupowe && WersjaPrzegladarki() &&
        m_uslugi.edytorZdjeciaGrupowego) {
        BitBtnEdytujClick();
        return;
    }
    A::DoPokazania co;
    if (!m_logika.Pokaz(co))
        return;
    QList<TFormPwiekszenie::ZnacznikOsoby> znaczniki;
    for (const A::Znacznik& z : co.znaczniki)
        znaczniki.append({z.prostokat, z.etykieta, true});
    // co.pasek is passed only for ordinary pictures; a group photo gets a null pointer in its
    // place.
    TFormPwiekszenie::Pokaz(this, co.id, co.pojedyncze, co.sciezka, co.tytul, co.opis, co.wlasciciel, co.rodzaj,
                            co.grupowe ? nullptr : &co.pasek, znaczniki, co.grupowe);
}

// Przesun takes true for up and false for down and works on the item selected in m_logika; the
// refresh then puts the selection on its row.
void TFormZdjecia::SpeedButtonGoraClick()
{
    m_logika.Przesun(true);
    Odswiez();
}

void TFormZdjecia::SpeedButtonDolClick()
{
    m_logika.Przesun(false);
    Odswiez();
}

// Reorders the list itself in m_logika, so the new order is also what the up and down buttons
// start from.
void TFormZdjecia::SpeedButtonSortClick()
{
    m_logika.SortujWgDaty();
    Odswiez();
}

// Adds one file without opening the editor, unlike WstawMultimedia, so a drop of many files is not
// interrupted by dialogs.
void TFormZdjecia::DodajUpuszczonyPlik(const QString& plik)
{
    if (WersjaPrzegladarki())
        return;
    m_logika.DodajUpuszczonyPlik(plik);
    Odswiez();
}

// A drag must be accepted here, or Qt sends this widget neither the moves nor the drop.
void TFormZdjecia::dragEnterEvent(QDragEnterEvent* event)
{
    if (!WersjaPrzegladarki() && !localFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

// Qt asks again as the pointer moves, so the test is the same as on entering.
void TFormZdjecia::dragMoveEvent(QDragMoveEvent* event)
{
    if (!WersjaPrzegladarki() && !localFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

// Files are added one by one in the order given, with a refresh after each: three files mean three
// additions and three rebuilds.
void TFormZdjecia::dropEvent(QDropEvent* event)
{
    const QStringList pliki = localFiles(event->mimeData());
    if (WersjaPrzegladarki() || pliki.isEmpty())
        return;
    event->acceptProposedAction();
    for (const QString& p : pliki)
        DodajUpuszczonyPlik(p);
}

// Passes drags over the table's viewport to the window's own handlers, so a drop on the list acts
// like one beside it. Returning true keeps the table from handling the event as well.
bool TFormZdjecia::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ListViewZdjecia->viewport()) {
        switch (event->type()) {
        case QEvent::DragEnter:
            dragEnterEvent(static_cast<QDragEnterEvent*>(event));
            return true;
        case QEvent::DragMove:
            dragMoveEvent(static_cast<QDragMoveEvent*>(event));
            return true;
        case QEvent::Drop:
            dropEvent(static_cast<QDropEvent*>(event));
            return true;
        default:
            break;
        }
    }
    if (watched == ListViewZdjecia && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        // Delete works only without modifier keys and only while the table has the focus. It is
        // used up even when WersjaPrzegladarki() is true, though nothing is detached then.
        if (k->key() == Qt::Key_Delete && k->modifiers() == Qt::NoModifier) {
            if (!WersjaPrzegladarki())
                OdlaczZdjecie();
            return true;
        }
    }
    return ProgramDialog::eventFilter(watched, event);
}

// Adds nothing to the base class; Delete is dealt with in eventFilter.
void TFormZdjecia::keyPressEvent(QKeyEvent* event)
{
    ProgramDialog::keyPressEvent(event);
}

// The given result is dropped, so exec() cannot tell a cancel from a close, and changes made in
// the window are not taken back. Hiding the scanner matters because its callback points at this
// window.
void TFormZdjecia::done(int result)
{
    // A shown scanner goes with the window it scans for.
    if (!WersjaPrzegladarki())
        if (TFormSkanuj* skaner = TFormSkanuj::instance(); skaner && skaner->isVisible())
            skaner->hide();
    // "Zamknij", Escape and the close box all close with OK.
    ProgramDialog::done(QDialog::Accepted);
    (void)result;
}
