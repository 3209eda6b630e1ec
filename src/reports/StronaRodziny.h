#pragma once

#include <QString>

#include <array>

class ChartScene;
class KVBaza;
class TDaneOsoby;
class TRodzina;

// The family-view page ("Formularz rodzinny"): one union on one page, the
// couple in the middle, their parents and grandparents on one side, their
// children on the other, the siblings beside them; written as a one-page
// PDF or a JPEG picture of that page. The page is as large as its content.
// The report form of the family history fills these parameters, measures
// twice and draws once (StronaRodzinyDoPdf three times on one file).
class TParamDrawPDFWidokRodziny
{
public:
    TParamDrawPDFWidokRodziny();

    // Box widths from the enlargement: 220, 200 and 300 × (100 + enlargement) %.
    void UpdateSizes();
    // Clears the measured maxima; the union area back to the configured one.
    void ResetStan();
    // Row heights, page width and the couple's centre.
    void UlozWiersze();

    // ---- geometry ---------------------------------------------------------------------
    int TytulDol() const; // bottom of the title block
    int WysokoscStrony() const;
    int SzerokoscDziecka() const; // one child box
    int SzerokoscDzieci() const;  // the children's row
    bool DziadkowieUkryci() const;
    bool RodziceUkryci() const;

    // ---- parameters -------------------------------------------------------------------
    int SzerokoscRamki = 220;
    int SzerokoscRodzenstwa = 200;
    int SzerokoscDzieckaMax = 300;
    int SzerokoscStrony = 0;
    int SrodekX = 0;
    bool PrzodkowieNaDole = false;
    bool WidokCentralny = false;
    QString Tytul;
    QString TytulCzcionka = QStringLiteral("Tahoma");
    int TytulRozmiar = 72; // millimetres
    int TytulKolor = 0;
    int TytulPrzed = 30; // mm
    int TytulPo = 30;    // mm
    QString PlikTla;
    bool PrzytnijTlo = false;
    int RodzajTla = 0; // 0 gradient, 1 picture
    int KolorTlaDo = 0xFFFFFF;
    int KolorTlaOd = 0xFFFFFF;
    int TypGradientu = 1; // 1 vertical, 2 horizontal
    int Dziadkowie = 0;   // 0 always, 1 never, 2 only when present
    int Rodzice = 0;      // 0 always, 1 only when present
    bool ZastrzezoneTylkoImie = true;
    int IdWyroznionej = -1;
    QString PlikWyjsciowy;
    TRodzina* Zwiazek = nullptr;
    TRodzina* RodziceMeza = nullptr;
    TRodzina* RodziceZony = nullptr;
    std::array<TRodzina*, 4> RodzinyDziadkow{}; // parents of the husband's father, mother, wife's father, mother
    bool PokazID = true;
    bool Rodowe = true; // the boxes carry the maiden names (the family form may leave them out)
    bool PusteLinie = false;
    bool DopasujZdjecia = true;
    int StylRamki = 2;
    int OpcjaZdjec = 1; // 0 none, 1 pictures and avatars, 2 pictures only, 3 avatars only
    int MiejsceZgonu = 1;
    int KolorObwodki = 0x808080;
    int KolorTlaZdjecia = 0xFFFFFF;
    bool TloZdjecia = true;
    bool RamkaDanych = true;
    int RamkaDanychTlo = 0xFFFFFF;
    int RamkaDanychObwodka = 0;
    int RamkaDanychWidocznosc = 40;
    int Powiekszenie = 0; // per cent, -50 … 100
    int KolorLinii = 0x808080;
    int GruboscLinii = 0;
    int KolorTekstu = 0;
    QString Czcionka = QStringLiteral("Tahoma");
    int RozmiarTekstu = 16;
    bool Pomiar = true;
    int MarginesBoczny = 70;
    bool RodzenstwoMeza = true;
    bool RodzenstwoZony = true;
    bool RodzenstwoZwiazki = true;
    bool DzieciZwiazki = true;
    TDaneOsoby* Maz = nullptr;
    TDaneOsoby* Zona = nullptr;
    int WysokoscZdjecia = 150;
    int SzerokoscZdjecia = 116;
    int OdstepZdjecia = 24;
    int WciecieOdPartnera = 15;
    int WciecieZewnetrzne = 6;
    int OdstepRamek = 40;
    int MarginesDolny = 100;
    int ObszarZwiazku = 40;
    int ObszarZwiazkuBiezacy = 40;
    int WysokoscDomyslna = 160;
    // Children, couple, grandparents, parents, couple (copy).
    std::array<int, 5> WysokosciWierszy{};
    int OdstepWierszy = 90;
    int PrzesuniecieLacznika = 15;
    // Tallest measured box of the children, couple and siblings,
    // grandparents, parents rows (0: none measured).
    std::array<int, 4> Zmierzone{};

    // Rows' tops after UlozWiersze.
    int GoraDziadkow() const;
    int GoraRodzicow() const;
    int GoraPary() const;
    int GoraDzieci() const;
};

// Draws the page (the background and boxes only when not measuring). The
// union's records and the persons' unions and pictures are those of `baza`.
void RysujStroneRodziny(ChartScene& scene, const KVBaza& baza, TParamDrawPDFWidokRodziny& p);
// One page document of the union: PDF, or with `jpeg` a picture of the page
// at 96 dots per inch. The file is replaced only when it was written whole.
bool StronaRodzinyDoPdf(const QString& plik, const KVBaza& baza, TParamDrawPDFWidokRodziny& p, bool jpeg);
