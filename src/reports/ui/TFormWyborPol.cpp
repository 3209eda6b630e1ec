/*
 * Keeps a multi-selection list in step with a record of the order in which its rows were picked.
 * DodajAtrybut fills the model, selection changes in the view reach ListViewAtrSelectItem, and
 * that passes each change on to m_wybor, which Id and Nazwy read. The buttons only end the dialog;
 * the picks stay in m_wybor after either of them until the list is cleared.
 */
#include "reports/ui/TFormWyborPol.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace {
TFormWyborPol* gWyborPol = nullptr;
}

TFormWyborPol::TFormWyborPol(QWidget* parent)
    : ProgramDialog(parent)
{
    // The newest dialog takes over instance(), even while an older one still exists.
    gWyborPol = this;
    setWindowTitle(tr("Wybór pól"));
    setPositionRule(PositionRule::ScreenCenter);
    auto* top = new QVBoxLayout(this);
    m_model = new QStandardItemModel(0, 1, this);
    m_model->setHorizontalHeaderLabels({tr("Nazwy atrybutów")});
    ListViewAtr = new QTreeView(this);
    ListViewAtr->setObjectName(QStringLiteral("ListViewAtr"));
    ListViewAtr->setRootIsDecorated(false);
    ListViewAtr->setModel(m_model);
    ListViewAtr->setSelectionMode(QAbstractItemView::MultiSelection);
    ListViewAtr->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewAtr->header()->resizeSection(0, 320);
    ListViewAtr->setMinimumSize(340, 360);
    top->addWidget(ListViewAtr);
    top->addWidget(new QLabel(tr("Atrybuty są wybierane zgodnie z kolejnością zaznaczania."), this));
    auto* buttons = new QHBoxLayout;
    BitBtn2 = new QPushButton(tr("Wybierz pola"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setDefault(true);
    BitBtn3 = new QPushButton(tr("Zamknij"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    buttons->addStretch();
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn3);
    top->addLayout(buttons);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);
    connect(ListViewAtr->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TFormWyborPol::ListViewAtrSelectItem);
}

TFormWyborPol::~TFormWyborPol()
{
    // An older dialog destroyed after a newer one was made must not clear the newer one's pointer.
    if (gWyborPol == this)
        gWyborPol = nullptr;
}

TFormWyborPol* TFormWyborPol::instance()
{
    return gWyborPol;
}

void TFormWyborPol::DodajAtrybut(int id, const QString& caption)
{
    if (id == -100) {
        // Removing selected rows makes the selection model report them as deselected, which runs
        // ListViewAtrSelectItem. Clearing m_wybor afterwards leaves it empty whatever those calls
        // did.
        m_model->removeRows(0, m_model->rowCount());
        m_wybor.Wyczysc();
        return;
    }
    auto* item = new QStandardItem(caption);
    // The id travels with the row, so a selection change can be traced to its attribute without
    // relying on row numbers.
    item->setData(id, Qt::UserRole);
    m_model->appendRow(item);
}

void TFormWyborPol::ListViewAtrSelectItem(const QItemSelection& selected, const QItemSelection& deselected)
{
    // One signal may carry several items (a range picked with Shift): each
    // is taken in list order, as the items would have been reported singly.
    for (const QModelIndex& i : deselected.indexes())
        m_wybor.Zmiana(i.data(Qt::UserRole).toInt(), i.data().toString(), false);
    for (const QModelIndex& i : selected.indexes())
        m_wybor.Zmiana(i.data(Qt::UserRole).toInt(), i.data().toString(), true);
}
