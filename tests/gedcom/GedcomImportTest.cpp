/*
 * Runs GEDCOM text, from the shared sample files or from short lists of lines, through the parser
 * into a KVBaza and compares the persons, unions, events, sources, places and media that come out.
 * The parsed _Gedcom must exist first, because importGedcomFamilies reads from it.
 * importGedcomFile does reading, parsing and import in one call and also reports errors and the
 * values it left out. Media are a second step: the import stores paths, and copyGedcomMediaFiles
 * later copies the files and changes those paths. Records refer to one another by integer id, so
 * the checks follow an id through the Find methods of the database.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "GedcomTestSupport.h"
#include "TestSupport.h"
#include "datafile/TDM.h"
#include "foundation/GenTeksty.h"
#include "gedcom/GedcomImport.h"
#include "gedcom/_Gedcom.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TMiejsce.h"
#include "model/TRodzina.h"
#include "model/TZdarzenie.h"
#include "model/TZdjecie.h"
#include "model/TZrodlo.h"
#include "model/TZrodloOdwolanie.h"

using gedtest::crlf;
using gedtest::u;

namespace {

// ADD_FAILURE records the failure but does not end the test, so the result is also returned and
// callers wrap the call in ASSERT_TRUE. Parsing runs only after the file has been read.
bool readShared(_Gedcom& g, const QString& relative)
{
    QString error;
    if (!g.WczytajPlikGedcom(orma::test::sharedDataPath(QStringLiteral("gedcom/") + relative), &error)) {
        ADD_FAILURE() << relative.toStdString() << ": " << error.toStdString();
        return false;
    }
    g.ParsujGedcom();
    return true;
}

// Compares the first given name and the surname exactly and returns the first match in database
// order, so a namesake further on is not seen. An empty surname is a valid key. A miss is reported
// here, but the caller must still stop on the null.
TDaneOsoby* byName(const KVBaza& b, const char* given, const char* surname)
{
    for (int i = 0; i < b.GetOsobaCount(false); ++i) {
        TDaneOsoby* o = b.GetOsobaItem(i, false);
        if (o->ImiePierwsze == u(given) && o->Nazwisko == u(surname))
            return o;
    }
    ADD_FAILURE() << "no person " << given << " " << surname;
    return nullptr;
}

// The lines of a text file written as UTF-8 with a byte-order mark.
QStringList readTextLines(const QString& path)
{
    QFile f(path);
    // An unreadable file gives an empty list, which then shows up as a wrong line count or a
    // missing line in the calling test.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    // Three bytes go whether or not the mark was there. A file without it would fail the
    // expectation above and then lose the start of its first line in the comparisons too.
    bytes.remove(0, 3);
    QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    // Text that ends in a line break splits into one empty piece too many: "a\r\nb\r\n" gives "a",
    // "b" and "". Dropping the last piece makes the size of the list the number of lines.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Imports a small file given as lines into a fresh database.
GedcomImportResult importLines(KVBaza& b, std::initializer_list<const char*> lines, GedcomImportOptions opt = {})
{
    // The parser object ends with this call, so tests that need its Skipped list afterwards keep a
    // _Gedcom of their own.
    _Gedcom g;
    gedtest::parse(g, crlf(lines));
    return importGedcomFamilies(g, b, opt);
}

} // namespace

// The counts are checked twice: once after the import and once after the database has been saved
// and loaded into a second one. A record that the import makes but the data file drops would show
// only in the second set.
TEST(GedcomImport, RealFilesArriveAndSaveAsDataFile)
{
    struct Case
    {
        const char* file;
        int persons;
        int families;
        int sources;
    };
    const Case cases[] = {
        {"royal92.ged", 3010, 1422, 0},
        {"pres2020.ged", 2322, 1115, 91},
        {"bach.ged", 33, 14, 0},
        {"kennedy/kennedy.ged", 208, 75, 78},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        _Gedcom g;
        ASSERT_TRUE(readShared(g, u(c.file)));
        KVBaza b;
        const GedcomImportResult r = importGedcomFamilies(g, b, {});
        EXPECT_EQ(b.GetOsobaCount(false), c.persons);
        EXPECT_EQ(b.GetZwiazekCount(false), c.families);
        EXPECT_EQ(b.GetZrodloCount(false), c.sources);
        // The result counts the persons this import added. It equals the count of the database
        // only because the database started empty.
        EXPECT_EQ(r.Osoby, c.persons);

        // baseName drops the folder as well as the suffix, so "kennedy/kennedy.ged" becomes
        // "kennedy.kv" directly in the temporary folder and needs no subfolder.
        const QString path = dir.filePath(QFileInfo(u(c.file)).baseName() + QStringLiteral(".kv"));
        TDM dm;
        ASSERT_TRUE(dm.ZapiszBaze(b, path, false, false, false));
        KVBaza back;
        ASSERT_TRUE(dm.WczytajBaze(back, path, true));
        EXPECT_EQ(back.GetOsobaCount(false), c.persons);
        EXPECT_EQ(back.GetZwiazekCount(false), c.families);
        EXPECT_EQ(back.GetZrodloCount(false), c.sources);
        // References and events have no fixed number in the table, so the loaded database is
        // compared with the one that was saved.
        EXPECT_EQ(back.GetOdwolanieCount(), b.GetOdwolanieCount());
        EXPECT_EQ(back.GetZdarzenieCount(), b.GetZdarzenieCount());
    }
}

TEST(GedcomImport, Royal92Samples)
{
    _Gedcom g;
    ASSERT_TRUE(readShared(g, QStringLiteral("royal92.ged")));
    KVBaza b;
    importGedcomFamilies(g, b, {});
    TDaneOsoby* v = byName(b, "Victoria", "Hanover");
    ASSERT_TRUE(v);
    // Plec is 0 for a woman and 1 for a man, as the check on her husband below shows.
    EXPECT_EQ(v->Plec, 0);
    EXPECT_EQ(v->Dataur.ToGedcomText(), u("24 MAY 1819"));
    EXPECT_EQ(v->Miejsceur, u("Kensington,Palace,London,England"));
    EXPECT_TRUE(v->Zmarla);
    EXPECT_EQ(v->Datazg.ToGedcomText(), u("22 JAN 1901"));
    EXPECT_EQ(v->Miejscepochowku(), u("Royal Mausoleum,Frogmore,Berkshire,England"));
    ASSERT_FALSE(v->Zwiazki.isEmpty());
    // A person holds the ids of her unions, and the union holds the ids of both partners. The test
    // goes from Victoria to the union and on to Albert, and checks on the way that the union
    // points back at her.
    TRodzina* z = b.FindZwiazek(v->Zwiazki.first());
    ASSERT_TRUE(z);
    EXPECT_EQ(z->Zona, v->Id);
    TDaneOsoby* albert = b.FindOsoba(z->Maz);
    ASSERT_TRUE(albert);
    EXPECT_EQ(albert->Plec, 1);
    EXPECT_EQ(z->Dzieci.size(), 9u);
    EXPECT_EQ(z->Ceremonia1.NazwaCeremonii, u("Ślub"));
    EXPECT_EQ(z->Ceremonia1.DataCeremonii.ToGedcomText(), u("10 FEB 1840"));
    EXPECT_EQ(z->Ceremonia1.MiejsceCeremonii, u("Chapel Royal,St. James Palace,England"));
}

TEST(GedcomImport, Royal92DatesOfShortYearsAndRunsOfBlanks)
{
    // "2 DATE  2 APR  742", "2 DATE         814", "2 DATE BEF    APR 1533".
    _Gedcom g;
    ASSERT_TRUE(readShared(g, QStringLiteral("royal92.ged")));
    KVBaza b;
    importGedcomFamilies(g, b, {});
    TDaneOsoby* karol = byName(b, "Charlemagne", "");
    ASSERT_TRUE(karol);
    // The text form pads the year to four digits, so 742 becomes "0742", while the numeric part
    // keeps 742. The death date is a year alone and is padded in the same way to "0814".
    EXPECT_EQ(karol->Dataur.ToGedcomText(), u("2 APR 0742"));
    EXPECT_EQ(karol->Dataur.Part1.Year, 742);
    EXPECT_EQ(karol->Datazg.ToGedcomText(), u("0814"));
    EXPECT_TRUE(karol->Dataur.IsFullDate());
    // The blanks after BEF must be reduced to one for the text to match. All four dates of a
    // person are searched because the test does not say which event holds the date, and exactly
    // one match is expected in the whole file.
    int before = 0;
    for (int i = 0; i < b.GetOsobaCount(false); ++i) {
        const TDaneOsoby* o = b.GetOsobaItem(i, false);
        for (const KVData* d : {&o->Dataur, &o->Datazg, &o->Datapoc, &o->DataChrztu})
            before += d->ToGedcomText() == u("BEF APR 1533") ? 1 : 0;
    }
    EXPECT_EQ(before, 1);
}

TEST(GedcomImport, GivenNamesSplitAtGedcomCommas)
{
    struct Case
    {
        const char* givn;
        const char* first;
        const char* second;
    };
    // A comma separates names just as a blank does, and blanks around it vanish. The first name
    // goes to ImiePierwsze and the rest are joined with single blanks, so "Jan Maria, Józef" gives
    // "Jan" and "Maria Józef". A comma at either end adds no empty name: ", Jan" still has Jan as
    // the first name.
    const Case cases[] = {
        {"Caroline, Bouvier", "Caroline", "Bouvier"},
        {"Caroline,Bouvier", "Caroline", "Bouvier"},
        {"Caroline ,  Bouvier", "Caroline", "Bouvier"},
        {"Jan, Maria, Józef", "Jan", "Maria Józef"},
        {"Jan Maria, Józef", "Jan", "Maria Józef"},
        {"Jan,", "Jan", ""},
        {", Jan", "Jan", ""},
        {"Jan Maria", "Jan", "Maria"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.givn);
        KVBaza b;
        // The line needs a named variable, because the list passed below holds only a pointer into
        // it. The "x" in the NAME line is there to show that GIVN takes precedence over it.
        const QByteArray givn = QByteArray("2 GIVN ") + c.givn;
        importLines(b, {"0 HEAD", "0 @I1@ INDI", "1 NAME x /Nowak/", givn.constData(), "0 TRLR"});
        ASSERT_EQ(b.GetOsobaCount(false), 1);
        EXPECT_EQ(b.GetOsobaItem(0, false)->ImiePierwsze, u(c.first));
        EXPECT_EQ(b.GetOsobaItem(0, false)->ImieDrugie, u(c.second));
    }

    // Kennedy's file writes "Joseph, Patrick" and the like for 357 persons.
    _Gedcom g;
    ASSERT_TRUE(readShared(g, QStringLiteral("kennedy/kennedy.ged")));
    KVBaza b;
    importGedcomFamilies(g, b, {});
    // The loop below would pass on an empty database, so the number of persons is fixed first.
    ASSERT_EQ(b.GetOsobaCount(false), 208);
    for (int i = 0; i < b.GetOsobaCount(false); ++i) {
        const TDaneOsoby* o = b.GetOsobaItem(i, false);
        EXPECT_FALSE(o->ImiePierwsze.contains(QLatin1Char(','))) << o->ImiePierwsze.toStdString();
        EXPECT_FALSE(o->ImieDrugie.contains(QLatin1Char(','))) << o->ImieDrugie.toStdString();
    }
    const TDaneOsoby* joseph = byName(b, "Joseph", "KENNEDY");
    ASSERT_TRUE(joseph);
    EXPECT_EQ(joseph->ImieDrugie, u("Patrick"));
}

TEST(GedcomImport, EventNamesKindsAndNicknames)
{
    KVBaza b;
    importLines(b, {"0 HEAD", "0 @I1@ INDI", "1 NAME Jan /Nowak/", "2 NICK Janek", "1 IMMI", "2 TYPE Przyjazd",
                    "1 EVEN", "2 TYPE Służba", "2 _GRUPA Wojsko", "1 EMIG", "0 TRLR"});
    ASSERT_EQ(b.GetOsobaCount(false), 1);
    const TDaneOsoby* o = b.GetOsobaItem(0, false);
    EXPECT_EQ(o->Nick(), u("Janek"));
    ASSERT_EQ(o->Zdarzenia.size(), 3);
    // TYPE names the event, and without it the tag supplies a Polish name, as EMIG gives
    // "Emigracja". The group comes from _GRUPA where that line exists and is otherwise the tag
    // itself, so the renamed IMMI event still belongs to "IMMI".
    const struct
    {
        const char* nazwa;
        const char* grupa;
    } expected[] = {{"Przyjazd", "IMMI"}, {"Służba", "Wojsko"}, {"Emigracja", "EMIG"}};
    // Runs over the ids in the order of the file. The size asserted above keeps both the list and
    // the expected table within their three entries.
    for (int i = 0; i < 3; ++i) {
        const TZdarzenie* e = b.FindZdarzenie(o->Zdarzenia[i]);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->Nazwa, u(expected[i].nazwa));
        EXPECT_EQ(e->Grupa, u(expected[i].grupa));
    }
}

TEST(GedcomImport, Pres2020Samples)
{
    _Gedcom g;
    ASSERT_TRUE(readShared(g, QStringLiteral("pres2020.ged")));
    KVBaza b;
    const GedcomImportResult r = importGedcomFamilies(g, b, {});
    TDaneOsoby* c = byName(b, "William", "Clinton");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->ImieDrugie, u("Jefferson"));
    EXPECT_EQ(c->Zawodwykonywany, u("US President No. 42, Democratic"));
    EXPECT_TRUE(c->Notatki.startsWith(u("Bill Clinton was born William Jefferson Blythe IV.")));
    // The two numbers agree because the database was empty. The check for more than zero matters
    // for the loop below, which would otherwise prove nothing.
    EXPECT_EQ(r.Odwolania, b.GetOdwolanieCount());
    EXPECT_GT(r.Odwolania, 0);
    // every citation points at an existing source that lists it
    for (int i = 0; i < b.GetOdwolanieCount(); ++i) {
        const TZrodloOdwolanie* o = b.GetOdwolanieItem(i);
        const TZrodlo* s = b.FindZrodlo(o->IdZrodla);
        ASSERT_TRUE(s);
        // The link is stored on both sides: the reference has the id of its source, and the source
        // lists the id of the reference. Code that adds or removes a reference has to change both.
        EXPECT_TRUE(s->Odwolania.contains(o->ID));
    }
    EXPECT_EQ(b.GetZrodloItem(0, false)->Autor, u("Ancestry.com"));
}

TEST(GedcomImport, KennedyPhotosLinkedAndCopied)
{
    _Gedcom g;
    ASSERT_TRUE(readShared(g, QStringLiteral("kennedy/kennedy.ged")));
    KVBaza b;
    const GedcomImportResult r = importGedcomFamilies(g, b, {});
    ASSERT_GT(r.Multimedia, 0);
    TDaneOsoby* joseph = nullptr;
    for (int i = 0; i < b.GetOsobaCount(false); ++i) {
        TDaneOsoby* o = b.GetOsobaItem(i, false);
        // -1 stands for a person without a default picture. It is tested first because the result
        // of FindZdjecie is dereferenced in the same condition. The last match wins if several
        // persons have a picture of that name.
        if (o->IdZdjecieDomyslne != -1 && b.FindZdjecie(o->IdZdjecieDomyslne)->Nazwa == u("Joseph KENNEDY"))
            joseph = o;
    }
    ASSERT_TRUE(joseph);
    const TZdjecie* photo = b.FindZdjecie(joseph->IdZdjecieDomyslne);
    // The default picture of a person carries the value 10 in Prywatne, besides being named by
    // IdZdjecieDomyslne.
    EXPECT_EQ(photo->Prywatne, 10);
    EXPECT_TRUE(photo->Plik.endsWith(u("photos/Joseph_Patrick_Kennedy.jpg")));

    // The coordinates of every place are taken, into its place.
    for (const GedcomSkippedValue& v : g.Skipped)
        EXPECT_TRUE(v.Tag != u("LATI") && v.Tag != u("LONG")) << v.Line;
    EXPECT_TRUE(r.PominieteWspolrzedne.isEmpty());
    // The place is looked up by the text in the person's birth place, so that text and the name in
    // the place dictionary must stay equal. The empty part between the two commas is kept.
    const TMiejsce* boston = b.FindMiejsceByName(joseph->Miejsceur);
    ASSERT_NE(boston, nullptr);
    EXPECT_EQ(boston->Nazwa, u("East Boston, , Suffolk County, MA, USA"));
    EXPECT_EQ(boston->Szerokosc, u("42.3751"));
    // Coordinates are stored as text, with a minus sign in place of the letter W or S, and are
    // therefore compared as strings.
    EXPECT_EQ(boston->Dlugosc, u("-71.03922"));

    QTemporaryDir media;
    const QString gedFolder = orma::test::sharedDataPath(QStringLiteral("gedcom/kennedy"));
    QList<int> duplikaty;
    // PierwszeNoweId is the first id the import gave out and tells the copying where the new
    // records begin. The source folder is the one the GEDCOM file lies in.
    const int copied =
        copyGedcomMediaFiles(b, r.PierwszeNoweId, gedFolder, media.path() + QLatin1Char('/'), {}, {}, &duplikaty);
    EXPECT_TRUE(duplikaty.isEmpty());
    EXPECT_GT(copied, 0);
    // The copy has a lower-case name although the GEDCOM file writes Joseph_Patrick_Kennedy.jpg,
    // which matters on file systems that tell the cases apart.
    EXPECT_TRUE(QFileInfo::exists(media.filePath(QStringLiteral("joseph_patrick_kennedy.jpg"))));
    // The picture is fetched again by its id. Copying keeps the record and its id, replaces the
    // path with the one in the media folder and fills in the hash.
    const TZdjecie* after = b.FindZdjecie(joseph->IdZdjecieDomyslne);
    EXPECT_TRUE(after->Plik.startsWith(media.path()));
    EXPECT_FALSE(after->Hash.isEmpty());
}

TEST(GedcomImport, MediaOutsideTheGedcomFolderIsNotCopied)
{
    QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("ged"));
    QDir(root.path()).mkpath(QStringLiteral("media"));
    const QString inside = root.filePath(QStringLiteral("ged/a.jpg"));
    const QString outside = root.filePath(QStringLiteral("secret.jpg"));
    const QString script = root.filePath(QStringLiteral("ged/run.sh"));
    // These three files really exist, so a refusal of outside or script below comes from the place
    // or the kind of the file and not from a failed read.
    for (const QString& p : {inside, outside, script}) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    const QString ged = root.filePath(QStringLiteral("ged"));
    const QString dest = root.filePath(QStringLiteral("media/"));
    struct Case
    {
        QString path;
        bool copied;
    };
    // The path with ".." begins with the GEDCOM folder as text but leads out of it, so comparing
    // the start of the string would not be enough. run.sh lies in the right folder and is refused
    // all the same, as are a web address and a file that does not exist.
    const Case cases[] = {
        {inside, true},
        {outside, false},
        {root.filePath(QStringLiteral("ged/../secret.jpg")), false},
        {script, false},
        {QStringLiteral("https://example.org/a.jpg"), false},
        {root.filePath(QStringLiteral("ged/missing.jpg")), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const QString r = copyGedcomMediaFile(c.path, ged, dest);
        // The function returns the path it was given when it copies nothing and the new path when
        // it does. A result that differs from the input is therefore the sign of a copy.
        EXPECT_EQ(r != c.path, c.copied);
    }
    // the decider may let a file from elsewhere through
    EXPECT_NE(copyGedcomMediaFile(outside, ged, dest, [](const QString&) { return true; }), outside);
}

TEST(GedcomImport, NamesGodparentsNotesAndCeremonies)
{
    KVBaza b;
    // The lines mix regular records with awkward ones: a burial before the death, a death with no
    // date, a source given as text, a child and a husband that no record defines. None of them may
    // stop the import or cost the records around them.
    importLines(b, {"0 HEAD",
                    "1 CHAR UTF-8",
                    "0 @I1@ INDI",
                    "1 NAME Jan Maria Józef /Kowalski/",
                    "1 SEX M",
                    "1 BIRT",
                    "2 DATE 12 MAR 1900",
                    "2 PLAC Kraków",
                    "2 NOTE urodzony w domu",
                    "1 BURI",
                    "2 PLAC Rakowice",
                    "2 DATE 3 APR 1950",
                    "1 DEAT Y",
                    "1 EVEN",
                    "2 TYPE Matura",
                    "2 DATE 12 MAR 1900",
                    "1 SOUR plain source text",
                    "2 DATA",
                    "3 TEXT quoted",
                    "0 @I2@ INDI",
                    "1 NAME Anna /Nowak/",
                    "2 _MARNM Kowalska",
                    "1 SEX F",
                    "0 @I3@ INDI",
                    "1 NAME Ewa /Zielińska/",
                    "1 SEX F",
                    "0 @F1@ FAM",
                    "1 HUSB @I1@",
                    "1 WIFE @I2@",
                    "1 CHIL @X9@",
                    "1 CHIL @I3@",
                    "1 MARR",
                    "2 DATE 1 JUN 1925",
                    "2 PLAC Warszawa",
                    "1 DIV",
                    "2 DATE 1930",
                    "0 @F2@ FAM",
                    "1 HUSB @NOBODY@",
                    "1 WIFE @I3@",
                    "0 TRLR"});
    ASSERT_EQ(b.GetOsobaCount(false), 3);
    TDaneOsoby* jan = byName(b, "Jan", "Kowalski");
    ASSERT_TRUE(jan);
    EXPECT_EQ(jan->ImieDrugie, u("Maria Józef"));
    EXPECT_EQ(jan->Dataur.ToGedcomText(), u("12 MAR 1900"));
    EXPECT_TRUE(jan->Zmarla);
    EXPECT_EQ(jan->Miejscepochowku(), u("Rakowice"));
    EXPECT_EQ(jan->Datapoc.ToGedcomText(), u("3 APR 1950"));
    // Three texts end up in the notes, joined by line breaks: the note of the birth with the name
    // of its event in front, then the text of the source and the text quoted from it. A source
    // without an xref makes no reference, hence the zero below.
    EXPECT_EQ(jan->Notatki, u("Urodziny: urodzony w domu\r\nplain source text\r\nquoted"));
    EXPECT_EQ(b.GetOdwolanieCount(), 0);
    ASSERT_EQ(jan->Zdarzenia.size(), 1);
    const TZdarzenie* e = b.FindZdarzenie(jan->Zdarzenia.first());
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Data.ToGedcomText(), u("12 MAR 1900"));
    // This event has a TYPE but no _GRUPA, so the group falls back to the tag.
    EXPECT_EQ(e->Grupa, u("EVEN"));
    EXPECT_EQ(e->IDDotyczy, jan->Id);

    TDaneOsoby* anna = byName(b, "Anna", "Kowalska");
    ASSERT_TRUE(anna);
    // The surname from _MARNM becomes the current one, and the surname from the NAME line is kept
    // as the maiden name. That is why she is looked up as Kowalska.
    EXPECT_EQ(anna->Rodowe, u("Nowak"));

    // value with a default gives -1 for an empty list, so a person without a union fails at the
    // assertion below instead of reading past the end.
    TRodzina* f1 = b.FindZwiazek(jan->Zwiazki.value(0, -1));
    ASSERT_TRUE(f1);
    EXPECT_EQ(f1->Zona, anna->Id);
    ASSERT_EQ(f1->Dzieci.size(), 1u);
    // The first CHIL line names X9, which no record defines, and is dropped. Ewa still has
    // position 2, the rank of her own line, so positions may have gaps and cannot serve as indexes
    // into Dzieci.
    EXPECT_EQ(f1->Dzieci[0]->Pozycja, 2);
    EXPECT_EQ(f1->Ceremonia1.NazwaCeremonii, u("Ślub"));
    EXPECT_EQ(f1->Ceremonia1.MiejsceCeremonii, u("Warszawa"));
    EXPECT_EQ(f1->END, 2);

    TDaneOsoby* ewa = byName(b, "Ewa", "Zielińska");
    ASSERT_TRUE(ewa);
    // Ewa is a child in F1 and the wife in F2. Her first entry in Zwiazki is F2: the list is about
    // her own unions, not that of her parents.
    TRodzina* f2 = b.FindZwiazek(ewa->Zwiazki.value(0, -1));
    ASSERT_TRUE(f2);
    // The union survives with one partner. The husband's xref matches no person, so his side has
    // -1, the value for nobody.
    EXPECT_EQ(f2->Maz, -1);
    EXPECT_EQ(f2->Zona, ewa->Id);
}

TEST(GedcomImport, ImportAddsAndLeavesExistingPersonsAlone)
{
    KVBaza b;
    auto* before = new TDaneOsoby;
    before->Id = b.NextId();
    // The existing person has the identifier 7, so the import numbers on from there: Jan gets 8
    // and Anna gets 9, as checked below. The identifier is a text of its own and differs from Id.
    before->SetRareText(TDaneOsoby::PoleIdentyfikator, QStringLiteral("7"));
    before->Plec = 0;
    before->Nazwisko = before->Rodowe = QStringLiteral("Nowak");
    b.AddOsoba(before);
    const std::initializer_list<const char*> file = {
        "0 HEAD",  "0 @I1@ INDI", "1 NAME Jan /Kowalski/", "1 SEX M",     "0 @I2@ INDI", "1 NAME Anna /Nowak/",
        "1 SEX F", "0 @F1@ FAM",  "1 HUSB @I1@",           "1 WIFE @I2@", "0 TRLR"};
    GedcomImportOptions opt;
    opt.ZmienNazwiskaKobiet = true;
    const GedcomImportResult r = importLines(b, file, opt);
    EXPECT_EQ(b.GetOsobaCount(false), 3);
    EXPECT_GT(r.PierwszeNoweId, before->Id);
    // She has the same surname as the imported Anna and is a woman too, so a renaming that ran
    // over the whole database, or matched by name, would be noticed here.
    EXPECT_EQ(before->Nazwisko, u("Nowak"));
    // Index 0 is the person from before, 1 is Jan and 2 is Anna, because new persons are appended
    // in file order.
    TDaneOsoby* anna = b.GetOsobaItem(2, false);
    EXPECT_EQ(anna->Identyfikator(), u("9"));
    EXPECT_EQ(anna->Nazwisko, u("Kowalska"));
    EXPECT_EQ(anna->Rodowe, u("Nowak"));

    // Importing the same file again merges nothing: two more persons make five, and one more union
    // makes two.
    importLines(b, file);
    EXPECT_EQ(b.GetOsobaCount(false), 5);
    EXPECT_EQ(b.GetZwiazekCount(false), 2);
}

TEST(GedcomImport, DamagedFilesLeaveTheDatabaseAsItWas)
{
    QTemporaryDir dir;
    // Returns the path so that a row of the table can create its file in place. The file object is
    // destroyed on return, which closes the file before the import opens it.
    const auto write = [&](const char* name, const QByteArray& bytes) {
        const QString p = dir.filePath(u(name));
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return p;
    };
    const QByteArray good =
        crlf({"0 HEAD", "1 CHAR UTF-8", "0 @I1@ INDI", "1 NAME Jan /Kowalski/", "0 @F1@ FAM", "1 HUSB @I1@", "0 TRLR"});
    QByteArray binary;
    // 37 is odd, so the products modulo 256 pass through all byte values, twice over 512 steps.
    // For example, i = 7 gives 259 and so the byte 3. The data thus includes zero bytes and bytes
    // from the upper half.
    for (int i = 0; i < 512; ++i)
        binary.append(char((i * 37) & 0xFF));
    struct Case
    {
        const char* name;
        QString path;
        bool ok;
        const char* message = nullptr; // the exact message, where it is known
    };
    const Case cases[] = {
        {"no file chosen", QString(), false},
        {"missing", dir.filePath(u("missing.ged")), false},
        {"binary", write("binary.ged", binary), false},
        {"plain text", write("text.ged", "hello\nworld\n"), false},
        // A file that ends inside a record names that record: the person's
        // NAME (nothing for a family) and the line of its level-0 line.
        {"cut inside a person", write("cut.ged", good.left(good.indexOf("0 @F1@"))), false,
         "Error GEDCOM! Jan /Kowalski/ line: 3"},
        {"cut inside a family", write("cutfam.ged", good.left(good.indexOf("0 TRLR"))), false,
         "Error GEDCOM!  line: 5"},
        {"cut inside a line of a person", orma::test::testDataPath(u("gedcom/truncated.ged")), false,
         "Error GEDCOM! Ewa /Ucięta/ line: 5"},
        {"cut inside a citation", orma::test::testDataPath(u("gedcom/citation_at_end.ged")), false,
         "Error GEDCOM! Anna /Urwana/ line: 6"},
        {"cut after the header", write("head.ged", crlf({"0 HEAD", "1 CHAR UTF-8"})), false, "Error GEDCOM!  line: 1"},
        {"record without a trailer of its own",
         write("mid.ged", crlf({"0 HEAD", "0 @I1@ INDI", "1 NAME A /B/", "1 SOUR @S1@", "2 PAGE 1", "0 TRLR"})), true},
        {"good", write("good.ged", good), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KVBaza b;
        auto* keep = new TDaneOsoby;
        keep->Id = b.NextId();
        b.AddOsoba(keep);
        // Both values are copied now because a successful import empties the database first, after
        // which keep must no longer be used.
        const int keepId = keep->Id;
        const int idBefore = b.ID;
        _Gedcom g;
        // Emptying is requested for every row. A damaged file therefore has to be recognized
        // before anything is removed, or the person added above would be lost along with the
        // failed import.
        const GedcomImportRun run = importGedcomFile(g, b, c.path, /*usunPrzed=*/true, {});
        EXPECT_EQ(run.Ok, c.ok) << run.Blad.toStdString();
        if (c.ok) {
            EXPECT_EQ(b.FindOsoba(keepId), nullptr); // emptied first, as asked
            EXPECT_GE(b.GetOsobaCount(false), 1);
        } else {
            EXPECT_FALSE(run.Blad.isEmpty());
            if (c.message) {
                EXPECT_EQ(run.Blad, u(c.message));
            }
            ASSERT_EQ(b.GetOsobaCount(false), 1);
            // Compares the pointer, not just the contents: a failed import must leave the very
            // same object. The id counter must not have moved either.
            EXPECT_EQ(b.GetOsobaItem(0, false), keep);
            EXPECT_EQ(b.ID, idBefore);
        }
    }
}

TEST(GedcomImport, TwoItemsOfOnePersonWithTheSameFileAreReported)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(u("ged"));
    QDir(dir.path()).mkpath(u("media"));
    QFile f(dir.filePath(u("ged/a.jpg")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("picture");
    // The content must be on disk before the copying reads it, and the file object lives on to the
    // end of the test, so it is closed explicitly.
    f.close();
    const QString file = dir.filePath(u("ged/a.jpg"));
    KVBaza b;
    _Gedcom g;
    const QByteArray bytes = crlf({"0 HEAD", "0 @I1@ INDI", "1 NAME A /B/"}) + "1 OBJE\r\n2 FILE " + file.toUtf8() +
                             "\r\n1 OBJE\r\n2 FILE " + file.toUtf8() + "\r\n0 TRLR\r\n";
    gedtest::parse(g, bytes);
    const GedcomImportResult r = importGedcomFamilies(g, b, {});
    ASSERT_EQ(r.Multimedia, 2);
    QList<int> duplikaty;
    copyGedcomMediaFiles(b, r.PierwszeNoweId, dir.filePath(u("ged")), dir.filePath(u("media/")), {}, {}, &duplikaty);
    ASSERT_EQ(duplikaty.size(), 1);
    // The second item is the one reported. The first was copied normally, and at the second the
    // same person already has a picture of that file.
    EXPECT_EQ(duplikaty[0], b.GetZdjecieItem(1, false)->ID);
    // Reporting removes nothing: both items are still in the database, and what happens to the
    // duplicate is left to the caller.
    EXPECT_EQ(b.GetZdjecieCount(false), 2);
}

TEST(GedcomImport, DefaultPictureIsTheFirstPicture)
{
    struct Case
    {
        const char* name;
        std::initializer_list<const char*> media;
        int defaultIndex; // -1: none
    };
    // The kind is told by the suffix in either case, so "b.JPG" counts, or by FORM when the name
    // has no suffix. A PDF or a sound file is skipped in the search, which makes index 1 the
    // default in the first row. None of these files has to exist.
    const Case cases[] = {
        {"pdf then jpg", {"1 OBJE", "2 FILE a.pdf", "1 OBJE", "2 FILE b.JPG"}, 1},
        {"by form", {"1 OBJE", "2 FORM image/png", "2 FILE noext"}, 0},
        {"two pictures", {"1 OBJE", "2 FILE a.png", "1 OBJE", "2 FILE b.gif"}, 0},
        {"no picture", {"1 OBJE", "2 FILE a.mp3"}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<const char*> lines = {"0 HEAD", "0 @I1@ INDI", "1 NAME A /B/"};
        lines.append(QList<const char*>(c.media));
        lines.append("0 TRLR");
        QByteArray bytes;
        for (const char* l : lines)
            bytes += QByteArray(l) + "\r\n";
        _Gedcom g;
        gedtest::parse(g, bytes);
        KVBaza b;
        importGedcomFamilies(g, b, {});
        const TDaneOsoby* o = b.GetOsobaItem(0, false);
        ASSERT_TRUE(o);
        if (c.defaultIndex < 0) {
            EXPECT_EQ(o->IdZdjecieDomyslne, -1);
        } else {
            // Guards the index on the next line. Zdjecia holds every media item of the person, not
            // only pictures, so the index counts the PDF as well.
            ASSERT_GT(o->Zdjecia.size(), c.defaultIndex);
            EXPECT_EQ(o->IdZdjecieDomyslne, o->Zdjecia[c.defaultIndex]);
            EXPECT_EQ(b.FindZdjecie(o->IdZdjecieDomyslne)->Prywatne, 10);
        }
    }
}

TEST(GedcomImport, Royal92ListsTheValuesItDidNotTakeInTheWorkFolder)
{
    QTemporaryDir dir;
    const QString ged = dir.filePath(u("dane/royal92.ged"));
    // QFile::copy does not create folders, so this has to come first. The sample is copied because
    // the test ends by listing the folder of the GEDCOM file, which therefore has to be its own.
    QDir().mkpath(dir.filePath(u("dane")));
    ASSERT_TRUE(QFile::copy(orma::test::sharedDataPath(u("gedcom/royal92.ged")), ged));
    KVBaza b;
    _Gedcom g;
    GedcomImportOptions opt;
    // This folder does not exist yet. The import has to create both it and the Gedcom folder
    // inside it.
    opt.FolderRoboczy = dir.filePath(u("praca"));
    const GedcomImportRun run = importGedcomFile(g, b, ged, false, opt);
    ASSERT_TRUE(run.Ok) << run.Blad.toStdString();
    EXPECT_EQ(b.GetOsobaCount(false), 3010);
    EXPECT_EQ(b.GetZwiazekCount(false), 1422);

    // The dates that give no date and the reference numbers: 2 + 12. Short
    // years and runs of blanks give dates now ("944", "2 APR  742"), the 18
    // dual years give their later year and are listed with it, and the
    // 1,398 titles go into the title field.
    EXPECT_EQ(run.Skipped.size(), 14);
    EXPECT_EQ(run.Narrowed.size(), 18);
    const QString list = dir.filePath(u("praca/Gedcom/royal92_pominiete.txt"));
    EXPECT_EQ(run.SkippedListPath, list);
    EXPECT_TRUE(run.SkippedListWritten);
    const QStringList lines = readTextLines(list);
    // The 14 values left out and the 18 dates read in part share one list. A value left out has
    // three columns, line number, tag and value, and a date read in part has a fourth with the
    // date as stored.
    EXPECT_EQ(lines.size(), 32);
    for (const char* line : {"53\tREFN\t1", "6436\tDATE\t10 JAN", "6335\tDATE\t12 MAR 1637/1638\t12 MAR 1638",
                             "2684\tDATE\t1815/1816\t1816", "12159\tDATE\tABT    1103/1104\tABT 1104"})
        EXPECT_TRUE(lines.contains(u(line))) << line;
    // These dates were once hard to read but now give a full value, so they must not be listed.
    for (const char* line : {"15214\tDATE\t944", "4039\tDATE\t2 APR  742", "4042\tDATE\t814"})
        EXPECT_FALSE(lines.contains(u(line))) << line;
    EXPECT_EQ(lines.value(0), u("53\tREFN\t1")); // in file order
    EXPECT_FALSE(lines.join(u("\n")).contains(u("\tTITL\t")));
    // A date with a dual year belongs to Narrowed, and it must not appear in Skipped as well, or
    // it would be counted twice in the message.
    for (const GedcomSkippedValue& v : run.Skipped)
        EXPECT_FALSE(v.Tag == u("DATE") && v.Value.contains(QLatin1Char('/'))) << v.Value.toStdString();
    // The first column is compared as a number. Compared as text, "12159" would come before "53"
    // and a correctly ordered list would fail.
    EXPECT_TRUE(std::is_sorted(lines.cbegin(), lines.cend(), [](const QString& a, const QString& b) {
        return a.section(QLatin1Char('\t'), 0, 0).toInt() < b.section(QLatin1Char('\t'), 0, 0).toInt();
    }));
    EXPECT_EQ(gedcomImportClosingMessage(run),
              GetTekst(43) +
                  u("\n\nWartości pominięte przy imporcie: 14\nDaty wczytane tylko w części (np. podwójny rok "
                    "jako późniejszy): 18\nLista pominiętych wartości (numer wiersza, znacznik, wartość, a przy "
                    "datach wczytanych w części także data wczytana) została zapisana w pliku: ") +
                  list);
    // The dual years are the dates of their later year.
    const TDaneOsoby* o = nullptr;
    // The condition on o ends the loop at the first person found, so o stays null only if nobody
    // has that birth date.
    for (int i = 0; i < b.GetOsobaCount(false) && !o; ++i)
        if (b.GetOsobaItem(i, false)->Dataur.ToGedcomText() == u("12 MAR 1638"))
            o = b.GetOsobaItem(i, false);
    EXPECT_NE(o, nullptr);
    EXPECT_EQ(b.GetOsobaItem(0, false)->Tytul(), u("Queen of England"));
    // Nothing is written beside the GEDCOM file.
    EXPECT_EQ(QDir(dir.filePath(u("dane"))).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{u("royal92.ged")});
}

TEST(GedcomImport, CoordinatesAsThePlaceEditorStoresThem)
{
    struct Case
    {
        const char* value;
        bool latitude;
        const char* stored;
    };
    // The letter turns into a sign and the digits stay text: "N018.150" loses its leading zero but
    // keeps the last one, and "N.5" gains a zero before the point. "S0" gives "0", without a
    // minus. The limits themselves, 90 and 180, are still valid. A letter of the other axis is
    // refused, as E for a latitude, and so is a letter together with a minus, as in "S-18".
    const Case cases[] = {
        {"N18.150944", true, "18.150944"},
        {"S33.8677", true, "-33.8677"},
        {"W71.03922", false, "-71.03922"},
        {"E180", false, "180"},
        {"N90", true, "90"},
        {"n52", true, "52"},
        {"N 52.5", true, "52.5"},
        {"N018.150", true, "18.150"},
        {"N.5", true, "0.5"},
        {"S0", true, "0"},
        {"-33.5", true, "-33.5"},
        {"+12", false, "12"},
        // Not coordinates: out of range, of the other kind, no number, a comma.
        {"N90.0001", true, ""},
        {"W180.5", false, ""},
        {"E18.15", true, ""},
        {"N18.15", false, ""},
        {"N", true, ""},
        {"N18,15", true, ""},
        {"N18.1.5", true, ""},
        {"S-18", true, ""},
        {"", true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GedcomCoordinateText(u(c.value), c.latitude), u(c.stored)) << c.value;
}

TEST(GedcomImport, PlaceCoordinatesGoIntoThePlaceDictionary)
{
    QTemporaryDir dir;
    const QString ged = dir.filePath(u("miejsca.ged"));
    {
        QFile f(ged);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(crlf({
            "0 HEAD",             // 1
            "1 CHAR UTF-8",       // 2
            "0 @I1@ INDI",        // 3
            "1 NAME Jan /Nowak/", // 4
            "1 BIRT",             // 5
            "2 PLAC Kraków",      // 6
            "3 MAP",              // 7
            "4 LATI N50.0614",    // 8  a place the import makes
            "4 LONG E19.9366",    // 9
            "1 DEAT",             // 10
            "2 PLAC Kraków",      // 11
            "3 MAP",              // 12
            "4 LATI N50.0614",    // 13 the same: taken
            "4 LONG E19.9",       // 14 another longitude: the place keeps its own
            "1 CHR",              // 15
            "2 PLAC Lwów",        // 16
            "3 MAP",              // 17
            "4 LATI N49.84",      // 18 a latitude alone
            "1 BURI",             // 19
            "2 PLAC Lwów",        // 20
            "3 MAP",              // 21
            "4 LONG E24.03",      // 22 and the longitude that goes with it
            "1 RESI",             // 23
            "2 PLAC Wilno",       // 24 a residence is not read, its place's coordinates are
            "3 MAP",              // 25
            "4 LATI N54.6872",    // 26
            "4 LONG E25.2797",    // 27
            "1 EVEN",             // 28
            "2 PLAC Warszawa",    // 29
            "3 MAP",              // 30
            "4 LATI N52.2297",    // 31 the open database's place holds other coordinates
            "4 LONG E21.0122",    // 32
            "0 @F1@ FAM",         // 33
            "1 HUSB @I1@",        // 34
            "1 MARR",             // 35
            "2 PLAC Poznań",      // 36 a place of the open database without coordinates
            "3 MAP",              // 37
            "4 LATI N52.4064",    // 38
            "4 LONG E16.9252",    // 39
            "1 ENGA",             // 40
            "2 PLAC Gdańsk",      // 41
            "3 MAP",              // 42
            "4 LATI S91",         // 43 no latitude
            "4 LONG E18.64",      // 44
            "0 TRLR",             // 45
        }));
    }
    KVBaza b;
    // Puts a place into the database before the import, with the coordinates it already has. The
    // pointer is returned so that the test can later look at this same object.
    const auto existing = [&b](const char* nazwa, const char* sz, const char* dl) {
        auto* m = new TMiejsce;
        m->Nazwa = u(nazwa);
        m->Szerokosc = u(sz);
        m->Dlugosc = u(dl);
        b.RegisterMiejsce(m, QString(), 0, 0, 0);
        return m;
    };
    TMiejsce* warszawa = existing("Warszawa", "52.23", "21.01");
    TMiejsce* poznan = existing("Poznań", "", "");
    _Gedcom g;
    const GedcomImportRun run = importGedcomFile(g, b, ged, false, {});
    ASSERT_TRUE(run.Ok) << run.Blad.toStdString();
    // The four are Kraków, Lwów, Wilno and Gdańsk. With Warszawa and Poznań from before, the
    // dictionary holds the six places counted below.
    EXPECT_EQ(run.Wynik.NoweMiejsca, 4);
    const auto place = [&b](const char* nazwa) {
        const TMiejsce* m = b.FindMiejsceByName(u(nazwa));
        EXPECT_NE(m, nullptr) << nazwa;
        // EXPECT_NE does not leave the lambda, so a missing place needs a value to return. The
        // empty pair also makes the comparison outside fail.
        return m ? std::pair(m->Szerokosc, m->Dlugosc) : std::pair(QString(), QString());
    };
    EXPECT_EQ(place("Kraków"), std::pair(u("50.0614"), u("19.9366")));
    // The latitude comes from the christening and the longitude from the burial: a place with half
    // its coordinates takes the other half from a later event.
    EXPECT_EQ(place("Lwów"), std::pair(u("49.84"), u("24.03")));
    EXPECT_EQ(place("Wilno"), std::pair(u("54.6872"), u("25.2797")));
    // The two values are judged separately, so the invalid latitude does not cost the place its
    // longitude.
    EXPECT_EQ(place("Gdańsk"), std::pair(QString(), u("18.64")));
    // A place that has coordinates keeps them, and the comparison allows for no rounding: 52.2297
    // is close to 52.23 but still counts as different and is listed.
    EXPECT_EQ(std::pair(warszawa->Szerokosc, warszawa->Dlugosc), std::pair(u("52.23"), u("21.01")));
    EXPECT_EQ(std::pair(poznan->Szerokosc, poznan->Dlugosc), std::pair(u("52.4064"), u("16.9252")));
    const TMiejsce* krakow = b.FindMiejsceByName(u("Kraków"));
    ASSERT_NE(krakow, nullptr);
    EXPECT_EQ(krakow->Miejscowosc, u("Kraków"));
    EXPECT_GT(krakow->ID, 0);
    EXPECT_EQ(b.GetMiejsceCount(false), 6);

    // What the places do not take is listed, in file order, with the rest.
    const QList<GedcomSkippedValue> expected = {
        {14, u("LONG"), u("E19.9")},    {24, u("PLAC"), u("Wilno")}, {31, u("LATI"), u("N52.2297")},
        {32, u("LONG"), u("E21.0122")}, {43, u("LATI"), u("S91")},
    };
    EXPECT_EQ(run.Skipped, expected);
}

TEST(GedcomImport, TheListOfValuesNotTakenIsWrittenWhenThereAreAny)
{
    const QByteArray clean =
        crlf({"0 HEAD", "0 @I1@ INDI", "1 NAME Jan /Kowalski/", "1 BIRT", "2 DATE 1900", "0 TRLR"});
    const QByteArray titled =
        crlf({"0 HEAD", "0 @I1@ INDI", "1 NAME Jan /Kowalski/", "1 REFN 12", "1 BIRT", "2 DATE 10 JAN", "0 TRLR"});
    struct Case
    {
        const char* name;
        QByteArray file;
        bool workFolder;     // the program's work folder is known
        bool folderInTheWay; // a folder has the list's name: the list cannot be written
        int skipped;
    };
    // The two values left out are the reference number and "10 JAN", a date without a year. The
    // rows then vary whether the list has anywhere to go and whether it can be written there.
    const Case cases[] = {
        {"nothing left out", clean, true, false, 0},
        {"number and date", titled, true, false, 2},
        {"list cannot be written", titled, true, true, 2},
        {"no work folder", titled, false, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(u("ged"));
        // The name has two dots on purpose. Only the last suffix is cut off, so the list is called
        // "drzewo.rodu_pominiete.txt" and not "drzewo_pominiete.txt".
        const QString ged = dir.filePath(u("ged/drzewo.rodu.ged"));
        const QString list = dir.filePath(u("praca/Gedcom/drzewo.rodu_pominiete.txt"));
        {
            QFile f(ged);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.file);
        }
        if (c.folderInTheWay) {
            // mkpath makes a folder with the name of the list itself, which stops a file of that
            // name from being opened.
            ASSERT_TRUE(QDir().mkpath(list));
        }
        GedcomImportOptions opt;
        // The work folder is given here with a slash at its end, and elsewhere without one. The
        // path reported back must be the same single-slash path in both cases.
        if (c.workFolder)
            opt.FolderRoboczy = dir.filePath(u("praca/"));
        KVBaza b;
        _Gedcom g;
        const GedcomImportRun run = importGedcomFile(g, b, ged, false, opt);
        // The import stands whatever became of the list.
        ASSERT_TRUE(run.Ok) << run.Blad.toStdString();
        EXPECT_EQ(b.GetOsobaCount(false), 1);
        EXPECT_EQ(run.Skipped.size(), c.skipped);
        const QString message = gedcomImportClosingMessage(run);
        // The part of the message shared by all rows with values left out. Without a work folder
        // it is the whole message, and otherwise a sentence about the list follows.
        const QString counted = GetTekst(43) + u("\n\nWartości pominięte przy imporcie: 2");
        if (c.skipped == 0) {
            EXPECT_FALSE(QFileInfo::exists(list));
            EXPECT_EQ(message, GetTekst(43));
        } else if (!c.workFolder) {
            EXPECT_TRUE(run.SkippedListPath.isEmpty());
            EXPECT_FALSE(run.SkippedListWritten);
            EXPECT_EQ(message, counted);
        } else if (c.folderInTheWay) {
            // The path is still named in the message, so that the user learns which file could not
            // be written. The folder in the way is left in place.
            EXPECT_FALSE(run.SkippedListWritten);
            EXPECT_TRUE(QFileInfo(list).isDir());
            EXPECT_EQ(message, counted + u("\nNie można zapisać listy pominiętych wartości w pliku: ") + list);
        } else {
            EXPECT_TRUE(run.SkippedListWritten);
            EXPECT_EQ(run.SkippedListPath, list);
            EXPECT_EQ(readTextLines(list), (QStringList{u("4\tREFN\t12"), u("6\tDATE\t10 JAN")}));
            EXPECT_TRUE(message.endsWith(u("została zapisana w pliku: ") + list));
        }
        // The GEDCOM file's folder gets nothing.
        EXPECT_EQ(QDir(dir.filePath(u("ged"))).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
                  QStringList{u("drzewo.rodu.ged")});
    }
}
