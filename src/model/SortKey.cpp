#include "model/SortKey.h"

#include "model/TextOrder.h"

#include <QCollator>

SortKey& SortKey::Add(double number)
{
    Part p;
    p.number = number;
    m_parts.append(std::move(p));
    return *this;
}

SortKey& SortKey::Add(const QString& text)
{
    Part p;
    p.isText = true;
    p.text = text;
    m_parts.append(std::move(p));
    return *this;
}

SortKey& SortKey::Append(const SortKey& other)
{
    m_parts.append(other.m_parts.constBegin(), other.m_parts.size());
    return *this;
}

int SortKey::compareParts(const Part& a, const Part& b)
{
    if (a.isText != b.isText)
        return a.isText ? 1 : -1; // keys of one field have one shape; this only keeps the order total
    if (!a.isText)
        return a.number < b.number ? -1 : (b.number < a.number ? 1 : 0);
    if (a.collated && b.collated)
        return a.collated->compare(*b.collated);
    return CompareTextOnThisThread(a.text, b.text);
}

int SortKey::Compare(const SortKey& a, const SortKey& b)
{
    const qsizetype n = qMin(a.m_parts.size(), b.m_parts.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int c = compareParts(a.m_parts[i], b.m_parts[i]);
        if (c != 0)
            return c;
    }
    return a.m_parts.size() < b.m_parts.size() ? -1 : (b.m_parts.size() < a.m_parts.size() ? 1 : 0);
}

void SortKey::Collate(SortKeyCollation& collation)
{
    for (Part& p : m_parts) {
        if (p.isText && !p.collated) {
            if (const QCollatorSortKey* key = collation.KeyOf(p.text))
                p.collated = *key;
        }
    }
}

SortKeyCollation::SortKeyCollation()
    : m_collator(OwnTextCollator())
{
}

const QCollatorSortKey* SortKeyCollation::KeyOf(const QString& text)
{
    if (m_textsOnly)
        return nullptr;
    auto it = m_keys.find(text);
    if (it != m_keys.end()) {
        ++m_repeats;
        return &*it;
    }
    if (m_repeats + m_new >= Trial && m_repeats < m_new) {
        // Not even the lookup is worth it any more.
        m_textsOnly = true;
        return nullptr;
    }
    ++m_new;
    return &*m_keys.insert(text, m_collator.sortKey(text));
}
