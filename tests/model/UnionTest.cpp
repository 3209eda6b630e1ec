// The union record: children, spouses, ceremonies, identifiers, captions,
// derived data, display texts and comparisons of every field id.

#include "ModelTestSupport.h"

#include "foundation/DayNumber.h"
#include "model/TRodzina.h"

using namespace orma::test;

class UnionTest : public ModelTest
{
protected:
    // A death date given here also marks the person as dead; the flag is for a death without a
    // date. Dates are in the stored form: "#112061960" is 12-06-1960, with day, month and year
    // after "#1", and a bare "1990" is a year only.
    TDaneOsoby* person(int id, const QString& imie, const QString& nazwisko, const QString& ur = {},
                       const QString& zg = {}, bool zmarla = false)
    {
        return osoba(id, [&](TDaneOsoby& o) {
            o.ImiePierwsze = imie;
            o.Nazwisko = nazwisko;
            o.Dataur = data(ur);
            o.Datazg = data(zg);
            o.Zmarla = zmarla || !zg.isEmpty();
        });
    }
};

// Defaults matter to the other tests, which build a bare TRodzina and set only what they examine:
// it is a marriage with no spouses, no ceremony data and unknown derived values.
TEST_F(UnionTest, NewUnion)
{
    TRodzina z;
    EXPECT_EQ(z.TYPE_F, 1);
    EXPECT_EQ(z.Maz, -1);
    EXPECT_EQ(z.Zona, -1);
    EXPECT_FALSE(z.Ceremonia1.HasData());
    EXPECT_EQ(z.Ceremonia1.NumerCeremonii, 1);
    EXPECT_EQ(z.Ceremonia2.NumerCeremonii, 2);
    // The test clock stands at noon on 15 June 2024, so both stamps can be compared with an exact
    // moment.
    const QDateTime now(QDate(2024, 6, 15), QTime(12, 0));
    EXPECT_EQ(DayNumberToDateTime(z.DataWstawienia), now);
    EXPECT_EQ(DayNumberToDateTime(z.DataAktualizacji), now);
    EXPECT_EQ(z.CzasTrwania, TRodzina::Nieznany);
    EXPECT_EQ(z.IdZdjecieDom, -1);
    // A stamp of 0 counts as not set and gives an empty text, not the date of day zero.
    z.DataWstawienia = 0;
    EXPECT_EQ(z.GetAttributeText(11), QString());
}

TEST_F(UnionTest, SpousesAndPartners)
{
    person(10001, QStringLiteral("Jan"), QStringLiteral("Nowak"));
    TDaneOsoby* zona = person(10002, QStringLiteral("Anna"), QStringLiteral("Nowak"));
    // A wife id of -1 means that there is no wife, which makes the union incomplete and leaves the
    // husband without a partner.
    TRodzina* tylkoMaz = zwiazek(10010, 10001, -1);
    EXPECT_TRUE(tylkoMaz->IsNiepelny());
    EXPECT_EQ(tylkoMaz->GetPartner(10001), nullptr);
    TRodzina* para = zwiazek(10011, 10001, 10002);
    EXPECT_FALSE(para->IsNiepelny());
    EXPECT_EQ(para->GetPartner(10001), zona);
    EXPECT_EQ(para->GetPartner(10002)->Id, 10001);
    // An id that is neither spouse's gives null, not one of the two.
    EXPECT_EQ(para->GetPartner(10003), nullptr);
    EXPECT_TRUE(para->IsAnySpouseLiving());
    EXPECT_FALSE(para->IsAnySpouseDeceased());
    // With one spouse dead both questions are answered yes: somebody is living and somebody has
    // died. They are not opposites of each other.
    zona->Zmarla = true;
    EXPECT_TRUE(para->IsZonaZmarla());
    EXPECT_FALSE(para->IsMazZmarly());
    EXPECT_TRUE(para->IsAnySpouseDeceased());
    // The number is read from the linked person, and false selects the wife. A union without a
    // wife answers -1.
    zona->NumerKolejny = 3;
    EXPECT_EQ(para->GetSpouseNumber(false), 3);
    EXPECT_EQ(tylkoMaz->GetSpouseNumber(false), -1);
    // Ids that name nobody leave the links empty.
    para->Zona = 55555;
    // Writing a new id does not move the link to the person; ResolveSpouses has to be called after
    // it.
    para->ResolveSpouses();
    EXPECT_EQ(para->ZonaOsoba, nullptr);
    // Another database can resolve them.
    KVBaza inna;
    auto* p = new TDaneOsoby;
    p->Id = 55555;
    inna.AddOsoba(p);
    // Both links are looked up anew in the given database. Husband 10001 is not in it, so his link
    // becomes null even though it was valid before the call.
    para->ResolveSpouses(&inna);
    EXPECT_EQ(para->ZonaOsoba, p);
    EXPECT_EQ(para->MazOsoba, nullptr);
}

// Three duties of the list are checked together: a change empties the kept text of names, a change
// marks the tree data as changed, and mere renumbering does neither.
TEST_F(UnionTest, ChildrenEmptyTheNamesTextAndMarkTheTree)
{
    person(10001, QStringLiteral("A"), {}, QStringLiteral("1990"));
    person(10002, QStringLiteral("B"), {}, QStringLiteral("1980"));
    person(10003, QStringLiteral("C"), {});
    // The union is not in the database, yet its changes are expected to set the flag there.
    TRodzina z;
    const auto child = [&z](int id, int adopcja = 0) {
        auto* d = new TDziecko;
        d->IdOsoby = id;
        d->Adopcja = adopcja;
        z.AddDziecko(d);
        return d;
    };
    // After checking, the helper arms the test again: it puts a non-empty text in place and clears
    // the flag. Each later check therefore sees only what was done since the previous one.
    const auto expectChanged = [&](const char* what) {
        EXPECT_TRUE(z.DzieciTekst.isEmpty()) << what;
        EXPECT_TRUE(baza.IsTreeDataChanged()) << what;
        z.DzieciTekst = QStringLiteral("!@!");
        baza.ClearTreeDataChanged();
    };
    z.DzieciTekst = QStringLiteral("x");
    child(10001);
    expectChanged("add");
    child(10002);
    TDziecko* adoptowane = child(10003, 1);
    child(55555);
    expectChanged("add more");
    EXPECT_EQ(z.GetDzieciIds(), QStringLiteral("10001;10002;10003;55555"));
    // The second argument decides whether adopted children count. Child 10003 is adopted, so it is
    // found only with true, while FindDziecko finds it without being asked.
    EXPECT_FALSE(z.HasDziecko(10003, false));
    EXPECT_TRUE(z.HasDziecko(10003, true));
    EXPECT_EQ(z.FindDziecko(10003), adoptowane);
    // Positions count from 0 here: the first and the fourth child change places, and the two
    // between them stay where they are.
    z.ExchangeDzieci(0, 3);
    expectChanged("exchange");
    EXPECT_EQ(z.GetDzieciIds(), QStringLiteral("55555;10002;10003;10001"));
    // Renumbering writes Pozycja from the current order and changes no child or name. The marker
    // and the clear flag left by the last check must survive it.
    z.RenumberDzieci();
    EXPECT_EQ(z.DzieciTekst, QStringLiteral("!@!"));
    EXPECT_FALSE(baza.IsTreeDataChanged());
    // Pozycja counts from 1 while the index counts from 0, so item 3 carries position 4. Index 4
    // is past the end and gives null.
    EXPECT_EQ(z.GetDzieckoItem(3)->Pozycja, 4);
    EXPECT_EQ(z.GetDzieckoItem(4), nullptr);
    EXPECT_TRUE(z.RemoveDziecko(adoptowane));
    expectChanged("remove");
    // A null child is refused with false, and the list stays as it is.
    EXPECT_FALSE(z.RemoveDziecko(nullptr));
    z.SortDzieci();
    expectChanged("sort");
    // The missing person stays where equality leaves it; the others by birth.
    const QString ids = z.GetDzieciIds();
    EXPECT_LT(ids.indexOf(QStringLiteral("10002")), ids.indexOf(QStringLiteral("10001")));
    EXPECT_EQ(TRodzina().GetDzieciIds(), QString());
    // A child without a birth date goes before a dated one, and an id that names nobody compares
    // as equal, so its place tells nothing about its age.
    EXPECT_EQ(CompareDzieciByDataUr(10003, 10002), -1); // no date first
    EXPECT_EQ(CompareDzieciByDataUr(10001, 55555), 0);
}

TEST_F(UnionTest, CeremoniesAndTheWedding)
{
    // The number supplies the caption of an unnamed ceremony; asking with true suppresses that
    // caption and gives only a real name, which is empty here.
    TCeremonial c(2);
    EXPECT_EQ(c.GetName(false), QStringLiteral("Ceremonia #2"));
    EXPECT_EQ(c.GetName(true), QString());
    c.NazwaCeremonii = QStringLiteral("Ślub kościelny");
    // A name makes the ceremony non-empty but says nothing of when or where, so the two questions
    // get different answers.
    EXPECT_TRUE(c.HasData());
    EXPECT_FALSE(c.HasDateOrPlace());
    // A stored "#NN#" is not an empty date, so it is enough for HasDateOrPlace.
    c.DataCeremonii = data(QStringLiteral("#NN#"));
    EXPECT_TRUE(c.HasDateOrPlace());
    c.DataCeremonii = data(QStringLiteral("#112061960"));
    c.MiejsceCeremonii = QStringLiteral("Kraków");
    EXPECT_EQ(c.GetDataMiejsceText(), QStringLiteral("12-06-1960 Kraków"));
    // Reset wipes the name, date and place and also takes the new number, here turning ceremony #2
    // into an empty #1.
    c.Reset(1);
    EXPECT_FALSE(c.HasData());
    EXPECT_EQ(c.NumerCeremonii, 1);

    struct Case
    {
        // 0 takes ceremony #1 even if only #2 has data, and 1 takes #2 likewise. 2 takes #1 if it
        // has a place or date, otherwise #2. 4 takes the earlier date, so 03-03-1960 in #2 beats
        // 12-06-1960 in #1. An unknown value such as 9 acts like 0.
        int sposob;
        QString data1;
        QString miejsce1;
        QString data2;
        int expected;
    };
    // Under setting 4 an empty date does not count as the earlier one: the dated ceremony wins.
    // When the dates are equal or both are missing, #1 is taken.
    const Case cases[] = {
        {0, {}, {}, QStringLiteral("1960"), 1},
        {1, QStringLiteral("1960"), {}, {}, 2},
        {2, {}, {}, QStringLiteral("1960"), 2},
        {2, {}, QStringLiteral("Kraków"), QStringLiteral("1960"), 1},
        {3, QStringLiteral("1960"), {}, {}, 1},
        {3, {}, {}, QStringLiteral("1960"), 2},
        {4, {}, {}, {}, 1},
        {4, {}, {}, QStringLiteral("1960"), 2},
        {4, QStringLiteral("1960"), {}, {}, 1},
        {4, QStringLiteral("#112061960"), {}, QStringLiteral("#103031960"), 2},
        {4, QStringLiteral("#112061960"), {}, QStringLiteral("#112061960"), 1},
        {9, {}, {}, QStringLiteral("1960"), 1},
    };
    for (const Case& k : cases) {
        UstawieniaGlobalne::PokazOpisZwiazekSposob = k.sposob;
        TRodzina z;
        // Ceremony #1 has a name in each row, which shows that a name alone does not make it the
        // wedding: the row with setting 2 and data only in #2 still expects #2.
        z.Ceremonia1.NazwaCeremonii = QStringLiteral("only a name");
        z.Ceremonia1.DataCeremonii = data(k.data1);
        z.Ceremonia1.MiejsceCeremonii = k.miejsce1;
        z.Ceremonia2.DataCeremonii = data(k.data2);
        // Ceremony #2 gets a place only together with a date, so its place tells apart which
        // ceremony GetMiejsceSlubu has used.
        const QString miejsce2 = k.data2.isEmpty() ? QString() : QStringLiteral("M2");
        z.Ceremonia2.MiejsceCeremonii = miejsce2;
        // With true the setting decides and the number is ignored; with false the number decides,
        // 1 giving the first ceremony and the 7 below the second.
        EXPECT_EQ(z.GetSlubCeremonial(0, true).NumerCeremonii, k.expected) << k.sposob;
        EXPECT_EQ(z.GetMiejsceSlubu(), k.expected == 1 ? k.miejsce1 : miejsce2);
        // Addresses are compared, so the method must return the union's own ceremony and not a
        // copy of it.
        EXPECT_EQ(&z.GetSlubCeremonial(1, false), &z.Ceremonia1);
        EXPECT_EQ(&z.GetSlubCeremonial(7, false), &z.Ceremonia2);
    }
}

TEST_F(UnionTest, IdentifiersAndIdTexts)
{
    // Ids are compared as numbers: 10 is the highest, though "3" would come last as a text. "A12"
    // and the empty id are no numbers and do not count, so the next one is 11.
    for (const char* id : {"3", "A12", "10", ""}) {
        auto* z = new TRodzina;
        z->ID = baza.NextId();
        z->USERID = QString::fromLatin1(id);
        baza.AddZwiazek(z);
    }
    TRodzina nowy;
    nowy.AssignNextUserId();
    EXPECT_EQ(nowy.USERID, QStringLiteral("11"));

    TRodzina z;
    z.ID = 10523;
    EXPECT_EQ(z.GetIdText(true), QStringLiteral("ID:10523"));
    EXPECT_EQ(z.GetIdText(false), QStringLiteral("10523"));
    // An ID of 0 means that none has been given yet, and a dash is shown for it.
    z.ID = 0;
    EXPECT_EQ(z.GetIdText(false), QStringLiteral("-"));
    // Once user ids are shown, a union without one gives an empty text; neither the system id nor
    // the dash steps in.
    UstawieniaGlobalne::ShowUserIDZamiastSystemID = true;
    EXPECT_EQ(z.GetIdText(true), QString());
    z.USERID = QStringLiteral("7");
    EXPECT_EQ(z.GetIdText(true), QStringLiteral("Id: 7"));
    EXPECT_EQ(z.GetIdText(false), QStringLiteral("7"));
}

TEST_F(UnionTest, Captions)
{
    TRodzina z;
    z.Ceremonia2.NazwaCeremonii = QStringLiteral("Ślub kościelny");
    z.Atr1N = QStringLiteral("Świadkowie");
    struct Case
    {
        int id;
        // Asks for the caption the record itself supplies: the ceremony's name, or the attribute's
        // name over its value.
        bool own;
        QString expected;
    };
    // An unnamed ceremony falls back on its numbered caption, but the value of attribute #2
    // without a name gives an empty caption, not "Atrybut #2". The captions of the attribute
    // names, 180 and 182, stay fixed even when own ones are asked for.
    const Case cases[] = {
        {1, false, QStringLiteral("Mąż")},
        {20, false, QStringLiteral("Ceremonia #1")},
        {20, true, QStringLiteral("Ceremonia #1")},
        {50, true, QStringLiteral("Ślub kościelny")},
        {50, false, QStringLiteral("Ceremonia #2")},
        {180, false, QStringLiteral("Atrybut #1 (Nazwa)")},
        {182, true, QStringLiteral("Atrybut #2 (Nazwa)")},
        {181, true, QStringLiteral("Świadkowie")},
        {181, false, QStringLiteral("Atrybut #1")},
        {183, true, QString()},
        {140, false, QString()},
        {99999, false, QStringLiteral("ID")},
        {-2, false, QStringLiteral("Wybierz =>")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TRodzina::GetFieldName(c.id, c.own, &z), c.expected) << c.id;
    // Without a union there are no own captions to read, so the request falls back on the fixed
    // one.
    EXPECT_EQ(TRodzina::GetFieldName(50, true, nullptr), QStringLiteral("Ceremonia #2"));
}

TEST_F(UnionTest, DurationAndAges)
{
    // Today is 15 June 2024.
    struct Case
    {
        const char* what;
        QString slub;
        QString urMaz;
        QString zgMaz;
        QString urZona;
        QString zgZona;
        int end;
        QString endData;
        // Full years from the wedding to the end of the union or to today. From 01-07-1990 to
        // 15-06-2024 it is 33, as the anniversary has not come yet; for a wedding dated 1990 only,
        // it is 2024 - 1990 = 34.
        int czas;
        int wiekMeza;
        // Age on the wedding day: born 02-07-1965 and married 01-07-1990, the wife is one day
        // short of 25 and counts as 24.
        int wiekZony;
        // Husband's age minus wife's age, with its sign: 30 - 24 = 6, and -6 when the wife is the
        // older one.
        int roznica;
    };
    const int N = TRodzina::Nieznany;
    // A divorce ends the count at its own date; without one the duration is unknown, even if both
    // death dates are there. With END = 0 the earlier death ends it: 2005 comes before 2010, so 15
    // years. With a divorce dated by year only the wife is expected to be 25, the plain 1990 -
    // 1965, where full dates give 24.
    const Case cases[] = {
        {"year-only wedding, both living",
         QStringLiteral("1990"),
         QStringLiteral("#110031960"),
         {},
         QStringLiteral("#101011965"),
         {},
         0,
         {},
         34,
         30,
         25,
         5},
        {"full dates, both living",
         QStringLiteral("#101071990"),
         QStringLiteral("#110031960"),
         {},
         QStringLiteral("#102071965"),
         {},
         0,
         {},
         33,
         30,
         24,
         6},
        {"divorce dated by a year only",
         QStringLiteral("#101071990"),
         QStringLiteral("#110031960"),
         {},
         QStringLiteral("#102071965"),
         {},
         2,
         QStringLiteral("2000"),
         10,
         30,
         25,
         5},
        {"divorce without a date",
         QStringLiteral("#101071990"),
         QStringLiteral("#110031960"),
         QStringLiteral("#101012000"),
         QStringLiteral("#102071965"),
         QStringLiteral("#101012001"),
         2,
         {},
         N,
         30,
         24,
         6},
        {"both dead: the earlier death",
         QStringLiteral("#101071990"),
         QStringLiteral("#110031960"),
         QStringLiteral("#101072010"),
         QStringLiteral("#102071965"),
         QStringLiteral("#101072005"),
         0,
         {},
         15,
         30,
         24,
         6},
        {"husband dead, wife living",
         QStringLiteral("#101071990"),
         QStringLiteral("#110031960"),
         QStringLiteral("#101072010"),
         QStringLiteral("#102071965"),
         {},
         0,
         {},
         20,
         30,
         24,
         6},
        {"wife older",
         QStringLiteral("#101071990"),
         QStringLiteral("#102071965"),
         {},
         QStringLiteral("#110031960"),
         {},
         0,
         {},
         33,
         24,
         30,
         -6},
        {"dead without a death date",
         QStringLiteral("#101071990"),
         QStringLiteral("#110031960"),
         {},
         QStringLiteral("#102071965"),
         {},
         0,
         {},
         33,
         30,
         24,
         6},
        {"no wedding date", {}, QStringLiteral("#110031960"), {}, QStringLiteral("#102071965"), {}, 0, {}, N, N, N, N},
    };
    for (const Case& c : cases) {
        // The rows use the same ids again, so the people and the union of the previous row must go
        // first.
        baza.Clear();
        person(10001, QStringLiteral("Jan"), {}, c.urMaz, c.zgMaz);
        person(10002, QStringLiteral("Anna"), {}, c.urZona, c.zgZona);
        if (QString::fromLatin1(c.what) == QLatin1String("dead without a death date"))
            baza.FindOsoba(10001)->Zmarla = false;
        // The spouses are already in the database when the union is built, because the ages and
        // the deaths are read from them.
        TRodzina* z = zwiazek(10010, 10001, 10002, [&c](TRodzina& r) {
            r.Ceremonia1.DataCeremonii = data(c.slub);
            r.END = c.end;
            r.END_D = data(c.endData);
        });
        // The result tells whether there was a wedding date to count from. Without one the method
        // returns false and the four derived values stay unknown, although both births are known.
        EXPECT_EQ(z->ComputeDurationAndAges(), c.slub.isEmpty() ? false : true) << c.what;
        EXPECT_EQ(z->CzasTrwania, c.czas) << c.what;
        EXPECT_EQ(z->WiekMeza, c.wiekMeza) << c.what;
        EXPECT_EQ(z->WiekZony, c.wiekZony) << c.what;
        EXPECT_EQ(z->RoznicaWieku, c.roznica) << c.what;
    }
}

TEST_F(UnionTest, AgeDifferenceFromBirthDatesWhenAnAgeIsUnknown)
{
    // The setting lets a baptism date stand in for a missing birth date. That is enough for the
    // age difference but not for the husband's age, which stays unknown.
    UstawieniaGlobalne::PokazDateChrztuGdyBrakDatyUr = true;
    osoba(10001, [](TDaneOsoby& o) { o.DataChrztu = data(QStringLiteral("#103051950")); });
    osoba(10002, [](TDaneOsoby& o) { o.Dataur = data(QStringLiteral("#102051955")); });
    TRodzina* z = zwiazek(10010, 10001, 10002,
                          [](TRodzina& r) { r.Ceremonia1.DataCeremonii = data(QStringLiteral("#101071980")); });
    EXPECT_TRUE(z->ComputeDurationAndAges());
    EXPECT_EQ(z->WiekMeza, TRodzina::Nieznany);
    EXPECT_EQ(z->WiekZony, 25);
    // From 03-05-1950 to 02-05-1955 is one day short of five years, hence 4. The value is positive
    // because the husband is the older.
    EXPECT_EQ(z->RoznicaWieku, 4);
    EXPECT_EQ(z->GetFieldText(113, false), QStringLiteral("4"));
    // Unknown derived values are shown as a question mark; the sentinel number itself does not
    // reach the user.
    EXPECT_EQ(z->GetFieldText(111, false), QStringLiteral("?"));
}

TEST_F(UnionTest, EndDate)
{
    person(10001, QStringLiteral("Jan"), {}, {}, QStringLiteral("2000"));
    person(10002, QStringLiteral("Anna"), {}, {}, QStringLiteral("1990"));
    TRodzina* z = zwiazek(10010, 10001, 10002);
    // With END = 0 the union ends at the earlier of the two deaths: 1990 comes before 2000.
    EXPECT_EQ(z->GetDataZakonczenia().GetYear(), 1990);
    // Her death date stays in the record, but without the flag she counts as living, so only the
    // husband's death is left.
    baza.FindOsoba(10002)->Zmarla = false;
    EXPECT_EQ(z->GetDataZakonczenia().GetYear(), 2000);
    // The husband is still marked as dead, so the union has ended at an unknown time: the date is
    // empty, and its text is a question mark instead of nothing.
    baza.FindOsoba(10001)->Datazg.Clear();
    EXPECT_TRUE(z->GetDataZakonczenia().IsEmpty());
    EXPECT_EQ(z->GetFieldText(41, false), QStringLiteral("?"));
    // A recorded kind of end brings in the union's own end date, which takes the place of the
    // spouses' deaths.
    z->END = 2;
    z->END_D = data(QStringLiteral("1995"));
    EXPECT_EQ(z->GetDataZakonczenia().GetYear(), 1995);
    // With nobody dead and END back at 0 the union goes on. The 1995 date is still stored but no
    // longer used, and the text is empty without a question mark.
    baza.FindOsoba(10001)->Zmarla = false;
    z->END = 0;
    EXPECT_EQ(z->GetFieldText(41, false), QString());
}

TEST_F(UnionTest, DisplayTextOfEveryField)
{
    // Field 2151 shows the date of the wedding, so the choice is pinned to ceremony #1; ceremony
    // #2 is dated one day later to make a mix-up visible.
    UstawieniaGlobalne::PokazOpisZwiazekSposob = 0;
    // The names in fields 1 and 2 follow this shared description format, so it has to be set
    // before the texts are asked for.
    OpisOsobyRaportu.InitByType(1);
    person(10001, QStringLiteral("Jan"), QStringLiteral("Nowak"), QStringLiteral("#110031960"));
    baza.FindOsoba(10001)->SetRareText(TDaneOsoby::PoleGrupa, QStringLiteral("Nowakowie"));
    baza.FindOsoba(10001)->SetRareText(TDaneOsoby::PoleIdentyfikator, QStringLiteral("M1"));
    person(10002, QStringLiteral("Anna"), QStringLiteral("Nowak"), QStringLiteral("#101011965"),
           QStringLiteral("#101012000"));
    baza.FindOsoba(10002)->Rodowe = QStringLiteral("Lis");
    TRodzina* z = zwiazek(10010, 10001, 10002, [](TRodzina& r) {
        r.Opis = QStringLiteral("opis");
        r.DaneKompletne = 1;
        r.DataWstawienia = DateToDayNumber(QDate(2020, 1, 2));
        r.DataAktualizacji = 3;
        r.TYPE_F = 2;
        r.Ceremonia1.NazwaCeremonii = QStringLiteral("Ślub cywilny");
        r.Ceremonia1.DataCeremonii = data(QStringLiteral("#101071990"));
        r.Ceremonia1.MiejsceCeremonii = QStringLiteral("Kraków");
        r.ENGA = 1;
        r.ENGA_D = data(QStringLiteral("1989"));
        r.ENGA_P = QStringLiteral("Sopot");
        // No end is recorded, but the wife has died, so fields 40 and 41 report an ended union
        // with her death date. Field 42 stays empty, since the end place belongs to a recorded end
        // only.
        r.END = 0;
        r.END_P = QStringLiteral("ignored while not ended");
        // This ceremony has no name on purpose: field 50 is then empty and does not show the
        // numbered caption that GetName(false) would give.
        r.Ceremonia2.DataCeremonii = data(QStringLiteral("#102071990"));
        r.Ceremonia2.MiejsceCeremonii = QStringLiteral("Gdańsk");
        r.Notatki = QStringLiteral("notatki");
        r.USERID = QStringLiteral("U5");
        r.GRUPA = QStringLiteral("Rodzina");
        r.DaneZa = 1;
        r.BezCh = 0;
        r.SwMTXT = QStringLiteral("świadek 1");
        r.SwZTXT = QStringLiteral("świadek 2");
        // Field 150 shows how many media there are, not their ids.
        r.Zdjecia = {1, 2, 3};
        // Only the wife has a surname recorded in the union. Field 161 shows it, while field 160
        // falls back on the husband's own surname, Nowak.
        r.ZName = QStringLiteral("Lis-Nowak");
        r.Atr1N = QStringLiteral("Posag");
        r.Atr1V = QStringLiteral("krowa");
        // The value has no name beside it, so even with names asked for field 183 is just "sam",
        // without a colon.
        r.Atr2V = QStringLiteral("sam");
        r.SelectColor = 65535;
        auto* d = new TDziecko;
        d->IdOsoby = 10003;
        // The child goes straight into the list, not through AddDziecko. Its id names nobody, yet
        // field 3 counts it, because the count is of entries and not of people found.
        r.Dzieci.emplace_back(d);
    });
    // Fields 110 to 113 only show what has been computed; without this call they would be question
    // marks. From 01-07-1990 to the wife's death on 01-01-2000 is 9 full years.
    z->ComputeDurationAndAges();
    struct Case
    {
        int id;
        QString expected;
        // Adds the attribute's own name before its value: "krowa" becomes "Posag: krowa". The
        // other rows leave it at false.
        bool names = false;
    };
    // Texts taken through GetTekst are compared with the language table itself, so a changed
    // wording there does not break the row; the literal ones would have to be edited along with
    // it.
    const Case cases[] = {
        {1, QStringLiteral("Jan Nowak")},
        {2, QStringLiteral("Anna Nowak z d. Lis")},
        {3, QStringLiteral("1")},
        {7, QStringLiteral("opis")},
        {10, QStringLiteral("+")},
        {11, QStringLiteral("02-01-2020")},
        {12, QString()},
        {14, QString()},
        {19, QStringLiteral("Konkubinat")},
        {20, QStringLiteral("Ślub cywilny")},
        {21, QStringLiteral("01-07-1990")},
        {22, QStringLiteral("Kraków")},
        {30, QStringLiteral("+")},
        {31, QStringLiteral("1989")},
        {32, QStringLiteral("Sopot")},
        {40, GetTekst(296)},
        {41, QStringLiteral("01-01-2000")},
        {42, QString()},
        {50, QString()},
        {51, QStringLiteral("02-07-1990")},
        {52, QStringLiteral("Gdańsk")},
        {80, QStringLiteral("notatki")},
        {101, QStringLiteral("U5")},
        {102, QStringLiteral("Rodzina")},
        {103, QStringLiteral("Nowakowie")},
        {104, QString()},
        {110, QStringLiteral("9")},
        {111, QStringLiteral("30")},
        {112, QStringLiteral("25")},
        {113, QStringLiteral("5")},
        {120, QStringLiteral("+")},
        {130, QString()},
        {140, QString()},
        {141, QString()},
        {142, QStringLiteral("świadek 1")},
        {143, QStringLiteral("świadek 2")},
        {150, QStringLiteral("3")},
        {160, QStringLiteral("Nowak")},
        {161, QStringLiteral("Lis-Nowak")},
        {170, QStringLiteral("10001")},
        {171, QStringLiteral("10002")},
        {180, QStringLiteral("Posag")},
        {181, QStringLiteral("krowa")},
        {181, QStringLiteral("Posag: krowa"), true},
        {182, QString()},
        {183, QStringLiteral("sam"), true},
        {1000, QStringLiteral("SELECT")},
        {1001, QStringLiteral("YELLOW")},
        {1002, QStringLiteral("65535")},
        {2151, QStringLiteral("01-07-1990")},
        {10000, QStringLiteral("##i.#Jan#10001#M1#n.#Nowak#10#03#1960# ##i.#Anna#10002#n.#Nowak#r.#Lis#01#01#1965#"
                               "01#01#2000#")},
        {10100, QStringLiteral("10010")},
        {19999, QStringLiteral("Nowak Jan  (*10-03-1960) ID: 10001")},
        {29999, QStringLiteral("Nowak Anna z d. Lis  (*01-01-1965, +01-01-2000) ID: 10002")},
        {99999, QStringLiteral("10010")},
        {4242, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(z->GetFieldText(c.id, c.names), c.expected) << c.id;
}

TEST_F(UnionTest, DisplayRulesOfSingleValues)
{
    struct Case
    {
        const char* what;
        // Runs on a new, otherwise empty union, so a row shows the effect of the fields it sets
        // and of the defaults.
        std::function<void(TRodzina&)> setup;
        int id;
        QString expected;
    };
    // Marks are shown for exactly 1, so 2 or 5 gives nothing. A negative age can only be unknown
    // and becomes a question mark, but a negative difference means an older wife and is shown
    // without its sign. A duration of 0 is known and reads "<1".
    const Case cases[] = {
        {"no husband", [](TRodzina&) {}, 1, QStringLiteral("N.N")},
        {"no wife", [](TRodzina&) {}, 2, QStringLiteral("N.N")},
        {"no children", [](TRodzina&) {}, 3, QStringLiteral("-")},
        {"marriage", [](TRodzina&) {}, 19, QStringLiteral("Małżeństwo")},
        {"unknown type", [](TRodzina& r) { r.TYPE_F = 9; }, 19, QString()},
        {"no engagement hides its data",
         [](TRodzina& r) {
             // The date is filled in while ENGA stays unset, so the empty text comes from the
             // missing engagement and not from missing data.
             r.ENGA_D = data(QStringLiteral("1989"));
             r.ENGA_P = QStringLiteral("x");
         },
         31, QString()},
        {"engagement mark only for 1", [](TRodzina& r) { r.ENGA = 2; }, 30, QString()},
        {"complete mark only for 1", [](TRodzina& r) { r.DaneKompletne = 5; }, 10, QString()},
        {"going on", [](TRodzina&) {}, 40, QStringLiteral("Trwa")},
        {"divorced", [](TRodzina& r) { r.END = 2; }, 40, GetTekst(129)},
        {"ended without a date", [](TRodzina& r) { r.END = 1; }, 41, QStringLiteral("?")},
        {"end place when ended",
         [](TRodzina& r) {
             // Any recorded kind of end lets its place through; compare field 42 in the previous
             // test, where END is 0 and the place is held back.
             r.END = 3;
             r.END_P = QStringLiteral("Radom");
         },
         42, QStringLiteral("Radom")},
        {"unknown duration", [](TRodzina&) {}, 110, QStringLiteral("?")},
        {"less than a year", [](TRodzina& r) { r.CzasTrwania = 0; }, 110, QStringLiteral("<1")},
        {"negative difference shown absolute", [](TRodzina& r) { r.RoznicaWieku = -5; }, 113, QStringLiteral("5")},
        {"negative age unknown", [](TRodzina& r) { r.WiekZony = -2; }, 112, QStringLiteral("?")},
        {"no spouse field without a spouse", [](TRodzina&) {}, 160, QString()},
        {"no colour", [](TRodzina&) {}, 1001, QStringLiteral("BLACK")},
        {"red", [](TRodzina& r) { r.SelectColor = 255; }, 1001, QStringLiteral("RED")},
        {"other colour", [](TRodzina& r) { r.SelectColor = 12; }, 1001, QStringLiteral("INNY")},
        {"no colour mark", [](TRodzina&) {}, 1000, QStringLiteral("BLACK")},
        {"no media", [](TRodzina&) {}, 150, QStringLiteral("-")},
        {"missing spouses in the tagged form", [](TRodzina&) {}, 10000, QStringLiteral("N.N N.N")},
    };
    for (const Case& c : cases) {
        TRodzina z;
        c.setup(z);
        EXPECT_EQ(z.GetFieldText(c.id, false), c.expected) << c.what;
    }
}

TEST_F(UnionTest, SpouseNames)
{
    person(10001, QStringLiteral("Jan"), QStringLiteral("Nowak"));
    TRodzina* z = zwiazek(10010, 10001, -1);
    KV_OpisOsoby opis;
    opis.InitByType(1);
    EXPECT_EQ(z->GetMazName(&opis), QStringLiteral("Jan Nowak"));
    // Two placeholders are in use: "N.N." when no format is given or an id is not one of the
    // spouses, and "N.N" when a format is given but the spouse is missing. The first check gives
    // it for a husband who does exist.
    EXPECT_EQ(z->GetMazName(nullptr), QStringLiteral("N.N."));
    EXPECT_EQ(z->GetZonaName(&opis), QStringLiteral("N.N"));
    EXPECT_EQ(z->GetSpouseName(10001, &opis), QStringLiteral("Jan Nowak"));
    EXPECT_EQ(z->GetSpouseName(-1, &opis), QStringLiteral("N.N."));
    EXPECT_EQ(z->GetSpouseName(777, &opis), QStringLiteral("N.N."));
    // True selects the husband, and 4 is the person's field with the first name. A missing spouse
    // gives an empty text here, not a placeholder.
    EXPECT_EQ(z->GetSpouseFieldText(true, 4), QStringLiteral("Jan"));
    EXPECT_EQ(z->GetSpouseFieldText(false, 4), QString());
}

TEST_F(UnionTest, ComparisonOfEveryField)
{
    // Ids are to be ordered as numbers, so that "10" comes after "9"; as texts they would stand
    // the other way round.
    UstawieniaGlobalne::IDJakoLiczba = true;
    OpisOsobyRaportu.InitByType(1);
    // Adam Nowak and Zenon Abel are chosen so that first names and surnames order them in opposite
    // ways. A comparison that starts with the wrong part of the name gives the wrong sign.
    TDaneOsoby* adam = osoba(10001, [](TDaneOsoby& o) {
        o.ImiePierwsze = QStringLiteral("Adam");
        o.Nazwisko = QStringLiteral("Nowak");
        o.SetRareText(TDaneOsoby::PoleGrupa, QStringLiteral("A"));
    });
    TDaneOsoby* zenon = osoba(10002, [](TDaneOsoby& o) {
        o.ImiePierwsze = QStringLiteral("Zenon");
        o.Nazwisko = QStringLiteral("Abel");
        o.SetRareText(TDaneOsoby::PoleGrupa, QStringLiteral("B"));
        o.Zmarla = true;
    });
    struct Case
    {
        const char* what;
        int id;
        std::function<void(TRodzina&)> a;
        std::function<void(TRodzina&)> b;
        // Only the sign counts: -1 puts a before b, and 0 means that the field does not order
        // unions.
        int expected;
    };
    const auto none = [](TRodzina&) {};
    // The unions of this test are outside the database, so the id and the link to the person are
    // both set by hand; ResolveSpouses is not called.
    const auto maz = [adam](TRodzina& r) {
        r.Maz = adam->Id;
        r.MazOsoba = adam;
    };
    const auto mazZ = [zenon](TRodzina& r) {
        r.Maz = zenon->Id;
        r.MazOsoba = zenon;
    };
    // The same two persons serve as wives as well, since the comparisons look at names and ids and
    // not at sex.
    const auto zona = [adam](TRodzina& r) {
        r.Zona = adam->Id;
        r.ZonaOsoba = adam;
    };
    const auto zonaZ = [zenon](TRodzina& r) {
        r.Zona = zenon->Id;
        r.ZonaOsoba = zenon;
    };
    // Ordering does not follow display everywhere. Differences order by sign, -3 before 2, though
    // -3 is shown as 3; end places order even when END is 0 and the place is not shown. A state
    // orders by its text: divorce comes before "Trwa", though its number 2 is above 0.
    const Case cases[] = {
        {"husband names", 1, maz, mazZ, -1},
        {"missing husband N.N after a name", 1, none, maz, 1},
        {"wife names", 2, zonaZ, zona, 1},
        {"children", 3, none, [](TRodzina& r) { r.Dzieci.emplace_back(new TDziecko); }, -1},
        {"descriptions", 7, [](TRodzina& r) { r.Opis = QStringLiteral("b"); },
         [](TRodzina& r) { r.Opis = QStringLiteral("a"); }, 1},
        {"complete", 10, none, [](TRodzina& r) { r.DaneKompletne = 1; }, -1},
        {"stamps", 11, [](TRodzina& r) { r.DataWstawienia = 2; }, [](TRodzina& r) { r.DataWstawienia = 1; }, 1},
        {"update stamps", 12, [](TRodzina& r) { r.DataAktualizacji = 1; }, [](TRodzina& r) { r.DataAktualizacji = 2; },
         -1},
        {"default picture does not sort", 14, none, [](TRodzina& r) { r.IdZdjecieDom = 5; }, 0},
        {"types", 19, [](TRodzina& r) { r.TYPE_F = 0; }, none, -1},
        {"unnamed ceremony by its number caption", 20,
         [](TRodzina& r) { r.Ceremonia1.NazwaCeremonii = QStringLiteral("Akt"); }, none, -1},
        {"first ceremony dates", 21, none,
         [](TRodzina& r) { r.Ceremonia1.DataCeremonii = data(QStringLiteral("1900")); }, -1},
        {"first ceremony places", 22, [](TRodzina& r) { r.Ceremonia1.MiejsceCeremonii = QStringLiteral("b"); }, none,
         1},
        {"engagement", 30, [](TRodzina& r) { r.ENGA = 1; }, none, 1},
        {"engagement dates", 31, [](TRodzina& r) { r.ENGA_D = data(QStringLiteral("1901")); },
         [](TRodzina& r) { r.ENGA_D = data(QStringLiteral("1900")); }, 1},
        {"engagement places", 32, none, [](TRodzina& r) { r.ENGA_P = QStringLiteral("a"); }, -1},
        {"states by their text", 40, [](TRodzina& r) { r.END = 2; }, none, -1},
        {"end dates", 41, none,
         [](TRodzina& r) {
             // The kind of end has to be set along with the date, because a date stored with END =
             // 0 is not used as the end of a union.
             r.END = 1;
             r.END_D = data(QStringLiteral("1900"));
         },
         -1},
        {"end places", 42, [](TRodzina& r) { r.END_P = QStringLiteral("b"); },
         [](TRodzina& r) { r.END_P = QStringLiteral("a"); }, 1},
        {"second ceremony names", 50, [](TRodzina& r) { r.Ceremonia2.NazwaCeremonii = QStringLiteral("Z"); }, none, 1},
        {"second ceremony dates", 51, [](TRodzina& r) { r.Ceremonia2.DataCeremonii = data(QStringLiteral("#NN#")); },
         none, 1},
        {"second ceremony places", 52, none, [](TRodzina& r) { r.Ceremonia2.MiejsceCeremonii = QStringLiteral("a"); },
         -1},
        {"notes", 80, none, [](TRodzina& r) { r.Notatki = QStringLiteral("a"); }, -1},
        {"user ids as numbers", 101, [](TRodzina& r) { r.USERID = QStringLiteral("10"); },
         [](TRodzina& r) { r.USERID = QStringLiteral("9"); }, 1},
        {"user ids that are no numbers count 0", 101, [](TRodzina& r) { r.USERID = QStringLiteral("12abc"); },
         [](TRodzina& r) { r.USERID = QStringLiteral("1"); }, -1},
        {"groups", 102, [](TRodzina& r) { r.GRUPA = QStringLiteral("a"); }, none, 1},
        {"husband's group", 103, mazZ, maz, 1},
        {"wife's group", 104, zona, zonaZ, -1},
        {"duration", 110, none, [](TRodzina& r) { r.CzasTrwania = 0; }, -1},
        {"husband's age", 111, [](TRodzina& r) { r.WiekMeza = 30; }, [](TRodzina& r) { r.WiekMeza = 20; }, 1},
        {"wife's age", 112, none, [](TRodzina& r) { r.WiekZony = 20; }, -1},
        {"age difference", 113, [](TRodzina& r) { r.RoznicaWieku = -3; }, [](TRodzina& r) { r.RoznicaWieku = 2; }, -1},
        {"restricted after unrestricted", 120, [](TRodzina& r) { r.DaneZa = 1; }, none, 1},
        {"childless", 130, none, [](TRodzina& r) { r.BezCh = 1; }, -1},
        {"witness ids do not sort", 140, none, [](TRodzina& r) { r.SwMID = 5; }, 0},
        {"second witness id neither", 141, none, [](TRodzina& r) { r.SwZID = 5; }, 0},
        {"first witness", 142, [](TRodzina& r) { r.SwMTXT = QStringLiteral("a"); }, none, 1},
        {"second witness", 143, none, [](TRodzina& r) { r.SwZTXT = QStringLiteral("a"); }, -1},
        {"media", 150, [](TRodzina& r) { r.Zdjecia = {1}; }, none, 1},
        {"husband's surname in the union", 160, [](TRodzina& r) { r.MName = QStringLiteral("B"); },
         [](TRodzina& r) { r.MName = QStringLiteral("A"); }, 1},
        {"husband's surname falls back on his own", 160, maz, mazZ, 1},
        {"wife's surname in the union", 161, none, [](TRodzina& r) { r.ZName = QStringLiteral("A"); }, -1},
        {"husband's id texts as numbers", 170, maz, mazZ, -1},
        {"wife's id texts", 171, zonaZ, zona, 1},
        {"attribute names do not sort", 180, none, [](TRodzina& r) { r.Atr1N = QStringLiteral("a"); }, 0},
        {"attributes with their names", 181,
         [](TRodzina& r) {
             // The names order against the values on purpose: "b" with 1 and "a" with 2. The
             // expected 1 shows that the name is compared before the value.
             r.Atr1N = QStringLiteral("b");
             r.Atr1V = QStringLiteral("1");
         },
         [](TRodzina& r) {
             r.Atr1N = QStringLiteral("a");
             r.Atr1V = QStringLiteral("2");
         },
         1},
        {"second attribute", 183, none, [](TRodzina& r) { r.Atr2V = QStringLiteral("x"); }, -1},
        {"colours do not sort", 1000, none, [](TRodzina& r) { r.SelectColor = 1; }, 0},
        {"colour names neither", 1001, none, [](TRodzina& r) { r.SelectColor = 255; }, 0},
        {"colour values neither", 1002, none, [](TRodzina& r) { r.SelectColor = 255; }, 0},
        {"second attribute names neither", 182, none, [](TRodzina& r) { r.Atr2N = QStringLiteral("a"); }, 0},
        {"wedding dates", 2151, [](TRodzina& r) { r.Ceremonia1.DataCeremonii = data(QStringLiteral("1901")); },
         [](TRodzina& r) { r.Ceremonia1.DataCeremonii = data(QStringLiteral("1900")); }, 1},
        {"tagged names do not sort", 10000, maz, none, 0},
        {"union id texts as numbers", 10100, [](TRodzina& r) { r.ID = 99; }, [](TRodzina& r) { r.ID = 100; }, -1},
        {"husband surname first", 19999, mazZ, maz, -1},
        {"wife surname first", 29999, zona, zonaZ, 1},
        {"ids", 99999, [](TRodzina& r) { r.ID = 2; }, [](TRodzina& r) { r.ID = 1; }, 1},
        {"unknown ids are equal", 5555, none, maz, 0},
    };
    for (const Case& c : cases) {
        TRodzina a;
        TRodzina b;
        // The ids differ in each row, with a below b, so the rows expecting 0 also show that equal
        // fields are not separated by the union's id.
        a.ID = 10010;
        b.ID = 10011;
        // Setups run after the default ids are given, so that the rows about ids can replace them.
        c.a(a);
        c.b(b);
        EXPECT_EQ(sign(a.Compare(b, c.id, false)), c.expected) << c.what;
        // Descending order must be the exact mirror of ascending order, and a 0 has to stay 0;
        // otherwise a sorted list would shuffle equal unions when its direction changes.
        EXPECT_EQ(sign(a.Compare(b, c.id, true)), -c.expected) << c.what << " (descending)";
    }
    TRodzina a;
    // A union compared with itself is equal in descending order too, even with a missing husband
    // on both sides.
    EXPECT_EQ(a.Compare(a, 1, true), 0);
}

// Field 170 follows two settings: one chooses which id is shown, the other whether ids order as
// numbers. The user ids 9 and 10 run against the system ids 10001 and 10002, so each choice gives
// its own sign.
TEST_F(UnionTest, IdTextsOrderAsTextsWhenUserIdsAreShownAndNotNumbers)
{
    UstawieniaGlobalne::IDJakoLiczba = false;
    UstawieniaGlobalne::ShowUserIDZamiastSystemID = true;
    TDaneOsoby* a = osoba(10001, rareText(TDaneOsoby::PoleIdentyfikator, QStringLiteral("9")));
    TDaneOsoby* b = osoba(10002, rareText(TDaneOsoby::PoleIdentyfikator, QStringLiteral("10")));
    TRodzina x;
    TRodzina y;
    // Only the links are set and Maz keeps its default, so the id text has to come from the linked
    // person.
    x.MazOsoba = a;
    y.MazOsoba = b;
    // As texts "9" comes after "10", because the first characters decide; as numbers the result
    // would be the reverse.
    EXPECT_GT(x.Compare(y, 170, false), 0);
    UstawieniaGlobalne::ShowUserIDZamiastSystemID = false;
    // With system ids "10001" comes before "10002", and as both have five digits the order is the
    // same for texts and numbers.
    EXPECT_LT(x.Compare(y, 170, false), 0);
}
