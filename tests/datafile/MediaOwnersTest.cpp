// The owners of multimedia items, the monograph registry and the export id scope.

#include "DataFileTestSupport.h"

#include "datafile/IdScope.h"
#include "datafile/MonografieRegistry.h"
#include "datafile/ZdjeciaOwners.h"

using namespace orma::test;

// Multimedia items, monographs and the id scope are checked on records held in memory. For the
// owners, a test creates items, lists their ids in the Zdjecia of a person, source or event, runs
// the rebuild or the update of one owner, and reads the result back from the items. The monograph
// tests also clear the change flags before a call, to tell a real change from one that did
// nothing. The scope test switches the scope on and off around the same ids.
class MediaOwners : public ModelTest
{
protected:
    TZdjecie* item(int id, int typ)
    {
        auto* z = new TZdjecie;
        z->ID = id;
        z->Typ = typ;
        baza.AddZdjecie(z);
        return z;
    }
};

TEST_F(MediaOwners, RebuildSetsTheLastOwnerAndDropsDefaultsThatAreNoPictures)
{
    TZdjecie* dokument = item(1, TZdjecie::TypDokument);
    TZdjecie* wspolne = item(2, TZdjecie::TypZdjecie);
    TZdjecie* zdarzenia = item(3, TZdjecie::TypZdjecie);
    TZdjecie* niczyje = item(4, TZdjecie::TypZdjecie);
    // Stale owner data that no record backs up; the rebuild has to wipe it.
    niczyje->DotyczyId = 77;
    niczyje->Domyslne = true;
    TDaneOsoby* o = osoba(10, [](TDaneOsoby& p) {
        p.ImiePierwsze = QStringLiteral("Jan");
        // No item has the id 99, so the rebuild must pass over it.
        p.Zdjecia = {1, 2, 99};
        p.IdZdjecieDomyslne = 1;
    });
    auto* zrodlo = new TZrodlo;
    zrodlo->ID = 20;
    zrodlo->Nazwa = QStringLiteral("Księga");
    zrodlo->Zdjecia = {2};
    // Item 2 is a picture, so this default is kept and sets the item's Domyslne, unlike the
    // person's default, which is a document.
    zrodlo->IdDomyslne = 2;
    baza.AddZrodlo(zrodlo);
    // Event 30 has no Grupa and event 31 has one, so the description shows which of the two was
    // taken.
    for (const auto& [id, grupa] : {std::pair{30, ""}, std::pair{31, "Chrzest"}}) {
        auto* e = new TZdarzenie;
        e->ID = id;
        e->Nazwa = QStringLiteral("Uroczystość");
        e->Grupa = QString::fromUtf8(grupa);
        e->Zdjecia = {3};
        baza.AddZdarzenie(e);
    }

    RebuildZdjeciaOwners(baza);

    EXPECT_EQ(o->IdZdjecieDomyslne, -1); // a document cannot be the person's picture
    EXPECT_FALSE(dokument->Domyslne);
    EXPECT_EQ(dokument->DotyczyTyp, 1);
    EXPECT_EQ(dokument->DotyczyId, 10);
    EXPECT_EQ(dokument->Dotyczy, QStringLiteral("Osoba"));
    EXPECT_EQ(dokument->DotyczyOpis, o->GetDisplayName(OpisOsobyRaportu));
    // Listed by the person and the source: the source is visited last.
    EXPECT_EQ(wspolne->DotyczyTyp, 6);
    EXPECT_EQ(wspolne->WWWTYP, 6);
    EXPECT_EQ(wspolne->DotyczyId, 20);
    EXPECT_EQ(wspolne->Dotyczy, QStringLiteral("Źródło"));
    EXPECT_EQ(wspolne->DotyczyOpis, QStringLiteral("Księga"));
    EXPECT_TRUE(wspolne->Domyslne);
    // Two events list it: the later one, whose kind joins its name.
    EXPECT_EQ(zdarzenia->DotyczyId, 31);
    EXPECT_EQ(zdarzenia->DotyczyOpis, QStringLiteral("Uroczystość /Chrzest/"));
    // At(1) is event 31, the second one added. With its list empty, event 30 is the only owner
    // left, and its empty Grupa adds no slashes to the name.
    baza.Zdarzenia.At(1)->Zdjecia.clear();
    RebuildZdjeciaOwners(baza);
    EXPECT_EQ(zdarzenia->DotyczyOpis, QStringLiteral("Uroczystość"));
    // Nobody lists it: cleared.
    EXPECT_EQ(niczyje->DotyczyId, -1);
    EXPECT_EQ(niczyje->DotyczyTyp, -1);
    EXPECT_FALSE(niczyje->Domyslne);
}

TEST_F(MediaOwners, UpdatesDefaultsAndPicturesOfOneOwner)
{
    TZdjecie* a = item(1, TZdjecie::TypZdjecie);
    TZdjecie* b = item(2, TZdjecie::TypAudioWideo);
    TZdjecie* c = item(3, TZdjecie::TypZdjecie);
    TDaneOsoby* o = osoba(10, [](TDaneOsoby& p) {
        p.Zdjecia = {1, 2, 3, 8};
        p.IdZdjecieDomyslne = 1;
    });
    a->Domyslne = true;
    // A marker value, set to show that the update of one owner leaves this field alone.
    b->WWWTYP = 4;

    // The default moves from item 1 to item 3, so one flag is cleared and the other set. Id 8 in
    // the list belongs to no item.
    UpdateZdjeciaOwner(baza, 1, 10, QStringLiteral("Jan"), o->Zdjecia, 3);
    EXPECT_FALSE(a->Domyslne);
    EXPECT_TRUE(c->Domyslne);
    EXPECT_EQ(b->DotyczyOpis, QStringLiteral("Jan"));
    EXPECT_EQ(b->WWWTYP, 4); // only the rebuild sets it
    UpdateZdjeciaOwner(baza, 9, 10, QStringLiteral("Jan"), {1}, -1);
    EXPECT_EQ(a->DotyczyTyp, 9);
    EXPECT_EQ(a->Dotyczy, QStringLiteral("Osoba")); // an unknown kind leaves the caption

    // The arguments after the base are the object's id, its kind and the item's id.
    EXPECT_TRUE(SetDomyslneZdjecie(baza, 10, 1, 1));
    EXPECT_EQ(o->IdZdjecieDomyslne, 1);
    c->Domyslne = true;
    EXPECT_TRUE(SetDomyslneZdjecie(baza, 10, 1, 2));
    EXPECT_FALSE(a->Domyslne);
    // Both refusals return false: there is no person 11, and 7 is not a kind that can take a
    // default.
    EXPECT_FALSE(SetDomyslneZdjecie(baza, 11, 1, 2));
    EXPECT_FALSE(SetDomyslneZdjecie(baza, 10, 7, 2));

    // Of the listed ids 1, 2, 3 and 8, item 2 is audio or video and 8 does not exist, which leaves
    // 1 and 3.
    EXPECT_EQ(GetZdjeciaObiektu(baza, 10, 1), (IdList{1, 3}));
    EXPECT_TRUE(GetZdjeciaObiektu(baza, -1, 1).isEmpty());
    EXPECT_TRUE(GetZdjeciaObiektu(baza, 10, 2).isEmpty());
}

TEST_F(MediaOwners, MonographRegistry)
{
    baza.MonografiePrywatne = {5};
    baza.SetModified(false);
    // The last argument is the privacy: 0 is public and 1 private, while -1 leaves it open, so the
    // answer for 5 comes from MonografiePrywatne.
    AddMonografia(baza, 5, 1, -1);
    AddMonografia(baza, 6, 2, 0);
    EXPECT_EQ(GetMonografiaCount(baza), 2);
    EXPECT_TRUE(baza.IsModified());
    EXPECT_TRUE(baza.ZmianyMonografii);
    EXPECT_TRUE(IsMonografiaPrywatna(baza, 5)); // from the legacy list
    EXPECT_FALSE(IsMonografiaPrywatna(baza, 6));
    EXPECT_FALSE(IsInMonografiePrywatne(baza, -1));
    EXPECT_EQ(FindMonografia(baza, 7), nullptr);
    // Positions count from 0, so with two entries 2 is just past the end and gives null.
    EXPECT_EQ(GetMonografiaItem(baza, 2), nullptr);

    baza.SetModified(false);
    baza.ZmianyMonografii = false;
    // Entry 6 is public already; setting the same value again must not mark the base as changed.
    SetMonografiaPrywatna(baza, 6, false); // no change
    EXPECT_FALSE(baza.IsModified());
    EXPECT_FALSE(baza.ZmianyMonografii);
    SetMonografiaPrywatna(baza, 6, true);
    EXPECT_TRUE(baza.IsModified());
    EXPECT_TRUE(IsMonografiaPrywatna(baza, 6));
    EXPECT_EQ(FindMonografia(baza, 6)->Dotyczy, 2);

    // Pruning keeps the entries whose ids are in this list, so 5 goes and 6 stays.
    baza.MonografieEksportu = {6};
    PruneMonografie(baza);
    EXPECT_EQ(GetMonografiaCount(baza), 1);
    EXPECT_FALSE(HasMonografia(baza, 5));
    EXPECT_TRUE(HasMonografia(baza, 6));
}

// A second registration of an object adds no second entry: the entry it has
// stays as it was, and deleting it leaves the object without a monograph.
TEST_F(MediaOwners, MonographRegisteredOncePerObject)
{
    AddMonografia(baza, 5, 1, 1);
    AddMonografia(baza, 6, 2, 0);
    baza.SetModified(false);
    baza.ZmianyMonografii = false;

    // Kind and privacy both differ from the first registration, so an overwrite of either would be
    // noticed.
    AddMonografia(baza, 5, 3, 0);
    EXPECT_EQ(GetMonografiaCount(baza), 2);
    EXPECT_FALSE(baza.IsModified());
    EXPECT_FALSE(baza.ZmianyMonografii);
    const TMonografia* m = FindMonografia(baza, 5);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Dotyczy, 1);
    EXPECT_EQ(m->Prywatne, 1); // a public second registration does not publish a private monograph

    DeleteMonografia(baza, 5);
    EXPECT_FALSE(HasMonografia(baza, 5));
    EXPECT_FALSE(IsMonografiaPrywatna(baza, 5));
    EXPECT_EQ(GetMonografiaCount(baza), 1);
    // Entry 6 has moved down to position 0, so a position found before a deletion may name another
    // entry after it.
    EXPECT_EQ(GetMonografiaItem(baza, 0)->ID, 6);
}

TEST_F(MediaOwners, IdScope)
{
    EXPECT_TRUE(baza.IsInZakres(5)); // the scope is off
    EXPECT_FALSE(AddToZakres(baza, -1));
    // Ids can be collected while the scope is off; they start to count once ZakresAktywny is set.
    // A repeated id is refused with false, as is -1.
    EXPECT_TRUE(AddToZakres(baza, 5));
    EXPECT_FALSE(AddToZakres(baza, 5));
    baza.ZakresAktywny = true;
    EXPECT_TRUE(baza.IsInZakres(5));
    EXPECT_FALSE(baza.IsInZakres(6));
    // Clearing removes the ids but leaves the scope on, so now even 5 is outside. An active empty
    // scope lets none of the tested ids in, whereas a scope that is off lets them through.
    ClearZakres(baza);
    EXPECT_FALSE(baza.IsInZakres(5));
    baza.ZakresAktywny = false;
    EXPECT_TRUE(baza.IsInZakres(5));
}
