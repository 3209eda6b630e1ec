#include <gtest/gtest.h>

#include "TestSupport.h"
#include "foundation/Wildcard.h"

#include <QString>

namespace {

struct Case
{
    const char* text;
    const char* pattern;
    bool plain;  // MatchesWildcardPattern
    bool filter; // MatchWildcard
};

// Both matchers on one table: they differ on the empty and the "?" patterns.
const Case kCases[] = {
    // whole text: without wildcards only the equal text, letter case aside
    {"Kowalski", "Kowalski", true, true},
    {"Kowalski", "KOWALSKI", true, true},
    {"Kowalski", "Kowal", false, false},
    {"Kowalski", "owalski", false, false},
    {"ŁÓDŹ", "łódź", true, true},
    {"Żółć", "ŻÓŁĆ*", true, true},
    {"", "", true, true},
    {"a", "", false, true}, // an emptied search box shows everything
    {"", "a", false, false},
    // "*": any run, none too
    {"", "*", true, true},
    {"", "**", true, true},
    {"Kowalski", "Kow*", true, true},
    {"Kowalski", "*ski", true, true},
    {"Kowalski", "*wal*", true, true},
    {"Kowalski", "K*l*i", true, true},
    {"Kowalski", "*x*", false, false},
    {"aaab", "*aab", true, true}, // the star has to give back characters
    {"abcabd", "*abd", true, true},
    {"abcabc", "a*c*c", true, true},
    {"abcab", "a*c*c", false, false},
    {"#i.#JAN#n.#KOWALSKI#", "*#n.#KOW*", true, true},
    {"#i.#JAN#n.#NOWAK#", "*#n.#KOW*", false, false},
    // "?": exactly one character
    {"Kraków", "Kr?ków", true, true},
    {"Kraków", "Kr??ków", false, false},
    {"ab", "a?", true, true},
    {"a", "a?", false, false},
    {"a", "?", true, false}, // the filters read a lone "?" as the text "?"
    {"?", "?", true, true},
    {"abc", "?*", true, false},
    {"?", "?*", true, true},
    {"abc", "*?*", true, false},
    {"", "*?*", false, false},
    {"?", "*?*", true, true},
    {"ab", "??*", true, true}, // only those three patterns are special
    // wildcard characters in the text are plain characters
    {"a*c", "a*c", true, true},
    {"abc", "a\\*c", false, false},
};

} // namespace

TEST(Wildcard, PlainAndFilterMatch)
{
    for (const Case& c : kCases) {
        const QString text = QString::fromUtf8(c.text);
        const QString pattern = QString::fromUtf8(c.pattern);
        EXPECT_EQ(MatchesWildcardPattern(text, pattern), c.plain) << c.text << " / " << c.pattern;
        EXPECT_EQ(MatchWildcard(text, pattern), c.filter) << c.text << " / " << c.pattern;
    }
}

// Many stars against a long text that does not match: a matcher that tries
// every way of splitting the text among the stars would never finish.
TEST(Wildcard, ManyStarsOnALongText)
{
    const QString text(20000, QLatin1Char('a'));
    const QString pattern = QStringLiteral("*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*b");
    EXPECT_FALSE(MatchesWildcardPattern(text, pattern));
    EXPECT_TRUE(MatchesWildcardPattern(QString(text + QLatin1Char('b')), pattern));
}
