#pragma once

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cstdint>
#include <vector>

class TDaneOsoby;
class TRodzina;
class TZdjecie;
class TZdarzenie;
class TZrodloOdwolanie;

// Which records of the large lists name which: what a delete needs to find
// the records whose ids and cached links it must clear without reading the
// whole database. Made by one walk when several deletes have followed one
// another with nothing changed in between, and kept by the deletes
// themselves; it holds while the database's data stamp and list changes stay
// as the last delete left them (any other change drops it).
//
// It may name more than really refer (a delete clears ids but leaves their
// entries): a delete reads each named record's fields as the full walk does,
// so an extra entry costs a read, never a wrong clear. Records freed since
// it was made are in `gone` and never read.
struct ReferenceIndex
{
    // The records that refer.
    enum class Kind : quint8
    {
        Osoba,
        Zwiazek,
        Zdarzenie,
        Miejsce,
        Zrodlo,
    };
    // What is referred to.
    enum class Target : quint8
    {
        Osoba,
        Zwiazek,
        Zdjecie,
        Zdarzenie,
        Odwolanie,
        WskaznikOsoby,    // a cached link to the person record
        WskaznikZwiazku,  // a cached link to the union record
    };
    struct Entry
    {
        quint64 key = 0;
        void* record = nullptr;
        Kind kind = Kind::Osoba;
        bool operator<(const Entry& o) const { return key < o.key; }
    };

    static quint64 IdKey(Target t, int id) { return (quint64(t) << 56) | quint64(quint32(id)); }
    static quint64 PointerKey(Target t, const void* p)
    {
        return (quint64(t) << 56) | (quint64(reinterpret_cast<quintptr>(p)) & ((quint64(1) << 56) - 1));
    }

    quint64 stamp = 0;
    quint64 listChanges = 0;
    bool duplicates = false; // two records of a list share an id
    std::vector<Entry> entries; // by key
    QSet<const void*> gone;
    // By id, the first record of its list with the id, as the deletes find them.
    QHash<int, TZdjecie*> zdjecia;
    QHash<int, TZdarzenie*> zdarzenia;
    QHash<int, TZrodloOdwolanie*> odwolania;

    // Calls f(kind, record) for each record filed under the key.
    template <class F>
    void ForEach(quint64 key, F f) const
    {
        auto it = std::lower_bound(entries.begin(), entries.end(), Entry{key});
        for (; it != entries.end() && it->key == key; ++it) {
            if (!gone.contains(it->record))
                f(it->kind, it->record);
        }
    }
};
