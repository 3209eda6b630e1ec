// Find and replace in one attribute: the match, the first occurrence, whole
// words, the append mode, the scopes and the message of the count.

#include <gtest/gtest.h>

#include "FamilyBuilder.h"
#include "commands/FindReplace.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "model/TZrodloOdwolanie.h"

using orma::MessageScript;
using namespace orma::commands;
using namespace orma::test;

namespace {

constexpr int PoleNotatki = 80;
constexpr int PoleStatus = 21;

class FindReplace : public ::testing::Test
{
protected:
    orma::MessageScriptScope script;
    KVBaza b;
    KVBaza* poprzednia = gBaza;
    void SetUp() override { gBaza = nullptr; }
    void TearDown() override { gBaza = poprzednia; }

    TDaneOsoby* Z(int id, const char* status)
    {
        TDaneOsoby* o = Osoba(b, id, "Nowak", "Jan", 1);
        o->SetRareText(TDaneOsoby::PoleObecnystatus, QString::fromUtf8(status));
        return o;
    }
    static UstawieniaZamiany Szukaj(const char* szukaj, const char* na, bool caleWyrazy = false)
    {
        UstawieniaZamiany u;
        u.pole = PoleStatus;
        u.szukaj = QString::fromUtf8(szukaj);
        u.zamienNa = QString::fromUtf8(na);
        u.caleWyrazy = caleWyrazy;
        u.zakres = ZakresWszystkie;
        return u;
    }
};

QString Nowa(const UstawieniaZamiany& u, const char* wartosc)
{
    QString nowa = QStringLiteral("<no match>");
    NowaWartoscZamiany(u, QString::fromUtf8(wartosc), u.zamienNa, nowa);
    return nowa;
}

} // namespace

TEST(FindReplaceValue, MatchesAndReplaces)
{
    struct Przypadek
    {
        const char* szukaj;
        bool caleWyrazy;
        const char* wartosc;
        const char* wynik;
    } przypadki[] = {
        // The first occurrence only, found without regard to letter case.
        {"abc", false, "ABCd abc", "xd abc"},
        // Whole words: the whole value must match and is replaced whole.
        {"abcd", true, "ABCD", "x"},
        {"ab*", true, "ABCD", "x"},
        {"abc", true, "ABCD", "<no match>"},
        // "?" finds only the value "?".
        {"?", false, "?", "x"},
        {"?", false, "a", "<no match>"},
        {"?", true, "b", "<no match>"},
        // Nothing searched for: only empty values get the replacement.
        {"", false, "", "x"},
        {"", false, "abc", "abc"},
        {"", true, "", "x"},
        {"", true, "abc", "<no match>"},
        // Blanks around the value go (the box is ticked by default).
        {"b", false, "  abc ", "axc"},
        // A typed wildcard matches as a pattern but is replaced as text.
        {"a*c", false, "abc", "abc"},
    };
    for (const auto& p : przypadki) {
        UstawieniaZamiany u;
        u.szukaj = QString::fromUtf8(p.szukaj);
        u.caleWyrazy = p.caleWyrazy;
        u.zamienNa = QStringLiteral("x");
        EXPECT_EQ(Nowa(u, p.wartosc), QString::fromUtf8(p.wynik)) << p.szukaj << " in " << p.wartosc;
    }
}

TEST(FindReplaceValue, AppendsWithSeparatorPrefixAndNewLine)
{
    UstawieniaZamiany u;
    u.dolacz = true;
    u.dowolnyTekst = true;
    u.separator = QStringLiteral("; ");
    u.poprzedz = QStringLiteral("zob. ");
    EXPECT_EQ(WartoscDolaczona(u, QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("a; zob. b"));
    // An empty value takes the piece without the separator.
    EXPECT_EQ(WartoscDolaczona(u, QString(), QStringLiteral("b")), QStringLiteral("zob. b"));
    // Nothing to append leaves the value.
    EXPECT_EQ(WartoscDolaczona(u, QStringLiteral("a"), QString()), QStringLiteral("a"));
    u.odNowegoWiersza = true;
    EXPECT_EQ(WartoscDolaczona(u, QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("a\r\n; zob. b"));
    // Blanks around the value go in append mode too.
    QString nowa;
    u.odNowegoWiersza = false;
    ASSERT_TRUE(NowaWartoscZamiany(u, QStringLiteral(" a "), QStringLiteral("b"), nowa));
    EXPECT_EQ(nowa, QStringLiteral("a; zob. b"));

    EXPECT_TRUE(PokazOdNowegoWiersza(ZamianaOsoby, 1, PoleNotatki));
    EXPECT_FALSE(PokazOdNowegoWiersza(ZamianaOsoby, 0, PoleNotatki));
    EXPECT_FALSE(PokazOdNowegoWiersza(ZamianaOsoby, 1, PoleStatus));
    EXPECT_FALSE(PokazOdNowegoWiersza(ZamianaZwiazki, 1, PoleNotatki));
}

TEST_F(FindReplace, OneChangeIsCountedAndSetsTheFlag)
{
    Z(1, "ABCd abc");
    Z(2, "xyz");
    b.SetModified(false);
    ZamianaWAtrybucie z(b);
    z.UstawZaznaczone({1, 2, -1, 1});
    z.UstawLiczbePokazanych(2);
    EXPECT_TRUE(z.SetRodzaj(ZamianaOsoby));
    EXPECT_EQ(z.LiczbaWZakresie(ZakresZaznaczone), 2);
    EXPECT_EQ(z.Zamien(Szukaj("abc", "x")), 1);
    EXPECT_EQ(b.FindOsoba(1)->Obecnystatus(), QStringLiteral("xd abc"));
    EXPECT_EQ(b.FindOsoba(2)->Obecnystatus(), QStringLiteral("xyz"));
    ASSERT_EQ(MessageScript::texts().size(), 1);
    EXPECT_EQ(MessageScript::texts()[0], QStringLiteral("Operacja została wykonana.\n\nZmodyfikowano pozycji: 1"));
    EXPECT_TRUE(b.IsModified());
    EXPECT_TRUE(z.Zmieniono());
    EXPECT_FALSE(b.LiczenieZmian);
    // The same kind again keeps the lists and clears the changed flag.
    EXPECT_FALSE(z.SetRodzaj(ZamianaOsoby));
    EXPECT_FALSE(z.Zmieniono());
}

TEST_F(FindReplace, NoChangeShows741AndLeavesTheFlag)
{
    Z(1, "abc");
    Z(2, "x");
    b.SetModified(false);
    ZamianaWAtrybucie z(b);
    z.SetRodzaj(ZamianaOsoby);
    // Nothing selected: nothing in scope.
    auto u = Szukaj("abc", "x");
    u.zakres = ZakresZaznaczone;
    EXPECT_EQ(z.Zamien(u), 0);
    // The value written equals the stored one: not counted.
    u = Szukaj("x", "x", true);
    EXPECT_EQ(z.Zamien(u), 0);
    EXPECT_EQ(MessageScript::texts(),
              QStringList(2, QStringLiteral("Operacja została wykonana.\n\nŻadna pozycja nie została zmodyfikowana!")));
    EXPECT_FALSE(b.IsModified());
    EXPECT_FALSE(z.Zmieniono());
}

TEST_F(FindReplace, ScopesAndCopyFromAnotherAttribute)
{
    Z(1, "a")->Widoczna = true;
    Z(2, "a")->Widoczna = false;
    Z(3, "a")->Widoczna = true;
    for (int id : {1, 2, 3})
        b.FindOsoba(id)->Notatki = QStringLiteral("n%1").arg(id);
    ZamianaWAtrybucie z(b);
    z.UstawZaznaczone({3});
    z.SetRodzaj(ZamianaOsoby);
    auto u = Szukaj("a", "");
    u.zakres = ZakresFiltr;
    u.poleZrodlowe = PoleNotatki;
    EXPECT_EQ(z.Zamien(u), 2);
    EXPECT_EQ(b.FindOsoba(1)->Obecnystatus(), QStringLiteral("n1"));
    EXPECT_EQ(b.FindOsoba(2)->Obecnystatus(), QStringLiteral("a"));
    EXPECT_EQ(b.FindOsoba(3)->Obecnystatus(), QStringLiteral("n3"));
    // The selected rows only; "dowolny tekst" writes every record in scope.
    u = Szukaj("", "wolny");
    u.dowolnyTekst = true;
    u.zakres = ZakresZaznaczone;
    EXPECT_EQ(z.Zamien(u), 1);
    EXPECT_EQ(b.FindOsoba(3)->Obecnystatus(), QStringLiteral("wolny"));
    EXPECT_EQ(b.FindOsoba(2)->Obecnystatus(), QStringLiteral("a"));
}

TEST_F(FindReplace, CitationsAndTheirLists)
{
    auto* c = new TZrodloOdwolanie;
    c->ID = 5;
    b.Odwolania.Append(std::unique_ptr<TZrodloOdwolanie>(c));
    ReplaceOdwolanieFieldText(*c, TZrodloOdwolanie::PoleStrona, QStringLiteral("s. 12"));
    ZamianaWAtrybucie z(b);
    z.UstawZaznaczone({5});
    z.SetRodzaj(ZamianaOdwolania);
    // "Osoba / Związek" may be copied from but not changed.
    ASSERT_FALSE(z.PolaDocelowe().isEmpty());
    EXPECT_EQ(z.PolaDocelowe().first().id, TZrodloOdwolanie::PoleTyp);
    EXPECT_EQ(z.PolaZrodlowe().first().id, TZrodloOdwolanie::PoleNazwaObiektu);
    EXPECT_TRUE(z.PolaDocelowe().first().caption.startsWith(QStringLiteral("Odwołania do źródła: ")));
    UstawieniaZamiany u;
    u.pole = TZrodloOdwolanie::PoleStrona;
    u.szukaj = QStringLiteral("12");
    u.zamienNa = QStringLiteral("13");
    EXPECT_EQ(z.Zamien(u), 1);
    EXPECT_EQ(GetOdwolanieFieldText(*c, TZrodloOdwolanie::PoleStrona), QStringLiteral("s. 13"));
}

TEST_F(FindReplace, AttributeListsOfEveryKind)
{
    for (int rodzaj :
         {ZamianaMultimedia, ZamianaOsoby, ZamianaZwiazki, ZamianaZdjeciaGrupowe, ZamianaZrodla, ZamianaKartyGrobow}) {
        FieldList docelowe, zrodlowe;
        ListyPolZamiany(rodzaj, docelowe, zrodlowe);
        EXPECT_FALSE(docelowe.isEmpty()) << rodzaj;
        EXPECT_FALSE(zrodlowe.isEmpty()) << rodzaj;
        for (const auto& e : docelowe + zrodlowe)
            EXPECT_NE(e.id, -2) << rodzaj;
    }
    FieldList docelowe, zrodlowe;
    ListyPolZamiany(ZamianaOsoby, docelowe, zrodlowe);
    QList<int> ids;
    for (const auto& e : docelowe)
        ids.append(e.id);
    EXPECT_EQ(ids.mid(0, 8), QList<int>({4, 5, 2, 3, 12, 13, 14, 250}));
    EXPECT_EQ(ids.count(110), 1);
    EXPECT_EQ(ids.size(), 8 + 48);
}
