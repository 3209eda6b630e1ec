#pragma once

#include <QList>
#include <QSizeF>
#include <QString>

#include "chart/TrybWyjscia.h"

class TWidokChart;
namespace orma {
class Progress;
}

// The chart of a view on PDF pages: one page the chart's size ("onepage"),
// A4 to A0 sheets glued along 1 cm strips, or strips of a plotter roll; the
// fan chart's own page laid on a page of a chosen size; and the pages of a
// finished PDF as pictures or HTML pages.

// The page geometry of a PDF output (chart units).
struct PdfPageGrid
{
    double pageWidth = 595;
    double pageHeight = 842;
    double gridWidth = 595;   // columns × effective page width
    double gridHeight = 842;  // rows × effective page height
    double offsetX = 0;       // the chart moved right inside the grid
    double offsetY = 0;       // and down
    double exportScale = 1.0; // points per chart unit
};

// A printout of chart pages the print window follows: its stop flags, the
// page being drawn and the number of pages (both 0 between printouts), and
// the geometry of the pages the last output wrote.
struct ChartPrintRun : ChartPrintStop
{
    int NumerStrony = 0;
    int LiczbaStron = 0;
    PdfPageGrid Siatka;
};

// The plotter rolls the program knows, with their captions.
class UTILfunRolkiPloter
{
public:
    struct Rolka
    {
        int kod = 0; // width in mm, or 0 "actual size", 1 "nearest roll"
        QString opis;
    };
    UTILfunRolkiPloter();
    const QList<Rolka>& Rolki() const { return m_rolki; }

    static double PointsToMm(double x) { return x / 72.0 * 25.4; }
    static double MmToPoints(double x) { return x / 25.4 * 72.0; }
    // The roll of a page-size text for a chart `mm` wide: "dopasowa" the
    // nearest roll, else the width the text names (420, 610, 914); 0 none.
    static int GetRolka(const QString& rozmiar, int mm);
    static int GetDomyslnaRolka() { return 914; }
    static int GetNajblizszaRolka(int mm);

private:
    QList<Rolka> m_rolki;
};

// Where the pages of a chart go: computed before anything is drawn.
struct UkladStronPdf
{
    PdfPageGrid siatka;
    double zakladkaX = 0; // the glue strip at the right of a sheet
    double zakladkaY = 0; // and at its bottom
    int kolumny = 1;
    int wiersze = 1;
    bool standard = false; // an A4 … A0 sheet
    bool jednaStrona = false;
    bool ploter = false;
    int rolka = 0;                // mm, plotter only
    double skalaBiblioteki = 1.0; // chart units to PDF units
    double jednostka = 1.0;       // PDF units to points (UserUnit), 1 none
};

// The largest page side a PDF may have, in PDF units.
constexpr double MaksStronaPdf = 14400.0;
// The glue strip: one centimetre.
constexpr double ZakladkaStrony = 72.0 / 2.54;

// The pages of a chart W × H at `skala` points per unit for the page-size
// text ("onepage", "A4" … "A0", or a text containing "Ploter"). `pionowo`
// is ignored for one page and rolls; `rolkaWzdluzSzerokosci` says the roll's
// width runs along the chart's width.
UkladStronPdf ObliczUkladStron(double W, double H, double skala, const QString& rozmiar, bool pionowo,
                               bool rolkaWzdluzSzerokosci);

enum class WynikWydruku { Zapisano, Przerwano, Blad };

// The chart of the laid-out view to a PDF file. The file is replaced only
// after the whole document was written: a stop of the printout `druk` or a
// failure leaves the old file and no part of the new one. The view's scroll
// origin and draw-everything flag are restored on every path. `postep`,
// when given, shows the pages; `druk`, when given, can stop the output,
// counts its pages and receives their geometry.
WynikWydruku DrzewoDoPdf(TWidokChart& widok, orma::Progress* postep, const QString& plik, double skala,
                         const QString& rozmiar, bool pionowo, bool tlo, bool rolkaWzdluzSzerokosci,
                         ChartPrintRun* druk = nullptr);

// The same pages as pictures of the render format (1 JPEG, 5 PNG) at `dpi`,
// drawn straight from the chart: each page's scene is built in turn and the
// pages are painted and encoded side by side, each with a painter of its
// own. Named as StronyPdfDoPlikow names them; every picture goes through one
// batch, so a stop or a failure replaces none of the earlier ones (`liczba`
// is then 0).
WynikWydruku DrzewoDoObrazow(TWidokChart& widok, orma::Progress* postep, const QString& wyjscie, double skala,
                             const QString& rozmiar, bool pionowo, bool tlo, bool rolkaWzdluzSzerokosci, int format,
                             int dpi, int& liczba, ChartPrintRun* druk = nullptr);

// The fan chart alone as one page of the chart's size.
bool ZapiszWachlarzPdf(TWidokChart& widok, const QString& plik);
// The fan chart's page `wachlarzPdf` laid centred on a page of the chosen
// size, with the page frame, title block, header and footer of the view;
// `druk`, when given, receives the page geometry.
bool DrukujNaPloterze(TWidokChart& widok, const QString& wachlarzPdf, const QString& plik, bool tlo, double skala,
                      const QString& rozmiar, bool pionowo, ChartPrintRun* druk = nullptr);

// The pages of a PDF as files of the render format (1 JPEG, 5 PNG, 9 HTML)
// at `dpi`: one page keeps the output name, more pages are named
// "name (1).ext", "name (2).ext", …; `liczba` receives the number of files.
// Nothing is replaced unless every page was rendered (a stop or failure
// writes none; `liczba` is then 0).
// `druk`, when given, can stop it and counts its pages.
WynikWydruku StronyPdfDoPlikow(const QString& pdf, const QString& wyjscie, int format, int dpi, int& liczba,
                               ChartPrintRun* druk = nullptr);
// The name of page `strona` of `liczba` pages.
QString NazwaPlikuStrony(const QString& wyjscie, int strona, int liczba);
