// The order of the record lists: the sort settings and their column-click
// rule, three-key sorts in both directions, ties, inactive settings, the
// settings of the database in use, the place list's reference-count rule and
// the desktop statistics order.

#include "ModelTestSupport.h"

#include "model/SortCompare.h"

#include <algorithm>

using namespace orma::test;

namespace {

template <class T, class Id>
QList<int> order(const OwnedList<T>& list, Id idOf)
{
    QList<int> ids;
    for (const auto& r : list)
        ids.append(idOf(*r));
    return ids;
}

QList<int> osobyOrder(const KVBaza& baza)
{
    return order(baza.Osoby, [](const TDaneOsoby& o) { return o.Id; });
}

struct Keys
{
    int kol1, kol1K, kol2, kol2K, kol3, kol3K;
};

} // namespace

TEST(SortSettings, SetAndColumnClick)
{
    KVSortSettings s;
    s.Set(2, 1, 4, 0, 7, 1);
    EXPECT_TRUE(s.Aktywne);
    EXPECT_EQ(s.Kol1K, 1);
    EXPECT_EQ(s.Kol3, 7);

    // No first key: nothing to sort by, the other keys go too.
    s.Set(-1, 0, 4, 0, 7, 0);
    EXPECT_FALSE(s.Aktywne);
    EXPECT_EQ(s.Kol2, -1);
    EXPECT_EQ(s.Kol3, -1);

    s.Set(2, 0, 4, 1, 7, 0);
    EXPECT_TRUE(s.ContainsField(7)); // the third key alone counts
    EXPECT_TRUE(s.ContainsField(2));
    EXPECT_FALSE(s.ContainsField(8));

    // The first key clicked again turns; twice returns to ascending.
    s.SetSortColumn(2);
    EXPECT_EQ(s.Kol1, 2);
    EXPECT_EQ(s.Kol1K, 1);
    EXPECT_EQ(s.Kol2, -1);
    EXPECT_EQ(s.Kol3, -1);
    s.SetSortColumn(2);
    EXPECT_EQ(s.Kol1K, 0);

    // Another column becomes the only key, ascending, and the list sorts again.
    s.Set(-1, 0, -1, 0, -1, 0);
    s.Kol1K = 1;
    s.SetSortColumn(10);
    EXPECT_TRUE(s.Aktywne);
    EXPECT_EQ(s.Kol1, 10);
    EXPECT_EQ(s.Kol1K, 0);
    EXPECT_FALSE(s.ContainsField(2));
}

class SortListsTest : public ModelTest
{
protected:
    // Persons in list order: ids 1..6. Two Nowaks, two Kowalskis with the
    // same first name, one of each sex, one person without a birth date.
    void SetUp() override
    {
        ModelTest::SetUp();
        struct Row
        {
            int id;
            const char* nazwisko;
            const char* imie;
            const char* urodzenie; // stored form
        };
        const Row rows[] = {
            {1, "Nowak", "Jan", "#101011900"},
            {2, "Kowalski", "Piotr", "#115061950"},
            {3, "Nowak", "Anna", "#101011890"},
            {4, "Kowalski", "Piotr", "#101011920"},
            {5, "Żak", "Ewa", ""},
            {6, "Kowalski", "Adam", "#101011920"},
        };
        for (const Row& r : rows) {
            osoba(r.id, [&](TDaneOsoby& o) {
                o.Nazwisko = QString::fromUtf8(r.nazwisko);
                o.ImiePierwsze = QString::fromUtf8(r.imie);
                o.Dataur = data(QString::fromLatin1(r.urodzenie));
            });
        }
    }
};

TEST_F(SortListsTest, PersonsByThreeKeysBothDirections)
{
    struct Case
    {
        Keys keys;
        QList<int> expected;
    };
    // Fields: 2 surname, 4 first name, 7 birth date, 99999 id.
    const Case cases[] = {
        // One key; equal surnames keep their list order.
        {{2, 0, -1, 0, -1, 0}, {2, 4, 6, 1, 3, 5}},
        {{2, 1, -1, 0, -1, 0}, {5, 1, 3, 2, 4, 6}},
        // Two keys, second ascending and descending.
        {{2, 0, 4, 0, -1, 0}, {6, 2, 4, 3, 1, 5}},
        {{2, 0, 4, 1, -1, 0}, {2, 4, 6, 1, 3, 5}},
        // Three keys: the two Piotr Kowalskis by birth date, each way.
        {{2, 0, 4, 0, 7, 0}, {6, 4, 2, 3, 1, 5}},
        {{2, 0, 4, 0, 7, 1}, {6, 2, 4, 3, 1, 5}},
        {{2, 1, 4, 1, 7, 1}, {5, 1, 3, 2, 4, 6}},
        // Birth date: the person without one first (ascending), last descending.
        {{7, 0, -1, 0, -1, 0}, {5, 3, 1, 4, 6, 2}},
        {{7, 1, 99999, 1, -1, 0}, {2, 6, 4, 1, 3, 5}},
        // Without a second key the third is not used.
        {{2, 0, -1, 0, 99999, 1}, {2, 4, 6, 1, 3, 5}},
        // A field without an order changes nothing.
        {{90, 0, -1, 0, -1, 0}, {1, 2, 3, 4, 5, 6}},
    };
    const QList<int> start = osobyOrder(baza);
    for (const Case& c : cases) {
        // Every case starts from the list order of the fixture.
        baza.SortSettingsOsoby.Set(99999, 0, -1, 0, -1, 0);
        baza.SortOsoby();
        ASSERT_EQ(osobyOrder(baza), start);

        baza.SortSettingsOsoby.Set(c.keys.kol1, c.keys.kol1K, c.keys.kol2, c.keys.kol2K, c.keys.kol3, c.keys.kol3K);
        baza.SortOsoby();
        EXPECT_EQ(osobyOrder(baza), c.expected) << c.keys.kol1 << "/" << c.keys.kol1K << " " << c.keys.kol2 << "/"
                                                << c.keys.kol2K << " " << c.keys.kol3 << "/" << c.keys.kol3K;
        // The id map still finds every person.
        for (int id : c.expected)
            EXPECT_EQ(baza.FindOsoba(id)->Id, id);
    }
}

TEST_F(SortListsTest, InactiveSettingsLeaveTheList)
{
    baza.SortSettingsOsoby.Set(2, 0, -1, 0, -1, 0);
    baza.SortSettingsOsoby.Aktywne = false;
    baza.SortOsoby();
    EXPECT_EQ(osobyOrder(baza), (QList<int>{1, 2, 3, 4, 5, 6}));
}

// A temporary database is ordered by the settings of the database in use.
TEST_F(SortListsTest, TemporaryDatabaseUsesTheSettingsInUse)
{
    KVBaza kopia;
    for (int id : {10, 11, 12}) {
        auto* o = new TDaneOsoby;
        o->Id = id;
        o->Nazwisko =
            id == 11 ? QStringLiteral("Adamski") : (id == 10 ? QStringLiteral("Zawada") : QStringLiteral("Mazur"));
        kopia.AddOsoba(o);
    }
    kopia.SortSettingsOsoby.Set(99999, 1, -1, 0, -1, 0); // its own settings: ignored
    baza.SortSettingsOsoby.Set(2, 0, -1, 0, -1, 0);
    kopia.SortOsoby();
    EXPECT_EQ(osobyOrder(kopia), (QList<int>{11, 12, 10}));

    // The free comparison reads the same settings.
    EXPECT_LT(SortCompareOsoby(kopia.FindOsoba(11), kopia.FindOsoba(10)), 0);
    EXPECT_EQ(SortCompareOsoby(kopia.FindOsoba(11), nullptr), 0);
    gBaza = nullptr;
    EXPECT_EQ(SortCompareOsoby(kopia.FindOsoba(11), kopia.FindOsoba(10)), 0);
    gBaza = &baza;
}

// Every other list sorts by its own settings and its record comparison.
TEST_F(SortListsTest, EveryListSortsByItsSettings)
{
    for (int i = 0; i < 3; ++i) {
        const QString name = QStringList{QStringLiteral("Beta"), QStringLiteral("alfa"), QStringLiteral("Gamma")}[i];
        const int id = 101 + i;
        auto* z = new TRodzina;
        z->ID = id;
        z->Ceremonia1.DataCeremonii = data(QStringLiteral("#10101%1").arg(1900 - 10 * i));
        baza.AddZwiazek(z);
        auto* m = new TZdjecie;
        m->ID = id;
        m->Nazwa = name;
        baza.AddZdjecie(m);
        auto* g = new ZG_Zdjecie;
        g->ID = id;
        g->Nazwa = name;
        baza.AddZdjecieGrupowe(g);
        auto* w = new TWidok;
        w->ID = id;
        w->Nazwa = name;
        baza.Widoki.Append(w);
        auto* zr = new TZrodlo;
        zr->ID = id;
        zr->Nazwa = name;
        baza.AddZrodlo(zr);
        auto* k = new TKartaGrobu;
        k->ID = id;
        k->Nazwa = name;
        baza.AddKartaGrobu(k);
        auto* p = new TMiejsce;
        p->ID = id;
        p->Nazwa = name;
        baza.Miejsca.Append(p);
    }
    const auto idOf = [](const auto& r) { return r.ID; };
    // By name (field 1; places 5), collated: alfa, Beta, Gamma; then descending.
    const QList<int> byName{102, 101, 103};
    const QList<int> byNameDown{103, 101, 102};
    for (bool down : {false, true}) {
        const int k = down ? 1 : 0;
        const QList<int>& expected = down ? byNameDown : byName;
        baza.SortSettingsZdjecia.Set(1, k, -1, 0, -1, 0);
        baza.SortZdjecia();
        EXPECT_EQ(order(baza.Zdjecia, idOf), expected);
        baza.SortSettingsZG.Set(ZG_Zdjecie::PoleNazwa, k, -1, 0, -1, 0);
        baza.SortZdjeciaGrupowe();
        EXPECT_EQ(order(baza.ZdjeciaGrupowe, idOf), expected);
        baza.SortSettingsWidoki.Set(1, k, -1, 0, -1, 0);
        baza.SortWidoki();
        EXPECT_EQ(order(baza.Widoki, idOf), expected);
        baza.SortSettingsZrodla.Set(1, k, -1, 0, -1, 0);
        baza.SortZrodla();
        EXPECT_EQ(order(baza.Zrodla, idOf), expected);
        baza.SortSettingsKG.Set(1, k, -1, 0, -1, 0);
        baza.SortKartyGrobow();
        EXPECT_EQ(order(baza.KartyGrobow, idOf), expected);
        baza.SortSettingsMiejsca.Set(5, k, -1, 0, -1, 0);
        baza.SortMiejsca();
        EXPECT_EQ(order(baza.Miejsca, idOf), expected);
        // Unions by the wedding date (field 21): 1880, 1890, 1900.
        baza.SortSettingsZwiazki.Set(21, k, -1, 0, -1, 0);
        baza.SortZwiazki();
        EXPECT_EQ(order(baza.Zwiazki, idOf), down ? (QList<int>{101, 102, 103}) : (QList<int>{103, 102, 101}));
        EXPECT_EQ(baza.FindZwiazek(102)->ID, 102);
    }
}

// Sorting places by the number of uses makes the name the second key for good.
TEST_F(SortListsTest, PlacesByReferenceCountThenName)
{
    struct Place
    {
        int id;
        const char* nazwa;
        int uses;
    };
    const Place places[] = {{1, "Wola", 2}, {2, "Kraków", 1}, {3, "Bieruń", 2}, {4, "Łódź", 1}, {5, "Radom", 3}};
    for (const Place& p : places) {
        auto* m = new TMiejsce;
        m->ID = p.id;
        m->Nazwa = QString::fromUtf8(p.nazwa);
        for (int i = 0; i < p.uses; ++i)
            m->AddOdw(1, 100 + i, -1);
        baza.Miejsca.Append(m);
    }
    baza.RodzajMiejsc = -1; // every kind of use counts
    baza.SortSettingsMiejsca.Set(TMiejsce::PoleLiczbaOdwolan, 0, -1, 0, -1, 0);
    baza.SortMiejsca();
    const auto idOf = [](const TMiejsce& m) { return m.ID; };
    EXPECT_EQ(order(baza.Miejsca, idOf), (QList<int>{2, 4, 3, 1, 5}));
    EXPECT_EQ(baza.SortSettingsMiejsca.Kol2, 5);

    baza.SortSettingsMiejsca.Kol1K = 1;
    baza.SortMiejsca();
    EXPECT_EQ(order(baza.Miejsca, idOf), (QList<int>{5, 3, 1, 2, 4}));
    EXPECT_EQ(baza.SortSettingsMiejsca.Kol2, 5);
}

TEST(SortStatistics, CompareStatystykaPozycji)
{
    const QList<NameStatisticsEntry> entries = {{QStringLiteral("Nowak"), 3},
                                                {QStringLiteral("adam"), 3},
                                                {QStringLiteral("Zet"), 5},
                                                {QStringLiteral("Adam"), 1}};
    const auto texts = [](QList<NameStatisticsEntry> list) {
        std::sort(list.begin(), list.end(), CompareStatystykaPozycji);
        QStringList out;
        for (const auto& e : list)
            out << e.text;
        return out;
    };
    const int before = gNameStatisticsSortMode;
    gNameStatisticsSortMode = 2; // by count, larger first; ties by character codes
    EXPECT_EQ(texts(entries), (QStringList{"Zet", "Nowak", "adam", "Adam"}));
    gNameStatisticsSortMode = 3; // by character codes: capitals before small letters
    EXPECT_EQ(texts(entries), (QStringList{"Adam", "Nowak", "Zet", "adam"}));
    gNameStatisticsSortMode = before;
}
