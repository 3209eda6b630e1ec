// Lookups of the database that the list filters ask for.

#include "model/KVBaza.h"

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
    for (const auto& zwiazek : Zwiazki) {
        if (zwiazek->HasDziecko(idOsoby, zAdoptowanymi))
            return zwiazek.get();
    }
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
