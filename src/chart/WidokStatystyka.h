#pragma once

#include <vector>

// Counts of one generation of a view: generation number (1 the root's
// level), women, men and persons of unknown sex.
struct PokolenieStatystyki
{
    int Numer = 0;
    int Kobiety = 0;
    int Mezczyzni = 0;
    int Nieznani = 0;

    int Razem() const { return Kobiety + Mezczyzni + Nieznani; }
};

// The counts of a view's last statistics pass (TWidokChart::ComputeStatystyka).
struct WidokStatystyka
{
    int Kobiety = 0;           // counted box parts of women
    int Mezczyzni = 0;         // of men
    int Zwiazki = 0;           // union entries of counted person boxes and counted couple boxes
    int OsobyNN = 0;           // counted box parts without a person
    int Krewni = 0;            // person boxes and direct-line partners of couple boxes
    int Powinowaci = 0;        // partners of couple boxes built for the root's partners
    int Obcy = 0;              // union entries: the partners of person boxes
    int Zyjacy = 0;            // counted box parts of persons not marked deceased
    int Przodkowie = 0;        // partners of direct-line couples, plus the root in types 2 and 3
    int Potomkowie = 0;        // person boxes in types 1 and 3
    int PokoleniaPrzodkow = 0; // deepest ancestor generation, plus the root's level in types 2 and 3
    int PokoleniaPotomkow = 0; // deepest descendant generation
    int ZeZdjeciem = 0;        // counted box parts of persons with a default picture
    std::vector<PokolenieStatystyki> PrzodkowiePokolenia;
    std::vector<PokolenieStatystyki> PotomkowiePokolenia;
};
