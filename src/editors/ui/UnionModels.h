#pragma once

#include <QAbstractTableModel>
#include <QIcon>

#include "editors/PersonUnions.h"
#include "editors/UnionOperations.h"

// The small lists of the union windows: the children of a union (the union
// editor's columns or a person's unions dialog's) and a person's unions.

class ChildrenModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum class Uklad { Edytor, ZwiazkiOsoby };
    ChildrenModel(const QList<WierszDziecka>& wiersze, Uklad uklad, QObject* parent = nullptr);

    void Reset();
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Rows painted in the two alternating colours of a person's unions dialog.
    bool Paski = false;

    // Image 18: the doubtful child's mark.
    static QIcon ObrazekWatpliwe();

private:
    const QList<WierszDziecka>& m_wiersze;
    Uklad m_uklad;
};

class UnionRowsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    UnionRowsModel(const QList<PersonUnions::WierszZwiazku>& wiersze, QObject* parent = nullptr);
    void Reset();
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const QList<PersonUnions::WierszZwiazku>& m_wiersze;
};

// The background of a row of a person's unions dialog by its parity.
QColor KolorWiersza(int wiersz);
