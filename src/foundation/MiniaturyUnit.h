#pragma once

#include <QImage>
#include <QMap>
#include <QString>

// The thumbnail cache: one bitmap file of at most 250 x 250 pixels per picture
// content, named by the SHA-256 of the picture file's bytes and ".bmp", in one
// cache folder. Two files with the same bytes share a thumbnail and a changed
// picture gets a new one, so thumbnails never need refreshing. Ormadesk and
// Ormaweb both read and extend the folder; files are written through a
// temporary file and renamed, so neither ever sees half a thumbnail.
class MiniaturyUnit
{
public:
    MiniaturyUnit();
    ~MiniaturyUnit();

    MiniaturyUnit(const MiniaturyUnit&) = delete;
    MiniaturyUnit& operator=(const MiniaturyUnit&) = delete;

    // The program-wide cache. It has no folder until the main window sets one.
    static MiniaturyUnit& Instance();

    // The cache folder (a final "/" is added when missing). The caller
    // creates it.
    void SetFolder(const QString& folder);
    QString Folder() const { return m_folder; }

    int MaxWidth() const { return m_maxWidth; }
    int MaxHeight() const { return m_maxHeight; }

    // The path of the picture's thumbnail, made when missing or unreadable;
    // empty for an empty path, a missing or unreadable picture, no cache
    // folder, or a thumbnail that cannot be written.
    QString PobierzMiniature(const QString& path);

    // Deletes the picture's thumbnail when there is one; an empty path does
    // nothing. A picture that no longer exists has no digest: its thumbnail stays.
    void UsunMiniature(const QString& path);

    // Releases the in-memory picture kept under the record id (-1: all of
    // them). Thumbnail files are not touched.
    void Clear(int id);

    // The thumbnail file the picture would have (empty when it has no digest
    // or there is no folder), whether or not it exists.
    QString ThumbnailPath(const QString& path) const;

private:
    int m_maxWidth = 250;
    int m_maxHeight = 250;
    QString m_folder;
    QMap<QString, QImage> m_pictures; // keyed by the decimal text of a record id
};

// Writes the picture scaled by one factor as a bitmap (BMP) file and returns
// the path written; empty on failure. The factor is the smaller of
// maxWidth / width and maxHeight / height; it is 1 when `enlarge` is clear and
// the picture is smaller than the box both ways; a bound of -1 leaves the
// other bound alone to decide (enlarging as needed). With an empty `target`
// the file gets a new unique name "tempfile-XXXXXX.bmp" in `folder`; the
// caller removes it after use.
QString UtworzMiniature(const QString& source, const QString& target, const QString& folder, int maxWidth,
                        int maxHeight, bool enlarge);
// The picture UtworzMiniature writes, in memory; a null image on failure.
QImage MiniaturaObrazu(const QString& source, int maxWidth, int maxHeight, bool enlarge);

// Writes the centred crop of the picture at the width-to-height `ratio`,
// stretched to 2 x width by 2 x height (for sharper printing), as a bitmap
// file; target and folder as for UtworzMiniature. Empty on failure.
QString UtworzKadrZdjecia(double ratio, const QString& source, const QString& target, const QString& folder, int width,
                          int height);
// The picture UtworzKadrZdjecia writes, in memory; a null image on failure.
QImage KadrZdjecia(double ratio, const QString& source, int width, int height);

// The MD5 digest of the text's bytes in the ANSI code page (a character
// without an ANSI form counts as "?"), up to a first zero byte, as 32
// lower-case hexadecimal digits: a fixed-length name for copied and
// downloaded media files.
QString NazwaMiniatury(const QString& text);
