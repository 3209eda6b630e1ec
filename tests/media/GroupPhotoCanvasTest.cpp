// The group-photo picture area without a window: fitting and zooming, the
// mapping of area points to picture pixels, the handles and drags of
// markers, inserting, panning, clicks, nudges, caption boxes and drawing.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "foundation/UstawieniaGlobalne.h"
#include "media/GroupPhotoCanvas.h"
#include "media/GroupPhotoPainter.h"

using namespace orma::media;

namespace {

ZG_Element marker(int x, int y, int w, int h, int side = ZG_Element::DoGory, int align = 2)
{
    return ZG_Element::Make(QString(), QString(), -1, x, y, w, h, side, align);
}

// A photo of 2000 x 1000 in an area of 500 x 400, fitted.
struct Area
{
    ZG_Zdjecie zdjecie;
    CanvasView view;
    CanvasInteraction mysz{zdjecie, view};
    QList<QPair<int, bool>> refreshes; // id, quiet
    int modified = 0;
    int edited = 0;

    Area(int pw = 2000, int ph = 1000, int aw = 500, int ah = 400)
    {
        zdjecie.Szerokosc = pw;
        zdjecie.Wysokosc = ph;
        view.Fit(aw, ah, pw, ph);
        view.Layout();
        mysz.refreshList = [this](int id, bool quiet) { refreshes.append({id, quiet}); };
        mysz.modified = [this] { ++modified; };
        mysz.editMarker = [this](ZG_Element&) {
            ++edited;
            return true;
        };
    }
    // The area point of a picture point at the current view.
    QPoint at(int px, int py) const
    {
        return QPoint(static_cast<int>(px * view.Scale() + view.originX),
                      static_cast<int>(py * view.Scale() + view.originY));
    }
};

} // namespace

TEST(GroupPhotoCanvasTest, FitAndZoomFollowTheAreaAndThePicture)
{
    struct Case
    {
        int pw, ph, aw, ah, track;
        int fit;
        double scale;
    };
    const Case cases[] = {
        {2000, 1000, 500, 400, 0, 25, 0.25},
        {2000, 1000, 500, 400, 5, 25, 0.75},
        {1000, 2000, 500, 400, 0, 20, 0.20},
        // Smaller both ways: shown at 100 % and zoomed from there.
        {300, 200, 500, 400, 0, 100, 1.0},
        {300, 200, 500, 400, 30, 100, 4.0},
        // Smaller one way only still fits the other.
        {400, 800, 500, 400, 0, 50, 0.5},
    };
    for (const Case& c : cases) {
        CanvasView v;
        v.Fit(c.aw, c.ah, c.pw, c.ph);
        v.trackPos = c.track;
        EXPECT_EQ(v.fitPercent, c.fit) << c.pw << "x" << c.ph;
        EXPECT_DOUBLE_EQ(v.Scale(), c.scale) << c.pw << "x" << c.ph << " at " << c.track;
        EXPECT_EQ(v.centreX, c.pw / 2);
        EXPECT_EQ(v.centreY, c.ph / 2);
    }
    // A smaller picture is centred.
    CanvasView v;
    v.Fit(500, 400, 300, 200);
    ASSERT_TRUE(v.Layout());
    EXPECT_EQ(v.dest, QRectF(100, 100, 300, 200));
    EXPECT_EQ(v.originX, 100);
    EXPECT_EQ(v.originY, 100);
    // A photo of unknown size draws nothing rather than dividing by zero.
    CanvasView none;
    none.Fit(500, 400, -1, -1);
    EXPECT_EQ(none.fitPercent, 0);
    EXPECT_FALSE(none.Layout());
}

TEST(GroupPhotoCanvasTest, AZoomedPictureShowsThePartAroundTheCentreAndMapsBack)
{
    CanvasView v;
    v.Fit(500, 400, 2000, 1000);
    v.trackPos = 5; // 0.75: 1500 x 750 in 500 x 400
    ASSERT_TRUE(v.Layout());
    EXPECT_EQ(v.dest.x(), 0);
    EXPECT_EQ(v.dest.width(), 500);
    EXPECT_DOUBLE_EQ(v.source.width(), 500 / 0.75);
    EXPECT_DOUBLE_EQ(v.source.x(), 1000 - 250 / 0.75);
    EXPECT_EQ(v.originX, -static_cast<int>(v.source.x() * 0.75));
    // The middle of the area is the view centre.
    bool outside = true;
    const QPoint mid = v.ScreenToPicture(QPoint(250, 200), &outside);
    EXPECT_FALSE(outside);
    EXPECT_NEAR(mid.x(), 1000, 1);
    // Past the right edge of the area the point stays at the shown part's edge.
    const QPoint right = v.ScreenToPicture(QPoint(900, 200), &outside);
    EXPECT_TRUE(outside);
    EXPECT_EQ(right.x(), static_cast<int>((v.source.x() * 0.75 + 500) / 0.75));
    // A centre near the picture's edge never shows beyond it.
    v.centreX = 1990;
    v.Layout();
    EXPECT_NEAR(v.source.x() + v.source.width(), 2000, 1e-6);
    // Fitted: a point left of the picture lies outside and maps to 0.
    CanvasView f;
    f.Fit(500, 400, 2000, 1000);
    f.Layout();
    EXPECT_EQ(f.dest.y(), 75);
    EXPECT_EQ(f.ScreenToPicture(QPoint(250, 10), &outside), QPoint(1000, 0));
    EXPECT_TRUE(outside);
    EXPECT_EQ(f.ScreenToPicture(QPoint(100, 100), &outside), QPoint(400, 100));
    EXPECT_FALSE(outside);
}

TEST(GroupPhotoCanvasTest, EdgeZonesAndDragsMoveOrResizeFromTheSavedBox)
{
    struct Case
    {
        const char* what;
        int px, py; // the point tested in mode 1
        int kx, ky; // the zones found
        int a, b;   // the drag distance (press minus current)
        int x2, y2, w, h;
    };
    // The box (100, 100) 200 x 100: zones 40 wide and 20 high.
    const Case cases[] = {
        {"left zone: the left edge only", 110, 150, 1, -1, -30, 0, 130, 100, 170, 100},
        {"left zone: shrinking stops at 10", 110, 150, 1, -1, -500, 0, 600, 100, 10, 100},
        {"right zone: the width", 290, 150, 3, -1, -50, 0, 100, 100, 250, 100},
        {"top zone: the top edge", 200, 105, -1, 1, 0, 20, 100, 80, 200, 120},
        {"bottom zone: the height, not below 10", 200, 195, -1, 3, 0, 300, 100, 100, 200, 10},
        {"the middle: the whole box follows", 200, 130, -1, -1, -15, 25, 115, 75, 200, 100},
        {"a zone excludes its right edge", 140, 150, -1, -1, 0, 0, 100, 100, 200, 100},
    };
    for (const Case& c : cases) {
        ZG_Element e = marker(100, 100, 200, 100);
        e.ZapisanyProstokat = {e.X2, e.Y2, e.W, e.H};
        MouseEdit(e, c.px, c.py, 1);
        EXPECT_EQ(e.KrawedzX, c.kx) << c.what;
        EXPECT_EQ(e.KrawedzY, c.ky) << c.what;
        MouseEdit(e, c.a, c.b, 2);
        EXPECT_EQ(QRect(e.X2, e.Y2, e.W, e.H), QRect(c.x2, c.y2, c.w, c.h)) << c.what;
    }
    // Mode 3 grows from the lower right corner.
    ZG_Element g = marker(10, 10, 5, 5);
    MouseEdit(g, 0, 0, 3);
    EXPECT_EQ(g.KrawedzX, 3);
    EXPECT_EQ(g.KrawedzY, 3);
}

TEST(GroupPhotoCanvasTest, AnInsertionDragMakesASelectedListedMarkerAtThePressPoint)
{
    // However far the pointer got before its first movement was reported
    // (a slow drag: one pixel; a quick one: tens), the marker's corner is
    // where the button went down, and its lower right corner follows the
    // pointer from there.
    for (const QPoint firstStep : {QPoint(1, 0), QPoint(9, 4), QPoint(40, 29), QPoint(69, 0)}) {
        SCOPED_TRACE(testing::Message() << "first move " << firstStep.x() << "," << firstStep.y());
        Area a;
        a.mysz.insertion = true;
        a.mysz.defaultSide = ZG_Element::DoPrawej;
        a.zdjecie.AddElement(marker(10, 10, 40, 40));
        a.zdjecie.SelectElement(a.zdjecie.GetElement(0)->IdZnacznika);
        const QPoint start = a.at(800, 400);
        const QPoint startPic = a.view.ScreenToPicture(start);
        a.mysz.Press(start);
        a.mysz.Move(start + firstStep, true);
        ASSERT_EQ(a.zdjecie.GetElementCount(), 2);
        const ZG_Element* nowy = a.zdjecie.GetSelectedElement();
        ASSERT_NE(nowy, nullptr);
        EXPECT_EQ(QPoint(nowy->X2, nowy->Y2), startPic);
        EXPECT_GE(nowy->W, 10);
        EXPECT_GE(nowy->H, 10);
        EXPECT_EQ(nowy->AttachTo, ZG_Element::DoPrawej);
        // Only the new marker is selected, and the list shows it quietly at once.
        int selected = 0;
        for (const ZG_Element& e : a.zdjecie.Znaczniki)
            selected += e.Zaznaczony ? 1 : 0;
        EXPECT_EQ(selected, 1);
        ASSERT_FALSE(a.refreshes.isEmpty());
        EXPECT_EQ(a.refreshes.first(), qMakePair(nowy->IdZnacznika, true));
        EXPECT_GT(a.modified, 0);
        // It grows with the mouse, the top-left corner staying.
        const QPoint end = start + QPoint(100, 60);
        a.mysz.Move(end, true);
        nowy = a.zdjecie.GetSelectedElement();
        EXPECT_EQ(QPoint(nowy->X2, nowy->Y2), startPic);
        const QPoint endPic = a.view.ScreenToPicture(end);
        EXPECT_EQ(nowy->W, 5 + (endPic.x() - startPic.x()));
        EXPECT_EQ(nowy->H, 5 + (endPic.y() - startPic.y()));
        a.mysz.Release(end);
        EXPECT_EQ(a.refreshes.last(), qMakePair(nowy->IdZnacznika, false));
        EXPECT_EQ(a.mysz.ScreenCursor(), CanvasCursor::Default);
        // A plain click in insertion mode makes no marker.
        a.mysz.Press(a.at(1500, 800));
        a.mysz.Release(a.at(1500, 800));
        EXPECT_EQ(a.zdjecie.GetElementCount(), 2);
    }
    // On a zoomed, scrolled picture the corner is the press point's picture pixel too.
    Area z;
    z.mysz.insertion = true;
    z.view.trackPos = 10;
    z.view.centreX = 1500;
    z.view.Layout();
    const QPoint press(120, 200);
    const QPoint pressPic = z.view.ScreenToPicture(press);
    z.mysz.Press(press);
    z.mysz.Move(press + QPoint(30, 20), true);
    const ZG_Element* nowy = z.zdjecie.GetSelectedElement();
    ASSERT_NE(nowy, nullptr);
    EXPECT_EQ(QPoint(nowy->X2, nowy->Y2), pressPic);
}

TEST(GroupPhotoCanvasTest, ClicksSelectOpenOrDeselectAndADragPansOrMoves)
{
    Area a;
    const int id1 = a.zdjecie.AddElement(marker(100, 100, 200, 200));
    const int id2 = a.zdjecie.AddElement(marker(1000, 400, 200, 200));
    const auto click = [&a](QPoint p) {
        a.mysz.Move(p, false);
        a.mysz.Press(p);
        a.mysz.Release(p);
    };
    // Another marker: selected, no editor.
    click(a.at(1100, 500));
    EXPECT_TRUE(a.zdjecie.FindElement(id2)->Zaznaczony);
    EXPECT_EQ(a.edited, 0);
    // The selected one: its editor.
    click(a.at(1100, 500));
    EXPECT_EQ(a.edited, 1);
    // Empty picture: nothing selected.
    click(a.at(1500, 100));
    EXPECT_EQ(a.zdjecie.GetSelectedElement(), nullptr);
    // Outside the picture (above it, in the fitted band): nothing changes.
    a.zdjecie.SelectElement(id1);
    click(QPoint(250, 10));
    EXPECT_TRUE(a.zdjecie.FindElement(id1)->Zaznaczony);

    // Dragging the selected marker's middle moves it by the picture distance.
    const QPoint from = a.at(200, 200);
    a.mysz.Move(from, false);
    EXPECT_EQ(a.mysz.AreaCursor(), CanvasCursor::Drag);
    a.mysz.Press(from);
    a.mysz.Move(from + QPoint(10, 5), true);
    const ZG_Element* m = a.zdjecie.FindElement(id1);
    EXPECT_EQ(m->X2, 100 + (a.view.ScreenToPicture(from + QPoint(10, 5)).x() - a.view.ScreenToPicture(from).x()));
    a.mysz.Release(from + QPoint(10, 5));

    // Without insertion a drag from empty picture pans a zoomed view.
    a.view.trackPos = 10;
    a.view.Layout();
    const int centre = a.view.centreX;
    const QPoint empty(250, 390);
    a.mysz.Move(empty, false);
    ASSERT_EQ(a.mysz.AreaCursor(), CanvasCursor::Cross);
    a.mysz.Press(empty);
    a.mysz.Move(empty + QPoint(-40, 0), true);
    EXPECT_EQ(a.mysz.ScreenCursor(), CanvasCursor::SizeAll);
    EXPECT_GT(a.view.centreX, centre);
    EXPECT_EQ(a.zdjecie.GetElementCount(), 2);
}

TEST(GroupPhotoCanvasTest, AMarkerOfUnknownSizeIsDrawnSixteenSquareAndNeverHit)
{
    Area a;
    const int id = a.zdjecie.AddElement(marker(200, 200, -1, -1));
    EXPECT_EQ(MarkerScreenRect(*a.zdjecie.FindElement(id), 0.25, 0, 0), QRect(50, 50, 16, 16));
    EXPECT_EQ(a.zdjecie.FindElementAt(200, 200), nullptr);
    EXPECT_EQ(a.zdjecie.FindElementAt(201, 201), nullptr);
    const QPoint p = a.at(201, 201);
    a.mysz.Move(p, false);
    EXPECT_EQ(a.mysz.AreaCursor(), CanvasCursor::Cross);
    // In the viewer edition a marker is a hand, never a handle.
    const int id2 = a.zdjecie.AddElement(marker(400, 400, 100, 100));
    a.zdjecie.SelectElement(id2);
    a.mysz.viewer = true;
    a.mysz.Move(a.at(410, 450), false);
    EXPECT_EQ(a.mysz.AreaCursor(), CanvasCursor::Hand);
    a.mysz.Press(a.at(450, 450));
    a.mysz.Move(a.at(450, 450) + QPoint(20, 20), true);
    EXPECT_EQ(a.zdjecie.FindElement(id2)->X2, 400);
}

TEST(GroupPhotoCanvasTest, NudgesStayInsideThePictureAndAboveTenPixels)
{
    struct Case
    {
        const char* what;
        int x, y, w, h, key;
        bool shift, ctrl, changed;
        int ex, ey, ew, eh;
    };
    const Case cases[] = {
        {"Shift+Down grows", 10, 10, 20, 20, Qt::Key_Down, true, false, true, 10, 10, 20, 21},
        {"Shift+Down stops at the bottom", 10, 80, 20, 20, Qt::Key_Down, true, false, false, 10, 80, 20, 20},
        {"Shift+Up stops at 10", 10, 10, 20, 10, Qt::Key_Up, true, false, false, 10, 10, 20, 10},
        {"Shift+Left shrinks", 10, 10, 20, 20, Qt::Key_Left, true, false, true, 10, 10, 19, 20},
        {"Ctrl+Left stops at 1", 1, 10, 20, 20, Qt::Key_Left, false, true, false, 1, 10, 20, 20},
        {"Ctrl+Right stops at the right edge", 180, 10, 20, 20, Qt::Key_Right, false, true, false, 180, 10, 20, 20},
        {"Ctrl+Up moves", 10, 10, 20, 20, Qt::Key_Up, false, true, true, 10, 9, 20, 20},
        {"both rows together", 10, 10, 20, 20, Qt::Key_Right, true, true, true, 11, 10, 21, 20},
    };
    for (const Case& c : cases) {
        ZG_Zdjecie z;
        z.Szerokosc = 200;
        z.Wysokosc = 100;
        const int id = z.AddElement(marker(c.x, c.y, c.w, c.h));
        z.SelectElement(id);
        EXPECT_EQ(NudgeMarker(z, c.key, c.shift, c.ctrl), c.changed) << c.what;
        const ZG_Element* e = z.FindElement(id);
        EXPECT_EQ(QRect(e->X2, e->Y2, e->W, e->H), QRect(c.ex, c.ey, c.ew, c.eh)) << c.what;
    }
    ZG_Zdjecie bez;
    bez.AddElement(marker(10, 10, 20, 20));
    EXPECT_FALSE(NudgeMarker(bez, Qt::Key_Down, true, false)); // nothing selected
}

TEST(GroupPhotoCanvasTest, CaptionBoxesFollowTheLineOrStayBelow)
{
    const QRect box(100, 100, 50, 40);
    struct Case
    {
        const char* what;
        int side, align, mode;
        QRect expected; // left, top, right - 1, bottom - 1
    };
    // text 30 x 12
    const Case cases[] = {
        {"below, middle", ZG_Element::DoGory, 2, 0, QRect(QPoint(106, 144), QPoint(143, 159))},
        {"below, at 0.2", ZG_Element::DoGory, 1, 0, QRect(QPoint(91, 144), QPoint(128, 159))},
        {"up side: above", ZG_Element::DoGory, 2, 1, QRect(QPoint(106, 80), QPoint(143, 95))},
        {"down side: below", ZG_Element::DoDolu, 2, 1, QRect(QPoint(106, 144), QPoint(143, 159))},
        {"right side", ZG_Element::DoPrawej, 2, 1, QRect(QPoint(154, 112), QPoint(191, 127))},
        {"left side", ZG_Element::DoLewej, 3, 1, QRect(QPoint(58, 124), QPoint(95, 139))},
    };
    for (const Case& c : cases) {
        ZG_Element e = marker(0, 0, 10, 10, c.side, c.align);
        EXPECT_EQ(CaptionBox(e, box, 30, 12, c.mode), c.expected) << c.what;
    }
    ZG_Element e = marker(0, 0, 10, 10);
    e.Kod = QStringLiteral("3");
    e.Tytul = QStringLiteral("Jan");
    EXPECT_EQ(CaptionText(e, false, false), QString());
    EXPECT_EQ(CaptionText(e, false, true), QStringLiteral("3"));
    EXPECT_EQ(CaptionText(e, true, false), QStringLiteral("Jan"));
    e.Zaznaczony = true;
    EXPECT_EQ(CaptionText(e, false, false), QStringLiteral("3: Jan"));
}

TEST(GroupPhotoCanvasTest, APaintShowsThePictureAndTheSelectedMarkerInRed)
{
    QImage picture(2000, 1000, QImage::Format_RGB32);
    picture.fill(Qt::green);
    ZG_Zdjecie z;
    z.Szerokosc = 2000;
    z.Wysokosc = 1000;
    const int id = z.AddElement(marker(400, 400, 400, 200, ZG_Element::DoDolu));
    z.SelectElement(id);
    CanvasView v;
    v.Fit(500, 400, 2000, 1000);
    CanvasPainter painter;
    painter.SetPicture(picture);
    QImage out(500, 400, QImage::Format_RGB32);
    QPainter p(&out);
    CanvasOptions o;
    painter.Paint(p, v, z, o);
    p.end();
    EXPECT_EQ(out.pixelColor(0, 0), QColor(0x80, 0x80, 0x80)); // the area's outline
    EXPECT_EQ(out.pixelColor(10, 20), QColor(Qt::white));      // above the fitted picture
    EXPECT_EQ(out.pixelColor(450, 300), QColor(Qt::green));    // the picture
    EXPECT_EQ(out.pixelColor(100, 180), QColor(Qt::red));      // the selected frame
    EXPECT_EQ(z.GetElement(0)->Kod, QStringLiteral("1"));      // renumbered by the paint
}
