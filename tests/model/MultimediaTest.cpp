// The multimedia record: privacy of new items, catalogue, stored and display
// texts of every field id, comparisons, the list filter, the viewer path and
// the height at which reports show a picture.

#include "ModelTestSupport.h"

#include "foundation/MediaPaths.h"
#include "model/KVFiltr.h"
#include "model/KVFiltrConditions.h"
#include "model/TZdjecie.h"
#include "model/WebMediaContext.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

using namespace orma::test;

namespace {

// Checks TZdjecie mostly with tables of cases in which a row gives a field id and what the record
// should answer for it. The same ids run through the stored texts, the display texts, the
// comparisons and the filter conditions, but a field may behave differently in each of them. The
// fixture turns gWersjaMobilna off before each test, because file paths depend on it, and puts it
// back afterwards. Tests change the program settings freely, since the ModelTest base restores
// them. A second fixture adds a real picture on disk for the report height.
struct CatalogueEntry
{
    const char* name;
    int id;
};

// The expected catalogue, entry by entry; the test compares by position, so the order here
// matters.
constexpr CatalogueEntry kZdjecie[] = {
    {"Nazwa", 1}, {"Data", 2},      {"Opis", 3},       {"Plik", 4},  {"Prywatne", 5},
    {"Typ", 10},  {"Domyslne", 11}, {"Kategoria", 20}, {"Hash", 25},
};

// Reduces a field list to its ids, so a whole list with its order is checked in one comparison.
QList<int> ids(const FieldList& lista)
{
    QList<int> out;
    for (const FieldListEntry& e : lista)
        out << e.id;
    return out;
}

} // namespace

class MultimediaTest : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        m_mobile = gWersjaMobilna;
        gWersjaMobilna = false;
    }
    // Undone in the reverse order of SetUp: the flag first, then the base fixture.
    void TearDown() override
    {
        gWersjaMobilna = m_mobile;
        ModelTest::TearDown();
    }

    // The setup fills the record before the database receives it. The pointer stays usable in the
    // test, which does not delete it.
    TZdjecie* item(int id, const std::function<void(TZdjecie&)>& setup = {})
    {
        auto* z = new TZdjecie;
        z->ID = id;
        if (setup)
            setup(*z);
        baza.AddZdjecie(z);
        return z;
    }

private:
    bool m_mobile = false;
};

TEST_F(MultimediaTest, NewItemIsPrivateUnlessTheSettingSaysPublic)
{
    // The constructor reads the setting, so it has to be set before the record is made.
    UstawieniaGlobalne::ZdjeciaPubliczne = false;
    const TZdjecie prywatne;
    // Privacy is a number: 0 is private and 10 public. Field 5 shows "+" or nothing, while -130
    // shows "+" or "-".
    EXPECT_EQ(prywatne.Prywatne, 0);
    EXPECT_EQ(prywatne.GetFieldText(5), QStringLiteral("+"));
    EXPECT_EQ(prywatne.GetFieldText(-130), QStringLiteral("+"));

    UstawieniaGlobalne::ZdjeciaPubliczne = true;
    const TZdjecie publiczne;
    EXPECT_EQ(publiczne.Prywatne, 10);
    EXPECT_EQ(publiczne.GetFieldText(5), QString());
    EXPECT_EQ(publiczne.GetFieldText(-130), QStringLiteral("-"));

    EXPECT_EQ(publiczne.Typ, 1);
    EXPECT_EQ(publiczne.WWWID, -1);
    EXPECT_EQ(publiczne.WWWTYP, -1);
    EXPECT_EQ(publiczne.WWWOPIS, QStringLiteral("-1"));
    EXPECT_EQ(publiczne.DotyczyTyp, -10);
    EXPECT_EQ(publiczne.DotyczyId, -1);
    EXPECT_TRUE(publiczne.Widoczne);
}

TEST_F(MultimediaTest, CatalogueInDataFileOrder)
{
    AttributeCatalog lista;
    TZdjecie::FillAttributeCatalog(lista, true);
    // A wrong count has to end the test here, because the loop uses the catalogue's length to
    // index the nine expected entries.
    ASSERT_EQ(lista.Count(), 9);
    for (int i = 0; i < lista.Count(); ++i) {
        EXPECT_EQ(lista.Name(i), QLatin1String(kZdjecie[i].name));
        EXPECT_EQ(lista.Id(i), kZdjecie[i].id);
    }
}

TEST_F(MultimediaTest, StoredTextsRoundTrip)
{
    // A text given to SetAttributeText and the text GetAttributeText should answer afterwards.
    struct Case
    {
        int id;
        const char* text;
        const char* stored;
    };
    // Most texts come back as they were. Numbers that cannot be read fall back to a fixed value,
    // 10 for privacy and 1 for the type, so "12abc" becomes 10 and not 12.
    const Case cases[] = {
        {1, "Portret & ślub", "Portret & ślub"},
        {2, "#115031900", "#115031900"},
        {2, "#NN#", "#NN#"},
        {2, "", ""},
        {3, "Opis\r\nwiersz", "Opis\r\nwiersz"},
        {4, "[#] zdjecia/a.jpg", "[#] zdjecia/a.jpg"},
        {4, "C:\\Zdjęcia\\A.JPG", "C:\\Zdjęcia\\A.JPG"},
        {5, "0", "0"},
        {5, "10", "10"},
        {5, "", "10"}, // no privacy given: public
        {5, "abc", "10"},
        {5, "12abc", "10"}, // never leading digits
        {10, "3", "3"},
        {10, "", "1"},
        {10, "wideo", "1"},
        {20, "Rodzina", "Rodzina"},
        {25, "9f86d081884c7d65", "9f86d081884c7d65"},
    };
    for (const Case& c : cases) {
        TZdjecie z;
        z.SetAttributeText(c.id, QString::fromUtf8(c.text));
        EXPECT_EQ(z.GetAttributeText(c.id), QString::fromUtf8(c.stored)) << c.id << " " << c.text;
    }
}

TEST_F(MultimediaTest, DefaultFlagIsNeitherReadNorWritten)
{
    TZdjecie z;
    z.ID = 10001;
    z.SetAttributeText(11, QStringLiteral("1"));
    EXPECT_FALSE(z.Domyslne);
    // Set directly this time, to show that the flag is not written out even when it is true.
    z.Domyslne = true;
    EXPECT_EQ(z.GetAttributeText(11), QString());
    // Derived and unknown ids are not attributes either.
    for (int id : {6, 50, 60, 70, 99999, -140, 0}) {
        z.SetAttributeText(id, QStringLiteral("7"));
        EXPECT_EQ(z.GetAttributeText(id), QString()) << id;
    }
    // For display, 99999 is the record's ID and 70 its DotyczyId, so the "7" written through those
    // ids must have changed neither.
    EXPECT_EQ(z.ID, 10001);
    EXPECT_EQ(z.DotyczyId, -1);
}

TEST_F(MultimediaTest, DisplayTextOfEveryFieldId)
{
    // Keeps the expected date text to the plain "15-03-1900".
    KVData::AddYearEnding = false;
    TZdjecie z;
    z.ID = 10050;
    z.Nazwa = QStringLiteral("Portret");
    z.Data = data(QStringLiteral("#115031900"));
    z.Opis = QStringLiteral("Opis");
    z.Plik = QStringLiteral("[#] zdjecia/a.jpg");
    z.Prywatne = 10;
    z.Typ = 3;
    z.Kategoria = QStringLiteral("Rodzina");
    z.Hash = QStringLiteral("abc");
    z.Domyslne = true;
    z.Dotyczy = QStringLiteral("Osoba");
    z.DotyczyOpis = QStringLiteral("Jan Nowak");
    z.DotyczyId = 10001;
    z.WWWTYP = 1;

    // The row values follow from the fields set above. Hash (25) is filled but has no display
    // text, and the default flag shows under 6 and not under its attribute id 11.
    const std::pair<int, QString> cases[] = {
        {1, QStringLiteral("Portret")},
        {2, QStringLiteral("15-03-1900")},
        {3, QStringLiteral("Opis")},
        {4, QStringLiteral("[#] zdjecia/a.jpg")},
        {5, QString()},
        {6, QStringLiteral("+")},
        {10, QStringLiteral("Wideo|Wideo")},
        {11, QString()},
        {20, QStringLiteral("Rodzina")},
        {25, QString()},
        {50, QStringLiteral("Osoba")},
        {60, QStringLiteral("Jan Nowak")},
        {70, QStringLiteral("10001")},
        {99999, QStringLiteral("10050")},
        {-100, QStringLiteral("1")},
        {-101, QStringLiteral("-")}, // the person is not in the database
        {-110, QStringLiteral("3")},
        {-120, QStringLiteral("1")},
        {-130, QStringLiteral("-")},
        {-140, QStringLiteral("Rodzina")},
        {-1, QString()},
        {0, QString()},
        {12345, QString()},
    };
    for (const auto& [id, expected] : cases)
        EXPECT_EQ(z.GetFieldText(id), expected) << id;

    // Anything but 10 counts as private, so 7 shows "+" as 0 would.
    z.Prywatne = 7;
    z.Domyslne = false;
    z.Kategoria.clear();
    EXPECT_EQ(z.GetFieldText(5), QStringLiteral("+"));
    EXPECT_EQ(z.GetFieldText(6), QString());
    EXPECT_EQ(z.GetFieldText(-120), QStringLiteral("0"));
    EXPECT_EQ(z.GetFieldText(-130), QStringLiteral("+"));
    // An empty category is replaced by this fixed text, so field -140 is not empty even then.
    EXPECT_EQ(z.GetFieldText(-140), QStringLiteral("@!@!@!@@!@@@!@#@#"));
}

TEST_F(MultimediaTest, OwnerPersonCodeForTheQuickSearch)
{
    // One person with Zmarla set and one without, to tell the codes "9" and "8" apart.
    osoba(10001, [](TDaneOsoby& o) { o.Zmarla = true; });
    osoba(10002);
    struct Case
    {
        int wwwTyp;
        int dotyczyId;
        const char* expected;
    };
    // The id is taken for a person only when WWWTYP is 1: with type 2 the existing person 10001
    // still gives "-", as does an id that is not in the database.
    const Case cases[] = {
        {1, 10001, "9"}, {1, 10002, "8"}, {1, 55555, "-"}, {2, 10001, "-"}, {-1, -1, "-"},
    };
    for (const Case& c : cases) {
        TZdjecie z;
        z.WWWTYP = c.wwwTyp;
        z.DotyczyId = c.dotyczyId;
        EXPECT_EQ(z.GetFieldText(-101), QLatin1String(c.expected)) << c.wwwTyp << " " << c.dotyczyId;
    }
}

TEST_F(MultimediaTest, TypeCaptions)
{
    struct Case
    {
        int typ;
        const char* singular;
        const char* plural;
    };
    // Types 2 and 3 share their captions, and a type without one gives an empty text.
    const Case cases[] = {
        {1, "Zdjęcie", "Zdjęcia"},
        {2, "Wideo|Wideo", "Audio|Wideo"},
        {3, "Wideo|Wideo", "Audio|Wideo"},
        {4, "Strona WWW", "Strony WWW"},
        {5, "Dokument", "Dokumenty"},
        {7, "", ""},
        {0, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TZdjecie::GetTypName(c.typ, false), QString::fromUtf8(c.singular)) << c.typ;
        EXPECT_EQ(TZdjecie::GetTypName(c.typ, true), QString::fromUtf8(c.plural)) << c.typ;
    }
}

TEST_F(MultimediaTest, ComparisonOfEveryFieldId)
{
    // The setup fills two new records and leaves the rest at their defaults, so the field under
    // test makes the difference.
    struct Case
    {
        int id;
        std::function<void(TZdjecie&, TZdjecie&)> setup;
        int expected; // sign of a against b, ascending
    };
    const Case cases[] = {
        {1,
         [](TZdjecie& a, TZdjecie& b) {
             // Letters are compared before their case: "a" comes before "B".
             a.Nazwa = QStringLiteral("a");
             b.Nazwa = QStringLiteral("B");
         },
         -1},
        {1,
         [](TZdjecie& a, TZdjecie& b) {
             // When the letters are equal, case decides after all and the lower-case one comes
             // first, so the two do not compare as equal.
             a.Nazwa = QStringLiteral("b");
             b.Nazwa = QStringLiteral("B");
         },
         -1},
        {3,
         [](TZdjecie& a, TZdjecie& b) {
             // Ż is a letter of its own after Z, so "Żaba" follows "Zebra" although "a" comes
             // before "e".
             a.Opis = QStringLiteral("Żaba");
             b.Opis = QStringLiteral("Zebra");
         },
         1},
        {20, [](TZdjecie& a, TZdjecie&) { a.Kategoria = QStringLiteral("x"); }, 1},
        {50,
         [](TZdjecie& a, TZdjecie& b) {
             a.Dotyczy = QStringLiteral("Osoba");
             b.Dotyczy = QStringLiteral("Miejsce");
         },
         1},
        {60,
         [](TZdjecie& a, TZdjecie& b) {
             a.DotyczyOpis = QStringLiteral("x");
             b.DotyczyOpis = QStringLiteral("x");
         },
         0},
        {10,
         [](TZdjecie& a, TZdjecie& b) {
             // Types are ordered by caption and not by number, so 5 comes before 4.
             a.Typ = 5;
             b.Typ = 4;
         },
         -1}, // "Dokument" before "Strona WWW"
        {10,
         [](TZdjecie& a, TZdjecie& b) {
             // Different types with one caption compare as equal.
             a.Typ = 2;
             b.Typ = 3;
         },
         0},
        {2,
         [](TZdjecie& a, TZdjecie& b) {
             // An unknown date sorts before a known one; the next row puts an empty date before
             // the unknown.
             a.Data = data(QStringLiteral("#NN#"));
             b.Data = data(QStringLiteral("1900"));
         },
         -1},
        {2, [](TZdjecie&, TZdjecie& b) { b.Data = data(QStringLiteral("#NN#")); }, -1}, // empty before unknown
        {2,
         [](TZdjecie& a, TZdjecie& b) {
             // A full date sorts after the bare year it falls in.
             a.Data = typed(QStringLiteral("12-03-1900"));
             b.Data = typed(QStringLiteral("1900"));
         },
         1},
        {5,
         [](TZdjecie& a, TZdjecie& b) {
             a.Prywatne = 10;
             b.Prywatne = 0;
         },
         1},
        {6, [](TZdjecie& a, TZdjecie&) { a.Domyslne = true; }, 1},
        {70,
         [](TZdjecie& a, TZdjecie& b) {
             // Ids are compared as numbers; as texts, "10" would come before "9".
             a.DotyczyId = 9;
             b.DotyczyId = 10;
         },
         -1},
        {99999,
         [](TZdjecie& a, TZdjecie& b) {
             a.ID = 10002;
             b.ID = 10001;
         },
         1},
        {25,
         [](TZdjecie& a, TZdjecie& b) {
             // Hash has no order of its own, so records that differ in it compare as equal. The
             // same goes for the ids 0 and -140 below.
             a.Hash = QStringLiteral("b");
             b.Hash = QStringLiteral("a");
         },
         0},
        {0, [](TZdjecie& a, TZdjecie&) { a.Nazwa = QStringLiteral("b"); }, 0},
        {-140, [](TZdjecie& a, TZdjecie&) { a.Kategoria = QStringLiteral("b"); }, 0},
    };
    for (const Case& c : cases) {
        TZdjecie a;
        TZdjecie b;
        c.setup(a, b);
        EXPECT_EQ(sign(TZdjecie::Compare(a, b, c.id, false)), c.expected) << c.id;
        // Here the value itself is checked and not just its sign, so the descending result must be
        // exactly -1, 0 or 1.
        EXPECT_EQ(TZdjecie::Compare(a, b, c.id, true), -c.expected) << c.id;
    }
}

TEST_F(MultimediaTest, FilePathsSortResolvedAndFilterStored)
{
    // In this mode GetFilePath(false) replaces the "[#]" mark with the picture folder.
    gWersjaMobilna = true;
    UstawieniaGlobalne::PictureFolder = QStringLiteral("/zz/multimedia/");
    TZdjecie a;
    // The spaces after the mark vary in stored paths; all three are dropped when the path is
    // resolved.
    a.Plik = QStringLiteral("[#]   zdjecia/a.jpg");
    TZdjecie b;
    b.Plik = QStringLiteral("/aa/b.jpg");
    EXPECT_EQ(a.GetFilePath(true), a.Plik);
    EXPECT_EQ(a.GetFilePath(false), QStringLiteral("/zz/multimedia/zdjecia/a.jpg"));
    EXPECT_EQ(b.GetFilePath(false), b.Plik);
    // As stored, "[" sorts before "/"; as used, "/zz" sorts after "/aa".
    ASSERT_LT(CompareText(a.Plik, b.Plik), 0);
    // Sorting goes by the resolved path, so a follows b here, the opposite of the stored order.
    EXPECT_EQ(TZdjecie::Compare(a, b, 4, false), 1);
    // A filter value is compared with the stored text, mark and spaces included; the resolved path
    // does not match.
    EXPECT_EQ(a.CompareWithText(4, QStringLiteral("[#]   zdjecia/a.jpg")), 0);
    EXPECT_NE(a.CompareWithText(4, QStringLiteral("/zz/multimedia/zdjecia/a.jpg")), 0);

    gWersjaMobilna = false;
    // With the mode off, the mark stays in the path even when the resolved form is asked for.
    EXPECT_EQ(a.GetFilePath(false), a.Plik);
}

TEST_F(MultimediaTest, ComparisonWithAFilterValue)
{
    TZdjecie z;
    z.ID = 10050;
    z.Nazwa = QStringLiteral("Portret");
    z.Opis = QStringLiteral("opis");
    z.Plik = QStringLiteral("/a/b.jpg");
    z.Kategoria = QStringLiteral("Rodzina");
    z.Dotyczy = QStringLiteral("Osoba");
    z.DotyczyOpis = QStringLiteral("Jan");
    z.DotyczyId = 10001;
    z.Prywatne = 0;
    z.Typ = 1;
    z.Data = typed(QStringLiteral("15-03-1900"));

    struct Case
    {
        int id;
        const char* value;
        int expected;
    };
    // Text comparison minds letter case, so "portret" is not equal to "Portret". The flags compare
    // as "+" and "-", and a record that is not the default matches "-" although its display text
    // is empty. Against a value that is no number, like "x" or an empty text, an id counts as
    // greater.
    const Case cases[] = {
        {1, "Portret", 0},  {1, "portret", 1},   {1, "Q", -1},         {3, "opis", 0},
        {4, "/a/b.jpg", 0}, {20, "Rodzina", 0},  {50, "Osoba", 0},     {60, "Jan", 0},
        {10, "Zdjęcie", 0}, {10, "Dokument", 1}, {5, "+", 0},          {5, "-", 1}, // the collation puts "-" first
        {6, "-", 0},        {6, "+", -1},        {2, "15-03-1900", 0}, {2, "1901", -1},
        {2, "1899", 1},     {70, "10001", 0},    {70, "x", 1},         {99999, "10051", -1},
        {99999, "", 1},     {25, "abc", 0},      {0, "x", 0},          {-140, "x", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sign(z.CompareWithText(c.id, QString::fromUtf8(c.value))), c.expected) << c.id << " " << c.value;

    // A date that cannot be compared.
    z.Data.Clear();
    // The exact value matters: -100 lies apart from the -1, 0 and 1 of an ordinary result, so a
    // missing date can be told from an earlier one.
    EXPECT_EQ(z.CompareWithText(2, QStringLiteral("1900")), -100);
}

TEST_F(MultimediaTest, WildcardMatch)
{
    struct Case
    {
        const char* text;
        const char* pattern;
        bool expected;
    };
    // The pattern must cover the whole text, so "Krak" does not match "Kraków". Beside letters "?"
    // stands for one character, as in "Kr?ków". In a pattern made only of "?" and "*" it has to be
    // found as itself: "*?*" matches "?" but not "a".
    const Case cases[] = {
        {"Kraków", "*KRA*", true}, {"Kraków", "kraków", true}, {"Kraków", "Krak", false}, {"Kraków", "Kr?ków", true},
        {"Kraków", "*ó?", true},   {"", "**", true},           {"", "*?*", false},        {"?", "*?*", true},
        {"a", "*?*", false},       {"a", "?", false},          {"?", "?*", true},         {"ab", "a*b*", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchWildcard(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern)), c.expected)
            << c.text << " " << c.pattern;
}

TEST_F(MultimediaTest, ListFilter)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The filter on missing files looks at the disk, so this file is really created, empty, and
    // the one for record c is not.
    const QString exists = dir.filePath(QStringLiteral("a.jpg"));
    QFile f(exists);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    TZdjecie a; // a private photo whose file exists
    a.ID = 10001;
    a.Typ = 1;
    a.Prywatne = 0;
    a.Plik = exists;
    a.Nazwa = QStringLiteral("Portret Jana");
    a.Kategoria = QStringLiteral("Rodzina");
    a.Data = typed(QStringLiteral("15-03-1900"));
    TZdjecie b; // a public web page without a date
    b.ID = 10002;
    b.Typ = 4;
    b.Prywatne = 10;
    b.Plik = QStringLiteral("https://example.com/");
    b.Nazwa = QStringLiteral("Strona");
    TZdjecie c; // a public video whose file is missing
    c.ID = 10003;
    c.Typ = 2;
    c.Prywatne = 10;
    c.Plik = dir.filePath(QStringLiteral("missing.mp4"));
    c.Nazwa = QStringLiteral("?");
    c.Data = typed(QStringLiteral("1910"));

    // A filter setup and the letters of the records that should pass it, in the order a, b, c.
    struct Case
    {
        const char* what;
        std::function<void(KVFiltr&)> setup;
        const char* passing; // of "abc"
    };
    // Makes a setup that fills condition n, counted from 0, with a field id, an operator and a
    // value. The parameters are captured by copy because the setup runs later, from the table.
    const auto condition = [](int n, int kol, int oper, const char* war) {
        return [=](KVFiltr& f) {
            // KVFiltr keeps its four conditions in separately numbered members; these arrays of
            // pointers let n choose among them.
            int* kols[] = {&f.Kol1, &f.Kol2, &f.Kol3, &f.Kol4};
            int* opers[] = {&f.Oper1, &f.Oper2, &f.Oper3, &f.Oper4};
            QString* wars[] = {&f.War1, &f.War2, &f.War3, &f.War4};
            *kols[n] = kol;
            *opers[n] = oper;
            *wars[n] = QString::fromUtf8(war);
        };
    };
    // Runs two setups on the same filter, so they should use different condition numbers, and then
    // chooses how the conditions are joined.
    const auto both = [](std::function<void(KVFiltr&)> x, std::function<void(KVFiltr&)> y, bool orJoin = false) {
        return [=](KVFiltr& f) {
            x(f);
            y(f);
            f.OperatorAnd = !orJoin;
        };
    };
    // The web page b counts neither as a missing file nor as an existing one. A record without a
    // date passes neither "after" nor "not after", so b is in neither result for 1800. Column -1
    // switches a condition off before its operator is looked at. The privacy choice is required
    // even with OR: in the last row a has the right name but is private, and b and c fail on the
    // name.
    const Case cases[] = {
        {"a new filter", [](KVFiltr&) {}, "abc"},
        {"private only", [](KVFiltr& f) { f.Prywatne = 1; }, "a"},
        {"public only", [](KVFiltr& f) { f.Prywatne = 2; }, "bc"},
        {"file missing", [](KVFiltr& f) { f.BrakPowiazaniaZPlikiem = 1; }, "c"},
        {"file exists", [](KVFiltr& f) { f.BrakPowiazaniaZPlikiem = 2; }, "a"},
        {"date after 1800", condition(0, 2, 0, "1800"), "ac"},
        {"date not after 1800", condition(0, 2, 4, "1800"), ""},
        {"date equal to a year", condition(0, 2, 2, "1910"), "c"},
        {"name contains, any case", condition(0, 1, 5, "jana"), "a"},
        {"name does not contain", condition(0, 1, 6, "jana"), "bc"},
        {"contains \"?\"", condition(0, 1, 5, "?"), "c"},
        {"category empty", condition(0, 20, 7, ""), "bc"},
        {"category not empty", condition(0, 20, 8, ""), "a"},
        {"id equal", condition(0, 99999, 2, "10002"), "b"},
        {"stored path equal", condition(0, 4, 2, "https://example.com/"), "b"},
        {"not default", condition(0, 6, 2, "-"), "abc"},
        {"unknown operator", condition(0, 1, 9, "x"), ""},
        {"skipped condition", condition(0, -1, 9, "x"), "abc"},
        {"condition 4 alone", condition(3, 10, 2, "Strona WWW"), "b"},
        {"AND", both(condition(0, 10, 2, "Zdjęcie"), condition(1, 5, 2, "+")), "a"},
        {"AND failing", both(condition(0, 10, 2, "Zdjęcie"), condition(1, 5, 2, "-")), ""},
        {"OR", both(condition(0, 10, 2, "Strona WWW"), condition(1, 1, 5, "portret"), true), "ab"},
        {"OR with the privacy choice", both([](KVFiltr& f) { f.Prywatne = 2; }, condition(1, 1, 5, "portret"), true),
         ""},
    };
    for (const Case& t : cases) {
        // A new filter for each row, so no condition carries over from the one before.
        KVFiltr filtr;
        t.setup(filtr);
        QString passing;
        for (const auto& [name, z] : {std::pair{'a', &a}, std::pair{'b', &b}, std::pair{'c', &c}}) {
            if (z->MatchesFiltr(filtr))
                passing += QLatin1Char(name);
        }
        EXPECT_EQ(passing, QLatin1String(t.passing)) << t.what;
    }
}

TEST_F(MultimediaTest, SettersMarkTheListChangedAndCountChanges)
{
    TZdjecie* z = item(10001);
    // Adding a record does not raise this flag; the setters below do.
    EXPECT_FALSE(baza.ZmianyMultimediow);
    z->SetNazwa(QStringLiteral("Portret"));
    EXPECT_TRUE(baza.ZmianyMultimediow);
    baza.ZmianyMultimediow = false;
    z->Opis = QStringLiteral("plain field writes do not");
    z->SetPlik(QStringLiteral("/a/b.jpg"));
    EXPECT_TRUE(baza.ZmianyMultimediow);
    EXPECT_EQ(z->Plik, QStringLiteral("/a/b.jpg"));

    // Written directly and before counting starts, so the record is already public when "abc" is
    // read as 10 further down.
    z->Prywatne = 10;
    baza.SetChangeCounting(true);
    z->SetAttributeText(1, QStringLiteral("Portret"));   // same
    z->SetAttributeText(1, QStringLiteral("Portret 2")); // changed
    z->SetAttributeText(5, QStringLiteral("abc"));       // reads as 10, but the texts differ
    z->SetAttributeText(11, QStringLiteral("1"));        // ignored
    // The two counted writes are "Portret 2" and "abc". The second counts although the value stays
    // 10, because the given text differs from the stored "10".
    EXPECT_EQ(baza.LiczbaZmian, 2);
    EXPECT_EQ(z->Prywatne, 10);
}

TEST_F(MultimediaTest, ViewerEditionPathsLieBelowTheProgramFolder)
{
    struct Case
    {
        bool viewer;
        int typ;
        const char* stored;
        const char* expected;
    };
    // In a viewer edition a relative path gets the program folder in front and forward slashes
    // throughout: multimedia\a.jpg becomes /opt/kvview/multimedia/a.jpg. A path with a drive
    // letter counts as absolute on every platform and is left alone, backslashes included.
    const Case cases[] = {
        {true, 1, "multimedia\\a.jpg", "/opt/kvview/multimedia/a.jpg"},
        {true, 5, "dok.pdf", "/opt/kvview/dok.pdf"},
        {true, 4, "www.example.com", "www.example.com"}, // a web page keeps its address
        {true, 1, "/home/jan/a.jpg", "/home/jan/a.jpg"}, // absolute paths say where the file is
        {true, 1, "C:\\Zdjecia\\a.jpg", "C:\\Zdjecia\\a.jpg"},
        {false, 1, "multimedia\\a.jpg", "multimedia\\a.jpg"},
    };
    for (const Case& c : cases) {
        TZdjecie z;
        z.Typ = c.typ;
        z.Plik = QString::fromLatin1(c.stored);
        z.ApplyViewerPath(c.viewer, QStringLiteral("/opt/kvview/"));
        EXPECT_EQ(z.Plik, QString::fromLatin1(c.expected)) << c.stored;
    }
    // The test program is no viewer edition.
    TZdjecie z;
    z.Plik = QStringLiteral("a.jpg");
    // Without arguments the edition is taken from the running program.
    z.ApplyViewerPath();
    EXPECT_EQ(z.Plik, QStringLiteral("a.jpg"));
}

TEST_F(MultimediaTest, FieldListsColumnsAndAlignment)
{
    FieldList lista;
    // With false the list opens with a prompt entry of id -2, which is no field; with true it
    // holds the fields alone.
    TZdjecie::FillColumnList(lista, false);
    EXPECT_EQ(ids(lista), QList<int>({-2, 1, 2, 20, 3, 4, 5, 6, 10, 70, 50, 60, 99999}));
    EXPECT_EQ(lista.first().caption, QStringLiteral("Wybierz =>"));
    EXPECT_EQ(lista[7].caption, QStringLiteral("Domyślne"));
    EXPECT_EQ(lista.last().caption, QStringLiteral("ID"));
    // The same list is filled again and must hold nothing of the earlier fill, so each call starts
    // by emptying it.
    TZdjecie::FillColumnList(lista, true);
    EXPECT_EQ(ids(lista), QList<int>({1, 2, 20, 3, 4, 5, 6, 10, 70, 50, 60, 99999}));
    TZdjecie::FillReplaceFieldList(lista, false);
    EXPECT_EQ(ids(lista), QList<int>({-2, 1, 3, 4, 20}));
    TZdjecie::FillReplaceFieldList(lista, true);
    EXPECT_EQ(ids(lista), QList<int>({1, 3, 4, 20}));

    QList<RaportItem> kolumny;
    TZdjecie::FillDefaultColumns(kolumny);
    // Pairs of field id and column width, in the order of the columns.
    const std::pair<int, int> expected[] = {{1, 200},  {2, 100}, {20, 100}, {5, 100}, {6, 100},
                                            {10, 100}, {50, 90}, {60, 250}, {4, 300}};
    ASSERT_EQ(kolumny.size(), std::size(expected));
    for (int i = 0; i < kolumny.size(); ++i) {
        EXPECT_EQ(kolumny[i].Id, expected[i].first);
        EXPECT_EQ(kolumny[i].Width, expected[i].second);
        EXPECT_EQ(kolumny[i].Caption, TZdjecie::GetFieldName(expected[i].first));
    }
    EXPECT_EQ(TZdjecie::GetFieldName(-1), QStringLiteral("LP"));
    EXPECT_EQ(TZdjecie::GetFieldName(70), QStringLiteral("Dotyczy ID"));

    // Dates, the ID and the row number give 3, the two "+" fields 2 and the rest 1. Field 70
    // belongs to the rest although it holds an id.
    const std::pair<int, int> alignments[] = {{2, 3}, {99999, 3}, {-1, 3}, {5, 2}, {6, 2}, {1, 1}, {4, 1}, {70, 1}};
    for (const auto& [id, alignment] : alignments)
        EXPECT_EQ(TZdjecie::GetFieldAlignment(id), alignment) << id;
}

// Pictures of known sizes in a temporary folder, and the HTML settings put
// back afterwards.
class MultimediaHtmlTest : public MultimediaTest
{
protected:
    void SetUp() override
    {
        MultimediaTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running without its folder.
        ASSERT_TRUE(dir.isValid());
        folder = dir.path() + QStringLiteral("/Rodzina");
        // The folder has to exist before the picture is saved, since saving an image does not
        // create it.
        QDir().mkpath(folder);
        picture = folder + QStringLiteral("/Portret Ab.PNG");
        ASSERT_TRUE(QImage(200, 100, QImage::Format_RGB32).save(picture, "PNG"));
        UstawieniaGlobalne::MaksymalnaSzerokoscMiniaturek = QStringLiteral("300");
        KVData::AddYearEnding = false;
    }

    // The part of a file URL after "file:///".
    QString url(const QString& path) const { return QStringLiteral("file:///") + path.mid(1); }

    // The temporary folder and the picture in it are removed when the fixture is destroyed.
    QTemporaryDir dir;
    QString folder;
    QString picture;
    const QString nazwa = QStringLiteral("Jan \"Kowal\" <Nowak> & syn's #ZDJECIE_OPIS");
    const QString nazwaHtml = QStringLiteral("Jan &quot;Kowal&quot; &lt;Nowak&gt; &amp; syn&#39;s #ZDJECIE_OPIS");
};

TEST_F(MultimediaHtmlTest, ReportPhotoHeight)
{
    // A 200 x 100 picture asked at 200 pixels would be 400 wide.
    const std::pair<const char*, double> cases[] = {{"-", 200},   {"300", 150}, {"400", 200},
                                                    {"500", 200}, {"abc", 200}, {"0", 200}};
    // With the limit 300 the width of 400 is scaled by 300/400, so the height of 200 becomes 150.
    // At 400 and 500 the picture fits and keeps its height. A limit that is no number, or is 0,
    // sets no limit.
    for (const auto& [limit, expected] : cases) {
        UstawieniaGlobalne::MaksymalnaSzerokoscMiniaturek = QString::fromLatin1(limit);
        EXPECT_DOUBLE_EQ(GetReportPhotoHeight(picture, 200), expected) << limit;
    }
    // The loop ended with the limit "0". A working limit is put back, so the unchanged height
    // below is due to the missing picture, whose width is unknown.
    UstawieniaGlobalne::MaksymalnaSzerokoscMiniaturek = QStringLiteral("300");
    EXPECT_DOUBLE_EQ(GetReportPhotoHeight(folder + QStringLiteral("/missing.png"), 200), 200);
}
