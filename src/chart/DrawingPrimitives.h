#pragma once

#include <QPainterPath>
#include <QString>

class ChartScene;
class TUstawiniaWidoku;

// The drawing primitives of the charts. Each adds items to a scene in chart
// units, following the rules of the output mode that is on (TrybWyjscia.h):
// PDF, HTML, SVG, or plain painting (screen, pictures, printer, WMF). Colours
// have red in the lowest byte; -1 is no colour.

// ---- HTML text blocks

// A text as an HTML paragraph. The text is escaped; its line breaks become
// "<br>". Consumes WysokoscLiniiHTML.
QString AkapitHTML(const QString& text, const QString& fontFamily, int size, int style, int colour);
// The same with the one-shot line height given (-1 none), leaving the global alone.
QString AkapitHTMLWithLineHeight(const QString& text, const QString& fontFamily, int size, int style,
                                 int colour, int lineHeight);
// The same around a body that is markup already (its record texts escaped
// by the caller); no line height unless given.
QString AkapitHTMLMarkup(const QString& markup, const QString& fontFamily, int size, int style, int colour,
                         int lineHeight = -1);
// Appends one positioned block to ListaHTML; the contents are markup.
void BlokTekstuHTML(const QString& id, int x, int y, int hAlign, int vAlign, const QString& first,
                    const QString& second, bool inRect, int width, int height);
// A record text made safe for HTML and SVG text: & < > " ' escaped, and the
// two crosses of the charts (U+271D, U+271E) written as character references.
QString ChartHtmlText(const QString& text);

// ---- Text

double RysujTekst(ChartScene& scene, int x, int y, double scale, int hAlign, int vAlign, int style, int colour,
                  double size, const QString& text, const QString& fontName, bool inRect = false, int width = 0,
                  int height = 0, bool fontLineHeight = false, bool draw = true, bool measure = false,
                  bool noWrap = false);
// Width and height in inches of a text, measured inside OtworzSesjePDF;
// both 0 outside the PDF mode.
void MeasureTextInches(int style, double size, const QString& text, const QString& fontName, double& width,
                       double& height);

// ---- Lines and connectors

// Line types: tens digit the start, units digit the end; 1 nothing, 2 a dot,
// 3 an arrow head.
void RysujLinie(ChartScene& scene, const TUstawiniaWidoku* view, double x1, double y1, double x2, double y2,
                int colour, int width, int lineType, bool curve, bool dashed, bool polyline);
void RysujLacznik(ChartScene& scene, bool straight, bool verticalFirst, const TUstawiniaWidoku* view, double x1,
                  double y1, double x2, double y2, int colour, int width, int lineType, bool curve, bool dashed);
// A number for JavaScript: shortest form, up to 15 significant digits, point.
QString LiczbaJS(double value);
// The filled arrow head of PDF lines, in the colour.
void StrzalkaPDF(ChartScene& scene, double xa, double ya, double xb, double yb, bool atStart, int colour,
                 double width);

// ---- Frames

void RysujRamke(ChartScene& scene, int left, int top, int right, int bottom, double lineWidth, int outline,
                int fill, int corners, const TUstawiniaWidoku* view, bool gradient, int gradientNumber,
                int secondColour, int gradientDirection, bool useLineWidth);
// The corner radius of a rounded frame of this height: 6, or height / 3 below 18.
int FrameRadius(int height);

// ---- Pictures

double RysujObraz(ChartScene& scene, const QString& file, int left, int top, int right, int bottom, double scale,
                  int hPlace, int vPlace, int shape, bool frame, int outline, int fill, bool plainWhenRequested,
                  bool draw);
// The outline of a picture shape around a centre: 1 rectangle, 2 ellipse,
// 3 octagon; empty for other shapes.
QPainterPath SciezkaKsztaltuPDF(double cx, double cy, double w, double h, int shape);
// True with the size and the horizontal resolution when the file is a picture.
bool GetImageSizeDpi(const QString& path, double& width, double& height, double& dpi);
