#pragma once

// The reminder flag ("Przypominaj o rocznicach") of many persons at once,
// from the Edycja menu and the person list's "Kalendarz rocznic" submenu.

class CommandHost;
class KVBaza;

namespace orma::przypomnienia {

// The items' tags.
enum TagPrzypomnien {
    PokazZWlaczona = 1, // every person shown, then only those with the flag on
    UstawDlaListy = 2,  // the flag on for every person the list shows
    UsunDlaListy = 3,   // the flag off for every person the list shows
    PokazZWylaczona = 4 // every person shown, then only those with the flag off
};

// The command of the tag (0, the submenu's separator, does nothing). Tags 2
// and 3 mark the database modified when the list shows anybody and refresh
// no list; tags 1 and 4 refill the person list from its first row.
void PrzypomieniaMenu(KVBaza& baza, CommandHost& host, int tag);

} // namespace orma::przypomnienia
