#include "foundation/Wildcard.h"

bool MatchesWildcardPattern(QStringView text, QStringView pattern)
{
    qsizetype ti = 0;
    qsizetype pi = 0;
    // On a mismatch the last "*" takes one more character of the text and the
    // match goes on after it; earlier stars never need to be revisited, so the
    // walk stays linear in practice and never recurses.
    qsizetype starPattern = -1;
    qsizetype starText = 0;
    while (ti < text.size()) {
        if (pi < pattern.size() && pattern[pi] == QLatin1Char('*')) {
            starPattern = pi++;
            starText = ti;
        } else if (pi < pattern.size() && (pattern[pi] == QLatin1Char('?') || pattern[pi] == text[ti] ||
                                           pattern[pi].toCaseFolded() == text[ti].toCaseFolded())) {
            ++pi;
            ++ti;
        } else if (starPattern >= 0) {
            pi = starPattern + 1;
            ti = ++starText;
        } else {
            return false;
        }
    }
    while (pi < pattern.size() && pattern[pi] == QLatin1Char('*'))
        ++pi;
    return pi == pattern.size();
}

bool MatchWildcard(const QString& text, const QString& pattern)
{
    if (pattern.isEmpty())
        return true;
    if (pattern == QLatin1String("?") || pattern == QLatin1String("?*") || pattern == QLatin1String("*?*"))
        return text == QLatin1String("?");
    return MatchesWildcardPattern(text, pattern);
}
