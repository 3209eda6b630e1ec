#pragma once

#include "foundation/ui/GFView.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

// The paint area of a zoomable picture: owns one GFView and forwards its
// events to it. The mouse drags the picture, the wheel zooms around the
// pointer, "+" and "-" (and Ctrl with Up or Down) zoom around the centre, the
// arrow keys move the visible part by 90 picture pixels, a resize fits the
// picture again. The picture viewer window places it, gives it its zoom
// buttons and draws its own marks through the view's callback.
class GFViewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit GFViewWidget(QWidget* parent = nullptr);
    ~GFViewWidget() override;

    // Loads the picture (the program folder's "emptyfile.jpg" stands in for
    // one that cannot be read) and fits it to the widget with the zoom reset.
    void ShowPicture(const QString& path);

    // Enabled and disabled by the view as the zoom allows.
    void SetZoomControls(QWidget* zoomIn, QWidget* zoomOut);

    // Where the stand-in picture comes from (the program folder's
    // "emptyfile.jpg" unless set).
    void SetFallbackPicture(const QString& path) { m_fallback = path; }

    GFView& View() { return m_view; }

    // Step size of the arrow keys, in picture pixels.
    static constexpr double kKeyStep = 90;

public Q_SLOTS:
    void ZoomIn();
    void ZoomOut();
    void ResetZoom();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fit();
    void stepMove(double dx, double dy);
    // Widget coordinates to shown-area coordinates.
    QPointF toShownArea(const QPointF& point) const;
    bool insideShownArea(const QPointF& shown) const;

    GFView m_view;
    QImage m_canvas;
    QString m_fallback;
    QPointer<QWidget> m_zoomIn;
    QPointer<QWidget> m_zoomOut;
};
