/*
 * Position-based access walks the ordered map from its first pair, so its cost grows with the
 * index; the end iterator stands for an index out of range.
 */
#include "online/UTILStrStrList.h"

#include <iterator>

void UTILStrStrList::Add(const QString& key, const QString& value)
{
    m_pairs.emplace(key, value);
}

std::map<QString, QString>::const_iterator UTILStrStrList::at(int index) const
{
    if (index < 0 || index >= Count())
        return m_pairs.cend();
    return std::next(m_pairs.cbegin(), index);
}

QString UTILStrStrList::GetKey(int index) const
{
    const auto it = at(index);
    return it == m_pairs.cend() ? QString() : it->first;
}

QString UTILStrStrList::GetValue(int index) const
{
    const auto it = at(index);
    return it == m_pairs.cend() ? QString() : it->second;
}

void UTILStrStrList::SetValue(int index, const QString& value)
{
    const auto it = at(index);
    // The iterator is const, so the write goes through the key, which is known to exist and adds
    // no pair.
    if (it != m_pairs.cend())
        m_pairs[it->first] = value;
}

QString UTILStrStrList::FindValue(const QString& key) const
{
    const auto it = m_pairs.find(key);
    return it == m_pairs.cend() ? QString() : it->second;
}
