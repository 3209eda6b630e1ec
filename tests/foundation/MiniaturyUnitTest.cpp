/*
 * Tests the thumbnail cache and the scaling and cropping functions behind it with real image files
 * in a temporary folder. Pictures are painted or copied there, handed to the cache or to one of
 * the functions, and the bitmaps that come out are read back to compare size, format and colour.
 * The fixture gives a test its own cache folder, so the list of files in it shows what was stored
 * and whether failed work left anything behind. Cached thumbnails are named after a digest of the
 * picture's bytes, so reuse and removal depend on content.
 */
#include "foundation/MiniaturyUnit.h"

#include "foundation/FileHash.h"
#include "foundation/PictureHelpers.h"
#include "TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A failed save is reported with EXPECT and the path is still returned, because Google Test's
// fatal ASSERT macros can't be used in a function that returns a value. The default blue of 200 is
// the value the JPEG scaling test looks for.
QString writePicture(const QString& path, int w, int h, const char* format = "PNG", QColor color = QColor(40, 120, 200))
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    EXPECT_TRUE(image.save(path, format)) << qPrintable(path);
    return path;
}

// Hidden files are listed too, so a temporary file with a dot name would also upset the counts and
// emptiness checks. Subfolders are left out.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// A file that can't be opened reads as empty, the same as a file without content.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A cache with its own folders for pictures and thumbnails.
class Miniatury : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so no test works on a cache whose
    // folder wasn't created.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("cache")));
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("pictures")));
        // The trailing slash matters: expected thumbnail paths are made by joining this text
        // directly to the file name.
        m_cacheFolder = m_dir.filePath(QStringLiteral("cache")) + QLatin1Char('/');
        m_cache.SetFolder(m_cacheFolder);
    }

    // Only builds the path and creates nothing, so it also serves to name pictures that are meant
    // to be missing.
    QString picture(const QString& name) const { return m_dir.filePath(QStringLiteral("pictures/") + name); }

    // Deletes the whole tree when the fixture is destroyed. It is declared before the cache, so it
    // goes after it.
    QTemporaryDir m_dir;
    QString m_cacheFolder;
    MiniaturyUnit m_cache;
};

} // namespace

TEST_F(Miniatury, ThumbnailSizesAndFileNames)
{
    // The longer side becomes 250 and the other follows in proportion: 1000 by 500 is scaled by
    // 0.25 to 250 by 125, and 3 by 7 gives 3 * 250 / 7 = 107.1, cut to 107.
    const struct
    {
        int w, h;
        QSize thumbnail;
    } cases[] = {
        {1000, 500, {250, 125}}, {100, 50, {250, 125}}, // thumbnails are enlarged
        {50, 50, {250, 250}},    {500, 1000, {125, 250}}, {3, 7, {107, 250}},
    };
    for (const auto& c : cases) {
        const QString source = writePicture(picture(QStringLiteral("p%1x%2.png").arg(c.w).arg(c.h)), c.w, c.h);
        const QString thumbnail = m_cache.PobierzMiniature(source);
        ASSERT_FALSE(thumbnail.isEmpty()) << c.w << "x" << c.h;
        EXPECT_EQ(thumbnail, m_cacheFolder + HashPliku(source) + QStringLiteral(".bmp"));
        // 64 characters of digest and 4 of ".bmp"; the check of the whole folder below uses the
        // sum, 68.
        EXPECT_EQ(QFileInfo(thumbnail).fileName().size(), 64 + 4);
        QImageReader reader(thumbnail);
        EXPECT_EQ(reader.format(), QByteArray("bmp"));
        const QImage image = reader.read();
        EXPECT_EQ(image.size(), c.thumbnail) << c.w << "x" << c.h;
        EXPECT_FALSE(image.hasAlphaChannel());
    }
    // Only the thumbnails: no temporary files are left behind.
    for (const QString& name : filesIn(m_cacheFolder))
        EXPECT_TRUE(name.endsWith(QLatin1String(".bmp")) && name.size() == 68) << qPrintable(name);
}

TEST_F(Miniatury, ScalingRulesOfUtworzMiniature)
{
    // A limit of -1 leaves that side unbounded, so the other side alone sets the scale. With a
    // height of 90, 40 by 30 is tripled to 120 by 90 although enlarging is off; with a width of 90
    // the height is 30 * 90 / 40 = 67.5, cut to 67.
    const struct
    {
        int w, h, maxW, maxH;
        bool enlarge;
        QSize expected;
    } cases[] = {
        {100, 50, 250, 250, false, {100, 50}},                                         // smaller both ways: kept
        {300, 50, 250, 250, false, {250, 41}},                                         // truncated toward zero
        {100, 50, 250, 250, true, {250, 125}},   {360, 180, -1, 90, false, {180, 90}}, // the height alone decides
        {40, 30, -1, 90, false, {120, 90}}, // ... enlarging whatever the flag
        {40, 30, 90, -1, false, {90, 67}},  // the width alone decides
        {250, 100, 250, 250, false, {250, 100}},
    };
    // Target and source names are the same in each pass, so a stale result would show up as the
    // wrong size: the function has to replace an existing target.
    const QString out = m_dir.filePath(QStringLiteral("out.bmp"));
    for (const auto& c : cases) {
        const QString source = writePicture(picture(QStringLiteral("s.png")), c.w, c.h);
        ASSERT_EQ(UtworzMiniature(source, out, m_dir.path(), c.maxW, c.maxH, c.enlarge), out);
        EXPECT_EQ(QImage(out).size(), c.expected)
            << c.w << "x" << c.h << " into " << c.maxW << "x" << c.maxH << " enlarge " << c.enlarge;
    }
    // JPEG sources go through the decoder's own scaling; sizes are the same.
    const QString jpeg = writePicture(picture(QStringLiteral("big.jpg")), 1600, 1200, "JPEG");
    // 1200 * 250 / 1600 is 187.5, cut to 187 just as for the PNG sources.
    ASSERT_EQ(UtworzMiniature(jpeg, out, m_dir.path(), 250, 250, false), out);
    EXPECT_EQ(QImage(out).size(), QSize(250, 187));
    // A point near the middle of the 250 by 187 result. The source has blue 200, and the tolerance
    // of 6 allows for JPEG loss.
    const QImage pixels(out);
    EXPECT_NEAR(qBlue(pixels.pixel(125, 90)), 200, 6);
}

TEST_F(Miniatury, EmptyTargetGivesAUniqueBitmapInTheFolder)
{
    // With no target path the functions choose a name in the given folder and return it, so the
    // caller learns the path only from the result.
    const QString source = writePicture(picture(QStringLiteral("a.png")), 100, 80);
    const QString tempFolder = m_dir.filePath(QStringLiteral("temp/"));
    ASSERT_TRUE(QDir().mkpath(tempFolder));
    const QString first = UtworzMiniature(source, QString(), tempFolder, 50, 50, false);
    const QString second = UtworzMiniature(source, QString(), tempFolder, 50, 50, false);
    const QString crop = UtworzKadrZdjecia(1.0, source, QString(), tempFolder, 10, 10);
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    ASSERT_FALSE(crop.isEmpty());
    EXPECT_NE(first, second) << "no two calls share a temporary name";
    for (const QString& path : {first, second, crop}) {
        // absolutePath() has no slash at its end while tempFolder has one, so one is added before
        // comparing.
        EXPECT_EQ(QFileInfo(path).absolutePath() + QLatin1Char('/'), QFileInfo(tempFolder).absoluteFilePath());
        EXPECT_TRUE(path.endsWith(QLatin1String(".bmp")));
        EXPECT_EQ(QImageReader(path).format(), QByteArray("bmp"));
    }
    // 100 by 80 fits a 50 by 50 box at half size, while the crop asked for as 10 by 10 comes out
    // at twice that.
    EXPECT_EQ(QImage(first).size(), QSize(50, 40));
    EXPECT_EQ(QImage(crop).size(), QSize(20, 20));
}

TEST_F(Miniatury, CropTakesTheCentredPartAtDoubleSize)
{
    // Stripes of red and blue of exactly the margin the crop must cut away, so
    // any other offset shows up as red or blue in the result.
    const struct
    {
        // A ratio of 1.0 keeps a 300 by 300 square of either picture, so (400 - 300) / 2 = 50
        // pixels go from both ends of the longer side. The two shapes cover cutting at the sides
        // and cutting at top and bottom.
        int w, h;
    } cases[] = {{400, 300}, {300, 400}};
    for (const auto& c : cases) {
        QImage image(c.w, c.h, QImage::Format_RGB32);
        image.fill(QColor(0, 200, 0));
        const bool wide = c.w > c.h;
        for (int y = 0; y < c.h; ++y) {
            for (int x = 0; x < c.w; ++x) {
                // Position along the longer side, so that the same stripe test serves both the
                // wide and the tall picture.
                const int along = wide ? x : y;
                const int length = wide ? c.w : c.h;
                if (along < 50)
                    image.setPixel(x, y, qRgb(255, 0, 0));
                else if (along >= length - 50)
                    image.setPixel(x, y, qRgb(0, 0, 255));
            }
        }
        const QString source = picture(QStringLiteral("crop%1x%2.png").arg(c.w).arg(c.h));
        ASSERT_TRUE(image.save(source));
        const QString out = m_dir.filePath(QStringLiteral("crop.bmp"));
        ASSERT_EQ(UtworzKadrZdjecia(1.0, source, out, m_dir.path(), 100, 100), out);
        const QImage crop(out);
        ASSERT_EQ(crop.size(), QSize(200, 200));
        // One pixel in from the four corners, where a shifted crop would show a stripe first, and
        // the centre. The colour limits leave room for blending when 300 pixels are scaled to 200.
        for (const QPoint& p : {QPoint(1, 1), QPoint(198, 198), QPoint(1, 198), QPoint(198, 1), QPoint(100, 100)}) {
            const QRgb px = crop.pixel(p);
            EXPECT_LT(qRed(px), 40) << c.w << "x" << c.h << " at " << p.x() << "," << p.y();
            EXPECT_LT(qBlue(px), 40) << c.w << "x" << c.h << " at " << p.x() << "," << p.y();
            EXPECT_GT(qGreen(px), 160);
        }
    }
    const QString out = m_dir.filePath(QStringLiteral("wide.bmp"));
    const QString source = writePicture(picture(QStringLiteral("w.png")), 300, 100);
    ASSERT_EQ(UtworzKadrZdjecia(2.0, source, out, m_dir.path(), 60, 30), out);
    EXPECT_EQ(QImage(out).size(), QSize(120, 60));
    // The target still exists from the call before, so failure has to be judged by the empty
    // return value and not by whether the file is there.
    EXPECT_TRUE(UtworzKadrZdjecia(0.0, source, out, m_dir.path(), 60, 30).isEmpty());
    EXPECT_TRUE(UtworzKadrZdjecia(1.0, picture(QStringLiteral("missing.png")), out, m_dir.path(), 60, 30).isEmpty());
}

// The crop made in memory is the picture the crop file holds, transparent
// parts black as there; what gives no file gives no picture.
TEST_F(Miniatury, CropInMemoryIsThePictureOfTheCropFile)
{
    // Rows 30 to 89 are partly transparent, with alpha rising from 128 to 217 across the width,
    // and the rows above and below are fully transparent. This covers both blending and plain
    // black.
    QImage przezroczysty(90, 120, QImage::Format_ARGB32);
    przezroczysty.fill(Qt::transparent);
    for (int y = 30; y < 90; ++y)
        for (int x = 0; x < 90; ++x)
            przezroczysty.setPixel(x, y, qRgba(x * 2, y, 200, 128 + x));
    const QString zPrzezroczystoscia = picture(QStringLiteral("alpha.png"));
    ASSERT_TRUE(przezroczysty.save(zPrzezroczystoscia));
    const QString szeroki = writePicture(picture(QStringLiteral("w.png")), 300, 100);
    const QString jpeg = writePicture(picture(QStringLiteral("j.jpg")), 360, 480, "JPEG");
    const struct
    {
        QString source;
        double ratio;
        int w, h;
    } cases[] = {{zPrzezroczystoscia, 0.75, 41, 55}, {szeroki, 2.0, 60, 30}, {jpeg, 0.65, 82, 126}, {jpeg, 3.0, 1, 1}};
    // The file is twice the size asked for, so the picture in memory must be too: 41 by 55 gives
    // 82 by 110, and the smallest case, 1 by 1, gives 2 by 2.
    for (const auto& c : cases) {
        const QString out = m_dir.filePath(QStringLiteral("kadr.bmp"));
        ASSERT_EQ(UtworzKadrZdjecia(c.ratio, c.source, out, m_dir.path(), c.w, c.h), out) << c.ratio;
        // QImage treats pictures of different formats as unequal, so the loaded bitmap is brought
        // to RGB32 before the comparison.
        const QImage zPliku = QImage(out).convertToFormat(QImage::Format_RGB32);
        const QImage wPamieci = KadrZdjecia(c.ratio, c.source, c.w, c.h);
        EXPECT_EQ(wPamieci.format(), QImage::Format_RGB32);
        EXPECT_EQ(wPamieci, zPliku) << c.ratio << " " << c.w << "x" << c.h;
    }
    EXPECT_TRUE(KadrZdjecia(0.0, szeroki, 60, 30).isNull());
    EXPECT_TRUE(KadrZdjecia(1.0, szeroki, 0, 30).isNull());
    EXPECT_TRUE(KadrZdjecia(1.0, picture(QStringLiteral("missing.png")), 60, 30).isNull());
}

TEST_F(Miniatury, UnusablePicturesGiveEmptyTextAndWriteNothing)
{
    const QString damaged = picture(QStringLiteral("damaged.jpg"));
    ASSERT_TRUE(QFile::copy(orma::test::testDataPath(QStringLiteral("pictures/damaged.jpg")), damaged));
    const QString text = picture(QStringLiteral("text.png"));
    ASSERT_TRUE(QFile::copy(orma::test::testDataPath(QStringLiteral("pictures/not-a-picture.png")), text));
    QFile empty(picture(QStringLiteral("empty.jpg")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();

    // Covers an empty path, a missing file, two files that don't decode, a file of zero bytes and
    // a folder.
    for (const QString& path : {QString(), picture(QStringLiteral("missing.jpg")), damaged, text, empty.fileName(),
                                m_dir.filePath(QStringLiteral("pictures"))}) {
        EXPECT_TRUE(m_cache.PobierzMiniature(path).isEmpty()) << qPrintable(path);
        EXPECT_TRUE(m_cache.PobierzMiniature(path).isEmpty()) << "a second request tries again";
        // The cache folder is both the target's place and the temporary folder here, so a leftover
        // of either kind makes the emptiness check after the loop fail.
        EXPECT_TRUE(
            UtworzMiniature(path, m_cacheFolder + QStringLiteral("x.bmp"), m_cacheFolder, 250, 250, true).isEmpty());
    }
    EXPECT_TRUE(filesIn(m_cacheFolder).isEmpty()) << qPrintable(filesIn(m_cacheFolder).join(QLatin1Char(' ')));

    // Once the file becomes a picture, the next request makes its thumbnail.
    writePicture(damaged, 20, 10, "JPEG");
    // The same path failed twice in the loop above, so this succeeds only if failures aren't
    // remembered.
    EXPECT_EQ(QImage(m_cache.PobierzMiniature(damaged)).size(), QSize(250, 125));
}

TEST_F(Miniatury, NoFolderNoThumbnail)
{
    MiniaturyUnit cache;
    const QString source = writePicture(picture(QStringLiteral("a.png")), 10, 10);
    EXPECT_TRUE(cache.Folder().isEmpty());
    EXPECT_TRUE(cache.PobierzMiniature(source).isEmpty());
    // Without a folder, a path made of just the file name would land in the working directory, so
    // that is where a stray bitmap is looked for.
    EXPECT_TRUE(filesIn(QDir::currentPath()).filter(QStringLiteral(".bmp")).isEmpty());
    // Given without a slash at the end; Folder() returns it with one, equal to m_cacheFolder.
    cache.SetFolder(m_dir.filePath(QStringLiteral("cache")));
    EXPECT_EQ(cache.Folder(), m_cacheFolder);
    EXPECT_EQ(cache.MaxWidth(), 250);
    EXPECT_EQ(cache.MaxHeight(), 250);
}

TEST_F(Miniatury, ThumbnailsFollowTheContentNotTheName)
{
    const QString source = writePicture(picture(QStringLiteral("a.png")), 200, 100);
    const QString copy = picture(QStringLiteral("kopia pod inną nazwą.png"));
    ASSERT_TRUE(QFile::copy(source, copy));
    const QString thumbnail = m_cache.PobierzMiniature(source);
    ASSERT_FALSE(thumbnail.isEmpty());
    // The same bytes give the same digest, so the copy shares the thumbnail and no second file is
    // made.
    EXPECT_EQ(m_cache.PobierzMiniature(copy), thumbnail);
    EXPECT_EQ(filesIn(m_cacheFolder).size(), 1);

    // One more byte (ignored by the decoder) is another content.
    QFile file(copy);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("x", 1);
    file.close();
    const QString changed = m_cache.PobierzMiniature(copy);
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_NE(changed, thumbnail);
    // The thumbnail for the former content stays beside the new one, as the unchanged source still
    // uses it.
    EXPECT_EQ(filesIn(m_cacheFolder).size(), 2);
}

TEST_F(Miniatury, ExistingThumbnailIsReusedAndADamagedOneMadeAgain)
{
    const QString source = writePicture(picture(QStringLiteral("a.png")), 400, 200);
    const QString thumbnail = m_cache.PobierzMiniature(source);
    ASSERT_FALSE(thumbnail.isEmpty());

    // A valid thumbnail is taken as it is, whatever picture it shows.
    QImage other(10, 20, QImage::Format_RGB32);
    // Red and 10 by 20, unlike the 250 by 125 thumbnail of the source, so making it again would
    // change the stored bytes.
    other.fill(Qt::red);
    ASSERT_TRUE(other.save(thumbnail, "BMP"));
    const QByteArray stored = readAll(thumbnail);
    EXPECT_EQ(m_cache.PobierzMiniature(source), thumbnail);
    EXPECT_EQ(readAll(thumbnail), stored);

    // Half a thumbnail, or rubbish, is replaced by a good one.
    for (const QByteArray& broken : {stored.left(stored.size() / 2), QByteArray("BM rubbish"), QByteArray()}) {
        QFile file(thumbnail);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(broken);
        file.close();
        EXPECT_EQ(m_cache.PobierzMiniature(source), thumbnail);
        // 250 by 125 shows that the thumbnail was made from the source again and isn't the 10 by
        // 20 bitmap.
        EXPECT_EQ(QImage(thumbnail).size(), QSize(250, 125));
    }
    EXPECT_EQ(filesIn(m_cacheFolder).size(), 1) << "no temporary files left";
}

TEST_F(Miniatury, UsunMiniatureRemovesExactlyThatThumbnail)
{
    // The colours must differ: two equal pictures would have the same digest and share one
    // thumbnail, and removing one would remove the other.
    const QString a = writePicture(picture(QStringLiteral("a.png")), 40, 20, "PNG", Qt::red);
    const QString b = writePicture(picture(QStringLiteral("b.png")), 40, 20, "PNG", Qt::blue);
    const QString ta = m_cache.PobierzMiniature(a);
    const QString tb = m_cache.PobierzMiniature(b);
    ASSERT_FALSE(ta.isEmpty());
    ASSERT_FALSE(tb.isEmpty());
    m_cache.UsunMiniature(QString());
    m_cache.UsunMiniature(picture(QStringLiteral("missing.png")));
    EXPECT_EQ(filesIn(m_cacheFolder).size(), 2);
    m_cache.UsunMiniature(a);
    EXPECT_FALSE(QFile::exists(ta));
    EXPECT_TRUE(QFile::exists(tb));
    m_cache.UsunMiniature(a); // already gone: nothing happens
    // Removal isn't permanent; the next request makes the file again under the same name, as the
    // content hasn't changed.
    EXPECT_EQ(m_cache.PobierzMiniature(a), ta);
    EXPECT_TRUE(QFile::exists(ta));

    // A picture that no longer exists has no digest: its thumbnail stays.
    ASSERT_TRUE(QFile::remove(b));
    m_cache.UsunMiniature(b);
    EXPECT_TRUE(QFile::exists(tb));

    // Clearing the in-memory pictures leaves the files alone.
    m_cache.Clear(-1);
    m_cache.Clear(12345);
    EXPECT_EQ(filesIn(m_cacheFolder).size(), 2);
}

TEST(NazwaMiniatury, Md5OfTheAnsiBytesInLowerCase)
{
    // The expected digests are written out, so these cases don't rely on another MD5
    // implementation; the checks further down compare with Qt's.
    const struct
    {
        const char* text;
        const char* digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NazwaMiniatury(QString::fromLatin1(c.text)), QString::fromLatin1(c.digest)) << c.text;

    // Polish letters are digested as their Windows-1250 bytes; a letter
    // without an ANSI form as "?".
    const auto md5 = [](const QByteArray& bytes) {
        return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
    };
    EXPECT_EQ(NazwaMiniatury(QString::fromUtf8("ł")), md5(QByteArray("\xB3")));
    EXPECT_EQ(NazwaMiniatury(QString::fromUtf8("a中b")), md5(QByteArray("a?b")));
    // The literal is split after \xEA because the "c" that follows is a hexadecimal digit and
    // would be read as part of the escape.
    EXPECT_EQ(NazwaMiniatury(QStringLiteral("C:/dane/zdjęcie.jpg")), md5(QByteArray("C:/dane/zdj\xEA"
                                                                                    "cie.jpg")));
}

TEST_F(Miniatury, DamagedPicturesNeverBreakAnything)
{
    // Cut and scrambled JPEG and PNG files: every helper answers with its
    // failure result or a picture of the right size, never a crash.
    QImage image(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    for (const char* format : {"JPEG", "PNG", "BMP", "TIFF"}) {
        // Formats such as TIFF depend on the installed image plugins, so those that can't be
        // written are skipped.
        if (!QImageWriter::supportedImageFormats().contains(QByteArray(format).toLower()))
            continue;
        QByteArray bytes;
        {
            // The inner block closes the file, so its bytes are on disk before they are read back.
            // The name has no extension, which is why the format is passed to save().
            QFile out(picture(QStringLiteral("whole")));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            ASSERT_TRUE(image.save(&out, format));
        }
        bytes = readAll(picture(QStringLiteral("whole")));
        ASSERT_FALSE(bytes.isEmpty());
        QList<QByteArray> variants;
        // The cuts run from 2 bytes, less than a signature, to the whole file without its last
        // byte.
        for (int cut : {2, 10, 40, 200, int(bytes.size() / 2), int(bytes.size() - 1)})
            variants << bytes.left(cut);
        QByteArray scrambled = bytes;
        // Starts at byte 20 so that the signature stays whole and the decoder gets as far as the
        // altered data, where every 37th byte is changed.
        for (qsizetype i = 20; i < scrambled.size(); i += 37)
            scrambled[i] = char(scrambled[i] ^ 0x5A);
        variants << scrambled;
        int n = 0;
        for (const QByteArray& variant : variants) {
            const QString path =
                picture(QStringLiteral("broken%1.%2").arg(n++).arg(QString::fromLatin1(format).toLower()));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(variant);
            file.close();
            // A decoder may still make a picture from partial data, so both outcomes are accepted.
            // If there is a thumbnail, its height is 200 * 250 / 300 = 166.7, cut to 166.
            const QString thumbnail = m_cache.PobierzMiniature(path);
            if (!thumbnail.isEmpty()) {
                EXPECT_EQ(QImage(thumbnail).size(), QSize(250, 166)) << format << " " << n;
            }
            int w = 0, h = 0, ratio = 0;
            if (PobierzRozmiarZdjecia(path, w, h, ratio)) {
                EXPECT_EQ(QSize(w, h), QSize(300, 200));
            }
            // The results are ignored on purpose: success and failure are both allowed for such
            // input, and the test is that the calls return.
            ObrocZdjecie(false, path, 1, picture(QStringLiteral("turned.jpg")));
            UtworzKadrZdjecia(1.5, path, QString(), m_dir.path(), 30, 20);
        }
    }
}
