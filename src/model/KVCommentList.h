#pragma once

#include <QList>
#include <QString>

// One name/value comment of the database header, a person or a union.
struct KVComment
{
    QString Nazwa;
    QString Wartosc;

    bool operator==(const KVComment&) const = default;
};

// Comments in the order they were added; a repeated name is kept as another
// entry. Copying a list copies its comments (assignment to itself is a no-op).
class KVCommentList
{
public:
    void Clear() { m_items.clear(); }
    int Count() const { return static_cast<int>(m_items.size()); }
    const KVComment& GetItem(int index) const { return m_items.at(index); }
    // Appends at the end; the data services' comment reader goes through here.
    void Add(const QString& nazwa, const QString& wartosc) { m_items.append({nazwa, wartosc}); }
    // The comment lists' editing: an index outside the list changes nothing
    // and gives false.
    bool Set(int index, const QString& nazwa, const QString& wartosc)
    {
        if (index < 0 || index >= Count())
            return false;
        m_items[index] = {nazwa, wartosc};
        return true;
    }
    bool Remove(int index)
    {
        if (index < 0 || index >= Count())
            return false;
        m_items.removeAt(index);
        return true;
    }
    bool Exchange(int a, int b)
    {
        if (a < 0 || b < 0 || a >= Count() || b >= Count())
            return false;
        m_items.swapItemsAt(a, b);
        return true;
    }

    bool operator==(const KVCommentList&) const = default;

private:
    QList<KVComment> m_items;
};
