// Bulk edits: identifier and status fills, adding to families and emptying
// the family field; each counts the records it changed and only a change
// sets the unsaved-changes flag.

#include <gtest/gtest.h>

#include "FamilyBuilder.h"
#include "commands/BulkEdits.h"
#include "commands/CommandHost.h"
#include "datafile/KV_ColumnsSettings.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"

using orma::Button;
using orma::MessageScript;
using namespace orma::commands;
using namespace orma::test;

namespace {

// Runs each bulk command against a small database and a host that stands in for the windows. Host
// answers the selection and the family picker from its fields and records the refreshes, while the
// message script supplies the answers to questions and keeps the texts shown. A test builds its
// records, clears the modified flag, runs a command and then compares the returned count, the
// fields, the texts and the flag. The flag has to be cleared after the building, or it would say
// nothing about the command.
struct Host : CommandHost
{
    // Returned for whichever list is asked about, so a test must put in ids that belong to the
    // list it names in the command.
    QList<int> zaznaczone;
    std::optional<QString> rodziny; // none: the picker is cancelled
    int tytuly = 0;
    QList<int> odswiezone;
    int wszystkie = 0;
    QList<int> ZaznaczoneId(int) const override { return zaznaczone; }
    // A cancel returns false and leaves r alone; a set but empty string returns true with r empty.
    // The command therefore meets the two cases by different ways and has to handle both.
    bool WybierzRodzine(QString& r) override
    {
        if (!rodziny)
            return false;
        r = *rodziny;
        return true;
    }
    void OdswiezListe(int lista, int, bool) override { odswiezone.append(lista); }
    void OdswiezWszystkieListy() override { ++wszystkie; }
    void UstawTytulOkna() override { ++tytuly; }
};

class BulkEdits : public ::testing::Test
{
protected:
    orma::MessageScriptScope script;
    KVBaza b;
    Host host;
};

} // namespace

TEST_F(BulkEdits, AddingFamiliesCountsChangedRecords)
{
    Osoba(b, 1, "Nowak", "Jan", 1)->SetRareText(TDaneOsoby::PoleGrupa, QStringLiteral("B"));
    Osoba(b, 2, "Nowak", "Ewa", 0)->SetRareText(TDaneOsoby::PoleGrupa, QStringLiteral("A;B"));
    b.SetModified(false);
    // Three ids but one change: Jan lacks A, Ewa already has both names, and 77 matches no record
    // and is passed over.
    host.zaznaczone = {1, 2, 77};
    host.rodziny = QStringLiteral("A;B");
    EXPECT_EQ(PolecenieDodajDoRodziny(b, host, ListaRodzaj::Osoby, false), 1);
    // Missing names go behind those already there: "B" plus "A;B" gives "B;A", with B neither
    // doubled nor moved.
    EXPECT_EQ(b.FindOsoba(1)->Grupa(), QStringLiteral("B;A"));
    EXPECT_EQ(b.FindOsoba(2)->Grupa(), QStringLiteral("A;B"));
    ASSERT_EQ(MessageScript::texts().size(), 1);
    EXPECT_EQ(MessageScript::texts()[0], QStringLiteral("Operacja została zakończona.\n\nLiczba wpisów, którym "
                                                        "zmodyfikowano pole Rodzina: [1]"));
    EXPECT_TRUE(b.IsModified());
    EXPECT_EQ(host.odswiezone, QList<int>({ListaRodzaj::Osoby}));

    // All of them already there: [0] and the flag stays as it was.
    MessageScript::reset();
    b.SetModified(false);
    EXPECT_EQ(PolecenieDodajDoRodziny(b, host, ListaRodzaj::Osoby, true), 0);
    EXPECT_EQ(MessageScript::texts()[0].right(3), QStringLiteral("[0]"));
    EXPECT_FALSE(b.IsModified());

    // A cancelled or empty pick changes nothing and says nothing.
    MessageScript::reset();
    host.rodziny.reset();
    // -1 means the command did not run; the 0 above means it ran and found nothing to change.
    EXPECT_EQ(PolecenieDodajDoRodziny(b, host, ListaRodzaj::Osoby, true), -1);
    host.rodziny = QString();
    EXPECT_EQ(PolecenieDodajDoRodziny(b, host, ListaRodzaj::Osoby, true), -1);
    EXPECT_TRUE(MessageScript::texts().isEmpty());
}

TEST_F(BulkEdits, AddingUnionsTreeViewsAndCardsToFamilies)
{
    Osoba(b, 1, "Nowak", "Jan", 1);
    Osoba(b, 2, "Kos", "Ewa", 0);
    Zwiazek(b, 10, 1, 2);
    auto* karta = new TKartaGrobu;
    karta->ID = 20;
    // The list takes ownership here. The raw pointer is kept only to read the card after the
    // command and must not be deleted.
    b.KartyGrobow.Append(std::unique_ptr<TKartaGrobu>(karta));
    host.zaznaczone = {10};
    host.rodziny = QStringLiteral("A");
    EXPECT_EQ(PolecenieDodajDoRodziny(b, host, ListaRodzaj::Zwiazki, false), 1);
    EXPECT_EQ(b.FindZwiazek(10)->GRUPA, QStringLiteral("A"));
    EXPECT_TRUE(MessageScript::texts()[0].endsWith(QStringLiteral("[1]")));
    // The same selection field now holds a card id, since the next command names the cards list.
    host.zaznaczone = {20};
    EXPECT_EQ(PolecenieDodajDoRodziny(b, host, ListaRodzaj::KartyGrobow, false), 1);
    EXPECT_EQ(karta->Rodzina, QStringLiteral("A"));
}

TEST_F(BulkEdits, EmptyingTheFamilyFieldOfTheVisiblePersons)
{
    Osoba(b, 1, "Nowak", "Jan", 1)->SetRareText(TDaneOsoby::PoleGrupa, QStringLiteral("A"));
    TDaneOsoby* ukryta = Osoba(b, 2, "Nowak", "Ewa", 0);
    ukryta->SetRareText(TDaneOsoby::PoleGrupa, QStringLiteral("A"));
    // Both persons have A in the field, but the hidden one is to keep it, so the confirmed run
    // counts 1. No selection is set: visibility decides who is emptied.
    ukryta->Widoczna = false;
    b.SetModified(false);
    // The answer has to be queued before the command asks. A refusal gives -1 and leaves the field
    // as it was.
    MessageScript::push(Button::No);
    EXPECT_EQ(PolecenieUsunZawartoscRodziny(b, host, ListaRodzaj::Osoby), -1);
    EXPECT_EQ(b.FindOsoba(1)->Grupa(), QStringLiteral("A"));
    MessageScript::push(Button::Yes);
    EXPECT_EQ(PolecenieUsunZawartoscRodziny(b, host, ListaRodzaj::Osoby), 1);
    // The texts were not reset after the refused run, so last() picks the question of this one.
    EXPECT_EQ(MessageScript::texts().last(), QStringLiteral("Czy chcesz usunąć zawartość pola [Rodzina]?"));
    EXPECT_TRUE(b.FindOsoba(1)->Grupa().isEmpty());
    EXPECT_EQ(ukryta->Grupa(), QStringLiteral("A"));
    EXPECT_TRUE(b.IsModified());
}

TEST_F(BulkEdits, IdentifierFills)
{
    TDaneOsoby* o1 = Osoba(b, 7, "Tymczak", "Jan", 1);
    // An empty given name and no PolePole1 text: fill 1 must yield an empty identifier for this
    // person, and fill 3 must work from the surname alone.
    Osoba(b, 3, "Robert", "", 1);
    o1->SetRareText(TDaneOsoby::PolePole1, QStringLiteral("P1"));
    b.SetModified(false);
    // Fill 1 copies PolePole1, 2 takes the Soundex of the surname, 3 that of surname and given
    // name together, 4 the record id and 5 a running number. Tymczak gives T, m=5, c and z
    // together 2, k=2, so T522; Robert gives R, b=1, r=6, t=3, so R163. The running number does
    // not follow the ids: person 7, added first, gets 1 and person 3 gets 2.
    const std::pair<int, QStringList> przypadki[] = {
        {1, {QStringLiteral("P1"), QString()}},
        {2, {QStringLiteral("T522"), QStringLiteral("R163")}},
        {3, {QStringLiteral("T522"), QStringLiteral("R163")}}, // "TymczakJan" still T522
        {4, {QStringLiteral("7"), QStringLiteral("3")}},
        {5, {QStringLiteral("1"), QStringLiteral("2")}},
    };
    // The fills run one after another on the same records, so each must overwrite what the one
    // before it left.
    for (const auto& [tag, wynik] : przypadki) {
        PolecenieIdentyfikatorOsob(b, host, tag);
        EXPECT_EQ(QStringList({b.FindOsoba(7)->Identyfikator(), b.FindOsoba(3)->Identyfikator()}), wynik) << tag;
    }
    // The same fill again changes nothing and leaves the flag.
    b.SetModified(false);
    EXPECT_EQ(PolecenieIdentyfikatorOsob(b, host, 5), 0);
    EXPECT_FALSE(b.IsModified());
    // A fill number outside the table changes nothing and returns 0.
    EXPECT_EQ(PolecenieIdentyfikatorOsob(b, host, 9), 0);
    EXPECT_EQ(PolecenieIdentyfikatorOsob(b, host, 4), 2);
    EXPECT_TRUE(b.IsModified());

    Zwiazek(b, 40, 7, -1);
    Zwiazek(b, 30, 3, -1);
    // The numbers mean other things for unions: 2 is the running number, so union 40 gets "1" and
    // union 30 gets "2", and 1 is the record id.
    EXPECT_EQ(WypelnijIdentyfikatorZwiazkow(b, 2), 2);
    EXPECT_EQ(b.FindZwiazek(30)->USERID, QStringLiteral("2"));
    EXPECT_EQ(WypelnijIdentyfikatorZwiazkow(b, 1), 2);
    EXPECT_EQ(b.FindZwiazek(30)->USERID, QStringLiteral("30"));
}

TEST_F(BulkEdits, StatusFill)
{
    // A man with three unions, the chosen one a marriage with a living wife.
    Osoba(b, 1, "Nowak", "Jan", 1);
    // Unions 10 to 12 join Jan to persons 2 to 4.
    for (int i = 0; i < 3; ++i) {
        Osoba(b, 2 + i, "Kos", "Ewa", 0);
        Zwiazek(b, 10 + i, 1, 2 + i);
    }
    TDaneOsoby* kawaler = Osoba(b, 9, "Lis", "Adam", 1);
    kawaler->Widoczna = false;
    b.SetModified(false);
    // With false the hidden person is left out, so the 4 are Jan and his three wives.
    EXPECT_EQ(PolecenieStatus(b, host, false), 4);
    EXPECT_EQ(b.FindOsoba(1)->Obecnystatus(), QStringLiteral("żonaty (zw. 3)"));
    EXPECT_TRUE(kawaler->Obecnystatus().isEmpty());
    EXPECT_TRUE(b.IsModified());
    b.SetModified(false);
    // With true the hidden person is filled too. The other four already hold the same text and do
    // not count, hence 1.
    EXPECT_EQ(PolecenieStatus(b, host, true), 1);
    EXPECT_EQ(kawaler->Obecnystatus(), QStringLiteral("kawaler"));
    b.SetModified(false);
    EXPECT_EQ(PolecenieStatus(b, host, true), 0);
    EXPECT_FALSE(b.IsModified());
}
