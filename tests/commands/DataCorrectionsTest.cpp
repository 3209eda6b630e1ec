// Batch data corrections over every record; only a change sets the
// unsaved-changes flag.

#include <gtest/gtest.h>

#include "FamilyBuilder.h"
#include "commands/DataCorrections.h"
#include "model/KVBaza.h"

using namespace orma::commands;
using namespace orma::test;

namespace {

// Runs WykonajKorekte with different options ticked and compares its result, the number of changed
// records, with the fields and the modified flag. The fixture holds one person with odd letter
// case and a family name, and one with empty names; the flag is cleared once they are built. Later
// tests add unions, children and dates to the same database, and two of them pass a callback that
// records the stages reported.
class DataCorrections : public ::testing::Test
{
protected:
    KVBaza b;
    void SetUp() override
    {
        // Small first letters and capitals inside the names give each letter-case option something
        // to change.
        TDaneOsoby* o = Osoba(b, 1, "mcDonald", "jan", 1);
        o->Rodowe = QStringLiteral("kOWALSKI");
        o->ImieDrugie = QStringLiteral("piotr");
        o->SetRareText(TDaneOsoby::PoleGrupa, QStringLiteral("A"));
        Osoba(b, 2, "", "", 0);
        b.SetModified(false);
    }
};

} // namespace

TEST_F(DataCorrections, NothingTickedChangesNothing)
{
    int etapy = 0;
    // The second callback is left empty, and the run has to cope with that.
    EXPECT_EQ(WykonajKorekte(b, {}, {[&](int) { ++etapy; }, {}}), 0);
    EXPECT_FALSE(b.IsModified());
    EXPECT_EQ(b.FindOsoba(1)->Nazwisko, QStringLiteral("mcDonald"));
    EXPECT_EQ(etapy, 1); // the bar reset only: no records visited
}

TEST_F(DataCorrections, LetterCases)
{
    struct Przypadek
    {
        UstawieniaKorekty u;
        const char* nazwisko;
        const char* rodowe;
        const char* imiona;
    };
    UstawieniaKorekty pierwsze;
    pierwsze.zmienNazwisko = pierwsze.zmienImiona = true;
    UstawieniaKorekty duze;
    duze.nazUpper = duze.imieUpper = true;
    UstawieniaKorekty maleIPierwsza;
    // The lowering must come before the first capital: "mcDonald" becomes "mcdonald", then
    // "Mcdonald". The other way round, the lowering would undo the capital.
    maleIPierwsza.nazwiskoMale = maleIPierwsza.zmienNazwisko = true;
    UstawieniaKorekty obie;
    // With both ticked the small letters win. Only surname options are set, so the given names
    // stay "jan piotr"; the surname options also act on Rodowe.
    obie.nazUpper = obie.nazwiskoMale = true;
    const Przypadek przypadki[] = {
        // Only the first character; the capitals inside stay.
        {pierwsze, "McDonald", "KOWALSKI", "Jan Piotr"},
        {duze, "MCDONALD", "KOWALSKI", "JAN PIOTR"},
        {maleIPierwsza, "Mcdonald", "Kowalski", "jan piotr"},
        {obie, "mcdonald", "kowalski", "jan piotr"},
    };
    for (const auto& p : przypadki) {
        // A fresh database for each row, because a correction overwrites the names the next row
        // starts from.
        KVBaza k;
        TDaneOsoby* o = Osoba(k, 1, "mcDonald", "jan", 1);
        o->Rodowe = QStringLiteral("kOWALSKI");
        o->ImieDrugie = QStringLiteral("piotr");
        // An empty name has no first character to raise. This person must stay empty and
        // uncounted, which keeps the result at 1.
        TDaneOsoby* pusta = Osoba(k, 2, "", "", 0);
        k.SetModified(false);
        EXPECT_EQ(WykonajKorekte(k, p.u), 1) << p.nazwisko;
        EXPECT_EQ(o->Nazwisko, QString::fromUtf8(p.nazwisko));
        EXPECT_EQ(o->Rodowe, QString::fromUtf8(p.rodowe));
        EXPECT_EQ(o->ImiePierwsze + QLatin1Char(' ') + o->ImieDrugie, QString::fromUtf8(p.imiona));
        EXPECT_TRUE(pusta->Nazwisko.isEmpty());
        EXPECT_TRUE(pusta->Rodowe.isEmpty());
        EXPECT_TRUE(k.IsModified());
    }
}

TEST_F(DataCorrections, FamilyFieldDatesAndOrders)
{
    Osoba(b, 3, "Kos", "Ewa", 0);
    Osoba(b, 4, "Kos", "Ola", 0);
    TRodzina* z = Zwiazek(b, 10, 1, 3);
    Zwiazek(b, 11, 1, 4);
    z->GRUPA = QStringLiteral("A");
    // Both ceremonies get the same date, so the order of the unions does not depend on which one
    // the sort reads.
    for (TCeremonial* c : {&z->Ceremonia1, &z->Ceremonia2})
        c->DataCeremonii.Parse(QStringLiteral("1900"));
    for (TCeremonial* c : {&b.FindZwiazek(11)->Ceremonia1, &b.FindZwiazek(11)->Ceremonia2})
        c->DataCeremonii.Parse(QStringLiteral("1910"));
    // The child born in 1930 goes in before the one born in 1920, so the first sort has to swap
    // them and the second finds them in order and returns 0.
    Dziecko(*z, 4);
    Dziecko(*z, 3);
    b.FindOsoba(3)->Dataur.Parse(QStringLiteral("1920"));
    b.FindOsoba(4)->Dataur.Parse(QStringLiteral("1930"));
    b.SetModified(false);

    UstawieniaKorekty dzieci;
    dzieci.sortujDzieci = true;
    EXPECT_EQ(WykonajKorekte(b, dzieci), 1);
    EXPECT_EQ(z->GetDzieckoItem(0)->IdOsoby, 3);
    b.SetModified(false);
    EXPECT_EQ(WykonajKorekte(b, dzieci), 0);
    EXPECT_FALSE(b.IsModified());

    UstawieniaKorekty zwiazki; // descending by default
    zwiazki.sortujZwiazki = true;
    // Only person 1 has two unions, so one record changes: descending puts 11 (1910) before 10
    // (1900), and the ascending run below turns them back.
    EXPECT_EQ(WykonajKorekte(b, zwiazki), 1);
    EXPECT_EQ(b.FindOsoba(1)->Zwiazki.first(), 11);
    zwiazki.zwiazkiRosnaco = true;
    EXPECT_EQ(WykonajKorekte(b, zwiazki), 1);
    EXPECT_EQ(b.FindOsoba(1)->Zwiazki.first(), 10);

    UstawieniaKorekty reszta;
    reszta.grupa = reszta.dataAkt = reszta.dataWpr = true;
    // The flags above switch the dates on; these fields carry the values, which are stored as
    // given.
    reszta.dzienAkt = 45000;
    reszta.dzienWpr = 44000;
    // Two unions and four persons. A record counts once however many of its fields change: person
    // 1 and union 10 also lose their family text but add nothing more.
    EXPECT_EQ(WykonajKorekte(b, reszta), 2 + 4);
    EXPECT_TRUE(z->GRUPA.isEmpty());
    EXPECT_TRUE(b.FindOsoba(1)->Grupa().isEmpty());
    EXPECT_EQ(b.FindOsoba(2)->Dataaktualizacji, 45000);
    EXPECT_EQ(z->DataWstawienia, 44000);
}

TEST_F(DataCorrections, StagesAndTheChildrenTexts)
{
    TRodzina* z = Zwiazek(b, 10, 1, -1);
    Dziecko(*z, 2);
    z->DzieciTekst = QStringLiteral("stare");
    QList<int> etapy;
    const PostepKorekty postep{[&](int n) { etapy.append(n); }, {}};
    // Only the children order: the unions are visited, the persons not.
    UstawieniaKorekty dzieci;
    dzieci.sortujDzieci = true;
    WykonajKorekte(b, dzieci, postep);
    // 0 is the reset, 1 the unions and 2 the persons. A single child leaves nothing to reorder, so
    // the old children text stays.
    EXPECT_EQ(etapy, QList<int>({0, 1}));
    EXPECT_EQ(z->DzieciTekst, QStringLiteral("stare"));
    // A change of the given names makes the children texts anew.
    etapy.clear();
    UstawieniaKorekty imiona;
    imiona.imieUpper = true;
    // The 1 is person 1 alone; the union whose children text changes is not counted, and person 2
    // has no name to raise.
    EXPECT_EQ(WykonajKorekte(b, imiona, postep), 1);
    EXPECT_EQ(etapy, QList<int>({0, 2}));
    EXPECT_TRUE(z->DzieciTekst.isEmpty());
}
