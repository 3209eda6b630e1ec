// The texts of a record that name other records look those records up in
// the database they are given, not in the database in use, when the two
// hold different persons under the same ids.

#include <gtest/gtest.h>

#include <utility>

#include "ModelTestSupport.h"
#include "FamilyBuilder.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TMiejsce.h"
#include "model/TRodzina.h"
#include "model/TWidok.h"
#include "model/TZrodloOdwolanie.h"
#include "model/ZG_Zdjecie.h"

namespace {

// Holds two databases with the same ids but different names, so the name that turns up in a text
// tells which database was read. The global gBaza points at wUzyciu during each test, while wlasna
// is reached only when it is passed in.
class GivenDatabaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        OpisOsobyRaportu.InitByType(1);
        // The records' own database: Jan, his godmother Ewa and his wife Anna
        // in union 10.
        jan = orma::test::Osoba(wlasna, 1, QStringLiteral("Nowak"), QStringLiteral("Jan"), 1);
        orma::test::Osoba(wlasna, 2, QStringLiteral("Nowak"), QStringLiteral("Ewa"), 0);
        orma::test::Osoba(wlasna, 3, QStringLiteral("Kowal"), QStringLiteral("Anna"), 0);
        orma::test::Zwiazek(wlasna, 10, 1, 3);
        // The godmother is stored as a bare id, and 2 is Ewa in wlasna but Inny2 in wUzyciu.
        jan->IdMatkaCh = 2;
        // The database in use holds others under the same ids.
        for (int id = 1; id <= 3; ++id)
            orma::test::Osoba(wUzyciu, id, QStringLiteral("Obcy"), QStringLiteral("Inny%1").arg(id), id % 2);
        // Union 10 joins persons 1 and 3 in both databases, so a lookup in the wrong one still
        // succeeds and gives itself away only by the names.
        orma::test::Zwiazek(wUzyciu, 10, 1, 3);
        m_poprzednia = gBaza;
        gBaza = &wUzyciu;
    }
    // Both databases are members of the fixture and are destroyed with it, so gBaza must be put
    // back before that or it would be left pointing at a dead object.
    void TearDown() override { gBaza = m_poprzednia; }

    orma::test::SettingsSnapshot ustawienia;
    KVBaza wlasna;
    KVBaza wUzyciu;
    // Points at person 1 of wlasna, so a test that reads through gBaza starts from a record of the
    // other database.
    TDaneOsoby* jan = nullptr;

private:
    KVBaza* m_poprzednia = nullptr;
};

TEST_F(GivenDatabaseTest, PersonFieldsNameTheGivenDatabasesPersons)
{
    const struct
    {
        int pole;
        const char* ma;
    } cases[] = {
        {302, "Ewa"},  // the godmother
        {460, "Anna"}, // the spouse's name
        {461, "Anna"}, // the spouse's first name
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pole);
        const QString t = TDaneOsoby::GetFieldText(jan, c.pole, false, false, &wlasna);
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.ma))) << t.toStdString();
        EXPECT_FALSE(t.contains(QStringLiteral("Obcy"))) << t.toStdString();
    }
}

// A place shown as its town (a person's, a union's) is the town the given
// database's place names.
TEST_F(GivenDatabaseTest, PersonPlacesAsTownsComeFromTheGivenDatabase)
{
    // Both databases get a place of the same name in a different town, so "Gdańsk" or "Sopot"
    // shows whose place list was searched.
    for (auto [baza, miejscowosc] : {std::pair{&wlasna, "Gdańsk"}, std::pair{&wUzyciu, "Sopot"}}) {
        auto* m = new TMiejsce;
        m->Nazwa = QStringLiteral("Oliwa");
        m->Miejscowosc = QString::fromUtf8(miejscowosc);
        baza->Miejsca.Append(m);
    }
    // The person stores only the name of the place; the town has to be found through the place
    // list.
    jan->Miejsceur = QStringLiteral("Oliwa");
    for (const int pole : {12, 500}) { // the birth place; birth date and place
        SCOPED_TRACE(pole);
        EXPECT_TRUE(TDaneOsoby::GetFieldText(jan, pole, false, true, &wlasna).contains(QStringLiteral("Gdańsk")))
            << TDaneOsoby::GetFieldText(jan, pole, false, true, &wlasna).toStdString();
        // With the database argument left out, the same record gets its town from gBaza.
        EXPECT_TRUE(TDaneOsoby::GetFieldText(jan, pole, false, true).contains(QStringLiteral("Sopot")));
        // With the fourth argument false, the place keeps its own name and is not replaced by the
        // town.
        EXPECT_TRUE(TDaneOsoby::GetFieldText(jan, pole, false, false, &wlasna).contains(QStringLiteral("Oliwa")));
    }
    TRodzina* z = wlasna.FindZwiazek(10);
    ASSERT_NE(z, nullptr);
    // The union keeps its end place by name too, so its text has to follow the same rule as the
    // person's.
    z->END = 1;
    z->END_P = QStringLiteral("Oliwa");
    EXPECT_TRUE(z->GetZakonczenieText(3, 1, true, false, true, &wlasna).contains(QStringLiteral("Gdańsk")));
    EXPECT_TRUE(z->GetZakonczenieText(3, 1, true, false, true).contains(QStringLiteral("Sopot")));
}

// Jan belongs to wlasna, but without a database argument his ids 2 and 3 are looked up in gBaza
// and give Inny2 and Inny3.
TEST_F(GivenDatabaseTest, PersonFieldsWithoutADatabaseReadTheOneInUse)
{
    EXPECT_TRUE(TDaneOsoby::GetFieldText(jan, 302, false, false).contains(QStringLiteral("Inny2")));
    EXPECT_TRUE(jan->GetWspolmalzonekText(2, OpisOsobyRaportu).contains(QStringLiteral("Inny3")));
}

TEST_F(GivenDatabaseTest, MultimediaCountCountsTheGivenDatabasesGroupPhotos)
{
    auto* zg = new ZG_Zdjecie;
    zg->ID = 50;
    // The third argument is the id of the marked person, here Jan. Only wlasna holds this photo,
    // so the count is 1 with it and 0 with the database in use.
    zg->Znaczniki.append(ZG_Element::Make({}, {}, 1, 0, 0, -1, -1, 1, 2));
    wlasna.AddZdjecieGrupowe(zg);
    EXPECT_EQ(jan->GetMultimediaCount(true, &wlasna), 1);
    EXPECT_EQ(jan->GetMultimediaCount(true), 0);
}

TEST_F(GivenDatabaseTest, CitationNamesTheGivenDatabasesRecord)
{
    const struct
    {
        int typ;
        int id;
        const char* nazwa;
    } cases[] = {
        {TZrodloOdwolanie::TypOsoba, 2, "Ewa"},
        {TZrodloOdwolanie::TypZwiazek, 10, "Jan"},
    };
    // The union's name is expected to contain "Jan", its husband, so this row needs two lookups in
    // the given database: the union first and then its spouse.
    for (const auto& c : cases) {
        TZrodloOdwolanie o;
        o.TypObiektu = c.typ;
        o.IdObiektu = c.id;
        EXPECT_TRUE(o.UpdateObjectName(OpisOsobyRaportu, &wlasna)) << c.typ;
        EXPECT_TRUE(o.NazwaObiektu.contains(QString::fromUtf8(c.nazwa))) << o.NazwaObiektu.toStdString();
        EXPECT_FALSE(o.NazwaObiektu.contains(QStringLiteral("Obcy"))) << o.NazwaObiektu.toStdString();
    }
}

TEST_F(GivenDatabaseTest, GroupPhotoCaptionNamesTheGivenDatabasesPerson)
{
    // The caption depends on this global setting, so the test fixes it before asking for the
    // caption.
    UstawieniaGlobalne::PokazSposobGrupoweListaOsob = 0;
    const ZG_Element e = ZG_Element::Make(QStringLiteral("Tytuł"), {}, 2, 0, 0, -1, -1, 1, 2);
    EXPECT_TRUE(e.GetCaption(false, OpisOsobyRaportu, &wlasna).contains(QStringLiteral("Ewa")));
    EXPECT_TRUE(e.GetCaption(false, OpisOsobyRaportu).contains(QStringLiteral("Inny2")));
}

TEST_F(GivenDatabaseTest, ViewRootIsTheGivenDatabasesPerson)
{
    TWidok w;
    w.cIdOsoby = 3;
    // The view stores nothing but the person's id, so both parameters must fetch the name. The
    // nullptr only fills the third place so that the database can be passed as the fourth.
    for (int pole : {100, 1001}) {
        SCOPED_TRACE(pole);
        EXPECT_TRUE(ParametrWidokuTekst(w, pole, nullptr, &wlasna).contains(QStringLiteral("Anna")));
        EXPECT_TRUE(ParametrWidokuTekst(w, pole).contains(QStringLiteral("Inny3")));
    }
}

} // namespace
