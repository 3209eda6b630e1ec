#pragma once

#include <QString>

class ChartScene;
struct ScenePicture;

// Writes a scene drawn in HTML mode into ListaHTML (positioned text blocks
// and pictures) and ListaRysowania (DrawLineView and DrawRectangleView calls).
class HtmlSink
{
public:
    void write(const ChartScene& scene);
};

// Writes a scene drawn in SVG mode as SVG elements into ListaRysowania.
class SvgSink
{
public:
    void write(const ChartScene& scene);
};

// The picture as the HTML and SVG outputs embed it: drawn at its box size,
// cut to its shape, encoded as PNG in memory, in base64. Empty when it cannot
// be drawn or encoded (the picture is then left out).
QString EmbeddedPictureBase64(const ScenePicture& picture);
