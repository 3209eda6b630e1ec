// The "Drzewa" tab's commands: a stored view opened on a working copy, a new
// view, deleting and editing views, and the refresh of the views' person
// counts with its stop and its failures.

#include <gtest/gtest.h>

#include <stdexcept>

#include "TreeCommandsHost.h"
#include "commands/TreeViewCommands.h"
#include "foundation/Clock.h"
#include "foundation/DayNumber.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"

using orma::Button;
using orma::MessageScript;
using namespace orma::commands;
using namespace orma::test;

namespace {

// Runs the view commands on the program's database, filled with a small family and three stored
// views, with a recording host in place of the windows. A command takes its selection from
// host.zaznaczone, asks through MessageScript, changes the database and then calls the host, so
// the tests check the database and the host's records side by side. SetUp clears the change marks
// last, so a mark found set later comes from the command under test. Expected person counts follow
// from the family: five people under Jan, two under Adam.
class TreeViewCommands : public TreeCommandsTest
{
protected:
    void SetUp() override
    {
        // Jan and Anna with their children Adam and Ola; Adam's son Piotr.
        TreeCommandsTest::SetUp();
        Osoba(b, 50, "Kowalski", "Piotr", 1);
        Dziecko(*Zwiazek(b, 22, 40, -1), 50);
        widok(500, 11, QStringLiteral("Ród Jana"));
        widok(501, 40, QStringLiteral("Ród Adama"));
        widok(502, 11, QStringLiteral("Jan raz jeszcze"));
        b.ID = 1000;
        b.SetModified(false);
        b.ZmianyWidokow = false;
    }

    // The list takes over the view and the pointer handed back only borrows it, so it must not be
    // used once the view is deleted. LiczbaOsob is left at its starting -1, which the stop test
    // reads as "not counted yet".
    TWidok* widok(int id, int osoba, const QString& nazwa)
    {
        auto v = std::make_unique<TWidok>();
        v->ID = id;
        v->cIdOsoby = osoba;
        v->Ustawienia.Tryb = 1;
        v->Nazwa = nazwa;
        return b.Widoki.Append(std::move(v));
    }
};

} // namespace

TEST_F(TreeViewCommands, WorkingCopyHoldsTheStoredViewAndOwnsItsTree)
{
    TWidok& zapisany = *b.FindWidok(500);
    zapisany.Ukryte = QStringLiteral(",4,");
    // The three counts differ from one another, so a copy that mixed them up would fail below.
    zapisany.LiczbaOsob = 7;
    zapisany.LiczbaOsobV = 6;
    zapisany.LiczbaOsobZ = 2;
    zapisany.DataUtw = 45000;
    zapisany.DataAkt = 45010;
    zapisany.Ustawienia.IDZestaw = 3;
    zapisany.Ustawienia.Skala = 120;
    const auto przed = zapisany.StoredParametry();

    auto kopia = KopiaRoboczaWidoku(zapisany, b);
    EXPECT_EQ(kopia->Widok.ID, 500);
    EXPECT_EQ(kopia->Widok.StoredParametry(), przed);
    EXPECT_EQ(kopia->Widok.Ukryte, QStringLiteral(",4,"));
    EXPECT_EQ(kopia->Widok.LiczbaOsob, 7);
    EXPECT_EQ(kopia->Widok.LiczbaOsobV, 6);
    EXPECT_EQ(kopia->Widok.LiczbaOsobZ, 2);

    // Built, hidden branches applied and laid out for the tree window: the
    // stored view stays as it was.
    PrzygotujWidok(*kopia);
    EXPECT_EQ(kopia->Korzen.Id, 11);
    EXPECT_FALSE(kopia->Korzen.Dzieci.empty());
    // Renaming the copy and then destroying it, tree included, must leave the stored view alone. A
    // copy sharing data with the original would show up in the two checks after this.
    kopia->Widok.Nazwa = QStringLiteral("zmieniony");
    kopia.reset();
    EXPECT_EQ(zapisany.StoredParametry(), przed);
    EXPECT_EQ(zapisany.Nazwa, QStringLiteral("Ród Jana"));
}

TEST_F(TreeViewCommands, OpeningRebuildsTheListOnlyAfterASave)
{
    OtworzWidok(b, host, 777);
    EXPECT_TRUE(host.pokazane.isEmpty()) << "no view with that id: nothing opens";
    edytujWidok(b, host);
    EXPECT_TRUE(host.pokazane.isEmpty()) << "no row selected";

    host.zaznaczone[ListaRodzaj::Widoki] = {501};
    edytujWidok(b, host);
    ASSERT_EQ(host.pokazane.size(), 1);
    EXPECT_EQ(host.pokazane[0].ID, 501);
    EXPECT_EQ(host.pokazane[0].Nazwa, QStringLiteral("Ród Adama"));
    EXPECT_EQ(host.korzenie[0], 40);
    // Opening alone leaves ZmianyWidokow unset, so the list is not rebuilt, though the window
    // title is set again.
    EXPECT_TRUE(host.odswiezone.isEmpty());
    // One title update after three calls: the unknown id and the empty selection returned without
    // touching it.
    EXPECT_EQ(host.tytuly, 1);

    // The tree window saves the view: the list is rebuilt on it.
    host.wOknie = [this](TWidokChart&) { b.ZmianyWidokow = true; };
    edytujWidok(b, host);
    // Still one entry after two successful openings, so only the opening that saved asked for a
    // rebuild.
    ASSERT_EQ(host.odswiezone.size(), 1);
    EXPECT_EQ(host.odswiezone[0], std::make_pair(int(ListaRodzaj::Widoki), 501));
}

TEST_F(TreeViewCommands, NewViewIsDatedTodayAddedAndOpened)
{
    // The base fixture's TearDown puts the system clock back, so the fixed day does not reach
    // other tests.
    Clock::SetFixedNow(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
    // Cancelled: nothing.
    DajNowyWidok(b, host);
    // host.nowy is still empty here, so the settings dialog hands back null, which stands for
    // Cancel.
    EXPECT_EQ(b.Widoki.Count(), 3);
    EXPECT_FALSE(b.IsModified());

    auto v = std::make_unique<TWidok>();
    v->ID = b.NextId();
    v->cIdOsoby = 40;
    v->Nazwa = QStringLiteral("Nowy");
    // The id is kept aside because v is moved into the host on the next line and is null
    // afterwards.
    const int id = v->ID;
    host.nowy = std::move(v);
    // The new view opens even when the list's search hides it (another
    // view stays selected).
    host.zaznaczone[ListaRodzaj::Widoki] = {500};
    DajNowyWidok(b, host);
    const TWidok* nowy = b.FindWidok(id);
    ASSERT_NE(nowy, nullptr);
    // The clock stands at 10:00, but the dates are compared with the number of the day alone.
    const double dzis = DateToDayNumber(QDate(2024, 3, 15));
    EXPECT_EQ(nowy->DataUtw, dzis);
    EXPECT_EQ(nowy->DataAkt, dzis);
    EXPECT_TRUE(b.IsModified());
    ASSERT_FALSE(host.odswiezone.isEmpty());
    // The first rebuild has to name the new view; later rebuilds are allowed, as the number of
    // entries is not checked.
    EXPECT_EQ(host.odswiezone[0], std::make_pair(int(ListaRodzaj::Widoki), id));
    ASSERT_EQ(host.pokazane.size(), 1);
    EXPECT_EQ(host.pokazane[0].ID, id);
}

TEST_F(TreeViewCommands, DeletingAsksWithTheCountAndSelectsTheViewBefore)
{
    host.zaznaczone[ListaRodzaj::Widoki] = {501, 502};
    MessageScript::push(Button::No);
    UsunWidoki(b, host);
    EXPECT_EQ(b.Widoki.Count(), 3);

    host.zaznaczone[ListaRodzaj::Widoki] = {500, 501, 502};
    MessageScript::push(Button::Yes);
    UsunWidoki(b, host);
    ASSERT_EQ(MessageScript::texts().size(), 2);
    // Index 1 is the second question; the one answered No stands at 0. The number in brackets is
    // the count of selected views, three here.
    EXPECT_EQ(MessageScript::texts()[1], GetTekst(55) + QStringLiteral(" (3)"));
    EXPECT_EQ(b.Widoki.Count(), 0);
    // A single entry also shows that the refused deletion rebuilt nothing.
    ASSERT_EQ(host.odswiezone.size(), 1);
    EXPECT_EQ(host.odswiezone[0], std::make_pair(int(ListaRodzaj::Widoki), -1)) << "the first row";
}

TEST_F(TreeViewCommands, SettingsMarkOnlyWhenNotCancelled)
{
    // Two calls that must change nothing: the first has no row selected, the second has one but
    // the dialog reports Cancel (ustawieniaOk is false). The checks below cover both.
    BitBtnWidokWlasciwosciClick(b, host);
    host.zaznaczone[ListaRodzaj::Widoki] = {502};
    BitBtnWidokWlasciwosciClick(b, host);
    EXPECT_FALSE(b.IsModified());
    EXPECT_TRUE(host.odswiezone.isEmpty());
    host.ustawieniaOk = true;
    BitBtnWidokWlasciwosciClick(b, host);
    EXPECT_TRUE(b.IsModified());
    ASSERT_EQ(host.odswiezone.size(), 1);
    EXPECT_EQ(host.odswiezone[0], std::make_pair(int(ListaRodzaj::Widoki), 502));
}

TEST_F(TreeViewCommands, RefreshAsksThenRunsUnderTheProgressWindow)
{
    OdswiezanieWidokow stan;
    OdswiezWidoki(b, host, stan);
    EXPECT_TRUE(MessageScript::texts().isEmpty()) << "nothing selected: nothing asked";

    host.zaznaczone[ListaRodzaj::Widoki] = {502, 500};
    // Stands for a stop left over from an earlier refresh; asking again must clear it, or the new
    // run would end early.
    stan.PrzerwijOdswiezanieWidokow = true;
    MessageScript::push(Button::No);
    OdswiezWidoki(b, host, stan);
    EXPECT_EQ(MessageScript::texts().value(0), GetTekst(639) + QStringLiteral(" (2)"));
    // The ids are stored before the answer counts, so they are there even after No, in the order
    // of selection rather than sorted.
    EXPECT_EQ(stan.IdWidokowDoOdswiezenia, (QList<int>{502, 500}));
    EXPECT_FALSE(stan.PrzerwijOdswiezanieWidokow);
    // -1 is the host's starting value, so after No the progress window was not opened.
    EXPECT_EQ(host.postepLiczba, -1);
    MessageScript::push(Button::Yes);
    OdswiezWidoki(b, host, stan);
    EXPECT_EQ(host.postepTytul, GetTekst(640));
    EXPECT_EQ(host.postepLiczba, 2);
    // The window is handed the refresh of those views itself: it moves the
    // bar a view at a time, and its stop reaches the refresh.
    ASSERT_TRUE(host.postepOdswiezanie.run && host.postepOdswiezanie.requestStop);
    QList<int> kroki;
    host.postepOdswiezanie.run([&](int i) { kroki << i; }, [] { return false; });
    EXPECT_EQ(kroki, (QList<int>{1, 2}));
    // The job kept by the host writes into stan, so stan has to outlive any call made through that
    // job.
    host.postepOdswiezanie.requestStop();
    EXPECT_TRUE(stan.PrzerwijOdswiezanieWidokow);
}

TEST_F(TreeViewCommands, CountRefreshWritesChangedCountsOnly)
{
    OdswiezanieWidokow stan;
    // 999 belongs to no view. It is passed over but still moves the progress, hence three steps
    // for two views.
    stan.IdWidokowDoOdswiezenia = {500, 501, 999};
    QList<int> postep;
    EXPECT_TRUE(RegenerujWidoki(
        b, host, stan, [&](int i) { postep << i; }, [] { return false; }));
    EXPECT_EQ(postep, (QList<int>{1, 2, 3}));
    EXPECT_EQ(b.FindWidok(500)->LiczbaOsob, 5); // Jan's descendants with their spouse
    // Adam and his son Piotr; union 22 has -1 for the second partner, so no spouse is added.
    EXPECT_EQ(b.FindWidok(501)->LiczbaOsob, 2);
    EXPECT_TRUE(b.IsModified());
    // One rebuild for the whole run, not one for each changed view.
    ASSERT_EQ(host.odswiezone.size(), 1);
    EXPECT_EQ(host.odswiezone[0], std::make_pair(int(ListaRodzaj::Widoki), 500));

    // The same counts again: neither marked nor rebuilt.
    b.SetModified(false);
    host.odswiezone.clear();
    // Both callbacks are empty, so the refresh has to work without them. False means that no count
    // changed.
    EXPECT_FALSE(RegenerujWidoki(b, host, stan, {}, {}));
    EXPECT_FALSE(b.IsModified());
    EXPECT_TRUE(host.odswiezone.isEmpty());
}

TEST_F(TreeViewCommands, StopAfterTheFirstViewKeepsItsCounts)
{
    OdswiezanieWidokow stan;
    stan.IdWidokowDoOdswiezenia = {501, 500};
    // "Przerwij" pressed while the first view was rebuilt.
    EXPECT_TRUE(RegenerujWidoki(b, host, stan, {}, [&stan] {
        // The callback returns false, so it is the mark in stan, set while the run is under way,
        // that ends it.
        stan.PrzerwijOdswiezanieWidokow = true;
        return false;
    }));
    EXPECT_EQ(b.FindWidok(501)->LiczbaOsob, 2);
    // 500 was second in line and keeps its starting -1, while the count already written for 501
    // stays and marks the database.
    EXPECT_EQ(b.FindWidok(500)->LiczbaOsob, -1);
    EXPECT_TRUE(b.IsModified());
}

TEST_F(TreeViewCommands, FailingOrPersonlessViewKeepsItsCounts)
{
    // 42 and 9 are counts this family cannot give, so any rewriting of them would be seen.
    b.FindWidok(501)->LiczbaOsob = 42;
    b.FindWidok(502)->cIdOsoby = -1;
    b.FindWidok(502)->LiczbaOsob = 9;
    OdswiezanieWidokow stan;
    stan.IdWidokowDoOdswiezenia = {501, 502, 500};
    QList<int> zbudowane;
    RegenerujWidoki(b, host, stan, {}, {}, [&](TWidokChart& w) {
        // Noted before the throw, so 501 appears in the list although its rebuild fails.
        zbudowane << w.Widok.ID;
        // Nothing is drawn: the copy's bitmap is 100 x 100.
        EXPECT_EQ(w.Bitmapa.size(), QSize(100, 100));
        if (w.Widok.ID == 501)
            throw std::runtime_error("layout");
        // The passed function replaces the usual rebuild, so it has to do that work itself for 500
        // to get its count.
        PrzebudujDlaLiczb(w);
    });
    // 502 has no person and does not reach the rebuild; 500 does, so the exception from 501 ended
    // only its own view.
    EXPECT_EQ(zbudowane, (QList<int>{501, 500}));
    EXPECT_EQ(b.FindWidok(501)->LiczbaOsob, 42);
    EXPECT_EQ(b.FindWidok(502)->LiczbaOsob, 9);
    EXPECT_EQ(b.FindWidok(500)->LiczbaOsob, 5);
}
