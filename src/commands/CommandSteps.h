#pragma once

// Steps several commands take alike after changing records: shared so the
// lists, the caption and the file's changed mark follow every change the
// same way.

#include <QList>

#include "commands/CommandHost.h"
#include "model/KVBaza.h"

namespace orma::commands {

// The list again on the record, then the caption (its changed mark).
inline void OdswiezNaRekordzie(CommandHost& host, int lista, int id)
{
    host.OdswiezListe(lista, id, true);
    host.UstawTytulOkna();
}

// After an editor that saved: the list on the record it showed last (its
// moves kept the list's selection on it). False when nothing was saved.
inline bool PoEdycji(CommandHost& host, int lista, bool zapisano)
{
    if (!zapisano)
        return false;
    OdswiezNaRekordzie(host, lista, host.ZapamietaneId(lista));
    return true;
}

// The family history's events edited on a copy, opened on the event (-1
// none); only a saved edit replaces the list and marks the file changed.
// True when it did.
inline bool EdytujHistorieRodziny(KVBaza& baza, CommandHost& host, int idZdarzenia)
{
    QList<int> ids = baza.Historia;
    if (!host.EdytujZdarzeniaHistorii(ids, idZdarzenia))
        return false;
    baza.Historia = ids;
    baza.MarkModified();
    return true;
}

// The desktop page made anew; when the tree data changed, every list
// follows it.
inline void GenerujPulpitIListy(KVBaza& baza, CommandHost& host)
{
    host.GenerujPulpit();
    if (baza.IsTreeDataChanged())
        host.OdswiezWszystkieListy();
}

} // namespace orma::commands
