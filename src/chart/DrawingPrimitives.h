#pragma once

#include <QPainterPath>
#include <QString>

class ChartScene;
class TUstawiniaWidoku;

// The drawing primitives of the charts. Each adds items to a scene in chart
// units, the same items whatever output the scene goes to; the sinks write
// them for theirs (ChartScene.h). Colours have red in the lowest byte; -1 is
// no colour.

// ---- Text

// Draws a text at an anchor point or wrapped in a rectangle (vertical
// alignment 10 centres the whole block) and gives what its outputs give, by
// the scene's target scope: for HTML and SVG alone the size as given; for
// paper alone the height of one line, in a rectangle that of its laid-out
// lines, as paper sets them; for the screen alone the size, in a rectangle
// the laid-out height when `measure` is on, else the rectangle's height; for
// several outputs (the default) in a rectangle the laid-out height, without
// one the size. A caller stacking texts for outputs whose results differ
// draws each form in a scope of its own. A blank text draws nothing and
// gives 0; without `draw` the text is only measured. `scale` multiplies the
// screen's positions and font size; `noWrap` keeps the screen's lines
// unwrapped; a negative size asks the paged outputs for a text height;
// `fontLineHeight` spaces their lines by the font's own gap;
// `htmlLineHeight` (-1 none) is the line height of the HTML paragraph.
double RysujTekst(ChartScene& scene, int x, int y, double scale, int hAlign, int vAlign, int style, int colour,
                  double size, const QString& text, const QString& fontName, bool inRect = false, int width = 0,
                  int height = 0, bool fontLineHeight = false, bool draw = true, bool measure = false,
                  bool noWrap = false, int htmlLineHeight = -1);

// The widest line and the height of a text wrapped to a width.
struct TextExtent
{
    double width = 0;
    double height = 0;
};
TextExtent MeasureText(int style, double size, const QString& text, const QString& fontName, int width, int height,
                       bool fontLineHeight);
// Width and height in inches of a text in a rectangle of 10000 units, as the
// All-In-One graph sizes its nodes.
void MeasureTextInches(int style, double size, const QString& text, const QString& fontName, double& width,
                       double& height);

// ---- Lines and connectors

// Line types: tens digit the start, units digit the end; 1 nothing, 2 a dot,
// 3 an arrow head. A curve or broken line runs from the scene's connector
// points (ChartScene::PunktStartuLacznika, PunktZalamaniaLacznika) through
// (x1, y1) to (x2, y2); HTML and SVG draw it as its straight runs. The screen
// leaves the ends out of a view zoomed out to 40 % or less.
void RysujLinie(ChartScene& scene, const TUstawiniaWidoku* view, double x1, double y1, double x2, double y2, int colour,
                int width, int lineType, bool curve, bool dashed, bool polyline);
void RysujLacznik(ChartScene& scene, bool straight, bool verticalFirst, const TUstawiniaWidoku* view, double x1,
                  double y1, double x2, double y2, int colour, int width, int lineType, bool curve, bool dashed);
// A number for JavaScript: shortest form, up to 15 significant digits, point.
QString LiczbaJS(double value);
// The filled arrow head of lines, in the colour.
void StrzalkaPDF(ChartScene& scene, double xa, double ya, double xb, double yb, bool atStart, int colour, double width);

// ---- Frames

// `highlightOutline` (-1 none) outlines the frame on screen, where a selected
// box shows it; the exports draw `outline`.
void RysujRamke(ChartScene& scene, int left, int top, int right, int bottom, double lineWidth, int outline, int fill,
                int corners, const TUstawiniaWidoku* view, bool gradient, int gradientNumber, int secondColour,
                int gradientDirection, bool useLineWidth, int highlightOutline = -1);
// The corner radius of a rounded frame of this height: 6, or height / 3 below 18.
int FrameRadius(int height);

// ---- Pictures

// Fits the picture into the box (never enlarged), placed by `hPlace` and
// `vPlace` (0 start, 1 centre, 2 end, -1 the box's own corner), cut to
// `shape` (1 rectangle, 2 ellipse, 3 octagon; 100 under everything in HTML)
// and, with `frame`, on a backing of its shape. A picture asked to be drawn
// plain on request is drawn without frame, cut and outline while the scene
// says so (ChartScene::ZdjeciaBezOzdob). Gives the box's width (0 when the
// picture cannot be read); `fittedHeight` receives the fitted height.
double RysujObraz(ChartScene& scene, const QString& file, int left, int top, int right, int bottom, double scale,
                  int hPlace, int vPlace, int shape, bool frame, int outline, int fill, bool plainWhenRequested,
                  bool draw, double* fittedHeight = nullptr);
// The outline of a picture shape around a centre: 1 rectangle, 2 ellipse,
// 3 octagon; empty for other shapes.
QPainterPath SciezkaKsztaltuPDF(double cx, double cy, double w, double h, int shape);
// True with the size and the horizontal resolution when the file is a picture.
bool GetImageSizeDpi(const QString& path, double& width, double& height, double& dpi);
