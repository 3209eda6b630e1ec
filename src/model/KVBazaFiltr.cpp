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
    if (m_indeksDzieci) {
        for (const auto& wpis : m_indeksDzieci->Wszystkie(idOsoby))
            if (TRodzina* z = zAdoptowanymi ? wpis.second.first : wpis.second.second)
                return z;
        return nullptr;
    }
    // A pass over every union's child entries, which lie apart in memory:
    // each union's entries are asked for some unions ahead of their turn.
    constexpr int Ahead = 8;
    const int n = Zwiazki.Count();
    for (int i = 0; i < n; ++i) {
        if (const TRodzina* przed = Zwiazki.At(i + 2 * Ahead))
            __builtin_prefetch(przed->Dzieci.data());
        if (const TRodzina* przed = Zwiazki.At(i + Ahead)) {
            for (const auto& d : przed->Dzieci)
                __builtin_prefetch(d.get());
        }
        TRodzina* zwiazek = Zwiazki.At(i);
        if (zwiazek->HasDziecko(idOsoby, zAdoptowanymi))
            return zwiazek;
    }
    return nullptr;
}

KVBaza::IndeksDzieci::IndeksDzieci(KVBaza& baza)
    : m_baza(baza),
      m_poprzedni(baza.m_indeksDzieci)
{
    std::vector<IndeksPoId<std::pair<TRodzina*, TRodzina*>>::Wpis> wpisy;
    const int n = baza.Zwiazki.Count();
    for (int i = 0; i < n; ++i) {
        TRodzina* zwiazek = baza.Zwiazki.At(i);
        for (const auto& d : zwiazek->Dzieci)
            wpisy.emplace_back(d->IdOsoby, std::pair(zwiazek, d->Adopcja == 0 ? zwiazek : nullptr));
    }
    baza.m_indeksDzieci = std::make_shared<const IndeksPoId<std::pair<TRodzina*, TRodzina*>>>(std::move(wpisy));
}

KVBaza::IndeksDzieci::~IndeksDzieci()
{
    m_baza.m_indeksDzieci = std::move(m_poprzedni);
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
