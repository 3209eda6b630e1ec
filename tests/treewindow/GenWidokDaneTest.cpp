// The tree settings dialog's rules without its widgets: validation, storing
// into a view, the title-page numbers, corrections on leaving an edit, the
// type mapping and the default texts.

#include <gtest/gtest.h>

#include "../model/ModelTestSupport.h"

#include "foundation/UstawieniaGlobalne.h"
#include "model/TWidok.h"
#include "treewindow/GenWidokDane.h"

namespace orma::test {
namespace {

class GenWidokDaneTest : public ModelTest
{
protected:
    // A valid dialog state of a named descendants view.
    static GenWidokDane valid()
    {
        GenWidokDane d = GenWidokDane::NowyWidok(nullptr);
        d.Nazwa = QStringLiteral("Drzewo");
        d.Typ = 1;
        d.MaksSzerokosc = true;
        d.Szerokosc = QStringLiteral("250");
        d.SzerokoscZdjecia = QStringLiteral("100");
        d.WysNag = d.WysWiersz = d.WysWierszZw = QStringLiteral("16");
        return d;
    }
};

TEST_F(GenWidokDaneTest, EachFailingCheckGivesItsMessageAndField)
{
    const struct
    {
        void (*zmien)(GenWidokDane&);
        const char* komunikat;
        const char* pole;
    } przypadki[] = {
        {[](GenWidokDane& d) { d.Nazwa = QStringLiteral("  "); }, "Podaj nazwę drzewa!", "Nazwa"},
        {[](GenWidokDane& d) { d.OdstepOsoby = QStringLiteral("9"); }, "Odstęp musi być większy lub równy 10!",
         "OdstepOsoby"},
        {[](GenWidokDane& d) { d.OdstepPokolenia = QStringLiteral("x"); }, "Odstęp musi być większy lub równy 40!",
         "OdstepPokolenia"},
        {[](GenWidokDane& d) { d.MarginesX = QStringLiteral("29"); }, "Margines musi być większy lub równy 30!",
         "MarginesX"},
        {[](GenWidokDane& d) { d.MarginesGora = QString(); }, "Margines musi być większy lub równy 30!",
         "MarginesGora"},
        {[](GenWidokDane& d) { d.MarginesDol = QStringLiteral("1"); }, "Margines musi być większy lub równy 30!",
         "MarginesDol"},
        {[](GenWidokDane& d) { d.Szerokosc = QStringLiteral("99"); }, "Szerokość ramki musi być większa niż 100!",
         "Szerokosc"},
        {[](GenWidokDane& d) { d.SzerokoscZdjecia = QStringLiteral("39"); },
         "Szerokość/Wysokość ramki na zdjęcie musi być większa niż 40!", "SzerokoscZdjecia"},
        {[](GenWidokDane& d) { d.WysNag = QStringLiteral("41"); }, "Wysokość linii z tytułem musi być z zakresu 10-40!",
         "WysNag"},
        {[](GenWidokDane& d) { d.WysWiersz = QStringLiteral("9"); },
         "Wysokość linii z opisem musi być z zakresu 10-40!", "WysWiersz"},
        {[](GenWidokDane& d) { d.WysWierszZw = QStringLiteral("50"); },
         "Wysokość linii z opisem związku musi być z zakresu 10-40!", "WysWierszZw"},
        {[](GenWidokDane& d) { d.Typ = 0; }, "Wybierz typ drzewa [potomków i przodków]!", "Typ"},
    };
    EXPECT_TRUE(valid().Sprawdz().komunikat.isEmpty());
    for (const auto& p : przypadki) {
        GenWidokDane d = valid();
        p.zmien(d);
        const GenWidokDane::Blad b = d.Sprawdz();
        EXPECT_EQ(b.komunikat, QString::fromUtf8(p.komunikat));
        EXPECT_EQ(b.pole, QString::fromLatin1(p.pole));
    }
    // The limits themselves pass: width 100 with the box on, heights 10 and 40.
    GenWidokDane d = valid();
    d.Szerokosc = QStringLiteral("100");
    d.WysNag = QStringLiteral("40");
    d.WysWiersz = QStringLiteral("10");
    EXPECT_TRUE(d.Sprawdz().komunikat.isEmpty());
    // With the box off the width is not checked.
    d.MaksSzerokosc = false;
    d.Szerokosc = QStringLiteral("50");
    EXPECT_TRUE(d.Sprawdz().komunikat.isEmpty());
}

TEST_F(GenWidokDaneTest, StoringMapsTypesWidthAndTitlePageNumbers)
{
    TWidok w;
    GenWidokDane d = valid();
    d.MaksSzerokosc = false;
    d.Szerokosc = QStringLiteral("50");
    d.Typ = 6;
    d.PrzesM = QStringLiteral("-3");
    d.SzerStrony = QStringLiteral("70");
    d.WysP = QString();
    d.PrzesT = QStringLiteral("2,5");
    d.PrzesTS = QStringLiteral("abc");
    d.Orientacja = 5;
    d.Zapisz(w);
    EXPECT_EQ(w.Ustawienia.SzerokoscOrg, -50);
    EXPECT_EQ(w.Ustawienia.Tryb, 2);
    EXPECT_EQ(w.TypZob, 2);
    EXPECT_DOUBLE_EQ(w.Ustawienia.Metryka.ParamM.offset, 3.0);
    EXPECT_DOUBLE_EQ(w.Ustawienia.Metryka.PW, 50.0);
    EXPECT_DOUBLE_EQ(w.Ustawienia.Metryka.ParamP.size, 6.0);
    EXPECT_DOUBLE_EQ(w.Ustawienia.Metryka.ParamT.offset, 2.5);
    EXPECT_DOUBLE_EQ(w.Ustawienia.Metryka.ParamTS.offset, 1.0);
    EXPECT_EQ(w.Ustawienia.OrientacjaGrafuDrzewa, 5);
    EXPECT_EQ(w.Ustawienia.OdstepOsoby, w.Ustawienia.OdstepOsobyOrg);
    // The next opening shows the linear ancestors view as index 6 again.
    EXPECT_EQ(GenWidokDane::ZWidoku(w).Typ, 6);
    EXPECT_EQ(GenWidokDane::ZWidoku(w).Szerokosc, QStringLiteral("50"));
    EXPECT_FALSE(GenWidokDane::ZWidoku(w).MaksSzerokosc);
}

TEST_F(GenWidokDaneTest, OpeningRaisesTheStoredSpacingsAndMapsOrientation)
{
    TWidok w;
    w.Nazwa = QStringLiteral("Stare");
    w.Ustawienia.OdstepOsobyOrg = 5;
    w.Ustawienia.OdstepPokoleniaOrg = 20;
    w.Ustawienia.MarginesDrzewaXOrg = 0;
    w.Ustawienia.OrientacjaGrafuDrzewa = 3;
    const GenWidokDane d = GenWidokDane::ZWidoku(w);
    EXPECT_EQ(w.Ustawienia.OdstepOsobyOrg, 10);
    EXPECT_EQ(w.Ustawienia.OdstepPokoleniaOrg, 40);
    EXPECT_EQ(w.Ustawienia.MarginesDrzewaXOrg, 30);
    EXPECT_EQ(d.Orientacja, 2);
    d.Zapisz(w);
    EXPECT_EQ(w.Ustawienia.OrientacjaGrafuDrzewa, 2);
    EXPECT_EQ(IndeksTypu(1, 2), 5);
    EXPECT_EQ(IndeksTypu(4, 1), 4);
}

TEST_F(GenWidokDaneTest, LeavingAnEditCorrectsItsValue)
{
    const struct
    {
        const char* pole;
        const char* wpisane;
        const char* wynik;
    } przypadki[] = {{"OdstepOsoby", "abc", "10"}, {"OdstepPokolenia", "39", "40"},  {"MarginesDol", "5", "30"},
                     {"Szerokosc", "50", "100"},   {"SzerokoscZdjecia", "20", "40"}, {"Szerokosc", "120", "120"},
                     {"Nazwa", "x", "x"}};
    for (const auto& p : przypadki)
        EXPECT_EQ(PoprawPole(QString::fromLatin1(p.pole), QString::fromLatin1(p.wpisane)), QString::fromLatin1(p.wynik))
            << p.pole;
}

TEST_F(GenWidokDaneTest, NewViewTakesTheProgramBoxSizes)
{
    const int szer = UstawieniaGlobalne::DomyslnaSzerokoscRamekOsob;
    UstawieniaGlobalne::DomyslnaSzerokoscRamekOsob = -180;
    const GenWidokDane d = GenWidokDane::NowyWidok(&baza);
    UstawieniaGlobalne::DomyslnaSzerokoscRamekOsob = szer;
    EXPECT_EQ(d.Szerokosc, QStringLiteral("180"));
    EXPECT_FALSE(d.MaksSzerokosc);
    EXPECT_EQ(d.Typ, 3);
    EXPECT_EQ(d.OdstepOsoby, QStringLiteral("40"));
    EXPECT_EQ(d.MarginesX, QStringLiteral("60"));
    EXPECT_EQ(d.NagSize, 24);
}

TEST_F(GenWidokDaneTest, DefaultSizesMarkTheDatabaseModifiedWhenTheDefaultViewChanged)
{
    baza.SetModified(false);
    GenWidokDane d = valid();
    d.ZapiszRozmiaryDomyslne(&baza);
    EXPECT_FALSE(baza.IsModified());
    auto* domyslny = new TWidok;
    domyslny->ID = TWidok::IdDomyslny;
    baza.Widoki.Append(domyslny);
    d.Szerokosc = QStringLiteral("222");
    d.ZapiszRozmiaryDomyslne(&baza);
    EXPECT_EQ(domyslny->Ustawienia.SzerokoscOrg, 222);
    EXPECT_TRUE(baza.IsModified());
}

TEST_F(GenWidokDaneTest, DefaultRecordTextHasItsEighteenLinesAndFieldsAppend)
{
    const QStringList linie = DomyslnaMetrykaTekst().split(QStringLiteral("\r\n"));
    ASSERT_EQ(linie.size(), 18);
    EXPECT_EQ(linie[0], QStringLiteral("Metryka wydruku:"));
    EXPECT_EQ(
        linie[12],
        QStringLiteral("Liczba pokoleń: przodków: #LICZBA_POKOLEN_PRZODKOW#, potomków: #LICZBA_POKOLEN_POTOMKOW#"));
    EXPECT_EQ(linie[17], QStringLiteral("Autor: #AUTOR#"));
    EXPECT_TRUE(linie[1].isEmpty() && linie[16].isEmpty());
    EXPECT_EQ(WstawPoleDoTytulu(QString(), 1), QStringLiteral("#IMIE_NAZWISKO_PROBANTA#"));
    EXPECT_EQ(WstawPoleDoTytulu(QStringLiteral("Drzewo"), 3), QStringLiteral("Drzewo #TYP_DRZEWA#"));
    EXPECT_EQ(WstawPoleDoTytulu(QStringLiteral("Drzewo"), 200), QString());
    EXPECT_EQ(TekstPolaMetryki(100).count(QStringLiteral("\r\n")), 14);
}

} // namespace
} // namespace orma::test
