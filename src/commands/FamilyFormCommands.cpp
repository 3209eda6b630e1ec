/*
 * Opens the family form for a person or a union, then recomputes the derived data and refreshes
 * what the main window shows. Both form launchers end in OtworzFormularzRodzinny, which works
 * through the requests that the person editor left with the host. The requests live in the host,
 * so each one is taken out there before it is carried out. The print commands stand apart and just
 * pass ids and the form's current options to the host.
 */
#include "commands/FamilyFormCommands.h"

#include "commands/CommandHost.h"
#include "commands/CommandSteps.h"
#include "commands/PersonTreeCommands.h"
#include "datafile/DaneDynamiczne.h"
#include "datafile/KV_ColumnsSettings.h"
#include "model/KVBaza.h"
#include "model/TRodzina.h"

namespace orma::commands {

namespace {

// After the form: edits made in it may change parents' names and ages.
void pokazIPrzelicz(KVBaza& baza, CommandHost& host, int idOsoby, int idZwiazku)
{
    host.PokazFormularzRodzinny(idOsoby, idZwiazku);
    ComputeDaneDynamiczne(baza, true, 1);
}

} // namespace

void BitBtnWidokRodznyOsobyClick(KVBaza& baza, CommandHost& host, NadawcaFormularza nadawca, int idOsobyPulpitu)
{
    int id = -1;
    switch (nadawca) {
    case NadawcaFormularza::Pulpit:
        id = idOsobyPulpitu;
        break;
    case NadawcaFormularza::PustyFormularz:
    case NadawcaFormularza::PulpitPusty:
        break;
    case NadawcaFormularza::Lista:
        // The first selected row counts; with none selected the id stays -1 and an empty form
        // opens.
        id = host.ZaznaczoneId(ListaRodzaj::Osoby).value(0, -1);
        break;
    }
    // An id that is no longer in the database opens no form, but the refresh and the follow-up
    // below still run.
    if (id == -1)
        pokazIPrzelicz(baza, host, -1, -1);
    else if (baza.FindOsoba(id))
        pokazIPrzelicz(baza, host, id, -1);
    if (nadawca == NadawcaFormularza::Pulpit || nadawca == NadawcaFormularza::PulpitPusty)
        GenerujPulpitIListy(baza, host);
    else
        host.OdswiezListyZakladek();
    OtworzFormularzRodzinny(baza, host);
}

void BitBtnWidokRodznyZwiazkuClick(KVBaza& baza, CommandHost& host)
{
    const QList<int> ids = host.ZaznaczoneId(ListaRodzaj::Zwiazki);
    if (ids.isEmpty()) {
        host.PokazFormularzRodzinny(-1, -1);
    } else if (const TRodzina* z = baza.FindZwiazek(ids.first())) {
        // The husband is the centre if there is one, otherwise the wife; -1 marks a missing
        // spouse.
        const int srodek = z->Maz != -1 ? z->Maz : z->Zona;
        if (srodek != -1)
            host.PokazFormularzRodzinny(srodek, z->ID);
    }
    ComputeDaneDynamiczne(baza, true, 1);
    host.OdswiezListyZakladek();
    OtworzFormularzRodzinny(baza, host);
}

void Formularz1Click(KVBaza& baza, CommandHost& host, int lista)
{
    if (lista == ListaRodzaj::Osoby)
        BitBtnWidokRodznyOsobyClick(baza, host, NadawcaFormularza::Lista);
    else if (lista == ListaRodzaj::Zwiazki)
        BitBtnWidokRodznyZwiazkuClick(baza, host);
}

void WydrukFormularzRodzinnyUkladDzieckaClick(CommandHost& host, int tag)
{
    if (tag == -1)
        return;
    // The flag picks the layout, and the id that this layout does not use is passed as -1.
    host.DrukujFormularzRodzinny(true, tag, -1, host.FormularzPokazId(), host.FormularzPokazRodowe(), QString());
}

void WydrukFormularzRodzinnyUkladZwiazkuClick(CommandHost& host, int tag)
{
    if (tag == -1)
        return;
    host.DrukujFormularzRodzinny(false, -1, tag, host.FormularzPokazId(), host.FormularzPokazRodowe(), QString());
}

bool OtworzFormularzRodzinny(KVBaza& baza, CommandHost& host)
{
    // The result is settled from the first request before the loop runs, because the loop resets
    // both the request and the chosen tree kind.
    const int poczatek = host.PolecenieEdytoraOsoby();
    const bool wynik = poczatek == 0 || (poczatek == 1 && host.WybranyWidokDrzewa() != 0);
    // A person editor opened from the family form may leave a new request,
    // which the loop then carries out.
    for (int polecenie = poczatek; polecenie != -1; polecenie = host.PolecenieEdytoraOsoby()) {
        // Reset before the form opens: resetting afterwards would wipe a request left during the
        // form, and without a reset the same request would repeat forever, also when the person is
        // not found.
        host.UstawPolecenieEdytoraOsoby(-1);
        if (polecenie == 0) {
            const int id = host.IdOsobyPolecenia();
            if (!baza.FindOsoba(id))
                continue;
            pokazIPrzelicz(baza, host, id, -1);
            // The refresh follows the active tab: the persons list, or the desktop when the value
            // is 0. With another list active nothing is refreshed here.
            const int lista = host.ListaAktywnejZakladki();
            if (lista == ListaRodzaj::Osoby)
                host.OdswiezListyZakladek();
            else if (lista == 0)
                GenerujPulpitIListy(baza, host);
        } else if (polecenie == 1) {
            const int rodzaj = host.WybranyWidokDrzewa();
            // The kind is read and then cleared, so that a later request 1 cannot reuse an old
            // choice.
            host.UstawWybranyWidokDrzewa(0);
            if (rodzaj != 0)
                Drzewoprzodkwipotomkw1Click(baza, host, rodzaj);
        }
    }
    return wynik;
}

} // namespace orma::commands
