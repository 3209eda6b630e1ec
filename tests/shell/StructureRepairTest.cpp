/*
 * Runs NaprawStruktureBazy on a database with broken links, then again on the repaired one. Links
 * run both ways: a citation names its source and object, while persons, unions and sources list
 * citation ids. The return value and the modified flag must agree on whether something changed.
 */
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"
#include "model/TZdjecie.h"
#include "model/TZrodlo.h"
#include "model/TZrodloOdwolanie.h"
#include "shell/StructureRepair.h"

#include <gtest/gtest.h>

TEST(StructureRepair, DanglingPicturesAndCitations)
{
    KVBaza b;
    auto* zdjecie = new TZdjecie;
    zdjecie->ID = 10;
    b.AddZdjecie(zdjecie);
    auto* zrodlo = new TZrodlo;
    zrodlo->ID = 20;
    b.AddZrodlo(zrodlo);
    auto* osoba = new TDaneOsoby;
    osoba->Id = 1;
    osoba->IdZdjecieDomyslne = 99; // a deleted item
    b.AddOsoba(osoba);
    auto* inna = new TDaneOsoby;
    inna->Id = 2;
    inna->IdZdjecieDomyslne = 10;
    b.AddOsoba(inna);
    auto* zwiazek = new TRodzina;
    zwiazek->ID = 3;
    zwiazek->IdZdjecieDom = 98;
    b.AddZwiazek(zwiazek);
    // Adds the citation record alone. The lists on its person and source are filled by hand below,
    // so that the two sides can disagree.
    auto cite = [&](int id, int zrodloId, int osobaId) {
        auto* c = new TZrodloOdwolanie;
        c->ID = id;
        c->IdZrodla = zrodloId;
        c->IdObiektu = osobaId;
        c->TypObiektu = TZrodloOdwolanie::TypOsoba;
        b.AddOdwolanie(c);
    };
    cite(30, 20, 1);
    cite(31, 77, 1); // its source was deleted
    // Citation 30 is sound, 31 exists but names missing source 77, and 555 has no record, so 30
    // alone stays.
    osoba->Odwolania = {30, 31, 555};
    zrodlo->Odwolania = {30, 556};
    zwiazek->Odwolania = {557};
    b.SetModified(false);

    EXPECT_TRUE(NaprawStruktureBazy(b));
    EXPECT_EQ(osoba->IdZdjecieDomyslne, -1);
    EXPECT_EQ(inna->IdZdjecieDomyslne, 10);
    EXPECT_EQ(zwiazek->IdZdjecieDom, -1);
    EXPECT_FALSE(b.FindOdwolanie(31));
    EXPECT_TRUE(b.FindOdwolanie(30));
    EXPECT_EQ(osoba->Odwolania, (IdList{30}));
    EXPECT_EQ(zrodlo->Odwolania, (IdList{30}));
    EXPECT_TRUE(zwiazek->Odwolania.isEmpty());
    // The repair is a change to be saved.
    EXPECT_TRUE(b.IsModified());

    // A sound database: nothing to repair, nothing marked.
    b.SetModified(false);
    EXPECT_FALSE(NaprawStruktureBazy(b));
    EXPECT_FALSE(b.IsModified());
}
