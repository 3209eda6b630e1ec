#include "datafile/ListSorts.h"

#include "datafile/DataFileRecords.h"
#include "model/KVBaza.h"
#include "model/ListSort.h"

const ListSortRunner& ListPartsRunner()
{
    static const ListSortRunner runner = [](size_t parts, const std::function<void(size_t)>& work) {
        datafile::RunParts(parts, work);
    };
    return runner;
}

void SortAllLists(KVBaza& baza, bool grupoweTez)
{
    // The long lists are sorted one after another, each in parts on the data
    // module's threads: the person list alone would keep one thread busy
    // longer than all the others together.
    const ListSortThreads threads(ListPartsRunner());
    baza.SortOsoby();
    baza.SortZwiazki();
    baza.SortZdjecia();
    baza.SortWidoki();
    baza.SortZrodla();
    if (grupoweTez)
        baza.SortZdjeciaGrupowe();
    baza.SortKartyGrobow();
    baza.SortMiejsca();
}
