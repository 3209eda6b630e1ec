/*
 * Keeps a print description's title and its list of entries, and checks the index on each access,
 * so callers can probe past the end.
 */
#include "datafile/RaportWydruk.h"

void RaportWydruk::SetTytul(const QString& tytul)
{
    Tytul = tytul;
    DrukujTytul = true;
}

void RaportWydruk::Reset()
{
    // Title, font and the remaining report options keep their values.
    Kolumny.clear();
    DrukujTytul = true;
    KolorWiersza = -1;
    RaportSkrocony = false;
}

RaportItem RaportWydruk::GetKolumnaItem(int index) const
{
    const RaportItem* item = GetItem(index);
    return item ? *item : RaportItem();
}

RaportItem* RaportWydruk::GetItem(int index)
{
    return index >= 0 && index < Kolumny.size() ? &Kolumny[index] : nullptr;
}

const RaportItem* RaportWydruk::GetItem(int index) const
{
    return index >= 0 && index < Kolumny.size() ? &Kolumny[index] : nullptr;
}
