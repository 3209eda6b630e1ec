#pragma once

#include "chart/ChartScene.h"

#include <QSizeF>
#include <QString>

class ChartOutput;
class QPainter;
class TWidokChart;

// The single drawing entry of a laid-out view: build the scene, then hand it
// to the sink of the output (TrybWyjscia.h shows the whole road).
//
// RysujWidok draws what the output shows: on the screen (an output without
// an export mode, `eksport` off) the window's part of the chart at the zoom,
// with the page background, frame and page grid; in an export the output's
// page (ChartOutput::StronaEksportu), or the whole chart while the view's
// draw-everything flag is on. An ancestor fan keeps to the window only on
// the screen, which the caller says with `eksport` off; the output's mode is
// not asked. The drawing reads the view's settings and
// never writes them; it marks which elements it drew (their shown flags) and
// keeps the view's connector groups and fan positions, so a view is drawn on
// one thread at a time.

// Draws the view at (offset + scroll origin) and returns the scene.
ChartScene RysujWidok(TWidokChart& widok, ChartOutput& out, int offsetX = 0, int offsetY = 0, double wspolczynnik = 1.0,
                      bool eksport = false);
// The same into a scene the caller keeps, emptied first but keeping its
// storage (for a caller that draws again and again); the scene shares the
// output's pictures.
void RysujWidokDo(ChartScene& scene, TWidokChart& widok, ChartOutput& out, int offsetX = 0, int offsetY = 0,
                  double wspolczynnik = 1.0, bool eksport = false);
// The screen: draws the view for its window into its screen scene
// (ScenaEkranu) and paints that on the view's bitmap at the zoom (nothing
// without a bitmap); gives the scene.
const ChartScene& OdswiezBitmape(TWidokChart& widok);
// Copies the bitmap to a painter at (x, y) with the grey outline of the
// visible area.
void DrawBitmap(const TWidokChart& widok, QPainter& painter, int x, int y);
// The screen page background and frame, as scene items, over a bitmap of
// that size; the flags say which chart edges the bitmap shows.
void RysujTloStrony(ChartScene& scene, TWidokChart& widok, int szerokosc, int wysokosc, double wspolczynnik, bool gora,
                    bool lewa, bool prawa, bool dol);
// Loads the parameter set's texture once; a missing file leaves it empty.
void LoadTlo(TWidokChart& widok);
void RysujObrazTla(ChartScene& scene, TWidokChart& widok, int originX, int originY);
// Paints a finished scene for the output; while its printout can be stopped
// it processes events between items and gives false once stopped.
bool PaintSceneStoppable(QPainter& painter, const ChartScene& scene, ChartOutput& out);

// ---- title block, header, footer and the PDF page frame

// Draws (or only measures) the title block at the origin; its height, 0
// while it is off.
double RysujMetryke(ChartScene& scene, TWidokChart& widok, const ChartOutput& out, bool rysuj, int originX,
                    int originY);
// The footer text: with the date on, the text, a blank and "dd-MM-yyyy hh:mm".
QString GetStopkaText(const TWidokChart& widok);
// The header and footer: on the chart, or on each page of a paged output.
void RysujNaglowek(ChartScene& scene, TWidokChart& widok, const ChartOutput& out, int originX, int originY);
void RysujStopke(ChartScene& scene, TWidokChart& widok, const ChartOutput& out, int originX, int originY);
// The background, frame band and frame lines of one PDF page; the flags say
// which chart edges the page holds.
void DrawPdfPageFrame(ChartScene& scene, TWidokChart& widok, ChartOutput& out, double szerokosc, double wysokosc,
                      bool jednaStrona, bool gora, bool lewa, bool prawa, bool dol);
