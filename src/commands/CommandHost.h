#pragma once

// What the main window's commands need of the program around them: the
// main window's lists and caption, the editors and the other windows. The
// program implements it over its windows; tests fake it. A member left as
// it stands here does nothing: the window it stands for is not there.

#include <QList>
#include <QString>

#include <memory>

#include "foundation/RaportItem.h"
#include "reports/ReportJobs.h"
#include "model/TWidok.h"

class TDaneOsoby;
class TWidokChart;
class TZrodlo;
class TZrodloOdwolanie;
class ZG_Zdjecie;
namespace orma::media {
struct PhotoProperties;
}

class CommandHost
{
public:
    virtual ~CommandHost() = default;

    // ---- the main window: edition, selections, lists, caption -----------------
    // The viewer edition: nothing is added, copied or deleted.
    virtual bool Przegladarka() const { return false; }
    // The ids of the list's selected rows, in the list's order.
    virtual QList<int> ZaznaczoneId(int lista) const
    {
        (void)lista;
        return {};
    }
    // The remembered id of the list's selected record (-1 none).
    virtual int ZapamietaneId(int lista) const
    {
        (void)lista;
        return -1;
    }
    // Fills the list again and selects the record (-1: the first row);
    // blokada repaints the list once at the end.
    virtual void OdswiezListe(int lista, int id, bool blokada)
    {
        (void)lista;
        (void)id;
        (void)blokada;
    }
    virtual void OdswiezWszystkieListy() {}
    virtual void UstawTytulOkna() {}

    // ---- persons and unions ---------------------------------------------------
    // The person editor on a person of the database (mode 10): single shows
    // that person alone, skoki enables its family-form and tree buttons.
    // True when it closed with OK.
    virtual bool EdytujOsobe(int idOsoby, bool pojedyncza, bool skoki)
    {
        (void)idOsoby;
        (void)pojedyncza;
        (void)skoki;
        return false;
    }
    // The person editor on a new person not yet in the database (mode 0,
    // single, no jumps); true when it saved.
    virtual bool EdytujNowaOsobe(TDaneOsoby& osoba)
    {
        (void)osoba;
        return false;
    }
    // Carries out the person editor's closing requests (family form, tree).
    virtual bool OtworzFormularzRodzinny() { return false; }
    // The person's unions window, modal.
    virtual void ZwiazkiOsoby(int idOsoby) { (void)idOsoby; }
    // The union editor, modal; wariant 0 from the unions list, 1 reached
    // from another record. True for OK.
    virtual bool EdytujZwiazek(int idZwiazku, int wariant)
    {
        (void)idZwiazku;
        (void)wariant;
        return false;
    }
    // Repaints the list so its rows are read again from the records (no
    // re-sorting, no reselecting).
    virtual void PrzerysujListe(int lista) { (void)lista; }
    // The group-photo editor wrote marker numbers into the persons.
    virtual bool NumeryZmienione() const { return false; }
    virtual void UstawNumeryZmienione(bool zmienione) { (void)zmienione; }
    // Rebuilds the desktop page.
    virtual void GenerujPulpit() {}

    // ---- sources, citations and places ------------------------------------------
    // A new source or place through its editor, added when saved: its id, or
    // -1 when nothing was added.
    virtual int DodajZrodlo() { return -1; }
    virtual int DodajMiejsce() { return -1; }
    // A source or place of its tab's list in its editor, which may move on
    // through the list (the list follows it); true when it saved.
    virtual bool EdytujZrodloZListy(int idZrodla)
    {
        (void)idZrodla;
        return false;
    }
    virtual bool EdytujMiejsceZListy(int idMiejsca)
    {
        (void)idMiejsca;
        return false;
    }
    // The source editor on a source not in the database, as a new one; true
    // when it saved.
    virtual bool EdytujNoweZrodlo(TZrodlo& zrodlo)
    {
        (void)zrodlo;
        return false;
    }
    // The source editor on a source of the database outside any list; true
    // when it saved.
    virtual bool EdytujZrodloOkno(int idZrodla)
    {
        (void)idZrodla;
        return false;
    }
    // The citation editor on a new citation; true when it saved.
    virtual bool EdytujNoweOdwolanie(TZrodloOdwolanie& odwolanie)
    {
        (void)odwolanie;
        return false;
    }
    // The citation editor on a citation of the database (a changed source
    // moves it between the sources' lists); true when it saved.
    virtual bool EdytujOdwolanie(int idOdwolania)
    {
        (void)idOdwolania;
        return false;
    }
    // The person (tryb 1) or union (2) picker, several choices allowed; the
    // chosen ids (empty: nothing chosen).
    virtual QList<int> WybierzZListy(int tryb)
    {
        (void)tryb;
        return {};
    }
    // The sources tab shows all citations instead of the sources.
    virtual bool TrybOdwolan() const { return false; }
    // The selected citation of the citations list (-1 none).
    virtual int ZaznaczoneOdwolanie() const { return -1; }
    virtual void OdswiezOdwolaniaZrodla(int idZrodla, int idOdwolania)
    {
        (void)idZrodla;
        (void)idOdwolania;
    }
    virtual void OdswiezWierszZrodla(int idZrodla) { (void)idZrodla; }
    // The picture viewer on a file or address; false when it cannot show it.
    virtual bool PokazZdjecie(const QString& plik)
    {
        (void)plik;
        return false;
    }
    // The picture viewer on a group photo: the one picture, without the
    // markers, its name as title and its description; false when it cannot
    // show the file.
    virtual bool PokazZdjecieGrupowe(int idZdjecia, const QString& plik, const QString& tytul, const QString& opis)
    {
        (void)idZdjecia;
        (void)plik;
        (void)tytul;
        (void)opis;
        return false;
    }
    // Hands a file or web address to the system, only kinds that run
    // nothing; false when nothing was opened.
    virtual bool OtworzPlik(const QString& plik)
    {
        (void)plik;
        return false;
    }
    virtual void OdswiezWierszMiejsca(int idMiejsca) { (void)idMiejsca; }
    // The selected row of the place's references list (-1 none), its record
    // kind (1 person, 2 union, 3 event) and record id.
    virtual int ZaznaczoneOdwolanieMiejsca(int& rodzaj, int& id) const
    {
        rodzaj = 0;
        id = -1;
        return -1;
    }
    // Fills the references list of the selected place again (the places
    // list's selection handler) and selects the row (-1 none; past the end:
    // the last row).
    virtual void OdswiezOdwolaniaMiejsca(int wiersz) { (void)wiersz; }
    // The places tab shows its map instead of the list.
    virtual bool MapaMiejsc() const { return false; }
    // The events list of the family history.
    virtual void ZdarzeniaHistoriiRodziny() {}

    // ---- grave cards and monographs ---------------------------------------------
    // The grave-card editor on a new card: the card is in the database while
    // the editor is open and leaves it again unless saved. Its id, or -1.
    virtual int DodajKarteGrobu() { return -1; }
    // The grave-card editor on a card of the list (its row, stepping through
    // the list); true when it saved.
    virtual bool EdytujKarteGrobu(int idKarty)
    {
        (void)idKarty;
        return false;
    }
    // The person of the selected row of the grave card's persons list (-1 none).
    virtual int OsobaKartyGrobu() const { return -1; }
    // The stored tree view in the tree window.
    virtual void PokazWidokMonografii(int idWidoku) { (void)idWidoku; }
    // The family history's events window over the ids, modal, with the event
    // selected (-1 none); true when the user changed the list (then in ids).
    virtual bool EdytujZdarzeniaHistorii(QList<int>& ids, int idZdarzenia)
    {
        (void)ids;
        (void)idZdarzenia;
        return false;
    }
    // The place editor on a place; true when saved.
    virtual bool EdytujMiejsceMonografii(int idMiejsca)
    {
        (void)idMiejsca;
        return false;
    }
    // The open data file's monographs folder (ends with "/"; empty without a file).
    virtual QString FolderMonografii() const { return {}; }
    // A monograph in the rich-text editor (tryb 5) or read-only (tryb 100).
    virtual void OtworzOpisMonografii(int tryb, const QString& folder, const QString& tytul, const QString& plik,
                                      int rodzaj)
    {
        (void)tryb;
        (void)folder;
        (void)tytul;
        (void)plik;
        (void)rodzaj;
    }

    // ---- tree views, person trees and the family form -----------------------------
    // The tree window on a built working copy, modal; the copy stays the caller's.
    virtual void PokazWidokDrzewa(TWidokChart& widok) { (void)widok; }
    // The tree settings dialog ("Zastosuj" hidden) for a new view: the view
    // it made (next id, scale 100), none when cancelled.
    virtual std::unique_ptr<TWidok> NowyWidokZUstawien() { return nullptr; }
    // The same dialog on the stored view itself; false when cancelled.
    virtual bool UstawieniaWidoku(TWidok& widok)
    {
        (void)widok;
        return false;
    }
    // The progress window on the refresh of the chosen views' counts, titled;
    // it runs the refresh it is handed and closes when the refresh ends.
    virtual void PokazPostepOdswiezaniaWidokow(const QString& tytul, ReportJobs::LongJob odswiezanie)
    {
        (void)tytul;
        (void)odswiezanie;
    }
    // The menu of tree kinds for the person under the tab's tree button
    // (przycisk: 0 the persons tab's, 1 the husband's, 2 the wife's).
    virtual void PokazMenuRodzajowDrzewa(int przycisk, int idOsoby)
    {
        (void)przycisk;
        (void)idOsoby;
    }
    // The main window's state of the person editor's follow-up: the person
    // named (IdOsobyPolecenia), the tree kind chosen for the editor
    // (WybranyWidokDrzewa, 0 none) and whether the kinds menu serves the
    // editor (MenuWidokuZEdytora).
    virtual int IdOsobyPolecenia() const { return -1; }
    virtual void UstawIdOsobyPolecenia(int idOsoby) { (void)idOsoby; }
    virtual int WybranyWidokDrzewa() const { return 0; }
    virtual void UstawWybranyWidokDrzewa(int rodzaj) { (void)rodzaj; }
    virtual bool MenuWidokuZEdytora() const { return false; }
    virtual void UstawMenuWidokuZEdytora(bool on) { (void)on; }
    // The person editor's closing request (-1 none, 0 family form, 1 tree).
    virtual int PolecenieEdytoraOsoby() const { return -1; }
    virtual void UstawPolecenieEdytoraOsoby(int polecenie) { (void)polecenie; }
    // The person editor closes with Cancel for the tree chosen in the menu.
    virtual void ZamknijEdytorOsobyDlaDrzewa() {}
    // The family form filled around the person (-1: empty) and union (-1:
    // the person's first), its navigation on, shown modally.
    virtual void PokazFormularzRodzinny(int idOsoby, int idZwiazku)
    {
        (void)idOsoby;
        (void)idZwiazku;
    }
    // The family form's check boxes as the user left them.
    virtual bool FormularzPokazId() const { return false; }
    virtual bool FormularzPokazRodowe() const { return true; }
    // The report hub's family-form printout page, shown modally.
    virtual void DrukujFormularzRodzinny(bool ukladDziecka, int idOsoby, int idZwiazku, bool pokazId, bool rodowe,
                                         const QString& tytul)
    {
        (void)ukladDziecka;
        (void)idOsoby;
        (void)idZwiazku;
        (void)pokazId;
        (void)rodowe;
        (void)tytul;
    }
    // The list of the active tab (ListaRodzaj; 0 the desktop, -1 another tab).
    virtual int ListaAktywnejZakladki() const { return -1; }
    // "Odśwież listę (F5)" of the tabs.
    virtual void OdswiezListyZakladek() {}

    // ---- bulk edits, find and replace, corrections -------------------------------
    // The family picker over the database's family names, nothing ticked:
    // true on OK with the ticked names (";" between them, maybe none).
    virtual bool WybierzRodzine(QString& rodziny)
    {
        (void)rodziny;
        return false;
    }

    // ---- filter presets and the sort dialog ----------------------------------------

    // ---- the places map and the launchers -------------------------------------------
    // The comments window over the list, modal; true when the user changed
    // it (the list then holds the window's list).
    virtual bool EdytujKomentarze(class KVCommentList& lista, const QString& tytul)
    {
        (void)lista;
        (void)tytul;
        return false;
    }
    // The main window's "Zapisz".
    virtual void Zapisz() {}
    // The family chronicle window, modal.
    virtual void PokazKronike() {}

    // ---- multimedia and group photos -----------------------------------------------------
    // The multimedia tab's open dialog: several existing files of any type;
    // none when cancelled.
    virtual QStringList WybierzPlikiMultimediow() { return {}; }
    // The row of the record among the list's shown rows (-1 none), the
    // record of a row (-1 none), and whether the multimedia list shows groups.
    virtual int WierszListy(int lista, int id) const
    {
        (void)lista;
        (void)id;
        return -1;
    }
    virtual int IdWiersza(int lista, int wiersz) const
    {
        (void)lista;
        (void)wiersz;
        return -1;
    }
    virtual bool ListaZgrupowana(int lista) const
    {
        (void)lista;
        return false;
    }
    // The list's columns as shown, in their order: caption, field id, width.
    virtual QList<RaportItem> KolumnyListy(int lista) const
    {
        (void)lista;
        return {};
    }
    // The list exports' save dialog, starting at the file; empty when cancelled.
    virtual QString WybierzPlikZapisu(const QString& plik, const QString& filtr)
    {
        (void)plik;
        (void)filtr;
        return {};
    }
    // The item editor on an item of the multimedia list (its row), walking
    // through the list's rows when asked; true when it saved.
    virtual bool EdytujMultimedium(int idZdjecia, int wiersz, bool sasiedzi)
    {
        (void)idZdjecia;
        (void)wiersz;
        (void)sasiedzi;
        return false;
    }
    // The picture viewer on an item with its owner's pictures as the strip;
    // false when it cannot show the file.
    virtual bool PokazMultimedium(int idZdjecia)
    {
        (void)idZdjecia;
        return false;
    }
    // The relink window, modal; true when it changed records.
    virtual bool AktualizujLacza() { return false; }
    // The portable edition's import window, modal; true when it changed the data.
    virtual bool ImportWersjiStacjonarnej() { return false; }
    // Ends the program (after the portable import).
    virtual void ZakonczProgram() {}
    // The group-photo editor on a photo of the list.
    virtual void EdytujZdjecieGrupowe(int idZdjecia) { (void)idZdjecia; }
    // The picture-open dialog of the group-photo tab, several files allowed
    // (empty: cancelled).
    virtual QStringList WybierzZdjeciaGrupowe() { return {}; }
    // The group-photo editor on a copy of a photo, modal; the copy holds the
    // editor's photo afterwards, whatever it returned.
    virtual void EdytorZdjeciaGrupowego(ZG_Zdjecie& kopia, bool wstawianie)
    {
        (void)kopia;
        (void)wstawianie;
    }
    // The group-photo properties dialog bringing a new picture into the
    // multimedia folder itself; true for OK with the values taken back.
    virtual bool WlasciwosciZdjeciaGrupowego(orma::media::PhotoProperties& wartosci)
    {
        (void)wartosci;
        return false;
    }
    // The multimedia tab's owner row of the selected item, read again.
    virtual void OdswiezPowiazania() {}
};
