/*
 * Turns short GEDCOM texts into _Osoba records and checks each field a person can carry, from
 * names and events to notes, citations and pictures. Many tests go through readPerson, which wraps
 * body lines in a one-person file; those that need other records, or another header, build the
 * whole file with crlf and call gedtest::parse. Reading fills lists on the _Gedcom object, so a
 * test that also looks at Skipped, the values not taken, has to keep that object. MultimediaLinks
 * writes a file to disk instead, because relative picture paths are looked up from the folder of
 * the GEDCOM file.
 */
#include <gtest/gtest.h>
#include <algorithm>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "GedcomTestSupport.h"
#include "TestSupport.h"

using gedtest::crlf;
using gedtest::u;

namespace {

// The one person of a file made of a header, "0 @I1@ INDI", the body lines
// and a trailer.
_Osoba readPerson(std::initializer_list<const char*> body, _Gedcom* reader = nullptr)
{
    // The header declares UTF-8, the encoding the Polish letters in the body lines are written in.
    QByteArray bytes = crlf({"0 HEAD", "1 CHAR UTF-8", "0 @I1@ INDI"});
    for (const char* l : body) {
        bytes += l;
        bytes += "\r\n";
    }
    bytes += "0 TRLR\r\n";
    _Gedcom local;
    // A reader passed in by the caller is filled and outlives the call, so its Skipped list can be
    // checked afterwards. Without one, the local reader does the work and goes away on return.
    _Gedcom& g = reader ? *reader : local;
    gedtest::parse(g, bytes);
    // ASSERT macros return without a value and do not compile in a function that returns one.
    // These are therefore EXPECT checks, and the return below still runs after a failure.
    EXPECT_EQ(g.Persons.size(), 1);
    EXPECT_TRUE(g.Errors.isEmpty());
    // value(0) gives a default person when the list is empty, where an index would run past its
    // end. The person goes back by value because the local reader is destroyed here.
    return g.Persons.value(0);
}

} // namespace

// The name fields come from three places: the text around the slashes, the level-2 parts below
// NAME, and a further NAME whose TYPE says what it is. The cases set these against each other to
// pin down which one wins.
TEST(GedcomPerson, Names)
{
    struct Case
    {
        const char* name;
        // The array behind each list lives as long as the cases array, because the braces
        // initialise this member in place. A list assigned from a temporary would be left pointing
        // at nothing.
        std::initializer_list<const char*> body;
        const char* given;
        const char* surname;
        // With no maiden NAME in the record this repeats the surname: "Jan / Nowak" expects Nowak
        // in both fields.
        const char* maiden;
        const char* suffix;
    };
    // MIDDLE is added to the given name after a space, so Anna and Maria give "Anna Maria", and an
    // empty given name gives " Maria" with the space in front. In that case the surname between
    // the slashes is not used either.
    const Case cases[] = {
        {"NAME alone", {"1 NAME G /S/"}, "G", "S", "S", ""},
        {"suffix after the surname",
         {"1 NAME Jan Maria /Kowalski/ Jr.", "2 NSFX Sen."},
         "Jan Maria",
         "Kowalski",
         "Kowalski",
         "Jr."},
        {"no slash", {"1 NAME Cher"}, "Cher", "", "", ""},
        {"one slash", {"1 NAME Jan / Nowak"}, "Jan", "Nowak", "Nowak", ""},
        {"GIVN and SURN win",
         {"1 NAME Jan /Nowak/", "2 GIVN Johann", "2 SURN Neumann"},
         "Johann",
         "Neumann",
         "Neumann",
         ""},
        {"MIDDLE without GIVN", {"1 NAME /Kowal/", "2 MIDDLE Maria"}, " Maria", "", "", ""},
        {"GIVN and MIDDLE", {"1 NAME x", "2 GIVN Anna", "2 MIDDLE Maria"}, "Anna Maria", "", "", ""},
        // A maiden NAME gives the maiden name: the whole name, or its SURN.
        {"maiden NAME",
         {"1 NAME Anna /Nowak/", "1 NAME Anna /Kowalska/", "2 TYPE MAIDEN"},
         "Anna",
         "Nowak",
         "Anna Kowalska",
         ""},
        {"maiden NAME with SURN",
         {"1 NAME Anna /Nowak/", "1 NAME Anna /Kowalska/", "2 TYPE 3", "2 SURN Kowalska"},
         "Anna",
         "Nowak",
         "Kowalska",
         ""},
        {"maiden in lower case is ignored",
         {"1 NAME Anna /Nowak/", "1 NAME Anna /Kowalska/", "2 TYPE maiden"},
         "Anna",
         "Nowak",
         "Nowak",
         ""},
        {"aka is ignored with its parts",
         {"1 NAME Jan /Nowak/", "1 NAME Johnny /N/", "2 TYPE aka", "2 GIVN Johnny", "2 SURN N"},
         "Jan",
         "Nowak",
         "Nowak",
         ""},
        {"TYPE birth in any case is the main name", {"1 NAME X /Y/", "2 TYPE Birth"}, "X", "Y", "Y", ""},
    };
    for (const Case& c : cases) {
        // All cases fail at the same source lines, so the trace is what tells which one it was.
        SCOPED_TRACE(c.name);
        const _Osoba o = readPerson(c.body);
        EXPECT_EQ(o.GivenNames, u(c.given));
        EXPECT_EQ(o.Surname, u(c.surname));
        EXPECT_EQ(o.MaidenName, u(c.maiden));
        EXPECT_EQ(o.Suffix, u(c.suffix));
    }

    // FullName keeps the NAME value whole, slashes included, while the prefix and the married name
    // come from the level-2 lines below it.
    const _Osoba married = readPerson({"1 NAME Anna /Nowak/", "2 NPFX dr", "2 _MARNM Kowalska"});
    EXPECT_EQ(married.FullName, u("Anna /Nowak/"));
    EXPECT_EQ(married.Prefix, u("dr"));
    EXPECT_TRUE(married.HasMarriedName);
    EXPECT_EQ(married.MarriedName, u("Kowalska"));
    // The identifier keeps its at signs, the form in which lines such as HUSB @I1@ point to it.
    EXPECT_EQ(married.Xref, u("@I1@"));
}

// Every case checks two results of a single reading: the nickname the person gets, and the NICK
// value that was left over.
TEST(GedcomPerson, Nicknames)
{
    // GEDCOM 5.5 keeps a nickname under NAME; a level-1 NICK wins over it,
    // and the one not used is listed as not taken.
    struct Case
    {
        const char* name;
        std::initializer_list<const char*> body;
        const char* nickname;
        const char* notTaken; // the NICK value listed as not taken, if any
    };
    const Case cases[] = {
        {"under NAME", {"1 NAME Jan /Nowak/", "2 NICK Janek"}, "Janek", nullptr},
        {"level 1 alone", {"1 NAME Jan /Nowak/", "1 NICK Jasiu"}, "Jasiu", nullptr},
        {"level 1 wins before", {"1 NICK Jasiu", "1 NAME Jan /Nowak/", "2 NICK Janek"}, "Jasiu", "Janek"},
        {"level 1 wins after", {"1 NAME Jan /Nowak/", "2 NICK Janek", "1 NICK Jasiu"}, "Jasiu", "Janek"},
        {"both the same", {"1 NAME Jan /Nowak/", "2 NICK Janek", "1 NICK Janek"}, "Janek", nullptr},
        {"under an aka NAME", {"1 NAME Jan /Nowak/", "1 NAME Johnny /N/", "2 TYPE aka", "2 NICK John"}, "", "John"},
        {"under another structure", {"1 NAME Jan /Nowak/", "1 BIRT", "2 NICK Janek"}, "", "Janek"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new reader for each case keeps the leftovers of one case out of the next.
        _Gedcom g;
        EXPECT_EQ(readPerson(c.body, &g).Nickname, u(c.nickname));
        // Only NICK entries are gathered, because other lines of a case may be listed as well,
        // such as the aka NAME and its TYPE.
        QStringList notTaken;
        for (const GedcomSkippedValue& v : g.Skipped)
            if (v.Tag == u("NICK"))
                notTaken << v.Value;
        // A null notTaken becomes an empty list, so the check also fails when a value is listed
        // without need, as it would be if the second of two equal nicknames were reported.
        EXPECT_EQ(notTaken, c.notTaken ? QStringList{u(c.notTaken)} : QStringList{});
    }
}

// The header's SOUR line switches the reader to another way of reading names: in "Nowak
// (Kowalska)" the part in brackets becomes the maiden name and the rest the surname.
TEST(GedcomPerson, AgelongTreeNames)
{
    const QByteArray bytes = crlf({"0 HEAD", "1 SOUR AgelongTree", "0 @I1@ INDI", "1 NAME Anna /Nowak (Kowalska)/",
                                   "0 @I2@ INDI", "1 NAME Jan /Nowak/", "0 @I3@ INDI", "1 NAME //", "0 TRLR"});
    _Gedcom g;
    gedtest::parse(g, bytes);
    EXPECT_TRUE(g.AgelongTreeMode);
    // This has to stop the test on failure, since the lines below index the list directly.
    ASSERT_EQ(g.Persons.size(), 3);
    EXPECT_EQ(g.Persons[0].GivenNames, u("Anna"));
    EXPECT_EQ(g.Persons[0].Surname, u("Nowak"));
    EXPECT_EQ(g.Persons[0].MaidenName, u("Kowalska"));
    EXPECT_EQ(g.Persons[1].Surname, u("Nowak"));
    // In this mode a surname without brackets leaves the maiden name empty, unlike the usual
    // reading, where the surname is repeated there.
    EXPECT_EQ(g.Persons[1].MaidenName, QString());
    // Joining the three fields checks in one step that "//" fills none of them, and a failure
    // prints whatever text got in.
    EXPECT_EQ(g.Persons[2].Surname + g.Persons[2].GivenNames + g.Persons[2].MaidenName, QString());

    // A later file without that source program reads names the usual way.
    gedtest::parse(g, crlf({"0 HEAD", "0 @I1@ INDI", "1 NAME Anna /Nowak (Kowalska)/", "0 TRLR"}));
    // The same reader object is used again, so the mode must be decided anew for each file and not
    // just switched on once.
    EXPECT_FALSE(g.AgelongTreeMode);
    EXPECT_EQ(g.Persons.value(0).Surname, u("Nowak (Kowalska)"));
}

TEST(GedcomPerson, BirthBaptismDeathBurial)
{
    // The order of lines is part of the test. The citation's DATE at level 4 comes before the
    // birth's own DATE at level 2, so a reader that took the first DATE below BIRT would give 1
    // JAN 2000 as the birth date.
    const _Osoba o = readPerson({
        "1 NAME Jan /Kowalski/",
        "1 SEX M",
        "1 BIRT",
        "2 SOUR @S1@",
        "3 DATA",
        "4 DATE 1 JAN 2000",
        "2 DATE 12 mar 1900",
        "2 PLAC Kraków",
        "2 NOTE Urodzony",
        "3 CONT w domu",
        "1 CHR",
        "2 DATE ABT 1900",
        "2 PLAC Kościół Mariacki",
        "2 GODFATHER Piotr",
        "2 GODMOTHER Maria",
        "1 DEAT",
        "2 DATE BEF 1950",
        "2 PLAC Warszawa",
        "2 CAUS grypa",
        "1 BURI",
        "2 DATE AFT 1950",
        "2 PLAC Powązki",
        "1 OCCU kowal",
        "1 NICK Kowal",
        "1 NATI polska",
        "1 RELI rzymskokatolicka",
        "1 OCCU ślusarz",
    });
    EXPECT_EQ(o.Sex, u("M"));
    EXPECT_EQ(o.BirthDate, u("12 mar 1900")); // dates stay as written
    EXPECT_EQ(o.BirthPlace, u("Kraków"));
    // A CONT line starts a new line in the note, and the reader writes that break as "\r\n".
    EXPECT_EQ(o.BirthNote, u("Urodzony\r\nw domu"));
    EXPECT_EQ(o.BaptismDate, u("ABT 1900"));
    EXPECT_EQ(o.BaptismPlace, u("Kościół Mariacki"));
    // Godfather and godmother share one field, joined by a comma without a space.
    EXPECT_EQ(o.Godparents, u("Piotr,Maria"));
    EXPECT_TRUE(o.Deceased);
    EXPECT_EQ(o.DeathDate, u("BEF 1950"));
    EXPECT_EQ(o.DeathPlace, u("Warszawa"));
    EXPECT_EQ(o.DeathCause, u("grypa"));
    EXPECT_EQ(o.BurialDate, u("AFT 1950"));
    EXPECT_EQ(o.BurialPlace, u("Powązki"));
    // Of the two OCCU lines the later one stays, so kowal gives way to ślusarz.
    EXPECT_EQ(o.Occupation, u("ślusarz"));
    EXPECT_EQ(o.Nickname, u("Kowal"));
    EXPECT_EQ(o.Nationality, u("polska"));
    EXPECT_EQ(o.Religion, u("rzymskokatolicka"));

    // A DEAT without anything below still says the person died.
    const _Osoba dead = readPerson({"1 NAME A /B/", "1 DEAT", "1 SEX F"});
    EXPECT_TRUE(dead.Deceased);
    EXPECT_EQ(dead.DeathDate, QString());
    // Without a DEAT line the person does not count as dead.
    EXPECT_FALSE(readPerson({"1 NAME A /B/"}).Deceased);
}

// BAPM, BAPTISM and CHR all lead to the same field. A _GODP line gives the whole text, and the
// GODFATHER after it adds nothing; otherwise the two single tags are joined, or one stands alone.
TEST(GedcomPerson, Godparents)
{
    struct Case
    {
        std::initializer_list<const char*> body;
        const char* godparents;
    };
    const Case cases[] = {
        {{"1 BAPM", "2 _GODP Jan, Anna", "2 GODFATHER x"}, "Jan, Anna"},
        {{"1 BAPTISM", "2 GODFATHER Jan"}, "Jan"},
        {{"1 CHR", "2 GODMOTHER Anna"}, "Anna"},
        {{"1 CHR", "2 GODFATHER Jan", "2 GODMOTHER Anna"}, "Jan,Anna"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readPerson(c.body).Godparents, u(c.godparents));
}

TEST(GedcomPerson, EventsOfTheTable)
{
    // Six level-1 lines give four events. "1 Cens" is no event because letter case matters, and
    // RESI is not taken as one either.
    const _Osoba o = readPerson({
        "1 CENS",
        "2 DATE 1 APR 1921",
        "2 PLAC Lwów",
        "2 NOTE spisany",
        "1 EVEN",
        "2 TYPE Wyjazd",
        "2 DATE 1930",
        "1 EVEN",
        "1 Cens",
        "1 MARL",
        "2 DATE BEF 1920",
        "1 RESI",
        "2 DATE 1925",
    });
    ASSERT_EQ(o.Events.size(), 4);
    EXPECT_EQ(o.Events[0].Tag, u("CENS"));
    EXPECT_EQ(o.Events[0].Name, u("Spis ludności"));
    EXPECT_EQ(o.Events[0].Date, u("1 APR 1921")); // as written
    EXPECT_EQ(o.Events[0].Place, u("Lwów"));
    EXPECT_EQ(o.Events[0].Note, u("spisany"));
    EXPECT_EQ(o.Events[1].Name, u("Wyjazd"));
    EXPECT_EQ(o.Events[1].Type, u("Wyjazd"));
    // An EVEN without a TYPE falls back on the name the event table has for EVEN.
    EXPECT_EQ(o.Events[2].Name, u("Zadarzenie"));
    // The empty date shows that the 1930 of the EVEN just before is not carried over.
    EXPECT_EQ(o.Events[2].Date, QString());
    EXPECT_EQ(o.Events[3].Name, u("MARR LICENSE"));
    // Kind stays empty as long as the event has no _GRUPA line.
    for (const _event& e : o.Events)
        EXPECT_EQ(e.Kind, QString());
}

// A TYPE line replaces the table's name for IMMI and CENS just as it does for EVEN, while Tag
// keeps the GEDCOM tag. The _GRUPA line fills Kind.
TEST(GedcomPerson, EventTypesNameEveryEventAndTheProgramsLineGivesTheKind)
{
    _Gedcom g;
    const _Osoba o = readPerson({"1 IMMI", "2 TYPE Przyjazd do Gdyni", "2 DATE 1921", "1 EVEN", "2 TYPE Wojsko",
                                 "2 _GRUPA Służba", "1 CENS", "2 TYPE Spis powszechny"},
                                &g);
    ASSERT_EQ(o.Events.size(), 3);
    EXPECT_EQ(o.Events[0].Tag, u("IMMI"));
    EXPECT_EQ(o.Events[0].Name, u("Przyjazd do Gdyni"));
    EXPECT_EQ(o.Events[0].Kind, QString());
    EXPECT_EQ(o.Events[1].Tag, u("EVEN"));
    EXPECT_EQ(o.Events[1].Name, u("Wojsko"));
    EXPECT_EQ(o.Events[1].Kind, u("Służba"));
    EXPECT_EQ(o.Events[2].Name, u("Spis powszechny"));
    // TYPE and _GRUPA both end up in the event, so neither may be listed as not taken.
    EXPECT_TRUE(g.Skipped.isEmpty());
}

TEST(GedcomPerson, LinksToMultimediaRecords)
{
    // A record in the GEDCOM 5.5 form (FORM and TITL beside FILE) and one in
    // the later form (under FILE), each pointed to twice, and one record no
    // link points to.
    _Gedcom g;
    // The person and the family stand before the records they link to, so the links can be
    // resolved only if the reader knows the multimedia records before it fills the persons.
    gedtest::parse(g, crlf({"0 HEAD",
                            "1 CHAR UTF-8",
                            "0 @I1@ INDI",
                            "1 NAME Jan /Nowak/",
                            "1 OBJE @M1@",
                            "1 OBJE @M2@",
                            "1 OBJE @M404@",
                            "0 @F1@ FAM",
                            "1 HUSB @I1@",
                            "1 OBJE @M1@",
                            "1 OBJE @M2@",
                            "0 @M1@ OBJE",
                            "1 FORM jpg",
                            "1 TITL Portret",
                            "1 FILE zdjecia/jan.jpg",
                            "1 NOTE Zdjęcie z",
                            "2 CONT 1920 r.",
                            "1 CHAN",
                            "2 DATE 1 JAN 2000",
                            "0 @M2@ OBJE",
                            "1 FILE C:\\Media\\akt.pdf",
                            "2 FORM pdf",
                            "2 TITL Akt urodzenia",
                            "2 _DATE 2017",
                            "0 @M3@ OBJE",
                            "1 FILE nikt.jpg",
                            "0 TRLR"}));
    ASSERT_EQ(g.MediaRecords.size(), 3);
    ASSERT_EQ(g.Persons.size(), 1);
    const QList<_Multimedia>& m = g.Persons[0].Media;
    // Three links give two items, because @M404@ names no record and adds no empty entry.
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(m[0].File, u("zdjecia/jan.jpg"));
    EXPECT_EQ(m[0].Form, u("jpg"));
    EXPECT_EQ(m[0].Title, u("Portret"));
    EXPECT_EQ(m[0].Note, u("Zdjęcie z\r\n1920 r."));
    EXPECT_EQ(m[1].File, u("C:\\Media\\akt.pdf"));
    EXPECT_EQ(m[1].Form, u("pdf"));
    EXPECT_EQ(m[1].Title, u("Akt urodzenia"));
    ASSERT_EQ(g.Families.value(0).Media.size(), 2);
    EXPECT_EQ(g.Families[0].Media[1].Title, u("Akt urodzenia"));
    // The count is of items handed out, two to the person and two to the family, and not of the
    // three records in the file.
    EXPECT_EQ(g.MediaCount, 4);
    // Not taken: the link to no record, what the records carry beyond their
    // file, form, title and note, and the record nobody points to.
    QStringList notTaken;
    for (const GedcomSkippedValue& v : g.Skipped)
        notTaken << v.Tag + u(" ") + v.Value;
    // The date under CHAN is not in the list: a change stamp is passed over without an entry.
    EXPECT_EQ(notTaken, (QStringList{u("OBJE @M404@"), u("_DATE 2017"), u("FILE nikt.jpg")}));
}

TEST(GedcomPerson, AddressAdoptionAndNotes)
{
    _Gedcom g;
    const QByteArray bytes = crlf({
        "0 HEAD",
        "0 @N1@ NOTE",
        "1 CONC Notatka ",
        "1 CONC rekordu",
        "1 CONT druga linia",
        "0 @N2@ NOTE Tekst na linii",
        "1 CONC  rekordu",
        "0 @I1@ INDI",
        "1 NAME A /B/",
        "1 ADDR ul. Pominięta",
        "2 ADR1 ul. Długa 5",
        "2 STAE mazowieckie",
        "2 POST 00-001",
        "2 CTRY Polska",
        "2 PLAC Warszawa",
        "1 ADOPT",
        "2 FAMC @F7@",
        "1 NOTE @N1@",
        "1 NOTE",
        "2 CONC pusta ",
        "2 CONC wartość",
        "1 NOTE Tekst w linii",
        "2 CONT ciąg dalszy",
        "1 NOTE @N9@",
        "1 NOTE @N2@",
        "1 BIRT",
        "2 NOTE @N2@",
        "1 DEAT",
        "2 NOTE @N8@",
        "0 TRLR",
    });
    gedtest::parse(g, bytes);
    ASSERT_EQ(g.Persons.size(), 1);
    const _Osoba& o = g.Persons[0];
    // ADR1 replaces the text on the ADDR line, so "ul. Pominięta" does not appear.
    EXPECT_EQ(o.Address.Street, u("ul. Długa 5"));
    EXPECT_EQ(o.Address.City, u("Warszawa"));
    EXPECT_EQ(o.Address.State, u("mazowieckie"));
    EXPECT_EQ(o.Address.PostalCode, u("00-001"));
    EXPECT_EQ(o.Address.Country, u("Polska"));
    // The family's identifier is kept as written, though no @F7@ record exists in the file.
    EXPECT_EQ(o.AdoptionFamily, u("@F7@"));
    // A record's note, a note below the line, a note on the line; an
    // identifier without a record adds nothing.
    EXPECT_EQ(o.Notes, u("Notatkarekordu\r\ndruga linia\r\npustawartość\r\nTekst w linii\r\nciąg dalszy\r\n"
                         "Tekst na liniirekordu"));
    // An event's note kept as a record gives the record's text.
    EXPECT_EQ(o.BirthNote, u("Tekst na liniirekordu"));
    // A link to no record gives an empty note, not the identifier as text.
    EXPECT_EQ(o.DeathNote, QString());
}

TEST(GedcomPerson, Citations)
{
    // Read each row from left to right: it holds two lines of the file in order.
    const _Osoba o = readPerson({
        "1 NAME A /B/",    "2 SOUR @S9@",
        "3 PAGE s. 1",     "1 SOUR @S1@",
        "2 PAGE s. 12",    "2 QUAY 3",
        "2 DATA",          "3 DATE 5 JUN 1901",
        "3 TEXT Akt",      "4 CONC  nr 5",
        "4 CONT druga",    "1 BIRT",
        "2 SOUR @S2@",     "3 QUAY x",
        "2 DATE 1900",     "1 CENS",
        "2 SOUR @S3@",     "1 DEAT",
        "2 SOUR @S4@",     "3 EVEN DEAT",
        "1 BURI",          "2 SOUR Księga zmarłych",
        "3 CONC  parafii", "1 EVEN",
        "2 TYPE Wyjazd",   "1 CHR",
        "2 PLAC P",        "3 SOUR @S5@",
    });
    // There are seven SOUR lines but six citations, since @S5@ lies at level 3 under a PLAC and is
    // not taken.
    ASSERT_EQ(o.Citations.size(), 6);
    const _ODWOLANIE& name = o.Citations[0];
    EXPECT_EQ(name.Source, u("@S9@"));
    EXPECT_EQ(name.Context, QString());
    EXPECT_EQ(name.Page, u("s. 1"));
    const _ODWOLANIE& level1 = o.Citations[1];
    EXPECT_EQ(level1.Source, u("@S1@"));
    EXPECT_EQ(level1.Page, u("s. 12"));
    EXPECT_EQ(level1.Quality, 3);
    EXPECT_EQ(level1.Date, u("5 JUN 1901"));
    EXPECT_EQ(level1.Text, u("Aktnr 5\r\ndruga")); // values are trimmed
    EXPECT_EQ(level1.Context, QString());
    EXPECT_EQ(o.Citations[2].Context, u("dot. urodzenia"));
    // "QUAY x" is not a number, and the quality comes out as 0.
    EXPECT_EQ(o.Citations[2].Quality, 0);
    EXPECT_EQ(o.Citations[3].Context, QString()); // a table event gives no context
    // The citation's own EVEN line takes the place of the context that the DEAT structure would
    // give.
    EXPECT_EQ(o.Citations[4].Context, u("DEAT"));
    // A source as text, continued; the EVEN event after it is not its context.
    EXPECT_EQ(o.Citations[5].Source, u("Księga zmarłych"));
    // The continuation of a source written as text goes into Text, and Source keeps the words of
    // the SOUR line alone.
    EXPECT_EQ(o.Citations[5].Text, u("parafii"));
    EXPECT_EQ(o.Citations[5].Context, u("dot. pochówku"));
    // This DATE follows the citation inside BIRT, so leaving the citation must hand level-2 lines
    // back to the birth.
    EXPECT_EQ(o.BirthDate, u("1900"));
}

TEST(GedcomPerson, MultimediaLinks)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("photos")));
    const QString photo = dir.filePath(QStringLiteral("photos/jan.jpg"));
    const QString absolute = dir.filePath(QStringLiteral("abs.png"));
    // The files only need to exist for the lookup, so one byte is enough.
    for (const QString& f : {photo, absolute}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    const QString ged = dir.filePath(QStringLiteral("drzewo.ged"));
    {
        // The file object ends with this block, which closes the file and puts its bytes on disk
        // before the reader opens it.
        QFile file(ged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(crlf({"0 HEAD", "0 @I1@ INDI", "1 NAME A /B/", "1 OBJE", "2 FORM jpg", "2 TITL Jan",
                         "2 FILE photos\\jan.jpg", "2 NOTE zdjęcie", "1 OBJE", "2 FILE photos/jan.jpg", "1 OBJE",
                         "2 FILE missing/x.jpg", "1 OBJE @M9@", "1 OBJE"}));
        // The absolute path is known only at run time, so this line is written apart from the
        // literal ones.
        file.write("2 FILE " + absolute.toUtf8() + "\r\n");
        file.write(crlf({"0 @F1@ FAM", "1 OBJE", "2 FILE C:\\Zdjecia\\slub.jpg", "0 TRLR"}));
    }
    _Gedcom g;
    QString error;
    // Loading and parsing are two steps: the first fills the lines and knows the file's folder,
    // the second turns the lines into records.
    ASSERT_TRUE(g.WczytajPlikGedcom(ged, &error)) << error.toStdString();
    g.ParsujGedcom();
    ASSERT_EQ(g.Persons.size(), 1);
    const QList<_Multimedia>& m = g.Persons[0].Media;
    ASSERT_EQ(m.size(), 4); // the link to a record the file lacks gives no item
    EXPECT_EQ(m[0].Form, u("jpg"));
    EXPECT_EQ(m[0].Title, u("Jan"));
    EXPECT_EQ(m[0].File, photo); // relative to the GEDCOM file's folder
    EXPECT_EQ(m[0].Note, u("zdjęcie"));
    // "photos\jan.jpg" and "photos/jan.jpg" must lead to the same file, whichever slash the
    // writing program used.
    EXPECT_EQ(m[1].File, photo);
    EXPECT_EQ(m[2].File, u("missing/x.jpg")); // not found: as written
    EXPECT_EQ(m[3].File, absolute);
    ASSERT_EQ(g.Families.value(0).Media.size(), 1);
    EXPECT_EQ(g.Families[0].Media[0].File, u("C:\\Zdjecia\\slub.jpg"));
    // Four items of the person and one of the family.
    EXPECT_EQ(g.MediaCount, 5);
    EXPECT_TRUE(std::any_of(g.Skipped.cbegin(), g.Skipped.cend(),
                            [](const GedcomSkippedValue& v) { return v.Tag == u("OBJE") && v.Value == u("@M9@"); }));
}

// Picture records form a second way to attach images: the person holds a comma-separated list of
// identifiers, and the paths are found through ZnajdzZdjecieGedcom.
TEST(GedcomPerson, PictureRecordsAndLists)
{
    _Gedcom g;
    gedtest::parse(g, crlf({
                          "0 HEAD",
                          "0 @I1@ INDI",
                          "1 NAME A /B/",
                          "1 PICTURES @P1@,@P2@",
                          "2 CONC ,@P3@",
                          "2 PRIMARY @P2@",
                          "1 SEX F",
                          "0 @P1@ Picture",
                          "1 PATH C:\\foto\\a.jpg",
                          "1 NAME Portret",
                          "1 DESCRIPTION Opis",
                          "0 @P2@ Picture",
                          "1 PATH b.jpg",
                          "0 @P3@ Picture extra",
                          "1 PATH c.jpg",
                          "0 TRLR",
                      }));
    ASSERT_EQ(g.Persons.size(), 1);
    // The CONC value begins with the comma, so "@P1@,@P2@" and ",@P3@" join into one even list.
    EXPECT_EQ(g.Persons[0].PictureList, u("@P1@,@P2@,@P3@"));
    EXPECT_EQ(g.Persons[0].PrimaryPicture, u("@P2@"));
    // Reading the picture list must stop at the next level-1 line, or SEX would be lost.
    EXPECT_EQ(g.Persons[0].Sex, u("F"));
    ASSERT_EQ(g.Pictures.size(), 2); // a keyword with text after it opens no record
    const _PICTURE* p1 = g.ZnajdzZdjecieGedcom(QStringLiteral("@P1@"));
    ASSERT_NE(p1, nullptr);
    EXPECT_EQ(p1->Path, u("C:\\foto\\a.jpg"));
    EXPECT_EQ(p1->Name, u("Portret"));
    EXPECT_EQ(p1->Description, u("Opis"));
    // The person's list still names @P3@, so a caller that walks the list has to expect nullptr.
    EXPECT_EQ(g.ZnajdzZdjecieGedcom(QStringLiteral("@P3@")), nullptr);
}
