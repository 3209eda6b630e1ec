#pragma once

#include <QHash>
#include <QtGlobal>
#include <QString>

#include <cstddef>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "model/SortKey.h"

// Field access by numeric field id for one record kind, as one table: every
// field id the kind answers has one rule with
//  - its data-file attribute (only the catalogue's stored fields have one; the
//    table lists them first, in catalogue order, which is the attribute order
//    of the data file),
//  - the stored-text getter and setter (catalogue fields only),
//  - the display-text rule,
//  - the order used by the list sorts (ascending; the caller reverses it).
// An id without a rule has the empty stored and display texts, compares equal
// and is ignored by the setter.

// The order of one field: either the record's sort key (preferred: a list
// sort computes it once per record) or a comparison of two records. A rule
// takes either kind of function, or nullptr for a field without an order.
template <class Record>
struct FieldOrder
{
    using Comparison = int (*)(Record&, Record&);
    using Key = SortKey (*)(Record&);

    Comparison compare = nullptr;
    Key key = nullptr;

    constexpr FieldOrder() = default;
    constexpr FieldOrder(std::nullptr_t) {}
    template <class F>
    constexpr FieldOrder(F f)
    {
        if constexpr (std::is_convertible_v<F, Key>)
            key = f;
        else
            compare = f;
    }

    constexpr explicit operator bool() const { return compare || key; }
};

template <class Record, class Options>
struct FieldRule
{
    int id = 0;
    const char* attribute = nullptr;
    QString (*stored)(const Record&) = nullptr;
    void (*store)(Record&, const QString&) = nullptr;
    QString (*display)(Record&, const Options&) = nullptr;
    FieldOrder<Record> compare;
};

template <class Record, class Options>
class FieldTable
{
public:
    using Rule = FieldRule<Record, Options>;

    FieldTable(std::initializer_list<Rule> rules)
        : m_rules(rules)
    {
        for (int i = 0; i < static_cast<int>(m_rules.size()); ++i) {
            const Rule& r = m_rules[static_cast<size_t>(i)];
            Q_ASSERT_X(!m_index.contains(r.id), "FieldTable", "one rule per field id");
            m_index.insert(r.id, i);
        }
    }

    const Rule* Find(int id) const
    {
        const auto it = m_index.constFind(id);
        return it == m_index.cend() ? nullptr : &m_rules[static_cast<size_t>(*it)];
    }

    const std::vector<Rule>& Rules() const { return m_rules; }

    QString Stored(const Record& r, int id) const
    {
        const Rule* rule = Find(id);
        return rule && rule->stored ? rule->stored(r) : QString();
    }
    // True when the id has a setter (the record was changed).
    bool Store(Record& r, int id, const QString& text) const
    {
        const Rule* rule = Find(id);
        if (!rule || !rule->store)
            return false;
        rule->store(r, text);
        return true;
    }
    QString Display(Record& r, int id, const Options& options) const
    {
        const Rule* rule = Find(id);
        return rule && rule->display ? rule->display(r, options) : QString();
    }
    // Ascending comparison, reversed to -1/0/1 for a descending key.
    int Compare(Record& a, Record& b, int id, bool descending) const
    {
        const Rule* rule = Find(id);
        if (!rule || !rule->compare)
            return 0;
        const int c = rule->compare.key ? SortKey::Compare(rule->compare.key(a), rule->compare.key(b))
                                        : rule->compare.compare(a, b);
        if (!descending)
            return c;
        return c > 0 ? -1 : (c < 0 ? 1 : 0);
    }
    // The record's sort key of the field; false when the field is ordered by
    // comparing two records (or not at all).
    bool Key(Record& r, int id, SortKey& key) const
    {
        const Rule* rule = Find(id);
        if (!rule || !rule->compare.key)
            return false;
        key = rule->compare.key(r);
        return true;
    }

private:
    std::vector<Rule> m_rules;
    QHash<int, int> m_index;
};

// Three-way comparison of two numbers: -1, 0 or 1.
template <class T>
constexpr int CompareNumbers(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}
