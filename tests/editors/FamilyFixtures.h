#pragma once

#include "FamilyBuilder.h"
#include "foundation/Globals.h"
#include "foundation/ProgramState.h"
#include "foundation/UstawieniaGlobalne.h"

// The family of the family-form tests: the couple Jan (11) and Anna (12) in
// union 20 with the children Adam (40) and Ola (41); Jan is the child of
// Stefan (30) and Maria (31) in union 21. Anna has no parents.
namespace family_fixtures {

struct Rodzina
{
    TDaneOsoby* jan = nullptr;
    TDaneOsoby* anna = nullptr;
    TRodzina* zwiazek = nullptr;
    TRodzina* rodzice = nullptr;
};

inline Rodzina Kowalscy(KVBaza& b)
{
    using namespace orma::test;
    Rodzina r;
    r.jan = Osoba(b, 11, "Kowalski", "Jan", 1);
    r.anna = Osoba(b, 12, "Nowak", "Anna", 0);
    Osoba(b, 30, "Kowalski", "Stefan", 1);
    Osoba(b, 31, "Kowalska", "Maria", 0);
    Osoba(b, 40, "Kowalski", "Adam", 1);
    Osoba(b, 41, "Kowalska", "Ola", 0);
    r.zwiazek = Zwiazek(b, 20, 11, 12);
    Dziecko(*r.zwiazek, 40);
    Dziecko(*r.zwiazek, 41);
    r.rodzice = Zwiazek(b, 21, 30, 31);
    Dziecko(*r.rodzice, 11);
    b.ID = 100;
    b.SetModified(false);
    return r;
}

// The program's database emptied and holding that family, with the
// settings the family-form tests start from (animation on, a single person
// shown as a child of its parents).
inline Rodzina KowalscyWBazie()
{
    KVBaza& b = ProgramDatabase();
    b.Clear();
    gBaza = &b;
    gStanProgramu = 0;
    UstawieniaGlobalne::Animacja = 0;
    UstawieniaGlobalne::FormularzRodzinnyShowSingleAsChild = true;
    return Kowalscy(b);
}

} // namespace family_fixtures
