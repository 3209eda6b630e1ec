#pragma once

#include <QString>

class KVBaza;
struct TMonografia;

// The monograph registry of a database: which records have a monograph (a
// rich-text file named by the record id with the extension ".rvf" in the
// monograph folder beside the data file), of which kind the record is (1
// person, 2 union, 3 tree view, 4 family-history event, 5 place) and whether
// the monograph is private. Entries stay in registration order, one per
// object (a file written by an older program may still hold two; they are
// kept as read). These are operations of the database; each takes the
// database it works on.

// The file name of the object's monograph in the monograph folder.
QString MonografiaFileName(int idObiektu);

bool HasMonografia(const KVBaza& baza, int idObiektu);
// A registered entry of the object is private.
bool IsMonografiaPrywatna(const KVBaza& baza, int idObiektu);
// The first entry of the object, or null.
const TMonografia* FindMonografia(const KVBaza& baza, int idObiektu);
int GetMonografiaCount(const KVBaza& baza);
// The entry at the index (registration order), or null outside the registry.
const TMonografia* GetMonografiaItem(const KVBaza& baza, int index);
// Appends an entry for an object not registered yet (an object already
// registered keeps its entry as it is, and nothing is marked); a private flag
// of -1 takes it from the legacy list of private monographs (1 when the
// object is in it, else 0). Marks the database changed and the registry
// changed.
void AddMonografia(KVBaza& baza, int idObiektu, int dotyczy, int prywatna);
// Removes the object's first entry (not the file). Nothing for -1.
void DeleteMonografia(KVBaza& baza, int idObiektu);
// Sets the private flag of the object's first entry; the database is marked
// changed only when the flag changes.
void SetMonografiaPrywatna(KVBaza& baza, int idObiektu, bool prywatna);
// The object is in the legacy list of private monographs (false for -1).
bool IsInMonografiePrywatne(const KVBaza& baza, int idObiektu);
// For a pruned copy: keeps the entries whose object is among the kept record
// ids, in their order.
void PruneMonografie(KVBaza& baza);
