// The short texts of a person (ids, names, relation words, data quality,
// zodiac, graph labels, website links, address) and the person services of
// exports and reports.

#include "../model/ModelTestSupport.h"

#include "datafile/PersonTextServices.h"
#include "foundation/GenTeksty.h"
#include "model/PersonTexts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace orma::test;

namespace {

// The non-breaking space that fills an otherwise empty line of a graph label.
const QString kNbsp = QString(QChar(0x00A0));

// A man without dates, maiden name or death mark, used where a test needs the plain living case.
void jan(TDaneOsoby& o)
{
    o.ImiePierwsze = QStringLiteral("Jan");
    o.ImieDrugie = QStringLiteral("Piotr");
    o.Nazwisko = QStringLiteral("Kowalski");
    o.Plec = 1;
}

} // namespace

class PersonTextsTest : public ModelTest
{
};

TEST_F(PersonTextsTest, IdText)
{
    struct Case
    {
        bool userId;
        int id;
        const char* identyfikator;
        bool prefix;
        const char* expected;
    };
    // With system ids, 0 and negative numbers both print as "-", and the prefix stays: "ID: -".
    // With user ids the prefix is written "Id: " and an empty identifier gives an empty text.
    const Case cases[] = {
        {false, 10001, "U7", false, "10001"}, {false, 10001, "U7", true, "ID: 10001"},
        {false, 0, "", false, "-"},           {false, 0, "", true, "ID: -"},
        {false, -1, "", true, "ID: -"},       {true, 10001, "U7", true, "Id: U7"},
        {true, 10001, "U7", false, "U7"},     {true, 10001, "", true, ""}, // no prefix without an identifier
    };
    for (const Case& c : cases) {
        // The setting is global, so each row sets it instead of relying on what the row before
        // left behind.
        UstawieniaGlobalne::ShowUserIDZamiastSystemID = c.userId;
        TDaneOsoby p;
        p.Id = c.id;
        p.SetRareText(TDaneOsoby::PoleIdentyfikator, QString::fromUtf8(c.identyfikator));
        EXPECT_EQ(GetOsobaIdText(p, c.prefix), QString::fromUtf8(c.expected)) << c.id << " " << c.prefix;
    }
}

TEST_F(PersonTextsTest, NameForms)
{
    struct Case
    {
        const char* nazwisko;
        const char* rodowe;
        bool capitals;
        bool inne;      // HasInneRodowe
        const char* zd; // GetRodoweZdText with prefix "> "
        const char* imieNazwisko;
        const char* pelna;
    };
    // HasInneRodowe needs a maiden name that is not empty and differs from the surname.
    // GetOsobaNazwaPelna then puts "z d. Lis" in place of the surname, where GetOsobaImieNazwisko
    // keeps "Nowak". Capitals cover Polish letters too (Łoś, ŁOŚ), and an empty surname leaves no
    // space at the end.
    const Case cases[] = {
        {"Nowak", "Lis", false, true, "> z d. Lis", "Anna Maria Nowak", "Anna Maria z d. Lis"},
        {"Nowak", "Nowak", false, false, "", "Anna Maria Nowak", "Anna Maria Nowak"},
        // Letter case counts here, unlike in the maiden-name person kind.
        {"Nowak", "NOWAK", false, true, "> z d. NOWAK", "Anna Maria Nowak", "Anna Maria z d. NOWAK"},
        {"Nowak", "", false, false, "", "Anna Maria Nowak", "Anna Maria Nowak"},
        {"Łoś", "Żak", true, true, "> z d. ŻAK", "Anna Maria ŁOŚ", "Anna Maria z d. ŻAK"},
        {"", "", false, false, "", "Anna Maria", "Anna Maria"},
    };
    for (const Case& c : cases) {
        UstawieniaGlobalne::NazwiskoDozeLitery = c.capitals;
        TDaneOsoby p;
        p.ImiePierwsze = QStringLiteral("Anna");
        p.ImieDrugie = QStringLiteral("Maria");
        p.Nazwisko = QString::fromUtf8(c.nazwisko);
        p.Rodowe = QString::fromUtf8(c.rodowe);
        EXPECT_EQ(HasInneRodowe(p), c.inne) << c.rodowe;
        EXPECT_EQ(GetRodoweZdText(p, QStringLiteral("> ")), QString::fromUtf8(c.zd)) << c.rodowe;
        EXPECT_EQ(GetOsobaImieNazwisko(p), QString::fromUtf8(c.imieNazwisko)) << c.rodowe;
        EXPECT_EQ(GetOsobaNazwaPelna(p), QString::fromUtf8(c.pelna)) << c.rodowe;
    }
    TDaneOsoby p;
    p.Nazwisko = QStringLiteral("Nowak");
    p.Rodowe = QStringLiteral("NOWAK");
    // The other side of the letter-case rule: person kind 3 takes "Nowak" and "NOWAK" as the same
    // name, so this person does not match it, although HasInneRodowe is true for the same pair.
    EXPECT_FALSE(p.MatchesKind(3));
    UstawieniaGlobalne::NazwiskoDozeLitery = true;
    // With the setting on, the second argument still decides: false leaves the name as written,
    // true gives capitals.
    EXPECT_EQ(FormatNazwisko(QStringLiteral("Łoś"), false), QStringLiteral("Łoś"));
    EXPECT_EQ(FormatNazwisko(QStringLiteral("Łoś"), true), QStringLiteral("ŁOŚ"));
}

TEST_F(PersonTextsTest, RelationWords)
{
    struct Case
    {
        int plec;
        int kind;
        const char* expected;
    };
    // Plec 0 gives the female word, and both 1 and 2 give the male one. Kind 3 has no word, yet
    // the brackets are still written around the empty text.
    const Case cases[] = {
        {1, 1, "(syn)"},     {0, 1, "(córka)"}, {2, 1, "(syn)"}, {1, 2, "(brat)"},
        {0, 2, "(siostra)"}, {2, 2, "(brat)"},  {0, 3, "()"},
    };
    for (const Case& c : cases) {
        TDaneOsoby p;
        p.Plec = c.plec;
        UstawieniaGlobalne::gDolaczOznaczenieDzieciRodzenstwa = true;
        EXPECT_EQ(GetRelacjaText(p, c.kind, QStringLiteral("("), QStringLiteral(")")), QString::fromUtf8(c.expected))
            << c.plec << " " << c.kind;
        // With the setting off the result is entirely empty, brackets included.
        UstawieniaGlobalne::gDolaczOznaczenieDzieciRodzenstwa = false;
        EXPECT_EQ(GetRelacjaText(p, c.kind, QStringLiteral("("), QStringLiteral(")")), QString());
    }
}

TEST_F(PersonTextsTest, DataQualityIndex)
{
    struct Case
    {
        const char* what;
        std::function<void(TDaneOsoby&)> setup;
        bool withUnion;
        double gqi;
        const char* text;
    };
    // Fills every field the index looks at for a deceased woman. The row without a maiden name
    // starts from this and clears one field, so its score shows the weight of that field alone.
    const auto full = [](TDaneOsoby& o) {
        o.ImiePierwsze = QStringLiteral("Anna");
        o.Nazwisko = QStringLiteral("Nowak");
        o.IdZdjecieDomyslne = 5;
        o.Dataur = typed(QStringLiteral("12-03-1900"));
        o.Miejsceur = QStringLiteral("Kraków");
        o.Zmarla = true;
        o.Datazg = typed(QStringLiteral("01-02-1970"));
        o.Miejscezg = QStringLiteral("Gdańsk");
        o.Rodowe = QStringLiteral("Lis");
        o.Plec = 0;
    };
    // The index is the share of items filled in. A living person has six; names, a birth date and
    // its being complete give Jan 4 of 6, or 66,7. A year alone counts as given but not complete,
    // 1 of 6. The deceased woman with a union has ten, and losing the maiden name leaves 9 of 10.
    const Case cases[] = {
        {"living man, names and full birth date, no picture or place",
         [](TDaneOsoby& o) {
             o.ImiePierwsze = QStringLiteral("Jan");
             o.Nazwisko = QStringLiteral("Nowak");
             o.Plec = 1;
             o.Dataur = typed(QStringLiteral("12-03-1950"));
         },
         false, 4.0 / 6, "66,7"},
        {"deceased woman with a union, every field", full, true, 1.0, "100,0"},
        {"deceased woman with a union, no maiden name",
         [&full](TDaneOsoby& o) {
             full(o);
             o.Rodowe.clear();
         },
         true, 9.0 / 10, "90,0"},
        {"a year alone is given but not full",
         [](TDaneOsoby& o) {
             o.Plec = 1;
             o.Dataur = typed(QStringLiteral("1950"));
         },
         false, 1.0 / 6, "16,7"},
        {"nothing", [](TDaneOsoby&) {}, false, 0.0, "0,0"},
        {"deceased man, nothing else", [](TDaneOsoby& o) { o.Zmarla = true; }, false, 0.0, "0,0"},
    };
    int id = 100;
    for (const Case& c : cases) {
        // Every row gets a person of its own, numbered from 101, so a union made for one row
        // cannot change the score of another.
        TDaneOsoby* p = osoba(++id, c.setup);
        if (c.withUnion)
            zwiazek(id + 1000, -1, p->Id);
        EXPECT_DOUBLE_EQ(ComputeGQI(*p), c.gqi) << c.what;
        EXPECT_EQ(GetGQIText(*p, false, false), QString::fromUtf8(c.text)) << c.what;
        // The two flags add the "GQI: " label and the percent sign; the number keeps its decimal
        // comma and one digit.
        EXPECT_EQ(GetGQIText(*p, true, true), QStringLiteral("GQI: ") + QString::fromUtf8(c.text) + QLatin1Char('%'))
            << c.what;
    }
}

TEST_F(PersonTextsTest, ZodiacBoundaries)
{
    struct Case
    {
        const char* date;
        int code;
        const char* name;
    };
    // The rows sit on the first and last days of signs, where an error of one day would show.
    // Koziorożec runs over the end of the year, from 22 December to 19 January, and 29 February
    // needs a leap year.
    const Case cases[] = {
        {"21-03-1990", 10, "Baran"},      {"19-04-1990", 10, "Baran"},      {"20-04-1990", 11, "Byk"},
        {"20-05-1990", 11, "Byk"},        {"21-05-1990", 12, "Bliźnięta"},  {"21-06-1990", 13, "Rak"},
        {"22-07-1990", 13, "Rak"},        {"23-07-1990", 14, "Lew"},        {"23-08-1990", 15, "Panna"},
        {"23-09-1990", 16, "Waga"},       {"22-10-1990", 16, "Waga"},       {"23-10-1990", 17, "Skorpion"},
        {"21-11-1990", 17, "Skorpion"},   {"22-11-1990", 18, "Strzelec"},   {"21-12-1990", 18, "Strzelec"},
        {"22-12-1990", 19, "Koziorożec"}, {"31-12-1990", 19, "Koziorożec"}, {"01-01-1990", 19, "Koziorożec"},
        {"19-01-1990", 19, "Koziorożec"}, {"20-01-1990", 20, "Wodnik"},     {"18-02-1990", 20, "Wodnik"},
        {"19-02-1990", 21, "Ryby"},       {"29-02-1992", 21, "Ryby"},       {"20-03-1990", 21, "Ryby"},
    };
    for (const Case& c : cases) {
        TDaneOsoby p;
        p.Dataur = typed(QString::fromUtf8(c.date));
        // Starts at a value no sign has, so a code that was never written fails the check.
        int code = -1;
        EXPECT_EQ(GetZnakZodiaku(p, &code), QString::fromUtf8(c.name)) << c.date;
        EXPECT_EQ(code, c.code) << c.date;
        // The call also stores the name in the person besides returning it.
        EXPECT_EQ(p.ZnakZodiaku, QString::fromUtf8(c.name)) << c.date;
    }

    // Every day of a leap year falls in exactly one sign.
    for (QDate d(2000, 1, 1); d.year() == 2000; d = d.addDays(1)) {
        // Counts the matching signs instead of stopping at the first, so that a gap (0) and an
        // overlap (2) both fail.
        int matches = 0;
        for (const ZodiacSign& z : ZodiacSigns()) {
            // Month and day become one number that sorts like the calendar: 21 March is 321 and 22
            // December is 1222.
            const int key = d.month() * 100 + d.day();
            const int from = z.fromMonth * 100 + z.fromDay;
            const int to = z.toMonth * 100 + z.toDay;
            // A sign within one year has from <= to, and the day must lie between them. Koziorożec
            // has from 1222 and to 119, so either side is enough: 1231 passes the first test and
            // 101 the second.
            matches += from <= to ? (key >= from && key <= to) : (key >= from || key <= to);
        }
        EXPECT_EQ(matches, 1) << d.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(PersonTextsTest, ZodiacWithoutAFullDate)
{
    for (const char* text : {"", "1950", "03-1950", "przed 1950"}) {
        TDaneOsoby p;
        // An old value is put in first to show that a person without a full date has it cleared
        // and not left standing.
        p.ZnakZodiaku = QStringLiteral("Baran");
        if (*text)
            p.Dataur = typed(QString::fromUtf8(text));
        // Without a sign the code is not written, so callers keep whatever they put in; 77 has to
        // come back unchanged.
        int code = 77;
        EXPECT_EQ(GetZnakZodiaku(p, &code), QString()) << text;
        EXPECT_EQ(code, 77) << text;
        EXPECT_TRUE(p.ZnakZodiaku.isEmpty()) << text;
    }
    // The baptism date stands in for a missing birth date when the setting says so.
    UstawieniaGlobalne::PokazDateChrztuGdyBrakDatyUr = true;
    TDaneOsoby p;
    p.DataChrztu = typed(QStringLiteral("20-04-1900"));
    // 20 April is the first day of Byk, so the baptism date goes through the same limits as a
    // birth date.
    EXPECT_EQ(GetZnakZodiaku(p), QStringLiteral("Byk"));
}

TEST_F(PersonTextsTest, GraphLabels)
{
    struct Case
    {
        const char* what;
        std::function<void(TDaneOsoby&)> setup;
        QString expected;
    };
    const QString nl = QStringLiteral("\r\n");
    // A full label has five lines: surname, first names, maiden name, birth and death. Without
    // first names that line is left out, giving four. With nothing but a maiden name, that name
    // takes the surname's place and three lines remain. Missing dates keep their line, filled with
    // the space character.
    const Case cases[] = {
        {"living, no maiden name, no dates", jan,
         QStringLiteral("Kowalski") + nl + QStringLiteral("Jan Piotr") + nl + kNbsp + nl + kNbsp + nl + kNbsp},
        {"maiden name and dates",
         [](TDaneOsoby& o) {
             o.ImiePierwsze = QStringLiteral("Anna");
             o.Nazwisko = QStringLiteral("Nowak");
             o.Rodowe = QStringLiteral("Lis");
             o.Dataur = typed(QStringLiteral("12-03-1900"));
             o.Zmarla = true;
             o.Datazg = typed(QStringLiteral("1970"));
         },
         QStringLiteral("Nowak") + nl + QStringLiteral("Anna") + nl + QStringLiteral("z d. Lis") + nl +
             QStringLiteral("12-03-1900") + nl + QStringLiteral("1970")},
        {"only the maiden name",
         [](TDaneOsoby& o) {
             o.Rodowe = QStringLiteral("Lis");
             o.Datazg = typed(QStringLiteral("1970")); // not deceased: not shown
         },
         QStringLiteral("Lis") + nl + kNbsp + nl + kNbsp},
        {"deceased without a death date",
         [](TDaneOsoby& o) {
             // The spaces around the surname are there to show that the label trims them.
             o.Nazwisko = QStringLiteral(" Nowak ");
             o.Zmarla = true;
         },
         QStringLiteral("Nowak") + nl + kNbsp + nl + kNbsp + nl + kNbsp},
    };
    for (const Case& c : cases) {
        TDaneOsoby p;
        c.setup(p);
        EXPECT_EQ(GetOsobaLabelGraphviz(p), c.expected) << c.what;
    }

    // A union without a wedding date gives the bare sign; a date follows it after one space.
    TRodzina z;
    EXPECT_EQ(GetZwiazekLabelGraphviz(z), QStringLiteral("oo"));
    z.Ceremonia1.DataCeremonii = typed(QStringLiteral("05-06-1925"));
    EXPECT_EQ(GetZwiazekLabelGraphviz(z), QStringLiteral("oo 05-06-1925"));
}

TEST_F(PersonTextsTest, Address)
{
    TDaneOsoby p;
    EXPECT_EQ(SetUlicaText(p, 1, QStringLiteral("Długa")), QStringLiteral("Długa"));
    EXPECT_EQ(SetUlicaText(p, 2, QStringLiteral("5a")), QStringLiteral("5a"));
    // Part 3 returns the text it was given, but the checks below still read "Długa" and "5a", so
    // neither stored part was changed.
    EXPECT_EQ(SetUlicaText(p, 3, QStringLiteral("x")), QStringLiteral("x"));
    EXPECT_EQ(GetUlicaText(p, 1), QStringLiteral("Długa"));
    EXPECT_EQ(GetUlicaText(p, 2), QStringLiteral("5a"));
    EXPECT_EQ(GetUlicaText(p, 0), QStringLiteral("Długa 5a"));
    p.SetRareText(TDaneOsoby::PoleUlica, QString());
    // With the street gone the joined text is the number alone, with no space in front. Part 3 is
    // read here as the joined text, like part 0 above.
    EXPECT_EQ(GetUlicaText(p, 3), QStringLiteral("5a"));
}

TEST_F(PersonTextsTest, DefaultBoxLines)
{
    const RaportWydruk r = GetDefaultRaportWydruk();
    EXPECT_EQ(r.Czcionka.Name, QStringLiteral("Tahoma"));
    EXPECT_EQ(r.Czcionka.Size, 12);
    ASSERT_EQ(r.GetKolumnaCount(), 6);
    // kind is compared with the item's Width and empty with its Text: a box line carries its kind
    // and its text for a missing value in those two fields.
    const struct
    {
        const char* caption;
        int id;
        int kind;
        const char* empty;
    } expected[] = {{"", 4, 0, ""},       {"", 2, 0, ""},       {"z d.", 3, 3, ""},
                    {"*", 500, 0, "* ?"}, {"+", 510, 2, "+ ?"}, {"Lat:", 8, 2, ""}};
    for (int i = 0; i < 6; ++i) {
        const RaportItem item = r.GetKolumnaItem(i);
        EXPECT_EQ(item.Caption, QString::fromUtf8(expected[i].caption)) << i;
        EXPECT_EQ(item.Id, expected[i].id) << i;
        EXPECT_EQ(item.Width, expected[i].kind) << i;
        EXPECT_EQ(item.Text, QString::fromUtf8(expected[i].empty)) << i;
    }

    const QString nl = QStringLiteral("\r\n");
    TDaneOsoby* living = osoba(1, jan);
    // Three of the six lines remain for a living man: the lines of kind 2 and 3 drop out, while
    // the birth line of kind 0 prints its substitute "* ?" when there is no date. The second first
    // name is not printed.
    EXPECT_EQ(GetRaportItemsText(*living, r),
              QStringLiteral("Jan") + nl + QStringLiteral("Kowalski") + nl + QStringLiteral("* ?"));
    TDaneOsoby* dead = osoba(2, [](TDaneOsoby& o) {
        o.ImiePierwsze = QStringLiteral("Anna");
        o.Nazwisko = QStringLiteral("Nowak");
        o.Rodowe = QStringLiteral("Lis");
        o.Plec = 0;
        o.Dataur = typed(QStringLiteral("12-03-1900"));
        o.Miejsceur = QStringLiteral("Kraków");
        o.Zmarla = true;
        o.Datazg = typed(QStringLiteral("12-03-1970"));
    });
    const QString text = GetRaportItemsText(*dead, r);
    const QStringList lines = text.split(nl);
    // The checks below index up to lines[5], so another count has to end the test here.
    ASSERT_EQ(lines.size(), 6) << text.toStdString();
    // Caption and value are joined without a space.
    EXPECT_EQ(lines[2], QStringLiteral("z d.Lis"));
    // Only the start is compared, because more may follow the date on the same line.
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("*12-03-1900"))) << lines[3].toStdString();
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("+12-03-1970"))) << lines[4].toStdString();
    // From 12-03-1900 to 12-03-1970 is exactly 70 years.
    EXPECT_EQ(lines[5], QStringLiteral("Lat:70"));
}

TEST_F(PersonTextsTest, UnionsOfAPersonByWeddingDate)
{
    TDaneOsoby* p = osoba(1, jan);
    zwiazek(11, 1, -1, [](TRodzina& z) { z.Ceremonia1.DataCeremonii = typed(QStringLiteral("1930")); });
    zwiazek(12, 1, -1, [](TRodzina& z) { z.Ceremonia1.DataCeremonii = typed(QStringLiteral("05-06-1920")); });
    zwiazek(13, 1, -1);    // no date
    p->Zwiazki.append(99); // names no union: sorts as an empty date
    EXPECT_TRUE(HasZwiazek(*p, 12));
    EXPECT_FALSE(HasZwiazek(*p, 14));

    // Adding the unions may have marked the data as changed; clearing the mark first makes the
    // check below speak for the sort alone.
    baza.ClearTreeDataChanged();
    SortZwiazkiByData(baza, *p, true);
    // Ascending order puts the undated 13 and the unknown 99 first, then 1920 (12) and 1930 (11).
    EXPECT_EQ(p->Zwiazki, (IdList{13, 99, 12, 11}));
    EXPECT_TRUE(baza.IsTreeDataChanged());
    SortZwiazkiByData(baza, *p, false);
    // Descending order reverses the dates, but 13 still stands before 99: equal keys keep their
    // order, so the result is not simply the first list backwards.
    EXPECT_EQ(p->Zwiazki, (IdList{11, 12, 13, 99}));

    TDaneOsoby* single = osoba(2);
    single->Zwiazki = {11};
    baza.ClearTreeDataChanged();
    SortZwiazkiByData(baza, *single, true);
    // One union leaves nothing to reorder, so the data must not be marked as changed.
    EXPECT_FALSE(baza.IsTreeDataChanged());
}

TEST_F(PersonTextsTest, FilterExistingIds)
{
    auto* m = new TZdjecie;
    m->ID = 1;
    baza.AddZdjecie(m);
    auto* e = new TZdarzenie;
    e->ID = 2;
    baza.AddZdarzenie(e);
    auto* c = new TZrodloOdwolanie;
    c->ID = 3;
    baza.AddOdwolanie(c);
    zwiazek(4, -1, -1);

    // Ids 1 to 4 belong to one record each, of four different kinds; 5 and -1 belong to none, and
    // 1 stands here twice.
    const IdList ids{1, 2, 3, 4, 5, 1, -1};
    const struct
    {
        int kind;
        // The filter keeps the order and the duplicates, so kind 1 gives {1, 1}. Kinds 0 and 5
        // name no record list and give an empty result, not the whole input.
        IdList expected;
    } cases[] = {{1, {1, 1}}, {2, {2}}, {3, {3}}, {4, {4}}, {0, {}}, {5, {}}};
    for (const auto& k : cases)
        EXPECT_EQ(FilterExistingIds(baza, ids, k.kind), k.expected) << k.kind;
    EXPECT_EQ(baza.FindOdwolanie(-1), nullptr);
}

TEST_F(PersonTextsTest, MultimediaInclusionRules)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString big = dir.filePath(QStringLiteral("duze.jpg"));
    {
        // The file object lives in a block of its own so that the file is closed before its size
        // is looked at.
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Sets the length without writing any data: 6,291,456 bytes, above a limit of 5 MB.
        ASSERT_TRUE(f.resize(6 * 1024 * 1024));
    }
    struct Case
    {
        const char* what;
        int typ;
        bool bigFile;
        bool domyslne;
        int prywatne;
        int rule;
        int limit;
        bool included;
    };
    // A limit of 0 means no limit. The size is checked for the picture but not for type 4, which
    // passes although its path names the big file. Rule 2 goes by Prywatne (10 passes, 0 does not)
    // even for a default item, and rule 3 goes by Domyslne even where Prywatne is 0.
    const Case cases[] = {
        {"rule 0 takes nothing", 1, false, true, 10, 0, 0, false},
        {"rule 1 takes everything", 1, false, false, 0, 1, 0, true},
        {"a 6 MB picture over a 5 MB limit", 1, true, true, 10, 1, 5, false},
        {"a 6 MB picture without a limit", 1, true, true, 10, 1, 0, true},
        {"a web link is never measured", 4, true, false, 10, 1, 5, true},
        {"rule 2: public", 1, false, false, 10, 2, 0, true},
        {"rule 2: private", 1, false, true, 0, 2, 0, false},
        {"rule 3: default item", 1, false, true, 0, 3, 0, true},
        {"rule 3: other item", 1, false, false, 10, 3, 0, false},
        {"unknown rule takes everything", 5, false, false, 0, 9, 0, true},
    };
    for (const Case& c : cases) {
        TZdjecie z;
        z.Typ = c.typ;
        z.Plik = c.bigFile ? big : QStringLiteral("https://example.org/a");
        z.Domyslne = c.domyslne;
        z.Prywatne = c.prywatne;
        EXPECT_EQ(IsZdjecieIncluded(z, c.rule, c.limit), c.included) << c.what;
        // The two functions must stay exact opposites, so a rule added to one has to show in the
        // other.
        EXPECT_EQ(IsZdjecieExcluded(z, c.rule, c.limit), !c.included) << c.what;
    }
}
