#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

#include "model/IdLists.h"

class KVBaza;
class TZrodlo;
class TZrodloOdwolanie;

// The citation editor without its window: the source and "Dotyczy" lists,
// the fields of one citation, the checks and the save with the files it
// brings into the multimedia folder, and the scanner's hand-over.
class CitationEditor
{
public:
    // The reliability rows (row index = stored value): an empty row, "niska"
    // ... "bardzo wysoka".
    static const QStringList& Wiarygodnosci();
    // The "Dotyczy" box's starting words.
    static const QStringList& DotyczyPoczatkowe();

    struct WierszZrodla
    {
        int id = -1;
        QString tekst;
    };
    // A source's row: its Nazwa (Tytul when empty), then Numer, ZespolKod
    // and ZespolNazwa joined by " | ", blank parts left out.
    static QString TekstZrodla(const TZrodlo& zrodlo);
    // One row per source in list order; in the viewer edition only the source
    // of the given id.
    static QList<WierszZrodla> WierszeZrodel(const KVBaza& baza, bool przegladarka, int idZrodla);
    // The current rows and the Typ values of all citations, sorted without
    // regard to letter case, each once.
    static QStringList ListaDotyczy(const KVBaza& baza, const QStringList& obecne);

    // The controls' values.
    struct Pola
    {
        int idZrodla = -1; // the chosen row's source, -1 none chosen
        QString dotyczy;
        int wiarygodnosc = 0;
        QString numerAktu;
        QString strona;
        QString data;
        std::array<QString, 2> pliki;
        QString tekst;
        QString uwagi;
        bool prywatne = false;
    };
    static Pola PolaOdwolania(const TZrodloOdwolanie& odwolanie);

    // File field rules: typing is on for a text that is neither the portable
    // "[#]" form nor an existing file; a field is red when its resolved path
    // is not empty, not a web address and not an existing file.
    static bool TypowanieWlaczone(const QString& tekst);
    static bool PlikCzerwony(const QString& tekst);

    CitationEditor();

    // EdytujOdwolanie: remembers the citation, clears the markers.
    void EdytujOdwolanie(TZrodloOdwolanie* odwolanie, bool nowe);

    enum class Wynik { Zapisano, Nic, BrakZrodla, ZlaData };
    // Zapisz: text 383 without a source, text 1 for a date that is not one
    // (the window puts the focus there); otherwise the fields into the
    // citation, new files brought in, the hashes and the private marker set.
    Wynik Zapisz(const Pola& pola);

    // The scanner's accepted file went into field 1 or 2.
    void PrzyjmijSkan(int numer);
    // A file field emptied (Usuń) or a file chosen in the browse dialog.
    void UsunPlik(int numer);
    void WybranoPlik(int numer);
    // "Skanuj": false after text 266 when the multimedia folder is missing.
    static bool MoznaSkanowac();
    // Shows a file field's target: a web address or an existing file goes
    // to `otworz` (the resolved path); anything else answers text 9 with the
    // path. False when nothing was opened.
    static bool PokazPlik(const QString& tekst, const std::function<void(const QString& sciezka)>& otworz);

    // How a chosen file reaches the multimedia folder (the program's copy
    // rule; a scan is always copied). Tests may replace it.
    std::function<QString(const QString& plik, bool skan)> DodajPlik;
    static QString DodajPlikOdwolania(const QString& plik, bool skan);

    TZrodloOdwolanie* Odwolanie = nullptr;
    bool Nowe = false;
    bool Zapisano = false;
    bool Zmieniono = false;
    std::array<bool, 2> Zeskanowany{false, false};
    std::array<bool, 2> Typowanie{true, true};
    int IdZrodlaWczytane = -1;
};

// Opening a file or an address with the system as the program allows it:
// web addresses with http, https or mailto; local documents, pictures, audio
// and video by extension. False (nothing opened) for anything else.
bool OtworzBezpiecznie(const QString& sciezka);

// The citation list of one person or union without its window.
class CitationList
{
public:
    struct Wiersz
    {
        int lp = 0;
        int id = -1;
        QStringList kolumny; // LP, Nazwa / Tytuł, Typ, Dotyczy, Strona, Prywatne, Skan #1, Skan #2
        bool skan1 = false;
        bool skan2 = false;
    };

    // FillOdwolania with the opening flag: the owner, its list, no change.
    void Otworz(const IdList& lista, int rodzaj, int idObiektu);
    // One row per citation of the list whose record and source exist.
    QList<Wiersz> Wiersze(const KVBaza& baza) const;
    // A saved new citation: the next id, the owner, appended to the database,
    // the list and its source. The citation added.
    TZrodloOdwolanie* Dodaj(KVBaza& baza, std::unique_ptr<TZrodloOdwolanie> odwolanie);
    // An edited citation that saved: moved to its new source when that changed.
    void PoEdycji(KVBaza& baza, TZrodloOdwolanie& odwolanie, int stareIdZrodla);
    // After the yes to text 54: the citation out of the list, its source, its
    // owner and the database. False when it is not in the list.
    bool Usun(KVBaza& baza, int idOdwolania);
    // Swaps the list entry at the position with the one above or below.
    bool Przesun(KVBaza& baza, int pozycja, bool wGore);

    IdList Lista;
    int Rodzaj = 1;
    int IdObiektu = -1;
    bool Zmieniono = false;
};
