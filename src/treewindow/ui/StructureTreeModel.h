#pragma once

#include <QAbstractItemModel>
#include <QStyledItemDelegate>

class StrukturaDrzewa;
class StructureTreeNode;

// The structure tree's nodes as a model: the two root nodes on top, every
// node's data its StructureTreeNode. Filled in one reset per binding; image
// and text changes repaint it without a reset.
class StructureTreeModel : public QAbstractItemModel
{
public:
    static constexpr int WezelRole = Qt::UserRole + 1;
    static constexpr int StanRole = Qt::UserRole + 2;

    StructureTreeModel(StrukturaDrzewa& struktura, QObject* parent);
    void Poczatek() { beginResetModel(); }
    void Koniec() { endResetModel(); }
    // Node images, texts or highlight marks changed.
    void Odswiez();

    QModelIndex IndeksWezla(const StructureTreeNode* wezel) const;
    static StructureTreeNode* Wezel(const QModelIndex& index);
    // The pictures of the node and state images (our own drawings).
    static QIcon Ikona(int obraz);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    StructureTreeNode* korzen(int row) const;
    StrukturaDrzewa& m_struktura;
};

// Draws a node's state image in front of its picture and text, and tells
// whether a point hits it.
class StateImageDelegate : public QStyledItemDelegate
{
public:
    static constexpr int Szerokosc = 18;
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    static bool TrafiaStan(const QRect& prostokat, const QPoint& punkt, const QModelIndex& index);
};
