/*
 * Checks what surrounds the persons: families, sources, notes, the event table, progress reports
 * and the reader's behaviour on damaged input. Most tests hand a small file to gedtest::parse and
 * then look at the lists on the _Gedcom object. Two of these lists recur: Skipped holds values
 * that reached no record, and Narrowed holds dates of which only a part was read, both by line
 * number in the file. That makes the order and number of lines in the test texts part of the
 * expectations, so adding a line shifts the numbers after it. One test also carries the result on
 * into a KVBaza to see which dates are stored.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QTemporaryDir>

#include "GedcomTestSupport.h"
#include "gedcom/GedcomImport.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"
#include "TestSupport.h"

using gedtest::crlf;
using gedtest::u;

// The table and the list of contexts are filled as soon as the reader is created, before a file is
// loaded.
TEST(GedcomRecords, EventTable)
{
    _Gedcom g;
    EXPECT_EQ(g.EventTable.Items.size(), 19);
    EXPECT_TRUE(g.CzyZdarzenieGedcom(QStringLiteral("CENS")));
    EXPECT_FALSE(g.CzyZdarzenieGedcom(QStringLiteral("cens"))); // letter case matters
    EXPECT_FALSE(g.CzyZdarzenieGedcom(QStringLiteral("BIRT"))); // a field of its own
    EXPECT_EQ(g.NazwaZdarzeniaGedcom(QStringLiteral("EVEN")), u("Zadarzenie"));
    EXPECT_EQ(g.NazwaZdarzeniaGedcom(QStringLiteral("MARL")), u("MARR LICENSE"));
    EXPECT_EQ(g.NazwaZdarzeniaGedcom(QStringLiteral("MARS")), u("Intercyza"));
    // An unknown tag gives an empty name and no error.
    EXPECT_EQ(g.NazwaZdarzeniaGedcom(QStringLiteral("XYZ")), QString());
    // Contexts are found by position, with marriage at 0 and adoption at 8, so the order of the
    // list matters as well as its texts.
    ASSERT_EQ(g.Contexts.size(), 9);
    EXPECT_EQ(g.Contexts[0], u("dot. małżeństwa"));
    EXPECT_EQ(g.Contexts[8], u("dot. adopcji"));
}

// The first family carries every kind of line at once, and the two short ones after it test the
// values of DIV alone.
TEST(GedcomRecords, Families)
{
    _Gedcom g;
    gedtest::parse(g, crlf({
                          "0 HEAD",
                          "0 @F1@ FAM",
                          "1 HUSB @I1@",
                          "1 WIFE @I2@",
                          "1 CHIL @I3@",
                          "1 CHIL @I9@",
                          "1 MARR",
                          "2 DATE 10 FEB 1840",
                          "2 PLAC Kraków",
                          "2 NOTE ślub",
                          "2 SOUR @S1@",
                          "1 ENGA",
                          "2 DATE 1839",
                          "1 DIV",
                          "2 DATE BET 1850 AND 1855",
                          "2 SOUR @S2@",
                          "1 ANUL",
                          "2 PLAC Rzym",
                          "1 MARB",
                          "2 DATE 1 JAN 1840",
                          "1 NOTE Rodzina",
                          "1 SOUR @S3@",
                          "0 @F2@ FAM",
                          "1 HUSB @I5@",
                          "1 DIV N",
                          "0 @F3@ FAM",
                          "1 DIV Y",
                          "0 TRLR",
                      }));
    ASSERT_EQ(g.Families.size(), 3);
    const _Fam& f = g.Families[0];
    EXPECT_EQ(f.Xref, u("@F1@"));
    EXPECT_EQ(f.Husband, u("@I1@"));
    EXPECT_EQ(f.Wife, u("@I2@"));
    // Children stay in file order and are kept as written, even though this file has no INDI
    // records at all.
    EXPECT_EQ(f.Children, (QStringList{"@I3@", "@I9@"}));
    EXPECT_EQ(f.Married, 1);
    EXPECT_EQ(f.WeddingDate, u("10 FEB 1840"));
    EXPECT_EQ(f.WeddingPlace, u("Kraków"));
    EXPECT_EQ(f.WeddingNote, u("ślub"));
    EXPECT_EQ(f.Engaged, 1);
    EXPECT_EQ(f.EngagementDate, u("1839"));
    // The later ANUL replaces the DIV.
    EXPECT_EQ(f.EndKind, 1);
    // The date of the replaced DIV goes with it. ANUL has no DATE, so "BET 1850 AND 1855" must not
    // remain beside the place Rzym.
    EXPECT_EQ(f.EndDate, QString());
    EXPECT_EQ(f.EndPlace, u("Rzym"));
    // MARR, ENGA, DIV and ANUL have fields of their own, which leaves MARB as the one event for
    // the list.
    ASSERT_EQ(f.Events.size(), 1);
    EXPECT_EQ(f.Events[0].Name, u("Zapowiedzi"));
    EXPECT_EQ(f.Notes, u("Rodzina"));
    // The citation under DIV stays with its divorce context, although the annulment has replaced
    // the divorce itself.
    ASSERT_EQ(f.Citations.size(), 3);
    EXPECT_EQ(f.Citations[0].Context, u("dot. małżeństwa"));
    EXPECT_EQ(f.Citations[1].Context, u("dot. rozwodu"));
    EXPECT_EQ(f.Citations[2].Context, QString());
    EXPECT_EQ(f.FirstLine, 2);
    EXPECT_EQ(f.LastLine, 21);
    // "DIV N" says there was no divorce.
    EXPECT_EQ(g.Families[1].EndKind, 0);
    EXPECT_EQ(g.Families[2].EndKind, 2);
}

TEST(GedcomRecords, SourcesAndNotes)
{
    _Gedcom g;
    gedtest::parse(g, crlf({
                          "0 HEAD",
                          "0 @S1@ SOUR",
                          "1 TITL Księga metrykalna",
                          "1 AUTH Parafia",
                          "1 PUBL Kraków",
                          "2 CONC  1900",
                          "1 ABBR KM",
                          "1 REPO @R1@",
                          "2 CALN 12/34",
                          "3 MEDI book",
                          "1 TEXT Początek",
                          "2 CONC  tekstu",
                          "2 CONT druga",
                          "1 NOTE uwaga",
                          "2 CONC nie do tekstu",
                          "0 @S1@ SOUR",
                          "1 TITL Duplikat",
                          "0 @N1@ NOTE",
                          "1 CONT",
                          "1 CONT słowo",
                          "2 CONC pominięte",
                          "1 CONC dalej",
                          "0 @N2@ NOTE Początek",
                          "1 CONC  notatki",
                          "0 @N3@ NOTES",
                          "0 TRLR",
                      }));
    // A second record with the same identifier is kept as a source of its own; it is neither
    // merged nor dropped.
    ASSERT_EQ(g.Sources.size(), 2);
    const _SOURCE& s = g.Sources[0];
    EXPECT_EQ(s.Title, u("Księga metrykalna"));
    EXPECT_EQ(s.Author, u("Parafia"));
    EXPECT_EQ(s.Publication, u("Kraków")); // continuations of PUBL are not read
    EXPECT_EQ(s.Abbreviation, u("KM"));
    // The call number lies at level 2 under REPO and the medium at level 3 under CALN, yet both
    // become fields of the source.
    EXPECT_EQ(s.CallNumber, u("12/34"));
    EXPECT_EQ(s.MediaType, u("book"));
    // CONC joins directly and CONT starts a new line. The CONC below NOTE belongs to the note, so
    // it must not be added to the text read just before.
    EXPECT_EQ(s.Text, u("Początektekstu\r\ndruga"));
    // Until someone sets the Id of a source the answer is -1, the same as for an identifier that
    // does not exist.
    EXPECT_EQ(g.IdZrodlaGedcom(QStringLiteral("@S1@")), -1);
    g.Sources[0].Id = 7;
    g.Sources[1].Id = 8;
    EXPECT_EQ(g.IdZrodlaGedcom(QStringLiteral("@S1@")), 7); // the first of two
    EXPECT_EQ(g.IdZrodlaGedcom(QStringLiteral("@S9@")), -1);

    // "NOTES" is not the keyword NOTE, so the third record opens no note.
    ASSERT_EQ(g.Notes.size(), 2);
    // Collecting stops at the first line that is not of level 1.
    EXPECT_EQ(g.TekstNotatkiGedcom(QStringLiteral("@N1@")), u("słowo"));
    EXPECT_EQ(g.TekstNotatkiGedcom(QStringLiteral("@N2@")), u("Począteknotatki"));
    EXPECT_EQ(g.TekstNotatkiGedcom(QStringLiteral("@N3@")), QString());
}

// A progress window depends on this exact run of reports, so the test fixes their number, order
// and contents, and then uses the reader a second time.
TEST(GedcomRecords, ProgressAndRepeatedImports)
{
    _Gedcom g;
    QList<std::array<int, 3>> reports;
    // Stores each call as stage, current line and number of lines, in the order received.
    g.Progress = [&](int stage, int current, int count) { reports.append({stage, current, count}); };
    const QByteArray file = crlf({"0 HEAD", "0 @I1@ INDI", "1 NAME A /B/", "0 @F1@ FAM", "0 TRLR"});
    gedtest::parse(g, file);
    // Three reports come before the passes, five passes give five lines and an end each, and the
    // multimedia pass gives one: 3 + 30 + 1 = 34.
    ASSERT_EQ(reports.size(), 3 + 5 * 6 + 1);
    EXPECT_EQ(reports[0], (std::array<int, 3>{1, 0, 5}));
    EXPECT_EQ(reports[2], (std::array<int, 3>{3, 0, 5}));
    // Passes in the order notes, multimedia records, persons, families,
    // sources, pictures, each reporting every line and then its end; the
    // multimedia records' pass reports each record and its end, so a file
    // without any reports the end alone.
    const int stages[] = {5, 1, 2, 4, 3};
    // Starts behind the three opening reports and moves on by six for each pass over the lines.
    int at = 3;
    // Walks the passes in the order they run, which is not the order of the stage numbers: notes
    // are stage 5 but come first.
    for (int k = 0; k < 5; ++k) {
        for (int line = 1; line <= 5; ++line)
            EXPECT_EQ(reports[at + line - 1], (std::array<int, 3>{stages[k], line, 5}));
        EXPECT_EQ(reports[at + 5], (std::array<int, 3>{stages[k], 5, 5}));
        at += 6;
        // The multimedia pass runs right after the notes, so its single report sits between the
        // first and the second group of six.
        if (k == 0) {
            EXPECT_EQ(reports[at], (std::array<int, 3>{6, 5, 5}));
            ++at;
        }
    }
    // The reader keeps the last report in its own fields too, here the end of the picture pass.
    EXPECT_EQ(g.Stage, 3);
    EXPECT_EQ(g.CurrentLine, 5);

    // A second import starts from empty lists; the loaded lines stay until
    // the next load.
    g.Progress = nullptr;
    // A changed context is a setting and not something read from a file. It has to survive both
    // the clearing and the next import, as the last check shows.
    g.Contexts[4] = QStringLiteral("urodzenia");
    g.WyczyscGedcom();
    EXPECT_TRUE(g.Persons.isEmpty());
    EXPECT_TRUE(g.Families.isEmpty());
    EXPECT_EQ(g.Lines.size(), 5);
    gedtest::parse(g, file);
    // One person and not two: the second reading starts from nothing and does not add to the
    // first.
    EXPECT_EQ(g.Persons.size(), 1);
    EXPECT_EQ(g.Families.size(), 1);
    EXPECT_EQ(g.Contexts[4], u("urodzenia"));
}

TEST(GedcomRecords, KeywordMustBeTheWholeValue)
{
    _Gedcom g;
    // Neither "INDI extra" nor a level written as "00" opens a person, so only the third record
    // counts.
    gedtest::parse(g, crlf({"0 HEAD", "0 @I1@ INDI extra", "1 NAME A /B/", "00 @I2@ INDI", "1 NAME C /D/",
                            "0 @I3@ INDI", "0 TRLR"}));
    ASSERT_EQ(g.Persons.size(), 1);
    EXPECT_EQ(g.Persons[0].Xref, u("@I3@"));
    // The record is a single line, the sixth of the file. FirstLine counts it from 1 and LastLine
    // from 0, which is why the second number is smaller.
    EXPECT_EQ(g.Persons[0].FirstLine, 6);
    EXPECT_EQ(g.Persons[0].LastLine, 5);
}

// Damage costs only the record it falls in: the others are still read, and one entry in Errors
// gives the line and the name. A family has no name to show, so its message has two spaces in that
// place.
TEST(GedcomRecords, DamagedFiles)
{
    struct Case
    {
        const char* file;
        int persons;
        int families;
        QList<GedcomError> errors;
    };
    const Case cases[] = {
        // The file ends inside a citation: that person alone is lost. The
        // line is the file's, blank lines counted.
        {"citation_at_end.ged", 1, 0, {{6, u("Error GEDCOM! Anna /Urwana/ line: 6")}}},
        {"family_citation_at_end.ged", 1, 1, {{6, u("Error GEDCOM!  line: 6")}}},
        {"pictures_at_end.ged", 0, 0, {{2, u("Error GEDCOM! Ola /Nowa/ line: 2")}}},
        // Cut in the middle of a line but outside a citation: read as far as it goes.
        {"truncated.ged", 2, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        _Gedcom g;
        QString error;
        // Loading succeeds even for a damaged file. The text in error is for files that cannot be
        // read, while damage inside a record is found by ParsujGedcom and goes into Errors.
        ASSERT_TRUE(g.WczytajPlikGedcom(orma::test::testDataPath(QStringLiteral("gedcom/") + u(c.file)), &error));
        g.ParsujGedcom();
        EXPECT_EQ(g.Persons.size(), c.persons);
        EXPECT_EQ(g.Families.size(), c.families);
        // The sizes must agree before the loop, which uses one index for both lists.
        ASSERT_EQ(g.Errors.size(), c.errors.size());
        for (int i = 0; i < c.errors.size(); ++i) {
            EXPECT_EQ(g.Errors[i].Line, c.errors[i].Line);
            EXPECT_EQ(g.Errors[i].Message, c.errors[i].Message);
        }
    }
}

TEST(GedcomRecords, FilesThatCannotBeRead)
{
    QTemporaryDir dir;
    _Gedcom g;
    QString error;
    EXPECT_FALSE(g.WczytajPlikGedcom(dir.filePath(QStringLiteral("brak.ged")), &error));
    EXPECT_FALSE(error.isEmpty());
    // Emptied so that the second check cannot pass on the message left by the first.
    error.clear();
    // A path that exists but is a folder must be refused in the same way as a missing file.
    EXPECT_FALSE(g.WczytajPlikGedcom(dir.path(), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(g.Lines.isEmpty());
    // Parsing with no lines loaded is allowed and leaves the lists empty.
    g.ParsujGedcom();
    EXPECT_TRUE(g.Persons.isEmpty());
}

TEST(GedcomRecords, BinaryBytesGiveNoRecordsAndNoCrash)
{
    // The seed is fixed, so every run gets the same bytes and a failure can be repeated.
    QRandomGenerator random(10);
    for (int round = 0; round < 20; ++round) {
        QByteArray bytes(4096, '\0');
        for (char& b : bytes)
            b = char(random.bounded(256));
        // Every second round begins with a proper person that is still inside a citation when the
        // noise starts, so random bytes are met within a record as well as outside one.
        if (round % 2)
            bytes.prepend("0 HEAD\r\n0 @I1@ INDI\r\n1 NAME X /Y/\r\n2 SOUR @S1@\r\n");
        _Gedcom g;
        gedtest::parse(g, bytes);
        // Loaded lines keep a promise the parser can build on: none is empty, and none begins or
        // ends with a space or a control character.
        for (const QString& line : g.Lines) {
            ASSERT_FALSE(line.isEmpty());
            EXPECT_GT(line.front().unicode(), 0x20);
            EXPECT_GT(line.back().unicode(), 0x20);
        }
        // The valid opening accounts for one person at most. None is fine too, because a record
        // that breaks off inside a citation is lost.
        EXPECT_LE(g.Persons.size(), 1);
    }
}

// Goes through a whole file in which each numbered line shows one reason for a value to be taken
// or left. Lines of the header, the submitter, CHAN and FAMS are not read into a record and still
// get no entry.
TEST(GedcomRecords, ValuesNotTakenAreListed)
{
    _Gedcom g;
    gedtest::parse(g, crlf({
                          "0 HEAD",                     // 1
                          "1 SOUR Program",             // 2  the header describes the file
                          "1 CHAR UTF-8",               // 3
                          "0 @U1@ SUBM",                // 4
                          "1 NAME Nadawca",             // 5  so does the submitter
                          "0 @S1@ SOUR",                // 6
                          "1 TITL Księga",              // 7
                          "2 CONC  dalsza",             // 8  a title's continuation is not read
                          "1 REPO @R1@",                // 9  the repository's identifier is not kept
                          "2 CALN 12",                  // 10
                          "0 @I1@ INDI",                // 11
                          "1 NAME Jan /Kowalski/",      // 12
                          "1 NAME Johnny /K/",          // 13 a name of another type
                          "2 TYPE aka",                 // 14
                          "1 REFN 12",                  // 15 no tag reads it
                          "1 SEX M",                    // 16
                          "1 BIRT Y",                   // 17 Y: the birth happened
                          "2 DATE 10 JAN",              // 18 no date
                          "2 PLAC Kraków",              // 19
                          "1 DEAT",                     // 20
                          "2 DATE BET 1900 AND 10 JAN", // 21 the range's end is lost
                          "1 OCCU kowal",               // 22 replaced by the next one
                          "1 OCCU ślusarz",             // 23
                          "1 RESI",                     // 24
                          "2 PLAC Lwów",                // 25 inside a structure that is not read
                          "1 CENS",                     // 26
                          "2 TYPE spis",                // 27 names the census
                          "2 DATE 1921",                // 28
                          "1 EVEN Wyjazd do Ameryki",   // 29 EVEN's own value is not read
                          "2 TYPE Emigracja",           // 30
                          "1 CHAN",                     // 31 the writer's change stamp
                          "2 DATE 1 JAN 2020",          // 32
                          "1 FAMS @F1@",                // 33 the family's lines give the union
                          "1 SOUR @S1@",                // 34
                          "2 PAGE s. 1",                // 35
                          "2 NOTE uwaga",               // 36 a citation's note is not read
                          "0 @I2@ INDI",                // 37
                          "1 NAME Anna /Nowak/",        // 38
                          "1 FAMS @F1@",                // 39
                          "0 @F1@ FAM",                 // 40
                          "1 HUSB @I1@",                // 41
                          "1 WIFE @I2@",                // 42
                          "1 CHIL @I9@",                // 43 no such person
                          "1 MARR",                     // 44
                          "2 DATE ABT 1925",            // 45
                          "1 DIV N",                    // 46 read: no divorce
                          "0 @R1@ REPO",                // 47
                          "1 NAME Archiwum",            // 48 a record kind that is not read
                          "0 TRLR",                     // 49
                      }));
    ASSERT_EQ(g.Persons.size(), 2);
    EXPECT_EQ(g.Persons[0].Occupation, u("ślusarz"));
    // The date is stored as written although it is listed as not taken: without a year it is no
    // date, but the text itself stays with the person.
    EXPECT_EQ(g.Persons[0].BirthDate, u("10 JAN"));
    const QList<GedcomSkippedValue> expected = {
        {8, u("CONC"), u("dalsza")}, {9, u("REPO"), u("@R1@")},  {13, u("NAME"), u("Johnny /K/")},
        {14, u("TYPE"), u("aka")},   {15, u("REFN"), u("12")},   {18, u("DATE"), u("10 JAN")},
        {22, u("OCCU"), u("kowal")}, {25, u("PLAC"), u("Lwów")}, {29, u("EVEN"), u("Wyjazd do Ameryki")},
        {36, u("NOTE"), u("uwaga")}, {43, u("CHIL"), u("@I9@")}, {48, u("NAME"), u("Archiwum")},
    };
    ASSERT_EQ(g.Skipped.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        // Puts the expected file line into the message, which leads straight to the numbered line
        // above.
        SCOPED_TRACE(expected[i].Line);
        EXPECT_EQ(g.Skipped[i].Line, expected[i].Line);
        EXPECT_EQ(g.Skipped[i].Tag, expected[i].Tag);
        EXPECT_EQ(g.Skipped[i].Value, expected[i].Value);
    }

    // The range without its end is taken as its start, and listed so.
    EXPECT_EQ(g.Narrowed, (QList<GedcomNarrowedDate>{{21, u("DATE"), u("BET 1900 AND 10 JAN"), u("FROM 1900")}}));

    // A second import of the same reader starts from an empty list.
    g.WyczyscGedcom();
    EXPECT_TRUE(g.Skipped.isEmpty());
    EXPECT_TRUE(g.Narrowed.isEmpty());
    // A file whose values are all taken, so an entry in the list could only come from the import
    // before it.
    gedtest::parse(g, crlf({"0 HEAD", "0 @I1@ INDI", "1 NAME A /B/", "1 BIRT", "2 DATE 1900", "0 TRLR"}));
    EXPECT_TRUE(g.Skipped.isEmpty());
}

// Follows dates from the text through the two lists into the stored data. An era before Christ is
// not taken at all, whereas a dual year or an unknown word costs only a part of the date.
TEST(GedcomRecords, DatesTakenInPartAndErasBeforeChrist)
{
    _Gedcom g;
    gedtest::parse(g, crlf({
                          "0 HEAD",                        // 1
                          "0 @I1@ INDI",                   // 2
                          "1 NAME Juliusz /Cezar/",        // 3
                          "1 BIRT",                        // 4
                          "2 DATE 12 JUL 100 B.C.",        // 5  no year before the first: not taken
                          "1 DEAT",                        // 6
                          "2 DATE 44 B.C.",                // 7
                          "1 EVEN",                        // 8
                          "2 DATE ABT 100 B.C.",           // 9
                          "1 CHR",                         // 10
                          "2 DATE 1 JAN 44 B.C.",          // 11
                          "0 @I2@ INDI",                   // 12
                          "1 NAME Jan /Nowak/",            // 13
                          "1 BIRT",                        // 14
                          "2 DATE 12 MAR 1637/1638",       // 15 a dual year: its later year
                          "1 CHR",                         // 16
                          "2 DATE MAR 1637/38",            // 17
                          "1 DEAT",                        // 18
                          "2 DATE ca. 1700",               // 19 a word passed over
                          "1 BURI",                        // 20
                          "2 DATE BET 1700/01 AND 1710",   // 21
                          "1 CENS",                        // 22
                          "2 DATE ABT 1699/00",            // 23
                          "1 SOUR @S1@",                   // 24
                          "2 DATA",                        // 25
                          "3 DATE FROM 1815/1816 TO 1820", // 26
                          "0 @F1@ FAM",                    // 27
                          "1 HUSB @I2@",                   // 28
                          "1 MARR",                        // 29
                          "2 DATE 1 JAN 1720/21",          // 30
                          "1 ENGA",                        // 31
                          "2 DATE 1720",                   // 32 whole: not listed
                          "0 @S1@ SOUR",                   // 33
                          "0 TRLR",                        // 34
                      }));
    // Keeping just the number would be wrong here: "44 B.C." without its era would become the year
    // 44. These dates are therefore skipped and not narrowed.
    const QList<GedcomSkippedValue> skipped = {
        {5, u("DATE"), u("12 JUL 100 B.C.")},
        {7, u("DATE"), u("44 B.C.")},
        {9, u("DATE"), u("ABT 100 B.C.")},
        {11, u("DATE"), u("1 JAN 44 B.C.")},
    };
    EXPECT_EQ(g.Skipped, skipped);
    // The last column is the date as it was read. A dual year counts as its later year, and a
    // short second part is completed from the first: 1637/38 gives 1638, and 1699/00 passes into
    // the next century as 1700. A BET range is written as FROM and TO.
    const QList<GedcomNarrowedDate> narrowed = {
        {15, u("DATE"), u("12 MAR 1637/1638"), u("12 MAR 1638")},
        {17, u("DATE"), u("MAR 1637/38"), u("MAR 1638")},
        {19, u("DATE"), u("ca. 1700"), u("1700")},
        {21, u("DATE"), u("BET 1700/01 AND 1710"), u("FROM 1701 TO 1710")},
        {23, u("DATE"), u("ABT 1699/00"), u("ABT 1700")},
        {26, u("DATE"), u("FROM 1815/1816 TO 1820"), u("FROM 1816 TO 1820")},
        {30, u("DATE"), u("1 JAN 1720/21"), u("1 JAN 1721")},
    };
    EXPECT_EQ(g.Narrowed, narrowed);

    // The list holds both, in file order; a date taken in part has the date
    // it was read as in a fourth column.
    const QString list = gedcomSkippedListText(g.Skipped, g.Narrowed);
    EXPECT_TRUE(list.startsWith(u("5\tDATE\t12 JUL 100 B.C.\n7\tDATE\t44 B.C.\n")));
    // This stretch spans the point where the lists meet, with a skipped value in three columns
    // followed by a narrowed date in four.
    EXPECT_TRUE(list.contains(u("\n11\tDATE\t1 JAN 44 B.C.\n15\tDATE\t12 MAR 1637/1638\t12 MAR 1638\n")));
    EXPECT_TRUE(list.endsWith(u("\n30\tDATE\t1 JAN 1720/21\t1 JAN 1721\n")));
    // One line break for each entry, 4 + 7 = 11, so the text has no heading and no blank lines.
    EXPECT_EQ(list.count(QLatin1Char('\n')), skipped.size() + narrowed.size());

    // The import stores the dates it read, and none for the eras before Christ.
    KVBaza b;
    importGedcomFamilies(g, b, {});
    // Persons are stored in file order, so item 0 is the one with the dates before Christ.
    ASSERT_EQ(b.GetOsobaCount(false), 2);
    const TDaneOsoby* cezar = b.GetOsobaItem(0, false);
    // Birth, death and baptism all stay empty, so no wrong year reaches the stored person.
    EXPECT_TRUE(cezar->Dataur.IsEmpty());
    EXPECT_TRUE(cezar->Datazg.IsEmpty());
    EXPECT_TRUE(cezar->DataChrztu.IsEmpty());
    const TDaneOsoby* jan = b.GetOsobaItem(1, false);
    EXPECT_EQ(jan->Dataur.ToGedcomText(), u("12 MAR 1638"));
    EXPECT_EQ(jan->DataChrztu.ToGedcomText(), u("MAR 1638"));
    // The stored date has the same form as the fourth column of the list, so what the user is told
    // matches what is kept.
    EXPECT_EQ(jan->Datapoc.ToGedcomText(), u("FROM 1701 TO 1710"));
    // The family names only a husband, and its union is stored all the same.
    EXPECT_EQ(b.GetZwiazekItem(0, false)->Ceremonia1.DataCeremonii.ToGedcomText(), u("1 JAN 1721"));
}

// Where two lines compete for one field, the value that loses must be listed and not vanish. Only
// line numbers are compared, because the question is which line lost.
TEST(GedcomRecords, ALaterLineTakesTheValueOfTheLineBefore)
{
    struct Case
    {
        const char* name;
        std::initializer_list<const char*> body; // lines from 4 on
        QList<int> skipped;                      // file lines
    };
    const Case cases[] = {
        {"second birth", {"1 BIRT", "2 DATE 1900", "2 PLAC A", "1 BIRT", "2 DATE 1901"}, {5, 6}},
        {"second main name", {"1 NAME A /B/", "1 NAME C /D/"}, {4}},
        {"given name after the middle name", {"2 MIDDLE Maria", "2 GIVN Anna"}, {4}},
        {"godparents in one line win", {"1 CHR", "2 GODFATHER Jan", "2 _GODP Jan, Anna"}, {5}},
        {"street from ADR1", {"1 ADDR ul. A", "2 ADDR ul. B", "2 ADR1 ul. C", "2 CONT dalej"}, {4, 5, 7}},
        {"second citation page", {"1 SOUR @S1@", "2 PAGE 1", "2 PAGE 2"}, {5}},
        {"citation text replaced with its continuation",
         {"1 SOUR @S1@", "2 DATA", "3 TEXT a", "4 CONC b", "3 TEXT c"},
         {6, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Three lines stand before the body, which puts its first line at 4. The source record
        // gives the citations of @S1@ a target within the file.
        QByteArray bytes = crlf({"0 HEAD", "0 @S1@ SOUR", "0 @I1@ INDI"});
        for (const char* l : c.body)
            bytes += QByteArray(l) + "\r\n";
        bytes += "0 TRLR\r\n";
        _Gedcom g;
        gedtest::parse(g, bytes);
        QList<int> lines;
        for (const GedcomSkippedValue& v : g.Skipped)
            lines.append(v.Line);
        EXPECT_EQ(lines, c.skipped);
    }
}
