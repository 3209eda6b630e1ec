/*
 * Tests the family form together with the free functions for its links, layout and printout.
 * Before each fixture test the program's database is refilled with the Kowalscy family, and the
 * person editor is replaced by a callback that logs its calls and answers from a queue. A test
 * usually loads a couple with FillFormularz, acts through a link, command, history step or
 * animation step, and then compares the form's public fields with the database. Button answers and
 * editor results have to be queued before the call that consumes them.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "editors/FamilyForm.h"
#include "editors/UnionOperations.h"
#include "foundation/Clock.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "foundation/ProgramState.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/TRodzina.h"
#include "reports/StronaRodziny.h"
#include "FamilyFixtures.h"

namespace {

using orma::Button;
using orma::MessageScript;
using namespace orma::test;
namespace G = UstawieniaGlobalne;

class FamilyFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Clock::SetFixedNow(QDateTime(QDate(2026, 5, 4), QTime(10, 0)));
        // This empties the database before building the family, so the pointers below must be
        // taken from its result and are meant for use only until TearDown clears the database
        // again.
        const family_fixtures::Rodzina r = family_fixtures::KowalscyWBazie();
        jan = r.jan;
        anna = r.anna;
        zw = r.zwiazek;
        rodzice = r.rodzice;
        jan->Rodowe = QStringLiteral("Kowalski");
        // Stands in for the person editor. It records the names as they are on opening, which
        // shows what the form prefilled, and returns the next queued answer. An empty queue counts
        // as a cancelled dialog.
        okna.edytorOsoby = [this](TDaneOsoby& o, int tryb) {
            edytowane << QPair<int, int>(o.Id, tryb);
            nowe << QPair<QString, QString>(o.Nazwisko, o.Rodowe);
            return odpowiedzi.isEmpty() ? false : odpowiedzi.takeFirst();
        };
        form.oknaOsob = &okna;
    }
    void TearDown() override
    {
        // The program state, the clock and the database are global, so they are reset here to keep
        // one test from leaking into the next.
        gStanProgramu = 0;
        Clock::UseSystemClock();
        ProgramDatabase().Clear();
    }
    KVBaza& b() { return ProgramDatabase(); }

    orma::MessageScriptScope script;
    TDaneOsoby *jan = nullptr, *anna = nullptr;
    TRodzina *zw = nullptr, *rodzice = nullptr;
    OknaOsob okna;
    QList<QPair<int, int>> edytowane;
    QList<QPair<QString, QString>> nowe;
    QList<bool> odpowiedzi;
    // Declared last, so it is destroyed before okna, to which it holds a pointer.
    FamilyForm form{ProgramDatabase()};
};

TEST(FamilyFormLinks, DispatcherTable)
{
    struct Case
    {
        const char* cel;
        PolecenieLinku::Rodzaj rodzaj;
        int id;
        int grupa;
        bool mezczyzna;
    };
    // The whole rest of the link has to match: a trailing character, a missing number, a minus
    // sign or a number too large for an int gives Nic. Parent links are turned into group indexes,
    // so r1, r2 and d4 become 0, 1 and 5, while r3 is refused. Fields that don't apply stay at -1
    // or false.
    const Case cases[] = {
        {"edit_12", PolecenieLinku::Edytuj, 12, -1, false},
        {"edit_12x", PolecenieLinku::Nic, -1, -1, false},
        {"edit_", PolecenieLinku::Nic, -1, -1, false},
        {"edit_-3", PolecenieLinku::Nic, -1, -1, false},
        {"edit_99999999999999", PolecenieLinku::Nic, -1, -1, false},
        {"insert_r1_m", PolecenieLinku::WstawRodzica, -1, 0, true},
        {"insert_r2_z", PolecenieLinku::WstawRodzica, -1, 1, false},
        {"insert_d4_m", PolecenieLinku::WstawRodzica, -1, 5, true},
        {"insert_r3_m", PolecenieLinku::Nic, -1, -1, false},
        {"insert_r1_mx", PolecenieLinku::Nic, -1, -1, false},
        {"insert_m", PolecenieLinku::WstawOsobe, -1, -1, true},
        {"insert_z", PolecenieLinku::WstawOsobe, -1, -1, false},
        {"dodaj", PolecenieLinku::DodajMalzonka, -1, -1, false},
        {"wstaw", PolecenieLinku::WstawMalzonka, -1, -1, false},
        {"http://x", PolecenieLinku::Nic, -1, -1, false},
        {"javascript:x", PolecenieLinku::Nic, -1, -1, false},
        {"", PolecenieLinku::Nic, -1, -1, false},
    };
    for (const Case& c : cases) {
        const PolecenieLinku p = RozbierzLink(QString::fromLatin1(c.cel));
        // The link text is added to each check because the loop would otherwise not show which row
        // failed.
        EXPECT_EQ(p.rodzaj, c.rodzaj) << c.cel;
        EXPECT_EQ(p.id, c.id) << c.cel;
        EXPECT_EQ(p.grupa, c.grupa) << c.cel;
        EXPECT_EQ(p.mezczyzna, c.mezczyzna) << c.cel;
    }
}

TEST(FamilyFormLayout, ColoursAndChildPanels)
{
    EXPECT_EQ(KoloryPola(true, 2).first, QColor(0xB7, 0xB7, 0xB7));
    EXPECT_EQ(KoloryPola(true, 2).second, QColor(0xE1, 0xE1, 0xE1));
    EXPECT_EQ(KoloryPola(true, 1).first, QColor(0xE7, 0xF3, 0xFE));
    EXPECT_EQ(KoloryPola(false, 1).first, QColor(0xE6, 0xE6, 0xE6));
    // One child: min(180, strip) wide, centred.
    EXPECT_EQ(RozlozDzieci(1000, 1).szerokosc, 180);
    // The 180 wide panel leaves 820 of the strip, half on each side: (1000 - 180) / 2 = 410.
    EXPECT_EQ(RozlozDzieci(1000, 1).poczatek, 410);
    EXPECT_EQ(RozlozDzieci(120, 1).szerokosc, 120);
    // Twelve children share the strip evenly, rounded down: 1000 / 12 = 83.
    EXPECT_EQ(RozlozDzieci(1000, 12).szerokosc, 83);
    // No children means nothing to divide the strip by; a fixed width of 140 comes back.
    EXPECT_EQ(RozlozDzieci(1000, 0).szerokosc, 140);
}

TEST_F(FamilyFormTest, EmptyFormOffersInsertLinks)
{
    // Person id -1 loads the form with nobody in it. This succeeds, and it leaves no entry in the
    // history.
    ASSERT_TRUE(form.FillFormularz(true, -1, -1, false));
    EXPECT_EQ(form.nazwaMeza,
              QStringLiteral("<a href=\"insert_m\">{<I>") + GetTekst(356) + QStringLiteral("</I>}</a>"));
    EXPECT_EQ(form.nazwaZony,
              QStringLiteral("<a href=\"insert_z\">{<I>") + GetTekst(357) + QStringLiteral("</I>}</a>"));
    EXPECT_EQ(form.naglowekDzieci, QStringLiteral("Dzieci (0)"));
    EXPECT_EQ(form.zdjecieZwiazku, -1);
    for (const ParaRodzicow& p : form.pary)
        EXPECT_FALSE(p.wlaczone);
    EXPECT_TRUE(form.ListaHistorii.isEmpty());
}

TEST_F(FamilyFormTest, FillsCoupleParentsAndChildren)
{
    // Union id -1 leaves the choice to the form, which finds union 20 from person 11.
    ASSERT_TRUE(form.FillFormularz(true, 11, -1, false));
    EXPECT_EQ(form.MazPary, jan);
    EXPECT_EQ(form.ZonaPary, anna);
    EXPECT_EQ(form.ZwiazekR, rodzice);
    EXPECT_EQ(form.pary[0].idMeza, 30);
    EXPECT_TRUE(form.pary[0].etykietaMeza.contains(QStringLiteral("<a href=\"edit_30\">")));
    // The wife has no parents: an insert link in her parents' band.
    EXPECT_TRUE(form.pary[1].etykietaZony.contains(QStringLiteral("href=\"insert_r2_z\"")));
    EXPECT_TRUE(form.pary[1].przyciskWstaw);
    EXPECT_FALSE(form.pary[0].przyciskWstaw);
    EXPECT_EQ(form.naglowekDzieci, QStringLiteral("Dzieci (2)"));
    ASSERT_EQ(form.dzieci.size(), 2);
    // The picture follows the child's sex: Adam gets 4 and Ola gets 3.
    EXPECT_EQ(form.dzieci[0].awatar, 4);
    EXPECT_EQ(form.dzieci[1].awatar, 3);
    EXPECT_TRUE(form.przyciski.sortuj);
    // Both places in the union are taken, so a husband can be removed but not added.
    EXPECT_FALSE(form.przyciski.dodajMeza);
    EXPECT_TRUE(form.przyciski.usunMeza);
    // Filling the form also writes the shown person's id to the global settings, where it outlasts
    // the form.
    EXPECT_EQ(G::FormularzPokazLastIDPerson, 11);
}

TEST_F(FamilyFormTest, RecordTextsCannotAddLinks)
{
    // The surname imitates one of the form's own links. If it reached the label unescaped,
    // clicking a name could run a command.
    jan->Nazwisko = QStringLiteral("<a href=\"insert_m\">X</a>");
    jan->Rodowe = jan->Nazwisko;
    ASSERT_TRUE(form.FillFormularz(true, 11, -1, false));
    // The search text has raw quotes, so escaping only the angle brackets would not pass; the
    // quotes must be escaped too.
    EXPECT_FALSE(form.nazwaMeza.contains(QStringLiteral("href=\"insert_m\""))) << form.nazwaMeza.toStdString();
    EXPECT_TRUE(form.nazwaMeza.contains(QStringLiteral("&lt;"))) << form.nazwaMeza.toStdString();
    // The single remaining anchor is the one the form itself puts in the label.
    EXPECT_EQ(form.nazwaMeza.count(QStringLiteral("<a ")), 1);
}

TEST_F(FamilyFormTest, SinglePersonsAndUnionChoice)
{
    // Unknown sex without union and without parents: the husband's place.
    TDaneOsoby* x = Osoba(b(), 50, "Nieznany", "X", 2);
    ASSERT_TRUE(form.FillFormularz(true, 50, -1, false));
    EXPECT_EQ(form.MazPary, x);
    EXPECT_EQ(form.ZwiazekPary, nullptr);
    EXPECT_EQ(form.opisZwiazku, GetTekst(1500));

    // A single child shows the parents' couple with its panel highlighted.
    ASSERT_TRUE(form.FillFormularz(true, 40, -1, false));
    // Adam has no union of his own, and the fixture turns on showing such a person as a child, so
    // his father becomes the main person.
    EXPECT_EQ(form.OsobaGlownaId, 11);
    EXPECT_EQ(form.ZwiazekPary, zw);
    EXPECT_TRUE(form.dzieci[0].zaznaczony);
    EXPECT_FALSE(form.dzieci[1].zaznaczony);

    // A union the person is not in: the last union shows; two of three in bold.
    TDaneOsoby* e = Osoba(b(), 60, "Zielińska", "Ewa", 0);
    // Jan is now in unions 20, 22 and 23, the last without a wife.
    Zwiazek(b(), 22, 11, 60);
    Zwiazek(b(), 23, 11, -1);
    ASSERT_TRUE(form.FillFormularz(true, 11, 999, false));
    // 999 is none of them, so the form falls back to the last, 23, instead of failing.
    EXPECT_EQ(form.ZwiazekPary->ID, 23);
    ASSERT_TRUE(form.FillFormularz(true, 11, 22, false));
    EXPECT_EQ(form.ZonaPary, e);
    // Union 22 is the second of Jan's three, hence 2 of 3.
    EXPECT_EQ(form.zwiazkiMeza, QStringLiteral("Związki (2 z 3) ..."));
    EXPECT_TRUE(form.zwiazkiMezaPogrubione);

    // A person that vanished: text 354, the form keeps its content.
    ASSERT_FALSE(form.FillFormularz(true, 777, -1, false));
    // The failed load leaves the earlier person in place, and the message names the missing id.
    EXPECT_EQ(form.OsobaGlownaId, 11);
    EXPECT_TRUE(MessageScript::texts().last().contains(QStringLiteral("777")));
}

TEST_F(FamilyFormTest, HistoryBackForwardAndKeys)
{
    form.FillFormularz(true, 11, -1, false);
    EXPECT_FALSE(form.KlawiszWstecz()); // one entry: not consumed
    form.FillFormularz(false, 30, -1, false);
    form.FillFormularz(false, 12, -1, false);
    form.FillFormularz(false, 30, -1, false);
    EXPECT_EQ(form.ListaHistorii.size(), 3);  // the same person once in the menu
    EXPECT_EQ(form.HistoriaWstecz.size(), 4); // and twice on the back stack
    // The key itself goes back one step. The back stack, newest first, is 30, 12, 30, 11; the key
    // leaves 12, 30, 11 and the Wstecz call after it leaves 30, 11.
    EXPECT_TRUE(form.KlawiszWstecz());
    form.Wstecz();
    EXPECT_EQ(form.OsobaGlownaId, 30);
    EXPECT_TRUE(form.przyciski.dalej);
    form.FillFormularz(false, 40, -1, false);
    // Visiting a new person after going back drops the forward entries, so the forward key has
    // nothing to do either.
    EXPECT_FALSE(form.przyciski.dalej);
    EXPECT_EQ(form.HistoriaWstecz, (QList<int>{40, 30, 11}));
    EXPECT_FALSE(form.KlawiszDalej());
    form.CzyscHistorie();
    // Clearing keeps the person on display, so the stack never loses its current entry here.
    EXPECT_EQ(form.HistoriaWstecz, (QList<int>{40}));
}

TEST_F(FamilyFormTest, AnimatedMoveEndsAfterSteps)
{
    form.FillFormularz(true, 11, -1, false);
    // With 1 the panel is at its target after the first step, and the second step ends the move
    // with the new person loaded. With 0, further down, it travels gradually.
    G::Animacja = 1;
    form.RozpocznijRuch(30, 21, {0, 0, 100, 50}, {200, 100, 100, 50});
    EXPECT_FALSE(form.Krok());
    EXPECT_EQ(form.animacja.pozycja[0], 200);
    EXPECT_TRUE(form.Krok());
    EXPECT_EQ(form.OsobaGlownaId, 30);
    EXPECT_EQ(form.ZwiazekPary, rodzice);
    G::Animacja = 0;
    form.RozpocznijRuch(11, -1, {0, 0, 10, 10}, {30, 30, 10, 10});
    // Starts at 1 so that the final call, the one returning true, is counted too: a distance of 30
    // takes 31 calls.
    int ticks = 1;
    while (!form.Krok())
        ++ticks;
    EXPECT_EQ(ticks, 31);
    // Arrows and a child's unions popup.
    EXPECT_EQ(form.CelStrzalki(1), (QPair<int, int>(30, 21)));
    // The second move brought Jan back, so the arrows lead to his parents, each paired with their
    // union 21. An arrow with nobody behind it gives -1 for both.
    EXPECT_EQ(form.CelStrzalki(4), (QPair<int, int>(31, 21)));
    EXPECT_EQ(form.CelStrzalki(5), (QPair<int, int>(-1, -1)));
}

TEST_F(FamilyFormTest, InsertParentsPrefillNames)
{
    jan->Rodowe = QStringLiteral("Wiśniewski");
    jan->Nazwisko = QStringLiteral("Kowalski");
    b().FindOsoba(11);
    // A fresh couple without the husband's parents: drop his parents' union.
    rodzice->RemoveDziecko(rodzice->FindDziecko(11));
    // The form has to be filled again after the direct change to the union, otherwise it would
    // still hold the old parents' union.
    form.FillFormularz(true, 11, -1, false);
    ASSERT_EQ(form.ZwiazekR, nullptr);
    odpowiedzi = {true};
    form.Link(QStringLiteral("insert_r1_m"));
    ASSERT_EQ(nowe.size(), 1);
    // A new father takes over both names from Jan: the surname and the separate birth name.
    EXPECT_EQ(nowe[0].first, QStringLiteral("Kowalski"));
    EXPECT_EQ(nowe[0].second, QStringLiteral("Wiśniewski"));
    ASSERT_NE(form.ZwiazekR, nullptr);
    // Confirming creates a parents' union that holds Jan as its child, with the mother's place
    // still free.
    EXPECT_EQ(form.ZwiazekR->GetDzieckoCount(), 1);
    EXPECT_EQ(form.ZwiazekR->Zona, -1);
    EXPECT_TRUE(b().IsModified());
    // The mother: the female form of his maiden name, added to that union.
    odpowiedzi = {true};
    form.Link(QStringLiteral("insert_r1_z"));
    ASSERT_EQ(nowe.size(), 2);
    EXPECT_NE(form.ZwiazekR->Zona, -1);

    // A cancelled new person changes nothing, not even the modified flag.
    b().SetModified(false);
    rodzice->Maz = rodzice->Zona = -1;
    rodzice->MazOsoba = rodzice->ZonaOsoba = nullptr;
    form.FillFormularz(true, -1, -1, false);
    const int osob = b().GetOsobaCount(false);
    // No answer is queued, so the editor reports a cancel. The person prepared for it must not
    // remain in the database.
    form.Link(QStringLiteral("insert_z"));
    EXPECT_EQ(b().GetOsobaCount(false), osob);
    EXPECT_FALSE(b().IsModified());
}

TEST_F(FamilyFormTest, InsertMotherUsesFemaleMaidenName)
{
    jan->Rodowe = QStringLiteral("wiśniewski");
    rodzice->RemoveDziecko(rodzice->FindDziecko(11));
    form.FillFormularz(true, 11, -1, false);
    odpowiedzi = {true};
    form.Link(QStringLiteral("insert_r1_z"));
    ASSERT_EQ(nowe.size(), 1);
    // The mother gets the birth name with its ending changed, wiśniewski to wiśniewska, and the
    // lower-case first letter is kept.
    EXPECT_EQ(nowe[0].first, QStringLiteral("wiśniewska"));
    EXPECT_EQ(form.ZwiazekR->Maz, -1);
    // A parents' union with neither spouse: nothing happens.
    form.ZwiazekR->Zona = -1;
    // The spouse was removed directly in the record, so the form is refreshed before the next link
    // is tried.
    form.Odswiez(true);
    form.Link(QStringLiteral("insert_r1_m"));
    // Still one call in the log: the link was ignored before any editor opened.
    EXPECT_EQ(nowe.size(), 1);
}

TEST_F(FamilyFormTest, SonWithoutUnionCancelledLeavesNoUnion)
{
    TDaneOsoby* x = Osoba(b(), 50, "Sam", "Piotr", 1);
    form.FillFormularz(true, 50, -1, false);
    const int zwiazkow = b().GetZwiazekCount(false);
    MessageScript::push(Button::Yes); // text 1140
    // Yes leads on to the editor, which cancels because the answer queue is empty. No half-made
    // union may stay behind, whether in the database, in Piotr's own list or in the form.
    form.DodajDoRodziny(1);
    EXPECT_EQ(b().GetZwiazekCount(false), zwiazkow);
    EXPECT_TRUE(x->Zwiazki.isEmpty());
    EXPECT_EQ(form.ZwiazekPary, nullptr);
    // Anything but Yes does nothing.
    MessageScript::push(Button::No);
    form.DodajDoRodziny(1);
    // The single entry comes from the Yes round; after No the editor was not opened.
    EXPECT_TRUE(edytowane.size() == 1);
}

TEST_F(FamilyFormTest, DetachingSpouses)
{
    // Only one spouse: refused without a question.
    TDaneOsoby* x = Osoba(b(), 50, "Sam", "Piotr", 1);
    Zwiazek(b(), 25, 50, -1);
    form.FillFormularz(true, 50, -1, false);
    // Command 13 detaches the husband. Piotr is the only spouse in union 25, so the command ends
    // without asking and his union stays.
    form.ObslugaZwiazku(13);
    EXPECT_TRUE(MessageScript::records().isEmpty());
    EXPECT_EQ(x->Zwiazki.size(), 1);
    // The central husband detached: the wife becomes the centre.
    form.FillFormularz(true, 11, 20, false);
    TDaneOsoby* adam = b().FindOsoba(40);
    // Set by hand so that the later check can see it being cleared; the mother's name is filled in
    // by the same command.
    adam->ImieOjca = QStringLiteral("Jan");
    MessageScript::push(Button::Yes);
    form.ObslugaZwiazku(13);
    // The children's cached parents' names follow the union.
    EXPECT_TRUE(adam->ImieOjca.isEmpty());
    EXPECT_EQ(adam->ImieMatki, QStringLiteral("Anna"));
    EXPECT_EQ(form.OsobaGlownaId, 12);
    // The link is cut on both sides, in the union's husband id and in Jan's own list of unions.
    EXPECT_EQ(zw->Maz, -1);
    EXPECT_TRUE(jan->Zwiazki.isEmpty());
    EXPECT_TRUE(b().IsModified());
}

TEST_F(FamilyFormTest, FamilyFieldCounter)
{
    form.FillFormularz(true, 11, -1, false);
    // This callback belongs to the form's own okna member, which is separate from the fixture's
    // okna used for the person editor.
    form.okna.wybierzRodziny = [](QString& nazwy) {
        nazwy = QStringLiteral("Kowalscy");
        return true;
    };
    form.DodajRodzine();
    EXPECT_TRUE(b().IsModified());
    // The chosen name reaches the children as well as the couple.
    EXPECT_EQ(jan->Grupa(), QStringLiteral("Kowalscy"));
    EXPECT_EQ(b().FindOsoba(40)->Grupa(), QStringLiteral("Kowalscy"));
    // Again: nothing new, 0 reported, nothing marked.
    b().SetModified(false);
    form.DodajRodzine();
    EXPECT_FALSE(b().IsModified());
    // The count covers only real changes. Everyone already has the name, so it is 0 and the
    // database stays unmodified.
    EXPECT_TRUE(MessageScript::texts().last().contains(QStringLiteral("[0]")));
}

TEST_F(FamilyFormTest, EditLinkOpensPersonWithLinksFlag)
{
    form.FillFormularz(true, 11, -1, false);
    form.OtwartyZEdytoraOsoby = true;
    QList<QPair<int, bool>> otwarte;
    // Captures the local list by reference, so it must not be called after this test body has
    // ended.
    form.okna.edytujOsobe = [&](TDaneOsoby& o, bool linki) {
        otwarte << QPair<int, bool>(o.Id, linki);
        return 1;
    };
    // Link passes on the callback's own result, here 1. Malformed links return -1 without reaching
    // the callback, which is why the log holds one entry.
    EXPECT_EQ(form.Link(QStringLiteral("edit_12")), 1);
    EXPECT_EQ(form.Link(QStringLiteral("edit_12x")), -1);
    EXPECT_EQ(form.Link(QStringLiteral("edit_")), -1);
    EXPECT_EQ(otwarte, (QList<QPair<int, bool>>{{12, true}}));
}

TEST_F(FamilyFormTest, PrintoutParametersAndFileName)
{
    // A slash in a surname would split the output path into folders, so the file name has " - " in
    // its place.
    anna->Nazwisko = QStringLiteral("Nowak/Kowal");
    anna->ImiePierwsze = QStringLiteral("Jan");
    // The husband is held both as an id and as a cached pointer, and both are cleared to keep them
    // in step.
    zw->Maz = -1;
    zw->MazOsoba = nullptr;
    TParamDrawPDFWidokRodziny p;
    // The union layout without a husband names the file after the wife.
    EXPECT_FALSE(ParametryWydrukuFormularza(b(), false, -1, 20, true, QStringLiteral("/d/KV/Raporty/"), p).isEmpty());
    EXPECT_EQ(p.PlikWyjsciowy, QStringLiteral("/d/KV/Raporty/Nowak - Kowal Jan_12.pdf"));
    EXPECT_EQ(p.Zwiazek, zw);
    EXPECT_EQ(p.Zona, anna);
    // The child layout: the husband's parents' union, with its grandparents.
    TParamDrawPDFWidokRodziny q;
    // With the child layout person 11 selects the union he is a child of, 21, so Stefan is the
    // husband on this page rather than Jan.
    ParametryWydrukuFormularza(b(), true, 11, -1, false, QString(), q);
    EXPECT_EQ(q.Zwiazek, rodzice);
    EXPECT_EQ(q.Maz, b().FindOsoba(30));
    EXPECT_FALSE(q.PokazID);
    // The union page drawn from these parameters is a sound PDF with the names.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("strona.pdf"));
    ASSERT_TRUE(StronaRodzinyDoPdf(pdf, b(), q, false));
    // The same parameters go through twice to the same path, first as filled in and then with
    // Pomiar off; the checks below read the file as the second call leaves it.
    q.Pomiar = false;
    ASSERT_TRUE(StronaRodzinyDoPdf(pdf, b(), q, false));
    QProcess check;
    check.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
    check.waitForFinished(60000);
    EXPECT_EQ(check.exitCode(), 0);
    QProcess text;
    // The dash sends the extracted text to standard output, where the test reads it. Like qpdf
    // above, the tool has to be installed on the machine that runs the test.
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    text.waitForFinished(60000);
    const QString t = QString::fromUtf8(text.readAllStandardOutput());
    // Both parents and their child Jan must be found as real text in the page.
    for (const char* imie : {"Stefan", "Maria", "Jan"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(imie))) << imie;
    // No parents: no page.
    TParamDrawPDFWidokRodziny r;
    // Anna is in no parents' union, so the child layout has nothing to draw, and the empty result
    // tells the caller so.
    EXPECT_TRUE(ParametryWydrukuFormularza(b(), true, 12, -1, true, QString(), r).isEmpty());
}

} // namespace
