#pragma once

class KVBaza;

// The export id scope of a database: record ids through which an export or a
// report that covers one tree view asks whether a record belongs to it
// (KVBaza::IsInZakres answers true for every id while the scope is off).

// Appends the id unless it is -1 or already in the scope; true when appended.
bool AddToZakres(KVBaza& baza, int id);
// Empties the scope; whether it is on does not change.
void ClearZakres(KVBaza& baza);
