#pragma once

#include <QString>
#include <QStringView>

// Wildcard matching of texts against typed patterns: "*" stands for any run
// of characters (none too), "?" for exactly one character, letters compare
// without regard to case, and the pattern must cover the whole text (a
// pattern without wildcards matches only the equal text). The one matcher of
// the program: file masks, list filters and quick searches all use it.

// The plain match.
bool MatchesWildcardPattern(QStringView text, QStringView pattern);

// The match of the list filters and quick searches. An empty pattern (an
// emptied search box) matches every text. A "contains" condition or search
// for "?" is written as "?", "?*" or "*?*"; such a pattern finds the texts
// that are exactly "?" (a place or name typed as unknown), not every text, as
// the plain match would.
bool MatchWildcard(const QString& text, const QString& pattern);
