#pragma once

#include <QHash>
#include <QString>

#include <vector>

#include "model/IdLists.h"
#include "model/ReferenceFields.h"

class KVBaza;
class TZdjecie;

// The owner fields of the multimedia items: which record lists an item (its
// kind, id, name and the kind's caption) and whether the item is that
// record's default picture. The items are attached by being listed in a
// record's multimedia id list; these copies serve the multimedia list, the
// picture viewer and the reports. These are operations of the database; each
// takes the database it works on.
//
// Owner kinds: 1 person, 2 union, 3 event, 4 grave card, 5 place, 6 source.

// Caption of an owner kind (texts 89, 190, 1750, 292, 210, 353); empty for any other kind.
QString GetDotyczyCaption(int rodzaj);

// Recomputes the owner fields of every item: all are cleared, then the owners
// are visited kind by kind (events, persons, unions, grave cards, places,
// sources) in list order, each over its multimedia ids in order; an item
// listed by several owners keeps the last. An owner whose default-picture id
// names an item that is not a picture loses its default picture.
void RebuildZdjeciaOwners(KVBaza& baza);

// RebuildZdjeciaOwners in steps, for the load, which names the persons and
// unions in parts on several threads: making one clears the owner fields;
// then NamePersons for every range of the person list and NameUnions for
// every range of the union list (each range once, any thread, nothing else
// changing the persons' names or the unions' spouses meanwhile) give the name
// of every person and union that lists an existing item; Finish visits the
// owners.
class ZdjeciaOwnersRebuild
{
public:
    explicit ZdjeciaOwnersRebuild(KVBaza& baza);
    void NamePersons(size_t begin, size_t end);
    void NameUnions(size_t begin, size_t end);
    void Finish();

private:
    template <class Name>
    void visit(int rodzaj, const QString& caption, int id, const IdList& zdjecia, RefId& domyslne, Name name);

    KVBaza& m_baza;
    QHash<int, TZdjecie*> m_zdjecia;
    std::vector<QString> m_nazwyOsob;     // by position in the person list
    std::vector<QString> m_nazwyZwiazkow; // by position in the union list
};

// After an editor saved a record: writes the owner fields into the items it
// lists. Nothing happens in the viewer edition. The kind's caption is written
// for kinds 1 to 6 only; the second owner-kind field (WWWTYP) is not touched.
void UpdateZdjeciaOwner(KVBaza& baza, int rodzaj, int idObiektu, const QString& nazwa, const IdList& zdjecia,
                        int idDomyslne);

// Makes the item the owner's default picture; the previous default item loses
// its default flag. False when the kind is not 1 to 6 or the owner does not
// exist. The caller sets the new item's flag and marks the database changed.
bool SetDomyslneZdjecie(KVBaza& baza, int idObiektu, int rodzaj, int idZdjecia);

// The owner's attached items that exist and are pictures, in list order;
// empty for the id -1 or an owner that does not exist.
IdList GetZdjeciaObiektu(const KVBaza& baza, int idObiektu, int rodzaj);
