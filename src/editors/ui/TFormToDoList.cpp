/*
 * Shows a filtered, sortable task table above a panel whose edits go straight into the selected
 * KVTodoItem, with no save step. TaskList makes the rows, TaskRowsModel presents them, and
 * WybraneZadanie leads from the selected row back to the record by id. OdswiezListeZadan rebuilds
 * everything, while ZmianaZadania and PoZmianieLinku patch a single row. PokazZadanie fills the
 * panel under the m_wypelnianie flag so that filling is not mistaken for typing. SetFiltrObiektu
 * has to be called before showing, since it arms the loading done in FormActivate.
 */
#include "editors/ui/TFormToDoList.h"

#include "editors/ui/EditorsServices.h"

#include "datafile/RaportWydruk.h"
#include "editors/ui/RecordEditorWindow.h"
#include "editors/ui/TFormListaOsob.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "foundation/ProgramState.h"
#include "model/KVBaza.h"
#include "model/KVTodoItem.h"
#include "reports/TabularPdf.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Windows colour values hold red in the lowest byte.
QColor KolorBgr(unsigned v)
{
    // For example 0x00E1FFFF gives red 255, green 255 and blue 225, a pale yellow.
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

} // namespace

// Holds a reference, not a copy: the view reads the rows live, so a change to Wiersze must be
// followed by Odswiez or OdswiezWiersz.
TaskRowsModel::TaskRowsModel(TaskList& lista, QObject* parent)
    : QAbstractTableModel(parent),
      m_lista(lista)
{
}

int TaskRowsModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent means a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_lista.Wiersze.size());
}

int TaskRowsModel::columnCount(const QModelIndex& parent) const
{
    // The number 7 must agree with the header array, its bound in headerData and the last column,
    // 6, in OdswiezWiersz.
    return parent.isValid() ? 0 : 7;
}

QVariant TaskRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_lista.Wiersze.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        // value() gives an empty string if a row has fewer texts than there are columns.
        return m_lista.Wiersze[index.row()].teksty.value(index.column());
    case Qt::BackgroundRole:
        // Row 1 gets the pale yellow, rows 0 and 2 the near-white.
        return KolorBgr(index.row() % 2 ? 0x00E1FFFF : 0x00FDFFFF);
    case Qt::TextAlignmentRole:
        return index.column() <= 1 ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    default:
        return {};
    }
}

QVariant TaskRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // The macro only marks the texts for translation; the lookup happens in TFormToDoList::tr
    // below, so the context name here must stay that of the class.
    static const char* const naglowki[] = {
        QT_TRANSLATE_NOOP("TFormToDoList", "LP"),    QT_TRANSLATE_NOOP("TFormToDoList", "Data"),
        QT_TRANSLATE_NOOP("TFormToDoList", "Temat"), QT_TRANSLATE_NOOP("TFormToDoList", "Dotyczy"),
        QT_TRANSLATE_NOOP("TFormToDoList", "Uwagi"), QT_TRANSLATE_NOOP("TFormToDoList", "Priorytet"),
        QT_TRANSLATE_NOOP("TFormToDoList", "Status")};
    QString t = section >= 0 && section < 7 ? TFormToDoList::tr(naglowki[section]) : QString();
    // Column 0 gets no arrow, matching ColumnClick, which does not sort by it.
    if (section >= 1 && section == m_lista.KolumnaSortu)
        t += m_lista.Malejaco ? QStringLiteral(" ▼") : QStringLiteral(" ▲");
    return t;
}

void TaskRowsModel::Odswiez()
{
    // A reset makes the view drop its selection, so callers choose a row again afterwards.
    beginResetModel();
    endResetModel();
}

void TaskRowsModel::OdswiezWiersz(int wiersz)
{
    // Covers the whole row without a reset, so the selection and the scroll position stay.
    Q_EMIT dataChanged(index(wiersz, 0), index(wiersz, 6));
}

TFormToDoList::TFormToDoList(QWidget* parent, TaskListServices uslugi)
    : ProgramDialog(parent, Qt::WindowStaysOnTopHint),
      m_uslugi(std::move(uslugi))
{
    setWindowTitle(tr("Lista zadań"));
    resize(900, 620);
    auto* v = new QVBoxLayout(this);
    auto* filtr = new QHBoxLayout;
    SpeedButtonUsunFiltr = new QToolButton(this);
    SpeedButtonUsunFiltr->setText(tr("Usuń filtr"));
    ComboBoxStatusFiltr = new QComboBox(this);
    ComboBoxStatusFiltr->addItems(TaskList::StatusyFiltra());
    // Set before the signal is connected further down, so building the window does not start a
    // refresh.
    ComboBoxStatusFiltr->setCurrentIndex(1);
    AdvEditwyszukaj = new QLineEdit(this);
    BitBtnFiltrOsobaZwiazekUsun = new QPushButton(tr("Usuń filtr dla [osoba/związek]"), this);
    LabelStatus = new QLabel(this);
    filtr->addWidget(SpeedButtonUsunFiltr);
    filtr->addWidget(new QLabel(tr("Status:"), this));
    filtr->addWidget(ComboBoxStatusFiltr);
    filtr->addWidget(new QLabel(tr("Wyszukaj"), this));
    filtr->addWidget(AdvEditwyszukaj, 1);
    filtr->addWidget(BitBtnFiltrOsobaZwiazekUsun);
    filtr->addWidget(LabelStatus);
    v->addLayout(filtr);

    ListViewToDo = new QTableView(this);
    ListViewToDo->setObjectName(QStringLiteral("ListViewToDo"));
    Model = new TaskRowsModel(m_lista, ListViewToDo);
    // Must precede the column widths, which need existing columns, and the connection to
    // selectionModel(), because setModel installs a new selection model.
    ListViewToDo->setModel(Model);
    ListViewToDo->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewToDo->setSelectionMode(QAbstractItemView::SingleSelection);
    ListViewToDo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewToDo->setShowGrid(true);
    ListViewToDo->verticalHeader()->hide();
    int kolumna = 0;
    for (int w : {40, 90, 160, 160, 130, 80, 80})
        ListViewToDo->setColumnWidth(kolumna++, w);
    v->addWidget(ListViewToDo, 1);

    Panel4 = new QWidget(this);
    auto* g = new QGridLayout(Panel4);
    PanelTekst = new QLabel(tr("Wybierz zadanie do edycji"), Panel4);
    PanelTekst->setAlignment(Qt::AlignCenter);
    AdvEdittodoDotyczy = new QLineEdit(Panel4);
    AdvEdittodoDotyczy->setReadOnly(true);
    AdvEditTemat = new QLineEdit(Panel4);
    AdvComboBoxPriorytet = new QComboBox(Panel4);
    // The position in the box is the stored number itself: priority 2 is the third item, text
    // 1842. PokazZadanie and ZmianaZadania rely on this, so the order must not change.
    for (int p = 0; p <= 2; ++p)
        AdvComboBoxPriorytet->addItem(GetTekst(1840 + p));
    AdvComboBoxStatus = new QComboBox(Panel4);
    // Same rule for the status: 3 is the fourth item, text 1853.
    for (int s = 0; s <= 4; ++s)
        AdvComboBoxStatus->addItem(GetTekst(1850 + s));
    ButtonOsoba = new QPushButton(tr("Wybierz osobę z listy"), Panel4);
    ButtonZwiazek = new QPushButton(tr("Wybierz związek z listy"), Panel4);
    ButtonEdytuj = new QPushButton(tr("Edytuj..."), Panel4);
    ButtonUsunRel = new QPushButton(tr("Usuń powiązanie"), Panel4);
    Label1 = new QLabel(tr("Uwagi"), Panel4);
    MemoUwagi = new QPlainTextEdit(Panel4);
    g->addWidget(PanelTekst, 0, 0, 1, 4);
    g->addWidget(new QLabel(tr("Temat"), Panel4), 1, 0);
    g->addWidget(AdvEditTemat, 1, 1, 1, 3);
    g->addWidget(new QLabel(tr("Dotyczy"), Panel4), 2, 0);
    g->addWidget(AdvEdittodoDotyczy, 2, 1);
    auto* linki = new QHBoxLayout;
    for (QPushButton* b : {ButtonOsoba, ButtonZwiazek, ButtonEdytuj, ButtonUsunRel})
        linki->addWidget(b);
    g->addLayout(linki, 2, 2, 1, 2);
    g->addWidget(new QLabel(tr("Priorytet"), Panel4), 3, 0);
    g->addWidget(AdvComboBoxPriorytet, 3, 1);
    g->addWidget(new QLabel(tr("Status"), Panel4), 3, 2);
    g->addWidget(AdvComboBoxStatus, 3, 3);
    g->addWidget(Label1, 4, 0);
    g->addWidget(MemoUwagi, 4, 1, 1, 3);
    v->addWidget(Panel4);

    auto* dol = new QHBoxLayout;
    BitBtnUsunOsobe = new QPushButton(tr("&Usuń  (Del)"), this);
    BitBtnNowaOsoba = new QPushButton(tr("&Dodaj   (Ins)"), this);
    BitBtn3 = new QPushButton(tr("Drukuj &PDF"), this);
    BitBtn1 = new QPushButton(tr("Zamknij"), this);
    dol->addWidget(BitBtnNowaOsoba);
    dol->addWidget(BitBtnUsunOsobe);
    dol->addWidget(BitBtn3);
    dol->addStretch(1);
    dol->addWidget(BitBtn1);
    v->addLayout(dol);

    // Each selection change restarts the 200 ms, so running through rows with the arrow keys fills
    // the panel once, after the last move.
    Timer1.setSingleShot(true);
    Timer1.setInterval(200);
    connect(&Timer1, &QTimer::timeout, this, &TFormToDoList::PokazZadanie);
    connect(ListViewToDo->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        BitBtnUsunOsobe->setEnabled(WybranyWiersz() >= 0);
        Timer1.start();
    });
    connect(ListViewToDo->horizontalHeader(), &QHeaderView::sectionClicked, this, &TFormToDoList::ColumnClick);
    connect(ComboBoxStatusFiltr, &QComboBox::currentIndexChanged, this, [this] {
        // The id is taken before the rebuild, so the same task stays selected if it still passes
        // the filter.
        const KVTodoItem* z = WybraneZadanie();
        OdswiezListeZadan(z ? z->ID : -1);
    });
    connect(AdvEditwyszukaj, &QLineEdit::textChanged, this, [this] {
        const KVTodoItem* z = WybraneZadanie();
        OdswiezListeZadan(z ? z->ID : -1);
    });
    connect(SpeedButtonUsunFiltr, &QToolButton::clicked, this, &TFormToDoList::SpeedButtonUsunFiltrClick);
    connect(BitBtnFiltrOsobaZwiazekUsun, &QPushButton::clicked, this, &TFormToDoList::BitBtnFiltrOsobaZwiazekUsunClick);
    connect(AdvEditTemat, &QLineEdit::textChanged, this, &TFormToDoList::ZmianaZadania);
    connect(AdvComboBoxPriorytet, &QComboBox::currentIndexChanged, this, &TFormToDoList::ZmianaZadania);
    connect(AdvComboBoxStatus, &QComboBox::currentIndexChanged, this, &TFormToDoList::ZmianaZadania);
    connect(MemoUwagi, &QPlainTextEdit::textChanged, this, &TFormToDoList::ZmianaZadania);
    // 1 stands for a person and 2 for a union; WybierzObiekt uses the number both as the picker's
    // mode and as the stored link type.
    connect(ButtonOsoba, &QPushButton::clicked, this, [this] { WybierzObiekt(1); });
    connect(ButtonZwiazek, &QPushButton::clicked, this, [this] { WybierzObiekt(2); });
    connect(ButtonUsunRel, &QPushButton::clicked, this, &TFormToDoList::ButtonUsunRelClick);
    connect(ButtonEdytuj, &QPushButton::clicked, this, &TFormToDoList::ButtonEdytujClick);
    connect(BitBtnNowaOsoba, &QPushButton::clicked, this, &TFormToDoList::BitBtnNowaOsobaClick);
    connect(BitBtnUsunOsobe, &QPushButton::clicked, this, &TFormToDoList::BitBtnUsunOsobeClick);
    connect(BitBtn3, &QPushButton::clicked, this, &TFormToDoList::BitBtn3Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormToDoList::reject);
}

TFormToDoList* TFormToDoList::instance()
{
    static TFormToDoList* okno = new TFormToDoList(nullptr, UslugiEdytorow().zadania);
    return okno;
}

void TFormToDoList::SetFiltrObiektu(int rodzaj, int id)
{
    m_lista.SetFiltrObiektu(rodzaj, id);
    // The rows are not rebuilt yet; the next activation does it.
    m_odswiez = true;
}

void TFormToDoList::FormActivate()
{
    // Activation also happens when a picker or a question closes. The flag limits loading to once
    // per SetFiltrObiektu, so the selection is not lost on return.
    if (!m_odswiez)
        return;
    m_odswiez = false;
    TaskList::WczytajStaraListeZadan((*gBaza), TaskList::CzytajSiatkeZadan);
    OdswiezListeZadan(-1);
    UstawTytul();
}

int TFormToDoList::WybranyWiersz() const
{
    const QModelIndexList rows = ListViewToDo->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void TFormToDoList::WybierzWiersz(int wiersz)
{
    // A row outside the table, -1 included, clears the selection.
    if (wiersz >= 0 && wiersz < Model->rowCount()) {
        ListViewToDo->selectRow(wiersz);
        ListViewToDo->scrollTo(Model->index(wiersz, 0));
    } else {
        ListViewToDo->clearSelection();
    }
}

// Sorting and filtering make a row number differ from the position in Zadania, so the record is
// searched for by the row's id. Returns null without a selection or when no record has that id;
// the record stays owned by the database.
KVTodoItem* TFormToDoList::WybraneZadanie() const
{
    const int w = WybranyWiersz();
    if (w < 0 || w >= m_lista.Wiersze.size())
        return nullptr;
    const int id = m_lista.Wiersze[w].id;
    for (const auto& z : (*gBaza).Zadania)
        if (z->ID == id)
            return z.get();
    return nullptr;
}

// Takes the filters from the controls, rebuilds the rows and selects the task with the given id;
// callers pass -1 when there is none to keep.
void TFormToDoList::OdswiezListeZadan(int idWybrany)
{
    m_lista.StatusFiltr = ComboBoxStatusFiltr->currentIndex();
    m_lista.Szukaj = AdvEditwyszukaj->text();
    m_lista.Wypelnij((*gBaza));
    Model->Odswiez();
    LabelStatus->setText(m_lista.Etykieta());
    // If the wanted task is not among the rows, the first row is taken; in an empty list w stays
    // -1 and the panel shows its prompt.
    int w = m_lista.WierszZadania(idWybrany);
    if (w < 0 && !m_lista.Wiersze.isEmpty())
        w = 0;
    WybierzWiersz(w);
    ListViewToDo->setFocus();
    BitBtnUsunOsobe->setEnabled(w >= 0);
    SpeedButtonUsunFiltr->setEnabled(m_lista.FiltrUkrywa());
    // Fills the panel at once and stops the timer that the new selection has started, so it is not
    // filled twice.
    PokazZadanie();
}

void TFormToDoList::UstawTytul()
{
    setWindowTitle(m_lista.Tytul());
    // FiltrRodzaj 0 means no person or union filter, hence nothing to remove.
    BitBtnFiltrOsobaZwiazekUsun->setVisible(m_lista.FiltrRodzaj != 0);
}

void TFormToDoList::PokazZadanie()
{
    Timer1.stop();
    // The setters below emit the signals connected to ZmianaZadania. Without the flag, setting the
    // subject would at once write the previous task's status, priority and notes into this one.
    m_wypelnianie = true;
    KVTodoItem* z = WybraneZadanie();
    const bool jest = z != nullptr;
    // ButtonEdytuj is not in this list: without a task it is disabled, not hidden.
    for (QWidget* w :
         {static_cast<QWidget*>(AdvEditTemat), static_cast<QWidget*>(AdvEdittodoDotyczy),
          static_cast<QWidget*>(MemoUwagi), static_cast<QWidget*>(Label1), static_cast<QWidget*>(AdvComboBoxStatus),
          static_cast<QWidget*>(AdvComboBoxPriorytet), static_cast<QWidget*>(ButtonOsoba),
          static_cast<QWidget*>(ButtonZwiazek), static_cast<QWidget*>(ButtonUsunRel)})
        w->setVisible(jest);
    PanelTekst->setVisible(!jest);
    if (jest) {
        AdvEditTemat->setText(z->Temat);
        AdvEdittodoDotyczy->setText(z->GetDotyczyText());
        UstawMemo(MemoUwagi, z->Uwagi);
        AdvComboBoxStatus->setCurrentIndex(z->Status);
        AdvComboBoxPriorytet->setCurrentIndex(z->Priorytet);
        // Choosing is possible only while the task has no link, so another person or union can be
        // picked only after the present link is removed.
        ButtonOsoba->setEnabled(z->DotyczyTyp == 0);
        ButtonZwiazek->setEnabled(z->DotyczyTyp == 0);
        ButtonUsunRel->setEnabled(z->DotyczyTyp != 0);
        // An unset callback counts as "editor not open". With type 1 and no edytorOsobyOtwarty,
        // osoba is true.
        const bool osoba = z->DotyczyTyp == 1 && !(m_uslugi.edytorOsobyOtwarty && m_uslugi.edytorOsobyOtwarty());
        const bool zwiazek = z->DotyczyTyp == 2 && !(m_uslugi.edytorZwiazkuOtwarty && m_uslugi.edytorZwiazkuOtwarty());
        ButtonEdytuj->setEnabled(z->DotyczyID != -1 && (osoba || zwiazek));
    } else {
        ButtonEdytuj->setEnabled(false);
    }
    m_wypelnianie = false;
    // The focus moves here because OdswiezListeZadan gives it to the table just before calling
    // this method. The flag is cleared so that later selections leave the focus alone.
    if (jest && m_dodano) {
        AdvEditTemat->setFocus();
        m_dodano = false;
    }
}

void TFormToDoList::ZmianaZadania()
{
    if (m_wypelnianie)
        return;
    KVTodoItem* z = WybraneZadanie();
    if (!z)
        return;
    z->Temat = AdvEditTemat->text();
    // currentIndex() is -1 when nothing is chosen; that is stored as 0.
    z->Priorytet = std::max(0, AdvComboBoxPriorytet->currentIndex());
    z->Status = std::max(0, AdvComboBoxStatus->currentIndex());
    z->Uwagi = TekstMemo(MemoUwagi);
    const int w = WybranyWiersz();
    // The texts are patched in place, so the row keeps its position even if the new status no
    // longer fits the filter or the sort order; the next rebuild settles that. A non-null task
    // guarantees that w is a valid row.
    QStringList& t = m_lista.Wiersze[w].teksty;
    // Indexes follow the header: 2 subject, 4 notes, 5 priority, 6 status. Column 3, the link, is
    // kept by PoZmianieLinku.
    t[2] = z->Temat;
    t[4] = z->Uwagi;
    t[5] = z->GetPriorytetText();
    t[6] = z->GetStatusText();
    Model->OdswiezWiersz(w);
    (*gBaza).MarkModified();
}

void TFormToDoList::BitBtnNowaOsobaClick()
{
    const int id = m_lista.Dodaj((*gBaza));
    // Set before the refresh, which ends in PokazZadanie, where the flag is read and cleared.
    m_dodano = true;
    OdswiezListeZadan(id);
}

void TFormToDoList::BitBtnUsunOsobeClick()
{
    const int w = WybranyWiersz();
    // Without a selected row the question is not asked.
    if (w < 0 || !orma::askTakNie(GetTekst(54)))
        return;
    // The value returned by Usun is used as the id of the task to select next.
    OdswiezListeZadan(m_lista.Usun((*gBaza), w));
}

void TFormToDoList::ColumnClick(int kolumna)
{
    if (kolumna < 1)
        return;
    // Sorting changes row numbers, so the task is remembered by its record and its row is looked
    // up again after the reset.
    const KVTodoItem* z = WybraneZadanie();
    m_lista.KliknietoKolumne(kolumna);
    Model->Odswiez();
    WybierzWiersz(z ? m_lista.WierszZadania(z->ID) : -1);
}

void TFormToDoList::SpeedButtonUsunFiltrClick()
{
    const KVTodoItem* z = WybraneZadanie();
    const int id = z ? z->ID : -1;
    // Clearing the two controls would otherwise trigger a refresh for each change; blocked, they
    // lead to the single one at the end, with the id taken beforehand.
    const QSignalBlocker b1(AdvEditwyszukaj);
    const QSignalBlocker b2(ComboBoxStatusFiltr);
    AdvEditwyszukaj->clear();
    ComboBoxStatusFiltr->setCurrentIndex(0);
    OdswiezListeZadan(id);
}

void TFormToDoList::BitBtnFiltrOsobaZwiazekUsunClick()
{
    // Drops the object filter first, since the call below rebuilds the rows. That call also clears
    // the search text and the status, so everything is shown.
    m_lista.SetFiltrObiektu(0, -1);
    UstawTytul();
    SpeedButtonUsunFiltrClick();
}

// Common end of linking and unlinking: patches column 3, marks the database as modified and
// refills the panel, which switches the link buttons over.
void TFormToDoList::PoZmianieLinku(KVTodoItem& z)
{
    const int w = WybranyWiersz();
    if (w >= 0) {
        m_lista.Wiersze[w].teksty[3] = z.GetDotyczyText();
        Model->OdswiezWiersz(w);
    }
    (*gBaza).MarkModified();
    PokazZadanie();
}

void TFormToDoList::WybierzObiekt(int tryb)
{
    KVTodoItem* z = WybraneZadanie();
    if (!z)
        return;
    TFormListaOsob& picker = FormListaOsob();
    picker.SetupMode(tryb, true, QString());
    picker.setCaller(this);
    picker.exec();
    // Closing the picker without a choice leaves the link as it was.
    if (picker.WybraneId().isEmpty())
        return;
    z->DotyczyTyp = tryb;
    z->DotyczyID = picker.WybraneId().first();
    PoZmianieLinku(*z);
}

void TFormToDoList::ButtonUsunRelClick()
{
    KVTodoItem* z = WybraneZadanie();
    if (!z)
        return;
    // Type 0 with id -1 is the unlinked state that PokazZadanie tests for.
    z->DotyczyTyp = 0;
    z->DotyczyID = -1;
    PoZmianieLinku(*z);
}

void TFormToDoList::ButtonEdytujClick()
{
    const KVTodoItem* z = WybraneZadanie();
    if (!z)
        return;
    KVBaza& baza = (*gBaza);
    // The record is looked up first, so a link to an id the database does not hold opens nothing.
    if (z->DotyczyTyp == 1 && m_uslugi.edytujOsobe && baza.FindOsoba(z->DotyczyID))
        m_uslugi.edytujOsobe(z->DotyczyID);
    else if (z->DotyczyTyp == 2 && m_uslugi.edytujZwiazek && baza.FindZwiazek(z->DotyczyID))
        m_uslugi.edytujZwiazek(z->DotyczyID);
}

void TFormToDoList::BitBtn3Click()
{
    RaportWydruk opis;
    opis.SetTytul(tr("Lista zadań"));
    opis.KolorWiersza = -1;
    // The columns must be added in the order of the row texts, because each row's teksty is handed
    // over whole as Data1.
    AddRaportItem(opis.Kolumny, tr("LP"), -1, 25, QString());
    AddRaportItem(opis.Kolumny, tr("Data"), 3, 70, QString());
    AddRaportItem(opis.Kolumny, tr("Temat"), 1, 140, QString());
    AddRaportItem(opis.Kolumny, tr("Dotyczy"), 1, 135, QString());
    AddRaportItem(opis.Kolumny, tr("Uwagi"), 1, 100, QString());
    AddRaportItem(opis.Kolumny, tr("Priorytet"), 2, 60, QString());
    AddRaportItem(opis.Kolumny, tr("Status"), 2, 70, QString());
    TabularGroup grupa;
    // Prints the current rows, so the filters and the sort order on the screen apply to the PDF
    // too.
    for (const TaskList::Wiersz& w : m_lista.Wiersze) {
        RaportItem wiersz;
        wiersz.Data1 = w.teksty;
        grupa.rows.Kolumny.append(wiersz);
    }
    OstatniPdf = ZapiszListePDF(nullptr, TabularGeneric, opis, {grupa}, false, true);
}

void TFormToDoList::keyPressEvent(QKeyEvent* event)
{
    // In the WersjaPrzegladarki case neither key adds or removes a task here.
    if (!WersjaPrzegladarki()) {
        if (event->key() == Qt::Key_Insert) {
            BitBtnNowaOsobaClick();
            return;
        }
        // Delete counts only while the table has the focus, so that pressing it in another control
        // does not remove the task.
        if (event->key() == Qt::Key_Delete && ListViewToDo->hasFocus()) {
            BitBtnUsunOsobeClick();
            return;
        }
    }
    ProgramDialog::keyPressEvent(event);
}
