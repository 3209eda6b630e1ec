// A person's tree from the template view: the kinds and their parameters,
// the template made once, the menu's captions with the counts, the buttons
// that find the person and the round trip through the person editor.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "TreeCommandsHost.h"
#include "chart/TrybWyjscia.h"
#include "commands/FamilyFormCommands.h"
#include "commands/PersonTreeCommands.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"

using orma::MessageScript;
using namespace orma::commands;
using namespace orma::test;

namespace {

// Runs the person-tree commands on one small family and reads the results from a host that records
// calls instead of drawing. Some tests take the tree straight from ZbudujDrzewoOsoby and inspect
// its Widok; others go through PokazDrzewo or Drzewoprzodkwipotomkw1Click and check what the host
// gathered. The chosen person travels in host.idPolecenia, while host.zEdytora decides whether a
// tree appears at once or waits until OtworzFormularzRodzinny picks it up.
class PersonTreeCommands : public TreeCommandsTest
{
protected:
    void SetUp() override
    {
        // Jan and Anna with Adam and Ola (and Ewa); Ola and Adam each alone in a union.
        TreeCommandsTest::SetUp();
        // Ewa joins union 20 as a further child, which gives Adam (40) the two siblings that the
        // caption test adds into its sum.
        Osoba(b, 42, "Kowalska", "Ewa", 0);
        Dziecko(*b.FindZwiazek(20), 42);
        // -1 marks the empty place in a union: 22 has only the wife 41, 23 only the husband 40.
        Zwiazek(b, 22, -1, 41);
        Zwiazek(b, 23, 40, -1);
        // Has to come last, because the first test expects IsModified() to be false after showing
        // a tree and a mark left by this setup would fail it.
        b.SetModified(false);
    }
};

} // namespace

TEST_F(PersonTreeCommands, FirstTreeAddsTheTemplateUnlistedAndUnmarked)
{
    // Without this check the later count of 1 would not prove that the click itself added the
    // template.
    ASSERT_EQ(b.FindWidok(TWidok::IdDomyslny), nullptr);
    host.idPolecenia = 11;
    Drzewoprzodkwipotomkw1Click(b, host, DrzewoPotomkow);
    ASSERT_EQ(host.pokazane.size(), 1);
    const TWidok& w = host.pokazane[0];
    EXPECT_EQ(w.ID, TWidok::IdDomyslny);
    EXPECT_EQ(w.cIdOsoby, 11);
    EXPECT_EQ(w.Ustawienia.Tryb, 1);
    EXPECT_EQ(w.TypZob, 1);
    EXPECT_EQ(host.korzenie[0], 11);
    EXPECT_TRUE(w.Nazwa.startsWith(GetTekst(209) + QStringLiteral(": "))) << w.Nazwa.toStdString();
    ASSERT_NE(b.FindWidok(TWidok::IdDomyslny), nullptr);
    // The template is now in Widoki, yet the data stays unmarked: looking at a tree does not count
    // as an edit.
    EXPECT_FALSE(b.IsModified());
    EXPECT_EQ(b.Widoki.Count(), 1);
    Drzewoprzodkwipotomkw1Click(b, host, DrzewoPrzodkow);
    EXPECT_EQ(b.Widoki.Count(), 1) << "made once";
    EXPECT_EQ(host.tytuly, 2);

    // A person who does not exist gives an empty chart.
    host.idPolecenia = 999;
    Drzewoprzodkwipotomkw1Click(b, host, DrzewoPrzodkow);
    // The unknown id 999 is not carried into the view; -1 takes its place.
    EXPECT_EQ(host.pokazane.last().cIdOsoby, -1);
}

TEST_F(PersonTreeCommands, KindsSetTheirOwnParameters)
{
    // Held by reference so that the edits reach the stored template. The values differ on purpose
    // from those expected below (7 against -1, 1 against 0), so a kind that merely copied the
    // template would fail.
    TWidok& wzor = WidokWzorcowy(b);
    wzor.Ustawienia.IDZestaw = 7;
    wzor.Ustawienia.RodzOsoby = 0;
    wzor.Ustawienia.PokazPotomkiNaWidoku = 1;
    wzor.Ustawienia.TrybDolaczWspl = 1;

    auto fan = ZbudujDrzewoOsoby(b, DrzewoWachlarz, 40);
    EXPECT_EQ(fan->Widok.Ustawienia.Tryb, 4);
    EXPECT_EQ(fan->Widok.Ustawienia.IDZestaw, -1) << "the default set, whatever the template names";
    EXPECT_EQ(fan->Widok.Ustawienia.RodzOsoby, 0);
    EXPECT_EQ(fan->Widok.Ustawienia.TrybDolaczWspl, 0);
    EXPECT_EQ(fan->Widok.Ustawienia.PokazPotomkiNaWidoku, 0);
    EXPECT_TRUE(
        fan->Widok.Nazwa.startsWith(GetTekst(208) + QStringLiteral(" [") + GetTekst(627) + QStringLiteral("]: ")))
        << fan->Widok.Nazwa.toStdString();

    auto rodzenstwo = ZbudujDrzewoOsoby(b, DrzewoRodzenstwo, 40);
    EXPECT_EQ(rodzenstwo->Widok.Ustawienia.Tryb, 3);
    // The template says 0 and the fan kept that 0, so this 1 is set by the sibling kind itself.
    EXPECT_EQ(rodzenstwo->Widok.Ustawienia.RodzOsoby, 1);
    EXPECT_EQ(rodzenstwo->Widok.Ustawienia.PokazPotomkiNaWidoku, 0);
    EXPECT_TRUE(rodzenstwo->Widok.Nazwa.startsWith(GetTekst(287) + QStringLiteral(": ")));

    auto wszystko = ZbudujDrzewoOsoby(b, DrzewoAllInOne, 40);
    EXPECT_EQ(wszystko->Widok.Ustawienia.Tryb, 5);
    EXPECT_TRUE(wszystko->Widok.Nazwa.startsWith(GetTekst(1800) + QStringLiteral(": ")));
    // With a null second argument the title ends at the bracket, without the ": " that the fan's
    // title had above.
    EXPECT_EQ(NazwaDrzewa(4, nullptr), GetTekst(208) + QStringLiteral(" [") + GetTekst(627) + QLatin1Char(']'));
}

TEST_F(PersonTreeCommands, CaptionsShowTheCountsAndQuestionMarksForUnknownParts)
{
    TDaneOsoby* adam = b.FindOsoba(40); // two siblings
    // Builds the menu afresh at each call, so counts changed on adam in between show up in the
    // next list.
    const auto podpisy = [&] {
        QStringList t;
        for (const PozycjaMenuDrzewa& p : PozycjeMenuDrzewa(b, *adam))
            t << p.podpis;
        return t;
    };
    // Nothing known: every count is "?", the siblings' sum too (a sum with
    // an unknown part is not one less than the siblings).
    const QStringList nieznane = podpisy();
    ASSERT_EQ(nieznane.size(), 6);
    EXPECT_EQ(nieznane[0], GetTekst(209) + QStringLiteral(" (?)"));
    EXPECT_EQ(nieznane[1], GetTekst(208) + QStringLiteral(" (?)"));
    EXPECT_EQ(nieznane[2], GetTekst(287) + QStringLiteral(" (?)"));
    EXPECT_EQ(nieznane[3], GetTekst(208) + QLatin1Char(' ') + GetTekst(289) + QStringLiteral(" (?)"));
    EXPECT_EQ(nieznane[4], GetTekst(208) + QLatin1Char(' ') + GetTekst(1700) + QStringLiteral(" (?)"));
    EXPECT_EQ(nieznane[5], QStringLiteral("All - In - One"));

    // With 2 ancestors and 0 descendants, index 2 shows 2 + 0 = 2 and index 4 shows 2 ancestors +
    // 2 siblings = 4. Zero is a known count and prints as "(0)", not "(?)".
    adam->LiczbaPrzodkow = 2;
    adam->LiczbaPotomkow = 0;
    const QStringList znane = podpisy();
    EXPECT_EQ(znane[0], GetTekst(209) + QStringLiteral(" (0)"));
    EXPECT_EQ(znane[2], GetTekst(287) + QStringLiteral(" (2)"));
    EXPECT_EQ(znane[4], GetTekst(208) + QLatin1Char(' ') + GetTekst(1700) + QStringLiteral(" (4)"));
    // -1 means unknown. Added blindly it would give 2 - 1 = 1, so one unknown part must turn the
    // whole sum into "?".
    adam->LiczbaPotomkow = -1;
    EXPECT_EQ(podpisy()[2], GetTekst(287) + QStringLiteral(" (?)"));
}

TEST_F(PersonTreeCommands, AllInOneNeedsAnExecutableGraphviz)
{
    // The path is a global, so it is put back at the end; otherwise later tests would inherit a
    // path into the deleted temporary folder. The ASSERT below may leave early because the global
    // is still unchanged there.
    const QString przed = SciezkaGraphviz;
    QTemporaryDir dir;
    const QString dot = dir.filePath(QStringLiteral("dot"));
    QFile f(dot);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    SciezkaGraphviz = dot;
    EXPECT_FALSE(CzyJestGraphviz()) << "not executable";
    // The file stays empty, so the check passes on its attributes and not on running it.
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    EXPECT_TRUE(CzyJestGraphviz());
    // Folders usually carry the execute bit too, so testing permissions alone would accept this
    // one.
    SciezkaGraphviz = dir.path();
    EXPECT_FALSE(CzyJestGraphviz()) << "a folder";
    SciezkaGraphviz = przed;
}

TEST_F(PersonTreeCommands, ButtonsFindThePersonOrSayWhy)
{
    // Nothing is selected yet, which gives text 609. The two unions that follow each lack the
    // partner asked for, 2 being the wife and 1 the husband, and give 610.
    PokazDrzewo(b, host, 0);
    host.zaznaczone[ListaRodzaj::Zwiazki] = {23};
    PokazDrzewo(b, host, 2); // "Drzewo 2" of a union without a wife
    host.zaznaczone[ListaRodzaj::Zwiazki] = {22};
    PokazDrzewo(b, host, 1);
    EXPECT_EQ(MessageScript::texts(), (QStringList{GetTekst(609), GetTekst(610), GetTekst(610)}));
    EXPECT_TRUE(host.menu.isEmpty());

    host.zEdytora = true;
    host.wybrany = 3;
    PokazDrzewo(b, host, 2);
    host.zaznaczone[ListaRodzaj::Osoby] = {11};
    PokazDrzewo(b, host, 0);
    // 41 is the wife of union 22, still selected from the steps above.
    EXPECT_EQ(host.menu, (QList<std::pair<int, int>>{{2, 41}, {0, 11}}));
    EXPECT_EQ(host.idPolecenia, 11);
    EXPECT_FALSE(host.zEdytora) << "the menu serves the main window again";
    EXPECT_EQ(host.wybrany, 0);
}

TEST_F(PersonTreeCommands, FromTheEditorTheEditorClosesFirst)
{
    host.idPolecenia = 40;
    host.zEdytora = true;
    Drzewoprzodkwipotomkw1Click(b, host, DrzewoPrzodkowIPotomkow);
    EXPECT_EQ(host.zdarzenia, QStringList{QStringLiteral("edytor zamkniety")});
    EXPECT_TRUE(host.pokazane.isEmpty());
    // The choice is kept here until the follow-up uses it.
    EXPECT_EQ(host.wybrany, 3);
    EXPECT_FALSE(host.zEdytora);
    // The follow-up after the editor builds the recorded kind.
    EXPECT_TRUE(OtworzFormularzRodzinny(b, host));
    EXPECT_EQ(host.zdarzenia, (QStringList{QStringLiteral("edytor zamkniety"), QStringLiteral("drzewo")}));
    ASSERT_EQ(host.pokazane.size(), 1);
    EXPECT_EQ(host.pokazane[0].cIdOsoby, 40);
    EXPECT_EQ(host.pokazane[0].Ustawienia.Tryb, 3);
    // Both fields are reset once the tree is shown, which is why the next call returns false and
    // adds no second view.
    EXPECT_EQ(host.wybrany, 0);
    EXPECT_EQ(host.polecenie, -1);
    EXPECT_FALSE(OtworzFormularzRodzinny(b, host)) << "nothing left to do";
    EXPECT_EQ(host.pokazane.size(), 1);
}

TEST_F(PersonTreeCommands, DesktopItemTakesTheDesktopPersonAndRebuildsThePage)
{
    // A decoy: the person passed with the click, 41, must win over this one.
    host.idPolecenia = 11;
    // Adding 10 to the kind marks the desktop item; the view still gets the plain kind's Tryb, 2.
    Drzewoprzodkwipotomkw1Click(b, host, 10 + DrzewoPrzodkow, 41);
    ASSERT_EQ(host.pokazane.size(), 1);
    EXPECT_EQ(host.pokazane[0].cIdOsoby, 41);
    EXPECT_EQ(host.pokazane[0].Ustawienia.Tryb, 2);
    EXPECT_EQ(host.pulpity, 1);
}
