#pragma once

#include <QString>

#include <array>

#include "model/TUstawieniaElementu.h"

class TDaneOsoby;
class TRodzina;
class TUstawiniaWidoku;

// A rectangle of chart units given by its four edges (right and bottom are
// the far edges themselves, not one past them).
struct ChartRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    // Edges included.
    bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    bool operator==(const ChartRect&) const = default;
};

// Multiplies each of the four edges by the factor, dropping the fraction.
void SkalujProstokat(ChartRect& prostokat, double wspolczynnik);

// The settings of the view being laid out or sized on this thread. Set by
// ObiektGraficzny::UstawRozmiar and by the layout at its start, and left set
// afterwards; the geometry of a box part reads it when no settings are
// passed. One view at a time is laid out on a thread, so it names the view
// in work there; the drawing passes its settings and never relies on it.
extern thread_local const TUstawiniaWidoku* BiezaceUstawieniaWidoku;

// One drawable part of a chart box: the person half of an element, the
// second half of a couple box, or the partner box of a union entry. It
// carries its layout position and size, its style, and the texts and picture
// the view builds for it. Positions and sizes are chart units (pixels at
// 100 % zoom).
class ObiektGraficzny
{
public:
    static constexpr int LiczbaLiniiOpisu = 4;

    // ---- geometry ----------------------------------------------------------------
    // Makes the settings the current ones and sizes the part from them: a fan
    // view's part is 40 × 40; otherwise the width follows the text (automatic
    // width) or is the box width of the settings, and the height is the box
    // height the layout works with (with the union lines when asked).
    void UstawRozmiar(const TUstawiniaWidoku& ustawienia, bool zLiniamiZwiazku);
    // Effective position: x + dx (y + dy), the fraction dropped.
    int GetLeft() const;
    int GetTop() const;
    int GetX() const { return GetLeft(); }
    int GetY() const { return GetTop(); }
    // Width by the settings (the current ones when none are given): in a fan
    // view and in row layouts the part's own width, less the picture area when
    // the part has no picture to show; in column layouts the width of its
    // generation's column, so that a generation's boxes line up.
    int GetWidth(const TUstawiniaWidoku* ustawienia = nullptr) const;
    int GetHeight() const { return Height; }
    int GetRight(const TUstawiniaWidoku* ustawienia = nullptr) const { return GetLeft() + GetWidth(ustawienia); }
    int GetBottom() const { return GetTop() + GetHeight(); }
    // The picture width of this part: the picture area when the view is no
    // fan, the picture stands beside the data, pictures are on and the part
    // has a picture (or avatars stand in for missing ones); else 0.
    int GetSzerokoscZdjecia(const TUstawiniaWidoku* ustawienia = nullptr) const;
    // Sets the position and clears the pending offset of that coordinate.
    void SetX(double x)
    {
        X = x;
        DX = 0;
    }
    void SetY(double y)
    {
        Y = y;
        DY = 0;
    }

    // ---- texts ---------------------------------------------------------------------
    // The title and the description lines joined, LF (or "<br>" in HTML, the
    // record texts escaped) between them; kind 2 adds the person's id text,
    // kind 1 the genealogical number ("NG: " before it unless it stands alone).
    // The number of description lines is that of the settings given (the
    // current ones when none are given).
    QString GetFullText(bool html, int rodzaj, const TUstawiniaWidoku* ustawienia = nullptr) const;
    // First given name, a blank and the surname, trimmed; "N.N." without a person.
    QString GetImieNazwisko() const;
    // Alias used by the box drawing (the same text).
    QString GetNazwaSkrocona() const { return GetImieNazwisko(); }

    // ---- layout ----------------------------------------------------------------
    double X = 0; // position of the top-left corner
    double Y = 0;
    int DX = 0; // pending offsets added to X and Y
    int DY = 0;
    int PomocniczyX = 0; // two scratch values of the layout, cleared by UstawRozmiar
    int PomocniczyY = 0;
    int Width = 0; // set by UstawRozmiar
    int Height = 0;
    ChartRect ProstokatWiersza;   // the part's row in the last linear-structure drawing
    int SzerokoscTekstu = 0;      // widest measured text plus both inner margins
    bool PierwszyZwiazek = false; // first visible union entry of its box (set while drawing)
    ChartRect ProstokatZdjecia;   // where the last drawing put the picture
    // Column of the per-generation width tables: the generation depth, and
    // the table (set: person boxes; clear: couple boxes). The linear structure
    // stores its depth in the generation index.
    int IndeksPokolenia = 0;
    bool StronaPokolenia = false;

    // ---- style and content -------------------------------------------------------
    TUstawieniaElementu Styl;                    // the part's box style, copied from the parameter set
    int IdZdjecia = -1;                          // multimedia id of the picture, -1 none
    QString SciezkaZdjecia;                      // file path of that picture (or the locked picture)
    int IdZwiazku = -1;                          // union shown by the part (repeated-union badge, spouse label)
    int Plec = 2;                                // 0 woman, 1 man, other values unknown
    bool Zmarly = false;                         // deceased mark
    bool Zastrzezony = false;                    // restricted data replaced
    bool Wyrozniony = false;                     // highlighted by the tree window's group highlight
    QString Tytul;                               // the shown name (may hold one "\r\n")
    std::array<QString, LiczbaLiniiOpisu> Linie; // description lines 1 to 4
    QString Opis;                                // the defined description lines, each followed by "\n"
    QString Podpis;                              // caption: the name in the view's person-description format
    QString InneRodowe;                          // maiden name when it differs from the surname
    QString Numer;                               // genealogical number
    QString OpisZwiazku1;                        // union description: date line
    QString OpisZwiazku2;                        // union description: place line
    int RokUrodzenia = -1;                       // lifeline years, -1 unknown
    int RokKonca = -1;
    TRodzina* ZwiazekLiniowy = nullptr; // set by the linear ancestor order
    TDaneOsoby* Osoba = nullptr;        // none for an empty half ("N.N.")
};
