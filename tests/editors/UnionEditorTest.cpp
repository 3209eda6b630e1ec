/*
 * Drives the union editor, the list of a person's unions and the new-union steps without real
 * windows. The fixture fills the program-wide database with four persons and union 20 of 11 and
 * 12, and replaces the person windows with callbacks that record their arguments and return
 * prepared answers. Tests of the editor call ShowZwiazek() first, then change Pola and call the
 * matching Zmiana method, and then save or close. Message boxes go through MessageScript: answers
 * are pushed before the call that asks, and the texts shown are compared afterwards.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "datafile/DaneDynamiczne.h"
#include "datafile/MonografieRegistry.h"
#include "editors/NewUnion.h"
#include "editors/PersonUnions.h"
#include "editors/UnionEditor.h"
#include "foundation/Clock.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "foundation/ProgramState.h"
#include "foundation/UstawieniaGlobalne.h"
#include "FamilyBuilder.h"
#include "model/KVBaza.h"
#include "model/TMiejsce.h"
#include "model/TZdjecie.h"
#include "model/TRodzina.h"
#include "model/ZG_Zdjecie.h"

namespace {

using orma::Button;
using orma::MessageScript;

using namespace orma::test;

class UnionEditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KVBaza& b = ProgramDatabase();
        b.Clear();
        gBaza = &b;
        gStanProgramu = 0;
        gDataFilePath.clear();
        // A fixed time keeps results that depend on the clock the same on each run; TearDown goes
        // back to the system clock.
        Clock::SetFixedNow(QDateTime(QDate(2026, 5, 4), QTime(10, 0)));
        jan = Osoba(b, 11, "Kowalski", "Jan", 1);
        anna = Osoba(b, 12, "Nowak", "Anna", 0);
        piotr = Osoba(b, 13, "Wójcik", "Piotr", 1);
        ewa = Osoba(b, 14, "Zielińska", "Ewa", 0);
        zw = Zwiazek(b, 20, 11, 12);
        // 100 lies above the ids given by hand to persons (11 to 17) and unions (20 to 23) in
        // these tests.
        b.ID = 100;
        // Building the family counts as a change, so the flag is cleared last; a test that finds
        // it set then knows its own steps did it.
        b.SetModified(false);
        // Stands in for the person editor: notes the person's id and the mode, then lets the next
        // queued function act as the user. With no function queued it returns false, as if the
        // user had cancelled.
        okna.edytorOsoby = [this](TDaneOsoby& o, int tryb) {
            edytowane << QPair<int, int>(o.Id, tryb);
            return odpowiedziEdytora.isEmpty() ? false : odpowiedziEdytora.takeFirst()(o);
        };
        // Stands in for the person picker. It returns wybrane on each call without emptying it, so
        // a test that needs another choice must set wybrane again.
        okna.wybierzOsoby = [this](bool k, bool m, bool jedna) {
            pickery << QList<bool>{k, m, jedna};
            return wybrane;
        };
        // Assigned after both callbacks are in place. Tests of functions that work without the
        // editor pass okna itself.
        ed.Osoby = okna;
    }
    // The database, the program state, the data file path and the clock are shared by the whole
    // process, so they are put back for the tests that follow.
    void TearDown() override
    {
        gStanProgramu = 0;
        Clock::UseSystemClock();
        ProgramDatabase().Clear();
        gDataFilePath.clear();
    }
    KVBaza& b() { return ProgramDatabase(); }

    orma::MessageScriptScope script;
    TDaneOsoby *jan = nullptr, *anna = nullptr, *piotr = nullptr, *ewa = nullptr;
    TRodzina* zw = nullptr;
    OknaOsob okna;
    QList<QPair<int, int>> edytowane;
    // Answers are used up from the front, one for each opening of the person editor.
    QList<std::function<bool(TDaneOsoby&)>> odpowiedziEdytora;
    QList<QList<bool>> pickery;
    QList<int> wybrane;
    UnionEditor ed;
};

} // namespace

// ---- showing -------------------------------------------------------------------------

TEST_F(UnionEditorTest, HeaderCountersAndTabsFollowTheUnion)
{
    KVBaza& baza = b();
    // Zwiazek() takes the husband before the wife, and -1 stands for a missing spouse.
    TRodzina* bezMeza = Zwiazek(baza, 21, -1, 14);
    TRodzina* bezZony = Zwiazek(baza, 22, 13, -1);
    ed.ShowZwiazek(21, true);
    EXPECT_EQ(ed.PanelDane1, QStringLiteral("N.N"));
    EXPECT_FALSE(ed.DaneMezaEnabled);
    EXPECT_TRUE(ed.DaneZonyEnabled);
    ed.ShowZwiazek(22, true);
    // The placeholder for a missing wife ends with a full stop, while the one for a missing
    // husband, checked above, does not.
    EXPECT_EQ(ed.PanelDane2, QStringLiteral("N.N."));
    EXPECT_FALSE(ed.DaneZonyEnabled);

    // Two items and group photos: both spouses on one, the wife on another.
    ed.Hooks.multimedia = [](MultimediaZwiazku&) { return false; };
    // Two pictures of the union plus two group photos make the 4 in the caption. Photo 600 shows
    // both spouses and still counts once; counted per spouse, the total would be 5.
    zw->Zdjecia = {501, 502};
    for (int i = 0; i < 2; ++i) {
        auto* zg = new ZG_Zdjecie;
        zg->ID = 600 + i;
        if (i == 0)
            zg->AddElement(ZG_Element::Make(QString(), QString(), 11, 0, 0, 10, 10, 0, 0));
        zg->AddElement(ZG_Element::Make(QString(), QString(), 12, 20, 0, 10, 10, 0, 0));
        baza.AddZdjecieGrupowe(zg);
    }
    // Only the second extra value filled.
    zw->Atr2V = QStringLiteral("x");
    zw->END = 0;
    ed.ShowZwiazek(20, true);
    EXPECT_EQ(ed.Multimedia.caption, QStringLiteral("&Multimedia (4)"));
    EXPECT_TRUE(ed.Multimedia.enabled);
    EXPECT_EQ(ed.ZakladkaInfo, GetTekst(1090) + QStringLiteral(" (...)"));
    EXPECT_EQ(ed.ZakladkaOpis, GetTekst(68) + QStringLiteral(" / ") + GetTekst(257));
    EXPECT_EQ(ed.ZakladkaDzieci, GetTekst(67) + QStringLiteral(" (0)"));
    EXPECT_FALSE(ed.ZakonczenieWidoczne());
    EXPECT_FALSE(ed.ZareczynyWidoczne());
    EXPECT_FALSE(ed.Zdarzenia.enabled); // no events window set
    EXPECT_FALSE(ed.ZapiszEnabled);
    (void)bezMeza;
    (void)bezZony;
}

TEST_F(UnionEditorTest, RegisteredMonographWithoutItsFileIsNotOffered)
{
    QTemporaryDir dir;
    gDataFilePath = dir.filePath(QStringLiteral("rodzina.kv"));
    ed.Hooks.monografia = [](const QString&, const QString&, const QString&, int) {};
    // The registry entry stays for the whole test and just the file comes and goes, so the change
    // of caption from text 293 to 294 can be due to the file alone. An empty file is enough.
    AddMonografia(b(), 20, 2, 0);
    QDir().mkpath(PersonEditor::FolderMonografii());
    QFile plik(PersonEditor::FolderMonografii() + QStringLiteral("20.rvf"));
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.close();
    ed.ShowZwiazek(20, true);
    EXPECT_EQ(ed.Monografia.caption, GetTekst(293));
    plik.remove();
    // Shown again because the caption is worked out when a union is shown, not when the file
    // disappears.
    ed.ShowZwiazek(20, true);
    EXPECT_EQ(ed.Monografia.caption, GetTekst(294));
}

TEST_F(UnionEditorTest, MovingButtonsAndSpouseCheck)
{
    Zwiazek(b(), 21, 13, 14);
    // With true as the second argument the editor works on a single union, so both moving buttons
    // stay off although union 21 exists.
    ed.ShowZwiazek(20, true);
    EXPECT_FALSE(ed.PoprzedniaEnabled);
    EXPECT_FALSE(ed.NastepnaEnabled);
    ed.ShowZwiazek(21, false); // the last one
    EXPECT_TRUE(ed.PoprzedniaEnabled);
    EXPECT_FALSE(ed.NastepnaEnabled);
    EXPECT_EQ(ed.Szkielet.IdPoprzedni, 20);

    // Person 13 is entered as both husband and wife, which FormActivate() reports with text 232.
    Zwiazek(b(), 22, 13, 13);
    ed.ShowZwiazek(22, true);
    ed.FormActivate();
    EXPECT_EQ(MessageScript::texts(), QStringList{GetTekst(232)});
}

// ---- saving --------------------------------------------------------------------------

TEST_F(UnionEditorTest, WrongEngagementDateStopsTheSaveOnlyWhileChecked)
{
    zw->ENGA = 1;
    zw->ENGA_P = QStringLiteral("Kraków");
    ed.ShowZwiazek(20, false);
    ed.Pola.Notatki = QStringLiteral("zmienione");
    ed.ZmianaOpisu();
    // 31 February does not exist. ZmianaDaty() answers false to such a text but the editor keeps
    // it, so that the save can refuse it later.
    ed.ZmianaDaty(UnionDate::Zareczyny, QStringLiteral("31-02-1990"));
    EXPECT_FALSE(ed.ZmianaDaty(UnionDate::Zareczyny, QStringLiteral("31-02-1990")));
    // The save is all or nothing: the valid change of Notatki is not written either, and the
    // change stays pending.
    ed.ZapiszDane();
    EXPECT_EQ(MessageScript::texts(), QStringList{GetTekst(1)});
    EXPECT_TRUE(ed.Szkielet.Zmieniono);
    EXPECT_TRUE(zw->Notatki.isEmpty());
    EXPECT_FALSE(b().IsModified());

    // Once the engagement is unchecked, its wrong date no longer blocks the save. The save then
    // empties the stored date and place as well as the date field on the form.
    ed.Pola.Zareczyny = false;
    ed.ZmianaRodzaju();
    ed.ZapiszDane();
    EXPECT_FALSE(ed.Szkielet.Zmieniono);
    EXPECT_EQ(zw->ENGA, 0);
    EXPECT_TRUE(zw->ENGA_P.isEmpty());
    EXPECT_TRUE(zw->ENGA_D.IsEmpty());
    EXPECT_TRUE(ed.Pola.ZareczynyData.isEmpty());
    EXPECT_EQ(zw->Notatki, QStringLiteral("zmienione"));
    EXPECT_TRUE(b().IsModified());
    EXPECT_EQ(ed.Wynik, -1); // not single: stays open
}

TEST_F(UnionEditorTest, EndNoEmptiesItsDateAndPlace)
{
    zw->END = 2;
    zw->END_P = QStringLiteral("Gdańsk");
    zw->END_D.Parse(QStringLiteral("1990"));
    ed.ShowZwiazek(20, true);
    EXPECT_TRUE(ed.ZakonczenieWidoczne());
    // Setting the field changes nothing by itself; ZmianaRodzaju() tells the editor about it, and
    // ZapiszDane() then writes 0 and drops the place and date that belonged to the old value.
    ed.Pola.Zakonczenie = 0;
    ed.ZmianaRodzaju();
    ed.ZapiszDane();
    EXPECT_EQ(zw->END, 0);
    EXPECT_TRUE(zw->END_P.isEmpty());
    EXPECT_TRUE(zw->END_D.IsEmpty());
    EXPECT_TRUE(ed.Pola.ZakonczenieMiejsce.isEmpty());
    EXPECT_EQ(ed.Wynik, 1); // single: the save closes with OK
}

TEST_F(UnionEditorTest, PlacesRegisterOnlyWhenChanged)
{
    ed.ShowZwiazek(20, false);
    // Cleared after showing the union, so that what is found later comes from the saves. The first
    // save changes just a note and must leave both flags alone.
    b().MiejscaNieaktualne = b().NoweMiejsca = false;
    ed.Pola.Notatki = QStringLiteral("n");
    ed.ZmianaOpisu();
    ed.ZapiszDane();
    EXPECT_FALSE(b().NoweMiejsca);
    EXPECT_FALSE(b().MiejscaNieaktualne);

    ed.Pola.Zareczyny = true;
    ed.ZmianaRodzaju();
    // ZmianaMiejsca() can rewrite the text it is given: "w" becomes "W" and the result is true.
    // "Warszawa" already starts with a capital, so it is left as it is and the result is false.
    QString tekst = QStringLiteral("w");
    EXPECT_TRUE(ed.ZmianaMiejsca(UnionDate::Zareczyny, tekst, 1));
    EXPECT_EQ(tekst, QStringLiteral("W"));
    tekst = QStringLiteral("Warszawa");
    EXPECT_FALSE(ed.ZmianaMiejsca(UnionDate::Zareczyny, tekst, 3));
    // A text of spaces alone does not register a place.
    ed.MiejsceExit(QStringLiteral("   "));
    EXPECT_EQ(b().Miejsca.Count(), 0);
    // Leaving the field twice with the same name must still give one place, not two.
    ed.MiejsceExit(tekst);
    ed.MiejsceExit(tekst);
    ASSERT_EQ(b().Miejsca.Count(), 1);
    ed.ZapiszDane();
    EXPECT_TRUE(b().NoweMiejsca);
    EXPECT_TRUE(b().MiejscaNieaktualne);
    const TMiejsce* m = b().FindMiejsceByName(QStringLiteral("Warszawa"));
    ASSERT_NE(m, nullptr);
    // The place has to refer back to union 20 with Rodzaj 13. The loop looks through the whole
    // list, so the check does not depend on the position of that reference.
    bool rodzaj13 = false;
    for (const TMiejsceOdw& o : m->Odwolania)
        rodzaj13 = rodzaj13 || (o.Rodzaj == 13 && o.IdObiektu == 20);
    EXPECT_TRUE(rodzaj13);
}

TEST_F(UnionEditorTest, ClosingQuestion)
{
    ed.ShowZwiazek(20, false);
    EXPECT_TRUE(ed.FormClose()); // nothing changed: no question
    // The wrong date counts as an unsaved change, so closing now asks. Cancel keeps the editor
    // open, Yes does too because the save is refused, and No closes it without writing the date.
    ed.ZmianaDaty(UnionDate::Ceremonia1, QStringLiteral("31-02-1990"));
    MessageScript::push(Button::Cancel);
    EXPECT_FALSE(ed.FormClose());
    MessageScript::push(Button::Yes); // the save fails on the date
    EXPECT_FALSE(ed.FormClose());
    EXPECT_TRUE(ed.Szkielet.Zmieniono);
    MessageScript::push(Button::No);
    EXPECT_TRUE(ed.FormClose());
    EXPECT_TRUE(zw->Ceremonia1.DataCeremonii.IsEmpty());
    EXPECT_TRUE(MessageScript::failures().isEmpty());
}

// ---- children ------------------------------------------------------------------------

TEST_F(UnionEditorTest, NewChildTakesTheParentsNames)
{
    zw->ZName = QStringLiteral("Kowalska");
    ed.ShowZwiazek(20, true);
    // The checks sit inside the callback because the names must already be filled in when the
    // person editor opens, not after it closes.
    odpowiedziEdytora << [](TDaneOsoby& o) {
        EXPECT_EQ(o.Nazwisko, QStringLiteral("Kowalska"));
        EXPECT_EQ(o.Rodowe, QStringLiteral("Kowalska"));
        EXPECT_EQ(o.Plec, 0);
        EXPECT_EQ(o.ImieOjca, QStringLiteral("Jan"));
        EXPECT_EQ(o.ImieMatki, QStringLiteral("Anna"));
        return true;
    };
    // The argument picks the child's sex: 2 gives a daughter with Plec 0, while 1, used further
    // down, gives a son with Plec 1.
    ed.NoweDzieckoClick(2);
    ASSERT_EQ(ed.Dzieci.size(), 1);
    EXPECT_EQ(edytowane.value(0).second, 2);
    EXPECT_TRUE(b().FindOsoba(ed.Dzieci.first().idOsoby));
    EXPECT_EQ(ed.ZakladkaDzieci, GetTekst(67) + QStringLiteral(" (1)"));

    // A son of a union without a husband gets no surname.
    TRodzina* samotna = Zwiazek(b(), 21, -1, 14);
    odpowiedziEdytora << [](TDaneOsoby& o) {
        EXPECT_TRUE(o.Nazwisko.isEmpty());
        EXPECT_EQ(o.Plec, 1);
        return true;
    };
    // Called directly, without the editor. A result other than -1 means that the child was
    // created.
    EXPECT_NE(NoweDziecko(b(), *samotna, 1, okna), -1);
}

TEST_F(UnionEditorTest, CancelledNewChildLeavesNothing)
{
    const int osob = b().Osoby.Count();
    ed.ShowZwiazek(20, true);
    // The editor's own save marks the database before the user gives up.
    odpowiedziEdytora << [this](TDaneOsoby&) {
        b().MarkModified();
        return false;
    };
    // After the cancel neither the new person nor a child entry may be left, and the modified flag
    // must be back to false, its value before the click, although the callback set it.
    ed.NoweDzieckoClick(1);
    EXPECT_EQ(b().Osoby.Count(), osob);
    EXPECT_EQ(zw->GetDzieckoCount(), 0);
    EXPECT_FALSE(b().IsModified());
}

TEST_F(UnionEditorTest, PickedChildrenAreCheckedOneByOne)
{
    Osoba(b(), 15, "Kowalski", "Adam", 1);
    ed.ShowZwiazek(20, true);
    // 11 is the husband of this union and cannot be its child. He stands in the middle of the list
    // to show that a refusal skips one person and does not stop the rest: 15 and 13 are added and
    // a single message names Jan.
    wybrane = {15, 11, 13};
    ed.DolaczDzieckoZlisty();
    EXPECT_EQ(pickery.value(0), (QList<bool>{true, true, false}));
    ASSERT_EQ(zw->GetDzieckoCount(), 2);
    EXPECT_EQ(zw->GetDzieckoItem(0)->IdOsoby, 15);
    EXPECT_EQ(zw->GetDzieckoItem(1)->IdOsoby, 13);
    const QStringList teksty = MessageScript::texts();
    ASSERT_EQ(teksty.size(), 1);
    EXPECT_TRUE(teksty.first().endsWith(QStringLiteral(" [") + NazwaOsoby(*jan) + QLatin1Char(']')));
    EXPECT_TRUE(b().IsModified());
}

TEST_F(UnionEditorTest, ChildOfAnotherUnionOnlyAsAdopted)
{
    TRodzina* inna = Zwiazek(b(), 21, 13, 14);
    Osoba(b(), 15, "Wójcik", "Adam", 1);
    Dziecko(*inna, 15);
    ed.ShowZwiazek(20, true);
    wybrane = {15};
    // First comes a message about the other union, then the question whether to add the child as
    // adopted. Answering No leaves union 20 without children.
    MessageScript::push(Button::No);
    ed.DolaczDzieckoZlisty();
    EXPECT_EQ(zw->GetDzieckoCount(), 0);
    ASSERT_EQ(MessageScript::records().size(), 2);
    EXPECT_TRUE(MessageScript::texts().at(0).startsWith(GetTekst(184)));
    EXPECT_EQ(MessageScript::texts().at(1), GetTekst(246));
    MessageScript::push(Button::Yes);
    ed.DolaczDzieckoZlisty();
    ASSERT_EQ(ed.Dzieci.size(), 1);
    EXPECT_TRUE(ed.Dzieci.first().adopcja);

    // Clearing adoption only informs, setting it asks.
    MessageScript::reset();
    // Each call turns the adoption mark of row 0 the other way, so the same call clears it first
    // and sets it again after the question.
    ed.UstawJakoAdopcja(0);
    EXPECT_FALSE(ed.Dzieci.first().adopcja);
    EXPECT_EQ(MessageScript::records().last().kind, orma::MessageKind::Message);
    EXPECT_EQ(MessageScript::texts().last(), GetTekst(598));
    MessageScript::push(Button::Yes);
    ed.UstawJakoAdopcja(0);
    EXPECT_TRUE(ed.Dzieci.first().adopcja);
    EXPECT_EQ(MessageScript::texts().last(), GetTekst(247));
    EXPECT_TRUE(MessageScript::failures().isEmpty());
}

TEST_F(UnionEditorTest, RemovingTheOnlyChildAsksTwice)
{
    TDaneOsoby* adam = Osoba(b(), 15, "Kowalski", "Adam", 1);
    Dziecko(*zw, 15);
    // Fills the names of the parents stored with the child. The ASSERT_EQ below confirms it, as
    // otherwise finding ImieOjca empty after the removal would prove nothing.
    ResetZwiazekCache(b(), zw, true, false);
    ASSERT_EQ(adam->ImieOjca, QStringLiteral("Jan"));
    ed.ShowZwiazek(20, true);
    // Yes takes the child out of the union; No to the second question keeps person 15 in the
    // database, with the father's name cleared.
    MessageScript::push(Button::Yes);
    MessageScript::push(Button::No);
    ed.UsunDziecko(0);
    EXPECT_EQ(MessageScript::texts(), (QStringList{GetTekst(53), GetTekst(278)}));
    EXPECT_EQ(zw->GetDzieckoCount(), 0);
    ASSERT_EQ(b().FindOsoba(15), adam);
    EXPECT_TRUE(adam->ImieOjca.isEmpty());
    EXPECT_TRUE(ed.Dzieci.isEmpty());
}

TEST_F(UnionEditorTest, ChildButtonsFollowTheRow)
{
    for (int id : {15, 16, 17}) {
        Osoba(b(), id, "Kowalski", "X", 1);
        Dziecko(*zw, id);
    }
    // One doubtful child is enough to give KolumnaWatpliwych the value 35; it falls to 0 when no
    // child is marked any more.
    zw->GetDzieckoItem(1)->Watpliwe = 1;
    ed.ShowZwiazek(20, true);
    EXPECT_EQ(ed.KolumnaWatpliwych, 35);
    // The first row cannot go up and the last cannot go down. With no row chosen (-1) editing is
    // off, but sorting stays on because it concerns the whole list.
    EXPECT_FALSE(ed.StanDzieci(0).gora);
    EXPECT_TRUE(ed.StanDzieci(0).dol);
    EXPECT_FALSE(ed.StanDzieci(2).dol);
    EXPECT_FALSE(ed.StanDzieci(-1).edytuj);
    EXPECT_TRUE(ed.StanDzieci(-1).sortuj);
    // Moves person 17 up from row 2 to row 1, where Pozycja is the index plus 1. The marked person
    // 16 slides to row 2, which is why the click below uses 2.
    ed.Przesun(2, true);
    EXPECT_EQ(zw->GetDzieckoItem(1)->IdOsoby, 17);
    EXPECT_EQ(zw->GetDzieckoItem(1)->Pozycja, 2);
    ed.BitBtnWatpliweClick(2); // clearing: informs only
    EXPECT_EQ(ed.KolumnaWatpliwych, 0);
}

// ---- witnesses -------------------------------------------------------------------------

TEST_F(UnionEditorTest, Witnesses)
{
    zw->SwMID = 13;
    zw->SwMTXT = QStringLiteral("Piotr");
    ed.ShowZwiazek(20, true);
    // 12 is the wife of this union, so she is refused as a witness with text 601; the earlier
    // witness 13 stays and nothing counts as changed.
    wybrane = {12};
    ed.WybierzSwiadka(1);
    EXPECT_EQ(MessageScript::texts(), QStringList{GetTekst(601)});
    EXPECT_EQ(ed.SwiadekMazId, 13);
    EXPECT_FALSE(ed.Szkielet.Zmieniono);
    wybrane = {14};
    ed.WybierzSwiadka(1);
    EXPECT_EQ(ed.SwiadekMazId, 14);
    EXPECT_EQ(ed.Pola.SwiadekMaz, NazwaOsoby(*ewa));
    EXPECT_TRUE(ed.Szkielet.Zmieniono);
    // Removing the witness changes the form at first; the save then writes -1 and also drops the
    // stored text.
    ed.UsunSwiadka(1);
    ed.ZapiszDane();
    EXPECT_EQ(zw->SwMID, -1);
    EXPECT_TRUE(zw->SwMTXT.isEmpty());
}

TEST_F(UnionEditorTest, NamesBorneSuggestOneSex)
{
    // Ewa does not belong to union 20, so finding "Lis" shows that the suggestions reach beyond
    // the couple and include Rodowe as well as the surname.
    ewa->Rodowe = QStringLiteral("Lis");
    ed.ShowZwiazek(20, true);
    const QStringList zony = ed.NazwiskaWZwiazku(false);
    EXPECT_TRUE(zony.contains(QStringLiteral("Lis")));
    EXPECT_TRUE(zony.contains(QStringLiteral("Nowak")));
    EXPECT_FALSE(zony.contains(QStringLiteral("Kowalski")));
}

TEST_F(UnionEditorTest, EventsStayWhenTheEditorIsClosedWithNo)
{
    // Replaces the events window: checks that it is opened for kind 2 and union 20, then returns
    // two event ids as if the user had added them.
    ed.Hooks.zdarzenia = [](int rodzaj, int id, const QString&, IdList& ids) {
        EXPECT_EQ(rodzaj, 2);
        EXPECT_EQ(id, 20);
        ids = {700, 701};
        return true;
    };
    ed.ShowZwiazek(20, true);
    ed.Pola.Notatki = QStringLiteral("n");
    // Leaves a change pending next to the events. Closing with No then drops the note, while the
    // events, stored in the union as soon as their window closes, remain.
    ed.ZmianaOpisu();
    ed.BitBtn2zdaClick();
    EXPECT_EQ(ed.Zdarzenia.caption, QLatin1Char('&') + GetTekst(66) + QStringLiteral(" (2)"));
    MessageScript::push(Button::No);
    EXPECT_TRUE(ed.FormClose());
    EXPECT_EQ(zw->Zdarzenia, (IdList{700, 701}));
    EXPECT_TRUE(zw->Notatki.isEmpty());
}

TEST_F(UnionEditorTest, PrintoutWithAWrongDateOpensNothing)
{
    int raporty = 0;
    // Counts reports of kind 2 and no others, since the comparison adds 1 or 0.
    ed.Hooks.raportSzczegolowy = [&raporty](int rodzaj, int, const QString&) { raporty += rodzaj == 2; };
    ed.ShowZwiazek(20, false);
    ed.ZmianaDaty(UnionDate::Ceremonia2, QStringLiteral("xx"));
    // The pending date is checked before the report opens: "xx" brings up text 1 and no report,
    // and after the change to "1990" the same click opens one.
    ed.SpeedButtonWydrukClick(2);
    EXPECT_EQ(raporty, 0);
    EXPECT_EQ(MessageScript::texts(), QStringList{GetTekst(1)});
    ed.ZmianaDaty(UnionDate::Ceremonia2, QStringLiteral("1990"));
    ed.SpeedButtonWydrukClick(2);
    EXPECT_EQ(raporty, 1);
}

// ---- a person's unions --------------------------------------------------------------------

TEST_F(UnionEditorTest, UnionRowsAndTheirOrder)
{
    Zwiazek(b(), 21, 11, 14);
    Zwiazek(b(), 22, 11, -1);
    // The list of Jan is now 20, 999, 21, 22. The unknown id gets no row, so row numbers and list
    // positions differ: union 21 is row 1 but stands at index 2.
    jan->Zwiazki.insert(1, 999); // names no union: not listed
    PersonUnions d;
    d.FillZwiazki(b(), 11, 21);
    ASSERT_EQ(d.Zwiazki.size(), 3);
    EXPECT_EQ(d.Wybrany, 1);
    EXPECT_TRUE(d.Stan.gora);
    EXPECT_TRUE(d.Stan.dol);
    EXPECT_EQ(d.Zwiazki.at(2).wspolmalzonek, GetTekst(250));
    // Row 2 is union 22, which has no wife. A spouse can therefore be added, new or from the list,
    // but there is nobody to remove or edit.
    d.Wybierz(b(), 2);
    EXPECT_FALSE(d.Stan.dol);
    EXPECT_TRUE(d.Stan.dolaczNowa);
    EXPECT_TRUE(d.Stan.dolaczZListy);
    EXPECT_FALSE(d.Stan.usunWsp);
    EXPECT_FALSE(d.Stan.edytujWsp);
    // Moves union 22 above its neighbour among the rows, union 21. The list goes from 20, 999, 21,
    // 22 to 20, 999, 22, 21, the unknown id keeps its place, and the selection follows the moved
    // union.
    d.Przesun(b(), true);
    EXPECT_EQ(jan->Zwiazki, (IdList{20, 999, 22, 21}));
    EXPECT_EQ(d.WybranyZwiazekId(), 22);
    EXPECT_TRUE(b().IsModified());

    PersonUnions jedna;
    jedna.FillZwiazki(b(), 12, -1);
    EXPECT_FALSE(jedna.Stan.gora);
    EXPECT_FALSE(jedna.Stan.dol);
}

TEST_F(UnionEditorTest, RemovingTheHusbandKeepsTheWifeAlone)
{
    PersonUnions d;
    d.FillZwiazki(b(), 12, -1);
    MessageScript::push(Button::Yes);
    // The list belongs to the wife, so the spouse taken out is the husband. The union itself stays
    // and still holds her, while Jan no longer refers to it.
    d.UsunWsp(b());
    EXPECT_EQ(zw->Zona, 12);
    EXPECT_EQ(zw->Maz, -1);
    EXPECT_FALSE(jan->Zwiazki.contains(20));
    EXPECT_EQ(b().FindZwiazek(20), zw);
    EXPECT_EQ(MessageScript::texts(), QStringList{GetTekst(60)});
}

TEST_F(UnionEditorTest, NewSpouseSurnameProposal)
{
    TRodzina* jego = Zwiazek(b(), 21, 11, -1);
    // The new wife of a Kowalski is offered the feminine form of his surname before the editor
    // opens.
    odpowiedziEdytora << [](TDaneOsoby& o) {
        EXPECT_EQ(o.Nazwisko, QStringLiteral("Kowalska"));
        EXPECT_EQ(o.Plec, 0);
        return true;
    };
    const int id = NowyWspolmalzonek(b(), *jego, 11, okna);
    ASSERT_NE(id, -1);
    EXPECT_EQ(jego->Zona, id);
    EXPECT_EQ(edytowane.last().second, 0);
    EXPECT_TRUE(b().FindOsoba(id)->Zwiazki.contains(21));

    // With her surname equal to Rodowe, Ewa's new husband starts with an empty surname. He becomes
    // Maz and she stays Zona.
    ewa->Rodowe = ewa->Nazwisko;
    TRodzina* jej = Zwiazek(b(), 22, -1, 14);
    odpowiedziEdytora << [](TDaneOsoby& o) {
        EXPECT_TRUE(o.Nazwisko.isEmpty());
        EXPECT_EQ(o.Plec, 1);
        return true;
    };
    const int maz = NowyWspolmalzonek(b(), *jej, 14, okna);
    EXPECT_EQ(jej->Maz, maz);
    EXPECT_EQ(jej->Zona, 14);
    EXPECT_EQ(edytowane.last().second, 2);

    // A person of unknown sex: the picker offers both; a chosen man is the husband.
    TDaneOsoby* x = Osoba(b(), 16, "Nowy", "Kim", 2);
    // Person 16 is entered as the husband at first. Picking the man 13 makes him Maz and moves 16
    // to Zona, so a spouse of unknown sex can change sides here.
    TRodzina* niej = Zwiazek(b(), 23, 16, -1);
    wybrane = {13};
    MessageScript::push(Button::No); // the wife's surname proposal
    EXPECT_EQ(WybierzWspolmalzonka(b(), *niej, 16, okna), 13);
    EXPECT_EQ(pickery.last(), (QList<bool>{true, true, true}));
    EXPECT_EQ(niej->Maz, 13);
    EXPECT_EQ(niej->Zona, 16);
    (void)x;
}

TEST_F(UnionEditorTest, DeletingAUnionSelectsTheFirstLeft)
{
    Zwiazek(b(), 21, 11, 14);
    PersonUnions d;
    // Union 21 is row 1 when it is deleted. Its id must leave the lists of both spouses, and the
    // selection goes to row 0, which is union 20.
    d.FillZwiazki(b(), 11, 21);
    MessageScript::push(Button::Yes);
    d.Usun(b());
    EXPECT_EQ(b().FindZwiazek(21), nullptr);
    EXPECT_FALSE(ewa->Zwiazki.contains(21));
    EXPECT_EQ(jan->Zwiazki, IdList{20});
    EXPECT_EQ(d.Wybrany, 0);
    EXPECT_EQ(d.WybranyZwiazekId(), 20);
}

// ---- new union ---------------------------------------------------------------------------

TEST_F(UnionEditorTest, NewUnionWays)
{
    NewUnion n;
    n.Ustaw(11, 1, QStringLiteral("Kowalski"), QString());
    // Person 11 is picked as his own spouse: text 223 appears and nothing is created.
    wybrane = {11};
    EXPECT_FALSE(n.ZOsobaZBazy(b(), okna));
    EXPECT_EQ(MessageScript::texts(), QStringList{GetTekst(223)});
    EXPECT_FALSE(n.Utworzono);

    // An existing couple: the check asks, No stays without another message.
    MessageScript::reset();
    wybrane = {12};
    MessageScript::push(Button::No);
    EXPECT_FALSE(n.ZOsobaZBazy(b(), okna));
    EXPECT_EQ(MessageScript::texts(), QStringList{GetTekst(225)});
    // For a man the picker offers women and a single choice. The picker for children, by contrast,
    // offers both sexes and allows several persons.
    EXPECT_EQ(pickery.last(), (QList<bool>{true, false, true}));

    NewUnion s;
    s.Ustaw(14, 0, QStringLiteral("Zielińska"), QString());
    ewa->SetRareText(TDaneOsoby::PoleIdentyfikator, QString());
    // The new union takes the next number after the one in use, so "7" here leads to "8" below.
    zw->USERID = QStringLiteral("7");
    EXPECT_TRUE(s.BezWspolmalzonka(b()));
    TRodzina* nowy = b().FindZwiazek(s.NowyZwiazekId);
    ASSERT_NE(nowy, nullptr);
    EXPECT_EQ(nowy->Zona, 14);
    EXPECT_EQ(nowy->Maz, -1);
    EXPECT_EQ(nowy->USERID, QStringLiteral("8"));
    EXPECT_EQ(nowy->TYPE_F, 1);
    EXPECT_TRUE(ewa->Zwiazki.contains(s.NowyZwiazekId));
}

// ---- the picture and the viewer edition ----------------------------------------------

TEST_F(UnionEditorTest, PictureClickFollowsThePublicSettingAndOpensWhatTheViewerCannot)
{
    QTemporaryDir dir;
    const QString plik = dir.filePath(QStringLiteral("slub.jpg"));
    QImage(4, 4, QImage::Format_RGB32).save(plik);
    const QString tekst = dir.filePath(QStringLiteral("akt.exe"));
    QFile(tekst).open(QIODevice::WriteOnly);
    UstawieniaGlobalne::PictureType = 1; // used where it lies
    // The setting is shared by the whole program, so its value is kept and put back at the end.
    const bool publiczne = UstawieniaGlobalne::ZdjeciaPubliczne;
    QStringList otwarte;
    // Collects the paths instead of opening them, so the test can count what would have gone to
    // the system.
    ed.OtworzZewnetrznie = [&otwarte](const QString& p) { otwarte << p; };
    for (bool publiczne2 : {false, true}) {
        UstawieniaGlobalne::ZdjeciaPubliczne = publiczne2;
        // The second pass needs a union without a picture, because a click on an empty picture
        // adds one while a click on a filled one views it.
        TRodzina* z = publiczne2 ? Zwiazek(b(), 21, 13, 14) : zw;
        ed.Hooks.wybierzZdjecie = [&] { return plik; };
        ed.ShowZwiazek(z->ID, true);
        ed.PaintBoxZdjecieClick();
        const TZdjecie* zdjecie = b().FindZdjecie(z->IdZdjecieDom);
        ASSERT_NE(zdjecie, nullptr);
        EXPECT_EQ(z->Zdjecia, IdList{zdjecie->ID});
        EXPECT_EQ(zdjecie->Nazwa, QStringLiteral("slub"));
        // A picture added while the public setting is off is private, and the other way round.
        EXPECT_EQ(zdjecie->IsPrywatne(), !publiczne2);
        EXPECT_TRUE(b().IsModified());
        // A second click views it: without a viewer the system opens the picture.
        ed.PaintBoxZdjecieClick();
    }
    // One opening for each pass, from its second click; the first click, which adds the picture,
    // opens nothing.
    EXPECT_EQ(otwarte.size(), 2);
    // A file the system would run instead of showing is not handed on.
    ed.Hooks.wybierzZdjecie = [&] { return tekst; };
    TRodzina* z = Zwiazek(b(), 22, 15, -1);
    ed.ShowZwiazek(z->ID, true);
    ed.PaintBoxZdjecieClick();
    // Makes sure the file was taken as the picture, so that the unchanged count below comes from
    // the viewing click and not from an empty picture.
    ASSERT_NE(z->IdZdjecieDom, -1);
    ed.PaintBoxZdjecieClick();
    EXPECT_EQ(otwarte.size(), 2);
    UstawieniaGlobalne::ZdjeciaPubliczne = publiczne;
}

TEST_F(UnionEditorTest, ViewerEditionKeepsWhatIsStored)
{
    gStanProgramu = 999;
    // Both windows are set, so the buttons being off below is due to the viewer state and not to a
    // missing callback.
    ed.Hooks.komentarze = [](KVCommentList&, const QString&) { return false; };
    ed.Hooks.zadania = [](int, int) {};
    ed.ShowZwiazek(20, false);
    EXPECT_FALSE(ed.Komentarze.enabled);
    EXPECT_FALSE(ed.Zadania.enabled);
    ed.Pola.DaneKompletne = true;
    // In the viewer state the editor puts the field back to the stored value at once, so no change
    // is left to save or to ask about.
    ed.ZmianaPola();
    EXPECT_FALSE(ed.Pola.DaneKompletne);
    EXPECT_FALSE(ed.Szkielet.Zmieniono);
    EXPECT_TRUE(ed.FormClose()); // never asks
    // The callback would deliver a path, so an id still at -1 shows that the click added no
    // picture.
    ed.Hooks.wybierzZdjecie = [] { return QStringLiteral("/nie/ma.jpg"); };
    ed.PaintBoxZdjecieClick(); // the empty picture does nothing here
    EXPECT_EQ(zw->IdZdjecieDom, -1);
    EXPECT_TRUE(MessageScript::records().isEmpty());
}
