#pragma once

class ChartScene;
class QPainter;

// Paints a scene with a painter: screen widgets, pictures, PDF pages and
// printers alike. Zoom, scroll and the PDF scale come only from the painter's
// transform, so every surface shows the same lines of text and the same shapes.
class PainterSink
{
public:
    explicit PainterSink(QPainter& painter) : m_painter(painter) {}
    void paint(const ChartScene& scene);

private:
    QPainter& m_painter;
};
