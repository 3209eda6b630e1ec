#pragma once

#include <QString>

#include <map>

// Key/value pairs ordered by key (the ordinal comparison of the keys' UTF-16
// code units: upper-case letters before lower-case ones). Callers hand form
// fields in it, which go out in key order whatever order they were added in,
// and the HTTP layer keeps the reply keys it is asked to read back in one.
// Index operations count the pairs in key order from 0.
class UTILStrStrList
{
public:
    // A key already present keeps its old value.
    void Add(const QString& key, const QString& value);
    int Count() const { return static_cast<int>(m_pairs.size()); }
    // Empty text for an index outside 0 .. Count() - 1.
    QString GetKey(int index) const;
    QString GetValue(int index) const;
    // An index out of range changes nothing.
    void SetValue(int index, const QString& value);
    // The value of the key (exact, case-sensitive); empty when absent.
    QString FindValue(const QString& key) const;
    bool Contains(const QString& key) const { return m_pairs.count(key) != 0; }

private:
    std::map<QString, QString>::const_iterator at(int index) const;

    std::map<QString, QString> m_pairs;
};
