#pragma once

#include <QSizeF>
#include <QString>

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

// ---- title block, header, footer and the PDF page frame

// Draws (or only measures) the title block at the origin; its height, 0
// while it is off.
double RysujMetryke(ChartScene& scene, TWidokChart& widok, bool rysuj, int originX, int originY);
// The footer text: with the date on, the text, a blank and "dd-MM-yyyy hh:mm".
QString GetStopkaText(const TWidokChart& widok);
void RysujNaglowek(ChartScene& scene, TWidokChart& widok, int originX, int originY);
void RysujStopke(ChartScene& scene, TWidokChart& widok, int originX, int originY);
// The background, frame band and frame lines of one PDF page; the flags say
// which chart edges the page holds.
void DrawPdfPageFrame(ChartScene& scene, TWidokChart& widok, double szerokosc, double wysokosc, bool jednaStrona,
                      bool gora, bool lewa, bool prawa, bool dol);
