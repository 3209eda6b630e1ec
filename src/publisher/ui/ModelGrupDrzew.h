#pragma once

#include <QAbstractItemModel>

class GrupyDrzew;

// The tree groups for a tree view: groups at the top level, their trees below
// (a tree's id in IdRole). Only a group's name can be edited; an empty name
// is refused. The model shows the groups it is given and is told of their
// changes (Odswiez).
class ModelGrupDrzew : public QAbstractItemModel
{
    Q_OBJECT

public:
    static constexpr int IdRole = Qt::UserRole + 1;

    explicit ModelGrupDrzew(GrupyDrzew& grupy, QObject* parent = nullptr);

    // The groups changed under the model.
    void Odswiez();
    // The node of a group (drzewo -1) or of a tree of a group.
    QModelIndex Indeks(int grupa, int drzewo) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    GrupyDrzew& m_grupy;
};
