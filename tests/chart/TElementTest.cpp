// The chart element and its box parts: part access, counting, entry
// iteration, sizes, the box rectangle, the hit test and the box geometry.

#include "chart/TElement.h"
#include "model/TDaneOsoby.h"
#include "model/TUstawiniaWidoku.h"

#include <gtest/gtest.h>

namespace {

// Made-up addresses that serve only as distinct identities. They may be stored and compared but
// must never be dereferenced.
auto* const kNode1 = reinterpret_cast<StructureTreeNode*>(0x10);
auto* const kNode2 = reinterpret_cast<StructureTreeNode*>(0x20);
auto* const kNode3 = reinterpret_cast<StructureTreeNode*>(0x30);
auto* const kNode4 = reinterpret_cast<StructureTreeNode*>(0x40);

// Orientation 1 stacks the parts of a box in a column and 5 puts them side by side in a row. Mode
// 4 is the fan.
TUstawiniaWidoku settings(int orientacja, int tryb = 1)
{
    TUstawiniaWidoku u;
    u.OrientacjaGrafuDrzewa = orientacja;
    u.Tryb = tryb;
    u.ZdjeciaType = 1;
    return u;
}

// A person box at (100, 200), 120 × 60, with entries of the given visibility,
// each 80 wide.
TElement personBox(std::initializer_list<bool> widoczne)
{
    // Entries get link ids from 1 and person ids from 101, so a mix-up of the two cannot pass. The
    // first has kNode2 and any later one kNode3. Their X and Y are not set, because the hit test
    // works out entry positions from the box.
    TElement e;
    e.Osoba.X = 100;
    e.Osoba.Y = 200;
    e.Osoba.Width = 120;
    e.Osoba.Height = 60;
    e.Wezel = kNode1;
    int id = 1;
    for (bool v : widoczne) {
        TElementZwiazek z(id, 100 + id);
        z.Widoczny = v;
        z.Obiekt.Width = 80;
        z.Wezel = id == 1 ? kNode2 : kNode3;
        e.Zwiazki.push_back(z);
        ++id;
    }
    return e;
}

// The second half starts at 220, where the first ends (100 + 120). Its width of 90 differs from
// the first half's 120, so a sum built from the wrong half is noticed. The persons of the couple
// are 11 and 12.
TElement coupleBox()
{
    TElement e = personBox({});
    e.Rodzaj = TElement::RodzajPara;
    e.Para = TElementZwiazek(9, 11);
    e.Para.IdDrugi = 12;
    e.Para.Obiekt.X = 220;
    e.Para.Obiekt.Y = 200;
    e.Para.Obiekt.Width = 90;
    e.Para.Wezel = kNode4;
    return e;
}

} // namespace

// Unset links and positions are -1 because 0 is a valid index into Zwiazki. Both the element and
// its couple half start visible, so hiding is always an explicit step.
TEST(TElementTest, NewElementDefaults)
{
    TElement e;
    EXPECT_EQ(e.Rodzaj, TElement::RodzajOsoba);
    EXPECT_TRUE(e.Widoczny);
    EXPECT_EQ(e.Pokolenie, -1);
    EXPECT_EQ(e.IndeksZwiazku, -1);
    EXPECT_EQ(e.Osoba.Styl.TytulCzcionka, QStringLiteral("Tahoma"));
    EXPECT_EQ(e.Osoba.Styl.OpisKolor, 0x808080);
    EXPECT_TRUE(e.Para.Widoczny);
    EXPECT_EQ(e.Para.IdZwiazku, -1);
}

TEST(TElementTest, PartsAndCounting)
{
    TElement e = personBox({true, false, true});
    // Part 0 is the person and ignores the index. Part 1 indexes all entries, hidden ones
    // included, so index 2 is the third entry even though the second is hidden. An index past the
    // end or an unknown part gives null.
    EXPECT_EQ(e.GetObiektGraficzny(0, 5), &e.Osoba);
    EXPECT_EQ(e.GetObiektGraficzny(1, 2), &e.Zwiazki[2].Obiekt);
    EXPECT_EQ(e.GetObiektGraficzny(1, 3), nullptr);
    EXPECT_EQ(e.GetObiektGraficzny(2, 0), nullptr);
    EXPECT_EQ(e.CountZwiazki(true), 3);
    EXPECT_EQ(e.CountZwiazki(false), 2);
    // Positions count the visible entries only.
    EXPECT_EQ(e.FindZwiazekIndex(103), 2);
    // Positions start at 1, which leaves 0 to mean that the entry is hidden. The search by link id
    // below does find hidden entries.
    EXPECT_EQ(e.FindZwiazekIndex(102), 0);
    EXPECT_EQ(e.FindZwiazekById(2), &e.Zwiazki[1]);
    EXPECT_EQ(e.FindZwiazekById(7), nullptr);

    TDaneOsoby osoba;
    e.Zwiazki[0].Obiekt.Osoba = &osoba;
    e.Zwiazki[0].Obiekt.Podpis = QStringLiteral("Anna");
    StructureTreeNode* node = nullptr;
    TDaneOsoby* record = nullptr;
    EXPECT_EQ(e.GetPartNode(1, 0, &node, &record), QStringLiteral("Anna"));
    EXPECT_EQ(node, kNode2);
    EXPECT_EQ(record, &osoba);
    // Both variables still hold the results of the previous call. A failed lookup has to overwrite
    // them with null, or a caller would go on with the node of another part.
    EXPECT_EQ(e.GetPartNode(1, 9, &node, &record), QString());
    EXPECT_EQ(node, nullptr);
    EXPECT_EQ(record, nullptr);

    TElement c = coupleBox();
    // In a couple, part 1 is the second half whatever the index.
    EXPECT_EQ(c.GetObiektGraficzny(1, 7), &c.Para.Obiekt);
    c.GetPartNode(1, 0, &node, &record);
    EXPECT_EQ(node, kNode4);
    // Parents showing the husband's or the wife's parents; a link id of -1 never counts.
    for (int link : {11, 12, -1, 11}) {
        TElement& r = c.Rodzice.Append();
        r.IdDziecka = link;
    }
    c.Rodzice[3].Widoczny = false;
    // Of the four parents the one with link -1 drops out, which leaves 3. The hidden fourth is
    // left out as well when hidden ones are not wanted, which leaves 2.
    EXPECT_EQ(c.CountRodzice(true), 3);
    EXPECT_EQ(c.CountRodzice(false), 2);
    c.Dzieci.Append().Widoczny = false;
    c.Dzieci.Append();
    EXPECT_EQ(c.CountDzieci(), 1);
}

// True starts from the first entry and false goes on after KursorZwiazku. The cursor is stored in
// the element, so two loops over the same box would disturb each other.
TEST(TElementTest, NextVisibleEntry)
{
    TElement e = personBox({false, true, false, true});
    EXPECT_EQ(e.NextVisibleZwiazek(true), &e.Zwiazki[1]);
    EXPECT_EQ(e.NextVisibleZwiazek(false), &e.Zwiazki[3]);
    EXPECT_EQ(e.NextVisibleZwiazek(false), nullptr);
    // Running out of entries leaves the cursor on the last one found, here index 3, instead of
    // moving it past the end.
    EXPECT_EQ(e.KursorZwiazku, 3);

    TElement hidden = personBox({false, false});
    // The cursor is set to a value other than its start so that the check can see that a restart
    // which finds nothing leaves it alone.
    hidden.KursorZwiazku = 1;
    EXPECT_EQ(hidden.NextVisibleZwiazek(true), nullptr);
    EXPECT_EQ(hidden.KursorZwiazku, 1);
}

// In a row the visible entries add width, 120 + 2 × 80 = 280; in a column they add height, 60 plus
// two entry heights. The fan adds neither. A couple gives 120 + 90 = 210 in a row and 60 + 60 =
// 120 in a column.
TEST(TElementTest, FullSizes)
{
    struct Case
    {
        const char* name;
        bool couple;
        int orientacja;
        int tryb;
        int width;
        int height;
    };
    // Person part 120 × 60 with two visible entries of 80 (and one hidden);
    // couple halves 120 and 90; union entry height = box height + union lines.
    const TUstawiniaWidoku base = settings(1);
    const int e = base.GetWysokoscRamki();
    const Case cases[] = {
        {"person, columns", false, 1, 1, 120, 60 + 2 * e},
        {"person, rows", false, 5, 1, 120 + 160, e},
        {"couple, columns", true, 1, 1, 120, 120},
        {"couple, rows", true, 5, 1, 210, 60},
        {"person, fan", false, 5, 4, 120, e},
    };
    for (const Case& c : cases) {
        const TElement el = c.couple ? coupleBox() : personBox({true, false, true});
        TUstawiniaWidoku u = settings(c.orientacja, c.tryb);
        // Column layouts read the generation column widths.
        u.SzerokosciPokolen[0] = 120;
        // The array holds two tables one after the other, and this is the first column of the
        // second one. Both are set, so the result does not depend on the side the box belongs to.
        u.SzerokosciPokolen[TUstawiniaWidoku::LiczbaPokolen] = 120;
        EXPECT_EQ(el.GetFullWidth(u), c.width) << c.name;
        EXPECT_EQ(el.GetFullHeight(&u), c.height) << c.name;
    }
    // Without settings: entries are as high as the person part.
    EXPECT_EQ(personBox({true, true}).GetFullHeight(nullptr), 180);
    // A person box without entries.
    EXPECT_EQ(personBox({}).GetFullHeight(&base), 60);
    // In a row layout the frame height replaces the part's own height of 60 even when there are no
    // entries, and the box rectangle uses it for its bottom edge.
    const TUstawiniaWidoku rows = settings(5);
    EXPECT_EQ(personBox({}).GetFullHeight(&rows), rows.GetWysokoscRamki());
    EXPECT_EQ(personBox({}).GetBoxRect(rows), (ChartRect{100, 200, 220, 200 + rows.GetWysokoscRamki()}));
}

// Edges belong to the box, so x = 220 is still the person and 221 the first entry. In a row the
// visible entries cover 220 to 300 and 300 to 380. A hidden entry takes no space: if it did, 330
// would fall into it and 381 would still be a hit.
TEST(TElementTest, HitTest)
{
    const TUstawiniaWidoku columns = settings(1);
    const TUstawiniaWidoku rows = settings(5);
    const TUstawiniaWidoku fan = settings(5, 4);
    const int e = columns.GetWysokoscRamki();
    struct Case
    {
        const char* name;
        bool couple;
        const TUstawiniaWidoku* u;
        int x, y;
        bool hit;
        StructureTreeNode* node;
    };
    // Entries in a column start at 260, the lower edge of the person part (200 + 60), and are e
    // high each. A couple in a column is split at 260 too, whatever X its second half has. In the
    // fan a hit on the second part leaves the node null, so a hit alone does not promise a node.
    const Case cases[] = {
        {"person part", false, &rows, 150, 220, true, kNode1},
        {"bottom edge", false, &rows, 150, 200 + e, true, kNode1},
        {"right edge", false, &columns, 220, 230, true, kNode1},
        {"first entry in a row", false, &rows, 221, 210, true, kNode2},
        {"hidden entry is skipped", false, &rows, 330, 210, true, kNode3}, // third entry follows the first
        {"beyond the entries", false, &rows, 381, 210, false, nullptr},
        {"entry below in a column", false, &columns, 150, 260 + e / 2, true, kNode2},
        {"second entry below", false, &columns, 150, 260 + e + e / 2, true, kNode3},
        {"couple, wife's half in a row", true, &rows, 250, 210, true, kNode4},
        {"couple, husband's half in a row", true, &rows, 210, 210, true, kNode1},
        {"couple, lower half in a column", true, &columns, 150, 270, true, kNode4},
        {"couple, upper half in a column", true, &columns, 150, 230, true, kNode1},
        {"couple in the fan, first part", true, &fan, 150, 210, true, kNode1},
        {"couple in the fan, second part", true, &fan, 300, 210, true, nullptr},
        {"outside", true, &rows, 99, 210, false, nullptr},
    };
    for (const Case& c : cases) {
        TElement el = c.couple ? coupleBox() : personBox({true, false, true});
        // Column layouts read the generation column widths.
        TUstawiniaWidoku u = *c.u;
        u.SzerokosciPokolen[0] = 120;
        EXPECT_EQ(el.HitTest(c.x, c.y, u), c.hit) << c.name;
        EXPECT_EQ(el.WezelTrafiony, c.node) << c.name;
    }
}

// Without a person the flag decides between 8 and 10. With one, the sex alone decides, whatever
// the flag or mode: 1 gives 0, 0 gives 2, and any other value gives 9.
TEST(TElementTest, StyleKindOfAPart)
{
    TDaneOsoby osoba;
    const TUstawiniaWidoku u = settings(1);
    const TUstawiniaWidoku fan = settings(1, 4);
    TElement e;
    ObiektGraficzny czesc;
    EXPECT_EQ(e.GetStylCzesci(u, false, czesc), 8);
    EXPECT_EQ(e.GetStylCzesci(u, true, czesc), 10);
    czesc.Osoba = &osoba;
    for (const auto& [plec, kind] : {std::pair{1, 0}, {0, 2}, {2, 9}, {7, 9}}) {
        czesc.Plec = plec;
        EXPECT_EQ(e.GetStylCzesci(u, false, czesc), kind) << plec;
        EXPECT_EQ(e.GetStylCzesci(fan, true, czesc), kind) << plec;
    }
    // The part still has a person and sex 7, for which the method gives 9. The free function
    // answers 10 here, so the two are not interchangeable.
    EXPECT_EQ(RodzajStyluCzesci(e, u, true, czesc), 10);
    EXPECT_TRUE(HasPoleZdjecia(u));
    TUstawiniaWidoku bez = u;
    // Type 3 removes the picture area altogether, while type 0 in the size test keeps it for a box
    // with a picture of its own.
    bez.ZdjeciaType = 3;
    EXPECT_FALSE(HasPoleZdjecia(bez));
}

// A negative SzerokoscOrg asks for automatic width: 130 of text + 100 for the picture = 230. A
// positive one is fixed, but a picture beside the text still adds to it: 250 + 100 = 350. A
// picture above the data adds no width, and in the fan a box is 40 × 40 whatever the settings.
TEST(ObiektGraficznyTest, Size)
{
    struct Case
    {
        const char* name;
        int tryb, orientacja, szerokoscOrg, zdjecia, idZdjecia;
        bool zdjecieNad;
        int expectedWidth;
    };
    const Case cases[] = {
        // Width follows the text (130) plus the picture beside it (100).
        {"automatic width", 1, 5, -250, 1, -1, false, 230},
        {"fixed width with the picture", 1, 5, 250, 1, -1, false, 350},
        {"no pictures", 1, 5, 250, 3, -1, false, 250},
        {"picture above the data", 1, 5, 250, 1, -1, true, 250},
        // A box without a picture gives up the picture area when avatars are off.
        {"row layout, no picture, no avatars", 1, 5, 250, 0, -1, false, 250},
        {"row layout, own picture, no avatars", 1, 5, 250, 0, 7, false, 350},
        {"fan", 4, 5, 250, 1, -1, false, 40},
    };
    for (const Case& c : cases) {
        TUstawiniaWidoku u;
        u.Tryb = c.tryb;
        u.OrientacjaGrafuDrzewa = c.orientacja;
        u.SzerokoscOrg = c.szerokoscOrg;
        u.Szerokosc = std::abs(c.szerokoscOrg);
        u.ZdjeciaType = c.zdjecia;
        u.WidokZdjec = c.zdjecieNad;
        ObiektGraficzny o;
        o.SzerokoscTekstu = 130;
        o.IdZdjecia = c.idZdjecia;
        o.UstawRozmiar(u, false);
        // UstawRozmiar also makes these settings the current global ones, and the pointer refers
        // to the u of this pass.
        EXPECT_EQ(BiezaceUstawieniaWidoku, &u) << c.name;
        EXPECT_EQ(o.GetWidth(), c.expectedWidth) << c.name;
        EXPECT_EQ(o.GetHeight(), c.tryb == 4 ? 40 : u.GetWysokoscRamkiUkladu(false)) << c.name;
    }
    // The settings it pointed to ended with the loop, so the pointer must be cleared before
    // anything else uses it.
    BiezaceUstawieniaWidoku = nullptr;

    // Column layouts: the width of the part's generation column of its table.
    TUstawiniaWidoku kolumny;
    // One array serves both sides: StronaPokolenia moves the lookup by LiczbaPokolen, from 111 to
    // 222 for index 3. An index outside the tables falls back to the box's own width of 50.
    kolumny.OrientacjaGrafuDrzewa = 2;
    kolumny.SzerokosciPokolen[3] = 111;
    kolumny.SzerokosciPokolen[TUstawiniaWidoku::LiczbaPokolen + 3] = 222;
    ObiektGraficzny o;
    o.Width = 50;
    o.IndeksPokolenia = 3;
    EXPECT_EQ(o.GetWidth(&kolumny), 111);
    o.StronaPokolenia = true;
    EXPECT_EQ(o.GetWidth(&kolumny), 222);
    o.IndeksPokolenia = TUstawiniaWidoku::LiczbaPokolen; // beyond the tables
    EXPECT_EQ(o.GetWidth(&kolumny), 50);
}

TEST(ObiektGraficznyTest, PositionAndPictureWidth)
{
    // Without current settings the box uses its own Width, which the edges below rely on.
    BiezaceUstawieniaWidoku = nullptr;
    ObiektGraficzny o;
    o.X = 12.9;
    o.DX = 0;
    // The negative value tells cutting from rounding down: -12.9 becomes -12, where rounding down
    // would give -13.
    o.Y = -12.9;
    EXPECT_EQ(o.GetLeft(), 12);
    EXPECT_EQ(o.GetTop(), -12);
    // The shift is added before cutting: 10.5 + 3 = 13.5 gives left 13 and right 13 + 40 = 53. The
    // bottom is -12 + 20 = 8.
    o.X = 10.5;
    o.DX = 3;
    o.Width = 40;
    o.Height = 20;
    EXPECT_EQ(o.GetLeft(), 13);
    EXPECT_EQ(o.GetRight(), 53);
    EXPECT_EQ(o.GetBottom(), 8);
    // Setting a new position also clears the shift; otherwise the box would end up at 8 instead of
    // 5.
    o.SetX(5.0);
    EXPECT_EQ(o.DX, 0);

    TUstawiniaWidoku u;
    u.ZdjeciaType = 0;
    EXPECT_EQ(o.GetSzerokoscZdjecia(&u), 0); // no picture, no avatars
    o.IdZdjecia = 3;
    EXPECT_EQ(o.GetSzerokoscZdjecia(&u), u.SzerokoscPicture);
    // A picture above the data takes no width from the text, so the result is 0 although the box
    // has a picture.
    u.WidokZdjec = true;
    EXPECT_EQ(o.GetSzerokoscZdjecia(&u), 0);

    // Each edge is scaled and cut on its own, so 25 × 1.5 = 37.5 becomes 37 and 33 × 1.5 = 49.5
    // becomes 49. The width is then 22, the difference of the edges, not 15 × 1.5 = 22.5.
    ChartRect r{10, -10, 25, 33};
    SkalujProstokat(r, 1.5);
    EXPECT_EQ(r, (ChartRect{15, -15, 37, 49}));
}
