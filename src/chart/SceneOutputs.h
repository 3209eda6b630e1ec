#pragma once

#include "chart/ChartScene.h"

#include <QList>
#include <QSizeF>
#include <QString>

class ChartOutput;
class QImage;

// Writing a drawn scene to a file. Each replaces the file only when the whole
// output was written (temporary file, then rename); a failure leaves the old
// file, shows one error naming the file, and gives false.

// Pages of `pageSize` points, each scene painted by the rules of paper at
// `scale`; the fonts met go into the output given, whatever mode it is in
// (an output of its own when none is).
bool SaveScenePagesPdf(const QList<const ChartScene*>& pages, QSizeF pageSize, double scale, const QString& path,
                       ChartOutput* output = nullptr);
// One PDF page of `pageSize` points; the scene is drawn at the output's
// SkalaPDF (1 when 0).
bool SaveScenePdf(const ChartScene& scene, QSizeF pageSize, const QString& path, ChartOutput& output);
bool SaveScenePdf(const ChartScene& scene, QSizeF pageSize, const QString& path);
// The scene painted by the rules of the screen on a white picture of `size`
// pixels at `scale`.
QImage SceneToImage(const ChartScene& scene, QSize size, double scale = 1.0);
bool SaveScenePicture(const ChartScene& scene, QSize size, const QString& path, const char* format = "PNG");
// A placeable Windows Metafile, painted by the rules of the target.
bool SaveSceneWmf(const ChartScene& scene, const QString& path, SceneTargets target = SceneTarget::Pdf);
