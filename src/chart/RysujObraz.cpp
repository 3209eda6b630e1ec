#include "chart/ChartScene.h"
#include "chart/DrawingPrimitives.h"
#include "chart/TrybWyjscia.h"

#include <QImageReader>

QPainterPath SciezkaKsztaltuPDF(double cx, double cy, double w, double h, int shape)
{
    QPainterPath path;
    const QRectF r(cx - w / 2, cy - h / 2, w, h);
    if (shape == 1) {
        path.addRect(r);
    } else if (shape == 2) {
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
    reader.setAutoTransform(false);
    const QImage image = reader.read();
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return false;
    width = image.width();
    height = image.height();
    dpi = image.dotsPerMeterX() * 0.0254;
    return true;
}

namespace {

QPainterPath shapePath(const QRectF& r, int shape)
{
    return SciezkaKsztaltuPDF(r.center().x(), r.center().y(), r.width(), r.height(), shape);
}

void addShape(ChartScene& scene, const QPainterPath& path, int fill, int outline, double width)
{
    SceneShape s;
    s.path = path;
    s.fill = fill;
    s.outline = outline;
    s.lineWidth = width;
    scene.add(std::move(s));
}

} // namespace

double RysujObraz(ChartScene& scene, const QString& file, int left, int top, int right, int bottom, double scale,
                  int hPlace, int vPlace, int shape, bool frame, int outline, int fill, bool plainWhenRequested,
                  bool draw)
{
    OstatniaWysokoscObrazu = 0;
    const int width = right - left;
    const int height = bottom - top;
    if (width == 0 || height == 0)
        return 0;
    const bool given100 = shape == 100;
    if (given100) {
        shape = 0;
        frame = false;
    }
    bool withOutline = true;
    const bool plain = plainWhenRequested && ZdjeciaBezOzdob;
    if (plain) {
        withOutline = false;
        frame = false;
        shape = 0;
    }
    QRectF R(left * scale, top * scale, width * scale, height * scale);

    const bool pdf = IsPdfMode();
    std::shared_ptr<const QImage> image;
    double iw = 0;
    double ih = 0;
    if (!pdf && shape == 200) {
        iw = int(0.8 * R.width());
        ih = int(0.9 * R.height());
    } else {
        image = scene.picture(file);
        if (!image)
            return 0;
        iw = image->width();
        ih = image->height();
    }
    if (iw == 0 || ih == 0)
        return 0;

    const double r = std::min({double(width) / iw, double(height) / ih, 1.0});
    double dx = (width - iw * r) / 2;
    double dy = (height - ih * r) / 2;
    if (hPlace == -1)
        dx = 0;
    if (vPlace == -1)
        dy = 0;
    R.translate(hPlace == 1 ? dx : hPlace == 2 ? 2 * dx : 0, vPlace == 1 ? dy : vPlace == 2 ? 2 * dy : 0);
    R.setWidth(R.width() - 2 * dx);
    R.setHeight(R.height() - 2 * dy);
    OstatniaWysokoscObrazu = R.height();
    if (!draw)
        return width;

    if (pdf) {
        const bool known = shape >= 1 && shape <= 3;
        if (frame && known) {
            addShape(scene, shapePath(R, shape == 3 ? 1 : shape), fill, outline, 0.5);
            R.adjust(2, 2, -2, -2);
        }
        ScenePicture p;
        p.image = image;
        p.file = file;
        p.rect = R;
        p.clipShape = known ? shape : 0;
        scene.add(std::move(p));
        if (known && withOutline)
            addShape(scene, shapePath(R, shape), -1, outline, 1.0);
        return width;
    }

    if (IsHtmlMode() || IsSvgMode()) {
        if (shape == 200)
            return width;
        ScenePicture p;
        p.image = image;
        p.file = file;
        p.rect = R;
        p.clipShape = shape;
        p.frame = frame;
        p.belowAll = given100;
        p.plain = plain;
        scene.add(std::move(p));
        return width;
    }

    // Plain painting.
    if (shape == 200) {
        addShape(scene, [&] { QPainterPath q; q.addRect(R); return q; }(), -1, outline, 1);
        return width;
    }
    if (shape == 1 || shape == 2 || shape == 3) {
        auto outlineOf = [shape](const QRectF& rr) {
            QPainterPath q;
            if (shape == 2)
                q.addEllipse(rr);
            else if (shape == 3)
                q = OctagonPath(rr);
            else
                q.addRect(rr);
            return q;
        };
        if (frame) {
            QPainterPath backing;
            if (shape == 2)
                backing.addEllipse(R);
            else
                backing.addRect(R);
            addShape(scene, backing, fill, outline, 1);
            R.adjust(2, 2, -2, -2);
        }
        ScenePicture p;
        p.image = image;
        p.file = file;
        p.rect = R;
        p.clipShape = shape;
        scene.add(std::move(p));
        if (withOutline)
            addShape(scene, outlineOf(R), -1, outline, 1);
        return width;
    }
    ScenePicture p;
    p.image = image;
    p.file = file;
    p.rect = R;
    scene.add(std::move(p));
    return width;
}
