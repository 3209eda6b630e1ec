#pragma once

#include <QCollator>
#include <QCollatorSortKey>
#include <QHash>
#include <QSet>
#include <QString>
#include <QVarLengthArray>

#include <optional>

class SortKeyCollation;
class TextPrimaryRanks;

// The value of one record by one field as the list sorts order it: a short
// run of numbers and texts compared part by part, numbers by value and texts
// in the order of the lists (CompareText); the first part that differs
// decides. A sort computes each record's key once instead of working the
// field out again for every comparison.
class SortKey
{
public:
    SortKey& Add(double number);
    SortKey& Add(const QString& text);
    // The other key's parts after this one's: ordered by this key first.
    SortKey& Append(const SortKey& other);

    bool IsEmpty() const { return m_parts.isEmpty(); }

    // Negative, 0 or positive as a sorts before, with or after b. A key
    // with fewer parts that equals the beginning of the other sorts first.
    static int Compare(const SortKey& a, const SortKey& b);

    // True when both keys have the same parts: equal numbers and texts equal
    // unit for unit (collated or not). A key made again that is the same as
    // one kept sorts as the kept one did.
    bool SameAs(const SortKey& other) const;

    // Gives each text its collation key where the collation makes one,
    // after which comparing two collated keys compares bytes instead of
    // collating; the order stays the same (a key orders as its text).
    void Collate(SortKeyCollation& collation);

private:
    // The first units' ranks a collated text keeps beside it.
    static constexpr int HeadUnits = 16;
    struct Part
    {
        bool isText = false;
        bool ranked = false; // a collated text whose every unit has a first-level rank
        union
        {
            // Of a ranked text: the ranks of its first HeadUnits units, the
            // first in the top byte; 0 past the end.
            quint64 head[2] = {};
            double number; // of a number
        };
        QString text;
        std::optional<QCollatorSortKey> collated;
    };
    static int compareParts(const Part& a, const Part& b);

    QVarLengthArray<Part, 1> m_parts; // most keys have one part: a list sort keeps one key per record and field
};

// The collation of one field of a sort. A text of the common Latin units
// keeps the first-level ranks of its first units (TextPrimaryRanks), which
// cost a table lookup a unit and decide most comparisons; two such texts
// whose ranks are alike all along are compared by the collator, and a text
// met again is kept once, so that repeats compare equal at a glance. A text with
// another unit that many records share (a surname in Cyrillic) is collated
// once, and its key then compared as bytes by every comparison. Such a key
// costs many comparisons' work, so texts that seldom repeat get none and are
// compared as texts: once the first texts show that fewer than half of them
// repeat an earlier one, no new keys are made. Each holds a collator of its
// own with the settings of the lists' one (TextCollator), since a collator
// may not be used by several threads at once; the parts of a sort on several
// threads each collate with their own.
class SortKeyCollation
{
public:
    SortKeyCollation();
    // The text's key, or null when texts of this field are not worth one.
    const QCollatorSortKey* KeyOf(const QString& text);
    const TextPrimaryRanks& Ranks() const { return *m_ranks; }
    // The text as first met by this collation (the same text shares it).
    const QString& Kept(const QString& text);

private:
    // The texts looked up before repeats are counted.
    static constexpr int Trial = 256;

    const TextPrimaryRanks* m_ranks;
    QCollator m_collator;
    QHash<QString, QCollatorSortKey> m_keys;
    QSet<QString> m_texts;
    int m_repeats = 0;
    int m_new = 0;
    bool m_textsOnly = false;
};
