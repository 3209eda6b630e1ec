#pragma once

#include <vector>

#include "model/TDaneOsoby.h"

// The nodes of the kinship report's generation walks, shared by the report
// and by the relationship calculator, which runs the same walk without
// writing: one listing of a person and the listing it was reached from, so
// that a person is not followed again along their own line.
struct WezelLinii
{
    TDaneOsoby* osoba;
    int poprzedni;
};

inline bool naSwojejLinii(const std::vector<WezelLinii>& wezly, int w, int idOsoby)
{
    for (; w >= 0; w = wezly[w].poprzedni)
        if (wezly[w].osoba->Id == idOsoby)
            return true;
    return false;
}
