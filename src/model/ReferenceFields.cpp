#include "model/ReferenceFields.h"

#include <QSet>

#include <algorithm>
#include <mutex>
#include <vector>

namespace ReferenceWrites {

std::atomic<int> Listening{0};

namespace {

// Beyond this many values an index is cheaper made anew than asked.
constexpr qsizetype MostKept = 1 << 16;

struct HeardValues
{
    QSet<quint64> values;
    bool tooMuch = false;

    // Stands for every value from now on; the listener no longer counts
    // among those a write must reach.
    void giveUp()
    {
        values = QSet<quint64>();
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

void hearLocked(Registry& r, quint64 value) noexcept
{
    for (auto& [who, heard] : r.listeners) {
        if (heard.tooMuch)
            continue;
        try {
            heard.values.insert(value);
        } catch (...) {
            heard.giveUp(); // no room to keep it
            continue;
        }
        if (heard.values.size() > MostKept)
            heard.giveUp();
    }
}

} // namespace

void Hear(quint64 value)
{
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    hearLocked(r, value);
}

void HearAll(const QList<int>& ids)
{
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    for (int id : ids) {
        if (id != -1)
            hearLocked(r, IdValue(id));
    }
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
        heard->values = QSet<quint64>();
    }
}

} // namespace ReferenceWrites
