#include "model/SearchTexts.h"

#include <algorithm>
#include <array>

namespace {

// Most units are ASCII, whose folding is its lower case.
inline char16_t foldUnit(char16_t u)
{
    if (u < 0x80)
        return u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u;
    return QChar(u).toCaseFolded().unicode();
}

} // namespace

QString FoldForSearch(QString text)
{
    auto* c = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0, n = text.size(); i < n; ++i)
        c[i] = foldUnit(c[i]);
    return text;
}

// ---- the compiled pattern -------------------------------------------------------------

FoldedPattern::FoldedPattern(const QString& pattern)
{
    if (pattern.isEmpty()) {
        m_kind = Kind::All;
        return;
    }
    if (pattern == QLatin1String("?") || pattern == QLatin1String("?*") || pattern == QLatin1String("*?*")) {
        m_kind = Kind::UnknownOnly;
        return;
    }
    m_kind = Kind::Glob;
    m_pattern = FoldForSearch(pattern);
    m_anchoredStart = !m_pattern.startsWith(QLatin1Char('*'));
    m_anchoredEnd = !m_pattern.endsWith(QLatin1Char('*'));
    Segment s;
    for (qsizetype i = 0; i <= m_pattern.size(); ++i) {
        if (i == m_pattern.size() || m_pattern.at(i) == QLatin1Char('*')) {
            s.size = i - s.from;
            m_segments.push_back(s);
            m_star = m_star || i < m_pattern.size();
            s = Segment();
            s.from = i + 1;
        } else if (m_pattern.at(i) == QLatin1Char('?')) {
            s.anyUnit = true;
        }
    }
}

bool FoldedPattern::segmentAt(const Segment& s, QStringView text, qsizetype at) const
{
    const QChar* p = m_pattern.constData() + s.from;
    const QChar* t = text.data() + at;
    if (!s.anyUnit)
        return std::char_traits<char16_t>::compare(reinterpret_cast<const char16_t*>(p),
                                                   reinterpret_cast<const char16_t*>(t), size_t(s.size))
               == 0;
    for (qsizetype k = 0; k < s.size; ++k) {
        if (p[k] != QLatin1Char('?') && p[k] != t[k])
            return false;
    }
    return true;
}

qsizetype FoldedPattern::find(const Segment& s, QStringView text, qsizetype from) const
{
    if (!s.anyUnit) {
        // The texts are short: the first unit found, then the rest compared.
        const char16_t* t = reinterpret_cast<const char16_t*>(text.data());
        const char16_t* p = reinterpret_cast<const char16_t*>(m_pattern.constData()) + s.from;
        const char16_t first = p[0];
        const qsizetype last = text.size() - s.size;
        for (qsizetype at = from; at <= last; ++at) {
            if (t[at] == first && std::char_traits<char16_t>::compare(t + at + 1, p + 1, size_t(s.size - 1)) == 0)
                return at;
        }
        return -1;
    }
    for (qsizetype at = from; at + s.size <= text.size(); ++at) {
        if (segmentAt(s, text, at))
            return at;
    }
    return -1;
}

// Stars split the pattern into runs that must appear in order: the first
// at the start and the last at the end unless a star stands there, each
// run between as early as it can. Taking each middle run at its first
// place never loses a match, so one walk decides.
bool FoldedPattern::Matches(QStringView text) const
{
    switch (m_kind) {
    case Kind::All:
        return true;
    case Kind::UnknownOnly:
        return text == QLatin1String("?");
    case Kind::Glob:
        break;
    }
    if (!m_star) {
        const Segment& s = m_segments.front();
        return text.size() == s.size && segmentAt(s, text, 0);
    }
    qsizetype pos = 0;
    qsizetype end = text.size();
    size_t first = 0;
    size_t last = m_segments.size();
    if (m_anchoredStart) {
        const Segment& s = m_segments.front();
        if (s.size > end || !segmentAt(s, text, 0))
            return false;
        pos = s.size;
        first = 1;
    }
    if (m_anchoredEnd) {
        const Segment& s = m_segments.back();
        if (s.size > end - pos || !segmentAt(s, text, end - s.size))
            return false;
        end -= s.size;
        --last;
    }
    const QStringView within = text.first(end);
    for (size_t i = first; i < last; ++i) {
        const Segment& s = m_segments[i];
        if (s.size == 0)
            continue;
        const qsizetype at = find(s, within, pos);
        if (at < 0)
            return false;
        pos = at + s.size;
    }
    return true;
}

std::vector<char> FoldedPattern::MatchRows(const PreparedTexts& texts) const
{
    const int n = texts.Count();
    std::vector<char> rows(static_cast<size_t>(n), 0);
    int inner = -1; // the one run of a "*run*" pattern without "?"
    if (m_kind == Kind::Glob && m_star && !m_anchoredStart && !m_anchoredEnd) {
        for (size_t i = 0; i < m_segments.size(); ++i) {
            if (m_segments[i].size == 0)
                continue;
            inner = inner == -1 && !m_segments[i].anyUnit ? int(i) : -2;
        }
    }
    if (inner < 0) {
        for (int row = 0; row < n; ++row)
            rows[static_cast<size_t>(row)] = Matches(texts.Text(row)) ? 1 : 0;
        return rows;
    }
    // "*run*": one search through all the texts at once, each place found
    // marking its row unless it runs on into the next text.
    const Segment& s = m_segments[static_cast<size_t>(inner)];
    const char16_t* p = reinterpret_cast<const char16_t*>(m_pattern.constData()) + s.from;
    const qsizetype m = s.size;
    // Horspool's skips by the low byte of the unit under the run's last
    // place (units sharing a low byte share the smallest skip).
    std::array<qsizetype, 256> skip;
    skip.fill(m);
    for (qsizetype k = 0; k + 1 < m; ++k)
        skip[p[k] & 0xFF] = std::min(skip[p[k] & 0xFF], m - 1 - k);
    const char16_t lastUnit = p[m - 1];
    const auto search = [&](const char16_t* from, const char16_t* to) -> const char16_t* {
        while (to - from >= m) {
            const char16_t u = from[m - 1];
            if (u == lastUnit && std::char_traits<char16_t>::compare(from, p, size_t(m - 1)) == 0)
                return from;
            from += skip[u & 0xFF];
        }
        return to;
    };
    const char16_t* begin = texts.Chars();
    const char16_t* end = begin + (n > 0 ? texts.Start(n) : 0);
    const char16_t* at = begin;
    int row = 0;
    while (at < end) {
        const char16_t* found = search(at, end);
        if (found == end)
            break;
        const auto offset = static_cast<quint32>(found - begin);
        while (texts.Start(row + 1) <= offset)
            ++row;
        if (offset + quint32(s.size) <= texts.Start(row + 1)) {
            rows[static_cast<size_t>(row)] = 1;
            at = begin + texts.Start(row + 1);
        } else {
            at = found + 1;
        }
    }
    return rows;
}

// ---- the prepared texts -----------------------------------------------------------------

void PreparedTexts::Start(const SearchKey& key, int rows)
{
    m_key = key;
    m_made = true;
    m_records.clear();
    m_records.reserve(static_cast<size_t>(rows));
    m_chars.clear();
    m_starts.assign(1, 0);
    m_starts.reserve(static_cast<size_t>(rows) + 1);
}

void PreparedTexts::Add(void* record, const QString& text, bool fold)
{
    m_records.push_back(record);
    const char16_t* c = reinterpret_cast<const char16_t*>(text.constData());
    const size_t at = m_chars.size();
    const auto n = static_cast<size_t>(text.size());
    m_chars.resize(at + n);
    char16_t* out = m_chars.data() + at;
    for (size_t i = 0; i < n; ++i)
        out[i] = fold ? foldUnit(c[i]) : c[i];
    m_starts.push_back(static_cast<quint32>(m_chars.size()));
}
