#pragma once

#include "chart/ChartScene.h"

#include <QElapsedTimer>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <climits>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

class TWidokChart;
namespace orma {
class Progress;
}

// Drawing a chart, and where it goes:
//
//     ChartOutput out;                  // made by the caller, one per output
//     out.SetPdfMode();                 // or SetHtmlMode, SetSvgMode; the screen: none
//     ChartScene scene = RysujWidok(widok, out, x, y);   // chart/RysujWidok.h
//                                       // (RysujWidokDo: into a scene kept for the next drawing)
//     PainterSink(painter, out).paint(scene);   // PDF, printer, pictures, screen
//     HtmlSink(out).write(scene);       // into out.ListaHTML and out.ListaRysowania
//     SvgSink(out).write(scene);        // into out.ListaRysowania
//
// The drawing builds the same scene for every output; the output value holds
// what one output needs while it is drawn and written (its lists, its PDF
// state, its page, its progress and stop flags) and the options its sink
// reads. Nothing of it is program-wide: two charts can be drawn at once, each
// with its own value, on threads of their own (the view, its database records
// and the value are then that thread's alone).

// The output mode: off (painting on a screen, a picture or a printer) unless
// one of the exports is on; only one export mode is on at a time.
struct TrybWyjscia
{
    bool eksport = false;
    bool pdf = false;
    bool html = false;
    bool svg = false;
};

// A printout the user follows and can stop (the print window's): while it may
// be stopped, long drawing hears the window's events between elements and
// ends at the next element once a stop was asked for.
struct ChartPrintStop
{
    bool Cancellable = false;
    bool StopRequested = false;

    bool Stopped() const { return Cancellable && StopRequested; }
    // While drawing the items of a stoppable printout: the window's pending
    // events (the stop button among them) at most every 50 ms, so a page of
    // thousands of items is not slowed by one round of events per item. The
    // events processed by the caller itself (between pages) count as a round.
    void ZdarzeniaWydruku();
    void ZdarzeniaWydrukuPrzetworzone() { m_zdarzenia.start(); }

private:
    QElapsedTimer m_zdarzenia;
};

class ChartOutput
{
public:
    // ---- the output mode

    TrybWyjscia Tryb;
    bool IsExportMode() const { return Tryb.eksport; }
    bool IsPdfMode() const { return Tryb.eksport && Tryb.pdf; }
    bool IsHtmlMode() const { return Tryb.eksport && Tryb.html; }
    bool IsSvgMode() const { return Tryb.eksport && Tryb.svg; }
    // Each setter clears every mode first. PDF keeps the output lists; HTML
    // and SVG empty them.
    void SetPdfMode();
    void SetHtmlMode();
    void SetSvgMode();
    // Back to plain painting; the lists keep what was written.
    void ClearOutputMode() { Tryb = TrybWyjscia{}; }
    // The output of the sinks: SceneTarget::Pdf, Html, Svg, or Screen.
    SceneTargets Cel() const;

    // The scale in percent the output is made at, which decides how much a
    // box shows (the short name only at 40 % or less): the screen's zoom for
    // the screen, the print scale for a printout, the full size otherwise.
    int SkalaTresci = 100;

    // ---- HTML and SVG output, written by HtmlSink and SvgSink

    QStringList ListaHTML;      // positioned text blocks and pictures
    QStringList ListaRysowania; // HTML drawing calls or SVG elements
    // The width of the chart page (HTML blocks without a rectangle are sized
    // from it).
    double OutputPageWidth = 0.0;
    // The one-shot line height of the next paragraph of AkapitHTML, -1 none.
    int WysokoscLiniiHTML = -1;
    // The pages of the website: HTML names link their persons' pages and
    // the boxes carry the persons' anchors.
    bool Serwis = false;
    // A page of more blocks and pictures than this writes what its boxes'
    // styles share as classes, each defined once in KlasyHTML (".kN{...}"
    // lines), and keeps only the box's place inline. UzyteKlasy tells
    // whether the last write did.
    qint64 KlasyPonadRamek = std::numeric_limits<qint64>::max();
    bool UzyteKlasy = false;
    QString KlasyHTML;
    // With the classes: the address a picture's PNG data (base64) is
    // written as instead of the data themselves; none keeps the data.
    std::function<QString(const QString& base64)> AdresObrazuHTML;
    // What a page split across its width needs of every line the sink wrote,
    // recorded as it writes it, so the lines are never read back.
    struct MiejsceBlokuHTML
    {
        int lewa = INT_MIN; // the "left:" of the box as written, INT_MIN none
        int odLewej = 0;    // where its number stands in the line, and its length
        int dlLewej = 0;
        int osoba = -1; // the person whose anchor the box holds, -1 none
    };
    struct MiejsceRysunkuHTML
    {
        int linia = 0;        // its line in ListaRysowania
        bool odcinek = false; // DrawLineView (else DrawRectangleView)
        bool liczby = false;  // its numbers read as written (else it is drawn on every part)
        // x1 and x2 of a line, x and the width of a rectangle, and where the
        // x's stand in the line (their first character and their length).
        double v0 = 0;
        double v2 = 0;
        quint16 od0 = 0;
        quint16 dl0 = 0;
        quint16 od2 = 0;
        quint16 dl2 = 0;
    };
    bool MiejscaHTMLZapisz = false;
    std::vector<MiejsceBlokuHTML> MiejscaHTML; // one per line of ListaHTML the sink wrote, in order
    std::vector<MiejsceRysunkuHTML> MiejscaRysowania;

    // ---- a PDF output

    QStringList RejestrCzcionekPDF; // font keys of the PDF, as the painter meets them
    double SkalaPDF = 0.0;          // chart units to PDF page units
    int LicznikRamek = 1;           // makes gradient names unique in one PDF
    bool PelnyZestawZnakow = false; // PDF fonts embed every character they have
    double ScaleToPdf(double value) const { return value * SkalaPDF; }

    // The characters drawn, for PDF font subsets: a collecting pass of the
    // painter only gathers the texts of the scene.
    void SetPdfFontSubset(bool on) { m_subset = on; }
    void SetPdfCollectPass(bool on) { m_collectPass = on; }
    void ResetPdfFontSubset();
    void AddPdfUsedChars(const QString& text);
    bool IsPdfFontSubset() const { return m_subset; }
    bool IsPdfCollectPass() const { return m_collectPass; }
    QString GetPdfUsedChars() const { return m_chars; }

    // ---- what the drawing reads of its output

    // The page of an export: what a box must touch to be drawn, where the
    // paged outputs put the header and footer.
    QSizeF StronaEksportu{595, 842};
    // The printout this output belongs to, none when it cannot be stopped.
    ChartPrintStop* Druk = nullptr;
    bool Zatrzymano() const { return Druk && Druk->Stopped(); }
    bool ZatrzymanieMozliwe() const { return Druk && Druk->Cancellable; }
    // The progress of a long output (none: nothing is shown).
    orma::Progress* PanelPostepu = nullptr;
    void PokazPostep(const QString& text, int position, int maximum);
    // One picture per file for every scene drawn for this output: the pages
    // of one document show the same pictures, read once and put into the
    // document once.
    ChartScene Obrazy;

    // The part of the chart a drawing must show, from its origin: the
    // window at the zoom on screen, the page in an export.
    QSizeF WidocznyObszar(const TWidokChart& widok) const;
    // The same for the All-In-One graph, whose window is the view's own.
    QSizeF WidocznyObszarGrafu(const TWidokChart& widok) const;
    // A paged output puts the header and footer on each page.
    bool NaglowekNaStronie() const { return IsPdfMode(); }
    // The scale the title block tells of: the PDF's, else 1.
    double SkalaWydruku() const { return IsPdfMode() && SkalaPDF > 0 ? SkalaPDF : 1.0; }

private:
    bool m_subset = false;
    bool m_collectPass = false;
    QString m_chars;
    QString m_lastProgressText;
};

// The progress of long work on a panel: the text when it changed, the bar
// from a position above 0; pending window events are processed.
void PokazPostep(orma::Progress* panel, const QString& text, int position, int maximum);

// ---- Colours (values with red in the lowest byte, -1 none)

struct Rgb
{
    int r = 0;
    int g = 0;
    int b = 0;
};
Rgb TColorToRgb(int colour);
double PdfColorComponent(int value);
std::uint32_t MakeArgb(std::uint8_t a, std::uint8_t r, std::uint8_t g, std::uint8_t b);
std::uint32_t MakeGpColor(int colour, int alpha);

// ---- Small services of the drawing layer

// The file's bytes in base64; empty when it cannot be read.
QString FileToBase64(const QString& path);
