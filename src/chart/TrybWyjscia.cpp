#include "chart/TrybWyjscia.h"

#include "chart/KVDrzewo.h"

#include "foundation/Messages.h"
#include "foundation/PictureHelpers.h"
#include "platform/IniFile.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>

TrybWyjscia gTrybWyjscia;

QStringList ListaHTML;
QStringList ListaRysowania;
QStringList RejestrCzcionekPDF;
double SkalaPDF = 0.0;
int LicznikRamek = 1;
bool MierzSzerokosci = false;
bool PelnyZestawZnakow = false;
double OstatniaSzerokoscTekstu = 0.0;
double OstatniaWysokoscTekstu = 0.0;
double OstatniaWysokoscObrazu = 0.0;
int WysokoscLiniiHTML = -1;
bool ZdjeciaBezOzdob = false;
QPointF PunktStartuLacznika;
QPointF PunktZalamaniaLacznika;
double OutputPageWidth = 0.0;
orma::Progress* PanelPostepu = nullptr;
QString SciezkaGraphviz = DefaultGraphvizPath();

namespace {

struct Collector {
    bool subset = false;
    bool collectPass = false;
    QString chars;
};
Collector gCollector;

QString gLastProgressText;

} // namespace

bool IsExportMode() { return gTrybWyjscia.eksport; }
bool IsPdfMode() { return gTrybWyjscia.eksport && gTrybWyjscia.pdf; }
bool IsHtmlMode() { return gTrybWyjscia.eksport && gTrybWyjscia.html; }
bool IsSvgMode() { return gTrybWyjscia.eksport && gTrybWyjscia.svg; }

void ClearOutputMode() { gTrybWyjscia = TrybWyjscia{}; }

void SetPdfMode()
{
    ClearOutputMode();
    gTrybWyjscia.eksport = true;
    gTrybWyjscia.pdf = true;
}

void SetHtmlMode()
{
    ClearOutputMode();
    gTrybWyjscia.eksport = true;
    gTrybWyjscia.html = true;
    ListaHTML.clear();
    ListaRysowania.clear();
}

void SetSvgMode()
{
    ClearOutputMode();
    gTrybWyjscia.eksport = true;
    gTrybWyjscia.svg = true;
    ListaHTML.clear();
    ListaRysowania.clear();
}

OutputModeScope::OutputModeScope(Mode mode)
{
    switch (mode) {
    case Mode::Pdf: SetPdfMode(); break;
    case Mode::Html: SetHtmlMode(); break;
    case Mode::Svg: SetSvgMode(); break;
    }
}

OutputModeScope::~OutputModeScope() { ClearOutputMode(); }

double ScaleToPdf(double value) { return value * SkalaPDF; }

void SetPdfFontSubset(bool on) { gCollector.subset = on; }
void SetPdfCollectPass(bool on) { gCollector.collectPass = on; }
void ResetPdfFontSubset() { gCollector = Collector{}; }
bool IsPdfFontSubset() { return gCollector.subset; }
bool IsPdfCollectPass() { return gCollector.collectPass; }
QString GetPdfUsedChars() { return gCollector.chars; }

void AddPdfUsedChars(const QString& text)
{
    if (gCollector.subset && gCollector.collectPass)
        gCollector.chars += text;
}

Rgb TColorToRgb(int colour)
{
    if (colour == -1)
        return {255, 255, 255};
    ColorRGB c;
    KolorNaRGB(c, colour);
    return {c.red, c.green, c.blue};
}

double PdfColorComponent(int value) { return value / 255.0; }

std::uint32_t MakeArgb(std::uint8_t a, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return std::uint32_t(a) << 24 | std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | std::uint32_t(b);
}

std::uint32_t MakeGpColor(int colour, int alpha)
{
    const Rgb c = TColorToRgb(colour);
    return MakeArgb(std::uint8_t(alpha), std::uint8_t(c.r), std::uint8_t(c.g), std::uint8_t(c.b));
}

void PokazPostep(const QString& text, int position, int maximum)
{
    if (!PanelPostepu)
        return;
    if (text != gLastProgressText) {
        gLastProgressText = text;
        PanelPostepu->setText(text);
    }
    if (position > 0) {
        PanelPostepu->setMaximum(maximum);
        PanelPostepu->setValue(position);
    }
    QCoreApplication::processEvents();
}

QString FileToBase64(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {};
    return QString::fromLatin1(bytes.toBase64());
}

void OtworzSesjePDF()
{
    SkalaPDF = 2.5;
    LicznikRamek = 1;
    RejestrCzcionekPDF.clear();
    SetPdfMode();
    MierzSzerokosci = true;
}

void ZamknijSesjePDF() { ClearOutputMode(); }

QString DefaultGraphvizPath() { return QStringLiteral("/usr/bin/dot"); }

void WczytajSciezkeGraphviz(const IniFile& ini)
{
    // The program is run from this path as it stands (never through a
    // shell); an empty value would name no program at all.
    const QString value = ini.ReadString(QStringLiteral("Ustawienia"), QStringLiteral("SciezkaGraphviz"),
                                         DefaultGraphvizPath()).trimmed();
    SciezkaGraphviz = value.isEmpty() ? DefaultGraphvizPath() : value;
    // The longest one layout may take before dot is stopped; at least a second.
    LimitCzasuGraphviz =
        std::max(1, ini.ReadInteger(QStringLiteral("Ustawienia"), QStringLiteral("GraphvizLimitCzasu"), 120));
}
