#pragma once

#include <QHash>
#include <QSet>

#include "model/KVTodoItem.h"

class KVBaza;

// The number of tasks of the list that concern the record: kind 1 person,
// 2 union, and the record's id.
int CountTodoItemsOf(const KVTodoItemList& lista, int rodzaj, int idObiektu);

// What the person and union filters ask about a record's surroundings in the
// database: is the person somebody's child, on a grave card, the subject of
// tasks or of a monograph. Asked one record at a time each question walks a
// whole list; a filter applied to a whole list passes one indexed instance,
// which walks each list once, on the first question that needs it.
// Without a database every answer is "none".
class FilterLookups
{
public:
    explicit FilterLookups(const KVBaza* baza, bool indeksuj = false);

    const KVBaza* Baza() const { return m_baza; }

    // Some union lists the person as a child (adopted children counted only
    // when asked).
    bool IsDziecko(int idOsoby, bool zAdoptowanymi);
    bool HasKartaGrobu(int idOsoby);
    int CountTodoItems(int rodzaj, int idObiektu);
    bool HasMonografia(int idObiektu);

private:
    static qint64 todoKey(int rodzaj, int id) { return (qint64(rodzaj) << 32) ^ quint32(id); }

    const KVBaza* m_baza;
    bool m_indeksuj;
    bool m_dzieciGotowe = false;
    bool m_kartyGotowe = false;
    bool m_zadaniaGotowe = false;
    QHash<int, bool> m_dzieci; // person id -> listed only as an adopted child
    QSet<int> m_karty;
    QHash<qint64, int> m_zadania;
};
