/*
 * Loads whole family trees from the shared data folder and compares what the reader made of them
 * with fixed numbers and texts. The tests go through readShared, which loads and then parses, and
 * find single records by identifier with person and family. Those two return pointers into the
 * reader's own lists, so a pointer holds only while the reader lives and its lists are unchanged.
 * Counts looks at every file in the same way, while the other tests follow a few records of one
 * file in depth.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "GedcomTestSupport.h"
#include "TestSupport.h"

using gedtest::u;

// Real files written by other programs: every person and family arrives,
// and samples checked by hand against the files are where they belong.

namespace {

// The result is a bool because an ASSERT in here would leave only this helper. The caller's
// ASSERT_TRUE on it stops the test itself.
bool readShared(_Gedcom& g, const char* relative)
{
    QString error;
    if (!g.WczytajPlikGedcom(orma::test::sharedDataPath(QStringLiteral("gedcom/") + u(relative)), &error)) {
        ADD_FAILURE() << relative << ": " << error.toStdString();
        return false;
    }
    g.ParsujGedcom();
    return true;
}

// Gives the first person with this identifier. A missing one is recorded as a failure by name and
// returned as nullptr, so a caller should ASSERT on the pointer before using it.
const _Osoba* person(const _Gedcom& g, const char* xref)
{
    for (const _Osoba& o : g.Persons)
        if (o.Xref == u(xref))
            return &o;
    ADD_FAILURE() << "no person " << xref;
    return nullptr;
}

// Works on families as person does on persons, with the same rule for nullptr.
const _Fam* family(const _Gedcom& g, const char* xref)
{
    for (const _Fam& f : g.Families)
        if (f.Xref == u(xref))
            return &f;
    ADD_FAILURE() << "no family " << xref;
    return nullptr;
}

} // namespace

TEST(GedcomRealFiles, Counts)
{
    struct Case
    {
        const char* file;
        int persons;
        int families;
        int sources;
        int notes;
        GedcomCharset charset;
        int skipped;  // values no record takes
        int narrowed; // dates taken in part (dual years)
    };
    // The numbers depend on the files and on the reader's rules together. A change in what counts
    // as not taken moves the last two columns even when every person and family still arrives.
    const Case cases[] = {
        {"royal92.ged", 3010, 1422, 0, 0, GedcomCharset::Ansel, 14, 18},
        {"pres2020.ged", 2322, 1115, 91, 141, GedcomCharset::Utf8, 8434, 20},
        {"bach.ged", 33, 14, 0, 0, GedcomCharset::Utf8, 47, 0},
        {"kennedy/kennedy.ged", 208, 75, 78, 0, GedcomCharset::Utf8, 252, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        _Gedcom g;
        // A file that cannot be loaded ends the whole test, so the cases after it do not run.
        ASSERT_TRUE(readShared(g, c.file));
        EXPECT_EQ(g.Persons.size(), c.persons);
        EXPECT_EQ(g.Families.size(), c.families);
        EXPECT_EQ(g.Sources.size(), c.sources);
        EXPECT_EQ(g.Notes.size(), c.notes);
        EXPECT_EQ(g.Charset, c.charset);
        EXPECT_TRUE(g.Errors.isEmpty());
        EXPECT_EQ(g.Skipped.size(), c.skipped);
        EXPECT_EQ(g.Narrowed.size(), c.narrowed);
    }
}

TEST(GedcomRealFiles, Royal92)
{
    _Gedcom g;
    ASSERT_TRUE(readShared(g, "royal92.ged"));
    const _Osoba* v = person(g, "@I1@");
    ASSERT_NE(v, nullptr);
    // FullName keeps both spaces before the slash as the file has them, while GivenNames below is
    // trimmed.
    EXPECT_EQ(v->FullName, u("Victoria  /Hanover/"));
    EXPECT_EQ(v->GivenNames, u("Victoria"));
    EXPECT_EQ(v->Surname, u("Hanover"));
    EXPECT_EQ(v->Sex, u("F"));
    EXPECT_EQ(v->BirthDate, u("24 MAY 1819"));
    EXPECT_EQ(v->BirthPlace, u("Kensington,Palace,London,England"));
    EXPECT_TRUE(v->Deceased);
    EXPECT_EQ(v->DeathDate, u("22 JAN 1901"));
    EXPECT_EQ(v->DeathPlace, u("Osborne House,Isle of Wight,England"));
    EXPECT_EQ(v->BurialPlace, u("Royal Mausoleum,Frogmore,Berkshire,England"));

    const _Fam* f = family(g, "@F1@");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Husband, u("@I2@"));
    EXPECT_EQ(f->Wife, u("@I1@"));
    EXPECT_EQ(f->Children.size(), 9);
    // value(8) gives an empty text when there are fewer than nine children, so a short list fails
    // here without an index past the end. The ninth child also shows that file order is kept.
    EXPECT_EQ(f->Children.value(8), u("@I11@"));
    EXPECT_EQ(f->Married, 1);
    EXPECT_EQ(f->WeddingDate, u("10 FEB 1840"));
    EXPECT_EQ(f->WeddingPlace, u("Chapel Royal,St. James Palace,England"));
    EXPECT_EQ(f->EndKind, 0); // "DIV N"
}

TEST(GedcomRealFiles, Pres2020)
{
    _Gedcom g;
    ASSERT_TRUE(readShared(g, "pres2020.ged"));
    const _Osoba* c = person(g, "@I1@");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GivenNames, u("William Jefferson"));
    EXPECT_EQ(c->Surname, u("Clinton"));
    EXPECT_EQ(c->BirthDate, u("19 AUG 1946"));
    EXPECT_EQ(c->BirthPlace, u("Hope, Hempstead, Arkansas, USA"));
    EXPECT_EQ(c->Occupation, u("US President No. 42, Democratic"));
    // The note kept as a NOTE record, its CONC parts joined directly.
    EXPECT_EQ(c->Notes, u("Bill Clinton was born William Jefferson Blythe IV.  His last name was legally\r\n"
                          "changed to Clinton on 12 June 1962 in Garland, Arkansas.  Won the 1992\r\n"
                          "election over then president George Bush (votes not currently available).\r\n"
                          "He was inaugurated as the 42nd President of the United States\r\n"
                          "on 20 January 1993."));

    // Links to multimedia records take the record's file and title; every
    // link of the file finds its record, and none gives an empty item.
    ASSERT_EQ(c->Media.size(), 1);
    EXPECT_EQ(c->Media[0].File, u("C:\\FTM\\US_Presidents_2020 Media\\Photo_Bill_Clinton.jpg"));
    EXPECT_EQ(c->Media[0].Title, u("William J Clinton"));
    EXPECT_EQ(c->Media[0].Form, u("jpg"));
    // MediaRecords counts the records in the file and MediaCount the items given to persons and
    // families, so the two numbers need not agree.
    EXPECT_EQ(g.MediaRecords.size(), 171);
    EXPECT_EQ(g.MediaCount, 108);
    int items = 0;
    // Counts the items actually stored. The total is compared with 108, the same number as
    // MediaCount, which would show a counter that moved without an item being added.
    const auto check = [&items](const QList<_Multimedia>& media) {
        for (const _Multimedia& m : media) {
            ++items;
            EXPECT_FALSE(m.File.isEmpty());
            EXPECT_FALSE(m.Title.isEmpty());
        }
    };
    for (const _Osoba& o : g.Persons)
        check(o.Media);
    for (const _Fam& f : g.Families)
        check(f.Media);
    EXPECT_EQ(items, 108);

    // Letters of two and three bytes in UTF-8.
    EXPECT_EQ(person(g, "@I2186@")->Surname, u("Zelníčková"));
    EXPECT_TRUE(person(g, "@I1450@")->Notes.contains(u("appointed him Tennessee’s military governor")));

    const _Osoba* v = person(g, "@I4@");
    ASSERT_NE(v, nullptr);
    ASSERT_FALSE(v->Citations.isEmpty());
    EXPECT_EQ(v->Citations[0].Source, u("@S22@"));
    EXPECT_EQ(v->Citations[0].Page,
              u("New York State Department of Health; Albany, NY, USA; New York State Marriage Index"));
    EXPECT_EQ(v->Citations[0].Text, u("Record for Donald Clark"));
    EXPECT_EQ(v->Citations[0].Context, QString());

    ASSERT_GE(g.Sources.size(), 1);
    EXPECT_EQ(g.Sources[0].Xref, u("@S1@"));
    EXPECT_EQ(g.Sources[0].Author, u("Ancestry.com"));
    EXPECT_EQ(g.Sources[0].Title, u("U.S., Find A Grave Index, 1600s-Current"));
    // The title is searched for in the whole list, so the test does not depend on where that
    // source stands. The dash between the years is not the plain hyphen.
    bool dash = false;
    for (const _SOURCE& s : g.Sources)
        dash = dash || s.Title == u("Alabama, Surname Files Expanded, 1702–1981");
    EXPECT_TRUE(dash);
}

TEST(GedcomRealFiles, Bach)
{
    _Gedcom g;
    ASSERT_TRUE(readShared(g, "bach.ged"));
    const _Osoba* m = person(g, "@I11@");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GivenNames, u("Maria Elisabetha"));
    EXPECT_EQ(m->Surname, u("Lämmerhirt"));
    EXPECT_EQ(m->Sex, u("F"));
    // A year alone is kept as text, with no day or month filled in.
    EXPECT_EQ(m->BirthDate, u("1644"));
    EXPECT_EQ(m->DeathDate, u("1694"));
}

TEST(GedcomRealFiles, KennedyWithPhotos)
{
    _Gedcom g;
    ASSERT_TRUE(readShared(g, "kennedy/kennedy.ged"));
    const _Osoba* j = person(g, "@I105@");
    ASSERT_NE(j, nullptr);
    // The comma belongs to the given names as the file writes them; the reader does not split on
    // it.
    EXPECT_EQ(j->GivenNames, u("Joseph, Patrick"));
    EXPECT_EQ(j->Surname, u("KENNEDY"));
    EXPECT_EQ(j->BirthDate, u("6 SEP 1888"));
    // The empty part between two commas stays in the place.
    EXPECT_EQ(j->BirthPlace, u("East Boston, , Suffolk County, MA, USA"));
    EXPECT_EQ(j->BaptismDate, u("9 SEP 1888"));
    EXPECT_EQ(j->DeathPlace, u("Hyannis Port, , Barnstable County, MA, USA"));
    EXPECT_EQ(j->BurialDate, u("AFT 18 NOV 1969"));
    EXPECT_EQ(j->Occupation, u("Ambassador"));
    // Notes written on the NOTE line with CONT lines below.
    EXPECT_TRUE(j->Notes.startsWith(u("Born in 1888, the grandson of an Irish immigrant, Joseph Patrick\r\n"
                                      "Kennedy had an enormous drive")));
    // Checking both ends shows that the long note was neither cut short nor run into the next one,
    // without copying all of it here.
    EXPECT_TRUE(j->Notes.endsWith(u("death in 1969.")));

    ASSERT_EQ(j->Citations.size(), 5);
    // The two arrays run in step with the citations. An empty context marks a citation that is not
    // tied to an event.
    const char* contexts[] = {"", "dot. urodzenia", "dot. zgonu", "dot. chrztu", "dot. pochówku"};
    const char* sources[] = {"@S13@", "@S72@", "@S16@", "@S15@", "@S14@"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(j->Citations[i].Source, u(sources[i]));
        EXPECT_EQ(j->Citations[i].Context, u(contexts[i]));
        EXPECT_EQ(j->Citations[i].Quality, i == 0 ? 0 : 2);
    }

    // Photos named by paths relative to the file are found beside it.
    const QString folder =
        QFileInfo(orma::test::sharedDataPath(QStringLiteral("gedcom/kennedy/kennedy.ged"))).absolutePath();
    ASSERT_EQ(j->Media.size(), 1);
    // The expected path is cleaned so that both sides are compared in the same form, with single
    // slashes and no dot parts.
    EXPECT_EQ(j->Media[0].File, QDir::cleanPath(folder + u("/photos/Joseph_Patrick_Kennedy.jpg")));
    EXPECT_EQ(j->Media[0].Title, u("Joseph KENNEDY"));
    EXPECT_EQ(j->Media[0].Form, u("jpg"));
    EXPECT_EQ(g.MediaCount, 8);
    // Looks for the files on disk, not just for path texts. Since the total equals MediaCount,
    // every item given out leads to an existing file.
    int found = 0;
    for (const _Osoba& o : g.Persons)
        for (const _Multimedia& m : o.Media)
            found += QFileInfo(m.File).isFile() ? 1 : 0;
    for (const _Fam& f : g.Families)
        for (const _Multimedia& m : f.Media)
            found += QFileInfo(m.File).isFile() ? 1 : 0;
    EXPECT_EQ(found, 8);
}
