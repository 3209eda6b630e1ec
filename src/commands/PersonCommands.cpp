#include "commands/PersonCommands.h"

#include <utility>

#include "commands/CommandHost.h"
#include "commands/CommandSteps.h"
#include "datafile/DaneDynamiczne.h"
#include "datafile/KV_ColumnsSettings.h"
#include "editors/PersonPicker.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"

namespace orma::commands {

namespace {

// The persons list's field "Numer znacznika" (marker number).
constexpr int PoleNumerZnacznika = 480;

TDaneOsoby* wybranaOsoba(KVBaza& baza, const CommandHost& host)
{
    const int id = host.ZapamietaneId(ListaRodzaj::Osoby);
    return id == -1 ? nullptr : baza.FindOsoba(id);
}

TRodzina* wybranyZwiazek(KVBaza& baza, const CommandHost& host)
{
    const int id = host.ZapamietaneId(ListaRodzaj::Zwiazki);
    return id == -1 ? nullptr : baza.FindZwiazek(id);
}

void zwiazkiMalzonka(KVBaza& baza, CommandHost& host, bool maz)
{
    const TRodzina* z = wybranyZwiazek(baza, host);
    const int id = !z ? -1 : maz ? z->Maz : z->Zona;
    if (id == -1)
        return;
    host.ZwiazkiOsoby(id);
    RefreshMalzonkowie(baza, id);
    PrzerysujListeZwiazkow(host);
}

void daneMalzonka(KVBaza& baza, CommandHost& host, bool maz)
{
    const TRodzina* z = wybranyZwiazek(baza, host);
    const int id = !z ? -1 : maz ? z->Maz : z->Zona;
    if (id == -1 || !baza.FindOsoba(id))
        return;
    host.EdytujOsobe(id, true, true);
    PrzerysujListeZwiazkow(host);
    host.OtworzFormularzRodzinny();
}

// The lists that show what a person or union delete took along.
void odswiezPoUsunieciu(CommandHost& host, std::initializer_list<int> listy)
{
    for (const int lista : listy)
        host.OdswiezListe(lista, host.ZapamietaneId(lista), false);
}

} // namespace

int BitBtnNowaOsobaClick(KVBaza& baza, CommandHost& host)
{
    if (host.Przegladarka())
        return -1;
    // The person enters the database only when saved: a cancelled one was
    // never there and leaves the modified flag as it was.
    const int id = DodajOsobePrzezEdytor(baza, [&host](TDaneOsoby& o) { return host.EdytujNowaOsobe(o); });
    if (id == -1)
        return -1;
    host.OdswiezListe(ListaRodzaj::Osoby, id, true);
    host.UstawTytulOkna();
    if (orma::askYesNoCancel(GetTekst(196), GetTekst(49)) == orma::Button::Yes)
        edytujDane(baza, host, id);
    return id;
}

void BitBtnEdytujDaneOsobyClick(KVBaza& baza, CommandHost& host, std::optional<int> osobaPulpitu)
{
    const int id = osobaPulpitu ? *osobaPulpitu : host.ZapamietaneId(ListaRodzaj::Osoby);
    if (id == -1 || !baza.FindOsoba(id))
        return;
    host.EdytujOsobe(id, osobaPulpitu.has_value(), true);
    if (!osobaPulpitu)
        OdswiezPoEdycjiOsoby(baza, host);
    // The editor's changes marked the desktop page out of date.
    host.GenerujPulpit();
    host.OtworzFormularzRodzinny();
}

void edytujDane(KVBaza& baza, CommandHost& host, int idOsoby)
{
    const int id = idOsoby != -1 ? idOsoby : host.ZapamietaneId(ListaRodzaj::Osoby);
    if (id == -1 || !baza.FindOsoba(id))
        return;
    host.ZwiazkiOsoby(id);
    RefreshMalzonkowie(baza, id);
    OdswiezPoEdycjiOsoby(baza, host);
}

void BitBtnRodziceOsobyClick(KVBaza& baza, CommandHost& host)
{
    const TDaneOsoby* o = wybranaOsoba(baza, host);
    if (!o)
        return;
    if (const TRodzina* z = baza.FindRodzinaByDziecko(o->Id, true))
        host.EdytujZwiazek(z->ID, 1);
}

int BitBtnKopiaDanychClick(KVBaza& baza, CommandHost& host)
{
    if (host.Przegladarka() || host.ZapamietaneId(ListaRodzaj::Osoby) == -1)
        return -1;
    if (!orma::askTakNie(GetTekst(57)))
        return -1;
    const TDaneOsoby* wzor = wybranaOsoba(baza, host);
    if (!wzor)
        return -1;
    auto kopia = std::make_unique<TDaneOsoby>();
    kopia->CopyAsNew(*wzor);
    kopia->Id = baza.NextId();
    kopia->AssignNextUserId();
    const int id = kopia->Id;
    // In the database from the start: it stays whatever the editor's result.
    baza.AddOsoba(kopia.release());
    host.EdytujOsobe(id, true, true);
    baza.SortOsoby();
    host.OdswiezListe(ListaRodzaj::Osoby, id, true);
    host.UstawTytulOkna();
    host.OtworzFormularzRodzinny();
    return id;
}

DeleteResult BitBtnUsunOsobeClick(KVBaza& baza, CommandHost& host, std::optional<int> osobaPulpitu)
{
    if (host.Przegladarka())
        return {};
    if (!osobaPulpitu) {
        DeleteResult r = DeleteSelected(baza, host, ListaRodzaj::Osoby, GetTekst(56));
        if (r.confirmed)
            odswiezPoUsunieciu(host, {ListaRodzaj::Zwiazki, ListaRodzaj::Widoki, ListaRodzaj::Zdjecia});
        return r;
    }
    // The desktop's person alone, whatever the persons tab has selected.
    if (*osobaPulpitu == -1)
        return {};
    DeleteResult r = DeleteRecordsAsked(baza, ListaRodzaj::Osoby, {*osobaPulpitu}, GetTekst(1450), false);
    if (!r.confirmed)
        return r;
    host.OdswiezListe(ListaRodzaj::Osoby, r.select, true);
    odswiezPoUsunieciu(host, {ListaRodzaj::Zwiazki, ListaRodzaj::Widoki, ListaRodzaj::Zdjecia});
    baza.SetPulpitDirty(true);
    GenerujPulpitIListy(baza, host);
    host.UstawTytulOkna();
    return r;
}

void OdswiezPoEdycjiOsoby(KVBaza& baza, CommandHost& host)
{
    if (host.NumeryZmienione() && baza.SortSettingsOsoby.ContainsField(PoleNumerZnacznika)) {
        baza.SortOsoby();
        host.OdswiezListe(ListaRodzaj::Osoby, host.ZapamietaneId(ListaRodzaj::Osoby), true);
        host.UstawNumeryZmienione(false);
        return;
    }
    host.PrzerysujListe(ListaRodzaj::Osoby);
}

void PrzerysujListeZwiazkow(CommandHost& host)
{
    host.PrzerysujListe(ListaRodzaj::Zwiazki);
}

void BitBtnEdytujDaneZwiazkuClick(KVBaza& baza, CommandHost& host)
{
    const TRodzina* z = wybranyZwiazek(baza, host);
    if (!z)
        return;
    host.EdytujZwiazek(z->ID, 0);
    PrzerysujListeZwiazkow(host);
}

void BitBtnZwiazkiMezaClick(KVBaza& baza, CommandHost& host)
{
    zwiazkiMalzonka(baza, host, true);
}
void BitBtnZwiazkiZonyClick(KVBaza& baza, CommandHost& host)
{
    zwiazkiMalzonka(baza, host, false);
}
void DaneMeza(KVBaza& baza, CommandHost& host)
{
    daneMalzonka(baza, host, true);
}
void DaneZony(KVBaza& baza, CommandHost& host)
{
    daneMalzonka(baza, host, false);
}

DeleteResult BitBtnUsunZwiazekClick(KVBaza& baza, CommandHost& host)
{
    DeleteResult r = DeleteSelected(baza, host, ListaRodzaj::Zwiazki, GetTekst(279));
    if (r.confirmed) {
        host.OdswiezListe(ListaRodzaj::Osoby, host.ZapamietaneId(ListaRodzaj::Osoby), true);
        host.OdswiezListe(ListaRodzaj::Zdjecia, host.ZapamietaneId(ListaRodzaj::Zdjecia), false);
    }
    return r;
}

bool Zamieosobymiejscami1Click(KVBaza& baza, CommandHost& host)
{
    if (host.Przegladarka())
        return false;
    TRodzina* z = wybranyZwiazek(baza, host);
    if (!z)
        return false;
    std::swap(z->Maz, z->Zona);
    std::swap(z->MazOsoba, z->ZonaOsoba);
    // The charts and the saved file see the spouses in their new places.
    baza.MarkModified();
    baza.MarkTreeDataChanged();
    PrzerysujListeZwiazkow(host);
    host.UstawTytulOkna();
    return true;
}

} // namespace orma::commands
