#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;
class QPaintDevice;

// Picture files and small drawing helpers shared across the program: file-kind
// and web-address tests, picture sizes, turning a picture file, pictures cut
// to a shape, a picture fitted into a rectangle, marker lines, colour parts and
// the characters a font can show. Nothing here shows a message: failures come
// back through the results.

// ---- Loading and saving (used by the thumbnail cache and the picture view too)

// Reads a picture file as it is stored (no orientation metadata applied, so
// sizes are those of the stored pixels). A missing, unreadable or damaged file
// gives a null image. When `scaledTo` is valid the decoder may produce that
// size directly (much faster for large JPEG files).
QImage LoadPicture(const QString& path, QSize scaledTo = {});

// The stored size of a picture file from its header (falling back to decoding
// it); an invalid size when it cannot be read.
QSize ReadPictureSize(const QString& path);

// Encodes the picture ("BMP", "PNG", "JPEG") and replaces the file at `path`
// through a temporary file beside it: a failure leaves any old file intact and
// gives false.
bool SavePicture(const QImage& image, const QString& path, const char* format);

// Encodes the picture into a new file with a unique name in `folder`
// (`prefix`, random characters, `extension` with its dot) and gives its path;
// empty on failure. Used where a caller wants "some temporary picture".
QString SavePictureUnique(const QImage& image, const QString& folder, const QString& prefix, const QString& extension,
                          const char* format);

// ---- Tests of file kinds and addresses

// True when the text, upper-cased, begins with "HTTP://", "FTP://", "HTTPS://"
// or "FTPS://" (a blank before the scheme makes it false).
bool CzyAdresUrl(const QString& text);

// True for the extensions ".BMP", ".GIF", ".JPG", ".JPEG", ".JFIF", ".PNG" in any case.
bool CzyPlikGraficzny(const QString& path);

// True for the audio and video extensions ".mp3", ".wav", ".waw", ".mid",
// ".mp4", ".mpg", ".mpeg", ".mov", ".avi" in any case (whole extensions only).
bool CzyPlikAudioWideo(const QString& path);

// ---- Picture files

// The picture's width and height and the whole-number quotient width / height
// (0 for a portrait picture, 1 for up to less than twice as wide as high, ...).
// False, outputs untouched, when the picture cannot be read or has a zero side.
bool PobierzRozmiarZdjecia(const QString& path, int& width, int& height, int& ratio);

// Rotation codes of ObrocZdjecieDoPliku (a rotation turns clockwise).
enum RotationCode : int {
    RotateNone = 0,
    Rotate90 = 1,
    Rotate270 = 2,
    Rotate180 = 3,
    MirrorHorizontal = 4,
    MirrorVertical = 5,
    MirrorBoth = 6,
    MirrorHorizontalTwice = 10,
};

// The picture turned or mirrored by the code (any other code: unchanged).
QImage TurnPicture(const QImage& picture, int code);
// Applies the code's rotation or mirroring and saves the picture to `target`
// (which may be the source) as PNG with `asPng`, else as JPEG; any other code
// only re-encodes. True with the new size once the file is written; false with
// both sizes 0 when the picture cannot be read or the file cannot be written
// (the old target, or the source, is then left as it was).
bool ObrocZdjecieDoPliku(bool asPng, const QString& source, int code, const QString& target, int& newWidth,
                         int& newHeight);
bool ObrocZdjecie(bool asPng, const QString& source, int code, const QString& target);

// Writes the picture stretched into width x height, cut to an ellipse
// (shape 2) or a rectangle (any other shape), framed in grey (and with
// `doubleFrame` a white and a second grey outline inside), on a transparent
// background as PNG. False when the file cannot be written.
// The same picture in memory; a null image when a side is below 1.
QImage PictureInShape(double width, double height, int shape, bool doubleFrame, const QImage& picture);
bool ZapiszZdjecieWKsztalcie(const QString& path, double width, double height, int shape, bool doubleFrame,
                             const QImage& picture);

// Draws the picture file fitted into `rect` less `margin` on every side.
// `surface` is the painter to use; when null, a painter is opened on `canvas`
// for this call only. `background` is a colour value or -1 for none. Without
// `direct` a scaled copy at the drawn size is drawn, with it the full picture
// is drawn scaled. The optional outputs receive the picture's own size (at
// 0, 0), the scale and the picture's position relative to the rectangle's
// top-left corner. True when the picture was drawn; false when the grey
// placeholder was drawn because the picture could not be read.
bool RysujZdjecieDopasowane(QPainter* surface, QPaintDevice* canvas, const QRect& rect, int margin, bool shadow,
                            const QString& path, int background, bool direct, QRect* pictureRect, double* scale,
                            QPoint* position, bool veil, bool alignTop, bool frame);

// A marker on a picture: width 0 or more draws a dashed line from (left, top)
// to (right, bottom) in the colour at alpha 220; a negative width with
// q = -width / 2 fills the rectangle light pink when q is 1000, else a green
// diagonal band from the bottom-left to the top-right corner, q pixels wide at
// its ends.
void RysujZnacznikZdjecia(QPainter& canvas, int left, int top, int right, int bottom, int width, int color);

// ---- Colours

// A colour value split into its parts.
struct ColorRGB
{
    int red = 0;
    int green = 0;
    int blue = 0;
    int value = 0; // the colour value (red in the lowest byte), system colours resolved
};

// A colour value (red in the lowest byte, then green, then blue) as a QColor;
// values naming a system colour (highest byte 0xFF) take the current
// palette's colour for that role.
QColor ColorFromValue(int value);

// Fills the record from the colour value; -1 gives white with value 0.
void KolorNaRGB(ColorRGB& out, int value);

// ---- Fonts

// Every character of the basic multilingual plane for which the font, in that
// style, has a glyph, in code order.
QString PobierzZnakiCzcionki(const QString& fontName, bool bold, bool italic);
