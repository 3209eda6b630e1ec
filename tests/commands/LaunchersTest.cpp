// The tool launchers: the blank sheets handed to the desktop's opener, the
// general comments, the family-history event list and the chronicle's
// saved-data check.

#include <gtest/gtest.h>

#include "FamilyBuilder.h"
#include "commands/CommandHost.h"
#include "commands/Launchers.h"
#include "datafile/KV_ColumnsSettings.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"

using orma::Button;
using orma::MessageScript;
using namespace orma::commands;
using namespace orma::test;

namespace {

// Counts the launchers' calls and plays the windows through three callbacks. An unset callback
// behaves like a window closed without a change.
struct Host : CommandHost
{
    QStringList otwarte;
    int tytuly = 0;
    int zapisy = 0;
    int kroniki = 0;
    int odswiezenia = 0;
    int aktywna = -1;
    // Has to be set before a command can save, because Zapisz clears the modified flag through it.
    // SetUp points it at the fixture's data.
    KVBaza* baza = nullptr;
    std::function<bool(KVCommentList&)> komentarze;
    std::function<bool(QList<int>&)> zdarzenia;
    std::function<void()> kronika;
    bool zapisUdany = true;

    bool OtworzPlik(const QString& plik) override
    {
        otwarte << plik;
        return true;
    }
    void UstawTytulOkna() override { ++tytuly; }
    void OdswiezWszystkieListy() override { ++odswiezenia; }
    int ListaAktywnejZakladki() const override { return aktywna; }
    bool EdytujKomentarze(KVCommentList& lista, const QString&) override { return komentarze && komentarze(lista); }
    bool EdytujZdarzeniaHistorii(QList<int>& ids, int) override { return zdarzenia && zdarzenia(ids); }
    // Saving returns nothing, so the modified flag is the only sign of success. With zapisUdany
    // false the call is counted but the flag stays raised, as after a failed save.
    void Zapisz() override
    {
        ++zapisy;
        if (zapisUdany)
            baza->SetModified(false);
    }
    void PokazKronike() override
    {
        ++kroniki;
        if (kronika)
            kronika();
    }
};

class Launchers : public ::testing::Test
{
protected:
    orma::MessageScriptScope script;
    KVBaza b;
    Host host;
    KVBaza* m_previous = nullptr;
    void SetUp() override
    {
        // The global data pointer is lent to this test's own object. TearDown puts the old one
        // back before that object is destroyed, so the global isn't left dangling for later tests.
        m_previous = gBaza;
        gBaza = &b;
        host.baza = &b;
        // Both flags start cleared, so a raised flag in a test comes from the command or from the
        // test itself.
        b.SetModified(false);
        b.SetPulpitDirty(false);
    }
    void TearDown() override { gBaza = m_previous; }
};

} // namespace

TEST_F(Launchers, BlankSheetsByTagAndLanguage)
{
    struct Przypadek
    {
        int tag;
        const char* jezyk;
        const char* plik;
    };
    // The tens digit of the tag picks the sheet and the units digit the format, 0 for PDF and 1
    // for DOC: 31 with PL gives korvex_3_pl.doc. Tag 12 has an unknown format and 40 an unknown
    // sheet, and both give an empty path.
    const Przypadek przypadki[] = {
        {10, "PL", "/prog/korvex/korvex_1_pl.pdf"},
        {20, "PL", "/prog/korvex/korvex_2_pl.pdf"},
        {30, "EN", "/prog/korvex/korvex_3_en.pdf"},
        {11, "EN", "/prog/korvex/korvex_1_en.doc"},
        {31, "PL", "/prog/korvex/korvex_3_pl.doc"},
        {12, "PL", ""},
        {40, "PL", ""},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.tag);
        EXPECT_EQ(PlikArkusza(p.tag, QStringLiteral("/prog/"), QString::fromLatin1(p.jezyk)),
                  QString::fromLatin1(p.plik));
    }
    // "(DOC)  Karta związku" in the English interface.
    ArkuszeGenealogiczne(host, 21, QStringLiteral("/prog/"), QStringLiteral("EN"));
    // A tag without a sheet must not reach the opener, so the list below holds the one file from
    // tag 21.
    ArkuszeGenealogiczne(host, 99, QStringLiteral("/prog/"), QStringLiteral("EN"));
    EXPECT_EQ(host.otwarte, QStringList{QStringLiteral("/prog/korvex/korvex_2_en.doc")});
}

TEST_F(Launchers, GeneralCommentsMarkTheDataModifiedButNotTheDesktop)
{
    b.Komentarze.Add(QStringLiteral("Pierwszy"), QStringLiteral("tekst"));
    // Closed without a change: nothing happens.
    host.komentarze = [](KVCommentList&) { return false; };
    EXPECT_FALSE(Komentarze1Click(b, host));
    EXPECT_FALSE(b.IsModified());
    EXPECT_EQ(host.tytuly, 0);

    host.komentarze = [](KVCommentList& lista) {
        // The window has to receive the comments already in the data, not an empty list, or
        // editing would lose them.
        EXPECT_EQ(lista.Count(), 1);
        lista.Add(QStringLiteral("Drugi"), QStringLiteral("więcej"));
        return true;
    };
    EXPECT_TRUE(Komentarze1Click(b, host));
    EXPECT_EQ(b.Komentarze.Count(), 2);
    EXPECT_TRUE(b.IsModified());
    // Data and desktop have separate flags. Comments belong to the data, so only that flag is
    // raised.
    EXPECT_FALSE(b.IsPulpitDirty());
    EXPECT_EQ(host.tytuly, 1);
}

TEST_F(Launchers, EventListChangesOnlyWhenTheWindowChangedThem)
{
    b.Historia = {3, 4};
    host.zdarzenia = [](QList<int>&) { return false; };
    EXPECT_FALSE(Listazdarze1Click(b, host));
    EXPECT_FALSE(b.IsModified());
    // The window rewrites the list in place and reports a change. The result replaces the old
    // history whole, so event 3 is gone and 4 remains.
    host.zdarzenia = [](QList<int>& ids) {
        ids = {4};
        return true;
    };
    EXPECT_TRUE(Listazdarze1Click(b, host));
    EXPECT_EQ(b.Historia, (QList<int>{4}));
    EXPECT_TRUE(b.IsModified());
}

TEST_F(Launchers, ChronicleWantsSavedDataAndLeavesTheFlagAsTheWindowLeftIt)
{
    // Unsaved data, "Nie": no chronicle.
    b.SetModified(true);
    MessageScript::push(Button::No);
    EXPECT_FALSE(Kronikarodzinna1Click(b, host));
    EXPECT_EQ(host.kroniki, 0);
    // value(0) gives an empty string when no question was asked, so that case fails the comparison
    // instead of reading past the end.
    EXPECT_EQ(MessageScript::texts().value(0), GetTekst(605));

    // "Tak" with a failed save: still none.
    host.zapisUdany = false;
    MessageScript::push(Button::Yes);
    EXPECT_FALSE(Kronikarodzinna1Click(b, host));
    EXPECT_EQ(host.zapisy, 1);
    EXPECT_EQ(host.kroniki, 0);

    // "Tak" and saved: the chronicle opens; what it changed stays unsaved.
    host.zapisUdany = true;
    // Raises the flag while the chronicle is open, after the save has cleared it. Finding it
    // raised at the end shows that the command doesn't clear it afterwards.
    host.kronika = [this] { b.MarkModified(); };
    MessageScript::push(Button::Yes);
    EXPECT_TRUE(Kronikarodzinna1Click(b, host));
    EXPECT_EQ(host.kroniki, 1);
    EXPECT_TRUE(b.IsModified());
    EXPECT_GE(host.tytuly, 1);

    // Saved data: no question.
    b.SetModified(false);
    host.kronika = nullptr;
    // The count is taken before the call because earlier questions are still in the log. An
    // unchanged count means that nothing was asked.
    const auto pytania = MessageScript::texts().size();
    EXPECT_TRUE(Kronikarodzinna1Click(b, host));
    EXPECT_EQ(MessageScript::texts().size(), pytania);
    EXPECT_FALSE(b.IsModified());
}
