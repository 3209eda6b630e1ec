/*
 * Builds pages out of lines, texts, pictures, rectangles and ring segments by adding items to the
 * current page of a PagedScene; a PDF is written only when SavePagedPdf is called. The drawing
 * functions keep no state of their own: the document carries the pages, so the order of calls
 * decides the order of the items. Text is measured with TextMeasurer and placed through one helper
 * that takes a top-left corner. Coordinates are page units with y growing downwards. A text box
 * may open a new page, and whatever is drawn afterwards lands there.
 */
#include "chart/HotPdf.h"

#include "chart/SceneOutputs.h"
#include "chart/TextMeasurer.h"

#include "foundation/PictureHelpers.h"

#include <QFileInfo>

#include <cmath>

namespace {

// Bold is bit 1 and italic bit 2, so bold italic is 3. Measuring and drawing must get the same
// number, or the computed offsets no longer fit the text.
int styleOf(bool bold, bool italic)
{
    return (bold ? 1 : 0) + (italic ? 2 : 0);
}

double textWidth(const QString& text, const QString& font, int style, double size)
{
    return TextMeasurer::instance().width(text, font, style, size);
}

// A text whose top-left corner is at (x, y), turned by `angle` around that point.
void textOut(ChartScene& page, double x, double y, double angle, const QString& text, const QString& font, int style,
             double size, int colour)
{
    // The text box relies on this: a blank line adds no item but still moves its y on.
    if (text.isEmpty())
        return;
    SceneText t;
    t.text = text;
    t.font = font;
    t.style = style;
    t.size = size;
    t.colour = colour;
    t.angle = angle;
    t.pivot = QPointF(x, y);
    // The line is placed by its baseline while the pivot stays at the corner: y 100 with an ascent
    // of 9 puts the baseline at 109.
    const double a = TextMeasurer::instance().metrics(font, style, size).ascent;
    t.lines.append({text, QPointF(x, y + a), textWidth(text, font, style, size)});
    page.add(std::move(t));
}

// With y downwards, 0 degrees moves right, 90 down, 180 left and 270 up.
QPointF moved(const QPointF& p, double distance, double degrees)
{
    const double r = degrees * M_PI / 180.0;
    return p + QPointF(distance * std::cos(r), distance * std::sin(r));
}

} // namespace

// The dash lengths are divided by the line width, so they count in widths: width 0.5 gives 6 and
// 4, which is 3 and 2 units on the page. The floor of 0.01 keeps a zero width from dividing by
// zero.
void HotPdfDrawLine(PagedScene& doc, int x1, int y1, int x2, int y2, double width, int colour, bool dashed)
{
    SceneLine l;
    l.points = {QPointF(x1, y1), QPointF(x2, y2)};
    l.colour = colour;
    l.width = width;
    l.roundEnds = true;
    l.dashed = dashed;
    // Dashes of 3 on and 2 off, in page units.
    l.dashOn = 3 / std::max(width, 0.01);
    l.dashOff = 2 / std::max(width, 0.01);
    doc.current().add(std::move(l));
}

void HotPdfDrawText(PagedScene& doc, int x, int y, int colour, int size, const QString& text, int alignment,
                    const QString& fontName, bool italic, bool bold, double angle)
{
    const int style = styleOf(bold, italic);
    // The incoming y is near the foot of the text, while textOut wants the top, hence one size up.
    y -= size;
    const QString trimmed = text.trimmed();
    const int width = int(textWidth(text, fontName, style, size));
    // Alignment 1 starts at x, 2 centres on x, and other values end at x.
    const int offset = alignment == 1 ? 0 : alignment == 2 ? width / 2 : width;
    textOut(doc.current(), x - offset, y, angle, trimmed, fontName, style, size, colour);
}

void HotPdfDrawImage(PagedScene& doc, const QRect& rect, const QString& pictureFile, bool framed,
                     const QString& maskFile)
{
    if (!QFileInfo::exists(pictureFile) || (!maskFile.isEmpty() && !QFileInfo::exists(maskFile)))
        return;
    // Pages of one document share their pictures (a background on every page
    // is read and embedded once).
    const QString klucz = maskFile.isEmpty() ? pictureFile : pictureFile + QLatin1Char('\n') + maskFile;
    // The key joins both file names, so one picture used with two masks gets two entries. The
    // loader needs both paths only while it runs.
    std::shared_ptr<const QImage> image = doc.current().picture(klucz, [&] {
        QImage loaded = LoadPicture(pictureFile);
        if (!loaded.isNull() && !maskFile.isEmpty()) {
            // The mask's grey level is the picture's opacity.
            const QImage mask = LoadPicture(maskFile).convertToFormat(QImage::Format_Grayscale8);
            if (!mask.isNull()) {
                loaded = loaded.convertToFormat(QImage::Format_ARGB32);
                // The alpha channel must have the picture's own dimensions, so the mask is
                // stretched to them. If the mask cannot be read, the picture stays as loaded.
                loaded.setAlphaChannel(mask.scaled(loaded.size()));
            }
        }
        return loaded;
    });
    if (!image)
        return;
    QRectF target(rect.left(), rect.top(), rect.width(), rect.height());
    if (framed) {
        SceneFrame f;
        // The frame sits 2 units inside the rectangle and the picture 4, so a width of 100 leaves
        // 96 for the frame and 92 for the picture. The frame is added first to lie beneath the
        // picture.
        f.rect = target.adjusted(2, 2, -2, -2);
        f.outline = 0xBBBBBB;
        f.fill = 0xFFFFFF;
        f.lineWidth = 1;
        doc.current().add(std::move(f));
        target.adjust(4, 4, -4, -4);
    }
    ScenePicture p;
    p.image = std::move(image);
    p.file = pictureFile;
    p.rect = target;
    doc.current().add(std::move(p));
}

void HotPdfDrawRect(PagedScene& doc, int fill, int frame, double frameWidth, double x, double y, double width,
                    double height)
{
    SceneFrame f;
    f.rect = QRectF(x, y, width, height);
    f.fill = fill;
    f.outline = frame;
    f.lineWidth = frameWidth;
    doc.current().add(std::move(f));
}

// Wraps the text at blanks and returns the y below the last line. With `draw` false nothing is
// painted and only that y is wanted, but the lines advance in the same way, page breaks included.
int HotPdfDrawTextBox(PagedScene& doc, const QRect& rect, int colour, int size, const QString& text, int alignment,
                      const QString& fontName, bool italic, bool bold, bool pageBreak, int newPageTop, int bottomMargin,
                      bool draw)
{
    const int style = styleOf(bold, italic);
    const TextMeasurer::LineMetrics lm = TextMeasurer::instance().metrics(fontName, style, size);
    const int lineHeight = int(lm.ascent - lm.descent);
    const int rectWidth = rect.width();

    // Tokens: words (possibly empty) ended by blanks, and line feeds.
    static const QString lineFeed = QStringLiteral("\n");
    QStringList tokens;
    QString word;
    for (QChar c : text) {
        // A second blank in a row yields an empty token, which keeps the extra space: "a  b"
        // becomes "a", "", "b". Carriage returns are dropped, so CR LF counts as one break.
        if (c == QLatin1Char(' ')) {
            tokens << word;
            word.clear();
        } else if (c == QLatin1Char('\n')) {
            tokens << word << lineFeed;
            word.clear();
        } else if (c != QLatin1Char('\r')) {
            word += c;
        }
    }
    if (!word.isEmpty())
        tokens << word;

    int y = rect.top();
    auto width = [&](const QString& s) { return textWidth(s, fontName, style, size); };
    auto offsetFor = [&](double w) {
        if (alignment == 2)
            return int((rectWidth - w) / 2);
        if (alignment == 3)
            return int(rectWidth - w);
        return 0;
    };
    auto advance = [&] {
        y += lineHeight;
        // The top of the next line is tested, also after the last one. On a page 842 high with a
        // margin of 40 the limit is 802: from y 792 a line height of 12 gives 804, so the text
        // goes on at newPageTop of a new page.
        if (pageBreak && y >= doc.pageSize.height() - bottomMargin) {
            doc.addPage();
            y = newPageTop;
        }
    };
    QString line;
    QString done;
    // `line` is the candidate with the new word and `done` the last state that fitted. When the
    // candidate reaches the box width, `done` is drawn and the word opens the next line; a word
    // wider than the box is not split.
    for (const QString& token : tokens) {
        const bool isLineFeed = token == lineFeed;
        if (!isLineFeed)
            line += token + QLatin1Char(' ');
        if (width(line) >= rectWidth || isLineFeed) {
            if (draw)
                textOut(doc.current(), rect.left() + offsetFor(width(done.trimmed())), y, 0, done, fontName, style,
                        size, colour);
            advance();
            done = isLineFeed ? QString() : token + QLatin1Char(' ');
            line = done;
        } else {
            done = line;
        }
    }
    if (!line.isEmpty()) {
        if (draw)
            textOut(doc.current(), rect.left() + offsetFor(width(line)), y, 0, line, fontName, style, size, colour);
        advance();
    }
    return y;
}

// Draws a sector and hands back the anchor for its text. The anchor is set even when both colours
// are -1, so such a call without `disc` only computes it.
void HotPdfDrawRingSegment(PagedScene& doc, double cx, double cy, double radius, double startAngle, double endAngle,
                           int fill, int frame, bool disc, int& anchorX, int& anchorY, double inset, int generation,
                           double& anchorAngle)
{
    const double k = M_PI / 180.0;
    if (generation == 1) {
        anchorX = int(cx);
        anchorY = int(cy);
        anchorAngle = 0;
    } else {
        const double half = (endAngle - startAngle) / 2;
        // For an end angle below the start this is the middle of the sector: start 90 and end 30
        // give half -30 and middle 60. With radius 100 and inset 20 the anchor then lies 40 right
        // of the centre and 69 below it.
        const double mid = endAngle + std::fabs(half);
        anchorX = int(cx + (radius - inset) * std::cos(mid * k));
        anchorY = int(cy + (radius - inset) * std::sin(mid * k));
        anchorAngle = mid;
    }
    const QRectF square(int(cx - radius), int(cy - radius), int(2 * radius), int(2 * radius));
    // From the end point round to the start point; with y downwards an angle
    // a lies at (cos a, sin a), which Qt counts as -a.
    double sweep = std::fmod(startAngle - endAngle, 360.0);
    // fmod keeps the sign of its first operand, so a negative difference is brought into 0 to 360:
    // -300 becomes 60.
    if (sweep < 0)
        sweep += 360;
    QPainterPath pie;
    pie.moveTo(square.center());
    pie.arcTo(square, -endAngle, -sweep);
    pie.closeSubpath();
    if (fill != -1 || frame != -1) {
        SceneShape s;
        s.path = pie;
        s.fill = fill;
        s.outline = frame;
        s.lineWidth = 1;
        doc.current().add(std::move(s));
    }
    if (disc) {
        SceneShape s;
        s.path.addEllipse(square);
        s.fill = fill;
        s.outline = frame;
        s.lineWidth = 1;
        doc.current().add(std::move(s));
    }
}

// Returns 1 for an empty text, which draws nothing, and 0 otherwise. `lineIndex` and
// `radialOffset` count only for alignment 2; the other alignments shift along the page axes.
int HotPdfDrawRotatedText(PagedScene& doc, int x, int y, int colour, double size, const QString& text, int alignment,
                          const QString& fontName, bool italic, bool bold, double angle, int lineIndex,
                          int radialOffset)
{
    if (text.isEmpty())
        return 1;
    const int style = styleOf(bold, italic);
    int width = 0;
    if (alignment != 1) {
        width = int(textWidth(text, fontName, style, size));
        if (alignment == 2)
            width /= 2;
    }
    if (angle == 0)
        angle = 0.0001;
    // The shifts follow the turned text: `radialOffset` moves it above its line, each `lineIndex`
    // step 1.5 sizes below, and half the width back along it. At angle 0 with size 10, line index
    // 2 moves it 30 down, and a text 80 wide starts 40 to the left.
    if (alignment == 2) {
        QPointF p(x, y);
        if (radialOffset > 0)
            p = moved(p, radialOffset, 270 - angle);
        if (lineIndex > 0)
            p = moved(p, size * 1.5 * lineIndex, 90 - angle);
        p = moved(p, width, 180 - angle);
        textOut(doc.current(), p.x(), p.y(), angle, text, fontName, style, size, colour);
    } else {
        textOut(doc.current(), x - width, y - size, angle, text, fontName, style, size, colour);
    }
    return 0;
}

bool SavePagedPdf(const PagedScene& doc, const QString& path)
{
    // The list only points into the document's pages, so the document must stay unchanged until
    // the save returns.
    QList<const ChartScene*> pages;
    for (const ChartScene& page : doc.pages)
        pages.append(&page);
    return SaveScenePagesPdf(pages, doc.pageSize, 1.0, path);
}
