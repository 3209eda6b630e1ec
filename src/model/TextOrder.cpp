#include "model/TextOrder.h"

#include <algorithm>
#include <vector>

bool SortedStringList::Add(const QString& text)
{
    const auto it = std::lower_bound(m_items.begin(), m_items.end(), text,
                                     [](const QString& a, const QString& b) { return CompareTextNoCase(a, b) < 0; });
    if (it != m_items.end() && CompareTextNoCase(*it, text) == 0)
        return false;
    m_items.insert(it, text);
    return true;
}

namespace {

// A text to sort, with whether each of its units has a first-level rank.
struct Tekst
{
    QString tekst;
    bool ranked = false;
};

// CompareTextNoCase. Of two texts whose units are all ranked, the first
// place where the ranks differ decides, as it does for the collation (the
// ranks are the first level's, which letter case does not touch), and one
// that is the other's beginning comes first; the collator is asked only
// for texts alike at the first level, or holding an unranked unit. A list
// of many thousands of paths (long beginnings in common, the same units)
// sorts so without a collation per comparison.
int porownaj(const Tekst& a, const Tekst& b, const TextPrimaryRanks& ranks)
{
    if (a.ranked && b.ranked) {
        const qsizetype na = a.tekst.size();
        const qsizetype nb = b.tekst.size();
        const char16_t* ua = reinterpret_cast<const char16_t*>(a.tekst.constData());
        const char16_t* ub = reinterpret_cast<const char16_t*>(b.tekst.constData());
        const qsizetype n = std::min(na, nb);
        // The same units have the same ranks.
        const qsizetype wspolne = std::mismatch(ua, ua + n, ub).first - ua;
        for (qsizetype i = wspolne; i < n; ++i) {
            const quint8 ra = ranks.Rank(ua[i]);
            const quint8 rb = ranks.Rank(ub[i]);
            if (ra != rb)
                return ra < rb ? -1 : 1;
        }
        if (na != nb)
            return na < nb ? -1 : 1;
    }
    return CompareTextNoCase(a.tekst, b.tekst);
}

} // namespace

void SortedStringList::AddAll(const QStringList& texts)
{
    const TextPrimaryRanks& ranks = TextPrimaryRanks::ForLists();
    std::vector<Tekst> all;
    all.reserve(static_cast<size_t>(m_items.size() + texts.size()));
    for (const QStringList* l : {static_cast<const QStringList*>(&m_items), &texts})
        for (const QString& t : *l) {
            const char16_t* u = reinterpret_cast<const char16_t*>(t.constData());
            all.push_back({t, std::all_of(u, u + t.size(), [&ranks](char16_t c) { return ranks.Rank(c) != 0; })});
        }
    // Of texts equal but for letter case, the one present or added first
    // stays: a stable sort keeps them in that order.
    std::stable_sort(all.begin(), all.end(),
                     [&ranks](const Tekst& a, const Tekst& b) { return porownaj(a, b, ranks) < 0; });
    const auto end = std::unique(all.begin(), all.end(),
                                 [&ranks](const Tekst& a, const Tekst& b) { return porownaj(a, b, ranks) == 0; });
    QStringList items;
    items.reserve(end - all.begin());
    for (auto it = all.begin(); it != end; ++it)
        items << std::move(it->tekst);
    m_items = std::move(items);
}

int SortedStringList::IndexOf(const QString& text) const
{
    const auto it = std::lower_bound(m_items.cbegin(), m_items.cend(), text,
                                     [](const QString& a, const QString& b) { return CompareTextNoCase(a, b) < 0; });
    if (it != m_items.cend() && CompareTextNoCase(*it, text) == 0)
        return static_cast<int>(it - m_items.cbegin());
    return -1;
}
