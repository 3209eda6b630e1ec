/*
 * Keeps the user's list of external tools in the rows of a tree widget and lets the user add,
 * edit, delete and reorder them. The rows are the one store: the constructor fills them from
 * WczytajNarzedzia, Narzedzia() builds a list from them on request, and the destructor writes that
 * list back with ZapiszNarzedzia. Closing the dialog therefore saves nothing by itself. The
 * commands act on the current row only when it is also selected, and ListViewToolsSelectItem sets
 * which buttons are enabled.
 */
#include "shell/ui/TFormKonfiguratorNarzedzi.h"

#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "foundation/ui/MessageWindows.h"
#include "shell/ui/TFormEdycjaNarzedzia.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TFormKonfiguratorNarzedzi::TFormKonfiguratorNarzedzi(QWidget* parent)
    : ProgramDialog(parent)
{
    setWindowTitle(tr("Konfigurator narzędzi"));
    ListViewTools = new QTreeWidget(this);
    ListViewTools->setColumnCount(1);
    ListViewTools->setHeaderLabels({tr("Nazwa")});
    ListViewTools->setRootIsDecorated(false);
    ListViewTools->setSelectionMode(QAbstractItemView::SingleSelection);
    BitBtnDodaj = new QPushButton(tr("Dodaj ..."), this);
    BitBtnEdytuj = new QPushButton(tr("Edytuj"), this);
    BitBtnUsun = new QPushButton(tr("Usuń"), this);
    SpeedButtonGora = new QToolButton(this);
    SpeedButtonGora->setArrowType(Qt::UpArrow);
    SpeedButtonGora->setToolTip(tr("Przesuń w górę"));
    SpeedButtonDol = new QToolButton(this);
    SpeedButtonDol->setArrowType(Qt::DownArrow);
    SpeedButtonDol->setToolTip(tr("Przesuń w dół"));
    BitBtn4 = new QPushButton(tr("Zamknij"), this);
    BitBtnDodaj->setDefault(true);

    auto* side = new QVBoxLayout;
    side->addWidget(BitBtnDodaj);
    side->addWidget(BitBtnEdytuj);
    side->addWidget(BitBtnUsun);
    side->addWidget(SpeedButtonGora);
    side->addWidget(SpeedButtonDol);
    side->addStretch(1);
    side->addWidget(BitBtn4);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(ListViewTools, 1);
    layout->addLayout(side);

    connect(BitBtnDodaj, &QPushButton::clicked, this, &TFormKonfiguratorNarzedzi::BitBtnDodajClick);
    connect(BitBtnEdytuj, &QPushButton::clicked, this, &TFormKonfiguratorNarzedzi::BitBtnEdytujClick);
    connect(ListViewTools, &QTreeWidget::itemDoubleClicked, this, &TFormKonfiguratorNarzedzi::BitBtnEdytujClick);
    connect(BitBtnUsun, &QPushButton::clicked, this, &TFormKonfiguratorNarzedzi::BitBtnUsunClick);
    connect(SpeedButtonGora, &QToolButton::clicked, this, &TFormKonfiguratorNarzedzi::SpeedButtonGoraClick);
    connect(SpeedButtonDol, &QToolButton::clicked, this, &TFormKonfiguratorNarzedzi::SpeedButtonDolClick);
    connect(BitBtn4, &QPushButton::clicked, this, &QDialog::reject);
    connect(ListViewTools, &QTreeWidget::itemSelectionChanged, this,
            &TFormKonfiguratorNarzedzi::ListViewToolsSelectItem);

    for (const Narzedzie& n : WczytajNarzedzia())
        addRow(n);
    // Gives the buttons their first state by hand: with nothing selected, Edytuj, Usuń and both
    // arrows are off.
    ListViewToolsSelectItem();
}

TFormKonfiguratorNarzedzi::~TFormKonfiguratorNarzedzi()
{
    // The dialog's children are deleted later, in the base class destructors, so ListViewTools can
    // still be read here.
    ZapiszNarzedzia(Narzedzia());
}

QList<Narzedzie> TFormKonfiguratorNarzedzi::Narzedzia() const
{
    QList<Narzedzie> result;
    for (int i = 0; i < ListViewTools->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = ListViewTools->topLevelItem(i);
        result.append({item->text(0), item->data(0, Qt::UserRole).toString()});
    }
    return result;
}

void TFormKonfiguratorNarzedzi::BuildMenu(QMenu* menu)
{
    // Each menu entry carries only its position i, and UruchomNarzedzie looks that position up in
    // the rows as they are at the click. After rows are added, removed or moved the menu has to be
    // built again, or an entry would start another tool.
    BuildToolsMenu(menu, Narzedzia(), [this](int i) { UruchomNarzedzie(i); });
}

void TFormKonfiguratorNarzedzi::UruchomNarzedzie(int index)
{
    const QList<Narzedzie> tools = Narzedzia();
    if (index >= 0 && index < tools.size())
        ::UruchomNarzedzie(tools[index].Sciezka); // a failure shows nothing
}

void TFormKonfiguratorNarzedzi::addRow(const Narzedzie& n, int at)
{
    auto* item = new QTreeWidgetItem({n.Nazwa});
    item->setData(0, Qt::UserRole, n.Sciezka);
    if (at < 0)
        ListViewTools->addTopLevelItem(item);
    else
        ListViewTools->insertTopLevelItem(at, item);
}

bool TFormKonfiguratorNarzedzi::edit(QString& nazwa, QString& program)
{
    TFormEdycjaNarzedzia dialog(this);
    dialog.Nazwa = nazwa;
    dialog.Program = program;
    dialog.FormShow();
    orma::execModal(dialog);
    // Zapisano alone decides: without it the caller's strings keep their old values, since they
    // are written only below.
    if (!dialog.Zapisano)
        return false;
    nazwa = dialog.Nazwa;
    program = dialog.Program;
    return true;
}

void TFormKonfiguratorNarzedzi::BitBtnDodajClick()
{
    QString nazwa;
    QString program;
    if (edit(nazwa, program)) {
        addRow({nazwa, program});
        ListViewToolsSelectItem();
    }
}

void TFormKonfiguratorNarzedzi::BitBtnEdytujClick()
{
    QTreeWidgetItem* item = ListViewTools->currentItem();
    if (!item || !item->isSelected())
        return;
    QString nazwa = item->text(0);
    QString program = item->data(0, Qt::UserRole).toString();
    if (edit(nazwa, program)) {
        item->setText(0, nazwa);
        item->setData(0, Qt::UserRole, program);
    }
}

void TFormKonfiguratorNarzedzi::BitBtnUsunClick()
{
    QTreeWidgetItem* item = ListViewTools->currentItem();
    if (!item || !item->isSelected())
        return;
    if (!orma::askTakNie(GetTekst(54)))
        return;
    // Deleting a QTreeWidgetItem also takes it out of its tree, so no separate removal is needed.
    delete item;
    ListViewToolsSelectItem();
}

void TFormKonfiguratorNarzedzi::moveSelected(int delta)
{
    QTreeWidgetItem* item = ListViewTools->currentItem();
    if (!item || !item->isSelected())
        return;
    const int from = ListViewTools->indexOfTopLevelItem(item);
    const int to = from + delta;
    if (to < 0 || to >= ListViewTools->topLevelItemCount())
        return;
    // takeTopLevelItem hands the row over without deleting it, and the rows after it move up by
    // one. Inserting at "to" therefore gives the final position in both directions: moving A down
    // in A, B, C has from 0 and to 1, leaves B, C and ends as B, A, C.
    ListViewTools->takeTopLevelItem(from);
    ListViewTools->insertTopLevelItem(to, item);
    // Taking the row out dropped its selection, so it is made current and selected again; repeated
    // clicks on an arrow then move the same row.
    ListViewTools->setCurrentItem(item);
    item->setSelected(true);
    ListViewTools->setFocus();
    ListViewToolsSelectItem();
}

void TFormKonfiguratorNarzedzi::SpeedButtonGoraClick()
{
    moveSelected(-1);
}

void TFormKonfiguratorNarzedzi::SpeedButtonDolClick()
{
    moveSelected(1);
}

void TFormKonfiguratorNarzedzi::ListViewToolsSelectItem()
{
    QTreeWidgetItem* item = ListViewTools->currentItem();
    const bool selected = item && item->isSelected();
    const int count = ListViewTools->topLevelItemCount();
    const int index = selected ? ListViewTools->indexOfTopLevelItem(item) : -1;
    BitBtnEdytuj->setEnabled(selected);
    BitBtnUsun->setEnabled(selected);
    // With three rows and the first selected only the down arrow is on; with a single row neither
    // is.
    SpeedButtonGora->setEnabled(selected && count >= 2 && index > 0);
    SpeedButtonDol->setEnabled(selected && count >= 2 && index < count - 1);
}
