#pragma once

// The sort order of one record list: up to three field ids, each ascending
// (0) or descending (not 0). The database holds one per sorted list.
class KVSortSettings
{
public:
    bool Aktywne = true; // the list is sorted by these settings
    int Kol1 = -1;
    int Kol1K = 0;
    int Kol2 = -1;
    int Kol2K = 0;
    int Kol3 = -1;
    int Kol3K = 0;
};
