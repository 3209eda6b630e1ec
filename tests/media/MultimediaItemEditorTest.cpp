// The item editor's rules: loading by type, saving (and refusing a bad
// date), the category list, a new file, and walking over the visible items
// with the question about unsaved changes.

#include "MediaFixture.h"

#include "foundation/GenTeksty.h"
#include "media/MultimediaItemEditor.h"

using orma::Button;
using orma::MessageScript;
using orma::media::MultimediaItemEditor;

namespace {

class ItemEditorTest : public orma::test::MediaFixture
{
protected:
    // baza is inherited, so it is built before the editor and destroyed after it; the pointer
    // stays valid for the editor's whole life.
    MultimediaItemEditor edytor{&baza};
};

} // namespace

TEST_F(ItemEditorTest, SavingStoresTheFieldsAndABadDateStoresNothing)
{
    const QString plik = picture(multimedia + QStringLiteral("/a.jpg"));
    TZdjecie* z = zdjecie(10, plik);
    z->Opis = QStringLiteral("pierwsza\ndruga");
    z->Prywatne = 10;
    edytor.ShowZdjecie(z, false, true, -1, false, true);
    EXPECT_EQ(edytor.pola.opis, QStringLiteral("pierwsza\ndruga"));
    EXPECT_TRUE(edytor.DomyslneWidoczne());
    EXPECT_TRUE(edytor.PodgladWidoczny());
    EXPECT_FALSE(edytor.PoprzedniWlaczony() || edytor.NastepnyWlaczony());
    EXPECT_FALSE(edytor.PlikCzerwony());

    // There is no day 32 or month 13. The name is changed along with the date to show that one bad
    // field keeps the others from being stored too.
    edytor.pola.data = QStringLiteral("32-13-2000");
    edytor.pola.nazwa = QStringLiteral("Nowa nazwa");
    // The test writes to pola directly, so it has to report the edit itself; this call sets the
    // unsaved-change state that Zmieniono returns.
    edytor.Zmiana();
    EXPECT_EQ(edytor.Zapisz(), MultimediaItemEditor::Wynik::BlednaData);
    EXPECT_EQ(MessageScript::texts(), QStringList{GetTekst(1)});
    // Still the name taken from the file, "a", so the date is checked before anything is written
    // to the record.
    EXPECT_EQ(z->Nazwa, QFileInfo(plik).completeBaseName());
    EXPECT_FALSE(edytor.Zapisano);

    edytor.pola.data = QStringLiteral("12-05-1931");
    edytor.pola.prywatne = true;
    edytor.pola.domyslne = true;
    edytor.pola.kategoria = QStringLiteral("Śluby");
    // "Nowa nazwa" was entered before the refused save and is stored now, so a refusal leaves the
    // entered fields as they were.
    EXPECT_EQ(edytor.Zapisz(), MultimediaItemEditor::Wynik::Zapisano);
    EXPECT_EQ(z->Nazwa, QStringLiteral("Nowa nazwa"));
    EXPECT_EQ(z->Data.ToDisplayText(), QStringLiteral("12-05-1931"));
    // The number runs against the tick: a ticked private box is stored as 0, replacing the 10 set
    // at the start.
    EXPECT_EQ(z->Prywatne, 0);
    EXPECT_EQ(z->Kategoria, QStringLiteral("Śluby"));
    // Bare line feeds are stored back with CR LF.
    EXPECT_EQ(z->Opis, QStringLiteral("pierwsza\r\ndruga"));
    EXPECT_EQ(z->Hash.size(), 64);
    EXPECT_TRUE(edytor.Zapisano && edytor.UstawDomyslne && !edytor.Zmieniono());
    EXPECT_TRUE(baza.IsModified());
    EXPECT_TRUE(edytor.ZapisZamyka());

    // A web address: the address field, no preview, the hash kept.
    TZdjecie* www = zdjecie(11, QStringLiteral("https://example.org/"), TZdjecie::TypStronaWWW);
    // A marker value that would be overwritten if saving computed a hash for a web address as it
    // does for a file.
    www->Hash = QStringLiteral("stary");
    edytor.ShowZdjecie(www, false, true, -1, false, true);
    EXPECT_TRUE(edytor.UrlWidoczny());
    EXPECT_FALSE(edytor.PodgladWidoczny() || edytor.DomyslneWidoczne());
    EXPECT_EQ(edytor.DoPokazania(), QStringLiteral("https://example.org/"));
    edytor.pola.url = QStringLiteral("https://example.org/inna");
    // Stores the address although Zmiana was not called, so saving does not depend on the
    // unsaved-change state.
    edytor.Zapisz();
    EXPECT_EQ(www->Plik, QStringLiteral("https://example.org/inna"));
    EXPECT_EQ(www->Hash, QStringLiteral("stary"));
}

TEST_F(ItemEditorTest, ANewFileIsBroughtInAndAMissingOneShowsRed)
{
    TZdjecie* z = zdjecie(10, multimedia + QStringLiteral("/nie-ma.jpg"));
    edytor.ShowZdjecie(z, false, false, -1, false, true);
    EXPECT_TRUE(edytor.PlikCzerwony());
    EXPECT_TRUE(edytor.DoPokazania().isEmpty());
    // The message is text 9, the full path and a closing bracket.
    EXPECT_EQ(MessageScript::texts(), QStringList{GetTekst(9) + multimedia + QStringLiteral("/nie-ma.jpg]")});
    // The chosen file lies outside the multimedia folder, so it is brought in under its name in
    // lower case: Nowy.JPG becomes nowy.jpg, and the field points to the copy.
    edytor.WybranoPlik(picture(zewnatrz + QStringLiteral("Nowy.JPG")));
    EXPECT_EQ(edytor.pola.plik, multimedia + QStringLiteral("/nowy.jpg"));
    EXPECT_FALSE(edytor.PlikCzerwony());
    EXPECT_TRUE(edytor.Zmieniono());
}

TEST_F(ItemEditorTest, TheCategoryListHoldsTheUsedAndTheStockCategoriesOnceSorted)
{
    zdjecie(1, QStringLiteral("a.jpg"))->Kategoria = QStringLiteral("Wojskowe");
    zdjecie(2, QStringLiteral("b.jpg"))->Kategoria = QStringLiteral("Ameryka");
    // With the setting off, only categories found on records are listed, in sorted order.
    UstawieniaGlobalne::DolaczKategorie = false;
    EXPECT_EQ(orma::media::ListaKategorii(baza), (QStringList{QStringLiteral("Ameryka"), QStringLiteral("Wojskowe")}));
    UstawieniaGlobalne::DolaczKategorie = true;
    const QStringList lista = orma::media::ListaKategorii(baza);
    // The two used categories and six more from the stock list.
    EXPECT_EQ(lista.size(), 8);
    EXPECT_EQ(lista.first(), QStringLiteral("Ameryka"));
    EXPECT_TRUE(lista.contains(QStringLiteral("Zjazdy rodzinne")));
    EXPECT_EQ(lista.count(QStringLiteral("Wojskowe")), 1);
}

TEST_F(ItemEditorTest, WalkingSkipsFilteredItemsAndAsksAboutUnsavedChanges)
{
    for (int i = 0; i < 4; ++i)
        zdjecie(20 + i, QStringLiteral("/x/%1.jpg").arg(i));
    baza.FindZdjecie(21)->Widoczne = false; // filtered out of the main list
    // Visible rows: 20, 22, 23; the editor opened on row 1 (item 22).
    edytor.ShowZdjecie(baza.FindZdjecie(22), true, false, 1, true, true);
    QList<int> powiadomienia;
    // Called after each completed step with the list number and the id of the item now shown. It
    // captures the local list by reference, so it must not be called after this test ends.
    edytor.OnZmianaPozycji = [&](int lista, int id) {
        EXPECT_EQ(lista, 1);
        powiadomienia << id;
    };
    EXPECT_FALSE(edytor.ZapisZamyka());
    EXPECT_TRUE(edytor.PoprzedniWlaczony() && edytor.NastepnyWlaczony());
    // false steps back and true steps forward. From 22 the step back lands on 20, passing over the
    // hidden 21.
    ASSERT_TRUE(edytor.Przejdz(false));
    EXPECT_EQ(edytor.Zdjecie()->ID, 20);
    EXPECT_FALSE(edytor.PoprzedniWlaczony());
    ASSERT_TRUE(edytor.Przejdz(true));
    EXPECT_EQ(edytor.Zdjecie()->ID, 22);

    // Cancel keeps the item and its unsaved change; Yes with a bad date stops too.
    edytor.pola.nazwa = QStringLiteral("zmiana");
    edytor.Zmiana();
    MessageScript::push(Button::Cancel);
    EXPECT_FALSE(edytor.Przejdz(true));
    EXPECT_EQ(edytor.pola.nazwa, QStringLiteral("zmiana"));
    // Cancel saved nothing, so the change is still pending and the next step asks again. This time
    // the answer is Yes, but the save fails on the date and the step is refused.
    edytor.pola.data = QStringLiteral("zła data");
    MessageScript::push(Button::Yes);
    EXPECT_FALSE(edytor.Przejdz(true));
    // Yes with a good date saves and walks on; the callback keeps the window open.
    edytor.pola.data.clear();
    MessageScript::push(Button::Yes);
    ASSERT_TRUE(edytor.Przejdz(true));
    EXPECT_EQ(baza.FindZdjecie(22)->Nazwa, QStringLiteral("zmiana"));
    EXPECT_EQ(edytor.Zdjecie()->ID, 23);
    EXPECT_FALSE(edytor.NastepnyWlaczony());
    // Three completed steps, three reports; the two refused steps in between added none.
    EXPECT_EQ(powiadomienia, (QList<int>{20, 22, 23}));
    // No walks without saving; the walk never offers the default tick.
    edytor.Zmiana();
    MessageScript::push(Button::No);
    EXPECT_TRUE(edytor.Przejdz(false));
    EXPECT_FALSE(edytor.DomyslneWidoczne());
    EXPECT_EQ(MessageScript::failures(), QStringList());
}
