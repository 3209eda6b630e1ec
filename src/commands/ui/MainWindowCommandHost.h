#pragma once

// The commands' host in the program: the main window's lists and caption,
// the editors and windows made once for the run.

#include "commands/CommandHost.h"

class TFormSlownikDrzew;

class MainWindowCommandHost : public CommandHost
{
public:
    explicit MainWindowCommandHost(TFormSlownikDrzew& okno)
        : m_okno(okno)
    {
    }
    TFormSlownikDrzew& Okno() const { return m_okno; }

    // ---- the main window: edition, selections, lists, caption -----------------
    bool Przegladarka() const override;
    QList<int> ZaznaczoneId(int lista) const override;
    int ZapamietaneId(int lista) const override;
    void OdswiezListe(int lista, int id, bool blokada) override;
    void OdswiezWszystkieListy() override;
    void UstawTytulOkna() override;

    // ---- persons and unions ---------------------------------------------------

    // ---- sources, citations and places ------------------------------------------

    // ---- grave cards and monographs ---------------------------------------------

    // ---- tree views, person trees and the family form -----------------------------

    // ---- bulk edits, find and replace, corrections -------------------------------

    // ---- filter presets and the sort dialog ----------------------------------------

    // ---- the places map and the launchers -------------------------------------------
    // (defined in PlacesMapAndLaunchers.cpp)
    int AktywnaLista() const override;
    void OtworzPlik(const QString& plik) override;
    bool EdytujKomentarze(KVCommentList& lista, const QString& tytul) override;
    bool EdytujZdarzeniaHistorii(QList<int>& ids) override;
    void Zapisz() override;
    void PokazKronike() override;

private:
    TFormSlownikDrzew& m_okno;
};
