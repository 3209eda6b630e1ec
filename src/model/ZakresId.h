#pragma once

#include <QtGlobal>

#include <unordered_set>
#include <vector>

// A set of record ids. Ids from 0 below a bound are bits (a website run asks
// for every link of every page, and a bit is found without a hash), others a
// hash set, so the bits stay within 2 MB whatever ids a file holds.
class ZbiorId
{
public:
    bool zawiera(int id) const;
    // False when the id was there already.
    bool dodaj(int id);
    void wyczysc();

private:
    std::vector<quint64> m_bity;
    std::unordered_set<int> m_inne;
};

// The record ids one run covers (a website's published records), held by the
// run itself, so the scope the database in use keeps for the program's own
// exports is neither read nor changed meanwhile. Off, it covers every id.
class ZakresId
{
public:
    bool Aktywny() const { return m_aktywny; }
    // On and empty: from now on only the ids added are covered.
    void Rozpocznij()
    {
        m_aktywny = true;
        m_ids.wyczysc();
    }
    bool Obejmuje(int id) const { return !m_aktywny || m_ids.zawiera(id); }
    // Adds any id, as a tree view's marking does; true when it was not there.
    bool Dodaj(int id) { return m_ids.dodaj(id); }
    // Adds a record's id; -1 (no record) is left out.
    bool DodajRekord(int id) { return id != -1 && m_ids.dodaj(id); }

private:
    bool m_aktywny = false;
    ZbiorId m_ids;
};
