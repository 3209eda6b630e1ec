/*
 * Builds sort keys out of number and text parts and orders two keys by their first differing part.
 * Collate prepares the texts ahead of comparing, each as packed primary ranks or, where a unit has
 * no rank, as a collator's sort key; a comparison uses the form both sides have and otherwise the
 * texts themselves. One SortKeyCollation passed to many keys lets equal texts share a stored
 * string or sort key.
 */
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

// Ranks, sort keys and the plain text comparison must agree on one order, since one sort can mix
// parts prepared differently.
int SortKey::compareParts(const Part& a, const Part& b)
{
    if (a.isText != b.isText)
        return a.isText ? 1 : -1; // keys of one field have one shape; this only keeps the order total
    if (!a.isText)
        return a.number < b.number ? -1 : (b.number < a.number ? 1 : 0);
    if (a.ranked && b.ranked) {
        // The first place where the ranks differ decides, as it does for the collation.
        for (int w = 0; w < 2; ++w) {
            // The first unit's rank sits in the top byte, so one unsigned comparison settles eight
            // units in text order.
            if (a.head[w] != b.head[w])
                return a.head[w] < b.head[w] ? -1 : 1;
        }
        const qsizetype na = a.text.size();
        const qsizetype nb = b.text.size();
        if (na == nb && a.text.constData() == b.text.constData())
            return 0; // one text, kept once by the collation
        // Texts of different lengths whose heads hold both whole have
        // different heads: the shorter has 0 where the longer has a rank.
        if (na > HeadUnits || nb > HeadUnits) {
            const TextPrimaryRanks& ranks = TextPrimaryRanks::ForLists();
            const char16_t* ua = reinterpret_cast<const char16_t*>(a.text.constData());
            const char16_t* ub = reinterpret_cast<const char16_t*>(b.text.constData());
            // With equal heads neither text ends inside its head, where the longer one has a
            // nonzero rank, so i cannot start beyond either length.
            for (qsizetype i = HeadUnits;; ++i) {
                if (i == na || i == nb) {
                    if (na != nb)
                        return na < nb ? -1 : 1;
                    break;
                }
                const quint8 ra = ranks.Rank(ua[i]);
                const quint8 rb = ranks.Rank(ub[i]);
                if (ra != rb)
                    return ra < rb ? -1 : 1;
            }
        }
        // Alike at the first level: case and marks decide.
        if (a.text == b.text)
            return 0;
        return CompareTextOnThisThread(a.text, b.text);
    }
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
    // When all shared parts tie, the key with fewer parts comes first.
    return a.m_parts.size() < b.m_parts.size() ? -1 : (b.m_parts.size() < a.m_parts.size() ? 1 : 0);
}

bool SortKey::SameAs(const SortKey& other) const
{
    if (m_parts.size() != other.m_parts.size())
        return false;
    for (qsizetype i = 0; i < m_parts.size(); ++i) {
        const Part& a = m_parts[i];
        const Part& b = other.m_parts[i];
        if (a.isText != b.isText)
            return false;
        // The values count and not their prepared form, so a key is the same as its collated copy.
        if (a.isText ? a.text != b.text : a.number != b.number)
            return false;
    }
    return true;
}

void SortKey::Collate(SortKeyCollation& collation)
{
    const TextPrimaryRanks& ranks = collation.Ranks();
    for (Part& p : m_parts) {
        if (!p.isText || p.ranked || p.collated)
            continue;
        const qsizetype n = p.text.size();
        const char16_t* units = reinterpret_cast<const char16_t*>(p.text.constData());
        quint64 head[2] = {};
        bool ranked = true;
        for (qsizetype i = 0; i < n && ranked; ++i) {
            const quint8 r = ranks.Rank(units[i]);
            ranked = r != 0;
            // Ranks fill each word from the top byte: ranks 3 and 5 give head[0]
            // 0x0305000000000000, and unit 8 starts head[1]. An empty text keeps zeros and sorts
            // before other ranked texts.
            if (i < HeadUnits)
                head[i / 8] |= quint64(r) << (56 - 8 * (i % 8));
        }
        if (ranked) {
            p.text = collation.Kept(p.text);
            p.ranked = true;
            p.head[0] = head[0];
            p.head[1] = head[1];
        } else if (const QCollatorSortKey* key = collation.KeyOf(p.text)) {
            p.collated = *key;
        }
    }
}

SortKeyCollation::SortKeyCollation()
    : m_ranks(&TextPrimaryRanks::ForLists()),
      m_collator(OwnTextCollator())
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
    // Tested only after a miss: once Trial lookups are counted, 40 repeats against 60 new texts
    // end the keys for good, while 60 against 40 go on. Parts left without a key are compared by
    // text.
    if (m_repeats + m_new >= Trial && m_repeats < m_new) {
        // Not even the lookup is worth it any more.
        m_textsOnly = true;
        return nullptr;
    }
    ++m_new;
    return &*m_keys.insert(text, m_collator.sortKey(text));
}

const QString& SortKeyCollation::Kept(const QString& text)
{
    // Inserting a text already held gives back the held one, whose data pointer compareParts
    // recognises without reading the units.
    return *m_texts.insert(text);
}
