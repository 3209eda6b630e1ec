// The grave-cards tab's commands: a cancelled new card leaves the file as it
// was, an edit follows the card the editor moved to, a delete leaves the
// persons without their link, a person of a card opens in its editor.

#include <gtest/gtest.h>

#include "FamilyBuilder.h"
#include "commands/CommandHost.h"
#include "commands/GraveCardCommands.h"
#include "datafile/KV_ColumnsSettings.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "model/TKartaGrobu.h"

using orma::Button;
using orma::MessageScript;
using namespace orma::commands;
using namespace orma::test;

namespace {

// Shows the grave-card editor as the program's opener does: the card is in
// the database while the editor is open and leaves it after a cancel.
struct Host : CommandHost
{
    KVBaza& b;
    bool zapisz = false;
    int przejdzDo = -1; // the card the editor steps to before closing
    QList<int> zaznaczone;
    int zapamietane = -1;
    int osobaKarty = -1;
    QList<std::pair<int, int>> odswiezone;
    QList<int> pokazaneOsoby;
    int tytuly = 0;
    explicit Host(KVBaza& baza)
        : b(baza)
    {
    }
    int DodajKarteGrobu() override
    {
        auto* k = new TKartaGrobu;
        k->ID = b.NextId();
        b.AddKartaGrobu(k);
        if (zapisz)
            return k->ID;
        b.DeleteKartaGrobu(k);
        return -1;
    }
    bool EdytujKarteGrobu(int) override
    {
        if (przejdzDo != -1)
            zapamietane = przejdzDo;
        return zapisz;
    }
    QList<int> ZaznaczoneId(int) const override { return zaznaczone; }
    int ZapamietaneId(int) const override { return zapamietane; }
    int OsobaKartyGrobu() const override { return osobaKarty; }
    bool EdytujOsobe(int id, bool, bool) override
    {
        pokazaneOsoby << id;
        return false;
    }
    void OdswiezListe(int lista, int id, bool) override { odswiezone.append({lista, id}); }
    void UstawTytulOkna() override { ++tytuly; }
};

class GraveCardCommands : public ::testing::Test
{
protected:
    orma::MessageScriptScope script;
    KVBaza b;
    void SetUp() override
    {
        Osoba(b, 1, "Nowak", "Jan", 1);
        Osoba(b, 2, "Nowak", "Anna", 0);
        for (int id : {20, 21}) {
            auto* k = new TKartaGrobu;
            k->ID = id;
            k->Osoby = {1, 2};
            b.AddKartaGrobu(k);
        }
        b.SetModified(false);
        b.SetPulpitDirty(false);
    }
};

} // namespace

TEST_F(GraveCardCommands, ACancelledNewCardLeavesNoCardAndNoChangeMark)
{
    Host host(b);
    EXPECT_EQ(BitBtnKGDodajClick(b, host), -1);
    EXPECT_EQ(b.GetKartaGrobuCount(false), 2);
    EXPECT_FALSE(b.IsModified());
    EXPECT_FALSE(b.IsPulpitDirty());
    EXPECT_TRUE(host.odswiezone.isEmpty());

    // A file changed before keeps its mark.
    b.SetModified(true);
    EXPECT_EQ(BitBtnKGDodajClick(b, host), -1);
    EXPECT_TRUE(b.IsModified());
}

TEST_F(GraveCardCommands, ASavedNewCardIsSelectedAndMarksTheFile)
{
    Host host(b);
    host.zapisz = true;
    const int id = BitBtnKGDodajClick(b, host);
    ASSERT_NE(id, -1);
    EXPECT_NE(b.FindKartaGrobu(id), nullptr);
    EXPECT_TRUE(b.IsModified());
    ASSERT_EQ(host.odswiezone.size(), 1);
    EXPECT_EQ(host.odswiezone[0], std::make_pair(int(ListaRodzaj::KartyGrobow), id));
}

TEST_F(GraveCardCommands, EditSelectsTheCardTheEditorShowedLast)
{
    Host host(b);
    host.zaznaczone = {20};
    host.zapamietane = 20;
    host.zapisz = true;
    host.przejdzDo = 21;
    EXPECT_TRUE(BitBtnKGEdytujClick(b, host));
    ASSERT_EQ(host.odswiezone.size(), 1);
    EXPECT_EQ(host.odswiezone[0].second, 21);

    // Not saved, two rows or an unknown card: no refresh.
    host.odswiezone.clear();
    host.zapisz = false;
    EXPECT_FALSE(BitBtnKGEdytujClick(b, host));
    host.zapisz = true;
    host.zaznaczone = {20, 21};
    EXPECT_FALSE(BitBtnKGEdytujClick(b, host));
    host.zaznaczone = {99};
    EXPECT_FALSE(BitBtnKGEdytujClick(b, host));
    EXPECT_TRUE(host.odswiezone.isEmpty());
}

TEST_F(GraveCardCommands, DeleteAsksText55AndLeavesThePersons)
{
    Host host(b);
    host.zaznaczone = {21};
    MessageScript::push(Button::Yes);
    const DeleteResult r = BitBtnKGUsunClick(b, host);
    EXPECT_EQ(MessageScript::texts(), QStringList{GetTekst(55) + QStringLiteral(" (1)")});
    EXPECT_EQ(r.deleted, 1);
    EXPECT_EQ(b.FindKartaGrobu(21), nullptr);
    EXPECT_NE(b.FindOsoba(1), nullptr);
    EXPECT_EQ(b.FindKartaGrobuForOsoba(1), b.FindKartaGrobu(20));
    EXPECT_TRUE(b.IsModified());
    ASSERT_EQ(host.odswiezone.size(), 1);
    EXPECT_EQ(host.odswiezone[0], std::make_pair(int(ListaRodzaj::KartyGrobow), 20));
}

TEST_F(GraveCardCommands, APersonOfTheCardOpensAndTheCardIsShownAgain)
{
    Host host(b);
    host.zapamietane = 20;
    host.osobaKarty = 2;
    ListViewKGDotyczyDblClick(b, host);
    EXPECT_EQ(host.pokazaneOsoby, QList<int>{2});
    ASSERT_EQ(host.odswiezone.size(), 1);
    EXPECT_EQ(host.odswiezone[0], std::make_pair(int(ListaRodzaj::KartyGrobow), 20));

    host.osobaKarty = 77; // a person no longer there
    ListViewKGDotyczyDblClick(b, host);
    EXPECT_EQ(host.pokazaneOsoby.size(), 1);
}
