#pragma once

#include "model/ListSort.h"

class KVBaza;

// The data module's threads lent to the sorts and quick searches of the
// lists: installed with ListSortThreads on the thread that sorts or searches.
const ListSortRunner& ListPartsRunner();

// Puts every record list of the database in the order of its sort settings,
// as the open command does once a file is read: persons, unions, multimedia,
// tree views, sources, group photos (only when grupoweTez), grave cards and
// places. Each list gets exactly the order of its own sort (KVBaza::SortOsoby
// and the others); the lists are independent of each other, so they are
// sorted at once on the data module's threads.
void SortAllLists(KVBaza& baza, bool grupoweTez);
