#pragma once

#include <QString>

#include "model/TMonografia.h"

// The fields of one monograph registry entry as the data module and the
// registry operations see them: the object id, its kind (1 person, 2 union,
// 3 tree view, 4 family-history event, 5 place), the private flag (1 or 0), a
// text that nothing fills and the hash of the monograph file.
struct MonografiaData
{
    int ID = -1;
    int Dotyczy = 0;
    int Prywatne = 0;
    QString Tekst;
    QString Hash;
};

// Every access of the data module to the fields of a registry entry goes
// through the functions below; the concept names the fields they use.
template <class M>
concept MonografiaWithFields = requires(M m)
{
    m.ID;
    m.Dotyczy;
    m.Prywatne;
    m.Tekst;
    m.Hash;
};

inline constexpr bool MonografiaHoldsFields = MonografiaWithFields<TMonografia>;

static_assert(MonografiaHoldsFields, "TMonografia has fields under other names: adapt datafile/MonografiaFields.h");

template <class M = TMonografia>
MonografiaData GetMonografiaData(const M& m)
{
    if constexpr (MonografiaWithFields<M>)
        return {m.ID, m.Dotyczy, m.Prywatne, m.Tekst, m.Hash};
    else
        return {};
}

template <class M = TMonografia>
M MakeMonografia(const MonografiaData& d)
{
    M m{};
    if constexpr (MonografiaWithFields<M>) {
        m.ID = d.ID;
        m.Dotyczy = d.Dotyczy;
        m.Prywatne = d.Prywatne;
        m.Tekst = d.Tekst;
        m.Hash = d.Hash;
    }
    return m;
}

template <class M = TMonografia>
void SetMonografiaPrywatne(M& m, int prywatne)
{
    if constexpr (MonografiaWithFields<M>)
        m.Prywatne = prywatne;
}
