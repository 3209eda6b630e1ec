/*
 * Shows a picker window with three pages, for persons, unions and places, over one shared
 * PersonPicker that holds the rows, filters and sort order. A caller runs SetupMode, may set
 * filters or add choices, then calls exec(); activation starts a short timer that fills the list
 * through ZnajdzDane. That method copies the controls into the picker's filters, refills the rows
 * and resets the model, so whoever changes the picker's filters directly must update the controls
 * too. Choosing passes the selected row numbers back to the picker and accepts the window.
 * Selection changes redraw the person preview after a short delay.
 */
#include "editors/ui/TFormListaOsob.h"

#include "editors/ui/EditorsServices.h"

#include "chart/RysujMiniature.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "foundation/MiniaturyUnit.h"
#include "foundation/UstawieniaGlobalne.h"
#include "foundation/ui/ListViews.h"
#include "model/KVBaza.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>

#include <exception>

namespace {

// A notice that comes and goes keeps its room: the status panel beside it
// stays as it is.
void zachowajMiejsce(QWidget* w)
{
    QSizePolicy p = w->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    // sizePolicy() returned a copy, so the change takes effect only when it is set back.
    w->setSizePolicy(p);
}

// Rows alternate between two pale yellows by their index.
const QColor kWierszNieparzysty(255, 255, 225);
const QColor kWierszParzysty(255, 255, 253);

QLabel* etykietaPola(const QString& t, QWidget* buddy, QWidget* parent)
{
    auto* l = new QLabel(t, parent);
    l->setBuddy(buddy);
    return l;
}

// The model has to be set before column 0 is hidden, because a header without a model has no
// sections to hide. The same holds for the column widths the page builders set after this call.
QTableView* nowaLista(QWidget* parent, QAbstractItemModel* model)
{
    auto* v = new QTableView(parent);
    v->setModel(model);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->verticalHeader()->hide();
    // The row height is the font height plus 4 pixels; with word wrap off, each row stays a single
    // line.
    v->verticalHeader()->setDefaultSectionSize(v->fontMetrics().height() + 4);
    v->setColumnHidden(0, true);
    v->setWordWrap(false);
    v->horizontalHeader()->setHighlightSections(false);
    v->horizontalHeader()->setSectionsClickable(true);
    SetListViewHeaderFrame(v);
    return v;
}

// The row numbers come in the selection model's order, which need not be top to bottom.
QList<int> zaznaczoneWiersze(const QTableView* v)
{
    QList<int> r;
    if (v->selectionModel()) {
        for (const QModelIndex& i : v->selectionModel()->selectedRows())
            r << i.row();
    }
    return r;
}

void blad(const QString& tekst)
{
    orma::showError(tekst);
}

} // namespace

// ---- rows model -----------------------------------------------------------------------

PickerRowsModel::PickerRowsModel(PersonPicker& picker, int tryb, QObject* parent)
    : QAbstractTableModel(parent),
      m_picker(picker),
      m_tryb(tryb)
{
    // The column set is fixed for the model's lifetime. Each entry pairs a caption with a tag, and
    // the tag, not the position, tells the picker which text or sort key is meant. The place
    // columns have no positive tag, so they never get a sort arrow.
    if (tryb == PersonPicker::TrybOsoby)
        m_kolumny = PersonPicker::KolumnyOsob();
    else if (tryb == PersonPicker::TrybZwiazki)
        m_kolumny = PersonPicker::KolumnyZwiazkow();
    else
        m_kolumny = {{tr("LP"), -1}, {tr("Typ miejsca"), 0}, {tr("Nazwa"), 0}, {tr("Fi"), 0}, {tr("La"), 0}};
}

// The rows live in the picker, so there is nothing to copy here: the reset only makes the views
// ask again. It also drops the view's selection and current row.
void PickerRowsModel::Reset()
{
    beginResetModel();
    endResetModel();
}

// Three models share one picker, whose rows belong to one mode at a time. A model of another mode
// reports no rows, so its view cannot ask for texts of the wrong kind. A valid parent gives 0
// because the table is flat.
int PickerRowsModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || m_picker.TrybListy != m_tryb)
        return 0;
    return m_picker.RowCount();
}

// One more than the visible columns, for the hidden column 0: five place columns give a count of
// 6.
int PickerRowsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_kolumny.size()) + 1;
}

// Column 0 is the hidden one, so view column 1 maps to m_kolumny entry 0. Column 0 and anything
// out of range give 0, which headerData treats as unsortable.
int PickerRowsModel::Tag(int column) const
{
    return column >= 1 && column <= m_kolumny.size() ? m_kolumny.at(column - 1).tag : 0;
}

// Columns are found by tag, so their position may differ between the modes; a model without this
// tag keeps its captions. The signal is needed because the header does not notice a changed
// caption by itself.
void PickerRowsModel::SetIdCaption(const QString& caption)
{
    for (auto& k : m_kolumny)
        if (k.tag == 10100)
            k.caption = caption;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

QVariant PickerRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole: {
        // The hidden column 0 never holds a text; the visible ones start at 1.
        if (index.column() == 0)
            return QString();
        if (m_tryb == PersonPicker::TrybWybor) {
            if (row >= m_picker.Wybory.size())
                return {};
            const auto& w = m_picker.Wybory.at(row);
            // The order on screen differs from the order of the fields: text2 comes before text1.
            // The first visible column is the row number counted from 1, so row 0 shows 1.
            switch (index.column()) {
            case 1:
                return QString::number(row + 1);
            case 2:
                return w.text2;
            case 3:
                return w.text1;
            case 4:
                return w.value1;
            default:
                return w.value2;
            }
        }
        // A failing text leaves the cell empty, as far as it got.
        try {
            const int tag = Tag(index.column());
            return m_tryb == PersonPicker::TrybOsoby ? m_picker.TekstOsoby(row, tag) : m_picker.TekstZwiazku(row, tag);
        } catch (const std::exception&) {
            return QString();
        }
    }
    case Qt::BackgroundRole:
        // Row 0 gets the nearly white shade and row 1 the stronger yellow. The shade depends on
        // the position alone, so the stripes stay regular after sorting.
        return row % 2 ? kWierszNieparzysty : kWierszParzysty;
    // The text is fixed to black because the backgrounds are fixed too; a light text colour from a
    // dark system palette would be unreadable on them.
    case Qt::ForegroundRole:
        return QColor(Qt::black);
    default:
        return {};
    }
}

QVariant PickerRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return section == 0 ? QString() : m_kolumny.at(section - 1).caption;
    // The arrow is drawn only in the model of the active mode, and only over the column whose tag
    // equals the current sort key. The tag > 0 test keeps untagged columns from matching a key of
    // 0.
    if (role == Qt::DecorationRole && m_tryb != PersonPicker::TrybWybor && m_picker.TrybListy == m_tryb) {
        const int tag = Tag(section);
        if (tag > 0 && tag == m_picker.KluczSortowania())
            return Obrazek(m_picker.Rosnaco() ? 13 : 12);
    }
    return {};
}

QIcon PickerRowsModel::Obrazek(int numer)
{
    // Our own small arrows: 13 up (ascending), 12 down (descending).
    QPixmap pm(12, 12);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 90, 140));
    const bool gora = numer == 13;
    // Pixmap y grows downwards, so the triangle with its base at y = 9 and its tip at y = 3 points
    // up, and the other one points down.
    const QPolygonF tri = gora ? QPolygonF({QPointF(2, 9), QPointF(10, 9), QPointF(6, 3)})
                               : QPolygonF({QPointF(2, 3), QPointF(10, 3), QPointF(6, 9)});
    p.drawPolygon(tri);
    // Painting has to be finished before the pixmap is copied into the icon.
    p.end();
    QIcon icon(pm);
    icon.addPixmap(pm, QIcon::Normal, QIcon::On);
    return icon;
}

// ---- window ----------------------------------------------------------------------------

TFormListaOsob::TFormListaOsob(QWidget* parent, PersonPickerServices uslugi)
    : ProgramDialog(parent),
      m_uslugi(std::move(uslugi))
{
    setWindowTitle(tr("Wybierz osobę"));
    resize(980, 600);

    // The models come first, because each page builder passes its model to its table.
    m_osoby = new PickerRowsModel(m_picker, PersonPicker::TrybOsoby, this);
    m_zwiazki = new PickerRowsModel(m_picker, PersonPicker::TrybZwiazki, this);
    m_wybor = new PickerRowsModel(m_picker, PersonPicker::TrybWybor, this);

    auto* glowny = new QVBoxLayout(this);
    Strony = new QStackedWidget(this);
    glowny->addWidget(Strony, 1);

    // The order of these three calls fixes the page indexes 0, 1 and 2 that SetupMode switches
    // between.
    Strony->addWidget(BudujStroneOsob());
    Strony->addWidget(BudujStroneZwiazkow());
    Strony->addWidget(BudujStroneMiejsc());

    auto* przyciski = new QHBoxLayout;
    ButtonDodajOsobe = new QPushButton(tr("Dodaj nową osobę ..."), this);
    // Push buttons in a dialog are auto-default, so Enter pressed in another control could click
    // one of them. That is turned off on this and the other buttons; Enter on a list is handled in
    // eventFilter.
    ButtonDodajOsobe->setAutoDefault(false);
    przyciski->addWidget(ButtonDodajOsobe);
    przyciski->addStretch(1);
    ButtonWybierz = new QPushButton(tr("Wybierz"), this);
    ButtonZamknij = new QPushButton(tr("Zamknij"), this);
    ButtonWybierz->setAutoDefault(false);
    ButtonZamknij->setAutoDefault(false);
    przyciski->addWidget(ButtonWybierz);
    przyciski->addWidget(ButtonZamknij);
    glowny->addLayout(przyciski);
    connect(ButtonWybierz, &QPushButton::clicked, this, &TFormListaOsob::wybierzOsobe);
    connect(ButtonZamknij, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonDodajOsobe, &QPushButton::clicked, this, &TFormListaOsob::ButtonDodajOsobeClick);
    // All three tables share one handler, which finds the active one through aktualnaLista().
    for (QTableView* v : {ListViewOsoby, ListViewZwiazki, ListViewWybor})
        connect(v, &QTableView::doubleClicked, this, &TFormListaOsob::wybierzOsobe);
    // The place list has no such connection, so clicking its header sorts nothing.
    connect(ListViewOsoby->horizontalHeader(), &QHeaderView::sectionClicked, this, &TFormListaOsob::ColumnClick);
    connect(ListViewZwiazki->horizontalHeader(), &QHeaderView::sectionClicked, this, &TFormListaOsob::ColumnClick);

    TimerLista = new QTimer(this);
    TimerLista->setSingleShot(true);
    // The short delay lets the window appear before the list is filled, which can take longer on a
    // large database.
    TimerLista->setInterval(50);
    connect(TimerLista, &QTimer::timeout, this, &TFormListaOsob::ShowListaObiektow);
    TimerPokazZdjecie = new QTimer(this);
    TimerPokazZdjecie->setSingleShot(true);
    // Each start() restarts the 100 ms wait, so holding an arrow key down draws the preview once,
    // for the row where the movement stops.
    TimerPokazZdjecie->setInterval(100);
    connect(TimerPokazZdjecie, &QTimer::timeout, this, &TFormListaOsob::TimerPokazZdjecieTimer);
    // Both signals are needed: in extended selection a Ctrl+click can deselect the current row
    // without moving it. They belong to the selection model created by setModel, so giving the
    // table another model would cut these connections.
    connect(ListViewOsoby->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { TimerPokazZdjecie->start(); });
    connect(ListViewOsoby->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { TimerPokazZdjecie->start(); });
}

// A filter box: each change searches again.
QLineEdit* TFormListaOsob::PoleFiltra(QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    // The event filter is what catches Enter and the up and down arrows in the box.
    e->installEventFilter(this);
    connect(e, &QLineEdit::textChanged, this, &TFormListaOsob::ZnajdzDane);
    return e;
}

// "Lista osób": the filter, the status line, the picture with its preview and the list.
QWidget* TFormListaOsob::BudujStroneOsob()
{
    auto* strona = new QWidget(Strony);
    auto* v = new QVBoxLayout(strona);
    auto* filtr = new QGroupBox(tr("Pokaż tylko osoby spełniające kryteria"), strona);
    auto* g = new QGridLayout(filtr);
    EditNazwisko = PoleFiltra(filtr);
    EditId = PoleFiltra(filtr);
    EditRodzina = PoleFiltra(filtr);
    EditRodzice = PoleFiltra(filtr);
    LabelIdOsoby = etykietaPola(tr("ID / Identyfikator"), EditId, filtr);
    g->addWidget(etykietaPola(tr("Nazwisko | Imię | Rodowe"), EditNazwisko, filtr), 0, 0);
    g->addWidget(EditNazwisko, 1, 0);
    g->addWidget(LabelIdOsoby, 0, 1);
    g->addWidget(EditId, 1, 1);
    g->addWidget(etykietaPola(tr("Rodzina"), EditRodzina, filtr), 0, 2);
    g->addWidget(EditRodzina, 1, 2);
    g->addWidget(etykietaPola(tr("Imię ojca | Imię matki"), EditRodzice, filtr), 0, 3);
    g->addWidget(EditRodzice, 1, 3);
    CheckBoxZmarle = new QCheckBox(tr("Osoby zmarłe"), filtr);
    // Three states: partially checked means that being dead or alive does not matter, and that is
    // the starting state.
    CheckBoxZmarle->setTristate(true);
    CheckBoxZmarle->setCheckState(Qt::PartiallyChecked);
    CheckBoxKobiety = new QCheckBox(tr("Kobiety"), filtr);
    CheckBoxKobiety->setChecked(true);
    CheckBoxMezczyzni = new QCheckBox(tr("Mężczyżni"), filtr);
    CheckBoxMezczyzni->setChecked(true);
    // Connected only after the initial states are set. ZnajdzDane reads the controls of both the
    // person and the union page, and the union boxes are created later than this.
    for (QCheckBox* c : {CheckBoxZmarle, CheckBoxKobiety, CheckBoxMezczyzni})
        connect(c, &QCheckBox::stateChanged, this, &TFormListaOsob::ZnajdzDane);
    auto* boxy = new QHBoxLayout;
    boxy->addWidget(CheckBoxZmarle);
    boxy->addWidget(CheckBoxKobiety);
    boxy->addWidget(CheckBoxMezczyzni);
    boxy->addStretch(1);
    auto* znajdz = new QPushButton(tr("Znajdź (F2)"), filtr);
    auto* wyczysc = new QPushButton(tr("Wyczyść (F10)"), filtr);
    znajdz->setAutoDefault(false);
    wyczysc->setAutoDefault(false);
    connect(znajdz, &QPushButton::clicked, this, &TFormListaOsob::ZnajdzDane);
    connect(wyczysc, &QPushButton::clicked, this, &TFormListaOsob::wyczyscfiltr);
    boxy->addWidget(znajdz);
    boxy->addWidget(wyczysc);
    g->addLayout(boxy, 2, 0, 1, 4);
    v->addWidget(filtr);

    auto* pasek = new QHBoxLayout;
    StatusOsoby = new QLabel(strona);
    StatusOsoby->setFrameShape(QFrame::Panel);
    StatusOsoby->setFrameShadow(QFrame::Sunken);
    StatusOsoby->setMinimumWidth(120);
    pasek->addWidget(StatusOsoby);
    LabelUwagaOsoby = new QLabel(tr("UWAGA! Lista może nie zawierać wszystkich osób. Wciśnij klawisz F10."), strona);
    LabelUwagaOsoby->setStyleSheet(QStringLiteral("color: #a00000;"));
    LabelUwagaOsoby->hide();
    // Works with hide() above: the row keeps its layout when pokazStatus shows or hides the
    // warning.
    zachowajMiejsce(LabelUwagaOsoby);
    pasek->addWidget(LabelUwagaOsoby, 1);
    v->addLayout(pasek);

    auto* dol = new QHBoxLayout;
    auto* podglad = new QVBoxLayout;
    PaintBoxZdjecie = new QLabel(strona);
    // The fixed size also determines the size of the preview image, which is created once from it
    // and then reused.
    PaintBoxZdjecie->setFixedSize(170, 200);
    PaintBoxZdjecie->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    HTMLabelPodglad = new QLabel(strona);
    HTMLabelPodglad->setTextFormat(Qt::RichText);
    HTMLabelPodglad->setWordWrap(true);
    HTMLabelPodglad->setFixedWidth(170);
    HTMLabelPodglad->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    podglad->addWidget(PaintBoxZdjecie);
    podglad->addWidget(HTMLabelPodglad, 1);
    dol->addLayout(podglad);
    // No selection mode is set here; ZnajdzDane chooses single or extended from JedenWybor on each
    // fill.
    ListViewOsoby = nowaLista(strona, m_osoby);
    ListViewOsoby->setColumnWidth(1, 50);
    ListViewOsoby->setColumnWidth(2, 200);
    ListViewOsoby->installEventFilter(this);
    dol->addWidget(ListViewOsoby, 1);
    v->addLayout(dol, 1);
    return strona;
}

// "Lista związków"
QWidget* TFormListaOsob::BudujStroneZwiazkow()
{
    auto* strona = new QWidget(Strony);
    auto* v = new QVBoxLayout(strona);
    auto* filtr = new QGroupBox(tr("Pokaż tylko związki spełniające kryteria"), strona);
    auto* g = new QGridLayout(filtr);
    EditMaz = PoleFiltra(filtr);
    EditZona = PoleFiltra(filtr);
    EditIdZwiazku = PoleFiltra(filtr);
    EditRodzinaZwiazku = PoleFiltra(filtr);
    LabelIdZwiazku = etykietaPola(tr("ID / Identyfikator"), EditIdZwiazku, filtr);
    g->addWidget(etykietaPola(tr("Mąż"), EditMaz, filtr), 0, 0);
    g->addWidget(EditMaz, 1, 0);
    g->addWidget(etykietaPola(tr("Żona"), EditZona, filtr), 0, 1);
    g->addWidget(EditZona, 1, 1);
    g->addWidget(LabelIdZwiazku, 0, 2);
    g->addWidget(EditIdZwiazku, 1, 2);
    g->addWidget(etykietaPola(tr("Rodzina"), EditRodzinaZwiazku, filtr), 0, 3);
    g->addWidget(EditRodzinaZwiazku, 1, 3);
    auto* znajdz = new QPushButton(tr("Znajdź (F2)"), filtr);
    auto* wyczysc = new QPushButton(tr("Wyczyść (F10)"), filtr);
    znajdz->setAutoDefault(false);
    wyczysc->setAutoDefault(false);
    connect(znajdz, &QPushButton::clicked, this, &TFormListaOsob::ZnajdzDane);
    connect(wyczysc, &QPushButton::clicked, this, &TFormListaOsob::wyczyscfiltr);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(znajdz);
    przyciski->addWidget(wyczysc);
    g->addLayout(przyciski, 2, 0, 1, 4);
    v->addWidget(filtr);
    auto* pasek = new QHBoxLayout;
    StatusZwiazki = new QLabel(strona);
    StatusZwiazki->setFrameShape(QFrame::Panel);
    StatusZwiazki->setFrameShadow(QFrame::Sunken);
    StatusZwiazki->setMinimumWidth(120);
    pasek->addWidget(StatusZwiazki);
    LabelUwagaZwiazki =
        new QLabel(tr("UWAGA! Lista może nie zawierać wszystkich związków. Wciśnij klawisz F10."), strona);
    LabelUwagaZwiazki->setStyleSheet(QStringLiteral("color: #a00000;"));
    LabelUwagaZwiazki->hide();
    zachowajMiejsce(LabelUwagaZwiazki);
    pasek->addWidget(LabelUwagaZwiazki, 1);
    v->addLayout(pasek);
    ListViewZwiazki = nowaLista(strona, m_zwiazki);
    ListViewZwiazki->setColumnWidth(1, 50);
    ListViewZwiazki->setColumnWidth(2, 200);
    ListViewZwiazki->setColumnWidth(3, 200);
    // Several unions can always be marked here, unlike on the person page, where the mode depends
    // on JedenWybor.
    ListViewZwiazki->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListViewZwiazki->installEventFilter(this);
    v->addWidget(ListViewZwiazki, 1);
    return strona;
}

// "Lista miejsc": the results for one place.
QWidget* TFormListaOsob::BudujStroneMiejsc()
{
    auto* strona = new QWidget(Strony);
    auto* v = new QVBoxLayout(strona);
    PanelWybor = new QLabel(tr("Lista wyników dla miejsca"), strona);
    PanelWybor->setFrameShape(QFrame::Panel);
    PanelWybor->setFrameShadow(QFrame::Raised);
    PanelWybor->setMinimumHeight(28);
    v->addWidget(PanelWybor);
    ListViewWybor = nowaLista(strona, m_wybor);
    ListViewWybor->setSelectionMode(QAbstractItemView::SingleSelection);
    ListViewWybor->installEventFilter(this);
    v->addWidget(ListViewWybor, 1);
    return strona;
}

TFormListaOsob::~TFormListaOsob() = default;

// QDialog's accept() and reject() both end in done(), so stopping the timers here covers choosing,
// cancelling and Escape alike.
void TFormListaOsob::done(int result)
{
    // Nothing of this use may run once the window is closed: the records of
    // its rows may go before the next use.
    TimerLista->stop();
    TimerPokazZdjecie->stop();
    ProgramDialog::done(result);
}

// Prepares the reused window for the next use and must run before exec(). It fills no rows itself;
// that happens after activation. tekst is shown only in the place mode, as the heading above the
// list.
void TFormListaOsob::SetupMode(int tryb, bool jedenWybor, const QString& tekst)
{
    try {
        // The picker switches first, because the row counts the models report after Reset() depend
        // on its mode.
        m_picker.SetupMode(tryb, jedenWybor);
        m_osoby->Reset();
        m_zwiazki->Reset();
        m_wybor->Reset();
        Strony->setCurrentIndex(tryb == PersonPicker::TrybZwiazki ? 1 : tryb == PersonPicker::TrybWybor ? 2 : 0);
        // An unset callback counts as false, so the window also works without these services.
        const bool przegladarka = m_uslugi.czyPrzegladarka && m_uslugi.czyPrzegladarka();
        const bool edytor = m_uslugi.czyEdytorOsobyWidoczny && m_uslugi.czyEdytorOsobyWidoczny();
        // The button is shown only when there is a callback to run and the picker allows adding in
        // this state.
        ButtonDodajOsobe->setVisible(m_uslugi.dodajNowaOsobe && m_picker.DodawanieDostepne(przegladarka, edytor));
        LabelIdOsoby->setText(GetEtykietaId(true));
        LabelIdZwiazku->setText(GetEtykietaId(true));
        if (tryb == PersonPicker::TrybOsoby) {
            setWindowTitle(GetTekst(760));
        } else if (tryb == PersonPicker::TrybZwiazki) {
            setWindowTitle(GetTekst(761));
        } else {
            setWindowTitle(tr("Wybierz z listy"));
            PanelWybor->setText(tekst);
        }
        // Texts and warnings of the previous use would otherwise stay visible until the first
        // fill.
        StatusOsoby->clear();
        StatusZwiazki->clear();
        LabelUwagaOsoby->hide();
        LabelUwagaZwiazki->hide();
    } catch (const std::exception&) {
        blad(tr("Wystąpił błąd podczas inicjacji listy!"));
    }
}

// pokazFiltry is essential here: ZnajdzDane reads the check boxes back into the picker, so a
// filter set only in the picker would be overwritten by the old state of the controls.
void TFormListaOsob::SetPlecFilter(bool kobiety, bool mezczyzni)
{
    m_picker.SetPlecFilter(kobiety, mezczyzni);
    pokazFiltry();
}

// clear is passed on to the picker together with the new entry. The model is reset after each
// call; its rows show only while the picker is in the place mode.
void TFormListaOsob::AddChoice(bool clear, const QString& value1, const QString& value2, const QString& text1,
                               const QString& text2)
{
    m_picker.AddChoice(clear, value1, value2, text1, text2);
    m_wybor->Reset();
}

// Activation also comes back after a message box or another window closes. The flag taken from the
// picker lets the preparation run once, so returning to the window does not refill the list and
// lose the selection.
void TFormListaOsob::FormActivate()
{
    if (!m_picker.TakeDoPrzygotowania())
        return;
    try {
        TimerLista->start();
        // The column captions are set again on each preparation, since the window outlives a
        // single use; the longer-lived labels beside the filters get theirs in SetupMode.
        m_osoby->SetIdCaption(GetEtykietaId(false));
        m_zwiazki->SetIdCaption(GetEtykietaId(false));
    } catch (const std::exception&) {
        blad(tr("Wystąpił błąd podczas inicjacji listy: ") + QString::number(m_picker.TrybListy));
    }
}

void TFormListaOsob::ShowListaObiektow()
{
    TimerLista->stop();
    try {
        ZnajdzDane();
    } catch (const std::exception&) {
        blad(tr("Wystąpił błąd podczas wyświetlania danych na liście: ") + QString::number(m_picker.TrybListy));
    }
}

// Reads the filters of both pages whatever the mode, so each page keeps its values when the other
// is in use.
void TFormListaOsob::czytajFiltry()
{
    auto& o = m_picker.Osoby;
    o.nazwisko = EditNazwisko->text();
    o.id = EditId->text();
    o.rodzina = EditRodzina->text();
    o.rodzice = EditRodzice->text();
    // The partial state has to be tested first, because isChecked() is true for it as well; in the
    // other order it would be read as Tak.
    o.zmarle = CheckBoxZmarle->checkState() == Qt::PartiallyChecked ? PersonPicker::Zmarle::Nieokreslone
               : CheckBoxZmarle->isChecked()                        ? PersonPicker::Zmarle::Tak
                                                                    : PersonPicker::Zmarle::Nie;
    o.kobiety = CheckBoxKobiety->isChecked();
    o.mezczyzni = CheckBoxMezczyzni->isChecked();
    auto& z = m_picker.Zwiazki;
    z.maz = EditMaz->text();
    z.zona = EditZona->text();
    z.id = EditIdZwiazku->text();
    z.rodzina = EditRodzinaZwiazku->text();
}

// Each setText or setChecked that changes a value signals ZnajdzDane, which would call
// czytajFiltry and copy the boxes not yet updated over the picker's new values. o and z are
// references to those same values, so the rest of this method would then show the old filter.
// BlokadaOdswiezania stops that, and callers that want new rows call ZnajdzDane themselves.
void TFormListaOsob::pokazFiltry()
{
    // The controls follow the picker's filters without rebuilding on each change.
    m_picker.BlokadaOdswiezania = true;
    const auto& o = m_picker.Osoby;
    EditNazwisko->setText(o.nazwisko);
    EditId->setText(o.id);
    EditRodzina->setText(o.rodzina);
    EditRodzice->setText(o.rodzice);
    CheckBoxZmarle->setCheckState(o.zmarle == PersonPicker::Zmarle::Nieokreslone ? Qt::PartiallyChecked
                                  : o.zmarle == PersonPicker::Zmarle::Tak        ? Qt::Checked
                                                                                 : Qt::Unchecked);
    CheckBoxKobiety->setChecked(o.kobiety);
    CheckBoxMezczyzni->setChecked(o.mezczyzni);
    const auto& z = m_picker.Zwiazki;
    EditMaz->setText(z.maz);
    EditZona->setText(z.zona);
    EditIdZwiazku->setText(z.id);
    EditRodzinaZwiazku->setText(z.rodzina);
    m_picker.BlokadaOdswiezania = false;
}

// The single way to refill the list: the start timer, the filter controls, F2 and the clearing of
// the filter all come here. It does nothing while the controls are being set by code or when no
// database is open. In the place mode no rows are built, since they come from AddChoice.
void TFormListaOsob::ZnajdzDane()
{
    if (m_picker.BlokadaOdswiezania || !gBaza)
        return;
    czytajFiltry();
    if (m_picker.TrybListy == PersonPicker::TrybOsoby) {
        m_picker.FillOsoby(*gBaza);
        // Set on each fill because the same window serves both single and multiple choice.
        ListViewOsoby->setSelectionMode(m_picker.JedenWybor ? QAbstractItemView::SingleSelection
                                                            : QAbstractItemView::ExtendedSelection);
        m_osoby->Reset();
    } else if (m_picker.TrybListy == PersonPicker::TrybZwiazki) {
        try {
            m_picker.FillZwiazki(*gBaza);
        } catch (const std::exception&) {
            blad(tr("Wystąpił błąd podczas ładowania listy zwiazków. Dane: "));
        }
        m_zwiazki->Reset();
    }
    pokazStatus();
    ustawObrazkiNaglowka();
    // Started by hand, because a model reset clears the selection without emitting selection
    // signals, and the preview would go on showing the previous person.
    TimerPokazZdjecie->start();
}

void TFormListaOsob::pokazStatus()
{
    if (m_picker.TrybListy == PersonPicker::TrybOsoby) {
        StatusOsoby->setText(m_picker.StatusText());
        LabelUwagaOsoby->setVisible(m_picker.ListaNiepelna());
    } else if (m_picker.TrybListy == PersonPicker::TrybZwiazki) {
        StatusZwiazki->setText(m_picker.StatusText());
        LabelUwagaZwiazki->setVisible(m_picker.ListaNiepelna());
    }
}

// The sort key is kept in the picker, so the headers must be told to ask for their arrows again.
// Both are told; the model of the inactive mode then returns no arrow.
void TFormListaOsob::ustawObrazkiNaglowka()
{
    m_osoby->headerDataChanged(Qt::Horizontal, 0, m_osoby->columnCount() - 1);
    m_zwiazki->headerDataChanged(Qt::Horizontal, 0, m_zwiazki->columnCount() - 1);
}

// The picker's filters are reset first, then copied to the controls with refreshing blocked, and
// the list is rebuilt once at the end instead of once per control.
void TFormListaOsob::wyczyscfiltr()
{
    if (m_picker.TrybListy == PersonPicker::TrybWybor)
        return;
    try {
        m_picker.WyczyscFiltr();
        pokazFiltry();
        ZnajdzDane();
    } catch (const std::exception&) {
        blad(tr("Wystąpił błąd czyszczenia listy: ") + QString::number(m_picker.TrybListy));
    }
}

void TFormListaOsob::ColumnClick(int column)
{
    PickerRowsModel* model = m_picker.TrybListy == PersonPicker::TrybZwiazki ? m_zwiazki : m_osoby;
    try {
        // The header position is turned into a tag before the picker sees it. A false result means
        // the order did not change, so the rows and the selection are left alone.
        if (!m_picker.ColumnClick(model->Tag(column)))
            return;
        model->Reset();
        ustawObrazkiNaglowka();
    } catch (const std::exception&) {
        blad(tr("Wystąpił błąd podczas sortowania danych osób [ColumnClick]!"));
    }
}

QTableView* TFormListaOsob::aktualnaLista() const
{
    switch (m_picker.TrybListy) {
    case PersonPicker::TrybOsoby:
        return ListViewOsoby;
    case PersonPicker::TrybZwiazki:
        return ListViewZwiazki;
    default:
        return ListViewWybor;
    }
}

// Passes row numbers, not ids, so it relies on the view showing exactly the picker's current rows;
// that is why each refill or sort is followed by a model reset.
void TFormListaOsob::wybierzOsobe()
{
    try {
        m_picker.Wybierz(zaznaczoneWiersze(aktualnaLista()));
    } catch (const std::exception&) {
        blad(tr("Wystąpił błąd podczas wyboru elementu z listy!"));
    }
    accept();
}

void TFormListaOsob::ButtonDodajOsobeClick()
{
    if (m_picker.TrybListy != PersonPicker::TrybOsoby || !m_uslugi.dodajNowaOsobe)
        return;
    const int id = m_uslugi.dodajNowaOsobe(this);
    // A negative id means no person was added, and the picker stays open. Otherwise the new person
    // becomes the result at once, without being looked up in the list.
    if (id < 0)
        return;
    m_picker.NowaOsobaDodana(id);
    accept();
}

// Redraws the picture and the text for the current person row. The image is filled with white and
// the text cleared first, so with no person to show the preview ends up blank instead of keeping
// the last one.
void TFormListaOsob::TimerPokazZdjecieTimer()
{
    TimerPokazZdjecie->stop();
    try {
        if (m_podglad.isNull())
            m_podglad = QImage(PaintBoxZdjecie->size(), QImage::Format_RGB32);
        HTMLabelPodglad->clear();
        m_podglad.fill(Qt::white);
        const QModelIndex biezacy = ListViewOsoby->selectionModel()->currentIndex();
        // The current row alone is not enough, since it can remain current after being deselected.
        // In the other modes, without a current row or with it unselected, o is null and only the
        // blank image is shown.
        TDaneOsoby* o = m_picker.TrybListy == PersonPicker::TrybOsoby && biezacy.isValid() &&
                                ListViewOsoby->selectionModel()->isRowSelected(biezacy.row(), {})
                            ? m_picker.OsobaWiersza(biezacy.row())
                            : nullptr;
        if (o) {
            QString plik;
            if (gBaza) {
                // A person without a found picture leaves plik empty; then no thumbnail is
                // requested and RysujMiniature gets two empty paths.
                if (const TZdjecie* z = gBaza->FindZdjecie(o->IdZdjecieDomyslne))
                    plik = z->GetFilePath(false);
            }
            const QString miniatura = plik.isEmpty() ? QString() : MiniaturyUnit::Instance().PobierzMiniature(plik);
            // Plec picks the number passed as the last argument: 0 gives 3, 1 gives 4 and any
            // other value gives 100.
            const int zastepczy = o->Plec == 0 ? 3 : o->Plec == 1 ? 4 : 100;
            RysujMiniature(nullptr, &m_podglad, m_podglad.rect(), 10, false, plik, miniatura, 0xFFFFFF, true, nullptr,
                           nullptr, nullptr, false, true, false, zastepczy);
            HTMLabelPodglad->setText(PersonPicker::PodgladHtml(*o));
        }
        PaintBoxZdjecie->setPixmap(QPixmap::fromImage(m_podglad));
    } catch (const std::exception&) {
        blad(tr("Wystąpił błąd podczas generowania podglądu danych osoby!"));
    }
}

// Handles keys before the watched box or table sees them; returning true consumes the key.
// Anything not handled goes on to the base class.
bool TFormListaOsob::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return ProgramDialog::eventFilter(watched, event);
    auto* k = static_cast<QKeyEvent*>(event);
    const int key = k->key();
    if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true; // swallowed in the filter fields
        // Moves from a filter box into the list below, but only when that list has rows. The key
        // is consumed, so this first press changes the focus and not the row. Only the surname box
        // and the two spouse boxes do this; in the others the arrows pass through.
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            if (edit == EditNazwisko && m_picker.TrybListy == PersonPicker::TrybOsoby && m_osoby->rowCount() > 0) {
                ListViewOsoby->setFocus();
                return true;
            }
            if ((edit == EditMaz || edit == EditZona) && m_picker.TrybListy == PersonPicker::TrybZwiazki &&
                m_zwiazki->rowCount() > 0) {
                ListViewZwiazki->setFocus();
                return true;
            }
        }
    } else if (qobject_cast<QTableView*>(watched) && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        // Enter on a list acts like the choose button and respects its state. The key is consumed
        // even when the button is disabled or hidden, so the dialog does not react to it in some
        // other way.
        if (ButtonWybierz->isEnabled() && ButtonWybierz->isVisible())
            wybierzOsobe();
        return true;
    }
    return ProgramDialog::eventFilter(watched, event);
}

// Receives the keys the focused control did not use, so F2 and F10 work from anywhere on the
// person and union pages. The place page has no filter, so there they go to the base class.
void TFormListaOsob::keyPressEvent(QKeyEvent* event)
{
    if (m_picker.TrybListy != PersonPicker::TrybWybor) {
        if (event->key() == Qt::Key_F2) {
            ZnajdzDane();
            return;
        }
        if (event->key() == Qt::Key_F10) {
            wyczyscfiltr();
            return;
        }
    }
    ProgramDialog::keyPressEvent(event);
}

// The window is created on the first call and takes its services at that moment, so
// UslugiEdytorow().wyborOsob must be filled in earlier; callbacks assigned later do not reach it.
TFormListaOsob& FormListaOsob()
{
    static TFormListaOsob* okno = new TFormListaOsob(nullptr, UslugiEdytorow().wyborOsob);
    return *okno;
}

// The filter is set after SetupMode so that both sexes are shown whatever the last use left in the
// check boxes. The rows are filled only once exec() activates the window. An empty result covers
// cancelling as well as accepting with nothing chosen, so callers cannot tell the two apart.
QList<int> WybierzOsobyZListy(bool jedna)
{
    TFormListaOsob& picker = FormListaOsob();
    picker.SetupMode(1, jedna, QString());
    picker.SetPlecFilter(true, true);
    return picker.exec() == QDialog::Accepted ? picker.WybraneId() : QList<int>();
}
