/*
 * Clears default pictures that name no multimedia item, deletes citations whose source is gone and
 * prunes the citation lists of sources, persons and unions. The set of existing ids is gathered
 * after the deletion, so links to citations deleted a moment before go too. The database is marked
 * modified just when something changed.
 */
#include "shell/StructureRepair.h"

#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"
#include "model/TZdjecie.h"
#include "model/TZrodlo.h"
#include "model/TZrodloOdwolanie.h"

#include <QSet>

#include <algorithm>

namespace {
bool KeepExisting(const QSet<int>& istniejace, RefIdList& ids)
{
    return ids.removeIf([&](int id) { return !istniejace.contains(id); }) > 0;
}
} // namespace

bool NaprawStruktureBazy(KVBaza& baza)
{
    bool zmiany = false;
    for (const auto& o : baza.Osoby)
        if (o->IdZdjecieDomyslne != -1 && !baza.FindZdjecie(o->IdZdjecieDomyslne)) {
            o->IdZdjecieDomyslne = -1;
            zmiany = true;
        }
    for (const auto& z : baza.Zwiazki)
        if (z->IdZdjecieDom != -1 && !baza.FindZdjecie(z->IdZdjecieDom)) {
            z->IdZdjecieDom = -1;
            zmiany = true;
        }
    QList<TZrodloOdwolanie*> sieroty;
    for (const auto& c : baza.Odwolania)
        if (!baza.FindZrodlo(c->IdZrodla))
            sieroty << c.get();
    // Deleted from a list gathered beforehand, since deleting inside the loop would change the
    // container being walked.
    for (TZrodloOdwolanie* c : sieroty) {
        baza.DetachOdwolanieFromObject(c);
        baza.DeleteOdwolanie(c);
        zmiany = true;
    }
    QSet<int> istniejace;
    for (const auto& c : baza.Odwolania)
        istniejace.insert(c->ID);
    // The call stands left of ||, so the pruning still runs once zmiany is true.
    for (const auto& s : baza.Zrodla)
        zmiany = KeepExisting(istniejace, s->Odwolania) || zmiany;
    for (const auto& o : baza.Osoby)
        zmiany = KeepExisting(istniejace, o->Odwolania) || zmiany;
    for (const auto& z : baza.Zwiazki)
        zmiany = KeepExisting(istniejace, z->Odwolania) || zmiany;
    if (zmiany)
        baza.MarkModified();
    return zmiany;
}
