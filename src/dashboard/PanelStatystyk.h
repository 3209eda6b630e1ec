#pragma once

// The statistics panel of the desktop page: the fourteen panels with their
// link keywords and titles, the title with its drop-down menu and the table
// of the chosen panel, made from the persons' statistics.

#include <QString>

class KVBaza;
struct KVStatystykiOsob;

namespace orma::pulpit {

struct PanelStatystyk
{
    int numer;         // the panel (its statistics kind)
    const char* klucz; // the link keyword of its menu entry
    int tekst;         // title and menu caption (text table id)
};

// The panels in the menu's order.
constexpr PanelStatystyk kPanele[] = {
    {0, "stat_general", 1380},       {13, "stat_families", 1385},      {1, "stat_surname", 1320},
    {2, "stat_firstname", 1330},     {3, "stat_birth_place", 1340},    {7, "stat_birth_month", 1365},
    {9, "stat_birth_decades", 1366}, {4, "stat_death_place", 1350},    {6, "stat_death_month", 1362},
    {8, "stat_death_decades", 1363}, {5, "stat_burial_place", 1360},   {11, "stat_live_average", 1382},
    {10, "stat_living_time", 1381},  {12, "stat_znaki_zodiaku", 1384},
};

// The panel of a link keyword, -1 for none.
int PanelKlucza(const QString& klucz);

// The title with the menu of the fourteen panels, the chosen one disabled.
QString TytulPanelu(int panel);

// Collects the statistics of the panel's kind and makes its table; animA
// animates the bars of the general, life-span and union tables, animB those
// of the rankings (the page's script widens them).
QString TabelaPanelu(KVBaza& baza, int panel, bool animA, bool animB, KVStatystykiOsob& s);

// A number as its shortest decimal text ("3", "2.5").
QString LiczbaTekst(double v);

} // namespace orma::pulpit
