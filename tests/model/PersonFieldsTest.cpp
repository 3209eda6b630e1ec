// Display texts and comparisons of every person field id.

#include "InterfaceLanguage.h"
#include "ModelTestSupport.h"

#include "foundation/DayNumber.h"
#include "model/PersonTexts.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"

#include <QLocale>

#include <optional>

using namespace orma::test;

namespace {

// Field ids whose display text is the stored text as it stands, and which sort
// as texts (and the few of them that do not sort).
const int kPlainTextIds[] = {1,  4,  5,  15, 17, 18, 19, 20,  21,  22,  23,  27,  28,  29,  30,  32,  33, 34,
                             35, 39, 40, 41, 43, 80, 90, 101, 102, 222, 240, 250, 306, 307, 330, 331, 440};
// A subset of kPlainTextIds: both fields are shown as stored, yet comparing by them gives 0 in
// either direction. A field added to the list above that does not sort has to be named here too,
// or the test will expect -1 and 1 for it.
const int kUnsortedTextIds[] = {41, 90};

} // namespace

// The tests reach the person fields through static calls of TDaneOsoby in which a number picks the
// field: GetFieldText for the shown text, Compare for sorting and GetFieldAlignment for a report
// column. Persons that must be found by id, such as godparents and spouses, are made with osoba()
// and joined with zwiazek(), so that they stand in baza; for many comparisons local objects are
// enough. Display settings are global and have to be set before the text is asked for.
class PersonFieldsTest : public ModelTest
{
protected:
    // With both flags off a field comes in its plain form. names puts the name of a free attribute
    // before its value, so "180" becomes "Wzrost: 180"; town swaps a place for the Miejscowosc of
    // its entry in baza.Miejsca. A null p gives an empty text.
    QString text(TDaneOsoby* p, int id, bool names = false, bool town = false)
    {
        return TDaneOsoby::GetFieldText(p, id, names, town);
    }
};

// The text goes in through SetAttributeText and comes out through GetFieldText under the same id,
// so the two have to agree on which member the id means.
TEST_F(PersonFieldsTest, PlainTextFieldsShowAndSortTheStoredText)
{
    // Field 101 is among the ids. Taken as numbers, "Alfa 1" and "Beta 2" would both count as 0
    // and compare equal, so identifiers have to be compared as texts here.
    UstawieniaGlobalne::IDJakoLiczba = false;
    for (int id : kPlainTextIds) {
        // The highest id in the list is 440, so the two persons of a round come from 20001 to
        // 20440 and from 30001 to 30440. The ranges do not meet, and no person in baza gets an id
        // already used by an earlier round.
        TDaneOsoby* a = osoba(20000 + id, [id](TDaneOsoby& o) { o.SetAttributeText(id, QStringLiteral("Alfa 1")); });
        TDaneOsoby* b = osoba(30000 + id, [id](TDaneOsoby& o) { o.SetAttributeText(id, QStringLiteral("Beta 2")); });
        EXPECT_EQ(text(a, id), QStringLiteral("Alfa 1")) << id;
        const bool sorts =
            std::find(std::begin(kUnsortedTextIds), std::end(kUnsortedTextIds), id) == std::end(kUnsortedTextIds);
        // The result is checked for exactly -1 and 1, and descending order turns it round. A
        // person compared with itself has to give 0 in descending order as well, or a sort would
        // be told that it comes before itself.
        EXPECT_EQ(TDaneOsoby::Compare(a, b, id, false), sorts ? -1 : 0) << id;
        EXPECT_EQ(TDaneOsoby::Compare(a, b, id, true), sorts ? 1 : 0) << id;
        EXPECT_EQ(TDaneOsoby::Compare(a, a, id, true), 0) << id;
    }
}

// One richly filled person serves the whole table, so the rows hang together: a changed birth date
// moves the age in field 8 and the texts of 7, 420, 500 and 10000 at once.
TEST_F(PersonFieldsTest, DisplayTextOfEveryOtherField)
{
    // Capitals reach the surnames inside composed texts too, such as "Jan Piotr KOWALSKI" in 420.
    // Field 10000 keeps "Kowalski" as stored, and the mother's surname in 312 stays "Lis".
    UstawieniaGlobalne::NazwiskoDozeLitery = true;
    // The main person names this record in IdOjciecCh, so field 303 builds its text from here,
    // birth date included. The godmother is given as free text instead, and 302 shows that text
    // unchanged.
    TDaneOsoby* ojciecChrzestny = osoba(10050, [](TDaneOsoby& o) {
        o.ImiePierwsze = QStringLiteral("Adam");
        o.Nazwisko = QStringLiteral("Nowak");
        o.Dataur = data(QStringLiteral("#101011920"));
    });
    Q_UNUSED(ojciecChrzestny);
    TDaneOsoby* zona = osoba(10060, [](TDaneOsoby& o) {
        o.ImiePierwsze = QStringLiteral("Anna");
        o.Nazwisko = QStringLiteral("Kowalska");
        o.Plec = 0;
    });
    Q_UNUSED(zona);
    TDaneOsoby* p = osoba(10001, [](TDaneOsoby& o) {
        o.ImiePierwsze = QStringLiteral("Jan");
        o.ImieDrugie = QStringLiteral("Piotr");
        o.Nazwisko = QStringLiteral("Kowalski");
        o.Rodowe = QStringLiteral("Nowak");
        o.Plec = 1;
        o.Dataur = data(QStringLiteral("#115031950"));
        o.Miejsceur = QStringLiteral("Kraków");
        o.Zmarla = true;
        o.Datazg = data(QStringLiteral("#120052010"));
        o.Miejscezg = QStringLiteral("Gdańsk");
        o.Datapoc = data(QStringLiteral("#125052010"));
        o.SetRareText(TDaneOsoby::PoleMiejscepochowku, QStringLiteral("Gdańsk Oliwa"));
        // Day 00 means that month and year alone are known; fields 321 and 530 then start at the
        // month, "05-2010".
        o.Datapog = data(QStringLiteral("#100052010"));
        o.SetRareText(TDaneOsoby::PoleMiejscepog, QStringLiteral("Sopot"));
        o.DataChrztu = data(QStringLiteral("#101041950"));
        o.SetRareText(TDaneOsoby::PoleMiejsceChrztu, QStringLiteral("Kraków"));
        o.SetRareText(TDaneOsoby::PolePrzyczynazgonu, QStringLiteral("Atak serca"));
        o.Danekompletne = 1;
        o.Rocznice = 1;
        o.BezCh = 0;
        o.BezWsp = 1;
        o.Datawstawienia = DateToDayNumber(QDate(2021, 2, 3));
        // So small a stamp leaves field 38 empty, whereas the insertion date above it is shown as
        // 03-02-2021.
        o.Dataaktualizacji = 5;
        o.IdZdjecieDomyslne = 77;
        o.SetRareText(TDaneOsoby::PoleDataimienin, QStringLiteral("24-06"));
        o.SetRareText(TDaneOsoby::PoleUlica, QStringLiteral("Długa"));
        o.SetRareText(TDaneOsoby::PoleUlicaNumer, QStringLiteral("5"));
        o.IdOjciecCh = 10050;
        o.SetRareText(TDaneOsoby::PoleMatkaCh, QStringLiteral("Maria Zielińska"));
        o.ImieOjca = QStringLiteral("Józef");
        o.ImieMatki = QStringLiteral("Zofia");
        o.NazwiskoMatki = QStringLiteral("Lis");
        o.ZnakZodiaku = QStringLiteral("Ryby");
        o.LiczbaPrzodkow = 3;
        o.LiczbaPotomkow = 0;
        o.FormaPoch = 1;
        o.SetRareText(TDaneOsoby::PoleAtrName1, QStringLiteral("Wzrost"));
        o.SetRareText(TDaneOsoby::PoleAtrValue1, QStringLiteral("180"));
        // This value has no attribute name, so field 413 shows it bare even with names on, without
        // a colon in front.
        o.SetRareText(TDaneOsoby::PoleAtrValue2, QStringLiteral("bez nazwy"));
        o.NumerZnacznika = 4;
        // Three fields read this one number: 1002 shows it as it is, 1001 gives its name RED, and
        // 1000 says that a colour is set.
        o.SelectColor = 255;
        o.Zdjecia = {1, 2};
        o.SetRareText(TDaneOsoby::PoleIdentyfikator, QStringLiteral("17"));
        o.SetRareText(TDaneOsoby::PoleO1, QStringLiteral("Akt"));
        o.SetRareText(TDaneOsoby::PoleO1Tekst, QStringLiteral("treść"));
    });
    // The union has to be made before the second id is appended, because 450 lists the ids in
    // their stored order and DaneWspKtoryZwiazek counts them from 0. The ceremony's name, date and
    // place end up together in field 462.
    zwiazek(10070, 10001, 10060, [](TRodzina& z) {
        z.Ceremonia1.NazwaCeremonii = QStringLiteral("Ślub cywilny");
        z.Ceremonia1.DataCeremonii = data(QStringLiteral("#110101975"));
        z.Ceremonia1.MiejsceCeremonii = QStringLiteral("Kraków");
    });
    // No union 10080 is created. Fields 141 and 450 read just the id list and show it all the
    // same, while 460 to 462 follow index 0 to 10070 and do not meet it.
    p->Zwiazki.append(10080); // a second union, 10070 remains the first
    UstawieniaGlobalne::DaneWspKtoryZwiazek = 0;

    struct Case
    {
        int id;
        QString expected;
        bool names = false;
        bool town = false;
    };
    // Some rows need working out. Field 8 counts from 15 March 1950 to 20 May 2010, which is 60,
    // not the age today. Field 100 codes Kowalski as K, 4 for l and a single 2 for s and k
    // together, filled up with 0. Fields 315 and 316 show a count, but 0 descendants come out as
    // "-". Field 340 is empty and 341 "+" because BezCh is 0 and BezWsp is 1. An id that names no
    // field, such as 12345, gives an empty text.
    const Case cases[] = {
        {2, QStringLiteral("KOWALSKI")},
        {3, QStringLiteral("NOWAK")},
        {6, QStringLiteral("M")},
        {7, QStringLiteral("15-03-1950")},
        {8, QStringLiteral("60")},
        {9, QStringLiteral("+")},
        {10, QStringLiteral("20-05-2010")},
        {11, QString()},
        {12, QStringLiteral("Kraków")},
        {13, QStringLiteral("Gdańsk")},
        {14, QStringLiteral("Gdańsk Oliwa")},
        {16, QStringLiteral("24 czerwca")},
        {31, QStringLiteral("Atak serca")},
        {36, QStringLiteral("+")},
        {37, QStringLiteral("03-02-2021")},
        {38, QString()},
        {42, QStringLiteral("77")},
        {51, QString()},
        {71, QString()},
        {100, QStringLiteral("K420")},
        {110, QString()},
        {141, QStringLiteral("2")},
        {300, QStringLiteral("01-04-1950")},
        {301, QStringLiteral("Kraków")},
        {302, QStringLiteral("Maria Zielińska")},
        {303, QStringLiteral("Adam NOWAK  (*01-01-1920)")},
        {304, QString()},
        {305, QString()},
        {310, QStringLiteral("Józef")},
        {311, QStringLiteral("Zofia")},
        {312, QStringLiteral("Lis")},
        {313, QStringLiteral("Ryby")},
        {315, QStringLiteral("3")},
        {316, QStringLiteral("-")},
        {320, QStringLiteral("25-05-2010")},
        {321, QStringLiteral("00-05-2010").mid(3)}, // month and year only
        {322, QStringLiteral("Sopot")},
        {332, QStringLiteral("Kremacja")},
        {333, QStringLiteral("+")},
        {340, QString()},
        {341, QStringLiteral("+")},
        {410, QStringLiteral("Wzrost")},
        {411, QStringLiteral("180")},
        {411, QStringLiteral("Wzrost: 180"), true},
        {413, QStringLiteral("bez nazwy"), true},
        {412, QString()},
        {420, QStringLiteral("Jan Piotr KOWALSKI  (*15-03-1950 Kraków, +20-05-2010 Gdańsk)")},
        {430, QStringLiteral("2")},
        {441, QStringLiteral("Długa 5")},
        {450, QStringLiteral("10070 | 10080")},
        {460, QStringLiteral("Anna KOWALSKA")},
        {461, QStringLiteral("Anna")},
        {462, QStringLiteral("Ślub cywilny, 10-10-1975 Kraków")},
        {470, QStringLiteral("100,0")},
        {480, QStringLiteral("4")},
        {500, QStringLiteral("15-03-1950 Kraków")},
        {510, QStringLiteral("20-05-2010 Gdańsk")},
        {520, QStringLiteral("25-05-2010 Gdańsk Oliwa")},
        {530, QStringLiteral("05-2010 Sopot")},
        {1000, QStringLiteral("SELECT")},
        {1001, QStringLiteral("RED")},
        {1002, QStringLiteral("255")},
        {2000, QStringLiteral("KOWALSKI Jan Piotr z d. NOWAK")},
        {10000, QStringLiteral("##i.#Jan#Piotr#10001#17#n.#Kowalski#r.#Nowak#Kraków#Gdańsk#Gdańsk#Oliwa#15#03#1950#"
                               "20#05#2010#25#05#2010#05#2010#")},
        {10100, QStringLiteral("10001")},
        {99999, QStringLiteral("10001")},
        {310311, QStringLiteral("Józef, Zofia")},
        {12345, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(p, c.id, c.names, c.town), c.expected) << c.id;

    EXPECT_EQ(text(nullptr, 2), QString());
}

// Each row has a person of its own with at most one field set, for gaps, odd input and codes out
// of range that the filled person above cannot show. In the soundex row "Ashcraft" the h does not
// part s from c, so both share one 2; r adds 6 and f adds 1, which makes A261, and the t no longer
// fits.
TEST_F(PersonFieldsTest, FieldRulesOfSingleValues)
{
    struct Case
    {
        const char* what;
        // Fills the fresh person of the row; rareText() supplies such a function for a single text
        // field.
        std::function<void(TDaneOsoby&)> setup;
        int id;
        QString expected;
    };
    // Input without a proper text falls back in different ways. Sex 7 and burial form 9 give an
    // empty text, missing unions, markers and ancestor counts give "-", and a name day that is no
    // date stays as typed: "31-02" is kept, while 29 February is accepted although it needs a leap
    // year. Colour names belong to exact values with blue in the high byte, so 16711680 is BLUE
    // and 32768 GREEN, but 65280, a brighter green, is INNY.
    const Case cases[] = {
        {"sex female", [](TDaneOsoby& o) { o.Plec = 0; }, 6, QStringLiteral("K")},
        {"sex undetermined", [](TDaneOsoby& o) { o.Plec = 2; }, 6, QStringLiteral("?")},
        {"sex out of range", [](TDaneOsoby& o) { o.Plec = 7; }, 6, QString()},
        {"no birth date: no age", [](TDaneOsoby&) {}, 8, QString()},
        {"living, year of birth only", [](TDaneOsoby& o) { o.Dataur = data(QStringLiteral("1990")); }, 8,
         QStringLiteral("34")},
        {"cause hidden for the living", rareText(TDaneOsoby::PolePrzyczynazgonu, QStringLiteral("x")), 31, QString()},
        {"empty name day", rareText(TDaneOsoby::PoleDataimienin, QStringLiteral("  -  ")), 16, QString()},
        {"name day 29 February", rareText(TDaneOsoby::PoleDataimienin, QStringLiteral("29-02")), 16,
         QStringLiteral("29 lutego")},
        {"name day 31 February", rareText(TDaneOsoby::PoleDataimienin, QStringLiteral("31-02")), 16,
         QStringLiteral("31-02")},
        {"name day not a number", rareText(TDaneOsoby::PoleDataimienin, QStringLiteral("xx-02")), 16,
         QStringLiteral("xx-02")},
        {"no unions", [](TDaneOsoby&) {}, 141, QStringLiteral("-")},
        {"no unions: no union ids", [](TDaneOsoby&) {}, 450, QString()},
        {"ancestors not computed", [](TDaneOsoby&) {}, 315, QStringLiteral("-")},
        {"green is another colour", [](TDaneOsoby& o) { o.SelectColor = 65280; }, 1001, QStringLiteral("INNY")},
        {"no colour", [](TDaneOsoby&) {}, 1001, QStringLiteral("BLACK")},
        {"no colour mark", [](TDaneOsoby&) {}, 1000, QStringLiteral("BLACK")},
        {"blue", [](TDaneOsoby& o) { o.SelectColor = 16711680; }, 1001, QStringLiteral("BLUE")},
        {"green", [](TDaneOsoby& o) { o.SelectColor = 32768; }, 1001, QStringLiteral("GREEN")},
        {"yellow", [](TDaneOsoby& o) { o.SelectColor = 65535; }, 1001, QStringLiteral("YELLOW")},
        {"restricted", [](TDaneOsoby& o) { o.Publikacja = QStringLiteral("+"); }, 110, QStringLiteral("+")},
        {"soundex of a short name", [](TDaneOsoby& o) { o.Nazwisko = QStringLiteral(" lee "); }, 100,
         QStringLiteral("L000")},
        {"soundex skips H and W", [](TDaneOsoby& o) { o.Nazwisko = QStringLiteral("Ashcraft"); }, 100,
         QStringLiteral("A261")},
        {"soundex of nothing", [](TDaneOsoby&) {}, 100, QString()},
        {"no marker", [](TDaneOsoby&) {}, 480, QStringLiteral("-")},
        {"one parent name", [](TDaneOsoby& o) { o.ImieMatki = QStringLiteral("Ewa"); }, 310311, QStringLiteral("Ewa")},
        {"no godparent", [](TDaneOsoby&) {}, 303, QString()},
        {"burial form unknown code", [](TDaneOsoby& o) { o.FormaPoch = 9; }, 332, QString()},
        {"unknown quality", [](TDaneOsoby&) {}, 470, QStringLiteral("0,0")},
    };
    for (const Case& c : cases) {
        // Persons of earlier rows stay in baza during the loop, so each row asks for an id that is
        // still free.
        TDaneOsoby* p = osoba(baza.NextId(), c.setup);
        EXPECT_EQ(text(p, c.id), c.expected) << c.what;
    }
}

// Month names of the interface language, whatever the system's locale.
TEST_F(PersonFieldsTest, NameDayForms)
{
    // The day is stored with a blank in front. The expected texts begin with "5", so the blank has
    // to go even in form 1, which otherwise repeats the stored text.
    TDaneOsoby* p = osoba(10001, rareText(TDaneOsoby::PoleDataimienin, QStringLiteral(" 5-03")));
    // German is neither of the two languages in the table. A month name taken from the default
    // locale would come out in German and fail the rows with forms 2 and 3.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    struct Case
    {
        bool english;
        // Value for gFormatDatyImienin: 1 gives digits, 2 the short month name and 3 the full one,
        // in Polish in the genitive, "marca". 7 stands for a value outside the known forms and
        // gives an empty text.
        int form;
        QString expected;
    };
    const Case cases[] = {{false, 1, QStringLiteral("5-03")},    {false, 2, QStringLiteral("5 mar")},
                          {false, 3, QStringLiteral("5 marca")}, {false, 7, QString()},
                          {true, 1, QStringLiteral("5-03")},     {true, 2, QStringLiteral("5 Mar")},
                          {true, 3, QStringLiteral("5 March")},  {true, 7, QString()}};
    for (const Case& c : cases) {
        // English holds as long as the scope object lives. Inside the optional it exists for the
        // English rows alone, and the end of the loop body destroys it, so the next row starts in
        // Polish again.
        std::optional<orma::test::EnglishInterfaceScope> english;
        if (c.english)
            english.emplace();
        UstawieniaGlobalne::gFormatDatyImienin = c.form;
        EXPECT_EQ(text(p, 16), c.expected) << c.form << (c.english ? " English" : " Polish");
    }
    // The default locale belongs to the whole process, so leaving German in place would reach the
    // tests that run afterwards.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
}

TEST_F(PersonFieldsTest, PlacesShownByTheirTownWhenAsked)
{
    // The town is found through the name of the place: Oliwa has an entry that leads to Gdańsk,
    // while Sopot has none and is shown as stored even when the town is asked for. The person's
    // own text does not change, as the call without the flag shows, and field 500 puts the town
    // after the date in the same way.
    auto* miejsce = new TMiejsce;
    miejsce->Nazwa = QStringLiteral("Oliwa");
    miejsce->Miejscowosc = QStringLiteral("Gdańsk");
    baza.Miejsca.Append(miejsce);
    TDaneOsoby* p = osoba(10001, [](TDaneOsoby& o) {
        o.Miejsceur = QStringLiteral("Oliwa");
        o.Miejscezg = QStringLiteral("Sopot");
        o.Dataur = data(QStringLiteral("#101011900"));
    });
    EXPECT_EQ(text(p, 12, false, true), QStringLiteral("Gdańsk"));
    EXPECT_EQ(text(p, 12, false, false), QStringLiteral("Oliwa"));
    EXPECT_EQ(text(p, 13, false, true), QStringLiteral("Sopot"));
    EXPECT_EQ(text(p, 500, false, true), QStringLiteral("01-01-1900 Gdańsk"));
}

TEST_F(PersonFieldsTest, DateAndPlaceFieldsFollowTheReportFormatsDateStyles)
{
    TDaneOsoby* p = osoba(10001, [](TDaneOsoby& o) {
        o.Dataur = data(QStringLiteral("#115031950"));
        o.Miejsceur = QStringLiteral("Kraków");
        o.Zmarla = true;
        o.Datazg = data(QStringLiteral("#120052010"));
        o.Datapoc = data(QStringLiteral("#125052010"));
    });
    // The settings differ so that the result tells which one a field obeys. birthDateDeceased cuts
    // the birth date to 1950. DataBrak removes the death date and, as no place of death is stored,
    // field 510 ends up empty. The burial date still shows its year, so it does not follow
    // deathDateStyle; the bare year agrees with birthDateDeceased.
    OpisOsobyRaportu.birthDateDeceased = KV_OpisOsoby::DataRok;
    OpisOsobyRaportu.birthDateLiving = KV_OpisOsoby::DataBrak;
    OpisOsobyRaportu.deathDateStyle = KV_OpisOsoby::DataBrak;
    EXPECT_EQ(text(p, 500), QStringLiteral("1950 Kraków"));
    EXPECT_EQ(text(p, 510), QString());
    EXPECT_EQ(text(p, 520), QStringLiteral("2010"));
    // As soon as the person counts as living, birthDateLiving governs the same birth date. It is
    // DataBrak, so the place stands alone, without a blank where the date was.
    p->Zmarla = false;
    EXPECT_EQ(text(p, 500), QStringLiteral("Kraków"));
}

// Asking for the text of field 302 or 303 can change the person. A godparent found by id is kept
// in the pointer member, here MatkaChOsoba; an id that leads to nobody is replaced by -1, and the
// free text is shown in its place.
TEST_F(PersonFieldsTest, GodparentsAreLookedUpOnceAndGoneOnesForgotten)
{
    TDaneOsoby* matka = osoba(10002, [](TDaneOsoby& o) { o.ImiePierwsze = QStringLiteral("Ewa"); });
    TDaneOsoby* p = osoba(10001, [](TDaneOsoby& o) {
        o.IdMatkaCh = 10002;
        o.IdOjciecCh = 99999; // names nobody
        o.SetRareText(TDaneOsoby::PoleOjciecCh, QStringLiteral("Jan spoza bazy"));
    });
    OpisOsobyRaportu.InitByType(1);
    // The blank at the end belongs to the expected text: it parts the first name from the surname,
    // which is empty here.
    EXPECT_EQ(text(p, 302), QStringLiteral("Ewa "));
    EXPECT_EQ(p->MatkaChOsoba, matka);
    EXPECT_EQ(text(p, 303), QStringLiteral("Jan spoza bazy"));
    EXPECT_EQ(p->IdOjciecCh, -1);

    // A new godparent id is looked up anew.
    p->SetAttributeText(302, QStringLiteral("-1"));
    // A new id has to drop the remembered pointer as well; otherwise the field would go on naming
    // the previous godmother.
    EXPECT_EQ(p->MatkaChOsoba, nullptr);

    // The godparent is named as he stands, in the scope or out of it (the
    // website makes a published godparent's name a link itself).
    p->SetAttributeText(302, QStringLiteral("10002"));
    // The godmother is renamed after she was assigned and the text follows, so what is remembered
    // is the record and not its name. The angle brackets come through unescaped: the field returns
    // plain text, not markup.
    matka->Nazwisko = QStringLiteral("<Lis>");
    EXPECT_EQ(text(p, 302), QStringLiteral("Ewa <Lis>"));
    baza.ZakresAktywny = true;
    EXPECT_EQ(text(p, 302), QStringLiteral("Ewa <Lis>"));
}

// The spouse texts are worked out at the first reading and kept in the person, so another choice
// of union shows after ClearZwiazekInfo and not before. A person without unions gives an empty
// text, whereas a union id with nothing behind it gives "-", which tells a broken link from no
// link.
TEST_F(PersonFieldsTest, SpouseTextsComeFromTheChosenUnionAndAreRemembered)
{
    TDaneOsoby* p = osoba(10001, [](TDaneOsoby& o) { o.Plec = 1; });
    osoba(10002, [](TDaneOsoby& o) { o.ImiePierwsze = QStringLiteral("Anna"); });
    osoba(10003, [](TDaneOsoby& o) { o.ImiePierwsze = QStringLiteral("Ewa"); });
    zwiazek(10010, 10001, 10002);
    zwiazek(10011, 10001, 10003);

    // The index counts from 0 in the order in which the unions were added, so 1 picks union 10011
    // and with it Ewa.
    UstawieniaGlobalne::DaneWspKtoryZwiazek = 1;
    EXPECT_EQ(text(p, 461), QStringLiteral("Ewa"));
    UstawieniaGlobalne::DaneWspKtoryZwiazek = 0;
    EXPECT_EQ(text(p, 461), QStringLiteral("Ewa")); // remembered until cleared
    p->ClearZwiazekInfo();
    EXPECT_EQ(text(p, 461), QStringLiteral("Anna"));
    EXPECT_EQ(text(p, 462), QString()); // the union has no wedding data

    TDaneOsoby* bezZwiazku = osoba(10004);
    EXPECT_EQ(text(bezZwiazku, 460), QString());
    // A union id that names no union.
    TDaneOsoby* zly = osoba(10005, [](TDaneOsoby& o) { o.Zwiazki = {55555}; });
    for (int id : {460, 461, 462})
        EXPECT_EQ(text(zly, id), QStringLiteral("-")) << id;
}

// Field 110 repeats the mark stored in Publikacja; whether the person is alive makes no difference
// to it.
TEST_F(PersonFieldsTest, RestrictedMarkFollowsThePrivacyRules)
{
    TDaneOsoby* zyjaca = osoba(10001);
    TDaneOsoby* zmarla = osoba(10002, [](TDaneOsoby& o) { o.Zmarla = true; });
    TDaneOsoby* zastrzezona = osoba(10003, [](TDaneOsoby& o) { o.Publikacja = QStringLiteral("+"); });
    EXPECT_EQ(text(zyjaca, 110), QString());
    EXPECT_EQ(text(zastrzezona, 110), QStringLiteral("+"));
    // The website's option to keep the living back is the run's own: the
    // field tells of the person's mark alone (the run's person page marks
    // the living itself).
    EXPECT_EQ(text(zmarla, 110), QString());
    // Neither person asked about here carries the mark, so the answer rests on Zmarla and the
    // second argument: true hides the living, and the default leaves them visible.
    EXPECT_TRUE(IsOsobaHidden(*zyjaca, true));
    EXPECT_FALSE(IsOsobaHidden(*zmarla, true));
    EXPECT_FALSE(IsOsobaHidden(*zyjaca));
}

// Each row sets up two persons who differ in the field under test. An expected 0 means either that
// the field does not sort or that the two values count as equal, as with Robert and Rupert, which
// are both R163 in field 100.
TEST_F(PersonFieldsTest, ComparisonOfEveryOtherField)
{
    // Needed by the rows on 101 and 10100: as numbers 9 comes before 10 and 99 before 100, while
    // as texts both pairs would turn round.
    UstawieniaGlobalne::IDJakoLiczba = true;
    OpisOsobyRaportu.InitByType(1);
    struct Case
    {
        const char* what;
        int id;
        std::function<void(TDaneOsoby&)> a;
        std::function<void(TDaneOsoby&)> b;
        int expected; // sign of Compare(a, b) ascending
    };
    // Leaves the person as constructed. A row that uses it therefore also fixes the place of the
    // missing value, which comes before the filled one wherever the field sorts.
    const auto none = [](TDaneOsoby&) {};
    // Texts follow language rules, not character codes: "adam" comes before "Adam" although the
    // capital has the lower code. Numbers and dates held as text stay text, so name day "01-12"
    // sorts before "02-01" and house number "10" before "9". A bare year comes before a full date
    // within it, 1950 before 15 March 1950. In fields 460 to 462 union 5 is not in baza, so its
    // "-" is compared with an empty text and comes later.
    const Case cases[] = {
        {"surnames as stored", 2, [](TDaneOsoby& o) { o.Nazwisko = QStringLiteral("adam"); },
         [](TDaneOsoby& o) { o.Nazwisko = QStringLiteral("Adam"); }, -1},
        {"maiden names", 3, none, [](TDaneOsoby& o) { o.Rodowe = QStringLiteral("A"); }, -1},
        {"places as stored", 12, [](TDaneOsoby& o) { o.Miejsceur = QStringLiteral("Łódź"); },
         [](TDaneOsoby& o) { o.Miejsceur = QStringLiteral("Lublin"); }, 1},
        {"name days as stored", 16, rareText(TDaneOsoby::PoleDataimienin, QStringLiteral("01-12")),
         rareText(TDaneOsoby::PoleDataimienin, QStringLiteral("02-01")), -1},
        {"sex", 6, [](TDaneOsoby& o) { o.Plec = 0; }, [](TDaneOsoby& o) { o.Plec = 1; }, -1},
        {"deceased", 9, none, [](TDaneOsoby& o) { o.Zmarla = true; }, -1},
        {"birth dates", 7, [](TDaneOsoby& o) { o.Dataur = data(QStringLiteral("#115031950")); },
         [](TDaneOsoby& o) { o.Dataur = data(QStringLiteral("1950")); }, 1},
        {"empty before unknown birth", 7, none, [](TDaneOsoby& o) { o.Dataur = data(QStringLiteral("#NN#")); }, -1},
        {"unknown age first", 8, none, [](TDaneOsoby& o) { o.Dataur = data(QStringLiteral("2000")); }, -1},
        {"living before deceased without a death date", 10, none, [](TDaneOsoby& o) { o.Zmarla = true; }, -1},
        {"deceased without a date before an unknown date", 10, [](TDaneOsoby& o) { o.Zmarla = true; },
         [](TDaneOsoby& o) {
             // Field 10 has four groups in a fixed order: the living, the deceased without a date,
             // those whose date is marked unknown, and those with a date. The rows around this one
             // test one border each, so "#NN#" must not be treated like an empty date.
             o.Zmarla = true;
             o.Datazg = data(QStringLiteral("#NN#"));
         },
         -1},
        {"unknown before dated deaths", 10,
         [](TDaneOsoby& o) {
             o.Zmarla = true;
             o.Datazg = data(QStringLiteral("#NN#"));
         },
         [](TDaneOsoby& o) {
             // A date as early as 1800 still comes after the unknown one, so the group decides
             // before the date does.
             o.Zmarla = true;
             o.Datazg = data(QStringLiteral("1800"));
         },
         -1},
        {"burial dates likewise", 320, none, [](TDaneOsoby& o) { o.Zmarla = true; }, -1},
        {"funeral dates", 321, [](TDaneOsoby& o) { o.Datapog = data(QStringLiteral("1901")); },
         [](TDaneOsoby& o) { o.Datapog = data(QStringLiteral("1900")); }, 1},
        {"cause of death as stored", 31, rareText(TDaneOsoby::PolePrzyczynazgonu, QStringLiteral("a")),
         rareText(TDaneOsoby::PolePrzyczynazgonu, QStringLiteral("b")), -1},
        {"complete mark", 36, none, [](TDaneOsoby& o) { o.Danekompletne = 1; }, -1},
        {"stamps", 37, [](TDaneOsoby& o) { o.Datawstawienia = 40000; }, [](TDaneOsoby& o) { o.Datawstawienia = 30000; },
         1},
        {"update stamps", 38, none, [](TDaneOsoby& o) { o.Dataaktualizacji = 30000; }, -1},
        {"default picture does not sort", 42, none, [](TDaneOsoby& o) { o.IdZdjecieDomyslne = 5; }, 0},
        {"soundex of surnames", 100, [](TDaneOsoby& o) { o.Nazwisko = QStringLiteral("Robert"); },
         [](TDaneOsoby& o) { o.Nazwisko = QStringLiteral("Rupert"); }, 0},
        {"identifiers as numbers", 101, rareText(TDaneOsoby::PoleIdentyfikator, QStringLiteral("9")),
         rareText(TDaneOsoby::PoleIdentyfikator, QStringLiteral("10")), -1},
        {"identifiers that are no numbers count 0", 101, rareText(TDaneOsoby::PoleIdentyfikator, QStringLiteral("x")),
         rareText(TDaneOsoby::PoleIdentyfikator, QStringLiteral("1")), -1},
        {"restricted marks", 110, none, [](TDaneOsoby& o) { o.Publikacja = QStringLiteral("+"); }, -1},
        {"number of unions", 141,
         [](TDaneOsoby& o) {
             // Unions are counted here, not compared by id: two unions with the ids 1 and 2 come
             // after a single union with the id 3.
             o.Zwiazki = {1, 2};
         },
         [](TDaneOsoby& o) { o.Zwiazki = {3}; }, 1},
        {"baptism dates", 300, none, [](TDaneOsoby& o) { o.DataChrztu = data(QStringLiteral("1800")); }, -1},
        {"baptism places", 301, rareText(TDaneOsoby::PoleMiejsceChrztu, QStringLiteral("b")),
         rareText(TDaneOsoby::PoleMiejsceChrztu, QStringLiteral("a")), 1},
        {"godmother texts", 302, rareText(TDaneOsoby::PoleMatkaCh, QStringLiteral("Zofia")),
         rareText(TDaneOsoby::PoleMatkaCh, QStringLiteral("Anna")), 1},
        {"godfather texts", 303, none, rareText(TDaneOsoby::PoleOjciecCh, QStringLiteral("Jan")), -1},
        {"free godparent names do not sort", 304, none, rareText(TDaneOsoby::PoleMatkaCh, QStringLiteral("x")), 0},
        {"derived names", 310, [](TDaneOsoby& o) { o.ImieOjca = QStringLiteral("Jan"); }, none, 1},
        {"zodiac", 313, none, [](TDaneOsoby& o) { o.ZnakZodiaku = QStringLiteral("Byk"); }, -1},
        {"ancestors not computed first", 315, none, [](TDaneOsoby& o) { o.LiczbaPrzodkow = 0; }, -1},
        {"descendants", 316, [](TDaneOsoby& o) { o.LiczbaPotomkow = 5; }, [](TDaneOsoby& o) { o.LiczbaPotomkow = 2; },
         1},
        {"burial forms by caption", 332, [](TDaneOsoby& o) { o.FormaPoch = 2; }, [](TDaneOsoby& o) { o.FormaPoch = 1; },
         1},
        {"anniversaries", 333, [](TDaneOsoby& o) { o.Rocznice = 1; }, none, 1},
        {"childless", 340, none, [](TDaneOsoby& o) { o.BezCh = 1; }, -1},
        {"without spouse", 341, none, [](TDaneOsoby& o) { o.BezWsp = 1; }, -1},
        {"attribute names do not sort", 410, none, rareText(TDaneOsoby::PoleAtrName1, QStringLiteral("x")), 0},
        {"attribute values with their names", 411,
         [](TDaneOsoby& o) {
             // The texts compared are "B: 1" and "A: 2", so the attribute name decides. By the
             // values alone the order would be the opposite.
             o.SetRareText(TDaneOsoby::PoleAtrName1, QStringLiteral("B"));
             o.SetRareText(TDaneOsoby::PoleAtrValue1, QStringLiteral("1"));
         },
         [](TDaneOsoby& o) {
             o.SetRareText(TDaneOsoby::PoleAtrName1, QStringLiteral("A"));
             o.SetRareText(TDaneOsoby::PoleAtrValue1, QStringLiteral("2"));
         },
         1},
        {"fourth attribute", 417, none, rareText(TDaneOsoby::PoleAtrValue4, QStringLiteral("x")), -1},
        {"display names", 420, [](TDaneOsoby& o) { o.ImiePierwsze = QStringLiteral("Zenon"); },
         [](TDaneOsoby& o) { o.ImiePierwsze = QStringLiteral("Adam"); }, 1},
        {"media counts", 430, [](TDaneOsoby& o) { o.Zdjecia = {1}; }, none, 1},
        {"street", 40, rareText(TDaneOsoby::PoleUlica, QStringLiteral("A")),
         rareText(TDaneOsoby::PoleUlica, QStringLiteral("B")), -1},
        {"house numbers as texts", 440, rareText(TDaneOsoby::PoleUlicaNumer, QStringLiteral("10")),
         rareText(TDaneOsoby::PoleUlicaNumer, QStringLiteral("9")), -1},
        {"street and number", 441, rareText(TDaneOsoby::PoleUlicaNumer, QStringLiteral("2")),
         rareText(TDaneOsoby::PoleUlicaNumer, QStringLiteral("1")), 1},
        {"first union id", 450, none, [](TDaneOsoby& o) { o.Zwiazki = {5}; }, -1},
        {"spouse texts", 460, none, [](TDaneOsoby& o) { o.Zwiazki = {5}; }, -1},
        {"spouse names", 461, none, [](TDaneOsoby& o) { o.Zwiazki = {5}; }, -1},
        {"union texts", 462, none, [](TDaneOsoby& o) { o.Zwiazki = {5}; }, -1},
        {"data quality", 470, [](TDaneOsoby& o) { o.ImiePierwsze = QStringLiteral("x"); }, none, 1},
        {"marker numbers", 480, none, [](TDaneOsoby& o) { o.NumerZnacznika = 1; }, -1},
        {"birth date, then place", 500, [](TDaneOsoby& o) { o.Miejsceur = QStringLiteral("B"); },
         [](TDaneOsoby& o) { o.Miejsceur = QStringLiteral("A"); }, 1},
        {"birth date first", 500,
         [](TDaneOsoby& o) {
             // Date and place point in opposite directions, 1901 with A against 1900 with B. The
             // expected 1 shows that the date decides first; the place counts when the dates are
             // equal, as in the row before.
             o.Miejsceur = QStringLiteral("A");
             o.Dataur = data(QStringLiteral("1901"));
         },
         [](TDaneOsoby& o) {
             o.Miejsceur = QStringLiteral("B");
             o.Dataur = data(QStringLiteral("1900"));
         },
         1},
        {"death date, then place", 510, [](TDaneOsoby& o) { o.Miejscezg = QStringLiteral("A"); },
         [](TDaneOsoby& o) { o.Miejscezg = QStringLiteral("B"); }, -1},
        {"burial date, then place", 520, rareText(TDaneOsoby::PoleMiejscepochowku, QStringLiteral("A")), none, 1},
        {"funeral date, then place", 530, none, rareText(TDaneOsoby::PoleMiejscepog, QStringLiteral("A")), -1},
        {"colour marks do not sort", 1000, none, [](TDaneOsoby& o) { o.SelectColor = 1; }, 0},
        {"colour names do not sort", 1001, none, [](TDaneOsoby& o) { o.SelectColor = 1; }, 0},
        {"name forms", 2000, [](TDaneOsoby& o) { o.Nazwisko = QStringLiteral("B"); },
         [](TDaneOsoby& o) { o.Nazwisko = QStringLiteral("A"); }, 1},
        {"full descriptions do not sort", 10000, none, [](TDaneOsoby& o) { o.Nazwisko = QStringLiteral("A"); }, 0},
        {"id texts as numbers", 10100, [](TDaneOsoby& o) { o.Id = 99; }, [](TDaneOsoby& o) { o.Id = 100; }, -1},
        {"parents' names", 310311, [](TDaneOsoby& o) { o.ImieOjca = QStringLiteral("B"); },
         [](TDaneOsoby& o) { o.ImieOjca = QStringLiteral("A"); }, 1},
        {"death places as stored", 13, [](TDaneOsoby& o) { o.Miejscezg = QStringLiteral("b"); }, none, 1},
        {"burial places as stored", 14, none, rareText(TDaneOsoby::PoleMiejscepochowku, QStringLiteral("a")), -1},
        {"funeral places as stored", 322, rareText(TDaneOsoby::PoleMiejscepog, QStringLiteral("a")), none, 1},
        {"mother's name", 311, none, [](TDaneOsoby& o) { o.ImieMatki = QStringLiteral("a"); }, -1},
        {"mother's surname", 312, [](TDaneOsoby& o) { o.NazwiskoMatki = QStringLiteral("a"); }, none, 1},
        {"colour values do not sort", 1002, none, [](TDaneOsoby& o) { o.SelectColor = 1; }, 0},
        {"system ids", 99999, [](TDaneOsoby& o) { o.Id = 3; }, [](TDaneOsoby& o) { o.Id = 2; }, 1},
        {"address id does not sort", 11, none, rareText(TDaneOsoby::PoleUlica, QStringLiteral("x")), 0},
        {"documentation does not sort", 51, none, rareText(TDaneOsoby::PoleO1, QStringLiteral("x")), 0},
        {"unknown ids are equal", 777, none, [](TDaneOsoby& o) { o.Nazwisko = QStringLiteral("x"); }, 0},
    };
    for (const Case& c : cases) {
        TDaneOsoby a;
        TDaneOsoby b;
        // The ids are set before the row's own functions so that the rows on 10100 and 99999 can
        // replace them. As they differ, the rows expecting 0 also show that Compare does not break
        // a tie by id.
        a.Id = 10001;
        b.Id = 10002;
        c.a(a);
        c.b(b);
        // Just the sign is fixed, not the size of the result. Descending order has to give the
        // opposite sign, and an expected 0 stays 0.
        EXPECT_EQ(sign(TDaneOsoby::Compare(&a, &b, c.id, false)), c.expected) << c.what;
        EXPECT_EQ(sign(TDaneOsoby::Compare(&a, &b, c.id, true)), -c.expected) << c.what << " (descending)";
    }
    TDaneOsoby a;
    // A missing second person makes the pair equal, even by surname, which otherwise sorts.
    EXPECT_EQ(TDaneOsoby::Compare(&a, nullptr, 2, false), 0);
}

// These fields can be stored and read back with GetAttributeText, yet GetFieldText leaves them
// empty and Compare treats them as equal. An id moved out of this group needs its own rows in the
// display and comparison tests.
TEST_F(PersonFieldsTest, DocumentationAndFreeGodparentNamesAreNeitherShownNorSorted)
{
    for (int id : {51, 52, 53, 54, 55, 56, 57, 61, 62, 63, 64, 65, 66, 67, 71, 72, 73, 74, 75, 76, 77, 304, 305}) {
        TDaneOsoby a;
        TDaneOsoby b;
        // The two texts differ, so a result of 0 cannot come from equal content.
        a.SetAttributeText(id, QStringLiteral("a"));
        b.SetAttributeText(id, QStringLiteral("b"));
        EXPECT_EQ(a.GetAttributeText(id), QStringLiteral("a")) << id;
        EXPECT_EQ(text(&a, id), QString()) << id;
        EXPECT_EQ(TDaneOsoby::Compare(&a, &b, id, false), 0) << id;
    }
}

TEST_F(PersonFieldsTest, FreeAttributesAllFour)
{
    for (int n = 0; n < 4; ++n) {
        // Name and value ids alternate from 410: n = 0 gives 410 and 411, n = 3 gives 416 and 417.
        const int nameId = 410 + 2 * n;
        const int valueId = nameId + 1;
        TDaneOsoby a;
        TDaneOsoby b;
        // The names run from Z to A while the values run from 1 to 2, so the two orders disagree.
        // "Z: 1" against "A: 2" has to give a positive result; the values alone would give a
        // negative one.
        a.SetAttributeText(nameId, QStringLiteral("Z"));
        a.SetAttributeText(valueId, QStringLiteral("1"));
        b.SetAttributeText(nameId, QStringLiteral("A"));
        b.SetAttributeText(valueId, QStringLiteral("2"));
        EXPECT_EQ(text(&a, nameId), QStringLiteral("Z")) << nameId;
        EXPECT_EQ(text(&a, valueId), QStringLiteral("1")) << valueId;
        EXPECT_EQ(text(&a, valueId, true), QStringLiteral("Z: 1")) << valueId;
        EXPECT_EQ(TDaneOsoby::Compare(&a, &b, nameId, false), 0) << nameId;
        // Values sort by the shown text with their names.
        EXPECT_GT(TDaneOsoby::Compare(&a, &b, valueId, false), 0) << valueId;
    }
}

TEST_F(PersonFieldsTest, IdentifiersSortAsTextsWhenTheSettingIsOff)
{
    // Compared as texts, "9" comes after "10" because the first characters decide. The setting
    // governs the user's identifier in field 101 and the record id in field 10100 alike, so both
    // are checked.
    UstawieniaGlobalne::IDJakoLiczba = false;
    TDaneOsoby a;
    TDaneOsoby b;
    a.SetRareText(TDaneOsoby::PoleIdentyfikator, QStringLiteral("9"));
    b.SetRareText(TDaneOsoby::PoleIdentyfikator, QStringLiteral("10"));
    EXPECT_GT(TDaneOsoby::Compare(&a, &b, 101, false), 0);
    a.Id = 9;
    b.Id = 10;
    EXPECT_GT(TDaneOsoby::Compare(&a, &b, 10100, false), 0);
}

// Code 2 goes to sex, age, the deceased mark and data quality, and 3 to dates, counts, marker
// numbers and the system id. Ids that are not singled out, such as 2, 500 and even 0, get 1. The
// id -1 gets 3, so it must not fall through to the default.
TEST_F(PersonFieldsTest, AlignmentsOfReportColumns)
{
    struct Case
    {
        int id;
        int alignment;
    };
    const Case cases[] = {{6, 2},   {8, 2},     {9, 2},   {470, 2}, {7, 3},   {10, 3},  {16, 3},
                          {141, 3}, {300, 3},   {315, 3}, {316, 3}, {320, 3}, {321, 3}, {430, 3},
                          {480, 3}, {99999, 3}, {-1, 3},  {2, 1},   {500, 1}, {0, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(TDaneOsoby::GetFieldAlignment(c.id), c.alignment) << c.id;
}
