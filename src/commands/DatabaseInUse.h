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

// Runs the writes on the database in use with it counting them; returns the count.
template <class Fn>
int Liczac(KVBaza& baza, Fn&& zapisy)
{
    BazaWUzyciu wUzyciu(baza);
    baza.SetChangeCounting(true);
    zapisy();
    const int zmiany = baza.LiczbaZmian;
    baza.SetChangeCounting(false);
    return zmiany;
}

} // namespace orma::commands
