// The attachments window's logic: its tabs and rows, adding by every way,
// drops, the picture clipboard, deleting, moving, the date order, and the
// changes that wait for the owner to take its list.

#include "MediaFixture.h"

#include "foundation/GenTeksty.h"
#include "media/MultimediaAttachments.h"
#include "model/ZG_Zdjecie.h"

using orma::Button;
using orma::MessageScript;
using orma::media::MultimediaAttachments;
using A = MultimediaAttachments;

namespace {

class AttachmentsTest : public orma::test::MediaFixture
{
protected:
    A okno{&baza};
    TDaneOsoby* jan = nullptr;

    void SetUp() override
    {
        MediaFixture::SetUp();
        jan = osoba(17);
    }
    // The person editor's way of opening the window.
    void otworz(int idDomyslne = -1)
    {
        okno.SetTytuly(QStringLiteral("Jan Nowak"), QString());
        okno.IdMultimediow = jan->Zdjecia;
        okno.IdOsoby1 = jan->Id;
        okno.IdOsoby2 = -1;
        okno.SetObiekt(jan->Id, 1);
        okno.FillLista(0, idDomyslne, -1, true, true, true);
    }
    // The person editor taking the lists back.
    void przejmij()
    {
        if (!okno.Zmodyfikowano)
            return;
        jan->Zdjecia = okno.GetMultimediaIds();
        jan->IdZdjecieDomyslne = okno.IdDomyslne;
        okno.WezZmiany().Zatwierdz(baza);
    }
    QStringList nazwy() const
    {
        QStringList n;
        for (const A::Wiersz& w : okno.Wiersze())
            n << w.tekst[A::KolNazwa];
        return n;
    }
};

} // namespace

TEST_F(AttachmentsTest, TabsSortTheOwnersItemsByTypeAndCaptionTheirCounts)
{
    for (int i = 0; i < 3; ++i)
        jan->Zdjecia.append(zdjecie(100 + i, zewnatrz + QStringLiteral("z%1.jpg").arg(i))->ID);
    jan->Zdjecia.append(zdjecie(110, QStringLiteral("https://example.org/"), TZdjecie::TypStronaWWW)->ID);
    jan->Zdjecia.append(zdjecie(111, zewnatrz + QStringLiteral("a.mp3"), TZdjecie::TypAudioWideoNowe)->ID);
    jan->Zdjecia.append(zdjecie(112, zewnatrz + QStringLiteral("x.bin"), 7)->ID); // a type no tab shows
    jan->Zdjecia.append(999);                                                     // names no record
    auto* zg = new ZG_Zdjecie;
    zg->ID = 300;
    zg->Nazwa = QStringLiteral("Zjazd");
    zg->AddElement(ZG_Element::Make(QStringLiteral("Jan"), QString(), 17, 5, 5, 10, 10, 2, 2));
    baza.AddZdjecieGrupowe(zg);
    otworz(101);

    const A::Stan& s = okno.StanKontrolek();
    EXPECT_EQ(s.podpisZakladki[A::ZakladkaZdjecia], QStringLiteral("   Zdjęcia (3)   "));
    EXPECT_EQ(s.podpisZakladki[A::ZakladkaAudioWideo], QStringLiteral("   Audio|Wideo (1)   "));
    EXPECT_EQ(s.podpisZakladki[A::ZakladkaDokumenty], QStringLiteral("Dokumenty"));
    EXPECT_EQ(s.podpisZakladki[A::ZakladkaZdjeciaGrupowe], QStringLiteral("   Zdjęcia grupowe (tylko podgląd) (1)   "));
    EXPECT_TRUE(s.zakladkaWidoczna[A::ZakladkaZdjeciaGrupowe]);
    EXPECT_FALSE(s.zakladkaWidoczna[A::ZakladkaKartaGrobu]);
    ASSERT_EQ(okno.Wiersze().size(), 3);
    const A::Wiersz& w = okno.Wiersze()[1];
    EXPECT_EQ(w.tekst[A::KolLp], QStringLiteral("2"));
    EXPECT_EQ(w.tekst[A::KolDomyslny], QStringLiteral("+"));
    EXPECT_EQ(w.tekst[A::KolPrywatne], QStringLiteral("+")); // new records are private here
    EXPECT_TRUE(w.pogrubiony);
    EXPECT_TRUE(w.brakPliku); // the file is not there
    EXPECT_TRUE(s.usun && s.edytuj && s.pokaz && s.wDol && !s.wGore && s.sortujWgDaty && s.podglad);

    // The group photo shows its marker note; it is a view only.
    okno.ZmienZakladke(A::ZakladkaZdjeciaGrupowe);
    ASSERT_EQ(okno.Wiersze().size(), 1);
    EXPECT_EQ(okno.Wiersze()[0].tekst[A::KolNazwa], QStringLiteral("Zjazd [poz. 1]"));
    EXPECT_EQ(okno.Wiersze()[0].tekst[A::KolDomyslny], QStringLiteral("n/d"));
    EXPECT_FALSE(okno.StanKontrolek().dodaj || okno.StanKontrolek().usun || okno.StanKontrolek().wGore);
    EXPECT_TRUE(okno.StanKontrolek().edytuj && okno.StanKontrolek().pokaz);

    // Ids of no record are dropped; an item of another type stays with its owner.
    EXPECT_EQ(okno.GetMultimediaIds(), (IdList{100, 101, 102, 111, 110, 112}));
}

TEST_F(AttachmentsTest, DateOrderAlternatesAcrossOpeningsAndCountsAsAChange)
{
    const char* daty[] = {"1950", "", "N.N.", "1900"};
    for (int i = 0; i < 4; ++i) {
        TZdjecie* z = zdjecie(200 + i, zewnatrz + QStringLiteral("d%1.jpg").arg(i));
        z->Data.Parse(QString::fromLatin1(daty[i]));
        jan->Zdjecia.append(z->ID);
    }
    A::DatyRosnaco = true;
    otworz();
    okno.SortujWgDaty();
    // An empty date first, then "N.N.", then by year.
    EXPECT_EQ(okno.ListaZdjec, (IdList{201, 202, 203, 200}));
    EXPECT_TRUE(okno.Zmodyfikowano);

    // Another opening, even of another owner, orders the other way.
    otworz();
    EXPECT_FALSE(okno.Zmodyfikowano);
    okno.SortujWgDaty();
    EXPECT_EQ(okno.ListaZdjec, (IdList{200, 203, 202, 201}));
}

TEST_F(AttachmentsTest, TheFirstPhotoAddedIsTheDefaultAndPublicTheNextKeepsTheRecordDefault)
{
    otworz();
    const QString a = picture(zewnatrz + QStringLiteral("Babcia.JPG"));
    const QString b = picture(zewnatrz + QStringLiteral("dziadek.png"), 50, 50, Qt::green);
    // One file chosen: its item opens in the editor.
    const int pierwsze = okno.Dodaj({a});
    ASSERT_NE(pierwsze, -1);
    EXPECT_EQ(okno.IdDomyslne, pierwsze);
    EXPECT_EQ(baza.FindZdjecie(pierwsze)->Prywatne, 10);
    // Copied into the multimedia folder under its name in lower case.
    EXPECT_EQ(baza.FindZdjecie(pierwsze)->Plik, multimedia + QStringLiteral("/babcia.jpg"));
    EXPECT_EQ(baza.FindZdjecie(pierwsze)->Nazwa, QStringLiteral("Babcia"));
    EXPECT_EQ(baza.FindZdjecie(pierwsze)->Hash.size(), 64);
    EXPECT_EQ(baza.FindZdjecie(pierwsze)->DotyczyId, 17);

    // Two files: none opens in the editor; the second keeps the default privacy.
    EXPECT_EQ(okno.Dodaj({b, zewnatrz + QStringLiteral("nie-ma.jpg")}), -1);
    ASSERT_EQ(okno.ListaZdjec.size(), 2);
    EXPECT_EQ(okno.IdDomyslne, pierwsze);
    EXPECT_EQ(baza.FindZdjecie(okno.ListaZdjec[1])->Prywatne, 0);
    EXPECT_EQ(okno.Wiersze()[okno.WybranyWiersz()].id, okno.ListaZdjec[1]);

    // A web page on its tab: "Strona WWW" at "http://", opened in the editor.
    okno.ZmienZakladke(A::ZakladkaStronyWWW);
    const int www = okno.Dodaj({});
    ASSERT_NE(www, -1);
    EXPECT_EQ(baza.FindZdjecie(www)->Nazwa, QStringLiteral("Strona WWW"));
    EXPECT_EQ(baza.FindZdjecie(www)->Plik, QStringLiteral("http://"));
    EXPECT_EQ(baza.FindZdjecie(www)->Typ, 4);
}

TEST_F(AttachmentsTest, DropsCopyUnderAFreeNameAndStopAtTen)
{
    // The user's folder keeps its letter case; only the copy's name is lower case.
    const QString plik = picture(zewnatrz + QStringLiteral("Ślub.PNG"));
    otworz();
    MessageScript::push(Button::Yes);
    ASSERT_TRUE(okno.DodajUpuszczonyPlik(plik));
    MessageScript::push(Button::Yes);
    ASSERT_TRUE(okno.DodajUpuszczonyPlik(plik));
    ASSERT_EQ(okno.ListaZdjec.size(), 2);
    EXPECT_EQ(baza.FindZdjecie(okno.ListaZdjec[0])->Plik, multimedia + QStringLiteral("/ślub.png"));
    EXPECT_EQ(baza.FindZdjecie(okno.ListaZdjec[1])->Plik, multimedia + QStringLiteral("/ślub (2).png"));
    // A drop never sets the default.
    EXPECT_EQ(okno.IdDomyslne, -1);
    EXPECT_TRUE(QFile::exists(plik));

    // "No" links the file where it lies, with its own path.
    MessageScript::push(Button::No);
    ASSERT_TRUE(okno.DodajUpuszczonyPlik(plik));
    EXPECT_EQ(baza.FindZdjecie(okno.ListaZdjec[2])->Plik, plik);

    // With " (10)" taken nothing is added and nothing asked.
    for (int n = 3; n <= 10; ++n)
        QFile::copy(plik, multimedia + QStringLiteral("/ślub (%1).png").arg(n));
    EXPECT_FALSE(okno.DodajUpuszczonyPlik(plik));
    EXPECT_EQ(okno.ListaZdjec.size(), 3);

    // A document dropped on the photos tab stays on that tab until the next opening.
    const QString pdf = textFile(zewnatrz + QStringLiteral("Akt.pdf"), "%PDF-1.4");
    MessageScript::push(Button::No);
    ASSERT_TRUE(okno.DodajUpuszczonyPlik(pdf));
    EXPECT_EQ(baza.FindZdjecie(okno.ListaZdjec.last())->Typ, 5);

    // The group photos tab takes no drops.
    okno.PokazZdjeciaGrupowe = true;
    okno.ZmienZakladke(A::ZakladkaZdjeciaGrupowe);
    EXPECT_FALSE(okno.DodajUpuszczonyPlik(plik));
    EXPECT_EQ(MessageScript::failures(), QStringList());
}

TEST_F(AttachmentsTest, TheClipboardPictureOfPerson17IsStoredUnderItsOwnName)
{
    otworz();
    EXPECT_FALSE(okno.StanKontrolek().zeSchowka);
    picture(okno.PlikWycinka, 60, 80);
    okno.ZmienZakladke(A::ZakladkaZdjecia);
    EXPECT_TRUE(okno.StanKontrolek().zeSchowka);
    const int id = okno.DodajZeSchowka();
    ASSERT_NE(id, -1);
    EXPECT_EQ(baza.FindZdjecie(id)->Plik, multimedia + QStringLiteral("/zdjęcie_os_17.jpg"));
    EXPECT_EQ(baza.FindZdjecie(id)->Nazwa, QStringLiteral("Zdjęcie profilowe"));
    EXPECT_EQ(okno.IdDomyslne, id);
    EXPECT_FALSE(QFile::exists(okno.PlikWycinka));
    EXPECT_FALSE(okno.StanKontrolek().zeSchowka);

    // Without a multimedia folder text 266 is shown and nothing added.
    UstawieniaGlobalne::PictureFolder = path(QStringLiteral("nie-ma"));
    picture(okno.PlikWycinka);
    EXPECT_EQ(okno.DodajZeSchowka(), -1);
    EXPECT_EQ(MessageScript::texts(), QStringList{GetTekst(266)});
}

TEST_F(AttachmentsTest, DeletesAndNewItemsAreFinalOnlyWhenTheOwnerTakesTheList)
{
    const QString stare = picture(zewnatrz + QStringLiteral("stare.jpg"));
    jan->Zdjecia.append(zdjecie(400, stare)->ID);
    jan->IdZdjecieDomyslne = 400;
    otworz(400);

    // "Usuń" on the default: asked, taken off the list, still in the database.
    MessageScript::push(Button::No);
    EXPECT_FALSE(okno.Usun());
    MessageScript::push(Button::Yes);
    EXPECT_TRUE(okno.Usun());
    EXPECT_EQ(okno.IdDomyslne, -1);
    EXPECT_TRUE(okno.ListaZdjec.isEmpty());
    EXPECT_TRUE(baza.FindZdjecie(400));
    const int nowe = okno.Dodaj({picture(zewnatrz + QStringLiteral("nowe.jpg"))});
    ASSERT_NE(nowe, -1);

    // The owner's edit thrown away: the new item goes (its copy stays on
    // disk), the deleted one is kept.
    okno.WezZmiany().Odrzuc(baza);
    EXPECT_FALSE(baza.FindZdjecie(nowe));
    EXPECT_TRUE(QFile::exists(multimedia + QStringLiteral("/nowe.jpg")));
    EXPECT_TRUE(baza.FindZdjecie(400));
    EXPECT_EQ(jan->Zdjecia, IdList{400});

    // Taken: the deleted item goes for good, files stay, the owner lets go of it.
    otworz(400);
    MessageScript::push(Button::Yes);
    okno.Usun();
    przejmij();
    EXPECT_FALSE(baza.FindZdjecie(400));
    EXPECT_TRUE(jan->Zdjecia.isEmpty());
    EXPECT_EQ(jan->IdZdjecieDomyslne, -1);
    EXPECT_TRUE(QFile::exists(stare));

    // Closing without a change changes nothing, after an opening that did.
    otworz();
    EXPECT_FALSE(okno.Zmodyfikowano);
    EXPECT_TRUE(okno.Zmiany().Puste());
}

TEST_F(AttachmentsTest, MovingSwapsNeighboursAndAScanIsAPhotoNamedByItsDocument)
{
    for (int i = 0; i < 3; ++i)
        jan->Zdjecia.append(zdjecie(500 + i, zewnatrz + QStringLiteral("m%1.jpg").arg(i))->ID);
    otworz();
    okno.Wybierz(1);
    EXPECT_TRUE(okno.Przesun(true));
    EXPECT_EQ(okno.ListaZdjec, (IdList{501, 500, 502}));
    EXPECT_EQ(okno.WybraneId(), 501);
    EXPECT_FALSE(okno.Przesun(true)); // already first

    // A scan from the documents tab is a photo shown on that tab; its
    // folder structure is never kept.
    UstawieniaGlobalne::WersjaMobilnaZachowajStruktureFolderow = true;
    okno.ZmienZakladke(A::ZakladkaDokumenty);
    const QString skan = picture(temp() + QStringLiteral("a_b.jpeg"));
    EXPECT_EQ(okno.PoSkanowaniu(skan, QStringLiteral("a?b")), 0);
    ASSERT_EQ(okno.ListaDokumentow.size(), 1);
    const TZdjecie* z = baza.FindZdjecie(okno.ListaDokumentow[0]);
    EXPECT_EQ(z->Typ, 1);
    EXPECT_EQ(z->Nazwa, QStringLiteral("a?b"));
    EXPECT_EQ(z->Plik, multimedia + QStringLiteral("/a_b.jpeg"));
    EXPECT_TRUE(UstawieniaGlobalne::WersjaMobilnaZachowajStruktureFolderow);
}
