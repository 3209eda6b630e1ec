/*
 * Tests the picture helpers: telling file kinds by name, reading sizes, turning and mirroring,
 * cutting to a shape, drawing a picture fitted into a rectangle, drawing markers, splitting
 * colours and listing a font's characters. Most tests paint a small picture with known colours,
 * save it in a temporary folder, call a helper and then check single pixels of the result. Output
 * variables and canvases start with values the helper isn't expected to leave, so a missing write
 * shows up. Expected positions and sizes are worked out by hand in tables, and failing input is
 * checked for its return value and for what must stay untouched.
 */
#include "foundation/PictureHelpers.h"

#include "TestSupport.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPalette>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A file that can't be opened gives the same empty result as an empty file.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A picture whose four quadrants have different colours, so turns and
// mirrors can be told apart pixel by pixel.
QImage quadrants(int w, int h)
{
    // In a 40 by 30 picture the right half starts at x = 20 and the lower half at y = 15. Red is
    // top left, green top right, blue bottom left and yellow bottom right.
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool right = x >= w / 2;
            const bool bottom = y >= h / 2;
            image.setPixel(x, y,
                           !right && !bottom  ? qRgb(255, 0, 0)
                           : right && !bottom ? qRgb(0, 255, 0)
                           : !right && bottom ? qRgb(0, 0, 255)
                                              : qRgb(255, 255, 0));
        }
    }
    return image;
}

// Uses EXPECT since a fatal ASSERT can't be used in a function that returns a value; after a
// failed save the path is still returned.
QString savePicture(const QTemporaryDir& dir, const QString& name, const QImage& image, const char* format)
{
    const QString path = dir.filePath(name);
    EXPECT_TRUE(image.save(path, format));
    return path;
}

QString plainPicture(const QTemporaryDir& dir, const QString& name, int w, int h, QColor color = QColor(200, 30, 30))
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    return savePicture(dir, name, image, "PNG");
}

// Compares each colour channel on its own and ignores alpha, so tests that care about transparency
// check qAlpha separately.
bool near(QRgb actual, QColor expected, int tolerance = 8)
{
    return std::abs(qRed(actual) - expected.red()) <= tolerance &&
           std::abs(qGreen(actual) - expected.green()) <= tolerance &&
           std::abs(qBlue(actual) - expected.blue()) <= tolerance;
}

} // namespace

TEST(PictureHelpers, FileKindAndAddressTests)
{
    // The three answers are independent of each other: an address can also be a picture or a
    // recording, judged by its ending. Case doesn't matter, but a leading space stops a text from
    // being an address, and a dot in a folder name doesn't count as an extension.
    const struct
    {
        const char* text;
        bool url;
        bool picture;
        bool media;
    } cases[] = {
        {"http://example.org/a.jpg", true, true, false},
        {"HTTPS://example.org/", true, false, false},
        {"ftp://host/file.mp3", true, false, true},
        {"ftps://host/x", true, false, false},
        {"www.example.org", false, false, false},
        {" http://example.org", false, false, false},
        {"/home/u/zdjecie.jpeg", false, true, false},
        {"/home/u/skan.Jfif", false, true, false},
        {"/home/u/A.PNG", false, true, false},
        {"/home/u/a.gif", false, true, false},
        {"/home/u/a.bmp", false, true, false},
        {"/home/u/a.tif", false, false, false},
        {"/home/u/a.pdf", false, false, false},
        {"/home/u/nagranie.mp3", false, false, true},
        {"/home/u/film.MPEG", false, false, true},
        {"/home/u/dzwiek.wav", false, false, true},
        {"/home/u/dzwiek.WAV", false, false, true},
        {"/home/u/a.mid", false, false, true},
        {"/home/u/a.avi", false, false, true},
        {"/home/u/a.mov", false, false, true},
        // Only whole extensions count.
        {"/home/u/a.mp", false, false, false},
        {"/home/u/a.m", false, false, false},
        {"/home/u/a.av", false, false, false},
        {"/home/u/name.", false, false, false},
        {"/home/u/noextension", false, false, false},
        {"/home/u/folder.mp3/file", false, false, false},
        {"C:\\dane\\folder.jpg\\plik", false, false, false},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(CzyAdresUrl(text), c.url) << c.text;
        EXPECT_EQ(CzyPlikGraficzny(text), c.picture) << c.text;
        EXPECT_EQ(CzyPlikAudioWideo(text), c.media) << c.text;
    }
}

TEST(PictureHelpers, PictureSizeAndWholeRatio)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The ratio is width divided by height with the fraction dropped: 300 / 400 gives 0, 599 / 300
    // gives 1 and 800 / 300 gives 2. Anything taller than wide is therefore 0.
    const struct
    {
        int w, h, ratio;
    } cases[] = {{300, 400, 0}, {400, 300, 1}, {300, 300, 1}, {599, 300, 1}, {800, 300, 2}};
    for (const auto& c : cases) {
        const QString path = plainPicture(dir, QStringLiteral("p%1x%2.png").arg(c.w).arg(c.h), c.w, c.h);
        int w = -1, h = -1, ratio = -1;
        ASSERT_TRUE(PobierzRozmiarZdjecia(path, w, h, ratio));
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
        EXPECT_EQ(ratio, c.ratio) << c.w << "x" << c.h;
    }
    // Unreadable pictures leave the outputs alone.
    for (const QString& path :
         {dir.filePath(QStringLiteral("missing.jpg")), orma::test::testDataPath(QStringLiteral("pictures/damaged.jpg")),
          orma::test::testDataPath(QStringLiteral("pictures/not-a-picture.png"))}) {
        // Three different values, so that an output which was reset or swapped would be noticed.
        int w = 7, h = 8, ratio = 9;
        EXPECT_FALSE(PobierzRozmiarZdjecia(path, w, h, ratio)) << qPrintable(path);
        EXPECT_EQ(w, 7);
        EXPECT_EQ(h, 8);
        EXPECT_EQ(ratio, 9);
    }
}

TEST(PictureHelpers, RotationCodesMoveThePixels)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Width and height differ, so a quarter turn shows in the size as well as in the colours.
    const QImage original = quadrants(40, 30);
    const QString source = savePicture(dir, QStringLiteral("source.png"), original, "PNG");
    const QRgb red = qRgb(255, 0, 0), green = qRgb(0, 255, 0), blue = qRgb(0, 0, 255), yellow = qRgb(255, 255, 0);
    // The colour found at the top-left, top-right, bottom-left and bottom-right afterwards.
    const struct
    {
        // Code 1 is a quarter turn clockwise, bringing the blue bottom-left corner to the top
        // left; 2 turns the other way, 3 and 6 make a half turn, 4 mirrors left to right and 5 top
        // to bottom. The codes 0, 10 and 77 leave the picture as it is.
        int code;
        int w, h;
        QRgb tl, tr, bl, br;
    } cases[] = {
        {0, 40, 30, red, green, blue, yellow},  {1, 30, 40, blue, red, yellow, green},
        {2, 30, 40, green, yellow, red, blue},  {3, 40, 30, yellow, blue, green, red},
        {4, 40, 30, green, red, yellow, blue},  {5, 40, 30, blue, yellow, red, green},
        {6, 40, 30, yellow, blue, green, red},  {10, 40, 30, red, green, blue, yellow},
        {77, 40, 30, red, green, blue, yellow},
    };
    for (const auto& c : cases) {
        const QString target = dir.filePath(QStringLiteral("turned%1.png").arg(c.code));
        int w = 0, h = 0;
        // The colours below are compared exactly, so the target has to be written without loss;
        // the next test passes false and gets JPEG.
        ASSERT_TRUE(ObrocZdjecieDoPliku(true, source, c.code, target, w, h)) << c.code;
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
        const QImage turned(target);
        ASSERT_EQ(turned.size(), QSize(c.w, c.h));
        // Samples lie one pixel in from the corners. The mask drops the alpha byte, so only the
        // colour is compared.
        EXPECT_EQ(turned.pixel(1, 1) & 0xFFFFFF, c.tl & 0xFFFFFF) << "code " << c.code;
        EXPECT_EQ(turned.pixel(c.w - 2, 1) & 0xFFFFFF, c.tr & 0xFFFFFF) << "code " << c.code;
        EXPECT_EQ(turned.pixel(1, c.h - 2) & 0xFFFFFF, c.bl & 0xFFFFFF) << "code " << c.code;
        EXPECT_EQ(turned.pixel(c.w - 2, c.h - 2) & 0xFFFFFF, c.br & 0xFFFFFF) << "code " << c.code;
    }
    EXPECT_EQ(QImage(dir.filePath(QStringLiteral("turned6.png"))), QImage(dir.filePath(QStringLiteral("turned3.png"))));
}

TEST(PictureHelpers, RotationWritesJpegAndMayReplaceItsSource)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString source = plainPicture(dir, QStringLiteral("landscape.png"), 400, 300);
    const QString target = dir.filePath(QStringLiteral("turned.jpg"));
    int w = 0, h = 0;
    ASSERT_TRUE(ObrocZdjecieDoPliku(false, source, 1, target, w, h));
    // w and h report the size after the turn: 400 by 300 becomes 300 by 400.
    EXPECT_EQ(QSize(w, h), QSize(300, 400));
    QImageReader reader(target);
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    EXPECT_EQ(reader.size(), QSize(300, 400));

    // Code 0 onto itself re-encodes the same file as JPEG.
    ASSERT_TRUE(ObrocZdjecie(false, source, 0, source));
    QImageReader again(source);
    // The file is still called landscape.png but now holds JPEG data, so the reader has to go by
    // the content and not by the extension.
    again.setDecideFormatFromContent(true);
    EXPECT_EQ(again.format(), QByteArray("jpeg"));
    EXPECT_EQ(again.size(), QSize(400, 300));
}

TEST(PictureHelpers, RotationFailuresReportFalseAndKeepFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Unreadable source: false, sizes 0, nothing written.
    const QString damaged = dir.filePath(QStringLiteral("damaged.jpg"));
    ASSERT_TRUE(QFile::copy(orma::test::testDataPath(QStringLiteral("pictures/damaged.jpg")), damaged));
    // Source and target are the same file in the next call, so these bytes show whether a failed
    // turn touched the user's picture.
    const QByteArray damagedBytes = readAll(damaged);
    int w = 5, h = 5;
    EXPECT_FALSE(ObrocZdjecieDoPliku(false, damaged, 1, damaged, w, h));
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(readAll(damaged), damagedBytes);
    EXPECT_FALSE(
        ObrocZdjecie(false, dir.filePath(QStringLiteral("missing.jpg")), 1, dir.filePath(QStringLiteral("out.jpg"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("out.jpg"))));

    // A target that cannot be written is reported, not taken for success.
    const QString source = plainPicture(dir, QStringLiteral("ok.png"), 20, 10);
    // Set again so that the zeros checked below come from this call and not from the failure
    // before.
    w = h = 5;
    // ok.png is an ordinary file and can't hold another one, so writing fails whatever rights the
    // test runs with.
    EXPECT_FALSE(ObrocZdjecieDoPliku(false, source, 1, dir.filePath(QStringLiteral("ok.png/inside.jpg")), w, h));
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    EXPECT_FALSE(ObrocZdjecie(false, source, 1, dir.path())) << "a folder is no target";
    EXPECT_EQ(QImage(source).size(), QSize(20, 10));
}

TEST(PictureHelpers, PictureCutToShapeIsTransparentOutside)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Smaller than the shape and square, so the picture has to be stretched to cover 60 by 40.
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 255));
    for (int shape : {2, 1}) {
        for (bool doubleFrame : {false, true}) {
            const QString path = dir.filePath(QStringLiteral("shape%1%2.png").arg(shape).arg(doubleFrame));
            // The size is given as fractions and cut to whole pixels: 60.7 by 40.2 gives a 60 by
            // 40 picture.
            ASSERT_TRUE(ZapiszZdjecieWKsztalcie(path, 60.7, 40.2, shape, doubleFrame, picture));
            QImageReader reader(path);
            EXPECT_EQ(reader.format(), QByteArray("png"));
            const QImage out = reader.read();
            ASSERT_EQ(out.size(), QSize(60, 40));
            EXPECT_TRUE(near(out.pixel(30, 20), QColor(0, 0, 255), 2));
            EXPECT_EQ(qAlpha(out.pixel(30, 20)), 255);
            // The far corner lies outside both the ellipse and the frame rectangle.
            EXPECT_EQ(qAlpha(out.pixel(59, 39)), 0);
            // Shape 2 is the ellipse, which leaves the top-left corner clear; shape 1 is the
            // rectangle, already nearly opaque at (5, 5).
            if (shape == 2) {
                EXPECT_EQ(qAlpha(out.pixel(1, 1)), 0) << "corner outside the ellipse";
            } else {
                EXPECT_GT(qAlpha(out.pixel(5, 5)), 200) << "inside the rectangle";
            }
        }
    }
    // Missing folders aren't created; the call returns false.
    EXPECT_FALSE(
        ZapiszZdjecieWKsztalcie(dir.filePath(QStringLiteral("no/such/folder.png")), 20, 20, 2, false, picture));
}

TEST(PictureHelpers, FittedPictureFigures)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The 200 by 100 rectangle less a margin of 10 leaves 180 by 80. For 160 by 160 the scale is
    // the smaller of 180 / 160 and 80 / 160, so 0.5; the 80 by 80 result is centred at (200 - 80)
    // / 2 = 60 and (100 - 80) / 2 = 10. Small pictures are enlarged: 20 by 10 gets scale 8.
    const struct
    {
        int w, h;
        bool alignTop;
        double scale;
        QSize drawn;
        QPoint position;
    } cases[] = {
        {160, 160, false, 0.5, {80, 80}, {60, 10}},
        {360, 40, false, 0.5, {180, 20}, {10, 40}},
        {360, 40, true, 0.5, {180, 20}, {10, 10}},
        {20, 10, false, 8.0, {160, 80}, {20, 10}},
    };
    for (const auto& c : cases) {
        const QString path =
            plainPicture(dir, QStringLiteral("fit%1x%2.png").arg(c.w).arg(c.h), c.w, c.h, QColor(255, 0, 0));
        // Both ways of drawing must report the same figures and cover the same pixels.
        for (bool direct : {false, true}) {
            QImage canvas(240, 140, QImage::Format_ARGB32_Premultiplied);
            canvas.fill(Qt::white);
            const QRect rect(20, 20, 200, 100);
            QRect pictureRect;
            double scale = 0;
            QPoint position;
            // No painter is passed, so the helper has to draw on the canvas by itself.
            ASSERT_TRUE(RysujZdjecieDopasowane(nullptr, &canvas, rect, 10, false, path, -1, direct, &pictureRect,
                                               &scale, &position, false, c.alignTop, false));
            // This is the rectangle of the unscaled source picture, not the place where it was
            // drawn.
            EXPECT_EQ(pictureRect, QRect(0, 0, c.w, c.h));
            EXPECT_DOUBLE_EQ(scale, c.scale);
            EXPECT_EQ(position, c.position) << c.w << "x" << c.h;
            // Painted exactly where reported: red inside, white just outside.
            const QRect drawn(rect.topLeft() + c.position, c.drawn);
            EXPECT_TRUE(near(canvas.pixel(drawn.center()), QColor(255, 0, 0)));
            EXPECT_TRUE(near(canvas.pixel(drawn.left() + 1, drawn.top() + 1), QColor(255, 0, 0)));
            EXPECT_TRUE(near(canvas.pixel(drawn.right() - 1, drawn.bottom() - 1), QColor(255, 0, 0)));
            // The second condition lets pictures through that start right at the margin. The 360
            // by 40 picture starts at x = 30, so the sample at 28 lies in the margin and isn't
            // checked; the others must be white there.
            EXPECT_TRUE(near(canvas.pixel(drawn.left() - 2, drawn.center().y()), Qt::white) ||
                        drawn.left() - 2 < rect.left() + 10);
        }
    }
}

TEST(PictureHelpers, FittedPictureBackgroundFrameShadowVeil)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = plainPicture(dir, QStringLiteral("red.png"), 160, 160, QColor(255, 0, 0));
    QImage canvas(240, 140, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::black);
    const QRect rect(20, 20, 200, 100);
    // Background, frame, shadow and veil are drawn in one call, so the pixels below also check the
    // order in which they cover each other. The three outputs are null, as the caller may leave
    // them out.
    ASSERT_TRUE(RysujZdjecieDopasowane(nullptr, &canvas, rect, 10, true, path, 0x00FF00, true, nullptr, nullptr,
                                       nullptr, true, false, true));
    // Background (green) from one pixel left of and above the rectangle.
    EXPECT_TRUE(near(canvas.pixel(19, 19), QColor(0, 255, 0), 0));
    EXPECT_TRUE(near(canvas.pixel(18, 18), Qt::black, 0));
    // The picture (80 x 80 at 80, 30) under a white veil: pale red.
    const QRgb veiled = canvas.pixel(120, 70);
    // A white veil over pure red leaves red at 255 and raises green and blue, so green shows how
    // strong the veil is.
    EXPECT_EQ(qRed(veiled), 255);
    EXPECT_GT(qGreen(veiled), 150);
    // The white frame 3 pixels around the picture.
    EXPECT_TRUE(near(canvas.pixel(78, 70), Qt::white, 2));
    // The shadow of a fully drawn picture is offset 8 pixels right and down.
    const QRgb shadow = canvas.pixel(80 + 80 + 5, 30 + 80 + 5);
    EXPECT_LT(qGreen(shadow), 250);
    EXPECT_GT(qGreen(shadow), 100);
}

TEST(PictureHelpers, FittedPicturePlaceholderKeepsTheCallersPainter)
{
    QImage canvas(240, 140, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    // An unusual pen, so that a change the helper fails to undo is seen afterwards.
    painter.setPen(QPen(Qt::blue, 3));
    // Not empty at the start, so the check for an all-zero rectangle proves that a failed call
    // resets it.
    QRect pictureRect(1, 1, 1, 1);
    double scale = -1;
    const QRect rect(20, 20, 200, 100);
    // Both failing files are drawn on the same canvas, so the pixel checks at the end see the
    // state after the second call.
    for (const QString& path :
         {QStringLiteral("/no/such/picture.jpg"), orma::test::testDataPath(QStringLiteral("pictures/damaged.jpg"))}) {
        EXPECT_FALSE(RysujZdjecieDopasowane(&painter, &canvas, rect, 10, true, path, -1, false, &pictureRect, &scale,
                                            nullptr, true, false, true));
        EXPECT_EQ(pictureRect, QRect(0, 0, 0, 0));
    }
    EXPECT_TRUE(painter.isActive());
    EXPECT_EQ(painter.pen().color(), QColor(Qt::blue)) << "the caller's painter state is restored";
    // Drawing at the canvas origin also shows that no clipping or shifted coordinates were left in
    // the painter.
    painter.fillRect(QRect(0, 0, 2, 2), Qt::yellow);
    painter.end();
    EXPECT_TRUE(near(canvas.pixel(0, 0), Qt::yellow, 0));
    // White placeholder over the inner box, grey halo around it.
    EXPECT_TRUE(near(canvas.pixel(120, 70), Qt::white, 0));
    const QRgb halo = canvas.pixel(30 - 4, 70); // half-transparent grey over black
    EXPECT_GT(qRed(halo), 60);
    EXPECT_LT(qRed(halo), 178);
}

TEST(PictureHelpers, MarkerLinesAndBands)
{
    const QColor pink(255, 236, 255);
    {
        QImage canvas(100, 100, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::white);
        QPainter p(&canvas);
        // This code fills the whole box from 10 to 89 in pink, although the colour argument is 0;
        // x = 95 is outside and stays white.
        RysujZnacznikZdjecia(p, 10, 10, 90, 90, -2001, 0);
        p.end();
        EXPECT_TRUE(near(canvas.pixel(10, 10), pink, 3));
        EXPECT_TRUE(near(canvas.pixel(89, 89), pink, 3));
        EXPECT_TRUE(near(canvas.pixel(50, 50), pink, 3));
        EXPECT_TRUE(near(canvas.pixel(95, 50), Qt::white, 0));
    }
    {
        QImage canvas(100, 100, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::white);
        QPainter p(&canvas);
        // Here the marker is a green band from bottom left to top right. It meets the left edge
        // from y = 90 down, so its upper border is where x + y = 90: (2, 95) adds up to 97 and is
        // inside, (2, 85) to 87 and is outside.
        RysujZnacznikZdjecia(p, 0, 0, 100, 100, -20, 0);
        p.end();
        auto green = [&](int x, int y) { return qGreen(canvas.pixel(x, y)) > 240 && qRed(canvas.pixel(x, y)) < 60; };
        EXPECT_TRUE(green(2, 95)) << "bottom-left end of the band";
        EXPECT_TRUE(green(95, 2)) << "top-right end of the band";
        EXPECT_TRUE(green(50, 50)) << "middle of the diagonal";
        EXPECT_FALSE(green(5, 5));
        EXPECT_FALSE(green(95, 95));
        EXPECT_FALSE(green(2, 85)) << "the band's end covers only 10 pixels of the left edge";
    }
    {
        QImage canvas(100, 100, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::white);
        QPainter p(&canvas);
        // The lowest byte of the colour is red, so 0x0000FF is pure red.
        RysujZnacznikZdjecia(p, 0, 50, 99, 50, 3, 0x0000FF); // red
        p.end();
        int redPixels = 0;
        // Red on white is told by its low green value. More than 20 such pixels show that a line
        // is there, fewer than 95 that it has gaps.
        for (int x = 0; x < 100; ++x)
            redPixels += qGreen(canvas.pixel(x, 50)) < 100 ? 1 : 0;
        EXPECT_GT(redPixels, 20);
        EXPECT_LT(redPixels, 95) << "the line is dashed";
    }
}

TEST(PictureHelpers, ColourParts)
{
    ColorRGB c;
    // -1 gives white in the three parts but 0 in value, so value can't be used to rebuild the
    // colour in this case.
    KolorNaRGB(c, -1);
    EXPECT_EQ(c.red, 255);
    EXPECT_EQ(c.green, 255);
    EXPECT_EQ(c.blue, 255);
    EXPECT_EQ(c.value, 0);
    KolorNaRGB(c, 0x804020);
    // The bytes run blue, green, red from high to low: 0x804020 has red 0x20, green 0x40 and blue
    // 0x80.
    EXPECT_EQ(c.red, 0x20);
    EXPECT_EQ(c.green, 0x40);
    EXPECT_EQ(c.blue, 0x80);
    EXPECT_EQ(c.value, 0x804020);
    // A system colour takes the palette's colour for its role (button face).
    KolorNaRGB(c, static_cast<int>(0xFF00000Fu));
    const QColor face = QGuiApplication::palette().color(QPalette::Active, QPalette::Button);
    EXPECT_EQ(c.red, face.red());
    EXPECT_EQ(c.green, face.green());
    EXPECT_EQ(c.blue, face.blue());
    // value holds the colour found in the palette, put together with red in the lowest byte, and
    // not the system colour number passed in.
    EXPECT_EQ(c.value, face.red() | (face.green() << 8) | (face.blue() << 16));
}

TEST(PictureHelpers, FontCharactersInCodeOrder)
{
    const QString chars = PobierzZnakiCzcionki(QStringLiteral("DejaVu Sans"), false, false);
    ASSERT_FALSE(chars.isEmpty());
    EXPECT_TRUE(chars.contains(QLatin1Char('A')));
    EXPECT_TRUE(chars.contains(QChar(0x0105))); // ą
    // Strictly rising codes also rule out duplicates. Without surrogates one QChar is one whole
    // character, so the text can be walked by index.
    for (qsizetype i = 1; i < chars.size(); ++i) {
        ASSERT_LT(chars.at(i - 1).unicode(), chars.at(i).unicode());
        ASSERT_FALSE(chars.at(i).isSurrogate());
    }
    EXPECT_FALSE(PobierzZnakiCzcionki(QStringLiteral("DejaVu Sans"), true, true).isEmpty());
}
