// The tree groups' operations and the states of their buttons, and the
// family test of the privacy filter.

#include "model/KVBaza.h"
#include "model/TWidok.h"
#include "publisher/GrupyDrzew.h"
#include "publisher/OpcjePublikacji.h"

#include <gtest/gtest.h>

namespace {

using G = GrupyDrzew;

// Flattens the groups to one string each, name, colon and ids in order, so that one comparison
// covers names, order and membership. An empty group ends in its bare colon, as in "Druga:".
QStringList picture(const GrupyDrzew& g)
{
    QStringList out;
    for (const G::Grupa& grupa : g.Grupy()) {
        QStringList ids;
        for (const G::Drzewo& d : grupa.drzewa)
            ids << QString::number(d.id);
        out << grupa.nazwa + QLatin1Char(':') + ids.join(QLatin1Char(','));
    }
    return out;
}

TEST(GrupyDrzew, AddRenameMoveAndDelete)
{
    G g;
    g.DodajDrzewa({{1, "A"}}); // nothing selected: nothing added
    EXPECT_TRUE(g.Grupy().isEmpty());
    g.NowaGrupa();
    // A selection is the pair of group index and tree index, with -1 as the tree index when the
    // group itself is meant. The new group is selected at once, and the DodajDrzewa below relies
    // on that.
    EXPECT_EQ(g.Wybrany(), (G::Wybor{0, -1}));
    g.DodajDrzewa({{1, "A"}, {2, "B"}});
    g.DodajDrzewa({{1, "A"}}); // the same view again: a second node
    g.NowaGrupa();
    // An empty name is refused with false, and the group stays as it was.
    EXPECT_FALSE(g.ZmienNazwe(QString()));
    EXPECT_TRUE(g.ZmienNazwe(QStringLiteral("Druga")));
    EXPECT_EQ(picture(g), QStringList({"Nowa grupa:1,2,1", "Druga:"}));

    // A tree node cannot be renamed nor given trees; it moves only within its group.
    g.Wybierz({0, 2});
    EXPECT_FALSE(g.ZmienNazwe(QStringLiteral("X")));
    g.DodajDrzewa({{3, "C"}});
    g.WDol(); // last of its group: stays
    EXPECT_EQ(g.Wybrany(), (G::Wybor{0, 2}));
    // Moving up swaps the node with the one before it, 1,2,1 becoming 1,1,2, and the selection
    // goes with the node from index 2 to 1.
    g.WGore();
    EXPECT_EQ(picture(g), QStringList({"Nowa grupa:1,1,2", "Druga:"}));
    EXPECT_EQ(g.Wybrany(), (G::Wybor{0, 1}));

    g.Wybierz({1, -1});
    g.WGore();
    EXPECT_EQ(picture(g), QStringList({"Druga:", "Nowa grupa:1,1,2"}));
    // Deleting a group deletes its trees, without a question.
    g.Wybierz({1, -1});
    g.Usun();
    EXPECT_EQ(picture(g), QStringList({"Druga:"}));
    EXPECT_EQ(g.Wybrany(), G::Wybor{});
}

TEST(GrupyDrzew, ButtonStates)
{
    G g;
    g.NowaGrupa();
    g.DodajDrzewa({{1, "A"}, {2, "B"}, {3, "C"}});
    g.NowaGrupa();
    // Group 0 holds three trees and group 1 none. The first flag needs just a selection, the
    // second and third need a group. The last two follow the position: the fourth is true when
    // something stands before the selected item among its siblings, the fifth when something
    // stands after it.
    const struct
    {
        G::Wybor wybor;
        G::Przyciski stan;
    } cases[] = {
        {{-1, -1}, {false, false, false, false, false}}, {{0, -1}, {true, true, true, false, true}},
        {{1, -1}, {true, true, true, true, false}},      {{0, 0}, {true, false, false, false, true}},
        {{0, 1}, {true, false, false, true, true}},      {{0, 2}, {true, false, false, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wybor.grupa << "/" << c.wybor.drzewo);
        g.Wybierz(c.wybor);
        EXPECT_EQ(g.StanPrzyciskow(), c.stan);
    }
    g.Wybierz({0, 1});
    g.Usun();
    EXPECT_EQ(g.StanPrzyciskow(), G::Przyciski{});
}

TEST(GrupyDrzew, ThePickListLeavesOutTheWorkingView)
{
    KVBaza baza;
    // The order 7, 5 tells insertion order from sorting: the expected list keeps it and drops
    // -100.
    for (int id : {-100, 7, 5}) {
        auto* w = new TWidok;
        w->ID = id;
        w->Nazwa = QStringLiteral("W%1").arg(id);
        baza.Widoki.Append(w);
    }
    EXPECT_EQ(G::WidokiDoWyboru(baza), (QList<G::WidokDoWyboru>{{7, "W7"}, {5, "W5"}}));
}

TEST(CzyRodzinaWybrana, FamilyTest)
{
    OpcjePublikacji off;
    off.RodzinyWybrane = {QStringLiteral("Nowak")};
    // With the check box off the chosen families are not consulted, so even "Kowalski" passes
    // against a list that holds just "Nowak".
    EXPECT_TRUE(CzyRodzinaWybrana(off, QString()));
    EXPECT_TRUE(CzyRodzinaWybrana(off, QStringLiteral("Kowalski")));

    OpcjePublikacji on;
    on.CheckBoxWszystkieOsobyIZwiazki = true;
    // The empty entry is there on purpose: each string contains the empty string, so a plain
    // substring test would let everybody through. The match is a case-sensitive substring:
    // "Nowakowska" passes, "nowak" does not.
    on.RodzinyWybrane = {QString(), QStringLiteral("Nowak")};
    const struct
    {
        const char* rodzina;
        bool wybrana;
    } cases[] = {
        {"Nowak", true},  {"Nowakowska", true}, {"Kowalski, Nowak", true},
        {"nowak", false}, {"", false},          {"Kowalski", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rodzina);
        EXPECT_EQ(CzyRodzinaWybrana(on, QString::fromUtf8(c.rodzina)), c.wybrana);
    }
    on.RodzinyWybrane = {QString()};
    EXPECT_FALSE(CzyRodzinaWybrana(on, QStringLiteral("Nowak")));
}

} // namespace
