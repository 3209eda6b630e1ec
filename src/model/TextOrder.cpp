#include "model/TextOrder.h"

#include <algorithm>
#include <cstring>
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

int porownaj(const Tekst& a, const Tekst& b, const TextPrimaryRanks& ranks)
{
    return CompareTextNoCaseByRanks(a.tekst, a.ranked, b.tekst, b.ranked, ranks);
}

} // namespace

void SortedStringList::AddAll(const QStringList& texts)
{
    const TextPrimaryRanks& ranks = TextPrimaryRanks::ForLists();
    std::vector<Tekst> all;
    all.reserve(static_cast<size_t>(m_items.size() + texts.size()));
    for (const QStringList* l : {static_cast<const QStringList*>(&m_items), &texts})
        for (const QString& t : *l)
            all.push_back({t, ranks.AllRanked(t)});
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

// ---- the website's file names -------------------------------------------------------------------

SortedPathList::Entry SortedPathList::append(const QString& path)
{
    const TextPrimaryRanks& ranks = TextPrimaryRanks::ForLists();
    const char16_t* u = reinterpret_cast<const char16_t*>(path.constData());
    QString male;
    // Most paths are plain ASCII: lowered here without a lookup in the
    // Unicode tables for each unit (their lower case is the same).
    const bool ascii = std::none_of(u, u + path.size(), [](char16_t c) { return c >= 0x80; });
    if (!ascii) {
        male = path.toLower();
        u = reinterpret_cast<const char16_t*>(male.constData());
    }
    const qsizetype n = ascii ? path.size() : male.size();
    Entry e{static_cast<qsizetype>(m_units.size()), n, true};
    m_units.resize(m_units.size() + static_cast<size_t>(n));
    m_ranks.resize(m_units.size());
    char16_t* d = m_units.data() + e.offset;
    quint8* r = m_ranks.data() + e.offset;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = ascii && u[i] >= u'A' && u[i] <= u'Z' ? char16_t(u[i] + (u'a' - u'A')) : u[i];
        d[i] = c;
        r[i] = ranks.Rank(c);
        e.ranked = e.ranked && r[i] != 0;
    }
    return e;
}

QString SortedPathList::text(const Entry& e) const
{
    return QString::fromRawData(reinterpret_cast<const QChar*>(m_units.data() + e.offset), e.size);
}

// CompareTextNoCaseByRanks on the ranks kept beside the units: of two paths
// of ranked units, the first place where the ranks differ decides, and one
// that is the other's beginning comes first; the collator decides the rest.
int SortedPathList::compare(const Entry& a, const Entry& b) const
{
    if (a.ranked && b.ranked) {
        const size_t n = static_cast<size_t>(std::min(a.size, b.size));
        const int r = n == 0 ? 0 : std::memcmp(m_ranks.data() + a.offset, m_ranks.data() + b.offset, n);
        if (r != 0)
            return r < 0 ? -1 : 1;
        if (a.size != b.size)
            return a.size < b.size ? -1 : 1;
    }
    return CompareTextNoCase(text(a), text(b));
}

bool SortedPathList::Add(const QString& path)
{
    const size_t koniec = m_units.size();
    const Entry e = append(path);
    const QString nowa = text(e);
    const auto it =
        std::lower_bound(m_entries.begin(), m_entries.end(), nowa,
                         [this](const Entry& a, const QString& b) { return CompareTextNoCase(text(a), b) < 0; });
    if (it != m_entries.end() && CompareTextNoCase(text(*it), nowa) == 0) {
        m_units.resize(koniec);
        m_ranks.resize(koniec);
        return false;
    }
    m_entries.insert(it, e);
    return true;
}

void SortedPathList::AddAll(const QStringList& paths)
{
    qsizetype jednostki = 0;
    for (const QString& p : paths)
        jednostki += p.size();
    m_units.reserve(m_units.size() + static_cast<size_t>(jednostki));
    m_ranks.reserve(m_units.capacity());
    m_entries.reserve(m_entries.size() + static_cast<size_t>(paths.size()));
    AddEach([&paths](const auto& add) {
        for (const QString& p : paths)
            add(p);
    });
}

void SortedPathList::sortAdded()
{
    // Of paths equal but for letter case, the one present or added first
    // stays: a stable sort keeps them in that order.
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [this](const Entry& a, const Entry& b) { return compare(a, b) < 0; });
    m_entries.erase(std::unique(m_entries.begin(), m_entries.end(),
                                [this](const Entry& a, const Entry& b) { return compare(a, b) == 0; }),
                    m_entries.end());
}

int SortedPathList::IndexOf(const QString& path) const
{
    const auto it =
        std::lower_bound(m_entries.cbegin(), m_entries.cend(), path,
                         [this](const Entry& a, const QString& b) { return CompareTextNoCase(text(a), b) < 0; });
    if (it != m_entries.cend() && CompareTextNoCase(text(*it), path) == 0)
        return static_cast<int>(it - m_entries.cbegin());
    return -1;
}

void SortedPathList::Clear()
{
    m_units.clear();
    m_ranks.clear();
    m_entries.clear();
}

QStringList SortedPathList::Items() const
{
    QStringList items;
    items.reserve(static_cast<qsizetype>(m_entries.size()));
    for (const Entry& e : m_entries)
        items << QString(reinterpret_cast<const QChar*>(m_units.data() + e.offset), e.size);
    return items;
}
