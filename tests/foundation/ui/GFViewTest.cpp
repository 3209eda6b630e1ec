/*
 * Tests fitting, zooming and dragging a picture, first on the view with a plain image as its
 * canvas, then through the widget with sent events. A view loads a picture, is fitted to a paint
 * area and then draws; the fit leaves a border of 10 pixels on each side and sets the zoom buttons
 * it was given. Zoom takes its anchor in shown-area pixels, while the visible origin and the drag
 * offset are in picture units, so a screen distance is divided by the current zoom before the two
 * are compared.
 */
#include "foundation/ui/GFView.h"
#include "foundation/ui/GFViewWidget.h"

#include "TestSupport.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// The file name holds just the size, so two pictures of one size in the same directory overwrite
// each other. PNG is lossless, which the exact pixel checks rely on. A failed save is reported
// with EXPECT because ASSERT cannot be used in a function that returns a value.
QString writePicture(const QTemporaryDir& dir, int w, int h, QColor color = QColor(200, 0, 0))
{
    const QString path = dir.filePath(QStringLiteral("p%1x%2.png").arg(w).arg(h));
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    EXPECT_TRUE(image.save(path));
    return path;
}

// A loaded and fitted view drawing onto an image canvas, with two zoom buttons.
struct Fixture
{
    QTemporaryDir dir;
    QImage canvas;
    QPushButton zoomIn;
    QPushButton zoomOut;
    // Declared last so that it is destroyed first, before the canvas and the buttons whose
    // addresses it was given.
    GFView view;

    Fixture(int pictureW, int pictureH, int paintW, int paintH)
        : canvas(paintW, paintH, QImage::Format_ARGB32_Premultiplied)
    {
        // Black makes the parts that Draw leaves unpainted recognisable.
        canvas.fill(Qt::black);
        view.LoadImage(writePicture(dir, pictureW, pictureH), QString());
        view.FitToWindow(true, &canvas, paintW, paintH, &zoomIn, &zoomOut);
    }
};

} // namespace

TEST(GFView, FittingFigures)
{
    const struct
    {
        int pw, ph, aw, ah;
        // The view is the paint area less 20 each way, the fitted zoom is the smaller side ratio,
        // and an offset is half the unused space. For a 100 x 400 picture in 420 x 320 the view is
        // 400 x 300, the zoom min(400 / 100, 300 / 400) = 0.75, the shown size 75 x 300 and
        // offset_x (400 - 75) / 2 = 162.5.
        double view_w, view_h, fitted, largest, shown_w, shown_h, offset_x, offset_y;
        bool canZoomIn;
    } cases[] = {
        {200, 150, 420, 320, 400, 300, 2, 4, 400, 300, 0, 0, true},
        {400, 300, 420, 320, 400, 300, 1, 1, 400, 300, 0, 0, false},
        {4000, 1000, 820, 620, 800, 600, 0.2, 10, 800, 200, 0, 200, true},
        {100, 400, 420, 320, 400, 300, 0.75, 8, 75, 300, 162.5, 0, true},
    };
    for (const auto& c : cases) {
        Fixture f(c.pw, c.ph, c.aw, c.ah);
        const GFView& v = f.view;
        EXPECT_DOUBLE_EQ(v.ViewWidth(), c.view_w);
        EXPECT_DOUBLE_EQ(v.ViewHeight(), c.view_h);
        EXPECT_DOUBLE_EQ(v.FittedZoom(), c.fitted) << c.pw << "x" << c.ph;
        EXPECT_DOUBLE_EQ(v.LargestZoom(), c.largest) << c.pw << "x" << c.ph;
        EXPECT_DOUBLE_EQ(v.CurrentZoom(), c.fitted);
        EXPECT_DOUBLE_EQ(v.ShownWidth(), c.shown_w);
        EXPECT_DOUBLE_EQ(v.ShownHeight(), c.shown_h);
        EXPECT_DOUBLE_EQ(v.OffsetX(), c.offset_x);
        EXPECT_DOUBLE_EQ(v.OffsetY(), c.offset_y);
        EXPECT_EQ(f.zoomIn.isEnabled(), c.canZoomIn);
        EXPECT_FALSE(f.zoomOut.isEnabled());
        EXPECT_EQ(v.PictureBitmap().size(), QSize(int(c.shown_w), int(c.shown_h)));
        EXPECT_EQ(v.ViewBitmap().size(), QSize(int(c.view_w), int(c.view_h)));
    }
}

TEST(GFView, ZoomStepsAndLimits)
{
    Fixture f(200, 150, 420, 320);
    GFView& v = f.view;
    // (-2, -2) is not a point: it asks for a step around the centre.
    EXPECT_FALSE(v.Zoom(false, -2, -2)) << "zoom out at the fitted zoom changes nothing";
    EXPECT_FALSE(f.zoomOut.isEnabled());
    // The step is the floor of 0.1 here, since 0.01 x (4 - 2) = 0.02 is less.
    ASSERT_TRUE(v.Zoom(true, -2, -2));
    EXPECT_DOUBLE_EQ(v.CurrentZoom(), 2.1);
    EXPECT_TRUE(f.zoomOut.isEnabled());
    for (int i = 1; i < 20; ++i)
        ASSERT_TRUE(v.Zoom(true, -2, -2)) << i;
    EXPECT_DOUBLE_EQ(v.CurrentZoom(), 4.0) << "twenty steps of 0.1 from 2";
    EXPECT_FALSE(f.zoomIn.isEnabled());
    EXPECT_FALSE(v.Zoom(true, -2, -2));
    EXPECT_DOUBLE_EQ(v.CurrentZoom(), 4.0);

    // (-3, -3) only anchors at the centre.
    EXPECT_FALSE(v.Zoom(false, -3, -3));
    EXPECT_DOUBLE_EQ(v.CurrentZoom(), 4.0);

    // The result is false although the zoom does change, so it must not be read as "nothing
    // happened".
    EXPECT_FALSE(v.ResetZoom());
    EXPECT_DOUBLE_EQ(v.CurrentZoom(), 2.0);
    EXPECT_TRUE(f.zoomIn.isEnabled());
    EXPECT_FALSE(f.zoomOut.isEnabled());

    // A picture that fits exactly cannot be zoomed.
    Fixture exact(400, 300, 420, 320);
    EXPECT_FALSE(exact.view.Zoom(true, -2, -2));
    EXPECT_FALSE(exact.zoomIn.isEnabled());
    EXPECT_FALSE(exact.zoomOut.isEnabled());

    // The step has a floor of 0.1: 0.01 x (10 - 0.2) is less.
    Fixture wide(4000, 1000, 820, 620);
    ASSERT_TRUE(wide.view.Zoom(true, -2, -2));
    EXPECT_NEAR(wide.view.CurrentZoom(), 0.3, 1e-12);
}

TEST(GFView, WheelZoomKeepsThePointUnderThePointer)
{
    Fixture f(200, 150, 420, 320);
    GFView& v = f.view;
    v.Draw();
    // Shown-area point (100, 60) is picture point (50, 30) at zoom 2.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(v.Zoom(true, 100, 60));
        v.Draw();
        // At zoom 2.1 the pointer is 100 / 2.1 = 47.62 units into the shown part, so the origin
        // has to be 2.38 for the sum to stay 50. Five steps in a row show that no drift builds up.
        EXPECT_NEAR(v.VisibleOriginX() + v.ToImageUnits(100), 50, 1e-9) << i;
        EXPECT_NEAR(v.VisibleOriginY() + v.ToImageUnits(60), 30, 1e-9) << i;
    }
    // Near the corner the visible part would leave the picture: it is pushed back.
    for (int i = 0; i < 10; ++i) {
        v.Zoom(true, 5, 5);
        v.Draw();
        EXPECT_GE(v.VisibleOriginX(), 0);
        EXPECT_GE(v.VisibleOriginY(), 0);
    }
    // The zoom is about 3.5 here and reaches 4 after some five steps. Later calls are refused, so
    // the result is ignored and the edges are checked at the limit too.
    for (int i = 0; i < 30; ++i) {
        v.Zoom(true, 395, 295);
        v.Draw();
        EXPECT_LE(v.VisibleOriginX() + v.ToImageUnits(v.ShownWidth()), 200 + 1e-9);
        EXPECT_LE(v.VisibleOriginY() + v.ToImageUnits(v.ShownHeight()), 150 + 1e-9);
    }
}

TEST(GFView, DragMovesOnlyWhenZoomedAndStaysWhereLeft)
{
    Fixture f(200, 150, 420, 320);
    GFView& v = f.view;
    v.Draw();
    // At the fitted zoom the picture does not move.
    v.SetSelecting(true);
    v.SetDragStart(100, 100);
    v.SetDragPoint(40, 10);
    v.UpdateSelection();
    v.Draw();
    EXPECT_EQ(v.VisibleOriginX(), 0);
    EXPECT_EQ(v.VisibleOriginY(), 0);
    v.SetSelecting(false);

    for (int i = 0; i < 20; ++i)
        v.Zoom(true, -2, -2);
    v.Draw();
    const double x0 = v.VisibleOriginX();
    const double y0 = v.VisibleOriginY();
    EXPECT_DOUBLE_EQ(x0, 50); // zoom 4 centred: 100 x 75 picture units shown around (100, 75)
    EXPECT_DOUBLE_EQ(y0, 37.5);

    v.SetSelecting(true);
    EXPECT_TRUE(v.Dragging());
    v.SetDragStart(200, 150);
    v.SetDragPoint(160, 130); // 40 and 20 screen pixels = 10 and 5 picture pixels
    v.UpdateSelection();
    // The offset is the drag point minus the start, divided by the zoom: (160 - 200) / 4 = -10.
    // The origin moves the other way, from 50 to 60, because pulling the picture left brings more
    // of its right side into view.
    EXPECT_DOUBLE_EQ(v.DragOffsetX(), -10);
    EXPECT_DOUBLE_EQ(v.DragOffsetY(), -5);
    v.Draw();
    EXPECT_DOUBLE_EQ(v.VisibleOriginX(), x0 + 10);
    EXPECT_DOUBLE_EQ(v.VisibleOriginY(), y0 + 5);
    v.SetSelecting(false);
    v.Draw();
    EXPECT_DOUBLE_EQ(v.VisibleOriginX(), x0 + 10) << "the picture stays where the drag left it";
    EXPECT_DOUBLE_EQ(v.VisibleOriginY(), y0 + 5);
    // The next zoom step around the centre keeps that part in view.
    ASSERT_TRUE(v.Zoom(false, -2, -2));
    v.Draw();
    // At zoom 4 half the shown width is 50 units, so the centre was at 60 + 50 = 110. At 3.9 the
    // half is 200 / 3.9 = 51.28, and the origin has to become 58.72 to keep 110 in the middle.
    EXPECT_NEAR(v.VisibleOriginX() + v.ToImageUnits(v.ShownWidth() / 2), x0 + 10 + 50, 1e-9);

    // A far drag stops at the picture's edges.
    v.SetSelecting(true);
    v.SetDragStart(0, 0);
    v.SetDragPoint(-5000, -5000);
    v.UpdateSelection();
    v.Draw();
    v.SetSelecting(false);
    EXPECT_NEAR(v.VisibleOriginX() + v.ToImageUnits(v.ShownWidth()), 200, 1e-9);
    EXPECT_NEAR(v.VisibleOriginY() + v.ToImageUnits(v.ShownHeight()), 150, 1e-9);
}

TEST(GFView, DrawingAndCallback)
{
    Fixture f(200, 150, 420, 320);
    GFView& v = f.view;
    struct Seen
    {
        int calls = 0;
        int value = 0;
        GFView* view = nullptr;
    } seen;
    seen.view = &v;
    // The callback gets its state through the context pointer, so seen has to stay alive while the
    // view may still draw, and seen.view has to be set before the first Draw.
    v.SetCallback(
        [](void* context, int value) {
            auto* s = static_cast<Seen*>(context);
            ++s->calls;
            s->value = value;
            // The mark reaches the canvas, so the callback runs before the bitmap is copied there.
            // Bitmap point (5, 5) lands at (15, 15) because of the border.
            s->view->PictureBitmap().setPixel(5, 5, qRgb(0, 0, 255)); // the owner's mark
        },
        &seen, 42);
    v.Draw();
    EXPECT_EQ(seen.calls, 1);
    EXPECT_EQ(seen.value, 42);
    const QImage& c = f.canvas;
    EXPECT_EQ(c.pixel(100, 100), qRgb(200, 0, 0)) << "the picture";
    EXPECT_EQ(c.pixel(10 + 5, 10 + 5), qRgb(0, 0, 255)) << "the mark drawn by the callback";
    EXPECT_EQ(c.pixel(5, 5), qRgb(0, 0, 0)) << "the border is not painted";
    // Silver frame along the picture's edge, shadow line below it.
    const QRgb frame = c.pixel(200, 11);
    EXPECT_EQ(qRed(frame), 192);
    EXPECT_EQ(qBlue(frame), 192);
    const QRgb shadow = c.pixel(200, 10 + 300 + 2);
    EXPECT_EQ(qRed(shadow), 224);
    EXPECT_EQ(qGreen(shadow), 224);
    // Row 316 lies in the bottom border and is white, while (5, 5) at the top left keeps the
    // fixture's black: the wipe does not spare the border below the picture.
    EXPECT_EQ(c.pixel(200, 316), qRgb(255, 255, 255)) << "wiped white below the picture";

    // Without a canvas nothing is drawn and nothing breaks.
    GFView bare;
    bare.Draw();
    bare.LoadImage(QStringLiteral("/no/such/picture.jpg"), QStringLiteral("/no/such/fallback.jpg"));
    QPushButton in;
    // Disabled beforehand, so a fit without a picture would be noticed if it switched the button
    // on.
    in.setEnabled(false);
    bare.FitToWindow(true, &f.canvas, 420, 320, &in, nullptr);
    EXPECT_FALSE(in.isEnabled()) << "no picture: the controls are not touched";
    bare.Draw();
    EXPECT_FALSE(bare.Zoom(true, -2, -2));
}

TEST(GFView, FallbackPictureRefusesZoom)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fallback = writePicture(dir, 100, 100, Qt::gray);
    for (const QString& path :
         {QStringLiteral("/no/such/picture.jpg"), orma::test::testDataPath(QStringLiteral("pictures/damaged.jpg"))}) {
        GFView v;
        v.LoadImage(path, fallback);
        EXPECT_TRUE(v.FallbackShown());
        EXPECT_DOUBLE_EQ(v.PictureWidth(), 100);
        QImage canvas(420, 320, QImage::Format_ARGB32_Premultiplied);
        v.FitToWindow(true, &canvas, 420, 320, nullptr, nullptr);
        // The fit itself works as for other pictures, min(400 / 100, 300 / 100) = 3; what the
        // fallback refuses is each zoom step, in or out, around the centre or a point.
        EXPECT_DOUBLE_EQ(v.CurrentZoom(), 3.0);
        for (bool in : {true, false}) {
            EXPECT_FALSE(v.Zoom(in, -2, -2));
            EXPECT_FALSE(v.Zoom(in, 50, 50));
        }
        EXPECT_DOUBLE_EQ(v.CurrentZoom(), 3.0);
        v.Draw();
        EXPECT_EQ(canvas.pixel(210, 160), QColor(Qt::gray).rgb());

        // The view is reused on purpose: a readable picture has to clear the flag that the
        // fallback set.
        v.LoadImage(writePicture(dir, 10, 10), fallback);
        EXPECT_FALSE(v.FallbackShown());
    }
}

namespace {

void sendKey(QWidget& w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&w, &press);
}

// The buttons argument is what is still held after the event, so a release passes NoButton.
void sendMouse(QWidget& w, QEvent::Type type, QPointF pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, w.mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&w, &event);
}

// The delta counts eighths of a degree, so 120 is one usual notch of 15 degrees; the tests expect
// one zoom step from it.
void sendWheel(QWidget& w, QPointF pos, int delta)
{
    QWheelEvent event(pos, w.mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&w, &event);
}

} // namespace

TEST(GFViewWidget, OpensOffscreenAndForwardsEvents)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Declared before its children so that they are destroyed first and leave the parent's child
    // list. The other way round, the parent would delete objects that live on the stack.
    QWidget window;
    QPushButton zoomIn(&window);
    QPushButton zoomOut(&window);
    GFViewWidget widget(&window);
    widget.resize(420, 320);
    window.show();
    widget.SetZoomControls(&zoomIn, &zoomOut);
    widget.ShowPicture(writePicture(dir, 200, 150));
    GFView& v = widget.View();
    EXPECT_DOUBLE_EQ(v.CurrentZoom(), 2.0);
    EXPECT_TRUE(zoomIn.isEnabled());
    EXPECT_FALSE(zoomOut.isEnabled());

    // The widget paints the picture.
    const QImage shot = widget.grab().toImage();
    EXPECT_EQ(shot.pixel(210, 160), qRgb(200, 0, 0));

    // "+" and "-" and Ctrl with Up and Down zoom around the centre.
    sendKey(widget, Qt::Key_Plus);
    EXPECT_DOUBLE_EQ(v.CurrentZoom(), 2.1);
    sendKey(widget, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(v.CurrentZoom(), 2.2);
    sendKey(widget, Qt::Key_Down, Qt::ControlModifier);
    sendKey(widget, Qt::Key_Minus);
    EXPECT_DOUBLE_EQ(v.CurrentZoom(), 2.0);
    EXPECT_FALSE(zoomOut.isEnabled());

    // The wheel zooms around the pointer: picture point (50, 30) stays under it.
    const QPointF pointer(10 + 100, 10 + 60);
    sendWheel(widget, pointer, 120);
    EXPECT_DOUBLE_EQ(v.CurrentZoom(), 2.1);
    widget.grab();
    EXPECT_NEAR(v.VisibleOriginX() + v.ToImageUnits(100), 50, 1e-9);
    EXPECT_NEAR(v.VisibleOriginY() + v.ToImageUnits(60), 30, 1e-9);
    sendWheel(widget, pointer, -120);
    EXPECT_DOUBLE_EQ(v.CurrentZoom(), 2.0);

    // Zoom to the largest; then the arrow keys move by 90 picture pixels and stop at the edges.
    for (int i = 0; i < 25; ++i)
        widget.ZoomIn();
    EXPECT_DOUBLE_EQ(v.CurrentZoom(), 4.0);
    EXPECT_FALSE(zoomIn.isEnabled());
    sendKey(widget, Qt::Key_Plus);
    EXPECT_DOUBLE_EQ(v.CurrentZoom(), 4.0);
    widget.grab();
    const double x0 = v.VisibleOriginX();
    // At zoom 4 the view shows 100 of 200 units, centred from 50. Left would give 50 - 90 = -40
    // and stops at 0; the first Right gives 90, and the second would give 180 and stops at 100.
    sendKey(widget, Qt::Key_Left);
    widget.grab();
    EXPECT_DOUBLE_EQ(v.VisibleOriginX(), 0) << "stopped at the left edge";
    sendKey(widget, Qt::Key_Right);
    widget.grab();
    EXPECT_DOUBLE_EQ(v.VisibleOriginX(), 90);
    sendKey(widget, Qt::Key_Right);
    widget.grab();
    EXPECT_DOUBLE_EQ(v.VisibleOriginX(), 100) << "stopped at the right edge (200 - 100 shown)";
    // Without Ctrl this key moves the picture instead of zooming: 37.5 + 90 = 127.5 is held at 150
    // - 75 = 75.
    sendKey(widget, Qt::Key_Down);
    widget.grab();
    EXPECT_DOUBLE_EQ(v.VisibleOriginY(), 75);
    EXPECT_NE(x0, v.VisibleOriginX());

    // Dragging with the mouse inside the picture.
    const double ox = v.VisibleOriginX();
    const double oy = v.VisibleOriginY();
    // The view stands in the bottom right corner, so there is room to pull the picture right and
    // down. 40 screen pixels at zoom 4 are 10 units, and the origin falls from 100 to 90 and from
    // 75 to 65.
    sendMouse(widget, QEvent::MouseButtonPress, QPointF(200, 150), Qt::LeftButton);
    EXPECT_TRUE(v.Dragging());
    sendMouse(widget, QEvent::MouseMove, QPointF(240, 190), Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonRelease, QPointF(240, 190), Qt::NoButton);
    EXPECT_FALSE(v.Dragging());
    widget.grab();
    EXPECT_DOUBLE_EQ(v.VisibleOriginX(), ox - 10);
    EXPECT_DOUBLE_EQ(v.VisibleOriginY(), oy - 10);

    // The reset button's slot goes back to the fitted zoom.
    widget.ResetZoom();
    EXPECT_DOUBLE_EQ(v.CurrentZoom(), 2.0);

    // A resize fits the picture again.
    widget.ZoomIn();
    // The new view is 200 x 150, the picture's own size, so the fitted zoom is 1 and the step just
    // taken by ZoomIn is dropped.
    widget.resize(220, 170);
    EXPECT_DOUBLE_EQ(v.CurrentZoom(), 1.0);
    EXPECT_DOUBLE_EQ(v.ViewWidth(), 200);
}

TEST(GFViewWidget, UnreadablePictureShowsTheFallback)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    GFViewWidget widget;
    widget.resize(220, 220);
    widget.SetFallbackPicture(writePicture(dir, 50, 50, Qt::gray));
    widget.show();
    widget.ShowPicture(orma::test::testDataPath(QStringLiteral("pictures/damaged.jpg")));
    EXPECT_TRUE(widget.View().FallbackShown());
    // The view is 200 x 200 and the fallback 50 x 50, so it fills the view and the middle pixel is
    // grey; key and wheel must leave this zoom as it is.
    const double zoom = widget.View().CurrentZoom();
    sendKey(widget, Qt::Key_Plus);
    sendWheel(widget, QPointF(100, 100), 120);
    EXPECT_DOUBLE_EQ(widget.View().CurrentZoom(), zoom);
    EXPECT_EQ(widget.grab().toImage().pixel(110, 110), QColor(Qt::gray).rgb());

    // Without any fallback there is nothing to show, and nothing breaks.
    widget.SetFallbackPicture(QString());
    widget.ShowPicture(QStringLiteral("/no/such/file.jpg"));
    // With no picture loaded, a press must not begin a drag.
    sendMouse(widget, QEvent::MouseButtonPress, QPointF(100, 100), Qt::LeftButton);
    sendKey(widget, Qt::Key_Right);
    widget.grab();
    EXPECT_FALSE(widget.View().Dragging());
}
