#pragma once

// royal92's family as the website benchmarks publish it: the file's records
// and one saved view of Queen Victoria's descendants for the tree pages. The
// run inside a benchmark and the whole process of the bench tool start from
// this one family, so their figures can be set side by side.

#include <QString>

#include "BenchGedcom.h"
#include "gedcom/GedcomImport.h"
#include "gedcom/_Gedcom.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TWidok.h"

namespace orma::bench {

// False when royal92.ged could not be read.
inline bool LoadRoyal92WithVictoriasView(KVBaza& baza)
{
    _Gedcom gedcom;
    if (!importGedcomFile(gedcom, baza, gedcomPath(GedcomFile::Royal92), false, {}).Ok)
        return false;
    for (const auto& o : baza.Osoby)
        if (o->ImiePierwsze == QStringLiteral("Victoria") && o->Nazwisko == QStringLiteral("Hanover")) {
            auto* w = new TWidok;
            w->ID = 900001;
            w->Nazwa = QStringLiteral("Potomkowie królowej Wiktorii");
            w->cIdOsoby = o->Id;
            w->Ustawienia.Tryb = 1;
            baza.Widoki.Append(w);
            break;
        }
    return true;
}

} // namespace orma::bench
