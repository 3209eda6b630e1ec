#pragma once

#include "chart/ObiektGraficzny.h"

class StructureTreeNode;
class TRodzina;

// A union entry of a person box (the union, its other partner and the
// partner's box part), and the couple record of a couple box (the union,
// husband, wife and their ancestor numbers; its box part is the wife's half).
class TElementZwiazek
{
public:
    TElementZwiazek() = default;
    TElementZwiazek(int idZwiazku, int idPartnera)
        : IdZwiazku(idZwiazku),
          IdPartnera(idPartnera)
    {
    }

    int IdZwiazku = -1;
    int IdPartnera = -1; // the other partner; of a couple record the husband
    int IdDrugi = -1;    // of a couple record the wife
    int NumerOjca = -1;  // of a couple record: ancestor numbers of the two halves
    int NumerMatki = -1;
    int IdRodzicowPartnera = -1; // union in which the partner is a child (root entries only)
    bool Widoczny = true;
    TRodzina* Zwiazek = nullptr;
    int Indeks = -1;                    // position in the element's list of entries
    StructureTreeNode* Wezel = nullptr; // the entry's node in the tree window
    ObiektGraficzny Obiekt;             // the partner's box (entries) or the wife's half (couples)
};
