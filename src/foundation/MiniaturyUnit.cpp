#include "foundation/MiniaturyUnit.h"

#include "foundation/FileHash.h"
#include "foundation/PictureHelpers.h"
#include "foundation/Tmd5.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <cmath>
#include <cstdlib>

namespace {

// Scaled sizes are truncated toward zero; the small allowance keeps a product
// such as 3 x (250 / 3) from landing a hair below 250 and losing a pixel.
int truncated(double value)
{
    return static_cast<int>(std::floor(value + 1e-9));
}

// The output file of a thumbnail or crop: the caller's target, or a new
// unique name in the folder when there is none.
// Thumbnails are kept in the screen's colour format: no alpha. Transparent
// parts end up black, as on a freshly made screen bitmap.
QImage screenBitmap(const QImage& image)
{
    QImage bitmap(image.size(), QImage::Format_RGB32);
    if (bitmap.isNull())
        return {};
    bitmap.fill(Qt::black);
    {
        QPainter p(&bitmap);
        p.drawImage(0, 0, image);
    }
    return bitmap;
}

QString writeBitmap(const QImage& image, const QString& target, const QString& folder)
{
    const QImage bitmap = screenBitmap(image);
    if (bitmap.isNull())
        return {};
    if (target.isEmpty()) {
        if (folder.isEmpty())
            return {};
        return SavePictureUnique(bitmap, folder, QStringLiteral("tempfile"), QStringLiteral(".bmp"), "BMP");
    }
    return SavePicture(bitmap, target, "BMP") ? target : QString();
}

// The centred part of the picture at the width-to-height ratio, stretched
// to 2 x width by 2 x height; null on failure.
QImage cropOf(double ratio, const QString& source, int width, int height)
{
    if (!(ratio > 0) || !std::isfinite(ratio) || width <= 0 || height <= 0)
        return {};
    const QImage picture = LoadPicture(source);
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return {};
    const double w = picture.width();
    const double h = picture.height();
    const double excessW = w - h * ratio;
    const double excessH = h - w / ratio;
    const int left = excessW > 0 ? static_cast<int>(excessW / 2) : 0;
    const int top = excessH > 0 ? static_cast<int>(excessH / 2) : 0;
    const QRect part(left, top, picture.width() - 2 * left, picture.height() - 2 * top);
    if (part.width() <= 0 || part.height() <= 0)
        return {};
    return picture.copy(part).scaled(2 * width, 2 * height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

quint32 littleEndian32(const QByteArray& bytes, int at)
{
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData() + at);
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

// A thumbnail cut short (a full disk, a program killed while writing) still
// decodes, with the missing rows left blank; so the pixel data the header
// announces must all be there before the file counts as a thumbnail.
bool isCompleteBitmap(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(34);
    if (header.size() < 34 || !header.startsWith("BM"))
        return false;
    const qint64 size = file.size();
    const quint32 declaredSize = littleEndian32(header, 2);
    const quint32 dataOffset = littleEndian32(header, 10);
    const qint64 width = static_cast<qint32>(littleEndian32(header, 18));
    const qint64 height = std::abs(static_cast<qint64>(static_cast<qint32>(littleEndian32(header, 22))));
    const int bitsPerPixel = uchar(header[28]) | (uchar(header[29]) << 8);
    const quint32 compression = littleEndian32(header, 30);
    if (declaredSize > size)
        return false;
    if (compression == 0 || compression == 3) { // uncompressed rows, or rows with colour masks
        const qint64 rowBytes = ((width * bitsPerPixel + 31) / 32) * 4;
        if (width <= 0 || rowBytes <= 0 || dataOffset + rowBytes * height > size)
            return false;
    }
    return true;
}

bool isReadableThumbnail(const QString& path)
{
    if (!isCompleteBitmap(path))
        return false;
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QImage image;
    return reader.read(&image) && !image.isNull();
}

} // namespace

MiniaturyUnit::MiniaturyUnit() = default;

MiniaturyUnit::~MiniaturyUnit()
{
    Clear(-1);
}

MiniaturyUnit& MiniaturyUnit::Instance()
{
    static MiniaturyUnit instance;
    return instance;
}

void MiniaturyUnit::SetFolder(const QString& folder)
{
    m_folder = folder;
    m_folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!m_folder.isEmpty() && !m_folder.endsWith(QLatin1Char('/')))
        m_folder += QLatin1Char('/');
}

QString MiniaturyUnit::ThumbnailPath(const QString& path) const
{
    if (path.isEmpty() || m_folder.isEmpty())
        return {};
    const QString digest = HashPliku(path);
    if (digest.isEmpty())
        return {};
    return m_folder + digest + QStringLiteral(".bmp");
}

QString MiniaturyUnit::PobierzMiniature(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    // Without a folder the thumbnail would land in whatever the current
    // folder happens to be.
    const QString thumbnail = ThumbnailPath(path);
    if (thumbnail.isEmpty())
        return {};
    // A thumbnail left damaged (a full disk, a crash of an older version) is
    // made again rather than handed out forever.
    if (QFileInfo(thumbnail).isFile() && isReadableThumbnail(thumbnail))
        return thumbnail;
    return UtworzMiniature(path, thumbnail, m_folder, m_maxWidth, m_maxHeight, true);
}

void MiniaturyUnit::UsunMiniature(const QString& path)
{
    const QString thumbnail = ThumbnailPath(path);
    if (!thumbnail.isEmpty() && QFileInfo(thumbnail).isFile())
        QFile::remove(thumbnail);
}

void MiniaturyUnit::Clear(int id)
{
    if (id == -1)
        m_pictures.clear();
    else
        m_pictures.remove(QString::number(id));
}

QImage MiniaturaObrazu(const QString& source, int maxWidth, int maxHeight, bool enlarge)
{
    const QSize size = ReadPictureSize(source);
    if (!size.isValid() || size.width() <= 0 || size.height() <= 0)
        return {};
    const double w = size.width();
    const double h = size.height();
    if (maxWidth == -1 && maxHeight == -1)
        return {}; // nothing to scale to

    double scale = std::min(maxWidth / w, maxHeight / h);
    if (!enlarge && maxWidth > w && maxHeight > h)
        scale = 1.0;
    if (maxWidth == -1)
        scale = maxHeight / h;
    if (maxHeight == -1)
        scale = maxWidth / w;

    const int outW = truncated(w * scale);
    const int outH = truncated(h * scale);
    if (outW <= 0 || outH <= 0)
        return {};
    return LoadPicture(source, QSize(outW, outH));
}

QString UtworzMiniature(const QString& source, const QString& target, const QString& folder, int maxWidth,
                        int maxHeight, bool enlarge)
{
    const QImage scaled = MiniaturaObrazu(source, maxWidth, maxHeight, enlarge);
    if (scaled.isNull())
        return {};
    return writeBitmap(scaled, target, folder);
}

QString UtworzKadrZdjecia(double ratio, const QString& source, const QString& target, const QString& folder, int width,
                          int height)
{
    const QImage crop = cropOf(ratio, source, width, height);
    return crop.isNull() ? QString() : writeBitmap(crop, target, folder);
}

QImage KadrZdjecia(double ratio, const QString& source, int width, int height)
{
    const QImage crop = cropOf(ratio, source, width, height);
    return crop.isNull() ? QImage() : screenBitmap(crop);
}

QString NazwaMiniatury(const QString& text)
{
    TMD5 md5;
    md5.SetInputText(text);
    md5.HashString();
    return md5.DigestString.toLower();
}
