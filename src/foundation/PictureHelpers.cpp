/*
 * Reads, writes, turns and draws pictures, and turns stored colour numbers into Qt colours.
 * LoadPicture is the common way in: size queries, turning and fitted drawing all decode through
 * it, so they agree on format detection and on ignoring the orientation stored in a file.
 * SavePicture and SavePictureUnique are the ways out; both encode the whole picture in memory
 * before they touch the disk. The drawing functions resolve colour numbers through ColorFromValue.
 * Nothing is kept between calls, and failure is reported by a null image, an empty string or size,
 * or false.
 */
#include "foundation/PictureHelpers.h"

#include "platform/AtomicFile.h"

#include <QBuffer>
#include <QFont>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPolygon>
#include <QRawFont>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The extension of the file name with its dot ("" when the name has none).
QString fileExtension(const QString& path)
{
    // The later of the two separators counts, so paths with either kind of slash work. A dot
    // before it belongs to a folder: in "C:/a.b/photo" the dot is at 4 and the last slash at 6, so
    // there is no extension.
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || dot < slash)
        return {};
    return path.mid(dot);
}

// Encodes into a byte array, so that a picture the format cannot hold is found out before any file
// is written. An empty array means failure.
QByteArray encodePicture(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    QImageWriter writer(&buffer, format);
    if (!writer.write(image))
        return {};
    return bytes;
}

// The grey of thin frame lines; kHalo is the same grey at about half opacity, so the background
// shows through the shadow.
const QColor kGrey(178, 178, 178);
const QColor kHalo(178, 178, 178, 128);

} // namespace

// ---------------------------------------------------------------------------
// Loading and saving

QImage LoadPicture(const QString& path, QSize scaledTo)
{
    if (path.isEmpty())
        return {};
    QImageReader reader(path);
    // Files are often named after what they once were ("tempfile.jpg" holding
    // a bitmap); the content decides.
    reader.setDecideFormatFromContent(true);
    // The orientation tag of a camera file is ignored, which keeps the pixels in step with the
    // size ReadPictureSize reports.
    reader.setAutoTransform(false);
    // An invalid size, or one with a side of zero or less, means full size.
    const bool scale = scaledTo.isValid() && !scaledTo.isEmpty();
    // Some decoders can scale while they decode, which costs far less time and memory than
    // decoding a large photo in full. The check after reading covers the formats that cannot.
    if (scale && reader.supportsOption(QImageIOHandler::ScaledSize))
        reader.setScaledSize(scaledTo);
    QImage image;
    if (!reader.read(&image))
        return {};
    // The result has exactly the requested size; proportions are not kept, so the caller must work
    // them out first, as MiniaturaObrazu does.
    if (scale && image.size() != scaledTo)
        image = image.scaled(scaledTo, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

QSize ReadPictureSize(const QString& path)
{
    if (path.isEmpty())
        return {};
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);
    // For many formats the size comes from the header alone. When the reader cannot tell it that
    // way, the picture is decoded in full just to be measured.
    QSize size = reader.size();
    if (size.isEmpty())
        size = LoadPicture(path).size();
    // A picture that does not decode has the size 0 x 0, which Qt counts as
    // valid; callers ask isValid(), so it is no size at all.
    return size.isEmpty() ? QSize() : size;
}

// Returns false for a null picture, an empty path, a failed encoding or a failed write. The target
// is not touched until the encoded bytes are complete.
bool SavePicture(const QImage& image, const QString& path, const char* format)
{
    if (image.isNull() || path.isEmpty())
        return false;
    const QByteArray bytes = encodePicture(image, format);
    if (bytes.isEmpty())
        return false;
    return WriteFileAtomically(path, bytes);
}

QString SavePictureUnique(const QImage& image, const QString& folder, const QString& prefix, const QString& extension,
                          const char* format)
{
    if (image.isNull() || folder.isEmpty())
        return {};
    const QByteArray bytes = encodePicture(image, format);
    if (bytes.isEmpty())
        return {};
    // The name is requested only after encoding has succeeded, so a picture that cannot be encoded
    // leaves nothing in the folder.
    const QString path = CreateUniqueTempFile(extension, prefix, folder);
    if (path.isEmpty())
        return {};
    if (!WriteFileAtomically(path, bytes)) {
        // Removes whatever stands under the new name, so a failed write leaves no stray file
        // behind.
        QFile::remove(path);
        return {};
    }
    return path;
}

// ---------------------------------------------------------------------------
// Tests of file kinds and addresses

bool CzyAdresUrl(const QString& text)
{
    const QString upper = text.toUpper();
    for (const char* scheme : {"HTTP://", "FTP://", "HTTPS://", "FTPS://"}) {
        if (upper.startsWith(QLatin1String(scheme)))
            return true;
    }
    return false;
}

// Goes by the name alone and does not open the file, unlike LoadPicture, which goes by the
// content. A bitmap without an extension therefore fails here and still loads.
bool CzyPlikGraficzny(const QString& path)
{
    const QString ext = fileExtension(path).toUpper();
    for (const char* known : {".BMP", ".GIF", ".JPG", ".JPEG", ".JFIF", ".PNG"}) {
        if (ext == QLatin1String(known))
            return true;
    }
    return false;
}

bool CzyPlikAudioWideo(const QString& path)
{
    // Whole extensions: ".mp" or a bare dot are not media files. ".waw" stays
    // for names that older versions accepted.
    const QString ext = fileExtension(path).toLower();
    for (const char* known : {".mp3", ".wav", ".waw", ".mid", ".mp4", ".mpg", ".mpeg", ".mov", ".avi"}) {
        if (ext == QLatin1String(known))
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Picture files

bool PobierzRozmiarZdjecia(const QString& path, int& width, int& height, int& ratio)
{
    // The outputs are written only on success; after false they hold what the caller put there.
    const QSize size = ReadPictureSize(path);
    if (!size.isValid() || size.width() <= 0 || size.height() <= 0)
        return false;
    width = size.width();
    height = size.height();
    // Whole-number division: 800 x 300 gives 2, 400 x 300 gives 1, and a picture taller than wide
    // gives 0.
    ratio = width / height;
    return true;
}

// Angles run clockwise. The turns by 90 and 270 swap the sides, so 800 x 600 becomes 600 x 800;
// callers must take the size from the result, not from the source.
QImage TurnPicture(const QImage& picture, int code)
{
    switch (code) {
    case Rotate90:
        return picture.transformed(QTransform().rotate(90));
    case Rotate270:
        return picture.transformed(QTransform().rotate(270));
    case Rotate180:
        return picture.transformed(QTransform().rotate(180));
    case MirrorHorizontal:
        return picture.mirrored(true, false);
    case MirrorVertical:
        return picture.mirrored(false, true);
    case MirrorBoth:
        return picture.mirrored(true, true);
    default: // 10 (mirrored twice) and every other code leave the pixels as they are
        return picture;
    }
}

bool ObrocZdjecieDoPliku(bool asPng, const QString& source, int code, const QString& target, int& newWidth,
                         int& newHeight)
{
    // Cleared first and filled only after the file is written, so a failure is reported together
    // with the size 0 x 0.
    newWidth = 0;
    newHeight = 0;
    QImage picture = LoadPicture(source);
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return false;
    // A code that leaves the pixels alone still leads to a new encoding of the file, which for
    // JPEG loses a little quality each time.
    picture = TurnPicture(picture, code);
    if (picture.isNull())
        return false;
    // Written through a temporary file: the target may be the source, and a
    // failed write must not destroy it.
    if (!SavePicture(picture, target, asPng ? "PNG" : "JPEG"))
        return false;
    newWidth = picture.width();
    newHeight = picture.height();
    return true;
}

bool ObrocZdjecie(bool asPng, const QString& source, int code, const QString& target)
{
    int w = 0;
    int h = 0;
    return ObrocZdjecieDoPliku(asPng, source, code, target, w, h);
}

// Returns a bitmap that is transparent outside the outline; a null image when either side
// truncates to zero or less. A null picture gives just the empty frame.
QImage PictureInShape(double width, double height, int shape, bool doubleFrame, const QImage& picture)
{
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    if (w <= 0 || h <= 0)
        return {};
    QImage bitmap(w, h, QImage::Format_ARGB32_Premultiplied);
    if (bitmap.isNull())
        return {};
    bitmap.fill(Qt::transparent);
    {
        // The enclosing block ends the painter before the bitmap is returned.
        QPainter p(&bitmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // One less than the bitmap each way, because a line is centred on its coordinate: at width
        // 100 the right edge is drawn at 99 and stays inside, while at 100 it would be partly cut
        // off.
        QRectF frame(0, 0, w - 1, h - 1);
        const QPen grey(QColor(128, 128, 128), 1);
        const QPen white(Qt::white, 1);
        // Shape 2 is an ellipse, every other shape a rectangle; the picture,
        // the frame and the inner frames follow the same outline.
        const bool ellipse = shape == 2;
        const auto outline = [&p, ellipse](const QRectF& r) {
            if (ellipse)
                p.drawEllipse(r);
            else
                p.drawRect(r);
        };
        if (ellipse) {
            QPainterPath clip;
            clip.addEllipse(frame);
            p.setClipPath(clip);
        }
        // The picture is stretched over the whole frame, whatever its own proportions.
        if (!picture.isNull())
            p.drawImage(frame, picture);
        // Clipping ends before the frame is drawn; otherwise the outer half of the ellipse's line
        // would be cut away.
        p.setClipping(false);
        p.setBrush(Qt::NoBrush);
        p.setPen(grey);
        outline(frame);
        if (doubleFrame) {
            // Each further line lies one pixel further in. For a width of 100 the grey, white and
            // grey lines span 0 to 99, 1 to 98 and 2 to 97.
            frame.adjust(1, 1, -1, -1);
            p.setPen(white);
            outline(frame);
            frame.adjust(1, 1, -1, -1);
            p.setPen(grey);
            outline(frame);
        }
    }
    return bitmap;
}

// PNG is used because it keeps the transparent area around an ellipse.
bool ZapiszZdjecieWKsztalcie(const QString& path, double width, double height, int shape, bool doubleFrame,
                             const QImage& picture)
{
    const QImage bitmap = PictureInShape(width, height, shape, doubleFrame, picture);
    return !bitmap.isNull() && SavePicture(bitmap, path, "PNG");
}

// Draws the picture as large as fits in rect less the margin, keeping its proportions. It paints
// with surface when given, else with a painter of its own on canvas. True means the picture was
// drawn. Without a readable picture an empty white frame is drawn, the result is false,
// pictureRect becomes 0 x 0, and scale and position keep their old values.
bool RysujZdjecieDopasowane(QPainter* surface, QPaintDevice* canvas, const QRect& rect, int margin, bool shadow,
                            const QString& path, int background, bool direct, QRect* pictureRect, double* scale,
                            QPoint* position, bool veil, bool alignTop, bool frame)
{
    QPainter own;
    QPainter* p = surface;
    if (!p) {
        if (!canvas || !own.begin(canvas))
            return false;
        own.setRenderHint(QPainter::Antialiasing);
        own.setRenderHint(QPainter::SmoothPixmapTransform);
        p = &own;
    } else {
        // The caller's painter is changed below (pen and brush), so its state is saved here and
        // restored at the end. Its render hints are used as they are.
        p->save();
    }

    const QImage picture = LoadPicture(path);
    const int w = picture.isNull() ? 0 : picture.width();
    const int h = picture.isNull() ? 0 : picture.height();
    if (pictureRect)
        *pictureRect = QRect(0, 0, w, h);

    // The value -1 means no background. The fill starts one pixel above and to the left of rect
    // and ends at the same right and bottom: for left 10 and width 100 it covers columns 9 to 109.
    if (background != -1)
        p->fillRect(QRect(rect.left() - 1, rect.top() - 1, rect.width() + 1, rect.height() + 1),
                    ColorFromValue(background));

    const int innerW = rect.width() - 2 * margin;
    const int innerH = rect.height() - 2 * margin;
    const int innerX = rect.left() + (rect.width() - innerW) / 2;
    const int innerY = rect.top() + (rect.height() - innerH) / 2;
    const QRect inner(innerX, innerY, innerW, innerH);

    const QPen greyPen(kGrey, 1);
    auto whiteFramed = [&](const QRect& r) {
        p->fillRect(r, Qt::white);
        p->setPen(greyPen);
        p->setBrush(Qt::NoBrush);
        p->drawRect(QRectF(r.x(), r.y(), r.width(), r.height()));
    };

    bool drawn = false;
    if (w <= 0 || h <= 0) {
        // The placeholder gets its halo and frame regardless of the shadow and frame arguments.
        p->fillRect(inner.adjusted(-4, -4, 4, 4), kHalo);
        whiteFramed(inner.adjusted(-3, -3, 3, 3));
    } else {
        const double sx = double(innerW) / w;
        const double sy = double(innerH) / h;
        double s = 0;
        int dx = 0;
        int dy = 0;
        int dw = 0;
        int dh = 0;
        // The smaller factor wins, so both sides fit; small pictures are enlarged too. A 400 x 100
        // picture in a 200 x 100 area has factors 0.5 and 1, giving 200 x 50 with dy = 25, or 0
        // with alignTop.
        if (sy >= sx) {
            s = sx;
            dw = static_cast<int>(w * s);
            dh = static_cast<int>(h * s);
            dy = alignTop ? 0 : (innerH - dh) / 2;
        } else {
            s = sy;
            dw = static_cast<int>(w * s);
            dh = static_cast<int>(h * s);
            dx = (innerW - dw) / 2;
        }
        if (scale)
            *scale = s;
        // Relative to the corner of rect, not of the canvas, and with the margin included: a
        // margin of 5 and dy = 25 give (5, 30).
        const QPoint pos(innerX - rect.left() + dx, innerY - rect.top() + dy);
        if (position)
            *position = pos;
        const QRect target(rect.topLeft() + pos, QSize(dw, dh));

        QImage thumbnail;
        // With direct set, the full picture goes to the painter, so a device of higher resolution
        // can use all its pixels. The same path serves when a side truncates to 0 or the scaling
        // fails.
        if (!direct && dw > 0 && dh > 0)
            thumbnail = picture.scaled(dw, dh, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const bool useThumbnail = !thumbnail.isNull();

        // From here on the order matters: halo, white frame, picture, veil, each covering part of
        // the one before. The frame fills its whole area with white, so drawn later it would hide
        // the picture.
        if (shadow) {
            // A scaled picture gets an even halo, 4 pixels on each side, of which the 3-pixel
            // frame leaves a thin rim; a directly drawn one gets a shadow shifted 8 pixels right
            // and down.
            if (useThumbnail)
                p->fillRect(target.adjusted(-4, -4, 4, 4), kHalo);
            else
                p->fillRect(target.translated(8, 8), kHalo);
        }
        if (frame)
            whiteFramed(target.adjusted(-3, -3, 3, 3));
        if (useThumbnail)
            p->drawImage(target.topLeft(), thumbnail);
        else
            p->drawImage(target, picture);
        // White at about 70% opacity, which fades the picture without hiding it.
        if (veil)
            p->fillRect(target, QColor(255, 255, 255, 178));
        drawn = true;
    }

    if (surface)
        p->restore();
    return drawn;
}

// The sign of width chooses the mark. Zero or more draws a dashed line of that width in the given
// colour. A negative width ignores the colour and draws either a tint over the rectangle or a
// green diagonal band.
void RysujZnacznikZdjecia(QPainter& canvas, int left, int top, int right, int bottom, int width, int color)
{
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing, false);
    if (width >= 0) {
        QColor c = ColorFromValue(color);
        c.setAlpha(220);
        QPen pen(c, width, Qt::DashLine);
        canvas.setPen(pen);
        canvas.drawLine(left, top, right, bottom);
    } else {
        // Half the negated width, rounded down: -20 gives a band with q = 10, while -2000 and
        // -2001 both give 1000, the value that selects the tint.
        const int q = -width / 2;
        if (q == 1000) {
            canvas.fillRect(QRect(left, top, right - left, bottom - top), QColor(255, 236, 255, 220));
        } else {
            // A band from the bottom left corner to the top right one. Its ends are cut along the
            // sides of the rectangle, q pixels each way from the corner, so it does not stick out.
            const QPolygon band({QPoint(left, bottom), QPoint(left, bottom - q), QPoint(right - q, top),
                                 QPoint(right, top), QPoint(right, top + q), QPoint(left + q, bottom)});
            canvas.setPen(Qt::NoPen);
            canvas.setBrush(QColor(0, 255, 0, 220));
            canvas.drawPolygon(band);
        }
    }
    canvas.restore();
}

// ---------------------------------------------------------------------------
// Colours

QColor ColorFromValue(int value)
{
    // A top byte of FF marks a system colour with its index in the low byte. Otherwise the bytes
    // are red, green and blue from the lowest up: 0x000080FF is red 255, green 128, blue 0.
    const quint32 v = static_cast<quint32>(value);
    if ((v & 0xFF000000u) == 0xFF000000u) {
        // Windows system colour indices and the palette role that stands for each.
        struct RoleOf
        {
            int index;
            QPalette::ColorGroup group;
            QPalette::ColorRole role;
        };
        static constexpr std::array<RoleOf, 27> roles{{
            {0, QPalette::Active, QPalette::Button},           // scroll bar
            {1, QPalette::Active, QPalette::Window},           // desktop
            {2, QPalette::Active, QPalette::Highlight},        // active caption
            {3, QPalette::Inactive, QPalette::Button},         // inactive caption
            {4, QPalette::Active, QPalette::Window},           // menu
            {5, QPalette::Active, QPalette::Base},             // window
            {6, QPalette::Active, QPalette::Shadow},           // window frame
            {7, QPalette::Active, QPalette::WindowText},       // menu text
            {8, QPalette::Active, QPalette::Text},             // window text
            {9, QPalette::Active, QPalette::HighlightedText},  // caption text
            {10, QPalette::Active, QPalette::Window},          // active border
            {11, QPalette::Inactive, QPalette::Window},        // inactive border
            {12, QPalette::Active, QPalette::Dark},            // application work space
            {13, QPalette::Active, QPalette::Highlight},       // highlight
            {14, QPalette::Active, QPalette::HighlightedText}, // highlight text
            {15, QPalette::Active, QPalette::Button},          // button face
            {16, QPalette::Active, QPalette::Mid},             // button shadow
            {17, QPalette::Disabled, QPalette::Text},          // grey text
            {18, QPalette::Active, QPalette::ButtonText},      // button text
            {19, QPalette::Inactive, QPalette::WindowText},    // inactive caption text
            {20, QPalette::Active, QPalette::Light},           // button highlight
            {21, QPalette::Active, QPalette::Shadow},          // 3-D dark shadow
            {22, QPalette::Active, QPalette::Midlight},        // 3-D light
            {23, QPalette::Active, QPalette::ToolTipText},     // tool-tip text
            {24, QPalette::Active, QPalette::ToolTipBase},     // tool-tip background
            {26, QPalette::Active, QPalette::Link},            // hot-tracked item
            {29, QPalette::Active, QPalette::Highlight},       // menu highlight
        }};
        const int index = static_cast<int>(v & 0xFFu);
        // Without a running GUI application there is no application palette to ask, so a default
        // one is used.
        const QPalette palette = qGuiApp ? QGuiApplication::palette() : QPalette();
        for (const RoleOf& r : roles) {
            if (r.index == index) {
                QColor c = palette.color(r.group, r.role);
                c.setAlpha(255);
                return c;
            }
        }
        // An index missing from the table, such as 25, gets the window colour. So does -1, whose
        // low byte reads as 255, which is why callers that give -1 a meaning test for it first.
        return palette.color(QPalette::Active, QPalette::Window);
    }
    return QColor(v & 0xFFu, (v >> 8) & 0xFFu, (v >> 16) & 0xFFu);
}

void KolorNaRGB(ColorRGB& out, int value)
{
    // Here -1 gives white channels together with the value 0, not 0xFFFFFF.
    if (value == -1) {
        out.red = out.green = out.blue = 255;
        out.value = 0;
        return;
    }
    const QColor c = ColorFromValue(value);
    out.red = c.red();
    out.green = c.green();
    out.blue = c.blue();
    // System colours come out resolved to plain ones, packed in the byte order ColorFromValue
    // reads: 255, 128, 0 gives 255 + 128 * 256 = 33023.
    out.value = out.red | (out.green << 8) | (out.blue << 16);
}

// ---------------------------------------------------------------------------
// Fonts

QString PobierzZnakiCzcionki(const QString& fontName, bool bold, bool italic)
{
    QFont font(fontName);
    font.setBold(bold);
    font.setItalic(italic);
    // The raw font answers for its own glyphs only; ordinary text drawing would borrow missing
    // characters from other fonts and hide the gaps.
    const QRawFont raw = QRawFont::fromFont(font);
    QString result;
    if (!raw.isValid())
        return result;
    // The counter is wider than 16 bits, because a 16-bit one would wrap at 0xFFFF and the loop
    // would not end. Characters above 0xFFFF are not examined, so each result fits one QChar and
    // the string is in code order.
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue; // surrogate halves are not characters
        if (raw.supportsCharacter(c))
            result.append(QChar(static_cast<char16_t>(c)));
    }
    return result;
}
