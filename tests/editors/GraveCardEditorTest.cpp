/*
 * Drives the grave card editor on a database built in memory and checks what reaches the card at
 * once and what waits for saving. The list of persons is edited in the editor's own copy, which
 * Zapisz writes to the card, while an added picture goes to the card immediately. Questions are
 * answered in advance with MessageScript::push. The fixture puts its own base into the global
 * gBaza and restores it and the picture folder afterwards.
 */
#include <gtest/gtest.h>

#include "FamilyBuilder.h"
#include "editors/GraveCardEditor.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TKartaGrobu.h"
#include "model/TZdjecie.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using orma::Button;
using orma::MessageScript;

namespace {

class GraveCardEditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = gBaza;
        gBaza = &baza;
        m_folder = UstawieniaGlobalne::PictureFolder;
    }
    void TearDown() override
    {
        // The fixture's base dies with the fixture, so the global must stop pointing at it here.
        gBaza = m_previous;
        UstawieniaGlobalne::PictureFolder = m_folder;
    }
    // Makes a card and hands it to the base; tests use the returned pointer to fill in more fields
    // and do not delete it.
    TKartaGrobu* karta(int id, const QString& nazwa, const QString& cmentarz = {})
    {
        auto* k = new TKartaGrobu;
        k->ID = id;
        k->Nazwa = nazwa;
        k->CmNazwa = cmentarz;
        baza.AddKartaGrobu(k);
        return k;
    }
    TDaneOsoby* osoba(int id) { return orma::test::Osoba(baza, id, {}); }

    orma::MessageScriptScope m_script;
    KVBaza baza;
    KVBaza* m_previous = nullptr;
    QString m_folder;
};

} // namespace

TEST_F(GraveCardEditorTest, PersonsOfAnotherCardOrListedAreRefusedAndMovesSwap)
{
    osoba(1);
    osoba(2);
    osoba(3);
    // Person 3 lies on card 100, person 1 on the edited card 101, and person 2 on none, so adding
    // 3, 1 and 2 takes the two refusals and then the success.
    TKartaGrobu* inna = karta(100, QStringLiteral("Grób Nowaków"));
    inna->Osoby = {3};
    TKartaGrobu* k = karta(101, QStringLiteral("Grób Kowalskich"));
    k->Osoby = {1};
    GraveCardEditor e;
    e.ShowKartaGrobu(baza, k, -1, true);

    EXPECT_FALSE(e.DodajOsobe(baza, 3));
    EXPECT_EQ(MessageScript::texts().last(), GetTekst(389) + QStringLiteral(": Grób Nowaków"));
    EXPECT_FALSE(e.DodajOsobe(baza, 1));
    EXPECT_EQ(MessageScript::texts().last(), GetTekst(390));
    // A refused person must not leave the editor marked as changed.
    EXPECT_FALSE(e.Szkielet.Zmieniono);
    EXPECT_TRUE(e.DodajOsobe(baza, 2));
    EXPECT_EQ(e.Osoby, (IdList{1, 2}));
    EXPECT_EQ(k->Osoby, IdList{1}); // only Zapisz stores the list

    // Rows count from 0 and true means up. Row 0 cannot rise; row 1 rises and turns {1, 2} into
    // {2, 1}; row 1 is then the last and cannot go down.
    EXPECT_FALSE(e.PrzesunOsobe(0, true));
    EXPECT_TRUE(e.PrzesunOsobe(1, true)); // up on row 2
    EXPECT_EQ(e.Osoby, (IdList{2, 1}));
    EXPECT_FALSE(e.PrzesunOsobe(1, false));
    ASSERT_EQ(e.WierszeOsob(baza).size(), 2);
    EXPECT_EQ(e.WierszeOsob(baza).first().id, 2);

    // Zapisz stores every text as typed, without checks.
    GraveCardEditor::Pola pola = GraveCardEditor::PolaKarty(*k);
    pola[GraveCardEditor::Nazwa].clear();
    pola[GraveCardEditor::Fi] = QStringLiteral("95");
    EXPECT_TRUE(e.Zapisz(baza, pola));
    // The card now gets the order left by the moves, not the order in which the persons were
    // added.
    EXPECT_EQ(k->Osoby, (IdList{2, 1}));
    EXPECT_EQ(k->Fi, QStringLiteral("95"));
    EXPECT_TRUE(k->Nazwa.isEmpty());
}

TEST_F(GraveCardEditorTest, CemeteryListHoldsOtherCardsNamesAndLookupIsExact)
{
    karta(1, QStringLiteral("A"), QStringLiteral("Cmentarz Komunalny"))->CmTyp1 = QStringLiteral("Świecki");
    karta(2, QStringLiteral("B"), QStringLiteral("cmentarz komunalny"));
    karta(3, QStringLiteral("C"), QStringLiteral("Powązki"));
    TKartaGrobu* c2 = karta(4, QStringLiteral("C"), QStringLiteral("Rakowice"));
    // The two spellings of the first cemetery merge into the one met first. Rakowice belongs to
    // the edited card itself, and Powązki to a card that bears the same name C, so neither is
    // listed.
    EXPECT_EQ(GraveCardEditor::ListaCmentarzy(baza, *c2), (QStringList{"Cmentarz Komunalny"}));
    // Stops the test before the next line would read through a null pointer.
    ASSERT_NE(GraveCardEditor::KartaCmentarza(baza, QStringLiteral("Cmentarz Komunalny")), nullptr);
    EXPECT_EQ(GraveCardEditor::KartaCmentarza(baza, QStringLiteral("Cmentarz Komunalny"))->CmTyp1,
              QStringLiteral("Świecki"));
    // Unlike the list above, which merges spellings, the lookup tells capitals from small letters.
    EXPECT_EQ(GraveCardEditor::KartaCmentarza(baza, QStringLiteral("CMENTARZ KOMUNALNY")), nullptr);
}

TEST_F(GraveCardEditorTest, PictureCopiesUnderFreeNameAndKeepsTheNewCard)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("media"));
    QDir().mkpath(folder);
    UstawieniaGlobalne::PictureFolder = folder;
    const QString plik = dir.filePath(QStringLiteral("Grob.JPG"));
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("new picture");
        // Differs from Grob.JPG only in case. The copy must still move on to a numbered name, even
        // on a file system where both names could exist side by side.
        QFile zajety(folder + QStringLiteral("/grob.jpg"));
        ASSERT_TRUE(zajety.open(QIODevice::WriteOnly));
        zajety.write("another picture");
    }
    TKartaGrobu* k = karta(1, QStringLiteral("A"));
    GraveCardEditor e;
    e.ShowKartaGrobu(baza, k, -1, true);
    // "No": the picture stays where it is, and the question names the folder only.
    MessageScript::push(Button::No);
    const TZdjecie* naMiejscu = e.DodajZdjecie(baza, plik);
    ASSERT_NE(naMiejscu, nullptr);
    EXPECT_EQ(MessageScript::texts(), QStringList{GetTekst(268) + QStringLiteral(" [") + folder + QStringLiteral("]")});
    EXPECT_EQ(naMiejscu->GetFilePath(false), plik);
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/Grob (2).JPG")));
    MessageScript::reset();

    MessageScript::push(Button::Yes);
    // The same file is added a second time, this time as a copy. The card then lists both pictures
    // in the order of adding, and the newer one becomes the default.
    const TZdjecie* z = e.DodajZdjecie(baza, plik);
    ASSERT_NE(z, nullptr);
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/Grob (2).JPG")));
    EXPECT_EQ(k->IdDomyslne, z->ID);
    EXPECT_EQ(k->Zdjecia, (IdList{naMiejscu->ID, z->ID}));
    // A picture added to the card is kept: the saved marker is on.
    EXPECT_TRUE(e.Szkielet.ZapisanoDane);
    EXPECT_FALSE(e.Szkielet.Zmieniono);

    // With every numbered name taken: text 267 with the folder, nothing added.
    for (int n = 2; n <= 30; ++n) {
        QFile f(folder + QStringLiteral("/Grob (%1).JPG").arg(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("taken");
    }
    // Counted before the attempt, to show that a failed copy leaves no picture record in the base.
    const int przed = baza.GetZdjecieCount(false);
    MessageScript::reset();
    MessageScript::push(Button::Yes);
    EXPECT_EQ(e.DodajZdjecie(baza, plik), nullptr);
    // The question about copying is recorded as well, so only the last text is compared.
    EXPECT_EQ(MessageScript::texts().last(), GetTekst(267) + folder);
    EXPECT_EQ(baza.GetZdjecieCount(false), przed);
}
