#pragma once

#include <QString>

#include <array>
#include <vector>

#include "model/TMetrykaSettings.h"
#include "model/ZestawParametrow.h"

// The settings of one tree view, held by value in its TWidok for the view's
// whole life. Three kinds of values:
//  - the stored settings, which the view-parameter text carries (view type,
//    orientation, scale, spacings, margins, box sizes, header, footer, title
//    page, branch options);
//  - working copies of the size values (a stored value's name ends in "Org",
//    or the working one in "Rob"): the layout and the zoom change these, the
//    stored ones stay;
//  - run-time values the build, layout and drawing passes leave here for each
//    other; they mean nothing between runs.
// Lengths are chart units (one pixel at scale 100); colours 24-bit values with
// red in the low byte.
class TUstawiniaWidoku
{
public:
    static constexpr int LiczbaPokolen = 100; // entries per direction of SzerokosciPokolen

    TUstawiniaWidoku();

    // ---- box geometry rules -----------------------------------------------------
    // The working box width, made even by rounding odd values up (-251 gives -250).
    void SetSzerokosc(int szerokosc);
    void ClearPomiary();
    void ClearPowtorzoneZwiazki() { PowtorzoneZwiazki.clear(); }
    // Appends the union id unless it is already listed.
    void DodajPowtorzonyZwiazek(int idZwiazku);
    // 1-based position of the union id, or -1.
    int FindPowtorzonyZwiazek(int idZwiazku) const;
    // The picture width; for a box (flag set) only when the picture stands
    // beside the text and pictures are shown, else 0.
    int GetSzerokoscZdjecia(bool dlaRamki) const;
    int GetSzerokoscPicture() const { return SzerokoscPicture; }
    // Box width: the text width, plus the picture width when the picture stands beside it.
    int GetSzerokoscRamki() const;
    // Top band above the chart: the margin, plus the header when one is drawn.
    int GetGornyOdstep() const;
    // Bottom band under the chart: the margin, plus the footer when one is drawn.
    int GetDolnyOdstep() const;
    // Spacing along x and along y, by orientation.
    int GetOdstepPoziomy() const;
    int GetOdstepPionowy() const;
    // Title lines of a box: 2 for the title formats with a line break.
    int CountTitleLines() const;
    // Defined description lines of the parameter set.
    int CountLinieOpisu() const;
    // Content height of a box (title and description lines, at least the
    // tallest measured content, plus a picture standing above the data).
    int GetWysokoscOpisu() const;
    // Content height plus the union description lines.
    int GetWysokoscRamki() const;
    // Box height the layout works with (made even), with or without the union lines.
    int GetWysokoscRamkiUkladu(bool zLiniamiZwiazku) const;
    // Width of the lifeline chart; 0 without a first year.
    qint64 GetSzerokoscLiniiZycia() const;

    // Sum over the first count generations of gap + widest box, from the first
    // direction's widths (flag set; then also plus the second direction's
    // first width) or from the second direction's.
    static int SumaSzerokosciPokolen(const std::array<int, 2 * LiczbaPokolen>& szerokosci, bool pierwsza, int liczba,
                                     int odstep);

    // ---- box geometry and run-time measurements ---------------------------------
    int Szerokosc = 250;                // working box width; negative: follows the text
    int WciecieStruktury = 25;          // indent per generation of the linear structure
    std::vector<int> PowtorzoneZwiazki; // unions already placed by the build
    int MaxWysokoscOpisu = 0;
    int MaxSzerokoscTytulu = 0;
    std::array<int, 4> MaxSzerokoscLinii{};
    std::array<int, 2> MaxSzerokoscOpisuZwiazku{};
    std::array<int, 2 * LiczbaPokolen> SzerokosciPokolen{}; // [0..99] one direction, [100..199] the other
    int IDZestaw = -1;                                      // the view's parameter set; -1 the default set
    ZestawParametrow Zestaw;                                // the view's working copy of that set

    // ---- margins and spacings ---------------------------------------------------
    int MarginesDrzewaX = 40;
    int MarginesDrzewaXOrg = 40;
    int MarginesDrzewaYTop = 30;
    int MarginesDrzewaYOrgTop = 30;
    int MarginesDrzewaYBot = 30;
    int MarginesDrzewaYOrgBot = 30;
    std::array<int, 3> PierscienieWachlarza{60, 160, 220};
    std::array<int, 3> PierscienieWachlarzaOrg{60, 160, 220};

    // ---- view type and options --------------------------------------------------
    int Skala = 100;               // zoom, per cent
    int OrientacjaGrafuDrzewa = 1; // 1-3 vertical layouts, 4-6 horizontal
    int PokazRodzenstwo = 0;
    int RozwijajAdopcje = 0;
    int Tryb = 1; // 1 descendants, 2 ancestors, 3 both, 4 fan, 5 All-In-One
    int TrybDolaczWspl = 0;
    int WidokLustrzany = 0;
    int UkladPionowoPoziomy = 0;
    int UkladPionowoPoziomySingle = 0;
    int ZdjeciaZwiazkuJakoOsoby = 0;
    int ZdjeciaType = 1; // 0 pictures, 1 pictures or avatars, 2 avatars, 3 none
    int Zdjecia = 1;     // legacy picture switch
    int OdstepOsoby = 40;
    int OdstepPokolenia = 80;
    int OdstepOsobyOrg = 40;
    int OdstepPokoleniaOrg = 80;
    int WysNag = 16;
    int WysWiersz = 14;
    int SzerokoscOrg = 250; // positive: fixed box width; negative: follows the text
    int SzerokoscOrgPicture = 100;
    int OpisZwLiczbaLinii = 1; // union description lines: 0, 1 or 2
    int WysNagRob = 16;
    int WysWierszRob = 14;
    int SzerokoscPicture = 100;
    int WysWierszOpisZ = 16;

    // ---- drawing, page grid and lifeline ----------------------------------------
    int MarginesTekstu = 6;
    int StronaSzerokosc = 0;
    int StronaWysokosc = 0;
    int LiczbaStronPionowo = 0;
    int LiczbaStronPoziomo = 0;
    bool RysujGraniceStron = false;
    int SzerokoscLini = 1000;
    int PikseliNaRok = 4;
    int RokPoczatkowy = -1;
    int RokBiezacy = 0; // the clock's year when the record was made
    int PrzesuniecieLinii = 8;

    // ---- header and footer ------------------------------------------------------
    bool NaglowekR = false;
    QString NaglowekT;
    int NaglowekWY = 0; // 0 left, 1 centre, 2 right
    QString NaglowekFN = QStringLiteral("Tahoma");
    int NaglowekFS = 1; // 0 regular, 1 bold, 2 italic, 3 bold italic
    int NaglowekFK = 0;
    int NagSize = 14;
    bool StopkaR = false;
    QString StopkaT;
    bool StopkaDa = true; // append the print date and time
    int StopkaWY = 0;
    QString StopkaFN = QStringLiteral("Tahoma");
    int StopkaFS = 1;
    int StopkaFK = 0;
    int StopkaSize = 12;
    int OdstepStopki = 10;

    // ---- title page ---------------------------------------------------------------
    bool MetrykaPokaz = false;
    QString MetrykaTytul;
    QString MetrykaTytulSub;
    QString MetrykaZdjecie;
    QString MetrykaSentencja;
    QString MetrykaText;
    TMetrykaSettings Metryka;

    // ---- box content and branch options -----------------------------------------
    bool WidokZdjec = false; // the picture stands above the data
    bool CentrujOpisy = true;
    int RodzOsoby = 0;
    int PokazPotomkiNaWidoku = 1;
    int PokazWspOsoby = 1;
    int RodzWsp = 0;
    int UkryjNN = 0;
    int PowielajZw = 0;
    int PokazLinieZycia = 1;

    // ---- background, highlights and window (never stored) -------------------------
    bool TloObrazu = false;
    QString PlikTla;
    int TloPolozeniePion = 2;
    int TloPolozeniePoz = 1;
    int TloSposob = 1;       // 1 stretched, 2 own size at the position
    quint16 Wyroznienia = 0; // highlight criteria: bit n set = criterion n (0 to 15)
    int SzerokoscOkna = 0;
    int WysokoscOkna = 0;
    bool RysujWszystko = false;
};
