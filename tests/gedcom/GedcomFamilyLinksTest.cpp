// Family links through an import and an export: married surnames taken from
// the first union that gives one, and the FAMC/ADOPT lines of children in
// several unions.

#include <gtest/gtest.h>

#include "GedcomTestSupport.h"
#include "TestSupport.h"
#include "gedcom/GedcomExport.h"
#include "gedcom/GedcomImport.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"

using gedtest::crlf;
using gedtest::u;

namespace {

// Searches IdImportu by value: its keys are person ids in the database and its values are the
// xrefs of the file without their @ signs, such as "I2". An unknown xref gives null, so the
// callers assert on the result before they read it.
TDaneOsoby* byIdentifier(const KVBaza& b, const QString& xref, const GedcomImportResult& r)
{
    for (auto it = r.IdImportu.cbegin(); it != r.IdImportu.cend(); ++it)
        if (it.value() == xref)
            return b.FindOsoba(it.key());
    return nullptr;
}

} // namespace

TEST(GedcomFamilyLinks, WivesTakeTheSurnameOfTheirFirstHusbandInTheFile)
{
    // Anna is the wife in F1 and again in F2, and Jan is the husband in F1 and F4. The order of
    // the FAM records is what the test turns on, so moving F2 before F1 would change the expected
    // surname.
    KVBaza b;
    _Gedcom g;
    gedtest::parse(g, crlf({"0 HEAD",
                            "1 CHAR UTF-8",
                            "0 @I1@ INDI",
                            "1 NAME Jan /Kowalski/",
                            "1 SEX M",
                            "0 @I2@ INDI",
                            "1 NAME Anna /Nowak/",
                            "1 SEX F",
                            "0 @I3@ INDI",
                            "1 NAME Piotr /Wiśniewski/",
                            "1 SEX M",
                            "0 @I4@ INDI",
                            "1 NAME Zofia /Lis/",
                            "1 SEX F",
                            "0 @I5@ INDI",
                            "1 NAME Ewa /Mazur/",
                            "2 _MARNM Wójcik",
                            "1 SEX F",
                            "0 @I6@ INDI",
                            "1 NAME Adam /Wójcik/",
                            "1 SEX M",
                            "0 @F1@ FAM",
                            "1 HUSB @I1@",
                            "1 WIFE @I2@",
                            "0 @F2@ FAM",
                            "1 HUSB @I3@",
                            "1 WIFE @I2@",
                            "0 @F3@ FAM",
                            "1 WIFE @I4@",
                            "0 @F4@ FAM",
                            "1 HUSB @I1@",
                            "1 WIFE @I5@",
                            "0 TRLR"}));
    GedcomImportOptions opt;
    opt.ZmienNazwiskaKobiet = true;
    const GedcomImportResult r = importGedcomFamilies(g, b, opt);
    struct Case
    {
        const char* xref;
        const char* surname;
        const char* maiden;
    };
    // For I2 the husband's Kowalski arrives in its feminine form, Kowalska, and her own Nowak
    // moves to the maiden name. Had the second union also renamed her, Wiśniewski would show here
    // instead. The row for I1 checks that a husband keeps both names.
    const Case cases[] = {
        {"I2", "Kowalska", "Nowak"}, // the first union gave the name; the second leaves it
        {"I4", "Lis", "Lis"},        // no husband, no change
        {"I5", "Wójcik", "Mazur"},   // a married name of her own stays
        {"I1", "Kowalski", "Kowalski"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xref);
        const TDaneOsoby* o = byIdentifier(b, u(c.xref), r);
        ASSERT_TRUE(o);
        EXPECT_EQ(o->Nazwisko, u(c.surname));
        EXPECT_EQ(o->Rodowe, u(c.maiden));
    }
}

// Ola is a CHIL of F1, which has only a father, and of F2, which has only a mother. F3 joins both
// parents but lists no child, so her adoption there can be added by hand after the import.
TEST(GedcomFamilyLinks, ChildOfSeveralUnionsPointsToEachAndToItsAdoptions)
{
    KVBaza b;
    _Gedcom g;
    gedtest::parse(
        g, crlf({"0 HEAD",         "1 CHAR UTF-8", "0 @I1@ INDI", "1 NAME Jan /A/", "1 SEX M",     "0 @I2@ INDI",
                 "1 NAME Ewa /B/", "1 SEX F",      "0 @I3@ INDI", "1 NAME Ola /A/", "1 SEX F",     "0 @F1@ FAM",
                 "1 HUSB @I1@",    "1 CHIL @I3@",  "0 @F2@ FAM",  "1 WIFE @I2@",    "1 CHIL @I3@", "0 @F3@ FAM",
                 "1 HUSB @I1@",    "1 WIFE @I2@",  "0 TRLR"}));
    const GedcomImportResult r = importGedcomFamilies(g, b, {});
    ASSERT_EQ(b.GetZwiazekCount(false), 3);
    const TDaneOsoby* ola = byIdentifier(b, u("I3"), r);
    ASSERT_TRUE(ola);
    // Unions are taken by index in file order, F1 to F3. The count asserted above keeps these
    // three indexes in range.
    TRodzina* f1 = b.GetZwiazekItem(0, false);
    TRodzina* f2 = b.GetZwiazekItem(1, false);
    TRodzina* f3 = b.GetZwiazekItem(2, false);
    auto* adopted = new TDziecko;
    adopted->IdOsoby = ola->Id;
    adopted->Adopcja = 1;
    f3->AddDziecko(adopted);

    GedcomExport ex(b, {});
    ex.WriteAll();
    // The export builds the xref from the database id, not from the I3 of the file that was read.
    // indexOf gives -1 when no line matches, and the loop below would then start at the top of the
    // file.
    const int start = int(ex.Lines.indexOf(u("0 @I") + QString::number(ola->Id) + u("@ INDI")));
    ASSERT_GE(start, 0);
    QStringList links;
    // Stops at the next level-0 line, so links holds lines of her record alone. The level stays
    // part of the text: a birth link is "1 FAMC", while the link of an adoption is "2 FAMC" below
    // its "1 ADOPT".
    for (int i = start + 1; i < ex.Lines.size() && !ex.Lines[i].startsWith(u("0 ")); ++i)
        if (ex.Lines[i].contains(u("FAMC")) || ex.Lines[i].contains(u("ADOPT")))
            links << ex.Lines[i];
    const QString famc = u("FAMC @F%1@");
    // Every union that lists her as a born child has its FAMC line, so that
    // each CHIL line has its link back.
    EXPECT_EQ(links, QStringList({u("1 ") + famc.arg(f1->ID), u("1 ") + famc.arg(f2->ID), u("1 ADOPT"),
                                  u("2 ") + famc.arg(f3->ID)}));
}
