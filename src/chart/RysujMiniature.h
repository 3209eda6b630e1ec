#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;
class QPaintDevice;

// A photo as a thumbnail in a cell of a window: fitted inside the margin
// (enlarged when smaller), centred or at the top, on an optional background,
// with optional shadow, white frame and veil. A file that cannot be shown is
// replaced by the placeholder picture of `placeholderKind` (0 and 1 the
// "empty file" picture with its labels; 3 to 7 and 100 the default portraits).
// `surface` is used when given, else a painter is opened on `canvas` for this
// call. True when a picture (the file or its placeholder) was drawn.
bool RysujMiniature(QPainter* surface, QPaintDevice* canvas, const QRect& rect, int margin, bool shadow,
                    const QString& storedFileName, const QString& pictureFile, int background, bool direct,
                    QRect* pictureSize = nullptr, double* scale = nullptr, QPoint* offset = nullptr, bool veil = false,
                    bool top = false, bool whiteFrame = false, int placeholderKind = 1);

// The kind with no placeholder: a file that cannot be shown leaves the empty
// frame, and the call returns false.
inline constexpr int BezZastepczegoZdjecia = -1;

// The placeholder picture of a kind; empty when the kind has none.
QString PlaceholderPicture(int placeholderKind);

// Marks a selected item: a translucent rounded rectangle (alpha 0..255) with a
// grey outline, or only an outline in the colour (alpha -1, or -2 for a thick one).
void DrawSelectionHighlight(QPainter* surface, QPaintDevice* canvas, const QRect& rect, int colour, int alpha);
