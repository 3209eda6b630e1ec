#pragma once

#include <QString>

class ChartOutput;
class ChartScene;
class TWidokChart;
struct ChartPrintStop;

// The tree window's file writers of a chart: the graphic HTML page (the
// chart drawn by script calls inside a sized block), the SVG file, the WMF
// picture and the HTML structure reports. Templates and pictures come from
// the program folder's "RaportySzablony/". Every writer replaces its file
// only when the whole text was written; a failure shows one message naming
// the file and gives false. Record texts (names, header, footer, boxes) are
// escaped; only the markup made here and in the templates stays markup.

// The chart as page elements (the output's ListaHTML) and drawing calls (its
// ListaRysowania) inside the canvas block, the output set to HTML; the view
// is back as it was afterwards.
void EksportHtmlGraficzny(ChartOutput& out, TWidokChart& widok, bool tlo);
// The same in two steps, for a caller that writes the HTML of one chart
// while it draws the next: the chart drawn (the output's script opened, the
// view back as it was) with the canvas block's first line; then, from the
// drawing alone, the HTML written into the output and closed. The second
// step reads neither the view nor the database.
ChartScene RysujHtmlGraficzny(ChartOutput& out, TWidokChart& widok, bool tlo, QString& otwarcieKanwy);
void ZapiszHtmlGraficzny(ChartOutput& out, const ChartScene& scena, const QString& otwarcieKanwy);
// The canvas block's first line and its closing line around the output's ListaHTML.
// `teksturaPng` is the background picture as base64 PNG (empty: none).
void HtmlCanvasDiv(ChartOutput& out, TWidokChart& widok, double szerokosc, double wysokosc, bool tlo,
                   const QString& teksturaPng);
// The texture of the view's parameter set as base64 PNG, empty without one.
QString TeksturaWidokuPng(TWidokChart& widok);
// The page; a printout `druk`, when given, can stop the drawing.
bool ZapiszHtmlWidoku(TWidokChart& widok, const QString& plik, bool tlo, ChartPrintStop* druk = nullptr);

// The chart as SVG elements in the output's ListaRysowania, the output set to SVG.
void EksportSvg(ChartOutput& out, TWidokChart& widok);
bool ZapiszSvgWidoku(TWidokChart& widok, const QString& plik);
// The chart as a placeable Windows Metafile.
bool ZapiszWidokWMF(TWidokChart& widok, const QString& plik);

// The structure report page of the view for the command's tag (10 ancestors
// stepped, 11 ancestors linear, 12 descendants; others: no structure).
QString StrukturaDrzewaHtml(TWidokChart& widok, int tag);
bool ZapiszStruktureDrzewa(TWidokChart& widok, int tag, const QString& plik);

// The fixed target of the structure report and the graphic HTML: the work
// folder's "Drzewa/", the view's name made file-safe, ".html".
QString PlikHtmlWidoku(const TWidokChart& widok, const QString& folderRoboczy);

// Enabling of the export commands.
bool GrafikaWidokuDostepna(const TWidokChart& widok); // "SVG ...", "Format graficzny"
bool StrukturaPrzodkowDostepna(const TWidokChart& widok);
bool StrukturaPotomkowDostepna(const TWidokChart& widok);
