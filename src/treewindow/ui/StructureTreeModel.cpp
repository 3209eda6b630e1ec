/*
 * Presents the nodes of a StrukturaDrzewa to Qt's item views and paints the small pictures that go
 * with them. An index carries its StructureTreeNode in the internal pointer, so Wezel() turns it
 * back into a node, and parent(), data() and flags() start from there. The model does not own the
 * nodes: an index is usable only as long as its node lives. StateImageDelegate reads StanRole and
 * draws that picture, taken from the shared cache in Ikona(), to the left of the normal item.
 */
#include "treewindow/ui/StructureTreeModel.h"

#include <QPainter>
#include <QPixmap>

#include "chart/TElement.h"
#include "treewindow/StrukturaDrzewa.h"

StructureTreeModel::StructureTreeModel(StrukturaDrzewa& struktura, QObject* parent)
    : QAbstractItemModel(parent),
      m_struktura(struktura)
{
}

void StructureTreeModel::Odswiez()
{
    const int n = rowCount();
    // Without roots the second corner would be index(-1, 0), an invalid index, so no range is
    // sent.
    if (n > 0)
        Q_EMIT dataChanged(index(0, 0), index(n - 1, 0));
    // The views repaint what they show; a full layout is not needed.
    Q_EMIT layoutChanged();
}

// Row 0 and row 1 are fixed here and repeated in IndeksWezla(); both must agree, or parent() would
// give the wrong root row. Other rows give null.
StructureTreeNode* StructureTreeModel::korzen(int row) const
{
    return row == 0 ? m_struktura.WezelPrzodkow() : row == 1 ? m_struktura.WezelPotomkow() : nullptr;
}

// The cast holds only for indexes made by this model; one from a proxy model must be mapped to the
// source first.
StructureTreeNode* StructureTreeModel::Wezel(const QModelIndex& index)
{
    return index.isValid() ? static_cast<StructureTreeNode*>(index.internalPointer()) : nullptr;
}

QModelIndex StructureTreeModel::IndeksWezla(const StructureTreeNode* wezel) const
{
    if (!wezel)
        return {};
    if (!wezel->Rodzic) {
        const int row = wezel == m_struktura.WezelPrzodkow() ? 0 : 1;
        return createIndex(row, 0, const_cast<StructureTreeNode*>(wezel));
    }
    return createIndex(wezel->Pozycja(), 0, const_cast<StructureTreeNode*>(wezel));
}

QModelIndex StructureTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column != 0 || row < 0)
        return {};
    if (!parent.isValid()) {
        StructureTreeNode* k = korzen(row);
        return k ? createIndex(row, 0, k) : QModelIndex();
    }
    StructureTreeNode* p = Wezel(parent);
    if (!p || row >= p->LiczbaDzieci())
        return {};
    return createIndex(row, 0, p->Dziecko(row));
}

QModelIndex StructureTreeModel::parent(const QModelIndex& index) const
{
    StructureTreeNode* w = Wezel(index);
    if (!w || !w->Rodzic)
        return {};
    return IndeksWezla(w->Rodzic);
}

int StructureTreeModel::rowCount(const QModelIndex& parent) const
{
    // Both roots are counted as soon as the first exists, so they have to be set together.
    if (!parent.isValid())
        return m_struktura.WezelPrzodkow() ? 2 : 0;
    StructureTreeNode* w = Wezel(parent);
    return w ? w->LiczbaDzieci() : 0;
}

int StructureTreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant StructureTreeModel::data(const QModelIndex& index, int role) const
{
    const StructureTreeNode* w = Wezel(index);
    if (!w)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return w->Tekst;
    case Qt::DecorationRole:
        return Ikona(w->Obraz);
    case StanRole:
        return w->Stan;
    case Qt::ForegroundRole: {
        if (!w->Element)
            return {};
        // A highlighted box shows its node in blue.
        int czesc = 0;
        int indeks = w->Pozycja();
        // czesc picks the part of the element to ask for: 1 when the parent node stands for the
        // same element, or when IsZwiazek() holds and this node is its Para.Wezel; otherwise 0.
        if (w->Rodzic && w->Rodzic->Element == w->Element)
            czesc = 1;
        if (w->Element->IsZwiazek() && w == w->Element->Para.Wezel)
            czesc = 1;
        if (const ObiektGraficzny* o = w->Element->GetObiektGraficzny(czesc, indeks); o && o->Wyrozniony)
            return QColor(Qt::blue);
        return {};
    }
    default:
        return {};
    }
}

Qt::ItemFlags StructureTreeModel::flags(const QModelIndex& index) const
{
    const StructureTreeNode* w = Wezel(index);
    if (!w)
        return Qt::NoItemFlags;
    // Only the nodes of elements can be selected.
    return w->Element ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::ItemIsEnabled;
}

QIcon StructureTreeModel::Ikona(int obraz)
{
    // Filled on first use and kept until the program ends. An unknown number is cached too, as a
    // fully transparent picture.
    static QHash<int, QIcon> ikony;
    if (obraz < 0)
        return {};
    auto it = ikony.find(obraz);
    if (it != ikony.end())
        return *it;
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    switch (obraz) {
    case StructureTreeNode::ObrazKobieta:
        g.setBrush(QColor(220, 90, 120));
        g.setPen(QColor(150, 40, 70));
        g.drawEllipse(QRectF(3, 3, 10, 10));
        break;
    case StructureTreeNode::ObrazMezczyzna:
        g.setBrush(QColor(70, 120, 210));
        g.setPen(QColor(30, 60, 140));
        // Half coordinates put the one-pixel pen on whole pixels: from 3.5 it covers pixel 3
        // exactly, so the edge stays sharp despite antialiasing.
        g.drawRect(QRectF(3.5, 3.5, 9, 9));
        break;
    case StructureTreeNode::ObrazZwiazek:
        g.setBrush(Qt::NoBrush);
        g.setPen(QPen(QColor(200, 150, 30), 2));
        g.drawEllipse(QRectF(2, 5, 7, 7));
        g.drawEllipse(QRectF(7, 5, 7, 7));
        break;
    case StructureTreeNode::ObrazGrupa:
        g.setBrush(QColor(240, 200, 80));
        g.setPen(QColor(160, 120, 20));
        g.drawRect(QRectF(2.5, 5.5, 11, 8));
        g.drawRect(QRectF(2.5, 3.5, 5, 2));
        break;
    case StructureTreeNode::ObrazBrak:
        g.setBrush(QColor(220, 220, 220));
        g.setPen(QColor(160, 160, 160));
        g.drawRect(QRectF(2.5, 5.5, 11, 8));
        break;
    case StructureTreeNode::ObrazPrzodkowie:
        g.setBrush(QColor(120, 170, 90));
        g.setPen(QColor(60, 110, 40));
        g.drawPolygon(QPolygonF({QPointF(8, 2), QPointF(14, 13), QPointF(2, 13)}));
        break;
    case StructureTreeNode::StanWidoczny:
        g.setBrush(Qt::white);
        g.setPen(QColor(60, 60, 60));
        g.drawRect(QRectF(2.5, 2.5, 11, 11));
        g.setPen(QPen(QColor(20, 140, 40), 2));
        g.drawPolyline(QPolygonF({QPointF(4.5, 8), QPointF(7, 11), QPointF(12, 4.5)}));
        break;
    case StructureTreeNode::StanUkryty:
        g.setBrush(QColor(235, 235, 235));
        g.setPen(QColor(120, 120, 120));
        g.drawRect(QRectF(2.5, 2.5, 11, 11));
        break;
    default:
        break;
    }
    // Painting has to end before the pixmap is copied into the icon.
    g.end();
    return *ikony.insert(obraz, QIcon(p));
}

void StateImageDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int stan = index.data(StructureTreeModel::StanRole).toInt();
    QStyleOptionViewItem o(option);
    if (stan >= 0) {
        // Centred in height: a 22-pixel row leaves (22 - 16) / 2 = 3 pixels above the picture.
        const QRect r(option.rect.left() + 1, option.rect.top() + (option.rect.height() - 16) / 2, 16, 16);
        StructureTreeModel::Ikona(stan).paint(painter, r);
    }
    o.rect.setLeft(option.rect.left() + Szerokosc);
    QStyledItemDelegate::paint(painter, o, index);
}

QSize StateImageDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    s.rwidth() += Szerokosc;
    return s.expandedTo(QSize(0, 18));
}

bool StateImageDelegate::TrafiaStan(const QRect& prostokat, const QPoint& punkt, const QModelIndex& index)
{
    // The validity test is needed: an invalid index yields an empty value, which toInt() turns
    // into 0, and that would pass as a state. Only x is tested, so the caller must already have
    // found the row; with left 40, x from 40 to 57 hits and 58 does not.
    return index.isValid() && index.data(StructureTreeModel::StanRole).toInt() >= 0 && punkt.x() >= prostokat.left() &&
           punkt.x() < prostokat.left() + Szerokosc;
}
