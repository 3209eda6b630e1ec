#pragma once

// Draws the group-photo window's picture area: the picture as the view
// places it and every marker with its frame, handles, label line, number
// box and caption box. The picture is scaled once per fit or zoom (and, for
// a zoom too large to hold whole, once per shown part), never per repaint.

#include <QFont>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QStaticText>

#include "media/GroupPhotoCanvas.h"

class QPainter;

namespace orma::media {

// The four display options of the area.
struct CanvasOptions
{
    bool framesForAll = true; // "Ramki znaczników"
    bool lines = true;        // "Linie"
    bool number = false;      // "Numer"
    bool title = false;       // "Nazwa znacznika"
    int labelsMode = 1;       // ZdjeciaGrupoweShowLabelsMode
    bool viewer = false;      // no handles in the viewer edition
};

class CanvasPainter
{
public:
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return m_picture; }
    bool HasPicture() const { return !m_picture.isNull(); }
    // Forgets the scaled copy (after a fit, or a new picture).
    void Invalidate();

    // One repaint of the area (view.areaW x view.areaH) into the painter;
    // renumbers the markers first, as every repaint does.
    void Paint(QPainter& p, CanvasView& view, ZG_Zdjecie& zdjecie, const CanvasOptions& options);

    // One marker.
    void DrawMarker(QPainter& p, ZG_Element& e, double scale, const CanvasOptions& options, int originX, int originY,
                    int picW, int picH);

private:
    void drawPicture(QPainter& p, const CanvasView& view);
    // The laid-out text, kept between repaints: a drag repaints the same
    // numbers and captions over and over, and laying them out was most of it.
    const QStaticText& text(const QString& s, const QFont& font);

    QHash<QString, QStaticText> m_texts;
    QFont m_textFont;

    QImage m_picture;
    QImage m_scaled;
    double m_scaledFor = 0;
    QRectF m_scaledPart; // the picture part m_scaled holds (whole picture: empty)
};

} // namespace orma::media
