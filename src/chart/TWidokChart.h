#pragma once

#include <QImage>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "chart/ChartScene.h"
#include "chart/KVDrzewo.h"
#include "chart/TElement.h"
#include "chart/WidokStatystyka.h"
#include "model/KV_OpisOsoby.h"
#include "model/TWidok.h"

class KVBaza;
class TDaneOsoby;

// One member of a connector group of the two-sided chart: its coordinate
// across the bus and its side (true: the parents' couple; false: the root,
// a partner of the root or a sibling).
struct TWidokPoint
{
    int coordinate = 0;
    bool side = false;
};

// The members joined by one bus line: those whose parents are the union `key`.
struct TWidokLineToParents
{
    int key = -1;
    int smallest = 0;
    int largest = 0;
    std::vector<TWidokPoint> points;
};
using TWidokLinesToParents = std::vector<TWidokLineToParents>;
class TRodzina;
class TZdjecie;

// The chart engine's working object of one tree view: the view itself (its
// stored values and settings, a copy of a saved view or a new one) together
// with everything the engine builds from it: the element tree (the root
// element and, in the two-sided view, the sibling trees), the depths the build
// reached, the statistics, the lifeline range, the box texts, the chart size
// and the off-screen bitmap.
//
// The stored view stays a plain value of the model (TWidok, saved in the
// database's list of views); the engine works on its own copy here, so a
// chart can be built, laid out, drawn and thrown away without touching the
// saved view, and a changed view is saved back by the caller. The operations
// the engine names as the view's own (TWidok::BuildOpisy, ::ApplyUkryte, ...)
// are members of this class under the same names.
//
// The element tree refers to records of one database (Baza, the database in
// use when the object is made); it must not outlive their deletion without a
// rebuild.
class TWidokChart
{
public:
    // Generations the layout's frontier holds on either side of the root; a
    // build never goes deeper, so cycles and very deep data stay bounded.
    static constexpr int MaksPokolen = 98;

    // A new view with the defaults of TWidok, on the database in use.
    TWidokChart();
    // A working copy of the view, on the database given (the database in use
    // when none is given).
    explicit TWidokChart(const TWidok& widok, KVBaza* baza = nullptr);
    // Forgets the current view settings when they are this view's, so that
    // nothing reads them after the view is gone.
    ~TWidokChart();
    TWidokChart(const TWidokChart&) = default;
    TWidokChart& operator=(const TWidokChart&) = default;
    TWidokChart(TWidokChart&&) = default;
    TWidokChart& operator=(TWidokChart&&) = default;

    // ---- parameter set and styles --------------------------------------------------
    // Applies the view's parameter set (TWidok::ApplyZestawParametrow), drops
    // the cached texture and restyles every box part. Nothing changes when
    // neither the set nor the default set exists.
    void ApplyZestawParametrow(int idZestawu);
    // The same with the set already found (TWidok::ApplyZestaw).
    void ApplyZestaw(int idZestawu, const ZestawParametrow* zestaw);
    // Gives every box part from the element (none: the whole view, the sibling
    // trees too) the style of its box kind from the view's set.
    void UstawStylElementow(TElement* element = nullptr);
    void UstawStylCzesci(const TElement& element, ObiektGraficzny& czesc);

    // ---- hidden branches and selection --------------------------------------------
    // Appends "," and the id of every hidden element and hidden union entry.
    void CollectUkryte(TElement* element, QString& tekst);
    // Visible flags from Ukryte: an element is visible when its parent is and
    // its id is not listed; its entries likewise.
    void ApplyUkryte(TElement* element, bool rodzicWidoczny);
    void SelectElement(TElement* element, TElement* doZaznaczenia, bool czysc);
    // The couple element of a union on the ancestor side, searched from the
    // element (none: the root) through the parents depth-first.
    TElement* FindZwiazekElement(TElement* element, int idZwiazku, bool przodkowie, bool para);

    // ---- numbering -------------------------------------------------------------------
    // Descendant numbers: the root "1", union entries "1*a", children "1.1"
    // (after 9 the letters A, B, ... or, with the program setting, 10, 11, ...);
    // sibling trees "(2)", "(3)", ...
    void NumerujPotomkow(TElement* element = nullptr);
    // Ancestor numbers of the parents of the element that belong to the
    // ancestor id: 2n and 2n + 1 behind the prefix, from the element's number
    // n given as a decimal text. With no element: the whole view (the root's
    // line, then the ancestors of each partner of the root behind
    // "1*<letter>:").
    void NumerujPrzodkow(TElement* element = nullptr, int idPrzodka = -1, const QString& numer = QString(),
                         const QString& prefiks = QString());

    // ---- statistics -------------------------------------------------------------------
    void ComputeStatystyka();
    static void ResetStatystyka(WidokStatystyka& statystyka);
    void PoliczElementy(TElement* element, int& wszystkie, int& widoczne, bool liczenie);
    void PoliczCzesc(const ObiektGraficzny& czesc);

    // ---- box texts ---------------------------------------------------------------------
    // With no element: the whole view from the root (link kind for the root),
    // the sibling trees, then the lifeline range; the output flag says the
    // texts are for a printout or export (restricted data may differ).
    void BuildOpisy(TElement* element = nullptr, int rodzajPowiazania = 1, bool wydruk = false);
    int RefreshOsobaElement(TElement& element, TDaneOsoby* osoba);
    void RefreshZwiazekElement(TElement& element, TRodzina* zwiazek);
    void BuildOpisCzesci(ObiektGraficzny& czesc, const TElement& element, TDaneOsoby* osoba, int indeksZwiazku);
    void UstalZakresLatLiniiZycia(TElement* element = nullptr);

    // Replaces the off-screen bitmap by one of that size.
    void SetBitmapSize(int szerokosc, int wysokosc);

    // ---- the view and its database ----------------------------------------------------
    TWidok Widok;
    KVBaza* Baza = nullptr;
    // The data profile's multimedia rule for box pictures; every item passes
    // while none is set.
    std::function<bool(const TZdjecie&)> CzyMultimediaWZakresie;
    // Finds a box's picture by id where the caller keeps its own table (a
    // website run draws hundreds of views and keeps one for the run); the
    // database's list is searched while none is set.
    std::function<const TZdjecie*(int id)> ZnajdzZdjecie;
    const TZdjecie* Zdjecie(int id) const;

    // ---- element tree (BudujWidok) -----------------------------------------------------
    TElement Korzen;
    ElementList Rodzenstwo;          // view type 3: siblings of the root and of its partners
    int PozycjaKorzenia = -1;        // the sibling after which the root stands; -1 first
    int NajglebszePokolenieP = 0;    // ancestor generations placed above the root
    int NajglebszePokolenieD = 0;    // descendant levels, the root's own counting 1
    std::vector<int> ZwiazkiPokolen; // most union entries of one element per descendant level

    // ---- statistics and texts ------------------------------------------------------------
    WidokStatystyka Statystyka;
    bool WydrukTekstow = false; // box texts built for a printout or export
    // The person-description format of the website run the view is drawn
    // for: the boxes and the graph keep the living back as the restricted
    // when its hideLiving is set, and the texts about the root follow it
    // (see ParametrWidokuTekst). None for the window, a printout or an
    // export. A copy: the view holds nothing else of the run.
    std::optional<KV_OpisOsoby> OpisSerwisu;

    // ---- layout, drawing and window state ------------------------------------------------
    std::array<int, TUstawiniaWidoku::LiczbaPokolen> Front{}; // per-generation frontier of the layout
    int SrodekWachlarza = 100000;                             // fan centre (x and y)
    std::array<int, 4> GraniceWachlarza{};                    // largest x, largest y, smallest x, smallest y
    int PrzesuniecieX = 0;                                    // pending branch shift of the layout
    int PrzesuniecieY = 0;
    int SzerokoscWykresu = 0; // chart size in chart units
    int WysokoscWykresu = 0;
    int ScrollX = 0; // chart position at the bitmap's top-left corner
    int ScrollY = 0;
    int LiczbaWierszyLiniowych = 0;       // rows of the linear structure
    TWidokLinesToParents LinieDoRodzicow; // connector groups of the last two-sided drawing
    bool ZasiegiAktualne = false;         // the branch extents match the positions
    int SzerokoscBitmapy = 0;
    int WysokoscBitmapy = 0;
    QImage Bitmapa; // off-screen picture the tree window paints from
    // The scene of the last screen refresh (OdswiezBitmape): the next one
    // draws into it again and so keeps its storage.
    ChartScene ScenaEkranu;
    QImage Tekstura; // cached background texture; null when not loaded
    KVDrzewo Graf;   // the All-In-One graph of view type 5

private:
    // The part's union lines (BuildOpisCzesci's first step).
    void BuildOpisZwiazkuCzesci(ObiektGraficzny& czesc, TRodzina* zwiazek);
    void styleElement(TElement& element);
    void collectUkryte(TElement& element, QString& tekst);
    void applyUkryte(TElement& element, bool rodzicWidoczny);
    void selectElement(TElement& element, const TElement* doZaznaczenia, bool czysc);
    void numerujPotomkow(TElement& element, const QString& numer);
    void numerujPrzodkow(TElement& element, int idPrzodka, const QString& numer, const QString& prefiks);
    void policzElementy(TElement& element, int& wszystkie, int& widoczne, bool liczenie);
    void buildOpisy(TElement& element, int rodzajPowiazania);
    void ustalZakresLat(const TElement& element);
};

// The generation colour index of the element styles: generation n, the
// side's cycle (0: the colours up to the tenth, then the tenth again).
int IndeksKoloruPokolenia(int pokolenie, bool przodkowie, int cyklPrzodkow, int cyklPotomkow);
// "z d." with its blanks made no-break, plus a no-break space when asked.
QString GetZdTekst(bool spacjaNaKoncu);
