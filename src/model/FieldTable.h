#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/DateHelpers.h"
#include "foundation/GenTeksty.h"
#include "foundation/RaportItem.h"
#include "foundation/TextOrder.h"
#include "foundation/ValueParsers.h"
#include "model/FieldLists.h"
#include "model/IdLists.h"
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
//
// Each kind keeps its own table; FieldRules below builds the rules that many
// kinds share (a text member stored as it stands, a whole number, a date ...),
// and the free helpers after it the captions, field lists and value texts the
// kinds have in common.

// Three-way comparison of two numbers: -1, 0 or 1.
template <class T>
constexpr int CompareNumbers(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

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
    // The stored text as the record holds it, for the fields stored as they
    // stand: a writer of many records reads it without taking a copy.
    const QString& (*storedRef)(const Record&) = nullptr;
};

template <class Record, class Options>
class FieldTable
{
public:
    using Rule = FieldRule<Record, Options>;

    FieldTable(std::initializer_list<Rule> rules)
        : FieldTable(std::span<const Rule>(rules.begin(), rules.size()))
    {
    }
    // The rules of a table kept as an array.
    explicit FieldTable(std::span<const Rule> rules)
        : m_rules(rules.begin(), rules.end())
    {
        for (int i = 0; i < static_cast<int>(m_rules.size()); ++i) {
            const Rule& r = m_rules[static_cast<size_t>(i)];
            Q_ASSERT_X(!m_index.contains(r.id), "FieldTable", "one rule per field id");
            m_index.insert(r.id, i);
            if (r.attribute)
                m_catalog.push_back(i);
        }
    }

    const Rule* Find(int id) const
    {
        const auto it = m_index.constFind(id);
        return it == m_index.cend() ? nullptr : &m_rules[static_cast<size_t>(*it)];
    }

    const std::vector<Rule>& Rules() const { return m_rules; }

    // The catalogue: every rule with an attribute, in table order (the
    // attribute order of the data file). Emptied first when asked.
    void FillCatalog(AttributeCatalog& lista, bool clear) const
    {
        if (clear)
            lista.Clear();
        for (const Rule& r : m_rules) {
            if (r.attribute)
                lista.Add(QString::fromLatin1(r.attribute), r.id);
        }
    }

    // The rule of a catalogue position (as FillCatalog numbers the entries
    // from 0), or nullptr past the catalogue's end. The data file's reader
    // and writer walk the catalogue by position and so skip the id lookup.
    const Rule* AtPosition(int position) const
    {
        return position >= 0 && position < static_cast<int>(m_catalog.size())
                   ? &m_rules[static_cast<size_t>(m_catalog[static_cast<size_t>(position)])]
                   : nullptr;
    }

    QString Stored(const Record& r, int id) const { return storedBy(Find(id), r); }
    // The stored text of a catalogue position: the record's own text where
    // the field holds it as it is stored, else the text made into `scratch`.
    const QString& StoredAt(const Record& r, int position, QString& scratch) const
    {
        const Rule* rule = AtPosition(position);
        if (rule && rule->storedRef)
            return rule->storedRef(r);
        scratch = storedBy(rule, r);
        return scratch;
    }
    // True when the id has a setter (the record was changed).
    bool Store(Record& r, int id, const QString& text) const { return storeBy(Find(id), r, text); }
    bool StoreAt(Record& r, int position, const QString& text) const { return storeBy(AtPosition(position), r, text); }
    // Store for the editing commands: while the database in use counts the
    // changes of a bulk edit (LiczenieZmian), the text `before` gives (read
    // only then, before the change) and the new text go to CountChange. An
    // id without a setter changes and counts nothing. The database is a
    // parameter so that this header need not know it.
    template <class Database, class Before>
    bool StoreCounted(Database* baza, Record& r, int id, const QString& text, Before&& before) const
    {
        return storeCountedBy(Find(id), baza, r, text, before);
    }
    // The same for a catalogue position.
    template <class Database>
    bool StoreCountedAt(Database* baza, Record& r, int position, const QString& text) const
    {
        const Rule* rule = AtPosition(position);
        return storeCountedBy(rule, baza, r, text, [&] { return storedBy(rule, r); });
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
    static QString storedBy(const Rule* rule, const Record& r)
    {
        return rule && rule->stored ? rule->stored(r) : QString();
    }
    static bool storeBy(const Rule* rule, Record& r, const QString& text)
    {
        if (!rule || !rule->store)
            return false;
        rule->store(r, text);
        return true;
    }
    template <class Database, class Before>
    static bool storeCountedBy(const Rule* rule, Database* baza, Record& r, const QString& text, Before&& before)
    {
        const bool counting = baza && baza->LiczenieZmian;
        const QString old = counting ? before() : QString();
        if (!storeBy(rule, r, text))
            return false;
        if (counting)
            baza->CountChange(old, text);
        else if (baza)
            baza->NoteDataChanged(); // what is kept about the records goes stale
        return true;
    }

    std::vector<Rule> m_rules;
    QHash<int, int> m_index;
    std::vector<int> m_catalog; // catalogue position -> rule index
};

// ---- value texts and keys the kinds share ----------------------------------------------

// A sort key of one text or of one number.
inline SortKey TextKey(const QString& text)
{
    SortKey k;
    k.Add(text);
    return k;
}
inline SortKey NumberKey(double value)
{
    SortKey k;
    k.Add(value);
    return k;
}

// A set mark as lists show it: "+", else empty.
inline QString MarkText(bool set)
{
    return set ? QStringLiteral("+") : QString();
}

// A count as lists show it: "-" for none.
inline QString CountText(qsizetype n)
{
    return IntToStrAbove(static_cast<int>(n), 0, QStringLiteral("-"));
}

// A time stamp (day number) as stored and shown: "dd-mm-yyyy", empty when
// not set.
inline QString StampText(double value)
{
    return FormatDateTimeOrEmpty(value, QStringLiteral("dd-mm-yyyy"));
}

// A coordinate as entered, with "." or "," as the decimal mark; -999 (before
// every real coordinate) when it is empty or no number.
inline double CoordinateValue(const QString& text)
{
    constexpr double unreadable = -999;
    double v = 0;
    if (tryParseDecimal(text, QLatin1Char('.'), &v) || tryParseDecimal(text, QLatin1Char(','), &v))
        return v;
    return unreadable;
}

// The value of a user-named attribute; with withNames and both parts there,
// "name: value".
inline QString AttributeValueText(const QString& name, const QString& value, bool withNames)
{
    if (withNames && !name.isEmpty() && !value.isEmpty())
        return name + QStringLiteral(": ") + value;
    return value;
}

// ---- captions and field lists ------------------------------------------------------------

// Id of the record's own id among the fields of the lists.
constexpr int RecordIdField = 99999;

// The caption of a field of a kind whose captions stand in the text table
// from textBase on: text textBase + id; "ID" for the record id.
inline QString FieldCaption(int textBase, int fieldId)
{
    return fieldId == RecordIdField ? QStringLiteral("ID") : GetTekst(textBase + fieldId);
}

// Appends each field id with its caption.
template <class Caption>
void AppendFields(FieldList& lista, Caption caption, std::initializer_list<int> ids)
{
    for (int id : ids)
        lista.append({caption(id), id});
}

// Appends the columns (field id and width) with their captions.
template <class Caption>
void AppendColumns(QList<RaportItem>& kolumny, Caption caption, std::initializer_list<std::pair<int, int>> columns)
{
    for (const auto& [id, width] : columns)
        AddRaportItem(kolumny, caption(id), id, width, QString());
}

// ---- rules many kinds share ---------------------------------------------------------------

// How the list sorts of a kind order by a field: by comparing two records,
// or by each record's sort key (the kinds whose lists are long).
enum class FieldOrdering { Compare, Key };

// How a rule reaches the value a member pointer names: a data member of the
// record. A kind whose fields also live in a member object (a tree view's
// settings) gives FieldRules an access of its own with the same Of.
struct RecordMember
{
    template <auto M, class Record>
    static decltype(auto) Of(Record& r)
    {
        return (r.*M);
    }
};

// The access to the members of one member object of the record (the
// ceremonies of a union, the settings of a tree view).
template <auto Object>
struct MemberOfMember
{
    template <auto M, class Record>
    static decltype(auto) Of(Record& r)
    {
        return ((r.*Object).*M);
    }
};

// Rule pieces and whole rules for the fields of one kind, by member pointer:
//   using F = FieldRules<TKartaGrobu, Opcje>;
//   F::text<&TKartaGrobu::Nazwa>(1, "Nazwa")
// The pieces (getText, showNumber, cmpDate ...) also serve the rules a kind
// writes out itself.
template <class Record, class Options, FieldOrdering Ordering = FieldOrdering::Compare, class Access = RecordMember>
struct FieldRules
{
    using Rule = FieldRule<Record, Options>;
    using Table = FieldTable<Record, Options>;
    using Order = FieldOrder<Record>;

    template <auto M>
    static decltype(auto) at(Record& r)
    {
        return Access::template Of<M>(r);
    }
    template <auto M>
    static decltype(auto) at(const Record& r)
    {
        return Access::template Of<M>(r);
    }

    // ---- texts, stored and shown as they stand
    template <auto M>
    static QString getText(const Record& r)
    {
        return at<M>(r);
    }
    template <auto M>
    static const QString& refText(const Record& r)
    {
        return at<M>(r);
    }
    template <auto M>
    static void setText(Record& r, const QString& t)
    {
        at<M>(r) = t;
    }
    template <auto M>
    static QString showText(Record& r, const Options&)
    {
        return at<M>(r);
    }
    template <auto M>
    static int cmpText(Record& a, Record& b)
    {
        return CompareText(at<M>(a), at<M>(b));
    }
    template <auto M>
    static SortKey keyText(Record& r)
    {
        return TextKey(at<M>(r));
    }

    // ---- whole numbers, in decimal; a stored text that is blank or no whole
    // number gives Default
    template <auto M>
    static QString getNumber(const Record& r)
    {
        return QString::number(at<M>(r));
    }
    template <auto M, int Default>
    static void setNumber(Record& r, const QString& t)
    {
        at<M>(r) = parseIntBounded(t, Default);
    }
    // A whole number read as far as it goes: a blank stored text gives
    // Default, any other the value of its leading digits (parseIntLeading).
    template <auto M, int Default>
    static void setLeadingNumber(Record& r, const QString& t)
    {
        at<M>(r) = parseIntLeading(t, Default);
    }
    template <auto M>
    static QString showNumber(Record& r, const Options&)
    {
        return QString::number(at<M>(r));
    }
    template <auto M>
    static int cmpNumber(Record& a, Record& b)
    {
        return CompareNumbers(at<M>(a), at<M>(b));
    }
    template <auto M>
    static SortKey keyNumber(Record& r)
    {
        return NumberKey(at<M>(r));
    }

    // ---- switches and marks
    // Stored "1" or "0".
    template <auto M>
    static QString getFlag(const Record& r)
    {
        return at<M>(r) ? QStringLiteral("1") : QStringLiteral("0");
    }
    // A whole number (0 when unreadable) that a yes-word also sets to 1.
    template <auto M>
    static void setYesFlag(Record& r, const QString& t)
    {
        at<M>(r) = parseIntBounded(t, 0);
        if (parseBool(t))
            at<M>(r) = 1;
    }
    // The same with the number read as far as it goes (parseIntLeading).
    template <auto M>
    static void setLeadingYesFlag(Record& r, const QString& t)
    {
        at<M>(r) = parseIntLeading(t, 0);
        if (parseBool(t))
            at<M>(r) = 1;
    }
    // "+" when not 0.
    template <auto M>
    static QString showMark(Record& r, const Options&)
    {
        return MarkText(at<M>(r) != 0);
    }

    // ---- dates (KVData): stored in their stored form, shown as the lists
    // show dates, ordered by their sort key
    template <auto M>
    static QString getDate(const Record& r)
    {
        return at<M>(r).ToStoredText();
    }
    template <auto M>
    static void setDate(Record& r, const QString& t)
    {
        at<M>(r).FromStoredText(t);
    }
    template <auto M>
    static QString showDate(Record& r, const Options&)
    {
        return at<M>(r).ToDisplayText(false, true);
    }
    template <auto M>
    static int cmpDate(Record& a, Record& b)
    {
        return CompareNumbers(at<M>(a).GetSortKey(), at<M>(b).GetSortKey());
    }
    template <auto M>
    static SortKey keyDate(Record& r)
    {
        return NumberKey(at<M>(r).GetSortKey());
    }

    // ---- time stamps (day numbers), see StampText
    template <auto M>
    static QString getStamp(const Record& r)
    {
        return StampText(at<M>(r));
    }
    template <auto M>
    static void setStamp(Record& r, const QString& t)
    {
        at<M>(r) = ParseDateText(t);
    }
    template <auto M>
    static QString showStamp(Record& r, const Options&)
    {
        return StampText(at<M>(r));
    }

    // ---- lists of ids (or of anything with a size) counted: shown by
    // CountText, ordered by their size
    template <auto M>
    static QString showCount(Record& r, const Options&)
    {
        return CountText(at<M>(r).size());
    }
    template <auto M>
    static int cmpCount(Record& a, Record& b)
    {
        return CompareNumbers(at<M>(a).size(), at<M>(b).size());
    }
    template <auto M>
    static SortKey keyCount(Record& r)
    {
        return NumberKey(at<M>(r).size());
    }

    // ---- coordinates entered as text, ordered as numbers (see CoordinateValue)
    template <auto M>
    static int cmpCoordinate(Record& a, Record& b)
    {
        return CompareNumbers(CoordinateValue(at<M>(a)), CoordinateValue(at<M>(b)));
    }

    // ---- the order of a field in the kind's way of ordering: of the two
    // forms the rule builders offer, the key or the comparison
    static constexpr Order order(typename Order::Key key, typename Order::Comparison compare)
    {
        if constexpr (Ordering == FieldOrdering::Key)
            return key;
        else
            return compare;
    }

    // ---- whole rules
    // A text field: stored, shown and ordered as it stands.
    template <auto M>
    static constexpr Rule text(int id, const char* attribute)
    {
        return {id, attribute, &getText<M>, &setText<M>, &showText<M>, order(&keyText<M>, &cmpText<M>), &refText<M>};
    }
    // A text field that is only stored: the lists neither show nor order it.
    template <auto M>
    static constexpr Rule storedText(int id, const char* attribute)
    {
        return {id, attribute, &getText<M>, &setText<M>, nullptr, nullptr, &refText<M>};
    }
    // A whole number, stored and shown in decimal; not ordered.
    template <auto M, int Default>
    static constexpr Rule number(int id, const char* attribute)
    {
        return {id, attribute, &getNumber<M>, &setNumber<M, Default>, &showNumber<M>, nullptr};
    }
    // A whole number that is only stored.
    template <auto M, int Default>
    static constexpr Rule storedNumber(int id, const char* attribute)
    {
        return {id, attribute, &getNumber<M>, &setNumber<M, Default>, nullptr, nullptr};
    }
    // A date field: stored form, shown as lists show dates, ordered by date.
    template <auto M>
    static constexpr Rule date(int id, const char* attribute)
    {
        return {id, attribute, &getDate<M>, &setDate<M>, &showDate<M>, order(&keyDate<M>, &cmpDate<M>)};
    }
    // A time stamp: stored and shown as "dd-mm-yyyy", ordered by day number.
    template <auto M>
    static constexpr Rule stamp(int id, const char* attribute)
    {
        return {id, attribute, &getStamp<M>, &setStamp<M>, &showStamp<M>, order(&keyNumber<M>, &cmpNumber<M>)};
    }
    // A coordinate text: stored and shown as entered, ordered as a number by
    // comparison.
    template <auto M>
    static constexpr Rule coordinate(int id, const char* attribute)
    {
        return {id, attribute, &getText<M>, &setText<M>, &showText<M>, &cmpCoordinate<M>, &refText<M>};
    }
    // Values the record derives or the database gives it: shown and ordered,
    // never stored.
    template <auto M>
    static constexpr Rule derivedText(int id)
    {
        return {id, nullptr, nullptr, nullptr, &showText<M>, order(&keyText<M>, &cmpText<M>)};
    }
    template <auto M>
    static constexpr Rule derivedNumber(int id)
    {
        return {id, nullptr, nullptr, nullptr, &showNumber<M>, order(&keyNumber<M>, &cmpNumber<M>)};
    }
    template <auto M>
    static constexpr Rule derivedCount(int id)
    {
        return {id, nullptr, nullptr, nullptr, &showCount<M>, order(&keyCount<M>, &cmpCount<M>)};
    }
    // The rule without its order: a field the lists do not sort by.
    static constexpr Rule unordered(Rule r)
    {
        r.compare = nullptr;
        return r;
    }
};
