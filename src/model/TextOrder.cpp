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

void SortedStringList::AddAll(const QStringList& texts)
{
    // Of texts equal but for letter case, the one present or added first
    // stays: a stable sort keeps them in that order.
    QStringList all = m_items;
    all += texts;
    std::stable_sort(all.begin(), all.end(),
                     [](const QString& a, const QString& b) { return CompareTextNoCase(a, b) < 0; });
    const auto end = std::unique(all.begin(), all.end(),
                                 [](const QString& a, const QString& b) { return CompareTextNoCase(a, b) == 0; });
    all.erase(end, all.end());
    m_items = std::move(all);
}

int SortedStringList::IndexOf(const QString& text) const
{
    const auto it = std::lower_bound(m_items.cbegin(), m_items.cend(), text,
                                     [](const QString& a, const QString& b) { return CompareTextNoCase(a, b) < 0; });
    if (it != m_items.cend() && CompareTextNoCase(*it, text) == 0)
        return static_cast<int>(it - m_items.cbegin());
    return -1;
}
