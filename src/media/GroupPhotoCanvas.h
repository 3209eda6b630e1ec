#pragma once

// The arithmetic of the group-photo window's picture area: fitting and
// zooming, where a repaint puts the picture, the mapping of area points to
// picture pixels, the handles and drags of markers, the keyboard nudges,
// the caption boxes, and the mouse's select / move / resize / insert / pan
// rules. No widgets: the window's canvas calls it and draws what it says,
// and tests drive it directly.

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QString>

#include <functional>

#include "model/ZG_Zdjecie.h"

namespace orma::media {

// The view of one picture in an area: what a fit and a zoom leave.
struct CanvasView
{
    int areaW = 0; // size of the picture area
    int areaH = 0;
    int picW = -1; // the photo's stored size
    int picH = -1;
    bool hasBitmap = false; // a fit was made: repaints draw
    int fitPercent = 0;     // zoom at which the whole picture fits; 100 for a smaller picture
    int trackPos = 0;       // zoom steps of 10 % above the fit, 0 to kMaxTrack
    int centreX = 0;        // picture point in the middle of the area when zoomed in
    int centreY = 0;
    // Set by Layout: where the picture goes in the area and which part of it.
    QRectF dest;
    QRectF source;
    int originX = 0; // where the picture's top-left pixel lies in the area
    int originY = 0;

    static constexpr int kMaxTrack = 30;

    // Recomputes the fit percent for the area and the picture and puts the
    // view centre on the picture's centre.
    void Fit(int areaWidth, int areaHeight, int pictureWidth, int pictureHeight);
    // Output pixels per picture pixel.
    double Scale() const { return (trackPos * 10 + fitPercent) * 0.01; }
    // The destination and source rectangles and the picture origin of a
    // repaint; false (nothing to draw) without a fit or a picture size.
    bool Layout();
    // The picture pixel under an area point; `outside` (may be null) tells a
    // point off the shown part, which is then held at its edge.
    QPoint ScreenToPicture(QPoint area, bool* outside = nullptr) const;
};

// Where a marker's box lies in the area, with a box of -1 size drawn 16 x 16.
QRect MarkerScreenRect(const ZG_Element& e, double scale, int originX, int originY);

// The handle, drag and growth rules of a marker. Mode 1 finds the edge
// zone under the picture point (a, b) into KrawedzX / KrawedzY; mode 2 moves
// or resizes the marker from its saved box by the picture-pixel distances
// (a, b) = press point minus current point, never below 10 x 10; mode 3
// makes it grow from its lower right corner. Sizes as stored.
void MouseEdit(ZG_Element& e, int a, int b, int mode);

// The nudging keys on the selected marker: Shift resizes, Ctrl moves (both
// together do both), staying inside the picture and at least 10 pixels.
// key: Qt::Key_Left, Key_Right, Key_Up or Key_Down. True when it changed.
bool NudgeMarker(ZG_Zdjecie& zdjecie, int key, bool shift, bool ctrl);

// The caption shown under or beside a marker: its number and title as the
// display options ask (the selected marker shows both).
QString CaptionText(const ZG_Element& e, bool showTitle, bool showNumber);
// The caption box of a marker whose box is `box` (area pixels) for a text
// of tw x th; labelsMode 1 puts it on the side of the marker's label line,
// 0 always below. Windows-style edges: the rectangle holds its right and
// bottom edge exclusively, as QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).
QRect CaptionBox(const ZG_Element& e, const QRect& box, int tw, int th, int labelsMode);

// The cursors the area shows.
enum class CanvasCursor { Default, Cross, Hand, Drag, SizeWE, SizeNS, SizeAll };

// The mouse on the picture area: selection, moving, resizing, inserting
// markers and panning, over the window's copy of the photo and its view.
class CanvasInteraction
{
public:
    CanvasInteraction(ZG_Zdjecie& zdjecie, CanvasView& view);

    // What the window does in answer.
    std::function<void()> repaint;
    std::function<void()> modified; // the database's modified mark
    // The persons list filled again with the marker selected; quiet keeps
    // the list's selection from moving the view.
    std::function<void(int idZnacznika, bool quiet)> refreshList;
    // The marker editor on the marker (the caller takes its values back on
    // OK); true when it returned OK.
    std::function<bool(ZG_Element& marker)> editMarker;

    bool insertion = false; // marker-insertion mode
    bool viewer = false;    // the viewer edition: select and open, never change
    int defaultSide = ZG_Element::DoGory;

    // A new photo taken: no press point yet, no drag, the crosshair.
    void Reset();
    void Press(QPoint area);
    void Move(QPoint area, bool leftHeld);
    void Release(QPoint area);

    CanvasCursor AreaCursor() const { return m_areaCursor; }     // the cursor the area shows
    CanvasCursor ScreenCursor() const { return m_screenCursor; } // overrides it during a drag
    bool Dragging() const { return m_dragging; }

private:
    bool areaShowsDragOrResize() const;

    ZG_Zdjecie& m_zdjecie;
    CanvasView& m_view;
    QPoint m_down{-1, -1};
    bool m_dragging = false;
    QPoint m_centreAtStart;
    CanvasCursor m_areaCursor = CanvasCursor::Cross;
    CanvasCursor m_screenCursor = CanvasCursor::Default;
};

} // namespace orma::media
