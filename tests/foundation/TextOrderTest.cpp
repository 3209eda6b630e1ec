// The first-level ranks the sorts decide most comparisons by, against the
// collator they are read from: wherever the ranks of two texts differ, the
// collator orders the texts as the ranks do.

#include <gtest/gtest.h>

#include "foundation/TextOrder.h"

#include <QCollator>
#include <QLocale>

#include <random>
#include <vector>

namespace {

QCollator collatorOf(QLocale::Language language, QLocale::Territory territory)
{
    QCollator c{QLocale(language, territory)};
    c.setCaseSensitivity(Qt::CaseSensitive);
    return c;
}

int sign(int v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

// -1, 0 or 1 as the ranks order the texts at the first place they differ,
// a text that begins the other first; 0 also when they are alike all along.
int byRanks(const TextPrimaryRanks& ranks, const QString& a, const QString& b)
{
    for (qsizetype i = 0;; ++i) {
        if (i == a.size() || i == b.size())
            return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
        const int ra = ranks.Rank(a.at(i).unicode());
        const int rb = ranks.Rank(b.at(i).unicode());
        if (ra != rb)
            return ra < rb ? -1 : 1;
    }
}

} // namespace

TEST(TextPrimaryRanks, RankedTextsOrderAsTheCollatorSays)
{
    struct Language
    {
        const char* name;
        QCollator collator;
    };
    const Language languages[] = {{"Polish", collatorOf(QLocale::Polish, QLocale::Poland)},
                                  {"English", collatorOf(QLocale::English, QLocale::UnitedStates)}};
    for (const Language& l : languages) {
        const TextPrimaryRanks ranks(l.collator);
        std::vector<char16_t> ranked;
        for (char16_t u = 0; u < TextPrimaryRanks::Units; ++u) {
            if (ranks.Rank(u) != 0)
                ranked.push_back(u);
        }
        // Most of the range is ranked, and the units that stand for two
        // letters or for none are not.
        EXPECT_GT(ranked.size(), 290u) << l.name;
        for (char16_t u : {u'ß', u'æ', u'Æ', u'œ', u'Œ', u'ĳ', u'¼', char16_t(0xAD), char16_t(0x09), char16_t(0x0301)})
            EXPECT_EQ(ranks.Rank(u), 0) << l.name << " " << int(u);
        // Every digit is ranked (a path or a name with a number is common).
        for (char16_t u = u'0'; u <= u'9'; ++u)
            EXPECT_NE(ranks.Rank(u), 0) << l.name << " " << int(u);
        for (char16_t u : {u'½', u'¾'})
            EXPECT_EQ(ranks.Rank(u), 0) << l.name << " " << int(u);
        EXPECT_EQ(ranks.Rank(u'a'), ranks.Rank(u'A')) << l.name;
        EXPECT_LT(ranks.Rank(u'a'), ranks.Rank(u'b')) << l.name;
        EXPECT_LT(ranks.Rank(u' '), ranks.Rank(u'0')) << l.name;
        EXPECT_LT(ranks.Rank(u'9'), ranks.Rank(u'a')) << l.name;

        // Texts in pairs that share their first units' ranks more often than
        // chance would: the second is the first with units swapped for others
        // of their rank, and each gets a tail of its own.
        std::vector<std::vector<char16_t>> byRank(256);
        for (char16_t u : ranked)
            byRank[ranks.Rank(u)].push_back(u);
        std::mt19937 rng(17);
        const auto unit = [&] { return ranked[rng() % ranked.size()]; };
        const auto tail = [&](QString& t) {
            for (int n = int(rng() % 4); n > 0; --n)
                t.append(QChar(unit()));
        };
        int decided = 0;
        int pairs = 0;
        for (int k = 0; k < 60000; ++k) {
            QString a;
            for (int n = 1 + int(rng() % 5); n > 0; --n)
                a.append(QChar(unit()));
            QString b;
            for (QChar c : a) {
                const std::vector<char16_t>& same = byRank[ranks.Rank(c.unicode())];
                b.append(rng() % 2 ? c : QChar(same[rng() % same.size()]));
            }
            tail(a);
            tail(b);
            const int r = byRanks(ranks, a, b);
            ++pairs;
            if (r == 0)
                continue;
            ++decided;
            ASSERT_EQ(sign(l.collator.compare(a, b)), r)
                << l.name << ": " << a.toStdString() << " / " << b.toStdString();
        }
        EXPECT_GT(decided, pairs / 2) << l.name;
    }
}

// A collator that ignores signs or reads digits as numbers weighs them apart
// from their units: nothing is ranked.
TEST(TextPrimaryRanks, NoneForCollatorsThatWeighRunsOfUnits)
{
    QCollator signs = collatorOf(QLocale::Polish, QLocale::Poland);
    signs.setIgnorePunctuation(true);
    QCollator numbers = collatorOf(QLocale::Polish, QLocale::Poland);
    numbers.setNumericMode(true);
    for (const QCollator* c : {&signs, &numbers}) {
        const TextPrimaryRanks ranks(*c);
        for (char16_t u = 0; u < TextPrimaryRanks::Units; ++u)
            ASSERT_EQ(ranks.Rank(u), 0) << int(u);
    }
}

// The comparisons by ranks give what the lists' collation gives, with and
// without letter case: texts alike but for case, marks or their length,
// and texts with a unit left to the collator.
TEST(TextPrimaryRanks, ComparisonsByRanksAgreeWithTheCollation)
{
    const TextPrimaryRanks& ranks = TextPrimaryRanks::ForLists();
    const char16_t* const kPary[][2] = {
        {u"Ala", u"ala"},
        {u"ala", u"Ala"},
        {u"Kowal Jan", u"Kowalski Jan"},
        {u"Łąka", u"Laka"},
        {u"Żółć", u"Zolc"},
        {u"Nowak", u"Nowak"},
        {u"Nowak", u"Nowak "},
        {u"Strauß", u"Strauss"},
        {u"", u"A"},
        {u"Ćma", u"Cma"},
        {u"O'Brien", u"OBrien"},
        {u"Zenon", u"Adam"},
        {u"Kowalska Ewa", u"kowalska ewa"},
    };
    for (const auto& p : kPary) {
        const QString a = QString::fromUtf16(p[0]);
        const QString b = QString::fromUtf16(p[1]);
        SCOPED_TRACE(a.toStdString() + " / " + b.toStdString());
        const bool ra = ranks.AllRanked(a);
        const bool rb = ranks.AllRanked(b);
        EXPECT_EQ(sign(CompareTextByRanks(a, ra, b, rb, ranks)), sign(CompareText(a, b)));
        EXPECT_EQ(sign(CompareTextNoCaseByRanks(a, ra, b, rb, ranks)), sign(CompareTextNoCase(a, b)));
    }
}
