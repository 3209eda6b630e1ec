/*
 * Finds attribute names through a hash of case-folded names kept beside the ordered entries, and
 * fills caption-sorted lists by binary search.
 */
#include "model/FieldLists.h"

#include "model/TextOrder.h"

#include <algorithm>

void AttributeCatalog::Clear()
{
    m_entries.clear();
    m_index.clear();
}

void AttributeCatalog::Add(const QString& name, int id)
{
    const QString key = name.toCaseFolded();
    // A repeated name is still appended below but not indexed; Count(), read before the append, is
    // the new entry's position.
    if (!m_index.contains(key))
        m_index.insert(key, Count());
    m_entries.append({name, id});
}

int AttributeCatalog::IndexOf(const QString& name) const
{
    return m_index.value(name.toCaseFolded(), -1);
}

int AttributeCatalog::FindId(const QString& name, int notFound) const
{
    const int i = IndexOf(name);
    return i < 0 ? notFound : m_entries.at(i).id;
}

bool InsertSortedUnique(FieldList& sorted, const FieldListEntry& entry)
{
    const auto it =
        std::lower_bound(sorted.begin(), sorted.end(), entry, [](const FieldListEntry& a, const FieldListEntry& b) {
            return CompareTextNoCase(a.caption, b.caption) < 0;
        });
    // In a sorted list an equal caption can stand only at this position.
    if (it != sorted.end() && CompareTextNoCase(it->caption, entry.caption) == 0)
        return false;
    sorted.insert(it, entry);
    return true;
}
