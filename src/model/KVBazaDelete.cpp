// Deleting records from the database with everything that belongs to them,
// and the link operations the callers run around a delete.
//
// Every delete goes through one engine (Deletion): it gathers the records
// that go (the one asked for and what belongs to it alone), clears every id
// and cached link the remaining records keep of them, takes them out of their
// lists and frees them. The records that may keep such ids are those the
// reference index names (ReferenceIndex.h), made at the open and kept across
// every change, so deleting a person costs what refers to it, and a loop of
// deletes is not one walk of the database each. A list that may hold an id
// written since the index was made, a delete of many records at once without
// the index, or one the index does not cover, walks instead. Both read each
// record's fields alike.

#include "model/KVBaza.h"

#include "model/ListSort.h"
#include "model/ReferenceIndex.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace {

int recordId(const TDaneOsoby& o)
{
    return o.Id;
}

template <class T>
int recordId(const T& r)
{
    return r.ID;
}

// Ids of the records of one kind that go. -1 stands for "none" in every id
// field, so it is never one of them. Every field of the database is asked
// about, so a single delete compares plainly and many look up a hash.
class IdSet
{
public:
    void insert(int id)
    {
        if (id == -1 || contains(id))
            return;
        if (m_count < Small) {
            m_small[m_count] = id;
        } else {
            if (m_count == Small)
                m_large = QSet<int>(m_small, m_small + Small);
            m_large.insert(id);
        }
        ++m_count;
        m_min = std::min(m_min, id);
        m_max = std::max(m_max, id);
    }
    bool isEmpty() const { return m_count == 0; }
    bool contains(int id) const
    {
        if (id < m_min || id > m_max)
            return false; // the empty set too
        if (m_count > Small)
            return m_large.contains(id);
        return std::find(m_small, m_small + m_count, id) != m_small + m_count;
    }
    // Takes every id of the set out of the list; true when one went.
    template <class Ids>
    bool scrub(Ids& ids) const
    {
        if (isEmpty() || ids.isEmpty())
            return false;
        return ids.removeIf([this](int id) { return contains(id); }) > 0;
    }
    // Sets an id field that names one of the set to -1; true when it did.
    template <class Id>
    bool reset(Id& id) const
    {
        if (!contains(id))
            return false;
        id = -1;
        return true;
    }

private:
    static constexpr int Small = 4;
    int m_small[Small] = {};
    QSet<int> m_large;
    int m_count = 0;
    int m_min = std::numeric_limits<int>::max();
    int m_max = std::numeric_limits<int>::min();
};

// The records of one kind that go, each once, in the order they were named.
template <class T>
class Doomed
{
public:
    bool add(T* record)
    {
        if (!record || m_set.contains(record))
            return false;
        m_set.insert(record);
        m_order.push_back(record);
        ids.insert(recordId(*record));
        return true;
    }
    bool isEmpty() const { return m_order.empty(); }
    bool contains(const T* record) const { return record && !m_set.isEmpty() && m_set.contains(record); }
    // By index: the list grows while cascades add to it.
    int count() const { return static_cast<int>(m_order.size()); }
    T* at(int i) const { return m_order[static_cast<size_t>(i)]; }

    // Takes the records out of the list and hands them back, with those that
    // were never in it, for freeing. The other records keep their order.
    std::vector<std::unique_ptr<T>> takeFrom(OwnedList<T>& list) const
    {
        std::vector<std::unique_ptr<T>> out;
        out.reserve(m_order.size());
        if (m_order.empty())
            return out;
        QSet<const T*> found;
        if (m_order.size() == 1) {
            if (auto p = list.Take(m_order.front())) {
                found.insert(p.get());
                out.push_back(std::move(p));
            }
        } else {
            // Moves the records that go behind the others, keeping the order
            // of the others, then takes them from the end.
            const int n = list.Count();
            int kept = 0;
            for (int i = 0; i < n; ++i) {
                if (!m_set.contains(list.At(i))) {
                    if (kept != i)
                        list.Swap(kept, i);
                    ++kept;
                }
            }
            std::vector<std::unique_ptr<T>> tail = list.TakeTail(kept);
            for (auto it = tail.rbegin(); it != tail.rend(); ++it) {
                found.insert(it->get());
                out.push_back(std::move(*it));
            }
        }
        for (T* r : m_order) {
            if (!found.contains(r))
                out.emplace_back(r); // never added: ours to free all the same
        }
        return out;
    }

    IdSet ids;

private:
    QSet<const T*> m_set;
    std::vector<T*> m_order;
};

// Finds a record by id as the database's finds do (the first of the list
// with the id). A few lookups walk the list; more build an index once.
template <class T>
class IdLookup
{
public:
    explicit IdLookup(const OwnedList<T>& list)
        : m_list(list)
    {
    }
    // The index's ids of the list, kept by the reference index.
    void useIndex(const QHash<int, T*>* index) { m_kept = index; }
    T* find(int id)
    {
        if (id == -1)
            return nullptr;
        if (m_kept)
            return m_kept->value(id, nullptr);
        if (!m_indexed && ++m_walks > WalksBeforeIndex) {
            m_index.reserve(m_list.Count());
            for (const auto& r : m_list) {
                if (!m_index.contains(recordId(*r)))
                    m_index.insert(recordId(*r), r.get());
            }
            m_indexed = true;
        }
        if (m_indexed)
            return m_index.value(id, nullptr);
        for (const auto& r : m_list) {
            if (recordId(*r) == id)
                return r.get();
        }
        return nullptr;
    }

private:
    static constexpr int WalksBeforeIndex = 8;
    const OwnedList<T>& m_list;
    const QHash<int, T*>* m_kept = nullptr;
    QHash<int, T*> m_index;
    int m_walks = 0;
    bool m_indexed = false;
};

// The hidden-branch list of a tree view (",12,34,") without the ids of the
// sets; false when it names none of them.
bool scrubHiddenIds(QString& ukryte, const IdSet& a, const IdSet& b)
{
    if (ukryte.isEmpty() || (a.isEmpty() && b.isEmpty()))
        return false;
    const QStringList parts = ukryte.split(QLatin1Char(','), Qt::SkipEmptyParts);
    QStringList kept;
    for (const QString& part : parts) {
        bool ok = false;
        const int id = part.trimmed().toInt(&ok);
        if (!ok || (!a.contains(id) && !b.contains(id)))
            kept.append(part);
    }
    if (kept.size() == parts.size())
        return false;
    ukryte = kept.isEmpty() ? QString() : QLatin1Char(',') + kept.join(QLatin1Char(',')) + QLatin1Char(',');
    return true;
}

// One delete, of one record or of many: gather, clear the links, free.
class Deletion
{
public:
    explicit Deletion(KVBaza& baza)
        : m_baza(baza),
          m_findZdjecie(baza.Zdjecia),
          m_findZdarzenie(baza.Zdarzenia),
          m_findOdwolanie(baza.Odwolania)
    {
    }
    Deletion(const Deletion&) = delete;
    Deletion& operator=(const Deletion&) = delete;

    void addOsoba(TDaneOsoby* o) { m_osoby.add(o); }
    void addZwiazek(TRodzina* z) { m_zwiazki.add(z); }
    void addZdjecie(TZdjecie* z) { m_zdjecia.add(z); }
    void addZdarzenie(TZdarzenie* z) { m_zdarzenia.add(z); }
    void addZrodlo(TZrodlo* z) { m_zrodla.add(z); }
    void addOdwolanie(TZrodloOdwolanie* o) { m_odwolania.add(o); }
    void addKartaGrobu(TKartaGrobu* k) { m_karty.add(k); }
    void addMiejsce(TMiejsce* m) { m_miejsca.add(m); }
    void addWidok(TWidok* w) { m_widoki.add(w); }
    void addZdjecieGrupowe(ZG_Zdjecie* z) { m_grupowe.add(z); }
    // The citations the source lists that exist (what DeleteZrodloOdwolania deletes).
    void addOdwolaniaZrodla(const TZrodlo& zrodlo)
    {
        for (int id : zrodlo.Odwolania)
            m_odwolania.add(find(m_findOdwolanie, id));
    }
    // The person leaves every union it is a child, husband or wife in.
    void takeOutOfZwiazki(int idOsoby)
    {
        if (idOsoby != -1 && !m_wyjmowane.contains(idOsoby)) { // -1 is every missing spouse, not a person
            m_wyjmowane.insert(idOsoby);
            m_wyjmowaneIds.push_back(idOsoby);
        }
    }

    // silent: the persons' own deletes leave the modified flag alone.
    void run(bool silent)
    {
        m_held = heldForThis();
        m_index = coveredByIndex() ? m_held : nullptr;
        if (m_held) {
            m_findZdjecie.useIndex(&m_held->zdjecia);
            m_findZdarzenie.useIndex(&m_held->zdarzenia);
            m_findOdwolanie.useIndex(&m_held->odwolania);
        }
        takeOutOfUnions();
        gatherDependents();
        if (m_index && !coveredByIndex())
            m_index = nullptr; // the cascade reached what the index does not name
        clearLinks();
        const bool osoby = !m_osoby.isEmpty();
        const bool zwiazki = !m_zwiazki.isEmpty();
        const bool zdjecia = !m_zdjecia.isEmpty();
        const bool inne = zwiazki || zdjecia || !m_zdarzenia.isEmpty() || !m_zrodla.isEmpty() ||
                          !m_odwolania.isEmpty() || !m_karty.isEmpty() || !m_miejsca.isEmpty() || !m_widoki.isEmpty() ||
                          !m_grupowe.isEmpty();
        forgetInIndex();
        free();
        if (osoby || zwiazki || m_zwiazkiZmienione)
            m_baza.MarkTreeDataChanged();
        if (zdjecia)
            m_baza.ZmianyMultimediow = true;
        if ((osoby && !silent) || inne)
            m_baza.MarkModified();
        // The index names what refers after this delete as well (more,
        // perhaps, never less), whether the delete asked it or walked: it
        // holds for the database as it is now.
        m_baza.AfterDelete(m_held != nullptr);
    }

private:
    // Children entries go; a spouse's place becomes -1, and a union left with
    // neither spouse goes with what belongs to it. The person's own list of
    // unions loses the unions it left as a spouse.
    void takeOutOfUnions()
    {
        if (m_wyjmowane.isEmpty())
            return;
        forEachRecord<TRodzina>(
            ReferenceIndex::Kind::Zwiazek, m_baza.Zwiazki,
            [this](auto&& named) {
                for (int id : m_wyjmowaneIds)
                    named(ReferenceIndex::IdKey(ReferenceIndex::Target::Osoba, id));
            },
            [this](TRodzina& z) { takeOutOfUnion(z); });
    }

    void takeOutOfUnion(TRodzina& z)
    {
        {
            const size_t dzieci = z.Dzieci.size();
            std::erase_if(z.Dzieci,
                          [this](const std::unique_ptr<TDziecko>& d) { return m_wyjmowane.contains(d->IdOsoby); });
            if (z.Dzieci.size() != dzieci) {
                z.DzieciTekst.clear();
                m_zwiazkiZmienione = true;
            }
            const bool maz = m_wyjmowane.contains(z.Maz);
            const bool zona = m_wyjmowane.contains(z.Zona);
            if (!maz && !zona)
                return;
            if (maz)
                leaveAsSpouse(z, z.Maz, z.MazOsoba, z.ZonaOsoba);
            if (zona)
                leaveAsSpouse(z, z.Zona, z.ZonaOsoba, z.MazOsoba);
            if (z.Maz == -1 && z.Zona == -1)
                m_zwiazki.add(&z);
        }
    }

    void leaveAsSpouse(TRodzina& z, RefId& id, RefLink<TDaneOsoby>& link, TDaneOsoby* partner)
    {
        TDaneOsoby* osoba = link ? link : m_baza.FindOsoba(id);
        if (osoba && osoba->Zwiazki.removeAll(z.ID) > 0)
            osoba->ClearZwiazekInfo();
        id = -1;
        link = nullptr;
        if (partner)
            partner->ClearZwiazekInfo();
        m_zwiazkiZmienione = true;
    }

    // Multimedia items, events and citations of what goes; events, sources,
    // grave cards and places take their multimedia items with them.
    void gatherDependents()
    {
        const auto owned = [this](const IdList& zdjecia, const IdList& zdarzenia, const IdList& odwolania) {
            for (int id : zdjecia)
                m_zdjecia.add(find(m_findZdjecie, id));
            for (int id : zdarzenia)
                m_zdarzenia.add(find(m_findZdarzenie, id));
            for (int id : odwolania)
                m_odwolania.add(find(m_findOdwolanie, id));
        };
        for (int i = 0; i < m_osoby.count(); ++i) {
            const TDaneOsoby& o = *m_osoby.at(i);
            owned(o.Zdjecia, o.Zdarzenia, o.Odwolania);
        }
        for (int i = 0; i < m_zwiazki.count(); ++i) {
            const TRodzina& z = *m_zwiazki.at(i);
            owned(z.Zdjecia, z.Zdarzenia, z.Odwolania);
        }
        const IdList none;
        for (int i = 0; i < m_zdarzenia.count(); ++i)
            owned(m_zdarzenia.at(i)->Zdjecia, none, none);
        for (int i = 0; i < m_zrodla.count(); ++i)
            owned(m_zrodla.at(i)->Zdjecia, none, none);
        for (int i = 0; i < m_karty.count(); ++i)
            owned(m_karty.at(i)->Zdjecia, none, none);
        for (int i = 0; i < m_miejsca.count(); ++i)
            owned(m_miejsca.at(i)->Zdjecia, none, none);
    }

    // The records of one kind that may keep an id or link the keys `keys`
    // names: those the index files under the keys, and those a value of the
    // keys was heard in since it was made (each once). False when the list
    // must be walked instead: no index, or a value heard where the index
    // cannot tell the record (in a part of one of this kind, unless the
    // caller asks for no parts, or too much).
    template <class T, class Keys>
    bool namedRecords(ReferenceIndex::Kind kind, Keys keys, std::vector<T*>& named, bool withParts = true)
    {
        if (!m_index)
            return false;
        std::vector<quint64> asked;
        keys([&asked](quint64 key) { asked.push_back(key); });
        std::vector<quint64> values(asked.size());
        std::transform(asked.begin(), asked.end(), values.begin(), &ReferenceIndex::HeardAs);
        const ReferenceWrites::Sightings heard = m_index->listener.Where(values);
        if (heard.everywhere || (withParts && heard.inUnionParts && kind == ReferenceIndex::Kind::Zwiazek) ||
            (withParts && heard.inPlaceParts && kind == ReferenceIndex::Kind::Miejsce))
            return false;
        QSet<const void*> seen;
        const auto take = [&](ReferenceIndex::Kind k, void* record) {
            if (k == kind && !seen.contains(record)) {
                seen.insert(record);
                named.push_back(static_cast<T*>(record));
            }
        };
        for (quint64 key : asked)
            m_index->ForEach(key, take);
        // A place heard outside every record filed (a copy an editor keeps,
        // a record not in a list) is no record a delete clears.
        for (const void* at : heard.records)
            m_index->ForEachRecordAt(at, take);
        return true;
    }

    // Calls `clear` for each record of the list that may keep an id or link
    // of what goes: the named records when the index names them, else every
    // record of the list.
    template <class T, class Keys, class Clear>
    void forEachRecord(ReferenceIndex::Kind kind, const OwnedList<T>& list, Keys keys, Clear clear, bool walk = false)
    {
        std::vector<T*> named;
        if (!walk && namedRecords(kind, keys, named)) {
            for (T* r : named)
                clear(*r);
            return;
        }
        for (const auto& r : list)
            clear(*r);
    }

    // The record of the list with the id. The index's ids are those the
    // records had when filed: a changed one makes it anew.
    template <class T>
    T* find(IdLookup<T>& records, int id)
    {
        T* r = records.find(id);
        if (!m_held)
            return r;
        if (r && recordId(*r) != id) {
            m_baza.RemakeReferenceIndex();
            r = records.find(id);
        }
        return r;
    }

    // The keys of the ids of the records that go.
    template <class T, class Named>
    static void idKeys(const Doomed<T>& doomed, ReferenceIndex::Target target, Named& named)
    {
        for (int i = 0; i < doomed.count(); ++i)
            named(ReferenceIndex::IdKey(target, recordId(*doomed.at(i))));
    }

    // What goes, as the walks of clearLinks ask it.
    struct Going
    {
        bool persons;
        bool unions;
        bool media;
        bool events;
        bool citations;
    };

    // Every id and cached link of what goes is cleared from the records that
    // stay. A field is read only when some record it could name goes: on a
    // large file without the index this is one walk of the database, and
    // most of its cost is reading records.
    void clearLinks()
    {
        const Going going{!m_osoby.isEmpty(), !m_zwiazki.isEmpty(), !m_zdjecia.ids.isEmpty(),
                          !m_zdarzenia.ids.isEmpty(), !m_odwolania.ids.isEmpty()};
        IdList przeliczMultimedia; // persons whose media count changes

        if (going.persons || going.unions || going.media || going.events || going.citations)
            clearLinksInPersons(going);
        if (going.persons || going.media || going.events || going.citations)
            clearLinksInUnions(going);
        if (going.media)
            clearLinksInEvents();
        // A place keeps multimedia items and the uses of its name.
        const bool placeUsesGo = going.persons || going.unions || going.events;
        if (going.media || placeUsesGo)
            clearLinksInPlaces(going.media, placeUsesGo);
        if (going.media || going.citations)
            clearLinksInSources();
        // The short lists are walked whole.
        if (going.persons || going.media || !m_karty.isEmpty())
            clearLinksInGraveCards(przeliczMultimedia);
        if (going.persons || !m_grupowe.isEmpty())
            clearLinksInGroupPhotos(przeliczMultimedia);
        if (going.persons || going.unions)
            clearLinksInViewsAndTasks();
        m_zdarzenia.ids.scrub(m_baza.Historia);
        m_osoby.ids.scrub(m_baza.Zakres);

        for (int id : przeliczMultimedia) {
            if (TDaneOsoby* o = m_baza.FindOsoba(id))
                o->LiczbaMultimediow = -1;
        }
    }

    // The keys of the persons that go: their ids and their cached pointers.
    auto personKeys()
    {
        return [this](auto&& named) {
            idKeys(m_osoby, ReferenceIndex::Target::Osoba, named);
            for (int i = 0; i < m_osoby.count(); ++i)
                named(ReferenceIndex::PointerKey(ReferenceIndex::Target::WskaznikOsoby, m_osoby.at(i)));
        };
    }
    auto unionKeys()
    {
        return [this](auto&& named) {
            idKeys(m_zwiazki, ReferenceIndex::Target::Zwiazek, named);
            for (int i = 0; i < m_zwiazki.count(); ++i)
                named(ReferenceIndex::PointerKey(ReferenceIndex::Target::WskaznikZwiazku, m_zwiazki.at(i)));
        };
    }

    void clearLinksInPersons(const Going& going)
    {
        using Target = ReferenceIndex::Target;
        using Kind = ReferenceIndex::Kind;
        const IdSet& osoby = m_osoby.ids;
        const IdSet& zwiazki = m_zwiazki.ids;
        const IdSet& zdjecia = m_zdjecia.ids;
        const IdSet& zdarzenia = m_zdarzenia.ids;
        const IdSet& odwolania = m_odwolania.ids;
        const auto personKeys = this->personKeys();
        const auto unionKeys = this->unionKeys();
        // A person's cached spouse is the other spouse of one of its
        // unions: those who list the unions of the persons that go (a
        // child entry makes no spouse, so what was heard in one does not
        // matter here).
        std::vector<TRodzina*> spousesUnions;
        const bool walkPersons =
            going.persons && m_index && !namedRecords(Kind::Zwiazek, personKeys, spousesUnions, false);
        const auto keys = [&, this](auto&& named) {
            personKeys(named);
            unionKeys(named);
            idKeys(m_zdjecia, Target::Zdjecie, named);
            idKeys(m_zdarzenia, Target::Zdarzenie, named);
            idKeys(m_odwolania, Target::Odwolanie, named);
            for (const TRodzina* z : spousesUnions)
                named(ReferenceIndex::IdKey(Target::Zwiazek, z->ID));
        };
        forEachRecord<TDaneOsoby>(
            Kind::Osoba, m_baza.Osoby, keys,
            [&, this](TDaneOsoby& o) {
                if (going.persons) {
                    if (osoby.reset(o.IdMatkaCh) || m_osoby.contains(o.MatkaChOsoba))
                        o.MatkaChOsoba = nullptr;
                    if (osoby.reset(o.IdOjciecCh) || m_osoby.contains(o.OjciecChOsoba))
                        o.OjciecChOsoba = nullptr;
                }
                if ((going.persons && m_osoby.contains(o.WspOsoba)) ||
                    (going.unions && m_zwiazki.contains(o.WspZwiazek)))
                    o.ClearZwiazekInfo();
                if (going.unions)
                    zwiazki.scrub(o.Zwiazki);
                if (going.media) {
                    if (zdjecia.scrub(o.Zdjecia))
                        o.LiczbaMultimediow = -1;
                    zdjecia.reset(o.IdZdjecieDomyslne);
                }
                if (going.events)
                    zdarzenia.scrub(o.Zdarzenia);
                if (going.citations)
                    odwolania.scrub(o.Odwolania);
            },
            walkPersons);
    }

    void clearLinksInUnions(const Going& going)
    {
        using Target = ReferenceIndex::Target;
        const IdSet& osoby = m_osoby.ids;
        const IdSet& zdjecia = m_zdjecia.ids;
        const IdSet& zdarzenia = m_zdarzenia.ids;
        const IdSet& odwolania = m_odwolania.ids;
        const auto personKeys = this->personKeys();
        const auto keys = [&, this](auto&& named) {
            personKeys(named);
            idKeys(m_zdjecia, Target::Zdjecie, named);
            idKeys(m_zdarzenia, Target::Zdarzenie, named);
            idKeys(m_odwolania, Target::Odwolanie, named);
        };
        forEachRecord<TRodzina>(ReferenceIndex::Kind::Zwiazek, m_baza.Zwiazki, keys, [&, this](TRodzina& z) {
            if (going.persons) {
                if (m_osoby.contains(z.MazOsoba))
                    z.MazOsoba = nullptr;
                if (m_osoby.contains(z.ZonaOsoba))
                    z.ZonaOsoba = nullptr;
                osoby.reset(z.SwMID);
                osoby.reset(z.SwZID);
            }
            if (going.media) {
                zdjecia.scrub(z.Zdjecia);
                zdjecia.reset(z.IdZdjecieDom);
            }
            if (going.events)
                zdarzenia.scrub(z.Zdarzenia);
            if (going.citations)
                odwolania.scrub(z.Odwolania);
        });
    }

    void clearLinksInEvents()
    {
        const IdSet& zdjecia = m_zdjecia.ids;
        forEachRecord<TZdarzenie>(
            ReferenceIndex::Kind::Zdarzenie, m_baza.Zdarzenia,
            [this](auto&& named) { idKeys(m_zdjecia, ReferenceIndex::Target::Zdjecie, named); },
            [&](TZdarzenie& e) {
                zdjecia.scrub(e.Zdjecia);
                zdjecia.reset(e.ZdjDom);
            });
    }

    void clearLinksInPlaces(bool mediaGo, bool placeUsesGo)
    {
        using Target = ReferenceIndex::Target;
        const IdSet& zdjecia = m_zdjecia.ids;
        const auto keys = [&, this](auto&& named) {
            idKeys(m_zdjecia, Target::Zdjecie, named);
            idKeys(m_osoby, Target::Osoba, named);
            idKeys(m_zwiazki, Target::Zwiazek, named);
            idKeys(m_zdarzenia, Target::Zdarzenie, named);
        };
        forEachRecord<TMiejsce>(ReferenceIndex::Kind::Miejsce, m_baza.Miejsca, keys, [&, this](TMiejsce& m) {
            if (mediaGo) {
                zdjecia.scrub(m.Zdjecia);
                zdjecia.reset(m.IdZdjecieDom);
            }
            if (placeUsesGo)
                m.Odwolania.removeIf([this](const TMiejsceOdw& u) { return placeUseGoes(u); });
        });
    }

    void clearLinksInSources()
    {
        const IdSet& zdjecia = m_zdjecia.ids;
        const IdSet& odwolania = m_odwolania.ids;
        const auto keys = [this](auto&& named) {
            idKeys(m_zdjecia, ReferenceIndex::Target::Zdjecie, named);
            idKeys(m_odwolania, ReferenceIndex::Target::Odwolanie, named);
        };
        forEachRecord<TZrodlo>(ReferenceIndex::Kind::Zrodlo, m_baza.Zrodla, keys, [&](TZrodlo& zr) {
            zdjecia.scrub(zr.Zdjecia);
            zdjecia.reset(zr.IdDomyslne);
            odwolania.scrub(zr.Odwolania);
        });
    }

    void clearLinksInGraveCards(IdList& przeliczMultimedia)
    {
        for (const auto& k : m_baza.KartyGrobow) {
            if (m_karty.contains(k.get())) {
                przeliczMultimedia.append(k->Osoby);
                continue;
            }
            m_osoby.ids.scrub(k->Osoby);
            if (m_zdjecia.ids.scrub(k->Zdjecia))
                przeliczMultimedia.append(k->Osoby);
            m_zdjecia.ids.reset(k->IdDomyslne);
        }
    }

    void clearLinksInGroupPhotos(IdList& przeliczMultimedia)
    {
        for (const auto& g : m_baza.ZdjeciaGrupowe) {
            if (m_grupowe.contains(g.get())) {
                for (const ZG_Element& e : g->Znaczniki)
                    przeliczMultimedia.append(e.IdOsoby);
                continue;
            }
            for (ZG_Element& e : g->Znaczniki)
                m_osoby.ids.reset(e.IdOsoby);
            m_osoby.ids.scrub(g->LinkPersonIds);
        }
    }

    void clearLinksInViewsAndTasks()
    {
        const IdSet& osoby = m_osoby.ids;
        const IdSet& zwiazki = m_zwiazki.ids;
        for (const auto& w : m_baza.Widoki) {
            osoby.reset(w->cIdOsoby);
            scrubHiddenIds(w->Ukryte, osoby, zwiazki);
        }
        for (const auto& t : m_baza.Zadania) {
            const bool osobaIdzie = t->DotyczyTyp == KVTodoItem::DotyczyOsoba && osoby.contains(t->DotyczyID);
            const bool zwiazekIdzie = t->DotyczyTyp == KVTodoItem::DotyczyZwiazek && zwiazki.contains(t->DotyczyID);
            if (osobaIdzie || zwiazekIdzie) {
                // The task stays; it concerns nothing now.
                t->DotyczyTyp = KVTodoItem::DotyczyNic;
                t->DotyczyID = -1;
            }
        }
    }

    // A place use names a record that goes: its owner, or the person or union
    // whose event it is.
    bool placeUseGoes(const TMiejsceOdw& u) const
    {
        if (u.Rodzaj < 10)
            return m_osoby.ids.contains(u.IdObiektu);
        if (u.Rodzaj < 20)
            return m_zwiazki.ids.contains(u.IdObiektu);
        if (m_zdarzenia.ids.contains(u.IdObiektu))
            return true;
        if (u.Rodzaj == 21)
            return m_osoby.ids.contains(u.IdDrugie);
        if (u.Rodzaj == 22)
            return m_zwiazki.ids.contains(u.IdDrugie);
        return false;
    }

    // Out of the lists and id maps, then freed.
    void free()
    {
        for (int i = 0; i < m_osoby.count(); ++i)
            eraseFromMap(m_baza.MapaOsob, m_osoby.at(i), m_osoby.at(i)->Id);
        for (int i = 0; i < m_zwiazki.count(); ++i)
            eraseFromMap(m_baza.MapaZwiazkow, m_zwiazki.at(i), m_zwiazki.at(i)->ID);
        // Unions first: their cached links point into the person list.
        m_zwiazki.takeFrom(m_baza.Zwiazki);
        m_osoby.takeFrom(m_baza.Osoby);
        m_zdarzenia.takeFrom(m_baza.Zdarzenia);
        m_zdjecia.takeFrom(m_baza.Zdjecia);
        m_widoki.takeFrom(m_baza.Widoki);
        m_grupowe.takeFrom(m_baza.ZdjeciaGrupowe);
        m_zrodla.takeFrom(m_baza.Zrodla);
        m_odwolania.takeFrom(m_baza.Odwolania);
        m_karty.takeFrom(m_baza.KartyGrobow);
        m_miejsca.takeFrom(m_baza.Miejsca);
    }

    // The map entry goes when it is this record's; when two records share an
    // id, deleting the one not in the map leaves the other findable.
    template <class T>
    static void eraseFromMap(std::unordered_map<int, T*>& mapa, const T* record, int id)
    {
        const auto it = mapa.find(id);
        if (it != mapa.end() && it->second == record) {
            mapa.erase(it);
            return;
        }
        // A record whose id changed after it was added is still under its old id.
        std::erase_if(mapa, [record](const auto& entry) { return entry.second == record; });
    }

    // The index this delete keeps: held, or made now unless the delete
    // reaches kinds it does not name (and walks) or is large enough that one
    // walk costs less than making it.
    ReferenceIndex* heldForThis()
    {
        if (!coveredByIndex())
            return m_baza.HeldReferenceIndex();
        const int records = m_osoby.count() + m_zwiazki.count() + m_zdjecia.count() + m_zdarzenia.count() +
                            m_odwolania.count() + static_cast<int>(m_wyjmowaneIds.size());
        if (records > ManyRecords)
            return m_baza.HeldReferenceIndex();
        return m_baza.ReferenceIndexForDelete();
    }
    static constexpr int ManyRecords = 64;

    // Persons, unions, multimedia items, events and citations: what the
    // index names the referring records of.
    bool coveredByIndex() const
    {
        return m_zrodla.isEmpty() && m_karty.isEmpty() && m_miejsca.isEmpty() && m_widoki.isEmpty() &&
               m_grupowe.isEmpty();
    }

    // The records about to be freed are never read again through the index.
    void forgetInIndex()
    {
        if (!m_held)
            return;
        const auto forget = [this](const auto& doomed) {
            for (int i = 0; i < doomed.count(); ++i)
                m_held->gone.insert(doomed.at(i));
        };
        const auto unfind = [](auto& byId, const auto& doomed) {
            for (int i = 0; i < doomed.count(); ++i) {
                const auto it = byId.find(recordId(*doomed.at(i)));
                if (it != byId.end() && it.value() == doomed.at(i))
                    byId.erase(it);
            }
        };
        forget(m_osoby);
        forget(m_zwiazki);
        forget(m_zdjecia);
        forget(m_zdarzenia);
        forget(m_odwolania);
        forget(m_miejsca);
        forget(m_zrodla);
        unfind(m_held->zdjecia, m_zdjecia);
        unfind(m_held->zdarzenia, m_zdarzenia);
        unfind(m_held->odwolania, m_odwolania);
    }

    KVBaza& m_baza;
    ReferenceIndex* m_held = nullptr;  // kept by this delete
    ReferenceIndex* m_index = nullptr; // asked by this delete (null: it walks)
    IdLookup<TZdjecie> m_findZdjecie;
    IdLookup<TZdarzenie> m_findZdarzenie;
    IdLookup<TZrodloOdwolanie> m_findOdwolanie;
    IdSet m_wyjmowane; // persons taken out of their unions
    std::vector<int> m_wyjmowaneIds;
    bool m_zwiazkiZmienione = false;
    Doomed<TDaneOsoby> m_osoby;
    Doomed<TRodzina> m_zwiazki;
    Doomed<TZdjecie> m_zdjecia;
    Doomed<TZdarzenie> m_zdarzenia;
    Doomed<TZrodlo> m_zrodla;
    Doomed<TZrodloOdwolanie> m_odwolania;
    Doomed<TKartaGrobu> m_karty;
    Doomed<TMiejsce> m_miejsca;
    Doomed<TWidok> m_widoki;
    Doomed<ZG_Zdjecie> m_grupowe;
};

// Files records under the ids and links they keep.
class Filer
{
public:
    using Target = ReferenceIndex::Target;
    using Kind = ReferenceIndex::Kind;

    Filer(std::vector<ReferenceIndex::Entry>& entries, std::vector<ReferenceIndex::Span>& spans)
        : m_entries(entries),
          m_spans(spans)
    {
    }

    void file(TDaneOsoby& o)
    {
        span(Kind::Osoba, o);
        id(Kind::Osoba, &o, Target::Osoba, o.IdMatkaCh);
        id(Kind::Osoba, &o, Target::Osoba, o.IdOjciecCh);
        link(Kind::Osoba, &o, Target::WskaznikOsoby, o.MatkaChOsoba);
        link(Kind::Osoba, &o, Target::WskaznikOsoby, o.OjciecChOsoba);
        link(Kind::Osoba, &o, Target::WskaznikOsoby, o.WspOsoba);
        link(Kind::Osoba, &o, Target::WskaznikZwiazku, o.WspZwiazek);
        ids(Kind::Osoba, &o, Target::Zwiazek, o.Zwiazki);
        ids(Kind::Osoba, &o, Target::Zdjecie, o.Zdjecia);
        id(Kind::Osoba, &o, Target::Zdjecie, o.IdZdjecieDomyslne);
        ids(Kind::Osoba, &o, Target::Zdarzenie, o.Zdarzenia);
        ids(Kind::Osoba, &o, Target::Odwolanie, o.Odwolania);
    }
    void file(TRodzina& z)
    {
        span(Kind::Zwiazek, z);
        for (int osoba : {z.Maz.value(), z.Zona.value(), z.SwMID.value(), z.SwZID.value()})
            id(Kind::Zwiazek, &z, Target::Osoba, osoba);
        for (const auto& d : z.Dzieci)
            id(Kind::Zwiazek, &z, Target::Osoba, d->IdOsoby);
        link(Kind::Zwiazek, &z, Target::WskaznikOsoby, z.MazOsoba);
        link(Kind::Zwiazek, &z, Target::WskaznikOsoby, z.ZonaOsoba);
        ids(Kind::Zwiazek, &z, Target::Zdjecie, z.Zdjecia);
        id(Kind::Zwiazek, &z, Target::Zdjecie, z.IdZdjecieDom);
        ids(Kind::Zwiazek, &z, Target::Zdarzenie, z.Zdarzenia);
        ids(Kind::Zwiazek, &z, Target::Odwolanie, z.Odwolania);
    }
    void file(TZdarzenie& e)
    {
        span(Kind::Zdarzenie, e);
        ids(Kind::Zdarzenie, &e, Target::Zdjecie, e.Zdjecia);
        id(Kind::Zdarzenie, &e, Target::Zdjecie, e.ZdjDom);
    }
    void file(TMiejsce& m)
    {
        span(Kind::Miejsce, m);
        ids(Kind::Miejsce, &m, Target::Zdjecie, m.Zdjecia);
        id(Kind::Miejsce, &m, Target::Zdjecie, m.IdZdjecieDom);
        // As the delete asks which uses go.
        for (const TMiejsceOdw& u : m.Odwolania) {
            if (u.Rodzaj < 10) {
                id(Kind::Miejsce, &m, Target::Osoba, u.IdObiektu);
            } else if (u.Rodzaj < 20) {
                id(Kind::Miejsce, &m, Target::Zwiazek, u.IdObiektu);
            } else {
                id(Kind::Miejsce, &m, Target::Zdarzenie, u.IdObiektu);
                if (u.Rodzaj == 21)
                    id(Kind::Miejsce, &m, Target::Osoba, u.IdDrugie);
                else if (u.Rodzaj == 22)
                    id(Kind::Miejsce, &m, Target::Zwiazek, u.IdDrugie);
            }
        }
    }
    void file(TZrodlo& r)
    {
        span(Kind::Zrodlo, r);
        ids(Kind::Zrodlo, &r, Target::Zdjecie, r.Zdjecia);
        id(Kind::Zrodlo, &r, Target::Zdjecie, r.IdDomyslne);
        ids(Kind::Zrodlo, &r, Target::Odwolanie, r.Odwolania);
    }

private:
    template <class T>
    void span(Kind kind, const T& record)
    {
        m_spans.push_back({quint64(reinterpret_cast<quintptr>(&record)), quint32(sizeof(T)), kind});
    }
    void id(Kind kind, void* record, Target t, int value)
    {
        if (value != -1)
            m_entries.emplace_back(ReferenceIndex::IdKey(t, value), record, kind);
    }
    void ids(Kind kind, void* record, Target t, const IdList& values)
    {
        for (int value : values)
            id(kind, record, t, value);
    }
    void link(Kind kind, void* record, Target t, const void* to)
    {
        if (to)
            m_entries.emplace_back(ReferenceIndex::PointerKey(t, to), record, kind);
    }

    std::vector<ReferenceIndex::Entry>& m_entries;
    std::vector<ReferenceIndex::Span>& m_spans;
};

// The largest record the index spans.
constexpr quint32 LargestSpan =
    quint32(std::max({sizeof(TDaneOsoby), sizeof(TRodzina), sizeof(TZdarzenie), sizeof(TMiejsce), sizeof(TZrodlo)}));

// The first record of a list with the id, as the deletes find them; false
// when another record has the id (the index is then made anew after the
// next delete).
template <class T>
bool findById(QHash<int, T*>& map, T* record)
{
    const auto it = map.find(recordId(*record));
    if (it == map.end())
        map.insert(recordId(*record), record);
    else if (it.value() != record)
        return false;
    return true;
}

// Files the records of a list, or appended to it, under their ids; false
// when one's id was another's.
template <class T, class Records>
bool fileIds(QHash<int, T*>& map, const Records& records)
{
    bool alone = true;
    for (const auto& r : records)
        alone = findById(map, &*r) && alone;
    return alone;
}

// Files every record of the large lists under the ids and links it keeps:
// on the threads the caller lends (ListSortThreads), each part a slice of
// every list filed and sorted into a run of its own, and the three id maps
// made beside them.
void buildReferenceIndex(const KVBaza& baza, ReferenceIndex& index)
{
    using Entries = std::vector<ReferenceIndex::Entry>;
    using Spans = std::vector<ReferenceIndex::Span>;
    const ListSortRunner* runner = CurrentListSortRunner();
    const size_t slices = runner && baza.Osoby.Count() > 4096 ? 8 : 1;
    std::vector<Entries> filed(slices);
    std::vector<Spans> spanned(slices);
    const auto fileSlice = [&baza, slices](size_t part, Entries& out, Spans& spans) {
        Filer filer(out, spans);
        const auto slice = [part, slices, &filer](const auto& list) {
            const size_t n = static_cast<size_t>(list.Count());
            for (size_t i = n * part / slices; i < n * (part + 1) / slices; ++i)
                filer.file(*list.At(static_cast<int>(i)));
        };
        slice(baza.Osoby);
        slice(baza.Zwiazki);
        slice(baza.Zdarzenia);
        slice(baza.Miejsca);
        slice(baza.Zrodla);
        std::sort(out.begin(), out.end());
        std::sort(spans.begin(), spans.end());
    };
    bool unique[3] = {true, true, true};
    const auto byId = [](auto& map, const auto& list, bool& alone) {
        map.reserve(list.Count());
        alone = fileIds(map, list);
    };
    const auto part = [&](size_t p) {
        if (p < slices)
            fileSlice(p, filed[p], spanned[p]);
        else if (p == slices)
            byId(index.zdjecia, baza.Zdjecia, unique[0]);
        else if (p == slices + 1)
            byId(index.zdarzenia, baza.Zdarzenia, unique[1]);
        else
            byId(index.odwolania, baza.Odwolania, unique[2]);
    };
    const auto runParts = [runner](size_t parts, const std::function<void(size_t)>& work) {
        if (runner) {
            (*runner)(parts, work);
        } else {
            for (size_t p = 0; p < parts; ++p)
                work(p);
        }
    };
    runParts(slices + 3, part);
    index.runs = std::move(filed);
    index.spanRuns = std::move(spanned);
    index.largestSpan = LargestSpan;
    index.duplicates = !(unique[0] && unique[1] && unique[2]);
}

// Files the records appended to the lists since the index last learned of
// them. A record at the address of one freed since is reborn with its kind.
void fileAppended(KVBaza& baza, ReferenceIndex& index)
{
    auto osoby = baza.Osoby.TakeAppended();
    auto zwiazki = baza.Zwiazki.TakeAppended();
    auto zdarzenia = baza.Zdarzenia.TakeAppended();
    auto miejsca = baza.Miejsca.TakeAppended();
    auto zrodla = baza.Zrodla.TakeAppended();
    auto zdjecia = baza.Zdjecia.TakeAppended();
    auto odwolania = baza.Odwolania.TakeAppended();
    if (osoby.empty() && zwiazki.empty() && zdarzenia.empty() && miejsca.empty() && zrodla.empty() && zdjecia.empty() &&
        odwolania.empty())
        return;
    using Kind = ReferenceIndex::Kind;
    const auto takeBack = [&index](const auto& records, Kind kind) {
        for (const auto* r : records) {
            if (index.gone.remove(r))
                index.reborn.insert(r, kind);
        }
    };
    takeBack(osoby, Kind::Osoba);
    takeBack(zwiazki, Kind::Zwiazek);
    takeBack(zdarzenia, Kind::Zdarzenie);
    takeBack(miejsca, Kind::Miejsce);
    takeBack(zrodla, Kind::Zrodlo);
    takeBack(zdjecia, Kind::Inny);
    takeBack(odwolania, Kind::Inny);
    Filer filer(index.recent, index.recentSpans);
    const auto fileAll = [&filer](const auto& records) {
        for (auto* r : records)
            filer.file(*r);
    };
    fileAll(osoby);
    fileAll(zwiazki);
    fileAll(zdarzenia);
    fileAll(miejsca);
    fileAll(zrodla);
    std::sort(index.recent.begin(), index.recent.end());
    std::sort(index.recentSpans.begin(), index.recentSpans.end());
    // Sorting the recent entries again each time costs what they are: once
    // many, they become a run of their own.
    if (index.recent.size() > 4096)
        index.runs.push_back(std::exchange(index.recent, {}));
    if (index.recentSpans.size() > 4096)
        index.spanRuns.push_back(std::exchange(index.recentSpans, {}));
    index.largestSpan = LargestSpan;
    // Each list filed whole, whichever shares an id.
    const bool zdjeciaAlone = fileIds(index.zdjecia, zdjecia);
    const bool zdarzeniaAlone = fileIds(index.zdarzenia, zdarzenia);
    const bool odwolaniaAlone = fileIds(index.odwolania, odwolania);
    if (!(zdjeciaAlone && zdarzeniaAlone && odwolaniaAlone))
        index.duplicates = true;
}

// One record (none for null) with what belongs to it alone.
template <class T>
void deleteRecord(KVBaza& baza, T* record, void (Deletion::*add)(T*), bool silent = false)
{
    if (!record)
        return;
    Deletion d(baza);
    (d.*add)(record);
    d.run(silent);
}

} // namespace

// ---- the reference index ---------------------------------------------------------------------

namespace {

// The lists whose records the index files or finds by id.
template <class Baza, class F>
void forReferenceLists(Baza& baza, F f)
{
    f(baza.Osoby);
    f(baza.Zwiazki);
    f(baza.Zdjecia);
    f(baza.Zdarzenia);
    f(baza.Miejsca);
    f(baza.Zrodla);
    f(baza.Odwolania);
}

} // namespace

quint64 KVBaza::referenceListRemovals() const
{
    quint64 removals = 0;
    forReferenceLists(*this, [&removals](const auto& list) { removals += list.Removals(); });
    return removals;
}

void KVBaza::logReferenceAppends(bool on)
{
    forReferenceLists(*this, [on](auto& list) { list.LogAppends(on); });
}

void KVBaza::dropReferenceIndex()
{
    m_referenceIndex.reset();
    logReferenceAppends(false);
}

ReferenceIndex* KVBaza::HeldReferenceIndex()
{
    if (!UseReferenceIndex || !m_referenceIndex)
        return nullptr;
    // A record left a list other than by a delete: its entries may be read.
    if (m_referenceIndex->removals != referenceListRemovals()) {
        dropReferenceIndex();
        return nullptr;
    }
    if (m_referenceIndex->listener.HeardTooMuch())
        RemakeReferenceIndex();
    else
        fileAppended(*this, *m_referenceIndex);
    return m_referenceIndex.get();
}

ReferenceIndex* KVBaza::ReferenceIndexForDelete()
{
    if (!UseReferenceIndex)
        return nullptr;
    if (ReferenceIndex* held = HeldReferenceIndex())
        return held;
    m_referenceIndex = std::make_unique<ReferenceIndex>();
    RemakeReferenceIndex();
    return m_referenceIndex.get();
}

void KVBaza::RemakeReferenceIndex()
{
    ReferenceIndex& index = *m_referenceIndex;
    index.runs.clear();
    index.recent.clear();
    index.spanRuns.clear();
    index.recentSpans.clear();
    index.gone.clear();
    index.reborn.clear();
    index.zdjecia.clear();
    index.zdarzenia.clear();
    index.odwolania.clear();
    index.duplicates = false;
    buildReferenceIndex(*this, index);
    index.listener.Reset();
    index.removals = referenceListRemovals();
    logReferenceAppends(true);
}

void KVBaza::AfterDelete(bool indexKept)
{
    if (!indexKept || !m_referenceIndex || m_referenceIndex->duplicates) {
        dropReferenceIndex();
        return;
    }
    m_referenceIndex->removals = referenceListRemovals();
}

// ---- deleting -------------------------------------------------------------------------------

void KVBaza::DeleteOsoba(TDaneOsoby* osoba, bool cichy)
{
    deleteRecord(*this, osoba, &Deletion::addOsoba, cichy);
}

void KVBaza::DeleteZwiazek(TRodzina* zwiazek)
{
    deleteRecord(*this, zwiazek, &Deletion::addZwiazek);
}

void KVBaza::DeleteZdjecie(TZdjecie* zdjecie)
{
    deleteRecord(*this, zdjecie, &Deletion::addZdjecie);
}

void KVBaza::DeleteZdarzenie(TZdarzenie* zdarzenie)
{
    deleteRecord(*this, zdarzenie, &Deletion::addZdarzenie);
}

void KVBaza::DeleteZrodlo(TZrodlo* zrodlo)
{
    deleteRecord(*this, zrodlo, &Deletion::addZrodlo);
}

void KVBaza::DeleteOdwolanie(TZrodloOdwolanie* odwolanie)
{
    deleteRecord(*this, odwolanie, &Deletion::addOdwolanie);
}

void KVBaza::DeleteKartaGrobu(TKartaGrobu* karta)
{
    deleteRecord(*this, karta, &Deletion::addKartaGrobu);
}

void KVBaza::DeleteMiejsce(TMiejsce* miejsce)
{
    deleteRecord(*this, miejsce, &Deletion::addMiejsce);
}

void KVBaza::DeleteWidok(TWidok* widok)
{
    deleteRecord(*this, widok, &Deletion::addWidok);
}

void KVBaza::DeleteZdjecieGrupowe(ZG_Zdjecie* zdjecie)
{
    deleteRecord(*this, zdjecie, &Deletion::addZdjecieGrupowe);
}

void KVBaza::DeleteWidokById(int id)
{
    DeleteWidok(FindWidok(id));
}

void KVBaza::DeleteZrodloById(int id)
{
    DeleteZrodlo(FindZrodlo(id));
}

void KVBaza::DeleteKartaGrobuById(int id)
{
    DeleteKartaGrobu(FindKartaGrobu(id));
}

void KVBaza::DeleteRecords(const DeleteSet& zbior)
{
    // Nothing to delete changes nothing; the reference index a first delete
    // makes is left for a delete that has work (a pruning by a profile that
    // keeps everything asks with an empty set at every step).
    if (zbior.persons.isEmpty() && zbior.unions.isEmpty() && zbior.media.isEmpty() && zbior.events.isEmpty() &&
        zbior.sources.isEmpty() && zbior.citations.isEmpty() && zbior.graveCards.isEmpty() && zbior.places.isEmpty() &&
        zbior.views.isEmpty() && zbior.groupPhotos.isEmpty())
        return;
    Deletion d(*this);
    for (TDaneOsoby* o : zbior.persons) {
        if (o) {
            d.takeOutOfZwiazki(o->Id);
            d.addOsoba(o);
        }
    }
    for (TRodzina* z : zbior.unions)
        d.addZwiazek(z);
    for (TZdjecie* z : zbior.media)
        d.addZdjecie(z);
    for (TZdarzenie* z : zbior.events)
        d.addZdarzenie(z);
    for (TZrodlo* z : zbior.sources) {
        if (z) {
            d.addOdwolaniaZrodla(*z);
            d.addZrodlo(z);
        }
    }
    for (TZrodloOdwolanie* o : zbior.citations)
        d.addOdwolanie(o);
    for (TKartaGrobu* k : zbior.graveCards)
        d.addKartaGrobu(k);
    for (TMiejsce* m : zbior.places)
        d.addMiejsce(m);
    for (TWidok* w : zbior.views)
        d.addWidok(w);
    for (ZG_Zdjecie* z : zbior.groupPhotos)
        d.addZdjecieGrupowe(z);
    d.run(zbior.silent);
}

// ---- links and detaching ----------------------------------------------------------------------

namespace {

// Takes the id out of the multimedia list of the first record of the list
// that holds it; that record, or null.
template <class T>
T* detachFirst(OwnedList<T>& list, int idZdjecia)
{
    for (const auto& r : list) {
        if (r->Zdjecia.contains(idZdjecia)) {
            r->Zdjecia.removeAll(idZdjecia);
            return r.get();
        }
    }
    return nullptr;
}

} // namespace

bool KVBaza::DetachZdjecie(int idZdjecia)
{
    NoteDataChanged();
    if (TDaneOsoby* o = detachFirst(Osoby, idZdjecia)) {
        o->LiczbaMultimediow = -1;
        return true;
    }
    if (detachFirst(Zwiazki, idZdjecia) || detachFirst(Zdarzenia, idZdjecia))
        return true;
    if (TKartaGrobu* k = detachFirst(KartyGrobow, idZdjecia)) {
        for (int id : k->Osoby) {
            if (TDaneOsoby* o = FindOsoba(id))
                o->LiczbaMultimediow = -1;
        }
        return true;
    }
    return detachFirst(Miejsca, idZdjecia) || detachFirst(Zrodla, idZdjecia);
}

void KVBaza::DeleteOsobaZwiazki(int idOsoby)
{
    Deletion d(*this);
    d.takeOutOfZwiazki(idOsoby);
    d.run(false);
}

void KVBaza::DeleteZrodloOdwolania(TZrodlo* zrodlo)
{
    if (!zrodlo)
        return;
    Deletion d(*this);
    d.addOdwolaniaZrodla(*zrodlo);
    d.run(false);
}

void KVBaza::AttachOdwolanieToZrodlo(int idOdwolania, int idZrodla)
{
    if (TZrodlo* zrodlo = FindZrodlo(idZrodla)) {
        zrodlo->Odwolania.append(idOdwolania);
        MarkModified();
    }
}

void KVBaza::DetachOdwolanieFromZrodlo(int idOdwolania, int idZrodla)
{
    NoteDataChanged();
    if (TZrodlo* zrodlo = FindZrodlo(idZrodla))
        zrodlo->Odwolania.removeAll(idOdwolania);
}

void KVBaza::DetachOdwolanieFromObject(const TZrodloOdwolanie* odwolanie)
{
    NoteDataChanged();
    if (!odwolanie)
        return;
    if (odwolanie->TypObiektu == TZrodloOdwolanie::TypOsoba) {
        if (TDaneOsoby* o = FindOsoba(odwolanie->IdObiektu))
            o->Odwolania.removeAll(odwolanie->ID);
    } else if (odwolanie->TypObiektu == TZrodloOdwolanie::TypZwiazek) {
        if (TRodzina* z = FindZwiazek(odwolanie->IdObiektu))
            z->Odwolania.removeAll(odwolanie->ID);
    }
}

void KVBaza::ExchangeZdjeciaGrupowe(ZG_Zdjecie* a, ZG_Zdjecie* b)
{
    const int i = a ? ZdjeciaGrupowe.IndexOf(a) : -1;
    const int j = b ? ZdjeciaGrupowe.IndexOf(b) : -1;
    if (i < 0 || j < 0)
        return;
    ZdjeciaGrupowe.Swap(i, j);
    MarkModified();
}
