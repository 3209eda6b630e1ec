/*
 * Fits a picture file into a box and adds it to a chart scene, or only measures it when drawing is
 * switched off. RysujObraz settles the special shape codes first, takes the image from the scene,
 * lets fitted() compute the rectangle and hands both over as a ScenePicture. The remaining
 * functions build the clipping outlines for shapes and read an image's stored size and resolution.
 */
#include "chart/ChartScene.h"
#include "chart/DrawingPrimitives.h"
#include "chart/ScenePainting.h"

#include <QImageReader>

#include <algorithm>

QPainterPath SciezkaKsztaltuPDF(double cx, double cy, double w, double h, int shape)
{
    // A shape number without a branch here gives an empty path.
    QPainterPath path;
    const QRectF r(cx - w / 2, cy - h / 2, w, h);
    if (shape == 1) {
        path.addRect(r);
    } else if (shape == 2) {
        // Each half is one cubic curve whose control points lie 2w/3 out. Its middle reaches three
        // quarters of that, exactly w/2: for w = 90, k is 60 and the curve reaches 45.
        const double k = 2 * w / 3;
        path.moveTo(cx, cy - h / 2);
        path.cubicTo(cx + k, cy - h / 2, cx + k, cy + h / 2, cx, cy + h / 2);
        path.cubicTo(cx - k, cy + h / 2, cx - k, cy - h / 2, cx, cy - h / 2);
        path.closeSubpath();
    } else if (shape == 3) {
        path = OctagonPath(r);
    }
    return path;
}

bool GetImageSizeDpi(const QString& path, double& width, double& height, double& dpi)
{
    QImageReader reader(path);
    // Width and height are those stored in the file, with no rotation from its orientation tag
    // applied.
    reader.setAutoTransform(false);
    const QImage image = reader.read();
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return false;
    width = image.width();
    height = image.height();
    // Dots per metre become dots per inch: 11811 gives about 300.
    dpi = image.dotsPerMeterX() * 0.0254;
    return true;
}

namespace {

// The picture fitted into the box R of an image iw × ih (never enlarged),
// placed by the two placements.
QRectF fitted(QRectF R, int width, int height, double iw, double ih, int hPlace, int vPlace)
{
    // A 400 × 100 image in a 200 × 100 box gets r = 0.5, dx = 0 and dy = 25; with vPlace 1 it
    // stands 25 down and is 50 high.
    const double r = std::min({double(width) / iw, double(height) / ih, 1.0});
    double dx = (width - iw * r) / 2;
    double dy = (height - ih * r) / 2;
    // Placement -1 drops the free space on its axis, so the picture is stretched over the whole
    // box there.
    if (hPlace == -1)
        dx = 0;
    if (vPlace == -1)
        dy = 0;
    R.translate(hPlace == 1 ? dx : hPlace == 2 ? 2 * dx : 0, vPlace == 1 ? dy : vPlace == 2 ? 2 * dy : 0);
    R.setWidth(R.width() - 2 * dx);
    R.setHeight(R.height() - 2 * dy);
    return R;
}

} // namespace

double RysujObraz(ChartScene& scene, const QString& file, int left, int top, int right, int bottom, double scale,
                  int hPlace, int vPlace, int shape, bool frame, int outline, int fill, bool plainWhenRequested,
                  bool draw, double* fittedHeight)
{
    if (fittedHeight)
        *fittedHeight = 0;
    const int width = right - left;
    const int height = bottom - top;
    if (width == 0 || height == 0)
        return 0;
    const bool given100 = shape == 100;
    if (given100) {
        shape = 0;
        frame = false;
    }
    const bool plain = plainWhenRequested && scene.ZdjeciaBezOzdob;
    if (plain) {
        frame = false;
        shape = 0;
    }
    const QRectF box(left * scale, top * scale, width * scale, height * scale);

    if (shape == 200) {
        // An outline where the picture would stand on screen, the picture
        // itself on paper; HTML and SVG leave it out.
        const int iw = int(0.8 * box.width());
        // The outline stands for an image of 80% by 90% of the box, so the reported height does
        // not depend on the file.
        const int ih = int(0.9 * box.height());
        if (iw == 0 || ih == 0)
            return 0;
        const QRectF screen = fitted(box, width, height, iw, ih, hPlace, vPlace);
        if (fittedHeight)
            *fittedHeight = screen.height();
        if (!draw)
            return width;
        {
            // The inner block ends this scope before the one for paper opens.
            const ChartScene::TargetScope only(scene, SceneTarget::Screen);
            SceneShape s;
            s.path.addRect(screen);
            s.outline = outline;
            scene.add(std::move(s));
        }
        const std::shared_ptr<const QImage> image = scene.picture(file);
        if (image && image->width() > 0 && image->height() > 0) {
            const ChartScene::TargetScope only(scene, SceneTarget::Pdf);
            ScenePicture p;
            p.image = image;
            p.file = file;
            p.rect = fitted(box, width, height, image->width(), image->height(), hPlace, vPlace);
            scene.add(std::move(p));
        }
        return width;
    }

    const std::shared_ptr<const QImage> image = scene.picture(file);
    if (!image || image->width() == 0 || image->height() == 0)
        return 0;
    const QRectF R = fitted(box, width, height, image->width(), image->height(), hPlace, vPlace);
    if (fittedHeight)
        *fittedHeight = R.height();
    // A measuring call stops here with the fitted height already set. The result is the unscaled
    // width of the box, not of the picture; 0 means there was nothing to place.
    if (!draw)
        return width;
    ScenePicture p;
    p.image = image;
    p.file = file;
    p.rect = R;
    p.clipShape = shape;
    p.frame = frame;
    p.belowAll = given100;
    p.plain = plain;
    p.outline = outline;
    p.fill = fill;
    scene.add(std::move(p));
    return width;
}

QPainterPath PagedShapePath(const QRectF& r, int shape)
{
    return SciezkaKsztaltuPDF(r.center().x(), r.center().y(), r.width(), r.height(), shape);
}
