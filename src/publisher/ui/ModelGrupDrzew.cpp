/*
 * Shows the tree groups as a two-level, one-column item model that keeps no copy: every row, name
 * and id is read from m_grupy when a view asks. An index is therefore only a position, and its
 * internal id tells the level and the way back to the parent. The third tree of the second group,
 * for example, has row 2 and id 2, from which parent() gives group row 1. Changes made to the
 * groups elsewhere have to be followed by Odswiez; a rename typed in the view comes in through
 * setData.
 */
#include "publisher/ui/ModelGrupDrzew.h"

#include "publisher/GrupyDrzew.h"

namespace {
// A tree's node carries its group's row + 1 as internal id; a group's carries 0.
constexpr quintptr kGrupa = 0;
} // namespace

ModelGrupDrzew::ModelGrupDrzew(GrupyDrzew& grupy, QObject* parent)
    : QAbstractItemModel(parent),
      m_grupy(grupy)
{
}

void ModelGrupDrzew::Odswiez()
{
    // After a reset the views have no current row and nothing expanded, so the caller has to set
    // both again.
    beginResetModel();
    endResetModel();
}

QModelIndex ModelGrupDrzew::Indeks(int grupa, int drzewo) const
{
    if (grupa < 0 || grupa >= m_grupy.Grupy().size())
        return {};
    const QModelIndex g = index(grupa, 0);
    return drzewo < 0 ? g : index(drzewo, 0, g);
}

QModelIndex ModelGrupDrzew::index(int row, int column, const QModelIndex& parent) const
{
    if (column != 0 || row < 0)
        return {};
    if (!parent.isValid())
        return row < m_grupy.Grupy().size() ? createIndex(row, 0, kGrupa) : QModelIndex();
    // A tree has no children: only a node with a group's id may be the parent.
    if (parent.internalId() != kGrupa)
        return {};
    const int g = parent.row();
    // The bounds are tested against the present groups, as an index held from before a change may
    // point past the end.
    if (g >= m_grupy.Grupy().size() || row >= m_grupy.Grupy()[g].drzewa.size())
        return {};
    return createIndex(row, 0, quintptr(g) + 1);
}

QModelIndex ModelGrupDrzew::parent(const QModelIndex& child) const
{
    if (!child.isValid() || child.internalId() == kGrupa)
        return {};
    return createIndex(int(child.internalId() - 1), 0, kGrupa);
}

int ModelGrupDrzew::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return int(m_grupy.Grupy().size());
    if (parent.internalId() != kGrupa || parent.row() >= m_grupy.Grupy().size())
        return 0;
    return int(m_grupy.Grupy()[parent.row()].drzewa.size());
}

int ModelGrupDrzew::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant ModelGrupDrzew::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const auto& grupy = m_grupy.Grupy();
    if (index.internalId() == kGrupa) {
        if (index.row() >= grupy.size())
            return {};
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return grupy[index.row()].nazwa;
        return {};
    }
    const int g = int(index.internalId() - 1);
    if (g >= grupy.size() || index.row() >= grupy[g].drzewa.size())
        return {};
    const GrupyDrzew::Drzewo& d = grupy[g].drzewa[index.row()];
    if (role == Qt::DisplayRole)
        return d.nazwa;
    if (role == IdRole)
        return d.id;
    return {};
}

bool ModelGrupDrzew::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.internalId() != kGrupa)
        return false;
    // The rename works on the chosen group, so the choice moves to the edited row and is put back
    // afterwards, also when the name was refused.
    const GrupyDrzew::Wybor przed = m_grupy.Wybrany();
    m_grupy.Wybierz({index.row(), -1});
    const bool zmieniono = m_grupy.ZmienNazwe(value.toString());
    m_grupy.Wybierz(przed);
    if (zmieniono)
        Q_EMIT dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return zmieniono;
}

Qt::ItemFlags ModelGrupDrzew::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.internalId() == kGrupa)
        f |= Qt::ItemIsEditable;
    return f;
}
