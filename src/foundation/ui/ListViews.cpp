/*
 * Frames the column header of a tree or table view, then widens the view by one pixel so that its
 * size really changes; null and other views are left alone.
 */
#include "foundation/ui/ListViews.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QTableView>
#include <QTreeView>

void SetListViewHeaderFrame(QAbstractItemView* view)
{
    if (!view)
        return;
    QHeaderView* header = nullptr;
    if (auto* tree = qobject_cast<QTreeView*>(view))
        header = tree->header();
    else if (auto* table = qobject_cast<QTableView*>(view))
        header = table->horizontalHeader();
    if (!header)
        return;
    header->setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    view->resize(view->width() + 1, view->height());
}
