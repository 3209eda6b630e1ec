#pragma once

// The commands' host in the program: the main window's lists and caption,
// the editors and windows made once for the run.

#include "commands/CommandHost.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;
class TFormSlownikDrzew;

// What the main window's commands reach outside the libraries below them,
// handed in when the host is made.
struct CommandHostServices
{
    // The file dialogs of the multimedia commands and the group-photo tab's
    // picture-open dialog (tests answer them); the desktop's own unless set.
    std::function<QStringList()> wybierzPliki;
    std::function<QString(const QString& plik, const QString& filtr)> wybierzPlikZapisu;
    std::function<QStringList()> wybierzZdjeciaGrupowe;
    // The family chronicle window (modal); unset, "Kronika rodzinna ..."
    // stays disabled.
    std::function<void(QWidget* parent)> kronikaRodzinna;
};

class MainWindowCommandHost : public CommandHost
{
public:
    explicit MainWindowCommandHost(TFormSlownikDrzew& okno, CommandHostServices uslugi = {})
        : m_okno(okno),
          m_uslugi(std::move(uslugi))
    {
    }
    TFormSlownikDrzew& Okno() const { return m_okno; }
    const CommandHostServices& Uslugi() const { return m_uslugi; }

    // ---- the main window: edition, selections, lists, caption -----------------
    bool Przegladarka() const override;
    QList<int> ZaznaczoneId(int lista) const override;
    int ZapamietaneId(int lista) const override;
    void OdswiezListe(int lista, int id, bool blokada) override;
    void OdswiezWszystkieListy() override;
    void UstawTytulOkna() override;

    // ---- persons and unions ---------------------------------------------------
    bool EdytujOsobe(int idOsoby, bool pojedyncza, bool skoki) override;
    bool EdytujNowaOsobe(TDaneOsoby& osoba) override;
    bool OtworzFormularzRodzinny() override;
    void ZwiazkiOsoby(int idOsoby) override;
    bool EdytujZwiazek(int idZwiazku, int wariant) override;
    void PrzerysujListe(int lista) override;

    // ---- sources, citations and places ------------------------------------------
    int DodajZrodlo() override;
    int DodajMiejsce() override;
    bool EdytujZrodloZListy(int idZrodla) override;
    bool EdytujMiejsceZListy(int idMiejsca) override;
    bool EdytujNoweZrodlo(TZrodlo& zrodlo) override;
    bool EdytujZrodloOkno(int idZrodla) override;
    bool EdytujNoweOdwolanie(TZrodloOdwolanie& odwolanie) override;
    bool EdytujOdwolanie(int idOdwolania) override;
    QList<int> WybierzZListy(int tryb) override;
    bool TrybOdwolan() const override;
    int ZaznaczoneOdwolanie() const override;
    void OdswiezOdwolaniaZrodla(int idZrodla, int idOdwolania) override;
    void OdswiezWierszZrodla(int idZrodla) override;
    bool PokazZdjecie(const QString& plik) override;
    bool PokazZdjecieGrupowe(int idZdjecia, const QString& plik, const QString& tytul, const QString& opis) override;
    bool OtworzPlik(const QString& plik) override;
    void OdswiezWierszMiejsca(int idMiejsca) override;
    int ZaznaczoneOdwolanieMiejsca(int& rodzaj, int& id) const override;
    void OdswiezOdwolaniaMiejsca(int wiersz) override;
    bool MapaMiejsc() const override;

    // ---- grave cards and monographs ---------------------------------------------
    int DodajKarteGrobu() override;
    bool EdytujKarteGrobu(int idKarty) override;
    int OsobaKartyGrobu() const override;
    void PokazWidokMonografii(int idWidoku) override;
    bool EdytujZdarzeniaHistorii(QList<int>& ids, int idZdarzenia) override;
    bool EdytujMiejsceMonografii(int idMiejsca) override;
    QString FolderMonografii() const override;
    void OtworzOpisMonografii(int tryb, const QString& folder, const QString& tytul, const QString& plik,
                              int rodzaj) override;

    // ---- tree views, person trees and the family form -----------------------------
    void PokazWidokDrzewa(TWidokChart& widok) override;
    std::unique_ptr<TWidok> NowyWidokZUstawien() override;
    bool UstawieniaWidoku(TWidok& widok) override;
    void PokazPostepOdswiezaniaWidokow(const QString& tytul, ReportJobs::LongJob odswiezanie) override;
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
    bool WybierzRodzine(QString& rodziny) override;

    // ---- filter presets and the sort dialog ----------------------------------------

    // ---- the places map and the launchers -------------------------------------------
    // (defined in PlacesMapAndLaunchers.cpp)
    bool EdytujKomentarze(KVCommentList& lista, const QString& tytul) override;
    void Zapisz() override;
    void PokazKronike() override;

    // ---- multimedia and group photos (defined in MultimediaWiring.cpp) ---------------
    QStringList WybierzPlikiMultimediow() override;
    int WierszListy(int lista, int id) const override;
    int IdWiersza(int lista, int wiersz) const override;
    bool ListaZgrupowana(int lista) const override;
    QList<RaportItem> KolumnyListy(int lista) const override;
    QString WybierzPlikZapisu(const QString& plik, const QString& filtr) override;
    bool EdytujMultimedium(int idZdjecia, int wiersz, bool sasiedzi) override;
    bool PokazMultimedium(int idZdjecia) override;
    bool AktualizujLacza() override;
    bool ImportWersjiStacjonarnej() override;
    void ZakonczProgram() override;
    void EdytujZdjecieGrupowe(int idZdjecia) override;
    void OdswiezPowiazania() override;

    // The multimedia windows, set by the program before the commands are
    // installed; unset, their commands do nothing.
    struct OknaMultimediow
    {
        // The item editor on an item of the list's row; refresh(list, id) is
        // the list's refresh for the editor's walking (none: no walking).
        std::function<bool(int idZdjecia, int wiersz, const std::function<void(int lista, int id)>& refresh)>
            edytujMultimedium;
        std::function<bool(int idZdjecia)> pokazMultimedium;
        std::function<bool()> aktualizujLacza;
        std::function<bool()> importWersjiStacjonarnej;
        std::function<void(int idZdjecia)> edytujZdjecieGrupowe;
        std::function<bool(int idZdjecia, const QString& plik, const QString& tytul, const QString& opis)>
            pokazZdjecieGrupowe;
    };
    static inline OknaMultimediow multimedia;

    // ---- the group-photo tab (defined in GroupPhotoButtons.cpp) ------------------------
    QStringList WybierzZdjeciaGrupowe() override;
    void EdytorZdjeciaGrupowego(ZG_Zdjecie& kopia, bool wstawianie) override;
    bool WlasciwosciZdjeciaGrupowego(orma::media::PhotoProperties& wartosci) override;
    bool NumeryZmienione() const override;
    void UstawNumeryZmienione(bool zmienione) override;

    // The group-photo windows, set by the program; unset, their commands do
    // nothing and the editor's flag stays off.
    struct OknaZdjecGrupowych
    {
        std::function<void(ZG_Zdjecie& kopia, bool wstawianie)> edytor;
        std::function<bool(orma::media::PhotoProperties& wartosci)> wlasciwosci;
        std::function<bool()> numeryZmienione;
        std::function<void(bool zmienione)> ustawNumeryZmienione;
    };
    static inline OknaZdjecGrupowych zdjeciaGrupowe;

private:
    TFormSlownikDrzew& m_okno;
    CommandHostServices m_uslugi;
};
