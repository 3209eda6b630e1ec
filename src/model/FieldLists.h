#pragma once

#include <QHash>
#include <QList>
#include <QString>

// One entry of a field list offered to the user (columns, sort keys, filter
// conditions, find-and-replace): the caption with the field id it stands for.
struct FieldListEntry
{
    QString caption;
    int id = 0;

    bool operator==(const FieldListEntry&) const = default;
};
using FieldList = QList<FieldListEntry>;

// Puts the entry into a list kept in caption order (the interface language's
// collation, letter case ignored); a caption already there (ignoring case)
// keeps its entry and the new one is dropped. True when inserted.
bool InsertSortedUnique(FieldList& sorted, const FieldListEntry& entry);

// The attribute vocabulary of one record kind in the data file: attribute
// names in file order, each with its field id. Names are looked up without
// regard to letter case and the first entry of a name wins.
class AttributeCatalog
{
public:
    void Clear();
    void Add(const QString& name, int id);

    int Count() const { return static_cast<int>(m_entries.size()); }
    const QString& Name(int index) const { return m_entries.at(index).caption; }
    int Id(int index) const { return m_entries.at(index).id; }

    // Position of the first entry of that name, or -1.
    int IndexOf(const QString& name) const;
    // Field id of the first entry of that name, or notFound.
    int FindId(const QString& name, int notFound = -1) const;

private:
    FieldList m_entries;
    QHash<QString, int> m_index; // case-folded name -> first position
};
