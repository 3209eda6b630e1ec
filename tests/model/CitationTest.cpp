// The citation record: reliability texts, field texts by id and their
// replacement, the scans and the cached name of the cited record.

#include "ModelTestSupport.h"

#include "model/TZrodloOdwolanie.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace orma::test;

// Checks how a citation keeps its texts, scan paths and the cached name of the record it refers
// to. The tests mostly set the members directly and then read them through the functions under
// test, or the other way round, so each side is checked against the raw value. Path resolving
// depends on the global mobile flag, which the fixture saves, clears and puts back. Replacing
// texts is measured by the database's change count, and the cached name is rebuilt from persons
// and unions placed in the fixture's database.
class CitationTest : public ModelTest
{
protected:
    // Forces the desktop behaviour as the starting point; a test that wants the mobile one
    // switches the flag itself.
    void SetUp() override
    {
        ModelTest::SetUp();
        m_mobilna = gWersjaMobilna;
        gWersjaMobilna = false;
    }
    // Restores the flag even after a failed assertion, since the framework runs this in either
    // case; otherwise the mobile setting would leak into later tests.
    void TearDown() override
    {
        gWersjaMobilna = m_mobilna;
        ModelTest::TearDown();
    }

    TZrodlo* zrodlo(int id, const QString& nazwa, const QString& tytul = {}, const QString& typ = {})
    {
        auto* z = new TZrodlo;
        z->ID = id;
        z->Nazwa = nazwa;
        z->Tytul = tytul;
        z->Typ = typ;
        baza.AddZrodlo(z);
        return z;
    }

private:
    bool m_mobilna = false;
};

TEST_F(CitationTest, NewCitation)
{
    const TZrodloOdwolanie o;
    // Both ids start at -1, so a new citation points at no record and no source.
    EXPECT_EQ(o.IdObiektu, -1);
    EXPECT_EQ(o.IdZrodla, -1);
    EXPECT_EQ(o.Wiarygodnosc, 0);
    EXPECT_EQ(o.Prywatne, 10);
    EXPECT_TRUE(o.Widoczne);
    EXPECT_TRUE(o.WpisData.IsEmpty());
    EXPECT_TRUE(o.NazwaObiektu.isEmpty());
}

TEST_F(CitationTest, ReliabilityTexts)
{
    const struct
    {
        int value;
        const char* text;
    } cases[] = {{0, ""}, {1, "niska"}, {2, "średnia"}, {3, "wysoka"}, {4, "bardzo wysoka"}, {5, ""}, {-1, ""}};
    // Only 1 to 4 have a text. The neighbours 0 and 5, and -1, must give an empty text rather than
    // index outside the list.
    for (const auto& c : cases) {
        TZrodloOdwolanie o;
        o.Wiarygodnosc = c.value;
        EXPECT_EQ(o.GetWiarygodnoscText(), QString::fromUtf8(c.text)) << c.value;
    }
}

TEST_F(CitationTest, FieldTextsByIdAndTheirReplacement)
{
    const struct
    {
        int id;
        // A pointer to member lets one loop set and read the raw field beside the access by id.
        QString TZrodloOdwolanie::*member;
        // False for 1020 alone: the cached name can be read by id, but a replacement must leave it
        // as it was and not be counted.
        bool replaced;
    } cases[] = {
        {1000, &TZrodloOdwolanie::Typ, true},       {1001, &TZrodloOdwolanie::Strona, true},
        {1002, &TZrodloOdwolanie::Plik, true},      {1003, &TZrodloOdwolanie::Plik2, true},
        {1004, &TZrodloOdwolanie::WpisTekst, true}, {1005, &TZrodloOdwolanie::WpisUwagi, true},
        {1010, &TZrodloOdwolanie::NumerAktu, true}, {1020, &TZrodloOdwolanie::NazwaObiektu, false},
    };
    baza.SetChangeCounting(true);
    int expectedChanges = 0;
    for (const auto& c : cases) {
        TZrodloOdwolanie o;
        // Assigned directly, so preparing the value is not counted as a change.
        o.*c.member = QStringLiteral("przed");
        EXPECT_EQ(GetOdwolanieFieldText(o, c.id), QStringLiteral("przed")) << c.id;
        ReplaceOdwolanieFieldText(o, c.id, QStringLiteral("przed")); // unchanged: not counted
        ReplaceOdwolanieFieldText(o, c.id, QStringLiteral("po"));
        EXPECT_EQ(o.*c.member, c.replaced ? QStringLiteral("po") : QStringLiteral("przed")) << c.id;
        // Only the second replacement counts, and only for replaceable fields, which makes 7 for
        // the eight rows.
        expectedChanges += c.replaced ? 1 : 0;
    }
    EXPECT_EQ(baza.LiczbaZmian, expectedChanges);

    TZrodloOdwolanie o;
    // With 1000 filled, an unknown id that wrongly fell back to that field would return this text
    // instead of nothing.
    o.Typ = QStringLiteral("chrzest");
    for (int id : {0, 1006, 1009, 1011, 1021, 99999})
        EXPECT_EQ(GetOdwolanieFieldText(o, id), QString()) << id;
    ReplaceOdwolanieFieldText(o, 1006, QStringLiteral("x"));
    EXPECT_EQ(baza.LiczbaZmian, expectedChanges);
}

TEST_F(CitationTest, ScansStoredAndResolved)
{
    TZrodloOdwolanie o;
    o.SetPlik(1, QStringLiteral("[#] skany/akt 12.jpg"));
    o.SetPlik(2, QStringLiteral("https://example.org/a.jpg"));
    // Slots are numbered 1 and 2. Writing to 3 is ignored, and reading 3 or 0 gives an empty text.
    o.SetPlik(3, QStringLiteral("x"));
    EXPECT_EQ(o.Plik, QStringLiteral("[#] skany/akt 12.jpg"));
    EXPECT_EQ(o.GetPlik(3, true), QString());
    EXPECT_EQ(o.GetPlik(0, false), QString());
    // The desktop edition uses stored paths as they stand.
    EXPECT_EQ(o.GetPlik(1, false), QStringLiteral("[#] skany/akt 12.jpg"));
    gWersjaMobilna = true;
    UstawieniaGlobalne::PictureFolder = QStringLiteral("/dane/multimedia/");
    // In the mobile edition the "[#] " prefix gives way to the picture folder, whose trailing
    // slash already separates the parts. With true as the second argument the stored form comes
    // back, and a web address is left as it is.
    EXPECT_EQ(o.GetPlik(1, false), QStringLiteral("/dane/multimedia/skany/akt 12.jpg"));
    EXPECT_EQ(o.GetPlik(1, true), QStringLiteral("[#] skany/akt 12.jpg"));
    EXPECT_EQ(o.GetPlik(2, false), QStringLiteral("https://example.org/a.jpg"));
    // The field text is the stored form.
    EXPECT_EQ(GetOdwolanieFieldText(o, 1002), QStringLiteral("[#] skany/akt 12.jpg"));
}

TEST_F(CitationTest, CachedObjectName)
{
    OpisOsobyRaportu.InitByType(0);
    osoba(10001, [](TDaneOsoby& o) {
        o.ImiePierwsze = QStringLiteral("Jan");
        o.Nazwisko = QStringLiteral("Nowak");
    });
    osoba(10002, [](TDaneOsoby& o) {
        o.ImiePierwsze = QStringLiteral("Anna");
        o.Nazwisko = QStringLiteral("Kowalska");
    });
    osoba(10003, [](TDaneOsoby& o) {
        o.ImiePierwsze = QStringLiteral("Ewa");
        o.Nazwisko = QStringLiteral("Tajna");
        // The mark alone hides nothing: the name is withheld only when the report settings also
        // ask for it, as the two cases for 10003 show.
        o.Publikacja = QStringLiteral("+");
    });
    zwiazek(10010, 10001, 10002);
    zwiazek(10011, 10001, -1);

    // The return value and the name are separate answers. A withheld or missing record gives false
    // with a placeholder name, while an object type other than 1 or 2 gives "?" but true. A union
    // lacking one partner still succeeds, with "N.N" in that place.
    const struct
    {
        int typ;
        int id;
        bool hideRestricted;
        const char* name;
        bool result;
    } cases[] = {
        {1, 10001, false, "Jan Nowak", true},
        {1, 10003, false, "Ewa Tajna", true},
        {1, 10003, true, "{dane zastrzeżone}", false}, // withheld
        {1, 10999, false, "?", false},                 // the person is gone
        {2, 10010, false, "Jan Nowak Anna Kowalska", true},
        {2, 10011, false, "Jan Nowak N.N", true},
        {2, 10999, false, "?", false},
        {3, 10001, false, "?", true},
    };
    for (const auto& c : cases) {
        // The settings object is shared by the cases, so the switch is set anew in each one.
        OpisOsobyRaportu.hideRestricted = c.hideRestricted;
        TZrodloOdwolanie o;
        o.TypObiektu = c.typ;
        o.IdObiektu = c.id;
        // An outdated name is put in first, so a case where the update leaves the field untouched
        // fails, including those that return false.
        o.NazwaObiektu = QStringLiteral("stara");
        EXPECT_EQ(o.UpdateObjectName(OpisOsobyRaportu, gBaza), c.result) << c.typ << " " << c.id;
        EXPECT_EQ(o.NazwaObiektu, QString::fromUtf8(c.name)) << c.typ << " " << c.id;
        EXPECT_EQ(GetOdwolanieFieldText(o, 1020), o.NazwaObiektu);
    }
}
