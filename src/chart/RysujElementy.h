#pragma once

#include <QSizeF>
#include <QString>

class ChartScene;
class ObiektGraficzny;
class TElement;
class TWidokChart;
struct ChartRect;
struct TUstawieniaElementu;

// Drawing a box chart into a scene: the element boxes (person part, union
// entries or the couple's second half, with their frames, texts, bands,
// labels, marks and pictures) and the connectors between generations. All
// output goes through the drawing primitives, so the output mode that is on
// decides what the scene becomes. Positions are chart units minus the origin.

// Both passes over the tree from the element: all connectors, then all boxes.
void RysujElementyWidoku(ChartScene& scene, TWidokChart& widok, TElement& korzen, int originX, int originY);
// One element and everything below and above it, in the pass the view's
// connectors flag names. False when a printout was stopped.
bool DrawElementSubtree(ChartScene& scene, TWidokChart& widok, TElement& element, int originX, int originY);
void RysujPolaczenia(ChartScene& scene, TWidokChart& widok, TElement& element, int originX, int originY, bool wDol);
void RysujElement(ChartScene& scene, TWidokChart& widok, TElement& element, int originX, int originY);
void RysujZnakZgonu(ChartScene& scene, const TWidokChart& widok, const ObiektGraficzny& czesc, const ChartRect& ramka);
// The fitted height of the drawn picture, 0 when none.
double RysujZdjecieElementu(ChartScene& scene, const TWidokChart& widok, const ObiektGraficzny& czesc,
                            const ChartRect& prostokat);
// The spouse label of a union entry: mode 0 none, 1 "2", 2 "2.3" (entry and children).
QString OznaczenieZwiazku(TElement& element, int idZwiazku, int tryb);
// The line colour of a union's children: index -1 the "N.N." colour, else the
// three colours in turn.
int GetKolorLiniiDzieci(const TWidokChart& widok, int indeksZwiazku);
// The part of the chart a drawing must show, from the origin: the window at
// the zoom on screen, the export's page in an export.
QSizeF ChartVisibleSize(const TWidokChart& widok);
// Clears the drawn flag of the element and of everything below and above it.
void ClearShown(TElement& element);
// The two-sided chart's buses from the parents' couples to the root, its
// partners and its siblings (the sibling trees are drawn here too).
void RysujLinieDoRodzicowPionowo(ChartScene& scene, TWidokChart& widok, int originX, int originY);
void RysujLinieDoRodzicowPoziomo(ChartScene& scene, TWidokChart& widok, int originX, int originY);

// A printout that can be stopped: while set, long drawing looks at the stop
// flag between elements and keeps the window responsive. Set by the print
// dialog of the chart exports.
extern bool ChartPrintCancellable;
extern bool ChartPrintStopRequested;
// While drawing the items of a stoppable printout: the window's pending
// events (the stop button among them) at most every 50 ms, so a page of
// thousands of items is not slowed by one round of events per item. The
// events processed by the caller itself (between pages) count as a round.
void ZdarzeniaWydruku();
void ZdarzeniaWydrukuPrzetworzone();
