#include "commands/GraveCardCommands.h"

#include "commands/CommandHost.h"
#include "commands/CommandSteps.h"
#include "datafile/KV_ColumnsSettings.h"
#include "foundation/GenTeksty.h"
#include "model/KVBaza.h"

namespace orma::commands {

int BitBtnKGDodajClick(KVBaza& baza, CommandHost& host)
{
    if (host.Przegladarka())
        return -1;
    // The editor's protocol adds the card before it opens and deletes it
    // again after a cancel, which marks the file changed though nothing of
    // it changed: the flags go back to what they were.
    const bool zmieniona = baza.IsModified();
    const bool pulpit = baza.IsPulpitDirty();
    const int id = host.DodajKarteGrobu();
    if (id == -1) {
        baza.SetModified(zmieniona);
        baza.SetPulpitDirty(pulpit);
        host.UstawTytulOkna();
        return -1;
    }
    OdswiezNaRekordzie(host, ListaRodzaj::KartyGrobow, id);
    return id;
}

bool BitBtnKGEdytujClick(KVBaza& baza, CommandHost& host)
{
    const QList<int> ids = host.ZaznaczoneId(ListaRodzaj::KartyGrobow);
    if (ids.size() != 1 || !baza.FindKartaGrobu(ids.first()))
        return false;
    // The editor may have stepped to another card; the list follows it.
    return PoEdycji(host, ListaRodzaj::KartyGrobow, host.EdytujKarteGrobu(ids.first()));
}

DeleteResult BitBtnKGUsunClick(KVBaza& baza, CommandHost& host)
{
    return DeleteSelected(baza, host, ListaRodzaj::KartyGrobow, GetTekst(55));
}

void ListViewKGDotyczyDblClick(KVBaza& baza, CommandHost& host)
{
    const int idOsoby = host.OsobaKartyGrobu();
    if (idOsoby == -1 || !baza.FindOsoba(idOsoby))
        return;
    const int karta = host.ZapamietaneId(ListaRodzaj::KartyGrobow);
    host.EdytujOsobe(idOsoby, true, true);
    host.OtworzFormularzRodzinny();
    // The person's name may have changed in the card's persons list.
    host.OdswiezListe(ListaRodzaj::KartyGrobow, karta, true);
}

} // namespace orma::commands
