// View settings: the size rules every layout pass relies on, the title-page
// item text and the defaults of a new parameter set.

#include "ModelTestSupport.h"

#include "model/DecimalText.h"
#include "model/TUstawiniaWidoku.h"
#include "model/ZestawParametrow.h"

#include <QLocale>

using namespace orma::test;

namespace {

// The user's number format for one test; the shared test main runs Polish.
class LocaleScope
{
public:
    // QLocale::setDefault changes the locale for the whole process, so number texts made or read
    // while the scope lives follow this one.
    explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    // Goes back to Polish, not to the locale found on entry, so a nested scope would leave Polish
    // in force for the rest of the outer one.
    ~LocaleScope() { QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland)); }
};

} // namespace

// Adds nothing to ModelTest; it only gives these tests a suite name of their own.
class ViewSettingsTest : public ModelTest
{
};

TEST_F(ViewSettingsTest, WorkingBoxWidthIsEven)
{
    // Odd widths go up to the next even number, for negative values too: 251 gives 252, while -251
    // gives -250 and -1 gives 0. Even values, zero included, stay as they are.
    const std::pair<int, int> cases[] = {{251, 252}, {-251, -250}, {250, 250}, {0, 0}, {-1, 0}, {1, 2}};
    TUstawiniaWidoku u;
    for (const auto& [in, out] : cases) {
        u.SetSzerokosc(in);
        EXPECT_EQ(u.Szerokosc, out) << in;
    }
}

TEST_F(ViewSettingsTest, TopAndBottomBands)
{
    struct Case
    {
        const char* name;
        bool naglowek;
        QString naglowekT;
        int marginesTop;
        bool stopka;
        QString stopkaT;
        bool stopkaDa;
        // Expected top and bottom bands. A header with text adds 44 to the top margin (30 + 44 =
        // 74), but with a top margin of 0 the band stays 0. A footer adds 22 to the stored bottom
        // margin (35 + 22 = 57) as soon as it has a text or the date.
        int gorny, dolny;
    };
    // Working top margin 30 unless given; stored bottom margin 35; header 14 pt, footer 12 pt.
    const Case cases[] = {
        {"nothing drawn", false, "Nagłówek", 30, false, "Stopka", true, 30, 35},
        {"header without text", true, "", 30, false, "", true, 30, 35},
        {"header with text", true, "Nagłówek", 30, false, "", true, 74, 35},
        {"no top margin", true, "Nagłówek", 0, false, "", true, 0, 35},
        {"footer with the date only", false, "", 30, true, "", true, 30, 57},
        {"footer with neither text nor date", false, "", 30, true, "", false, 30, 35},
        {"footer with text", false, "", 30, true, "Stopka", false, 30, 57},
    };
    for (const Case& c : cases) {
        TUstawiniaWidoku u;
        u.NaglowekR = c.naglowek;
        u.NaglowekT = c.naglowekT;
        u.MarginesDrzewaYTop = c.marginesTop;
        u.MarginesDrzewaYOrgBot = 35;
        u.MarginesDrzewaYBot = 99; // the bottom band reads the stored margin
        u.StopkaR = c.stopka;
        u.StopkaT = c.stopkaT;
        u.StopkaDa = c.stopkaDa;
        EXPECT_EQ(u.GetGornyOdstep(), c.gorny) << c.name;
        EXPECT_EQ(u.GetDolnyOdstep(), c.dolny) << c.name;
    }
}

TEST_F(ViewSettingsTest, BoxAndPictureWidths)
{
    struct Case
    {
        bool widokZdjec;
        int zdjeciaType;
        // The picture widens the box only when it stands beside the text: 250 + 100 = 350. With
        // pictures above the data, or with picture type 3, the box keeps 250 and the picture's
        // share of it is 0.
        int ramka, zdjecieDlaRamki;
    };
    // Text width 250, picture 100.
    const Case cases[] = {
        {false, 1, 350, 100},
        {false, 0, 350, 100},
        {false, 3, 250, 0},
        {true, 1, 250, 0},
    };
    for (const Case& c : cases) {
        TUstawiniaWidoku u;
        u.WidokZdjec = c.widokZdjec;
        u.ZdjeciaType = c.zdjeciaType;
        EXPECT_EQ(u.GetSzerokoscRamki(), c.ramka) << c.widokZdjec << c.zdjeciaType;
        EXPECT_EQ(u.GetSzerokoscZdjecia(true), c.zdjecieDlaRamki) << c.widokZdjec << c.zdjeciaType;
        // With false the share in the box is not considered, so the full picture width comes back
        // in each case, even where the box gives it no room.
        EXPECT_EQ(u.GetSzerokoscZdjecia(false), 100);
        EXPECT_EQ(u.GetSzerokoscPicture(), 100);
    }
}

TEST_F(ViewSettingsTest, SpacingFollowsOrientation)
{
    TUstawiniaWidoku u;
    u.OdstepOsoby = 11;
    u.OdstepPokolenia = 22;
    for (int orientacja = 1; orientacja <= 6; ++orientacja) {
        u.OrientacjaGrafuDrzewa = orientacja;
        // Orientations 1 to 3 take the generation gap as the horizontal distance and the person
        // gap as the vertical one; 4 to 6 swap the two. The different values 11 and 22 make a
        // mix-up show.
        const bool pionowy = orientacja < 4;
        EXPECT_EQ(u.GetOdstepPoziomy(), pionowy ? 22 : 11) << orientacja;
        EXPECT_EQ(u.GetOdstepPionowy(), pionowy ? 11 : 22) << orientacja;
    }
}

TEST_F(ViewSettingsTest, TitleAndDescriptionLines)
{
    TUstawiniaWidoku u;
    EXPECT_EQ(u.CountLinieOpisu(), 4); // the fourth default line has attribute 2 = -2
    // Titles 10, 11 and 12 take two lines, their neighbours on both sides one. The first element
    // has to name std::pair, because the bare braces after it give the compiler no type to deduce.
    for (const auto& [tytul, linie] : {std::pair{8, 1}, {9, 1}, {10, 2}, {11, 2}, {12, 2}, {13, 1}}) {
        u.Zestaw.Tytul = tytul;
        EXPECT_EQ(u.CountTitleLines(), linie) << tytul;
    }
    // A line drops out of the count only when both attributes are -1. Three of the default lines
    // have a single -1 or none at all and still count.
    for (DescriptionLine& l : u.Zestaw.LinieOpisu)
        l.attribute1 = l.attribute2 = -1;
    EXPECT_EQ(u.CountLinieOpisu(), 0);
    u.Zestaw.LinieOpisu[2].attribute1 = u.Zestaw.LinieOpisu[2].attribute2 = -2; // a reset line counts
    // attribute1 is still -1 here, so one attribute other than -1 is enough. Together with the
    // reset line that makes 2.
    u.Zestaw.LinieOpisu[3].attribute2 = 7;
    EXPECT_EQ(u.CountLinieOpisu(), 2);
}

TEST_F(ViewSettingsTest, BoxHeights)
{
    struct Case
    {
        const char* name;
        int orientacja;
        // Asks for the layout height with the union lines included. In the vertical cases half
        // their height is added, in the horizontal ones all of it.
        bool zLiniami;
        int wysNag;
        int maxOpisu;
        bool widokZdjec;
        int opisZw;
        int wysOpisZ;
        // Description height is the heading plus four lines, 16 + 4 * 14 = 72, or the measured
        // height if that is larger. The frame adds the union lines: 72 + 1 * 16 = 88. The layout
        // height with half of them is 72 + 8 = 80. An odd layout height goes up to even, 71 to 72,
        // except in the horizontal case without union lines, which returns the frame height 87 as
        // it is.
        int opisu, ramki, ukladu;
    };
    // Four description lines of 14; pictures 100 high when above the data.
    const Case cases[] = {
        {"vertical, no union lines", 1, false, 16, 0, false, 1, 16, 72, 88, 72},
        {"vertical, half the union lines", 1, true, 16, 0, false, 1, 16, 72, 88, 80},
        {"vertical, odd height made even", 2, false, 15, 0, false, 1, 16, 71, 87, 72},
        {"vertical, odd half", 1, true, 16, 0, false, 1, 15, 72, 87, 80},
        {"horizontal frame height unrounded", 5, false, 16, 0, false, 1, 15, 72, 87, 87},
        {"horizontal with all union lines", 5, true, 16, 0, false, 2, 15, 72, 102, 102},
        {"horizontal, union lines odd", 5, true, 15, 0, false, 1, 16, 71, 87, 88},
        {"no union lines", 1, true, 16, 0, false, 0, 16, 72, 72, 72},
        {"measured content is taller", 1, false, 16, 95, false, 1, 16, 95, 111, 96},
        {"picture above the data", 1, false, 16, 0, true, 1, 16, 172, 188, 172},
    };
    for (const Case& c : cases) {
        TUstawiniaWidoku u;
        u.OrientacjaGrafuDrzewa = c.orientacja;
        u.WysNagRob = c.wysNag;
        u.MaxWysokoscOpisu = c.maxOpisu;
        u.WidokZdjec = c.widokZdjec;
        u.OpisZwLiczbaLinii = c.opisZw;
        u.WysWierszOpisZ = c.wysOpisZ;
        EXPECT_EQ(u.GetWysokoscOpisu(), c.opisu) << c.name;
        EXPECT_EQ(u.GetWysokoscRamki(), c.ramki) << c.name;
        EXPECT_EQ(u.GetWysokoscRamkiUkladu(c.zLiniami), c.ukladu) << c.name;
    }
}

TEST_F(ViewSettingsTest, RepeatedUnions)
{
    TUstawiniaWidoku u;
    EXPECT_EQ(u.FindPowtorzonyZwiazek(7), -1);
    u.DodajPowtorzonyZwiazek(7);
    // Adding a union that is already there changes nothing, so 9 gets the second place and not the
    // third.
    u.DodajPowtorzonyZwiazek(7);
    u.DodajPowtorzonyZwiazek(9);
    EXPECT_EQ(u.PowtorzoneZwiazki, (std::vector<int>{7, 9}));
    // Positions count from 1 in the order of adding, and -1 means not found. The result must be
    // reduced by one before it can index the vector.
    EXPECT_EQ(u.FindPowtorzonyZwiazek(7), 1);
    EXPECT_EQ(u.FindPowtorzonyZwiazek(9), 2);
    u.ClearPowtorzoneZwiazki();
    EXPECT_EQ(u.FindPowtorzonyZwiazek(7), -1);
}

TEST_F(ViewSettingsTest, MeasurementsLifelineAndGenerationWidths)
{
    TUstawiniaWidoku u;
    u.MaxWysokoscOpisu = 5;
    u.MaxSzerokoscTytulu = 6;
    u.MaxSzerokoscLinii = {1, 2, 3, 4};
    u.MaxSzerokoscOpisuZwiazku = {5, 6};
    // Clears the measured maxima together, so that values from an earlier measurement cannot hold
    // the next one up.
    u.ClearPomiary();
    EXPECT_EQ(u.MaxWysokoscOpisu, 0);
    EXPECT_EQ(u.MaxSzerokoscTytulu, 0);
    EXPECT_EQ(u.MaxSzerokoscLinii, (std::array<int, 4>{}));
    EXPECT_EQ(u.MaxSzerokoscOpisuZwiazku, (std::array<int, 2>{}));

    EXPECT_EQ(u.RokBiezacy, 2024);
    EXPECT_EQ(u.GetSzerokoscLiniiZycia(), 0);
    u.RokPoczatkowy = 1900;
    // The width is four units for each year between the first year and the current one: 2024 -
    // 1900 = 124 years, so 496.
    EXPECT_EQ(u.GetSzerokoscLiniiZycia(), 124 * 4);

    // Two series share one table: entries from 0 are summed with true, entries from 100 with
    // false. Four different widths show which entries went into a sum.
    u.SzerokosciPokolen[0] = 10;
    u.SzerokosciPokolen[1] = 20;
    u.SzerokosciPokolen[100] = 5;
    u.SzerokosciPokolen[101] = 7;
    // The gap of 3 is added once per counted generation. The true series also adds entry 100,
    // without a gap, and does so even for a count of 0, where 5 is left.
    EXPECT_EQ(TUstawiniaWidoku::SumaSzerokosciPokolen(u.SzerokosciPokolen, true, 2, 3), 3 + 10 + 3 + 20 + 5);
    EXPECT_EQ(TUstawiniaWidoku::SumaSzerokosciPokolen(u.SzerokosciPokolen, false, 2, 3), 3 + 5 + 3 + 7);
    EXPECT_EQ(TUstawiniaWidoku::SumaSzerokosciPokolen(u.SzerokosciPokolen, true, 0, 3), 5);
    // A count past the table stops at its end.
    EXPECT_EQ(TUstawiniaWidoku::SumaSzerokosciPokolen(u.SzerokosciPokolen, false, 500, 0), 12);
}

TEST_F(ViewSettingsTest, TitleBlockDefaultsAndItemTexts)
{
    const TMetrykaSettings m;
    // The text joins font, colour, offset, alignment and size with #. Both decimal numbers carry
    // two places and the separator of the default locale.
    EXPECT_EQ(m.ParamT.ToText(), QStringLiteral("Tahoma, 36pt#0#0,00#1#0,00"));
    EXPECT_EQ(m.ParamTS.ToText(), QStringLiteral("Tahoma, 26pt#0#1,00#1#0,00"));
    EXPECT_EQ(m.ParamS.ToText(), QStringLiteral("Tahoma, 18pt#0#1,00#1#0,00"));
    EXPECT_EQ(m.ParamM.ToText(), QStringLiteral("Tahoma, 18pt#0#1,00#0#0,00"));
    EXPECT_EQ(m.ParamP.ToText(), QStringLiteral("#0#1,00#1#6,00"));
    EXPECT_EQ(m.LS, 1);
    EXPECT_EQ(m.LC, 0x808080);
    EXPECT_DOUBLE_EQ(m.PW, 30.0);

    LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    // The same object gives a different text after the switch, so the locale is read when the text
    // is made and not when the item is built.
    EXPECT_EQ(m.ParamP.ToText(), QStringLiteral("#0#1.00#1#6.00"));
}

TEST_F(ViewSettingsTest, ReadingAnItemText)
{
    TMetrykaItem start;
    // The starting values differ from those most cases read, so a field that was kept can be told
    // from one that was overwritten. Set does not take the size, which is assigned separately.
    start.Set(QStringLiteral("Tahoma, 18pt"), 5, 1.5, 1);
    start.size = 3.0;

    struct Case
    {
        const char* name;
        QLocale locale;
        QString text;
        bool result;
        TMetrykaItem expected;
    };
    const auto item = [](const char* font, int colour, double offset, int alignment, double size) {
        TMetrykaItem i;
        i.Set(QString::fromUtf8(font), colour, offset, alignment);
        i.size = size;
        return i;
    };
    const QLocale pl(QLocale::Polish, QLocale::Poland);
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    // Only the number of fields decides the result: anything but five returns false and leaves the
    // item alone. With five it is true even if a number cannot be read. A bad colour or alignment
    // then restores the whole item, while a bad offset or size keeps just its own old value:
    // "Arial#1#abc#0#x" takes the new font, colour and alignment but keeps 1.5 and 3.0.
    const Case cases[] = {
        {"own format", pl, "Arial, 12pt#255#2,50#2#0,00", true, item("Arial, 12pt", 255, 2.5, 2, 0.0)},
        {"full stop on a comma system", pl, "Arial, 12pt#255#2.5#2#0", true, item("Arial, 12pt", 255, 2.5, 2, 0.0)},
        {"comma on a full-stop system", en, "Arial, 12pt#255#2,5#2#1,25", true, item("Arial, 12pt", 255, 2.5, 2, 1.25)},
        {"blanks belong to the fields", pl, " Arial #1# 2 #0#0", true, item(" Arial ", 1, 2.0, 0, 0.0)},
        {"offset not a number keeps it", pl, "Arial#1#abc#0#x", true, item("Arial", 1, 1.5, 0, 3.0)},
        {"colour not a number restores all", pl, "Arial#red#2#0#0", true, start},
        {"alignment not a number restores all", pl, "Arial#1#2#left#0", true, start},
        {"four fields", pl, "Arial#1#2#0", false, start},
        {"a font with #", pl, "Ar#ial#1#2#0#0", false, start},
        {"empty", pl, "", false, start},
    };
    for (const Case& c : cases) {
        // Lives for one pass of the loop, so each case is read under its own locale.
        LocaleScope locale(c.locale);
        TMetrykaItem i = start;
        EXPECT_EQ(i.FromText(c.text), c.result) << c.name;
        EXPECT_EQ(i, c.expected) << c.name;
    }
}

TEST_F(ViewSettingsTest, DecimalTexts)
{
    // 2.125 is exact in binary, so this is a true tie: halves go away from zero, on the negative
    // side as well. Rounding to even would give 2,12.
    EXPECT_EQ(FormatDecimalText(2.125, 2), QStringLiteral("2,13"));
    EXPECT_EQ(FormatDecimalText(-2.125, 2), QStringLiteral("-2,13"));
    EXPECT_EQ(FormatDecimalText(1234567.5, 2), QStringLiteral("1234567,50"));
    EXPECT_DOUBLE_EQ(ParseFloatText(QStringLiteral(" 1,5 "), 9.0), 1.5);
    EXPECT_DOUBLE_EQ(ParseFloatText(QStringLiteral("1.5"), 9.0), 1.5);
    // The second argument is the fallback for a text that is not a number. Blanks at the ends are
    // accepted, but one inside, as in "1 234,5", gives the fallback.
    EXPECT_DOUBLE_EQ(ParseFloatText(QStringLiteral(""), 9.0), 9.0);
    EXPECT_DOUBLE_EQ(ParseFloatText(QStringLiteral("1 234,5"), 9.0), 9.0);
    LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    // German normally groups thousands, yet the text has no group separator, which lets the next
    // line read it back unchanged.
    EXPECT_EQ(FormatDecimalText(1234.5, 2), QStringLiteral("1234,50"));
    EXPECT_DOUBLE_EQ(ParseFloatText(FormatDecimalText(1234.5, 2), 9.0), 1234.5);
}

TEST_F(ViewSettingsTest, NewParameterSet)
{
    const ZestawParametrow z;
    EXPECT_EQ(z.ID, -1);
    EXPECT_EQ(z.Nazwa, QStringLiteral("Domyślny"));
    // ASSERT ends the test here if the count is wrong, before the loop asks for kinds 0 to 10.
    ASSERT_EQ(z.Ustawienia.size(), 11u);
    for (int kind = 0; kind < 11; ++kind) {
        const TUstawieniaElementu& s = z.GetUstawieniaElementu(kind);
        // The kind stored in each entry equals the number it is fetched by.
        EXPECT_EQ(s.kind, kind);
        EXPECT_EQ(s.KsztaltRamkiElementu, 1) << kind;
        EXPECT_EQ(s.OpisKolorTo, 0xFFFFFF) << kind;
        EXPECT_EQ(s.TytulCzcionka, QStringLiteral("Tahoma"));
        EXPECT_EQ(s.ElementCzcionkaStyl, 0);
    }
    struct Style
    {
        int kind, fill, frame, border, surround, width, titleStyle;
    };
    // Kinds 3, 4 and 6 are not in this table; for them only the common values in the loop above
    // are checked.
    const Style styles[] = {
        {0, 0xF5855A, 0, 0, 0xD5D1AE, 1, 1},   {1, 0xF5855A, 0, 0, 0xD5D1AE, 1, 1},
        {2, 0xFFE1FF, 0, 0, 0xD5D1AE, 1, 1},   {5, 0xFFE1FF, 0, 0, 0xD5D1AE, 1, 1},
        {7, 0xFFE1FF, 0, 0, 0xD5D1AE, 1, 1},   {8, 0xC1F7C2, 0x404080, 0x404080, 0xD5D1AE, 1, 1},
        {9, 0xFFFFFF, -1, -1, 0x000000, 1, 0}, {10, 0xDDDDEE, 0x000000, -1, 0xFFFFFF, 3, 0},
    };
    for (const Style& e : styles) {
        const TUstawieniaElementu& s = z.GetUstawieniaElementu(e.kind);
        EXPECT_EQ(s.OpisKolor, e.fill) << e.kind;
        EXPECT_EQ(s.OpisKolorCien, e.frame) << e.kind;
        EXPECT_EQ(s.OpisKolorRamkaBorder, e.border) << e.kind;
        EXPECT_EQ(s.OpisKolorRamka, e.surround) << e.kind;
        EXPECT_EQ(s.OpisGruboscRamka, e.width) << e.kind;
        EXPECT_EQ(s.TytulCzcionkaStyl, e.titleStyle) << e.kind;
    }
    // Three colours repeat in turn over the ten entries, so entries 0, 3, 6 and 9 are equal.
    EXPECT_EQ(z.POKKOL_POT, (std::array<int, 10>{0xD5EAFF, 0xFFE9D2, 0xDFFFDF, 0xD5EAFF, 0xFFE9D2, 0xDFFFDF, 0xD5EAFF,
                                                 0xFFE9D2, 0xDFFFDF, 0xD5EAFF}));
    EXPECT_EQ(z.POKKOL_PRZ, z.POKKOL_POT);
    const DescriptionLine lines[] = {
        {"", "", 4, " ", -1}, {"*", "", 7, " ", 12}, {"+", "", 10, " ", 14}, {"", "", 20, "", -2}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(z.LinieOpisu[static_cast<size_t>(i)], lines[i]) << i;
    // The last line has no attribute above zero, but its -2 is enough to make it defined, in
    // keeping with the count of 4 for a new set.
    EXPECT_TRUE(z.LinieOpisu[3].IsDefined());
    EXPECT_TRUE(z.OpisZwiazkuNaWidoku);
    EXPECT_EQ(z.ZdjecieAvatar, 1);
    EXPECT_FALSE(z.ZdjeciePokazZdjecieZwiazku);
    EXPECT_EQ(z.Tytul, 8);
    EXPECT_EQ(z.TypWyrWsp, 1);
    EXPECT_EQ(z.TypWyrDzieci, 1);
    EXPECT_EQ(z.frameKind, 0);
}
