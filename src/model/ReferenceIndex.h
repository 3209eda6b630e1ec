#pragma once

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/ReferenceFields.h"

class TDaneOsoby;
class TRodzina;
class TZdjecie;
class TZdarzenie;
class TZrodloOdwolanie;

// Which records of the large lists name which: what a delete needs to find
// the records whose ids and cached links it must clear without reading the
// whole database. Made at the open (or by the first delete) and kept from
// then on: by the deletes themselves, by the records appended to the lists
// since (filed at the next delete), and by what its listener heard come into
// the records' reference fields (ReferenceFields.h) — a delete that would
// ask it about a heard id or address reads the records it was heard in as
// well, found by where they lie in memory (or walks the list when it was
// heard in a part of a record). A record taken out of a list other than by
// a delete drops it.
//
// It may name more than really refer (a delete clears ids but leaves their
// entries): a delete reads each named record's fields as the full walk does,
// so an extra entry costs a read, never a wrong clear. Records freed since
// it was made are in `gone` and never read; a record appended at the address
// of a freed one is in `reborn` with its kind, and the freed one's entries of
// another kind are never read as it.
struct ReferenceIndex
{
    // The records that refer.
    enum class Kind : quint8 {
        Osoba,
        Zwiazek,
        Zdarzenie,
        Miejsce,
        Zrodlo,
        Inny, // a record that refers to nothing the index files
    };
    // What is referred to.
    enum class Target : quint8 {
        Osoba,
        Zwiazek,
        Zdjecie,
        Zdarzenie,
        Odwolanie,
        WskaznikOsoby,   // a cached link to the person record
        WskaznikZwiazku, // a cached link to the union record
    };
    // The kind rides in the top byte of the record's address, which user
    // space addresses leave clear: sixteen bytes an entry.
    struct Entry
    {
        quint64 key = 0;
        quint64 tagged = 0;
        Entry() = default;
        Entry(quint64 k, void* record, Kind kind)
            : key(k),
              tagged((quint64(kind) << 56) | quint64(reinterpret_cast<quintptr>(record)))
        {
        }
        explicit Entry(quint64 k)
            : key(k)
        {
        }
        void* record() const { return reinterpret_cast<void*>(quintptr(tagged & AddressBits)); }
        Kind kind() const { return Kind(tagged >> 56); }
        bool operator<(const Entry& o) const { return key < o.key; }
    };
    static constexpr quint64 AddressBits = (quint64(1) << 56) - 1;

    static quint64 IdKey(Target t, int id) { return (quint64(t) << 56) | quint64(quint32(id)); }
    static quint64 PointerKey(Target t, const void* p)
    {
        return (quint64(t) << 56) | (quint64(reinterpret_cast<quintptr>(p)) & AddressBits);
    }
    // The value a write of the key's id or address was heard as.
    static quint64 HeardAs(quint64 key)
    {
        const auto t = Target(key >> 56);
        if (t == Target::WskaznikOsoby || t == Target::WskaznikZwiazku)
            return ReferenceWrites::AddressValue(reinterpret_cast<const void*>(quintptr(key & AddressBits)));
        return ReferenceWrites::IdValue(int(quint32(key)));
    }

    ReferenceWrites::Listener listener;
    quint64 removals = 0;    // the lists' removals as the index last knew them
    bool duplicates = false; // two records of a list share an id
    // Runs of entries, each by key: the slices of the lists as they were
    // made (a lookup asks each; merging them would cost more than it saves),
    // then runs of records filed since.
    std::vector<std::vector<Entry>> runs;
    std::vector<Entry> recent; // by key: of the records filed since the last run
    // Where the records filed lie, by address, in runs as the entries.
    struct Span
    {
        quint64 begin = 0;
        quint32 size = 0;
        Kind kind = Kind::Inny;
        bool operator<(const Span& o) const { return begin < o.begin; }
    };
    std::vector<std::vector<Span>> spanRuns;
    std::vector<Span> recentSpans;
    quint32 largestSpan = 0;
    QSet<const void*> gone;
    QHash<const void*, Kind> reborn;
    // By id, the first record of its list with the id, as the deletes find them.
    QHash<int, TZdjecie*> zdjecia;
    QHash<int, TZdarzenie*> zdarzenia;
    QHash<int, TZrodloOdwolanie*> odwolania;

    // Calls f(kind, record) for each record filed under the key.
    template <class F>
    void ForEach(quint64 key, F f) const
    {
        for (size_t r = 0; r <= runs.size(); ++r) {
            const std::vector<Entry>& run = r < runs.size() ? runs[r] : recent;
            auto it = std::lower_bound(run.begin(), run.end(), Entry{key});
            for (; it != run.end() && it->key == key; ++it) {
                if (isLive(it->record(), it->kind()))
                    f(it->kind(), it->record());
            }
        }
    }

    // Calls f(kind, record) for each record filed that lies over the address.
    template <class F>
    void ForEachRecordAt(const void* at, F f) const
    {
        const quint64 a = quint64(reinterpret_cast<quintptr>(at));
        for (size_t r = 0; r <= spanRuns.size(); ++r) {
            const std::vector<Span>& run = r < spanRuns.size() ? spanRuns[r] : recentSpans;
            auto it = std::upper_bound(run.begin(), run.end(), a, [](quint64 v, const Span& s) { return v < s.begin; });
            while (it != run.begin()) {
                --it;
                if (it->begin + largestSpan <= a)
                    break;
                void* record = reinterpret_cast<void*>(quintptr(it->begin));
                if (a < it->begin + it->size && isLive(record, it->kind))
                    f(it->kind, record);
            }
        }
    }

private:
    // Not freed since, nor put in the place of another record since.
    bool isLive(const void* record, Kind kind) const
    {
        if (gone.contains(record))
            return false;
        if (!reborn.isEmpty()) {
            const auto again = reborn.constFind(record);
            if (again != reborn.cend() && again.value() != kind)
                return false;
        }
        return true;
    }
};
