#pragma once

// The persons, unions and children the tests' small families are made of,
// added to a database in one way everywhere: a union's spouses list it and
// it is linked to them, as the unions of a file just read are, unless a test
// asks for a union the database alone holds.

#include <QString>

#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"

namespace orma::test {

// A person with the id, surname, first name and sex (0 a woman, 1 a man,
// 2 unknown), added to `b`.
inline TDaneOsoby* Osoba(KVBaza& b, int id, const QString& nazwisko, const QString& imie = {}, int plec = 2)
{
    auto* o = new TDaneOsoby;
    o->Id = id;
    o->Nazwisko = nazwisko;
    o->ImiePierwsze = imie;
    o->Plec = plec;
    b.AddOsoba(o);
    return o;
}

// What a union added to a database is tied to.
enum class Wpisy {
    // Listed in both spouses' unions and linked to them (Maz/ZonaOsoba).
    Malzonkow,
    // Only in the database: the spouses' lists and its links stay empty.
    TylkoWBazie,
};

// A union of the two (-1 none), added to `b`.
inline TRodzina* Zwiazek(KVBaza& b, int id, int maz, int zona, Wpisy wpisy = Wpisy::Malzonkow)
{
    auto* z = new TRodzina;
    z->ID = id;
    z->Maz = maz;
    z->Zona = zona;
    b.AddZwiazek(z);
    if (wpisy == Wpisy::TylkoWBazie)
        return z;
    z->ResolveSpouses(&b);
    for (int o : {maz, zona})
        if (TDaneOsoby* osoba = b.FindOsoba(o))
            osoba->Zwiazki.append(id);
    return z;
}

// A child of the union (adopted when `adopcja` is 1).
inline TDziecko* Dziecko(TRodzina& z, int id, int adopcja = 0)
{
    auto* d = new TDziecko;
    d->IdOsoby = id;
    d->Adopcja = adopcja;
    z.AddDziecko(d);
    return d;
}

} // namespace orma::test
