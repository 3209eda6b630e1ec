#include "datafile/IdScope.h"

#include "model/KVBaza.h"

bool AddToZakres(KVBaza& baza, int id)
{
    if (id == -1 || baza.Zakres.contains(id))
        return false;
    baza.Zakres.append(id);
    return true;
}

void ClearZakres(KVBaza& baza)
{
    baza.Zakres.clear();
}
