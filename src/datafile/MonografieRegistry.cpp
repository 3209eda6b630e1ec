/*
 * Keeps the list of monograph entries inside the database and answers questions about it by
 * searching from the front. Lookups by object go through one linear search that yields the first
 * match, and edits build on it. Adding, deleting and changing the private flag mark the database
 * as changed, but only when something really changed; pruning marks nothing.
 */
#include "datafile/MonografieRegistry.h"

#include "datafile/MonografiaFields.h"
#include "model/KVBaza.h"

namespace {

int indexOf(const KVBaza& baza, int idObiektu)
{
    for (qsizetype i = 0; i < baza.Monografie.size(); ++i) {
        if (GetMonografiaData(baza.Monografie.at(i)).ID == idObiektu)
            return static_cast<int>(i);
    }
    return -1;
}

void markChanged(KVBaza& baza)
{
    baza.ZmianyMonografii = true;
    baza.MarkModified();
}

} // namespace

QString MonografiaFileName(int idObiektu)
{
    return QString::number(idObiektu) + QStringLiteral(".rvf");
}

bool HasMonografia(const KVBaza& baza, int idObiektu)
{
    return indexOf(baza, idObiektu) >= 0;
}

bool IsMonografiaPrywatna(const KVBaza& baza, int idObiektu)
{
    // Looks at all entries instead of stopping at the first match: of two entries for one object,
    // with flags 0 and 1, the second makes it private.
    for (const TMonografia& m : baza.Monografie) {
        const MonografiaData d = GetMonografiaData(m);
        if (d.ID == idObiektu && d.Prywatne == 1)
            return true;
    }
    return false;
}

const TMonografia* FindMonografia(const KVBaza& baza, int idObiektu)
{
    const int i = indexOf(baza, idObiektu);
    // The pointer leads into the list itself, so it must not be kept across an addition or
    // removal.
    return i < 0 ? nullptr : &baza.Monografie.at(i);
}

int GetMonografiaCount(const KVBaza& baza)
{
    return static_cast<int>(baza.Monografie.size());
}

const TMonografia* GetMonografiaItem(const KVBaza& baza, int index)
{
    return index >= 0 && index < baza.Monografie.size() ? &baza.Monografie.at(index) : nullptr;
}

void AddMonografia(KVBaza& baza, int idObiektu, int dotyczy, int prywatna)
{
    // One entry per object: a second one would outlive the deletion of the
    // first (the object would still count as having a monograph) and could
    // contradict its private flag.
    if (indexOf(baza, idObiektu) >= 0)
        return;
    // Other values are stored as given; only -1 is resolved here, before the entry is built.
    if (prywatna == -1)
        prywatna = IsInMonografiePrywatne(baza, idObiektu) ? 1 : 0;
    MonografiaData d;
    d.ID = idObiektu;
    d.Dotyczy = dotyczy;
    d.Prywatne = prywatna;
    baza.Monografie.append(MakeMonografia(d));
    markChanged(baza);
}

void DeleteMonografia(KVBaza& baza, int idObiektu)
{
    if (idObiektu == -1)
        return;
    const int i = indexOf(baza, idObiektu);
    if (i < 0)
        return;
    baza.Monografie.removeAt(i);
    markChanged(baza);
}

void SetMonografiaPrywatna(KVBaza& baza, int idObiektu, bool prywatna)
{
    if (idObiektu == -1)
        return;
    const int i = indexOf(baza, idObiektu);
    if (i < 0)
        return;
    TMonografia& m = baza.Monografie[i];
    const int value = prywatna ? 1 : 0;
    // Leaving early keeps an unchanged flag from marking the database as modified.
    if (GetMonografiaData(m).Prywatne == value)
        return;
    SetMonografiaPrywatne(m, value);
    markChanged(baza);
}

bool IsInMonografiePrywatne(const KVBaza& baza, int idObiektu)
{
    return idObiektu != -1 && baza.MonografiePrywatne.contains(idObiektu);
}

void PruneMonografie(KVBaza& baza)
{
    // The copy is needed because the loop reads the entries while the list is refilled; QList
    // shares its data, so clearing the original leaves the copy intact.
    const QList<TMonografia> wszystkie = baza.Monografie;
    baza.Monografie.clear();
    for (const TMonografia& m : wszystkie) {
        if (baza.MonografieEksportu.contains(GetMonografiaData(m).ID))
            baza.Monografie.append(m);
    }
}
