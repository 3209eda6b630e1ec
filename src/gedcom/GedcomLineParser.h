#pragma once

#include <QString>
#include <QStringView>

#include <unordered_set>

// One GEDCOM line split into level, tag and value. Level is the text as read
// (or as given to a continuation line); LevelNumber is its value.
struct GedcomLine
{
    QString Level;
    QString Tag;
    QString Value;
    int LevelNumber = -1;

    // "Level n" means the level text is exactly the digits of n: "01" is
    // level 1 by number but not by text.
    bool IsLevel(int n) const { return LevelNumber == n && Level == QString::number(n); }
};

// Splits cleaned lines into level, tag and value. A line whose first word is
// no level (text wrapped by a careless writer) continues the line before it:
// it takes that line's level and tag, or becomes a CONC one level deeper
// after a TEXT or NOTE line. That is why the parser remembers the level and
// tag of the line it parsed last, and why lines must be parsed in file order.
class GedcomLineParser
{
public:
    GedcomLine Parse(const QString& line);
    // Back to the state before any line: level -1, no tag.
    void Reset();

    // On from the first line that names AgelongTree as its source program
    // ("SOUR AgelongTree" at any level) until Reset.
    bool AgelongTreeMode = false;

private:
    // The text, shared with the lines before that gave the same one while the
    // table has room. Levels, tags and most short values repeat over a large
    // file's million lines ("1", "DATE", a place, a surname): each line then
    // holds a reference instead of a string of its own.
    QString shared(QStringView text);

    struct TextHash
    {
        using is_transparent = void;
        size_t operator()(QStringView text) const noexcept { return qHash(text); }
    };
    struct TextEqual
    {
        using is_transparent = void;
        bool operator()(QStringView a, QStringView b) const noexcept { return a == b; }
    };
    std::unordered_set<QString, TextHash, TextEqual> m_shared;

    int m_lastLevel = -1;
    QString m_lastTag;
};

// The level number of a level text: decimal digits only, or -1.
int GedcomLevelNumber(const QString& text);
