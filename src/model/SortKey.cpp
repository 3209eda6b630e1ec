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
    return CompareText(a.text, b.text);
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
            p.collated = collation.KeyOf(p.text);
        }
    }
}

namespace {

// A collator of its own that orders as the given one: a copy would share the
// given one's collation engine.
QCollator independentCopy(const QCollator& model)
{
    QCollator c(model.locale());
    c.setCaseSensitivity(model.caseSensitivity());
    c.setNumericMode(model.numericMode());
    c.setIgnorePunctuation(model.ignorePunctuation());
    return c;
}

} // namespace

SortKeyCollation::SortKeyCollation()
    : m_collator(independentCopy(TextCollator()))
{
}

const QCollatorSortKey& SortKeyCollation::KeyOf(const QString& text)
{
    auto it = m_keys.find(text);
    if (it == m_keys.end())
        it = m_keys.insert(text, m_collator.sortKey(text));
    return *it;
}
