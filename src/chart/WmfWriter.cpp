/*
 * Builds the metafile in memory: each drawing or state call appends one record to m_records, and
 * finish puts the two headers in front, whose sizes are known only then. Pens, brushes and fonts
 * are numbered objects in a table that the player fills by its own rule, so m_slots mirrors that
 * table and selectReplacing keeps one current object of each kind. A pen, brush, font or text
 * colour applies to the records that follow it, so it must be set before the drawing call.
 */
#include "chart/WmfWriter.h"

#include <QPainter>
#include <QStringEncoder>
#include <QtEndian>

namespace {

constexpr quint16 META_SETBKMODE = 0x0102;
constexpr quint16 META_SETMAPMODE = 0x0103;
constexpr quint16 META_SETWINDOWORG = 0x020B;
constexpr quint16 META_SETWINDOWEXT = 0x020C;
constexpr quint16 META_SETTEXTCOLOR = 0x0209;
constexpr quint16 META_SETTEXTALIGN = 0x012E;
constexpr quint16 META_SELECTOBJECT = 0x012D;
constexpr quint16 META_DELETEOBJECT = 0x01F0;
constexpr quint16 META_CREATEPENINDIRECT = 0x02FA;
constexpr quint16 META_CREATEBRUSHINDIRECT = 0x02FC;
constexpr quint16 META_CREATEFONTINDIRECT = 0x02FB;
constexpr quint16 META_POLYLINE = 0x0325;
constexpr quint16 META_POLYGON = 0x0324;
constexpr quint16 META_RECTANGLE = 0x041B;
constexpr quint16 META_ROUNDRECT = 0x061C;
constexpr quint16 META_ELLIPSE = 0x0418;
constexpr quint16 META_EXTTEXTOUT = 0x0A32;
constexpr quint16 META_STRETCHDIB = 0x0F43;
constexpr quint16 META_SAVEDC = 0x001E;
constexpr quint16 META_RESTOREDC = 0x0127;
constexpr quint16 META_INTERSECTCLIPRECT = 0x0416;
constexpr quint16 META_EOF = 0x0000;

constexpr quint16 MM_ANISOTROPIC = 8;
constexpr quint16 TRANSPARENT = 1;
constexpr quint16 TA_BASELINE = 24;
constexpr quint32 SRCCOPY = 0x00CC0020;
constexpr quint8 EASTEUROPE_CHARSET = 238;

// Clamps instead of wrapping, so 40000 becomes 32767 and not a negative coordinate. Negative
// values keep their two's complement bits: -1 is written as 0xFFFF.
quint16 w16(int v)
{
    return quint16(qint16(qBound(-32768, v, 32767)));
}

// The format is little-endian; writing byte by byte makes the result independent of the host.
void put16(QByteArray& b, quint16 v)
{
    b.append(char(v & 0xFF));
    b.append(char(v >> 8));
}

void put32(QByteArray& b, quint32 v)
{
    put16(b, quint16(v & 0xFFFF));
    put16(b, quint16(v >> 16));
}

// Low word first: 0x123456 gives 0x3456 and 0x0012. A negative colour becomes black, which does
// not show with a null pen or brush.
std::vector<quint16> colourWords(int colour)
{
    const quint32 c = colour < 0 ? 0 : quint32(colour) & 0xFFFFFF;
    return {quint16(c & 0xFFFF), quint16(c >> 16)};
}

std::vector<quint16> pointWords(const QList<QPoint>& points)
{
    std::vector<quint16> words;
    words.reserve(1 + 2 * points.size());
    words.push_back(quint16(points.size()));
    for (const QPoint& p : points) {
        words.push_back(w16(p.x()));
        words.push_back(w16(p.y()));
    }
    return words;
}

} // namespace

// These records must come before the drawing, as they define the coordinate system and text
// placement for it. Parameters stand in the reverse order of the matching GDI call, so y precedes
// x and height precedes width.
WmfWriter::WmfWriter(const QRect& bounds, int unitsPerInch)
    : m_bounds(bounds),
      m_unitsPerInch(unitsPerInch)
{
    record(META_SETMAPMODE, {MM_ANISOTROPIC});
    record(META_SETWINDOWORG, {w16(bounds.top()), w16(bounds.left())});
    record(META_SETWINDOWEXT, {w16(bounds.height()), w16(bounds.width())});
    record(META_SETBKMODE, {TRANSPARENT});
    record(META_SETTEXTALIGN, {TA_BASELINE});
}

// Sizes count 16-bit words and include the header of three words: two for the size, one for the
// function. A pen with its five parameter words therefore has size 8. The tail must have an even
// number of bytes, or the size would not match the data.
void WmfWriter::record(quint16 function, const std::vector<quint16>& words, const QByteArray& tail)
{
    const quint32 size = quint32(3 + words.size() + tail.size() / 2);
    put32(m_records, size);
    put16(m_records, function);
    for (quint16 w : words)
        put16(m_records, w);
    m_records.append(tail);
    m_maxRecord = std::max(m_maxRecord, size);
}

// The file stores no index for a new object, so the returned slot is right only while m_slots
// matches the player's table. Each record that creates an object has to go through here.
int WmfWriter::createObject(quint16 function, const std::vector<quint16>& words, const QByteArray& tail)
{
    record(function, words, tail);
    // Windows puts a new object into the lowest free slot of its table.
    for (size_t i = 0; i < m_slots.size(); ++i) {
        if (!m_slots[i]) {
            m_slots[i] = true;
            return int(i);
        }
    }
    m_slots.push_back(true);
    return int(m_slots.size() - 1);
}

// The new object is selected before the old one is deleted, because an object in use must not be
// deleted. A replacement thus needs a spare slot for a moment: with pen in 0 and brush in 1, a new
// pen takes 2 and frees 0, which the next brush then takes.
void WmfWriter::selectReplacing(int& current, int created)
{
    record(META_SELECTOBJECT, {quint16(created)});
    if (current >= 0) {
        record(META_DELETEOBJECT, {quint16(current)});
        m_slots[size_t(current)] = false;
    }
    current = created;
}

void WmfWriter::setPen(int colour, int width, bool dashed)
{
    const quint16 style = colour == -1 ? 5 : dashed ? 1 : 0; // PS_NULL, PS_DASH, PS_SOLID
    // The width is a point whose y is ignored, hence the zero after it.
    std::vector<quint16> words{style, w16(std::max(width, 1)), 0};
    const auto c = colourWords(colour);
    words.insert(words.end(), c.begin(), c.end());
    selectReplacing(m_pen, createObject(META_CREATEPENINDIRECT, words));
}

void WmfWriter::setBrush(int colour)
{
    const quint16 style = colour == -1 ? 1 : 0; // BS_NULL, BS_SOLID
    std::vector<quint16> words{style};
    const auto c = colourWords(colour);
    words.insert(words.end(), c.begin(), c.end());
    words.push_back(0);
    selectReplacing(m_brush, createObject(META_CREATEBRUSHINDIRECT, words));
}

// Five words, eight single-byte fields and a 32-byte face name make up the font description, 28
// words with the record header.
void WmfWriter::setFont(const QString& face, int height, bool bold, bool italic)
{
    // A negative height asks for the character height without leading.
    std::vector<quint16> words{w16(-std::max(height, 1)), 0, 0, 0, quint16(bold ? 700 : 400)};
    QByteArray tail;
    tail.append(char(italic ? 1 : 0));
    tail.append(char(0)); // underline
    tail.append(char(0)); // strike-out
    tail.append(char(EASTEUROPE_CHARSET));
    tail.append(char(0)); // out precision
    tail.append(char(0)); // clip precision
    tail.append(char(4)); // antialiased quality
    tail.append(char(0)); // pitch and family
    QStringEncoder encoder("windows-1250", QStringEncoder::Flag::Default);
    // The code page has one byte per character, so 31 characters leave room for the terminating
    // zero that resize adds.
    QByteArray name = encoder.encode(face.left(31));
    name.resize(32, '\0');
    tail.append(name);
    selectReplacing(m_font, createObject(META_CREATEFONTINDIRECT, words, tail));
}

void WmfWriter::setTextColour(int colour)
{
    record(META_SETTEXTCOLOR, colourWords(colour));
}

void WmfWriter::polyline(const QList<QPoint>& points)
{
    if (points.size() >= 2)
        record(META_POLYLINE, pointWords(points));
}

void WmfWriter::polygon(const QList<QPoint>& points)
{
    if (points.size() >= 3)
        record(META_POLYGON, pointWords(points));
}

// Right and bottom are written as the edges just past the rectangle, computed from the size
// because QRect::right() and bottom() are one less. A rectangle at 0,0 of 100 by 50 is written as
// 50, 100, 0, 0.
void WmfWriter::rectangle(const QRect& r)
{
    record(META_RECTANGLE, {w16(r.y() + r.height()), w16(r.x() + r.width()), w16(r.y()), w16(r.x())});
}

void WmfWriter::roundRect(const QRect& r, int cornerWidth, int cornerHeight)
{
    record(META_ROUNDRECT, {w16(cornerHeight), w16(cornerWidth), w16(r.y() + r.height()), w16(r.x() + r.width()),
                            w16(r.y()), w16(r.x())});
}

void WmfWriter::ellipse(const QRect& r)
{
    record(META_ELLIPSE, {w16(r.y() + r.height()), w16(r.x() + r.width()), w16(r.y()), w16(r.x())});
}

void WmfWriter::text(const QPoint& at, const QString& text)
{
    QStringEncoder encoder("windows-1250");
    QByteArray bytes = encoder.encode(text);
    if (bytes.isEmpty())
        return;
    if (bytes.size() > 8000)
        bytes.truncate(8000);
    // The count is taken before padding: three characters are stored in four bytes but counted as
    // 3, so the filler byte is not drawn.
    const quint16 count = quint16(bytes.size());
    if (bytes.size() % 2)
        bytes.append('\0');
    // The zero option word means that no clipping rectangle stands between the parameters and the
    // string.
    record(META_EXTTEXTOUT, {w16(at.y()), w16(at.x()), count, 0}, bytes);
}

void WmfWriter::picture(const QRect& target, const QImage& image)
{
    if (image.isNull())
        return;
    // A record holds at most 2^32 words, but readers choke far earlier:
    // pictures are reduced to at most 1024 pixels a side.
    QImage rgb = image;
    // Proportions are kept: 2048 by 512 pixels become 1024 by 256.
    if (rgb.width() > 1024 || rgb.height() > 1024)
        rgb = rgb.scaled(1024, 1024, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Transparent parts become white, as on paper.
    QImage flat(rgb.size(), QImage::Format_RGB888);
    flat.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter p(&flat);
        p.drawImage(0, 0, rgb);
    }
    const int w = flat.width();
    const int h = flat.height();
    // Bitmap rows are padded to a multiple of four bytes: 5 pixels take 15 bytes and a stride of
    // 16. This also keeps the record's tail even.
    const int stride = (w * 3 + 3) & ~3;
    QByteArray dib;
    dib.reserve(40 + stride * h);
    put32(dib, 40);
    put32(dib, quint32(w));
    // A positive height declares the rows bottom-up, which the loop below must follow.
    put32(dib, quint32(h));
    put16(dib, 1);
    put16(dib, 24);
    put32(dib, 0); // BI_RGB
    put32(dib, quint32(stride * h));
    put32(dib, 2835);
    put32(dib, 2835);
    put32(dib, 0);
    put32(dib, 0);
    for (int y = h - 1; y >= 0; --y) {
        const uchar* line = flat.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            // The bitmap wants blue, green, red, while Format_RGB888 stores red first.
            dib.append(char(line[3 * x + 2]));
            dib.append(char(line[3 * x + 1]));
            dib.append(char(line[3 * x]));
        }
        for (int pad = w * 3; pad < stride; ++pad)
            dib.append('\0');
    }
    record(META_STRETCHDIB,
           {quint16(SRCCOPY & 0xFFFF), quint16(SRCCOPY >> 16), 0, quint16(h), quint16(w), 0, 0, w16(target.height()),
            w16(target.width()), w16(target.y()), w16(target.x())},
           dib);
}

void WmfWriter::saveDC()
{
    record(META_SAVEDC, {});
}
void WmfWriter::restoreDC()
{
    // Minus one is relative: it restores the state saved last.
    record(META_RESTOREDC, {w16(-1)});
}

void WmfWriter::clipRect(const QRect& r)
{
    record(META_INTERSECTCLIPRECT, {w16(r.y() + r.height()), w16(r.x() + r.width()), w16(r.y()), w16(r.x())});
}

// Works on a copy of the records, so the end record is not left in m_records.
QByteArray WmfWriter::finish()
{
    QByteArray body = m_records;
    // The end record.
    put32(body, 3);
    put16(body, META_EOF);

    QByteArray out;
    // Placeable header.
    QByteArray placeable;
    put32(placeable, 0x9AC6CDD7);
    put16(placeable, 0);
    put16(placeable, w16(m_bounds.left()));
    put16(placeable, w16(m_bounds.top()));
    put16(placeable, w16(m_bounds.right() + 1));
    put16(placeable, w16(m_bounds.bottom() + 1));
    put16(placeable, quint16(m_unitsPerInch));
    put32(placeable, 0);
    // The checksum is the exclusive or of the header's first ten words.
    quint16 checksum = 0;
    for (int i = 0; i < 20; i += 2)
        checksum ^= quint16(uchar(placeable[i]) | (uchar(placeable[i + 1]) << 8));
    put16(placeable, checksum);
    out.append(placeable);
    // Standard header.
    const quint32 totalWords = quint32(9 + body.size() / 2);
    put16(out, 1);
    put16(out, 9);
    put16(out, 0x0300);
    put32(out, totalWords);
    // Freed slots stay in the vector, so its size is the largest number of objects that existed at
    // once, which is what the player must reserve.
    put16(out, quint16(std::max<size_t>(m_slots.size(), 1)));
    put32(out, std::max<quint32>(m_maxRecord, 3));
    put16(out, 0);
    out.append(body);
    return out;
}
