/*
 * Exchanges the lists of two databases member by member and copies the plain header values across.
 * TakeLoadedContent relies on its order: empty the target, swap, copy the values, pass the old
 * records on, and raise the change flags last. CopyUseSettings is a separate step for the sort
 * settings, which the swap does not touch.
 */
#include "datafile/DatabaseSwap.h"

#include "model/KVBaza.h"

#include <utility>

void TakeLoadedContent(KVBaza& target, KVBaza& loaded)
{
    // The previous records are not freed here but handed to `loaded` with the
    // rest of the previous content (the caller frees them on several threads).
    KVBaza previous;
    // Has to run before the swaps: done later, it would empty the content just taken.
    target.Clear(&previous);

    using std::swap;
    swap(target.Osoby, loaded.Osoby);
    swap(target.Zwiazki, loaded.Zwiazki);
    swap(target.Zdjecia, loaded.Zdjecia);
    swap(target.Zdarzenia, loaded.Zdarzenia);
    swap(target.ZdjeciaGrupowe, loaded.ZdjeciaGrupowe);
    swap(target.Zrodla, loaded.Zrodla);
    swap(target.Odwolania, loaded.Odwolania);
    swap(target.KartyGrobow, loaded.KartyGrobow);
    swap(target.Miejsca, loaded.Miejsca);
    swap(target.Widoki, loaded.Widoki);
    swap(target.MapaOsob, loaded.MapaOsob);
    swap(target.MapaZwiazkow, loaded.MapaZwiazkow);
    swap(target.Historia, loaded.Historia);
    swap(target.MonografiePrywatne, loaded.MonografiePrywatne);
    swap(target.Monografie, loaded.Monografie);
    swap(target.Komentarze, loaded.Komentarze);
    swap(target.Zadania, loaded.Zadania);
    swap(target.Rodziny, loaded.Rodziny);

    // These are assigned one way, so `loaded` keeps its values too. A member listed neither here
    // nor among the swaps stays as Clear left it.
    target.JestDokumentacja = loaded.JestDokumentacja;
    target.JestSekcjaMonografii = loaded.JestSekcjaMonografii;
    target.ZmianyMonografii = loaded.ZmianyMonografii;
    target.ToDoListOldVersionLoaded = loaded.ToDoListOldVersionLoaded;
    target.MiejscaNieaktualne = loaded.MiejscaNieaktualne;
    target.NoweMiejsca = loaded.NoweMiejsca;
    target.ID = loaded.ID;
    target.Data = loaded.Data;
    target.Nazwa = loaded.Nazwa;
    target.Autor = loaded.Autor;
    target.Kontakt = loaded.Kontakt;
    target.Uwagi = loaded.Uwagi;
    target.NazwaBackup = loaded.NazwaBackup;
    target.GUID = loaded.GUID;
    target.NazwyPol = loaded.NazwyPol;
    target.PlikDanych = loaded.PlikDanych;

    // `loaded` holds the target's emptied lists now: it takes the previous records.
    previous.Clear(&loaded);

    // Flags are raised here but not lowered: one that is unset on `loaded` leaves the target's as
    // it is.
    if (loaded.IsTreeDataChanged())
        target.MarkTreeDataChanged();
    if (loaded.IsModified())
        target.MarkModified();
    if (loaded.IsPulpitDirty())
        target.SetPulpitDirty(true);
}

void CopyUseSettings(const KVBaza& from, KVBaza& to)
{
    // Entries hold pointers to members, so a setting added to the table is copied without a change
    // here.
    for (const KVBaza::SortSettingsName& entry : KVBaza::SortSettingsTable())
        to.*entry.settings = from.*entry.settings;
}
