#pragma once

// What the main window's commands need of the program around them: the
// main window's lists and caption, the editors and the other windows. The
// program implements it over its windows; tests fake it. A member left as
// it stands here does nothing: the window it stands for is not there.

#include <QList>
#include <QString>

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
    // The person editor on a person, modal, then what the editor asked for
    // on closing (the family form or a tree).
    virtual void PokazDaneOsoby(int idOsoby) { (void)idOsoby; }
    // The union editor on a union, modal.
    virtual void PokazDaneZwiazku(int idZwiazku) { (void)idZwiazku; }
    // The stored tree view in the tree window.
    virtual void PokazWidokMonografii(int idWidoku) { (void)idWidoku; }
    // The family history's events window with the event selected; true when
    // it changed the list (then in ids).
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
};
