#include "foundation/ui/GFView.h"

#include "foundation/PictureHelpers.h"

#include <QPainter>

#include <algorithm>

namespace {

// Zoom steps add up in floating point; twenty steps of 0.1 from 2 must land
// on 4 exactly so the limits and the controls agree with what the user sees.
constexpr double kZoomTolerance = 1e-9;

int truncated(double value)
{
    return value > 0 ? static_cast<int>(value) : 0;
}

} // namespace

GFView::GFView() = default;

GFView::~GFView() = default;

void GFView::LoadImage(const QString& path, const QString& fallbackPath)
{
    FreeImage();
    m_picture = LoadPicture(path);
    if (m_picture.isNull() || m_picture.width() == 0) {
        m_picture = LoadPicture(fallbackPath);
        m_fallbackShown = true;
    } else {
        m_fallbackShown = false;
    }
    ResetView();
}

void GFView::FreeImage()
{
    m_picture = QImage();
}

void GFView::ResetView()
{
    m_pictureWidth = m_picture.isNull() ? 0 : m_picture.width();
    m_pictureHeight = m_picture.isNull() ? 0 : m_picture.height();
    m_anchorX = -1;
    m_anchorY = -1;
    m_anchorPictureX = m_pictureWidth / 2;
    m_anchorPictureY = m_pictureHeight / 2;
    m_originX = 0;
    m_originY = 0;
    m_zoom = 0;
    m_fittedZoom = 0;
    m_largestZoom = 0;
    m_viewWidth = 0;
    m_viewHeight = 0;
    m_shownWidth = 0;
    m_shownHeight = 0;
    m_offsetX = 0;
    m_offsetY = 0;
}

double GFView::ToImageUnits(double screenLength) const
{
    return m_zoom == 0 ? 0 : screenLength / m_zoom;
}

double GFView::ToScreenUnits(double pictureLength) const
{
    return pictureLength * m_zoom;
}

void GFView::FitToWindow(bool resetZoom, QPaintDevice* canvas, double paintWidth, double paintHeight, QWidget* zoomIn,
                         QWidget* zoomOut)
{
    m_zoomIn = nullptr;
    m_zoomOut = nullptr;
    if (m_picture.isNull() || m_pictureWidth == 0 || m_pictureHeight == 0)
        return;

    m_zoomIn = zoomIn;
    m_zoomOut = zoomOut;
    m_canvas = canvas;
    m_viewWidth = paintWidth - 2 * m_border;
    m_viewHeight = paintHeight - 2 * m_border;

    if (resetZoom)
        m_zoom = 0.0001;

    const double byWidth = m_viewWidth / m_pictureWidth;
    const double byHeight = m_viewHeight / m_pictureHeight;
    m_fittedZoom = byHeight < byWidth ? byHeight : byWidth;

    m_largestZoom = m_fittedZoom;
    auto raise = [this](double value) {
        if (value > m_largestZoom)
            m_largestZoom = value;
    };
    if (m_viewWidth > m_pictureWidth)
        raise(2 * m_viewWidth / m_pictureWidth);
    if (m_viewHeight > m_pictureHeight)
        raise(2 * m_viewHeight / m_pictureHeight);
    if (m_pictureWidth > m_viewWidth)
        raise(2 * m_pictureWidth / m_viewWidth);
    if (m_pictureHeight > m_viewHeight)
        raise(2 * m_pictureHeight / m_viewHeight);

    ClampZoom();
    UpdateLayout();
    RebuildBuffers(true);
}

void GFView::ClampZoom()
{
    if (m_zoom > m_largestZoom - kZoomTolerance)
        m_zoom = m_largestZoom;
    if (m_zoom < m_fittedZoom + kZoomTolerance)
        m_zoom = m_fittedZoom;
    if (m_zoomIn)
        m_zoomIn->setEnabled(m_zoom < m_largestZoom);
    if (m_zoomOut)
        m_zoomOut->setEnabled(m_zoom > m_fittedZoom);
}

void GFView::UpdateLayout()
{
    const double freeX = (m_viewWidth - m_pictureWidth * m_zoom) / 2;
    const double freeY = (m_viewHeight - m_pictureHeight * m_zoom) / 2;
    m_offsetX = freeX > 0 ? freeX : 0;
    m_offsetY = freeY > 0 ? freeY : 0;
    m_shownWidth = m_viewWidth - 2 * m_offsetX;
    m_shownHeight = m_viewHeight - 2 * m_offsetY;
}

void GFView::RebuildBuffers(bool centre)
{
    const int shownW = truncated(m_shownWidth);
    const int shownH = truncated(m_shownHeight);
    const int viewW = truncated(m_viewWidth);
    const int viewH = truncated(m_viewHeight);
    m_pictureBitmap = shownW > 0 && shownH > 0 ? QImage(shownW, shownH, QImage::Format_ARGB32_Premultiplied) : QImage();
    m_viewBitmap = viewW > 0 && viewH > 0 ? QImage(viewW, viewH, QImage::Format_ARGB32_Premultiplied) : QImage();
    if (centre) {
        m_anchorX = m_shownWidth / 2;
        m_anchorY = m_shownHeight / 2;
        m_anchorPictureX = m_pictureWidth / 2;
        m_anchorPictureY = m_pictureHeight / 2;
    }
}

bool GFView::Zoom(bool in, double x, double y)
{
    if (m_fallbackShown)
        return false;
    if (m_picture.isNull() || m_fittedZoom <= 0)
        return false; // not laid out yet: there is nothing to zoom
    const double before = m_zoom;
    // The origin the next repaint would show: several zoom steps may come
    // before the window gets round to repainting.
    ComputeVisibleOrigin(m_originX, m_originY);

    bool centre = false;
    if (x > -1 && y > -1) {
        m_anchorX = x;
        m_anchorY = y;
        m_anchorPictureX = ToImageUnits(x) + m_originX;
        m_anchorPictureY = ToImageUnits(y) + m_originY;
    } else if ((x == -2 && y == -2) || (x == -3 && y == -3)) {
        m_anchorX = m_shownWidth / 2;
        m_anchorY = m_shownHeight / 2;
        m_anchorPictureX = ToImageUnits(m_anchorX) + m_originX;
        m_anchorPictureY = ToImageUnits(m_anchorY) + m_originY;
        if (x == -3)
            return false;
    } else {
        centre = true;
    }

    const double step = std::max(0.01 * (m_largestZoom - m_fittedZoom), 0.1);
    m_zoom += in ? step : -step;
    ClampZoom();
    UpdateLayout();
    RebuildBuffers(centre);
    return m_zoom != before;
}

bool GFView::ResetZoom()
{
    m_zoom = 0;
    ClampZoom();
    return Zoom(false, -1, -1);
}

void GFView::ComputeVisibleOrigin(double& x, double& y) const
{
    if (m_dragging) {
        x = m_dragOriginX - m_dragOffsetX;
        y = m_dragOriginY - m_dragOffsetY;
    } else if (m_anchorX != -1 || m_anchorY != -1) {
        x = m_anchorPictureX - ToImageUnits(m_anchorX);
        y = m_anchorPictureY - ToImageUnits(m_anchorY);
    } else {
        x = 0;
        y = 0;
    }
    const bool fitted = m_zoom == m_fittedZoom;
    auto keepInside = [&](double& origin, double shown, double picture) {
        if (fitted || origin < 0)
            origin = 0;
        const double shownUnits = ToImageUnits(shown);
        if (origin + shownUnits > picture)
            origin = picture - shownUnits;
        if (origin < 0)
            origin = 0;
    };
    keepInside(x, m_shownWidth, m_pictureWidth);
    keepInside(y, m_shownHeight, m_pictureHeight);
}

void GFView::SetSelecting(bool selecting)
{
    const bool wasDragging = m_dragging;
    // Where the picture is now (for a drag being ended: where the drag has
    // brought it), as the next repaint would show it.
    ComputeVisibleOrigin(m_originX, m_originY);
    m_dragOriginX = m_originX;
    m_dragOriginY = m_originY;
    m_dragOffsetX = 0;
    m_dragOffsetY = 0;
    m_dragging = selecting;
    if (wasDragging && !selecting) {
        // The next repaints place the picture by its anchor; re-base the
        // anchor so the picture stays where the drag left it instead of
        // jumping back on the next repaint.
        if (m_anchorX == -1 && m_anchorY == -1) {
            m_anchorX = m_shownWidth / 2;
            m_anchorY = m_shownHeight / 2;
        }
        m_anchorPictureX = m_originX + ToImageUnits(m_anchorX);
        m_anchorPictureY = m_originY + ToImageUnits(m_anchorY);
    }
}

void GFView::UpdateSelection()
{
    m_dragOffsetX = ToImageUnits(m_dragPointX - m_dragStartX);
    m_dragOffsetY = ToImageUnits(m_dragPointY - m_dragStartY);
}

void GFView::SetCallback(Callback callback, void* context, int value)
{
    m_callback = std::move(callback);
    m_callbackContext = context;
    m_callbackValue = value;
}

void GFView::Draw()
{
    if (!m_canvas || m_picture.isNull() || m_viewBitmap.isNull() || m_pictureBitmap.isNull())
        return;

    m_viewBitmap.fill(Qt::white);
    ComputeVisibleOrigin(m_originX, m_originY);

    {
        m_pictureBitmap.fill(Qt::white);
        QPainter p(&m_pictureBitmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF source(m_originX, m_originY, ToImageUnits(m_shownWidth), ToImageUnits(m_shownHeight));
        p.drawImage(QRectF(0, 0, m_pictureBitmap.width(), m_pictureBitmap.height()), m_picture, source);
    }

    if (m_callback)
        m_callback(m_callbackContext, m_callbackValue);

    {
        QPainter p(&m_viewBitmap);
        p.drawImage(QPointF(m_offsetX, m_offsetY), m_pictureBitmap);
        p.setPen(QPen(QColor(192, 192, 192), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(m_offsetX + 1, m_offsetY + 1, m_pictureBitmap.width() - 1, m_pictureBitmap.height() - 1));
    }

    QPainter p(m_canvas);
    if (!p.isActive())
        return;
    p.drawImage(QPointF(m_border, m_border), m_viewBitmap);
    // Wipe below the picture and draw its shadow line.
    const QRectF below(QPointF(0, m_border + m_offsetY + m_shownHeight),
                       QPointF(m_viewWidth + m_border, 2 * m_border + m_viewHeight + m_offsetY + 1));
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(Qt::white);
    p.drawRect(below);
    p.setPen(QPen(QColor(224, 224, 224), 2));
    const double lineY = m_border + m_offsetY + m_shownHeight + 2;
    p.drawLine(QPointF(m_border + m_offsetX - 2, lineY), QPointF(m_border + m_offsetX + m_shownWidth, lineY));
}
