#pragma once

#include <QPoint>

#include "chart/TWidokChart.h"

class TElement;
class TUstawiniaWidoku;

// The layout of a built box chart: every element gets its position in chart
// units. A tidy tree with one frontier per generation: branches are placed
// bottom-up, a parent is aligned on its placed children (or a child couple
// on its placed parents) and, when the frontier pushes it further, the whole
// branch follows. The two sides of a two-sided view are laid out apart and
// joined at the root; mirror images negate coordinates; the result starts at
// the margins. User-interface thread only.

// Measures every box, lays out the whole view and computes the chart size.
void UlozWidok(TWidokChart& widok);
// One branch; with `start` the frontier is cleared and the branch is the root's.
void UlozGalaz(TWidokChart& widok, bool wDol, bool start, int glebokosc, TElement* element);
// Subtracts the pending shift from the element and everything above and
// below it (none: the whole view, the sibling trees too).
void PrzesunGalaz(TWidokChart& widok, TElement* element);
// The sibling-axis position an element wants from its placed children
// (downward) or parents (upward); 0 for an alignment outside 1 to 6.
int UlozRodzicaWgDzieci(const TElement& element, bool wDol, const TUstawiniaWidoku& ustawienia);
// Front[index] := value (only when larger with the flag); the entry.
// Indices outside the frontier change nothing and give 0.
int PodniesFront(TWidokChart& widok, int indeks, bool tylkoWyzej, int wartosc);
int PrzesunFront(TWidokChart& widok, int indeks, const TElement& element);
void PodniesFrontGalezi(TWidokChart& widok, const TElement& element, int indeks, int przesuniecie, bool wDol);
void OdwrocPrzodkow(TWidokChart& widok, TElement* element, bool pionowy, bool lustro);
void WyrownajPrzodkow(TWidokChart& widok, TElement* element, bool pionowy);
// Where the connectors of the two-sided chart meet an element.
QPoint PunktPolaczeniaElementu(const TElement& element, const TUstawiniaWidoku& ustawienia, int przesuniecie);
void DodajPunktGrupy(TWidokLinesToParents& grupy, int wspolrzedna, int klucz, bool bezTworzenia, bool strona);

// ---- measuring

// One box part's texts (none: the column captions of the linear structure):
// its text width, the tallest text block and the linear columns.
void ZmierzTeksty(TWidokChart& widok, ObiektGraficzny* czesc, int glebokosc);
// Every box from the element (none: the whole view, clearing the
// per-generation width tables first and ending with the column captions).
void ZmierzElementy(TWidokChart& widok, TElement* element = nullptr, int glebokosc = 0);

// ---- chart size and zoom

void UstalRozmiar(TWidokChart& widok);
void ObliczZasiegPoziomy(TWidokChart& widok, const TElement* element, int& prawa, int& lewa);
void ObliczZasiegPionowy(TWidokChart& widok, const TElement* element, int& dol, int& gora);
// The zoom, at least the fit of the chart into the window, at most 200, at
// least 1; true when it changed.
bool SetSkala(TWidokChart& widok, int skala);
int GetSzerokoscKolumnyTytulu(const TWidokChart& widok);
int GetSzerokoscStrukturyLiniowej(const TWidokChart& widok);
// Centimetres in points.
double CmToPoints(double cm);
// The fan's width and height in chart units, from its bounds.
// The bounds are computed first when the last layout cleared them.
int GetWachlarzSzerokosc(TWidokChart& widok);
int GetWachlarzWysokosc(TWidokChart& widok);
