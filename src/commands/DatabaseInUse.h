#pragma once

#include "model/KVBaza.h"

namespace orma::commands {

// The record writers count changes into, and the record orders read, the
// database in use; a command working on a given database makes it that one
// while it runs.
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

} // namespace orma::commands
