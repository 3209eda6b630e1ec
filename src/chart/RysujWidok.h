#pragma once

#include <QSizeF>

class ChartScene;
class QPainter;
class TWidokChart;

// The single drawing entry of a laid-out view. It builds the scene of what
// the target shows: on screen the window's part of the chart at the zoom,
// with the page background, frame and page grid; in an export (an output
// mode on) the export's page, or everything with the draw-everything flag.
// The screen paints the scene on the view's bitmap; HTML and SVG write it
// into the output lists; a PDF page writer paints the scene it gets back
// (PaintSceneStoppable). The scene holds its own texts and pictures.

// The page of the running chart export: what a box must touch to be drawn.
extern QSizeF StronaEksportu;

// Draws the view at (offset + scroll origin) and returns the scene drawn
// (kept in the view until the next drawing). Nothing on screen without a
// bitmap.
const ChartScene& RysujWidok(TWidokChart& widok, int offsetX = 0, int offsetY = 0, double wspolczynnik = 1.0,
                             bool eksport = false);
// Copies the bitmap to a painter at (x, y) with the grey outline of the
// visible area.
void DrawBitmap(const TWidokChart& widok, QPainter& painter, int x, int y);
// The screen page background and frame, as scene items, over a bitmap of
// that size; the flags say which chart edges the bitmap shows.
void RysujTloStrony(ChartScene& scene, TWidokChart& widok, int szerokosc, int wysokosc, double wspolczynnik,
                    bool gora, bool lewa, bool prawa, bool dol);
// Loads the parameter set's texture once; a missing file leaves it empty.
void LoadTlo(TWidokChart& widok);
void RysujObrazTla(ChartScene& scene, TWidokChart& widok, int originX, int originY);
// Paints a finished scene; while a printout can be stopped it processes
// events between items and gives false once stopped.
bool PaintSceneStoppable(QPainter& painter, const ChartScene& scene);
