// Group photos: defaults and copies, the marker list, renumbering, the label
// geometry, captions, field access by code, the sizing of markers from older
// files and the viewer edition's picture paths.

#include "ModelTestSupport.h"

#include "model/ViewerPaths.h"
#include "model/ZG_Zdjecie.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <vector>

using namespace orma::test;

namespace {

// Builds photos and markers in memory, calls one operation at a time and compares the public
// fields it leaves behind. A marker usually starts in Make(), gets its id and a first Kod from
// AddElement(), its place and final Kod from renumberMarkers(), and its label points from
// CalcLabelGeometry(). Many tests run a table of cases and print the case when a check fails. The
// settings in UstawieniaGlobalne and the shared baza are inputs as well, so they are set before
// the call that depends on them. Picture files are written only for the resolution test, into a
// temporary folder.
ZG_Element marker(const char* tytul, int attachTo, int x2, int y2, int w = 20, int h = 20, int align = 2)
{
    // The -1 means that no person is linked; a test that needs one sets IdOsoby on the result.
    // attachTo names the picture edge the label goes to (1 top, 2 bottom, 3 left, 4 right), and
    // the default align of 2 starts the line at the middle of the box side.
    return ZG_Element::Make(QString::fromUtf8(tytul), QString(), -1, x2, y2, w, h, attachTo, align);
}

// Titles in list order, so comparing them also shows whether the list itself was reordered.
QStringList titles(const ZG_Zdjecie& z)
{
    QStringList t;
    for (const ZG_Element& e : z.Znaczniki)
        t << e.Tytul;
    return t;
}

QStringList codes(const ZG_Zdjecie& z)
{
    QStringList t;
    for (const ZG_Element& e : z.Znaczniki)
        t << e.Kod;
    return t;
}

} // namespace

class GroupPhotoTest : public ModelTest
{
};

TEST_F(GroupPhotoTest, NewPhotoAndMarker)
{
    for (const bool publiczne : {false, true}) {
        UstawieniaGlobalne::ZdjeciaPubliczne = publiczne;
        // Created after the setting is written, because the default privacy value follows it: 10
        // when photos are public, shown as "-", and 0 otherwise, shown as "+".
        const ZG_Zdjecie z;
        EXPECT_EQ(z.Prywatne, publiczne ? 10 : 0);
        EXPECT_EQ(z.GetFieldText(ZG_Zdjecie::PolePrywatne), publiczne ? QStringLiteral("-") : QStringLiteral("+"));
        EXPECT_EQ(z.Szerokosc, -1);
        EXPECT_EQ(z.Wysokosc, -1);
        EXPECT_EQ(z.SzerokoscEksport, 800);
        EXPECT_EQ(z.KolorLinii, 16711680);
        EXPECT_EQ(z.NastepnyNumer, 1);
        EXPECT_TRUE(z.Data.IsEmpty());
        EXPECT_TRUE(z.Widoczne);
        EXPECT_EQ(z.GetElementCount(), 0);
    }

    const ZG_Element e;
    EXPECT_EQ(e.IdOsoby, -1);
    EXPECT_EQ(e.X2, -1);
    EXPECT_EQ(e.Y2, -1);
    EXPECT_EQ(e.W, -1);
    EXPECT_EQ(e.H, -1);
    EXPECT_EQ(e.AttachTo, -1);
    EXPECT_EQ(e.AttachAlign, -1);
    EXPECT_EQ(e.IdZnacznika, -1);
    EXPECT_EQ(e.KrawedzX, -1);
    EXPECT_EQ(e.KrawedzY, -1);
    EXPECT_FALSE(e.Zaznaczony);
    EXPECT_TRUE(e.Kod.isEmpty());

    const ZG_Element m = ZG_Element::Make(QStringLiteral("T"), QStringLiteral("O"), 7, 1, 2, 3, 4, 3, 1);
    EXPECT_EQ(m.Tytul, QStringLiteral("T"));
    EXPECT_EQ(m.Opis, QStringLiteral("O"));
    // The last -1 is the marker id. Make() leaves both IdZnacznika and Kod unset, and AddElement()
    // fills them in when the marker joins a photo.
    EXPECT_EQ(std::vector<int>({m.IdOsoby, m.X2, m.Y2, m.W, m.H, m.AttachTo, m.AttachAlign, m.IdZnacznika}),
              std::vector<int>({7, 1, 2, 3, 4, 3, 1, -1}));
    EXPECT_TRUE(m.Kod.isEmpty());
}

TEST_F(GroupPhotoTest, CopySharesNothing)
{
    ZG_Zdjecie a;
    a.Nazwa = QStringLiteral("Wesele");
    a.AddElement(marker("A", 1, 10, 10));
    // The copy must have its own markers and its own counter. Both photos start here with one
    // marker and NastepnyNumer 2; adding B moves only b on to 3, and the title changed in b must
    // not show up in a.
    ZG_Zdjecie b = a;
    b.GetElement(0)->Tytul = QStringLiteral("zmieniony");
    b.AddElement(marker("B", 1, 50, 10));
    EXPECT_EQ(titles(a), QStringList{QStringLiteral("A")});
    EXPECT_EQ(a.NastepnyNumer, 2);
    EXPECT_EQ(b.NastepnyNumer, 3);

    // Assigning a photo without markers empties the target's list.
    b = ZG_Zdjecie();
    EXPECT_EQ(b.GetElementCount(), 0);
    EXPECT_EQ(a.GetElementCount(), 1);
}

TEST_F(GroupPhotoTest, AddFindAndDeleteMarkers)
{
    ZG_Zdjecie z;
    // AddElement() must leave this Kod alone while still giving the marker the next id, so id 2
    // ends up with Kod "9".
    ZG_Element withKod = marker("B", 1, 0, 0);
    withKod.Kod = QStringLiteral("9");
    EXPECT_EQ(z.AddElement(marker("A", 1, 0, 0)), 1);
    EXPECT_EQ(z.AddElement(withKod), 2);
    EXPECT_EQ(z.AddElement(marker("C", 1, 0, 0)), 3);
    // An empty Kod takes the id; a given one stays until the next renumbering.
    EXPECT_EQ(codes(z), (QStringList{"1", "9", "3"}));
    // FindElement() searches by id, GetElement() by position counted from 0. With three markers,
    // id 3 exists but position 3 does not. A miss gives a null pointer in both.
    EXPECT_EQ(z.FindElement(2)->Tytul, QStringLiteral("B"));
    EXPECT_EQ(z.FindElement(4), nullptr);
    EXPECT_EQ(z.GetElement(3), nullptr);
    EXPECT_EQ(z.GetElement(-1), nullptr);

    EXPECT_TRUE(z.DeleteElement(2));
    EXPECT_FALSE(z.DeleteElement(2));
    EXPECT_EQ(titles(z), (QStringList{"A", "C"}));
    // Ids of deleted markers are not given again.
    EXPECT_EQ(z.AddElement(marker("D", 1, 0, 0)), 4);
}

TEST_F(GroupPhotoTest, FindElementByOsoba)
{
    ZG_Zdjecie z;
    z.AddElement(marker("bez osoby", 1, 0, 0));
    ZG_Element first = marker("pierwszy", 1, 0, 0);
    first.IdOsoby = 10005;
    ZG_Element second = first;
    second.Tytul = QStringLiteral("drugi");
    z.AddElement(first);
    z.AddElement(second);
    // The first marker does hold IdOsoby -1, yet searching for -1 must find nothing: the value
    // stands for "no person" and is not a key. For a person marked twice, the marker earlier in
    // the list is returned.
    EXPECT_EQ(z.FindElementByOsoba(-1), nullptr);
    ASSERT_NE(z.FindElementByOsoba(10005), nullptr);
    EXPECT_EQ(z.FindElementByOsoba(10005)->Tytul, QStringLiteral("pierwszy"));
    EXPECT_EQ(z.FindElementByOsoba(10006), nullptr);
}

TEST_F(GroupPhotoTest, SelectionAndHitTest)
{
    ZG_Zdjecie z;
    // A covers 100 to 150 both ways and B covers 120 to 170. So (130, 130) lies in both, (160,
    // 160) only in B, and (150, 120) is on the right edge of A and the top edge of B, which counts
    // as outside both.
    const int a = z.AddElement(marker("A", 1, 100, 100, 50, 50));
    const int b = z.AddElement(marker("B", 1, 120, 120, 50, 50)); // overlaps A
    z.AddElement(marker("default size", 1, 300, 300, -1, -1));

    EXPECT_EQ(z.GetSelectedElement(), nullptr);
    // Strictly inside only; list order decides while nothing is selected.
    EXPECT_EQ(z.FindElementAt(130, 130)->IdZnacznika, a);
    EXPECT_EQ(z.FindElementAt(100, 120), nullptr);
    EXPECT_EQ(z.FindElementAt(150, 120), nullptr);
    EXPECT_EQ(z.FindElementAt(160, 160)->IdZnacznika, b);
    // A box of -1 is drawn 16 x 16 but never hit.
    EXPECT_EQ(z.FindElementAt(305, 305), nullptr);

    // SelectElement() is expected to save the box as it is at that moment, so the saved left edge
    // is the moved 125 and not 120. Selection also changes the hit test: (130, 130) still lies in
    // both boxes, but now the selected B is found before A.
    z.FindElement(b)->X2 = 125; // moved since the last save
    z.SelectElement(b);
    EXPECT_EQ(z.GetSelectedElement()->IdZnacznika, b);
    EXPECT_FALSE(z.FindElement(a)->Zaznaczony);
    EXPECT_EQ(z.FindElementAt(130, 130)->IdZnacznika, b);
    const ZG_Element::SavedRect saved = z.FindElement(b)->ZapisanyProstokat;
    EXPECT_EQ(std::vector<int>({saved.X2, saved.Y2, saved.W, saved.H}), std::vector<int>({125, 120, 50, 50}));

    // Marker A is not selected, so its new width can reach ZapisanyProstokat only through
    // SaveElementRects().
    z.FindElement(a)->W = 70;
    z.SaveElementRects();
    EXPECT_EQ(z.FindElement(a)->ZapisanyProstokat.W, 70);

    // No marker has the id -1, so selecting it clears the selection.
    z.SelectElement(-1);
    EXPECT_EQ(z.GetSelectedElement(), nullptr);
}

TEST_F(GroupPhotoTest, RenumberMarkers)
{
    struct M
    {
        const char* title;
        int attachTo;
        int x2;
        int y2;
        int w;
        int h;
    };
    struct Case
    {
        const char* what;
        std::vector<M> markers;
        QStringList expected; // titles in shown-number order
    };
    // The expected order follows the picture clockwise by side but not within a side: top, right,
    // bottom, left, with unknown sides ahead of them all. Centres decide within a side, x first
    // for top and bottom, y first for right and left. In the first case top120 has its centre at
    // 110 + 10 = 120 and top300 at 290 + 10 = 300, so they get 1 and 2, and the marker on the
    // right edge gets 3.
    const Case cases[] = {
        {"no markers", {}, {}},
        {"top edge left to right, then the right edge",
         {{"top300", 1, 290, 50, 20, 20}, {"right", 4, 500, 40, 20, 20}, {"top120", 1, 110, 50, 20, 20}},
         {"top120", "top300", "right"}},
        {"sides in the order top, right, bottom, left",
         {{"left", 3, 0, 10, 20, 20},
          {"bottom", 2, 0, 10, 20, 20},
          {"right", 4, 0, 10, 20, 20},
          {"top", 1, 0, 10, 20, 20}},
         {"top", "right", "bottom", "left"}},
        {"right and left edges top to bottom, then left to right",
         {{"r-low", 4, 0, 200, 20, 20},
          {"r-high", 4, 0, 100, 20, 20},
          {"r-high-far", 4, 50, 100, 20, 20},
          {"l-low", 3, 0, 200, 20, 20},
          {"l-high", 3, 0, 100, 20, 20}},
         {"r-high", "r-high-far", "r-low", "l-high", "l-low"}},
        {"a marker without a side comes first",
         {{"top", 1, 0, 0, 20, 20}, {"none", -1, 900, 900, 20, 20}, {"odd", 7, 900, 900, 20, 20}},
         {"odd", "none", "top"}},
        {"equal centres: the later marker gets the smaller number",
         {{"first", 1, 100, 10, 20, 20}, {"second", 1, 105, 15, 10, 10}}, // both centred at (110, 20)
         {"second", "first"}},
        {"a centre left of the picture sorts by its value",
         {{"inside", 2, 10, 700, 20, 20}, {"dragged out", 2, -60, 700, 20, 20}},
         {"dragged out", "inside"}},
        {"a size of -1 counts as 16",
         {{"small", 1, 100, 0, -1, -1}, {"wide", 1, 90, 0, 30, 20}}, // centres 108 and 105
         {"wide", "small"}},
    };
    for (const Case& c : cases) {
        ZG_Zdjecie z;
        for (const M& m : c.markers) {
            ZG_Element e = marker(m.title, m.attachTo, m.x2, m.y2, m.w, m.h);
            e.Kod = QStringLiteral("77"); // whatever a file held is replaced
            z.AddElement(e);
        }
        renumberMarkers(z);
        // Renumbering must do two things: put the list itself into the new order, and write 1, 2,
        // 3 and so on into Kod by position. Checking only one of them would miss a list and
        // numbers that disagree.
        EXPECT_EQ(titles(z), c.expected) << c.what;
        QStringList numbers;
        for (int i = 1; i <= c.expected.size(); ++i)
            numbers << QString::number(i);
        EXPECT_EQ(codes(z), numbers) << c.what;
    }
}

TEST_F(GroupPhotoTest, RenumberingKeepsMarkerIds)
{
    ZG_Zdjecie z;
    // The right-hand marker gets id 1 and the top one id 2. Renumbering swaps their places and
    // their Kod, but the ids stay with their markers, so code holding an id still finds the same
    // marker.
    const int late = z.AddElement(marker("right", 4, 0, 0));
    const int early = z.AddElement(marker("top", 1, 0, 0));
    renumberMarkers(z);
    EXPECT_EQ(z.GetElement(0)->IdZnacznika, early);
    EXPECT_EQ(z.FindElement(late)->Kod, QStringLiteral("2"));
    // The next marker still gets a fresh id.
    EXPECT_EQ(z.AddElement(marker("new", 1, 0, 0)), 3);
}

TEST_F(GroupPhotoTest, MarkerOrderByKod)
{
    struct Case
    {
        const char* a;
        const char* b;
        bool less;
    };
    // Kod is text but is ordered as a number: compared as text, "10" would come before "2". An
    // empty or non-numeric Kod sorts before "1", and two such values do not sort before each
    // other, as "x" against "" shows.
    const Case cases[] = {
        {"2", "10", true}, {"10", "2", false}, {"3", "3", false}, {"x", "1", true},
        {"", "1", true},   {"1", "x", false},  {"x", "", false},
    };
    for (const Case& c : cases) {
        ZG_Element a;
        ZG_Element b;
        a.Kod = QString::fromLatin1(c.a);
        b.Kod = QString::fromLatin1(c.b);
        EXPECT_EQ(a < b, c.less) << c.a << " < " << c.b;
    }
}

TEST_F(GroupPhotoTest, LabelGeometry)
{
    struct Case
    {
        const char* what;
        // align picks the point along the box side: 1 is at 0.2, 2 at the middle, 3 at 0.8 of its
        // length. A box 40 wide at x 100 gives 108 for align 1 and 120 for align 2; a box 60 high
        // at y 200 gives 248 for align 3.
        int attachTo, align, x2, y2, w, h;
        // The scale applies to marker and picture coordinates and the offset is added afterwards.
        // At scale 0.5 with offsets 10 and 20, the middle x is 120 * 0.5 + 10 = 70 and the bottom
        // edge of the picture is 800 * 0.5 + 20 = 420. The label size is not scaled. A box of -1
        // counts as 16 after scaling, so its middle is 100 * 0.5 + 8 = 58.
        double scale;
        int offX, offY;
        // Both flags must be true for the label to sit at the marker box instead of the picture
        // edge. Only the frame moves then; the two end points of the line stay the same.
        bool anchorAtMarker, edgeSetting;
        QPoint punktZdjecia, punktZnacznika;
        // The frame is centred on the end of the line and its last pixel lies on the edge. For the
        // bottom edge at 800 the top is 800 - 15 + 1 = 786, and for the right edge at 1000 the
        // left is 1000 - 20 + 1 = 981. Halves round down: 230 - 15 / 2 gives 223.
        QRect ramka; // left, top, width, height
    };
    // Picture 1000 x 800, label 20 x 15 throughout.
    const Case cases[] = {
        {"down, middle", 2, 2, 100, 200, 40, 60, 1.0, 0, 0, false, false, {120, 800}, {120, 260}, {110, 786, 20, 15}},
        {"up, at 0.2", 1, 1, 100, 200, 40, 60, 1.0, 0, 0, false, false, {108, 0}, {108, 200}, {98, 0, 20, 15}},
        {"left, at 0.8", 3, 3, 100, 200, 40, 60, 1.0, 0, 0, false, false, {0, 248}, {100, 248}, {0, 241, 20, 15}},
        {"right, middle", 4, 2, 100, 200, 40, 60, 1.0, 0, 0, false, false, {1000, 230}, {140, 230}, {981, 223, 20, 15}},
        {"scaled and offset",
         2,
         2,
         100,
         200,
         40,
         60,
         0.5,
         10,
         20,
         false,
         false,
         {70, 420},
         {70, 150},
         {60, 406, 20, 15}},
        {"box of -1 stays 16 units at any scale",
         1,
         2,
         100,
         200,
         -1,
         -1,
         0.5,
         0,
         0,
         false,
         false,
         {58, 0},
         {58, 100},
         {48, 0, 20, 15}},
        {"anchored at the box with the setting on",
         2,
         2,
         100,
         200,
         40,
         60,
         1.0,
         0,
         0,
         true,
         true,
         {120, 800},
         {120, 260},
         {110, 246, 20, 15}},
        {"anchored at the box needs the setting",
         2,
         2,
         100,
         200,
         40,
         60,
         1.0,
         0,
         0,
         true,
         false,
         {120, 800},
         {120, 260},
         {110, 786, 20, 15}},
        {"the setting alone does nothing",
         2,
         2,
         100,
         200,
         40,
         60,
         1.0,
         0,
         0,
         false,
         true,
         {120, 800},
         {120, 260},
         {110, 786, 20, 15}},
    };
    for (const Case& c : cases) {
        // Written for each case, before the call, because the setting is not a parameter of
        // CalcLabelGeometry() although the result depends on it.
        UstawieniaGlobalne::PokazZdjecieGrupoweZnacznikKrawedz = c.edgeSetting;
        ZG_Element e = ZG_Element::Make({}, {}, -1, c.x2, c.y2, c.w, c.h, c.attachTo, c.align);
        e.CalcLabelGeometry(c.anchorAtMarker, c.scale, 20, 15, c.offX, c.offY, 1000, 800);
        EXPECT_EQ(e.PunktZdjecia, c.punktZdjecia) << c.what;
        EXPECT_EQ(e.PunktZnacznika, c.punktZnacznika) << c.what;
        EXPECT_EQ(e.RamkaEtykiety, c.ramka) << c.what;
    }
}

TEST_F(GroupPhotoTest, LabelGeometryOfOddValuesIsDefined)
{
    // Sides and anchors out of range come only from damaged files: laid out
    // as an upward line from the middle rather than left undefined.
    ZG_Element odd = ZG_Element::Make({}, {}, -1, 100, 200, 40, 60, 9, 0);
    // The valid marker serves as the expected value: side 1 is the top edge and align 2 the
    // middle, with the same box, so both labels must hang from the same point.
    ZG_Element up = ZG_Element::Make({}, {}, -1, 100, 200, 40, 60, 1, 2);
    odd.CalcLabelGeometry(false, 1.0, 20, 15, 0, 0, 1000, 800);
    up.CalcLabelGeometry(false, 1.0, 20, 15, 0, 0, 1000, 800);
    EXPECT_EQ(odd.PunktZdjecia, up.PunktZdjecia);
    EXPECT_EQ(odd.RamkaEtykiety, up.RamkaEtykiety);
}

TEST_F(GroupPhotoTest, Captions)
{
    // The person description decides how a name is written in a caption, so it is set up before
    // the cases, which expect "Jan Nowak".
    OpisOsobyRaportu.InitByType(1);
    osoba(10001, [](TDaneOsoby& o) {
        o.ImiePierwsze = QStringLiteral("Jan");
        o.Nazwisko = QStringLiteral("Nowak");
    });
    struct Case
    {
        // Modes 0 and 2 prefer the person's name, modes 1 and 3 the title, and each falls back on
        // the other when its first choice is missing. Modes 2 and 3 also add the description after
        // " | ".
        int sposob;
        const char* tytul;
        int idOsoby;
        const char* opis;
        bool withNumber;
        const char* expected;
    };
    // Separators appear only between parts that exist. A description of blanks adds no " | ", a
    // number with nothing after it stays "5" without a colon, and a description alone stands
    // without a bar in front.
    const Case cases[] = {
        {0, "Wujek", 10001, "z lewej", false, "Jan Nowak"},
        {0, "Wujek", -1, "z lewej", false, "Wujek"},
        {1, "Wujek", 10001, "z lewej", false, "Wujek"},
        {1, "", 10001, "z lewej", false, "Jan Nowak"},
        {2, "Wujek", 10001, "z lewej", false, "Jan Nowak | z lewej"},
        {2, "Wujek", 10001, "  ", false, "Jan Nowak"},
        {3, "Wujek", 10001, "z lewej", false, "Wujek | z lewej"},
        {3, "", 10001, "z lewej", true, "5: Jan Nowak | z lewej"},
        {3, "Wujek", -1, "", true, "5: Wujek"},
        {3, "", -1, "", true, "5"},
        {3, "", -1, "z lewej", false, "z lewej"},
        {0, "Wujek", 10099, "", false, "Wujek"}, // the person is gone
    };
    for (const Case& c : cases) {
        UstawieniaGlobalne::PokazSposobGrupoweListaOsob = c.sposob;
        ZG_Element e =
            ZG_Element::Make(QString::fromUtf8(c.tytul), QString::fromUtf8(c.opis), c.idOsoby, 0, 0, -1, -1, 1, 2);
        e.Kod = QStringLiteral("5");
        EXPECT_EQ(e.GetCaption(c.withNumber, OpisOsobyRaportu), QString::fromUtf8(c.expected))
            << "S=" << c.sposob << " " << c.tytul << " " << c.idOsoby;
    }
}

TEST_F(GroupPhotoTest, Title)
{
    ZG_Zdjecie z;
    EXPECT_EQ(z.GetTytul(true), QStringLiteral("?"));
    z.Data = typed(QStringLiteral("12-03-1950"));
    // The date text comes from the same call the title is expected to use, so the test checks how
    // the title is put together and does not depend on the date format.
    const QString dateText = z.Data.ToDisplayText(false, true);
    EXPECT_EQ(z.GetTytul(true), QStringLiteral("? [") + dateText + QStringLiteral("]"));
    EXPECT_EQ(z.GetTytul(false), QStringLiteral("?"));
    z.Nazwa = QStringLiteral("Wesele ");
    EXPECT_EQ(z.GetTytul(false), QStringLiteral("Wesele"));
    // The two spaces are intended: the name keeps its trailing blank when a date follows, and the
    // title adds another before the bracket. Without the date the name is trimmed.
    EXPECT_EQ(z.GetTytul(true), QStringLiteral("Wesele  [") + dateText + QStringLiteral("]"));
}

TEST_F(GroupPhotoTest, FieldTexts)
{
    ZG_Zdjecie z;
    z.ID = 10077;
    z.Nazwa = QStringLiteral("Wesele");
    z.Prywatne = 1;
    z.Plik = QStringLiteral("[#] zg/wesele.jpg");
    z.Rodzina = QStringLiteral("Nowak;Kowalski");
    z.Kategoria = QStringLiteral("Uroczystości");
    z.Data = typed(QStringLiteral("1950"));
    z.Opis = QStringLiteral("Opis zdjęcia");
    struct Case
    {
        int code;
        QString expected;
    };
    // The texts are fixed here, while the photo has no markers. The loop must therefore run before
    // any marker is added, as code 3 gives "-" only for an empty list and the count after that.
    // Unknown codes give an empty text.
    const Case before[] = {
        {0, z.Nazwa},
        {1, QStringLiteral("+")},
        {2, z.Plik}, // as stored, never resolved
        {3, QStringLiteral("-")},
        {10, z.Rodzina},
        {20, z.Kategoria},
        {30, z.Data.ToDisplayText(false, true)},
        {40, z.Opis},
        {99999, QStringLiteral("10077")},
        {4, QString()},
        {-1, QString()},
    };
    for (const Case& c : before)
        EXPECT_EQ(z.GetFieldText(c.code), c.expected) << c.code;
    z.AddElement(ZG_Element{});
    z.AddElement(ZG_Element{});
    EXPECT_EQ(z.GetFieldText(3), QStringLiteral("2"));
}

TEST_F(GroupPhotoTest, SetFieldTextStoresTextFieldsOnly)
{
    const QString t = QStringLiteral("nowy tekst");
    // These are the plain text fields. Each gets a fresh photo, so a value written to the wrong
    // field cannot be hidden by an earlier write.
    for (int code : {0, 2, 10, 20, 40}) {
        ZG_Zdjecie z;
        z.SetFieldText(code, t);
        EXPECT_EQ(z.GetFieldText(code), t) << code;
    }
    ZG_Zdjecie z;
    z.ID = 5;
    // An untouched copy gives the expected texts for the codes that must ignore writing.
    const ZG_Zdjecie before = z;
    for (int code : {1, 3, 30, 99999, 7}) {
        // "12" would be accepted as a number, so a privacy value or an id that took the text would
        // really change and be noticed.
        z.SetFieldText(code, QStringLiteral("12"));
        EXPECT_EQ(z.GetFieldText(code), before.GetFieldText(code)) << code;
    }
    EXPECT_EQ(z.Prywatne, before.Prywatne);
    EXPECT_EQ(z.ID, 5);
    EXPECT_TRUE(z.Data.IsEmpty());
}

TEST_F(GroupPhotoTest, SetFieldTextCountsChanges)
{
    ZG_Zdjecie z;
    z.Nazwa = QStringLiteral("A");
    // Switched on after the first name is set, so that the direct assignment plays no part. Of the
    // four calls below only two store a different text, which gives the count of 2.
    baza.SetChangeCounting(true);
    z.SetFieldText(0, QStringLiteral("A"));     // same text
    z.SetFieldText(0, QStringLiteral("B"));     // changed
    z.SetFieldText(40, QStringLiteral("opis")); // changed
    z.SetFieldText(1, QStringLiteral("x"));     // not a stored field
    EXPECT_EQ(baza.LiczbaZmian, 2);
    // After counting is switched off the counter reads 0, and a real change of the name does not
    // raise it.
    baza.SetChangeCounting(false);
    z.SetFieldText(0, QStringLiteral("C"));
    EXPECT_EQ(baza.LiczbaZmian, 0);
}

TEST_F(GroupPhotoTest, FieldNamesAndLists)
{
    EXPECT_EQ(ZG_Zdjecie::GetFieldName(0), QStringLiteral("Nazwa"));
    EXPECT_EQ(ZG_Zdjecie::GetFieldName(2), QStringLiteral("Plik graficzny"));
    EXPECT_EQ(ZG_Zdjecie::GetFieldName(3), QStringLiteral("Liczba osób"));
    EXPECT_EQ(ZG_Zdjecie::GetFieldName(40), QStringLiteral("Opis"));
    EXPECT_EQ(ZG_Zdjecie::GetFieldName(99999), QStringLiteral("ID"));

    // Collects the codes in list order and, on the way, checks that every caption matches
    // GetFieldName(), so the lists and the names cannot drift apart.
    const auto ids = [](const FieldList& l) {
        QList<int> r;
        for (const FieldListEntry& e : l) {
            r << e.id;
            EXPECT_EQ(e.caption, ZG_Zdjecie::GetFieldName(e.id));
        }
        return r;
    };
    // Starts with an entry that belongs to no expected list: filling must replace the contents,
    // not add to them.
    FieldList lista{{QStringLiteral("stale"), 5}};
    FillZdjecieGrupowePola(lista, true, false);
    EXPECT_EQ(ids(lista), (QList<int>{0, 20, 1, 2, 10, 30, 40, 99999}));
    FillZdjecieGrupowePola(lista, true, true);
    EXPECT_EQ(ids(lista), (QList<int>{0, 20, 1, 2, 10, 30, 40, 99999}));
    FillZdjecieGrupowePola(lista, false, false);
    EXPECT_EQ(ids(lista), (QList<int>{0, 2, 20, 10, 30, 99999, 40}));
    FillZdjecieGrupowePola(lista, false, true);
    // With the first flag false, the second one leaves out 30 and 99999. What remains is exactly
    // the set of codes SetFieldText() can store. With the first flag true, the second makes no
    // difference.
    EXPECT_EQ(ids(lista), (QList<int>{0, 2, 20, 10, 40}));

    QList<RaportItem> kolumny;
    // Unlike the field lists, the columns are appended: this one must stay in front with its width
    // of 80, and seven more follow.
    AddRaportItem(kolumny, QStringLiteral("ID"), 99999, 80, QString());
    FillZdjecieGrupoweKolumny(kolumny);
    // Has to be an ASSERT, since the loop below reads positions 0 to 7 and would run past the end
    // of a shorter list.
    ASSERT_EQ(kolumny.size(), 8);
    const std::pair<int, int> expected[] = {{99999, 80}, {0, 250}, {30, 100}, {20, 100},
                                            {1, 70},     {3, 100}, {10, 120}, {2, 400}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(kolumny[i].Id, expected[i].first);
        EXPECT_EQ(kolumny[i].Width, expected[i].second);
        if (i > 0) {
            EXPECT_EQ(kolumny[i].Caption, ZG_Zdjecie::GetFieldName(expected[i].first));
            EXPECT_TRUE(kolumny[i].Text.isEmpty());
        }
    }
}

TEST_F(GroupPhotoTest, Compare)
{
    ZG_Zdjecie a;
    ZG_Zdjecie b;
    a.ID = 2;
    b.ID = 10;
    a.Nazwa = QStringLiteral("a");
    b.Nazwa = QStringLiteral("B");
    a.Plik = QStringLiteral("/x/b.jpg");
    b.Plik = QStringLiteral("/x/a.jpg");
    a.Prywatne = 10;
    b.Prywatne = 1;
    a.Data = typed(QStringLiteral("1950"));
    b.Data = typed(QStringLiteral("12-03-1949"));
    b.AddElement(ZG_Element{});
    a.Kategoria = b.Kategoria = QStringLiteral("same");
    struct Case
    {
        int code;
        int expected; // sign of Compare(a, b) ascending
    };
    // The values are chosen so that a wrong kind of comparison shows. As texts, the ids "2" and
    // "10" would sort the other way round, and so would the dates "1950" and "12-03-1949".
    const Case cases[] = {
        {0, -1},             // locale order: a before B
        {1, 1},              // numeric on the privacy value
        {2, 1},              // stored paths
        {3, -1},             // marker counts 0 and 1
        {20, 0},             // equal texts
        {30, 1},             // date sort keys
        {99999, -1}, {4, 0}, // no order for an unknown code
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sign(ZG_Zdjecie::Compare(a, b, c.code, false)), c.expected) << c.code;
        // The descending result is compared without sign(), so it must be exactly -1, 0 or 1,
        // while the ascending one only needs the right sign.
        EXPECT_EQ(ZG_Zdjecie::Compare(a, b, c.code, true), -c.expected) << c.code;
        EXPECT_EQ(sign(ZG_Zdjecie::Compare(b, a, c.code, false)), -c.expected) << c.code;
    }
    // Letter case matters: "a" and "A" are not equal.
    b.Nazwa = QStringLiteral("A");
    EXPECT_NE(ZG_Zdjecie::Compare(a, b, 0, false), 0);
}

TEST_F(GroupPhotoTest, PicturePath)
{
    // Both values are global and other tests may depend on them, so they are kept here and put
    // back at the end. The checks are EXPECTs, which do not leave the function on failure, so the
    // lines that restore them are still reached.
    const bool mobilna = gWersjaMobilna;
    const QString folder = UstawieniaGlobalne::PictureFolder;
    ZG_Zdjecie z;
    z.SetPlik(QStringLiteral("[#] zg/wesele.jpg"));
    EXPECT_EQ(z.Plik, QStringLiteral("[#] zg/wesele.jpg"));
    gWersjaMobilna = false;
    EXPECT_EQ(z.GetPlik(false), z.Plik);
    gWersjaMobilna = true;
    UstawieniaGlobalne::PictureFolder = QStringLiteral("/media/KV-DANE/multimedia/");
    // Only the mobile version replaces the "[#] " prefix with the picture folder. Passing true
    // returns the stored text in that version as well, which is what must be written back to a
    // file.
    EXPECT_EQ(z.GetPlik(false), QStringLiteral("/media/KV-DANE/multimedia/zg/wesele.jpg"));
    EXPECT_EQ(z.GetPlik(true), QStringLiteral("[#] zg/wesele.jpg"));
    gWersjaMobilna = mobilna;
    UstawieniaGlobalne::PictureFolder = folder;
}

TEST_F(GroupPhotoTest, ViewerEditionPaths)
{
    const QString program = QStringLiteral("/opt/orma/");
    struct Case
    {
        const char* stored;
        const char* expected;
    };
    // Relative paths get the program folder in front and their backslashes turned into slashes.
    // Anything already absolute, whether a Unix path, a drive letter, a network share or a URL,
    // comes back unchanged, backslashes included. An empty path stays empty and does not become
    // the bare folder.
    const Case cases[] = {
        {"77.jpg", "/opt/orma/77.jpg"},
        {"dane\\zdjecia\\77.jpg", "/opt/orma/dane/zdjecia/77.jpg"},
        {"[#] zg/a.jpg", "/opt/orma/[#] zg/a.jpg"}, // the viewer does not resolve the portable form
        // Absolute paths were prefixed too, giving paths that cannot exist.
        {"/home/jan/zdjecia/a.jpg", "/home/jan/zdjecia/a.jpg"},
        {"C:\\Zdjecia\\a.jpg", "C:\\Zdjecia\\a.jpg"},
        {"d:/Zdjecia/a.jpg", "d:/Zdjecia/a.jpg"},
        {"\\\\serwer\\zdjecia\\a.jpg", "\\\\serwer\\zdjecia\\a.jpg"},
        {"https://example.org/a.jpg", "https://example.org/a.jpg"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ViewerEditionPath(QString::fromUtf8(c.stored), program), QString::fromUtf8(c.expected)) << c.stored;
    }
    // A folder given without its final slash gets one, so the name is not glued to "orma".
    EXPECT_EQ(ViewerEditionPath(QStringLiteral("a.jpg"), QStringLiteral("/opt/orma")),
              QStringLiteral("/opt/orma/a.jpg"));

    ZG_Zdjecie z;
    z.SetPlik(QStringLiteral("12.jpg"));
    // The result replaces the stored path, which is why GetPlik(true) returns it. A second call
    // must therefore recognise the path as absolute.
    z.ApplyViewerPath(program);
    EXPECT_EQ(z.GetPlik(true), QStringLiteral("/opt/orma/12.jpg"));
    z.ApplyViewerPath(program); // an absolute path is not prefixed twice
    EXPECT_EQ(z.GetPlik(true), QStringLiteral("/opt/orma/12.jpg"));
}

TEST_F(GroupPhotoTest, StoredCentre)
{
    ZG_Element e = ZG_Element::Make({}, {}, -1, 100, 40, 30, 31, 1, 2);
    // Halves round down: 100 + 30 / 2 = 115 and 40 + 31 / 2 = 55.
    EXPECT_EQ(e.StoredCentreX(), 115);
    EXPECT_EQ(e.StoredCentreY(), 55);
    // An unset size adds nothing here, so the centre is X2, Y2 itself. Renumbering differs: it
    // counts -1 as 16 and would add 8.
    e.W = e.H = -1;
    EXPECT_EQ(e.StoredCentreX(), 100);
    EXPECT_EQ(e.StoredCentreY(), 40);
}

// ---- markers of older files -------------------------------------------------------------

namespace {

// An older marker as the reader has it before sizing: its centre in X2, Y2.
ZG_Element centred(int x, int y)
{
    ZG_Element e;
    e.X2 = x;
    e.Y2 = y;
    return e;
}

} // namespace

TEST_F(GroupPhotoTest, LegacyMarkerGeometry)
{
    struct Case
    {
        const char* what;
        bool readable;
        int wysokosc;
        int x2, y2, w, h, attachTo;
    };
    // Markers come out 0.4 by 0.5 inch: at 96 dpi that is 38 by 48, and the centre (200, 300)
    // becomes the corner (181, 276). Without a resolution the box is 40 by 50. The half of the
    // picture holding the centre picks the side: 300 is above the middle of 800, giving the top
    // edge, and below the middle of 500, giving the bottom.
    const Case cases[] = {
        {"96 dpi, upper half", true, 800, 181, 276, 38, 48, 1},
        {"96 dpi, lower half", true, 500, 181, 276, 38, 48, 2},
        {"unreadable, upper half", false, 800, 180, 275, 40, 50, 1},
        {"unreadable, lower half", false, 500, 180, 275, 40, 50, 2},
    };
    for (const Case& c : cases) {
        ZG_Zdjecie z;
        z.Wysokosc = c.wysokosc;
        const bool readable = c.readable;
        // The resolution reader is passed in, so no picture file is needed. It sets dpi even when
        // it reports failure, and the unreadable cases show that this value is then ignored.
        LegacyMarkerGeometry g(z, [readable](const QString&, double& dpi) {
            dpi = 96;
            return readable;
        });
        ZG_Element e = centred(200, 300);
        g.Apply(e);
        EXPECT_EQ(std::vector<int>({e.X2, e.Y2, e.W, e.H, e.AttachTo, e.AttachAlign}),
                  std::vector<int>({c.x2, c.y2, c.w, c.h, c.attachTo, 2}))
            << c.what;
    }
}

TEST_F(GroupPhotoTest, LegacyMarkerResolutionIsReadUntilKnown)
{
    ZG_Zdjecie z;
    z.SetPlik(QStringLiteral("/x/zdjecie.jpg"));
    z.Wysokosc = 1000;
    // The reader updates both variables by reference, so they are declared before the geometry
    // object that holds it.
    int calls = 0;
    QString askedFor;
    LegacyMarkerGeometry g(z, [&](const QString& path, double& dpi) {
        askedFor = path;
        dpi = 300;
        return ++calls >= 2; // fails once, then succeeds
    });
    ZG_Element first = centred(500, 500);
    ZG_Element second = centred(500, 500);
    ZG_Element third = centred(500, 500);
    g.Apply(first);
    g.Apply(second);
    g.Apply(third);
    // Three markers but two reads: a failure is not remembered, so the second marker asks again,
    // and a success is kept, so the third does not.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(askedFor, QStringLiteral("/x/zdjecie.jpg"));
    EXPECT_EQ(first.W, 40);
    // At 300 dpi, 0.4 inch is 120 and 0.5 inch is 150. The first marker keeps the fallback width
    // of 40; learning the resolution later does not resize it.
    EXPECT_EQ(second.W, 120);
    EXPECT_EQ(second.H, 150);
    EXPECT_EQ(third.W, 120);
}

TEST_F(GroupPhotoTest, PictureResolutionFromFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case
    {
        const char* name;
        const char* format;
        int statedDpi; // 0: the file states none
        double expected;
    };
    const Case cases[] = {
        {"a.jpg", "JPEG", 96, 96},
        {"b.jpg", "JPEG", 300, 300},
        {"c.png", "PNG", 72, 72},
        {"d.bmp", "BMP", 0, 96},
    };
    for (const Case& c : cases) {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::white);
        if (c.statedDpi > 0) {
            // QImage holds whole dots per metre, so the cast loses a little: 96 dpi becomes 3779,
            // which converts back to about 95.99. The exact comparison below thus expects the
            // reader to round to a whole dpi.
            image.setDotsPerMeterX(static_cast<int>(c.statedDpi / 0.0254));
            image.setDotsPerMeterY(static_cast<int>(c.statedDpi / 0.0254));
        } else {
            image.setDotsPerMeterX(0);
            image.setDotsPerMeterY(0);
        }
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(image.save(path, c.format)) << c.name;
        double dpi = -1;
        EXPECT_TRUE(LegacyMarkerGeometry::ReadPictureResolution(path, dpi)) << c.name;
        EXPECT_EQ(dpi, c.expected) << c.name;
    }
    // The name claims a PNG but the content is text, so the reader must judge by what it can
    // decode and report failure, just as for a file that does not exist.
    QFile text(dir.filePath(QStringLiteral("text.png")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture at all");
    text.close();
    double dpi = -1;
    EXPECT_FALSE(LegacyMarkerGeometry::ReadPictureResolution(text.fileName(), dpi));
    EXPECT_FALSE(LegacyMarkerGeometry::ReadPictureResolution(dir.filePath(QStringLiteral("missing.jpg")), dpi));
}
