#include "model/TextOrder.h"

#include <algorithm>

bool SortedStringList::Add(const QString& text)
{
    const auto it = std::lower_bound(m_items.begin(), m_items.end(), text,
        [](const QString& a, const QString& b) { return CompareTextNoCase(a, b) < 0; });
    if (it != m_items.end() && CompareTextNoCase(*it, text) == 0)
        return false;
    m_items.insert(it, text);
    return true;
}

int SortedStringList::IndexOf(const QString& text) const
{
    const auto it = std::lower_bound(m_items.cbegin(), m_items.cend(), text,
        [](const QString& a, const QString& b) { return CompareTextNoCase(a, b) < 0; });
    if (it != m_items.cend() && CompareTextNoCase(*it, text) == 0)
        return static_cast<int>(it - m_items.cbegin());
    return -1;
}
