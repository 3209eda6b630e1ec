#pragma once

#include "model/OwnedList.h"

class KVBaza;
class TZrodlo;
class TKartaGrobu;
class ZG_Zdjecie;

// The id of the last visible record before the given one in list order (the
// record is found by its id): the row a list selects after the record was
// deleted. -1 when no visible record lies before it, when it is not in the
// list, or for no record.
template <class T, class Visible>
int FindPrevVisibleId(const OwnedList<T>& list, const T* record, Visible visible)
{
    if (!record)
        return -1;
    int last = -1;
    for (const auto& r : list) {
        if (r->ID == record->ID)
            return last;
        if (visible(*r))
            last = r->ID;
    }
    return -1;
}

// The lookups of the source, group-photo and grave-card lists (members of the
// database object to be).
int FindPrevVisibleZrodlo(const KVBaza& baza, const TZrodlo* zrodlo);
int FindPrevVisibleZdjecieGrupowe(const KVBaza& baza, const ZG_Zdjecie* zdjecie);
int FindPrevVisibleKartaGrobu(const KVBaza& baza, const TKartaGrobu* karta);
