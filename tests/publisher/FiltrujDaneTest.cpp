// The privacy filter on a small family: the families not chosen, a restricted
// person and a restricted union, the dates cut to their year and the
// multimedia stamped with their owners.

#include "../model/ModelTestSupport.h"

#include "model/KVTodoItem.h"
#include "model/TKartaGrobu.h"
#include "model/TWidok.h"
#include "model/TZdarzenie.h"
#include "model/TZdjecie.h"
#include "model/TZrodlo.h"
#include "model/TZrodloOdwolanie.h"
#include "model/ZG_Zdjecie.h"
#include "publisher/FiltrPublikacji.h"
#include "publisher/OpcjePublikacji.h"

using namespace orma::test;

namespace {

// The class has the same name as the function under test and hides it inside the tests, which is
// why they call ::FiltrujDane with the leading colons.
class FiltrujDane : public ModelTest
{
protected:
    // Adds a photo to the database. Going by the results below, a Prywatne of 10 lets an item be
    // published and 0 holds it back, contrary to what the name suggests. The filter may remove the
    // photo, so look it up again by its ID afterwards instead of keeping the pointer.
    TZdjecie* zdjecie(int id, int prywatne, const QString& plik = QStringLiteral("/m/a.JPG"))
    {
        auto* z = new TZdjecie;
        z->ID = id;
        z->Prywatne = prywatne;
        z->Plik = plik;
        baza.AddZdjecie(z);
        return z;
    }
};

TEST_F(FiltrujDane, ASpouseOfAnotherFamilyGoesAndTheUnionStaysWithNN)
{
    // Attribute 102, not the surname, is what the chosen families are matched with: person 2 is
    // called Kowalska but belongs to Kowalski.
    osoba(1, [](TDaneOsoby& o) {
        o.Nazwisko = QStringLiteral("Nowak");
        o.ImiePierwsze = QStringLiteral("Jan");
        o.SetAttributeText(102, QStringLiteral("Nowak"));
    });
    osoba(2, [](TDaneOsoby& o) {
        o.Nazwisko = QStringLiteral("Kowalska");
        o.SetAttributeText(102, QStringLiteral("Kowalski"));
    });
    // The union's own group is a chosen one, so it stays although its wife does not.
    zwiazek(10, 1, 2, [](TRodzina& z) {
        z.GRUPA = QStringLiteral("Nowak");
        z.Zdjecia = QList<int>{500};
    });
    // Belongs to the chosen group too, so it is the lack of both spouses that removes it.
    zwiazek(11, -1, -1, [](TRodzina& z) { z.GRUPA = QStringLiteral("Nowak"); });
    zdjecie(500, 10);
    OpcjePublikacji o;
    // Even with this switched on, the list of chosen families below still limits who is published.
    o.CheckBoxWszystkieOsobyIZwiazki = true;
    o.RodzinyWybrane = {QStringLiteral("Nowak")};
    ::FiltrujDane(baza, o);
    EXPECT_TRUE(baza.FindOsoba(1));
    EXPECT_FALSE(baza.FindOsoba(2));
    ASSERT_TRUE(baza.FindZwiazek(10));
    // The reference is reset to -1, meaning nobody, so the union does not point at a person who is
    // gone.
    EXPECT_EQ(int(baza.FindZwiazek(10)->Zona), -1);
    EXPECT_FALSE(baza.FindZwiazek(11)); // no spouses: deleted
    const TZdjecie* z = baza.FindZdjecie(500);
    ASSERT_TRUE(z);
    // Type 2 with the union's ID: the photo belongs to a union. A person's photo gets type 1, as a
    // later test shows.
    EXPECT_EQ(z->WWWTYP, 2);
    EXPECT_EQ(z->WWWID, 10);
    // The missing wife appears as N.N. on the last line of the caption, after the husband's name.
    EXPECT_TRUE(z->WWWOPIS.endsWith(QStringLiteral("<BR>N.N."))) << z->WWWOPIS.toStdString();
    EXPECT_TRUE(z->WWWOPIS.contains(QStringLiteral("Jan")));
}

TEST_F(FiltrujDane, DatesCutToTheirYear)
{
    // Living persons keep only the year of birth by default: the qualifier
    // stays, a range keeps its first year, a date without a year goes.
    const struct
    {
        const char* typed;
        const char* year; // typed form of the expected date, "" for none
    } cases[] = {
        {"12-03-1950", "1950"},
        {"przed 12-03-1950", "przed 1950"},
        {"od 1900 do 1910", "od 1900"},
    };
    // The cases take the IDs 1 to 3 in table order, so case i is person i + 1 when the results are
    // read. After the loop id is 4, the person whose date has no year.
    int id = 1;
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.typed);
        osoba(id++, [text](TDaneOsoby& o) { o.Dataur = typed(text); });
    }
    // Just a day and a month, 12 March: with no year to keep, the whole date has to go rather than
    // leave a day behind.
    osoba(id, [](TDaneOsoby& o) {
        o.Dataur.Part1.Day = 12;
        o.Dataur.Part1.Month = 3;
    });
    ::FiltrujDane(baza, OpcjePublikacji());
    // Compared with the parsed form of the expected text, so the qualifier and the range are
    // checked together with the year.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(baza.FindOsoba(i + 1)->Dataur, typed(QString::fromUtf8(cases[i].year))) << cases[i].typed;
    EXPECT_TRUE(baza.FindOsoba(id)->Dataur.IsEmpty());
}

TEST_F(FiltrujDane, RestrictedPersonsAndUnionsLoseWhatIsPersonal)
{
    // The "+" marks the person as restricted. The values below, Zmarla included, differ from what
    // the filter should leave, so that each change can be seen.
    osoba(1, [](TDaneOsoby& o) {
        o.Nazwisko = QStringLiteral("Zastrzeżony");
        o.Publikacja = QStringLiteral("+");
        o.Zmarla = true;
        o.Miejsceur = QStringLiteral("Tajnowo");
        o.Dataur = typed(QStringLiteral("12-03-1950"));
        o.SetAttributeText(410, QStringLiteral("AtrTajny"));
        o.Zdjecia = QList<int>{501};
        o.IdZdjecieDomyslne = 501;
    });
    osoba(2, [](TDaneOsoby& o) { o.Nazwisko = QStringLiteral("Jawna"); });
    zwiazek(10, 1, 2, [](TRodzina& z) {
        // Restricts the union through its own mark; the next test reaches the same state through a
        // restricted spouse.
        z.DaneZa = 1;
        z.Ceremonia1.MiejsceCeremonii = QStringLiteral("Kościół Tajny");
        z.Ceremonia1.DataCeremonii = typed(QStringLiteral("01-02-1970"));
        z.END_P = QStringLiteral("Sąd Tajny");
        z.Opis = QStringLiteral("Opis tajny");
        z.Zdjecia = QList<int>{502};
        z.IdZdjecieDom = 502;
    });
    // Both photos could be published by their own mark, so when they go it is because their owners
    // are restricted.
    zdjecie(501, 10);
    zdjecie(502, 10);
    auto* w = new TWidok;
    w->ID = 30;
    // The person at the centre of the view, which decides whether the view may stay.
    w->cIdOsoby = 1;
    w->Nazwa = QStringLiteral("Drzewo Zastrzeżonego");
    baza.Widoki.Append(w);
    auto* w2 = new TWidok;
    w2->ID = 31;
    w2->cIdOsoby = 2;
    baza.Widoki.Append(w2);

    ::FiltrujDane(baza, OpcjePublikacji());
    // The record itself stays with its contents blanked, so the union can go on referring to it.
    const TDaneOsoby* o = baza.FindOsoba(1);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->Nazwisko, QString::fromUtf8(kDaneZastrzezone));
    EXPECT_FALSE(o->Zmarla);
    EXPECT_TRUE(o->Miejsceur.isEmpty());
    EXPECT_TRUE(o->Dataur.IsEmpty());
    EXPECT_TRUE(o->GetAttributeText(410).isEmpty());
    EXPECT_FALSE(baza.FindZdjecie(501));
    // The default picture has to be reset along with the photo, or it would name one that no
    // longer exists.
    EXPECT_EQ(int(o->IdZdjecieDomyslne), -1);
    const TRodzina* z = baza.FindZwiazek(10);
    ASSERT_TRUE(z);
    EXPECT_TRUE(z->Ceremonia1.MiejsceCeremonii.isEmpty());
    EXPECT_TRUE(z->Ceremonia1.DataCeremonii.IsEmpty());
    EXPECT_TRUE(z->END_P.isEmpty());
    EXPECT_TRUE(z->Opis.isEmpty());
    EXPECT_FALSE(baza.FindZdjecie(502));
    EXPECT_TRUE(z->ZdjecieDom.isEmpty());
    // The view centred on the restricted person goes; the other stays.
    EXPECT_FALSE(baza.FindWidok(30));
    EXPECT_TRUE(baza.FindWidok(31));
    // A place blanked in a record must not live on in the database's list of places.
    EXPECT_EQ(baza.Miejsca.Count(), 0);

    // With the names kept the surname stays, the dates still go.
    baza.Clear();
    // ID 1 is free again after the clearing. The pointers o, z, w and w2 belong to the old
    // contents and must not be used from here on.
    osoba(1, [](TDaneOsoby& o) {
        o.Nazwisko = QStringLiteral("Zastrzeżony");
        o.Publikacja = QStringLiteral("+");
        o.Dataur = typed(QStringLiteral("12-03-1950"));
    });
    OpcjePublikacji keep;
    keep.CheckBoxDaneZastrzezone = true;
    ::FiltrujDane(baza, keep);
    EXPECT_EQ(baza.FindOsoba(1)->Nazwisko, QStringLiteral("Zastrzeżony"));
    EXPECT_TRUE(baza.FindOsoba(1)->Dataur.IsEmpty());
}

TEST_F(FiltrujDane, WhatOtherRecordsSayOfAWithheldPersonGoesWithHim)
{
    // 1 restricted, 2 of a family not chosen, 3 and 4 published; their
    // union 20 with the restricted spouse goes as a restricted union.
    osoba(1, [](TDaneOsoby& o) {
        // Person 1 belongs to the chosen family as well, so it is the mark alone that withholds
        // him.
        o.Publikacja = QStringLiteral("+");
        o.Zmarla = true;
        o.Odwolania = QList<int>{601};
        o.SetAttributeText(102, QStringLiteral("Nowak"));
    });
    osoba(2, [](TDaneOsoby& o) { o.SetAttributeText(102, QStringLiteral("Obcy")); });
    for (int id : {3, 4})
        osoba(id, [id](TDaneOsoby& o) {
            o.SetAttributeText(102, QStringLiteral("Nowak"));
            if (id == 4) {
                // One godparent is restricted and the other is not published at all, so both ways
                // of being withheld are covered. Each has an ID and a text, and both have to go.
                o.IdMatkaCh = 1;
                o.SetRareText(TDaneOsoby::PoleMatkaCh, QStringLiteral("Chrzestna tajna"));
                o.IdOjciecCh = 2;
                o.SetRareText(TDaneOsoby::PoleOjciecCh, QStringLiteral("Chrzestny obcy"));
            }
        });
    // DaneZa is not set here: the filter has to derive it from the restricted husband, and the
    // check below expects 1.
    zwiazek(20, 1, 3, [](TRodzina& z) {
        z.GRUPA = QStringLiteral("Nowak");
        z.Ceremonia1.MiejsceCeremonii = QStringLiteral("Kościół");
        z.ENGA_P = QStringLiteral("Zaręczyny");
        z.Opis = QStringLiteral("Opis");
        z.Zdjecia = QList<int>{501};
        z.Odwolania = QList<int>{602};
    });
    // Both spouses are published while both witnesses are withheld, so the union must lose its
    // witnesses and nothing else.
    zwiazek(21, 3, 4, [](TRodzina& z) {
        z.GRUPA = QStringLiteral("Nowak");
        z.SwMID = 1;
        z.SwMTXT = QStringLiteral("Świadek tajny");
        z.SwZID = 2;
        z.SwZTXT = QStringLiteral("Świadek obcy");
        z.Opis = QStringLiteral("Opis jawny");
    });
    zdjecie(501, 10);
    auto* zg = new ZG_Zdjecie;
    zg->ID = 700;
    zg->Prywatne = ZG_Zdjecie::Publiczne;
    zg->Rodzina = QStringLiteral("Nowak");
    // One marker each for a restricted, an unpublished and a published person.
    for (int id : {1, 2, 3})
        zg->AddElement(
            ZG_Element::Make(QStringLiteral("Osoba %1").arg(id), QStringLiteral("opis"), id, 0, 0, 5, 5, 1, 2));
    baza.AddZdjecieGrupowe(zg);
    auto* karta = new TKartaGrobu;
    karta->ID = 800;
    karta->Osoby.append(1);
    baza.AddKartaGrobu(karta);
    auto* zrodlo = new TZrodlo;
    zrodlo->ID = 900;
    baza.AddZrodlo(zrodlo);
    // One citation for the restricted person and one for his union, both from source 900. A
    // citation is linked by hand from two sides, in its record above and in its source here; the
    // filter has to clear the record's side too.
    for (const auto& [id, obiekt, typ] :
         {std::tuple{601, 1, TZrodloOdwolanie::TypOsoba}, std::tuple{602, 20, TZrodloOdwolanie::TypZwiazek}}) {
        auto* c = new TZrodloOdwolanie;
        c->ID = id;
        c->IdObiektu = obiekt;
        c->TypObiektu = typ;
        c->IdZrodla = 900;
        c->WpisTekst = QStringLiteral("wpis");
        baza.AddOdwolanie(c);
        zrodlo->Odwolania.append(id);
    }
    // The tasks get the IDs 1001, 1002, 1020 and 1003. The last, about published person 3, is the
    // one that may remain.
    for (const auto& [typ, id] : {std::pair{KVTodoItem::DotyczyOsoba, 1}, std::pair{KVTodoItem::DotyczyOsoba, 2},
                                  std::pair{KVTodoItem::DotyczyZwiazek, 20}, std::pair{KVTodoItem::DotyczyOsoba, 3}}) {
        KVTodoItem t;
        t.ID = 1000 + id;
        t.DotyczyTyp = typ;
        t.DotyczyID = id;
        AppendTodoItem(baza, t);
    }

    OpcjePublikacji o;
    o.CheckBoxWszystkieOsobyIZwiazki = true;
    o.RodzinyWybrane = {QStringLiteral("Nowak")};
    ::FiltrujDane(baza, o);

    const TRodzina* z = baza.FindZwiazek(20);
    ASSERT_TRUE(z);
    // The mark was passed on from the husband; from here the union is blanked like one that was
    // restricted itself.
    EXPECT_EQ(z->DaneZa, 1);
    EXPECT_TRUE(z->Ceremonia1.MiejsceCeremonii.isEmpty());
    EXPECT_TRUE(z->ENGA_P.isEmpty());
    EXPECT_TRUE(z->Opis.isEmpty());
    EXPECT_FALSE(baza.FindZdjecie(501));
    EXPECT_TRUE(z->Odwolania.isEmpty());
    const TRodzina* jawny = baza.FindZwiazek(21);
    ASSERT_TRUE(jawny);
    EXPECT_EQ(jawny->DaneZa, 0);
    EXPECT_EQ(jawny->Opis, QStringLiteral("Opis jawny"));
    // The ID and the written name go together, since the text alone would still tell who the
    // witness was.
    EXPECT_EQ(int(jawny->SwMID), -1);
    EXPECT_EQ(int(jawny->SwZID), -1);
    EXPECT_TRUE(jawny->SwMTXT.isEmpty());
    EXPECT_TRUE(jawny->SwZTXT.isEmpty());
    TDaneOsoby* chrzesniak = baza.FindOsoba(4);
    EXPECT_EQ(int(chrzesniak->IdMatkaCh), -1);
    EXPECT_EQ(int(chrzesniak->IdOjciecCh), -1);
    // The same holds for the godparents' texts, read here by attribute number.
    EXPECT_TRUE(chrzesniak->GetAttributeText(304).isEmpty());
    EXPECT_TRUE(chrzesniak->GetAttributeText(305).isEmpty());
    // The photo keeps the published person's marker alone.
    ASSERT_TRUE(baza.FindZdjecieGrupowe(700));
    ASSERT_EQ(baza.FindZdjecieGrupowe(700)->Znaczniki.size(), 1);
    EXPECT_EQ(baza.FindZdjecieGrupowe(700)->Znaczniki.first().IdOsoby, 3);
    // The grave card named only him; his citations and the tasks about the
    // withheld persons and the union go.
    EXPECT_EQ(baza.KartyGrobow.Count(), 0);
    // The person's record remains, so his list of citations has to be emptied and not just the
    // citations removed.
    EXPECT_TRUE(baza.FindOsoba(1)->Odwolania.isEmpty());
    EXPECT_EQ(baza.Odwolania.Count(), 0);
    ASSERT_EQ(baza.Zadania.Count(), 1);
    EXPECT_EQ(baza.Zadania.At(0)->DotyczyID, 3);
}

TEST_F(FiltrujDane, PrivateMultimediaGoPublicOnesAreStampedWithTheirPerson)
{
    osoba(1, [](TDaneOsoby& o) {
        o.Nazwisko = QStringLiteral("Nowak");
        o.ImiePierwsze = QStringLiteral("Jan");
        o.Zdjecia = QList<int>{600, 601};
    });
    // Two photos of one person that differ in their mark: 600 may be published, 601 may not.
    zdjecie(600, 10);
    zdjecie(601, 0);
    ::FiltrujDane(baza, OpcjePublikacji());
    EXPECT_FALSE(baza.FindZdjecie(601));
    const TZdjecie* z = baza.FindZdjecie(600);
    ASSERT_TRUE(z);
    // Type 1 with the person's ID: the photo belongs to a person.
    EXPECT_EQ(z->WWWTYP, 1);
    EXPECT_EQ(z->WWWID, 1);
    EXPECT_TRUE(z->WWWOPIS.contains(QStringLiteral("Jan")));
    // The removed photo must leave the owner's list as well, or the ID 601 would lead nowhere.
    EXPECT_EQ(QList<int>(baza.FindOsoba(1)->Zdjecia.begin(), baza.FindOsoba(1)->Zdjecia.end()), QList<int>{600});
}

TEST_F(FiltrujDane, PrivateCitationsGoWithSourcesLeftWithoutAny)
{
    // Person 1 cites source 80 privately and source 81 publicly, union 10
    // cites 81 privately: with "Tylko publiczne" the private citations go
    // from their records and sources, and source 80, left with none, goes.
    osoba(1, [](TDaneOsoby& o) { o.Odwolania = QList<int>{90, 91}; });
    osoba(2);
    zwiazek(10, 1, 2, [](TRodzina& z) { z.Odwolania = QList<int>{92}; });
    // In the last column 0 marks a private citation and 10 a public one. Source 80 is cited once,
    // privately; source 81 is cited by 91 publicly and by 92 privately.
    const struct
    {
        int id, zrodlo, obiekt, typ, prywatne;
    } odwolania[] = {{90, 80, 1, TZrodloOdwolanie::TypOsoba, 0},
                     {91, 81, 1, TZrodloOdwolanie::TypOsoba, 10},
                     {92, 81, 10, TZrodloOdwolanie::TypZwiazek, 0}};
    for (int zr : {80, 81}) {
        auto* z = new TZrodlo;
        z->ID = zr;
        baza.AddZrodlo(z);
    }
    for (const auto& c : odwolania) {
        auto* odw = new TZrodloOdwolanie;
        odw->ID = c.id;
        odw->IdZrodla = c.zrodlo;
        odw->IdObiektu = c.obiekt;
        odw->TypObiektu = c.typ;
        odw->Prywatne = c.prywatne;
        baza.AddOdwolanie(odw);
        // The sources have to be in the database by now, because the result of the search is used
        // without a check.
        baza.FindZrodlo(c.zrodlo)->Odwolania.append(c.id);
    }
    ::FiltrujDane(baza, OpcjePublikacji());
    EXPECT_EQ(QList<int>(baza.FindOsoba(1)->Odwolania.begin(), baza.FindOsoba(1)->Odwolania.end()), QList<int>{91});
    // The union itself stays and merely loses its one private citation.
    EXPECT_TRUE(baza.FindZwiazek(10)->Odwolania.isEmpty());
    EXPECT_FALSE(baza.FindOdwolanie(90));
    EXPECT_FALSE(baza.FindOdwolanie(92));
    ASSERT_TRUE(baza.FindOdwolanie(91));
    // Its list went from 90 to nothing, and a source without citations is dropped.
    EXPECT_FALSE(baza.FindZrodlo(80));
    ASSERT_TRUE(baza.FindZrodlo(81));
    // Source 81 started with 91 and 92; it loses the private one and stays because 91 is left.
    EXPECT_EQ(QList<int>(baza.FindZrodlo(81)->Odwolania.begin(), baza.FindZrodlo(81)->Odwolania.end()), QList<int>{91});
}

} // namespace
