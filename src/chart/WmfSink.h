#pragma once

#include "chart/ChartScene.h"

#include <QByteArray>
#include <QString>

// A scene as a placeable Windows Metafile, painted by the rules of the
// target (SceneTarget::Pdf: paper, as the chart's metafile export draws it;
// SceneTarget::Screen) with the texts' measured lines. Gradients become their
// mean colour; curves become broken lines.
class WmfSink
{
public:
    explicit WmfSink(SceneTargets target = SceneTarget::Pdf)
        : m_target(target)
    {
    }
    QByteArray toWmf(const ChartScene& scene);

private:
    SceneTargets m_target;
};
