/*
 * Answers from the database directly, or, in indexed mode, from a hash or set filled by the first
 * question that needs it. The three ready flags are separate, so asking about grave cards doesn't
 * build the child or task index. Once a flag is set its index is not refilled, so an instance
 * keeps answering from the lists as they were then; take a new one after they change.
 */
#include "model/FilterLookups.h"

#include "model/KVBaza.h"

int CountTodoItemsOf(const KVTodoItemList& lista, int rodzaj, int idObiektu)
{
    int n = 0;
    for (const auto& zadanie : lista) {
        if (zadanie->DotyczyTyp == rodzaj && zadanie->DotyczyID == idObiektu)
            ++n;
    }
    return n;
}

FilterLookups::FilterLookups(const KVBaza* baza, bool indeksuj)
    : m_baza(baza),
      m_indeksuj(indeksuj)
{
}

bool FilterLookups::IsDziecko(int idOsoby, bool zAdoptowanymi)
{
    if (!m_baza || idOsoby == -1)
        return false;
    if (!m_indeksuj)
        return m_baza->FindRodzinaByDziecko(idOsoby, zAdoptowanymi) != nullptr;
    if (!m_dzieciGotowe) {
        for (const auto& zwiazek : m_baza->Zwiazki) {
            for (const auto& dziecko : zwiazek->Dzieci) {
                const bool adoptowane = dziecko->Adopcja != 0;
                const auto it = m_dzieci.find(dziecko->IdOsoby);
                // True stays only while every union seen so far lists the child as adopted. Person
                // 7 adopted in one union and born in another ends as false in either order, so
                // IsDziecko(7, false) is true.
                if (it == m_dzieci.end())
                    m_dzieci.insert(dziecko->IdOsoby, adoptowane);
                else if (!adoptowane)
                    *it = false;
            }
        }
        m_dzieciGotowe = true;
    }
    const auto it = m_dzieci.constFind(idOsoby);
    return it != m_dzieci.cend() && (zAdoptowanymi || !*it);
}

bool FilterLookups::HasKartaGrobu(int idOsoby)
{
    if (!m_baza)
        return false;
    if (!m_indeksuj)
        return m_baza->FindKartaGrobuForOsoba(idOsoby) != nullptr;
    if (!m_kartyGotowe) {
        for (const auto& karta : m_baza->KartyGrobow) {
            for (int id : karta->Osoby)
                m_karty.insert(id);
        }
        m_kartyGotowe = true;
    }
    return m_karty.contains(idOsoby);
}

int FilterLookups::CountTodoItems(int rodzaj, int idObiektu)
{
    if (!m_baza)
        return 0;
    if (!m_indeksuj)
        return CountTodoItemsOf(m_baza->Zadania, rodzaj, idObiektu);
    if (!m_zadaniaGotowe) {
        // A key seen for the first time starts at 0, so the increment makes it 1.
        for (const auto& zadanie : m_baza->Zadania)
            ++m_zadania[todoKey(zadanie->DotyczyTyp, zadanie->DotyczyID)];
        m_zadaniaGotowe = true;
    }
    return m_zadania.value(todoKey(rodzaj, idObiektu), 0);
}

bool FilterLookups::HasMonografia(int idObiektu)
{
    // The registry is short (one entry per monograph written by hand).
    return m_baza && m_baza->HasMonografia(idObiektu);
}
