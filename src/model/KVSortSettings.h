#pragma once

// The sort order of one record list: up to three field ids, each ascending
// (0) or descending (not 0). The database holds one per sorted list.
class KVSortSettings
{
public:
    // --- sort: setting the keys (KVSortSettings.cpp) ---
    // Stores the six numbers; without a first key (-1) the other two go too
    // and the list is left unsorted.
    void Set(int kol1, int kol1K, int kol2, int kol2K, int kol3, int kol3K);
    // A click on a list column: the first key again turns its direction,
    // another field becomes the only key, ascending.
    void SetSortColumn(int fieldId);
    // The field is one of the three keys.
    bool ContainsField(int fieldId) const;
    // --- end sort ---

    bool Aktywne = true; // the list is sorted by these settings
    int Kol1 = -1;
    int Kol1K = 0;
    int Kol2 = -1;
    int Kol2K = 0;
    int Kol3 = -1;
    int Kol3K = 0;
};
