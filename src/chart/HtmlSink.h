#pragma once

#include <QSet>
#include <QString>

class ChartOutput;
class ChartScene;
struct ScenePicture;

// Writes a scene as the HTML of a chart page into the output's lists:
// ListaHTML gets the positioned text blocks and pictures (the boxes' blocks
// first, as they always stood), ListaRysowania the DrawLineView and
// DrawRectangleView calls. With the output's website option the persons'
// names link their pages and the boxes carry their anchors.
class HtmlSink
{
public:
    explicit HtmlSink(ChartOutput& output)
        : m_output(output)
    {
    }
    void write(const ChartScene& scene);

private:
    ChartOutput& m_output;
};

// The persons whose anchors the HTML of the scene holds when written for a
// website, so that what links into the page links only them.
QSet<int> OsobyZKotwicaHTML(const ChartScene& scene);

// Writes a scene as SVG elements into the output's ListaRysowania.
class SvgSink
{
public:
    explicit SvgSink(ChartOutput& output)
        : m_output(output)
    {
    }
    void write(const ChartScene& scene);

private:
    ChartOutput& m_output;
};

// The picture as the HTML and SVG outputs embed it: drawn at its box size,
// cut to its shape, encoded as PNG in memory, in base64. Empty when it cannot
// be drawn or encoded (the picture is then left out).
QString EmbeddedPictureBase64(const ScenePicture& picture);

// ---- HTML text blocks

// A text as an HTML paragraph. The text is escaped; its line breaks become
// "<br>". Consumes the output's WysokoscLiniiHTML.
QString AkapitHTML(ChartOutput& output, const QString& text, const QString& fontFamily, int size, int style,
                   int colour);
// The same with the line height given (-1 none).
QString AkapitHTMLWithLineHeight(const QString& text, const QString& fontFamily, int size, int style, int colour,
                                 int lineHeight);
// The same around a body that is markup already (its record texts escaped
// by the caller); no line height unless given.
QString AkapitHTMLMarkup(const QString& markup, const QString& fontFamily, int size, int style, int colour,
                         int lineHeight = -1);
// Appends one positioned block to the output's ListaHTML; the contents are
// markup. Blocks without a rectangle are sized from its OutputPageWidth.
void BlokTekstuHTML(ChartOutput& output, const QString& id, int x, int y, int hAlign, int vAlign, const QString& first,
                    const QString& second, bool inRect, int width, int height);
// A record text made safe for HTML and SVG text: & < > " ' escaped, and the
// two crosses of the charts (U+271D, U+271E) written as character references.
QString ChartHtmlText(const QString& text);
