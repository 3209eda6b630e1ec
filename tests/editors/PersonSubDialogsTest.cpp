/*
 * Tests the logic behind the person editor's smaller dialogs: contact data, other data,
 * documentation entries and the question asked on closing. A dialog object is first shown a record
 * and remembers it; saving then takes the typed fields, writes them to that record and reports
 * through ZapisanoDane whether anything was stored. The last tests add the editor's side, where a
 * callback plays the dialog and its results have to reach the editor's own fields or copy. Some
 * state is shared by the whole program, namely the remembered address, a global setting and the
 * clock, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include "FamilyBuilder.h"
#include "editors/PersonSubDialogs.h"
#include "foundation/Clock.h"
#include "foundation/DayNumber.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"

namespace {

class PersonSubDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = gBaza;
        gBaza = &baza;
        // The remembered address outlives a dialog and a test. Without this reset, an address left
        // by an earlier test would make Wstaw succeed where nothing should be remembered.
        ContactData::Zapamietany() = {};
    }
    // Globals that single tests change are put back here and not in the tests, because TearDown
    // also runs after a failed assertion has ended a test early.
    void TearDown() override
    {
        gBaza = m_previous;
        UstawieniaGlobalne::DolaczDomyslneWyksztalcenie = true;
        Clock::UseSystemClock();
    }

    TDaneOsoby* osoba(int id) { return orma::test::Osoba(baza, id, {}); }

    orma::MessageScriptScope m_script;
    KVBaza baza;
    KVBaza* m_previous = nullptr;
};

} // namespace

// Saving blank fields is a real change when the record had texts: they are removed, not kept as a
// fallback for empty input.
TEST_F(PersonSubDialogsTest, ContactSavedEmptyClearsFieldsAndMarksModified)
{
    TDaneOsoby* o = osoba(1);
    o->SetRareText(TDaneOsoby::PoleMiejscowosc, QStringLiteral("Wola"));
    o->SetRareText(TDaneOsoby::PoleTelefon, QStringLiteral("123"));
    o->SetRareText(TDaneOsoby::PoleWWW, QStringLiteral("x.pl"));
    o->SetRareText(TDaneOsoby::PoleUlica, QStringLiteral("Polna"));
    baza.SetModified(false);
    ContactData d;
    // Has to come before ZapiszAdres, which is given no person and writes to the one shown here.
    d.PokazAdres(*o);
    ContactData::Pola puste;
    d.ZapiszAdres(baza, puste);
    EXPECT_TRUE(d.ZapisanoDane);
    EXPECT_TRUE(baza.IsModified());
    EXPECT_EQ(ContactData::PolaOsoby(*o), puste);
}

TEST_F(PersonSubDialogsTest, RememberedAddressGoesIntoAnotherPersonsDialog)
{
    ContactData::Pola p;
    EXPECT_FALSE(ContactData::Wstaw(p)); // nothing remembered: nothing put
    // The remembered set includes a telephone, and the target already has another one. This shows
    // both that Wstaw fills in the address fields and that it leaves a field outside the address
    // untouched.
    ContactData::Pola a;
    a[ContactData::Miejscowosc] = QStringLiteral("Wola");
    a[ContactData::Kod] = QStringLiteral("00-001");
    a[ContactData::Numer] = QStringLiteral("5");
    a[ContactData::Telefon] = QStringLiteral("999");
    ContactData::Zapamietaj(a);
    ContactData::Pola b;
    b[ContactData::Telefon] = QStringLiteral("111");
    ASSERT_TRUE(ContactData::Wstaw(b));
    EXPECT_EQ(b[ContactData::Miejscowosc], QStringLiteral("Wola"));
    EXPECT_EQ(b[ContactData::Kod], QStringLiteral("00-001"));
    EXPECT_EQ(b[ContactData::Numer], QStringLiteral("5"));
    EXPECT_EQ(b[ContactData::Telefon], QStringLiteral("111")); // not part of the address
}

TEST_F(PersonSubDialogsTest, PostOfficesByPostalCode)
{
    const struct
    {
        const char* kod;
        const char* poczta;
    } dane[] = {{"AB-123", "Wola"}, {"ab-123", "Lipa"}, {"XY-1", "Brzoza"}};
    int id = 1;
    for (const auto& d : dane) {
        TDaneOsoby* o = osoba(id++);
        o->SetRareText(TDaneOsoby::PoleKod, QString::fromUtf8(d.kod));
        o->SetRareText(TDaneOsoby::PolePoczta, QString::fromUtf8(d.poczta));
    }
    // Letter case in the code is ignored, so persons 1 and 2 both match. Lipa comes first although
    // Wola was entered first, because the result is sorted.
    EXPECT_EQ(ContactData::Poczty(baza, QStringLiteral("ab-123")), (QStringList{"Lipa", "Wola"}));
    // A code nobody has gives all post offices instead of an empty list, and an empty code does
    // the same, so there is something to pick from in either case.
    EXPECT_EQ(ContactData::Poczty(baza, QStringLiteral("zz")), (QStringList{"Brzoza", "Lipa", "Wola"}));
    EXPECT_EQ(ContactData::Poczty(baza, QString()), (QStringList{"Brzoza", "Lipa", "Wola"}));
}

// Only http and https go to the browser (a bare host gets http://), mail as mailto.
TEST_F(PersonSubDialogsTest, WhatADoubleClickOpens)
{
    const struct
    {
        const char* tekst;
        // An empty url means that nothing may be opened. The example.pl:8080/x row is the delicate
        // one: by URL syntax the part before the colon could be read as a scheme, yet it has to be
        // taken as a host with a port.
        const char* url;
    } www[] = {
        {"www.example.pl", "http://www.example.pl"},
        {"https://example.pl/a?b=1", "https://example.pl/a?b=1"},
        {"example.pl:8080/x", "http://example.pl:8080/x"},
        {"", ""},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"/usr/bin/xterm", ""},
        {"ftp://example.pl", ""},
    };
    for (const auto& c : www)
        EXPECT_EQ(ContactData::AdresWWW(QString::fromUtf8(c.tekst)).toString(), QString::fromUtf8(c.url)) << c.tekst;
    EXPECT_EQ(ContactData::AdresEmail(QStringLiteral("jan@example.pl")).toString(),
              QStringLiteral("mailto:jan@example.pl"));
    EXPECT_FALSE(ContactData::AdresEmail(QString()).isValid());
    // A text with a web scheme is refused as mail, not turned into a mailto address.
    EXPECT_FALSE(ContactData::AdresEmail(QStringLiteral("http://x.pl")).isValid());
}

TEST_F(PersonSubDialogsTest, EducationListAndNameDay)
{
    TDaneOsoby* o = osoba(1);
    o->SetRareText(TDaneOsoby::PoleWyksztalcenie, QStringLiteral("doktorat"));
    // With the defaults off, the list holds just what the database's persons have. With them on,
    // both kinds are offered, so a person's own entry must not be lost among the defaults.
    UstawieniaGlobalne::DolaczDomyslneWyksztalcenie = false;
    EXPECT_EQ(OtherData::Wyksztalcenie(baza), (QStringList{"doktorat"}));
    UstawieniaGlobalne::DolaczDomyslneWyksztalcenie = true;
    EXPECT_TRUE(OtherData::Wyksztalcenie(baza).contains(QStringLiteral("licencjat")));
    EXPECT_TRUE(OtherData::Wyksztalcenie(baza).contains(QStringLiteral("doktorat")));

    // A trade practised by one person is offered for another.
    o->Zawodwykonywany = QStringLiteral("stolarz");
    EXPECT_EQ(OtherData::Zawody(baza), (QStringList{"stolarz"}));

    // PokazDane ties the dialog to the person, as ZapiszDane is given only the database and the
    // typed fields. Those are keyed by number; 16 ends up in the name day and 240 in the
    // interests.
    OtherData d;
    d.PokazDane(*o);
    QHash<int, QString> pola;
    pola[16] = OtherData::PustaDataImienin();
    pola[240] = QStringLiteral("szachy");
    d.ZapiszDane(baza, pola);
    // A name day left blank is stored as its two blank parts with the dash, not as an empty
    // string.
    EXPECT_EQ(o->Dataimienin(), QStringLiteral("  -  "));
    EXPECT_EQ(o->Zainteresowania(), QStringLiteral("szachy"));
    EXPECT_TRUE(d.ZapisanoDane);
}

TEST_F(PersonSubDialogsTest, CloseQuestion)
{
    // Counts the saves, so the test can tell that the unchanged, Cancel and No paths do not store
    // anything and that Yes stores exactly once.
    int zapisy = 0;
    const auto zapisz = [&] {
        ++zapisy;
        return true;
    };
    // Without changes the dialog closes at once: no answer is queued for this call and no message
    // is recorded.
    EXPECT_EQ(PytajPrzyZamknieciu(false, zapisz), ZamkniecieDialogu::Zamknij);
    EXPECT_TRUE(orma::MessageScript::records().isEmpty());
    // Answers are queued before the call that asks. Cancel keeps the dialog open, while No closes
    // it and drops the edits.
    orma::MessageScript::push(orma::Button::Cancel);
    EXPECT_EQ(PytajPrzyZamknieciu(true, zapisz), ZamkniecieDialogu::Zostan);
    EXPECT_EQ(orma::MessageScript::records().last().text, GetTekst(47));
    orma::MessageScript::push(orma::Button::No);
    EXPECT_EQ(PytajPrzyZamknieciu(true, zapisz), ZamkniecieDialogu::Zamknij);
    EXPECT_EQ(zapisy, 0);
    orma::MessageScript::push(orma::Button::Yes);
    EXPECT_EQ(PytajPrzyZamknieciu(true, zapisz), ZamkniecieDialogu::Zamknij);
    EXPECT_EQ(zapisy, 1);
}

// Entry n is kept in three attributes: its name in 50 + n, the not-private mark in 60 + n and its
// text in 70 + n. Entry 3 thus uses 53, 63 and 73.
TEST_F(PersonSubDialogsTest, DocumentationEntries)
{
    TDaneOsoby* o = osoba(1);
    o->SetAttributeText(51, QStringLiteral("Akt"));
    o->SetAttributeText(71, QStringLiteral("tekst 1"));
    o->SetAttributeText(61, QStringLiteral("1"));
    baza.SetModified(false);

    Documentation d;
    d.PokazDokumentacje(*o);
    // "Zapisz" without changes marks nothing.
    std::array<QString, 7> nazwy{QStringLiteral("Akt")};
    // Matches the record as loaded: entry 1 is marked "1" in attribute 61, so it is not private,
    // and entries without a mark count as private. A different value here would make the first
    // save a real change.
    std::array<bool, 7> prywatne{false, true, true, true, true, true, true};
    d.Zapisz(baza, nazwy, prywatne);
    EXPECT_FALSE(d.ZapisanoDane);
    EXPECT_FALSE(baza.IsModified());

    // Entry 3 named, with a text, not private; entry 1 cleared.
    nazwy[0].clear();
    // The arrays count from 0 but UstawTekst counts entries from 1, so index 2 and number 3 are
    // the same entry.
    nazwy[2] = QStringLiteral("Parafia");
    prywatne[2] = false;
    d.UstawTekst(3, QStringLiteral("księga 5"));
    d.Zapisz(baza, nazwy, prywatne);
    EXPECT_TRUE(d.ZapisanoDane);
    EXPECT_TRUE(baza.IsModified());
    EXPECT_EQ(o->GetAttributeText(53), QStringLiteral("Parafia"));
    EXPECT_EQ(o->GetAttributeText(73), QStringLiteral("księga 5"));
    EXPECT_EQ(o->GetAttributeText(63), QStringLiteral("1"));
    EXPECT_EQ(o->GetAttributeText(51), QString());
    EXPECT_EQ(o->GetAttributeText(71), QString()); // no name keeps no text
    // The flag passed for entry 1 is still false, that is not private, yet the mark goes: an entry
    // without a name loses its mark whatever the flag says.
    EXPECT_EQ(o->GetAttributeText(61), QString()); // and is private again

    // The viewer shows the entries with a text.
    EXPECT_FALSE(Documentation::WidocznyWPrzegladarce(Documentation::WpisOsoby(*o, 1)));
    EXPECT_TRUE(Documentation::WidocznyWPrzegladarce(Documentation::WpisOsoby(*o, 3)));
}

// The person editor's side of the contact dialog: a new town saved there
// shows in the editor, marks the place index stale and enters the place
// dictionary once; cancelling puts the record's town back.
TEST_F(PersonSubDialogsTest, ContactThroughThePersonEditor)
{
    // Fixes today's date, so the update date that a contact save puts on the record can be
    // compared with a known day.
    Clock::SetFixedNow(QDateTime(QDate(2024, 5, 6), QTime(12, 0)));
    TDaneOsoby* o = osoba(1);
    o->SetRareText(TDaneOsoby::PoleMiejscowosc, QStringLiteral("Stara"));
    baza.MiejscaNieaktualne = false;
    KontaktWEdytorze edytor{QStringLiteral("Stara"), QStringLiteral("1"), QStringLiteral("a@b.pl")};
    const auto zapiszMiasto = [&](const QString& miasto) {
        return [this, miasto](TDaneOsoby& rekord) {
            ContactData d;
            d.PokazAdres(rekord);
            ContactData::Pola p = ContactData::PolaOsoby(rekord);
            p[ContactData::Miejscowosc] = miasto;
            d.ZapiszAdres(baza, p);
            return d.ZapisanoDane;
        };
    };
    bool nowyPlace = false;
    EXPECT_TRUE(KontaktPrzezEdytor(baza, *o, edytor, zapiszMiasto(QStringLiteral("Nowa Wieś")), &nowyPlace));
    EXPECT_EQ(edytor.miejscowosc, QStringLiteral("Nowa Wieś"));
    // The e-mail was set only in the editor, not on the record, and has to survive the save. This
    // works because the dialog starts from the editor's fields.
    EXPECT_EQ(edytor.email, QStringLiteral("a@b.pl"));
    EXPECT_TRUE(baza.MiejscaNieaktualne);
    EXPECT_TRUE(nowyPlace);
    EXPECT_EQ(o->Dataaktualizacji, DateToDayNumber(QDate(2024, 5, 6)));
    // Counted after the first save has added the town. The second save of the same name must leave
    // this number as it is and report no new place.
    const int miejsca = baza.GetMiejsceCount(false);
    ASSERT_NE(baza.FindMiejsceByName(QStringLiteral("Nowa Wieś")), nullptr);
    EXPECT_TRUE(KontaktPrzezEdytor(baza, *o, edytor, zapiszMiasto(QStringLiteral("Nowa Wieś")), &nowyPlace));
    EXPECT_FALSE(nowyPlace);
    EXPECT_EQ(baza.GetMiejsceCount(false), miejsca);

    // The editor shows a town typed there; the dialog is cancelled: the
    // record's town is what it was, the editor keeps the typed one.
    edytor.miejscowosc = QStringLiteral("Wpisana");
    // The typed town has to be on the record while the dialog runs, but only on loan: after the
    // false result the record is back at its saved town. Leaving it there would change the person
    // without a save.
    EXPECT_FALSE(KontaktPrzezEdytor(baza, *o, edytor, [](TDaneOsoby& rekord) {
        EXPECT_EQ(rekord.Miejscowosc(), QStringLiteral("Wpisana")); // the dialog starts from the editor
        return false;
    }));
    EXPECT_EQ(o->Miejscowosc(), QStringLiteral("Nowa Wieś"));
    EXPECT_EQ(edytor.miejscowosc, QStringLiteral("Wpisana"));
}

TEST_F(PersonSubDialogsTest, DocumentationThroughThePersonEditorCopiesEntries)
{
    TDaneOsoby* o = osoba(1);
    TDaneOsoby kopia;
    // The copy is made before the callback runs, so entry 2, added in the callback, can reach it
    // only through DokumentacjaPrzezEdytor itself.
    kopia.Assign(*o);
    DokumentacjaPrzezEdytor(*o, kopia, [](TDaneOsoby& r) {
        r.SetAttributeText(52, QStringLiteral("Archiwum"));
        r.SetAttributeText(62, QStringLiteral("1"));
    });
    EXPECT_EQ(kopia.GetAttributeText(52), QStringLiteral("Archiwum"));
    EXPECT_EQ(kopia.GetAttributeText(62), QStringLiteral("1"));
}
