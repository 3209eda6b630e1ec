#pragma once

#include <QString>

class TDaneOsoby;
class TRodzina;
class TZdjecie;
class ZG_Zdjecie;
class TWidok;
class TZrodlo;
class TKartaGrobu;
class TMiejsce;

// The list comparisons: two records of one list compared by the sort settings
// of that list in the database in use (gBaza): the first key, then the second
// when the first ties and a second is set, then the third likewise; each key
// ascending or descending as set. Negative, 0 or positive; 0 without a
// database in use or when either record is missing. KVBaza's list sorts order
// by these.
int SortCompareOsoby(TDaneOsoby* a, TDaneOsoby* b);
int SortCompareZwiazki(TRodzina* a, TRodzina* b);
int SortCompareZdjecia(TZdjecie* a, TZdjecie* b);
int SortCompareZG(ZG_Zdjecie* a, ZG_Zdjecie* b);
int SortCompareWidoki(TWidok* a, TWidok* b);
int SortCompareZrodla(TZrodlo* a, TZrodlo* b);
int SortCompareKG(TKartaGrobu* a, TKartaGrobu* b);
int SortCompareMiejsca(TMiejsce* a, TMiejsce* b);

// One line of the desktop page's name statistics: a name and how often it occurs.
struct NameStatisticsEntry
{
    QString text;
    int count = 0;
};

// How CompareStatystykaPozycji orders: 2 the larger count first, equal counts
// by text; 3 (and any other value) by text alone. The desktop page sets it
// before each sort.
extern int gNameStatisticsSortMode;

// "Less than" of two statistics lines by gNameStatisticsSortMode. Texts
// compare by their character codes, letter case counting.
bool CompareStatystykaPozycji(const NameStatisticsEntry& a, const NameStatisticsEntry& b);
