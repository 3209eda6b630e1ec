#pragma once

#include "model/DatabaseInUse.h"

namespace orma::commands {

using ::BazaWUzyciu;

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
