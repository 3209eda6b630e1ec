#pragma once

#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QPaintDevice;

// One picture shown in a paint area: fitted at first, zoomable step by step
// around a point, movable by dragging or by fixed steps. Every repaint goes
// through two off-screen bitmaps (the visible part of the picture at the zoom,
// and the whole view with its frame), so the owner's window never flickers.
// The owner forwards its events (see GFViewWidget) and may draw its own marks
// onto the picture bitmap from the callback.
//
// Lengths are screen pixels unless said otherwise; picture units are pixels
// of the picture.
class GFView
{
public:
    using Callback = std::function<void(void* context, int value)>;

    GFView();
    ~GFView();

    GFView(const GFView&) = delete;
    GFView& operator=(const GFView&) = delete;

    // Releases the current picture and loads `path`; a picture that cannot be
    // read is replaced by `fallbackPath` and marked as the fallback (which
    // refuses zooming). Then the view is reset (zoom 0, nothing laid out).
    void LoadImage(const QString& path, const QString& fallbackPath);
    void FreeImage();

    // Lays the view out for a paint area of paintWidth x paintHeight on
    // `canvas`; with `resetZoom` the zoom becomes the fitted one. The two
    // controls (either may be null) are enabled while zooming that way is
    // possible. Without a usable picture the controls are forgotten and
    // nothing else changes.
    void FitToWindow(bool resetZoom, QPaintDevice* canvas, double paintWidth, double paintHeight, QWidget* zoomIn,
                     QWidget* zoomOut);

    // One zoom step in or out around (x, y) in shown-area coordinates, or:
    // (-2, -2) around the centre of the shown area; (-3, -3) only anchors at
    // the centre and returns false; any other pair recentres the picture.
    // True when the zoom changed.
    bool Zoom(bool in, double x, double y);

    // Back to the fitted zoom, centred.
    bool ResetZoom();

    // Starts (true) or ends (false) a drag from the current visible origin.
    // Ending a drag keeps the picture where the drag left it.
    void SetSelecting(bool selecting);

    // After the owner has set the drag point: the drag offset follows it.
    void UpdateSelection();

    // Repaints onto the canvas given to FitToWindow; nothing without one.
    void Draw();

    void SetCallback(Callback callback, void* context, int value);

    double ToImageUnits(double screenLength) const;
    double ToScreenUnits(double pictureLength) const;

    // Written by the owner while dragging (shown-area coordinates) and for step moves.
    void SetDragStart(double x, double y)
    {
        m_dragStartX = x;
        m_dragStartY = y;
    }
    void SetDragPoint(double x, double y)
    {
        m_dragPointX = x;
        m_dragPointY = y;
    }
    void SetDragOffset(double x, double y)
    {
        m_dragOffsetX = x;
        m_dragOffsetY = y;
    }

    bool HasImage() const { return !m_picture.isNull(); }
    bool FallbackShown() const { return m_fallbackShown; }
    bool Dragging() const { return m_dragging; }
    double PictureWidth() const { return m_pictureWidth; }
    double PictureHeight() const { return m_pictureHeight; }
    double CurrentZoom() const { return m_zoom; }
    double FittedZoom() const { return m_fittedZoom; }
    double LargestZoom() const { return m_largestZoom; }
    double ViewWidth() const { return m_viewWidth; }
    double ViewHeight() const { return m_viewHeight; }
    double ShownWidth() const { return m_shownWidth; }
    double ShownHeight() const { return m_shownHeight; }
    double OffsetX() const { return m_offsetX; }
    double OffsetY() const { return m_offsetY; }
    double Border() const { return m_border; }
    double VisibleOriginX() const { return m_originX; }
    double VisibleOriginY() const { return m_originY; }
    double DragOffsetX() const { return m_dragOffsetX; }
    double DragOffsetY() const { return m_dragOffsetY; }

    // The bitmap the callback draws its marks on (shown width x shown height).
    QImage& PictureBitmap() { return m_pictureBitmap; }
    const QImage& PictureBitmap() const { return m_pictureBitmap; }
    const QImage& ViewBitmap() const { return m_viewBitmap; }

private:
    void ResetView();
    void ClampZoom();
    void UpdateLayout();
    void RebuildBuffers(bool centre);
    void ComputeVisibleOrigin(double& x, double& y) const;

    bool m_fallbackShown = false;
    int m_callbackValue = 0;
    Callback m_callback;
    void* m_callbackContext = nullptr;
    double m_pictureWidth = 0;
    double m_pictureHeight = 0;
    double m_zoom = 0;
    double m_fittedZoom = 0;
    double m_largestZoom = 0;
    double m_viewWidth = 0;
    double m_viewHeight = 0;
    double m_shownWidth = 0;
    double m_shownHeight = 0;
    double m_offsetX = 0;
    double m_offsetY = 0;
    double m_border = 10;
    double m_dragStartX = 0;
    double m_dragStartY = 0;
    double m_dragPointX = 0;
    double m_dragPointY = 0;
    double m_anchorX = -1;
    double m_anchorY = -1;
    double m_anchorPictureX = 0;
    double m_anchorPictureY = 0;
    double m_originX = 0;
    double m_originY = 0;
    double m_dragOriginX = 0;
    double m_dragOriginY = 0;
    double m_dragOffsetX = 0;
    double m_dragOffsetY = 0;
    bool m_dragging = false;
    QImage m_picture;
    QPointer<QWidget> m_zoomIn;
    QPointer<QWidget> m_zoomOut;
    QPaintDevice* m_canvas = nullptr;
    QImage m_pictureBitmap;
    QImage m_viewBitmap;
};
