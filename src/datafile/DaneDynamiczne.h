#pragma once

class KVBaza;
class TRodzina;
namespace orma {
class LoadProgress;
}

// The derived person and union data that nothing stores in the data file:
// the parents' names of every child, the zodiac sign, the cached media
// count, the union durations and ages, and the numbers of ancestors and
// descendants. The loader computes them after every load (ComputeDaneDynamiczne,
// then the two counts); editors refresh the parents' names piecewise.
// They work on the database they are given (the open one or a copy filled
// by the loader).

// Recomputes the derived data of one union and its children: the union's
// duration and ages when asked (recompute), the spouses' remembered union
// texts cleared, and the parents' names of every child that is not adopted
// emptied and, when asked (fill), taken from the spouses. Null does nothing.
void ResetZwiazekCache(KVBaza& baza, TRodzina* zwiazek, bool wypelnij, bool przelicz);
void ResetZwiazekCacheById(KVBaza& baza, int idZwiazku, bool wypelnij, bool przelicz);

// Looks up again, in every union of the person, the link to the other spouse.
void RefreshMalzonkowie(KVBaza& baza, int idOsoby);

// With persons too, every person first: mode 1 empties the parents' names
// and the zodiac sign, forgets the media count and computes the sign anew;
// mode 2 clears the remembered union texts. Then, always, every union gets
// ResetZwiazekCache with fill and recompute.
void ComputeDaneDynamiczne(KVBaza& baza, bool osobyTez, int tryb);

// Every person's number of ancestor positions (an ancestor reached through
// two lines counts twice), in passes over the person list until nothing is
// left to do or 51 passes were made. Persons whose ancestry cannot be
// completed (a parent id naming nobody, a loop) stay at -1. With reset only
// every count becomes -1 and 0 is returned; otherwise the number of passes.
int ComputeLiczbaPrzodkow(KVBaza& baza, bool tylkoReset);
// The same for descendants: the children of every union of the person
// (adopted ones included) and their descendants.
int ComputeLiczbaPotomkow(KVBaza& baza, bool tylkoReset);

// Everything derived from what a load read, in the phases the loading-progress
// window names (when one is given): ComputeDaneDynamiczne (persons too, mode
// 1), the numbers of ancestors and descendants, the place index and the
// multimedia owners.
void RebuildDerivedData(KVBaza& baza, orma::LoadProgress* okno);

// How data came into a database, for AfterDataLoaded.
enum class DataArrival {
    Loaded,   // a data file the data module read, its derived data rebuilt by the loader
    Imported, // records an import (GEDCOM) added to the open data
};

// What follows every arrival of data, in one place, so that every command
// that brings data in leaves the database alike ready for its lists:
//  - a loaded file: the lists are put in their sort orders (persons, unions,
//    multimedia, tree views, sources, group photos only with [Ogolne]
//    SortujZG, grave cards, places; see SortAllLists); the loader computed the derived data
//    while its window showed the phases;
//  - an import: the place index is marked for rebuilding, the owners of every
//    multimedia item rebuilt, the numbers of ancestors and descendants and
//    the derived data computed anew; the database is marked changed (which
//    refreshes the caption), its tree data changed and its desktop page out
//    of date.
void AfterDataLoaded(KVBaza& baza, DataArrival arrival);
