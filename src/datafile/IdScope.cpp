/*
 * Checks each id against the database's own scope before passing it on.
 */
#include "datafile/IdScope.h"

#include "model/KVBaza.h"

bool AddToZakres(KVBaza& baza, int id)
{
    if (id == -1 || baza.ZakresZawiera(id))
        return false;
    baza.AddToZakres(id);
    return true;
}

void ClearZakres(KVBaza& baza)
{
    baza.GetZakres();
}
