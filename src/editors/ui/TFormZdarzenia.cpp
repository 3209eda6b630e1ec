/*
 * Shows one owner's events as a table and lets the user edit the selected one in the fields below
 * it. FillZdarzenia loads the rows and selects one; a change of selection goes through
 * zmianaWyboru, which settles unsaved edits, to wczytajPanel, which fills the fields. m_lista
 * holds the owner, the current event id and the modified flag, and saves what PanelTekst collects
 * from the fields. The flags m_wczytywanie, m_wymuszonyWybor and m_cofanie tell changes made by
 * the code from those made by the user. TytulListy, Przegladarka and the id list must be set
 * before FillZdarzenia, which applies them.
 */
#include "editors/ui/TFormZdarzenia.h"

#include "editors/ui/DialogParts.h"

#include "chart/RysujMiniature.h"
#include "datafile/EditorLookups.h"
#include "datafile/MonografieRegistry.h"
#include "editors/ui/EditorOpenings.h"
#include "editors/ui/PersonDialogs.h"
#include "foundation/FileHelpers.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/MiniaturyUnit.h"
#include "foundation/ui/FormDataInsert.h"
#include "foundation/ui/FormSelectFamily.h"
#include "foundation/ui/ListViews.h"
#include "model/KVBaza.h"
#include "model/MiejscaIndex.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QUrl>

namespace {

// Images 14 (private) and 16 (public) of the "Prywatne" column: our own marks.
QIcon obrazekPrywatne(bool prywatne)
{
    QPixmap pm(12, 12);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(prywatne ? QColor(200, 40, 40) : QColor(60, 160, 70));
    p.drawEllipse(QRectF(2, 2, 8, 8));
    return QIcon(pm);
}

// Memo controls hold line feeds; the record keeps CR LF.
QString doKontrolki(const QString& t)
{
    QString s = t;
    return s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Inverse of doKontrolki: "a\nb" becomes "a\r\nb". The text must hold bare line feeds, as
// toPlainText gives them; an existing CR LF would get a second CR.
QString zKontrolki(const QString& t)
{
    QString s = t;
    return s.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

// Ends with a slash so that a file name can be appended directly. Just the last suffix is dropped:
// "/dane/rod.2.abc" gives "/dane/rod.2_monografie/". With no data file the result is empty, which
// the callers take to mean that no monograph can be made.
QString folderMonografii()
{
    if (gDataFilePath.isEmpty())
        return {};
    const QFileInfo f(gDataFilePath);
    return f.absolutePath() + QLatin1Char('/') + f.completeBaseName() + QStringLiteral("_monografie/");
}

} // namespace

// ---- rows ----------------------------------------------------------------------------------

void EventsRowsModel::SetWiersze(const QList<EventsList::Wiersz>& wiersze, bool historia)
{
    // The reset makes the view drop its selection without a signal, so FillZdarzenia has to select
    // a row again afterwards. Pointers got from Wiersz are no longer valid after this.
    beginResetModel();
    m_wiersze = wiersze;
    m_historia = historia;
    endResetModel();
}

// Replaces one row without a reset, so selection and scroll position survive. A row out of range
// is ignored, which lets callers pass the -1 of RowOfId directly.
void EventsRowsModel::UstawWiersz(int row, const EventsList::Wiersz& w)
{
    if (row < 0 || row >= m_wiersze.size())
        return;
    // The event keeps its place in the list, so its displayed number is carried over whatever
    // number the new row brings.
    const int lp = m_wiersze[row].lp;
    m_wiersze[row] = w;
    m_wiersze[row].lp = lp;
    Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
}

// Gives null for a row out of range, including the -1 of biezacyWiersz, so callers test the
// pointer and not the index. The pointer leads into m_wiersze and must not be kept across a
// refill.
const EventsList::Wiersz* EventsRowsModel::Wiersz(int row) const
{
    return row >= 0 && row < m_wiersze.size() ? &m_wiersze[row] : nullptr;
}

int EventsRowsModel::RowOfId(int id) const
{
    for (int i = 0; i < m_wiersze.size(); ++i)
        if (m_wiersze[i].id == id)
            return i;
    return -1;
}

// The table is flat: Qt expects zero children below a valid parent index.
int EventsRowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_wiersze.size());
}

int EventsRowsModel::columnCount(const QModelIndex& parent) const
{
    // The count must agree with the column shift in data, the removed title in headerData and the
    // widths set in FillZdarzenia.
    return parent.isValid() ? 0 : (m_historia ? 7 : 6);
}

QVariant EventsRowsModel::data(const QModelIndex& index, int role) const
{
    const EventsList::Wiersz* w = Wiersz(index.row());
    if (!w)
        return {};
    // From here c numbers the seven-column layout, so one switch serves both. Without the family
    // column, view column 2 becomes 3 (type) and view column 5 becomes 6 (private mark).
    int c = index.column();
    if (!m_historia && c >= 2)
        ++c; // no "Rodzina" column
    if (role == Qt::DisplayRole) {
        switch (c) {
        case 0:
            return QString::number(w->lp);
        case 1:
            return w->nazwa;
        case 2:
            return w->rodzina;
        case 3:
            return w->typ;
        case 4:
            return w->data;
        case 5:
            return w->miejsce;
        default:
            return w->prywatne ? QStringLiteral("+") : QString();
        }
    }
    if (role == Qt::DecorationRole && c == 6)
        return obrazekPrywatne(w->prywatne);
    if (role == Qt::TextAlignmentRole) {
        if (c == 4)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (c == 6)
            return int(Qt::AlignCenter);
    }
    return {};
}

QVariant EventsRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    QStringList k = {tr("LP"), tr("Nazwa"), tr("Rodzina"), tr("Typ"), tr("Data"), tr("Miejsce"), tr("Prywatne")};
    // Index 2 is the family title; removing it moves the later titles left, matching the shift in
    // data.
    if (!m_historia)
        k.removeAt(2);
    return section >= 0 && section < k.size() ? k.at(section) : QVariant();
}

// ---- window -------------------------------------------------------------------------------

TFormZdarzenia::TFormZdarzenia(QWidget* parent)
    : ProgramDialog(parent),
      m_lista(gBaza ? *gBaza : ProgramDatabase())
{
    setWindowTitle(GetTekst(66));
    resize(820, 620);
    auto* glowny = new QVBoxLayout(this);
    PanelTytul = PanelTytulu(this);
    glowny->addWidget(PanelTytul);

    glowny->addLayout(BudujListe(), 1);

    LabelPodpowiedz =
        new QLabel(tr("Wybierz zdarzenie z listy lub kliknij przycisk Dodaj (Ins) aby dodać nowe zdarzenie"), this);
    glowny->addWidget(LabelPodpowiedz);

    BudujPanelEdycji();
    glowny->addWidget(PanelEdycji, 1);

    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    BitBtnZamknij = new QPushButton(tr("Zamknij"), this);
    dol->addWidget(BitBtnZamknij);
    glowny->addLayout(dol);
    // Runs after both building methods, because these pointers are null until then. Without
    // auto-default, Enter in a text field does not press one of the buttons.
    for (QPushButton* b :
         {BitBtnUsun, BitBtnDodaj, BitBtnWybierz, BitBtnZapiszZmiany, BitBtn1zd, BitBtnMonografia, BitBtnZamknij})
        b->setAutoDefault(false);

    BitBtnZapiszZmiany->setEnabled(false);
    // Connected last: the slots use controls from all the parts built above.
    Polacz();
}

// The list of events with the buttons that order, delete and add.
QHBoxLayout* TFormZdarzenia::BudujListe()
{
    auto* gora = new QHBoxLayout;
    m_model = new EventsRowsModel(this);
    ListViewZdjecia = new QTableView(this);
    // Setting the model gives the view a new selection model, the one Polacz connects to. Setting
    // a model again later would leave that connection behind on the old one.
    ListViewZdjecia->setModel(m_model);
    ListViewZdjecia->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewZdjecia->setSelectionMode(QAbstractItemView::SingleSelection);
    ListViewZdjecia->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewZdjecia->verticalHeader()->hide();
    ListViewZdjecia->horizontalHeader()->setSectionsClickable(false);
    // Brings Insert and Delete to eventFilter while the list has the focus.
    ListViewZdjecia->installEventFilter(this);
    SetListViewHeaderFrame(ListViewZdjecia);
    gora->addWidget(ListViewZdjecia, 1);

    PanelPrzyciski = new QWidget(this);
    auto* kolumna = new QVBoxLayout(PanelPrzyciski);
    kolumna->setContentsMargins(0, 0, 0, 0);
    const auto narzedzie = [this](const QString& podpowiedz, Qt::ArrowType strzalka) {
        auto* b = new QToolButton(PanelPrzyciski);
        b->setToolTip(podpowiedz);
        if (strzalka != Qt::NoArrow)
            b->setArrowType(strzalka);
        return b;
    };
    SpeedButtonGora = narzedzie(tr("Przesuń w górę"), Qt::UpArrow);
    SpeedButtonDol = narzedzie(tr("Przesuń w dół"), Qt::DownArrow);
    SpeedButtonSort = narzedzie(tr("Uporządkuj listę według daty"), Qt::NoArrow);
    SpeedButtonSort->setText(QStringLiteral("1..9"));
    BitBtnUsun = new QPushButton(tr("Usuń (Del)"), PanelPrzyciski);
    BitBtnDodaj = new QPushButton(tr("Dodaj (Ins)"), PanelPrzyciski);
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButtonGora, SpeedButtonDol, SpeedButtonSort})
        kolumna->addWidget(w);
    kolumna->addStretch(1);
    kolumna->addWidget(BitBtnUsun);
    kolumna->addWidget(BitBtnDodaj);
    gora->addWidget(PanelPrzyciski);
    return gora;
}

// The selected event's fields, picture and commands.
void TFormZdarzenia::BudujPanelEdycji()
{
    PanelEdycji = new QWidget(this);
    auto* panel = new QHBoxLayout(PanelEdycji);
    panel->setContentsMargins(0, 0, 0, 0);
    auto* formularz = new QFormLayout;
    EditNazwa = new QLineEdit(PanelEdycji);
    auto* typ = new DropDownCombo(PanelEdycji);
    typ->setEditable(true);
    // The list of types is rebuilt from the database through this hook, so types entered since the
    // last time are included. Sorting ignores case but removeDuplicates does not, so two spellings
    // that differ only in case both stay.
    typ->beforePopup = [typ] {
        if (gBaza) {
            QStringList l;
            FillZdarzeniaTypy(*gBaza, l, true);
            l.sort(Qt::CaseInsensitive);
            l.removeDuplicates();
            UstawListe(typ, l);
        }
    };
    ComboBoxTyp = typ;
    // Shares the row with ComboBoxTyp. wczytajPanel fills both, and FillZdarzenia shows one of
    // them depending on Przegladarka.
    EditTyp = new QLineEdit(PanelEdycji);
    EditTyp->setReadOnly(true);
    EditTyp->hide();
    auto* wierszTypu = new QHBoxLayout;
    wierszTypu->addWidget(ComboBoxTyp, 1);
    wierszTypu->addWidget(EditTyp, 1);
    EditData = new QLineEdit(PanelEdycji);
    EditData->installEventFilter(this);
    SpeedButtonData = new QToolButton(PanelEdycji);
    SpeedButtonData->setText(QStringLiteral("..."));
    SpeedButtonData->setToolTip(tr("Formularz wprowadzania daty"));
    auto* wierszDaty = new QHBoxLayout;
    wierszDaty->addWidget(EditData, 1);
    wierszDaty->addWidget(SpeedButtonData);
    LEAdresMiasto = new QComboBox(PanelEdycji);
    // Must come before lineEdit() is used, since a combo box that is not editable has none.
    // NoInsert keeps Enter from adding the typed text to the list.
    LEAdresMiasto->setEditable(true);
    LEAdresMiasto->setInsertPolicy(QComboBox::NoInsert);
    LEAdresMiasto->lineEdit()->installEventFilter(this);
    EditRodzina = new QLineEdit(PanelEdycji);
    BitBtnWybierz = new QPushButton(tr("Lista"), PanelEdycji);
    auto* wierszRodziny = new QHBoxLayout;
    wierszRodziny->addWidget(EditRodzina, 1);
    wierszRodziny->addWidget(BitBtnWybierz);
    MemoOpis = new QPlainTextEdit(PanelEdycji);
    CheckBoxPrywatne = new QCheckBox(tr("Prywatne"), PanelEdycji);
    formularz->addRow(tr("Nazwa"), EditNazwa);
    formularz->addRow(tr("Typ"), wierszTypu);
    formularz->addRow(tr("Data"), wierszDaty);
    formularz->addRow(tr("Miejsce"), LEAdresMiasto);
    LabelRodzina = new QLabel(tr("Rodzina"), PanelEdycji);
    formularz->addRow(LabelRodzina, wierszRodziny);
    formularz->addRow(tr("Opis"), MemoOpis);
    formularz->addRow(QString(), CheckBoxPrywatne);
    panel->addLayout(formularz, 1);
    auto* prawa = new QVBoxLayout;
    PaintBoxZdjecie = new QLabel(PanelEdycji);
    // pokazZdjecie draws an image of exactly this size. A QLabel has no clicked signal, so clicks
    // are picked up in eventFilter.
    PaintBoxZdjecie->setFixedSize(150, 150);
    PaintBoxZdjecie->setCursor(Qt::PointingHandCursor);
    PaintBoxZdjecie->installEventFilter(this);
    BitBtnZapiszZmiany = new QPushButton(tr("Zapisz zmiany"), PanelEdycji);
    BitBtn1zd = new QPushButton(tr("&Multimedia"), PanelEdycji);
    // Has no caption yet; odswiezMonografie chooses it for each event loaded.
    BitBtnMonografia = new QPushButton(PanelEdycji);
    prawa->addWidget(PaintBoxZdjecie);
    prawa->addWidget(BitBtn1zd);
    prawa->addWidget(BitBtnMonografia);
    prawa->addStretch(1);
    prawa->addWidget(BitBtnZapiszZmiany);
    panel->addLayout(prawa);
}

void TFormZdarzenia::Polacz()
{
    connect(ListViewZdjecia->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TFormZdarzenia::zmianaWyboru);
    connect(BitBtnUsun, &QPushButton::clicked, this, &TFormZdarzenia::UsunZdarzenie);
    connect(BitBtnDodaj, &QPushButton::clicked, this, &TFormZdarzenia::WstawMultimedia);
    connect(SpeedButtonGora, &QToolButton::clicked, this, &TFormZdarzenia::SpeedButtonGoraClick);
    connect(SpeedButtonDol, &QToolButton::clicked, this, &TFormZdarzenia::SpeedButtonDolClick);
    connect(SpeedButtonSort, &QToolButton::clicked, this, &TFormZdarzenia::SpeedButtonSortClick);
    connect(BitBtnZapiszZmiany, &QPushButton::clicked, this, &TFormZdarzenia::BitBtnZapiszZmianyClick);
    connect(BitBtnZamknij, &QPushButton::clicked, this, &TFormZdarzenia::reject);
    connect(EditNazwa, &QLineEdit::textChanged, this, &TFormZdarzenia::zmianaDanych);
    connect(ComboBoxTyp, &QComboBox::editTextChanged, this, &TFormZdarzenia::zmianaDanych);
    connect(MemoOpis, &QPlainTextEdit::textChanged, this, &TFormZdarzenia::zmianaDanych);
    connect(LEAdresMiasto, &QComboBox::editTextChanged, this, &TFormZdarzenia::zmianaDanych);
    // Typing a family marks the event changed too, so it is never lost silently.
    connect(EditRodzina, &QLineEdit::textChanged, this, &TFormZdarzenia::zmianaDanych);
    // The date has its own slot, which colours the text before marking the event changed.
    connect(EditData, &QLineEdit::textChanged, this, &TFormZdarzenia::zmianaDaty);
    // Uses clicked, which setChecked does not emit, so loading an event never gets here. In viewer
    // mode the click has already flipped the box, and the value remembered by wczytajPanel puts it
    // back.
    connect(CheckBoxPrywatne, &QCheckBox::clicked, this, [this] {
        if (Przegladarka) {
            CheckBoxPrywatne->setChecked(m_wczytanePrywatne);
            return;
        }
        zmianaDanych();
    });
    connect(SpeedButtonData, &QToolButton::clicked, this, &TFormZdarzenia::edytujDate);
    connect(BitBtnWybierz, &QPushButton::clicked, this, &TFormZdarzenia::wybierzRodzine);
    connect(BitBtn1zd, &QPushButton::clicked, this, &TFormZdarzenia::edytujMultimedia);
    connect(BitBtnMonografia, &QPushButton::clicked, this, &TFormZdarzenia::edytujMonografie);
}

TFormZdarzenia::~TFormZdarzenia() = default;

// Shows the events of one owner and selects the one with id wybierz. Pass pierwsze as true when
// the window opens for an owner; the handlers pass false to refill after their own change. Pending
// edits are dropped, which is why adding, moving and sorting deal with them before they call this.
// gBaza must not be null.
void TFormZdarzenia::FillZdarzenia(int rodzaj, int idWlasciciela, int wybierz, bool pierwsze)
{
    const bool historia = rodzaj == TZdarzenie::DotyczyHistoria;
    m_poprzedniRodzaj = rodzaj;
    // The window outlives a single use, so the list is bound to the current database on every
    // fill, not just in the constructor.
    m_lista.SetBaza(*gBaza);
    {
        QStringList miejsca;
        FillMiejscaList(*gBaza, miejsca, true);
        UstawListe(LEAdresMiasto, miejsca);
    }
    // While this is set, zmianaDanych and zmianaDaty ignore the fields' signals, so filling them
    // does not count as an edit.
    m_wczytywanie = true;
    // With no current event, the id comparison in wybierzWiersz is sure to differ and the panel
    // gets loaded even if the selection sends no signal.
    m_lista.AktualneZdarzenie = -1;
    // The family field, its picker and the monograph button appear only for the family history,
    // which shows no title panel.
    LabelRodzina->setVisible(historia);
    EditRodzina->setVisible(historia);
    BitBtnWybierz->setVisible(historia && !Przegladarka);
    BitBtnMonografia->setVisible(historia);
    PanelTytul->setVisible(!historia);
    setWindowTitle(historia ? GetTekst(191) : GetTekst(66));

    // Viewer mode hides what changes data and makes text fields read-only. A combo box has no
    // read-only state, so the place is disabled and the type is swapped for EditTyp.
    PanelPrzyciski->setVisible(!Przegladarka);
    PaintBoxZdjecie->setVisible(!Przegladarka);
    SpeedButtonData->setVisible(!Przegladarka);
    EditNazwa->setReadOnly(Przegladarka);
    EditData->setReadOnly(Przegladarka);
    MemoOpis->setReadOnly(Przegladarka);
    EditRodzina->setReadOnly(Przegladarka);
    LEAdresMiasto->setEnabled(!Przegladarka);
    ComboBoxTyp->setVisible(!Przegladarka);
    EditTyp->setVisible(Przegladarka);
    BitBtnZapiszZmiany->setVisible(!Przegladarka);

    PanelEdycji->hide();
    BitBtnUsun->setEnabled(false);
    BitBtnZapiszZmiany->setEnabled(false);
    const bool zmienione = m_lista.ZmienioneZdarzenia;
    // The owner is set before m_lista is asked for its rows or whether it can be sorted.
    m_lista.RodzajWlasciciela = rodzaj;
    m_lista.IdWlasciciela = idWlasciciela;
    m_lista.Zmodyfikowane = false;
    // A refill keeps the flag, so that changes made earlier in the same session still reach the
    // caller; only a first fill starts from false.
    m_lista.ZmienioneZdarzenia = pierwsze ? false : zmienione;
    PanelTytul->setText(TytulListy);
    SpeedButtonSort->setEnabled(m_lista.SortowanieDostepne());

    m_model->SetWiersze(m_lista.Wiersze(), historia);
    // Widths are set only on a first fill or when the set of columns changes, so a width the user
    // dragged survives adding, moving or deleting. k counts the columns shown: without the family
    // column, c = 3 (type, 120) goes to view column 2.
    if (historia != m_poprzedniaHistoria || pierwsze) {
        const int szer[] = {40, 160, 100, 120, 100, 90, 70};
        for (int c = 0, k = 0; c < 7; ++c) {
            if (!historia && c == 2)
                continue;
            ListViewZdjecia->setColumnWidth(k++, szer[c]);
        }
        m_poprzedniaHistoria = historia;
    }
    // An unknown id, such as the -1 passed after a deletion, falls back to the first row. With an
    // empty list the row stays -1 and wybierzWiersz clears the panel.
    int wiersz = m_model->RowOfId(wybierz);
    if (wiersz < 0 && m_model->rowCount() > 0)
        wiersz = 0;
    wybierzWiersz(wiersz);
    m_wczytywanie = false;
}

// Selects a row on behalf of the code and makes sure the panel matches it. A row of zero or more
// must exist in the model, as its entry is read without a null test; a negative row means no
// selection.
void TFormZdarzenia::wybierzWiersz(int row)
{
    // Keeps zmianaWyboru from asking about unsaved edits, which whoever forces a selection has
    // already settled.
    m_wymuszonyWybor = true;
    if (row >= 0) {
        const QModelIndex i = m_model->index(row, 0);
        ListViewZdjecia->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect |
                                                                  QItemSelectionModel::Rows);
        ListViewZdjecia->scrollTo(i);
        // The same row as before gives no change signal: load it here.
        if (m_lista.AktualneZdarzenie != m_model->Wiersz(row)->id)
            wczytajPanel();
    } else {
        ListViewZdjecia->selectionModel()->clearSelection();
        ListViewZdjecia->selectionModel()->setCurrentIndex({}, QItemSelectionModel::Clear);
        // Called directly because clearing an already empty selection sends no signal. If a signal
        // did come, the second call just clears the same fields again.
        wczytajPanel();
    }
    m_wymuszonyWybor = false;
}

int TFormZdarzenia::biezacyWiersz() const
{
    // The current index can outlast clearSelection, so a row counts only if it is selected as
    // well; otherwise the result is -1.
    const QModelIndex i = ListViewZdjecia->selectionModel()->currentIndex();
    return i.isValid() && ListViewZdjecia->selectionModel()->isRowSelected(i.row(), {}) ? i.row() : -1;
}

// Settles unsaved edits before the panel moves to another event. The fields still hold the old
// event at this point, so PanelTekst returns its edits although the selection has already moved.
void TFormZdarzenia::zmianaWyboru(const QModelIndex& biezacy, const QModelIndex& poprzedni)
{
    // Restoring the row after a cancel fires this slot again. Without the guard it would ask a
    // second time or reload the panel over the edits.
    if (m_cofanie)
        return;
    if (!m_wymuszonyWybor && m_lista.Zmodyfikowane) {
        // Kept because wczytajPanel below makes another event current, while the row to refresh
        // belongs to the old one.
        const int id = m_lista.AktualneZdarzenie;
        switch (m_lista.PytajOZapis(PanelTekst(), false, nullptr)) {
        case EventsList::Odpowiedz::Tak:
            if (const TZdarzenie* z = gBaza->FindZdarzenie(id))
                m_model->UstawWiersz(m_model->RowOfId(id), EventsList::WierszZdarzenia(*z, 0));
            break;
        case EventsList::Odpowiedz::Anuluj:
            // The edited row stays selected with its edits.
            m_cofanie = true;
            ListViewZdjecia->selectionModel()->setCurrentIndex(poprzedni, QItemSelectionModel::ClearAndSelect |
                                                                              QItemSelectionModel::Rows);
            m_cofanie = false;
            return;
        // Other answers fall through to wczytajPanel, which overwrites the fields and so discards
        // the edits.
        default:
            break;
        }
    }
    Q_UNUSED(biezacy);
    wczytajPanel();
}

// Fills the panel from the selected row, or clears and hides it when there is none. It does not
// ask about edits: whatever the fields held is lost.
void TFormZdarzenia::wczytajPanel()
{
    const int row = biezacyWiersz();
    const EventsList::Wiersz* w = m_model->Wiersz(row);
    przyciskiWyboru();
    if (!w) {
        m_lista.Zmodyfikowane = false;
        m_lista.AktualneZdarzenie = -1;
        BitBtnZapiszZmiany->setEnabled(false);
        PanelEdycji->hide();
        LabelPodpowiedz->show();
        pokazZdjecie();
        return;
    }
    // Saved and restored, not simply cleared at the end, because this may run inside
    // FillZdarzenia, which needs the flag to stay set until it finishes.
    const bool wczytywanie = m_wczytywanie;
    m_wczytywanie = true;
    // zmianaDaty returns early during loading, so the red left by the previous event's date must
    // be cleared here.
    EditData->setStyleSheet(QString());
    // Has to precede the refresh calls below, which look up the event by
    // m_lista.AktualneZdarzenie.
    const EventsList::Panel p = m_lista.Wczytaj(w->id);
    EditNazwa->setText(p.nazwa);
    ComboBoxTyp->setEditText(p.typ);
    EditTyp->setText(p.typ);
    EditData->setText(p.data);
    CheckBoxPrywatne->setChecked(p.prywatne);
    m_wczytanePrywatne = p.prywatne;
    LEAdresMiasto->setEditText(p.miejsce);
    EditRodzina->setText(p.rodzina);
    MemoOpis->setPlainText(doKontrolki(p.opis));
    odswiezMultimedia();
    odswiezMonografie();
    // Cleared after the fields are filled, so the event starts out unmodified.
    m_lista.Zmodyfikowane = false;
    BitBtnZapiszZmiany->setEnabled(false);
    PanelEdycji->show();
    LabelPodpowiedz->hide();
    m_wczytywanie = wczytywanie;
    pokazZdjecie();
}

void TFormZdarzenia::przyciskiWyboru()
{
    const int row = biezacyWiersz();
    BitBtnUsun->setEnabled(row >= 0);
    // The first row cannot go up nor the last one down: with three rows, row 0 has only the down
    // button, row 2 only the up button. A single row has neither.
    SpeedButtonGora->setEnabled(row > 0);
    SpeedButtonDol->setEnabled(row >= 0 && row < m_model->rowCount() - 1);
}

// Shows the number of attached items in the caption, for example "(3)", and leaves the number out
// at zero. The button needs the EdytujMultimedia hook and is off in viewer mode.
void TFormZdarzenia::odswiezMultimedia()
{
    const TZdarzenie* z = gBaza->FindZdarzenie(m_lista.AktualneZdarzenie);
    const int n = z ? int(z->Zdjecia.size()) : 0;
    BitBtn1zd->setText(n > 0 ? tr("&Multimedia (") + QString::number(n) + QLatin1Char(')') : tr("&Multimedia"));
    BitBtn1zd->setEnabled(!Przegladarka && PersonDialogHooks::EdytujMultimedia != nullptr);
}

void TFormZdarzenia::odswiezMonografie()
{
    const int id = m_lista.AktualneZdarzenie;
    const QString folder = folderMonografii();
    // HasMonografia alone is not enough: the file must also exist on disk. An existing monograph
    // can be opened in viewer mode too, while the button for a missing one needs editing mode and
    // a known folder.
    const bool jest =
        id >= 0 && HasMonografia(*gBaza, id) && !folder.isEmpty() && QFileInfo::exists(folder + MonografiaFileName(id));
    if (jest) {
        BitBtnMonografia->setText(GetTekst(293));
        BitBtnMonografia->setEnabled(true);
    } else {
        BitBtnMonografia->setText(QLatin1Char('&') + GetTekst(294));
        BitBtnMonografia->setEnabled(!Przegladarka && !folder.isEmpty());
    }
}

// Collects the fields in the form m_lista saves, with the description's line ends turned back to
// CR LF. The type comes from ComboBoxTyp even when it is hidden, as wczytajPanel fills it in both
// modes.
EventsList::Panel TFormZdarzenia::PanelTekst() const
{
    EventsList::Panel p;
    p.nazwa = EditNazwa->text();
    p.typ = ComboBoxTyp->currentText();
    p.data = EditData->text();
    p.miejsce = LEAdresMiasto->currentText();
    p.opis = zKontrolki(MemoOpis->toPlainText());
    p.rodzina = EditRodzina->text();
    p.prywatne = CheckBoxPrywatne->isChecked();
    return p;
}

void TFormZdarzenia::zmianaDanych()
{
    // Changes made while loading, or with no event selected, are not edits.
    if (m_wczytywanie || m_lista.AktualneZdarzenie < 0)
        return;
    m_lista.Zmodyfikowane = true;
    BitBtnZapiszZmiany->setEnabled(true);
}

void TFormZdarzenia::zmianaDaty()
{
    if (m_wczytywanie)
        return;
    // Red is only a hint while typing: an invalid date still marks the event changed, and typing
    // goes on.
    EditData->setStyleSheet(IsValidDateText(EditData->text()) ? QString() : QStringLiteral("color: red;"));
    zmianaDanych();
}

// Saves the panel and refreshes the event's row in place. If nothing was saved, the edits and the
// enabled button stay and the focus goes to the date.
void TFormZdarzenia::BitBtnZapiszZmianyClick()
{
    const int id = m_lista.AktualneZdarzenie;
    if (m_lista.ZapiszZdarzenie(PanelTekst(), true) != EventsList::Zapis::Zapisano) {
        EditData->setFocus();
        return;
    }
    if (const TZdarzenie* z = gBaza->FindZdarzenie(id))
        m_model->UstawWiersz(m_model->RowOfId(id), EventsList::WierszZdarzenia(*z, 0));
    BitBtnZapiszZmiany->setEnabled(false);
    EditData->setStyleSheet(QString());
}

void TFormZdarzenia::WstawMultimedia()
{
    if (Przegladarka)
        return;
    // Stricter than moving or sorting: unless the user agrees to save and the save succeeds,
    // nothing is added. A plain refusal stops the addition too.
    if (m_lista.Zmodyfikowane) {
        bool zapisano = false;
        if (m_lista.PytajOZapis(PanelTekst(), true, &zapisano) != EventsList::Odpowiedz::Tak || !zapisano)
            return;
    }
    const int id = m_lista.Dodaj();
    if (id < 0)
        return;
    FillZdarzenia(m_lista.RodzajWlasciciela, m_lista.IdWlasciciela, id, false);
    // The new event's name is selected, so typing replaces it at once.
    EditNazwa->setFocus();
    EditNazwa->selectAll();
}

void TFormZdarzenia::UsunZdarzenie()
{
    const EventsList::Wiersz* w = m_model->Wiersz(biezacyWiersz());
    if (Przegladarka || !w)
        return;
    // Passing -1 makes the refill select the first remaining row. When Usun returns false the list
    // stays as it was.
    if (m_lista.Usun(w->id))
        FillZdarzenia(m_lista.RodzajWlasciciela, m_lista.IdWlasciciela, -1, false);
}

void TFormZdarzenia::SpeedButtonGoraClick()
{
    const EventsList::Wiersz* w = m_model->Wiersz(biezacyWiersz());
    if (!w)
        return;
    // The id is copied because the refill replaces the model's rows, after which w would point at
    // freed data. The same id then keeps the moved event selected.
    const int id = w->id;
    if (m_lista.PytajOZapis(PanelTekst(), false, nullptr) == EventsList::Odpowiedz::Anuluj)
        return;
    if (m_lista.Przesun(id, -1))
        FillZdarzenia(m_lista.RodzajWlasciciela, m_lista.IdWlasciciela, id, false);
}

// Mirror of SpeedButtonGoraClick, moving the event one place towards the end.
void TFormZdarzenia::SpeedButtonDolClick()
{
    const EventsList::Wiersz* w = m_model->Wiersz(biezacyWiersz());
    if (!w)
        return;
    const int id = w->id;
    if (m_lista.PytajOZapis(PanelTekst(), false, nullptr) == EventsList::Odpowiedz::Anuluj)
        return;
    if (m_lista.Przesun(id, 1))
        FillZdarzenia(m_lista.RodzajWlasciciela, m_lista.IdWlasciciela, id, false);
}

void TFormZdarzenia::SpeedButtonSortClick()
{
    // The condition is checked again here because this method is public and can be called without
    // the button, whose disabled state would otherwise stop it.
    if (Przegladarka || !m_lista.SortowanieDostepne())
        return;
    if (m_lista.PytajOZapis(PanelTekst(), false, nullptr) == EventsList::Odpowiedz::Anuluj)
        return;
    m_lista.SortujWgDaty();
    FillZdarzenia(m_lista.RodzajWlasciciela, m_lista.IdWlasciciela, -1, false);
}

void TFormZdarzenia::Zamknij()
{
    reject();
}

// The close button and Zamknij both end up here, as does Escape in a QDialog, so unsaved edits are
// asked about on each of these ways out. Cancelling keeps the window open with the edits.
void TFormZdarzenia::reject()
{
    if (m_lista.Zmodyfikowane && m_lista.AktualneZdarzenie >= 0) {
        if (m_lista.PytajOZapis(PanelTekst(), false, nullptr) == EventsList::Odpowiedz::Anuluj)
            return;
        m_lista.Zmodyfikowane = false;
    }
    // The list is closed before the base class ends the dialog, so its final state is ready when
    // the caller reads it.
    m_lista.Zamknij();
    ProgramDialog::reject();
}

void TFormZdarzenia::wybierzRodzine()
{
    if (Przegladarka || !gBaza)
        return;
    // A local copy whose address goes to the dialog; declared before okno, it outlives it.
    const QStringList rodziny = gBaza->Rodziny.Items();
    TFormSelectFamily okno(this);
    okno.WybierzZListy(&rodziny, EditRodzina->text());
    if (okno.exec() != QDialog::Accepted)
        return;
    EditRodzina->setText(okno.Wynik);
    // setText signals only when the text differs; this call marks the event changed even if the
    // same family is picked again.
    zmianaDanych();
}

void TFormZdarzenia::edytujDate()
{
    if (Przegladarka)
        return;
    KVData d;
    d.Parse(EditData->text());
    TFormDataInsert okno(this);
    okno.EditDate(d);
    // Accepted and ResultDate are read once EditDate has returned. The date is written back in
    // display form, so its spelling may differ from what was typed. The focus moves on to the
    // description whatever the outcome.
    if (okno.Accepted) {
        EditData->setText(okno.ResultDate.ToDisplayText(false, false));
        zmianaDanych();
    }
    MemoOpis->setFocus();
}

// Edits the place named in the field, or a new one prepared from the typed text when no place has
// that name. An existing place is changed directly in the database object; a new one belongs to
// nowe until it is registered.
void TFormZdarzenia::edytujMiejsce()
{
    if (!PersonDialogHooks::EdytujMiejsce || !gBaza)
        return;
    const QString wpisane = LEAdresMiasto->currentText();
    TMiejsce* istniejace = gBaza->FindMiejsceByName(wpisane);
    std::unique_ptr<TMiejsce> nowe;
    if (!istniejace) {
        nowe = std::make_unique<TMiejsce>();
        nowe->ID = gBaza->NextId();
        nowe->Nazwa = wpisane;
        nowe->Miejscowosc = wpisane;
    }
    TMiejsce& m = istniejace ? *istniejace : *nowe;
    if (!PersonDialogHooks::EdytujMiejsce(this, m))
        return; // a new place is thrown away
    gBaza->MarkModified();
    // Copied before release, since m may refer to the object whose ownership is about to be given
    // away.
    const QString nazwa = m.Nazwa;
    if (nowe)
        RegisterMiejsce(*gBaza, nowe.release(), QString(), -1, -1, -1);
    LEAdresMiasto->setEditText(nazwa);
    // Editing other details of the place does not change the event, which refers to it here by
    // name; only a different name marks the event as changed.
    if (nazwa != wpisane)
        zmianaDanych();
}

void TFormZdarzenia::edytujMultimedia()
{
    TZdarzenie* z = gBaza->FindZdarzenie(m_lista.AktualneZdarzenie);
    if (!z || !PersonDialogHooks::EdytujMultimedia || Przegladarka)
        return;
    // The hook works on copies, so cancelling leaves the event untouched. Accepted changes go
    // straight into the event without waiting for the save button, hence the flag for the caller
    // and the refresh of count and picture.
    IdList ids = z->Zdjecia;
    int domyslne = z->ZdjDom;
    if (PersonDialogHooks::EdytujMultimedia(this, z->Nazwa, z->ID, ids, domyslne)) {
        z->Zdjecia = ids;
        z->ZdjDom = domyslne;
        m_lista.ZmienioneZdarzenia = true;
        odswiezMultimedia();
        pokazZdjecie();
    }
}

void TFormZdarzenia::edytujMonografie()
{
    const EventsList::Wiersz* w = m_model->Wiersz(biezacyWiersz());
    const QString folder = folderMonografii();
    if (!w || folder.isEmpty())
        return;
    // The file name is derived from the event's id, so renaming the event does not detach its
    // monograph. The button is refreshed afterwards because the file may exist only now.
    OtworzOpisWEdytorze(5, folder, w->nazwa, MonografiaFileName(w->id), 4, this);
    odswiezMonografie();
}

void TFormZdarzenia::pokazZdjecie()
{
    // Cleared first, so a click cannot open the picture of the event shown before.
    m_plikZdjecia.clear();
    m_idZdjecia = -1;
    const TZdarzenie* z = gBaza ? gBaza->FindZdarzenie(m_lista.AktualneZdarzenie) : nullptr;
    if (z) {
        const TZdjecie* zd = gBaza->FindZdjecie(z->ZdjDom);
        // Only a default item of picture type is shown; another type or a missing item leaves the
        // path empty.
        if (zd && zd->Typ == TZdjecie::TypZdjecie) {
            m_plikZdjecia = zd->GetFilePath(false);
            m_nazwaZdjecia = zd->Nazwa;
            m_opisZdjecia = zd->Opis;
            m_idZdjecia = zd->ID;
        }
    }
    QImage obraz(PaintBoxZdjecie->size(), QImage::Format_RGB32);
    const QColor tlo = palette().color(QPalette::Window);
    obraz.fill(tlo);
    const QString miniatura =
        m_plikZdjecia.isEmpty() ? QString() : MiniaturyUnit::Instance().PobierzMiniature(m_plikZdjecia);
    // Packs the colour with red in the lowest byte, the reverse of QRgb: red 240, green 128, blue
    // 16 gives 0x1080F0.
    const int kolor = tlo.red() | (tlo.green() << 8) | (tlo.blue() << 16);
    RysujMiniature(nullptr, &obraz, obraz.rect(), 10, false, m_plikZdjecia, miniatura, kolor, true, nullptr, nullptr,
                   nullptr, false, false, false, 2);
    PaintBoxZdjecie->setPixmap(QPixmap::fromImage(obraz));
}

// The hook gets the first chance to show the picture; if it is unset or returns false, the
// system's viewer is tried.
void TFormZdarzenia::klikZdjecie()
{
    if (m_plikZdjecia.isEmpty())
        return;
    if (PersonDialogHooks::PokazZdjecie &&
        PersonDialogHooks::PokazZdjecie(this, m_lista.AktualneZdarzenie, m_idZdjecia, m_plikZdjecia, m_nazwaZdjecia,
                                        m_opisZdjecia))
        return;
    // Only pictures and documents go to the system's viewer.
    if (IsViewableDocument(m_plikZdjecia))
        QDesktopServices::openUrl(QUrl::fromLocalFile(m_plikZdjecia));
}

// Handles events of child controls that have installed this filter. Returning true consumes the
// event, so a double click that opens the date form does not also select text in the field.
bool TFormZdarzenia::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == EditData && !Przegladarka) {
            edytujDate();
            return true;
        }
        if (watched == LEAdresMiasto->lineEdit()) {
            edytujMiejsce();
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonRelease && watched == PaintBoxZdjecie) {
        klikZdjecie();
        return true;
    }
    // Bound to the list, so Delete pressed in a text field still deletes text and not the event.
    if (event->type() == QEvent::KeyPress && watched == ListViewZdjecia && !Przegladarka) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Insert) {
            WstawMultimedia();
            return true;
        }
        if (key == Qt::Key_Delete) {
            UsunZdarzenie();
            return true;
        }
    }
    return ProgramDialog::eventFilter(watched, event);
}

void TFormZdarzenia::keyPressEvent(QKeyEvent* event)
{
    ProgramDialog::keyPressEvent(event);
}

// Creates the window on the first call, which must come after the QApplication exists, and returns
// the same one from then on. State therefore carries over between openings until FillZdarzenia
// resets it.
TFormZdarzenia& FormZdarzenia()
{
    static TFormZdarzenia* okno = new TFormZdarzenia;
    return *okno;
}
