/*
 * Switches an output between painting and its export modes, and serves the drawing with progress,
 * visible areas, colours and file data. A mode setter first clears the flags, so Cel() finds at
 * most one export on. The area methods answer with the page while exporting and with the zoomed
 * window otherwise.
 */
#include "chart/TrybWyjscia.h"

#include "chart/DrawingPrimitives.h"
#include "chart/TWidokChart.h"

#include "foundation/Messages.h"
#include "foundation/PictureHelpers.h"

#include <QCoreApplication>
#include <QFile>

void ChartPrintStop::ZdarzeniaWydruku()
{
    // An invalid timer means no round has run yet, so the first call gets through; restarting
    // after processEvents() counts the 50 ms from the end of a round.
    if (m_zdarzenia.isValid() && m_zdarzenia.elapsed() < 50)
        return;
    QCoreApplication::processEvents();
    m_zdarzenia.start();
}

void ChartOutput::SetPdfMode()
{
    ClearOutputMode();
    Tryb.eksport = true;
    Tryb.pdf = true;
}

void ChartOutput::SetHtmlMode()
{
    ClearOutputMode();
    Tryb.eksport = true;
    Tryb.html = true;
    ListaHTML.clear();
    ListaRysowania.clear();
    MiejscaHTML.clear();
    MiejscaRysowania.clear();
    UzyteKlasy = false;
    KlasyHTML.clear();
}

void ChartOutput::SetSvgMode()
{
    ClearOutputMode();
    Tryb.eksport = true;
    Tryb.svg = true;
    ListaHTML.clear();
    ListaRysowania.clear();
}

SceneTargets ChartOutput::Cel() const
{
    // In the order the modes were always tested in: the first one on wins.
    if (IsPdfMode())
        return SceneTarget::Pdf;
    if (IsHtmlMode())
        return SceneTarget::Html;
    if (IsSvgMode())
        return SceneTarget::Svg;
    return SceneTarget::Screen;
}

void ChartOutput::ResetPdfFontSubset()
{
    m_subset = false;
    m_collectPass = false;
    m_chars.clear();
}

void ChartOutput::AddPdfUsedChars(const QString& text)
{
    // Repeats are kept: the texts are simply joined, in the order they are met.
    if (m_subset && m_collectPass)
        m_chars += text;
}

void PokazPostep(orma::Progress* panel, const QString& text, int position, int maximum)
{
    if (!panel)
        return;
    panel->setText(text);
    if (position > 0) {
        panel->setMaximum(maximum);
        panel->setValue(position);
    }
    QCoreApplication::processEvents();
}

void ChartOutput::PokazPostep(const QString& text, int position, int maximum)
{
    if (!PanelPostepu)
        return;
    // The label is set only when its text changes.
    if (text != m_lastProgressText) {
        m_lastProgressText = text;
        PanelPostepu->setText(text);
    }
    if (position > 0) {
        PanelPostepu->setMaximum(maximum);
        PanelPostepu->setValue(position);
    }
    QCoreApplication::processEvents();
}

QSizeF ChartOutput::WidocznyObszar(const TWidokChart& w) const
{
    if (IsExportMode())
        return StronaEksportu;
    // Pixels to chart units: a bitmap 800 wide at 50 % shows 1600 units.
    const double s = w.Widok.Ustawienia.Skala / 100.0;
    return {w.SzerokoscBitmapy / s, w.WysokoscBitmapy / s};
}

QSizeF ChartOutput::WidocznyObszarGrafu(const TWidokChart& w) const
{
    if (IsExportMode())
        return StronaEksportu;
    const TUstawiniaWidoku& u = w.Widok.Ustawienia;
    const double z = std::max(u.Skala, 1) / 100.0;
    return {u.SzerokoscOkna / z, u.WysokoscOkna / z};
}

Rgb TColorToRgb(int colour)
{
    if (colour == -1)
        return {255, 255, 255};
    ColorRGB c;
    KolorNaRGB(c, colour);
    return {c.red, c.green, c.blue};
}

double PdfColorComponent(int value)
{
    return value / 255.0;
}

std::uint32_t MakeArgb(std::uint8_t a, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    // Widened before shifting, because a byte promotes to a signed int and an alpha of 128 or more
    // would reach its sign bit.
    return std::uint32_t(a) << 24 | std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | std::uint32_t(b);
}

std::uint32_t MakeGpColor(int colour, int alpha)
{
    // Colour -1 becomes white here, so with alpha 255 it gives 0xFFFFFFFF.
    const Rgb c = TColorToRgb(colour);
    return MakeArgb(std::uint8_t(alpha), std::uint8_t(c.r), std::uint8_t(c.g), std::uint8_t(c.b));
}

QString FileToBase64(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // readAll() can return part of a file when reading fails, so the error is checked before the
    // bytes are encoded.
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {};
    return QString::fromLatin1(bytes.toBase64());
}
