// The picture viewer's rules: which files it shows, the chosen part and its
// handles, the strip's cells, and the three file changes: turning, a
// dropped replacement and the cut into the picture clipboard.

#include "MediaFixture.h"

#include "foundation/GenTeksty.h"
#include "foundation/PictureHelpers.h"
#include "media/MediaOwners.h"
#include "media/PictureViewer.h"

#include <QImageReader>

using orma::Button;
using orma::MessageScript;
using namespace orma::media;

namespace {

class PictureViewerTest : public orma::test::MediaFixture
{
};

QByteArray formatOfFile(const QString& path)
{
    QImageReader r(path);
    r.setDecideFormatFromContent(true);
    return r.format();
}

} // namespace

TEST_F(PictureViewerTest, OnlyPictureFilesThatExistAreShown)
{
    EXPECT_TRUE(ViewerShows(picture(zewnatrz + QStringLiteral("a.JPEG"))));
    EXPECT_TRUE(ViewerShows(picture(zewnatrz + QStringLiteral("b.png"))));
    // A TIFF and a PDF exist, yet go to the system.
    EXPECT_FALSE(ViewerShows(picture(zewnatrz + QStringLiteral("c.tiff"))));
    EXPECT_FALSE(ViewerShows(textFile(zewnatrz + QStringLiteral("d.pdf"), "%PDF-1.4")));
    EXPECT_FALSE(ViewerShows(zewnatrz + QStringLiteral("missing.jpg")));
    EXPECT_FALSE(ViewerShows(QStringLiteral("https://example.org/x.jpg")));
    EXPECT_FALSE(ViewerShows(QString()));
}

TEST_F(PictureViewerTest, TurningKeepsTheExtensionsFormatAndOnlyInTheMultimediaFolder)
{
    const struct
    {
        const char* name;
        QByteArray format;
    } cases[] = {{"obraz.png", "png"}, {"obraz.bmp", "bmp"}, {"obraz.jpg", "jpeg"}};
    for (const auto& c : cases) {
        const QString f = picture(multimedia + QStringLiteral("/") + QLatin1String(c.name), 40, 30);
        ASSERT_TRUE(TurnViewerFile(f, 1)) << c.name;
        EXPECT_EQ(formatOfFile(f), c.format) << c.name;
        EXPECT_EQ(ReadPictureSize(f), QSize(30, 40)) << c.name;
    }
    // Four turns right give the first orientation: the mark is back top-left.
    const QString png = multimedia + QStringLiteral("/obraz.png");
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(TurnViewerFile(png, 1));
    const QImage back = LoadPicture(png);
    EXPECT_EQ(back.size(), QSize(40, 30));
    EXPECT_EQ(back.pixelColor(1, 1), QColor(Qt::blue));
    EXPECT_EQ(back.pixelColor(38, 28), QColor(Qt::red));

    // A GIF is not turned; a picture outside the multimedia folder is not
    // rewritten; each refusal names the file and leaves it as it was.
    // A 1 x 1 GIF (the toolkit reads GIF files but does not write them).
    const QString gif = textFile(multimedia + QStringLiteral("/anim.gif"),
                                 QByteArray::fromHex("47494638396101000100800000000000ffffff21f90401000000002c000000"
                                                     "000100010000020144003b"));
    const QString obcy = picture(zewnatrz + QStringLiteral("obcy.png"));
    ASSERT_TRUE(ViewerShows(gif));
    EXPECT_FALSE(TurnViewerFile(gif, 1));
    EXPECT_FALSE(TurnViewerFile(obcy, 1));
    ASSERT_EQ(MessageScript::texts().size(), 2);
    EXPECT_TRUE(MessageScript::texts()[0].contains(QStringLiteral("anim.gif")));
    EXPECT_TRUE(MessageScript::texts()[1].contains(QStringLiteral("obcy.png")));
    EXPECT_EQ(ReadPictureSize(obcy), QSize(40, 30));
    EXPECT_EQ(formatOfFile(gif), QByteArray("gif"));
}

TEST_F(PictureViewerTest, ADroppedFileIsCopiedOverTheShownOneAndStaysWhereItWas)
{
    const QString shown = picture(multimedia + QStringLiteral("/pokazane.jpg"), 40, 30);
    const QString dropped = picture(zewnatrz + QStringLiteral("nowe.jpg"), 80, 60, Qt::green);

    // The shown file dropped on itself is refused before any question.
    EXPECT_FALSE(ReplaceViewerFile(shown, shown));
    EXPECT_TRUE(QFile::exists(shown));
    EXPECT_EQ(MessageScript::pending(), 0);

    MessageScript::push(Button::No);
    EXPECT_FALSE(ReplaceViewerFile(shown, dropped));
    EXPECT_EQ(ReadPictureSize(shown), QSize(40, 30));

    MessageScript::push(Button::Yes);
    EXPECT_TRUE(ReplaceViewerFile(shown, dropped));
    EXPECT_EQ(ReadPictureSize(shown), QSize(80, 60));
    EXPECT_TRUE(QFile::exists(dropped));

    // Outside the multimedia folder nothing is overwritten.
    const QString obcy = picture(zewnatrz + QStringLiteral("obcy.jpg"));
    EXPECT_FALSE(ReplaceViewerFile(obcy, shown));
    EXPECT_EQ(ReadPictureSize(obcy), QSize(40, 30));
    EXPECT_EQ(MessageScript::failures(), QStringList());
}

TEST_F(PictureViewerTest, TheChosenPartKeepsItsSizeAndIsCutIntoTheClipboard)
{
    ViewerSelection s = FirstSelection(QRect(0, 0, 400, 300));
    EXPECT_EQ(s.left, 10);
    EXPECT_EQ(s.bottom, 290);
    EXPECT_EQ(HandleAt(s, {17, 3}), 1);
    EXPECT_EQ(HandleAt(s, {390, 290}), 4);
    EXPECT_EQ(HandleAt(s, {10, 290}), 3);
    EXPECT_EQ(HandleAt(s, {18, 10}), -1);
    // The top-left handle dragged far right stops 50 pixels short of the right edge.
    DragHandle(s, 1, {1000, -20}, QSize(400, 300));
    EXPECT_EQ(s.left, 340);
    EXPECT_EQ(s.top, 0);
    DragHandle(s, 4, {1000, 1000}, QSize(400, 300));
    EXPECT_EQ(s.right, 400);
    EXPECT_EQ(s.bottom, 300);

    const QString f = picture(multimedia + QStringLiteral("/duze.png"), 400, 300);
    EXPECT_TRUE(CopyPartToClipboard(f, {0, 0, 120, 80}));
    EXPECT_EQ(ReadPictureSize(PlikSchowka()), QSize(120, 80));
    EXPECT_EQ(formatOfFile(PlikSchowka()), QByteArray("jpeg"));
    EXPECT_EQ(MessageScript::texts(), QStringList{GetTekst(1170)});
    EXPECT_FALSE(CopyPartToClipboard(f, {50, 50, 50, 90}));
}

TEST_F(PictureViewerTest, StripCellsAreHitInsideTheirLeftAndTopEdges)
{
    EXPECT_EQ(StripCell(1, 260), QRect(QPoint(10, 175), QPoint(209, 324)));
    EXPECT_EQ(StripSize(3, 260), QSize(210, 520));
    EXPECT_EQ(StripCellAt({10, 175}, 3, 260), 1);
    EXPECT_EQ(StripCellAt({210, 175}, 3, 260), -1);
    EXPECT_EQ(StripCellAt({50, 160}, 3, 260), -1); // between cells
    EXPECT_EQ(StripCellAt({50, 350}, 3, 260), 2);
    EXPECT_EQ(StripCellAt({50, 350}, 2, 260), -1); // no third cell
}
