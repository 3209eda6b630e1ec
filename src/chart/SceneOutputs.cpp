#include "chart/SceneOutputs.h"

#include "chart/ChartScene.h"
#include "chart/PainterSink.h"
#include "chart/TrybWyjscia.h"
#include "chart/WmfSink.h"

#include "foundation/Messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

bool failed(const QString& path)
{
    orma::showError(QCoreApplication::translate("SceneOutputs", "Nie można zapisać pliku: %1")
                        .arg(QDir::toNativeSeparators(path)));
    return false;
}

} // namespace

bool SaveScenePagesPdf(const QList<const ChartScene*>& pages, QSizeF pageSize, double scale, const QString& path,
                       ChartOutput* output)
{
    ChartOutput own;
    own.SetPdfMode();
    ChartOutput& out = output && output->IsPdfMode() ? *output : own;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(path);
    {
        QPdfWriter writer(&file);
        writer.setPdfVersion(QPagedPaintDevice::PdfVersion_1_6);
        writer.setResolution(72);
        writer.setPageSize(QPageSize(pageSize, QPageSize::Point));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setCreator(QStringLiteral("Ormadesk"));
        QPainter painter;
        if (!painter.begin(&writer)) {
            file.cancelWriting();
            return failed(path);
        }
        painter.scale(scale, scale);
        for (qsizetype i = 0; i < pages.size(); ++i) {
            if (i > 0)
                writer.newPage();
            PainterSink(painter, out).paint(*pages[i]);
        }
        painter.end();
    }
    if (!file.commit())
        return failed(path);
    return true;
}

bool SaveScenePdf(const ChartScene& scene, QSizeF pageSize, const QString& path, ChartOutput& output)
{
    return SaveScenePagesPdf({&scene}, pageSize, output.SkalaPDF > 0 ? output.SkalaPDF : 1.0, path, &output);
}

bool SaveScenePdf(const ChartScene& scene, QSizeF pageSize, const QString& path)
{
    return SaveScenePagesPdf({&scene}, pageSize, 1.0, path);
}

QImage SceneToImage(const ChartScene& scene, QSize size, double scale)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    PainterSink(painter).paint(scene);
    return image;
}

bool SaveScenePicture(const ChartScene& scene, QSize size, const QString& path, const char* format)
{
    const QImage image = SceneToImage(scene, size);
    QSaveFile file(path);
    if (image.isNull() || !file.open(QIODevice::WriteOnly) || !image.save(&file, format) || !file.commit())
        return failed(path);
    return true;
}

bool SaveSceneWmf(const ChartScene& scene, const QString& path, SceneTargets target)
{
    const QByteArray bytes = WmfSink(target).toWmf(scene);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return failed(path);
    return true;
}
