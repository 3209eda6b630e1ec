#include "foundation/TextOrder.h"

#include "foundation/KVData.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <vector>

namespace {

// The date type keeps its own copy of the interface language code, set at start.
bool englishInterface()
{
    return KVData::Language == QLatin1String("EN");
}

QCollator makeCollator(bool english, Qt::CaseSensitivity cs)
{
    QCollator c(english ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale(QLocale::Polish, QLocale::Poland));
    c.setCaseSensitivity(cs);
    return c;
}

const QCollator& collator(Qt::CaseSensitivity cs)
{
    static const QCollator plSensitive = makeCollator(false, Qt::CaseSensitive);
    static const QCollator plInsensitive = makeCollator(false, Qt::CaseInsensitive);
    static const QCollator enSensitive = makeCollator(true, Qt::CaseSensitive);
    static const QCollator enInsensitive = makeCollator(true, Qt::CaseInsensitive);
    if (englishInterface())
        return cs == Qt::CaseSensitive ? enSensitive : enInsensitive;
    return cs == Qt::CaseSensitive ? plSensitive : plInsensitive;
}

} // namespace

const QCollator& TextCollator()
{
    return collator(Qt::CaseSensitive);
}

int CompareText(const QString& a, const QString& b)
{
    return collator(Qt::CaseSensitive).compare(a, b);
}

int CompareTextNoCase(const QString& a, const QString& b)
{
    return collator(Qt::CaseInsensitive).compare(a, b);
}

QCollator OwnTextCollator()
{
    const QCollator& model = TextCollator();
    QCollator c(model.locale());
    c.setCaseSensitivity(model.caseSensitivity());
    c.setNumericMode(model.numericMode());
    c.setIgnorePunctuation(model.ignorePunctuation());
    return c;
}

int CompareTextOnThisThread(const QString& a, const QString& b)
{
    // Made again when the language (and with it the lists' collator) changes.
    struct Own
    {
        const QCollator* model = nullptr;
        QCollator collator;
    };
    thread_local Own own;
    const QCollator& model = TextCollator();
    if (own.model != &model) {
        own.collator = OwnTextCollator();
        own.model = &model;
    }
    return own.collator.compare(a, b);
}

// ---- the first level's ranks ----------------------------------------------------------

namespace {

// The units ranked, in the order they are placed: plain letters first, so
// that they stand for their classes, then digits, the other signs of
// US-ASCII, and Latin-1 and Latin Extended-A (the soft hyphen, which the
// collation ignores, left out, and the fractions: each weighs as a digit and
// more, and as a class of its own right beside "1" or "3" it would leave
// that digit unranked, and with it every text holding the digit).
std::vector<char16_t> rankedCandidates()
{
    std::vector<char16_t> units;
    for (char16_t u = u'a'; u <= u'z'; ++u)
        units.push_back(u);
    for (char16_t u = u'0'; u <= u'9'; ++u)
        units.push_back(u);
    for (char16_t u = 0x20; u <= 0x7E; ++u) {
        if (!(u >= u'a' && u <= u'z') && !(u >= u'0' && u <= u'9'))
            units.push_back(u);
    }
    for (char16_t u = 0xA0; u < TextPrimaryRanks::Units; ++u) {
        if (u != 0xAD && !(u >= 0xBC && u <= 0xBE))
            units.push_back(u);
    }
    return units;
}

} // namespace

TextPrimaryRanks::TextPrimaryRanks(const QCollator& collator)
{
    if (collator.ignorePunctuation() || collator.numericMode())
        return; // signs, or runs of digits, would not weigh one unit each
    const auto cmp = [&collator](const QString& a, const QString& b) { return collator.compare(a, b); };
    const QString low = QStringLiteral("a");
    const QString high = QStringLiteral("z");
    // How the first-level weights of two units compare, told by texts whose
    // second unit decides only when the first ones weigh the same: -1, 0 or
    // 1, or 2 when the answers disagree (the unit is not one weight).
    const auto order = [&](char16_t x, char16_t y) {
        const QString a(QChar{x});
        const QString b(QChar{y});
        const bool less = cmp(a + high, b + low) < 0;
        const bool greater = cmp(b + high, a + low) < 0;
        return less && greater ? 2 : less ? -1 : greater ? 1 : 0;
    };

    // Classes of units of one weight, lowest first, each under the unit
    // that made it.
    struct Class
    {
        char16_t first;
        std::vector<char16_t> units;
    };
    std::vector<Class> classes;
    for (char16_t u : rankedCandidates()) {
        size_t from = 0;
        size_t to = classes.size();
        bool placed = false;
        while (from < to && !placed) {
            const size_t mid = (from + to) / 2;
            switch (order(u, classes[mid].first)) {
            case -1:
                to = mid;
                break;
            case 1:
                from = mid + 1;
                break;
            case 0:
                classes[mid].units.push_back(u);
                placed = true;
                break;
            default:
                placed = true; // left unranked
                break;
            }
        }
        if (!placed)
            classes.insert(classes.begin() + std::ptrdiff_t(from), Class{u, {u}});
    }
    if (classes.size() < 2)
        return;

    // A unit that weighs more than one weight (a ligature standing for two
    // letters) or none can still fall into a class by the answers above;
    // such a unit fails one of these, and goes unranked with its class when
    // it made the class. The rank of a unit must tell the first level of
    // every text it begins: it weighs less than its class's unit followed by
    // the lowest unit, and more than the class below followed by the highest.
    const QString lowest(QChar{classes.front().first});
    const QString highest(QChar{classes.back().first});
    const auto single = [&](size_t k, char16_t u) {
        const QString a(QChar{u});
        const QString first(QChar{classes[k].first});
        if (u != classes[k].first && !(cmp(a, first + lowest) < 0 && cmp(first, a + lowest) < 0))
            return false;
        if (k + 1 < classes.size() && !(cmp(a + highest, QString(QChar{classes[k + 1].first})) < 0))
            return false;
        if (k > 0 && !(cmp(a, QString(QChar{classes[k - 1].first}) + highest) > 0))
            return false;
        return true;
    };
    quint8 rank = 0;
    std::vector<char16_t> ranked;
    for (size_t k = 0; k < classes.size() && rank < 255; ++k) {
        if (!single(k, classes[k].first))
            continue;
        ++rank;
        for (char16_t u : classes[k].units) {
            if (single(k, u)) {
                m_ranks[u] = rank;
                ranked.push_back(u);
            }
        }
    }

    // Two units the collation weighs together (a contraction, as "l·" is)
    // weigh otherwise than each alone; a unit the collation ignores wholly
    // stands between them and keeps them apart, so two units weighed alone
    // compare equal with and without it. The second unit of a pair that does
    // not goes unranked.
    std::vector<char16_t> together;
    for (char16_t x : ranked) {
        for (char16_t y : ranked) {
            const QChar pair[2] = {QChar(x), QChar(y)};
            const QChar apart[3] = {QChar(x), QChar(0x01), QChar(y)};
            if (collator.compare(QStringView(pair, 2), QStringView(apart, 3)) != 0)
                together.push_back(y);
        }
    }
    for (char16_t y : together)
        m_ranks[y] = 0;
}

const TextPrimaryRanks& TextPrimaryRanks::ForLists()
{
    if (englishInterface()) {
        static const TextPrimaryRanks en(makeCollator(true, Qt::CaseSensitive));
        return en;
    }
    static const TextPrimaryRanks pl(makeCollator(false, Qt::CaseSensitive));
    return pl;
}

bool TextPrimaryRanks::AllRanked(const QString& text) const
{
    const char16_t* u = reinterpret_cast<const char16_t*>(text.constData());
    return std::all_of(u, u + text.size(), [this](char16_t c) { return Rank(c) != 0; });
}

namespace {
// -1 or 1 as the first-level ranks of two ranked texts order them, 0 when
// they leave it to the collator.
int rankOrder(const QString& a, bool aRanked, const QString& b, bool bRanked, const TextPrimaryRanks& ranks)
{
    if (!aRanked || !bRanked)
        return 0;
    const qsizetype na = a.size();
    const qsizetype nb = b.size();
    const char16_t* ua = reinterpret_cast<const char16_t*>(a.constData());
    const char16_t* ub = reinterpret_cast<const char16_t*>(b.constData());
    const qsizetype n = std::min(na, nb);
    // The same units have the same ranks.
    const qsizetype wspolne = std::mismatch(ua, ua + n, ub).first - ua;
    for (qsizetype i = wspolne; i < n; ++i) {
        const quint8 ra = ranks.Rank(ua[i]);
        const quint8 rb = ranks.Rank(ub[i]);
        if (ra != rb)
            return ra < rb ? -1 : 1;
    }
    return na == nb ? 0 : (na < nb ? -1 : 1);
}
} // namespace

int CompareTextNoCaseByRanks(const QString& a, bool aRanked, const QString& b, bool bRanked,
                             const TextPrimaryRanks& ranks)
{
    const int r = rankOrder(a, aRanked, b, bRanked, ranks);
    return r != 0 ? r : CompareTextNoCase(a, b);
}

int CompareTextByRanks(const QString& a, bool aRanked, const QString& b, bool bRanked, const TextPrimaryRanks& ranks)
{
    const int r = rankOrder(a, aRanked, b, bRanked, ranks);
    return r != 0 ? r : CompareText(a, b);
}
