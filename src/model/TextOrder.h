#pragma once

#include <QString>
#include <QStringList>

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
