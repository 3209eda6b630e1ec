// Lookups of the database that the list filters ask for.

#include "model/KVBaza.h"
#include "model/ListSort.h"
#include "model/SearchTexts.h"

#include <atomic>

namespace {

// The object id of a monograph registry entry. The entry is still an empty
// placeholder; this answers -1 (no object) until it carries its `ID`, and
// the registry lookups work from then on without another change.
template <class M>
int monografiaObjectId(const M& monografia)
{
    if constexpr (requires { monografia.ID; })
        return monografia.ID;
    else
        return -1;
}

} // namespace

TRodzina* KVBaza::FindRodzinaByDziecko(int idOsoby, bool zAdoptowanymi) const
{
    if (idOsoby == -1)
        return nullptr;
    // A pass over every union's child entries, which lie apart in memory:
    // each union's entries are asked for some unions ahead of their turn.
    // With threads lent to this thread's searches (ListSortThreads) the
    // unions are read in parts at once, each part stopping at its first
    // union that lists the person or once an earlier part found one.
    const int n = Zwiazki.Count();
    const ListSortRunner* runner = CurrentListSortRunner();
    const size_t czesci = SearchParts(n, runner);
    std::atomic<int> pierwszy{n};
    const auto szukaj = [this, idOsoby, zAdoptowanymi, n, czesci, &pierwszy](size_t czesc) {
        constexpr int Ahead = 8;
        const int od = SearchPartBegin(n, czesci, czesc);
        const int doo = SearchPartBegin(n, czesci, czesc + 1);
        for (int i = od; i < doo && i < pierwszy.load(std::memory_order_relaxed); ++i) {
            if (const TRodzina* przed = Zwiazki.At(i + 2 * Ahead))
                __builtin_prefetch(przed->Dzieci.data());
            if (const TRodzina* przed = Zwiazki.At(i + Ahead)) {
                for (const auto& d : przed->Dzieci)
                    __builtin_prefetch(d.get());
            }
            if (Zwiazki.At(i)->HasDziecko(idOsoby, zAdoptowanymi)) {
                int dotad = pierwszy.load();
                while (i < dotad && !pierwszy.compare_exchange_weak(dotad, i)) {
                }
                return;
            }
        }
    };
    if (czesci < 2)
        szukaj(0);
    else
        (*runner)(czesci, szukaj);
    const int i = pierwszy.load();
    if (i < n)
        return Zwiazki.At(i);
    return nullptr;
}

bool KVBaza::HasMonografia(int idObiektu) const
{
    for (const TMonografia& m : Monografie) {
        const int id = monografiaObjectId(m);
        if (id != -1 && id == idObiektu)
            return true;
    }
    return false;
}
