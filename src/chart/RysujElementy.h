#pragma once

#include <QString>

class ChartScene;
class ObiektGraficzny;
class TElement;
class TWidokChart;
struct ChartRect;
class TUstawieniaElementu;

// Drawing a box chart into a scene: the element boxes (person part, union
// entries or the couple's second half, with their frames, texts, bands,
// labels, marks and pictures) and the connectors between generations. All
// output goes through the drawing primitives into one scene for every
// output; the output value tells the drawing its visible area and whether the
// user can stop it. Positions are chart units minus the origin.

class ChartOutput;

// Both passes over the tree from the element: all connectors, then all boxes.
void RysujElementyWidoku(ChartScene& scene, TWidokChart& widok, ChartOutput& out, TElement& korzen, int originX,
                         int originY);
// One element and everything below and above it, in one pass: the
// connectors (`polaczenia`) or the boxes. False when a printout was stopped.
bool DrawElementSubtree(ChartScene& scene, TWidokChart& widok, ChartOutput& out, TElement& element, int originX,
                        int originY, bool polaczenia);
void RysujPolaczenia(ChartScene& scene, TWidokChart& widok, const ChartOutput& out, TElement& element, int originX,
                     int originY, bool wDol);
void RysujElement(ChartScene& scene, TWidokChart& widok, ChartOutput& out, TElement& element, int originX, int originY);
void RysujZnakZgonu(ChartScene& scene, const TWidokChart& widok, const ObiektGraficzny& czesc, const ChartRect& ramka);
// The fitted height of the drawn picture, 0 when none.
double RysujZdjecieElementu(ChartScene& scene, const TWidokChart& widok, const ChartOutput& out,
                            const ObiektGraficzny& czesc, const ChartRect& prostokat);
// The spouse label of a union entry: mode 0 none, 1 "2", 2 "2.3" (entry and children).
QString OznaczenieZwiazku(TElement& element, int idZwiazku, int tryb);
// The line colour of a union's children: index -1 the "N.N." colour, else the
// three colours in turn.
int GetKolorLiniiDzieci(const TWidokChart& widok, int indeksZwiazku);
// Clears the drawn flag of the element and of everything below and above it.
void ClearShown(TElement& element);
// The two-sided chart's buses from the parents' couples to the root, its
// partners and its siblings (the sibling trees are drawn here too).
void RysujLinieDoRodzicowPionowo(ChartScene& scene, TWidokChart& widok, ChartOutput& out, int originX, int originY);
void RysujLinieDoRodzicowPoziomo(ChartScene& scene, TWidokChart& widok, ChartOutput& out, int originX, int originY);
