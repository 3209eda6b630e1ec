/*
 * Keeps up to three sort keys with Kol1 leading: Set loads a whole order, SetSortColumn cuts it
 * down to one key, and both update Aktywne.
 */
#include "model/KVSortSettings.h"

void KVSortSettings::Set(int kol1, int kol1K, int kol2, int kol2K, int kol3, int kol3K)
{
    Kol1 = kol1;
    Kol1K = kol1K;
    Kol2 = kol2;
    Kol2K = kol2K;
    Kol3 = kol3;
    Kol3K = kol3K;
    Aktywne = Kol1 != -1;
    if (!Aktywne) {
        Kol2 = -1;
        Kol3 = -1;
    }
}

void KVSortSettings::SetSortColumn(int fieldId)
{
    if (Kol1 == fieldId) {
        // A direction of 5 counts as descending and turns to 0, then 1.
        Kol1K = Kol1K != 0 ? 0 : 1;
    } else {
        Kol1 = fieldId;
        Kol1K = 0;
    }
    Kol2 = -1;
    Kol3 = -1;
    Aktywne = true;
}

bool KVSortSettings::ContainsField(int fieldId) const
{
    return Kol1 == fieldId || Kol2 == fieldId || Kol3 == fieldId;
}
