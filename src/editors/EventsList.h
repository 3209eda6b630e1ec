#pragma once

#include <QList>
#include <QString>

#include "model/IdLists.h"

class KVBaza;
class TZdarzenie;

// The events of one owner (a person, a union or the family history) as the
// events window keeps them: the owner's id list, the row shown in the edit
// panel, the saving rules and the list operations. The records live in the
// database; adding and deleting act on it at once, and the caller copies the
// id list back into the owner when ZmienioneZdarzenia is set.
class EventsList
{
public:
    // What the edit panel shows of the current event.
    struct Panel
    {
        QString nazwa;
        QString typ;
        QString data; // the date as typed
        QString miejsce;
        QString opis;
        QString rodzina;
        bool prywatne = false;
    };
    // One row of the list.
    struct Wiersz
    {
        int id = -1;
        int lp = 0; // running number: position in the id list plus one
        QString nazwa;
        QString rodzina;
        QString typ;
        QString data;
        QString miejsce;
        bool prywatne = false;
    };
    // How a save ended.
    enum class Zapis { Zapisano, BlednaData, BrakZdarzenia };

    explicit EventsList(KVBaza& baza);
    // The database the list works on (the program's may be replaced by a test's).
    void SetBaza(KVBaza& baza) { m_baza = &baza; }

    // ---- a use -----------------------------------------------------------------
    // Starts a use: owner kind and id, the owner's event ids; the change flag
    // is cleared.
    void Start(int rodzaj, int idWlasciciela, const IdList& ids);
    bool Historia() const { return RodzajWlasciciela == -1; }
    // The rows of the events that exist, in list order.
    QList<Wiersz> Wiersze() const;
    static Wiersz WierszZdarzenia(const TZdarzenie& z, int lp);
    // The date sort is offered for more than one id.
    bool SortowanieDostepne() const { return ZdarzeniaId.size() > 1; }

    // Makes the event current (it takes the dialog's owner) and returns its
    // panel; -1 or an id without a record leaves no current event.
    Panel Wczytaj(int id);
    Panel PanelZdarzenia(const TZdarzenie& z) const;

    // Writes the panel into the current event. An unacceptable date: an
    // explicit save says text 1 and saves nothing; any other says text 240
    // and saves the rest with the date as it was.
    Zapis ZapiszZdarzenie(const Panel& panel, bool jawny);

    // The save question (text 47) when the panel holds changes; Yes saves
    // (explicitly or not). Returns true when nothing is left unsaved; the
    // answer is in `odpowiedz` (No leaves the changes to be dropped by the
    // caller; Cancel asks the caller to keep them).
    enum class Odpowiedz { BrakZmian, Tak, Nie, Anuluj };
    Odpowiedz PytajOZapis(const Panel& panel, bool jawny, bool* zapisano);

    // "Dodaj (Ins)": a new event named text 220, appended; returns its id
    // (-1 when no id is left).
    int Dodaj();
    // "Usuń (Del)" after the question text 59; true when deleted.
    bool Usun(int id);
    // Swaps the event with its neighbour (-1 up, +1 down); true when moved.
    bool Przesun(int id, int kierunek);
    // "Uporządkuj listę według daty": by date key in the run-wide direction,
    // which then flips. Ids without a record follow the sorted ones, once each.
    void SortujWgDaty();
    // The direction of the next date sort, shared by every use of the run.
    static bool SortujRosnaco;

    // On every close: the events' multimedia get their events as owner.
    void Zamknij();

    // ---- state -------------------------------------------------------------------
    IdList ZdarzeniaId;
    bool ZmienioneZdarzenia = false;
    int RodzajWlasciciela = 1;
    int IdWlasciciela = -1;
    int AktualneZdarzenie = -1;
    bool Zmodyfikowane = false;

private:
    KVBaza* m_baza;
};
