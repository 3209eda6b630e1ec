/*
 * Tests how pasted and typed coordinates are read, how a map address is built and opened, and how
 * the place editor checks and saves a place. The paste functions do not touch any field: they
 * return a list of texts to write and the numbers of messages to show. The editor is opened on a
 * place, given a full set of fields and asked to save, and its Szkielet part holds the changed and
 * saved state that also decides whether a move to another place goes ahead. Messages are answered
 * from a script, so answers are queued before the call that asks.
 */
#include <gtest/gtest.h>

#include "editors/Coordinates.h"
#include "editors/EditorPlaces.h"
#include "editors/PlaceEditor.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TMiejsce.h"

using orma::Button;
using orma::MessageScript;

namespace {

// Gives the text left in one field after all writes have been applied in order; with szerokosc
// true that is the latitude. Without a write for the field the result is a null string, which
// compares equal to the "" in the case tables.
QString pierwszyTekst(const WklejenieWspolrzednych& w, bool szerokosc)
{
    QString t;
    for (const auto& z : w.zapisy)
        if (z.szerokosc == szerokosc)
            t = z.tekst; // the last write stays
    return t;
}

// Used by the editor tests alone; the coordinate tests need no database and run without it.
class PlaceEditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = gBaza;
        // Held for one test and undone in TearDown, before this database is destroyed.
        gBaza = &baza;
    }
    void TearDown() override { gBaza = m_previous; }

    TMiejsce* miejsce(int id, const QString& nazwa)
    {
        auto* m = new TMiejsce;
        m->ID = id;
        m->Nazwa = nazwa;
        // Puts the place into the database under the id and name set above, so both have to be
        // filled in first. The pointer is returned because the tests later look at the same
        // record.
        baza.RegisterMiejsce(m, QString(), -1, -1, -1);
        return m;
    }
    // Opens the editor on the place, types the fields and saves.
    bool zapisz(PlaceEditor& e, TMiejsce* m, const std::function<void(PlaceEditor::Pola&)>& zmien,
                int* bledne = nullptr)
    {
        // Opening comes first because it sets the saved and changed state anew. The fields then
        // start from the record, so zmien needs to set only what a test is about.
        e.EdytujMiejsce(baza, m, -1, true);
        PlaceEditor::Pola pola = PlaceEditor::PolaMiejsca(*m);
        zmien(pola);
        // Set by hand in place of the window, which would mark the edit while the user types. It
        // comes after the opening, which starts a fresh editing state.
        e.Szkielet.Zmieniono = true;
        return e.Zapisz(baza, pola, bledne);
    }

    orma::MessageScriptScope m_script;
    KVBaza baza;
    KVBaza* m_previous = nullptr;
};

} // namespace

// ---- coordinates -----------------------------------------------------------------------------

TEST(CoordinatesTest, DegreesMinutesSecondsPaste)
{
    struct Case
    {
        const char* schowek;
        QString szerokosc, dlugosc;
        int komunikaty564;
    };
    // Degrees, minutes and seconds become one number with seven decimals: 52 + 11/60 + 12/3600 =
    // 52.1866667. The letter may stand before or after its numbers and chooses the field, with S
    // and W making the value negative. Numbers with no letter are refused with a message, a letter
    // with no numbers counts as 0, and an empty clipboard is passed over in silence.
    const Case cases[] = {
        {"N 52° 11' 12'' E 21° 0' 5''", "52.1866667", "21.0013889", 0},
        {"51°17'05.3''N", "51.2848056", "", 0},
        {"51°17'05,3''N", "51.2848056", "", 0},
        {"S 33° 52' 4''", "-33.8677778", "", 0},
        {"W 0° 30'", "", "-0.5000000", 0},
        {"n 52 11 12", "52.1866667", "", 0},
        {"N", "0.0000000", "", 0},
        {"N -52 30", "52.5000000", "", 0}, // only the letter gives the sign
        {"N 10 N 20", "20.0000000", "", 0},
        {"52 11 12", "", "", 1},
        {"", "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.schowek);
        const WklejenieWspolrzednych w = ParsujWspolrzedneDMS(QString::fromUtf8(c.schowek));
        EXPECT_EQ(pierwszyTekst(w, true), c.szerokosc);
        EXPECT_EQ(pierwszyTekst(w, false), c.dlugosc);
        EXPECT_EQ(w.komunikaty.count(564), c.komunikaty564);
    }
}

TEST(CoordinatesTest, DecimalPaste)
{
    struct Case
    {
        const char* schowek;
        QString szerokosc, dlugosc;
        bool blad;
    };
    // A comma separates the two values when the decimals use points, but a semicolon is needed
    // when they use commas: "54,88, 23,23" could be split in more than one way and is refused.
    // Only the split is judged here, so "abc; def" passes; whether a text is a number in range is
    // checked when the place is saved.
    const Case cases[] = {
        {"54.88, 23.23", "54.88", "23.23", false},
        {"54,88; 23,23", "54.88", "23.23", false},
        {"54,88, 23,23", "", "", true},
        {"abc; def", "abc", "def", false},
        {"\"54,88\"; \"23,23\"", "54.88", "23.23", false},
        {"54.88", "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.schowek);
        const WklejenieWspolrzednych w = ParsujWspolrzedneDziesietne(QString::fromUtf8(c.schowek));
        EXPECT_EQ(w.komunikaty.contains(1610), c.blad);
        // An error and writes exclude each other, so a refused paste leaves both fields as they
        // were.
        EXPECT_EQ(w.zapisy.isEmpty(), c.blad);
        EXPECT_EQ(pierwszyTekst(w, true), c.szerokosc);
        EXPECT_EQ(pierwszyTekst(w, false), c.dlugosc);
    }
}

TEST(CoordinatesTest, MapAddressEncodesTheTextsAndOpensWebAddressesOnly)
{
    const QUrl a = AdresMapy(QStringLiteral("https://maps.example.org"), QStringLiteral("52.1866667"),
                             QStringLiteral("21.0013889"));
    EXPECT_TRUE(a.toString(QUrl::FullyEncoded)
                    .endsWith(QStringLiteral("/maps?q=52.1866667,21.0013889&hl=pl&t=h&z=19&maptype=satellite")));
    // A typed text cannot add query keys or leave the address.
    const QUrl b =
        AdresMapy(QStringLiteral("https://maps.example.org"), QStringLiteral("1&z=1#x"), QStringLiteral("2 3"));
    EXPECT_EQ(b.host(), QStringLiteral("maps.example.org"));
    EXPECT_TRUE(b.fragment().isEmpty());
    // The typed "&", "=" and "#" arrive as %26, %3D and %23, so the whole text stays inside the q
    // value. The comma between the two coordinates is not encoded.
    EXPECT_TRUE(b.toString(QUrl::FullyEncoded).contains(QStringLiteral("q=1%26z%3D1%23x,2%203&hl=pl")));

    QList<QUrl> otwarte;
    // The opener is a global that can be replaced. Here it collects addresses, so no browser
    // starts and a refused address shows up as a missing entry.
    const auto poprzedni = OtwieranieAdresu;
    OtwieranieAdresu = [&](const QUrl& u) { otwarte << u; };
    EXPECT_TRUE(OtworzMape(a));
    EXPECT_FALSE(OtworzMape(AdresMapy(QStringLiteral("file:///etc"), QStringLiteral("1"), QStringLiteral("2"))));
    EXPECT_FALSE(OtworzMape(AdresMapy(QStringLiteral("javascript:alert(1)//"), QString(), QString())));
    // Put back before the ASSERT below, which could end the test early. The replacement refers to
    // the local list otwarte and must not be called once this test is over.
    OtwieranieAdresu = poprzedni;
    ASSERT_EQ(otwarte.size(), 1);
    EXPECT_EQ(otwarte.first(), a);
}

TEST(CoordinatesTest, ReadingFollowsTheCommaRuleNotTheLocale)
{
    // Point and comma both mark the decimals, so one typed value reads the same on any system.
    EXPECT_EQ(CzytajWspolrzedna(QStringLiteral("52.25")), 52.25);
    EXPECT_EQ(CzytajWspolrzedna(QStringLiteral("52,25")), 52.25);
    EXPECT_FALSE(CzytajWspolrzedna(QStringLiteral("1.2.3")));
    EXPECT_FALSE(CzytajWspolrzedna(QStringLiteral("abc")));
    // Common number readers accept "nan". It has to be refused here, since a NaN is neither below
    // nor above a limit and could pass a range check.
    EXPECT_FALSE(CzytajWspolrzedna(QStringLiteral("nan")));
    EXPECT_EQ(TekstWspolrzednej(-0.5), QStringLiteral("-0.5000000"));
}

// ---- place editor ----------------------------------------------------------------------------

TEST_F(PlaceEditorTest, CoordinateRangesAndNameChecks)
{
    // Exists only to own the name that the last case tries to take. Saving Kraków under its own
    // name is not a duplicate.
    miejsce(1, QStringLiteral("Warszawa"));
    TMiejsce* m = miejsce(2, QStringLiteral("Kraków"));
    struct Case
    {
        QString nazwa, sz, dl;
        int tekst; // 0: saved
        int pole;
    };
    // The limits themselves are allowed, and 90.0000001 is already too much. The name is checked
    // before the coordinates: an empty name together with latitude 91 gives message 552, not 562.
    // A comma as decimal mark is accepted.
    const Case cases[] = {
        {"Kraków", "90", "180", 0, -1},
        {"Kraków", "-90", "-180", 0, -1},
        {"Kraków", "", "", 0, -1},
        {"Kraków", "52,25", "", 0, -1},
        {"Kraków", "90.0000001", "", 562, PlaceEditor::Szerokosc},
        {"Kraków", "91", "", 562, PlaceEditor::Szerokosc},
        {"Kraków", "abc", "", 562, PlaceEditor::Szerokosc},
        {"Kraków", "", "180.5", 563, PlaceEditor::Dlugosc},
        {"", "91", "", 552, PlaceEditor::Nazwa},
        {"Warszawa", "", "", 553, PlaceEditor::Nazwa},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString(c.nazwa + QLatin1Char('/') + c.sz + QLatin1Char('/') + c.dl).toStdString());
        MessageScript::reset();
        // Set again for each case, because a successful save overwrites it; a refused save is
        // recognised by the "1" still being there.
        m->Szerokosc = QStringLiteral("1");
        PlaceEditor e;
        int bledne = -1;
        const bool zapisano = zapisz(
            e, m,
            [&](PlaceEditor::Pola& p) {
                p[PlaceEditor::Nazwa] = c.nazwa;
                p[PlaceEditor::Szerokosc] = c.sz;
                p[PlaceEditor::Dlugosc] = c.dl;
            },
            &bledne);
        EXPECT_EQ(zapisano, c.tekst == 0);
        // Names the field the message is about, and is -1 after a successful save.
        EXPECT_EQ(bledne, c.pole);
        if (c.tekst) {
            EXPECT_EQ(MessageScript::texts(), QStringList{GetTekst(c.tekst)});
            EXPECT_EQ(m->Szerokosc, QStringLiteral("1")); // the record unchanged
            EXPECT_TRUE(e.Szkielet.Zmieniono);
            EXPECT_FALSE(e.Szkielet.ZapisanoDane);
        } else {
            // The text is kept the way it was typed, so "52,25" keeps its comma even though the
            // check reads it as a number.
            EXPECT_EQ(m->Szerokosc, c.sz); // stored as typed
            EXPECT_TRUE(e.Szkielet.ZapisanoDane);
        }
    }
}

TEST_F(PlaceEditorTest, RenameAsksAndChangesExactUsesOnly)
{
    miejsce(1, QStringLiteral("warszawa"));
    TMiejsce* m = miejsce(2, QStringLiteral("Kraków"));
    auto* jan = new TDaneOsoby;
    jan->Id = 10;
    // The two places differ only in the case of the first letter. A rename follows exact matches,
    // so the birth place changes and the other stays.
    jan->Miejsceur = QStringLiteral("Kraków");
    jan->Miejscezg = QStringLiteral("kraków");
    baza.AddOsoba(jan);
    const auto nazwij = [](const QString& n) { return [n](PlaceEditor::Pola& p) { p[PlaceEditor::Nazwa] = n; }; };

    // NIE: nothing stored, the edits stay in the window.
    MessageScript::push(Button::No);
    PlaceEditor e;
    EXPECT_FALSE(zapisz(e, m, nazwij(QStringLiteral("Krakow"))));
    EXPECT_EQ(MessageScript::texts(), QStringList{GetTekst(561)});
    EXPECT_EQ(m->Nazwa, QStringLiteral("Kraków"));
    EXPECT_EQ(jan->Miejsceur, QStringLiteral("Kraków"));
    EXPECT_TRUE(e.Szkielet.Zmieniono);

    MessageScript::reset();
    MessageScript::push(Button::Yes);
    // The helper opens the editor on the place again, so the edits refused before are gone and the
    // new name is typed afresh.
    EXPECT_TRUE(zapisz(e, m, nazwij(QStringLiteral("Krakow"))));
    EXPECT_EQ(m->Nazwa, QStringLiteral("Krakow"));
    EXPECT_EQ(jan->Miejsceur, QStringLiteral("Krakow"));
    EXPECT_EQ(jan->Miejscezg, QStringLiteral("kraków"));

    // Differing only in letter case from another place is accepted; a new
    // place (empty stored name) never asks.
    MessageScript::reset();
    auto nowe = std::make_unique<TMiejsce>();
    nowe->ID = baza.NextId();
    // No answer is queued for this save, so a question would be seen in the two checks below.
    EXPECT_TRUE(zapisz(e, nowe.get(), nazwij(QStringLiteral("Warszawa"))));
    EXPECT_TRUE(MessageScript::texts().isEmpty());
    EXPECT_TRUE(MessageScript::failures().isEmpty());
}

// B lies between two neighbours, so a move has somewhere to go. CelPrzejscia returns the id to
// move to, or -1 to stay.
TEST_F(PlaceEditorTest, MoveQuestionCancelStaysWithTheEdits)
{
    miejsce(1, QStringLiteral("A"));
    TMiejsce* b = miejsce(2, QStringLiteral("B"));
    miejsce(3, QStringLiteral("C"));
    struct Case
    {
        Button odpowiedz;
        int cel;
        QString sz;
    };
    // Cancel stays and stores nothing, No moves on and drops the 45, and Yes stores it before
    // moving to place 3.
    const Case cases[] = {
        {Button::Cancel, -1, "1"},
        {Button::No, 3, "1"},
        {Button::Yes, 3, "45"},
    };
    for (const Case& c : cases) {
        MessageScript::reset();
        b->Szerokosc = QStringLiteral("1");
        PlaceEditor e;
        e.EdytujMiejsce(baza, b, 1, true);
        EXPECT_EQ(e.Szkielet.IdPoprzedni, 1);
        PlaceEditor::Pola pola = PlaceEditor::PolaMiejsca(*b);
        pola[PlaceEditor::Szerokosc] = QStringLiteral("45");
        e.Szkielet.Zmieniono = true;
        MessageScript::push(c.odpowiedz);
        // The save callback returns nothing, so whether the save worked has to be read from the
        // state that Zapisz leaves in Szkielet.
        EXPECT_EQ(e.Szkielet.CelPrzejscia(false, [&] { e.Zapisz(baza, pola); }), c.cel);
        EXPECT_EQ(b->Szerokosc, c.sz);
    }
    // Yes with a bad latitude: the message and no move.
    MessageScript::reset();
    PlaceEditor e;
    e.EdytujMiejsce(baza, b, 1, true);
    PlaceEditor::Pola pola = PlaceEditor::PolaMiejsca(*b);
    pola[PlaceEditor::Szerokosc] = QStringLiteral("95");
    e.Szkielet.Zmieniono = true;
    MessageScript::push(Button::Yes);
    // Latitude 95 is refused during the save, so the Yes turns into staying at the place with the
    // edits still open.
    EXPECT_EQ(e.Szkielet.CelPrzejscia(false, [&] { e.Zapisz(baza, pola); }), -1);
    EXPECT_TRUE(MessageScript::texts().contains(GetTekst(562)));
}

TEST_F(PlaceEditorTest, MultimediaChangeOfANewPlaceSetsTheSavedMarker)
{
    auto nowe = std::make_unique<TMiejsce>();
    PlaceEditor e;
    e.EdytujMiejsce(baza, nowe.get(), -1, true);
    EXPECT_FALSE(e.Szkielet.ZapisanoDane);
    // Marks the place as saved although Zapisz was not called. The mark belongs to one opening,
    // and EdytujMiejsce clears it even for the same record.
    e.PoZmianieMultimediow();
    EXPECT_TRUE(e.Szkielet.ZapisanoDane);
    // The next fresh opening starts unsaved again.
    e.EdytujMiejsce(baza, nowe.get(), -1, true);
    EXPECT_FALSE(e.Szkielet.ZapisanoDane);
}
