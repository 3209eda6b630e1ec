/*
 * Holds the geometry and mouse logic of a group photo with markers, without drawing anything
 * itself. Three coordinate systems meet here: the area on screen, the scaled picture, and the
 * photo's own pixels, in which markers are stored. Fit sets the zoom and the centre, Layout turns
 * them into source and destination rectangles, and ScreenToPicture reads those rectangles, so
 * Layout must have succeeded before mouse positions mean anything. CanvasInteraction takes Press,
 * Move and Release in that order; the cursor chosen while hovering decides what a later drag does,
 * and changes are reported through optional callbacks.
 */
#include "media/GroupPhotoCanvas.h"

#include <Qt>

#include "foundation/TextHelpers.h"

namespace orma::media {

namespace {

// Pixels are the integer part of a floating value, as everywhere on the canvas.
int px(double v)
{
    // The cast cuts towards zero, so 2.9 gives 2 and -2.9 gives -2.
    return static_cast<int>(v);
}

// A rectangle that holds its left and top edge and not its right and bottom one.
bool inZone(double x, double y, double left, double top, double right, double bottom)
{
    // The half-open range keeps neighbouring zones from both claiming the edge they share.
    return x >= left && x < right && y >= top && y < bottom;
}

} // namespace

// ---- the view ----------------------------------------------------------------------------

void CanvasView::Fit(int areaWidth, int areaHeight, int pictureWidth, int pictureHeight)
{
    areaW = areaWidth;
    areaH = areaHeight;
    picW = pictureWidth;
    picH = pictureHeight;
    if (picW <= 0 || picH <= 0) {
        // A photo of unknown size shows nothing rather than dividing by it.
        fitPercent = 0;
    } else if (areaW > picW && areaH > picH) {
        // A photo smaller than the area in both directions is never enlarged.
        fitPercent = 100;
    } else {
        const double rx = static_cast<double>(areaW) / picW;
        const double ry = static_cast<double>(areaH) / picH;
        // The tighter direction wins and the percentage is cut to a whole number, so the photo
        // stays inside the area. A 3000 x 2000 photo in a 1000 x 700 area has ratios 0.333 and
        // 0.35 and gets 33 percent, 990 pixels wide.
        fitPercent = px((ry < rx ? ry : rx) * 100);
    }
    hasBitmap = areaW > 0 && areaH > 0;
    centreX = picW / 2;
    centreY = picH / 2;
}

// On false, dest, source and the origin keep their former values, so the caller must check the
// result before using them.
bool CanvasView::Layout()
{
    if (!hasBitmap || fitPercent <= 0 || picW <= 0 || picH <= 0)
        return false;
    const double scale = Scale();
    const double dw = picW * scale;
    const double dh = picH * scale;
    double dx = (areaW - dw) * 0.5, dy = (areaH - dh) * 0.5, dwid = dw, dhei = dh;
    double sx = 0, sy = 0, sw = picW, sh = picH;
    // A negative margin means the scaled photo is wider than the area, so only a part as wide as
    // the area is shown, around centreX. With an area of 800, a photo of 1600 and scale 1, centre
    // 800 gives source 400 to 1200. Centre 1500 would give 1100 to 1900, so the part is moved back
    // to 800 to 1600.
    if (dx < 0) {
        dx = 0;
        dwid = areaW;
        sx = centreX - (areaW / 2) / scale;
        if (sx < 0)
            sx = 0;
        sw = areaW / scale;
        if (sx + sw > picW)
            sx = picW - sw;
    }
    if (dy < 0) {
        dy = 0;
        dhei = areaH;
        sy = centreY - (areaH / 2) / scale;
        if (sy < 0)
            sy = 0;
        sh = areaH / scale;
        if (sy + sh > picH)
            sy = picH - sh;
    }
    dest = QRectF(dx, dy, dwid, dhei);
    source = QRectF(sx, sy, sw, sh);
    // The origin is where photo pixel 0 falls on screen: the margin when the photo is centred,
    // otherwise minus the scaled part scrolled away. MarkerScreenRect adds it to scaled positions.
    originX = dx > 0 ? px(dx) : -px(sx * scale);
    originY = dy > 0 ? px(dy) : -px(sy * scale);
    return true;
}

// The reverse of Layout. The point is first expressed in the scaled photo, then clamped to the
// visible part, then divided by the scale. With a left margin of 100 and scale 0.5, area x 300
// becomes 200 and then photo x 400. The outside flag tells a clamped point from a real hit on the
// border.
QPoint CanvasView::ScreenToPicture(QPoint area, bool* outside) const
{
    const double scale = Scale();
    bool out = false;
    double sx = dest.x() > 0 ? area.x() - dest.x() : area.x() + source.x() * scale;
    double sy = dest.y() > 0 ? area.y() - dest.y() : area.y() + source.y() * scale;
    if (sx < 0) {
        sx = 0;
        out = true;
    }
    if (sy < 0) {
        sy = 0;
        out = true;
    }
    const double maxX = source.x() * scale + dest.width();
    const double maxY = source.y() * scale + dest.height();
    if (sx > maxX) {
        sx = maxX;
        out = true;
    }
    if (sy > maxY) {
        sy = maxY;
        out = true;
    }
    if (outside)
        *outside = out;
    // The clamping above does not divide by the scale; this guard must stand before the first line
    // that does.
    if (scale <= 0)
        return QPoint(0, 0);
    return QPoint(px(sx / scale), px(sy / scale));
}

// ---- markers -----------------------------------------------------------------------------

QRect MarkerScreenRect(const ZG_Element& e, double scale, int originX, int originY)
{
    const int sx = px(e.X2 * scale + originX);
    const int sy = px(e.Y2 * scale + originY);
    // A size of -1 stands for the default size, which is used in screen pixels and does not grow
    // with the zoom.
    const int sw = e.W == -1 ? ZG_Element::DomyslnyRozmiar : px(e.W * scale);
    const int sh = e.H == -1 ? ZG_Element::DomyslnyRozmiar : px(e.H * scale);
    return QRect(sx, sy, sw, sh);
}

// Mode 1 takes a photo point and finds the edge under it, mode 2 applies a drag offset, and mode 3
// prepares a new marker to be pulled out by its right and bottom edges. KrawedzX and KrawedzY
// carry the result from mode 1 or 3 to mode 2: -1 for no edge, 1 for left or top, 3 for right or
// bottom.
void MouseEdit(ZG_Element& e, int a, int b, int mode)
{
    if (mode == 1) {
        e.KrawedzX = -1;
        e.KrawedzY = -1;
        const double fw = e.W * 0.2, fh = e.H * 0.2;
        const double x = a, y = b;
        const double midY = e.Y2 + e.H / 2, midX = e.X2 + e.W / 2;
        // Only the middle fifth of each edge is a handle, one fifth of the marker deep; the
        // corners and the inside mean moving. A 50 x 50 marker at (100, 100) has its left handle
        // at x 100 to 110 and y 120 to 130.
        if (inZone(x, y, e.X2, midY - fh * 0.5, e.X2 + fw, midY + fh * 0.5))
            e.KrawedzX = 1;
        if (inZone(x, y, e.X2 + e.W - fw, midY - fh * 0.5, e.X2 + e.W, midY + fh * 0.5))
            e.KrawedzX = 3;
        if (inZone(x, y, midX - fw * 0.5, e.Y2, midX + fw * 0.5, e.Y2 + fh))
            e.KrawedzY = 1;
        if (inZone(x, y, midX - fw * 0.5, e.Y2 + e.H - fh, midX + fw * 0.5, e.Y2 + e.H))
            e.KrawedzY = 3;
    } else if (mode == 2) {
        // The offset is the press point minus the present point, so moving right gives a negative
        // a. It is applied to the rectangle saved at the press, not to the current one, because
        // each move passes the whole distance since the press and would otherwise add up.
        const ZG_Element::SavedRect& s = e.ZapisanyProstokat;
        if (e.KrawedzX == -1 && e.KrawedzY == -1) {
            e.X2 = s.X2 - a;
            e.Y2 = s.Y2 - b;
        }
        if (e.KrawedzX == 3) {
            e.W = s.W - a;
        } else if (e.KrawedzX == 1) {
            // Pulling the left edge 20 to the left gives a = 20: the width grows by 20 and X2
            // falls by 20, so the right edge stays in place.
            e.W = s.W + a;
            e.X2 = s.X2 - a;
        }
        if (e.KrawedzY == 3) {
            e.H = s.H - b;
        } else if (e.KrawedzY == 1) {
            e.H = s.H + b;
            e.Y2 = s.Y2 - b;
        }
        if (e.W < 10)
            e.W = 10;
        if (e.H < 10)
            e.H = 10;
    } else if (mode == 3) {
        e.KrawedzX = 3;
        e.KrawedzY = 3;
    }
}

// Moves one photo pixel per key press: shift changes the size, ctrl the position. With both held
// the size is changed first, and the position is then tested against the new size. The result is
// true only if something changed, so a press at a limit returns false.
bool NudgeMarker(ZG_Zdjecie& z, int key, bool shift, bool ctrl)
{
    ZG_Element* e = z.GetSelectedElement();
    if (!e)
        return false;
    const int ow = e->W, oh = e->H, ox = e->X2, oy = e->Y2;
    if (shift) {
        switch (key) {
        case Qt::Key_Down:
            // Growth stops when the far edge reaches the photo's edge: at height 800, a marker
            // with Y2 700 and H 99 may grow to 100 and no further.
            if (e->Y2 + e->H < z.Wysokosc)
                ++e->H;
            break;
        case Qt::Key_Up:
            if (e->H > 10)
                --e->H;
            break;
        case Qt::Key_Right:
            if (e->X2 + e->W < z.Szerokosc)
                ++e->W;
            break;
        case Qt::Key_Left:
            if (e->W > 10)
                --e->W;
            break;
        default:
            break;
        }
    }
    if (ctrl) {
        switch (key) {
        case Qt::Key_Down:
            if (e->Y2 + e->H < z.Wysokosc)
                ++e->Y2;
            break;
        case Qt::Key_Up:
            if (e->Y2 > 1)
                --e->Y2;
            break;
        case Qt::Key_Left:
            if (e->X2 > 1)
                --e->X2;
            break;
        case Qt::Key_Right:
            if (e->X2 + e->W < z.Szerokosc)
                ++e->X2;
            break;
        default:
            break;
        }
    }
    return e->W != ow || e->H != oh || e->X2 != ox || e->Y2 != oy;
}

// A selected marker shows both its code and its title, whatever the two switches say.
QString CaptionText(const ZG_Element& e, bool showTitle, bool showNumber)
{
    QString text = showNumber || e.Zaznaczony ? e.Kod : QString();
    if (showTitle || e.Zaznaczony)
        text = JoinTextTrim(text, QStringLiteral(": "), e.Tytul);
    return text;
}

// The box is the text size plus 8 across and 4 down, set 4 pixels away from the marker. The side
// in AttachTo counts only in labelsMode 1; otherwise the caption goes below.
QRect CaptionBox(const ZG_Element& e, const QRect& box, int tw, int th, int labelsMode)
{
    const int sx = box.x(), sy = box.y(), sw = box.width(), sh = box.height();
    const double f = e.AttachAlign == 1 ? 0.2 : e.AttachAlign == 3 ? 0.8 : 0.5;
    // Centres the box on the point at fraction f of the marker's width. A marker at x 100, 50
    // wide, with text 30 wide and f 0.5 gives 125 - 15 - 4 = 106, and a right edge of 144.
    int left = px(sx + sw * f - tw / 2 - 4);
    int top = sy + sh + 4;
    int right = left + tw + 8;
    int bottom = top + th + 4;
    if (labelsMode == 1) {
        switch (e.AttachTo) {
        case ZG_Element::DoGory:
            top = sy - 8 - th;
            bottom = top + th + 4;
            break;
        case ZG_Element::DoPrawej:
            left = sx + sw + 4;
            top = px(sy + sh * f - (th + 4) / 2);
            right = left + tw + 8;
            bottom = top + th + 4;
            break;
        case ZG_Element::DoLewej:
            // The 12 is the 8 of padding plus the gap of 4, so the box ends 4 pixels left of the
            // marker.
            left = sx - tw - 12;
            top = px(sy + sh * f - (th + 4) / 2);
            right = left + tw + 8;
            bottom = top + th + 4;
            break;
        default:
            break;
        }
    }
    // A QRect built from two corners includes the second one, hence the minus 1.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// ---- the mouse ---------------------------------------------------------------------------

CanvasInteraction::CanvasInteraction(ZG_Zdjecie& zdjecie, CanvasView& view)
    : m_zdjecie(zdjecie),
      m_view(view)
{
}

void CanvasInteraction::Reset()
{
    m_areaCursor = CanvasCursor::Cross;
    m_screenCursor = CanvasCursor::Default;
    // (-1, -1) means that no button has gone down yet; Move then ignores a held button.
    m_down = QPoint(-1, -1);
    m_dragging = false;
}

bool CanvasInteraction::areaShowsDragOrResize() const
{
    return m_areaCursor == CanvasCursor::Drag || m_areaCursor == CanvasCursor::SizeWE ||
           m_areaCursor == CanvasCursor::SizeNS;
}

void CanvasInteraction::Press(QPoint area)
{
    m_down = area;
    m_dragging = false;
    // Mode 2 of MouseEdit measures from these saved rectangles, so they must be taken before the
    // first move of a drag.
    m_zdjecie.SaveElementRects();
}

void CanvasInteraction::Move(QPoint area, bool leftHeld)
{
    const QPoint p = m_view.ScreenToPicture(area);
    // The button may be let go without a Release reaching this object; the drag then ends here and
    // the move counts as hovering.
    if (m_dragging && !leftHeld)
        m_dragging = false;
    if (!leftHeld && !m_dragging) {
        ZG_Element* m = m_zdjecie.FindElementAt(p.x(), p.y());
        if (!m) {
            m_areaCursor = CanvasCursor::Cross;
        } else if (m->Zaznaczony && !viewer) {
            // Marks the edge under the pointer in the marker itself. The cursor set from it is not
            // updated while the button is held, so it fixes the kind of drag until the button is
            // released.
            MouseEdit(*m, p.x(), p.y(), 1);
            m_areaCursor = m->KrawedzY != -1   ? CanvasCursor::SizeNS
                           : m->KrawedzX != -1 ? CanvasCursor::SizeWE
                                               : CanvasCursor::Drag;
        } else {
            m_areaCursor = CanvasCursor::Hand;
        }
        return;
    }
    if (!leftHeld || m_down == QPoint(-1, -1))
        return;
    if (!m_dragging) {
        // A press without any movement stays a click, which Release handles.
        if (area == m_down)
            return;
        m_dragging = true;
        if (!areaShowsDragOrResize()) {
            m_screenCursor = CanvasCursor::SizeAll;
            if (insertion && !viewer) {
                // The corner is where the button went down: the first move
                // may come many pixels later on a quick drag.
                const QPoint rog = m_view.ScreenToPicture(m_down);
                ZG_Element e = ZG_Element::Make(QString(), QString(), -1, rog.x(), rog.y(), 5, 5, defaultSide, 2);
                // The former selection goes first, since the rest of the drag works on whatever
                // GetSelectedElement returns.
                m_zdjecie.SelectElement(-1);
                e.Zaznaczony = true;
                const int id = m_zdjecie.AddElement(e);
                // The rectangles saved at the press do not include the new marker, and the
                // resizing below starts from its saved 5 x 5.
                m_zdjecie.SaveElementRects();
                if (refreshList)
                    refreshList(id, true);
                if (modified)
                    modified();
            }
        }
        // Takes the centre actually shown rather than centreX, which may lie beyond what Layout
        // allowed. With a photo of 1600, an area of 800 and scale 1, centreX 1500 shows centre
        // 1200; starting from 1500, the first 300 pixels of a drag would seem to do nothing.
        m_centreAtStart = m_view.ScreenToPicture(QPoint(m_view.areaW / 2, m_view.areaH / 2));
    }
    const QPoint a = m_view.ScreenToPicture(area);
    const QPoint b = m_view.ScreenToPicture(m_down);
    // Both points are converted with the same view, so the scroll offset cancels out and the
    // difference holds while the photo is being panned.
    const int dx = b.x() - a.x(), dy = b.y() - a.y();
    ZG_Element* selected = m_zdjecie.GetSelectedElement();
    if (selected && areaShowsDragOrResize() && !viewer) {
        MouseEdit(*selected, dx, dy, 2);
        if (modified)
            modified();
    } else if (m_screenCursor == CanvasCursor::SizeAll) {
        if (insertion && !viewer && selected) {
            // Fixes the top left corner, so dragging 40 to the right makes the new marker 5 + 40 =
            // 45 wide. Dragging left or up leaves it at the minimum of 10.
            MouseEdit(*selected, 0, 0, 3);
            MouseEdit(*selected, dx, dy, 2);
            if (modified)
                modified();
        } else {
            // Dragging right gives a negative dx, which moves the centre left, so the photo
            // follows the pointer.
            m_view.centreX = m_centreAtStart.x() + dx;
            m_view.centreY = m_centreAtStart.y() + dy;
        }
    }
    if (repaint)
        repaint();
}

void CanvasInteraction::Release(QPoint area)
{
    // The end of a drag is no click: the list is brought up to date, but the selection stays and
    // no editor opens.
    if (m_dragging) {
        m_dragging = false;
        if (const ZG_Element* s = m_zdjecie.GetSelectedElement())
            if (refreshList)
                refreshList(s->IdZnacznika, false);
        m_screenCursor = CanvasCursor::Default;
        return;
    }
    m_screenCursor = CanvasCursor::Default;
    // Over a resize edge, a click without movement does nothing.
    if (m_areaCursor != CanvasCursor::Cross && m_areaCursor != CanvasCursor::Hand && m_areaCursor != CanvasCursor::Drag)
        return;
    bool outside = false;
    const QPoint p = m_view.ScreenToPicture(area, &outside);
    ZG_Element* m = m_zdjecie.FindElementAt(p.x(), p.y());
    if (!m) {
        // A click in the margin beside the photo keeps the selection; only an empty spot on the
        // photo clears it.
        if (outside)
            return;
        m_zdjecie.SelectElement(-1);
        if (repaint)
            repaint();
    } else if (m->Zaznaczony) {
        const int id = m->IdZnacznika;
        if (editMarker && editMarker(*m)) {
            if (modified)
                modified();
            if (refreshList)
                refreshList(id, true);
            if (modified)
                modified();
            if (repaint)
                repaint();
        }
    } else {
        const int id = m->IdZnacznika;
        m_zdjecie.SelectElement(id);
        if (refreshList)
            refreshList(id, true);
        if (repaint)
            repaint();
    }
}

} // namespace orma::media
