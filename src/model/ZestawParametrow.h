#pragma once

#include <QList>
#include <QString>

#include <array>
#include <vector>

#include "model/TUstawieniaElementu.h"

// One line of person data under a box title: a prefix, the text of person
// field attribute1, the separator, a second prefix and the text of person
// field attribute2. A line is defined while either attribute is not -1.
struct DescriptionLine
{
    QString prefix;      // "Początek": before the line
    QString prefix2;     // before the second attribute
    int attribute1 = -1; // person field id, -1 none
    QString separator;   // "Odstęp": between the two attributes
    int attribute2 = -1; // person field id, -1 none

    bool IsDefined() const { return attribute1 != -1 || attribute2 != -1; }
    bool operator==(const DescriptionLine&) const = default;
};

// A named style preset of tree charts: box styles per box kind, line colours
// and widths, page background, which person data the boxes show and the
// colour schemes by generation. The program-wide list of sets
// (ListaZestawowParametrow) holds the sets a user can choose; every view keeps
// its own working copy in its settings. A plain value, copied whole.
//
// Members carry the names under which the sets file stores them; a key with
// a leading "_" is held here without it.
class ZestawParametrow
{
public:
    static constexpr int LiczbaStylow = 11; // box kinds 0 to 10
    static constexpr int LiczbaKolorowPokolen = 10;

    // Id -1, the name "Domyślny" from the text table, the eleven box styles
    // and every default below.
    ZestawParametrow();

    // The style of a box kind; callers pass only kinds 0 to 10.
    const TUstawieniaElementu& GetUstawieniaElementu(int kind) const
    {
        return Ustawienia.at(static_cast<size_t>(kind));
    }

    // Empties the four description lines: every text empty and both
    // attributes -2, so that only what a caller (or the sets file) gives
    // afterwards is shown.
    void ResetLinieOpisu();

    int ID = -1;
    QString Nazwa;
    std::vector<TUstawieniaElementu> Ustawienia; // indexed by box kind
    int KolorDzieci = 0x000080;                  // child lines from the first union
    int KolorDzieci2 = 0x000080;                 // from the second union
    int KolorDzieci3 = 0x000080;                 // from the third and further unions
    int KolorDzieciNN = 0x000080;                // from unions with an unknown partner
    int KolorZwiazki = 0x000000;
    int KolorPrzodki = 0x008000;
    int DzieciKolorWatpliwe = 0x0000FF;
    int ZwiazkiKolor1 = 0x008000;
    int ZwiazkiKolor2 = 0x800000;
    int ZwiazkiKolor3 = 0x00FF00;
    int GruboscDzieci = 2;
    int Z_GruboscDzieciOdstep = 4;
    int GruboscZwiazki = 2;
    int GruboscPrzodki = 2;
    int PrzodkiStylLinii = 0; // 0 broken line, 1 straight line, 2 curve
    int TypWZ = 3;            // deceased mark
    int KolorZ = 0x000000;
    int TypWyrWsp = 1;
    int TypWyrDzieci = 1;
    int Linie = 0;
    bool TylkoRok = false;
    int ShowNumeracja = 1;
    bool HideChildName = false;
    bool ShowTime = true;
    QString NazwaTekstury = QStringLiteral("Image15");
    int KolorTla = 0xFFFFFF;
    int ObwodkaKolor = 0xFFFFFF;
    int RamkaKolor = 0x808080;
    int ObwodkaGr = 5;
    bool Tekstura = true;
    bool OpisZwiazkuNaWidoku = true;
    bool SymbolZ = true;
    bool WyswietlajDrugieImie = false;
    bool ZmiejszajCzcionki = true;
    int ZdjecieAvatar = 1;
    int ZdjecieRamka = 2;
    bool ZdjecieObwodka = true;
    bool ZdjeciePokazZdjecieZwiazku = false;
    int dataUrZyjacy = 1;
    int dataUrZmarly = 1;
    int dataUrZgon = 1;
    bool usunDaneZas = true;
    int Z_ShowMscFromMiejsce = 0;
    bool usunDaneZasTylkoWydruk = false;
    bool pokazTylkoTytul = true;
    bool pokazTylkoZdjecie = true;
    int datyOpisuZwiazku = 1;
    int Z_ZwiazkiMiejsce = 1;
    int Z_PokazIDZwiazku = 0;
    int FormatOpisu = 9;
    int POKKOL = 0; // 0 none, 1 by generation, 2 by side
    int POKPOT_CO = 0;
    int POKPRZOD_CO = 0;
    int POKKOL_PRO = 0xFF0000;
    int KolorSchPotomek = 0xD7E3FF;
    int KolorSchPrzodek = 0xD8D8EB;
    int KolorSchWspolmalzonek = 0xFFECD9;
    std::array<int, LiczbaKolorowPokolen> POKKOL_POT{};
    std::array<int, LiczbaKolorowPokolen> POKKOL_PRZ{};
    int Tytul = 8; // box title format
    bool PokazTytul = false;
    bool PokazPrzyrostek = false;
    std::array<DescriptionLine, 4> LinieOpisu; // c1LOP ... c4LOA2
    int frameKind = 0;                         // below 0: the view widens its margins (not stored)

    bool operator==(const ZestawParametrow&) const = default;
};

// The first set in list order with that id, or null.
ZestawParametrow* FindZestawParametrow(const QList<ZestawParametrow*>& lista, int id);
// The name of the set with that id; else of the default set (id -1); else "?".
QString GetNazwaZestawu(const QList<ZestawParametrow*>& lista, int id);
// The number of box-title formats and the text of one as the format lists
// show it ("[Imię] [Nazwisko]"); empty for an index outside 0 to 12.
constexpr int LiczbaFormatowTytulu = 13;
QString PodajFormatTytulu(int indeks);
// Orders the sets by name, letter case ignored, in the interface language's
// collation; sets of equal names keep no particular order.
void SortujZestawyParametrow(QList<ZestawParametrow*>& lista);
