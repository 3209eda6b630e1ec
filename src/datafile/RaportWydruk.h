#pragma once

#include <QList>
#include <QString>

#include "foundation/FontInfo.h"
#include "foundation/RaportItem.h"

// The description of a printed list or report: its title, whether the title
// is printed, the band colour of every other row, a font and an ordered list
// of entries. The same record is the column set of a main-window list (the
// entries are its columns), the rows of one group of a tabular report, the
// lines of a box description, and the option carrier of the kinship,
// godparents, comments and union list reports. A plain value: a copy has its
// own entry list.
class RaportWydruk
{
public:
    RaportWydruk() = default;

    // Sets the title and turns its printing on (an empty title too).
    void SetTytul(const QString& tytul);
    // Back to an empty column set: no entries, title printed, no row band,
    // the short form off.
    void Reset();

    int GetKolumnaCount() const { return static_cast<int>(Kolumny.size()); }
    // A copy of the entry at the index; an empty entry outside the list.
    RaportItem GetKolumnaItem(int index) const;
    // The entry at the index, or null outside the list.
    RaportItem* GetItem(int index);
    const RaportItem* GetItem(int index) const;

    // ---- data, in this order ------------------------------------------------
    QString Tytul;
    bool DrukujTytul = false;
    int KolorWiersza = -1; // band colour of the 2nd, 4th, ... row; -1 no band
    FontInfo Czcionka;
    QList<RaportItem> Kolumny;
    // Options of the union list report.
    bool PokazListeZwiazkow = false;
    bool PokazDzieci = false;
    bool DodajInfoOZwiazku = false; // also the kinship report's wedding and end lines
    // Options of the kinship, godparents and comments reports.
    int IdOsobyPokrewienstwa = -1;
    bool RaportSkrocony = false;
    bool MatkiChrzestne = false;
    bool OjcowieChrzestni = false;
    bool KomentarzeOsob = false;
    bool KomentarzeZwiazkow = false;
    bool KomentarzeOgolne = false;
};
