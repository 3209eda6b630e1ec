#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>

#include <cstdint>

class IniFile;
namespace orma { class Progress; }

// Where the drawing primitives send their output. Off (plain painting on a
// screen, picture or printer) unless an export switched a mode on; only one
// mode is on at a time. Program-wide, user-interface thread only.
struct TrybWyjscia {
    bool eksport = false;
    bool pdf = false;
    bool html = false;
    bool svg = false;
};
extern TrybWyjscia gTrybWyjscia;

bool IsExportMode();
bool IsPdfMode();
bool IsHtmlMode();
bool IsSvgMode();
// Each setter clears every mode first. PDF keeps the output lists; HTML and
// SVG empty them.
void SetPdfMode();
void SetHtmlMode();
void SetSvgMode();
// Back to plain painting; the lists keep what the last export wrote.
void ClearOutputMode();

// Switches a mode on for its lifetime and always clears it at the end, so an
// export that fails or is stopped never leaves the next screen paint
// writing into the lists.
class OutputModeScope
{
public:
    enum class Mode { Pdf, Html, Svg };
    explicit OutputModeScope(Mode mode);
    ~OutputModeScope();
    OutputModeScope(const OutputModeScope&) = delete;
    OutputModeScope& operator=(const OutputModeScope&) = delete;
};

// ---- Output lists and the state of a running PDF output

extern QStringList ListaHTML;          // positioned text blocks and pictures
extern QStringList ListaRysowania;     // HTML drawing calls or SVG elements
extern QStringList RejestrCzcionekPDF; // font keys registered in the running PDF
extern double SkalaPDF;                // chart units to PDF page units
extern int LicznikRamek;               // makes gradient names unique in one PDF
extern bool MierzSzerokosci;           // the PDF text primitive measures widths
extern bool PelnyZestawZnakow;         // PDF fonts embed every character they have
extern double OstatniaSzerokoscTekstu;
extern double OstatniaWysokoscTekstu;
extern double OstatniaWysokoscObrazu;
extern int WysokoscLiniiHTML;          // one-shot line height of the next HTML paragraph, -1 none
extern bool ZdjeciaBezOzdob;           // pictures drawn plain on request
extern QPointF PunktStartuLacznika;    // connector start point P0
extern QPointF PunktZalamaniaLacznika; // elbow corner or first control point P1
// The width of the chart page of the running output (HTML blocks without a
// rectangle are sized from it).
extern double OutputPageWidth;

double ScaleToPdf(double value);

// ---- Collector of the characters drawn, for PDF font subsets

void SetPdfFontSubset(bool on);
void SetPdfCollectPass(bool on);
void ResetPdfFontSubset();
void AddPdfUsedChars(const QString& text);
bool IsPdfFontSubset();
bool IsPdfCollectPass();
QString GetPdfUsedChars();

// ---- Colours (values with red in the lowest byte, -1 none)

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};
Rgb TColorToRgb(int colour);
double PdfColorComponent(int value);
std::uint32_t MakeArgb(std::uint8_t a, std::uint8_t r, std::uint8_t g, std::uint8_t b);
std::uint32_t MakeGpColor(int colour, int alpha);

// ---- Small services of the drawing layer

// The progress of a long chart output (none: nothing is shown).
extern orma::Progress* PanelPostepu;
void PokazPostep(const QString& text, int position, int maximum);

// The file's bytes in base64; empty when it cannot be read.
QString FileToBase64(const QString& path);

// The measuring session of the All-In-One graph: PDF mode at scale 2.5.
void OtworzSesjePDF();
void ZamknijSesjePDF();

// The Graphviz dot program: [Ustawienia] SciezkaGraphviz of the settings
// file, /usr/bin/dot by default.
extern QString SciezkaGraphviz;
QString DefaultGraphvizPath();
void WczytajSciezkeGraphviz(const IniFile& ini);
