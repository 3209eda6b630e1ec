#pragma once

#include <QString>

#include <array>

class QCollator;

// Order of texts in lists and sorts: the interface language's collation
// (Polish, or English when the English interface is in force).
// Case-sensitive: "a" and "A" differ, as the lists have always sorted them.
int CompareText(const QString& a, const QString& b);
// The same collation ignoring letter case (field lists, sorted name lists).
int CompareTextNoCase(const QString& a, const QString& b);
// The collator behind CompareText, for callers that build sort keys once per sort.
const QCollator& TextCollator();
// A collator of the caller's own that orders as TextCollator (a copy would
// share its collation engine).
QCollator OwnTextCollator();
// CompareText with a collator of the calling thread's own, for sorts that
// compare on several threads at once (a collator is not to be used by
// several threads at once).
int CompareTextOnThisThread(const QString& a, const QString& b);

// The first level of the lists' collation for the common Latin units (the
// letters of Latin-1 and Latin Extended-A, digits, spaces and signs): a small
// rank for each unit, read from the collation itself, equal for units the
// collation tells apart only by case or marks. Two texts made of such units
// whose ranks differ at some place order as their ranks at the first such
// place; the collation says the same, so a sort can decide most comparisons
// from the ranks and ask the collator only when the ranks are alike all
// along. A unit whose weight does not fit one rank (one that stands for two
// letters, or none, or is weighed together with the unit before it) has
// rank 0, and texts holding it go to the collator.
class TextPrimaryRanks
{
public:
    static constexpr char16_t Units = 0x180;

    // Read from the collator's first level; no unit is ranked when the
    // collator ignores signs or orders digits as numbers.
    explicit TextPrimaryRanks(const QCollator& collator);

    // The ranks of the lists' collation (TextCollator) in force.
    static const TextPrimaryRanks& ForLists();

    // 1 to 255, or 0 for a unit left to the collator.
    quint8 Rank(char16_t unit) const { return unit < Units ? m_ranks[unit] : 0; }
    // Every unit of the text has a rank.
    bool AllRanked(const QString& text) const;

private:
    std::array<quint8, Units> m_ranks{};
};

// CompareTextNoCase. Of two texts whose units are all ranked (`aRanked`,
// `bRanked`: AllRanked of each, found once per text by a sort), the first
// place where the ranks differ decides, as it does for the collation (the
// ranks are the first level's, which letter case does not touch), and one
// that is the other's beginning comes first; the collator is asked only for
// texts alike at the first level, or holding an unranked unit. A sort of many
// thousands of names or paths so mostly goes without a collation per
// comparison.
int CompareTextNoCaseByRanks(const QString& a, bool aRanked, const QString& b, bool bRanked,
                             const TextPrimaryRanks& ranks);
// The same for CompareText: the first level does not see letter case, so
// texts alike there (as "Ala" and "ala") go to the collator.
int CompareTextByRanks(const QString& a, bool aRanked, const QString& b, bool bRanked, const TextPrimaryRanks& ranks);
