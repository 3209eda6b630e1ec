#pragma once

#include "chart/ChartScene.h"

#include <QPainterPath>

// How the painted outputs (the screen and the paged outputs: PDF pages and
// their pictures, WMF) draw a scene item: what its frame, cut and outline
// become, which colour a selection has, and where a text's lines stand.
// The painter sink, the metafile sink and the scene's dump all draw through
// it, so they cannot disagree. Sinks only; the drawing never reads it.

// A frame with the outline the output draws and the ends of its gradient.
struct PaintedFrame
{
    const SceneFrame& frame;
    int outline;
    QPointF gradientFrom; // second colour here
    QPointF gradientTo;   // fill colour here
};

struct PaintedShape
{
    const QPainterPath& path;
    int fill;
    int outline;
    double lineWidth;
    int alpha;
};

struct PaintedText
{
    const SceneText& text;
    const QList<SceneTextLine>& lines;
    double size;
    int colour;
};

struct PaintedPicture
{
    const ScenePicture& picture;
    QRectF rect;
    int clipShape; // 0 none, 1 rectangle, 2 ellipse, 3 octagon
};

// The lines of a text as the paged outputs (PDF, SVG) lay them out, moved
// down by `dy`; `size` receives their font size. PDF takes a negative size
// for the text height (`textHeightSizes`), SVG for its absolute value.
QList<SceneTextLine> PagedTextLines(const SceneText& text, int dy, bool textHeightSizes, double& size);

// The outline of a picture shape around a centre, as the paged outputs draw
// it: 1 rectangle, 2 ellipse, 3 octagon; empty for other shapes.
QPainterPath PagedShapePath(const QRectF& r, int shape);

// Calls v.line, v.frame, v.shape, v.text and v.picture with what the output
// `target` (SceneTarget::Screen or SceneTarget::Pdf) paints for the item, in
// painting order; nothing for items of other outputs.
template <class V>
void PaintItem(const SceneItem& item, SceneTargets target, V& v)
{
    const bool screen = target == SceneTarget::Screen;
    if (const auto* l = std::get_if<SceneLine>(&item)) {
        if (l->targets & target)
            v.line(*l);
    } else if (const auto* f = std::get_if<SceneFrame>(&item)) {
        if (!(f->targets & target))
            return;
        const int outline = screen && f->highlightOutline != -1 ? f->highlightOutline : f->outline;
        if (outline == -1 && f->fill == -1)
            return;
        PaintedFrame p{*f, outline, {}, {}};
        if (f->gradient) {
            const double left = f->rect.x();
            const double top = f->rect.y();
            const int width = static_cast<int>(f->rect.width());
            const int height = static_cast<int>(f->rect.height());
            if (!screen) {
                if (f->vertical) {
                    p.gradientFrom = QPointF(left, top);
                    p.gradientTo = QPointF(left, top + height);
                } else {
                    p.gradientFrom = QPointF(left, top + height / 2);
                    p.gradientTo = QPointF(left + width, top + height / 2);
                }
            } else if (f->vertical) {
                p.gradientFrom = QPointF(left + width / 2, top - 2);
                p.gradientTo = QPointF(left + width / 2, top + height);
            } else {
                p.gradientFrom = QPointF(left - 2, top + height / 2);
                p.gradientTo = QPointF(left + width + 2, top + height / 2);
            }
        }
        v.frame(p);
    } else if (const auto* s = std::get_if<SceneShape>(&item)) {
        if (!(s->targets & target))
            return;
        const bool lit = screen && s->highlightOutline != -1;
        v.shape(PaintedShape{s->path, s->fill, lit ? s->highlightOutline : s->outline,
                             lit ? s->highlightWidth : s->lineWidth, s->alpha});
    } else if (const auto* t = std::get_if<SceneText>(&item)) {
        if (!(t->targets & target))
            return;
        if (screen || (t->pagedLines && t->pdfDy == 0)) {
            if (t->lines.isEmpty())
                return;
            const int colour = screen && t->highlightColour != -1 ? t->highlightColour : t->colour;
            v.text(PaintedText{*t, t->lines, t->size, colour});
            return;
        }
        double size = 0;
        const QList<SceneTextLine> lines = PagedTextLines(*t, t->pdfDy, true, size);
        if (!lines.isEmpty())
            v.text(PaintedText{*t, lines, size, t->colour});
    } else if (const auto* p = std::get_if<ScenePicture>(&item)) {
        if (!(p->targets & target))
            return;
        const int shape = p->clipShape;
        const bool known = shape >= 1 && shape <= 3;
        QRectF r = p->rect;
        if (!known) {
            v.picture(PaintedPicture{*p, r, 0});
            return;
        }
        if (screen) {
            if (p->frame) {
                QPainterPath backing;
                if (shape == 2)
                    backing.addEllipse(r);
                else
                    backing.addRect(r);
                v.shape(PaintedShape{backing, p->fill, p->outline, 1, 255});
                r.adjust(2, 2, -2, -2);
            }
            v.picture(PaintedPicture{*p, r, shape});
            if (!p->plain) {
                QPainterPath edge;
                if (shape == 2)
                    edge.addEllipse(r);
                else if (shape == 3)
                    edge = OctagonPath(r);
                else
                    edge.addRect(r);
                v.shape(PaintedShape{edge, -1, p->outline, 1, 255});
            }
            return;
        }
        if (p->frame) {
            const QPainterPath backing = PagedShapePath(r, shape == 3 ? 1 : shape);
            v.shape(PaintedShape{backing, p->fill, p->outline, 0.5, 255});
            r.adjust(2, 2, -2, -2);
        }
        v.picture(PaintedPicture{*p, r, shape});
        if (!p->plain) {
            const QPainterPath edge = PagedShapePath(r, shape);
            v.shape(PaintedShape{edge, -1, p->outline, 1.0, 255});
        }
    }
}
