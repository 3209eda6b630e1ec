#pragma once

#include <QByteArray>
#include <QString>

class ChartScene;

// A scene as a placeable Windows Metafile, painted by the rules of the paged
// outputs (its texts keep the measured lines). Gradients become their mean
// colour; curves become broken lines.
class WmfSink
{
public:
    QByteArray toWmf(const ChartScene& scene);
};
