// The record commands of the persons, unions, sources and places tabs with
// a fake host and scripted answers: what they ask, what they change in the
// database, what the lists select afterwards.

#include <gtest/gtest.h>

#include "FamilyBuilder.h"
#include "commands/CommandHost.h"
#include "commands/PersonCommands.h"
#include "commands/SourceCommands.h"
#include "datafile/KV_ColumnsSettings.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "model/TMiejsce.h"
#include "model/TRodzina.h"
#include "model/TZdarzenie.h"
#include "model/TZrodlo.h"
#include "model/TZrodloOdwolanie.h"

using orma::Button;
using orma::MessageScript;
using namespace orma::test;
using namespace orma::commands;

namespace {

// A main window without a screen. Getters answer from the fields, editors note which record they
// were given and reply with zapisz, and refreshes are kept in order. A test sets the fields, runs
// one command and reads the notes.
struct Host : CommandHost
{
    bool przegladarka = false;
    // Given for whichever list is asked about, so a test fills it with ids of the kind its command
    // works on.
    QList<int> zaznaczone;
    // The remembered id of each list. A list without an entry answers -1, which the commands take
    // as nothing selected.
    QHash<int, int> zapamietane;
    QList<std::pair<int, int>> odswiezone;
    QList<int> przerysowane;
    int tytuly = 0;
    int pulpity = 0;
    int formularze = 0;
    // False plays the user who closes the editor with Cancel.
    bool zapisz = true; // what every editor answers
    QList<int> edytowaneOsoby, edytowaneZwiazki, zwiazkiOsob, edytowaneOdwolania;
    QList<int> wybrane;      // the picker's choice
    QString zrodloWEdytorze; // the name the source editor was shown
    int odwolanie = -1;
    bool trybOdwolan = false;
    QStringList otwarte;
    bool numery = false;

    bool Przegladarka() const override { return przegladarka; }
    QList<int> ZaznaczoneId(int) const override { return zaznaczone; }
    int ZapamietaneId(int lista) const override { return zapamietane.value(lista, -1); }
    void OdswiezListe(int lista, int id, bool) override { odswiezone.append({lista, id}); }
    void UstawTytulOkna() override { ++tytuly; }
    bool EdytujOsobe(int id, bool, bool) override
    {
        edytowaneOsoby << id;
        return zapisz;
    }
    // The surname is filled in as a user would do it, so a test can see that the editor's changes
    // reach the stored person.
    bool EdytujNowaOsobe(TDaneOsoby& o) override
    {
        o.Nazwisko = QStringLiteral("Nowa");
        return zapisz;
    }
    // Only counted. The tests use the number to tell the commands that end with the family form
    // from those that do not.
    bool OtworzFormularzRodzinny() override
    {
        ++formularze;
        return false;
    }
    void ZwiazkiOsoby(int id) override { zwiazkiOsob << id; }
    bool EdytujZwiazek(int id, int) override
    {
        edytowaneZwiazki << id;
        return zapisz;
    }
    void PrzerysujListe(int lista) override { przerysowane << lista; }
    bool NumeryZmienione() const override { return numery; }
    void UstawNumeryZmienione(bool on) override { numery = on; }
    void GenerujPulpit() override { ++pulpity; }
    // The name is noted on opening, which shows what the command had prepared before the user
    // could change it.
    bool EdytujNoweZrodlo(TZrodlo& z) override
    {
        zrodloWEdytorze = z.Nazwa;
        return zapisz;
    }
    bool EdytujNoweOdwolanie(TZrodloOdwolanie&) override { return zapisz; }
    bool EdytujOdwolanie(int id) override
    {
        edytowaneOdwolania << id;
        return zapisz;
    }
    QList<int> WybierzZListy(int) override { return wybrane; }
    bool TrybOdwolan() const override { return trybOdwolan; }
    int ZaznaczoneOdwolanie() const override { return odwolanie; }
    bool OtworzPlik(const QString& plik) override
    {
        otwarte << plik;
        return true;
    }
    int noweId = -1; // what the source and place editors add
    QList<int> edytowaneWListach;
    int DodajZrodlo() override { return noweId; }
    int DodajMiejsce() override { return noweId; }
    bool EdytujZrodloZListy(int id) override
    {
        edytowaneWListach << id;
        return zapisz;
    }
    bool EdytujMiejsceZListy(int id) override
    {
        edytowaneWListach << id;
        return zapisz;
    }
};

// Every test starts with five persons and two unions: 10 with husband 1 and wife 2, and 11 with
// husband 3 alone.
class Commands : public ::testing::Test
{
protected:
    orma::MessageScriptScope script;
    KVBaza b;
    Host host;
    void SetUp() override
    {
        // The last argument goes 1, 0, 1, 0, 1, so the husbands 1 and 3 get 1 and the wife 2 gets
        // 0.
        for (int i = 1; i <= 5; ++i)
            Osoba(b, i, "Nowak", "Jan", i % 2);
        Zwiazek(b, 10, 1, 2);  // a couple
        Zwiazek(b, 11, 3, -1); // a husband alone
        // Cleared after the building, so that a later IsModified speaks for the command under test
        // alone.
        b.SetModified(false);
    }
    // Names come in as UTF-8 literals with Polish letters, so they are converted explicitly.
    TZrodlo* Zrodlo(int id, const char* nazwa)
    {
        auto* z = new TZrodlo;
        z->ID = id;
        z->Nazwa = QString::fromUtf8(nazwa);
        b.AddZrodlo(z);
        return z;
    }
    // A citation is known in three places: its own record, the source's list and the list of the
    // person or union it belongs to. All three are filled in, because a delete has to clear all
    // three. The person or union must already exist, as the result of the search is used without a
    // check.
    TZrodloOdwolanie* Odwolanie(int id, TZrodlo& z, int typ, int idObiektu)
    {
        auto* o = new TZrodloOdwolanie;
        o->ID = id;
        o->IdZrodla = z.ID;
        o->TypObiektu = typ;
        o->IdObiektu = idObiektu;
        b.AddOdwolanie(o);
        z.Odwolania.append(id);
        if (typ == TZrodloOdwolanie::TypOsoba)
            b.FindOsoba(idObiektu)->Odwolania.append(id);
        else
            b.FindZwiazek(idObiektu)->Odwolania.append(id);
        return o;
    }
};

} // namespace

// ---- persons -------------------------------------------------------------------------

TEST_F(Commands, DeletingSelectedPersonsAsksWithTheCountAndSelectsThePersonBefore)
{
    // The ids to delete and the id the persons list should be on afterwards.
    struct Case
    {
        QList<int> selected;
        int select;
    };
    // After deleting 2, 3 and 4 the list goes to 1, the one before the first deleted. Nobody comes
    // before person 1, so the second case expects -1.
    for (const Case& c : {Case{{2, 3, 4}, 1}, Case{{1, 5}, -1}}) {
        SCOPED_TRACE(c.selected.first());
        // A new database for each case, since the first one deletes persons the second one needs.
        KVBaza baza;
        for (int i = 1; i <= 5; ++i)
            Osoba(baza, i, "Nowak", "Jan", 1);
        Host h;
        h.zaznaczone = c.selected;
        // These ids need not exist in the database. They only show that the other lists are
        // refreshed on what they had remembered.
        h.zapamietane = {{ListaRodzaj::Zwiazki, 10}, {ListaRodzaj::Zdjecia, 7}};
        MessageScript::reset();
        MessageScript::push(Button::Yes);
        const DeleteResult r = BitBtnUsunOsobeClick(baza, h);
        ASSERT_EQ(MessageScript::texts().size(), 1);
        EXPECT_EQ(MessageScript::texts()[0],
                  QStringLiteral("Czy chcesz usunąć wszystkie zaznaczone osoby? (%1)").arg(c.selected.size()));
        EXPECT_EQ(r.deleted, c.selected.size());
        for (int id : c.selected)
            EXPECT_EQ(baza.FindOsoba(id), nullptr);
        // The persons list on the person before, then the lists the delete
        // touched on what they had selected.
        ASSERT_EQ(h.odswiezone.size(), 4);
        // The persons list comes first with its new selection. The other lists follow with the ids
        // kept above, 10 and 7.
        EXPECT_EQ(h.odswiezone[0], std::make_pair(int(ListaRodzaj::Osoby), c.select));
        EXPECT_EQ(h.odswiezone[1], std::make_pair(int(ListaRodzaj::Zwiazki), 10));
        EXPECT_EQ(h.odswiezone[3], std::make_pair(int(ListaRodzaj::Zdjecia), 7));
    }
}

// The asked field tells that the question was put, not how it was answered, so it is true even
// after No.
TEST_F(Commands, DeletingPersonsAnsweredNieChangesNothing)
{
    host.zaznaczone = {1, 2};
    MessageScript::push(Button::No);
    const DeleteResult r = BitBtnUsunOsobeClick(b, host);
    EXPECT_TRUE(r.asked);
    EXPECT_EQ(b.GetOsobaCount(false), 5);
    EXPECT_FALSE(b.IsModified());
    EXPECT_TRUE(host.odswiezone.isEmpty());
    // The viewer edition asks nothing at all.
    host.przegladarka = true;
    // No answer is scripted here, because the viewer edition has to turn back before any question.
    EXPECT_FALSE(BitBtnUsunOsobeClick(b, host).asked);
}

// Person 2 is the wife in union 10, where husband 1 remains. Person 3 is the only spouse in union
// 11, which would be left empty and so is deleted along with him.
TEST_F(Commands, DeletingASpouseKeepsACoupleAndDeletesAUnionLeftWithoutSpouses)
{
    host.zaznaczone = {2, 3};
    MessageScript::push(Button::Yes);
    BitBtnUsunOsobeClick(b, host);
    EXPECT_EQ(b.FindZwiazek(11), nullptr);
    ASSERT_NE(b.FindZwiazek(10), nullptr);
    EXPECT_EQ(b.FindZwiazek(10)->Maz, 1);
    EXPECT_EQ(b.FindZwiazek(10)->Zona, -1);
}

TEST_F(Commands, TheDesktopDeletesItsPersonAloneWhateverTheListSelected)
{
    host.zaznaczone = {1, 2};
    MessageScript::push(Button::Yes);
    // The fourth person is passed as an argument. It takes the place of the selection, so the
    // persons 1 and 2 stay, and the question is the one for a single person, without a count.
    BitBtnUsunOsobeClick(b, host, 4);
    ASSERT_EQ(MessageScript::texts().size(), 1);
    EXPECT_EQ(MessageScript::texts()[0], QStringLiteral("Czy chcesz usunąć wybraną osobę?"));
    EXPECT_EQ(b.FindOsoba(4), nullptr);
    EXPECT_NE(b.FindOsoba(1), nullptr);
    EXPECT_NE(b.FindOsoba(2), nullptr);
    // The desktop is built again, since the page may still show the deleted person.
    EXPECT_EQ(host.pulpity, 1);
    EXPECT_TRUE(b.IsPulpitDirty());
}

// A cancelled editor must leave no trace: no person, no modified flag, no refresh and no question
// about a spouse.
TEST_F(Commands, ACancelledNewPersonLeavesTheDatabaseUnmodified)
{
    host.zapisz = false;
    EXPECT_EQ(BitBtnNowaOsobaClick(b, host), -1);
    EXPECT_EQ(b.GetOsobaCount(false), 5);
    EXPECT_FALSE(b.IsModified());
    EXPECT_TRUE(MessageScript::texts().isEmpty());
    EXPECT_TRUE(host.odswiezone.isEmpty());
}

TEST_F(Commands, ASavedNewPersonIsSelectedAndYesOpensItsUnions)
{
    // The one question of this command comes after the person is saved, so its answer is scripted
    // before the call.
    MessageScript::push(Button::Yes);
    const int id = BitBtnNowaOsobaClick(b, host);
    ASSERT_NE(b.FindOsoba(id), nullptr);
    EXPECT_EQ(b.FindOsoba(id)->Nazwisko, QStringLiteral("Nowa"));
    EXPECT_TRUE(b.IsModified());
    EXPECT_EQ(host.odswiezone.first(), std::make_pair(int(ListaRodzaj::Osoby), id));
    ASSERT_EQ(MessageScript::records().size(), 1);
    EXPECT_EQ(MessageScript::records()[0].text, QStringLiteral("Czy chcesz dodać współmałżonka osobie!"));
    EXPECT_EQ(MessageScript::records()[0].caption, QStringLiteral("Uwaga"));
    EXPECT_EQ(host.zwiazkiOsob, QList<int>{id});

    // No (and Cancel) end the command.
    MessageScript::push(Button::Cancel);
    BitBtnNowaOsobaClick(b, host);
    // The second person is added as well, but after Cancel the unions are not opened again, so the
    // count is still 1.
    EXPECT_EQ(host.zwiazkiOsob.size(), 1);
}

// Unlike a new person, a copy is already in the database when its editor opens. Cancelling the
// editor therefore keeps the copy and only leaves it unedited.
TEST_F(Commands, ACopiedPersonStaysAfterCancelSelected)
{
    host.zapamietane[ListaRodzaj::Osoby] = 3;
    host.zapisz = false;
    // With No to the question itself nothing is copied, so the count stays at 5.
    MessageScript::push(Button::No);
    EXPECT_EQ(BitBtnKopiaDanychClick(b, host), -1);
    EXPECT_EQ(b.GetOsobaCount(false), 5);

    MessageScript::push(Button::Yes);
    const int id = BitBtnKopiaDanychClick(b, host);
    EXPECT_EQ(MessageScript::texts().last(),
              QStringLiteral("Czy chcesz utworzyć nową osobę na podstawie danych wybranej osoby?"));
    ASSERT_NE(b.FindOsoba(id), nullptr);
    // The copy gets an id of its own, and the editor is opened on the copy, not on person 3.
    EXPECT_NE(id, 3);
    EXPECT_EQ(b.GetOsobaCount(false), 6);
    EXPECT_EQ(host.edytowaneOsoby, QList<int>{id});
    EXPECT_EQ(host.odswiezone.last(), std::make_pair(int(ListaRodzaj::Osoby), id));
    EXPECT_EQ(host.formularze, 1);
}

// A redraw is enough after most edits. Reading the list again and sorting it is kept for the case
// where the marker numbers have changed and the sort order is the one set below.
TEST_F(Commands, AfterEditingThePersonsListIsResortedOnlyForChangedMarkerNumbers)
{
    host.zapamietane[ListaRodzaj::Osoby] = 2;
    BitBtnEdytujDaneOsobyClick(b, host);
    // The row is only drawn again. A full refresh would show up in odswiezone, which stays empty.
    EXPECT_EQ(host.przerysowane, QList<int>{ListaRodzaj::Osoby});
    EXPECT_TRUE(host.odswiezone.isEmpty());
    EXPECT_EQ(host.formularze, 1);
    EXPECT_EQ(host.pulpity, 1) << "the desktop page follows an edit from the list too";

    host.numery = true;
    // Both conditions are met now: the numbers have changed, and the list is sorted by this
    // setting.
    b.SortSettingsOsoby.Set(480, 0, -1, 0, -1, 0);
    BitBtnEdytujDaneOsobyClick(b, host);
    EXPECT_EQ(host.odswiezone, (QList<std::pair<int, int>>{{ListaRodzaj::Osoby, 2}}));
    // The command takes the mark back after the refresh, so the next edit does not sort the list
    // again without need.
    EXPECT_FALSE(host.numery);

    // From the desktop: that person alone, the desktop rebuilt.
    BitBtnEdytujDaneOsobyClick(b, host, 5);
    EXPECT_EQ(host.edytowaneOsoby.last(), 5);
    // One for each of the three edits, whether they came from the list or from the desktop.
    EXPECT_EQ(host.pulpity, 3);
}

// Two commands that start from the selected person: one goes to the union the person is a child
// of, the other to the person's own unions.
TEST_F(Commands, ParentsOpenTheUnionOfTheChildAndUnionsRefreshTheSpouses)
{
    // Makes person 4 a child of union 10. Person 5 stays without parents, which is the first case
    // below.
    Dziecko(*b.FindZwiazek(10), 4);
    host.zapamietane[ListaRodzaj::Osoby] = 5;
    BitBtnRodziceOsobyClick(b, host); // no parents: nothing
    EXPECT_TRUE(host.edytowaneZwiazki.isEmpty());
    host.zapamietane[ListaRodzaj::Osoby] = 4;
    BitBtnRodziceOsobyClick(b, host);
    EXPECT_EQ(host.edytowaneZwiazki, QList<int>{10});
    EXPECT_TRUE(host.przerysowane.isEmpty()); // nothing refreshed after the parents

    // In spite of its general name this command opens the unions of the selected person. It draws
    // the persons list again afterwards, which the parents command does not.
    edytujDane(b, host);
    EXPECT_EQ(host.zwiazkiOsob, QList<int>{4});
    EXPECT_EQ(host.przerysowane, QList<int>{ListaRodzaj::Osoby});
}

// ---- unions ---------------------------------------------------------------------------

TEST_F(Commands, SwappingAHusbandOnlyUnionLeavesAWifeOnlyUnion)
{
    // Union 11 has husband 3 and no wife, so the -1 has to change places just like a real id.
    host.zapamietane[ListaRodzaj::Zwiazki] = 11;
    ASSERT_TRUE(Zamieosobymiejscami1Click(b, host));
    const TRodzina* z = b.FindZwiazek(11);
    EXPECT_EQ(z->Maz, -1);
    EXPECT_EQ(z->Zona, 3);
    // The ids and the pointers to the persons must change together. Otherwise the union would name
    // one spouse and show another.
    EXPECT_EQ(z->MazOsoba, nullptr);
    EXPECT_EQ(z->ZonaOsoba, b.FindOsoba(3));
    EXPECT_TRUE(b.IsModified());
    EXPECT_EQ(host.przerysowane, QList<int>{ListaRodzaj::Zwiazki});
}

TEST_F(Commands, DeletingAUnionKeepsItsChildrenAndSpouses)
{
    // Child 4 belongs to the union that is deleted. The person has to stay, and so do both
    // spouses.
    Dziecko(*b.FindZwiazek(10), 4);
    host.zaznaczone = {10};
    host.zapamietane[ListaRodzaj::Osoby] = 4;
    MessageScript::push(Button::Yes);
    BitBtnUsunZwiazekClick(b, host);
    EXPECT_EQ(MessageScript::texts()[0], QStringLiteral("Czy chcesz usunąć wszystkie zaznaczone związki? (1)"));
    EXPECT_EQ(b.FindZwiazek(10), nullptr);
    for (int id : {1, 2, 4})
        ASSERT_NE(b.FindOsoba(id), nullptr);
    // The union's id must leave the lists of both spouses, or they would point at a union that is
    // gone.
    EXPECT_FALSE(b.FindOsoba(1)->Zwiazki.contains(10));
    EXPECT_FALSE(b.FindOsoba(2)->Zwiazki.contains(10));
    // The persons list is refreshed too and stays on its remembered person.
    EXPECT_TRUE(host.odswiezone.contains(std::make_pair(int(ListaRodzaj::Osoby), 4)));
}

TEST_F(Commands, TheSpousesCommandsSkipAMissingSpouse)
{
    // Union 11 has no wife, so both commands for the wife end without opening anything. Those for
    // the husband reach person 3.
    host.zapamietane[ListaRodzaj::Zwiazki] = 11;
    BitBtnZwiazkiZonyClick(b, host);
    DaneZony(b, host);
    EXPECT_TRUE(host.zwiazkiOsob.isEmpty());
    EXPECT_TRUE(host.edytowaneOsoby.isEmpty());
    BitBtnZwiazkiMezaClick(b, host);
    DaneMeza(b, host);
    EXPECT_EQ(host.zwiazkiOsob, QList<int>{3});
    EXPECT_EQ(host.edytowaneOsoby, QList<int>{3});
    // The family form follows the editing of the husband's data and not the view of his unions.
    EXPECT_EQ(host.formularze, 1);
}

// ---- sources and citations -----------------------------------------------------------

TEST_F(Commands, AddedAndEditedSourcesAndPlacesAreSelectedInTheirLists)
{
    Zrodlo(20, "Księgi");
    auto* m = new TMiejsce;
    m->ID = 50;
    m->Nazwa = QStringLiteral("Kraków");
    b.Miejsca.Append(m);
    // Sources and places behave alike here, so the two pairs of commands are kept in a table and
    // put through the same steps.
    struct Case
    {
        int lista, id;
        int (*dodaj)(KVBaza&, CommandHost&);
        bool (*edytuj)(KVBaza&, CommandHost&);
    };
    for (const Case& c : {Case{ListaRodzaj::Zrodla, 20, Dodajzrodlo, edytujZrodlo},
                          Case{ListaRodzaj::Miejsca, 50, MiejsceDodaj, BitBtnMSCEdytujClick}}) {
        SCOPED_TRACE(c.lista);
        Host h;
        h.noweId = -1;
        EXPECT_EQ(c.dodaj(b, h), -1); // cancelled: nothing refreshed
        // An id from the editor means that something was added. The list is refreshed on that id,
        // without a check that the record is in this database.
        h.noweId = 77;
        EXPECT_EQ(c.dodaj(b, h), 77);
        EXPECT_EQ(h.odswiezone, (QList<std::pair<int, int>>{{c.lista, 77}}));
        EXPECT_FALSE(c.edytuj(b, h)); // nothing selected
        h.zapamietane[c.lista] = c.id;
        h.zapisz = false;
        EXPECT_FALSE(c.edytuj(b, h));
        h.zapisz = true;
        EXPECT_TRUE(c.edytuj(b, h));
        // The editor was opened twice, once cancelled and once saved. The attempt with nothing
        // selected did not get that far.
        EXPECT_EQ(h.edytowaneWListach, (QList<int>{c.id, c.id}));
        EXPECT_EQ(h.odswiezone.last(), std::make_pair(c.lista, c.id));
        // One title change for the finished add and one for the saved edit. The cancelled runs add
        // none.
        EXPECT_EQ(h.tytuly, 2);
        h.przegladarka = true;
        // The host would still answer 77, so the -1 shows that the viewer edition never asks it.
        EXPECT_EQ(c.dodaj(b, h), -1);
    }
}

// The source has a picture, a default picture and a citation. None of these may go over to the
// copy, because they belong to the original record.
TEST_F(Commands, CopyingASourceCopiesItsTextsWithoutMediaOrCitations)
{
    TZrodlo* z = Zrodlo(20, "Księgi");
    z->Autor = QStringLiteral("Parafia");
    z->Zdjecia.append(400);
    z->IdDomyslne = 400;
    Odwolanie(30, *z, TZrodloOdwolanie::TypOsoba, 1);
    host.zapamietane[ListaRodzaj::Zrodla] = 20;

    // First the cancelled run. The editor already shows the name with its ending, but the number
    // of sources stays at 1.
    host.zapisz = false;
    MessageScript::push(Button::Yes);
    EXPECT_EQ(KopiaZrodla(b, host), -1);
    EXPECT_EQ(MessageScript::texts()[0], QStringLiteral("Czy chcesz utworzyć kopię wybranego źródła?"));
    EXPECT_EQ(host.zrodloWEdytorze, QStringLiteral("Księgi - kopia"));
    EXPECT_EQ(b.GetZrodloCount(false), 1);

    host.zapisz = true;
    MessageScript::push(Button::Yes);
    const int id = KopiaZrodla(b, host);
    const TZrodlo* kopia = b.FindZrodlo(id);
    ASSERT_NE(kopia, nullptr);
    EXPECT_NE(id, 20);
    EXPECT_EQ(kopia->Nazwa, QStringLiteral("Księgi - kopia"));
    EXPECT_EQ(kopia->Autor, QStringLiteral("Parafia"));
    EXPECT_TRUE(kopia->Zdjecia.isEmpty());
    EXPECT_TRUE(kopia->Odwolania.isEmpty());
    // The default is cleared with the pictures, since 400 would name a picture the copy does not
    // have.
    EXPECT_EQ(kopia->IdDomyslne, -1);
    EXPECT_EQ(host.odswiezone.last(), std::make_pair(int(ListaRodzaj::Zrodla), id));
}

// Person 1 is cited by both sources, so the test can tell removing one source's citations from
// emptying the whole list: 30 goes and 32 stays.
TEST_F(Commands, ADeletedSourcesCitationsLeaveEveryPersonAndUnion)
{
    TZrodlo* z = Zrodlo(20, "Księgi");
    TZrodlo* inne = Zrodlo(21, "Akta");
    Odwolanie(30, *z, TZrodloOdwolanie::TypOsoba, 1);
    // The citation on a union checks that the clearing is not limited to persons.
    Odwolanie(31, *z, TZrodloOdwolanie::TypZwiazek, 10);
    Odwolanie(32, *inne, TZrodloOdwolanie::TypOsoba, 1);
    host.zaznaczone = {20};
    MessageScript::push(Button::Yes);
    BitBtnUsunZrodloClick(b, host);
    EXPECT_EQ(MessageScript::texts()[0], QStringLiteral("Czy chcesz usunąć wszystkie zaznaczone pozycje? (1)"));
    EXPECT_EQ(b.FindZrodlo(20), nullptr);
    EXPECT_EQ(b.FindOdwolanie(30), nullptr);
    EXPECT_EQ(b.FindOdwolanie(31), nullptr);
    EXPECT_EQ(b.FindOsoba(1)->Odwolania, IdList{32});
    EXPECT_TRUE(b.FindZwiazek(10)->Odwolania.isEmpty());
}

// Goes through adding a citation from the source's side: several persons picked, the citations
// mode, and the ways in which nothing is added.
TEST_F(Commands, OfSeveralPickedPersonsTheFirstGetsTheCitation)
{
    TZrodlo* z = Zrodlo(20, "Księgi");
    host.zapamietane[ListaRodzaj::Zrodla] = 20;
    // The order of the pick counts and not the size of the id, so person 3 gets the citation.
    host.wybrane = {3, 1, 2};
    const int id = ButtonDolaczOsobeDoZrodlaClick(b, host, TZrodloOdwolanie::TypOsoba);
    const TZrodloOdwolanie* o = b.FindOdwolanie(id);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->TypObiektu, TZrodloOdwolanie::TypOsoba);
    EXPECT_EQ(o->IdObiektu, 3);
    EXPECT_EQ(o->IdZrodla, 20);
    EXPECT_EQ(b.FindOsoba(3)->Odwolania, IdList{id});
    EXPECT_TRUE(b.FindOsoba(1)->Odwolania.isEmpty());
    // The new id is in both lists, the person's and the source's, like a citation made from the
    // person.
    EXPECT_EQ(z->Odwolania, IdList{id});
    EXPECT_TRUE(b.IsModified());

    // A union in the citations mode: a citation without a source.
    host.trybOdwolan = true;
    host.wybrane = {10};
    const int id2 = ButtonDolaczOsobeDoZrodlaClick(b, host, TZrodloOdwolanie::TypZwiazek);
    ASSERT_NE(b.FindOdwolanie(id2), nullptr);
    EXPECT_EQ(b.FindOdwolanie(id2)->IdZrodla, -1);
    EXPECT_EQ(b.FindZwiazek(10)->Odwolania, IdList{id2});
    EXPECT_EQ(z->Odwolania.size(), 1);

    // Nothing picked, a picked id that is gone, or the editor cancelled: no citation.
    const int count = b.GetOdwolanieCount();
    for (const QList<int>& wybor : {QList<int>{}, QList<int>{99}}) {
        // An empty pick and the id 99, which no person has, end in the same way.
        host.wybrane = wybor;
        EXPECT_EQ(ButtonDolaczOsobeDoZrodlaClick(b, host, TZrodloOdwolanie::TypOsoba), -1);
    }
    host.wybrane = {1};
    // Person 1 exists, so this time it is the cancelled editor that stops the citation.
    host.zapisz = false;
    EXPECT_EQ(ButtonDolaczOsobeDoZrodlaClick(b, host, TZrodloOdwolanie::TypOsoba), -1);
    EXPECT_EQ(b.GetOdwolanieCount(), count);
}

// The first answer is No and the second Yes, on the same citation. The citation has to survive the
// first call for the second one to have something to delete.
TEST_F(Commands, ACitationIsDeletedAfterText54FromItsSourceAndItsPerson)
{
    TZrodlo* z = Zrodlo(20, "Księgi");
    Odwolanie(30, *z, TZrodloOdwolanie::TypOsoba, 1);
    host.odwolanie = 30;
    MessageScript::push(Button::No);
    EXPECT_FALSE(ButtonOdwolanieUsunClick(b, host));
    EXPECT_NE(b.FindOdwolanie(30), nullptr);
    MessageScript::push(Button::Yes);
    EXPECT_TRUE(ButtonOdwolanieUsunClick(b, host));
    EXPECT_EQ(MessageScript::texts()[0], QStringLiteral("Czy chcesz usunąć wybraną pozycję?"));
    EXPECT_EQ(b.FindOdwolanie(30), nullptr);
    // Both lists that held the id 30 must be empty, or they would keep an id that leads nowhere.
    EXPECT_TRUE(z->Odwolania.isEmpty());
    EXPECT_TRUE(b.FindOsoba(1)->Odwolania.isEmpty());
}

// The same double click has two meanings. The normal edition edits the citation, and the viewer
// goes on to the person or union the citation belongs to.
TEST_F(Commands, TheViewerOpensACitationsRecordNeverTheCitationEditor)
{
    TZrodlo* z = Zrodlo(20, "Księgi");
    Odwolanie(30, *z, TZrodloOdwolanie::TypOsoba, 2);
    Odwolanie(31, *z, TZrodloOdwolanie::TypZwiazek, 10);
    host.odwolanie = 30;
    Odwolaniepokazdoubleclick(b, host);
    EXPECT_EQ(host.edytowaneOdwolania, QList<int>{30});
    EXPECT_TRUE(host.edytowaneOsoby.isEmpty());

    host.przegladarka = true;
    Odwolaniepokazdoubleclick(b, host);
    host.odwolanie = 31;
    Odwolaniepokazdoubleclick(b, host);
    // Still the one entry from the normal edition, so neither of the viewer's clicks has opened
    // the citation editor.
    EXPECT_EQ(host.edytowaneOdwolania.size(), 1);
    EXPECT_EQ(host.edytowaneOsoby, QList<int>{2});
    EXPECT_EQ(host.edytowaneZwiazki, QList<int>{10});
    EXPECT_EQ(host.formularze, 1); // after the person editor only
}

TEST_F(Commands, AScanTheViewerCannotShowGoesToTheSafeOpening)
{
    TZrodlo* z = Zrodlo(20, "Księgi");
    TZrodloOdwolanie* o = Odwolanie(30, *z, TZrodloOdwolanie::TypOsoba, 1);
    // A web address is not a picture the program can show itself, so it is handed to OtworzPlik.
    // Only the second file is set, and the last argument of the command chooses between the two.
    o->Plik2 = QStringLiteral("https://example.org/skan");
    host.odwolanie = 30;
    ButtonPokazSkanClick(b, host, 1); // no first file: nothing
    ButtonPokazSkanClick(b, host, 2);
    EXPECT_EQ(host.otwarte, QStringList{QStringLiteral("https://example.org/skan")});
}

// ---- places -----------------------------------------------------------------------------

TEST_F(Commands, AReferencedPlaceStaysNamedIn560UntilItsReferencesAreRemoved)
{
    // The place is used in two different fields of two persons, so removing its references has to
    // look at more than one field.
    b.FindOsoba(1)->Miejsceur = QStringLiteral("Kraków");
    b.FindOsoba(2)->Miejscezg = QStringLiteral("Kraków");
    // Makes the place record from the names the persons use. Its id is not known in advance, which
    // is why it is looked up by name below.
    b.RebuildMiejscaIndex();
    auto* wolne = new TMiejsce;
    wolne->ID = 51;
    wolne->Nazwa = QStringLiteral("Gdańsk");
    // Added after the index was built and used by nobody, so this place can be deleted at once.
    b.Miejsca.Append(wolne);
    const TMiejsce* krakow = b.FindMiejsceByName(QStringLiteral("Kraków"));
    ASSERT_NE(krakow, nullptr);
    const int idKrakowa = krakow->ID;

    // A mixed selection. The free place is deleted and the used one is kept and named in a second
    // message, so one used place does not stop the others.
    host.zaznaczone = {idKrakowa, 51};
    MessageScript::push(Button::Yes);
    BitBtnMSCUsunClick(b, host);
    EXPECT_EQ(b.FindMiejsce(51), nullptr);
    ASSERT_NE(b.FindMiejsce(idKrakowa), nullptr);
    ASSERT_EQ(MessageScript::texts().size(), 2);
    // The question counts both selected places, although only one of them can go.
    EXPECT_EQ(MessageScript::texts()[0], QStringLiteral("Czy chcesz usunąć wszystkie zaznaczone pozycje? (2)"));
    EXPECT_TRUE(MessageScript::texts()[1].startsWith(
        QStringLiteral("Miejsca [Kraków] nie zostały usunięte ponieważ są do nich odwołania.\n\nUsuń odwołania")));

    // Text 590, then the name leaves every record and a delete succeeds.
    host.zapamietane[ListaRodzaj::Miejsca] = idKrakowa;
    MessageScript::reset();
    MessageScript::push(Button::Yes);
    ASSERT_TRUE(Usuwszystkieodwoaniadowybranegomiejsca1Click(b, host));
    EXPECT_EQ(MessageScript::texts()[0], QStringLiteral("Czy usunąć wszystkie odwołania do miejsca [Kraków]?"));
    EXPECT_TRUE(b.FindOsoba(1)->Miejsceur.isEmpty());
    EXPECT_TRUE(b.FindOsoba(2)->Miejscezg.isEmpty());
    // Removing the references clears the name in the persons but leaves the place itself, now with
    // a count of 0.
    ASSERT_NE(b.FindMiejsce(idKrakowa), nullptr);
    EXPECT_EQ(b.FindMiejsce(idKrakowa)->GetReferenceCount(-1), 0);
    host.zaznaczone = {idKrakowa};
    MessageScript::push(Button::Yes);
    // The same command that refused before now succeeds, since nothing refers to the place any
    // more.
    EXPECT_EQ(BitBtnMSCUsunClick(b, host).deleted, 1);
    EXPECT_EQ(b.FindMiejsce(idKrakowa), nullptr);
}

namespace {

// The references list of the selected place, as the places tab shows it.
struct PlaceHost : Host
{
    // A row of -1 means that no reference is selected. The kind and the id then have no meaning.
    int wiersz = -1, rodzaj = 0, idRekordu = -1;
    int zdarzeniaHistorii = 0;
    QList<int> odwolaniaMiejsca;
    // Gives the row as its result and the kind and id of the record through the two references.
    int ZaznaczoneOdwolanieMiejsca(int& r, int& id) const override
    {
        r = rodzaj;
        id = idRekordu;
        return wiersz;
    }
    void OdswiezOdwolaniaMiejsca(int w) override { odwolaniaMiejsca << w; }
    void ZdarzeniaHistoriiRodziny() override { ++zdarzeniaHistorii; }
};

} // namespace

TEST_F(Commands, AReferenceOfAPlaceOpensItsRecordAndTheListComesBackOnThePlace)
{
    // Two events in the same place, one of a union and one of the family history. The ids come out
    // as 60 + 10 + 1 = 71 and 60 - 1 + 1 = 60, the numbers used in the cases below.
    for (const auto& [dotyczy, idDotyczy] :
         {std::pair{TZdarzenie::DotyczyZwiazek, 10}, std::pair{TZdarzenie::DotyczyHistoria, -1}}) {
        auto* e = new TZdarzenie;
        e->ID = 60 + idDotyczy + 1;
        e->Dotyczy = dotyczy;
        e->IDDotyczy = idDotyczy;
        e->Miejsce = QStringLiteral("Kraków");
        b.AddZdarzenie(e);
    }
    b.FindOsoba(2)->Miejsceur = QStringLiteral("Kraków");
    // Must follow the events and the person's place name, because the place is found through the
    // names in use.
    b.RebuildMiejscaIndex();
    const int idMiejsca = b.FindMiejsceByName(QStringLiteral("Kraków"))->ID;

    PlaceHost h;
    h.zapamietane[ListaRodzaj::Miejsca] = idMiejsca;
    struct Case
    {
        int rodzaj, id;
    };
    // Kind 1 is a person and kind 3 an event, which leads to its union or to the history. The last
    // case names a record that does not exist: it opens nothing, but the list must still come
    // back.
    for (const Case& c : {Case{1, 2}, Case{3, 71}, Case{3, 60}, Case{2, 99}}) {
        h.wiersz = 1;
        h.rodzaj = c.rodzaj;
        h.idRekordu = c.id;
        ListViewMSCDotyczyDblClick(b, h);
    }
    EXPECT_EQ(h.edytowaneOsoby, QList<int>{2});
    EXPECT_EQ(h.edytowaneZwiazki, QList<int>{10}); // the union event's owner
    EXPECT_EQ(h.zdarzeniaHistorii, 1);
    EXPECT_EQ(h.formularze, 1); // after the person editor only
    // Every time the places list on the same place and the same reference row.
    EXPECT_EQ(h.odswiezone.size(), 4);
    EXPECT_EQ(h.odswiezone.last(), std::make_pair(int(ListaRodzaj::Miejsca), idMiejsca));
    // Four entries, each with row 1, so the reference list returns to the same row after every
    // case.
    EXPECT_EQ(h.odwolaniaMiejsca, QList<int>(4, 1));
    // Without a selected reference nothing happens.
    h.wiersz = -1;
    ListViewMSCDotyczyDblClick(b, h);
    EXPECT_EQ(h.odswiezone.size(), 4);
}

// Every command is given something it could work on: a selection, a citation, a pick and a
// remembered id for each list. If one of them still does nothing, it is the edition that holds it
// back and not missing input.
TEST_F(Commands, TheViewerEditionAddsCopiesAndDeletesNothing)
{
    TZrodlo* z = Zrodlo(20, "Księgi");
    Odwolanie(30, *z, TZrodloOdwolanie::TypOsoba, 1);
    // Adding the source and the citation may have marked the database, so the flag is cleared
    // before the commands run.
    b.SetModified(false);
    host.przegladarka = true;
    host.zaznaczone = {1};
    host.odwolanie = 30;
    host.wybrane = {2};
    host.zapamietane = {
        {ListaRodzaj::Osoby, 1}, {ListaRodzaj::Zwiazki, 10}, {ListaRodzaj::Zrodla, 20}, {ListaRodzaj::Miejsca, 1}};
    EXPECT_EQ(BitBtnNowaOsobaClick(b, host), -1);
    EXPECT_EQ(BitBtnKopiaDanychClick(b, host), -1);
    EXPECT_FALSE(BitBtnUsunOsobeClick(b, host).asked);
    EXPECT_FALSE(Zamieosobymiejscami1Click(b, host));
    EXPECT_EQ(KopiaZrodla(b, host), -1);
    EXPECT_EQ(ButtonDolaczOsobeDoZrodlaClick(b, host, TZrodloOdwolanie::TypOsoba), -1);
    EXPECT_FALSE(ButtonOdwolanieUsunClick(b, host));
    EXPECT_FALSE(BitBtnUsunZrodloClick(b, host).asked);
    EXPECT_FALSE(BitBtnMSCUsunClick(b, host).asked);
    // No answer was scripted, and none is needed: the commands turn back before they ask.
    EXPECT_TRUE(MessageScript::texts().isEmpty());
    EXPECT_FALSE(b.IsModified());
    // The swap of spouses would have moved this id to the wife's side.
    EXPECT_EQ(b.FindZwiazek(10)->Maz, 1);
}
