#pragma once

#include <QStringList>

#include "foundation/ui/ProgramWindow.h"
#include "reports/RaportListaOsob.h"

class QPushButton;
class QStandardItemModel;
class QTreeView;
class QItemSelection;

// "Wybór pól": picks several attributes and hands them back in the order in
// which they were selected. Callers clear it (DodajAtrybut with -100), offer
// the attributes still free, show it modally and on OK read Id and Nazwy.
class TFormWyborPol : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormWyborPol(QWidget* parent = nullptr);
    ~TFormWyborPol() override;
    static TFormWyborPol* instance();

    // -100 clears the list and the picks; any other id appends an item.
    void DodajAtrybut(int id, const QString& caption);
    // The picks, parallel lists in picking order.
    const QStringList& Id() const { return m_wybor.Id; }
    const QStringList& Nazwy() const { return m_wybor.Nazwy; }

    QTreeView* ListViewAtr = nullptr;
    QStandardItemModel* m_model = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;

private:
    void ListViewAtrSelectItem(const QItemSelection& selected, const QItemSelection& deselected);
    KolejnoscWyboru m_wybor;
};
