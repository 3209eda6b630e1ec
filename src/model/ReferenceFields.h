#pragma once

#include <QList>

#include <atomic>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

// The fields by which a record names another record: the ids and cached
// links the deletes must clear when what they name goes. The deletes find
// the records that name a record through an index (ReferenceIndex.h) made
// once and kept across every later change; it stays true because a value
// can come into these fields only through the types below, and each value
// that comes in while an index listens is heard with the place it came to.
// A delete of a record whose id or address was heard reads, beside what the
// index names, the records the places lie in; where a place lies in a part
// of a record the index cannot tell (a union's child entry, a place's use),
// or too much was heard, it walks the list that may hold it.
namespace ReferenceWrites {

// What a field lies in: a record itself (or anything else that is no part
// of a record: a copy an editor keeps), a union's child entry, or one use
// of a place's name.
enum class Holder : quint8 {
    Record,
    UnionPart,
    PlacePart,
};

// How many indexes listen and still keep what they hear: with none, a
// write costs one relaxed load.
extern std::atomic<int> Listening;

// Heard values: an id as its 32 bits, an address with the top bit set.
constexpr quint64 IdValue(int id)
{
    return quint64(quint32(id));
}
inline quint64 AddressValue(const void* p)
{
    return (quint64(1) << 63) | quint64(reinterpret_cast<quintptr>(p));
}

void Hear(quint64 value, const void* at, Holder holder);
void HearAll(const QList<int>& ids, const void* at);
void HearJoined(int id, const void* part, const void* record);

// The value came into the field at `at`.
inline void Note(int id, const void* at, Holder holder = Holder::Record)
{
    if (id != -1 && Listening.load(std::memory_order_relaxed) != 0)
        Hear(IdValue(id), at, holder);
}
inline void Note(const void* p, const void* at)
{
    if (p && Listening.load(std::memory_order_relaxed) != 0)
        Hear(AddressValue(p), at, Holder::Record);
}
inline void NoteAll(const QList<int>& ids, const void* at)
{
    if (!ids.isEmpty() && Listening.load(std::memory_order_relaxed) != 0)
        HearAll(ids, at);
}
// A part holding the id became part of the record (a child entry added to
// its union): the id is heard in the record, no longer in the part.
inline void NoteJoined(int id, const void* part, const void* record)
{
    if (id != -1 && Listening.load(std::memory_order_relaxed) != 0)
        HearJoined(id, part, record);
}

// Where the values asked about were heard since the index was made.
struct Sightings
{
    bool everywhere = false; // too much was heard to say
    bool inUnionParts = false;
    bool inPlaceParts = false;
    std::vector<const void*> records; // the places in records (or elsewhere), each once
};

// What one index has heard since it was made. Every listener hears every
// value (another database's too): more than needed, never less.
class Listener
{
public:
    Listener();
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    // True when the value may have come into a field since the index was
    // made (or the listener heard too much to keep).
    bool Heard(quint64 value) const;
    bool HeardAny(const std::vector<quint64>& values) const;
    Sightings Where(const std::vector<quint64>& values) const;
    bool HeardTooMuch() const;
    // Forgets what was heard (the index was made anew).
    void Reset();
};

} // namespace ReferenceWrites

// An id field that names another record; -1 is none. H says what the
// field lies in (RefId: a record).
template <ReferenceWrites::Holder H>
class BasicRefId
{
public:
    constexpr BasicRefId() = default;
    explicit BasicRefId(int id)
        : m_id(id)
    {
        ReferenceWrites::Note(id, this, H);
    }
    // Explicit, so a braced list or an auto of ids copies the ints, not the
    // fields (a copy of the field is heard as a new reference).
    explicit BasicRefId(const BasicRefId& o)
        : m_id(o.m_id)
    {
        ReferenceWrites::Note(m_id, this, H);
    }
    BasicRefId(BasicRefId&& o) noexcept
        : m_id(o.m_id)
    {
        ReferenceWrites::Note(m_id, this, H);
    }
    BasicRefId& operator=(const BasicRefId& o) { return *this = o.m_id; }
    BasicRefId& operator=(int id)
    {
        if (id != m_id)
            ReferenceWrites::Note(id, this, H);
        m_id = id;
        return *this;
    }
    operator int() const { return m_id; }
    int value() const { return m_id; }
    // For an element moving to another place in one record's list (a gap
    // closed, the list grown): the record is filed under the id already, so
    // it is not heard.
    void MoveWithinRecord(const BasicRefId& from) { m_id = from.m_id; }
    // The id written into a part as it becomes part of the record: heard
    // in the record.
    void SetInRecord(int id, const void* record)
    {
        if (id != m_id)
            ReferenceWrites::Note(id, record);
        m_id = id;
    }

private:
    int m_id = -1;
};
using RefId = BasicRefId<ReferenceWrites::Holder::Record>;
using ChildEntryRefId = BasicRefId<ReferenceWrites::Holder::UnionPart>; // in a union's child entry
using PlaceUseRefId = BasicRefId<ReferenceWrites::Holder::PlacePart>;   // in a place's use

// A cached link to another record, kept beside its id so a lookup is paid once.
template <class T>
class RefLink
{
public:
    constexpr RefLink() = default;
    RefLink(const RefLink& o)
        : m_p(o.m_p)
    {
        ReferenceWrites::Note(m_p, this);
    }
    RefLink& operator=(const RefLink& o) { return *this = o.m_p; }
    RefLink& operator=(T* p)
    {
        if (p != m_p)
            ReferenceWrites::Note(p, this);
        m_p = p;
        return *this;
    }
    RefLink& operator=(std::nullptr_t)
    {
        m_p = nullptr;
        return *this;
    }
    operator T*() const { return m_p; }
    T* operator->() const { return m_p; }
    T& operator*() const { return *m_p; }
    T* get() const { return m_p; }

private:
    T* m_p = nullptr;
};

// Ids of records a record links to, in order; repeats allowed. Reads as a
// list of ints; every way an id comes in is heard.
class RefIdList
{
public:
    using const_iterator = QList<int>::const_iterator;
    using iterator = const_iterator;
    using value_type = int;
    using size_type = qsizetype;

    RefIdList() = default;
    RefIdList(std::initializer_list<int> ids)
        : m_ids(ids)
    {
        ReferenceWrites::NoteAll(m_ids, this);
    }
    explicit RefIdList(const QList<int>& ids)
        : m_ids(ids)
    {
        ReferenceWrites::NoteAll(m_ids, this);
    }
    RefIdList(const RefIdList& o)
        : m_ids(o.m_ids)
    {
        ReferenceWrites::NoteAll(m_ids, this);
    }
    RefIdList& operator=(const RefIdList& o)
    {
        if (this != &o)
            *this = o.m_ids;
        return *this;
    }
    RefIdList& operator=(const QList<int>& ids)
    {
        ReferenceWrites::NoteAll(ids, this);
        m_ids = ids;
        return *this;
    }
    RefIdList& operator=(std::initializer_list<int> ids) { return *this = QList<int>(ids); }
    RefIdList& operator=(QList<int>&& ids)
    {
        ReferenceWrites::NoteAll(ids, this);
        m_ids = std::move(ids);
        return *this;
    }

    const QList<int>& Values() const { return m_ids; }
    operator const QList<int>&() const { return m_ids; }

    qsizetype size() const { return m_ids.size(); }
    qsizetype count() const { return m_ids.count(); }
    qsizetype count(int id) const { return m_ids.count(id); }
    qsizetype length() const { return m_ids.length(); }
    bool isEmpty() const { return m_ids.isEmpty(); }
    bool empty() const { return m_ids.empty(); }
    bool contains(int id) const { return m_ids.contains(id); }
    qsizetype indexOf(int id, qsizetype from = 0) const { return m_ids.indexOf(id, from); }
    qsizetype lastIndexOf(int id, qsizetype from = -1) const { return m_ids.lastIndexOf(id, from); }
    int at(qsizetype i) const { return m_ids.at(i); }
    int operator[](qsizetype i) const { return m_ids.at(i); }
    int value(qsizetype i, int otherwise = 0) const { return m_ids.value(i, otherwise); }
    int first() const { return m_ids.first(); }
    int last() const { return m_ids.last(); }
    int front() const { return m_ids.front(); }
    int back() const { return m_ids.back(); }
    QList<int> mid(qsizetype from, qsizetype n = -1) const { return m_ids.mid(from, n); }
    const_iterator begin() const { return m_ids.cbegin(); }
    const_iterator end() const { return m_ids.cend(); }
    const_iterator cbegin() const { return m_ids.cbegin(); }
    const_iterator cend() const { return m_ids.cend(); }
    const_iterator constBegin() const { return m_ids.cbegin(); }
    const_iterator constEnd() const { return m_ids.cend(); }
    bool operator==(const RefIdList& o) const { return m_ids == o.m_ids; }
    bool operator==(const QList<int>& o) const { return m_ids == o; }

    void append(int id)
    {
        ReferenceWrites::Note(id, this);
        m_ids.append(id);
    }
    void append(const QList<int>& ids)
    {
        ReferenceWrites::NoteAll(ids, this);
        m_ids.append(ids);
    }
    void push_back(int id) { append(id); }
    void prepend(int id)
    {
        ReferenceWrites::Note(id, this);
        m_ids.prepend(id);
    }
    void insert(qsizetype i, int id)
    {
        ReferenceWrites::Note(id, this);
        m_ids.insert(i, id);
    }
    void replace(qsizetype i, int id)
    {
        ReferenceWrites::Note(id, this);
        m_ids.replace(i, id);
    }
    RefIdList& operator<<(int id)
    {
        append(id);
        return *this;
    }
    RefIdList& operator+=(int id)
    {
        append(id);
        return *this;
    }

    // Taking ids out and reordering them bring no new one in.
    qsizetype removeAll(int id) { return m_ids.removeAll(id); }
    bool removeOne(int id) { return m_ids.removeOne(id); }
    void removeAt(qsizetype i) { m_ids.removeAt(i); }
    void removeFirst() { m_ids.removeFirst(); }
    void removeLast() { m_ids.removeLast(); }
    int takeAt(qsizetype i) { return m_ids.takeAt(i); }
    void remove(qsizetype i, qsizetype n = 1) { m_ids.remove(i, n); }
    template <class Pred>
    qsizetype removeIf(Pred pred)
    {
        return m_ids.removeIf(pred);
    }
    void clear() { m_ids.clear(); }
    void move(qsizetype from, qsizetype to) { m_ids.move(from, to); }
    void swapItemsAt(qsizetype i, qsizetype j) { m_ids.swapItemsAt(i, j); }
    void reserve(qsizetype n) { m_ids.reserve(n); }
    void squeeze() { m_ids.squeeze(); }
    // Any other change, made on the plain list: what it holds after is heard.
    template <class F>
    void Edit(F f)
    {
        f(m_ids);
        ReferenceWrites::NoteAll(m_ids, this);
    }

private:
    QList<int> m_ids;
};
