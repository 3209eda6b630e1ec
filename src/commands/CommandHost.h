#pragma once

// What the main window's commands need of the program around them: the
// main window's lists and caption, the editors and the other windows. The
// program implements it over its windows; tests fake it. A member left as
// it stands here does nothing: the window it stands for is not there.

#include <QList>
#include <QString>

#include <memory>

#include "model/TWidok.h"

class TWidokChart;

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

    // ---- sources, citations and places ------------------------------------------

    // ---- grave cards and monographs ---------------------------------------------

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
    // it runs the refresh and closes when the refresh ends.
    virtual void PokazPostepOdswiezaniaWidokow(const QString& tytul, int liczba)
    {
        (void)tytul;
        (void)liczba;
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
    // Rebuilds the desktop page.
    virtual void GenerujPulpit() {}

    // ---- bulk edits, find and replace, corrections -------------------------------

    // ---- filter presets and the sort dialog ----------------------------------------

    // ---- the places map and the launchers -------------------------------------------
};
