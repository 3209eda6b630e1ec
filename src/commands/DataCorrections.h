#pragma once

// The batch corrections of the dialog "Korekta danych": every record of the
// open database, whatever the lists show.

#include <functional>

class KVBaza;

namespace orma::commands {

struct UstawieniaKorekty
{
    bool sortujDzieci = false;
    bool sortujZwiazki = false;
    bool zwiazkiRosnaco = false; // "rosnąco"; "malejąco" is the default
    bool zmienNazwisko = false;  // first letter of surname and family name
    bool zmienImiona = false;    // first letter of the given names
    bool grupa = false;          // empty the family field everywhere
    bool nazUpper = false;
    bool imieUpper = false;
    bool nazwiskoMale = false;
    bool imionaMale = false;
    bool dataAkt = false;
    bool dataWpr = false;
    double dzienAkt = 0; // days since 30 December 1899, midnight
    double dzienWpr = 0;

    bool CokolwiekOsob() const
    {
        return sortujZwiazki || dataWpr || dataAkt || nazUpper || imieUpper || nazwiskoMale || imionaMale ||
               zmienNazwisko || zmienImiona || grupa;
    }
};

// Progress of the run: a new stage with its number of steps, then each step.
struct PostepKorekty
{
    std::function<void(int maksimum)> etap;
    std::function<void()> krok;
};

// "Wykonaj": applies the ticked corrections and returns how many records
// changed; only a change sets the unsaved-changes flag.
int WykonajKorekte(KVBaza& baza, const UstawieniaKorekty& u, const PostepKorekty& postep = {});

} // namespace orma::commands
