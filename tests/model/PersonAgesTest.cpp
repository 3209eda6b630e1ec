// Ages, the birth-date stand-in, the child's birth check, and the person
// record's own operations.

#include "ModelTestSupport.h"

#include "foundation/DayNumber.h"
#include "model/TDaneOsoby.h"

using namespace orma::test;

// The tests pin down what a TDaneOsoby works out from its own fields and from the shared baza.
// They count ages against a fixed today, 15 June 2024, and write full dates through data() as "#1"
// followed by day, month and year, so "#115061990" is 15 June 1990. Global settings change some of
// the results, so several tests set them before they call the person.
class PersonAgesTest : public ModelTest
{
};

// Full dates at both ends give years, months and days. A bare year at either end leaves plain
// years, and without a usable date the age is Nieznany with an empty text. For the deceased the
// count stops at the death instead of today, and the text starts with a cross.
TEST_F(PersonAgesTest, AgesAndAgeTexts)
{
    // Today is 15 June 2024.
    struct Case
    {
        const char* what;
        QString ur;
        bool zmarla;
        QString zg;
        int wiek;
        QString tekst;
        // Differs from tekst where the age is unknown: tekst is then empty, while this one still
        // shows "? l." or, for the deceased, "†? l.".
        QString kafelek;
    };
    // From 16 June 1990, 33 years reach 16 June 2023, 11 months 16 May 2024 and 30 days today, so
    // the birthday due tomorrow is not counted. From 10 March 1900 to 9 March 1950 the same count
    // gives 49 years, 11 months and 27 days, but the bare death year gives 1950 - 1900 = 50. A
    // death in 2030 is cut back to today, hence 24 and not 30.
    const Case cases[] = {
        {"no dates", {}, false, {}, TDaneOsoby::Nieznany, {}, QStringLiteral("? l.")},
        {"year of birth only", QStringLiteral("1990"), false, {}, 34, QStringLiteral("34 l."), QStringLiteral("34 l.")},
        {"full birth date",
         QStringLiteral("#116061990"),
         false,
         {},
         33,
         QStringLiteral("33 l. 11 m. 30 d."),
         QStringLiteral("33 l. 11 m. 30 d.")},
        {"birthday today",
         QStringLiteral("#115061990"),
         false,
         {},
         34,
         QStringLiteral("34 l. 0 m. 0 d."),
         QStringLiteral("34 l. 0 m. 0 d.")},
        {"deceased without a death date",
         QStringLiteral("#101011900"),
         true,
         {},
         TDaneOsoby::Nieznany,
         {},
         QStringLiteral("†? l.")},
        {"deceased, both full", QStringLiteral("#110031900"), true, QStringLiteral("#109031950"), 49,
         QStringLiteral("†49 l. 11 m. 27 d."), QStringLiteral("†49 l. 11 m. 27 d.")},
        {"deceased, death year only", QStringLiteral("#110031900"), true, QStringLiteral("1950"), 50,
         QStringLiteral("†50 l."), QStringLiteral("†50 l.")},
        {"death later than today counts as today", QStringLiteral("#115062000"), true, QStringLiteral("2030"), 24,
         QStringLiteral("†24 l."), QStringLiteral("†24 l.")},
        {"unknown birth", QStringLiteral("#NN#"), false, {}, TDaneOsoby::Nieznany, {}, QStringLiteral("? l.")},
    };
    for (const Case& c : cases) {
        TDaneOsoby p;
        p.Dataur = data(c.ur);
        p.Zmarla = c.zmarla;
        p.Datazg = data(c.zg);
        EXPECT_EQ(p.GetWiek(), c.wiek) << c.what;
        EXPECT_EQ(p.GetWiekLatText(), c.wiek == TDaneOsoby::Nieznany ? QStringLiteral("?") : QString::number(c.wiek))
            << c.what;
        EXPECT_EQ(p.GetWiekText(), c.tekst) << c.what;
        EXPECT_EQ(p.GetWiekTextKafelek(), c.kafelek) << c.what;
    }
}

TEST_F(PersonAgesTest, BaptismStandsInForAMissingBirthDateWhenAllowed)
{
    TDaneOsoby p;
    p.DataChrztu = data(QStringLiteral("#103051950"));
    EXPECT_TRUE(p.GetDataUrodzenia().IsEmpty());
    EXPECT_EQ(p.GetWiek(), TDaneOsoby::Nieznany);
    // The setting is read at call time: the same person, untouched in between, now answers with
    // the baptism of 3 May 1950, which makes 74 years today.
    UstawieniaGlobalne::PokazDateChrztuGdyBrakDatyUr = true;
    EXPECT_EQ(p.GetDataUrodzenia(), p.DataChrztu);
    EXPECT_EQ(p.GetWiek(), 74);
    // The age text falls back on the age in years; the age at a day needs the birth date itself.
    EXPECT_EQ(p.GetWiekText(), QStringLiteral("74 l."));
    EXPECT_EQ(p.GetWiekNaDzien(DateToDayNumber(QDate(2000, 1, 1)), false), TDaneOsoby::Nieznany);
    // "#NN#" is a stored date saying that the birth is unknown. It counts as filled in, so the
    // baptism must not take over even with the setting on.
    p.Dataur = data(QStringLiteral("#NN#"));
    EXPECT_EQ(p.GetDataUrodzenia(), p.Dataur); // an unknown date is not empty
}

TEST_F(PersonAgesTest, AgeAtADay)
{
    TDaneOsoby p;
    p.Dataur = data(QStringLiteral("#110031900"));
    // This day is one short of the 50th birthday, so the completed years are 49. With true the
    // result is 50, the bare difference 1950 - 1900.
    const double day = DateToDayNumber(QDate(1950, 3, 9));
    EXPECT_EQ(p.GetWiekNaDzien(day, false), 49);
    EXPECT_EQ(p.GetWiekNaDzien(day, true), 50);
    // A birth without a day has nothing to hold against the 9th, so the result is 50 even with
    // false.
    p.Dataur = data(QStringLiteral("03-1900"));
    EXPECT_EQ(p.GetWiekNaDzien(day, false), 50);
    p.Dataur = data(QStringLiteral("#NN#"));
    EXPECT_EQ(p.GetWiekNaDzien(day, false), TDaneOsoby::Nieznany);
}

// A child may be born from the parent's birth year up to 300 days after the death. 31 December
// 1950 plus 300 days is 27 October 1951, which passes; the next day is refused. The parent's own
// birth year and a missing birth date pass too.
TEST_F(PersonAgesTest, ChildBornBeforeParentOrAfterDeath)
{
    TDaneOsoby ojciec;
    ojciec.ImiePierwsze = QStringLiteral("Jan");
    ojciec.Nazwisko = QStringLiteral("Nowak");
    ojciec.Dataur = data(QStringLiteral("1900"));
    ojciec.Zmarla = true;
    ojciec.Datazg = data(QStringLiteral("1950")); // counts as 31 December 1950
    OpisOsobyRaportu.InitByType(1);

    struct Case
    {
        QString urodzenie;
        bool ok;
        // Number of the message for GetTekst; accepted rows carry 0, which is not looked up.
        int tekst;
    };
    const Case cases[] = {
        {QStringLiteral("#127101951"), true, 0},    // 300 days after the death
        {QStringLiteral("#128101951"), false, 173}, // 301 days after
        {QStringLiteral("1899"), false, 172},       {QStringLiteral("1900"), true, 0}, {QString(), true, 0},
    };
    for (const Case& c : cases) {
        TDaneOsoby dziecko;
        dziecko.Dataur = data(c.urodzenie);
        // The marker text shows that an accepted birth leaves the caller's string alone. A refusal
        // replaces it whole with the message and the parent's name.
        QString komunikat = QStringLiteral("untouched");
        EXPECT_EQ(TDaneOsoby::CheckDataUrodzeniaDziecka(&ojciec, &dziecko, komunikat), c.ok)
            << c.urodzenie.toStdString();
        EXPECT_EQ(komunikat,
                  c.ok ? QStringLiteral("untouched") : GetTekst(c.tekst) + QStringLiteral(": \n\nJan Nowak"));
    }
}

TEST_F(PersonAgesTest, ClearLeavesNothingOfThePreviousPerson)
{
    // The default differs from the 1 given to Plec below, so a sex left over from the previous
    // person would show.
    UstawieniaGlobalne::DomyslnaPlec = 0;
    TDaneOsoby p;
    p.Id = 10005;
    p.Nowa = true;
    p.ImiePierwsze = QStringLiteral("Jan");
    p.IdOjciecCh = 10001;
    // Pointing at the person itself gives a non-null pointer without a second record. Clear has to
    // drop pointer and id together, or the next person would inherit a godfather.
    p.OjciecChOsoba = &p;
    p.DataChrztu = data(QStringLiteral("1900"));
    p.SetRareText(TDaneOsoby::PoleO3Tekst, QStringLiteral("tekst"));
    p.Odwolania = {1, 2};
    p.SelectColor = 255;
    p.Komentarze.Add(QStringLiteral("a"), QStringLiteral("b"));
    p.Plec = 1;
    p.Widoczna = false;
    p.Clear();
    EXPECT_EQ(p.Id, 10005);
    EXPECT_TRUE(p.Nowa);
    EXPECT_TRUE(p.ImiePierwsze.isEmpty());
    EXPECT_EQ(p.IdOjciecCh, -1);
    EXPECT_EQ(p.OjciecChOsoba, nullptr);
    EXPECT_TRUE(p.DataChrztu.IsEmpty());
    EXPECT_TRUE(p.O3Tekst().isEmpty());
    EXPECT_TRUE(p.Odwolania.isEmpty());
    EXPECT_EQ(p.SelectColor, 0);
    EXPECT_EQ(p.Komentarze.Count(), 0);
    EXPECT_EQ(p.Plec, 0);
    EXPECT_TRUE(p.Widoczna);
    // The insertion date is not blanked but set to the present moment, noon of the test's day.
    // Attribute 38, the update stamp, reads as the same day.
    EXPECT_EQ(DayNumberToDateTime(p.Datawstawienia), QDateTime(QDate(2024, 6, 15), QTime(12, 0)));
    EXPECT_EQ(p.GetAttributeText(38), QStringLiteral("15-06-2024"));
}

TEST_F(PersonAgesTest, AssignMakesAWorkingCopy)
{
    TDaneOsoby* kum = osoba(10009);
    TDaneOsoby zrodlo;
    zrodlo.Id = 10001;
    zrodlo.Nazwisko = QStringLiteral("Nowak");
    zrodlo.Zdjecia = {1};
    zrodlo.Komentarze.Add(QStringLiteral("n"), QStringLiteral("v"));
    zrodlo.OjciecChOsoba = kum;
    zrodlo.ImieOjca = QStringLiteral("Jan");
    zrodlo.LiczbaMultimediow = 3;
    zrodlo.LiczbaPrzodkow = 7;
    zrodlo.NumerKolejny = 4;
    zrodlo.Widoczna = false;
    TDaneOsoby kopia;
    // The target gets values of its own first, 9 against the source's 4, to show that Assign
    // leaves NumerKolejny and WspUstalony alone. ImieOjca and LiczbaMultimediow are reset rather
    // than copied, while LiczbaPrzodkow is taken over.
    kopia.NumerKolejny = 9;
    kopia.WspUstalony = true;
    kopia.Assign(zrodlo);
    EXPECT_EQ(kopia.Id, 10001);
    EXPECT_EQ(kopia.Nazwisko, QStringLiteral("Nowak"));
    EXPECT_EQ(kopia.Zdjecia, IdList{1});
    EXPECT_EQ(kopia.Komentarze, zrodlo.Komentarze);
    EXPECT_EQ(kopia.OjciecChOsoba, kum);
    EXPECT_FALSE(kopia.Widoczna);
    EXPECT_EQ(kopia.LiczbaPrzodkow, 7);
    EXPECT_TRUE(kopia.ImieOjca.isEmpty());
    EXPECT_EQ(kopia.LiczbaMultimediow, -1);
    EXPECT_EQ(kopia.NumerKolejny, 9);
    EXPECT_TRUE(kopia.WspUstalony);
    // A copy that emptied the target before reading the source would lose the surname here.
    kopia.Assign(kopia);
    EXPECT_EQ(kopia.Nazwisko, QStringLiteral("Nowak"));
}

TEST_F(PersonAgesTest, CopyAsNewTakesOnlyWhatIsNotThePersonsOwn)
{
    TDaneOsoby zrodlo;
    zrodlo.Id = 10001;
    zrodlo.Nazwisko = QStringLiteral("Nowak");
    zrodlo.Dataur = data(QStringLiteral("1900"));
    zrodlo.SetRareText(TDaneOsoby::PoleTelefon, QStringLiteral("123"));
    zrodlo.SetRareText(TDaneOsoby::PoleAtrName1, QStringLiteral("a"));
    zrodlo.SetRareText(TDaneOsoby::PoleO1, QStringLiteral("akt"));
    zrodlo.Notatki = QStringLiteral("n");
    zrodlo.Zwiazki = {5};
    zrodlo.IdMatkaCh = 10002;
    zrodlo.SetRareText(TDaneOsoby::PoleMatkaCh, QStringLiteral("m"));
    zrodlo.Komentarze.Add(QStringLiteral("n"), QStringLiteral("v"));
    TDaneOsoby kopia;
    // Set beforehand to show that CopyAsNew resets the flag, where Assign keeps it.
    kopia.WspUstalony = true;
    kopia.CopyAsNew(zrodlo);
    EXPECT_EQ(kopia.Id, -1);
    EXPECT_TRUE(kopia.Nowa);
    EXPECT_FALSE(kopia.WspUstalony);
    EXPECT_EQ(kopia.Nazwisko, QStringLiteral("Nowak"));
    EXPECT_EQ(kopia.Dataur, zrodlo.Dataur);
    EXPECT_EQ(kopia.Telefon(), QStringLiteral("123"));
    EXPECT_EQ(kopia.Komentarze.Count(), 1);
    EXPECT_TRUE(kopia.AtrName1().isEmpty());
    EXPECT_TRUE(kopia.O1().isEmpty());
    EXPECT_TRUE(kopia.Notatki.isEmpty());
    EXPECT_TRUE(kopia.Zwiazki.isEmpty());
    EXPECT_EQ(kopia.IdMatkaCh, -1);
    EXPECT_TRUE(kopia.MatkaCh().isEmpty());
}

TEST_F(PersonAgesTest, RecordTests)
{
    TDaneOsoby p;
    EXPECT_FALSE(p.HasDaneDodatkowe());
    p.SetRareText(TDaneOsoby::PoleDataimienin, QStringLiteral("  -  "));
    EXPECT_FALSE(p.HasDaneDodatkowe());
    p.SetRareText(TDaneOsoby::PoleDataimienin, QStringLiteral("24-06"));
    EXPECT_TRUE(p.HasDaneDodatkowe());
    EXPECT_FALSE(p.HasDaneKontaktowe());
    p.SetRareText(TDaneOsoby::PoleEMail2, QStringLiteral("a@b"));
    EXPECT_TRUE(p.HasDaneKontaktowe());

    // Documents are counted by name, not by text: O2Tekst alone leaves 0, then O2 and O7 make 2,
    // whatever the gap between them.
    p.SetRareText(TDaneOsoby::PoleO2Tekst, QStringLiteral("tekst bez nazwy"));
    EXPECT_EQ(p.GetDokumentacjaCount(), 0);
    p.SetRareText(TDaneOsoby::PoleO2, QStringLiteral("Akt"));
    p.SetRareText(TDaneOsoby::PoleO7, QStringLiteral("Inny"));
    EXPECT_EQ(p.GetDokumentacjaCount(), 2);

    EXPECT_TRUE(p.IsInKalendarz(true, false));
    EXPECT_FALSE(p.IsInKalendarz(false, true));
    p.Rocznice = 1;
    p.Zmarla = true;
    EXPECT_TRUE(p.IsInKalendarz(false, true));
    // The first flag keeps a deceased person out even when the second is set and Rocznice is
    // marked.
    EXPECT_FALSE(p.IsInKalendarz(true, true));

    p.ImiePierwsze = QStringLiteral("Jan");
    p.ImieDrugie = QStringLiteral(" ");
    EXPECT_EQ(p.GetImiona(), QStringLiteral("Jan"));
}

TEST_F(PersonAgesTest, MediaCountTakesGroupPhotosAndTheGraveCard)
{
    TDaneOsoby* p = osoba(10001, [](TDaneOsoby& o) { o.Zdjecia = {1, 2}; });
    auto* zdjecie = new ZG_Zdjecie;
    zdjecie->Znaczniki = {marker(10003), marker(10001)};
    baza.AddZdjecieGrupowe(zdjecie);
    auto* karta = new TKartaGrobu;
    karta->Osoby = {10001};
    karta->Zdjecia = {7, 8, 9};
    baza.AddKartaGrobu(karta);
    EXPECT_EQ(p->GetMultimediaCount(false), 6);
    // The card is changed in place and the person is not told, so the remembered 2 own pictures +
    // 1 group photo + 3 from the card stay at 6. Passing true counts again: 2 + 1 + 0 = 3.
    karta->Zdjecia.clear();
    EXPECT_EQ(p->GetMultimediaCount(false), 6); // cached
    EXPECT_EQ(p->GetMultimediaCount(true), 3);
}

TEST_F(PersonAgesTest, NextUserIdentifier)
{
    // The next identifier is one above the highest number in baza: 7, 12 and -40 give 13, and "x"
    // is passed over.
    TDaneOsoby* a = osoba(10001, rareText(TDaneOsoby::PoleIdentyfikator, QStringLiteral("7")));
    osoba(10002, rareText(TDaneOsoby::PoleIdentyfikator, QStringLiteral("x")));
    osoba(10003, rareText(TDaneOsoby::PoleIdentyfikator, QStringLiteral("12")));
    osoba(10004, rareText(TDaneOsoby::PoleIdentyfikator, QStringLiteral("-40")));
    TDaneOsoby nowa;
    nowa.AssignNextUserId();
    EXPECT_EQ(nowa.Identyfikator(), QStringLiteral("13"));
    // nowa itself was not added to baza, so its 13 does not count and numbering starts again at 1.
    baza.Clear();
    nowa.AssignNextUserId();
    EXPECT_EQ(nowa.Identyfikator(), QStringLiteral("1"));
    Q_UNUSED(a);
}

TEST_F(PersonAgesTest, UnionListChangesMarkTheTreeData)
{
    TDaneOsoby* p = osoba(10001);
    // Both flags are cleared first, so what is read later comes from the union calls. They raise
    // the tree flag and leave the modified flag down.
    baza.ClearTreeDataChanged();
    baza.SetModified(false);
    p->AddZwiazek(5);
    p->AddZwiazek(6);
    p->AddZwiazek(5);
    EXPECT_TRUE(baza.IsTreeDataChanged());
    EXPECT_FALSE(baza.IsModified());
    p->RemoveZwiazek(5);
    EXPECT_EQ(p->Zwiazki, IdList{6});
}
