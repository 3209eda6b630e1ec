#include "model/SearchTexts.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <string>

namespace {

// The folding of the units from 0x80 to 0x17F, where the letters of Polish
// and of the other Latin alphabets of the records lie, read from Qt once.
constexpr char16_t LatinTableFrom = 0x80;
constexpr char16_t LatinTableEnd = 0x180;
const std::array<char16_t, LatinTableEnd - LatinTableFrom> kLatinFolded = [] {
    std::array<char16_t, LatinTableEnd - LatinTableFrom> folded{};
    for (size_t i = 0; i < folded.size(); ++i)
        folded[i] = QChar(static_cast<char16_t>(LatinTableFrom + i)).toCaseFolded().unicode();
    return folded;
}();

// Most units are ASCII, whose folding is its lower case.
inline char16_t foldUnit(char16_t u)
{
    if (u < 0x80)
        return u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u;
    if (u < LatinTableEnd)
        return kLatinFolded[u - LatinTableFrom];
    return QChar(u).toCaseFolded().unicode();
}

// Folds the units in place. The texts are mostly ASCII: eight units at a
// time have their ASCII capitals lowered together, and the units beyond
// ASCII among them are folded one by one.
void foldInPlace(char16_t* u, size_t n)
{
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i notAscii = _mm_set1_epi16(static_cast<short>(0xFF80));
    const __m128i zero = _mm_setzero_si128();
    const __m128i beforeA = _mm_set1_epi16(u'A' - 1);
    const __m128i afterZ = _mm_set1_epi16(u'Z' + 1);
    const __m128i toLower = _mm_set1_epi16(u'a' - u'A');
    for (; i + 8 <= n; i += 8) {
        auto* at = reinterpret_cast<__m128i*>(u + i);
        const __m128i v = _mm_loadu_si128(at);
        // Signed comparisons: a unit from 0x8000 on counts as below "A", so
        // only ASCII capitals are lowered here.
        const __m128i capital = _mm_and_si128(_mm_cmpgt_epi16(v, beforeA), _mm_cmpgt_epi16(afterZ, v));
        _mm_storeu_si128(at, _mm_add_epi16(v, _mm_and_si128(capital, toLower)));
        // Two mask bits for each unit beyond ASCII, folded on its own.
        auto beyond =
            static_cast<unsigned>(~_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(v, notAscii), zero))) & 0xFFFFu;
        while (beyond != 0) {
            const size_t k = i + static_cast<size_t>(__builtin_ctz(beyond)) / 2;
            u[k] = foldUnit(u[k]);
            beyond &= beyond - 1;
            beyond &= beyond - 1;
        }
    }
#endif
    for (; i < n; ++i)
        u[i] = foldUnit(u[i]);
}

// The first place in [from, to) where the m units of `run` stand, or `to`.
// Eight places are tested at once for the run's first and its last unit
// (which rarely stand at the same distance by chance), and only the places
// holding both are compared whole.
const char16_t* findRun(const char16_t* from, const char16_t* to, const char16_t* run, qsizetype m)
{
    if (m == 0)
        return from;
#if defined(__SSE2__)
    const __m128i first = _mm_set1_epi16(static_cast<short>(run[0]));
    const __m128i last = _mm_set1_epi16(static_cast<short>(run[m - 1]));
    for (; to - from >= m - 1 + 8; from += 8) {
        const __m128i atFirst = _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from)), first);
        const __m128i atLast = _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + m - 1)), last);
        // Two mask bits for each place.
        auto both = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(atFirst, atLast)));
        while (both != 0) {
            const char16_t* at = from + __builtin_ctz(both) / 2;
            if (m <= 2 || std::char_traits<char16_t>::compare(at + 1, run + 1, size_t(m - 2)) == 0)
                return at;
            both &= both - 1;
            both &= both - 1;
        }
    }
#endif
    for (; to - from >= m; ++from) {
        if (from[0] == run[0] && std::char_traits<char16_t>::compare(from + 1, run + 1, size_t(m - 1)) == 0)
            return from;
    }
    return to;
}

} // namespace

QString FoldForSearch(QString text)
{
    foldInPlace(reinterpret_cast<char16_t*>(text.data()), static_cast<size_t>(text.size()));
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
                                                   reinterpret_cast<const char16_t*>(t), size_t(s.size)) == 0;
    for (qsizetype k = 0; k < s.size; ++k) {
        if (p[k] != QLatin1Char('?') && p[k] != t[k])
            return false;
    }
    return true;
}

qsizetype FoldedPattern::find(const Segment& s, QStringView text, qsizetype from) const
{
    if (!s.anyUnit) {
        const char16_t* t = reinterpret_cast<const char16_t*>(text.data());
        const char16_t* end = t + text.size();
        const char16_t* found =
            findRun(t + from, end, reinterpret_cast<const char16_t*>(m_pattern.constData()) + s.from, s.size);
        return found == end ? -1 : found - t;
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

bool FoldedPattern::MatchesEverything() const
{
    return m_kind == Kind::All ||
           (m_kind == Kind::Glob && m_star &&
            std::all_of(m_segments.begin(), m_segments.end(), [](const Segment& s) { return s.size == 0; }));
}

std::vector<char> FoldedPattern::MatchRows(const PreparedTexts& texts) const
{
    std::vector<char> rows(static_cast<size_t>(texts.Count()), 0);
    MatchRows(texts, 0, texts.Count(), rows);
    return rows;
}

void FoldedPattern::MatchRows(const PreparedTexts& texts, int from, int to, std::vector<char>& rows) const
{
    int inner = -1; // the one run of a "*run*" pattern without "?"
    if (m_kind == Kind::Glob && m_star && !m_anchoredStart && !m_anchoredEnd) {
        for (size_t i = 0; i < m_segments.size(); ++i) {
            if (m_segments[i].size == 0)
                continue;
            inner = inner == -1 && !m_segments[i].anyUnit ? int(i) : -2;
        }
    }
    if (inner < 0) {
        for (int row = from; row < to; ++row)
            rows[static_cast<size_t>(row)] = Matches(texts.Text(row)) ? 1 : 0;
        return;
    }
    for (int row = from; row < to; ++row)
        rows[static_cast<size_t>(row)] = 0;
    if (from >= to)
        return;
    // "*run*": one search through all the texts at once, each place found
    // marking its row unless it runs on into the next text.
    const Segment& s = m_segments[static_cast<size_t>(inner)];
    const char16_t* p = reinterpret_cast<const char16_t*>(m_pattern.constData()) + s.from;
    const qsizetype m = s.size;
    texts.ForEachRun(from, to, [&](const PreparedTexts::Run& run) {
        const quint32* starts = run.starts;
        const char16_t* begin = run.chars;
        const char16_t* end = begin + starts[run.endRow - run.firstRow];
        const char16_t* at = begin + starts[0];
        int i = 0; // the row within the run
        while (at < end) {
            const char16_t* found = findRun(at, end, p, m);
            if (found == end)
                break;
            const auto offset = static_cast<quint32>(found - begin);
            while (starts[i + 1] <= offset)
                ++i;
            if (offset + quint32(s.size) <= starts[i + 1]) {
                rows[static_cast<size_t>(run.firstRow + i)] = 1;
                at = begin + starts[i + 1];
            } else {
                at = found + 1;
            }
        }
    });
}

// ---- the prepared texts -----------------------------------------------------------------

size_t SearchParts(int rows, const ListSortRunner* runner)
{
    if (!runner || rows < 2 * SearchRowsPerPart)
        return 1;
    return std::min(SearchMostParts, static_cast<size_t>(rows / SearchRowsPerPart));
}

void PreparedTexts::start(int rows, size_t parts)
{
    // Room for the texts as long as the last time's; the first time each
    // part makes room after its first texts (Chunk::Room).
    size_t units = 0;
    for (const Chunk& chunk : m_chunks)
        units += static_cast<size_t>(chunk.chars.Size());
    const size_t unitsPerRow = m_records.empty() ? 0 : units / m_records.size() + 1;
    m_records.resize(static_cast<size_t>(rows));
    m_chunks.resize(parts);
    for (size_t p = 0; p < parts; ++p) {
        Chunk& chunk = m_chunks[p];
        const auto partRows =
            static_cast<size_t>(SearchPartBegin(rows, parts, p + 1) - SearchPartBegin(rows, parts, p));
        chunk.chars.Clear();
        chunk.chars.Reserve(static_cast<qsizetype>(partRows * (unitsPerRow + unitsPerRow / 8)));
        chunk.starts.assign(1, 0);
        chunk.starts.reserve(partRows + 1);
    }
}

void PreparedTexts::Chunk::Add(const QString& text, bool fold)
{
    const qsizetype at = chars.Size();
    chars.Put(text);
    Written(at, fold);
}

void PreparedTexts::Chunk::Written(qsizetype at, bool fold)
{
    if (fold)
        foldInPlace(chars.Data() + at, static_cast<size_t>(chars.Size() - at));
    starts.push_back(static_cast<quint32>(chars.Size()));
}

void PreparedTexts::Chunk::Room(size_t rows)
{
    const size_t made = starts.size() - 1;
    if (made == 0)
        return;
    const size_t unitsPerRow = static_cast<size_t>(chars.Size()) / made + 1;
    chars.Reserve(static_cast<qsizetype>(rows * (unitsPerRow + unitsPerRow / 4)));
}

// ---- the person and union fields on threads --------------------------------------------------

namespace {

// The fields whose texts read nothing but the record itself, the records it
// points to (read only: the spouses of a union, the union of a person's
// spouse), the settings and the text table, and write nothing but the
// record's own remembered values (a person's name-hidden mark, multimedia
// count and spouse). Left out, and so made on one thread: the person's
// godparents (302, 303) and spouse's name (460), which are the display names
// of *other* persons, made by TDaneOsoby::GetDisplayName, which marks in that
// person whether its name was hidden: two threads could write one person's
// mark at once. A field added later stays on one thread until its text is
// read as these were. Stored-only fields (no text) need no threads.
constexpr std::array kPersonFieldsOnThreads{
    1,   2,   3,   4,   5,   6,   7,   8,   9,   10,   12,   13,   14,   15,    16,    17,    18,     19,  20,  21,
    22,  23,  27,  28,  29,  30,  31,  32,  33,  34,   35,   36,   37,   38,    39,    40,    41,     42,  43,  80,
    90,  100, 101, 102, 110, 141, 222, 240, 250, 300,  301,  306,  307,  310,   311,   312,   313,    315, 316, 320,
    321, 322, 330, 331, 332, 333, 340, 341, 410, 411,  412,  413,  414,  415,   416,   417,   420,    430, 440, 441,
    450, 461, 462, 470, 480, 500, 510, 520, 530, 1000, 1001, 1002, 2000, 10000, 10100, 99999, 310311,
};

// Every union field with a text: the spouses' names are made by the const
// TDaneOsoby::DisplayName, and the spouse fields by person fields (2, 102,
// 10100) that only read.
constexpr std::array kUnionFieldsOnThreads{
    1,   2,   3,   7,   10,  11,  12,  19,  20,   21,   22,   30,   31,    32,    40,    41,    42,
    50,  51,  52,  80,  101, 102, 103, 104, 110,  111,  112,  113,  120,   130,   142,   143,   150,
    160, 161, 170, 171, 180, 181, 182, 183, 1000, 1001, 1002, 2151, 10000, 10100, 19999, 29999, 99999,
};

template <size_t N>
bool listed(const std::array<int, N>& fields, int fieldId)
{
    return std::find(fields.begin(), fields.end(), fieldId) != fields.end();
}

} // namespace

bool SearchFieldTexts::PersonFieldOnThreads(int fieldId)
{
    return listed(kPersonFieldsOnThreads, fieldId);
}

bool SearchFieldTexts::UnionFieldOnThreads(int fieldId)
{
    return listed(kUnionFieldsOnThreads, fieldId);
}
