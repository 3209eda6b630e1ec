// The field catalogues: entries in data-file order, lookup by name, and the
// stored-text setter and getter of every attribute.

#include "ModelTestSupport.h"

#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"

#include <QSet>

using namespace orma::test;

namespace {

// Checks the field catalogues of persons and unions against two expected tables, then drives the
// text setters and getters through those catalogues. A catalogue pairs a name with a numeric id at
// a fixed position, and the setters and getters reach a field by id or by that position. The
// round-trip tests take each id from a filled catalogue, get a fitting text from sampleFor and
// expect it back unchanged by both routes. The lenient-reading tests feed odd texts by id and
// compare what the getter gives afterwards. The last test counts changes through the fixture's
// database, where switching the counting on and off matters.
struct Entry
{
    // Compared exactly, with letter case and punctuation, so the trailing dot in "Datawstawienia."
    // is part of the name.
    const char* name;
    // The id is independent of the position: "Przyczynazgonu" has id 31 but stands at position 42,
    // counted from 0.
    int id;
};

// The row order is part of the expectation, because the positional setter and getter find a field
// by its row. Inserting a row shifts the position of those after it; the change-counting test, for
// one, relies on "Nazwisko" being at 3.
const Entry kOsoba[] = {
    {"Pole1", 1},
    {"Identyfikator", 101},
    {"Grupa", 102},
    {"Nazwisko", 2},
    {"Rodowe", 3},
    {"ImiePierwsze", 4},
    {"ImieDrugie", 5},
    {"Plec", 6},
    {"Dataur", 7},
    {"Tytul", 330},
    {"Sufiks", 331},
    {"Zmarla", 9},
    {"Datazg", 10},
    {"Datapog", 321},
    {"Datapoc", 320},
    {"FormaPoch", 332},
    {"Publikacja", 110},
    {"Woj", 43},
    {"Panstwo", 34},
    {"Miejscowosc", 35},
    {"Kod", 39},
    {"Ulica", 40},
    {"UlicaNumer", 440},
    {"Poczta", 41},
    {"Miejsceur", 12},
    {"Miejscezg", 13},
    {"Miejscepochowku", 14},
    {"Miejscepog", 322},
    {"Telefon", 15},
    {"Dataimienin", 16},
    {"Email", 17},
    {"WWW", 18},
    {"Zawodwyuczony", 19},
    {"Zawodwykonywany", 20},
    {"Obecnystatus", 21},
    {"Wyksztalcenie", 22},
    {"GrupaKrwi", 23},
    {"Zainteresowania", 240},
    {"Pole2", 27},
    {"Pole3", 28},
    {"Pole4", 29},
    {"Opiszgonu", 30},
    {"Przyczynazgonu", 31},
    {"Telefon2", 32},
    {"EMail2", 33},
    {"Nick", 222},
    {"Danekompletne", 36},
    {"Datawstawienia.", 37},
    {"Dataaktualizacji", 38},
    {"IdZdjecieDomyslne", 42},
    {"O1", 51},
    {"O2", 52},
    {"O3", 53},
    {"O4", 54},
    {"O5", 55},
    {"O6", 56},
    {"O7", 57},
    {"O1P", 61},
    {"O2P", 62},
    {"O3P", 63},
    {"O4P", 64},
    {"O5P", 65},
    {"O6P", 66},
    {"O7P", 67},
    {"O1Tekst", 71},
    {"O2Tekst", 72},
    {"O3Tekst", 73},
    {"O4Tekst", 74},
    {"O5Tekst", 75},
    {"O6Tekst", 76},
    {"O7Tekst", 77},
    {"Notatki", 80},
    {"OpisWidok", 90},
    {"Nar", 250},
    {"Rel", 306},
    {"RelC", 307},
    {"DataChrztu", 300},
    {"MiejsceChrztu", 301},
    {"IdMatkaCh", 302},
    {"IdOjciecCh", 303},
    {"MatkaCh", 304},
    {"OjciecCh", 305},
    {"Rocznice", 333},
    {"BezCh", 340},
    {"BezWsp", 341},
    {"AtrName1", 410},
    {"AtrValue1", 411},
    {"AtrName2", 412},
    {"AtrValue2", 413},
    {"AtrName3", 414},
    {"AtrValue3", 415},
    {"AtrName4", 416},
    {"AtrValue4", 417},
    {"SelectColor", 1000},
};

// Ids are separate from those of persons: 7 is "Opis" here but "Dataur" there, and 10 is
// "DaneKompletne" here but "Datazg" there. An id therefore means nothing without knowing which
// record it belongs to.
const Entry kRodzina[] = {
    {"Maz", 1},
    {"Zona", 2},
    {"Opis", 7},
    {"USERID", 101},
    {"GRUPA", 102},
    {"TYPE_F", 19},
    {"SK_N", 20},
    {"SK_D", 21},
    {"SK_P", 22},
    {"ENGA", 30},
    {"ENGA_D", 31},
    {"ENGA_P", 32},
    {"END", 40},
    {"END_D", 41},
    {"END_P", 42},
    {"SC_N", 50},
    {"SC_D", 51},
    {"SC_P", 52},
    {"DaneKompletne", 10},
    {"DataWstawienia", 11},
    {"DataAktualizacji", 12},
    {"IdZdjecieDom", 14},
    {"Notatki", 80},
    {"DaneZa", 120},
    {"BezCh", 130},
    {"SwMID", 140},
    {"SwZID", 141},
    {"SwMTXT", 142},
    {"SwZTXT", 143},
    {"MName", 160},
    {"ZName", 161},
    {"Atr1N", 180},
    {"Atr1V", 181},
    {"Atr2N", 182},
    {"Atr2V", 183},
    {"SelectColor", 1000},
};

// N is deduced from the array reference, so the expected size follows the table when rows are
// added. Passing a plain pointer would not compile.
template <size_t N>
void expectCatalogue(const AttributeCatalog& c, const Entry (&expected)[N])
{
    // A wrong count stops here, before the loop could index past the end of the expected table.
    // ASSERT leaves only this helper; the calling test carries on after it.
    ASSERT_EQ(c.Count(), static_cast<int>(N));
    for (int i = 0; i < c.Count(); ++i) {
        // QLatin1String is enough because the names in both tables are plain ASCII.
        EXPECT_EQ(c.Name(i), QLatin1String(expected[i].name)) << "position " << i;
        EXPECT_EQ(c.Id(i), expected[i].id) << expected[i].name;
        // Every name is found whatever its letter case, at its own position.
        EXPECT_EQ(c.IndexOf(c.Name(i).toUpper()), i);
        EXPECT_EQ(c.FindId(c.Name(i).toLower()), expected[i].id);
    }
    // An unknown name gives -1 rather than 0.
    EXPECT_EQ(c.FindId(QStringLiteral("NoSuchAttribute")), -1);
}

// A stored text that reads back unchanged, by the kind of field.
QString sampleFor(int id, bool osoba)
{
    static const QSet<int> osobaDates{7, 10, 300, 320, 321};
    static const QSet<int> osobaNumbers{6, 42, 302, 303, 332, 333, 1000};
    // Flags are kept apart from numbers because "12345" would not survive: "Zmarla" (9) set to "2"
    // reads back as "1".
    static const QSet<int> osobaFlags{9, 36, 340, 341};
    static const QSet<int> rodzinaDates{21, 31, 41, 51};
    // The yes/no-like union fields 10, 120 and 130 are listed as numbers, because a union keeps
    // the number as given: 130 set to "5" reads back "5".
    static const QSet<int> rodzinaNumbers{1, 2, 19, 30, 40, 10, 14, 120, 130, 140, 141, 1000};
    if (osoba ? osobaDates.contains(id) : rodzinaDates.contains(id))
        return QStringLiteral("#200031900#00001910");
    if (osoba ? osobaNumbers.contains(id) : rodzinaNumbers.contains(id))
        return QStringLiteral("12345");
    if (osoba && osobaFlags.contains(id))
        return QStringLiteral("1");
    // The stamps use day-month-year text, unlike the other dates, and have different ids in the
    // two records: 37 and 38 for persons, 11 and 12 for unions.
    if ((osoba && (id == 37 || id == 38)) || (!osoba && (id == 11 || id == 12)))
        return QStringLiteral("31-12-2020");
    // This mark reads back only as "+" or as nothing, so no other text could make the round trip.
    if (osoba && id == 110)
        return QStringLiteral("+");
    // Mixes Polish letters, a comma, a hyphen and quotation marks, so a setter that trims, splits
    // or re-encodes free text would show up.
    return QStringLiteral("Tekst \u0141\u00f3d\u017a, 1-2 \"x\"");
}

} // namespace

class CatalogueTest : public ModelTest
{
};

TEST_F(CatalogueTest, PersonCatalogueHasItsEntriesInFileOrder)
{
    AttributeCatalog c;
    // An entry already present must vanish when the second argument is true. If it stayed, the
    // count would be 95 instead of 94 and each expected row would be one position off.
    c.Add(QStringLiteral("stale"), 5);
    TDaneOsoby::FillAttributeCatalog(c, true);
    expectCatalogue(c, kOsoba);
    // Without clearing, the entries are appended.
    TDaneOsoby::FillAttributeCatalog(c, false);
    // 94 entries twice over. The names are now duplicated, and the lookup below must give the
    // first match, 3, not the second copy at 97.
    EXPECT_EQ(c.Count(), 188);
    EXPECT_EQ(c.IndexOf(QStringLiteral("nazwisko")), 3);
}

TEST_F(CatalogueTest, UnionCatalogueHasItsEntriesInFileOrder)
{
    AttributeCatalog c;
    TRodzina::FillAttributeCatalog(c, true);
    expectCatalogue(c, kRodzina);
}

TEST_F(CatalogueTest, EveryPersonAttributeRoundTrips)
{
    AttributeCatalog c;
    TDaneOsoby::FillAttributeCatalog(c, true);
    // By field id and by catalogue position (as the data file's reader and
    // writer reach the fields): the same field each way.
    for (int i = 0; i < c.Count(); ++i) {
        for (const bool byPosition : {false, true}) {
            // A fresh person for each route, so a value left by the setter under test before
            // cannot hide a setter that does nothing.
            TDaneOsoby p;
            p.Zmarla = true; // the cause of death is kept only for the deceased
            const QString sample = sampleFor(c.Id(i), true);
            if (byPosition)
                p.SetAttributeTextAt(i, sample, nullptr);
            else
                p.SetAttributeText(c.Id(i), sample);
            QString scratch;
            // The value is read by both routes whichever one wrote it, which ties the id to the
            // position. If position and id reached different fields, one of the two reads would
            // fail.
            EXPECT_EQ(p.GetAttributeText(c.Id(i)), sample) << c.Name(i).toStdString() << byPosition;
            EXPECT_EQ(p.GetAttributeTextAt(i, scratch), sample) << c.Name(i).toStdString() << byPosition;
        }
    }
}

TEST_F(CatalogueTest, EveryUnionAttributeRoundTrips)
{
    AttributeCatalog c;
    TRodzina::FillAttributeCatalog(c, true);
    for (int i = 0; i < c.Count(); ++i) {
        for (const bool byPosition : {false, true}) {
            // A new union for each route, for the same reason as with persons. Unlike there, no
            // field has to be prepared first.
            TRodzina z;
            const QString sample = sampleFor(c.Id(i), false);
            if (byPosition)
                z.SetAttributeTextAt(i, sample, nullptr);
            else
                z.SetAttributeText(c.Id(i), sample);
            // The positional getter needs a string from the caller; what is compared is its return
            // value, not this string.
            QString scratch;
            EXPECT_EQ(z.GetAttributeText(c.Id(i)), sample) << c.Name(i).toStdString() << byPosition;
            EXPECT_EQ(z.GetAttributeTextAt(i, scratch), sample) << c.Name(i).toStdString() << byPosition;
        }
    }
}

TEST_F(CatalogueTest, PersonStoredTextsAreReadLeniently)
{
    // The default is set to 1 so that the blank and unreadable sexes below, which give "2", cannot
    // be mistaken for a field left at its default.
    UstawieniaGlobalne::DomyslnaPlec = 1;
    struct Case
    {
        int id;
        QString text;
        QString stored; // what the getter gives afterwards
    };
    // Number fields of a person need the whole text to be a number: "12abc" for id 302 gives -1,
    // not 12. The yes-words differ by field: "tak" sets 36 and 110 but not 9, while "1" does not
    // set 110. Ids 8 and 11 are not in the catalogue, yet 8 still answers the getter with "?".
    const Case cases[] = {
        {6, QStringLiteral(" "), QStringLiteral("2")}, // a blank sex is undetermined
        {6, QStringLiteral("abc"), QStringLiteral("2")},
        {9, QStringLiteral("tak"), QStringLiteral("0")}, // only a non-zero number counts
        {9, QStringLiteral("2"), QStringLiteral("1")},
        {36, QStringLiteral("tak"), QStringLiteral("1")},
        {36, QStringLiteral("TAK"), QStringLiteral("1")},
        {36, QStringLiteral("nie"), QStringLiteral("0")},
        {333, QStringLiteral("Y"), QStringLiteral("1")},
        {333, QStringLiteral("5"), QStringLiteral("5")},
        {110, QStringLiteral("tak"), QStringLiteral("+")},
        {110, QStringLiteral("1"), QString()},
        {42, QString(), QStringLiteral("-1")},
        {302, QStringLiteral("x"), QStringLiteral("-1")},
        {302, QStringLiteral("12abc"), QStringLiteral("-1")}, // no leading digits for persons
        {6, QStringLiteral("1x"), QStringLiteral("2")},
        {1000, QString(), QStringLiteral("0")},
        {37, QStringLiteral("nie data"), QString()},
        {37, QStringLiteral("0"), QString()},
        {7, QStringLiteral("garbage"), QString()},
        {8, QStringLiteral("40"), QStringLiteral("?")}, // the age is derived, nothing to set
        {11, QStringLiteral("x"), QString()},
        {12345, QStringLiteral("x"), QString()},
    };
    for (const Case& c : cases) {
        TDaneOsoby p;
        p.SetAttributeText(c.id, c.text);
        EXPECT_EQ(p.GetAttributeText(c.id), c.stored) << c.id << " " << c.text.toStdString();
    }
    // The default sex comes from the setting when the file has no "Plec".
    EXPECT_EQ(TDaneOsoby().Plec, 1);
}

TEST_F(CatalogueTest, PersonMarksAndStampsAsTheFileHoldsThem)
{
    TDaneOsoby p;
    // The field holds whatever was assigned, and the getter reduces it to the mark: this text also
    // reads as "+".
    p.Publikacja = QStringLiteral("zastrzeżone");
    EXPECT_EQ(p.GetAttributeText(110), QStringLiteral("+"));
    // No stamp is no attribute; a stamp reads as that day at midnight.
    EXPECT_EQ(p.GetAttributeText(37), QString());
    p.SetAttributeText(37, QStringLiteral("31-12-2020"));
    // Checks the held value itself, not only its text, so a setter and getter that were wrong in
    // the same way would still fail.
    EXPECT_EQ(DayNumberToDateTime(p.Datawstawienia), QDateTime(QDate(2020, 12, 31), QTime(0, 0)));
    // These attributes are never empty, so every person element carries them.
    for (int id : {6, 9, 36, 42, 302, 303, 332, 333, 340, 341, 1000})
        EXPECT_FALSE(TDaneOsoby().GetAttributeText(id).isEmpty()) << id;
}

TEST_F(CatalogueTest, CauseOfDeathIsHeldAsItsCaption)
{
    struct Case
    {
        bool zmarla;
        QString text;
        QString held;
    };
    // Numbers from 0 to 11 are turned into captions; the cases take both ends and the first value
    // beyond each. Below the range the text is dropped, while "12" is kept as free text, just like
    // a written cause. For a person not marked as deceased both a number and a written cause give
    // nothing.
    const Case cases[] = {
        {true, QStringLiteral("3"), QStringLiteral("Atak serca")},
        {true, QStringLiteral("0"), QStringLiteral("Brak informacji")},
        {true, QStringLiteral("11"), QStringLiteral("Inna przyczyna")},
        {true, QStringLiteral("-1"), QString()},
        {true, QStringLiteral("12"), QStringLiteral("12")},
        {true, QStringLiteral("gruźlica"), QStringLiteral("gruźlica")},
        {false, QStringLiteral("3"), QString()},
        {false, QStringLiteral("gruźlica"), QString()},
    };
    for (const Case& c : cases) {
        TDaneOsoby p;
        // Must come before the setter, which depends on this flag.
        p.Zmarla = c.zmarla;
        p.SetAttributeText(31, c.text);
        EXPECT_EQ(p.Przyczynazgonu(), c.held) << c.text.toStdString();
    }
    // Read attribute by attribute, "Zmarla" comes first.
    TDaneOsoby p;
    // Follows the catalogue order, where "Zmarla" is at position 11 and the cause of death at 42.
    // Moving the flag behind the cause in the catalogue would break reading in file order.
    p.SetAttributeText(9, QStringLiteral("1"));
    p.SetAttributeText(31, QStringLiteral("3"));
    EXPECT_EQ(p.Przyczynazgonu(), QStringLiteral("Atak serca"));
}

TEST_F(CatalogueTest, UnionStoredTextsAreReadLeniently)
{
    struct Case
    {
        int id;
        QString text;
        QString stored;
    };
    // Defaults for a blank differ by field: 1 for id 19, 0 for 1000 and -1 for 1, 14 and 140. A
    // yes-word is recognised before digits are looked for, so "tak" gives 1 for 120 but 0 for 30.
    // Persons are stricter: there "12abc" is refused, here it gives 12.
    const Case cases[] = {
        // Only a blank number gives the field's default; any other text
        // gives the value of its leading digits, 0 when it has none.
        {1, QStringLiteral("abc"), QStringLiteral("0")},
        {1, QStringLiteral("12abc"), QStringLiteral("12")},
        {1, QString(), QStringLiteral("-1")},
        {1, QStringLiteral("  "), QStringLiteral("-1")},
        {2, QStringLiteral(" 42"), QStringLiteral("42")},
        {2, QStringLiteral("7x"), QStringLiteral("7")},
        {2, QStringLiteral("-3 "), QStringLiteral("-3")},
        {19, QString(), QStringLiteral("1")},
        {19, QStringLiteral("x"), QStringLiteral("0")},
        {19, QStringLiteral("2a"), QStringLiteral("2")},
        {19, QStringLiteral("7"), QStringLiteral("7")}, // no range is enforced
        {40, QStringLiteral("x"), QStringLiteral("0")},
        {40, QStringLiteral("3."), QStringLiteral("3")},
        {14, QStringLiteral("x"), QStringLiteral("0")},
        {14, QStringLiteral("15#"), QStringLiteral("15")},
        {14, QString(), QStringLiteral("-1")},
        {140, QString(), QStringLiteral("-1")},
        {140, QStringLiteral("88 osób"), QStringLiteral("88")},
        {141, QStringLiteral("brak"), QStringLiteral("0")},
        {1000, QStringLiteral("255,0"), QStringLiteral("255")},
        {1000, QString(), QStringLiteral("0")},
        {30, QStringLiteral("tak"), QStringLiteral("0")}, // the engagement has no yes-word
        {30, QStringLiteral("1!"), QStringLiteral("1")},
        {120, QStringLiteral("tak"), QStringLiteral("1")},
        {120, QStringLiteral("2x"), QStringLiteral("2")},
        {10, QStringLiteral("+"), QStringLiteral("1")},
        {10, QStringLiteral("nie"), QStringLiteral("0")},
        {130, QStringLiteral("5"), QStringLiteral("5")}, // a number stays as written
        {130, QStringLiteral("5 dzieci"), QStringLiteral("5")},
        {11, QStringLiteral("nie"), QString()},
        {21, QStringLiteral("15-03-1900"), QStringLiteral("#115031900")},
        {3, QStringLiteral("4"), QString()}, // derived
        {999, QStringLiteral("x"), QString()},
    };
    for (const Case& c : cases) {
        TRodzina z;
        // Starts without a stamp, so the empty result expected for id 11 does not depend on what a
        // new union carries.
        z.DataWstawienia = 0;
        z.SetAttributeText(c.id, c.text);
        EXPECT_EQ(z.GetAttributeText(c.id), c.stored) << c.id << " " << c.text.toStdString();
    }
}

TEST_F(CatalogueTest, ChangeCountingCountsChangedStoredTexts)
{
    // Both records are made before counting is switched on, so building them adds nothing to the
    // total.
    TDaneOsoby* p = osoba(10001, [](TDaneOsoby& o) { o.Nazwisko = QStringLiteral("Nowak"); });
    TRodzina* z = zwiazek(10002, -1, -1);
    baza.SetChangeCounting(true);
    p->SetAttributeText(2, QStringLiteral("Nowak")); // unchanged
    p->SetAttributeText(2, QStringLiteral("nowak")); // letter case counts
    p->SetAttributeText(6, QStringLiteral("2"));     // unchanged
    p->SetAttributeText(12345, QStringLiteral("x")); // unknown id: nothing
    z->SetAttributeText(7, QStringLiteral("opis"));
    // The positional setter counts through the database passed to it, whereas the setter by id
    // takes no such argument and is still counted.
    p->SetAttributeTextAt(3, QStringLiteral("nowak"), &baza); // "Nazwisko" by position: unchanged
    p->SetAttributeTextAt(3, QStringLiteral("Nowacka"), &baza);
    p->SetAttributeTextAt(100000, QStringLiteral("x"), &baza);  // past the catalogue: nothing
    p->SetAttributeTextAt(3, QStringLiteral("Nowak"), nullptr); // no counter given
    // The three are the lower-case surname, the union's description and the surname set by
    // position.
    EXPECT_EQ(baza.LiczbaZmian, 3);
    baza.SetChangeCounting(false);
    p->SetAttributeText(2, QStringLiteral("Kowalski"));
    // After switching off, the total reads 0 rather than staying at 3, and the change just made is
    // not added. Read the total before switching off.
    EXPECT_EQ(baza.LiczbaZmian, 0);
}
