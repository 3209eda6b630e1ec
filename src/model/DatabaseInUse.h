#pragma once

#include "model/KVBaza.h"

// The record writers count changes into, and the record orders read, the
// database in use; work on a given database makes it that one while it
// runs, and points gBaza back however the work ends. Only work that edits
// the database it is given needs it: output made from a private copy (the
// family chronicle's) hands the copy to what reads it and leaves gBaza as
// it is.
class BazaWUzyciu
{
public:
    explicit BazaWUzyciu(KVBaza& baza)
        : m_poprzednia(gBaza)
    {
        gBaza = &baza;
    }
    ~BazaWUzyciu() { gBaza = m_poprzednia; }
    BazaWUzyciu(const BazaWUzyciu&) = delete;
    BazaWUzyciu& operator=(const BazaWUzyciu&) = delete;

private:
    KVBaza* m_poprzednia;
};
