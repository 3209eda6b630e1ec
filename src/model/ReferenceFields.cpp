#include "model/ReferenceFields.h"

#include <QHash>
#include <QVarLengthArray>

#include <algorithm>
#include <mutex>
#include <vector>

namespace ReferenceWrites {

std::atomic<int> Listening{0};

namespace {

// Beyond this many values an index is cheaper made anew than asked.
constexpr qsizetype MostKept = 1 << 16;
// Beyond this many places of one value a delete walks the lists instead.
constexpr qsizetype MostPlaces = 32;

// Where one value came in.
struct Places
{
    struct Place
    {
        const void* at;
        Holder holder;
        bool operator==(const Place& o) const { return at == o.at && holder == o.holder; }
    };
    QVarLengthArray<Place, 2> places;
    bool many = false; // more than MostPlaces: anywhere

    void add(const void* at, Holder holder)
    {
        if (many)
            return;
        const Place p{at, holder};
        if (std::find(places.begin(), places.end(), p) != places.end())
            return;
        if (places.size() == MostPlaces) {
            many = true;
            places.clear();
            return;
        }
        places.append(p);
    }
    void remove(const void* at)
    {
        places.removeIf([at](const Place& p) { return p.at == at; });
    }
};

struct HeardValues
{
    QHash<quint64, Places> values;
    bool tooMuch = false;

    // Stands for every value from now on; the listener no longer counts
    // among those a write must reach.
    void giveUp()
    {
        values = QHash<quint64, Places>();
        tooMuch = true;
        Listening.fetch_sub(1, std::memory_order_relaxed);
    }
};

// The listeners and what each heard; writes come from the passes after a
// load on several threads, so all of it is behind one lock.
struct Registry
{
    std::mutex lock;
    std::vector<std::pair<const Listener*, HeardValues>> listeners;

    HeardValues* find(const Listener* l)
    {
        for (auto& [who, heard] : listeners) {
            if (who == l)
                return &heard;
        }
        return nullptr;
    }
};

// Never destroyed: the program's database, a static made before the first
// listener, lets its index go after statics made later are gone.
Registry& registry()
{
    static Registry* r = new Registry;
    return *r;
}

// `leaves`, when set, is a place the value is no longer heard at.
void hearLocked(Registry& r, quint64 value, const void* at, Holder holder, const void* leaves = nullptr) noexcept
{
    for (auto& [who, heard] : r.listeners) {
        if (heard.tooMuch)
            continue;
        try {
            Places& places = heard.values[value];
            if (leaves)
                places.remove(leaves);
            places.add(at, holder);
        } catch (...) {
            heard.giveUp(); // no room to keep it
            continue;
        }
        if (heard.values.size() > MostKept)
            heard.giveUp();
    }
}

} // namespace

void Hear(quint64 value, const void* at, Holder holder)
{
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    hearLocked(r, value, at, holder);
}

void HearAll(const QList<int>& ids, const void* at)
{
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    for (int id : ids) {
        if (id != -1)
            hearLocked(r, IdValue(id), at, Holder::Record);
    }
}

void HearJoined(int id, const void* part, const void* record)
{
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    hearLocked(r, IdValue(id), record, Holder::Record, part);
}

Listener::Listener()
{
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    r.listeners.push_back({this, HeardValues{}});
    Listening.fetch_add(1, std::memory_order_relaxed);
}

Listener::~Listener()
{
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    for (auto it = r.listeners.begin(); it != r.listeners.end(); ++it) {
        if (it->first == this) {
            if (!it->second.tooMuch)
                Listening.fetch_sub(1, std::memory_order_relaxed);
            r.listeners.erase(it);
            break;
        }
    }
}

bool Listener::Heard(quint64 value) const
{
    return HeardAny({value});
}

bool Listener::HeardAny(const std::vector<quint64>& values) const
{
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    const auto* heard = r.find(this);
    if (!heard || heard->tooMuch)
        return true;
    return std::any_of(values.begin(), values.end(), [heard](quint64 v) { return heard->values.contains(v); });
}

Sightings Listener::Where(const std::vector<quint64>& values) const
{
    Sightings out;
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    const auto* heard = r.find(this);
    if (!heard || heard->tooMuch) {
        out.everywhere = true;
        return out;
    }
    for (quint64 v : values) {
        const auto it = heard->values.constFind(v);
        if (it == heard->values.cend())
            continue;
        if (it->many) {
            out.everywhere = true;
            return out;
        }
        for (const Places::Place& p : it->places) {
            switch (p.holder) {
            case Holder::Record:
                if (std::find(out.records.begin(), out.records.end(), p.at) == out.records.end())
                    out.records.push_back(p.at);
                break;
            case Holder::UnionPart:
                out.inUnionParts = true;
                break;
            case Holder::PlacePart:
                out.inPlaceParts = true;
                break;
            }
        }
    }
    return out;
}

bool Listener::HeardTooMuch() const
{
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    const auto* heard = r.find(this);
    return !heard || heard->tooMuch;
}

void Listener::Reset()
{
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    if (auto* heard = r.find(this)) {
        if (heard->tooMuch)
            Listening.fetch_add(1, std::memory_order_relaxed);
        heard->tooMuch = false;
        heard->values = QHash<quint64, Places>();
    }
}

} // namespace ReferenceWrites
