/*
 * Turns a ChartScene into a PDF, a raster picture or a Windows Metafile. Both SaveScenePdf
 * overloads end in SaveScenePagesPdf, SaveScenePicture encodes what SceneToImage paints, and
 * SaveSceneWmf writes the bytes a WmfSink builds. PDF and picture output draw through a
 * PainterSink on a scaled QPainter. Each save reports its failures through failed(), while
 * SceneToImage shows no message and returns a null image.
 */
#include "chart/SceneOutputs.h"

#include "chart/ChartScene.h"
#include "chart/PainterSink.h"
#include "chart/TrybWyjscia.h"
#include "chart/WmfSink.h"

#include "foundation/Messages.h"
#include "platform/PdfLib.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cmath>

namespace {

// Returns false itself, so a caller can show the error and leave in one statement.
bool failed(const QString& path)
{
    orma::showError(
        QCoreApplication::translate("SceneOutputs", "Nie można zapisać pliku: %1").arg(QDir::toNativeSeparators(path)));
    return false;
}

} // namespace

bool SaveScenePagesPdf(const QList<const ChartScene*>& pages, QSizeF pageSize, double scale, const QString& path,
                       ChartOutput* output)
{
    // The fonts go into the output the caller gives, whatever it was drawn
    // for: these pages are paper.
    ChartOutput own;
    own.SetPdfMode();
    ChartOutput& out = output ? *output : own;
    // The writer makes pages of whole points; a page that is not whole (a
    // plotter roll, a chart's own size) is painted on the next whole size
    // beside the target and gets its exact page box on the way there.
    const QSizeF whole(std::ceil(pageSize.width() - 1e-6), std::ceil(pageSize.height() - 1e-6));
    // A page of 595.5 x 842 points gives 596 x 842 and goes the indirect way; 1e-6 is taken off
    // first so that rounding noise such as 842.0000001 does not grow to 843.
    const bool exact = whole == pageSize;
    QSaveFile target(path);
    QTemporaryFile painted(QFileInfo(path).absolutePath() + QStringLiteral("/.orma-XXXXXX.pdf"));
    QIODevice* device = &target;
    if (!exact)
        device = &painted;
    if (!(exact ? target.open(QIODevice::WriteOnly) : painted.open()))
        return failed(path);
    {
        // The writer and painter live only in this block, so both are gone before their device is
        // closed or committed.
        QPdfWriter writer(device);
        writer.setPdfVersion(QPagedPaintDevice::PdfVersion_1_6);
        // At 72 dots per inch one device unit is one point, so `scale` maps scene units straight
        // to points.
        writer.setResolution(72);
        writer.setPageSize(QPageSize(whole, QPageSize::Point));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setCreator(QStringLiteral("Ormadesk"));
        QPainter painter;
        if (!painter.begin(&writer)) {
            target.cancelWriting();
            return failed(path);
        }
        painter.scale(scale, scale);
        for (qsizetype i = 0; i < pages.size(); ++i) {
            // The writer starts with its first page open, so a new one is needed only between
            // scenes; an empty list gives one blank page.
            if (i > 0)
                writer.newPage();
            PainterSink(painter, out, SceneTarget::Pdf).paint(*pages[i]);
        }
        painter.end();
    }
    if (!exact) {
        // The file keeps its name after closing, and the QTemporaryFile deletes it when the
        // function returns.
        painted.close();
        if (!PdfLib::SetPageBox(painted.fileName(), pageSize, path))
            return failed(path);
        return true;
    }
    if (!target.commit())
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
    // An empty size or a failed allocation gives a null image, on which a painter cannot begin.
    if (image.isNull())
        return image;
    // A new QImage holds uninitialised pixels, so it must be filled before painting.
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
    // The steps run left to right and stop at the first failure, so commit() is reached only after
    // a full encode.
    if (image.isNull() || !file.open(QIODevice::WriteOnly) || !image.save(&file, format) || !file.commit())
        return failed(path);
    return true;
}

bool SaveSceneWmf(const ChartScene& scene, const QString& path, SceneTargets target)
{
    const QByteArray bytes = WmfSink(target).toWmf(scene);
    QSaveFile file(path);
    // A short write counts as a failure, which keeps commit() from running on part of the
    // metafile.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return failed(path);
    return true;
}
