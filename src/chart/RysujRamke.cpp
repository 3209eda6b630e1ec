#include "chart/ChartScene.h"
#include "chart/DrawingPrimitives.h"

int FrameRadius(int height)
{
    return height < 18 ? height / 3 : 6;
}

void RysujRamke(ChartScene& scene, int left, int top, int right, int bottom, double lineWidth, int outline, int fill,
                int corners, const TUstawiniaWidoku* view, bool gradient, int gradientNumber, int secondColour,
                int gradientDirection, bool useLineWidth, int highlightOutline)
{
    Q_UNUSED(view);
    Q_UNUSED(gradientNumber); // PDF shadings need no names here: each frame carries its own gradient
    if (outline == -1 && fill == -1 && highlightOutline == -1)
        return;
    const int width = right - left;
    const int height = bottom - top;
    SceneFrame f;
    f.rect = QRectF(left, top, width, height);
    f.outline = outline;
    f.fill = fill;
    f.highlightOutline = highlightOutline;
    f.rounded = corners != 0 && corners != 2;
    // The painted outputs draw the width and radius; HTML and SVG their own.
    f.lineWidth = useLineWidth ? lineWidth : 1.0;
    f.radius = f.rounded ? FrameRadius(height) : 0;
    if (gradient && fill != -1) {
        f.gradient = true;
        f.vertical = gradientDirection == 1;
        f.secondColour = secondColour;
    }
    scene.add(std::move(f));
}
