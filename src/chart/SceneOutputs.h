#pragma once

#include <QList>
#include <QSizeF>
#include <QString>

class ChartScene;
class QImage;

// Writing a drawn scene to a file. Each replaces the file only when the whole
// output was written (temporary file, then rename); a failure leaves the old
// file, shows one error naming the file, and gives false.

// Pages of `pageSize` points, each scene drawn at `scale`.
bool SaveScenePagesPdf(const QList<const ChartScene*>& pages, QSizeF pageSize, double scale, const QString& path);
// One PDF page of `pageSize` points; the scene is drawn at SkalaPDF (1 when 0).
bool SaveScenePdf(const ChartScene& scene, QSizeF pageSize, const QString& path);
// The scene painted on a white picture of `size` pixels at `scale`.
QImage SceneToImage(const ChartScene& scene, QSize size, double scale = 1.0);
bool SaveScenePicture(const ChartScene& scene, QSize size, const QString& path, const char* format = "PNG");
// A placeable Windows Metafile.
bool SaveSceneWmf(const ChartScene& scene, const QString& path);
