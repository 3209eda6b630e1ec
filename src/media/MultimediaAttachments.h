#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include "media/MediaOwners.h"
#include "model/IdLists.h"

class KVBaza;
class TZdjecie;
class ZG_Zdjecie;

namespace orma::media {

// What the attachments window (TFormZdjecia) shows of one owner's
// multimedia and what it does with them, without the window: the six tabs
// and their id lists, the rows of the active tab, the state of every
// button, adding, deleting, moving, ordering by date, and what "Powiększ /
// Pokaż" opens. The window maps its controls onto this; tests drive it
// directly.
//
// Items made here are in the database at once; items deleted here only
// leave the owner's list. Both become final when the owner takes the list
// back (Zmiany(), MultimediaZmiany).
class MultimediaAttachments
{
public:
    enum Zakladka {
        ZakladkaZdjecia = 0,
        ZakladkaZdjeciaGrupowe = 1,
        ZakladkaAudioWideo = 2,
        ZakladkaStronyWWW = 3,
        ZakladkaDokumenty = 4,
        ZakladkaKartaGrobu = 5,
        LiczbaZakladek = 6
    };
    enum Kolumna { KolLp, KolNazwa, KolKategoria, KolData, KolPrywatne, KolDomyslny, KolPlik, LiczbaKolumn };

    struct Wiersz
    {
        int id = -1;
        QString tekst[LiczbaKolumn];
        bool prywatne = false;
        bool pogrubiony = false; // the owner's default picture
        bool brakPliku = false;  // drawn in red: a local file that is not there
        QString sciezka;         // the file resolved for use
        int kluczDaty = -2;      // group photos: the date's sort key
    };

    // The controls' states after a fill or a change of the selected row.
    struct Stan
    {
        bool edycjaWidoczna = true; // the editing buttons (hidden in the viewer edition)
        bool dodaj = false;
        bool skanuj = false;
        bool zeSchowka = false;
        bool zeSchowkaWidoczny = false;
        bool usun = false;
        bool edytuj = false;
        bool pokaz = false;
        bool wGore = false;
        bool wDol = false;
        bool sortujWgDaty = false;
        bool podglad = false;         // the preview panel
        bool kolumnaDomyslny = false; // column "Domyślny" shown
        bool zakladkaWidoczna[LiczbaZakladek] = {true, false, true, true, true, false};
        QString podpisZakladki[LiczbaZakladek];
        int strzalkaSortowania = -1; // the column that shows the arrow (tab 1), -1 none
    };

    // A person-marker slot of the picture viewer.
    struct Znacznik
    {
        QRect prostokat;
        QString etykieta;
    };

    // What "Powiększ / Pokaż" opens.
    struct DoPokazania
    {
        QString sciezka;
        QString tytul;
        QString opis;
        int id = -1;
        bool grupowe = false;    // a group photo
        bool pojedyncze = false; // no strip of other pictures
        int wlasciciel = -1;     // the strip's owner (-1 none)
        int rodzaj = 0;
        IdList pasek;              // the strip's ids
        QList<Znacznik> znaczniki; // filled slots, the first person's first
    };

    explicit MultimediaAttachments(KVBaza* baza = nullptr);

    KVBaza& Baza() const;

    // ---- the window's state: its owner, captions and item lists ----------
    int IdObiektu = -1;
    int RodzajObiektu = 0;
    QString PrefiksObiektu;
    QString Tytul1, Tytul2;
    IdList IdMultimediow;
    int IdOsoby1 = -1, IdOsoby2 = -1;
    int IdDomyslne = -1;
    bool PozwolDomyslne = true;
    bool PokazZdjeciaGrupowe = false;
    bool Zmodyfikowano = false;
    QString PlikWycinka;
    IdList ListaZdjec, ListaZdjecGrupowych, ListaAudioWideo, ListaStronWWW, ListaDokumentow, ListaKartyGrobu;
    // Items of a type none of the tabs shows, kept with their owner.
    IdList ListaInne;

    // The direction of the next date order, for every opening of the run.
    static bool DatyRosnaco;

    // ---- the calling protocol -----------------------------------------------
    void SetTytuly(const QString& pierwszy, const QString& drugi);
    // Also starts a new set of changes.
    void SetObiekt(int idObiektu, int rodzaj);
    void FillLista(int zakladka, int idDomyslne, int wybierz, bool przebuduj, bool pozwolDomyslne,
                   bool pokazZdjeciaGrupowe);
    // The owner's new list: photos, sound and video, web pages, documents
    // (and items of other types), each in its list order.
    IdList GetMultimediaIds() const;
    const MultimediaZmiany& Zmiany() const { return m_zmiany; }
    MultimediaZmiany WezZmiany();

    // ---- the rows and the selection -----------------------------------------
    int AktywnaZakladka() const { return m_zakladka; }
    IdList& AktywnaLista();
    const IdList& AktywnaLista() const;
    const QList<Wiersz>& Wiersze() const { return m_wiersze; }
    int WybranyWiersz() const { return m_wybrany; }
    int WybraneId() const;
    void Wybierz(int wiersz);
    const Stan& StanKontrolek() const { return m_stan; }
    // A tab chosen by the user: filled without rebuilding, its first row selected.
    void ZmienZakladke(int zakladka);
    // The folder of the preview picture: its cached thumbnail, or the group
    // photo's own file; empty without a selection.
    QString PlikPodgladu() const;
    // The markers of the owner's persons on the selected group photo.
    QList<Znacznik> ZnacznikiWybranego() const;

    // ---- changes --------------------------------------------------------------
    // "Usuń" after the question; true when the item left the list.
    bool Usun();
    bool Przesun(bool wGore);
    void SortujWgDaty();
    // A click on the column (0 to 6) or, with -1, the last key again.
    void SortujKolumne(int kolumna);

    // The common step of adding: the new item's id, or -1 when its file
    // could not be brought in (the reason was shown).
    int DodajPlik(bool doFolderu, bool plasko, const QString& zrodlo, const QString& nazwa,
                  const QString& nazwaDocelowa, int typ, int rodzajPliku);
    // "Dodaj" with what the tab's dialog chose (tab 3 needs nothing): the id
    // the item editor opens on, -1 none.
    int Dodaj(const QStringList& pliki);
    // "Dodaj ze schowka": the id the item editor opens on, -1 none.
    int DodajZeSchowka();
    // After the scanner's "Wstaw": the scanned file and its document name;
    // 0 when added, -1 otherwise.
    int PoSkanowaniu(const QString& plikSkanu, const QString& nazwaDokumentu);
    // A file dropped from the desktop; true when it was added.
    bool DodajUpuszczonyPlik(const QString& sciezka);
    // The multimedia folder exists; otherwise text 266 is shown when asked.
    static bool FolderMultimediow(bool pokazKomunikat);

    // ---- showing and editing -------------------------------------------------------
    // What "Powiększ / Pokaż" opens for the selected row; false when
    // nothing is shown (no row, an empty path, a missing file: text 9 shown).
    bool Pokaz(DoPokazania& wynik) const;
    // After the item editor returned OK: the default follows its tick.
    void PoEdycji(int id, bool ustawDomyslne);
    // The group photo of the selected row with the owner's marker on it
    // (-1 none).
    int ZnacznikWlasciciela(const ZG_Zdjecie& zdjecie) const;

private:
    void Przelicz(int wybierz);
    void UstawStan();
    Wiersz WierszMultimedium(const TZdjecie& z) const;
    Wiersz WierszGrupowego(const ZG_Zdjecie& z) const;
    IdList* ListaTypu(int typ);
    void UstawWlasciciela(TZdjecie& z) const;

    KVBaza* m_baza = nullptr;
    int m_zakladka = ZakladkaZdjecia;
    QList<Wiersz> m_wiersze;
    int m_wybrany = -1;
    Stan m_stan;
    int m_kluczSortowania = 1;
    bool m_rosnaco = true;
    int m_strzalka = -1;
    MultimediaZmiany m_zmiany;
};

} // namespace orma::media
