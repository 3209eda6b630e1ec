#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>
#include <variant>
#include <vector>

// What the drawing primitives produce: an ordered list of items in chart units
// (x to the right, y downwards; one unit is a screen pixel at zoom 100 % and a
// PDF point at scale 1). The primitives apply their per-output rules when they
// add items; the sinks (painter, HTML, SVG, WMF) only translate items.

// A straight line, a broken line, or a cubic Bézier (points P0, C1, C2, P3).
struct SceneLine {
    QList<QPointF> points;
    int colour = 0;
    double width = 1;
    bool curve = false;
    bool dashed = false;
    double dashOn = 3;  // dash and gap, in line widths
    double dashOff = 3;
    bool roundEnds = false; // round line caps (else flat)
};

// A rectangle with optional fill (plain or a two-colour gradient) and outline.
struct SceneFrame {
    QRectF rect;
    int outline = -1;     // colour, -1 none
    int fill = -1;        // colour, -1 none
    double lineWidth = 1;
    double radius = 0;    // 0 square corners
    bool rounded = false; // the corner style asked for (HTML writes it)
    bool gradient = false;
    bool vertical = true;  // gradient direction
    int secondColour = -1; // the gradient's other end (top or left)
    QPointF gradientFrom;  // second colour here
    QPointF gradientTo;    // fill colour here
};

// A closed or open path filled and/or stroked (dots, arrow heads, shapes).
struct SceneShape {
    QPainterPath path;
    int fill = -1;
    int outline = -1;
    double lineWidth = 1;
    int alpha = 255; // of the fill
};

// One measured text line and where its baseline starts.
struct SceneTextLine {
    QString text;
    QPointF origin; // left end of the baseline
    double width = 0;
};

// A text as the primitive was asked for it, with its measured lines.
struct SceneText {
    QString text;   // as given
    QString font;
    int style = 0;
    int colour = 0;
    double size = 0;     // font size in chart units
    int hAlign = 0;
    int vAlign = 0;
    bool inRect = false;
    QRectF rect;         // the rectangle, or the anchor point as an empty rect
    int htmlLineHeight = -1; // the one-shot HTML line height taken by this text
    double angle = 0;        // degrees counterclockwise, around the pivot
    QPointF pivot;
    QList<SceneTextLine> lines;
};

// A picture fitted into a box, optionally cut to a shape.
struct ScenePicture {
    std::shared_ptr<const QImage> image; // one per file in a scene
    QString file;
    QRectF rect;       // where the picture goes
    int clipShape = 0; // 0 none, 1 rectangle, 2 ellipse, 3 octagon
    bool frame = false;   // HTML and SVG: drawn with its backing frame
    bool belowAll = false; // given as shape 100: HTML places it under everything
    bool plain = false;    // drawn plain on request
};

using SceneItem = std::variant<SceneLine, SceneFrame, SceneShape, SceneText, ScenePicture>;

class ChartScene
{
public:
    std::vector<SceneItem> items;

    void add(SceneItem item) { items.push_back(std::move(item)); }
    bool isEmpty() const { return items.empty(); }
    // The items and the pictures (a file read again afterwards is loaded anew).
    void clear();
    // The items only: the next page of one output shows the same pictures,
    // neither read nor put into the document again.
    void clearItems() { items.clear(); }
    // An empty scene whose pictures are those of this one (the further pages
    // of one document); clearing either gives it pictures of its own again.
    ChartScene sharingPictures() const;

    // One shared picture per file: loaded once, null when it cannot be read.
    std::shared_ptr<const QImage> picture(const QString& path);
    // One shared picture per key, made by `make` the first time (null when
    // it gives a null picture).
    std::shared_ptr<const QImage> picture(const QString& key, const std::function<QImage()>& make);

    // One item per line, numbers with up to two decimals: the form golden
    // tests compare.
    QString dump() const;
    static QString dumpItem(const SceneItem& item);

    // The smallest rectangle that holds every item (lines and outlines by
    // their points, texts by their lines).
    QRectF bounds() const;

private:
    using Pictures = QHash<QString, std::shared_ptr<const QImage>>;
    std::shared_ptr<Pictures> m_pictures = std::make_shared<Pictures>();
};

// The path of the octagon whose corners are cut by 0.2 × width (pictures of
// shape 3).
QPainterPath OctagonPath(const QRectF& r);
