#pragma once

#include "model/KVBaza.h"

// The record writers count changes into, and the record orders read, the
// database in use; work on a given database makes it that one while it
// runs, and points gBaza back however the work ends.
//
// A private copy (Kopia) is a database read only for output, such as the
// family chronicle's pruned copy: while one is in use the data module
// refuses to save, so neither the copy nor anything edited through the
// pointer meanwhile can reach a data file.
class BazaWUzyciu
{
public:
    enum Rodzaj { Zwykla, Kopia };
    explicit BazaWUzyciu(KVBaza& baza, Rodzaj rodzaj = Zwykla)
        : m_poprzednia(gBaza),
          m_kopia(rodzaj == Kopia)
    {
        gBaza = &baza;
        if (m_kopia)
            ++s_kopie;
    }
    ~BazaWUzyciu()
    {
        gBaza = m_poprzednia;
        if (m_kopia)
            --s_kopie;
    }
    BazaWUzyciu(const BazaWUzyciu&) = delete;
    BazaWUzyciu& operator=(const BazaWUzyciu&) = delete;

    // A private copy is in use: saving is refused.
    static bool KopiaWUzyciu() { return s_kopie > 0; }

private:
    KVBaza* m_poprzednia;
    bool m_kopia;
    static inline int s_kopie = 0;
};
