#include "commands/SourceCommands.h"

#include <memory>

#include "commands/CommandHost.h"
#include "commands/CommandSteps.h"
#include "datafile/KV_ColumnsSettings.h"
#include "editors/CitationEditor.h"
#include "editors/SourceEditor.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "foundation/TextHelpers.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TMiejsce.h"
#include "model/TRodzina.h"
#include "model/TZdarzenie.h"
#include "model/TZrodlo.h"
#include "model/TZrodloOdwolanie.h"

namespace orma::commands {

namespace {

TZrodloOdwolanie* wybraneOdwolanie(KVBaza& baza, const CommandHost& host)
{
    const int id = host.ZaznaczoneOdwolanie();
    return id == -1 ? nullptr : baza.FindOdwolanie(id);
}

// The citations list again on the citation, and the source's row (its
// count of citations) in the sources mode.
void poZmianieOdwolan(CommandHost& host, int idOdwolania)
{
    const int zrodlo = host.ZapamietaneId(ListaRodzaj::Zrodla);
    host.OdswiezOdwolaniaZrodla(zrodlo, idOdwolania);
    if (!host.TrybOdwolan() && zrodlo != -1)
        host.OdswiezWierszZrodla(zrodlo);
}

// The person editor (kind 1) or the union editor (2) on a record; true when
// the person editor was opened.
bool otworzRekord(KVBaza& baza, CommandHost& host, int rodzaj, int id)
{
    if (rodzaj == TZrodloOdwolanie::TypOsoba && baza.FindOsoba(id)) {
        host.EdytujOsobe(id, true, true);
        return true;
    }
    if (rodzaj == TZrodloOdwolanie::TypZwiazek && baza.FindZwiazek(id))
        host.EdytujZwiazek(id, 1);
    return false;
}

// A new record of the list through the host's adding, then the list on it.
int dodaj(CommandHost& host, int lista, int id)
{
    if (id == -1)
        return -1;
    OdswiezNaRekordzie(host, lista, id);
    return id;
}

} // namespace

int Dodajzrodlo(KVBaza& baza, CommandHost& host)
{
    (void)baza;
    return host.Przegladarka() ? -1 : dodaj(host, ListaRodzaj::Zrodla, host.DodajZrodlo());
}

bool edytujZrodlo(KVBaza& baza, CommandHost& host)
{
    const int id = host.ZapamietaneId(ListaRodzaj::Zrodla);
    if (id == -1 || !baza.FindZrodlo(id))
        return false;
    return PoEdycji(host, ListaRodzaj::Zrodla, host.EdytujZrodloZListy(id));
}

int MiejsceDodaj(KVBaza& baza, CommandHost& host)
{
    (void)baza;
    return host.Przegladarka() ? -1 : dodaj(host, ListaRodzaj::Miejsca, host.DodajMiejsce());
}

bool BitBtnMSCEdytujClick(KVBaza& baza, CommandHost& host)
{
    const int id = host.ZapamietaneId(ListaRodzaj::Miejsca);
    if (id == -1 || !baza.FindMiejsce(id))
        return false;
    return PoEdycji(host, ListaRodzaj::Miejsca, host.EdytujMiejsceZListy(id));
}

int KopiaZrodla(KVBaza& baza, CommandHost& host)
{
    if (host.Przegladarka() || host.ZapamietaneId(ListaRodzaj::Zrodla) == -1)
        return -1;
    if (!orma::askTakNie(GetTekst(1950)))
        return -1;
    const TZrodlo* wzor = baza.FindZrodlo(host.ZapamietaneId(ListaRodzaj::Zrodla));
    if (!wzor)
        return -1;
    // The texts and flags only: the copy owns no multimedia or citations.
    auto kopia = std::make_unique<TZrodlo>(*wzor);
    kopia->ID = -1;
    kopia->Zdjecia.clear();
    kopia->Odwolania.clear();
    kopia->IdDomyslne = -1;
    kopia->Widoczne = true;
    kopia->Nazwa = JoinTextTrim(wzor->Nazwa, QStringLiteral(" - "), QStringLiteral("kopia"));
    const bool zapisano = host.EdytujNoweZrodlo(*kopia);
    const TZrodlo* z = DodajZapisaneZrodlo(baza, std::move(kopia), zapisano);
    if (!z)
        return -1;
    OdswiezNaRekordzie(host, ListaRodzaj::Zrodla, z->ID);
    return z->ID;
}

DeleteResult BitBtnUsunZrodloClick(KVBaza& baza, CommandHost& host)
{
    return DeleteSelected(baza, host, ListaRodzaj::Zrodla, GetTekst(55));
}

int ButtonDolaczOsobeDoZrodlaClick(KVBaza& baza, CommandHost& host, int tag)
{
    if (host.Przegladarka() || (tag != TZrodloOdwolanie::TypOsoba && tag != TZrodloOdwolanie::TypZwiazek))
        return -1;
    int idZrodla = -1;
    if (!host.TrybOdwolan()) {
        idZrodla = host.ZapamietaneId(ListaRodzaj::Zrodla);
        if (idZrodla == -1 || !baza.FindZrodlo(idZrodla))
            return -1;
    }
    const QList<int> wybrane = host.WybierzZListy(tag);
    if (wybrane.isEmpty())
        return -1;
    // Only the first choice gets the citation.
    const int idObiektu = wybrane.first();
    TDaneOsoby* osoba = tag == TZrodloOdwolanie::TypOsoba ? baza.FindOsoba(idObiektu) : nullptr;
    TRodzina* zwiazek = tag == TZrodloOdwolanie::TypZwiazek ? baza.FindZwiazek(idObiektu) : nullptr;
    if (!osoba && !zwiazek)
        return -1;
    auto nowe = std::make_unique<TZrodloOdwolanie>();
    nowe->IdZrodla = idZrodla;
    if (!host.EdytujNoweOdwolanie(*nowe))
        return -1;
    RefIdList& odwolania = osoba ? osoba->Odwolania : zwiazek->Odwolania;
    CitationList lista;
    lista.Otworz(odwolania, tag, idObiektu);
    const TZrodloOdwolanie* o = lista.Dodaj(baza, std::move(nowe));
    odwolania = lista.Lista;
    host.UstawTytulOkna();
    poZmianieOdwolan(host, o->ID);
    return o->ID;
}

bool EdycjaOdwolania(KVBaza& baza, CommandHost& host)
{
    const TZrodloOdwolanie* o = wybraneOdwolanie(baza, host);
    if (!o)
        return false;
    const int id = o->ID;
    if (!host.EdytujOdwolanie(id))
        return false;
    poZmianieOdwolan(host, id);
    host.UstawTytulOkna();
    return true;
}

bool ButtonOdwolanieUsunClick(KVBaza& baza, CommandHost& host)
{
    if (host.Przegladarka())
        return false;
    TZrodloOdwolanie* o = wybraneOdwolanie(baza, host);
    if (!o || !orma::askTakNie(GetTekst(54)))
        return false;
    baza.DetachOdwolanieFromZrodlo(o->ID, o->IdZrodla);
    baza.DetachOdwolanieFromObject(o);
    baza.DeleteOdwolanie(o);
    baza.MarkModified();
    poZmianieOdwolan(host, -1);
    host.UstawTytulOkna();
    return true;
}

void Odwolaniepokazdoubleclick(KVBaza& baza, CommandHost& host)
{
    if (host.Przegladarka())
        ListViewOdwolaniaZrodlaDblClick(baza, host);
    else
        EdycjaOdwolania(baza, host);
}

void ListViewOdwolaniaZrodlaDblClick(KVBaza& baza, CommandHost& host)
{
    const TZrodloOdwolanie* o = wybraneOdwolanie(baza, host);
    if (!o)
        return;
    const int id = o->ID;
    const bool osoba = otworzRekord(baza, host, o->TypObiektu, o->IdObiektu);
    host.OdswiezOdwolaniaZrodla(host.ZapamietaneId(ListaRodzaj::Zrodla), id);
    if (osoba)
        host.OtworzFormularzRodzinny();
}

void ButtonPokazSkanClick(KVBaza& baza, CommandHost& host, int numer)
{
    const TZrodloOdwolanie* o = wybraneOdwolanie(baza, host);
    if (!o || (numer != 1 && numer != 2))
        return;
    const QString plik = o->GetPlik(numer, false);
    if (plik.isEmpty())
        return;
    // What the viewer cannot show goes to the system, which the host lets
    // open only web addresses and documents, never a program.
    if (!host.PokazZdjecie(plik))
        host.OtworzPlik(plik);
}

void ButtonEdytujZrodloClick(KVBaza& baza, CommandHost& host)
{
    const TZrodloOdwolanie* o = wybraneOdwolanie(baza, host);
    if (!o || !baza.FindZrodlo(o->IdZrodla))
        return;
    if (host.EdytujZrodloOkno(o->IdZrodla))
        host.UstawTytulOkna();
}

DeleteResult BitBtnMSCUsunClick(KVBaza& baza, CommandHost& host)
{
    DeleteResult r = DeleteSelected(baza, host, ListaRodzaj::Miejsca, GetTekst(55));
    if (!r.kept.isEmpty())
        orma::showMessage(GetTekstFormat1(560, r.kept.join(QStringLiteral(", "))));
    return r;
}

bool Usuwszystkieodwoaniadowybranegomiejsca1Click(KVBaza& baza, CommandHost& host)
{
    if (host.Przegladarka())
        return false;
    const int id = host.ZapamietaneId(ListaRodzaj::Miejsca);
    TMiejsce* m = id == -1 ? nullptr : baza.FindMiejsce(id);
    if (!m || !orma::askTakNie(GetTekstFormat1(590, m->Nazwa)))
        return false;
    baza.RenameMiejsce(m->Nazwa, QString());
    baza.RebuildMiejscaIndex();
    host.OdswiezWierszMiejsca(id);
    baza.MarkModified();
    host.OdswiezOdwolaniaMiejsca(-1);
    host.UstawTytulOkna();
    return true;
}

void ListViewMSCDotyczyDblClick(KVBaza& baza, CommandHost& host)
{
    int rodzaj = 0, id = -1;
    const int wiersz = host.ZaznaczoneOdwolanieMiejsca(rodzaj, id);
    if (wiersz == -1)
        return;
    bool osoba = false;
    if (rodzaj == 3) {
        // An event opens its owner; the family history's its events list.
        if (const TZdarzenie* z = baza.FindZdarzenie(id); z && z->Dotyczy == TZdarzenie::DotyczyHistoria)
            host.ZdarzeniaHistoriiRodziny();
        else if (z)
            osoba = otworzRekord(baza, host, z->Dotyczy, z->IDDotyczy);
    } else {
        osoba = otworzRekord(baza, host, rodzaj, id);
    }
    // The editors may have renamed the place: it is found again by its name.
    const TMiejsce* wybrane = baza.FindMiejsce(host.ZapamietaneId(ListaRodzaj::Miejsca));
    const QString nazwa = wybrane ? wybrane->Nazwa : QString();
    baza.RebuildMiejscaIfStale();
    if (const TMiejsce* m = nazwa.isEmpty() ? nullptr : baza.FindMiejsceByName(nazwa)) {
        host.OdswiezListe(ListaRodzaj::Miejsca, m->ID, true);
        host.OdswiezOdwolaniaMiejsca(wiersz);
    } else if (!host.MapaMiejsc()) {
        host.OdswiezListe(ListaRodzaj::Miejsca, -1, true);
    }
    if (osoba)
        host.OtworzFormularzRodzinny();
}

} // namespace orma::commands
