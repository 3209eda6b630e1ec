// The values offered by the editors' drop-down lists, example names, the row
// selected after a deletion, and saving the tree shown in the tree window.

#include "ServiceTestSupport.h"

#include "datafile/EditorLookups.h"

using namespace orma::test;

// Checks the lookups behind the editors' lists, and the saving of a tree view, against a small
// database built by hand. The lookup tests add records to baza, call free functions that read it,
// and compare the list, text or record id that comes back; the last test goes the other way and
// has the function write a view into baza. Several expected values depend on the order in which
// records were added, so inserting a record in between can change them. Field numbers belong to a
// record kind: street is 40 for a person but 20 for a place.
class EditorLookupsTest : public ModelTest
{
protected:
    // Address parts default to empty, which stands for a person without that value. They go
    // through SetRareText under a field constant, while sex and first name are plain members.
    TDaneOsoby* person(int id, int plec, const QString& imie, const QString& ulica = {}, const QString& kod = {},
                       const QString& poczta = {})
    {
        return osoba(id, [&](TDaneOsoby& o) {
            o.Plec = plec;
            o.ImiePierwsze = imie;
            o.SetRareText(TDaneOsoby::PoleUlica, ulica);
            o.SetRareText(TDaneOsoby::PoleKod, kod);
            o.SetRareText(TDaneOsoby::PolePoczta, poczta);
        });
    }
    // The id is set by hand rather than taken from baza, so a test can name the id it expects
    // back. The returned pointer lets it pass the same record to a lookup.
    TMiejsce* place(int id, const QString& nazwa, const QString& ulica = {})
    {
        auto* m = new TMiejsce;
        m->ID = id;
        m->Nazwa = nazwa;
        m->Ulica = ulica;
        baza.Miejsca.Append(m);
        return m;
    }
};

TEST_F(EditorLookupsTest, PersonsAndPlacesIntoOneList)
{
    person(1, 0, QStringLiteral("Anna"), QStringLiteral("Polna"), QStringLiteral("00-950"), QStringLiteral("Warszawa"));
    person(2, 1, QStringLiteral("Jan"), QStringLiteral("Leśna"), QStringLiteral("00-950"),
           QStringLiteral("Warszawa 1"));
    person(3, 0, QStringLiteral("Ewa"), QString(), QStringLiteral("30-001"), QStringLiteral("Kraków"));
    place(10, QStringLiteral("Nowy Sącz"), QStringLiteral("polna"));
    place(11, QStringLiteral("Bochnia"), QStringLiteral("Długa"));

    // A sorted list without repeats shows a street used by persons and places once.
    SortedStringList sorted;
    // The fourth argument empties the list first. The next call passes false, so the places'
    // streets join those of the persons.
    CollectFieldValues(baza, 40, sorted, true, ZbieranieRodzaj::Osoby);
    CollectFieldValues(baza, 20, sorted, false, ZbieranieRodzaj::Miejsca);
    // "Polna" of person 1 and "polna" of place 10 merge because the sorted list ignores letter
    // case, and the first spelling added stays. Ewa's empty street adds no entry.
    EXPECT_EQ(sorted.Items(), (QStringList{"Długa", "Leśna", "Polna"}));

    // A plain list keeps every occurrence; the places are sorted afterwards.
    QStringList plain{QStringLiteral("stare")};
    CollectFieldValues(baza, 40, plain, false, ZbieranieRodzaj::Osoby);
    EXPECT_EQ(plain, (QStringList{"stare", "Polna", "Leśna"}));
    // Sorting covers the whole list, not just the new entries: "stare", first until now, moves to
    // the end. "Polna" and "polna" both stay because a plain list does not merge repeats.
    CollectFieldValues(baza, 20, plain, false, ZbieranieRodzaj::Miejsca);
    EXPECT_EQ(plain, (QStringList{"Długa", "Leśna", "Polna", "polna", "stare"}));

    // Persons of one sex; the post offices used with a post code.
    CollectFieldValues(baza, 4, sorted, true, ZbieranieRodzaj::OsobyPlci, 0);
    EXPECT_EQ(sorted.Items(), (QStringList{"Anna", "Ewa"}));
    // Sex -1 means either sex, and the last three arguments turn on a condition: field 39 must
    // equal "00-950". Anna and Jan match; Ewa has "30-001", so "Kraków" is missing from the
    // result.
    CollectFieldValues(baza, 41, sorted, true, ZbieranieRodzaj::Osoby, -1, true, 39, QStringLiteral("00-950"));
    EXPECT_EQ(sorted.Items(), (QStringList{"Warszawa", "Warszawa 1"}));

    // The place names, sorted, the list emptied whatever the flag says.
    sorted.Add(QStringLiteral("zostaje?"));
    FillMiejscaList(baza, sorted, false);
    EXPECT_EQ(sorted.Items(), (QStringList{"Bochnia", "Nowy Sącz"}));
    plain = {QStringLiteral("zostaje?")};
    FillMiejscaList(baza, plain, false);
    EXPECT_EQ(plain, (QStringList{"Bochnia", "Nowy Sącz"}));
}

TEST_F(EditorLookupsTest, OtherRecordKinds)
{
    auto* z1 = new TZdjecie;
    z1->Kategoria = QStringLiteral("Portrety");
    baza.AddZdjecie(z1);
    auto* z2 = new TZdjecie;
    baza.AddZdjecie(z2); // no category: nothing added
    auto* zg = new ZG_Zdjecie;
    zg->Kategoria = QStringLiteral("Klasy");
    baza.AddZdjecieGrupowe(zg);

    for (const char* nazwa : {"Grób Nowaków", "Grób Lisów"}) {
        auto* k = new TKartaGrobu;
        k->Nazwa = QString::fromUtf8(nazwa);
        // The cemetery name is built from the card's name but differs from it, so the expected
        // lists show which of the two field 20 reads.
        k->CmNazwa = QStringLiteral("Cmentarz ") + k->Nazwa;
        baza.AddKartaGrobu(k);
    }
    auto* zrodlo = new TZrodlo;
    zrodlo->Nazwa = QStringLiteral("Księga chrztów");
    baza.AddZrodlo(zrodlo);
    auto* odwolanie = new TZrodloOdwolanie;
    odwolanie->Typ = QStringLiteral("urodzenie");
    baza.AddOdwolanie(odwolanie);
    osoba(1);
    osoba(2);
    zwiazek(50, 1, 2, [](TRodzina& z) { z.Atr1N = QStringLiteral("Majątek"); });
    auto* e1 = new TZdarzenie;
    e1->Grupa = QStringLiteral("Wojna");
    baza.AddZdarzenie(e1);
    // An event without a group, which must not put an empty entry in the list of types.
    auto* e2 = new TZdarzenie;
    baza.AddZdarzenie(e2);

    struct Case
    {
        int kind;
        int field;
        // Passed as the last argument, whose meaning depends on the kind: for persons it was the
        // post code to match, for grave cards it is the name of the card to leave out.
        QString text;
        QStringList expected;
    } cases[] = {
        {ZbieranieRodzaj::Multimedia, 20, {}, {"Klasy", "Portrety"}},
        {ZbieranieRodzaj::KartyGrobow, 20, {}, {"Cmentarz Grób Nowaków", "Cmentarz Grób Lisów"}}, // list order
        // The grave-card editor leaves out the card being edited.
        {ZbieranieRodzaj::KartyGrobow, 20, "Grób Lisów", {"Cmentarz Grób Nowaków"}},
        {ZbieranieRodzaj::Zrodla, 1, {}, {"Księga chrztów"}},
        {ZbieranieRodzaj::Odwolania, 1000, {}, {"urodzenie"}},
        {ZbieranieRodzaj::Zwiazki, 180, {}, {"Majątek"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // A new list for each case, so entries of one kind cannot show up in the result of the
        // next.
        QStringList list;
        CollectFieldValues(baza, c.field, list, true, c.kind, -1, false, -1, c.text);
        EXPECT_EQ(list, c.expected);
    }
    // The entry put in beforehand must survive, since the flag passed is false.
    QStringList typy{QStringLiteral("Ślub")};
    FillZdarzeniaTypy(baza, typy, false);
    EXPECT_EQ(typy, (QStringList{"Ślub", "Wojna"}));
}

TEST_F(EditorLookupsTest, ExampleNames)
{
    // "Anna" and "anna" count as one name, and Jan is left out because true asks for women. That
    // leaves two names, one short of the three needed.
    person(1, 0, QStringLiteral("Anna"));
    person(2, 0, QStringLiteral("Ewa"));
    person(3, 0, QStringLiteral("anna"));
    person(4, 1, QStringLiteral("Jan"));
    // Two distinct names of women (letter case ignored) are too few.
    EXPECT_EQ(GetPrzykladoweNazwisko(baza, 4, true), QStringLiteral("XXX"));
    person(5, 0, QStringLiteral("Zofia"));
    QSet<QString> seen;
    // The name is drawn at random, so one call proves little. With three equally likely names, 200
    // draws would miss one of them with a chance of about 2 in 10^35, so the comparison is stable
    // in practice.
    for (int i = 0; i < 200; ++i)
        seen.insert(GetPrzykladoweNazwisko(baza, 4, true));
    EXPECT_EQ(seen, (QSet<QString>{"Anna", "Ewa", "Zofia"}));

    // Placeholder surnames are never offered.
    int id = 10;
    // Of these five, "Nowak" and "Lis" count, which is again one short of three. Jan from above is
    // a man too, but he has no surname and adds nothing.
    for (const char* nazwisko : {"Nowak", "N.N.", "Lis", "nn", "?"})
        osoba(id++, [nazwisko](TDaneOsoby& o) {
            o.Plec = 1;
            o.Nazwisko = QString::fromUtf8(nazwisko);
        });
    EXPECT_EQ(GetPrzykladoweNazwisko(baza, 2, false), QStringLiteral("XXX"));
    osoba(id++, [](TDaneOsoby& o) {
        o.Plec = 1;
        o.Nazwisko = QStringLiteral("Wróbel");
    });
    seen.clear();
    for (int i = 0; i < 200; ++i)
        seen.insert(GetPrzykladoweNazwisko(baza, 2, false));
    EXPECT_EQ(seen, (QSet<QString>{"Nowak", "Lis", "Wróbel"}));
}

TEST_F(EditorLookupsTest, RowToSelectAfterADeletion)
{
    // Persons 1 to 5, of which 2 and 4 are hidden by the filter.
    for (int id = 1; id <= 5; ++id)
        osoba(id, [id](TDaneOsoby& o) { o.Widoczna = id != 2 && id != 4; });
    // A record that was never added to baza: a lookup that fails to find it must give -1, not the
    // last visible person.
    TDaneOsoby outside;
    outside.Id = 99;
    const std::pair<const TDaneOsoby*, int> cases[] = {
        {baza.FindOsoba(1), -1}, // the first person
        {baza.FindOsoba(2), 1},  {baza.FindOsoba(3), 1}, {baza.FindOsoba(5), 3}, {&outside, -1}, {nullptr, -1},
    };
    // The result is an id, not a position. For person 5 the search steps back over hidden 4 and
    // gives 3; for person 2, itself hidden, it gives 1.
    for (const auto& [record, expected] : cases)
        EXPECT_EQ(FindPrevVisibleOsoba(baza, record), expected) << (record ? record->Id : 0);
    // Preceded only by hidden persons.
    baza.FindOsoba(1)->Widoczna = false;
    // Now 1 to 4 are all hidden, so the search from 5 runs off the start of the list.
    baza.FindOsoba(3)->Widoczna = false;
    EXPECT_EQ(FindPrevVisibleOsoba(baza, baza.FindOsoba(5)), -1);

    osoba(20);
    osoba(21);
    TRodzina* a = zwiazek(30, 20, 21);
    // A second union of the same couple, so that union 31 has a predecessor; hiding union 30 below
    // leaves it with none.
    TRodzina* b = zwiazek(31, 20, 21);
    EXPECT_EQ(FindPrevVisibleZwiazek(baza, b), 30);
    a->Widoczny = false;
    EXPECT_EQ(FindPrevVisibleZwiazek(baza, b), -1);
    TMiejsce* m1 = place(40, QStringLiteral("A"));
    TMiejsce* m2 = place(41, QStringLiteral("B"));
    EXPECT_EQ(FindPrevVisibleMiejsce(baza, m2), 40);
    EXPECT_EQ(FindPrevVisibleMiejsce(baza, m1), -1);
    auto* z = new TZdjecie;
    z->ID = 60;
    baza.AddZdjecie(z);
    EXPECT_EQ(FindPrevVisibleZdjecie(baza, z), -1);
}

TEST_F(EditorLookupsTest, SavingATree)
{
    // The dates expected below come from the clock the fixture pins to 15 June 2024, not from the
    // real date.
    const double june15 = DateToDayNumber(QDate(2024, 6, 15));
    const double june20 = DateToDayNumber(QDate(2024, 6, 20));
    // New ids are counted on from this number: the first saved view gets 501 and the next new one
    // 502.
    baza.ID = 500;
    // Cleared so that the check after saving proves that SaveWidok itself marks the database as
    // modified.
    baza.SetModified(false);

    TWidok widok;
    widok.ID = TWidok::IdNiezapisany;
    widok.Nazwa = QStringLiteral("Drzewo Nowaków");
    widok.cIdOsoby = 7;
    widok.MaxPotomkow = 4;
    widok.Ustawienia.NaglowekT = QStringLiteral("Nagłówek");
    SaveWidok(baza, widok.ID, widok);
    ASSERT_EQ(baza.Widoki.Count(), 1);
    // The pointer is kept and read again after the second save, which therefore has to update this
    // record in place rather than replace it.
    TWidok* saved = baza.Widoki.At(0);
    EXPECT_EQ(saved->ID, 501);
    EXPECT_EQ(widok.ID, 501); // the working view takes the new id and creation date
    EXPECT_EQ(widok.DataUtw, june15);
    EXPECT_EQ(saved->DataUtw, june15);
    EXPECT_EQ(saved->DataAkt, june15);
    EXPECT_EQ(saved->Nazwa, widok.Nazwa);
    EXPECT_EQ(saved->cIdOsoby, 7);
    EXPECT_TRUE(baza.IsModified());
    EXPECT_TRUE(baza.ZmianyWidokow);

    // Saved again, five days later, under its id: the creation date stays.
    Clock::SetFixedNow(QDateTime(QDate(2024, 6, 20), QTime(9, 0)));
    // A wrong creation date in the working view, to show that saving under an existing id keeps
    // the stored date instead of copying this one.
    widok.DataUtw = 1.0;
    widok.MaxPotomkow = 6;
    SaveWidok(baza, widok.ID, widok);
    ASSERT_EQ(baza.Widoki.Count(), 1);
    EXPECT_EQ(saved->DataUtw, june15);
    EXPECT_EQ(saved->DataAkt, june20);
    EXPECT_EQ(saved->MaxPotomkow, 6);

    // Saved as a new entry of the list: the working view's id set to -1 first.
    widok.ID = TWidok::IdNiezapisany;
    SaveWidok(baza, widok.ID, widok);
    EXPECT_EQ(baza.Widoki.Count(), 2);
    EXPECT_EQ(widok.ID, 502);

    // The defaults of new trees keep only the layout and graphic settings.
    widok.Oznaczenie = QStringLiteral("znak");
    widok.Rodzina = QStringLiteral("Nowak");
    widok.Ukryte = QStringLiteral(",3,");
    // Saved under the fixed id of the defaults, whatever id the working view has. The name,
    // family, mark, hidden list and header text are blanked in the stored record, while
    // MaxPotomkow keeps its 6.
    SaveWidok(baza, TWidok::IdDomyslny, widok);
    TWidok* defaults = baza.FindWidok(TWidok::IdDomyslny);
    ASSERT_NE(defaults, nullptr);
    EXPECT_EQ(defaults->Nazwa, QString());
    EXPECT_EQ(defaults->Rodzina, QString());
    EXPECT_EQ(defaults->Oznaczenie, QString());
    EXPECT_EQ(defaults->Ukryte, QString());
    EXPECT_EQ(defaults->Ustawienia.NaglowekT, QString());
    EXPECT_EQ(defaults->MaxPotomkow, 6);
    // Guards against blanking those texts in the caller's view instead of in the stored copy.
    EXPECT_EQ(widok.Nazwa, QStringLiteral("Drzewo Nowaków")); // the working view keeps its own
}
