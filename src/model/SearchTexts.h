#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <string>
#include <vector>

// The texts the quick searches compare, prepared once per list and kept
// between searches. Typing into a search box searches the same field again
// and again; working out 100,000 display texts for every keystroke is what
// made a search slow, not the matching.
//
// A list's prepared texts are the display text of one field of every record
// of the list, letter case folded, one after another in one buffer, with the
// record each belongs to. A search is then a walk over the buffer with a
// pattern compiled once, with no text made per record.
//
// They hold while their key holds (SearchKey): the database's data stamp
// (KVBaza::DataStamp, moved by every change the database learns of), the
// list's count of records added and taken, the field, the day (the age
// field counts from today), the date-sign mode of the texts and the display
// settings.

// Each UTF-16 unit folded on its own, as the wildcard match folds the units
// it compares: a folded pattern against folded texts gives the same answers
// as the pattern against the texts themselves.
QString FoldForSearch(QString text);

// What the prepared texts of a list were made under.
struct SearchKey
{
    quint64 stamp = 0;
    quint64 listChanges = 0;
    quint64 otherChanges = 0; // of a second list the texts come from
    int fieldId = 0;
    qint64 day = 0;
    bool plainSigns = false;
    size_t settings = 0;          // the display settings' fingerprint
    const void* inUse = nullptr;  // the program's database in use, when another
    quint64 inUseStamp = 0;       // and its data stamp

    bool operator==(const SearchKey&) const = default;
};

// A wildcard pattern compiled once for many folded texts; it answers as
// MatchWildcard does (an empty pattern matches all, "?", "?*" and "*?*" only
// the text "?", "*" any run, "?" one unit, the whole text covered).
class FoldedPattern
{
public:
    explicit FoldedPattern(const QString& pattern);

    bool Matches(QStringView text) const;
    // For each row of the texts, whether its text matches (1) or not (0).
    std::vector<char> MatchRows(const class PreparedTexts& texts) const;

private:
    struct Segment
    {
        qsizetype from = 0;
        qsizetype size = 0;
        bool anyUnit = false; // holds a "?"
    };

    bool segmentAt(const Segment& s, QStringView text, qsizetype at) const;
    qsizetype find(const Segment& s, QStringView text, qsizetype from) const;

    enum class Kind
    {
        All,
        UnknownOnly,
        Glob,
    };
    Kind m_kind = Kind::All;
    QString m_pattern; // folded
    bool m_star = false; // any "*" at all
    bool m_anchoredStart = false;
    bool m_anchoredEnd = false;
    std::vector<Segment> m_segments; // the runs between the stars
};

// The prepared texts of one list.
class PreparedTexts
{
public:
    bool Holds(const SearchKey& key) const { return m_made && m_key == key; }
    void Start(const SearchKey& key, int rows);
    // The next row: the record and its text (folded when `fold`).
    void Add(void* record, const QString& text, bool fold = true);
    void Drop() { m_made = false; }

    int Count() const { return static_cast<int>(m_records.size()); }
    void* Record(int row) const { return m_records[static_cast<size_t>(row)]; }
    // All the texts one after another; row r is [Start(r), Start(r + 1)).
    const char16_t* Chars() const { return m_chars.data(); }
    quint32 Start(int row) const { return m_starts[static_cast<size_t>(row)]; }
    QStringView Text(int row) const
    {
        const auto r = static_cast<size_t>(row);
        return QStringView(m_chars.data() + m_starts[r], qsizetype(m_starts[r + 1] - m_starts[r]));
    }

private:
    SearchKey m_key;
    bool m_made = false;
    std::vector<void*> m_records;
    std::vector<char16_t> m_chars;
    std::vector<quint32> m_starts{0};
};

// Every list's search state: what the database's quick searches keep.
struct SearchTexts
{
    PreparedTexts osoby;
    PreparedTexts zwiazki;
    PreparedTexts zdjecia;
    PreparedTexts zdjeciaGrupowe;
    PreparedTexts widoki;
    PreparedTexts kartyGrobow;
    PreparedTexts zrodla;
    // The citation search: citations source by source, and each source's
    // run of them (its citations that exist, in the order it lists them).
    PreparedTexts odwolania;
    struct Group
    {
        void* zrodlo = nullptr;
        int from = 0;
        int to = 0;
    };
    std::vector<Group> grupy;
    std::vector<void*> cytowane;
    SearchKey grupyKey;
    bool grupyMade = false;
};
