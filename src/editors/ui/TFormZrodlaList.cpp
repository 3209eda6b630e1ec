/*
 * Shows one owner's citations in a table and lets the user add, edit, delete, reorder them or open
 * their scans. CitationList holds the ids and does the changes, while the window keeps m_wiersze,
 * the row data behind the table, in step with Model so that a row number indexes both.
 * FillOdwolania must run first with otwarcie true; after a change the handlers call it again with
 * false to rebuild the rows and pick a selection. Row selection drives which buttons are enabled,
 * and the viewer edition hides the changing ones.
 */
#include "editors/ui/TFormZrodlaList.h"

#include "editors/ui/DialogParts.h"
#include "editors/ui/TFormOdwolanie.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "foundation/ProgramState.h"
#include "model/KVBaza.h"
#include "model/TZrodloOdwolanie.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

TFormZrodlaList::TFormZrodlaList(QWidget* parent)
    : ProgramDialog(parent)
{
    setWindowTitle(tr("Odwołania do źródeł"));
    setMinimumWidth(700);
    // Queries the keyboard at the moment of the call, because the modal editor has its own event
    // loop and the key state from the last event here may be stale.
    CtrlWcisniety = [] { return QApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier); };
    auto* v = new QVBoxLayout(this);
    PanelTytul = PanelTytulu(this);
    v->addWidget(PanelTytul);
    auto* srodek = new QHBoxLayout;
    ListViewZdjecia = new QTableView(this);
    ListViewZdjecia->setObjectName(QStringLiteral("ListViewZdjecia"));
    Model = new QStandardItemModel(0, 8, ListViewZdjecia);
    Model->setHorizontalHeaderLabels({tr("LP"), tr("Nazwa / Tytuł"), tr("Typ"), tr("Dotyczy"), tr("Strona"),
                                      tr("Prywatne"), tr("Skan #1"), tr("Skan #2")});
    ListViewZdjecia->setModel(Model);
    ListViewZdjecia->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewZdjecia->setSelectionMode(QAbstractItemView::SingleSelection);
    ListViewZdjecia->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewZdjecia->verticalHeader()->hide();
    // One width for each of the model's 8 columns, in header order; adding a column means
    // extending the labels, this list and the alignment rules in FillOdwolania.
    int kolumna = 0;
    for (int w : {40, 300, 80, 100, 70, 80, 60, 60})
        ListViewZdjecia->setColumnWidth(kolumna++, w);
    srodek->addWidget(ListViewZdjecia, 1);
    auto* strzalki = new QVBoxLayout;
    SpeedButtonGora = new QToolButton(this);
    SpeedButtonGora->setArrowType(Qt::UpArrow);
    SpeedButtonGora->setToolTip(tr("Przesuń w górę"));
    SpeedButtonDol = new QToolButton(this);
    SpeedButtonDol->setArrowType(Qt::DownArrow);
    SpeedButtonDol->setToolTip(tr("Przesuń w dół"));
    strzalki->addWidget(SpeedButtonGora);
    strzalki->addWidget(SpeedButtonDol);
    strzalki->addStretch(1);
    srodek->addLayout(strzalki);
    v->addLayout(srodek, 1);
    auto* dol = new QHBoxLayout;
    BitBtndodaj = new QPushButton(tr("Dodaj (Ins)"), this);
    BitBtnEdytujZrodlo = new QPushButton(tr("&Edytuj"), this);
    BitBtnUsun = new QPushButton(tr("Usuń (Del)"), this);
    BitBtnPokazSkan1 = new QPushButton(tr("Skan #1"), this);
    BitBtnPokazSkan2 = new QPushButton(tr("Skan #2"), this);
    BitBtn4 = new QPushButton(tr("Zamknij"), this);
    for (QPushButton* b : {BitBtndodaj, BitBtnEdytujZrodlo, BitBtnUsun, BitBtnPokazSkan1, BitBtnPokazSkan2})
        dol->addWidget(b);
    dol->addStretch(1);
    dol->addWidget(BitBtn4);
    v->addLayout(dol);
    BitBtnEdytujZrodlo->setEnabled(false);

    connect(BitBtndodaj, &QPushButton::clicked, this, &TFormZrodlaList::WstawMultimedia);
    connect(BitBtnEdytujZrodlo, &QPushButton::clicked, this, &TFormZrodlaList::BitBtnEdytujZrodloClick);
    connect(ListViewZdjecia, &QTableView::doubleClicked, this, &TFormZrodlaList::BitBtnEdytujZrodloClick);
    connect(BitBtnUsun, &QPushButton::clicked, this, &TFormZrodlaList::UsunZdarzenie);
    connect(SpeedButtonGora, &QToolButton::clicked, this, [this] { PrzesunClick(true); });
    connect(SpeedButtonDol, &QToolButton::clicked, this, [this] { PrzesunClick(false); });
    connect(BitBtnPokazSkan1, &QPushButton::clicked, this, [this] { PokazSkanClick(1); });
    connect(BitBtnPokazSkan2, &QPushButton::clicked, this, [this] { PokazSkanClick(2); });
    connect(BitBtn4, &QPushButton::clicked, this, &TFormZrodlaList::reject);
    // setModel gives the view a new selection model, so this connection has to come after it.
    connect(ListViewZdjecia->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TFormZrodlaList::ListViewZdjeciaSelectItem);
}

TFormZrodlaList* TFormZrodlaList::instance()
{
    // Built on the first call and reused, so title, ids and rows from the previous owner stay
    // until the next opening fill.
    static TFormZrodlaList* okno = new TFormZrodlaList;
    return okno;
}

void TFormZrodlaList::FillOdwolania(const QString& tytul, int rodzaj, int idObiektu, int idWybrany, bool otwarcie)
{
    // The ids are already in m_lista.Lista, put there through Lista(). Refreshes pass an empty
    // title and zeros, which are ignored because this block is skipped.
    if (otwarcie) {
        PanelTytul->setText(tytul);
        m_lista.Otworz(m_lista.Lista, rodzaj, idObiektu);
    }
    const bool przegladarka = WersjaPrzegladarki();
    for (QWidget* w : {static_cast<QWidget*>(SpeedButtonGora), static_cast<QWidget*>(SpeedButtonDol),
                       static_cast<QWidget*>(BitBtnUsun), static_cast<QWidget*>(BitBtndodaj)})
        w->setVisible(!przegladarka);
    BitBtnEdytujZrodlo->setText(przegladarka ? GetTekst(146) : tr("&Edytuj"));
    for (QWidget* w : {static_cast<QWidget*>(SpeedButtonGora), static_cast<QWidget*>(SpeedButtonDol),
                       static_cast<QWidget*>(BitBtnUsun), static_cast<QWidget*>(BitBtnPokazSkan1),
                       static_cast<QWidget*>(BitBtnPokazSkan2), static_cast<QWidget*>(BitBtnEdytujZrodlo)})
        w->setEnabled(false);
    // Replaced before the model is emptied: removing rows can fire selectionChanged, and the
    // handler then checks its row against this new list.
    m_wiersze = m_lista.Wiersze((*gBaza));
    Model->removeRows(0, Model->rowCount());
    int wybrany = -1;
    for (const CitationList::Wiersz& w : m_wiersze) {
        QList<QStandardItem*> komorki;
        for (int k = 0; k < w.kolumny.size(); ++k) {
            auto* item = new QStandardItem(w.kolumny[k]);
            // Column 0 is aligned left, 4 right and 5 to 7 centred; columns 1 to 3 keep the
            // default.
            if (k == 0 || k == 4)
                item->setTextAlignment(k == 4 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
            else if (k >= 5)
                item->setTextAlignment(Qt::AlignCenter);
            komorki.append(item);
        }
        // Taken before appendRow, so the count equals the index the row is about to get: with two
        // rows present, the third is row 2.
        if (w.id == idWybrany)
            wybrany = Model->rowCount();
        Model->appendRow(komorki);
    }
    // An id that is not in the list, such as the -1 passed after a deletion, falls back to the
    // first row. An empty list keeps -1 and selects nothing.
    if (wybrany == -1 && Model->rowCount() > 0)
        wybrany = 0;
    if (wybrany >= 0) {
        ListViewZdjecia->selectRow(wybrany);
        ListViewZdjecia->scrollTo(Model->index(wybrany, 0));
        ListViewZdjecia->setFocus();
    }
    ListViewZdjeciaSelectItem();
    // Cleared on opening alone. A refresh must leave the flag, since the caller reads it after the
    // window closes to decide whether to take the list back.
    if (otwarcie)
        m_lista.Zmieniono = false;
}

int TFormZrodlaList::WybraneId() const
{
    const QModelIndexList rows = ListViewZdjecia->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return -1;
    const int r = rows.first().row();
    return r < m_wiersze.size() ? m_wiersze[r].id : -1;
}

void TFormZrodlaList::ListViewZdjeciaSelectItem()
{
    const QModelIndexList rows = ListViewZdjecia->selectionModel()->selectedRows();
    const int r = rows.isEmpty() ? -1 : rows.first().row();
    // Guards the indexing below: when it is false, the && stops before m_wiersze[r] is read. With
    // 3 rows, row 0 can go down but not up, and row 2 up but not down.
    const bool jest = r >= 0 && r < m_wiersze.size();
    BitBtnEdytujZrodlo->setEnabled(jest);
    BitBtnUsun->setEnabled(jest);
    SpeedButtonGora->setEnabled(jest && r > 0);
    SpeedButtonDol->setEnabled(jest && r < m_wiersze.size() - 1);
    BitBtnPokazSkan1->setEnabled(jest && m_wiersze[r].skan1);
    BitBtnPokazSkan2->setEnabled(jest && m_wiersze[r].skan2);
}

void TFormZrodlaList::WstawMultimedia()
{
    if (WersjaPrzegladarki())
        return;
    // The new citation belongs to this method until Dodaj takes it over; if the editor closes
    // without saving, it is destroyed on return.
    auto nowe = std::make_unique<TZrodloOdwolanie>();
    TFormOdwolanie* edytor = TFormOdwolanie::instance();
    edytor->EdytujOdwolanie(nowe.get(), true);
    edytor->setCaller(this);
    edytor->exec();
    if (edytor->Zapisano()) {
        TZrodloOdwolanie* o = m_lista.Dodaj((*gBaza), std::move(nowe));
        FillOdwolania(QString(), 0, 0, o ? o->ID : -1, false);
    }
    // Ctrl held as the editor closes also closes this list, saved or not. The first test matters
    // because calling an empty std::function throws.
    if (CtrlWcisniety && CtrlWcisniety())
        reject();
}

void TFormZrodlaList::BitBtnEdytujZrodloClick()
{
    TZrodloOdwolanie* o = (*gBaza).FindOdwolanie(WybraneId());
    if (!o)
        return;
    // Remembered before the editor opens, because the editor works on the citation itself and may
    // point it at another source; PoEdycji gets both the old id and the edited object.
    const int stareIdZrodla = o->IdZrodla;
    TFormOdwolanie* edytor = TFormOdwolanie::instance();
    edytor->EdytujOdwolanie(o, false);
    edytor->setCaller(this);
    edytor->exec();
    if (edytor->Zapisano() && !WersjaPrzegladarki()) {
        m_lista.PoEdycji((*gBaza), *o, stareIdZrodla);
        FillOdwolania(QString(), 0, 0, o->ID, false);
    }
    if (CtrlWcisniety && CtrlWcisniety())
        reject();
}

void TFormZrodlaList::UsunZdarzenie()
{
    const int id = WybraneId();
    if (id == -1 || WersjaPrzegladarki())
        return;
    if (!orma::askTakNie(GetTekst(54)))
        return;
    if (m_lista.Usun((*gBaza), id))
        FillOdwolania(QString(), 0, 0, -1, false);
}

void TFormZrodlaList::PrzesunClick(bool wGore)
{
    const int id = WybraneId();
    // The position comes from the id list and not from the table row, as Przesun works on that
    // list. Selecting the same id afterwards lets repeated clicks carry one citation along.
    const int pozycja = m_lista.Lista.indexOf(id);
    if (id == -1 || !m_lista.Przesun((*gBaza), pozycja, wGore))
        return;
    FillOdwolania(QString(), 0, 0, id, false);
}

void TFormZrodlaList::PokazSkanClick(int numer)
{
    const TZrodloOdwolanie* o = (*gBaza).FindOdwolanie(WybraneId());
    if (!o || o->GetPlik(numer, true).isEmpty())
        return;
    OtworzBezpiecznie(o->GetPlik(numer, false));
}

void TFormZrodlaList::keyPressEvent(QKeyEvent* event)
{
    if (!WersjaPrzegladarki()) {
        // Insert works wherever the focus is in the window, Delete just while the table has it. In
        // the viewer edition both go to the base class.
        if (event->key() == Qt::Key_Insert) {
            WstawMultimedia();
            return;
        }
        if (event->key() == Qt::Key_Delete && ListViewZdjecia->hasFocus()) {
            UsunZdarzenie();
            return;
        }
    }
    ProgramDialog::keyPressEvent(event);
}
