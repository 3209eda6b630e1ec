#pragma once

#include "chart/ChartScene.h"

class ChartOutput;
class QPainter;

// Paints a scene with a painter: screen widgets, pictures, PDF pages and
// printers alike. Zoom, scroll and the PDF scale come only from the painter's
// transform, so every surface shows the same lines of text and the same shapes.
// A PDF output paints by the rules of paper (the texts of a box stand lower,
// the ends of lines stay at any zoom, frames and pictures keep their paper
// forms) and registers each font it meets in its RejestrCzcionekPDF; its
// collecting pass paints nothing and only gathers the texts' characters.
// Anything else paints by the rules of the screen, selections shown. A
// caller that knows its surface (the PDF writer) names the rules itself.
class PainterSink
{
public:
    explicit PainterSink(QPainter& painter)
        : m_painter(painter)
    {
    }
    PainterSink(QPainter& painter, ChartOutput& output);
    PainterSink(QPainter& painter, ChartOutput& output, SceneTargets target)
        : m_painter(painter),
          m_output(&output),
          m_target(target)
    {
    }
    void paint(const ChartScene& scene);

private:
    QPainter& m_painter;
    ChartOutput* m_output = nullptr;
    SceneTargets m_target = SceneTarget::Screen;
};
