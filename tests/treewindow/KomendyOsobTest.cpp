// The tree window's commands on persons, unions and groups, with scripted
// answers and recording editor hooks.

#include <gtest/gtest.h>

#include "TreeWindowTestSupport.h"

#include "chart/TElement.h"
#include "model/TDaneOsoby.h"
#include "model/TKartaGrobu.h"
#include "model/TRodzina.h"
#include "treewindow/KomendyOsob.h"

namespace orma::test {
namespace {

// Each test opens a chart, runs a command on it or on its database, and checks the database, the
// view and the recorded message boxes. Node edits go through a hook that takes the place of the
// editor. Commands that ask a question take their answer from a scripted queue, so the answer has
// to be pushed before the command runs. The database's modified mark is cleared just before a step
// whose effect on it is checked.
class KomendyOsobTest : public TreeWindowTest
{
protected:
    // Ids in the order the hook received them, so a test sees both whom a node led to and in which
    // order.
    std::vector<int> edited;
    // The hook captures this and must not outlive the fixture. It writes the new first name
    // straight into the database person and leaves the chart alone, so a node that shows the name
    // proves that the command refreshed it after the hook returned.
    std::function<void(int, int)> editor()
    {
        return [this](int id, int kod) {
            EXPECT_EQ(kod, 10);
            edited.push_back(id);
            baza.FindOsoba(id)->ImiePierwsze = QStringLiteral("Edytowany");
        };
    }
};

TEST_F(KomendyOsobTest, PersonOfTheNodesDirectlyUnderTheAncestorsRoot)
{
    open(3, Jan, 400, 300, [](TWidok& v) { v.Ustawienia.TrybDolaczWspl = 1; });
    StructureTreeNode* przodkowie = nav.Struktura.WezelPrzodkow();
    ASSERT_GE(przodkowie->LiczbaDzieci(), 2);
    StructureTreeNode* drugi = przodkowie->Dziecko(1);
    // The second node is edited before the first. The expected order 111, Jan then shows that each
    // call went by its own node and not by a fixed root person.
    ASSERT_TRUE(EdytujOsobeWezla(nav, drugi->Element, drugi, editor()));
    StructureTreeNode* pierwszy = przodkowie->Dziecko(0);
    ASSERT_TRUE(EdytujOsobeWezla(nav, pierwszy->Element, pierwszy, editor()));
    // The partner of Jan's first union (Anna), then Jan himself.
    EXPECT_EQ(edited, (std::vector<int>{111, Jan}));
    // The edited boxes and nodes show the new name.
    EXPECT_TRUE(drugi->Tekst.contains(QStringLiteral("Edytowany")));
    EXPECT_TRUE(pierwszy->Tekst.contains(QStringLiteral("Edytowany")));
    // Without an element and a node there is nobody to edit, and the command returns false.
    EXPECT_FALSE(EdytujOsobeWezla(nav, nullptr, nullptr, editor()));
}

TEST_F(KomendyOsobTest, UnionOfANodeIsTheEntrysOrTheFirstOnTheOwnNode)
{
    open(1, Borys);
    TElement& e = nav.Widok()->Korzen;
    // The person's own node names no union, so the first one, 520, is returned; the node of entry
    // 1 leads to its own union, 521.
    EXPECT_EQ(ZwiazekWezla(e, e.Wezel), 520);
    ASSERT_EQ(e.Zwiazki.size(), 2u);
    EXPECT_EQ(ZwiazekWezla(e, e.Zwiazki[1].Wezel), 521);
}

TEST_F(KomendyOsobTest, FamilyNameGivenTwiceReportsZeroTheSecondTime)
{
    TWidokChart& w = open(1, Borys);
    baza.SetModified(false);
    // Tag 10 writes the name to persons and leaves unions alone: Borys gets it, while union 520
    // stays empty.
    EXPECT_GT(DodajRodzineWidoku(w, QStringLiteral("Zielińscy"), 10), 0);
    EXPECT_TRUE(baza.IsModified());
    EXPECT_TRUE(baza.FindOsoba(Borys)->Grupa().contains(QStringLiteral("Zielińscy")));
    EXPECT_TRUE(baza.FindZwiazek(520)->GRUPA.isEmpty());
    baza.SetModified(false);
    // The lower-case spelling counts as the name already present, so nothing is written and the
    // modified mark stays clear.
    EXPECT_EQ(DodajRodzineWidoku(w, QStringLiteral("zielińscy"), 10), 0);
    EXPECT_FALSE(baza.IsModified());
    const QStringList t = MessageScript::texts();
    // Two calls gave two messages: a call that changes nothing still reports, with its count in
    // square brackets at the end.
    ASSERT_EQ(t.size(), 2);
    EXPECT_TRUE(t.last().startsWith(QStringLiteral("Operacja została zakończona.\n\n")));
    EXPECT_TRUE(t.last().endsWith(QStringLiteral("[0]")));
    // Tag 20 changes only unions; tag 110 also the view's own field.
    DodajRodzineWidoku(w, QStringLiteral("Sowowie"), 20);
    EXPECT_TRUE(baza.FindZwiazek(520)->GRUPA.contains(QStringLiteral("Sowowie")));
    EXPECT_FALSE(baza.FindOsoba(Borys)->Grupa().contains(QStringLiteral("Sowowie")));
    DodajRodzineWidoku(w, QStringLiteral("Nowi"), 110);
    EXPECT_EQ(w.Widok.Rodzina, QStringLiteral("Nowi"));
}

TEST_F(KomendyOsobTest, NumbersIntoAFieldAskFirstAndNieChangesNothing)
{
    TWidokChart& w = open(1, Borys);
    baza.FindOsoba(Borys)->SetRareText(TDaneOsoby::PoleIdentyfikator, QStringLiteral("B-1"));
    int osoby = 0;
    int zastapione = 0;
    // Counting is a separate pass that returns through the two references. Only Borys has an
    // identifier, so one value would be replaced among eight persons; the question below must show
    // the same two numbers.
    PoliczNumeryDoAtrybutu(w, 101, osoby, zastapione);
    EXPECT_EQ(osoby, 8);
    EXPECT_EQ(zastapione, 1);
    baza.SetModified(false);
    MessageScript::push(Button::No);
    EXPECT_FALSE(WpiszNumeryDoAtrybutu(w, 101));
    EXPECT_EQ(baza.FindOsoba(Borys)->Identyfikator(), QStringLiteral("B-1"));
    EXPECT_FALSE(baza.IsModified());
    const QString pytanie = MessageScript::texts().last();
    EXPECT_TRUE(pytanie.contains(TDaneOsoby::GetFieldName(101)));
    // The spaces keep 8 from matching inside a longer number; the colon and full stop do the same
    // for 1.
    EXPECT_TRUE(pytanie.contains(QStringLiteral(" 8 ")));
    EXPECT_TRUE(pytanie.contains(QStringLiteral(": 1.")));
    MessageScript::push(Button::Yes);
    EXPECT_TRUE(WpiszNumeryDoAtrybutu(w, 101));
    // The root of this chart is Borys, so his identifier is now the number the chart gave its
    // root.
    EXPECT_EQ(baza.FindOsoba(Borys)->Identyfikator(), w.Korzen.Osoba.Numer);
    EXPECT_TRUE(baza.IsModified());
}

TEST_F(KomendyOsobTest, ClearingTheFamilyFieldReachesTheWholeDatabase)
{
    open(1, Borys);
    // Jan is not in Borys's chart.
    baza.FindOsoba(Jan)->SetRareText(TDaneOsoby::PoleGrupa, QStringLiteral("Kowalscy"));
    baza.FindOsoba(Borys)->SetRareText(TDaneOsoby::PoleGrupa, QStringLiteral("Zielińscy"));
    // The union gets the same name as Jan, so the two kinds of record can be told apart: it must
    // survive the pass over persons and go in the pass over unions.
    baza.FindZwiazek(504)->GRUPA = QStringLiteral("Kowalscy");
    MessageScript::push(Button::No);
    // The second argument picks the records, 0 for persons and 1 for unions; the third is the
    // wording put into the question.
    EXPECT_FALSE(UsunRodzineWBazie(baza, 0, QStringLiteral("osoby")));
    EXPECT_EQ(baza.FindOsoba(Jan)->Grupa(), QStringLiteral("Kowalscy"));
    EXPECT_EQ(MessageScript::texts().last(), QStringLiteral("Czy chcesz usunąć: osoby?"));
    // The program's own TAK/NIE warning window, not a plain question box.
    EXPECT_EQ(MessageScript::records().last().kind, MessageKind::TakNie);
    baza.SetModified(false);
    MessageScript::push(Button::Yes);
    EXPECT_TRUE(UsunRodzineWBazie(baza, 0, QStringLiteral("osoby")));
    EXPECT_TRUE(baza.FindOsoba(Jan)->Grupa().isEmpty());
    EXPECT_TRUE(baza.FindOsoba(Borys)->Grupa().isEmpty());
    EXPECT_EQ(baza.FindZwiazek(504)->GRUPA, QStringLiteral("Kowalscy"));
    EXPECT_TRUE(baza.IsModified());
    MessageScript::push(Button::Yes);
    UsunRodzineWBazie(baza, 1, QStringLiteral("związki"));
    EXPECT_TRUE(baza.FindZwiazek(504)->GRUPA.isEmpty());
}

TEST_F(KomendyOsobTest, AnotherPersonForTheChartEndsWithTheLastChosen)
{
    TWidokChart& w = open(1, Borys);
    int otwarcia = 0;
    // The id 99999 adds no opening and does not stop the loop: three ids give two callback runs,
    // and Igor, the last, stays the chart's person.
    DrzewoInnejOsoby(w, {Ela, 99999, Igor}, [&] { ++otwarcia; });
    EXPECT_EQ(otwarcia, 2);
    EXPECT_EQ(w.Widok.cIdOsoby, Igor);
}

} // namespace
} // namespace orma::test
