/*
 * Drives the person editor without a window: a test fills Pola as typing would, calls the editor's
 * handlers and checks the person, the editor's flags and the recorded messages. PokazOsobe loads a
 * person, ZmianaPola marks a change, and ZapiszDane checks the fields and writes them to the
 * person, clearing the mark when it succeeds. A recording host, replaced clipboard functions and
 * hooks take the place of the main window, the system clipboard and the linked windows. The
 * program database, the host and the clock outlive a test, so SetUp prepares them and TearDown
 * puts them back.
 */
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "FamilyBuilder.h"
#include "TestSupport.h"
#include "datafile/EditorLookups.h"
#include "editors/PersonClipboard.h"
#include "editors/PersonEditor.h"
#include "foundation/Clock.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "foundation/ProgramState.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/TKartaGrobu.h"
#include "model/TMiejsce.h"
#include "model/TZdjecie.h"
#include "model/TextOrder.h"

namespace {

using orma::Button;
using orma::MessageScript;
using orma::test::Osoba;

// The host a main window would be, recording what the editor asks of it.
struct RecordingHost : PersonEditorHost
{
    // Here and in menu, -1 means that the editor has not called, as the ids used in the tests are
    // positive.
    int idPolecenia = -1;
    QList<int> odswiezone;
    int tytuly = 0;
    // These three are the host's answers, which a test may change; the other fields record calls.
    bool formularz = true, drzewo = true, wybrano = false;
    int menu = -1;
    void OdswiezListeOsob(int id) override { odswiezone << id; }
    void UstawTytulOkna() override { ++tytuly; }
    void UstawIdOsobyPolecenia(int id) override { idPolecenia = id; }
    bool MaFormularzRodzinny() const override { return formularz; }
    bool MaDrzewoOsoby() const override { return drzewo; }
    void UtworzDrzewoOsoby(const QPoint&, int id) override { menu = id; }
    bool WybranoWidokDrzewa() const override { return wybrano; }
};

class PersonEditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // One database serves the whole process, so it is emptied before the three persons are
        // added and again in TearDown.
        KVBaza& b = ProgramDatabase();
        b.Clear();
        b.SetModified(false);
        gBaza = &b;
        gStanProgramu = 0;
        // Makes results that depend on Clock independent of the day of the run.
        Clock::SetFixedNow(QDateTime(QDate(2026, 5, 4), QTime(10, 0)));
        // The order jan, anna, piotr is the order the moving tests expect. The last argument is
        // the sex: 0 for a woman, 1 for a man, 2 for unknown.
        jan = Osoba(b, 11, "Kowalski", "Jan", 1);
        anna = Osoba(b, 12, "Nowak", "Anna", 0);
        piotr = Osoba(b, 13, "Wójcik", "Piotr", 1);
        b.ID = 100;
        PersonEditor::SetHost(&host);
        // With these three functions replaced, the clipboard text and the opened addresses stay in
        // the fixture's own members.
        ed.CzytajSchowek = [this] { return schowek; };
        ed.ZapiszSchowek = [this](const QString& t) { schowek = t; };
        ed.OtworzZewnetrznie = [this](const QString& a) { otwarte << a; };
    }
    void TearDown() override
    {
        // The host is a member of the fixture but is held outside it, so it must be withdrawn
        // before the fixture is destroyed.
        PersonEditor::SetHost(nullptr);
        gStanProgramu = 0;
        Clock::UseSystemClock();
        ProgramDatabase().Clear();
        UstawieniaGlobalne::ProponujPlec = false;
    }

    orma::MessageScriptScope script;
    RecordingHost host;
    PersonEditor ed;
    QString schowek;
    QStringList otwarte;
    TDaneOsoby* jan = nullptr;
    TDaneOsoby* anna = nullptr;
    TDaneOsoby* piotr = nullptr;
};

} // namespace

TEST_F(PersonEditorTest, OpeningShowsHeaderAndNeverMarksAChange)
{
    TDaneOsoby& o = *jan;
    o.ImiePierwsze.clear();
    o.SetRareText(TDaneOsoby::PoleTytul, QStringLiteral("Dr"));
    o.ImieMatki = QStringLiteral("Maria");
    o.NazwiskoMatki = QStringLiteral("Nowak");
    ed.PokazOsobe(o, 10, true, true);
    // The missing first name leaves two blanks between title and surname, and the missing father
    // appears as [?] because the mother is known.
    EXPECT_EQ(ed.Naglowek, QStringLiteral(" Dr  Kowalski (rodzice: [?], Maria z d. Nowak)"));
    EXPECT_FALSE(ed.Szkielet.Zmieniono);
    EXPECT_FALSE(ed.ZapiszEnabled);
    EXPECT_TRUE(ed.BrakNazwy);
    // Opening a person sends no follow-up command to the host.
    EXPECT_EQ(host.idPolecenia, -1);

    // Maiden name equal to the surname and no parents: the name alone.
    o.ImiePierwsze = QStringLiteral("Jan");
    o.Rodowe = o.Nazwisko;
    o.ImieMatki.clear();
    o.NazwiskoMatki.clear();
    o.Notatki = QStringLiteral("a\nb");
    ed.PokazOsobe(o, 10, true, true);
    EXPECT_EQ(ed.Naglowek, QStringLiteral(" Dr Jan Kowalski"));
    // Notes may be stored with a lone \n, but the field shows them with \r\n. This conversion at
    // opening must not count as an edit.
    EXPECT_EQ(ed.Pola.Notatki, QStringLiteral("a\r\nb"));
    EXPECT_EQ(ed.Pola.DataImienin, QStringLiteral("  -  "));
    EXPECT_FALSE(ed.BrakNazwy);
}

TEST_F(PersonEditorTest, BaptismTextShowsTheWholeDateWithItsEnding)
{
    TDaneOsoby& o = *jan;
    o.SetRareText(TDaneOsoby::PoleRelC, QStringLiteral("rzymskokatolickie"));
    o.SetRareText(TDaneOsoby::PoleMiejsceChrztu, QStringLiteral("Kraków"));
    o.SetRareText(TDaneOsoby::PoleMatkaCh, QStringLiteral("Zofia Nowak"));
    // The stored text carries 12031901, which appears below as 12-03-1901.
    o.DataChrztu.FromStoredText(QStringLiteral("#112031901"));
    ed.PokazOsobe(o, 10, true, true);
    // Religion, date and place share the first line and the godmother takes the second. The
    // godfather is not set and leaves no empty line.
    EXPECT_EQ(ed.DaneChrztu, QStringLiteral("rzymskokatolickie: 12-03-1901 Kraków\r\nM.Ch.: Zofia Nowak"));
    // The date ending, when the settings ask for it, follows the date.
    KVData::AddYearEnding = true;
    ed.PokazOsobe(o, 10, true, true);
    // Switched off right after the display because the setting is static and would reach later
    // tests. The text already built in DaneChrztu stays.
    KVData::AddYearEnding = false;
    // The blank before the ending is a no-break space, so a comparison with an ordinary blank
    // would fail.
    EXPECT_EQ(ed.DaneChrztu, QStringLiteral("rzymskokatolickie: 12-03-1901\u00a0r. Kraków\r\nM.Ch.: Zofia Nowak"));
}

TEST_F(PersonEditorTest, MovingButtonsFollowTheVisibleList)
{
    // The third argument, false, opens the person as part of the list rather than singly. Here jan
    // is the first, so only the way forward is open.
    ed.PokazOsobe(*jan, 10, false, false);
    EXPECT_FALSE(ed.PoprzedniaEnabled);
    EXPECT_TRUE(ed.NastepnaEnabled);
    ed.PokazOsobe(*piotr, 10, false, false);
    EXPECT_TRUE(ed.PoprzedniaEnabled);
    EXPECT_FALSE(ed.NastepnaEnabled);
    // Single, or only one person visible: neither.
    ed.PokazOsobe(*anna, 10, true, false);
    EXPECT_FALSE(ed.PoprzedniaEnabled || ed.NastepnaEnabled);
    // Hidden persons are skipped, which leaves jan with no neighbour although three persons are
    // still in the database.
    anna->Widoczna = piotr->Widoczna = false;
    ed.PokazOsobe(*jan, 10, false, false);
    EXPECT_FALSE(ed.PoprzedniaEnabled || ed.NastepnaEnabled);
}

TEST_F(PersonEditorTest, SavingChecksTheOrderOfDates)
{
    // Dates are compared only as far as both are known. Two equal years pass, 05-1900 against
    // 04-1900 fails on the month, and 12-05-1900 against 11-05-1900 fails on the day. An empty
    // birth date or N.N. leaves nothing to compare, so the save goes through.
    const struct
    {
        const char* ur;
        const char* zg;
        bool zapisane;
    } przypadki[] = {{"1900", "1900", true},
                     {"05-1900", "04-1900", false},
                     {"12-05-1900", "11-05-1900", false},
                     {"", "1850", true},
                     {"N.N.", "1850", true}};
    for (const auto& p : przypadki) {
        MessageScript::reset();
        // A row that was saved leaves jan deceased with a date, so he is made living again before
        // the next row opens him.
        jan->Zmarla = false;
        jan->Datazg.Clear();
        ed.PokazOsobe(*jan, 10, false, false);
        ed.Pola.DataUr = QString::fromLatin1(p.ur);
        ed.Pola.Zmarly = true;
        ed.Pola.DataZgonu = QString::fromLatin1(p.zg);
        // Writing to Pola directly tells the editor nothing; this call reports the change.
        ed.ZmianaPola();
        ed.ZapiszDane();
        // The cleared change mark is how the test recognises a successful save.
        EXPECT_EQ(!ed.Szkielet.Zmieniono, p.zapisane) << p.ur << " " << p.zg;
        EXPECT_EQ(jan->Zmarla, p.zapisane) << p.ur;
        if (!p.zapisane) {
            EXPECT_EQ(MessageScript::texts(), QStringList{GetTekst(19)});
        }
    }
}

TEST_F(PersonEditorTest, SavingStoresTheFieldsAndEmptiesDeathDataOfTheLiving)
{
    jan->Zmarla = true;
    jan->Datazg.Parse(QStringLiteral("1950"));
    jan->Miejscezg = QStringLiteral("Kraków");
    jan->FormaPoch = 2;
    jan->SetRareText(TDaneOsoby::PolePrzyczynazgonu, QStringLiteral("Naturalna"));
    // Set to show that a save which empties the death data leaves the linked events alone.
    jan->Zdarzenia = {500};
    ed.PokazOsobe(*jan, 10, false, false);
    EXPECT_TRUE(ed.Pola.Zmarly);
    ed.Pola.Zmarly = false;
    ed.Pola.DataPoch = QStringLiteral("bad date"); // not read for the living
    ed.Pola.Notatki = QStringLiteral("notes");
    ed.Pola.Grupa = QStringLiteral("Kowalscy");
    ed.ZmianaPola();
    ed.ZapiszDane();
    ASSERT_FALSE(ed.Szkielet.Zmieniono);
    EXPECT_FALSE(jan->Zmarla);
    EXPECT_TRUE(jan->Datazg.IsEmpty());
    EXPECT_TRUE(jan->Miejscezg.isEmpty());
    EXPECT_TRUE(jan->Przyczynazgonu().isEmpty());
    EXPECT_EQ(jan->FormaPoch, 0);
    EXPECT_EQ(jan->Notatki, QStringLiteral("notes"));
    EXPECT_EQ(jan->Grupa(), QStringLiteral("Kowalscy"));
    EXPECT_EQ(jan->Zdarzenia, IdList{500});
    EXPECT_TRUE(ProgramDatabase().IsModified());
    EXPECT_GT(jan->Dataaktualizacji, 10);
    // Not single: the form stays open on the saved person.
    EXPECT_EQ(ed.Wynik, -1);

    // A bad burial date stops the deceased, with the focus on its field.
    MessageScript::reset();
    ed.Pola.Zmarly = true;
    // February has no day 31, so this text has the form of a date but cannot be one.
    ed.Pola.DataPoch = QStringLiteral("31-02-1990");
    ed.ZmianaPola();
    ed.ZapiszDane();
    EXPECT_TRUE(ed.Szkielet.Zmieniono);
    // The failed save writes nothing of the death: not even the deceased mark, which was valid in
    // itself, reaches the person.
    EXPECT_FALSE(jan->Zmarla);
    EXPECT_EQ(MessageScript::texts(), QStringList{GetTekst(1)});
}

TEST_F(PersonEditorTest, UnknownSexIsAskedAboutByTheFirstName)
{
    anna->Plec = 2;
    ed.PokazOsobe(*anna, 10, true, false);
    // The answer is queued before the save, because the question comes up inside ZapiszDane.
    MessageScript::push(Button::No);
    ed.ZmianaPola();
    ed.ZapiszDane();
    ASSERT_EQ(MessageScript::records().size(), 1);
    // The question is worded by the first name: Anna is asked about as a woman, Piotr further down
    // as a man.
    EXPECT_TRUE(MessageScript::records().first().text.contains(QStringLiteral("Czy [Anna] to kobieta?")));
    // No to the question about a woman stores 1, a man.
    EXPECT_EQ(anna->Plec, 1);
    // Single mode: the save closed the editor with OK.
    EXPECT_EQ(ed.Wynik, 1);

    // No first name: no question; Cancel keeps the sex unknown.
    MessageScript::reset();
    piotr->Plec = 2;
    ed.PokazOsobe(*piotr, 10, true, false);
    MessageScript::push(Button::Cancel);
    ed.ZmianaPola();
    ed.ZapiszDane();
    EXPECT_EQ(piotr->Plec, 2);
    EXPECT_TRUE(MessageScript::records().first().text.contains(QStringLiteral("Czy [Piotr] to mężczyzna?")));
}

TEST_F(PersonEditorTest, ClosingAndMovingSettleTheChanges)
{
    ed.PokazOsobe(*anna, 10, false, false);
    ed.Pola.Notatki = QStringLiteral("typed");
    ed.ZmianaPola();

    // Cancel: the person and its changes stay.
    MessageScript::push(Button::Cancel);
    // Moving away from a changed person asks first; Cancel gives up the move, not the typed text.
    ed.SpeedButtonPrevClick();
    EXPECT_EQ(ed.EdytowanaOsoba, anna);
    EXPECT_EQ(ed.Pola.Notatki, QStringLiteral("typed"));
    EXPECT_TRUE(ed.Szkielet.Zmieniono);
    MessageScript::push(Button::Cancel);
    // False means that the form must stay open.
    EXPECT_FALSE(ed.FormClose());

    // A failing save keeps the person.
    ed.Pola.DataUr = QStringLiteral("xx");
    MessageScript::push(Button::Yes);
    ed.SpeedButtonPrevClick();
    EXPECT_EQ(ed.EdytowanaOsoba, anna);
    MessageScript::push(Button::Yes);
    EXPECT_FALSE(ed.FormClose());

    // No: the previous person without the changes.
    MessageScript::push(Button::No);
    ed.SpeedButtonPrevClick();
    EXPECT_EQ(ed.EdytowanaOsoba, jan);
    EXPECT_TRUE(anna->Notatki.isEmpty());
    EXPECT_FALSE(ed.Szkielet.Zmieniono);
    // Only the move that went through refreshes the list, with the id of the person now shown; the
    // cancelled and failed ones asked the host for nothing.
    EXPECT_EQ(host.odswiezone, QList<int>{11});
    EXPECT_TRUE(MessageScript::failures().isEmpty());

    // The viewer never asks.
    MessageScript::reset();
    gStanProgramu = StanPrzegladarka;
    // The mark is set by hand, so only the viewer state can explain why no question comes.
    ed.Szkielet.Zmieniono = true;
    EXPECT_TRUE(ed.FormClose());
    EXPECT_TRUE(MessageScript::records().isEmpty());
}

TEST_F(PersonEditorTest, FollowUpRequestsSaveFirst)
{
    ed.PokazOsobe(*jan, 10, true, true);
    EXPECT_TRUE(ed.FormularzEnabled && ed.DrzewoEnabled);
    ed.Pola.DataUr = QStringLiteral("xx");
    ed.ZmianaPola();
    ed.PokazFormularzRodzinny();
    // The refused save leaves both at -1: no request is made and the editor stays open.
    EXPECT_EQ(ed.Polecenie, -1);
    EXPECT_EQ(ed.Wynik, -1);
    ed.PokazDrzewoOsoby(true);
    EXPECT_EQ(host.menu, -1);

    // ZmianaPola is not called again, since the failed save has left the change mark on.
    ed.Pola.DataUr = QStringLiteral("1901");
    ed.PokazFormularzRodzinny();
    EXPECT_EQ(ed.Polecenie, 0);
    // The editor closes with 0 for a follow-up request, as against 1 after a save in single mode.
    // Polecenie tells which request it is: 0 for the family form, 1 for the tree.
    EXPECT_EQ(ed.Wynik, 0);
    EXPECT_EQ(host.idPolecenia, 11);
    EXPECT_EQ(jan->Dataur.GetYear(), 1901);

    // The tree: the menu first, the request once a kind was chosen.
    ed.PokazOsobe(*jan, 10, true, true);
    // With true the call only has the host open its menu for the person. With false it takes up
    // the choice, and does nothing while WybranoWidokDrzewa() returns false.
    ed.PokazDrzewoOsoby(true);
    EXPECT_EQ(host.menu, 11);
    ed.PokazDrzewoOsoby(false);
    EXPECT_EQ(ed.Polecenie, -1);
    host.wybrano = true;
    ed.PokazDrzewoOsoby(false);
    EXPECT_EQ(ed.Polecenie, 1);
    EXPECT_EQ(ed.Wynik, 0);

    // Without the family form or the tree command their buttons are off.
    host.formularz = host.drzewo = false;
    // The host's answers count when a person is shown, so jan is opened again to see the buttons
    // go off.
    ed.PokazOsobe(*jan, 10, true, true);
    EXPECT_FALSE(ed.FormularzEnabled || ed.DrzewoEnabled);
}

TEST_F(PersonEditorTest, PersonTextOfTheClipboard)
{
    TDaneOsoby o;
    o.Nazwisko = QStringLiteral("Nowak");
    o.ImiePierwsze = QStringLiteral("Jan");
    // These three ids mean something only inside their own database; they are set so that the loop
    // below can show they stay out of the text.
    o.IdZdjecieDomyslne = 7;
    o.IdMatkaCh = 8;
    o.IdOjciecCh = 9;
    const QString tekst = EncodePersonText(o);
    ASSERT_TRUE(tekst.endsWith(QLatin1String("\r\n")));
    const QStringList linie = tekst.split(QStringLiteral("\r\n"));
    // After the header line a field takes an opening mark, its number, its value and a closing
    // mark. Two fields with one-line values therefore make 1 + 2 * 4 = 9 lines.
    EXPECT_EQ(linie.mid(0, 9),
              (QStringList{"KV_DANE_OSOBA", "##%%##", "2", "Nowak", "%%##%%", "##%%##", "4", "Jan", "%%##%%"}));
    // Equal counts mean that no \n stands without its \r.
    EXPECT_EQ(tekst.count(QLatin1Char('\n')), tekst.count(QLatin1String("\r\n")));
    // The last item is skipped because the loop reads the one after the current; the text ends in
    // a line break, so that last item is empty anyway.
    for (int i = 0; i + 1 < linie.size(); ++i) {
        if (linie[i] == QLatin1String("##%%##")) {
            EXPECT_FALSE(QStringList({"42", "302", "303"}).contains(linie[i + 1])) << linie[i + 1].toStdString();
            // The second line after an opening mark must belong to the value; a closing mark there
            // would mean an empty field had been written.
            EXPECT_NE(linie[i + 2], QLatin1String("%%##%%")); // no empty value
        }
    }

    // A value's empty middle line survives; a leading empty line is dropped.
    const QString wartosc =
        QStringLiteral("KV_DANE_OSOBA\r\n##%%##\r\n80\r\na\r\n\r\nb\r\n%%##%%\r\n##%%##\r\n2\r\n\r\n"
                       "Nowak\r\n%%##%%\r\n");
    auto pola = DecodePersonText(wartosc);
    ASSERT_TRUE(pola);
    ASSERT_EQ(pola->size(), 2);
    EXPECT_EQ(pola->at(0).value, QStringLiteral("a\r\n\r\nb"));
    EXPECT_EQ(pola->at(1).value, QStringLiteral("Nowak"));

    // Not a person text, and a damaged record: nothing at all is read.
    for (const char* zly : {"KV_DANE_OSOBA", "KV_DANE_OSOBA \r\n", "KV_DANE_OSOBA \r\n##%%##\r\n2\r\nA\r\n%%##%%",
                            "KV_DANE_OSOBA\r\n##%%##\r\n2\r\nA\r\n%%##%%\r\n##%%##\r\nx\r\nB\r\n%%##%%"})
        EXPECT_FALSE(DecodePersonText(QString::fromLatin1(zly))) << zly;
    // Ids a person text must not carry are ignored when read.
    pola = DecodePersonText(QStringLiteral("KV_DANE_OSOBA\r\n##%%##\r\n42\r\n5\r\n%%##%%\r\n##%%##\r\n302\r\n5\r\n"
                                           "%%##%%"));
    // A well-formed text whose fields are all ignored still succeeds with an empty list, unlike a
    // damaged one, which gives no list at all.
    ASSERT_TRUE(pola);
    EXPECT_TRUE(pola->isEmpty());
}

TEST_F(PersonEditorTest, CopyAndPasteCarryTheSavedFieldsOnly)
{
    jan->Dataur.Parse(QStringLiteral("12-03-1901"));
    jan->Miejsceur = QStringLiteral("Kraków");
    jan->Notatki = QStringLiteral("line 1\r\n\r\nline 3");
    jan->SetRareText(TDaneOsoby::PoleNar, QStringLiteral("polska"));
    jan->SetRareText(TDaneOsoby::PoleMiejsceChrztu, QStringLiteral("Wawel"));
    // The events and the default picture are set on both persons with different ids, so the checks
    // after the paste can tell whose were kept.
    jan->Zdarzenia = {501};
    jan->IdZdjecieDomyslne = 601;
    ed.PokazOsobe(*jan, 10, true, false);
    ed.BitBtnKopiujDaneClick();
    EXPECT_TRUE(IsPersonText(schowek));
    EXPECT_EQ(MessageScript::texts(), QStringList{GetTekst(1880)});

    piotr->Zdarzenia = {502};
    piotr->IdZdjecieDomyslne = 602;
    ed.PokazOsobe(*piotr, 10, true, false);
    // Pasting is offered because the clipboard held a person text when the person was opened.
    EXPECT_TRUE(ed.WklejEnabled);
    MessageScript::push(Button::Yes);
    ed.BitBtnWklejDaneClick();
    EXPECT_TRUE(ed.Szkielet.Zmieniono);
    // A paste uses up the clipboard; the second paste below depends on this.
    EXPECT_TRUE(schowek.isEmpty());
    EXPECT_EQ(ed.Pola.Nazwisko, QStringLiteral("Kowalski"));
    EXPECT_EQ(ed.Pola.Imie, QStringLiteral("Jan"));
    // The paste only fills the editor's fields and marks a change. The person in the database gets
    // the data with this save, under his own id.
    ed.ZapiszDane();
    ASSERT_FALSE(ed.Szkielet.Zmieniono);
    EXPECT_EQ(piotr->Id, 13);
    EXPECT_EQ(piotr->Nazwisko, QStringLiteral("Kowalski"));
    EXPECT_EQ(piotr->Dataur.ToStoredText(), jan->Dataur.ToStoredText());
    EXPECT_EQ(piotr->Miejsceur, QStringLiteral("Kraków"));
    EXPECT_EQ(piotr->Notatki, QStringLiteral("line 1\r\n\r\nline 3"));
    EXPECT_EQ(piotr->Nar(), QStringLiteral("polska"));
    EXPECT_EQ(piotr->MiejsceChrztu(), QStringLiteral("Wawel"));
    EXPECT_EQ(piotr->Zdarzenia, IdList{502});
    EXPECT_EQ(piotr->IdZdjecieDomyslne, 602);

    // A second paste finds the clipboard empty; a broken text changes nothing.
    MessageScript::reset();
    MessageScript::push(Button::Yes);
    ed.BitBtnWklejDaneClick();
    // The question before the paste is recorded first, so the refusal is the last text.
    EXPECT_EQ(MessageScript::texts().last(), GetTekst(1892));
    // The first record is sound, but the second has an empty field number. The whole text is
    // refused, so the surname X is not taken either.
    schowek = QStringLiteral("KV_DANE_OSOBA\r\n##%%##\r\n2\r\nX\r\n%%##%%\r\n##%%##\r\n\r\nY\r\n%%##%%\r\n");
    MessageScript::push(Button::Yes);
    ed.BitBtnWklejDaneClick();
    EXPECT_EQ(ed.KopiaOsoby.Nazwisko, QStringLiteral("Kowalski"));
    EXPECT_FALSE(ed.Szkielet.Zmieniono);

    // Declining the save before a copy leaves the clipboard alone.
    schowek = QStringLiteral("other");
    // The mark alone, with no field altered, is enough to make the copy ask about saving first.
    ed.ZmianaPola();
    MessageScript::push(Button::No);
    ed.BitBtnKopiujDaneClick();
    EXPECT_EQ(schowek, QStringLiteral("other"));
}

TEST_F(PersonEditorTest, FieldBehaviour)
{
    // Capitals only for a person opened without a name.
    QString t = QStringLiteral("nowak");
    ed.PokazOsobe(*jan, 10, true, false);
    EXPECT_FALSE(ed.PierwszaLitera(t, 1));
    TDaneOsoby* nowa = Osoba(ProgramDatabase(), 14, "", "", 2);
    ed.PokazOsobe(*nowa, 0, true, false);
    // A letter outside ASCII shows that the capital is not made by plain ASCII rules. With 3 as
    // the second argument, further down, the text is left as it is.
    t = QStringLiteral("ł");
    EXPECT_TRUE(ed.PierwszaLitera(t, 1));
    EXPECT_EQ(t, QStringLiteral("Ł"));
    t = QStringLiteral("nowak");
    EXPECT_FALSE(ed.PierwszaLitera(t, 3));

    // The sex is proposed only for a stored unknown sex.
    UstawieniaGlobalne::ProponujPlec = true;
    ed.Pola.Imie = QStringLiteral("Anna");
    // Person 14 is stored with sex 2, so leaving the first-name field with Anna in it proposes 0.
    ed.LEImieExit();
    EXPECT_EQ(ed.Pola.Plec, 0);
    ed.PokazOsobe(*jan, 10, true, false);
    // Only the field is set to unknown here. The person is stored as a man, so no proposal follows
    // and the 2 stays.
    ed.Pola.Plec = 2;
    ed.Pola.Imie = QStringLiteral("Anna");
    ed.LEImieExit();
    EXPECT_EQ(ed.Pola.Plec, 2);

    // Date texts: an impossible day is not acceptable.
    EXPECT_FALSE(ed.ZmianaDaty(DatePole::Urodzenie, QStringLiteral("31-02-1990")));
    EXPECT_TRUE(ed.ZmianaDaty(DatePole::Urodzenie, QStringLiteral("28-02-1990")));
    EXPECT_TRUE(ed.Szkielet.Zmieniono);

    // A new place is added once on leaving; blanks add nothing.
    KVBaza& b = ProgramDatabase();
    // The name is left twice and then blanks once, but the count may rise by one only.
    const int przed = b.GetMiejsceCount(false);
    ed.ComboBoxMiejsceUrExit(QStringLiteral("Gniezno"));
    ed.ComboBoxMiejsceUrExit(QStringLiteral("Gniezno"));
    ed.ComboBoxMiejsceUrExit(QStringLiteral("   "));
    EXPECT_EQ(b.GetMiejsceCount(false), przed + 1);
    EXPECT_TRUE(ed.Miejsca.contains(QStringLiteral("Gniezno")));

    // A new man gets his surname as maiden name on entering the field.
    nowa->Nowa = true;
    ed.PokazOsobe(*nowa, 0, true, false);
    ed.Pola.Nazwisko = QStringLiteral("Zieliński");
    ed.Pola.Plec = 1;
    EXPECT_TRUE(ed.LENazwiskoRodoweEnter());
    EXPECT_EQ(ed.Pola.Rodowe, QStringLiteral("Zieliński"));
    ed.Pola.Rodowe.clear();
    ed.Pola.Plec = 0;
    EXPECT_FALSE(ed.LENazwiskoRodoweEnter());

    // E-mail: a mailto address alone.
    ed.Pola.Email = QStringLiteral("jan@example.org");
    ed.LEemail1DblClick();
    // What follows the ? in a mailto address is read as mail header fields, so this text must open
    // nothing and the list keeps just the first address.
    ed.Pola.Email = QStringLiteral("jan@example.org?attach=/etc/passwd");
    ed.LEemail1DblClick();
    EXPECT_EQ(otwarte, QStringList{"mailto:jan@example.org"});
}

TEST_F(PersonEditorTest, LinkedWindowsWriteWhereTheyShould)
{
    KVBaza& b = ProgramDatabase();
    int zdarzeniaWywolan = 0;
    // The hook gets the kind of link and the person's id, changes the list in place and returns
    // true to report a change.
    ed.Hooks.zdarzenia = [&](int rodzaj, int id, const QString&, IdList& ids) {
        ++zdarzeniaWywolan;
        EXPECT_EQ(rodzaj, 1);
        EXPECT_EQ(id, 12);
        ids << 900;
        return true;
    };
    ed.Hooks.komentarze = [](KVCommentList& k, const QString&) {
        k.Add(QStringLiteral("n"), QStringLiteral("v"));
        return true;
    };
    // The hooks are set before the person is opened, because the linked buttons are enabled
    // according to them.
    ed.PokazOsobe(*anna, 10, true, false);
    EXPECT_TRUE(ed.Zdarzenia.enabled);
    EXPECT_FALSE(ed.Zrodla.enabled); // no hook
    ed.BitBtn2zdaClick();
    ed.SpeedButtonKomentOldClick();
    EXPECT_TRUE(ed.Szkielet.Zmieniono);
    // The caption shows the new count at once, before any save.
    EXPECT_EQ(ed.Zdarzenia.caption, QString(QLatin1Char('&') + GetTekst(66) + QStringLiteral(" (1)")));
    MessageScript::push(Button::No);
    EXPECT_TRUE(ed.FormClose());
    // After the declined save anna has the event but not the comment: linked ids go straight to
    // the person, while comments wait in the editor for a save.
    EXPECT_EQ(anna->Zdarzenia, IdList{900});
    EXPECT_EQ(anna->Komentarze.Count(), 0);
    EXPECT_EQ(zdarzeniaWywolan, 1);

    // A grave card created here and cancelled leaves none; saved, it stays.
    bool zapisz = false;
    // The hook holds zapisz by reference, so one function plays both the cancelled window and the
    // saved one.
    ed.Hooks.kartaGrobu = [&](TKartaGrobu& k, bool nowa) {
        EXPECT_TRUE(nowa);
        // The new card already lists the person before its window opens.
        EXPECT_EQ(k.Osoby, IdList{12});
        return zapisz;
    };
    ed.KartaGrobuPokaz();
    EXPECT_EQ(b.GetKartaGrobuCount(false), 0);
    zapisz = true;
    ed.KartaGrobuPokaz();
    EXPECT_EQ(b.GetKartaGrobuCount(false), 1);
    EXPECT_EQ(host.tytuly, 1);

    // No calculator on an invalid birth date; a valid one opens it.
    QList<int> kalkulator;
    ed.Hooks.kalkulator = [&](int id) { kalkulator << id; };
    ed.PokazOsobe(*anna, 10, false, false);
    // No change is reported here, so the birth date itself has to be checked, not only the change
    // mark.
    ed.Pola.DataUr = QStringLiteral("xx");
    ed.SpeedButtonWydrukClick(0);
    EXPECT_TRUE(kalkulator.isEmpty());
    ed.Pola.DataUr = QStringLiteral("1950");
    ed.ZmianaPola();
    ed.SpeedButtonWydrukClick(0);
    EXPECT_EQ(kalkulator, QList<int>{12});
    EXPECT_FALSE(ed.Szkielet.Zmieniono); // saved first
}

TEST_F(PersonEditorTest, PictureClickAddsOneDefaultPicture)
{
    QTemporaryDir dir;
    const QString plik = dir.filePath(QStringLiteral("portret.jpg"));
    // A real, if tiny, image is written so that there is an actual picture file to add.
    QImage(4, 4, QImage::Format_RGB32).save(plik);
    UstawieniaGlobalne::PictureType = 1; // used where it lies
    const bool publiczne = UstawieniaGlobalne::ZdjeciaPubliczne;
    KVBaza& b = ProgramDatabase();
    for (bool publiczne2 : {false, true}) {
        UstawieniaGlobalne::ZdjeciaPubliczne = publiczne2;
        // Each pass takes another person, because one who already has a default picture would get
        // it viewed instead of a new one added.
        TDaneOsoby* o = publiczne2 ? piotr : jan;
        ed.Hooks.wybierzZdjecie = [&] { return plik; };
        ed.PokazOsobe(*o, 10, true, false);
        const int przed = b.GetZdjecieCount(false);
        ed.PokazWstawZdjecieDomyslne();
        ASSERT_EQ(b.GetZdjecieCount(false), przed + 1);
        const TZdjecie* z = b.FindZdjecie(o->IdZdjecieDomyslne);
        ASSERT_NE(z, nullptr);
        // The picture is both listed with the person and made the default, directly in the
        // database and without a save.
        EXPECT_EQ(o->Zdjecia, IdList{z->ID});
        // The editor's copy has to follow, or it would still hold the old id while the person has
        // the new one.
        EXPECT_EQ(ed.KopiaOsoby.IdZdjecieDomyslne, z->ID);
        // The name is the file name without its ending: portret.jpg gives portret.
        EXPECT_EQ(z->Nazwa, QStringLiteral("portret"));
        EXPECT_EQ(z->IsPrywatne(), !publiczne2);
        // A second click views it: the viewer cannot, so the system opens the picture.
        ed.PokazWstawZdjecieDomyslne();
        EXPECT_EQ(b.GetZdjecieCount(false), przed + 1);
    }
    // One opening per pass, from the second click; adding a picture opens nothing.
    EXPECT_EQ(otwarte.size(), 2);
    UstawieniaGlobalne::ZdjeciaPubliczne = publiczne;
}

namespace {

// The lists as a pass per field over the database gives them.
QStringList ListaPol(const KVBaza& b, std::initializer_list<int> pola, int plec, const QStringList& stale = {},
                     bool staleNaKoncu = false)
{
    SortedStringList lista;
    // Of texts that differ only in case the first added stays, so it matters whether the fixed
    // texts go in before or after the collected ones.
    if (!staleNaKoncu)
        for (const QString& t : stale)
            lista.Add(t);
    // Only 0 and 1 restrict the collecting to one sex; -1 and 2 collect from persons without that
    // limit.
    const int rodzaj = plec == 0 || plec == 1 ? ZbieranieRodzaj::OsobyPlci : ZbieranieRodzaj::Osoby;
    for (int pole : pola)
        CollectFieldValues(b, pole, lista, false, rodzaj, plec);
    if (staleNaKoncu)
        for (const QString& t : stale)
            lista.Add(t);
    return lista.Items();
}

} // namespace

TEST_F(PersonEditorTest, SuggestionListsHoldTheValuesOfThePersons)
{
    KVBaza& b = ProgramDatabase();
    // Case variants (the first met stays), repeats, values of both sexes and
    // of persons of unknown sex.
    const struct
    {
        int id;
        const char* nazwisko;
        const char* imie;
        int plec;
        const char* inne;
    } dane[] = {{20, "nowak", "maria", 0, "rolnik"},   {21, "Zieliński", "Adam", 1, "Kowal"},
                {22, "NOWAK", "Ewa", 0, "kowal"},      {23, "Dąb", "Alex", 2, "ślusarz"},
                {24, "Zieliński", "Ola", 0, "Rolnik"}, {25, "Ćwik", "jan", 1, ""}};
    for (const auto& d : dane) {
        TDaneOsoby* o = Osoba(b, d.id, d.nazwisko, d.imie, d.plec);
        // The ending is the field number modulo 7, which keeps most fields apart: for person 20,
        // field 19 gets rolnik5 and field 20 gets rolnik6. An empty text still leaves the digit as
        // a value.
        for (int pole : {3, 5, 19, 20, 31, 250, 306, 330})
            o->SetAttributeText(pole, QString::fromUtf8(d.inne) + QString::number(pole % 7));
    }
    // Anna was added before persons 20 to 25, so her Rolnik5 is met before the rolnik5 of person
    // 20 and decides the spelling.
    anna->SetAttributeText(19, QStringLiteral("Rolnik5"));
    ed.PokazOsobe(*piotr, 10, true, true);
    EXPECT_EQ(ed.Zawody, ListaPol(b, {19, 20}, -1));
    EXPECT_EQ(ed.Narodowosci, ListaPol(b, {250}, -1));
    EXPECT_EQ(ed.Wyznania, ListaPol(b, {306}, -1));
    EXPECT_EQ(ed.Tytuly, ListaPol(b, {330}, -1, PersonEditor::StaleTytuly(), true));
    // Each sex click must rebuild these three lists. The unknown sex, 2, comes last and has to
    // bring back the values of all persons.
    for (int plec : {1, 0, 2}) {
        ed.ComboBoxPleclChange(plec);
        EXPECT_EQ(ed.Nazwiska, ListaPol(b, {2, 3}, plec)) << plec;
        EXPECT_EQ(ed.Imiona, ListaPol(b, {4, 5}, plec)) << plec;
        EXPECT_EQ(ed.Przyczyny, ListaPol(b, {31}, plec, PersonEditor::StalePrzyczyny())) << plec;
    }
    // Anna Nowak comes first in the list.
    EXPECT_TRUE(ed.Nazwiska.contains(QStringLiteral("Nowak")));
    // contains() compares exactly, so these two checks prove that the other spellings were merged
    // and not merely sorted next to Nowak.
    EXPECT_FALSE(ed.Nazwiska.contains(QStringLiteral("nowak")));
    EXPECT_FALSE(ed.Nazwiska.contains(QStringLiteral("NOWAK")));

    // A person added or a name changed while the editor is open reaches the
    // next sex click.
    Osoba(b, 30, "Grab", "Zuzanna", 0);
    // The person went into the database past the editor, so a list kept from the opening would
    // miss her.
    ed.ComboBoxPleclChange(0);
    EXPECT_TRUE(ed.Nazwiska.contains(QStringLiteral("Grab")));
    anna->SetAttributeText(4, QStringLiteral("Halina"));
    ed.ComboBoxPleclChange(0);
    EXPECT_TRUE(ed.Imiona.contains(QStringLiteral("Halina")));
    // Comparing the whole list also catches a former first name left behind after the change to
    // Halina.
    EXPECT_EQ(ed.Imiona, ListaPol(b, {4, 5}, 0));
}
