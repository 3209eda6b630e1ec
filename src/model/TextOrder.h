#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "foundation/TextOrder.h"

// A sorted list of texts without repeats, compared without regard to letter
// case (the family names of a file, the colour marks in use, the website's
// file names).
class SortedStringList
{
public:
    // Inserts unless an equal text (ignoring case) is present; true when inserted.
    bool Add(const QString& text);
    // The same as adding each text in turn, at the cost of one sort.
    void AddAll(const QStringList& texts);
    // Position of the text (ignoring case), or -1.
    int IndexOf(const QString& text) const;
    void Clear() { m_items.clear(); }
    int Count() const { return static_cast<int>(m_items.size()); }
    const QString& At(int index) const { return m_items.at(index); }
    const QStringList& Items() const { return m_items; }

private:
    QStringList m_items;
};

// The website's names of copied files: the database's paths in lower case,
// sorted and without repeats exactly as a SortedStringList of them is, each
// numbered by its place. A large database has tens of thousands of paths,
// and a small site numbers its files among them all: they are held in one
// buffer with their units' first-level ranks beside them, and sorted as
// places in it, not as a text each.
class SortedPathList
{
public:
    // Adds the path in lower case unless an equal one (ignoring case) is
    // present; true when added.
    bool Add(const QString& path);
    // The same as adding each path in turn, at the cost of one sort; empty
    // paths are left out.
    void AddAll(const QStringList& paths);
    // AddAll of the paths that forEach hands in turn to the function it is
    // given: a walk of records adds each path while it has it at hand.
    template <class ForEach>
    void AddEach(ForEach&& forEach)
    {
        forEach([this](const QString& path) {
            if (!path.isEmpty())
                m_entries.push_back(append(path));
        });
        sortAdded();
    }
    // Position of the path (ignoring case), or -1.
    int IndexOf(const QString& path) const;
    void Clear();
    int Count() const { return static_cast<int>(m_entries.size()); }
    QStringList Items() const;

private:
    struct Entry
    {
        qsizetype offset = 0;
        qsizetype size = 0;
        bool ranked = false; // every unit has a first-level rank
    };
    // The path lowered at the end of the buffer.
    Entry append(const QString& path);
    // A view of the entry's units (valid while the buffer is not added to).
    QString text(const Entry& e) const;
    int compare(const Entry& a, const Entry& b) const;
    // The entries added at the end sorted in with those present.
    void sortAdded();

    std::vector<char16_t> m_units;
    std::vector<quint8> m_ranks;  // the rank of each unit of m_units
    std::vector<Entry> m_entries; // sorted
};
