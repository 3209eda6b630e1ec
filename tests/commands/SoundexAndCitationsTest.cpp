// The one Soundex of the program (the calculator, the person field, the
// identifier fill) and the database's change flag, change counting and
// citation access.

#include <gtest/gtest.h>

#include "FamilyBuilder.h"
#include "foundation/Soundex.h"
#include "model/KVBaza.h"
#include "model/TZrodloOdwolanie.h"

using namespace orma::test;

TEST(Soundex, CodesOfTheTable)
{
    const std::pair<const char*, const char*> przypadki[] = {
        {"Robert", "R163"},
        {"Rupert", "R163"},
        {"Tymczak", "T522"},
        {"Pfister", "P236"},
        {"Ashcraft", "A261"},
        {"a", "A000"},
        {"Łukasz", "Ł220"},
        {" Jan", " 250"},
        {"", ""},
        {"tymczak", "T522"},
        {"Lloyd", "L300"},
        {"Gutierrez", "G362"},
        // Non-letters and letters outside the basic alphabet separate.
        {"Bąbel", "B140"},
        {"B1b", "B100"},
    };
    for (const auto& [tekst, kod] : przypadki)
        EXPECT_EQ(Soundex(QString::fromUtf8(tekst), 4), QString::fromUtf8(kod)) << tekst;
    EXPECT_EQ(Soundex(QStringLiteral("Robert"), 6), QStringLiteral("R16300"));
}

TEST(Soundex, IsThePersonField)
{
    KVBaza b;
    TDaneOsoby* o = Osoba(b, 1, " Tymczak ", "Jan", 1);
    EXPECT_EQ(TDaneOsoby::GetFieldText(o, 100, false, false), QStringLiteral("T522"));
}

TEST(DatabaseChangeFlag, SetModifiedCountingAndCitations)
{
    KVBaza b;
    KVBaza* poprzednia = gBaza;
    gBaza = &b;
    EXPECT_TRUE(b.SetModified(true));
    EXPECT_FALSE(b.SetModified(false));
    EXPECT_FALSE(b.IsModified());
    EXPECT_FALSE(b.IsPulpitDirty());

    TDaneOsoby* o = Osoba(b, 1, "Nowak", "Jan", 1);
    b.LiczbaZmian = 7; // left over from an earlier run
    b.SetChangeCounting(true);
    EXPECT_EQ(b.LiczbaZmian, 0);
    o->SetAttributeText(2, QStringLiteral("Nowak"));
    EXPECT_EQ(b.LiczbaZmian, 0);
    o->SetAttributeText(2, QStringLiteral("Kos"));
    o->SetAttributeText(2, QStringLiteral("Lis"));
    EXPECT_EQ(b.LiczbaZmian, 2);
    b.SetChangeCounting(false);
    EXPECT_EQ(b.LiczbaZmian, 0);

    EXPECT_EQ(b.GetOdwolanieCount(), 0);
    EXPECT_EQ(b.GetOdwolanieItem(0), nullptr);
    auto* c = new TZrodloOdwolanie;
    b.Odwolania.Append(std::unique_ptr<TZrodloOdwolanie>(c));
    EXPECT_EQ(b.GetOdwolanieCount(), 1);
    EXPECT_EQ(b.GetOdwolanieItem(0), c);
    // An index outside the list gives none rather than a stray record.
    EXPECT_EQ(b.GetOdwolanieItem(1), nullptr);
    EXPECT_EQ(b.GetOdwolanieItem(-1), nullptr);
    gBaza = poprzednia;
}
