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

    // ---- tree views, person trees and the family form -----------------------------

    // ---- bulk edits, find and replace, corrections -------------------------------

    // ---- filter presets and the sort dialog ----------------------------------------

    // ---- the places map and the launchers -------------------------------------------
    // The list number of the active tab (-1 for the tabs without a list).
    virtual int AktywnaLista() const { return -1; }
    // Hands a file to the desktop's opener.
    virtual void OtworzPlik(const QString& plik) { (void)plik; }
    // The comments window over the list, modal; true when the user changed
    // it (the list then holds the window's list).
    virtual bool EdytujKomentarze(class KVCommentList& lista, const QString& tytul)
    {
        (void)lista;
        (void)tytul;
        return false;
    }
    // The family-history events window over the ids, modal; true when the
    // user changed them (the ids then hold the window's list).
    virtual bool EdytujZdarzeniaHistorii(QList<int>& ids)
    {
        (void)ids;
        return false;
    }
    // The main window's "Zapisz".
    virtual void Zapisz() {}
    // The family chronicle window, modal.
    virtual void PokazKronike() {}
};
