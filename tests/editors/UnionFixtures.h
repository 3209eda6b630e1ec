#pragma once

#include "model/KVBaza.h"
#include "model/TRodzina.h"

// Small records for the union tests.
namespace union_fixtures {

inline TDaneOsoby* Osoba(KVBaza& b, int id, const char* nazwisko, const char* imie, int plec)
{
    auto* o = new TDaneOsoby;
    o->Id = id;
    o->Nazwisko = QString::fromUtf8(nazwisko);
    o->ImiePierwsze = QString::fromUtf8(imie);
    o->Plec = plec;
    b.AddOsoba(o);
    return o;
}

// A union of the two (-1 none), entered in both spouses' lists.
inline TRodzina* Zwiazek(KVBaza& b, int id, int maz, int zona)
{
    auto* z = new TRodzina;
    z->ID = id;
    z->Maz = maz;
    z->Zona = zona;
    b.AddZwiazek(z);
    z->ResolveSpouses(&b);
    for (int o : {maz, zona})
        if (TDaneOsoby* osoba = b.FindOsoba(o))
            osoba->AddZwiazek(id);
    return z;
}

inline void Dziecko(TRodzina& z, int id, bool adopcja = false)
{
    auto* d = new TDziecko;
    d->IdOsoby = id;
    d->Adopcja = adopcja ? 1 : 0;
    z.AddDziecko(d);
}

} // namespace union_fixtures
