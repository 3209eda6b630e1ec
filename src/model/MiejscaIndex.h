#pragma once

#include <QString>

#include <cstddef>
#include <memory>

class KVBaza;
class TDaneOsoby;
class TMiejsce;
class TRodzina;
class TZdarzenie;

// The place index: keeps the uses (TMiejsceOdw) of the place dictionary in
// step with the place texts of persons, unions and events. These are the
// database's operations; each takes the database it works on. Place names
// are compared exactly, letter case and diacritics included.

// With a place: appends it to the dictionary and nothing else (the editors'
// way of adding a place they filled); a place without an id (-1) gets the next
// id of the database. Without one: an empty name does nothing; otherwise the
// place of that name (made with the name as its name and town, and the next
// id, when there is none; NoweMiejsca set) gets the use (kind, owner, second
// id), repeats included, and the database is marked modified.
void RegisterMiejsce(KVBaza& baza, TMiejsce* miejsce, const QString& nazwa, int rodzaj, int idObiektu, int idDrugie);
// The person's six place fields (kinds 1 to 6, second id -1).
void RegisterMiejscaOsoby(KVBaza& baza, const TDaneOsoby& osoba);
// The union's four place fields (kinds 11 to 14, second id -2).
void RegisterMiejscaZwiazku(KVBaza& baza, const TRodzina& zwiazek);
// The event's place: kind 23 for a family-history event (second id the
// event), 21 for a person's, 22 for a union's (second id the owner); an event
// of any other owner kind registers nothing.
void RegisterMiejsceZdarzenia(KVBaza& baza, const TZdarzenie& zdarzenie);
// Drops every use and registers those of every person, union and event, in
// list order, then clears MiejscaNieaktualne. Names nobody uses stay in the
// dictionary with no uses; every name in use gets an entry.
void RebuildMiejscaIndex(KVBaza& baza);

// RebuildMiejscaIndex in steps, for a caller with threads: the constructor
// indexes the dictionary; Look(part) for every part from 0 to Parts() - 1
// (each once, any thread, nothing changing the place texts or the dictionary
// meanwhile) finds the places the texts of a run of records name; Finish, on
// one thread, drops the old uses and registers the new ones in list order,
// as RebuildMiejscaIndex does.
class MiejscaIndexRebuild
{
public:
    explicit MiejscaIndexRebuild(KVBaza& baza);
    ~MiejscaIndexRebuild();
    MiejscaIndexRebuild(const MiejscaIndexRebuild&) = delete;
    MiejscaIndexRebuild& operator=(const MiejscaIndexRebuild&) = delete;

    size_t Parts() const;
    void Look(size_t part);
    void Finish();

private:
    struct State;
    std::unique_ptr<State> m_state;
};
// Sets every person, union and event place text equal to stary to nowy. An
// empty stary changes nothing. The dictionary, its uses and the change flag
// are the caller's.
void RenameMiejsce(KVBaza& baza, const QString& stary, const QString& nowy);
