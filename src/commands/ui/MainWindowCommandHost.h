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
    void PokazWidokDrzewa(TWidokChart& widok) override;
    std::unique_ptr<TWidok> NowyWidokZUstawien() override;
    bool UstawieniaWidoku(TWidok& widok) override;
    void PokazPostepOdswiezaniaWidokow(const QString& tytul, int liczba) override;
    void PokazMenuRodzajowDrzewa(int przycisk, int idOsoby) override;
    int IdOsobyPolecenia() const override;
    void UstawIdOsobyPolecenia(int idOsoby) override;
    int WybranyWidokDrzewa() const override;
    void UstawWybranyWidokDrzewa(int rodzaj) override;
    bool MenuWidokuZEdytora() const override;
    void UstawMenuWidokuZEdytora(bool on) override;
    int PolecenieEdytoraOsoby() const override;
    void UstawPolecenieEdytoraOsoby(int polecenie) override;
    void ZamknijEdytorOsobyDlaDrzewa() override;
    void PokazFormularzRodzinny(int idOsoby, int idZwiazku) override;
    bool FormularzPokazId() const override;
    bool FormularzPokazRodowe() const override;
    void DrukujFormularzRodzinny(bool ukladDziecka, int idOsoby, int idZwiazku, bool pokazId, bool rodowe,
                                 const QString& tytul) override;
    int ListaAktywnejZakladki() const override;
    void OdswiezListyZakladek() override;
    void GenerujPulpit() override;

    // ---- bulk edits, find and replace, corrections -------------------------------

    // ---- filter presets and the sort dialog ----------------------------------------

    // ---- the places map and the launchers -------------------------------------------

private:
    TFormSlownikDrzew& m_okno;
};
