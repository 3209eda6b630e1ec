#include "chart/ChartScene.h"
#include "chart/DrawingPrimitives.h"
#include "chart/TrybWyjscia.h"

int FrameRadius(int height) { return height < 18 ? height / 3 : 6; }

void RysujRamke(ChartScene& scene, int left, int top, int right, int bottom, double lineWidth, int outline,
                int fill, int corners, const TUstawiniaWidoku* view, bool gradient, int gradientNumber,
                int secondColour, int gradientDirection, bool useLineWidth)
{
    Q_UNUSED(view);
    Q_UNUSED(gradientNumber); // PDF shadings need no names here: each frame carries its own gradient
    if (outline == -1 && fill == -1)
        return;
    const int width = right - left;
    const int height = bottom - top;
    SceneFrame f;
    f.rect = QRectF(left, top, width, height);
    f.outline = outline;
    f.fill = fill;
    f.rounded = corners != 0 && corners != 2;
    if (IsHtmlMode() || IsSvgMode()) {
        scene.add(std::move(f));
        return;
    }
    // Paper and screen alike: the width and radius of the paged output.
    f.lineWidth = useLineWidth ? lineWidth : 1.0;
    f.radius = f.rounded ? FrameRadius(height) : 0;
    if (gradient && fill != -1) {
        f.gradient = true;
        f.vertical = gradientDirection == 1;
        f.secondColour = secondColour;
        if (IsPdfMode()) {
            if (f.vertical) {
                f.gradientFrom = QPointF(left, top);
                f.gradientTo = QPointF(left, top + height);
            } else {
                f.gradientFrom = QPointF(left, top + height / 2);
                f.gradientTo = QPointF(left + width, top + height / 2);
            }
        } else {
            if (f.vertical) {
                f.gradientFrom = QPointF(left + width / 2, top - 2);
                f.gradientTo = QPointF(left + width / 2, top + height);
            } else {
                f.gradientFrom = QPointF(left - 2, top + height / 2);
                f.gradientTo = QPointF(left + width + 2, top + height / 2);
            }
        }
    }
    scene.add(std::move(f));
}
