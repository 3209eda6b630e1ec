/*
 * Turns Qt events into calls on one GFView and shows what it paints. The view draws into an
 * off-screen image of the widget's size, which paintEvent copies to the screen, so the event
 * handlers only change the view and ask for a repaint with update(). Loading, resizing and setting
 * the zoom controls go through fit(), which hands the view its canvas.
 */
#include "foundation/ui/GFViewWidget.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWheelEvent>

GFViewWidget::GFViewWidget(QWidget* parent)
    : QWidget(parent),
      m_fallback(QCoreApplication::applicationDirPath() + QStringLiteral("/emptyfile.jpg"))
{
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background, so paintEvent has to cover the whole widget itself, even
    // without a canvas.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(false);
}

GFViewWidget::~GFViewWidget() = default;

void GFViewWidget::ShowPicture(const QString& path)
{
    m_view.LoadImage(path, m_fallback);
    fit();
    update();
}

void GFViewWidget::SetZoomControls(QWidget* zoomIn, QWidget* zoomOut)
{
    m_zoomIn = zoomIn;
    m_zoomOut = zoomOut;
    // Fitting again hands the new controls to the view, and also returns the zoom to the fitted
    // one.
    fit();
}

void GFViewWidget::fit()
{
    const QSize size = this->size();
    if (m_canvas.size() != size) {
        // An empty widget gets a null image and passes a null canvas on. The view receives the
        // member's address, which stays the same when the image is replaced.
        m_canvas = size.isEmpty() ? QImage() : QImage(size, QImage::Format_ARGB32_Premultiplied);
    }
    if (!m_canvas.isNull())
        m_canvas.fill(Qt::white);
    m_view.FitToWindow(true, m_canvas.isNull() ? nullptr : &m_canvas, size.width(), size.height(), m_zoomIn, m_zoomOut);
}

void GFViewWidget::ZoomIn()
{
    if (m_view.Zoom(true, -2, -2))
        update();
}

void GFViewWidget::ZoomOut()
{
    if (m_view.Zoom(false, -2, -2))
        update();
}

void GFViewWidget::ResetZoom()
{
    m_view.ResetZoom();
    update();
}

void GFViewWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_canvas.isNull()) {
        p.fillRect(rect(), Qt::white);
        return;
    }
    m_view.Draw();
    p.drawImage(0, 0, m_canvas);
}

void GFViewWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fit();
    update();
}

QPointF GFViewWidget::toShownArea(const QPointF& point) const
{
    // With a border of 10 and an offset of 40, widget x 75 becomes shown-area x 25.
    return {point.x() - m_view.Border() - m_view.OffsetX(), point.y() - m_view.Border() - m_view.OffsetY()};
}

bool GFViewWidget::insideShownArea(const QPointF& shown) const
{
    return shown.x() >= 0 && shown.y() >= 0 && shown.x() < m_view.ShownWidth() && shown.y() < m_view.ShownHeight();
}

void GFViewWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_view.HasImage()) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPointF shown = toShownArea(event->position());
    // A press outside the picture starts no drag, so the moves after it go to the base class.
    if (!insideShownArea(shown))
        return;
    setCursor(Qt::SizeAllCursor);
    m_view.SetSelecting(true);
    m_view.SetDragStart(shown.x(), shown.y());
    m_view.SetDragPoint(shown.x(), shown.y());
    update();
}

void GFViewWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_view.Dragging()) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const QPointF shown = toShownArea(event->position());
    m_view.SetDragPoint(shown.x(), shown.y());
    m_view.UpdateSelection();
    update();
}

void GFViewWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_view.Dragging()) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_view.SetSelecting(false);
    unsetCursor();
    update();
}

void GFViewWidget::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (delta == 0 || !m_view.HasImage()) {
        // A purely horizontal scroll has no vertical delta and is left to the parent.
        event->ignore();
        return;
    }
    const QPointF shown = toShownArea(event->position());
    if (m_view.Zoom(delta > 0, shown.x(), shown.y()))
        update();
    // Accepted even when the zoom did not change, so a surrounding scroll area does not scroll
    // instead.
    event->accept();
}

void GFViewWidget::stepMove(double dx, double dy)
{
    // A step is a drag of a fixed length in picture units.
    m_view.SetSelecting(true);
    // The offset is written directly, without drag points; ending the drag keeps the picture
    // there.
    m_view.SetDragOffset(dx, dy);
    m_view.Draw();
    m_view.SetSelecting(false);
    update();
}

void GFViewWidget::keyPressEvent(QKeyEvent* event)
{
    const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    switch (event->key()) {
    case Qt::Key_Up:
        if (ctrl)
            ZoomIn();
        else
            stepMove(0, kKeyStep); // shows the part higher up
        break;
    case Qt::Key_Down:
        if (ctrl)
            ZoomOut();
        else
            stepMove(0, -kKeyStep);
        break;
    case Qt::Key_Left:
        stepMove(kKeyStep, 0);
        break;
    case Qt::Key_Right:
        stepMove(-kKeyStep, 0);
        break;
    case Qt::Key_Plus:
        ZoomIn();
        break;
    case Qt::Key_Minus:
        ZoomOut();
        break;
    default:
        QWidget::keyPressEvent(event);
        // Returns before accept(), so keys not used here can reach the parent.
        return;
    }
    event->accept();
}
