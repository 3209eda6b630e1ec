// The group-photo window's commands on its copy of a photo: deleting
// markers, the label directions, the display options' stored text, marker
// numbers written into persons, the family assignment, the properties
// taken back and turning the picture.

#include "MediaFixture.h"

#include <QImageReader>

#include "foundation/FileHash.h"
#include "foundation/GenTeksty.h"
#include "foundation/MediaPaths.h"
#include "media/GroupPhotoEditing.h"

using orma::MessageScript;
using namespace orma::media;

namespace {

// The side is fixed at DoGory and the alignment at 2, so a test that finds another side later
// knows that the tested command set it. An idOsoby of -1 makes a marker that names no person.
ZG_Element marker(int idOsoby, int x, int y, int w, int h, const QString& tytul = QString())
{
    return ZG_Element::Make(tytul, QString(), idOsoby, x, y, w, h, ZG_Element::DoGory, 2);
}

// A file that can't be opened gives the same empty result as an empty file, so comparing with a
// non-empty text also proves that the file still exists.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class GroupPhotoEditingTest : public orma::test::MediaFixture
{
};

} // namespace

// DeleteMarkerAt takes a position but returns the id of the marker to select next. With three
// markers, deleting position 1 returns the id of the third, and deleting position 2, the last,
// returns the id of the second. When the only marker goes, the result is -1.
TEST_F(GroupPhotoEditingTest, DeletingAMarkerSelectsTheOneAfterItTheNewLastOrNone)
{
    struct Case
    {
        const char* what;
        int count, position;
        int expectedIndex; // index of the marker to select among the original ones, -1 none
    };
    const Case cases[] = {{"the middle of three", 3, 1, 2},
                          {"the last of three", 3, 2, 1},
                          {"the first of two", 2, 0, 1},
                          {"the only one", 1, 0, -1}};
    for (const Case& c : cases) {
        ZG_Zdjecie z;
        // The ids are collected before the deletion because positions shift afterwards, while an
        // id keeps pointing at the same marker.
        QList<int> ids;
        for (int i = 0; i < c.count; ++i)
            ids << z.AddElement(marker(-1, 100 * i, 10, 20, 20));
        const int next = DeleteMarkerAt(z, c.position);
        EXPECT_EQ(next, c.expectedIndex == -1 ? -1 : ids[c.expectedIndex]) << c.what;
        EXPECT_EQ(z.GetElementCount(), c.count - 1) << c.what;
    }
    // A photo without markers gives -2, which callers can tell from the -1 returned after the last
    // marker was deleted.
    ZG_Zdjecie empty;
    EXPECT_EQ(DeleteMarkerAt(empty, 0), -2);
}

// The side 10 asks for the automatic choice: Y2 + H is compared with half of Wysokosc, here 500,
// and only a box that ends below it gets DoDolu. The photo therefore needs its height set before
// the call.
TEST_F(GroupPhotoEditingTest, AllSidesAutomaticallyFollowTheBoxBottomAgainstHalfTheHeight)
{
    ZG_Zdjecie z;
    z.Wysokosc = 1000;
    const int down = z.AddElement(marker(-1, 10, 400, 50, 120));             // 520 > 500
    const int up = z.AddElement(marker(-1, 10, 100, 50, 100));               // 200
    const int edge = z.AddElement(marker(-1, 10, 400, 50, 100));             // 500 is not below the half
    EXPECT_EQ(SetAllSides(z, 10, ZG_Element::DoPrawej), ZG_Element::DoGory); // the last marker's side
    EXPECT_EQ(z.FindElement(down)->AttachTo, ZG_Element::DoDolu);
    EXPECT_EQ(z.FindElement(up)->AttachTo, ZG_Element::DoGory);
    EXPECT_EQ(z.FindElement(edge)->AttachTo, ZG_Element::DoGory);
    // A side other than 10 goes to each marker whatever its position; the marker ending at 200
    // turns to DoDolu as well, which the automatic choice would not give it.
    EXPECT_EQ(SetAllSides(z, 2, 1), ZG_Element::DoDolu);
    for (const ZG_Element& e : z.Znaczniki)
        EXPECT_EQ(e.AttachTo, ZG_Element::DoDolu);
    // With no marker to take a side from, the third argument comes back unchanged.
    ZG_Zdjecie none;
    EXPECT_EQ(SetAllSides(none, 10, ZG_Element::DoLewej), ZG_Element::DoLewej);
}

// The text is a row of ten flags counted from 0. A shorter text is replaced whole, not padded, so
// "1" becomes "1100000000" and not "1000000000". Setting a flag goes through the same replacement
// first: "1" with flag 3 set gives "1101000000".
TEST_F(GroupPhotoEditingTest, ADisplayModeTextShorterThanTenBecomesTheDefault)
{
    EXPECT_EQ(DisplayModeText(QStringLiteral("1")), QStringLiteral("1100000000"));
    EXPECT_EQ(DisplayModeText(QString()), QStringLiteral("1100000000"));
    EXPECT_EQ(DisplayModeText(QStringLiteral("0011000000")), QStringLiteral("0011000000"));
    const QString t = WithDisplayModeFlag(QStringLiteral("1"), 3, true);
    EXPECT_EQ(t, QStringLiteral("1101000000"));
    EXPECT_TRUE(DisplayModeFlag(t, 0));
    EXPECT_FALSE(DisplayModeFlag(t, 2));
    EXPECT_TRUE(DisplayModeFlag(t, 3));
}

TEST_F(GroupPhotoEditingTest, APersonMarkedTwiceIsNamedOnceAndTheLastMarkerWins)
{
    TDaneOsoby* jan = osoba(1);
    TDaneOsoby* anna = osoba(2, QStringLiteral("Anna"));
    TDaneOsoby* inny = osoba(3, QStringLiteral("Piotr"));
    inny->NumerZnacznika = 7; // from an earlier photo
    ZG_Zdjecie z;
    z.AddElement(marker(1, 10, 10, 20, 20, QStringLiteral("Jan")));
    z.AddElement(marker(2, 50, 10, 20, 20));
    const int drugi = z.AddElement(marker(1, 90, 10, 20, 20, QStringLiteral("Jan znowu")));
    z.AddElement(marker(99, 130, 10, 20, 20)); // no such person
    // The flag is remembered rather than assumed, since the check is that writing the numbers
    // leaves it as it was, whichever value it had.
    const bool modified = baza.IsModified();
    EXPECT_TRUE(WriteMarkerNumbers(baza, z));
    const QStringList texts = MessageScript::texts();
    ASSERT_EQ(texts.size(), 1);
    // The message names the repeated marker, with its id for %d and its own title for %s, not
    // those of the marker met first.
    EXPECT_EQ(texts.first(), GetTekst(1760)
                                 .replace(QStringLiteral("%d"), QString::number(drugi))
                                 .replace(QStringLiteral("%s"), QStringLiteral("Jan znowu")));
    EXPECT_EQ(jan->NumerZnacznika, drugi);
    EXPECT_EQ(anna->NumerZnacznika, z.GetElement(1)->IdZnacznika);
    EXPECT_EQ(inny->NumerZnacznika, -1);
    EXPECT_EQ(baza.IsModified(), modified);
    // Markers without existing persons number nobody.
    ZG_Zdjecie bez;
    bez.AddElement(marker(99, 10, 10, 20, 20));
    EXPECT_FALSE(WriteMarkerNumbers(baza, bez));
}

// AssignFamily returns how many persons it changed. A person's families are separated by
// semicolons and compared without regard to case, so "Kowalski;nowak" already contains "Nowak". A
// new name is appended to the existing ones, never put in their place.
TEST_F(GroupPhotoEditingTest, AFamilyEveryoneHasChangesNothingAndSaysSo)
{
    TDaneOsoby* jan = osoba(1);
    TDaneOsoby* anna = osoba(2, QStringLiteral("Anna"));
    jan->SetRareText(TDaneOsoby::PoleGrupa, QStringLiteral("Nowak"));
    anna->SetRareText(TDaneOsoby::PoleGrupa, QStringLiteral("Kowalski;nowak"));
    ZG_Zdjecie z;
    z.AddElement(marker(1, 10, 10, 20, 20));
    z.AddElement(marker(2, 50, 10, 20, 20));
    // Cleared so that the flag checked below can only come from the assignment itself.
    baza.SetModified(false);
    EXPECT_EQ(AssignFamily(baza, z, QStringLiteral("Nowak")), 0);
    EXPECT_EQ(MessageScript::texts(), QStringList{GetTekstFormat1(631, QStringLiteral("0"))});
    EXPECT_TRUE(MessageScript::texts().first().contains(QStringLiteral("[0]")));
    EXPECT_FALSE(baza.IsModified());
    MessageScript::reset();
    EXPECT_EQ(AssignFamily(baza, z, QStringLiteral("Wiśniewski")), 2);
    EXPECT_TRUE(baza.IsModified());
    EXPECT_EQ(jan->Grupa(), QStringLiteral("Nowak;Wiśniewski"));
}

TEST_F(GroupPhotoEditingTest, TurningRefusesMarkersAndKeepsTheFilesOwnFormat)
{
    const QString png = picture(multimedia + QStringLiteral("/grupa.png"), 60, 40);
    ZG_Zdjecie z;
    z.SetPlik(png);
    z.Szerokosc = 60;
    z.Wysokosc = 40;
    z.AddElement(marker(-1, 1, 1, 10, 10));
    const QString hash = HashPliku(png);
    EXPECT_FALSE(TurnGroupPhoto(z, 1));
    EXPECT_EQ(MessageScript::texts(), QStringList{GetTekst(1830)});
    EXPECT_EQ(HashPliku(png), hash);
    MessageScript::reset();

    // The same photo turns once its markers are gone, so they alone caused the refusal above. The
    // record has to follow the file: width and height swap from 60 x 40 to 40 x 60, and the hash
    // is taken anew from the rewritten file.
    z.Znaczniki.clear();
    ASSERT_TRUE(TurnGroupPhoto(z, 2));
    QImageReader r(png);
    EXPECT_EQ(r.format(), QByteArray("png"));
    EXPECT_EQ(r.size(), QSize(40, 60));
    EXPECT_EQ(z.Szerokosc, 40);
    EXPECT_EQ(z.Wysokosc, 60);
    EXPECT_EQ(z.Hash, HashPliku(png));
    // Turned left, the blue corner mark goes from the top left to the bottom left.
    const QImage turned(png);
    EXPECT_EQ(turned.pixelColor(1, 58), QColor(Qt::blue));

    // Outside the multimedia folder the user's file is not rewritten.
    const QString outside = picture(zewnatrz + QStringLiteral("obca.jpg"), 60, 40);
    const QString outsideHash = HashPliku(outside);
    ZG_Zdjecie obca;
    obca.SetPlik(outside);
    EXPECT_FALSE(TurnGroupPhoto(obca, 1));
    EXPECT_EQ(HashPliku(outside), outsideHash);
    // The messages were last reset before the successful turn, so that turn and this refusal
    // together leave exactly one.
    EXPECT_EQ(MessageScript::texts().size(), 1);
    // A damaged picture is said to be so and stays as it was.
    MessageScript::reset();
    const QString zly = textFile(multimedia + QStringLiteral("/zly.jpg"), "to nie jest obraz");
    ZG_Zdjecie uszkodzone;
    uszkodzone.SetPlik(zly);
    EXPECT_FALSE(TurnGroupPhoto(uszkodzone, 1));
    ASSERT_EQ(MessageScript::texts().size(), 1);
    EXPECT_TRUE(MessageScript::texts().first().contains(QDir::toNativeSeparators(zly)));
    EXPECT_EQ(fileBytes(zly), QByteArray("to nie jest obraz"));
    // A missing file: nothing at all.
    MessageScript::reset();
    ZG_Zdjecie brak;
    brak.SetPlik(multimedia + QStringLiteral("/nie-ma.jpg"));
    EXPECT_FALSE(TurnGroupPhoto(brak, 1));
    EXPECT_TRUE(MessageScript::texts().isEmpty());
}

TEST_F(GroupPhotoEditingTest, PropertiesTakenBackBringANewFileInAndMeasureIt)
{
    const QString stary = picture(multimedia + QStringLiteral("/stary.jpg"), 30, 20);
    const QString nowy = picture(zewnatrz + QStringLiteral("nowy.png"), 64, 48);
    ZG_Zdjecie z;
    z.SetPlik(stary);
    z.Szerokosc = 30;
    z.Wysokosc = 20;
    z.Prywatne = 0;
    PhotoProperties p = PropertiesOf(z);
    EXPECT_TRUE(p.prywatne); // 0 is not public
    EXPECT_EQ(p.plik, stary);
    p.nazwa = QStringLiteral("Zjazd");
    p.prywatneWartosc = 10;
    // The result tells whether the file changed, not whether anything did: a new name and privacy
    // value still give false. The size stays untouched, but the hash is filled in even for the old
    // file.
    EXPECT_FALSE(ApplyProperties(z, p));
    EXPECT_EQ(z.Nazwa, QStringLiteral("Zjazd"));
    EXPECT_EQ(z.Prywatne, 10);
    EXPECT_EQ(z.Szerokosc, 30);
    EXPECT_EQ(z.Hash, HashPliku(stary));

    p.plik = nowy;
    EXPECT_TRUE(ApplyProperties(z, p));
    EXPECT_TRUE(ResolveMediaPath(z.GetPlik(false)).startsWith(multimedia));
    EXPECT_TRUE(QFileInfo::exists(ResolveMediaPath(z.GetPlik(false))));
    EXPECT_EQ(z.Szerokosc, 64);
    EXPECT_EQ(z.Wysokosc, 48);
    // The hash of the file now in the multimedia folder equals that of the source, so the picture
    // was brought in byte for byte.
    EXPECT_EQ(z.Hash, HashPliku(nowy));

    // A new path to an unreadable file: size 0 x 0, the old hash kept.
    const QString hash = z.Hash;
    p.plik = zewnatrz + QStringLiteral("nie-ma.jpg");
    // The path did change, so the result is true even though nothing could be read from it.
    EXPECT_TRUE(ApplyProperties(z, p));
    EXPECT_EQ(z.Szerokosc, 0);
    EXPECT_EQ(z.Wysokosc, 0);
    EXPECT_EQ(z.Hash, hash);
}
