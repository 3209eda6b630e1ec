#pragma once

#include <QRectF>

#include <QString>

class ChartScene;
class TElement;
class TWidokChart;
struct PagedScene;

// The ancestor fan: concentric rings round the root, one per generation,
// each divided into one segment per ancestor number (the root 1, the father
// of n 2n, the mother 2n + 1). The screen and picture drawing goes into the
// view's scene like every other chart; the fan's own PDF page is drawn with
// the page helpers.

// The bounds of every segment round the fan centre, kept in the view.
void ObliczWachlarz(TWidokChart& widok);
// The element whose first or second part carries the ancestor number.
TElement* ZnajdzElementWgNumeru(TWidokChart& widok, TElement* element, const QString& numer);
// With a window (in the scene's units, from the origin), the segments that
// lie wholly outside it are left out, as a screen refresh needs only those
// it shows; their boxes are placed all the same.
void RysujWachlarz(ChartScene& scene, TWidokChart& widok, int originX, int originY, const QRectF* okno = nullptr);
void RysujWachlarzHotPdf(PagedScene& doc, TWidokChart& widok, int originX, int originY, double wspolczynnik);
// The text size of a generation's segments: on screen in units of the
// drawing factor, and in the PDF fan in points.
double RozmiarCzcionkiWachlarza(int pokolenie, double wspolczynnik);
double RozmiarCzcionkiWachlarzaPdf(int pokolenie);
