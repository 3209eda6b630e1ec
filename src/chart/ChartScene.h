#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <variant>
#include <vector>

// What the drawing primitives produce: an ordered list of items in chart units
// (x to the right, y downwards; one unit is a screen pixel at zoom 100 % and a
// PDF point at scale 1). A drawing builds one scene, the same whatever it is
// written to; the sinks (PainterSink for the screen, pictures, PDF and the
// printer, HtmlSink, SvgSink, WmfSink) each translate it for their output.
//
// Where outputs write a thing apart, the item says so: an attribute that only
// the sink concerned reads (the line height of an HTML paragraph, the colour
// of a selection on screen, a person's page on a website), or, where the forms
// differ outright (HTML and SVG draw no curves; HTML writes a box's texts as
// one block), one item per form, each marked with the outputs it is for.

// The outputs a scene item is for.
namespace SceneTarget {
enum : std::uint8_t {
    Screen = 1, // painted by the rules of the screen: the tree window, plain pictures
    Pdf = 2,    // painted by the rules of paper: PDF pages, their pictures, WMF
    Html = 4,
    Svg = 8,
    Painted = Screen | Pdf,
    Flat = Html | Svg,
    All = Screen | Pdf | Html | Svg,
};
}
using SceneTargets = std::uint8_t;

// A straight line, a broken line, or a cubic Bézier (points P0, C1, C2, P3).
struct SceneLine
{
    QList<QPointF> points;
    int colour = 0;
    double width = 1;
    bool curve = false;
    bool dashed = false;
    double dashOn = 3; // dash and gap, in line widths
    double dashOff = 3;
    bool roundEnds = false; // round line caps (else flat)
    SceneTargets targets = SceneTarget::All;
};

// A rectangle with optional fill (plain or a two-colour gradient) and outline.
struct SceneFrame
{
    QRectF rect;
    int outline = -1; // colour, -1 none
    int fill = -1;    // colour, -1 none
    double lineWidth = 1;
    double radius = 0;    // 0 square corners
    bool rounded = false; // the corner style asked for (HTML writes it)
    bool gradient = false;
    bool vertical = true;  // gradient direction
    int secondColour = -1; // the gradient's other end (top or left)
    // The screen outlines a selected box in this colour (-1 none); exports
    // draw the outline above.
    int highlightOutline = -1;
    SceneTargets targets = SceneTarget::All;
};

// A painter path that moves without touching its reference count.
// QPainterPath has no move constructor of its own: without one a scene's
// item list would copy every item each time it grows.
struct MovablePath : QPainterPath
{
    MovablePath() = default;
    MovablePath(const QPainterPath& path)
        : QPainterPath(path)
    {
    }
    MovablePath(const MovablePath&) = default;
    MovablePath(MovablePath&& other) noexcept { swap(other); }
    MovablePath& operator=(const MovablePath&) = default;
    MovablePath& operator=(MovablePath&& other) noexcept
    {
        swap(other);
        return *this;
    }
    ~MovablePath() = default;
};

// A closed or open path filled and/or stroked (dots, arrow heads, shapes).
struct SceneShape
{
    MovablePath path;
    int fill = -1;
    int outline = -1;
    double lineWidth = 1;
    int alpha = 255; // of the fill
    // The screen outlines a selected shape so (-1 none).
    int highlightOutline = -1;
    double highlightWidth = 1;
    SceneTargets targets = SceneTarget::All;
};

// One measured text line and where its baseline starts.
struct SceneTextLine
{
    QString text;
    QPointF origin; // left end of the baseline
    double width = 0;
};

// A text as the primitive was asked for it, with its lines as the screen
// lays them out. The paged and SVG outputs lay a text out again by their own
// rules only where those differ (see pagedLines).
struct SceneText
{
    QString text; // as given
    QString font;
    int style = 0;
    int colour = 0;
    double size = 0; // font size of the screen lines in chart units
    int hAlign = 0;
    int vAlign = 0; // as the screen places the lines
    bool inRect = false;
    QRectF rect;      // the screen's rectangle, or its anchor point as an empty rect
    double angle = 0; // degrees counterclockwise, around the pivot
    QPointF pivot;
    QList<SceneTextLine> lines;

    // The request as the caller gave it, for the outputs that place the
    // text by rules of their own.
    QRect request;            // x, y and, in a rectangle, the width and height
    double requestedSize = 0; // a negative size asks the paged outputs for a text height
    int requestedVAlign = 0;
    bool fontLineHeight = false; // paged outputs: line spacing from the font's own gap
    // The screen lines are those of the paged outputs too (no factor, no
    // screen-only wrapping or alignment rule, no negative size).
    bool pagedLines = true;
    // Whole units the output moves the text down: a PDF page stands the
    // texts of a box 4 lower; SVG stacks a description under its title by
    // the title's font size.
    int pdfDy = 0;
    int svgDy = 0;
    int htmlLineHeight = -1;  // the line height of its HTML paragraph, -1 none
    int highlightColour = -1; // the screen's colour of a selected row, -1 none
    // A person's name: on a website page the HTML output links the person's
    // page from text[linkFrom, linkFrom + linkLength).
    int linkPersonId = -1;
    int linkFrom = 0;
    int linkLength = 0;
    // The person's anchor only, no link: a person the website keeps back.
    bool linkAnchorOnly = false;
    SceneTargets targets = SceneTarget::All;
};

// A picture fitted into a box, optionally cut to a shape and framed. The
// outputs draw the frame, the cut and the outline by their own rules.
struct ScenePicture
{
    std::shared_ptr<const QImage> image; // one per file in a scene
    QString file;
    QRectF rect;           // where the picture goes
    int clipShape = 0;     // 0 none, 1 rectangle, 2 ellipse, 3 octagon (other values: none)
    bool frame = false;    // drawn on a backing of its shape
    bool belowAll = false; // given as shape 100: HTML places it under everything
    bool plain = false;    // drawn plain on request: no frame, cut or outline
    int outline = 0;       // of the backing and the cut's edge
    int fill = -1;         // of the backing
    SceneTargets targets = SceneTarget::All;
};

// A box's title and description as the HTML output writes them: one
// positioned block of two paragraphs. On a website page the title links the
// person's page and the block carries the person's anchor.
struct SceneHtmlBlock
{
    QRect rect;
    int hAlign = 0;
    QString title; // record texts, escaped when written
    QString titleFont;
    int titleSize = 0;
    int titleStyle = 0;
    int titleColour = 0;
    QString description;
    QString descriptionFont;
    int descriptionSize = 0;
    int descriptionStyle = 0;
    int descriptionColour = 0;
    int personId = -1;
    SceneTargets targets = SceneTarget::Html;
};

using SceneItem = std::variant<SceneLine, SceneFrame, SceneShape, SceneText, ScenePicture, SceneHtmlBlock>;
static_assert(std::is_nothrow_move_constructible_v<SceneItem>, "a growing scene moves its items");

// The outputs of an item.
SceneTargets TargetsOf(const SceneItem& item);

class ChartScene
{
public:
    std::vector<SceneItem> items;

    // Appends an item; while a TargetScope is open the item is for its
    // outputs only (one left for no output is not added).
    // An item for none of the outputs the scene is written to is not added
    // either.
    void add(SceneItem item);
    // The same for one kind of item, built in place in the list.
    template <class Item, class = std::enable_if_t<!std::is_same_v<Item, SceneItem>>>
    void add(Item item)
    {
        if (m_targets != SceneTarget::All) {
            item.targets &= m_targets;
            if (item.targets == 0)
                return;
        }
        if ((item.targets & m_written) == 0)
            return;
        items.emplace_back(std::in_place_type<Item>, std::move(item));
    }
    // The scene is written to these outputs only (all unless told): what
    // only the others show is left out, and a drawing need not make it (see
    // keeps). Kept when the scene is restarted for a new drawing.
    void writeOnly(SceneTargets outputs) { m_written = outputs; }
    // Whether an item for `targets` added now would be kept: a drawing skips
    // the work of a form no output of the scene writes.
    bool keeps(SceneTargets targets) const { return (targets & m_targets & m_written) != 0; }
    bool isEmpty() const { return items.empty(); }
    // The items and the pictures (a file read again afterwards is loaded anew).
    void clear();
    // The items only: the next page of one output shows the same pictures,
    // neither read nor put into the document again.
    void clearItems() { items.clear(); }
    // An empty scene whose pictures are those of this one (the further pages
    // of one document); clearing either gives it pictures of its own again.
    ChartScene sharingPictures() const;
    // Empties the scene for a new drawing (the items, the state of the
    // drawing and the item outputs), keeping the storage of its item list,
    // and gives it the pictures of `other`.
    void restartSharingPictures(const ChartScene& other);
    // The bytes of the pictures read so far (what sharing them holds).
    qint64 pictureBytes() const;

    // One shared picture per file: loaded once, null when it cannot be read.
    std::shared_ptr<const QImage> picture(const QString& path);
    // One shared picture per key, made by `make` the first time (null when
    // it gives a null picture).
    std::shared_ptr<const QImage> picture(const QString& key, const std::function<QImage()>& make);

    // One item per line, numbers with up to two decimals, as the output
    // paints it (the screen unless told): the form golden tests compare.
    QString dump(SceneTargets target = SceneTarget::Screen) const;
    static QString dumpItem(const SceneItem& item);

    // The smallest rectangle that holds every item the output paints (lines
    // and outlines by their points, texts by their lines).
    QRectF bounds(SceneTargets target = SceneTarget::Screen) const;

    // ---- state of the drawing that builds the scene

    // Items added while a scope is open are for those outputs only (scopes
    // nest and narrow).
    class TargetScope
    {
    public:
        TargetScope(ChartScene& scene, SceneTargets targets);
        ~TargetScope();
        TargetScope(const TargetScope&) = delete;
        TargetScope& operator=(const TargetScope&) = delete;

    private:
        ChartScene& m_scene;
        SceneTargets m_before;
    };

    // The outputs the items added now are for (those of the open scopes).
    SceneTargets currentTargets() const { return m_targets; }

    // The connector start point P0 and the elbow corner or first control
    // point P1 of the next broken line or curve (RysujLacznik sets them).
    QPointF PunktStartuLacznika;
    QPointF PunktZalamaniaLacznika;
    // Pictures asked to be drawn plain on request are drawn plain (the
    // All-In-One graph sets it while it draws).
    bool ZdjeciaBezOzdob = false;

private:
    using Pictures = QHash<QString, std::shared_ptr<const QImage>>;
    std::shared_ptr<Pictures> m_pictures = std::make_shared<Pictures>();
    SceneTargets m_targets = SceneTarget::All;
    SceneTargets m_written = SceneTarget::All;
};

// The path of the octagon whose corners are cut by 0.2 × width (pictures of
// shape 3).
QPainterPath OctagonPath(const QRectF& r);
